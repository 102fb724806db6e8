// Painting styles.
//
//   Oilpaint:       a pixel darker or brighter than three quarters of its window becomes the
//                   window mean; the others stay.
//   ArtworkEnhance: f = 1 + sum w sign(a - L) |a - L|^e / sum w around the bilateral mean a,
//                   out = c f.
//   WaxPaint:       shade t = k^e (1 + e/2) of the cosine k between the luminance relief's normal
//                   and a light; out = c t.  Plastics: out = max(c, t).
//   ComicPaint:     edge value from sum w |dL|^q, contour colour where it is high, the window
//                   mean solarised and its brightness posterised elsewhere.
//   PencilPaint:    grey pencil value 1 - ((sum w |dL|^a / sum w - 0.4) 1.66666)^h, masked.
// Oilpaint and ComicPaint read neighbours' colours and stage their result; the others read
// neighbours only from a luminance plane and write the destination directly.
#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <cstring>

#include "kernels/filterframe.h"
#include "kernels/kernels.h"

using namespace KQFilter;

typedef float V4 __attribute__((vector_size(16)));

namespace {

struct SPaintValues {
    float exponent = 0.0f;                 // ArtworkEnhance response, Wax/Plastics light, Pencil hardness
    float lightx = 0.0f, lighty = 0.0f, lightz = 0.0f;
    float solarize = 0.0f, posterize = 0.0f;
    float liner = 0.0f, lineg = 0.0f, lineb = 0.0f;
    const float* lumplane = nullptr;       // Wax and Plastics: luminance / 65535 as floats
};
SPaintValues s_Paint;

// Half-widths of the window rows as the walks of Wax, Plastics, Comic and Pencil read them:
// the rows the execution front filled for the registry radius, width 0 beyond them, so that a
// kernel radius that is forced or rounds past the front's never reads widths of another run.
int32_t s_PaintRows[1001];
// Wax and Plastics: signed and absolute derivative weights, index d + 500.
float s_SignedWeight[1001];
float s_AbsWeight[1001];

// The front's half size for a registry radius: max(1, trunc(trunc(radius) * quality)).
int FrontRows(float registryRadius, const KQ_Params* p)
{
    const float rr = registryRadius == registryRadius ? std::clamp(registryRadius, 0.0f, 100000.0f) : 0.0f;
    const float kh = (float)(int)rr * p->unit_kernel_multiplier;
    const int h = kh == kh ? (int)std::clamp(kh, 0.0f, 500.0f) : 0;
    return std::max(1, h);
}

// Fills s_PaintRows from lx for the front's rows and returns the widest half-width that a walk
// of radius r reads (at least r).
int FillPaintRows(float registryRadius, int r, const KQ_Params* p)
{
    const int kh = FrontRows(registryRadius, p);
    for (int ky = -500; ky <= 500; ++ky)
        s_PaintRows[500 + ky] = std::abs(ky) <= kh ? std::clamp((int)p->lx[500 + ky], 0, 500) : 0;
    int c = r;
    for (int ky = -r; ky <= r; ++ky) c = std::max(c, (int)s_PaintRows[500 + ky]);
    return std::min(c, 500);
}

SNeighbourhood PaintWalk(int r, const KQ_Params* p)
{
    SNeighbourhood w = RecordNeighbourhood(r, 1, p);
    std::memcpy(w.lx, s_PaintRows, sizeof w.lx);
    return w;
}

inline float LumF(const KQ_Params* p, const uint16_t* px)
{
    return p->lumr * ((float)px[0] * kInv65535) + p->lumg * ((float)px[1] * kInv65535) +
           p->lumb * ((float)px[2] * kInv65535);
}
inline int LumI(float l)
{
    // Clamp before the conversion: an infinite or huge luminance has no int value.
    const float f = 65535.0f * l;
    return f == f ? (int)std::clamp(f, 0.0f, 65535.0f) : 0;
}

uint16_t* Staging(int sizex, int sizey, int destinationBytesPerPixel)
{
    return static_cast<uint16_t*>(Scratch(PictureBytes(sizex, sizey, std::max(destinationBytesPerPixel, 6))));
}

void SetPicture(int sizex, int sizey, unsigned short* source, uint16_t* dest)
{
    TaskParamsV.sizex = sizex;
    TaskParamsV.sizey = sizey;
    TaskParamsV.source = source;
    TaskParamsV.dest = dest;
}

void RunMain(void (*task)(TaskFuncParams), KQ_Params* params, int sizey)
{
    RunMainPass(task, params, sizey, 1);
}

// --- Oilpaint ----------------------------------------------------------------------------

void KQ_Task_calcPixelOilpaint(TaskFuncParams t)
{
    const STaskValues* v = static_cast<const STaskValues*>(t.taskvalues);
    const KQ_Params* p = t.params;
    const SLumWeights lw = LumWeights(p, 16384.0f);
    const SNeighbourhood walk = RecordNeighbourhood(v->kernelsize, v->loopstep, p);
    const int sx = v->sizex;
    for (int y = t.first; y < t.end; ++y)
        for (int x = 0; x < sx; ++x) {
            const uint16_t* px = v->source + ((size_t)y * sx + x) * 3;
            const int i0 = LumI(LumF(p, px));
            int64_t sr = 0, sg = 0, sb = 0;
            int n = 0, darker = 0;
            Walk(walk, x, y, [&](int, int, int qx, int qy) {
                const uint16_t* q = v->source + ((size_t)qy * sx + qx) * 3;
                sr += q[0];
                sg += q[1];
                sb += q[2];
                ++n;
                darker += Lum14(lw, q) < i0;
            });
            uint16_t* d = v->dest + ((size_t)y * sx + x) * 3;
            if ((n >> 2) < darker && darker < ((3 * n) >> 2)) {
                for (int ch = 0; ch < 3; ++ch) d[ch] = WriteUnit(ReadUnit(px[ch]));
            } else {
                const float inv = 1.0f / (float)n;
                const float s[3] = {(float)sr, (float)sg, (float)sb};
                for (int ch = 0; ch < 3; ++ch) d[ch] = WriteUnit(s[ch] * kInv65535 * inv);
            }
        }
}

// --- ArtworkEnhance ----------------------------------------------------------------------

void KQ_TaskPre1_calcPixelArtworkEnhance(TaskFuncParams t)
{
    const float e = s_Paint.exponent;
    for (int i = t.first; i < t.end; ++i) {
        const float x = (float)i * kInv65535;
        KQ_temp_table[i] = powf(x, e);
        KQ_temp3_table[i] = 1.0f / (x + 0.001f);
    }
}

void KQ_Task_calcPixelArtworkEnhance(TaskFuncParams t)
{
    const STaskValues* v = static_cast<const STaskValues*>(t.taskvalues);
    const KQ_Params* p = t.params;
    const SNeighbourhood walk = RecordNeighbourhood(v->kernelsize, v->loopstep, p);
    const int sx = v->sizex;
    const uint16_t* plane = v->lumbuffer;
    for (int y = t.first; y < t.end; ++y)
        for (int x = 0; x < sx; ++x) {
            const uint16_t* px = v->source + ((size_t)y * sx + x) * 3;
            const int i0 = LumI(LumF(p, px));
            float sa = 0.0f, sw = 0.0f;
            Walk(walk, x, y, [&](int kx, int ky, int qx, int qy) {
                const int l = plane[(size_t)qy * sx + qx];
                const float w = localexp[ky + 500][kx + 500] * KQ_temp3_table[std::abs(i0 - l)];
                sa += (float)l * kInv65535 * w;
                sw += w;
            });
            const int a = LumI(sa / sw);
            float s = 0.0f, ws = 0.0f;
            Walk(walk, x, y, [&](int kx, int ky, int qx, int qy) {
                const int delta = a - (int)plane[(size_t)qy * sx + qx];
                const int ad = std::abs(delta);
                const float w = localexp[ky + 500][kx + 500] * KQ_temp3_table[ad];
                s += (float)((delta > 0) - (delta < 0)) * w * KQ_temp_table[ad];
                ws += w;
            });
            const float f = 1.0f + s / ws;
            uint16_t* d = v->dest + ((size_t)y * sx + x) * 3;
            for (int ch = 0; ch < 3; ++ch) d[ch] = WriteUnit(ClampF(ReadUnit(px[ch]) * f, 0.0f, 1.0f));
        }
}

// --- WaxPaint and Plastics ---------------------------------------------------------------

void KQ_TaskPre2_calcPixelWaxPaint(TaskFuncParams t)
{
    const STaskValues* v = static_cast<const STaskValues*>(t.taskvalues);
    const SLumWeights lw = LumWeights(t.params, 16384.0f);
    float* plane = const_cast<float*>(s_Paint.lumplane);
    for (int y = t.first; y < t.end; ++y)
        for (int x = 0; x < v->sizex; ++x) {
            const size_t i = (size_t)y * v->sizex + x;
            plane[i] = (float)Lum14(lw, v->source + i * 3) * kInv65535;
        }
}

void KQ_TaskPre1_calcPixelWaxPaint(TaskFuncParams t)
{
    const float e = s_Paint.exponent;
    for (int i = t.first; i < t.end; ++i) KQ_temp_table[i] = powf((float)i * kInv65535, e) * (1.0f + e * 0.5f);
}

// The shade t of the relief around (x, y): gradient from the derivative weights, its cosine
// to the light, looked up in the shade curve.
inline float ReliefShade(const SNeighbourhood& walk, const float* plane, int sx, int x, int y, float l0)
{
    float gx = 0.0f, gy = 0.0f, ax = 0.0f, ay = 0.0f;
    Walk(walk, x, y, [&](int kx, int ky, int qx, int qy) {
        const float dl = l0 - plane[(size_t)qy * sx + qx];
        gx += dl * s_SignedWeight[kx + 500];
        gy += dl * s_SignedWeight[ky + 500];
        ax += s_AbsWeight[kx + 500];
        ay += s_AbsWeight[ky + 500];
    });
    if (ax > 0.0f) gx = 10.0f * gx / ax;
    if (ay > 0.0f) gy = 10.0f * gy / ay;
    const float lx = s_Paint.lightx, ly = s_Paint.lighty, lz = s_Paint.lightz;
    const float k = std::fabs(gx * lx + gy * ly + lz) /
                    (std::sqrt(gx * gx + gy * gy + 1.0f) * std::sqrt(lx * lx + ly * ly + lz * lz));
    return KQ_temp_table[LumI(k)];
}

template <bool lighten>
void ReliefTask(TaskFuncParams t)
{
    const STaskValues* v = static_cast<const STaskValues*>(t.taskvalues);
    const KQ_Params* p = t.params;
    const SNeighbourhood walk = PaintWalk(v->kernelsize, p);
    const int sx = v->sizex;
    for (int y = t.first; y < t.end; ++y)
        for (int x = 0; x < sx; ++x) {
            const uint16_t* px = v->source + ((size_t)y * sx + x) * 3;
            const float shade = ReliefShade(walk, s_Paint.lumplane, sx, x, y, LumF(p, px));
            uint16_t* d = v->dest + ((size_t)y * sx + x) * 3;
            for (int ch = 0; ch < 3; ++ch) {
                const float c = ReadUnit(px[ch]);
                d[ch] = WriteUnit(ClampF(lighten ? std::max(c, shade) : c * shade, 0.0f, 1.0f));
            }
        }
}

void KQ_Task_calcPixelWaxPaint(TaskFuncParams t) { ReliefTask<false>(t); }
void KQ_TaskPre2_calcPixelPlastics(TaskFuncParams t) { KQ_TaskPre2_calcPixelWaxPaint(t); }
void KQ_TaskPre1_calcPixelPlastics(TaskFuncParams t) { KQ_TaskPre1_calcPixelWaxPaint(t); }
void KQ_Task_calcPixelPlastics(TaskFuncParams t) { ReliefTask<true>(t); }

// --- ComicPaint --------------------------------------------------------------------------

// Range weight 1 / (x + 0.05) and edge response x^(q + 0.001) of a luminance difference side
// by side, so that a sample touches one cache line for both.
struct SEdgePair {
    float weight, response;
};
alignas(64) SEdgePair s_EdgePair[65536];

void KQ_TaskPre1_calcPixelComicPaint(TaskFuncParams t)
{
    const float e = s_Paint.exponent + 0.001f;
    for (int i = t.first; i < t.end; ++i) {
        const float x = (float)i * kInv65535;
        s_EdgePair[i].response = powf(x, e);
        s_EdgePair[i].weight = 1.0f / (x + 0.05f);
    }
}

// The comic window: every second row and column; a clipped side starts exactly at the edge.
template <class F>
inline void ComicWalk(int r, int sizex, int sizey, bool pano, int x, int y, F&& f)
{
    const int ky1 = pano ? -r : std::max(-r, -y);
    const int ky2 = pano ? r : std::min(r, sizey - 1 - y);
    for (int ky = ky1; ky <= ky2; ky += 2) {
        const int h = s_PaintRows[500 + ky];
        const int kx1 = pano ? -h : std::max(-h, -x);
        const int kx2 = pano ? h : std::min(h, sizex - 1 - x);
        const int qy = pano ? WrapIndex(y + ky, sizey) : y + ky;
        for (int kx = kx1; kx <= kx2; kx += 2) f(kx, ky, pano ? WrapIndex(x + kx, sizex) : x + kx, qy);
    }
}

inline void ComicPixel(const uint16_t* px, float e, const float m[3], const KQ_Params* p, uint16_t* d)
{
    const float l0 = LumF(p, px);
    float mm[3] = {m[0], m[1], m[2]};
    // Solarisation: the mean's brightness folds back above 1.
    float u = std::fmod(l0 * s_Paint.solarize, 2.0f);
    if (u > 1.0f) u = 2.0f - u;
    if (u > 0.0f && l0 > 0.0f) {
        const KQ_float3 n = KQ_normalize(mm[0], mm[1], mm[2]);
        mm[0] = n.x;
        mm[1] = n.y;
        mm[2] = n.z;
        const float k = std::max(std::max(mm[0], mm[1]), mm[2]);
        for (float& c : mm) c = k > 0.0f ? c * u / k : c * k * u;
    }
    const float q = 1.0f - std::sqrt(std::sqrt(e));
    const float edge = e < 0.0f ? 1.0f : q * q;
    const float st = s_Paint.posterize;
    const float poster = (l0 - 0.5f * std::fmod(l0, st)) / (l0 > 0.0f ? l0 : 0.001f);
    const float line[3] = {s_Paint.liner, s_Paint.lineg, s_Paint.lineb};
    for (int ch = 0; ch < 3; ++ch)
        d[ch] = WriteUnit(ClampF((std::log2(1.0f + mm[ch]) * edge + line[ch] * (1.0f - edge)) * poster, 0.0f, 1.0f));
}

// The comic window of a pixel that reaches no edge, as one list (built per run on the calling
// thread): the same offsets in the same order as ComicWalk.
SInsideWalk s_ComicInside;
// Lum14 of every pixel at preview sizes (null above them: the walk computes it).
int32_t* s_ComicLum = nullptr;

void KQ_TaskPre2_calcPixelComicPaint(TaskFuncParams t)
{
    const STaskValues* v = static_cast<const STaskValues*>(t.taskvalues);
    const SLumWeights lw = LumWeights(t.params, 16384.0f);
    for (size_t i = (size_t)t.first * v->sizex, e = (size_t)t.end * v->sizex; i < e; ++i)
        s_ComicLum[i] = Lum14(lw, v->source + i * 3);
}

// Sums {sum w R, sum w G, sum w B, sum w} and sum w |dL|^q of a comic window.
struct SComicSums {
    V4 acc = {0.0f, 0.0f, 0.0f, 0.0f};
    float st = 0.0f;
    int n = 0;
};

// The sums of N neighbouring inside pixels (index p .. p + N - 1, centre luminance i0[j]) in
// one pass over the list, each pixel's sums in the list's order.
template <int N>
inline void ComicRun(const uint16_t* src, const int32_t* lum, size_t p, const int* i0, SComicSums* s)
{
    V4 acc[N];
    float st[N];
    for (int j = 0; j < N; ++j) {
        acc[j] = V4{0.0f, 0.0f, 0.0f, 0.0f};
        st[j] = 0.0f;
    }
    s_ComicInside.ForEach(p, [&](size_t i, float spatial) {
        for (int j = 0; j < N; ++j) {
            const uint16_t* q = src + (i + j) * 3;
            const SEdgePair ep = s_EdgePair[std::abs(i0[j] - lum[i + j])];
            const float w = spatial * ep.weight;
            st[j] += w * ep.response;
            acc[j] += V4{(float)q[0], (float)q[1], (float)q[2], 1.0f} * w;
        }
    });
    for (int j = 0; j < N; ++j) {
        s[j].acc = acc[j];
        s[j].st = st[j];
        s[j].n = (int)s_ComicInside.offset.size();
    }
}

// The pixel from its window's sums.
inline void ComicFinish(const uint16_t* px, const SComicSums& s, const KQ_Params* p, uint16_t* d)
{
    const float sr = s.acc[0], sg = s.acc[1], sb = s.acc[2], sw = s.acc[3];
    float e, m[3];
    if (s.n == 0) {
        e = -1.0f;
        m[0] = m[1] = m[2] = 0.0f;
    } else if (sw > 0.0f) {
        e = 2.0f * (s.st / sw - 0.5f);
        m[0] = sr / sw * kInv65535;
        m[1] = sg / sw * kInv65535;
        m[2] = sb / sw * kInv65535;
    } else {
        e = 2.0f * (s.st - 0.5f);
        m[0] = sr;
        m[1] = sg;
        m[2] = sb;
    }
    ComicPixel(px, e, m, p, d);
}

constexpr int kComicRun = 4;

void KQ_Task_calcPixelComicPaint(TaskFuncParams t)
{
    const STaskValues* v = static_cast<const STaskValues*>(t.taskvalues);
    const KQ_Params* p = t.params;
    const SLumWeights lw = LumWeights(p, 16384.0f);
    const bool pano = KQ_UI_GetPanoramaMode() != 0;
    const int sx = v->sizex;
    const uint16_t* src = v->source;
    const int32_t* lum = s_ComicLum;
    const SInsideWalk& in = s_ComicInside;
    constexpr int N = kComicRun;
    for (int y = t.first; y < t.end; ++y)
        for (int x = 0; x < sx;) {
            const size_t i = (size_t)y * sx + x;
            if (lum && x + N - 1 < sx && in.Inside(x, y) && in.Inside(x + N - 1, y)) {
                int i0[N];
                for (int j = 0; j < N; ++j) i0[j] = LumI(LumF(p, src + (i + j) * 3));
                SComicSums s[N];
                ComicRun<N>(src, lum, i, i0, s);
                for (int j = 0; j < N; ++j) ComicFinish(src + (i + j) * 3, s[j], p, v->dest + (i + j) * 3);
                x += N;
                continue;
            }
            const uint16_t* px = src + i * 3;
            const int i0 = LumI(LumF(p, px));
            SComicSums s;
            if (lum && in.Inside(x, y)) {
                ComicRun<1>(src, lum, i, &i0, &s);
            } else {
                ComicWalk(v->kernelsize, sx, v->sizey, pano, x, y, [&](int kx, int ky, int qx, int qy) {
                    const uint16_t* q = src + ((size_t)qy * sx + qx) * 3;
                    const SEdgePair ep = s_EdgePair[std::abs(i0 - Lum14(lw, q))];
                    const float w = localexp[ky + 500][kx + 500] * ep.weight;
                    s.st += w * ep.response;
                    s.acc += V4{(float)q[0], (float)q[1], (float)q[2], 1.0f} * w;
                    ++s.n;
                });
            }
            ComicFinish(px, s, p, v->dest + i * 3);
            ++x;
        }
}

// --- PencilPaint -------------------------------------------------------------------------

void KQ_TaskPre1_calcPixelPencilPaint(TaskFuncParams t)
{
    const float a = TaskParamsV.power, h = s_Paint.exponent;
    for (int i = t.first; i < t.end; ++i) {
        const float x = (float)i * kInv65535;
        KQ_temp_table[i] = powf(x, a + 0.001f);
        KQ_temp3_table[i] = powf(x, h);
        KQ_temp4_table[i] = 1.0f / (x + 0.05f);
    }
}

// The pencil window of a pixel that reaches no edge, as one list (built per run on the calling
// thread).
SInsideWalk s_PencilInside;

// The sums {sum w, sum w |dL|^a} of N neighbouring inside pixels (plane index p .. p + N - 1,
// centre luminance i0[j]) in one pass over the list, each pixel's sums in the list's order.
template <int N>
inline void PencilRun(const uint16_t* plane, size_t p, const int* i0, float* sw, float* st)
{
    float w0[N], t0[N];
    for (int j = 0; j < N; ++j) w0[j] = t0[j] = 0.0f;
    s_PencilInside.ForEach(p, [&](size_t i, float spatial) {
        const uint16_t* q = plane + i;
        for (int j = 0; j < N; ++j) {
            const int ad = std::abs(i0[j] - (int)q[j]);
            const float w = spatial * KQ_temp4_table[ad];
            w0[j] += w;
            t0[j] += w * KQ_temp_table[ad];
        }
    });
    for (int j = 0; j < N; ++j) {
        sw[j] = w0[j];
        st[j] = t0[j];
    }
}

constexpr int kPencilRun = 8;

// The run of kPencilRun pixels, with the pixels as vector lanes where the processor has them.
__attribute__((target_clones("avx2", "default"))) void PencilRunWide(const uint16_t* plane, size_t p, const int* i0,
                                                                     float* sw, float* st)
{
    PencilRun<kPencilRun>(plane, p, i0, sw, st);
}

void KQ_Task_calcPixelPencilPaint(TaskFuncParams t)
{
    const STaskValues* v = static_cast<const STaskValues*>(t.taskvalues);
    const KQ_Params* p = t.params;
    const SNeighbourhood walk = PaintWalk(v->kernelsize, p);
    const int sx = v->sizex;
    const uint16_t* plane = v->lumbuffer;
    const SInsideWalk& in = s_PencilInside;
    auto finish = [&](size_t i, int i0, float sw, float st) {
        const uint16_t* px = v->source + i * 3;
        const float b = (st / sw - 0.4f) * 1.66666f;
        const float g = b < 0.0f ? 1.0f : 1.0f - KQ_temp3_table[LumI(b)];
        const float mask = KQ_temp2_table[i0];
        uint16_t* d = v->dest + i * 3;
        for (int ch = 0; ch < 3; ++ch) d[ch] = WriteUnit(ClampF(ReadUnit(px[ch]) * (1.0f - mask) + mask * g, 0.0f, 1.0f));
    };
    constexpr int N = kPencilRun;
    for (int y = t.first; y < t.end; ++y)
        for (int x = 0; x < sx;) {
            const size_t i = (size_t)y * sx + x;
            if (x + N - 1 < sx && in.Inside(x, y) && in.Inside(x + N - 1, y)) {
                int i0[N];
                for (int j = 0; j < N; ++j) i0[j] = LumI(LumF(p, v->source + (i + j) * 3));
                float sw[N], st[N];
                PencilRunWide(plane, i, i0, sw, st);
                for (int j = 0; j < N; ++j) finish(i + j, i0[j], sw[j], st[j]);
                x += N;
                continue;
            }
            const int i0 = LumI(LumF(p, v->source + i * 3));
            float sw = 0.0f, st = 0.0f;
            if (in.Inside(x, y)) {
                PencilRun<1>(plane, i, &i0, &sw, &st);
            } else {
                Walk(walk, x, y, [&](int kx, int ky, int qx, int qy) {
                    const int ad = std::abs(i0 - (int)plane[(size_t)qy * sx + qx]);
                    const float w = localexp[ky + 500][kx + 500] * KQ_temp4_table[ad];
                    sw += w;
                    st += w * KQ_temp_table[ad];
                });
            }
            finish(i, i0, sw, st);
            ++x;
        }
}

// Radius of the styles without a loop step, from the kernel's row: at least 1.
int SmallRadius(const char* kernel, const KQ_Params* p, bool* rawPositive)
{
    return RowRadius(kernel, p, false, nullptr, rawPositive);
}

// Spatial weights with the flat scale 1 / r^2 (`zeroScale` when the raw radius was 0) filled
// to the columns the paint rows reach.
void FlatSpatialWeights(int r, int cols, float scale)
{
    TaskParamsV.kernelcols = cols;
    TaskParamsV.kernelscale = scale;
    KQ_FillSpatialWeights(r, cols, scale);
}

int RunRelief(const char* kernel, int sizex, int sizey, unsigned short* source, unsigned short* destination,
              KQ_Params* params, void (*pre2)(TaskFuncParams), void (*pre1)(TaskFuncParams),
              void (*main)(TaskFuncParams))
{
    float* plane = static_cast<float*>(Scratch(PictureBytes(sizex, sizey, 4)));
    if (!plane) return KQ_ERR_NOMEMORY;
    const int r = SmallRadius(kernel, params, nullptr);
    SetPicture(sizex, sizey, source, destination);
    TaskParamsV.kernelsize = r;
    TaskParamsV.loopstep = 1;
    s_Paint.lumplane = plane;
    s_Paint.exponent = 2.0f * params->p[1][0] + 0.001f;
    s_Paint.lightx = params->p[2][0] - 0.5f;
    s_Paint.lighty = params->p[2][1] - 0.5f;
    s_Paint.lightz = 0.1f;
    RunRowPass(pre2, params, sizey);
    // Derivative weights S[d] = sign(d) r / (|d| + 1) and |S[d]|, as far as the walk reads.
    const int cols = FillPaintRows(50.0f * params->p[0][0] * params->previewscalingfactor, r, params);
    TaskParamsV.kernelcols = cols;
    for (int d = -cols; d <= cols; ++d) {
        const float s = d == 0 ? 0.0f : (d > 0 ? 1.0f : -1.0f) * (float)r / (float)(std::abs(d) + 1);
        s_SignedWeight[d + 500] = s;
        s_AbsWeight[d + 500] = std::fabs(s);
    }
    RunValuePass(pre1, params);
    RunMain(main, params, sizey);
    return KQ_OK;
}

}  // namespace

