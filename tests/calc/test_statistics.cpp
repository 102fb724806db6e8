// Picture statistics: border colour, luminance averages and extremes, white value,
// colour-temperature gains and the histogram image. Expected values are worked by hand or
// come from slow references written from the formulas.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstring>
#include <vector>

#include "calc/KQ_statistics.h"
#include "testutil.h"

namespace {

// Each test runs with luminance conversion mode 1 and leaves it there, because tests switch the
// global weights and `RefHistogram` and the brute-force references read whatever weights are
// current.
class StatisticsTest : public ::testing::Test {
protected:
    static void SetUpTestSuite() { kqtest::InitLibrary(); }
    void SetUp() override { KQ_UI_SetLuminanzConv(1); }
    void TearDown() override { KQ_UI_SetLuminanzConv(1); }
};

// ---------------------------------------------------------------------------
// Colour temperature

double RefGain(double v)
{
    // Clamps to 0..255, scales to 0..1 and squares, so 255 gives 1 and 127.5 gives 0.25.
    v = std::min(255.0, std::max(0.0, v)) / 255.0;
    return v * v;
}

// A double-precision reference of the temperature-to-gain formulas. Red switches from the log form
// to the power form at 800 K, green switches above 6500 K, and blue always uses the log form. At
// 6500 K: green = ln 6500 × 100.04 − 623.6 ≈ 254.71, giving (254.71 / 255)² ≈ 0.9977, while red
// and blue both clamp to 255 and give 1.
void RefTemperature(double k, double& r, double& g, double& b)
{
    double a = std::pow(k, -1.5), l = std::log(k);
    // At 799 K, ln 799 × 36.09 − 2204 is negative and clamps to 0. At 800 K, 800^−1.5 × 56100000 +
    // 148 ≈ 2627 clamps to 255. That is the jump the table checks.
    r = RefGain(k >= 800 ? a * 56100000.0 + 148.0 : l * 36.09 - 2204.0);
    g = RefGain(k > 6500 ? a * 35200000.0 + 184.0 : l * 100.04 - 623.6);
    b = RefGain(l * 194.18 - 1448.6);
}

TEST_F(StatisticsTest, TemperatureGainsTable)
{
    struct Case {
        float k, r, g, b, tol;
    };
    const Case cases[] = {
        {6500, 1.0f, 0.9977f, 1.0f, 1e-4f},
        {2000, 1.0f, 0.288f, 0.0115f, 1e-3f},
        {14500, 0.499f, 0.641f, 1.0f, 1e-3f},
        {799, 0.0f, -1, 0.0f, 1e-6f},     // red formula below 800 K gives a negative value
        {800, 1.0f, -1, 0.0f, 1e-6f},     // and jumps to full red at 800 K
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.k);
        // Outputs start at −1 so a value the call never writes shows up as a mismatch.
        float r = -1, g = -1, b = -1;
        KQ_UI_GetRGBFromTemperatur(&r, &g, &b, c.k);
        EXPECT_NEAR(r, c.r, c.tol);
        // A green of −1 in the table marks cases where green is not checked.
        if (c.g >= 0) {
            EXPECT_NEAR(g, c.g, c.tol);
        }
        EXPECT_NEAR(b, c.b, c.tol);
    }
    // Across the RAW window's scale against a double-precision reference.
    for (float k = 1000; k <= 16500; k += 250) {
        double r, g, b;
        RefTemperature(k, r, g, b);
        float fr, fg, fb;
        KQ_UI_GetRGBFromTemperatur(&fr, &fg, &fb, k);
        EXPECT_NEAR(fr, r, 1e-4) << k;
        EXPECT_NEAR(fg, g, 1e-4) << k;
        EXPECT_NEAR(fb, b, 1e-4) << k;
    }
    // Null output pointers must be accepted without writing or crashing.
    KQ_UI_GetRGBFromTemperatur(nullptr, nullptr, nullptr, 5000);  // null outputs are skipped
}

