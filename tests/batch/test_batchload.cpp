// The batch scan's load thread: a picture whose header promises more than the memory available
// is never decoded; one that fits is.
#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QFile>
#include <QTemporaryDir>

#include <FreeImage.h>

#include "batch/hdrbatchthreads.h"
#include "calc/KQ_calc.h"

namespace {

FIBITMAP* Load(const QString& path)
{
    HDRBatchLoadThread thread(path);
    thread.start();
    thread.wait();
    return thread.TakeBitmap();
}

}  // namespace

TEST(BatchLoadThread, HeaderLargerThanMemoryIsNotDecoded)
{
    int argc = 1;
    char name[] = "test_batchload";
    char* argv[] = {name, nullptr};
    QCoreApplication app(argc, argv);
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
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
