// The colour helpers of the kernels: for the per-pixel colour and exposure kernels (light,
// monochrome, white balance, hue, colour effects) the row loop that hands each pixel to a
// small formula, the value conversions these kernels share and the HSV conversion of the hue
// filters; for the gradient, fog and tilt-shift kernels the distance of a picture position to
// a line drawn over the picture, and the exponent of the colour-intensity curve
// ln(1 + v)^e / ln(2)^e.
//
// A pixel formula reads its three source channels before it writes, so the same buffer may
// be source and destination.
#pragma once

#include <cmath>
#include <cstdlib>
#include <cstdint>
#include <cstring>

#include "kernels/filterframe.h"

namespace KQColor {

using KQFilter::kInv65535;

// "write v" of a 16-bit-scale result: v * (1/65535) through the frame's unit conversion,
// so 0 below 0 or not a number, 65535 above, else trunc(v * (1/65535) * 65535).
inline uint16_t WriteV(float v) { return KQFilter::WriteUnit(v * kInv65535); }

// float -> int of a value held to the int range first (not a number gives 0): selects and
// one unconditional conversion, so that loops over pixels stay free of branches.
inline int SafeInt(float x)
{
    float y = x == x ? x : 0.0f;
    y = y > -2147483520.0f ? y : -2147483520.0f;
    y = y < 2147483520.0f ? y : 2147483520.0f;
    return (int)y;
}

// Index of the table kernels: trunc(lumr R + lumg G + lumb B) of the raw values, low 16 bits
// (a value that is not a number gives 0).
inline int TableLum(const KQ_Params* p, const uint16_t* px)
{
    return SafeInt(p->lumr * (float)px[0] + p->lumg * (float)px[1] + p->lumb * (float)px[2]) & 0xFFFF;
}

// The luminance weights by value, for row contexts that are copied to locals.
struct SLumF {
    float r, g, b;
};
inline SLumF LumF(const KQ_Params* p) { return SLumF{p->lumr, p->lumg, p->lumb}; }
inline int TableLum(const SLumF& w, const uint16_t* px)
{
    return SafeInt(w.r * (float)px[0] + w.g * (float)px[1] + w.b * (float)px[2]) & 0xFFFF;
}

// trunc(x) kept to its low 16 bits: a table index "modulo 65536" of a 0..1-scale value times
// 65535 (not a number gives 0).
inline int Index16(float x) { return SafeInt(x) & 0xFFFF; }

// Two curves of 65536 entries side by side (the first from 0, the second from 65536), for
// formulas that read one of the two by a per-pixel pick: one vector gather from a picked
// offset instead of two reads and a pick. One kernel runs at a time, as with KQ_temp_table.
inline float g_curvePair[2 * 65536];

// True when all 65536 entries of a table hold the same value (a flat curve, such as a mask
// at full strength everywhere), given in v: a row may then take v instead of reading the
// table, which is the same value without a gather. One pass without an early exit, so that it
// vectorises.
template <class T>
inline bool UniformTable(const T* t, T& v)
{
    const T t0 = t[0];
    bool same = true;
    for (int i = 1; i < 65536; ++i) same &= t[i] == t0;
    v = t0;
    return same;
}

// Index clamped to 0..65535 (for table reads of values that may reach past 1).
inline int IndexClamp(float x)
{
    float y = x > 0.0f ? x : 0.0f;
    y = y < 65535.0f ? y : 65535.0f;
    return (int)y;
}

// Row range of a per-pixel main pass: f(src, dst, x, y) for every pixel, reading
// TaskParamsV.source and writing TaskParamsV.dest.
template <class F>
inline void PixelRows(const TaskFuncParams& t, F&& f)
{
    const KQFilter::STaskValues* v = static_cast<const KQFilter::STaskValues*>(t.taskvalues);
    const size_t sx = (size_t)v->sizex;
    for (int y = t.first; y < t.end; ++y) {
        const uint16_t* s = v->source + (size_t)y * sx * 3;
        uint16_t* d = v->dest + (size_t)y * sx * 3;
        for (size_t x = 0; x < sx; ++x) f(s + x * 3, d + x * 3, (int)x, y);
    }
}

// Processor variants of a vectorised row function: 512-bit vectors (x86-64-v4), 256-bit
// (AVX2) and the baseline. The build keeps multiplies and adds apart (-ffp-contract=off) and
// vector lanes round as scalars do, so every variant writes the same bytes.
#define KQ_ROW_VARIANTS __attribute__((target_clones("arch=x86-64-v4", "avx2", "default")))

// Pixels a vectorised row function takes at once.
constexpr size_t kRowChunk = 512;

// Row range of a main pass cut into chunks of at most kRowChunk pixels: f(in, out, n, x0, y)
// with `in` a private copy of the source pixels, so that the row function may take both
// pointers as restrict (source and destination may be one buffer) and vectorise.
template <class F>
inline void ChunkRows(const TaskFuncParams& t, F&& f)
{
    const KQFilter::STaskValues* v = static_cast<const KQFilter::STaskValues*>(t.taskvalues);
    const size_t sx = (size_t)v->sizex;
    uint16_t in[kRowChunk * 3];
    for (int y = t.first; y < t.end; ++y) {
        const uint16_t* s = v->source + (size_t)y * sx * 3;
        uint16_t* d = v->dest + (size_t)y * sx * 3;
        for (size_t x0 = 0; x0 < sx; x0 += kRowChunk) {
            const size_t n = sx - x0 < kRowChunk ? sx - x0 : kRowChunk;
            std::memcpy(in, s + x0 * 3, n * 6);
            f(in, d + x0 * 3, n, x0, y);
        }
    }
}

// Row range of a main pass cut into chunks of at most kRowChunk pixels: f(s, d, n) with s and
// d the chunk's source and destination pixels, which may be the same memory.
template <class F>
inline void ChunkRowsInPlace(const TaskFuncParams& t, F&& f)
{
    const KQFilter::STaskValues* v = static_cast<const KQFilter::STaskValues*>(t.taskvalues);
    const size_t sx = (size_t)v->sizex;
    for (int y = t.first; y < t.end; ++y) {
        const uint16_t* s = v->source + (size_t)y * sx * 3;
        uint16_t* d = v->dest + (size_t)y * sx * 3;
        for (size_t x0 = 0; x0 < sx; x0 += kRowChunk)
            f(s + x0 * 3, d + x0 * 3, sx - x0 < kRowChunk ? sx - x0 : kRowChunk);
    }
}

// A row function `name` over n pixels: `body` computes one pixel from s (source pixel) into d
// (destination pixel) with the context c of type Ctx. Source and destination are the same
// memory or apart; a pixel reads its three values before it writes them and no other pixel's,
// so the loop carries no dependence (ivdep), and it vectorises without a private copy of the
// source. The processor variants let the compiler use the widest vectors; the context is
// copied to a local first, so that a field read on one side of a pick is not a load the
// compiler must keep conditional.
#define KQ_COLOR_ROW(name, Ctx, body)                                                                   \
    KQ_ROW_VARIANTS void name(const uint16_t* src, uint16_t* dst, size_t n, const Ctx& ctx_)          \
    {                                                                                                  \
        const Ctx c = ctx_;                                                                            \
        _Pragma("GCC ivdep") for (size_t x = 0; x < n; ++x)                                            \
        {                                                                                              \
            const uint16_t* s = src + 3 * x;                                                           \
            uint16_t* d = dst + 3 * x;                                                                 \
            body;                                                                                      \
        }                                                                                              \
    }

// Writes three planes of n channel values as n pixels. A row whose formula ends in a long
// chain of picks (the HSV rows) otherwise stores each channel of each lane on its own; this
// plain loop the compiler turns into a few vector permutes.
inline void Interleave3(const uint16_t (&o)[3][kRowChunk], uint16_t* __restrict d, size_t n)
{
    for (size_t x = 0; x < n; ++x) {
        d[3 * x] = o[0][x];
        d[3 * x + 1] = o[1][x];
        d[3 * x + 2] = o[2][x];
    }
}

// KQ_COLOR_ROW for a body that writes its pixel to o[0][x], o[1][x], o[2][x] (three planes on
// the stack), interleaved into the destination after the chunk: the source is read whole
// before the destination is written, so the two may be the same memory.
#define KQ_COLOR_ROW_PLANES(name, Ctx, body)                                                          \
    KQ_ROW_VARIANTS void name(const uint16_t* src, uint16_t* dst, size_t n, const Ctx& ctx_)          \
    {                                                                                                  \
        const Ctx c = ctx_;                                                                            \
        uint16_t o[3][kRowChunk];                                                                      \
        for (size_t x = 0; x < n; ++x) {                                                               \
            const uint16_t* s = src + 3 * x;                                                           \
            body;                                                                                      \
        }                                                                                              \
        Interleave3(o, dst, n);                                                                        \
    }

// Runs a row function of KQ_COLOR_ROW over the task's rows.
#define KQ_RUN_COLOR_ROWS(t, row, ctx) \
    ChunkRowsInPlace(t, [&](const uint16_t* in_, uint16_t* out_, size_t n_) { row(in_, out_, n_, ctx); })

// Picture fields of the task values for a pass that reads source and writes destination.
inline void SetPicture(int sizex, int sizey, const uint16_t* source, uint16_t* dest)
{
    KQFilter::TaskParamsV.sizex = sizex;
    KQFilter::TaskParamsV.sizey = sizey;
    KQFilter::TaskParamsV.source = source;
    KQFilter::TaskParamsV.dest = dest;
}

// Main pass over the whole picture in the frame's stripes with the given progress cadence.
inline void RunPixels(void (*task)(TaskFuncParams), KQ_Params* params, int sizey, int cadence)
{
    KQFilter::RunMainPass(task, params, sizey, cadence);
}

// --- Derivative-weight gradients ---------------------------------------------------------

// Sum of row[0..n) and of row[i] * w[i], in eight independent lanes so that the compiler
// vectorises them (the order of the additions is fixed, so is the result).
inline void RowSums(const float* __restrict row, const float* __restrict w, int n, float& sum, float& sumW)
{
    float a[8] = {0, 0, 0, 0, 0, 0, 0, 0}, b[8] = {0, 0, 0, 0, 0, 0, 0, 0};
    int i = 0;
    for (; i + 8 <= n; i += 8)
        for (int j = 0; j < 8; ++j) {
            a[j] += row[i + j];
            b[j] += row[i + j] * w[i + j];
        }
    float sa = 0.0f, sb = 0.0f;
    for (int j = 0; j < 8; ++j) {
        sa += a[j];
        sb += b[j];
    }
    for (; i < n; ++i) {
        sa += row[i];
        sb += row[i] * w[i];
    }
    sum = sa;
    sumW = sb;
}

// Derivative weights D[j] = sign(j) / (pi s2) exp(-j^2 / s2) for j = -r..r at index j + 500,
// their magnitudes, and prefix sums of both (P[j + 501] = sum of the weights up to j), so that
// a row of the window needs only the sums of its values and of its values times D.
struct SDerivative {
    int r;
    float D[1001];
    float A[1001];
    double PD[1002];
    double PA[1002];

