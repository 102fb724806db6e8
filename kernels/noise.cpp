// Noise reduction: pull each pixel towards a local mean or median, less where the
// neighbourhood shows structure.
//
//   DeNoiseAverage:    e = m (1 - M) + c M, M = mean over the 3x3 window of (|dL|/65535)^(s+0.005)
//   SubDeNoiseAverage: (1-g) c + g (V c + (1-V) ((1-f) c + f m)), V from a blended luminance
//   DeNoiseMedian:     per-channel median of the 3x3 window, blended by s
//   DeNoiseVariance:   e = c M + m (1 - M), m the mean weighted by exp(-d^2/2r^2) / (|dL| + 0.05)
//   DeNoiseMinMax:     c scaled by the pull of its luminance towards the window mean, less where
//                      the window's luminance range is large
// All five read neighbours of the source and so write a staging area that is copied into
// the destination at the end (source and destination may be one buffer).
#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <cstring>

#include "kernels/filterframe.h"
#include "kernels/kernels.h"

using namespace KQFilter;

namespace {

// The staged write of the five filters: a staging area of one picture of 6-byte pixels from
// the grow-only scratch buffer (a fresh allocation a call would pay a page fault per 4 KiB),
// asked for on every run so that a picture too large for it is refused before anything is
// written. False then.
bool StageFor(unsigned short* source, unsigned short* destination, int sizex, int sizey, SStaged* staged)
{
    const size_t bytes = PictureBytes(sizex, sizey, 6);
    void* scratch = Scratch(bytes);
    if (!scratch) return false;
    *staged = Stage(scratch, source, destination, bytes, true);
    return true;
}

void PowerTableTask(TaskFuncParams t)
{
    const STaskValues* v = static_cast<const STaskValues*>(t.taskvalues);
    for (int i = t.first; i < t.end; ++i) v->valuetable[i] = powf((float)i * kInv65535, v->power);
}

// --- DeNoiseAverage ----------------------------------------------------------------------

void KQ_Task_calcPixelDeNoiseAverage(TaskFuncParams t)
{
    const STaskValues* v = static_cast<const STaskValues*>(t.taskvalues);
    const KQ_Params* p = t.params;
    const SLumWeights w = LumWeights(p, 16383.0f);
    const bool pano = KQ_UI_GetPanoramaMode() != 0;
    const int sx = v->sizex;
    for (int y = t.first; y < t.end; ++y) {
        const SWindow3 rows = Window3(y, v->sizey, pano);
        for (int x = 0; x < sx; ++x) {
            const SWindow3 cols = Window3(x, sx, pano);
            const uint16_t* c = v->source + ((size_t)y * sx + x) * 3;
            const int l0 = LumIndexRaw(p, c);
            float m = 0.0f;
            int64_t sr = 0, sg = 0, sb = 0;
            for (int i = 0; i < rows.n; ++i) {
                const uint16_t* line = v->source + (size_t)rows.idx[i] * sx * 3;
                for (int j = 0; j < cols.n; ++j) {
                    const uint16_t* q = line + (size_t)cols.idx[j] * 3;
                    m += KQ_temp_table[std::abs(l0 - Lum14(w, q))];
                    sr += q[0];
                    sg += q[1];
                    sb += q[2];
                }
            }
            const int n = rows.n * cols.n;
            const float inv = 1.0f / (float)n;
            m = inv * m;
            const float mask = KQ_temp2_table[l0];
            const float s[3] = {(float)sr, (float)sg, (float)sb};
            uint16_t* d = v->dest + ((size_t)y * sx + x) * 3;
            for (int ch = 0; ch < 3; ++ch) {
                const float cv = (float)c[ch];
                const float e = s[ch] * inv * (1.0f - m) + cv * m;
                d[ch] = WriteUnit(((1.0f - mask) * cv + e * mask) * kInv65535);
            }
        }
    }
}

// --- SubDeNoiseAverage -------------------------------------------------------------------

constexpr int kSubDeNoiseChunk = 512;

// The interior pixels 0..cnt-1 of a chunk (windows of nine) from |l0 - y| and the window's
// channel sums as floats: the same single-precision operations as one pixel at a time.
__attribute__((target_clones("avx2", "default"))) void SubDeNoiseChunk(const uint16_t* src, uint16_t* dst, int cnt,
                                                                       const float* dev, const float* sums, float g,
                                                                       float f)
{
    const float inv = 1.0f / 9.0f;
    for (int i = 0; i < cnt; ++i) {
        const float vv = dev[i] * inv * kInv65535;
        const float keep = ((1.0f - vv) * (1.0f - f) + vv) * g + (1.0f - g);
        for (int ch = 0; ch < 3; ++ch)
            dst[3 * i + ch] = WriteRaw(sums[3 * i + ch] * inv * f * (1.0f - vv) * g + (float)src[3 * i + ch] * keep);
    }
}

void KQ_Task_calcPixelSubDeNoiseAverage(TaskFuncParams t)
{
    const STaskValues* v = static_cast<const STaskValues*>(t.taskvalues);
    const KQ_Params* p = t.params;
    const SLumWeights w = LumWeights(p, 16383.0f);
    const bool pano = KQ_UI_GetPanoramaMode() != 0;
    const int sx = v->sizex;
    const float g = v->intensity, f = v->scale;
    const float tbf = 16384.0f * f;
    // The blend factor comes from the executor and may leave 0..1; 64-bit keeps the sums exact.
    const int64_t tb = tbf == tbf && std::fabs(tbf) < 1e15f ? (int64_t)tbf : 0;
    // The pixel from the channel sums of its window of n pixels.
    auto pixel = [&](const uint16_t* c, uint16_t* d, int64_t sr, int64_t sg, int64_t sb, int64_t n) {
        const int64_t l0 = LumIndexRaw(p, c);
        const int64_t lm = ((w.wr * sr + w.wg * sg + w.wb * sb) / n) >> 14;
        const int64_t yv = ((lm * tb + l0 * (16384 - tb)) >> 14) / n;
        const float inv = 1.0f / (float)n;
        const float vv = (float)std::llabs(l0 - yv) * inv * kInv65535;
        const float s[3] = {(float)sr, (float)sg, (float)sb};
        const float keep = ((1.0f - vv) * (1.0f - f) + vv) * g + (1.0f - g);
        for (int ch = 0; ch < 3; ++ch) d[ch] = WriteRaw(s[ch] * inv * f * (1.0f - vv) * g + (float)c[ch] * keep);
    };
    auto slowPixel = [&](const SWindow3& rows, int x, int y) {
        const SWindow3 cols = Window3(x, sx, pano);
        int64_t sr = 0, sg = 0, sb = 0;
        for (int i = 0; i < rows.n; ++i) {
            const uint16_t* line = v->source + (size_t)rows.idx[i] * sx * 3;
            for (int j = 0; j < cols.n; ++j) {
                const uint16_t* q = line + (size_t)cols.idx[j] * 3;
                sr += q[0];
                sg += q[1];
                sb += q[2];
            }
        }
        const size_t off = ((size_t)y * sx + x) * 3;
        pixel(v->source + off, v->dest + off, sr, sg, sb, (int64_t)rows.n * cols.n);
    };
    // Column sums of the three window rows, each shared by three pixels.
    int32_t cs[(kSubDeNoiseChunk + 2) * 3];
    float dev[kSubDeNoiseChunk], sums[kSubDeNoiseChunk * 3];
    constexpr int kChunk = kSubDeNoiseChunk;
    for (int y = t.first; y < t.end; ++y) {
        const SWindow3 rows = Window3(y, v->sizey, pano);
        if (rows.n != 3 || sx < 3) {
            for (int x = 0; x < sx; ++x) slowPixel(rows, x, y);
            continue;
        }
        const uint16_t* r0 = v->source + (size_t)rows.idx[0] * sx * 3;
        const uint16_t* r1 = v->source + (size_t)rows.idx[1] * sx * 3;
        const uint16_t* r2 = v->source + (size_t)rows.idx[2] * sx * 3;
        for (int x0 = 1; x0 < sx - 1; x0 += kChunk) {
            const int x1 = std::min(sx - 1, x0 + kChunk);
            const int n3 = (x1 - x0 + 2) * 3;
            const size_t base = (size_t)(x0 - 1) * 3;
            for (int j = 0; j < n3; ++j) cs[j] = (int32_t)r0[base + j] + (int32_t)r1[base + j] + (int32_t)r2[base + j];
            for (int x = x0; x < x1; ++x) {
                const int i = x - x0;
                const int32_t* k = cs + (size_t)i * 3;
                const int64_t sr = (int64_t)k[0] + k[3] + k[6], sg = (int64_t)k[1] + k[4] + k[7],
                              sb = (int64_t)k[2] + k[5] + k[8];
                const int64_t l0 = LumIndexRaw(p, v->source + ((size_t)y * sx + x) * 3);
                const int64_t lm = ((w.wr * sr + w.wg * sg + w.wb * sb) / 9) >> 14;
                const int64_t yv = ((lm * tb + l0 * (16384 - tb)) >> 14) / 9;
                dev[i] = (float)std::llabs(l0 - yv);
                sums[3 * i] = (float)sr;
                sums[3 * i + 1] = (float)sg;
                sums[3 * i + 2] = (float)sb;
            }
            SubDeNoiseChunk(v->source + ((size_t)y * sx + x0) * 3, v->dest + ((size_t)y * sx + x0) * 3, x1 - x0, dev,
                            sums, g, f);
        }
        slowPixel(rows, 0, y);
        slowPixel(rows, sx - 1, y);
    }
}

// --- DeNoiseMedian -----------------------------------------------------------------------

inline void Sort2(uint16_t& a, uint16_t& b)
{
    const uint16_t lo = std::min(a, b), hi = std::max(a, b);
    a = lo;
    b = hi;
}

// Median of nine by a 19-step compare-and-swap network.
inline uint16_t Median9(uint16_t* p)
{
    Sort2(p[1], p[2]); Sort2(p[4], p[5]); Sort2(p[7], p[8]);
    Sort2(p[0], p[1]); Sort2(p[3], p[4]); Sort2(p[6], p[7]);
    Sort2(p[1], p[2]); Sort2(p[4], p[5]); Sort2(p[7], p[8]);
    Sort2(p[0], p[3]); Sort2(p[5], p[8]); Sort2(p[4], p[7]);
    Sort2(p[3], p[6]); Sort2(p[1], p[4]); Sort2(p[2], p[5]);
    Sort2(p[4], p[7]); Sort2(p[4], p[2]); Sort2(p[6], p[4]);
    Sort2(p[4], p[2]);
    return p[4];
}

// The chosen value of a window of n values collected in window order.
inline uint16_t ChooseValue(uint16_t* vals, int n)
{
    switch (n) {
    case 9:
        return Median9(vals);
    case 6:
        return std::max(std::max(std::max(vals[0], vals[1]), vals[2]), std::min(std::min(vals[3], vals[4]), vals[5]));
    case 4:
        return std::max(std::max(vals[0], vals[1]), std::min(vals[2], vals[3]));
    default:
        return vals[n / 2];
    }
}

// One pixel of the median with its window collected through SWindow3 (borders, small pictures).
inline void MedianPixel(const STaskValues* v, const KQ_Params* p, const SWindow3& rows, int x, int y, bool pano)
{
    const int sx = v->sizex;
    const float s = v->smoothsharp;
    const SWindow3 cols = Window3(x, sx, pano);
    const uint16_t* c = v->source + ((size_t)y * sx + x) * 3;
    const float mask = KQ_temp2_table[LumIndexRaw(p, c)];
    uint16_t* d = v->dest + ((size_t)y * sx + x) * 3;
    for (int ch = 0; ch < 3; ++ch) {
        uint16_t vals[9];
        int n = 0;
        for (int i = 0; i < rows.n; ++i) {
            const uint16_t* line = v->source + (size_t)rows.idx[i] * sx * 3 + ch;
            for (int j = 0; j < cols.n; ++j) vals[n++] = line[(size_t)cols.idx[j] * 3];
        }
        const float med = (float)ChooseValue(vals, n);
        const float cv = (float)c[ch];
        d[ch] = WriteUnit(((1.0f - mask) * cv + (med * s + cv * (1.0f - s)) * mask) * kInv65535);
    }
}

// By value, so that the vectoriser sees min and max rather than a choice of addresses.
inline uint16_t Min16(uint16_t a, uint16_t b) { return a < b ? a : b; }
inline uint16_t Max16(uint16_t a, uint16_t b) { return a < b ? b : a; }

inline uint16_t Med3(uint16_t a, uint16_t b, uint16_t c) { return Max16(Min16(a, b), Min16(Max16(a, b), c)); }

// Columns 1..sx-2 of a row whose three window rows exist. Each window column is sorted once
// (lo <= mid <= hi) and shared by three pixels; the median of nine is then
// med3(max of the lows, med3 of the mids, min of the highs). The channels lie interleaved, so
// every step is one loop over the row's values that the compiler vectorises.
__attribute__((target_clones("avx2", "default"))) void MedianInteriorRow(const STaskValues* v, const KQ_Params* p,
                                                                         const uint16_t* up, const uint16_t* cur,
                                                                         const uint16_t* down, int y)
{
    constexpr int kChunk = 256;  // pixels per chunk
    uint16_t lo[(kChunk + 2) * 3], mid[(kChunk + 2) * 3], hi[(kChunk + 2) * 3], med[kChunk * 3];
    float mask[kChunk * 3];
    const int sx = v->sizex;
    const float s = v->smoothsharp;
    for (int x0 = 1; x0 < sx - 1; x0 += kChunk) {
        const int x1 = std::min(sx - 1, x0 + kChunk);
        const int j0 = (x0 - 1) * 3, n = (x1 - x0 + 2) * 3, m = (x1 - x0) * 3;
        for (int j = 0; j < n; ++j) {
            const uint16_t a = up[j0 + j], b = cur[j0 + j], c = down[j0 + j];
            const uint16_t l = Min16(a, b), h = Max16(a, b);
            lo[j] = Min16(l, c);
            hi[j] = Max16(h, c);
            mid[j] = Max16(l, Min16(h, c));
        }
        for (int k = 0; k < m; ++k) {
            const int j = k + 3;
            const uint16_t mxlo = Max16(Max16(lo[j - 3], lo[j]), lo[j + 3]);
            const uint16_t mnhi = Min16(Min16(hi[j - 3], hi[j]), hi[j + 3]);
            const uint16_t md = Med3(mid[j - 3], mid[j], mid[j + 3]);
            med[k] = Med3(mxlo, md, mnhi);
        }
        const uint16_t* c = cur + (size_t)x0 * 3;
        for (int x = 0; x < x1 - x0; ++x) mask[3 * x] = mask[3 * x + 1] = mask[3 * x + 2] = KQ_temp2_table[LumIndexRaw(p, c + 3 * x)];
        uint16_t* d = v->dest + ((size_t)y * sx + x0) * 3;
        for (int k = 0; k < m; ++k) {
            const float cv = (float)c[k];
            const float mk = mask[k];
            d[k] = WriteUnit(((1.0f - mk) * cv + ((float)med[k] * s + cv * (1.0f - s)) * mk) * kInv65535);
        }
    }
}

void KQ_Task_calcPixelDeNoiseMedian(TaskFuncParams t)
{
    const STaskValues* v = static_cast<const STaskValues*>(t.taskvalues);
    const KQ_Params* p = t.params;
    const bool pano = KQ_UI_GetPanoramaMode() != 0;
    const int sx = v->sizex;
    for (int y = t.first; y < t.end; ++y) {
        const SWindow3 rows = Window3(y, v->sizey, pano);
        if (rows.n == 3 && sx >= 3) {
            const size_t stride = (size_t)sx * 3;
            MedianInteriorRow(v, p, v->source + rows.idx[0] * stride, v->source + rows.idx[1] * stride,
                              v->source + rows.idx[2] * stride, y);
            MedianPixel(v, p, rows, 0, y, pano);
            MedianPixel(v, p, rows, sx - 1, y, pano);
        } else {
            for (int x = 0; x < sx; ++x) MedianPixel(v, p, rows, x, y, pano);
        }
    }
}

// --- DeNoiseVariance ---------------------------------------------------------------------

void KQ_TaskPre1_calcPixelDeNoiseVariance(TaskFuncParams t)
{
    const float power = static_cast<const STaskValues*>(t.taskvalues)->power;
    for (int i = t.first; i < t.end; ++i) {
        const float x = (float)i * kInv65535;
        KQ_temp_table[i] = powf(x, power);
        KQ_temp3_table[i] = 1.0f / (x + 0.05f);
    }
}

void KQ_Task_calcPixelDeNoiseVariance(TaskFuncParams t)
{
    const STaskValues* v = static_cast<const STaskValues*>(t.taskvalues);
    const KQ_Params* p = t.params;
    const SLumWeights w = LumWeights(p, 16384.0f);
    const SNeighbourhood walk = RecordNeighbourhood(v->kernelsize, 1, p);
    const int sx = v->sizex;
    for (int y = t.first; y < t.end; ++y) {
        for (int x = 0; x < sx; ++x) {
            const uint16_t* c = v->source + ((size_t)y * sx + x) * 3;
            const float cr = ReadUnit(c[0]), cg = ReadUnit(c[1]), cb = ReadUnit(c[2]);
            const int l0 = LumIndex(p, cr, cg, cb);
            float tsum = 0.0f, wsum = 0.0f, sr = 0.0f, sg = 0.0f, sb = 0.0f;
            Walk(walk, x, y, [&](int kx, int ky, int qx, int qy) {
                const uint16_t* q = v->source + ((size_t)qy * sx + qx) * 3;
                const int i = std::abs(l0 - Lum14(w, q));
                const float wt = localexp[ky + 500][kx + 500] * KQ_temp3_table[i];
                tsum += wt * KQ_temp_table[i];
                sr += (float)q[0] * wt;
                sg += (float)q[1] * wt;
                sb += (float)q[2] * wt;
                wsum += wt;
            });
            const float invw = 1.0f / wsum;
            const float m = invw * tsum;
            const float ms = invw * kInv65535;
            const float mask = KQ_temp2_table[l0];
            const float cc[3] = {cr, cg, cb};
            const float s[3] = {sr, sg, sb};
            uint16_t* d = v->dest + ((size_t)y * sx + x) * 3;
            for (int ch = 0; ch < 3; ++ch) {
                const float e = cc[ch] * m + s[ch] * ms * (1.0f - m);
                d[ch] = WriteUnit((1.0f - mask) * cc[ch] + e * mask);
            }
        }
    }
}

// --- DeNoiseMinMax -----------------------------------------------------------------------

constexpr int kMinMaxChunk = 256;

struct SMinMaxValues {
    float k, sq;
};

// The pixel's pull towards its window's mean luminance, from the window's luminance statistics.
inline void MinMaxPixel(const uint16_t* c, uint16_t* d, int32_t l, int32_t mx, int32_t mn, int32_t sum, int32_t n,
                        const SMinMaxValues& m)
{
    float gain = 1.0f;
    if (mx - mn > 0) {
        const float tt = MinF((float)(mx - mn) * kInv65535 * m.k, 1.0f);
        gain = (((float)sum / (float)n) * kInv65535 / ((float)l * kInv65535 + 0.001f) * (1.0f - tt) + tt) * m.sq +
               (1.0f - m.sq);
    }
    const float mask = KQ_temp2_table[std::min(l, 65535)];
    for (int ch = 0; ch < 3; ++ch) {
        const float cv = (float)c[ch];
        d[ch] = WriteUnit((cv * (1.0f - mask) + cv * gain * mask) * kInv65535);
    }
}

// Pixels 0..cnt-1 of a chunk whose window columns j - 1, j, j + 1 (j = pixel + 1) have their
// luminance statistics in cmx, cmn, csum; the centre row's luminances in lum. The gains are
// one vectorised loop, then the channels.
__attribute__((target_clones("avx2", "default"))) void MinMaxChunk(const uint16_t* src, uint16_t* dst, int cnt,
                                                                   const int32_t* lum, const int32_t* cmx,
                                                                   const int32_t* cmn, const int32_t* csum,
                                                                   const SMinMaxValues& m)
{
    float gain[kMinMaxChunk], mask[kMinMaxChunk];
    const float k = m.k, sq = m.sq;
    for (int i = 0; i < cnt; ++i) {
        const int j = i + 1;
        const int32_t mx = MaxV(MaxV(cmx[j - 1], cmx[j]), cmx[j + 1]);
        const int32_t mn = MinV(MinV(cmn[j - 1], cmn[j]), cmn[j + 1]);
        const int32_t sum = csum[j - 1] + csum[j] + csum[j + 1];
        const float tt = MinF((float)(mx - mn) * kInv65535 * k, 1.0f);
        const float g = (((float)sum / 9.0f) * kInv65535 / ((float)lum[j] * kInv65535 + 0.001f) * (1.0f - tt) + tt) * sq +
                        (1.0f - sq);
        gain[i] = mx - mn > 0 ? g : 1.0f;
    }
    for (int i = 0; i < cnt; ++i) mask[i] = KQ_temp2_table[MinV(lum[i + 1], 65535)];
    for (int i = 0; i < cnt; ++i) {
        const float mk = mask[i], g = gain[i];
        for (int ch = 0; ch < 3; ++ch) {
            const float cv = (float)src[3 * i + ch];
            dst[3 * i + ch] = WriteUnit((cv * (1.0f - mk) + cv * g * mk) * kInv65535);
        }
    }
}

void KQ_Task_calcPixelDeNoiseMinMax(TaskFuncParams t)
{
    const STaskValues* v = static_cast<const STaskValues*>(t.taskvalues);
    const KQ_Params* p = t.params;
    const SLumWeights w = LumWeights(p, 16384.0f);
    const bool pano = KQ_UI_GetPanoramaMode() != 0;
    const int sx = v->sizex, sy = v->sizey;
    const float s = v->strength;
    const float s4 = s * s * s * s;
    const SMinMaxValues m = {1.0f + (1.0f - s4) * 10.0f, powf(s, 0.25f)};
    // Column extent of the three window rows from the row half-widths (0 or 1).
    int hw[3];
    for (int i = 0; i < 3; ++i) hw[i] = std::clamp((int)p->lx[499 + i], 0, 1);
    const bool full = hw[0] == 1 && hw[1] == 1 && hw[2] == 1;
    const size_t stride = (size_t)sx * 3;

    // Any pixel, its window collected position by position (borders, narrow pictures).
    auto slowPixel = [&](int x, int y) {
        const uint16_t* c = v->source + (size_t)y * stride + (size_t)x * 3;
        int32_t mx = 0, mn = 65535, sum = 0, n = 0;
        for (int ky = -1; ky <= 1; ++ky) {
            int qy = y + ky;
            if (qy < 0 || qy >= sy) {
                if (!pano) continue;
                qy = WrapIndex(qy, sy);
            }
            const uint16_t* line = v->source + (size_t)qy * stride;
            const int h = hw[ky + 1];
            for (int kx = -h; kx <= h; ++kx) {
                int qx = x + kx;
                if (qx < 0 || qx >= sx) {
                    if (!pano) continue;
                    qx = WrapIndex(qx, sx);
                }
                const int32_t lv = Lum14(w, line + (size_t)qx * 3);
                mx = MaxV(mx, lv);
                mn = MinV(mn, lv);
                sum += lv;
                ++n;
            }
        }
        MinMaxPixel(c, v->dest + (size_t)y * stride + (size_t)x * 3, Lum14(w, c), mx, mn, sum, n, m);
    };

    constexpr int kChunk = kMinMaxChunk;
    int32_t lum[3][kChunk + 2], cmx[kChunk + 2], cmn[kChunk + 2], csum[kChunk + 2];
    for (int y = t.first; y < t.end; ++y) {
        const SWindow3 rows = Window3(y, sy, pano);
        if (!full || rows.n != 3 || sx < 3) {
            for (int x = 0; x < sx; ++x) slowPixel(x, y);
            continue;
        }
        // Columns 1..sx-2: luminances of the three rows once, column statistics once, shared
        // by the three pixels whose windows hold the column.
        for (int x0 = 1; x0 < sx - 1; x0 += kChunk) {
            const int x1 = MinV(sx - 1, x0 + kChunk);
            const int n = x1 - x0 + 2;
            for (int r = 0; r < 3; ++r) {
                const uint16_t* line = v->source + (size_t)rows.idx[r] * stride + (size_t)(x0 - 1) * 3;
                for (int j = 0; j < n; ++j) lum[r][j] = Lum14(w, line + (size_t)j * 3);
            }
            for (int j = 0; j < n; ++j) {
                cmx[j] = MaxV(MaxV(lum[0][j], lum[1][j]), lum[2][j]);
                cmn[j] = MinV(MinV(lum[0][j], lum[1][j]), lum[2][j]);
                csum[j] = lum[0][j] + lum[1][j] + lum[2][j];
            }
            MinMaxChunk(v->source + (size_t)y * stride + (size_t)x0 * 3, v->dest + (size_t)y * stride + (size_t)x0 * 3,
                        x1 - x0, lum[1], cmx, cmn, csum, m);
        }
        slowPixel(0, y);
        slowPixel(sx - 1, y);
    }
}

}  // namespace

