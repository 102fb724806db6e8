// De-ghost bitmaps, KQ_CalcDeGhost, the signed-map blurs and the brush. Expected values
// are hand-worked or come from direct (non-running-sum) references of the definitions.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstring>
#include <vector>

#include "scene.h"
#include "series/KQ_deghost.h"
#include "testutil.h"

namespace {

using Pic = std::vector<uint16_t>;
using Bmp = std::vector<unsigned char>;
using Map = std::vector<short>;

// Luminance index for the global references: (R + 2G + B) / 16 over 16-bit channels, so white
// gives 262140 / 16 = 16383 and a grey of channel value 4i gives index i.
int LumIndex(const Pic& p, size_t i)
{
    return (p[i * 3] + 2 * p[i * 3 + 1] + p[i * 3 + 2]) / 16;
}

// 45th / 55th percentile fractions: the j with cum(j) < t <= cum(j + 1) is one below the
// t-th smallest sample (1-based), when that sample is above 0.
void ReferenceFractions(const Pic& pic, int w, int h, float& lo, float& up)
{
    // Samples a grid with a step of max(1, size / 400) on each axis, so a 900-wide row is read at
    // every second column while short axes and single columns are read in full.
    std::vector<int> s;
    for (int y = 0; y < h; y += std::max(1, h / 400))
        for (int x = 0; x < w; x += std::max(1, w / 400)) s.push_back(LumIndex(pic, (size_t)y * w + x));
    std::sort(s.begin(), s.end());
    const long long n = (long long)s.size();
    // Returns the t-th smallest sample minus one as a fraction of 16383. A target below 1 (two
    // samples or fewer for the 45% target) or a zero sample falls back to the default, which is
    // why a black picture reports 0 and 1.
    auto frac = [&](long long t, float dflt) {
        if (t < 1 || s[(size_t)t - 1] < 1) return dflt;
        return (float)(s[(size_t)t - 1] - 1) / 16383.0f;
    };
    // Integer percent of the sample count; for the 100-pixel ramp the targets are samples 45 and
    // 55, which hold indices 44 and 54.
    lo = frac(n * 45 / 100, 0.0f);
    up = frac(n * 55 / 100, 1.0f);
}

Bmp ReferenceGlobal(const Pic& pic, int w, int h)
{
    float lo, up;
    ReferenceFractions(pic, w, h, lo, up);
    // Turns the fractions back into integer thresholds on the same 0..16383 scale as LumIndex.
    const int a = (int)(lo * 16383.0f), b = (int)(16383.0f * up);
    Bmp out((size_t)w * h);
    for (size_t i = 0; i < out.size(); ++i) {
        const int l = LumIndex(pic, i);
        // Above the upper threshold is 1, below the lower is 0, and the band between, bounds
        // included, stays 2; on the ramp pixel 10 gives 0, pixel 50 gives 2 and pixel 90 gives 1.
        out[i] = l > b ? 1 : (l >= a ? 2 : 0);
    }
    return out;
}

Bmp ReferenceLocal(const Pic& pic, int w, int h)
{
    // The local reference uses a coarser 0..255 luminance, (R + 2G + B) >> 10, so a grey of 500
    // maps to 1 and a grey of 65000 maps to 253.
    auto lum = [&](int x, int y) {
        const uint16_t* p = &pic[((size_t)y * w + x) * 3];
        return (p[0] + 2 * p[1] + p[2]) >> 10;
    };
    Bmp out((size_t)w * h);
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x) {
            int hist[256] = {0}, n = 0;
            // Diamond window with |dx| + |dy| <= 7, up to 113 pixels, clipped at the picture
            // edges. Rows below 1 are skipped, so row 0 never enters a histogram and a one-row
            // picture gets no samples at all.
            for (int k = -7; k <= 7; ++k) {
                const int yy = y + k;
                if (yy < 1 || yy > h - 1) continue;
                for (int xx = x - (7 - std::abs(k)); xx <= x + (7 - std::abs(k)); ++xx)
                    if (xx >= 0 && xx < w) {
                        ++hist[lum(xx, yy)];
                        ++n;
                    }
            }
            // An empty window, as in the 1x1 and 25x1 cases, leaves the pixel undecided.
            if (n == 0) {
                out[(size_t)y * w + x] = 2;
                continue;
            }
            // Finds the first bin whose running count exceeds the target and returns bin / 255;
            // bin 255 is not searched, so a target still unmet by then yields 1.0.
            auto level = [&](int target) {
                int cum = 0;
                for (int b = 0; b < 255; ++b) {
                    cum += hist[b];
                    if (cum > target) return (float)b / 255.0f;
                }
                return 1.0f;
            };
            // The 45% and 55% levels converted back to whole bins L and U.
            const int L = (int)(level(n * 45 / 100) * 255.0f), U = (int)(level(n * 55 / 100) * 255.0f);
            const int u = lum(x, y);
            // Pixels at 8 or below, or above 247, stay 2 whatever the window says; this covers the
            // 500 and 65000 greys the test plants.
            out[(size_t)y * w + x] = (u > U && u <= 247) ? 1 : (u < L && u > 8) ? 0 : 2;
        }
    return out;
}