TEST_F(StatisticsTest, WhiteValueFromTemperatureOrPicture)
{
    // A temperature does not read the picture.
    float r, g, b, er, eg, eb;
    // A null picture with a real temperature must give exactly the temperature gains, compared bit
    // for bit.
    KQ_UI_GetWhiteValue(nullptr, &r, &g, &b, 6500, 10, 10);
    KQ_UI_GetRGBFromTemperatur(&er, &eg, &eb, 6500);
    EXPECT_EQ(r, er);
    EXPECT_EQ(g, eg);
    EXPECT_EQ(b, eb);

    // Automatic: squared means of every 4th pixel of every 4th row.
    const int w = 23, h = 13;
    auto pic = kqtest::MakePicture(w, h, 4);
    double s[3] = {0, 0, 0};
    int n = 0;
    for (int y = 0; y < h; y += 4)
        for (int x = 0; x < w; x += 4, ++n)
            for (int c = 0; c < 3; ++c) s[c] += pic[((size_t)y * w + x) * 3 + c];
    // Columns 0, 4, …, 20 give 6 samples a row, and rows 0, 4, 8, 12 give 4 rows.
    EXPECT_EQ(n, 6 * 4);
    // A temperature of −1 selects the automatic path, which reads the picture.
    KQ_UI_GetWhiteValue(pic.data(), &r, &g, &b, -1, (float)w, (float)h);
    const float out[3] = {r, g, b};
    for (int c = 0; c < 3; ++c) {
        // The mean is normalised by 65535 and then squared, matching the squaring in `RefGain`.
        double mean = s[c] / n / 65535.0;
        EXPECT_NEAR(out[c], mean * mean, 1e-6) << c;
    }
}

// ---------------------------------------------------------------------------
// Border colour

TEST_F(StatisticsTest, BorderColourHandWorked)
{
    // 100 x 30: bands of 1 row and 4 columns. Top row red: its 25 samples plus the top
    // samples (y = 0) of the 8 band columns are red; 25 + 25 + 32 + 32 = 114 samples.
    {
        const int w = 100, h = 30;
        std::vector<unsigned int> img((size_t)w * h, 0xFF000000u);
        for (int x = 0; x < w; ++x) img[x] = 0xFFFF0000u;
        unsigned char r = 1, g = 1, b = 1;
        KQ_UI_GetBorderColorFromBuffer(w, h, img.data(), &r, &g, &b);
        // Integer division truncates: 33 × 255 / 114 = 73.
        EXPECT_EQ(r, (25 + 8) * 255 / 114);
        EXPECT_EQ(g, 0);
        EXPECT_EQ(b, 0);
    }
    // 1000 x 600: bands of 10 rows and 10 columns. The 10 rightmost columns green, the 10
    // leftmost blue: each band column has 150 samples; the row bands have 250 samples a row.
    {
        const int w = 1000, h = 600;
        std::vector<unsigned int> img((size_t)w * h, 0xFF000000u);
        for (int y = 0; y < h; ++y)
            for (int k = 0; k < 10; ++k) {
                img[(size_t)y * w + k] = 0xFF0000FFu;
                img[(size_t)y * w + w - 1 - k] = 0xFF00FF00u;
            }
        unsigned char r, g, b;
        KQ_UI_GetBorderColorFromBuffer(w, h, img.data(), &r, &g, &b);
        // Row bands: 20 rows x 250 samples; in each row x = 0, 4, 8 are blue (3) and
        // x = 992, 996 are green (2). Column bands: 20 columns x 150 samples.
        const int count = 20 * 250 + 20 * 150;
        const int blue = 20 * 3 + 10 * 150, green = 20 * 2 + 10 * 150;
        EXPECT_EQ(r, 0);
        // 1540 × 255 / 8000 = 49 for green and 1560 × 255 / 8000 = 49 for blue, both after
        // truncation.
        EXPECT_EQ(g, green * 255 / count);
        EXPECT_EQ(b, blue * 255 / count);
    }
}

// ---------------------------------------------------------------------------
// Luminance averages and extremes

