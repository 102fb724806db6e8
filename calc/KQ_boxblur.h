// The engine's one box blur, for weight maps (16 bit), signed offset maps (16 bit) and level
// bitmaps (8 bit).
//
// A pass of radius r averages 2r samples in each direction: columns x-r+1 .. x+r, then rows
// y-r+1 .. y+r (one to the right of / below the centre). Sums are exact running sums. How a
// window sum S becomes a value depends on the map:
//   16-bit maps (unsigned and signed): ((S >> 8) * (65536 / 2r)) >> 8, arithmetic shifts;
//   8-bit level bitmaps:               S / 2r, the exact integer mean.
// Edges repeat the border sample or wrap around the map. r is held at width - 1; when nothing
// is left to blur (r < 1) the destination receives the source unchanged. Several passes build
// on each other only in place: with a separate destination every pass reads the source again,
// so they all give the same result. Every value is computed as on one thread, so the bytes do
// not depend on how the rows are split.
#pragma once

namespace kq {

// True modulo: the result lies in 0..n-1 also for negative v. The one wrap of the program
// (panorama rows and columns, wrapping blurs).
inline int WrapIndex(int v, int n)
{
    if (v >= 0 && v < n) return v;
    int m = v % n;
    return m < 0 ? m + n : m;
}

enum class EBoxEdge { Repeat, Wrap };

struct SBoxBlur {
    int radius = 0;  // pass radius r
    int passes = 1;
    EBoxEdge edge = EBoxEdge::Repeat;
    bool parallel = true;  // split rows and columns on Qt's global pool (large maps only)
    // Largest value an 8-bit map holds, -1 for any: level bitmaps (0..3) are summed in bytes
    // where a window fits. A larger value in the map would wrap its window sum.
    int maxValue = -1;
};

// The intermediate map (width x height values) may be handed in; otherwise it is allocated per
// call. Returns KQ_OK, KQ_ERR_NOBUFFER for a missing map or KQ_ERR_NOMEMORY (the destination is
// then untouched). Source and destination may be one map.
int BoxBlur(int width, int height, const unsigned short* source, unsigned short* dest, const SBoxBlur& blur,
            unsigned short* scratch = nullptr);
int BoxBlur(int width, int height, const short* source, short* dest, const SBoxBlur& blur,
            short* scratch = nullptr);
int BoxBlur(int width, int height, const unsigned char* source, unsigned char* dest, const SBoxBlur& blur,
            unsigned char* scratch = nullptr);

}  // namespace kq
