// Settings, defaults, tables and small helpers of the calculation library.
#include <gtest/gtest.h>

#include <limits>

#include <cmath>
#include <functional>

#include "calc/KQ_calc.h"
#include "testutil.h"

namespace {

class CalcSettings : public ::testing::Test {
protected:
    void SetUp() override { KQ_UI_Init("", 8); }
};

// Checks the state right after init. The default weights sum to exactly 1 (0.3333 + 0.3334 +
// 0.3333), while type 1 reports 0.3333 for green, so the default is not simply the type-1 set.
TEST_F(CalcSettings, DefaultsAfterInit)
{
    float r, g, b;
    KQ_UI_GetLuminanzConvRGB(&r, &g, &b);
    EXPECT_FLOAT_EQ(r, 0.3333f);
    EXPECT_FLOAT_EQ(g, 0.3334f);
    EXPECT_FLOAT_EQ(b, 0.3333f);
    KQ_UI_GetLuminanzConvFromType(1, &r, &g, &b);
    EXPECT_FLOAT_EQ(g, 0.3333f);

    EXPECT_FLOAT_EQ(KQ_UI_GetPreviewSize(), 1.0f);
    EXPECT_EQ(KQ_UI_GetBlurMode(), 1);
    EXPECT_FLOAT_EQ(KQ_UI_GetKernelExponent(), 4.0f);
    EXPECT_FLOAT_EQ(KQ_UI_GetLatitudeOptimizeExponent(), 1.7f);
    EXPECT_FLOAT_EQ(KQ_UI_GetCalculationQuality(), 0.5f);
    EXPECT_EQ(KQ_UI_GetLoopstep(), 1);
    EXPECT_EQ(KQ_UI_GetShowExexcuteKernelOutput(), 1);
    EXPECT_FLOAT_EQ(KQ_UI_GetKernelSampleRate(), 0.4f);
    EXPECT_EQ(KQ_UI_GetPanoramaMode(), 0);
    EXPECT_EQ(KQ_UI_GetTM3dIterations(), 2);
    EXPECT_FLOAT_EQ(KQ_UI_GetHDRGammaValue(), 2.2f);
    EXPECT_EQ(KQ_UI_GetCompressionLevel(), 1);
    EXPECT_EQ(KQ_UI_GetLoadedIsHDRMode(), 0);
    EXPECT_EQ(KQ_UI_GetImageSizeMode(), 1);
    EXPECT_EQ(KQ_UI_GetIdealThreadCount(), 8);
    // Slots 0, 17 and 255 span the table (256 is outside, see TextureSlots); an empty slot reports
    // a null pointer and a width of -1.
    for (int slot : {0, 17, 255}) {
        EXPECT_EQ(KQ_UI_GetTexturePointer(slot), nullptr);
        EXPECT_EQ(KQ_UI_GetTextureSizeX(slot), -1);
    }
}

// One setter paired with the getter that must then return expected. The getter returns double so
// int and float settings share one table; values are compared as float.
struct ClampCase {
    const char* name;
    std::function<void()> set;
    std::function<double()> get;
    double expected;
};

TEST_F(CalcSettings, SettersClamp)
{
    // The table gives each bound: threads at least 1, compression 0..5, gamma 0.01..9.99, preview
    // size at least 0.1 (40 is kept), quality 0.01..1, sample rate 0.25..1, preview scaling factor
    // 0..1, TM3d iterations at least 0.
    const ClampCase cases[] = {
        {"threads 0", [] { KQ_UI_SetIdealThreadCount(0); }, [] { return KQ_UI_GetIdealThreadCount(); }, 1},
        {"threads -5", [] { KQ_UI_SetIdealThreadCount(-5); }, [] { return KQ_UI_GetIdealThreadCount(); }, 1},
        {"compression 9", [] { KQ_UI_SetCompressionLevel(9); }, [] { return KQ_UI_GetCompressionLevel(); }, 5},
        {"compression -1", [] { KQ_UI_SetCompressionLevel(-1); }, [] { return KQ_UI_GetCompressionLevel(); }, 0},
        {"gamma 0", [] { KQ_UI_SetHDRGammaValue(0); }, [] { return KQ_UI_GetHDRGammaValue(); }, 0.01f},
        {"gamma 12", [] { KQ_UI_SetHDRGammaValue(12); }, [] { return KQ_UI_GetHDRGammaValue(); }, 9.99f},
        {"preview 0.05", [] { KQ_UI_SetPreviewSize(0.05f); }, [] { return KQ_UI_GetPreviewSize(); }, 0.1f},
        {"preview 40", [] { KQ_UI_SetPreviewSize(40.f); }, [] { return KQ_UI_GetPreviewSize(); }, 40.f},
        {"quality 2", [] { KQ_UI_SetCalculationQuality(2); }, [] { return KQ_UI_GetCalculationQuality(); }, 1},
        {"quality 0", [] { KQ_UI_SetCalculationQuality(0); }, [] { return KQ_UI_GetCalculationQuality(); }, 0.01f},
        {"sample 0.1", [] { KQ_UI_SetKernelSampleRate(0.1f); }, [] { return KQ_UI_GetKernelSampleRate(); }, 0.25f},
        {"sample 3", [] { KQ_UI_SetKernelSampleRate(3); }, [] { return KQ_UI_GetKernelSampleRate(); }, 1},
        {"psf -1", [] { KQ_UI_SetPreviewScalingFactor(-1); }, [] { return KQ_UI_GetPreviewScalingFactor(); }, 0},
        {"psf 2", [] { KQ_UI_SetPreviewScalingFactor(2); }, [] { return KQ_UI_GetPreviewScalingFactor(); }, 1},
        {"tm3d -3", [] { KQ_UI_SetTM3dIterations(-3); }, [] { return KQ_UI_GetTM3dIterations(); }, 0},
    };
    // The cases share the library's global state, so each getter runs right after its own setter,
    // before the next case changes anything.
    for (const auto& c : cases) {
        c.set();
        EXPECT_FLOAT_EQ((float)c.get(), (float)c.expected) << c.name;
    }
}

// With no memory recorded for modes 2 and 3, asking for mode 3 or an unknown 7 leaves mode 1. Once
// mode 2 has 1e9 bytes, asking for 3 gives 2.
TEST_F(CalcSettings, CalcModeFallsBackToProcessor)
{
    KQ_UI_SetMaxMemAllocSize(2, 0);
    KQ_UI_SetMaxMemAllocSize(3, 0);
    KQ_UI_SetCalcMode(3);
    EXPECT_EQ(KQ_UI_GetCalcMode(), 1);
    KQ_UI_SetCalcMode(7);
    EXPECT_EQ(KQ_UI_GetCalcMode(), 1);
    KQ_UI_SetMaxMemAllocSize(2, 1e9);
    KQ_UI_SetCalcMode(3);
    EXPECT_EQ(KQ_UI_GetCalcMode(), 2);
    KQ_UI_SetMaxMemAllocSize(2, 0);
    KQ_UI_SetCalcMode(1);
    // Multiplying by 0 gives 0 for any finite result, so this only checks that a zero alloc size
    // yields no infinity or NaN.
    EXPECT_DOUBLE_EQ(KQ_UI_GetMegapixelMaxMemAllocSize(1) * 0, 0.0);
    KQ_UI_SetMaxMemAllocSize(1, 1073741824.0);
    // 2^30 bytes / 12 bytes a pixel / 1e6 = 89.478485 megapixels, so the figure assumes 12 bytes
    // per pixel.
    EXPECT_NEAR(KQ_UI_GetMegapixelMaxMemAllocSize(1), 89.478485, 1e-5);
}

// After clearing, mode n is bit n: GetTestMode(5) returns the masked bit 32, not 1. Bit 4 was
// never set, and 40 still reads 0 after SetTestMode(40).
TEST_F(CalcSettings, TestModeBits)
{
    KQ_UI_SetTestModeAbsolut(0);
    KQ_UI_SetTestMode(5);
    KQ_UI_SetTestMode(40);
    EXPECT_EQ(KQ_UI_GetTestMode(5), 32u);
    EXPECT_EQ(KQ_UI_GetTestMode(4), 0u);
    EXPECT_EQ(KQ_UI_GetTestMode(40), 0u);
}

TEST_F(CalcSettings, LuminanceWeightTypes)
{
    KQ_UI_SetLuminanzConv(3);
    float r, g, b;
    KQ_UI_GetLuminanzConvRGB(&r, &g, &b);
    EXPECT_FLOAT_EQ(r, 0.299f);
    // The getter also accepts a null pointer for a channel it is not asked for.
    KQ_UI_SetLuminanzConv(9);  // unknown type changes nothing
    KQ_UI_GetLuminanzConvRGB(&r, nullptr, &b);
    EXPECT_FLOAT_EQ(r, 0.299f);
    // Custom weights are normalised to sum 1: 2, 1, 1 over 4 gives 0.5, 0.25, 0.25.
    KQ_UI_SetLuminanzConvRGB(2, 1, 1);
    KQ_UI_GetLuminanzConvRGB(&r, &g, &b);
    EXPECT_FLOAT_EQ(r, 0.5f);
    EXPECT_FLOAT_EQ(g, 0.25f);
    r = g = b = -7;
    // Type 4 leaves every output untouched, so -7 stays.
    KQ_UI_GetLuminanzConvFromType(4, &r, &g, &b);
    EXPECT_EQ(r, -7);
}

// The tables have 65536 entries. sqrt[i] is sqrt(i / 65535), log2 runs from 0.001 to 1, and exp
// ends at e^-1. sin[4096] is a quarter turn and cos[8192] a half turn, so a full turn is 16384
// entries.
TEST_F(CalcSettings, LookupTables)
{
    EXPECT_FLOAT_EQ(KQ_log2_table[0], 0.001f);
    EXPECT_NEAR(KQ_exp_table[65535], std::exp(-1.0), 1e-7);
    EXPECT_NEAR(KQ_sqrt_table[16384], std::sqrt(16384.0 / 65535.0), 1e-6);
    EXPECT_NEAR(KQ_log2_table[65535], 1.0, 1e-6);
    EXPECT_NEAR(KQ_sin_table[4096], 1.0, 1e-6);   // quarter turn
    EXPECT_NEAR(KQ_cos_table[8192], -1.0, 1e-6);  // half turn
}

// Positions run 0..1 with the centre at 0.5, 0.5; the corner 0, 0 lies outside the circle.
TEST_F(CalcSettings, ColourCircle)
{
    float r, g, b;
    KQ_UI_PostoRGB(&r, &g, &b, 0.5f, 0.5f);
    EXPECT_EQ(r + g + b, 3.0f);          // centre is white
    KQ_UI_PostoRGB(&r, &g, &b, 0.0f, 0.0f);
    EXPECT_EQ(r + g + b, 0.0f);          // outside is black
    // Top of the circle (y small) is red at hue 0: X = 0, Y = -1 -> atan2 = -90 deg -> H = 0.
    KQ_UI_PostoRGB(&r, &g, &b, 0.5f, 0.25f);  // r = 0.5: S = 0.5, V = 0.5
    // V = 0.5 and S = 0.5 give the minimum channel V * (1 - S) = 0.25, so red 0.5 with green and
    // blue 0.25.
    EXPECT_NEAR(r, 0.5f, 1e-5);
    EXPECT_NEAR(g, 0.25f, 1e-5);
    EXPECT_NEAR(b, 0.25f, 1e-5);
    // Right side: hue 90 (yellow-green): sextant 1, f = 0.5.
    KQ_UI_PostoRGB(&r, &g, &b, 0.75f, 0.5f);
    EXPECT_NEAR(r, 0.5f * (1 - 0.5f * 0.5f), 1e-5);
    EXPECT_NEAR(g, 0.5f, 1e-5);
    EXPECT_NEAR(b, 0.25f, 1e-5);
    // The stored circle matches the function at a sample point.
    KQ_UI_PostoRGB(&r, &g, &b, 60 / 80.f, 20 / 80.f);
    // The stored circle is 80 pixels a row with 3 channels (240 values a row): x 60, y 20 maps to
    // 20 * 240 + 60 * 3. Red is scaled to 65535 and truncated.
    EXPECT_EQ(KQ_pic_colorcicle[20 * 240 + 60 * 3], (unsigned short)(int)(r * 65535.0f));
}

TEST_F(CalcSettings, RandomSequence)
{
    // From seed 0 one step sets the seed to 0 * 214013 + 2531011 = 2531011; bits 16..30 of that
    // are 38 (2531011 / 65536 = 38.6).
    KQ_UI_SetRandomSeed(0);
    EXPECT_EQ(KQ_rand(), 38);
    EXPECT_EQ(KQ_UI_GetRandomSeed(), 2531011);
    // Reference generator in 64-bit arithmetic reduced to 32 bits.
    uint64_t s = 2531011;
    for (int i = 0; i < 1000; ++i) {
        s = (s * 214013u + 2531011u) & 0xFFFFFFFFu;
        ASSERT_EQ(KQ_rand(), (int)((s >> 16) & 0x7FFF)) << i;
    }
    // KQ_randXY neither reads nor advances the sequence: the seed stays put and the same
    // coordinates repeat the value, within 0..32767.
    int seed = KQ_UI_GetRandomSeed();
    int a = KQ_randXY(3, 4);
    EXPECT_EQ(KQ_UI_GetRandomSeed(), seed);
    EXPECT_EQ(KQ_randXY(3, 4), a);
    EXPECT_GE(a, 0);
    EXPECT_LE(a, 32767);
}

// The table implies a factor on the ideal count chosen by height: up to 512 rows x1, 1024 x2, 1536
// x3, 2048 x4, 3072 x5, 4096 x6, 5120 x7, above x8. The result is capped at 512, so 100 threads at
// 4000 rows (600) gives 512.
TEST_F(CalcSettings, ThreadCountByHeight)
{
    struct {
        int threads, height, expected;
    } cases[] = {{8, 1, 8},      {8, 512, 8},      {8, 513, 16},     {8, 1024, 16},   {8, 1536, 24},
                 {8, 2048, 32},  {8, 3072, 40},    {8, 4096, 48},    {8, 5120, 56},   {8, 5121, 64},
                 {100, 2000, 400}, {100, 3000, 500}, {100, 4000, 512}, {1, 100000, 8}};
    for (auto c : cases) {
        KQ_UI_SetIdealThreadCount(c.threads);
        EXPECT_EQ(KQ_UI_GetIdealThreadCountByHeight(c.height), c.expected) << c.threads << " " << c.height;
    }
}

TEST_F(CalcSettings, ImageSize)
{
    unsigned w, h;
    KQ_UI_SetImageSizeMode(7);
    // 40000 x 300 with mode 7 comes back divided by 4 as 10000 x 75, and the mode is rewritten to
    // 4.
    KQ_UI_CalcImageSize(40000, 300, &w, &h);
    EXPECT_EQ(w, 10000u);
    EXPECT_EQ(h, 75u);
    EXPECT_EQ(KQ_UI_GetImageSizeMode(), 4);
    KQ_UI_SetImageSizeMode(7);
    // A 300 x 200 picture keeps full width and leaves the requested mode 7 as it was.
    KQ_UI_CalcImageSize(300, 200, &w, &h);
    EXPECT_EQ(KQ_UI_GetImageSizeMode(), 7);
    EXPECT_EQ(w, 300u);
    KQ_UI_CalcImageSize(6000, 4000, &w, &h);
    EXPECT_EQ(KQ_UI_GetImageSizeMode(), 1);
    EXPECT_EQ(w, 6000u);
    int sw, sh;
    // The signed variant halves 16384 x 10 to 8192 x 5 and sets mode 2.
    KQ_UI_CalcImageSizeSigned(16384, 10, &sw, &sh);
    EXPECT_EQ(sw, 8192);
    EXPECT_EQ(sh, 5);
    EXPECT_EQ(KQ_UI_GetImageSizeMode(), 2);
}

// The buffer only grows: a smaller request returns the same block and leaves the size at 1000.
// Clearing resets both pointer and size.
TEST_F(CalcSettings, ScratchBufferGrowsOnly)
{
    KQ_ClearBuffer();
    void* big = KQ_UpdateBuffer(1000);
    ASSERT_NE(big, nullptr);
    EXPECT_EQ(KQ_UpdateBuffer(100), big);
    EXPECT_EQ(KQ_buffer_size, 1000);
    KQ_ClearBuffer();
    EXPECT_EQ(KQ_buffer_size, 0);
    EXPECT_EQ(KQ_buffer, nullptr);
}

TEST_F(CalcSettings, TextureSlots)
{
    // The last argument counts bytes a texel: 4 x 2 x 6 = 48 bytes, all zeroed.
    KQ_UI_AllocTextureData(3, 4, 2, 6);
    ASSERT_NE(KQ_UI_GetTexturePointer(3), nullptr);
    const unsigned char* p = static_cast<const unsigned char*>(KQ_UI_GetTexturePointer(3));
    for (int i = 0; i < 4 * 2 * 6; ++i) ASSERT_EQ(p[i], 0);
    EXPECT_EQ(KQ_UI_GetTextureSizeX(3), 4);
    EXPECT_EQ(KQ_UI_GetTextureSizeY(3), 2);
    KQ_UI_AllocTextureData(256, 4, 4, 6);  // outside: ignored
    EXPECT_EQ(KQ_UI_GetTexturePointer(256), nullptr);
    EXPECT_EQ(KQ_UI_GetTextureSizeX(-1), -1);
    KQ_UI_FreeTexturesData();
    EXPECT_EQ(KQ_UI_GetTexturePointer(3), nullptr);
    EXPECT_EQ(KQ_UI_GetTextureSizeY(3), -1);
}

// The probe plans with MemAvailable, not MemTotal or MemFree: a machine with 64 GiB of which
// 1 GiB is available gets threads for 1 GiB.
TEST_F(CalcSettings, MemoryProbeReadsMemAvailable)
{
    // An override of 0 turns the override off, so the injected meminfo text is parsed instead.
    KQ_SetAvailableMemoryOverride(0);
    KQ_SetMemInfoText("MemTotal:       67108864 kB\n"
                      "MemFree:        33554432 kB\n"
                      "MemAvailable:    1048576 kB\n"
                      "Buffers:          123456 kB\n");
    // 6000 x 4000 x 8 = 192,000,000 bytes a thread: 5 fit into 1 GiB (plus 64 KiB).
    EXPECT_EQ(KQ_UI_getPossibleThreadsFromMemorySize(6000, 4000, 8), 5);
    // 4194304 kB is 4 GiB: 4294967296 / 192,000,000 = 22.4, so 22 threads.
    KQ_SetMemInfoText("MemTotal:       67108864 kB\nMemAvailable:   4194304 kB\n");
    EXPECT_EQ(KQ_UI_getPossibleThreadsFromMemorySize(6000, 4000, 8), 22);
    // kB values are multiplied by 1024 (3 kB is 3072 bytes). Without a MemAvailable line the
    // result is the uint64 maximum.
    EXPECT_EQ(KQ_ParseMemAvailable("MemTotal: 10 kB\nMemAvailable: 3 kB\n"), 3072u);
    EXPECT_EQ(KQ_ParseMemAvailable("MemTotal: 10 kB\n"), std::numeric_limits<uint64_t>::max());
    // A null text restores the library's own reading so later tests do not see the injected lines.
    KQ_SetMemInfoText(nullptr);
}

TEST_F(CalcSettings, MemoryProbeUses64BitsAndAvailableMemory)
{
    // 24 MP at 8 bytes is 192 MB per copy: with 1 GiB available only 5 copies fit.
    KQ_SetAvailableMemoryOverride(1ull << 30);
    EXPECT_EQ(KQ_UI_getPossibleThreadsFromMemorySize(6000, 4000, 8), 5);
    // A product above 4 GiB (7.2 GB a copy) must not wrap around to a small number.
    KQ_SetAvailableMemoryOverride(16ull << 30);
    // 40000 x 30000 x 6 = 7.2e9 bytes a copy: 16 GiB (17.2e9) fits 2 and 8 GiB (8.6e9) fits 1.
    EXPECT_EQ(KQ_UI_getPossibleThreadsFromMemorySize(40000, 30000, 6), 2);
    KQ_SetAvailableMemoryOverride(8ull << 30);
    EXPECT_EQ(KQ_UI_getPossibleThreadsFromMemorySize(40000, 30000, 6), 1);
    // Both a zero byte count and a small picture stop at the cap of 32 threads.
    EXPECT_EQ(KQ_UI_getPossibleThreadsFromMemorySize(100, 100, 0), 32);
    EXPECT_EQ(KQ_UI_getPossibleThreadsFromMemorySize(100, 100, 6), 32);
    KQ_SetAvailableMemoryOverride(0);
    // With the override off and no injected text, the real memory reading must still give 1..32.
    int n = KQ_UI_getPossibleThreadsFromMemorySize(100, 100, 6);
    EXPECT_GE(n, 1);
    EXPECT_LE(n, 32);
}

TEST_F(CalcSettings, MathHelpers)
{
    // KQ_sign gives 0 for -0 and -1 for NaN. max and min return the number when the first argument
    // is NaN, while clamp passes NaN through.
    EXPECT_EQ(KQ_sign(-0.0f), 0.0f);
    EXPECT_EQ(KQ_sign(NAN), -1.0f);
    EXPECT_EQ(KQ_sign(3.0f), 1.0f);
    EXPECT_EQ(KQ_max(NAN, 2.0f), 2.0f);
    EXPECT_EQ(KQ_min(NAN, 2.0f), 2.0f);
    EXPECT_TRUE(std::isnan(KQ_clamp(NAN, 0, 1)));
    EXPECT_EQ(KQ_clamp(-1, 0, 1), 0);
    EXPECT_EQ(KQ_iclamp(5, 0, 5), 5);
    EXPECT_EQ(KQ_iclamp(-1, 0, 5), 0);
    EXPECT_FLOAT_EQ(KQ_log2(8.0f), 3.0f);
    KQ_float3 n = KQ_normalize(3, 0, 4);
    EXPECT_FLOAT_EQ(n.x, 0.6f);
    // A zero vector normalises to zeros rather than NaN.
    KQ_float3 z = KQ_normalize(0, 0, 0);
    EXPECT_EQ(z.x + z.y + z.z, 0.0f);
    const float vals[6] = {1, 2, 3, 4, 5, 6};  // 3 x 2
    // KQ_val2D clamps coordinates into the 3 x 2 grid (-4 to 0, 10 to the last cell) and truncates
    // 1.9 to 1, so index 1 * 3 + 1 = 4 holds 5.
    EXPECT_EQ(KQ_val2D(vals, -4, 0, 3, 2), 1);
    EXPECT_EQ(KQ_val2D(vals, 10, 10, 3, 2), 6);
    EXPECT_EQ(KQ_val2D(vals, 1.9f, 1, 3, 2), 5);
}

}  // namespace