TEST_F(StatisticsTest, AverageLuminanceOfUniformPicture)
{
    // Mode 3 gives integer weights 76, 150 and 29 out of 256, so a full grey loses a little to
    // truncation in the sampled average.
    KQ_UI_SetLuminanzConv(3);  // 0.299, 0.587, 0.114
    auto pic = kqtest::MakeUniform(9, 7, 32768, 32768, 32768);
    // (76 + 150 + 29) * 32768 >> 8 = 32640; / 65536.
    EXPECT_FLOAT_EQ(KQ_UI_GetAverageLuminance(pic.data(), 9, 7), 0.498046875f);
    // The full average uses the unrounded weights and divides by 65535, unlike the sampled path.
    EXPECT_NEAR(KQ_UI_GetAverageLuminanceFull(pic.data(), 9, 7), 32768.0 / 65535.0 * (0.299 + 0.587 + 0.114), 1e-6);
    // A null picture returns 0 instead of failing.
    EXPECT_EQ(KQ_UI_GetAverageLuminance(nullptr, 9, 7), 0.0f);
    EXPECT_EQ(KQ_UI_GetAverageLuminanceFull(nullptr, 9, 7), 0.0f);
}

TEST_F(StatisticsTest, SampledAverageUsesEveryFourthPixel)
{
    // 6 x 6: only (0,0), (4,0), (0,4), (4,4) count.
    KQ_UI_SetLuminanzConvRGB(0, 1, 0);  // green only: weights 0, 256, 0
    // Red and blue are full and green is 1234 everywhere else, so any pixel read off the sampling
    // grid would change the result.
    auto pic = kqtest::MakeUniform(6, 6, 65535, 1234, 65535);
    const int xs[4] = {0, 4, 0, 4}, ys[4] = {0, 0, 4, 4};
    const uint16_t gv[4] = {0, 16384, 32768, 65535};
    for (int k = 0; k < 4; ++k) pic[((size_t)ys[k] * 6 + xs[k]) * 3 + 1] = gv[k];
    // The sampled average divides by 65536, while the distance reference below normalises by
    // 65535.
    double expect = (0 + 16384 + 32768 + 65535) / 65536.0 / 4.0;
    EXPECT_NEAR(KQ_UI_GetAverageLuminance(pic.data(), 6, 6), expect, 1e-7);
    // Distance: sampled luminances against their mean.
    double mean = 0, sq = 0;
    for (uint16_t v : gv) mean += v / 65535.0 / 4;
    for (uint16_t v : gv) sq += (mean - v / 65535.0) * (mean - v / 65535.0);
    // The distance is the root mean square deviation of the same four samples from the mean passed
    // in.
    EXPECT_NEAR(KQ_UI_GetAverageLuminanceDistance(pic.data(), 6, 6, (float)mean), std::sqrt(sq / 4), 1e-6);
}

TEST_F(StatisticsTest, FullAverageOf24MegapixelsStaysAccurate)
{
    const int w = 6000, h = 4000;
    auto pic = kqtest::MakeUniform(w, h, 40000, 30000, 20000);
    float lr, lg, lb;
    KQ_UI_GetLuminanzConvRGB(&lr, &lg, &lb);
    double expect = (40000.0 * lr + 30000.0 * lg + 20000.0 * lb) / 65535.0;
    float got = KQ_UI_GetAverageLuminanceFull(pic.data(), (float)w, (float)h);
    // Across 24 million pixels the relative error must stay under 0.1%.
    EXPECT_LT(std::fabs(got - expect) / expect, 1e-3) << got << " vs " << expect;
}

TEST_F(StatisticsTest, FullAverageMatchesReferenceForEveryThreadCount)
{
    const int w = 517, h = 389;
    auto pic = kqtest::MakePicture(w, h, 2);
    float lr, lg, lb;
    KQ_UI_GetLuminanzConvRGB(&lr, &lg, &lb);
    double sum = 0;
    // The reference sums in double over every pixel using the current float weights.
    for (size_t i = 0; i < pic.size(); i += 3) sum += pic[i] * (double)lr + pic[i + 1] * (double)lg + pic[i + 2] * (double)lb;
    double expect = sum / 65535.0 / ((double)w * h);
    float one;
    {
        kqtest::ThreadCountGuard guard(1);
        one = KQ_UI_GetAverageLuminanceFull(pic.data(), (float)w, (float)h);
    }
    EXPECT_NEAR(one, expect, 1e-6);
    for (int t : {2, 3, 8}) {
        kqtest::ThreadCountGuard guard(t);
        // Exact equality means the per-thread partial results must combine to the same float
        // whatever the split.
        EXPECT_EQ(KQ_UI_GetAverageLuminanceFull(pic.data(), (float)w, (float)h), one) << t;
    }
}

