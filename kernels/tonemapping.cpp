// Tone-mapping machinery and the mean family.
//
// Shared pipeline of a run: radius r = int(500 * p00 * previewscale * quality) trimmed to a
// multiple of the loop step; 16-bit luminance plane L = (iR R + iG G + iB B) >> 14; spatial
// weights exp(-d^2 / r^2) (exp(-d^2 / (2 r^2)) for meanlog/meanexp/meanlin), clamped to
// exp(-1) beyond r; range weights 1 / (|X - L| / 65535 + 0.001); then per pixel
//   lumsum = sum(w L) / (sum(w) 65535),  lumdet = sum(w sign(d) sqrt(|d| / 65535)) / sum(w),
// highlight compression of the centre colour, the kernel's operator formula, damping,
// detail and dark compression, and a blend with the compressed source through the mask curve.
//
// Mean family:
//   meandiff  ce = (1 - s) c0 + s (lum0 + 0.001) / (lumsum + 0.001) * M / |M|   (M: mean colour)
//   meanexp   ce = c0 ((lum0 + v) 0.5 / lumsum)^(1.5 v)
//   meanlog   ce = c0 (log2(1 + v) / log2(1 + lumsum))^v
//   meanlin   ce = c0 ((1 - s) + s (1 + lum0) / ((1 + clamp(lumsum - lumdet)) |c0|))
#include "kernels/tonemapping.h"

#include <algorithm>
#include <climits>
#include <cstring>

#include "kernels/tonemapping_common.h"

