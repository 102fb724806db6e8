// De-ghost bitmaps, KQ_CalcDeGhost, the signed-map blurs and the brush.
//
// Luminance index (R + 2G + B) >> 4 (0..16383) for the global bitmap, its 8-bit form
// (R + 2G + B) >> 10 for the local one. Dab profile: strength * (R^2 - d^2) / radius^2,
// scaled to 32767 and saturated into -32767..32767.
#include "series/KQ_deghost.h"
#include "kernels/filterframe.h"
#include "series/KQ_scratch.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <memory>
#include <new>
#include <vector>

extern "C" {
// The five globals hold the arguments of the last KQ_UI_BrushGenerateToBuffer call. It compares
// against them to skip a rebuild, and it stores them before its size check, so a zero size is
// recorded too.
int KQ_Brush_sx = 0;
int KQ_Brush_sy = 0;
int KQ_Brush_red = 0;
int KQ_Brush_grn = 0;
int KQ_Brush_blu = 0;
}

namespace {

// There is one bin per lumIndex value. Three full 16-bit channels give R + 2G + B = 262140, and
// 262140 >> 4 = 16383, which is the last bin.
constexpr int kLumBins = 16384;

// This forwards to the scratch allocator. Every caller tests the returned buffer with operator!
// and then reports KQ_ERR_NOMEMORY or falls back.
template <typename T>
kqscratch::Buffer<T> tryAlloc(size_t count)
{
    return kqscratch::Allocate<T>(count);
}

inline int lumIndex(const unsigned short* p)
{
    // p points at three interleaved channels, and green counts twice.
    return ((int)p[0] + 2 * (int)p[1] + (int)p[2]) >> 4;
}

inline int clampi(int v, int lo, int hi)
{
    return v < lo ? lo : (v > hi ? hi : v);
}

// Global 45th / 55th percentile fractions on the ~400 x 400 sample lattice.
void deghostFractions(const unsigned short* picture, int width, int height, float* lower,
                      float* upper)
{
    std::vector<uint32_t> hist(kLumBins, 0);
    // The sampling steps keep roughly 400 samples per row and column. A 4000-pixel-wide picture
    // gives sx = 10. Below 400 pixels, max(1, ...) keeps the step at 1, so every pixel counts.
    const int sy = std::max(1, height / 400);
    const int sx = std::max(1, width / 400);
    long long n = 0;
    for (int y = 0; y < height; y += sy)
        for (int x = 0; x < width; x += sx) {
            ++hist[lumIndex(picture + ((size_t)y * width + x) * 3)];
            ++n;
        }
    // These are the cumulative targets. For example, n = 160000 samples gives t1 = 72000 and t2 =
    // 88000. With fewer than three samples t1 is 0, and the strict cum < t1 test keeps lo at its
    // default 0.
    const long long t1 = n * 45 / 100, t2 = n * 55 / 100;
    float lo = 0.0f, up = 1.0f;
    bool haveLo = false, haveUp = false;
    long long cum = hist[0];
    // Bin j is reported when adding bin j + 1 makes the running count reach the target. If bin 0
    // alone already meets a target, that fraction keeps its default (0 or 1).
    for (int j = 0; j < kLumBins - 1; ++j) {
        const long long next = cum + hist[j + 1];
        if (!haveLo && cum < t1 && next >= t1) {
            lo = (float)j / 16383.0f;
            haveLo = true;
        }
        if (!haveUp && cum < t2 && next >= t2) {
            up = (float)j / 16383.0f;
            haveUp = true;
        }
        cum = next;
    }
    *lower = lo;
    *upper = up;
}

// Exact floor(sqrt(v)) for v >= 0.
inline int64_t isqrt(int64_t v)
{
    // The double square root is only a first guess. The two loops move it by whole steps until r *
    // r <= v < (r + 1)^2. This matters for v up to 1e12 (R <= 1e6), where the double result can
    // land beside the integer root.
    int64_t r = (int64_t)std::sqrt((double)v);
    while (r * r > v) --r;
    while ((r + 1) * (r + 1) <= v) ++r;
    return r;
}

// Keeps brush coordinates within int range; false for values that are not numbers.
inline bool brushGeometry(float x, float y, float radius, int64_t& cx, int64_t& cy, int64_t& R)
{
    // NaN and infinite values are rejected before the casts, because converting them to int64_t is
    // undefined.
    if (!std::isfinite(x) || !std::isfinite(y) || !std::isfinite(radius)) return false;
    // Clamping to ±1e9 keeps the float-to-int64 conversions defined and keeps cx ± R and cy ± R
    // far from overflow.
    const float lim = 1.0e9f;
    cx = (int64_t)std::clamp(x, -lim, lim);
    cy = (int64_t)std::clamp(y, -lim, lim);
    // Capping the radius at 1e6 bounds R * R at 1e12. Radii below 1, including negative ones,
    // truncate to R <= 0, and the brush then does nothing.
    R = (int64_t)std::min(radius, 1.0e6f);
    return R >= 1;
}

inline int saturate(int64_t v)
{
    // The range is symmetric, so -32768 is never written.
    return (int)std::clamp<int64_t>(v, -32767, 32767);
}

// These are the edge policies of blurSigned. ClampIndex repeats the first or last value; WrapIndex
// defers to KQFilter::WrapIndex.
struct ClampIndex {
    int n;
    int operator()(int i) const { return i < 0 ? 0 : (i >= n ? n - 1 : i); }
};
struct WrapIndex {
    int n;
    int operator()(int i) const { return KQFilter::WrapIndex(i, n); }
};

// Running-sum box blur over 2n values per direction: columns x-n+1..x+n, then rows
// y-n+1..y+n; each half writes ((sum >> 8) * (65536 / 2n)) >> 8 (arithmetic shifts).
int blurSigned(int width, int height, const short* source, short* target, int bytesPerValue,
               const KQ_Params* params, bool wrap)
{
    // Buffers are allocated before the parameters are read. A failed allocation therefore reports
    // KQ_ERR_NOMEMORY even when the parameters would make the call a no-op.
    if (!source || !target || !params || width <= 0 || height <= 0) return KQ_ERR_NOBUFFER;
    const size_t count = (size_t)width * height;
    auto columnSums = tryAlloc<int64_t>((size_t)width);
    // The scratch holds the horizontal pass as shorts. max(2, bytesPerValue) guarantees two bytes
    // per value whatever the caller passes.
    auto scratch = tryAlloc<unsigned char>(count * (size_t)std::max(2, bytesPerValue));
    if (!columnSums || !scratch) return KQ_ERR_NOMEMORY;

    // p[0][0] is the total size and p[1][0] the pass count; the size is split evenly across
    // passes. A pass count below 1, a non-finite value or a per-pass size below 1 returns KQ_OK
    // with target untouched.
    const float total = params->p[0][0];
    const float passCount = params->p[1][0];
    if (!(passCount >= 1.0f) || !std::isfinite(total) || !std::isfinite(passCount)) return KQ_OK;
    const float perPass = total / passCount;
    if (!(perPass >= 1.0f)) return KQ_OK;
    const int passes = (int)std::min(passCount, 1.0e6f);
    // n is capped by width - 1 only. For example, total 35 with one pass gives n = 35, a 70-value
    // window.
    int n = (int)std::min(perPass, 1.0e9f);
    n = std::min(n, width - 1);
    if (n <= 0) return KQ_OK;
    // k is about 65536 / 2n; for n = 35 it is 936. The fixed mean of 70 values of 1000 is: sum
    // 70000, >> 8 = 273, * 936 = 255528, >> 8 = 998.
    const int64_t k = 65536 / (2 * n);

    short* tmp = reinterpret_cast<short*>(scratch.get());
    int64_t* s = columnSums.get();
    auto fixedMean = [k](int64_t sum) { return (short)(((sum >> 8) * k) >> 8); };

    // One pass reads all of source into tmp before any target row is written, so source and target
    // may be the same buffer.
    for (int pass = 0; pass < passes; ++pass) {
        for (int y = 0; y < height; ++y) {
            const short* in = source + (size_t)y * width;
            short* out = tmp + (size_t)y * width;
            auto col = [&](int i) { return wrap ? WrapIndex{width}(i) : ClampIndex{width}(i); };
            int64_t sum = 0;
            // The window for x = 0 covers i = -n + 1 .. n. Indices outside the row go through the
            // edge policy.
            for (int i = -n + 1; i <= n; ++i) sum += in[col(i)];
            for (int x = 0; x < width; ++x) {
                out[x] = fixedMean(sum);
                // The window slides by adding the value entering at x + n + 1 and dropping the one
                // leaving at x - n + 1, so each output costs the same whatever n is.
                sum += in[col(x + n + 1)] - in[col(x - n + 1)];
            }
        }
        auto row = [&](int i) { return wrap ? WrapIndex{height}(i) : ClampIndex{height}(i); };
        // The vertical pass keeps one running sum per column in s. This lets it read the rows of
        // tmp in order instead of walking down each column.
        std::fill(s, s + width, 0);
        for (int i = -n + 1; i <= n; ++i) {
            const short* r = tmp + (size_t)row(i) * width;
            for (int x = 0; x < width; ++x) s[x] += r[x];
        }
        for (int y = 0; y < height; ++y) {
            short* out = target + (size_t)y * width;
            for (int x = 0; x < width; ++x) out[x] = fixedMean(s[x]);
            const short* enter = tmp + (size_t)row(y + n + 1) * width;
            const short* leave = tmp + (size_t)row(y - n + 1) * width;
            for (int x = 0; x < width; ++x) s[x] += enter[x] - leave[x];
        }
    }
    return KQ_OK;
}

}  // namespace

