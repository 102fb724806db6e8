// Alignment of one exposure to the master through level bitmaps.
//
// A level bitmap reduces every pixel to one of four brightness levels cut at the
// picture's own 17th, 50th and 83rd luminance percentiles, so exposures of very
// different brightness give comparable bitmaps. Three searches move an exposure's
// full-size picture in place: a whole-pixel shift, a mesh of control points with a
// triangle warp, and the same mesh at a fine scale. Each keeps its change only when the
// agreement with the master's bitmap grew.
//
// All functions are re-entrant: they allocate their own scratch per call and use neither
// the library's scratch buffer nor the row-task pool, so the series scheduler may run
// one search per exposure in parallel.
#pragma once

#ifdef __cplusplus
extern "C" {
#endif

// One row of the shift search's comparison: count equal bytes of reference[x] and
// bitmap[x] for x = first, first + step, ... below end.
typedef struct AlignScrollRowParams {
    int first;
    int end;
    int step;
    const unsigned char* reference;
    const unsigned char* bitmap;  // already offset by the candidate shift
} AlignScrollRowParams;

// Control grid of the mesh search: count x count nodes, row stride 101.
#define KQ_ALIGN_MESH_MAX 101
typedef struct AlignMesh {
    int count;
    float cellWidth;
    float cellHeight;
    float x[KQ_ALIGN_MESH_MAX * KQ_ALIGN_MESH_MAX];
    float y[KQ_ALIGN_MESH_MAX * KQ_ALIGN_MESH_MAX];
} AlignMesh;

// Level bitmap (levels 0..3) of a 16-bit RGB picture; the three thresholds are fractions
// of the luminance scale (may be null).
void KQ_convertToMTB(const unsigned short* picture, unsigned char* bitmap, int width, int height,
                     float* lower, float* middle, float* upper);

// Box mean over 2r x 2r (columns x-r+1..x+r, rows y-r+1..y+r, edges repeated), truncated
// after each separable pass. scratch holds width * height bytes.
void KQ_smoothMTB(int radius, int width, int height, unsigned char* bitmap, unsigned char* scratch);
void KQ_smoothMTB4x4(int width, int height, unsigned char* bitmap, unsigned char* scratch);
void KQ_smoothMTBNxN(int radius, int width, int height, unsigned char* bitmap,
                     unsigned char* scratch);

// Share of equal pixels on the lattice of every 4th row and column, divided by
// width * height / 16; 0 for a null bitmap.
float KQ_calcMTBcongruence(const unsigned char* reference, const unsigned char* bitmap, int width,
                           int height);
// Share of equal pixels over the whole bitmap; 0 for a null bitmap.
float KQ_calcMTBcongruenceFull(const unsigned char* reference, const unsigned char* bitmap,
                               int width, int height);

int KQ_AlignScroll_InnerLoop(const AlignScrollRowParams* row);

// Best whole-pixel shift. left..bottom receive the frame of the unmoved picture in the
// coordinates of the moved one (the full frame when nothing was moved).
int KQ_UI_buildAlignmentScroll(const unsigned short* master, unsigned short* picture, int width,
                               int height, float* congruenceBefore, float* congruenceAfter,
                               float quality, float radius, int* left, int* top, int* right,
                               int* bottom, const unsigned char* masterBitmap);

// Mesh of control points moved to their best local match, then a triangle warp.
int KQ_UI_buildAlignmentDetail(const unsigned short* master, unsigned short* picture, int width,
                               int height, int cellSize, float* congruenceBefore, float quality,
                               float radius, float acceptance, float* congruenceAfter,
                               const unsigned char* masterBitmap);

// The mesh search with a fine grid, small patches and at most 4 pixels of displacement.
int KQ_UI_buildAlignmentMicroDetail(const unsigned short* master, unsigned short* picture,
                                    int width, int height, float* congruenceBefore,
                                    float* congruenceAfter, const unsigned char* masterBitmap);

// Full agreement of the smoothed level bitmaps of two pictures (0 on null or no memory).
float KQ_UI_CalcImageCongruence(const unsigned short* pictureA, const unsigned short* pictureB,
                                int width, int height);
// 1 when the picture has enough contrast to be compared, else 0.
int KQ_UI_CalcImageCongruencePossible(const unsigned short* picture, int width, int height);
// 1 - mean distance of the unit colour vectors of two pictures; 0 for a null picture.
float KQ_calcRGBcongruenceFull(const unsigned short* pictureA, const unsigned short* pictureB,
                               int width, int height);

#ifdef __cplusplus
}
#endif
