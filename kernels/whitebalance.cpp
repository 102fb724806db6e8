// White balance and colour correction.
//
//   Whitebalance:        channel * (f - pick_c)^2, f = mean(pick) + 1, in 14-bit fixed point
//   ColorTemperature:    channel * (1 + mean(w) - w_c), w the black-body gains of T, masked
//   ColorTint:           bleach towards white: c (1 - t) + t, masked
//   ColorBalance:        per-channel powers with cross-corrected exponents
//   GammaColor:          per-channel powers
//   LocalWhitebalance:   channel * ((n - a_c)^2 s + (1 - s)), a the squared bilateral mean colour
//                        over its largest channel, n = mean(a) + 1
//   ChromaticAberration: pixel pulled towards its luminance where its colour differs from
//                        neighbours of similar luminance
#include <algorithm>
#include <climits>
#include <cmath>
#include <cstring>

#include "calc/KQ_statistics.h"
#include "kernels/colorpixel.h"
#include "kernels/kernels.h"

using namespace KQFilter;
using namespace KQColor;

namespace {

// float -> int for a fixed-point factor; out-of-range controls cannot overflow the conversion.
inline int32_t FixedInt(float v)
{
    if (!(v == v)) return 0;
    if (v >= 2147483520.0f) return INT_MAX;
    if (v <= -2147483520.0f) return INT_MIN;
    return (int32_t)v;
}

// (f * value) >> 14 clamped to 0..65535, in 64 bits.
inline int64_t ScaleFixed(int64_t f, uint16_t value)
{
    const int64_t e = (f * (int64_t)value) >> 14;
    return e < 0 ? 0 : (e > 65535 ? 65535 : e);
}

// --- Whitebalance --------------------------------------------------------------------------

struct SWhitebalance {
    int64_t gain[3];
} s_whitebalance;

// The per-channel gain as one loop over the row's values (the compiler vectorises the
// stride-3 groups): (v * gain) >> 14 held to 65535, then the frame's write. Gains up to
// 65536 (picked colours in 0..1) keep the product in 32 unsigned bits; larger ones take the
// 64-bit loop.
template <class T>
inline void WhitebalanceRowT(const uint16_t* s, uint16_t* d, size_t n, T g0, T g1, T g2)
{
    // In place or apart: a pixel reads its own values before it writes them.
#pragma GCC ivdep
    for (size_t x = 0; x < n; ++x) {
        const T v0 = MinV<T>((s[3 * x] * g0) >> 14, 65535);
        const T v1 = MinV<T>((s[3 * x + 1] * g1) >> 14, 65535);
        const T v2 = MinV<T>((s[3 * x + 2] * g2) >> 14, 65535);
        d[3 * x] = WriteV((float)v0);
        d[3 * x + 1] = WriteV((float)v1);
        d[3 * x + 2] = WriteV((float)v2);
    }
}

KQ_ROW_VARIANTS void WhitebalanceRow(const uint16_t* s, uint16_t* d, size_t n, const int64_t* g)
{
    if (g[0] <= 65536 && g[1] <= 65536 && g[2] <= 65536) {
        WhitebalanceRowT<uint32_t>(s, d, n, (uint32_t)g[0], (uint32_t)g[1], (uint32_t)g[2]);
    } else {
        WhitebalanceRowT<int64_t>(s, d, n, g[0], g[1], g[2]);
    }
}

void KQ_Task_calcPixelWhitebalance(TaskFuncParams t)
{
    const SWhitebalance k = s_whitebalance;
    ChunkRowsInPlace(t, [&](const uint16_t* in, uint16_t* out, size_t n) { WhitebalanceRow(in, out, n, k.gain); });
}

// --- ColorTemperature ----------------------------------------------------------------------

struct STemperature {
    int64_t f[3];
    const float* knots;
    bool flat;  // the mask table holds `mask` everywhere
    int mask;
} s_temperature;

// Factors m - trunc(w_c * 16384), m = trunc(mean(w) * 16384) + 16384, of the gains of T.
void TemperatureFactors(float T, int64_t f[3])
{
    float wr = 0.0f, wg = 0.0f, wb = 0.0f;
    KQ_UI_GetRGBFromTemperatur(&wr, &wg, &wb, T);
    const int64_t m = (int64_t)FixedInt((wr + wg + wb) / 3.0f * 16384.0f) + 16384;
    f[0] = m - FixedInt(wr * 16384.0f);
    f[1] = m - FixedInt(wg * 16384.0f);
    f[2] = m - FixedInt(wb * 16384.0f);
}

// KQ_itemp_table[i] = trunc(spline(i/65535) * 32767), the luminance mask in 15-bit fixed point.
void FixedMaskTask(TaskFuncParams t)
{
    const float* k = static_cast<const STaskValues*>(t.taskvalues)->knots;
    for (int i = t.first; i < t.end; ++i)
        KQ_itemp_table[i] = (int)(KQ_cubicSpline((float)i * kInv65535, k[0], k[2], k[4], k[6], k[8], k[10], k[1], k[3],
                                                 k[5], k[7], k[9], k[11]) *
                                  32767.0f);
}

// 32-bit integer arithmetic: f_c <= 32768 and M <= 32767 keep every product below 2^31.
// Flat: the mask table holds `mask` everywhere and is not read. In place or apart: a pixel
// reads its own values before it writes them.
template <bool Flat>
KQ_ROW_VARIANTS void TemperatureRow(const uint16_t* s, uint16_t* d, size_t n, const int32_t* f, SLumWeights lw,
                                    int32_t mask)
{
    const int32_t f0 = f[0], f1 = f[1], f2 = f[2];
#pragma GCC ivdep
    for (size_t x = 0; x < n; ++x) {
        const int32_t r = s[3 * x], g = s[3 * x + 1], b = s[3 * x + 2];
        const int32_t M = Flat ? mask : KQ_itemp_table[((lw.wr * r + lw.wg * g + lw.wb * b) >> 14) & 0xFFFF];
        const int32_t e0 = MaxV(MinV((f0 * r) >> 14, 65535), 0);
        const int32_t e1 = MaxV(MinV((f1 * g) >> 14, 65535), 0);
        const int32_t e2 = MaxV(MinV((f2 * b) >> 14, 65535), 0);
        d[3 * x] = WriteV((float)((e0 * M + (32767 - M) * r) >> 15));
        d[3 * x + 1] = WriteV((float)((e1 * M + (32767 - M) * g) >> 15));
        d[3 * x + 2] = WriteV((float)((e2 * M + (32767 - M) * b) >> 15));
    }
}

void KQ_Task_calcPixelColorTemperature(TaskFuncParams t)
{
    const STemperature& k = s_temperature;
    const SLumWeights lw = LumWeights(t.params, 16384.0f);
    const int32_t f[3] = {(int32_t)k.f[0], (int32_t)k.f[1], (int32_t)k.f[2]};
    if (k.flat)
        ChunkRowsInPlace(t, [&](const uint16_t* in, uint16_t* out, size_t n) { TemperatureRow<true>(in, out, n, f, lw, k.mask); });
    else
        ChunkRowsInPlace(t, [&](const uint16_t* in, uint16_t* out, size_t n) { TemperatureRow<false>(in, out, n, f, lw, k.mask); });
}

// --- ColorTint -----------------------------------------------------------------------------

float s_tint;

struct STintCtx {
    const KQ_Params* p;
    float t;
};

inline void TintPixel(const STintCtx& c, const uint16_t* s, uint16_t* d)
{
    const float w = KQ_temp_table[TableLum(c.p, s)];
    const float in[3] = {(float)s[0], (float)s[1], (float)s[2]};
    for (int ch = 0; ch < 3; ++ch) d[ch] = WriteV(in[ch] * (1.0f - w) + (in[ch] * (1.0f - c.t) + c.t * 65535.0f) * w);
}
KQ_COLOR_ROW(TintRow, STintCtx, TintPixel(c, s, d))

void KQ_Task_calcPixelColorTint(TaskFuncParams t)
{
    const STintCtx ctx{t.params, s_tint};
    KQ_RUN_COLOR_ROWS(t, TintRow, ctx);
}

// --- ColorBalance and GammaColor -------------------------------------------------------------

float s_channelExp[3];

// The channel powers are a pure per-channel function of a 16-bit value: a table of the 65536
// results per channel, so that a pixel is three reads and no arithmetic.
uint16_t s_channelTable[3][65536];

// The rows of a per-channel table function; source and destination may be one buffer.
void KQ_Task_calcPixelChannelTable(TaskFuncParams t)
{
    const STaskValues* v = static_cast<const STaskValues*>(t.taskvalues);
    const uint16_t* t0 = s_channelTable[0];
    const uint16_t* t1 = s_channelTable[1];
    const uint16_t* t2 = s_channelTable[2];
    const size_t sx = (size_t)v->sizex;
    for (int y = t.first; y < t.end; ++y) {
        const uint16_t* s = v->source + (size_t)y * sx * 3;
        uint16_t* d = v->dest + (size_t)y * sx * 3;
        for (size_t x = 0; x < sx; ++x) {
            const uint16_t r = s[3 * x], g = s[3 * x + 1], b = s[3 * x + 2];
            d[3 * x] = t0[r];
            d[3 * x + 1] = t1[g];
            d[3 * x + 2] = t2[b];
        }
    }
}

// A table entry as a 16-bit value (entries lie in 0..65535; a NaN exponent gives 0).
inline uint16_t TableValue(float v) { return WriteRaw(v); }

void KQ_TaskPre1_calcPixelChannelPowers(TaskFuncParams t)
{
    const float er = s_channelExp[0], eg = s_channelExp[1], eb = s_channelExp[2];
    for (int i = t.first; i < t.end; ++i) {
        const float x = (float)i * kInv65535;
        s_channelTable[0][i] = TableValue(powf(x, er) * 65535.0f);
        s_channelTable[1][i] = TableValue(powf(x, eg) * 65535.0f);
        s_channelTable[2][i] = TableValue(powf(x, eb) * 65535.0f);
    }
}

int RunChannelPowers(int sizex, int sizey, unsigned short* source, unsigned short* destination, KQ_Params* params)
{
    RunValuePass(KQ_TaskPre1_calcPixelChannelPowers, params);
    SetPicture(sizex, sizey, source, destination);
    RunPixels(KQ_Task_calcPixelChannelTable, params, sizey, 8);
    return 0;
}

// --- LocalWhitebalance ---------------------------------------------------------------------

float s_localWbStrength;

void KQ_TaskPre1_calcPixelLocalWhitebalance(TaskFuncParams t)
{
    for (int i = t.first; i < t.end; ++i) {
        const float x = (float)i * kInv65535;
        KQ_temp_table[i] = x * x;
        KQ_temp3_table[i] = 1.0f / (x + 0.001f);
    }
}

// A weighted mean of raw values back as a 16-bit integer: trunc(sum / w * (1/65535) * 65535).
inline int MeanValue(float sum, float w) { return IndexClamp(sum / w * kInv65535 * 65535.0f); }

SBlockWalkPlanes s_localWbPlanes;

void KQ_TaskPre2_calcPixelLocalWhitebalance(TaskFuncParams t)
{
    const STaskValues* v = static_cast<const STaskValues*>(t.taskvalues);
    s_localWbPlanes.Fill(LumWeights(t.params, 16384.0f), v->source, v->sizex, t.first, t.end);
}

// The result of one pixel from its walk's sums.
inline void LocalWbPixel(const int32_t* lum, float a, const uint16_t* s, uint16_t* d, size_t i, int l0, float sr,
                         float sg, float sb, float sw)
{
    if (!(sw > 0.0f)) {
        // Nothing sampled: the pixel is its own neighbourhood.
        const float w = localexp[500][500] * KQ_temp3_table[std::abs(l0 - lum[i])];
        sr = w * (float)s[0];
        sg = w * (float)s[1];
        sb = w * (float)s[2];
        sw = w;
    }
    float ac[3] = {KQ_temp_table[MeanValue(sr, sw)], KQ_temp_table[MeanValue(sg, sw)],
                   KQ_temp_table[MeanValue(sb, sw)]};
    const float mx = std::max(ac[0], std::max(ac[1], ac[2]));
    if (mx > 0.0f)
        for (float& c : ac) c /= mx;
    const float n = (ac[0] + ac[1] + ac[2]) * 0.33333f + 1.0f;
    const uint16_t in[3] = {s[0], s[1], s[2]};
    for (int ch = 0; ch < 3; ++ch) {
        const float g = n - ac[ch];
        d[ch] = WriteUnit(ClampF((g * g * a + (1.0f - a)) * ((float)in[ch] / 65535.0f), 0.0f, 1.0f));
    }
}

void KQ_Task_calcPixelLocalWhitebalance(TaskFuncParams t)
{
    const STaskValues* v = static_cast<const STaskValues*>(t.taskvalues);
    const KQ_Params* p = t.params;
    const SNeighbourhood walk = RecordNeighbourhood(v->kernelsize, v->loopstep, p);
    const int reach = WalkReach(walk);
    const float a = s_localWbStrength;
    const int sx = v->sizex;
    const uint16_t* src = v->source;
    const int32_t* lum = s_localWbPlanes.lum;
    for (int y = t.first; y < t.end; ++y) {
        const size_t row = (size_t)y * sx;
        for (int x = 0; x < sx;) {
            if (BlockInside(walk, reach, x)) {
                // Eight neighbours of one row at once.
                int32_t L0[kBlock];
                for (int j = 0; j < kBlock; ++j) {
                    const uint16_t* s = src + (row + x + j) * 3;
                    L0[j] = LumIndex(p, ReadUnit(s[0]), ReadUnit(s[1]), ReadUnit(s[2]));
                }
                float sums[4][kBlock];
                BilateralColourSums8(walk, src, s_localWbPlanes.channels, lum, x, y, L0, sums);
                for (int j = 0; j < kBlock; ++j) {
                    const size_t i = row + x + j;
                    LocalWbPixel(lum, a, src + i * 3, v->dest + i * 3, i, L0[j], sums[0][j], sums[1][j], sums[2][j],
                                 sums[3][j]);
                }
                x += kBlock;
                continue;
            }
            const size_t i = row + x;
            const uint16_t* s = src + i * 3;
            const int l0 = LumIndex(p, ReadUnit(s[0]), ReadUnit(s[1]), ReadUnit(s[2]));
            float sums[4];
            BilateralColourSums(walk, src, lum, KQ_temp3_table, x, y, l0, sums);
            LocalWbPixel(lum, a, s, v->dest + i * 3, i, l0, sums[0], sums[1], sums[2], sums[3]);
            ++x;
        }
    }
}

// --- ChromaticAberration -------------------------------------------------------------------

float s_caStrength;

void KQ_TaskPre1_calcPixelChromaticAberration(TaskFuncParams t)
{
    for (int i = t.first; i < t.end; ++i) KQ_temp_table[i] = 1.0f / ((float)i * kInv65535 + 0.05f);
}

// One row of the window: w = spatial weight * 1 / (|A - N| / 65535 + 0.05) over n contiguous
// neighbours; D += w * (|R - R1| + |G - G1| + |B - B1|) * 0.3333 / 65535, W += w. Eight
// independent lanes let the compiler vectorise (the order of the additions is fixed).
__attribute__((target_clones("avx2", "default"))) void ChromaticRow(const uint16_t* __restrict lum,
                                                                   const uint16_t* __restrict px,
                                                                   const float* __restrict spatial, int n, int A,
                                                                   int R, int G, int B, float& D, float& W)
{
    float d8[8] = {0, 0, 0, 0, 0, 0, 0, 0}, w8[8] = {0, 0, 0, 0, 0, 0, 0, 0};
    auto term = [&](int q, float& dd, float& ww) {
        const float w = spatial[q] * KQ_temp_table[std::abs(A - (int)lum[q])];
        dd += w * (float)(std::abs(R - (int)px[3 * q]) + std::abs(G - (int)px[3 * q + 1]) +
                          std::abs(B - (int)px[3 * q + 2])) *
              5.085832e-6f;
        ww += w;
    };
    int i = 0;
    for (; i + 8 <= n; i += 8)
        for (int j = 0; j < 8; ++j) term(i + j, d8[j], w8[j]);
    float dd = 0.0f, ww = 0.0f;
    for (int j = 0; j < 8; ++j) {
        dd += d8[j];
        ww += w8[j];
    }
    for (; i < n; ++i) term(i, dd, ww);
    D += dd;
    W += ww;
}

constexpr int kChromaticLanes = 8;

// The sums of ChromaticRow over the whole window of kChromaticLanes neighbouring pixels at
// once, for pixels whose window lies inside the picture: each lane is a pixel and takes the
// same terms in the same order (eight partial sums per window row, added in order, then the
// rest of the row, then the row into the total), so the bytes equal one pixel at a time.
KQ_ROW_VARIANTS void ChromaticInside(const uint16_t* __restrict lum, const uint16_t* __restrict src, size_t centre,
                                     size_t sx, int r, const int* __restrict halfWidth, float* __restrict D,
                                     float* __restrict W)
{
    constexpr int P = kChromaticLanes;
    int A[P], R[P], G[P], B[P];
    for (int p = 0; p < P; ++p) {
        A[p] = lum[centre + p];
        R[p] = src[3 * (centre + p)];
        G[p] = src[3 * (centre + p) + 1];
        B[p] = src[3 * (centre + p) + 2];
        D[p] = 0.0f;
        W[p] = 0.0f;
    }
    for (int ky = -r; ky <= r; ++ky) {
        const int h = halfWidth[ky + r];
        const int n = 2 * h + 1;
        const size_t q0 = centre + (size_t)((ptrdiff_t)ky * (ptrdiff_t)sx - h);
        const uint16_t* L = lum + q0;
        const uint16_t* S = src + 3 * q0;
        const float* spatial = &localexp[ky + 500][500 - h];
        float d8[8][P] = {}, w8[8][P] = {};
        float dd[P] = {}, ww[P] = {};
        auto term = [&](int k, float* dsum, float* wsum) {
            const float sp = spatial[k];
            for (int p = 0; p < P; ++p) {
                const int e = k + p;
                const float w = sp * KQ_temp_table[std::abs(A[p] - (int)L[e])];
                dsum[p] += w *
                           (float)(std::abs(R[p] - (int)S[3 * e]) + std::abs(G[p] - (int)S[3 * e + 1]) +
                                   std::abs(B[p] - (int)S[3 * e + 2])) *
                           5.085832e-6f;
                wsum[p] += w;
            }
        };
        int i = 0;
        for (; i + 8 <= n; i += 8)
            for (int j = 0; j < 8; ++j) term(i + j, d8[j], w8[j]);
        for (int j = 0; j < 8; ++j)
            for (int p = 0; p < P; ++p) {
                dd[p] += d8[j][p];
                ww[p] += w8[j][p];
            }
        for (; i < n; ++i) term(i, dd, ww);
        for (int p = 0; p < P; ++p) {
            D[p] += dd[p];
            W[p] += ww[p];
        }
    }
}

void KQ_Task_calcPixelChromaticAberration(TaskFuncParams t)
{
    const STaskValues* v = static_cast<const STaskValues*>(t.taskvalues);
    const KQ_Params* p = t.params;
    const SNeighbourhood walk = RecordNeighbourhood(v->kernelsize, 1, p);
    const float q = s_caStrength;
    const int sx = v->sizex, sy = v->sizey, r = v->kernelsize;
    const uint16_t* src = v->source;
    const uint16_t* lum = v->lumbuffer;
    auto finish = [q](const uint16_t* s, uint16_t* d, int A, float D, float W) {
        const float c = (W > 0.0f ? D / W : 0.0f) - 0.02f;
        const float F = ClampF(q * c, 0.0f, 1.0f);
        const float a = (float)A;
        d[0] = WriteV((float)s[0] * (1.0f - F) + a * F);
        d[1] = WriteV((float)s[1] * (1.0f - F) + a * F);
        d[2] = WriteV((float)s[2] * (1.0f - F) + a * F);
    };
    // Rows and columns whose window lies inside the picture take the lanes.
    int halfWidth[2 * 500 + 1];
    int widest = 0;
    for (int ky = -r; ky <= r; ++ky) {
        halfWidth[ky + r] = walk.HalfWidth(ky);
        widest = std::max(widest, halfWidth[ky + r]);
    }
    auto pixel = [&](const uint16_t* s, uint16_t* d, int x, int y) {
        const int A = lum[(size_t)y * sx + x];
        const int R = s[0], G = s[1], B = s[2];
        float D = 0.0f, W = 0.0f;
        if (!walk.panorama) {
            // Step 1: the clipped window row by row, columns contiguous.
            const int ky1 = -r > -y ? -r : -y, ky2 = r < sy - 1 - y ? r : sy - 1 - y;
            for (int ky = ky1; ky <= ky2; ++ky) {
                const int h = walk.HalfWidth(ky);
                const int kx1 = -h > -x ? -h : -x, kx2 = h < sx - 1 - x ? h : sx - 1 - x;
                if (kx1 > kx2) continue;
                const size_t q0 = (size_t)(y + ky) * sx + (size_t)(x + kx1);
                ChromaticRow(lum + q0, src + q0 * 3, &localexp[ky + 500][kx1 + 500], kx2 - kx1 + 1, A, R, G, B, D, W);
            }
        } else {
            Walk(walk, x, y, [&](int kx, int ky, int qx, int qy) {
                const size_t qi = (size_t)qy * sx + qx;
                const uint16_t* o = src + qi * 3;
                const float w = localexp[ky + 500][kx + 500] * KQ_temp_table[std::abs(A - (int)lum[qi])];
                D += w * (float)(std::abs(R - (int)o[0]) + std::abs(G - (int)o[1]) + std::abs(B - (int)o[2])) *
                     5.085832e-6f;
                W += w;
            });
        }
        finish(s, d, A, D, W);
    };
    for (int y = t.first; y < t.end; ++y) {
        const uint16_t* s = src + (size_t)y * sx * 3;
        uint16_t* d = v->dest + (size_t)y * sx * 3;
        int x = 0;
        if (!walk.panorama && y >= r && y + r <= sy - 1) {
            for (; x < std::min(widest, sx); ++x) pixel(s + 3 * x, d + 3 * x, x, y);
            for (; x + kChromaticLanes <= sx - widest; x += kChromaticLanes) {
                float D[kChromaticLanes], W[kChromaticLanes];
                const size_t centre = (size_t)y * sx + (size_t)x;
                ChromaticInside(lum, src, centre, (size_t)sx, r, halfWidth, D, W);
                for (int l = 0; l < kChromaticLanes; ++l)
                    finish(s + 3 * (x + l), d + 3 * (x + l), lum[centre + l], D[l], W[l]);
            }
        }
        for (; x < sx; ++x) pixel(s + 3 * x, d + 3 * x, x, y);
    }
}

}  // namespace

