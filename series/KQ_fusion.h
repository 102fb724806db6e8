// Weight normalisation, exposure fusion and the luminance heat map of an exposure series.
//
// Weight maps hold w * 65534 + 1 for a kernel weight w in 0..1; manual maps hold signed
// offsets -32767..32767. Normalisation scales the n maps of a pixel so that they add up to
// about 65536:  v' = (v * (2^24 / S)) >> 8,  S = sum of the n values.  The fusion weighs
// exposure k by d_k = max(32, A_k + 2 M_k) and writes
//   out = (sum_k f_k * c_k) >> 13,   f_k = ((2^30 / S) * d_k) >> 17,  S = sum d_k
// so the weights are units of 1/8192 that add up to at most 8192. (2^30 / S) * d_k <= 2^30
// fits 32 bits, so neither factor is halved: halving an odd d_k would drop up to 3 % of the
// weight where the sum is small, and one exposure would no longer reproduce its picture.
//
// The stripe functions work on rows [from, to) of one record and allocate their own row
// buffers (a stripe whose buffers cannot be had is left as it was); the scheduler's jobs call
// them. The whole-picture functions allocate first and then split the rows through the
// library's row helpers; their results do not depend on the split.
#pragma once

#include "calc/KQ_calc.h"

#ifdef __cplusplus
extern "C" {
#endif

// Room for the largest series the program builds (the batch fills up to 30 exposures).
#define KQ_FUSION_SLOTS 30

// One fusion pass: the active exposures in list order from slot 0, the rest null and zero.
typedef struct SHDRFusion {
    int iWidth;
    int iHeight;
    unsigned short* pusImage[KQ_FUSION_SLOTS];      // 16-bit RGB picture of this pass's size
    unsigned short* pusWeightMap[KQ_FUSION_SLOTS];  // automatic weight map, normalised in place
    short* psManualMap[KQ_FUSION_SLOTS];            // brush and de-ghosting offsets
    float fGlobalWeight[KQ_FUSION_SLOTS];
    float fAvgLuminance[KQ_FUSION_SLOTS];
    unsigned short* pusResult;                      // 16-bit RGB result of this pass's size
} SHDRFusion;

// Stripe functions (rows [from, to), clipped to the record's height).
// Normalisation mode (KQ_UI_GetHDRNormalizeMode): 0 by sum, 1 the largest weight wins
// (ties share it). One map or none is left unchanged.
void KQ_UI_normalizeWeightmaps(const SHDRFusion* fusion, int from, int to);
void KQ_UI_calcHDRfusion(const SHDRFusion* fusion, int from, int to);
// Heat map of the mean brightness of the exposures (magenta dark .. red bright).
void KQ_UI_calcHDRLuminanceMap(const SHDRFusion* fusion, int from, int to);
// Marks only the pixels dark in every exposure (blue side) or bright in every exposure
// (red side); others keep their value.
void KQ_UI_calcHDRLuminanceMapBorders(const SHDRFusion* fusion, int from, int to);

// Whole picture, split into row ranges on the thread pool. 0, KQ_ERR_NOMEMORY (nothing
// written) or KQ_ERR_NOBUFFER (no result buffer, no exposure, or an exposure with a missing
// picture or map: nothing written).
int KQ_normalizeWeightmapsAll(const SHDRFusion* fusion);
int KQ_calcHDRfusionAll(const SHDRFusion* fusion);
int KQ_calcHDRLuminanceMapAll(const SHDRFusion* fusion);

// The 256 colours of the heat map (red, green, blue per entry).
void KQ_HDRLuminanceMapRamp(unsigned short ramp[256][3]);

#ifdef __cplusplus
}
#endif
