// Focus and blur effects.
//
//   Focus:      out = c a + m (1 - a), m the bilateral mean (weights exp(-d^2/2r^2) / (|dL| + 0.25)),
//               a = (dz / sqrt(dx^2 + dy^2 + dz^2))^4 around a centre: sharp there, blurred away.
//   RadialBlur: mean of n bilinear samples on the circle through the pixel around the picture
//               centre, stepping by a fixed angle (integer angles, 256 per sine-table step).
//   DirBlur:    mean m of n samples along a line centred on the pixel, glow g = min(1, 0.707 (c^2 + m^2)),
//               a = m (1 - gamma) + g gamma, masked by a luminance curve.
//   Warp:       as DirBlur, the samples taken on the path from the pixel towards a centre.
// All four stage their result in the scratch buffer and copy it at the end.
#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <cstring>

#include "kernels/filterframe.h"
#include "kernels/kernels.h"

using namespace KQFilter;

typedef float V4 __attribute__((vector_size(16)));

namespace {

constexpr float kStepsPerRadian = 10430.219f;  // 65535 / (2 pi) in single precision

struct SBlurValues {
    // Focus
    float q = 0.0f, cx = 0.0f, cy = 0.0f;
    // RadialBlur
    int samples = 0;
    int64_t angleStep = 0;
    // DirBlur and Warp
    float glow = 0.0f;
    float x1 = 0.0f, y1 = 0.0f, dx = 0.0f, dy = 0.0f;  // DirBlur: line vector in pixels
    int lineSamples = 1;
    float length = 1.0f;  // Warp: Lm
    float diagonal = 1.0f;
};
SBlurValues s_Blur;

uint16_t* Staging(int sizex, int sizey, int destinationBytesPerPixel)
{
    return static_cast<uint16_t*>(Scratch(PictureBytes(sizex, sizey, std::max(destinationBytesPerPixel, 6))));
}

void RunAndCopy(void (*task)(TaskFuncParams), KQ_Params* params, int sizex, int sizey, uint16_t* staging,
                unsigned short* destination)
{
    RunMainPass(task, params, sizey, 1);
    CopyPicture(destination, staging, PictureBytes(sizex, sizey, 6));
}

// A float truncated toward zero into an int; values out of range (or not a number) held at
// the limits so the conversion stays defined.
inline int TruncI(float v)
{
    if (!(v == v)) return 0;
    if (v >= 2147483520.0f) return 2147483647;
    if (v <= -2147483520.0f) return -2147483647;
    return (int)v;
}

// --- Focus -------------------------------------------------------------------------------

void KQ_TaskPre1_calcPixelFocus(TaskFuncParams t)
{
    for (int i = t.first; i < t.end; ++i) KQ_temp3_table[i] = 1.0f / ((float)i * kInv65535 + 0.25f);
}

// Sharpness weight of a position: 1 at the centre, falling off with the distance measured in
// units of the shorter side.
inline float FocusAlpha(int x, int y, int sizex, int sizey, float cx, float cy, float q)
{
    const float s = (float)std::min(sizex, sizey);
    const float dx = ((float)x / (float)sizex - cx) * (float)sizex / s;
    const float dy = ((float)y / (float)sizey - cy) * (float)sizey / s;
    const float dz = 2.0f - std::fabs(q);
    const float a = dz / std::sqrt(dx * dx + dy * dy + dz * dz);
    const float a2 = a * a;
    return a2 * a2;
}

void KQ_Task_calcPixelFocus(TaskFuncParams t)
{
    const STaskValues* v = static_cast<const STaskValues*>(t.taskvalues);
    const KQ_Params* p = t.params;
    const SLumWeights lw = LumWeights(p, 16384.0f);
    const SNeighbourhood walk = RecordNeighbourhood(v->kernelsize, v->loopstep, p);
    const int sx = v->sizex;
    for (int y = t.first; y < t.end; ++y)
        for (int x = 0; x < sx; ++x) {
            const uint16_t* px = v->source + ((size_t)y * sx + x) * 3;
            const float c[3] = {ReadUnit(px[0]), ReadUnit(px[1]), ReadUnit(px[2])};
            const int l0 = LumIndex(p, c[0], c[1], c[2]);
            // {sum w R, sum w G, sum w B, sum w}, each lane in the walk's order.
            V4 acc = {0.0f, 0.0f, 0.0f, 0.0f};
            Walk(walk, x, y, [&](int kx, int ky, int qx, int qy) {
                const uint16_t* q = v->source + ((size_t)qy * sx + qx) * 3;
                const float wt = localexp[ky + 500][kx + 500] * KQ_temp3_table[std::abs(l0 - Lum14(lw, q))];
                acc += V4{(float)q[0], (float)q[1], (float)q[2], 1.0f} * wt;
            });
            const float sr = acc[0], sg = acc[1], sb = acc[2], sw = acc[3];
            const float k = (1.0f / sw) * kInv65535;
            const float m[3] = {sr * k, sg * k, sb * k};
            const float a = FocusAlpha(x, y, sx, v->sizey, s_Blur.cx, s_Blur.cy, s_Blur.q);
            uint16_t* d = v->dest + ((size_t)y * sx + x) * 3;
            for (int ch = 0; ch < 3; ++ch) d[ch] = WriteUnit(c[ch] * a + m[ch] * (1.0f - a));
        }
}

// --- RadialBlur --------------------------------------------------------------------------

void KQ_TaskPre1_calcPixelRadialBlur(TaskFuncParams t)
{
    for (int i = t.first; i < t.end; ++i) KQ_temp_table[i] = sinf((float)i * kInv65535 * 2.0f * 3.1415927f);
}

// 14-bit bilinear sample of a position inside the picture (0 <= sx < w, 0 <= sy < h), added to sum.
inline void AddBilinear(const uint16_t* src, int w, int h, float sx, float sy, int64_t sum[3])
{
    const int x0 = (int)sx, y0 = (int)sy;
    const int x1 = std::min(x0 + 1, w - 1), y1 = std::min(y0 + 1, h - 1);
    const int fx = (int)((sx - (float)x0) * 16384.0f), fy = (int)((sy - (float)y0) * 16384.0f);
    const uint16_t* p00 = src + ((size_t)y0 * w + x0) * 3;
    const uint16_t* p01 = src + ((size_t)y1 * w + x0) * 3;
    const uint16_t* p10 = src + ((size_t)y0 * w + x1) * 3;
    const uint16_t* p11 = src + ((size_t)y1 * w + x1) * 3;
    for (int ch = 0; ch < 3; ++ch) {
        const int cl = (fy * p01[ch] + (16384 - fy) * p00[ch]) >> 14;
        const int cr = (fy * p11[ch] + (16384 - fy) * p10[ch]) >> 14;
        sum[ch] += (fx * cr + (16384 - fx) * cl) >> 14;
    }
}

void KQ_Task_calcPixelRadialBlur(TaskFuncParams t)
{
    const STaskValues* v = static_cast<const STaskValues*>(t.taskvalues);
    const int sx = v->sizex, sy = v->sizey;
    const float fw = (float)sx, fh = (float)sy;
    const float cx = fw * 0.5f, cy = fh * 0.5f;
    const int n = s_Blur.samples;
    const int64_t step = s_Blur.angleStep;
    for (int y = t.first; y < t.end; ++y)
        for (int x = 0; x < sx; ++x) {
            const uint16_t* px = v->source + ((size_t)y * sx + x) * 3;
            uint16_t* d = v->dest + ((size_t)y * sx + x) * 3;
            int64_t sum[3] = {0, 0, 0};
            int count = 0;
            if (n >= 1) {
                const float ddx = (float)x - cx, ddy = (float)y - cy;
                const float rho = std::sqrt(ddx * ddx + ddy * ddy);
                int64_t phi = (int64_t)((std::atan2(ddy, ddx) - 1.5707964f) * kStepsPerRadian * 256.0f);
                for (int k = 0; k < n; ++k) {
                    // (phi >> 8) mod 65536, a true modulo also for negative angles.
                    const int ti = (int)((phi >> 8) & 0xFFFF);
                    const float qx = cx - rho * KQ_temp_table[ti];
                    const float qy = rho * KQ_temp_table[(ti + 16384) & 0xFFFF] + cy;
                    phi += step;
                    if (qx >= 0.0f && qx < fw && qy >= 0.0f && qy < fh) {
                        AddBilinear(v->source, sx, sy, qx, qy, sum);
                        ++count;
                    }
                }
            }
            if (count > 0) {
                const float inv = 1.0f / (float)count;
                for (int ch = 0; ch < 3; ++ch) d[ch] = WriteUnit((float)sum[ch] * inv * kInv65535);
            } else {
                for (int ch = 0; ch < 3; ++ch) d[ch] = WriteUnit(ReadUnit(px[ch]));
            }
        }
}

// --- DirBlur and Warp --------------------------------------------------------------------

// Glow and mask of the line blurs: a = m (1 - gamma) + min(1, (c^2 + m^2) 0.707) gamma, then
// out = c (1 - M) + a M with M the curve at the pixel's luminance.
inline void GlowOut(const uint16_t* px, const int64_t sum[3], int n, float glow, const KQ_Params* p, uint16_t* d)
{
    const float c[3] = {ReadUnit(px[0]), ReadUnit(px[1]), ReadUnit(px[2])};
    const float mask = KQ_temp_table[LumIndex(p, c[0], c[1], c[2])];
    const float inv = 1.0f / (float)n;
    for (int ch = 0; ch < 3; ++ch) {
        const float m = (float)sum[ch] * kInv65535 * inv;
        const float g = MinF(1.0f, (c[ch] * c[ch] + m * m) * 0.707f);
        const float a = m * (1.0f - glow) + g * glow;
        d[ch] = WriteUnit(c[ch] * (1.0f - mask) + a * mask);
    }
}

void KQ_Task_calcPixelDirBlur(TaskFuncParams t)
{
    const STaskValues* v = static_cast<const STaskValues*>(t.taskvalues);
    const KQ_Params* p = t.params;
    const int sx = v->sizex, sy = v->sizey;
    const int n = s_Blur.lineSamples;
    const float stx = s_Blur.dx / (float)n, sty = s_Blur.dy / (float)n;
    for (int y = t.first; y < t.end; ++y)
        for (int x = 0; x < sx; ++x) {
            float qx = (float)x - s_Blur.dx * 0.5f, qy = (float)y - s_Blur.dy * 0.5f;
            int64_t sum[3] = {0, 0, 0};
            for (int k = 0; k < n; ++k) {
                // Truncated toward zero, then wrapped into the picture (a line longer than the
                // picture wraps more than once).
                const int ix = WrapIndex(TruncI(qx), sx), iy = WrapIndex(TruncI(qy), sy);
                const uint16_t* q = v->source + ((size_t)iy * sx + ix) * 3;
                sum[0] += q[0];
                sum[1] += q[1];
                sum[2] += q[2];
                qx += stx;
                qy += sty;
            }
            GlowOut(v->source + ((size_t)y * sx + x) * 3, sum, n, s_Blur.glow, p,
                    v->dest + ((size_t)y * sx + x) * 3);
        }
}

void KQ_Task_calcPixelWarp(TaskFuncParams t)
{
    const STaskValues* v = static_cast<const STaskValues*>(t.taskvalues);
    const KQ_Params* p = t.params;
    const int sx = v->sizex, sy = v->sizey;
    const float xc = s_Blur.cx, yc = s_Blur.cy, lm = s_Blur.length, diag = s_Blur.diagonal;
    for (int y = t.first; y < t.end; ++y)
        for (int x = 0; x < sx; ++x) {
            const float ex = xc - (float)x, ey = yc - (float)y;
            int n = TruncI(lm * powf(std::sqrt(ex * ex + ey * ey) / diag, 0.6f));
            if (n < 1) n = 1;
            const float f = lm * 0.003f / (float)n;
            float qx = (float)x, qy = (float)y;
            int64_t sum[3] = {0, 0, 0};
            for (int k = 0; k < n; ++k) {
                // The path runs from the pixel towards a centre inside the picture; the clamp
                // only guards the rounding of the last steps.
                const int ix = std::clamp(TruncI(qx), 0, sx - 1), iy = std::clamp(TruncI(qy), 0, sy - 1);
                const uint16_t* q = v->source + ((size_t)iy * sx + ix) * 3;
                sum[0] += q[0];
                sum[1] += q[1];
                sum[2] += q[2];
                qx += (xc - qx) * f;
                qy += (yc - qy) * f;
            }
            GlowOut(v->source + ((size_t)y * sx + x) * 3, sum, n, s_Blur.glow, p, v->dest + ((size_t)y * sx + x) * 3);
        }
}

void SetPicture(int sizex, int sizey, unsigned short* source, uint16_t* staging)
{
    TaskParamsV.sizex = sizex;
    TaskParamsV.sizey = sizey;
    TaskParamsV.source = source;
    TaskParamsV.dest = staging;
}

}  // namespace

