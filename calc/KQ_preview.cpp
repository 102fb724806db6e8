// Preview size, zooms, display renderers, line drawers and n-point splines.
//
// Zooms sample the source at (x0 + j sx, y0 + i sy) for destination pixel (row i, column j):
//   nearest:   the pixel at the truncated position;
//   bilinear:  14-bit fixed-point weights fx, fy of the fractional position;
//   box:       the mean over [c - h, c + h) around the truncated position, h = (int)(s / 2).
// Destination rows are independent, so large zooms split them across the pool.
#include "calc/KQ_preview.h"

#include <algorithm>
#include <cassert>
#include <cmath>
#include <cstdint>
#include <new>
#include <vector>

#include "calc/kernelthreads.h"

namespace {

// Integer view of a zoom region: the destination's width, height and pitch, the source's
// pitch and height (all in pixels), the source rectangle x0, y0 .. x1, y1 and the source
// pixels per destination pixel sx, sy.
struct ZoomRegion {
    // The integer fields are truncated from the float arguments. Pitches count pixels, not
    // channels.
    int dw, dh, dp, sp, sh;
    float x0, y0, x1, y1, sx, sy;
};

// The region fails only when the destination width or height is not positive, is NaN, or truncates
// to 0 (for example, 0.5). For example, x0 = 0, x1 = 400 and dW = 200 give sx = 2.
bool MakeRegion(float dW, float dH, float dP, float sP, float sH, float x0, float y0, float x1, float y1, ZoomRegion& r)
{
    r.dw = (int)dW;
    r.dh = (int)dH;
    r.dp = (int)dP;
    r.sp = (int)sP;
    r.sh = (int)sH;
    r.x0 = x0;
    r.y0 = y0;
    r.x1 = x1;
    r.y1 = y1;
    if (!(dW > 0.0f) || !(dH > 0.0f) || r.dw <= 0 || r.dh <= 0) return false;
    r.sx = (x1 - x0) / dW;
    r.sy = (y1 - y0) / dH;
    return true;
}

// Runs rows [first, end) of the destination, across the pool when the job is large.
template <class F>
void ForDestinationRows(const ZoomRegion& r, F&& fn)
{
    // Rows go to the pool only when the destination's pixel count reaches kq::kParallelThreshold.
    // Otherwise the same row ranges run on the calling thread.
    bool parallel = (long long)r.dw * r.dh >= kq::kParallelThreshold;
    kq::ForRowRanges(r.dh, kq::TasksForRows(r.dh), parallel, std::forward<F>(fn));
}

#ifndef NDEBUG
bool InRange(long long v, int bound) { return v >= 0 && v < bound; }
#endif

// Contract of the renderers that do not clamp: the first and last sampled column and row
// lie inside the source. Positions are truncated exactly as the renderers truncate them.
void AssertSamplesInside(const ZoomRegion& r)
{
#ifndef NDEBUG
    // These are the same float-then-truncate expressions the nearest-pixel renderers use, so the
    // assert checks exactly the columns and rows they read.
    long long c0 = (long long)(0.0f * r.sx + r.x0), c1 = (long long)((float)(r.dw - 1) * r.sx + r.x0);
    long long r0 = (long long)(0.0f * r.sy + r.y0), r1 = (long long)((float)(r.dh - 1) * r.sy + r.y0);
    assert(InRange(c0, r.sp) && InRange(c1, r.sp) && "zoom region leaves the source columns");
    assert(InRange(r0, r.sh) && InRange(r1, r.sh) && "zoom region leaves the source rows");
#else
    (void)r;
#endif
}

// Fixed-point column walk of the displays: position starts at (int)(x0 * 16384) and grows by
// (int)(sx * 16384); the column is position >> 14.
struct ColumnWalk {
    long long start, step;
    // The scale is 14-bit fixed point. For example, x0 = 10.5 and sx = 1.25 give start 172032 and
    // step 20480, so column 2 reads source column (172032 + 40960) >> 14 = 13. The truncated step
    // can make far columns drift slightly from the float positions.
    explicit ColumnWalk(const ZoomRegion& r) : start((long long)(r.x0 * 16384.0f)), step((long long)(r.sx * 16384.0f)) {}
    int at(int j) const { return (int)((start + (long long)j * step) >> 14); }
};

void AssertDisplayInside(const ZoomRegion& r)
{
#ifndef NDEBUG
    ColumnWalk walk(r);
    // Columns are checked with the fixed-point walk the displays use. Rows are checked with float
    // truncation.
    assert(InRange(walk.at(0), r.sp) && InRange(walk.at(r.dw - 1), r.sp) && "display region leaves the source columns");
    long long r0 = (long long)(0.0f * r.sy + r.y0), r1 = (long long)((float)(r.dh - 1) * r.sy + r.y0);
    assert(InRange(r0, r.sh) && InRange(r1, r.sh) && "display region leaves the source rows");
#else
    (void)r;
#endif
}

// Limit-pixel view, u = R + 2G + B, q = u / 4: highlights (q > 0xDFFF) red to yellow,
// shadows (q <= 0x1FFF) blue to magenta, mid tones grey u >> 10. 8-bit channels.
inline void LimitView(unsigned R, unsigned G, unsigned B, unsigned& r, unsigned& g, unsigned& b)
{
    // u ranges up to 4 * 65535, and q is its quarter. The highlight branch starts at u = 229376,
    // where u >> 7 is 1792 and green is 255. At full white green reaches 0.
    unsigned u = R + 2 * G + B, q = u >> 2;
    if (q > 0xDFFF) {
        r = 255;
        g = 2047 - (u >> 7);
        b = 0;
    } else if (q > 0x1FFF) {
        // For mid tones u lies between 32768 and 229375, so the grey runs from 32 to 223.
        r = g = b = u >> 10;
    } else {
        // In shadows u is below 32768, so red rises from 0 at black to at most 255 just under the
        // threshold.
        r = u >> 7;
        g = 0;
        b = 255;
    }
}

}  // namespace