    void Fill(int radius, float s2, bool useKQexp)
    {
        r = radius;
        const float norm = 1.0f / (3.14159265f * s2);
        PD[500 - r] = PA[500 - r] = 0.0;
        for (int j = -r; j <= r; ++j) {
            const float e = -(float)(j * j) / s2;
            const float w = KQ_sign((float)j) * norm * (useKQexp ? KQ_exp(e) : expf(e));
            D[500 + j] = w;
            A[500 + j] = KQ_fabs(w);
            PD[501 + j] = PD[500 + j] + (double)w;
            PA[501 + j] = PA[500 + j] + (double)KQ_fabs(w);
        }
    }
    float SumD(int a, int b) const { return (float)(PD[501 + b] - PD[500 + a]); }
    float SumA(int a, int b) const { return (float)(PA[501 + b] - PA[500 + a]); }
};

// Gradient of a float plane at (x, y) over rows -r..r and, in row ky, columns within the row
// half-width lx[500 + ky] held to r: gx = sum d D(kx) / sum |D(kx)|, gy = sum d D(ky) /
// sum |D(ky)|, d = l0 - neighbour; a zero weight sum leaves its sum undivided. Outside
// panorama mode the window is clipped at the edges, in panorama mode it wraps.
inline void PlaneGradient(const SDerivative& k, const float* plane, const int32_t* lx, int sizex, int sizey,
                          bool pano, int x, int y, float l0, float& gx, float& gy)
{
    const int r = k.r;
    float Sx = 0.0f, Sy = 0.0f, Wx = 0.0f, Wy = 0.0f;
    const int ky1 = pano ? -r : (-r > -y ? -r : -y);
    const int ky2 = pano ? r : (r < sizey - 1 - y ? r : sizey - 1 - y);
    for (int ky = ky1; ky <= ky2; ++ky) {
        int hw = lx[500 + ky];
        hw = hw < 0 ? 0 : (hw > r ? r : hw);
        const float dky = k.D[500 + ky];
        if (!pano) {
            const int kx1 = -hw > -x ? -hw : -x, kx2 = hw < sizex - 1 - x ? hw : sizex - 1 - x;
            if (kx1 > kx2) continue;
            const int n = kx2 - kx1 + 1;
            float sum, sumW;
            RowSums(plane + (size_t)(y + ky) * sizex + x + kx1, k.D + 500 + kx1, n, sum, sumW);
            // sum (l0 - v) D(kx) and sum (l0 - v) D(ky) from the row's sums.
            Sx += l0 * k.SumD(kx1, kx2) - sumW;
            Sy += ((float)n * l0 - sum) * dky;
            Wx += k.SumA(kx1, kx2);
            Wy += (float)n * k.A[500 + ky];
        } else {
            const float* row = plane + (size_t)KQFilter::WrapIndex(y + ky, sizey) * sizex;
            for (int kx = -hw; kx <= hw; ++kx) {
                const float d = l0 - row[KQFilter::WrapIndex(x + kx, sizex)];
                Sx += d * k.D[500 + kx];
                Sy += d * dky;
                Wx += k.A[500 + kx];
            }
            Wy += (float)(2 * hw + 1) * k.A[500 + ky];
        }
    }
    gx = Wx != 0.0f ? Sx / Wx : Sx;
    gy = Wy != 0.0f ? Sy / Wy : Sy;
}

// --- Bilateral colour walk ---------------------------------------------------------------

// Per-pixel Lum14 of a picture as a 32-bit plane (rows [first, end)), so that the walk reads
// one value a sample instead of three channels.
inline void Lum14Plane(const KQFilter::SLumWeights& w, const uint16_t* src, int32_t* plane, int sizex, int first, int end)
{
    const size_t sx = (size_t)sizex;
    for (int y = first; y < end; ++y) {
        const uint16_t* s = src + (size_t)y * sx * 3;
        int32_t* l = plane + (size_t)y * sx;
        for (size_t x = 0; x < sx; ++x) l[x] = KQFilter::Lum14(w, s + x * 3);
    }
}

// Sums of the walk around (x, y): w = localexp * T[|L0 - Lum14(q)|], sr += w R(q), sg += w G(q),
// sb += w B(q), sw += w, in the walk's order.
inline void BilateralColourSums(const KQFilter::SNeighbourhood& walk, const uint16_t* src, const int32_t* lum,
                                const float* T, int x, int y, int L0, float sums[4])
{
    const size_t sx = (size_t)walk.sizex;
    float sr = 0.0f, sg = 0.0f, sb = 0.0f, sw = 0.0f;
    KQFilter::Walk(walk, x, y, [&](int kx, int ky, int qx, int qy) {
        const size_t qi = (size_t)qy * sx + (size_t)qx;
        const uint16_t* q = src + qi * 3;
        const float w = localexp[ky + 500][kx + 500] * T[std::abs(L0 - lum[qi])];
        sr += w * (float)q[0];
        sg += w * (float)q[1];
        sb += w * (float)q[2];
        sw += w;
    });
    sums[0] = sr;
    sums[1] = sg;
    sums[2] = sb;
    sums[3] = sw;
}

// Pixels of one block of BilateralColourSums8.
constexpr int kBlock = 8;

// The widest half-width of the walk's rows.
inline int WalkReach(const KQFilter::SNeighbourhood& walk)
{
    int h = 0;
    for (int ky = -walk.r; ky <= walk.r; ++ky) h = walk.HalfWidth(ky) > h ? walk.HalfWidth(ky) : h;
    return h;
}

// True when the walks of pixels x..x+kBlock-1 of a row neither clip nor wrap a column: then
// they visit the same offsets in the same order and one pass serves all of them.
inline bool BlockInside(const KQFilter::SNeighbourhood& walk, int reach, int x)
{
    return x - reach >= 0 && x + kBlock - 1 + reach < walk.sizex - 1;
}

// The picture's channels as three planes, made at preview sizes so that the block walk reads
// each channel of eight neighbouring pixels with one load.
struct SChannelPlanes {
    uint16_t* c[3] = {nullptr, nullptr, nullptr};
};

// Channel c of the picture's pixel i, read from the picture or from its planes.
struct SInterleaved {
    const uint16_t* src;
    uint16_t operator()(size_t i, int c) const { return src[i * 3 + (size_t)c]; }
};
struct SPlanar {
    const SChannelPlanes* planes;
    uint16_t operator()(size_t i, int c) const { return planes->c[c][i]; }
};

// The planes of a block walk: the source's Lum14 as 32-bit values and, at preview sizes, its
// channels. Plan() reserves them behind the kernel's other scratch areas, Take() points them
// into the scratch buffer, Fill() writes rows [first, end).
struct SBlockWalkPlanes {
    int32_t* lum = nullptr;
    SChannelPlanes channels;
    size_t lumAt = 0;
    size_t channelAt[3] = {0, 0, 0};
    bool planar = false;

