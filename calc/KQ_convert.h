// Conversions between FreeImage bitmaps and 16-bit picture buffers, and the delta/plane
// transform applied to picture data before it is compressed into a project file.
//
// Picture buffer: red, green, blue as unsigned 16-bit values, interleaved, row 0 at the top.
// FreeImage keeps scanline 0 at the bottom: buffer row y is scanline height - 1 - y.
#pragma once

#include <FreeImage.h>

#include "calc/KQ_calc.h"

#ifdef __cplusplus
extern "C" {
#endif

// 8-bit RGB or RGBA bitmap (FIT_BITMAP, 24 or 32 bits a pixel) into a picture buffer:
// each byte b becomes b * 256 (255 -> 65280); alpha is dropped.
void KQ_own_FreeImage_frombitmap(int width, int height, FIBITMAP* source, int pitch,
                                 unsigned short* destination);
// FIT_RGB16 bitmap into a picture buffer, values unchanged. `pitch` is the bitmap's
// scanline pitch in bytes.
void KQ_own_FreeImage_fromrgb16(int width, int height, FIBITMAP* source, int pitch,
                                unsigned short* destination);
// FIT_RGBF bitmap into a picture buffer, normalised to the bitmap's own range and
// gamma-compressed: v' = ((v - min) / range)^(1 / (gamma + add)) * 65535 with
// add = ln(ln(range) + 1) for ranges above 1, else 0. Components below 0 and non-finite
// components are set to 0 in the bitmap itself before the range is searched.
void KQ_own_FreeImage_fromrgbf(int width, int height, FIBITMAP* source, int pitch,
                               unsigned short* destination);
// Every FreeImage type into a picture buffer, one road for all callers: 8-bit bitmaps (other
// colour types through 24 bits), 16-bit grey, RGB and RGBA as they are (grey replicated,
// alpha dropped), float grey, RGB and RGBA normalised as KQ_own_FreeImage_fromrgbf does
// (alpha ignored, negative and non-finite components cleared in the bitmap). Rows are split
// across Qt's pool with a task group of the call's own, so several threads may convert at
// once; with `serial` non-zero the call stays on the calling thread.
// Returns KQ_CONVERTED_LDR or KQ_CONVERTED_HDR (float input), or KQ_ERR_NOBUFFER (no bitmap,
// no pixels or no buffer), KQ_ERR_BADSIZE, KQ_ERR_NOMEMORY, KQ_ERR_FORMAT (a type without
// a conversion); on an error the buffer is untouched.
enum { KQ_CONVERTED_LDR = 1, KQ_CONVERTED_HDR = 2 };
int KQ_ConvertBitmapToPicture(FIBITMAP* source, unsigned short* destination, int serial);

// Picture buffer into a FIT_RGBF bitmap of the same size, linearised with the HDR gamma:
// (v / 65535)^gamma.
void KQ_own_FreeImage_torgbf(int width, int height, FIBITMAP* destination, unsigned short* source);

// Row tasks of the four conversions (rows [first, end) of the bitmap's scanlines).
void KQ_taskown_FreeImage_frombitmap(TaskFuncParams t);
void KQ_taskown_FreeImage_fromrgb16(TaskFuncParams t);
void KQ_taskown_FreeImage_fromrgbf(TaskFuncParams t);
void KQ_taskown_FreeImage_torgbf(TaskFuncParams t);
void KQ_taskown_FreeImage_from16(TaskFuncParams t);

// Compressed form of a picture buffer (same 6 * width * height bytes): six byte planes,
// low bytes of red, green, blue, then high bytes of red, green, blue, pixels row by row.
// The first value of each row and channel is stored as it is; every later value j as
// ((v_j >> 1) - (v_(j-1) >> 1) + 32768) mod 65536, so bit 0 of those values is lost.
//
// In place. Return KQ_OK, KQ_ERR_NOBUFFER for a null buffer, or KQ_ERR_NOMEMORY when the
// scratch block cannot be allocated; on failure the buffer is unchanged.
int KQ_UI_ConvertToCompress(unsigned short* buffer, int width, int height);
int KQ_UI_ConvertFromCompress(unsigned short* buffer, int width, int height);
// Writes the compressed form of `source` into `destination` (6 * width * height bytes,
// not overlapping the source) and leaves the source untouched; needs no scratch block.
// Saving a live picture goes through this so the picture keeps its lowest bits.
int KQ_UI_ConvertToCompressCopy(const unsigned short* source, unsigned short* destination,
                                int width, int height);
// The bits the compressed form loses, kept apart: bit 0 of each of `count` values into
// `bits`, eight to a byte, the first value in the lowest bit ((count + 7) / 8 bytes); and
// back, bit 0 of every value replaced by its bit from `bits`.
void KQ_UI_PackLowBits(const unsigned short* values, long long count, unsigned char* bits);
void KQ_UI_RestoreLowBits(const unsigned char* bits, long long count, unsigned short* values);

#ifdef __cplusplus
}
#endif
