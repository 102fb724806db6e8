// Light, contrast and vignetting kernels against slow double-precision references of their
// formulas, and the worked edge cases.
#include "colortest.h"

using namespace kqtest;

namespace {

using Light = ColorKernelTest;

// --- references ----------------------------------------------------------------------------

PixelRef LightShadowRef(const KQ_Params& p)
{
    // Thresholds from p.p[0][0] and p.p[1][0]: h runs 0.5..1 and s runs 0..0.5 over inputs 0..1.
    // The first reference case (0.7, 0.3) gives h = 0.85 and s = 0.15.
    const double h = p.p[0][0] * 0.5 + 0.5, s = p.p[1][0] * 0.5;
    // Curve exponents run from 2.0 at input 0 down to 0.01 at input 1. Input 0.7 gives eh = 0.3 *
    // 1.99 + 0.01 = 0.607, and input 0.3 gives es = 0.7 * 1.99 + 0.01 = 1.403.
    const double eh = (1 - p.p[2][0]) * 1.99 + 0.01, es = (1 - p.p[3][0]) * 1.99 + 0.01;
    // The derived constants are captured by value but p by reference. The returned function may
    // only be used while the params it was built from are alive.
    return [=, &p](int, int, const uint16_t* px, int o[3]) {
        double c[3] = {Unit(px[0]), Unit(px[1]), Unit(px[2])};
        const double l0 = Lum(p, px);
        // Above the highlight threshold all three channels scale by the same h / l0, so their
        // ratios are kept. For example, l0 = 0.9 with h = 0.85 scales each channel by about 0.944.
        if (l0 > h)
            for (double& v : c) v *= h / l0;
        // Below the shadow threshold the pixel is cleared to black. The shadow blend further down
        // can still lift it, as the worked case checks.
        if (l0 < s) c[0] = c[1] = c[2] = 0;
        // wh and ws have opposite signs, so at most one of the two blends below applies. At l0 =
        // 0.5 both are 0 and only the clipping steps act. l0 = 0.75 gives wh = 0.5, an even blend
        // of the curve and the current value.
        const double wh = (l0 - 0.5) * 2, ws = (0.5 - l0) * 2;
        for (int k = 0; k < 3; ++k) {
            // The curve input is read from the already clipped c[k], not from the original pixel.
            const double x = Idx(c[k]) / 65535.0;
            // The shadow branch adds 0.001 before the power. A cleared channel is therefore lifted
            // to ws * 0.001^es instead of staying at 0.
            if (wh > 0) c[k] = wh * std::pow(x, eh) + c[k] * (1 - wh);
            else if (ws > 0) c[k] = ws * std::pow(x + 0.001, es) + c[k] * (1 - ws);
            o[k] = RefWrite(c[k]);
        }
    };
}

// Offset from the centre as Vignette and CenterLight measure it.
void RefOffset(int x, int y, int w, int h, double a, double cx, double cy, double& dx, double& dy)
{
    // S is the shorter side; for the 17 x 13 test picture S = 13.
    const double S = std::min(w, h);
    // With a = 1 each offset is the plain fraction of its side. With a = 0 it is rescaled by side
    // / S, so both axes count in units of the shorter side; in the 17 x 13 picture dx grows by
    // 17/13. Values of a between 0 and 1 blend the two.
    dy = ((double)y / h - cy) * (a + ((double)h / S) * (1 - a));
    dx = ((double)x / w - cx) * (a + ((double)w / S) * (1 - a));
}

// Per-pixel reference for the vignette: a falloff around a chosen centre sets both a tint blend
// and a brightness scale.
PixelRef VignetteRef(const KQ_Params& p, int w, int h)
{
    // v runs -1.95..1.95, is 0 at input 0.5, and its sign picks darkening or brightening. q = (1 +
    // 5x)^2 runs 1..36. The "darker" case (0.2, 0.3) gives v = -1.17 and q = 6.25.
    const double v = (p.p[0][0] - 0.5) * 3.9, q = std::pow(1 + 5.0 * p.p[1][0], 2.0);
    return [=, &p](int x, int y, const uint16_t* px, int o[3]) {
        double dx, dy;
        // The aspect blend comes from p.p[2][0] and the centre from p.p[3][0], p.p[3][1].
        RefOffset(x, y, w, h, p.p[2][0], p.p[3][0], p.p[3][1], dx, dy);
        // dz shrinks as |v| grows: it is 2 at v = 0 and 0.83 at v = -1.17. A smaller dz makes dz /
        // E fall faster with distance, which tightens the vignette.
        const double dz = 2 - std::fabs(v);
        const double E = std::sqrt(dx * dx + dy * dy + dz * dz);
        // dz / E is the cosine of the angle between (dx, dy, dz) and the z axis. Raising it to the
        // power 3q steepens the falloff further.
        const double alpha = std::pow(Idx(dz / E) / 65535.0, 3 * q);
        // t is 0 for alpha up to 0.25, 1 from 0.75 on, and linear in between; alpha = 0.5 gives t
        // = 0.5. Where t = 1 the tint below has no effect.
        const double t = std::clamp((alpha - 0.25) * 2, 0.0, 1.0);
        const double l0 = Lum(p, px);
        for (int k = 0; k < 3; ++k) {
            // Where t < 1 the channel is pulled towards the tint p.p[4][2 + k] scaled by the
            // pixel's luminance l0.
            double c = Unit(px[k]) * t + p.p[4][2 + k] * l0 * (1 - t);
            // Positive v divides by alpha, brightening towards the edge. Negative v multiplies by
            // alpha and darkens. At v = 0 only the tint blend acts.
            if (v > 0) c /= alpha;
            else if (v < 0) c *= alpha;
            o[k] = RefWrite(c);
        }
    };
}

// Per-pixel reference for CenterLight: a power curve whose exponent depends on the distance from
// the chosen centre.
PixelRef CenterLightRef(const KQ_Params& p, int w, int h)
{
    return [=, &p](int x, int y, const uint16_t* px, int o[3]) {
        double dx, dy;
        RefOffset(x, y, w, h, p.p[2][0], p.p[3][0], p.p[3][1], dx, dy);
        // d = 1.5 - 2 * distance. It is 1.5 at the centre, 0.5 at distance 0.5 and -0.5 at
        // distance 1.
        const double d = 1 - (std::sqrt(dx * dx + dy * dy) * 2 - 0.5);
        // Within distance 0.5 the exponent is 1 - min(d - 0.5, 1) * p.p[0][0], which reaches 1 -
        // p.p[0][0] at the centre. Further out it grows until, from distance 1 on, it is (1 + (1 -
        // p.p[1][0]))^3; with p.p[1][0] = 0.5 that is 1.5^3 = 3.375.
        const double e = d > 0.5 ? 1 - std::clamp(d - 0.5, 0.0, 1.0) * p.p[0][0]
                                 : std::pow(1 + std::clamp(1 - (d + 0.5), 0.0, 1.0) * (1 - p.p[1][0]), 3.0);
        // All three channels share the exponent. On values below 1, an exponent under 1 raises the
        // value and one over 1 lowers it.
        for (int k = 0; k < 3; ++k) o[k] = RefWrite(std::pow(Unit(px[k]), e));
    };
}

// Radius and step of the bilateral kernels as the frame derives them.
int RefRadius(const KQ_Params& p, int maxRadius, int* step)
{
    // The radius scales maxRadius by p.p[0][0] and by the preview and kernel factors, truncated
    // towards zero.
    int r = (int)((float)maxRadius * p.p[0][0] * p.previewscalingfactor * p.unit_kernel_multiplier);
    // The step grows with the radius: one extra for each cpu_loopstep_mulitplier pixels of radius,
    // on top of loopstep.
    const int ls = p.loopstep + r / (int)p.cpu_loopstep_mulitplier;
    // Rounds the radius down to a whole number of steps.
    r -= r % ls;
    // A radius that truncates or rounds down to 0 becomes 1. The step is returned unchanged in
    // that case.
    if (r <= 0) r = 1;
    *step = ls;
    return r;
}

// Reference for VeilingGlare: a luminance-weighted mean of the sampled neighbours. The pixel is
// pushed away from that mean and blended in through the mask spline.
PixelRef VeilingGlareRef(const KQ_Params& p, int w, int h, const Picture& src)
{
    int ls;
    // Radius and step for a 500-pixel maximum, exactly as RefRadius derives them.
    const int r = RefRadius(p, 500, &ls);
    const double g = p.p[1][0];
    return [=, &p, &src](int x, int y, const uint16_t* px, int o[3]) {
        const int L0 = LumIndexUnit(p, px);
        double sum[3] = {0, 0, 0}, sw = 0;
        // Neighbours are visited on the step grid within radius r. The false argument is the same
        // slot the noise tests fill with the panorama flag.
        RefWalk(p, w, h, x, y, r, ls, false, [&](int kx, int ky, int sx, int sy) {
            const uint16_t* q = &src[((size_t)sy * w + sx) * 3];
            // The weight is the spatial factor divided by the luminance distance plus about 0.01.
            // A neighbour of equal luminance weighs about 100 times its spatial factor; one at the
            // far end of the range weighs about 0.99 times.
            const double wt = RefSpatial(kx, ky, r) / (std::abs(L0 - Lum14(p, q)) / 65535.0 + 0.010000001);
            for (int k = 0; k < 3; ++k) sum[k] += wt * q[k];
            sw += wt;
        });
        // An empty walk leaves sw = 0. The pixel's own colour then stands in as the mean instead
        // of a division by zero.
        if (sw == 0) {
            for (int k = 0; k < 3; ++k) sum[k] = px[k];
            sw = 1;
        }
        // Mask strength comes from the spline p.p[2], read at the centre luminance index.
        const double M = RefSpline(p.p[2], L0 / 65535.0);
        for (int k = 0; k < 3; ++k) {
            const double m = sum[k] / sw / 65535.0, c = Unit(px[k]);
            // The difference is truncated to whole 16-bit steps and then raised to 1 - 0.5g. With
            // g = 0.6 the power is 0.7, so a difference of 0.01 becomes about 0.04.
            const double pw = std::pow(std::fabs(std::trunc((m - c) * 65535.0)) / 65535.0, 1 - 0.5 * g);
            // t moves the pixel away from the mean: down when the mean is brighter, up otherwise.
            const double t = m > c ? c - pw : c + pw;
            // g blends that push with the pixel itself, and the result is clamped to 0..1 before
            // masking.
            const double j = std::clamp(g * t + (1 - g) * c, 0.0, 1.0);
            // M = 0 keeps the pixel; M = 1 takes the clamped value.
            o[k] = RefWrite(c * (1 - M) + j * M);
        }
    };
}

// Reference for LocalContrast: the weighted mean luminance of the neighbourhood, and a channel
// gain that moves the pixel's luminance away from it.
PixelRef LocalContrastRef(const KQ_Params& p, int w, int h, const Picture& src)
{
    int ls;
    const int r = RefRadius(p, 500, &ls);
    // kk is 0 at p.p[1][0] = 0.25 (the input the zero-strength test uses), 3.75 at 1 and -1.25 at
    // 0. The reference case's 0.8 gives 2.75.
    const double kk = (p.p[1][0] - 0.25) * 5;
    return [=, &p, &src](int x, int y, const uint16_t* px, int o[3]) {
        const int L0 = LumIndexUnit(p, px);
        // l0 is the floating-point luminance used for the gain. L0 is the integer index used for
        // the weights and the mask.
        const double l0 = Lum(p, px);
        double sl = 0, sw = 0;
        RefWalk(p, w, h, x, y, r, ls, false, [&](int kx, int ky, int sx, int sy) {
            const int l1 = Lum14(p, &src[((size_t)sy * w + sx) * 3]);
            // Same weighting as VeilingGlare, but only luminance is summed.
            const double wt = RefSpatial(kx, ky, r) / (std::abs(L0 - l1) / 65535.0 + 0.010000001);
            sl += wt * l1;
            sw += wt;
        });
        // An empty walk falls back to the pixel's own Lum14 luminance as the mean.
        if (sw == 0) {
            sl = Lum14(p, px);
            sw = 1;
        }
        const double mu = sl / sw / 65535.0;
        const double dv = std::fabs(l0 - mu);
        const double x0 = Idx(dv) / 65535.0;
        // P rises faster than the deviation: x0 = 0.1 gives 0.1^1.4 ≈ 0.040, and x0 = 0.5 gives
        // 0.5^3 = 0.125.
        const double P = std::pow(x0, 4 * x0 + 1);
        // K shifts the luminance by P * kk away from the mean, then divides by l0 + 0.001 to turn
        // that shift into a channel gain. With kk = 0, K is l0 / (l0 + 0.001), and a black pixel
        // gets K = 0.
        const double K = l0 < mu ? (l0 - P * kk) / (l0 + 0.001) : (l0 + P * kk) / (l0 + 0.001);
        const double M = RefSpline(p.p[2], L0 / 65535.0);
        for (int k = 0; k < 3; ++k) {
            const double c = Unit(px[k]);
            // Each channel is clamped to 0..1 before the mask blend.
            o[k] = RefWrite(c * (1 - M) + std::clamp(c * K, 0.0, 1.0) * M);
        }
    };
}

// LightTuner: the gradient of the luminance plane with derivative weights, rows -r..r and in
// each row the half-width held to r.
PixelRef LightTunerRef(const KQ_Params& p, int w, int h, const Picture& src)
{
    // The radius is scaled from a 50 maximum like RefRadius, but without step rounding.
    int r = (int)((float)50 * p.p[0][0] * p.previewscalingfactor * p.unit_kernel_multiplier);
    // r2 is taken before r is forced to 1. A zero radius therefore gives r2 = 1, never 0, in D's
    // divisions.
    const double r2 = r > 0 ? (double)r * r : 1.0;
    if (r <= 0) r = 1;
    // e runs from 0.001 to 2.001.
    const double e = p.p[1][0] * 2 + 0.001;
    // Light direction: Lx and Ly run -0.25..0.25, centred on input 0.5; Lz is fixed at 0.1.
    const double Lx = (p.p[2][0] - 0.5) * 0.5, Ly = (p.p[2][1] - 0.5) * 0.5, Lz = 0.1;
    const double len = std::sqrt(Lx * Lx + Ly * Ly + Lz * Lz);
    // D is odd and Gaussian-shaped: D(0) = 0 and D(-j) = -D(j). The centre column therefore adds
    // nothing to Sx, and the centre row nothing to Sy.
    auto D = [=](int j) { return (j > 0 ? 1.0 : (j < 0 ? -1.0 : 0.0)) / (M_PI * r2) * std::exp(-(double)j * j / r2); };
    return [=, &p, &src](int x, int y, const uint16_t* px, int o[3]) {
        const double l0 = Lum(p, px);
        double Sx = 0, Sy = 0, Wx = 0, Wy = 0;
        for (int ky = -r; ky <= r; ++ky) {
            if (y + ky < 0 || y + ky >= h) continue;
            // Each row's half-width is read from p.lx at 500 + ky and held to at most r.
            const int hw = std::min((int)p.lx[500 + ky], r);
            for (int kx = -hw; kx <= hw; ++kx) {
                if (x + kx < 0 || x + kx >= w) continue;
                // d is the centre minus the neighbour. The centre value is floating-point
                // luminance; the neighbour comes from Lum14 scaled to 0..1.
                const double d = l0 - Lum14(p, &src[((size_t)(y + ky) * w + x + kx) * 3]) / 65535.0;
                Sx += d * D(kx);
                Sy += d * D(ky);
                // The sums of |D| normalise the gradients. At clipped borders only the taps
                // actually visited count.
                Wx += std::fabs(D(kx));
                Wy += std::fabs(D(ky));
            }
        }
        // Wx is 0 only when every visited kx is 0, and then Sx is 0 as well, so the fallback
        // yields gx = 0. The same holds for gy.
        const double gx = Wx > 0 ? Sx / Wx : Sx, gy = Wy > 0 ? Sy / Wy : Sy;
        // c is the cosine between (gx, gy, 1) and the light vector (Lx, Ly, 0.1). On a flat
        // picture it reduces to 0.1 / len.
        const double c = (gx * Lx + gy * Ly + 0.1) / (std::sqrt(gx * gx + gy * gy + 1) * len);
        // The factor is |c| through Idx, raised to e, times 1 + e / 2. With e = 1.001 it is about
        // 1.5 times |c|.
        const double f = std::pow(Idx(std::fabs(c)) / 65535.0, e) * (e * 0.5 + 1);
        for (int k = 0; k < 3; ++k) o[k] = RefWrite(Unit(px[k]) * f);
    };
}

// --- tests ---------------------------------------------------------------------------------

TEST_F(Light, KernelsMatchTheirReferences)
{
    // Unequal sides make RefOffset's aspect blend matter.
    const int w = 17, h = 13;
    const Picture src = MakePicture(w, h, 31);
    // Each case pairs a kernel entry with a params setup and a reference. tol, hard and share are
    // handed to Close unchanged.
    struct Case {
        const char* name;
        FilterEntry f;
        int ks;
        std::function<void(KQ_Params&)> setup;
        std::function<PixelRef(const KQ_Params&)> ref;
        int tol, hard;
        double share;
    } cases[] = {
        {"LightShadow", KQ_calcPixelLightShadow, 0,
         [](KQ_Params& p) { p.p[0][0] = 0.7f; p.p[1][0] = 0.3f; p.p[2][0] = 0.7f; p.p[3][0] = 0.3f; },
         [](const KQ_Params& p) { return LightShadowRef(p); }, 1, 1, 0},
        {"LightShadow, clipping", KQ_calcPixelLightShadow, 0,
         [](KQ_Params& p) { p.p[0][0] = 0.0f; p.p[1][0] = 0.8f; p.p[2][0] = 0.2f; p.p[3][0] = 0.9f; },
         [](const KQ_Params& p) { return LightShadowRef(p); }, 1, 1, 0},
        {"Vignette, darker", KQ_calcPixelVignette, 0,
         [](KQ_Params& p) {
             p.p[0][0] = 0.2f; p.p[1][0] = 0.3f; p.p[2][0] = 0.25f; p.p[3][0] = 0.4f; p.p[3][1] = 0.6f;
             p.p[4][2] = 1.0f; p.p[4][3] = 0.7f; p.p[4][4] = 0.4f;
         },
         [&](const KQ_Params& p) { return VignetteRef(p, w, h); }, 1, 1, 0},
        {"Vignette, brighter", KQ_calcPixelVignette, 0,
         [](KQ_Params& p) {
             p.p[0][0] = 0.8f; p.p[1][0] = 0.1f; p.p[2][0] = 0.9f; p.p[3][0] = 0.5f; p.p[3][1] = 0.5f;
             p.p[4][2] = p.p[4][3] = p.p[4][4] = 1.0f;
         },
         [&](const KQ_Params& p) { return VignetteRef(p, w, h); }, 1, 1, 0},
        {"CenterLight", KQ_calcPixelCenterLight, 0,
         [](KQ_Params& p) { p.p[0][0] = 0.6f; p.p[1][0] = 0.3f; p.p[2][0] = 0.2f; p.p[3][0] = 0.45f; p.p[3][1] = 0.55f; },
         [&](const KQ_Params& p) { return CenterLightRef(p, w, h); }, 1, 1, 0},
        {"VeilingGlare", KQ_calcPixelVeilingGlare, 40,
         [](KQ_Params& p) { p.p[0][0] = 0.08f; p.p[1][0] = 0.6f; Mask(p.p[2]); },
         [&](const KQ_Params& p) { return VeilingGlareRef(p, w, h, src); }, 2, 40, 0.03},
        {"LocalContrast", KQ_calcPixelLocalContrast, 40,
         [](KQ_Params& p) { p.p[0][0] = 0.08f; p.p[1][0] = 0.8f; Mask(p.p[2]); },
         [&](const KQ_Params& p) { return LocalContrastRef(p, w, h, src); }, 2, 2, 0},
        {"LightTuner, radius 2", KQ_calcPixelLightTuner, 4,
         [](KQ_Params& p) { p.p[0][0] = 0.08f; p.p[1][0] = 0.5f; p.p[2][0] = 0.4f; p.p[2][1] = 0.4f; },
         [&](const KQ_Params& p) { return LightTunerRef(p, w, h, src); }, 2, 2, 0},
        {"LightTuner, radius 5", KQ_calcPixelLightTuner, 10,
         [](KQ_Params& p) { p.p[0][0] = 0.2f; p.p[1][0] = 0.2f; p.p[2][0] = 0.9f; p.p[2][1] = 0.1f; },
         [&](const KQ_Params& p) { return LightTunerRef(p, w, h, src); }, 2, 2, 0},
    };
    // Each case starts from fresh FilterParams(c.ks), applies its setup, and builds the reference
    // from those same params.
    for (const Case& c : cases) {
        KQ_Params p = FilterParams(c.ks);
        c.setup(p);
        const Picture got = RunFilter(c.f, w, h, src, p);
        // The reference holds p by reference, so it is built and evaluated within this statement
        // while p is still alive.
        EXPECT_TRUE(Close(got, RefPicture(w, h, src, c.ref(p)), w, c.tol, c.hard, c.share)) << c.name;
    }
}

TEST_F(Light, LightShadowWorkedCases)
{
    // "Schatten abschneiden" at 1: a pixel below luminance 0.5 is cleared, then lifted by the
    // shadow curve to w * 0.001^es.
    KQ_Params p = FilterParams(1);
    // h = 1 and s = 0.5: there is no highlight scaling, and any luminance below 0.5 is cleared.
    p.p[0][0] = 1.0f;
    p.p[1][0] = 1.0f;
    // Both exponents become 0.5 * 1.99 + 0.01 = 1.005.
    p.p[2][0] = 0.5f;
    p.p[3][0] = 0.5f;
    const Picture dark = MakeUniform(1, 1, 20000, 10000, 5000);
    const Picture out = RunFilter(KQ_calcPixelLightShadow, 1, 1, dark, p);
    const double l0 = Lum(p, dark.data());
    // After clearing, x = 0 in every channel, so each channel becomes ws * (0 + 0.001)^1.005 with
    // ws = (0.5 - l0) * 2.
    const double want = (0.5 - l0) * 2 * std::pow(0.001, 0.5 * 1.99 + 0.01);
    for (int c = 0; c < 3; ++c) EXPECT_NEAR(out[c], want * 65535, 1.0);
    EXPECT_GT(out[0], 0);
}

TEST_F(Light, VignetteAtTheMiddleOnlyTints)
{
    // v = 0: no brightness scaling; where alpha >= 0.75 (the centre) the pixel stays.
    KQ_Params p = FilterParams(1);
    // v = (0.5 - 0.5) * 3.9 = 0 and q = (1 + 0.5)^2 = 2.25.
    p.p[0][0] = 0.5f;
    p.p[1][0] = 0.1f;
    p.p[2][0] = 0.5f;
    p.p[3][0] = p.p[3][1] = 0.5f;
    // Pure red tint: where t < 1, green and blue are pulled towards 0.
    p.p[4][2] = 1.0f;
    p.p[4][3] = 0.0f;
    p.p[4][4] = 0.0f;
    const int w = 21, h = 21;
    const Picture src = MakeUniform(w, h, 30000, 20000, 10000);
    const Picture out = RunFilter(KQ_calcPixelVignette, w, h, src, p);
    // Pixel (10, 10) lies next to the centre at 0.5, 0.5.
    const size_t centre = ((size_t)10 * w + 10) * 3;
    for (int c = 0; c < 3; ++c) EXPECT_LE(std::abs((int)out[centre + c] - (int)src[centre + c]), 1);
    // The corner is pulled towards red at the pixel's luminance: redder, not brighter.
    EXPECT_LE(out[0], src[0]);
    EXPECT_LT(out[1], src[1]);
    EXPECT_LT(out[2], src[2]);
    EXPECT_GT(out[0] - out[1], src[0] - src[1]);
}

TEST_F(Light, CenterLightCentreAndCorners)
{
    // Centre: exponent 1 - m; far corners: (1 + b)^3.
    KQ_Params p = FilterParams(1);
    p.p[0][0] = 0.4f;
    p.p[1][0] = 0.5f;
    // a = 1: the offsets are plain fractions of each side.
    p.p[2][0] = 1.0f;
    p.p[3][0] = p.p[3][1] = 5.0f / 11.0f;  // the centre of pixel (5, 5)
    const int w = 11, h = 11;
    const Picture src = MakeUniform(w, h, 32768, 32768, 32768);
    const Picture out = RunFilter(KQ_calcPixelCenterLight, w, h, src, p);
    const double v = Unit(32768);
    // At the centre d = 1.5, so the exponent is 1 - 0.4 = 0.6.
    EXPECT_LE(std::abs(out[((size_t)5 * w + 5) * 3] - RefWrite(std::pow(v, 1 - 0.4f))), 1);
    // A centre near the far corner: corner (0, 0) lies more than 1 away.
    p.p[3][0] = p.p[3][1] = 0.95f;
    const Picture far = RunFilter(KQ_calcPixelCenterLight, w, h, src, p);
    EXPECT_LE(std::abs(far[0] - RefWrite(std::pow(v, std::pow(1 + 0.5, 3)))), 1);
}

TEST_F(Light, LightTunerOnAFlatPicture)
{
    // All gradients 0: cos = 0.1 / |L| everywhere, corners included. (The centre luminance is
    // taken in floating point, the neighbours from the 14-bit plane: at the clipped borders
    // their tiny difference leaves a gradient worth a few 16-bit steps.)
    KQ_Params p = FilterParams(4);
    p.p[0][0] = 0.08f;
    p.p[1][0] = 0.5f;
    p.p[2][0] = 0.3f;
    p.p[2][1] = 0.7f;
    const int w = 9, h = 7;
    const Picture src = MakeUniform(w, h, 40000, 30000, 20000);
    const Picture out = RunFilter(KQ_calcPixelLightTuner, w, h, src, p);
    // Lx = -0.1 and Ly = 0.1, so len = sqrt(0.03) ≈ 0.173 and c ≈ 0.577.
    const double Lx = (0.3f - 0.5) * 0.5, Ly = (0.7f - 0.5) * 0.5;
    const double c = 0.1 / std::sqrt(Lx * Lx + Ly * Ly + 0.01);
    const double e = 0.5f * 2 + 0.001f;
    // e = 1.001, so f is about 0.577 * 1.5005 before Idx rounding.
    const double f = std::pow(Idx(c) / 65535.0, e) * (e * 0.5 + 1);
    // Every pixel should get the same factor. The tolerance of 6 absorbs the border gradient
    // described above.
    for (size_t i = 0; i < out.size(); i += 3)
        for (int k = 0; k < 3; ++k) ASSERT_LE(std::abs(out[i + k] - RefWrite(Unit(src[k]) * f)), 6) << i / 3;
}

TEST_F(Light, LocalContrastAtZeroStrength)
{
    // k = 0 multiplies every pixel by l0 / (l0 + 0.001); a black pixel stays black.
    KQ_Params p = FilterParams(20);
    p.p[0][0] = 0.05f;
    // kk = (0.25 - 0.25) * 5 = 0: there is no push, only the l0 / (l0 + 0.001) factor.
    p.p[1][0] = 0.25f;
    SetFlatMask(p.p[2]);
    const int w = 8, h = 6;
    Picture src = MakePicture(w, h, 3);
    // Pixel (0, 0) is made black: l0 = 0 gives K = 0.
    src[0] = src[1] = src[2] = 0;
    const Picture out = RunFilter(KQ_calcPixelLocalContrast, w, h, src, p);
    EXPECT_EQ(out[0], 0);
    EXPECT_EQ(out[1], 0);
    EXPECT_EQ(out[2], 0);
    // Starts at pixel 1, skipping the black pixel checked above.
    for (size_t i = 3; i < out.size(); i += 3) {
        const double l0 = Lum(p, &src[i]);
        for (int k = 0; k < 3; ++k) ASSERT_LE(std::abs(out[i + k] - RefWrite(Unit(src[i + k]) * l0 / (l0 + 0.001))), 1);
    }
}

// A picture narrower than the column step: no column of any row lands on the step grid inside
// the picture, so the walk samples nothing. The pixel then counts as its own neighbourhood.
TEST_F(Light, EmptyNeighbourhoodCountsAsThePixelItself)
{
    const int w = 2, h = 40;
    const Picture src = MakePicture(w, h, 12);
    // The same empty-walk fallback is checked for all three neighbourhood kernels.
    for (FilterEntry f : {KQ_calcPixelVeilingGlare, KQ_calcPixelLocalContrast, KQ_calcPixelLocalWhitebalance}) {
        KQ_Params p = FilterParams(1);
        p.p[0][0] = 1.0f;   // radius 234, step 18
        p.p[1][0] = 0.25f;  // LocalContrast's k = 0
        SetFlatMask(p.p[2]);
        // Half-width 21: the columns -21 + 18k miss 0 and 1 in both columns of the picture.
        for (int i = 0; i < 1001; ++i) p.lx[i] = 21;
        const Picture out = RunFilter(f, w, h, src, p);
        for (size_t i = 0; i < out.size(); i += 3) {
            // The own colour as the mean: VeilingGlare keeps the pixel, LocalContrast scales it
            // by l0 / (l0 + 0.001), LocalWhitebalance balances it against itself.
            const double l0 = Lum(p, &src[i]);
            double want[3];
            for (int c = 0; c < 3; ++c) want[c] = Unit(src[i + c]);
            if (f == KQ_calcPixelLocalContrast) {
                for (double& v : want) v *= l0 / (l0 + 0.001);
            } else if (f == KQ_calcPixelLocalWhitebalance) {
                // Expected whitebalance: squares normalised by their maximum, n = their mean + 1,
                // and a per-channel factor (n - a)^2 * s + (1 - s) with s = 0.1125. A grey pixel
                // has a = 1 in every channel, n = 2 and factor 1, so it stays unchanged.
                double a[3];
                for (int c = 0; c < 3; ++c) a[c] = want[c] * want[c];
                const double mx = std::max(a[0], std::max(a[1], a[2]));
                for (double& v : a) v /= mx;
                const double n = (a[0] + a[1] + a[2]) / 3 + 1, s = 0.25 * 0.45;
                for (int c = 0; c < 3; ++c) want[c] *= (n - a[c]) * (n - a[c]) * s + (1 - s);
            }
            for (int c = 0; c < 3; ++c) ASSERT_LE(std::abs(out[i + c] - RefWrite(want[c])), 2) << i / 3;
        }
    }
}

}  // namespace
