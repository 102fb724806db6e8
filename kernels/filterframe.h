// The one kernel frame. Every kernel family (filters, tone mapping, weight maps, preparation,
// geometry) is built on it; a kernel file holds only its formulas and its per-row loops.
//
//   SNeighbourhood  what a pixel's neighbourhood is in this run: radius, sampling step and
//                   outline (row half-widths) from the radius rule of the kernel's registry
//                   row, clipped or wrapped in panorama mode.
//   Walk            the one neighbourhood walk (WalkRows row by row, Walk sample by sample).
//   passes          RunValuePass, RunLuminancePlanePass, RunRowPass, RunMainPass: they take the
//                   height only; the pool chooses the split, kernels never see a thread count.
//   Scratch         the one scratch request (SScratchPlan carves several areas out of it).
//   SStaged         the staged write: compute into a staging area, copy back at the end.
//   RowProgress     the progress post of kernels that work row by row on the calling thread.
//
// A new kernel family, in short (see also kernels/sharpen.cpp):
//
//   struct SMyValues { KQFilter::SNeighbourhood run; const uint16_t* source; uint16_t* plane;
//                      uint16_t* out; };
//   SMyValues s_my;
//   void KQ_Task_calcPixelMine(TaskFuncParams t)       // rows [t.first, t.end)
//   {
//       const SMyValues& v = *static_cast<const SMyValues*>(t.taskvalues);
//       for (int y = t.first; y < t.end; ++y)
//           for (int x = 0; x < v.run.sizex; ++x) {
//               float sum = 0, sw = 0;
//               KQFilter::Walk(v.run, x, y, [&](int kx, int ky, int sx, int sy) {
//                   const float w = localexp[ky + 500][kx + 500];
//                   sum += w * v.plane[(size_t)sy * v.run.sizex + sx];
//                   sw += w;
//               });
//               ... write v.out ...
//           }
//   }
//   extern "C" int KQ_calcPixelMine(int w, int h, unsigned short* src, unsigned short* dst, int, int,
//                                   KQ_Params* params)
//   {
//       using namespace KQFilter;
//       s_my.run = MakeNeighbourhood("KQ_calcPixelMine", w, h, params);      // radius rule from the row
//       SScratchPlan plan;
//       const size_t planeAt = plan.Add(PictureBytes(w, h, 2));
//       const size_t stageAt = plan.Add(PictureBytes(w, h, 6));
//       char* scratch = static_cast<char*>(Scratch(plan.Total()));
//       if (!scratch) return KQ_ERR_NOMEMORY;                      // before anything is written
//       s_my.plane = reinterpret_cast<uint16_t*>(scratch + planeAt);
//       SStaged staged = Stage(scratch + stageAt, src, dst, PictureBytes(w, h, 6));
//       s_my.out = staged.out;
//       RunLuminancePlanePass(src, s_my.plane, w, h, params);
//       FillSpatialWeights(s_my.run, SpatialScale(s_my.run));
//       RunMainPass(KQ_Task_calcPixelMine, params, &s_my, h, 1);     // progress every stripe
//       staged.Commit();
//       return KQ_OK;
//   }
//
// The dispatcher has already checked buffers, sizes and bytes a pixel against the row; the
// entry only fails when its scratch cannot be had, and then before writing anything.
//
// Values: a 16-bit channel v stands for v/65535. A result x in 0..1 is written as
// trunc(x * 65535), 0 below 0 or when x is not a number, 65535 above 1.
// One kernel runs at a time in the process: the task records, localexp, the value tables
// and the scratch buffer are process-wide.
#pragma once

#include <cstddef>
#include <cstdint>
#include <cstring>
#include <vector>

#include "calc/KQ_calc.h"
#include "calc/KQ_boxblur.h"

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

// True modulo (calc/KQ_boxblur.h): the one wrap of the program.
using kq::WrapIndex;

// ---------------------------------------------------------------------------
// The neighbourhood of a run.

enum EStep {
    eStepGrid,   // sample every ls-th row and column; ls grows with the radius
    eStepEvery,  // sample every row and column (ls = 1)
};

