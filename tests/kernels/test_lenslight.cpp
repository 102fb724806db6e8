// Lens and light effects against slow double-precision references of their formulas.
#include <cmath>

#include "filtertest.h"
#include "kernels/kernels.h"

using namespace kqtest;

namespace {

// SetUp runs before every test, so each one starts from a freshly initialised library with
// panorama mode 0, whatever an earlier test changed.
class LensLight : public ::testing::Test {
protected:
    void SetUp() override
    {
        InitLibrary();
        KQ_UI_SetPanoramaMode(0);
    }
};

// Pixels are stored row by row with three interleaved channels, so (x, y) starts at (y * w + x) *
// 3; for w = 97, pixel (2, 1) starts at 297. The size_t cast keeps the product from overflowing
// int.
const uint16_t* At(const Picture& p, int w, int x, int y) { return &p[((size_t)y * w + x) * 3]; }
uint16_t* At(Picture& p, int w, int x, int y) { return &p[((size_t)y * w + x) * 3]; }

// Share of values that differ by more than `tol`.
double ShareOver(const Picture& a, const Picture& b, int tol)
{
    // Counts single channel values, not pixels, and reads b at a's indices, so both pictures must
    // have the same size.
    size_t n = 0;
    // Both values are cast to int before subtracting so the difference cannot wrap around as
    // unsigned.
    for (size_t i = 0; i < a.size(); ++i) n += std::abs((int)a[i] - (int)b[i]) > tol;
    return (double)n / (double)a.size();
}

// Every value read as v * (1/65535) and written back as trunc(x * 65535) in single precision:
// unchanged in the frame's sense (512 of the 65536 values come back one less).
Picture Unchanged(const Picture& src)
{
    Picture out(src.size());
    // The (int) cast truncates, which is why a value can come back one below where it started.
    for (size_t i = 0; i < src.size(); ++i) out[i] = (uint16_t)(int)((float)src[i] * (1.0f / 65535.0f) * 65535.0f);
    return out;
}

// Smooth colour ramps without noise: resampling a hair away changes a value by little.
Picture SmoothPicture(int w, int h)
{
    Picture p((size_t)w * h * 3);
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x) {
            uint16_t* o = &p[((size_t)y * w + x) * 3];
            // The red and green channels swing by 30000 around 32767.5, so they stay between about
            // 2767 and 62767 and are never clamped; truncating after adding 0.5 rounds to nearest.
            o[0] = (uint16_t)(32767.5 + 30000.0 * std::sin(x * 0.11 + y * 0.03));
            o[1] = (uint16_t)(32767.5 + 30000.0 * std::cos(y * 0.09 - x * 0.02));
            // Blue ramps along the diagonal from 0 at (0, 0) and stays below 65535 at the far
            // corner, because x + y never reaches w + h.
            o[2] = (uint16_t)(65535.0 * (x + y) / (double)(w + h));
        }
    return p;
}

// Bilinear read with edge clamping and 14-bit weights, as the library's texture reader defines it.
void RefBilinear(const uint16_t* pic, int w, int h, double x, double y, double out[3])
{
    // Columns trunc(x) and trunc(x) + 1 clamped to the picture, weights from x - trunc(x) in
    // 1/16384 (between -1 and 0 the library extrapolates).
    const int x0 = std::clamp((int)x, 0, w - 1), x1 = std::clamp(x0 + 1, 0, w - 1);
    const int y0 = std::clamp((int)y, 0, h - 1), y1 = std::clamp(y0 + 1, 0, h - 1);
    // The fractional part becomes a 14-bit weight: x = 10.25 gives fx = 4096, a quarter of the way
    // towards column 11.
    const long long fx = (long long)((x - std::trunc(x)) * 16384.0), fy = (long long)((y - std::trunc(y)) * 16384.0);
    for (int c = 0; c < 3; ++c) {
        // Reads channel c at column i and row j as a 64-bit integer, so products with the weights
        // cannot overflow.
        auto P = [&](int i, int j) { return (long long)pic[((size_t)j * w + i) * 3 + c]; };
        // The two rows are blended first, in each column, and then the columns; each step shifts
        // 14 bits away. With rows 1000 and 2000 and fy = 8192, l = (8192 * 2000 + 8192 * 1000) >>
        // 14 = 1500.
        const long long l = (fy * P(x0, y1) + (16384 - fy) * P(x0, y0)) >> 14;
        const long long r = (fy * P(x1, y1) + (16384 - fy) * P(x1, y0)) >> 14;
        // Only the final blend is scaled to 0..1; the integer steps in between truncate, just as
        // the 14-bit weights demand.
        out[c] = (double)((fx * r + (16384 - fx) * l) >> 14) / 65535.0;
    }
}

// --- LensFlare ---------------------------------------------------------------------------------