extern "C" {

int KQ_calcPixelDeNoiseAverage(int sizex, int sizey, unsigned short* source, unsigned short* destination, int,
                               int, KQ_Params* params)
{
    SStaged staged;
    if (!StageFor(source, destination, sizex, sizey, &staged)) return KQ_ERR_NOMEMORY;
    TaskParamsV.sizex = sizex;
    TaskParamsV.sizey = sizey;
    TaskParamsV.kernelsize = 1;
    TaskParamsV.smoothsharp = params->p[0][0];
    TaskParamsV.power = params->p[0][0] + 0.005f;
    TaskParamsV.valuetable = KQ_temp_table;
    RunValuePass(PowerTableTask, params);
    RunMaskTablePass(KQ_temp2_table, params->p[1], params);
    TaskParamsV.source = source;
    TaskParamsV.dest = staged.out;
    RunMainPass(KQ_Task_calcPixelDeNoiseAverage, params, sizey, 4);
    staged.Commit();
    return KQ_OK;
}

int KQ_calcPixelSubDeNoiseAverage(int sizex, int sizey, unsigned short* source, unsigned short* destination, int,
                                  int, KQ_Params* params)
{
    SStaged staged;
    if (!StageFor(source, destination, sizex, sizey, &staged)) return KQ_ERR_NOMEMORY;
    TaskParamsV.sizex = sizex;
    TaskParamsV.sizey = sizey;
    TaskParamsV.kernelsize = 1;
    TaskParamsV.intensity = params->p[0][0];
    TaskParamsV.scale = params->p[1][0];
    TaskParamsV.source = source;
    TaskParamsV.dest = staged.out;
    RunMainPass(KQ_Task_calcPixelSubDeNoiseAverage, params, sizey, 8);
    staged.Commit();
    return KQ_OK;
}

int KQ_calcPixelDeNoiseMedian(int sizex, int sizey, unsigned short* source, unsigned short* destination, int,
                              int, KQ_Params* params)
{
    SStaged staged;
    if (!StageFor(source, destination, sizex, sizey, &staged)) return KQ_ERR_NOMEMORY;
    TaskParamsV.sizex = sizex;
    TaskParamsV.sizey = sizey;
    TaskParamsV.kernelsize = 1;
    TaskParamsV.smoothsharp = params->p[0][0];
    RunMaskTablePass(KQ_temp2_table, params->p[1], params);
    TaskParamsV.source = source;
    TaskParamsV.dest = staged.out;
    RunMainPass(KQ_Task_calcPixelDeNoiseMedian, params, sizey, 4);
    staged.Commit();
    return KQ_OK;
}

int KQ_calcPixelDeNoiseVariance(int sizex, int sizey, unsigned short* source, unsigned short* destination, int,
                                int, KQ_Params* params)
{
    SStaged staged;
    if (!StageFor(source, destination, sizex, sizey, &staged)) return KQ_ERR_NOMEMORY;
    bool rawPositive = false;
    const int r = RowRadius(__func__, params, false, nullptr, &rawPositive);
    TaskParamsV.sizex = sizex;
    TaskParamsV.sizey = sizey;
    TaskParamsV.kernelsize = r;
    TaskParamsV.loopstep = 1;
    TaskParamsV.kernelscale = SpatialScale(r, rawPositive);
    TaskParamsV.power = 0.999f * params->p[1][0] + 0.001f;
    FillSpatialWeights(r, TaskParamsV.kernelscale, params);
    RunValuePass(KQ_TaskPre1_calcPixelDeNoiseVariance, params);
    RunMaskTablePass(KQ_temp2_table, params->p[2], params);
    TaskParamsV.source = source;
    TaskParamsV.dest = staged.out;
    RunMainPass(KQ_Task_calcPixelDeNoiseVariance, params, sizey, 1);
    staged.Commit();
    return KQ_OK;
}

int KQ_calcPixelDeNoiseMinMax(int sizex, int sizey, unsigned short* source, unsigned short* destination, int,
                              int, KQ_Params* params)
{
    SStaged staged;
    if (!StageFor(source, destination, sizex, sizey, &staged)) return KQ_ERR_NOMEMORY;
    TaskParamsV.sizex = sizex;
    TaskParamsV.sizey = sizey;
    TaskParamsV.kernelsize = 1;
    TaskParamsV.strength = params->p[0][0];
    RunMaskTablePass(KQ_temp2_table, params->p[1], params);
    TaskParamsV.source = source;
    TaskParamsV.dest = staged.out;
    RunMainPass(KQ_Task_calcPixelDeNoiseMinMax, params, sizey, 8);
    staged.Commit();
    return KQ_OK;
}

}  // extern "C"