struct SNeighbourhood {
    int sizex = 0;
    int sizey = 0;
    int r = 1;                 // radius, a multiple of ls, 1..500
    int ls = 1;                // sampling step
    bool rawPositive = false;  // the radius was above 0 before it was held at 1
    int cols = 1;              // widest half-width the walk reads, r..500 (localexp reaches it)
    bool panorama = false;     // rows and columns wrap instead of being clipped
    int32_t lx[1001] = {};     // row half-widths clamped to 0..500, index ky + 500

    int HalfWidth(int ky) const { return lx[500 + ky]; }
};

// The neighbourhood of a kernel's run. The radius comes from the rule of the kernel's registry
// row: r = trunc(max * slot * previewscalingfactor * unit_kernel_multiplier) with max and
// slot (p[0][0], or 1 for rules without a control) from the rule; see Radius. Panorama mode
// is read once here.
SNeighbourhood MakeNeighbourhood(const char* kernelName, int sizex, int sizey, const KQ_Params* params,
                                 EStep step = eStepGrid);
// The same with the maximum and the control given directly.
SNeighbourhood MakeNeighbourhood(int maxRadius, float slotValue, int sizex, int sizey, const KQ_Params* params,
                                 EStep step = eStepGrid);

// Index scale of the filters' spatial weights exp(-d^2 / (2 r^2)): 65535 / (r * 2r), or
// 32767.5 when the radius was 0.
inline float SpatialScale(const SNeighbourhood& run)
{
    if (!run.rawPositive) return 32767.5f;
    return 65535.0f / (float)(run.r * (2 * run.r));
}
// Spatial weights localexp for rows -r..r and columns -cols..cols:
// localexp[ky + 500][kx + 500] = KQ_exp_table[min(trunc((kx^2 + ky^2) * scale), 65535)].
void FillSpatialWeights(const SNeighbourhood& run, float scale);

// ---------------------------------------------------------------------------
// Passes. Each queues its tasks on the row-task pool and waits for them. The pool chooses
// how many ranges; `taskvalues` is handed to every task (TaskFuncParams::taskvalues).

// Value-table pass: entries 0..65535.
void RunValuePass(void (*task)(TaskFuncParams), KQ_Params* params, void* taskvalues);
// Rows [0, height), no stripes, no progress.
void RunRowPass(void (*task)(TaskFuncParams), KQ_Params* params, void* taskvalues, int height);
// Main pass in stripes of about 512 rows; progress after stripes whose index is a multiple
// of `cadence` (1 every stripe, 4, 8; 0 never) when a progress category is set. The last
// range of the last stripe always ends at `height`.
void RunMainPass(void (*task)(TaskFuncParams), KQ_Params* params, void* taskvalues, int height, int cadence);
// Luminance plane: plane[i] = (wr R + wg G + wb B) >> 14 with weights trunc(lum * 16384).
void RunLuminancePlanePass(const uint16_t* source, uint16_t* plane, int sizex, int sizey, KQ_Params* params);
// Mask table: table[i] = natural cubic spline through the six knots of `slot` at i/65535,
// clamped to 0..1.
void RunMaskTablePass(float* table, const float* slot, KQ_Params* params);

// The same passes on the filters' shared record TaskParamsV.
void RunValuePass(void (*task)(TaskFuncParams), KQ_Params* params);
void RunRowPass(void (*task)(TaskFuncParams), KQ_Params* params, int height);
void RunMainPass(void (*task)(TaskFuncParams), KQ_Params* params, int height, int cadence);
// Luminance plane of TaskParamsV.source into TaskParamsV.lumbuffer.
void RunLuminancePlanePass(KQ_Params* params);

// Radius of a neighbourhood kernel: r = trunc(maxRadius * slotValue * previewscalingfactor *
// unit_kernel_multiplier) in single precision. With `useStep` the step is KQ_calcLoopstep and
// r is cut to a multiple of it, else the step is 1. A radius of 0 or less works as 1; one
// beyond 500 (a control above 1) is held at the largest multiple of the step within 500.
// *rawPositive tells whether r was above 0 before that (the spatial scale depends on it).
int Radius(int maxRadius, float slotValue, const KQ_Params* params, bool useStep, int* step,
           bool* rawPositive);
