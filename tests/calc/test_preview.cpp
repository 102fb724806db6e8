// Preview size, zooms, displays, magnifier, lines and splines. Zooms are compared with
// slow per-pixel references on odd sizes, sub-rectangles and padded destination rows.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <thread>
#include <vector>

#include <QVector>
#include <QtConcurrent/QtConcurrentRun>

#include "calc/KQ_preview.h"
#include "testutil.h"

namespace {

// Fixture for every preview test below: the library is initialised once for the suite, and
// limit-pixel mode is switched back off after each test so one test's colour mode never leaks into
// another's expectations.
class PreviewTest : public ::testing::Test {
protected:
    static void SetUpTestSuite() { kqtest::InitLibrary(); }
    // LimitPixelViewTable and WeightMapFusionHandWorked turn limit-pixel mode on; the later
    // display tests expect plain colours.
    void TearDown() override { KQ_UI_SetLimitPixelMode(0); }
};

// ---------------------------------------------------------------------------
// Preview size

TEST_F(PreviewTest, PreviewResolutionTable)
{
    // Source width and height with a budget in millions of pixels, then the expected preview
    // width, height and scaling factor.
    struct Case {
        float w, h, mp;
        float pw, ph, f;
    };
    // The rows fit the largest factor, in steps of 0.01 and capped at 1, whose preview stays
    // within the budget. For 4000 x 3000, 0.28 gives 1120 x 840 = 940,800 pixels, while 0.29 would
    // give 1160 x 870 = 1,009,200.
    const Case cases[] = {
        {4000, 3000, 1, 1120, 840, 0.28f},   {6000, 4000, 1, 1200, 800, 0.20f},
        {1200, 900, 1, 1152, 864, 0.96f},    {1000, 1000, 1, 1000, 1000, 1.0f},
        {800, 600, 1, 800, 600, 1.0f},       {30000, 20000, 1, 1200, 800, 0.04f},
        {100000, 100000, 1, 2000, 2000, 0.02f},  // the factor never goes below 0.02
        {6000, 4000, 0.07f, 300, 200, 0.05f},  // the batch budget: 0.06 gives 86,400 pixels
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.w << "x" << c.h << " @" << c.mp);
        // The outputs start at -1 so that an output the call never writes fails the comparison.
        float pw = -1, ph = -1, s = -1;
        KQ_UI_calcPreviewResolution(&pw, &ph, &s, c.w, c.h, c.mp);
        EXPECT_EQ(pw, c.pw);
        EXPECT_EQ(ph, c.ph);
        EXPECT_NEAR(s, c.f, 1e-5);
        // The call also stores the factor globally, and the getter must return the same value.
        EXPECT_EQ(KQ_UI_GetPreviewScalingFactor(), s);
    }
    float pw, ph;
    // A null factor pointer is accepted, and the global factor is still updated.
    KQ_UI_calcPreviewResolution(&pw, &ph, nullptr, 4000, 3000, 1);
    EXPECT_NEAR(KQ_UI_GetPreviewScalingFactor(), 0.28f, 1e-5);
    // The fixture does not reset the global factor, so it is restored here to keep 0.28 out of
    // later tests.
    KQ_UI_SetPreviewScalingFactor(1.0f);
}

TEST_F(PreviewTest, ScalingFactorFromResolution)
{
    // The factor is preview over source, 1200 / 6000 = 0.2, and it is the same in portrait.
    EXPECT_FLOAT_EQ(KQ_UI_GetPreviewScalingFactorFromResolution(6000, 4000, 1200, 800), 0.2f);
    EXPECT_FLOAT_EQ(KQ_UI_GetPreviewScalingFactorFromResolution(4000, 6000, 800, 1200), 0.2f);
    EXPECT_FLOAT_EQ(KQ_UI_GetPreviewScalingFactorFromResolution(100, 50, 100, 50), 1.0f);
    // A zero source size gives exactly 1 instead of a division by zero.
    EXPECT_EQ(KQ_UI_GetPreviewScalingFactorFromResolution(0, 0, 10, 10), 1.0f);
}

// ---------------------------------------------------------------------------
// Zoom references

struct Zoom {
    // Destination width, height and row pitch in pixels. Columns dw to dp - 1 of each row are
    // padding that a zoom must leave alone.
    int dw, dh, dp;
    // The source width, which is also its row pitch, and the source height.
    int sp, sh;
    // Source rectangle corners in source pixels, which may be fractional.
    float x0, y0, x1, y1;
    // Source pixels per destination pixel. For example {50, 30, 51, 37, 23, 1.5, 0.5, 36, 22}
    // gives sx = 34.5 / 50 = 0.69.
    float sx() const { return (x1 - x0) / (float)dw; }
    float sy() const { return (y1 - y0) / (float)dh; }
};

using Pic = std::vector<uint16_t>;

// Reads channel c of an interleaved 16-bit RGB picture whose rows are sp pixels long.
uint16_t At(const Pic& p, const Zoom& z, int x, int y, int c) { return p[((size_t)y * z.sp + x) * 3 + c]; }

// Nearest-pixel reference: the position j * sx + x0 is truncated with no clamping, so the
// rectangle must lie inside the source.
Pic RefNearest(const Pic& src, const Zoom& z)
{
    // Padding keeps the 0xEEEE fill, so comparing whole buffers also checks that padding was not
    // written.
    Pic d((size_t)z.dp * z.dh * 3, 0xEEEE);
    for (int i = 0; i < z.dh; ++i)
        for (int j = 0; j < z.dw; ++j)
            for (int c = 0; c < 3; ++c)
                d[((size_t)i * z.dp + j) * 3 + c] = At(src, z, (int)(j * z.sx() + z.x0), (int)(i * z.sy() + z.y0), c);
    return d;
}

