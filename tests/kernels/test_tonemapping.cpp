// Tone-mapping kernels against a slow double-precision reference, plus the properties a
// photographer relies on: black and white survive, the mask curve blends between the
// compressed source and the effect, in place equals out of place, panorama wrapping only
// touches the borders, and the thread count never changes a byte.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstring>
#include <string>
#include <vector>

#include "kernels/KQ_calccl.h"
#include "kernels/filterframe.h"
#include "kernels/tonemapping.h"
#include "kernels/openclmanager.h"
#include "testutil.h"
#include "tm_front.h"
#include "tm_reference.h"

namespace {

using Entry = int (*)(int, int, unsigned short*, unsigned short*, int, int, KQ_Params*);

struct KernelRow {
    const char* name;
    Entry entry;
    tmref::Kernel ref;
};

const KernelRow kKernels[] = {
    {"TMfattal", KQ_calcPixelTMfattal, tmref::Fattal},
    {"TMmeanlog", KQ_calcPixelTMmeanlog, tmref::MeanLog},
    {"TMmeanexp", KQ_calcPixelTMmeanexp, tmref::MeanExp},
    {"TMsigmoid", KQ_calcPixelTMsigmoid, tmref::Sigmoid},
    {"TMmeandiff", KQ_calcPixelTMmeandiff, tmref::MeanDiff},
    {"TMmeanlin", KQ_calcPixelTMmeanlin, tmref::MeanLin},
    {"TMgradlum", KQ_calcPixelTMgradlum, tmref::GradLum},
    {"TMconstgradlum", KQ_calcPixelTMconstgradlum, tmref::ConstGradLum},
    {"TMlummeangrad", KQ_calcPixelTMlummeangrad, tmref::LumMeanGrad},
    {"TMchiu", KQ_calcPixelTMchiu, tmref::Chiu},
    {"TMgradpowlum", KQ_calcPixelTMgradpowlum, tmref::GradPowLum},
};

// Pooled kernels (all but the two that run on the calling thread).
bool IsPooled(const KernelRow& k) { return k.ref != tmref::Chiu && k.ref != tmref::GradPowLum; }

void SetCurve(KQ_Params& p, const float (&y)[6])
{
    const float xs[6] = {0.0f, 0.2f, 0.4f, 0.6f, 0.8f, 1.0f};
    for (int k = 0; k < 6; ++k) {
        p.p[5][2 * k] = xs[k];
        p.p[5][2 * k + 1] = y[k];
    }
}

const float kCurveOne[6] = {1, 1, 1, 1, 1, 1};
const float kCurveZero[6] = {0, 0, 0, 0, 0, 0};
const float kCurveShaped[6] = {0.2f, 0.6f, 0.9f, 1.0f, 0.8f, 0.5f};

struct ParamSet {
    const char* label;
    float radius, strength, compression, detail, micro, psf;
    const float* curve;
};

// radius, strength, highlight compression, macro detail, micro detail, preview scale, curve
const ParamSet kParamSets[] = {
    {"catalogue", 0.5f, 0.701f, 0.25f, 0.5f, 0.0f, 0.05f, kCurveOne},
    {"strong", 1.0f, 1.0f, 1.0f, 1.0f, 1.0f, 0.03f, kCurveOne},
    {"weak", 0.3f, 0.0f, 0.0f, 0.0f, 0.0f, 0.06f, kCurveShaped},
    {"microdetail", 0.5f, 0.4f, 0.6f, 0.7f, 0.6f, 0.05f, kCurveShaped},
    {"steppedwalk", 1.0f, 0.65f, 0.25f, 0.5f, 0.1f, 0.2f, kCurveOne},  // loop step 4, r = 48
    {"tinyradius", 0.0f, 0.8f, 0.5f, 0.5f, 0.2f, 1.0f, kCurveOne},    // r = 1
};

KQ_Params MakeParams(const ParamSet& s)
{
    KQ_Params p = kqtest::DefaultParams();
    p.previewscalingfactor = s.psf;
    p.p[0][0] = s.radius;
    p.p[1][0] = s.strength;
    p.p[2][0] = s.compression;
    p.p[3][0] = s.detail;
    p.p[4][0] = s.micro;
    float y[6];
    std::copy(s.curve, s.curve + 6, y);
    SetCurve(p, reinterpret_cast<const float(&)[6]>(y));
    kqtest::FillLikeExecutionFront(p, 500);
    return p;
}

KQ_Params CatalogueParams(float psf = 0.05f) { return MakeParams(ParamSet{"", 0.5f, 0.701f, 0.25f, 0.5f, 0.0f, psf, kCurveOne}); }

std::vector<uint16_t> RunKernel(const KernelRow& k, int w, int h, const std::vector<uint16_t>& src, KQ_Params p,
                                int* result = nullptr)
{
    std::vector<uint16_t> in = src, out(src.size(), 0x5A5A);
    int rc = k.entry(w, h, in.data(), out.data(), 6, 6, &p);
    if (result) *result = rc;
    EXPECT_EQ(rc, 0) << k.name;
    EXPECT_EQ(in, src) << k.name << " wrote into its source";
    return out;
}

struct Deviation {
    int maxAbs = 0;
};

Deviation Compare(const std::vector<uint16_t>& a, const std::vector<uint16_t>& b)
{
    Deviation d;
    for (size_t i = 0; i < a.size(); ++i) d.maxAbs = std::max(d.maxAbs, std::abs((int)a[i] - (int)b[i]));
    return d;
}

class ToneMapping : public ::testing::Test {
protected:
    void SetUp() override
    {
        kqtest::InitLibrary();
        KQ_UI_SetPanoramaMode(0);
        _category = -1;
    }
    void TearDown() override { KQ_UI_SetPanoramaMode(0); }
};

// Every kernel under every parameter set against the reference. Single-precision sums and
// table lookups at truncated indices may move a value across a truncation step; a wrong
// neighbour, weight or formula moves samples by much more.
TEST_F(ToneMapping, MatchesReferenceForEveryKernelAndParameterSet)
{
    const int w = 29, h = 23;
    const std::vector<uint16_t> src = kqtest::MakePicture(w, h, 7);
    for (const KernelRow& k : kKernels)
        for (const ParamSet& ps : kParamSets) {
            KQ_Params p = MakeParams(ps);
            const std::vector<uint16_t> got = RunKernel(k, w, h, src, p);
            const std::vector<uint16_t> want = tmref::Run(k.ref, w, h, src, p);
            const Deviation d = Compare(got, want);
            EXPECT_LE(d.maxAbs, 2) << k.name << " / " << ps.label;
        }
}

// A picture large enough that most pixels' neighbourhoods lie inside it, with a loop step
// of 4 (r = 48), so that the walk over inside pixels and the clipped walk at the borders
// both meet the reference.
TEST_F(ToneMapping, MatchesReferenceWithSteppedWalkOnALargerPicture)
{
    const int w = 150, h = 120;
    const std::vector<uint16_t> src = kqtest::MakePicture(w, h, 37);
    for (int pano = 0; pano <= 1; ++pano) {
        KQ_UI_SetPanoramaMode(pano);
        for (const KernelRow& k : kKernels) {
            if (pano && !IsPooled(k)) continue;
            KQ_Params p = MakeParams(kParamSets[4]);
            const std::vector<uint16_t> got = RunKernel(k, w, h, src, p);
            tmref::Options opt;
            opt.panorama = pano != 0;
            const std::vector<uint16_t> want = tmref::Run(k.ref, w, h, src, p, opt);
            EXPECT_LE(Compare(got, want).maxAbs, 2) << k.name << " panorama " << pano;
        }
    }
}

TEST_F(ToneMapping, MatchesReferenceInPanoramaMode)
{
    const int w = 21, h = 17;
    const std::vector<uint16_t> src = kqtest::MakePicture(w, h, 11);
    KQ_UI_SetPanoramaMode(1);
    for (const KernelRow& k : kKernels) {
        if (!IsPooled(k)) continue;
        KQ_Params p = MakeParams(kParamSets[0]);
        const std::vector<uint16_t> got = RunKernel(k, w, h, src, p);
        tmref::Options opt;
        opt.panorama = true;
        const std::vector<uint16_t> want = tmref::Run(k.ref, w, h, src, p, opt);
        const Deviation d = Compare(got, want);
        EXPECT_LE(d.maxAbs, 2) << k.name;
    }
}

// A picture with pure black and pure white pixels scattered over a textured background.
std::vector<uint16_t> BlackWhiteSpeckles(int w, int h, std::vector<size_t>& black, std::vector<size_t>& white)
{
    std::vector<uint16_t> pic = kqtest::MakePicture(w, h, 3);
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x) {
            size_t i = (size_t)y * w + x;
            if ((x * 7 + y * 3) % 11 == 0) {
                pic[i * 3] = pic[i * 3 + 1] = pic[i * 3 + 2] = 0;
                black.push_back(i);
            } else if ((x * 5 + y * 2) % 13 == 0) {
                pic[i * 3] = pic[i * 3 + 1] = pic[i * 3 + 2] = 65535;
                white.push_back(i);
            }
        }
    return pic;
}

