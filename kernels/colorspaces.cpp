// Colour-space matrices. Rows 1..15 were computed by scripts/gen_colorspaces.py from each
// space's published CIE xy primaries and reference white (tristimulus values, Y = 1:
// D65 0.95047 1 1.08883, D50 0.96422 1 0.82521, C 0.98074 1 1.18232, E 1 1 1):
//   M = [Xr Xg Xb; Yr Yg Yb; Zr Zg Zb] * diag(S),  S = P^-1 * W,
// with the primaries' XYZ (x/y, 1, (1-x-y)/y) as columns of P, in exact rational arithmetic
// rounded to 7 significant digits; the inverses likewise. Row 0 (sRGB) is the commonly
// published matrix pair. Rows 16 and 17 are the Bradford and von Kries cone-response matrices.
// The white-point adaptation is A = B^-1 * diag((B*Wt) / (B*Ws)) * B with B the Bradford matrix.
#include "kernels/colorspaces.h"

#include <cmath>
#include <cstdlib>

const float ColorSpacesRGBXYZ[KQ_COLORSPACE_COUNT][9] = {
    // sRGB (D65)
    {0.4124564f, 0.3575761f, 0.1804375f,
     0.2126729f, 0.7151522f, 0.072175f,
     0.0193339f, 0.119192f, 0.9503041f},
    // Adobe RGB (1998) (D65)
    {0.5767309f, 0.185554f, 0.1881852f,
     0.2973769f, 0.6273491f, 0.07527406f,
     0.02703426f, 0.07068722f, 0.9911085f},
    // ProPhoto RGB (D50)
    {0.7976749f, 0.1351917f, 0.03135335f,
     0.2880402f, 0.7118741f, 8.56649e-05f,
     0.0f, 0.0f, 0.82521f},
    // Apple RGB (D65)
    {0.4497288f, 0.3162486f, 0.1844926f,
     0.2446525f, 0.6720283f, 0.08331922f,
     0.02518481f, 0.1411824f, 0.9224628f},
    // Best RGB (D50)
    {0.6326696f, 0.2045558f, 0.1269946f,
     0.2284569f, 0.7373523f, 0.03419084f,
     0.0f, 0.009514223f, 0.8156958f},
    // Beta RGB (D50)
    {0.6712537f, 0.1745834f, 0.1183829f,
     0.3032726f, 0.6637861f, 0.03294133f,
     0.0f, 0.04070096f, 0.784509f},
    // Bruce RGB (D65)
    {0.4674162f, 0.2944512f, 0.1886026f,
     0.2410115f, 0.6835475f, 0.07544104f,
     0.02191013f, 0.07361281f, 0.9933071f},
    // CIE RGB (E)
    {0.488718f, 0.3106803f, 0.2006017f,
     0.1762044f, 0.8129847f, 0.01081087f,
     0.0f, 0.01020483f, 0.9897952f},
    // ColorMatch RGB (D50)
    {0.5093439f, 0.3209071f, 0.1339691f,
     0.274884f, 0.6581315f, 0.06698453f,
     0.02425447f, 0.1087821f, 0.6921735f},
    // Don RGB 4 (D50)
    {0.6457711f, 0.1933511f, 0.1250978f,
     0.2783496f, 0.6879702f, 0.03368017f,
     0.003711328f, 0.01798615f, 0.8035125f},
    // ECI RGB v2 (D50)
    {0.6502043f, 0.1780774f, 0.1359384f,
     0.3202499f, 0.6020711f, 0.07767908f,
     0.0f, 0.06783899f, 0.757371f},
    // Ekta Space PS5 (D50)
    {0.5938914f, 0.2729801f, 0.09734852f,
     0.2606286f, 0.7349465f, 0.004424933f,
     0.0f, 0.04199694f, 0.7832131f},
    // NTSC RGB (C)
    {0.6068909f, 0.1735011f, 0.200348f,
     0.2989164f, 0.586599f, 0.1144845f,
     0.0f, 0.06609567f, 1.116224f},
    // PAL/SECAM RGB (D65)
    {0.430619f, 0.3415419f, 0.1783091f,
     0.2220379f, 0.7066384f, 0.07132362f,
     0.02018527f, 0.1295504f, 0.9390944f},
    // SMPTE-C RGB (D65)
    {0.3935891f, 0.3652497f, 0.1916313f,
     0.2124132f, 0.7010437f, 0.08654315f,
     0.01874234f, 0.1119313f, 0.9581563f},
    // Wide Gamut RGB (D50)
    {0.7161046f, 0.1009296f, 0.1471858f,
     0.2581874f, 0.7249378f, 0.01687481f,
     0.0f, 0.05178127f, 0.7734287f},
    // Bradford
    {0.8951f, 0.2664f, -0.1614f,
     -0.7502f, 1.7135f, 0.0367f,
     0.0389f, -0.0685f, 1.0296f},
    // von Kries
    {0.40024f, 0.7076f, -0.08081f,
     -0.2263f, 1.16532f, 0.0457f,
     0.0f, 0.0f, 0.91822f},
};

