// Slow reference of the tone-mapping kernels, written straight from their formulas in double
// precision without lookup tables. Only the quantities that the kernels define as integers
// are integers here too: the radius and loop step, the 14-bit luminance plane, and the
// centre's 16-bit luminance index X (taken from the single-precision luminance, as defined).
#pragma once

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <vector>

#include "calc/KQ_calc.h"

namespace tmref {

// Chiu and GradPowLum are treated as the serial kernels below: they never wrap, and they use the
// constant shortcut of the mask curve.
enum Kernel {
    MeanDiff,
    MeanLog,
    MeanExp,
    MeanLin,
    Fattal,
    Sigmoid,
    GradLum,
    ConstGradLum,
    LumMeanGrad,
    Chiu,
    GradPowLum,
};

struct V3 {
    double x, y, z;
};
inline V3 operator*(V3 a, double s) { return {a.x * s, a.y * s, a.z * s}; }
inline V3 operator*(double s, V3 a) { return a * s; }
inline V3 operator+(V3 a, V3 b) { return {a.x + b.x, a.y + b.y, a.z + b.z}; }
inline double Len2(V3 a) { return a.x * a.x + a.y * a.y + a.z * a.z; }

// Natural cubic spline through six knots with the outer abscissae at -0.01 and 1.01,
// clamped to 0..1 (the mask curve).
inline double Spline(double x, const float* k, bool unclampedConstant = false)
{
    // Knot abscissae sit at the even indices 2..8 and ordinates at the odd indices 1..11. k[0] and
    // k[10] are not read.
    double xs[6] = {-0.01, k[2], k[4], k[6], k[8], 1.01};
    double ys[6] = {k[1], k[3], k[5], k[7], k[9], k[11]};
    // When all six ordinates are equal the spline is that constant anyway. This shortcut returns
    // it without the 0..1 clamp.
    if (unclampedConstant && ys[0] == ys[1] && ys[0] == ys[2] && ys[0] == ys[3] && ys[0] == ys[4] && ys[0] == ys[5])
        return ys[0];
    // Second derivatives M_i with M_0 = M_5 = 0 from the tridiagonal system.
    double h[5];
    // The abscissae must rise strictly. A repeated one makes an h zero, and the divisions below
    // give infinities or NaN.
    for (int i = 0; i < 5; ++i) h[i] = xs[i + 1] - xs[i];
    double a[6] = {0}, b[6] = {0}, c[6] = {0}, rhs[6] = {0}, M[6] = {0};
    for (int i = 1; i <= 4; ++i) {
        a[i] = h[i - 1];
        b[i] = 2.0 * (h[i - 1] + h[i]);
        c[i] = h[i];
        // Row i of the natural-spline system is h[i-1] M[i-1] + 2 (h[i-1] + h[i]) M[i] + h[i]
        // M[i+1] = 6 times the change of slope at knot i. M[0] = M[5] = 0 removes the outer terms.
        rhs[i] = 6.0 * ((ys[i + 1] - ys[i]) / h[i] - (ys[i] - ys[i - 1]) / h[i - 1]);
    }
    // Thomas algorithm on rows 1..4.
    for (int i = 2; i <= 4; ++i) {
        // Forward elimination uses only rows 2..4, because row 1's sub-diagonal multiplies M[0],
        // which is zero.
        double m = a[i] / b[i - 1];
        b[i] -= m * c[i - 1];
        rhs[i] -= m * rhs[i - 1];
    }
    M[4] = rhs[4] / b[4];
    for (int i = 3; i >= 1; --i) M[i] = (rhs[i] - c[i] * M[i + 1]) / b[i];
    int seg = 0;
    // seg is the last knot at or below x. An x below -0.01 stays in segment 0 and an x above 1.01
    // in segment 4, so both extrapolate before the clamp.
    for (int i = 0; i < 5; ++i)
        if (x >= xs[i]) seg = i;
    double t0 = xs[seg + 1] - x, t1 = x - xs[seg], hh = h[seg];
    double v = M[seg] * t0 * t0 * t0 / (6 * hh) + M[seg + 1] * t1 * t1 * t1 / (6 * hh) +
               (ys[seg] / hh - M[seg] * hh / 6) * t0 + (ys[seg + 1] / hh - M[seg + 1] * hh / 6) * t1;
    return std::clamp(v, 0.0, 1.0);
}

// log2(1 + i/65535) at a 16-bit index, 0.001 where it is 0.
inline double Log2At(int i)
{
    // Index 0 gives log2(1) = 0, and the 0.001 floor keeps MeanLog's ratio finite. Index 65535
    // gives 1.
    double v = std::log2(1.0 + i / 65535.0);
    return v > 0 ? v : 0.001;
}

inline int Index16(double v)
{
    double f = v * 65535.0;
    // NaN and negative values fail f > 0 and give 0.
    if (!(f > 0)) return 0;
    if (f >= 65535) return 65535;
    return (int)f;
}

// Unlike %, the result is never negative: Mod(-1, 16) = ((-1 % 16) + 16) % 16 = 15.
inline int Mod(int a, int n) { return ((a % n) + n) % n; }

struct Options {
    bool panorama = false;
};

inline std::vector<uint16_t> Run(Kernel kernel, int w, int h, const std::vector<uint16_t>& src, const KQ_Params& P,
                                 Options opt = {})
{
    const double p0 = P.p[0][0], p1 = P.p[1][0], p2 = P.p[2][0], detail = P.p[3][0], micro = P.p[4][0];
    const bool serialKernel = kernel == Chiu || kernel == GradPowLum;
    const bool pano = opt.panorama && !serialKernel;

    // Radius and step.
    float rf = 500.0f * P.p[0][0];
    rf = rf * P.previewscalingfactor;
    rf = rf * P.unit_kernel_multiplier;
    int r = (int)rf;
    const int ls = P.loopstep + r / (int)P.cpu_loopstep_mulitplier;
    // r is trimmed to a multiple of the loop step, so the rows from -r in steps of ls end exactly
    // at +r. For example, r = 23 with ls = 4 becomes 20.
    r -= r % ls;
    if (r < 1) r = 1;
    (void)p0;
    // These three kernels halve the spatial falloff, dividing the squared distance by 2 r^2.
    const bool halfScale = kernel == MeanLog || kernel == MeanExp || kernel == MeanLin;

    const double lr = P.lumr, lg = P.lumg, lb = P.lumb;
    // The luminance weights are truncated to 14 bits, as the kernels' integer luminance plane
    // defines them.
    const int ir = (int)(P.lumr * 16384.0f), ig = (int)(P.lumg * 16384.0f), ib = (int)(P.lumb * 16384.0f);
    auto plane = [&](int x, int y) {
        const uint16_t* q = &src[((size_t)y * w + x) * 3];
        return (int)(((long long)q[0] * ir + (long long)q[1] * ig + (long long)q[2] * ib) >> 14);
    };

    double s;
    switch (kernel) {
    case MeanDiff: s = 0.99 * p1 + 0.01; break;
    default: s = p1 + 0.001; break;
    }
    const double damping = kernel == Fattal ? 0.9 : 0.8;
    const double expo = 1.001 + 0.999 * p2;

    std::vector<uint16_t> out(src.size());
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x) {
            const uint16_t* q = &src[((size_t)y * w + x) * 3];
            const V3 col0{q[0] / 65535.0, q[1] / 65535.0, q[2] / 65535.0};
            const double lum0 = lr * col0.x + lg * col0.y + lb * col0.z;
            const float lum0f = P.lumr * (q[0] / 65535.0f) + P.lumg * (q[1] / 65535.0f) + P.lumb * (q[2] / 65535.0f);
            // X is defined on the single-precision product, as the kernels take it.
            const float xf = lum0f * 65535.0f;
            // NaN and negative products fail xf > 0.0f and give 0.
            const int X = !(xf > 0.0f) ? 0 : (xf >= 65535.0f ? 65535 : (int)xf);

            // Neighbourhood sums.
            double sw = 0, swl = 0, sdet = 0, sabs = 0, ssigned = 0, sr = 0.01, sg = 0.01, sb = 0.01;
            double chiuSw = 0, chiuSl = 0, chiuDet = 0;
            for (int ky = -r; ky <= r; ky += ls) {
                // Each row's column half-width comes from lx around index 500, the outline the
                // kernel walks.
                const int lxr = P.lx[500 + ky];
                for (int kx = -lxr; kx <= lxr; kx += ls) {
                    int xx = x + kx, yy = y + ky;
                    if (pano) {
                        xx = Mod(xx, w);
                        yy = Mod(yy, h);
                    } else if (xx < 0 || xx >= w || yy < 0 || yy >= h) {
                        continue;
                    }
                    const double d2 = (double)kx * kx + (double)ky * ky;
                    if (kernel == Chiu) {
                        const uint16_t* n = &src[((size_t)yy * w + xx) * 3];
                        const double lum1 = lr * n[0] / 65535.0 + lg * n[1] / 65535.0 + lb * n[2] / 65535.0;
                        const double dl = lum0 - lum1;
                        // Chiu weighs by the double-precision luminance difference, with an
                        // uncapped Gaussian of scale r^2.
                        const double wt = std::exp(-d2 / ((double)r * r)) / (0.001 + std::fabs(dl));
                        chiuSw += wt;
                        chiuSl += wt * lum1;
                        chiuDet += wt * (dl > 0 ? 1 : dl < 0 ? -1 : 0) * std::sqrt(std::fabs(dl));
                        continue;
                    }
                    const double spatial =
                        std::exp(-std::min(halfScale ? d2 / (2.0 * r * r) : d2 / ((double)r * r), 1.0));
                    const int L = plane(xx, yy);
                    const int d = X - L;
                    // The luminance difference d is in 16-bit units and is scaled to 0..1 here.
                    // The 0.001 bounds the weight of equal-luminance neighbours at 1000 times the
                    // spatial weight.
                    const double wt = spatial / (std::abs(d) / 65535.0 + 0.001);
                    sw += wt;
                    swl += wt * L;
                    sdet += wt * (d > 0 ? 1 : d < 0 ? -1 : 0) * std::sqrt(std::abs(d) / 65535.0);
                    sabs += wt * std::abs(d);
                    ssigned += wt * d;
                    if (kernel == MeanDiff) {
                        const uint16_t* n = &src[((size_t)yy * w + xx) * 3];
                        sr += n[0] * wt;
                        sg += n[1] * wt;
                        sb += n[2] * wt;
                    }
                }
            }
            // If nothing was sampled, the centre alone stands in, as if it were its only neighbour
            // with weight 1.
            if (kernel != Chiu && sw <= 0) {
                // No neighbour sampled: the pixel alone.
                const int L = plane(x, y);
                const int d = X - L;
                sw = 1;
                swl = L;
                sdet = (d > 0 ? 1 : d < 0 ? -1 : 0) * std::sqrt(std::abs(d) / 65535.0);
                sabs = std::abs(d);
                ssigned = d;
                sr += q[0];
                sg += q[1];
                sb += q[2];
            }
            // All neighbourhood results are scaled to 0..1 by the total weight.
            double lumsum = swl / (sw * 65535.0);
            double lumdet = sdet / sw;
            const double distAbs = sabs / (sw * 65535.0);
            const double distSigned = ssigned / (sw * 65535.0);
            if (kernel == Chiu) {
                if (chiuSw <= 0) {
                    chiuSw = 1;
                    chiuSl = lum0;
                    chiuDet = 0;
                }
                lumsum = chiuSl / chiuSw;
                lumdet = chiuDet / chiuSw;
            }

            // Highlight compression.
            V3 c0 = col0;
            const double v = 0.99 * p2 + 0.01;
            const double t = (lum0 - (1.0 - v)) / v;
            // Compression starts where lum0 exceeds 1 - v. At p2 = 0.5, v = 0.505, so a pixel of
            // luminance 0.8 gets t of about 0.604 toward c^expo.
            if (t > 0) {
                c0.x = (1 - t) * c0.x + t * std::pow(c0.x, expo);
                c0.y = (1 - t) * c0.y + t * std::pow(c0.y, expo);
                c0.z = (1 - t) * c0.z + t * std::pow(c0.z, expo);
            }
            // The 0.001 keeps n0 above zero for black pixels.
            const double n0 = std::sqrt(Len2(c0) + 0.001);

            V3 ce{};
            switch (kernel) {
            case MeanDiff: {
                const V3 M{sr / (sw * 65535.0), sg / (sw * 65535.0), sb / (sw * 65535.0)};
                const V3 u = M * (1.0 / std::sqrt(Len2(M) + 0.001));
                // MeanDiff mixes in the unit mean colour of the neighbourhood, scaled by the ratio
                // of centre to neighbourhood luminance.
                ce = (1 - s) * c0 + s * (lum0 + 0.001) / (lumsum + 0.001) * u;
                break;
            }
            case MeanExp: {
                const double vv = 0.999 * s;
                const double qq = lumsum > 0 ? std::pow((lum0 + vv) * 0.5 / lumsum, 1.5 * vv) : 1.0;
                ce = c0 * qq;
                break;
            }
            case MeanLog: {
                const double vv = 0.999 * s;
                // Both luminances pass through the 16-bit index, so a zero neighbourhood luminance
                // meets the 0.001 floor instead of dividing by zero.
                const double qq = std::pow(Log2At(Index16(vv)) / Log2At(Index16(lumsum)), vv);
                ce = c0 * qq;
                break;
            }
            case MeanLin: {
                const double a = std::clamp(lumsum - lumdet, 0.0, 1.0);
                ce = c0 * ((1 - s) + s * (1 + lum0) / ((1 + a) * n0));
                break;
            }
            case Fattal: {
                // Q is 0 when lumsum or s is not positive, so the colour is then scaled by 1 - s.
                const double Q = (lumsum > 0 && s > 0) ? s / lumsum * std::pow(lumsum / s, distAbs + 0.05) : 0.0;
                ce = c0 * (1 - s + s * Q);
                break;
            }
            case GradLum: {
                const double tt = 0.99 * s;
                const double vv = lumsum * distAbs / (lum0 + 0.01);
                ce = ((1 - tt) * c0 + 0.75 * tt * c0 * (1.0 / (lum0 + 0.01))) * (1 - vv) + vv * c0 * (1.0 / n0);
                break;
            }
            case ConstGradLum: {
                const double g = std::pow(distAbs, 0.25);
                ce = (1 - s) * c0 + s * (g * c0 + (1 - g) * 0.75 * c0 * (1.0 / (lumsum + 0.01)));
                break;
            }
            case Sigmoid: {
                const double a = 16 * distSigned;
                const double xx = 2 * Log2At(X) - 1;
                const double sigma = 1.0 / (1.0 + std::exp(a) * std::exp(-4 * xx));
                ce = (1 - s) * c0 + s * 0.5 * (c0 * (1.0 / n0) + c0) * (lum0 / sigma);
                break;
            }
            case LumMeanGrad: {
                const double g = distSigned;
                const double sg = g > 0 ? 1 : g < 0 ? -1 : 0;
                ce = (1 - s) * c0 + s * c0 * (1.0 / (lumsum + 0.01) + sg * std::pow(std::fabs(g), 1 - s / 2));
                break;
            }
            case Chiu: {
                const double den = (1.1 - s) * lumsum;
                // The denominator is positive only for s below 1.1 and a positive lumsum.
                // Otherwise the colour is kept.
                ce = den > 0 ? c0 * (lum0 / den) : c0;
                break;
            }
            case GradPowLum: {
                const double f = lumsum + 0.001, e = distAbs + 0.001;
                const double g = std::pow(e, 0.25), Pw = std::sqrt(s / f);
                ce = c0 * g + Pw * c0 * (1 - g);
                break;
            }
            }

            // Brightness damping, detail, dark compression.
            const double E = std::clamp(ce.x * lr + ce.y * lg + ce.z * lb, 0.0, 1.0);
            const double g = 1 - E * damping;
            const double len = std::sqrt(Len2(ce));
            // A black result gets nn = 0, so the micro term reduces to 1.
            const double nn = len > 0 ? 1 / len : 0;
            const double S = (1 - detail) + detail * ((1 + 1.3 * lumdet) * (1 - micro) + (1 + 5 * lumdet * nn) * micro);
            // k is 1 at lum0 = 0.5 and falls to 0 at 0 and 1. At lum0 = 0.25 it is 1 - 0.5^6,
            // about 0.984.
            const double k = 1 - std::pow((0.5 - lum0) * 2, 6);
            const V3 fin = c0 * (1 - k) + k * S * (g * ce + (1 - g) * c0);

            // Curve blend and store.
            const double m = Spline(X / 65535.0, P.p[5], serialKernel);
            const double o[3] = {c0.x * (1 - m) + fin.x * m, c0.y * (1 - m) + fin.y * m, c0.z * (1 - m) + fin.z * m};
            uint16_t* dst = &out[((size_t)y * w + x) * 3];
            // Each channel is clamped to 0..1, then scaled and truncated to 16 bits.
            for (int ch = 0; ch < 3; ++ch) dst[ch] = (uint16_t)(int)(std::clamp(o[ch], 0.0, 1.0) * 65535.0);
        }
    return out;
}

}  // namespace tmref