// Bilinear in 14-bit fixed point as described; positions in single precision.
Pic RefBilinear(const Pic& src, const Zoom& z)
{
    Pic d((size_t)z.dp * z.dh * 3, 0xEEEE);
    // Clamps an index into 0..n-1. In the zoom {7, 5, ..., 30, 18, 37, 23}, column 36 would pair
    // with 37, and the clamp pairs it with 36.
    auto bound = [](int v, int n) { return std::min(std::max(0, v), n - 1); };
    for (int i = 0; i < z.dh; ++i) {
        float l = i * z.sy() + z.y0;
        int ya = bound((int)l, z.sh), yb = bound(ya + 1, z.sh);
        // The fraction in 1/16384 steps, truncated: a position of 2.25 gives fy = 4096.
        int fy = (int)((l - (int)l) * 16384);
        for (int j = 0; j < z.dw; ++j) {
            float m = j * z.sx() + z.x0;
            int xa = bound((int)m, z.sp), xb = bound(xa + 1, z.sp);
            int fx = (int)((m - (int)m) * 16384);
            for (int c = 0; c < 3; ++c) {
                // Each column is blended vertically first, and each blend is shifted down by 14
                // before the horizontal blend. This order and these floors must match the library
                // bit for bit.
                int va = At(src, z, xa, yb, c) * fy + At(src, z, xa, ya, c) * (16384 - fy);
                int vb = At(src, z, xb, yb, c) * fy + At(src, z, xb, ya, c) * (16384 - fy);
                d[((size_t)i * z.dp + j) * 3 + c] = (uint16_t)(((va >> 14) * (16384 - fx) + (vb >> 14) * fx) >> 14);
            }
        }
    }
    return d;
}

// Box bounds as described; `closed` includes both ends. The mean is returned in double.
struct Box {
    // After RefBox both ends are exclusive, because the closed form adds 1 to its inclusive end.
    int ca, cb, ra, rb;  // half-open after normalisation
};
// The half size is h = trunc(s / 2) and the offset is trunc(i * s). A box runs from trunc(x0) - h
// + offset to trunc(x0) + h + offset, clipped to the picture. For the 37 -> 3 zoom, sx = 12.33 and
// hx = 6, so column j = 1 gets ca = 6 and cb = 18 when open, or 19 when closed.
Box RefBox(const Zoom& z, int i, int j, bool closed)
{
    int hx = (int)(z.sx() * 0.5f), hy = (int)(z.sy() * 0.5f);
    int ci = (int)(i * z.sy()), cj = (int)(j * z.sx());
    Box b;
    b.ra = std::max(0, (int)z.y0 - hy + ci);
    b.ca = std::max(0, (int)z.x0 - hx + cj);
    if (closed) {
        b.rb = std::min(z.sh - 1, (int)z.y0 + hy + ci) + 1;
        b.cb = std::min(z.sp - 1, (int)z.x0 + hx + cj) + 1;
    } else {
        b.rb = std::min(z.sh, (int)z.y0 + hy + ci);
        b.cb = std::min(z.sp, (int)z.x0 + hx + cj);
    }
    return b;
}

// Compares each channel with the exact mean over the open box, truncated. An empty box expects 0.
void ExpectBoxAverage(const Pic& src, const Pic& got, const Zoom& z)
{
    int worst = 0;
    for (int i = 0; i < z.dh; ++i)
        for (int j = 0; j < z.dw; ++j) {
            Box b = RefBox(z, i, j, false);
            for (int c = 0; c < 3; ++c) {
                double s = 0;
                // Zero when the box is empty, which happens when clipping leaves no rows or
                // columns.
                long long n = (long long)(b.cb - b.ca) * (b.rb - b.ra);
                for (int y = b.ra; y < b.rb; ++y)
                    for (int x = b.ca; x < b.cb; ++x) s += At(src, z, x, y, c);
                int expect = n > 0 ? (int)(s / n) : 0;
                int v = got[((size_t)i * z.dp + j) * 3 + c];
                worst = std::max(worst, std::abs(v - expect));
                // Single-precision 1/n may round the exact mean down by one.
                ASSERT_LE(std::abs(v - expect), 1) << "i " << i << " j " << j << " c " << c;
            }
        }
    EXPECT_LE(worst, 1);
}

// Every padding column must still hold the 0xEEEE fill.
void ExpectPaddingUntouched(const Pic& got, const Zoom& z)
{
    for (int i = 0; i < z.dh; ++i)
        for (int j = z.dw; j < z.dp; ++j)
            for (int c = 0; c < 3; ++c) ASSERT_EQ(got[((size_t)i * z.dp + j) * 3 + c], 0xEEEE);
}

// Calls any zoom through their shared signature: source, destination, then all sizes and corners
// as floats. The destination is prefilled with 0xEEEE so padding writes show up.
Pic RunZoom(void (*fn)(const unsigned short*, unsigned short*, float, float, float, float, float, float, float, float,
                       float),
            const Pic& src, const Zoom& z)
{
    Pic d((size_t)z.dp * z.dh * 3, 0xEEEE);
    fn(src.data(), d.data(), (float)z.dw, (float)z.dh, (float)z.dp, (float)z.sp, (float)z.sh, z.x0, z.y0, z.x1, z.y1);
    return d;
}

