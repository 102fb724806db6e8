// Picture statistics.
//
// Luminance of a pixel: L = lr R + lg G + lb B with the library's weights; the integer
// variants truncate the weights to 8-bit (x 256) or 14-bit (x 16384) fixed point.
// Sampled functions visit every 4th pixel of every 4th row: ceil(w/4) * ceil(h/4) samples.
// Full-picture reductions keep one partial per row range (min/max) or per row (sums) and
// combine them in order, so the result does not depend on the thread count.
#include "calc/KQ_statistics.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstring>
#include <new>

#include "calc/KQ_preview.h"
#include "calc/kernelthreads.h"

namespace {

struct Weights {
    float r, g, b;
};

// Read on every call, so each statistic uses the weights current when it starts.
Weights CurrentWeights()
{
    Weights w;
    KQ_UI_GetLuminanzConvRGB(&w.r, &w.g, &w.b);
    return w;
}

// Samples of a 4-pixel grid in both directions; e.g. 10 x 5 pixels give 3 x 2 = 6 samples (columns
// 0, 4, 8 and rows 0, 4).
inline long long SampleCount(int width, int height)
{
    return (long long)((width + 3) / 4) * ((height + 3) / 4);
}

// Per-range extremes of an integer function of each pixel, combined over all ranges.
template <class F>
void IntExtremes(const unsigned short* picture, int width, int height, F&& value, long long& lo, long long& hi)
{
    // Pixels are RGB triples, width per row. Each row range writes only its own slots in mins and
    // maxs, so the ranges need no locking.
    QVarLengthArray<kq::RowRange, 128> ranges;
    int parts = kq::SplitRows(height, kq::TasksForRows(height), ranges);
    QVarLengthArray<long long, 128> mins(parts), maxs(parts);
    auto search = [&](int k) {
        // Seeded with the caller's lo and hi, so a range without rows keeps the seeds and cannot
        // move the combined result.
        long long mn = lo, mx = hi;
        for (int y = ranges[k].first; y < ranges[k].end; ++y) {
            const unsigned short* p = picture + (size_t)y * width * 3;
            for (int x = 0; x < width; ++x, p += 3) {
                long long l = value(p);
                if (l < mn) mn = l;
                if (l > mx) mx = l;
            }
        }
        mins[k] = mn;
        maxs[k] = mx;
    };
    // Small pictures are searched on the calling thread; the ranges and their combination are the
    // same either way.
    bool parallel = (long long)width * height >= kq::kParallelThreshold;
    kq::ForRowRanges(parts, parts, parallel, [&](int first, int end) {
        for (int k = first; k < end; ++k) search(k);
    });
    for (int k = 0; k < parts; ++k) {
        lo = std::min(lo, mins[k]);
        hi = std::max(hi, maxs[k]);
    }
}

// The extreme weighted luminance of a float picture: the start value m, replaced by every
// pixel's luminance that `better` prefers to the value held so far.
template <typename Better>
float LuminanceExtreme(const float* rgb, float width, float height, float m, Better better)
{
    int w = (int)width, h = (int)height;
    // A null picture, or a size that truncates to 0 or less, returns the start value unchanged.
    if (!rgb || w <= 0 || h <= 0) return m;
    Weights lw = CurrentWeights();
    const size_t n = (size_t)w * h;
    for (size_t i = 0; i < n; ++i) {
        float l = lw.r * rgb[3 * i] + lw.g * rgb[3 * i + 1] + lw.b * rgb[3 * i + 2];
        if (better(l, m)) m = l;
    }
    return m;
}

}  // namespace

