// De-ghosting bitmaps and the weight brush (the signed-map box blurs are in calc/KQ_blursigned.h).
//
// Weight offset maps hold signed 16-bit values -32767..32767; the fusion weighs a pixel
// by max(32, weight + 2 * offset), so negative offsets take an exposure out of the
// result. The de-ghosting paints negative dabs where an exposure's brightness pattern
// disagrees with the master's; the brush paints, erases and smooths by hand.
//
// KQ_CalcDeGhost and the brush allocate their own scratch and use neither the
// library's scratch buffer nor the row-task pool, so scheduler jobs may run them at once.
#pragma once

#include "calc/KQ_blursigned.h"
#include "calc/KQ_calc.h"

#ifdef __cplusplus
extern "C" {
#endif

// Size and colour the brush-cursor image KQ_Brush_buffer was built for.
extern int KQ_Brush_sx;
extern int KQ_Brush_sy;
extern int KQ_Brush_red;
extern int KQ_Brush_grn;
extern int KQ_Brush_blu;

// De-ghost bitmap: 0 dark, 1 bright, 2 undecided. Global form: cut at the 45th and 55th
// luminance percentiles of the picture; the fractions go to lower/upper (may be null).
void KQ_convertToDeGhostMTB(const unsigned short* picture, unsigned char* bitmap, int width,
                            int height, float* lower, float* upper);
// Local form: percentiles of a diamond neighbourhood (radius 7) of the 8-bit luminance;
// pixels at 8 and below or above 247 stay undecided. lower/upper are the global fractions.
void KQ_convertToDeGhostMTBlocal(const unsigned short* picture, unsigned char* bitmap, int width,
                                 int height, float* lower, float* upper);

// Paints negative dabs into both offset maps of one exposure where its de-ghost bitmap
// disagrees with the master's. 1 painted, 0 nothing to do, -1 no memory, -2 null input.
int KQ_CalcDeGhost(int previewWidth, int previewHeight, int width, int height,
                   const unsigned short* previewPicture, const unsigned char* masterBitmap,
                   float strength, short* previewMap, short* map);

// Parabolic dab: strength * (R^2 - d^2) / radius^2 * 32767 on a disc of integer radius R.
void KQ_UI_BrushPaint(int width, int height, short* map, float x, float y, float radius,
                      float strength);
// Eraser: zeroes the same disc.
void KQ_UI_BrushFlat(int width, int height, short* map, float x, float y, float radius);
// Blends the disc towards a blurred copy of the map, fully at the centre.
void KQ_UI_BrushSmooth(int width, int height, short* map, float x, float y, float radius);
// Builds the brush-cursor image KQ_Brush_buffer (a faint disc in the brush colour);
// rebuilt only when size or colour change. GUI thread only.
void KQ_UI_BrushGenerateToBuffer(int width, int height, int red, int green, int blue);

#ifdef __cplusplus
}
#endif
