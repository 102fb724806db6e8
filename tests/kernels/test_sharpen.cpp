// Edge enhancement and sharpening against hand-worked pixels and slow double-precision
// references.
#include "filtertest.h"

using namespace kqtest;

namespace {

// Each test starts and ends with panorama mode off, so a test that turns wrapping on cannot leave
// it on for the next one, even if it fails partway through.
class Sharpening : public ::testing::Test {
protected:
    void SetUp() override
    {
        InitLibrary();
        KQ_UI_SetPanoramaMode(0);
    }
    void TearDown() override { KQ_UI_SetPanoramaMode(0); }
};

// Pixels are stored row-major with three interleaved channels, so the index is (y * w + x) * 3.
// For example, (2, 1) in a picture of width 23 starts at element 75.
const uint16_t* At(const Picture& p, int w, int x, int y) { return &p[((size_t)y * w + x) * 3]; }

// Min and max of the luminance over the 3 x 3 window, clipped or wrapped.
void WindowMinMax(const Picture& pic, int w, int h, int x, int y, bool pano, const KQ_Params& p, double blendTb,
                  long long centreE, long long& mn, long long& mx, bool blend)
{
    // The bounds start at opposite ends of the 16-bit range, so the first sample sets both. The
    // centre is always in the window, so at least one sample is taken.
    mn = 65535;
    mx = 0;
    for (int ky = -1; ky <= 1; ++ky)
        for (int kx = -1; kx <= 1; ++kx) {
            int sx = x + kx, sy = y + ky;
            // Outside panorama mode, neighbours beyond the edge are skipped rather than clamped. A
            // corner pixel therefore sees only four samples.
            if (!pano && (sx < 0 || sx >= w || sy < 0 || sy >= h)) continue;
            // The double modulo also wraps negative offsets: sx = -1 with w = 23 gives ((-1 % 23)
            // + 23) % 23 = 22. Coordinates that are already in range pass through unchanged.
            sx = ((sx % w) + w) % w;
            sy = ((sy % h) + h) % h;
            long long n = Lum14(p, At(pic, w, sx, sy));
            // Blend mode mixes each neighbour with the centre in 14-bit fixed point, using the
            // caller's centreE = (16384 - tb) * L. With tb = 8192, the result is the mean of
            // centre and neighbour.
            if (blend) n = (centreE + (long long)blendTb * n) >> 14;
            mn = std::min(mn, n);
            mx = std::max(mx, n);
        }
}

// This double-precision reference for KQ_calcPixelSharpen uses the same 3 x 3 window rules, so the
// kernel's output may differ from it by at most one unit.
Picture RefSharpen(const Picture& pic, int w, int h, const KQ_Params& p, bool pano)
{
    Picture out(pic.size());
    const double s = p.p[0][0];
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x) {
            const uint16_t* c = At(pic, w, x, y);
            uint16_t* o = &out[((size_t)y * w + x) * 3];
            const int L = Lum14(p, c);
            // Zero luminance is written as black directly. This also keeps l away from zero in the
            // division inside f.
            if (L == 0) {
                o[0] = o[1] = o[2] = 0;
                continue;
            }
            long long mn, mx;
            WindowMinMax(pic, w, h, x, y, pano, p, 0, 0, mn, mx, false);
            const double l = L / 65535.0;
            // q measures local contrast. A window range of 65535 / 20, about 3277, or more gives
            // full weight. A flat window gives q = 0, so f = s + (1 - s) = 1.
            const double q = std::min(1.0, 20.0 * (mx - mn) / 65535.0);
            // lo and span remap luminance so that half the window minimum maps to 0 and half the
            // maximum plus 0.5 maps to 1. The sharpening ratio is the remapped luminance over the
            // original.
            const double lo = mn / 65535.0 / 2.0, span = mx / 65535.0 / 2.0 + 0.5 - lo;
            // Strength s blends that ratio with 1, so s = 0.002 leaves the pixel almost unchanged.
            const double f = s * ((1 - q) + q * ((l - lo) / span) / l) + (1 - s);
            const double mask = RefSpline(p.p[1], L / 65535.0);
            // One factor scales all three channels, so the ratios between channels are kept.
            for (int ch = 0; ch < 3; ++ch) o[ch] = (uint16_t)RefWrite((c[ch] * (1 - mask) + c[ch] * f * mask) / 65535.0);
        }
    return out;
}

