// Device twins of the processor kernels. Each kernel has the processor kernel's name and the
// same five arguments: picture width, rows held by the buffers, input buffer, output buffer,
// parameter block. Work item (x, y) writes pixel x of buffer row y; the host launches only the
// rows a run owns, so the rows above and below are there to be read.
//
// Pictures are 16-bit RGB (3 values a pixel), weight maps one 16-bit value a pixel.
// Results follow the processor kernels' formulas; tables the processor fills in double
// precision are evaluated per pixel here, in double where the device has it.

#ifdef cl_khr_fp64
#pragma OPENCL EXTENSION cl_khr_fp64 : enable
typedef double real;
#else
typedef float real;
#endif

// The processor is built without contracted multiply-adds; so are the twins.
#pragma OPENCL FP_CONTRACT OFF

// Same layout as KQ_Params of the host (4628 bytes).
typedef struct Params {
    int loopstep;
    float lumr, lumg, lumb;
    float lummin, lummax;
    float previewscalingfactor;
    float kernel_exponent;
    float anim_count;
    float gpu_loopstep_mulitplier;
    float cpu_loopstep_mulitplier;
    float unit_kernel_multiplier;
    float p[9][16];
    int lx[1001];
} Params;

#define KQ_ARGS                                                                                  \
    int width, int rows, __global const ushort* src, __global ushort* dst, __global const Params* prm

#define KQ_PIXEL                                                                                 \
    const int x = get_global_id(0);                                                              \
    const int y = get_global_id(1);                                                              \
    if (x >= width || y >= rows) return;                                                         \
    const size_t i = (size_t)y * (size_t)width + (size_t)x;

// Raw 0..65535 result to 16 bits: NaN and below 0 give 0, above 65535 gives 65535, else
// truncated.
inline ushort WriteRaw(float v)
{
    v = v > 0.0f ? v : 0.0f;
    v = v < 65535.0f ? v : 65535.0f;
    return (ushort)(int)v;
}

inline ushort WriteUnit(float v) { return WriteRaw(v * 65535.0f); }

// ---------------------------------------------------------------------------------------
// Geometry and point filters.

__kernel void KQ_calcPixelNegative(KQ_ARGS)
{
    KQ_PIXEL
    for (int c = 0; c < 3; ++c) dst[3 * i + c] = (ushort)(65535 - src[3 * i + c]);
}

__kernel void KQ_calcPixelXFlip(KQ_ARGS)
{
    KQ_PIXEL
    const size_t m = (size_t)y * (size_t)width + (size_t)(width - 1 - x);
    for (int c = 0; c < 3; ++c) dst[3 * i + c] = src[3 * m + c];
}

// Needs the whole picture in the buffers (the registry runs it whole).
__kernel void KQ_calcPixelYFlip(KQ_ARGS)
{
    KQ_PIXEL
    const size_t m = (size_t)(rows - 1 - y) * (size_t)width + (size_t)x;
    for (int c = 0; c < 3; ++c) dst[3 * i + c] = src[3 * m + c];
}

// Black and white point: each channel stretched between lummin and lummax.
inline void Stretch(__global const ushort* src, __global ushort* dst, size_t i, float lo, float hi)
{
    const float d = hi - lo;
    const float k = d > 0.0f ? 1.0f / d : 1.0f;
    for (int c = 0; c < 3; ++c) dst[3 * i + c] = WriteUnit(((float)src[3 * i + c] * (1.0f / 65535.0f) - lo) * k);
}

__kernel void KQ_calcPixelbwpoint(KQ_ARGS)
{
    KQ_PIXEL
    Stretch(src, dst, i, prm->lummin, prm->lummax);
}

__kernel void KQ_calcPixelautomaticbwpoint(KQ_ARGS)
{
    KQ_PIXEL
    Stretch(src, dst, i, prm->lummin, prm->lummax);
}

__kernel void KQ_calcPixelmanualbwpoint(KQ_ARGS)
{
    KQ_PIXEL
    Stretch(src, dst, i, 0.499f * prm->p[0][0], 0.499f * prm->p[1][0] + 0.501f);
}

// ---------------------------------------------------------------------------------------
// HDR weight maps: picture in, one weight a pixel out, stored as int(clamp(w) * 65534 + 1).

inline ushort StoreWeight(float w)
{
    const float m = w * 65534.0f + 1.0f;
    const float lo = m > 1.0f ? m : 1.0f;
    return (ushort)(int)(lo < 65535.0f ? lo : 65535.0f);
}

inline ushort StoreWeightD(real w)
{
    const real c = w > (real)0 ? (w < (real)1 ? w : (real)1) : (real)0;
    return (ushort)(int)(c * (real)65534 + (real)1);
}

// Luminance weight in 14-bit fixed point; kernels scale by 16383 or 16384 as their processor
// twins do.
inline uint FixedWeight(float lum, int k)
{
    const int v = (int)(lum * (float)k);
    return (uint)clamp(v, 0, k);
}

// Luminance index, as the processor's tables are indexed.
inline uint Lum16(__global const ushort* px, __global const Params* prm, int k)
{
    const uint l = ((uint)px[0] * FixedWeight(prm->lumr, k) + (uint)px[1] * FixedWeight(prm->lumg, k) +
                    (uint)px[2] * FixedWeight(prm->lumb, k)) >> 14;
    return min(l, 65535u);
}

inline real ExposureWeight(__global const Params* prm)
{
    const real t = (real)2 * (real)prm->p[2][0];
    return (real)(float)(t * t * t);
}

inline float BilateralPower(__global const Params* prm) { return (1.0f - prm->p[1][0]) * 1.99f + 0.001f; }

__kernel void KQ_calcPixelHDRaverage(KQ_ARGS)
{
    KQ_PIXEL
    dst[i] = StoreWeight(prm->p[2][0]);
}

__kernel void KQ_calcPixelFastHDRentropy(KQ_ARGS)
{
    KQ_PIXEL
    const real j = (real)Lum16(src + 3 * i, prm, 16383);
    const real v = pow(((real)0.999 * j + (real)0.001) / (real)65535, (real)prm->p[5][0]);
    const real e = v > (real)0 ? -v * log2(v) : (real)0;
    dst[i] = StoreWeightD(e * ((real)1 - fabs((real)prm->p[3][0] - e)) * ExposureWeight(prm));
}

__kernel void KQ_calcPixelFastHDRdistance(KQ_ARGS)
{
    KQ_PIXEL
    const real j = (real)Lum16(src + 3 * i, prm, 16383);
    const real v = pow(j / (real)65535, (real)prm->p[5][0]);
    const real e = pow(log2((real)2 - (real)2 * fabs((real)0.5 - v)), (real)BilateralPower(prm));
    dst[i] = StoreWeightD(e * ((real)1 - fabs((real)prm->p[3][0] - e)) * ExposureWeight(prm));
}

__kernel void KQ_calcPixelFastHDRabsdist(KQ_ARGS)
{
    KQ_PIXEL
    const real l = (real)Lum16(src + 3 * i, prm, 16383) / (real)65535;
    const real dn = (real)prm->p[3][0];
    const real c = (real)1 + (real)0.5 * dn;
    const real a = (real)prm->p[5][0] * fabs(c - l) / c;
    dst[i] = StoreWeightD(((real)1 - fabs(dn - l)) * ExposureWeight(prm) * a);
}

__kernel void KQ_calcPixelFastHDRrgrbgb(KQ_ARGS)
{
    KQ_PIXEL
    __global const ushort* px = src + 3 * i;
    const int R = px[0], G = px[1], B = px[2];
    const uint ir = FixedWeight(prm->lumr, 16384), ig = FixedWeight(prm->lumg, 16384), ib = FixedWeight(prm->lumb, 16384);
    const uint C = min(((uint)abs(R - B) * ig + (uint)abs(R - G) * ib + (uint)abs(G - B) * ir) >> 14, 65535u);
    const real Y = (real)Lum16(px, prm, 16384);
    const int P = (int)(pow(Y / (real)65535, (real)prm->p[5][0]) * (real)65535);
    const float spread = (float)pow((real)C / (real)65535, (real)BilateralPower(prm));
    const float l = (float)P * (1.0f / 65535.0f);
    dst[i] = StoreWeight((1.0f - fabs(prm->p[3][0] - l)) * spread * (float)ExposureWeight(prm));
}

// ---------------------------------------------------------------------------------------
// Masked colour filters. The mask is the natural cubic spline through six knots (x, y pairs
// in a control slot; the outer abscissae pinned to -0.01 and 1.01), read at i / 65535 for the
// table index i the processor uses, clamped to 0..1.

// The spline through inner abscissae xi[0..3] and values y[0..5], read at index / 65535.
inline float Spline6At(const float* xi, const float* y, int index)
{
    float x[6], h[5], l[6], mu[6], z[6], b[6], c[6], d[6];
    x[0] = -0.01f;
    for (int i = 0; i < 4; ++i) x[i + 1] = xi[i];
    x[5] = 1.01f;
    for (int i = 0; i < 5; ++i) {
        h[i] = x[i + 1] - x[i];
        if (h[i] == 0.0f) h[i] = 0.001f;
    }
    l[0] = 1.0f;
    mu[0] = 0.0f;
    z[0] = 0.0f;
    for (int i = 1; i < 5; ++i) {
        const float alpha =
            3.0f * (y[i + 1] * h[i - 1] - y[i] * (x[i + 1] - x[i - 1]) + y[i - 1] * h[i]) / (h[i] * h[i - 1]);
        l[i] = 2.0f * (x[i + 1] - x[i - 1]) - h[i - 1] * mu[i - 1];
        if (l[i] == 0.0f) l[i] = 0.001f;
        mu[i] = h[i] / l[i];
        z[i] = (alpha - h[i - 1] * z[i - 1]) / l[i];
    }
    c[5] = 0.0f;
    for (int j = 4; j >= 0; --j) {
        c[j] = z[j] - mu[j] * c[j + 1];
        b[j] = (y[j + 1] - y[j]) / h[j] - h[j] * (c[j + 1] + 2.0f * c[j]) / 3.0f;
        d[j] = (c[j + 1] - c[j]) / (3.0f * h[j]);
    }
    const float t = (float)index * (1.0f / 65535.0f);
    int s = 0;
    for (int i = 0; i < 6; ++i)
        if (t >= x[i]) s = i;
    if (s > 4) s = 4;
    const float u = t - x[s];
    const float v = y[s] + ((d[s] * u + c[s]) * u + b[s]) * u;
    return v == v ? clamp(v, 0.0f, 1.0f) : 0.0f;
}

