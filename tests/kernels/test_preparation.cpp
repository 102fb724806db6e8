// Preparation kernels (pre-pass, colour-space conversion, re-exposure, synthetic exposure,
// dark to grey) and the colour-space tables, against double-precision references.
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <string>
#include <vector>

#include "calc/KQ_calc.h"
#include "kernels/KQ_calccl.h"
#include "kernels/colorspaces.h"
#include "kernels/preparation.h"
#include "testutil.h"

namespace {

using Picture = std::vector<uint16_t>;
using Mat = std::array<double, 9>;
using Entry = int (*)(int, int, unsigned short*, unsigned short*, int, int, KQ_Params*);

// ---------------------------------------------------------------------------------------
// 3 x 3 helpers and an independent Bradford adaptation.

Mat Inverse(const Mat& m)
{
    // Inverse from cofactors: each entry is a 2 x 2 minor over the determinant, with rows and
    // columns transposed.
    double a = m[0], b = m[1], c = m[2], d = m[3], e = m[4], f = m[5], g = m[6], h = m[7], i = m[8];
    double det = a * (e * i - f * h) - b * (d * i - f * g) + c * (d * h - e * g);
    return {(e * i - f * h) / det, (c * h - b * i) / det, (b * f - c * e) / det,
            (f * g - d * i) / det, (a * i - c * g) / det, (c * d - a * f) / det,
            (d * h - e * g) / det, (b * g - a * h) / det, (a * e - b * d) / det};
}

// Row-major 3 x 3 product; applied to a vector, Mul(a, b) applies b first.
Mat Mul(const Mat& a, const Mat& b)
{
    Mat o{};
    for (int r = 0; r < 3; ++r)
        for (int c = 0; c < 3; ++c)
            for (int k = 0; k < 3; ++k) o[r * 3 + c] += a[r * 3 + k] * b[k * 3 + c];
    return o;
}

// Row-major matrix times a column vector.
std::array<double, 3> Apply(const Mat& m, std::array<double, 3> v)
{
    return {m[0] * v[0] + m[1] * v[1] + m[2] * v[2], m[3] * v[0] + m[4] * v[1] + m[5] * v[2],
            m[6] * v[0] + m[7] * v[1] + m[8] * v[2]};
}

// Widens nine row-major floats, such as a table row, to double.
Mat FromFloats(const float* f)
{
    Mat m;
    for (int k = 0; k < 9; ++k) m[k] = f[k];
    return m;
}

// The Bradford cone-response matrix, row-major, written out here rather than read from the
// library's table, whose first entry the tables test checks on its own.
const Mat kBradford = {0.8951, 0.2664, -0.1614, -0.7502, 1.7135, 0.0367, 0.0389, -0.0685, 1.0296};

// M1 followed by the Bradford adaptation from M1's white to the white of M2^-1.
Mat Adapted(const Mat& m1, const Mat& m2)
{
    // The source white is M1 applied to RGB (1, 1, 1); the target white is the colour the XYZ ->
    // RGB matrix M2 sends to (1, 1, 1), found as M2^-1 applied to it.
    auto ws = Apply(m1, {1, 1, 1});
    auto wt = Apply(Inverse(m2), {1, 1, 1});
    bool same = true;
    // Whites that agree within a relative 1e-6 per component need no adaptation: sRGB to Adobe
    // RGB, both D65 in the whites table below, returns M1 unchanged.
    for (int k = 0; k < 3; ++k) same = same && std::fabs(ws[k] - wt[k]) <= 1e-6 * std::fabs(wt[k]);
    if (same) return m1;
    auto cs = Apply(kBradford, ws), ct = Apply(kBradford, wt);
    // The diagonal of target over source cone responses.
    Mat d{ct[0] / cs[0], 0, 0, 0, ct[1] / cs[1], 0, 0, 0, ct[2] / cs[2]};
    // Into cone space, scale, back to XYZ, all after M1: Bradford^-1 · D · Bradford · M1.
    return Mul(Mul(Mul(Inverse(kBradford), d), kBradford), m1);
}

const float kIdentity[9] = {1, 0, 0, 0, 1, 0, 0, 0, 1};

// Neutral settings: white values 1, 1, 1 and identity matrices in rows 3 and 4, so each test
// changes only what it needs.
KQ_Params PrepParams()
{
    KQ_Params p = kqtest::DefaultParams();
    p.p[2][0] = p.p[2][1] = p.p[2][2] = 1.0f;
    std::copy(kIdentity, kIdentity + 9, p.p[3]);
    std::copy(kIdentity, kIdentity + 9, p.p[4]);
    return p;
}

// Row 3 takes the source space's RGB -> XYZ table, row 4 the target's XYZ -> RGB table.
void SetMatrices(KQ_Params& p, int from, int to)
{
    std::copy(ColorSpacesRGBXYZ[from], ColorSpacesRGBXYZ[from] + 9, p.p[3]);
    std::copy(ColorSpacesXYZRGB[to], ColorSpacesXYZRGB[to] + 9, p.p[4]);
}

// Runs an entry out of place, or with one buffer as both source and destination, checks that it
// returns 0 and, out of place, that the source is untouched.
Picture RunPrep(Entry e, const Picture& pic, int w, int h, KQ_Params p, bool inPlace = false)
{
    if (inPlace) {
        Picture buf = pic;
        EXPECT_EQ(e(w, h, buf.data(), buf.data(), 6, 6, &p), 0);
        return buf;
    }
    // Prefilled with 12345, so any value the kernel leaves unwritten shows up in the comparison.
    Picture src = pic, out(pic.size(), 12345);
    EXPECT_EQ(e(w, h, src.data(), out.data(), 6, 6, &p), 0);
    EXPECT_EQ(src, pic);
    return out;
}

// Clamps to 0..65535 and truncates: 65534.9 stores 65534, and -3 stores 0.
uint16_t StoreRef(double v) { return v <= 0 ? 0 : (v >= 65535 ? 65535 : (uint16_t)(int)v); }

// Greys, colours and a gradient.
Picture TestPicture(int w, int h, uint32_t seed) { return kqtest::MakePicture(w, h, seed); }

class Preparation : public ::testing::Test {
protected:
    static void SetUpTestSuite() { kqtest::InitLibrary(); }
};

// ---------------------------------------------------------------------------------------
// Colour-space tables.

struct WhiteCase {
    int row;
    double x, y, z;
};

TEST_F(Preparation, TablesAreInversePairsWithTheirWhitePoints)
{
    const double d65[3] = {0.95047, 1.0, 1.08883}, d50[3] = {0.96422, 1.0, 0.82521}, c[3] = {0.98074, 1.0, 1.18232},
                 e[3] = {1.0, 1.0, 1.0};
    // One white per table row 0..15; rows from 16 up have no entry and skip the white checks.
    const double* whites[16] = {d65, d65, d50, d65, d50, d50, d65, e, d50, d50, d50, d50, c, d65, d65, d50};
    for (int row = 0; row < KQ_COLORSPACE_COUNT; ++row) {
        SCOPED_TRACE("row " + std::to_string(row));
        Mat prod = Mul(FromFloats(ColorSpacesRGBXYZ[row]), FromFloats(ColorSpacesXYZRGB[row]));
        // k % 4 == 0 picks the diagonal entries 0, 4 and 8.
        for (int k = 0; k < 9; ++k) EXPECT_NEAR(prod[k], k % 4 == 0 ? 1.0 : 0.0, 3e-6);
        if (row < 16) {
            // An RGB -> XYZ matrix sends RGB (1, 1, 1) to its white.
            auto w = Apply(FromFloats(ColorSpacesRGBXYZ[row]), {1, 1, 1});
            for (int k = 0; k < 3; ++k) EXPECT_NEAR(w[k], whites[row][k], 2e-6);
            // The Y row of an RGB -> XYZ matrix holds the primaries' luminances, which add up to 1.
            EXPECT_NEAR(ColorSpacesRGBXYZ[row][3] + ColorSpacesRGBXYZ[row][4] + ColorSpacesRGBXYZ[row][5], 1.0, 2e-6);
        }
    }
    const float srgb[9] = {0.4124564f, 0.3575761f, 0.1804375f, 0.2126729f, 0.7151522f,
                           0.072175f,  0.0193339f, 0.119192f,  0.9503041f};
    // Exact float equality: the stored sRGB constants must be these values bit for bit.
    for (int k = 0; k < 9; ++k) EXPECT_EQ(ColorSpacesRGBXYZ[0][k], srgb[k]);
    EXPECT_EQ(ColorSpacesXYZRGB[0][0], 3.240454f);
    EXPECT_EQ(ColorSpacesXYZRGB[0][1], -1.537138f);
    EXPECT_EQ(ColorSpacesXYZRGB[0][8], 1.057225f);
    EXPECT_EQ(ColorSpacesRGBXYZ[KQ_COLORSPACE_BRADFORD][0], 0.8951f);
    EXPECT_EQ(ColorSpacesRGBXYZ[KQ_COLORSPACE_VONKRIES][0], 0.40024f);
}

// The primaries themselves: each column of an RGB -> XYZ matrix has the chromaticity of its
// primary (spot checks of three spaces with different whites).
TEST_F(Preparation, MatrixColumnsHaveThePublishedPrimaries)
{
    struct Primary {
        int row, column;
        double x, y;
    };
    const Primary cases[] = {
        {KQ_COLORSPACE_ADOBERGB, 1, 0.21, 0.71},         {KQ_COLORSPACE_PROPHOTORGB, 0, 0.7347, 0.2653},
        {KQ_COLORSPACE_PROPHOTORGB, 2, 0.0366, 0.0001}, {KQ_COLORSPACE_NTSCRGB, 2, 0.14, 0.08},
        {KQ_COLORSPACE_WIDEGAMUTRGB, 1, 0.115, 0.826},  {KQ_COLORSPACE_CIERGB, 0, 0.735, 0.265},
        {KQ_COLORSPACE_EKTASPACEPS5, 2, 0.11, 0.005},   {KQ_COLORSPACE_SMPTECRGB, 1, 0.31, 0.595},
    };
    for (const Primary& p : cases) {
        const float* m = ColorSpacesRGBXYZ[p.row];
        // The primary's column: entries column, 3 + column and 6 + column hold its X, Y and Z, and
        // each chromaticity is a component over their sum.
        double X = m[p.column], Y = m[3 + p.column], Z = m[6 + p.column];
        EXPECT_NEAR(X / (X + Y + Z), p.x, 2e-5) << p.row;
        EXPECT_NEAR(Y / (X + Y + Z), p.y, 2e-5) << p.row;
    }
}

// ---------------------------------------------------------------------------------------
// Colour-space conversion (fixed point).

TEST_F(Preparation, ConversionWithIdentityMatricesIsExact)
{
    Picture pic = TestPicture(17, 9, 2);
    // Puts both extremes and the smallest nonzero value into the first pixel.
    pic[0] = 65535, pic[1] = 0, pic[2] = 1;
    EXPECT_EQ(RunPrep(KQ_calcPixelColorSpaceConversion, pic, 17, 9, PrepParams()), pic);
}

// Greys stay grey (channels within 1 of each other and of the input) for every target space,
// also for the D50, C and E spaces whose white differs from sRGB's.
TEST_F(Preparation, ConversionKeepsGreyNeutralInEverySpace)
{
    Picture greys(4096 * 3);
    // 4096 greys spread over the full range: i * 16 + i / 256 gives 0 at i = 0 and 65535 at i =
    // 4095.
    for (int i = 0; i < 4096; ++i) greys[i * 3] = greys[i * 3 + 1] = greys[i * 3 + 2] = (uint16_t)(i * 16 + i / 256);
    greys[4095 * 3] = greys[4095 * 3 + 1] = greys[4095 * 3 + 2] = 65535;
    for (int to = 0; to < 16; ++to) {
        KQ_Params p = PrepParams();
        SetMatrices(p, KQ_COLORSPACE_SRGB, to);
        // 64 x 64 = 4096 pixels, one grey each.
        Picture out = RunPrep(KQ_calcPixelColorSpaceConversion, greys, 64, 64, p);
        int spread = 0, drift = 0;
        for (int i = 0; i < 4096; ++i) {
            int r = out[i * 3], g = out[i * 3 + 1], b = out[i * 3 + 2];
            spread = std::max(spread, std::max({r, g, b}) - std::min({r, g, b}));
            // The drift is measured on green against the input grey.
            drift = std::max(drift, std::abs(g - greys[i * 3]));
        }
        EXPECT_LE(spread, 1) << "target row " << to;
        EXPECT_LE(drift, 2) << "target row " << to;
    }
}

// Colours against the exact double product M2 * A * M1. The 10-bit coefficients cost up to
// about 0.3 % of full scale (plain truncation of the coefficients does as badly on this picture).
TEST_F(Preparation, ConversionMatchesDoubleReference)
{
    const int w = 31, h = 19;
    Picture pic = TestPicture(w, h, 4);
    const int targets[] = {KQ_COLORSPACE_SRGB, KQ_COLORSPACE_ADOBERGB, KQ_COLORSPACE_PROPHOTORGB,
                           KQ_COLORSPACE_WIDEGAMUTRGB, KQ_COLORSPACE_NTSCRGB, KQ_COLORSPACE_CIERGB};
    for (int to : targets) {
        KQ_Params p = PrepParams();
        SetMatrices(p, KQ_COLORSPACE_SRGB, to);
        // M2 · Adapted(M1, M2), that is M2 · A · M1 with A the Bradford adaptation between the two
        // whites.
        Mat m = Mul(FromFloats(p.p[4]), Adapted(FromFloats(p.p[3]), FromFloats(p.p[4])));
        Picture out = RunPrep(KQ_calcPixelColorSpaceConversion, pic, w, h, p);
        int worst = 0;
        for (size_t i = 0; i < pic.size(); i += 3) {
            auto o = Apply(m, {(double)pic[i], (double)pic[i + 1], (double)pic[i + 2]});
            for (int k = 0; k < 3; ++k) worst = std::max(worst, std::abs(out[i + k] - StoreRef(o[k])));
        }
        // 200 is about 0.31 % of 65535.
        EXPECT_LE(worst, 200) << "target row " << to;
    }
}

// ---------------------------------------------------------------------------------------
// Pre-pass against a double reference of its formulas.

struct PrePassCase {
    // denoise goes to [0][0], where a negative value turns the noise reduction off; darkToGrey
    // goes to [1][0] and white to row 2.
    const char* name;
    float denoise, darkToGrey, white[3];
    int from, to;  // -1: identity matrices
    // Passed to KQ_UI_SetPanoramaMode; nonzero makes the 3 x 3 window wrap.
    int panorama;
};

// The pre-pass in double, step by step: an optional 3 x 3 noise reduction, dark to grey, white
// balance, then the adapted source matrix and the target matrix; only the neighbour luminances and
// the centre's cut luminance are integers.
Picture PrePassReference(const Picture& pic, int w, int h, const KQ_Params& p, bool pano)
{
    Picture out(pic.size());
    const double lr = p.lumr, lg = p.lumg, lb = p.lumb;
    // The neighbours' luminance is an integer: the weights are cut to 14 bits (a weight of 0.2126
    // would become 3483) and the weighted sum is shifted right by 14.
    const int ir = (int)(p.lumr * 16383.0f), ig = (int)(p.lumg * 16383.0f), ib = (int)(p.lumb * 16383.0f);
    const double s = p.p[0][0], g = p.p[1][0];
    Mat m1 = Adapted(FromFloats(p.p[3]), FromFloats(p.p[4])), m2 = FromFloats(p.p[4]);
    // mw is the mean white value plus 1, with 0.33333 standing for a third; each channel is scaled
    // by mw minus its own white value, which is 0.99999 for 1, 1, 1.
    const double mw = ((double)p.p[2][0] + p.p[2][1] + p.p[2][2]) * 0.33333 + 1.0;
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x) {
            const uint16_t* q = &pic[((size_t)y * w + x) * 3];
            double c[3] = {(double)q[0], (double)q[1], (double)q[2]};
            auto lum = [&] { return (lr * c[0] + lg * c[1] + lb * c[2]) / 65535.0; };
            double Q = lum();
            if (s >= 0) {
                // Without wrapping, neighbours outside the picture are skipped, so n is 4 at a
                // corner and 6 on an edge.
                int mx = -1, mn = 1 << 30, n = 0;
                double sum = 0;
                for (int dy = -1; dy <= 1; ++dy)
                    for (int dx = -1; dx <= 1; ++dx) {
                        int yy = y + dy, xx = x + dx;
                        if (pano) {
                            yy = (yy + h) % h;
                            xx = (xx + w) % w;
                        } else if (yy < 0 || yy >= h || xx < 0 || xx >= w) {
                            continue;
                        }
                        const uint16_t* nq = &pic[((size_t)yy * w + xx) * 3];
                        int Yn = (nq[0] * ir + nq[1] * ig + nq[2] * ib) >> 14;
                        mx = std::max(mx, Yn), mn = std::min(mn, Yn), sum += Yn, ++n;
                    }
                // A window of a single luminance (range 0) is left alone.
                if (mx - mn >= 1) {
                    // The flatness: the range, widened by up to 11 times as s falls, is subtracted
                    // from 1 and floored at 0; s = 0.5 widens by 10.375, so a range of 25535
                    // already gives flat 0.
                    double flat = 1.0 - std::min((mx - mn) / 65535.0 * (1.0 + (1.0 - std::pow(s, 4.0)) * 10.0), 1.0);
                    // Q is a single-precision value where it is cut to an integer.
                    float Qf = (float)(lr * q[0] + lg * q[1] + lb * q[2]) / 65535.0f;
                    // a is the window's mean luminance over the centre's luminance cut to 16-bit
                    // steps; the added 0.001 keeps the divisor above 0 for black.
                    double a = (sum / n / 65535.0) / ((int)(Qf * 65535.0f) / 65535.0 + 0.001);
                    // The mixing weight s^0.25 is 1 at full strength and about 0.67 at s = 0.2.
                    double u = std::pow(s, 0.25);
                    // On flat areas each channel moves towards itself times a, and the result is
                    // mixed with the input by u.
                    for (double& v : c) v = u * (v * (1 - flat) + v * a * flat) + (1 - u) * v;
                    Q = lum();
                }
            }
            // Dark to grey: t = ((0.5 - Q) * 2)^2 is 1 at Q = 0 and 0.25 at Q = 0.25; channels
            // move towards the grey Q * 65535 by t, mixed with the input by g.
            if (Q < 0.5) {
                double t = (0.5 - Q) * 2 * (0.5 - Q) * 2;
                for (double& v : c) v = g * (v * (1 - t) + t * Q * 65535.0) + (1 - g) * v;
            }
            for (int k = 0; k < 3; ++k) c[k] *= mw - p.p[2][k];
            // The adapted source matrix first, then the target matrix, both after the white
            // balance.
            auto o = Apply(m2, Apply(m1, {c[0], c[1], c[2]}));
            for (int k = 0; k < 3; ++k) out[((size_t)y * w + x) * 3 + k] = StoreRef(o[k]);
        }
    return out;
}

