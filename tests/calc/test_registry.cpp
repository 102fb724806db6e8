// Kernel registry and dispatcher: every answer is checked against the lists of kernels
// written out here by hand, not derived from the registry table.
#include <gtest/gtest.h>

#include <cmath>
#include <cstring>
#include <limits>
#include <set>
#include <string>
#include <vector>

#include "kernels/KQ_calccl.h"
#include "testutil.h"

namespace {

// Short kernel names, without the shared prefix, in the order the registry is expected to list
// them. The order test only needs them to appear as a subsequence, so other rows may sit between
// them.
const char* const kDispatcherOrder[] = {
    "CombinedPrePass", "YFlip", "XFlip", "Enhance", "ColorEnhance", "ArtworkEnhance", "Oilpaint",
    "TMmeandiff", "TMmeanlog", "TMmeanlin", "TMmeanexp", "TMfattal", "TMgradlum", "TMconstgradlum",
    "TMsigmoid", "TMlummeangrad", "DeNoiseAverage", "SubDeNoiseAverage", "DeNoiseMedian", "DeNoiseVariance",
    "DeNoiseMinMax", "SyntheticExposePicture", "ReExposePicture", "LocalWhitebalance", "ColorIntensity",
    "ColorTemperature", "Daytime", "ColorTint", "bwpoint", "manualbwpoint", "automaticbwpoint", "LightShadow",
    "ColorLightShadow", "ChromaticAberration", "ComicPaint", "PencilPaint", "ChannelSmooth", "ImageSmooth",
    "VeilingGlare", "LocalContrast", "ColorSmooth", "SkySmooth", "ImageBloom", "Sharpen", "SubSharpen",
    "BasicTools", "AddGrain", "HSL", "HueShift", "HueExpose", "Vignette", "CenterLight", "LensCorrection",
    "Focus", "TiltShift", "TiltFog", "TiltColor", "HistogramEqualize", "Whitebalance", "GradationLagrange",
    "BleachBypass", "Posterize", "LightTuner", "WaxPaint", "Plastics", "AddReflector", "UnderWater",
    "ColorSolarize", "Greyscale", "Negative", "GammaColor", "Sepia", "ColorBalance", "ColorPalette", "C64",
    "Bubble", "Airbag", "Rotate", "Twirl", "Magnet", "Warp", "DirBlur", "RadialBlur", "WaveDistort", "Border",
    "ColorSpaceConversion", "SinCity", "InvSinCity", "Stars", "Moon", "GlasStruct", "Cubify", "StructureCloth",
    "StructureCrack", "StructurePaper", "BlackWhite", "LensFlare", "Rain", "Regenbogen", "HDRaverage",
    "FastHDRentropy", "FastHDRdistance", "FastHDRrgrbgb", "HDRlumentropy", "HDRlumrgb", "HDRlinear",
    "HDRloglinear", "HDRquadriclinear", "HDRsatlig", "FastHDRabsdist", "HDRlinBlurHorVer"};

// Prepends the shared prefix, so "Sharpen" becomes "KQ_calcPixelSharpen". Every list in this file
// is written in short words and compared to full names through this.
std::string Full(const std::string& word) { return "KQ_calcPixel" + word; }

// Collects full names into a set, so the tests below can check membership with count, which gives
// 0 or 1 and collapses a word listed twice.
std::set<std::string> Words(std::initializer_list<const char*> words)
{
    std::set<std::string> s;
    for (const char* w : words) s.insert(Full(w));
    return s;
}

// Full names of the whole dispatcher list, then the two focus-stack weight kernels, which are not
// in that list. Because they are appended last, the order test expects them after
// HDRlinBlurHorVer, with rgb before var.
std::vector<std::string> AllNames()
{
    std::vector<std::string> v;
    for (const char* w : kDispatcherOrder) v.push_back(Full(w));
    v.push_back("KQ_calcPixelHDRfocusstackrgb");
    v.push_back("KQ_calcPixelHDRfocusstackvar");
    return v;
}

// The nine tone-mapping kernels. The scaling test expects exactly these to answer 1 for the
// tone-mapping query, and they also appear in the 500-radius and panorama lists.
const std::set<std::string> kTonemapping = Words({"TMmeandiff", "TMmeanlog", "TMmeanlin", "TMmeanexp", "TMfattal",
                                                  "TMgradlum", "TMconstgradlum", "TMsigmoid", "TMlummeangrad"});

// SetUp initialises the library and turns panorama mode off before each test. TearDown turns it
// off again, so a test that stops with panorama on cannot change the processor-only answers of the
// next test.
class Registry : public ::testing::Test {
protected:
    void SetUp() override
    {
        kqtest::InitLibrary();
        KQ_UI_SetPanoramaMode(0);
    }
    void TearDown() override { KQ_UI_SetPanoramaMode(0); }
};

// The kernels listed here keep their names and their order; rows added later may sit
// anywhere between them. Every name is registered once.
TEST_F(Registry, HoldsEveryNameInDispatcherOrder)
{
    const std::vector<std::string> names = AllNames();
    // count may exceed the expected list, since later rows may be added anywhere.
    const int count = KQ_KernelCount();
    ASSERT_GE(count, (int)names.size());
    std::set<std::string> seen;
    size_t next = 0;
    // Each index in range must give a row. seen catches a name registered twice, and FindKernel
    // must return the very same row pointer that KernelAt gives, not an equal copy.
    for (int i = 0; i < count; ++i) {
        const KQ_KernelInfo* k = KQ_KernelAt(i);
        ASSERT_NE(k, nullptr);
        EXPECT_TRUE(seen.insert(k->name).second) << k->name << " registered twice";
        EXPECT_EQ(KQ_FindKernel(k->name), k) << k->name;
        // next advances only when the row matches the next expected name, so extra rows are
        // skipped, while an expected name that comes too early is passed over for good. Example:
        // expected A, B against rows B, X, A leaves next at 1, and the message names B.
        if (next < names.size() && names[next] == k->name) ++next;
    }
    EXPECT_EQ(next, names.size()) << "missing or out of order: " << (next < names.size() ? names[next] : "");
    // Both indexes just outside 0..count-1 must return null rather than a row.
    EXPECT_EQ(KQ_KernelAt(-1), nullptr);
    EXPECT_EQ(KQ_KernelAt(count), nullptr);
}

// Names are matched exactly: prefixes, extensions, other case and the empty name are unknown.
TEST_F(Registry, UnknownAndTruncatedNamesMatchNothing)
{
    // Empty, prefix only, one letter short, one letter extra, trailing space, lower case, and two
    // names that lack the Fast of FastHDRdistance and FastHDRentropy.
    const char* unknown[] = {"", "K", "KQ_calcPixel", "KQ_calcPixelTMmean", "KQ_calcPixelXFli",
                             "KQ_calcPixelXFlipX", "KQ_calcPixelSharpen ", "kq_calcpixelsharpen",
                             "KQ_calcPixelHDRdistance", "KQ_calcPixelHDRentropy"};
    for (const char* n : unknown) {
        EXPECT_EQ(KQ_FindKernel(n), nullptr) << '"' << n << '"';
        KQ_Params p = kqtest::DefaultParams();
        // With p00 at 0, the scaled 500 radius of a real tone mapper would drop to 0, so the
        // expected 500 shows that an unknown name gets a fixed fallback radius. The other answers
        // are fallbacks too: scaling allowed, not tone mapping, not processor-only, not full size,
        // and executed.
        p.p[0][0] = 0.0f;
        EXPECT_EQ(KQ_UI_getKernelSize(n, &p), 500) << n;
        EXPECT_EQ(KQ_UI_checkKernelAllowsScaling(n), 1) << n;
        EXPECT_EQ(KQ_UI_checkKernelIsTonemapping(n), 0) << n;
        EXPECT_EQ(KQ_UI_checkKernelForcesCPU(n), 0) << n;
        EXPECT_EQ(KQ_UI_checkKernelNeedFullSize(n), 0) << n;
        EXPECT_EQ(KQ_UI_isKernelExecutionNeeded(n, &p), 1) << n;
    }
    // A null name is accepted and finds nothing.
    EXPECT_EQ(KQ_FindKernel(nullptr), nullptr);
}

// Radius rules, with p00 = 0.37 and previewscalingfactor 0.61 (products in single precision).
TEST_F(Registry, RadiusRules)
{
    // Sets of kernels sharing one radius rule, truncated to int: 500 * p00 * previewscalingfactor
    // for r500p and 50 * p00 * previewscalingfactor for r50p. r2 and r1 stay at 2 and 1 whatever
    // the parameters.
    const std::set<std::string> r500p =
        Words({"ArtworkEnhance", "BlackWhite", "ChannelSmooth", "ColorEnhance", "ColorSmooth", "Enhance", "Focus",
               "ImageBloom", "ImageSmooth", "LocalContrast", "LocalWhitebalance", "Oilpaint", "SkySmooth",
               "TiltShift", "VeilingGlare", "Warp", "TMmeandiff", "TMmeanlog", "TMmeanlin", "TMmeanexp",
               "TMfattal", "TMgradlum", "TMconstgradlum", "TMsigmoid", "TMlummeangrad"});
    const std::set<std::string> r50p =
        Words({"ChromaticAberration", "ComicPaint", "DeNoiseVariance", "LightTuner", "Plastics", "WaxPaint",
               "HDRlinear", "HDRloglinear", "HDRlumentropy", "HDRlumrgb", "HDRquadriclinear", "HDRsatlig",
               "HDRfocusstackrgb", "HDRfocusstackvar"});
    const std::set<std::string> r2 = Words({"CombinedPrePass", "DeNoiseAverage", "SubDeNoiseAverage"});
    const std::set<std::string> r1 = Words({"DeNoiseMedian", "DeNoiseMinMax", "Sharpen", "SubSharpen"});

    KQ_Params p = kqtest::DefaultParams();
    p.p[0][0] = 0.37f;
    p.previewscalingfactor = 0.61f;
    for (const std::string& n : AllNames()) {
        // A name in no set and no special case, such as XFlip or Rotate, expects radius 0.
        // RadialBlur is 200 * p00 * psf (200 * 0.37 = 74). DirBlur and AddReflector ignore p00
        // (500 and 50 times psf). PencilPaint is 25 * psf (25 * 0.5 = 12.5 gives 12 below).
        // HDRlinBlurHorVer is int(p00) with psf ignored.
        int expected = 0;
        if (r500p.count(n)) expected = 112;  // 500 * 0.37 = 185, * 0.61 = 112.85
        else if (r50p.count(n)) expected = 11;  // 18.5 * 0.61 = 11.285
        else if (r2.count(n)) expected = 2;
        else if (r1.count(n)) expected = 1;
        else if (n == Full("RadialBlur")) expected = 45;  // 74 * 0.61 = 45.14
        else if (n == Full("DirBlur")) expected = 305;
        else if (n == Full("AddReflector")) expected = 30;  // 30.5
        else if (n == Full("PencilPaint")) expected = 15;   // 15.25
        else if (n == Full("HDRlinBlurHorVer")) expected = 0;  // int(0.37)
        EXPECT_EQ(KQ_UI_getKernelSize(n.c_str(), &p), expected) << n;
    }

    // One radius check per row: name, p00, previewscalingfactor and expected radius. The rows pin
    // edge values: a NaN p00 gives 0, Sharpen stays 1 even at psf 0.01, and
    // "KQ_calcPixelTMmeanlog1" is unknown, so it gets 500 despite p00 at 0.
    struct Case {
        const char* name;
        float p00, psf;
        int radius;
    } cases[] = {
        {"KQ_calcPixelTMmeanlog", 0.37f, 0.61f, 112},
        {"KQ_calcPixelTMmeanlog", 1.0f, 1.0f, 500},
        {"KQ_calcPixelDirBlur", 0.0f, 1.0f, 500},
        {"KQ_calcPixelDirBlur", 0.9f, 0.25f, 125},
        {"KQ_calcPixelHDRlinBlurHorVer", 7.9f, 1.0f, 7},
        {"KQ_calcPixelHDRlinBlurHorVer", 7.9f, 0.1f, 7},
        {"KQ_calcPixelAddReflector", 0.0f, 1.0f, 50},
        {"KQ_calcPixelPencilPaint", 1.0f, 0.5f, 12},
        {"KQ_calcPixelRadialBlur", 1.0f, 1.0f, 200},
        {"KQ_calcPixelSharpen", 1.0f, 0.01f, 1},
        {"KQ_calcPixelHDRlinear", 1.0f, 1.0f, 50},
        {"KQ_calcPixelEnhance", std::numeric_limits<float>::quiet_NaN(), 1.0f, 0},
        {"KQ_calcPixelTMmeanlog1", 0.0f, 1.0f, 500},
    };
    // p carries over from the loop above, but each row sets both fields the radius depends on, so
    // rows do not affect each other.
    for (const Case& c : cases) {
        p.p[0][0] = c.p00;
        p.previewscalingfactor = c.psf;
        EXPECT_EQ(KQ_UI_getKernelSize(c.name, &p), c.radius) << c.name << " " << c.p00 << " " << c.psf;
    }
}

TEST_F(Registry, ScalingTonemappingAndWholePicture)
{
    // Each name outside noScaling expects scaling allowed, and each name in fullSize needs the
    // whole picture. Seven kernels, among them Rotate, Warp and the two blurs, are in both sets.
    const std::set<std::string> noScaling =
        Words({"Airbag", "DeNoiseAverage", "DeNoiseMedian", "DeNoiseMinMax", "DirBlur", "Magnet", "RadialBlur",
               "Rotate", "SubDeNoiseAverage", "Twirl", "Warp"});
    const std::set<std::string> fullSize =
        Words({"Airbag", "CenterLight", "DirBlur", "LensCorrection", "Magnet", "RadialBlur", "Rotate", "TiltColor",
               "TiltFog", "TiltShift", "Twirl", "UnderWater", "Vignette", "Warp", "WaveDistort", "YFlip"});
    for (const std::string& n : AllNames()) {
        EXPECT_EQ(KQ_UI_checkKernelAllowsScaling(n.c_str()), noScaling.count(n) ? 0 : 1) << n;
        EXPECT_EQ(KQ_UI_checkKernelIsTonemapping(n.c_str()), kTonemapping.count(n) ? 1 : 0) << n;
        EXPECT_EQ(KQ_UI_checkKernelNeedFullSize(n.c_str()), fullSize.count(n) ? 1 : 0) << n;
    }
}

// Processor only: the fixed list, the benchmark flags, and the panorama list that overrides them.
TEST_F(Registry, ProcessorOnlyRules)
{
    // Kernels that answer processor-only in every state. The panorama set lists those added only
    // while panorama mode is on; it includes Sharpen, DeNoiseAverage and others that also have
    // benchmark flags.
    const std::set<std::string> always =
        Words({"AddGrain", "BlackWhite", "Bubble", "C64", "CombinedPrePass", "Cubify", "GlasStruct",
               "HDRlinBlurHorVer", "HistogramEqualize", "LensFlare", "Moon", "Rain", "Regenbogen", "Stars",
               "StructureCloth", "StructureCrack", "StructurePaper", "automaticbwpoint", "bwpoint"});
    const std::set<std::string> panorama =
        Words({"AddReflector", "ArtworkEnhance", "ChannelSmooth", "ChromaticAberration", "ColorEnhance",
               "ColorSmooth", "ComicPaint", "DeNoiseAverage", "DeNoiseMedian", "DeNoiseMinMax", "DeNoiseVariance",
               "Enhance", "ImageBloom", "ImageSmooth", "LightTuner", "LocalContrast", "LocalWhitebalance", "Oilpaint",
               "PencilPaint", "Plastics", "Sharpen", "SkySmooth", "SubDeNoiseAverage", "SubSharpen", "VeilingGlare",
               "WaxPaint", "TMmeandiff", "TMmeanlog", "TMmeanlin", "TMmeanexp", "TMfattal", "TMgradlum",
               "TMconstgradlum", "TMsigmoid", "TMlummeangrad"});
    // Each row pairs a short name with the writable int flag that KQ_KernelBenchFlag returns for
    // its full name. Writing 1 through the pointer turns the flag on, and writing 0 turns it off
    // again.
    struct Bench {
        const char* word;
        int* flag;
    } bench[] = {{"Airbag", KQ_KernelBenchFlag("KQ_calcPixelAirbag")},
                 {"BasicTools", KQ_KernelBenchFlag("KQ_calcPixelBasicTools")},
                 {"BleachBypass", KQ_KernelBenchFlag("KQ_calcPixelBleachBypass")},
                 {"ColorBalance", KQ_KernelBenchFlag("KQ_calcPixelColorBalance")},
                 {"ColorIntensity", KQ_KernelBenchFlag("KQ_calcPixelColorIntensity")},
                 {"ColorLightShadow", KQ_KernelBenchFlag("KQ_calcPixelColorLightShadow")},
                 {"ColorPalette", KQ_KernelBenchFlag("KQ_calcPixelColorPalette")},
                 {"ColorSolarize", KQ_KernelBenchFlag("KQ_calcPixelColorSolarize")},
                 {"ColorSpaceConversion", KQ_KernelBenchFlag("KQ_calcPixelColorSpaceConversion")},
                 {"ColorTemperature", KQ_KernelBenchFlag("KQ_calcPixelColorTemperature")},
                 {"ColorTint", KQ_KernelBenchFlag("KQ_calcPixelColorTint")},
                 {"DeNoiseAverage", KQ_KernelBenchFlag("KQ_calcPixelDeNoiseAverage")},
                 {"DeNoiseMedian", KQ_KernelBenchFlag("KQ_calcPixelDeNoiseMedian")},
                 {"FastHDRdistance", KQ_KernelBenchFlag("KQ_calcPixelFastHDRdistance")},
                 {"FastHDRentropy", KQ_KernelBenchFlag("KQ_calcPixelFastHDRentropy")},
                 {"FastHDRrgrbgb", KQ_KernelBenchFlag("KQ_calcPixelFastHDRrgrbgb")},
                 {"GammaColor", KQ_KernelBenchFlag("KQ_calcPixelGammaColor")},
                 {"GradationLagrange", KQ_KernelBenchFlag("KQ_calcPixelGradationLagrange")},
                 {"Greyscale", KQ_KernelBenchFlag("KQ_calcPixelGreyscale")},
                 {"HDRaverage", KQ_KernelBenchFlag("KQ_calcPixelHDRaverage")},
                 {"HDRlinear", KQ_KernelBenchFlag("KQ_calcPixelHDRlinear")},
                 {"HDRloglinear", KQ_KernelBenchFlag("KQ_calcPixelHDRloglinear")},
                 {"HDRlumentropy", KQ_KernelBenchFlag("KQ_calcPixelHDRlumentropy")},
                 {"HDRlumrgb", KQ_KernelBenchFlag("KQ_calcPixelHDRlumrgb")},
                 {"HDRquadriclinear", KQ_KernelBenchFlag("KQ_calcPixelHDRquadriclinear")},
                 {"HDRsatlig", KQ_KernelBenchFlag("KQ_calcPixelHDRsatlig")},
                 {"HSL", KQ_KernelBenchFlag("KQ_calcPixelHSL")},
                 {"LensCorrection", KQ_KernelBenchFlag("KQ_calcPixelLensCorrection")},
                 {"LightShadow", KQ_KernelBenchFlag("KQ_calcPixelLightShadow")},
                 {"LocalWhitebalance", KQ_KernelBenchFlag("KQ_calcPixelLocalWhitebalance")},
                 {"Negative", KQ_KernelBenchFlag("KQ_calcPixelNegative")},
                 {"Posterize", KQ_KernelBenchFlag("KQ_calcPixelPosterize")},
                 {"ReExposePicture", KQ_KernelBenchFlag("KQ_calcPixelReExposePicture")},
                 {"Sepia", KQ_KernelBenchFlag("KQ_calcPixelSepia")},
                 {"Sharpen", KQ_KernelBenchFlag("KQ_calcPixelSharpen")},
                 {"SyntheticExposePicture", KQ_KernelBenchFlag("KQ_calcPixelSyntheticExposePicture")},
                 {"UnderWater", KQ_KernelBenchFlag("KQ_calcPixelUnderWater")},
                 {"Vignette", KQ_KernelBenchFlag("KQ_calcPixelVignette")},
                 {"WaveDistort", KQ_KernelBenchFlag("KQ_calcPixelWaveDistort")},
                 {"Whitebalance", KQ_KernelBenchFlag("KQ_calcPixelWhitebalance")},
                 {"XFlip", KQ_KernelBenchFlag("KQ_calcPixelXFlip")},
                 {"YFlip", KQ_KernelBenchFlag("KQ_calcPixelYFlip")},
                 {"manualbwpoint", KQ_KernelBenchFlag("KQ_calcPixelmanualbwpoint")}};
    // Pins the table at 43 rows, so a row deleted by accident fails here instead of quietly
    // testing fewer flags.
    ASSERT_EQ(sizeof bench / sizeof bench[0], 43u);
    std::set<std::string> benched;
    for (const Bench& b : bench) benched.insert(Full(b.word));

    // All flags 0, panorama off: only the fixed list answers 1.
    for (const std::string& n : AllNames())
        EXPECT_EQ(KQ_UI_checkKernelForcesCPU(n.c_str()), always.count(n) ? 1 : 0) << n;

    // A set flag makes its own kernel processor-only and no other.
    for (const Bench& b : bench) {
        *b.flag = 1;
        // Only one flag is 1 during each pass, because it is cleared after the pass. The result is
        // compared as nonzero, and the expected set is the fixed list plus the flagged kernel.
        for (const std::string& n : AllNames())
            EXPECT_EQ(KQ_UI_checkKernelForcesCPU(n.c_str()) != 0, always.count(n) || n == Full(b.word))
                << n << " with the flag of " << b.word;
        *b.flag = 0;
    }
    // Flags that exist but are not read.
    *KQ_KernelBenchFlag("KQ_calcPixelFastHDRabsdist") = 1;
    // After this check the flag goes back to 0, so the panorama checks below see every flag
    // cleared.
    EXPECT_EQ(KQ_UI_checkKernelForcesCPU("KQ_calcPixelFastHDRabsdist"), 0);
    *KQ_KernelBenchFlag("KQ_calcPixelFastHDRabsdist") = 0;

    // Panorama mode adds its list, whatever the benchmark flags say.
    KQ_UI_SetPanoramaMode(1);
    // With panorama on and all flags at 0, the answer is the union of the fixed and panorama
    // lists.
    for (const std::string& n : AllNames())
        EXPECT_EQ(KQ_UI_checkKernelForcesCPU(n.c_str()) != 0, always.count(n) || panorama.count(n) > 0) << n;
    // Sharpen has a benchmark flag, but it is 0 here, so the 1 comes from panorama mode alone;
    // switching the mode off returns it to 0.
    EXPECT_EQ(KQ_UI_checkKernelForcesCPU("KQ_calcPixelSharpen"), 1);
    KQ_UI_SetPanoramaMode(0);
    EXPECT_EQ(KQ_UI_checkKernelForcesCPU("KQ_calcPixelSharpen"), 0);
}

TEST_F(Registry, MaxPixelsPerDeviceLaunch)
{
    // quality is written to unit_kernel_multiplier and exponent to kernel_exponent; pixels is the
    // expected answer of KQ_UI_getMaxPixelPerKernel.
    struct Case {
        const char* name;
        float p00, quality, exponent;
        int pixels;
    } cases[] = {
        // k = int(500 * 0.5) = 250 -> d = 48, * (1 + 4) / 2 = 120 -> 983,040
        {"KQ_calcPixelTMmeanlog", 1.0f, 0.5f, 4.0f, 983040},
        {"KQ_calcPixelUnknown", 0.0f, 0.5f, 4.0f, 983040},  // radius 500 like a full tone mapper
        // k = int(1 * 0.5) = 0 <= 2: d = 128 unscaled
        {"KQ_calcPixelSharpen", 0.0f, 0.5f, 4.0f, 128 * 8192},
        // k = int(20 * 0.5) = 10: d = 112; exponent 1 keeps it
        {"KQ_calcPixelHDRlinear", 0.4f, 0.5f, 1.0f, 112 * 8192},
        // exponent 4: 112 * 2.5 = 280 > 256
        {"KQ_calcPixelHDRlinear", 0.4f, 0.5f, 4.0f, 2097152},
        // k = 500 at quality 1: d = 32 * 2.5 = 80
        {"KQ_calcPixelEnhance", 1.0f, 1.0f, 4.0f, 80 * 8192},
        // k = 3: d = 112, exponent -3 gives a negative factor: d <= 1
        {"KQ_calcPixelHDRlinBlurHorVer", 3.0f, 1.0f, -3.0f, 16384},
        // k = 451 at quality 1 (int(500 * 0.902) = 451): d = 32, exponent 2 -> 48
        {"KQ_calcPixelEnhance", 0.902f, 1.0f, 2.0f, 48 * 8192},
        // k = 449 (0.9f * 500 = 449.99998): d = 36 -> 54
        {"KQ_calcPixelEnhance", 0.9f, 1.0f, 2.0f, 54 * 8192},
    };
    // Per the rows, k is the kernel radius times quality, truncated. A value d chosen from k is
    // multiplied by (1 + exponent) / 2 and capped at 256, and the answer is d * 8192. A d at or
    // below 1 yields 16384, which is 2 * 8192. The Unknown row gets the 500 fallback radius and so
    // matches TMmeanlog.
    for (const Case& c : cases) {
        KQ_Params p = kqtest::DefaultParams();
        p.p[0][0] = c.p00;
        p.unit_kernel_multiplier = c.quality;
        p.kernel_exponent = c.exponent;
        EXPECT_EQ(KQ_UI_getMaxPixelPerKernel(c.name, &p), c.pixels) << c.name << " " << c.p00;
    }
}

// Neutral tests; every row sets some controls on an all-zero block.
TEST_F(Registry, NeutralParameters)
{
    // NaN controls show that a value comparing unequal to everything counts as non-neutral, so the
    // kernel runs.
    const float nan = std::numeric_limits<float>::quiet_NaN();
    // One write into the parameter block: p[i][j] = v.
    struct Slot {
        int i, j;
        float v;
    };
    // Each row starts from the DefaultParams block, writes its slots and states whether the kernel
    // must run. Unwritten controls stay 0, so the ColorLightShadow row with one slot and the
    // ColorPalette row with seven leave the next control at 0 and must run.
    struct Case {
        const char* word;
        std::vector<Slot> set;
        int needed;
    } cases[] = {
        {"Sharpen", {{0, 0, 0.0f}}, 0},
        {"Sharpen", {{0, 0, 0.001f}}, 0},
        {"Sharpen", {{0, 0, 0.0011f}}, 1},
        {"Sharpen", {{0, 0, nan}}, 1},
        {"DeNoiseAverage", {{0, 0, 0.0f}}, 0},
        {"DeNoiseMedian", {{0, 0, 0.0f}}, 0},
        {"DeNoiseMinMax", {{0, 0, 0.0f}}, 0},
        {"DeNoiseMinMax", {{0, 0, 0.005f}}, 1},
        {"AddGrain", {{0, 0, 0.0f}}, 0},
        {"ColorTint", {{0, 0, 0.0f}}, 0},
        {"ColorTint", {{0, 0, 0.5f}}, 1},
        {"LocalWhitebalance", {{0, 0, 1.0f}}, 0},
        {"LocalWhitebalance", {{1, 0, 0.01f}}, 1},
        {"ImageBloom", {{0, 0, 1.0f}}, 0},
        {"ImageSmooth", {{1, 0, 0.3f}}, 1},
        {"Rotate", {{0, 0, 0.5f}, {1, 0, 0.5f}, {2, 0, 0.0f}}, 0},
        {"Rotate", {{0, 0, 0.5f}, {1, 0, 0.5f}, {2, 0, 0.002f}}, 1},
        {"Rotate", {{0, 0, 0.499f}, {1, 0, 0.501f}, {2, 0, 0.001f}}, 0},
        {"Rotate", {{0, 0, 0.498f}, {1, 0, 0.5f}}, 1},
        {"LightShadow", {{0, 0, 1.0f}, {1, 0, 0.0f}, {2, 0, 0.5f}, {3, 0, 0.5f}}, 0},
        {"LightShadow", {{0, 0, 0.99f}, {1, 0, 0.0f}, {2, 0, 0.5f}, {3, 0, 0.5f}}, 1},
        {"LightShadow", {{0, 0, 1.0f}, {1, 0, 0.0f}, {2, 0, 0.5f}, {3, 0, 0.6f}}, 1},
        {"manualbwpoint", {{0, 0, 0.0f}, {1, 0, 1.0f}}, 0},
        {"manualbwpoint", {{0, 0, 0.0f}, {1, 0, 0.9f}}, 1},
        {"ColorIntensity", {{0, 0, 0.5f}}, 0},
        {"ColorIntensity", {{0, 0, 0.6f}}, 1},
        {"ColorLightShadow", {{0, 0, 0.5f}, {1, 0, 0.5f}}, 0},
        {"ColorLightShadow", {{0, 0, 0.5f}}, 1},
        {"BasicTools", {{0, 0, 0.5f}, {1, 0, 0.5f}, {2, 0, 0.5f}}, 0},
        {"BasicTools", {{0, 0, 0.5f}, {1, 0, 0.5f}, {2, 0, 0.502f}}, 1},
        {"ColorBalance", {{0, 0, 0.5f}, {1, 0, 0.5f}, {2, 0, 0.5f}}, 0},
        {"HSL", {{0, 0, 0.5f}, {1, 0, 0.5f}, {2, 0, nan}}, 1},
        {"HueShift", {{0, 0, .5f}, {1, 0, .5f}, {2, 0, .5f}, {3, 0, .5f}, {4, 0, .5f}, {5, 0, .5f}}, 0},
        {"HueExpose", {{0, 0, .5f}, {1, 0, .5f}, {2, 0, .5f}, {3, 0, .5f}, {4, 0, .5f}, {5, 0, .6f}}, 1},
        {"ColorPalette",
         {{0, 0, .5f}, {1, 0, .5f}, {2, 0, .5f}, {3, 0, .5f}, {4, 0, .5f}, {5, 0, .5f}, {6, 0, .5f}, {7, 0, .5f}},
         0},
        {"ColorPalette",
         {{0, 0, .5f}, {1, 0, .5f}, {2, 0, .5f}, {3, 0, .5f}, {4, 0, .5f}, {5, 0, .5f}, {6, 0, .5f}}, 1},
        {"RadialBlur", {{0, 0, 0.0f}, {1, 0, 0.5f}}, 0},
        {"RadialBlur", {{0, 0, 0.1f}, {1, 0, 0.5f}}, 1},
        {"Whitebalance", {{0, 2, 0.4f}, {0, 3, 0.4005f}, {0, 4, 0.4009f}}, 0},
        {"Whitebalance", {{0, 2, 0.4f}, {0, 3, 0.4f}, {0, 4, 0.402f}}, 1},
        {"ColorTemperature", {{0, 0, 0.353851852f}}, 0},
        {"ColorTemperature", {{0, 0, 0.3545f}}, 0},
        {"ColorTemperature", {{0, 0, 0.36f}}, 1},
        {"GradationLagrange",
         {{0, 0, 0.0f}, {0, 1, 0.0f}, {0, 2, 0.2f}, {0, 3, 0.2f}, {0, 4, 0.4f}, {0, 5, 0.4f}, {0, 6, 0.6f},
          {0, 7, 0.6f}, {0, 8, 0.8f}, {0, 9, 0.8f}, {0, 10, 1.0f}, {0, 11, 1.0f}},
         0},
        {"GradationLagrange",
         {{0, 0, 0.0f}, {0, 1, 0.0f}, {0, 2, 0.2f}, {0, 3, 0.3f}, {0, 4, 0.4f}, {0, 5, 0.4f}, {0, 6, 0.6f},
          {0, 7, 0.6f}, {0, 8, 0.8f}, {0, 9, 0.8f}, {0, 10, 1.0f}, {0, 11, 1.0f}},
         1},
        // Kernels without a neutral test always run, even with every control at 0.
        {"Enhance", {}, 1},
        {"TMmeanlog", {}, 1},
        {"XFlip", {}, 1},
        {"SubSharpen", {}, 1},
    };
    // The rows pin tolerances around each neutral point. Sharpen runs at 0.0011 but not at 0.001.
    // Rotate accepts 0.499 and 0.501 but not 0.498. Whitebalance stays neutral for a 0.0009 spread
    // of its three values but not for 0.002. ColorTemperature is neutral at 0.353851852 and 0.3545
    // but not at 0.36. GradationLagrange is neutral while each point pair is equal.
    for (const Case& c : cases) {
        KQ_Params p = kqtest::DefaultParams();
        for (const Slot& s : c.set) p.p[s.i][s.j] = s.v;
        EXPECT_EQ(KQ_UI_isKernelExecutionNeeded(Full(c.word).c_str(), &p), c.needed) << c.word;
    }
    // Neutral values on a truncated name do not skip anything.
    KQ_Params p = kqtest::DefaultParams();
    // Sharpen itself answers 0 on this block, as the first row shows; one letter short, the name
    // gets the unknown-name answer 1.
    EXPECT_EQ(KQ_UI_isKernelExecutionNeeded("KQ_calcPixelSharpe", &p), 1);
}

TEST_F(Registry, DispatcherRefusesMissingBuffersAfterSettingProgressStatics)
{
    // A 4 by 3 picture; the call passes a null destination with category 5 and progress 0.25 and
    // 0.5. The three globals must hold those values afterwards, so the dispatcher stores them
    // before it checks buffers.
    std::vector<uint16_t> pic = kqtest::MakePicture(4, 3);
    KQ_Params p = kqtest::DefaultParams();
    // Set to -1 first, so reading 5 afterwards proves this call wrote it.
    _category = -1;
    EXPECT_EQ(KQ_UI_executeKernel("KQ_calcPixelXFlip", 4, 3, pic.data(), nullptr, 6, 6, &p, 5, 0.25f, 0.5f),
              KQ_ERR_NOBUFFER);
    EXPECT_EQ(_category, 5);
    EXPECT_FLOAT_EQ(_progressstart, 0.25f);
    EXPECT_FLOAT_EQ(_progressdelta, 0.5f);
    // A null source fails the same way and still updates _category, here to 2.
    EXPECT_EQ(KQ_UI_executeKernel("KQ_calcPixelXFlip", 4, 3, nullptr, pic.data(), 6, 6, &p, 2, 0.f, 1.f),
              KQ_ERR_NOBUFFER);
    EXPECT_EQ(_category, 2);
    // A null parameter pointer is also reported as no buffer.
    EXPECT_EQ(KQ_UI_executeKernel("KQ_calcPixelXFlip", 4, 3, pic.data(), pic.data(), 6, 6, nullptr, -1, 0.f, 0.f),
              KQ_ERR_NOBUFFER);
    // None of the failing calls may touch the picture; it must equal a freshly made one.
    EXPECT_EQ(pic, kqtest::MakePicture(4, 3));
    // _category is global; resetting it keeps this value out of later tests.
    _category = -1;
}

// Unknown and truncated names fail with their own code and a diagnostic line, and run nothing.
TEST_F(Registry, DispatcherRejectsUnknownNames)
{
    // Each name, including the empty one and the bare short word, must return the unknown-kernel
    // code, print the name in quotes and leave both buffers as they were.
    const std::vector<uint16_t> before = kqtest::MakePicture(5, 4);
    for (const char* n : {"", "KQ_calcPixelXFli", "KQ_calcPixelXFlipp", "KQ_calcPixel", "XFlip"}) {
        // dst is filled with 7, so any write by the dispatcher would show.
        std::vector<uint16_t> src = before, dst(before.size(), 7);
        KQ_Params p = kqtest::DefaultParams();
        testing::internal::CaptureStdout();
        int r = KQ_UI_executeKernel(n, 5, 4, src.data(), dst.data(), 6, 6, &p, -1, 0.f, 0.f);
        std::string out = testing::internal::GetCapturedStdout();
        EXPECT_EQ(r, KQ_ERR_UNKNOWN_KERNEL) << '"' << n << '"';
        // For the empty name, the expected text is unknown kernel "" with nothing between the
        // quotes.
        EXPECT_NE(out.find("unknown kernel \"" + std::string(n) + "\""), std::string::npos) << out;
        EXPECT_EQ(dst, std::vector<uint16_t>(before.size(), 7));
        EXPECT_EQ(src, before);
    }
}

// A registered kernel whose processor entry is not in this build (a row without an entry)
// answers its own code with a diagnostic line and writes nothing.
TEST_F(Registry, DispatcherReportsKernelsNotBuilt)
{
    // A static row with a name no table kernel uses and null pointer fields. It is static because
    // the registry hands back the row's own address, so the row must outlive its registration.
    static const KQ_KernelInfo row = {"KQ_calcPixelTestNotBuilt", nullptr, KQ_RADIUS_NONE, 0, nullptr, 6, 6, nullptr, -1};
    // 0 means accepted; the last test shows -1 for a refused row.
    ASSERT_EQ(KQ_RegisterTestKernel(&row), 0);
    const std::vector<uint16_t> before = kqtest::MakePicture(3, 2);
    std::vector<uint16_t> src = before, dst(src.size(), 9);
    KQ_Params p = kqtest::DefaultParams();
    testing::internal::CaptureStdout();
    const int r = KQ_UI_executeKernel(row.name, 3, 2, src.data(), dst.data(), 6, 6, &p, -1, 0.f, 0.f);
    const std::string out = testing::internal::GetCapturedStdout();
    // The row is cleared right after the call, before any check, so later tests never see it in
    // the registry.
    KQ_ClearTestKernels();
    EXPECT_EQ(r, KQ_ERR_NOT_BUILT);
    EXPECT_NE(out.find("KQ_calcPixelTestNotBuilt is not built"), std::string::npos) << out;
    // dst was filled with 9, so any write would show.
    EXPECT_EQ(dst, std::vector<uint16_t>(src.size(), 9));
    EXPECT_EQ(src, before);
}

// The two OpenCL-only weight kernels compute nothing and leave the map as it was.
TEST_F(Registry, OpenCLOnlyKernelsLeaveTheMapAlone)
{
    // Both kernels must return KQ_OK on a 4 by 4 picture yet leave every map value at 1234. Their
    // stdout is captured and dropped, so only the buffer is judged.
    for (const char* n : {"KQ_calcPixelHDRfocusstackrgb", "KQ_calcPixelHDRfocusstackvar"}) {
        std::vector<uint16_t> src = kqtest::MakePicture(4, 4), map(16, 1234);
        KQ_Params p = kqtest::DefaultParams();
        testing::internal::CaptureStdout();
        EXPECT_EQ(KQ_UI_executeKernel(n, 4, 4, src.data(), map.data(), 6, 2, &p, -1, 0.f, 0.f), KQ_OK) << n;
        testing::internal::GetCapturedStdout();
        EXPECT_EQ(map, std::vector<uint16_t>(16, 1234));
    }
}

// Test kernels are found after the table, never in place of a registered name.
TEST_F(Registry, TestSeamRefusesRegisteredNames)
{
    // shadow reuses the name of a table kernel and must be refused with -1; extra has a new name
    // and is accepted. Both are static because FindKernel hands back the registered row's own
    // address.
    static const KQ_KernelInfo shadow = {"KQ_calcPixelSharpen", nullptr, KQ_RADIUS_NONE, 0, nullptr, 6, 6, nullptr, -1};
    static const KQ_KernelInfo extra = {"KQ_calcPixelTestExtra", nullptr, KQ_RADIUS_2, KQ_KF_TONEMAP, nullptr, 6, 6, nullptr, -1};
    EXPECT_EQ(KQ_RegisterTestKernel(&shadow), -1);
    EXPECT_EQ(KQ_RegisterTestKernel(&extra), 0);
    // The exact address of extra comes back, so lookups return the registered row itself. The
    // radius and tone-mapping answers that follow come from its KQ_RADIUS_2 and KQ_KF_TONEMAP
    // fields.
    EXPECT_EQ(KQ_FindKernel("KQ_calcPixelTestExtra"), &extra);
    KQ_Params p = kqtest::DefaultParams();
    EXPECT_EQ(KQ_UI_getKernelSize("KQ_calcPixelTestExtra", &p), 2);
    EXPECT_EQ(KQ_UI_checkKernelIsTonemapping("KQ_calcPixelTestExtra"), 1);
    // After clearing, the name is unknown again.
    KQ_ClearTestKernels();
    EXPECT_EQ(KQ_FindKernel("KQ_calcPixelTestExtra"), nullptr);
}

}  // namespace