inline float MaskSpline(__global const float* k, int index)
{
    float xi[4], y[6];
    for (int i = 0; i < 4; ++i) xi[i] = k[2 * i + 2];
    for (int i = 0; i < 6; ++i) y[i] = k[2 * i + 1];
    return Spline6At(xi, y, index);
}

// trunc(x) kept to its low 16 bits (not a number gives 0).
inline int Index16(float x)
{
    float v = x == x ? x : 0.0f;
    v = clamp(v, -2147483520.0f, 2147483520.0f);
    return (int)v & 0xFFFF;
}

__kernel void KQ_calcPixelSepia(KQ_ARGS)
{
    KQ_PIXEL
    __global const float* tint = prm->p[1];
    const float m = (tint[2] + tint[3] + tint[4]) / 3.0f;
    const float r = (float)src[3 * i] * (1.0f / 65535.0f), g = (float)src[3 * i + 1] * (1.0f / 65535.0f),
                b = (float)src[3 * i + 2] * (1.0f / 65535.0f);
    const float u = prm->lumr * r + prm->lumg * g + prm->lumb * b;
    const float v = MaskSpline(prm->p[0], Index16(u * 65535.0f));
    dst[3 * i] = WriteUnit(r * (1.0f - v) + u * (tint[2] - m + 1.0f) * v);
    dst[3 * i + 1] = WriteUnit(g * (1.0f - v) + u * (tint[3] - m + 1.0f) * v);
    dst[3 * i + 2] = WriteUnit(b * (1.0f - v) + u * (tint[4] - m + 1.0f) * v);
}

// The brightest channel follows a triangle wave of the luminance.
__kernel void KQ_calcPixelColorSolarize(KQ_ARGS)
{
    KQ_PIXEL
    const float k = 5.0f * prm->p[0][0] + 0.999f;
    float c[3];
    for (int ch = 0; ch < 3; ++ch) c[ch] = (float)src[3 * i + ch] * (1.0f / 65535.0f);
    const float v = prm->lumr * c[0] + prm->lumg * c[1] + prm->lumb * c[2];
    float w = v * k;
    if (w >= 2.0f) w -= 2.0f;
    if (w >= 2.0f) w -= 2.0f;
    if (w > 0.0f && v > 0.0f) {
        const float level = w > 1.0f ? 2.0f - w : w;
        const float mx = fmax(c[0], fmax(c[1], c[2]));
        for (int ch = 0; ch < 3; ++ch) dst[3 * i + ch] = WriteUnit(c[ch] / mx * level);
    } else {
        for (int ch = 0; ch < 3; ++ch) dst[3 * i + ch] = src[3 * i + ch];
    }
}

// "write v" of a 16-bit-scale result, through the unit conversion as the processor does.
inline ushort WriteV(float v) { return WriteUnit(v * (1.0f / 65535.0f)); }

// Luminance table index of the raw values, low 16 bits.
inline int TableLum(__global const Params* prm, __global const ushort* px)
{
    return Index16(prm->lumr * (float)px[0] + prm->lumg * (float)px[1] + prm->lumb * (float)px[2]);
}

inline int FixedInt(float v)
{
    if (!(v == v)) return 0;
    if (v >= 2147483520.0f) return INT_MAX;
    if (v <= -2147483520.0f) return INT_MIN;
    return (int)v;
}

// Gains (f - c)^2 in 14-bit fixed point from the picked colour, f = mean + 1.
__kernel void KQ_calcPixelWhitebalance(KQ_ARGS)
{
    KQ_PIXEL
    __global const float* pick = prm->p[0];
    const float f = (pick[2] + pick[3] + pick[4]) / 3.0f + 1.0f;
    for (int ch = 0; ch < 3; ++ch) {
        const float d = f - pick[2 + ch];
        const long gain = (long)FixedInt(d * d * 16384.0f);
        const long v = min(((long)src[3 * i + ch] * gain) >> 14, 65535L);
        dst[3 * i + ch] = WriteV((float)v);
    }
}

// Bleach towards white, masked over the luminance.
__kernel void KQ_calcPixelColorTint(KQ_ARGS)
{
    KQ_PIXEL
    const float t = prm->p[0][0];
    const float w = MaskSpline(prm->p[1], TableLum(prm, src + 3 * i));
    for (int ch = 0; ch < 3; ++ch) {
        const float c = (float)src[3 * i + ch];
        dst[3 * i + ch] = WriteV(c * (1.0f - w) + (c * (1.0f - t) + t * 65535.0f) * w);
    }
}

inline void ChannelPowers(__global const ushort* src, __global ushort* dst, size_t i, const float* e)
{
    for (int ch = 0; ch < 3; ++ch)
        dst[3 * i + ch] = WriteRaw(pow((float)src[3 * i + ch] * (1.0f / 65535.0f), e[ch]) * 65535.0f);
}

__kernel void KQ_calcPixelGammaColor(KQ_ARGS)
{
    KQ_PIXEL
    float e[3];
    for (int c = 0; c < 3; ++c) e[c] = (1.0f - prm->p[c][0]) * 1.99f + 0.005f;
    ChannelPowers(src, dst, i, e);
}

__kernel void KQ_calcPixelColorBalance(KQ_ARGS)
{
    KQ_PIXEL
    float g[3], e[3];
    for (int c = 0; c < 3; ++c) g[c] = (1.0f - prm->p[c][0]) * 1.99f + 0.005f;
    const float dr = fabs(1.0f - g[0]), dg = fabs(1.0f - g[1]), db = fabs(1.0f - g[2]);
    e[0] = clamp(g[0] - 0.5f * (dg - db), 0.0f, 4.0f);
    e[1] = clamp(g[1] - 0.5f * (dr - db), 0.0f, 4.0f);
    e[2] = clamp(g[2] - 0.5f * (dr - dg), 0.0f, 4.0f);
    ChannelPowers(src, dst, i, e);
}

// ---------------------------------------------------------------------------------------
// Noise reduction over the 3 x 3 window, clipped at the buffer's edges (the host gives every
// stripe at least one row of its neighbours, so those edges are the picture's).

inline int LumIndexRaw(__global const Params* prm, __global const ushort* px)
{
    const int v = (int)((prm->lumr * (float)px[0] + prm->lumg * (float)px[1] + prm->lumb * (float)px[2]) *
                        (1.0f / 65535.0f) * 65535.0f);
    return clamp(v, 0, 65535);
}

inline ushort Median9(ushort* p)
{
#define KQ_SORT2(a, b) { const ushort lo = min(p[a], p[b]), hi = max(p[a], p[b]); p[a] = lo; p[b] = hi; }
    KQ_SORT2(1, 2) KQ_SORT2(4, 5) KQ_SORT2(7, 8)
    KQ_SORT2(0, 1) KQ_SORT2(3, 4) KQ_SORT2(6, 7)
    KQ_SORT2(1, 2) KQ_SORT2(4, 5) KQ_SORT2(7, 8)
    KQ_SORT2(0, 3) KQ_SORT2(5, 8) KQ_SORT2(4, 7)
    KQ_SORT2(3, 6) KQ_SORT2(1, 4) KQ_SORT2(2, 5)
    KQ_SORT2(4, 7) KQ_SORT2(4, 2) KQ_SORT2(6, 4)
    KQ_SORT2(4, 2)
#undef KQ_SORT2
    return p[4];
}

// The value chosen from a window of n values collected row by row (clipped windows have 6 or
// 4 values at borders, fewer on tiny pictures).
inline ushort ChooseValue(ushort* v, int n)
{
    if (n == 9) return Median9(v);
    if (n == 6) return max(max(max(v[0], v[1]), v[2]), min(min(v[3], v[4]), v[5]));
    if (n == 4) return max(max(v[0], v[1]), min(v[2], v[3]));
    return v[n / 2];
}

__kernel void KQ_calcPixelDeNoiseMedian(KQ_ARGS)
{
    KQ_PIXEL
    const float s = prm->p[0][0];
    __global const ushort* c = src + 3 * i;
    const float mask = MaskSpline(prm->p[1], LumIndexRaw(prm, c));
    for (int ch = 0; ch < 3; ++ch) {
        ushort vals[9];
        int n = 0;
        for (int qy = y - 1; qy <= y + 1; ++qy) {
            if (qy < 0 || qy >= rows) continue;
            for (int qx = x - 1; qx <= x + 1; ++qx) {
                if (qx < 0 || qx >= width) continue;
                vals[n++] = src[((size_t)qy * width + qx) * 3 + ch];
            }
        }
        const float med = (float)ChooseValue(vals, n);
        const float cv = (float)c[ch];
        dst[3 * i + ch] = WriteUnit(((1.0f - mask) * cv + (med * s + cv * (1.0f - s)) * mask) * (1.0f / 65535.0f));
    }
}

inline int Lum14(__global const ushort* px, int wr, int wg, int wb)
{
    return (wr * (int)px[0] + wg * (int)px[1] + wb * (int)px[2]) >> 14;
}