// Direct blur: every output sums its 2n neighbours afresh; indices clamped or wrapped.
Map ReferenceBlur(const Map& src, int w, int h, float total, float passes, bool wrap)
{
    Map cur = src;
    // Passes are truncated to an integer, while the per-pass radius n divides the total by the
    // float pass count, so 12 over 2 gives n = 6 and 3 over 3 gives n = 1.
    const int P = (int)passes;
    if (P <= 0) return src;  // before the division: no pass has no width
    int n = (int)(total / passes);
    if (n <= 0) return src;
    // The radius is capped by the width only, and the same n also serves the vertical pass; a
    // 17-wide map asked for 40 gets 16, and a 1-wide map is returned unchanged.
    n = std::min(n, w - 1);
    if (n <= 0) return src;
    // Fixed-point reciprocal of the window length 2n: each sum is shifted down 8 bits, multiplied
    // by k and shifted down again, giving about sum / 2n.
    const long long k = 65536 / (2 * n);
    // Wrapping takes the index modulo the size, bringing negatives into range; clamping repeats
    // the edge pixel instead.
    auto idx = [wrap](int i, int m) { return wrap ? ((i % m) + m) % m : std::min(std::max(i, 0), m - 1); };
    for (int p = 0; p < P; ++p) {
        // Each pass blurs the rows of cur into tmp, then the columns of tmp into out, and the next
        // pass starts from out.
        Map tmp(src.size()), out(src.size());
        for (int y = 0; y < h; ++y)
            for (int x = 0; x < w; ++x) {
                long long s = 0;
                // The window spans x - n + 1 to x + n, one more pixel to the right than to the
                // left.
                for (int i = x - n + 1; i <= x + n; ++i) s += cur[(size_t)y * w + idx(i, w)];
                // With n = 5 and k = 6553, ten samples of 1000 sum to 10000, 10000 >> 8 = 39, and
                // 39 * 6553 >> 8 = 998. For -1000 the shift rounds down to -40, which yields
                // -1024.
                tmp[(size_t)y * w + x] = (short)(((s >> 8) * k) >> 8);
            }
        for (int y = 0; y < h; ++y)
            for (int x = 0; x < w; ++x) {
                long long s = 0;
                for (int i = y - n + 1; i <= y + n; ++i) s += tmp[(size_t)idx(i, h) * w + x];
                out[(size_t)y * w + x] = (short)(((s >> 8) * k) >> 8);
            }
        cur = out;
    }
    return cur;
}

// Sets the two parameter entries that the blur reads as total radius and pass count, leaving the
// rest at the test defaults.
KQ_Params BlurParams(float total, float passes)
{
    KQ_Params p = kqtest::DefaultParams();
    p.p[0][0] = total;
    p.p[1][0] = passes;
    return p;
}

Map RandomMap(int w, int h, uint32_t seed)
{
    Map m((size_t)w * h);
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x) m[(size_t)y * w + x] = (short)((int)kqtest::Hash16(x, y, 1, seed) - 32768);
    for (short& v : m) v = std::max<short>(v, -32767);
    return m;
}

class DeGhostTest : public ::testing::Test {
protected:
    // Resets the mode to local before every test, because a test that switches it to global leaves
    // the setting behind.
    void SetUp() override
    {
        kqtest::InitLibrary();
        KQ_UI_SetDeGhostLocalMode(1);
    }
};