TEST_F(ToneMapping, BlackStaysBlackAndWhiteStaysWhite)
{
    const int w = 31, h = 19;
    std::vector<size_t> black, white;
    const std::vector<uint16_t> src = BlackWhiteSpeckles(w, h, black, white);
    ASSERT_FALSE(black.empty());
    ASSERT_FALSE(white.empty());
    for (const KernelRow& k : kKernels)
        for (const ParamSet& ps : kParamSets) {
            const std::vector<uint16_t> out = RunKernel(k, w, h, src, MakeParams(ps));
            for (size_t i : black)
                for (int c = 0; c < 3; ++c) ASSERT_EQ(out[i * 3 + c], 0) << k.name << " / " << ps.label << " pixel " << i;
            for (size_t i : white)
                for (int c = 0; c < 3; ++c)
                    ASSERT_EQ(out[i * 3 + c], 65535) << k.name << " / " << ps.label << " pixel " << i;
        }
    // Uniform black and uniform white pictures.
    for (const KernelRow& k : kKernels) {
        for (uint16_t v : {(uint16_t)0, (uint16_t)65535}) {
            const std::vector<uint16_t> src2 = kqtest::MakeUniform(9, 7, v, v, v);
            const std::vector<uint16_t> out = RunKernel(k, 9, 7, src2, CatalogueParams());
            EXPECT_EQ(out, src2) << k.name << " uniform " << v;
        }
    }
}

