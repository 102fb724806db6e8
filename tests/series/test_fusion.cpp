// Weight normalisation, fusion and heat map against slow references written from the formulas
// (one pixel at a time, 64-bit integers and doubles), the whole-picture forms against the
// stripe forms, and the same bytes for every thread count.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstring>
#include <vector>

#include "series/KQ_fusion.h"
#include "testutil.h"

namespace {

// Owns the buffers for one test series: n pictures of w*h RGB pixels, one weight map and one
// signed offset map per exposure, and a three-channel result. Record hands out raw pointers into
// these vectors, so the Series must outlive the SHDRFusion and its vectors must not be resized
// while that record is in use.
struct Series {
    int w, h, n;
    std::vector<std::vector<uint16_t>> pics, maps;
    std::vector<std::vector<int16_t>> manual;
    std::vector<uint16_t> result;

    Series(int width, int height, int count, uint32_t seed = 1) : w(width), h(height), n(count)
    {
        for (int k = 0; k < n; ++k) {
            pics.push_back(kqtest::MakePicture(w, h, seed + 11 * k));
            std::vector<uint16_t> m((size_t)w * h);
            std::vector<int16_t> o((size_t)w * h);
            for (int y = 0; y < h; ++y)
                for (int x = 0; x < w; ++x) {
                    // Weights as a kernel stores them (1..65535), offsets mostly 0 with some
                    // strong positive and negative brush values.
                    m[(size_t)y * w + x] = (uint16_t)(1 + kqtest::Hash16(x, y, 7, seed + k) % 65535);
                    const uint16_t r = kqtest::Hash16(x, y, 9, seed + 3 * k);
                    // Only hashes of 50000 and above give a non-zero offset, so most pixels keep
                    // their plain weight and the rest take a large brush value.
                    o[(size_t)y * w + x] = r < 50000 ? 0 : (int16_t)((int)(r % 65535) - 32767);
                }
            maps.push_back(m);
            manual.push_back(o);
        }
        // Filled with 0xABCD rather than zeros, so a pixel the library never writes cannot match a
        // reference value by chance.
        result.assign((size_t)w * h * 3, 0xABCD);
    }