// The pixel pulled towards its window's mean luminance, less where the window's range is large.
__kernel void KQ_calcPixelDeNoiseMinMax(KQ_ARGS)
{
    KQ_PIXEL
    const int wr = (int)(prm->lumr * 16384.0f), wg = (int)(prm->lumg * 16384.0f), wb = (int)(prm->lumb * 16384.0f);
    const float s = prm->p[0][0];
    const float s4 = s * s * s * s;
    const float k = 1.0f + (1.0f - s4) * 10.0f, sq = pow(s, 0.25f);
    int mx = 0, mn = 65535, sum = 0, n = 0;
    for (int ky = -1; ky <= 1; ++ky) {
        const int qy = y + ky;
        if (qy < 0 || qy >= rows) continue;
        const int h = clamp(prm->lx[500 + ky], 0, 1);
        for (int kx = -h; kx <= h; ++kx) {
            const int qx = x + kx;
            if (qx < 0 || qx >= width) continue;
            const int lv = Lum14(src + ((size_t)qy * width + qx) * 3, wr, wg, wb);
            mx = max(mx, lv);
            mn = min(mn, lv);
            sum += lv;
            ++n;
        }
    }
    __global const ushort* c = src + 3 * i;
    const int l = Lum14(c, wr, wg, wb);
    float gain = 1.0f;
    if (mx - mn > 0) {
        const float tt = fmin((float)(mx - mn) * (1.0f / 65535.0f) * k, 1.0f);
        gain = (((float)sum / (float)n) * (1.0f / 65535.0f) / ((float)l * (1.0f / 65535.0f) + 0.001f) * (1.0f - tt) +
                tt) * sq + (1.0f - sq);
    }
    const float mask = MaskSpline(prm->p[1], min(l, 65535));
    for (int ch = 0; ch < 3; ++ch) {
        const float cv = (float)c[ch];
        dst[3 * i + ch] = WriteUnit((cv * (1.0f - mask) + cv * gain * mask) * (1.0f / 65535.0f));
    }
}

// 3 x 3 mean, less where the window's luminance differs from the centre's.
__kernel void KQ_calcPixelDeNoiseAverage(KQ_ARGS)
{
    KQ_PIXEL
    const int wr = (int)(prm->lumr * 16383.0f), wg = (int)(prm->lumg * 16383.0f), wb = (int)(prm->lumb * 16383.0f);
    const float power = prm->p[0][0] + 0.005f;
    __global const ushort* c = src + 3 * i;
    const int l0 = LumIndexRaw(prm, c);
    float m = 0.0f;
    long sr = 0, sg = 0, sb = 0;
    int n = 0;
    for (int qy = y - 1; qy <= y + 1; ++qy) {
        if (qy < 0 || qy >= rows) continue;
        for (int qx = x - 1; qx <= x + 1; ++qx) {
            if (qx < 0 || qx >= width) continue;
            __global const ushort* q = src + ((size_t)qy * width + qx) * 3;
            m += pow((float)abs(l0 - Lum14(q, wr, wg, wb)) * (1.0f / 65535.0f), power);
            sr += q[0];
            sg += q[1];
            sb += q[2];
            ++n;
        }
    }
    const float inv = 1.0f / (float)n;
    m = inv * m;
    const float mask = MaskSpline(prm->p[1], l0);
    const float s[3] = {(float)sr, (float)sg, (float)sb};
    for (int ch = 0; ch < 3; ++ch) {
        const float cv = (float)c[ch];
        const float e = s[ch] * inv * (1.0f - m) + cv * m;
        dst[3 * i + ch] = WriteUnit(((1.0f - mask) * cv + e * mask) * (1.0f / 65535.0f));
    }
}

// ---------------------------------------------------------------------------------------
// Levels and curves.

// Every channel scaled by curve(L) / L of the pixel's luminance index L.
__kernel void KQ_calcPixelGradationLagrange(KQ_ARGS)
{
    KQ_PIXEL
    const int l = TableLum(prm, src + 3 * i);
    const float gain = l >= 1 ? MaskSpline(prm->p[0], l) / ((float)l * (1.0f / 65535.0f)) : 0.0f;
    const float g = gain * (1.0f / 65535.0f);
    for (int ch = 0; ch < 3; ++ch) dst[3 * i + ch] = WriteUnit((float)src[3 * i + ch] * g);
}

// Brightness, contrast and gamma, masked over the luminance.
__kernel void KQ_calcPixelBasicTools(KQ_ARGS)
{
    KQ_PIXEL
    const float gm = (1.0f - prm->p[2][0]) * 1.99f + 0.005f;
    const float gamma = gm >= 1.0f ? gm * gm : gm;
    const float boff = 2.0f * (prm->p[0][0] - 0.5f) * 65535.0f;
    const float con = 2.0f * prm->p[1][0];
    const float m = MaskSpline(prm->p[3], TableLum(prm, src + 3 * i));
    for (int ch = 0; ch < 3; ++ch) {
        const float cv = (float)src[3 * i + ch];
        const float u = con * (cv + m * boff - 32767.5f) + 32767.5f;
        const float w = (1.0f - m) * cv + m * u;
        const int k = WriteRaw(w);
        const float curve = pow((float)k * (1.0f / 65535.0f), gamma) * 65535.0f;
        dst[3 * i + ch] = WriteUnit(((1.0f - m) * cv + m * curve) * (1.0f / 65535.0f));
    }
}

// ---------------------------------------------------------------------------------------
// Monochrome.

// Grey from the channel mean, weighted by six hue sectors as far as the pixel is saturated.
__kernel void KQ_calcPixelGreyscale(KQ_ARGS)
{
    KQ_PIXEL
    const float kr = 2.0f * prm->p[0][0], ky = 2.0f * prm->p[1][0], kg = 2.0f * prm->p[2][0];
    const float kc = 2.0f * prm->p[3][0], kb = 2.0f * prm->p[4][0], kv = 2.0f * prm->p[5][0];
    const float R = (float)src[3 * i], G = (float)src[3 * i + 1], B = (float)src[3 * i + 2];
    const float lum = (R + G + B) * 0.3333f;
    const float mx = fmax(R, fmax(G, B)), mn = fmin(R, fmin(G, B));
    float delta = mx - mn;
    if (!(delta > 0.0f)) delta = 0.001f;
    float h = 0.0f, sigma = 0.0f, sectors;
    if (mx <= 0.0f) {
        sectors = 60.0f * kr;
    } else {
        sigma = delta / mx;
        if (R == mx) h = (G - B) / delta;
        else if (G == mx) h = 2.0f + (B - R) / delta;
        else h = 4.0f + (R - G) / delta;
        h *= 60.0f;
        if (h < 0.0f) h += 360.0f;
        float s = 0.0f;
        if (h >= 300.0f) s += fabs(300.0f - h) * kr;
        if (h <= 60.0f) s += fabs(h - 60.0f) * kr;
        if (h >= 0.0f && h < 60.0f) s += h * ky;
        if (h >= 60.0f && h < 120.0f) s += fabs(h - 120.0f) * ky + fabs(60.0f - h) * kg;
        if (h >= 120.0f && h < 180.0f) s += fabs(h - 180.0f) * kg + fabs(120.0f - h) * kc;
        if (h >= 180.0f && h < 240.0f) s += fabs(h - 240.0f) * kc + fabs(180.0f - h) * kb;
        if (h >= 240.0f && h < 300.0f) s += fabs(h - 300.0f) * kb + fabs(240.0f - h) * kv;
        if (h >= 300.0f && h < 360.0f) s += fabs(h - 360.0f) * kv;
        sectors = s;
    }
    const float sp = pow((float)Index16(sigma * 65535.0f) * (1.0f / 65535.0f), 0.45454544f);
    const ushort F = WriteUnit(((1.0f - sp) * lum + sp * lum * sectors * 0.016666668f) * (1.0f / 65535.0f));
    dst[3 * i] = F;
    dst[3 * i + 1] = F;
    dst[3 * i + 2] = F;
}

// ---------------------------------------------------------------------------------------
// Neighbourhood weight maps. The walk: rows from max(-r, -y) to min(r, rows-1-y) and in each
// row columns within its half-width lx, both in steps of the loop step; the radius and step
// follow the processor's rule r = trunc(50 p00 psf ukm), step = loopstep + r / divisor, r cut
// to a multiple of the step.

inline int WeightRadius(__global const Params* prm, int* step)
{
    float rf = 50.0f * prm->p[0][0];
    rf = rf * prm->previewscalingfactor;
    rf = rf * prm->unit_kernel_multiplier;
    int r = rf == rf && rf < 100000.0f ? (rf > -1.0f ? (int)rf : 0) : (rf == rf ? 100000 : 0);
    int div = (int)prm->cpu_loopstep_mulitplier;
    if (div < 1) div = 1;
    int ls = prm->loopstep + r / div;
    if (ls < 1) ls = 1;
    r -= r % ls;
    if (r <= 0) r = 1;
    if (r > 500) r = ls <= 500 ? 500 - (500 % ls) : 1;
    *step = ls;
    return r;
}

// int((j / 65535)^e * 65535), the processor's powered tables.
inline int PowTable(int j, real e) { return (int)(pow((real)j / (real)65535, e) * (real)65535); }

// "lineare Luminanz": mean over the neighbourhood of D[|P[Yn] - P[Yc]|], D and P powered tables.
__kernel void KQ_calcPixelHDRlinear(KQ_ARGS)
{
    KQ_PIXEL
    int s;
    const int r = WeightRadius(prm, &s);
    const real g = (real)prm->p[5][0], bp = (real)BilateralPower(prm);
    const int E = PowTable((int)Lum16(src + 3 * i, prm, 16383), g);
    const int ky0 = max(-r, -y), ky1 = min(r, rows - 1 - y);
    ulong A = 0;
    uint N = 0;
    for (int ky = ky0; ky <= ky1; ky += s) {
        const int L = clamp(prm->lx[ky + 500], 0, 500);
        const int kx0 = max(-L, -x), kx1 = min(L, width - 1 - x);
        for (int kx = kx0; kx <= kx1; kx += s) {
            const int F = PowTable((int)Lum16(src + ((size_t)(y + ky) * width + (x + kx)) * 3, prm, 16383), g);
            A += (uint)PowTable(abs(F - E), bp);
            ++N;
        }
    }
    const float mean = (float)A * (1.0f / 65535.0f) / (float)N;
    dst[i] = StoreWeight((1.0f - fabs(prm->p[3][0] - (float)E * (1.0f / 65535.0f))) * mean *
                         (float)ExposureWeight(prm));
}