TEST_F(Preparation, PrePassMatchesReference)
{
    const PrePassCase cases[] = {
        {"white balance only", -1.0f, 0.0f, {1, 1, 1}, -1, -1, 0},
        {"denoise weak", 0.2f, 0.0f, {1, 1, 1}, -1, -1, 0},
        {"denoise full", 1.0f, 0.0f, {1, 1, 1}, -1, -1, 0},
        {"denoise panorama", 0.6f, 0.0f, {1, 1, 1}, -1, -1, 1},
        {"dark to grey", -1.0f, 1.0f, {1, 1, 1}, -1, -1, 0},
        {"dark to grey half", 0.4f, 0.5f, {1, 1, 1}, -1, -1, 0},
        {"warm white", -1.0f, 0.0f, {1.1f, 1.0f, 0.85f}, -1, -1, 0},
        {"to Adobe RGB", -1.0f, 0.0f, {1, 1, 1}, KQ_COLORSPACE_SRGB, KQ_COLORSPACE_ADOBERGB, 0},
        {"to ProPhoto RGB", 0.5f, 0.3f, {0.95f, 1.0f, 1.05f}, KQ_COLORSPACE_SRGB, KQ_COLORSPACE_PROPHOTORGB, 0},
        {"to NTSC RGB", 0.3f, 0.0f, {1, 1, 1}, KQ_COLORSPACE_SRGB, KQ_COLORSPACE_NTSCRGB, 1},
    };
    struct Fx {
        const char* name;
        int w, h;
        Picture pic;
    };
    // A dark uniform picture with a full red spike inside it and a green one in the corner.
    Picture spikes = kqtest::MakeUniform(9, 7, 3000, 2500, 2000);
    spikes[(3 * 9 + 4) * 3] = 65535;
    spikes[(0 * 9 + 0) * 3 + 1] = 40000;
    const Fx fixtures[] = {{"gradient", 7, 5, TestPicture(7, 5, 1)}, {"noise", 23, 19, TestPicture(23, 19, 8)},
                           {"1x6", 1, 6, TestPicture(1, 6, 3)},        {"6x1", 6, 1, TestPicture(6, 1, 4)},
                           {"dark spikes", 9, 7, spikes},               {"black", 4, 3, kqtest::MakeUniform(4, 3, 0, 0, 0)}};
    // Every case on every fixture, out of place and in place.
    for (const PrePassCase& c : cases)
        for (const Fx& f : fixtures) {
            SCOPED_TRACE(std::string(c.name) + " on " + f.name);
            KQ_Params p = PrepParams();
            p.p[0][0] = c.denoise;
            p.p[1][0] = c.darkToGrey;
            for (int k = 0; k < 3; ++k) p.p[2][k] = c.white[k];
            if (c.from >= 0) SetMatrices(p, c.from, c.to);
            // Panorama mode is a global setting; it is reset right after the runs, before any
            // ASSERT can end the test early.
            KQ_UI_SetPanoramaMode(c.panorama);
            Picture got = RunPrep(KQ_calcPixelCombinedPrePass, f.pic, f.w, f.h, p);
            Picture inPlace = RunPrep(KQ_calcPixelCombinedPrePass, f.pic, f.w, f.h, p, true);
            Picture want = PrePassReference(f.pic, f.w, f.h, p, c.panorama);
            KQ_UI_SetPanoramaMode(0);
            EXPECT_EQ(got, inPlace);
            // Each value must lie within 1 of the reference.
            for (size_t i = 0; i < want.size(); ++i) ASSERT_LE(std::abs(got[i] - want[i]), 1) << "value " << i;
        }
}

