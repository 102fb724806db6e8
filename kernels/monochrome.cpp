// Monochrome conversions.
//
//   Greyscale:    F = (1 - s') lum + s' lum sum(sector weight * slider) / 60, s' = saturation^(1/2.2),
//                 lum the channel mean; six hue sectors, two of them non-zero for any hue
//   BlackWhite:   white where the luminance reaches the w-quantile of the 8-bit luminance
//                 histogram of the neighbourhood, else black
//   BleachBypass: channels scaled by S(l)/l (S an S-shaped contrast spline), then pulled
//                 towards their luminance by d
// All three write through the luminance mask: c (1 - M) + e M.
#include <algorithm>
#include <cmath>
#include <cstring>

#include "kernels/colorpixel.h"
#include "kernels/kernels.h"

using namespace KQFilter;
using namespace KQColor;

namespace {

// --- Greyscale ---------------------------------------------------------------------------

struct SGreyscale {
    float red, yellow, green, cyan, blue, violet;
} s_greyscale;

void KQ_TaskPre1_calcPixelGreyscale(TaskFuncParams t)
{
    for (int i = t.first; i < t.end; ++i) KQ_temp_table[i] = powf((float)i * kInv65535, 0.45454544f);
}

// Sum of the six sector weights (each 0..60) times their sliders for a hue h (0 <= h) in
// degrees. A hue lies between two sector centres, so two terms are non-zero:
// |h - cA| kA + |h - cB| kB with the centres and sliders of its 60-degree span picked by
// selects (at the span edges the other terms are exact zeros and add nothing; from 360 on
// only red's |300 - h| term is left), so that rows of pixels vectorise.
inline float SectorSum(const SGreyscale& k, float h)
{
    float cA = 60.0f, kA = k.red, cB = 0.0f, kB = k.yellow;
    const bool s1 = h >= 60.0f, s2 = h >= 120.0f, s3 = h >= 180.0f, s4 = h >= 240.0f, s5 = h >= 300.0f,
               s6 = h >= 360.0f;
    cA = s1 ? 120.0f : cA;
    kA = s1 ? k.yellow : kA;
    cB = s1 ? 60.0f : cB;
    kB = s1 ? k.green : kB;
    cA = s2 ? 180.0f : cA;
    kA = s2 ? k.green : kA;
    cB = s2 ? 120.0f : cB;
    kB = s2 ? k.cyan : kB;
    cA = s3 ? 240.0f : cA;
    kA = s3 ? k.cyan : kA;
    cB = s3 ? 180.0f : cB;
    kB = s3 ? k.blue : kB;
    cA = s4 ? 300.0f : cA;
    kA = s4 ? k.blue : kA;
    cB = s4 ? 240.0f : cB;
    kB = s4 ? k.violet : kB;
    kA = s5 ? k.red : kA;
    cB = s5 ? 360.0f : cB;
    kB = s6 ? 0.0f : kB;
    return std::fabs(h - cA) * kA + std::fabs(h - cB) * kB;
}

inline void GreyscalePixel(const SGreyscale& k, const uint16_t* s, uint16_t* d)
{
    const float R = (float)s[0], G = (float)s[1], B = (float)s[2];
    const float lum = (R + G + B) * 0.3333f;
    const float mx = std::max(R, std::max(G, B)), mn = std::min(R, std::min(G, B));
    float delta = mx - mn;
    delta = delta > 0.0f ? delta : 0.001f;
    // The hue of the largest channel is picked before the one division.
    const bool black = mx <= 0.0f, isR = R == mx, isG = G == mx;
    const float num = isR ? G - B : (isG ? B - R : R - G);
    const float q = num / delta;
    const float off = isG ? 2.0f : 4.0f;
    float h = (isR ? q : off + q) * 60.0f;
    h = h < 0.0f ? h + 360.0f : h;
    const float sigma = black ? 0.0f : delta / mx;
    const float red60 = 60.0f * k.red;
    const float sectors = black ? red60 : SectorSum(k, h);
    const float sp = KQ_temp_table[Index16(sigma * 65535.0f)];
    const float F = ((1.0f - sp) * lum + sp * lum * sectors * 0.016666668f) * kInv65535;
    d[0] = d[1] = d[2] = WriteUnit(F);
}

KQ_COLOR_ROW(GreyscaleRow, SGreyscale, GreyscalePixel(c, s, d))

void KQ_Task_calcPixelGreyscale(TaskFuncParams t)
{
    const SGreyscale k = s_greyscale;
    KQ_RUN_COLOR_ROWS(t, GreyscaleRow, k);
}

// --- BlackWhite --------------------------------------------------------------------------

struct SBlackWhite {
    float w;
} s_blackWhite;

void KQ_TaskPre2_calcPixelBlackWhite(TaskFuncParams t)
{
    const STaskValues* v = static_cast<const STaskValues*>(t.taskvalues);
    const SLumWeights w = LumWeights(t.params, 16384.0f);
    const size_t sx = (size_t)v->sizex;
    for (int y = t.first; y < t.end; ++y) {
        const uint16_t* s = v->source + (size_t)y * sx * 3;
        uint16_t* l = v->lumbuffer + (size_t)y * sx;
        for (size_t x = 0; x < sx; ++x) l[x] = (uint16_t)(((uint32_t)Lum14(w, s + x * 3) & 0xFFFFu) >> 8);
    }
}

void KQ_Task_calcPixelBlackWhite(TaskFuncParams t)
{
    const STaskValues* v = static_cast<const STaskValues*>(t.taskvalues);
    const KQ_Params* p = t.params;
    const SNeighbourhood walk = RecordNeighbourhood(v->kernelsize, v->loopstep, p);
    const int sx = v->sizex;
    const uint16_t* lum = v->lumbuffer;
    const float w = s_blackWhite.w;
    uint32_t hist[256];
    PixelRows(t, [&](const uint16_t* s, uint16_t* d, int x, int y) {
        const float c[3] = {ReadUnit(s[0]), ReadUnit(s[1]), ReadUnit(s[2])};
        const float l0 = p->lumr * c[0] + p->lumg * c[1] + p->lumb * c[2];
        std::memset(hist, 0, sizeof hist);
        uint32_t count = 0;
        Walk(walk, x, y, [&](int, int, int qx, int qy) {
            ++hist[lum[(size_t)qy * sx + qx] & 0xFF];
            ++count;
        });
        const float ef = (float)count * w;
        const int64_t E = ef > 0.0f ? (int64_t)ef : 0;
        int64_t sum = 0;
        int bins = 0;
        while (bins < 256) {
            sum += hist[bins++];
            if (sum > E) break;
        }
        const float T = (float)bins * 0.00390625f;
        const float b = l0 >= T ? 1.0f : 0.0f;
        const float M = KQ_temp2_table[Index16(l0 * 65535.0f)];
        for (int ch = 0; ch < 3; ++ch) d[ch] = WriteUnit(c[ch] * (1.0f - M) + b * M);
    });
}

// --- BleachBypass --------------------------------------------------------------------------

struct SBleach {
    float y2, y3, colour, d;
    bool flat;  // the mask table holds `mask` everywhere
    float mask;
} s_bleach;

void KQ_TaskPre1_calcPixelBleachBypass(TaskFuncParams t)
{
    const SBleach& k = s_bleach;
    KQ_cubicSplineTable(t.first, t.end, KQ_temp_table, 0.0f, 0.2f, 0.4f, 0.6f, 0.8f, 1.0f, 0.0f, k.y2, k.y3,
                        1.0f - k.y3, 1.0f - k.y2, 1.0f);
    for (int i = t.first; i < t.end; ++i)
        KQ_temp_table[i] = i >= 1 ? KQ_temp_table[i] / ((float)i * kInv65535) : KQ_temp_table[i] * 65535.0f;
}

// Flat: the mask table holds `mask` everywhere and is not read.
template <bool Flat>
inline void BleachPixel(const KQ_Params* p, float d, float mask, const uint16_t* s, uint16_t* o)
{
    const int idx = TableLum(p, s);
    const float g = KQ_temp_table[idx], M = Flat ? mask : KQ_temp2_table[idx];
    const float c[3] = {(float)s[0], (float)s[1], (float)s[2]};
    float e[3];
    for (int ch = 0; ch < 3; ++ch) e[ch] = MinF(c[ch] * g, 65535.0f);
    const float l2 = p->lumr * e[0] + p->lumg * e[1] + p->lumb * e[2];
    for (int ch = 0; ch < 3; ++ch) {
        const float cc = e[ch] * (1.0f - d) + l2 * d;
        o[ch] = WriteV(c[ch] * (1.0f - M) + cc * M);
    }
}

struct SBleachCtx {
    const KQ_Params* p;
    float d, mask;
};
KQ_COLOR_ROW(BleachRow, SBleachCtx, BleachPixel<false>(c.p, c.d, c.mask, s, d))
KQ_COLOR_ROW(BleachRowFlat, SBleachCtx, BleachPixel<true>(c.p, c.d, c.mask, s, d))

void KQ_Task_calcPixelBleachBypass(TaskFuncParams t)
{
    const SBleachCtx ctx{t.params, s_bleach.d, s_bleach.mask};
    if (s_bleach.flat) KQ_RUN_COLOR_ROWS(t, BleachRowFlat, ctx);
    else KQ_RUN_COLOR_ROWS(t, BleachRow, ctx);
}

}  // namespace

