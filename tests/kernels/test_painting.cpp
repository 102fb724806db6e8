// Painting styles against slow double-precision references written from their formulas, the
// identities the controls promise, and independence from half-widths left in the parameter
// block beyond the rows the execution front fills.
#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "neighbourhoodref.h"

namespace {

using namespace kqtest;

// Every reference below indexes with these constants, so a reference only describes a run on a kW
// x kH picture; tests that use other sizes compare runs with each other, never with a reference.
constexpr int kW = 23, kH = 17;

// Weights each channel, scaled to 0..1, by the parameter block's luminance weights in double
// precision; the references use it where the centre's luminance enters a formula as a real number.
double LumUnit(const KQ_Params& p, const uint16_t* px)
{
    return p.lumr * (px[0] / 65535.0) + p.lumg * (px[1] / 65535.0) + p.lumb * (px[2] / 65535.0);
}

// Replaces a pixel by its window's mean colour unless its luminance lies in the middle of the
// window, in which case it keeps the pixel; the walk sums all three channels and counts the
// samples whose Lum14 luminance lies below the centre's index.
std::vector<int> RefOilpaint(const Picture& src, const KQ_Params& p, bool pano)
{
    const SPic pic{src, kW, kH};
    const SRadius rr = RefRadius(500, p.p[0][0], p, true);
    std::vector<int> out(src.size());
    for (int y = 0; y < kH; ++y)
        for (int x = 0; x < kW; ++x) {
            const int i0 = LumIndexUnit(p, pic.at(x, y));
            double s[3] = {0, 0, 0};
            int n = 0, darker = 0;
            RefWalk(p, kW, kH, x, y, rr.r, rr.ls, pano, [&](int, int, int sx, int sy) {
                for (int ch = 0; ch < 3; ++ch) s[ch] += pic.at(sx, sy)[ch];
                ++n;
                darker += Lum14(p, pic.at(sx, sy)) < i0;
            });
            // Integer division sets the band: with n = 9, n / 4 = 2 and 3 * n / 4 = 6, so the
            // pixel is kept only when 3, 4 or 5 samples are darker; a uniform window (darker 0)
            // and an isolated bright dot (darker 8) both take the mean.
            const bool keep = n / 4 < darker && darker < 3 * n / 4;
            for (int ch = 0; ch < 3; ++ch)
                out[((size_t)y * kW + x) * 3 + ch] = keep ? Unchanged(pic.at(x, y)[ch]) : RefWrite(s[ch] / 65535.0 / n);
        }
    return out;
}

// The window's mean luminance a = int(A 65535) is an integer from a weighted float sum, and
// the response changes steeply with it (a sample of luminance a weighs nothing, one of a + 1
// fully); the reference can shift it by one to meet the single-precision sum.
int s_iArtworkMeanShift = 0;

std::vector<int> RefArtworkEnhance(const Picture& src, const KQ_Params& p, bool pano)
{
    const SPic pic{src, kW, kH};
    const SRadius rr = RefRadius(500, p.p[0][0], p, true);
    // The weighting scale is 1 / r², e.g. 1/9 for r = 3; when the raw radius is not positive the
    // scale stays 1.
    const double scale = rr.raw > 0 ? 1.0 / ((double)rr.r * rr.r) : 1.0;
    // The exponent of the response: control 0 gives 0.501 and control 1 gives 0.001, which pushes
    // every nonzero difference towards full strength.
    const double e = 0.5 - 0.5 * p.p[1][0] + 0.001;
    std::vector<int> out(src.size());
    for (int y = 0; y < kH; ++y)
        for (int x = 0; x < kW; ++x) {
            const int i0 = LumIndexUnit(p, pic.at(x, y));
            double sa = 0, sw = 0;
            RefWalk(p, kW, kH, x, y, rr.r, rr.ls, pano, [&](int kx, int ky, int sx, int sy) {
                const int l = Lum14(p, pic.at(sx, sy));
                // Samples near the centre's luminance weigh most: the 0.001 keeps the divisor
                // above zero, so an equal luminance weighs 1000 times FlatWeight and one a full
                // scale away just under once.
                const double w = FlatWeight(kx, ky, scale) / (std::abs(i0 - l) / 65535.0 + 0.001);
                sa += l / 65535.0 * w;
                sw += w;
            });
            // The truncation to an integer is where single and double precision can part by one,
            // hence the shift added here.
            const int a = (int)(sa / sw * 65535.0) + s_iArtworkMeanShift;
            double s = 0, ws = 0;
            RefWalk(p, kW, kH, x, y, rr.r, rr.ls, pano, [&](int kx, int ky, int sx, int sy) {
                const int d = a - Lum14(p, pic.at(sx, sy));
                const double w = FlatWeight(kx, ky, scale) / (std::abs(d) / 65535.0 + 0.001);
                // A signed power of the difference from the mean: |d| / 65535 is at most 1, so
                // each term lies between -w and w, s / ws stays in -1..1 and the factor below lies
                // in 0..2 before the clamp.
                s += (d > 0 ? 1 : (d < 0 ? -1 : 0)) * w * std::pow(std::abs(d) / 65535.0, e);
                ws += w;
            });
            for (int ch = 0; ch < 3; ++ch)
                out[((size_t)y * kW + x) * 3 + ch] = RefWrite(std::clamp(pic.unit(x, y, ch) * (1 + s / ws), 0.0, 1.0));
        }
    return out;
}

template <bool lighten>
std::vector<int> RefRelief(const Picture& src, const KQ_Params& p, bool pano)
{
    const SPic pic{src, kW, kH};
    const int r = RefRadius(50, p.p[0][0], p, false).r;
    // Control 0 gives an exponent of 0.001, control 0.5 one of 1.001.
    const double e = 2.0 * p.p[1][0] + 0.001;
    // The light's x and y are the control pair centred on 0.5, and its height is fixed at 0.1;
    // with the pair at 0.5, 0.5 the light points straight along z.
    const double lx = p.p[2][0] - 0.5, ly = p.p[2][1] - 0.5, lz = 0.1;
    // Offset weights are odd in d and zero in the centre column or row: with r = 3, d = 1 weighs
    // 1.5 and d = -3 weighs -0.75.
    auto weight = [&](int d) { return d == 0 ? 0.0 : (d > 0 ? 1.0 : -1.0) * r / (std::abs(d) + 1.0); };
    std::vector<int> out(src.size());
    for (int y = 0; y < kH; ++y)
        for (int x = 0; x < kW; ++x) {
            const double l0 = LumUnit(p, pic.at(x, y));
            double gx = 0, gy = 0, ax = 0, ay = 0;
            RefWalk(p, kW, kH, x, y, r, 1, pano, [&](int kx, int ky, int sx, int sy) {
                // The centre's luminance enters in double, each sample's as its Lum14 integer over
                // 65535.
                const double dl = l0 - Lum14(p, pic.at(sx, sy)) / 65535.0;
                gx += dl * weight(kx);
                gy += dl * weight(ky);
                ax += std::fabs(weight(kx));
                ay += std::fabs(weight(ky));
            });
            // Each gradient component is divided by the sum of absolute weights and scaled by 10;
            // the guard covers windows with no nonzero offset on that axis, such as a picture one
            // pixel wide, where the sum and the component both stay 0.
            if (ax > 0) gx = 10 * gx / ax;
            if (ay > 0) gy = 10 * gy / ay;
            // k is the absolute cosine between (gx, gy, 1) and the light vector; on a flat area
            // with the light centred it is 1.
            const double k = std::fabs(gx * lx + gy * ly + lz) /
                             (std::sqrt(gx * gx + gy * gy + 1) * std::sqrt(lx * lx + ly * ly + lz * lz));
            // k is cut to a 16-bit step before the power; k = 1 gives a shade of 1 + e/2, e.g.
            // 1.5005 for e = 1.001.
            const double t = std::pow(std::floor(k * 65535.0) / 65535.0, e) * (1 + e / 2);
            for (int ch = 0; ch < 3; ++ch) {
                const double c = pic.unit(x, y, ch);
                // Plastics takes the larger of channel and shade, so it never darkens; wax
                // multiplies, so a shade above 1 brightens.
                out[((size_t)y * kW + x) * 3 + ch] = RefWrite(std::clamp(lighten ? std::max(c, t) : c * t, 0.0, 1.0));
            }
        }
    return out;
}

std::vector<int> RefComicPaint(const Picture& src, const KQ_Params& p, bool pano)
{
    const SPic pic{src, kW, kH};
    const SRadius rr = RefRadius(50, p.p[0][0], p, false);
    const int r = rr.r;
    const double scale = rr.raw > 0 ? 1.0 / ((double)r * r) : 1.0;
    // q runs from 0.18 at control 0 down to 0.10 at control 1.
    const double q = 1.0 - (0.08 * p.p[1][0] + 0.82);
    // A luminance multiplier of 1..3 for the triangle fold below.
    const double sol = 1 + 2.0 * p.p[2][0];
    // The posterisation step: 0.302 at control 0 down to 0.005 at control 1.
    const double st = (0.3 - 0.3 * p.p[3][0]) * 0.99 + 0.005;
    std::vector<int> out(src.size());
    for (int y = 0; y < kH; ++y)
        for (int x = 0; x < kW; ++x) {
            const int i0 = LumIndexUnit(p, pic.at(x, y));
            double sw = 0, t = 0, s[3] = {0, 0, 0};
            int n = 0;
            // Every second row and column from -R (or -y) and -lx (or -x).
            for (int ky = pano ? -r : std::max(-r, -y); ky <= (pano ? r : std::min(r, kH - 1 - y)); ky += 2) {
                const int h = p.lx[500 + ky];
                // Columns also step by two; without wrapping, both loops' bounds already keep x +
                // kx and y + ky inside the picture.
                for (int kx = pano ? -h : std::max(-h, -x); kx <= (pano ? h : std::min(h, kW - 1 - x)); kx += 2) {
                    const uint16_t* qpx = pic.at(Wrap(x + kx, kW), Wrap(y + ky, kH));
                    const int d = std::abs(i0 - Lum14(p, qpx));
                    // A gentler falloff than in the artwork walk: the 0.05 makes an
                    // equal-luminance sample weigh 20 times FlatWeight.
                    const double w = FlatWeight(kx, ky, scale) / (d / 65535.0 + 0.05);
                    sw += w;
                    t += w * std::pow(d / 65535.0, q + 0.001);
                    for (int ch = 0; ch < 3; ++ch) s[ch] += qpx[ch] * w;
                    ++n;
                }
            }
            double e, m[3];
            // With no sample at all, e = -1 makes v = 1 below, and the mean colour is black.
            if (n == 0) {
                e = -1;
                m[0] = m[1] = m[2] = 0;
            } else {
                // The weighted mean of |d|^(q + 0.001) lies in 0..1, so e lies in -1..1; any
                // negative e is treated like the empty window.
                e = 2 * (t / sw - 0.5);
                for (int ch = 0; ch < 3; ++ch) m[ch] = s[ch] / sw / 65535.0;
            }
            const double l0 = LumUnit(p, pic.at(x, y));
            // Folds the scaled luminance into a triangle wave: l0 = 0.8 with sol = 2 gives 1.6,
            // which folds to 0.4.
            double u = std::fmod(l0 * sol, 2.0);
            if (u > 1) u = 2 - u;
            // The mean colour is normalised to unit length and then rescaled so that its largest
            // channel equals u: (0.6, 0.8, 0) with u = 0.4 becomes (0.3, 0.4, 0).
            if (u > 0 && l0 > 0) {
                const double len = std::sqrt(m[0] * m[0] + m[1] * m[1] + m[2] * m[2]);
                if (len > 0)
                    for (double& c : m) c /= len;
                const double k = std::max({m[0], m[1], m[2]});
                for (double& c : m) c = k > 0 ? c * u / k : c * k * u;
            }
            // v is 1 at e = 0 and 0 at e = 1, and it weighs the shaded mean against the colour at
            // [4][2..4] below.
            const double v = e < 0 ? 1 : std::pow(1 - std::pow(e, 0.25), 2.0);
            // The posterisation factor (l0 - half of l0 mod st) / l0 is at most 1; at l0 = 0 the
            // numerator is 0, so black pixels stay black whatever the colours, as
            // ComicKeepsBlackBlack requires.
            const double poster = (l0 - 0.5 * std::fmod(l0, st)) / (l0 > 0 ? l0 : 0.001);
            for (int ch = 0; ch < 3; ++ch)
                out[((size_t)y * kW + x) * 3 + ch] =
                    RefWrite(std::clamp((std::log2(1 + m[ch]) * v + p.p[4][2 + ch] * (1 - v)) * poster, 0.0, 1.0));
        }
    return out;
}

std::vector<int> RefPencilPaint(const Picture& src, const KQ_Params& p, bool pano)
{
    const SPic pic{src, kW, kH};
    // The radius is computed in float from the preview scale and the multiplier and forced to at
    // least 2; raw values below 2 get the scale 0.25 = 1 / (2 · 2), the same scale a raw 2 would
    // get.
    const int raw = (int)(25.0f * p.previewscalingfactor * p.unit_kernel_multiplier);
    const int r = std::max(raw, 2);
    const double scale = raw < 2 ? 0.25 : 1.0 / ((double)r * r);
    // a falls from 0.26 at control 0 to 0.10 at control 1, and hard falls from 0.9 to 0.4.
    const double a = 1.0 - (0.16 * p.p[0][0] + 0.74), hard = (1.0 - p.p[1][0]) * 0.5 + 0.4;
    std::vector<int> out(src.size());
    for (int y = 0; y < kH; ++y)
        for (int x = 0; x < kW; ++x) {
            const int i0 = LumIndexUnit(p, pic.at(x, y));
            double sw = 0, t = 0;
            RefWalk(p, kW, kH, x, y, r, 1, pano, [&](int kx, int ky, int sx, int sy) {
                const int d = std::abs(i0 - Lum14(p, pic.at(sx, sy)));
                const double w = FlatWeight(kx, ky, scale) / (d / 65535.0 + 0.05);
                sw += w;
                t += w * std::pow(d / 65535.0, a + 0.001);
            });
            // Maps a weighted mean of 0.4..1 onto 0..1; below 0.4, b is negative and g is 1.
            const double b = (t / sw - 0.4) * 1.66666;
            // The grey g is taken after b is cut to 16-bit steps before the power.
            const double g = b < 0 ? 1 : 1 - std::pow(std::floor(b * 65535.0) / 65535.0, hard);
            // The curve in slot 2, read at the centre's luminance, sets how much grey replaces the
            // colour; PencilWithZeroMaskLeavesThePicture expects a zero mask to leave every value
            // unchanged.
            const double m = RefSpline(p.p[2], i0 / 65535.0);
            for (int ch = 0; ch < 3; ++ch)
                out[((size_t)y * kW + x) * 3 + ch] = RefWrite(std::clamp(pic.unit(x, y, ch) * (1 - m) + m * g, 0.0, 1.0));
        }
    return out;
}

using RefFn = std::vector<int> (*)(const Picture&, const KQ_Params&, bool);
// One kernel run: the kernel's name, its reference, the control values written row by row into the
// block, the curve slot to fill (-1 for none) and the preview scaling factor.
struct SCase {
    const char* name;
    RefFn ref;
    std::vector<std::vector<float>> values;
    int curveSlot;
    float psf;
};

// Tests below pick cases by position: 0 is an oil paint case, 6 a wax case, 8 and 9 the plastics
// cases, 10 a comic case and 13 a pencil case, so reordering the table changes what those tests
// check.
const SCase kCases[] = {
    {"KQ_calcPixelOilpaint", RefOilpaint, {{0.25f}}, -1, 0.1f},
    {"KQ_calcPixelOilpaint", RefOilpaint, {{0.6f}}, -1, 0.2f},
    {"KQ_calcPixelOilpaint", RefOilpaint, {{0.0f}}, -1, 1.0f},
    {"KQ_calcPixelArtworkEnhance", RefArtworkEnhance, {{0.5f}, {0.5f}}, -1, 0.04f},
    {"KQ_calcPixelArtworkEnhance", RefArtworkEnhance, {{0.6f}, {1.0f}}, -1, 0.2f},
    {"KQ_calcPixelArtworkEnhance", RefArtworkEnhance, {{0.0f}, {0.0f}}, -1, 1.0f},
    {"KQ_calcPixelWaxPaint", RefRelief<false>, {{0.5f}, {0.5f}, {0.4f, 0.4f}}, -1, 0.2f},
    {"KQ_calcPixelWaxPaint", RefRelief<false>, {{1.0f}, {0.1f}, {0.9f, 0.2f}}, -1, 0.1f},
    {"KQ_calcPixelPlastics", RefRelief<true>, {{0.5f}, {0.6f}, {0.75f, 0.25f}}, -1, 0.2f},
    {"KQ_calcPixelPlastics", RefRelief<true>, {{0.0f}, {1.0f}, {0.1f, 0.6f}}, -1, 1.0f},
    {"KQ_calcPixelComicPaint", RefComicPaint, {{1.0f}, {0.4f}, {0.15f}, {0.48f}, {0, 0, 0.01f, 0.01f, 0.01f}}, -1, 0.2f},
    {"KQ_calcPixelComicPaint", RefComicPaint, {{0.3f}, {1.0f}, {1.0f}, {0.0f}, {0, 0, 0.8f, 0.1f, 0.3f}}, -1, 0.5f},
    {"KQ_calcPixelComicPaint", RefComicPaint, {{0.0f}, {0.0f}, {0.5f}, {1.0f}, {0, 0, 0.0f, 0.5f, 1.0f}}, -1, 1.0f},
    {"KQ_calcPixelPencilPaint", RefPencilPaint, {{0.75f}, {0.5f}}, 2, 0.4f},
    {"KQ_calcPixelPencilPaint", RefPencilPaint, {{0.0f}, {1.0f}}, 2, 0.05f},
    {"KQ_calcPixelPencilPaint", RefPencilPaint, {{1.0f}, {0.0f}}, 2, 0.8f},
};

// Starts from the defaults and overwrites only the listed values; a kernel reading any other entry
// sees the default.
KQ_Params CaseParams(const SCase& c)
{
    KQ_Params p = DefaultParams();
    for (size_t k = 0; k < c.values.size(); ++k)
        for (size_t j = 0; j < c.values[k].size(); ++j) p.p[k][j] = c.values[k][j];
    // Six mask values handed to Curve for cases with a curve slot.
    const float mask[6] = {0.4f, 0.8f, 1.0f, 0.6f, 1.0f, 0.9f};
    if (c.curveSlot >= 0) Curve(p, c.curveSlot, mask);
    p.previewscalingfactor = c.psf;
    return p;
}

class Painting : public ::testing::Test {
protected:
    void SetUp() override { InitLibrary(); }
};

// Every case runs clipped and wrapped: first out of place against the reference computed from the
// block as the front fills it, then in place against that first output.
TEST_F(Painting, MatchDoublePrecisionReference)
{
    const Picture src = MakePicture(kW, kH, 51);
    for (const SCase& c : kCases)
        for (bool pano : {false, true}) {
            PanoramaGuard guard(pano);
            const KQ_Params p = CaseParams(c);
            // Starts at 1, so the assertion fails unless the run reports 0.
            int result = 1;
            const Picture out = RunNamed(c.name, kW, kH, src, p, false, &result);
            ASSERT_EQ(result, 0) << c.name;
            SDiff d = Compare(out, c.ref(src, FrontParams(c.name, p), pano));
            if (c.ref == RefArtworkEnhance) {
                // Per pixel, the closest of the references with the mean luminance shifted by -1, 0, +1.
                std::vector<std::vector<int>> refs;
                for (int shift : {-1, 0, 1}) {
                    s_iArtworkMeanShift = shift;
                    refs.push_back(c.ref(src, FrontParams(c.name, p), pano));
                }
                s_iArtworkMeanShift = 0;
                // The plain comparison is discarded, and d now holds the worst pixel's best match.
                d = SDiff{};
                // Steps one pixel at a time in strides of three; a pixel's error is its largest
                // channel difference, and the closest of the three references counts.
                for (size_t px = 0; px < out.size(); px += 3) {
                    // Larger than any difference between 16-bit values.
                    int best = 1 << 30;
                    for (const auto& r : refs) {
                        int e = 0;
                        for (int ch = 0; ch < 3; ++ch) e = std::max(e, std::abs((int)out[px + ch] - r[px + ch]));
                        best = std::min(best, e);
                    }
                    if (best > d.max) d = SDiff{best, px};
                }
            }
            // At most two steps of 65535 are allowed between kernel and reference.
            EXPECT_LE(d.max, 2) << c.name << " psf " << c.psf << " panorama " << pano << " at value " << d.at;
            EXPECT_EQ(RunNamed(c.name, kW, kH, src, p, true), out) << c.name << " in place";
        }
}

// At preview sizes the comic walk reads a luminance plane made for the run and takes pixels
// whose window reaches no edge four at a time; above that it reads the picture pixel by pixel.
// Both give the same bytes, on one thread or many, with and without wrapping.
TEST_F(Painting, ComicPlaneGivesTheBytesOfThePicture)
{
    constexpr int w = 97, h = 61;
    const Picture src = MakePicture(w, h, 53);
    for (const SCase& c : kCases) {
        // Only the comic cases are checked here.
        if (c.ref != RefComicPaint) continue;
        for (bool pano : {false, true}) {
            PanoramaGuard guard(pano);
            ExpectPlanesGiveThePictureBytes(c.name, w, h, src, CaseParams(c),
                                            "psf " + std::to_string(c.psf) + (pano ? " panorama" : " clipped"));
        }
    }
}

TEST_F(Painting, OilpaintFlattensExtremes)
{
    const Picture flat = MakeUniform(kW, kH, 12345, 23456, 34567);
    KQ_Params p = CaseParams(kCases[0]);
    const Picture out = RunNamed("KQ_calcPixelOilpaint", kW, kH, flat, p);
    // In a uniform window no sample is darker than the centre, so every pixel takes the mean,
    // which is its own colour.
    for (size_t i = 0; i < out.size(); ++i) ASSERT_LE(std::abs((int)out[i] - (int)flat[i]), 1);

    // A bright dot on black becomes the mean of its window (radius 1: 3 x 3 here).
    Picture dot = MakeUniform(kW, kH, 0, 0, 0);
    // Pixel (11, 8) lies away from every edge, so its whole window is inside the picture.
    const size_t c = ((size_t)8 * kW + 11) * 3;
    // Nine times 7000, so the mean of a 3 x 3 window is 7000; with eight of nine samples darker,
    // the dot is not kept.
    dot[c] = dot[c + 1] = dot[c + 2] = 9 * 7000;
    p.p[0][0] = 0.0f;
    const Picture o = RunNamed("KQ_calcPixelOilpaint", kW, kH, dot, p);
    EXPECT_NEAR(o[c], 7000, 1);
}

TEST_F(Painting, PlasticsNeverDarkens)
{
    const Picture src = MakePicture(kW, kH, 52);
    // Cases 8 and 9 are the plastics entries of kCases.
    for (int i : {8, 9}) {
        const Picture out = RunNamed("KQ_calcPixelPlastics", kW, kH, src, CaseParams(kCases[i]));
        for (size_t j = 0; j < src.size(); ++j) ASSERT_GE(out[j], Unchanged(src[j])) << j;
    }
}

// Away from the edges a flat area has no gradient: every pixel is multiplied by the shade at
// k = 0.1 / |l|; with the light in the centre k = 1 and the shade 1 + e/2.
TEST_F(Painting, WaxOnAFlatArea)
{
    const Picture flat = MakeUniform(kW, kH, 20000, 20000, 20000);
    KQ_Params p = CaseParams(kCases[6]);
    // An exponent of 0.401 and a centred light give a shade of 1.2005, so 20000 should become
    // about 24010.
    p.p[1][0] = 0.2f;
    p.p[2][0] = p.p[2][1] = 0.5f;
    const Picture out = RunNamed("KQ_calcPixelWaxPaint", kW, kH, flat, p);
    const double e = 2 * 0.2f + 0.001f;
    EXPECT_NEAR(out[((size_t)8 * kW + 11) * 3], 20000 * (1 + e / 2), 1.5);
}

TEST_F(Painting, ComicKeepsBlackBlack)
{
    Picture src = MakePicture(kW, kH, 53);
    const size_t c = ((size_t)8 * kW + 11) * 3;
    src[c] = src[c + 1] = src[c + 2] = 0;
    KQ_Params p = CaseParams(kCases[10]);
    // Even with slot 4 set to 1, 1, 1, the black pixel must stay black.
    Colour(p, 4, 1.0f, 1.0f, 1.0f);
    const Picture out = RunNamed("KQ_calcPixelComicPaint", kW, kH, src, p);
    EXPECT_EQ(out[c] + out[c + 1] + out[c + 2], 0);
}

TEST_F(Painting, PencilWithZeroMaskLeavesThePicture)
{
    const Picture src = MakePicture(kW, kH, 54);
    KQ_Params p = CaseParams(kCases[13]);
    const float zero[6] = {0, 0, 0, 0, 0, 0};
    // An all-zero mask in slot 2 replaces the case's curve.
    Curve(p, 2, zero);
    const Picture out = RunNamed("KQ_calcPixelPencilPaint", kW, kH, src, p);
    for (size_t i = 0; i < src.size(); ++i) ASSERT_EQ(out[i], Unchanged(src[i])) << i;
}

// Half-widths of another run left in the block beyond the rows the execution front fills
// (PencilPaint forces radius 2 where the front fills one row; the relief and comic walks may
// reach one row further) change nothing.
TEST_F(Painting, StaleHalfWidthsBeyondTheFrontsRowsAreNotRead)
{
    const Picture src = MakePicture(kW, kH, 55);
    for (const SCase& c : kCases) {
        // Oilpaint's and ArtworkEnhance's radius follows the front's and never passes its rows.
        if (std::string(c.name) == "KQ_calcPixelOilpaint" || std::string(c.name) == "KQ_calcPixelArtworkEnhance")
            continue;
        KQ_Params p = CaseParams(c);
        // A small preview scale keeps the front's radius small, which leaves many rows beyond it
        // to fill with stale values.
        p.previewscalingfactor = 0.05f;
        const Picture clean = RunNamed(c.name, kW, kH, src, p);
        KQ_Params stale = FrontParams(c.name, p);
        // kh is the half-height the front fills, the kernel size times the multiplier and at least
        // 1; rows kh + 1 to 40 on both sides then get the stale value 9.
        const int kh = std::max(1, (int)((float)KQ_UI_getKernelSize(c.name, &stale) * stale.unit_kernel_multiplier));
        for (int i = kh + 1; i <= 40; ++i) stale.lx[500 + i] = stale.lx[500 - i] = 9;
        // The same kernel on the stale block must give the bytes of the clean run.
        EXPECT_EQ(RunFilter(EntryOf(c.name), kW, kH, src, stale), clean) << c.name;
    }
}

TEST_F(Painting, SmallPicturesAndWildControls)
{
    // Out-of-range controls, negative and far above 1, next to the ends 0 and 1.
    const float wild[] = {0.0f, 1.0f, -3.0f, 7.5f};
    for (const SCase& c : kCases)
        for (int w : {1, 2, 5})
            for (int h : {1, 3})
                for (float v : wild) {
                    const Picture src = MakePicture(w, h, 56);
                    KQ_Params p = CaseParams(c);
                    // Overwrites the first value of rows 0 to 4, even for kernels with fewer
                    // controls.
                    for (int k = 0; k < 5; ++k) p.p[k][0] = v;
                    int result = 1;
                    const Picture out = RunNamed(c.name, w, h, src, p, false, &result);
                    // Only success and agreement between the out-of-place and in-place runs are
                    // required; nothing is compared with a reference at these sizes.
                    EXPECT_EQ(result, 0) << c.name;
                    EXPECT_EQ(out, RunNamed(c.name, w, h, src, p, true)) << c.name;
                }
}

}  // namespace
