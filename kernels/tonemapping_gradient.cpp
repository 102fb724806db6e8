// Tone mapping by local gradient: kernels whose formula uses the mean luminance difference
// between a pixel and its neighbourhood, lumdist = sum(w |d|) / (sum(w) 65535) (signed d for
// sigmoid and lummeangrad), on the shared machinery of tonemapping.cpp. s = p[1][0] + 0.001.
//   fattal        ce = c0 (1 - s + s Q),  Q = s / lumsum (lumsum / s)^(lumdist + 0.05)
//   gradlum       ce = ((1 - t) c0 + 0.75 t c0 / (lum0 + 0.01)) (1 - v) + v c0 / |c0|,
//                 t = 0.99 s, v = lumsum lumdist / (lum0 + 0.01)
//   constgradlum  ce = (1 - s) c0 + s (g c0 + (1 - g) 0.75 c0 / (lumsum + 0.01)), g = lumdist^(1/4)
//   sigmoid       ce = (1 - s) c0 + s 0.5 (c0 / |c0| + c0) lum0 / sigma,
//                 sigma = 1 / (1 + e^(16 lumdist) e^(-4 (2 log2(1 + lum0) - 1)))
//   lummeangrad   ce = (1 - s) c0 + s c0 (1 / (lumsum + 0.01) + sign(g) |g|^(1 - s/2)), g = lumdist
//   chiu          ce = c0 lum0 / ((1.1 - s) lumsum), float luminances, exp per neighbour
//   gradpowlum    ce = c0 g + sqrt(s / (lumsum + 0.001)) c0 (1 - g), g = (lumdist + 0.001)^(1/4)
// |c0| above stands for sqrt(|c0|^2 + 0.001).
#include <algorithm>
#include <cstring>

#include "kernels/tonemapping.h"
#include "kernels/tonemapping_common.h"

