// What every filter kernel shares: the same bytes for any thread count, every row written
// for heights around the stripe boundaries, in place equal to out of place, no dependence on
// what an earlier kernel left in the shared tables, progress cadence, and the value
// conversion.
#include <QThreadPool>

#include <algorithm>

#include <vector>

#include "filtertest.h"
#include "kernels/KQ_calccl.h"
#include "kernels/filterframe.h"

using namespace kqtest;

namespace {

class FilterFrame : public ::testing::Test {
protected:
    void SetUp() override
    {
        InitLibrary();
        KQ_UI_SetPanoramaMode(0);
        _category = -1;
    }
    void TearDown() override
    {
        KQ_UI_SetPanoramaMode(0);
        _category = -1;
        KQ_SetMessageHook(nullptr);
    }
};

struct KernelCase {
    const char* name;
    FilterEntry f;
    std::function<void(KQ_Params&)> setup;
};

void Mask(float* slot)
{
    const float y[6] = {0.2f, 0.9f, 1.0f, 0.7f, 0.5f, 0.3f};
    for (int i = 0; i < 6; ++i) {
        slot[2 * i] = 0.2f * (float)i;
        slot[2 * i + 1] = y[i];
    }
}

std::vector<KernelCase> AllKernels()
{
    return {
        {"bwpoint", KQ_calcPixelbwpoint, [](KQ_Params& p) { p.lummin = 0.1f; p.lummax = 0.7f; }},
        {"automaticbwpoint", KQ_calcPixelautomaticbwpoint, [](KQ_Params& p) { p.lummin = 0.2f; p.lummax = 0.9f; }},
        {"manualbwpoint", KQ_calcPixelmanualbwpoint, [](KQ_Params& p) { p.p[0][0] = 0.1f; p.p[1][0] = 0.7f; }},
        {"BasicTools", KQ_calcPixelBasicTools,
         [](KQ_Params& p) { p.p[0][0] = 0.6f; p.p[1][0] = 0.7f; p.p[2][0] = 0.3f; Mask(p.p[3]); }},
        {"GradationLagrange", KQ_calcPixelGradationLagrange, [](KQ_Params& p) { Mask(p.p[0]); }},
        {"HistogramEqualize", KQ_calcPixelHistogramEqualize, [](KQ_Params& p) { p.p[0][0] = 0.8f; }},
        {"DeNoiseAverage", KQ_calcPixelDeNoiseAverage, [](KQ_Params& p) { p.p[0][0] = 0.4f; Mask(p.p[1]); FillHalfWidths(p, 2); }},
        {"SubDeNoiseAverage", KQ_calcPixelSubDeNoiseAverage, [](KQ_Params& p) { p.p[0][0] = 0.7f; p.p[1][0] = 0.4f; FillHalfWidths(p, 2); }},
        {"DeNoiseMedian", KQ_calcPixelDeNoiseMedian, [](KQ_Params& p) { p.p[0][0] = 0.8f; Mask(p.p[1]); }},
        {"DeNoiseVariance", KQ_calcPixelDeNoiseVariance,
         [](KQ_Params& p) { p.p[0][0] = 0.12f; p.p[1][0] = 0.3f; Mask(p.p[2]); FillHalfWidths(p, 6); }},
        {"DeNoiseMinMax", KQ_calcPixelDeNoiseMinMax, [](KQ_Params& p) { p.p[0][0] = 0.6f; Mask(p.p[1]); }},
        {"Enhance", KQ_calcPixelEnhance,
         [](KQ_Params& p) { p.p[0][0] = 0.02f; p.p[1][0] = 0.6f; p.p[2][0] = 0.3f; Mask(p.p[3]); FillHalfWidths(p, 10); }},
        {"ColorEnhance", KQ_calcPixelColorEnhance,
         [](KQ_Params& p) {
             p.p[0][0] = 0.02f; p.p[1][0] = 0.5f; p.p[2][0] = 0.3f;
             p.p[3][2] = 0.9f; p.p[3][3] = 0.6f; p.p[3][4] = 0.3f; FillHalfWidths(p, 10);
         }},
        {"Sharpen", KQ_calcPixelSharpen, [](KQ_Params& p) { p.p[0][0] = 0.7f; Mask(p.p[1]); }},
        {"SubSharpen", KQ_calcPixelSubSharpen, [](KQ_Params& p) { p.p[0][0] = 0.6f; p.p[1][0] = 0.5f; }},
    };
}

Picture RunWithThreads(const KernelCase& k, int threads, int w, int h, const Picture& pic, bool inPlace)
{
    ThreadCountGuard guard(threads);
    KQ_Params p = FilterParams(1);
    k.setup(p);
    int res = -5;
    Picture out = RunFilter(k.f, w, h, pic, p, inPlace, &res);
    EXPECT_EQ(res, 0) << k.name;
    return out;
}

TEST_F(FilterFrame, SameBytesForAnyThreadCountAndEveryRowWritten)
{
    // Heights around the stripe (512) and task-count (512, 1024, 1536, 2048) boundaries; with
    // 3074 the single-precision stripe bound of the last range falls one row short.
    const int heights[] = {1, 2, 3, 7, 511, 512, 513, 1023, 1024, 1025, 1535, 1537, 2047, 2049, 3074};
    const int w = 5;
    for (const KernelCase& k : AllKernels()) {
        for (int h : heights) {
            Picture pic = MakePicture(w, h, (uint32_t)h);
            Picture one = RunWithThreads(k, 1, w, h, pic, false);
            // No sentinel left: the out-of-place run wrote every row, equal to the in-place run.
            EXPECT_EQ(one, RunWithThreads(k, 3, w, h, pic, true)) << k.name << " h=" << h << " in place";
            EXPECT_EQ(one, RunWithThreads(k, 3, w, h, pic, false)) << k.name << " h=" << h << " 3 threads";
            EXPECT_EQ(one, RunWithThreads(k, 8, w, h, pic, false)) << k.name << " h=" << h << " 8 threads";
        }
    }
}

TEST_F(FilterFrame, PanoramaRunsAreThreadIndependentAndInPlace)
{
    KQ_UI_SetPanoramaMode(1);
    const int w = 9, h = 600;
    Picture pic = MakePicture(w, h, 77);
    for (const KernelCase& k : AllKernels()) {
        Picture one = RunWithThreads(k, 1, w, h, pic, false);
        EXPECT_EQ(one, RunWithThreads(k, 8, w, h, pic, true)) << k.name;
    }
}

TEST_F(FilterFrame, KernelsDoNotReadWhatEarlierKernelsLeft)
{
    // B alone, then A, then B again: B must give the same bytes. The wide Enhance case walks
    // row half-widths (up to 175) beyond its trimmed radius (169).
    const int w = 360, h = 4;
    Picture pic = MakePicture(w, h, 21);
    auto enhance = [](float radius) {
        return KernelCase{"Enhance", KQ_calcPixelEnhance, [radius](KQ_Params& p) {
                              p.p[0][0] = radius; p.p[1][0] = 0.8f; p.p[2][0] = 0.2f; SetFlatMask(p.p[3]);
                              FillHalfWidths(p, (int)(500.0f * radius));
                          }};
    };
    std::vector<KernelCase> all = AllKernels();
    struct Pair {
        KernelCase a, b;
    } pairs[] = {
        {enhance(1.0f), enhance(0.7f)},
        {all[9], enhance(0.7f)},   // DeNoiseVariance fills localexp with another scale
        {all[12], all[11]},        // ColorEnhance and Enhance fill the same tables differently
        {all[11], all[13]},        // Enhance's sqrt table where Sharpen keeps its mask
        {all[3], all[8]},          // BasicTools' mask table and DeNoiseMedian's
        {all[4], all[0]},          // the gain table and the stretch table share the scratch buffer
        {all[13], all[10]},
    };
    for (const Pair& pr : pairs) {
        Picture alone = RunWithThreads(pr.b, 8, w, h, pic, false);
        RunWithThreads(pr.a, 8, w, h, MakePicture(w, h, 99), false);
        EXPECT_EQ(alone, RunWithThreads(pr.b, 8, w, h, pic, false)) << pr.a.name << " then " << pr.b.name;
    }
}

std::vector<float> s_posts;
void RecordPost(int, float progress) { s_posts.push_back(progress); }

TEST_F(FilterFrame, ProgressCadence)
{
    KQ_SetMessageHook(RecordPost);
    const int w = 2, h = 4100;  // 8 stripes of about 512 rows
    Picture pic = MakePicture(w, h, 1);
    struct Case {
        FilterEntry f;
        int ks;
        size_t posts;
    } cases[] = {
        {KQ_calcPixelEnhance, 10, 8},      // every stripe
        {KQ_calcPixelDeNoiseMedian, 1, 2}, // stripes 0 and 4
        {KQ_calcPixelSharpen, 1, 1},       // stripe 0
        {KQ_calcPixelbwpoint, 1, 0},       // no stripes, no progress
    };
    for (const Case& c : cases) {
        KQ_Params p = FilterParams(c.ks);
        p.p[0][0] = 0.02f;
        p.p[1][0] = 0.5f;
        SetFlatMask(p.p[1]);
        SetFlatMask(p.p[3]);
        s_posts.clear();
        _category = 3;
        _progressstart = 0.25f;
        _progressdelta = 0.5f;
        RunFilter(c.f, w, h, pic, p);
        ASSERT_EQ(s_posts.size(), c.posts);
        if (!s_posts.empty()) {  // after stripe 0
            EXPECT_NEAR(s_posts[0], 0.25f + 512.0f / 4100.0f * 0.5f, 1e-6);
        }
        _category = -1;
        s_posts.clear();
        RunFilter(c.f, w, h, pic, p);
        EXPECT_TRUE(s_posts.empty());
    }
}

TEST_F(FilterFrame, ValueConversion)
{
    using namespace KQFilter;
    struct Case {
        float x;
        int expected;
    } unit[] = {
        {-0.5f, 0}, {0.0f, 0}, {1.0f, 65535}, {1.5f, 65535}, {0.5f, 32767}, {NAN, 0}, {INFINITY, 65535}, {-INFINITY, 0},
        {ReadUnit(257), 256},  // 257 read and written back gives 256
        {ReadUnit(256), 256},
    };
    for (const Case& c : unit) EXPECT_EQ(WriteUnit(c.x), c.expected) << c.x;
    Case raw[] = {{-3.0f, 0}, {0.99f, 0}, {65534.9f, 65534}, {65535.0f, 65535}, {70000.0f, 65535}, {NAN, 0}};
    for (const Case& c : raw) EXPECT_EQ(WriteRaw(c.x), c.expected) << c.x;
    EXPECT_EQ(WrapIndex(-1, 5), 4);
    EXPECT_EQ(WrapIndex(-6, 5), 4);
    EXPECT_EQ(WrapIndex(11, 5), 1);
}

TEST_F(FilterFrame, NeighbourhoodWalkClipsOnTheGrid)
{
    // Radius 4, step 3, half-width 4, pixel (2, 1) of a 5 x 4 picture. Rows: -4 lies outside,
    // the near side moves up the grid to -1; the far side is cut at the last row (ky <= 2).
    // Columns: -4 lies outside, -1 is inside; the far side is cut at kx <= 2.
    using namespace KQFilter;
    KQ_Params p = FilterParams(1);
    for (int i = -4; i <= 4; ++i) p.lx[500 + i] = 4;
    TaskParamsV.sizex = 5;
    TaskParamsV.sizey = 4;
    TaskParamsV.kernelcols = 4;
    SNeighbourhood walk = RecordNeighbourhood(4, 3, &p);
    std::vector<std::pair<int, int>> got;
    Walk(walk, 2, 1, [&](int kx, int ky, int, int) { got.push_back({kx, ky}); });
    const std::vector<std::pair<int, int>> want = {{-1, -1}, {2, -1}, {-1, 2}, {2, 2}};
    EXPECT_EQ(got, want);
    // Panorama: every grid position, wrapped.
    walk.panorama = true;
    std::vector<std::pair<int, int>> wrapped;
    Walk(walk, 0, 0, [&](int, int, int sx, int sy) { wrapped.push_back({sx, sy}); });
    const std::vector<std::pair<int, int>> wantWrapped = {{1, 0}, {4, 0}, {2, 0}, {1, 3}, {4, 3}, {2, 3},
                                                          {1, 2}, {4, 2}, {2, 2}};
    EXPECT_EQ(wrapped, wantWrapped);
}

}  // namespace