const float ColorSpacesXYZRGB[KQ_COLORSPACE_COUNT][9] = {
    // sRGB (D65)
    {3.240454f, -1.537138f, -0.4985314f,
     -0.969266f, 1.876011f, 0.041556f,
     0.0556434f, -0.2040259f, 1.057225f},
    // Adobe RGB (1998) (D65)
    {2.041369f, -0.5649464f, -0.3446944f,
     -0.969266f, 1.876011f, 0.04155602f,
     0.01344739f, -0.1183897f, 1.01541f},
    // ProPhoto RGB (D50)
    {1.345943f, -0.2556075f, -0.05111177f,
     -0.5445989f, 1.508167f, 0.02053514f,
     0.0f, 0.0f, 1.211813f},
    // Apple RGB (D65)
    {2.951537f, -1.289412f, -0.4738445f,
     -1.085109f, 1.990857f, 0.03720256f,
     0.08549335f, -0.2694964f, 1.091298f},
    // Best RGB (D50)
    {1.75526f, -0.4836786f, -0.253f,
     -0.5441336f, 1.506879f, 0.02155283f,
     0.00634674f, -0.01757614f, 1.225696f},
    // Beta RGB (D50)
    {1.683227f, -0.4282363f, -0.2360185f,
     -0.7710229f, 1.706557f, 0.04468995f,
     0.04000129f, -0.08853756f, 1.272364f},
    // Bruce RGB (D65)
    {2.745467f, -1.135814f, -0.4350269f,
     -0.969266f, 1.876011f, 0.04155602f,
     0.0112723f, -0.1139754f, 1.013254f},
    // CIE RGB (E)
    {2.370674f, -0.9000405f, -0.4706338f,
     -0.513885f, 1.425304f, 0.08858138f,
     0.005298175f, -0.01469494f, 1.009397f},
    // ColorMatch RGB (D50)
    {2.642287f, -1.223427f, -0.3930143f,
     -1.111976f, 2.059018f, 0.01596138f,
     0.08216986f, -0.2807254f, 1.455988f},
    // Don RGB 4 (D50)
    {1.76039f, -0.4881198f, -0.2536126f,
     -0.7126288f, 1.652743f, 0.04167153f,
     0.007820739f, -0.0347411f, 1.244774f},
    // ECI RGB v2 (D50)
    {1.782762f, -0.4969847f, -0.2690101f,
     -0.9593623f, 1.947796f, -0.02758074f,
     0.0859317f, -0.1744674f, 1.322827f},
    // Ekta Space PS5 (D50)
    {2.004382f, -0.7304844f, -0.2450052f,
     -0.7110285f, 1.620213f, 0.07922269f,
     0.03812631f, -0.08687799f, 1.272544f},
    // NTSC RGB (C)
    {1.909996f, -0.5324542f, -0.2882091f,
     -0.9846663f, 1.999171f, -0.0283082f,
     0.05830564f, -0.1183781f, 0.8975535f},
    // PAL/SECAM RGB (D65)
    {3.062897f, -1.393179f, -0.4757517f,
     -0.969266f, 1.876011f, 0.04155602f,
     0.06787751f, -0.2288548f, 1.069349f},
    // SMPTE-C RGB (D65)
    {3.505396f, -1.739489f, -0.543964f,
     -1.069072f, 1.977824f, 0.03517223f,
     0.05632001f, -0.1970226f, 1.050203f},
    // Wide Gamut RGB (D50)
    {1.462807f, -0.1840623f, -0.2743606f,
     -0.5217933f, 1.447238f, 0.06772275f,
     0.03493421f, -0.096893f, 1.28841f},
    // Bradford
    {0.9869929f, -0.1470543f, 0.1599627f,
     0.4323053f, 0.5183603f, 0.04929123f,
     -0.008528665f, 0.04004282f, 0.9684867f},
    // von Kries
    {1.859936f, -1.129382f, 0.2198974f,
     0.3611914f, 0.6388125f, -6.370597e-06f,
     0.0f, 0.0f, 1.089064f},
};