extern "C" {

// Mean colour of a frame around an ARGB image: br rows at the top and bottom and bc columns at the
// left and right, each sampled every 4th pixel; corner pixels fall in both and count twice.
void KQ_UI_GetBorderColorFromBuffer(int width, int height, const unsigned int* argb, unsigned char* red,
                                    unsigned char* green, unsigned char* blue)
{
    long long sr = 0, sg = 0, sb = 0, count = 0;
    if (argb && width > 0 && height > 0) {
        // One row per 25 of height, at most 10; e.g. height 100 gives 4 rows at each edge, and a
        // height under 25 gives none.
        int br = std::max(0, std::min(height / 25, 10));
        int bc = std::max(0, std::min(width / 25, 10));
        auto add = [&](int x, int y) {
            unsigned int c = argb[(size_t)y * width + x];
            sr += (c >> 16) & 0xFF;
            sg += (c >> 8) & 0xFF;
            sb += c & 0xFF;
            ++count;
        };
        for (int k = 0; k < br; ++k) {
            for (int x = 0; x < width; x += 4) add(x, k);
            for (int x = 0; x < width; x += 4) add(x, height - 1 - k);
        }
        for (int k = 0; k < bc; ++k) {
            for (int y = 0; y < height; y += 4) add(k, y);
            for (int y = 0; y < height; y += 4) add(width - 1 - k, y);
        }
    }
    if (count == 0) count = 1;  // no border pixel: black
    if (red) *red = (unsigned char)(sr / count);
    if (green) *green = (unsigned char)(sg / count);
    if (blue) *blue = (unsigned char)(sb / count);
}

float KQ_UI_GetAverageLuminance(const unsigned short* picture, float width, float height)
{
    int w = (int)width, h = (int)height;
    if (!picture || w <= 0 || h <= 0) return 0.0f;
    Weights lw = CurrentWeights();
    // Each sample's weighted sum is shifted back by 8 to 16-bit units; a row's sum stays exact in
    // integers, and only the per-row totals, scaled by 1/65536, are added in float.
    const long long wr = (int)(lw.r * 256.0f), wg = (int)(lw.g * 256.0f), wb = (int)(lw.b * 256.0f);
    float total = 0.0f;
    for (int y = 0; y < h; y += 4) {
        const unsigned short* row = picture + (size_t)y * w * 3;
        long long sum = 0;
        for (int x = 0; x < w; x += 4) {
            const unsigned short* p = row + (size_t)x * 3;
            sum += (wg * p[1] + wr * p[0] + wb * p[2]) >> 8;
        }
        total += (float)sum * (1.0f / 65536.0f);
    }
    // Mean over the samples; e.g. all samples white with weights summing to 256 give 65535 /
    // 65536.
    float avg = total / (float)SampleCount(w, h);
    return KQ_clamp(avg, 0.0f, 1.0f);
}

float KQ_UI_GetAverageLuminanceFull(const unsigned short* picture, float width, float height)
{
    int w = (int)width, h = (int)height;
    if (!picture || w <= 0 || h <= 0) return 0.0f;
    Weights lw = CurrentWeights();
    // A single-precision running sum stops growing long before 24 MP (it came out 16-24 %
    // low); every row is summed in double and the rows are added in row order.
    auto rowSum = [&](int y) {
        const unsigned short* p = picture + (size_t)y * w * 3;
        double s = 0.0;
        for (int x = 0; x < w; ++x, p += 3) s += (double)((float)p[0] * lw.r + (float)p[1] * lw.g + (float)p[2] * lw.b);
        return s;
    };
    double total = 0.0;
    // The per-row buffer is used only for large pictures; if its allocation fails, the rows are
    // summed serially in the same order, so the total is unchanged.
    double* rows = (long long)w * h >= kq::kParallelThreshold ? new (std::nothrow) double[h] : nullptr;
    if (rows) {
        kq::ForRowRanges(h, kq::TasksForRows(h), true, [&](int first, int end) {
            for (int y = first; y < end; ++y) rows[y] = rowSum(y);
        });
        for (int y = 0; y < h; ++y) total += rows[y];
        delete[] rows;
    } else {
        for (int y = 0; y < h; ++y) total += rowSum(y);
    }
    double avg = total * (1.0 / 65535.0) / ((double)w * (double)h);
    return KQ_clamp((float)avg, 0.0f, 1.0f);
}

// Root mean square of (average - L) over the sampled pixels, with L in 0..1; e.g. every sample at
// 0.5 with average 0.7 gives sqrt(0.04) = 0.2. The squares are summed in float.
float KQ_UI_GetAverageLuminanceDistance(const unsigned short* picture, float width, float height, float average)
{
    int w = (int)width, h = (int)height;
    if (!picture || w <= 0 || h <= 0) return 0.0f;
    Weights lw = CurrentWeights();
    float sum = 0.0f;
    for (int y = 0; y < h; y += 4)
        for (int x = 0; x < w; x += 4) {
            const unsigned short* p = picture + ((size_t)y * w + x) * 3;
            float l = ((float)p[0] * lw.r + (float)p[1] * lw.g + (float)p[2] * lw.b) * (1.0f / 65535.0f);
            float d = average - l;
            sum += d * d;
        }
    return std::sqrt(sum / (float)SampleCount(w, h));
}

void KQ_UI_GetMinMaxLuminance(const unsigned short* picture, float* minimum, float* maximum, float width,
                              float height)
{
    int w = (int)width, h = (int)height;
    long long lo = 2147483647, hi = 0;
    if (picture && w > 0 && h > 0) {
        Weights lw = CurrentWeights();
        // Exact extremes over every pixel, using the weights in 14-bit fixed point.
        const long long wr = (int)(lw.r * 16384.0f), wg = (int)(lw.g * 16384.0f), wb = (int)(lw.b * 16384.0f);
        IntExtremes(picture, w, h, [=](const unsigned short* p) { return wg * p[1] + wr * p[0] + wb * p[2]; }, lo,
                    hi);
    }
    // 1073725440 = 16384 x 65535, so white maps to 1 when the weights sum to 16384. With no pixel
    // the seeds remain: the minimum comes out near 2 and the maximum 0.
    if (minimum) *minimum = (float)((double)lo / 1073725440.0);
    if (maximum) *maximum = (float)((double)hi / 1073725440.0);
}

void KQ_UI_EstimateMinMaxLuminance(const unsigned short* picture, float* minimum, float* maximum, float width,
                                   float height)
{
    int w = (int)width, h = (int)height;
    long long lo = 2147483647, hi = 0;
    if (picture && w > 0 && h > 0)
        IntExtremes(picture, w, h, [](const unsigned short* p) { return (long long)p[0] + p[1] + p[2]; }, lo, hi);
    // The unweighted R + G + B is scaled by 196605 = 3 x 65535 to 0..1. A picture without pixels
    // leaves the minimum far above 1 and the maximum 0.
    if (minimum) *minimum = (float)((double)lo / 196605.0);
    if (maximum) *maximum = (float)((double)hi / 196605.0);
}

float KQ_GetMinLuminance(const float* rgb, float width, float height)
{
    // Starts at 1e8: an empty picture, or one whose luminances all reach 1e8, returns 1e8.
    return LuminanceExtreme(rgb, width, height, 100000000.0f, [](float l, float m) { return l < m; });
}

float KQ_GetMaxLuminance(const float* rgb, float width, float height)
{
    // Starts at 0, so an empty picture, or one with no positive luminance, returns 0.
    return LuminanceExtreme(rgb, width, height, 0.0f, [](float l, float m) { return l > m; });
}

void KQ_GetWhiteValueFromPicture(const unsigned short* picture, float* red, float* green, float* blue, float width,
                                 float height)
{
    // A null picture returns without writing any output. Channel sums stay integer within a row
    // and are added row by row in float; each mean is in 0..1.
    if (!picture) return;
    int w = (int)width, h = (int)height;
    float tr = 0.0f, tg = 0.0f, tb = 0.0f;
    long long samples = 0;
    if (w > 0 && h > 0) {
        samples = SampleCount(w, h);
        for (int y = 0; y < h; y += 4) {
            long long sr = 0, sg = 0, sb = 0;
            const unsigned short* row = picture + (size_t)y * w * 3;
            for (int x = 0; x < w; x += 4) {
                sr += row[3 * x];
                sg += row[3 * x + 1];
                sb += row[3 * x + 2];
            }
            tr += (float)sr;
            tg += (float)sg;
            tb += (float)sb;
        }
    }
    // No row: 0 / 0, the means are not a number.
    float n = (float)samples;
    if (red) *red = tr * (1.0f / 65535.0f) / n;
    if (green) *green = tg * (1.0f / 65535.0f) / n;
    if (blue) *blue = tb * (1.0f / 65535.0f) / n;
}

void KQ_UI_GetRGBFromTemperatur(float* red, float* green, float* blue, float kelvin)
{
    // Fit of the black-body colour in 8-bit units, squared to linear gains.
    float a = (float)std::pow((double)kelvin, -1.5);
    float l = std::log(kelvin);
    // a is kelvin^-1.5 and l its natural log. Red takes the power form from 800 K, green takes it
    // above 6500 K, and blue uses the log form throughout.
    float r = kelvin >= 800.0f ? a * 56100000.0f + 148.0f : l * 36.09f - 2204.0f;
    float g = kelvin > 6500.0f ? a * 35200000.0f + 184.0f : l * 100.04f - 623.6f;
    float b = l * 194.18f - 1448.6f;
    // Each channel is clamped to 0..255, scaled to 0..1 and squared; e.g. 127.5 gives 0.5, then
    // 0.25.
    auto gain = [](float v) {
        v = KQ_clamp(v, 0.0f, 255.0f) / 255.0f;
        return v * v;
    };
    if (red) *red = gain(r);
    if (green) *green = gain(g);
    if (blue) *blue = gain(b);
}

void KQ_UI_GetWhiteValue(const unsigned short* picture, float* red, float* green, float* blue, float temperature,
                         float width, float height)
{
    // A non-negative or NaN temperature selects the colour-temperature gains (NaN fails the
    // self-comparison); only a negative one measures the picture.
    if (temperature >= 0.0f || temperature != temperature) {
        KQ_UI_GetRGBFromTemperatur(red, green, blue, temperature);
        return;
    }
    float r = 0.0f, g = 0.0f, b = 0.0f;
    KQ_GetWhiteValueFromPicture(picture, &r, &g, &b, width, height);
    // With a null picture the outputs stay as they were, since the measurement wrote only into the
    // locals.
    if (!picture) return;
    // The picture's means are squared like the temperature gains; e.g. a mean of 0.5 gives 0.25.
    if (red) *red = (float)((double)r * (double)r);
    if (green) *green = (float)((double)g * (double)g);
    if (blue) *blue = (float)((double)b * (double)b);
}

// ---------------------------------------------------------------------------
// Histogram: sampled counts per bin, optional smoothing (x 64, box of 2r + 1 bins) and
// cumulative form, scaled to the largest inner bin, drawn as bars with curves on top.

int KQ_UI_calcHistogram(const unsigned short* picture, unsigned int* argb, int pitch, int width, int height, int bins,
                        int imageHeight, int luminance, int red, int green, int blue, int cumulative)
{
    if (!picture || !argb) return KQ_ERR_NOBUFFER;
    if (bins < 1 || imageHeight < 1) return KQ_OK;  // nothing to draw
    // Smoothing radius: none below 50 bins, else bins / 150 but at least 1; e.g. 256 bins give 1
    // and 600 give 4.
    const int r = bins < 50 ? 0 : std::max(1, bins / 150);
    // Sample strides are at least 4 pixels; e.g. a width of 3000 samples every 20th column.
    const int stepX = std::max(4, width / 150), stepY = std::max(4, height / 150);
    const int sampleRows = height > 0 ? (height + stepY - 1) / stepY : 0;
    // One spare entry per histogram, at index bins, catches indices that reach bins.
    const size_t len = (size_t)bins + 1;

    // Count into one partial set of four histograms per range of sampled rows.
    QVarLengthArray<kq::RowRange, 128> ranges;
    int parts = kq::SplitRows(sampleRows, kq::TasksForRows(sampleRows), ranges);
    // Layout: four totals, one scratch row for smoothing, then four histograms per row range, all
    // zeroed together.
    const size_t total = len * 5 + (size_t)parts * len * 4;
    int* mem = new (std::nothrow) int[total];
    if (!mem) return KQ_ERR_NOMEMORY;
    std::memset(mem, 0, total * sizeof(int));
    int* hl = mem;
    int* hr = mem + len;
    int* hg = mem + 2 * len;
    int* hb = mem + 3 * len;
    int* scratch = mem + 4 * len;
    int* partial = mem + 5 * len;

    Weights lw = CurrentWeights();
    const long long wr = (int)(lw.r * 256.0f), wg = (int)(lw.g * 256.0f), wb = (int)(lw.b * 256.0f);
    auto count = [&](int k) {
        int* pl = partial + (size_t)k * 4 * len;
        int* pr = pl + len;
        int* pg = pl + 2 * len;
        int* pb = pl + 3 * len;
        for (int sy = ranges[k].first; sy < ranges[k].end; ++sy) {
            const unsigned short* row = picture + (size_t)sy * stepY * width * 3;
            for (int x = 0; x < width; x += stepX) {
                const unsigned short* p = row + (size_t)x * 3;
                long long ir, ig, ib, il;
                // Bin index = value x bins >> 16; e.g. 32768 with 256 bins lands in bin 128.
                // Luminance first drops to 16-bit units with the 8-bit weights. Above 16383 bins
                // the same indices are computed in float.
                if (bins <= 16383) {
                    ir = ((long long)p[0] * bins) >> 16;
                    ig = ((long long)p[1] * bins) >> 16;
                    ib = ((long long)p[2] * bins) >> 16;
                    il = (((wg * p[1] + wr * p[0] + wb * p[2]) >> 8) * bins) >> 16;
                } else {
                    const float f = 1.0f / 65536.0f;
                    ir = (int)((float)p[0] * f * (float)bins);
                    ig = (int)((float)p[1] * f * (float)bins);
                    ib = (int)((float)p[2] * f * (float)bins);
                    il = (int)(((float)p[0] * lw.r + (float)p[1] * lw.g + (float)p[2] * lw.b) * f * (float)bins);
                }
                // Weights that add up to a little more than 1 can reach the spare entry.
                ++pr[std::min<long long>(ir, bins)];
                ++pg[std::min<long long>(ig, bins)];
                ++pb[std::min<long long>(ib, bins)];
                ++pl[std::min<long long>(il, bins)];
            }
        }
    };
    // Threads are used only from 4096 samples; the counts are identical either way.
    bool parallel = (long long)sampleRows * ((width + stepX - 1) / stepX) >= 4096;
    kq::ForRowRanges(parts, parts, parallel, [&](int first, int end) {
        for (int k = first; k < end; ++k) count(k);
    });
    // The partials are added into the totals in range order.
    for (int k = 0; k < parts; ++k) {
        const int* pl = partial + (size_t)k * 4 * len;
        for (size_t i = 0; i < len; ++i) {
            hl[i] += pl[i];
            hr[i] += pl[len + i];
            hg[i] += pl[2 * len + i];
            hb[i] += pl[3 * len + i];
        }
    }

    // Each of the first bins entries becomes 64 times the mean of its 2r + 1 neighbours, with edge
    // indices clamped; e.g. r = 1 and counts 3, 6, 9 give 64 x 18 / 3 = 384. Results go to scratch
    // first, so every mean reads unsmoothed counts. The spare entry is not smoothed.
    if (r > 0) {
        int* order[4] = {hr, hg, hb, hl};
        for (int* h : order) {
            for (int i = 0; i < bins; ++i) {
                long long s = 0;
                for (int k = -r; k <= r; ++k) s += 64LL * h[std::clamp(i + k, 0, bins - 1)];
                scratch[i] = (int)(s / (2 * r + 1));
            }
            std::memcpy(h, scratch, (size_t)bins * sizeof(int));
        }
    }
    // Running sums over bins 0..bins - 1; the spare entry stays outside.
    if (cumulative) {
        int* all[4] = {hl, hr, hg, hb};
        for (int* h : all)
            for (int i = 1; i < bins; ++i) h[i] += h[i - 1];
    }

    // M is the largest enabled count over the inner bins r + 1..bins - r - 2, so the r + 1 bins at
    // each end cannot set the scale and may rise above the top. Starting at 1 avoids a division by
    // zero.
    int M = 1;
    for (int i = r + 1; i <= bins - r - 2; ++i) {
        if (luminance) M = std::max(M, hl[i]);
        if (red) M = std::max(M, hr[i]);
        if (green) M = std::max(M, hg[i]);
        if (blue) M = std::max(M, hb[i]);
    }

    const int H = imageHeight;
    auto px = [&](int x, int y) -> unsigned int& { return argb[(size_t)y * pitch + x]; };
    for (int y = 0; y < H; ++y)
        for (int x = 0; x < bins; ++x) px(x, y) = 0xFF202020u;

    const unsigned int grid = 0xFF606060u;
    // Grid lines fall at every fifth of the height, from the bottom row up, and at every fifth of
    // the width, dotted every 2nd pixel. Below 5 rows or bins the step is 0 and a single line is
    // drawn.
    const int ky = (int)((float)H / 5.0f), kx = (int)((float)bins / 5.0f);
    for (int y = H - 1; y >= 0; y -= ky) {
        for (int x = 0; x < bins; x += 2) px(x, y) = grid;
        if (ky < 1) break;
    }
    for (int x = 0; x < bins; x += kx) {
        for (int y = 0; y < H; y += 2) px(x, y) = grid;
        if (kx < 1) break;
    }

    const float fM = (float)M, fH = (float)H;
    // Row where a channel's bar starts; e.g. a count of M / 2 with H = 100 gives 50. A disabled
    // channel gives H, which means no bar, and counts above M give negative rows.
    auto top = [&](const int* h, int flag, int x) { return flag ? H - (int)((float)h[x] / fM * fH) : H; };
    for (int x = 0; x < bins; ++x) {
        // Bar brightness grows with the bin, from 0 at the left towards 255 at the right.
        const int K = (int)((float)x / (float)bins * 255.0f);
        const int tr = top(hr, red, x), tg = top(hg, green, x), tb = top(hb, blue, x), tl = top(hl, luminance, x);
        const int T = std::max(0, std::min(std::min(tr, tg), std::min(tb, tl)));
        const int lumTop = std::max(0, tl);
        // Covers the rows from the highest bar top down to the luminance bar. Each channel whose
        // bar covers a row adds K to that channel, so overlaps mix toward white. With luminance
        // off, its top is H and these rows reach the bottom.
        for (int y = T; y < lumTop && y < H; ++y) {
            unsigned int c = px(x, y);
            int cr = (c >> 16) & 0xFF, cg = (c >> 8) & 0xFF, cb = c & 0xFF;
            if (tr < y) cr = std::min(255, cr + K);
            if (tg < y) cg = std::min(255, cg + K);
            if (tb < y) cb = std::min(255, cb + K);
            px(x, y) = 0xFF000000u | (unsigned)cr << 16 | (unsigned)cg << 8 | (unsigned)cb;
        }
        // Below its top, the luminance bar is grey of brightness K and covers the grid.
        if (luminance)
            for (int y = lumTop; y < H; ++y) px(x, y) = 0xFF000000u + (unsigned)K * 0x010101u;
    }

    struct Curve {
        const int* h;
        int flag, cr, cg, cb;
    };
    const Curve curves[4] = {{hr, red, 255, 0, 0}, {hg, green, 0, 255, 0}, {hb, blue, 0, 0, 255},
                             {hl, luminance, 255, 255, 255}};
    for (const Curve& c : curves) {
        if (!c.flag) continue;
        for (int i = 0; i + 1 < bins; ++i) {
            // Curve points: e.g. a height of 49.6 rows truncates 48.7 to 48, giving row H - 48. A
            // zero count gives row H, just below the image, which the line drawer skips.
            float y0 = (float)(H - (int)((float)c.h[i] / fM * fH - 0.9f));
            float y1 = (float)(H - (int)((float)c.h[i + 1] / fM * fH - 0.9f));
            KQ_lineToArgbPitchBuffer(argb, pitch, bins, H, c.cr, c.cg, c.cb, (float)i, y0, (float)(i + 1), y1);
        }
    }
    // The totals, scratch and partials share this one block, so a single delete releases them all.
    delete[] mem;
    return KQ_OK;
}

}  // extern "C"