// Strength goes in slot [0][0], a flat mask in block 1, and an opacity of 100 in [2][1].
KQ_Params SharpenParams(float s)
{
    KQ_Params p = FilterParams(1);
    p.p[0][0] = s;
    SetFlatMask(p.p[1]);
    p.p[2][1] = 100.0f;
    return p;
}

TEST_F(Sharpening, SharpenMatchesReference)
{
    const int w = 23, h = 17;
    Picture pic = MakePicture(w, h, 2);
    // Element 3 * 40 is pixel (17, 1) at width 23.
    pic[3 * 40] = pic[3 * 40 + 1] = pic[3 * 40 + 2] = 0;  // a black pixel: written as black
    const float strengths[] = {0.002f, 0.5f, 1.0f};
    for (int pano = 0; pano <= 1; ++pano)
        for (float s : strengths) {
            KQ_UI_SetPanoramaMode(pano);
            KQ_Params p = SharpenParams(s);
            Picture out = RunFilter(KQ_calcPixelSharpen, w, h, pic, p);
            EXPECT_LE(MaxDiff(out, RefSharpen(pic, w, h, p, pano)), 1) << s << " pano " << pano;
            EXPECT_EQ(out[3 * 40], 0);
        }
    KQ_UI_SetPanoramaMode(0);
}

TEST_F(Sharpening, SharpenHandWorkedPixels)
{
    KQ_Params p = SharpenParams(1.0f);
    // Flat area: mn = mx, q = 0, F = 1: unchanged.
    Picture flat = MakeUniform(4, 4, 30000, 20000, 10000);
    EXPECT_LE(MaxDiff(RunFilter(KQ_calcPixelSharpen, 4, 4, flat, p), flat), 1);
    // Grey step: left column 10000, right column 50000, 2 x 1. Weights add to 16384 minus the
    // truncation loss, so L is a few units below the grey value.
    Picture step = {10000, 10000, 10000, 50000, 50000, 50000};
    const int l0 = Lum14(p, &step[0]), l1 = Lum14(p, &step[3]);
    // Both pixels see the same window {l0, l1}: q = 1, lo = l0/2, span = l1/2 + 0.5 - lo (in 1/65535).
    const double lo = l0 / 65535.0 / 2, span = l1 / 65535.0 / 2 + 0.5 - lo;
    // With s = 1 and q = 1, the general factor reduces to remapped over original luminance.
    const double f0 = ((l0 / 65535.0 - lo) / span) / (l0 / 65535.0);
    const double f1 = ((l1 / 65535.0 - lo) / span) / (l1 / 65535.0);
    Picture out = RunFilter(KQ_calcPixelSharpen, 2, 1, step, p);
    EXPECT_NEAR(out[0], (int)(10000 * f0), 1);
    EXPECT_NEAR(out[3], (int)(50000 * f1), 1);
    EXPECT_LT(out[0], 10000);  // the dark side gets darker
}

// The sub-sharpen reference has neither a mask nor a black-pixel case. Intensity comes from
// [0][0], and the neighbour blend from [1][0] in units of 1/16384.
Picture RefSubSharpen(const Picture& pic, int w, int h, const KQ_Params& p, bool pano)
{
    Picture out(pic.size());
    const double c = p.p[0][0];
    // A value of 0.3 gives tb = 4915. A value of 1.8 gives 29491, which makes 16384 - tb negative,
    // so neighbours are extrapolated past the centre rather than averaged with it.
    const long long tb = (long long)(16384.0f * p.p[1][0]);
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x) {
            const uint16_t* px = At(pic, w, x, y);
            uint16_t* o = &out[((size_t)y * w + x) * 3];
            const long long L = Lum14(p, px);
            long long mn, mx;
            WindowMinMax(pic, w, h, x, y, pano, p, (double)tb, (16384 - tb) * L, mn, mx, true);
            const double l = L / 65535.0, lo = mn / 65535.0 * 0.5, span = mx / 65535.0 * 0.5 + 0.5 - lo;
            // When the remapped span is not positive, the pixel is copied unchanged instead of
            // being divided by that span.
            if (span > 0) {
                // The 0.001 keeps a black pixel from dividing by zero.
                const double g = (l - lo) / (span * (l + 0.001));
                for (int ch = 0; ch < 3; ++ch)
                    o[ch] = (uint16_t)RefWriteRaw(px[ch] * (1 - c) + std::min(px[ch] * g, 65535.0) * c);
            } else {
                for (int ch = 0; ch < 3; ++ch) o[ch] = px[ch];
            }
        }
    return out;
}