TEST_F(StatisticsTest, MinMaxLuminanceAgainstBruteForce)
{
    const int w = 131, h = 77;
    auto pic = kqtest::MakePicture(w, h, 6);
    float lr, lg, lb;
    KQ_UI_GetLuminanzConvRGB(&lr, &lg, &lb);
    // Weights are scaled by 16384 and truncated, mirroring the integer luminance the function
    // compares.
    long long wr = (int)(lr * 16384), wg = (int)(lg * 16384), wb = (int)(lb * 16384);
    long long lmin = 1LL << 40, lmax = -1, smin = 1LL << 40, smax = -1;
    for (size_t i = 0; i < pic.size(); i += 3) {
        long long l = wr * pic[i] + wg * pic[i + 1] + wb * pic[i + 2];
        long long s = (long long)pic[i] + pic[i + 1] + pic[i + 2];
        lmin = std::min(lmin, l);
        lmax = std::max(lmax, l);
        smin = std::min(smin, s);
        smax = std::max(smax, s);
    }
    for (int t : {1, 3, 8}) {
        kqtest::ThreadCountGuard guard(t);
        float mn, mx;
        KQ_UI_GetMinMaxLuminance(pic.data(), &mn, &mx, (float)w, (float)h);
        // 1073725440 = 16384 × 65535 turns the scaled luminance back into 0..1.
        EXPECT_FLOAT_EQ(mn, (float)(lmin / 1073725440.0));
        EXPECT_FLOAT_EQ(mx, (float)(lmax / 1073725440.0));
        KQ_UI_EstimateMinMaxLuminance(pic.data(), &mn, &mx, (float)w, (float)h);
        // The estimate uses the plain channel sum, so it divides by 3 × 65535 = 196605.
        EXPECT_FLOAT_EQ(mn, (float)(smin / 196605.0));
        EXPECT_FLOAT_EQ(mx, (float)(smax / 196605.0));
    }
    // Extremes of black and white.
    auto white = kqtest::MakeUniform(5, 5, 65535, 65535, 65535);
    float mn, mx;
    KQ_UI_EstimateMinMaxLuminance(white.data(), &mn, &mx, 5, 5);
    // A white picture sums to 196605 and maps to exactly 1 for both extremes.
    EXPECT_EQ(mn, 1.0f);
    EXPECT_EQ(mx, 1.0f);
    // Null pictures give the start values.
    KQ_UI_GetMinMaxLuminance(nullptr, &mn, &mx, 5, 5);
    // With no picture, the minimum keeps its INT_MAX start value and the maximum keeps 0.
    EXPECT_FLOAT_EQ(mn, (float)(2147483647.0 / 1073725440.0));
    EXPECT_EQ(mx, 0.0f);
    KQ_UI_EstimateMinMaxLuminance(nullptr, &mn, &mx, 5, 5);
    EXPECT_FLOAT_EQ(mn, (float)(2147483647.0 / 196605.0));
    // Null outputs must be tolerated.
    KQ_UI_GetMinMaxLuminance(white.data(), nullptr, nullptr, 5, 5);
}

TEST_F(StatisticsTest, FloatPictureExtremes)
{
    KQ_UI_SetLuminanzConv(3);
    const float rgb[] = {1, 2, 3, 0.5f, 0.25f, 0.125f, 10, 0, 0, 0, 0, 4};
    // Luminances of the four float pixels under the mode 3 weights. Values above 1 are allowed.
    const double l[4] = {0.299 + 2 * 0.587 + 3 * 0.114, 0.5 * 0.299 + 0.25 * 0.587 + 0.125 * 0.114, 2.99,
                         4 * 0.114};
    EXPECT_NEAR(KQ_GetMinLuminance(rgb, 2, 2), *std::min_element(l, l + 4), 1e-6);
    EXPECT_NEAR(KQ_GetMaxLuminance(rgb, 2, 2), *std::max_element(l, l + 4), 1e-6);
    // A null picture returns the minimum's start value of 1e8.
    EXPECT_EQ(KQ_GetMinLuminance(nullptr, 2, 2), 100000000.0f);
    // Zero width returns the maximum's start value of 0.
    EXPECT_EQ(KQ_GetMaxLuminance(rgb, 0, 2), 0.0f);
}

