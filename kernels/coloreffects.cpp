// Colour effects.
//
//   Negative:      65535 - v
//   Sepia:         the luminance times colour gains (col - mean(col) + 1), masked
//   ColorPalette:  saturation + sum a_k s_k^e_k, s_k the likeness to eight reference hues
//   C64:           blocks of b x 2b pixels set to the nearest of 16 palette colours
//   Posterize:     luminance pulled down by half its remainder modulo a step width
//   ColorSolarize: brightest channel set to a triangle wave of the luminance
//   SinCity:       grey picture in which one hue keeps a boosted colour: weight (1 - delta)^8
//   InvSinCity:    only that hue turns grey: weight (1 - (1.2 delta - 0.2))^4
//   UnderWater:    red, green, blue absorbed in turn with depth and row
#include <algorithm>
#include <cmath>
#include <cstring>

#include "kernels/colorpixel.h"
#include "kernels/kernels.h"

using namespace KQFilter;
using namespace KQColor;

namespace {

// --- Negative ------------------------------------------------------------------------------

KQ_ROW_VARIANTS void KQ_Task_calcPixelNegative(TaskFuncParams t)
{
    // Works on whole rows as one flat run of channels: rows t.first up to t.end, each sizex pixels
    // of three values. For example, sizex 100 with first 2 and end 4 covers indices 600 to 1199.
    // Since 65535 - v stays within 0..65535, no clamping is needed. Each element is read before it
    // is written at the same index, so source and destination may be one buffer.
    const STaskValues* v = static_cast<const STaskValues*>(t.taskvalues);
    const size_t a = (size_t)t.first * v->sizex * 3, b = (size_t)t.end * v->sizex * 3;
    const uint16_t* src = v->source;
    uint16_t* dst = v->dest;
    for (size_t i = a; i < b; ++i) dst[i] = (uint16_t)(65535u - src[i]);
}

// --- Sepia ---------------------------------------------------------------------------------

float s_sepiaGain[3];
// KQ_calcPixelSepia sets this and s_sepiaMask from UniformTable before RunPixels starts the tasks.
// The tasks only read them.
bool s_sepiaFlat;  // the mask table holds one value, s_sepiaMask
float s_sepiaMask;

// Holds a per-task copy of the sepia statics, so the row loops read locals instead of the globals.
struct SSepiaCtx {
    const KQ_Params* p;
    float g[3];
    float mask;
};

// Flat: the mask table holds c.mask everywhere and is not read.
template <bool Flat>
inline void SepiaPixel(const SSepiaCtx& c, const uint16_t* s, uint16_t* d)
{
    // u is the luminance under the parameter block's weights. The mask v comes from the table at
    // that luminance scaled to 16 bits. Each channel blends as c * (1 - v) + u * gain * v: v = 0
    // keeps the pixel, and v = 1 gives pure tinted grey.
    const float r = ReadUnit(s[0]), g = ReadUnit(s[1]), b = ReadUnit(s[2]);
    const float u = c.p->lumr * r + c.p->lumg * g + c.p->lumb * b;
    const float v = Flat ? c.mask : KQ_temp_table[Index16(u * 65535.0f)];
    d[0] = WriteUnit(r * (1.0f - v) + u * c.g[0] * v);
    d[1] = WriteUnit(g * (1.0f - v) + u * c.g[1] * v);
    d[2] = WriteUnit(b * (1.0f - v) + u * c.g[2] * v);
}
KQ_COLOR_ROW(SepiaRow, SSepiaCtx, SepiaPixel<false>(c, s, d))
KQ_COLOR_ROW(SepiaRowFlat, SSepiaCtx, SepiaPixel<true>(c, s, d))

void KQ_Task_calcPixelSepia(TaskFuncParams t)
{
    // The gains and the flat mask are gathered once per task, before any row is processed.
    const SSepiaCtx ctx{t.params, {s_sepiaGain[0], s_sepiaGain[1], s_sepiaGain[2]}, s_sepiaMask};
    if (s_sepiaFlat) KQ_RUN_COLOR_ROWS(t, SepiaRowFlat, ctx);
    else KQ_RUN_COLOR_ROWS(t, SepiaRow, ctx);
}

// --- ColorPalette --------------------------------------------------------------------------

struct SPalette {
    // a holds the slider weights mapped from 0..1 to -1..1, and ref holds the unit-length
    // reference colours. Both are filled by KQ_calcPixelColorPalette.
    float a[8];
    KQ_float3 ref[8];
} s_palette;

// Reference colours (normalised before use) of the eight sliders.
const float kPaletteRef[8][3] = {{1.00f, 0.01f, 0.01f}, {1.00f, 0.50f, 0.01f}, {1.00f, 1.00f, 0.01f},
                                 {0.01f, 1.00f, 0.01f}, {0.01f, 1.00f, 1.00f}, {0.01f, 0.01f, 1.00f},
                                 {1.00f, 0.01f, 1.00f}, {1.00f, 0.05f, 0.50f}};

// Fills the three power tables (x^4, x^7 and x^12 with x = i / 65535) over the task's index range.
// The shared tables are rewritten by every run, so this pass must finish before the pixel pass
// reads them.
void KQ_TaskPre1_calcPixelColorPalette(TaskFuncParams t)
{
    for (int i = t.first; i < t.end; ++i) {
        const float x = (float)i * kInv65535;
        KQ_temp_table[i] = powf(x, 4.0f);
        KQ_temp2_table[i] = powf(x, 7.0f);
        KQ_temp3_table[i] = powf(x, 12.0f);
    }
}

// Likeness of the normalised colour (x, y, z) to reference colour i.
inline float PaletteSim(const SPalette& k, int i, float x, float y, float z)
{
    // Gives 1 minus the mean absolute difference of two normalised colours. Identical colours give
    // 1. The factor is 0.3333, not exactly a third.
    return 1.0f - 0.3333f * (std::fabs(x - k.ref[i].x) + std::fabs(y - k.ref[i].y) + std::fabs(z - k.ref[i].z));
}

// A row in three stages over stack buffers: the normalised colours; the saturation change,
// one weight at a time in the formula's order (a weight of 0 adds nothing and is skipped, so
// its table is not read); the HSV round trip. Each stage is a plain loop that vectorises.
// Source and destination may be one buffer: the chunk's source is read whole before the
// destination is written.
KQ_ROW_VARIANTS void PaletteRow(const uint16_t* src, uint16_t* dst, size_t n, const SPalette& k_)
{
    const SPalette k = k_;
    // The stack buffers hold kRowChunk pixels, so n must not exceed kRowChunk.
    float nx[kRowChunk], ny[kRowChunk], nz[kRowChunk], dsat[kRowChunk];
    for (size_t x = 0; x < n; ++x) {
        const uint16_t* s = src + 3 * x;
        // Adding 0.001 to each channel keeps black from normalising a zero vector. A black pixel
        // becomes equal components.
        const KQ_float3 v = Normalize3(ReadUnit(s[0]) + 0.001f, ReadUnit(s[1]) + 0.001f, ReadUnit(s[2]) + 0.001f);
        nx[x] = v.x;
        ny[x] = v.y;
        nz[x] = v.z;
        dsat[x] = 0.0f;
    }
    // The powers 4, 12, 12, 3, 7, 2, 12, 12 of the eight likenesses; 3 and 2 are multiplied out.
    const float* const table[8] = {KQ_temp_table,  KQ_temp3_table, KQ_temp3_table, nullptr,
                                   KQ_temp2_table, nullptr,        KQ_temp3_table, KQ_temp3_table};
    // Weights are added in slider order so the float sums come out in the formula's order. A zero
    // weight contributes nothing, so its likeness is never computed.
    for (int i = 0; i < 8; ++i) {
        const float a = k.a[i];
        if (a == 0.0f) continue;
        // Power 3 (slider 3) and power 2 (slider 5) have no table and are multiplied out. For
        // example, a likeness of 0.5 adds a * 0.125 for slider 3 and a * 0.25 for slider 5.
        if (i == 3) {
            for (size_t x = 0; x < n; ++x) {
                const float q = PaletteSim(k, 3, nx[x], ny[x], nz[x]);
                dsat[x] += a * (q * q * q);
            }
        } else if (i == 5) {
            for (size_t x = 0; x < n; ++x) {
                const float q = PaletteSim(k, 5, nx[x], ny[x], nz[x]);
                dsat[x] += a * (q * q);
            }
        } else {
            // The likeness is scaled to 16 bits and looked up in the power table chosen for this
            // slider.
            const float* __restrict T = table[i];
            for (size_t x = 0; x < n; ++x)
                dsat[x] += a * T[Index16(PaletteSim(k, i, nx[x], ny[x], nz[x]) * 65535.0f)];
        }
    }
    // Results are staged in planar arrays and interleaved only at the end. Every source read of
    // the chunk, including the reread just below, therefore happens before the first destination
    // write.
    uint16_t o[3][kRowChunk];
    for (size_t x = 0; x < n; ++x) {
        const uint16_t* s = src + 3 * x;
        const float c[3] = {ReadUnit(s[0]), ReadUnit(s[1]), ReadUnit(s[2])};
        const SHSV hsv = ToHSV(c[0], c[1], c[2]);
        // Saturation is clamped to 0.001..1; for example, 0.5 plus a change of 0.7 gives 1.0. Hue
        // and value pass through the HSV round trip unchanged.
        const SRGB rgb = FromHSV(hsv.h, ClampF(hsv.s + dsat[x], 0.001f, 1.0f), hsv.v);
        o[0][x] = WriteUnit(rgb.r);
        o[1][x] = WriteUnit(rgb.g);
        o[2][x] = WriteUnit(rgb.b);
    }
    Interleave3(o, dst, n);
}

// Each task copies the palette, so the row function sees a value that cannot change during the
// run.
void KQ_Task_calcPixelColorPalette(TaskFuncParams t)
{
    const SPalette k = s_palette;
    KQ_RUN_COLOR_ROWS(t, PaletteRow, k);
}

// --- C64 -----------------------------------------------------------------------------------

// The 16 colours, 8 bits a channel, in search order.
const int kC64Palette[16][3] = {{0, 0, 0},       {255, 255, 255}, {104, 55, 43},  {112, 164, 178},
                                {111, 61, 134},  {88, 141, 67},   {53, 40, 121},  {184, 199, 111},
                                {111, 79, 37},   {67, 57, 0},     {154, 103, 89}, {68, 68, 68},
                                {108, 108, 108}, {154, 210, 132}, {108, 94, 181}, {149, 149, 149}};

// Nearest palette entry by squared 8-bit distance; the lower index wins a tie.
int NearestC64(int r, int g, int b)
{
    // The -1 sentinel makes the first entry win at once. The strict < then keeps the lower index
    // when two distances are equal.
    int best = 0, bestDist = -1;
    for (int i = 0; i < 16; ++i) {
        const int dr = r - kC64Palette[i][0], dg = g - kC64Palette[i][1], db = b - kC64Palette[i][2];
        const int dist = dr * dr + dg * dg + db * db;
        if (bestDist < 0 || dist < bestDist) {
            bestDist = dist;
            best = i;
        }
    }
    return best;
}

// --- Posterize -----------------------------------------------------------------------------

float s_posterStep;

// Entry i holds a multiplier for luminance e = i / 65535: (e - half of e mod step) / e, scaled by
// 0.99 and offset by 0.005. Entry 0 is set to 0 to avoid dividing by zero. Example: step 0.2 and e
// 0.5 give fmod 0.1, then 0.45 / 0.5 = 0.9, then 0.896.
void KQ_TaskPre1_calcPixelPosterize(TaskFuncParams t)
{
    const float st = s_posterStep;
    for (int i = t.first; i < t.end; ++i) {
        if (i == 0) {
            KQ_temp_table[0] = 0.0f;
            continue;
        }
        const float e = (float)i * kInv65535;
        KQ_temp_table[i] = ((e - 0.5f * fmodf(e, st)) / e) * 0.99f + 0.005f;
    }
}

// In place or apart: a pixel reads its own values before it writes them.
KQ_ROW_VARIANTS void PosterizeRow(const uint16_t* s, uint16_t* d, size_t n, SLumWeights lw)
{
#pragma GCC ivdep
    // The luminance is computed in integers. The weights are scaled by 16384, so >> 14 yields a
    // 16-bit index, and & 0xFFFF keeps it inside the table. r * w is the channel in 0..1 times the
    // multiplier, which is the unit value WriteUnit takes.
    for (size_t x = 0; x < n; ++x) {
        const int32_t r = s[3 * x], g = s[3 * x + 1], b = s[3 * x + 2];
        const float w = KQ_temp_table[((lw.wr * r + lw.wg * g + lw.wb * b) >> 14) & 0xFFFF] * kInv65535;
        d[3 * x] = WriteUnit((float)r * w);
        d[3 * x + 1] = WriteUnit((float)g * w);
        d[3 * x + 2] = WriteUnit((float)b * w);
    }
}

void KQ_Task_calcPixelPosterize(TaskFuncParams t)
{
    // The luminance weights are converted once per task to integers in 1/16384 steps, for the
    // shift in PosterizeRow.
    const SLumWeights lw = LumWeights(t.params, 16384.0f);
    ChunkRowsInPlace(t, [&](const uint16_t* in, uint16_t* out, size_t n) { PosterizeRow(in, out, n, lw); });
}

// --- ColorSolarize -------------------------------------------------------------------------

float s_solarize;

// w = v * k lies below 6 for v up to 1, so two subtractions of 2 fold it into [0, 2). The level
// then follows a triangle: w when w is at most 1, else 2 - w. The brightest channel is set to that
// level and the others keep their ratios. Example: k 3 and v 0.5 give w 1.5 and level 0.5, so
// (0.6, 0.4, 0.2) becomes (0.5, 0.333, 0.167).
void KQ_Task_calcPixelColorSolarize(TaskFuncParams t)
{
    const KQ_Params* p = t.params;
    const float k = s_solarize;
    PixelRows(t, [&](const uint16_t* s, uint16_t* d, int, int) {
        const float c[3] = {ReadUnit(s[0]), ReadUnit(s[1]), ReadUnit(s[2])};
        const float v = p->lumr * c[0] + p->lumg * c[1] + p->lumb * c[2];
        float w = v * k;
        if (w >= 2.0f) w -= 2.0f;
        if (w >= 2.0f) w -= 2.0f;
        if (w > 0.0f && v > 0.0f) {
            const float level = w > 1.0f ? 2.0f - w : w;
            const float mx = std::max(c[0], std::max(c[1], c[2]));
            for (int ch = 0; ch < 3; ++ch) d[ch] = WriteUnit(c[ch] / mx * level);
        } else if (d != s) {
            d[0] = s[0];
            d[1] = s[1];
            d[2] = s[2];
        }
    });
}

// --- SinCity and InvSinCity ----------------------------------------------------------------

KQ_float3 s_sinCityRef;
bool s_sinCityFlat;  // the gradation table holds one value, s_sinCityGrey
float s_sinCityGrey;

// Fills the gradation ln(1 + x)^3 / ln(2)^3 into the second table. It runs from 0 at x = 0 to 1 at
// x = 1.
void KQ_TaskPre1_calcPixelSinCity(TaskFuncParams t)
{
    const float n = powf(logf(2.0f), 3.0f);
    for (int i = t.first; i < t.end; ++i) KQ_temp2_table[i] = powf(logf((float)i * kInv65535 + 1.0f), 3.0f) / n;
}

// Grey u of the gradation curve, the boosted colour b and the hue distance delta to the
// reference colour. Flat: the gradation table holds grey everywhere and is not read.
template <bool Flat>
inline float SinCityParts(const KQ_Params* p, const KQ_float3& ref, float grey, const uint16_t* s, float b[3])
{
    // The channel gradations are rescaled by k so their sum equals the original channel sum, then
    // each is capped at 1. A black pixel has a zero sum and keeps k = 1. b[3] receives the hue
    // distance, so callers pass four floats.
    const float c[3] = {ReadUnit(s[0]), ReadUnit(s[1]), ReadUnit(s[2])};
    const float lum = p->lumr * c[0] + p->lumg * c[1] + p->lumb * c[2];
    const float u = Flat ? grey : KQ_temp_table[Index16(lum * 65535.0f)];
    const float tc[3] = {KQ_temp2_table[Index16(c[0] * 65535.0f)], KQ_temp2_table[Index16(c[1] * 65535.0f)],
                         KQ_temp2_table[Index16(c[2] * 65535.0f)]};
    const float ts = tc[0] + tc[1] + tc[2];
    const float k = ts != 0.0f ? (c[0] + c[1] + c[2]) / ts : 1.0f;
    for (int ch = 0; ch < 3; ++ch) b[ch] = MinF(1.0f, k * tc[ch]);
    const KQ_float3 n = Normalize3(c[0] + 0.001f, c[1] + 0.001f, c[2] + 0.001f);
    b[3] = 0.333333f * (std::fabs(ref.x - n.x) + std::fabs(ref.y - n.y) + std::fabs(ref.z - n.z));
    return u;
}

struct SSinCityCtx {
    const KQ_Params* p;
    KQ_float3 ref;
    float grey;
};

template <bool Flat>
inline void SinCityPixel(const SSinCityCtx& c, const uint16_t* s, uint16_t* d)
{
    float b[4];
    const float u = SinCityParts<Flat>(c.p, c.ref, c.grey, s, b);
    // The weight (1 - delta)^8 is formed by three squarings. For example, delta 0.1 gives 0.43, so
    // pixels near the reference hue keep most of their boosted colour and distant ones turn to the
    // grey u.
    const float q1 = 1.0f - b[3];
    const float q2 = q1 * q1, q4 = q2 * q2, q = q4 * q4;
    for (int ch = 0; ch < 3; ++ch) d[ch] = WriteUnit(b[ch] * q + u * (1.0f - q));
}

template <bool Flat>
inline void InvSinCityPixel(const SSinCityCtx& c, const uint16_t* s, uint16_t* d)
{
    float b[4];
    const float u = SinCityParts<Flat>(c.p, c.ref, c.grey, s, b);
    // Distances below 1/6 make dd negative, so those pixels become fully grey. Beyond that, q = (1
    // - dd)^4 weights the grey. For example, delta 0.5 gives dd 0.4 and q 0.13, so mostly the
    // boosted colour.
    const float dd = b[3] * 1.2f - 0.2f;
    if (dd < 0.0f) {
        d[0] = d[1] = d[2] = WriteUnit(u);
        return;
    }
    const float q1 = 1.0f - dd;
    const float q2 = q1 * q1, q = q2 * q2;
    for (int ch = 0; ch < 3; ++ch) d[ch] = WriteUnit(u * q + b[ch] * (1.0f - q));
}

KQ_COLOR_ROW(SinCityRow, SSinCityCtx, SinCityPixel<false>(c, s, d))
KQ_COLOR_ROW(SinCityRowFlat, SSinCityCtx, SinCityPixel<true>(c, s, d))
KQ_COLOR_ROW(InvSinCityRow, SSinCityCtx, InvSinCityPixel<false>(c, s, d))
KQ_COLOR_ROW(InvSinCityRowFlat, SSinCityCtx, InvSinCityPixel<true>(c, s, d))

void KQ_Task_calcPixelSinCity(TaskFuncParams t)
{
    const SSinCityCtx ctx{t.params, s_sinCityRef, s_sinCityGrey};
    if (s_sinCityFlat) KQ_RUN_COLOR_ROWS(t, SinCityRowFlat, ctx);
    else KQ_RUN_COLOR_ROWS(t, SinCityRow, ctx);
}

void KQ_Task_calcPixelInvSinCity(TaskFuncParams t)
{
    const SSinCityCtx ctx{t.params, s_sinCityRef, s_sinCityGrey};
    if (s_sinCityFlat) KQ_RUN_COLOR_ROWS(t, InvSinCityRowFlat, ctx);
    else KQ_RUN_COLOR_ROWS(t, InvSinCityRow, ctx);
}

// The order is fixed: reference colour from p[1][2..4], then the mask table from p[0], then the
// flat test, then the gradation table. All of these must be in place before RunPixels starts the
// tasks that read them. The function always returns 0.
int RunSinCity(int sizex, int sizey, unsigned short* source, unsigned short* destination, KQ_Params* params,
               void (*task)(TaskFuncParams))
{
    const float* c = params->p[1];
    s_sinCityRef = KQ_normalize(c[2] + 0.001f, c[3] + 0.001f, c[4] + 0.001f);
    RunMaskTablePass(KQ_temp_table, params->p[0], params);
    s_sinCityFlat = UniformTable(KQ_temp_table, s_sinCityGrey);
    RunValuePass(KQ_TaskPre1_calcPixelSinCity, params);
    SetPicture(sizex, sizey, source, destination);
    RunPixels(task, params, sizey, 8);
    return 0;
}

// --- UnderWater ----------------------------------------------------------------------------

float s_depth;

// The factors are in 1/16384 steps; 16384 keeps a channel unchanged. 65535 * 16384 fits in 32 bits
// before the shift. The __restrict qualifiers require that s and d do not overlap within a call.
KQ_ROW_VARIANTS void UnderWaterRow(const uint16_t* __restrict s, uint16_t* __restrict d, size_t n,
                                   const uint32_t* f)
{
    const uint32_t f0 = f[0], f1 = f[1], f2 = f[2];
    for (size_t x = 0; x < n; ++x) {
        d[3 * x] = (uint16_t)((s[3 * x] * f0) >> 14);
        d[3 * x + 1] = (uint16_t)((s[3 * x + 1] * f1) >> 14);
        d[3 * x + 2] = (uint16_t)((s[3 * x + 2] * f2) >> 14);
    }
}

// Absorption of the row: 16384 - trunc(a_c * 16384), a_c = clamp(1.5 (g - 0.25 c)), g the depth
// plus a fifth of the row's position.
void UnderWaterFactors(int y, int sizey, uint32_t f[3])
{
    // Example: depth 0.3 at the middle row gives g 0.4 and absorptions 0.6, 0.225 and 0. The
    // factors are then 6554, 12698 and 16384, so red fades first and blue last.
    const float g = (float)y / (float)sizey * 0.2f + s_depth;
    const float a[3] = {ClampF(1.5f * g, 0.0f, 1.0f), ClampF(1.5f * (g - 0.25f), 0.0f, 1.0f),
                        ClampF(1.5f * (g - 0.5f), 0.0f, 1.0f)};
    for (int ch = 0; ch < 3; ++ch) f[ch] = 16384u - (uint32_t)(int)(a[ch] * 16384.0f);
}

void KQ_Task_calcPixelUnderWater(TaskFuncParams t)
{
    const STaskValues* v = static_cast<const STaskValues*>(t.taskvalues);
    // The factors depend only on the row y passed in, so they are computed once per row.
    ChunkRows(t, [&](const uint16_t* in, uint16_t* out, size_t n, size_t, int y) {
        uint32_t f[3];
        UnderWaterFactors(y, v->sizey, f);
        UnderWaterRow(in, out, n, f);
    });
}

}  // namespace

