// The frame every filter kernel is built on: the shared task records, the passes (value
// tables, luminance plane, spatial weights, main pass in stripes), the neighbourhood walk
// with clipping and panorama wrap-around, the 3 x 3 window, the luminance mask and the
// conversion of 16-bit values.
//
// Values: a 16-bit channel v stands for v/65535. A result x in 0..1 is written as
// trunc(x * 65535), 0 below 0 or when x is not a number, 65535 above 1.
// One kernel runs at a time in the process: the task records, localexp, the value tables
// and the scratch buffer are process-wide.
#pragma once

#include <cstddef>
#include <cstdint>

#include "calc/KQ_calc.h"

namespace KQFilter {

// Task values of the running filter kernel; each kernel fills the fields it uses before
// the pass that reads them.
struct STaskValues {
    int sizex = 0;
    int sizey = 0;
    int kernelsize = 1;  // neighbourhood radius after rounding, at least 1
    int loopstep = 1;    // sampling step
    float kernelscale = 0.0f;
    int kernelcols = 1;  // widest row half-width the walk reads (spatial weights reach it)

    // Kernel scalars.
    float strength = 0.0f;
    float smoothsharp = 0.0f;
    float detail = 0.0f;
    float microdetail = 0.0f;
    float power = 0.0f;
    float microcontrast = 0.0f;
    float colr = 0.0f, colg = 0.0f, colb = 0.0f;
    float intensity = 0.0f;
    float scale = 0.0f;
    float brightness = 0.0f;
    float contrast = 0.0f;
    float gamma = 0.0f;

    // Buffers.
    const uint16_t* source = nullptr;
    uint16_t* dest = nullptr;  // where the main pass writes: destination or staging area
    const uint16_t* texture = nullptr;
    uint16_t* lumbuffer = nullptr;  // 16-bit luminance plane
    const void* table = nullptr;    // a per-call table in the scratch buffer
    float* valuetable = nullptr;    // the value table a shared table pass fills
    const float* knots = nullptr;   // six spline knots x1, y1, .. x6, y6 of a mask pass
};

extern STaskValues TaskParamsV;
// Cursor of the queued tasks; every task gets a copy by value.
extern TaskFuncParams TaskParams;

// ---------------------------------------------------------------------------
// Reading and writing values.

constexpr float kInv65535 = 1.0f / 65535.0f;

inline float ReadUnit(uint16_t v) { return (float)v * kInv65535; }

// The one conversion of a raw result (0..65535 scale) to a 16-bit value:
// not a number -> 0, below 0 -> 0, above 65535 -> 65535, else truncated.
inline uint16_t WriteRaw(float v)
{
    v = v > 0.0f ? v : 0.0f;  // also maps NaN to 0
    v = v < 65535.0f ? v : 65535.0f;
    return (uint16_t)(int)v;
}

// A result in 0..1: trunc(x * 65535) with the rules of WriteRaw.
inline uint16_t WriteUnit(float x) { return WriteRaw(x * 65535.0f); }

// KQ_min and KQ_clamp inlined for the inner loops: a when a < b else b; lo below lo, else
// min(hi, x) (a value that is not a number passes through).
inline float MinF(float a, float b) { return a < b ? a : b; }
inline float ClampF(float x, float lo, float hi) { return x < lo ? lo : (hi < x ? hi : x); }

// Minimum and maximum by value: std::min and std::max return references, and the choice of an
// address keeps the vectoriser out of the inner loops.
template <class T>
inline T MinV(T a, T b)
{
    return a < b ? a : b;
}
template <class T>
inline T MaxV(T a, T b)
{
    return a < b ? b : a;
}

// 14-bit fixed-point luminance weights: trunc(lum * scale), scale 16384 or 16383.
struct SLumWeights {
    int32_t wr, wg, wb;
};
inline SLumWeights LumWeights(const KQ_Params* p, float scale)
{
    return SLumWeights{(int32_t)(p->lumr * scale), (int32_t)(p->lumg * scale), (int32_t)(p->lumb * scale)};
}
// (wr R + wg G + wb B) >> 14 in 32 bits: with weights adding up to at most 16384 the sum
// stays below 2^30.
inline int32_t Lum14(const SLumWeights& w, const uint16_t* px)
{
    return (w.wr * (int32_t)px[0] + w.wg * (int32_t)px[1] + w.wb * (int32_t)px[2]) >> 14;
}
// Luminance of raw channels as a 16-bit table index: trunc((lr R + lg G + lb B) / 65535 * 65535).
inline int LumIndex(const KQ_Params* p, float r, float g, float b)
{
    int i = (int)((p->lumr * r + p->lumg * g + p->lumb * b) * 65535.0f);
    return i < 0 ? 0 : (i > 65535 ? 65535 : i);
}

// The same from raw 16-bit channels: trunc((lr R + lg G + lb B) * (1/65535) * 65535).
inline int LumIndexRaw(const KQ_Params* p, const uint16_t* px)
{
    int i = (int)((p->lumr * (float)px[0] + p->lumg * (float)px[1] + p->lumb * (float)px[2]) * kInv65535 * 65535.0f);
    return i < 0 ? 0 : (i > 65535 ? 65535 : i);
}

// True modulo: the result lies in 0..n-1 also for negative v.
inline int WrapIndex(int v, int n)
{
    if (v >= 0 && v < n) return v;
    int m = v % n;
    return m < 0 ? m + n : m;
}

// ---------------------------------------------------------------------------
// Passes. Each queues its tasks on the row-task pool and waits for them.

// Value-table pass: entries 0..65535 split among KQ_idealThreadCount tasks.
void RunValuePass(void (*task)(TaskFuncParams), KQ_Params* params);
// Mask table: table[i] = natural cubic spline through the six knots of `slot` at i/65535,
// clamped to 0..1.
void RunMaskTablePass(float* table, const float* slot, KQ_Params* params);
// Luminance plane: lumbuffer[i] = (wr R + wg G + wb B) >> 14 with weights trunc(lum * 16384),
// read from TaskParamsV.source; `tasks` row ranges.
void RunLuminancePlanePass(KQ_Params* params, int tasks);
// Rows split into `tasks` ranges, no stripes, no progress.
void RunRowPass(void (*task)(TaskFuncParams), KQ_Params* params, int height, int tasks);
// Main pass in stripes of about 512 rows, `tasks` ranges each; progress after stripes whose
// index is a multiple of `cadence` (1 every stripe, 4, 8) when a progress category is set.
// The last range of the last stripe always ends at `height`.
void RunMainPass(void (*task)(TaskFuncParams), KQ_Params* params, int height, int tasks, int cadence);

// Radius of a neighbourhood kernel: r = trunc(maxRadius * slotValue * previewscalingfactor *
// unit_kernel_multiplier) in single precision. With `useStep` the step is KQ_calcLoopstep and
// r is cut to a multiple of it, else the step is 1. A radius of 0 or less works as 1.
// *rawPositive tells whether r was above 0 before that (the spatial scale depends on it).
int Radius(int maxRadius, float slotValue, const KQ_Params* params, bool useStep, int* step,
           bool* rawPositive);
// Widest half-width a walk of radius r reads from lx, at least r, at most 500.
int WalkColumns(int r, const KQ_Params* params);
// Spatial weights localexp for rows -r..r and columns -c..c, c = WalkColumns(r):
// localexp[ky + 500][kx + 500] = KQ_exp_table[min(trunc((kx^2 + ky^2) * scale), 65535)].
// Sets TaskParamsV.kernelcols.
void FillSpatialWeights(int r, float scale, const KQ_Params* params);
// Index scale of the spatial weights: 65535 / (r * 2r), or 32767.5 when the radius was 0.
inline float SpatialScale(int r, bool rawPositive)
{
    if (!rawPositive) return 32767.5f;
    return 65535.0f / (float)(r * (2 * r));
}

// Scratch buffer of `bytes` (64-bit count); null when it cannot be had or exceeds int range.
void* Scratch(size_t bytes);
inline size_t PictureBytes(int sizex, int sizey, int bytesPerPixel)
{
    return (size_t)(sizex > 0 ? sizex : 0) * (size_t)(sizey > 0 ? sizey : 0) * (size_t)bytesPerPixel;
}

// ---------------------------------------------------------------------------
// Neighbourhood walk of a pixel (x, y): rows ky from -r to r and in row ky the columns
// -h..h, h = lx[500 + ky], both in steps of ls. Outside panorama mode the near side stays on
// the sampling grid and the far side is cut at the last row or column; in panorama mode
// rows and columns wrap. f(kx, ky, sx, sy) gets the offset and the sample's position.
struct SWalk {
    int r = 1;
    int ls = 1;
    int sizex = 0;
    int sizey = 0;
    int maxh = 1;  // half-widths are limited to this (the reach of localexp)
    bool panorama = false;
    const int32_t* lx = nullptr;