    void Plan(KQFilter::SScratchPlan& plan, int sizex, int sizey)
    {
        lumAt = plan.Add(KQFilter::PictureBytes(sizex, sizey, 4));
        planar = KQFilter::PictureBytes(sizex, sizey, 1) <= KQFilter::WalkPlanesLimit();
        if (planar)
            for (size_t& at : channelAt) at = plan.Add(KQFilter::PictureBytes(sizex, sizey, 2));
    }
    void Take(char* scratch)
    {
        lum = reinterpret_cast<int32_t*>(scratch + lumAt);
        for (int c = 0; c < 3; ++c) channels.c[c] = planar ? reinterpret_cast<uint16_t*>(scratch + channelAt[c]) : nullptr;
    }
    void Fill(const KQFilter::SLumWeights& w, const uint16_t* src, int sizex, int first, int end) const
    {
        Lum14Plane(w, src, lum, sizex, first, end);
        if (!planar) return;
        for (size_t i = (size_t)first * sizex, e = (size_t)end * sizex; i < e; ++i)
            for (int c = 0; c < 3; ++c) channels.c[c][i] = src[i * 3 + (size_t)c];
    }
};

// BilateralColourSums with T = KQ_temp3_table for the kBlock pixels from x (BlockInside
// holds): each lane adds its own terms in the walk's order, so every pixel's sums are those
// of the one-pixel walk. The table is named, not passed, so that its reads vectorise.
template <class Channels>
inline void BilateralColourBlock(const KQFilter::SNeighbourhood& walk, Channels channel, const int32_t* lum, int x,
                                 int y, const int32_t* L0, float sums[4][kBlock])
{
    const size_t sx = (size_t)walk.sizex;
    const int ls = walk.ls;
    float sr[kBlock] = {}, sg[kBlock] = {}, sb[kBlock] = {}, sw[kBlock] = {};
    int32_t l0[kBlock];
    for (int j = 0; j < kBlock; ++j) l0[j] = L0[j];
    // The rows of WalkRows, written out so that the loop stays in this function; inside the
    // picture's columns the row half-width h is not cut (BlockInside).
    const int r = walk.r;
    int ky1 = -r, ky2 = r;
    if (!walk.panorama) {
        if (y + ky1 < 0) ky1 += ((-(y + ky1)) + ls - 1) / ls * ls;
        ky2 = (y + r >= walk.sizey - 1) ? walk.sizey - 1 - y : r;
    }
    for (int ky = ky1; ky <= ky2; ky += ls) {
        const int h = walk.HalfWidth(ky);
        const int qy = walk.panorama ? KQFilter::WrapIndex(y + ky, walk.sizey) : y + ky;
        const float* e = localexp[ky + 500] + 500;
        const size_t rowAt = (size_t)qy * sx + (size_t)x;
        const int32_t* lrow = lum + rowAt;
        for (int kx = -h; kx <= h; kx += ls) {
            const float ek = e[kx];
            const int32_t* lq = lrow + kx;
            const size_t q = (size_t)((ptrdiff_t)rowAt + kx);
            for (int j = 0; j < kBlock; ++j) {
                const int32_t dl = l0[j] - lq[j];
                const float w = ek * KQ_temp3_table[dl < 0 ? -dl : dl];
                sr[j] += w * (float)channel(q + j, 0);
                sg[j] += w * (float)channel(q + j, 1);
                sb[j] += w * (float)channel(q + j, 2);
                sw[j] += w;
            }
        }
    }
    for (int j = 0; j < kBlock; ++j) {
        sums[0][j] = sr[j];
        sums[1][j] = sg[j];
        sums[2][j] = sb[j];
        sums[3][j] = sw[j];
    }
}

// The block walk reading the picture, or its channel planes when `planes` has them.
[[maybe_unused]] __attribute__((target_clones("avx2", "default"))) static void BilateralColourSums8(
    const KQFilter::SNeighbourhood& walk, const uint16_t* src, const SChannelPlanes& planes, const int32_t* lum,
    int x, int y, const int32_t* L0, float sums[4][kBlock])
{
    if (planes.c[0])
        BilateralColourBlock(walk, SPlanar{&planes}, lum, x, y, L0, sums);
    else
        BilateralColourBlock(walk, SInterleaved{src}, lum, x, y, L0, sums);
}

// --- HSV ---------------------------------------------------------------------------------

struct SHSV {
    float h, s, v;
};

// Hue in degrees 0..360, saturation and value of 0..1 channels. A span of 0 counts as 0.001;
// a black pixel is (0, 0, 0). The hue of the largest channel is picked before the one
// division, (g - b), 2 + (b - r) or 4 + (r - g) over the span, so that rows of pixels
// vectorise.
inline SHSV ToHSV(float r, float g, float b)
{
    const float mx = r > g ? (r > b ? r : b) : (g > b ? g : b);
    const float mn = r < g ? (r < b ? r : b) : (g < b ? g : b);
    float delta = mx - mn;
    delta = delta > 0.0f ? delta : 0.001f;
    const bool isR = r == mx, isG = g == mx;
    const float num = isR ? g - b : (isG ? b - r : r - g);
    const float q = num / delta;
    const float off = isG ? 2.0f : 4.0f;
    float h = (isR ? q : off + q) * 60.0f;
    h = h < 0.0f ? h + 360.0f : h;
    const float sat = delta / mx;
    const bool black = mx == 0.0f;
    return SHSV{black ? 0.0f : h, black ? 0.0f : sat, black ? 0.0f : mx};
}

struct SRGB {
    float r, g, b;
};

// Sector i = floor(H / 60) (taken modulo 6), f = H / 60 - i; by sector, red, green and blue
// are (V, m3, m1), (m2, V, m1), (m1, V, m3), (m1, m2, V), (m3, m1, V), (V, m1, m2).
inline SRGB FromHSV(float h, float s, float v)
{
    const float hh = h * 0.016666666f;
    const float fl = floorf(hh);
    const float f = hh - fl;
    int i = SafeInt(fl) % 6;
    i = i < 0 ? i + 6 : i;
    const float m1 = v * (1.0f - s), m2 = v * (1.0f - s * f), m3 = v * (1.0f - s * (1.0f - f));
    // One two-way pick after another: the compiler turns each into a vector select.
    float r = m1, g = m1, b = m1;
    r = i == 1 ? m2 : r;
    r = i == 4 ? m3 : r;
    r = i == 0 ? v : r;
    r = i == 5 ? v : r;
    g = i == 0 ? m3 : g;
    g = i == 3 ? m2 : g;
    g = i == 1 ? v : g;
    g = i == 2 ? v : g;
    b = i == 2 ? m3 : b;
    b = i == 5 ? m2 : b;
    b = i == 3 ? v : b;
    b = i == 4 ? v : b;
    return SRGB{r, g, b};
}

// KQ_normalize inlined: the vector over its length, unchanged when the length is 0.
inline KQ_float3 Normalize3(float x, float y, float z)
{
    const float l = sqrtf(x * x + y * y + z * z);
    const float k = 1.0f / l;
    return l > 0.0f ? KQ_float3{x * k, y * k, z * k} : KQ_float3{x, y, z};
}

}  // namespace KQColor

