// Exposure preparation kernels: development pre-pass, colour-space conversion, re-exposure
// and synthetic exposure of a 16-bit RGB picture (6 bytes a pixel in and out).
#pragma once

#include "calc/KQ_calc.h"

#ifdef __cplusplus
extern "C" {
#endif

// p[0][0] noise-reduction strength (below 0: off), p[1][0] dark-to-grey strength,
// p[2][0..2] white values of red, green, blue, p[3][0..8] RGB -> XYZ, p[4][0..8] XYZ -> RGB.
// Works through the scratch buffer, so source and destination may be the same picture.
int KQ_calcPixelCombinedPrePass(int sizex, int sizey, unsigned short* source, unsigned short* dest, int srcBpp,
                                int dstBpp, KQ_Params* params);
// p[3][0..8] RGB -> XYZ, p[4][0..8] XYZ -> RGB, in fixed point; may run in place.
int KQ_calcPixelColorSpaceConversion(int sizex, int sizey, unsigned short* source, unsigned short* dest,
                                     int srcBpp, int dstBpp, KQ_Params* params);
// p[0][0] the picture's exposure value, p[1][0] the target value (0.5 = as shot); may run in place.
int KQ_calcPixelReExposePicture(int sizex, int sizey, unsigned short* source, unsigned short* dest, int srcBpp,
                                int dstBpp, KQ_Params* params);
// p[0][0] the exposure value to imitate; may run in place.
int KQ_calcPixelSyntheticExposePicture(int sizex, int sizey, unsigned short* source, unsigned short* dest,
                                       int srcBpp, int dstBpp, KQ_Params* params);
// Dark areas drawn towards the grey of their luminance, on the calling thread.
int KQ_calcPixeldarktogrey(int sizex, int sizey, unsigned short* source, unsigned short* dest, int srcBpp,
                           int dstBpp, KQ_Params* params);

#ifdef __cplusplus
}
#endif
