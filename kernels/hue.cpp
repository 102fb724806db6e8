// Hue, saturation and colour grading.
//
//   HSL:              hue, saturation and value offsets in HSV, masked
//   HueShift:         hue of six sectors shifted, weight (1 - |H - centre|/30)^x * S^0.1
//   HueExpose:        channels * (1 + a sqrt(1 - |H - centre|/30) S) * l/(l + 0.001)
//   ColorIntensity:   channel spread by the curve t(c) = ln(c + 1)^e / ln(2)^e at constant
//                     channel sum, masked
//   ColorLightShadow: the same with separate exponents for lights and shadows, faded by |l - 0.5|
//   Daytime:          gamma and colour temperature of the hour from two 25-point tables
//   TiltColor:        towards a colour at the pixel's luminance with distance from a line
//   AddReflector:     coloured light reflected from the luminance relief:
//                     |cos(normal, light)|^8.001
#include <algorithm>
#include <cmath>
#include <cstring>

#include "calc/KQ_statistics.h"
#include "kernels/colorpixel.h"
#include "kernels/kernels.h"

using namespace KQFilter;
using namespace KQColor;

namespace {

// --- HSL -----------------------------------------------------------------------------------

struct SHSL {
    // Offsets set by KQ_calcPixelHSL: hue in degrees, (p - 0.5) * 360, so a control of 0.75 gives
    // +90; saturation and value as p * 2 - 1, in -1..1 for a control in 0..1.
    float hue, sat, val;
    bool flat;   // the mask table holds `mask` everywhere
    // Read in place of the mask table, and only when flat is set.
    float mask;
} s_hsl;

// Flat: the mask table holds k.mask everywhere and is not read.
template <bool Flat>
inline void HSLPixel(const KQ_Params* p, const SHSL& k, const uint16_t* s, uint16_t& d0, uint16_t& d1, uint16_t& d2)
{
    const float c[3] = {ReadUnit(s[0]), ReadUnit(s[1]), ReadUnit(s[2])};
    const SHSV hsv = ToHSV(c[0], c[1], c[2]);
    // The saturation offset is added and the result clamped to 0.001..1.
    const float S = ClampF(hsv.s + k.sat, 0.001f, 1.0f);
    // One wrap step is enough while hsv.h lies in 0..360 and the offset within ±180: 350 + 90 =
    // 440 wraps to 80.
    float H = hsv.h + k.hue;
    if (H < 0.0f) H += 360.0f;
    else if (H >= 360.0f) H -= 360.0f;
    const float V = ClampF(hsv.v + k.val, 0.0f, 1.0f);
    const SRGB o = FromHSV(H, S, V);
    // The luminance from the parameter weights, scaled to 0..65535, picks the mask entry, so the
    // mask varies with brightness.
    const float lum = p->lumr * c[0] + p->lumg * c[1] + p->lumb * c[2];
    const float K = Flat ? k.mask : KQ_temp2_table[Index16(lum * 65535.0f)];
    // K = 0 keeps the source channel and K = 1 takes the HSV result; values between mix linearly.
    d0 = WriteUnit(c[0] * (1.0f - K) + o.r * K);
    d1 = WriteUnit(c[1] * (1.0f - K) + o.g * K);
    d2 = WriteUnit(c[2] * (1.0f - K) + o.b * K);
}

struct SHSLCtx {
    const KQ_Params* p;
    SHSL k;
};
// The non-flat row reads the mask table once a pixel; the flat row uses the single value and skips
// that lookup.
KQ_COLOR_ROW_PLANES(HSLRow, SHSLCtx, HSLPixel<false>(c.p, c.k, s, o[0][x], o[1][x], o[2][x]))
KQ_COLOR_ROW_PLANES(HSLRowFlat, SHSLCtx, HSLPixel<true>(c.p, c.k, s, o[0][x], o[1][x], o[2][x]))

void KQ_Task_calcPixelHSL(TaskFuncParams t)
{
    // s_hsl is copied into the context when the task starts, so the row loop reads a local copy.
    const SHSLCtx ctx{t.params, s_hsl};
    // The row variant is chosen once a task, not once a pixel.
    if (ctx.k.flat) KQ_RUN_COLOR_ROWS(t, HSLRowFlat, ctx);
    else KQ_RUN_COLOR_ROWS(t, HSLRow, ctx);
}

// --- HueShift and HueExpose ----------------------------------------------------------------

// The sector of a hue: index (red, yellow, green, cyan, blue, violet), centre and exponent.
struct SSector {
    // Index into the six-entry arrays s_hueShift and s_hueExpose.
    int index;
    float centre;
    // Exponent of the distance weight in HueShift; HueExpose takes a square root instead.
    float exponent;
};

inline SSector HueSector(float h)
{
    // Red spans the wrap: hues from 330 get centre 360, so |h - centre| stays at most 30; h = 345
    // gives distance 15, h = 10 gives 10 from centre 0.
    if (h >= 330.0f) return SSector{0, 360.0f, 1.0f};
    if (h < 30.0f) return SSector{0, 0.0f, 1.0f};
    if (h < 90.0f) return SSector{1, 60.0f, 1.0f};
    if (h < 150.0f) return SSector{2, 120.0f, 0.8f};
    if (h < 210.0f) return SSector{3, 180.0f, 0.6f};
    if (h < 270.0f) return SSector{4, 240.0f, 0.5f};
    // Hues from 270 below 330 fall in the sixth sector.
    return SSector{5, 300.0f, 0.6f};
}

// Per-sector hue offsets in degrees, p * 360 - 180.
float s_hueShift[6];
// Per-sector amounts, p * 2 - 1.
float s_hueExpose[6];

inline void HueShiftPixel(const float* shift, const uint16_t* s, uint16_t* d)
{
    const float c[3] = {ReadUnit(s[0]), ReadUnit(s[1]), ReadUnit(s[2])};
    const SHSV hsv = ToHSV(c[0], c[1], c[2]);
    const SSector sec = HueSector(hsv.h);
    // The weight is 1 at the sector centre and 0 at its edge; h = 100 in the sector centred on 120
    // gives (1 - 20/30)^0.8 ≈ 0.415.
    float w = powf(1.0f - std::fabs(hsv.h - sec.centre) / 30.0f, sec.exponent);
    // Every hue in a sector moves by that sector's offset, wrapped as in HSL.
    float H = hsv.h + shift[sec.index];
    if (H < 0.0f) H += 360.0f;
    else if (H >= 360.0f) H -= 360.0f;
    const float V = ClampF(hsv.v, 0.0f, 1.0f);
    float S = hsv.s;
    // The clamp to 0.001..1 keeps powf(S, 0.1) finite and below 1: S = 0.5 gives 0.933, a grey
    // pixel at 0.001 still gives about 0.5.
    if (S > 1.0f) S = 1.0f;
    if (S < 0.001f) S = 0.001f;
    w *= powf(S, 0.1f);
    const SRGB o = FromHSV(H, S, V);
    // The shifted colour is mixed into the source by w, so pixels near a sector edge change least.
    d[0] = WriteUnit(c[0] * (1.0f - w) + o.r * w);
    d[1] = WriteUnit(c[1] * (1.0f - w) + o.g * w);
    d[2] = WriteUnit(c[2] * (1.0f - w) + o.b * w);
}

void KQ_Task_calcPixelHueShift(TaskFuncParams t)
{
    PixelRows(t, [&](const uint16_t* s, uint16_t* d, int, int) { HueShiftPixel(s_hueShift, s, d); });
}

inline void HueExposePixel(const KQ_Params* p, const float* amount, const uint16_t* s, uint16_t* d)
{
    const float c[3] = {ReadUnit(s[0]), ReadUnit(s[1]), ReadUnit(s[2])};
    const SHSV hsv = ToHSV(c[0], c[1], c[2]);
    // A black pixel keeps D = 1 and skips the sector lookup.
    float D = 1.0f;
    if (hsv.v > 0.0f) {
        const SSector sec = HueSector(hsv.h);
        // For example, amount 0.5 at the sector centre with S = 1 gives D = 1.5; at the sector
        // edge D stays 1.
        D = 1.0f + amount[sec.index] * sqrtf(1.0f - std::fabs(sec.centre - hsv.h) / 30.0f) * hsv.s;
    }
    const float lum = p->lumr * c[0] + p->lumg * c[1] + p->lumb * c[2];
    // lum / (lum + 0.001) fades the factor out near black: lum = 0.001 halves it, lum = 0.5 keeps
    // 0.998 of it.
    const float f = D * lum / (lum + 0.001f);
    d[0] = WriteUnit(c[0] * f);
    d[1] = WriteUnit(c[1] * f);
    d[2] = WriteUnit(c[2] * f);
}

void KQ_Task_calcPixelHueExpose(TaskFuncParams t)
{
    PixelRows(t, [&](const uint16_t* s, uint16_t* d, int, int) { HueExposePixel(t.params, s_hueExpose, s, d); });
}

// --- ColorIntensity and ColorLightShadow -----------------------------------------------------

struct SCurves {
    float e1, n1;  // exponent and normalisation of KQ_temp_table
    float e2, n2;  // of KQ_temp2_table (ColorLightShadow's shadows)
} s_curves;

// table[i] = ln(i/65535 + 1)^e * n.
void CurveTask(TaskFuncParams t)
{
    const SCurves& k = s_curves;
    for (int i = t.first; i < t.end; ++i) KQ_temp_table[i] = powf(logf((float)i * kInv65535 + 1.0f), k.e1) * k.n1;
}

// Two 65536-entry curves sit back to back in g_curvePair, lights first, shadows from 65536; here n
// is ln(2)^e and divides, so each curve also ends at 1.
void TwoCurvesTask(TaskFuncParams t)
{
    const SCurves& k = s_curves;
    for (int i = t.first; i < t.end; ++i) {
        const float l = logf((float)i * kInv65535 + 1.0f);
        g_curvePair[i] = powf(l, k.e1) / k.n1;
        g_curvePair[65536 + i] = powf(l, k.e2) / k.n2;
    }
}

// Flat: the mask table holds one value everywhere, m.mask, and is not read.
struct SIntensityCtx {
    SLumF lum;
    float mask;
};
// Set by KQ_calcPixelColorIntensity from the mask table before the pixel pass.
bool s_intensityFlat;
float s_intensityMask;

template <bool Flat>
inline void ColorIntensityPixel(const SIntensityCtx& m, const uint16_t* s, uint16_t* d)
{
    // Raw 0..65535 values here, unlike the unit floats of the other kernels, to match the 65535
    // cap below.
    const float c[3] = {(float)s[0], (float)s[1], (float)s[2]};
    const float tc[3] = {KQ_temp_table[s[0]], KQ_temp_table[s[1]], KQ_temp_table[s[2]]};
    const float ts = tc[0] + tc[1] + tc[2];
    // k rescales the curve values to the source channel sum: c = (100, 200, 300) with curve values
    // summing to 300 gives k = 2; a zero curve sum leaves k = 1.
    const float k = ts != 0.0f ? (c[0] + c[1] + c[2]) / ts : 1.0f;
    const float A = Flat ? m.mask : KQ_temp2_table[TableLum(m.lum, s)];
    // Each rescaled curve value is capped at 65535 and mixed in by the mask value A.
    for (int ch = 0; ch < 3; ++ch) d[ch] = WriteV(c[ch] * (1.0f - A) + MinF(65535.0f, k * tc[ch]) * A);
}

KQ_COLOR_ROW(ColorIntensityRow, SIntensityCtx, ColorIntensityPixel<false>(c, s, d))
KQ_COLOR_ROW(ColorIntensityRowFlat, SIntensityCtx, ColorIntensityPixel<true>(c, s, d))

void KQ_Task_calcPixelColorIntensity(TaskFuncParams t)
{
    const SIntensityCtx ctx{LumF(t.params), s_intensityMask};
    if (s_intensityFlat) KQ_RUN_COLOR_ROWS(t, ColorIntensityRowFlat, ctx);
    else KQ_RUN_COLOR_ROWS(t, ColorIntensityRow, ctx);
}

// The luminance picks the curve by its offset in the pair, so that rows of pixels vectorise
// (one gather a channel).
inline void ColorLightShadowPixel(const SLumWeights& lw, const uint16_t* s, uint16_t* d)
{
    // Luminance as an integer table index; from 32767 the pixel counts as a light and takes the
    // first curve.
    const int L = Lum14(lw, s);
    const float u = (float)L * kInv65535;
    const bool light = L >= 32767;
    // v is 0 at mid-grey and 1 at black or white: u = 0.75 gives v = 0.5.
    const float v = light ? (u - 0.5f) * 2.0f : (0.5f - u) * 2.0f;
    const float c[3] = {ReadUnit(s[0]), ReadUnit(s[1]), ReadUnit(s[2])};
    // Offset 0 picks the light curve, 65536 the shadow curve, within the one table.
    const int off = light ? 0 : 65536;
    const float tc[3] = {g_curvePair[off + s[0]], g_curvePair[off + s[1]], g_curvePair[off + s[2]]};
    const float ts = tc[0] + tc[1] + tc[2];
    // The channel sum is kept as in ColorIntensity, on unit values.
    const float k = ts != 0.0f ? (c[0] + c[1] + c[2]) / ts : 1.0f;
    for (int ch = 0; ch < 3; ++ch) d[ch] = WriteUnit(ClampF(c[ch] * (1.0f - v) + tc[ch] * k * v, 0.0f, 1.0f));
}

KQ_COLOR_ROW(ColorLightShadowRow, SLumWeights, ColorLightShadowPixel(c, s, d))

void KQ_Task_calcPixelColorLightShadow(TaskFuncParams t)
{
    // Weights are scaled by 16384 for Lum14, as in Daytime and the reflector pre-pass.
    const SLumWeights lw = LumWeights(t.params, 16384.0f);
    KQ_RUN_COLOR_ROWS(t, ColorLightShadowRow, lw);
}

// The exponent of a colouring slider position: x/4 below 0.5, x - 0.375 from there, times 10.
inline float ColouringExponent(float x) { return (x < 0.5f ? x * 0.25f : x - 0.375f) * 10.0f; }

// --- Daytime -------------------------------------------------------------------------------

// Light and colour-temperature slider position of the hours 0..24.
const float kDaytimeLight[25] = {0.00f, 0.02f, 0.10f, 0.25f, 0.50f, 0.80f, 0.90f, 0.94f, 0.96f,
                                 0.98f, 0.99f, 1.01f, 1.00f, 0.99f, 0.97f, 0.95f, 0.93f, 0.90f,
                                 0.80f, 0.50f, 0.25f, 0.10f, 0.02f, 0.00f, 0.00f};
// A slider position becomes pos * 15500 + 1000 kelvin in KQ_calcPixelDaytime: 0.13 gives 3015.
// Both tables have 25 entries so the hour index i + 1 reaches at most 24.
const float kDaytimeTemperature[25] = {0.13f, 0.13f, 0.13f, 0.16f, 0.24f,   0.38f,   0.43f, 0.42f, 0.41f,
                                       0.38f, 0.36f, 0.3538f, 0.3538f, 0.36f, 0.38f, 0.41f, 0.43f, 0.45f,
                                       0.35f, 0.25f, 0.16f, 0.13f,   0.13f,   0.13f, 0.13f};

struct SDaytime {
    float gamma;
    // Per-channel factors in units of 1/16384; 16384 leaves a channel unchanged.
    int64_t f[3];
    // Points to params->p[1]; the spline takes the even entries as one group of six and the odd
    // entries as the other.
    const float* knots;
} s_daytime;

// Builds two 65536-entry tables over x = i / 65535: the spline of x scaled to 0..32767, a mix
// weight, and x^gamma scaled to 0..65535.
void KQ_TaskPre1_calcPixelDaytime(TaskFuncParams t)
{
    const float* k = s_daytime.knots;
    const float g = s_daytime.gamma;
    for (int i = t.first; i < t.end; ++i) {
        const float x = (float)i * kInv65535;
        KQ_itemp_table[i] =
            (int)(KQ_cubicSpline(x, k[0], k[2], k[4], k[6], k[8], k[10], k[1], k[3], k[5], k[7], k[9], k[11]) *
                  32767.0f);
        KQ_itemp2_table[i] = (int)(powf(x, g) * 65535.0f);
    }
}

void KQ_Task_calcPixelDaytime(TaskFuncParams t)
{
    const SDaytime& k = s_daytime;
    const SLumWeights lw = LumWeights(t.params, 16384.0f);
    PixelRows(t, [&](const uint16_t* s, uint16_t* d, int, int) {
        // M, the mix weight in 0..32767, is looked up by luminance; the mask keeps the index
        // inside the table.
        const int64_t M = KQ_itemp_table[Lum14(lw, s) & 0xFFFF];
        const uint16_t in[3] = {s[0], s[1], s[2]};
        for (int ch = 0; ch < 3; ++ch) {
            // The channel times f / 16384, clamped to 0..65535 so it is a valid index into the
            // gamma table.
            int64_t g = (k.f[ch] * (int64_t)in[ch]) >> 14;
            g = g < 0 ? 0 : (g > 65535 ? 65535 : g);
            // The gamma-mapped value and the source value mix by M / 32767; the shift by 15
            // divides by 32768.
            d[ch] = WriteV((float)((M * KQ_itemp2_table[g] + (32767 - M) * (int64_t)in[ch]) >> 15));
        }
    });
}

// --- TiltColor -----------------------------------------------------------------------------

struct STiltColor {
    float z, beta, x1, y1, x2, y2, cr, cg, cb;
} s_tiltColor;

void KQ_Task_calcPixelTiltColor(TaskFuncParams t)
{
    const STaskValues* v = static_cast<const STaskValues*>(t.taskvalues);
    const STiltColor k = s_tiltColor;
    const KQ_Params* p = t.params;
    const float ix = 1.0f / (float)v->sizex;
    const float dx = k.x2 - k.x1, dy = k.y2 - k.y1;
    const float n = dx * dx + dy * dy;
    // When the two line points coincide n is 0; dx and dy are then 0, so lambda is 0 and delta
    // becomes the distance to the first point.
    const float inv = n == 0.0f ? 999.99994f : 1.0f / n;
    const float col[3] = {k.cr, k.cg, k.cb};
    PixelRows(t, [&](const uint16_t* s, uint16_t* d, int x, int y) {
        const float px = (float)x * ix, py = (float)y / (float)v->sizey;
        // Pixel coordinates are normalised by width and height; lambda is the position of the
        // pixel's projection along the line.
        const float lambda = ((dx * px + dy * py) - (dx * k.x1 + dy * k.y1)) * inv;
        const float ex = px - (k.x1 + lambda * dx), ey = py - (k.y1 + lambda * dy);
        // delta is the distance from the line, in normalised units.
        const float delta = sqrtf(ex * ex + ey * ey);
        const float zz = 2.0f * k.z * delta;
        // h is 1 on the line and falls to 0 at delta = 1 / (2 z); z = 1 reaches 0 at 0.5.
        const float h = zz > 1.0f ? 0.0f : 1.0f - zz;
        const float c[3] = {ReadUnit(s[0]), ReadUnit(s[1]), ReadUnit(s[2])};
        const float lum = p->lumr * c[0] + p->lumg * c[1] + p->lumb * c[2];
        float tc[3];
        // The pixel moves towards the colour scaled by its own luminance, more so farther from the
        // line.
        for (int ch = 0; ch < 3; ++ch) tc[ch] = c[ch] * h + col[ch] * lum * (1.0f - h);
        // kk restores the source luminance; beta mixes this corrected result with the uncorrected
        // one.
        const float kk = lum / (p->lumr * tc[0] + p->lumg * tc[1] + p->lumb * tc[2] + 0.001f);
        for (int ch = 0; ch < 3; ++ch) d[ch] = WriteUnit(tc[ch] * kk * k.beta + tc[ch] * (1.0f - k.beta));
    });
}

// --- AddReflector --------------------------------------------------------------------------

struct SReflector {
    float ax, ay, az, len, k;
    float cr, cg, cb;
    // Luminance plane in the scratch buffer, one float a pixel, written by the pre-pass before the
    // main pass reads it.
    const float* plane;
    SDerivative weights;  // sign(j) / (pi s2) exp(-j^2 / s2)
} s_reflector;

void KQ_TaskPre2_calcPixelAddReflector(TaskFuncParams t)
{
    const STaskValues* v = static_cast<const STaskValues*>(t.taskvalues);
    const SLumWeights w = LumWeights(t.params, 16384.0f);
    // The pre-pass is the only writer of the plane; the main pass reads it through the const
    // pointer.
    float* plane = const_cast<float*>(s_reflector.plane);
    const size_t sx = (size_t)v->sizex;
    for (int y = t.first; y < t.end; ++y) {
        const uint16_t* s = v->source + (size_t)y * sx * 3;
        float* l = plane + (size_t)y * sx;
        for (size_t x = 0; x < sx; ++x) l[x] = (float)Lum14(w, s + x * 3) / 65535.0f;
    }
}

void KQ_Task_calcPixelAddReflector(TaskFuncParams t)
{
    const STaskValues* v = static_cast<const STaskValues*>(t.taskvalues);
    const SReflector& k = s_reflector;
    const KQ_Params* p = t.params;
    const bool pano = KQ_UI_GetPanoramaMode() != 0;
    // The colour is divided by its largest channel plus 0.001, so it stays finite for a black
    // colour.
    const float cmax = std::max(k.cr, std::max(k.cg, k.cb)) + 0.001f;
    // With the light straight above (ax = ay = 0), len = 0.15 and gain ≈ 0.95 * 5.0 * 0.15 ≈ 0.71.
    const float gain = 0.95f * (1.0f + k.k / 2.0f) * k.len;
    const float col[3] = {k.cr / cmax, k.cg / cmax, k.cb / cmax};
    PixelRows(t, [&](const uint16_t* s, uint16_t* d, int x, int y) {
        float gx, gy;
        PlaneGradient(k.weights, k.plane, p->lx, v->sizex, v->sizey, pano, x, y, k.plane[(size_t)y * v->sizex + x], gx,
                      gy);
        // Cosine between the surface normal (gx, gy, 0.125) and the light; 0.015625 is 0.125
        // squared, so the denominator is the normal's length times len.
        const float cosv =
            (gx * k.ax + gy * k.ay + 0.125f * k.az) / (sqrtf(gx * gx + gy * gy + 0.015625f) * k.len);
        // The absolute value lets slopes facing either way reflect; the exponent k narrows the
        // highlight.
        const float a = powf(std::fabs(cosv), k.k);
        const float c[3] = {ReadUnit(s[0]), ReadUnit(s[1]), ReadUnit(s[2])};
        const float lum = p->lumr * c[0] + p->lumg * c[1] + p->lumb * c[2];
        // Reflected light is added in proportion to the pixel's luminance and clamped to 0..1.
        for (int ch = 0; ch < 3; ++ch) d[ch] = WriteUnit(ClampF(c[ch] + col[ch] * lum * a * gain, 0.0f, 1.0f));
    });
}

}  // namespace