TEST_F(PreviewTest, NearestPixelMatchesReference)
{
    // A sub-rectangle at 1 : 1 with three padding columns, a full-frame reduction at sx = 37 / 13
    // = 2.85, and an enlargement from a fractional origin with one padding column.
    const Zoom zooms[] = {{20, 14, 23, 37, 23, 5, 3, 25, 17}, {13, 9, 13, 37, 23, 0, 0, 37, 23}, {50, 30, 51, 37, 23, 1.5f, 0.5f, 36, 22}};
    auto src = kqtest::MakePicture(37, 23, 21);
    for (const Zoom& z : zooms) {
        SCOPED_TRACE(testing::Message() << z.dw << "x" << z.dh);
        auto got = RunZoom(KQ_UI_zoomPreviewPictureSimple, src, z);
        // The zoom must equal the truncating reference everywhere, padding included.
        EXPECT_EQ(got, RefNearest(src, z));
    }
}

TEST_F(PreviewTest, BilinearMatchesReference)
{
    // Enlargements with and without padding, a fractional sub-rectangle, and a corner block where
    // the +1 neighbour clamps.
    const Zoom zooms[] = {{29, 19, 31, 37, 23, 0, 0, 37, 23},
                          {61, 47, 61, 37, 23, 0, 0, 37, 23},
                          {19, 13, 20, 37, 23, 3.5f, 2.25f, 30.5f, 20.75f},
                          {7, 5, 7, 37, 23, 30, 18, 37, 23}};  // the last column and row clamp
    auto src = kqtest::MakePicture(37, 23, 22);
    for (const Zoom& z : zooms) {
        SCOPED_TRACE(testing::Message() << z.dw << "x" << z.dh);
        auto got = RunZoom(KQ_UI_zoomPreviewPictureInterpolate, src, z);
        EXPECT_EQ(got, RefBilinear(src, z));
        ExpectPaddingUntouched(got, z);
        // And close to exact double-precision bilinear interpolation: each fraction is cut to
        // 1/16384 (up to 65535/16384 = 4 per axis) and each stage floors (1 each).
        for (int i = 0; i < z.dh; ++i)
            for (int j = 0; j < z.dw; ++j) {
                // Here the position itself is clamped to the last pixel, so past the edge the
                // exact value is that pixel's own value.
                double x = std::min<double>(j * z.sx() + z.x0, z.sp - 1), y = std::min<double>(i * z.sy() + z.y0, z.sh - 1);
                int xa = (int)x, ya = (int)y, xb = std::min(xa + 1, z.sp - 1), yb = std::min(ya + 1, z.sh - 1);
                double fx = x - xa, fy = y - ya;
                for (int c = 0; c < 3; ++c) {
                    double v = (At(src, z, xa, ya, c) * (1 - fx) + At(src, z, xb, ya, c) * fx) * (1 - fy) +
                               (At(src, z, xa, yb, c) * (1 - fx) + At(src, z, xb, yb, c) * fx) * fy;
                    ASSERT_NEAR(got[((size_t)i * z.dp + j) * 3 + c], v, 10.0) << i << "," << j;
                }
            }
    }
}

TEST_F(PreviewTest, BoxAverageMatchesReference)
{
    // Reductions with hx = 1 (37 -> 17, sx = 2.18), hx = 2 (37 -> 7, sx = 5.29) and hx = 6 (37 ->
    // 3), plus a fractional sub-rectangle whose x0 = 4.5 truncates to 4, written into a pitch of
    // 8.
    const Zoom zooms[] = {{17, 11, 19, 37, 23, 0, 0, 37, 23},
                          {7, 5, 7, 37, 23, 0, 0, 37, 23},
                          {6, 4, 8, 37, 23, 4.5f, 3.5f, 33, 21.5f},
                          {3, 2, 3, 37, 23, 0, 0, 37, 23}};
    auto src = kqtest::MakePicture(37, 23, 23);
    for (const Zoom& z : zooms) {
        SCOPED_TRACE(testing::Message() << z.dw << "x" << z.dh);
        auto got = RunZoom(KQ_UI_zoomPreviewPictureInterpolateLowQuantize, src, z);
        // The picture zoom averages over open boxes, unlike the weight-map zoom below.
        ExpectBoxAverage(src, got, z);
        ExpectPaddingUntouched(got, z);
    }
}

// The weight-map zoom works on one signed 16-bit channel and averages over closed boxes. Each
// result must be within 1 of the mean truncated toward zero.
TEST_F(PreviewTest, WeightMapBoxAverageUsesClosedBoxes)
{
    const int sw = 37, sh = 23;
    std::vector<short> src((size_t)sw * sh);
    for (int y = 0; y < sh; ++y)
        for (int x = 0; x < sw; ++x) src[(size_t)y * sw + x] = (short)((int)kqtest::Hash16(x, y, 0) - 32768);
    // In the third case, 37 -> 40 gives sx = 0.925 and hx = 0, so each closed box is the single
    // pixel trunc(j * sx).
    const Zoom zooms[] = {{17, 11, 17, sw, sh, 0, 0, 37, 23}, {5, 4, 6, sw, sh, 2, 1, 35, 22}, {40, 30, 40, sw, sh, 0, 0, 37, 23}};
    for (const Zoom& z : zooms) {
        SCOPED_TRACE(testing::Message() << z.dw << "x" << z.dh);
        // 0x5555 marks padding, which the zoom must not write.
        std::vector<short> got((size_t)z.dp * z.dh, 0x5555);
        KQ_UI_zoomPreviewWeightmapInterpolateLowQuantize(src.data(), got.data(), (float)z.dw, (float)z.dh, (float)z.dp,
                                                         (float)z.sp, (float)z.sh, z.x0, z.y0, z.x1, z.y1);
        for (int i = 0; i < z.dh; ++i)
            for (int j = 0; j < z.dp; ++j) {
                if (j >= z.dw) {
                    ASSERT_EQ(got[(size_t)i * z.dp + j], 0x5555);
                    continue;
                }
                Box b = RefBox(z, i, j, true);
                double s = 0;
                for (int y = b.ra; y < b.rb; ++y)
                    for (int x = b.ca; x < b.cb; ++x) s += src[(size_t)y * sw + x];
                double mean = s / ((double)(b.cb - b.ca) * (b.rb - b.ra));
                // trunc rounds negative means toward zero, matching the signed data.
                ASSERT_LE(std::fabs(got[(size_t)i * z.dp + j] - std::trunc(mean)), 1.0) << i << "," << j;
            }
    }
    // A 3 x 3 closed box around the centre of a tiny map: all nine values.
    const short tiny[9] = {1, 2, 3, 4, 5, 6, 7, 8, 9};
    short out = 0;
    // One destination pixel from the rectangle (1, 1)-(3.5, 3.5): sx = sy = 2.5, which gives the
    // half size of 1 noted below.
    KQ_UI_zoomPreviewWeightmapInterpolateLowQuantize(tiny, &out, 1, 1, 1, 3, 3, 1, 1, 3.5f, 3.5f);
    EXPECT_EQ(out, 5);  // hx = hy = 1: rows and columns 0..2, mean 45 / 9
}