TEST_F(DeGhostTest, GlobalBitmapMatchesReference)
{
    // Ramp of indices 0..99: cum(j) = j + 1, so cum(43) < 45 <= cum(44) and
    // cum(53) < 55 <= cum(54): the fractions are 43/16383 and 53/16383.
    {
        Pic pic(100 * 3);
        // Grey ramp whose pixel i has channel value 4i and luminance index i.
        for (int i = 0; i < 100; ++i) pic[i * 3] = pic[i * 3 + 1] = pic[i * 3 + 2] = (uint16_t)(i * 4);
        Bmp b(100);
        float lo = -1, up = -1;
        KQ_convertToDeGhostMTB(pic.data(), b.data(), 10, 10, &lo, &up);
        EXPECT_FLOAT_EQ(lo, 43.0f / 16383.0f);
        EXPECT_FLOAT_EQ(up, 53.0f / 16383.0f);
        EXPECT_EQ(b, ReferenceGlobal(pic, 10, 10));
        EXPECT_EQ(b[10], 0);
        EXPECT_EQ(b[50], 2);
        EXPECT_EQ(b[90], 1);
    }
    // The cases cover a plain picture, a 900-wide strip sampled at every other column, and a
    // single column, each at a different gain.
    for (auto [w, h, gain] : {std::tuple{64, 48, 1.0}, std::tuple{900, 5, 4.0}, std::tuple{1, 30, 0.25}}) {
        SCOPED_TRACE(::testing::Message() << w << "x" << h);
        const Pic pic = scene::Shifted(w, h, 0, 0, gain);
        Bmp b((size_t)w * h);
        float lo, up, rlo, rup;
        KQ_convertToDeGhostMTB(pic.data(), b.data(), w, h, &lo, &up);
        ReferenceFractions(pic, w, h, rlo, rup);
        EXPECT_FLOAT_EQ(lo, rlo);
        EXPECT_FLOAT_EQ(up, rup);
        EXPECT_EQ(b, ReferenceGlobal(pic, w, h));
    }
    // A black picture: the targets are reached at bin 0 already, fractions stay 0 and 1.
    const Pic black = kqtest::MakeUniform(8, 8, 0, 0, 0);
    Bmp b(64);
    float lo = -1, up = -1;
    KQ_convertToDeGhostMTB(black.data(), b.data(), 8, 8, &lo, &up);
    EXPECT_EQ(lo, 0.0f);
    EXPECT_EQ(up, 1.0f);
}

TEST_F(DeGhostTest, LocalBitmapMatchesReference)
{
    for (auto [w, h] : {std::pair{40, 30}, std::pair{15, 15}, std::pair{3, 20}, std::pair{20, 2}, std::pair{1, 1},
                        std::pair{25, 1}}) {
        SCOPED_TRACE(::testing::Message() << w << "x" << h);
        Pic pic = scene::Shifted(w, h, 0, 0, 3.0);
        // Include very dark and very bright pixels, which must stay undecided.
        for (int i = 0; i < w * h; i += 7) pic[(size_t)i * 3] = pic[(size_t)i * 3 + 1] = pic[(size_t)i * 3 + 2] = 500;
        for (int i = 3; i < w * h; i += 11)
            pic[(size_t)i * 3] = pic[(size_t)i * 3 + 1] = pic[(size_t)i * 3 + 2] = 65000;
        // Filled with 9, a value the function does not produce, so any unwritten pixel fails the
        // comparison.
        Bmp b((size_t)w * h, 9);
        float lo, up, glo, gup;
        KQ_convertToDeGhostMTBlocal(pic.data(), b.data(), w, h, &lo, &up);
        EXPECT_EQ(b, ReferenceLocal(pic, w, h));
        Bmp g((size_t)w * h);
        KQ_convertToDeGhostMTB(pic.data(), g.data(), w, h, &glo, &gup);
        // The local variant still reports the same fractions as the global one.
        EXPECT_EQ(lo, glo);
        EXPECT_EQ(up, gup);
    }
}

// Preview 128 x 128 and full 256 x 256 maps; an object at a different place in the
// exposure than in the master.
struct GhostFixture {
    // The full map is exactly twice the preview in each direction.
    static constexpr int pw = 128, ph = 128, fw = 256, fh = 256;
    Pic master, exposure;
    Bmp masterBitmap;

    // A bright textured object (its own texture, 3x brighter than the background).
    static void Square(Pic& p, int x0, int y0, int size)
    {
        const Pic object = scene::Shifted(size, size, 0, 0, 3.0, 77);
        for (int y = 0; y < size; ++y)
            for (int x = 0; x < size; ++x)
                for (int c = 0; c < 3; ++c)
                    p[((size_t)(y0 + y) * pw + x0 + x) * 3 + c] = object[((size_t)y * size + x) * 3 + c];
    }

    explicit GhostFixture(bool local, bool moved = true)
    {
        // Both pictures share one background. The exposure is copied before the object is placed,
        // so the object sits at (10, 10) in the master and at (90, 90), or again at (10, 10), in
        // the exposure.
        master = scene::Shifted(pw, ph, 0, 0, 1.0, 1001);
        exposure = master;
        Square(master, 10, 10, 20);
        Square(exposure, moved ? 90 : 10, moved ? 90 : 10, 20);
        masterBitmap.resize((size_t)pw * ph);
        // Null is passed for both fraction outputs, since only the bitmap is used.
        if (local)
            KQ_convertToDeGhostMTBlocal(master.data(), masterBitmap.data(), pw, ph, nullptr, nullptr);
        else
            KQ_convertToDeGhostMTB(master.data(), masterBitmap.data(), pw, ph, nullptr, nullptr);
    }
    // Compares the exposure with the master bitmap at the given strength; the tests read 1 as
    // painted, 0 as untouched and -2 as a null exposure.
    int Run(float strength, Map& preview, Map& full) const
    {
        return KQ_CalcDeGhost(pw, ph, fw, fh, exposure.data(), masterBitmap.data(), strength, preview.data(),
                              full.data());
    }
};

