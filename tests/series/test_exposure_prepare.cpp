// Exposure preparation: which kernels the preparation settings run, with which parameter
// blocks (seen through the execution front's observer), the RAW brightness match, preview
// building, synthetic exposures, reloading and the batch variant.
#include <gtest/gtest.h>

#include <QTemporaryDir>

#include <cmath>
#include <cstring>
#include <string>
#include <vector>

#include "calc/KQ_calc.h"
#include "services/options.h"
#include "kernels/KQ_calccl.h"
#include "kernels/openclmanager.h"
#include "kernels/colorspaces.h"
#include "series/exposure.h"
#include "seriestest.h"

using namespace seriestest;

namespace {

struct Call {
    std::string name;
    unsigned width, height;
    KQ_Params params;
    int panorama;
    int result;
    int category;
};

class KernelLog {
public:
    KernelLog()
    {
        OpenCLManager::setObserver([this](const OpenCLManager::SKernelCall& call) {
            m_Calls.push_back({call.name, call.width, call.height, call.params, KQ_UI_GetPanoramaMode(), call.result,
                               call.category});
        });
    }
    ~KernelLog() { OpenCLManager::setObserver({}); }
    std::vector<std::string> Names() const
    {
        std::vector<std::string> names;
        for (const Call& c : m_Calls) names.push_back(c.name);
        return names;
    }
    std::vector<Call> m_Calls;
};

class PreviewModeGuard {
public:
    explicit PreviewModeGuard(bool bOn) : m_bOld(COptions::getInstance()->m_bPreviewMode)
    {
        COptions::getInstance()->m_bPreviewMode = bOn;
    }
    ~PreviewModeGuard() { COptions::getInstance()->m_bPreviewMode = m_bOld; }

private:
    bool m_bOld;
};

// Every preparation step off.
SPreparationSettings Off()
{
    SPreparationSettings s;
    s.bColorSpace = false;
    s.bWhiteBalance = false;
    s.bDeNoise = false;
    s.bOptimize = false;
    s.bAlignment = false;
    return s;
}

const int W = 64, H = 48;

// Sampled average luminance of a uniform 8-bit grey v converted to 16 bits, from the
// luminance weights truncated to 8-bit fixed point: (sum(w) x v x 256 >> 8) / 65536.
double UniformLuminance(int v)
{
    float r, g, b;
    KQ_UI_GetLuminanzConvRGB(&r, &g, &b);
    const int sum = (int)(r * 256) + (int)(g * 256) + (int)(b * 256);
    return (double)((sum * v * 256) >> 8) / 65536.0;
}

// Prepares a uniform grey (or the given) bitmap with the settings; returns the exposure.
std::unique_ptr<CExposure> Prepared(const SPreparationSettings& settings, FIBITMAP* bitmap, float luminance = -1.0f)
{
    auto exposure = std::make_unique<CExposure>();
    exposure->SetPreparationSettings(settings);
    EXPECT_TRUE(exposure->Load("/bilder/probe.png", bitmap));
    EXPECT_TRUE(exposure->Prepare(bitmap, luminance));
    return exposure;
}

FIBITMAP* Grey(int v, int w = W, int h = H)
{
    return MakeRGB8(w, h, [v](int, int) { return (uint32_t)v * 0x010101u; }).release();
}

void ExpectMatrix(const float* actual, const float* expected)
{
    for (int i = 0; i < 9; ++i) EXPECT_FLOAT_EQ(actual[i], expected[i]) << i;
}

class PrepareTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        EnsureApp();
        KQ_UI_SetPanoramaMode(0);
    }
};

}  // namespace