// ---------------------------------------------------------------------------
// Histogram

// Slow reference renderer written from the description, one pixel at a time.
std::vector<unsigned int> RefHistogram(const std::vector<uint16_t>& pic, int width, int height, int bins, int H,
                                       bool fl, bool fr, bool fg, bool fb, bool cum)
{
    float lr, lg, lb;
    KQ_UI_GetLuminanzConvRGB(&lr, &lg, &lb);
    // Histogram luminance uses weights scaled by 256 and truncated.
    int wr = (int)(lr * 256), wg = (int)(lg * 256), wb = (int)(lb * 256);
    // The smoothing radius is 0 below 50 bins, otherwise bins / 150 with a minimum of 1. So 49
    // bins give 0, 151 give 1, 300 give 2 and 16400 give 109.
    int r = bins < 50 ? 0 : std::max(1, bins / 150);
    std::vector<long long> h[4];  // lum, red, green, blue
    // Each channel gets one extra entry, used only by float luminance that reaches `bins`.
    for (auto& v : h) v.assign(bins + 1, 0);
    // The sampling step is at least 4 pixels. Larger pictures step width / 150 and height / 150:
    // 1201 gives 8 and 3001 gives 20.
    int sx = std::max(4, width / 150), sy = std::max(4, height / 150);
    for (int y = 0; y < height; y += sy)
        for (int x = 0; x < width; x += sx) {
            const uint16_t* p = &pic[((size_t)y * width + x) * 3];
            if (bins <= 16383) {
                // The value times `bins` is shifted right by 16. Because values are at most 65535,
                // the index stays below `bins`.
                h[1][(p[0] * bins) >> 16]++;
                h[2][(p[1] * bins) >> 16]++;
                h[3][(p[2] * bins) >> 16]++;
                h[0][(((wg * p[1] + wr * p[0] + wb * p[2]) >> 8) * bins) >> 16]++;
            } else {
                // Wide histograms bin in single precision; a luminance reaching `bins` lands
                // in the spare entry.
                const float f = 1.0f / 65536.0f, fb = (float)bins;
                h[1][(int)(p[0] * f * fb)]++;
                h[2][(int)(p[1] * f * fb)]++;
                h[3][(int)(p[2] * f * fb)]++;
                // The float luminance uses the unrounded weights and can reach `bins`, so it is
                // clamped into the spare entry.
                int il = (int)((p[0] * lr + p[1] * lg + p[2] * lb) * f * fb);
                h[0][std::min(il, bins)]++;
            }
        }
    if (r > 0)
        for (int c : {1, 2, 3, 0}) {
            std::vector<long long> s(bins);
            for (int i = 0; i < bins; ++i) {
                long long t = 0;
                // This is a box mean over 2r + 1 bins with edge bins repeated, scaled by 64 before
                // the integer division so fractions survive. Only the first `bins` entries are
                // smoothed and copied back.
                for (int k = -r; k <= r; ++k) t += 64 * h[c][std::min(bins - 1, std::max(0, i + k))];
                s[i] = t / (2 * r + 1);
            }
            std::copy(s.begin(), s.end(), h[c].begin());
        }
    if (cum)
        for (auto& v : h)
            for (int i = 1; i < bins; ++i) v[i] += v[i - 1];
    const bool on[4] = {fl, fr, fg, fb};
    // M starts at 1 so an empty histogram never divides by zero. Only bins r + 1 through bins − r
    // − 2 set the scale, so piles at either end cannot flatten the rest. For 32 bins that is bins
    // 1 through 30.
    long long M = 1;
    for (int c = 0; c < 4; ++c)
        if (on[c])
            for (int i = r + 1; i <= bins - r - 2; ++i) M = std::max(M, h[c][i]);
    // The image is `bins` pixels wide and H rows high, on a 0x202020 background.
    std::vector<unsigned int> img((size_t)bins * H, 0xFF202020u);
    // Dashed grid rows run up from the bottom every H / 5 rows. For H = 28 that is rows 27, 22,
    // 17, 12, 7 and 2, lit on even columns.
    for (int y = H - 1; y >= 0; y -= H / 5)
        for (int x = 0; x < bins; x += 2) img[(size_t)y * bins + x] = 0xFF606060u;
    // Grid columns sit every bins / 5, so 32 bins give 0, 6, …, 30, lit on even rows.
    for (int x = 0; x < bins; x += bins / 5)
        for (int y = 0; y < H; y += 2) img[(size_t)y * bins + x] = 0xFF606060u;
    // A bar's top is H minus its scaled height. A channel that is off returns H, meaning no bar.
    auto top = [&](int c, int x) { return on[c] ? H - (int)((float)h[c][x] / (float)M * (float)H) : H; };
    for (int x = 0; x < bins; ++x) {
        // The shade rises with bin position: bin 150 of 300 gives 127.
        int K = (int)((float)x / (float)bins * 255.0f);
        int tl = top(0, x), tr = top(1, x), tg = top(2, x), tb = top(3, x);
        // Rows from the highest top down to the luminance top get K added in every channel whose
        // own top lies above the row, saturating at 255.
        int T = std::max(0, std::min({tl, tr, tg, tb}));
        for (int y = T; y < std::max(0, tl); ++y) {
            unsigned int& px = img[(size_t)y * bins + x];
            int cr = (px >> 16) & 255, cg = (px >> 8) & 255, cb = px & 255;
            if (tr < y) cr = std::min(255, cr + K);
            if (tg < y) cg = std::min(255, cg + K);
            if (tb < y) cb = std::min(255, cb + K);
            px = 0xFF000000u | cr << 16 | cg << 8 | cb;
        }
        if (fl)
            for (int y = std::max(0, tl); y < H; ++y) img[(size_t)y * bins + x] = 0xFF000000u + K * 0x010101u;
    }
    const unsigned int colours[4] = {0xFFFFFFFFu, 0xFFFF0000u, 0xFF00FF00u, 0xFF0000FFu};
    for (int c : {1, 2, 3, 0}) {
        if (!on[c]) continue;
        for (int i = 0; i + 1 < bins; ++i) {
            // Subtracting 0.9 before truncation raises the curve point. A full-height value of 28
            // gives (int)27.1 = 27, so the point lands in row 1.
            double x0 = i, y0 = H - (int)((float)h[c][i] / (float)M * (float)H - 0.9f);
            double x1 = i + 1, y1 = H - (int)((float)h[c][i + 1] / (float)M * (float)H - 0.9f);
            double L = std::sqrt((x1 - x0) * (x1 - x0) + (y1 - y0) * (y1 - y0));
            // Segments are walked in unit steps capped at H, with a point at each step's midpoint.
            // Luminance is drawn last so its white curve covers the colour curves.
            int steps = std::min((int)L, H);
            for (int k = 0; k < steps; ++k) {
                int px = (int)(x0 + (k + 0.5) * (x1 - x0) / L), py = (int)(y0 + (k + 0.5) * (y1 - y0) / L);
                if (px >= 0 && py >= 0 && px < bins && py < H) img[(size_t)py * bins + px] = colours[c];
            }
        }
    }
    return img;
}

