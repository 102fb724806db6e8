// Preview size, zooms of picture buffers and weight maps, display renderers into ARGB
// images, line drawers and n-point splines.
//
// Zoom region (every zoom and display function): destination width, height and pitch (in
// pixels), source pitch (pixels from one row to the next, also the source's width bound),
// source height and the source rectangle x0, y0 (inclusive) to x1, y1. Steps are
// sx = (x1 - x0) / destination width, sy = (y1 - y0) / destination height; destination
// pixel (row i, column j) samples the source at (x0 + j sx, y0 + i sy).
//
// The bilinear zoom and the box averages clamp their source coordinates. The nearest-pixel
// zoom and the colour and weight-map displays do not: their caller must pass a rectangle
// whose samples lie inside the source (checked by assertions in debug builds).
#pragma once

#include "calc/KQ_calc.h"
#include "calc/KQ_curves.h"

#ifdef __cplusplus
extern "C" {
#endif

// Preview size for a budget of `megapixels`: the full size when it fits, else the size
// scaled by the largest factor 0.99, 0.98, ... (at least 0.02) that fits. Stores the factor
// with KQ_UI_SetPreviewScalingFactor and in *scale when given.
void KQ_UI_calcPreviewResolution(float* previewWidth, float* previewHeight, float* scale, float width, float height,
                                 float megapixels);
// The same size and factor without storing the factor: for previews that are not the open
// series' (the batch list's, made on its load threads side by side).
void KQ_PreviewResolution(float* previewWidth, float* previewHeight, float* scale, float width, float height,
                          float megapixels);
// max(width2, height2) / max(width1, height1).
float KQ_UI_GetPreviewScalingFactorFromResolution(int width1, int height1, int width2, int height2);

// Picture zooms. KQ_UI_zoomPreviewPicture copies when the rectangle has the destination's
// size, interpolates bilinearly while either reduction is below 2, and averages boxes from 2.
void KQ_UI_zoomPreviewPicture(const unsigned short* source, unsigned short* destination, float destinationWidth,
                              float destinationHeight, float destinationPitch, float sourcePitch, float sourceHeight,
                              float x0, float y0, float x1, float y1);
void KQ_UI_zoomPreviewPictureSimple(const unsigned short* source, unsigned short* destination,
                                    float destinationWidth, float destinationHeight, float destinationPitch,
                                    float sourcePitch, float sourceHeight, float x0, float y0, float x1, float y1);
void KQ_UI_zoomPreviewPictureInterpolate(const unsigned short* source, unsigned short* destination,
                                         float destinationWidth, float destinationHeight, float destinationPitch,
                                         float sourcePitch, float sourceHeight, float x0, float y0, float x1,
                                         float y1);
void KQ_UI_zoomPreviewPictureInterpolateLowQuantize(const unsigned short* source, unsigned short* destination,
                                                    float destinationWidth, float destinationHeight,
                                                    float destinationPitch, float sourcePitch, float sourceHeight,
                                                    float x0, float y0, float x1, float y1);
// Box average of a signed weight-offset map (closed boxes).
void KQ_UI_zoomPreviewWeightmapInterpolateLowQuantize(const short* source, short* destination,
                                                      float destinationWidth, float destinationHeight,
                                                      float destinationPitch, float sourcePitch, float sourceHeight,
                                                      float x0, float y0, float x1, float y1);
// Float RGB picture: mean of (2 nx + 1)(2 ny + 1) bilinear samples, nx = (int)sx / 2.
void KQ_UI_zoomPreviewPictureInterpolateQuantize(const float* source, float* destination, float destinationWidth,
                                                 float destinationHeight, float destinationPitch, float sourcePitch,
                                                 float sourceHeight, float x0, float y0, float x1, float y1);
// Cubic spline through the 4 x 4 pixels around each sample.
void KQ_UI_zoomPreviewInterpolateSpline(const unsigned short* source, unsigned short* destination,
                                        float destinationWidth, float destinationHeight, float destinationPitch,
                                        float sourcePitch, float sourceHeight, float x0, float y0, float x1,
                                        float y1);

// Display renderers: ARGB 0xAARRGGBB with alpha 0xFF from the high byte of each channel.
// The colour display shows clipping in limit-pixel mode (KQ_UI_GetLimitPixelMode).
void KQ_UI_previewColor(const unsigned short* picture, unsigned int* argb, float destinationWidth,
                        float destinationHeight, float destinationPitch, float sourcePitch, float sourceHeight,
                        float x0, float y0, float x1, float y1);
// Grey (weight + 2 offset) >> 8, clamped to black and white.
void KQ_UI_previewWeightmap(const unsigned short* weights, const short* offsets, unsigned int* argb,
                            float destinationWidth, float destinationHeight, float destinationPitch, float sourcePitch,
                            float sourceHeight, float x0, float y0, float x1, float y1);
// The picture blended with three weight maps as red, green and blue at `strength` 0..1. Any
// map may be null.
void KQ_UI_previewWeightmapFusion(int destinationWidth, int destinationHeight, int destinationPitch, int sourcePitch,
                                  int sourceHeight, const unsigned short* picture, float x0, float y0, float x1,
                                  float y1, float strength, const unsigned short* weights1,
                                  const unsigned short* weights2, const unsigned short* weights3,
                                  const short* offsets1, const short* offsets2, const short* offsets3,
                                  unsigned int* argb);
// Magnifier: cellsX x cellsY colours as framed cells of a width x height ARGB image.
void KQ_UI_previewPixelGrid(int width, int height, int cellsX, int cellsY, const unsigned int* cells,
                            unsigned int* argb);

// Line drawers: steps of one pixel from (x0, y0) towards (x1, y1), each at the truncated
// position (k + 0.5) along the line; pixels outside width x height are skipped. A line of
// length 0 sets one pixel, a line shorter than 1 sets none. Return KQ_ERR_NOBUFFER for a
// null buffer, else KQ_OK.
int KQ_lineToBuffer(unsigned short* picture, int width, int height, unsigned short red, unsigned short green,
                    unsigned short blue, float x0, float y0, float x1, float y1);
int KQ_lineToBuffer3x3(unsigned short* picture, int width, int height, unsigned short red, unsigned short green,
                       unsigned short blue, float x0, float y0, float x1, float y1);
int KQ_lineToArgbPitchBuffer(unsigned int* argb, int pitch, int width, int height, int red, int green, int blue,
                             float x0, float y0, float x1, float y1);

// The n-knot spline and Lagrange polynomial are in calc/KQ_curves.h.

#ifdef __cplusplus
}
#endif