// White values 1, 1, 1 scale by 3 * 0.33333 + 1 - 1 = 0.99999: every channel above 0 loses one.
TEST_F(Preparation, NeutralWhiteBalanceLosesOneStep)
{
    Picture pic = {65535, 1, 0, 2, 30000, 65534};
    KQ_Params p = PrepParams();
    p.p[0][0] = -1.0f;
    // Each channel is scaled by 0.99999 and truncated: 65535 gives 65534.34, stored as 65534; 1
    // gives 0; 30000 gives 29999.7, stored as 29999; zeros stay 0.
    Picture out = RunPrep(KQ_calcPixelCombinedPrePass, pic, 2, 1, p);
    EXPECT_EQ(out, (Picture{65534, 0, 0, 1, 29999, 65533}));
}

TEST_F(Preparation, PrePassKeepsGreyNeutralInEverySpace)
{
    Picture greys(1024 * 3);
    // 1024 greys, from 63 to 65535 in steps of 64.
    for (int i = 0; i < 1024; ++i) greys[i * 3] = greys[i * 3 + 1] = greys[i * 3 + 2] = (uint16_t)(i * 64 + 63);
    for (int to = 0; to < 16; ++to) {
        KQ_Params p = PrepParams();
        // The noise reduction is off, so only the white balance and the matrices act.
        p.p[0][0] = -1.0f;
        SetMatrices(p, KQ_COLORSPACE_SRGB, to);
        Picture out = RunPrep(KQ_calcPixelCombinedPrePass, greys, 32, 32, p);
        for (int i = 0; i < 1024; ++i) {
            int r = out[i * 3], g = out[i * 3 + 1], b = out[i * 3 + 2];
            ASSERT_LE(std::max({r, g, b}) - std::min({r, g, b}), 1) << "target row " << to << " grey " << greys[i * 3];
            ASSERT_LE(std::abs(g - greys[i * 3]), 2) << "target row " << to;
        }
    }
}

