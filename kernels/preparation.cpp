// Exposure preparation.
//  - Pre-pass, per pixel: local luminance noise reduction over the 3 x 3 block, dark to grey
//    c' = g (c (1 - t) + t Q) + (1 - g) c with t = ((0.5 - Q) * 2)^2 for Q < 0.5, white
//    balance c' = c (m - white_c) with m = mean(white) + 1, then RGB' = M2 * (M1 * RGB).
//  - Colour-space conversion: RGB' = M2 * (M1 * RGB) in 10-bit fixed point.
//  - Re-exposure: v' = (v / 65535)^e * 65535, e = (1.5 - target)^1.3 / (1.5 - current)^1.3.
//  - Synthetic exposure: c' = c * l^(k - 1) + o, which maps the luminance l to about l^k + o.
// M1 is first adapted (Bradford) from its own white to the white of M2 so that greys stay grey.
#include "kernels/preparation.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstring>
#include <new>

#include "kernels/colorspaces.h"
#include "kernels/filterframe.h"

namespace {

// Parameters of one call, filled by the entry functions below and read by the pixel tasks through
// the global s_pv rather than through the task's taskvalues pointer.
struct PrepTaskValues {
    int sizex, sizey;
    const unsigned short* source;
    unsigned short* dest;
    unsigned short* scratch;
    bool panorama;
    float denoise, denoise4, denoiseRoot;  // p[0][0], p[0][0]^4, p[0][0]^0.25
    float darkToGrey;
    float white[3], whiteMean;
    float lum[3];
    int ilum[3];                           // luminance weights * 16383
    float m1[9], m2[9];                    // float matrices, m1 white-adapted
    int a[9], b[9];                        // fixed-point matrices
    unsigned short* curve;
    float brighten, offset;                // synthetic exposure: branch flag, offset o
};
// Each entry function overwrites this before it starts its passes, so the tasks always see the
// values of the latest call.
PrepTaskValues s_pv;

inline unsigned short StoreChannel(float v)
{
    // Clamps to 0..65535 and truncates toward zero, for example 70000 to 65535, -3 to 0 and 1234.9
    // to 1234; a NaN fails v > 0 and stores 0.
    return v > 0.0f ? (v < 65535.0f ? (unsigned short)(int)v : (unsigned short)65535) : (unsigned short)0;
}

using KQFilter::WrapIndex;

// m1 is p[3] adapted from its own white to the white of p[4]. m2 is p[4] copied as it is, so both
// must hold nine floats.
void SetupMatrices(const KQ_Params* params)
{
    KQ_ColorSpaceAdaptWhite(params->p[3], params->p[4], s_pv.m1);
    std::memcpy(s_pv.m2, params->p[4], sizeof s_pv.m2);
}

// ---------------------------------------------------------------------------------------
// Pre-pass.

void KQ_Task_calcPixelCombinedPrePass(TaskFuncParams t)
{
    const PrepTaskValues& v = s_pv;
    const int w = v.sizex, h = v.sizey;
    const float lr = v.lum[0], lg = v.lum[1], lb = v.lum[2];
    const int ir = v.ilum[0], ig = v.ilum[1], ib = v.ilum[2];
    const float u = v.denoiseRoot, g = v.darkToGrey;
    // A larger spread drives flat to 0 at a smaller luminance range. For example, strength 0.5
    // gives 0.5^4 = 0.0625 and spread 10.375, strength 1 gives 1 and strength 0 gives 11.
    const float spread = 1.0f + (1.0f - v.denoise4) * 10.0f;
    // White values (0.9, 1.0, 1.1) give whiteMean 1.99999 and factors 1.09999, 0.99999 and
    // 0.89999, so the channel with the smaller white value gets the larger gain.
    const float wr = v.whiteMean - v.white[0], wg = v.whiteMean - v.white[1], wb = v.whiteMean - v.white[2];
    const float* m1 = v.m1;
    const float* m2 = v.m2;
    for (int y = t.first; y < t.end; ++y) {
        for (int x = 0; x < w; ++x) {
            const unsigned short* px = v.source + ((size_t)y * w + x) * 3;
            float R = px[0], G = px[1], B = px[2];
            // Q is the weighted luminance divided by 65535. It is recomputed after noise
            // reduction.
            float Q = (lr * R + lg * G + lb * B) / 65535.0f;

            if (v.denoise >= 0.0f) {
                // ymin starts above any reachable Yn, so the first sample sets it. n counts the
                // samples taken, for the mean.
                int ymax = 0, ymin = 65535 * 4, n = 0;
                long long sum = 0;
                // Only pixels with all eight neighbours inside the picture take this path, and it
                // always reads 9 samples.
                if (x > 0 && y > 0 && x < w - 1 && y < h - 1) {
                    // Inside the picture the block needs neither clipping nor wrapping.
                    const unsigned short* row0 = px - (size_t)w * 3 - 3;
                    for (int dy = 0; dy < 3; ++dy, row0 += (size_t)w * 3)
                        for (int dx = 0; dx < 3; ++dx) {
                            const unsigned short* q = row0 + dx * 3;
                            // Fixed-point luminance with the weights scaled by 16383. 65535 *
                            // 16383 * 3 is about 3.22e9, which still fits in 32-bit unsigned, and
                            // >> 14 brings the sum back to the 0..65535 scale.
                            const int Yn = (int)(((unsigned)q[0] * (unsigned)ir + (unsigned)q[1] * (unsigned)ig + (unsigned)q[2] * (unsigned)ib) >> 14);
                            ymax = std::max(ymax, Yn);
                            ymin = std::min(ymin, Yn);
                            sum += Yn;
                        }
                    n = 9;
                } else {
                    // At the border, panorama mode passes indices through WrapIndex. Otherwise
                    // neighbours outside the picture are skipped, so n drops to 6 on an edge and 4
                    // at a corner of a picture at least 2 x 2.
                    for (int dy = -1; dy <= 1; ++dy) {
                        int yy = y + dy;
                        if (v.panorama)
                            yy = WrapIndex(yy, h);
                        else if (yy < 0 || yy >= h)
                            continue;
                        for (int dx = -1; dx <= 1; ++dx) {
                            int xx = x + dx;
                            if (v.panorama)
                                xx = WrapIndex(xx, w);
                            else if (xx < 0 || xx >= w)
                                continue;
                            const unsigned short* q = v.source + ((size_t)yy * w + xx) * 3;
                            const int Yn = (int)(((unsigned)q[0] * (unsigned)ir + (unsigned)q[1] * (unsigned)ig + (unsigned)q[2] * (unsigned)ib) >> 14);
                            ymax = std::max(ymax, Yn);
                            ymin = std::min(ymin, Yn);
                            sum += Yn;
                            ++n;
                        }
                    }
                }
                // A perfectly flat block (range 0) leaves the pixel untouched.
                if (ymax - ymin >= 1) {
                    // A range of 3277 (about 0.05) with spread 10.375 gives 0.519 and flat =
                    // 0.481. Once range * spread reaches 65535, flat is 0 and the step has no
                    // effect.
                    const float flat = 1.0f - std::min((float)(ymax - ymin) / 65535.0f * spread, 1.0f);
                    // This is the block mean over the centre luminance, with Q truncated to an
                    // integer level. The 0.001 keeps the divisor nonzero for a black centre. A
                    // mean of 0.3 over a centre of 0.2 gives about 1.49.
                    const float ratio = ((float)sum / (float)n / 65535.0f) /
                                        ((float)(int)(Q * 65535.0f) / 65535.0f + 0.001f);
                    // The flat share scales all three channels by the same ratio, which moves the
                    // luminance toward the block mean and keeps the channel ratios. u =
                    // strength^0.25 then blends the result with the input.
                    R = u * (R * (1.0f - flat) + R * ratio * flat) + (1.0f - u) * R;
                    G = u * (G * (1.0f - flat) + G * ratio * flat) + (1.0f - u) * G;
                    B = u * (B * (1.0f - flat) + B * ratio * flat) + (1.0f - u) * B;
                    // The dark-to-grey step below must see the denoised luminance.
                    Q = (lr * R + lg * G + lb * B) / 65535.0f;
                }
            }

            // t falls from 1 at Q = 0 to 0 at Q = 0.5. For Q = 0.25, d = 0.5, tt = 0.25 and grey
            // is about 4096, so with g = 1, R becomes 0.75 R + 4096.
            if (Q < 0.5f) {
                const float d = (0.5f - Q) * 2.0f;
                const float tt = d * d;
                const float grey = tt * Q * 65535.0f;
                R = g * (R * (1.0f - tt) + grey) + (1.0f - g) * R;
                G = g * (G * (1.0f - tt) + grey) + (1.0f - g) * G;
                B = g * (B * (1.0f - tt) + grey) + (1.0f - g) * B;
            }

            R *= wr;
            G *= wg;
            B *= wb;

            // The intermediate XYZ values stay unclamped floats. Only the final store clamps to
            // 0..65535.
            const float X = m1[0] * R + m1[1] * G + m1[2] * B;
            const float Y = m1[3] * R + m1[4] * G + m1[5] * B;
            const float Z = m1[6] * R + m1[7] * G + m1[8] * B;
            // This is the staged area when noise reduction is on, and dest otherwise, because
            // s_pv.scratch is set to out.
            unsigned short* out = v.scratch + ((size_t)y * w + x) * 3;
            out[0] = StoreChannel(m2[0] * X + m2[1] * Y + m2[2] * Z);
            out[1] = StoreChannel(m2[3] * X + m2[4] * Y + m2[5] * Z);
            out[2] = StoreChannel(m2[6] * X + m2[7] * Y + m2[8] * Z);
        }
    }
}

// Copies the rows of this task's range from the staged area to dest. It runs only after the whole
// main pass, because that pass reads neighbours from the source.
void KQ_Task_copyScratch(TaskFuncParams t)
{
    const size_t row = (size_t)s_pv.sizex * 3;
    std::memcpy(s_pv.dest + (size_t)t.first * row, s_pv.scratch + (size_t)t.first * row,
                (size_t)(t.end - t.first) * row * sizeof(unsigned short));
}

// ---------------------------------------------------------------------------------------
// Colour-space conversion in fixed point.

inline unsigned short StoreFixed(long long v) { return (unsigned short)(v < 0 ? 0 : (v > 65535 ? 65535 : v)); }

void KQ_Task_calcPixelColorSpaceConversion(TaskFuncParams t)
{
    const int* a = s_pv.a;
    const int* b = s_pv.b;
    const size_t w = (size_t)s_pv.sizex;
    for (int y = t.first; y < t.end; ++y) {
        const unsigned short* src = s_pv.source + (size_t)y * w * 3;
        unsigned short* out = s_pv.dest + (size_t)y * w * 3;
        // Each output pixel depends only on its own three inputs, which are read before they are
        // written, so source may equal dest.
        for (size_t x = 0; x < w; ++x) {
            const int R = src[3 * x], G = src[3 * x + 1], B = src[3 * x + 2];
            // Negative intermediates pass through both shifts and are clamped to 0 only by
            // StoreFixed.
            const long long X = ((long long)R * a[0] + (long long)G * a[1] + (long long)B * a[2]) >> 8;
            const long long Y = ((long long)R * a[3] + (long long)G * a[4] + (long long)B * a[5]) >> 8;
            const long long Z = ((long long)R * a[6] + (long long)G * a[7] + (long long)B * a[8]) >> 8;
            out[3 * x] = StoreFixed((X * b[0] + Y * b[1] + Z * b[2]) >> 12);
            out[3 * x + 1] = StoreFixed((X * b[3] + Y * b[4] + Z * b[5]) >> 12);
            out[3 * x + 2] = StoreFixed((X * b[6] + Y * b[7] + Z * b[8]) >> 12);
        }
    }
}

// ---------------------------------------------------------------------------------------
// Re-exposure through a 16-bit curve.

struct CurveValues {
    unsigned short* curve;
    double exponent;
};
CurveValues s_curve;

void KQ_TaskPre_calcPixelReExposePicture(TaskFuncParams t)
{
    for (int j = t.first; j < t.end; ++j) {
        // With exponent 2, j = 32768 gives 0.25 * 65535, which stores 16383.
        const double v = std::pow((double)j / 65535.0, s_curve.exponent) * 65535.0;
        s_curve.curve[j] = v > 0.0 ? (v < 65535.0 ? (unsigned short)(int)v : (unsigned short)65535) : (unsigned short)0;
    }
}

void KQ_Task_calcPixelReExposePicture(TaskFuncParams t)
{
    const unsigned short* curve = s_curve.curve;
    const size_t row = (size_t)s_pv.sizex * 3;
    for (int y = t.first; y < t.end; ++y) {
        const unsigned short* src = s_pv.source + (size_t)y * row;
        unsigned short* out = s_pv.dest + (size_t)y * row;
        // All three channels go through the same 65536-entry curve. Each value is read before its
        // own slot is written, so the pass works in place.
        for (size_t i = 0; i < row; ++i) out[i] = curve[src[i]];
    }
}

// ---------------------------------------------------------------------------------------
// Synthetic exposure: KQ_temp_table[j] = (j/65535)^(k - 1).

struct SyntheticValues {
    // Negative when brightening, since k < 1 there.
    double power;  // k - 1
    float offset;  // o
};
SyntheticValues s_syn;

void KQ_TaskPre1_calcPixelSyntheticExposePicture(TaskFuncParams t)
{
    // Entry j holds the factor for luminance j / 65535. It must be filled before the row pass
    // reads it.
    for (int j = t.first; j < t.end; ++j) KQ_temp_table[j] = (float)std::pow((double)j / 65535.0, s_syn.power);
}

// c' = c * f + o on the 0..65535 scale; `Brighten` selects which side can leave the range.
template <bool Brighten>
void SyntheticRows(TaskFuncParams t)
{
    const size_t w = (size_t)s_pv.sizex;
    const float lr = s_pv.lum[0], lg = s_pv.lum[1], lb = s_pv.lum[2];
    // The offset is scaled to the 0..65535 channel range.
    const float o = s_syn.offset * 65535.0f;
    for (int y = t.first; y < t.end; ++y) {
        const unsigned short* src = s_pv.source + (size_t)y * w * 3;
        unsigned short* out = s_pv.dest + (size_t)y * w * 3;
        for (size_t x = 0; x < w; ++x) {
            const float R = src[3 * x], G = src[3 * x + 1], B = src[3 * x + 2];
            const float l = lr * (R / 65535.0f) + lg * (G / 65535.0f) + lb * (B / 65535.0f);
            // The added 0.001 puts a black pixel at index 65 (0.001 * 65535 = 65.5), not at 0.
            const float fi = (l + 0.001f) * 65535.0f;
            const float f = KQ_temp_table[fi < 65535.0f ? (fi > 0.0f ? (int)fi : 0) : 65535];
            // One factor serves all three channels and one offset is added to each, so the scaling
            // keeps the channel ratios.
            const float c[3] = {R * f + o, G * f + o, B * f + o};
            for (int k = 0; k < 3; ++k) {
                if (Brighten)
                    out[3 * x + k] = c[k] > 65535.0f ? (unsigned short)65535 : StoreChannel(c[k]);
                else
                    out[3 * x + k] = c[k] < 0.0f ? (unsigned short)0 : StoreChannel(c[k]);
            }
        }
    }
}

// The brighten variant, chosen when p[0][0] > 0.5; Task2 handles every other value.
void KQ_Task1_calcPixelSyntheticExposePicture(TaskFuncParams t) { SyntheticRows<true>(t); }
void KQ_Task2_calcPixelSyntheticExposePicture(TaskFuncParams t) { SyntheticRows<false>(t); }

void SetupCommon(int sizex, int sizey, unsigned short* source, unsigned short* dest, const KQ_Params* params)
{
    s_pv.sizex = sizex;
    s_pv.sizey = sizey;
    s_pv.source = source;
    s_pv.dest = dest;
    s_pv.scratch = nullptr;
    s_pv.lum[0] = params->lumr;
    s_pv.lum[1] = params->lumg;
    s_pv.lum[2] = params->lumb;
    for (int k = 0; k < 3; ++k) s_pv.ilum[k] = std::clamp((int)(s_pv.lum[k] * 16383.0f), 0, 16383);
}

// The row range is left at 0..0 for the pass runner to fill.
TaskFuncParams Base(KQ_Params* params) { return TaskFuncParams{0, 0, params, &s_pv}; }

}  // namespace