struct SRefElement {
    // u places the element on the line from the light (u = 0) towards the picture centre (u = 1),
    // as traced in RefLensFlare. s scales its radius, kind picks the profile in RefProfile, and r,
    // g, b are the per-channel weights.
    double u, s;
    int kind;
    double r, g, b;
};
// The reference flare is built from these 19 rows, so any change in the kernel's elements shows up
// as a mismatch in LensFlareMatchesTheElementTable.
const SRefElement kElements[19] = {
    {-0.72, 0.11, 3, 0.12, 0.12, 0.26}, {-0.55, 0.04, 2, 0.12, 0.28, 0.16}, {-0.3, 0.15, 1, 0.16, 0.15, 0.1},
    {0, 1.0, 2, 0.4, 0.4, 0.4},         {0, 0.43, 4, 0.08, 0.04, 0.04},     {0.55, 0.1, 3, 0.1, 0.1, 0.26},
    {0.6, 0.2, 3, 0.12, 0.12, 0.26},    {0.65, 0.13, 3, 0.15, 0.2, 0.25},   {0.9, 0.11, 3, 0.18, 0.17, 0.12},
    {1.05, 0.01, 2, 0.1, 0.3, 0.1},     {1.2, 0.02, 2, 0.1, 0.2, 0.1},      {1.35, 0.12, 3, 0.18, 0.17, 0.12},
    {1.45, 0.17, 3, 0.18, 0.17, 0.12},  {1.48, 0.08, 3, 0.18, 0.17, 0.12},  {1.7, 0.09, 3, 0.08, 0.14, 0.06},
    {1.73, 0.04, 2, 0.06, 0.08, 0.16},  {2.1, 0.28, 3, 0.19, 0.17, 0.04},   {2.4, 0.5, 4, 0.1, 0.1, 0.1},
    {2.9, 0.9, 4, 0.09, 0.05, 0.03}};

double RefProfile(int kind, double rho)
{
    // ring(0.45) = 0.5, ring(0.9) = 1 and ring(1.0) = 0.
    auto ring = [](double q) { return q < 0.9 ? q / 0.9 : (q - 0.9) * -10.0 + 1.0; };
    const double k = 1.0 - rho;
    if (kind == 1) return ring(rho);
    if (kind == 2) return k * k;
    if (kind == 3) return ring(1.0 - std::pow(k * k * k, 0.25));
    if (rho < 0.9) return 0.0;
    return rho < 0.95 ? (rho - 0.9) * 20.0 : (rho - 0.95) * -20.0 + 1.0;
}

// Each pixel starts from its source value. Every element that covers it adds profile times colour
// weight times intensity p[0][0], and the sum is written once per channel.
Picture RefLensFlare(const Picture& src, int w, int h, const KQ_Params& p)
{
    Picture out(src.size());
    // m is half the shorter side. For 97 x 64 with the light at (0.75, 0.35), m = 32 and the light
    // sits at (72.75, 22.4).
    const double m = std::min(w, h) * 0.5, lx = p.p[2][0] * w, ly = p.p[2][1] * h;
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x) {
            double c[3];
            for (int ch = 0; ch < 3; ++ch) c[ch] = At(src, w, x, y)[ch] / 65535.0;
            for (const SRefElement& e : kElements) {
                // For the light above and the element with u = -0.72: X = 72.75 - 0.72 * (48.5 -
                // 72.75) = 90.21, beyond the light and away from the centre.
                const double X = lx + e.u * (0.5 * w - lx), Y = ly + e.u * (0.5 * h - ly);
                // The radius equals s * min(w, h) * size. With m = 32, s = 1 and size 0.5, r = 32.
                // A size of 0 gives r = 0 for every element.
                const double r = m * e.s * 2.0 * p.p[1][0];
                const double d2 = (X - x) * (X - x) + (Y - y) * (Y - y);
                // The test is strict and negated: the rim itself is skipped, and with r = 0 no
                // pixel qualifies, so the picture is left as it is.
                if (!(d2 < r * r)) continue;
                const double f = RefProfile(e.kind, std::sqrt(d2 / (r * r)));
                c[0] += f * e.r * p.p[0][0];
                c[1] += f * e.g * p.p[0][0];
                c[2] += f * e.b * p.p[0][0];
            }
            for (int ch = 0; ch < 3; ++ch) At(out, w, x, y)[ch] = (uint16_t)RefWrite(c[ch]);
        }
    return out;
}

// Starts from FilterParams() and sets only the four slots the flare reads: intensity, size, and
// the light position as fractions of the width and height.
KQ_Params FlareParams(float intensity, float size, float lx, float ly)
{
    KQ_Params p = FilterParams();
    p.p[0][0] = intensity;
    p.p[1][0] = size;
    p.p[2][0] = lx;
    p.p[2][1] = ly;
    return p;
}

