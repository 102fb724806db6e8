// Level bitmaps, agreement scores and the three alignment searches.
//
// Luminance index of a pixel: (R + 2G + B) >> 4, 0..16383. The level bitmap cuts it at
// the 17th, 50th and 83rd percentiles of a ~400 x 400 sample lattice, giving levels 0..3,
// then smooths it with a 4 x 4 box mean. Agreement = share of pixels with equal levels.
#include "series/KQ_align.h"

#include "calc/KQ_calc.h"
#include "calc/KQ_boxblur.h"
#include "series/KQ_scratch.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstring>
#include <memory>
#include <new>
#include <vector>

namespace {

// Every luminance index fits: a white pixel gives (65535 + 2 * 65535 + 65535) >> 4 = 262140 >> 4 =
// 16383, the last bin.
constexpr int kLumBins = 16384;

template <typename T>
kqscratch::Buffer<T> tryAlloc(size_t count)
{
    // Callers test the returned buffer's truth value before using it and turn an empty buffer into
    // a memory error or a zero result.
    return kqscratch::Allocate<T>(count);
}

inline int lumIndex(const unsigned short* p)
{
    // The weights sum to 4, so the index is a quarter of the weighted sum scaled down by 16; green
    // counts twice as much as red or blue.
    return ((int)p[0] + 2 * (int)p[1] + (int)p[2]) >> 4;
}

// k-th offset of the spiral order 0, -1, +1, -2, +2, ...
inline int spiral(int k)
{
    // Worked values: k = 0, 1, 2, 3, 4 give 0, -1, +1, -2, +2, so k = 0..2r visits every offset in
    // -r..r with the small shifts first.
    return (k & 1) ? -((k + 1) / 2) : k / 2;
}

inline int clampi(int v, int lo, int hi)
{
    return v < lo ? lo : (v > hi ? hi : v);
}

// Fractions in 0..1; anything that is not a number counts as 0.
inline float unitClamp(float v)
{
    // The negated comparison also sends NaN and negative values to 0, which a plain v < 0 test
    // would let through.
    if (!(v > 0.0f)) return 0.0f;
    return v > 1.0f ? 1.0f : v;
}

size_t pixelCount(int width, int height)
{
    // Widening before the product keeps large pictures from overflowing int, e.g. 50000 x 50000 =
    // 2.5e9.
    return (size_t)width * (size_t)height;
}

// Level bitmap of the picture moved by (dx, dy), i.e. of the picture whose pixel (x, y) is
// picture (clamp(x + dx), clamp(y + dy)), without building that picture.
void convertShiftedToMTB(const unsigned short* picture, unsigned char* bitmap, int width, int height,
                         int dx, int dy, float* lower, float* middle, float* upper)
{
    std::vector<uint32_t> hist(kLumBins, 0);
    // The strides give about 400 samples per axis: width 6000 gives sx = 15, so 400 columns; any
    // side under 800 gives stride 1 and samples every pixel.
    const int sy = std::max(1, height / 400);
    const int sx = std::max(1, width / 400);
    long long n = 0;
    for (int y = 0; y < height; y += sy) {
        // Sampling goes through the clamped shift, so the percentiles belong to the moved picture,
        // not the unmoved one.
        const unsigned short* row = picture + (size_t)clampi(y + dy, 0, height - 1) * width * 3;
        for (int x = 0; x < width; x += sx) {
            ++hist[lumIndex(row + (size_t)clampi(x + dx, 0, width - 1) * 3)];
            ++n;
        }
    }

    // With the full 400 x 400 lattice, n = 160000 gives targets 27200, 80000 and 132800.
    const long long target[3] = {n * 17 / 100, n / 2, n * 83 / 100};
    int bin[3] = {-1, -1, -1};
    long long cum = 0;
    // Each threshold is the first bin whose running count passes its target. The scan stops before
    // the last bin, so a target not passed by then leaves bin at -1. Its fraction is then negative
    // and its bound clamps to 0.
    for (int j = 0; j < kLumBins - 1; ++j) {
        cum += hist[j];
        for (int t = 0; t < 3; ++t)
            if (bin[t] < 0 && cum > target[t]) bin[t] = j;
    }

    const float inv = 1.0f / 16383.0f;
    float frac[3];
    int bound[3];
    for (int t = 0; t < 3; ++t) {
        frac[t] = (float)bin[t] * inv;
        // The bound turns the fraction back into a bin index on the 0..16383 scale, never below 0.
        bound[t] = std::max(0, (int)(frac[t] * 16383.0f));
    }

    // Levels in the order of the boundaries: an empty interval leaves its level unused.
    unsigned char table[kLumBins];
    // Precomputing all 16384 levels turns the per-pixel work below into one table lookup.
    for (int i = 0; i < kLumBins; ++i) {
        if (i < bound[0])
            table[i] = 0;
        else if (i < bound[1])
            table[i] = 1;
        else if (i < bound[2])
            table[i] = 2;
        else
            table[i] = 3;
    }

    // Columns [x0, x1) read the row at x + dx; the columns outside repeat the edge pixel.
    const int x0 = std::min(std::max(0, -dx), width);
    // Example for width 100: dx = 3 gives x0 = 0, x1 = 97, so columns 97..99 repeat the last
    // pixel; dx = -3 gives x0 = 3, x1 = 100. A shift of at least the width makes the interval
    // empty.
    const int x1 = std::max(width - std::max(0, dx), x0);
    for (int y = 0; y < height; ++y) {
        const unsigned short* row = picture + (size_t)clampi(y + dy, 0, height - 1) * width * 3;
        unsigned char* out = bitmap + (size_t)y * width;
        // The row's own edge pixels fill the clamped columns, matching clamp(x + dx) without
        // clamping per pixel.
        const unsigned char first = table[lumIndex(row)];
        const unsigned char last = table[lumIndex(row + (size_t)(width - 1) * 3)];
        for (int x = 0; x < x0; ++x) out[x] = first;
        for (int x = x0; x < x1; ++x) out[x] = table[lumIndex(row + (size_t)(x + dx) * 3)];
        for (int x = x1; x < width; ++x) out[x] = last;
    }

    // Thresholds are written only through non-null pointers, as the fractions the scroll and
    // contrast checks compare against.
    if (lower) *lower = frac[0];
    if (middle) *middle = frac[1];
    if (upper) *upper = frac[2];
}

// Moves the picture in place: pixel (x, y) becomes pixel (clamp(x + dx), clamp(y + dy)).
// Rows are visited so that every source row is read before it is overwritten.
void shiftInPlace(unsigned short* picture, int width, int height, int dx, int dy)
{
    const size_t rowValues = (size_t)width * 3;
    const int x0 = std::min(std::max(0, -dx), width);
    const int x1 = std::max(width - std::max(0, dx), x0);
    auto moveRow = [&](int y) {
        // When dy is 0, or the clamp lands on the same row, src and dst are the same row.
        unsigned short* src = picture + (size_t)clampi(y + dy, 0, height - 1) * rowValues;
        unsigned short* dst = picture + (size_t)y * rowValues;
        unsigned short first[3], last[3];
        // The edge pixels are saved before the move because the memmove may overwrite them when
        // src and dst overlap; 6 bytes is one RGB pixel.
        std::memcpy(first, src, 6);
        std::memcpy(last, src + (size_t)(width - 1) * 3, 6);
        // memmove rather than memcpy because source and destination ranges overlap whenever they
        // lie in the same row.
        if (x0 < x1) std::memmove(dst + (size_t)x0 * 3, src + (size_t)(x0 + dx) * 3, (size_t)(x1 - x0) * 6);
        for (int x = 0; x < x0; ++x) std::memcpy(dst + (size_t)x * 3, first, 6);
        for (int x = x1; x < width; ++x) std::memcpy(dst + (size_t)x * 3, last, 6);
    };
    // For dy >= 0 each row reads a row at or below itself, so going top-down reads each source
    // before it is overwritten; for dy < 0 the order is reversed.
    if (dy >= 0)
        for (int y = 0; y < height; ++y) moveRow(y);
    else
        for (int y = height - 1; y >= 0; --y) moveRow(y);
}

// Per-call scratch of a search: bitmap, smoothing scratch, moved picture.
struct SearchBuffers {
    kqscratch::Buffer<unsigned char> bitmap;
    kqscratch::Buffer<unsigned char> scratch;
    kqscratch::Buffer<unsigned short> moved;