extern "C" {

int KQ_calcPixelHSL(int sizex, int sizey, unsigned short* source, unsigned short* destination, int, int,
                    KQ_Params* params)
{
    s_hsl.hue = (params->p[0][0] - 0.5f) * 360.0f;
    s_hsl.sat = params->p[1][0] * 2.0f - 1.0f;
    s_hsl.val = params->p[2][0] * 2.0f - 1.0f;
    // The mask table is built before the flat test, and the flat test before the pixel pass reads
    // either.
    RunMaskTablePass(KQ_temp2_table, params->p[3], params);
    s_hsl.flat = UniformTable(KQ_temp2_table, s_hsl.mask);
    SetPicture(sizex, sizey, source, destination);
    RunPixels(KQ_Task_calcPixelHSL, params, sizey, 8);
    return 0;
}

int KQ_calcPixelHueShift(int sizex, int sizey, unsigned short* source, unsigned short* destination, int, int,
                         KQ_Params* params)
{
    for (int k = 0; k < 6; ++k) s_hueShift[k] = params->p[k][0] * 360.0f - 180.0f;
    SetPicture(sizex, sizey, source, destination);
    RunPixels(KQ_Task_calcPixelHueShift, params, sizey, 8);
    return 0;
}

int KQ_calcPixelHueExpose(int sizex, int sizey, unsigned short* source, unsigned short* destination, int, int,
                          KQ_Params* params)
{
    for (int k = 0; k < 6; ++k) s_hueExpose[k] = params->p[k][0] * 2.0f - 1.0f;
    SetPicture(sizex, sizey, source, destination);
    RunPixels(KQ_Task_calcPixelHueExpose, params, sizey, 8);
    return 0;
}

int KQ_calcPixelColorIntensity(int sizex, int sizey, unsigned short* source, unsigned short* destination, int, int,
                               KQ_Params* params)
{
    const float b = params->p[0][0];
    // The same piecewise curve as ColouringExponent: b = 0.2 gives 0.5, b = 0.5 gives 1.25 on both
    // branches, b = 1 gives 6.25.
    const float e = b < 0.5f ? 2.5f * b : 10.0f * b - 3.75f;
    s_curves.e1 = e;
    s_curves.n1 = (float)(1.0 / std::pow(std::log(2.0), (double)e));
    // The curve table must be filled before the pixel pass reads it.
    RunValuePass(CurveTask, params);
    RunMaskTablePass(KQ_temp2_table, params->p[1], params);
    s_intensityFlat = UniformTable(KQ_temp2_table, s_intensityMask);
    SetPicture(sizex, sizey, source, destination);
    RunPixels(KQ_Task_calcPixelColorIntensity, params, sizey, 8);
    return 0;
}

int KQ_calcPixelColorLightShadow(int sizex, int sizey, unsigned short* source, unsigned short* destination, int,
                                 int, KQ_Params* params)
{
    // The control is first mapped to 0.01..1, so the exponent is at least 0.025.
    const float el = ColouringExponent(params->p[0][0] * 0.99f + 0.01f);
    const float es = ColouringExponent(params->p[1][0] * 0.99f + 0.01f);
    const float ln2 = logf(2.0f);
    s_curves.e1 = el;
    s_curves.n1 = powf(ln2, el);
    s_curves.e2 = es;
    s_curves.n2 = powf(ln2, es);
    RunValuePass(TwoCurvesTask, params);
    SetPicture(sizex, sizey, source, destination);
    RunPixels(KQ_Task_calcPixelColorLightShadow, params, sizey, 8);
    return 0;
}

int KQ_calcPixelDaytime(int sizex, int sizey, unsigned short* source, unsigned short* destination, int, int,
                        KQ_Params* params)
{
    // The hour indexes the tables; a control outside 0..1 stays on their ends.
    float tau = 24.0f * params->p[0][0] * 0.9999f;
    // The negated test also sends NaN to 0.
    if (!(tau >= 0.0f)) tau = 0.0f;
    if (tau > 23.9999f) tau = 23.9999f;
    const int i = (int)tau;
    // p = 0.5 gives tau = 11.9988, hour 11 with beta = 0.9988, mixing nearly all of hour 12.
    const float beta = tau - (float)i;
    const float light = kDaytimeLight[i] * (1.0f - beta) + kDaytimeLight[i + 1] * beta;
    const float pos = kDaytimeTemperature[i] * (1.0f - beta) + kDaytimeTemperature[i + 1] * beta;
    // light 1 gives g = 1.0; light 0 gives 1.995, squared to about 3.98; light 1.01 gives 0.99,
    // left unsquared.
    float g = (1.0f - 0.5f * light) * 1.99f + 0.005f;
    if (g >= 1.0f) g *= g;
    s_daytime.gamma = g;
    s_daytime.knots = params->p[1];
    float wr = 0.0f, wg = 0.0f, wb = 0.0f;
    KQ_UI_GetRGBFromTemperatur(&wr, &wg, &wb, pos * 15500.0f + 1000.0f);
    // f = 16384 * (1 + mean - channel): for white (1, 0.8, 0.6), mean 0.8, f = 13107, 16384,
    // 19660, raising channels below the mean.
    const int64_t m = (int64_t)(int)((wr + wg + wb) / 3.0f * 16384.0f) + 16384;
    s_daytime.f[0] = m - (int)(wr * 16384.0f);
    s_daytime.f[1] = m - (int)(wg * 16384.0f);
    s_daytime.f[2] = m - (int)(wb * 16384.0f);
    RunValuePass(KQ_TaskPre1_calcPixelDaytime, params);
    SetPicture(sizex, sizey, source, destination);
    RunPixels(KQ_Task_calcPixelDaytime, params, sizey, 8);
    return 0;
}

int KQ_calcPixelTiltColor(int sizex, int sizey, unsigned short* source, unsigned short* destination, int, int,
                          KQ_Params* params)
{
    STiltColor& k = s_tiltColor;
    k.z = params->p[0][0] * 2.0f;
    k.beta = params->p[1][0];
    k.x1 = params->p[2][0];
    k.y1 = params->p[2][1];
    k.x2 = params->p[2][2];
    k.y2 = params->p[2][3];
    k.cr = params->p[3][2];
    k.cg = params->p[3][3];
    k.cb = params->p[3][4];
    SetPicture(sizex, sizey, source, destination);
    RunPixels(KQ_Task_calcPixelTiltColor, params, sizey, 8);
    return 0;
}

int KQ_calcPixelAddReflector(int sizex, int sizey, unsigned short* source, unsigned short* destination, int, int,
                             KQ_Params* params)
{
    // The plane needs four bytes a pixel for its floats.
    float* plane = static_cast<float*>(Scratch(PictureBytes(sizex, sizey, 4)));
    if (!plane) return KQ_ERR_NOMEMORY;
    SReflector& k = s_reflector;
    float ef = 50.0f * params->previewscalingfactor;
    ef = ef * params->unit_kernel_multiplier;
    // NaN gives radius 0, values from 500 up (infinity included) give 500, negative values give 0;
    // otherwise truncated.
    int e = ef == ef && ef < 500.0f ? (ef > 0.0f ? (int)ef : 0) : (ef == ef ? 500 : 0);
    float s2;
    // A radius below 1 becomes 1 with s2 = 1; otherwise s2 = e squared.
    if (e < 1) {
        e = 1;
        s2 = 1.0f;
    } else {
        s2 = (float)(e * e);
    }
    k.plane = plane;
    k.ax = (params->p[0][0] - 0.5f) * 0.5f;
    k.ay = (params->p[0][1] - 0.5f) * 0.5f;
    k.az = 0.15f;
    k.len = sqrtf(k.ax * k.ax + k.ay * k.ay + k.az * k.az);
    k.k = 8.001f;
    k.cr = params->p[1][2];
    k.cg = params->p[1][3];
    k.cb = params->p[1][4];
    SetPicture(sizex, sizey, source, destination);
    // The kernel size is set before the row pass and before the weights are filled.
    TaskParamsV.kernelsize = e;
    // The whole plane must be written before the main pass, whose gradient reads neighbouring
    // rows.
    RunRowPass(KQ_TaskPre2_calcPixelAddReflector, params, sizey);
    // Derivative weights on the calling thread.
    k.weights.Fill(e, s2, true);
    RunPixels(KQ_Task_calcPixelAddReflector, params, sizey, 1);
    return 0;
}

}  // extern "C"
