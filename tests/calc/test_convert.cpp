// Bitmap conversions and the project-data transform: values per FreeImage type, row
// orientation, the float range/gamma rule with its fixtures (negative, non-finite, uniform),
// thread-count independence, and the transform's hand-worked rows and round trip.
#include <gtest/gtest.h>

#include <FreeImage.h>

#include <cmath>
#include <cstring>
#include <limits>
#include <vector>

#include "calc/KQ_convert.h"
#include "testutil.h"

namespace {

class ConvertTest : public ::testing::Test {
protected:
    static void SetUpTestSuite() { kqtest::InitLibrary(); }
    // Every test starts from gamma 2.2, the value FloatRule is called with and the value the
    // ToFloat expectations hard-code; LargeToFloatMatchesTheGammaCurve switches to 1.8, and
    // without this reset any test run after it would see 1.8.
    void SetUp() override { KQ_UI_SetHDRGammaValue(2.2f); }
};

// Owns one FIBITMAP and unloads it when the wrapper goes out of scope, so an early ASSERT return
// still frees the bitmap.
struct Bitmap {
    FIBITMAP* dib;
    explicit Bitmap(FIBITMAP* d) : dib(d) {}
    ~Bitmap() { FreeImage_Unload(dib); }
    // The pitch is the byte length of one scanline including FreeImage's row padding, and the
    // converters use it to step between rows; a 3-pixel 24-bit row holds 9 bytes of pixels but has
    // a pitch of 12.
    int pitch() const { return (int)FreeImage_GetPitch(dib); }
};

// Logical 3 x 2 picture (row 0 at the top); every pixel differs so a flip or mirror shows.
const unsigned char kRGB8[2][3][3] = {
    {{255, 0, 1}, {10, 20, 30}, {128, 64, 32}},
    {{0, 255, 2}, {7, 8, 9}, {200, 100, 255}},
};

// Writes the logical picture into a FreeImage bitmap: logical row y lives in scanline h-1-y,
// bytes in B, G, R order.
void Fill8(FIBITMAP* dib, int bpp)
{
    // FreeImage keeps scanlines bottom-up, so with h = 2 logical row 0 goes to scanline 1; a
    // converter that did not flip would return row 1 first and fail every comparison below.
    for (int y = 0; y < 2; ++y) {
        BYTE* line = FreeImage_GetScanLine(dib, 1 - y);
        for (int x = 0; x < 3; ++x) {
            // Pixels are bpp / 8 bytes apart: 3 for 24-bit, 4 for 32-bit.
            BYTE* p = line + x * (bpp / 8);
            p[FI_RGBA_RED] = kRGB8[y][x][0];
            p[FI_RGBA_GREEN] = kRGB8[y][x][1];
            p[FI_RGBA_BLUE] = kRGB8[y][x][2];
            // The alpha byte gets a distinct value so that a converter reading it as a colour
            // channel would show; the output keeps only three channels per pixel.
            if (bpp == 32) p[FI_RGBA_ALPHA] = 77;
        }
    }
}

TEST_F(ConvertTest, EightBitBitmapsScaleBy256AndStayUpright)
{
    // Both 8-bit layouts must give identical output, since the alpha byte is dropped.
    for (int bpp : {24, 32}) {
        SCOPED_TRACE(bpp);
        Bitmap bmp(FreeImage_Allocate(3, 2, bpp));
        ASSERT_NE(bmp.dib, nullptr);
        Fill8(bmp.dib, bpp);
        // Prefilled with 0xABCD so any component the converter fails to write shows up as a
        // mismatch.
        std::vector<uint16_t> pic(3 * 2 * 3, 0xABCD);
        KQ_own_FreeImage_frombitmap(3, 2, bmp.dib, bmp.pitch(), pic.data());
        // Output is row-major, top row first, three uint16 per pixel; each expected value is the
        // 8-bit value moved into the high byte, e.g. 128 becomes 32768.
        for (int y = 0; y < 2; ++y)
            for (int x = 0; x < 3; ++x)
                for (int c = 0; c < 3; ++c)
                    EXPECT_EQ(pic[(y * 3 + x) * 3 + c], kRGB8[y][x][c] * 256) << "x " << x << " y " << y << " c " << c;
        // pic[0] is the red of the top-left pixel: 255 * 256 = 65280, so the low byte is left 0
        // and not filled by repeating the high byte (255 * 257 would give 65535).
        EXPECT_EQ(pic[0], 65280);  // 255 becomes 65280, not 65535
    }
}

TEST_F(ConvertTest, SixteenBitBitmapCopiesValuesAndFlipsRows)
{
    Bitmap bmp(FreeImage_AllocateT(FIT_RGB16, 3, 2));
    ASSERT_NE(bmp.dib, nullptr);
    // Includes both extremes, 0 and 65535, which must pass through unscaled.
    const uint16_t logical[2][3][3] = {{{65535, 0, 1}, {2, 3, 4}, {1000, 2000, 3000}},
                                       {{5, 6, 7}, {40000, 50000, 60000}, {11, 12, 13}}};
    for (int y = 0; y < 2; ++y) {
        // Scanline 1 - y again holds logical row y, so the output must come back with its rows
        // flipped.
        FIRGB16* line = reinterpret_cast<FIRGB16*>(FreeImage_GetScanLine(bmp.dib, 1 - y));
        for (int x = 0; x < 3; ++x) line[x] = FIRGB16{logical[y][x][0], logical[y][x][1], logical[y][x][2]};
    }
    std::vector<uint16_t> pic(18, 0);
    KQ_own_FreeImage_fromrgb16(3, 2, bmp.dib, bmp.pitch(), pic.data());
    for (int y = 0; y < 2; ++y)
        for (int x = 0; x < 3; ++x)
            for (int c = 0; c < 3; ++c) EXPECT_EQ(pic[(y * 3 + x) * 3 + c], logical[y][x][c]);
}

// Float bitmap of the logical 3 x 2 values (red, green, blue of each pixel in a row).
Bitmap MakeFloat(const float (&v)[2][9])
{
    // FIT_RGBF holds three floats per pixel, so a 3-pixel row is the 9 floats of v[y]; logical row
    // y goes to scanline 1 - y as in Fill8.
    Bitmap bmp(FreeImage_AllocateT(FIT_RGBF, 3, 2));
    for (int y = 0; y < 2; ++y) {
        float* line = reinterpret_cast<float*>(FreeImage_GetScanLine(bmp.dib, 1 - y));
        for (int i = 0; i < 9; ++i) line[i] = v[y][i];
    }
    return bmp;
}

// Reference of the float rule in double precision.
double FloatRule(double v, double lo, double hi, double gamma)
{
    // The reference maps [lo, hi] onto 0..65535; for ranges wider than 1 the exponent shrinks by
    // add = ln(ln(range) + 1): range 10 gives add 1.1947, exponent 1 / 3.3947 = 0.2946, so v = 5
    // maps to 0.5^0.2946 * 65535, about 53431.
    double range = hi - lo;
    double add = range <= 1.0 ? 0.0 : std::log(std::log(range) + 1.0);
    // When range is at most 1, add is 0 and the curve is plain v^(1 / gamma) after the shift by
    // lo.
    double t = std::pow((v - lo) / range, 1.0 / (gamma + add)) * 65535.0;
    // Clamps to 0..65535 and truncates toward zero, the same floor the hand-worked test expects
    // (34898.9 becomes 34898).
    return t < 0 ? 0 : t > 65535 ? 65535 : std::floor(t);
}

TEST_F(ConvertTest, FloatBitmapsFollowTheRangeAndGammaRule)
{
    const float nan = std::numeric_limits<float>::quiet_NaN(), inf = std::numeric_limits<float>::infinity();
    struct Case {
        const char* name;
        float in[2][9];
        // The range comes from the minimum and maximum of the finite, non-negative inputs: the
        // negatives case holds -5 yet must use lo = 0.
        double lo, hi;       // range the rule must use
        // The converter writes 0 back into its input bitmap for each negative or non-finite
        // component, and the loop below reads the bitmap again to check that.
        bool zeroAt[2][9];   // components the bitmap must hold as 0 afterwards
    };
    // "offset minimum" shows lo is the smallest value, not 0: inputs 2..4 give range 2 and add =
    // ln(ln 2 + 1) = 0.5266; a zeroAt row given as {} or partly listed leaves its remaining
    // entries false.
    const Case cases[] = {
        {"range within 1", {{0, 0.25f, 1, 0.5f, 0.75f, 0.1f, 0.9f, 0.3f, 0.6f}, {0.2f, 0.4f, 0.8f, 0.05f, 0.95f, 0.35f, 0.65f, 0.45f, 0.55f}},
         0, 1, {}},
        {"range above 1", {{0, 5, 10, 2.5f, 7.5f, 1, 9, 3, 6}, {0.5f, 4, 8, 0.25f, 9.5f, 3.5f, 6.5f, 4.5f, 5.5f}}, 0, 10, {}},
        {"offset minimum", {{2, 3, 4, 2.5f, 3.5f, 2.25f, 3.75f, 2.75f, 3.25f}, {2.1f, 2.2f, 2.3f, 2.4f, 2.6f, 2.7f, 2.8f, 2.9f, 3.1f}},
         2, 4, {}},
        {"negatives count as 0", {{-5, 0.5f, 1, -0.25f, 0.25f, 0.75f, 0.1f, -1, 0.9f}, {0.2f, 0.4f, 0.8f, 0.05f, 0.95f, 0.35f, 0.65f, 0.45f, 0.55f}},
         0, 1, {{true, false, false, true, false, false, false, true, false}}},
        {"non-finite count as 0", {{nan, inf, -inf, 0.5f, 1, 0.25f, 0.1f, 0.2f, 0.3f}, {0.4f, 0.5f, 0.6f, 0.7f, 0.8f, 0.9f, nan, 0.15f, 0.35f}},
         0, 1, {{true, true, true}, {false, false, false, false, false, false, true}}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Bitmap bmp = MakeFloat(c.in);
        std::vector<uint16_t> pic(18, 0xABCD);
        KQ_own_FreeImage_fromrgbf(3, 2, bmp.dib, bmp.pitch(), pic.data());
        for (int y = 0; y < 2; ++y) {
            // The bitmap is read after the conversion because the converter changes cleared
            // components in place.
            const float* line = reinterpret_cast<const float*>(FreeImage_GetScanLine(bmp.dib, 1 - y));
            for (int i = 0; i < 9; ++i) {
                float v = c.in[y][i];
                bool cleared = c.zeroAt[y][i];
                if (cleared) {
                    EXPECT_EQ(line[i], 0.0f) << "bitmap y " << y << " i " << i;
                } else {
                    EXPECT_EQ(line[i], v);
                }
                // Cleared components are expected to map as if their value were 0.
                double expect = FloatRule(cleared ? 0.0 : v, c.lo, c.hi, 2.2);
                // A tolerance of 1 absorbs single versus double precision landing on opposite
                // sides of an integer before the floor.
                EXPECT_NEAR(pic[y * 9 + i], expect, 1.0) << "y " << y << " i " << i;
            }
        }
    }
}

TEST_F(ConvertTest, FloatBitmapHandWorkedValues)
{
    // Components 0 and 1 present: exponent 1 / 2.2; 0.25 -> 0.25^(1/2.2) * 65535 = 34898.9.
    const float in[2][9] = {{0, 0.25f, 1, 0, 0, 0, 0, 0, 0}, {0, 0, 0, 0, 0, 0, 0, 0, 0}};
    // The minimum is 0 and the maximum 1, so the range is 1 and add is 0; the exponent is exactly
    // 1 / 2.2.
    Bitmap bmp = MakeFloat(in);
    std::vector<uint16_t> pic(18);
    KQ_own_FreeImage_fromrgbf(3, 2, bmp.dib, bmp.pitch(), pic.data());
    // The minimum of the range maps to 0.
    EXPECT_EQ(pic[0], 0);
    EXPECT_EQ(pic[1], 34898);
    // The maximum of the range maps to the top value, 65535.
    EXPECT_EQ(pic[2], 65535);
}

TEST_F(ConvertTest, UniformFloatBitmapsGiveBlack)
{
    // The values run from 0 through fractions and values above 1 to 3e38, near the float maximum;
    // in each case the minimum equals the maximum, the range is 0, and the output must be 0
    // whatever the value.
    for (float v : {0.0f, 0.7f, 3.0f, 1.0e9f, 3.0e38f}) {
        SCOPED_TRACE(v);
        float in[2][9];
        for (auto& row : in)
            for (float& x : row) x = v;
        Bitmap bmp = MakeFloat(in);
        std::vector<uint16_t> pic(18, 0xABCD);
        KQ_own_FreeImage_fromrgbf(3, 2, bmp.dib, bmp.pitch(), pic.data());
        // The 0xABCD prefill makes any unwritten component fail here as well.
        for (uint16_t p : pic) EXPECT_EQ(p, 0);
    }
}

TEST_F(ConvertTest, ToFloatLinearisesWithTheGammaAndFlipsRows)
{
    Bitmap bmp(FreeImage_AllocateT(FIT_RGBF, 3, 2));
    // Covers 0, 65535, 65534 and very small values, where a relative tolerance matters most.
    const uint16_t logical[2][9] = {{32768, 65535, 0, 1, 2, 3, 100, 1000, 10000}, {20000, 30000, 40000, 50000, 60000, 65534, 7, 8, 9}};
    std::vector<uint16_t> pic(18);
    for (int y = 0; y < 2; ++y)
        for (int i = 0; i < 9; ++i) pic[y * 9 + i] = logical[y][i];
    // Unlike the from-conversions, torgbf takes no pitch; it writes the bitmap and flips rows
    // itself.
    KQ_own_FreeImage_torgbf(3, 2, bmp.dib, pic.data());
    for (int y = 0; y < 2; ++y) {
        const float* line = reinterpret_cast<const float*>(FreeImage_GetScanLine(bmp.dib, 1 - y));
        for (int i = 0; i < 9; ++i) {
            // The inverse of the float rule with lo = 0 and range 1: (v / 65535)^2.2.
            double expect = std::pow(logical[y][i] / 65535.0, 2.2);
            // The 1e-12 absolute part lets an input of 0 pass, where the relative part alone would
            // demand an exact 0.
            EXPECT_NEAR(line[i], expect, 2e-6 * expect + 1e-12) << "y " << y << " i " << i;
        }
    }
    // Scanline 1 is the top logical row.
    const float* top = reinterpret_cast<const float*>(FreeImage_GetScanLine(bmp.dib, 1));
    // 32768 / 65535 = 0.500008, and 0.500008^2.2 = 0.21764.
    EXPECT_NEAR(top[0], 0.21764f, 1e-5);
    // 65535 must give exactly 1.0f, not a value rounded near it.
    EXPECT_EQ(top[1], 1.0f);
}

TEST_F(ConvertTest, LargeToFloatMatchesTheGammaCurve)
{
    // Large pictures take the lookup path; every value must still be (v / 65535)^gamma.
    const int w = 301, h = 223;
    // SetUp restores 2.2 before the next test.
    KQ_UI_SetHDRGammaValue(1.8f);
    auto pic = kqtest::MakePicture(w, h, 5);
    Bitmap bmp(FreeImage_AllocateT(FIT_RGBF, w, h));
    KQ_own_FreeImage_torgbf(w, h, bmp.dib, pic.data());
    double worst = 0;
    for (int y = 0; y < h; ++y) {
        // Logical row y is scanline h - 1 - y.
        const float* line = reinterpret_cast<const float*>(FreeImage_GetScanLine(bmp.dib, h - 1 - y));
        for (int i = 0; i < w * 3; ++i) {
            double expect = std::pow(pic[(size_t)y * w * 3 + i] / 65535.0, 1.8);
            // Relative error; the 1e-12 keeps zero values from dividing by zero.
            worst = std::max(worst, std::fabs(line[i] - expect) / (expect + 1e-12));
        }
    }
    // The worst case is taken over all w * h * 3 components, so a single bad entry of the lookup
    // fails the test.
    EXPECT_LT(worst, 2e-6);
}

TEST_F(ConvertTest, HeightZeroConvertsNothing)
{
    std::vector<uint16_t> pic(6, 0xABCD);
    Bitmap bmp(FreeImage_AllocateT(FIT_RGBF, 1, 1));
    // With height 0 neither converter may write; pic holds one 1 x 1 pixel's worth and more, so
    // any write would show.
    KQ_own_FreeImage_fromrgbf(1, 0, bmp.dib, bmp.pitch(), pic.data());
    KQ_own_FreeImage_frombitmap(1, 0, bmp.dib, bmp.pitch(), pic.data());
    for (uint16_t p : pic) EXPECT_EQ(p, 0xABCD);
}

TEST_F(ConvertTest, ConversionsGiveTheSameBytesForEveryThreadCount)
{
    // 389 rows do not split evenly among 2, 3 or 8 threads, so uneven stripe boundaries are
    // exercised.
    const int w = 517, h = 389;
    Bitmap b8(FreeImage_Allocate(w, h, 24));
    Bitmap bf(FreeImage_AllocateT(FIT_RGBF, w, h));
    // Scanlines are filled directly; orientation does not matter, since every run reads the same
    // bitmaps.
    for (int s = 0; s < h; ++s) {
        BYTE* l8 = FreeImage_GetScanLine(b8.dib, s);
        float* lf = reinterpret_cast<float*>(FreeImage_GetScanLine(bf.dib, s));
        for (int i = 0; i < w * 3; ++i) {
            // The high byte of a 16-bit hash gives the 8-bit value.
            l8[i] = (BYTE)(kqtest::Hash16(i, s, 0) >> 8);
            // Hash16 / 4096 lies in 0..16, so after subtracting 2 the floats span -2..14:
            // negatives to clear and a range above 1.
            lf[i] = (float)kqtest::Hash16(i, s, 1) / 4096.0f - 2.0f;  // includes negatives
        }
    }
    // Runs all three conversions under one thread count and returns their outputs as one byte
    // string, so that a single comparison covers both the uint16 and the float data, bit for bit.
    auto run = [&](int threads) {
        kqtest::ThreadCountGuard guard(threads);
        std::vector<uint16_t> a((size_t)w * h * 3), b(a.size());
        KQ_own_FreeImage_frombitmap(w, h, b8.dib, b8.pitch(), a.data());
        // fromrgbf zeroes negatives in the bitmap it is given, so each run converts a fresh clone
        // and every thread count starts from identical input.
        Bitmap copy(FreeImage_Clone(bf.dib));
        KQ_own_FreeImage_fromrgbf(w, h, copy.dib, copy.pitch(), b.data());
        Bitmap back(FreeImage_AllocateT(FIT_RGBF, w, h));
        KQ_own_FreeImage_torgbf(w, h, back.dib, b.data());
        std::vector<float> f((size_t)w * h * 3);
        // Copies w * 12 bytes per scanline (3 floats of 4 bytes), leaving out any pitch padding.
        for (int s = 0; s < h; ++s) std::memcpy(&f[(size_t)s * w * 3], FreeImage_GetScanLine(back.dib, s), (size_t)w * 12);
        a.insert(a.end(), b.begin(), b.end());
        std::vector<uint8_t> bytes(a.size() * 2 + f.size() * 4);
        std::memcpy(bytes.data(), a.data(), a.size() * 2);
        std::memcpy(bytes.data() + a.size() * 2, f.data(), f.size() * 4);
        return bytes;
    };
    // The single-threaded run is the reference for the other counts.
    auto one = run(1);
    for (int t : {2, 3, 8}) EXPECT_EQ(run(t), one) << t << " threads";
}

// ---------------------------------------------------------------------------
// Transform

// The picture the transform must give back: every value after the first of its row and
// channel takes bit 0 from that first value.
std::vector<uint16_t> ExpectedRoundTrip(const std::vector<uint16_t>& pic, int w, int h)
{
    // The expected result starts as a copy; for each row and channel, each value from x = 1 on has
    // bit 0 replaced by bit 0 of the first value: a red row 3 10 11 12 becomes 3 11 11 13.
    std::vector<uint16_t> out = pic;
    for (int y = 0; y < h; ++y)
        for (int c = 0; c < 3; ++c) {
            // Index of channel c of the first pixel in row y.
            uint16_t bit = pic[((size_t)y * w) * 3 + c] & 1;
            for (int x = 1; x < w; ++x) {
                uint16_t& v = out[((size_t)y * w + x) * 3 + c];
                // ~1u clears bit 0 before the first value's bit is ORed in.
                v = (uint16_t)((v & ~1u) | bit);
            }
        }
    return out;
}

TEST(CompressTest, HandWorkedRowsAndPlaneLayout)
{
    // One row of four pixels: red 3 10 11 12, green 2 10 11 11, blue 0 65535 1 2.
    std::vector<uint16_t> pic = {3, 2, 0, 10, 10, 65535, 11, 11, 1, 12, 11, 2};
    std::vector<uint16_t> buf = pic;
    ASSERT_EQ(KQ_UI_ConvertToCompress(buf.data(), 4, 1), KQ_OK);
    // After the transform the buffer holds planes of bytes: 12 low bytes (red 0..3, green 4..7,
    // blue 8..11), then 12 high bytes (red 12..15, blue 20..23); green is left unchecked here.
    const uint8_t* planes = reinterpret_cast<const uint8_t*>(buf.data());
    // Red codes: 3, 32772, 32768, 32769 -> low bytes plane 0, high bytes plane 3.
    const uint8_t redLow[4] = {3, 0x04, 0x00, 0x01}, redHigh[4] = {0, 0x80, 0x80, 0x80};
    // Blue codes: 0, (32767 - 0 + 32768) mod 65536 = 65535, (0 - 32767 + 32768) = 1, 1 + 32768 - 0 = 32769.
    const uint8_t blueLow[4] = {0, 0xFF, 0x01, 0x01}, blueHigh[4] = {0, 0xFF, 0x00, 0x80};
    // The codes in the comments above are the first value unchanged, then 32768 plus the change in
    // value >> 1 from the previous pixel, modulo 65536: red 10 >> 1 = 5 against 3 >> 1 = 1 gives
    // 32772.
    for (int i = 0; i < 4; ++i) {
        EXPECT_EQ(planes[i], redLow[i]) << i;
        EXPECT_EQ(planes[12 + i], redHigh[i]) << i;
        EXPECT_EQ(planes[8 + i], blueLow[i]) << i;
        EXPECT_EQ(planes[20 + i], blueHigh[i]) << i;
    }
    // Decoding rebuilds each value from the running sum of the halves, shifted back left, with bit
    // 0 taken from the first value: blue 65535 comes back as 65534 and 1 as 0.
    ASSERT_EQ(KQ_UI_ConvertFromCompress(buf.data(), 4, 1), KQ_OK);
    const std::vector<uint16_t> expect = {3, 2, 0, 11, 10, 65534, 11, 10, 0, 13, 10, 2};
    EXPECT_EQ(buf, expect);
}

TEST(CompressTest, RoundTripTable)
{
    struct Case {
        int w, h;
    };
    // Covers single pixels, one column, one row of two (a single change per channel), odd sizes
    // and a 64-wide row.
    for (Case c : {Case{1, 1}, Case{1, 17}, Case{2, 1}, Case{37, 23}, Case{64, 3}}) {
        SCOPED_TRACE(testing::Message() << c.w << "x" << c.h);
        auto pic = kqtest::MakePicture(c.w, c.h, 9);
        auto buf = pic;
        ASSERT_EQ(KQ_UI_ConvertToCompress(buf.data(), c.w, c.h), KQ_OK);
        ASSERT_EQ(KQ_UI_ConvertFromCompress(buf.data(), c.w, c.h), KQ_OK);
        EXPECT_EQ(buf, ExpectedRoundTrip(pic, c.w, c.h));
        if (c.w == 1) {
            EXPECT_EQ(buf, pic);  // one column: only reordered
        }
    }
}

TEST(CompressTest, CopyFormLeavesTheLivePictureUntouched)
{
    const int w = 41, h = 13;
    const auto live = kqtest::MakePicture(w, h, 3);
    auto pic = live;
    std::vector<uint16_t> file(pic.size(), 0);
    // The copy form writes the transformed picture to file and must leave pic as it was.
    ASSERT_EQ(KQ_UI_ConvertToCompressCopy(pic.data(), file.data(), w, h), KQ_OK);
    EXPECT_EQ(pic, live);
    // The copy holds exactly what the in-place form would have written.
    auto inPlace = live;
    ASSERT_EQ(KQ_UI_ConvertToCompress(inPlace.data(), w, h), KQ_OK);
    // Both forms produce the same bytes, so a file written either way reads back the same.
    EXPECT_EQ(file, inPlace);
    // Reading the file back gives the stored picture (lowest bits as the format keeps them).
    ASSERT_EQ(KQ_UI_ConvertFromCompress(file.data(), w, h), KQ_OK);
    EXPECT_EQ(file, ExpectedRoundTrip(live, w, h));
    // Saving again from the untouched picture stores the same bytes every time.
    std::vector<uint16_t> again(pic.size());
    ASSERT_EQ(KQ_UI_ConvertToCompressCopy(pic.data(), again.data(), w, h), KQ_OK);
    // A second save from the same pic gives the in-place bytes again, which holds only because the
    // first save left pic unchanged.
    EXPECT_EQ(again, inPlace);
}

TEST(CompressTest, NullBuffersAreReported)
{
    std::vector<uint16_t> buf(6);
    EXPECT_EQ(KQ_UI_ConvertToCompress(nullptr, 1, 1), KQ_ERR_NOBUFFER);
    EXPECT_EQ(KQ_UI_ConvertFromCompress(nullptr, 1, 1), KQ_ERR_NOBUFFER);
    EXPECT_EQ(KQ_UI_ConvertToCompressCopy(nullptr, buf.data(), 1, 1), KQ_ERR_NOBUFFER);
    EXPECT_EQ(KQ_UI_ConvertToCompressCopy(buf.data(), nullptr, 1, 1), KQ_ERR_NOBUFFER);
    // Width 0 with a real buffer is not an error: KQ_OK with nothing to transform.
    EXPECT_EQ(KQ_UI_ConvertToCompress(buf.data(), 0, 5), KQ_OK);
}

}  // namespace

// The lowest bits kept apart: bit i of the packed bytes is bit 0 of value i, for whole bytes
// and a partial last one; restoring them into values with other low bits gives the values back.
TEST(CompressTest, LowBitsPackAndRestore)
{
    // Counts below one byte, exactly one and eight bytes, and partial last bytes (13, 77).
    for (const long long count : {1LL, 7LL, 8LL, 13LL, 64LL, 77LL}) {
        SCOPED_TRACE(count);
        std::vector<unsigned short> values((size_t)count);
        // 40503 is odd, so bit 0 of i * 40503 follows i's parity; the +1 on every third index
        // breaks that alternation, so bit 0 does not simply alternate.
        for (long long i = 0; i < count; ++i) values[(size_t)i] = (unsigned short)(i * 40503u + (i % 3 == 0 ? 1u : 0u));
        // The 0xAA prefill has every other bit set, so the packer must both set and clear bits,
        // including the unused ones of a partial last byte.
        std::vector<unsigned char> bits((size_t)((count + 7) / 8), 0xAA);
        KQ_UI_PackLowBits(values.data(), count, bits.data());
        for (long long i = 0; i < count; ++i) EXPECT_EQ((bits[(size_t)(i / 8)] >> (i % 8)) & 1, values[(size_t)i] & 1) << i;
        // Unused bits of a partial last byte are zero.
        if (count % 8) EXPECT_EQ(bits.back() >> (count % 8), 0);
        std::vector<unsigned short> restored = values;
        // Flipping bit 0 of every value means restoring must overwrite it; ORing in the stored bit
        // would leave wrong values.
        for (unsigned short& v : restored) v ^= 1;
        KQ_UI_RestoreLowBits(bits.data(), count, restored.data());
        EXPECT_EQ(restored, values);
    }
}