namespace tonemap {

TaskParamsV g_taskValues;
Vec4 g_rangeTerms[131071];

constexpr int kMaxFlat = 65536;
static int s_flatOffset[kMaxFlat];
static float s_flatWeight[kMaxFlat];

void BuildFlatWalk(int sizex)
{
    TaskParamsV& v = g_taskValues;
    const int r = v.kernelsize, ls = v.loopstep;
    int n = 0;
    for (int ky = -r; ky <= r && n >= 0; ky += ls)
        for (int kx = -v.lx[500 + ky]; kx <= v.lx[500 + ky]; kx += ls) {
            if (n == kMaxFlat) {
                n = -1;
                break;
            }
            s_flatOffset[n] = ky * sizex + kx;
            s_flatWeight[n] = localexp[ky + 500][kx + 500];
            ++n;
        }
    v.nflat = n < 0 ? 0 : n;
    v.flatoffset = s_flatOffset;
    v.flatweight = s_flatWeight;
}

void FillRangeTerms(int first, int end)
{
    for (int i = first; i < end; ++i) {
        const float w = KQ_temp_table[i], root = KQ_temp2_table[i], d = (float)i;
        g_rangeTerms[65535 + i] = Vec4{w, w * root, w * d, w * d};
        g_rangeTerms[65535 - i] = Vec4{w, -(w * root), -(w * d), w * d};
    }
}

int PrepareWalk(int sizex, int sizey, KQ_Params* params, bool halfScale)
{
    TaskParamsV& v = g_taskValues;
    const KQFilter::SNeighbourhood run =
        KQFilter::MakeNeighbourhood(500, params->p[0][0], sizex, sizey, params);
    const int r = run.r;
    v.sizex = sizex;
    v.sizey = sizey;
    v.kernelsize = r;
    v.loopstep = run.ls;
    v.scale = halfScale ? 65535.0f / (2.0f * (float)(r * r)) : 65535.0f / (float)(r * r);
    std::memcpy(v.lx, run.lx, sizeof v.lx);
    v.reachx = run.cols;
    v.nflat = 0;
    v.panorama = run.panorama;
    v.wrapcol = nullptr;
    v.wrapoffset = run.cols;
    for (int k = 0; k < 12; ++k) v.knots[k] = params->p[5][k];
    v.microdetail = params->p[4][0];
    v.detail = params->p[3][0];
    return run.cols;
}

unsigned char* TakeScratch(size_t pictureBytes, int sizex, int widest, bool panorama)
{
    KQFilter::SScratchPlan plan;
    plan.Add(pictureBytes);
    const size_t tableAt = panorama ? plan.Add(((size_t)sizex + 2 * (size_t)widest) * sizeof(int)) : 0;
    unsigned char* scratch = static_cast<unsigned char*>(KQFilter::Scratch(plan.Total()));
    if (!scratch) return nullptr;
    if (panorama) {
        int* table = reinterpret_cast<int*>(scratch + tableAt);
        KQFilter::FillWrapTable(table, sizex, widest);
        g_taskValues.wrapcol = table;
        g_taskValues.wrapoffset = widest;
    }
    return scratch;
}

static void CurveTable(int first, int end)
{
    const float* k = g_taskValues.knots;
    KQ_cubicSplineTable(first, end, KQ_temp3_table, k[0], k[2], k[4], k[6], k[8], k[10], k[1], k[3],
                        k[5], k[7], k[9], k[11]);
}

// Range weight, signed-root term and mask curve (and for meanlog 1 / log2(1 + i/65535)^v).
void TaskPre1_valueTables(TaskFuncParams t)
{
    const TaskParamsV& v = *static_cast<const TaskParamsV*>(t.taskvalues);
    for (int i = t.first; i < t.end; ++i) {
        float x = (float)i / 65535.0f;
        KQ_temp_table[i] = 1.0f / (x + 0.001f);
        KQ_temp2_table[i] = std::sqrt(x);
    }
    FillRangeTerms(t.first, t.end);
    CurveTable(t.first, t.end);
    if (v.meanlogTable) {
        const float e = 0.999f * v.strength;
        for (int i = t.first; i < t.end; ++i) KQ_temp4_table[i] = 1.0f / std::pow(KQ_log2_table[i], e);
    }
}

int RunPlaneKernel(int sizex, int sizey, const unsigned short* source, unsigned short* dest,
                   KQ_Params* params, bool halfScale, float strength, bool meanlogTable,
                   void (*mainTask)(TaskFuncParams))
{
    if (sizex <= 0 || sizey <= 0) return KQ_OK;
    const int widest = PrepareWalk(sizex, sizey, params, halfScale);
    TaskParamsV& v = g_taskValues;
    unsigned char* scratch = TakeScratch(KQFilter::PictureBytes(sizex, sizey, 2), sizex, widest, v.panorama);
    if (!scratch) return KQ_ERR_NOMEMORY;
    v.source = source;
    v.dest = dest;
    v.scratch = reinterpret_cast<unsigned short*>(scratch);
    v.strength = strength;
    v.meanlogTable = meanlogTable;
    if (meanlogTable) {
        const float e = 0.999f * strength;
        v.logfactor = std::pow(KQ_log2_table[Index16(e)], e);
    } else {
        v.logfactor = 0.0f;
    }

    const TaskFuncParams base{0, 0, params, &v};
    KQFilter::RunLuminancePlanePass(source, v.scratch, sizex, sizey, params);
    KQ_FillSpatialWeights(v.kernelsize, widest, v.scale);
    BuildFlatWalk(sizex);
    KQ_RunValuePass(TaskPre1_valueTables, base);
    KQ_Pre_calcPixelLItable(params->p[2][0]);
    v.licomp = params->p[2][0];
    KQ_RunMainPass(mainTask, base, sizey, 1);
    return KQ_OK;
}

// ---------------------------------------------------------------------------
// Mean family.

static void KQ_Task_calcPixelTMmeanlog(TaskFuncParams t)
{
    const float lf = g_taskValues.logfactor;
    MainTask<kDistNone>(t, 0.8f, [lf](KQ_float3 c0, float, const Stats& st, int) {
        const float q = lf * KQ_temp4_table[Index16(st.lumsum)];
        return KQ_float3{c0.x * q, c0.y * q, c0.z * q};
    });
}

static void KQ_Task_calcPixelTMmeanexp(TaskFuncParams t)
{
    const float v = 0.999f * g_taskValues.strength;
    MainTask<kDistNone>(t, 0.8f, [v](KQ_float3 c0, float lum0, const Stats& st, int) {
        const float q = st.lumsum > 0.0f ? std::pow((lum0 + v) * 0.5f / st.lumsum, 1.5f * v) : 1.0f;
        return KQ_float3{c0.x * q, c0.y * q, c0.z * q};
    });
}

static void KQ_Task_calcPixelTMmeanlin(TaskFuncParams t)
{
    const float s = g_taskValues.strength;
    MainTask<kDistNone>(t, 0.8f, [s](KQ_float3 c0, float lum0, const Stats& st, int) {
        const float a = KQ_clamp(st.lumsum - st.lumdet, 0.0f, 1.0f);
        const float q = (1.0f - s) + s * (1.0f + lum0) / ((1.0f + a) * std::sqrt(SquaredLength(c0) + 0.001f));
        return KQ_float3{c0.x * q, c0.y * q, c0.z * q};
    });
}

// Surreal: the neighbours' colours enter the formula, so the walk reads the source picture
// and the result goes to a scratch picture that is copied to dest at the end.

// Luminance weights as the plane would apply them: the 16-bit value the luminance plane would
// hold (the sum fits 32 bits unsigned for weights up to 1 each).
struct MeandiffLum {
    uint32_t r, g, b;
    int operator()(uint32_t R, uint32_t G, uint32_t B) const { return (int)(((R * r + G * g + B * b) >> 14) & 0xFFFF); }
};

// One neighbour (luminance index L, channels as a vector) with spatial weight `spatial` into a
// pixel's sums and colour sums.
inline void MeandiffAdd(const Vec4* T, int L, Vec4 rgb, float spatial, Vec4& acc, Vec4& col)
{
    const Vec4 t = spatial * T[-L];
    acc += t;
    col += rgb * t[0];
}

// Neighbours read from the source picture: three channels, their luminance and a conversion.
struct MeandiffPicture {
    const unsigned short* src;
    MeandiffLum lum;
    int L(size_t i) const
    {
        const unsigned short* q = src + 3 * i;
        return lum(q[0], q[1], q[2]);
    }
    Vec4 Rgb(size_t i) const
    {
        const unsigned short* q = src + 3 * i;
        const VecI4 rgb = {q[0], q[1], q[2], 0};
        return __builtin_convertvector(rgb, Vec4);
    }
};

// Neighbours read from planes made once per run at preview sizes: the same values, two loads.
struct MeandiffPlanes {
    const unsigned short* lum;
    const Vec4* rgb;
    int L(size_t i) const { return lum[i]; }
    Vec4 Rgb(size_t i) const { return rgb[i]; }
};

// The walks of N neighbouring inside pixels (pixel index p .. p + N - 1, centre indices X[j])
// in one pass over the list. Each pixel has two accumulator pairs, even and odd neighbours,
// added in a fixed order, as for one pixel alone.
template <int N, class Reader>
inline void MeandiffRun(const TaskParamsV& v, const Reader& rd, size_t p, const int* X, Vec4* sums, Vec4* colour)
{
    const Vec4* T[N];
    Vec4 acc0[N], acc1[N], col0[N], col1[N];
    for (int j = 0; j < N; ++j) {
        T[j] = g_rangeTerms + 65535 + X[j];
        acc0[j] = acc1[j] = col1[j] = Vec4{0, 0, 0, 0};
        col0[j] = Vec4{0.01f, 0.01f, 0.01f, 0.0f};
    }
    const int* off = v.flatoffset;
    const float* wt = v.flatweight;
    const int n = v.nflat;
    int k = 0;
    for (; k + 1 < n; k += 2) {
        const size_t i0 = (size_t)((ptrdiff_t)p + off[k]);
        const size_t i1 = (size_t)((ptrdiff_t)p + off[k + 1]);
        for (int j = 0; j < N; ++j) {
            MeandiffAdd(T[j], rd.L(i0 + j), rd.Rgb(i0 + j), wt[k], acc0[j], col0[j]);
            MeandiffAdd(T[j], rd.L(i1 + j), rd.Rgb(i1 + j), wt[k + 1], acc1[j], col1[j]);
        }
    }
    if (k < n) {
        const size_t i = (size_t)((ptrdiff_t)p + off[k]);
        for (int j = 0; j < N; ++j) MeandiffAdd(T[j], rd.L(i + j), rd.Rgb(i + j), wt[k], acc0[j], col0[j]);
    }
    for (int j = 0; j < N; ++j) {
        sums[j] = acc0[j] + acc1[j];
        colour[j] = col0[j] + col1[j];
    }
}

// The walk of a pixel near an edge (or of any pixel of a panorama): neighbours row by row.
template <bool Pano>
inline void MeandiffEdge(const TaskParamsV& v, const MeandiffPicture& rd, int x, int y, int X, Vec4& sums,
                         Vec4& colour)
{
    const int w = v.sizex, ls = v.loopstep;
    const Vec4* T = g_rangeTerms + 65535 + X;
    Vec4 acc = {0, 0, 0, 0};
    Vec4 col = {0.01f, 0.01f, 0.01f, 0.0f};
    WalkRowsOf<Pano>(v, x, y, [&](int ky, int yy, int kx, int x2) {
        const size_t row = (size_t)yy * w;
        const float* erow = localexp[ky + 500] + 500;
        const int* wc = Pano ? v.wrapcol + v.wrapoffset + x : nullptr;
        for (; kx <= x2; kx += ls) {
            const size_t i = row + (size_t)(Pano ? wc[kx] : x + kx);
            MeandiffAdd(T, rd.L(i), rd.Rgb(i), erow[kx], acc, col);
        }
    });
    // The odd pair stays empty here; adding it keeps the operations of an inside pixel.
    sums = acc + Vec4{0, 0, 0, 0};
    colour = col + Vec4{0, 0, 0, 0};
}

// The planes of a run at preview sizes (null above the plane limit).
static unsigned short* s_meandiffLum = nullptr;
static Vec4* s_meandiffRgb = nullptr;

static void KQ_TaskPre_meandiffPlanes(TaskFuncParams t)
{
    const TaskParamsV& v = *static_cast<const TaskParamsV*>(t.taskvalues);
    const KQ_Params* p = t.params;
    const MeandiffPicture picture{v.source, MeandiffLum{(uint32_t)(int)(p->lumr * 16384.0f),
                                                        (uint32_t)(int)(p->lumg * 16384.0f),
                                                        (uint32_t)(int)(p->lumb * 16384.0f)}};
    for (size_t i = (size_t)t.first * v.sizex, end = (size_t)t.end * v.sizex; i < end; ++i) {
        s_meandiffLum[i] = (unsigned short)picture.L(i);
        s_meandiffRgb[i] = picture.Rgb(i);
    }
}

template <bool Pano>
static void MeandiffRows(const TaskFuncParams& t)
{
    const TaskParamsV& v = *static_cast<const TaskParamsV*>(t.taskvalues);
    const KQ_Params* p = t.params;
    const KQ_float3 lw{p->lumr, p->lumg, p->lumb};
    const MeandiffLum lum{(uint32_t)(int)(p->lumr * 16384.0f), (uint32_t)(int)(p->lumg * 16384.0f),
                          (uint32_t)(int)(p->lumb * 16384.0f)};
    const int w = v.sizex;
    const float s = v.strength;
    const unsigned short* src = v.source;
    const MeandiffPicture picture{src, lum};
    const MeandiffPlanes planes{s_meandiffLum, s_meandiffRgb};
    auto centre = [&](size_t i, KQ_float3& color0, float& lum0) {
        color0 = KQ_float3{src[i] / 65535.0f, src[i + 1] / 65535.0f, src[i + 2] / 65535.0f};
        lum0 = lw.x * color0.x + lw.y * color0.y + lw.z * color0.z;
        return Index16(lum0);
    };
    auto finish = [&](size_t i, KQ_float3 color0, float lum0, int X, Vec4 sums, Vec4 colour) {
        if (!(sums[0] > 0.0f)) {
            // No sampled neighbour (a picture narrower than the loop step): the pixel is its
            // own neighbourhood.
            const Vec4* T = g_rangeTerms + 65535 + X;
            const int R = src[i], G = src[i + 1], B = src[i + 2];
            const int L = lum((uint32_t)R, (uint32_t)G, (uint32_t)B);
            sums = T[-L] * (1.0f / T[-L][0]);
            colour += Vec4{(float)R, (float)G, (float)B, 0.0f};
        }
        const float sw = sums[0];
        const float lumsum = ((float)X * sw - sums[2]) / (sw * 65535.0f);
        const float lumdet = sums[1] / sw;
        const float norm = sw * 65535.0f;
        const KQ_float3 M{colour[0] / norm, colour[1] / norm, colour[2] / norm};
        const float il = 1.0f / std::sqrt(M.x * M.x + M.y * M.y + M.z * M.z + 0.001f);
        const KQ_float3 c0 = ToneCompress(color0, lum0, v.licomp);
        const float gain = s * (lum0 + 0.001f) / (lumsum + 0.001f);
        KQ_float3 ce{(1.0f - s) * c0.x + gain * (M.x * il), (1.0f - s) * c0.y + gain * (M.y * il),
                     (1.0f - s) * c0.z + gain * (M.z * il)};
        ce = DampDetDark(c0, ce, lw, 0.8f, lumdet, v.detail, v.microdetail, lum0);
        const float m = KQ_temp3_table[X];
        unsigned short* out = v.scratch + i;
        out[0] = Store(c0.x, ce.x, m);
        out[1] = Store(c0.y, ce.y, m);
        out[2] = Store(c0.z, ce.z, m);
    };
    constexpr int N = kWalkRun;
    for (int y = t.first; y < t.end; ++y) {
        for (int x = 0; x < w;) {
            const size_t i = ((size_t)y * w + x) * 3;
            if (Inside(v, x, y) && x + N - 1 < w && Inside(v, x + N - 1, y)) {
                // Neighbouring inside pixels share the pass over the walk list.
                KQ_float3 colour0[N];
                float lum0[N];
                int X[N];
                for (int j = 0; j < N; ++j) X[j] = centre(i + 3 * j, colour0[j], lum0[j]);
                Vec4 sums[N], colour[N];
                if (planes.lum)
                    MeandiffRun<N>(v, planes, i / 3, X, sums, colour);
                else
                    MeandiffRun<N>(v, picture, i / 3, X, sums, colour);
                for (int j = 0; j < N; ++j) finish(i + 3 * j, colour0[j], lum0[j], X[j], sums[j], colour[j]);
                x += N;
                continue;
            }
            KQ_float3 color0;
            float lum0;
            const int X = centre(i, color0, lum0);
            Vec4 sums, colour;
            if (!Inside(v, x, y))
                MeandiffEdge<Pano>(v, picture, x, y, X, sums, colour);
            else if (planes.lum)
                MeandiffRun<1>(v, planes, i / 3, &X, &sums, &colour);
            else
                MeandiffRun<1>(v, picture, i / 3, &X, &sums, &colour);
            finish(i, color0, lum0, X, sums, colour);
            ++x;
        }
    }
}

static void KQ_Task_calcPixelTMmeandiff(TaskFuncParams t)
{
    if (static_cast<const TaskParamsV*>(t.taskvalues)->panorama)
        MeandiffRows<true>(t);
    else
        MeandiffRows<false>(t);
}

// Bilateral range weights for the colour walk.
static void KQ_TaskPre2_calcPixelTMmeandiff(TaskFuncParams t)
{
    for (int i = t.first; i < t.end; ++i) {
        KQ_temp_table[i] = 1.0f / ((float)i / 65535.0f + 0.001f);
        KQ_temp2_table[i] = KQ_sqrt_table[i];
    }
    FillRangeTerms(t.first, t.end);
}

static void KQ_TaskPre1_calcPixelTMmeandiff(TaskFuncParams t) { CurveTable(t.first, t.end); }

}  // namespace tonemap

