// Black and white point, brightness/contrast/gamma, gradation curve and histogram
// equalisation against hand-worked values and slow double-precision references.
#include "filtertest.h"

using namespace kqtest;

namespace {

class Levels : public ::testing::Test {
protected:
    // Each test starts from a freshly initialised library.
    void SetUp() override { InitLibrary(); }
};

// A picture whose pixels walk through the whole value range in steps that are not powers of 2.
Picture RangePicture(int w, int h)
{
    Picture pic((size_t)w * h * 3);
    // 7919 is odd, so the products walk through the whole range, and i / 3 adds a different offset
    // for each pixel. i = 1 gives 7919, and i = 3 gives 23757 + 131 = 23888.
    for (size_t i = 0; i < pic.size(); ++i) pic[i] = (uint16_t)((i * 7919u + (i / 3) * 131u) % 65536u);
    return pic;
}

// Maps lo..hi onto 0..1. When hi <= lo the factor is 1, so the range is only shifted down by lo.
int RefStretch(int v, double lo, double hi)
{
    double d = hi - lo;
    // Example: lo 0.25 and hi 0.75 give k = 2, so v = 32767 becomes (0.49999 - 0.25) * 2, about
    // 32767 again.
    double k = d > 0.0 ? 1.0 / d : 1.0;
    return RefWrite((v / 65535.0 - lo) * k);
}

struct StretchCase {
    float lo, hi;
    uint16_t in;
    int expected;  // worked by hand
};

TEST_F(Levels, BwpointHandValues)
{
    const StretchCase cases[] = {
        {0.0f, 1.0f, 0, 0},
        {0.0f, 1.0f, 256, 256},
        {0.0f, 1.0f, 257, 256},  // 257/65535*65535 rounds below 257 in single precision
        {0.0f, 1.0f, 65535, 65535},
        {0.25f, 0.25f, 16383, 0},      // empty range: a plain shift, below a quarter -> 0
        {0.25f, 0.25f, 65535, 49151},  // 0.75 * 65535 = 49151.25
        {0.25f, 0.75f, 0, 0},
        {0.25f, 0.75f, 65535, 65535},  // 1.5 clamps
        {0.25f, 0.75f, 49151, 65534},  // (0.7499962 - 0.25) * 2 * 65535 = 65534.5
        {0.5f, 0.2f, 65535, 32767},    // max below min: factor 1
    };
    for (const StretchCase& c : cases) {
        KQ_Params p = FilterParams();
        p.lummin = c.lo;
        p.lummax = c.hi;
        Picture pic = MakeUniform(3, 2, c.in, c.in, c.in);
        // res starts at -5, so the check proves that RunFilter stored the kernel's 0.
        int res = -5;
        Picture out = RunFilter(KQ_calcPixelbwpoint, 3, 2, pic, p, false, &res);
        EXPECT_EQ(res, 0);
        for (uint16_t v : out) EXPECT_EQ(v, c.expected) << c.lo << " " << c.hi << " " << c.in;
    }
}

TEST_F(Levels, StretchKernelsMatchReference)
{
    const int w = 37, h = 23;
    Picture pic = RangePicture(w, h);
    struct Case {
        FilterEntry f;
        float lo, hi, p0, p1;
        bool manual;
    } cases[] = {
        {KQ_calcPixelbwpoint, 0.1f, 0.8f, 0, 0, false},
        {KQ_calcPixelbwpoint, 0.0f, 1.0f, 0, 0, false},
        {KQ_calcPixelautomaticbwpoint, 0.3f, 0.35f, 0, 0, false},
        {KQ_calcPixelmanualbwpoint, 0.9f, 0.9f, 0.2f, 0.8f, true},
        {KQ_calcPixelmanualbwpoint, 0.0f, 0.0f, 1.0f, 0.0f, true},
    };
    for (const Case& c : cases) {
        KQ_Params p = FilterParams();
        p.lummin = c.lo;
        p.lummax = c.hi;
        p.p[0][0] = c.p0;
        p.p[1][0] = c.p1;
        Picture s = pic, d(pic.size(), 0);
        // The kernel is called directly so that p stays a local the test can read back afterwards.
        EXPECT_EQ(c.f(w, h, s.data(), d.data(), 6, 6, &p), 0);
        double lo = c.lo, hi = c.hi;
        if (c.manual) {
            // The manual points come from the sliders. lo = 0.499 * p0 lies in [0, 0.499] and hi =
            // 0.499 * p1 + 0.501 lies in [0.501, 1], so hi > lo always and the given lummin and
            // lummax are replaced. p0 = 1 with p1 = 0 gives 0.499..0.501, a factor of 500.
            lo = 0.499 * c.p0;
            hi = 0.499 * c.p1 + 0.501;
            // The manual kernel leaves its points in the caller's block.
            EXPECT_NEAR(p.lummin, lo, 1e-6);
            EXPECT_NEAR(p.lummax, hi, 1e-6);
        }
        Picture ref(pic.size());
        for (size_t i = 0; i < pic.size(); ++i) ref[i] = (uint16_t)RefStretch(pic[i], lo, hi);
        EXPECT_LE(MaxDiff(d, ref), 1) << lo << " " << hi;
    }
}

double RefBasicTools(double c, double m, double p0, double p1, double p2)
{
    // Brightness p0 moves values by up to a whole range, 65535, either way. Contrast 2 * p1 scales
    // around mid-grey.
    double boff = 2.0 * (p0 - 0.5) * 65535.0;
    double cf = 2.0 * p1;
    // g lies in [0.005, 1.995] and is squared from 1 upward, so p2 = 0 gives 1.995^2 = 3.980025.
    double g = (1.0 - p2) * 1.99 + 0.005;
    double gamma = g >= 1.0 ? g * g : g;
    double u = cf * (c + m * boff - 32767.5) + 32767.5;
    // The mask is applied twice: to the offset inside u and in this blend. The result is then
    // clamped and floored to an integer before the gamma step.
    double w = (1.0 - m) * c + m * u;
    double k = w < 0 ? 0 : (w > 65535 ? 65535 : std::floor(w));
    // With m = 0 the result is exactly c, whatever the sliders.
    return (1.0 - m) * c + m * std::pow(k / 65535.0, gamma) * 65535.0;
}

TEST_F(Levels, BasicToolsMatchesReference)
{
    const int w = 29, h = 17;
    Picture pic = RangePicture(w, h);
    struct Case {
        float p0, p1, p2;
        float maskKnotY[6];
    } cases[] = {
        {0.5f, 0.5f, 0.5f, {1, 1, 1, 1, 1, 1}},   // neutral: identity
        {0.75f, 0.5f, 0.5f, {1, 1, 1, 1, 1, 1}},  // brighter
        {0.3f, 0.8f, 0.5f, {1, 1, 1, 1, 1, 1}},   // darker, more contrast
        {0.5f, 0.5f, 0.0f, {1, 1, 1, 1, 1, 1}},   // gamma exponent 3.980025
        {0.5f, 0.5f, 1.0f, {1, 1, 1, 1, 1, 1}},   // gamma exponent 0.005
        {0.9f, 0.1f, 0.2f, {0, 0, 0, 0, 0, 0}},   // mask 0: unchanged whatever the sliders
        {0.6f, 0.7f, 0.3f, {0, 0.2f, 0.7f, 1, 0.5f, 0.1f}},
    };
    for (const Case& c : cases) {
        KQ_Params p = FilterParams();
        p.p[0][0] = c.p0;
        p.p[1][0] = c.p1;
        p.p[2][0] = c.p2;
        const float xs[6] = {0, 0.2f, 0.4f, 0.6f, 0.8f, 1};
        for (int i = 0; i < 6; ++i) {
            p.p[3][2 * i] = xs[i];
            p.p[3][2 * i + 1] = c.maskKnotY[i];
        }
        int res = -5;
        Picture out = RunFilter(KQ_calcPixelBasicTools, w, h, pic, p, false, &res);
        EXPECT_EQ(res, 0);
        Picture ref(pic.size());
        for (size_t px = 0; px < pic.size(); px += 3) {
            // The mask comes from curve p[3] at the pixel's luminance index over 65535.
            double m = RefSpline(p.p[3], LumIndexTable(p, &pic[px]) / 65535.0);
            for (int ch = 0; ch < 3; ++ch) ref[px + ch] = (uint16_t)RefWriteRaw(RefBasicTools(pic[px + ch], m, c.p0, c.p1, c.p2));
        }
        EXPECT_LE(MaxDiff(out, ref), 1) << c.p0 << " " << c.p1 << " " << c.p2;
        if ((c.maskKnotY[0] == 0 && c.maskKnotY[5] == 0) || (c.p0 == 0.5f && c.p1 == 0.5f && c.p2 == 0.5f)) {
            EXPECT_LE(MaxDiff(out, pic), 1);
        }
    }
}

void SetCurve(KQ_Params& p, const float (&y)[6])
{
    // Knots sit at fixed x positions 0, 0.2 .. 1 and are stored as (x, y) pairs in p[0].
    const float xs[6] = {0, 0.2f, 0.4f, 0.6f, 0.8f, 1};
    for (int i = 0; i < 6; ++i) {
        p.p[0][2 * i] = xs[i];
        p.p[0][2 * i + 1] = y[i];
    }
}

Picture RefGradation(const Picture& pic, const KQ_Params& p)
{
    Picture ref(pic.size());
    for (size_t px = 0; px < pic.size(); px += 3) {
        const int idx = LumIndexTable(p, &pic[px]);
        double x = idx / 65535.0;
        // Every channel gets the same gain curve(L) / L, which keeps their ratios. If the lift
        // curve gives 0.3 at L = 0.2, the gain is 1.5. An index of 0 gives gain 0, so black stays
        // black and nothing is divided by zero.
        double g = idx >= 1 ? RefSpline(p.p[0], x) / x : 0.0;
        for (int ch = 0; ch < 3; ++ch) ref[px + ch] = (uint16_t)RefWrite(pic[px + ch] * g / 65535.0);
    }
    return ref;
}

TEST_F(Levels, GradationCurveMatchesReference)
{
    const int w = 31, h = 19;
    Picture pic = RangePicture(w, h);
    const float curves[][6] = {
        {0, 0.2f, 0.4f, 0.6f, 0.8f, 1},     // identity
        {0, 0.3f, 0.55f, 0.75f, 0.9f, 1},   // lift
        {0, 0.05f, 0.2f, 0.5f, 0.85f, 1},   // darken
        {0, 0.9f, 1, 1, 1, 1},              // pushes channels beyond full scale
    };
    for (const auto& c : curves) {
        KQ_Params p = FilterParams();
        SetCurve(p, c);
        int res = -5;
        Picture out = RunFilter(KQ_calcPixelGradationLagrange, w, h, pic, p, false, &res);
        EXPECT_EQ(res, 0);
        Picture ref = RefGradation(pic, p);
        EXPECT_LE(MaxDiff(out, ref), 1) << c[1];
    }
    // A black pixel stays black for any curve; a gain above full scale clamps to 65535.
    KQ_Params p = FilterParams();
    SetCurve(p, curves[3]);
    // The second pixel has red 60000; curve 3 gives a gain above 1, which pushes red past full
    // scale.
    Picture two = {0, 0, 0, 60000, 20000, 20000};
    Picture out = RunFilter(KQ_calcPixelGradationLagrange, 2, 1, two, p);
    EXPECT_EQ(out[0], 0);
    EXPECT_EQ(out[1], 0);
    EXPECT_EQ(out[2], 0);
    EXPECT_EQ(out[3], 65535);
}

TEST_F(Levels, HistogramEqualizeBuildsCurveFromSampledPixels)
{
    KQ_Params base = FilterParams();
    // Luminance weights are scaled to 14 bits. If they add up to 1, a bin is about v / 4 on a
    // 0..16383 scale: 30000 gives about 7499.
    const long long wr = (long long)(base.lumr * 16383.0f), wg = (long long)(base.lumg * 16383.0f),
                    wb = (long long)(base.lumb * 16383.0f);
    auto bin = [&](int v) { return (int)(((wr + wg + wb) * v) >> 16); };
    // 2 x 2: only pixel (0, 0) is sampled. Grey 30000 lies between the 0.4 and 0.6 bins, so the
    // distribution is 0 at 0.2 and 0.4 and 1 at 0.6 and 0.8. The bright pixels are not sampled.
    ASSERT_GT(bin(30000), 6553);
    ASSERT_LT(bin(30000), 9830);
    Picture pic = {30000, 30000, 30000, 60000, 60000, 60000, 60000, 60000, 60000, 60000, 60000, 60000};
    struct Case {
        float s;
        float y[4];  // expected curve points at 0.2, 0.4, 0.6, 0.8
    } cases[] = {
        {0.0f, {0.2f, 0.4f, 0.6f, 0.8f}},
        {1.0f, {0.2f + 0.35f * (0 - 0.2f), 0.4f + 0.7f * (0 - 0.4f), 0.6f + 0.7f * (1 - 0.6f), 0.8f + 0.35f * (1 - 0.8f)}},
        {0.5f, {0.2f - 0.5f * 0.35f * 0.2f, 0.4f - 0.5f * 0.7f * 0.4f, 0.6f + 0.5f * 0.7f * 0.4f, 0.8f + 0.5f * 0.35f * 0.2f}},
    };
    for (const Case& c : cases) {
        KQ_Params p = base;
        p.p[0][0] = c.s;
        Picture s = pic, d(pic.size(), 0);
        EXPECT_EQ(KQ_calcPixelHistogramEqualize(2, 2, s.data(), d.data(), 6, 6, &p), 0);
        const float xs[6] = {0, 0.2f, 0.4f, 0.6f, 0.8f, 1};
        // After the call p[0] holds the curve the kernel built instead of the strength, and the
        // output is checked against RefGradation with that same curve.
        EXPECT_FLOAT_EQ(p.p[0][0], 0.0f);
        EXPECT_FLOAT_EQ(p.p[0][1], 0.0f);
        for (int i = 0; i < 4; ++i) {
            EXPECT_FLOAT_EQ(p.p[0][2 + 2 * i], xs[i + 1]);
            EXPECT_NEAR(p.p[0][3 + 2 * i], c.y[i], 1e-6) << c.s << " point " << i;
        }
        EXPECT_FLOAT_EQ(p.p[0][10], 1.0f);
        EXPECT_FLOAT_EQ(p.p[0][11], 1.0f);
        EXPECT_FLOAT_EQ(p.p[1][0], 0.0f);
        EXPECT_FLOAT_EQ(p.p[1][1], 100.0f);
        EXPECT_LE(MaxDiff(d, RefGradation(pic, p)), 1);
    }
}

TEST_F(Levels, HistogramEqualizeWithoutCountedSamplesKeepsIdentity)
{
    // Every sample falls in the darkest bins, which take no part: there is no distribution to
    // follow, the curve points stay on the diagonal and the picture is left as it is.
    KQ_Params p = FilterParams();
    p.p[0][0] = 1.0f;
    Picture pic = MakeUniform(4, 4, 10, 10, 10);
    // d starts as 0xBEEF, so the equality proves that every value was written.
    Picture s = pic, d(pic.size(), 0xBEEF);
    EXPECT_EQ(KQ_calcPixelHistogramEqualize(4, 4, s.data(), d.data(), 6, 6, &p), 0);
    for (int i = 0; i < 6; ++i) EXPECT_NEAR(p.p[0][2 * i + 1], p.p[0][2 * i], 1e-6);
    EXPECT_EQ(d, pic);
}

}  // namespace