// Curve 0 everywhere gives the highlight-compressed source, whatever the operator does.
TEST_F(ToneMapping, CurveZeroGivesCompressedSource)
{
    const int w = 17, h = 13;
    const std::vector<uint16_t> src = kqtest::MakePicture(w, h, 5);
    for (float compression : {0.0f, 0.25f, 1.0f}) {
        KQ_Params p = MakeParams(ParamSet{"", 0.5f, 0.9f, compression, 0.8f, 0.3f, 0.05f, kCurveZero});
        // Independent expectation: per pixel (1 - t) c + t c^e with t and e from the compression.
        std::vector<uint16_t> want(src.size());
        const double v = 0.99 * compression + 0.01, e = 1.001 + 0.999 * compression;
        for (size_t i = 0; i < src.size(); i += 3) {
            const double lum = (p.lumr * src[i] + p.lumg * src[i + 1] + p.lumb * src[i + 2]) / 65535.0;
            const double t = (lum - (1 - v)) / v;
            for (int c = 0; c < 3; ++c) {
                double x = src[i + c] / 65535.0;
                if (t > 0) x = (1 - t) * x + t * std::pow(x, e);
                want[i + c] = (uint16_t)(int)(std::clamp(x, 0.0, 1.0) * 65535.0);
            }
        }
        for (const KernelRow& k : kKernels) {
            const std::vector<uint16_t> got = RunKernel(k, w, h, src, p);
            const Deviation d = Compare(got, want);
            EXPECT_LE(d.maxAbs, 3) << k.name << " compression " << compression;
            if (compression == 0.0f) {
                // Nothing is above the highlight threshold in this picture except near-white pixels.
                size_t same = 0;
                for (size_t i = 0; i < src.size(); ++i) same += std::abs((int)got[i] - (int)src[i]) <= 1;
                EXPECT_GE(same, src.size() * 95 / 100) << k.name;
            }
        }
    }
}