TEST_F(LensLight, LensFlareMatchesTheElementTable)
{
    const int w = 97, h = 64;
    const Picture src = MakePicture(w, h, 3);
    for (const KQ_Params& p : {FlareParams(0.25f, 0.5f, 0.75f, 0.35f), FlareParams(0.9f, 0.8f, 0.1f, 0.9f),
                               FlareParams(0.6f, 0.3f, 0.5f, 0.5f)}) {
        // r starts at 99, so the check below fails unless RunFilter stores the kernel's result of
        // 0.
        int r = 99;
        const Picture out = RunFilter(KQ_calcPixelLensFlare, w, h, src, p, false, &r);
        EXPECT_EQ(r, 0);
        const Picture ref = RefLensFlare(src, w, h, p);
        // Allows one step of difference between the kernel's single precision and the double
        // reference.
        EXPECT_LE(MaxDiff(out, ref), 1) << "intensity " << p.p[0][0];
        // Makes sure that these parameters do light up the picture, so that agreement with the
        // reference is not just two untouched copies.
        EXPECT_GT(ShareOver(out, Unchanged(src), 100), 0.05) << "the flare must add light";
    }
}

TEST_F(LensLight, LensFlareOfSizeZeroLeavesThePicture)
{
    const int w = 40, h = 30;
    const Picture src = MakePicture(w, h, 4);
    // With size 0 every radius is 0, so the output must equal the float round trip exactly;
    // Unchanged is compared rather than src because of the values that drop by one.
    EXPECT_TRUE(RunFilter(KQ_calcPixelLensFlare, w, h, src, FlareParams(1.0f, 0.0f, 0.3f, 0.3f)) == Unchanged(src));
}

TEST_F(LensLight, LensFlareWithTheLightInTheCentreIsSymmetric)
{
    // All elements sit on the centre: the added light depends on the distance alone.
    // Centre (20, 20): mirrored columns x and 40 - x, and the transposed pixel, match.
    const int w = 40, h = 40;
    // Light at (0.5, 0.5) on a 40 x 40 picture gives (20, 20), the centre itself, so every element
    // is centred there whatever its u.
    const Picture src = MakeUniform(w, h, 1000, 1000, 1000);
    const Picture out = RunFilter(KQ_calcPixelLensFlare, w, h, src, FlareParams(0.5f, 0.6f, 0.5f, 0.5f));
    // The loops start at 1: for x = 0 the mirror column w - x = 40 lies outside the picture.
    for (int y = 1; y < h; ++y)
        for (int x = 1; x < w; ++x)
            for (int ch = 0; ch < 3; ++ch) {
                ASSERT_NEAR(At(out, w, x, y)[ch], At(out, w, w - x, y)[ch], 1) << x << "," << y;
                ASSERT_NEAR(At(out, w, x, y)[ch], At(out, w, y, x)[ch], 1) << x << "," << y;
            }
    // At distance 0 only the kind 2 rows give light; rings and kinds 3 and 4 give 0. Their red
    // weights add up to 0.78, times intensity 0.5, which is about 25560 on top of 1000.
    EXPECT_GT(At(out, w, 20, 20)[0], 20000) << "the centre disc adds up to 0.4 * 0.5 of full scale";
}

// --- Regenbogen --------------------------------------------------------------------------------

const int kSpec[3][23] = {
    {0, 135, 125, 69, 18, 8, 4, 5, 9, 27, 70, 135, 196, 235, 250, 253, 254, 254, 253, 253, 250, 176, 0},
    {0, 2, 6, 21, 57, 118, 183, 229, 248, 253, 254, 254, 252, 247, 234, 209, 172, 126, 83, 49, 26, 12, 0},
    {0, 127, 182, 228, 244, 249, 238, 203, 143, 78, 31, 10, 5, 4, 4, 4, 5, 11, 19, 25, 21, 12, 0}};