namespace {

// A picture copy split over the pool writes every byte once and nothing around it: sizes
// below, at and past the split's threshold and between its chunks, on one thread and many.
TEST_F(FilterFrame, PictureCopyWritesEveryByteAndNoMore)
{
    const size_t chunk = size_t(256) << 10;
    for (size_t bytes : {size_t(6), 8 * chunk - 2, 8 * chunk, 8 * chunk + 6, 24 * chunk + 1234, 37 * chunk - 6})
        for (int threads : {1, 3, 8}) {
            ThreadCountGuard guard(threads);
            std::vector<unsigned char> source(bytes);
            for (size_t i = 0; i < bytes; ++i) source[i] = (unsigned char)((i * 131u + (i >> 12)) & 0xFF);
            std::vector<unsigned char> target(bytes + 64, 0xA5);
            KQFilter::CopyPicture(target.data() + 32, source.data(), bytes);
            EXPECT_TRUE(std::equal(source.begin(), source.end(), target.begin() + 32)) << bytes << " bytes, " << threads;
            for (size_t i = 0; i < 32; ++i) {
                ASSERT_EQ(target[i], 0xA5) << bytes << " bytes: written before the picture";
                ASSERT_EQ(target[32 + bytes + i], 0xA5) << bytes << " bytes: written after the picture";
            }
        }
}

TEST_F(FilterFrame, ScratchTooLargeReturnsMinusOneAndLeavesDestination)
{
    // 40000 x 40000 pixels need more scratch bytes than one allocation request can express
    // (a plane of 3.2e9 bytes, a staging area of 9.6e9): the kernel must refuse before its
    // first pass instead of working in a wrapped, too small buffer. Only 4 pixels exist here;
    // a kernel that touched them would be caught by the sanitizer build or the sentinel.
    const FilterEntry entries[] = {KQ_calcPixelDeNoiseAverage, KQ_calcPixelSubDeNoiseAverage, KQ_calcPixelDeNoiseMedian,
                                   KQ_calcPixelDeNoiseVariance, KQ_calcPixelDeNoiseMinMax,  KQ_calcPixelEnhance,
                                   KQ_calcPixelColorEnhance,    KQ_calcPixelSharpen,        KQ_calcPixelSubSharpen};
    for (FilterEntry f : entries) {
        Picture src(12, 1000), dst(12, 0xBEEF);
        KQ_Params p = FilterParams(1);
        p.p[0][0] = 0.5f;
        EXPECT_EQ(f(40000, 40000, src.data(), dst.data(), 6, 6, &p), -1);
        EXPECT_EQ(dst, Picture(12, 0xBEEF));
    }
}

}  // namespace