extern "C" {

// The picture is stored for the tasks, then the rows are split among them. The function returns 0
// without checking anything itself.
int KQ_calcPixelNegative(int sizex, int sizey, unsigned short* source, unsigned short* destination, int, int,
                         KQ_Params* params)
{
    SetPicture(sizex, sizey, source, destination);
    RunPixels(KQ_Task_calcPixelNegative, params, sizey, 8);
    return 0;
}

int KQ_calcPixelSepia(int sizex, int sizey, unsigned short* source, unsigned short* destination, int, int,
                      KQ_Params* params)
{
    // Gains are each reference channel minus the reference mean plus 1. For example, 0.6, 0.5 and
    // 0.4 give 1.1, 1.0 and 0.9.
    const float* c = params->p[1];
    const float m = (c[2] + c[3] + c[4]) / 3.0f;
    for (int ch = 0; ch < 3; ++ch) s_sepiaGain[ch] = c[2 + ch] - m + 1.0f;
    // The mask table is built from p[0]. When UniformTable finds it holds one value, that value
    // goes to s_sepiaMask and the pixel pass skips the table lookup.
    RunMaskTablePass(KQ_temp_table, params->p[0], params);
    s_sepiaFlat = UniformTable(KQ_temp_table, s_sepiaMask);
    SetPicture(sizex, sizey, source, destination);
    RunPixels(KQ_Task_calcPixelSepia, params, sizey, 8);
    return 0;
}

int KQ_calcPixelColorPalette(int sizex, int sizey, unsigned short* source, unsigned short* destination, int, int,
                             KQ_Params* params)
{
    for (int k = 0; k < 8; ++k) {
        // A slider at 0.5 maps to a weight of 0, which PaletteRow skips. Sliders at 0 and 1 give
        // -1 and +1.
        s_palette.a[k] = params->p[k][0] * 2.0f - 1.0f;
        s_palette.ref[k] = KQ_normalize(kPaletteRef[k][0], kPaletteRef[k][1], kPaletteRef[k][2]);
    }
    RunValuePass(KQ_TaskPre1_calcPixelColorPalette, params);
    SetPicture(sizex, sizey, source, destination);
    RunPixels(KQ_Task_calcPixelColorPalette, params, sizey, 4);
    return 0;
}

int KQ_calcPixelC64(int sizex, int sizey, unsigned short* source, unsigned short* destination, int, int,
                    KQ_Params* params)
{
    // Block height is int(9p + 1.05), clamped to 1..10. NaN gives 1, and values of 100 or more are
    // limited before the conversion to int. For example, p 0.5 gives 5.55, so blocks are 5 x 10.
    const float bf = 9.0f * params->p[0][0] + 1.0f + 0.05f;
    const int bh = bf == bf ? std::clamp(bf < 100.0f ? (int)bf : 100, 1, 10) : 1;
    const int bw = 2 * bh;
    const size_t sx = sizex > 0 ? (size_t)sizex : 0;
    // Blocks at the right and bottom edges are clipped by min, so n counts only the pixels that
    // exist.
    for (int by = 0; by < sizey; by += bh) {
        const int ey = std::min(sizey, by + bh);
        for (int bx = 0; bx < sizex; bx += bw) {
            const int ex = std::min(sizex, bx + bw);
            uint64_t sum[3] = {0, 0, 0};
            for (int y = by; y < ey; ++y)
                for (int x = bx; x < ex; ++x) {
                    const uint16_t* s = source + ((size_t)y * sx + x) * 3;
                    sum[0] += s[0];
                    sum[1] += s[1];
                    sum[2] += s[2];
                }
            const uint64_t n = (uint64_t)(ey - by) * (uint64_t)(ex - bx);
            // Each channel's block mean is reduced to 8 bits for the search. The chosen colour is
            // shifted back, so 255 becomes 65280.
            const int e = NearestC64((int)((sum[0] / n) >> 8), (int)((sum[1] / n) >> 8), (int)((sum[2] / n) >> 8));
            const uint16_t col[3] = {(uint16_t)(kC64Palette[e][0] << 8), (uint16_t)(kC64Palette[e][1] << 8),
                                     (uint16_t)(kC64Palette[e][2] << 8)};
            // A block is read completely before it is written, and blocks do not overlap, so
            // in-place runs give the same result.
            for (int y = by; y < ey; ++y)
                for (int x = bx; x < ex; ++x) {
                    uint16_t* d = destination + ((size_t)y * sx + x) * 3;
                    d[0] = col[0];
                    d[1] = col[1];
                    d[2] = col[2];
                }
        }
    }
    // This kernel runs on the calling thread without any task split and always returns 0.
    return 0;
}

int KQ_calcPixelPosterize(int sizex, int sizey, unsigned short* source, unsigned short* destination, int, int,
                          KQ_Params* params)
{
    // The step runs from 0.302 at p = 0 down to 0.005 at p = 1.
    s_posterStep = (0.3f - 0.3f * params->p[0][0]) * 0.99f + 0.005f;
    RunValuePass(KQ_TaskPre1_calcPixelPosterize, params);
    SetPicture(sizex, sizey, source, destination);
    RunPixels(KQ_Task_calcPixelPosterize, params, sizey, 8);
    return 0;
}

int KQ_calcPixelColorSolarize(int sizex, int sizey, unsigned short* source, unsigned short* destination, int, int,
                              KQ_Params* params)
{
    // The solarize factor ranges from 0.999 at p = 0 to 5.999 at p = 1.
    s_solarize = 5.0f * params->p[0][0] + 0.999f;
    SetPicture(sizex, sizey, source, destination);
    RunPixels(KQ_Task_calcPixelColorSolarize, params, sizey, 8);
    return 0;
}

int KQ_calcPixelSinCity(int sizex, int sizey, unsigned short* source, unsigned short* destination, int, int,
                        KQ_Params* params)
{
    return RunSinCity(sizex, sizey, source, destination, params, KQ_Task_calcPixelSinCity);
}

int KQ_calcPixelInvSinCity(int sizex, int sizey, unsigned short* source, unsigned short* destination, int, int,
                           KQ_Params* params)
{
    return RunSinCity(sizex, sizey, source, destination, params, KQ_Task_calcPixelInvSinCity);
}

int KQ_calcPixelUnderWater(int sizex, int sizey, unsigned short* source, unsigned short* destination, int, int,
                           KQ_Params* params)
{
    s_depth = params->p[0][0];
    SetPicture(sizex, sizey, source, destination);
    RunPixels(KQ_Task_calcPixelUnderWater, params, sizey, 8);
    return 0;
}

}  // extern "C"