// Pixels outside the band come from Unchanged, so they match the kernel's untouched round trip.
Picture RefRegenbogen(const Picture& src, int w, int h, const KQ_Params& p)
{
    Picture out = Unchanged(src);
    // D is the longer side. b = 1 - (0.24 * width + 0.01), which lies between 0.75 and 0.99 for
    // widths 0..1.
    const double D = std::max(w, h), b = 1.0 - (0.24 * p.p[2][0] + 0.01);
    const double cx = p.p[5][0] * w, cy = (0.3 + p.p[5][1]) * h;
    // The band runs from Ri to Ro around the centre. For 120 x 80, radius 0.5 and width 0.4, b =
    // 0.894, so Ri = 53.64 and Ro = 66.36.
    const double Ri = D * p.p[1][0] * b, Ro = D * p.p[1][0] * (2.0 - b);
    const double g = 1.0 / (2.0 - 2.0 * b);
    const double a0 = 0.4 * p.p[3][0], a1 = 0.6 + 0.4 * p.p[4][0], fade = 0.5 + 0.4 * p.p[4][0];
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x) {
            // dy = cy - y is positive above the centre.
            const double dx = cx - x, dy = cy - y, o = dx * dx + dy * dy;
            // With a radius of 0 both radii are 0, so every pixel is skipped.
            if (o <= Ri * Ri || o >= Ro * Ro) continue;
            // a lies in (-1, 1]. Rows below the centre give a < 0, which is below any a0 >= 0, so
            // they are never touched. Pixels left of the centre give a near 0 and pixels right of
            // it a near 1.
            const double a = std::atan2(dy, dx) / M_PI;
            if (a < a0 || a > a1) continue;
            // v runs from 0 at Ri to 1 at Ro. At o = Ri^2, sqrt(o / Ro^2) * (2 - b) = b, and b - b
            // = 0; at Ro it is (2 - 2b) * g = 1.
            const double v = (std::sqrt(o / (Ro * Ro)) * (2.0 - b) - b) * g;
            const double e = (std::sin(6.35 * a * M_PI) + std::cos(5.39 * a * M_PI)) * 0.03 + 1.0;
            // e stays within 1 +/- 0.06, so A bends v only slightly around 0.5 and keeps it in [0,
            // 1]. B then spans spectrum positions 0..22.
            const double A = v > 0.5 ? 0.5 + 0.5 * std::pow(2.0 * (v - 0.5), e) : 0.5 - 0.5 * std::pow(2.0 * (0.5 - v), e);
            const double B = 22.0 * A;
            // t is a triangle peaking at B = 11 and falling to 0 at 0 and 22.
            double t = std::pow(std::max(0.0, 1.0 - std::fabs(B - 11.0) / 11.0), 0.85);
            // Fades in over the first 0.1 of angle past a0.
            if (a < a0 + 0.1) t *= std::pow(std::max(0.0, (a - a0) * 10.0), 0.75);
            // fade + 0.1 equals a1, so the right end fades out exactly at the angle where pixels
            // stop being drawn.
            if (a > fade) t *= std::pow(std::max(0.0, (a - fade) * -10.0 + 1.0), 0.75);
            // B may reach 22 near the outer edge; clamping i0 and i1 to 22 keeps the read inside
            // the 23 columns.
            const int i0 = std::clamp((int)B, 0, 22), i1 = std::min(i0 + 1, 22);
            const double fr = B - (int)B;
            // (cos + sin) * 0.5 lies in [-1, 1], so the white mix before t lies between 0.01 and
            // 0.59.
            const double wh = ((std::cos(5.73 * a * M_PI) + std::sin(7.31 * a * M_PI)) * 0.5 * 0.29 + 0.3) * t;
            for (int ch = 0; ch < 3; ++ch) {
                const double s = (kSpec[ch][i0] * (1.0 - fr) + kSpec[ch][i1] * fr) / 256.0;
                // The spectrum colour is pulled towards grey 0.5 by wh, scaled by t and intensity,
                // and added to the source value.
                const double c = (s * (1.0 - wh) + 0.5 * wh) * t * p.p[0][0] + At(src, w, x, y)[ch] / 65535.0;
                At(out, w, x, y)[ch] = (uint16_t)RefWrite(c);
            }
        }
    return out;
}

// p[5] places the arc centre at (px * w, (0.3 + py) * h).
KQ_Params BowParams(float intensity, float radius, float width, float left, float right, float px, float py)
{
    KQ_Params p = FilterParams();
    p.p[0][0] = intensity;
    p.p[1][0] = radius;
    p.p[2][0] = width;
    p.p[3][0] = left;
    p.p[4][0] = right;
    p.p[5][0] = px;
    p.p[5][1] = py;
    return p;
}

TEST_F(LensLight, RegenbogenMatchesTheSpectrumFormula)
{
    const int w = 120, h = 80;
    const Picture src = MakePicture(w, h, 5);
    for (const KQ_Params& p : {BowParams(0.5f, 0.5f, 0.4f, 0.1f, 0.9f, 0.5f, 0.5f),
                               BowParams(1.0f, 0.3f, 1.0f, 0.0f, 1.0f, 0.4f, 0.2f),
                               BowParams(0.7f, 0.45f, 0.0f, 0.3f, 0.5f, 0.6f, 0.4f)}) {
        const Picture out = RunFilter(KQ_calcPixelRegenbogen, w, h, src, p);
        const Picture ref = RefRegenbogen(src, w, h, p);
        EXPECT_LE(MaxDiff(out, ref), 2) << "radius " << p.p[1][0];

        // More than 1% of values must move by over 50, so these cases do draw an arc.
        EXPECT_GT(ShareOver(out, Unchanged(src), 50), 0.01) << "the arc must add colour";
    }
}