// Flat areas and a high one-pixel spike are left alone by the noise reduction; black stays black
// under dark to grey, and a dark saturated pixel turns nearly grey.
TEST_F(Preparation, PrePassHandWorkedCases)
{
    KQ_Params p = PrepParams();
    // Full strength, with white values 0 so that the balance scales by exactly 1.
    p.p[0][0] = 1.0f;
    p.p[2][0] = p.p[2][1] = p.p[2][2] = 0.0f;  // white balance factor m - 0 = 1
    Picture flat = kqtest::MakeUniform(5, 5, 40000, 41000, 42000);
    // A range of 0 in every window skips the noise reduction.
    EXPECT_EQ(RunPrep(KQ_calcPixelCombinedPrePass, flat, 5, 5, p), flat);
    // Strength 0.5 widens the luminance range by 1 + (1 - 0.5^4) * 10: a spike 25535 above its
    // surroundings makes the flatness q 0 and stays as it is.
    p.p[0][0] = 0.5f;
    Picture spike = kqtest::MakeUniform(5, 5, 40000, 40000, 40000);
    spike[(2 * 5 + 2) * 3] = spike[(2 * 5 + 2) * 3 + 1] = spike[(2 * 5 + 2) * 3 + 2] = 65535;
    // The spike lies 65535 - 40000 = 25535 above its surroundings.
    Picture out = RunPrep(KQ_calcPixelCombinedPrePass, spike, 5, 5, p);
    for (int k = 0; k < 3; ++k) EXPECT_EQ(out[(2 * 5 + 2) * 3 + k], 65535);

    p.p[0][0] = -1.0f;
    p.p[1][0] = 1.0f;
    Picture dark = {0, 0, 0, 3000, 300, 30};
    out = RunPrep(KQ_calcPixelCombinedPrePass, dark, 2, 1, p);
    // Q = 0 makes t = 1, so a black pixel moves to the grey 0.
    EXPECT_EQ(out[0], 0);
    EXPECT_EQ(out[1], 0);
    EXPECT_EQ(out[2], 0);
    // Q = 1109 / 65535, t = ((0.5 - Q) * 2)^2 = 0.9335: each channel keeps 6.65 % of its own value.
    double grey = 3000 * (double)p.lumr + 300 * (double)p.lumg + 30 * (double)p.lumb;
    double t = std::pow((0.5 - grey / 65535.0) * 2.0, 2.0);
    const double in[3] = {3000, 300, 30};
    for (int k = 0; k < 3; ++k) {
        EXPECT_NEAR(out[3 + k], in[k] * (1 - t) + t * grey, 1.0);
        // Each channel must end within 7 % of its original distance from grey, plus one step.
        EXPECT_LT(std::fabs(out[3 + k] - grey), 0.07 * std::fabs(in[k] - grey) + 1.0);
    }
}

