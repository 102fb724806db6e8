// Edge-preserving smoothing and glow against slow double-precision references written from
// their formulas, plus the identities the controls promise.
#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "calc/KQ_statistics.h"
#include "neighbourhoodref.h"
#include "kernels/openclmanager.h"

namespace {

using namespace kqtest;

// Checks the smoothing and glow kernels, run by name on generated pictures, against per-pixel
// double-precision references, and checks properties that need no reference. Each reference
// gathers weighted neighbourhood sums through RefWalk, derives a mixing factor from a spline or a
// colour distance, and blends the original unit value with a locally weighted mean before
// RefWrite. kCases pairs a kernel name with its reference and its slider, curve and colour
// settings. CaseParams turns a case into KQ_Params, and the references receive FrontParams of
// those rather than the raw values. Every reference indexes its output with kW and kH, so it only
// fits pictures of that size.
constexpr int kW = 23, kH = 17;

// Bilateral sums of the smoothing filters: weight g(d) / (|dL|/65535 + 0.05), T = sum w (|dL|/65535)^power.
struct SSums {
    // s holds raw 16-bit channel values times weight, so s / w / 65535 is the weighted mean in
    // 0..1, and t / w is the weighted mean of the luminance-difference term.
    double w = 0, t = 0, s[3] = {0, 0, 0};
};
// The centre luminance comes from LumIndexUnit and each neighbour's from Lum14. Their absolute
// difference i both lowers the weight and feeds t. Every channel sum uses the same weight, so a
// smoothed pixel keeps the hue balance of the neighbours that resemble it.
SSums BilateralRef(const SPic& pic, const KQ_Params& p, int x, int y, const SRadius& rr, double power, bool pano)
{
    SSums s;
    const int l0 = LumIndexUnit(p, pic.at(x, y));
    RefWalk(p, pic.w, pic.h, x, y, rr.r, rr.ls, pano, [&](int kx, int ky, int sx, int sy) {
        const int i = std::abs(l0 - Lum14(p, pic.at(sx, sy)));
        // At i = 0 the divisor is 0.05, a factor of 20; at i = 65535 it is 1.05, about 0.95. A
        // neighbour of equal luminance therefore weighs about 21 times more than one at the
        // opposite extreme.
        const double wt = GaussWeight(kx, ky, rr.r) / (i / 65535.0 + 0.05);
        s.t += wt * std::pow(i / 65535.0, power);
        for (int ch = 0; ch < 3; ++ch) s.s[ch] += pic.at(sx, sy)[ch] * wt;
        s.w += wt;
    });
    return s;
}

double SmoothPower(const KQ_Params& p) { return (0.999f * p.p[1][0] + 0.001f) * 2.0f; }

// m = t / w grows with how different the neighbourhood is. e keeps the own value in proportion m
// and takes the weighted mean in proportion 1 - m, so edges keep their value. The spline of the
// own luminance over curve slot 2 then decides how much e replaces c.
std::vector<int> RefImageSmooth(const Picture& src, const KQ_Params& p, bool pano)
{
    const SPic pic{src, kW, kH};
    const SRadius rr = RefRadius(500, p.p[0][0], p, true);
    std::vector<int> out(src.size());
    for (int y = 0; y < kH; ++y)
        for (int x = 0; x < kW; ++x) {
            const SSums s = BilateralRef(pic, p, x, y, rr, SmoothPower(p), pano);
            const double m = s.t / s.w;
            const double v = RefSpline(p.p[2], LumIndexUnit(p, pic.at(x, y)) / 65535.0);
            for (int ch = 0; ch < 3; ++ch) {
                const double c = pic.unit(x, y, ch);
                const double e = c * m + s.s[ch] / s.w / 65535.0 * (1 - m);
                out[((size_t)y * kW + x) * 3 + ch] = RefWrite((1 - v) * c + e * v);
            }
        }
    return out;
}

// Uses exponent 1, but t is never read here. Each channel mixes toward the bilateral mean by its
// own slider p[1 + ch][0]. In the case {0.6, 1.0, 0.0, 0.3}, red is fully replaced, green is
// untouched and blue moves 30% of the way.
std::vector<int> RefChannelSmooth(const Picture& src, const KQ_Params& p, bool pano)
{
    const SPic pic{src, kW, kH};
    const SRadius rr = RefRadius(500, p.p[0][0], p, true);
    std::vector<int> out(src.size());
    for (int y = 0; y < kH; ++y)
        for (int x = 0; x < kW; ++x) {
            const SSums s = BilateralRef(pic, p, x, y, rr, 1.0, pano);
            for (int ch = 0; ch < 3; ++ch) {
                const double a = p.p[1 + ch][0];
                const double c = pic.unit(x, y, ch);
                out[((size_t)y * kW + x) * 3 + ch] = RefWrite(c * (1 - a) + s.s[ch] / s.w / 65535.0 * a);
            }
        }
    return out;
}

std::vector<int> RefColorSmooth(const Picture& src, const KQ_Params& p, bool pano)
{
    const SPic pic{src, kW, kH};
    const SRadius rr = RefRadius(500, p.p[0][0], p, true);
    // Adding 0.001 to each target component keeps an all-zero colour from making tl zero before
    // the division.
    double t[3] = {p.p[2][2] + 0.001, p.p[2][3] + 0.001, p.p[2][4] + 0.001};
    const double tl = std::sqrt(t[0] * t[0] + t[1] * t[1] + t[2] * t[2]);
    for (double& c : t) c /= tl;
    std::vector<int> out(src.size());
    for (int y = 0; y < kH; ++y)
        for (int x = 0; x < kW; ++x) {
            const SSums s = BilateralRef(pic, p, x, y, rr, SmoothPower(p), pano);
            const double m = s.t / s.w;
            double a[3], al = 0;
            for (int ch = 0; ch < 3; ++ch) {
                a[ch] = s.s[ch] / s.w / 65535.0 + 0.001;
                al += a[ch] * a[ch];
            }
            double delta = 0;
            // delta is a third of the L1 distance between the unit-length target and the
            // unit-length local mean colour, so identical directions give 0.
            for (int ch = 0; ch < 3; ++ch) delta += std::fabs(t[ch] - a[ch] / std::sqrt(al));
            delta *= 0.33333;
            // 1 - delta is floored to a 1/65535 step before the 24th power, which makes j fall
            // steeply. delta 0 gives 1, and delta 0.1 gives 0.9^24 ≈ 0.08.
            const double j = std::pow(std::floor((1 - delta) * 65535.0) / 65535.0, 24.0);
            for (int ch = 0; ch < 3; ++ch) {
                const double c = pic.unit(x, y, ch);
                const double e = c * m + s.s[ch] / s.w / 65535.0 * (1 - m);
                out[((size_t)y * kW + x) * 3 + ch] = RefWrite((1 - j) * c + e * j);
            }
        }
    return out;
}

// Uses flat weights instead of Gaussian ones and tints with the colour returned for temperature
// 1000 + 15500 * p[2][0]. Slider 0.387097 gives about 7000 and slider 1 gives 16500. a is one plus
// the mean of that colour, so a - col[ch] boosts the channels the colour is weak in.
std::vector<int> RefImageBloom(const Picture& src, const KQ_Params& p, bool pano)
{
    const SPic pic{src, kW, kH};
    const SRadius rr = RefRadius(500, p.p[0][0], p, true);
    // When the raw radius is 0, the weights use scale 1 instead of 1 / r².
    const double scale = rr.raw > 0 ? 1.0 / ((double)rr.r * rr.r) : 1.0;
    float cr, cg, cb;
    KQ_UI_GetRGBFromTemperatur(&cr, &cg, &cb, 1000.0f + 15500.0f * p.p[2][0]);
    const double col[3] = {cr, cg, cb};
    const double a = (col[0] + col[1] + col[2]) * 0.33333 + 1;
    const double d = 0.5 * p.p[1][0];
    std::vector<int> out(src.size());
    for (int y = 0; y < kH; ++y)
        for (int x = 0; x < kW; ++x) {
            const int l0 = LumIndexUnit(p, pic.at(x, y));
            // spread starts at 1 rather than 0, so its mean carries an extra 1 / sw before
            // flooring.
            double s[3] = {0, 0, 0}, sl = 0, spread = 1, sw = 0;
            RefWalk(p, kW, kH, x, y, rr.r, rr.ls, pano, [&](int kx, int ky, int sx, int sy) {
                const double wt = FlatWeight(kx, ky, scale);
                const int l = Lum14(p, pic.at(sx, sy));
                for (int ch = 0; ch < 3; ++ch) s[ch] += pic.at(sx, sy)[ch] * wt;
                sl += l * wt;
                spread += std::abs(l0 - l) * wt;
                sw += wt;
            });
            const double ml = sl / sw / 65535.0;
            // yv is the negative square root of the mean absolute luminance spread. In b, a
            // channel mean above the mean luminance ml is therefore pulled back more where the
            // neighbourhood varies more.
            const double yv = -std::sqrt(std::floor(spread / sw) / 65535.0);
            // The mask spline lives in curve slot 3 here, which matches curveSlot 3 in the bloom
            // cases. A mask value of 0 makes the output just the clamped c.
            const double v = RefSpline(p.p[3], l0 / 65535.0);
            for (int ch = 0; ch < 3; ++ch) {
                const double m = s[ch] / sw / 65535.0;
                const double b = ((m - ml) * yv + m) * (a - col[ch]);
                const double c = pic.unit(x, y, ch);
                out[((size_t)y * kW + x) * 3 + ch] =
                    RefWrite(std::clamp((1 - v) * c + (c * (1 - d) + b * 1.7 * b * d) * v, 0.0, 1.0));
            }
        }
    return out;
}

using RefFn = std::vector<int> (*)(const Picture&, const KQ_Params&, bool);

// Holds one kernel setting. curveSlot is the parameter row that CaseParams fills with its
// six-value mask, colourSlot is the row given the fixed colour, and psf becomes
// previewscalingfactor.
struct SCase {
    const char* name;
    RefFn ref;
    std::vector<float> sliders;  // p[k][0] for k = 0..
    int curveSlot;               // -1 none
    int colourSlot;              // -1 none
    float psf;
};

// Small preview factors keep the radius a few pixels; 0.2 gives radius 30 with loop step 3.
const SCase kCases[] = {
    {"KQ_calcPixelImageSmooth", RefImageSmooth, {0.5f, 0.25f}, 2, -1, 0.04f},
    {"KQ_calcPixelImageSmooth", RefImageSmooth, {0.6f, 1.0f}, 2, -1, 0.2f},
    {"KQ_calcPixelImageSmooth", RefImageSmooth, {0.0f, 0.5f}, 2, -1, 1.0f},
    {"KQ_calcPixelChannelSmooth", RefChannelSmooth, {0.5f, 0.5f, 0.5f, 0.5f}, -1, -1, 0.04f},
    {"KQ_calcPixelChannelSmooth", RefChannelSmooth, {0.6f, 1.0f, 0.0f, 0.3f}, -1, -1, 0.2f},
    {"KQ_calcPixelColorSmooth", RefColorSmooth, {0.5f, 0.5f}, -1, 2, 0.04f},
    {"KQ_calcPixelColorSmooth", RefColorSmooth, {0.6f, 0.9f}, -1, 2, 0.2f},
    {"KQ_calcPixelSkySmooth", RefColorSmooth, {0.25f, 0.5f}, -1, 2, 0.1f},
    {"KQ_calcPixelImageBloom", RefImageBloom, {0.5f, 0.5f, 0.387097f}, 3, -1, 0.04f},
    {"KQ_calcPixelImageBloom", RefImageBloom, {0.6f, 1.0f, 1.0f}, 3, -1, 0.2f},
    {"KQ_calcPixelImageBloom", RefImageBloom, {0.0f, 0.8f, 0.1f}, 3, -1, 1.0f},
};

// Starts from DefaultParams and sets the sliders in order from k = 0. Every case with a curve gets
// the same mask, and every case with a colour gets the same colour. The preview factor is set
// last.
KQ_Params CaseParams(const SCase& c)
{
    KQ_Params p = DefaultParams();
    for (size_t k = 0; k < c.sliders.size(); ++k) Slider(p, (int)k, c.sliders[k]);
    const float mask[6] = {0.3f, 0.5f, 1.0f, 0.8f, 0.9f, 1.0f};
    if (c.curveSlot >= 0) Curve(p, c.curveSlot, mask);
    if (c.colourSlot >= 0) Colour(p, c.colourSlot, 0.39f, 0.5f, 0.74f);
    p.previewscalingfactor = c.psf;
    return p;
}

class Smoothing : public ::testing::Test {
protected:
    void SetUp() override { InitLibrary(); }
};

// Runs every case with panorama off and on. The guard is scoped to one iteration, so the mode is
// reset before the next case. result starts at 1, so the assertion only passes if the run itself
// reports 0. Any value may differ from the reference by at most 2.
TEST_F(Smoothing, MatchDoublePrecisionReference)
{
    const Picture src = MakePicture(kW, kH, 4);
    for (const SCase& c : kCases)
        for (bool pano : {false, true}) {
            PanoramaGuard guard(pano);
            const KQ_Params p = CaseParams(c);
            int result = 1;
            const Picture out = RunNamed(c.name, kW, kH, src, p, false, &result);
            ASSERT_EQ(result, 0) << c.name;
            const SDiff d = Compare(out, c.ref(src, FrontParams(c.name, p), pano));
            EXPECT_LE(d.max, 2) << c.name << " psf " << c.psf << " panorama " << pano << " at value " << d.at;
        }
}

// Running with destination equal to source must give exactly the same values as a separate
// destination.
TEST_F(Smoothing, InPlaceEqualsOutOfPlace)
{
    const Picture src = MakePicture(kW, kH, 5);
    for (const SCase& c : kCases) {
        const KQ_Params p = CaseParams(c);
        EXPECT_EQ(RunNamed(c.name, kW, kH, src, p, true), RunNamed(c.name, kW, kH, src, p, false)) << c.name;
    }
}

// With only the radius slider set, the test expects the default channel amounts to leave every
// value as Unchanged gives it.
TEST_F(Smoothing, ChannelSmoothAmounts)
{
    const Picture src = MakePicture(kW, kH, 6);
    KQ_Params p = DefaultParams();
    p.previewscalingfactor = 0.1f;
    Slider(p, 0, 0.5f);
    const Picture none = RunNamed("KQ_calcPixelChannelSmooth", kW, kH, src, p);
    for (size_t i = 0; i < src.size(); ++i) EXPECT_EQ(none[i], Unchanged(src[i])) << i;

    Slider(p, 1, 1.0f);
    const Picture red = RunNamed("KQ_calcPixelChannelSmooth", kW, kH, src, p);
    int redChanged = 0;
    for (size_t i = 0; i < src.size(); ++i) {
        // Values at i % 3 == 0 are red. With 23 * 17 pixels there are 391 red values, and
        // src.size() / 6 = 195 requires about half of them to change.
        if (i % 3 == 0) redChanged += red[i] != none[i];
        else EXPECT_EQ(red[i], none[i]) << "only red is smoothed, value " << i;
    }
    EXPECT_GT(redChanged, (int)src.size() / 6);
}

TEST_F(Smoothing, SkySmoothIsColorSmooth)
{
    const Picture src = MakePicture(kW, kH, 7);
    // kCases[6] supplies the colour-slot settings shared by both kernels. The two results are
    // compared for exact equality, not within a tolerance.
    KQ_Params p = CaseParams(kCases[6]);
    EXPECT_EQ(RunNamed("KQ_calcPixelSkySmooth", kW, kH, src, p), RunNamed("KQ_calcPixelColorSmooth", kW, kH, src, p));
}

// A preview-sized run reads prepared planes and walks inside pixels from one offset list; a
// larger one reads the picture. Both, on one thread or many, give the same bytes: near every
// edge, in the middle, at a radius that reaches past the picture and at one loop step above 1.
TEST_F(Smoothing, PlanesGiveTheBytesOfThePicture)
{
    // This picture is larger than kW x kH. Each case's own psf decides the radius, including the
    // case that reaches past the picture.
    constexpr int w = 97, h = 61;
    const Picture src = MakePicture(w, h, 9);
    for (const SCase& c : kCases)
        ExpectPlanesGiveThePictureBytes(c.name, w, h, src, CaseParams(c), "psf " + std::to_string(c.psf));
}

// White target: grey areas are smoothed fully, saturated ones hardly at all.
TEST_F(Smoothing, ColorSmoothFollowsTheTargetHue)
{
    // Left half grey noise, right half saturated red noise.
    Picture src((size_t)kW * kH * 3);
    for (int y = 0; y < kH; ++y)
        for (int x = 0; x < kW; ++x) {
            // n is the hash shifted down three bits. The grey half uses it in all three channels,
            // while the red half uses half of it in red only, with green and blue fixed at 2000.
            const uint16_t n = (uint16_t)(Hash16(x, y, 0) >> 3);
            uint16_t* px = &src[((size_t)y * kW + x) * 3];
            if (x < kW / 2) px[0] = px[1] = px[2] = (uint16_t)(24000 + n);
            else {
                px[0] = (uint16_t)(50000 + n / 2);
                px[1] = px[2] = 2000;
            }
        }
    KQ_Params p = DefaultParams();
    p.previewscalingfactor = 0.02f;
    Slider(p, 0, 0.5f);
    Slider(p, 1, 1.0f);
    // A white target makes the normalised target equal in all channels, so grey neighbourhoods
    // give delta near 0 and j near 1.
    Colour(p, 2, 1.0f, 1.0f, 1.0f);
    const Picture out = RunNamed("KQ_calcPixelColorSmooth", kW, kH, src, p);
    double greyChange = 0, redChange = 0;
    for (int y = 0; y < kH; ++y)
        for (int x = 0; x < kW; ++x) {
            const size_t i = ((size_t)y * kW + x) * 3;
            const double ch = std::abs((int)out[i] - (int)src[i]);
            // Only the red value of each pixel is compared. The five columns around the boundary
            // are skipped because neighbourhoods there reach both halves.
            if (x < kW / 2 - 2) greyChange += ch;
            else if (x > kW / 2 + 2) redChange += ch;
        }
    // The + 1 keeps the bound meaningful when the red half does not change at all.
    EXPECT_GT(greyChange, 20 * (redChange + 1));
}

TEST_F(Smoothing, BloomWithZeroMaskLeavesThePicture)
{
    const Picture src = MakePicture(kW, kH, 8);
    KQ_Params p = CaseParams(kCases[8]);
    const float zero[6] = {0, 0, 0, 0, 0, 0};
    // A mask of all zeros in slot 3 gives v = 0 in the bloom formula, so each output is the
    // clamped own value.
    Curve(p, 3, zero);
    const Picture out = RunNamed("KQ_calcPixelImageBloom", kW, kH, src, p);
    for (size_t i = 0; i < src.size(); ++i) ASSERT_EQ(out[i], Unchanged(src[i])) << i;
}

// "Schärfe" (ImageSmooth) or "Stärke" (ImageBloom) at 0.001 or less: not run, destination untouched.
TEST_F(Smoothing, NeutralSecondSliderIsSkipped)
{
    const Picture src = MakePicture(kW, kH, 9);
    for (const char* name : {"KQ_calcPixelImageSmooth", "KQ_calcPixelImageBloom"}) {
        // Slider 0 is fixed at 0.5 so that only slider 1 decides whether the kernel runs.
        KQ_Params p = DefaultParams();
        Slider(p, 0, 0.5f);
        Slider(p, 1, 0.001f);
        EXPECT_EQ(KQ_UI_isKernelExecutionNeeded(name, &p), 0) << name;
        Slider(p, 1, 0.0011f);
        EXPECT_EQ(KQ_UI_isKernelExecutionNeeded(name, &p), 1) << name;
    }
}

// The chain's pre-smoothing step: radius 0.4, "Schärfe" = precalcSmooth / 100, the fixed
// mask (0.8 at x = 0.8). On a flat picture it changes nothing; on a noisy one it smooths.
TEST_F(Smoothing, PreSmoothingStepOfTheChain)
{
    KQ_Params p = DefaultParams();
    Slider(p, 0, 0.4f);
    Slider(p, 1, 0.95f);
    // Six (x, y) knots copied straight into p[2], all at 1 except (0.8, 0.8).
    const float knots[12] = {0, 1, 0.2f, 1, 0.4f, 1, 0.6f, 1, 0.8f, 0.8f, 1, 1};
    std::memcpy(p.p[2], knots, sizeof knots);
    p.p[3][1] = 100.0f;
    p.previewscalingfactor = 0.05f;
    const Picture flat = MakeUniform(kW, kH, 30000, 20000, 10000);
    // On a flat picture the weighted mean equals the own value, so e = c * m + c * (1 - m) = c
    // whatever m is. Only rounding may differ, by at most 1.
    EXPECT_LE(MaxDiff(RunNamed("KQ_calcPixelImageSmooth", kW, kH, flat, p), flat), 1);
    const Picture src = MakePicture(kW, kH, 10);
    const SDiff d = Compare(RunNamed("KQ_calcPixelImageSmooth", kW, kH, src, p), RefImageSmooth(src, FrontParams("KQ_calcPixelImageSmooth", p), false));
    EXPECT_LE(d.max, 2);
}

}  // namespace