TEST_F(PreviewTest, DispatchByReduction)
{
    auto src = kqtest::MakePicture(1000, 1000, 24);
    struct Case {
        int d;
        void (*expect)(const unsigned short*, unsigned short*, float, float, float, float, float, float, float, float,
                       float);
    };
    const Case cases[] = {{1000, KQ_UI_zoomPreviewPictureSimple},
                          {600, KQ_UI_zoomPreviewPictureInterpolate},
                          {400, KQ_UI_zoomPreviewPictureInterpolateLowQuantize}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.d);
        Zoom z{c.d, c.d, c.d, 1000, 1000, 0, 0, 1000, 1000};
        EXPECT_EQ(RunZoom(KQ_UI_zoomPreviewPicture, src, z), RunZoom(c.expect, src, z));
    }
    // 1000 -> 1000 is an exact copy.
    Zoom same{1000, 1000, 1000, 1000, 1000, 0, 0, 1000, 1000};
    // At equal size the result is the source itself, bit for bit.
    EXPECT_EQ(RunZoom(KQ_UI_zoomPreviewPicture, src, same), src);
    // 1000 -> 400: reduction 2.5, half size 1, destination (1, 1) averages source rows and
    // columns 1..2.
    Zoom box{400, 400, 400, 1000, 1000, 0, 0, 1000, 1000};
    auto got = RunZoom(KQ_UI_zoomPreviewPicture, src, box);
    for (int c = 0; c < 3; ++c) {
        int s = 0;
        for (int y = 1; y <= 2; ++y)
            for (int x = 1; x <= 2; ++x) s += src[((size_t)y * 1000 + x) * 3 + c];
        // Destination row 1, column 1: sx = 2.5 gives hx = 1 and an offset of trunc(2.5) = 2, so
        // columns 1..2. Integer division truncates, as in the box reference.
        EXPECT_EQ(got[(400 + 1) * 3 + c], s / 4) << c;
    }
}

// The output must not depend on the thread count. The cases cover an odd-sized box reduction, a
// bilinear zoom with pitch 803, and a same-size copy.
TEST_F(PreviewTest, ZoomsGiveTheSameBytesForEveryThreadCount)
{
    auto src = kqtest::MakePicture(1201, 901, 25);
    const Zoom zooms[] = {{517, 389, 517, 1201, 901, 0, 0, 1201, 901}, {800, 600, 803, 1201, 901, 0, 0, 1201, 901},
                          {1201, 901, 1201, 1201, 901, 0, 0, 1201, 901}};
    for (const Zoom& z : zooms) {
        Pic one;
        {
            // The guard's scope limits the single-thread setting to the reference run.
            kqtest::ThreadCountGuard guard(1);
            one = RunZoom(KQ_UI_zoomPreviewPicture, src, z);
        }
        for (int t : {2, 3, 8}) {
            kqtest::ThreadCountGuard guard(t);
            EXPECT_EQ(RunZoom(KQ_UI_zoomPreviewPicture, src, z), one) << t << " threads, " << z.dw;
        }
    }
}

TEST_F(PreviewTest, ZoomsRunConcurrentlyFromSeveralThreads)
{
    // Series jobs rebuild several previews at once, some from inside Qt's pool; each call
    // must keep to its own buffers and finish even when the pool is saturated.
    const Zoom z{397, 251, 397, 1201, 901, 0, 0, 1201, 901};
    // The expected results come from plain serial calls, made before any concurrent work starts.
    std::vector<Pic> sources, expected;
    for (int k = 0; k < 6; ++k) {
        sources.push_back(kqtest::MakePicture(1201, 901, 40 + k));
        expected.push_back(RunZoom(KQ_UI_zoomPreviewPicture, sources.back(), z));
    }
    // Only two zoom threads serve six pool jobs and three plain threads at once.
    kqtest::ThreadCountGuard guard(2);
    std::vector<Pic> got(6);
    QVector<QFuture<void>> jobs;
    for (int k = 0; k < 6; ++k)
        jobs.append(QtConcurrent::run([&, k] { got[k] = RunZoom(KQ_UI_zoomPreviewPicture, sources[k], z); }));
    std::vector<std::thread> threads;
    std::vector<Pic> fromThreads(3);
    for (int k = 0; k < 3; ++k)
        threads.emplace_back([&, k] { fromThreads[k] = RunZoom(KQ_UI_zoomPreviewPicture, sources[k], z); });
    // Both kinds of work must finish before the locals they reference are compared or destroyed.
    for (auto& t : threads) t.join();
    for (auto& j : jobs) j.waitForFinished();
    for (int k = 0; k < 6; ++k) EXPECT_EQ(got[k], expected[k]) << k;
    for (int k = 0; k < 3; ++k) EXPECT_EQ(fromThreads[k], expected[k]) << k;
}

