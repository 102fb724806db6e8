// Black and white point, levels and curves: every pixel goes through a tone curve built once
// per call as a table over the 65536 16-bit values.
//
//   black/white point: S(v) = clamp((v/65535 - lummin) / (lummax - lummin)) per channel
//   brightness, contrast, gamma: c' = (1-m) c + m T[clamp(C (c + m Boff - 32767.5) + 32767.5)],
//                                T[i] = (i/65535)^gamma * 65535, m = luminance mask
//   gradation curve: every channel scaled by curve(L)/L, L the pixel's luminance
//   histogram equalisation: a gradation curve pulled towards the luminance distribution
#include <algorithm>
#include <cmath>
#include <cstring>
#include <vector>

#include "kernels/filterframe.h"
#include "kernels/kernels.h"

using namespace KQFilter;

namespace {

// Luminance index of the table kernels: trunc(lumr R + lumg G + lumb B) of the raw values,
// kept to its low 16 bits.
inline int TableLumIndex(const KQ_Params* p, const uint16_t* px)
{
    float l = p->lumr * (float)px[0] + p->lumg * (float)px[1] + p->lumb * (float)px[2];
    int i = l == l && l > -2147483648.0f && l < 2147483648.0f ? (int)l : 0;
    return i & 0xFFFF;
}

// --- black and white point ---------------------------------------------------------------

__attribute__((target_clones("avx2", "default"))) void KQ_Task_calcPixelbwpoint(TaskFuncParams t)
{
    // The stretch of the table, evaluated per value with the same single-precision steps:
    // bit-identical to a lookup, and it vectorises where a 16-bit gather does not.
    const STaskValues* v = static_cast<const STaskValues*>(t.taskvalues);
    const KQ_Params* p = t.params;
    const float d = p->lummax - p->lummin;
    const float k = d > 0.0f ? 1.0f / d : 1.0f;
    const float lo = p->lummin;
    const size_t a = (size_t)t.first * v->sizex * 3, b = (size_t)t.end * v->sizex * 3;
    const uint16_t* __restrict src = v->source;
    uint16_t* __restrict dst = v->dest;
    if (src == dst) {
        uint16_t* buf = v->dest;
        for (size_t i = a; i < b; ++i) buf[i] = WriteUnit(((float)buf[i] * kInv65535 - lo) * k);
    } else {
        for (size_t i = a; i < b; ++i) dst[i] = WriteUnit(((float)src[i] * kInv65535 - lo) * k);
    }
}

int RunStretch(int sizex, int sizey, unsigned short* source, unsigned short* destination, KQ_Params* params)
{
    TaskParamsV.sizex = sizex;
    TaskParamsV.sizey = sizey;
    TaskParamsV.source = source;
    TaskParamsV.dest = destination;
    RunRowPass(KQ_Task_calcPixelbwpoint, params, sizey);
    return KQ_OK;
}

// --- brightness, contrast, gamma -----------------------------------------------------------

void KQ_TaskPre1_calcPixelBasicTools(TaskFuncParams t)
{
    const float g = static_cast<const STaskValues*>(t.taskvalues)->gamma;
    for (int i = t.first; i < t.end; ++i) KQ_temp_table[i] = powf((float)i * kInv65535, g) * 65535.0f;
}

void KQ_Task_calcPixelBasicTools(TaskFuncParams t)
{
    const STaskValues* v = static_cast<const STaskValues*>(t.taskvalues);
    const KQ_Params* p = t.params;
    const float boff = v->brightness * 65535.0f;
    const float c = v->contrast;
    for (int y = t.first; y < t.end; ++y) {
        const size_t row = (size_t)y * v->sizex * 3;
        for (int x = 0; x < v->sizex; ++x) {
            const uint16_t* s = v->source + row + (size_t)x * 3;
            uint16_t* d = v->dest + row + (size_t)x * 3;
            const float m = KQ_temp2_table[TableLumIndex(p, s)];
            uint16_t out[3];
            for (int ch = 0; ch < 3; ++ch) {
                const float cv = (float)s[ch];
                const float u = c * (cv + m * boff - 32767.5f) + 32767.5f;
                const float w = (1.0f - m) * cv + m * u;
                const int k = WriteRaw(w);
                out[ch] = WriteUnit(((1.0f - m) * cv + m * KQ_temp_table[k]) * kInv65535);
            }
            d[0] = out[0];
            d[1] = out[1];
            d[2] = out[2];
        }
    }
}

// --- gradation curve -----------------------------------------------------------------------

void KQ_TaskPre1_calcPixelGradationLagrange(TaskFuncParams t)
{
    const STaskValues* v = static_cast<const STaskValues*>(t.taskvalues);
    float* g = v->valuetable;
    const float* k = v->knots;
    KQ_cubicSplineTable(t.first, t.end, g, k[0], k[2], k[4], k[6], k[8], k[10], k[1], k[3], k[5], k[7], k[9],
                        k[11]);
    for (int i = t.first; i < t.end; ++i) g[i] = i >= 1 ? g[i] / ((float)i * kInv65535) : 0.0f;
}

void KQ_Task_calcPixelGradationLagrange(TaskFuncParams t)
{
    const STaskValues* v = static_cast<const STaskValues*>(t.taskvalues);
    const KQ_Params* p = t.params;
    const float* gain = static_cast<const float*>(v->table);
    for (int y = t.first; y < t.end; ++y) {
        const size_t row = (size_t)y * v->sizex * 3;
        for (int x = 0; x < v->sizex; ++x) {
            const uint16_t* s = v->source + row + (size_t)x * 3;
            uint16_t* d = v->dest + row + (size_t)x * 3;
            const float g = gain[TableLumIndex(p, s)] * kInv65535;
            const uint16_t r = WriteUnit((float)s[0] * g);
            const uint16_t gg = WriteUnit((float)s[1] * g);
            const uint16_t b = WriteUnit((float)s[2] * g);
            d[0] = r;
            d[1] = gg;
            d[2] = b;
        }
    }
}

}  // namespace