extern "C" {

int KQ_calcPixelFocus(int sizex, int sizey, unsigned short* source, unsigned short* destination, int,
                      int destinationBytesPerPixel, KQ_Params* params)
{
    uint16_t* staging = Staging(sizex, sizey, destinationBytesPerPixel);
    if (!staging) return KQ_ERR_NOMEMORY;
    SetPicture(sizex, sizey, source, staging);
    PrepareBilateral(__func__, params);
    s_Blur.q = powf(1.0f - params->p[1][0], 0.33f) * 1.99f;
    s_Blur.cx = params->p[2][0];
    s_Blur.cy = params->p[2][1];
    RunValuePass(KQ_TaskPre1_calcPixelFocus, params);
    RunAndCopy(KQ_Task_calcPixelFocus, params, sizex, sizey, staging, destination);
    return KQ_OK;
}

int KQ_calcPixelRadialBlur(int sizex, int sizey, unsigned short* source, unsigned short* destination, int,
                           int destinationBytesPerPixel, KQ_Params* params)
{
    uint16_t* staging = Staging(sizex, sizey, destinationBytesPerPixel);
    if (!staging) return KQ_ERR_NOMEMORY;
    SetPicture(sizex, sizey, source, staging);
    const float psf = params->previewscalingfactor;
    s_Blur.samples = std::max(0, TruncI(200.0f * params->p[0][0] * psf));
    const float arc = (1.0f - params->p[1][0] - 0.5f) * 2.0f * 3.1415927f;
    const float step = arc * (1.0f / psf) * 0.002f * kStepsPerRadian * 256.0f;
    s_Blur.angleStep = TruncI(step);
    RunValuePass(KQ_TaskPre1_calcPixelRadialBlur, params);
    RunAndCopy(KQ_Task_calcPixelRadialBlur, params, sizex, sizey, staging, destination);
    return KQ_OK;
}

int KQ_calcPixelDirBlur(int sizex, int sizey, unsigned short* source, unsigned short* destination, int,
                        int destinationBytesPerPixel, KQ_Params* params)
{
    uint16_t* staging = Staging(sizex, sizey, destinationBytesPerPixel);
    if (!staging) return KQ_ERR_NOMEMORY;
    SetPicture(sizex, sizey, source, staging);
    s_Blur.glow = params->p[0][0];
    s_Blur.dx = (params->p[1][2] - params->p[1][0]) * (float)sizex;
    s_Blur.dy = (params->p[1][3] - params->p[1][1]) * (float)sizey;
    if (!std::isfinite(s_Blur.dx) || !std::isfinite(s_Blur.dy)) s_Blur.dx = s_Blur.dy = 0.0f;
    int n = TruncI(std::sqrt(s_Blur.dx * s_Blur.dx + s_Blur.dy * s_Blur.dy));
    n = std::min(n, TruncI(500.0f * params->previewscalingfactor));
    s_Blur.lineSamples = std::max(1, n);
    RunMaskTablePass(KQ_temp_table, params->p[2], params);
    RunAndCopy(KQ_Task_calcPixelDirBlur, params, sizex, sizey, staging, destination);
    return KQ_OK;
}

int KQ_calcPixelWarp(int sizex, int sizey, unsigned short* source, unsigned short* destination, int,
                     int destinationBytesPerPixel, KQ_Params* params)
{
    uint16_t* staging = Staging(sizex, sizey, destinationBytesPerPixel);
    if (!staging) return KQ_ERR_NOMEMORY;
    SetPicture(sizex, sizey, source, staging);
    s_Blur.glow = params->p[1][0];
    // The centre lies inside the picture, so every path towards it does.
    s_Blur.cx = std::clamp(params->p[2][0] * (float)sizex, 0.0f, (float)(sizex - 1));
    s_Blur.cy = std::clamp(params->p[2][1] * (float)sizey, 0.0f, (float)(sizey - 1));
    if (!(s_Blur.cx == s_Blur.cx)) s_Blur.cx = 0.0f;
    if (!(s_Blur.cy == s_Blur.cy)) s_Blur.cy = 0.0f;
    // L = 500 p + 1, not scaled by the preview factor; held to the slider's reach.
    s_Blur.length = (float)std::clamp(TruncI(params->p[0][0] * 500.0f + 1.0f), 1, 501);
    s_Blur.diagonal = std::sqrt((float)sizex * (float)sizex + (float)sizey * (float)sizey);
    RunMaskTablePass(KQ_temp_table, params->p[3], params);
    RunAndCopy(KQ_Task_calcPixelWarp, params, sizex, sizey, staging, destination);
    return KQ_OK;
}

}  // extern "C"