// Each call has a null buffer or a zero or negative destination size. The destination must keep
// its 0xEEEE fill, so every call must return without writing.
TEST_F(PreviewTest, ZoomsIgnoreMissingBuffersAndEmptyDestinations)
{
    auto src = kqtest::MakePicture(8, 8);
    Pic dst(8 * 8 * 3, 0xEEEE);
    KQ_UI_zoomPreviewPicture(nullptr, dst.data(), 8, 8, 8, 8, 8, 0, 0, 8, 8);
    KQ_UI_zoomPreviewPicture(src.data(), dst.data(), 0, 8, 8, 8, 8, 0, 0, 8, 8);
    KQ_UI_zoomPreviewPictureInterpolate(src.data(), dst.data(), 4, -1, 8, 8, 8, 0, 0, 8, 8);
    KQ_UI_zoomPreviewPictureInterpolateLowQuantize(src.data(), nullptr, 4, 4, 4, 8, 8, 0, 0, 8, 8);
    for (uint16_t v : dst) EXPECT_EQ(v, 0xEEEE);
}

TEST_F(PreviewTest, SplineZoomReproducesLinearRamps)
{
    // A natural spline through samples of a straight line is that line.
    const int w = 20, h = 10;
    Pic src((size_t)w * h * 3);
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x) {
            // Red rises by 1000 per column, green by 3000 per row, and blue stays constant.
            src[((size_t)y * w + x) * 3 + 0] = (uint16_t)(1000 * x + 500);
            src[((size_t)y * w + x) * 3 + 1] = (uint16_t)(3000 * y + 100);
            src[((size_t)y * w + x) * 3 + 2] = 40000;
        }
    // The rectangle (2, 2)-(17, 7) into 10 x 5 gives sx = 1.5 and sy = 1, so destination (i, j)
    // samples x = 2 + 1.5j, y = 2 + i. Column j = 3 is x = 6.5, red 7000.
    Zoom z{10, 5, 10, w, h, 2, 2, 17, 7};
    auto got = RunZoom(KQ_UI_zoomPreviewInterpolateSpline, src, z);
    for (int i = 0; i < z.dh; ++i)
        for (int j = 0; j < z.dw; ++j) {
            double x = 2 + j * 1.5, y = 2 + i * 1.0;
            EXPECT_NEAR(got[((size_t)i * 10 + j) * 3 + 0], 1000 * x + 500, 1.5) << i << "," << j;
            EXPECT_NEAR(got[((size_t)i * 10 + j) * 3 + 1], 3000 * y + 100, 1.5);
            EXPECT_NEAR(got[((size_t)i * 10 + j) * 3 + 2], 40000, 1.0);
        }
}

TEST_F(PreviewTest, FloatZoomAveragesBilinearSamples)
{
    // Linear ramp in x: the symmetric samples around a position average to its value.
    const int w = 40, h = 12;
    std::vector<float> src((size_t)w * h * 3);
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x) {
            src[((size_t)y * w + x) * 3 + 0] = 0.01f * x;
            src[((size_t)y * w + x) * 3 + 1] = 0.5f;
            src[((size_t)y * w + x) * 3 + 2] = 0.02f * y;
        }
    std::vector<float> dst(10 * 3 * 3);
    // The rectangle 40 x 12 into 10 x 3 gives sx = sy = 4.
    KQ_UI_zoomPreviewPictureInterpolateQuantize(src.data(), dst.data(), 10, 3, 10, w, h, 0, 0, 40, 12);
    // sx = sy = 4: 5 x 5 samples one source pixel apart, reaching half a destination pixel
    // (2) each way; away from the edges their mean is the ramp at the centre.
    for (int i = 1; i < 3; ++i)
        for (int j = 1; j < 9; ++j) {
            // Column j is centred on source x = 4j. For j = 2 the samples x = 6..10 average 8,
            // which gives 0.08.
            EXPECT_NEAR(dst[((size_t)i * 10 + j) * 3 + 0], 0.01f * 4 * j, 1e-5) << i << "," << j;
            EXPECT_NEAR(dst[((size_t)i * 10 + j) * 3 + 1], 0.5f, 1e-6);
        }
}

// ---------------------------------------------------------------------------
// Displays

TEST_F(PreviewTest, ColourDisplayTakesHighBytesAndWalksColumnsInFixedPoint)
{
    const int w = 10, h = 3;
    auto src = kqtest::MakePicture(w, h, 30);
    // A 4 x 2 output in rows of 5. 0x12345678 marks cells that must stay untouched.
    std::vector<unsigned int> argb(4 * 2 + 2, 0x12345678u);  // destination pitch 5
    // The rectangle (0.5, 0.5)-(10, 3) into 4 x 2: sx = 9.5 / 4 = 2.375 and sy = 2.5 / 2 = 1.25.
    KQ_UI_previewColor(src.data(), argb.data(), 4, 2, 5, (float)w, (float)h, 0.5f, 0.5f, 10, 3);
    // Columns: (int)(0.5 * 16384) + j * (int)(2.375 * 16384), >> 14 -> 0, 2, 5, 7.
    const int cols[4] = {0, 2, 5, 7};
    for (int i = 0; i < 2; ++i) {
        // Rows are truncated in floating point: i = 1 gives 1.75, which is row 1.
        int row = (int)(i * 1.25f + 0.5f);
        for (int j = 0; j < 4; ++j) {
            const uint16_t* p = &src[((size_t)row * w + cols[j]) * 3];
            // Opaque alpha, then the high byte of red, green and blue.
            unsigned int expect = 0xFF000000u | (p[0] >> 8) << 16 | (p[1] >> 8) << 8 | (p[2] >> 8);
            EXPECT_EQ(argb[i * 5 + j], expect) << i << "," << j;
        }
        EXPECT_EQ(argb[i * 5 + 4], 0x12345678u);  // pitch padding untouched
    }
}

