// Pixmaps and histograms of the shared buffers: these need a GUI application.
#include <QGuiApplication>
#include <QImage>
#include <QPixmap>

#include "executortest.h"
#include "series/exposure.h"

using namespace pptest;

namespace {

int s_argc = 1;
char s_name[] = "test_postprocessing_display";
char* s_argv[] = {s_name, nullptr};

class DisplayTest : public ExecutorTest {
protected:
    static void SetUpTestSuite()
    {
        if (!QGuiApplication::instance()) s_pApp = new QGuiApplication(s_argc, s_argv);
    }
    static void TearDownTestSuite()
    {
        delete s_pApp;
        s_pApp = nullptr;
    }
    static QGuiApplication* s_pApp;
};
QGuiApplication* DisplayTest::s_pApp = nullptr;

}  // namespace

TEST_F(DisplayTest, UnfilledBuffersGiveNullPixmaps)
{
    EXPECT_TRUE(CPostProcessing::CreatePixmap(true, true).isNull());
    EXPECT_TRUE(CPostProcessing::CreatePixmap(false, false).isNull());
    EXPECT_TRUE(CPostProcessing::CreateHistogram(100, 50, true, true, true, true, false).isNull());
    Fill(40, 30, false);
    CPostProcessing::DeleteBuffer();
    EXPECT_TRUE(CPostProcessing::CreatePixmap(true, false).isNull());
    EXPECT_TRUE(CPostProcessing::CreateHistogram(100, 50, true, true, true, true, false).isNull());
}

TEST_F(DisplayTest, PixmapOfEachBufferAndItsFrameColour)
{
    // Result: red picture with a blue border band; preview: green.
    std::vector<uint16_t> result = kqtest::MakeUniform(100, 80, 65535, 0, 0);
    std::vector<uint16_t> preview = kqtest::MakeUniform(60, 40, 0, 65535, 0);
    ASSERT_TRUE(CPostProcessing::InitBuffer(result.data(), QSize(100, 80), QSize(-1, -1), false));
    ASSERT_TRUE(CPostProcessing::InitBuffer(preview.data(), QSize(60, 40), QSize(-1, -1), true));

    QPixmap pixmap = CPostProcessing::CreatePixmap(true, false);
    ASSERT_EQ(pixmap.size(), QSize(100, 80));
    EXPECT_EQ(pixmap.toImage().pixel(50, 40) & 0xFFFFFF, 0xFF0000u);
    EXPECT_EQ(IExposure::sm_pbBackgroundColor[0], 255);
    EXPECT_EQ(IExposure::sm_pbBackgroundColor[1], 0);
    EXPECT_EQ(IExposure::sm_pbBackgroundColor[2], 0);

    pixmap = CPostProcessing::CreatePixmap(false, true);
    ASSERT_EQ(pixmap.size(), QSize(60, 40));
    EXPECT_EQ(pixmap.toImage().pixel(30, 20) & 0xFFFFFF, 0x00FF00u);
    for (int c = 0; c < 3; ++c) EXPECT_EQ(IExposure::sm_pbBackgroundColor[c], 46);

    // The ambient colour comes from the preview when asked for it there.
    pixmap = CPostProcessing::CreatePixmap(true, true);
    EXPECT_EQ(IExposure::sm_pbBackgroundColor[1], 255);

    // The histogram is always the result buffer's: red only.
    const QPixmap histogram = CPostProcessing::CreateHistogram(200, 100, false, true, true, true, false);
    ASSERT_EQ(histogram.size(), QSize(200, 100));
}

TEST_F(DisplayTest, HistogramFollowsTheResultBuffer)
{
    std::vector<uint16_t> dark = kqtest::MakeUniform(64, 64, 6000, 6000, 6000);
    std::vector<uint16_t> bright = kqtest::MakeUniform(64, 64, 60000, 60000, 60000);
    ASSERT_TRUE(CPostProcessing::InitBuffer(dark.data(), QSize(64, 64), QSize(-1, -1), false));
    ASSERT_TRUE(CPostProcessing::InitBuffer(bright.data(), QSize(64, 64), QSize(-1, -1), true));
    const QImage fromResult = CPostProcessing::CreateHistogram(150, 60, true, false, false, false, false).toImage();
    const QImage direct =
        IExposure::CreateHistogram(dark.data(), 64, 64, 150, 60, true, false, false, false, false).toImage();
    ASSERT_FALSE(fromResult.isNull());
    EXPECT_EQ(fromResult, direct);
    const QImage fromPreview =
        IExposure::CreateHistogram(bright.data(), 64, 64, 150, 60, true, false, false, false, false).toImage();
    EXPECT_NE(fromResult, fromPreview);
}