extern "C" {

int KQ_calcPixelCombinedPrePass(int sizex, int sizey, unsigned short* source, unsigned short* dest, int, int,
                                KQ_Params* params)
{
    // The noise reduction reads a neighbourhood of the source: staged, also out of place.
    // Without it every pixel reads only itself and is written straight to the destination.
    const bool neighbourhood = params->p[0][0] >= 0.0f;
    unsigned short* out = dest;
    if (neighbourhood) {
        // The area holds a whole picture at 6 bytes a pixel. A failed allocation returns before
        // any global state is touched.
        const size_t bytes = KQFilter::PictureBytes(sizex, sizey, 6);
        void* scratch = KQFilter::Scratch(bytes);
        if (!scratch) return KQ_ERR_NOMEMORY;
        out = KQFilter::Stage(scratch, source, dest, bytes, true).out;
    }
    SetupCommon(sizex, sizey, source, dest, params);
    // This must come after SetupCommon, which resets scratch to nullptr.
    s_pv.scratch = out;
    s_pv.panorama = KQ_UI_GetPanoramaMode() != 0;
    s_pv.denoise = params->p[0][0];
    // Computed even when noise reduction is off; it is used only inside the noise-reduction block.
    s_pv.denoise4 = std::pow(s_pv.denoise, 4.0f);
    // The guard avoids a fractional power of a negative strength, which would give NaN.
    s_pv.denoiseRoot = s_pv.denoise >= 0.0f ? std::pow(s_pv.denoise, 0.25f) : 0.0f;
    s_pv.darkToGrey = params->p[1][0];
    for (int k = 0; k < 3; ++k) s_pv.white[k] = params->p[2][k];
    // 0.33333 rather than 1/3: white values 1, 1, 1 scale every channel by 0.99999.
    s_pv.whiteMean = (s_pv.white[0] + s_pv.white[1] + s_pv.white[2]) * 0.33333f + 1.0f;
    // The matrices are set after the other fields; the main pass reads all of them.
    SetupMatrices(params);

    KQ_RunMainPass(KQ_Task_calcPixelCombinedPrePass, Base(params), sizey, 0);
    // The copy back as row tasks: a 24-megapixel copy is memory bound on one thread.
    if (neighbourhood) KQ_RunRowPass(KQ_Task_copyScratch, Base(params), sizey);
    return KQ_OK;
}

int KQ_calcPixelColorSpaceConversion(int sizex, int sizey, unsigned short* source, unsigned short* dest, int, int,
                                     KQ_Params* params)
{
    SetupCommon(sizex, sizey, source, dest, params);
    SetupMatrices(params);
    // Needs the white-adapted m1 from SetupMatrices, so the order of these two calls matters.
    KQ_ColorSpaceFixedPoint(s_pv.m1, s_pv.m2, s_pv.a, s_pv.b);
    KQ_RunMainPass(KQ_Task_calcPixelColorSpaceConversion, Base(params), sizey, 0);
    return KQ_OK;
}

int KQ_calcPixelReExposePicture(int sizex, int sizey, unsigned short* source, unsigned short* dest, int, int,
                                KQ_Params* params)
{
    // One entry for each 16-bit value. The curve is freed only after both passes have finished
    // with it.
    unsigned short* curve = new (std::nothrow) unsigned short[65536];
    if (!curve) return KQ_ERR_NOMEMORY;
    SetupCommon(sizex, sizey, source, dest, params);
    // Current 0.5 and target 0.5 give e = 1, the identity. Target 0.7 gives 0.8^1.3, about 0.75,
    // and an exponent below 1 brightens.
    const float e = std::pow(1.5f - params->p[1][0], 1.3f) / std::pow(1.5f - params->p[0][0], 1.3f);
    s_curve.curve = curve;
    s_curve.exponent = e;
    // The curve has to be complete before any row is mapped through it.
    KQ_RunValuePass(KQ_TaskPre_calcPixelReExposePicture, Base(params));
    KQ_RunRowPass(KQ_Task_calcPixelReExposePicture, Base(params), sizey);
    delete[] curve;
    return KQ_OK;
}

int KQ_calcPixelSyntheticExposePicture(int sizex, int sizey, unsigned short* source, unsigned short* dest, int,
                                       int, KQ_Params* params)
{
    SetupCommon(sizex, sizey, source, dest, params);
    const float v = params->p[0][0];
    // v = 0.75 gives s = 0.5, k = 0.5 and o = 0.25. v = 0.25 gives k = 2 and o = -0.0625. v = 0.5
    // falls to the else branch with s = 0, giving k = 1 and o = 0, the identity.
    const bool brighten = v > 0.5f;
    float k, o;
    if (brighten) {
        const float s = (v - 0.5f) * 2.0f;
        k = 1.0f / (1.0f + 2.0f * s);
        o = 0.5f * s;
    } else {
        const float s = (0.5f - v) * 2.0f;
        k = 1.0f + 2.0f * s;
        o = -0.125f * s;
    }
    s_syn.power = (double)k - 1.0;
    s_syn.offset = o;
    // The factor table is filled before the row pass, which reads it for every pixel.
    KQ_RunValuePass(KQ_TaskPre1_calcPixelSyntheticExposePicture, Base(params));
    KQ_RunRowPass(brighten ? KQ_Task1_calcPixelSyntheticExposePicture : KQ_Task2_calcPixelSyntheticExposePicture,
                  Base(params), sizey);
    return KQ_OK;
}

int KQ_calcPixeldarktogrey(int sizex, int sizey, unsigned short* source, unsigned short* dest, int, int,
                           KQ_Params* params)
{
    const size_t bytes = KQFilter::PictureBytes(sizex, sizey, 6);
    void* area = KQFilter::Scratch(bytes);
    if (!area) return KQ_ERR_NOMEMORY;
    const KQFilter::SStaged staged = KQFilter::Stage(area, source, dest, bytes, true);
    unsigned short* scratch = staged.out;
    const float lr = params->lumr, lg = params->lumg, lb = params->lumb;
    for (int y = 0; y < sizey; ++y) {
        // Runs row by row on the calling thread, reporting progress before each row.
        KQFilter::RowProgress(y, sizey);
        for (int x = 0; x < sizex; ++x) {
            const size_t i = ((size_t)y * sizex + x) * 3;
            const float R = source[i], G = source[i + 1], B = source[i + 2];
            const float l = lr * (R / 65535.0f) + lg * (G / 65535.0f) + lb * (B / 65535.0f);
            // The same curve as the pre-pass at full strength, without white balance or matrices.
            // Pixels at or above 0.5 are copied unchanged.
            if (l < 0.5f) {
                const float d = (0.5f - l) * 2.0f;
                const float t = d * d;
                const float grey = t * l * 65535.0f;
                scratch[i] = StoreChannel(R * (1.0f - t) + grey);
                scratch[i + 1] = StoreChannel(G * (1.0f - t) + grey);
                scratch[i + 2] = StoreChannel(B * (1.0f - t) + grey);
            } else {
                scratch[i] = source[i];
                scratch[i + 1] = source[i + 1];
                scratch[i + 2] = source[i + 2];
            }
        }
    }
    // Called only once every row has been written to the staged area.
    staged.Commit();
    return KQ_OK;
}

}  // extern "C"