TEST_F(PreviewTest, LimitPixelViewTable)
{
    struct Case {
        uint16_t v;
        unsigned int argb;
    };
    // The rows fit three bands. From 0xE000 up the colours run from yellow to red, from 0x2000 up
    // to below that the pixel shows grey, and below 0x2000 the colours run from magenta to blue.
    const Case cases[] = {
        {65535, 0xFFFF0000u},  // white: pure red
        {57344, 0xFFFFFF00u},  // 0xE000: just above the highlight threshold, yellow
        {61440, 0xFFFF7F00u},  // green 2047 - (245760 >> 7)
        {32768, 0xFF808080u},  // mid grey 131072 >> 10
        {8192, 0xFF202020u},   // q = 0x2000: mid tone, grey 32
        {8191, 0xFFFF00FFu},   // q = 0x1FFF: shadow, red 32764 >> 7 = 255
        {4096, 0xFF8000FFu},   // shadow: red 16384 >> 7
        {0, 0xFF0000FFu},      // black: blue
    };
    KQ_UI_SetLimitPixelMode(1);
    for (const Case& c : cases) {
        auto pic = kqtest::MakeUniform(2, 2, c.v, c.v, c.v);
        unsigned int out[4] = {};
        // A uniform 2 x 2 picture at 1 : 1. Any output pixel would do, and the last one is
        // checked.
        KQ_UI_previewColor(pic.data(), out, 2, 2, 2, 2, 2, 0, 0, 2, 2);
        EXPECT_EQ(out[3], c.argb) << c.v;
    }
}

TEST_F(PreviewTest, WeightMapDisplayTable)
{
    struct Case {
        uint16_t w;
        short o;
        unsigned int argb;
    };
    // The rows fit grey = clamp(w + 2 * o, 0, 65535) >> 8. For example, 40000 - 20000 = 20000
    // gives 78 = 0x4E, 100 + 156 = 256 gives 1, and 65535 + 20000 saturates to 255.
    const Case cases[] = {{40000, -10000, 0xFF4E4E4Eu}, {40000, -30000, 0xFF000000u}, {65535, 10000, 0xFFFFFFFFu},
                          {256, 0, 0xFF010101u},        {255, 0, 0xFF000000u},        {0, 32767, 0xFFFFFFFFu},
                          {65535, 0, 0xFFFFFFFFu},      {100, 78, 0xFF010101u}};
    for (const Case& c : cases) {
        unsigned short wm[4] = {c.w, c.w, c.w, c.w};
        short om[4] = {c.o, c.o, c.o, c.o};
        unsigned int out[4] = {};
        KQ_UI_previewWeightmap(wm, om, out, 2, 2, 2, 2, 2, 0, 0, 2, 2);
        EXPECT_EQ(out[0], c.argb) << c.w << " " << c.o;
    }
}

TEST_F(PreviewTest, WeightMapFusionHandWorked)
{
    // Picture (0x4000, 0x8000, 0xC000), strength 0.5 (C = 8192):
    //   red   <- map 65535:              (8192 * 65535 + 16384 * 8192) >> 22 = 159
    //   green <- 30000 + 2 * -20000 < 0: (0 + 32768 * 8192) >> 22 = 64
    //   blue  <- no map:                 (49152 * 8192) >> 22 = 96
    auto pic = kqtest::MakeUniform(3, 2, 0x4000, 0x8000, 0xC000);
    std::vector<unsigned short> w1(6, 65535), w2(6, 30000);
    std::vector<short> o2(6, -20000);
    std::vector<unsigned int> out(6);
    // After the rectangle and the strength come three weight maps and then three offset maps, one
    // of each for red, green and blue. A null map leaves that channel without a map.
    KQ_UI_previewWeightmapFusion(3, 2, 3, 3, 2, pic.data(), 0, 0, 3, 2, 0.5f, w1.data(), w2.data(), nullptr, nullptr,
                                 o2.data(), nullptr, out.data());
    for (unsigned int v : out) EXPECT_EQ(v, 0xFF000000u | 159u << 16 | 64u << 8 | 96u);
    // Above 65535 the weight saturates; strength 1 shows only the weights (w >> 8).
    std::vector<unsigned short> w3(6, 60000);
    std::vector<short> o3(6, 10000);
    // Blue now has weight 60000 and offset 10000, and 60000 + 20000 saturates. Red has no offset,
    // so 65535 gives 255, and green 30000 gives 117.
    KQ_UI_previewWeightmapFusion(3, 2, 3, 3, 2, pic.data(), 0, 0, 3, 2, 1.0f, w1.data(), w2.data(), w3.data(), nullptr,
                                 nullptr, o3.data(), out.data());
    for (unsigned int v : out) EXPECT_EQ(v, 0xFF000000u | 255u << 16 | (30000u >> 8) << 8 | 255u);
    // Strength 0 is the plain picture; in limit-pixel mode its clipping colours.
    KQ_UI_previewWeightmapFusion(3, 2, 3, 3, 2, pic.data(), 0, 0, 3, 2, 0.0f, w1.data(), nullptr, nullptr, nullptr,
                                 nullptr, nullptr, out.data());
    // At strength 0 the weight map is ignored: 0x4000, 0x8000 and 0xC000 show their high bytes 40,
    // 80 and C0.
    EXPECT_EQ(out[0], 0xFF4080C0u);
    auto white = kqtest::MakeUniform(3, 2, 65535, 65535, 65535);
    KQ_UI_SetLimitPixelMode(1);
    KQ_UI_previewWeightmapFusion(3, 2, 3, 3, 2, white.data(), 0, 0, 3, 2, 0.0f, nullptr, nullptr, nullptr, nullptr,
                                 nullptr, nullptr, out.data());
    EXPECT_EQ(out[0], 0xFFFF0000u);
}