namespace tonemap {

// Recolours each pixel from bilateral statistics of its neighbourhood, one formula per kernel.
// Five entry points pass a task to RunPlaneKernel, which prepares the luminance plane, weights and
// tables and then runs the task over row ranges; there MainTask and MainRows hand each formula the
// compressed colour c0, lum0, Stats and the index X, then damp, blend and store its result.
// gradpowlum does that set-up itself and calls MainRows one row at a time on the calling thread.
// chiu walks the RGB source directly, weighting each neighbour with its own exp, and writes into a
// staged buffer it commits at the end.
static inline KQ_float3 Scale(KQ_float3 c, float q) { return KQ_float3{c.x * q, c.y * q, c.z * q}; }

static void KQ_Task_calcPixelTMfattal(TaskFuncParams t)
{
    // Strength comes from the shared record, set by the entry point to p[1][0] + 0.001.
    const float s = g_taskValues.strength;
    // fattal alone damps bright results with 0.9; every other kernel here uses 0.8. kDistAbs makes
    // lumdist the weighted mean of |d|.
    MainTask<kDistAbs>(t, 0.9f, [s](KQ_float3 c0, float, const Stats& st, int) {
        float Q = 0.0f;
        // A black neighbourhood (lumsum 0) leaves Q at 0, so the factor falls to 1 - s. Example: s
        // = 0.5, lumsum = 0.25, lumdist = 0.15 gives 0.5^0.2 = 0.871, Q = 2 * 0.871 = 1.741 and
        // the factor 0.5 + 0.5 * 1.741 = 1.371.
        if (st.lumsum > 0.0f && s > 0.0f) Q = s / st.lumsum * std::pow(st.lumsum / s, st.lumdist + 0.05f);
        return Scale(c0, 1.0f - s + s * Q);
    });
}

static void KQ_Task_calcPixelTMgradlum(TaskFuncParams t)
{
    const float s = g_taskValues.strength;
    MainTask<kDistAbs>(t, 0.8f, [s](KQ_float3 c0, float lum0, const Stats& st, int) {
        const float tt = 0.99f * s;
        // v weighs the unit-length colour against the scaled one; a neighbourhood much brighter or
        // busier than the centre raises it.
        const float v = st.lumsum * st.lumdist / (lum0 + 0.01f);
        const float a = (1.0f - tt) + 0.75f * tt / (lum0 + 0.01f);
        // The 0.001 keeps black finite: c0 = 0 gives inv about 31.6, but c0 * inv is still 0.
        const float inv = 1.0f / std::sqrt(SquaredLength(c0) + 0.001f);
        return KQ_float3{(c0.x * a) * (1.0f - v) + v * (c0.x * inv), (c0.y * a) * (1.0f - v) + v * (c0.y * inv),
                         (c0.z * a) * (1.0f - v) + v * (c0.z * inv)};
    });
}

static void KQ_Task_calcPixelTMconstgradlum(TaskFuncParams t)
{
    const float s = g_taskValues.strength;
    MainTask<kDistAbs>(t, 0.8f, [s](KQ_float3 c0, float, const Stats& st, int) {
        // Fourth root of the mean |d|. Example: lumdist 0.0625 gives g = 0.5; a flat neighbourhood
        // gives g = 0 and the full 0.75 / (lumsum + 0.01) gain.
        const float g = std::sqrt(std::sqrt(st.lumdist));
        const float q = (1.0f - s) + s * (g + (1.0f - g) * 0.75f / (st.lumsum + 0.01f));
        return Scale(c0, q);
    });
}

static void KQ_Task_calcPixelTMsigmoid(TaskFuncParams t)
{
    const float s = g_taskValues.strength;
    // kDistSigned makes lumdist the weighted mean of d = X - L, positive when the centre is
    // brighter than its neighbours.
    MainTask<kDistSigned>(t, 0.8f, [s](KQ_float3 c0, float lum0, const Stats& st, int X) {
        const float a = 16.0f * st.lumdist;
        const float x = 2.0f * KQ_log2_table[X] - 1.0f;
        // sigma lies in (0, 1); a positive lumdist raises e^a, shrinks sigma and so enlarges lum0
        // / sigma. Example: lumdist 0 and x 0 give sigma 0.5 and f = s * lum0.
        const float sigma = 1.0f / (1.0f + std::exp(a) * std::exp(-4.0f * x));
        const float inv = 1.0f / std::sqrt(SquaredLength(c0) + 0.001f);
        const float f = s * 0.5f * lum0 / sigma;
        return KQ_float3{(1.0f - s) * c0.x + f * (c0.x * inv + c0.x), (1.0f - s) * c0.y + f * (c0.y * inv + c0.y),
                         (1.0f - s) * c0.z + f * (c0.z * inv + c0.z)};
    });
}

static void KQ_Task_calcPixelTMlummeangrad(TaskFuncParams t)
{
    const float s = g_taskValues.strength;
    MainTask<kDistSigned>(t, 0.8f, [s](KQ_float3 c0, float, const Stats& st, int) {
        const float g = st.lumdist;
        // Exponent 1 - s/2 bends |g| towards a square root as s grows; s = 1 gives |g|^0.5.
        const float pw = std::pow(std::fabs(g), 1.0f - s * 0.5f);
        // The sign of g is put back after the power; g = 0 adds nothing to the mean-based gain.
        const float term = 1.0f / (st.lumsum + 0.01f) + (g > 0.0f ? pw : (g < 0.0f ? -pw : 0.0f));
        return Scale(c0, (1.0f - s) + s * term);
    });
}

// Progress interval of the kernels that walk their rows on the calling thread; at least 1
// so that pictures of 100,000 rows or more still post and never divide by zero.
// Mask curve through the single-value spline (a constant curve keeps its value unclamped).
static void SerialCurveTable()
{
    // Fills all 65536 entries of KQ_temp3_table on the calling thread; knots holds (x, y) pairs,
    // so the even entries go in as the six x values and the odd ones as the six y values.
    const float* k = g_taskValues.knots;
    for (int i = 0; i < 65536; ++i)
        KQ_temp3_table[i] = KQ_cubicSpline((float)i / 65535.0f, k[0], k[2], k[4], k[6], k[8], k[10], k[1], k[3],
                                           k[5], k[7], k[9], k[11]);
}

// Example: lumdist 0.0615 gives e = 0.0625 and g = 0.5; with s equal to lumsum + 0.001, P = 1 and
// the colour comes back unchanged.
static KQ_float3 GradpowlumFormula(float s, KQ_float3 c0, const Stats& st)
{
    const float f = st.lumsum + 0.001f;
    const float e = st.lumdist + 0.001f;
    const float g = std::sqrt(std::sqrt(e));
    const float P = std::sqrt(s / f);
    return KQ_float3{c0.x * g + P * c0.x * (1.0f - g), c0.y * g + P * c0.y * (1.0f - g),
                     c0.z * g + P * c0.z * (1.0f - g)};
}

}  // namespace tonemap

using namespace tonemap;

