// Level bitmaps, agreement scores and the alignment searches. Expected bitmaps come from
// slow references written from the definitions (sorted samples for the percentiles,
// direct box sums for the smoothing); expected shifts from the fixtures' construction.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstring>
#include <thread>
#include <vector>

#include "scene.h"
#include "series/KQ_align.h"
#include "testutil.h"

namespace {

using Pic = std::vector<uint16_t>;
using Bmp = std::vector<unsigned char>;

struct RefMTB {
    Bmp bitmap;
    int bin[3];
    float frac[3];
};

// Percentile bins from sorted samples: the first bin whose cumulative count exceeds t is
// the t-th smallest sample (0-based); index 16383 counts as "never exceeded" (-1).
RefMTB ReferenceMTB(const Pic& pic, int w, int h)
{
    std::vector<int> samples;
    for (int y = 0; y < h; y += std::max(1, h / 400))
        for (int x = 0; x < w; x += std::max(1, w / 400)) {
            const uint16_t* p = &pic[((size_t)y * w + x) * 3];
            samples.push_back((p[0] + 2 * p[1] + p[2]) / 16);
        }
    std::sort(samples.begin(), samples.end());
    const long long n = (long long)samples.size();
    const long long t[3] = {n * 17 / 100, n / 2, n * 83 / 100};
    RefMTB r;
    int bound[3];
    for (int i = 0; i < 3; ++i) {
        r.bin[i] = samples[(size_t)t[i]] < 16383 ? samples[(size_t)t[i]] : -1;
        r.frac[i] = (float)r.bin[i] * (1.0f / 16383.0f);
        bound[i] = std::max(0, (int)(r.frac[i] * 16383.0f));
    }
    r.bitmap.resize((size_t)w * h);
    for (size_t i = 0; i < r.bitmap.size(); ++i) {
        const int l = (pic[i * 3] + 2 * pic[i * 3 + 1] + pic[i * 3 + 2]) / 16;
        r.bitmap[i] = l < bound[0] ? 0 : l < bound[1] ? 1 : l < bound[2] ? 2 : 3;
    }
    return r;
}

// Separable 2r x 2r box mean with clamped indices, exact integer division per pass.
Bmp ReferenceSmooth(const Bmp& in, int w, int h, int r)
{
    Bmp mid(in.size()), out(in.size());
    auto cl = [](int v, int n) { return std::min(std::max(v, 0), n - 1); };
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x) {
            int s = 0;
            for (int k = x - r + 1; k <= x + r; ++k) s += in[(size_t)y * w + cl(k, w)];
            mid[(size_t)y * w + x] = (unsigned char)(s / (2 * r));
        }
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x) {
            int s = 0;
            for (int k = y - r + 1; k <= y + r; ++k) s += mid[(size_t)cl(k, h) * w + x];
            out[(size_t)y * w + x] = (unsigned char)(s / (2 * r));
        }
    return out;
}

Bmp RandomLevels(int w, int h, uint32_t seed)
{
    Bmp b((size_t)w * h);
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x) b[(size_t)y * w + x] = kqtest::Hash16(x, y, 0, seed) & 3;
    return b;
}

// A grey picture whose pixel i has luminance index idx[i] exactly (4v >> 4 = v >> 2).
Pic GreyFromIndices(const std::vector<int>& idx)
{
    Pic p(idx.size() * 3);
    for (size_t i = 0; i < idx.size(); ++i) p[i * 3] = p[i * 3 + 1] = p[i * 3 + 2] = (uint16_t)(idx[i] * 4);
    return p;
}

Bmp SmoothedMTB(const Pic& pic, int w, int h)
{
    Bmp b((size_t)w * h), s((size_t)w * h);
    KQ_convertToMTB(pic.data(), b.data(), w, h, nullptr, nullptr, nullptr);
    KQ_smoothMTB(2, w, h, b.data(), s.data());
    return b;
}

Pic Expose(const Pic& p, double gain)
{
    Pic q(p.size());
    for (size_t i = 0; i < p.size(); ++i) q[i] = (uint16_t)std::min(65535.0, std::floor(p[i] * gain));
    return q;
}

class AlignTest : public ::testing::Test {
protected:
    void SetUp() override { kqtest::InitLibrary(); }
};