TEST_F(PrepareTest, NoStepNoKernel)
{
    struct Case {
        const char* what;
        SPreparationSettings settings;
    };
    SPreparationSettings srgb = Off();
    srgb.bColorSpace = true;
    srgb.iColorSpace = 0;
    SPreparationSettings hotOnly = Off();
    hotOnly.bHotPixel = true;  // needs the denoise group
    SPreparationSettings darkOnly = Off();
    darkOnly.bOptimizeDarkAreas = true;  // needs the optimisation group
    const Case cases[] = {{"all off", Off()}, {"sRGB target", srgb}, {"hot pixels alone", hotOnly},
                          {"dark areas alone", darkOnly}};
    for (const Case& c : cases) {
        MessageLog messages;
        KernelLog log;
        auto e = Prepared(c.settings, Grey(100));
        EXPECT_TRUE(log.m_Calls.empty()) << c.what;
        EXPECT_TRUE(messages.Texts(0, 2).empty()) << c.what;
        // Without alignment the preview is built at once.
        EXPECT_EQ(e->m_pPreviewBuffer[0], 100 * 256) << c.what;
    }
}

TEST_F(PrepareTest, ColourSpaceOnlyRunsTheConversion)
{
    struct Case {
        int combo;
        int row;
    } cases[] = {{1, 1}, {2, 2}, {5, 15}, {6, 8}, {7, 12}, {8, 13}};
    for (const Case& c : cases) {
        SPreparationSettings s = Off();
        s.bColorSpace = true;
        s.iColorSpace = c.combo;
        KernelLog log;
        auto e = Prepared(s, Grey(90));
        ASSERT_EQ(log.Names(), std::vector<std::string>{"KQ_calcPixelColorSpaceConversion"}) << c.combo;
        const Call& call = log.m_Calls[0];
        EXPECT_EQ(call.width, (unsigned)W);
        EXPECT_EQ(call.height, (unsigned)H);
        EXPECT_EQ(call.category, -1);
        EXPECT_EQ(call.panorama, 0);
        ExpectMatrix(call.params.p[3], ColorSpacesRGBXYZ[0]);
        ExpectMatrix(call.params.p[4], ColorSpacesXYZRGB[c.row]);
    }
    // The rows really hold the named spaces: XYZ -> Adobe RGB and XYZ -> Wide Gamut RGB
    // begin with 2.04137 and 1.46281 (published inverse matrices).
    EXPECT_NEAR(ColorSpacesXYZRGB[SPreparationSettings::ColorSpaceTableRow(1)][0], 2.04137, 2e-3);
    EXPECT_NEAR(ColorSpacesXYZRGB[SPreparationSettings::ColorSpaceTableRow(5)][0], 1.46281, 2e-3);
    EXPECT_NEAR(ColorSpacesRGBXYZ[0][0], 0.4124564, 1e-6);
}