    SHDRFusion Record()
    {
        SHDRFusion f;
        // Zeroing leaves every exposure slot past n null, which is how the functions under test
        // find which exposures exist.
        std::memset(&f, 0, sizeof f);
        f.iWidth = w;
        f.iHeight = h;
        for (int k = 0; k < n; ++k) {
            f.pusImage[k] = pics[k].data();
            f.pusWeightMap[k] = maps[k].data();
            f.psManualMap[k] = manual[k].data();
        }
        f.pusResult = result.data();
        return f;
    }
};

// Normalisation by sum, pixel by pixel.
std::vector<std::vector<uint16_t>> ReferenceNormalise(const std::vector<std::vector<uint16_t>>& maps)
{
    auto out = maps;
    // With zero or one map there is nothing to share out, matching the single-map case tested
    // below.
    if (maps.size() <= 1) return out;
    for (size_t i = 0; i < maps[0].size(); ++i) {
        int64_t s = 0;
        for (const auto& m : maps) s += m[i];
        // A pixel with no weight in any map keeps its zeros instead of dividing by zero.
        if (s == 0) continue;
        // Each weight becomes (m * q) >> 8, about m * 65536 / S. For {100, 300}: S = 400, q =
        // 41943, 100 * 41943 >> 8 = 16383 and 300 * 41943 >> 8 = 49151.
        const int64_t q = (int64_t)std::floor(16777216.0L / (long double)s);
        for (size_t k = 0; k < maps.size(); ++k) out[k][i] = (uint16_t)std::min<int64_t>((maps[k][i] * q) >> 8, 65535);
    }
    return out;
}

// Per pixel: d_k = max(32, weight + 2 * offset), r = floor(2^30 / S) over all d_k, exposure share
// f_k = r * d_k / 2^17 in units of 1/8192, and each channel is sum(f_k * value) / 8192 clamped to
// 16 bits.
std::vector<uint16_t> ReferenceFusion(const Series& s)
{
    std::vector<uint16_t> out((size_t)s.w * s.h * 3);
    for (size_t i = 0; i < (size_t)s.w * s.h; ++i) {
        std::vector<int64_t> d(s.n);
        int64_t S = 0;
        for (int k = 0; k < s.n; ++k) {
            d[k] = std::max<int64_t>(32, (int64_t)s.maps[k][i] + 2 * (int64_t)s.manual[k][i]);
            S += d[k];
        }
        const int64_t r = (int64_t)std::floor(1073741824.0L / (long double)S);
        for (int c = 0; c < 3; ++c) {
            int64_t sum = 0;
            for (int k = 0; k < s.n; ++k) {
                // All operands are positive here, so this integer division is a floor, as the
                // library's shift would be.
                const int64_t f = (r * d[k]) / 131072;
                sum += f * s.pics[k][i * 3 + c];
            }
            out[i * 3 + c] = (uint16_t)std::clamp<int64_t>(sum / 8192, 0, 65535);
        }
    }
    return out;
}

TEST(Normalise, MatchesReferenceAndSumsToAbout65536)
{
    kqtest::InitLibrary();
    for (int n : {2, 3, 7, 18, 30}) {
        Series s(37, 23, n, (uint32_t)n);
        // Kept because normalisation rewrites s.maps in place, and the bound below needs the
        // original sum S.
        const auto original = s.maps;
        const auto expected = ReferenceNormalise(s.maps);
        SHDRFusion f = s.Record();
        ASSERT_EQ(KQ_normalizeWeightmapsAll(&f), KQ_OK);
        for (int k = 0; k < n; ++k) ASSERT_EQ(s.maps[k], expected[k]) << "n=" << n << " map " << k;
        for (size_t i = 0; i < s.maps[0].size(); ++i) {
            int64_t sum = 0, S = 0;
            for (int k = 0; k < n; ++k) {
                sum += s.maps[k][i];
                S += original[k][i];
            }
            // q = 2^24 / S truncated loses at most S / 256 in all, each product less than 1.
            ASSERT_LE(sum, 65536);
            // The bound has n for the truncation of each product and S / 256 for truncating q; sum
            // m_k * (2^24 / S - q) / 256 stays below S / 256.
            ASSERT_GE(sum, 65536 - S / 256 - n) << "n=" << n;
        }
    }
}

TEST(Normalise, HandWorkedCasesAndSingleMap)
{
    kqtest::InitLibrary();
    struct Case {
        std::vector<uint16_t> in, out;
    };
    const Case cases[] = {
        {{65535, 1}, {65535, 1}},        // sum 65536: q = 256
        {{1, 1}, {32768, 32768}},        // q = 2^23
        {{100, 300}, {16383, 49151}},    // q = 41943
        {{32768, 0}, {65535, 0}},        // would be 65536; held at full scale instead of wrapping to 0
        {{0, 0}, {0, 0}},                // no weight at all: left as it is
    };
    for (const Case& c : cases) {
        std::vector<uint16_t> a{c.in[0]}, b{c.in[1]};
        SHDRFusion f;
        std::memset(&f, 0, sizeof f);
        f.iWidth = 1;
        f.iHeight = 1;
        f.pusWeightMap[0] = a.data();
        f.pusWeightMap[5] = b.data();  // maps are found in any slot
        // The stripe forms take a row range from the first row up to, but not including, the
        // second, as the striped fusion loop below also shows.
        KQ_UI_normalizeWeightmaps(&f, 0, 1);
        EXPECT_EQ(a[0], c.out[0]) << c.in[0] << "," << c.in[1];
        EXPECT_EQ(b[0], c.out[1]) << c.in[0] << "," << c.in[1];
    }
    // One map is left unchanged.
    Series one(9, 4, 1);
    const auto before = one.maps[0];
    SHDRFusion f = one.Record();
    // Runs both the stripe and the whole-picture form, and the map must survive both.
    KQ_UI_normalizeWeightmaps(&f, 0, 4);
    EXPECT_EQ(KQ_normalizeWeightmapsAll(&f), KQ_OK);
    EXPECT_EQ(one.maps[0], before);
}

TEST(Normalise, LargestWinsMode)
{
    kqtest::InitLibrary();
    // The mode is a library-wide setting, so it is set back to 0 right after the call, keeping
    // later tests in sum mode.
    KQ_UI_SetHDRNormalizeMode(1);
    std::vector<uint16_t> a{10, 7, 5, 0}, b{3, 9, 5, 0}, c{10, 1, 2, 0};
    SHDRFusion f;
    std::memset(&f, 0, sizeof f);
    f.iWidth = 4;
    f.iHeight = 1;
    f.pusWeightMap[0] = a.data();
    f.pusWeightMap[1] = b.data();
    f.pusWeightMap[2] = c.data();
    KQ_UI_normalizeWeightmaps(&f, 0, 1);
    KQ_UI_SetHDRNormalizeMode(0);
    // Pixel 0 has a tie at 10 between a and c, so each gets 5. Pixel 1 goes to b alone. In pixel
    // 2, a and b tie at 5, and 5 / 2 truncates to 2. Pixel 3 has no weight and stays 0.
    EXPECT_EQ(a, (std::vector<uint16_t>{5, 0, 2, 0}));   // tie of 10 shared: 5 each; 5 twice: 2
    EXPECT_EQ(b, (std::vector<uint16_t>{0, 9, 2, 0}));
    EXPECT_EQ(c, (std::vector<uint16_t>{5, 0, 0, 0}));
}

TEST(Fusion, MatchesReferenceForSeriesUpTo30)
{
    kqtest::InitLibrary();
    for (int n : {1, 2, 3, 9, 18, 30}) {
        Series s(41, 19, n, 100 + (uint32_t)n);
        const auto expected = ReferenceFusion(s);
        SHDRFusion f = s.Record();
        ASSERT_EQ(KQ_calcHDRfusionAll(&f), KQ_OK);
        ASSERT_EQ(s.result, expected) << "n=" << n;
        // The stripe form writes the same rows.
        std::vector<uint16_t> striped((size_t)s.w * s.h * 3, 0);
        f.pusResult = striped.data();
        // With 19 rows the stripes start at 0, 5, 10 and 15.
        for (int y = 0; y < s.h; y += 5) KQ_UI_calcHDRfusion(&f, y, y + 5);
        ASSERT_EQ(striped, expected) << "n=" << n;
    }
}

TEST(Fusion, EachChannelLiesBetweenTheDarkestAndBrightestExposure)
{
    kqtest::InitLibrary();
    for (int n : {1, 2, 5, 18}) {
        // Normalised first, as the pipeline does.
        Series s(53, 31, n, 77);
        SHDRFusion f = s.Record();
        ASSERT_EQ(KQ_normalizeWeightmapsAll(&f), KQ_OK);
        ASSERT_EQ(KQ_calcHDRfusionAll(&f), KQ_OK);
        for (size_t p = 0; p < (size_t)s.w * s.h; ++p) {
            int64_t S = 0;
            for (int k = 0; k < n; ++k) S += std::max<int64_t>(32, (int64_t)s.maps[k][p] + 2 * s.manual[k][p]);
            for (int c = 0; c < 3; ++c) {
                const size_t i = 3 * p + c;
                int lo = 65535, hi = 0;
                for (int k = 0; k < n; ++k) {
                    lo = std::min<int>(lo, s.pics[k][i]);
                    hi = std::max<int>(hi, s.pics[k][i]);
                }
                // The weights (units of 1/8192) add up to 8192 less what truncation takes:
                // under 1 per exposure, under S / 2^17 from 2^30 / S, under 1 in the final
                // shift. Never above the brightest.
                const double loss = (double)n + (double)S / 131072.0 + 1.0;
                ASSERT_LE(s.result[i], hi) << i;
                // Each unit of loss in the 1/8192 weights can cost up to 65535 / 8192 in a channel
                // value, hence the scaled margin.
                ASSERT_GE((double)s.result[i], lo - std::ceil(65535.0 * loss / 8192.0)) << "n=" << n << " " << i;
                if (n == 1) {
                    // With one exposure d is at most 65535 + 2 * 32767 = 131069 < 2^17, so f is
                    // 8191 or 8192. The result is then at least value * 8191 / 8192 floored, which
                    // is never below value - 8.
                    ASSERT_GE((int)s.result[i], lo - 8);
                }
            }
        }
    }
}

TEST(Fusion, OneExposureReproducesItsPictureAndFloorWeightIs32)
{
    kqtest::InitLibrary();
    Series one(17, 9, 1, 5);
    SHDRFusion f = one.Record();
    ASSERT_EQ(KQ_calcHDRfusionAll(&f), KQ_OK);
    for (size_t i = 0; i < one.result.size(); ++i) {
        // The one share is at most 8192 units out of 8192, so the result can never exceed the
        // picture.
        ASSERT_LE(one.result[i], one.pics[0][i]);
        ASSERT_GE((int)one.result[i], (int)one.pics[0][i] - 8);
    }

    // Exposure 0 brushed to -32767 still counts with weight 32 against a weight of 96.
    std::vector<uint16_t> p0{60000, 60000, 60000}, p1{0, 0, 0}, m0{40000}, m1{96}, out(3);
    std::vector<int16_t> o0{-32767}, o1{0};
    std::memset(&f, 0, sizeof f);
    f.iWidth = 1;
    f.iHeight = 1;
    f.pusImage[0] = p0.data();
    f.pusWeightMap[0] = m0.data();
    f.psManualMap[0] = o0.data();
    f.pusImage[1] = p1.data();
    f.pusWeightMap[1] = m1.data();
    f.psManualMap[1] = o1.data();
    f.pusResult = out.data();
    KQ_UI_calcHDRfusion(&f, 0, 1);
    // d = 32 and 96: S = 128, r = 2^23, f0 = (2^23 * 32) >> 17 = 2048 (a quarter of 8192).
    EXPECT_EQ(out[0], (60000 * 2048) >> 13);
    EXPECT_NEAR(out[0], 15000, 1);
}

TEST(Fusion, NothingToFuseWritesNothing)
{
    kqtest::InitLibrary();
    // No pictures are set, so every exposure slot is null. The result buffer holds 7s to show that
    // nothing was written.
    std::vector<uint16_t> out(3 * 8, 7);
    SHDRFusion f;
    std::memset(&f, 0, sizeof f);
    f.iWidth = 4;
    f.iHeight = 2;
    f.pusResult = out.data();
    KQ_UI_calcHDRfusion(&f, 0, 2);
    KQ_UI_calcHDRLuminanceMap(&f, 0, 2);
    EXPECT_EQ(KQ_calcHDRfusionAll(&f), KQ_ERR_NOBUFFER);
    EXPECT_EQ(KQ_calcHDRLuminanceMapAll(&f), KQ_ERR_NOBUFFER);
    EXPECT_EQ(out, std::vector<uint16_t>(3 * 8, 7));
    f.pusResult = nullptr;
    // Even with no result buffer, the missing pictures still give the same error.
    EXPECT_EQ(KQ_calcHDRfusionAll(&f), KQ_ERR_NOBUFFER);
}

// Heat-map colours from the knots, in double precision.
void ReferenceRamp(uint16_t ramp[256][3])
{
    // Knots run from magenta to blue, cyan, green, yellow and red. Since t = i * 5 / 256 stays
    // below 5, j is at most 4 and j + 1 never passes the last knot. For example, i = 128 gives t =
    // 2.5, halfway between cyan and green: (0, 65535, 32767).
    const double k[6][3] = {{1, 0, 1}, {0, 0, 1}, {0, 1, 1}, {0, 1, 0}, {1, 1, 0}, {1, 0, 0}};
    for (int i = 0; i < 256; ++i) {
        const double t = i * 5.0 / 256.0;
        const int j = (int)std::floor(t);
        const double w = t - j;
        // The cast truncates, and the library may round, which is why the comparison allows a
        // difference of 1.
        for (int c = 0; c < 3; ++c) ramp[i][c] = (uint16_t)((k[j][c] * (1 - w) + k[j + 1][c] * w) * 65535.0);
    }
}

TEST(LuminanceMap, MatchesReference)
{
    kqtest::InitLibrary();
    uint16_t ramp[256][3], expectedRamp[256][3];
    KQ_HDRLuminanceMapRamp(ramp);
    ReferenceRamp(expectedRamp);
    for (int i = 0; i < 256; ++i)
        for (int c = 0; c < 3; ++c) EXPECT_NEAR(ramp[i][c], expectedRamp[i][c], 1) << i << "," << c;
    EXPECT_EQ(ramp[0][0], 65535);  // magenta
    EXPECT_EQ(ramp[0][1], 0);
    EXPECT_EQ(ramp[0][2], 65535);

    for (int n : {1, 3, 30}) {
        Series s(23, 11, n, 9);
        SHDRFusion f = s.Record();
        ASSERT_EQ(KQ_calcHDRLuminanceMapAll(&f), KQ_OK);
        // Channel means are summed over exposures; c = 65536 / n then divides by n in 16-bit fixed
        // point. For n = 3, c = 21845, so a summed mean of 90000 gives 90000 >> 8 = 351 and 351 *
        // 21845 >> 16 = 116.
        const int64_t c = 65536 / n;
        for (size_t i = 0; i < (size_t)s.w * s.h; ++i) {
            int64_t sum = 0;
            for (int k = 0; k < n; ++k) sum += (int64_t)s.pics[k][3 * i] + s.pics[k][3 * i + 1] + s.pics[k][3 * i + 2];
            const int64_t idx = std::clamp<int64_t>((((sum / 3) >> 8) * c) >> 16, 0, 255);
            for (int ch = 0; ch < 3; ++ch) ASSERT_EQ(s.result[3 * i + ch], ramp[idx][ch]) << "n=" << n;
        }
    }
}

TEST(LuminanceMapBorders, MarksOnlyPixelsDarkOrBrightEverywhere)
{
    kqtest::InitLibrary();
    // Pixel 0 dark in both, pixel 1 bright in both, pixel 2 mixed.
    std::vector<uint16_t> a{0, 0, 0, 60000, 60000, 60000, 1000, 1000, 1000};
    std::vector<uint16_t> b{300, 300, 300, 65535, 65535, 65535, 60000, 60000, 60000};
    std::vector<uint16_t> out(9, 4242);
    SHDRFusion f;
    std::memset(&f, 0, sizeof f);
    f.iWidth = 3;
    f.iHeight = 1;
    f.pusImage[0] = a.data();
    f.pusImage[1] = b.data();
    f.pusResult = out.data();
    KQ_UI_calcHDRLuminanceMapBorders(&f, 0, 1);
    // Pixel 0: hi = 300, index (20479 - 300) >> 8 = 78, on the knot segment 1..2 (blue side).
    EXPECT_EQ(out[2], 65535);
    EXPECT_EQ(out[1], 0);
    // Pixel 1: lo = 60000, index ((60000 - 45056) >> 8) + 176 = 234: red side, no blue.
    EXPECT_EQ(out[3], 65535);
    EXPECT_EQ(out[5], 0);
    // Pixel 2 is dark in one exposure and bright in the other, so its three values keep their 4242
    // fill.
    EXPECT_EQ(out[6], 4242);
    EXPECT_EQ(out[7], 4242);
    EXPECT_EQ(out[8], 4242);
}

TEST(FusionThreading, EveryThreadCountGivesTheSerialBytes)
{
    kqtest::InitLibrary();
    // Tall enough that the pool splits it into many ranges.
    const int w = 67, h = 1201, n = 4;
    auto run = [&](int threads) {
        kqtest::ThreadCountGuard guard(threads);
        Series s(w, h, n, 3);
        SHDRFusion f = s.Record();
        EXPECT_EQ(KQ_normalizeWeightmapsAll(&f), KQ_OK);
        EXPECT_EQ(KQ_calcHDRfusionAll(&f), KQ_OK);
        // Copied before the heat map runs, because the heat map writes into the same result buffer
        // as the fusion.
        std::vector<uint16_t> bytes = s.result;
        // Includes the normalised maps, so a race in normalisation would show up in the comparison
        // too.
        for (const auto& m : s.maps) bytes.insert(bytes.end(), m.begin(), m.end());
        EXPECT_EQ(KQ_calcHDRLuminanceMapAll(&f), KQ_OK);
        bytes.insert(bytes.end(), s.result.begin(), s.result.end());
        return bytes;
    };
    const auto serial = run(1);
    for (int threads : {2, 3, 8}) EXPECT_EQ(run(threads), serial) << threads << " threads";
}

}  // namespace
