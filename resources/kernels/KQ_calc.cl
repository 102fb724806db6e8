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