TEST_F(PrepareTest, CombinedPrePassBlocks)
{
    const double lum = UniformLuminance(51);
    const double s = std::sqrt(24.0 / 99.0);
    struct Case {
        const char* what;
        bool wb, denoise, dark, darkAreas;
        float p00, p10;
        bool measuredWhite;
    } cases[] = {
        {"white balance", true, false, false, false, -1.0f, 0.0f, true},
        {"denoise", false, true, false, false, (float)s, 0.0f, false},
        {"denoise dark pictures harder", false, true, true, false, (float)(s + (1 - lum) * (1 - s)), 0.0f, false},
        {"dark areas", false, false, false, true, -1.0f, 1.0f, false},
        {"all", true, true, true, true, (float)(s + (1 - lum) * (1 - s)), 1.0f, true},
    };
    for (const Case& c : cases) {
        SPreparationSettings settings = Off();
        settings.bColorSpace = true;  // Adobe RGB as by default
        settings.bWhiteBalance = c.wb;
        settings.bDeNoise = c.denoise;
        settings.bDeNoiseDark = c.dark;
        settings.bOptimize = c.darkAreas;
        settings.bOptimizeDarkAreas = c.darkAreas;
        MessageLog messages;
        KernelLog log;
        auto e = Prepared(settings, Grey(51));
        ASSERT_EQ(log.Names(), std::vector<std::string>{"KQ_calcPixelCombinedPrePass"}) << c.what;
        const Call& call = log.m_Calls[0];
        EXPECT_EQ(call.panorama, 1) << c.what;
        EXPECT_EQ(KQ_UI_GetPanoramaMode(), 0) << c.what;  // restored
        const KQ_Params& p = call.params;
        EXPECT_EQ(p.loopstep, 1);
        EXPECT_FLOAT_EQ(p.previewscalingfactor, 1.0f);
        EXPECT_FLOAT_EQ(p.kernel_exponent, KQ_UI_GetKernelExponent());
        float lr, lg, lb;
        KQ_UI_GetLuminanzConvRGB(&lr, &lg, &lb);
        EXPECT_FLOAT_EQ(p.lumr, lr);
        EXPECT_FLOAT_EQ(p.lumb, lb);
        EXPECT_NEAR(p.p[0][0], c.p00, 1e-4) << c.what;
        EXPECT_FLOAT_EQ(p.p[1][0], c.p10) << c.what;
        if (c.measuredWhite) {
            // Automatic white: the squared sampled channel means of the picture.
            const double mean = 51 * 256 / 65535.0;
            for (int k = 0; k < 3; ++k) EXPECT_NEAR(p.p[2][k], mean * mean, 1e-4) << c.what;
        } else {
            for (int k = 0; k < 3; ++k) EXPECT_FLOAT_EQ(p.p[2][k], 1.0f) << c.what;
        }
        ExpectMatrix(p.p[3], ColorSpacesRGBXYZ[0]);
        ExpectMatrix(p.p[4], ColorSpacesXYZRGB[1]);
        // One information line per step, in category 2.
        const int steps = (c.wb ? 1 : 0) + (c.denoise ? 1 : 0) + (c.darkAreas ? 1 : 0);
        EXPECT_EQ((int)messages.Texts(0, 2).size(), steps) << c.what;
        if (c.wb) {
            EXPECT_EQ(messages.CountContaining("probe.png: Weißabgleich wird berechnet", 0), 1);
        }
        if (c.denoise) {
            EXPECT_EQ(messages.CountContaining("probe.png: Entrauschen wird berechnet", 0), 1);
        }
        if (c.darkAreas) {
            EXPECT_EQ(messages.CountContaining("probe.png: dunkle Bereiche werden optimiert", 0), 1);
        }
    }
}

TEST_F(PrepareTest, WhiteBalanceOfAColourTemperature)
{
    SPreparationSettings settings = Off();
    settings.bWhiteBalance = true;
    settings.fWhiteBalanceKelvin = 6500.0f;
    KernelLog log;
    auto e = Prepared(settings, Grey(80));
    ASSERT_EQ(log.Names(), std::vector<std::string>{"KQ_calcPixelCombinedPrePass"});
    // 6500 K: red 1, green about 0.9977, blue 1, whatever the picture.
    EXPECT_NEAR(log.m_Calls[0].params.p[2][0], 1.0, 1e-4);
    EXPECT_NEAR(log.m_Calls[0].params.p[2][1], 0.9977, 1e-3);
    EXPECT_NEAR(log.m_Calls[0].params.p[2][2], 1.0, 1e-4);
}

TEST_F(PrepareTest, HotPixelsAreRemovedFirst)
{
    SPreparationSettings settings = Off();
    settings.bDeNoise = true;
    settings.bHotPixel = true;
    // A flat grey picture with one hot pixel.
    FIBITMAP* bitmap = MakeRGB8(W, H, [](int x, int y) { return x == 20 && y == 10 ? 0xFFFFFFu : 0x404040u; }).release();
    MessageLog messages;
    KernelLog log;
    auto e = Prepared(settings, bitmap);
    ASSERT_EQ(log.Names(), (std::vector<std::string>{"KQ_calcPixelDeNoiseMedian", "KQ_calcPixelCombinedPrePass"}));
    const Call& median = log.m_Calls[0];
    EXPECT_EQ(median.panorama, 1);
    EXPECT_EQ(KQ_UI_GetPanoramaMode(), 0);
    EXPECT_FLOAT_EQ(median.params.p[0][0], 1.0f);
    const float curve[12] = {0.0f, 1.0f, 0.2f, 1.0f, 0.4f, 1.0f, 0.6f, 1.0f, 0.8f, 1.0f, 1.0f, 1.0f};
    for (int i = 0; i < 12; ++i) EXPECT_FLOAT_EQ(median.params.p[1][i], curve[i]) << i;
    EXPECT_FLOAT_EQ(median.params.p[2][0], 0.0f);
    EXPECT_FLOAT_EQ(median.params.p[2][1], 100.0f);
    EXPECT_EQ(messages.CountContaining("probe.png: Hotpixel werden entfernt", 0), 1);
    // After the median the pre-pass gets its own controls.
    EXPECT_FLOAT_EQ(log.m_Calls[1].params.p[1][0], 0.0f);
    ASSERT_EQ(median.result, 0);
    // The hot pixel took its neighbours' grey (the pre-pass at flat grey changes little).
    const unsigned short* px = e->m_pBuffer + (10 * W + 20) * 3;
    const unsigned short* flat = e->m_pBuffer + (30 * W + 40) * 3;
    for (int c = 0; c < 3; ++c) EXPECT_EQ(px[c], flat[c]) << c;
}