// Distance from (x, y) to the nearest pixel of the square [x0, x0 + s) x [y0, y0 + s).
double DistToSquare(double x, double y, double x0, double y0, double s)
{
    // Zero inside the column span, otherwise the gap to the nearest column; s - 1 makes the last
    // pixel inclusive, so x = 35 against [10, 30) gives 6.
    const double dx = std::max({x0 - x, 0.0, x - (x0 + s - 1)});
    const double dy = std::max({y0 - y, 0.0, y - (y0 + s - 1)});
    return std::sqrt(dx * dx + dy * dy);
}

TEST_F(DeGhostTest, MovedObjectGetsNegativeOffsetsOnlyWhereItMoved)
{
    for (int local : {1, 0}) {
        SCOPED_TRACE(local ? "local" : "global");
        KQ_UI_SetDeGhostLocalMode(local);
        const GhostFixture fx(local != 0);
        Map preview(GhostFixture::pw * GhostFixture::ph, 0), full(GhostFixture::fw * GhostFixture::fh, 0);
        ASSERT_EQ(fx.Run(0.5f, preview, full), 1);
        // Both places of the object are painted negative at their centres.
        EXPECT_LT(preview[20 * 128 + 20], -2000);
        EXPECT_LT(preview[100 * 128 + 100], -2000);
        EXPECT_LT(full[40 * 256 + 40], -2000);
        EXPECT_LT(full[200 * 256 + 200], -2000);
        // Nothing positive anywhere, nothing beyond a dab's reach (block of 16 + radius 36).
        for (int y = 0; y < 128; ++y)
            for (int x = 0; x < 128; ++x) {
                const short v = preview[(size_t)y * 128 + x];
                ASSERT_LE(v, 0);
                if (v < 0) {
                    // The bound is in preview pixels and is measured from both positions of the
                    // 20-pixel object.
                    ASSERT_LT(std::min(DistToSquare(x, y, 10, 10, 20), DistToSquare(x, y, 90, 90, 20)), 16 + 36 + 1)
                        << x << "," << y;
                }
            }
        for (int y = 0; y < 256; ++y)
            for (int x = 0; x < 256; ++x) {
                const short v = full[(size_t)y * 256 + x];
                ASSERT_LE(v, 0);
                if (v < 0) {
                    // At full scale the object squares and the allowed reach both double.
                    ASSERT_LT(std::min(DistToSquare(x, y, 20, 20, 40), DistToSquare(x, y, 180, 180, 40)),
                              2 * (16 + 36) + 2)
                        << x << "," << y;
                }
            }
        // Corners far from both objects must stay exactly 0.
        EXPECT_EQ(preview[5 * 128 + 125], 0);
        EXPECT_EQ(full[10 * 256 + 250], 0);
        // The full map is the preview map at twice the scale, up to the dabs' rounding.
        int far = 0;
        for (int y = 0; y < 128; ++y)
            for (int x = 0; x < 128; ++x)
                far += std::abs(full[(size_t)(2 * y) * 256 + 2 * x] - preview[(size_t)y * 128 + x]) > 1500;
        EXPECT_LT(far, 128 * 128 * 3 / 100);
    }
}

TEST_F(DeGhostTest, AgreeingExposureStaysUntouched)
{
    for (int local : {1, 0}) {
        SCOPED_TRACE(local ? "local" : "global");
        KQ_UI_SetDeGhostLocalMode(local);
        const GhostFixture fx(local != 0, false);
        // Distinct fill values show that a zero return writes nothing to either map.
        Map preview(128 * 128, 7), full(256 * 256, -3);
        EXPECT_EQ(fx.Run(1.0f, preview, full), 0);
        EXPECT_EQ(preview, Map(128 * 128, 7));
        EXPECT_EQ(full, Map(256 * 256, -3));
    }
    // A nearly white exposure has too little information and is left alone.
    const GhostFixture fx(true);
    const Pic white = kqtest::MakeUniform(128, 128, 65535, 65535, 65535);
    Map preview(128 * 128, 0), full(256 * 256, 0);
    EXPECT_EQ(KQ_CalcDeGhost(128, 128, 256, 256, white.data(), fx.masterBitmap.data(), 1.0f, preview.data(),
                             full.data()),
              0);
    EXPECT_EQ(preview, Map(128 * 128, 0));
    // The maps have just been checked to be zero, so a null exposure must fail with -2 rather than
    // paint.
    EXPECT_EQ(KQ_CalcDeGhost(128, 128, 256, 256, nullptr, fx.masterBitmap.data(), 1.0f, preview.data(), full.data()),
              -2);
}