TEST_F(LensLight, RegenbogenLeavesEverythingBelowTheCentreAndARadiusOfZero)
{
    const int w = 90, h = 70;
    const Picture src = MakePicture(w, h, 6);
    KQ_Params p = BowParams(1.0f, 0.6f, 0.5f, 0.0f, 1.0f, 0.5f, 0.1f);
    const Picture out = RunFilter(KQ_calcPixelRegenbogen, w, h, src, p);
    const Picture same = Unchanged(src);
    // 0.4 * 70 = 28. From row 29 on, dy < 0, so a < 0 = a0 and every pixel there is skipped.
    const int cy = (int)((0.3 + 0.1) * h);  // arc centre row
    for (int y = cy + 1; y < h; ++y)
        for (int x = 0; x < w; ++x)
            for (int ch = 0; ch < 3; ++ch) ASSERT_EQ(At(out, w, x, y)[ch], At(same, w, x, y)[ch]) << x << "," << y;
    // A radius of 0 makes Ri = Ro = 0, so every pixel fails the ring test and the output equals
    // the round trip exactly.
    p.p[1][0] = 0.0f;
    EXPECT_TRUE(RunFilter(KQ_calcPixelRegenbogen, w, h, src, p) == same);
}

TEST_F(LensLight, RegenbogenBandEdgesStayInsideTheSpectrum)
{
    // Pixels next to the outer edge take spectrum positions up to 22; sweeping radii makes the
    // outer edge pass through many pixel distances (the sanitizer build checks the reads).
    const int w = 64, h = 48;
    const Picture src = MakePicture(w, h, 7);
    for (int k = 0; k <= 40; ++k) {
        // Radii run from 0.05 to 0.85 in steps of 0.02, and widths cycle through 0, 0.25 .. 1.
        const KQ_Params p = BowParams(1.0f, 0.05f + 0.02f * (float)k, (float)(k % 5) * 0.25f, 0.0f, 1.0f, 0.5f, 0.3f);
        const Picture out = RunFilter(KQ_calcPixelRegenbogen, w, h, src, p);
        EXPECT_LE(MaxDiff(out, RefRegenbogen(src, w, h, p)), 2) << k;
    }
}

// --- Bubble ------------------------------------------------------------------------------------

Picture RefBubble(const Picture& src, int w, int h, const KQ_Params& p)
{
    // Pixels that no bubble covers keep 0, which is why the corners between bubbles stay black.
    Picture out(src.size(), 0);
    std::vector<double> height((size_t)w * h, 0.0);
    // The cell size a grows with p[0][0]: raster 0 gives a = 3. n and v are trunc(a + 0.05), and n
    // is at least 1.
    const double a = p.p[0][0] * std::min(w, h) * 0.05 + 3.0;
    const int n = std::max(1, (int)(a + 0.05));
    const double v = (int)(a + 0.05);
    // own mixes each pixel's own colour with its cell mean. The light direction is p[2] shifted so
    // that 0.5 means straight on.
    const double own = p.p[1][0], lx = p.p[2][0] - 0.5, ly = p.p[2][1] - 0.5;
    for (int y0 = 0; y0 < h; y0 += n)
        for (int x0 = 0; x0 < w; x0 += n) {
            const int x1 = std::min(x0 + n, w), y1 = std::min(y0 + n, h);
            double mean[3] = {0, 0, 0};
            for (int y = y0; y < y1; ++y)
                for (int x = x0; x < x1; ++x)
                    for (int c = 0; c < 3; ++c) mean[c] += At(src, w, x, y)[c];
            for (double& m : mean) m /= (double)((x1 - x0) * (y1 - y0));
            // q lies between 0.1667 for black and about 1.1666 for white. Grey 13107 gives (39321
            // + 32767.5) / 65535 * 0.3333 = 0.3666.
            const double q = (mean[0] + mean[1] + mean[2] + 32767.5) / 65535.0 * 0.3333;
            const double r = q * a;
            // The centre is the cell's integer midpoint: cells 50..54 give (52, 52).
            const int cx = (x0 + x1) >> 1, cy = (y0 + y1) >> 1;
            const int o = (int)(v * q * 0.5), reach = (int)((q * 0.5 + 1.0) * v);
            // The drawing window reaches from x0 - o to x0 + reach, clamped to the picture.
            for (int y = std::clamp(y0 - o, 0, h); y < std::clamp(y0 + reach, 0, h); ++y)
                for (int x = std::clamp(x0 - o, 0, w); x < std::clamp(x0 + reach, 0, w); ++x) {
                    const double dx = x - cx, dy = y - cy, d2 = dx * dx + dy * dy;
                    if (!(d2 < r * r)) continue;
                    const double hv = 1.0 - std::sqrt(d2) / (r + 0.001);
                    // Only a higher hv takes the pixel over, so where bubbles overlap the taller
                    // one wins and a tie keeps the earlier cell.
                    if (!(hv > height[(size_t)y * w + x])) continue;
                    height[(size_t)y * w + x] = hv;
                    const double z = std::sqrt(hv);
                    const double nx = dx / v, ny = dy / v;
                    // The denominator is used as written and shapes sigma; the test depends on it
                    // matching the kernel.
                    const double sigma = (lx * nx + ly * ny + z) / (std::sqrt(nx * nx + ny * ny + z * z) * (lx * lx + ly * ly + 1.0));
                    // The sigma^16 highlight is added to the shading z = sqrt(hv).
                    const double M = std::pow(sigma, 16.0) + z;
                    for (int c = 0; c < 3; ++c)
                        At(out, w, x, y)[c] = (uint16_t)RefWriteRaw((At(src, w, x, y)[c] * own + (1.0 - own) * mean[c]) * M);
                }
        }
    return out;
}