// ---------------------------------------------------------------------------------------
// Re-exposure and synthetic exposure.

Picture AllValues()
{
    // 65536 pixels (a 256 x 256 picture): red takes every value once, green the same values in
    // reverse, and blue steps of 7 modulo 65536.
    Picture pic(65536 * 3);
    for (int v = 0; v < 65536; ++v) {
        pic[v * 3] = (uint16_t)v;
        pic[v * 3 + 1] = (uint16_t)(65535 - v);
        pic[v * 3 + 2] = (uint16_t)((v * 7) & 0xFFFF);
    }
    return pic;
}

TEST_F(Preparation, ReExposeMatchesCurve)
{
    const Picture pic = AllValues();
    const float pairs[][2] = {{0.5f, 0.5f}, {0.2f, 0.2f}, {0.9f, 0.9f}, {0.5f, 0.0f},
                              {0.5f, 1.0f}, {0.3f, 0.7f}, {0.8f, 0.1f}};
    for (auto& pr : pairs) {
        KQ_Params p = PrepParams();
        p.p[0][0] = pr[0];
        p.p[1][0] = pr[1];
        Picture out = RunPrep(KQ_calcPixelReExposePicture, pic, 256, 256, p);
        // The exponent in single precision, the curve in double.
        float e = std::pow(1.5f - pr[1], 1.3f) / std::pow(1.5f - pr[0], 1.3f);
        for (size_t i = 0; i < pic.size(); ++i) {
            // Truncation, not rounding, so a pair of equal values may lose one step, which the
            // check below allows.
            int want = (int)(std::pow(pic[i] / 65535.0, (double)e) * 65535.0);
            ASSERT_EQ(out[i], want) << pr[0] << " -> " << pr[1] << " at " << pic[i];
            if (pr[0] == pr[1]) {
                ASSERT_LE(pic[i] - out[i], 1);
            }
        }
        // In place must give the same bytes.
        EXPECT_EQ(RunPrep(KQ_calcPixelReExposePicture, pic, 256, 256, p, true), out);
    }
    // 0.5 -> 0: exponent 1.5^1.3.
    EXPECT_NEAR(std::pow(1.5f, 1.3f), 1.694, 1e-3);
}