using namespace tonemap;

extern "C" {

void KQ_TaskPre_calcPixelLItable(TaskFuncParams t)
{
    const float e = static_cast<const TaskParamsV*>(t.taskvalues)->licomp;
    for (int i = t.first; i < t.end; ++i) KQ_litemp_table[i] = std::pow((float)i / 65535.0f, e);
}

void KQ_Pre_calcPixelLItable(float compression)
{
    g_taskValues.licomp = 0.999f * compression + 1.0f + 0.001f;
    KQ_RunValuePass(KQ_TaskPre_calcPixelLItable, TaskFuncParams{0, 0, nullptr, &g_taskValues});
}

KQ_float3 KQ_calcTMtonecompressionfromtable(KQ_float3 color, float lum0, float compression)
{
    return ToneCompress(color, lum0, compression);
}

KQ_float3 KQ_calcTMtonecompression(KQ_float3 c, float lum0, float compression)
{
    const float e = 1.001f + 0.999f * compression;
    float v = 0.99f * compression + 0.01f;
    float t = (lum0 - (1.0f - v)) / v;
    if (t > 0.0f) {
        c.x = (1.0f - t) * c.x + t * std::pow(c.x, e);
        c.y = (1.0f - t) * c.y + t * std::pow(c.y, e);
        c.z = (1.0f - t) * c.z + t * std::pow(c.z, e);
    }
    return c;
}

KQ_float3 KQ_calcTMdampdetdark(KQ_float3 color0, KQ_float3 colore, KQ_float3 lumw, float damping,
                               float lumdet, float detail, float microdetail, float lum0)
{
    return DampDetDark(color0, colore, lumw, damping, lumdet, detail, microdetail, lum0);
}

KQ_float3 KQ_calcTMdampbrightness(KQ_float3 c0, KQ_float3 ce, KQ_float3 lw, float damping)
{
    float E = KQ_clamp(ce.x * lw.x + ce.y * lw.y + ce.z * lw.z, 0.0f, 1.0f);
    float g = 1.0f - E * damping;
    return KQ_float3{g * ce.x + (1.0f - g) * c0.x, g * ce.y + (1.0f - g) * c0.y, g * ce.z + (1.0f - g) * c0.z};
}

KQ_float3 KQ_calcTMdarkcompression(KQ_float3 c0, KQ_float3 ce, float lum0)
{
    float q = (0.5f - lum0) * 2.0f;
    float q2 = q * q;
    float k = 1.0f - q2 * q2 * q2;
    return KQ_float3{c0.x * (1.0f - k) + k * ce.x, c0.y * (1.0f - k) + k * ce.y, c0.z * (1.0f - k) + k * ce.z};
}

KQ_float3 KQ_calcTMdetail(KQ_float3 ce, float det, float detail, float micro)
{
    float len = std::sqrt(SquaredLength(ce));
    float n = len > 0.0f ? 1.0f / len : 0.0f;
    float S = (1.0f - detail) + detail * ((1.0f + 1.3f * det) * (1.0f - micro) + (1.0f + 5.0f * det * n) * micro);
    return KQ_float3{S * ce.x, S * ce.y, S * ce.z};
}

int KQ_calcPixelTMmeanlog(int sizex, int sizey, unsigned short* source, unsigned short* dest, int, int,
                          KQ_Params* params)
{
    return RunPlaneKernel(sizex, sizey, source, dest, params, true, params->p[1][0] + 0.001f, true,
                          KQ_Task_calcPixelTMmeanlog);
}

int KQ_calcPixelTMmeanexp(int sizex, int sizey, unsigned short* source, unsigned short* dest, int, int,
                          KQ_Params* params)
{
    return RunPlaneKernel(sizex, sizey, source, dest, params, true, params->p[1][0] + 0.001f, false,
                          KQ_Task_calcPixelTMmeanexp);
}

int KQ_calcPixelTMmeanlin(int sizex, int sizey, unsigned short* source, unsigned short* dest, int, int,
                          KQ_Params* params)
{
    return RunPlaneKernel(sizex, sizey, source, dest, params, true, params->p[1][0] + 0.001f, false,
                          KQ_Task_calcPixelTMmeanlin);
}

int KQ_calcPixelTMmeandiff(int sizex, int sizey, unsigned short* source, unsigned short* dest, int, int,
                           KQ_Params* params)
{
    if (sizex <= 0 || sizey <= 0) return KQ_OK;
    const int widest = PrepareWalk(sizex, sizey, params, false);
    TaskParamsV& v = g_taskValues;
    const size_t pictureBytes = KQFilter::PictureBytes(sizex, sizey, 6);
    // At preview sizes the staging area has the planes behind it.
    const bool withPlanes = KQFilter::PictureBytes(sizex, sizey, 1) <= KQFilter::WalkPlanesLimit();
    KQFilter::SScratchPlan plan;
    plan.Add(pictureBytes);
    const size_t lumAt = withPlanes ? plan.Add(KQFilter::PictureBytes(sizex, sizey, 2)) : 0;
    const size_t rgbAt = withPlanes ? plan.Add(KQFilter::PictureBytes(sizex, sizey, (int)sizeof(Vec4))) : 0;
    unsigned char* scratch = TakeScratch(plan.Total(), sizex, widest, v.panorama);
    if (!scratch) return KQ_ERR_NOMEMORY;
    s_meandiffLum = withPlanes ? reinterpret_cast<unsigned short*>(scratch + lumAt) : nullptr;
    s_meandiffRgb = withPlanes ? reinterpret_cast<Vec4*>(scratch + rgbAt) : nullptr;
    // The colour walk reads neighbours of the source: the output is staged.
    const KQFilter::SStaged staged = KQFilter::Stage(scratch, source, dest, pictureBytes, true);
    v.source = source;
    v.dest = dest;
    v.scratch = staged.out;
    v.strength = 0.99f * params->p[1][0] + 0.01f;
    v.logfactor = 0.0f;
    v.meanlogTable = 0;

    const TaskFuncParams base{0, 0, params, &v};
    KQ_FillSpatialWeights(v.kernelsize, widest, v.scale);
    BuildFlatWalk(sizex);
    KQ_RunValuePass(KQ_TaskPre2_calcPixelTMmeandiff, base);
    KQ_RunValuePass(KQ_TaskPre1_calcPixelTMmeandiff, base);
    KQ_Pre_calcPixelLItable(params->p[2][0]);
    v.licomp = params->p[2][0];
    if (withPlanes) KQ_RunRowPass(KQ_TaskPre_meandiffPlanes, base, sizey);
    KQ_RunMainPass(KQ_Task_calcPixelTMmeandiff, base, sizey, 1);
    staged.Commit();
    return KQ_OK;
}

}  // extern "C"