TEST_F(DeGhostTest, TwoRunsAddUp)
{
    const GhostFixture fx(true);
    Map p1(128 * 128, 0), f1(256 * 256, 0);
    ASSERT_EQ(fx.Run(0.1f, p1, f1), 1);
    Map p2 = p1, f2 = f1;
    ASSERT_EQ(fx.Run(0.1f, p2, f2), 1);
    // Exact doubling holds only if each run adds the same amount whatever the map already holds.
    for (size_t i = 0; i < p1.size(); ++i) ASSERT_EQ(p2[i], 2 * p1[i]) << i;
    for (size_t i = 0; i < f1.size(); ++i) ASSERT_EQ(f2[i], 2 * f1[i]) << i;
}

TEST_F(DeGhostTest, FullMapScaleComesFromMapSizes)
{
    // The process-wide preview scaling factor may have been changed by another load.
    const GhostFixture fx(true);
    Map pa(128 * 128, 0), fa(256 * 256, 0), pb(128 * 128, 0), fb(256 * 256, 0);
    KQ_UI_SetPreviewScalingFactor(0.5f);
    ASSERT_EQ(fx.Run(0.5f, pa, fa), 1);
    KQ_UI_SetPreviewScalingFactor(0.13f);
    ASSERT_EQ(fx.Run(0.5f, pb, fb), 1);
    // Restores the factor for the tests that run afterwards.
    KQ_UI_SetPreviewScalingFactor(1.0f);
    EXPECT_EQ(pa, pb);
    EXPECT_EQ(fa, fb);
}

TEST_F(DeGhostTest, BlurHandValues)
{
    struct Case {
        short value;
        short expect;
    };
    // One pass of radius 5: 1000 -> 998 -> 972, -1000 -> -1024 -> -1024, 100 -> 76 -> 51.
    for (const Case c : {Case{1000, 972}, Case{-1000, -1024}, Case{100, 51}, Case{0, 0}}) {
        for (bool wrap : {false, true}) {
            // A uniform map gives the same result clamped or wrapped, since every window holds one
            // value. Source and target are the same buffer here.
            Map m(20 * 12, c.value);
            const KQ_Params p = BlurParams(5, 1);
            const int rc = wrap ? KQ_BlurSignedShortBufferNoClip(20, 12, m.data(), m.data(), 0, 2, &p)
                                : KQ_BlurSignedShortBuffer(20, 12, m.data(), m.data(), 0, 2, &p);
            EXPECT_EQ(rc, 0);
            EXPECT_EQ(m, Map(20 * 12, c.expect)) << c.value << (wrap ? " wrapped" : "");
        }
    }
    // Left half 1000, right half -1000: only the wrapping blur mixes the outer edges.
    Map clip(40 * 4), wrap(40 * 4);
    for (int y = 0; y < 4; ++y)
        for (int x = 0; x < 40; ++x) clip[(size_t)y * 40 + x] = wrap[(size_t)y * 40 + x] = x < 20 ? 1000 : -1000;
    const KQ_Params p = BlurParams(4, 1);
    // Radius 4 gives k = 8192. Clamped, x = 0 sees only 1000s and ends near 992; wrapped, its
    // window takes three -1000s from x = 37..39 and drops to about 224.
    KQ_BlurSignedShortBuffer(40, 4, clip.data(), clip.data(), 0, 2, &p);
    KQ_BlurSignedShortBufferNoClip(40, 4, wrap.data(), wrap.data(), 0, 2, &p);
    EXPECT_GT(clip[0], 900);
    EXPECT_LT(clip[39], -900);
    EXPECT_LT(wrap[0], 500);
    EXPECT_GT(wrap[39], -500);
}

TEST_F(DeGhostTest, BlurMatchesDirectReference)
{
    struct Case {
        int w, h;
        float total, passes;
    };
    // The cases include passes that split the radius, a radius wider than the map, a radius below
    // one, zero passes and one-pixel sides.
    const Case cases[] = {{30, 20, 5, 1},  {30, 20, 12, 2}, {17, 9, 40, 1}, {9, 17, 3, 3},
                          {2, 10, 6, 1},   {25, 1, 4, 1},   {64, 48, 30, 2}, {5, 5, 0.5f, 1},
                          {5, 5, 6, 0},    {1, 7, 4, 1}};
    for (const Case& c : cases)
        for (bool wrap : {false, true}) {
            SCOPED_TRACE(::testing::Message() << c.w << "x" << c.h << " r" << c.total << " p" << c.passes
                                              << (wrap ? " wrapped" : ""));
            // The seed is taken from the sizes, so each case gets a different map.
            const Map src = RandomMap(c.w, c.h, (uint32_t)(c.w + 7 * c.h));
            Map m = src;
            const KQ_Params p = BlurParams(c.total, c.passes);
            const int rc = wrap ? KQ_BlurSignedShortBufferNoClip(c.w, c.h, m.data(), m.data(), 0, 2, &p)
                                : KQ_BlurSignedShortBuffer(c.w, c.h, m.data(), m.data(), 0, 2, &p);
            EXPECT_EQ(rc, 0);
            EXPECT_EQ(m, ReferenceBlur(src, c.w, c.h, c.total, c.passes, wrap));
        }
    // Separate source and target: each pass reads the source again.
    const Map src = RandomMap(16, 16, 3);
    Map dst(src.size(), 0);
    const KQ_Params p = BlurParams(6, 2);
    EXPECT_EQ(KQ_BlurSignedShortBuffer(16, 16, src.data(), dst.data(), 0, 2, &p), 0);
    // Radius 6 over 2 passes is n = 3 per pass. Since each pass restarts from src, only the last
    // pass counts, and the result equals one pass of radius 3.
    EXPECT_EQ(dst, ReferenceBlur(src, 16, 16, 3, 1, false));
}