// 0.5 -> 0 -> 0.5 returns each value within the steps that the dark intermediate can still tell
// apart: 1 + (1 / e) * m^(1/e - 1) for the intermediate m in 0..1, at most 3 above 1/8 of full scale.
TEST_F(Preparation, ReExposeRoundTrip)
{
    const Picture pic = AllValues();
    KQ_Params p = PrepParams();
    p.p[0][0] = 0.5f;
    p.p[1][0] = 0.0f;
    Picture dark = RunPrep(KQ_calcPixelReExposePicture, pic, 256, 256, p);
    p.p[0][0] = 0.0f;
    p.p[1][0] = 0.5f;
    Picture back = RunPrep(KQ_calcPixelReExposePicture, dark, 256, 256, p);
    // The exponent of the first step, about 1.694.
    const double e = std::pow(1.5, 1.3);
    for (size_t i = 0; i < pic.size(); ++i) {
        // A value darkened to 0 carries nothing back, and the bound would be infinite there
        // because 1/e - 1 is negative.
        if (dark[i] == 0) continue;
        double m = dark[i] / 65535.0;
        // The bound is one step plus the second curve's slope at m: at m = 1 it is 1 + 1/1.694 ≈
        // 1.59, and it grows as m shrinks.
        double bound = 1.0 + (1.0 / e) * std::pow(m, 1.0 / e - 1.0);
        ASSERT_LE(std::abs(back[i] - pic[i]), bound) << pic[i];
        if (pic[i] >= 8192) {
            ASSERT_LE(std::abs(back[i] - pic[i]), 3) << pic[i];
        }
    }
}