extern "C" {

int KQ_calcPixelOilpaint(int sizex, int sizey, unsigned short* source, unsigned short* destination, int,
                         int destinationBytesPerPixel, KQ_Params* params)
{
    uint16_t* staging = Staging(sizex, sizey, destinationBytesPerPixel);
    if (!staging) return KQ_ERR_NOMEMORY;
    int ls = 1;
    const int r = RowRadius(__func__, params, true, &ls, nullptr);
    SetPicture(sizex, sizey, source, staging);
    TaskParamsV.kernelsize = r;
    TaskParamsV.loopstep = ls;
    TaskParamsV.kernelcols = WalkColumns(r, params);
    RunMain(KQ_Task_calcPixelOilpaint, params, sizey);
    CopyPicture(destination, staging, PictureBytes(sizex, sizey, 6));
    return KQ_OK;
}

int KQ_calcPixelArtworkEnhance(int sizex, int sizey, unsigned short* source, unsigned short* destination, int,
                               int, KQ_Params* params)
{
    uint16_t* plane = static_cast<uint16_t*>(Scratch(PictureBytes(sizex, sizey, 2)));
    if (!plane) return KQ_ERR_NOMEMORY;
    SetPicture(sizex, sizey, source, destination);
    PrepareBilateral(__func__, params, eWeightsFlat);
    TaskParamsV.lumbuffer = plane;
    RunLuminancePlanePass(params);
    s_Paint.exponent = 0.5f - 0.5f * params->p[1][0] + 0.001f;
    RunValuePass(KQ_TaskPre1_calcPixelArtworkEnhance, params);
    RunMain(KQ_Task_calcPixelArtworkEnhance, params, sizey);
    return KQ_OK;
}

int KQ_calcPixelWaxPaint(int sizex, int sizey, unsigned short* source, unsigned short* destination, int, int,
                         KQ_Params* params)
{
    return RunRelief(__func__, sizex, sizey, source, destination, params, KQ_TaskPre2_calcPixelWaxPaint,
                     KQ_TaskPre1_calcPixelWaxPaint, KQ_Task_calcPixelWaxPaint);
}

int KQ_calcPixelPlastics(int sizex, int sizey, unsigned short* source, unsigned short* destination, int, int,
                         KQ_Params* params)
{
    return RunRelief(__func__, sizex, sizey, source, destination, params, KQ_TaskPre2_calcPixelPlastics,
                     KQ_TaskPre1_calcPixelPlastics, KQ_Task_calcPixelPlastics);
}

int KQ_calcPixelComicPaint(int sizex, int sizey, unsigned short* source, unsigned short* destination, int,
                           int destinationBytesPerPixel, KQ_Params* params)
{
    // At preview sizes the staging area has the luminance plane behind it.
    const bool withPlane = PictureBytes(sizex, sizey, 1) <= WalkPlanesLimit();
    SScratchPlan plan;
    plan.Add(PictureBytes(sizex, sizey, std::max(destinationBytesPerPixel, 6)));
    const size_t lumAt = withPlane ? plan.Add(PictureBytes(sizex, sizey, 4)) : 0;
    char* scratch = static_cast<char*>(Scratch(plan.Total()));
    if (!scratch) return KQ_ERR_NOMEMORY;
    uint16_t* staging = reinterpret_cast<uint16_t*>(scratch);
    s_ComicLum = withPlane ? reinterpret_cast<int32_t*>(scratch + lumAt) : nullptr;
    bool rawPositive = false;
    const int r = SmallRadius(__func__, params, &rawPositive);
    SetPicture(sizex, sizey, source, staging);
    TaskParamsV.kernelsize = r;
    TaskParamsV.loopstep = 2;
    const int cols = FillPaintRows(50.0f * params->p[0][0] * params->previewscalingfactor, r, params);
    FlatSpatialWeights(r, cols, rawPositive ? 1.0f / (float)(r * r) : 1.0f);
    s_Paint.exponent = 1.0f - (0.08f * params->p[1][0] + 0.82f);
    s_Paint.solarize = 1.0f + 2.0f * params->p[2][0];
    s_Paint.posterize = (0.3f - 0.3f * params->p[3][0]) * 0.99f + 0.005f;
    s_Paint.liner = params->p[4][2];
    s_Paint.lineg = params->p[4][3];
    s_Paint.lineb = params->p[4][4];
    RunValuePass(KQ_TaskPre1_calcPixelComicPaint, params);
    if (s_ComicLum) {
        SNeighbourhood window = PaintWalk(r, params);
        window.ls = 2;
        BuildInsideWalk(window, s_ComicInside);
        RunRowPass(KQ_TaskPre2_calcPixelComicPaint, params, sizey);
    }
    RunMain(KQ_Task_calcPixelComicPaint, params, sizey);
    CopyPicture(destination, staging, PictureBytes(sizex, sizey, 6));
    return KQ_OK;
}

int KQ_calcPixelPencilPaint(int sizex, int sizey, unsigned short* source, unsigned short* destination, int, int,
                            KQ_Params* params)
{
    uint16_t* plane = static_cast<uint16_t*>(Scratch(PictureBytes(sizex, sizey, 2)));
    if (!plane) return KQ_ERR_NOMEMORY;
    const float psf = params->previewscalingfactor;
    const float rf = 25.0f * psf * params->unit_kernel_multiplier;
    const int raw = rf == rf ? (int)std::clamp(rf, 0.0f, 500.0f) : 0;
    const int r = std::max(raw, 2);
    SetPicture(sizex, sizey, source, destination);
    TaskParamsV.kernelsize = r;
    TaskParamsV.loopstep = 1;
    TaskParamsV.lumbuffer = plane;
    RunLuminancePlanePass(params);
    const int cols = FillPaintRows(25.0f * psf, r, params);
    FlatSpatialWeights(r, cols, raw < 2 ? 0.25f : 1.0f / (float)(r * r));
    TaskParamsV.power = 1.0f - (0.16f * params->p[0][0] + 0.74f);
    s_Paint.exponent = (1.0f - params->p[1][0]) * 0.5f + 0.4f;
    RunValuePass(KQ_TaskPre1_calcPixelPencilPaint, params);
    RunMaskTablePass(KQ_temp2_table, params->p[2], params);
    BuildInsideWalk(PaintWalk(r, params), s_PencilInside);
    RunMain(KQ_Task_calcPixelPencilPaint, params, sizey);
    return KQ_OK;
}

}  // extern "C"