// The family sketched at the top of kernels/filterframe.h, built on the frame's run, scratch
// plan, staged write, luminance plane and walk: a spatially weighted mean of the luminance
// plane written as grey. Registered through the test seam so that MakeNeighbourhood reads its radius
// rule from a registry row. Checked against a double-precision reference that walks the
// same outline itself, in place and out of place, clipped and wrapped.
namespace {

struct SMeanValues {
    KQFilter::SNeighbourhood run;
    uint16_t* plane;
    uint16_t* out;
};
SMeanValues s_mean;

void KQ_Task_calcPixelTestFrameMean(TaskFuncParams t)
{
    const SMeanValues& v = *static_cast<const SMeanValues*>(t.taskvalues);
    const int w = v.run.sizex;
    for (int y = t.first; y < t.end; ++y)
        for (int x = 0; x < w; ++x) {
            float sum = 0.0f, sw = 0.0f;
            KQFilter::Walk(v.run, x, y, [&](int kx, int ky, int sx, int sy) {
                const float wt = localexp[ky + 500][kx + 500];
                sum += wt * (float)v.plane[(size_t)sy * w + sx];
                sw += wt;
            });
            const uint16_t g = KQFilter::WriteRaw(sum / sw);
            uint16_t* o = v.out + ((size_t)y * w + x) * 3;
            o[0] = o[1] = o[2] = g;
        }
}

int KQ_calcPixelTestFrameMean(int w, int h, unsigned short* src, unsigned short* dst, int, int, KQ_Params* params)
{
    using namespace KQFilter;
    s_mean.run = MakeNeighbourhood("KQ_calcPixelTestFrameMean", w, h, params);
    SScratchPlan plan;
    const size_t planeAt = plan.Add(PictureBytes(w, h, 2));
    const size_t stageAt = plan.Add(PictureBytes(w, h, 6));
    char* scratch = static_cast<char*>(Scratch(plan.Total()));
    if (!scratch) return KQ_ERR_NOMEMORY;
    s_mean.plane = reinterpret_cast<uint16_t*>(scratch + planeAt);
    const SStaged staged = Stage(scratch + stageAt, src, dst, PictureBytes(w, h, 6));
    s_mean.out = staged.out;
    RunLuminancePlanePass(src, s_mean.plane, w, h, params);
    FillSpatialWeights(s_mean.run, SpatialScale(s_mean.run));
    RunMainPass(KQ_Task_calcPixelTestFrameMean, params, &s_mean, h, 1);
    staged.Commit();
    return KQ_OK;
}

const KQ_KernelInfo kFrameMean = {"KQ_calcPixelTestFrameMean", KQ_calcPixelTestFrameMean, KQ_RADIUS_50P, 0,
                                  nullptr, 6, 6, nullptr, -1};

// Reference: radius and step by the documented rule, the outline from lx, weights
// exp(-d^2 / (2 r^2)) through the same 16-bit table index, sums in double.
Picture ReferenceMean(const Picture& src, int w, int h, const KQ_Params& p, bool panorama)
{
    const float rf = 50.0f * p.p[0][0] * p.previewscalingfactor * p.unit_kernel_multiplier;
    int r = (int)rf;
    const bool raw = r > 0;
    const int ls = p.loopstep + r / (int)p.cpu_loopstep_mulitplier;
    r -= r % ls;
    if (r <= 0) r = 1;
    const float scale = raw ? 65535.0f / (float)(r * 2 * r) : 32767.5f;
    auto lum = [&](int x, int y) {
        const uint16_t* q = &src[((size_t)y * w + x) * 3];
        const int wr = (int)(p.lumr * 16384.0f), wg = (int)(p.lumg * 16384.0f), wb = (int)(p.lumb * 16384.0f);
        return (double)((wr * q[0] + wg * q[1] + wb * q[2]) >> 14);
    };
    auto wrap = [](int v, int n) { return ((v % n) + n) % n; };
    Picture out(src.size());
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x) {
            double sum = 0.0, sw = 0.0;
            for (int ky = -r; ky <= r; ky += ls) {
                const int hw = std::min(p.lx[500 + ky], 500);
                for (int kx = -hw; kx <= hw; kx += ls) {
                    int sx = x + kx, sy = y + ky;
                    if (panorama) {
                        sx = wrap(sx, w);
                        sy = wrap(sy, h);
                    } else if (sx < 0 || sy < 0 || sx >= w || sy >= h) {
                        continue;  // the grid starts at -r: same positions as the walk's shifted start
                    }
                    const int idx = std::min((int)((float)(kx * kx + ky * ky) * scale), 65535);
                    const double wt = std::exp(-(double)idx / 65535.0);
                    sum += wt * lum(sx, sy);
                    sw += wt;
                }
            }
            const double g = std::clamp(sum / sw, 0.0, 65535.0);
            for (int c = 0; c < 3; ++c) out[((size_t)y * w + x) * 3 + c] = (uint16_t)g;
        }
    return out;
}

