// Weight-map blur against a naive reference that sums every window sample directly.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <thread>
#include <vector>

#include "calc/KQ_calc.h"
#include "kernels/blur.h"
#include "testutil.h"

namespace {

using Map = std::vector<uint16_t>;

// Fills a w by h single-channel map with a hash of each pixel position and the seed, so every size
// and seed gives a repeatable but irregular map; MatchesNaiveReference seeds with w*31+h, e.g. 7x5
// gives 222.
Map MakeMap(int w, int h, uint32_t seed)
{
    Map m((size_t)w * h);
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x) m[(size_t)y * w + x] = kqtest::Hash16((uint32_t)x, (uint32_t)y, 0, seed);
    return m;
}

// Brings an out-of-range index back into 0..n-1: wrapping takes the positive remainder, so -1 in a
// row of 7 becomes 6, while clamping repeats the edge sample, so -1 becomes 0 and 8 becomes 6.
int Edge(int i, int n, bool wrap) { return wrap ? ((i % n) + n) % n : std::clamp(i, 0, n - 1); }

// Box of 2r samples x-r+1 .. x+r, normalised as ((sum >> 8) * (65536 / 2r)) >> 8.
// Passes build on each other only in place.
Map Reference(const Map& src, const Map& destBefore, int w, int h, float total, float passes, bool wrap,
              bool inPlace)
{
    // No pass or a per-pass radius under 1 means no blur: in place the source is the answer,
    // separately the destination as it stood before the call, so the kernel must not write it.
    // E.g. {1.5, 2} gives 0.75 and {5, 0} has no pass.
    if (passes < 1.0f || total / passes < 1.0f) return inPlace ? src : destBefore;
    // The radius is truncated and capped at w-1, and that cap also holds for the vertical pass;
    // {50, 1} on a 7x5 map gives min(50, 6) = 6.
    int r = std::min((int)(total / passes), w - 1);
    int n = (int)passes;
    // Reached only when the width cap gives 0, i.e. a map one pixel wide; the expected result is
    // then the source in both modes, so a separate destination must receive a copy of it.
    if (r < 1) return src;
    // Fixed-point reciprocal of the 2r-sample window by integer division: r = 5 gives 65536 / 10 =
    // 6553, so the normalisation rounds down slightly.
    uint64_t g = 65536 / (2 * r);
    // cur carries the previous pass's output for in-place runs, tmp holds the horizontal result
    // the vertical pass reads, and out collects the vertical result.
    Map cur = src, tmp(src.size()), out(src.size());
    for (int pass = 0; pass < n; ++pass) {
        // A separate run reads the untouched source on every pass, so several passes give the
        // bytes of one; only in place does each pass blur the previous result.
        const Map& in = inPlace ? cur : src;
        for (int y = 0; y < h; ++y)
            for (int x = 0; x < w; ++x) {
                uint64_t A = 0;
                // 2r samples, one more on the right than on the left: r = 1 sums x and x+1.
                for (int i = x - r + 1; i <= x + r; ++i) A += in[(size_t)y * w + Edge(i, w, wrap)];
                // The sum is shifted before the multiply to match the kernel's truncation: two
                // samples of 65535 give 131070 >> 8 = 511, times 32768 = 16744448, >> 8 = 65408.
                tmp[(size_t)y * w + x] = (uint16_t)(((A >> 8) * g) >> 8);
            }
        for (int y = 0; y < h; ++y)
            for (int x = 0; x < w; ++x) {
                uint64_t A = 0;
                // The vertical pass uses the same asymmetric window along each column, reading the
                // horizontal result.
                for (int j = y - r + 1; j <= y + r; ++j) A += tmp[(size_t)Edge(j, h, wrap) * w + x];
                out[(size_t)y * w + x] = (uint16_t)(((A >> 8) * g) >> 8);
            }
        cur = out;
    }
    return out;
}

// Slot 0 carries the total radius and slot 1 the number of passes; the reference divides the first
// by the second.
KQ_Params BlurParams(float total, float passes)
{
    KQ_Params p = kqtest::DefaultParams();
    p.p[0][0] = total;
    p.p[1][0] = passes;
    return p;
}

// Sets the global panorama mode for one scope and restores the old mode on destruction, so a
// failing ASSERT that leaves early still restores it.
class PanoramaGuard {
public:
    explicit PanoramaGuard(int on) : m_iOld(KQ_UI_GetPanoramaMode()) { KQ_UI_SetPanoramaMode(on); }
    ~PanoramaGuard() { KQ_UI_SetPanoramaMode(m_iOld); }

private:
    int m_iOld;
};

class WeightMapBlur : public ::testing::Test {
protected:
    static void SetUpTestSuite() { kqtest::InitLibrary(); }
};

