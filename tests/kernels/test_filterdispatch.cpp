// The filter kernels reached by name through the execution front: the same bytes as a direct
// call with the row half-widths the front writes, neutral controls skip the run, and the
// fixed-name runs of the HDR pipeline (hot-pixel median, result denoising, black and white
// point, focus-stack sharpening) do what the pipeline relies on.
#include "filtertest.h"
#include "kernels/openclmanager.h"

using namespace kqtest;

namespace {

class FilterDispatch : public ::testing::Test {
protected:
    void SetUp() override
    {
        InitLibrary();
        KQ_UI_SetPanoramaMode(0);
    }
    void TearDown() override { KQ_UI_SetPanoramaMode(0); }
};

int Execute(const char* name, int w, int h, Picture& pic, KQ_Params& p)
{
    return OpenCLManager::getInstance()->executeKernel(name, (unsigned)w, (unsigned)h, (float*)pic.data(),
                                                       (float*)pic.data(), 6, 6, &p, -1, 0.0f, 0.0f, true, true);
}

void Mask(float* slot)
{
    const float y[6] = {0.3f, 0.8f, 1.0f, 0.9f, 0.6f, 0.4f};
    for (int i = 0; i < 6; ++i) {
        slot[2 * i] = 0.2f * (float)i;
        slot[2 * i + 1] = y[i];
    }
}

TEST_F(FilterDispatch, ByNameEqualsDirectCall)
{
    struct Case {
        const char* name;
        FilterEntry f;
        int ks;  // the registry radius for these controls
        std::function<void(KQ_Params&)> setup;
    } cases[] = {
        {"KQ_calcPixelbwpoint", KQ_calcPixelbwpoint, 0, [](KQ_Params& p) { p.lummin = 0.1f; p.lummax = 0.8f; }},
        {"KQ_calcPixelautomaticbwpoint", KQ_calcPixelautomaticbwpoint, 0, [](KQ_Params& p) { p.lummin = 0.2f; p.lummax = 0.6f; }},
        {"KQ_calcPixelmanualbwpoint", KQ_calcPixelmanualbwpoint, 0, [](KQ_Params& p) { p.p[0][0] = 0.2f; p.p[1][0] = 0.9f; }},
        {"KQ_calcPixelBasicTools", KQ_calcPixelBasicTools, 0,
         [](KQ_Params& p) { p.p[0][0] = 0.6f; p.p[1][0] = 0.4f; p.p[2][0] = 0.7f; Mask(p.p[3]); }},
        {"KQ_calcPixelGradationLagrange", KQ_calcPixelGradationLagrange, 0, [](KQ_Params& p) { Mask(p.p[0]); }},
        {"KQ_calcPixelHistogramEqualize", KQ_calcPixelHistogramEqualize, 0, [](KQ_Params& p) { p.p[0][0] = 0.7f; }},
        {"KQ_calcPixelDeNoiseAverage", KQ_calcPixelDeNoiseAverage, 2, [](KQ_Params& p) { p.p[0][0] = 0.3f; Mask(p.p[1]); }},
        {"KQ_calcPixelSubDeNoiseAverage", KQ_calcPixelSubDeNoiseAverage, 2, [](KQ_Params& p) { p.p[0][0] = 0.5f; p.p[1][0] = 0.3f; }},
        {"KQ_calcPixelDeNoiseMedian", KQ_calcPixelDeNoiseMedian, 1, [](KQ_Params& p) { p.p[0][0] = 0.6f; Mask(p.p[1]); }},
        {"KQ_calcPixelDeNoiseVariance", KQ_calcPixelDeNoiseVariance, 10,
         [](KQ_Params& p) { p.p[0][0] = 0.2f; p.p[1][0] = 0.4f; Mask(p.p[2]); }},
        {"KQ_calcPixelDeNoiseMinMax", KQ_calcPixelDeNoiseMinMax, 1, [](KQ_Params& p) { p.p[0][0] = 0.4f; Mask(p.p[1]); }},
        {"KQ_calcPixelEnhance", KQ_calcPixelEnhance, 25,
         [](KQ_Params& p) { p.p[0][0] = 0.05f; p.p[1][0] = 0.6f; p.p[2][0] = 0.2f; Mask(p.p[3]); }},
        {"KQ_calcPixelColorEnhance", KQ_calcPixelColorEnhance, 25,
         [](KQ_Params& p) { p.p[0][0] = 0.05f; p.p[1][0] = 0.5f; p.p[2][0] = 0.2f; p.p[3][2] = 1; p.p[3][3] = 0.5f; }},
        {"KQ_calcPixelSharpen", KQ_calcPixelSharpen, 1, [](KQ_Params& p) { p.p[0][0] = 0.5f; Mask(p.p[1]); }},
        {"KQ_calcPixelSubSharpen", KQ_calcPixelSubSharpen, 1, [](KQ_Params& p) { p.p[0][0] = 0.5f; p.p[1][0] = 0.4f; }},
    };
    const int w = 31, h = 23;
    const Picture pic = MakePicture(w, h, 17);
    for (const Case& c : cases) {
        KQ_Params byName = FilterParams(1);
        c.setup(byName);
        KQ_Params direct = FilterParams(c.ks);
        c.setup(direct);
        Picture a = pic;
        EXPECT_EQ(Execute(c.name, w, h, a, byName), 0) << c.name;
        Picture b = RunFilter(c.f, w, h, pic, direct);
        EXPECT_EQ(a, b) << c.name;
        EXPECT_NE(a, pic) << c.name << " changed nothing";
    }
}

TEST_F(FilterDispatch, NeutralControlsSkipTheRun)
{
    const char* names[] = {"KQ_calcPixelSharpen", "KQ_calcPixelDeNoiseMedian", "KQ_calcPixelDeNoiseMinMax",
                           "KQ_calcPixelDeNoiseAverage"};
    Picture pic = MakePicture(9, 7, 3);
    for (const char* n : names) {
        KQ_Params p = FilterParams(1);
        SetFlatMask(p.p[1]);
        p.p[0][0] = 0.0f;
        Picture a = pic;
        EXPECT_EQ(Execute(n, 9, 7, a, p), 0);
        EXPECT_EQ(a, pic) << n;
    }
}

TEST_F(FilterDispatch, PipelineRunsByFixedName)
{
    const int w = 12, h = 9;
    // Hot-pixel removal of the preparation: panorama on, strength 1, flat mask. Hot pixels on
    // the border and in a corner are replaced by the median of their wrapped window too.
    Picture pic = MakeUniform(w, h, 5000, 6000, 7000);
    const int hot[][2] = {{0, 0}, {5, 0}, {11, 4}, {6, 5}};
    for (const auto& q : hot)
        for (int ch = 0; ch < 3; ++ch) pic[((size_t)q[1] * w + q[0]) * 3 + ch] = 65000;
    KQ_Params p = FilterParams(1);
    p.p[0][0] = 1.0f;
    SetFlatMask(p.p[1]);
    p.p[2][1] = 100.0f;
    const int old = KQ_UI_GetPanoramaMode();
    KQ_UI_SetPanoramaMode(1);
    EXPECT_EQ(Execute("KQ_calcPixelDeNoiseMedian", w, h, pic, p), 0);
    KQ_UI_SetPanoramaMode(old);
    EXPECT_LE(MaxDiff(pic, MakeUniform(w, h, 5000, 6000, 7000)), 1);

    // Result denoising (twice) and the closing black and white point: the luminance extremes
    // (R + G + B) / 196605 become 0 and full scale.
    Picture res = MakePicture(w, h, 8);
    for (size_t i = 0; i < res.size(); i += 3) res[i + 1] = res[i + 2] = res[i];  // grey
    for (int i = 0; i < 2; ++i) {
        KQ_Params d = FilterParams(1);
        d.p[0][0] = 0.5f;
        SetFlatMask(d.p[1]);
        d.p[2][1] = 100.0f;
        EXPECT_EQ(Execute("KQ_calcPixelDeNoiseMinMax", w, h, res, d), 0);
    }
    double lo = 1, hi = 0;
    size_t ilo = 0, ihi = 0;
    for (size_t i = 0; i < res.size(); i += 3) {
        double l = (res[i] + res[i + 1] + res[i + 2]) / 196605.0;
        if (l < lo) { lo = l; ilo = i; }
        if (l > hi) { hi = l; ihi = i; }
    }
    KQ_Params bw = FilterParams(1);
    bw.lummin = (float)lo;
    bw.lummax = (float)hi;
    EXPECT_EQ(Execute("KQ_calcPixelbwpoint", w, h, res, bw), 0);
    for (int ch = 0; ch < 3; ++ch) {
        EXPECT_LE(res[ilo + ch], 2);
        EXPECT_GE(res[ihi + ch], 65533);
    }

    // Focus-stack sharpening at full strength with the flat mask sharpens an edge.
    Picture edge(w * h * 3);
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x)
            for (int ch = 0; ch < 3; ++ch) edge[((size_t)y * w + x) * 3 + ch] = x < w / 2 ? 20000 : 40000;
    KQ_Params s = FilterParams(1);
    s.p[0][0] = 1.0f;
    SetFlatMask(s.p[1]);
    s.p[2][1] = 100.0f;
    Picture before = edge;
    EXPECT_EQ(Execute("KQ_calcPixelSharpen", w, h, edge, s), 0);
    EXPECT_LT(edge[(size_t)(w / 2 - 1) * 3], before[(size_t)(w / 2 - 1) * 3]);  // dark side darker
    EXPECT_GT(edge[(size_t)(w / 2) * 3], before[(size_t)(w / 2) * 3]);          // bright side brighter
}

}  // namespace