extern "C" {

// ---------------------------------------------------------------------------
// Size

void KQ_UI_calcPreviewResolution(float* previewWidth, float* previewHeight, float* scale, float width, float height,
                                 float megapixels)
{
    float s = 1.0f;
    // The scale defaults to 1 before the call. Whatever is computed is both returned and passed to
    // KQ_UI_SetPreviewScalingFactor.
    KQ_PreviewResolution(previewWidth, previewHeight, &s, width, height, megapixels);
    if (scale) *scale = s;
    KQ_UI_SetPreviewScalingFactor(s);
}

void KQ_PreviewResolution(float* previewWidth, float* previewHeight, float* scale, float width, float height,
                          float megapixels)
{
    const float budget = megapixels * 1000000.0f;
    float f = 1.0f;
    // A picture that fits the budget keeps its size and scale 1. Otherwise the factor drops from
    // 0.99 in steps of 0.01 until the scaled area fits, stopping at about 0.02 even if it still
    // does not fit. For example, 6000 x 4000 at 2 megapixels stops near 0.28, giving 1680 x 1120.
    if (width * height > budget) {
        f = 0.99f;
        for (int k = 0; k < 98; ++k) {
            if ((width * f) * (height * f) <= budget) break;
            if (k < 97) f -= 0.01f;
        }
    }
    // Reduced sizes are truncated to whole pixels. The scale keeps the unrounded factor.
    float pw = f == 1.0f ? width : (float)(long long)(width * f);
    float ph = f == 1.0f ? height : (float)(long long)(height * f);
    float s = f == 1.0f ? 1.0f : (width * f) / width;
    if (previewWidth) *previewWidth = pw;
    if (previewHeight) *previewHeight = ph;
    if (scale) *scale = s;
}

float KQ_UI_GetPreviewScalingFactorFromResolution(int width1, int height1, int width2, int height2)
{
    int from = std::max(width1, height1);
    if (from <= 0) return 1.0f;  // no size to scale from
    // This compares the longer sides. For example, 4000 x 3000 to 1000 x 750 gives 0.25.
    return (float)std::max(width2, height2) / (float)from;
}

// ---------------------------------------------------------------------------
// Picture zooms

void KQ_UI_zoomPreviewPictureSimple(const unsigned short* source, unsigned short* destination,
                                    float destinationWidth, float destinationHeight, float destinationPitch,
                                    float sourcePitch, float sourceHeight, float x0, float y0, float x1, float y1)
{
    ZoomRegion r;
    if (!source || !destination ||
        !MakeRegion(destinationWidth, destinationHeight, destinationPitch, sourcePitch, sourceHeight, x0, y0, x1, y1, r))
        return;
    // Nearest sampling does not clamp. The caller must keep every sampled pixel inside the source,
    // which debug builds assert.
    AssertSamplesInside(r);
    ForDestinationRows(r, [&](int first, int end) {
        for (int i = first; i < end; ++i) {
            // The source row is truncated from the float position, and both pitches are multiplied
            // by 3 for the interleaved channels.
            const unsigned short* srow = source + (size_t)(int)((float)i * r.sy + r.y0) * r.sp * 3;
            unsigned short* d = destination + (size_t)i * r.dp * 3;
            for (int j = 0; j < r.dw; ++j) {
                const unsigned short* s = srow + (size_t)(int)((float)j * r.sx + r.x0) * 3;
                d[3 * j] = s[0];
                d[3 * j + 1] = s[1];
                d[3 * j + 2] = s[2];
            }
        }
    });
}

void KQ_UI_zoomPreviewPictureInterpolate(const unsigned short* source, unsigned short* destination,
                                         float destinationWidth, float destinationHeight, float destinationPitch,
                                         float sourcePitch, float sourceHeight, float x0, float y0, float x1,
                                         float y1)
{
    ZoomRegion r;
    if (!source || !destination ||
        !MakeRegion(destinationWidth, destinationHeight, destinationPitch, sourcePitch, sourceHeight, x0, y0, x1, y1, r))
        return;
    // Without a source extent there is nothing to clamp to, so nothing is written.
    if (r.sp <= 0 || r.sh <= 0) return;
    struct Column {
        int xa, xb, fx;
    };
    // Column indices and weights depend only on j, so they are computed once and shared by every
    // row and task.
    Column* cols = new (std::nothrow) Column[r.dw];
    if (!cols) return;
    for (int j = 0; j < r.dw; ++j) {
        float m = (float)j * r.sx + r.x0;
        int xa = std::max(0, (int)m);
        if (xa >= r.sp) xa = r.sp - 1;
        int xb = std::max(0, xa + 1);
        if (xb >= r.sp) xb = r.sp - 1;
        // Indices are kept as element offsets (times 3). For example, m = 3.25 gives columns 3 and
        // 4 with fx = 4096. For m below 0, the truncation toward zero leaves a negative fx.
        cols[j] = Column{xa * 3, xb * 3, (int)((m - (float)(int)m) * 16384.0f)};
    }
    ForDestinationRows(r, [&](int first, int end) {
        for (int i = first; i < end; ++i) {
            float l = (float)i * r.sy + r.y0;
            int ya = std::max(0, (int)l);
            if (ya >= r.sh) ya = r.sh - 1;
            int yb = std::max(0, ya + 1);
            if (yb >= r.sh) yb = r.sh - 1;
            // fy is the 14-bit fraction of the source row. Both sampled rows are clamped to the
            // last row, so the bottom edge repeats.
            const int fy = (int)((l - (float)(int)l) * 16384.0f);
            const unsigned short* ra = source + (size_t)ya * r.sp * 3;
            const unsigned short* rb = source + (size_t)yb * r.sp * 3;
            unsigned short* d = destination + (size_t)i * r.dp * 3;
            for (int j = 0; j < r.dw; ++j) {
                const Column c = cols[j];
                for (int ch = 0; ch < 3; ++ch) {
                    // Each corner product stays below 65536 * 16384, so int holds it. For example,
                    // 1000 above and 2000 below with fy = 4096 blend to 1250 after the shift.
                    int va = rb[c.xa + ch] * fy + ra[c.xa + ch] * (16384 - fy);
                    int vb = rb[c.xb + ch] * fy + ra[c.xb + ch] * (16384 - fy);
                    // The vertical results are reduced to 16-bit before the horizontal blend, so
                    // the weights never multiply a 28-bit value.
                    int v = ((va >> 14) * (16384 - c.fx) + (vb >> 14) * c.fx) >> 14;
                    // Only a rectangle starting left of or above the source extrapolates.
                    d[3 * j + ch] = (unsigned short)std::clamp(v, 0, 65535);
                }
            }
        }
    });
    // The column table is freed only after every row task has finished with it.
    delete[] cols;
}

void KQ_UI_zoomPreviewPictureInterpolateLowQuantize(const unsigned short* source, unsigned short* destination,
                                                    float destinationWidth, float destinationHeight,
                                                    float destinationPitch, float sourcePitch, float sourceHeight,
                                                    float x0, float y0, float x1, float y1)
{
    ZoomRegion r;
    if (!source || !destination ||
        !MakeRegion(destinationWidth, destinationHeight, destinationPitch, sourcePitch, sourceHeight, x0, y0, x1, y1, r))
        return;
    // The half-window is half the scale, truncated. Each output averages columns ix0 - hx + cj up
    // to ix0 + hx + cj (exclusive). For example, sx = 4, x0 = 10 and j = 3 give columns 20..23.
    const int hx = (int)(r.sx * 0.5f), hy = (int)(r.sy * 0.5f);
    const int ix0 = (int)r.x0, iy0 = (int)r.y0;
    ForDestinationRows(r, [&](int first, int end) {
        for (int i = first; i < end; ++i) {
            const int ci = (int)((float)i * r.sy);
            // Windows are clipped to the source. A window left empty by the clip writes black.
            const int ra = std::max(0, iy0 - hy + ci), rb = std::min(r.sh, iy0 + hy + ci);
            unsigned short* d = destination + (size_t)i * r.dp * 3;
            for (int j = 0; j < r.dw; ++j) {
                const int cj = (int)((float)j * r.sx);
                const int ca = std::max(0, ix0 - hx + cj), cb = std::min(r.sp, ix0 + hx + cj);
                if (ca >= cb || ra >= rb) {
                    d[3 * j] = d[3 * j + 1] = d[3 * j + 2] = 0;
                    continue;
                }
                long long s0 = 0, s1 = 0, s2 = 0;
                for (int y = ra; y < rb; ++y) {
                    const unsigned short* p = source + ((size_t)y * r.sp + ca) * 3;
                    unsigned a0 = 0, a1 = 0, a2 = 0;  // at most 65535 columns x 65535
                    for (int x = ca; x < cb; ++x, p += 3) {
                        a0 += p[0];
                        a1 += p[1];
                        a2 += p[2];
                    }
                    s0 += a0;
                    s1 += a1;
                    s2 += a2;
                }
                // The count is computed in 64-bit. The mean is taken by multiplying with the
                // reciprocal and truncating.
                const float inv = 1.0f / (float)((long long)(cb - ca) * (rb - ra));
                d[3 * j] = (unsigned short)(int)((float)s0 * inv);
                d[3 * j + 1] = (unsigned short)(int)((float)s1 * inv);
                d[3 * j + 2] = (unsigned short)(int)((float)s2 * inv);
            }
        }
    });
}

void KQ_UI_zoomPreviewPicture(const unsigned short* source, unsigned short* destination, float destinationWidth,
                              float destinationHeight, float destinationPitch, float sourcePitch, float sourceHeight,
                              float x0, float y0, float x1, float y1)
{
    // The sizes are tested for being positive here as well because the scale is divided by them
    // before any zoom checks.
    if (!source || !destination || !(destinationWidth > 0.0f) || !(destinationHeight > 0.0f)) return;
    float sx = (x1 - x0) / destinationWidth, sy = (y1 - y0) / destinationHeight;
    // An exact 1:1 size copies pixels. A scale below 2 on either axis uses bilinear weights.
    // Otherwise the box mean is used. For example, 400 source columns into 300 give 1.33
    // (bilinear), while 800 into 200 give 4 (box).
    if (x1 - x0 == destinationWidth && y1 - y0 == destinationHeight)
        KQ_UI_zoomPreviewPictureSimple(source, destination, destinationWidth, destinationHeight, destinationPitch,
                                       sourcePitch, sourceHeight, x0, y0, x1, y1);
    else if (sx < 2.0f || sy < 2.0f)
        KQ_UI_zoomPreviewPictureInterpolate(source, destination, destinationWidth, destinationHeight,
                                            destinationPitch, sourcePitch, sourceHeight, x0, y0, x1, y1);
    else
        KQ_UI_zoomPreviewPictureInterpolateLowQuantize(source, destination, destinationWidth, destinationHeight,
                                                       destinationPitch, sourcePitch, sourceHeight, x0, y0, x1, y1);
}

// This is the single-channel weight map form of the box mean. Its pitches count shorts.
void KQ_UI_zoomPreviewWeightmapInterpolateLowQuantize(const short* source, short* destination,
                                                      float destinationWidth, float destinationHeight,
                                                      float destinationPitch, float sourcePitch, float sourceHeight,
                                                      float x0, float y0, float x1, float y1)
{
    ZoomRegion r;
    if (!source || !destination ||
        !MakeRegion(destinationWidth, destinationHeight, destinationPitch, sourcePitch, sourceHeight, x0, y0, x1, y1, r))
        return;
    const int hx = (int)(r.sx * 0.5f), hy = (int)(r.sy * 0.5f);
    const int ix0 = (int)r.x0, iy0 = (int)r.y0;
    ForDestinationRows(r, [&](int first, int end) {
        for (int i = first; i < end; ++i) {
            const int ci = (int)((float)i * r.sy);
            // Here the window is inclusive and clipped to the last row and column, so it spans 2h
            // + 1 samples per axis. For example, hx = 2 gives 5 columns.
            const int ra = std::max(0, iy0 - hy + ci), rb = std::min(r.sh - 1, iy0 + hy + ci);
            short* d = destination + (size_t)i * r.dp;
            for (int j = 0; j < r.dw; ++j) {
                const int cj = (int)((float)j * r.sx);
                const int ca = std::max(0, ix0 - hx + cj), cb = std::min(r.sp - 1, ix0 + hx + cj);
                if (ca > cb || ra > rb) {
                    d[j] = 0;
                    continue;
                }
                // The sum is signed and 64-bit because map values may be negative.
                long long s = 0;
                for (int y = ra; y <= rb; ++y) {
                    const short* p = source + (size_t)y * r.sp;
                    for (int x = ca; x <= cb; ++x) s += p[x];
                }
                const float inv = 1.0f / (float)((long long)(cb - ca + 1) * (rb - ra + 1));
                d[j] = (short)(int)((float)s * inv);
            }
        }
    });
}

void KQ_UI_zoomPreviewPictureInterpolateQuantize(const float* source, float* destination, float destinationWidth,
                                                 float destinationHeight, float destinationPitch, float sourcePitch,
                                                 float sourceHeight, float x0, float y0, float x1, float y1)
{
    ZoomRegion r;
    if (!source || !destination ||
        !MakeRegion(destinationWidth, destinationHeight, destinationPitch, sourcePitch, sourceHeight, x0, y0, x1, y1, r))
        return;
    if (r.sp <= 0 || r.sh <= 0) return;
    // nx samples are taken on each side of the centre, spaced so that the outermost lie half a
    // scale away. For example, sx = 5 gives nx = 2 and ox = 1.25, sampling at offsets -2.5 to 2.5.
    // A scale below 2 gives one centre sample.
    const int nx = (int)r.sx / 2, ny = (int)r.sy / 2;
    const float ox = nx > 0 ? 0.5f * r.sx / (float)nx : 0.0f, oy = ny > 0 ? 0.5f * r.sy / (float)ny : 0.0f;
    // Every output pixel takes the same number of samples, so one reciprocal serves them all.
    const float inv = 1.0f / (float)((2 * nx + 1) * (2 * ny + 1));
    auto sample = [&](float x, float y, float out[3]) {
        // Each sample is bilinear, with its position clamped into the source so that the edges
        // repeat.
        x = std::clamp(x, 0.0f, (float)(r.sp - 1));
        y = std::clamp(y, 0.0f, (float)(r.sh - 1));
        int xa = (int)x, ya = (int)y;
        int xb = std::min(xa + 1, r.sp - 1), yb = std::min(ya + 1, r.sh - 1);
        float fx = x - (float)xa, fy = y - (float)ya;
        const float* a = source + ((size_t)ya * r.sp) * 3;
        const float* b = source + ((size_t)yb * r.sp) * 3;
        for (int c = 0; c < 3; ++c) {
            float top = a[xa * 3 + c] * (1.0f - fx) + a[xb * 3 + c] * fx;
            float bottom = b[xa * 3 + c] * (1.0f - fx) + b[xb * 3 + c] * fx;
            out[c] = top * (1.0f - fy) + bottom * fy;
        }
    };
    ForDestinationRows(r, [&](int first, int end) {
        for (int i = first; i < end; ++i) {
            float* d = destination + (size_t)i * r.dp * 3;
            const float cy = (float)i * r.sy + r.y0;
            for (int j = 0; j < r.dw; ++j) {
                const float cx = (float)j * r.sx + r.x0;
                float acc[3] = {0.0f, 0.0f, 0.0f}, s[3];
                for (int b = -ny; b <= ny; ++b)
                    for (int a = -nx; a <= nx; ++a) {
                        sample(cx + (float)a * ox, cy + (float)b * oy, s);
                        acc[0] += s[0];
                        acc[1] += s[1];
                        acc[2] += s[2];
                    }
                d[3 * j] = acc[0] * inv;
                d[3 * j + 1] = acc[1] * inv;
                d[3 * j + 2] = acc[2] * inv;
            }
        }
    });
}

void KQ_UI_zoomPreviewInterpolateSpline(const unsigned short* source, unsigned short* destination,
                                        float destinationWidth, float destinationHeight, float destinationPitch,
                                        float sourcePitch, float sourceHeight, float x0, float y0, float x1, float y1)
{
    ZoomRegion r;
    if (!source || !destination ||
        !MakeRegion(destinationWidth, destinationHeight, destinationPitch, sourcePitch, sourceHeight, x0, y0, x1, y1, r))
        return;
    if (r.sp <= 0 || r.sh <= 0) return;
    // Four knots at 0, 1/3, 2/3, 1: the sample lies between the second and third, at
    // 1/3 + fraction / 3.
    const float knots[4] = {0.0f, 1.0f / 3.0f, 2.0f / 3.0f, 1.0f};
    ForDestinationRows(r, [&](int first, int end) {
        for (int i = first; i < end; ++i) {
            const float y = (float)i * r.sy + r.y0;
            // floor, not truncation, is used so that negative positions still pick the pixel to
            // their left.
            const int iy = (int)std::floor(y);
            const float ty = 1.0f / 3.0f + (y - (float)iy) / 3.0f;
            int rows[4];
            // Four neighbouring rows, iy - 1 to iy + 2, are clamped into the source. For example,
            // y = 5.25 uses rows 4..7 at t = 1/3 + 0.0833.
            for (int k = 0; k < 4; ++k) rows[k] = std::clamp(iy - 1 + k, 0, r.sh - 1);
            unsigned short* d = destination + (size_t)i * r.dp * 3;
            for (int j = 0; j < r.dw; ++j) {
                const float x = (float)j * r.sx + r.x0;
                const int ix = (int)std::floor(x);
                const float tx = 1.0f / 3.0f + (x - (float)ix) / 3.0f;
                int cols[4];
                for (int k = 0; k < 4; ++k) cols[k] = std::clamp(ix - 1 + k, 0, r.sp - 1);
                for (int c = 0; c < 3; ++c) {
                    float across[4];
                    for (int k = 0; k < 4; ++k) {
                        const unsigned short* row = source + (size_t)rows[k] * r.sp * 3;
                        float v[4];
                        for (int m = 0; m < 4; ++m) v[m] = (float)row[cols[m] * 3 + c] * (1.0f / 65535.0f);
                        // Each of the four rows is interpolated across at tx. The four results are
                        // then interpolated down at ty.
                        across[k] = KQ_CubicNPtSpline(4, knots, v, tx);
                    }
                    // Values are normalised to 0..1 before interpolating. The result is clamped
                    // because the cubic can overshoot near sharp edges.
                    float v = KQ_clamp(KQ_CubicNPtSpline(4, knots, across, ty), 0.0f, 1.0f);
                    d[3 * j + c] = (unsigned short)(int)(v * 65535.0f);
                }
            }
        }
    });
}

// ---------------------------------------------------------------------------
// Displays

void KQ_UI_previewColor(const unsigned short* picture, unsigned int* argb, float destinationWidth,
                        float destinationHeight, float destinationPitch, float sourcePitch, float sourceHeight,
                        float x0, float y0, float x1, float y1)
{
    ZoomRegion r;
    if (!picture || !argb ||
        !MakeRegion(destinationWidth, destinationHeight, destinationPitch, sourcePitch, sourceHeight, x0, y0, x1, y1, r))
        return;
    AssertDisplayInside(r);
    // The mode is read once before the rows start, so one call never mixes the two views.
    const bool limit = KQ_UI_GetLimitPixelMode() != 0;
    const ColumnWalk walk(r);
    ForDestinationRows(r, [&](int first, int end) {
        for (int i = first; i < end; ++i) {
            // Rows use float truncation, while columns use the fixed-point walk asserted above.
            const unsigned short* srow = picture + (size_t)(int)((float)i * r.sy + r.y0) * r.sp * 3;
            unsigned int* d = argb + (size_t)i * r.dp;
            for (int j = 0; j < r.dw; ++j) {
                const unsigned short* p = srow + (size_t)walk.at(j) * 3;
                unsigned cr, cg, cb;
                if (limit) {
                    LimitView(p[0], p[1], p[2], cr, cg, cb);
                } else {
                    // Normal display keeps the high byte of each 16-bit channel.
                    cr = p[0] >> 8;
                    cg = p[1] >> 8;
                    cb = p[2] >> 8;
                }
                d[j] = 0xFF000000u | cr << 16 | cg << 8 | cb;
            }
        }
    });
}

void KQ_UI_previewWeightmap(const unsigned short* weights, const short* offsets, unsigned int* argb,
                            float destinationWidth, float destinationHeight, float destinationPitch, float sourcePitch,
                            float sourceHeight, float x0, float y0, float x1, float y1)
{
    ZoomRegion r;
    if (!weights || !offsets || !argb ||
        !MakeRegion(destinationWidth, destinationHeight, destinationPitch, sourcePitch, sourceHeight, x0, y0, x1, y1, r))
        return;
    AssertDisplayInside(r);
    const ColumnWalk walk(r);
    ForDestinationRows(r, [&](int first, int end) {
        for (int i = first; i < end; ++i) {
            const size_t rowBase = (size_t)(int)((float)i * r.sy + r.y0) * r.sp;
            unsigned int* d = argb + (size_t)i * r.dp;
            for (int j = 0; j < r.dw; ++j) {
                const size_t k = rowBase + walk.at(j);
                // For example, weight 30000 and offset 1000 give (30000 + 2000) >> 8 = 125. Sums
                // below 0 show black and sums above 255 show white.
                const int g = ((int)weights[k] + 2 * (int)offsets[k]) >> 8;
                d[j] = g < 0 ? 0xFF000000u : g > 255 ? 0xFFFFFFFFu : 0xFF000000u + (unsigned)g * 0x010101u;
            }
        }
    });
}

void KQ_UI_previewWeightmapFusion(int destinationWidth, int destinationHeight, int destinationPitch, int sourcePitch,
                                  int sourceHeight, const unsigned short* picture, float x0, float y0, float x1,
                                  float y1, float strength, const unsigned short* weights1,
                                  const unsigned short* weights2, const unsigned short* weights3,
                                  const short* offsets1, const short* offsets2, const short* offsets3,
                                  unsigned int* argb)
{
    if (!picture || !argb || destinationWidth <= 0 || destinationHeight <= 0) return;
    ZoomRegion r{};
    // The int sizes were checked to be positive above, so this region cannot fail, and its result
    // is not tested.
    MakeRegion((float)destinationWidth, (float)destinationHeight, (float)destinationPitch, (float)sourcePitch,
               (float)sourceHeight, x0, y0, x1, y1, r);
#ifndef NDEBUG
    {
        // Columns are not clamped; rows only at the bottom.
        long long c0 = (long long)r.x0, c1 = (long long)((float)(r.dw - 1) * r.sx + r.x0);
        assert(InRange(c0, r.sp) && InRange(c1, r.sp) && "fusion view leaves the source columns");
        assert(r.y0 > -1.0f && r.sh > 0 && "fusion view starts above the source");
    }
#endif
    // Strength becomes a 14-bit weight: the map gets C and the picture gets 16384 - C.
    const long long C = (long long)(strength * 16384.0f);
    const bool limit = KQ_UI_GetLimitPixelMode() != 0;
    const unsigned short* maps[3] = {weights1, weights2, weights3};
    const short* offs[3] = {offsets1, offsets2, offsets3};
    ForDestinationRows(r, [&](int first, int end) {
        for (int i = first; i < end; ++i) {
            // Only the row is clamped, to the last source row. The column comes straight from the
            // truncated position.
            const int row = (int)std::min((float)(r.sh - 1), (float)i * r.sy + r.y0);
            const size_t rowBase = (size_t)row * r.sp;
            unsigned int* d = argb + (size_t)i * r.dp;
            for (int j = 0; j < r.dw; ++j) {
                const size_t k = rowBase + (size_t)(int)((float)j * r.sx + r.x0);
                const unsigned short* p = picture + k * 3;
                unsigned base[3];
                if (limit) {
                    LimitView(p[0], p[1], p[2], base[0], base[1], base[2]);
                    // The limit view's 8-bit bytes are moved to 16-bit scale so they blend like
                    // the raw channels.
                    base[0] <<= 8;
                    base[1] <<= 8;
                    base[2] <<= 8;
                } else {
                    base[0] = p[0];
                    base[1] = p[1];
                    base[2] = p[2];
                }
                unsigned out = 0xFF000000u;
                for (int c = 0; c < 3; ++c) {
                    // Map c feeds output channel c: red, green and blue in turn. A missing map
                    // counts as weight 0.
                    long long w = maps[c] ? maps[c][k] : 0;
                    long long term;
                    if (offs[c]) {
                        long long v = w + 2LL * offs[c][k];
                        // With an offset map, weight + 2 * offset is clamped to 0..65535 before
                        // weighting.
                        term = v < 0 ? 0 : v > 65535 ? C * 65535 : C * v;
                    } else {
                        term = C * w;
                    }
                    // The shift by 22 removes the 14 fixed-point bits and the low 8 channel bits.
                    // For example, strength 0.5, weight 65535 and picture 0 give 127.
                    long long byte = (term + (long long)base[c] * (16384 - C)) >> 22;
                    out |= (unsigned)std::clamp(byte, 0LL, 255LL) << (16 - 8 * c);
                }
                d[j] = out;
            }
        }
    });
}

void KQ_UI_previewPixelGrid(int width, int height, int cellsX, int cellsY, const unsigned int* cells,
                            unsigned int* argb)
{
    if (!cells || !argb || cellsX <= 0 || cellsY <= 0) return;
    // Each cell covers cw x ch output pixels. Pixels beyond cellsX * cw or cellsY * ch are not
    // written, and the output pitch equals width.
    const int cw = width / cellsX, ch = height / cellsY;
    if (cw <= 0 || ch <= 0) return;
    const int midX = cellsX / 2, midY = cellsY / 2;
    for (int r = 0; r < cellsY; ++r)
        for (int c = 0; c < cellsX; ++c) {
            const unsigned int inside = cells[(size_t)r * cellsX + c] | 0xFF000000u;
            // The frame of the middle cell (cellsX / 2, cellsY / 2) is white. Other frames are
            // dark grey.
            const unsigned int frame = (c == midX && r == midY) ? 0xFFFFFFFFu : 0xFF2E2E2Eu;
            for (int ly = 0; ly < ch; ++ly)
                for (int lx = 0; lx < cw; ++lx) {
                    const bool edge = lx == 0 || ly == 0 || lx == cw - 1 || ly == ch - 1;
                    const bool outer = (c == 0 && lx == 0) || (r == 0 && ly == 0) ||
                                       (c == cellsX - 1 && lx == cw - 1) || (r == cellsY - 1 && ly == ch - 1);
                    // A cell's inner pixels show its colour forced opaque. Its edge pixels show
                    // the frame, except where they border the grid's outside, which is white.
                    argb[(size_t)(r * ch + ly) * width + c * cw + lx] = !edge ? inside : outer ? 0xFFFFFFFFu : frame;
                }
        }
}

// ---------------------------------------------------------------------------
// Lines: step k of (int)L steps sits at P0 + (k + 0.5) * (P1 - P0) / L, truncated.

}  // extern "C"

