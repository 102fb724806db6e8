// HDR weight maps. Every operator computes, per pixel of one exposure,
//   w = D(l) * M * W,   D(l) = 1 - |daynight - l|,   W = (2 * p[2][0])^3,
// where M is the operator's measure: a pointwise function of the luminance (tabled), or a
// bilateral mean over the neighbourhood, sum(omega * term) / sum(omega) with
// omega = S(kx, ky) / (|dl| + 0.001) and S = exp(-d^2 / r^2). The weight is stored as
// q = int(clamp(w, 0, 1) * 65534 + 1), so a freshly computed map never holds 0.
// Tables are filled in double precision and stored as float or int; inner loops only look up.
#include "kernels/weightmaps.h"

#include "kernels/filterframe.h"

#include <algorithm>
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <cstring>

namespace {

constexpr float KQ_HDR_MUL = 65534.0f;
constexpr float KQ_HDR_ADD = 1.0f;
constexpr int KQ_MAX_HDR_KERNELSIZE = 50;
constexpr double HDR_WEIGHT_POWER = 3.0;

// Shared values of the running weight kernel (one pooled pixel operation at a time).
struct HDRTaskValues {
    int sizex, sizey;
    int kernelsize, loopstep;
    float daynight, weight, bilateralpower, gamma;
    float lumr, lumg, lumb;
    unsigned ir, ig, ib;  // luminance weights in 14-bit fixed point
    const unsigned short* source;
    unsigned short* dest;
    void* plane;          // per-pixel plane or output table in the scratch buffer
    int lx[1001];         // row half-widths, clamped to the 0..500 of localexp
    const int* powered;   // P[j] of the kernel, stored into the plane by the plane pass
    bool block3;          // the walk is the plain 3 x 3 block (r = 1, s = 1, half-widths 1)
    float S3[9];          // its spatial weights in walk order
};
HDRTaskValues s_tv;

// int(clamp(w, 0, 1) * 65534 + 1), NaN storing as 0. Clamping m = w * 65534 + 1 to 1..65535
// gives the same value for every w (m is 1 exactly where w <= 0 or rounds below 1 / 65534),
// and computing m first leaves only selects, so loops around it vectorise.
inline unsigned short StoreWeight(float w)
{
    const float m = w * KQ_HDR_MUL + KQ_HDR_ADD;
    const float lo = m > 1.0f ? m : 1.0f;  // also NaN
    return (unsigned short)(int)(lo < 65535.0f ? lo : 65535.0f);
}

inline unsigned short StoreWeightD(double w)
{
    const double c = w > 0.0 ? (w < 1.0 ? w : 1.0) : 0.0;
    return (unsigned short)(int)(c * 65534.0 + 1.0);
}

// (iR * R + iG * G + iB * B) >> 14, kept inside the 65536-entry tables.
inline unsigned Lum16(const unsigned short* px, unsigned ir, unsigned ig, unsigned ib)
{
    const unsigned y = (px[0] * ir + px[1] * ig + px[2] * ib) >> 14;
    return y < 65535u ? y : 65535u;
}

inline float LumF(const unsigned short* px, float lr, float lg, float lb)
{
    return lr * ((float)px[0] / 65535.0f) + lg * ((float)px[1] / 65535.0f) + lb * ((float)px[2] / 65535.0f);
}

inline int TableIndex(float v)
{
    const float f = v * 65535.0f;
    return f > 0.0f ? (f < 65535.0f ? (int)f : 65535) : 0;
}

inline unsigned FixedWeight(float lum, int k)
{
    int v = (int)(lum * (float)k);
    return (unsigned)std::clamp(v, 0, k);
}

// Common set-up of every weight entry: controls, exposure weight and fixed-point weights.
void SetupValues(int sizex, int sizey, const unsigned short* source, unsigned short* dest,
                 const KQ_Params* params, int k)
{
    s_tv.sizex = sizex;
    s_tv.sizey = sizey;
    s_tv.source = source;
    s_tv.dest = dest;
    s_tv.plane = nullptr;
    s_tv.daynight = params->p[3][0];
    s_tv.weight = (float)std::pow(2.0 * (double)params->p[2][0], HDR_WEIGHT_POWER);
    s_tv.bilateralpower = (1.0f - params->p[1][0]) * 1.99f + 0.001f;
    s_tv.gamma = params->p[5][0];
    s_tv.lumr = params->lumr;
    s_tv.lumg = params->lumg;
    s_tv.lumb = params->lumb;
    s_tv.ir = FixedWeight(params->lumr, k);
    s_tv.ig = FixedWeight(params->lumg, k);
    s_tv.ib = FixedWeight(params->lumb, k);
    s_tv.kernelsize = 1;
    s_tv.loopstep = 1;
    s_tv.powered = nullptr;
    s_tv.block3 = false;
}

// Radius r = int(50 * p[0][0] * previewscalingfactor * unit_kernel_multiplier) trimmed to a
// multiple of the loop step, and the row half-widths the walk follows.
int SetupNeighbourhood(const KQ_Params* params)
{
    const KQFilter::SNeighbourhood run =
        KQFilter::MakeNeighbourhood(KQ_MAX_HDR_KERNELSIZE, params->p[0][0], s_tv.sizex, s_tv.sizey, params);
    s_tv.kernelsize = run.r;
    s_tv.loopstep = run.ls;
    std::memcpy(s_tv.lx, run.lx, sizeof s_tv.lx);
    return run.cols;
}

void FillSpatial(int c)
{
    const int r = s_tv.kernelsize;
    KQ_FillSpatialWeights(r, c, 65535.0f / (float)(r * r));
}

// The default radius walks the 3 x 3 block; interior pixels then take an unrolled walk that
// visits the same neighbours in the same order.
void SetupBlock3(bool spatial)
{
    s_tv.block3 = s_tv.kernelsize == 1 && s_tv.loopstep == 1 && s_tv.lx[499] == 1 && s_tv.lx[500] == 1 &&
                  s_tv.lx[501] == 1;
    for (int k = 0; k < 9; ++k) s_tv.S3[k] = spatial ? localexp[500 + k / 3 - 1][500 + k % 3 - 1] : 1.0f;
}

// Visits the neighbourhood of (x, y): rows max(-r, -y)..min(r, h-1-y) and in each row
// columns max(-L, -x)..min(L, w-1-x), both in steps of s; nothing wraps.
template <class Visit>
inline void Walk(int x, int y, Visit&& visit)
{
    const int w = s_tv.sizex, h = s_tv.sizey, r = s_tv.kernelsize, s = s_tv.loopstep;
    const int ky0 = std::max(-r, -y), ky1 = std::min(r, h - 1 - y);
    for (int ky = ky0; ky <= ky1; ky += s) {
        const int L = s_tv.lx[ky + 500];
        const int kx0 = std::max(-L, -x), kx1 = std::min(L, w - 1 - x);
        const float* srow = &localexp[ky + 500][500];
        const size_t rowbase = (size_t)(y + ky) * (size_t)w + (size_t)x;
        for (int kx = kx0; kx <= kx1; kx += s) visit(rowbase + (std::ptrdiff_t)kx, srow[kx]);
    }
}

// Rows [first, end) of a task. Pixels whose 3 x 3 block lies inside the picture are handed to
// `span` a row stretch at a time (no per-pixel branch, so the loop can vectorise; it visits
// the neighbours in walk order, so every float sum adds up in the same order); all other
// pixels take `pixel`, the general walk.
template <class Pixel, class Span>
[[gnu::always_inline]] inline void ForRows(int first, int end, Pixel&& pixel, Span&& span)
{
    const int w = s_tv.sizex, h = s_tv.sizey;
    for (int y = first; y < end; ++y) {
        if (s_tv.block3 && y > 0 && y < h - 1 && w > 2) {
            pixel(0, y);
            span(y, 1, w - 1);
            pixel(w - 1, y);
        } else {
            for (int x = 0; x < w; ++x) pixel(x, y);
        }
    }
}

// Calls visit(k, offset) for the 9 neighbours of the 3 x 3 block in walk order; offset is
// relative to the centre in a picture of width w.
template <class Visit>
[[gnu::always_inline]] inline void Block3(std::ptrdiff_t w, Visit&& visit)
{
    visit(0, -w - 1);
    visit(1, -w);
    visit(2, -w + 1);
    visit(3, -1);
    visit(4, 0);
    visit(5, 1);
    visit(6, w - 1);
    visit(7, w);
    visit(8, w + 1);
}

// Pixels x0..x1-1 in chunks: `measure(x)` (the neighbourhood sums) fills a float per pixel,
// then `store(x, v)` turns it into the stored weight. Two plain loops vectorise where one
// loop with the clamps and roots would not; each pixel sees the same operations.
template <class Measure, class Store>
[[gnu::always_inline]] inline void Chunked(int x0, int x1, Measure&& measure, Store&& store)
{
    constexpr int kChunk = 256;
    float v[kChunk];
    for (int xs = x0; xs < x1; xs += kChunk) {
        const int n = std::min(kChunk, x1 - xs);
        for (int i = 0; i < n; ++i) v[i] = measure(xs + i);
        for (int i = 0; i < n; ++i) store(xs + i, v[i]);
    }
}

inline double Unit(int j) { return (double)j / 65535.0; }

inline int PowTable(int j, double e) { return (int)(std::pow(Unit(j), e) * 65535.0); }

void RunValuePass(void (*task)(TaskFuncParams), KQ_Params* params) { KQFilter::RunValuePass(task, params, &s_tv); }

void RunRowPass(void (*task)(TaskFuncParams), KQ_Params* params)
{
    KQFilter::RunRowPass(task, params, &s_tv, s_tv.sizey);
}

// Weight maps post no progress.
void RunMainPass(void (*task)(TaskFuncParams), KQ_Params* params)
{
    KQFilter::RunMainPass(task, params, &s_tv, s_tv.sizey, 0);
}

// ---------------------------------------------------------------------------------------
// Planes shared by several kernels.

// Powered luminance P[Y] of every pixel (the table pass has filled P), so that the
// neighbourhood reads one value per neighbour.
__attribute__((target_clones("avx2", "default"))) void KQ_TaskPre2_lumPlane(TaskFuncParams t)
{
    unsigned short* plane = static_cast<unsigned short*>(s_tv.plane);
    const int* P = s_tv.powered;
    const size_t w = (size_t)s_tv.sizex;
    for (int y = t.first; y < t.end; ++y) {
        const unsigned short* src = s_tv.source + (size_t)y * w * 3;
        unsigned short* out = plane + (size_t)y * w;
        for (size_t x = 0; x < w; ++x) out[x] = (unsigned short)P[Lum16(src + 3 * x, s_tv.ir, s_tv.ig, s_tv.ib)];
    }
}

// Main pass of the pointwise operators: each pixel gets T[Y] of the 16-bit output table.
__attribute__((target_clones("avx2", "default"))) void KQ_Task_tableLookup(TaskFuncParams t)
{
    const unsigned short* T = static_cast<const unsigned short*>(s_tv.plane);
    const size_t w = (size_t)s_tv.sizex;
    for (int y = t.first; y < t.end; ++y) {
        const unsigned short* src = s_tv.source + (size_t)y * w * 3;
        unsigned short* out = s_tv.dest + (size_t)y * w;
        for (size_t x = 0; x < w; ++x) out[x] = T[Lum16(src + 3 * x, s_tv.ir, s_tv.ig, s_tv.ib)];
    }
}

// P[j] = int((j/65535)^gamma * 65535), the powered luminance.
void FillPoweredLuminance(int* table, int first, int end)
{
    const double g = s_tv.gamma;
    for (int j = first; j < end; ++j) table[j] = PowTable(j, g);
}

// ---------------------------------------------------------------------------------------
// "Durchschnitt": the exposure's weight factor everywhere.

void KQ_Task_calcPixelHDRaverage(TaskFuncParams t)
{
    const unsigned short v = StoreWeight(t.params->p[2][0]);
    const size_t w = (size_t)s_tv.sizex;
    for (int y = t.first; y < t.end; ++y) std::fill_n(s_tv.dest + (size_t)y * w, w, v);
}

// ---------------------------------------------------------------------------------------
// "Entropie": v = ((0.999 j + 0.001) / 65535)^gamma, e = -v log2 v, w = e * D(e) * W.

void KQ_TaskPre1_calcPixelFastHDRentropy(TaskFuncParams t)
{
    unsigned short* T = static_cast<unsigned short*>(s_tv.plane);
    const double g = s_tv.gamma, dn = s_tv.daynight, W = s_tv.weight;
    for (int j = t.first; j < t.end; ++j) {
        const double v = std::pow((0.999 * j + 0.001) / 65535.0, g);
        const double e = v > 0.0 ? -v * std::log2(v) : 0.0;
        T[j] = StoreWeightD(e * (1.0 - std::fabs(dn - e)) * W);
    }
}

// "Luminanz Distanz": v = (j/65535)^gamma, e = log2(2 - 2|0.5 - v|)^bp, w = e * D(e) * W.
void KQ_TaskPre1_calcPixelFastHDRdistance(TaskFuncParams t)
{
    unsigned short* T = static_cast<unsigned short*>(s_tv.plane);
    const double g = s_tv.gamma, dn = s_tv.daynight, W = s_tv.weight, bp = s_tv.bilateralpower;
    for (int j = t.first; j < t.end; ++j) {
        const double v = std::pow(Unit(j), g);
        const double e = std::pow(std::log2(2.0 - 2.0 * std::fabs(0.5 - v)), bp);
        T[j] = StoreWeightD(e * (1.0 - std::fabs(dn - e)) * W);
    }
}

// "absolute Distanz": c = 1 + 0.5 dn, a = gamma * |c - l| / c, w = D(l) * W * a.
void KQ_TaskPre1_calcPixelFastHDRabsdist(TaskFuncParams t)
{
    unsigned short* T = static_cast<unsigned short*>(s_tv.plane);
    const double g = s_tv.gamma, dn = s_tv.daynight, W = s_tv.weight;
    const double c = 1.0 + 0.5 * dn;
    for (int j = t.first; j < t.end; ++j) {
        const double l = Unit(j);
        const double a = g * std::fabs(c - l) / c;
        T[j] = StoreWeightD((1.0 - std::fabs(dn - l)) * W * a);
    }
}

int RunTableKernel(int sizex, int sizey, unsigned short* source, unsigned short* dest, KQ_Params* params,
                   void (*tableTask)(TaskFuncParams))
{
    void* table = KQFilter::Scratch(65536 * sizeof(unsigned short));
    if (!table) return KQ_ERR_NOMEMORY;
    SetupValues(sizex, sizey, source, dest, params, 16383);
    s_tv.plane = table;
    RunValuePass(tableTask, params);
    RunMainPass(KQ_Task_tableLookup, params);
    return KQ_OK;
}

// ---------------------------------------------------------------------------------------
// "Farbmix": colour spread C = (|R-B| iG + |R-G| iB + |G-B| iR) >> 14,
// w = D(P[Y]/65535) * (C/65535)^bp * W.

void KQ_TaskPre1_calcPixelFastHDRrgrbgb(TaskFuncParams t)
{
    const double bp = s_tv.bilateralpower;
    for (int j = t.first; j < t.end; ++j) KQ_temp_table[j] = (float)std::pow(Unit(j), bp);
    FillPoweredLuminance(KQ_itemp_table, t.first, t.end);
}

__attribute__((target_clones("avx2", "default"))) void KQ_Task_calcPixelFastHDRrgrbgb(TaskFuncParams t)
{
    const size_t w = (size_t)s_tv.sizex;
    const unsigned ir = s_tv.ir, ig = s_tv.ig, ib = s_tv.ib;
    const float dn = s_tv.daynight, W = s_tv.weight;
    for (int y = t.first; y < t.end; ++y) {
        const unsigned short* src = s_tv.source + (size_t)y * w * 3;
        unsigned short* out = s_tv.dest + (size_t)y * w;
        for (size_t x = 0; x < w; ++x) {
            const unsigned short* px = src + 3 * x;
            const int R = px[0], G = px[1], B = px[2];
            unsigned C = ((unsigned)std::abs(R - B) * ig + (unsigned)std::abs(R - G) * ib +
                          (unsigned)std::abs(G - B) * ir) >> 14;
            if (C > 65535u) C = 65535u;
            const float l = (float)KQ_itemp_table[Lum16(px, ir, ig, ib)] * (1.0f / 65535.0f);
            out[x] = StoreWeight((1.0f - std::fabs(dn - l)) * KQ_temp_table[C] * W);
        }
    }
}

// ---------------------------------------------------------------------------------------
// "lineare Luminanz": E = P[Yc], w = D(E/65535) * mean(((|P[Yn] - E|)/65535)^bp) * W,
// an unweighted mean over the neighbourhood.

void KQ_TaskPre1_calcPixelHDRlinear(TaskFuncParams t)
{
    const double bp = s_tv.bilateralpower;
    for (int j = t.first; j < t.end; ++j) KQ_itemp_table[j] = PowTable(j, bp);
    FillPoweredLuminance(KQ_itemp2_table, t.first, t.end);
}

__attribute__((target_clones("avx2", "default"))) void KQ_Task_calcPixelHDRlinear(TaskFuncParams t)
{
    const unsigned short* plane = static_cast<const unsigned short*>(s_tv.plane);
    const int* D = KQ_itemp_table;
    const float dn = s_tv.daynight, W = s_tv.weight;
    const int w = s_tv.sizex;
    auto pixel = [&](int x, int y) {
        const int E = plane[(size_t)y * w + x];
        uint64_t A = 0;
        unsigned N = 0;
        Walk(x, y, [&](size_t i, float) {
            A += (unsigned)D[std::abs((int)plane[i] - E)];
            ++N;
        });
        const float mean = (float)A * (1.0f / 65535.0f) / (float)N;
        s_tv.dest[(size_t)y * w + x] = StoreWeight((1.0f - std::fabs(dn - (float)E * (1.0f / 65535.0f))) * mean * W);
    };
    // Nine terms of at most 65535 each: the sum is exact in 32 bits, in any order.
    auto span = [&](int y, int x0, int x1) __attribute__((always_inline)) {
        const unsigned short* c = plane + (size_t)y * w;
        unsigned short* out = s_tv.dest + (size_t)y * w;
        const unsigned D0 = (unsigned)D[0];
        for (int x = x0; x < x1; ++x) {
            const int E = c[x];
            unsigned A = D0;
            Block3(w, [&](int k, std::ptrdiff_t o) __attribute__((always_inline)) {
                if (k != 4) A += (unsigned)D[std::abs((int)c[x + o] - E)];
            });
            const float mean = (float)A * (1.0f / 65535.0f) / 9.0f;
            out[x] = StoreWeight((1.0f - std::fabs(dn - (float)E * (1.0f / 65535.0f))) * mean * W);
        }
    };
    ForRows(t.first, t.end, pixel, span);
}

// ---------------------------------------------------------------------------------------
// "Luminanz Entropie": per neighbour F = P[Yn], d = |E - F|, omega = S / (d + 0.001),
// term = t^bp with t = -F log2(0.999 F + 0.001) + d^0.1 (all in 0..1 units, t limited to 0..2).

void KQ_TaskPre1_calcPixelHDRlumentropy(TaskFuncParams t)
{
    const double bp = s_tv.bilateralpower;
    for (int j = t.first; j < t.end; ++j) {
        const double u = Unit(j);
        KQ_temp_table[j] = (float)std::pow(u, 0.1);
        KQ_temp2_table[j] = (float)(-u * std::log2(0.999 * u + 0.001));
        KQ_temp3_table[j] = (float)std::pow(2.0 * u, bp);
        KQ_temp4_table[j] = (float)(1.0 / (u + 0.001));
    }
    FillPoweredLuminance(KQ_itemp_table, t.first, t.end);
}

__attribute__((target_clones("avx2", "default"))) void KQ_Task_calcPixelHDRlumentropy(TaskFuncParams t)
{
    const unsigned short* plane = static_cast<const unsigned short*>(s_tv.plane);
    const float W = s_tv.weight;
    const int dn16 = (int)(65535.0f * s_tv.daynight);
    const int w = s_tv.sizex;
    const float* T = KQ_temp_table;
    const float* T2 = KQ_temp2_table;
    const float* T3 = KQ_temp3_table;
    const float* T4 = KQ_temp4_table;
    auto term = [&](int E, int F, float S, float& sw, float& st) __attribute__((always_inline)) {
        const int d = std::abs(E - F);
        const float omega = S * T4[d];
        const float tv = T2[F] + T[d];
        // tv in 0..2 scaled to 0..65535; clamping the product equals clamping tv.
        const float f = tv * 32767.5f;
        const float fc = f > 0.0f ? f : 0.0f;
        const int k = (int)(fc < 65535.0f ? fc : 65535.0f);
        sw += omega;
        st += omega * T3[k];
    };
    auto pixel = [&](int x, int y) {
        const int E = plane[(size_t)y * w + x];
        float sw = 0.0f, st = 0.0f;
        Walk(x, y, [&](size_t i, float S) { term(E, plane[i], S, sw, st); });
        const float D = 1.0f - (float)std::abs(dn16 - E) / 65535.0f;
        s_tv.dest[(size_t)y * w + x] = StoreWeight(D * (st / sw) * W);
    };
    auto span = [&](int y, int x0, int x1) __attribute__((always_inline)) {
        const unsigned short* c = plane + (size_t)y * w;
        unsigned short* out = s_tv.dest + (size_t)y * w;
        const float* S = s_tv.S3;
        Chunked(
            x0, x1,
            [&](int x) __attribute__((always_inline)) {
                const int E = c[x];
                float sw = 0.0f, st = 0.0f;
                Block3(w, [&](int k, std::ptrdiff_t o)
                              __attribute__((always_inline)) { term(E, c[x + o], S[k], sw, st); });
                const float D = 1.0f - (float)std::abs(dn16 - E) / 65535.0f;
                return D * (st / sw) * W;
            },
            [&](int x, float v) __attribute__((always_inline)) { out[x] = StoreWeight(v); });
    };
    ForRows(t.first, t.end, pixel, span);
}

// ---------------------------------------------------------------------------------------
// "Luminanz RGB": plane of int(65535 l) and the colour deviation
// (|r - l| + |g - l| + |b - l|) * 16383; term = (4 j/65535)^bp at j = deviation / (l0 + 0.001).

struct LumDevPixel {
    int32_t lum;
    float deviation;
};

__attribute__((target_clones("avx2", "default"))) void KQ_TaskPre2_calcPixelHDRlumrgb(TaskFuncParams t)
{
    LumDevPixel* plane = static_cast<LumDevPixel*>(s_tv.plane);
    const size_t w = (size_t)s_tv.sizex;
    for (int y = t.first; y < t.end; ++y) {
        const unsigned short* src = s_tv.source + (size_t)y * w * 3;
        LumDevPixel* out = plane + (size_t)y * w;
        for (size_t x = 0; x < w; ++x) {
            const unsigned short* px = src + 3 * x;
            const float l = LumF(px, s_tv.lumr, s_tv.lumg, s_tv.lumb);
            const float dev = std::fabs((float)px[0] / 65535.0f - l) + std::fabs((float)px[1] / 65535.0f - l) +
                              std::fabs((float)px[2] / 65535.0f - l);
            out[x].lum = (int32_t)(65535.0f * l);
            out[x].deviation = dev * 16383.0f;
        }
    }
}

void KQ_TaskPre1_calcPixelHDRlumrgb(TaskFuncParams t)
{
    const double bp = s_tv.bilateralpower;
    for (int j = t.first; j < t.end; ++j) {
        KQ_temp_table[j] = (float)std::pow(4.0 * Unit(j), bp);
        KQ_temp3_table[j] = (float)(1.0 / (Unit(j) + 0.001));
    }
}

__attribute__((target_clones("avx2", "default"))) void KQ_Task_calcPixelHDRlumrgb(TaskFuncParams t)
{
    const LumDevPixel* plane = static_cast<const LumDevPixel*>(s_tv.plane);
    const float dn = s_tv.daynight, W = s_tv.weight;
    const float lr = s_tv.lumr, lg = s_tv.lumg, lb = s_tv.lumb;
    const int w = s_tv.sizex;
    const float* T = KQ_temp_table;
    const float* T3 = KQ_temp3_table;
    auto term = [&](int y0, float div, const LumDevPixel& n, float S, float& sw, float& st) __attribute__((always_inline)) {
        const int d = std::min(std::abs(y0 - n.lum), 65535);
        const float omega = S * T3[d];
        const float q = n.deviation / div;
        const int k = (int)(q < 65535.0f ? q : 65535.0f);
        sw += omega;
        st += omega * T[k];
    };
    auto pixel = [&](int x, int y) {
        const float l0 = LumF(s_tv.source + ((size_t)y * w + x) * 3, lr, lg, lb);
        const int y0 = (int)(65535.0f * l0);
        const float div = l0 + 0.001f;
        float sw = 0.0f, st = 0.0f;
        Walk(x, y, [&](size_t i, float S) { term(y0, div, plane[i], S, sw, st); });
        s_tv.dest[(size_t)y * w + x] = StoreWeight((1.0f - std::fabs(dn - l0)) * (st / sw) * W);
    };
    auto span = [&](int y, int x0, int x1) __attribute__((always_inline)) {
        const LumDevPixel* c = plane + (size_t)y * w;
        const unsigned short* src = s_tv.source + (size_t)y * w * 3;
        unsigned short* out = s_tv.dest + (size_t)y * w;
        const float* S = s_tv.S3;
        Chunked(
            x0, x1,
            [&](int x) __attribute__((always_inline)) {
                const float l0 = LumF(src + 3 * x, lr, lg, lb);
                const int y0 = (int)(65535.0f * l0);
                const float div = l0 + 0.001f;
                float sw = 0.0f, st = 0.0f;
                Block3(w, [&](int k, std::ptrdiff_t o)
                              __attribute__((always_inline)) { term(y0, div, c[x + o], S[k], sw, st); });
                return (1.0f - std::fabs(dn - l0)) * (st / sw) * W;
            },
            [&](int x, float v) __attribute__((always_inline)) { out[x] = StoreWeight(v); });
    };
    ForRows(t.first, t.end, pixel, span);
}

// ---------------------------------------------------------------------------------------
// "Farbsättigung": plane of V = max(R, G) and Sat = min(R, G) / max(R, G);
// term = (|dSat| / 2)^bp + (|dV| / 2)^bp, w = D(l) * mean * W * 10, stored as sqrt(w).

struct ValueSatPixel {
    float value;
    float saturation;
    int32_t lum;  // Y with K = 16383, compared with the centre's int(65535 l)
};

__attribute__((target_clones("avx2", "default"))) void KQ_TaskPre2_calcPixelHDRsatlig(TaskFuncParams t)
{
    ValueSatPixel* plane = static_cast<ValueSatPixel*>(s_tv.plane);
    const size_t w = (size_t)s_tv.sizex;
    for (int y = t.first; y < t.end; ++y) {
        const unsigned short* src = s_tv.source + (size_t)y * w * 3;
        ValueSatPixel* out = plane + (size_t)y * w;
        for (size_t x = 0; x < w; ++x) {
            const int R = src[3 * x], G = src[3 * x + 1];
            const int mx = std::max(R, G), mn = std::min(R, G);
            out[x].value = (float)mx / 65535.0f;
            out[x].saturation = mx > 0 ? (float)mn / (float)mx : 0.0f;
            out[x].lum = (int32_t)Lum16(src + 3 * x, s_tv.ir, s_tv.ig, s_tv.ib);
        }
    }
}

void KQ_TaskPre1_calcPixelHDRsatlig(TaskFuncParams t)
{
    const double bp = s_tv.bilateralpower;
    for (int j = t.first; j < t.end; ++j) {
        KQ_temp_table[j] = (float)std::pow(Unit(j), bp);
        KQ_temp3_table[j] = (float)(1.0 / (Unit(j) + 0.001));
    }
}

__attribute__((target_clones("avx2", "default"))) void KQ_Task_calcPixelHDRsatlig(TaskFuncParams t)
{
    const ValueSatPixel* plane = static_cast<const ValueSatPixel*>(s_tv.plane);
    const float dn = s_tv.daynight, W = s_tv.weight;
    const float lr = s_tv.lumr, lg = s_tv.lumg, lb = s_tv.lumb;
    const int w = s_tv.sizex;
    const float* T = KQ_temp_table;
    const float* T3 = KQ_temp3_table;
    auto term = [&](int I, const ValueSatPixel& c, const ValueSatPixel& n, float S, float& sw, float& st) __attribute__((always_inline)) {
        const float omega = S * T3[std::min(std::abs(I - n.lum), 65535)];
        const int ks = (int)(0.5f * std::fabs(n.saturation - c.saturation) * 65535.0f);
        const int kv = (int)(0.5f * std::fabs(n.value - c.value) * 65535.0f);
        sw += omega;
        st += omega * (T[ks] + T[kv]);
    };
    auto weight = [&](float H, float sw, float st) __attribute__((always_inline)) {
        return (1.0f - std::fabs(dn - H)) * (st / sw) * W * 10.0f;
    };
    auto root = [&](float wt) __attribute__((always_inline)) {
        return StoreWeight(std::sqrt(std::clamp(wt, 0.0f, 1.0f)));
    };
    auto pixel = [&](int x, int y) {
        const float H = LumF(s_tv.source + ((size_t)y * w + x) * 3, lr, lg, lb);
        const int I = (int)(65535.0f * H);
        const ValueSatPixel c = plane[(size_t)y * w + x];
        float sw = 0.0f, st = 0.0f;
        Walk(x, y, [&](size_t i, float S) { term(I, c, plane[i], S, sw, st); });
        s_tv.dest[(size_t)y * w + x] = root(weight(H, sw, st));
    };
    auto span = [&](int y, int x0, int x1) __attribute__((always_inline)) {
        const ValueSatPixel* row = plane + (size_t)y * w;
        const unsigned short* src = s_tv.source + (size_t)y * w * 3;
        unsigned short* out = s_tv.dest + (size_t)y * w;
        const float* S = s_tv.S3;
        Chunked(
            x0, x1,
            [&](int x) __attribute__((always_inline)) {
                const float H = LumF(src + 3 * x, lr, lg, lb);
                const int I = (int)(65535.0f * H);
                const ValueSatPixel c = row[x];
                float sw = 0.0f, st = 0.0f;
                Block3(w, [&](int k, std::ptrdiff_t o)
                              __attribute__((always_inline)) { term(I, c, row[x + o], S[k], sw, st); });
                return weight(H, sw, st);
            },
            [&](int x, float v) __attribute__((always_inline)) { out[x] = root(v); });
    };
    ForRows(t.first, t.end, pixel, span);
}

// ---------------------------------------------------------------------------------------
// "quadrische Luminanz": d = |E - P[Yn]|, omega = S / (d + 0.001), term = d^(4 bp),
// w = (1 - |dn - E/65536|) * mean * W * 150, stored as w^(1/8).

void KQ_TaskPre1_calcPixelHDRquadriclinear(TaskFuncParams t)
{
    const double bp4 = 4.0 * (double)s_tv.bilateralpower;
    for (int j = t.first; j < t.end; ++j) {
        KQ_temp_table[j] = (float)std::pow(Unit(j), bp4);
        KQ_temp3_table[j] = (float)(1.0 / (Unit(j) + 0.001));
    }
    FillPoweredLuminance(KQ_itemp_table, t.first, t.end);
}

__attribute__((target_clones("avx2", "default"))) void KQ_Task_calcPixelHDRquadriclinear(TaskFuncParams t)
{
    const unsigned short* plane = static_cast<const unsigned short*>(s_tv.plane);
    const float dn = s_tv.daynight, W = s_tv.weight;
    const int w = s_tv.sizex;
    const float* T = KQ_temp_table;
    const float* T3 = KQ_temp3_table;
    auto term = [&](int E, int F, float S, float& sw, float& st) __attribute__((always_inline)) {
        const int d = std::abs(E - F);
        const float omega = S * T3[d];
        sw += omega;
        st += omega * T[d];
    };
    auto weight = [&](int E, float sw, float st) __attribute__((always_inline)) {
        return (1.0f - std::fabs(dn - (float)E / 65536.0f)) * (st / sw) * W * 150.0f;
    };
    auto root = [&](float wt) __attribute__((always_inline)) {
        return StoreWeight(std::sqrt(std::sqrt(std::sqrt(std::clamp(wt, 0.0f, 1.0f)))));
    };
    auto pixel = [&](int x, int y) {
        const int E = plane[(size_t)y * w + x];
        float sw = 0.0f, st = 0.0f;
        Walk(x, y, [&](size_t i, float S) { term(E, plane[i], S, sw, st); });
        s_tv.dest[(size_t)y * w + x] = root(weight(E, sw, st));
    };
    auto span = [&](int y, int x0, int x1) __attribute__((always_inline)) {
        const unsigned short* c = plane + (size_t)y * w;
        unsigned short* out = s_tv.dest + (size_t)y * w;
        const float* S = s_tv.S3;
        Chunked(
            x0, x1,
            [&](int x) __attribute__((always_inline)) {
                const int E = c[x];
                float sw = 0.0f, st = 0.0f;
                Block3(w, [&](int k, std::ptrdiff_t o)
                              __attribute__((always_inline)) { term(E, c[x + o], S[k], sw, st); });
                return weight(E, sw, st);
            },
            [&](int x, float v) __attribute__((always_inline)) { out[x] = root(v); });
    };
    ForRows(t.first, t.end, pixel, span);
}

// ---------------------------------------------------------------------------------------
// "logarithmische Luminanz": J = l^gamma, M = log2(1 + J); per neighbour V = ln^gamma,
// omega = S / (|J - V| + 0.001), term = |log2(1 + V) - M|^(2 bp);
// w = D(J) * mean * W * 150, stored as w^(1/4).

inline int Wrap16(float v) { return (int)(v * 65535.0f) & 0xFFFF; }

// Per pixel the powered luminance V = l^gamma and its logarithm log2(1 + V) from the tables
// (the table pass has run), read by every neighbourhood that contains the pixel.
struct PoweredLogPixel {
    float powered;
    float log;
};

__attribute__((target_clones("avx2", "default"))) void KQ_TaskPre2_calcPixelHDRloglinear(TaskFuncParams t)
{
    PoweredLogPixel* plane = static_cast<PoweredLogPixel*>(s_tv.plane);
    const size_t w = (size_t)s_tv.sizex;
    for (int y = t.first; y < t.end; ++y) {
        const unsigned short* src = s_tv.source + (size_t)y * w * 3;
        PoweredLogPixel* out = plane + (size_t)y * w;
        for (size_t x = 0; x < w; ++x) {
            const float V = KQ_temp2_table[TableIndex(LumF(src + 3 * x, s_tv.lumr, s_tv.lumg, s_tv.lumb))];
            out[x].powered = V;
            out[x].log = KQ_log2_table[Wrap16(V)];
        }
    }
}

void KQ_TaskPre1_calcPixelHDRloglinear(TaskFuncParams t)
{
    const double bp2 = 2.0 * (double)s_tv.bilateralpower, g = s_tv.gamma;
    for (int j = t.first; j < t.end; ++j) {
        KQ_temp_table[j] = (float)std::pow(Unit(j), bp2);
        KQ_temp2_table[j] = (float)std::pow(Unit(j), g);
    }
}

__attribute__((target_clones("avx2", "default"))) void KQ_Task_calcPixelHDRloglinear(TaskFuncParams t)
{
    const PoweredLogPixel* plane = static_cast<const PoweredLogPixel*>(s_tv.plane);
    const float dn = s_tv.daynight, W = s_tv.weight;
    const int w = s_tv.sizex;
    const float* T = KQ_temp_table;
    auto term = [&](const PoweredLogPixel& c, const PoweredLogPixel& n, float S, float& sw, float& st) __attribute__((always_inline)) {
        const float omega = S / (std::fabs(c.powered - n.powered) + 0.001f);
        sw += omega;
        st += omega * T[Wrap16(std::fabs(n.log - c.log))];
    };
    auto weight = [&](float J, float sw, float st) __attribute__((always_inline)) {
        return (1.0f - std::fabs(dn - J)) * (st / sw) * W * 150.0f;
    };
    auto root = [&](float wt) __attribute__((always_inline)) {
        return StoreWeight(std::sqrt(std::sqrt(std::clamp(wt, 0.0f, 1.0f))));
    };
    auto pixel = [&](int x, int y) {
        const PoweredLogPixel c = plane[(size_t)y * w + x];
        float sw = 0.0f, st = 0.0f;
        Walk(x, y, [&](size_t i, float S) { term(c, plane[i], S, sw, st); });
        s_tv.dest[(size_t)y * w + x] = root(weight(c.powered, sw, st));
    };
    auto span = [&](int y, int x0, int x1) __attribute__((always_inline)) {
        const PoweredLogPixel* row = plane + (size_t)y * w;
        unsigned short* out = s_tv.dest + (size_t)y * w;
        const float* S = s_tv.S3;
        Chunked(
            x0, x1,
            [&](int x) __attribute__((always_inline)) {
                const PoweredLogPixel c = row[x];
                float sw = 0.0f, st = 0.0f;
                Block3(w, [&](int k, std::ptrdiff_t o)
                              __attribute__((always_inline)) { term(c, row[x + o], S[k], sw, st); });
                return weight(c.powered, sw, st);
            },
            [&](int x, float v) __attribute__((always_inline)) { out[x] = root(v); });
    };
    ForRows(t.first, t.end, pixel, span);
}

// A neighbourhood kernel: plane pass, spatial table, table pass, main pass.
int RunNeighbourhoodKernel(int sizex, int sizey, unsigned short* source, unsigned short* dest,
                           KQ_Params* params, int lumK, size_t planeBytesPerPixel,
                           void (*planeTask)(TaskFuncParams), bool spatial, void (*tableTask)(TaskFuncParams),
                           void (*mainTask)(TaskFuncParams), const int* powered = nullptr)
{
    void* plane = KQFilter::Scratch(KQFilter::PictureBytes(sizex, sizey, (int)planeBytesPerPixel));
    if (!plane) return KQ_ERR_NOMEMORY;
    SetupValues(sizex, sizey, source, dest, params, lumK);
    const int c = SetupNeighbourhood(params);
    s_tv.plane = plane;
    s_tv.powered = powered;
    // The tables first: the planes hold values looked up in them.
    RunValuePass(tableTask, params);
    RunRowPass(planeTask, params);
    if (spatial) FillSpatial(c);
    SetupBlock3(spatial);
    RunMainPass(mainTask, params);
    return KQ_OK;
}

// ---------------------------------------------------------------------------------------
// Slow forms on the calling thread, with exp and log per neighbour.

using KQFilter::RowProgress;

// Spatial table on the calling thread (the slow forms queue no tasks).
void FillSpatialInline(int c)
{
    const int r = s_tv.kernelsize;
    const float scale = 65535.0f / (float)(r * r);
    for (int ky = -r; ky <= r; ++ky)
        for (int kx = -c; kx <= c; ++kx) {
            int idx = (int)((float)(kx * kx + ky * ky) * scale);
            if (idx > 65535 || idx < 0) idx = 65535;
            localexp[ky + 500][kx + 500] = KQ_exp_table[idx];
        }
}

void FillLumPlaneInline(float* plane, bool progress)
{
    const size_t w = (size_t)s_tv.sizex;
    for (int y = 0; y < s_tv.sizey; ++y) {
        if (progress) RowProgress(y, s_tv.sizey);
        for (size_t x = 0; x < w; ++x)
            plane[(size_t)y * w + x] = LumF(s_tv.source + ((size_t)y * w + x) * 3, s_tv.lumr, s_tv.lumg, s_tv.lumb);
    }
}

// omega = exp(-(kx^2 + ky^2) / r^2) / (|lc - ln| + 0.001), visited with the source pixel index.
template <class Visit>
inline void WalkExp(int x, int y, float lc, Visit&& visit)
{
    const int w = s_tv.sizex, h = s_tv.sizey, r = s_tv.kernelsize, s = s_tv.loopstep;
    const float inv = 1.0f / (float)(r * r);
    const int ky0 = std::max(-r, -y), ky1 = std::min(r, h - 1 - y);
    for (int ky = ky0; ky <= ky1; ky += s) {
        const int L = s_tv.lx[ky + 500];
        const int kx0 = std::max(-L, -x), kx1 = std::min(L, w - 1 - x);
        for (int kx = kx0; kx <= kx1; kx += s) {
            const size_t i = (size_t)(y + ky) * w + (size_t)(x + kx);
            const unsigned short* px = s_tv.source + 3 * i;
            const float ln = LumF(px, s_tv.lumr, s_tv.lumg, s_tv.lumb);
            const float omega = std::exp(-(float)(kx * kx + ky * ky) * inv) / (std::fabs(lc - ln) + 0.001f);
            visit(px, ln, omega);
        }
    }
}

inline float Ch(const unsigned short* px, int c) { return px[c] * (1.0f / 65535.0f); }

}  // namespace