    // The moved picture is allocated only on request; the result is true when every buffer this
    // call asked for exists.
    bool allocate(int width, int height, bool withPicture)
    {
        const size_t n = pixelCount(width, height);
        bitmap = tryAlloc<unsigned char>(n);
        scratch = tryAlloc<unsigned char>(n);
        if (withPicture) moved = tryAlloc<unsigned short>(n * 3);
        return bitmap && scratch && (moved || !withPicture);
    }
};

// Level bitmap + radius-2 smoothing + lattice agreement with the master's bitmap.
float measure(const unsigned short* picture, int width, int height, SearchBuffers& buf,
              const unsigned char* masterBitmap, float* lower, float* middle, float* upper)
{
    // This overwrites buf.bitmap, so any earlier bitmap in it is lost.
    KQ_convertToMTB(picture, buf.bitmap.get(), width, height, lower, middle, upper);
    KQ_smoothMTB(2, width, height, buf.bitmap.get(), buf.scratch.get());
    return KQ_calcMTBcongruence(masterBitmap, buf.bitmap.get(), width, height);
}

inline bool accepted(float before, float after)
{
    // Both rules must hold: 0.70 to 0.7005 fails the 0.001 gain, and 0.40 to 0.48 fails the 0.5
    // floor.
    return after > before + 0.001f && after >= 0.5f;
}

}  // namespace