namespace {

bool Inverse3(const double m[9], double out[9])
{
    const double a = m[0], b = m[1], c = m[2], d = m[3], e = m[4], f = m[5], g = m[6], h = m[7], i = m[8];
    const double det = a * (e * i - f * h) - b * (d * i - f * g) + c * (d * h - e * g);
    if (!(std::fabs(det) > 1e-12) || !std::isfinite(det)) return false;
    const double r = 1.0 / det;
    out[0] = (e * i - f * h) * r;
    out[1] = (c * h - b * i) * r;
    out[2] = (b * f - c * e) * r;
    out[3] = (f * g - d * i) * r;
    out[4] = (a * i - c * g) * r;
    out[5] = (c * d - a * f) * r;
    out[6] = (d * h - e * g) * r;
    out[7] = (b * g - a * h) * r;
    out[8] = (a * e - b * d) * r;
    return true;
}

void Mul3(const double a[9], const double b[9], double out[9])
{
    for (int r = 0; r < 3; ++r)
        for (int c = 0; c < 3; ++c) out[r * 3 + c] = a[r * 3] * b[c] + a[r * 3 + 1] * b[3 + c] + a[r * 3 + 2] * b[6 + c];
}

void Apply3(const double m[9], const double v[3], double out[3])
{
    for (int r = 0; r < 3; ++r) out[r] = m[r * 3] * v[0] + m[r * 3 + 1] * v[1] + m[r * 3 + 2] * v[2];
}

void RowSums(const double m[9], double out[3])
{
    for (int r = 0; r < 3; ++r) out[r] = m[r * 3] + m[r * 3 + 1] + m[r * 3 + 2];
}

// Adapted first matrix in double precision; false when no adaptation applies.
bool AdaptedMatrix(const float rgbToXyz[9], const float xyzToRgb[9], double out[9])
{
    double a[9], b[9], bInv[9];
    for (int k = 0; k < 9; ++k) {
        a[k] = rgbToXyz[k];
        b[k] = xyzToRgb[k];
        out[k] = a[k];
    }
    if (!Inverse3(b, bInv)) return false;
    double ws[3], wt[3];
    RowSums(a, ws);
    RowSums(bInv, wt);
    bool differ = false;
    for (int k = 0; k < 3; ++k) {
        if (!std::isfinite(ws[k]) || !std::isfinite(wt[k])) return false;
        if (std::fabs(ws[k] - wt[k]) > 1e-6 * std::fabs(wt[k])) differ = true;
    }
    if (!differ) return false;

    double br[9], brInv[9];
    for (int k = 0; k < 9; ++k) br[k] = ColorSpacesRGBXYZ[KQ_COLORSPACE_BRADFORD][k];
    if (!Inverse3(br, brInv)) return false;
    double cs[3], ct[3];
    Apply3(br, ws, cs);
    Apply3(br, wt, ct);
    for (int k = 0; k < 3; ++k)
        if (!(std::fabs(cs[k]) > 1e-12)) return false;
    double scaled[9];
    for (int r = 0; r < 3; ++r)
        for (int c = 0; c < 3; ++c) scaled[r * 3 + c] = br[r * 3 + c] * (ct[r] / cs[r]);
    double adapt[9];
    Mul3(brInv, scaled, adapt);
    Mul3(adapt, a, out);
    return true;
}

}  // namespace

extern "C" int KQ_ColorSpaceAdaptWhite(const float rgbToXyz[9], const float xyzToRgb[9], float adapted[9])
{
    double m[9];
    const bool done = AdaptedMatrix(rgbToXyz, xyzToRgb, m);
    for (int k = 0; k < 9; ++k) adapted[k] = done ? (float)m[k] : rgbToXyz[k];
    return done ? 1 : 0;
}

extern "C" void KQ_ColorSpaceFixedPoint(const float rgbToXyz[9], const float xyzToRgb[9], int a[9], int b[9])
{
    int s[3];
    for (int r = 0; r < 3; ++r) {
        s[r] = 0;
        for (int c = 0; c < 3; ++c) {
            a[r * 3 + c] = (int)std::lround((double)rgbToXyz[r * 3 + c] * 1024.0);
            s[r] += a[r * 3 + c];
        }
    }
    // Grey response of the float matrices, on the combined scale 1024 * 1024.
    double w[3];
    for (int r = 0; r < 3; ++r)
        w[r] = (double)rgbToXyz[r * 3] + (double)rgbToXyz[r * 3 + 1] + (double)rgbToXyz[r * 3 + 2];
    for (int k = 0; k < 3; ++k) {
        int b0[3];
        double response = 0.0;
        for (int j = 0; j < 3; ++j) {
            b0[j] = (int)std::lround((double)xyzToRgb[k * 3 + j] * 1024.0);
            response += (double)xyzToRgb[k * 3 + j] * w[j];
        }
        const long long target = std::llround(response * 1048576.0);
        const long long base = (long long)b0[0] * s[0] + (long long)b0[1] * s[1] + (long long)b0[2] * s[2];
        // The smallest nudge d (|d| <= 10 per coefficient, least total change) that brings the
        // row's grey response within 4 / 2^20 of the target (a quarter of a 16-bit step at full
        // scale); failing that, the nudge that comes closest.
        const long long kGood = 4;
        long long bestErr = std::llabs(target - base);
        int bestCost = 0, best[3] = {0, 0, 0};
        for (int d0 = -10; d0 <= 10; ++d0)
            for (int d1 = -10; d1 <= 10; ++d1)
                for (int d2 = -10; d2 <= 10; ++d2) {
                    const long long err = std::llabs(target - base - (long long)d0 * s[0] - (long long)d1 * s[1] -
                                                     (long long)d2 * s[2]);
                    const int cost = std::abs(d0) + std::abs(d1) + std::abs(d2);
                    const bool good = err <= kGood, bestGood = bestErr <= kGood;
                    const bool better = good ? (!bestGood || cost < bestCost || (cost == bestCost && err < bestErr))
                                             : (!bestGood && err < bestErr);
                    if (better) {
                        bestErr = err;
                        bestCost = cost;
                        best[0] = d0;
                        best[1] = d1;
                        best[2] = d2;
                    }
                }
        for (int j = 0; j < 3; ++j) b[k * 3 + j] = b0[j] + best[j];
    }
}