TEST_F(Sharpening, SubSharpenMatchesReference)
{
    const int w = 19, h = 14;
    Picture pic = MakePicture(w, h, 8);
    // Each pair is {intensity, blend}; the last blend, above 1, takes the extrapolating path.
    const float cases[][2] = {{0.0f, 0.3f}, {0.5f, 0.0f}, {0.7f, 0.3f}, {1.0f, 0.6f}, {0.4f, 1.8f}};
    for (int pano = 0; pano <= 1; ++pano)
        for (const auto& c : cases) {
            KQ_UI_SetPanoramaMode(pano);
            KQ_Params p = FilterParams(1);
            p.p[0][0] = c[0];
            p.p[1][0] = c[1];
            Picture out = RunFilter(KQ_calcPixelSubSharpen, w, h, pic, p);
            EXPECT_LE(MaxDiff(out, RefSubSharpen(pic, w, h, p, pano)), 1) << c[0] << " " << c[1];
            if (c[0] == 0.0f) {  // intensity 0: exactly unchanged
                EXPECT_EQ(out, pic);
            }
        }
    KQ_UI_SetPanoramaMode(0);
}

// Radius and step of the edge kernels, as the kernel derives them from the block.
void EdgeRadius(const KQ_Params& p, int& r, int& ls, bool& rawPositive)
{
    // The radius is 500 times slot [0][0] times both scale factors, truncated. The step ls grows
    // by one for every cpu_loopstep_mulitplier units of radius. Then r is rounded down to a
    // multiple of ls, with 1 as a floor. For example, loopstep 1, multiplier 10 and r = 25 give ls
    // = 3 and r = 24.
    r = (int)(500.0f * p.p[0][0] * p.previewscalingfactor * p.unit_kernel_multiplier);
    rawPositive = r > 0;
    ls = p.loopstep + r / (int)p.cpu_loopstep_mulitplier;
    r -= r % ls;
    if (r <= 0) r = 1;
}

KQ_Params EdgeParams(float radius)
{
    // The radius is passed as 500 times its value in integer form, the same scale EdgeRadius
    // applies to slot [0][0].
    return FilterParams((int)(500.0f * radius));
}

// Each neighbour is weighted by its spatial weight divided by (luminance difference + 0.001), so
// similar pixels dominate. T sums the signed square root of each difference, and C = T / W is
// their weighted mean.
Picture RefEnhance(const Picture& pic, int w, int h, const KQ_Params& p, bool pano)
{
    Picture out(pic.size());
    int r, ls;
    bool raw;
    EdgeRadius(p, r, ls, raw);
    const double a = p.p[1][0], m = p.p[2][0];
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x) {
            const uint16_t* c = At(pic, w, x, y);
            const double cr = c[0] / 65535.0, cg = c[1] / 65535.0, cb = c[2] / 65535.0;
            const int l0 = LumIndexUnit(p, c);
            double W = 0, T = 0;
            RefWalk(p, w, h, x, y, r, ls, pano, [&](int kx, int ky, int sx, int sy) {
                const int d = l0 - Lum14(p, At(pic, w, sx, sy));
                const double i = std::abs(d) / 65535.0;
                const double wt = RefSpatial(kx, ky, r) / (i + 0.001);
                W += wt;
                T += (d < 0 ? -1 : 1) * wt * std::sqrt(i);
            });
            // D is the macro term. Micro detail m blends D with a contrast term normalised by
            // colour length. Macro a = 0 gives F = 1, which leaves the picture unchanged.
            const double C = T / W, D = 1.3 * C + 1;
            const double len = std::sqrt(cr * cr + cg * cg + cb * cb);
            const double F = (1 - a) + a * ((1 - m) * D + m * (1 + 5 * C / len));
            // Block 3 holds the mask curve, read at the centre's luminance.
            const double mask = RefSpline(p.p[3], l0 / 65535.0);
            const double cc[3] = {cr, cg, cb};
            for (int ch = 0; ch < 3; ++ch)
                out[((size_t)y * w + x) * 3 + ch] = (uint16_t)RefWrite(cc[ch] * (1 - mask) + cc[ch] * F * mask);
        }
    return out;
}