extern "C" {

void KQ_convertToMTB(const unsigned short* picture, unsigned char* bitmap, int width, int height,
                     float* lower, float* middle, float* upper)
{
    // On a rejected call the bitmap and the threshold outputs are left untouched.
    if (!picture || !bitmap || width <= 0 || height <= 0) return;
    convertShiftedToMTB(picture, bitmap, width, height, 0, 0, lower, middle, upper);
}

void KQ_smoothMTB(int radius, int width, int height, unsigned char* bitmap, unsigned char* scratch)
{
    // Radius 2 on pictures wider and taller than 4 takes the 4 x 4 path; every other radius or
    // size goes to the general path.
    if (radius == 2 && width > 4 && height > 4)
        KQ_smoothMTB4x4(width, height, bitmap, scratch);
    else
        KQ_smoothMTBNxN(radius, width, height, bitmap, scratch);
}

void KQ_smoothMTB4x4(int width, int height, unsigned char* bitmap, unsigned char* scratch)
{
    if (!bitmap || !scratch || width <= 4 || height <= 4) return;
    // Levels 0..3: the column sums of four rows stay within a byte.
    kq::SBoxBlur blur;
    blur.radius = 2;
    blur.parallel = false;
    blur.maxValue = 3;
    // The bitmap is passed as both input and output, so the smoothing is done in place with
    // scratch as the intermediate.
    kq::BoxBlur(width, height, bitmap, bitmap, blur, scratch);
}

// The exact integer mean on the one box blur, edges repeated. Serial: the searches that smooth
// run side by side already.
void KQ_smoothMTBNxN(int radius, int width, int height, unsigned char* bitmap,
                     unsigned char* scratch)
{
    if (!bitmap || !scratch || width <= 0 || height <= 0) return;
    kq::SBoxBlur blur;
    blur.radius = radius;
    blur.parallel = false;
    // Unlike the 4 x 4 path, no maxValue is set here.
    kq::BoxBlur(width, height, bitmap, bitmap, blur, scratch);
}

float KQ_calcMTBcongruence(const unsigned char* reference, const unsigned char* bitmap, int width,
                           int height)
{
    if (!reference || !bitmap || width <= 0 || height <= 0) return 0.0f;
    long long equal = 0;
    // Only every 4th row and column is compared, about a sixteenth of the pixels.
    for (int y = 0; y < height; y += 4) {
        const unsigned char* a = reference + (size_t)y * width;
        const unsigned char* b = bitmap + (size_t)y * width;
        for (int x = 0; x < width; x += 4) equal += (a[x] == b[x]);
    }
    // The denominator assumes exactly width * height / 16 samples. For 10 x 10 the lattice has 3 x
    // 3 = 9 samples against 6.25, so full agreement yields 1.44.
    return (float)equal / ((float)width * (float)height * 0.0625f);
}

float KQ_calcMTBcongruenceFull(const unsigned char* reference, const unsigned char* bitmap,
                               int width, int height)
{
    if (!reference || !bitmap || width <= 0 || height <= 0) return 0.0f;
    const size_t n = pixelCount(width, height);
    long long equal = 0;
    for (size_t y = 0; y < (size_t)height; ++y) {
        const unsigned char* a = reference + y * width;
        const unsigned char* b = bitmap + y * width;
        int rowEqual = 0;  // per row so the inner loop vectorises on int lanes
        for (int x = 0; x < width; ++x) rowEqual += (a[x] == b[x]);
        equal += rowEqual;
    }
    // The count is divided in double, so large pictures lose no precision before the final float.
    return (float)((double)equal / (double)n);
}

int KQ_AlignScroll_InnerLoop(const AlignScrollRowParams* row)
{
    // An empty range or non-positive step returns 0 matches.
    if (!row || row->first >= row->end || row->step <= 0) return 0;
    const unsigned char* a = row->reference;
    const unsigned char* b = row->bitmap;
    const int step = row->step;
    const int end = row->end;
    int x = row->first;
    int e0 = 0, e1 = 0, e2 = 0, e3 = 0;
    // Four independent counters let the comparisons overlap; the loop runs while the fourth sample
    // is still below end. Example first 0, step 1, end 10: the block covers 0..7 and the tail loop
    // 8 and 9.
    for (; x + 3 * step < end; x += 4 * step) {
        e0 += (a[x] == b[x]);
        e1 += (a[x + step] == b[x + step]);
        e2 += (a[x + 2 * step] == b[x + 2 * step]);
        e3 += (a[x + 3 * step] == b[x + 3 * step]);
    }
    for (; x < end; x += step) e0 += (a[x] == b[x]);
    return e0 + e1 + e2 + e3;
}

int KQ_UI_buildAlignmentScroll(const unsigned short* master, unsigned short* picture, int width,
                               int height, float* congruenceBefore, float* congruenceAfter,
                               float quality, float radius, int* left, int* top, int* right,
                               int* bottom, const unsigned char* masterBitmap)
{
    // The frame outputs are set first, so every early return leaves the full, unmoved frame.
    if (left) *left = 0;
    if (top) *top = 0;
    if (right) *right = width;
    if (bottom) *bottom = height;
    if (!master || !picture || width <= 0 || height <= 0) return KQ_ERR_NOBUFFER;

    // The shift needs no moved picture: its bitmap is read through the shift and the
    // picture is moved in place once accepted.
    SearchBuffers buf;
    // A missing master bitmap is reported as a memory error, like a failed allocation.
    if (!masterBitmap || !buf.allocate(width, height, false)) return KQ_ERR_NOMEMORY;
    quality = unitClamp(quality);
    radius = unitClamp(radius);

    float lo = 0, mid = 0, up = 0;
    KQ_convertToMTB(picture, buf.bitmap.get(), width, height, &lo, &mid, &up);
    // Rejected when all thresholds sit at the top, all at the bottom, or all three coincide; each
    // case leaves the bitmap with almost one level.
    if (up < 0.001f || lo > 0.999f || (std::fabs(lo - mid) < 0.0001f && std::fabs(up - mid) < 0.0001f))
        return KQ_ERR_LOWCONTRAST;
    KQ_smoothMTB(2, width, height, buf.bitmap.get(), buf.scratch.get());
    const float before = KQ_calcMTBcongruence(masterBitmap, buf.bitmap.get(), width, height);
    if (congruenceBefore) *congruenceBefore = before;
    // An already aligned picture returns before the search, and congruenceAfter is not written.
    if (before >= 0.99f) return KQ_ERR_ALIGNED;

    // The search radius is 5% of the mean side, times radius: 4000 x 3000 with radius 1 gives 175,
    // so shifts of -175..175 on each axis.
    const int range = (int)((float)(width + height) * 0.5f * 0.1f * radius);
    // The divisor runs from 25 to 50. Width 4000 at quality 0 gives sx = 160, so the coarse
    // comparison reads about 25 columns per row.
    const int divisor = (int)(25.0f + 25.0f * quality);
    const int sx = std::max(1, width / divisor);
    const int sy = std::max(1, height / divisor);
    const unsigned char* bm = buf.bitmap.get();

    float best = 0.0f;
    int bestDx = 0, bestDy = 0;
    float last = -1.0f;
    int stall = 0;
    // Both loops end as soon as a shift reaches 0.99 agreement.
    for (int k = 0; k <= 2 * range && best < 0.99f; ++k) {
        const int dy = spiral(k);
        // The overlap rows are those where both y and y + dy lie inside the picture.
        const int ystart = std::max(0, -dy);
        const int yend = height - std::max(0, dy);
        const int rows = (yend - ystart) / sy + 1;
        for (int l = 0; l <= 2 * range && best < 0.99f; ++l) {
            const int dx = spiral(l);
            const int xstart = std::max(0, -dx);
            const int xend = width - std::max(0, dx);
            // A shift as large as the picture has no overlap to compare.
            if (ystart >= yend || xstart >= xend) continue;
            const int cols = (xend - xstart) / sx + 1;
            const float total = (float)(cols * rows);
            // needed is the match count the current best implies for this candidate's total;
            // allowed is the number of mismatches it may have and still beat it.
            const float needed = total * best;
            const int allowed = cols * rows - (int)needed;
            int matches = 0;
            if (allowed >= 0) {
                int mismatches = 0;
                // Rows stop as soon as mismatches exceed allowed, because the candidate can no
                // longer beat the best; the partial count then stays at or below needed.
                for (int y = ystart; y < yend && mismatches <= allowed; y += sy) {
                    AlignScrollRowParams rp;
                    rp.first = 0;
                    rp.end = xend - xstart;
                    rp.step = sx;
                    rp.reference = masterBitmap + (size_t)y * width + xstart;
                    // The picture's bitmap is read at (x + dx, y + dy), the same direction as the
                    // moved picture's pixel mapping.
                    rp.bitmap = bm + (size_t)(y + dy) * width + (xstart + dx);
                    const int equal = KQ_AlignScroll_InnerLoop(&rp);
                    matches += equal;
                    mismatches += cols - equal;
                }
            }
            // A strict comparison keeps the earlier, smaller shift on ties.
            if ((float)matches > needed) {
                best = (float)matches / total;
                bestDx = dx;
                bestDy = dy;
            }
        }
        // The best is compared after each dy row; 30 rows in a row without a gain end the search
        // early.
        if (best == last) {
            if (++stall >= 30) break;
        } else {
            last = best;
            stall = 0;
        }
    }
    // The zero shift cannot be chosen as an improvement, so it is reported as none.
    if (bestDx == 0 && bestDy == 0) return KQ_ERR_NOIMPROVEMENT;

    // Moved picture: pixel (x, y) = picture (clamp(x + dx), clamp(y + dy)).
    convertShiftedToMTB(picture, buf.bitmap.get(), width, height, bestDx, bestDy, nullptr, nullptr, nullptr);
    KQ_smoothMTB(2, width, height, buf.bitmap.get(), buf.scratch.get());
    const float after = KQ_calcMTBcongruence(masterBitmap, buf.bitmap.get(), width, height);
    if (congruenceAfter) *congruenceAfter = after;
    // A rejected shift leaves the picture and the frame outputs untouched.
    if (!accepted(before, after)) return KQ_ERR_NOIMPROVEMENT;

    // The picture is only moved after acceptance, so a rejection never costs a copy.
    shiftInPlace(picture, width, height, bestDx, bestDy);
    // The unmoved column 0 sits at moved column -dx. Example dx = 5, width 100: left becomes -5
    // and right 95.
    if (left) *left -= bestDx;
    if (right) *right -= bestDx;
    if (top) *top -= bestDy;
    if (bottom) *bottom -= bestDy;
    return KQ_OK;
}

}  // extern "C"