TEST_F(WeightMapBlur, MatchesNaiveReference)
{
    struct Size {
        int w, h;
    };
    struct Setting {
        float total, passes;
    };
    // Includes sizes smaller than the radius, a width of 2 and strips of 3 in either direction,
    // where the window reaches past both edges.
    const Size sizes[] = {{2, 3}, {7, 5}, {5, 7}, {16, 9}, {3, 40}, {40, 3}, {33, 17}};
    const Setting settings[] = {
        {10.0f, 2.0f},  // two passes of radius 5
        {3.0f, 1.0f},   {1.0f, 1.0f}, {7.9f, 1.0f},
        {21.0f, 3.0f},  {16.0f, 4.0f},
        {50.0f, 1.0f},  // radius above width and height
        {90.0f, 2.0f},
        {1.5f, 2.0f},   // radius int(0.75) = 0: nothing happens
        {-1.0f, 2.0f},  // "Glättung" 0
        {5.0f, 0.0f},   // no passes
    };
    for (int wrap = 0; wrap <= 1; ++wrap) {
        PanoramaGuard pano(wrap);
        for (const Size& s : sizes)
            for (const Setting& st : settings)
                for (bool inPlace : {true, false}) {
                    SCOPED_TRACE("size " + std::to_string(s.w) + "x" + std::to_string(s.h) + " total " +
                                 std::to_string(st.total) + " passes " + std::to_string(st.passes) +
                                 (wrap ? " panorama" : "") + (inPlace ? " in place" : " separate"));
                    Map src = MakeMap(s.w, s.h, (uint32_t)(s.w * 31 + s.h));
                    // The 777 fill tells an untouched destination from a written one in the no-op
                    // settings.
                    Map dest(src.size(), 777);
                    Map want = Reference(src, dest, s.w, s.h, st.total, st.passes, wrap, inPlace);
                    KQ_Params p = BlurParams(st.total, st.passes);
                    Map source = src;
                    // 2 bytes per pixel in and out: one 16-bit channel.
                    int rc = inPlace ? KQ_calcPixelHDRlinBlurHorVer(s.w, s.h, source.data(), source.data(), 2, 2, &p)
                                     : KQ_calcPixelHDRlinBlurHorVer(s.w, s.h, source.data(), dest.data(), 2, 2, &p);
                    ASSERT_EQ(rc, 0);
                    if (inPlace) {
                        ASSERT_EQ(source, want);
                    } else {
                        ASSERT_EQ(source, src) << "a separate source stays untouched";
                        ASSERT_EQ(dest, want);
                    }
                }
    }
}

// ((2 * 65535 >> 8) * 32768) >> 8 = 65408: a constant map loses the fixed-point truncation.
TEST_F(WeightMapBlur, ConstantMapKeepsItsValueUpToTruncation)
{
    PanoramaGuard pano(0);
    Map m(12 * 7, 65535);
    KQ_Params p = BlurParams(1.0f, 1.0f);
    ASSERT_EQ(KQ_calcPixelHDRlinBlurHorVer(12, 7, m.data(), m.data(), 2, 2, &p), 0);
    for (uint16_t v : m) EXPECT_EQ(v, 65408);
}

// In panorama mode a bright column at the left edge reaches the right edge and a bright row at
// the top reaches the bottom; without it they do not.
TEST_F(WeightMapBlur, PanoramaWrapsBothDirections)
{
    const int w = 20, h = 16;
    for (int wrap = 0; wrap <= 1; ++wrap) {
        PanoramaGuard pano(wrap);
        Map col((size_t)w * h, 0), row((size_t)w * h, 0);
        for (int y = 0; y < h; ++y) col[(size_t)y * w] = 60000;
        for (int x = 0; x < w; ++x) row[x] = 60000;
        // Radius 3: at x = w-1 the window runs to w+2, which wraps to columns 0..2 and meets the
        // bright column, while clamped it stays at w-1; the rows behave the same at y = h-1.
        KQ_Params p = BlurParams(3.0f, 1.0f);
        KQ_calcPixelHDRlinBlurHorVer(w, h, col.data(), col.data(), 2, 2, &p);
        KQ_calcPixelHDRlinBlurHorVer(w, h, row.data(), row.data(), 2, 2, &p);
        EXPECT_EQ(col[(size_t)5 * w + (w - 1)] > 0, wrap == 1);
        EXPECT_EQ(row[(size_t)(h - 1) * w + 5] > 0, wrap == 1);
    }
}

// A map one pixel wide: the width caps the radius at 0, so it comes back unchanged.
TEST_F(WeightMapBlur, SinglePixelWideMapIsReturnedUnchanged)
{
    for (int wrap = 0; wrap <= 1; ++wrap) {
        PanoramaGuard pano(wrap);
        // dest starts at 5 everywhere, so equality with src proves the kernel copied the map.
        Map src = MakeMap(1, 9, 3), dest(9, 5);
        KQ_Params p = BlurParams(6.0f, 2.0f);
        EXPECT_EQ(KQ_calcPixelHDRlinBlurHorVer(1, 9, src.data(), dest.data(), 2, 2, &p), 0);
        EXPECT_EQ(dest, src);
        Map inPlace = src;
        EXPECT_EQ(KQ_calcPixelHDRlinBlurHorVer(1, 9, inPlace.data(), inPlace.data(), 2, 2, &p), 0);
        EXPECT_EQ(inPlace, src);
    }
}

// The kernel keeps no shared state: maps blurred on several threads at once give the same
// bytes as one after the other.
TEST_F(WeightMapBlur, ConcurrentCallsAreIndependent)
{
    PanoramaGuard pano(0);
    // Per-pass radius 20 on a large odd-sized map, enough work for the calls to overlap in time.
    const int w = 301, h = 203;
    std::vector<Map> serial, parallel;
    for (int i = 0; i < 6; ++i) serial.push_back(MakeMap(w, h, (uint32_t)i + 10));
    parallel = serial;
    KQ_Params p = BlurParams(40.0f, 2.0f);
    for (Map& m : serial) KQ_calcPixelHDRlinBlurHorVer(w, h, m.data(), m.data(), 2, 2, &p);
    std::vector<std::thread> threads;
    for (Map& m : parallel)
        threads.emplace_back([&m, p]() mutable { KQ_calcPixelHDRlinBlurHorVer(w, h, m.data(), m.data(), 2, 2, &p); });
    for (auto& t : threads) t.join();
    EXPECT_EQ(parallel, serial);
}

}  // namespace
