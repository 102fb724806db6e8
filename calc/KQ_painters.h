// Painters of the program's special controls: markers, grids and curves in 16-bit RGB
// pictures, the position picker's box, the latitude-exponent and kernel-shape plots, the
// colour circle and the colour-temperature strip (ARGB 0xAARRGGBB), and the conversion
// between a point of the colour circle and a colour.
//
// Every painter takes its image, width and height and the pitch in pixels; nothing outside
// width x height is written.
#pragma once

#include "calc/KQ_calc.h"

#ifdef __cplusplus
extern "C" {
#endif

// Square of side 2 halfSize + 1 around (x, y) (the centre kept one pixel inside the picture):
// outline grey 0x3FFF, inside white.
void KQ_paintPoint(int x, int y, int width, int height, int pitch, int halfSize, unsigned short* picture);
void KQ_paintPixel(int x, int y, int width, int height, int pitch, unsigned short* picture, unsigned short red,
                   unsigned short green, unsigned short blue);
// Dotted grid of divisions + 1 rows and columns in grey 0xBFFF.
void KQ_UI_paintGrid(unsigned short* picture, int width, int height, int pitch, int divisions);
// Grid, the gradation curve through six knots (x0, y0, ..., x5, y5) and a marker per knot.
int KQ_UI_paintGradationsSpline(unsigned short* picture, int width, int height, int pitch, const float* knots);

// The position picker's box, width x height ARGB (pitch = width). `values` holds up to
// twelve floats: a point, two or three points, six curve knots, or a point and a colour.
// Returns KQ_OK, or KQ_ERR_NOBUFFER without an output image, without the values a switched-on
// part needs, or when the box's own work picture cannot be allocated.
int KQ_UI_positionBox(int sourceWidth, int sourceHeight, const unsigned short* source, int width, int height,
                      unsigned int* argb, const float* values, unsigned short fillRed, unsigned short fillGreen,
                      unsigned short fillBlue, int fill, int showPicture, int showMarker, int showLine,
                      int showTriangle, int showCurve, int showColour, int markerStyle);

// Area under (x / width)^exponent as a left-to-right grey ramp.
int KQ_UI_argb_paintOptimizeLatitudeExponent(unsigned int* argb, int width, int height, int pitch, float exponent);
int KQ_UI_paintOptimizeLatitudeExponent(unsigned short* picture, int width, int height, int pitch, float exponent);
// Superquadric outline |x|^(2/e) + |y|^(2/e) <= 1 filled white, with axes in the ARGB form.
int KQ_UI_argb_paintSuperquadricKernel(unsigned int* argb, int width, int height, int pitch, float exponent);
int KQ_UI_paintSuperquadricKernel(unsigned short* picture, int width, int height, int pitch, float exponent);

// Circle point (x, y in 0..1) whose colour is nearest to the given colour.
void KQ_UI_RGBtoPos(float* x, float* y, float red, float green, float blue);
int KQ_UI_argb_paintColorCircle(unsigned int* argb, int width, int height, int pitch);
int KQ_UI_argb_paintColorCircleGreyscale(unsigned int* argb, int width, int height, int pitch, float weightRed,
                                         float weightGreen, float weightBlue);
// Colour-temperature strip from kelvinFrom to kelvinTo with a marker at `position` (0..1);
// returns the temperature at the marker, or -2 for a null image.
float KQ_UI_paintColorTemperatur(unsigned int* argb, int width, int height, int pitch, float kelvinFrom,
                                 float kelvinTo, float position);

#ifdef __cplusplus
}
#endif
