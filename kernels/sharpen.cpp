// Edge enhancement and sharpening.
//
//   Enhance:      C = sum w sign(d) sqrt(|d|/65535) / sum w, w = exp(-dist^2/2r^2) / (|d|/65535 + 0.001),
//                 d = L0 - L1; gain F = (1-a) + a ((1-m)(1 + 1.3 C) + m (1 + 5 C / |c|))
//   ColorEnhance: the same kind of gain, weighted by (1 - hue distance)^24 between the
//                 neighbourhood's mean colour and a target colour
//   Sharpen:      luminance remapped from [min/2, 0.5 + max/2] of the 3x3 window to [0, 1]
//   SubSharpen:   the same stretch without threshold and mask, the window blended towards
//                 the centre; a step of the 3-D tone mapping
#include <algorithm>
#include <bit>
#include <cmath>
#include <cstring>

#include "kernels/filterframe.h"
#include "kernels/kernels.h"

using namespace KQFilter;

namespace {

// --- Enhance -----------------------------------------------------------------------------

// Range weight 1 / (x + 0.001) and root sqrt(x) of a luminance difference x = i / 65535 side
// by side, so that a sample touches one cache line for both.
struct SEnhancePair {
    float weight, root;
};
alignas(64) SEnhancePair s_EnhancePair[65536];

void KQ_TaskPre1_calcPixelEnhance(TaskFuncParams t)
{
    for (int i = t.first; i < t.end; ++i) {
        const float x = (float)i * kInv65535;
        s_EnhancePair[i].weight = 1.0f / (x + 0.001f);
        s_EnhancePair[i].root = sqrtf(x);
    }
}

// The walk of an inside pixel as one list (built per run on the calling thread).
SInsideWalk s_EnhanceInside;

// t with the sign of d: the sign bit flipped without a branch, whose outcome follows the
// picture's noise and would be mispredicted half the time.
inline float WithSignOf(int d, float t)
{
    return std::bit_cast<float>(std::bit_cast<uint32_t>(t) ^ ((uint32_t)(d >> 31) & 0x80000000u));
}

// Inside pixels that share a pass over the list.
constexpr int kEnhanceRun = 8;

// The sums {sum w, sum w sign(d) sqrt(|d|)} of N neighbouring inside pixels (plane index
// p .. p + N - 1, centre luminance l0[j]) in one pass over the list, each pixel's sums in the
// list's order.
template <int N>
inline void EnhanceRun(const uint16_t* lum, size_t p, const int* l0, float* wsum, float* tsum)
{
    float ws[N], ts[N];
    for (int j = 0; j < N; ++j) ws[j] = ts[j] = 0.0f;
    s_EnhanceInside.ForEach(p, [&](size_t i, float spatial) {
        for (int j = 0; j < N; ++j) {
            const int d = l0[j] - (int)lum[i + j];
            const SEnhancePair rp = s_EnhancePair[std::abs(d)];
            const float w = spatial * rp.weight;
            const float tt = w * rp.root;
            ws[j] += w;
            ts[j] += WithSignOf(d, tt);
        }
    });
    for (int j = 0; j < N; ++j) {
        wsum[j] = ws[j];
        tsum[j] = ts[j];
    }
}

// The run of kEnhanceRun pixels, with the pixels as vector lanes where the processor has them.
__attribute__((target_clones("avx2", "default"))) void EnhanceRunWide(const uint16_t* lum, size_t p, const int* l0,
                                                                      float* wsum, float* tsum)
{
    EnhanceRun<kEnhanceRun>(lum, p, l0, wsum, tsum);
}

void KQ_Task_calcPixelEnhance(TaskFuncParams t)
{
    const STaskValues* v = static_cast<const STaskValues*>(t.taskvalues);
    const KQ_Params* p = t.params;
    const SNeighbourhood walk = RecordNeighbourhood(v->kernelsize, v->loopstep, p);
    const int sx = v->sizex;
    const float a = v->detail, m = v->microdetail;
    const uint16_t* lum = v->lumbuffer;
    auto centre = [&](size_t i, float c[3]) {
        const uint16_t* s = v->source + i * 3;
        c[0] = ReadUnit(s[0]);
        c[1] = ReadUnit(s[1]);
        c[2] = ReadUnit(s[2]);
        return LumIndex(p, c[0], c[1], c[2]);
    };
    auto finish = [&](size_t i, const float c[3], int l0, float wsum, float tsum) {
        const float r = c[0], g = c[1], b = c[2];
        const float cc = (1.0f / wsum) * tsum;
        const float dd = 1.3f * cc + 1.0f;
        const float len = sqrtf(r * r + g * g + b * b);
        const float f = (1.0f - a) + a * ((1.0f - m) * dd + m * (1.0f + 5.0f * cc / len));
        const float mask = KQ_temp3_table[l0];
        uint16_t* o = v->dest + i * 3;
        o[0] = WriteUnit(r * (1.0f - mask) + r * f * mask);
        o[1] = WriteUnit(g * (1.0f - mask) + g * f * mask);
        o[2] = WriteUnit(b * (1.0f - mask) + b * f * mask);
    };
    constexpr int N = kEnhanceRun;
    const SInsideWalk& in = s_EnhanceInside;
    for (int y = t.first; y < t.end; ++y) {
        for (int x = 0; x < sx;) {
            const size_t i = (size_t)y * sx + x;
            if (x + N - 1 < sx && in.Inside(x, y) && in.Inside(x + N - 1, y)) {
                float c[N][3], wsum[N], tsum[N];
                int l0[N];
                for (int j = 0; j < N; ++j) l0[j] = centre(i + j, c[j]);
                EnhanceRunWide(lum, i, l0, wsum, tsum);
                for (int j = 0; j < N; ++j) finish(i + j, c[j], l0[j], wsum[j], tsum[j]);
                x += N;
                continue;
            }
            float c[3];
            const int l0 = centre(i, c);
            float wsum = 0.0f, tsum = 0.0f;
            if (in.Inside(x, y)) {
                EnhanceRun<1>(lum, i, &l0, &wsum, &tsum);
            } else {
                Walk(walk, x, y, [&](int kx, int ky, int qx, int qy) {
                    const int d = l0 - (int)lum[(size_t)qy * sx + qx];
                    const SEnhancePair rp = s_EnhancePair[std::abs(d)];
                    const float w = localexp[ky + 500][kx + 500] * rp.weight;
                    const float tt = w * rp.root;
                    wsum += w;
                    tsum += WithSignOf(d, tt);
                });
            }
            finish(i, c, l0, wsum, tsum);
            ++x;
        }
    }
}

// --- ColorEnhance ------------------------------------------------------------------------

void KQ_TaskPre1_calcPixelColorEnhance(TaskFuncParams t)
{
    const float power = static_cast<const STaskValues*>(t.taskvalues)->power;
    for (int i = t.first; i < t.end; ++i) {
        const float x = (float)i * kInv65535;
        KQ_temp_table[i] = powf(x, power);
        KQ_temp2_table[i] = powf(x, 24.0f);
        KQ_temp3_table[i] = 1.0f / (x + 0.001f);
    }
}

void KQ_Task_calcPixelColorEnhance(TaskFuncParams t)
{
    const STaskValues* v = static_cast<const STaskValues*>(t.taskvalues);
    const KQ_Params* p = t.params;
    const SNeighbourhood walk = RecordNeighbourhood(v->kernelsize, v->loopstep, p);
    const int sx = v->sizex;
    const float m = v->microcontrast;
    const KQ_float3 target = KQ_normalize(v->colr + 0.001f, v->colg + 0.001f, v->colb + 0.001f);
    const uint16_t* lum = v->lumbuffer;
    for (int y = t.first; y < t.end; ++y) {
        for (int x = 0; x < sx; ++x) {
            const uint16_t* s = v->source + ((size_t)y * sx + x) * 3;
            const float r = ReadUnit(s[0]), g = ReadUnit(s[1]), b = ReadUnit(s[2]);
            const int l0 = LumIndex(p, r, g, b);
            float wsum = 0.0001f, tsum = 0.0f, sr = 0.0f, sg = 0.0f, sb = 0.0f;
            Walk(walk, x, y, [&](int kx, int ky, int qx, int qy) {
                const size_t q = (size_t)qy * sx + qx;
                const int d = l0 - (int)lum[q];
                const int i = std::abs(d);
                const float w = localexp[ky + 500][kx + 500] * KQ_temp3_table[i];
                const float tt = w * KQ_temp_table[i];
                tsum += d < 0 ? -tt : tt;
                const uint16_t* px = v->source + q * 3;
                sr += (float)px[0] * w;
                sg += (float)px[1] * w;
                sb += (float)px[2] * w;
                wsum += w;
            });
            const float c = (1.0f / wsum) * tsum;
            const float ms = (1.0f / wsum) * kInv65535;
            const float ar = sr * ms + 0.001f, ag = sg * ms + 0.001f, ab = sb * ms + 0.001f;
            const float len = sqrtf(r * r + g * g + b * b);
            const float k = m * (1.0f + 5.0f * c / (len + 0.001f)) + (1.0f - m) * (1.0f + c);
            const float alen = sqrtf(ar * ar + ag * ag + ab * ab);
            const float delta = (std::fabs(target.x - ar / alen) + std::fabs(target.y - ag / alen) +
                                 std::fabs(target.z - ab / alen)) *
                                0.333333f;
            const float jf = (1.0f - delta) * 65535.0f;
            const int ji = jf > 0.0f ? (jf < 65535.0f ? (int)jf : 65535) : 0;
            const float j = KQ_temp2_table[ji];
            uint16_t* o = v->dest + ((size_t)y * sx + x) * 3;
            o[0] = WriteUnit(ClampF(r * (1.0f - j) + r * k * j, 0.0f, 1.0f));
            o[1] = WriteUnit(ClampF(g * (1.0f - j) + g * k * j, 0.0f, 1.0f));
            o[2] = WriteUnit(ClampF(b * (1.0f - j) + b * k * j, 0.0f, 1.0f));
        }
    }
}

// Radius, step, luminance plane and spatial weights of Enhance and ColorEnhance.
// Returns the plane, or null when the scratch buffer cannot be had.
uint16_t* PrepareEdgeKernel(const char* kernel, int sizex, int sizey, unsigned short* source, KQ_Params* params,
                            size_t extraBytes, void (*valueTask)(TaskFuncParams))
{
    const size_t planeBytes = PictureBytes(sizex, sizey, 2);
    uint16_t* plane = static_cast<uint16_t*>(Scratch(planeBytes + extraBytes));
    if (!plane) return nullptr;
    TaskParamsV.sizex = sizex;
    TaskParamsV.sizey = sizey;
    TaskParamsV.source = source;
    PrepareBilateral(kernel, params);
    TaskParamsV.lumbuffer = plane;
    RunLuminancePlanePass(params);
    RunValuePass(valueTask, params);
    return plane;
}

// --- Sharpen and SubSharpen --------------------------------------------------------------

// One pixel of Sharpen from the luminance range [mn, mx] of its window.
inline void SharpenPixel(const uint16_t* src, uint16_t* o, int32_t L, int mn, int mx, float s)
{
    if (L == 0) {
        // (l - lo) / span / l is not a number here: the pixel is written black.
        o[0] = o[1] = o[2] = 0;
        return;
    }
    const float l = (float)L * kInv65535;
    const float fmn = (float)mn * kInv65535, fmx = (float)mx * kInv65535;
    const float q = MinF(1.0f, 20.0f * (fmx - fmn));
    const float lo = fmn * 0.5f;
    const float span = fmx * 0.5f + 0.5f - lo;
    const float f = span > 0.0f ? s * ((1.0f - q) + q * ((l - lo) / span) / l) + (1.0f - s) : 1.0f;
    const float mask = KQ_temp2_table[L];
    for (int ch = 0; ch < 3; ++ch) {
        const float c = (float)src[ch];
        o[ch] = WriteUnit((c * (1.0f - mask) + c * f * mask) * kInv65535);
    }
}

constexpr int kSharpenChunk = 512;

// The smallest and largest luminance of each of the n window columns from `first` on, over
// the three rows r0..r2: a pixel's window range is then that of its three columns.
void ColumnRanges(const uint16_t* r0, const uint16_t* r1, const uint16_t* r2, int first, int n, uint16_t* cmn,
                  uint16_t* cmx)
{
    for (int j = 0; j < n; ++j) {
        const int x = first + j;
        cmn[j] = MinV(MinV(r0[x], r1[x]), r2[x]);
        cmx[j] = MaxV(MaxV(r0[x], r1[x]), r2[x]);
    }
}

// Pixels 0..cnt-1 of a chunk: window ranges from the column ranges j - 1, j, j + 1
// (j = pixel + 1), the centre luminance from the plane (the same 14-bit value). The factors
// are one vectorised loop, then the channels.
__attribute__((target_clones("avx2", "default"))) void SharpenChunk(const uint16_t* src, uint16_t* dst, int cnt,
                                                                    const uint16_t* lum, const uint16_t* cmn,
                                                                    const uint16_t* cmx, float s)
{
    float fac[kSharpenChunk], mask[kSharpenChunk];
    for (int i = 0; i < cnt; ++i) {
        const int j = i + 1;
        const int mn = MinV(MinV(cmn[j - 1], cmn[j]), cmn[j + 1]);
        const int mx = MaxV(MaxV(cmx[j - 1], cmx[j]), cmx[j + 1]);
        const int L = lum[i];
        // L = 0 would divide by 0; such a pixel is written black below.
        const float l = (float)(L > 0 ? L : 1) * kInv65535;
        const float fmn = (float)mn * kInv65535, fmx = (float)mx * kInv65535;
        const float q = MinF(1.0f, 20.0f * (fmx - fmn));
        const float lo = fmn * 0.5f;
        const float span = fmx * 0.5f + 0.5f - lo;
        const float f = s * ((1.0f - q) + q * ((l - lo) / (span > 0.0f ? span : 1.0f)) / l) + (1.0f - s);
        fac[i] = span > 0.0f ? f : 1.0f;
    }
    for (int i = 0; i < cnt; ++i) mask[i] = KQ_temp2_table[lum[i]];
    for (int i = 0; i < cnt; ++i) {
        const float mk = mask[i], f = fac[i];
        const bool black = lum[i] == 0;
        for (int ch = 0; ch < 3; ++ch) {
            const float c = (float)src[3 * i + ch];
            const uint16_t o = WriteUnit((c * (1.0f - mk) + c * f * mk) * kInv65535);
            dst[3 * i + ch] = black ? (uint16_t)0 : o;
        }
    }
}

void KQ_Task_calcPixelSharpen(TaskFuncParams t)
{
    const STaskValues* v = static_cast<const STaskValues*>(t.taskvalues);
    const SLumWeights w = LumWeights(t.params, 16384.0f);
    const bool pano = KQ_UI_GetPanoramaMode() != 0;
    const int sx = v->sizex;
    const float s = v->strength;
    const uint16_t* lum = v->lumbuffer;
    auto slowPixel = [&](const SWindow3& rows, int x, int y) {
        const SWindow3 cols = Window3(x, sx, pano);
        int mn = 65535, mx = 0;
        for (int i = 0; i < rows.n; ++i) {
            const uint16_t* line = lum + (size_t)rows.idx[i] * sx;
            for (int j = 0; j < cols.n; ++j) {
                const int q = line[cols.idx[j]];
                mn = MinV(mn, q);
                mx = MaxV(mx, q);
            }
        }
        const size_t off = ((size_t)y * sx + x) * 3;
        SharpenPixel(v->source + off, v->dest + off, MinV(Lum14(w, v->source + off), 65535), mn, mx, s);
    };
    constexpr int kChunk = kSharpenChunk;
    uint16_t cmn[kChunk + 2], cmx[kChunk + 2];
    for (int y = t.first; y < t.end; ++y) {
        const SWindow3 rows = Window3(y, v->sizey, pano);
        if (rows.n != 3 || sx < 3) {
            for (int x = 0; x < sx; ++x) slowPixel(rows, x, y);
            continue;
        }
        const uint16_t* r0 = lum + (size_t)rows.idx[0] * sx;
        const uint16_t* r1 = lum + (size_t)rows.idx[1] * sx;
        const uint16_t* r2 = lum + (size_t)rows.idx[2] * sx;
        // Columns 1..sx-2: each window column's range once, shared by three pixels.
        for (int x0 = 1; x0 < sx - 1; x0 += kChunk) {
            const int x1 = MinV(sx - 1, x0 + kChunk);
            ColumnRanges(r0, r1, r2, x0 - 1, x1 - x0 + 2, cmn, cmx);
            SharpenChunk(v->source + ((size_t)y * sx + x0) * 3, v->dest + ((size_t)y * sx + x0) * 3, x1 - x0,
                         r1 + x0, cmn, cmx, s);
        }
        slowPixel(rows, 0, y);
        slowPixel(rows, sx - 1, y);
    }
}

// The SubSharpen pixels 0..cnt-1 of a chunk from their luminance and window range as floats:
// the same single-precision operations as one pixel at a time, lane by lane.
__attribute__((target_clones("avx2", "default"))) void SubSharpenChunk(const uint16_t* src, uint16_t* dst, int cnt,
                                                                       const float* fl, const float* fmn,
                                                                       const float* fmx, float c)
{
    float gain[kSharpenChunk];
    bool keep[kSharpenChunk];
    for (int i = 0; i < cnt; ++i) {
        const float l = fl[i] * kInv65535;
        const float lo = fmn[i] * kInv65535 * 0.5f;
        const float span = fmx[i] * kInv65535 * 0.5f + 0.5f - lo;
        keep[i] = !(span > 0.0f);
        gain[i] = (l - lo) / ((span > 0.0f ? span : 1.0f) * (l + 0.001f));
    }
    for (int i = 0; i < cnt; ++i) {
        const float g = gain[i];
        for (int ch = 0; ch < 3; ++ch) {
            const uint16_t in = src[3 * i + ch];
            const float cv = (float)in;
            const uint16_t o = WriteRaw(cv * (1.0f - c) + MinF(cv * g, 65535.0f) * c);
            dst[3 * i + ch] = keep[i] ? in : o;
        }
    }
}

void KQ_Task_calcPixelSubSharpen(TaskFuncParams t)
{
    const STaskValues* v = static_cast<const STaskValues*>(t.taskvalues);
    const SLumWeights w = LumWeights(t.params, 16384.0f);
    const bool pano = KQ_UI_GetPanoramaMode() != 0;
    const int sx = v->sizex;
    const float c = v->intensity;
    const float tbf = 16384.0f * v->scale;
    // The blend comes from the executor and may leave 0..1: 64-bit keeps the products exact.
    const int64_t tb = tbf == tbf && std::fabs(tbf) < 1e15f ? (int64_t)tbf : 0;
    const uint16_t* lum = v->lumbuffer;
    // The pixel from its window's range [mn, mx] of the blended luminance.
    auto pixel = [&](const uint16_t* src, uint16_t* o, int64_t L, int64_t mn, int64_t mx) {
        const float l = (float)L * kInv65535;
        const float lo = (float)mn * kInv65535 * 0.5f;
        const float span = (float)mx * kInv65535 * 0.5f + 0.5f - lo;
        if (span > 0.0f) {
            const float g = (l - lo) / (span * (l + 0.001f));
            for (int ch = 0; ch < 3; ++ch) {
                const float cv = (float)src[ch];
                o[ch] = WriteRaw(cv * (1.0f - c) + MinF(cv * g, 65535.0f) * c);
            }
        } else {
            const uint16_t r = src[0], gg = src[1], b = src[2];
            o[0] = r;
            o[1] = gg;
            o[2] = b;
        }
    };
    auto slowPixel = [&](const SWindow3& rows, int x, int y) {
        const SWindow3 cols = Window3(x, sx, pano);
        const uint16_t* src = v->source + ((size_t)y * sx + x) * 3;
        const int64_t L = Lum14(w, src);
        const int64_t e = (16384 - tb) * L;
        int64_t mn = 65535, mx = 0;
        for (int i = 0; i < rows.n; ++i) {
            const uint16_t* line = lum + (size_t)rows.idx[i] * sx;
            for (int j = 0; j < cols.n; ++j) {
                const int64_t n = (e + tb * (int64_t)line[cols.idx[j]]) >> 14;
                mn = std::min(mn, n);
                mx = std::max(mx, n);
            }
        }
        pixel(src, v->dest + ((size_t)y * sx + x) * 3, L, mn, mx);
    };
    constexpr int kChunk = kSharpenChunk;
    uint16_t cmn[kChunk + 2], cmx[kChunk + 2];
    float fl[kChunk], fmn[kChunk], fmx[kChunk];
    for (int y = t.first; y < t.end; ++y) {
        const SWindow3 rows = Window3(y, v->sizey, pano);
        if (rows.n != 3 || sx < 3) {
            for (int x = 0; x < sx; ++x) slowPixel(rows, x, y);
            continue;
        }
        const uint16_t* r0 = lum + (size_t)rows.idx[0] * sx;
        const uint16_t* r1 = lum + (size_t)rows.idx[1] * sx;
        const uint16_t* r2 = lum + (size_t)rows.idx[2] * sx;
        // (e + tb l) >> 14 is monotone in l (rising for tb >= 0, falling below), so the
        // window's extremes are those of its luminance range, taken per column once and shared
        // by three pixels.
        for (int x0 = 1; x0 < sx - 1; x0 += kChunk) {
            const int x1 = MinV(sx - 1, x0 + kChunk);
            ColumnRanges(r0, r1, r2, x0 - 1, x1 - x0 + 2, cmn, cmx);
            for (int x = x0; x < x1; ++x) {
                const int j = x - x0 + 1;
                const int64_t lmn = MinV(MinV(cmn[j - 1], cmn[j]), cmn[j + 1]);
                const int64_t lmx = MaxV(MaxV(cmx[j - 1], cmx[j]), cmx[j + 1]);
                const int64_t L = Lum14(w, v->source + ((size_t)y * sx + x) * 3);
                const int64_t e = (16384 - tb) * L;
                const int64_t a = (e + tb * lmn) >> 14, b = (e + tb * lmx) >> 14;
                fl[j - 1] = (float)L;
                fmn[j - 1] = (float)std::min<int64_t>(65535, std::min(a, b));
                fmx[j - 1] = (float)std::max<int64_t>(0, std::max(a, b));
            }
            SubSharpenChunk(v->source + ((size_t)y * sx + x0) * 3, v->dest + ((size_t)y * sx + x0) * 3, x1 - x0,
                            fl, fmn, fmx, c);
        }
        slowPixel(rows, 0, y);
        slowPixel(rows, sx - 1, y);
    }
}

}  // namespace