TEST_F(LensLight, BubbleMatchesTheCellFormula)
{
    const int w = 83, h = 61;
    const Picture src = MakePicture(w, h, 8);
    KQ_Params p = FilterParams();
    // Raster 0 and 0.25 both give n = 3 (a = 3 and 3.7625); raster 1 gives a = 6.05 and n = 6.
    for (float raster : {0.0f, 0.25f, 1.0f}) {
        p.p[0][0] = raster;
        p.p[1][0] = 0.5f;
        p.p[2][0] = 0.65f;
        p.p[2][1] = 0.35f;
        int r = 99;
        // r starts at 99, so the check below proves that RunFilter stored 0.
        const Picture out = RunFilter(KQ_calcPixelBubble, w, h, src, p, false, &r);
        EXPECT_EQ(r, 0);
        const Picture ref = RefBubble(src, w, h, p);
        // Depth ties between neighbouring bubbles may fall either way in single precision.
        EXPECT_LT(ShareOver(out, ref, 2), 0.002) << "raster " << raster;
    }
}

TEST_F(LensLight, BubbleSizeFollowsBrightnessAndLeavesCornersBlack)
{
    // Cell size a = 0.5 * 100 * 0.05 + 3 = 5.5 (n = 5, cells 50..54), centre (52, 52);
    // q = (R + G + B + 32767.5) / 65535 * 0.3333, bubble radius q a.
    const int w = 100, h = 100;
    KQ_Params p = FilterParams();
    p.p[0][0] = 0.5f;
    p.p[1][0] = 0.0f;
    p.p[2][0] = 0.5f;
    p.p[2][1] = 0.5f;
    // Counts pixels with nonzero green in the 15 x 15 block 45..59, which covers exactly the nine
    // cells 45..49, 50..54 and 55..59.
    auto covered = [&](uint16_t v) {
        // With own = 0 each pixel is its cell mean times the shading, so only covered pixels can
        // be nonzero.
        const Picture out = RunFilter(KQ_calcPixelBubble, w, h, MakeUniform(w, h, v, v, v), p);
        int n = 0;
        for (int y = 45; y < 60; ++y)
            for (int x = 45; x < 60; ++x) n += At(out, w, x, y)[1] > 0;
        return n;
    };
    // Counts integer offsets strictly inside radius r. For r = 2.0165 that is 9 offsets within one
    // step of the centre plus the 4 at distance 2, 13 in all; the +/-8 window holds radii up to 8.
    auto discPixels = [](double r) {
        int n = 0;
        for (int dy = -8; dy <= 8; ++dy)
            for (int dx = -8; dx <= 8; ++dx) n += dx * dx + dy * dy < r * r;
        return n;
    };
    // Black: r = a/6 = 0.92, only the centre; it is black anyway, so nothing lights up.
    EXPECT_EQ(covered(0), 0);
    // Grey 0.2: q = 0.3666, r = 2.02: the 13 pixels of that disc in each of the nine cells
    // around, none overlapping.
    EXPECT_EQ(covered(13107) / 9, discPixels((3 * 13107 + 32767.5) / 65535.0 * 0.3333 * 5.5));
    // Brighter cells give larger bubbles; the corners between grey bubbles stay black.
    EXPECT_GT(covered(30000), covered(13107));
    const Picture grey = RunFilter(KQ_calcPixelBubble, w, h, MakeUniform(w, h, 13107, 13107, 13107), p);
    // (50, 50) is sqrt(8) = 2.83 from centre (52, 52), outside r = 2.02, and further still from
    // the neighbouring centres.
    EXPECT_EQ(At(grey, w, 50, 50)[0], 0);
    EXPECT_GT(At(grey, w, 52, 52)[0], 0);
}

// --- WaveDistort -------------------------------------------------------------------------------