struct SyntheticRef {
    double k, o;
    bool brighten;
    explicit SyntheticRef(float v)
    {
        // Brightens for v above 0.5; s is the distance from 0.5 doubled, in 0..1.
        brighten = v > 0.5f;
        double s = brighten ? (v - 0.5) * 2 : (0.5 - v) * 2;
        // v = 1 gives k = 1/3 and offset 0.5, v = 0 gives k = 3 and offset -0.125, and v = 0.5
        // gives k = 1 and offset 0, the identity checked below.
        k = brighten ? 1.0 / (1.0 + 2.0 * s) : 1.0 + 2.0 * s;
        o = brighten ? 0.5 * s : -0.125 * s;
    }
};

TEST_F(Preparation, SyntheticExposureMatchesReference)
{
    const Picture pic = AllValues();
    const float values[] = {0.5f, 0.15f, 0.0f, 0.3f, 0.6f, 0.85f, 1.0f};
    for (float v : values) {
        KQ_Params p = PrepParams();
        p.p[0][0] = v;
        SyntheticRef ref(v);
        Picture out = RunPrep(KQ_calcPixelSyntheticExposePicture, pic, 256, 256, p);
        for (size_t i = 0; i < pic.size(); i += 3) {
            // The luminance is a float quantity where it is cut to the table index.
            float l = p.lumr * ((float)pic[i] / 65535.0f) + p.lumg * ((float)pic[i + 1] / 65535.0f) +
                      p.lumb * ((float)pic[i + 2] / 65535.0f);
            // The 0.001 lifts black to index 65, so pow never sees 0 with the negative exponent k
            // - 1 used for brightening.
            int idx = std::min((int)((l + 0.001f) * 65535.0f), 65535);
            // Every channel is scaled by luminance^(k - 1), so the luminance itself follows the
            // power k before the offset o is added.
            double f = std::pow(idx / 65535.0, ref.k - 1.0);
            for (int c = 0; c < 3; ++c) {
                double val = (pic[i + c] / 65535.0 * f + ref.o) * 65535.0;
                // Clamped and truncated.
                int want = val > 65535 ? 65535 : (val < 0 ? 0 : (int)val);
                ASSERT_LE(std::abs(out[i + c] - want), 1) << "v " << v << " at " << pic[i + c];
            }
        }
        if (v == 0.5f) {
            EXPECT_EQ(out, pic);
        }
        EXPECT_EQ(RunPrep(KQ_calcPixelSyntheticExposePicture, pic, 256, 256, p, true), out);
    }
}