extern "C" {

// The two bytes-per-pixel arguments are ignored; every picture is read as three 16-bit channels.
// These five entries differ only in the task they pass: plain spatial scale, no meanlog table.
int KQ_calcPixelTMfattal(int sizex, int sizey, unsigned short* source, unsigned short* dest, int, int,
                         KQ_Params* params)
{
    return RunPlaneKernel(sizex, sizey, source, dest, params, false, params->p[1][0] + 0.001f, false,
                          KQ_Task_calcPixelTMfattal);
}

int KQ_calcPixelTMsigmoid(int sizex, int sizey, unsigned short* source, unsigned short* dest, int, int,
                          KQ_Params* params)
{
    return RunPlaneKernel(sizex, sizey, source, dest, params, false, params->p[1][0] + 0.001f, false,
                          KQ_Task_calcPixelTMsigmoid);
}

int KQ_calcPixelTMgradlum(int sizex, int sizey, unsigned short* source, unsigned short* dest, int, int,
                          KQ_Params* params)
{
    return RunPlaneKernel(sizex, sizey, source, dest, params, false, params->p[1][0] + 0.001f, false,
                          KQ_Task_calcPixelTMgradlum);
}

int KQ_calcPixelTMconstgradlum(int sizex, int sizey, unsigned short* source, unsigned short* dest, int, int,
                               KQ_Params* params)
{
    return RunPlaneKernel(sizex, sizey, source, dest, params, false, params->p[1][0] + 0.001f, false,
                          KQ_Task_calcPixelTMconstgradlum);
}

int KQ_calcPixelTMlummeangrad(int sizex, int sizey, unsigned short* source, unsigned short* dest, int, int,
                              KQ_Params* params)
{
    return RunPlaneKernel(sizex, sizey, source, dest, params, false, params->p[1][0] + 0.001f, false,
                          KQ_Task_calcPixelTMlummeangrad);
}

int KQ_calcPixelTMgradpowlum(int sizex, int sizey, unsigned short* source, unsigned short* dest, int, int,
                             KQ_Params* params)
{
    // An empty picture returns success without touching dest.
    if (sizex <= 0 || sizey <= 0) return KQ_OK;
    // widest, the furthest column offset the walk reaches, bounds the spatial weights filled
    // below.
    const int widest = PrepareWalk(sizex, sizey, params, false);
    TaskParamsV& v = g_taskValues;
    v.panorama = 0;  // this walk always stops at the picture edges
    // One 16-bit luminance value per pixel; no column wrap table, since panorama is off.
    unsigned short* plane = reinterpret_cast<unsigned short*>(TakeScratch(KQFilter::PictureBytes(sizex, sizey, 2), sizex, widest, false));
    // Fails before anything is written to dest.
    if (!plane) return KQ_ERR_NOMEMORY;
    v.source = source;
    v.dest = dest;
    v.scratch = plane;
    v.strength = params->p[1][0] + 0.001f;
    v.meanlogTable = 0;
    v.logfactor = 0.0f;

    // The plane must exist before any walk, which reads neighbour luminance from it.
    KQFilter::RunLuminancePlanePass(source, plane, sizex, sizey, params);
    // Spatial weight from the squared distance times scale, clamped to the table end. Example:
    // scale 655.35 and offset (3, 4) give index 25 * 655.35 = 16383.
    for (int ky = -v.kernelsize; ky <= v.kernelsize; ++ky)
        for (int kx = -widest; kx <= widest; ++kx)
            localexp[ky + 500][kx + 500] =
                KQ_exp_table[std::min((int)((float)(kx * kx + ky * ky) * v.scale), 65535)];
    // Range weight 1 / (x + 0.001) and the root for the detail term, which FillRangeTerms packs
    // into g_rangeTerms.
    for (int i = 0; i < 65536; ++i) {
        const float x = (float)i / 65535.0f;
        KQ_temp_table[i] = 1.0f / (x + 0.001f);
        KQ_temp2_table[i] = std::sqrt(x);
    }
    // Must follow the table fill above, which it reads.
    FillRangeTerms(0, 65536);
    SerialCurveTable();
    // The power table must be ready before ToneCompress runs; licomp then carries the compression
    // value into MainRows.
    KQ_Pre_calcPixelLItable(params->p[2][0]);
    v.licomp = params->p[2][0];

    const float s = v.strength;
    // One row per call, so progress is posted after every row; rows never wrap here.
    for (int y = 0; y < sizey; ++y) {
        KQFilter::RowProgress(y, sizey);
        MainRows<kDistAbs, false>(TaskFuncParams{y, y + 1, params, &v}, 0.8f,
                                  [s](KQ_float3 c0, float, const Stats& st, int) { return GradpowlumFormula(s, c0, st); });
    }
    return KQ_OK;
}

int KQ_calcPixelTMchiu(int sizex, int sizey, unsigned short* source, unsigned short* dest, int, int,
                       KQ_Params* params)
{
    if (sizex <= 0 || sizey <= 0) return KQ_OK;
    // Only radius, step and row half-widths are needed; chiu keeps no plane, so the scratch holds
    // just the output picture.
    PrepareWalk(sizex, sizey, params, false);
    TaskParamsV& v = g_taskValues;
    const size_t pictureBytes = KQFilter::PictureBytes(sizex, sizey, 6);
    void* area = TakeScratch(pictureBytes, sizex, 0, false);
    if (!area) return KQ_ERR_NOMEMORY;
    // The walk keeps reading neighbours from source, so results go to staged.out and become final
    // only at Commit.
    const KQFilter::SStaged staged = KQFilter::Stage(area, source, dest, pictureBytes, true);
    unsigned short* out = staged.out;
    v.strength = params->p[1][0] + 0.001f;
    // No value or range tables: chiu computes its weights per neighbour.
    SerialCurveTable();
    KQ_Pre_calcPixelLItable(params->p[2][0]);
    v.licomp = params->p[2][0];

    const KQ_float3 lw{params->lumr, params->lumg, params->lumb};
    const int w = sizex, h = sizey, r = v.kernelsize, ls = v.loopstep;
    const float s = v.strength;
    const float r2 = (float)(r * r);
    for (int y = 0; y < h; ++y) {
        KQFilter::RowProgress(y, h);
        for (int x = 0; x < w; ++x) {
            const size_t i = ((size_t)y * w + x) * 3;
            const KQ_float3 color0{source[i] / 65535.0f, source[i + 1] / 65535.0f, source[i + 2] / 65535.0f};
            const float lum0 = lw.x * color0.x + lw.y * color0.y + lw.z * color0.z;
            const int X = Index16(lum0);
            float sw = 0.0f, swl = 0.0f, sdet = 0.0f;
            // Same clipping as the non-panorama walk: the near side stays on the step grid.
            // Example: y = 3, r = 10, ls = 4 gives ky = -10 + 8 = -2, starting at row 1.
            int ky = -r, y2 = r;
            if (y + ky < 0) ky += ((-(y + ky) + ls - 1) / ls) * ls;
            if (y + r >= h - 1) y2 = h - 1 - y;
            for (; ky <= y2; ky += ls) {
                const unsigned short* row = source + (size_t)(y + ky) * w * 3;
                const int lxr = v.lx[500 + ky];
                int kx = -lxr, x2 = lxr;
                if (x + kx < 0) kx += ((-(x + kx) + ls - 1) / ls) * ls;
                if (x + lxr >= w - 1) x2 = w - 1 - x;
                for (; kx <= x2; kx += ls) {
                    const unsigned short* q = row + 3 * (x + kx);
                    const float lum1 = lw.x * (q[0] / 65535.0f) + lw.y * (q[1] / 65535.0f) + lw.z * (q[2] / 65535.0f);
                    const float dl = lum0 - lum1;
                    const float adl = std::fabs(dl);
                    // Distance in float luminance, not the 16-bit index, with a fresh exp for each
                    // neighbour.
                    const float wgt = std::exp(-(float)(kx * kx + ky * ky) / r2) / (0.001f + adl);
                    const float sq = std::sqrt(adl);
                    sw += wgt;
                    swl += wgt * lum1;
                    sdet += wgt * (dl > 0.0f ? sq : (dl < 0.0f ? -sq : 0.0f));
                }
            }
            // No neighbour sampled (a picture narrower than the step): the pixel is its own mean
            // with zero detail.
            if (!(sw > 0.0f)) {
                sw = 1.0f;
                swl = lum0;
                sdet = 0.0f;
            }
            const float lumsum = swl / sw;
            const float lumdet = sdet / sw;
            const KQ_float3 c0 = ToneCompress(color0, lum0, v.licomp);
            // A black neighbourhood has no mean to adapt to: the colour stays as it is.
            const float den = (1.1f - s) * lumsum;
            KQ_float3 ce = den > 0.0f ? Scale(c0, lum0 / den) : c0;
            ce = DampDetDark(c0, ce, lw, 0.8f, lumdet, v.detail, v.microdetail, lum0);
            const float m = KQ_temp3_table[X];
            out[i] = Store(c0.x, ce.x, m);
            out[i + 1] = Store(c0.y, ce.y, m);
            out[i + 2] = Store(c0.z, ce.z, m);
        }
    }
    // Only after every row is done, since earlier rows were written to the staged buffer.
    staged.Commit();
    return KQ_OK;
}

}  // extern "C"