extern "C" {

int KQ_calcPixelEnhance(int sizex, int sizey, unsigned short* source, unsigned short* destination, int, int,
                        KQ_Params* params)
{
    uint16_t* plane = PrepareEdgeKernel(__func__, sizex, sizey, source, params, 0, KQ_TaskPre1_calcPixelEnhance);
    if (!plane) return KQ_ERR_NOMEMORY;
    RunMaskTablePass(KQ_temp3_table, params->p[3], params);
    TaskParamsV.detail = params->p[1][0];
    TaskParamsV.microdetail = params->p[2][0];
    TaskParamsV.source = source;
    TaskParamsV.dest = destination;
    TaskParamsV.lumbuffer = plane;
    BuildInsideWalk(RecordNeighbourhood(TaskParamsV.kernelsize, TaskParamsV.loopstep, params), s_EnhanceInside);
    RunMainPass(KQ_Task_calcPixelEnhance, params, sizey, 1);
    return KQ_OK;
}

int KQ_calcPixelColorEnhance(int sizex, int sizey, unsigned short* source, unsigned short* destination, int,
                             int destinationBytesPerPixel, KQ_Params* params)
{
    // Neighbours' colours are read from the source, so an in-place run writes a staging area
    // beside the plane and copies it at the end.
    const bool inPlace = source == destination;
    const size_t planeBytes = PictureBytes(sizex, sizey, 2);
    const size_t stagingBytes = inPlace ? PictureBytes(sizex, sizey, std::max(destinationBytesPerPixel, 6)) : 0;
    TaskParamsV.power = 1.0f - 0.5f * params->p[1][0];
    uint16_t* plane = PrepareEdgeKernel(__func__, sizex, sizey, source, params, stagingBytes, KQ_TaskPre1_calcPixelColorEnhance);
    if (!plane) return KQ_ERR_NOMEMORY;
    uint16_t* staging = inPlace ? reinterpret_cast<uint16_t*>(reinterpret_cast<char*>(plane) + planeBytes) : nullptr;
    TaskParamsV.microcontrast = params->p[2][0];
    TaskParamsV.colr = params->p[3][2];
    TaskParamsV.colg = params->p[3][3];
    TaskParamsV.colb = params->p[3][4];
    TaskParamsV.source = source;
    TaskParamsV.dest = inPlace ? staging : destination;
    TaskParamsV.lumbuffer = plane;
    RunMainPass(KQ_Task_calcPixelColorEnhance, params, sizey, 1);
    if (inPlace) CopyPicture(destination, staging, PictureBytes(sizex, sizey, 6));
    return KQ_OK;
}

int KQ_calcPixelSharpen(int sizex, int sizey, unsigned short* source, unsigned short* destination, int, int,
                        KQ_Params* params)
{
    uint16_t* plane = static_cast<uint16_t*>(Scratch(PictureBytes(sizex, sizey, 2)));
    if (!plane) return KQ_ERR_NOMEMORY;
    TaskParamsV.sizex = sizex;
    TaskParamsV.sizey = sizey;
    TaskParamsV.kernelsize = 1;
    TaskParamsV.source = source;
    TaskParamsV.lumbuffer = plane;
    RunLuminancePlanePass(params);
    RunMaskTablePass(KQ_temp2_table, params->p[1], params);
    TaskParamsV.strength = params->p[0][0];
    TaskParamsV.dest = destination;
    RunMainPass(KQ_Task_calcPixelSharpen, params, sizey, 8);
    return KQ_OK;
}

int KQ_calcPixelSubSharpen(int sizex, int sizey, unsigned short* source, unsigned short* destination, int, int,
                           KQ_Params* params)
{
    uint16_t* plane = static_cast<uint16_t*>(Scratch(PictureBytes(sizex, sizey, 2)));
    if (!plane) return KQ_ERR_NOMEMORY;
    TaskParamsV.sizex = sizex;
    TaskParamsV.sizey = sizey;
    TaskParamsV.kernelsize = 1;
    TaskParamsV.source = source;
    TaskParamsV.lumbuffer = plane;
    RunLuminancePlanePass(params);
    TaskParamsV.intensity = params->p[0][0];
    TaskParamsV.scale = params->p[1][0];
    TaskParamsV.dest = destination;
    RunMainPass(KQ_Task_calcPixelSubSharpen, params, sizey, 8);
    return KQ_OK;
}

}  // extern "C"