TEST_F(AlignTest, ThresholdTable)
{
    struct Case {
        const char* name;
        int w, h;
        std::function<int(int, int)> index;  // luminance index of pixel (x, y)
        int bins[3];                          // hand-worked, -2 = take from the reference only
    };
    const std::vector<Case> cases = {
        {"ramp 0..99", 10, 10, [](int x, int y) { return y * 10 + x; }, {17, 50, 83}},
        {"black", 8, 8, [](int, int) { return 0; }, {0, 0, 0}},
        {"all 16383", 8, 8, [](int, int) { return 16383; }, {-1, -1, -1}},
        {"two halves", 10, 10, [](int x, int) { return x < 5 ? 100 : 9000; }, {100, 9000, 9000}},
        {"mostly white", 10, 10, [](int x, int y) { return y * 10 + x < 40 ? 500 : 16383; },
         {500, -1, -1}},
        // 1000 x 800: every 2nd column is sampled; the odd columns would change the result.
        {"lattice", 1000, 800, [](int x, int y) { return x % 2 ? 16000 : (x + y) % 4000; }, {-2, -2, -2}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        std::vector<int> idx((size_t)c.w * c.h);
        for (int y = 0; y < c.h; ++y)
            for (int x = 0; x < c.w; ++x) idx[(size_t)y * c.w + x] = c.index(x, y);
        const Pic pic = GreyFromIndices(idx);
        Bmp bmp((size_t)c.w * c.h, 99);
        float f[3] = {7, 7, 7};
        KQ_convertToMTB(pic.data(), bmp.data(), c.w, c.h, &f[0], &f[1], &f[2]);
        const RefMTB ref = ReferenceMTB(pic, c.w, c.h);
        for (int i = 0; i < 3; ++i) {
            if (c.bins[i] != -2) {
                EXPECT_EQ(ref.bin[i], c.bins[i]) << "reference disagrees with hand value";
            }
            EXPECT_FLOAT_EQ(f[i], ref.frac[i]);
        }
        EXPECT_EQ(bmp, ref.bitmap);
    }
    // Lattice case: the sampled values never exceed 3999, so the upper threshold stays low.
    {
        const int w = 1000, h = 800;
        std::vector<int> idx((size_t)w * h);
        for (int y = 0; y < h; ++y)
            for (int x = 0; x < w; ++x) idx[(size_t)y * w + x] = x % 2 ? 16000 : (x + y) % 4000;
        const Pic pic = GreyFromIndices(idx);
        Bmp bmp((size_t)w * h);
        float up = 0;
        KQ_convertToMTB(pic.data(), bmp.data(), w, h, nullptr, nullptr, &up);
        EXPECT_LT(up, 4000.0f / 16383.0f);
        EXPECT_EQ(bmp[1], 3);  // odd columns: above every boundary
    }
    // Null threshold pointers are allowed.
    const Pic pic = kqtest::MakePicture(20, 10);
    Bmp bmp(200);
    KQ_convertToMTB(pic.data(), bmp.data(), 20, 10, nullptr, nullptr, nullptr);
    EXPECT_EQ(bmp, ReferenceMTB(pic, 20, 10).bitmap);
}

TEST_F(AlignTest, ConvertMatchesReferenceOnTexturedPictures)
{
    for (auto [w, h] : {std::pair{37, 23}, std::pair{640, 410}, std::pair{801, 3}}) {
        SCOPED_TRACE(::testing::Message() << w << "x" << h);
        const Pic pic = scene::Shifted(w, h, 0, 0, 1.0);
        Bmp bmp((size_t)w * h);
        float f[3];
        KQ_convertToMTB(pic.data(), bmp.data(), w, h, &f[0], &f[1], &f[2]);
        const RefMTB ref = ReferenceMTB(pic, w, h);
        EXPECT_EQ(bmp, ref.bitmap);
        for (int i = 0; i < 3; ++i) EXPECT_FLOAT_EQ(f[i], ref.frac[i]);
    }
}

TEST_F(AlignTest, SmoothingMatchesBruteForce)
{
    struct Case {
        int w, h, r;
    };
    // Radius 2 on bitmaps larger than 4 takes the 4 x 4 path; the rest the general path,
    // including radii whose 2r is no power of two and the one-pixel sides.
    const Case cases[] = {{5, 5, 2},   {64, 33, 2}, {7, 13, 2}, {4, 4, 2},  {3, 9, 2},
                          {9, 3, 2},   {30, 20, 1}, {30, 20, 3}, {30, 20, 5}, {50, 40, 21},
                          {50, 40, 30}, {1, 9, 2},  {9, 1, 2},  {1, 1, 2},  {2, 7, 5}};
    for (const Case& c : cases) {
        SCOPED_TRACE(::testing::Message() << c.w << "x" << c.h << " r" << c.r);
        const Bmp in = RandomLevels(c.w, c.h, (uint32_t)(c.w * 31 + c.h));
        const int rEff = std::min(c.r, c.w - 1);  // the radius is limited to width - 1
        const Bmp expect = rEff > 0 ? ReferenceSmooth(in, c.w, c.h, rEff) : in;
        Bmp got = in, scratch(in.size());
        KQ_smoothMTB(c.r, c.w, c.h, got.data(), scratch.data());
        EXPECT_EQ(got, expect);
        if (c.r == 2) {  // both paths agree where both apply
            Bmp general = in;
            KQ_smoothMTBNxN(2, c.w, c.h, general.data(), scratch.data());
            EXPECT_EQ(general, expect);
        }
    }
    // A constant bitmap is a fixed point of the mean for every radius.
    for (int r = 1; r <= 30; ++r) {
        Bmp b(40 * 40, 1), s(b.size());
        KQ_smoothMTBNxN(r, 40, 40, b.data(), s.data());
        EXPECT_EQ(b, Bmp(40 * 40, 1)) << "radius " << r;
    }
    // Radius 0 or less leaves the bitmap alone.
    Bmp b = RandomLevels(10, 10, 5), s(100);
    const Bmp before = b;
    KQ_smoothMTBNxN(0, 10, 10, b.data(), s.data());
    KQ_smoothMTBNxN(-3, 10, 10, b.data(), s.data());
    EXPECT_EQ(b, before);
}

TEST_F(AlignTest, CongruenceScores)
{
    const Bmp a = RandomLevels(10, 10, 1);
    EXPECT_FLOAT_EQ(KQ_calcMTBcongruence(a.data(), a.data(), 10, 10), 9.0f / 6.25f);
    EXPECT_FLOAT_EQ(KQ_calcMTBcongruenceFull(a.data(), a.data(), 10, 10), 1.0f);
    EXPECT_EQ(KQ_calcMTBcongruence(nullptr, a.data(), 10, 10), 0.0f);
    EXPECT_EQ(KQ_calcMTBcongruenceFull(a.data(), nullptr, 10, 10), 0.0f);

    for (auto [w, h] : {std::pair{64, 48}, std::pair{33, 17}, std::pair{1, 5}}) {
        const Bmp x = RandomLevels(w, h, 2), y = RandomLevels(w, h, 3);
        int lattice = 0, full = 0;
        for (int j = 0; j < h; ++j)
            for (int i = 0; i < w; ++i) {
                const bool eq = x[(size_t)j * w + i] == y[(size_t)j * w + i];
                full += eq;
                if (i % 4 == 0 && j % 4 == 0) lattice += eq;
            }
        EXPECT_NEAR(KQ_calcMTBcongruence(x.data(), y.data(), w, h), lattice / (w * h / 16.0), 1e-6);
        EXPECT_NEAR(KQ_calcMTBcongruenceFull(x.data(), y.data(), w, h), (double)full / (w * h), 1e-6);
    }
}

TEST_F(AlignTest, InnerLoopCountsEqualBytes)
{
    const Bmp a = RandomLevels(101, 1, 4), b = RandomLevels(101, 1, 5);
    struct Case {
        int first, end, step;
    };
    for (const Case c : {Case{0, 101, 1}, Case{3, 101, 3}, Case{5, 90, 7}, Case{10, 10, 1}, Case{20, 5, 1},
                         Case{0, 4, 1}, Case{1, 2, 5}}) {
        int expect = 0;
        for (int x = c.first; x < c.end; x += c.step) expect += a[x] == b[x];
        AlignScrollRowParams p{c.first, c.end, c.step, a.data(), b.data()};
        EXPECT_EQ(KQ_AlignScroll_InnerLoop(&p), expect) << c.first << ".." << c.end << " step " << c.step;
    }
}

// The master is the scene; the exposure shows it moved by (dx, dy) and re-exposed.
TEST_F(AlignTest, ShiftSearchRecoversKnownShiftsAcrossExposureGap)
{
    const int w = 320, h = 240;
    const Pic master = scene::Shifted(w, h, 0, 0, 1.0);
    const Bmp mbmp = SmoothedMTB(master, w, h);
    struct Case {
        int dx, dy;
        double gain;
    };
    const Case cases[] = {{5, -3, 4.0}, {-4, 2, 0.25}, {3, 6, 4.0}, {-7, -5, 0.25}, {0, 4, 1.0}, {6, 0, 4.0}};
    for (const Case& c : cases) {
        SCOPED_TRACE(::testing::Message() << "shift " << c.dx << "," << c.dy << " gain " << c.gain);
        Pic pic = scene::Shifted(w, h, c.dx, c.dy, c.gain);
        float before = -1, after = -1;
        int l = 99, t = 99, r = 99, b = 99;
        const int rc = KQ_UI_buildAlignmentScroll(master.data(), pic.data(), w, h, &before, &after, 0.5f,
                                                  0.5f, &l, &t, &r, &b, mbmp.data());
        ASSERT_EQ(rc, 0);
        EXPECT_GT(after, before + 0.001f);
        EXPECT_EQ(l, -c.dx);
        EXPECT_EQ(t, -c.dy);
        EXPECT_EQ(r, w - c.dx);
        EXPECT_EQ(b, h - c.dy);
        // Where the moved picture has real content it equals the re-exposed master.
        const Pic expect = scene::Shifted(w, h, 0, 0, c.gain);
        int bad = 0;
        for (int y = std::max(0, -c.dy); y < h - std::max(0, c.dy); ++y)
            for (int x = std::max(0, -c.dx); x < w - std::max(0, c.dx); ++x)
                for (int k = 0; k < 3; ++k)
                    bad += pic[((size_t)y * w + x) * 3 + k] != expect[((size_t)y * w + x) * 3 + k];
        EXPECT_EQ(bad, 0);
    }
}

TEST_F(AlignTest, ShiftSearchFrameAndEdgeRepeat)
{
    // 100 x 80 moved by (5, -3): frame (-5, 3, 95, 83), columns 95..99 repeat column 99;
    // every pixel equals picture (clamp(x + dx), clamp(y + dy)) of the unmoved picture.
    const int w = 100, h = 80;
    const Pic master = scene::Shifted(w, h, 0, 0, 1.0);
    const Bmp mbmp = SmoothedMTB(master, w, h);
    for (auto [dx, dy] : {std::pair{5, -3}, std::pair{-4, 6}, std::pair{3, 5}, std::pair{-6, -2}, std::pair{0, 4},
                          std::pair{7, 0}, std::pair{0, -5}}) {
        SCOPED_TRACE(::testing::Message() << dx << "," << dy);
        Pic pic = scene::Shifted(w, h, dx, dy, 1.0);
        const Pic original = pic;
        float before, after;
        int l, t, r, b;
        ASSERT_EQ(KQ_UI_buildAlignmentScroll(master.data(), pic.data(), w, h, &before, &after, 1.0f, 1.0f, &l, &t,
                                             &r, &b, mbmp.data()),
                  0);
        EXPECT_EQ(l, -dx);
        EXPECT_EQ(t, -dy);
        EXPECT_EQ(r, w - dx);
        EXPECT_EQ(b, h - dy);
        for (int y = 0; y < h; ++y) {
            const int sy = std::min(std::max(y + dy, 0), h - 1);
            for (int x = 0; x < w; ++x) {
                const int sx = std::min(std::max(x + dx, 0), w - 1);
                for (int k = 0; k < 3; ++k)
                    ASSERT_EQ(pic[((size_t)y * w + x) * 3 + k], original[((size_t)sy * w + sx) * 3 + k])
                        << x << "," << y;
            }
        }
        // The agreement after is that of the moved picture's own bitmap.
        EXPECT_FLOAT_EQ(after, KQ_calcMTBcongruence(mbmp.data(), SmoothedMTB(pic, w, h).data(), w, h));
    }
}

TEST_F(AlignTest, SearchResultCodes)
{
    const int w = 200, h = 160;
    const Pic master = scene::Shifted(w, h, 0, 0, 1.0);
    const Bmp mbmp = SmoothedMTB(master, w, h);
    const Pic textured = scene::Shifted(w, h, 2, 1, 1.0);

    // A picture partly replaced by other content: best shift (0, 0) -> -5.
    Pic patched = master;
    const Pic other = scene::Shifted(w, h, 0, 0, 1.0, 99);
    for (int y = 30; y < 130; ++y)
        for (int x = 40; x < 140; ++x)
            for (int k = 0; k < 3; ++k) patched[((size_t)y * w + x) * 3 + k] = other[((size_t)y * w + x) * 3 + k];

    struct Case {
        const char* name;
        Pic pic;
        int scroll, detail, micro;
    };
    const Case cases[] = {
        {"black", kqtest::MakeUniform(w, h, 0, 0, 0), -3, -3, -3},
        {"white", kqtest::MakeUniform(w, h, 65535, 65535, 65535), -3, -3, -3},
        {"nearly white", Expose(master, 60.0), -3, -3, -3},
        {"already aligned", master, -4, -4, -4},
        {"already aligned, brighter", Expose(master, 2.0), -4, -4, -4},
        {"best shift is none", patched, -5, 99, 99},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Pic p = c.pic;
        float before = -7, after = -7;
        int l, t, r, b;
        EXPECT_EQ(KQ_UI_buildAlignmentScroll(master.data(), p.data(), w, h, &before, &after, 0.5f, 0.5f, &l, &t,
                                             &r, &b, mbmp.data()),
                  c.scroll);
        EXPECT_EQ(p, c.pic) << "a failed search must leave the picture alone";
        EXPECT_EQ(l, 0);
        EXPECT_EQ(t, 0);
        EXPECT_EQ(r, w);
        EXPECT_EQ(b, h);
        if (c.scroll == -5) {
            EXPECT_EQ(after, -7.0f) << "no moved picture is measured for shift (0, 0)";
        }
        if (c.detail != 99) {
            EXPECT_EQ(KQ_UI_buildAlignmentDetail(master.data(), p.data(), w, h, 64, &before, 0.5f, 0.5f, 0.9f,
                                                 &after, mbmp.data()),
                      c.detail);
            EXPECT_EQ(p, c.pic);
        }
        if (c.micro != 99) {
            EXPECT_EQ(KQ_UI_buildAlignmentMicroDetail(master.data(), p.data(), w, h, &before, &after, mbmp.data()),
                      c.micro);
            EXPECT_EQ(p, c.pic);
        }
    }

    // A uniform grey is flat for the shift search only.
    Pic grey = kqtest::MakeUniform(w, h, 20000, 20000, 20000);
    float before, after;
    int l, t, r, b;
    EXPECT_EQ(KQ_UI_buildAlignmentScroll(master.data(), grey.data(), w, h, &before, &after, 0.5f, 0.5f, &l, &t,
                                         &r, &b, mbmp.data()),
              -3);
    EXPECT_NE(KQ_UI_buildAlignmentDetail(master.data(), grey.data(), w, h, 64, &before, 0.5f, 0.5f, 0.9f, &after,
                                         mbmp.data()),
              -3);

    // Missing buffers and missing master bitmap.
    Pic p = textured;
    EXPECT_EQ(KQ_UI_buildAlignmentScroll(nullptr, p.data(), w, h, &before, &after, 0.5f, 0.5f, &l, &t, &r, &b,
                                         mbmp.data()),
              -2);
    EXPECT_EQ(KQ_UI_buildAlignmentScroll(master.data(), nullptr, w, h, &before, &after, 0.5f, 0.5f, &l, &t, &r,
                                         &b, mbmp.data()),
              -2);
    EXPECT_EQ(KQ_UI_buildAlignmentScroll(master.data(), p.data(), w, h, &before, &after, 0.5f, 0.5f, &l, &t, &r,
                                         &b, nullptr),
              -1);
    EXPECT_EQ(KQ_UI_buildAlignmentDetail(nullptr, p.data(), w, h, 64, &before, 0.5f, 0.5f, 0.9f, &after,
                                         mbmp.data()),
              -2);
    EXPECT_EQ(KQ_UI_buildAlignmentDetail(master.data(), p.data(), w, h, 64, &before, 0.5f, 0.5f, 0.9f, &after,
                                         nullptr),
              -1);
    EXPECT_EQ(p, textured);
    // Values that are not numbers do not break the search.
    EXPECT_EQ(KQ_UI_buildAlignmentScroll(master.data(), p.data(), w, h, &before, &after, NAN, INFINITY, &l, &t,
                                         &r, &b, mbmp.data()),
              0);
}

// A smooth local displacement: pixel (x, y) shows the scene at x - bump(x, y).
Pic Bumped(int w, int h, double amp, double cx, double cy, double sigma, double gain, uint32_t seed = 3)
{
    return scene::Render(
        w, h, gain,
        [=](int x, int y, double& sx, double& sy) {
            const double d2 = (x - cx) * (x - cx) + (y - cy) * (y - cy);
            const double d = amp * std::exp(-d2 / (2 * sigma * sigma));
            sx = x - d;
            sy = y + 0.5 * d;
        },
        seed);
}

double MeanAbsDiff(const Pic& a, const Pic& b, int w, int x0, int y0, int x1, int y1)
{
    double s = 0;
    long n = 0;
    for (int y = y0; y < y1; ++y)
        for (int x = x0; x < x1; ++x)
            for (int k = 0; k < 3; ++k, ++n)
                s += std::abs((int)a[((size_t)y * w + x) * 3 + k] - (int)b[((size_t)y * w + x) * 3 + k]);
    return s / n;
}

TEST_F(AlignTest, MeshSearchRaisesCongruenceOnLocalWarp)
{
    // A bump of up to 4 px (x) and 2 px (y) in the middle of a coarse texture, at the same
    // exposure and 2 EV brighter, with and without mesh smoothing.
    const int w = 384, h = 288;
    const uint32_t seed = 1001;
    for (int smooth : {1, 0})
        for (double gain : {1.0, 4.0}) {
            SCOPED_TRACE(::testing::Message() << "gain " << gain << " smoothing " << smooth);
            KQ_UI_SetAlignMeshSmooth(smooth);
            const Pic master = scene::Shifted(w, h, 0, 0, 1.0, seed);
            const Bmp mbmp = SmoothedMTB(master, w, h);
            Pic pic = Bumped(w, h, 4.0, 190, 140, 45, gain, seed);
            const Pic target = scene::Shifted(w, h, 0, 0, gain, seed);
            const double errBefore = MeanAbsDiff(pic, target, w, 120, 80, 260, 200);
            float before = -1, after = -1;
            ASSERT_EQ(KQ_UI_buildAlignmentDetail(master.data(), pic.data(), w, h, 32, &before, 0.5f, 0.5f, 0.9f,
                                                 &after, mbmp.data()),
                      0)
                << before << " " << after;
            EXPECT_GT(after, before + 0.01f);
            const double errAfter = MeanAbsDiff(pic, target, w, 120, 80, 260, 200);
            EXPECT_LT(errAfter, 0.6 * errBefore) << errBefore << " -> " << errAfter;
            // Far from the bump the picture is as it was.
            const Pic untouched = Bumped(w, h, 4.0, 190, 140, 45, gain, seed);
            EXPECT_EQ(MeanAbsDiff(pic, untouched, w, 0, 0, 40, 40), 0.0);
            EXPECT_EQ(MeanAbsDiff(pic, untouched, w, 330, 240, 384, 288), 0.0);
        }
    KQ_UI_SetAlignMeshSmooth(1);
}

// A known displacement field: integer values of -2..2 pixels at the nodes of the 9 x 9 mesh
// (90 px apart on a 720 x 720 picture with cells of 80), bilinear between them, so a node's
// patch sees its own displacement within half a pixel. Every pixel carries a tag of its own
// position in the balance of its channels, which leaves the luminance (and so the level
// bitmaps and the search) unchanged: after the warp, the pixel at a node names the source
// pixel the node was moved to. Without mesh smoothing, at the same exposure and 2 EV brighter.
TEST_F(AlignTest, MeshSearchRecoversKnownDisplacementAtNodes)
{
    const int w = 720, h = 720, cell = 80, n = 9, step = 90;
    const uint32_t seed = 5;
    auto nodeShift = [&](int i, int j, int axis) -> double {
        return axis == 0 ? std::round(2.0 * std::sin(0.5 * i + 0.3 * j)) : std::round(1.5 * std::cos(0.4 * i - 0.5 * j));
    };
    auto field = [&](double x, double y, int axis) {
        const int j = std::min((int)(x / step), n - 2), i = std::min((int)(y / step), n - 2);
        const double tx = x / step - j, ty = y / step - i;
        return (nodeShift(i, j, axis) * (1 - tx) + nodeShift(i, j + 1, axis) * tx) * (1 - ty) +
               (nodeShift(i + 1, j, axis) * (1 - tx) + nodeShift(i + 1, j + 1, axis) * tx) * ty;
    };
    auto tagged = [&](Pic p) {
        for (int y = 0; y < h; ++y)
            for (int x = 0; x < w; ++x) {
                uint16_t* q = &p[((size_t)y * w + x) * 3];
                const int a = x % 32 - 16, c = y % 32 - 16;  // R + 2G + B stays the same
                q[0] = (uint16_t)(q[0] + 2 * a);
                q[1] = (uint16_t)(q[1] - a - c);
                q[2] = (uint16_t)(q[2] + 2 * c);
            }
        return p;
    };
    KQ_UI_SetAlignMeshSmooth(0);
    for (double gain : {1.0, 4.0}) {
        SCOPED_TRACE(::testing::Message() << "gain " << gain);
        const Pic master = scene::Shifted(w, h, 0, 0, 1.0, seed);
        const Bmp mbmp = SmoothedMTB(master, w, h);
        // Pixel q shows the scene at q - D(q), so the node at X matches the picture at X + D(X).
        const Pic pic = tagged(scene::Render(
            w, h, gain,
            [&](int x, int y, double& sx, double& sy) {
                sx = x - field(x, y, 0);
                sy = y - field(x, y, 1);
            },
            seed));
        Pic moved = pic;
        float before = -1, after = -1;
        ASSERT_EQ(KQ_UI_buildAlignmentDetail(master.data(), moved.data(), w, h, cell, &before, 0.5f, 0.5f, 0.9f,
                                             &after, mbmp.data()),
                  0)
            << before << " " << after;
        int moving = 0;
        for (int i = 1; i < n - 1; ++i)
            for (int j = 1; j < n - 1; ++j) {
                const int X = j * step, Y = i * step;
                const uint16_t* got = &moved[((size_t)Y * w + X) * 3];
                int found = 0, fu = 0, fv = 0;
                for (int v = -6; v <= 6; ++v)
                    for (int u = -6; u <= 6; ++u) {
                        const uint16_t* src = &pic[((size_t)(Y + v) * w + (X + u)) * 3];
                        if (std::equal(got, got + 3, src)) {
                            ++found;
                            fu = u;
                            fv = v;
                        }
                    }
                ASSERT_EQ(found, 1) << "node " << i << "," << j;
                const double ex = nodeShift(i, j, 0), ey = nodeShift(i, j, 1);
                EXPECT_LE(std::abs(fu - ex), 0.5) << "node " << i << "," << j << " x: found " << fu << " want " << ex;
                EXPECT_LE(std::abs(fv - ey), 0.5) << "node " << i << "," << j << " y: found " << fv << " want " << ey;
                moving += (ex != 0 || ey != 0);
            }
        EXPECT_GT(moving, 30);  // the field moves most interior nodes
    }
    KQ_UI_SetAlignMeshSmooth(1);
}

TEST_F(AlignTest, MicroSearchFollowsSmallMotion)
{
    // The content moved by one or two pixels: interior nodes follow, border nodes slide.
    const int w = 400, h = 300;
    struct Case {
        int dx, dy;
        uint32_t seed;
    };
    for (const Case c : {Case{1, 0, 3}, Case{0, -1, 5}, Case{2, 1, 4}, Case{-1, 1, 1002}}) {
        SCOPED_TRACE(::testing::Message() << c.dx << "," << c.dy << " seed " << c.seed);
        const Pic master = scene::Shifted(w, h, 0, 0, 1.0, c.seed);
        const Bmp mbmp = SmoothedMTB(master, w, h);
        Pic pic = scene::Shifted(w, h, c.dx, c.dy, 1.0, c.seed);
        const double errBefore = MeanAbsDiff(pic, master, w, 20, 20, w - 20, h - 20);
        float before = -1, after = -1;
        ASSERT_EQ(KQ_UI_buildAlignmentMicroDetail(master.data(), pic.data(), w, h, &before, &after, mbmp.data()), 0)
            << before << " " << after;
        EXPECT_GT(after, before + 0.01f);
        EXPECT_LT(MeanAbsDiff(pic, master, w, 20, 20, w - 20, h - 20), 0.7 * errBefore) << errBefore;
    }
}

TEST_F(AlignTest, MeshSearchOnSmallPictureHasOnlyCorners)
{
    // Fewer than 32,768 pixels with cells of 64: a 2 x 2 grid, nothing moves -> -5.
    const int w = 200, h = 150;
    const Pic master = scene::Shifted(w, h, 0, 0, 1.0);
    const Bmp mbmp = SmoothedMTB(master, w, h);
    Pic pic = scene::Shifted(w, h, 3, 2, 1.0);
    const Pic original = pic;
    float before, after = -1;
    EXPECT_EQ(KQ_UI_buildAlignmentDetail(master.data(), pic.data(), w, h, 64, &before, 0.5f, 0.5f, 0.9f, &after,
                                         mbmp.data()),
              -5);
    EXPECT_EQ(pic, original);
    EXPECT_FLOAT_EQ(after, before);
}

TEST_F(AlignTest, MeshSearchMovesNodesOnTheRightBorder)
{
    // The content near the right border is shifted vertically. The right column of nodes
    // sits inside the bitmap and may slide along the border.
    const int w = 320, h = 256;
    const Pic master = scene::Shifted(w, h, 0, 0, 1.0);
    const Bmp mbmp = SmoothedMTB(master, w, h);
    Pic pic = scene::Render(w, h, 1.0, [=](int x, int y, double& sx, double& sy) {
        sx = x;
        sy = y - 4.0 * std::max(0.0, (x - 220) / 100.0);
    });
    float before, after;
    ASSERT_EQ(KQ_UI_buildAlignmentDetail(master.data(), pic.data(), w, h, 32, &before, 0.5f, 0.5f, 0.9f, &after,
                                         mbmp.data()),
              0);
    EXPECT_GT(after, before);
}

TEST_F(AlignTest, ParallelSearchesMatchSerialRuns)
{
    const int w = 256, h = 192;
    const Pic master = scene::Shifted(w, h, 0, 0, 1.0);
    const Bmp mbmp = SmoothedMTB(master, w, h);
    std::vector<Pic> serial, parallel;
    for (int i = 0; i < 6; ++i) serial.push_back(Bumped(w, h, 3.0 + i * 0.3, 80 + 20 * i, 96, 40, 1.0 + i));
    parallel = serial;
    std::vector<int> rs(6), rp(6);
    for (int i = 0; i < 6; ++i) {
        float b, a;
        rs[i] = KQ_UI_buildAlignmentDetail(master.data(), serial[i].data(), w, h, 32, &b, 0.5f, 0.5f, 0.9f, &a,
                                           mbmp.data());
    }
    std::vector<std::thread> threads;
    for (int i = 0; i < 6; ++i)
        threads.emplace_back([&, i] {
            float b, a;
            rp[i] = KQ_UI_buildAlignmentDetail(master.data(), parallel[i].data(), w, h, 32, &b, 0.5f, 0.5f, 0.9f,
                                               &a, mbmp.data());
        });
    for (auto& t : threads) t.join();
    EXPECT_EQ(rs, rp);
    for (int i = 0; i < 6; ++i) EXPECT_EQ(serial[i], parallel[i]) << i;
}

TEST_F(AlignTest, PictureCongruence)
{
    const int w = 120, h = 90;
    const Pic a = scene::Shifted(w, h, 0, 0, 1.0);
    EXPECT_FLOAT_EQ(KQ_UI_CalcImageCongruence(a.data(), a.data(), w, h), 1.0f);
    // Each picture has its own thresholds, so a re-exposed copy agrees as well.
    EXPECT_GT(KQ_UI_CalcImageCongruence(a.data(), Expose(a, 2.0).data(), w, h), 0.99f);
    const Pic b = scene::Shifted(w, h, 0, 0, 1.0, 42);
    const float ab = KQ_UI_CalcImageCongruence(a.data(), b.data(), w, h);
    EXPECT_GT(ab, 0.0f);
    EXPECT_LT(ab, 0.6f);
    EXPECT_FLOAT_EQ(ab, KQ_calcMTBcongruenceFull(SmoothedMTB(a, w, h).data(), SmoothedMTB(b, w, h).data(), w, h));
    EXPECT_EQ(KQ_UI_CalcImageCongruence(nullptr, b.data(), w, h), 0.0f);

    EXPECT_EQ(KQ_UI_CalcImageCongruencePossible(a.data(), w, h), 1);
    EXPECT_EQ(KQ_UI_CalcImageCongruencePossible(kqtest::MakeUniform(w, h, 0, 0, 0).data(), w, h), 0);
    EXPECT_EQ(KQ_UI_CalcImageCongruencePossible(kqtest::MakeUniform(w, h, 65535, 65535, 65535).data(), w, h), 0);
    EXPECT_EQ(KQ_UI_CalcImageCongruencePossible(nullptr, w, h), 0);
}

TEST_F(AlignTest, ColourCongruence)
{
    struct Case {
        const char* name;
        Pic a, b;
        double expect;
    };
    const Case cases[] = {
        {"same", {100, 200, 300, 65535, 0, 0}, {100, 200, 300, 65535, 0, 0}, 1.0},
        {"red vs green", {65535, 0, 0}, {0, 65535, 0}, 1.0 - std::sqrt(2.0)},
        {"black vs red", {0, 0, 0}, {65535, 0, 0}, 0.0},
        {"brightness does not count", {1000, 1000, 0, 7, 7, 7}, {30000, 30000, 0, 900, 900, 900}, 1.0},
        {"half the pixels opposite", {65535, 0, 0, 0, 0, 65535}, {65535, 0, 0, 65535, 0, 0},
         1.0 - std::sqrt(2.0) / 2},
    };
    for (const Case& c : cases) {
        const int n = (int)c.a.size() / 3;
        EXPECT_NEAR(KQ_calcRGBcongruenceFull(c.a.data(), c.b.data(), n, 1), c.expect, 1e-5) << c.name;
    }
    Pic a{1, 2, 3};
    EXPECT_EQ(KQ_calcRGBcongruenceFull(nullptr, a.data(), 1, 1), 0.0f);
}

}  // namespace