TEST_F(StatisticsTest, HistogramGridOfTheSmallIcon)
{
    // All flags off: only background and grid. 32 x 28: rows 27, 22, ... 2, columns 0, 6, ... 30.
    auto pic = kqtest::MakePicture(40, 40);
    std::vector<unsigned int> img(32 * 28, 0);
    // The arguments are bins 32, picture 40 × 40, image 32 × 28, and all flags off.
    ASSERT_EQ(KQ_UI_calcHistogram(pic.data(), img.data(), 32, 40, 40, 32, 28, 0, 0, 0, 0, 0), KQ_OK);
    const int rows[] = {27, 22, 17, 12, 7, 2}, cols[] = {0, 6, 12, 18, 24, 30};
    for (int y = 0; y < 28; ++y)
        for (int x = 0; x < 32; ++x) {
            bool onRow = std::find(std::begin(rows), std::end(rows), y) != std::end(rows) && x % 2 == 0;
            bool onCol = std::find(std::begin(cols), std::end(cols), x) != std::end(cols) && y % 2 == 0;
            EXPECT_EQ(img[y * 32 + x], onRow || onCol ? 0xFF606060u : 0xFF202020u) << x << "," << y;
        }
}

TEST_F(StatisticsTest, HistogramBinsOfAUniformPicture)
{
    // 8 x 8 of (0x8000, 0x4000, 0xC000): 4 samples. Red bin 16 (32 bins), all four samples.
    // Red only: M = 4, the red top is 0; the column's rows 1..27 gain K = 127 in red, and the
    // curve 15 -> 16 -> 17 (top at row 28 - (int)(28 - 0.9) = 1) paints column 15 and 16.
    auto pic = kqtest::MakeUniform(8, 8, 0x8000, 0x4000, 0xC000);
    std::vector<unsigned int> img(32 * 28, 0);
    ASSERT_EQ(KQ_UI_calcHistogram(pic.data(), img.data(), 32, 8, 8, 32, 28, 0, 1, 0, 0, 0), KQ_OK);
    for (int y = 1; y < 28; ++y) {
        EXPECT_EQ(img[y * 32 + 15], 0xFFFF0000u) << y;
        EXPECT_EQ(img[y * 32 + 16], 0xFFFF0000u) << y;
        // Column 14 has no bar and no curve, so only the dashed grid rows 27, 22, … show there.
        EXPECT_EQ(img[y * 32 + 14], (y % 5 == 2 ? 0xFF606060u : 0xFF202020u)) << y;
    }
    EXPECT_EQ(img[0 * 32 + 16], 0xFF202020u);  // top row of the bar: no channel above it
    // Green alone: bin 8, K = (int)(8 / 32 * 255) = 63, curve around columns 7 and 8.
    ASSERT_EQ(KQ_UI_calcHistogram(pic.data(), img.data(), 32, 8, 8, 32, 28, 0, 0, 1, 0, 0), KQ_OK);
    EXPECT_EQ(img[10 * 32 + 8], 0xFF00FF00u);
    EXPECT_EQ(img[10 * 32 + 16], 0xFF202020u);
}