extern "C" {

int KQ_calcPixelGreyscale(int sizex, int sizey, unsigned short* source, unsigned short* destination, int, int,
                          KQ_Params* params)
{
    SGreyscale& k = s_greyscale;
    k.red = 2.0f * params->p[0][0];
    k.yellow = 2.0f * params->p[1][0];
    k.green = 2.0f * params->p[2][0];
    k.cyan = 2.0f * params->p[3][0];
    k.blue = 2.0f * params->p[4][0];
    k.violet = 2.0f * params->p[5][0];
    RunValuePass(KQ_TaskPre1_calcPixelGreyscale, params);
    SetPicture(sizex, sizey, source, destination);
    RunPixels(KQ_Task_calcPixelGreyscale, params, sizey, 4);
    return 0;
}

int KQ_calcPixelBlackWhite(int sizex, int sizey, unsigned short* source, unsigned short* destination, int, int,
                           KQ_Params* params)
{
    uint16_t* plane = static_cast<uint16_t*>(Scratch(PictureBytes(sizex, sizey, 4)));
    if (!plane) return KQ_ERR_NOMEMORY;
    int ls = 1;
    const int r = RowRadius(__func__, params, true, &ls, nullptr);
    s_blackWhite.w = params->p[1][0];
    SetPicture(sizex, sizey, source, destination);
    TaskParamsV.kernelsize = r;
    TaskParamsV.loopstep = ls;
    TaskParamsV.lumbuffer = plane;
    TaskParamsV.kernelcols = WalkColumns(r, params);
    RunRowPass(KQ_TaskPre2_calcPixelBlackWhite, params, sizey);
    RunMaskTablePass(KQ_temp2_table, params->p[2], params);
    RunPixels(KQ_Task_calcPixelBlackWhite, params, sizey, 4);
    return 0;
}

int KQ_calcPixelBleachBypass(int sizex, int sizey, unsigned short* source, unsigned short* destination, int, int,
                             KQ_Params* params)
{
    const float s = params->p[0][0];
    s_bleach.y2 = KQ_pow(0.2f, 1.0f + s);
    s_bleach.y3 = KQ_pow(0.4f, 1.0f + s);
    s_bleach.d = params->p[1][0];
    RunValuePass(KQ_TaskPre1_calcPixelBleachBypass, params);
    RunMaskTablePass(KQ_temp2_table, params->p[2], params);
    s_bleach.flat = UniformTable(KQ_temp2_table, s_bleach.mask);
    SetPicture(sizex, sizey, source, destination);
    RunPixels(KQ_Task_calcPixelBleachBypass, params, sizey, 4);
    return 0;
}

}  // extern "C"
