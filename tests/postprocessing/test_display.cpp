// Pixmaps and histograms of the shared buffers, the progress a run posts and the steps it
// refuses: these need a GUI application.
#include <QApplication>
#include <QImage>
#include <QPixmap>

#include "widgets/hdrprogresswindow.h"
#include "widgets/modalanswer.h"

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
        if (!QApplication::instance()) s_pApp = new QApplication(s_argc, s_argv);
    }
    static void TearDownTestSuite()
    {
        delete s_pApp;
        s_pApp = nullptr;
    }
    static QApplication* s_pApp;
};
QApplication* DisplayTest::s_pApp = nullptr;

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

TEST_F(DisplayTest, ProgressOfARun)
{
    HDRProgressThread reporter(1, 600000);  // never shows on its own
    HDRProgressThread::OpenCategory(5, false);
    std::vector<std::pair<QString, float>> posts;
    QObject::connect(&reporter, &HDRProgressThread::sendMessage, [&](SMessage message, f32) {
        EXPECT_EQ(message.uiCategory, 5u);
        posts.emplace_back(message.text, message.progress);
    });
    Fill(32, 32, false);
    Fill(32, 32, true);

    CPostProcessing chain;
    chain.Operators.append(Step(kDevice, 0.5f));
    chain.Operators.append(Step(kCpu, 0.5f, false));
    chain.Operators.append(Step(kCpu, 0.5f));
    SOperator smoothed = Step(kDevice, 0.5f);
    smoothed.iprecalcSmooth = 40;
    chain.Operators.append(smoothed);
    for (SOperator& op : chain.Operators) op.Name = "Schritt " + op.Kernel;

    chain.Process(32, 32, true);
    EXPECT_TRUE(posts.empty());  // previews post nothing

    chain.Process(32, 32, false);
    const float third = 1.0f / 3.0f;
    const std::vector<std::pair<QString, float>> want = {
        {"Schritt KQ_calcPixelTestDevice", 0.0f}, {"", third},
        {"Schritt KQ_calcPixelTestCpu", third},   {"", 2 * third},
        {"Schritt KQ_calcPixelTestDevice", (2.5f) / 3.0f}, {"", 1.0f},
        {"", 1.0f}};
    ASSERT_EQ(posts.size(), want.size());
    for (size_t i = 0; i < want.size(); ++i) {
        EXPECT_EQ(posts[i].first, want[i].first) << i;
        EXPECT_NEAR(posts[i].second, want[i].second, 1e-6) << i;
    }

    // No active step: progress 1 only.
    posts.clear();
    CPostProcessing idle;
    idle.Process(32, 32, false);
    ASSERT_EQ(posts.size(), 1u);
    EXPECT_EQ(posts[0].second, 1.0f);
}

// A chain from a file may name any kernel of the library: only those the catalogue offers
// run; the others (the mirror, the fusion's pre-pass, a test kernel, a name of no kernel, the
// sharpen operator's name with more behind a NUL) are passed over, each named in full in the
// run's progress window, and the steps after them still run.
TEST_F(DisplayTest, OnlyTheCatalogueKernelsRun)
{
    CPostProcessing::SetCatalogue({});  // the program's catalogue
    EXPECT_TRUE(CPostProcessing::OffersKernel("KQ_calcPixelSharpen"));
    EXPECT_TRUE(CPostProcessing::OffersKernel("KQ_calcPixelTMfattal"));
    // Each name and how the window shows it.
    const std::pair<QString, QString> refused[] = {
        {"KQ_calcPixelXFlip", "KQ_calcPixelXFlip"},
        {"KQ_calcPixelCombinedPrePass", "KQ_calcPixelCombinedPrePass"},
        {kDevice, kDevice},
        {"KQ_calcPixelNoSuchKernel", "KQ_calcPixelNoSuchKernel"},
        {QString("KQ_calcPixelSharpen") + QChar(0) + "tail", "KQ_calcPixelSharpen\\x00tail"},
        {QString("KQ_calcPixel") + QChar(0x1b) + "Gone\n", "KQ_calcPixel\\x1bGone\\x0a"},
    };
    for (const auto& [kernel, shown] : refused) EXPECT_FALSE(CPostProcessing::OffersKernel(kernel)) << shown.toStdString();

    QStringList holds;
    ModalAnswer::Install({nullptr, [&holds](const QString& strLog) { holds << strLog; }});
    for (const bool bPreview : {false, true}) {
        SCOPED_TRACE(bPreview ? "preview" : "result");
        holds.clear();
        recorder.passes.clear();
        Fill(16, 8, bPreview);
        CPostProcessing chain;
        chain.Operators.append(Step("KQ_calcPixelSharpen", 0.5f));
        for (const auto& [kernel, shown] : refused) {
            SOperator op = Step("", 0.5f);
            op.Kernel = kernel;
            op.iprecalcSmooth = 40;  // nor its pre-smoothing
            op.bCalcBW = true;       // nor its passes after the kernel
            chain.Operators.append(op);
        }
        chain.Operators.append(Step("KQ_calcPixelBasicTools", 0.5f));
        {
            HDRProgressThread reporter(1, 600000);  // never shows on its own
            HDRProgressThread::OpenCategory(5, false);
            chain.Process(16, 8, bPreview);
        }
        std::vector<std::string> names;
        for (const pptest::SPass& pass : recorder.passes) names.push_back(pass.name);
        EXPECT_EQ(names, (std::vector<std::string>{"KQ_calcPixelSharpen", "KQ_calcPixelBasicTools"}));
        // The error holds the window: its log names every refused kernel.
        ASSERT_EQ(holds.size(), 1);
        for (const auto& [kernel, shown] : refused)
            EXPECT_TRUE(holds.first().contains(QString("Schritt nicht ausgeführt: %1 ist kein Post-Processing-Operator.").arg(shown)))
                << holds.first().toStdString();
    }
    ModalAnswer::Install({});
}
