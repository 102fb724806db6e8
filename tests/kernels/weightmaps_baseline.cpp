// Oracle for the optimised weight kernels: the straightforward formulation of the eleven
// operator kernels (per pixel a walk over its neighbourhood, per neighbour its table look-ups),
// kept only for the tests. The optimised kernels in kernels/weightmaps.cpp must give the same
// bytes for every picture, control set and thread count.
#include "weightmaps_baseline.h"

#include <algorithm>
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <cstring>

#include "kernels/filterframe.h"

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

inline unsigned short StoreWeight(float w)
{
    const float c = w > 0.0f ? (w < 1.0f ? w : 1.0f) : 0.0f;  // NaN stores as 0
    return (unsigned short)(int)(c * KQ_HDR_MUL + KQ_HDR_ADD);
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
    int s = 1;
    int r = KQFilter::Radius(KQ_MAX_HDR_KERNELSIZE, params->p[0][0], params, true, &s, nullptr);
    if (r > 500) r = 500;  // the outline tables reach 500 rows
    s_tv.kernelsize = r;
    s_tv.loopstep = s;
    int c = r;
    for (int i = 0; i < 1001; ++i) {
        s_tv.lx[i] = std::clamp((int)params->lx[i], 0, 500);
        if (i >= 500 - r && i <= 500 + r) c = std::max(c, s_tv.lx[i]);
    }
    return c;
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

// Walk(), with the interior of the 3 x 3 case unrolled.
template <class Visit>
inline void WalkFast(int x, int y, Visit&& visit)
{
    const int w = s_tv.sizex;
    if (s_tv.block3 && x > 0 && y > 0 && x < w - 1 && y < s_tv.sizey - 1) {
        const size_t c = (size_t)y * (size_t)w + (size_t)x, sw = (size_t)w;
        const float* S = s_tv.S3;
        visit(c - sw - 1, S[0]);
        visit(c - sw, S[1]);
        visit(c - sw + 1, S[2]);
        visit(c - 1, S[3]);
        visit(c, S[4]);
        visit(c + 1, S[5]);
        visit(c + sw - 1, S[6]);
        visit(c + sw, S[7]);
        visit(c + sw + 1, S[8]);
    } else {
        Walk(x, y, visit);
    }
}

inline double Unit(int j) { return (double)j / 65535.0; }

inline int PowTable(int j, double e) { return (int)(std::pow(Unit(j), e) * 65535.0); }

void RunValuePass(void (*task)(TaskFuncParams), KQ_Params* params)
{
    TaskFuncParams t{0, 0, params, &s_tv};
    KQ_RunValuePass(task, t);
}

void RunRowPass(void (*task)(TaskFuncParams), KQ_Params* params)
{
    TaskFuncParams t{0, 0, params, &s_tv};
    KQ_RunRowPass(task, t, s_tv.sizey);
}

void RunMainPass(void (*task)(TaskFuncParams), KQ_Params* params)
{
    TaskFuncParams t{0, 0, params, &s_tv};
    KQ_RunMainPass(task, t, s_tv.sizey, 0);
}

// ---------------------------------------------------------------------------------------
// Planes shared by several kernels.

// Powered luminance P[Y] of every pixel (the table pass has filled P), so that the
// neighbourhood reads one value per neighbour.
void KQ_TaskPre2_lumPlane(TaskFuncParams t)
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
void KQ_Task_tableLookup(TaskFuncParams t)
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
    void* table = KQ_UpdateBuffer(65536 * (int)sizeof(unsigned short));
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

void KQ_Task_calcPixelFastHDRrgrbgb(TaskFuncParams t)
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

void KQ_Task_calcPixelHDRlinear(TaskFuncParams t)
{
    const unsigned short* plane = static_cast<const unsigned short*>(s_tv.plane);
    const int* D = KQ_itemp_table;
    const float dn = s_tv.daynight, W = s_tv.weight;
    for (int y = t.first; y < t.end; ++y) {
        unsigned short* out = s_tv.dest + (size_t)y * s_tv.sizex;
        for (int x = 0; x < s_tv.sizex; ++x) {
            const int E = plane[(size_t)y * s_tv.sizex + x];
            uint64_t A = 0;
            unsigned N = 0;
            WalkFast(x, y, [&](size_t i, float) {
                A += (unsigned)D[std::abs((int)plane[i] - E)];
                ++N;
            });
            const float mean = (float)A * (1.0f / 65535.0f) / (float)N;
            out[x] = StoreWeight((1.0f - std::fabs(dn - (float)E * (1.0f / 65535.0f))) * mean * W);
        }
    }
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

void KQ_Task_calcPixelHDRlumentropy(TaskFuncParams t)
{
    const unsigned short* plane = static_cast<const unsigned short*>(s_tv.plane);
    const float W = s_tv.weight;
    const int dn16 = (int)(65535.0f * s_tv.daynight);
    for (int y = t.first; y < t.end; ++y) {
        unsigned short* out = s_tv.dest + (size_t)y * s_tv.sizex;
        for (int x = 0; x < s_tv.sizex; ++x) {
            const int E = plane[(size_t)y * s_tv.sizex + x];
            float sw = 0.0f, st = 0.0f;
            WalkFast(x, y, [&](size_t i, float S) {
                const int F = plane[i];
                const int d = std::abs(E - F);
                const float omega = S * KQ_temp4_table[d];
                const float tv = KQ_temp2_table[F] + KQ_temp_table[d];
                const int k = tv < 0.0f ? 0 : (tv > 2.0f ? 65535 : (int)(tv * 32767.5f));
                sw += omega;
                st += omega * KQ_temp3_table[k];
            });
            const float D = 1.0f - (float)std::abs(dn16 - E) / 65535.0f;
            out[x] = StoreWeight(D * (st / sw) * W);
        }
    }
}

// ---------------------------------------------------------------------------------------
// "Luminanz RGB": plane of int(65535 l) and the colour deviation
// (|r - l| + |g - l| + |b - l|) * 16383; term = (4 j/65535)^bp at j = deviation / (l0 + 0.001).

struct LumDevPixel {
    int32_t lum;
    float deviation;
};

void KQ_TaskPre2_calcPixelHDRlumrgb(TaskFuncParams t)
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

void KQ_Task_calcPixelHDRlumrgb(TaskFuncParams t)
{
    const LumDevPixel* plane = static_cast<const LumDevPixel*>(s_tv.plane);
    const float dn = s_tv.daynight, W = s_tv.weight;
    const size_t w = (size_t)s_tv.sizex;
    for (int y = t.first; y < t.end; ++y) {
        const unsigned short* src = s_tv.source + (size_t)y * w * 3;
        unsigned short* out = s_tv.dest + (size_t)y * w;
        for (int x = 0; x < s_tv.sizex; ++x) {
            const float l0 = LumF(src + 3 * x, s_tv.lumr, s_tv.lumg, s_tv.lumb);
            const int y0 = (int)(65535.0f * l0);
            const float div = l0 + 0.001f;
            float sw = 0.0f, st = 0.0f;
            WalkFast(x, y, [&](size_t i, float S) {
                const int d = std::min(std::abs(y0 - plane[i].lum), 65535);
                const float omega = S * KQ_temp3_table[d];
                const float q = plane[i].deviation / div;
                const int k = q < 65535.0f ? (int)q : 65535;
                sw += omega;
                st += omega * KQ_temp_table[k];
            });
            out[x] = StoreWeight((1.0f - std::fabs(dn - l0)) * (st / sw) * W);
        }
    }
}

// ---------------------------------------------------------------------------------------
// "Farbsättigung": plane of V = max(R, G) and Sat = min(R, G) / max(R, G);
// term = (|dSat| / 2)^bp + (|dV| / 2)^bp, w = D(l) * mean * W * 10, stored as sqrt(w).

struct ValueSatPixel {
    float value;
    float saturation;
    int32_t lum;  // Y with K = 16383, compared with the centre's int(65535 l)
};

void KQ_TaskPre2_calcPixelHDRsatlig(TaskFuncParams t)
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

void KQ_Task_calcPixelHDRsatlig(TaskFuncParams t)
{
    const ValueSatPixel* plane = static_cast<const ValueSatPixel*>(s_tv.plane);
    const float dn = s_tv.daynight, W = s_tv.weight;
    const size_t w = (size_t)s_tv.sizex;
    for (int y = t.first; y < t.end; ++y) {
        const unsigned short* src = s_tv.source + (size_t)y * w * 3;
        unsigned short* out = s_tv.dest + (size_t)y * w;
        for (int x = 0; x < s_tv.sizex; ++x) {
            const float H = LumF(src + 3 * x, s_tv.lumr, s_tv.lumg, s_tv.lumb);
            const int I = (int)(65535.0f * H);
            const ValueSatPixel c = plane[(size_t)y * w + x];
            float sw = 0.0f, st = 0.0f;
            WalkFast(x, y, [&](size_t i, float S) {
                const float omega = S * KQ_temp3_table[std::min(std::abs(I - plane[i].lum), 65535)];
                const int ks = (int)(0.5f * std::fabs(plane[i].saturation - c.saturation) * 65535.0f);
                const int kv = (int)(0.5f * std::fabs(plane[i].value - c.value) * 65535.0f);
                sw += omega;
                st += omega * (KQ_temp_table[ks] + KQ_temp_table[kv]);
            });
            const float wt = (1.0f - std::fabs(dn - H)) * (st / sw) * W * 10.0f;
            out[x] = StoreWeight(std::sqrt(std::clamp(wt, 0.0f, 1.0f)));
        }
    }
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

void KQ_Task_calcPixelHDRquadriclinear(TaskFuncParams t)
{
    const unsigned short* plane = static_cast<const unsigned short*>(s_tv.plane);
    const float dn = s_tv.daynight, W = s_tv.weight;
    for (int y = t.first; y < t.end; ++y) {
        unsigned short* out = s_tv.dest + (size_t)y * s_tv.sizex;
        for (int x = 0; x < s_tv.sizex; ++x) {
            const int E = plane[(size_t)y * s_tv.sizex + x];
            float sw = 0.0f, st = 0.0f;
            WalkFast(x, y, [&](size_t i, float S) {
                const int d = std::abs(E - (int)plane[i]);
                const float omega = S * KQ_temp3_table[d];
                sw += omega;
                st += omega * KQ_temp_table[d];
            });
            const float wt = (1.0f - std::fabs(dn - (float)E / 65536.0f)) * (st / sw) * W * 150.0f;
            out[x] = StoreWeight(std::sqrt(std::sqrt(std::sqrt(std::clamp(wt, 0.0f, 1.0f)))));
        }
    }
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

void KQ_TaskPre2_calcPixelHDRloglinear(TaskFuncParams t)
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

void KQ_Task_calcPixelHDRloglinear(TaskFuncParams t)
{
    const PoweredLogPixel* plane = static_cast<const PoweredLogPixel*>(s_tv.plane);
    const float dn = s_tv.daynight, W = s_tv.weight;
    for (int y = t.first; y < t.end; ++y) {
        unsigned short* out = s_tv.dest + (size_t)y * s_tv.sizex;
        for (int x = 0; x < s_tv.sizex; ++x) {
            const float J = plane[(size_t)y * s_tv.sizex + x].powered;
            const float M = plane[(size_t)y * s_tv.sizex + x].log;
            float sw = 0.0f, st = 0.0f;
            WalkFast(x, y, [&](size_t i, float S) {
                const float V = plane[i].powered;
                const float omega = S / (std::fabs(J - V) + 0.001f);
                const float G = plane[i].log;
                sw += omega;
                st += omega * KQ_temp_table[Wrap16(std::fabs(G - M))];
            });
            const float wt = (1.0f - std::fabs(dn - J)) * (st / sw) * W * 150.0f;
            out[x] = StoreWeight(std::sqrt(std::sqrt(std::clamp(wt, 0.0f, 1.0f))));
        }
    }
}

// A neighbourhood kernel: plane pass, spatial table, table pass, main pass.
int RunNeighbourhoodKernel(int sizex, int sizey, unsigned short* source, unsigned short* dest,
                           KQ_Params* params, int lumK, size_t planeBytesPerPixel,
                           void (*planeTask)(TaskFuncParams), bool spatial, void (*tableTask)(TaskFuncParams),
                           void (*mainTask)(TaskFuncParams), const int* powered = nullptr)
{
    const size_t bytes = (size_t)sizex * (size_t)sizey * planeBytesPerPixel;
    if (bytes > (size_t)INT32_MAX) return KQ_ERR_NOMEMORY;  // the scratch buffer is sized by an int
    void* plane = KQ_UpdateBuffer((int)bytes);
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

}  // namespace

namespace kqbaseline {


int KQ_calcPixelHDRaverageBaseline(int sizex, int sizey, unsigned short* source, unsigned short* dest, int, int,
                           KQ_Params* params)
{
    SetupValues(sizex, sizey, source, dest, params, 16383);
    RunMainPass(KQ_Task_calcPixelHDRaverage, params);
    return KQ_OK;
}

int KQ_calcPixelFastHDRentropyBaseline(int sizex, int sizey, unsigned short* source, unsigned short* dest, int, int,
                               KQ_Params* params)
{
    return RunTableKernel(sizex, sizey, source, dest, params, KQ_TaskPre1_calcPixelFastHDRentropy);
}

int KQ_calcPixelFastHDRdistanceBaseline(int sizex, int sizey, unsigned short* source, unsigned short* dest, int, int,
                                KQ_Params* params)
{
    return RunTableKernel(sizex, sizey, source, dest, params, KQ_TaskPre1_calcPixelFastHDRdistance);
}

int KQ_calcPixelFastHDRabsdistBaseline(int sizex, int sizey, unsigned short* source, unsigned short* dest, int, int,
                               KQ_Params* params)
{
    return RunTableKernel(sizex, sizey, source, dest, params, KQ_TaskPre1_calcPixelFastHDRabsdist);
}

int KQ_calcPixelFastHDRrgrbgbBaseline(int sizex, int sizey, unsigned short* source, unsigned short* dest, int, int,
                              KQ_Params* params)
{
    SetupValues(sizex, sizey, source, dest, params, 16384);
    RunValuePass(KQ_TaskPre1_calcPixelFastHDRrgrbgb, params);
    RunMainPass(KQ_Task_calcPixelFastHDRrgrbgb, params);
    return KQ_OK;
}

int KQ_calcPixelHDRlinearBaseline(int sizex, int sizey, unsigned short* source, unsigned short* dest, int, int,
                          KQ_Params* params)
{
    return RunNeighbourhoodKernel(sizex, sizey, source, dest, params, 16383, sizeof(unsigned short),
                                  KQ_TaskPre2_lumPlane, false, KQ_TaskPre1_calcPixelHDRlinear,
                                  KQ_Task_calcPixelHDRlinear, KQ_itemp2_table);
}

int KQ_calcPixelHDRlumentropyBaseline(int sizex, int sizey, unsigned short* source, unsigned short* dest, int, int,
                              KQ_Params* params)
{
    return RunNeighbourhoodKernel(sizex, sizey, source, dest, params, 16384, sizeof(unsigned short),
                                  KQ_TaskPre2_lumPlane, true, KQ_TaskPre1_calcPixelHDRlumentropy,
                                  KQ_Task_calcPixelHDRlumentropy, KQ_itemp_table);
}

int KQ_calcPixelHDRlumrgbBaseline(int sizex, int sizey, unsigned short* source, unsigned short* dest, int, int,
                          KQ_Params* params)
{
    return RunNeighbourhoodKernel(sizex, sizey, source, dest, params, 16384, sizeof(LumDevPixel),
                                  KQ_TaskPre2_calcPixelHDRlumrgb, true, KQ_TaskPre1_calcPixelHDRlumrgb,
                                  KQ_Task_calcPixelHDRlumrgb);
}

int KQ_calcPixelHDRsatligBaseline(int sizex, int sizey, unsigned short* source, unsigned short* dest, int, int,
                          KQ_Params* params)
{
    return RunNeighbourhoodKernel(sizex, sizey, source, dest, params, 16383, sizeof(ValueSatPixel),
                                  KQ_TaskPre2_calcPixelHDRsatlig, true, KQ_TaskPre1_calcPixelHDRsatlig,
                                  KQ_Task_calcPixelHDRsatlig);
}

int KQ_calcPixelHDRquadriclinearBaseline(int sizex, int sizey, unsigned short* source, unsigned short* dest, int, int,
                                 KQ_Params* params)
{
    return RunNeighbourhoodKernel(sizex, sizey, source, dest, params, 16384, sizeof(unsigned short),
                                  KQ_TaskPre2_lumPlane, true, KQ_TaskPre1_calcPixelHDRquadriclinear,
                                  KQ_Task_calcPixelHDRquadriclinear, KQ_itemp_table);
}

int KQ_calcPixelHDRloglinearBaseline(int sizex, int sizey, unsigned short* source, unsigned short* dest, int, int,
                             KQ_Params* params)
{
    return RunNeighbourhoodKernel(sizex, sizey, source, dest, params, 16384, sizeof(PoweredLogPixel),
                                  KQ_TaskPre2_calcPixelHDRloglinear, true, KQ_TaskPre1_calcPixelHDRloglinear,
                                  KQ_Task_calcPixelHDRloglinear);
}

}  // namespace kqbaseline
