// The one box blur for 8-bit, unsigned and signed 16-bit maps against a reference that sums
// every window sample directly in 64 bits.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <limits>
#include <string>
#include <vector>

#include "calc/KQ_boxblur.h"
#include "calc/KQ_calc.h"
#include "testutil.h"

namespace {

int Edge(int i, int n, bool wrap) { return wrap ? ((i % n) + n) % n : std::clamp(i, 0, n - 1); }

// How a window sum becomes a value, per map type.
int64_t Scale(int64_t sum, int r, unsigned char) { return sum / (2 * r); }
int64_t Scale(int64_t sum, int r, unsigned short) { return ((sum >> 8) * (65536 / (2 * r))) >> 8; }
int64_t Scale(int64_t sum, int r, short) { return ((sum >> 8) * (65536 / (2 * r))) >> 8; }

// Columns x-r+1 .. x+r, then rows y-r+1 .. y+r; passes build on each other (in place).
template <class T>
std::vector<T> Reference(std::vector<T> cur, int w, int h, int r, int passes, bool wrap)
{
    r = std::min(r, w - 1);
    if (r < 1) return cur;
    std::vector<T> tmp(cur.size());
    for (int pass = 0; pass < passes; ++pass) {
        for (int y = 0; y < h; ++y)
            for (int x = 0; x < w; ++x) {
                int64_t s = 0;
                for (int i = x - r + 1; i <= x + r; ++i) s += cur[(size_t)y * w + Edge(i, w, wrap)];
                tmp[(size_t)y * w + x] = (T)Scale(s, r, T());
            }
        for (int y = 0; y < h; ++y)
            for (int x = 0; x < w; ++x) {
                int64_t s = 0;
                for (int j = y - r + 1; j <= y + r; ++j) s += tmp[(size_t)Edge(j, h, wrap) * w + x];
                cur[(size_t)y * w + x] = (T)Scale(s, r, T());
            }
    }
    return cur;
}

// One pass with sliding int64 window sums (for windows too long to sum sample by sample).
template <class T>
std::vector<T> SlidingReference(const std::vector<T>& src, int w, int h, int r)
{
    std::vector<T> tmp(src.size()), out(src.size());
    for (int y = 0; y < h; ++y) {
        int64_t s = 0;
        for (int i = -r + 1; i <= r; ++i) s += src[(size_t)y * w + Edge(i, w, false)];
        for (int x = 0; x < w; ++x) {
            tmp[(size_t)y * w + x] = (T)Scale(s, r, T());
            s += src[(size_t)y * w + Edge(x + r + 1, w, false)] - src[(size_t)y * w + Edge(x - r + 1, w, false)];
        }
    }
    // Rows -r + 1 .. r, counted once per row: with r far beyond the height the edge rows
    // stand for most of them.
    std::vector<int64_t> times(h, 0);
    for (int j = -r + 1; j <= r; ++j) ++times[Edge(j, h, false)];
    for (int x = 0; x < w; ++x) {
        int64_t s = 0;
        for (int j = 0; j < h; ++j) s += times[j] * tmp[(size_t)j * w + x];
        for (int y = 0; y < h; ++y) {
            out[(size_t)y * w + x] = (T)Scale(s, r, T());
            s += tmp[(size_t)Edge(y + r + 1, h, false) * w + x] - tmp[(size_t)Edge(y - r + 1, h, false) * w + x];
        }
    }
    return out;
}

// Noise with runs of the type's extremes, so window sums reach their largest magnitudes.
template <class T>
std::vector<T> MakeMap(int w, int h, uint32_t seed)
{
    std::vector<T> m((size_t)w * h);
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x) {
            const uint16_t v = kqtest::Hash16((uint32_t)x, (uint32_t)y, 0, seed);
            T t;
            if constexpr (sizeof(T) == 1)
                t = (T)(v >> 8);
            else
                t = (T)v;  // signed maps take the whole range -32768 .. 32767
            if ((x / 5 + y / 3) % 4 == 0) t = std::numeric_limits<T>::max();
            if ((x / 5 + y / 3) % 4 == 2) t = std::numeric_limits<T>::min();
            m[(size_t)y * w + x] = t;
        }
    return m;
}

struct Case {
    int w, h, radius, passes;
};

// Direct sums (2r <= 8) and running sums, radii beyond the height, one-row and one-column maps.
const Case kCases[] = {
    {23, 17, 1, 1}, {23, 17, 2, 2}, {23, 17, 4, 1}, {23, 17, 5, 3}, {40, 9, 13, 2},
    {9, 40, 30, 1}, {7, 1, 3, 2},   {1, 7, 3, 1},   {2, 2, 1, 1},   {300, 240, 9, 2},
};

template <class T>
void CheckType(const char* type)
{
    for (const Case& c : kCases)
        for (bool wrap : {false, true}) {
            SCOPED_TRACE(std::string(type) + " " + std::to_string(c.w) + "x" + std::to_string(c.h) + " r" +
                         std::to_string(c.radius) + " n" + std::to_string(c.passes) + (wrap ? " wrap" : ""));
            const std::vector<T> src = MakeMap<T>(c.w, c.h, (uint32_t)(c.w * 31 + c.radius));
            kq::SBoxBlur b;
            b.radius = c.radius;
            b.passes = c.passes;
            b.edge = wrap ? kq::EBoxEdge::Wrap : kq::EBoxEdge::Repeat;
            std::vector<T> inPlace = src;
            ASSERT_EQ(kq::BoxBlur(c.w, c.h, inPlace.data(), inPlace.data(), b), KQ_OK);
            EXPECT_EQ(inPlace, Reference(src, c.w, c.h, c.radius, c.passes, wrap));
            // A separate destination: every pass reads the source, the result is one pass.
            std::vector<T> out(src.size(), (T)7);
            ASSERT_EQ(kq::BoxBlur(c.w, c.h, src.data(), out.data(), b), KQ_OK);
            EXPECT_EQ(out, Reference(src, c.w, c.h, c.radius, 1, wrap));
        }
}

