// White balance and colour correction against double-precision references and the worked
// cases.
#include "colortest.h"

using namespace kqtest;

namespace {

using WhiteBalance = ColorKernelTest;

// "write v": trunc(v * (1/65535) * 65535) in single precision, 0 below 0, 65535 above.
int WriteV(double v)
{
    // Converting to float before the 1/65535 and 65535 round trip reproduces the kernel's
    // single-precision store, and the cast then truncates. Negative and NaN values fail x > 0 and
    // store as 0.
    const float x = (float)v * (1.0f / 65535.0f) * 65535.0f;
    return x > 0.0f ? (x < 65535.0f ? (int)x : 65535) : 0;
}

// The gain of each channel is (f - c)^2 in 14-bit fixed point, where f is the mean of the picked
// colour plus 1. For the pick 0.9, 0.7, 0.4, f is about 1.667 and the gains come to about 9630,
// 15310 and 26287.
PixelRef WhitebalanceRef(const KQ_Params& p)
{
    const double c[3] = {p.p[0][2], p.p[0][3], p.p[0][4]};
    const double f = (c[0] + c[1] + c[2]) / 3 + 1;
    long long gain[3];
    // The cast truncates toward zero. For the pick 1, 0, 1 the middle gain is about (1.667)^2 *
    // 16384 = 45511, so px * gain can exceed 2^31 and needs the 64-bit type.
    for (int k = 0; k < 3; ++k) gain[k] = (long long)((f - c[k]) * (f - c[k]) * 16384);
    return [=](int, int, const uint16_t* px, int o[3]) {
        // The shift by 14 undoes the fixed-point gain, and std::min caps the product at 65535
        // before the single-precision store.
        for (int k = 0; k < 3; ++k) o[k] = WriteV((double)std::min(65535LL, (px[k] * gain[k]) >> 14));
    };
}

// The gains g come from RefTemperatureGains at 1000 + 15500 * p[0][0]. The warm case (0.1) passes
// 2550 and the cool case (0.8) passes 13400.
PixelRef TemperatureRef(const KQ_Params& p)
{
    double g[3];
    RefTemperatureGains(1000 + 15500.0 * p.p[0][0], g);
    // m is the mean gain plus one, both in 14-bit fixed point. Each channel's factor f = m - g[k]
    // is therefore 1 + mean - g[k], which is 1 for a channel whose gain equals the mean.
    const long long m = (long long)((g[0] + g[1] + g[2]) / 3 * 16384) + 16384;
    // The lambda captures p by reference, so p must outlive the returned reference. The test loop
    // keeps it alive for the whole comparison.
    return [=, &p](int, int, const uint16_t* px, int o[3]) {
        // M is the mask curve in p[1], evaluated at the pixel's 14-bit luminance, in 15-bit fixed
        // point (0..32767).
        const long long M = (long long)(RefSpline(p.p[1], Lum14(p, px) / 65535.0) * 32767);
        for (int k = 0; k < 3; ++k) {
            const long long f = m - (long long)(g[k] * 16384);
            // The factor can be negative or above 2, so the scaled channel is clamped to the
            // 16-bit range before blending.
            const long long e = std::clamp((f * px[k]) >> 14, 0LL, 65535LL);
            // The shift by 15 blends the scaled channel e with the original by M / 32767. M =
            // 32767 gives e and M = 0 leaves px unchanged.
            o[k] = WriteV((double)((e * M + (32767 - M) * px[k]) >> 15));
        }
    };
}

// Each channel moves toward white, as px * (1 - t) + t * 65535, by the mask weight w. With t = 1
// and a full mask, every channel reaches 65535, which the worked case checks against 65534.
PixelRef TintRef(const KQ_Params& p)
{
    const double t = p.p[0][0];
    return [=, &p](int, int, const uint16_t* px, int o[3]) {
        const double w = RefSpline(p.p[1], LumIndexTable(p, px) / 65535.0);
        for (int k = 0; k < 3; ++k) o[k] = WriteV(px[k] * (1 - w) + (px[k] * (1 - t) + t * 65535) * w);
    };
}

PixelRef PowersRef(const double e[3])
{
    // The exponents are copied into a local array so that [=] captures values. Capturing e would
    // only copy the pointer, and the callers' arrays end before the reference runs.
    const double ex[3] = {e[0], e[1], e[2]};
    return [=](int, int, const uint16_t* px, int o[3]) {
        // No single-precision store here: the power is truncated directly. A zero channel with
        // exponent 0 gives pow(0, 0) = 1, so it stores as 65535.
        for (int k = 0; k < 3; ++k) o[k] = (int)(std::pow(px[k] / 65535.0, ex[k]) * 65535);
    };
}

void BalanceExponents(const KQ_Params& p, bool cross, double e[3])
{
    double g[3];
    // g[k] runs from 1.995 at p = 0 to 0.005 at p = 1. The ColorBalance case (0.7, 0.35, 0.55)
    // gives about 0.602, 1.2985 and 0.9005.
    for (int k = 0; k < 3; ++k) g[k] = (1 - p.p[k][0]) * 1.99 + 0.005;
    if (!cross) {
        for (int k = 0; k < 3; ++k) e[k] = g[k];
        return;
    }
    // With cross set, each exponent drops by half of how much farther the first other channel is
    // from 1 than the second. For the case above, e[0] = 0.602 - 0.5 * (0.2985 - 0.0995), about
    // 0.5025. Each result is limited to 0..4.
    e[0] = std::clamp(g[0] - 0.5 * (std::fabs(1 - g[1]) - std::fabs(1 - g[2])), 0.0, 4.0);
    e[1] = std::clamp(g[1] - 0.5 * (std::fabs(1 - g[0]) - std::fabs(1 - g[2])), 0.0, 4.0);
    e[2] = std::clamp(g[2] - 0.5 * (std::fabs(1 - g[0]) - std::fabs(1 - g[1])), 0.0, 4.0);
}

int RefRadiusStep(const KQ_Params& p, int maxRadius, bool step, int* ls)
{
    // The product is formed in float, in the same order as the kernel, so the truncated radius
    // matches it.
    int r = (int)((float)maxRadius * p.p[0][0] * p.previewscalingfactor * p.unit_kernel_multiplier);
    *ls = 1;
    if (step) {
        *ls = p.loopstep + r / (int)p.cpu_loopstep_mulitplier;
        // With stepping, r is trimmed down to a multiple of the loop step. For example, r = 23
        // with ls = 3 becomes 21.
        r -= r % *ls;
    }
    // A radius of zero or below becomes 1, so the walk always covers at least the adjacent pixels.
    return r <= 0 ? 1 : r;
}

PixelRef LocalWbRef(const KQ_Params& p, int w, int h, const Picture& src, bool pano = false)
{
    int ls;
    const int r = RefRadiusStep(p, 500, true, &ls);
    // a is the strength: 0.45 at p[1][0] = 1.
    const double a = p.p[1][0] * 0.45;
    return [=, &p, &src](int x, int y, const uint16_t* px, int o[3]) {
        const int l0 = LumIndexUnit(p, px);
        double sum[3] = {0, 0, 0}, sw = 0;
        RefWalk(p, w, h, x, y, r, ls, pano, [&](int kx, int ky, int sx, int sy) {
            const uint16_t* q = &src[((size_t)sy * w + sx) * 3];
            // A neighbour's weight falls with its distance and with its luminance difference from
            // the centre. The 0.001 keeps the weight finite for neighbours of equal luminance.
            const double wt = RefSpatial(kx, ky, r) / (std::abs(l0 - Lum14(p, q)) / 65535.0 + 0.001);
            for (int k = 0; k < 3; ++k) sum[k] += wt * q[k];
            sw += wt;
        });
        double ac[3];
        for (int k = 0; k < 3; ++k) {
            // The trunc reproduces the kernel's integer neighbourhood average before it is scaled
            // to 0..1.
            const double avg = std::trunc(sum[k] / sw) / 65535.0;
            ac[k] = avg * avg;
        }
        const double mx = std::max(ac[0], std::max(ac[1], ac[2]));
        // In an all-black neighbourhood every ac is 0, so n = 1 and each gain is a + (1 - a) = 1,
        // which leaves the pixel unchanged.
        if (mx > 0)
            for (double& v : ac) v /= mx;
        // The factor 0.33333 is slightly below 1/3, so n matches the kernel's constant rather than
        // the exact mean.
        const double n = (ac[0] + ac[1] + ac[2]) * 0.33333 + 1;
        for (int k = 0; k < 3; ++k) o[k] = RefWrite(((n - ac[k]) * (n - ac[k]) * a + (1 - a)) * px[k] / 65535.0);
    };
}

PixelRef ChromaticRef(const KQ_Params& p, int w, int h, const Picture& src, bool pano = false)
{
    int ls;
    // Without stepping, RefRadiusStep leaves ls at 1, and the walk below uses step 1 explicitly.
    const int r = RefRadiusStep(p, 50, false, &ls);
    const double q = p.p[1][0] * 20;
    return [=, &p, &src](int x, int y, const uint16_t* px, int o[3]) {
        const int A = Lum14(p, px);
        double D = 0, W = 0;
        RefWalk(p, w, h, x, y, r, 1, pano, [&](int kx, int ky, int sx, int sy) {
            const uint16_t* nb = &src[((size_t)sy * w + sx) * 3];
            // Spatial weights with scale 1/r^2: exp(-trunc(d^2 / r^2) / 65535), all but 1.
            const double ws = std::exp(-std::floor((double)(kx * kx + ky * ky) / ((double)r * r)) / 65535.0);
            // The luminance floor here is 0.05, not 0.001 as in the local white balance, so
            // equal-luminance neighbours weigh at most 20 times the spatial weight.
            const double wt = ws / (std::abs(A - Lum14(p, nb)) / 65535.0 + 0.05);
            D += wt * (std::abs(px[0] - nb[0]) + std::abs(px[1] - nb[1]) + std::abs(px[2] - nb[2])) * 0.3333 / 65535.0;
            W += wt;
        });
        // F is the share of grey: zero until the weighted mean colour difference D / W passes
        // 0.02, then rising by q per unit. On a flat picture D is 0, so F is 0 and the picture is
        // unchanged.
        const double F = std::clamp(q * (D / W - 0.02), 0.0, 1.0);
        // A is on the same 16-bit scale as px, so F = 1 replaces the pixel with its luminance
        // grey.
        for (int k = 0; k < 3; ++k) o[k] = WriteV(px[k] * (1 - F) + A * F);
    };
}

TEST_F(WhiteBalance, KernelsMatchTheirReferences)
{
    const int w = 18, h = 13;
    const Picture src = MakePicture(w, h, 61);
    struct Case {
        const char* name;
        FilterEntry f;
        int ks;
        std::function<void(KQ_Params&)> setup;
        std::function<PixelRef(const KQ_Params&)> ref;
        int tol, hard;
        double share;
    } cases[] = {
        {"Whitebalance", KQ_calcPixelWhitebalance, 0, [](KQ_Params& p) { p.p[0][2] = 0.9f; p.p[0][3] = 0.7f; p.p[0][4] = 0.4f; },
         [](const KQ_Params& p) { return WhitebalanceRef(p); }, 0, 0, 0},
        // A strongly coloured pick: gains near 4 (products past 2^31 in 32 bits), channels saturate.
        {"Whitebalance, saturated", KQ_calcPixelWhitebalance, 0,
         [](KQ_Params& p) { p.p[0][2] = 1.0f; p.p[0][3] = 0.0f; p.p[0][4] = 1.0f; },
         [](const KQ_Params& p) { return WhitebalanceRef(p); }, 0, 0, 0},
        {"ColorTemperature, warm", KQ_calcPixelColorTemperature, 0, [](KQ_Params& p) { p.p[0][0] = 0.1f; Mask(p.p[1]); },
         [](const KQ_Params& p) { return TemperatureRef(p); }, 1, 1, 0},
        {"ColorTemperature, cool", KQ_calcPixelColorTemperature, 0, [](KQ_Params& p) { p.p[0][0] = 0.8f; Mask(p.p[1]); },
         [](const KQ_Params& p) { return TemperatureRef(p); }, 1, 1, 0},
        {"ColorTint", KQ_calcPixelColorTint, 0, [](KQ_Params& p) { p.p[0][0] = 0.4f; Mask(p.p[1]); },
         [](const KQ_Params& p) { return TintRef(p); }, 1, 1, 0},
        {"ColorBalance", KQ_calcPixelColorBalance, 0,
         [](KQ_Params& p) { p.p[0][0] = 0.7f; p.p[1][0] = 0.35f; p.p[2][0] = 0.55f; },
         [](const KQ_Params& p) { double e[3]; BalanceExponents(p, true, e); return PowersRef(e); }, 1, 1, 0},
        {"ColorBalance, clamped", KQ_calcPixelColorBalance, 0,
         [](KQ_Params& p) { p.p[0][0] = 0.0f; p.p[1][0] = 1.0f; p.p[2][0] = 1.0f; },
         [](const KQ_Params& p) { double e[3]; BalanceExponents(p, true, e); return PowersRef(e); }, 1, 1, 0},
        {"GammaColor", KQ_calcPixelGammaColor, 0,
         [](KQ_Params& p) { p.p[0][0] = 0.2f; p.p[1][0] = 0.5f; p.p[2][0] = 0.9f; },
         [](const KQ_Params& p) { double e[3]; BalanceExponents(p, false, e); return PowersRef(e); }, 1, 1, 0},
        {"LocalWhitebalance", KQ_calcPixelLocalWhitebalance, 40, [](KQ_Params& p) { p.p[0][0] = 0.08f; p.p[1][0] = 1.0f; },
         [&](const KQ_Params& p) { return LocalWbRef(p, w, h, src); }, 2, 2, 0},
        {"ChromaticAberration", KQ_calcPixelChromaticAberration, 6, [](KQ_Params& p) { p.p[0][0] = 0.12f; p.p[1][0] = 0.5f; },
         [&](const KQ_Params& p) { return ChromaticRef(p, w, h, src); }, 2, 2, 0},
    };
    // The reference is built from p after setup has run, so it sees the same controls as the
    // kernel. The references that capture p by reference are used before p goes out of scope.
    for (const Case& c : cases) {
        KQ_Params p = FilterParams(c.ks);
        c.setup(p);
        const Picture got = RunFilter(c.f, w, h, src, p);
        EXPECT_TRUE(Close(got, RefPicture(w, h, src, c.ref(p)), w, c.tol, c.hard, c.share)) << c.name;
    }
}

TEST_F(WhiteBalance, WorkedCases)
{
    // ColorTemperature at its default changes the picture by less than half a percent.
    const int w = 9, h = 7;
    const Picture src = MakePicture(w, h, 2);
    KQ_Params p = FilterParams(1);
    // This puts the temperature argument at about 1000 + 5484.7.
    p.p[0][0] = 0.353851852f;
    SetFlatMask(p.p[1]);
    Picture out = RunFilter(KQ_calcPixelColorTemperature, w, h, src, p);
    // The allowance is 2 plus half a percent: 202 for a channel at 40000.
    for (size_t i = 0; i < out.size(); ++i) ASSERT_LE(std::abs((int)out[i] - (int)src[i]), 2 + src[i] / 200) << i;

    // ColorTint at 1 with a full mask: white.
    p = FilterParams(1);
    p.p[0][0] = 1.0f;
    SetFlatMask(p.p[1]);
    out = RunFilter(KQ_calcPixelColorTint, w, h, src, p);
    // One step below full is allowed.
    for (uint16_t v : out) ASSERT_GE(v, 65534);

    // ChromaticAberration on a flat grey picture leaves it unchanged (D = 0).
    const Picture grey = MakeUniform(w, h, 23456, 23456, 23456);
    p = FilterParams(5);
    p.p[0][0] = 0.6f;
    p.p[1][0] = 1.0f;
    out = RunFilter(KQ_calcPixelChromaticAberration, w, h, grey, p);
    EXPECT_LE(MaxDiff(out, grey), 1);
}

// A picture wide and tall enough that groups of pixels have their whole window inside, which
// the kernel takes several at a time: they agree with the reference as the edge pixels do, at
// radii with window rows shorter than eight, between eight and sixteen, and longer.
TEST_F(WhiteBalance, ChromaticAberrationInsideTheEdges)
{
    // Width 61 leaves enough columns whose whole window lies inside the picture.
    const int w = 61, h = 23;
    const Picture src = MakePicture(w, h, 29);
    for (float radius : {0.04f, 0.12f, 0.18f}) {
        SCOPED_TRACE(radius);
        KQ_Params p = FilterParams(6);
        p.p[0][0] = radius;
        p.p[1][0] = 0.5f;
        EXPECT_TRUE(Close(RunFilter(KQ_calcPixelChromaticAberration, w, h, src, p),
                          RefPicture(w, h, src, ChromaticRef(p, w, h, src)), w, 2));
    }
}

TEST_F(WhiteBalance, PanoramaWrapsTheNeighbourhoodRoundTheEdges)
{
    // The wrapped walk reaches the last rows and columns from the first ones.
    const int w = 16, h = 11;
    const Picture src = MakePicture(w, h, 8);
    // Panorama mode is a library-wide setting, so it is reset to 0 before the test ends.
    KQ_UI_SetPanoramaMode(1);
    KQ_Params p = FilterParams(6);
    // 500 * 0.012 and 50 * 0.12 are both 6, so the local white balance and the chromatic kernel
    // get the same radius.
    p.p[0][0] = 0.012f;  // radius 3
    p.p[1][0] = 1.0f;
    EXPECT_TRUE(Close(RunFilter(KQ_calcPixelLocalWhitebalance, w, h, src, p), RefPicture(w, h, src, LocalWbRef(p, w, h, src, true)), w, 2));
    p.p[0][0] = 0.12f;  // radius 3
    EXPECT_TRUE(Close(RunFilter(KQ_calcPixelChromaticAberration, w, h, src, p), RefPicture(w, h, src, ChromaticRef(p, w, h, src, true)), w, 2));
    // And it differs from the clipped walk at the edges.
    KQ_UI_SetPanoramaMode(0);
    // The kernel now clips its walk while the reference still wraps, so they must disagree at the
    // edges.
    EXPECT_FALSE(Close(RunFilter(KQ_calcPixelChromaticAberration, w, h, src, p), RefPicture(w, h, src, ChromaticRef(p, w, h, src, true)), w, 2));
}

}  // namespace
