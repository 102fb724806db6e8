// Box blurs of signed 16-bit maps (weight offsets, grain) on the one box blur
// (calc/KQ_boxblur.h). They allocate their own work buffers and do not use the library's
// scratch buffer.
#pragma once

#include "calc/KQ_calc.h"

#ifdef __cplusplus
extern "C" {
#endif

// p[1][0] passes of half-width n = trunc(p[0][0] / p[1][0]) (at most width - 1): each pass
// averages 2n values per direction, columns x-n+1..x+n then rows y-n+1..y+n, as
// ((sum >> 8) * (65536 / 2n)) >> 8. Edge values repeated. Source and target may be one map;
// a map one value wide is copied unchanged. KQ_OK, KQ_ERR_NOMEMORY when the work buffers
// cannot be had, KQ_ERR_NOBUFFER for a missing map or size.
int KQ_BlurSignedShortBuffer(int width, int height, const short* source, short* target,
                             int unused, int bytesPerValue, const KQ_Params* params);
// The same blur with indices wrapped around the map.
int KQ_BlurSignedShortBufferNoClip(int width, int height, const short* source, short* target,
                                   int unused, int bytesPerValue, const KQ_Params* params);

#ifdef __cplusplus
}
#endif