// Curve 1 gives the finished effect; a half curve lies between source and effect.
TEST_F(ToneMapping, CurveBlendsBetweenSourceAndEffect)
{
    const int w = 17, h = 13;
    const std::vector<uint16_t> src = kqtest::MakePicture(w, h, 9);
    const float kHalf[6] = {0.5f, 0.5f, 0.5f, 0.5f, 0.5f, 0.5f};
    for (const KernelRow& k : kKernels) {
        KQ_Params p0 = MakeParams(ParamSet{"", 0.5f, 0.9f, 0.25f, 0.5f, 0.0f, 0.05f, kCurveZero});
        KQ_Params p1 = MakeParams(ParamSet{"", 0.5f, 0.9f, 0.25f, 0.5f, 0.0f, 0.05f, kCurveOne});
        KQ_Params ph = MakeParams(ParamSet{"", 0.5f, 0.9f, 0.25f, 0.5f, 0.0f, 0.05f, kHalf});
        const std::vector<uint16_t> a = RunKernel(k, w, h, src, p0);
        const std::vector<uint16_t> b = RunKernel(k, w, h, src, p1);
        const std::vector<uint16_t> m = RunKernel(k, w, h, src, ph);
        EXPECT_NE(a, b) << k.name << ": the effect must change the picture";
        for (size_t i = 0; i < src.size(); ++i) {
            // Both ends are truncated from their own float, so the middle may miss by one.
            const int lo = std::min(a[i], b[i]), hi = std::max(a[i], b[i]);
            if (b[i] == 65535 || b[i] == 0) continue;  // clamped effect: the blend is not the mean of the clamp
            ASSERT_GE(m[i] + 1, lo) << k.name << " sample " << i;
            ASSERT_LE(m[i], hi + 1) << k.name << " sample " << i;
            ASSERT_NEAR((double)m[i], (a[i] + b[i]) / 2.0, 1.5) << k.name << " sample " << i;
        }
    }
}

TEST_F(ToneMapping, InPlaceEqualsOutOfPlace)
{
    const int w = 33, h = 27;
    const std::vector<uint16_t> src = kqtest::MakePicture(w, h, 13);
    for (int pano = 0; pano <= 1; ++pano) {
        KQ_UI_SetPanoramaMode(pano);
        for (const KernelRow& k : kKernels) {
            KQ_Params p = MakeParams(kParamSets[3]);
            const std::vector<uint16_t> separate = RunKernel(k, w, h, src, p);
            std::vector<uint16_t> inplace = src;
            KQ_Params p2 = MakeParams(kParamSets[3]);
            ASSERT_EQ(k.entry(w, h, inplace.data(), inplace.data(), 6, 6, &p2), 0);
            EXPECT_EQ(inplace, separate) << k.name << " panorama " << pano;
        }
    }
}

// Wrapping only changes pixels whose walk reaches over an edge.
TEST_F(ToneMapping, PanoramaDiffersOnlyNearTheEdges)
{
    const int w = 48, h = 40;
    const std::vector<uint16_t> src = kqtest::MakePicture(w, h, 17);
    for (const KernelRow& k : kKernels) {
        if (!IsPooled(k)) continue;
        KQ_Params p = MakeParams(kParamSets[0]);  // r = 6, loop step 1, lx <= 7
        int reachX = 0;
        for (int ky = -6; ky <= 6; ++ky) reachX = std::max(reachX, (int)p.lx[500 + ky]);
        const int reachY = 6;
        KQ_UI_SetPanoramaMode(0);
        const std::vector<uint16_t> clipped = RunKernel(k, w, h, src, p);
        KQ_UI_SetPanoramaMode(1);
        const std::vector<uint16_t> wrapped = RunKernel(k, w, h, src, p);
        KQ_UI_SetPanoramaMode(0);
        size_t edgeDiffs = 0;
        for (int y = 0; y < h; ++y)
            for (int x = 0; x < w; ++x) {
                const bool inner = x >= reachX && x < w - reachX && y >= reachY && y < h - reachY;
                for (int c = 0; c < 3; ++c) {
                    const size_t i = ((size_t)y * w + x) * 3 + c;
                    if (inner)
                        ASSERT_EQ(wrapped[i], clipped[i]) << k.name << " at " << x << "," << y;
                    else
                        edgeDiffs += wrapped[i] != clipped[i];
                }
            }
        EXPECT_GT(edgeDiffs, 0u) << k.name << ": wrapping changed nothing at the edges";
    }
}

