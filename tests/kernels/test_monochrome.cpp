// Monochrome conversions against double-precision references and the worked cases.
#include "colortest.h"

using namespace kqtest;

namespace {

using Monochrome = ColorKernelTest;

// Greyscale: sector weights of a hue, from the definition (each 0..60, two non-zero).
double SectorWeights(double h, const double c[6])
{
    // w[0] wraps around 0/360: it is 60 - h up to 60 and h - 300 from 300 on. At h = 30, w[0] =
    // w[1] = 30 and the rest are 0. For every h in 0..360 the weights sum to 60, which the / 60 in
    // GreyscaleRef depends on.
    double w[6] = {0, 0, 0, 0, 0, 0};
    if (h >= 300) w[0] = h - 300;
    else if (h <= 60) w[0] = 60 - h;
    const double centre[5] = {60, 120, 180, 240, 300};
    for (int k = 0; k < 5; ++k)
        if (std::fabs(h - centre[k]) < 60) w[k + 1] = 60 - std::fabs(h - centre[k]);
    double s = 0;
    for (int k = 0; k < 6; ++k) s += w[k] * c[k];
    return s;
}

PixelRef GreyscaleRef(const KQ_Params& p)
{
    double c[6];
    // Input 0.5 gives c = 1. With all c at 1 the sector sum is exactly 60 and the output is the
    // plain mean.
    for (int k = 0; k < 6; ++k) c[k] = 2.0 * p.p[k][0];
    return [=](int, int, const uint16_t* px, int o[3]) {
        const double R = px[0], G = px[1], B = px[2];
        // lum is the channel mean, with 0.3333 used for one third.
        const double lum = (R + G + B) * 0.3333;
        const double mx = std::max(R, std::max(G, B)), mn = std::min(R, std::min(G, B));
        double d = mx - mn;
        // A grey pixel (d = 0, or NaN) gets 0.001 so the hue divisions stay finite; sigma is then
        // 0.001 / mx.
        if (!(d > 0)) d = 0.001;
        // For black (mx = 0) sigma stays 0 and no hue is computed.
        double sum = 60 * c[0], sigma = 0;
        if (mx > 0) {
            sigma = d / mx;
            // Hue in sixths of the circle, taken from whichever channel holds the maximum; ties go
            // to R first, then G.
            double h = R == mx ? (G - B) / d : (G == mx ? 2 + (B - R) / d : 4 + (R - G) / d);
            h *= 60;
            if (h < 0) h += 360;
            sum = SectorWeights(h, c);
        }
        const double sp = std::pow(Idx(sigma) / 65535.0, 1 / 2.2);
        // F blends the plain mean with the mean weighted by sum / 60, using sp. Pure red with c[0]
        // = 2: h = 0, sum = 120, sigma = 1, so F = 2 * 0.3333 = 0.6666, which the worked test
        // expects as 43685.
        const double F = ((1 - sp) * lum + sp * lum * sum / 60) / 65535;
        o[0] = o[1] = o[2] = RefWrite(F);
    };
}

// BlackWhite: the w-quantile of the 8-bit luminance of the sampled neighbours.
PixelRef BlackWhiteRef(const KQ_Params& p, int w, int h, const Picture& src)
{
    // Same radius and step as RefRadius with a 500 maximum.
    int r = (int)((float)500 * p.p[0][0] * p.previewscalingfactor * p.unit_kernel_multiplier);
    const int ls = p.loopstep + r / (int)p.cpu_loopstep_mulitplier;
    r -= r % ls;
    if (r <= 0) r = 1;
    return [=, &p, &src](int x, int y, const uint16_t* px, int o[3]) {
        std::vector<int> values;
        RefWalk(p, w, h, x, y, r, ls, false,
                [&](int, int, int sx, int sy) { values.push_back((Lum14(p, &src[((size_t)sy * w + sx) * 3]) & 0xFFFF) >> 8); });
        std::sort(values.begin(), values.end());
        // Threshold: the number of bins up to and including the first whose running count
        // exceeds trunc(n w), over 256; 1 when no bin does.
        const long E = (long)((float)values.size() * p.p[1][0]);
        double T = 1.0;
        // w = 0 takes the lowest sorted bin plus one, over 256. E = n keeps T = 1, so only l0 of
        // at least 1 turns white.
        if (E < (long)values.size()) T = (values[(size_t)E] + 1) / 256.0;
        const double l0 = Lum(p, px);
        const double b = l0 >= T ? 1 : 0;
        // This mask reads l0 through Idx, not through an integer luminance index.
        const double M = RefSpline(p.p[2], Idx(l0) / 65535.0);
        for (int k = 0; k < 3; ++k) o[k] = RefWrite(Unit(px[k]) * (1 - M) + b * M);
    };
}

// BleachBypass: gain S(l)/l of the contrast spline, then desaturation, through the mask.
PixelRef BleachRef(const KQ_Params& p)
{
    const double s = p.p[0][0], d = p.p[1][0];
    // Six (x, y) knots. The ends are fixed at 0 and 1, and the knots at 0.2 and 0.4 are lowered by
    // the power 1 + s.
    float knots[12] = {0.0f, 0.0f, 0.2f, (float)std::pow(0.2, 1 + s), 0.4f, (float)std::pow(0.4, 1 + s),
                       0.6f, 0.0f, 0.8f, 0.0f, 1.0f, 1.0f};
    // The upper knots mirror the lower ones: y(0.6) = 1 - y(0.4) and y(0.8) = 1 - y(0.2). With s =
    // 0.25 the four inner y values are about 0.134, 0.318, 0.682 and 0.866.
    knots[7] = 1.0f - knots[5];
    knots[9] = 1.0f - knots[3];
    return [=, &p](int, int, const uint16_t* px, int o[3]) {
        const int idx = LumIndexTable(p, px);
        const double x = idx / 65535.0;
        // The gain is S(x) / x. At index 0 it uses S(0) * 65535, the same as dividing by one step
        // of 1/65535.
        const double g = idx >= 1 ? RefSpline(knots, x) / x : RefSpline(knots, 0) * 65535;
        const double M = RefSpline(p.p[2], x);
        double e[3];
        for (int k = 0; k < 3; ++k) e[k] = std::min(px[k] * g, 65535.0);
        // Luminance of the gained channels, used for desaturation.
        const double l2 = p.lumr * e[0] + p.lumg * e[1] + p.lumb * e[2];
        // d = 0 keeps the gained colour; d = 1 puts l2 in every channel. Either result is then
        // blended by the mask.
        for (int k = 0; k < 3; ++k) o[k] = RefWrite((px[k] * (1 - M) + (e[k] * (1 - d) + l2 * d) * M) / 65535);
    };
}

TEST_F(Monochrome, KernelsMatchTheirReferences)
{
    const int w = 19, h = 14;
    Picture src = MakePicture(w, h, 51);
    // Pure colours and greys among them: sector borders, black, white.
    const uint16_t special[][3] = {{65535, 0, 0}, {65535, 65535, 0}, {0, 65535, 0}, {0, 65535, 65535}, {0, 0, 65535},
                                   {65535, 0, 65535}, {0, 0, 0}, {65535, 65535, 65535}, {30000, 30000, 30000}};
    // The first nine pixels are overwritten with the special colours.
    for (size_t i = 0; i < std::size(special); ++i)
        for (int c = 0; c < 3; ++c) src[i * 3 + c] = special[i][c];
    struct Case {
        const char* name;
        FilterEntry f;
        int ks;
        std::function<void(KQ_Params&)> setup;
        std::function<PixelRef(const KQ_Params&)> ref;
        int tol;
    } cases[] = {
        {"Greyscale, middle", KQ_calcPixelGreyscale, 0, [](KQ_Params& p) { for (int i = 0; i < 6; ++i) p.p[i][0] = 0.5f; },
         [](const KQ_Params& p) { return GreyscaleRef(p); }, 1},
        {"Greyscale, weighted", KQ_calcPixelGreyscale, 0,
         [](KQ_Params& p) { for (int i = 0; i < 6; ++i) p.p[i][0] = 0.1f + 0.17f * (float)i; },
         [](const KQ_Params& p) { return GreyscaleRef(p); }, 1},
        {"BlackWhite", KQ_calcPixelBlackWhite, 40, [](KQ_Params& p) { p.p[0][0] = 0.08f; p.p[1][0] = 0.4f; Mask(p.p[2]); },
         [&](const KQ_Params& p) { return BlackWhiteRef(p, w, h, src); }, 1},
        {"BlackWhite, white point 0", KQ_calcPixelBlackWhite, 40,
         [](KQ_Params& p) { p.p[0][0] = 0.05f; p.p[1][0] = 0.0f; SetFlatMask(p.p[2]); },
         [&](const KQ_Params& p) { return BlackWhiteRef(p, w, h, src); }, 1},
        {"BlackWhite, white point 1", KQ_calcPixelBlackWhite, 40,
         [](KQ_Params& p) { p.p[0][0] = 0.05f; p.p[1][0] = 1.0f; SetFlatMask(p.p[2]); },
         [&](const KQ_Params& p) { return BlackWhiteRef(p, w, h, src); }, 1},
        {"BleachBypass", KQ_calcPixelBleachBypass, 0, [](KQ_Params& p) { p.p[0][0] = 0.25f; p.p[1][0] = 0.5f; Mask(p.p[2]); },
         [](const KQ_Params& p) { return BleachRef(p); }, 2},
        {"BleachBypass, strong", KQ_calcPixelBleachBypass, 0,
         [](KQ_Params& p) { p.p[0][0] = 1.0f; p.p[1][0] = 1.0f; SetFlatMask(p.p[2]); },
         [](const KQ_Params& p) { return BleachRef(p); }, 2},
    };
    for (const Case& c : cases) {
        KQ_Params p = FilterParams(c.ks);
        c.setup(p);
        const Picture got = RunFilter(c.f, w, h, src, p);
        EXPECT_TRUE(Close(got, RefPicture(w, h, src, c.ref(p)), w, c.tol)) << c.name;
    }
}

TEST_F(Monochrome, GreyscaleWorkedCases)
{
    KQ_Params p = FilterParams(1);
    for (int i = 0; i < 6; ++i) p.p[i][0] = 0.5f;
    // Only the red weight is raised, to c[0] = 2.
    p.p[0][0] = 1.0f;
    // Full red with "Rotanteil" at 1.0: twice the mean.
    Picture red = MakeUniform(1, 1, 65535, 0, 0);
    Picture out = RunFilter(KQ_calcPixelGreyscale, 1, 1, red, p);
    EXPECT_EQ(out, MakeUniform(1, 1, 43685, 43685, 43685));
    // A grey pixel ignores the sector weights: the mean.
    Picture grey = MakeUniform(1, 1, 66, 66, 66);
    out = RunFilter(KQ_calcPixelGreyscale, 1, 1, grey, p);
    // The test expects exactly the plain mean, with the sector weights playing no part.
    const int mean = RefWrite(66 * 3 * 0.3333 / 65535);
    EXPECT_EQ(out, MakeUniform(1, 1, (uint16_t)mean, (uint16_t)mean, (uint16_t)mean));
    // Above full scale is written as 65535.
    Picture white = MakeUniform(1, 1, 65535, 65535, 60000);
    // With every c at 2, sum is 120 and F is near twice the mean, above 1.
    for (int i = 0; i < 6; ++i) p.p[i][0] = 1.0f;
    out = RunFilter(KQ_calcPixelGreyscale, 1, 1, white, p);
    EXPECT_GE(out[0], 65534);
}

TEST_F(Monochrome, BleachBypassZeroLuminanceIndexUsesTheFirstGain)
{
    // Channels not all 0 whose luminance index is 0: gain S(0) * 65535, each channel held to 65535.
    KQ_Params p = FilterParams(1);
    // s = 0.5 gives knot powers of 1.5, which the knots below rebuild with KQ_pow.
    p.p[0][0] = 0.5f;
    // d = 0: no desaturation, only the gain.
    p.p[1][0] = 0.0f;
    SetFlatMask(p.p[2]);
    const Picture px = MakeUniform(1, 1, 0, 0, 1);  // lumb * 1 < 1
    const Picture out = RunFilter(KQ_calcPixelBleachBypass, 1, 1, px, p);
    float s0 = 0;
    float knots[12] = {0, 0, 0.2f, KQ_pow(0.2f, 1.5f), 0.4f, KQ_pow(0.4f, 1.5f), 0.6f, 0, 0.8f, 0, 1, 1};
    knots[7] = 1 - knots[5];
    knots[9] = 1 - knots[3];
    s0 = (float)RefSpline(knots, 0.0);
    // Zero channels stay 0 whatever the gain is.
    EXPECT_EQ(out[0], 0);
    EXPECT_EQ(out[1], 0);
    // Blue is 1 * S(0) * 65535, held to 65535.
    EXPECT_NEAR(out[2], std::min(65535.0, s0 * 65535.0), 1.0);
}

}  // namespace