TEST_F(PreviewTest, WeightMapFusionClampsRowsAtTheBottom)
{
    // 1 x 2 source rows of different grey; a region 4 rows high repeats the last row.
    std::vector<uint16_t> pic = {0x1000, 0x1000, 0x1000, 0x2000, 0x2000, 0x2000};
    std::vector<unsigned int> out(4);
    // The rectangle is 4 rows high but the source has only 2. With sy = 1, row 1 and the rows past
    // the end all read source row 1.
    KQ_UI_previewWeightmapFusion(1, 4, 1, 1, 2, pic.data(), 0, 0, 1, 4, 0.0f, nullptr, nullptr, nullptr, nullptr,
                                 nullptr, nullptr, out.data());
    EXPECT_EQ(out[0], 0xFF101010u);
    for (int i = 1; i < 4; ++i) EXPECT_EQ(out[i], 0xFF202020u) << i;
}

TEST_F(PreviewTest, MagnifierGrid)
{
    // 105 x 105 from 7 x 7 cells of 15 x 15 pixels.
    std::vector<unsigned int> cells(49), img(105 * 105, 0);
    // Distinct colours per cell with a zero alpha, so the opaque alpha in the output must come
    // from the grid drawing.
    for (int k = 0; k < 49; ++k) cells[k] = 0x00010203u * (unsigned)(k + 1);
    KQ_UI_previewPixelGrid(105, 105, 7, 7, cells.data(), img.data());
    for (int y = 0; y < 105; ++y)
        for (int x = 0; x < 105; ++x) {
            // Each cell is 15 x 15. Its first and last local rows and columns form its frame.
            int c = x / 15, r = y / 15, lx = x % 15, ly = y % 15;
            bool edge = lx == 0 || ly == 0 || lx == 14 || ly == 14;
            bool outer = x == 0 || y == 0 || x == 104 || y == 104;
            // Frames are white on the image's outer edge and around the centre cell (3, 3), and
            // dark grey elsewhere. Inside a frame the cell's colour is drawn opaque.
            unsigned int expect = !edge                 ? cells[r * 7 + c] | 0xFF000000u
                                  : outer               ? 0xFFFFFFFFu
                                  : (c == 3 && r == 3) ? 0xFFFFFFFFu
                                                        : 0xFF2E2E2Eu;
            ASSERT_EQ(img[(size_t)y * 105 + x], expect) << x << "," << y;
        }
}

// ---------------------------------------------------------------------------
// Lines

std::vector<std::pair<int, int>> Lit(const std::vector<uint16_t>& pic, int w, int h)
{
    // Lists the pixels whose red channel is nonzero. Every line in these tests is drawn with a
    // nonzero red.
    std::vector<std::pair<int, int>> out;
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x)
            if (pic[((size_t)y * w + x) * 3] != 0) out.emplace_back(x, y);
    return out;
}

TEST_F(PreviewTest, LineTable)
{
    using P = std::vector<std::pair<int, int>>;
    struct Case {
        float x0, y0, x1, y1;
        P lit;
    };
    // The far end is not drawn: (2, 5) -> (8, 5) lights columns 2..7.
    const Case cases[] = {
        {10, 10, 10.5f, 10, {}},                          // shorter than 1: nothing
        {10, 10, 10, 10, {{10, 10}}},                     // a point: one pixel
        {2, 5, 8, 5, {{2, 5}, {3, 5}, {4, 5}, {5, 5}, {6, 5}, {7, 5}}},
        {4, 1, 4, 6, {{4, 1}, {4, 2}, {4, 3}, {4, 4}, {4, 5}}},
        {0, 0, 3, 3, {{0, 0}, {1, 1}, {2, 2}}},           // 4 steps at 0.35, 1.06, 1.77, 2.47
        {-5, 2, 5, 2, {{0, 2}, {1, 2}, {2, 2}, {3, 2}, {4, 2}}},  // outside skipped, -0.5 truncates to 0
        {14, 3, 20, 3, {{14, 3}, {15, 3}}},               // clipped at the right edge
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.x0 << "," << c.y0 << " -> " << c.x1 << "," << c.y1);
        std::vector<uint16_t> pic(16 * 12 * 3, 0);
        EXPECT_EQ(KQ_lineToBuffer(pic.data(), 16, 12, 1, 2, 3, c.x0, c.y0, c.x1, c.y1), KQ_OK);
        P lit = Lit(pic, 16, 12);
        // Sorting by row and then column makes the comparison independent of drawing order.
        std::sort(lit.begin(), lit.end(), [](auto a, auto b) { return a.second != b.second ? a.second < b.second : a.first < b.first; });
        P expect = c.lit;
        std::sort(expect.begin(), expect.end(), [](auto a, auto b) { return a.second != b.second ? a.second < b.second : a.first < b.first; });
        EXPECT_EQ(lit, expect);
    }
    // A null buffer returns an error instead of drawing.
    EXPECT_EQ(KQ_lineToBuffer(nullptr, 4, 4, 1, 1, 1, 0, 0, 3, 3), KQ_ERR_NOBUFFER);
}

