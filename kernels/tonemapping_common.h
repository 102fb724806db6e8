// Machinery shared by the tone-mapping kernels: the run record, the neighbourhood walk over
// the luminance plane, highlight compression, the finishing stages and the store.
// Only kernels/tonemapping*.cpp include this.
#pragma once

#include <cmath>
#include <cstddef>
#include <cstdint>

#include "kernels/filterframe.h"
#include "kernels/tonemapping.h"

namespace tonemap {

// Task values of a tone-mapping run. The head follows the common kernel record; the tail
// holds what only the tone-mapping passes read.
struct TaskParamsV {
    int sizex, sizey;
    int kernelsize;  // r, a multiple of the loop step, 1..500
    int loopstep;    // ls
    float scale;     // spatial scale: 65535 / r^2 or 65535 / (2 r^2)
    float strength;  // the kernel's mapped strength
    float microdetail;
    float detail;
    float licomp;  // power-table exponent during that pass, highlight compression afterwards
    const unsigned short* source;
    unsigned short* dest;
    unsigned short* scratch;  // luminance plane, or the output picture of the colour walks

    float knots[12];     // "Maskierung" curve (x, y) pairs
    float logfactor;     // TMmeanlog: log2(1 + v)^v from the table
    int meanlogTable;    // TMmeanlog: fill KQ_temp4_table
    int panorama;        // wrap rows and columns
    const int* wrapcol;  // wrapcol[wrapoffset + x] = x mod width, for x in -wrapoffset..w-1+wrapoffset
    int wrapoffset;
    int lx[1001];  // row half-widths of the walk, clamped to 0..500