TEST_F(DeGhostTest, BrushDabTable)
{
    struct Probe {
        int x, y;
        short expect;
    };
    struct Case {
        const char* name;
        float cx, cy, radius, strength;
        int times;
        std::vector<Probe> probes;
    };
    // A dab adds (R^2 - d^2) / radius^2 * 32767 * strength: d = 5 gives 0.75 * 32767 = 24575 and d
    // = 10 gives 0. Two dabs clamp at 32767, and strength -0.5 truncates to -16383.
    const std::vector<Case> cases = {
        {"centre, rim and half radius", 50, 50, 10, 1.0f, 1, {{50, 50, 32767}, {60, 50, 0}, {55, 50, 24575}, {61, 50, 0}}},
        {"saturates", 50, 50, 10, 1.0f, 2, {{50, 50, 32767}, {55, 50, 32767}}},
        {"negative strength", 50, 50, 10, -0.5f, 1, {{50, 50, -16383}}},
        {"fractional centre truncated", 50.9f, 50.9f, 10.7f, 1.0f, 1, {{50, 50, (short)(100.0f / (10.7f * 10.7f) * 32767.0f)}}},
        {"radius below 1", 50, 50, 0.9f, 1.0f, 1, {{50, 50, 0}}},
    };
    // In the fractional case the disc uses the truncated centre and radius 10, but the division
    // uses 10.7^2 = 114.49, so the centre gets 100 / 114.49 of full strength; radius 0.9 truncates
    // to 0 and paints nothing.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Map m(100 * 100, 0);
        for (int i = 0; i < c.times; ++i) KQ_UI_BrushPaint(100, 100, m.data(), c.cx, c.cy, c.radius, c.strength);
        for (const Probe& p : c.probes) EXPECT_EQ(m[(size_t)p.y * 100 + p.x], p.expect) << p.x << "," << p.y;
    }

    // The disc is inclusive: rows cy-R..cy+R, columns cx-half..cx+half.
    Map m(100 * 100, 0);
    KQ_UI_BrushPaint(100, 100, m.data(), 50, 50, 10, 1.0f);
    int changed = 0;
    for (int y = 0; y < 100; ++y)
        for (int x = 0; x < 100; ++x) {
            const int dx = x - 50, dy = y - 50;
            // o is R^2 - dy^2, the room left for dx^2 in this row.
            const int o = 100 - dy * dy;
            const bool inDisc = std::abs(dy) <= 10 && dx * dx <= o;
            const short expect = inDisc ? (short)((float)(o - dx * dx) * 0.01f * 32767.0f) : 0;
            changed += m[(size_t)y * 100 + x] != 0;
            ASSERT_EQ(m[(size_t)y * 100 + x], expect) << x << "," << y;
        }
    // The disc holds 317 pixels; 12 of them lie exactly on the rim and stay 0, so 305 change.
    EXPECT_GT(changed, 250);

    // Centred outside the map: nothing at x = -20; at (-5, 50) only rows 42..58, columns
    // 0..int(sqrt(100 - dy^2)) - 5.
    Map out(100 * 100, 0);
    // With its centre at x = -20 the disc reaches only x = -10, entirely off the map.
    KQ_UI_BrushPaint(100, 100, out.data(), -20, 50, 10, 1.0f);
    EXPECT_EQ(out, Map(100 * 100, 0));
    KQ_UI_BrushPaint(100, 100, out.data(), -5, 50, 10, 1.0f);
    for (int y = 0; y < 100; ++y)
        for (int x = 0; x < 100; ++x) {
            const int dy = y - 50;
            // Row 42 has dy = -8 and half-width 6, so columns up to 1 are inside; column 0, with
            // (0 + 5)^2 = 25 < 36, gets a positive value.
            const bool inside = std::abs(dy) <= 10 && x <= (int)std::sqrt(100.0 - dy * dy) - 5;
            const bool nonzeroPossible = inside && (x + 5) * (x + 5) < 100 - dy * dy;
            if (!inside) {
                ASSERT_EQ(out[(size_t)y * 100 + x], 0) << x << "," << y;
            }
            if (nonzeroPossible) {
                ASSERT_GT(out[(size_t)y * 100 + x], 0) << x << "," << y;
            }
        }
    EXPECT_GT(out[50 * 100 + 4], 0);
    EXPECT_EQ(out[50 * 100 + 5], 0);  // on the rim: inside the disc, dab value 0
    EXPECT_GT(out[42 * 100 + 0], 0);

    // Null map, one-pixel maps, values that are not numbers: no effect, no stray writes.
    KQ_UI_BrushPaint(100, 100, nullptr, 50, 50, 10, 1.0f);
    Map one(1, 0);
    // A 1x1 map takes the full centre value. In the 7-pixel column, row 0 has dy = -3, lies on the
    // rim and stays 0.
    KQ_UI_BrushPaint(1, 1, one.data(), 0, 0, 5, 1.0f);
    EXPECT_EQ(one[0], 32767);
    Map col(7, 0);
    KQ_UI_BrushPaint(1, 7, col.data(), 0, 3, 3, 1.0f);
    EXPECT_EQ(col[3], 32767);
    EXPECT_EQ(col[0], 0);
    Map nan(100, 5);
    // A NaN centre and an infinite radius both leave the map exactly as it was filled.
    KQ_UI_BrushPaint(10, 10, nan.data(), NAN, 5, 3, 1.0f);
    KQ_UI_BrushPaint(10, 10, nan.data(), 5, 5, INFINITY, 1.0f);
    EXPECT_EQ(nan, Map(100, 5));
}