// A development step whose kernel fails is reported as a warning naming the file, the kernel
// and the code, and the preparation goes on with the next step.
TEST_F(PrepareTest, FailedDevelopmentStepIsReported)
{
    SPreparationSettings settings = Off();
    settings.bDeNoise = true;  // the pre-pass runs
    MessageLog messages;
    KernelLog log;
    KQ_ForceKernelResult("KQ_calcPixelCombinedPrePass", KQ_ERR_NOMEMORY);
    auto e = Prepared(settings, Grey(100));
    KQ_ForceKernelResult(nullptr, 0);
    ASSERT_FALSE(log.m_Calls.empty());
    EXPECT_EQ(log.m_Calls.back().result, KQ_ERR_NOMEMORY);
    EXPECT_EQ(messages.CountContaining(
                  "probe.png: KQ_calcPixelCombinedPrePass: Bearbeitungsschritt wurde nicht ausgeführt (-1)", 1),
              1);
}

// Re-exposure and synthetic exposures check their kernel: a failure is an error message and
// a false result, and the exposure keeps its exposure value.
TEST_F(PrepareTest, FailedReExposureIsReported)
{
    auto master = Prepared(Off(), Grey(100));
    MessageLog messages;
    KQ_ForceKernelResult("KQ_calcPixelReExposePicture", KQ_ERR_NOMEMORY);
    EXPECT_FALSE(master->ReExpose(0.7f));
    EXPECT_FLOAT_EQ(master->m_fExposureValue, 0.5f);
    CExposure synthetic;
    EXPECT_FALSE(synthetic.Synthetic(master.get(), 0.3f));
    KQ_ForceKernelResult(nullptr, 0);
    EXPECT_EQ(messages.CountContaining("KQ_calcPixelReExposePicture: Bearbeitungsschritt wurde nicht ausgeführt (-1)",
                                       2),
              2);
    EXPECT_TRUE(master->ReExpose(0.7f));
    EXPECT_FLOAT_EQ(master->m_fExposureValue, 0.7f);
}

TEST_F(PrepareTest, RawPreviewMatch)
{
    const double developed = UniformLuminance(100);
    struct Case {
        float preview;
        double expected;  // 0.5 + sign(d) 0.5 |d|^0.175, clamped to 0.01..1
    } cases[] = {
        {(float)developed, 0.5},
        {(float)(developed + 0.2), 0.5 + 0.5 * std::pow(0.2, 0.175)},
        {(float)(developed - 0.3), 0.5 - 0.5 * std::pow(0.3, 0.175)},
    };
    for (const Case& c : cases) {
        KernelLog log;
        auto e = Prepared(Off(), Grey(100), c.preview);
        ASSERT_EQ(log.Names(), (std::vector<std::string>{"KQ_calcPixelReExposePicture", "KQ_calcPixelReExposePicture"}));
        for (const Call& call : log.m_Calls) {
            EXPECT_FLOAT_EQ(call.params.p[0][0], 0.5f);
            EXPECT_NEAR(call.params.p[1][0], c.expected, 2e-4) << c.preview;
        }
        EXPECT_EQ(log.m_Calls[1].width, (unsigned)W);  // preview first, then the full picture
        // The matched picture counts as shot.
        EXPECT_FLOAT_EQ(e->m_fExposureValue, 0.5f);
    }
    EXPECT_NEAR(0.5 + 0.5 * std::pow(0.2, 0.175), 0.877, 1e-3);
    // No embedded preview (-1) or not a number: no match.
    for (float none : {-1.0f, std::nanf("")}) {
        KernelLog log;
        auto e = Prepared(Off(), Grey(100), none);
        EXPECT_TRUE(log.m_Calls.empty());
    }
}