// ---------------------------------------------------------------------------------------
// Luminance curves of the colour effects, evaluated per pixel where the processor reads a
// table filled with the same single-precision formula.

// Fixed-point luminance of the 14-bit weights, low 16 bits (the processor's table index).
inline int Lum14Index(__global const Params* prm, __global const ushort* px)
{
    const int wr = (int)(prm->lumr * 16384.0f), wg = (int)(prm->lumg * 16384.0f), wb = (int)(prm->lumb * 16384.0f);
    return ((wr * (int)px[0] + wg * (int)px[1] + wb * (int)px[2]) >> 14) & 0xFFFF;
}

// Luminance pulled down by half its remainder modulo the step width.
__kernel void KQ_calcPixelPosterize(KQ_ARGS)
{
#pragma OPENCL FP_CONTRACT OFF
    KQ_PIXEL
    __global const ushort* s = src + 3 * i;
    const float a = 0.3f * prm->p[0][0];
    const float b = (0.3f - a) * 0.99f;
    const float st = b + 0.005f;
    const int l = Lum14Index(prm, s);
    float t = 0.0f;
    if (l != 0) {
        const float e = (float)l * (1.0f / 65535.0f);
        const float h = 0.5f * fmod(e, st);
        const float q = ((e - h) / e) * 0.99f;
        t = q + 0.005f;
    }
    const float w = t * (1.0f / 65535.0f);
    for (int c = 0; c < 3; ++c) dst[3 * i + c] = WriteUnit((float)s[c] * w);
}

// ln(v + 1)^e / ln(2)^e of a 16-bit value.
inline float LogCurve(int v, float e, float n) { return pow(log((float)v * (1.0f / 65535.0f) + 1.0f), e) * n; }

// Channels spread by the log curve at constant sum, blended by the mask of the luminance.
__kernel void KQ_calcPixelColorIntensity(KQ_ARGS)
{
    KQ_PIXEL
    __global const ushort* s = src + 3 * i;
    const float bb = prm->p[0][0];
    const float e = bb < 0.5f ? 2.5f * bb : 10.0f * bb - 3.75f;
    const float n = (float)((real)1 / pow(log((real)2), (real)e));
    float c[3], tc[3];
    for (int ch = 0; ch < 3; ++ch) {
        c[ch] = (float)s[ch];
        tc[ch] = LogCurve(s[ch], e, n);
    }
    const float ts = tc[0] + tc[1] + tc[2];
    const float k = ts != 0.0f ? (c[0] + c[1] + c[2]) / ts : 1.0f;
    const float A = MaskSpline(prm->p[1], TableLum(prm, s));
    for (int ch = 0; ch < 3; ++ch) dst[3 * i + ch] = WriteV(c[ch] * (1.0f - A) + fmin(65535.0f, k * tc[ch]) * A);
}

// SinCity: grey of the mask curve, colour boosted by the cubic log curve, weighted by the hue
// distance to the reference colour. Returns the grey, fills the boosted colour and distance.
inline float SinCityParts(__global const Params* prm, __global const ushort* s, float b[4])
{
    __global const float* rc = prm->p[1];
    float rx = rc[2] + 0.001f, ry = rc[3] + 0.001f, rz = rc[4] + 0.001f;
    const float rl = sqrt(rx * rx + ry * ry + rz * rz);
    if (rl > 0.0f) {
        const float k = 1.0f / rl;
        rx *= k, ry *= k, rz *= k;
    }
    const float n = pow(log(2.0f), 3.0f);
    float c[3], tc[3];
    for (int ch = 0; ch < 3; ++ch) c[ch] = (float)s[ch] * (1.0f / 65535.0f);
    const float lum = prm->lumr * c[0] + prm->lumg * c[1] + prm->lumb * c[2];
    const float u = MaskSpline(prm->p[0], Index16(lum * 65535.0f));
    for (int ch = 0; ch < 3; ++ch) {
        const int idx = Index16(c[ch] * 65535.0f);
        tc[ch] = pow(log((float)idx * (1.0f / 65535.0f) + 1.0f), 3.0f) / n;
    }
    const float ts = tc[0] + tc[1] + tc[2];
    const float k = ts != 0.0f ? (c[0] + c[1] + c[2]) / ts : 1.0f;
    for (int ch = 0; ch < 3; ++ch) b[ch] = fmin(1.0f, k * tc[ch]);
    float nx = c[0] + 0.001f, ny = c[1] + 0.001f, nz = c[2] + 0.001f;
    const float l = sqrt(nx * nx + ny * ny + nz * nz);
    if (l > 0.0f) {
        const float kk = 1.0f / l;
        nx *= kk, ny *= kk, nz *= kk;
    }
    b[3] = 0.333333f * (fabs(rx - nx) + fabs(ry - ny) + fabs(rz - nz));
    return u;
}

__kernel void KQ_calcPixelSinCity(KQ_ARGS)
{
    KQ_PIXEL
    float b[4];
    const float u = SinCityParts(prm, src + 3 * i, b);
    const float q1 = 1.0f - b[3];
    const float q2 = q1 * q1, q4 = q2 * q2, q = q4 * q4;
    for (int ch = 0; ch < 3; ++ch) dst[3 * i + ch] = WriteUnit(b[ch] * q + u * (1.0f - q));
}

__kernel void KQ_calcPixelInvSinCity(KQ_ARGS)
{
    KQ_PIXEL
    float b[4];
    const float u = SinCityParts(prm, src + 3 * i, b);
    const float dd = b[3] * 1.2f - 0.2f;
    if (dd < 0.0f) {
        const ushort g = WriteUnit(u);
        for (int ch = 0; ch < 3; ++ch) dst[3 * i + ch] = g;
        return;
    }
    const float q1 = 1.0f - dd;
    const float q2 = q1 * q1, q = q2 * q2;
    for (int ch = 0; ch < 3; ++ch) dst[3 * i + ch] = WriteUnit(u * q + b[ch] * (1.0f - q));
}

// Channels scaled by an S-shaped contrast curve of the luminance over the luminance, pulled
// towards their new luminance, blended by the mask.
__kernel void KQ_calcPixelBleachBypass(KQ_ARGS)
{
    KQ_PIXEL
    __global const ushort* s = src + 3 * i;
    const float sv = prm->p[0][0];
    const float y2 = pow(0.2f, 1.0f + sv), y3 = pow(0.4f, 1.0f + sv);
    const float xi[4] = {0.2f, 0.4f, 0.6f, 0.8f};
    const float yv[6] = {0.0f, y2, y3, 1.0f - y3, 1.0f - y2, 1.0f};
    const float d = prm->p[1][0];
    const int idx = TableLum(prm, s);
    const float sp = Spline6At(xi, yv, idx);
    const float g = idx >= 1 ? sp / ((float)idx * (1.0f / 65535.0f)) : sp * 65535.0f;
    const float M = MaskSpline(prm->p[2], idx);
    float c[3], e[3];
    for (int ch = 0; ch < 3; ++ch) {
        c[ch] = (float)s[ch];
        e[ch] = fmin(c[ch] * g, 65535.0f);
    }
    const float l2 = prm->lumr * e[0] + prm->lumg * e[1] + prm->lumb * e[2];
    for (int ch = 0; ch < 3; ++ch) {
        const float cc = e[ch] * (1.0f - d) + l2 * d;
        dst[3 * i + ch] = WriteV(c[ch] * (1.0f - M) + cc * M);
    }
}

// Highlights clipped at h and shadows below s cleared, then highlight tones bent by x^eh and
// shadow tones by (x + 0.001)^es, each weighted by the luminance's distance from the middle.
__kernel void KQ_calcPixelLightShadow(KQ_ARGS)
{
    KQ_PIXEL
    const float h = prm->p[0][0] * 0.5f + 0.5f, sl = prm->p[1][0] * 0.5f;
    const float eh = (1.0f - prm->p[2][0]) * 1.99f + 0.01f, es = (1.0f - prm->p[3][0]) * 1.99f + 0.01f;
    float c[3];
    for (int ch = 0; ch < 3; ++ch) c[ch] = (float)src[3 * i + ch] * (1.0f / 65535.0f);
    const float l0 = prm->lumr * c[0] + prm->lumg * c[1] + prm->lumb * c[2];
    const float f = l0 > h ? h / l0 : 1.0f;
    const float z = l0 < sl ? 0.0f : 1.0f;
    const float wh = fmax((l0 - 0.5f) * 2.0f, 0.0f), ws = fmax((0.5f - l0) * 2.0f, 0.0f);
    for (int ch = 0; ch < 3; ++ch) {
        const float v = c[ch] * f * z;
        const int k = (int)(v * 65535.0f) & 0xFFFF;
        const float x = (float)k * (1.0f / 65535.0f);
        const float th = pow(x, eh), ts = pow(x + 0.001f, es);
        dst[3 * i + ch] = WriteUnit((wh * th + ws * ts) + v * (1.0f - wh - ws));
    }
}

// Channels spread at constant sum by ln(c + 1)^e / ln(2)^e, the exponent of the highlights or
// of the shadows, weighted by the luminance's distance from the middle.
__kernel void KQ_calcPixelColorLightShadow(KQ_ARGS)
{
    KQ_PIXEL
    __global const ushort* s = src + 3 * i;
    const float pl = prm->p[0][0] * 0.99f + 0.01f, ps = prm->p[1][0] * 0.99f + 0.01f;
    const float el = (pl < 0.5f ? pl * 0.25f : pl - 0.375f) * 10.0f;
    const float es = (ps < 0.5f ? ps * 0.25f : ps - 0.375f) * 10.0f;
    const float ln2 = log(2.0f);
    const int L = Lum14Index(prm, s);
    const float u = (float)L * (1.0f / 65535.0f);
    const bool light = L >= 32767;
    const float v = light ? (u - 0.5f) * 2.0f : (0.5f - u) * 2.0f;
    const float e = light ? el : es, n = pow(ln2, e);
    float c[3], tc[3];
    for (int ch = 0; ch < 3; ++ch) {
        c[ch] = (float)s[ch] * (1.0f / 65535.0f);
        tc[ch] = pow(log((float)s[ch] * (1.0f / 65535.0f) + 1.0f), e) / n;
    }
    const float ts = tc[0] + tc[1] + tc[2];
    const float k = ts != 0.0f ? (c[0] + c[1] + c[2]) / ts : 1.0f;
    for (int ch = 0; ch < 3; ++ch) dst[3 * i + ch] = WriteUnit(clamp(c[ch] * (1.0f - v) + tc[ch] * k * v, 0.0f, 1.0f));
}