Picture RefWaveDistort(const Picture& src, int w, int h, const KQ_Params& p)
{
    // Two waves are applied. The first moves the read position, which is sampled bilinearly or set
    // to black when it falls outside the picture. The luminance found there shifts a second wave
    // at three times the frequency, and that wave sets the reflection factor f, which the mask
    // curve p[5] applies according to the same luminance.
    Picture out(src.size());
    const double t = p.anim_count;
    // A frequency of 1 gives three whole periods across the width or the height.
    const double kx = 6.0 * M_PI * p.p[0][0] / w, ky = 6.0 * M_PI * p.p[1][0] / h;
    const double ax = 0.1 * p.p[2][0], ay = 0.1 * p.p[3][0], z = 1.0 / (p.p[4][0] + 1.0);
    // z = 1 / (zoom + 1) scales positions about the centre: zoom 0 leaves them, zoom 1 maps column
    // 0 of 96 to 24.
    auto zoom = [&](double pos, double size) { return ((pos / size - 0.5) * z + 0.5) * size; };
    // S(k, term): the sine at table index trunc(k / 2pi * 65535 * term) mod 65536 of a table of
    // one period over 65535 steps; C the same with the cosine.
    auto phase = [](double k, double term) {
        // The cast truncates towards zero. A negative index keeps its low 16 bits in two's
        // complement, so i = -1 reads entry 65535.
        const long long i = (long long)(k / (2.0 * M_PI) * 65535.0 * term);
        return 2.0 * M_PI * (double)(i & 0xFFFF) / 65535.0;
    };
    auto S = [&](double k, double term) { return std::sin(phase(k, term)); };
    auto C = [&](double k, double term) { return std::cos(phase(k, term)); };
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x) {
            uint16_t* o = At(out, w, x, y);
            const double X1 = zoom(w * ax * S(kx, x + y + 5.0 * t) + x, w);
            const double Y1 = zoom(h * ay * C(ky, y - x - 6.7 * t) + y, h);
            if (X1 < 0 || X1 >= w || Y1 < 0 || Y1 >= h) {
                o[0] = o[1] = o[2] = 0;
                continue;
            }
            double c[3];
            RefBilinear(src.data(), w, h, X1, Y1, c);
            const double L = p.lumr * c[0] + p.lumg * c[1] + p.lumb * c[2];
            const double N = x + 0.1 * w * L, O = y - 0.1 * h * L;
            const double X2 = zoom(1.5 * w * ax * S(3 * kx, N + O + 2.1 * t) + N, w);
            const double Y2 = zoom(1.5 * h * ay * C(3 * ky, O - N - 2.5 * t) + O, h);
            // The sum of S and C stays within +/-2, so the power lies in [0, 1] and f in [1.001,
            // 1.501].
            const double f =
                1.001 + 0.5 * std::pow(1.0 - 0.5 * std::fabs(S(1.7 * kx, X2 + Y2 - 1.3 * t) + C(2.1 * ky, Y2 - X2 + 1.9 * t)),
                                       4.0);
            const double m = RefSpline(p.p[5], L);
            // c * (1 - m) + c * f * m is c * (1 + (f - 1) * m), so a mask of 0 keeps the sampled
            // colour.
            for (int ch = 0; ch < 3; ++ch) o[ch] = (uint16_t)RefWrite(c[ch] * (1.0 - m) + c[ch] * f * m);
        }
    return out;
}

KQ_Params WaveParams(float fx, float fy, float ax, float ay, float zoom, float anim)
{
    KQ_Params p = FilterParams();
    p.p[0][0] = fx;
    p.p[1][0] = fy;
    p.p[2][0] = ax;
    p.p[3][0] = ay;
    p.p[4][0] = zoom;
    SetFlatMask(p.p[5], 1.0f);
    p.p[5][7] = 0.3f;  // a curve that is not flat: the reflection depends on the luminance
    p.anim_count = anim;
    return p;
}

TEST_F(LensLight, WaveDistortMatchesTheWaveFormula)
{
    const int w = 96, h = 72;
    const Picture src = SmoothPicture(w, h);
    for (const KQ_Params& p : {WaveParams(0.3f, 0.3f, 0.3f, 0.3f, 0.0f, 0.0f), WaveParams(0.8f, 0.1f, 1.0f, 0.5f, 0.5f, 3.0f),
                               WaveParams(0.05f, 0.6f, 0.2f, 1.0f, 1.0f, 17.0f)}) {
        int r = 99;
        const Picture out = RunFilter(KQ_calcPixelWaveDistort, w, h, src, p, false, &r);
        EXPECT_EQ(r, 0);
        const Picture ref = RefWaveDistort(src, w, h, p);
        // A phase index may round one step the other way in single precision, and pixels at
        // the picture's edge may fall on either side of it.
        EXPECT_LT(ShareOver(out, ref, 24), 0.005) << "anim " << p.anim_count;
        EXPECT_LT(ShareOver(out, ref, 4), 0.02) << "anim " << p.anim_count;
    }
}

