// Light, contrast and vignetting.
//
//   LightShadow:   highlights clipped at h, shadows below s cleared, then highlight tones
//                  bent by c^eh and shadow tones by (c + 0.001)^es, weighted by |l - 0.5| * 2
//   LightTuner:    the luminance gradient g read as a surface slope, lit from L:
//                  cos = (g.L + 0.1) / (|(g, 1)| |L|), channel * |cos|^e (e/2 + 1)
//   Vignette:      alpha = (dz / |(dx, dy, dz)|)^(3q); tinted towards the luminance where
//                  alpha < 0.75, then divided (brighter) or multiplied (darker) by alpha
//   CenterLight:   c^p with p below 1 in the centre and above 1 at the borders
//   VeilingGlare:  each channel pushed away from its bilateral mean m: c - sign(m - c) |m - c|^(1 - g/2)
//   LocalContrast: luminance difference to the bilateral mean luminance raised, dv^(1 + 4 dv)
#include <algorithm>
#include <cmath>
#include <cstring>

#include "kernels/colorpixel.h"
#include "kernels/kernels.h"

using namespace KQFilter;
using namespace KQColor;

namespace {

// --- LightShadow -------------------------------------------------------------------------

struct SLightShadow {
    // h is the highlight clip level, 0.5..1 from p[0][0] * 0.5 + 0.5. s is the shadow clear level,
    // 0..0.5. eh and es are curve exponents (1 - p) * 1.99 + 0.01, so p = 0 gives 2.0 and p = 1
    // gives 0.01.
    float h, s, eh, es;
} s_lightShadow;

// Fills both halves of g_curvePair. Entries 0..65535 hold the highlight curve x^eh and entries
// 65536.. hold the shadow curve (x + 0.001)^es, where x = i / 65535, so index 65535 reads x = 1.
void KQ_TaskPre1_calcPixelLightShadow(TaskFuncParams t)
{
    const float eh = s_lightShadow.eh, es = s_lightShadow.es;
    for (int i = t.first; i < t.end; ++i) {
        const float x = (float)i * kInv65535;
        g_curvePair[i] = powf(x, eh);
        g_curvePair[65536 + i] = powf(x + 0.001f, es);
    }
}

// Branch-free, so that a row of pixels vectorises. Highlight weight wh and shadow weight ws are
// never both above 0 and both curves are finite, so wh T1 + ws T2 is exactly the product of
// the weight above 0 with its own curve (+0 plus a value is that value): one table read.
inline void LightShadowPixel(const KQ_Params* p, const SLightShadow& k, const uint16_t* s, uint16_t* d)
{
    float c[3] = {ReadUnit(s[0]), ReadUnit(s[1]), ReadUnit(s[2])};
    const float l0 = p->lumr * c[0] + p->lumg * c[1] + p->lumb * c[2];
    // Highlight clip, then shadow clip (the clip factor is at most 1: channels stay in 0..1).
    const float q = k.h / l0;  // computed always (inf for black), used only above h
    // Above h the channels are scaled so that the luminance lands exactly on h. For example, h =
    // 0.75 and l0 = 0.9 give f ≈ 0.833.
    const float f = l0 > k.h ? q : 1.0f;
    // A pixel whose luminance is below s has all three channels set to 0. For example, s = 0.2 and
    // l0 = 0.1 give black.
    const float z = l0 < k.s ? 0.0f : 1.0f;
    // At most one of the two weights is above 0; the other term adds exactly 0.
    const float wh = MaxV((l0 - 0.5f) * 2.0f, 0.0f), ws = MaxV((0.5f - l0) * 2.0f, 0.0f);
    // The weight comes from the unclipped l0, but the curve is read at the clipped value v. At l0
    // = 0.5 both weights are 0, so the output is v itself.
    const bool light = l0 > 0.5f;
    const float w = light ? wh : ws;
    const int off = light ? 0 : 65536;
    for (int ch = 0; ch < 3; ++ch) {
        const float v = c[ch] * f * z;
        // The & 0xFFFF mask keeps the index within one half's 65536 entries.
        const int i = (int)(v * 65535.0f) & 0xFFFF;
        // Since w equals wh + ws, this is w T(v) + (1 - w) v. For example, l0 = 0.8 gives w = 0.6,
        // so the output is 0.6 T1(v) + 0.4 v.
        d[ch] = WriteUnit(w * g_curvePair[off + i] + v * (1.0f - wh - ws));
    }
}

struct SLightShadowCtx {
    const KQ_Params* p;
    SLightShadow k;
};
KQ_COLOR_ROW(LightShadowRow, SLightShadowCtx, LightShadowPixel(c.p, c.k, s, d))

void KQ_Task_calcPixelLightShadow(TaskFuncParams t)
{
    // Snapshots the globals once per task, so the row loop reads a local copy.
    const SLightShadowCtx ctx{t.params, s_lightShadow};
    KQ_RUN_COLOR_ROWS(t, LightShadowRow, ctx);
}

// --- LightTuner --------------------------------------------------------------------------

struct SLightTuner {
    // lx and ly are the light direction, each in -0.25..0.25 from p[2]. lz is fixed at 0.1, and
    // len is the length of (lx, ly, lz).
    float lx, ly, lz, len;
    float e;
    const float* plane;  // luminance plane, one float a pixel
    SDerivative weights;  // sign(j) / (pi r^2) exp(-j^2 / r^2)
} s_lightTuner;

// Fills the rows first..end of the float luminance plane with Lum14 of each pixel scaled by
// kInv65535. The pixel pass later reads this plane for its gradients, so it must be complete
// first.
void KQ_TaskPre2_calcPixelLightTuner(TaskFuncParams t)
{
    const STaskValues* v = static_cast<const STaskValues*>(t.taskvalues);
    const SLumWeights w = LumWeights(t.params, 16384.0f);
    float* plane = const_cast<float*>(s_lightTuner.plane);
    const size_t sx = (size_t)v->sizex;
    for (int y = t.first; y < t.end; ++y) {
        const uint16_t* s = v->source + (size_t)y * sx * 3;
        float* l = plane + (size_t)y * sx;
        for (size_t x = 0; x < sx; ++x) l[x] = (float)Lum14(w, s + x * 3) * kInv65535;
    }
}

// The table holds x^e scaled by e/2 + 1, so it can brighten as well as darken. For example, e = 1
// gives table(0.5) = 0.75.
void KQ_TaskPre1_calcPixelLightTuner(TaskFuncParams t)
{
    const float e = s_lightTuner.e;
    const float g = e * 0.5f + 1.0f;
    for (int i = t.first; i < t.end; ++i) KQ_temp_table[i] = powf((float)i * kInv65535, e) * g;
}

void KQ_Task_calcPixelLightTuner(TaskFuncParams t)
{
    const STaskValues* v = static_cast<const STaskValues*>(t.taskvalues);
    const SLightTuner& k = s_lightTuner;
    const KQ_Params* p = t.params;
    const bool pano = KQ_UI_GetPanoramaMode() != 0;
    PixelRows(t, [&](const uint16_t* s, uint16_t* d, int x, int y) {
        const float R = ReadUnit(s[0]), G = ReadUnit(s[1]), B = ReadUnit(s[2]);
        const float l0 = p->lumr * R + p->lumg * G + p->lumb * B;
        float gx, gy;
        PlaneGradient(k.weights, k.plane, p->lx, v->sizex, v->sizey, pano, x, y, l0, gx, gy);
        // Because lz is 0.1, the numerator is exactly the dot product of the normal (gx, gy, 1)
        // with (lx, ly, lz), so |c| ≤ 1. For example, on a flat area with lx = ly = 0, c = 0.1 /
        // 0.1 = 1.
        const float c = (gx * k.lx + gy * k.ly + 0.1f) / (sqrtf(gx * gx + gy * gy + 1.0f) * k.len);
        // fabs gives a slope facing away from the light the same factor as one facing it.
        // IndexClamp keeps rounding inside the table.
        const float f = KQ_temp_table[IndexClamp(std::fabs(c) * 65535.0f)];
        d[0] = WriteUnit(R * f);
        d[1] = WriteUnit(G * f);
        d[2] = WriteUnit(B * f);
    });
}

// --- Vignette and CenterLight --------------------------------------------------------------

struct SVignette {
    // v is the signed strength (its sign picks brighter, darker or neither). q feeds the exponent
    // 3q. a blends circle and square. cx and cy set the centre, and tr, tg, tb are the tint.
    float v, q, a, cx, cy, tr, tg, tb;
} s_vignette;

struct SCenterLight {
    float m, b, a, cx, cy;
} s_centerLight;

// Offset from the centre in units of the shorter side, blended by a between the unit square
// (a = 1, "Motiv") and the picture's aspect (a = 0, "Kreis").
inline void CentreOffset(int x, int y, int sizex, int sizey, float a, float cx, float cy, float& dx, float& dy)
{
    // For a 400 x 200 picture with a = 0, S = 200, so the x factor is 2 and the y factor is 1.
    // Then x = 400 with cx = 0.5 gives dx = 1. With a = 1 both factors are 1.
    const float S = (float)std::min(sizex, sizey);
    dy = ((float)y / (float)sizey - cy) * (a + ((float)sizey / S) * (1.0f - a));
    dx = ((float)x / (float)sizex - cx) * (a + ((float)sizex / S) * (1.0f - a));
}

void KQ_TaskPre1_calcPixelVignette(TaskFuncParams t)
{
    // alpha = t^(3q), where t = dz / E lies in 0..1. It is 1 on the centre axis and falls off
    // faster as q grows.
    const float e = 3.0f * s_vignette.q;
    for (int i = t.first; i < t.end; ++i) KQ_temp_table[i] = powf((float)i * kInv65535, e);
}

struct SVignetteRow {
    SLumF lum;
    float tint[3];
    // dz = 2 - |v|, so a stronger v gives a smaller dz and a steeper falloff. For example, v =
    // 1.95 gives dz = 0.05.
    float dz, v, cx;
    float jx;     // column factor of the centre offset
    float dy;     // row part of the centre offset
    float sizex;
};

// One chunk of a row, Mode > 0 brighter (divided by alpha), < 0 darker (multiplied), 0
// neither. The column parts of the centre offset come first, in a loop of their own.
template <int Mode>
__attribute__((always_inline)) inline void VignetteChunk(const uint16_t* __restrict src, uint16_t* __restrict dst,
                                                         int n, int x0, const SVignetteRow& k)
{
    // dxx has room for kRowChunk entries, so n must not exceed kRowChunk.
    float dxx[kRowChunk];
    for (int x = 0; x < n; ++x) {
        const float dx = ((float)(x0 + x) / k.sizex - k.cx) * k.jx;
        dxx[x] = dx * dx;
    }
    for (int x = 0; x < n; ++x) {
        const float E = sqrtf(dxx[x] + k.dy * k.dy + k.dz * k.dz);
        // E is 0 only when dz and the offset are both 0. The index then falls back to 0, where t =
        // 0.
        const int i = E > 0.0f ? Index16(k.dz / E * 65535.0f) : 0;
        const float alpha = KQ_temp_table[i];
        // tt = 1 (no tint) for alpha ≥ 0.75 and 0 (pure tinted luminance) for alpha ≤ 0.25. For
        // example, alpha = 0.5 gives an even mix.
        const float tt = ClampF((alpha - 0.25f) * 2.0f, 0.0f, 1.0f);
        const uint16_t* s = src + 3 * x;
        uint16_t* d = dst + 3 * x;
        const float c[3] = {ReadUnit(s[0]), ReadUnit(s[1]), ReadUnit(s[2])};
        const float l0 = k.lum.r * c[0] + k.lum.g * c[1] + k.lum.b * c[2];
        for (int ch = 0; ch < 3; ++ch) {
            const float o = c[ch] * tt + k.tint[ch] * l0 * (1.0f - tt);
            d[ch] = WriteUnit(Mode > 0 ? o / alpha : (Mode < 0 ? o * alpha : o));
        }
    }
}

KQ_ROW_VARIANTS void VignetteRow(const uint16_t* __restrict src, uint16_t* __restrict dst, size_t n,
                                 size_t x0, const SVignetteRow& ctx)
{
    const SVignetteRow k = ctx;
    // The sign of v is tested once per chunk. Each template instance then has a fixed branch in
    // its pixel loop.
    if (k.v > 0.0f) VignetteChunk<1>(src, dst, (int)n, (int)x0, k);
    else if (k.v < 0.0f) VignetteChunk<-1>(src, dst, (int)n, (int)x0, k);
    else VignetteChunk<0>(src, dst, (int)n, (int)x0, k);
}

void KQ_Task_calcPixelVignette(TaskFuncParams t)
{
    const STaskValues* v = static_cast<const STaskValues*>(t.taskvalues);
    const SVignette k = s_vignette;
    SVignetteRow r{};
    r.lum = LumF(t.params);
    r.tint[0] = k.tr;
    r.tint[1] = k.tg;
    r.tint[2] = k.tb;
    r.dz = 2.0f - std::fabs(k.v);
    r.v = k.v;
    r.cx = k.cx;
    r.sizex = (float)v->sizex;
    // The column factor of CentreOffset, the same expression.
    const float S = (float)std::min(v->sizex, v->sizey);
    // With jx equal to CentreOffset's column factor, VignetteChunk's dx matches what CentreOffset
    // would give for that column.
    r.jx = k.a + ((float)v->sizex / S) * (1.0f - k.a);
    ChunkRows(t, [&](const uint16_t* in, uint16_t* out, size_t n, size_t x0, int y) {
        float dx, dy;
        // Only dy is taken here, with x passed as 0. The column part is computed per pixel in
        // VignetteChunk.
        CentreOffset(0, y, v->sizex, v->sizey, k.a, k.cx, k.cy, dx, dy);
        r.dy = dy;
        VignetteRow(in, out, n, x0, r);
    });
}

void KQ_Task_calcPixelCenterLight(TaskFuncParams t)
{
    const STaskValues* v = static_cast<const STaskValues*>(t.taskvalues);
    const SCenterLight k = s_centerLight;
    PixelRows(t, [&](const uint16_t* s, uint16_t* d, int x, int y) {
        float dx, dy;
        CentreOffset(x, y, v->sizex, v->sizey, k.a, k.cx, k.cy, dx, dy);
        // dd = 1.5 - 2d for the distance d. At d = 0, dd = 1.5 and e = 1 - m. At d = 0.5, e = 1
        // from both branches, so the exponent is continuous there. At d = 1, e = (1 + b)^3.
        const float dd = 1.0f - (sqrtf(dx * dx + dy * dy) * 2.0f - 0.5f);
        float e;
        if (dd > 0.5f) {
            e = 1.0f - ClampF(dd - 0.5f, 0.0f, 1.0f) * k.m;
        } else {
            const float b = 1.0f + ClampF(1.0f - (dd + 0.5f), 0.0f, 1.0f) * k.b;
            e = b * b * b;
        }
        const uint16_t in[3] = {s[0], s[1], s[2]};
        for (int ch = 0; ch < 3; ++ch) d[ch] = WriteUnit(ClampF(powf(ReadUnit(in[ch]), e), 0.0f, 1.0f));
    });
}

// --- VeilingGlare and LocalContrast ----------------------------------------------------------

struct SBilateral {
    float g;  // VeilingGlare strength
    float k;  // LocalContrast strength
} s_bilateral;

// The picture and the bilateral preamble of the two bilateral kernels.
void PrepareGlareOrContrast(const char* kernel, int sizex, int sizey, const uint16_t* source, KQ_Params* params)
{
    TaskParamsV.sizex = sizex;
    TaskParamsV.sizey = sizey;
    TaskParamsV.source = source;
    PrepareBilateral(kernel, params);
}

void KQ_TaskPre1_calcPixelVeilingGlare(TaskFuncParams t)
{
    // The exponent 1 - g/2 sets how far channels are pushed. temp3 is the range weight 1 / (x +
    // 0.01): a luminance difference of 0 weighs about 100, and a full difference weighs about
    // 0.99.
    const float e = 1.0f - 0.5f * s_bilateral.g;
    for (int i = t.first; i < t.end; ++i) {
        const float x = (float)i * kInv65535;
        KQ_temp_table[i] = powf(x, e);
        KQ_temp3_table[i] = 1.0f / (x + 0.010000001f);
    }
}

// Luminance and channel planes, filled by the Pre2 row pass and read by every pixel walk of the
// main pass.
SBlockWalkPlanes s_glarePlanes;

void KQ_TaskPre2_calcPixelVeilingGlare(TaskFuncParams t)
{
    const STaskValues* v = static_cast<const STaskValues*>(t.taskvalues);
    s_glarePlanes.Fill(LumWeights(t.params, 16384.0f), v->source, v->sizex, t.first, t.end);
}

// The result of one pixel from its walk's sums.
inline void GlarePixel(const int32_t* lum, float g, const uint16_t* s, uint16_t* d, size_t i,
                       const float* c, int L0, float sr, float sg, float sb, float sw)
{
    // The negated test also catches a NaN weight sum.
    if (!(sw > 0.0f)) {
        // Nothing sampled (a picture narrower than the step grid): the pixel is its own
        // neighbourhood.
        const float w = localexp[500][500] * KQ_temp3_table[std::abs(L0 - lum[i])];
        sr = w * (float)s[0];
        sg = w * (float)s[1];
        sb = w * (float)s[2];
        sw = w;
    }
    const float m[3] = {sr / sw * kInv65535, sg / sw * kInv65535, sb / sw * kInv65535};
    // M is the luminance mask from temp2, which RunMaskTablePass fills before the pixel pass.
    const float M = KQ_temp2_table[L0 & 0xFFFF];
    for (int ch = 0; ch < 3; ++ch) {
        const float diff = m[ch] - c[ch];
        // The difference is truncated to a whole 16-bit step before the power. For example, g = 1
        // and diff = 0.25 give pw = 0.5.
        const float pw = KQ_temp_table[IndexClamp(std::fabs((float)(int)(diff * 65535.0f)))];
        // The channel moves away from its mean. With the numbers above, m > c, so tt = c - 0.5.
        const float tt = m[ch] > c[ch] ? c[ch] - pw : c[ch] + pw;
        // tt is then blended with c by g and clamped to 0..1 before the mask blend.
        const float j = ClampF(g * tt + (1.0f - g) * c[ch], 0.0f, 1.0f);
        d[ch] = WriteUnit(c[ch] * (1.0f - M) + j * M);
    }
}

void KQ_Task_calcPixelVeilingGlare(TaskFuncParams t)
{
    const STaskValues* v = static_cast<const STaskValues*>(t.taskvalues);
    const KQ_Params* p = t.params;
    // The neighbourhood walk is recorded once per task and reused for every pixel of its rows.
    const SNeighbourhood walk = RecordNeighbourhood(v->kernelsize, v->loopstep, p);
    const int reach = WalkReach(walk);
    const float g = s_bilateral.g;
    const int sx = v->sizex;
    const uint16_t* src = v->source;
    const int32_t* lum = s_glarePlanes.lum;
    for (int y = t.first; y < t.end; ++y) {
        const size_t row = (size_t)y * sx;
        for (int x = 0; x < sx;) {
            // When BlockInside accepts x, kBlock pixels from x are done together and x advances by
            // kBlock. Otherwise one pixel goes through the general walk and x advances by 1.
            if (BlockInside(walk, reach, x)) {
                // Eight neighbours of one row at once.
                float c[kBlock][3];
                int32_t L0[kBlock];
                for (int j = 0; j < kBlock; ++j) {
                    const uint16_t* s = src + (row + x + j) * 3;
                    c[j][0] = ReadUnit(s[0]);
                    c[j][1] = ReadUnit(s[1]);
                    c[j][2] = ReadUnit(s[2]);
                    L0[j] = LumIndex(p, c[j][0], c[j][1], c[j][2]);
                }
                float sums[4][kBlock];
                // sums[0..2] are the weighted colour sums and sums[3] is the weight sum, in the
                // order GlarePixel takes them.
                BilateralColourSums8(walk, src, s_glarePlanes.channels, lum, x, y, L0, sums);
                for (int j = 0; j < kBlock; ++j) {
                    const size_t i = row + x + j;
                    GlarePixel(lum, g, src + i * 3, v->dest + i * 3, i, c[j], L0[j], sums[0][j], sums[1][j],
                               sums[2][j], sums[3][j]);
                }
                x += kBlock;
                continue;
            }
            const size_t i = row + x;
            const uint16_t* s = src + i * 3;
            const float c[3] = {ReadUnit(s[0]), ReadUnit(s[1]), ReadUnit(s[2])};
            const int L0 = LumIndex(p, c[0], c[1], c[2]);
            float sums[4];
            BilateralColourSums(walk, src, lum, KQ_temp3_table, x, y, L0, sums);
            GlarePixel(lum, g, s, v->dest + i * 3, i, c, L0, sums[0], sums[1], sums[2], sums[3]);
            ++x;
        }
    }
}

// temp3 is the same range weight as in VeilingGlare. temp4 is x^(4x + 1), which stays small for
// small differences: 0.1 gives about 0.04, and 0.5 gives 0.125.
void KQ_TaskPre1_calcPixelLocalContrast(TaskFuncParams t)
{
    for (int i = t.first; i < t.end; ++i) {
        const float x = (float)i * kInv65535;
        KQ_temp3_table[i] = 1.0f / (x + 0.010000001f);
        KQ_temp4_table[i] = powf(x, 4.0f * x + 1.0f);
    }
}

void KQ_Task_calcPixelLocalContrast(TaskFuncParams t)
{
    const STaskValues* v = static_cast<const STaskValues*>(t.taskvalues);
    const KQ_Params* p = t.params;
    const SNeighbourhood walk = RecordNeighbourhood(v->kernelsize, v->loopstep, p);
    // k = (p - 0.25) * 5, so p[1][0] = 0.25 gives k = 0 and K = l0 / (l0 + 0.001), which is nearly
    // 1. A negative k reverses the push.
    const float k = s_bilateral.k;
    const int sx = v->sizex;
    const uint16_t* lum = v->lumbuffer;
    PixelRows(t, [&](const uint16_t* s, uint16_t* d, int x, int y) {
        const float c[3] = {ReadUnit(s[0]), ReadUnit(s[1]), ReadUnit(s[2])};
        const float l0 = p->lumr * c[0] + p->lumg * c[1] + p->lumb * c[2];
        const int L0 = LumIndex(p, c[0], c[1], c[2]);
        float sl = 0.0f, sw = 0.0f;
        Walk(walk, x, y, [&](int kx, int ky, int qx, int qy) {
            const int l1 = lum[(size_t)qy * sx + qx];
            const float w = localexp[ky + 500][kx + 500] * KQ_temp3_table[std::abs(L0 - l1)];
            sl += w * (float)l1;
            sw += w;
        });
        if (!(sw > 0.0f)) {
            // Nothing sampled: the pixel is its own neighbourhood.
            const int l1 = lum[(size_t)y * sx + x];
            const float w = localexp[500][500] * KQ_temp3_table[std::abs(L0 - l1)];
            sl = w * (float)l1;
            sw = w;
        }
        // mu is the bilateral mean luminance in 0..1, weighted by spatial distance and luminance
        // difference.
        const float mu = sl / sw * kInv65535;
        const float dv = std::fabs(l0 - mu);
        const float P = KQ_temp4_table[Index16(dv * 65535.0f)];
        // K rescales all channels so that the luminance moves from l0 to l0 ± P k, away from mu.
        // For example, l0 = 0.4, mu = 0.5 and k = 1 give K ≈ 0.898.
        const float K = l0 < mu ? (l0 - P * k) / (l0 + 0.001f) : (l0 + P * k) / (l0 + 0.001f);
        const float M = KQ_temp2_table[L0 & 0xFFFF];
        for (int ch = 0; ch < 3; ++ch) {
            const float j = ClampF(c[ch] * K, 0.0f, 1.0f);
            d[ch] = WriteUnit(c[ch] * (1.0f - M) + j * M);
        }
    });
}

}  // namespace

