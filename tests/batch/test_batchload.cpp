// The batch scan's load thread: a picture whose header promises more than the memory available
// is never decoded; one that fits is; the scan's preparation on the thread.
#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QFile>
#include <QTemporaryDir>
#include <QThread>

#include <FreeImage.h>

#include <atomic>
#include <cstring>
#include <memory>
#include <vector>

#include "batch/hdrbatchthreads.h"
#include "calc/safefile.h"
#include "calc/KQ_calc.h"
#include "calc/KQ_statistics.h"
#include "series/exposure.h"
#include "series/seriesoptions.h"

namespace {

FIBITMAP* Load(const QString& path)
{
    HDRBatchLoadThread thread(path);
    thread.start();
    thread.wait();
    return thread.TakeBitmap();
}

// Each case runs in its own application and temporary folder.
class BatchLoadThread : public ::testing::Test {
protected:
    void SetUp() override { ASSERT_TRUE(dir.isValid()); }

    int argc = 1;
    char name[16] = "test_batchload";
    char* argv[2] = {name, nullptr};
    QCoreApplication app{argc, argv};
    QTemporaryDir dir;
};

}  // namespace

TEST_F(BatchLoadThread, HeaderLargerThanMemoryIsNotDecoded)
{
    const QString path = dir.filePath("bild.png");
    {
        FIBITMAP* dib = FreeImage_Allocate(64, 6, 24);
        ASSERT_NE(dib, nullptr);
        ASSERT_TRUE(FreeImage_Save(FIF_PNG, dib, QFile::encodeName(path).constData(), 0));
        FreeImage_Unload(dib);
    }
    // 64 x 6 pixels of 3 bytes, plus the 16-bit picture of 6 bytes each: 3456 bytes.
    struct Case {
        uint64_t memory;
        bool decoded;
    };
    for (const Case& c : {Case{3455, false}, Case{3456, true}, Case{0, true}}) {
        KQ_SetAvailableMemoryOverride(c.memory);
        FIBITMAP* pBitmap = Load(path);
        KQ_SetAvailableMemoryOverride(0);
        EXPECT_EQ(pBitmap != nullptr, c.decoded) << c.memory;
        if (pBitmap) {
            EXPECT_EQ(FreeImage_GetWidth(pBitmap), 64u);
            FreeImage_Unload(pBitmap);
        }
    }
}

namespace {

std::atomic<int> g_iUnloads{0};
void CountingUnload(FIBITMAP* pBitmap)
{
    ++g_iUnloads;
    FreeImage_Unload(pBitmap);
}
std::atomic<int> g_iLoads{0};
FIBITMAP* CountingLoad(FREE_IMAGE_FORMAT fif, const char* szPath, int flags)
{
    ++g_iLoads;
    return SafeFile::LoadImage(fif, szPath, flags);
}

// A smooth 8-bit gradient with a bright disc, saved as PNG.
void WritePicture(const QString& path, int width, int height)
{
    FIBITMAP* dib = FreeImage_Allocate(width, height, 24);
    ASSERT_NE(dib, nullptr);
    for (int y = 0; y < height; ++y) {
        BYTE* line = FreeImage_GetScanLine(dib, y);
        for (int x = 0; x < width; ++x) {
            const int dx = x - width / 3, dy = y - height / 2;
            const bool disc = dx * dx + dy * dy < (height / 4) * (height / 4);
            line[3 * x + FI_RGBA_RED] = BYTE(disc ? 240 : (x * 200) / width);
            line[3 * x + FI_RGBA_GREEN] = BYTE(disc ? 230 : (y * 180) / height);
            line[3 * x + FI_RGBA_BLUE] = BYTE(disc ? 200 : ((x + y) * 100) / (width + height));
        }
    }
    ASSERT_TRUE(FreeImage_Save(FIF_PNG, dib, QFile::encodeName(path).constData(), 0));
    FreeImage_Unload(dib);
}

}  // namespace

