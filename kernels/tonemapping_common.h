// Machinery shared by the tone-mapping kernels: the run record, the neighbourhood walk over
// the luminance plane, highlight compression, the finishing stages and the store.
// Only kernels/tonemapping*.cpp include this.
#pragma once

#include <cmath>
#include <cstddef>
#include <cstdint>

#include "tonemapping.h"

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

inline int WrapRow(int y, int h)
{
    if (y < 0) return h - 1 - ((-y - 1) % h);
    if (y >= h) return y % h;
    return y;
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

// Sums of one pixel's neighbourhood.
struct Sums {
    float w;     // sum of weights
    float wl;    // sum of w * L (16-bit plane values)
    float wdet;  // sum of w * sign(d) * sqrt(|d| / 65535)
    float wdist; // sum of w * |d| or w * d
};

enum { kDistNone = 0, kDistAbs = 1, kDistSigned = 2 };

// Bilateral walk over the luminance plane. X is the centre's 16-bit luminance index.
template <int Dist, bool Pano>
inline void WalkPlane(const TaskParamsV& v, int x, int y, int X, Sums& s)
{
    const int w = v.sizex, h = v.sizey, r = v.kernelsize, ls = v.loopstep;
    const uint16_t* plane = v.scratch;
    float sw = 0.0f, swl = 0.0f, sdet = 0.0f, sdist = 0.0f;
    int ky = -r, y2 = r;
    if (!Pano) {
        if (y + ky < 0) ky += ((-(y + ky) + ls - 1) / ls) * ls;
        if (y + r >= h - 1) y2 = h - 1 - y;
    }
    for (; ky <= y2; ky += ls) {
        const int yy = Pano ? WrapRow(y + ky, h) : y + ky;
        const uint16_t* row = plane + (size_t)yy * w;
        const float* erow = localexp[ky + 500] + 500;
        const int lxr = v.lx[500 + ky];
        int kx = -lxr, x2 = lxr;
        if (!Pano) {
            if (x + kx < 0) kx += ((-(x + kx) + ls - 1) / ls) * ls;
            if (x + lxr >= w - 1) x2 = w - 1 - x;
        }
        const int* wc = Pano ? v.wrapcol + v.wrapoffset + x : nullptr;
        for (; kx <= x2; kx += ls) {
            const int L = Pano ? row[wc[kx]] : row[x + kx];
            const int d = X - L;
            const int ad = d < 0 ? -d : d;
            const float wgt = erow[kx] * KQ_temp_table[ad];
            const float sq = KQ_temp2_table[ad];
            sw += wgt;
            swl += wgt * (float)L;
            sdet += wgt * (d < 0 ? -sq : sq);
            if (Dist == kDistAbs) sdist += wgt * (float)ad;
            if (Dist == kDistSigned) sdist += wgt * (float)d;
        }
    }
    s.w = sw;
    s.wl = swl;
    s.wdet = sdet;
    s.wdist = sdist;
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
    for (int y = t.first; y < t.end; ++y) {
        for (int x = 0; x < w; ++x) {
            const size_t i = ((size_t)y * w + x) * 3;
            const KQ_float3 color0{v.source[i] / 65535.0f, v.source[i + 1] / 65535.0f,
                                   v.source[i + 2] / 65535.0f};
            const float lum0 = lw.x * color0.x + lw.y * color0.y + lw.z * color0.z;
            const int X = Index16(lum0);
            Sums s;
            WalkPlane<Dist, Pano>(v, x, y, X, s);
            if (!(s.w > 0.0f)) {
                // No sampled neighbour (a picture narrower than the loop step): the pixel
                // is its own neighbourhood.
                const int L = v.scratch[(size_t)y * w + x];
                const int d = X - L;
                const int ad = d < 0 ? -d : d;
                s.w = 1.0f;
                s.wl = (float)L;
                s.wdet = d < 0 ? -KQ_temp2_table[ad] : KQ_temp2_table[ad];
                s.wdist = Dist == kDistSigned ? (float)d : (float)ad;
            }
            Stats st;
            st.lumsum = s.wl / (s.w * 65535.0f);
            st.lumdet = s.wdet / s.w;
            st.lumdist = s.wdist / (s.w * 65535.0f);
            const KQ_float3 c0 = ToneCompress(color0, lum0, v.licomp);
            KQ_float3 ce = formula(c0, lum0, st, X);
            ce = DampDetDark(c0, ce, lw, damping, st.lumdet, v.detail, v.microdetail, lum0);
            const float m = KQ_temp3_table[X];
            v.dest[i] = Store(c0.x, ce.x, m);
            v.dest[i + 1] = Store(c0.y, ce.y, m);
            v.dest[i + 2] = Store(c0.z, ce.z, m);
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

// Set-up shared by every kernel: radius, step and clamped row half-widths into g_taskValues.
// Returns the widest column offset the walk reaches.
int PrepareWalk(int sizex, int sizey, KQ_Params* params, bool halfScale);

// Bytes of scratch for `pictureBytes` plus the panorama column table when it is needed;
// -1 when the total does not fit the scratch buffer's size type.
long long ScratchBytes(long long pictureBytes, int sizex, int widest, bool panorama);
// Builds the panorama column table behind `pictureBytes` of the scratch buffer.
void BuildWrapTable(unsigned char* scratch, long long pictureBytes, int sizex, int widest);

// Value tables on the calling thread or as tasks.
void TaskPre1_valueTables(TaskFuncParams t);
void TaskPre2_luminancePlane(TaskFuncParams t);

}  // namespace tonemap