// ---------------------------------------------------------------------------------------
// Hue filters over HSV (hue in degrees, black has hue and saturation 0).

inline float3 ToHSV(float r, float g, float b)
{
    const float mx = fmax(r, fmax(g, b)), mn = fmin(r, fmin(g, b));
    float delta = mx - mn;
    delta = delta > 0.0f ? delta : 0.001f;
    const bool isR = r == mx, isG = g == mx;
    const float num = isR ? g - b : (isG ? b - r : r - g);
    const float q = num / delta;
    const float off = isG ? 2.0f : 4.0f;
    float h = (isR ? q : off + q) * 60.0f;
    h = h < 0.0f ? h + 360.0f : h;
    if (mx == 0.0f) return (float3)(0.0f, 0.0f, 0.0f);
    return (float3)(h, delta / mx, mx);
}

inline float3 FromHSV(float h, float s, float v)
{
    const float hh = h * 0.016666666f;
    const float fl = floor(hh);
    const float f = hh - fl;
    int i = FixedInt(fl) % 6;
    i = i < 0 ? i + 6 : i;
    const float m1 = v * (1.0f - s), m2 = v * (1.0f - s * f), m3 = v * (1.0f - s * (1.0f - f));
    switch (i) {
    case 0: return (float3)(v, m3, m1);
    case 1: return (float3)(m2, v, m1);
    case 2: return (float3)(m1, v, m3);
    case 3: return (float3)(m1, m2, v);
    case 4: return (float3)(m3, m1, v);
    default: return (float3)(v, m1, m2);
    }
}

inline float WrapHue(float h) { return h < 0.0f ? h + 360.0f : (h >= 360.0f ? h - 360.0f : h); }

// Hue, saturation and value offsets, blended by the mask of the luminance.
__kernel void KQ_calcPixelHSL(KQ_ARGS)
{
    KQ_PIXEL
    float c[3];
    for (int ch = 0; ch < 3; ++ch) c[ch] = (float)src[3 * i + ch] * (1.0f / 65535.0f);
    const float3 hsv = ToHSV(c[0], c[1], c[2]);
    const float S = clamp(hsv.y + (prm->p[1][0] * 2.0f - 1.0f), 0.001f, 1.0f);
    const float H = WrapHue(hsv.x + (prm->p[0][0] - 0.5f) * 360.0f);
    const float V = clamp(hsv.z + (prm->p[2][0] * 2.0f - 1.0f), 0.0f, 1.0f);
    const float3 o = FromHSV(H, S, V);
    const float lum = prm->lumr * c[0] + prm->lumg * c[1] + prm->lumb * c[2];
    const float K = MaskSpline(prm->p[3], Index16(lum * 65535.0f));
    dst[3 * i] = WriteUnit(c[0] * (1.0f - K) + o.x * K);
    dst[3 * i + 1] = WriteUnit(c[1] * (1.0f - K) + o.y * K);
    dst[3 * i + 2] = WriteUnit(c[2] * (1.0f - K) + o.z * K);
}

// Sector of a hue: index (red, yellow, green, cyan, blue, violet), centre, exponent.
inline int HueSector(float h, float* centre, float* exponent)
{
    if (h >= 330.0f) { *centre = 360.0f; *exponent = 1.0f; return 0; }
    if (h < 30.0f) { *centre = 0.0f; *exponent = 1.0f; return 0; }
    if (h < 90.0f) { *centre = 60.0f; *exponent = 1.0f; return 1; }
    if (h < 150.0f) { *centre = 120.0f; *exponent = 0.8f; return 2; }
    if (h < 210.0f) { *centre = 180.0f; *exponent = 0.6f; return 3; }
    if (h < 270.0f) { *centre = 240.0f; *exponent = 0.5f; return 4; }
    *centre = 300.0f;
    *exponent = 0.6f;
    return 5;
}

// The hue of each of six sectors shifted, fading towards the sector's edges and with low
// saturation.
__kernel void KQ_calcPixelHueShift(KQ_ARGS)
{
    KQ_PIXEL
    float c[3];
    for (int ch = 0; ch < 3; ++ch) c[ch] = (float)src[3 * i + ch] * (1.0f / 65535.0f);
    const float3 hsv = ToHSV(c[0], c[1], c[2]);
    float centre, ex;
    const int k = HueSector(hsv.x, &centre, &ex);
    float w = pow(1.0f - fabs(hsv.x - centre) / 30.0f, ex);
    const float H = WrapHue(hsv.x + (prm->p[k][0] * 360.0f - 180.0f));
    const float V = clamp(hsv.z, 0.0f, 1.0f);
    const float S = clamp(hsv.y, 0.001f, 1.0f);
    w *= pow(S, 0.1f);
    const float3 o = FromHSV(H, S, V);
    dst[3 * i] = WriteUnit(c[0] * (1.0f - w) + o.x * w);
    dst[3 * i + 1] = WriteUnit(c[1] * (1.0f - w) + o.y * w);
    dst[3 * i + 2] = WriteUnit(c[2] * (1.0f - w) + o.z * w);
}

// Channels brightened or darkened by sector, most at the sector's centre and full saturation.
__kernel void KQ_calcPixelHueExpose(KQ_ARGS)
{
    KQ_PIXEL
    float c[3];
    for (int ch = 0; ch < 3; ++ch) c[ch] = (float)src[3 * i + ch] * (1.0f / 65535.0f);
    const float3 hsv = ToHSV(c[0], c[1], c[2]);
    float D = 1.0f;
    if (hsv.z > 0.0f) {
        float centre, ex;
        const int k = HueSector(hsv.x, &centre, &ex);
        D = 1.0f + (prm->p[k][0] * 2.0f - 1.0f) * sqrt(1.0f - fabs(centre - hsv.x) / 30.0f) * hsv.y;
    }
    const float lum = prm->lumr * c[0] + prm->lumg * c[1] + prm->lumb * c[2];
    const float f = D * lum / (lum + 0.001f);
    for (int ch = 0; ch < 3; ++ch) dst[3 * i + ch] = WriteUnit(c[ch] * f);
}

// ---------------------------------------------------------------------------------------
// Bilateral weight maps: per neighbour omega = S / (|d| + 0.001) with the spatial weight
// S = exp(-idx / 65535), idx = int((kx^2 + ky^2) * 65535 / r^2); the measure is
// sum(omega * term) / sum(omega). The processor's tables are evaluated per neighbour here in
// double and rounded to float as the tables store them; sums run in the walk's order.

inline float SpatialWeight(int kx, int ky, float scale)
{
    int idx = (int)((float)(kx * kx + ky * ky) * scale);
    if (idx > 65535 || idx < 0) idx = 65535;
    return (float)exp((real)((float)idx / -65535.0f));
}

inline real Unit(int j) { return (real)j / (real)65535; }

// 1 / (j / 65535 + 0.001), the processor's reciprocal table.
inline float Reciprocal(int j) { return (float)((real)1 / (Unit(j) + (real)0.001)); }

inline float PowUnit(int j, real e) { return (float)pow(Unit(j), e); }

// l = lr R/65535 + lg G/65535 + lb B/65535 in single precision.
inline float LumUnit(__global const ushort* px, __global const Params* prm)
{
    return prm->lumr * ((float)px[0] / 65535.0f) + prm->lumg * ((float)px[1] / 65535.0f) +
           prm->lumb * ((float)px[2] / 65535.0f);
}

#define KQ_WALK_BEGIN                                                                            \
    int s;                                                                                       \
    const int r = WeightRadius(prm, &s);                                                         \
    const float scale = 65535.0f / (float)(r * r);                                               \
    const int ky0 = max(-r, -y), ky1 = min(r, rows - 1 - y);                                     \
    float sw = 0.0f, st = 0.0f;                                                                  \
    for (int ky = ky0; ky <= ky1; ky += s) {                                                     \
        const int L = clamp(prm->lx[ky + 500], 0, 500);                                          \
        const int kx0 = max(-L, -x), kx1 = min(L, width - 1 - x);                                \
        for (int kx = kx0; kx <= kx1; kx += s) {                                                 \
            const float S = SpatialWeight(kx, ky, scale);                                        \
            __global const ushort* n = src + ((size_t)(y + ky) * width + (x + kx)) * 3;

#define KQ_WALK_END                                                                              \
        }                                                                                        \
    }

// "Luminanz Entropie": d = |E - F| of the powered luminances, term = (2 k / 65535)^bp with
// k the entropy -F log2(0.999 F + 0.001) + d^0.1 scaled from 0..2 to 0..65535.
__kernel void KQ_calcPixelHDRlumentropy(KQ_ARGS)
{
    KQ_PIXEL
    const real g = (real)prm->p[5][0], bp = (real)BilateralPower(prm);
    const int E = PowTable((int)Lum16(src + 3 * i, prm, 16384), g);
    KQ_WALK_BEGIN
        const int F = PowTable((int)Lum16(n, prm, 16384), g);
        const int d = abs(E - F);
        const float omega = S * Reciprocal(d);
        const real uf = Unit(F);
        const float tv = (float)(-uf * log2((real)0.999 * uf + (real)0.001)) + PowUnit(d, (real)0.1);
        const float f = tv * 32767.5f;
        const float fc = f > 0.0f ? f : 0.0f;
        const int k = (int)(fc < 65535.0f ? fc : 65535.0f);
        sw += omega;
        st += omega * (float)pow((real)2 * Unit(k), bp);
    KQ_WALK_END
    const int dn16 = (int)(65535.0f * prm->p[3][0]);
    const float D = 1.0f - (float)abs(dn16 - E) / 65535.0f;
    dst[i] = StoreWeight(D * (st / sw) * (float)ExposureWeight(prm));
}