namespace {

// Each node pairs its rest-grid position with its searched position; a node whose two positions
// match has not moved.
struct Node {
    float rx, ry;  // rest (destination) position
    float sx, sy;  // searched (source) position
};

// Fills the rows of one triangle of the rest grid. The left edge runs from ls to le and the
// right edge from rs to re; along each row the source follows the searched grid linearly,
// stepped in 14-bit fixed point and sampled at the nearest pixel (no interpolation). The
// half pixel added at the start matters: plain truncation would move every area whose
// smoothed displacement is slightly negative by a whole pixel.
void warpTriangle(const unsigned short* picture, unsigned short* moved, int width, int height,
                  const Node& ls, const Node& le, const Node& rs, const Node& re)
{
    const float topY = ls.ry;
    const float botY = le.ry;
    const float dyr = botY - topY;
    // A non-positive height, or NaN, skips the triangle.
    if (!(dyr > 0.0f)) return;
    const int y0 = (int)topY;
    const int y1 = (int)botY;
    const float inv = 1.0f / dyr;
    // Per-row increments of the left edge's destination column and source position; the right edge
    // uses the same row count.
    const float lStepX = (le.rx - ls.rx) * inv, lStepSx = (le.sx - ls.sx) * inv,
                lStepSy = (le.sy - ls.sy) * inv;
    const float rStepX = (re.rx - rs.rx) * inv, rStepSx = (re.sx - rs.sx) * inv,
                rStepSy = (re.sy - rs.sy) * inv;
    const size_t rowValues = (size_t)width * 3;

    // Rows from truncated top to truncated bottom inclusive, clipped to the picture.
    for (int y = std::max(y0, 0); y <= y1 && y < height; ++y) {
        const float t = (float)(y - y0);
        const float lx = ls.rx + t * lStepX;
        const float rx = rs.rx + t * rStepX;
        const float span = rx - lx;
        if (!(span > 0.0f)) continue;  // zero width: nothing to write
        const float lsx = ls.sx + t * lStepSx, lsy = ls.sy + t * lStepSy;
        const float rsx = rs.sx + t * rStepSx, rsy = rs.sy + t * rStepSy;
        // Source pixels advanced per destination column, so the row's source is interpolated
        // linearly from the left to the right edge.
        const float stepX = (rsx - lsx) / span;
        const float stepY = (rsy - lsy) / span;
        // The start is stepped back by the fractional part of lx, so the fixed-point position
        // refers to the whole column at floor(lx).
        const float frac = lx - std::floor(lx);
        int64_t fx = (int64_t)((lsx - stepX * frac) * 16384.0f) + 8192;
        int64_t fy = (int64_t)((lsy - stepY * frac) * 16384.0f) + 8192;
        // 14-bit fixed point: a step of 1.0 pixel becomes 16384, and 8192 is half a pixel.
        const int64_t fsx = (int64_t)(stepX * 16384.0f);
        const int64_t fsy = (int64_t)(stepY * 16384.0f);
        // The columns written are clipped to the picture; the right edge column is included.
        const int xa = std::max((int)lx, 0);
        const int xb = std::min((int)rx, width - 1);
        // Start at the row's first column even when it lies left of the picture.
        for (int c = (int)lx; c < xa; ++c) {
            fx += fsx;
            fy += fsy;
        }
        unsigned short* dst = moved + (size_t)y * rowValues;
        for (int c = xa; c <= xb; ++c, fx += fsx, fy += fsy) {
            // Dropping the 14 fraction bits gives the source pixel after the half-pixel rounding
            // added above.
            const int64_t ix = fx >> 14;
            const int64_t iy = fy >> 14;
            // Sources outside the picture are skipped, so those destination pixels keep the copy
            // of the original made before the warp.
            if (ix < 0 || iy < 0 || ix >= width || iy >= height) continue;
            const unsigned short* s = picture + (size_t)iy * rowValues + (size_t)ix * 3;
            unsigned short* d = dst + (size_t)c * 3;
            d[0] = s[0];
            d[1] = s[1];
            d[2] = s[2];
        }
    }
}

// One diamond sample of the reference patch: offsets and the master's level there.
struct PatchSample {
    // o is the row offset and c the column offset from the node.
    int o, c;
    unsigned char level;
};

}  // namespace