// A tall picture (several stripes) gives the same bytes for 1, 2, 3 and 8 threads.
TEST_F(ToneMapping, SameBytesForAnyThreadCount)
{
    const int w = 24, h = 1100;
    const std::vector<uint16_t> src = kqtest::MakePicture(w, h, 19);
    for (int pano = 0; pano <= 1; ++pano) {
        KQ_UI_SetPanoramaMode(pano);
        for (const KernelRow& k : kKernels) {
            KQ_Params p = MakeParams(kParamSets[4]);
            std::vector<uint16_t> single;
            {
                kqtest::ThreadCountGuard g(1);
                single = RunKernel(k, w, h, src, p);
            }
            for (int threads : {2, 3, 8}) {
                kqtest::ThreadCountGuard g(threads);
                EXPECT_EQ(RunKernel(k, w, h, src, p), single) << k.name << " threads " << threads << " panorama " << pano;
            }
        }
    }
}

// At preview sizes the colour walk of TMmeandiff reads planes made for the run; above the
// plane limit it reads the picture. Both give the same bytes, on one thread or many, with and
// without wrapping, at a stepped walk and at one of every neighbour.
TEST_F(ToneMapping, MeandiffPlanesGiveTheBytesOfThePicture)
{
    const int w = 150, h = 120;
    const std::vector<uint16_t> src = kqtest::MakePicture(w, h, 41);
    const KernelRow& k = kKernels[4];
    ASSERT_STREQ(k.name, "TMmeandiff");
    struct SRestore {
        size_t limit = KQFilter::WalkPlanesLimit();
        ~SRestore() { KQFilter::SetWalkPlanesLimit(limit); }
    } restore;
    for (int pano = 0; pano <= 1; ++pano) {
        KQ_UI_SetPanoramaMode(pano);
        for (const ParamSet& ps : {kParamSets[0], kParamSets[4]}) {
            const KQ_Params p = MakeParams(ps);
            KQFilter::SetWalkPlanesLimit(0);
            std::vector<uint16_t> picture;
            {
                kqtest::ThreadCountGuard g(1);
                picture = RunKernel(k, w, h, src, p);
            }
            KQFilter::SetWalkPlanesLimit(size_t(w) * h);
            for (int threads : {1, 8}) {
                kqtest::ThreadCountGuard g(threads);
                EXPECT_EQ(RunKernel(k, w, h, src, p), picture) << ps.label << " threads " << threads << " panorama " << pano;
            }
        }
    }
}

struct Posts {
    std::vector<std::pair<int, float>> list;
};
Posts g_posts;
void RecordPost(int category, float progress) { g_posts.list.emplace_back(category, progress); }

TEST_F(ToneMapping, ProgressPostsPerStripe)
{
    KQ_SetMessageHook(RecordPost);
    const int w = 8;
    for (const KernelRow& k : kKernels) {
        if (!IsPooled(k)) continue;
        for (int h : {300, 1100}) {
            const std::vector<uint16_t> src = kqtest::MakePicture(w, h, 23);
            g_posts.list.clear();
            _category = 5;
            _progressstart = 0.2f;
            _progressdelta = 0.5f;
            RunKernel(k, w, h, src, CatalogueParams());
            const size_t stripes = h / 512 < 1 ? 1 : h / 512;
            ASSERT_EQ(g_posts.list.size(), stripes) << k.name << " height " << h;
            EXPECT_EQ(g_posts.list.back().first, 5);
            EXPECT_FLOAT_EQ(g_posts.list.back().second, 0.7f);
            g_posts.list.clear();
            _category = -1;
            RunKernel(k, w, h, src, CatalogueParams());
            EXPECT_TRUE(g_posts.list.empty()) << k.name;
        }
    }
    KQ_SetMessageHook(nullptr);
}