    // The whole walk as one list for pixels whose neighbourhood lies inside the picture:
    // plane offsets ky * width + kx and their spatial weights, in walk order. nflat is 0
    // when the list would not fit; every pixel then walks row by row.
    int nflat;
    const int* flatoffset;
    const float* flatweight;
    int reachx;  // widest column offset of the walk
};

extern TaskParamsV g_taskValues;

// 16-bit index of a value in 0..1: truncated; out-of-range values and NaN are pinned to the
// table ends so that a value a hair above 1 never wraps round to the index of black.
inline int Index16(float v)
{
    float f = v * 65535.0f;
    if (!(f > 0.0f)) return 0;
    if (f >= 65535.0f) return 65535;
    return (int)f;
}


inline float Clamp01(float v) { return v > 0.0f ? (v < 1.0f ? v : 1.0f) : 0.0f; }

inline KQ_float3 ToneCompress(KQ_float3 c, float lum0, float compression)
{
    float v = 0.99f * compression + 0.01f;
    float t = (lum0 - (1.0f - v)) / v;
    if (t > 0.0f) {
        c.x = (1.0f - t) * c.x + t * KQ_litemp_table[Index16(c.x)];
        c.y = (1.0f - t) * c.y + t * KQ_litemp_table[Index16(c.y)];
        c.z = (1.0f - t) * c.z + t * KQ_litemp_table[Index16(c.z)];
    }
    return c;
}

inline KQ_float3 DampDetDark(KQ_float3 c0, KQ_float3 ce, KQ_float3 lw, float damping, float det,
                             float detail, float micro, float lum0)
{
    float E = ce.x * lw.x + ce.y * lw.y + ce.z * lw.z;
    E = E > 0.0f ? (E < 1.0f ? E : 1.0f) : 0.0f;
    float g = 1.0f - E * damping;
    float len = std::sqrt(ce.x * ce.x + ce.y * ce.y + ce.z * ce.z);
    float n = len > 0.0f ? 1.0f / len : 0.0f;
    float S = (1.0f - detail) +
              detail * ((1.0f + 1.3f * det) * (1.0f - micro) + (1.0f + 5.0f * det * n) * micro);
    float q = (0.5f - lum0) * 2.0f;
    float q2 = q * q;
    float k = 1.0f - q2 * q2 * q2;
    float kS = k * S;
    KQ_float3 r;
    r.x = c0.x * (1.0f - k) + kS * (g * ce.x + (1.0f - g) * c0.x);
    r.y = c0.y * (1.0f - k) + kS * (g * ce.y + (1.0f - g) * c0.y);
    r.z = c0.z * (1.0f - k) + kS * (g * ce.z + (1.0f - g) * c0.z);
    return r;
}

// Curve blend and truncating store; NaN is stored as 0.
inline unsigned short Store(float c0, float ce, float m)
{
    return (unsigned short)(int)(Clamp01(c0 * (1.0f - m) + ce * m) * 65535.0f);
}

inline float SquaredLength(KQ_float3 c) { return c.x * c.x + c.y * c.y + c.z * c.z; }

enum { kDistNone = 0, kDistAbs = 1, kDistSigned = 2 };

// Per-difference terms of a neighbour, indexed by d + 65535 (d = X - L in -65535..65535):
// { w, w sign(d) sqrt(|d| / 65535), w d, w |d| } with the range weight
// w = 1 / (|d| / 65535 + 0.001). A neighbour then adds spatial * entry to all four sums in
// one vector operation; sum(w L) follows as X sum(w) - sum(w d).
typedef float Vec4 __attribute__((vector_size(16)));
typedef int VecI4 __attribute__((vector_size(16)));
extern Vec4 g_rangeTerms[131071];

// Fills the entries of |d| in [first, end) from KQ_temp_table and KQ_temp2_table.
void FillRangeTerms(int first, int end);

// Whether pixel (x, y) takes the flat list: every neighbour of its walk inside the picture.
inline bool Inside(const TaskParamsV& v, int x, int y)
{
    return v.nflat > 0 && x >= v.reachx && x < v.sizex - v.reachx && y >= v.kernelsize &&
           y < v.sizey - v.kernelsize;
}

// Builds the flat list after the spatial weights are in localexp (calling thread).
void BuildFlatWalk(int sizex);

// The walks of N neighbouring inside pixels (`base` .. base + N - 1, centre indices X[j]) in
// one pass over the list, each with its own four accumulators: neighbours go round-robin
// into them and they are added in a fixed order, as for one pixel alone.
template <int N>
inline void WalkFlatRun(const TaskParamsV& v, const uint16_t* base, const int* X, Vec4* r)
{
    const Vec4* T[N];
    Vec4 a0[N], a1[N], a2[N], a3[N];
    for (int j = 0; j < N; ++j) {
        T[j] = g_rangeTerms + 65535 + X[j];
        a0[j] = a1[j] = a2[j] = a3[j] = Vec4{0, 0, 0, 0};
    }
    const int* off = v.flatoffset;
    const float* wt = v.flatweight;
    const int n = v.nflat;
    int k = 0;
    for (; k + 3 < n; k += 4) {
        const uint16_t* q0 = base + off[k];
        const uint16_t* q1 = base + off[k + 1];
        const uint16_t* q2 = base + off[k + 2];
        const uint16_t* q3 = base + off[k + 3];
        for (int j = 0; j < N; ++j) {
            a0[j] += wt[k] * T[j][-(int)q0[j]];
            a1[j] += wt[k + 1] * T[j][-(int)q1[j]];
            a2[j] += wt[k + 2] * T[j][-(int)q2[j]];
            a3[j] += wt[k + 3] * T[j][-(int)q3[j]];
        }
    }
    for (; k < n; ++k) {
        const uint16_t* q = base + off[k];
        for (int j = 0; j < N; ++j) a0[j] += wt[k] * T[j][-(int)q[j]];
    }
    for (int j = 0; j < N; ++j) r[j] = (a0[j] + a1[j]) + (a2[j] + a3[j]);
}

// Walk of an inside pixel: `base` points at the pixel in the plane.
inline Vec4 WalkFlat(const TaskParamsV& v, const uint16_t* base, int X)
{
    Vec4 r;
    WalkFlatRun<1>(v, base, &X, &r);
    return r;
}

// Inside pixels that share a pass over the walk list.
constexpr int kWalkRun = 4;

// The rows of the walk of (x, y): row(ky, yy, kx1, kx2) with the picture row yy and the column
// offsets kx1..kx2 to visit in steps of ls. Outside panorama mode the near side stays on the
// sampling grid and the far side is cut at the last row or column; in panorama mode the row
// wraps and the caller wraps the columns.
template <bool Pano, class Row>
inline void WalkRowsOf(const TaskParamsV& v, int x, int y, Row&& row)
{
    const int w = v.sizex, h = v.sizey, r = v.kernelsize, ls = v.loopstep;
    int ky = -r, y2 = r;
    if (!Pano) {
        if (y + ky < 0) ky += ((-(y + ky) + ls - 1) / ls) * ls;
        if (y + r >= h - 1) y2 = h - 1 - y;
    }
    for (; ky <= y2; ky += ls) {
        const int yy = Pano ? KQFilter::WrapIndex(y + ky, h) : y + ky;
        const int lxr = v.lx[500 + ky];
        int kx = -lxr, x2 = lxr;
        if (!Pano) {
            if (x + kx < 0) kx += ((-(x + kx) + ls - 1) / ls) * ls;
            if (x + lxr >= w - 1) x2 = w - 1 - x;
        }
        row(ky, yy, kx, x2);
    }
}

// Bilateral walk over the luminance plane. X is the centre's 16-bit luminance index.
// Neighbours go round-robin into four accumulators that are added in a fixed order, so the
// sums depend only on the neighbourhood, never on the thread split.
template <bool Pano>
inline Vec4 WalkPlane(const TaskParamsV& v, int x, int y, int X)
{
    const int w = v.sizex, ls = v.loopstep;
    const uint16_t* plane = v.scratch;
    const Vec4* T = g_rangeTerms + 65535 + X;  // T[-L]: the entry of d = X - L
    Vec4 a0 = {0, 0, 0, 0}, a1 = a0, a2 = a0, a3 = a0;
    WalkRowsOf<Pano>(v, x, y, [&](int ky, int yy, int kx, int x2) {
        const uint16_t* row = plane + (size_t)yy * w;
        const float* erow = localexp[ky + 500] + 500;
        // Luminance at column offset k; wrapping changes where it is read, not the order of the sums.
        const int* wc = Pano ? v.wrapcol + v.wrapoffset + x : nullptr;
        const uint16_t* rx = row + x;
        auto lum = [&](int k) { return Pano ? (int)row[wc[k]] : (int)rx[k]; };
        for (; kx + 3 * ls <= x2; kx += 4 * ls) {
            a0 += erow[kx] * T[-lum(kx)];
            a1 += erow[kx + ls] * T[-lum(kx + ls)];
            a2 += erow[kx + 2 * ls] * T[-lum(kx + 2 * ls)];
            a3 += erow[kx + 3 * ls] * T[-lum(kx + 3 * ls)];
        }
        for (; kx <= x2; kx += ls) a0 += erow[kx] * T[-lum(kx)];
    });
    return (a0 + a1) + (a2 + a3);
}

// Neighbourhood statistics in 0..1 units.
struct Stats {
    float lumsum;   // bilateral local mean
    float lumdet;   // signed-root detail
    float lumdist;  // mean |d| or mean d
};

// One row range of a kernel whose neighbours come from the luminance plane.
// Formula(c0, lum0, stats, X) -> effect colour.
template <int Dist, bool Pano, class Formula>
void MainRows(const TaskFuncParams& t, float damping, Formula formula)
{
    const TaskParamsV& v = *static_cast<const TaskParamsV*>(t.taskvalues);
    const KQ_Params* p = t.params;
    const KQ_float3 lw{p->lumr, p->lumg, p->lumb};
    const int w = v.sizex;
    auto centre = [&](int x, int y, KQ_float3& color0, float& lum0) {
        const size_t i = ((size_t)y * w + x) * 3;
        color0 = KQ_float3{v.source[i] / 65535.0f, v.source[i + 1] / 65535.0f, v.source[i + 2] / 65535.0f};
        lum0 = lw.x * color0.x + lw.y * color0.y + lw.z * color0.z;
        return Index16(lum0);
    };
    auto finish = [&](int x, int y, KQ_float3 color0, float lum0, int X, Vec4 a) {
        const size_t i = ((size_t)y * w + x) * 3;
        if (!(a[0] > 0.0f)) {
            // No sampled neighbour (a picture narrower than the loop step): the pixel
            // is its own neighbourhood.
            a = g_rangeTerms[65535 + X - v.scratch[(size_t)y * w + x]];
        }
        const float sw = a[0];
        Stats st;
        st.lumsum = ((float)X * sw - a[2]) / (sw * 65535.0f);
        st.lumdet = a[1] / sw;
        st.lumdist = (Dist == kDistSigned ? a[2] : a[3]) / (sw * 65535.0f);
        const KQ_float3 c0 = ToneCompress(color0, lum0, v.licomp);
        KQ_float3 ce = formula(c0, lum0, st, X);
        ce = DampDetDark(c0, ce, lw, damping, st.lumdet, v.detail, v.microdetail, lum0);
        const float m = KQ_temp3_table[X];
        v.dest[i] = Store(c0.x, ce.x, m);
        v.dest[i + 1] = Store(c0.y, ce.y, m);
        v.dest[i + 2] = Store(c0.z, ce.z, m);
    };
    for (int y = t.first; y < t.end; ++y) {
        int x = 0;
        while (x < w) {
            KQ_float3 color0;
            float lum0;
            const int X = centre(x, y, color0, lum0);
            if (Inside(v, x, y) && x + kWalkRun - 1 < w && Inside(v, x + kWalkRun - 1, y)) {
                // Neighbouring inside pixels share the pass over the walk list.
                KQ_float3 colour[kWalkRun];
                float lum[kWalkRun];
                int index[kWalkRun];
                colour[0] = color0;
                lum[0] = lum0;
                index[0] = X;
                for (int j = 1; j < kWalkRun; ++j) index[j] = centre(x + j, y, colour[j], lum[j]);
                Vec4 a[kWalkRun];
                WalkFlatRun<kWalkRun>(v, v.scratch + (size_t)y * w + x, index, a);
                for (int j = 0; j < kWalkRun; ++j) finish(x + j, y, colour[j], lum[j], index[j], a[j]);
                x += kWalkRun;
                continue;
            }
            const Vec4 a = Inside(v, x, y) ? WalkFlat(v, v.scratch + (size_t)y * w + x, X) : WalkPlane<Pano>(v, x, y, X);
            finish(x, y, color0, lum0, X, a);
            ++x;
        }
    }
}

// Runs a plane kernel's main rows with or without wrapping, decided once per task.
template <int Dist, class Formula>
void MainTask(const TaskFuncParams& t, float damping, Formula formula)
{
    const TaskParamsV& v = *static_cast<const TaskParamsV*>(t.taskvalues);
    if (v.panorama)
        MainRows<Dist, true>(t, damping, formula);
    else
        MainRows<Dist, false>(t, damping, formula);
}

// Set-up and passes of a plane kernel: radius and step, scratch (luminance plane and the
// panorama column table), plane, spatial weights, value tables, power table, main pass
// straight into dest. halfScale selects exp(-d^2 / (2 r^2)) as spatial weight.
// Returns 0, or -1 without scratch buffer.
int RunPlaneKernel(int sizex, int sizey, const unsigned short* source, unsigned short* dest,
                   KQ_Params* params, bool halfScale, float strength, bool meanlogTable,
                   void (*mainTask)(TaskFuncParams));

// Set-up shared by every kernel: the frame's run (radius, step, clamped row half-widths)
// into g_taskValues. Returns the widest column offset the walk reaches.
int PrepareWalk(int sizex, int sizey, KQ_Params* params, bool halfScale);

// The scratch of a run: `pictureBytes` (the luminance plane or the staged output picture)
// and, in panorama mode, the column wrap table behind it. Null when it cannot be had.
unsigned char* TakeScratch(size_t pictureBytes, int sizex, int widest, bool panorama);

// Value tables on the calling thread or as tasks.
void TaskPre1_valueTables(TaskFuncParams t);

}  // namespace tonemap