TEST_F(DeGhostTest, EraserZeroesTheInclusiveDisc)
{
    Map m(40 * 30, 1234);
    // The eraser writes 0 across the same inclusive disc as the dab, rim included.
    KQ_UI_BrushFlat(40, 30, m.data(), 20, 15, 6);
    for (int y = 0; y < 30; ++y)
        for (int x = 0; x < 40; ++x) {
            const int dx = x - 20, dy = y - 15;
            const bool inDisc = std::abs(dy) <= 6 && dx * dx <= 36 - dy * dy;
            EXPECT_EQ(m[(size_t)y * 40 + x], inDisc ? 0 : 1234) << x << "," << y;
        }
    KQ_UI_BrushFlat(40, 30, nullptr, 20, 15, 6);
    Map edge(40 * 30, 9);
    // Corner disc at (39, 29) with radius 3: row 26 is on the rim and is cleared, while row 25 is
    // outside.
    KQ_UI_BrushFlat(40, 30, edge.data(), 39, 29, 3);  // corner disc, clipped
    EXPECT_EQ(edge[29 * 40 + 39], 0);
    EXPECT_EQ(edge[26 * 40 + 39], 0);
    EXPECT_EQ(edge[25 * 40 + 39], 9);
}

// Smoothing brush from its definition, with the patch blurred by the direct reference.
Map ReferenceSmoothBrush(const Map& map, int w, int h, float x, float y, float radius)
{
    // The patch has side 2R + 70 and starts R + 35 left of and above the truncated centre, giving
    // a radius-35 blur full context for every disc pixel; off-map pixels repeat the nearest edge.
    const int R = (int)radius, cx = (int)x, cy = (int)y, s = 2 * R + 70;
    const int px0 = cx - R - 35, py0 = cy - R - 35;
    Map patch((size_t)s * s);
    for (int j = 0; j < s; ++j)
        for (int i = 0; i < s; ++i)
            patch[(size_t)j * s + i] =
                map[(size_t)std::clamp(py0 + j, 0, h - 1) * w + std::clamp(px0 + i, 0, w - 1)];
    const Map blurred = ReferenceBlur(patch, s, s, 35, 1, false);
    Map out = map;
    // The upper bounds are exclusive and capped at h - 1 and w - 1, so the disc's bottom row and
    // right column, and the map's last row and column, are never written.
    for (int yy = std::min(std::max(0, cy - R), h - 1); yy < std::min(std::max(0, cy + R), h - 1); ++yy) {
        const int dy = yy - cy, r2 = R * R - dy * dy, half = (int)std::sqrt((double)r2);
        for (int xx = std::min(std::max(0, cx - half), w - 1); xx < std::min(std::max(0, cx + half), w - 1); ++xx) {
            const int dx = xx - cx;
            // The blend weight comes from the integer disc but divides by the float radius, giving
            // 1 at the centre and 0 at the rim; the mix is then truncated toward zero.
            const float v = (float)(r2 - dx * dx) / (radius * radius);
            out[(size_t)yy * w + xx] = (short)(int)((float)map[(size_t)yy * w + xx] * (1.0f - v) +
                                                    (float)blurred[(size_t)(yy - py0) * s + (xx - px0)] * v);
        }
    }
    return out;
}

