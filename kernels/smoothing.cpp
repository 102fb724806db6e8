// Edge-preserving smoothing and glow.
//
//   ImageSmooth:  w = g(d) / (|dL| + 0.05), M = sum w |dL|^p / sum w, e = c M + m (1 - M)
//                 with m the w-weighted mean and g(d) = exp(-d^2 / 2r^2); masked by a curve.
//   ChannelSmooth: out_c = c (1 - a_c) + m_c a_c, one amount a_c per channel.
//   ColorSmooth / SkySmooth: the ImageSmooth blend, weighted by (1 - hue distance)^24 between
//                 the mean colour's direction and a target colour's.
//   ImageBloom:   out = c (1 - d) + 1.7 d b^2 with b = ((m - mL) (-sqrt(spread)) + m) * tint;
//                 masked by a curve.
// All five read neighbours of the source, so they stage their result in the scratch buffer and
// copy it into the destination at the end (source and destination may be one buffer).
#include <algorithm>
#include <cstddef>
#include <cmath>
#include <cstdlib>
#include <cstring>
#include <vector>

#include "calc/KQ_statistics.h"
#include "kernels/filterframe.h"
#include "kernels/kernels.h"

using namespace KQFilter;

namespace {

// Per-run values beyond the frame's record.
struct SSmoothValues {
    float smoothr = 0.0f, smoothg = 0.0f, smoothb = 0.0f;  // ChannelSmooth amounts
    float targetr = 0.0f, targetg = 0.0f, targetb = 0.0f;  // normalised hue target
};
SSmoothValues s_Smooth;

uint16_t* Staging(int sizex, int sizey, int destinationBytesPerPixel)
{
    return static_cast<uint16_t*>(Scratch(PictureBytes(sizex, sizey, std::max(destinationBytesPerPixel, 6))));
}

size_t WalkPlaneBytes(int sizex, int sizey);

// The staging picture and, up to the plane limit, room for the walk planes behind it (null
// when there is none: the run then reads the picture itself).
uint16_t* StagingWithPlanes(int sizex, int sizey, int destinationBytesPerPixel, unsigned char** planes)
{
    *planes = nullptr;
    if (PictureBytes(sizex, sizey, 1) <= WalkPlanesLimit()) {
        SScratchPlan plan;
        plan.Add(PictureBytes(sizex, sizey, std::max(destinationBytesPerPixel, 6)));
        const size_t planesAt = plan.Add(WalkPlaneBytes(sizex, sizey));
        if (unsigned char* scratch = static_cast<unsigned char*>(Scratch(plan.Total()))) {
            *planes = scratch + planesAt;
            return reinterpret_cast<uint16_t*>(scratch);
        }
    }
    return Staging(sizex, sizey, destinationBytesPerPixel);
}

// The picture and the bilateral preamble of a smoothing kernel; the glow takes the flat weights.
void BuildWalkPlanes(int sizex, int sizey, const uint16_t* source, KQ_Params* params, unsigned char* area);

void PrepareNeighbourhood(const char* kernel, int sizex, int sizey, unsigned short* source, uint16_t* staging,
                          KQ_Params* params, bool flatScale, unsigned char* planes = nullptr)
{
    TaskParamsV.sizex = sizex;
    TaskParamsV.sizey = sizey;
    TaskParamsV.source = source;
    TaskParamsV.dest = staging;
    PrepareBilateral(kernel, params, flatScale ? eWeightsFlat : eWeightsGauss);
    BuildWalkPlanes(sizex, sizey, source, params, planes);
}

void RunAndCopy(void (*task)(TaskFuncParams), KQ_Params* params, int sizex, int sizey, uint16_t* staging,
                unsigned short* destination)
{
    RunMainPass(task, params, sizey, 1);
    CopyPicture(destination, staging, PictureBytes(sizex, sizey, 6));
}

// Range weight 1 / (x + 0.05) and power x^p of a luminance difference x = i / 65535 side by
// side, so that a sample touches one cache line for both.
struct SRangePair {
    float weight, power;
};
alignas(64) SRangePair s_RangePair[65536];

// Channel sums and the sum of weights as one vector {sum w R, sum w G, sum w B, sum w}; each lane
// adds its terms in the walk's order, as four scalar sums would.
typedef float V4 __attribute__((vector_size(16)));

inline V4 Texel(const uint16_t* q) { return V4{(float)q[0], (float)q[1], (float)q[2], 1.0f}; }

// Bilateral sums over the neighbourhood of (x, y): weight w = localexp * range weight of
// |L0 - L|, T = sum w |dL|^p (only with `withPower`), S_c = sum w C (raw channels).
struct SBilateral {
    float w = 0.0f, t = 0.0f, r = 0.0f, g = 0.0f, b = 0.0f;
};

// The texel lanes hold r, g, b and the weight sum.
inline SBilateral Sums(V4 acc, float t)
{
    SBilateral s;
    s.r = acc[0];
    s.g = acc[1];
    s.b = acc[2];
    s.w = acc[3];
    s.t = t;
    return s;
}

template <bool withPower>
inline SBilateral BilateralSums(const SNeighbourhood& walk, const SLumWeights& lw, const uint16_t* src, int sx,
                                int x, int y, int l0)
{
    V4 acc = {0.0f, 0.0f, 0.0f, 0.0f};
    float t = 0.0f;
    Walk(walk, x, y, [&](int kx, int ky, int qx, int qy) {
        const uint16_t* q = src + ((size_t)qy * sx + qx) * 3;
        const SRangePair rp = s_RangePair[std::abs(l0 - Lum14(lw, q))];
        const float wt = localexp[ky + 500][kx + 500] * rp.weight;
        if (withPower) t += wt * rp.power;
        acc += Texel(q) * wt;
    });
    return Sums(acc, t);
}

// Planes of a run at preview sizes: each pixel's Lum14 and its channels as a texel, and the
// walk of a pixel whose neighbourhood lies inside the picture as one list of plane offsets and
// spatial weights in walk order. A sample then costs two loads instead of three reads and a
// luminance; the sums are the same operations in the same order, so the bytes do not change.
struct SWalkPlanes {
    bool usable = false;
    int sizex = 0, sizey = 0;
    const uint16_t* source = nullptr;
    uint16_t* lum = nullptr;
    V4* texel = nullptr;
    SInsideWalk inside;
};
SWalkPlanes s_Planes;

void KQ_TaskPre_walkPlanes(TaskFuncParams t)
{
    const SWalkPlanes& planes = *static_cast<const SWalkPlanes*>(t.taskvalues);
    const SLumWeights lw = LumWeights(t.params, 16384.0f);
    for (int y = t.first; y < t.end; ++y)
        for (int x = 0; x < planes.sizex; ++x) {
            const size_t i = (size_t)y * planes.sizex + x;
            const uint16_t* q = planes.source + i * 3;
            planes.lum[i] = (uint16_t)Lum14(lw, q);
            planes.texel[i] = Texel(q);
        }
}

// Fills the planes and the inside walk (after the spatial weights). Panorama runs wrap, so
// they walk the picture itself.
void BuildWalkPlanes(int sizex, int sizey, const uint16_t* source, KQ_Params* params, unsigned char* area)
{
    SWalkPlanes& planes = s_Planes;
    planes.usable = false;
    if (!area) return;
    const SNeighbourhood walk = RecordNeighbourhood(TaskParamsV.kernelsize, TaskParamsV.loopstep, params);
    if (walk.panorama) return;
    planes.sizex = sizex;
    planes.sizey = sizey;
    planes.source = source;
    planes.lum = reinterpret_cast<uint16_t*>(area);
    planes.texel = reinterpret_cast<V4*>(area + (PictureBytes(sizex, sizey, 2) + 15) / 16 * 16);
    BuildInsideWalk(walk, planes.inside);
    RunRowPass(KQ_TaskPre_walkPlanes, params, &planes, sizey);
    planes.usable = true;
}

size_t WalkPlaneBytes(int sizex, int sizey)
{
    return (PictureBytes(sizex, sizey, 2) + 15) / 16 * 16 + PictureBytes(sizex, sizey, (int)sizeof(V4));
}

// Whether pixel (x, y) walks the planes' inside list.
inline bool PlaneInside(int x, int y)
{
    return s_Planes.usable && s_Planes.inside.Inside(x, y);
}

// f(i, spatial) for every entry of the planes' inside list of pixel (x, y), in the list's
// order: i is the neighbour's plane index.
template <class F>
inline void ForInsideList(int x, int y, F&& f)
{
    s_Planes.inside.ForEach((size_t)y * s_Planes.sizex + x, f);
}

// PlaneSums of N neighbouring inside pixels (x .. x + N - 1) in one pass over the list, each
// with its own sums, taking the neighbours in the list's order.
template <bool withPower, int N>
inline void PlaneSumsRun(int x, int y, const int* l0, SBilateral* s)
{
    const SWalkPlanes& planes = s_Planes;
    V4 acc[N];
    float t[N];
    for (int j = 0; j < N; ++j) {
        acc[j] = V4{0.0f, 0.0f, 0.0f, 0.0f};
        t[j] = 0.0f;
    }
    ForInsideList(x, y, [&](size_t i, float spatial) {
        for (int j = 0; j < N; ++j) {
            const SRangePair rp = s_RangePair[std::abs(l0[j] - (int)planes.lum[i + j])];
            const float w = spatial * rp.weight;
            if (withPower) t[j] += w * rp.power;
            acc[j] += planes.texel[i + j] * w;
        }
    });
    for (int j = 0; j < N; ++j) s[j] = Sums(acc[j], t[j]);
}

// BilateralSums from the planes.
template <bool withPower>
inline SBilateral PlaneSums(const SNeighbourhood& walk, int x, int y, int l0)
{
    const SWalkPlanes& planes = s_Planes;
    const int sx = planes.sizex;
    V4 acc = {0.0f, 0.0f, 0.0f, 0.0f};
    float t = 0.0f;
    auto sample = [&](float spatial, size_t i) {
        const SRangePair rp = s_RangePair[std::abs(l0 - (int)planes.lum[i])];
        const float wt = spatial * rp.weight;
        if (withPower) t += wt * rp.power;
        acc += planes.texel[i] * wt;
    };
    if (PlaneInside(x, y)) {
        SBilateral s;
        PlaneSumsRun<withPower, 1>(x, y, &l0, &s);
        return s;
    }
    Walk(walk, x, y, [&](int kx, int ky, int qx, int qy) { sample(localexp[ky + 500][kx + 500], (size_t)qy * sx + qx); });
    return Sums(acc, t);
}

// The sums of a pixel, from the planes when the run has them.
template <bool withPower>
inline SBilateral Sums(const SNeighbourhood& walk, const SLumWeights& lw, const uint16_t* src, int sx, int x, int y,
                       int l0)
{
    if (s_Planes.usable) return PlaneSums<withPower>(walk, x, y, l0);
    return BilateralSums<withPower>(walk, lw, src, sx, x, y, l0);
}

// Inside pixels that share a pass over the planes' list.
constexpr int kRunPixels = 4;

// The sums of every pixel of row y in turn: out(x, l0, sums), l0 = level(x). Inside pixels
// take the list kRunPixels at a time.
template <bool withPower, class Level, class Out>
inline void RowSums(const SNeighbourhood& walk, const SLumWeights& lw, const uint16_t* src, int sx, int y,
                    Level level, Out out)
{
    constexpr int N = kRunPixels;
    for (int x = 0; x < sx;) {
        const int l0 = level(x);
        if (x + N - 1 < sx && PlaneInside(x, y) && PlaneInside(x + N - 1, y)) {
            int l[N];
            l[0] = l0;
            for (int j = 1; j < N; ++j) l[j] = level(x + j);
            SBilateral sums[N];
            PlaneSumsRun<withPower, N>(x, y, l, sums);
            for (int j = 0; j < N; ++j) out(x + j, l[j], sums[j]);
            x += N;
        } else {
            out(x, l0, Sums<withPower>(walk, lw, src, sx, x, y, l0));
            ++x;
        }
    }
}

// Fills the range weights 1 / (x + 0.05) and the powers x^p of the pair table.
void FillRangePairs(int first, int end, float power)
{
    for (int i = first; i < end; ++i) {
        const float x = (float)i * kInv65535;
        s_RangePair[i].weight = 1.0f / (x + 0.05f);
        s_RangePair[i].power = powf(x, power);
    }
}

// The luminance index of pixel (x, y), as the smoothing kernels read it.
inline int LumIndexAt(const KQ_Params* p, const uint16_t* src, int sx, int x, int y)
{
    const uint16_t* px = src + ((size_t)y * sx + x) * 3;
    return LumIndex(p, ReadUnit(px[0]), ReadUnit(px[1]), ReadUnit(px[2]));
}

// --- ImageSmooth -------------------------------------------------------------------------

void KQ_TaskPre1_calcPixelImageSmooth(TaskFuncParams t)
{
    FillRangePairs(t.first, t.end, static_cast<const STaskValues*>(t.taskvalues)->power);
}

// e_c = c M + m_c (1 - M) from the bilateral sums; M = T / W.
inline void SmoothEffect(const SBilateral& s, const float c[3], float e[3])
{
    const float invw = 1.0f / s.w;
    const float m = invw * s.t;
    const float ms = invw * kInv65535;
    const float sums[3] = {s.r, s.g, s.b};
    for (int ch = 0; ch < 3; ++ch) e[ch] = c[ch] * m + sums[ch] * ms * (1.0f - m);
}

void KQ_Task_calcPixelImageSmooth(TaskFuncParams t)
{
    const STaskValues* v = static_cast<const STaskValues*>(t.taskvalues);
    const KQ_Params* p = t.params;
    const SLumWeights lw = LumWeights(p, 16384.0f);
    const SNeighbourhood walk = RecordNeighbourhood(v->kernelsize, v->loopstep, p);
    const int sx = v->sizex;
    for (int y = t.first; y < t.end; ++y)
        RowSums<true>(walk, lw, v->source, sx, y, [&](int x) { return LumIndexAt(p, v->source, sx, x, y); },
                      [&](int x, int l0, const SBilateral& s) {
                          const uint16_t* px = v->source + ((size_t)y * sx + x) * 3;
                          const float c[3] = {ReadUnit(px[0]), ReadUnit(px[1]), ReadUnit(px[2])};
                          float e[3];
                          SmoothEffect(s, c, e);
                          const float mask = KQ_temp2_table[l0];
                          uint16_t* d = v->dest + ((size_t)y * sx + x) * 3;
                          for (int ch = 0; ch < 3; ++ch) d[ch] = WriteUnit((1.0f - mask) * c[ch] + e[ch] * mask);
                      });
}

// --- ChannelSmooth -----------------------------------------------------------------------

void KQ_TaskPre1_calcPixelChannelSmooth(TaskFuncParams t) { FillRangePairs(t.first, t.end, 1.0f); }

void KQ_Task_calcPixelChannelSmooth(TaskFuncParams t)
{
    const STaskValues* v = static_cast<const STaskValues*>(t.taskvalues);
    const KQ_Params* p = t.params;
    const SLumWeights lw = LumWeights(p, 16384.0f);
    const SNeighbourhood walk = RecordNeighbourhood(v->kernelsize, v->loopstep, p);
    const float amount[3] = {s_Smooth.smoothr, s_Smooth.smoothg, s_Smooth.smoothb};
    const int sx = v->sizex;
    for (int y = t.first; y < t.end; ++y)
        RowSums<false>(walk, lw, v->source, sx, y, [&](int x) { return LumIndexAt(p, v->source, sx, x, y); },
                       [&](int x, int, const SBilateral& s) {
                           const uint16_t* px = v->source + ((size_t)y * sx + x) * 3;
                           const float c[3] = {ReadUnit(px[0]), ReadUnit(px[1]), ReadUnit(px[2])};
                           const float k = (s.w > 0.0f ? 1.0f / s.w : s.w) * kInv65535;
                           const float m[3] = {s.r * k, s.g * k, s.b * k};
                           uint16_t* d = v->dest + ((size_t)y * sx + x) * 3;
                           for (int ch = 0; ch < 3; ++ch)
                               d[ch] = WriteUnit(c[ch] * (1.0f - amount[ch]) + m[ch] * amount[ch]);
                       });
}

// --- ColorSmooth and SkySmooth -----------------------------------------------------------

void KQ_TaskPre1_calcPixelColorSmooth(TaskFuncParams t)
{
    FillRangePairs(t.first, t.end, static_cast<const STaskValues*>(t.taskvalues)->power);
    for (int i = t.first; i < t.end; ++i) KQ_temp2_table[i] = powf((float)i * kInv65535, 24.0f);
}

// Hue match J = (1 - delta)^24 of the neighbourhood mean m against the target direction.
inline float HueMatch(const float m[3])
{
    const float ar = m[0] + 0.001f, ag = m[1] + 0.001f, ab = m[2] + 0.001f;
    const float inv = 1.0f / std::sqrt(ar * ar + ag * ag + ab * ab);
    const float delta = (std::fabs(s_Smooth.targetr - ar * inv) + std::fabs(s_Smooth.targetg - ag * inv) +
                         std::fabs(s_Smooth.targetb - ab * inv)) *
                        0.33333f;
    const float f = (1.0f - delta) * 65535.0f;
    const int i = f == f ? (int)f : 0;
    return KQ_temp2_table[i & 0xFFFF];
}

void KQ_Task_calcPixelColorSmooth(TaskFuncParams t)
{
    const STaskValues* v = static_cast<const STaskValues*>(t.taskvalues);
    const KQ_Params* p = t.params;
    const SLumWeights lw = LumWeights(p, 16384.0f);
    const SNeighbourhood walk = RecordNeighbourhood(v->kernelsize, v->loopstep, p);
    const int sx = v->sizex;
    for (int y = t.first; y < t.end; ++y)
        RowSums<true>(walk, lw, v->source, sx, y, [&](int x) { return LumIndexAt(p, v->source, sx, x, y); },
                      [&](int x, int, const SBilateral& s) {
                          const uint16_t* px = v->source + ((size_t)y * sx + x) * 3;
                          const float c[3] = {ReadUnit(px[0]), ReadUnit(px[1]), ReadUnit(px[2])};
                          float e[3];
                          SmoothEffect(s, c, e);
                          const float k = (1.0f / s.w) * kInv65535;
                          const float m[3] = {s.r * k, s.g * k, s.b * k};
                          const float j = HueMatch(m);
                          uint16_t* d = v->dest + ((size_t)y * sx + x) * 3;
                          for (int ch = 0; ch < 3; ++ch) d[ch] = WriteUnit((1.0f - j) * c[ch] + e[ch] * j);
                      });
}

// SkySmooth shares every pass with ColorSmooth; only the catalogue entries differ.
void KQ_TaskPre1_calcPixelSkySmooth(TaskFuncParams t) { KQ_TaskPre1_calcPixelColorSmooth(t); }
void KQ_Task_calcPixelSkySmooth(TaskFuncParams t) { KQ_Task_calcPixelColorSmooth(t); }

// --- ImageBloom --------------------------------------------------------------------------

void KQ_TaskPre1_calcPixelImageBloom(TaskFuncParams t)
{
    for (int i = t.first; i < t.end; ++i) KQ_temp_table[i] = -std::sqrt((float)i * kInv65535);
}

// Bloom sums of a pixel: {sum w R, sum w G, sum w B, sum w L}, the spread 1 + sum w |l0 - L|
// and sum w, in the walk's order.
struct SBloomSums {
    V4 acc = {0.0f, 0.0f, 0.0f, 0.0f};
    float spread = 1.0f, sw = 0.0f;
};

// The bloom sums of N neighbouring inside pixels (x .. x + N - 1) in one pass over the planes'
// list; each keeps its own sums in the list's order, and sum w is the same for all of them.
template <int N>
inline void BloomRun(int x, int y, const int* l0, SBloomSums* s)
{
    const SWalkPlanes& planes = s_Planes;
    V4 acc[N];
    float spread[N];
    for (int j = 0; j < N; ++j) {
        acc[j] = V4{0.0f, 0.0f, 0.0f, 0.0f};
        spread[j] = 1.0f;
    }
    float sw = 0.0f;
    ForInsideList(x, y, [&](size_t i, float w) {
        for (int j = 0; j < N; ++j) {
            const int l = planes.lum[i + j];
            V4 q = planes.texel[i + j];
            q[3] = (float)l;
            acc[j] += q * w;
            spread[j] += (float)std::abs(l0[j] - l) * w;
        }
        sw += w;
    });
    for (int j = 0; j < N; ++j) {
        s[j].acc = acc[j];
        s[j].spread = spread[j];
        s[j].sw = sw;
    }
}

struct SBloomValues {
    const KQ_Params* p;
    SLumWeights lw;
    SNeighbourhood walk;
    float tint[3];
    float dim;
};

// The bloom sums of pixel (x, y) from the picture itself.
inline SBloomSums BloomSums(const SBloomValues& b, const uint16_t* src, int sx, int x, int y, int l0)
{
    SBloomSums s;
    if (PlaneInside(x, y)) {
        BloomRun<1>(x, y, &l0, &s);
        return s;
    }
    Walk(b.walk, x, y, [&](int kx, int ky, int qx, int qy) {
        const uint16_t* q = src + ((size_t)qy * sx + qx) * 3;
        const int l = Lum14(b.lw, q);
        const float wt = localexp[ky + 500][kx + 500];
        s.acc += V4{(float)q[0], (float)q[1], (float)q[2], (float)l} * wt;
        s.spread += (float)std::abs(l0 - l) * wt;
        s.sw += wt;
    });
    return s;
}

inline void BloomPixel(const SBloomValues& b, const float c[3], int l0, const SBloomSums& s, uint16_t* d)
{
    const float sr = s.acc[0], sg = s.acc[1], sb = s.acc[2], sl = s.acc[3];
    const float k = (1.0f / s.sw) * kInv65535;
    const float ml = sl * k;
    const float m[3] = {sr * k, sg * k, sb * k};
    const float jf = s.spread * k * 65535.0f;
    const int j = jf == jf ? (int)MinF(jf, 65535.0f) : 0;
    const float yv = KQ_temp_table[j];
    const float mask = KQ_temp2_table[l0];
    for (int ch = 0; ch < 3; ++ch) {
        const float bl = ((m[ch] - ml) * yv + m[ch]) * b.tint[ch];
        const float out = (1.0f - mask) * c[ch] + (c[ch] * (1.0f - b.dim) + bl * (1.7f * bl) * b.dim) * mask;
        d[ch] = WriteUnit(ClampF(out, 0.0f, 1.0f));
    }
}

void KQ_Task_calcPixelImageBloom(TaskFuncParams t)
{
    const STaskValues* v = static_cast<const STaskValues*>(t.taskvalues);
    SBloomValues b;
    b.p = t.params;
    b.lw = LumWeights(b.p, 16384.0f);
    b.walk = RecordNeighbourhood(v->kernelsize, v->loopstep, b.p);
    const float a = (v->colr + v->colg + v->colb) * 0.33333f + 1.0f;
    b.tint[0] = a - v->colr;
    b.tint[1] = a - v->colg;
    b.tint[2] = a - v->colb;
    b.dim = v->strength;
    const int sx = v->sizex;
    const uint16_t* src = v->source;
    auto colour = [&](int x, int y, float c[3]) {
        const uint16_t* px = src + ((size_t)y * sx + x) * 3;
        c[0] = ReadUnit(px[0]);
        c[1] = ReadUnit(px[1]);
        c[2] = ReadUnit(px[2]);
        return LumIndex(b.p, c[0], c[1], c[2]);
    };
    constexpr int N = kRunPixels;
    for (int y = t.first; y < t.end; ++y)
        for (int x = 0; x < sx;) {
            if (x + N - 1 < sx && PlaneInside(x, y) && PlaneInside(x + N - 1, y)) {
                float c[N][3];
                int l0[N];
                for (int j = 0; j < N; ++j) l0[j] = colour(x + j, y, c[j]);
                SBloomSums s[N];
                BloomRun<N>(x, y, l0, s);
                for (int j = 0; j < N; ++j) BloomPixel(b, c[j], l0[j], s[j], v->dest + ((size_t)y * sx + x + j) * 3);
                x += N;
            } else {
                float c[3];
                const int l0 = colour(x, y, c);
                BloomPixel(b, c, l0, BloomSums(b, src, sx, x, y, l0), v->dest + ((size_t)y * sx + x) * 3);
                ++x;
            }
        }
}

}  // namespace