// The two kernels that walk rows on the calling thread post every int(100000 / (h + 1))
// rows; from 100,000 rows on that interval is 0 and must not divide by zero.
TEST_F(ToneMapping, RowProgressOfSerialKernelsOnVeryTallPictures)
{
    KQ_SetMessageHook(RecordPost);
    for (const KernelRow& k : kKernels) {
        if (IsPooled(k)) continue;
        struct Case {
            int h;
            size_t posts;
        };
        for (Case c : {Case{99, 1}, Case{1000, 11}, Case{100000, 100000}}) {
            const std::vector<uint16_t> src = kqtest::MakeUniform(1, c.h, 30000, 20000, 10000);
            g_posts.list.clear();
            _category = 2;
            _progressstart = 0.0f;
            _progressdelta = 1.0f;
            RunKernel(k, 1, c.h, src, MakeParams(ParamSet{"", 0.5f, 0.7f, 0.25f, 0.5f, 0.0f, 0.002f, kCurveOne}));
            EXPECT_EQ(g_posts.list.size(), c.posts) << k.name << " height " << c.h;
        }
    }
    _category = -1;
    KQ_SetMessageHook(nullptr);
}

// A lone bright pixel in black: with a loop step of 4 the walk skips the centre column, so
// the bright pixel sees only black neighbours (local mean 0) and must not divide by it.
TEST_F(ToneMapping, LoneBrightPixelInBlack)
{
    const int w = 60, h = 50;
    std::vector<uint16_t> src((size_t)w * h * 3, 0);
    const size_t c = ((size_t)25 * w + 30) * 3;
    src[c] = 50000;
    src[c + 1] = 30000;
    src[c + 2] = 0;  // a zero channel times an infinite gain would be NaN
    KQ_Params p = MakeParams(kParamSets[4]);
    ASSERT_NE(p.lx[500] % 4, 0);
    for (const KernelRow& k : kKernels) {
        const std::vector<uint16_t> got = RunKernel(k, w, h, src, p);
        const std::vector<uint16_t> want = tmref::Run(k.ref, w, h, src, p);
        EXPECT_LE(Compare(got, want).maxAbs, 2) << k.name;
        EXPECT_EQ(got[c + 2], 0) << k.name;
        EXPECT_GT(got[c], 0) << k.name;
    }
}

// Panorama wrapping on a picture smaller than the neighbourhood wraps more than once.
TEST_F(ToneMapping, PanoramaOnAPictureSmallerThanTheRadius)
{
    const int w = 9, h = 7;
    const std::vector<uint16_t> src = kqtest::MakePicture(w, h, 43);
    KQ_UI_SetPanoramaMode(1);
    for (const KernelRow& k : kKernels) {
        if (!IsPooled(k)) continue;
        KQ_Params p = MakeParams(kParamSets[4]);  // r = 48 over 9 x 7 pixels
        tmref::Options opt;
        opt.panorama = true;
        EXPECT_LE(Compare(RunKernel(k, w, h, src, p), tmref::Run(k.ref, w, h, src, p, opt)).maxAbs, 2) << k.name;
    }
}

// A walk that samples no neighbour (a one-column picture with a loop step that never lands
// on column 0) falls back to the pixel itself instead of dividing 0 by 0.
TEST_F(ToneMapping, PictureNarrowerThanTheLoopStep)
{
    const int w = 1, h = 40;
    const std::vector<uint16_t> src = kqtest::MakePicture(w, h, 29);
    KQ_Params p = MakeParams(ParamSet{"", 1.0f, 0.7f, 0.25f, 0.5f, 0.2f, 0.2f, kCurveOne});  // r 48, step 4
    bool someRowEmpty = false;
    for (int ky = -48; ky <= 48; ky += 4) someRowEmpty |= (p.lx[500 + ky] % 4) != 0;
    ASSERT_TRUE(someRowEmpty);
    for (const KernelRow& k : kKernels) {
        const std::vector<uint16_t> got = RunKernel(k, w, h, src, p);
        const std::vector<uint16_t> want = tmref::Run(k.ref, w, h, src, p);
        const Deviation d = Compare(got, want);
        EXPECT_LE(d.maxAbs, 2) << k.name;
    }
}