extern "C" {

int KQ_UI_buildAlignmentDetail(const unsigned short* master, unsigned short* picture, int width,
                               int height, int cellSize, float* congruenceBefore, float quality,
                               float radius, float acceptance, float* congruenceAfter,
                               const unsigned char* masterBitmap)
{
    quality = unitClamp(quality);
    radius = unitClamp(radius);
    // The displacement limit is 1% of the mean side, times radius, plus 4; radius 0 leaves a
    // 4-pixel limit.
    const int dmax = (int)((float)(width + height) * 0.5f * 0.01f * radius) + 4;
    float accept = 0.8f;
    // A value below 0.8, or NaN, keeps 0.8; the cap below 1 keeps the starting bar below the full
    // sample count.
    if (acceptance >= 0.8f) accept = std::min(acceptance, 0.9999999f);

    if (!master || !picture || width <= 0 || height <= 0) return KQ_ERR_NOBUFFER;
    // The moved picture is only made for the warp, after the search: jobs running side by
    // side then hold their copies for a short while each, not for the whole search.
    SearchBuffers buf;
    // Only the bitmap and smoothing scratch are allocated here; the moved picture comes after the
    // search.
    if (!masterBitmap || !buf.allocate(width, height, false)) return KQ_ERR_NOMEMORY;
    // Each mesh holds two 101 x 101 float arrays, about 80 KB, so both are heap-allocated and
    // checked.
    auto rest = std::unique_ptr<AlignMesh>(new (std::nothrow) AlignMesh);
    auto searched = std::unique_ptr<AlignMesh>(new (std::nothrow) AlignMesh);
    if (!rest || !searched) return KQ_ERR_NOMEMORY;

    float lo = 0, up = 0;
    KQ_convertToMTB(picture, buf.bitmap.get(), width, height, &lo, nullptr, &up);
    // Unlike the shift search, the middle threshold is not checked.
    if (up < 0.001f || lo > 0.999f) return KQ_ERR_LOWCONTRAST;
    KQ_smoothMTB(2, width, height, buf.bitmap.get(), buf.scratch.get());
    const float before = KQ_calcMTBcongruence(masterBitmap, buf.bitmap.get(), width, height);
    if (congruenceBefore) *congruenceBefore = before;
    if (before >= 0.99f) return KQ_ERR_ALIGNED;

    // Grid of n x n nodes; nodes stay inside the bitmap (the last column at width - 1).
    const int64_t cell = std::max(1, cellSize);
    // Example 4000 x 3000 with cell 100: 1200 + 1 = 1201, root 34.6, so n = 34. Cell 10 gives
    // 120001 and root 346, clamped to 101.
    int n = (int)std::sqrt((double)(((int64_t)width * height) / (cell * cell) + 1));
    n = clampi(n, 2, KQ_ALIGN_MESH_MAX);
    rest->count = n;
    // The cell size used for the search radius divides by n, while node spacing divides by n - 1.
    rest->cellWidth = (float)width / (float)n;
    rest->cellHeight = (float)height / (float)n;
    const float colStep = (float)width / (float)(n - 1);
    for (int i = 0; i < n; ++i)
        for (int j = 0; j < n; ++j) {
            // Rows are always 101 entries apart, whatever n is.
            const int idx = i * KQ_ALIGN_MESH_MAX + j;
            // Example width 4000, n = 34: colStep is about 121.2, and the last node lands at 4000,
            // clamped to 3999.
            rest->x[idx] = std::min((float)j * colStep, (float)(width - 1));
            rest->y[idx] = std::min((float)i * (float)height / (float)(n - 1), (float)(height - 1));
        }
    // The searched mesh starts equal to the rest mesh, so every node not improved keeps zero
    // displacement.
    std::memcpy(searched.get(), rest.get(), sizeof(AlignMesh));

    // Diamond of the reference patch: rows -P, -P+4, ..P, columns -h, -h+4, ..h, h = P - |o|.
    const int P = std::min(64, (int)(quality * 54.0f) + 10);
    std::vector<PatchSample> diamond;
    std::vector<int> rowStart;  // sample index where each diamond row begins
    for (int o = -P; o <= P; o += 4) {
        rowStart.push_back((int)diamond.size());
        const int h = P - std::abs(o);
        // Example P = 10: rows -10, -6, -2, 2, 6, 10 hold 1, 3, 5, 5, 3 and 1 samples, so S = 18.
        for (int c = -h; c <= h; c += 4) diamond.push_back({o, c, 0});
    }
    // A final entry closes the last row so each row's range is rowStart[r]..rowStart[r + 1].
    rowStart.push_back((int)diamond.size());
    const int S = (int)diamond.size();
    const int diamondRows = (int)rowStart.size() - 1;

    const unsigned char* bm = buf.bitmap.get();
    const unsigned char* mb = masterBitmap;
    const int W1 = width - 1, H1 = height - 1;
    // The search radius is a quarter of a cell, limited by dmax: a 117-pixel cell with dmax 39
    // gives 29.
    const int rxMax = std::min((int)(0.25f * rest->cellWidth), dmax);
    const int ryMax = std::min((int)(0.25f * rest->cellHeight), dmax);

    for (int i = 0; i < n; ++i) {
        for (int j = 0; j < n; ++j) {
            // Border nodes cannot move across the border, so the picture edges stay in place;
            // corners move on neither axis and are skipped.
            const int rx = (j == 0 || j == n - 1) ? 0 : rxMax;
            const int ry = (i == 0 || i == n - 1) ? 0 : ryMax;
            if (rx <= 0 && ry <= 0) continue;  // the only candidate is where the node is
            const int idx = i * KQ_ALIGN_MESH_MAX + j;
            const float X = rest->x[idx], Y = rest->y[idx];
            const int N = (int)X, M = (int)Y;

            for (PatchSample& s : diamond)
                s.level = mb[(size_t)clampi(M + s.o, 0, H1) * width + clampi(N + s.c, 0, W1)];
            // Five master levels in a cross at distance 2 act as a cheap prefilter; a candidate
            // must match all five before the patch is counted.
            const unsigned char pTop = mb[(size_t)std::max(0, M - 2) * width + N];
            const unsigned char pLeft = mb[(size_t)M * width + std::max(0, N - 2)];
            const unsigned char pCentre = mb[(size_t)M * width + N];
            const unsigned char pRight = mb[(size_t)M * width + std::min(N + 2, W1)];
            const unsigned char pBottom = mb[(size_t)std::min(M + 2, H1) * width + N];

            // Example S = 18 at acceptance 0.8: B = 14 and U = 4, so a candidate needs at least 15
            // matches to move the node.
            int B = (int)((float)S * accept);
            const int U = S - B;
            int prevB = -1, stall = 0;
            for (int k = 0; k <= 2 * ry; ++k) {
                const int dy = spiral(k);
                const int Q = M + dy;
                if (Q >= 0 && Q <= H1) {
                    const unsigned char* rowQ = bm + (size_t)Q * width;
                    // Once B reaches S the patch matches fully and no later column can beat it.
                    for (int l = 0; l <= 2 * rx && B < S; ++l) {
                        const int dx = spiral(l);
                        const int C = N + dx;
                        if (C < 0 || C > W1) continue;
                        if (bm[(size_t)std::max(0, Q - 2) * width + C] != pTop ||
                            rowQ[std::max(0, C - 2)] != pLeft || rowQ[C] != pCentre ||
                            rowQ[std::min(C + 2, W1)] != pRight ||
                            bm[(size_t)std::min(Q + 2, H1) * width + C] != pBottom)
                            continue;
                        // When the whole patch width lies inside the picture the column clamp is
                        // skipped; rows are still clamped.
                        const bool inside = C - P >= 0 && C + P <= W1;
                        int matches = 0, mismatches = 0;
                        // The mismatch budget U stays fixed from the starting bar, so candidates
                        // are cut early only against the acceptance level, not the current best.
                        for (int r = 0; r < diamondRows && mismatches < U; ++r) {
                            const int b0 = rowStart[r], b1 = rowStart[r + 1];
                            const unsigned char* row =
                                bm + (size_t)clampi(Q + diamond[b0].o, 0, H1) * width;
                            int equal = 0;
                            if (inside) {
                                for (int s = b0; s < b1; ++s)
                                    equal += (row[C + diamond[s].c] == diamond[s].level);
                            } else {
                                for (int s = b0; s < b1; ++s)
                                    equal += (row[clampi(C + diamond[s].c, 0, W1)] == diamond[s].level);
                            }
                            matches += equal;
                            mismatches += (b1 - b0) - equal;
                        }
                        // A strict comparison keeps the earlier, nearer offset on ties, and the
                        // bar rises for later candidates.
                        if (matches > B) {
                            searched->x[idx] = X + (float)dx;
                            searched->y[idx] = Y + (float)dy;
                            B = matches;
                        }
                    }
                }
                // 31 dy rows in a row without a gain end this node's search.
                if (B == prevB) {
                    if (++stall >= 31) break;
                } else {
                    stall = 0;
                }
                prevB = B;
                if (B >= S) break;
            }
        }
    }

    // Mesh smoothing: interior nodes take the 8-2-1 weighted mean displacement of their
    // 3 x 3 neighbourhood (weights sum to 20).
    if (KQ_UI_GetAlignMeshSmooth() != 0 && n > 2) {
        auto copy = std::unique_ptr<AlignMesh>(new (std::nothrow) AlignMesh);
        if (!copy) return KQ_ERR_NOMEMORY;
        // The copy keeps every weighted mean reading unsmoothed displacements, whatever order the
        // nodes are updated in.
        std::memcpy(copy.get(), searched.get(), sizeof(AlignMesh));
        static const float wgt[3][3] = {{1, 2, 1}, {2, 8, 2}, {1, 2, 1}};
        for (int i = 1; i <= n - 2; ++i)
            for (int j = 1; j <= n - 2; ++j) {
                float dxs = 0, dys = 0;
                for (int a = -1; a <= 1; ++a)
                    for (int b = -1; b <= 1; ++b) {
                        const int q = (i + a) * KQ_ALIGN_MESH_MAX + (j + b);
                        dxs += wgt[a + 1][b + 1] * (copy->x[q] - rest->x[q]);
                        dys += wgt[a + 1][b + 1] * (copy->y[q] - rest->y[q]);
                    }
                const int idx = i * KQ_ALIGN_MESH_MAX + j;
                // 0.05 is 1/20. Example: a centre node moved 2 pixels with still neighbours ends
                // at 16 / 20 = 0.8 pixels.
                searched->x[idx] = rest->x[idx] + dxs * 0.05f;
                searched->y[idx] = rest->y[idx] + dys * 0.05f;
            }
    }

    // Warp, two triangles per cell, only those with a moved corner.
    buf.moved = tryAlloc<unsigned short>(pixelCount(width, height) * 3);
    if (!buf.moved) return KQ_ERR_NOMEMORY;
    unsigned short* moved = buf.moved.get();
    // The moved picture starts as a full copy, so areas no triangle writes keep their original
    // pixels.
    std::memcpy(moved, picture, pixelCount(width, height) * 6);
    auto node = [&](int i, int j) {
        const int q = i * KQ_ALIGN_MESH_MAX + j;
        return Node{rest->x[q], rest->y[q], searched->x[q], searched->y[q]};
    };
    auto hasMoved = [](const Node& a) { return a.rx != a.sx || a.ry != a.sy; };
    for (int i = 0; i <= n - 2; ++i)
        for (int j = 1; j <= n - 1; ++j) {
            const Node tl = node(i, j - 1), tr = node(i, j);
            const Node bl = node(i + 1, j - 1), br = node(i + 1, j);
            // Triangles whose corners all stayed at rest are skipped; the copy already holds those
            // pixels.
            if (hasMoved(tl) || hasMoved(tr) || hasMoved(br))
                warpTriangle(picture, moved, width, height, tl, br, tr, br);
            if (hasMoved(tl) || hasMoved(bl) || hasMoved(br))
                warpTriangle(picture, moved, width, height, tl, bl, tl, br);
        }

    // The warped picture is scored the same way as the starting one, reusing the search's bitmap
    // buffer.
    const float after = measure(moved, width, height, buf, masterBitmap, nullptr, nullptr, nullptr);
    if (congruenceAfter) *congruenceAfter = after;
    if (!accepted(before, after)) return KQ_ERR_NOIMPROVEMENT;
    // The warp reaches the caller's picture only when accepted; otherwise the picture is
    // unchanged.
    std::memcpy(picture, moved, pixelCount(width, height) * 6);
    return KQ_OK;
}

int KQ_UI_buildAlignmentMicroDetail(const unsigned short* master, unsigned short* picture,
                                    int width, int height, float* congruenceBefore,
                                    float* congruenceAfter, const unsigned char* masterBitmap)
{
    // Fixed settings: cell 10 gives a fine grid, quality 0 gives 10-pixel patches, radius 0 limits
    // moves to 4 pixels, and acceptance 0.9 raises the bar.
    return KQ_UI_buildAlignmentDetail(master, picture, width, height, 10, congruenceBefore, 0.0f,
                                      0.0f, 0.9f, congruenceAfter, masterBitmap);
}

float KQ_UI_CalcImageCongruence(const unsigned short* pictureA, const unsigned short* pictureB,
                                int width, int height)
{
    if (!pictureA || !pictureB || width <= 0 || height <= 0) return 0.0f;
    const size_t n = pixelCount(width, height);
    auto a = tryAlloc<unsigned char>(n);
    auto b = tryAlloc<unsigned char>(n);
    auto scratch = tryAlloc<unsigned char>(n);
    if (!a || !b || !scratch) return 0.0f;
    KQ_convertToMTB(pictureA, a.get(), width, height, nullptr, nullptr, nullptr);
    // Each bitmap is smoothed right after it is built, so the two can share one scratch buffer.
    KQ_smoothMTB(2, width, height, a.get(), scratch.get());
    KQ_convertToMTB(pictureB, b.get(), width, height, nullptr, nullptr, nullptr);
    KQ_smoothMTB(2, width, height, b.get(), scratch.get());
    return KQ_calcMTBcongruenceFull(a.get(), b.get(), width, height);
}

int KQ_UI_CalcImageCongruencePossible(const unsigned short* picture, int width, int height)
{
    if (!picture || width <= 0 || height <= 0) return 0;
    auto bitmap = tryAlloc<unsigned char>(pixelCount(width, height));
    if (!bitmap) return 0;
    float lo = 0, up = 0;
    KQ_convertToMTB(picture, bitmap.get(), width, height, &lo, nullptr, &up);
    // Comparable only when the lower threshold is at most 0.97 and the upper at least 0.03.
    return (lo <= 0.97f && up >= 0.03f) ? 1 : 0;
}

float KQ_calcRGBcongruenceFull(const unsigned short* pictureA, const unsigned short* pictureB,
                               int width, int height)
{
    if (!pictureA || !pictureB || width <= 0 || height <= 0) return 0.0f;
    const size_t n = pixelCount(width, height);
    const float inv = 1.0f / 65535.0f;
    double sum = 0.0;
    for (size_t i = 0; i < n; ++i) {
        float a[3], b[3];
        float la = 0, lb = 0;
        for (int c = 0; c < 3; ++c) {
            a[c] = (float)pictureA[i * 3 + c] * inv;
            b[c] = (float)pictureB[i * 3 + c] * inv;
            la += a[c] * a[c];
            lb += b[c] * b[c];
        }
        la = std::sqrt(la);
        lb = std::sqrt(lb);
        // A black pixel has no direction and becomes the zero vector, so its distance to any
        // coloured pixel is 1.
        const float ia = la > 0.0f ? 1.0f / la : 0.0f;
        const float ib = lb > 0.0f ? 1.0f / lb : 0.0f;
        float d = 0;
        for (int c = 0; c < 3; ++c) {
            const float e = a[c] * ia - b[c] * ib;
            d += e * e;
        }
        // With non-negative components the per-pixel distance is at most √2, for orthogonal
        // colours, so the result lies between about -0.414 and 1. Equal hue at different
        // brightness counts as distance 0.
        sum += std::sqrt(d);
    }
    return (float)(1.0 - sum / (double)n);
}

}  // extern "C"