TEST_F(DeGhostTest, SmoothingBrush)
{
    struct Case {
        int w, h;
        float x, y, r;
    };
    // The cases include centres at corners, a centre off the map, fractional values, and one-pixel
    // maps where the row or column loop is empty and nothing changes.
    const Case cases[] = {{120, 90, 60, 45, 20}, {120, 90, 3, 4, 15},  {120, 90, 119, 89, 12},
                          {50, 40, -5, 20, 10},  {200, 150, 100.7f, 60.2f, 33.5f}, {1, 30, 0, 15, 5},
                          {30, 1, 15, 0, 5}};
    for (const Case& c : cases) {
        SCOPED_TRACE(::testing::Message() << c.w << "x" << c.h << " at " << c.x << "," << c.y << " r" << c.r);
        const Map src = RandomMap(c.w, c.h, 11);
        Map m = src;
        KQ_UI_BrushSmooth(c.w, c.h, m.data(), c.x, c.y, c.r);
        EXPECT_EQ(m, ReferenceSmoothBrush(src, c.w, c.h, c.x, c.y, c.r));
        for (int x = 0; x < c.w; ++x) EXPECT_EQ(m[(size_t)(c.h - 1) * c.w + x], src[(size_t)(c.h - 1) * c.w + x]);
        for (int y = 0; y < c.h; ++y) EXPECT_EQ(m[(size_t)y * c.w + c.w - 1], src[(size_t)y * c.w + c.w - 1]);
    }
    // The bottom row and right column of the disc stay, the dab and eraser include them.
    const Map src = RandomMap(100, 100, 12);
    Map m = src;
    KQ_UI_BrushSmooth(100, 100, m.data(), 50, 50, 10);
    // Row cy + R and column cx + half lie past the exclusive bounds, so they keep their values.
    EXPECT_EQ(m[60 * 100 + 50], src[60 * 100 + 50]);
    EXPECT_EQ(m[50 * 100 + 60], src[50 * 100 + 60]);
    EXPECT_NE(m[50 * 100 + 50], src[50 * 100 + 50]);
    KQ_UI_BrushSmooth(100, 100, nullptr, 50, 50, 10);
}

TEST_F(DeGhostTest, BrushCursorImage)
{
    // The 40x20 cursor is centred at (20, 10). Pixels with d^2 >= 400 are transparent; the rest
    // carry (255 - floor(d^2 / 400 * 255)) >> 3, at least 1, as alpha in the top byte, with the
    // colour in the low 24 bits.
    KQ_UI_BrushGenerateToBuffer(40, 20, 255, 0, 0);
    ASSERT_NE(KQ_Brush_buffer, nullptr);
    EXPECT_EQ(KQ_Brush_buffer[10 * 40 + 20], 0x1FFF0000u);  // alpha 31, red
    EXPECT_EQ(KQ_Brush_buffer[0], 0u);                       // corner outside the disc
    EXPECT_EQ(KQ_Brush_buffer[10 * 40 + 0], 0u);            // d^2 = 400 = R^2: outside
    EXPECT_EQ(KQ_Brush_buffer[10 * 40 + 1], 0x03FF0000u);   // d^2 = 361: (255 - 230) >> 3 = 3
    for (int y = 0; y < 20; ++y)
        for (int x = 0; x < 40; ++x) {
            const float dx = 20.0f - x, dy = 10.0f - y, d2 = dx * dx + dy * dy;
            const unsigned w = KQ_Brush_buffer[(size_t)y * 40 + x];
            if (d2 >= 400.0f) {
                ASSERT_EQ(w, 0u) << x << "," << y;
            } else {
                const unsigned a = w >> 24;
                ASSERT_GE(a, 1u);
                ASSERT_LE(a, 31u);
                ASSERT_EQ(w & 0xFFFFFFu, 0xFF0000u);
                // Allows one step of difference from this double-precision computation.
                const double expectA = std::max(1.0, std::floor((255 - std::floor(d2 / 400.0 * 255)) / 8));
                ASSERT_NEAR(a, expectA, 1.0) << x << "," << y;
            }
        }
    // Same values: kept as it is (a mark survives); new colour: rebuilt.
    unsigned* first = KQ_Brush_buffer;
    // A marker in the corner shows whether the next call rewrites the buffer.
    first[0] = 0xDEADBEEFu;
    KQ_UI_BrushGenerateToBuffer(40, 20, 255, 0, 0);
    EXPECT_EQ(KQ_Brush_buffer, first);
    EXPECT_EQ(KQ_Brush_buffer[0], 0xDEADBEEFu);
    // A new colour rebuilds the buffer: the marked corner returns to 0 and blue lands in the
    // lowest byte.
    KQ_UI_BrushGenerateToBuffer(40, 20, 0, 0, 255);
    EXPECT_EQ(KQ_Brush_buffer[0], 0u);
    EXPECT_EQ(KQ_Brush_buffer[10 * 40 + 20], 0x1F0000FFu);
    // The width and blue value are those from the last call.
    EXPECT_EQ(KQ_Brush_sx, 40);
    EXPECT_EQ(KQ_Brush_blu, 255);
}

}  // namespace