TEST_F(FilterFrame, DocumentedFamilyRunsOnTheFrame)
{
    ASSERT_EQ(KQ_RegisterTestKernel(&kFrameMean), 0);
    const int w = 23, h = 17;
    const Picture src = MakePicture(w, h, 9);
    for (int panorama : {0, 1}) {
        KQ_UI_SetPanoramaMode(panorama);
        KQ_Params p = FilterParams(50 * 2);  // the outline of radius 100 * quality
        p.p[0][0] = 0.2f;                     // r = trunc(50 * 0.2 * 1 * 0.5) = 5, step 1
        const Picture expected = ReferenceMean(src, w, h, p, panorama != 0);
        Picture apart(src.size(), 0x5A5A);
        Picture in = src;
        ASSERT_EQ(KQ_UI_executeKernel("KQ_calcPixelTestFrameMean", w, h, in.data(), apart.data(), 6, 6, &p, -1, 0.f,
                                      0.f),
                  KQ_OK);
        EXPECT_EQ(in, src) << "out of place wrote its source";
        Picture same = src;
        ASSERT_EQ(KQ_UI_executeKernel("KQ_calcPixelTestFrameMean", w, h, same.data(), same.data(), 6, 6, &p, -1, 0.f,
                                      0.f),
                  KQ_OK);
        EXPECT_EQ(same, apart) << "in place differs, panorama " << panorama;
        int worst = 0;
        for (size_t i = 0; i < expected.size(); ++i) worst = std::max(worst, std::abs((int)apart[i] - (int)expected[i]));
        EXPECT_LE(worst, 1) << "panorama " << panorama;
    }
    KQ_ClearTestKernels();
}

}  // namespace
