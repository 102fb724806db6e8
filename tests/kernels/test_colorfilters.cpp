// Properties shared by the light, monochrome, white-balance, hue and colour-effect kernels,
// as tables over the kernels: the result does not depend on what ran before, a grey picture
// stays grey where a filter is colour-neutral, neutral controls give the picture back, and
// every row and column is written.
#include <cstring>

#include "colortest.h"
#include "kernels/KQ_calccl.h"
#include "kernels/openclmanager.h"

using namespace kqtest;

namespace {

// Knots at x = 0..1 in steps of 0.2 with y rising from 0.2 to 1, used as the mask spline of many
// entries below.
void RisingMask(float* slot)
{
    const float y[6] = {0.2f, 0.5f, 0.8f, 0.9f, 1.0f, 1.0f};
    for (int i = 0; i < 6; ++i) {
        slot[2 * i] = 0.2f * (float)i;
        slot[2 * i + 1] = y[i];
    }
}

// Writes an RGB colour into components 2..4 of a slot, where the colour kernels read it.
void Colour(float* slot, float r, float g, float b)
{
    slot[2] = r;
    slot[3] = g;
    slot[4] = b;
}

// greyStaysGrey selects the entries GreyStaysGrey checks; name must be the registry name, because
// Execute dispatches by name while other tests call f directly.
struct SKernel {
    const char* name;
    FilterEntry f;
    bool greyStaysGrey;
    std::function<void(KQ_Params&)> defaults;  // the catalogue's controls
};

// Every kernel with its catalogue defaults (the not offered ones with middle controls).
const std::vector<SKernel>& Kernels()
{
    // Built once on first call and shared by every test; 33 entries, 20 of them grey-neutral.
    static const std::vector<SKernel> k = {
        {"KQ_calcPixelLightShadow", KQ_calcPixelLightShadow, true,
         [](KQ_Params& p) { p.p[0][0] = 0.9f; p.p[1][0] = 0.1f; p.p[2][0] = 0.6f; p.p[3][0] = 0.4f; }},
        {"KQ_calcPixelLightTuner", KQ_calcPixelLightTuner, true,
         [](KQ_Params& p) { p.p[0][0] = 0.5f; p.p[1][0] = 0.5f; p.p[2][0] = 0.4f; p.p[2][1] = 0.4f; }},
        {"KQ_calcPixelVignette", KQ_calcPixelVignette, true,
         [](KQ_Params& p) {
             p.p[0][0] = 0.45f; p.p[1][0] = 0.1f; p.p[2][0] = 0.5f; p.p[3][0] = 0.5f; p.p[3][1] = 0.5f;
             Colour(p.p[4], 1, 1, 1);
         }},
        {"KQ_calcPixelCenterLight", KQ_calcPixelCenterLight, true,
         [](KQ_Params& p) { p.p[0][0] = 0.2f; p.p[1][0] = 0.8f; p.p[2][0] = 0.5f; p.p[3][0] = 0.5f; p.p[3][1] = 0.5f; }},
        {"KQ_calcPixelVeilingGlare", KQ_calcPixelVeilingGlare, true,
         [](KQ_Params& p) { p.p[0][0] = 0.75f; p.p[1][0] = 0.6f; RisingMask(p.p[2]); }},
        {"KQ_calcPixelLocalContrast", KQ_calcPixelLocalContrast, true,
         [](KQ_Params& p) { p.p[0][0] = 0.5f; p.p[1][0] = 0.5f; RisingMask(p.p[2]); }},
        {"KQ_calcPixelGreyscale", KQ_calcPixelGreyscale, true,
         [](KQ_Params& p) { for (int i = 0; i < 6; ++i) p.p[i][0] = 0.3f + 0.1f * (float)i; }},
        {"KQ_calcPixelBlackWhite", KQ_calcPixelBlackWhite, true,
         [](KQ_Params& p) { p.p[0][0] = 0.5f; p.p[1][0] = 0.5f; RisingMask(p.p[2]); }},
        {"KQ_calcPixelBleachBypass", KQ_calcPixelBleachBypass, true,
         [](KQ_Params& p) { p.p[0][0] = 0.25f; p.p[1][0] = 0.5f; RisingMask(p.p[2]); }},
        {"KQ_calcPixelWhitebalance", KQ_calcPixelWhitebalance, false, [](KQ_Params& p) { Colour(p.p[0], 0.9f, 0.8f, 0.6f); }},
        {"KQ_calcPixelLocalWhitebalance", KQ_calcPixelLocalWhitebalance, true,
         [](KQ_Params& p) { p.p[0][0] = 0.5f; p.p[1][0] = 0.5f; }},
        {"KQ_calcPixelColorTemperature", KQ_calcPixelColorTemperature, false,
         [](KQ_Params& p) { p.p[0][0] = 0.25f; RisingMask(p.p[1]); }},
        {"KQ_calcPixelColorTint", KQ_calcPixelColorTint, true, [](KQ_Params& p) { p.p[0][0] = 0.1f; RisingMask(p.p[1]); }},
        {"KQ_calcPixelColorBalance", KQ_calcPixelColorBalance, false,
         [](KQ_Params& p) { p.p[0][0] = 0.6f; p.p[1][0] = 0.45f; p.p[2][0] = 0.3f; }},
        {"KQ_calcPixelGammaColor", KQ_calcPixelGammaColor, true,
         [](KQ_Params& p) { p.p[0][0] = 0.6f; p.p[1][0] = 0.6f; p.p[2][0] = 0.6f; }},
        {"KQ_calcPixelChromaticAberration", KQ_calcPixelChromaticAberration, true,
         [](KQ_Params& p) { p.p[0][0] = 0.6f; p.p[1][0] = 0.5f; }},
        {"KQ_calcPixelHSL", KQ_calcPixelHSL, false,
         [](KQ_Params& p) { p.p[0][0] = 0.6f; p.p[1][0] = 0.55f; p.p[2][0] = 0.45f; RisingMask(p.p[3]); }},
        {"KQ_calcPixelHueShift", KQ_calcPixelHueShift, false,
         [](KQ_Params& p) { for (int i = 0; i < 6; ++i) p.p[i][0] = 0.35f + 0.05f * (float)i; }},
        {"KQ_calcPixelHueExpose", KQ_calcPixelHueExpose, false,
         [](KQ_Params& p) { for (int i = 0; i < 6; ++i) p.p[i][0] = 0.35f + 0.05f * (float)i; }},
        {"KQ_calcPixelColorIntensity", KQ_calcPixelColorIntensity, true,
         [](KQ_Params& p) { p.p[0][0] = 0.625f; RisingMask(p.p[1]); }},
        {"KQ_calcPixelColorLightShadow", KQ_calcPixelColorLightShadow, true,
         [](KQ_Params& p) { p.p[0][0] = 0.7f; p.p[1][0] = 0.3f; }},
        {"KQ_calcPixelDaytime", KQ_calcPixelDaytime, false, [](KQ_Params& p) { p.p[0][0] = 0.65f; RisingMask(p.p[1]); }},
        {"KQ_calcPixelTiltColor", KQ_calcPixelTiltColor, false,
         [](KQ_Params& p) {
             p.p[0][0] = 0.5f; p.p[1][0] = 0.5f;
             p.p[2][0] = 0.1f; p.p[2][1] = 0.4f; p.p[2][2] = 0.9f; p.p[2][3] = 0.6f;
             Colour(p.p[3], 0.9f, 0.8f, 0.45f);
         }},
        {"KQ_calcPixelAddReflector", KQ_calcPixelAddReflector, false,
         [](KQ_Params& p) { p.p[0][0] = 0.25f; p.p[0][1] = 0.25f; Colour(p.p[1], 0.9f, 0.9f, 0.6f); }},
        {"KQ_calcPixelNegative", KQ_calcPixelNegative, true, [](KQ_Params&) {}},
        {"KQ_calcPixelSepia", KQ_calcPixelSepia, false, [](KQ_Params& p) { RisingMask(p.p[0]); Colour(p.p[1], 0.9f, 0.8f, 0.6f); }},
        {"KQ_calcPixelColorPalette", KQ_calcPixelColorPalette, false,
         [](KQ_Params& p) { for (int i = 0; i < 8; ++i) p.p[i][0] = 0.3f + 0.05f * (float)i; }},
        {"KQ_calcPixelC64", KQ_calcPixelC64, false, [](KQ_Params& p) { p.p[0][0] = 0.2222f; }},
        {"KQ_calcPixelPosterize", KQ_calcPixelPosterize, true, [](KQ_Params& p) { p.p[0][0] = 0.48f; }},
        {"KQ_calcPixelColorSolarize", KQ_calcPixelColorSolarize, true, [](KQ_Params& p) { p.p[0][0] = 0.2f; }},
        {"KQ_calcPixelSinCity", KQ_calcPixelSinCity, true, [](KQ_Params& p) { RisingMask(p.p[0]); Colour(p.p[1], 0.43f, 0.2f, 0.2f); }},
        {"KQ_calcPixelInvSinCity", KQ_calcPixelInvSinCity, true,
         [](KQ_Params& p) { RisingMask(p.p[0]); Colour(p.p[1], 0.43f, 0.2f, 0.2f); }},
        {"KQ_calcPixelUnderWater", KQ_calcPixelUnderWater, false, [](KQ_Params& p) { p.p[0][0] = 0.3f; }},
    };
    return k;
}

class ColorFilters : public ::testing::Test {
protected:
    // Panorama and kernel output display are off during each test; TearDown switches the display
    // back on.
    void SetUp() override
    {
        InitLibrary();
        KQ_UI_SetPanoramaMode(0);
        KQ_UI_SetShowExexcuteKernelOutput(0);
    }
    void TearDown() override
    {
        KQ_UI_SetPanoramaMode(0);
        KQ_UI_SetShowExexcuteKernelOutput(1);
    }
};

int Execute(const char* name, int w, int h, Picture& pic, KQ_Params p)
{
    // Goes through the OpenCLManager dispatcher by name, in place (same buffer as source and
    // destination), 6 bytes per pixel in and out; the 16-bit data is passed as float* because that
    // is the parameter type.
    return OpenCLManager::getInstance()->executeKernel(name, (unsigned)w, (unsigned)h, (float*)pic.data(),
                                                       (float*)pic.data(), 6, 6, &p, -1, 0.0f, 0.0f, true, true);
}

KQ_Params Defaults(const SKernel& k)
{
    KQ_Params p = FilterParams(1);
    k.defaults(p);
    return p;
}

// Fills every per-run table, the spatial weights and the scratch buffer with values no kernel
// may read: not-a-number where floats are read, huge values where integers are.
void PoisonSharedState(size_t scratchBytes)
{
    // 0xFF bytes are a not-a-number as floats and 65535 as 16-bit values, so any read of leftover
    // scratch shows up in the output.
    const float nan = std::nanf("");
    for (float* t : {KQ_temp_table, KQ_temp2_table, KQ_temp3_table, KQ_temp4_table})
        std::fill(t, t + KQ_TABLE_SIZE, nan);
    std::fill(KQ_itemp_table, KQ_itemp_table + KQ_TABLE_SIZE, 0x3FFFFFFF);
    std::fill(KQ_itemp2_table, KQ_itemp2_table + KQ_TABLE_SIZE, 0x3FFFFFFF);
    for (auto& row : localexp) std::fill(std::begin(row), std::end(row), nan);
    // The scratch buffer is poisoned only if KQ_UpdateBuffer returns one.
    if (void* s = KQ_UpdateBuffer((int)scratchBytes)) std::memset(s, 0xFF, scratchBytes);
}

// The same bytes whatever ran before: poisoned shared state, the kernel itself with its
// largest radius, or another neighbourhood kernel with another radius (and so other row
// half-widths and weight tables).
TEST_F(ColorFilters, ResultDoesNotDependOnTheKernelBefore)
{
    // Odd sizes, wider than the largest radius the previews use here.
    const int w = 37, h = 29;
    const Picture pic = MakePicture(w, h, 41);
    for (const SKernel& k : Kernels()) {
        KQ_Params p = Defaults(k);
        // Radii of a few pixels on this small picture; LightTuner's comes out even (2), so its row
        // half-widths (odd) reach past its weights.
        p.previewscalingfactor = 0.16f;
        // Baseline after poisoning: every later run of the same kernel must match it byte for
        // byte.
        Picture fresh = pic;
        PoisonSharedState((size_t)w * h * 16);
        ASSERT_EQ(Execute(k.name, w, h, fresh, p), 0) << k.name;

        KQ_Params big = p;
        // Slider 0 at 1 gives the largest radius; the output is thrown away, only the tables and
        // half-widths it leaves behind matter.
        big.p[0][0] = 1.0f;
        Picture scratch = pic;
        Execute(k.name, w, h, scratch, big);
        Picture afterSelf = pic;
        ASSERT_EQ(Execute(k.name, w, h, afterSelf, p), 0) << k.name;
        EXPECT_EQ(afterSelf, fresh) << k.name << " after itself with a larger radius";

        KQ_Params other = FilterParams(1);
        other.p[0][0] = 0.9f;
        other.p[1][0] = 0.9f;
        other.p[1][2] = other.p[1][3] = other.p[1][4] = 0.3f;
        // Strong sliders, a grey colour and another preview scale, so the kernels run before build
        // different radii and tables.
        other.previewscalingfactor = 0.11f;
        for (const char* before : {"KQ_calcPixelVeilingGlare", "KQ_calcPixelAddReflector", "KQ_calcPixelEnhance"}) {
            scratch = pic;
            Execute(before, w, h, scratch, other);
            Picture afterOther = pic;
            ASSERT_EQ(Execute(k.name, w, h, afterOther, p), 0) << k.name;
            EXPECT_EQ(afterOther, fresh) << k.name << " after " << before;
        }
        // Stops a kernel that changes nothing from passing every comparison above trivially.
        EXPECT_NE(fresh, pic) << k.name << " changed nothing";
    }
}

TEST_F(ColorFilters, GreyStaysGreyWhereTheFilterIsColourNeutral)
{
    const int w = 23, h = 17;
    Picture pic = MakePicture(w, h, 5);
    // Copies red into green and blue, making every pixel grey.
    for (size_t i = 0; i < pic.size(); i += 3) pic[i + 1] = pic[i + 2] = pic[i];
    int checked = 0;
    for (const SKernel& k : Kernels()) {
        if (!k.greyStaysGrey) continue;
        KQ_Params p = Defaults(k);
        p.previewscalingfactor = 0.1f;
        Picture out = pic;
        ASSERT_EQ(Execute(k.name, w, h, out, p), 0) << k.name;
        for (size_t i = 0; i < out.size(); i += 3) {
            // One unit between channels is allowed for rounding.
            ASSERT_LE(std::abs((int)out[i] - (int)out[i + 1]), 1) << k.name << " pixel " << i / 3;
            ASSERT_LE(std::abs((int)out[i] - (int)out[i + 2]), 1) << k.name << " pixel " << i / 3;
        }
        ++checked;
    }
    // Must equal the number of true greyStaysGrey entries in Kernels(); adding or flipping one
    // needs this count changed.
    EXPECT_EQ(checked, 20);
}

// Controls that leave the picture as it was (up to the read-write conversion and the HSV
// round trip in single precision). The direct call, past the dispatcher's neutral test.
TEST_F(ColorFilters, NeutralControlsGiveThePictureBack)
{
    struct Case {
        FilterEntry f;
        const char* what;
        int ks;
        // Largest difference from the input MaxDiff may report; 2 for the kernels with an HSV
        // round trip.
        int tol;
        std::function<void(KQ_Params&)> setup;
    } cases[] = {
        {KQ_calcPixelWhitebalance, "grey pick", 0, 1, [](KQ_Params& p) { Colour(p.p[0], 0.4f, 0.4f, 0.4f); }},
        {KQ_calcPixelColorBalance, "middle", 0, 1, [](KQ_Params& p) { p.p[0][0] = p.p[1][0] = p.p[2][0] = 0.5f; }},
        {KQ_calcPixelGammaColor, "middle", 0, 1, [](KQ_Params& p) { p.p[0][0] = p.p[1][0] = p.p[2][0] = 0.5f; }},
        {KQ_calcPixelVeilingGlare, "strength 0", 40, 1, [](KQ_Params& p) { p.p[0][0] = 0.2f; RisingMask(p.p[2]); }},
        {KQ_calcPixelColorTint, "bleach 0", 0, 1, [](KQ_Params& p) { RisingMask(p.p[1]); }},
        {KQ_calcPixelCenterLight, "centre 0, borders normal", 0, 1,
         [](KQ_Params& p) { p.p[1][0] = 1.0f; p.p[2][0] = 0.5f; p.p[3][0] = 0.3f; p.p[3][1] = 0.6f; }},
        {KQ_calcPixelHSL, "middle", 0, 2,
         [](KQ_Params& p) { p.p[0][0] = p.p[1][0] = p.p[2][0] = 0.5f; RisingMask(p.p[3]); }},
        {KQ_calcPixelHueShift, "middle", 0, 2, [](KQ_Params& p) { for (int i = 0; i < 6; ++i) p.p[i][0] = 0.5f; }},
        {KQ_calcPixelLocalWhitebalance, "strength 0", 30, 1, [](KQ_Params& p) { p.p[0][0] = 0.2f; }},
        {KQ_calcPixelChromaticAberration, "strength 0", 5, 1, [](KQ_Params& p) { p.p[0][0] = 0.2f; }},
        {KQ_calcPixelBleachBypass, "mask 0", 0, 1, [](KQ_Params& p) { p.p[0][0] = 0.7f; p.p[1][0] = 0.8f; SetFlatMask(p.p[2], 0.0f); }},
        {KQ_calcPixelSepia, "mask 0", 0, 1, [](KQ_Params& p) { SetFlatMask(p.p[0], 0.0f); Colour(p.p[1], 0.9f, 0.8f, 0.6f); }},
        {KQ_calcPixelBlackWhite, "mask 0", 20, 1, [](KQ_Params& p) { p.p[0][0] = 0.1f; p.p[1][0] = 0.4f; SetFlatMask(p.p[2], 0.0f); }},
        {KQ_calcPixelTiltColor, "width 0, intensity 0", 0, 1,
         [](KQ_Params& p) { p.p[2][2] = 1.0f; p.p[2][3] = 1.0f; Colour(p.p[3], 1.0f, 0.2f, 0.1f); }},
    };
    const int w = 19, h = 13;
    Picture pic = MakePicture(w, h, 9);
    // A dark colour whose HSV saturation the 0.001 span floor would change is not among them.
    for (const Case& c : cases) {
        // c.ks is the argument FilterParams receives for that case.
        KQ_Params p = FilterParams(c.ks);
        c.setup(p);
        const Picture out = RunFilter(c.f, w, h, pic, p);
        EXPECT_LE(MaxDiff(out, pic), c.tol) << c.what;
    }
    // Negative twice restores the picture exactly.
    KQ_Params p = FilterParams(1);
    // 65535 - (65535 - v) = v for every value, so the result must be exact.
    EXPECT_EQ(RunFilter(KQ_calcPixelNegative, w, h, RunFilter(KQ_calcPixelNegative, w, h, pic, p), p), pic);
}

// In place gives the out-of-place bytes, every pixel is written (the destination starts as a
// sentinel), also on pictures of one row or one column and across two stripes.
TEST_F(ColorFilters, EveryPixelWrittenInAndOutOfPlace)
{
    // One column, one row, and 1030 rows, enough for two stripes.
    const int sizes[][2] = {{1, 7}, {9, 1}, {3, 1030}};
    for (const auto& s : sizes) {
        const int w = s[0], h = s[1];
        const Picture pic = MakePicture(w, h, 77);
        for (const SKernel& k : Kernels()) {
            KQ_Params p = Defaults(k);
            p.previewscalingfactor = 0.05f;
            // A direct call skips the front, so the half-widths for the registry radius are filled
            // here.
            FillHalfWidths(p, KQ_UI_getKernelSize(k.name, &p));
            int r1 = 1, r2 = 1;
            // Two different fills: a value the kernel never writes keeps a different fill in each
            // destination, so equal destinations prove every value was written.
            Picture sentinel1(pic.size(), 0xBEEF), sentinel2(pic.size(), 0x1234);
            Picture a = pic, b = pic;
            // Each call gets its own parameter copy, so nothing one call writes into its block
            // reaches the other.
            KQ_Params p1 = p, p2 = p;
            r1 = k.f(w, h, a.data(), sentinel1.data(), 6, 6, &p1);
            r2 = k.f(w, h, b.data(), sentinel2.data(), 6, 6, &p2);
            ASSERT_EQ(r1, 0) << k.name;
            ASSERT_EQ(r2, 0) << k.name;
            EXPECT_EQ(sentinel1, sentinel2) << k.name << " leaves pixels unwritten at " << w << "x" << h;
            EXPECT_EQ(a, pic) << k.name << " wrote its source";
            // The in-place run must give the bytes of the out-of-place run.
            Picture inPlace = RunFilter(k.f, w, h, pic, p, true);
            EXPECT_EQ(inPlace, sentinel1) << k.name << " in place at " << w << "x" << h;
        }
    }
}

}  // namespace