TEST_F(Sharpening, EnhanceMatchesReference)
{
    const int w = 41, h = 33;
    Picture pic = MakePicture(w, h, 11);
    struct Case {
        float radius, macro, micro;
        bool pano;
    } cases[] = {
        {0.0f, 0.6f, 0.1f, false},  // radius 1, scale 32767.5
        {0.05f, 0.6f, 0.1f, false},
        {0.1f, 1.0f, 0.0f, false},
        {0.1f, 0.6f, 1.0f, false},
        {0.08f, 0.4f, 0.3f, true},
        {0.1f, 0.0f, 0.5f, false},  // macro detail 0: unchanged
    };
    for (const Case& c : cases) {
        KQ_UI_SetPanoramaMode(c.pano);
        KQ_Params p = EdgeParams(c.radius);
        p.p[0][0] = c.radius;
        p.p[1][0] = c.macro;
        p.p[2][0] = c.micro;
        SetFlatMask(p.p[3]);
        Picture out = RunFilter(KQ_calcPixelEnhance, w, h, pic, p);
        EXPECT_LE(MaxDiff(out, RefEnhance(pic, w, h, p, c.pano)), 1) << c.radius << " " << c.macro << " " << c.micro;
        if (c.macro == 0.0f) {
            EXPECT_LE(MaxDiff(out, pic), 1);
        }
    }
    KQ_UI_SetPanoramaMode(0);
}

Picture RefColorEnhance(const Picture& pic, int w, int h, const KQ_Params& p, bool pano)
{
    Picture out(pic.size());
    int r, ls;
    bool raw;
    EdgeRadius(p, r, ls, raw);
    // Macro detail sets the exponent on the difference: 1 gives a square root, 0 a linear term.
    const double power = 1 - 0.5 * p.p[1][0], m = p.p[2][0];
    // The target colour comes from [3][2..4], offset by 0.001 and normalised to unit length, so
    // (1, 1, 1) becomes about 0.577 per channel.
    double t[3] = {p.p[3][2] + 0.001, p.p[3][3] + 0.001, p.p[3][4] + 0.001};
    const double tl = std::sqrt(t[0] * t[0] + t[1] * t[1] + t[2] * t[2]);
    for (double& v : t) v /= tl;
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x) {
            const uint16_t* c = At(pic, w, x, y);
            const double cc[3] = {c[0] / 65535.0, c[1] / 65535.0, c[2] / 65535.0};
            const int l0 = LumIndexUnit(p, c);
            // Starting W at 0.0001 keeps C and the mean colour finite even when no neighbour is
            // visited.
            double W = 0.0001, T = 0, S[3] = {0, 0, 0};
            RefWalk(p, w, h, x, y, r, ls, pano, [&](int kx, int ky, int sx, int sy) {
                const uint16_t* q = At(pic, w, sx, sy);
                const int d = l0 - Lum14(p, q);
                const double i = std::abs(d) / 65535.0;
                const double wt = RefSpatial(kx, ky, r) / (i + 0.001);
                T += (d < 0 ? -1 : 1) * wt * std::pow(i, power);
                // S accumulates a weighted sum of neighbour colours; dividing by W gives their
                // weighted mean A.
                for (int ch = 0; ch < 3; ++ch) S[ch] += q[ch] * wt;
                W += wt;
            });
            const double C = T / W;
            double A[3];
            for (int ch = 0; ch < 3; ++ch) A[ch] = S[ch] / W / 65535.0 + 0.001;
            const double len = std::sqrt(cc[0] * cc[0] + cc[1] * cc[1] + cc[2] * cc[2]);
            const double K = m * (1 + 5 * C / (len + 0.001)) + (1 - m) * (1 + C);
            const double al = std::sqrt(A[0] * A[0] + A[1] * A[1] + A[2] * A[2]);
            // delta is the mean absolute difference between the unit-length target colour and the
            // unit-length neighbourhood colour.
            const double delta =
                (std::fabs(t[0] - A[0] / al) + std::fabs(t[1] - A[1] / al) + std::fabs(t[2] - A[2] / al)) * 0.333333;
            // J is (1 - delta), floored to a multiple of 1/65535, to the power 24. For example,
            // delta = 0.1 gives 0.9^24, about 0.08, so only near-matching hues receive much of the
            // boost K.
            const double J = std::pow(std::floor((1 - delta) * 65535.0) / 65535.0, 24.0);
            for (int ch = 0; ch < 3; ++ch)
                out[((size_t)y * w + x) * 3 + ch] =
                    (uint16_t)RefWrite(std::clamp(cc[ch] * (1 - J) + cc[ch] * K * J, 0.0, 1.0));
        }
    return out;
}