// "Luminanz RGB": term = (4 k / 65535)^bp at k = the neighbour's colour deviation
// (|r - l| + |g - l| + |b - l|) * 16383 over the centre's l + 0.001.
__kernel void KQ_calcPixelHDRlumrgb(KQ_ARGS)
{
    KQ_PIXEL
    const real bp = (real)BilateralPower(prm);
    const float l0 = LumUnit(src + 3 * i, prm);
    const int y0 = (int)(65535.0f * l0);
    const float div = l0 + 0.001f;
    KQ_WALK_BEGIN
        const float ln = LumUnit(n, prm);
        const float dev = (fabs((float)n[0] / 65535.0f - ln) + fabs((float)n[1] / 65535.0f - ln) +
                           fabs((float)n[2] / 65535.0f - ln)) * 16383.0f;
        const int d = min((int)abs(y0 - (int)(65535.0f * ln)), 65535);
        const float omega = S * Reciprocal(d);
        const float q = dev / div;
        const int k = (int)(q < 65535.0f ? q : 65535.0f);
        sw += omega;
        st += omega * (float)pow((real)4 * Unit(k), bp);
    KQ_WALK_END
    dst[i] = StoreWeight((1.0f - fabs(prm->p[3][0] - l0)) * (st / sw) * (float)ExposureWeight(prm));
}

// Value max(R, G) and saturation min(R, G) / max(R, G) of a pixel.
inline float2 ValueSat(__global const ushort* px)
{
    const int R = px[0], G = px[1];
    const int mx = max(R, G), mn = min(R, G);
    return (float2)((float)mx / 65535.0f, mx > 0 ? (float)mn / (float)mx : 0.0f);
}

// "Farbsättigung": term = (|dSat| / 2)^bp + (|dV| / 2)^bp; w = D * mean * W * 10, stored as sqrt(w).
__kernel void KQ_calcPixelHDRsatlig(KQ_ARGS)
{
    KQ_PIXEL
    const real bp = (real)BilateralPower(prm);
    const float H = LumUnit(src + 3 * i, prm);
    const int I = (int)(65535.0f * H);
    const float2 c = ValueSat(src + 3 * i);
    KQ_WALK_BEGIN
        const float2 v = ValueSat(n);
        const float omega = S * Reciprocal(min((int)abs(I - (int)Lum16(n, prm, 16383)), 65535));
        const int ks = (int)(0.5f * fabs(v.y - c.y) * 65535.0f);
        const int kv = (int)(0.5f * fabs(v.x - c.x) * 65535.0f);
        sw += omega;
        st += omega * (PowUnit(ks, bp) + PowUnit(kv, bp));
    KQ_WALK_END
    const float wt = (1.0f - fabs(prm->p[3][0] - H)) * (st / sw) * (float)ExposureWeight(prm) * 10.0f;
    dst[i] = StoreWeight(sqrt(clamp(wt, 0.0f, 1.0f)));
}

// "quadrische Luminanz": term = d^(4 bp) of d = |E - F|; w = (1 - |dn - E/65536|) * mean * W * 150,
// stored as w^(1/8).
__kernel void KQ_calcPixelHDRquadriclinear(KQ_ARGS)
{
    KQ_PIXEL
    const real g = (real)prm->p[5][0], bp4 = (real)4 * (real)BilateralPower(prm);
    const int E = PowTable((int)Lum16(src + 3 * i, prm, 16384), g);
    KQ_WALK_BEGIN
        const int d = abs(E - PowTable((int)Lum16(n, prm, 16384), g));
        const float omega = S * Reciprocal(d);
        sw += omega;
        st += omega * PowUnit(d, bp4);
    KQ_WALK_END
    const float wt =
        (1.0f - fabs(prm->p[3][0] - (float)E / 65536.0f)) * (st / sw) * (float)ExposureWeight(prm) * 150.0f;
    dst[i] = StoreWeight(sqrt(sqrt(sqrt(clamp(wt, 0.0f, 1.0f)))));
}

inline int Wrap16(float v) { return (int)(v * 65535.0f) & 0xFFFF; }

// The powered luminance V = l^gamma of a pixel's table index, and log2(1 + V) as the
// processor's log table holds it (single-precision logarithms, 0.001 for 0).
inline float2 PoweredLog(__global const ushort* px, __global const Params* prm)
{
    const float f = LumUnit(px, prm) * 65535.0f;
    const int j = f > 0.0f ? (f < 65535.0f ? (int)f : 65535) : 0;
    const float V = PowUnit(j, (real)prm->p[5][0]);
    const float a = (float)log((real)(1.0f + (float)Wrap16(V) / 65535.0f)) / (float)log((real)2.0f);
    return (float2)(V, a > 0.0f ? a : 0.001f);
}

// "logarithmische Luminanz": omega = S / (|J - V| + 0.001), term = |log2(1 + V) - M|^(2 bp);
// w = D(J) * mean * W * 150, stored as w^(1/4).
__kernel void KQ_calcPixelHDRloglinear(KQ_ARGS)
{
    KQ_PIXEL
    const real bp2 = (real)2 * (real)BilateralPower(prm);
    const float2 c = PoweredLog(src + 3 * i, prm);
    KQ_WALK_BEGIN
        const float2 v = PoweredLog(n, prm);
        const float omega = S / (fabs(c.x - v.x) + 0.001f);
        sw += omega;
        st += omega * PowUnit(Wrap16(fabs(v.y - c.y)), bp2);
    KQ_WALK_END
    const float wt = (1.0f - fabs(prm->p[3][0] - c.x)) * (st / sw) * (float)ExposureWeight(prm) * 150.0f;
    dst[i] = StoreWeight(sqrt(sqrt(clamp(wt, 0.0f, 1.0f))));
}

// ---------------------------------------------------------------------------------------
// Colour temperature and daytime: black-body gains in 14-bit fixed point, blended by a
// luminance mask in 15-bit fixed point.

// The mask curve at index / 65535; equal knot values give that value as it stands.
inline float MaskCurve(__global const float* k, int index)
{
    if (k[1] == k[3] && k[1] == k[5] && k[1] == k[7] && k[1] == k[9] && k[1] == k[11]) return k[1];
    return MaskSpline(k, index);
}

inline int FixedMask(__global const float* k, int index) { return (int)(MaskCurve(k, index) * 32767.0f); }

// Gains of the black-body colour at kelvin, a fit in 8-bit units squared.
inline float TemperatureGain(float v)
{
    v = v < 0.0f ? 0.0f : (255.0f < v ? 255.0f : v);
    v = v / 255.0f;
    return v * v;
}

// m - trunc(w_c 16384), m = trunc(mean(w) 16384) + 16384, of the gains w of kelvin.
inline void TemperatureFactors(float kelvin, int f[3])
{
    const float a = (float)pow((real)kelvin, (real)-1.5);
    const float l = (float)log((real)kelvin);
    const float w[3] = {TemperatureGain(kelvin >= 800.0f ? a * 56100000.0f + 148.0f : l * 36.09f - 2204.0f),
                        TemperatureGain(kelvin > 6500.0f ? a * 35200000.0f + 184.0f : l * 100.04f - 623.6f),
                        TemperatureGain(l * 194.18f - 1448.6f)};
    const int m = FixedInt((w[0] + w[1] + w[2]) / 3.0f * 16384.0f) + 16384;
    for (int c = 0; c < 3; ++c) f[c] = m - FixedInt(w[c] * 16384.0f);
}

__kernel void KQ_calcPixelColorTemperature(KQ_ARGS)
{
    KQ_PIXEL
    int f[3];
    TemperatureFactors(1000.0f + 15500.0f * prm->p[0][0], f);
    __global const ushort* s = src + 3 * i;
    const int M = FixedMask(prm->p[1], Lum14Index(prm, s));
    for (int ch = 0; ch < 3; ++ch) {
        const int c = s[ch];
        const int e = clamp((f[ch] * c) >> 14, 0, 65535);
        dst[3 * i + ch] = WriteV((float)((e * M + (32767 - M) * c) >> 15));
    }
}

// Light and colour-temperature slider position of the hours 0..24.
__constant float kDaytimeLight[25] = {0.00f, 0.02f, 0.10f, 0.25f, 0.50f, 0.80f, 0.90f, 0.94f, 0.96f,
                                      0.98f, 0.99f, 1.01f, 1.00f, 0.99f, 0.97f, 0.95f, 0.93f, 0.90f,
                                      0.80f, 0.50f, 0.25f, 0.10f, 0.02f, 0.00f, 0.00f};
__constant float kDaytimeTemperature[25] = {0.13f, 0.13f, 0.13f, 0.16f, 0.24f, 0.38f,   0.43f,   0.42f, 0.41f,
                                            0.38f, 0.36f, 0.3538f, 0.3538f, 0.36f, 0.38f, 0.41f, 0.43f, 0.45f,
                                            0.35f, 0.25f, 0.16f, 0.13f, 0.13f,   0.13f,   0.13f};

// The hour's gamma curve on the colour-temperature gains, blended by the mask.
__kernel void KQ_calcPixelDaytime(KQ_ARGS)
{
    KQ_PIXEL
    float tau = 24.0f * prm->p[0][0] * 0.9999f;
    if (!(tau >= 0.0f)) tau = 0.0f;
    if (tau > 23.9999f) tau = 23.9999f;
    const int h = (int)tau;
    const float beta = tau - (float)h;
    const float light = kDaytimeLight[h] * (1.0f - beta) + kDaytimeLight[h + 1] * beta;
    const float pos = kDaytimeTemperature[h] * (1.0f - beta) + kDaytimeTemperature[h + 1] * beta;
    float g = (1.0f - 0.5f * light) * 1.99f + 0.005f;
    if (g >= 1.0f) g *= g;
    int f[3];
    TemperatureFactors(pos * 15500.0f + 1000.0f, f);
    __global const ushort* s = src + 3 * i;
    const long M = FixedMask(prm->p[1], Lum14Index(prm, s));
    for (int ch = 0; ch < 3; ++ch) {
        const long c = s[ch];
        const int e = (int)clamp(((long)f[ch] * c) >> 14, 0L, 65535L);
        const long P = (int)((float)pow((real)((float)e * (1.0f / 65535.0f)), (real)g) * 65535.0f);
        dst[3 * i + ch] = WriteV((float)((M * P + (32767 - M) * c) >> 15));
    }
}