// The same with max and slot from the radius rule of the kernel's registry row; an entry passes
// its own name (__func__, which is its registry key), a helper the name its entry handed it.
int RowRadius(const char* kernelName, const KQ_Params* params, bool useStep, int* step, bool* rawPositive);
// Spatial weights of a bilateral filter: exp(-d^2 / 2r^2) (SpatialScale), or the practically
// flat 1 / r^2 of the glow and artwork styles (1 when the radius was 0).
enum EWeights { eWeightsGauss, eWeightsFlat };
// The bilateral preamble on the filters' record: radius and step from the kernel's row
// (RowRadius with the loop step) into TaskParamsV.kernelsize and .loopstep, the weight scale
// into .kernelscale, and the spatial weights filled. Returns the radius.
int PrepareBilateral(const char* kernelName, const KQ_Params* params, EWeights weights = eWeightsGauss);
// Widest half-width a walk of radius r reads from lx, at least r, at most 500.
int WalkColumns(int r, const KQ_Params* params);
// Spatial weights of the filters' record: as FillSpatialWeights(run, scale) for radius r and
// the widest half-width of params->lx; sets TaskParamsV.kernelcols.
void FillSpatialWeights(int r, float scale, const KQ_Params* params);
// Index scale of the spatial weights: 65535 / (r * 2r), or 32767.5 when the radius was 0.
inline float SpatialScale(int r, bool rawPositive)
{
    if (!rawPositive) return 32767.5f;
    return 65535.0f / (float)(r * (2 * r));
}

// ---------------------------------------------------------------------------
// Scratch and staged writes.

// The one scratch request: the library's scratch buffer of at least `bytes` (64-bit count);
// null when it cannot be had or exceeds the buffer's int size. Ask once per run, before the
// first pass, and return KQ_ERR_NOMEMORY on null.
void* Scratch(size_t bytes);
// Pictures of at most this many pixels let the bilateral smoothing walks read prepared planes
// (18 bytes a pixel of scratch); larger ones read the picture itself. Same bytes either way.
size_t WalkPlanesLimit();
void SetWalkPlanesLimit(size_t pixels);
inline size_t PictureBytes(int sizex, int sizey, int bytesPerPixel)
{
    return (size_t)(sizex > 0 ? sizex : 0) * (size_t)(sizey > 0 ? sizey : 0) * (size_t)bytesPerPixel;
}

// Several areas in one scratch request: Add returns each area's offset (aligned to 16 bytes),
// Total the bytes to ask for.
class SScratchPlan {
public:
    size_t Add(size_t bytes)
    {
        const size_t at = (m_total + 15) / 16 * 16;
        m_total = at + bytes;
        return at;
    }
    size_t Total() const { return m_total; }

private:
    size_t m_total = 0;
};

// memcpy of a picture, split over the row-task pool when it is large.
void CopyPicture(void* destination, const void* source, size_t bytes);

// Staged write. A main pass that reads neighbours of its source cannot write over it: it
// writes `out`, which is the staging area when source and destination are one buffer (or
// when `always` is set), and Commit copies the staging area into the destination after the
// last pass.
struct SStaged {
    uint16_t* out = nullptr;
    uint16_t* staging = nullptr;  // null when the pass writes the destination directly
    uint16_t* destination = nullptr;
    size_t bytes = 0;

    void Commit() const
    {
        if (staging && staging != destination) CopyPicture(destination, staging, bytes);
    }
};
inline SStaged Stage(void* stagingArea, const void* source, void* destination, size_t bytes, bool always = false)
{
    SStaged s;
    s.destination = static_cast<uint16_t*>(destination);
    s.bytes = bytes;
    s.staging = always || source == destination ? static_cast<uint16_t*>(stagingArea) : nullptr;
    s.out = s.staging ? s.staging : s.destination;
    return s;
}

// Progress of a kernel that works row by row on the calling thread: posts before row y of
// `height` rows about every 100,000 / height rows (every row for taller pictures), mapped into
// the dispatcher's range, when a progress category is set.
inline void RowProgress(int y, int height)
{
    int every = 100000 / (height + 1);
    if (every < 1) every = 1;
    if (_category >= 0 && y % every == 0)
        C_AddMessage(_category, (float)y / (float)height * _progressdelta + _progressstart);
}