TEST_F(StatisticsTest, HistogramMatchesReferenceRenderer)
{
    struct Case {
        int w, h, bins, H;
        bool l, r, g, b, cum;
        int lum;
    };
    const Case cases[] = {
        {40, 40, 32, 28, true, true, true, true, false, 1},
        {40, 40, 32, 28, true, false, false, false, true, 1},
        {1201, 733, 300, 100, true, true, true, true, false, 1},  // smoothing radius 2
        {1201, 733, 300, 100, true, true, false, true, true, 3},
        {611, 457, 151, 61, false, true, true, true, false, 2},   // radius 1
        {97, 1000, 49, 50, true, false, true, false, false, 1},
        {3001, 2003, 16400, 12, true, true, true, true, false, 2},  // float binning
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.w << "x" << c.h << " bins " << c.bins << " cum " << c.cum);
        KQ_UI_SetLuminanzConv(c.lum);
        auto pic = kqtest::MakePicture(c.w, c.h, 11);
        auto expect = RefHistogram(pic, c.w, c.h, c.bins, c.H, c.l, c.r, c.g, c.b, c.cum);
        std::vector<unsigned int> img((size_t)c.bins * c.H, 0);
        // The bin count and the image width are passed as the same value.
        ASSERT_EQ(KQ_UI_calcHistogram(pic.data(), img.data(), c.bins, c.w, c.h, c.bins, c.H, c.l, c.r, c.g, c.b, c.cum),
                  KQ_OK);
        int diff = 0;
        // Differing pixels are counted so one failure reports the size of the mismatch.
        for (size_t i = 0; i < img.size(); ++i) diff += img[i] != expect[i];
        EXPECT_EQ(diff, 0);
    }
}

