// Hue, saturation and colour grading kernels against double-precision references and the
// worked cases.
#include "colortest.h"

using namespace kqtest;

namespace {

using Hue = ColorKernelTest;

// Builds double-precision per-pixel references for the hue, saturation and colour-grading kernels
// and compares each kernel's output with them. Each *Ref function computes the settings that do
// not depend on the pixel once, then returns a PixelRef closure taking (x, y, source pixel, three
// output ints); RefPicture applies it over the picture, and Close compares with a tolerance. Most
// closures capture the KQ_Params by reference, so the parameters must outlive the expected
// picture's construction. The remaining tests pin down black, greys and hues that sit exactly on a
// sector border.
int WriteV(double v)
{
    // Goes through float scaled by 1/65535 and back, truncates, and clamps: -3 gives 0 and 70000
    // gives 65535.
    const float x = (float)v * (1.0f / 65535.0f) * 65535.0f;
    return x > 0.0f ? (x < 65535.0f ? (int)x : 65535) : 0;
}

PixelRef HSLRef(const KQ_Params& p)
{
    // Hue moves by up to ±180 degrees (0.7 gives +72). Saturation and value shift by -1..1, and
    // 0.5 leaves them as they are.
    const double dh = (p.p[0][0] - 0.5) * 360, ds = p.p[1][0] * 2.0 - 1, dv = p.p[2][0] * 2.0 - 1;
    return [=, &p](int, int, const uint16_t* px, int o[3]) {
        const double c[3] = {Unit(px[0]), Unit(px[1]), Unit(px[2])};
        const RefHSV hsv = ToHSVRef(c[0], c[1], c[2]);
        double H = hsv.h + dh;
        // dh is at most 180 in size, so one correction brings H back into 0..360.
        if (H < 0) H += 360;
        else if (H >= 360) H -= 360;
        double n[3];
        FromHSVRef(H, std::clamp(hsv.s + ds, 0.001, 1.0), std::clamp(hsv.v + dv, 0.0, 1.0), n);
        // K is the mask spline at the pixel's luminance. It blends the source (K = 0) with the
        // recoloured pixel (K = 1).
        const double K = RefSpline(p.p[3], Idx(Lum(p, px)) / 65535.0);
        for (int k = 0; k < 3; ++k) o[k] = RefWrite(c[k] * (1 - K) + n[k] * K);
    };
}

// Sector of a hue: index, centre, exponent.
void RefSector(double h, int& i, double& c, double& x)
{
    // Sector 0 spans 330..30 degrees, with centre 360 above 330 and 0 below 30, so the distance to
    // the centre is at most 30 either way. For example, 345 measures 15 from 360.
    if (h >= 330) { i = 0; c = 360; x = 1; }
    else if (h < 30) { i = 0; c = 0; x = 1; }
    else if (h < 90) { i = 1; c = 60; x = 1; }
    else if (h < 150) { i = 2; c = 120; x = 0.8; }
    else if (h < 210) { i = 3; c = 180; x = 0.6; }
    else if (h < 270) { i = 4; c = 240; x = 0.5; }
    else { i = 5; c = 300; x = 0.6; }
}

PixelRef HueShiftRef(const KQ_Params& p)
{
    double shift[6];
    // Each sector shifts by -180..180 degrees, and 0.5 gives no shift.
    for (int k = 0; k < 6; ++k) shift[k] = p.p[k][0] * 360.0 - 180;
    return [=](int, int, const uint16_t* px, int o[3]) {
        const double c[3] = {Unit(px[0]), Unit(px[1]), Unit(px[2])};
        const RefHSV hsv = ToHSVRef(c[0], c[1], c[2]);
        int i;
        double centre, x;
        RefSector(hsv.h, i, centre, x);
        double H = hsv.h + shift[i];
        if (H < 0) H += 360;
        else if (H >= 360) H -= 360;
        const double S = std::clamp(hsv.s, 0.001, 1.0);
        // The weight is 1 at a sector centre and 0 on its border. Hue 45 in sector 1 (centre 60,
        // exponent 1) gives (1 - 15/30) = 0.5, times S^0.1.
        const double wt = std::pow(1 - std::fabs(hsv.h - centre) / 30, x) * std::pow(S, 0.1);
        double n[3];
        FromHSVRef(H, S, hsv.v, n);
        for (int k = 0; k < 3; ++k) o[k] = RefWrite(c[k] * (1 - wt) + n[k] * wt);
    };
}

PixelRef HueExposeRef(const KQ_Params& p)
{
    double a[6];
    for (int k = 0; k < 6; ++k) a[k] = p.p[k][0] * 2.0 - 1;
    return [=, &p](int, int, const uint16_t* px, int o[3]) {
        const double c[3] = {Unit(px[0]), Unit(px[1]), Unit(px[2])};
        const RefHSV hsv = ToHSVRef(c[0], c[1], c[2]);
        int i;
        double centre, x;
        RefSector(hsv.h, i, centre, x);
        // A black pixel (v = 0) keeps a factor of 1. Elsewhere the gain a[i] falls off with the
        // square root of the distance to the centre and scales with saturation.
        const double D = hsv.v > 0 ? 1 + a[i] * std::sqrt(1 - std::fabs(centre - hsv.h) / 30) * hsv.s : 1;
        const double l = Lum(p, px);
        for (int k = 0; k < 3; ++k) o[k] = RefWrite(c[k] * D * l / (l + 0.001));
    };
}

PixelRef IntensityRef(const KQ_Params& p)
{
    const double b = p.p[0][0];
    // The two branches meet at b = 0.5, where e = 1.25. b = 0.8 gives 4.25 and b = 0.2 gives 0.5.
    const double e = b < 0.5 ? 2.5 * b : 10 * b - 3.75;
    // Normalised so that t(0) = 0 and t(65535) = 1.
    auto t = [=](int v) { return std::pow(std::log(v / 65535.0 + 1), e) / std::pow(std::log(2.0), e); };
    return [=, &p](int, int, const uint16_t* px, int o[3]) {
        const double tc[3] = {t(px[0]), t(px[1]), t(px[2])};
        const double ts = tc[0] + tc[1] + tc[2];
        // k makes the three curved channels sum to the original channel sum. If they sum to 0, as
        // for black, k is 1.
        const double k = ts != 0 ? ((double)px[0] + px[1] + px[2]) / ts : 1;
        const double A = RefSpline(p.p[1], LumIndexTable(p, px) / 65535.0);
        for (int c = 0; c < 3; ++c) o[c] = WriteV(px[c] * (1 - A) + std::min(65535.0, k * tc[c]) * A);
    };
}

PixelRef LightShadowColourRef(const KQ_Params& p)
{
    // Continuous at 0.5, where both branches give 1.25. The inputs are first mapped to 0.01..1, so
    // the exponent is never 0.
    auto ex = [](double x) { return (x < 0.5 ? x * 0.25 : x - 0.375) * 10; };
    const double el = ex(p.p[0][0] * 0.99 + 0.01), es = ex(p.p[1][0] * 0.99 + 0.01);
    return [=, &p](int, int, const uint16_t* px, int o[3]) {
        const int L = Lum14(p, px);
        const double u = L / 65535.0;
        // Pixels from 32767 upward use the light exponent and the rest use the shadow one. v grows
        // from 0 at mid grey to 1 at white or black.
        const double e = L >= 32767 ? el : es;
        const double v = L >= 32767 ? (u - 0.5) * 2 : (0.5 - u) * 2;
        double c[3], t[3];
        for (int k = 0; k < 3; ++k) {
            c[k] = Unit(px[k]);
            t[k] = std::pow(std::log(px[k] / 65535.0 + 1), e) / std::pow(std::log(2.0), e);
        }
        const double ts = t[0] + t[1] + t[2];
        const double kk = ts != 0 ? (c[0] + c[1] + c[2]) / ts : 1;
        for (int k = 0; k < 3; ++k) o[k] = RefWrite(c[k] * (1 - v) + t[k] * kk * v);
    };
}

PixelRef DaytimeRef(const KQ_Params& p)
{
    const double light[25] = {0.00, 0.02, 0.10, 0.25, 0.50, 0.80, 0.90, 0.94, 0.96, 0.98, 0.99, 1.01, 1.00,
                              0.99, 0.97, 0.95, 0.93, 0.90, 0.80, 0.50, 0.25, 0.10, 0.02, 0.00, 0.00};
    const double temp[25] = {0.13, 0.13, 0.13, 0.16, 0.24, 0.38, 0.43, 0.42, 0.41, 0.38, 0.36, 0.3538, 0.3538,
                             0.36, 0.38, 0.41, 0.43, 0.45, 0.35, 0.25, 0.16, 0.13, 0.13, 0.13, 0.13};
    // The 0.9999 keeps tau below 24, so i + 1 is at most 24 and stays inside the 25-entry tables.
    // p = 0.27 gives tau = 6.48, i = 6, and l = 0.90 + 0.04 * 0.48, about 0.919.
    const double tau = 24 * p.p[0][0] * 0.9999;
    const int i = (int)tau;
    const double b = tau - i;
    const double l = light[i] + (light[i + 1] - light[i]) * b;
    const double pos = temp[i] + (temp[i + 1] - temp[i]) * b;
    double gamma = (1 - 0.5 * l) * 1.99 + 0.005;
    // For l = 1, gamma = 1.0, and squaring keeps it at 1. For l = 0, gamma = 1.995, which squares
    // to about 3.98.
    if (gamma >= 1) gamma *= gamma;
    double g[3];
    RefTemperatureGains(pos * 15500 + 1000, g);
    // m is the mean gain in 14-bit units plus 16384. So f = 16384 + (mean - g[k]) * 16384, which
    // lowers channels whose gain is above the mean.
    const long long m = (long long)((g[0] + g[1] + g[2]) / 3 * 16384) + 16384;
    return [=, &p](int, int, const uint16_t* px, int o[3]) {
        const long long M = (long long)(RefSpline(p.p[1], Lum14(p, px) / 65535.0) * 32767);
        for (int k = 0; k < 3; ++k) {
            const long long f = m - (long long)(g[k] * 16384);
            const long long gc = std::clamp((f * px[k]) >> 14, 0LL, 65535LL);
            const long long pg = (long long)(std::pow(gc / 65535.0, gamma) * 65535);
            // M runs from 0 to 32767 along the mask spline and blends the graded sample with the
            // source; >> 15 removes the scale.
            o[k] = WriteV((double)((M * pg + (32767 - M) * px[k]) >> 15));
        }
    };
}

PixelRef TiltColorRef(const KQ_Params& p, int w, int h)
{
    return [=, &p](int x, int y, const uint16_t* px, int o[3]) {
        const double P1[2] = {p.p[2][0], p.p[2][1]}, d[2] = {p.p[2][2] - P1[0], p.p[2][3] - P1[1]};
        const double pos[2] = {(double)x / w, (double)y / h};
        const double n = d[0] * d[0] + d[1] * d[1];
        // lambda projects the pixel onto the line from P1 along d. When the two points coincide, d
        // is zero, so lambda * d vanishes whatever factor is used, and the distance is to P1; the
        // "one point" case covers this.
        const double lambda = ((pos[0] - P1[0]) * d[0] + (pos[1] - P1[1]) * d[1]) * (n == 0 ? 999.99994 : 1 / n);
        const double ex = pos[0] - (P1[0] + lambda * d[0]), ey = pos[1] - (P1[1] + lambda * d[1]);
        const double zz = 2 * (p.p[0][0] * 2) * std::sqrt(ex * ex + ey * ey);
        // hk is 1 on the line and falls to 0 at a distance of 1 / (4 p[0][0]). p[0][0] = 0.5 gives
        // 0 beyond 0.5.
        const double hk = zz > 1 ? 0 : 1 - zz;
        const double l = Lum(p, px);
        double t[3];
        for (int k = 0; k < 3; ++k) t[k] = Unit(px[k]) * hk + p.p[3][2 + k] * l * (1 - hk);
        // kk rescales the tinted pixel back to the source luminance, and beta blends between the
        // rescaled and unscaled tint.
        const double kk = l / (p.lumr * t[0] + p.lumg * t[1] + p.lumb * t[2] + 0.001);
        const double beta = p.p[1][0];
        for (int k = 0; k < 3; ++k) o[k] = RefWrite(t[k] * kk * beta + t[k] * (1 - beta));
    };
}

PixelRef ReflectorRef(const KQ_Params& p, int w, int h, const Picture& src)
{
    int e = (int)(50 * p.previewscalingfactor * p.unit_kernel_multiplier);
    // A radius below 1 is raised to 1, with s2 = 1.
    const double s2 = e < 1 ? 1.0 : (double)e * e;
    if (e < 1) e = 1;
    // The weight is odd in j, so W(0) = 0: the centre row and column add nothing to Sy and Sx.
    auto W = [=](int j) { return (j > 0 ? 1.0 : (j < 0 ? -1.0 : 0.0)) / (M_PI * s2) * std::exp(-(double)j * j / s2); };
    const double ax = (p.p[0][0] - 0.5) * 0.5, ay = (p.p[0][1] - 0.5) * 0.5, az = 0.15;
    const double len = std::sqrt(ax * ax + ay * ay + az * az);
    // The strongest of the three colour controls, plus 0.001, normalises the added colour so the
    // largest channel gets the full amount.
    const double cmax = std::max((double)p.p[1][2], std::max((double)p.p[1][3], (double)p.p[1][4])) + 0.001;
    return [=, &p, &src](int x, int y, const uint16_t* px, int o[3]) {
        const double l0 = Lum14(p, px) / 65535.0;
        double Sx = 0, Sy = 0, Wx = 0, Wy = 0;
        for (int ky = -e; ky <= e; ++ky) {
            if (y + ky < 0 || y + ky >= h) continue;
            // The row's half width comes from lx at 500 + ky, as set by FillHalfWidths, and is
            // capped at the radius.
            const int hw = std::min((int)p.lx[500 + ky], e);
            for (int kx = -hw; kx <= hw; ++kx) {
                if (x + kx < 0 || x + kx >= w) continue;
                const double d = l0 - Lum14(p, &src[((size_t)(y + ky) * w + x + kx) * 3]) / 65535.0;
                Sx += d * W(kx);
                Sy += d * W(ky);
                Wx += std::fabs(W(kx));
                Wy += std::fabs(W(ky));
            }
        }
        // With no weight at all, as in a one-pixel picture, the raw sums are used.
        const double gx = Wx != 0 ? Sx / Wx : Sx, gy = Wy != 0 ? Sy / Wy : Sy;
        // The cosine between the gradient (gx, gy, 0.125) and the light (ax, ay, 0.15) is raised
        // to the power 8.001; 0.015625 is 0.125 squared.
        const double a = std::pow(std::fabs((gx * ax + gy * ay + 0.125 * az) / (std::sqrt(gx * gx + gy * gy + 0.015625) * len)), 8.001);
        const double l = Lum(p, px);
        for (int k = 0; k < 3; ++k)
            o[k] = RefWrite(std::clamp(Unit(px[k]) + p.p[1][2 + k] / cmax * 0.95 * l * a * (1 + 8.001 / 2) * len, 0.0, 1.0));
    };
}

TEST_F(Hue, KernelsMatchTheirReferences)
{
    const int w = 17, h = 12;
    Picture src = MakePicture(w, h, 71);
    // Sector borders and centres, black and a grey among the pixels.
    const uint16_t special[][3] = {{65535, 32767, 0}, {65535, 0, 0}, {0, 0, 0}, {20000, 20000, 20000}, {0, 65535, 32768},
                                   {32768, 0, 65535}, {65535, 65535, 0}};
    // The special pixels overwrite the first seven pixels of the generated picture.
    for (size_t i = 0; i < std::size(special); ++i)
        for (int c = 0; c < 3; ++c) src[i * 3 + c] = special[i][c];
    // ks is the half width given to FillHalfWidths, and tol is the tolerance given to Close.
    struct Case {
        const char* name;
        FilterEntry f;
        int ks;
        std::function<void(KQ_Params&)> setup;
        std::function<PixelRef(const KQ_Params&)> ref;
        int tol;
    } cases[] = {
        {"HSL", KQ_calcPixelHSL, 0, [](KQ_Params& p) { p.p[0][0] = 0.7f; p.p[1][0] = 0.4f; p.p[2][0] = 0.6f; Mask(p.p[3]); },
         [](const KQ_Params& p) { return HSLRef(p); }, 2},
        {"HSL, hue back", KQ_calcPixelHSL, 0, [](KQ_Params& p) { p.p[0][0] = 0.1f; p.p[1][0] = 0.8f; p.p[2][0] = 0.3f; SetFlatMask(p.p[3]); },
         [](const KQ_Params& p) { return HSLRef(p); }, 2},
        {"HueShift", KQ_calcPixelHueShift, 0, [](KQ_Params& p) { for (int i = 0; i < 6; ++i) p.p[i][0] = 0.05f + 0.18f * (float)i; },
         [](const KQ_Params& p) { return HueShiftRef(p); }, 2},
        {"HueExpose", KQ_calcPixelHueExpose, 0, [](KQ_Params& p) { for (int i = 0; i < 6; ++i) p.p[i][0] = 0.95f - 0.18f * (float)i; },
         [](const KQ_Params& p) { return HueExposeRef(p); }, 2},
        {"ColorIntensity, strong", KQ_calcPixelColorIntensity, 0, [](KQ_Params& p) { p.p[0][0] = 0.8f; Mask(p.p[1]); },
         [](const KQ_Params& p) { return IntensityRef(p); }, 2},
        {"ColorIntensity, weak", KQ_calcPixelColorIntensity, 0, [](KQ_Params& p) { p.p[0][0] = 0.2f; Mask(p.p[1]); },
         [](const KQ_Params& p) { return IntensityRef(p); }, 2},
        {"ColorLightShadow", KQ_calcPixelColorLightShadow, 0, [](KQ_Params& p) { p.p[0][0] = 0.9f; p.p[1][0] = 0.2f; },
         [](const KQ_Params& p) { return LightShadowColourRef(p); }, 2},
        {"Daytime, morning", KQ_calcPixelDaytime, 0, [](KQ_Params& p) { p.p[0][0] = 0.27f; Mask(p.p[1]); },
         [](const KQ_Params& p) { return DaytimeRef(p); }, 2},
        {"Daytime, default", KQ_calcPixelDaytime, 0, [](KQ_Params& p) { p.p[0][0] = 0.65f; Mask(p.p[1]); },
         [](const KQ_Params& p) { return DaytimeRef(p); }, 2},
        {"Daytime, midnight", KQ_calcPixelDaytime, 0, [](KQ_Params& p) { p.p[0][0] = 1.0f; SetFlatMask(p.p[1]); },
         [](const KQ_Params& p) { return DaytimeRef(p); }, 2},
        {"TiltColor", KQ_calcPixelTiltColor, 0,
         [](KQ_Params& p) {
             p.p[0][0] = 0.5f; p.p[1][0] = 0.5f; p.p[2][0] = 0.1f; p.p[2][1] = 0.4f; p.p[2][2] = 0.9f; p.p[2][3] = 0.6f;
             p.p[3][2] = 0.9f; p.p[3][3] = 0.8f; p.p[3][4] = 0.45f;
         },
         [&](const KQ_Params& p) { return TiltColorRef(p, w, h); }, 1},
        {"TiltColor, one point", KQ_calcPixelTiltColor, 0,
         [](KQ_Params& p) {
             p.p[0][0] = 0.9f; p.p[1][0] = 1.0f; p.p[2][0] = p.p[2][2] = 0.3f; p.p[2][1] = p.p[2][3] = 0.6f;
             p.p[3][2] = 0.2f; p.p[3][3] = 0.5f; p.p[3][4] = 1.0f;
         },
         [&](const KQ_Params& p) { return TiltColorRef(p, w, h); }, 1},
        {"AddReflector", KQ_calcPixelAddReflector, 8,
         [](KQ_Params& p) { p.previewscalingfactor = 0.16f; p.p[0][0] = 0.25f; p.p[0][1] = 0.25f; p.p[1][2] = 0.9f; p.p[1][3] = 0.9f; p.p[1][4] = 0.6f; },
         [&](const KQ_Params& p) { return ReflectorRef(p, w, h, src); }, 2},
        {"AddReflector, radius 5", KQ_calcPixelAddReflector, 10,
         [](KQ_Params& p) { p.previewscalingfactor = 0.2f; p.p[0][0] = 0.8f; p.p[0][1] = 0.4f; p.p[1][2] = 0.2f; p.p[1][3] = 0.9f; p.p[1][4] = 0.3f; },
         [&](const KQ_Params& p) { return ReflectorRef(p, w, h, src); }, 2},
    };
    for (const Case& c : cases) {
        KQ_Params p = FilterParams(1);
        c.setup(p);
        FillHalfWidths(p, c.ks);
        const Picture got = RunFilter(c.f, w, h, src, p);
        EXPECT_TRUE(Close(got, RefPicture(w, h, src, c.ref(p)), w, c.tol)) << c.name;
    }
}

TEST_F(Hue, BlackStaysBlackAndGreysBarelyMove)
{
    const int w = 4, h = 1;
    const Picture src = {0, 0, 0, 100, 100, 100, 30000, 30000, 30000, 65535, 65535, 65535};
    KQ_Params p = FilterParams(1);
    // The controls alternate between 0.1 and 0.9, so the sectors shift by -144 and +144 degrees.
    for (int i = 0; i < 6; ++i) p.p[i][0] = i % 2 ? 0.9f : 0.1f;
    for (FilterEntry f : {KQ_calcPixelHueShift, KQ_calcPixelHueExpose}) {
        const Picture out = RunFilter(f, w, h, src, p);
        EXPECT_EQ(out[0], 0);
        EXPECT_EQ(out[1], 0);
        EXPECT_EQ(out[2], 0);
    }
    // A grey counts as red with saturation 0.001 / V: HueShift moves it by about 0.1 % at most.
    // (HueExpose's greys are in the reference table: its luminance factor l / (l + 0.001)
    // alone takes more.)
    const Picture out1 = RunFilter(KQ_calcPixelHueShift, w, h, src, p);
    // The allowance grows with the value: 2 + 30000 / 700 = 44 for the grey of 30000.
    for (size_t i = 6; i < src.size(); ++i) EXPECT_LE(std::abs((int)out1[i] - (int)src[i]), 2 + src[i] / 700) << i;
    KQ_Params hsl = FilterParams(1);
    hsl.p[0][0] = 0.8f;
    hsl.p[1][0] = 0.5f;
    hsl.p[2][0] = 0.5f;
    SetFlatMask(hsl.p[3]);
    const Picture out = RunFilter(KQ_calcPixelHSL, w, h, src, hsl);
    // Saturation and value at 0.5 are neutral, so black must stay at 0 in all three channels.
    EXPECT_EQ(out[0] + out[1] + out[2], 0);
}

TEST_F(Hue, HueShiftLeavesSectorBordersAlone)
{
    // Hue exactly 30 (yellow, weight 0) and 90 (green, weight 0) are not shifted.
    KQ_Params p = FilterParams(1);
    // Every sector shifts by +144 degrees, so a pixel that received any weight would change
    // visibly.
    for (int i = 0; i < 6; ++i) p.p[i][0] = 0.9f;
    const Picture src = {65534, 32767, 0, 32767, 65534, 0};  // hue 30, hue 90
    const float k = 1.0f / 65535.0f;
    // In float, the ratio of the two channels is exactly 0.5, so the hue lands on the border
    // itself rather than just inside a sector.
    ASSERT_EQ((32767 * k) / (65534 * k), 0.5f);
    const Picture out = RunFilter(KQ_calcPixelHueShift, 2, 1, src, p);
    EXPECT_LE(MaxDiff(out, src), 1);
}

}  // namespace