// ---------------------------------------------------------------------------
// The neighbourhood walk of a pixel (x, y): rows ky from -r to r and in row ky the columns
// -h..h, h = lx[500 + ky], both in steps of ls, rows outside, columns inside, increasing.
// Outside panorama mode the near side stays on the sampling grid and the far side is cut at
// the last row or column; in panorama mode rows and columns wrap.

// Row by row: row(ky, sy, kx1, kx2) for every sampled row, sy the source row and kx1..kx2 the
// column offsets to visit in steps of ls. Clipped, x + kx stays inside the picture; in
// panorama mode kx1..kx2 is -h..h and the kernel wraps x + kx itself (WrapIndex or a table).
template <class Row>
inline void WalkRows(const SNeighbourhood& w, int x, int y, Row&& row)
{
    const int r = w.r, ls = w.ls;
    if (!w.panorama) {
        int ky1 = -r;
        if (y + ky1 < 0) ky1 += ((-(y + ky1)) + ls - 1) / ls * ls;
        const int ky2 = (y + r >= w.sizey - 1) ? w.sizey - 1 - y : r;
        for (int ky = ky1; ky <= ky2; ky += ls) {
            const int h = w.HalfWidth(ky);
            int kx1 = -h;
            if (x + kx1 < 0) kx1 += ((-(x + kx1)) + ls - 1) / ls * ls;
            const int kx2 = (x + h >= w.sizex - 1) ? w.sizex - 1 - x : h;
            row(ky, y + ky, kx1, kx2);
        }
    } else {
        for (int ky = -r; ky <= r; ky += ls) {
            const int h = w.HalfWidth(ky);
            row(ky, WrapIndex(y + ky, w.sizey), -h, h);
        }
    }
}

// Sample by sample: f(kx, ky, sx, sy) with the offset and the sample's position.
template <class F>
inline void Walk(const SNeighbourhood& w, int x, int y, F&& f)
{
    const int ls = w.ls;
    if (!w.panorama) {
        WalkRows(w, x, y, [&](int ky, int sy, int kx1, int kx2) {
            for (int kx = kx1; kx <= kx2; kx += ls) f(kx, ky, x + kx, sy);
        });
    } else {
        WalkRows(w, x, y, [&](int ky, int sy, int kx1, int kx2) {
            for (int kx = kx1; kx <= kx2; kx += ls) f(kx, ky, WrapIndex(x + kx, w.sizex), sy);
        });
    }
}

// The neighbourhood of the filters' shared record (TaskParamsV): radius r and step ls, the
// outline params->lx held to the columns the spatial weights were filled for.
SNeighbourhood RecordNeighbourhood(int r, int ls, const KQ_Params* params);

// The walk of a pixel whose whole neighbourhood lies inside the picture, as one list of plane
// offsets ky * sizex + kx and spatial weights localexp in walk order (after the spatial weights
// are filled). Such a pixel walks the same neighbours in the same order with or without
// panorama wrapping.
struct SInsideWalk {
    std::vector<ptrdiff_t> offset;
    std::vector<float> weight;
    int sizex = 0, sizey = 0;
    int reachx = 0, reachy = 0;  // an inside pixel is this far from every edge

    bool Inside(int x, int y) const
    {
        return !offset.empty() && x >= reachx && x < sizex - reachx && y >= reachy && y < sizey - reachy;
    }
    // f(i, spatial) for every neighbour of the inside pixel with plane index p, in walk order.
    template <class F>
    void ForEach(size_t p, F&& f) const
    {
        const ptrdiff_t* off = offset.data();
        const float* wt = weight.data();
        const size_t n = offset.size();
        for (size_t k = 0; k < n; ++k) f((size_t)((ptrdiff_t)p + off[k]), wt[k]);
    }
};
void BuildInsideWalk(const SNeighbourhood& walk, SInsideWalk& list);

// Columns -reach..width-1+reach wrapped into the picture: table[reach + x] = x mod width,
// written into `table` (width + 2 * reach entries).
void FillWrapTable(int* table, int width, int reach);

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