TEST_F(Sharpening, ColorEnhanceMatchesReference)
{
    const int w = 37, h = 29;
    Picture pic = MakePicture(w, h, 12);
    struct Case {
        float radius, macro, micro, r, g, b;
        bool pano;
    } cases[] = {
        {0.06f, 0.5f, 0.2f, 1, 1, 1, false},
        {0.1f, 1.0f, 0.0f, 1, 0.2f, 0.1f, false},
        {0.0f, 0.2f, 1.0f, 0.3f, 0.9f, 0.4f, false},
        {0.08f, 0.5f, 0.5f, 1, 1, 1, true},
    };
    for (const Case& c : cases) {
        KQ_UI_SetPanoramaMode(c.pano);
        KQ_Params p = EdgeParams(c.radius);
        p.p[0][0] = c.radius;
        p.p[1][0] = c.macro;
        p.p[2][0] = c.micro;
        p.p[3][2] = c.r;
        p.p[3][3] = c.g;
        p.p[3][4] = c.b;
        EXPECT_LE(MaxDiff(RunFilter(KQ_calcPixelColorEnhance, w, h, pic, p), RefColorEnhance(pic, w, h, p, c.pano)), 1)
            << c.radius << " " << c.r << c.g << c.b;
    }
    KQ_UI_SetPanoramaMode(0);
}

TEST_F(Sharpening, ColorEnhanceHueMatch)
{
    // Grey neighbourhood and white target: delta = 0, full boost; a saturated red
    // neighbourhood gets (1 - delta)^24, close to 0, so the pixel stays.
    const int w = 15, h = 15;
    KQ_Params p = EdgeParams(0.05f);
    p.p[0][0] = 0.05f;
    p.p[1][0] = 1.0f;
    p.p[2][0] = 0.0f;
    // A white target leaves grey neighbourhoods with delta near 0 and pushes red neighbourhoods
    // far away.
    p.p[3][2] = p.p[3][3] = p.p[3][4] = 1.0f;
    Picture grey = MakeUniform(w, h, 20000, 20000, 20000);
    Picture red = MakeUniform(w, h, 40000, 500, 500);
    for (int ch = 0; ch < 3; ++ch) {
        // The brighter centre differs from its ring, giving a non-zero contrast C to boost.
        grey[(7 * w + 7) * 3 + ch] = 30000;  // a brighter centre in each
        red[(7 * w + 7) * 3 + ch] = (uint16_t)(ch == 0 ? 50000 : 800);
    }
    Picture g = RunFilter(KQ_calcPixelColorEnhance, w, h, grey, p);
    Picture r = RunFilter(KQ_calcPixelColorEnhance, w, h, red, p);
    EXPECT_GT(g[(7 * w + 7) * 3], 30000 + 500);   // boosted
    EXPECT_NEAR(r[(7 * w + 7) * 3], 50000, 100);  // hardly changed
}

}  // namespace