namespace KQFilter {

// A line through P1 = (x1, y1) and P2 = (x2, y2), positions as fractions of width and height.
// Distance of pos from the line: lambda = (d . pos - d . P1) / |d|^2 with d = P2 - P1; the
// foot is P1 + lambda d. Coinciding points (|d|^2 <= 0) take |d|^2 as 0.001, so the distance
// is measured to P1.
struct SLine {
    float x1, y1, dx, dy, invn, dp1;
};

inline SLine MakeLine(float x1, float y1, float x2, float y2)
{
    SLine l;
    l.x1 = x1;
    l.y1 = y1;
    l.dx = x2 - x1;
    l.dy = y2 - y1;
    float n = l.dx * l.dx + l.dy * l.dy;
    if (!(n > 0.0f)) n = 0.001f;
    l.invn = 1.0f / n;
    l.dp1 = l.dx * x1 + l.dy * y1;
    return l;
}

inline float LineDistance(const SLine& l, float px, float py)
{
    const float lambda = (l.dx * px + l.dy * py - l.dp1) * l.invn;
    const float fx = px - (l.x1 + lambda * l.dx);
    const float fy = py - (l.y1 + lambda * l.dy);
    return std::sqrt(fx * fx + fy * fy);
}

// Exponent of the colour-intensity curve for a slider at f: 2.5 f below 0.5, 10 f - 3.75 from
// 0.5 on (0..1.25 and 1.25..6.25; the middle gives 1.25).
inline float ColorIntensityExponent(float f) { return f < 0.5f ? 2.5f * f : 10.0f * f - 3.75f; }

}  // namespace KQFilter
