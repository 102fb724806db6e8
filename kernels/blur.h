// Weight-map blur: repeated box blurs of a 16-bit weight map on the one box blur
// (calc/KQ_boxblur.h). Rows and columns are split among Qt's global pool with a task group of
// the call's own (not the kernels' shared task list).
#pragma once

#include "calc/KQ_calc.h"

#ifdef __cplusplus
extern "C" {
#endif

// p[0][0]: total radius in pixels, p[1][0]: number of passes; each pass has radius
// int(p[0][0] / p[1][0]). Source and destination may be the same map. Uses no shared state
// of the library, so several maps may be blurred at once on different threads.
int KQ_calcPixelHDRlinBlurHorVer(int sizex, int sizey, unsigned short* source, unsigned short* dest,
                                 int srcBpp, int dstBpp, KQ_Params* params);
// The same blur of a map in place, with the caller's intermediate map of sizex x sizey values
// (a series smoothing its maps one after another needs only one).
int KQ_BlurWeightMapWithScratch(int sizex, int sizey, unsigned short* map, const KQ_Params* params,
                                unsigned short* scratch);

#ifdef __cplusplus
}
#endif