// ---------------------------------------------------------------------------------------
// Colour palette: saturation moved by the likeness of the pixel's direction to eight
// reference hues, each likeness raised to its own power.

__constant float kPaletteRef[8][3] = {{1.00f, 0.01f, 0.01f}, {1.00f, 0.50f, 0.01f}, {1.00f, 1.00f, 0.01f},
                                      {0.01f, 1.00f, 0.01f}, {0.01f, 1.00f, 1.00f}, {0.01f, 0.01f, 1.00f},
                                      {1.00f, 0.01f, 1.00f}, {1.00f, 0.05f, 0.50f}};

inline float3 Normalized(float x, float y, float z)
{
    const float l = sqrt(x * x + y * y + z * z);
    const float k = 1.0f / l;
    return l > 0.0f ? (float3)(x * k, y * k, z * k) : (float3)(x, y, z);
}

// (i / 65535)^e of the likeness's table index, as the processor's single-precision tables.
inline float LikenessPow(float sim, float e)
{
    const float x = (float)Index16(sim * 65535.0f) * (1.0f / 65535.0f);
    return (float)pow((real)x, (real)e);
}

__kernel void KQ_calcPixelColorPalette(KQ_ARGS)
{
    KQ_PIXEL
    float c[3];
    for (int ch = 0; ch < 3; ++ch) c[ch] = (float)src[3 * i + ch] * (1.0f / 65535.0f);
    const float3 n = Normalized(c[0] + 0.001f, c[1] + 0.001f, c[2] + 0.001f);
    float sim[8], a[8];
    for (int k = 0; k < 8; ++k) {
        const float3 ref = Normalized(kPaletteRef[k][0], kPaletteRef[k][1], kPaletteRef[k][2]);
        sim[k] = 1.0f - 0.3333f * (fabs(n.x - ref.x) + fabs(n.y - ref.y) + fabs(n.z - ref.z));
        a[k] = prm->p[k][0] * 2.0f - 1.0f;
    }
    const float dsat = a[0] * LikenessPow(sim[0], 4.0f) + a[1] * LikenessPow(sim[1], 12.0f) +
                       a[2] * LikenessPow(sim[2], 12.0f) + a[3] * (sim[3] * sim[3] * sim[3]) +
                       a[4] * LikenessPow(sim[4], 7.0f) + a[5] * (sim[5] * sim[5]) +
                       a[6] * LikenessPow(sim[6], 12.0f) + a[7] * LikenessPow(sim[7], 12.0f);
    const float3 hsv = ToHSV(c[0], c[1], c[2]);
    float sat = hsv.y + dsat;
    sat = sat < 0.001f ? 0.001f : (1.0f < sat ? 1.0f : sat);
    const float3 o = FromHSV(hsv.x, sat, hsv.z);
    dst[3 * i] = WriteUnit(o.x);
    dst[3 * i + 1] = WriteUnit(o.y);
    dst[3 * i + 2] = WriteUnit(o.z);
}

// ---------------------------------------------------------------------------------------
// Exposure preparation.

inline ushort StoreChannel(float v) { return v > 0.0f ? (v < 65535.0f ? (ushort)(int)v : (ushort)65535) : (ushort)0; }

// Each value through (v / 65535)^e * 65535, e = (1.5 - target)^1.3 / (1.5 - current)^1.3.
__kernel void KQ_calcPixelReExposePicture(KQ_ARGS)
{
    KQ_PIXEL
    const float e = (float)pow((real)(1.5f - prm->p[1][0]), (real)1.3f) /
                    (float)pow((real)(1.5f - prm->p[0][0]), (real)1.3f);
    for (int c = 0; c < 3; ++c) {
        const real v = pow((real)src[3 * i + c] / (real)65535, (real)e) * (real)65535;
        dst[3 * i + c] = v > (real)0 ? (v < (real)65535 ? (ushort)(int)v : (ushort)65535) : (ushort)0;
    }
}

// c' = c l^(k - 1) + o, so that the luminance l goes to about l^k + o.
__kernel void KQ_calcPixelSyntheticExposePicture(KQ_ARGS)
{
    KQ_PIXEL
    const float v = prm->p[0][0];
    float k, o;
    if (v > 0.5f) {
        const float s = (v - 0.5f) * 2.0f;
        k = 1.0f / (1.0f + 2.0f * s);
        o = 0.5f * s;
    } else {
        const float s = (0.5f - v) * 2.0f;
        k = 1.0f + 2.0f * s;
        o = -0.125f * s;
    }
    const float off = o * 65535.0f;
    __global const ushort* px = src + 3 * i;
    const float R = px[0], G = px[1], B = px[2];
    const float l = prm->lumr * (R / 65535.0f) + prm->lumg * (G / 65535.0f) + prm->lumb * (B / 65535.0f);
    const float fi = (l + 0.001f) * 65535.0f;
    const int j = fi < 65535.0f ? (fi > 0.0f ? (int)fi : 0) : 65535;
    const float f = (float)pow((real)j / (real)65535, (real)k - (real)1);
    dst[3 * i] = StoreChannel(R * f + off);
    dst[3 * i + 1] = StoreChannel(G * f + off);
    dst[3 * i + 2] = StoreChannel(B * f + off);
}

// ---------------------------------------------------------------------------------------
// Noise reduction, continued.

// The 3 x 3 mean, blended with the pixel by how far its luminance lies from a mix of the
// window's mean luminance and its own (integer sums as the processor's).
__kernel void KQ_calcPixelSubDeNoiseAverage(KQ_ARGS)
{
    KQ_PIXEL
    const int wr = (int)(prm->lumr * 16383.0f), wg = (int)(prm->lumg * 16383.0f), wb = (int)(prm->lumb * 16383.0f);
    const float g = prm->p[0][0], f = prm->p[1][0];
    const float tbf = 16384.0f * f;
    const long tb = tbf == tbf && fabs(tbf) < 1e15f ? (long)tbf : 0;
    __global const ushort* c = src + 3 * i;
    const long l0 = LumIndexRaw(prm, c);
    long sr = 0, sg = 0, sb = 0, n = 0;
    for (int qy = y - 1; qy <= y + 1; ++qy) {
        if (qy < 0 || qy >= rows) continue;
        for (int qx = x - 1; qx <= x + 1; ++qx) {
            if (qx < 0 || qx >= width) continue;
            __global const ushort* q = src + ((size_t)qy * width + qx) * 3;
            sr += q[0];
            sg += q[1];
            sb += q[2];
            ++n;
        }
    }
    const long lm = ((wr * sr + wg * sg + wb * sb) / n) >> 14;
    const long yv = ((lm * tb + l0 * (16384 - tb)) >> 14) / n;
    const float inv = 1.0f / (float)n;
    const float vv = (float)abs(l0 - yv) * inv * (1.0f / 65535.0f);
    const float s[3] = {(float)sr, (float)sg, (float)sb};
    const float keep = ((1.0f - vv) * (1.0f - f) + vv) * g + (1.0f - g);
    for (int ch = 0; ch < 3; ++ch) dst[3 * i + ch] = WriteRaw(s[ch] * inv * f * (1.0f - vv) * g + (float)c[ch] * keep);
}

// The mean over the neighbourhood weighted by the spatial weight and 1 / (|dL| + 0.05), mixed
// with the pixel by the mean of |dL|^power; every row and column is visited (no step).
__kernel void KQ_calcPixelDeNoiseVariance(KQ_ARGS)
{
    KQ_PIXEL
    float rf = 50.0f * prm->p[0][0];
    rf = rf * prm->previewscalingfactor;
    rf = rf * prm->unit_kernel_multiplier;
    int r = rf == rf && rf < 100000.0f ? (rf > -1.0f ? (int)rf : 0) : (rf == rf ? 100000 : 0);
    const float scale = r > 0 ? 65535.0f / (float)(r * (2 * r)) : 32767.5f;
    if (r <= 0) r = 1;
    if (r > 500) r = 500;
    const float power = 0.999f * prm->p[1][0] + 0.001f;
    const int w14r = (int)(prm->lumr * 16384.0f), w14g = (int)(prm->lumg * 16384.0f), w14b = (int)(prm->lumb * 16384.0f);
    __global const ushort* c = src + 3 * i;
    const float cc[3] = {(float)c[0] * (1.0f / 65535.0f), (float)c[1] * (1.0f / 65535.0f),
                         (float)c[2] * (1.0f / 65535.0f)};
    const int l0 = clamp((int)((prm->lumr * cc[0] + prm->lumg * cc[1] + prm->lumb * cc[2]) * 65535.0f), 0, 65535);
    float tsum = 0.0f, wsum = 0.0f, sr = 0.0f, sg = 0.0f, sb = 0.0f;
    const int ky0 = max(-r, -y), ky1 = min(r, rows - 1 - y);
    for (int ky = ky0; ky <= ky1; ++ky) {
        const int L = clamp(prm->lx[ky + 500], 0, 500);
        const int kx0 = max(-L, -x), kx1 = min(L, width - 1 - x);
        for (int kx = kx0; kx <= kx1; ++kx) {
            __global const ushort* q = src + ((size_t)(y + ky) * width + (x + kx)) * 3;
            const int d = (int)abs(l0 - Lum14(q, w14r, w14g, w14b));
            const float u = (float)d * (1.0f / 65535.0f);
            const float wt = SpatialWeight(kx, ky, scale) * (1.0f / (u + 0.05f));
            tsum += wt * (float)pow((real)u, (real)power);
            sr += (float)q[0] * wt;
            sg += (float)q[1] * wt;
            sb += (float)q[2] * wt;
            wsum += wt;
        }
    }
    const float invw = 1.0f / wsum;
    const float m = invw * tsum;
    const float ms = invw * (1.0f / 65535.0f);
    const float mask = MaskCurve(prm->p[2], l0);
    const float s[3] = {sr, sg, sb};
    for (int ch = 0; ch < 3; ++ch) {
        const float e = cc[ch] * m + s[ch] * ms * (1.0f - m);
        dst[3 * i + ch] = WriteUnit((1.0f - mask) * cc[ch] + e * mask);
    }
}