TEST_F(PreviewTest, ThickLineAndArgbLine)
{
    std::vector<uint16_t> pic(8 * 8 * 3, 0);
    // A point at (3, 3) with colour (7, 8, 9) lights the 3 x 3 square from (2, 2) to (4, 4).
    EXPECT_EQ(KQ_lineToBuffer3x3(pic.data(), 8, 8, 7, 8, 9, 3, 3, 3, 3), KQ_OK);
    auto lit = Lit(pic, 8, 8);
    EXPECT_EQ(lit.size(), 9u);
    for (auto [x, y] : lit) {
        EXPECT_TRUE(x >= 2 && x <= 4 && y >= 2 && y <= 4);
        EXPECT_EQ(pic[((size_t)y * 8 + x) * 3 + 2], 9);
    }
    std::fill(pic.begin(), pic.end(), 0);
    // The square around (0, 0) keeps only columns and rows 0..1.
    KQ_lineToBuffer3x3(pic.data(), 8, 8, 1, 1, 1, 0, 0, 0, 0);  // corner: clipped to 2 x 2
    EXPECT_EQ(Lit(pic, 8, 8).size(), 4u);

    // ARGB with a pitch: at most `height` steps.
    std::vector<unsigned int> img(10 * 5, 0);
    // Of the line from (0, 0) to (20, 0), only columns 0..4 of the first row are lit, opaque in
    // colour 0x123456. The rest of the image stays zero.
    EXPECT_EQ(KQ_lineToArgbPitchBuffer(img.data(), 10, 8, 5, 0x12, 0x34, 0x56, 0, 0, 20, 0), KQ_OK);
    for (int x = 0; x < 10; ++x) EXPECT_EQ(img[x], x < 5 ? 0xFF123456u : 0u) << x;
    EXPECT_EQ(KQ_lineToArgbPitchBuffer(nullptr, 10, 8, 5, 0, 0, 0, 0, 0, 1, 1), KQ_ERR_NOBUFFER);
}

// ---------------------------------------------------------------------------
// Splines

TEST_F(PreviewTest, SplinesHandWorked)
{
    // Natural spline through (0,0), (1,1), (2,0): c1 = -1.5, b0 = 1.5, d0 = -0.5, so
    // S(0.5) = 0.75 - 0.0625 and, by symmetry, S(1.5) the same.
    const float x3[3] = {0, 1, 2}, y3[3] = {0, 1, 0};
    EXPECT_NEAR(KQ_CubicNPtSpline(3, x3, y3, 0.5f), 0.6875f, 1e-6);
    EXPECT_NEAR(KQ_CubicNPtSpline(3, x3, y3, 1.5f), 0.6875f, 1e-6);
    EXPECT_NEAR(KQ_CubicNPtSpline(3, x3, y3, 1.0f), 1.0f, 1e-6);
    // Straight lines stay straight, also below the first and beyond the last knot.
    const float x4[4] = {0, 1.0f / 3, 2.0f / 3, 1}, y4[4] = {0.1f, 0.3f, 0.5f, 0.7f};
    // Points inside and outside the knots all lie on 0.1 + 0.6t.
    for (float t : {-0.2f, 0.0f, 0.2f, 0.5f, 0.9f, 1.0f, 1.3f}) EXPECT_NEAR(KQ_CubicNPtSpline(4, x4, y4, t), 0.1f + 0.6f * t, 1e-5) << t;
    // Many knots take the heap path and still interpolate.
    std::vector<float> xs(40), ys(40);
    for (int i = 0; i < 40; ++i) {
        xs[i] = (float)i;
        ys[i] = 2.0f * i - 3.0f;
    }
    EXPECT_NEAR(KQ_CubicNPtSpline(40, xs.data(), ys.data(), 17.25f), 31.5f, 1e-3);
    // With fewer than two knots the spline gives 0.
    EXPECT_EQ(KQ_CubicNPtSpline(0, x3, y3, 0.5f), 0.0f);
    EXPECT_EQ(KQ_CubicNPtSpline(1, x3, y3, 0.5f), 0.0f);
    // Lagrange through four samples of 1 + 2t - t^2 is that parabola.
    const float yq[4] = {1.0f, 1 + 2.0f / 3 - 1.0f / 9, 1 + 4.0f / 3 - 4.0f / 9, 2.0f};
    // 1 + 2 * 0.3 - 0.09 = 1.51.
    EXPECT_NEAR(KQ_LagrangeNPtSpline(4, x4, yq, 0.3f), 1.51f, 1e-5);
    EXPECT_EQ(KQ_LagrangeNPtSpline(0, x4, yq, 0.3f), 0.0f);
}

#ifndef NDEBUG
// Runs only in builds with assertions. Each call below gives a rectangle outside the source and
// must abort with the matching message.
TEST(PreviewDeathTest, DisplaysAssertTheirRectangle)
{
    // The threadsafe style runs the dying statement in a newly started process rather than a plain
    // fork.
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    // This test does not use the fixture, so it initialises the library itself.
    kqtest::InitLibrary();
    std::vector<uint16_t> pic(4 * 4 * 3, 0);
    std::vector<unsigned int> out(16);
    // The rectangle reaches column 6 of a picture 4 wide.
    EXPECT_DEATH(KQ_UI_previewColor(pic.data(), out.data(), 4, 4, 4, 4, 4, 0, 0, 6, 4), "source columns");
    // The rectangle starts at row -2. The ARGB buffer, seen as 16-bit values, is large enough for
    // the 2 x 2 RGB output.
    EXPECT_DEATH(KQ_UI_zoomPreviewPictureSimple(pic.data(), reinterpret_cast<unsigned short*>(out.data()), 2, 2, 2, 4, 4, 0,
                                                -2, 2, 2),
                 "source rows");
}
#endif

}  // namespace
