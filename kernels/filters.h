// Processor entries of the filter kernels. Each computes one filter over a 16-bit RGB
// picture (6 bytes a pixel, rows top-down): (width, height, source, destination, source bytes
// a pixel, destination bytes a pixel, parameter block). Source and destination may be the
// same buffer. Result 0, or -1 when a buffer the kernel needs cannot be had (the destination
// is then untouched).
#pragma once

#include "calc/KQ_calc.h"

#ifdef __cplusplus
extern "C" {
#endif

#define KQ_FILTER_ENTRY(name)                                                                  \
    int name(int sizex, int sizey, unsigned short* source, unsigned short* destination,        \
             int sourceBytesPerPixel, int destinationBytesPerPixel, KQ_Params* params)

// Black and white point, levels and curves.
KQ_FILTER_ENTRY(KQ_calcPixelbwpoint);
KQ_FILTER_ENTRY(KQ_calcPixelautomaticbwpoint);
KQ_FILTER_ENTRY(KQ_calcPixelmanualbwpoint);
KQ_FILTER_ENTRY(KQ_calcPixelBasicTools);
KQ_FILTER_ENTRY(KQ_calcPixelGradationLagrange);
KQ_FILTER_ENTRY(KQ_calcPixelHistogramEqualize);

// Noise reduction.
KQ_FILTER_ENTRY(KQ_calcPixelDeNoiseAverage);
KQ_FILTER_ENTRY(KQ_calcPixelSubDeNoiseAverage);
KQ_FILTER_ENTRY(KQ_calcPixelDeNoiseMedian);
KQ_FILTER_ENTRY(KQ_calcPixelDeNoiseVariance);
KQ_FILTER_ENTRY(KQ_calcPixelDeNoiseMinMax);

// Edge enhancement and sharpening.
KQ_FILTER_ENTRY(KQ_calcPixelEnhance);
KQ_FILTER_ENTRY(KQ_calcPixelColorEnhance);
KQ_FILTER_ENTRY(KQ_calcPixelSharpen);
KQ_FILTER_ENTRY(KQ_calcPixelSubSharpen);

#ifdef __cplusplus
}
#endif