// ---------------------------------------------------------------------------------------
// Weight-map blur: one box pass of radius r = int(p00 / p10) (held at width - 1) over the
// source map, 2r columns x - r + 1 .. x + r and then 2r rows likewise, edges repeated, each
// window sum S stored as ((S >> 8) * (65536 / 2r)) >> 8. That is the processor's result for a
// separate destination; in place the processor runs all p10 passes one on another, so the
// registry keeps that row on the processor. Without a radius the map is copied.
__kernel void KQ_calcPixelHDRlinBlurHorVer(KQ_ARGS)
{
    KQ_PIXEL
    const float total = prm->p[0][0], passes = prm->p[1][0];
    const float q = total / passes;
    int r = passes >= 1.0f && q >= 1.0f ? (q < 1.0e9f ? (int)q : 1000000000) : 0;
    r = min(r, width - 1);
    if (r < 1) {
        dst[i] = src[i];
        return;
    }
    const ulong g = (ulong)(65536 / (2 * r));
    ulong S = 0;
    for (int j = y - r + 1; j <= y + r; ++j) {
        __global const ushort* row = src + (size_t)clamp(j, 0, rows - 1) * width;
        ulong h = 0;
        for (int k = x - r + 1; k <= x + r; ++k) h += row[clamp(k, 0, width - 1)];
        S += ((h >> 8) * g) >> 8;
    }
    dst[i] = (ushort)(((S >> 8) * g) >> 8);
}

// ---------------------------------------------------------------------------------------
// Colour-space conversion in fixed point: RGB' = B * ((A * RGB) >> 8) >> 12 with A the first
// matrix (adapted from its white to the second's with the Bradford cone response) times 1024
// and B the second times 1024, each row of B nudged by at most 10 a coefficient so that greys
// stay grey. The matrices are the same for every pixel: each work-group searches the nudges
// together and shares them through local memory.

__constant double kBradford[9] = {0.8951f, 0.2664f, -0.1614f, -0.7502f, 1.7135f, 0.0367f, 0.0389f, -0.0685f, 1.0296f};

inline bool Inverse3(const double* m, double* out)
{
    const double a = m[0], b = m[1], c = m[2], d = m[3], e = m[4], f = m[5], g = m[6], h = m[7], i = m[8];
    const double det = a * (e * i - f * h) - b * (d * i - f * g) + c * (d * h - e * g);
    if (!(fabs(det) > 1e-12) || !isfinite(det)) return false;
    const double r = 1.0 / det;
    out[0] = (e * i - f * h) * r;
    out[1] = (c * h - b * i) * r;
    out[2] = (b * f - c * e) * r;
    out[3] = (f * g - d * i) * r;
    out[4] = (a * i - c * g) * r;
    out[5] = (c * d - a * f) * r;
    out[6] = (d * h - e * g) * r;
    out[7] = (b * g - a * h) * r;
    out[8] = (a * e - b * d) * r;
    return true;
}

inline void Mul3(const double* a, const double* b, double* out)
{
    for (int r = 0; r < 3; ++r)
        for (int c = 0; c < 3; ++c) out[r * 3 + c] = a[r * 3] * b[c] + a[r * 3 + 1] * b[3 + c] + a[r * 3 + 2] * b[6 + c];
}

// The first matrix adapted to the second's white in double precision; unchanged where the
// whites agree or no adaptation applies.
inline void AdaptedFirst(__global const float* rgbToXyz, __global const float* xyzToRgb, float* m1)
{
    double a[9], b[9], bInv[9], out[9];
    for (int k = 0; k < 9; ++k) {
        a[k] = rgbToXyz[k];
        b[k] = xyzToRgb[k];
        m1[k] = rgbToXyz[k];
    }
    if (!Inverse3(b, bInv)) return;
    double ws[3], wt[3];
    for (int r = 0; r < 3; ++r) {
        ws[r] = a[r * 3] + a[r * 3 + 1] + a[r * 3 + 2];
        wt[r] = bInv[r * 3] + bInv[r * 3 + 1] + bInv[r * 3 + 2];
    }
    bool differ = false;
    for (int k = 0; k < 3; ++k) {
        if (!isfinite(ws[k]) || !isfinite(wt[k])) return;
        if (fabs(ws[k] - wt[k]) > 1e-6 * fabs(wt[k])) differ = true;
    }
    if (!differ) return;
    double br[9], brInv[9];
    for (int k = 0; k < 9; ++k) br[k] = kBradford[k];
    if (!Inverse3(br, brInv)) return;
    double cs[3], ct[3];
    for (int r = 0; r < 3; ++r) {
        cs[r] = br[r * 3] * ws[0] + br[r * 3 + 1] * ws[1] + br[r * 3 + 2] * ws[2];
        ct[r] = br[r * 3] * wt[0] + br[r * 3 + 1] * wt[1] + br[r * 3 + 2] * wt[2];
    }
    for (int k = 0; k < 3; ++k)
        if (!(fabs(cs[k]) > 1e-12)) return;
    double scaled[9], adapt[9];
    for (int r = 0; r < 3; ++r)
        for (int c = 0; c < 3; ++c) scaled[r * 3 + c] = br[r * 3 + c] * (ct[r] / cs[r]);
    Mul3(brInv, scaled, adapt);
    Mul3(adapt, a, out);
    for (int k = 0; k < 9; ++k) m1[k] = (float)out[k];
}

// Rank of a nudge (d0, d1, d2), numbered n in the order d0, d1, d2 from -10 to 10: a nudge
// within 4 of the target first, by total change and then by error, else by error; among equals
// no nudge first, then the lower number.
inline ulong NudgeKey(long err, int cost, int n, bool zero)
{
    const ulong order = zero ? 0 : (ulong)n + 1;
    if (err <= 4) return ((ulong)cost << 50) | ((ulong)err << 14) | order;
    const ulong e = min((ulong)err, ((ulong)1 << 48) - 1);
    return ((ulong)1 << 63) | (e << 14) | order;
}

__kernel void KQ_calcPixelColorSpaceConversion(KQ_ARGS)
{
    __local ulong keys[3][256];
    __local int nudge[9];
    const int x = get_global_id(0), y = get_global_id(1);
    const int lid = get_local_id(1) * get_local_size(0) + get_local_id(0);
    const int lsz = get_local_size(0) * get_local_size(1);
    const int searchers = min(lsz, 256);

    float m1[9];
    AdaptedFirst(prm->p[3], prm->p[4], m1);
    int a[9], s[3], b0[9];
    double w[3];
    long target[3], base[3];
    for (int r = 0; r < 3; ++r) {
        s[r] = 0;
        for (int c = 0; c < 3; ++c) {
            a[r * 3 + c] = (int)round((double)m1[r * 3 + c] * 1024.0);
            s[r] += a[r * 3 + c];
        }
        w[r] = (double)m1[r * 3] + (double)m1[r * 3 + 1] + (double)m1[r * 3 + 2];
    }
    for (int k = 0; k < 3; ++k) {
        double response = 0.0;
        for (int j = 0; j < 3; ++j) {
            b0[k * 3 + j] = (int)round((double)prm->p[4][k * 3 + j] * 1024.0);
            response += (double)prm->p[4][k * 3 + j] * w[j];
        }
        target[k] = (long)round(response * 1048576.0);
        base[k] = (long)b0[k * 3] * s[0] + (long)b0[k * 3 + 1] * s[1] + (long)b0[k * 3 + 2] * s[2];
    }

    if (lid < searchers) {
        ulong best[3] = {ULONG_MAX, ULONG_MAX, ULONG_MAX};
        for (int n = lid; n < 21 * 21 * 21; n += searchers) {
            const int d0 = n / 441 - 10, d1 = (n / 21) % 21 - 10, d2 = n % 21 - 10;
            const int cost = abs(d0) + abs(d1) + abs(d2);
            for (int k = 0; k < 3; ++k) {
                const long v = target[k] - base[k] - (long)d0 * s[0] - (long)d1 * s[1] - (long)d2 * s[2];
                const long err = v < 0 ? -v : v;
                best[k] = min(best[k], NudgeKey(err, cost, n, cost == 0));
            }
        }
        for (int k = 0; k < 3; ++k) keys[k][lid] = best[k];
    }
    barrier(CLK_LOCAL_MEM_FENCE);
    if (lid == 0) {
        for (int k = 0; k < 3; ++k) {
            ulong m = keys[k][0];
            for (int j = 1; j < searchers; ++j) m = min(m, keys[k][j]);
            const int order = (int)(m & 0x3FFF);
            const int n = order == 0 ? 10 * 441 + 10 * 21 + 10 : order - 1;
            nudge[k * 3] = n / 441 - 10;
            nudge[k * 3 + 1] = (n / 21) % 21 - 10;
            nudge[k * 3 + 2] = n % 21 - 10;
        }
    }
    barrier(CLK_LOCAL_MEM_FENCE);
    if (x >= width || y >= rows) return;

    int b[9];
    for (int k = 0; k < 9; ++k) b[k] = b0[k] + nudge[k];
    const size_t i = (size_t)y * (size_t)width + (size_t)x;
    const long R = src[3 * i], G = src[3 * i + 1], B = src[3 * i + 2];
    const long X = (R * a[0] + G * a[1] + B * a[2]) >> 8;
    const long Y = (R * a[3] + G * a[4] + B * a[5]) >> 8;
    const long Z = (R * a[6] + G * a[7] + B * a[8]) >> 8;
    for (int k = 0; k < 3; ++k)
        dst[3 * i + k] = (ushort)clamp((X * b[k * 3] + Y * b[k * 3 + 1] + Z * b[k * 3 + 2]) >> 12, 0L, 65535L);
}