namespace {

// For example, a walk from (0, 0) to (3, 4) has L = 5 and plots (0,0), (0,1), (1,2), (2,2) and
// (2,3). The end point itself is not plotted.
template <class Plot>
void WalkLine(float x0, float y0, float x1, float y1, int maxSteps, Plot&& plot)
{
    const float dx = x1 - x0, dy = y1 - y0;
    const float L = std::sqrt(dx * dx + dy * dy);
    // The comparison is false for NaN as well as for infinity.
    if (!(L < 1073741824.0f)) return;  // not finite or absurdly long
    int steps;
    float ux = 0.0f, uy = 0.0f;
    if (L == 0.0f) {
        // A zero-length line still plots its start point once. A length between 0 and 1 truncates
        // to 0 steps and plots nothing.
        steps = 1;
    } else {
        steps = (int)L;
        ux = dx / L;
        uy = dy / L;
    }
    steps = std::min(steps, maxSteps);
    for (int k = 0; k < steps; ++k) {
        const float t = (float)k + 0.5f;
        const float px = x0 + t * ux, py = y0 + t * uy;
        // Positions outside the int range are skipped because converting them to int is undefined.
        if (!(px > -2147483648.0f && px < 2147483647.0f && py > -2147483648.0f && py < 2147483647.0f)) continue;
        plot((int)px, (int)py);
    }
}

// Pixels outside the picture are dropped. The pitch here is always the width.
void SetPixel(unsigned short* picture, int width, int height, int x, int y, unsigned short r, unsigned short g,
              unsigned short b)
{
    if (x < 0 || y < 0 || x >= width || y >= height) return;
    unsigned short* p = picture + ((size_t)y * width + x) * 3;
    p[0] = r;
    p[1] = g;
    p[2] = b;
}

}  // namespace

