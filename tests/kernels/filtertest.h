// Helpers for the filter kernel tests: running an entry as the execution front would (row
// half-widths, quality, loop-step divisor), comparing pictures, and slow double-precision
// references of the shared formulas (spline, neighbourhood walk, value conversion).
#pragma once

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <functional>
#include <vector>

#include "calc/KQ_calc.h"
#include "kernels/kernels.h"
#include "testutil.h"

namespace kqtest {

using Picture = std::vector<uint16_t>;
using FilterEntry = int (*)(int, int, unsigned short*, unsigned short*, int, int, KQ_Params*);

// The row half-widths the execution front writes for a registry radius ks:
// kh = max(1, trunc(ks * quality)); lx[500 +- i] = odd(trunc(kh (1 - (i/kh)^(2/e))^(e/2))).
inline void FillHalfWidths(KQ_Params& p, int ks)
{
    if (ks <= 0) ks = 1;
    int kh = (int)((float)ks * p.unit_kernel_multiplier);
    if (kh <= 0) kh = 1;
    if (kh > 500) return;
    const float e = p.kernel_exponent;
    for (int i = 0; i <= kh; ++i) {
        float v = powf(1.0f - powf((float)i * (1.0f / (float)kh), 2.0f / e), e * 0.5f);
        int d = (int)(v * (float)kh);
        if (d % 2 == 0) d += 1;
        p.lx[500 + i] = p.lx[500 - i] = d;
    }
}

// Parameter block at full size with default settings and half-widths for registry radius ks.
inline KQ_Params FilterParams(int ks = 1)
{
    KQ_Params p = DefaultParams();
    FillHalfWidths(p, ks);
    return p;
}

// Six knots (x, y) pairs of a flat mask at 1, as the pipeline passes it.
inline void SetFlatMask(float* slot, float y = 1.0f)
{
    const float xs[6] = {0.0f, 0.2f, 0.4f, 0.6f, 0.8f, 1.0f};
    for (int i = 0; i < 6; ++i) {
        slot[2 * i] = xs[i];
        slot[2 * i + 1] = y;
    }
}

// Runs an entry out of place (destination prefilled with a sentinel) or in place.
inline Picture RunFilter(FilterEntry f, int w, int h, const Picture& src, KQ_Params p, bool inPlace = false,
                   int* result = nullptr)
{
    Picture s = src;
    Picture d(src.size(), 0xBEEF);
    int r = inPlace ? f(w, h, s.data(), s.data(), 6, 6, &p) : f(w, h, s.data(), d.data(), 6, 6, &p);
    if (result) *result = r;
    return inPlace ? s : d;
}

inline int MaxDiff(const Picture& a, const Picture& b)
{
    int m = 0;
    for (size_t i = 0; i < a.size(); ++i) m = std::max(m, std::abs((int)a[i] - (int)b[i]));
    return m;
}

// Value written for a result x in 0..1: 0 below 0 or not a number, 65535 above 1.
inline int RefWrite(double x)
{
    if (!(x > 0.0)) return 0;
    if (x > 1.0) return 65535;
    return (int)std::floor(x * 65535.0);
}
inline int RefWriteRaw(double v)
{
    if (!(v > 0.0)) return 0;
    if (v > 65535.0) return 65535;
    return (int)std::floor(v);
}

// Natural cubic spline through six knots whose first and last x are -0.01 and 1.01,
// evaluated at x and clamped to 0..1 (knots given as x1, y1, .., x6, y6).
inline double RefSpline(const float* k, double x)
{
    double xs[6] = {-0.01, k[2], k[4], k[6], k[8], 1.01};
    double ys[6] = {k[1], k[3], k[5], k[7], k[9], k[11]};
    // Solve for the second derivatives M with M0 = M5 = 0.
    double h[5];
    for (int i = 0; i < 5; ++i) h[i] = std::max(xs[i + 1] - xs[i], 1e-12);
    double a[6] = {0}, b[6] = {1, 0, 0, 0, 0, 1}, c[6] = {0}, d[6] = {0};
    for (int i = 1; i < 5; ++i) {
        a[i] = h[i - 1];
        b[i] = 2.0 * (h[i - 1] + h[i]);
        c[i] = h[i];
        d[i] = 6.0 * ((ys[i + 1] - ys[i]) / h[i] - (ys[i] - ys[i - 1]) / h[i - 1]);
    }
    double m[6] = {0};
    // Tridiagonal solve on rows 1..4.
    double cp[6] = {0}, dp[6] = {0};
    for (int i = 1; i < 5; ++i) {
        double den = b[i] - a[i] * cp[i - 1];
        cp[i] = c[i] / den;
        dp[i] = (d[i] - a[i] * dp[i - 1]) / den;
    }
    for (int i = 4; i >= 1; --i) m[i] = dp[i] - cp[i] * m[i + 1];
    int seg = 0;
    for (int i = 0; i < 5; ++i)
        if (x >= xs[i]) seg = i;
    double t = x - xs[seg], hh = h[seg];
    double v = ys[seg] + t * ((ys[seg + 1] - ys[seg]) / hh - hh * (2.0 * m[seg] + m[seg + 1]) / 6.0) +
               t * t * m[seg] / 2.0 + t * t * t * (m[seg + 1] - m[seg]) / (6.0 * hh);
    return std::clamp(v, 0.0, 1.0);
}

// Samples of a clipped neighbourhood walk: grid rows -r + k ls inside the picture and in row ky
// grid columns -h + k ls inside the picture, h = lx[500 + ky]. Panorama wraps instead.
inline void RefWalk(const KQ_Params& p, int w, int h, int x, int y, int r, int ls, bool pano,
                    const std::function<void(int, int, int, int)>& f)
{
    for (int ky = -r; ky <= r; ky += ls) {
        int sy = y + ky;
        if (!pano && (sy < 0 || sy >= h)) continue;
        sy = ((sy % h) + h) % h;
        int hw = p.lx[500 + ky];
        for (int kx = -hw; kx <= hw; kx += ls) {
            int sx = x + kx;
            if (!pano && (sx < 0 || sx >= w)) continue;
            sx = ((sx % w) + w) % w;
            f(kx, ky, sx, sy);
        }
    }
}

// Spatial weight of an offset for radius r: exp(-min((kx^2 + ky^2) / (2 r^2), 1)).
inline double RefSpatial(int kx, int ky, int r)
{
    return std::exp(-std::min((double)(kx * kx + ky * ky) / (2.0 * r * r), 1.0));
}

inline int Lum14(const KQ_Params& p, const uint16_t* px, double scale = 16384.0)
{
    long long wr = (long long)(p.lumr * (float)scale), wg = (long long)(p.lumg * (float)scale),
              wb = (long long)(p.lumb * (float)scale);
    return (int)((wr * px[0] + wg * px[1] + wb * px[2]) >> 14);
}

// The luminance index L0 is an integer defined by single-precision arithmetic; these
// evaluate its three defining expressions as written, so that a reference takes the same
// table row as the formula prescribes.
// From channels read as v * (1/65535): trunc((lr r + lg g + lb b) * 65535).
inline int LumIndexUnit(const KQ_Params& p, const uint16_t* px)
{
    const float k = 1.0f / 65535.0f;
    const float l = (p.lumr * ((float)px[0] * k) + p.lumg * ((float)px[1] * k) + p.lumb * ((float)px[2] * k)) * 65535.0f;
    return std::clamp((int)l, 0, 65535);
}
// From raw channels: trunc((lr R + lg G + lb B) * (1/65535) * 65535).
inline int LumIndexRaw(const KQ_Params& p, const uint16_t* px)
{
    const float l = (p.lumr * (float)px[0] + p.lumg * (float)px[1] + p.lumb * (float)px[2]) * (1.0f / 65535.0f) * 65535.0f;
    return std::clamp((int)l, 0, 65535);
}
// The table kernels' index: trunc(lr R + lg G + lb B), low 16 bits.
inline int LumIndexTable(const KQ_Params& p, const uint16_t* px)
{
    const float l = p.lumr * (float)px[0] + p.lumg * (float)px[1] + p.lumb * (float)px[2];
    return ((int)l) & 0xFFFF;
}

}  // namespace kqtest