extern "C" {

int KQ_calcPixelbwpoint(int sizex, int sizey, unsigned short* source, unsigned short* destination, int, int,
                        KQ_Params* params)
{
    return RunStretch(sizex, sizey, source, destination, params);
}

int KQ_calcPixelautomaticbwpoint(int sizex, int sizey, unsigned short* source, unsigned short* destination, int,
                                 int, KQ_Params* params)
{
    RunStretch(sizex, sizey, source, destination, params);
    return KQ_OK;
}

int KQ_calcPixelmanualbwpoint(int sizex, int sizey, unsigned short* source, unsigned short* destination, int, int,
                              KQ_Params* params)
{
    params->lummin = 0.499f * params->p[0][0];
    params->lummax = 0.499f * params->p[1][0] + 0.501f;
    RunStretch(sizex, sizey, source, destination, params);
    return KQ_OK;
}

int KQ_calcPixelBasicTools(int sizex, int sizey, unsigned short* source, unsigned short* destination, int, int,
                           KQ_Params* params)
{
    const float g = (1.0f - params->p[2][0]) * 1.99f + 0.005f;
    TaskParamsV.sizex = sizex;
    TaskParamsV.sizey = sizey;
    TaskParamsV.brightness = 2.0f * (params->p[0][0] - 0.5f);
    TaskParamsV.contrast = 2.0f * params->p[1][0];
    TaskParamsV.gamma = g >= 1.0f ? g * g : g;
    RunValuePass(KQ_TaskPre1_calcPixelBasicTools, params);
    RunMaskTablePass(KQ_temp2_table, params->p[3], params);
    TaskParamsV.source = source;
    TaskParamsV.dest = destination;
    RunMainPass(KQ_Task_calcPixelBasicTools, params, sizey, 8);
    return KQ_OK;
}

int KQ_calcPixelGradationLagrange(int sizex, int sizey, unsigned short* source, unsigned short* destination,
                                  int, int, KQ_Params* params)
{
    float* gain = static_cast<float*>(Scratch(65536 * sizeof(float)));
    if (!gain) return KQ_ERR_NOMEMORY;
    TaskParamsV.sizex = sizex;
    TaskParamsV.sizey = sizey;
    TaskParamsV.valuetable = gain;
    TaskParamsV.knots = params->p[0];
    RunValuePass(KQ_TaskPre1_calcPixelGradationLagrange, params);
    TaskParamsV.table = gain;
    TaskParamsV.source = source;
    TaskParamsV.dest = destination;
    RunMainPass(KQ_Task_calcPixelGradationLagrange, params, sizey, 8);
    return KQ_OK;
}

int KQ_calcPixelHistogramEqualize(int sizex, int sizey, unsigned short* source, unsigned short* destination,
                                  int sourceBytesPerPixel, int destinationBytesPerPixel, KQ_Params* params)
{
    const SLumWeights w = LumWeights(params, 16383.0f);
    const float s = params->p[0][0];
    std::vector<uint32_t> h(16384, 0);
    // Every third row and column; 14-bit weights over 16-bit values, >> 16 gives 14-bit bins.
    for (int y = 0; y < sizey; y += 3)
        for (int x = 0; x < sizex; x += 3) {
            const uint16_t* px = source + ((size_t)y * sizex + x) * 3;
            const int32_t bin = (w.wr * (int32_t)px[0] + w.wg * (int32_t)px[1] + w.wb * (int32_t)px[2]) >> 16;
            ++h[(size_t)std::clamp(bin, 0, 16383)];
        }
    // Distribution of bins 10..16374; the darkest and brightest bins take no part.
    for (int j = 11; j <= 16374; ++j) h[j] += h[j - 1];
    const double n = (double)h[16374];
    float* k = params->p[0];
    const float xs[4] = {0.2f, 0.4f, 0.6f, 0.8f};
    const float pull[4] = {0.35f, 0.7f, 0.7f, 0.35f};
    const int bins[4] = {3276, 6553, 9830, 13107};  // 0.2, 0.4, 0.6, 0.8 of 16384
    k[0] = 0.0f;
    k[1] = 0.0f;
    for (int i = 0; i < 4; ++i) {
        const float d = n > 0.0 ? (float)((double)h[bins[i]] / n) : xs[i];
        k[2 + 2 * i] = xs[i];
        k[3 + 2 * i] = xs[i] + pull[i] * s * (d - xs[i]);
    }
    k[10] = 1.0f;
    k[11] = 1.0f;
    params->p[1][0] = 0.0f;
    params->p[1][1] = 100.0f;
    if (n <= 0.0) {
        // No sample in the counted bins: nothing to equalise. The diagonal stays in the block
        // and the picture is left as it is (the spline through the diagonal knots would still
        // lift the deepest shadows).
        if (destination != source) std::memcpy(destination, source, PictureBytes(sizex, sizey, 6));
        return KQ_OK;
    }
    // The curve's own result (no scratch) is the result of the equalisation.
    return KQ_calcPixelGradationLagrange(sizex, sizey, source, destination, sourceBytesPerPixel,
                                         destinationBytesPerPixel, params);
}

}  // extern "C"