extern "C" {

int KQ_calcPixelLightShadow(int sizex, int sizey, unsigned short* source, unsigned short* destination, int, int,
                            KQ_Params* params)
{
    // Sliders are assumed in 0..1. The value pass below only needs these four fields, so it runs
    // before SetPicture.
    s_lightShadow.h = params->p[0][0] * 0.5f + 0.5f;
    s_lightShadow.s = params->p[1][0] * 0.5f;
    s_lightShadow.eh = (1.0f - params->p[2][0]) * 1.99f + 0.01f;
    s_lightShadow.es = (1.0f - params->p[3][0]) * 1.99f + 0.01f;
    RunValuePass(KQ_TaskPre1_calcPixelLightShadow, params);
    SetPicture(sizex, sizey, source, destination);
    RunPixels(KQ_Task_calcPixelLightShadow, params, sizey, 8);
    return 0;
}

int KQ_calcPixelLightTuner(int sizex, int sizey, unsigned short* source, unsigned short* destination, int, int,
                           KQ_Params* params)
{
    // One 4-byte float per pixel for the luminance plane.
    float* plane = static_cast<float*>(Scratch(PictureBytes(sizex, sizey, 4)));
    if (!plane) return KQ_ERR_NOMEMORY;
    bool rawPositive = false;
    const int r = RowRadius(__func__, params, false, nullptr, &rawPositive);
    SLightTuner& k = s_lightTuner;
    k.plane = plane;
    // The + 0.001 keeps the exponent above 0 when p[1][0] is 0.
    k.e = params->p[1][0] * 2.0f + 0.001f;
    k.lx = (params->p[2][0] - 0.5f) * 0.5f;
    k.ly = (params->p[2][1] - 0.5f) * 0.5f;
    k.lz = 0.1f;
    k.len = sqrtf(k.lx * k.lx + k.ly * k.ly + k.lz * k.lz);
    SetPicture(sizex, sizey, source, destination);
    TaskParamsV.kernelsize = r;
    // This order is required: the plane, then the derivative weights, then the exponent table. The
    // pixel pass reads all three.
    RunRowPass(KQ_TaskPre2_calcPixelLightTuner, params, sizey);
    // Derivative weights on the calling thread.
    k.weights.Fill(r, rawPositive ? (float)(r * r) : 1.0f, false);
    RunValuePass(KQ_TaskPre1_calcPixelLightTuner, params);
    RunPixels(KQ_Task_calcPixelLightTuner, params, sizey, 1);
    return 0;
}

int KQ_calcPixelVignette(int sizex, int sizey, unsigned short* source, unsigned short* destination, int, int,
                         KQ_Params* params)
{
    SVignette& k = s_vignette;
    // p[0][0] = 0.5 gives v = 0 (tint only), and 0..1 maps v to -1.95..1.95.
    k.v = (params->p[0][0] - 0.5f) * 3.9f;
    // q runs from 1 to 6, so k.q runs from 1 to 36 and the exponent 3q from 3 to 108.
    const float q = 1.0f + 5.0f * params->p[1][0];
    k.q = q * q;
    k.a = params->p[2][0];
    k.cx = params->p[3][0];
    k.cy = params->p[3][1];
    k.tr = params->p[4][2];
    k.tg = params->p[4][3];
    k.tb = params->p[4][4];
    RunValuePass(KQ_TaskPre1_calcPixelVignette, params);
    SetPicture(sizex, sizey, source, destination);
    RunPixels(KQ_Task_calcPixelVignette, params, sizey, 4);
    return 0;
}

int KQ_calcPixelCenterLight(int sizex, int sizey, unsigned short* source, unsigned short* destination, int, int,
                            KQ_Params* params)
{
    SCenterLight& k = s_centerLight;
    k.m = params->p[0][0];
    // b is the border exponent strength, so p[1][0] = 1 leaves the borders unchanged.
    k.b = 1.0f - params->p[1][0];
    k.a = params->p[2][0];
    k.cx = params->p[3][0];
    k.cy = params->p[3][1];
    SetPicture(sizex, sizey, source, destination);
    RunPixels(KQ_Task_calcPixelCenterLight, params, sizey, 4);
    return 0;
}

int KQ_calcPixelVeilingGlare(int sizex, int sizey, unsigned short* source, unsigned short* destination, int,
                             int destinationBytesPerPixel, KQ_Params* params)
{
    SScratchPlan plan;
    // The staging area holds at least 6 bytes a pixel. Every walk reads the source, pixels are
    // written to staging, and the picture is copied to the destination only after all rows are
    // done.
    const size_t stageAt = plan.Add(PictureBytes(sizex, sizey, std::max(destinationBytesPerPixel, 6)));
    s_glarePlanes.Plan(plan, sizex, sizey);
    char* scratch = static_cast<char*>(Scratch(plan.Total()));
    if (!scratch) return KQ_ERR_NOMEMORY;
    uint16_t* staging = reinterpret_cast<uint16_t*>(scratch + stageAt);
    // Gives the planes their storage inside the same scratch block, at the offsets that Plan
    // reserved.
    s_glarePlanes.Take(scratch);
    s_bilateral.g = params->p[1][0];
    PrepareGlareOrContrast(__func__, sizex, sizey, source, params);
    RunRowPass(KQ_TaskPre2_calcPixelVeilingGlare, params, sizey);
    RunValuePass(KQ_TaskPre1_calcPixelVeilingGlare, params);
    // The mask table is built from p[2] after both value tables and before the pixel pass that
    // reads it.
    RunMaskTablePass(KQ_temp2_table, params->p[2], params);
    TaskParamsV.dest = staging;
    RunPixels(KQ_Task_calcPixelVeilingGlare, params, sizey, 1);
    CopyPicture(destination, staging, PictureBytes(sizex, sizey, 6));
    return 0;
}

int KQ_calcPixelLocalContrast(int sizex, int sizey, unsigned short* source, unsigned short* destination, int, int,
                              KQ_Params* params)
{
    // One 16-bit luminance value per pixel, filled by RunLuminancePlanePass and read by each
    // pixel's walk.
    uint16_t* plane = static_cast<uint16_t*>(Scratch(PictureBytes(sizex, sizey, 2)));
    if (!plane) return KQ_ERR_NOMEMORY;
    s_bilateral.k = (params->p[1][0] - 0.25f) * 5.0f;
    PrepareGlareOrContrast(__func__, sizex, sizey, source, params);
    TaskParamsV.lumbuffer = plane;
    RunLuminancePlanePass(params);
    RunValuePass(KQ_TaskPre1_calcPixelLocalContrast, params);
    RunMaskTablePass(KQ_temp2_table, params->p[2], params);
    TaskParamsV.dest = destination;
    RunPixels(KQ_Task_calcPixelLocalContrast, params, sizey, 1);
    return 0;
}

}  // extern "C"