TEST_F(StatisticsTest, HistogramScaleIgnoresTheOuterBins)
{
    // 300 bins (radius 2): a mostly black picture piles up in bin 0, which must not set the
    // scale; the mid-grey bin then reaches the top row.
    const int w = 600, h = 600;
    // The sampling step is 4, giving 150 × 150 samples. Grey sits every 8 pixels, which makes 75 ×
    // 75 grey samples, and the rest pile into bin 0.
    auto pic = kqtest::MakeUniform(w, h, 0, 0, 0);
    for (int y = 0; y < h; y += 8)
        for (int x = 0; x < w; x += 8)
            for (int c = 0; c < 3; ++c) pic[((size_t)y * w + x) * 3 + c] = 32768;
    std::vector<unsigned int> img(300 * 100);
    ASSERT_EQ(KQ_UI_calcHistogram(pic.data(), img.data(), 300, w, h, 300, 100, 1, 0, 0, 0, 0), KQ_OK);
    auto expect = RefHistogram(pic, w, h, 300, 100, true, false, false, false, false);
    EXPECT_EQ(img, expect);
    // Column 150 (the grey bin) is filled with its shade from row 0: (int)(150 / 300 * 255).
    EXPECT_EQ(img[50 * 300 + 150], 0xFF000000u + 127u * 0x010101u);
}

TEST_F(StatisticsTest, HistogramIsTheSameForEveryThreadCount)
{
    const int w = 1517, h = 1389;
    auto pic = kqtest::MakePicture(w, h, 12);
    auto draw = [&](int t) {
        kqtest::ThreadCountGuard guard(t);
        std::vector<unsigned int> img(256 * 120);
        EXPECT_EQ(KQ_UI_calcHistogram(pic.data(), img.data(), 256, w, h, 256, 120, 1, 1, 1, 1, 0), KQ_OK);
        return img;
    };
    auto one = draw(1);
    // Histogram images must match pixel for pixel across thread counts.
    for (int t : {2, 3, 8}) EXPECT_EQ(draw(t), one) << t;
}

TEST_F(StatisticsTest, HistogramTinyImagesFinish)
{
    // Below 5 bins or rows the grid steps are 0; the histogram still draws and returns.
    auto pic = kqtest::MakePicture(16, 16);
    for (int bins : {1, 2, 4}) {
        for (int rows : {1, 3}) {
            std::vector<unsigned int> img((size_t)bins * rows, 0);
            EXPECT_EQ(KQ_UI_calcHistogram(pic.data(), img.data(), bins, 16, 16, bins, rows, 1, 1, 1, 1, 1), KQ_OK);
            // With fewer than 5 bins or rows the grid step is 0. Every pixel must still get the
            // opaque alpha byte.
            for (unsigned int v : img) EXPECT_EQ(v >> 24, 0xFFu);
        }
    }
    std::vector<unsigned int> img(8, 0x12345678u);
    // An image width of 0 draws nothing, so the sentinel value must survive.
    EXPECT_EQ(KQ_UI_calcHistogram(pic.data(), img.data(), 8, 16, 16, 0, 1, 1, 1, 1, 1, 0), KQ_OK);
    for (unsigned int v : img) EXPECT_EQ(v, 0x12345678u);
}

TEST_F(StatisticsTest, HistogramRejectsMissingBuffers)
{
    auto pic = kqtest::MakePicture(8, 8);
    std::vector<unsigned int> img(32 * 28, 0x12345678u);
    // Either missing buffer returns `KQ_ERR_NOBUFFER`, and the image must be left untouched.
    EXPECT_EQ(KQ_UI_calcHistogram(nullptr, img.data(), 32, 8, 8, 32, 28, 1, 1, 1, 1, 0), KQ_ERR_NOBUFFER);
    EXPECT_EQ(KQ_UI_calcHistogram(pic.data(), nullptr, 32, 8, 8, 32, 28, 1, 1, 1, 1, 0), KQ_ERR_NOBUFFER);
    for (unsigned int v : img) EXPECT_EQ(v, 0x12345678u);
}

}  // namespace