TEST_F(Preparation, DarkToGreyMatchesReference)
{
    Picture pic = TestPicture(19, 13, 5);
    KQ_Params p = PrepParams();
    // PrepParams' defaults; the reference below reads only the luminance weights.
    Picture out = RunPrep(KQ_calcPixeldarktogrey, pic, 19, 13, p);
    EXPECT_EQ(RunPrep(KQ_calcPixeldarktogrey, pic, 19, 13, p, true), out);
    for (size_t i = 0; i < pic.size(); i += 3) {
        double l = p.lumr * (pic[i] / 65535.0) + p.lumg * (pic[i + 1] / 65535.0) + p.lumb * (pic[i + 2] / 65535.0);
        for (int c = 0; c < 3; ++c) {
            double ch = pic[i + c] / 65535.0;
            // Below luminance 0.5 each channel moves towards the luminance by t = ((0.5 - l) *
            // 2)^2, e.g. t = 0.25 at l = 0.25.
            if (l < 0.5) {
                double t = (0.5 - l) * 2 * (0.5 - l) * 2;
                ch = ch * (1 - t) + t * l;
            }
            ASSERT_LE(std::abs(out[i + c] - (int)(ch * 65535.0)), 1);
        }
    }
}

// The dispatcher reaches the same entries by name.
TEST_F(Preparation, DispatcherRunsTheSameKernels)
{
    struct Named {
        const char* name;
        Entry entry;
    };
    const Named kernels[] = {{"KQ_calcPixelCombinedPrePass", KQ_calcPixelCombinedPrePass},
                             {"KQ_calcPixelColorSpaceConversion", KQ_calcPixelColorSpaceConversion},
                             {"KQ_calcPixelReExposePicture", KQ_calcPixelReExposePicture},
                             {"KQ_calcPixelSyntheticExposePicture", KQ_calcPixelSyntheticExposePicture}};
    Picture pic = TestPicture(13, 11, 9);
    KQ_Params p = PrepParams();
    p.p[0][0] = 0.4f;
    p.p[1][0] = 0.7f;
    SetMatrices(p, KQ_COLORSPACE_SRGB, KQ_COLORSPACE_WIDEGAMUTRGB);
    for (const Named& k : kernels) {
        Picture direct = RunPrep(k.entry, pic, 13, 11, p);
        Picture src = pic, out(pic.size());
        // A copy, since the call gets a writable pointer and p is reused for the next kernel.
        KQ_Params q = p;
        // The dispatcher gets the kernel's name and the same buffers and sizes, with -1, 0 and 0
        // as the trailing arguments.
        EXPECT_EQ(KQ_UI_executeKernel(k.name, 13, 11, src.data(), out.data(), 6, 6, &q, -1, 0.0f, 0.0f), 0);
        EXPECT_EQ(out, direct) << k.name;
    }
}

// Row splits change nothing, for every preparation kernel.
TEST_F(Preparation, SameBytesForAnyThreadCount)
{
    struct Run {
        const char* name;
        Entry entry;
    };
    const Run runs[] = {{"pre-pass", KQ_calcPixelCombinedPrePass},
                        {"conversion", KQ_calcPixelColorSpaceConversion},
                        {"re-expose", KQ_calcPixelReExposePicture},
                        {"synthetic", KQ_calcPixelSyntheticExposePicture}};
    // An odd height, one that 2 and 8 divide evenly, and 1025, run on 1, 2 and 8 threads.
    for (int h : {511, 512, 1025}) {
        const int w = 21;
        Picture pic = TestPicture(w, h, (uint32_t)h);
        KQ_Params p = PrepParams();
        p.p[0][0] = 0.7f;
        p.p[1][0] = 0.3f;
        p.p[2][0] = 1.05f;
        SetMatrices(p, KQ_COLORSPACE_SRGB, KQ_COLORSPACE_PROPHOTORGB);
        for (const Run& r : runs) {
            SCOPED_TRACE(std::string(r.name) + " height " + std::to_string(h));
            Picture serial;
            {
                kqtest::ThreadCountGuard guard(1);
                serial = RunPrep(r.entry, pic, w, h, p);
            }
            for (int threads : {2, 8}) {
                kqtest::ThreadCountGuard guard(threads);
                ASSERT_TRUE(RunPrep(r.entry, pic, w, h, p) == serial) << threads;
            }
        }
    }
}

}  // namespace