// Without scratch memory a kernel returns -1 and leaves the destination alone.
TEST_F(ToneMapping, ScratchUnavailableLeavesDestinationUntouched)
{
    // 50000 x 50000 pixels need more scratch than the buffer's int size can hold; the
    // entry refuses before it reads or writes a pixel.
    std::vector<uint16_t> dst(6, 0x1234);
    uint16_t src[6] = {1, 2, 3, 4, 5, 6};
    for (const KernelRow& k : kKernels) {
        KQ_Params p = CatalogueParams();
        EXPECT_EQ(k.entry(50000, 50000, src, dst.data(), 6, 6, &p), -1) << k.name;
        EXPECT_EQ(dst, std::vector<uint16_t>(6, 0x1234)) << k.name;
    }
}

// A radius above the table half-size is held inside the tables.
TEST_F(ToneMapping, RadiusBeyondTheTablesIsHeld)
{
    const int w = 20, h = 16;
    const std::vector<uint16_t> src = kqtest::MakePicture(w, h, 31);
    KQ_Params p = kqtest::DefaultParams();
    p.p[0][0] = 3.0f;  // 500 * 3 * 1 * 0.5 = 750
    p.p[1][0] = 0.7f;
    p.p[2][0] = 0.25f;
    SetCurve(p, kCurveOne);
    kqtest::FillLikeExecutionFront(p, 500);  // 1500 * 0.5 = 750 > 500: lx keeps zeros
    for (int i = 0; i < 1001; ++i) p.lx[i] = 999;  // garbage half-widths
    for (const KernelRow& k : kKernels) {
        int rc = 0;
        const std::vector<uint16_t> got = RunKernel(k, w, h, src, p, &rc);
        EXPECT_EQ(rc, 0) << k.name;
        EXPECT_NE(got, std::vector<uint16_t>(src.size(), 0x5A5A)) << k.name;
    }
}

// Through the registry and the execution front, as the post-processing chain runs them:
// in place, the front filling lx and the loop-step divisors. The bytes equal a direct call
// with the block filled the same way, and the reference.
TEST_F(ToneMapping, RunByNameThroughTheExecutionFront)
{
    const int w = 40, h = 30;
    const std::vector<uint16_t> src = kqtest::MakePicture(w, h, 41);
    const int show = KQ_UI_GetShowExexcuteKernelOutput();
    KQ_UI_SetShowExexcuteKernelOutput(0);
    for (const KernelRow& k : kKernels) {
        const std::string name = std::string("KQ_calcPixel") + k.name;
        if (!IsPooled(k)) {
            // Complete kernels that no catalogue offers and the dispatcher does not know.
            EXPECT_EQ(KQ_UI_checkKernelIsTonemapping(name.c_str()), 0) << name;
            continue;
        }
        EXPECT_EQ(KQ_UI_checkKernelIsTonemapping(name.c_str()), 1) << name;
        KQ_Params p = MakeParams(kParamSets[3]);
        KQ_Params byName = p;
        for (int i = 0; i < 1001; ++i) byName.lx[i] = 0;
        byName.cpu_loopstep_mulitplier = byName.gpu_loopstep_mulitplier = 0.0f;
        std::vector<uint16_t> pic = src;
        float* buf = reinterpret_cast<float*>(pic.data());
        ASSERT_EQ(OpenCLManager::getInstance()->executeKernel(name.c_str(), w, h, buf, buf, 6, 6, &byName, -1, 0.0f,
                                                              1.0f, true, true),
                  0)
            << name;
        EXPECT_EQ(pic, RunKernel(k, w, h, src, p)) << name;
        EXPECT_LE(Compare(pic, tmref::Run(k.ref, w, h, src, byName)).maxAbs, 2) << name;
    }
    KQ_UI_SetShowExexcuteKernelOutput(show);
}