TEST_F(PrepareTest, AlignmentLeavesThePreviewEmpty)
{
    SPreparationSettings settings = Off();
    settings.bAlignment = true;
    auto aligned = Prepared(settings, Grey(120, 400, 300));
    for (int i = 0; i < aligned->m_iPreviewWidth * aligned->m_iPreviewHeight * 3; ++i)
        ASSERT_EQ(aligned->m_pPreviewBuffer[i], 0);
    settings.bAlignShift = settings.bAlignMotion = false;  // group on, no method: no alignment
    auto direct = Prepared(settings, Grey(120, 400, 300));
    EXPECT_EQ(direct->m_pPreviewBuffer[0], 120 * 256);
    EXPECT_NEAR(direct->m_fAvgLuminance, UniformLuminance(120), 1e-6);
}

TEST_F(PrepareTest, SyntheticExposures)
{
    PreviewModeGuard guard(true);
    auto master = Prepared(Off(), MakeRGB8(W, H, [](int x, int y) { return (uint32_t)(x * 3) * 0x010101u + y; }).release());
    CExposure synthetic;
    KernelLog log;
    ASSERT_TRUE(synthetic.Synthetic(master.get(), -1.0f));
    EXPECT_TRUE(synthetic.m_bSynthetic);
    EXPECT_TRUE(synthetic.m_bSyntheticPreview);
    EXPECT_FLOAT_EQ(synthetic.m_fExposureValue, 0.5f);
    EXPECT_EQ(synthetic.m_iWidth, W);
    ASSERT_EQ(log.Names(), std::vector<std::string>{"KQ_calcPixelReExposePicture"});
    EXPECT_FLOAT_EQ(log.m_Calls[0].params.p[0][0], 0.5f);
    EXPECT_FLOAT_EQ(log.m_Calls[0].params.p[1][0], 0.5f);
    // Exposure value 0.5 copies the working-size picture (up to the power's truncation).
    for (int i = 0; i < synthetic.m_iPreviewWidth * synthetic.m_iPreviewHeight * 3; ++i)
        ASSERT_NEAR(synthetic.m_pPreviewBuffer[i], master->m_pPreviewBuffer[i], 1) << i;
    // A darker synthetic exposure: p[1][0] is its value, the average falls.
    ASSERT_TRUE(synthetic.Synthetic(master.get(), 0.15f));
    EXPECT_FLOAT_EQ(log.m_Calls.back().params.p[1][0], 0.15f);
    EXPECT_LT(synthetic.m_fAvgLuminance, master->m_fAvgLuminance);
    // Without a source and without a file there is nothing to revert to.
    EXPECT_FALSE(synthetic.Synthetic(nullptr, 0.5f));
}