extern "C" {

int KQ_calcPixelImageSmooth(int sizex, int sizey, unsigned short* source, unsigned short* destination, int,
                            int destinationBytesPerPixel, KQ_Params* params)
{
    unsigned char* planes = nullptr;
    uint16_t* staging = StagingWithPlanes(sizex, sizey, destinationBytesPerPixel, &planes);
    if (!staging) return KQ_ERR_NOMEMORY;
    PrepareNeighbourhood(__func__, sizex, sizey, source, staging, params, false, planes);
    TaskParamsV.power = (0.999f * params->p[1][0] + 0.001f) * 2.0f;
    RunValuePass(KQ_TaskPre1_calcPixelImageSmooth, params);
    RunMaskTablePass(KQ_temp2_table, params->p[2], params);
    RunAndCopy(KQ_Task_calcPixelImageSmooth, params, sizex, sizey, staging, destination);
    return KQ_OK;
}

int KQ_calcPixelChannelSmooth(int sizex, int sizey, unsigned short* source, unsigned short* destination, int,
                              int destinationBytesPerPixel, KQ_Params* params)
{
    unsigned char* planes = nullptr;
    uint16_t* staging = StagingWithPlanes(sizex, sizey, destinationBytesPerPixel, &planes);
    if (!staging) return KQ_ERR_NOMEMORY;
    PrepareNeighbourhood(__func__, sizex, sizey, source, staging, params, false, planes);
    s_Smooth.smoothr = params->p[1][0];
    s_Smooth.smoothg = params->p[2][0];
    s_Smooth.smoothb = params->p[3][0];
    RunValuePass(KQ_TaskPre1_calcPixelChannelSmooth, params);
    RunAndCopy(KQ_Task_calcPixelChannelSmooth, params, sizex, sizey, staging, destination);
    return KQ_OK;
}

static int RunColorSmooth(const char* kernel, int sizex, int sizey, unsigned short* source,
                          unsigned short* destination, int destinationBytesPerPixel, KQ_Params* params,
                          void (*pre1)(TaskFuncParams), void (*main)(TaskFuncParams))
{
    unsigned char* planes = nullptr;
    uint16_t* staging = StagingWithPlanes(sizex, sizey, destinationBytesPerPixel, &planes);
    if (!staging) return KQ_ERR_NOMEMORY;
    PrepareNeighbourhood(kernel, sizex, sizey, source, staging, params, false, planes);
    TaskParamsV.power = (0.999f * params->p[1][0] + 0.001f) * 2.0f;
    TaskParamsV.colr = params->p[2][2];
    TaskParamsV.colg = params->p[2][3];
    TaskParamsV.colb = params->p[2][4];
    const KQ_float3 target = KQ_normalize(TaskParamsV.colr + 0.001f, TaskParamsV.colg + 0.001f, TaskParamsV.colb + 0.001f);
    s_Smooth.targetr = target.x;
    s_Smooth.targetg = target.y;
    s_Smooth.targetb = target.z;
    RunValuePass(pre1, params);
    RunAndCopy(main, params, sizex, sizey, staging, destination);
    return KQ_OK;
}

int KQ_calcPixelColorSmooth(int sizex, int sizey, unsigned short* source, unsigned short* destination, int,
                            int destinationBytesPerPixel, KQ_Params* params)
{
    return RunColorSmooth(__func__, sizex, sizey, source, destination, destinationBytesPerPixel, params,
                          KQ_TaskPre1_calcPixelColorSmooth, KQ_Task_calcPixelColorSmooth);
}

int KQ_calcPixelSkySmooth(int sizex, int sizey, unsigned short* source, unsigned short* destination, int,
                          int destinationBytesPerPixel, KQ_Params* params)
{
    return RunColorSmooth(__func__, sizex, sizey, source, destination, destinationBytesPerPixel, params,
                          KQ_TaskPre1_calcPixelSkySmooth, KQ_Task_calcPixelSkySmooth);
}

int KQ_calcPixelImageBloom(int sizex, int sizey, unsigned short* source, unsigned short* destination, int,
                           int destinationBytesPerPixel, KQ_Params* params)
{
    unsigned char* planes = nullptr;
    uint16_t* staging = StagingWithPlanes(sizex, sizey, destinationBytesPerPixel, &planes);
    if (!staging) return KQ_ERR_NOMEMORY;
    PrepareNeighbourhood(__func__, sizex, sizey, source, staging, params, true, planes);
    TaskParamsV.strength = 0.5f * params->p[1][0];
    float r = 0.0f, g = 0.0f, b = 0.0f;
    KQ_UI_GetRGBFromTemperatur(&r, &g, &b, 1000.0f + 15500.0f * params->p[2][0]);
    TaskParamsV.colr = r;
    TaskParamsV.colg = g;
    TaskParamsV.colb = b;
    RunValuePass(KQ_TaskPre1_calcPixelImageBloom, params);
    RunMaskTablePass(KQ_temp2_table, params->p[3], params);
    RunAndCopy(KQ_Task_calcPixelImageBloom, params, sizex, sizey, staging, destination);
    return KQ_OK;
}

}  // extern "C"