TEST(BoxBlur, LevelBitmapsMatchReference) { CheckType<unsigned char>("u8"); }
TEST(BoxBlur, WeightMapsMatchReference) { CheckType<unsigned short>("u16"); }
TEST(BoxBlur, SignedMapsMatchReference) { CheckType<short>("s16"); }

// Level bitmaps (0..3) declared as such are summed in bytes where a window fits.
TEST(BoxBlur, SmallLevelsSummedInBytes)
{
    std::vector<unsigned char> src = MakeMap<unsigned char>(70, 33, 9);
    for (unsigned char& v : src) v &= 3;
    for (int radius : {1, 2, 3, 4, 16, 40})
        for (bool wrap : {false, true}) {
            kq::SBoxBlur b;
            b.radius = radius;
            b.passes = 2;
            b.maxValue = 3;
            b.edge = wrap ? kq::EBoxEdge::Wrap : kq::EBoxEdge::Repeat;
            std::vector<unsigned char> m = src;
            ASSERT_EQ(kq::BoxBlur(70, 33, m.data(), m.data(), b), KQ_OK);
            EXPECT_EQ(m, Reference(src, 70, 33, radius, 2, wrap)) << "radius " << radius << (wrap ? " wrap" : "");
        }
}

// Windows too large for the narrow sums (8-bit above r = 128, 16-bit from r = 32768).
TEST(BoxBlur, WideWindowsUseWideSums)
{
    kq::SBoxBlur b;
    b.radius = 150;
    {
        const std::vector<unsigned char> src = MakeMap<unsigned char>(400, 5, 3);
        std::vector<unsigned char> m = src;
        ASSERT_EQ(kq::BoxBlur(400, 5, m.data(), m.data(), b), KQ_OK);
        EXPECT_EQ(m, Reference(src, 400, 5, 150, 1, false));
    }
    b.radius = 33000;
    const int w = 66100, h = 2;
    {
        const std::vector<unsigned short> src = MakeMap<unsigned short>(w, h, 4);
        std::vector<unsigned short> m = src;
        ASSERT_EQ(kq::BoxBlur(w, h, m.data(), m.data(), b), KQ_OK);
        EXPECT_EQ(m, SlidingReference(src, w, h, 33000));
    }
    {
        const std::vector<short> src = MakeMap<short>(w, h, 5);
        std::vector<short> m = src;
        ASSERT_EQ(kq::BoxBlur(w, h, m.data(), m.data(), b), KQ_OK);
        EXPECT_EQ(m, SlidingReference(src, w, h, 33000));
    }
}

// Nothing left to blur: the destination still receives the map (a separate target used to
// keep whatever it held).
TEST(BoxBlur, NothingToBlurCopiesTheSource)
{
    const std::vector<short> src = MakeMap<short>(1, 9, 6);
    for (int radius : {0, 1, 5}) {
        kq::SBoxBlur b;
        b.radius = radius;
        std::vector<short> out(src.size(), 0x5A5A);
        ASSERT_EQ(kq::BoxBlur(1, 9, src.data(), out.data(), b), KQ_OK);
        EXPECT_EQ(out, src) << "radius " << radius;
    }
    const std::vector<unsigned short> wide = MakeMap<unsigned short>(6, 4, 7);
    kq::SBoxBlur none;
    none.radius = 3;
    none.passes = 0;
    std::vector<unsigned short> out(wide.size(), 1);
    ASSERT_EQ(kq::BoxBlur(6, 4, wide.data(), out.data(), none), KQ_OK);
    EXPECT_EQ(out, wide);
}

TEST(BoxBlur, MissingMapIsRefused)
{
    std::vector<unsigned short> m(4);
    kq::SBoxBlur b;
    b.radius = 1;
    EXPECT_EQ(kq::BoxBlur(2, 2, (const unsigned short*)nullptr, m.data(), b), KQ_ERR_NOBUFFER);
    EXPECT_EQ(kq::BoxBlur(2, 2, m.data(), (unsigned short*)nullptr, b), KQ_ERR_NOBUFFER);
}

// Large maps split rows and columns on the pool: the bytes of one thread for any count.
TEST(BoxBlur, SplitsGiveTheSerialBytes)
{
    kqtest::InitLibrary();
    const int w = 613, h = 421;  // above the parallel threshold, uneven splits
    const std::vector<short> src = MakeMap<short>(w, h, 8);
    kq::SBoxBlur b;
    b.radius = 11;
    b.passes = 2;
    b.edge = kq::EBoxEdge::Wrap;
    b.parallel = false;
    std::vector<short> serial = src;
    ASSERT_EQ(kq::BoxBlur(w, h, serial.data(), serial.data(), b), KQ_OK);
    b.parallel = true;
    for (int threads : {2, 3, 8}) {
        kqtest::ThreadCountGuard guard(threads);
        std::vector<short> m = src;
        ASSERT_EQ(kq::BoxBlur(w, h, m.data(), m.data(), b), KQ_OK);
        EXPECT_EQ(m, serial) << threads << " threads";
    }
}

}  // namespace