TEST_F(PrepareTest, ReloadRebuildsThePreviewAndChecksTheFile)
{
    QTemporaryDir dir;
    const QString path = dir.filePath("reload.png");
    Bitmap original = MakeRGB8(40, 30, [](int x, int) { return (uint32_t)(x * 6) * 0x010101u; });
    ASSERT_TRUE(Save(FIF_PNG, original.get(), path));
    SPreparationSettings settings = Off();
    settings.bAlignment = true;  // the preparation leaves the preview to the alignment
    // A reload on the GUI thread develops with the settings current at that moment.
    const SPreparationSettings saved = SPreparationSettings::Live();
    SPreparationSettings::Live() = settings;
    CExposure e;
    e.SetPreparationSettings(settings);
    FIBITMAP* bitmap = FreeImage_Load(FIF_PNG, Path8(path).constData(), 0);
    ASSERT_TRUE(e.Load(path, bitmap));
    ASSERT_TRUE(e.Prepare(bitmap, -1.0f));
    // Turned synthetic and back: Synthetic(null) reloads the file.
    e.m_bSynthetic = true;
    e.m_bExifLoaded = true;
    {
        MessageLog messages;
        ASSERT_TRUE(e.Synthetic(nullptr, -1.0f));
        EXPECT_TRUE(messages.Texts(2).empty());
    }
    EXPECT_FALSE(e.m_bSynthetic);
    EXPECT_FALSE(e.m_bExifLoaded);
    EXPECT_FLOAT_EQ(e.m_fExposureValue, 0.5f);
    // Never fused from an empty preview.
    EXPECT_EQ(e.m_pPreviewBuffer[(5 * e.m_iPreviewWidth + 10) * 3], 60 * 256);
    EXPECT_EQ(e.m_pBuffer[(7 * 40 + 39) * 3 + 1], 234 * 256);

    // Another size on disk: refused, the picture stays.
    Bitmap other = MakeRGB8(41, 30, [](int, int) { return 0xFFFFFFu; });
    ASSERT_TRUE(Save(FIF_PNG, other.get(), path));
    {
        MessageLog messages;
        EXPECT_FALSE(e.Reload());
        EXPECT_EQ(messages.CountContaining("reload.png: Die neu geladene Bilddatei hat nicht die passene Auflösung", 2), 1);
    }
    EXPECT_EQ(e.m_pBuffer[(7 * 40 + 39) * 3 + 1], 234 * 256);
    QFile::remove(path);
    {
        MessageLog messages;
        EXPECT_FALSE(e.Reload());
        EXPECT_EQ(messages.CountContaining("reload.png: Die Bilddatei konnte nicht neu geladen werden", 2), 1);
    }
    SPreparationSettings::Live() = saved;
}

TEST_F(PrepareTest, BatchVariant)
{
    PreviewModeGuard guard(true);
    {
        Bitmap narrow = MakeRGB8(499, 800, [](int, int) { return 0x808080u; });
        CExposureBatch batch;
        ASSERT_TRUE(batch.Load("schmal.jpg", narrow.get()));
        EXPECT_FALSE(batch.Prepare(narrow.get(), -1.0f));
    }
    Bitmap bitmap = MakeRGB8(800, 600, [](int, int) { return 0x333333u; });
    CExposureBatch batch;
    EXPECT_FALSE(batch.Load("x.jpg", nullptr));
    ASSERT_TRUE(batch.Load("/a/b/serie.jpg", bitmap.get()));
    EXPECT_EQ(batch.m_strFileName, "serie.jpg");
    // 0.07 megapixels: 800 x 600 scaled by the first of 0.99, 0.98, ... that fits (0.38).
    EXPECT_LE(batch.m_iPreviewWidth * batch.m_iPreviewHeight, 70000);
    EXPECT_GT(batch.m_iPreviewWidth * batch.m_iPreviewHeight, 66000);
    EXPECT_NEAR(batch.m_iPreviewWidth / (double)batch.m_iPreviewHeight, 4.0 / 3.0, 0.01);
    KernelLog log;
    ASSERT_TRUE(batch.Prepare(bitmap.get(), -1.0f));
    EXPECT_TRUE(log.m_Calls.empty());  // no development step
    EXPECT_EQ(batch.m_pBuffer, nullptr);  // preview mode keeps only the preview
    ASSERT_NE(batch.m_pPreviewBuffer, nullptr);
    EXPECT_EQ(batch.m_pPreviewBuffer[100], 0x33 * 256);
    EXPECT_NEAR(batch.m_fAvgLuminance, UniformLuminance(0x33), 1e-6);
    EXPECT_NE(batch.m_pPreviewWeightMap, nullptr);
    EXPECT_EQ(batch.m_pWeightMap, nullptr);
}