// The scan prepares each picture on its load thread: a preview-only batch image, whatever the
// program's preview mode, equal byte for byte to the one the GUI thread made before, with the
// same luminance and level bitmap; the bitmap is freed once, on the worker.
TEST_F(BatchLoadThread, PreparesPreviewOnlyImageOffTheGuiThread)
{
    const QString path = dir.filePath("bild.png");
    const QString small = dir.filePath("klein.png");
    WritePicture(path, 1200, 900);
    WritePicture(small, 640, 520);
    WritePicture(dir.filePath("schmal.png"), 1200, 400);
    KQ_UI_Init(nullptr, QThread::idealThreadCount());

    // The reference: the same steps on this thread in preview mode.
    SeriesOptions::SetPreviewMode(true);
    CExposureBatch reference;
    {
        FIBITMAP* dib = FreeImage_Load(FIF_PNG, QFile::encodeName(path).constData(), 0);
        ASSERT_NE(dib, nullptr);
        ASSERT_TRUE(reference.Load(path, dib) && reference.Prepare(dib, -1.0f));
        reference.SetDateTime(dib);
        FreeImage_Unload(dib);
    }
    const float referenceLuminance = KQ_UI_GetAverageLuminanceFull(
        reference.m_pPreviewBuffer, reference.m_iPreviewWidth, reference.m_iPreviewHeight);
    const size_t previewPixels = size_t(reference.m_iPreviewWidth) * reference.m_iPreviewHeight;
    const std::vector<unsigned char> referenceLevels(
        reference.LevelBitmap(reference.m_iPreviewWidth, reference.m_iPreviewHeight),
        reference.LevelBitmap(reference.m_iPreviewWidth, reference.m_iPreviewHeight) + previewPixels);

    // The program runs with preview mode off; the load thread must not see or change that.
    SeriesOptions::SetPreviewMode(false);
    HDRBatchLoadThread::s_pfnUnload = &CountingUnload;
    g_iUnloads = 0;
    {
        HDRBatchLoadThread thread(path, HDRBatchLoadThread::EWork::ePrepareMatched);
        thread.start();
        thread.wait();
        EXPECT_EQ(thread.TakeBitmap(), nullptr);
        std::unique_ptr<CExposureBatch> e(thread.TakeExposure());
        ASSERT_NE(e, nullptr);
        EXPECT_FALSE(SeriesOptions::PreviewMode());
        EXPECT_EQ(e->m_pBuffer, nullptr);
        ASSERT_NE(e->m_pPreviewBuffer, nullptr);
        EXPECT_EQ(e->m_iWidth, 1200);
        EXPECT_EQ(e->m_iPreviewWidth, reference.m_iPreviewWidth);
        EXPECT_EQ(e->m_iPreviewHeight, reference.m_iPreviewHeight);
        EXPECT_EQ(std::memcmp(e->m_pPreviewBuffer, reference.m_pPreviewBuffer, previewPixels * 6), 0);
        EXPECT_EQ(e->m_fAvgLuminance, reference.m_fAvgLuminance);
        EXPECT_EQ(thread.Luminance(), referenceLuminance);
        EXPECT_EQ(e->m_iDateTime, reference.m_iDateTime);
        // The level bitmap came with the image: the same bytes as one made here.
        const unsigned char* pLevels = e->LevelBitmap(e->m_iPreviewWidth, e->m_iPreviewHeight);
        ASSERT_NE(pLevels, nullptr);
        EXPECT_EQ(std::memcmp(pLevels, referenceLevels.data(), previewPixels), 0);
        EXPECT_EQ(g_iUnloads.load(), 1);
    }

    // Pictures under 500 pixels a side are refused; nothing is handed over, the bitmap is freed.
    struct Case {
        QString file;
        HDRBatchLoadThread::EWork eWork;
        bool bPrepared;
    };
    for (const Case& c : {Case{small, HDRBatchLoadThread::EWork::ePrepareFixed, true},
                          Case{dir.filePath("schmal.png"), HDRBatchLoadThread::EWork::ePrepareMatched, false},
                          Case{dir.filePath("fehlt.png"), HDRBatchLoadThread::EWork::ePrepareMatched, false}}) {
        g_iUnloads = 0;
        HDRBatchLoadThread thread(c.file, c.eWork);
        thread.start();
        thread.wait();
        std::unique_ptr<CExposureBatch> e(thread.TakeExposure());
        EXPECT_EQ(e != nullptr, c.bPrepared) << c.file.toStdString();
        EXPECT_EQ(g_iUnloads.load(), QFile::exists(c.file) ? 1 : 0) << c.file.toStdString();
    }

    // Discarded before it ran (a stopped scan whose idle thread starts late): the file is not
    // read at all, and nothing is prepared or handed over.
    HDRBatchLoadThread::s_pfnLoad = &CountingLoad;
    for (const HDRBatchLoadThread::EWork eWork : {HDRBatchLoadThread::EWork::eLoadOnly, HDRBatchLoadThread::EWork::ePrepareFixed,
                                                  HDRBatchLoadThread::EWork::ePrepareMatched}) {
        g_iLoads = 0;
        g_iUnloads = 0;
        HDRBatchLoadThread thread(path, eWork);
        thread.Discard();
        thread.start();
        thread.wait();
        EXPECT_EQ(thread.TakeBitmap(), nullptr);
        EXPECT_EQ(thread.TakeExposure(), nullptr);
        EXPECT_EQ(g_iLoads.load(), 0) << int(eWork);
        EXPECT_EQ(g_iUnloads.load(), 0) << int(eWork);
    }
    HDRBatchLoadThread::s_pfnLoad = &SafeFile::LoadImage;
    HDRBatchLoadThread::s_pfnUnload = &FreeImage_Unload;
    SeriesOptions::SetPreviewMode(true);
    KQ_UI_Release();
}
