/*
 * Re-exposes pictures through a power-curve lookup table and searches on the preview for the
 * exposure value that brings the average luminance closest to a target. Each trial re-exposes a
 * fresh copy of the preview in private scratch and measures it. Only the best value found is then
 * applied, once, to the full picture, from which the preview target is rendered again.
 */
#include "series/KQ_latitude.h"

#include <cmath>
#include <cstdlib>
#include <cstring>

#include "calc/KQ_preview.h"
#include "calc/KQ_statistics.h"

extern "C" {

int KQ_calcOptimizeReExposePicture(int width, int height, const unsigned short* source, unsigned short* target, int,
                                   int, const KQ_Params* params)
{
    if (!source || !target || !params) return KQ_ERR_NOBUFFER;
    if (width <= 0 || height <= 0) return KQ_OK;
    unsigned short* table = static_cast<unsigned short*>(std::malloc(65536 * sizeof(unsigned short)));
    if (!table) return KQ_ERR_NOMEMORY;
    const float a = params->p[0][0], b = params->p[1][0];
    // The exponent compares the two exposure values. With p[1][0] equal to p[0][0] it is 1, and
    // the table is about the identity. The two bpp parameters are ignored.
    const float q = KQ_pow(1.5f - b, 1.3f) / KQ_pow(1.5f - a, 1.3f);
    const float c = 1.0f / 65535.0f;
    for (int i = 0; i < 65536; ++i) {
        // The float step times 65535 lands a hair above 1: the top entries are held at full scale.
        const double v = std::pow((double)i * (double)c, (double)q) * 65535.0;
        // Negative and NaN results become 0, since both comparisons are false for NaN.
        table[i] = v >= 65535.0 ? (unsigned short)65535 : (v > 0.0 ? (unsigned short)(int)v : (unsigned short)0);
    }
    const size_t n = (size_t)width * (size_t)height * 3;
    // Each output element depends only on the input element at the same index, so source and
    // target may alias. n counts channels, three per pixel.
    for (size_t i = 0; i < n; ++i) target[i] = table[source[i]];
    std::free(table);
    return KQ_OK;
}

int KQ_UI_OptimizeSingleExpose(int width, int height, int previewWidth, int previewHeight, unsigned short* picture,
                               unsigned short*, float currentLuminance, float targetLuminance,
                               const unsigned short* previewSource, unsigned short* previewTarget)
{
    if (!picture || !previewSource || !previewTarget) return KQ_ERR_NOBUFFER;
    if (width <= 0 || height <= 0 || previewWidth <= 0 || previewHeight <= 0) return KQ_OK;
    const size_t previewBytes = (size_t)previewWidth * (size_t)previewHeight * 6;
    unsigned short* scratch = static_cast<unsigned short*>(std::malloc(previewBytes));
    if (!scratch) return KQ_ERR_NOMEMORY;
    KQ_Params params;
    std::memset(&params, 0, sizeof params);
    params.p[0][0] = 0.5f;

    const float L = currentLuminance, T = targetLuminance;
    float best = L, bestValue = 0.5f;
    // offset is in 128ths of the exposure value, so the first trial sits at 0.5 ± 64/128: 1.0 when
    // brightening, 0.0 when darkening. The step halves each round (64, 32, ..., 1, 0), so the
    // search ends after at most seven trials, or runs none if L already equals T.
    int offset = 64, step = 64;
    float difference = L - T;
    while (std::fabs(difference) > 0.001f) {
        std::memcpy(scratch, previewSource, previewBytes);
        const float v = T > L ? 0.5f + (float)offset / 128.0f : (L > T ? 0.5f - (float)offset / 128.0f : 0.5f);
        params.p[1][0] = v;
        if (KQ_calcOptimizeReExposePicture(previewWidth, previewHeight, scratch, scratch, 6, 6, &params) != KQ_OK) {
            std::free(scratch);
            return KQ_ERR_NOMEMORY;
        }
        const float trial = KQ_UI_GetAverageLuminanceFull(scratch, (float)previewWidth, (float)previewHeight);
        difference = trial - T;
        // A trial is kept only if it is strictly closer than the best so far, which starts at the
        // unchanged luminance L. If no trial is closer, bestValue stays 0.5 and the full picture
        // is left alone.
        if (std::fabs(best - T) > std::fabs(trial - T)) {
            best = trial;
            bestValue = v;
        }
        const int magnitude = std::abs(step);
        const int half = magnitude == 1 ? 0 : magnitude / 2;
        // A trial at or above the target makes the step negative. When brightening, the offset
        // then falls; when darkening, it rises. Either way v moves towards less light.
        step = trial >= T ? -half : half;
        offset = L <= T ? offset + step : offset - step;
        if (step == 0) break;
    }
    std::free(scratch);

    if (bestValue != 0.5f) {
        params.p[1][0] = bestValue;
        if (KQ_calcOptimizeReExposePicture(width, height, picture, picture, 6, 6, &params) != KQ_OK)
            return KQ_ERR_NOMEMORY;
        KQ_UI_zoomPreviewPicture(picture, previewTarget, (float)previewWidth, (float)previewHeight,
                                 (float)previewWidth, (float)width, (float)height, 0.0f, 0.0f, (float)width,
                                 (float)height);
    }
    return KQ_OK;
}

}  // extern "C"