extern "C" {

int KQ_calcPixelWhitebalance(int sizex, int sizey, unsigned short* source, unsigned short* destination, int, int,
                             KQ_Params* params)
{
    const float r = params->p[0][2], g = params->p[0][3], b = params->p[0][4];
    const float f = (r + g + b) / 3.0f + 1.0f;
    const float c[3] = {r, g, b};
    for (int ch = 0; ch < 3; ++ch) s_whitebalance.gain[ch] = FixedInt((f - c[ch]) * (f - c[ch]) * 16384.0f);
    SetPicture(sizex, sizey, source, destination);
    RunPixels(KQ_Task_calcPixelWhitebalance, params, sizey, 8);
    return 0;
}

int KQ_calcPixelColorTemperature(int sizex, int sizey, unsigned short* source, unsigned short* destination, int,
                                 int, KQ_Params* params)
{
    TemperatureFactors(1000.0f + 15500.0f * params->p[0][0], s_temperature.f);
    TaskParamsV.knots = params->p[1];
    RunValuePass(FixedMaskTask, params);
    s_temperature.flat = UniformTable(KQ_itemp_table, s_temperature.mask);
    SetPicture(sizex, sizey, source, destination);
    RunPixels(KQ_Task_calcPixelColorTemperature, params, sizey, 8);
    return 0;
}

int KQ_calcPixelColorTint(int sizex, int sizey, unsigned short* source, unsigned short* destination, int, int,
                          KQ_Params* params)
{
    s_tint = params->p[0][0];
    RunMaskTablePass(KQ_temp_table, params->p[1], params);
    SetPicture(sizex, sizey, source, destination);
    RunPixels(KQ_Task_calcPixelColorTint, params, sizey, 4);
    return 0;
}

int KQ_calcPixelColorBalance(int sizex, int sizey, unsigned short* source, unsigned short* destination, int, int,
                             KQ_Params* params)
{
    float g[3];
    for (int c = 0; c < 3; ++c) g[c] = (1.0f - params->p[c][0]) * 1.99f + 0.005f;
    const float dr = std::fabs(1.0f - g[0]), dg = std::fabs(1.0f - g[1]), db = std::fabs(1.0f - g[2]);
    s_channelExp[0] = ClampF(g[0] - 0.5f * (dg - db), 0.0f, 4.0f);
    s_channelExp[1] = ClampF(g[1] - 0.5f * (dr - db), 0.0f, 4.0f);
    s_channelExp[2] = ClampF(g[2] - 0.5f * (dr - dg), 0.0f, 4.0f);
    return RunChannelPowers(sizex, sizey, source, destination, params);
}

int KQ_calcPixelGammaColor(int sizex, int sizey, unsigned short* source, unsigned short* destination, int, int,
                           KQ_Params* params)
{
    for (int c = 0; c < 3; ++c) s_channelExp[c] = (1.0f - params->p[c][0]) * 1.99f + 0.005f;
    return RunChannelPowers(sizex, sizey, source, destination, params);
}

int KQ_calcPixelLocalWhitebalance(int sizex, int sizey, unsigned short* source, unsigned short* destination, int,
                                  int destinationBytesPerPixel, KQ_Params* params)
{
    SScratchPlan plan;
    const size_t stageAt = plan.Add(PictureBytes(sizex, sizey, std::max(destinationBytesPerPixel, 6)));
    s_localWbPlanes.Plan(plan, sizex, sizey);
    char* scratch = static_cast<char*>(Scratch(plan.Total()));
    if (!scratch) return KQ_ERR_NOMEMORY;
    uint16_t* staging = reinterpret_cast<uint16_t*>(scratch + stageAt);
    s_localWbPlanes.Take(scratch);
    s_localWbStrength = params->p[1][0] * 0.45f;
    SetPicture(sizex, sizey, source, staging);
    KQFilter::PrepareBilateral(__func__, params);
    RunRowPass(KQ_TaskPre2_calcPixelLocalWhitebalance, params, sizey);
    RunValuePass(KQ_TaskPre1_calcPixelLocalWhitebalance, params);
    RunPixels(KQ_Task_calcPixelLocalWhitebalance, params, sizey, 1);
    CopyPicture(destination, staging, PictureBytes(sizex, sizey, 6));
    return 0;
}

int KQ_calcPixelChromaticAberration(int sizex, int sizey, unsigned short* source, unsigned short* destination, int,
                                    int, KQ_Params* params)
{
    uint16_t* plane = static_cast<uint16_t*>(Scratch(PictureBytes(sizex, sizey, 8)));
    if (!plane) return KQ_ERR_NOMEMORY;
    uint16_t* staging = plane + PictureBytes(sizex, sizey, 1);
    bool rawPositive = false;
    const int r = RowRadius(__func__, params, false, nullptr, &rawPositive);
    s_caStrength = params->p[1][0] * 20.0f;
    SetPicture(sizex, sizey, source, staging);
    TaskParamsV.kernelsize = r;
    TaskParamsV.loopstep = 1;
    TaskParamsV.kernelscale = rawPositive ? 1.0f / (float)(r * r) : 1.0f;
    TaskParamsV.lumbuffer = plane;
    RunLuminancePlanePass(params);
    FillSpatialWeights(r, TaskParamsV.kernelscale, params);
    RunValuePass(KQ_TaskPre1_calcPixelChromaticAberration, params);
    RunPixels(KQ_Task_calcPixelChromaticAberration, params, sizey, 1);
    CopyPicture(destination, staging, PictureBytes(sizex, sizey, 6));
    return 0;
}

}  // extern "C"