extern "C" {

int KQ_calcPixelHDRaverage(int sizex, int sizey, unsigned short* source, unsigned short* dest, int, int,
                           KQ_Params* params)
{
    SetupValues(sizex, sizey, source, dest, params, 16383);
    RunMainPass(KQ_Task_calcPixelHDRaverage, params);
    return KQ_OK;
}

int KQ_calcPixelFastHDRentropy(int sizex, int sizey, unsigned short* source, unsigned short* dest, int, int,
                               KQ_Params* params)
{
    return RunTableKernel(sizex, sizey, source, dest, params, KQ_TaskPre1_calcPixelFastHDRentropy);
}

int KQ_calcPixelFastHDRdistance(int sizex, int sizey, unsigned short* source, unsigned short* dest, int, int,
                                KQ_Params* params)
{
    return RunTableKernel(sizex, sizey, source, dest, params, KQ_TaskPre1_calcPixelFastHDRdistance);
}

int KQ_calcPixelFastHDRabsdist(int sizex, int sizey, unsigned short* source, unsigned short* dest, int, int,
                               KQ_Params* params)
{
    return RunTableKernel(sizex, sizey, source, dest, params, KQ_TaskPre1_calcPixelFastHDRabsdist);
}

int KQ_calcPixelFastHDRrgrbgb(int sizex, int sizey, unsigned short* source, unsigned short* dest, int, int,
                              KQ_Params* params)
{
    SetupValues(sizex, sizey, source, dest, params, 16384);
    RunValuePass(KQ_TaskPre1_calcPixelFastHDRrgrbgb, params);
    RunMainPass(KQ_Task_calcPixelFastHDRrgrbgb, params);
    return KQ_OK;
}

int KQ_calcPixelHDRlinear(int sizex, int sizey, unsigned short* source, unsigned short* dest, int, int,
                          KQ_Params* params)
{
    return RunNeighbourhoodKernel(sizex, sizey, source, dest, params, 16383, sizeof(unsigned short),
                                  KQ_TaskPre2_lumPlane, false, KQ_TaskPre1_calcPixelHDRlinear,
                                  KQ_Task_calcPixelHDRlinear, KQ_itemp2_table);
}

int KQ_calcPixelHDRlumentropy(int sizex, int sizey, unsigned short* source, unsigned short* dest, int, int,
                              KQ_Params* params)
{
    return RunNeighbourhoodKernel(sizex, sizey, source, dest, params, 16384, sizeof(unsigned short),
                                  KQ_TaskPre2_lumPlane, true, KQ_TaskPre1_calcPixelHDRlumentropy,
                                  KQ_Task_calcPixelHDRlumentropy, KQ_itemp_table);
}

int KQ_calcPixelHDRlumrgb(int sizex, int sizey, unsigned short* source, unsigned short* dest, int, int,
                          KQ_Params* params)
{
    return RunNeighbourhoodKernel(sizex, sizey, source, dest, params, 16384, sizeof(LumDevPixel),
                                  KQ_TaskPre2_calcPixelHDRlumrgb, true, KQ_TaskPre1_calcPixelHDRlumrgb,
                                  KQ_Task_calcPixelHDRlumrgb);
}

int KQ_calcPixelHDRsatlig(int sizex, int sizey, unsigned short* source, unsigned short* dest, int, int,
                          KQ_Params* params)
{
    return RunNeighbourhoodKernel(sizex, sizey, source, dest, params, 16383, sizeof(ValueSatPixel),
                                  KQ_TaskPre2_calcPixelHDRsatlig, true, KQ_TaskPre1_calcPixelHDRsatlig,
                                  KQ_Task_calcPixelHDRsatlig);
}

int KQ_calcPixelHDRquadriclinear(int sizex, int sizey, unsigned short* source, unsigned short* dest, int, int,
                                 KQ_Params* params)
{
    return RunNeighbourhoodKernel(sizex, sizey, source, dest, params, 16384, sizeof(unsigned short),
                                  KQ_TaskPre2_lumPlane, true, KQ_TaskPre1_calcPixelHDRquadriclinear,
                                  KQ_Task_calcPixelHDRquadriclinear, KQ_itemp_table);
}

int KQ_calcPixelHDRloglinear(int sizex, int sizey, unsigned short* source, unsigned short* dest, int, int,
                             KQ_Params* params)
{
    return RunNeighbourhoodKernel(sizex, sizey, source, dest, params, 16384, sizeof(PoweredLogPixel),
                                  KQ_TaskPre2_calcPixelHDRloglinear, true, KQ_TaskPre1_calcPixelHDRloglinear,
                                  KQ_Task_calcPixelHDRloglinear);
}

// term = l (1 - l)^b with b = 0.001 + 1.99 p[1][0].
int KQ_calcPixelHDRdistance(int sizex, int sizey, unsigned short* source, unsigned short* dest, int, int,
                            KQ_Params* params)
{
    float* plane = static_cast<float*>(KQFilter::Scratch(KQFilter::PictureBytes(sizex, sizey, (int)sizeof(float))));
    if (!plane) return KQ_ERR_NOMEMORY;
    SetupValues(sizex, sizey, source, dest, params, 16384);
    const int c = SetupNeighbourhood(params);
    const double b = 0.001 + 1.99 * (double)params->p[1][0];
    for (int j = 0; j < 65536; ++j)
        KQ_temp_table[j] = j == 0 ? 0.0f : (float)(Unit(j) * std::pow(1.0 - Unit(j), b));
    FillSpatialInline(c);
    FillLumPlaneInline(plane, false);
    const float dn = s_tv.daynight, W = s_tv.weight;
    for (int y = 0; y < sizey; ++y) {
        RowProgress(y, sizey);
        for (int x = 0; x < sizex; ++x) {
            const float lc = plane[(size_t)y * sizex + x];
            float sw = 0.0f, st = 0.0f;
            Walk(x, y, [&](size_t i, float S) {
                const float omega = S / (std::fabs(lc - plane[i]) + 0.001f);
                sw += omega;
                st += omega * KQ_temp_table[TableIndex(plane[i])];
            });
            dest[(size_t)y * sizex + x] = StoreWeight((1.0f - std::fabs(dn - lc)) * (st / sw) * W);
        }
    }
    return KQ_OK;
}

// term = (|Rn - Gn| lumb + |Rn - Bn| lumg + |Gn - Bn| lumr)^bp.
int KQ_calcPixelHDRrgrbgb(int sizex, int sizey, unsigned short* source, unsigned short* dest, int, int,
                          KQ_Params* params)
{
    SetupValues(sizex, sizey, source, dest, params, 16384);
    SetupNeighbourhood(params);
    const float dn = s_tv.daynight, W = s_tv.weight, bp = s_tv.bilateralpower;
    const float lr = s_tv.lumr, lg = s_tv.lumg, lb = s_tv.lumb;
    for (int y = 0; y < sizey; ++y) {
        RowProgress(y, sizey);
        for (int x = 0; x < sizex; ++x) {
            const float lc = LumF(source + ((size_t)y * sizex + x) * 3, lr, lg, lb);
            float sw = 0.0f, st = 0.0f;
            WalkExp(x, y, lc, [&](const unsigned short* px, float, float omega) {
                const float spread = std::fabs(Ch(px, 0) - Ch(px, 1)) * lb + std::fabs(Ch(px, 0) - Ch(px, 2)) * lg +
                                     std::fabs(Ch(px, 1) - Ch(px, 2)) * lr;
                sw += omega;
                st += omega * std::pow(spread, bp);
            });
            dest[(size_t)y * sizex + x] = StoreWeight((1.0f - std::fabs(dn - lc)) * (st / sw) * W);
        }
    }
    return KQ_OK;
}

// Weighted mean absolute channel differences, combined with the luminance weights.
int KQ_calcPixelHDRgradient(int sizex, int sizey, unsigned short* source, unsigned short* dest, int, int,
                            KQ_Params* params)
{
    SetupValues(sizex, sizey, source, dest, params, 16384);
    SetupNeighbourhood(params);
    const float dn = s_tv.daynight, W = s_tv.weight;
    const float lr = s_tv.lumr, lg = s_tv.lumg, lb = s_tv.lumb;
    for (int y = 0; y < sizey; ++y) {
        RowProgress(y, sizey);
        for (int x = 0; x < sizex; ++x) {
            const unsigned short* pc = source + ((size_t)y * sizex + x) * 3;
            const float lc = LumF(pc, lr, lg, lb);
            float sw = 0.0f, dR = 0.0f, dG = 0.0f, dB = 0.0f;
            WalkExp(x, y, lc, [&](const unsigned short* px, float, float omega) {
                sw += omega;
                dR += omega * std::fabs(Ch(px, 0) - Ch(pc, 0));
                dG += omega * std::fabs(Ch(px, 1) - Ch(pc, 1));
                dB += omega * std::fabs(Ch(px, 2) - Ch(pc, 2));
            });
            const float g = lr * (dR / sw) + lg * (dG / sw) + lb * (dB / sw);
            dest[(size_t)y * sizex + x] = StoreWeight((1.0f - std::fabs(dn - lc)) * g * W);
        }
    }
    return KQ_OK;
}

// Bilateral mean of the entropy -ln log2(0.999 ln + 0.001).
int KQ_calcPixelHDRentropy(int sizex, int sizey, unsigned short* source, unsigned short* dest, int, int,
                           KQ_Params* params)
{
    float* plane = static_cast<float*>(KQFilter::Scratch(KQFilter::PictureBytes(sizex, sizey, (int)sizeof(float))));
    if (!plane) return KQ_ERR_NOMEMORY;
    SetupValues(sizex, sizey, source, dest, params, 16384);
    SetupNeighbourhood(params);
    FillLumPlaneInline(plane, true);
    const float dn = s_tv.daynight, W = s_tv.weight;
    for (int y = 0; y < sizey; ++y) {
        RowProgress(y, sizey);
        for (int x = 0; x < sizex; ++x) {
            const float lc = plane[(size_t)y * sizex + x];
            float sw = 0.0f, st = 0.0f;
            WalkExp(x, y, lc, [&](const unsigned short*, float ln, float omega) {
                sw += omega;
                st += omega * ln * std::log2(0.999f * ln + 0.001f);
            });
            dest[(size_t)y * sizex + x] = StoreWeight((1.0f - std::fabs(dn - lc)) * (-st / sw) * W);
        }
    }
    return KQ_OK;
}

}  // extern "C"