    int HalfWidth(int ky) const
    {
        int h = lx[500 + ky];
        return h < 0 ? 0 : (h > maxh ? maxh : h);
    }
};

SWalk MakeWalk(int r, int ls, const KQ_Params* params);

template <class F>
inline void Walk(const SWalk& w, int x, int y, F&& f)
{
    const int r = w.r, ls = w.ls;
    if (!w.panorama) {
        int ky1 = -r;
        if (y + ky1 < 0) ky1 += ((-(y + ky1)) + ls - 1) / ls * ls;
        int ky2 = (y + r >= w.sizey - 1) ? w.sizey - 1 - y : r;
        for (int ky = ky1; ky <= ky2; ky += ls) {
            const int h = w.HalfWidth(ky);
            int kx1 = -h;
            if (x + kx1 < 0) kx1 += ((-(x + kx1)) + ls - 1) / ls * ls;
            int kx2 = (x + h >= w.sizex - 1) ? w.sizex - 1 - x : h;
            const int sy = y + ky;
            for (int kx = kx1; kx <= kx2; kx += ls) f(kx, ky, x + kx, sy);
        }
    } else {
        for (int ky = -r; ky <= r; ky += ls) {
            const int h = w.HalfWidth(ky);
            const int sy = WrapIndex(y + ky, w.sizey);
            for (int kx = -h; kx <= h; kx += ls) f(kx, ky, WrapIndex(x + kx, w.sizex), sy);
        }
    }
}

// The 3 x 3 window: rows and columns around a position, visited row by row from the top,
// left to right. Outside panorama mode positions outside the picture are left out; in
// panorama mode they wrap, so the window always holds 9 positions.
struct SWindow3 {
    int idx[3];
    int n;
};
inline SWindow3 Window3(int v, int size, bool panorama)
{
    SWindow3 w = {{0, 0, 0}, 0};
    for (int d = -1; d <= 1; ++d) {
        int p = v + d;
        if (p < 0 || p >= size) {
            if (!panorama) continue;
            p = WrapIndex(p, size);
        }
        w.idx[w.n++] = p;
    }
    return w;
}

}  // namespace KQFilter