// The finishing stages in isolation against their formulas.
TEST(ToneMappingStages, FinishingFormulas)
{
    kqtest::InitLibrary();
    struct Case {
        KQ_float3 c0, ce;
        float damping, det, detail, micro, lum0;
    };
    const KQ_float3 lw{0.2125f, 0.7154f, 0.0721f};
    const Case cases[] = {
        {{0.2f, 0.3f, 0.4f}, {0.5f, 0.6f, 0.2f}, 0.8f, 0.1f, 0.5f, 0.0f, 0.3f},
        {{0.7f, 0.1f, 0.4f}, {0.9f, 0.9f, 0.9f}, 0.9f, -0.2f, 1.0f, 1.0f, 0.5f},
        {{0.1f, 0.1f, 0.1f}, {0.0f, 0.0f, 0.0f}, 0.8f, 0.3f, 0.7f, 0.4f, 0.1f},  // black effect: n = 0
        {{0.9f, 0.95f, 1.0f}, {1.5f, 1.2f, 1.1f}, 0.8f, 0.05f, 0.2f, 0.9f, 1.0f},  // lum0 1: k = 0
    };
    for (const Case& c : cases) {
        const double E = std::clamp((double)c.ce.x * lw.x + (double)c.ce.y * lw.y + (double)c.ce.z * lw.z, 0.0, 1.0);
        const double g = 1 - E * c.damping;
        const double len = std::sqrt((double)c.ce.x * c.ce.x + (double)c.ce.y * c.ce.y + (double)c.ce.z * c.ce.z);
        const double n = len > 0 ? 1 / len : 0;
        const double S = (1 - c.detail) + c.detail * ((1 + 1.3 * c.det) * (1 - c.micro) + (1 + 5 * c.det * n) * c.micro);
        const double k = 1 - std::pow((0.5 - c.lum0) * 2, 6);
        const double c0[3] = {c.c0.x, c.c0.y, c.c0.z}, ce[3] = {c.ce.x, c.ce.y, c.ce.z};
        const KQ_float3 all = KQ_calcTMdampdetdark(c.c0, c.ce, lw, c.damping, c.det, c.detail, c.micro, c.lum0);
        const KQ_float3 damp = KQ_calcTMdampbrightness(c.c0, c.ce, lw, c.damping);
        const KQ_float3 dark = KQ_calcTMdarkcompression(c.c0, c.ce, c.lum0);
        const KQ_float3 det = KQ_calcTMdetail(c.ce, c.det, c.detail, c.micro);
        const float allv[3] = {all.x, all.y, all.z}, dampv[3] = {damp.x, damp.y, damp.z};
        const float darkv[3] = {dark.x, dark.y, dark.z}, detv[3] = {det.x, det.y, det.z};
        for (int i = 0; i < 3; ++i) {
            const double damped = g * ce[i] + (1 - g) * c0[i];
            EXPECT_NEAR(allv[i], c0[i] * (1 - k) + k * S * damped, 1e-5);
            EXPECT_NEAR(dampv[i], damped, 1e-6);
            EXPECT_NEAR(darkv[i], c0[i] * (1 - k) + k * ce[i], 1e-6);
            EXPECT_NEAR(detv[i], S * ce[i], 1e-5);
        }
    }
}

TEST(ToneMappingStages, HighlightCompressionTableAndDirect)
{
    kqtest::InitLibrary();
    struct Case {
        float compression, lum0;
        KQ_float3 c;
    };
    const Case cases[] = {
        {0.0f, 0.995f, {0.99f, 1.0f, 0.98f}},  // only above 0.99 with exponent 1.001
        {0.0f, 0.98f, {0.98f, 0.98f, 0.98f}},  // below the threshold: unchanged
        {1.0f, 0.4f, {0.3f, 0.5f, 0.4f}},      // every pixel, t = lum0, exponent 2
        {0.25f, 0.9f, {0.95f, 0.85f, 0.9f}},
    };
    for (const Case& c : cases) {
        KQ_Pre_calcPixelLItable(c.compression);
        const double v = 0.99 * c.compression + 0.01, e = 1.001 + 0.999 * c.compression;
        const double t = (c.lum0 - (1 - v)) / v;
        const double in[3] = {c.c.x, c.c.y, c.c.z};
        const KQ_float3 a = KQ_calcTMtonecompressionfromtable(c.c, c.lum0, c.compression);
        const KQ_float3 b = KQ_calcTMtonecompression(c.c, c.lum0, c.compression);
        const float av[3] = {a.x, a.y, a.z}, bv[3] = {b.x, b.y, b.z};
        for (int i = 0; i < 3; ++i) {
            const double want = t > 0 ? (1 - t) * in[i] + t * std::pow(in[i], e) : in[i];
            EXPECT_NEAR(av[i], want, 4e-5) << c.compression;  // table at a truncated index
            EXPECT_NEAR(bv[i], want, 1e-6) << c.compression;
        }
    }
}

}  // namespace