extern "C" {

void KQ_convertToDeGhostMTB(const unsigned short* picture, unsigned char* bitmap, int width,
                            int height, float* lower, float* upper)
{
    if (!picture || !bitmap || width <= 0 || height <= 0) return;
    float lo = 0, up = 1;
    deghostFractions(picture, width, height, &lo, &up);
    const int loB = (int)(lo * 16383.0f);
    const int hiB = (int)(16383.0f * up);
    unsigned char table[kLumBins];
    for (int i = 0; i < kLumBins; ++i) table[i] = i > hiB ? 1 : (i >= loB ? 2 : 0);
    const size_t count = (size_t)width * height;
    for (size_t i = 0; i < count; ++i) bitmap[i] = table[lumIndex(picture + i * 3)];
    if (lower) *lower = lo;
    if (upper) *upper = up;
}

void KQ_convertToDeGhostMTBlocal(const unsigned short* picture, unsigned char* bitmap, int width,
                                 int height, float* lower, float* upper)
{
    if (!picture || !bitmap || width <= 0 || height <= 0) return;
    float lo = 0, up = 1;
    deghostFractions(picture, width, height, &lo, &up);

    const size_t count = (size_t)width * height;
    // This is one 8-bit luminance plane: (R + 2G + B) >> 10 maps 0..262140 to 0..255.
    auto lum = tryAlloc<unsigned char>(count);
    if (!lum) {
        std::memset(bitmap, 2, count);  // nothing can be judged without memory
        if (lower) *lower = lo;
        if (upper) *upper = up;
        return;
    }
    for (size_t i = 0; i < count; ++i) {
        const unsigned short* p = picture + i * 3;
        lum[i] = (unsigned char)(((int)p[0] + 2 * (int)p[1] + (int)p[2]) >> 10);
    }

    // Sliding histogram over the diamond |dx| + |dy| <= 7 (rows 1..height-1 only), with a
    // 16-bin coarse level to find the percentile bins quickly.
    uint16_t hist[256];
    // coarse[c] counts the pixels in hist bins 16c .. 16c + 15. Every increment or decrement of
    // hist is matched here.
    uint16_t coarse[16];
    // Returns the smallest bin whose cumulative count exceeds target. Whole 16-bin blocks are
    // skipped first, then single bins. If all blocks together stay within target, the result is
    // 255.
    auto firstAbove = [&](int target) {
        int cum = 0, cb = 0;
        while (cb < 16 && cum + coarse[cb] <= target) cum += coarse[cb++];
        if (cb == 16) return 255;
        int b = cb * 16;
        while (cum + hist[b] <= target) cum += hist[b++];
        return b;
    };
    for (int y = 0; y < height; ++y) {
        // For row y this collects up to 15 rows within seven of it, each with half-width 7 - |k|,
        // which forms the diamond.
        int rows[15], half[15], nr = 0;
        for (int k = -7; k <= 7; ++k) {
            const int yy = y + k;
            if (yy < 1 || yy > height - 1) continue;
            rows[nr] = yy;
            half[nr] = 7 - std::abs(k);
            ++nr;
        }
        std::memset(hist, 0, sizeof(hist));
        std::memset(coarse, 0, sizeof(coarse));
        int h = 0;
        for (int r = 0; r < nr; ++r) {
            const unsigned char* L = lum.get() + (size_t)rows[r] * width;
            // The window for x = 0 is filled directly, with columns 0..half on each kept row.
            for (int xx = 0; xx <= std::min(width - 1, half[r]); ++xx) {
                ++hist[L[xx]];
                ++coarse[L[xx] >> 4];
                ++h;
            }
        }
        unsigned char* out = bitmap + (size_t)y * width;
        const unsigned char* own = lum.get() + (size_t)y * width;
        for (int x = 0; x < width; ++x) {
            // Stepping right drops column x - 1 - half and adds column x + half on every diamond
            // row. The histogram then always describes the diamond around x, clipped to the
            // picture.
            if (x > 0) {
                for (int r = 0; r < nr; ++r) {
                    const unsigned char* L = lum.get() + (size_t)rows[r] * width;
                    const int xl = x - 1 - half[r];
                    const int xr = x + half[r];
                    if (xl >= 0) {
                        --hist[L[xl]];
                        --coarse[L[xl] >> 4];
                        --h;
                    }
                    if (xr <= width - 1) {
                        ++hist[L[xr]];
                        ++coarse[L[xr] >> 4];
                        ++h;
                    }
                }
            }
            if (h == 0) {  // no neighbourhood to judge by (a one-row picture)
                out[x] = 2;
                continue;
            }
            // These are the local 45th and 55th percentile bins; with h = 100 the targets are 45
            // and 55.
            const int bl = firstAbove(h * 45 / 100);
            const int bu = firstAbove(h * 55 / 100);
            const int Lv = (int)((float)bl / 255.0f * 255.0f);
            const int Uv = (int)((float)bu / 255.0f * 255.0f);
            // A pixel is bright only above the upper bin and at most 247, and dark only below the
            // lower bin and above 8. Values between the bins, or near either end, stay 2.
            const int u = own[x];
            if (u > Uv && u <= 247)
                out[x] = 1;
            else if (u < Lv && u > 8)
                out[x] = 0;
            else
                out[x] = 2;
        }
    }
    if (lower) *lower = lo;
    if (upper) *upper = up;
}

int KQ_CalcDeGhost(int previewWidth, int previewHeight, int width, int height,
                   const unsigned short* previewPicture, const unsigned char* masterBitmap,
                   float strength, short* previewMap, short* map)
{
    if (!previewPicture || !masterBitmap || previewWidth <= 0 || previewHeight <= 0)
        return KQ_ERR_NOBUFFER;
    const int pw = previewWidth, ph = previewHeight;
    // This is the exposure's own bitmap. Cells are overwritten with 2 once they have been painted.
    auto bitmap = tryAlloc<unsigned char>((size_t)pw * ph);
    if (!bitmap) return KQ_ERR_NOMEMORY;

    // The UI's local mode picks the bitmap kind and also raises the mismatch threshold from 0.15
    // to 0.18.
    const bool local = KQ_UI_GetDeGhostLocalMode() != 0;
    float a = 0, b = 0;
    if (local)
        KQ_convertToDeGhostMTBlocal(previewPicture, bitmap.get(), pw, ph, &a, &b);
    else
        KQ_convertToDeGhostMTB(previewPicture, bitmap.get(), pw, ph, &a, &b);
    const float threshold = local ? 0.18f : 0.15f;
    // The fractions come from the global histogram in both modes. Returning 0 here leaves both
    // maps untouched.
    if (a <= 0.02f || a >= 0.98f || b <= 0.02f || b >= 0.98f) return 0;

    // Full-map dabs scale by the two maps' own sizes.
    const float scaleX = width > 0 ? (float)width / (float)pw : 0.0f;
    const float scaleY = height > 0 ? (float)height / (float)ph : 0.0f;

    int result = 0;
    unsigned char* eb = bitmap.get();
    // The cells run from 16 pixels down to 4 in steps of 2. The dab radius falls with them: f = 16
    // gives 36, and f = 4 gives 0.25^0.8 * 36, about 11.9.
    for (int f = 16; f >= 4; f -= 2) {
        const float radius = std::pow((float)f * 0.0625f, 0.8f) * 36.0f;
        for (int e = 0; e < ph; e += f) {
            const int e1 = std::min(e + f, ph);
            for (int c = 0; c < pw; c += f) {
                const int c1 = std::min(c + f, pw);
                int mismatches = 0, undecided = 0, total = 0;
                for (int y = e; y < e1; ++y) {
                    // masterBitmap is read with the preview stride pw, so it must have the preview
                    // size.
                    const unsigned char* m = masterBitmap + (size_t)y * pw;
                    const unsigned char* x = eb + (size_t)y * pw;
                    for (int i = c; i < c1; ++i) {
                        const int mv = m[i], xv = x[i];
                        if (mv == 2 || xv == 2)
                            ++undecided;
                        else if (mv != xv)
                            ++mismatches;
                        ++total;
                    }
                }
                if (total <= 0) continue;
                const float miss = (float)mismatches / (float)total;
                // A cell is painted when more than threshold of its pixels disagree and fewer than
                // 67% are undecided. For example, 50 mismatches in a 16 x 16 cell give 0.195,
                // which is above 0.15.
                if (!(miss > threshold) || !((float)undecided / (float)total < 0.67f)) continue;
                // Marking the cell 2 makes any smaller cell inside it wholly undecided (ratio 1 >=
                // 0.67), so the same area is not painted again at a finer size.
                for (int y = e; y < e1; ++y) std::memset(eb + (size_t)y * pw + c, 2, (size_t)(c1 - c));
                // The dab strength grows with the fourth root of the mismatch fraction. A fraction
                // of 0.2 gives -strength * 0.669.
                const float s = -strength * std::sqrt(std::sqrt(miss));
                const float cx = (float)(c + f / 2), cy = (float)(e + f / 2);
                KQ_UI_BrushPaint(pw, ph, previewMap, cx, cy, radius, s);
                if (scaleX > 0.0f && scaleY > 0.0f)
                    KQ_UI_BrushPaint(width, height, map, cx * scaleX, cy * scaleY, radius * scaleX, s);
                result = 1;
            }
        }
    }
    return result;
}

int KQ_BlurSignedShortBuffer(int width, int height, const short* source, short* target,
                             int /*unused*/, int bytesPerValue, const KQ_Params* params)
{
    return blurSigned(width, height, source, target, bytesPerValue, params, false);
}

int KQ_BlurSignedShortBufferNoClip(int width, int height, const short* source, short* target,
                                   int /*unused*/, int bytesPerValue, const KQ_Params* params)
{
    return blurSigned(width, height, source, target, bytesPerValue, params, true);
}

void KQ_UI_BrushPaint(int width, int height, short* map, float x, float y, float radius,
                      float strength)
{
    if (!map || width <= 0 || height <= 0) return;
    int64_t cx, cy, R;
    if (!brushGeometry(x, y, radius, cx, cy, R)) return;
    // q uses the float radius while the disc uses the integer R. With R = radius = 10 and strength
    // -0.5, the centre gets 100 * -0.005 * 32767, which truncates to -16383.
    const float q = radius > 0.0f ? strength / (radius * radius) : strength;
    const int64_t y0 = std::max<int64_t>(0, cy - R), y1 = std::min<int64_t>(height - 1, cy + R);
    for (int64_t yy = y0; yy <= y1; ++yy) {
        const int64_t dy = yy - cy;
        const int64_t o = R * R - dy * dy;
        // This is the half-width of the disc on row yy. With R = 10 and dy = 6 it is
        // floor(sqrt(64)) = 8.
        const int64_t half = isqrt(o);
        const int64_t x0 = std::max<int64_t>(0, cx - half), x1 = std::min<int64_t>(width - 1, cx + half);
        short* row = map + (size_t)yy * width;
        for (int64_t xx = x0; xx <= x1; ++xx) {
            const int64_t dx = xx - cx;
            float v = (float)(o - dx * dx) * q;
            v = v * 32767.0f;
            // The sum is formed in 64 bits and then saturated, so repeated dabs pile up but stop
            // at ±32767.
            row[xx] = (short)saturate((int64_t)row[xx] + (int64_t)v);
        }
    }
}

void KQ_UI_BrushFlat(int width, int height, short* map, float x, float y, float radius)
{
    if (!map || width <= 0 || height <= 0) return;
    int64_t cx, cy, R;
    if (!brushGeometry(x, y, radius, cx, cy, R)) return;
    const int64_t y0 = std::max<int64_t>(0, cy - R), y1 = std::min<int64_t>(height - 1, cy + R);
    for (int64_t yy = y0; yy <= y1; ++yy) {
        const int64_t dy = yy - cy;
        const int64_t half = isqrt(R * R - dy * dy);
        const int64_t x0 = std::max<int64_t>(0, cx - half), x1 = std::min<int64_t>(width - 1, cx + half);
        // When the disc lies wholly left or right of the map, x0 > x1, and the memset must be
        // skipped.
        if (x0 <= x1) std::memset(map + (size_t)yy * width + x0, 0, (size_t)(x1 - x0 + 1) * sizeof(short));
    }
}

void KQ_UI_BrushSmooth(int width, int height, short* map, float x, float y, float radius)
{
    if (!map || width <= 0 || height <= 0) return;
    int64_t cx, cy, R;
    if (!brushGeometry(x, y, radius, cx, cy, R)) return;
    // The patch is the disc's bounding square plus a 35-pixel margin on each side, matching the
    // blur size, so blurred values near the rim come from real neighbours. R = 20 gives side 110.
    const int64_t side = 2 * R + 70;
    auto patch = tryAlloc<short>((size_t)(side * side));
    if (!patch) return;

    // Patch with a 35-pixel margin around the disc, edge values repeated outside the map.
    const int64_t px0 = cx - R - 35, py0 = cy - R - 35;
    for (int64_t j = 0; j < side; ++j) {
        // Rows outside the map repeat the nearest edge row. Columns are clamped the same way,
        // except on the memcpy path, where the whole patch row lies inside the map.
        const int64_t my = std::clamp<int64_t>(py0 + j, 0, height - 1);
        const short* src = map + (size_t)my * width;
        short* dst = patch.get() + (size_t)(j * side);
        if (px0 >= 0 && px0 + side <= width) {
            std::memcpy(dst, src + px0, (size_t)side * sizeof(short));
        } else {
            for (int64_t i = 0; i < side; ++i)
                dst[i] = src[std::clamp<int64_t>(px0 + i, 0, width - 1)];
        }
    }
    KQ_Params params;
    std::memset(&params, 0, sizeof(params));
    // One pass of size 35; side is at least 72, so n = 35. The blur runs in place on the patch.
    params.p[0][0] = 35.0f;
    params.p[1][0] = 1.0f;
    // If the blur fails, the map is left unchanged.
    if (KQ_BlurSignedShortBuffer((int)side, (int)side, patch.get(), patch.get(), 0, 2, &params) != KQ_OK)
        return;

    const float radius2 = radius * radius;
    const int64_t y0 = std::min<int64_t>(std::max<int64_t>(0, cy - R), height - 1);
    const int64_t y1 = std::min<int64_t>(std::max<int64_t>(0, cy + R), height - 1);
    for (int64_t yy = y0; yy < y1; ++yy) {
        const int64_t dy = yy - cy;
        const int64_t r2 = R * R - dy * dy;
        const int64_t half = isqrt(r2);
        const int64_t x0 = std::min<int64_t>(std::max<int64_t>(0, cx - half), width - 1);
        const int64_t x1 = std::min<int64_t>(std::max<int64_t>(0, cx + half), width - 1);
        short* row = map + (size_t)yy * width;
        // yy - py0 stays inside the patch because yy is within cy ± R, and the patch starts R + 35
        // rows above cy.
        const short* blurred = patch.get() + (size_t)((yy - py0) * side);
        for (int64_t xx = x0; xx < x1; ++xx) {
            const int64_t dx = xx - cx;
            // v is the weight of the blurred value: (R^2 - d^2) / radius^2, which is 1 at the
            // centre when radius is whole. At d = R / 2 it is 0.75.
            const float v = (float)(r2 - dx * dx) / radius2;
            row[xx] = (short)(int)((float)row[xx] * (1.0f - v) + (float)blurred[xx - px0] * v);
        }
    }
}

void KQ_UI_BrushGenerateToBuffer(int width, int height, int red, int green, int blue)
{
    // The rebuild is skipped only when an image exists and all five recorded arguments match.
    if (KQ_Brush_buffer && KQ_Brush_sx == width && KQ_Brush_sy == height && KQ_Brush_red == red &&
        KQ_Brush_grn == green && KQ_Brush_blu == blue)
        return;
    // The old image is freed even when the new size is invalid. KQ_Brush_buffer then stays null.
    std::free(KQ_Brush_buffer);
    KQ_Brush_buffer = nullptr;
    KQ_Brush_sx = width;
    KQ_Brush_sy = height;
    KQ_Brush_red = red;
    KQ_Brush_grn = green;
    KQ_Brush_blu = blue;
    if (width <= 0 || height <= 0) return;
    KQ_Brush_buffer = static_cast<unsigned int*>(std::malloc((size_t)width * height * sizeof(unsigned int)));
    if (!KQ_Brush_buffer) return;

    // Each word is laid out as alpha << 24 | red << 16 | green << 8 | blue, with each channel
    // clamped to 0..255.
    const unsigned colour = ((unsigned)std::clamp(red, 0, 255) << 16) |
                            ((unsigned)std::clamp(green, 0, 255) << 8) |
                            (unsigned)std::clamp(blue, 0, 255);
    // The disc's diameter is the longer side, so for a non-square size it is cut off by the
    // shorter side.
    const float half = (float)std::max(width, height) / 2.0f;
    const float R2 = half * half;
    for (int y = 0; y < height; ++y)
        for (int x = 0; x < width; ++x) {
            const float dx = (float)width / 2.0f - (float)x;
            const float dy = (float)height / 2.0f - (float)y;
            const float d2 = dx * dx + dy * dy;
            unsigned word = 0;
            if (d2 < R2) {
                // This is about 255 * (R2 - d2) / R2 / 8: 31 at the centre, falling toward the
                // rim, and held at 1 or more inside the disc. Pixels outside the disc stay 0.
                int alpha = (255 - (int)((1.0f - (R2 - d2) / R2) * 255.0f)) >> 3;
                alpha = std::max(alpha, 1);
                word = ((unsigned)alpha << 24) | colour;
            }
            KQ_Brush_buffer[(size_t)y * width + x] = word;
        }
}

}  // extern "C"
