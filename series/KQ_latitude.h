// Single-exposure latitude step: re-exposes a picture so that its preview's average
// luminance comes close to a target, searching the exposure value by bisection on the
// preview. Re-entrant: each call allocates its own table and scratch and uses neither the
// library's scratch buffer nor the row-task pool, so the series runs one job per exposure.
#pragma once

#include "calc/KQ_calc.h"

#ifdef __cplusplus
extern "C" {
#endif

// Re-exposes every channel from exposure value p[0][0] to p[1][0] (0.5 = as shot) through a
// 65536-entry table, on the calling thread. source and target may be the same buffer.
// 0, or -1 without memory (target untouched).
int KQ_calcOptimizeReExposePicture(int width, int height, const unsigned short* source, unsigned short* target,
                                   int srcBpp, int dstBpp, const KQ_Params* params);

// Re-exposes the full picture in place towards the target luminance (measured on the
// preview) and renders the preview target from it. notRead is not used. 0, or -1 without
// memory (pictures unchanged).
int KQ_UI_OptimizeSingleExpose(int width, int height, int previewWidth, int previewHeight, unsigned short* picture,
                               unsigned short* notRead, float currentLuminance, float targetLuminance,
                               const unsigned short* previewSource, unsigned short* previewTarget);

#ifdef __cplusplus
}
#endif
