// Picture statistics: border colour of a display image, average / minimum / maximum
// luminance, white reference, colour temperature gains and the rendered histogram.
// Luminance weights are the library's current ones (KQ_UI_GetLuminanzConvRGB).
// Sizes given as floats are truncated to ints.
#pragma once

#include "calc/KQ_calc.h"

#ifdef __cplusplus
extern "C" {
#endif

// Average colour of the border bands of a packed ARGB image: min(height/25, 10) rows at the
// top and bottom, min(width/25, 10) columns at the left and right, every 4th pixel. Outputs
// may be null; with no border pixel at all they receive 0.
void KQ_UI_GetBorderColorFromBuffer(int width, int height, const unsigned int* argb, unsigned char* red,
                                    unsigned char* green, unsigned char* blue);

// Luminance averaged over every 4th pixel of every 4th row, 8-bit fixed-point weights; 0..1.
float KQ_UI_GetAverageLuminance(const unsigned short* picture, float width, float height);
// Luminance averaged over all pixels; 0..1.
float KQ_UI_GetAverageLuminanceFull(const unsigned short* picture, float width, float height);
// Root mean square distance of the sampled luminances from `average`.
float KQ_UI_GetAverageLuminanceDistance(const unsigned short* picture, float width, float height,
                                        float average);
// Smallest and largest weighted luminance (14-bit fixed-point weights), 0..1.
void KQ_UI_GetMinMaxLuminance(const unsigned short* picture, float* minimum, float* maximum, float width,
                              float height);
// Smallest and largest channel mean (R + G + B) / 3, 0..1.
void KQ_UI_EstimateMinMaxLuminance(const unsigned short* picture, float* minimum, float* maximum, float width,
                                   float height);
// Smallest / largest weighted luminance of a packed float RGB picture.
float KQ_GetMinLuminance(const float* rgb, float width, float height);
float KQ_GetMaxLuminance(const float* rgb, float width, float height);

// Sampled channel means 0..1 (every 4th pixel of every 4th row). A null picture leaves the
// outputs untouched.
void KQ_GetWhiteValueFromPicture(const unsigned short* picture, float* red, float* green, float* blue, float width,
                                 float height);
// White reference as three gains: the temperature's gains when temperature >= 0 (or NaN),
// otherwise the squared sampled channel means of the picture.
void KQ_UI_GetWhiteValue(const unsigned short* picture, float* red, float* green, float* blue, float temperature,
                         float width, float height);
// Gains 0..1 of a colour temperature in kelvin (each output may be null).
void KQ_UI_GetRGBFromTemperatur(float* red, float* green, float* blue, float kelvin);

// Renders the histogram of `picture` into a bins x imageHeight area of `argb` (row pitch
// `pitch` pixels), one column per bin. Flags: non-zero = on.
// Returns KQ_OK, KQ_ERR_NOMEMORY when the work arrays cannot be allocated, KQ_ERR_NOBUFFER
// for a null picture or image (the image is untouched on failure).
int KQ_UI_calcHistogram(const unsigned short* picture, unsigned int* argb, int pitch, int width, int height, int bins,
                        int imageHeight, int luminance, int red, int green, int blue, int cumulative);

#ifdef __cplusplus
}
#endif