TEST_F(LensLight, WaveDistortAnimationCounterShiftsThePhase)
{
    const int w = 80, h = 60;
    const Picture src = SmoothPicture(w, h);
    const Picture a0 = RunFilter(KQ_calcPixelWaveDistort, w, h, src, WaveParams(0.3f, 0.3f, 0.5f, 0.5f, 0.0f, 0.0f));
    const Picture a0again = RunFilter(KQ_calcPixelWaveDistort, w, h, src, WaveParams(0.3f, 0.3f, 0.5f, 0.5f, 0.0f, 0.0f));
    const Picture a1 = RunFilter(KQ_calcPixelWaveDistort, w, h, src, WaveParams(0.3f, 0.3f, 0.5f, 0.5f, 0.0f, 1.0f));
    // Two identical calls must give identical pictures, so nothing carries over from one run to
    // the next.
    EXPECT_TRUE(a0 == a0again);
    EXPECT_GT(ShareOver(a0, a1, 50), 0.2) << "counter 1 must move the waves";
    const KQ_Params p1 = WaveParams(0.3f, 0.3f, 0.5f, 0.5f, 0.0f, 1.0f);
    EXPECT_LT(ShareOver(a1, RefWaveDistort(src, w, h, p1), 24), 0.01);
}

TEST_F(LensLight, WaveDistortWithoutAmplitudeKeepsTheGeometry)
{
    // X1 = x, Y1 = y: only the reflection changes the colours, by a factor 1.001 .. 1.501.
    const int w = 50, h = 40;
    const Picture src = MakeUniform(w, h, 20000, 30000, 10000);
    KQ_Params p = WaveParams(0.3f, 0.3f, 0.0f, 0.0f, 0.0f, 0.0f);
    // Undoes the 0.3 knot that WaveParams sets, so m = 1 everywhere and every value becomes c * f.
    SetFlatMask(p.p[5], 1.0f);
    const Picture out = RunFilter(KQ_calcPixelWaveDistort, w, h, src, p);
    for (size_t i = 0; i < out.size(); ++i) {
        const double ratio = (double)out[i] / (double)src[i];
        // The bounds leave half a step of margin around 1.001 and 1.501. The source has no zeros,
        // so the ratio is defined.
        ASSERT_GE(ratio, 1.0005) << i;
        ASSERT_LE(ratio, 1.5015) << i;
    }
}

TEST_F(LensLight, WaveDistortWritesBlackOutsideThePicture)
{
    // A strong horizontal wave pushes positions past the left and right edges.
    const int w = 60, h = 30;
    const Picture src = MakeUniform(w, h, 40000, 40000, 40000);
    // An amplitude of 1 moves positions by up to 0.1 * 60 = 6 columns, so pixels near the left and
    // right edges read from outside the picture.
    const KQ_Params p = WaveParams(0.5f, 0.5f, 1.0f, 0.0f, 0.0f, 0.0f);
    const Picture out = RunFilter(KQ_calcPixelWaveDistort, w, h, src, p);
    const Picture ref = RefWaveDistort(src, w, h, p);
    int black = 0;
    // Counts pixels with all three channels 0; a uniform 40000 source cannot give that any other
    // way.
    for (size_t i = 0; i < out.size(); i += 3) black += out[i] == 0 && out[i + 1] == 0 && out[i + 2] == 0;
    EXPECT_GT(black, 10);
    EXPECT_LT(ShareOver(out, ref, 24), 0.02);
}

TEST_F(LensLight, InPlaceGivesTheSamePicture)
{
    const int w = 70, h = 45;
    const Picture src = MakePicture(w, h, 11);
    struct Case {
        FilterEntry f;
        KQ_Params p;
    };
    KQ_Params bubble = FilterParams();
    bubble.p[0][0] = 0.3f;
    bubble.p[1][0] = 0.4f;
    const Case cases[] = {{KQ_calcPixelLensFlare, FlareParams(0.5f, 0.5f, 0.7f, 0.3f)},
                          {KQ_calcPixelRegenbogen, BowParams(0.8f, 0.5f, 0.4f, 0.1f, 0.9f, 0.5f, 0.5f)},
                          {KQ_calcPixelBubble, bubble},
                          {KQ_calcPixelWaveDistort, WaveParams(0.3f, 0.4f, 0.6f, 0.6f, 0.2f, 2.0f)}};
    for (const Case& c : cases)
        EXPECT_TRUE(RunFilter(c.f, w, h, src, c.p, true) == RunFilter(c.f, w, h, src, c.p, false));
}

}  // namespace