extern "C" {

int KQ_lineToBuffer(unsigned short* picture, int width, int height, unsigned short red, unsigned short green,
                    unsigned short blue, float x0, float y0, float x1, float y1)
{
    if (!picture) return KQ_ERR_NOBUFFER;
    // Lines may start or end outside the picture; only the pixels inside are set.
    WalkLine(x0, y0, x1, y1, 2147483647, [&](int x, int y) { SetPixel(picture, width, height, x, y, red, green, blue); });
    return KQ_OK;
}

int KQ_lineToBuffer3x3(unsigned short* picture, int width, int height, unsigned short red, unsigned short green,
                       unsigned short blue, float x0, float y0, float x1, float y1)
{
    if (!picture) return KQ_ERR_NOBUFFER;
    // Each step paints a 3 x 3 block centred on the step's pixel, so the line is three pixels
    // thick.
    WalkLine(x0, y0, x1, y1, 2147483647, [&](int x, int y) {
        for (int dy = -1; dy <= 1; ++dy)
            for (int dx = -1; dx <= 1; ++dx) SetPixel(picture, width, height, x + dx, y + dy, red, green, blue);
    });
    return KQ_OK;
}

int KQ_lineToArgbPitchBuffer(unsigned int* argb, int pitch, int width, int height, int red, int green, int blue,
                             float x0, float y0, float x1, float y1)
{
    if (!argb) return KQ_ERR_NOBUFFER;
    // Only the low byte of each colour argument is used, and alpha is always opaque.
    const unsigned int colour = 0xFF000000u | (unsigned)(red & 0xFF) << 16 | (unsigned)(green & 0xFF) << 8 |
                                (unsigned)(blue & 0xFF);
    // At most height steps are taken, so a line longer than height pixels stops after its first
    // height samples.
    WalkLine(x0, y0, x1, y1, std::max(0, height), [&](int x, int y) {
        if (x >= 0 && y >= 0 && x < width && y < height) argb[(size_t)y * pitch + x] = colour;
    });
    return KQ_OK;
}

}  // extern "C"
