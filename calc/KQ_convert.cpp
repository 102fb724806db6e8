// FreeImage bitmaps <-> 16-bit picture buffers, and the delta/plane transform of project data.
//
//   8-bit:   v16 = b * 256
//   16-bit:  copied
//   float:   v16 = trunc(((v - min) / range)^(1 / (gamma + add)) * 65535), clamped to 0..65535
//   to float: f = (v16 / 65535)^gamma
// Buffer row y is FreeImage scanline height - 1 - y in every direction.
#include "calc/KQ_convert.h"

#include <cfloat>
#include <cmath>
#include <cstdio>
#include <cstring>
#include <new>

#include "calc/kernelthreads.h"

namespace {

// Values of one conversion, handed to its row tasks. Each call has its own record.
struct ConvertValues {
    int width;
    int height;
    int pitch;          // bytes from one scanline to the next
    int bytesPerPixel;  // 8-bit bitmaps: 3 or 4
    FIBITMAP* bitmap;
    unsigned short* picture;
    float exponent;
    float minimum;
    float range;
    const float* gammaTable;  // torgbf: (v / 65535)^gamma for every v, or null
    float gamma;
    int channels;  // float and 16-bit bitmaps: values a pixel (1, 3 or 4)
    bool serial;   // run on the calling thread
};

// The one threading road of every conversion: row ranges on Qt's pool with a task group of
// the call's own (conversions run on several threads at once), or on the calling thread for
// small pictures and when the caller asks for it.
void RunConversion(void (*task)(TaskFuncParams), ConvertValues* values)
{
    long long work = (long long)values->width * values->height;
    kq::ForRowRanges(values->height, kq::TasksForRows(values->height),
                     !values->serial && work >= kq::kParallelThreshold,
                     [task, values](int first, int end) { task(TaskFuncParams{first, end, nullptr, values}); });
}

inline unsigned short FloatTo16(float t)
{
    // A NaN compares false everywhere and lands on 0.
    if (t > 65535.0f) return 65535;
    if (t >= 0.0f) return (unsigned short)(int)t;
    return 0;
}

}  // namespace

extern "C" {

void KQ_taskown_FreeImage_frombitmap(TaskFuncParams t)
{
    const ConvertValues* v = static_cast<const ConvertValues*>(t.taskvalues);
    const int w = v->width, bpp = v->bytesPerPixel;
    for (int s = t.first; s < t.end; ++s) {
        const BYTE* line = FreeImage_GetScanLine(v->bitmap, s);
        unsigned short* out = v->picture + (size_t)(v->height - 1 - s) * w * 3;
        if (bpp == 3) {
            for (int x = 0; x < w; ++x) {
                out[3 * x + 0] = (unsigned short)(line[3 * x + 2] << 8);
                out[3 * x + 1] = (unsigned short)(line[3 * x + 1] << 8);
                out[3 * x + 2] = (unsigned short)(line[3 * x + 0] << 8);
            }
        } else {
            for (int x = 0; x < w; ++x) {
                const BYTE* p = line + (size_t)x * bpp;
                out[3 * x + 0] = (unsigned short)(p[2] << 8);
                out[3 * x + 1] = (unsigned short)(p[1] << 8);
                out[3 * x + 2] = (unsigned short)(p[0] << 8);
            }
        }
    }
}

void KQ_taskown_FreeImage_fromrgb16(TaskFuncParams t)
{
    const ConvertValues* v = static_cast<const ConvertValues*>(t.taskvalues);
    const BYTE* bits = FreeImage_GetBits(v->bitmap);
    const size_t rowBytes = (size_t)v->width * 6;
    for (int s = t.first; s < t.end; ++s)
        std::memcpy(v->picture + (size_t)(v->height - 1 - s) * v->width * 3, bits + (size_t)s * v->pitch, rowBytes);
}

void KQ_taskown_FreeImage_fromrgbf(TaskFuncParams t)
{
    const ConvertValues* v = static_cast<const ConvertValues*>(t.taskvalues);
    const BYTE* bits = FreeImage_GetBits(v->bitmap);
    const int n = v->width * 3;
    const float minimum = v->minimum, range = v->range, exponent = v->exponent;
    const int channels = v->channels > 0 ? v->channels : 3;
    for (int s = t.first; s < t.end; ++s) {
        const float* in = reinterpret_cast<const float*>(bits + (size_t)s * v->pitch);
        unsigned short* out = v->picture + (size_t)(v->height - 1 - s) * n;
        if (channels == 3) {
            for (int i = 0; i < n; ++i) out[i] = FloatTo16(std::pow((in[i] - minimum) / range, exponent) * 65535.0f);
        } else {
            // Grey (one value) or RGBA (alpha ignored).
            for (int x = 0; x < v->width; ++x)
                for (int c = 0; c < 3; ++c) {
                    const float f = in[(size_t)x * channels + (channels >= 3 ? c : 0)];
                    out[3 * x + c] = FloatTo16(std::pow((f - minimum) / range, exponent) * 65535.0f);
                }
        }
    }
}

// 16-bit grey (one value) or RGBA (alpha dropped) scanlines.
void KQ_taskown_FreeImage_from16(TaskFuncParams t)
{
    const ConvertValues* v = static_cast<const ConvertValues*>(t.taskvalues);
    const BYTE* bits = FreeImage_GetBits(v->bitmap);
    const int channels = v->channels;
    for (int s = t.first; s < t.end; ++s) {
        const unsigned short* in = reinterpret_cast<const unsigned short*>(bits + (size_t)s * v->pitch);
        unsigned short* out = v->picture + (size_t)(v->height - 1 - s) * v->width * 3;
        for (int x = 0; x < v->width; ++x)
            for (int c = 0; c < 3; ++c) out[3 * x + c] = in[(size_t)x * channels + (channels >= 3 ? c : 0)];
    }
}

void KQ_taskown_FreeImage_torgbf(TaskFuncParams t)
{
    const ConvertValues* v = static_cast<const ConvertValues*>(t.taskvalues);
    BYTE* bits = FreeImage_GetBits(v->bitmap);
    const int n = v->width * 3;
    for (int s = t.first; s < t.end; ++s) {
        float* out = reinterpret_cast<float*>(bits + (size_t)s * v->pitch);
        const unsigned short* in = v->picture + (size_t)(v->height - 1 - s) * n;
        if (v->gammaTable) {
            for (int i = 0; i < n; ++i) out[i] = v->gammaTable[in[i]];
        } else {
            for (int i = 0; i < n; ++i) out[i] = std::pow((float)in[i] * (1.0f / 65535.0f), v->gamma);
        }
    }
}

namespace {

// What every conversion from a bitmap into the picture is told.
ConvertValues FromValues(int width, int height, FIBITMAP* source, int pitch, unsigned short* destination, bool serial)
{
    ConvertValues v{};
    v.width = width;
    v.height = height;
    v.pitch = pitch;
    v.bitmap = source;
    v.picture = destination;
    v.serial = serial;
    return v;
}

void FromBitmap(int width, int height, FIBITMAP* source, int pitch, unsigned short* destination, bool serial)
{
    if (width <= 0 || height <= 0) return;
    ConvertValues v = FromValues(width, height, source, pitch, destination, serial);
    v.bytesPerPixel = (int)(FreeImage_GetLine(source) / (unsigned)width);
    RunConversion(KQ_taskown_FreeImage_frombitmap, &v);
}

void From16(int width, int height, FIBITMAP* source, int pitch, int channels, unsigned short* destination, bool serial)
{
    if (width <= 0 || height <= 0) return;
    ConvertValues v = FromValues(width, height, source, pitch, destination, serial);
    v.channels = channels;
    RunConversion(channels == 3 ? KQ_taskown_FreeImage_fromrgb16 : KQ_taskown_FreeImage_from16, &v);
}

// Float bitmaps of 1, 3 or 4 values a pixel (the first three, or the one, are converted).
void FromFloat(int width, int height, FIBITMAP* source, int pitch, int channels, unsigned short* destination,
               bool serial)
{
    const int used = channels >= 3 ? 3 : 1;
    // An empty picture reports the start values 1e8 and 0. The search itself starts from the
    // largest float, so pictures whose components all exceed 1e8 still find their minimum
    // (a uniform 1e9 picture is black, not white).
    float minimum = 100000000.0f, maximum = 0.0f;
    if (width > 0 && height > 0) {
        minimum = FLT_MAX;
        // Clear negative and non-finite components in the bitmap, then find the range.
        // Min and max do not depend on the order, so per-range partials are exact.
        BYTE* bits = FreeImage_GetBits(source);
        QVarLengthArray<kq::RowRange, 128> ranges;
        int parts = kq::SplitRows(height, kq::TasksForRows(height), ranges);
        QVarLengthArray<float, 128> mins(parts), maxs(parts);
        auto search = [&](int k) {
            float lo = FLT_MAX, hi = 0.0f;
            for (int s = ranges[k].first; s < ranges[k].end; ++s) {
                float* row = reinterpret_cast<float*>(bits + (size_t)s * pitch);
                for (int x = 0; x < width; ++x)
                    for (int c = 0; c < used; ++c) {
                        float& f = row[(size_t)x * channels + c];
                        float value = f;
                        if (!(value >= 0.0f) || value == INFINITY) f = value = 0.0f;
                        if (value < lo) lo = value;
                        if (value > hi) hi = value;
                    }
            }
            mins[k] = lo;
            maxs[k] = hi;
        };
        bool parallel = !serial && (long long)width * height >= kq::kParallelThreshold;
        kq::ForRowRanges(parts, parts, parallel, [&](int first, int end) {
            for (int k = first; k < end; ++k) search(k);
        });
        for (int k = 0; k < parts; ++k) {
            if (mins[k] < minimum) minimum = mins[k];
            if (maxs[k] > maximum) maximum = maxs[k];
        }
    }
    if (!(minimum < maximum)) maximum = minimum + 0.001f;
    float range = maximum - minimum;
    float addition = range <= 1.0f ? 0.0f : std::log(std::log(range) + 1.0f);
    std::printf("Min: %f | Max: %f -> add: %f\r\n", minimum, maximum, addition);
    if (width <= 0 || height <= 0) return;
    // A range of 0 (minimum + 0.001 rounds back to the minimum for huge values) would make
    // every normalised value NaN; all components are equal then and map to 0 anyway.
    if (!(range > 0.0f)) range = 1.0f;
    ConvertValues v = FromValues(width, height, source, pitch, destination, serial);
    v.minimum = minimum;
    v.range = range;
    v.exponent = 1.0f / (KQ_UI_GetHDRGammaValue() + addition);
    v.channels = channels;
    RunConversion(KQ_taskown_FreeImage_fromrgbf, &v);
}

}  // namespace

void KQ_own_FreeImage_frombitmap(int width, int height, FIBITMAP* source, int pitch, unsigned short* destination)
{
    FromBitmap(width, height, source, pitch, destination, false);
}

void KQ_own_FreeImage_fromrgb16(int width, int height, FIBITMAP* source, int pitch, unsigned short* destination)
{
    From16(width, height, source, pitch, 3, destination, false);
}

void KQ_own_FreeImage_fromrgbf(int width, int height, FIBITMAP* source, int pitch, unsigned short* destination)
{
    FromFloat(width, height, source, pitch, 3, destination, false);
}

int KQ_ConvertBitmapToPicture(FIBITMAP* source, unsigned short* destination, int serial)
{
    if (!source || !destination || !FreeImage_HasPixels(source)) return KQ_ERR_NOBUFFER;
    const int width = (int)FreeImage_GetWidth(source);
    const int height = (int)FreeImage_GetHeight(source);
    if (width <= 0 || height <= 0) return KQ_ERR_BADSIZE;
    const int pitch = (int)FreeImage_GetPitch(source);
    const bool onCaller = serial != 0;
    switch (FreeImage_GetImageType(source)) {
    case FIT_BITMAP: {
        const FREE_IMAGE_COLOR_TYPE colorType = FreeImage_GetColorType(source);
        const unsigned bpp = FreeImage_GetBPP(source);
        if ((colorType == FIC_RGB || colorType == FIC_RGBALPHA) && (bpp == 24 || bpp == 32)) {
            FromBitmap(width, height, source, pitch, destination, onCaller);
        } else {
            // Grey, palette, CMYK, minimum-white and 16-bit 5-5-5 / 5-6-5 bitmaps.
            FIBITMAP* converted = FreeImage_ConvertTo24Bits(source);
            if (!converted) return KQ_ERR_NOMEMORY;
            FromBitmap(width, height, converted, (int)FreeImage_GetPitch(converted), destination, onCaller);
            FreeImage_Unload(converted);
        }
        return KQ_CONVERTED_LDR;
    }
    case FIT_UINT16: From16(width, height, source, pitch, 1, destination, onCaller); return KQ_CONVERTED_LDR;
    case FIT_RGB16: From16(width, height, source, pitch, 3, destination, onCaller); return KQ_CONVERTED_LDR;
    case FIT_RGBA16: From16(width, height, source, pitch, 4, destination, onCaller); return KQ_CONVERTED_LDR;
    case FIT_FLOAT: FromFloat(width, height, source, pitch, 1, destination, onCaller); return KQ_CONVERTED_HDR;
    case FIT_RGBF: FromFloat(width, height, source, pitch, 3, destination, onCaller); return KQ_CONVERTED_HDR;
    case FIT_RGBAF: FromFloat(width, height, source, pitch, 4, destination, onCaller); return KQ_CONVERTED_HDR;
    default:
        // FIT_UNKNOWN, FIT_INT16, FIT_UINT32, FIT_INT32, FIT_DOUBLE, FIT_COMPLEX.
        return KQ_ERR_FORMAT;
    }
}

void KQ_own_FreeImage_torgbf(int width, int height, FIBITMAP* destination, unsigned short* source)
{
    if (width <= 0 || height <= 0) return;
    ConvertValues v{};
    v.width = width;
    v.height = height;
    v.pitch = (int)FreeImage_GetPitch(destination);
    v.bitmap = destination;
    v.picture = source;
    v.gamma = KQ_UI_GetHDRGammaValue();
    // Large pictures look each value up in a table filled with the very same expression.
    float* table = nullptr;
    if ((long long)width * height * 3 > 65536) {
        table = new (std::nothrow) float[65536];
        if (table)
            for (int i = 0; i < 65536; ++i) table[i] = std::pow((float)i * (1.0f / 65535.0f), v.gamma);
    }
    v.gammaTable = table;
    RunConversion(KQ_taskown_FreeImage_torgbf, &v);
    delete[] table;
}

// ---------------------------------------------------------------------------
// Delta/plane transform. Coded value of pixel j > 0 of a row and channel:
// c_j = ((v_j >> 1) - (v_(j-1) >> 1) + 32768) mod 65536; integrating a = a + 2 c_j (mod 65536)
// from the first value restores v_j with bit 0 taken from the row's first value.

static void GatherPlanes(const unsigned short* src, unsigned char* planes, int width, int height)
{
    const size_t n = (size_t)width * height;
    unsigned char* lo[3] = {planes, planes + n, planes + 2 * n};
    unsigned char* hi[3] = {planes + 3 * n, planes + 4 * n, planes + 5 * n};
    for (int y = 0; y < height; ++y) {
        const unsigned short* row = src + (size_t)y * width * 3;
        size_t base = (size_t)y * width;
        for (int c = 0; c < 3; ++c) {
            unsigned v = row[c];
            lo[c][base] = (unsigned char)(v & 0xFF);
            hi[c][base] = (unsigned char)(v >> 8);
            for (int x = 1; x < width; ++x) {
                unsigned code = ((row[3 * x + c] >> 1) - (row[3 * (x - 1) + c] >> 1) + 32768u) & 0xFFFFu;
                lo[c][base + x] = (unsigned char)(code & 0xFF);
                hi[c][base + x] = (unsigned char)(code >> 8);
            }
        }
    }
}

int KQ_UI_ConvertToCompressCopy(const unsigned short* source, unsigned short* destination, int width, int height)
{
    if (!source || !destination) return KQ_ERR_NOBUFFER;
    if (width <= 0 || height <= 0) return KQ_OK;
    GatherPlanes(source, reinterpret_cast<unsigned char*>(destination), width, height);
    return KQ_OK;
}

int KQ_UI_ConvertToCompress(unsigned short* buffer, int width, int height)
{
    if (!buffer) return KQ_ERR_NOBUFFER;
    if (width <= 0 || height <= 0) return KQ_OK;
    const size_t bytes = (size_t)width * height * 6;
    // The scratch block is taken before anything changes, so a failure leaves the picture
    // as it was instead of half transformed.
    unsigned char* scratch = new (std::nothrow) unsigned char[bytes];
    if (!scratch) return KQ_ERR_NOMEMORY;
    GatherPlanes(buffer, scratch, width, height);
    std::memcpy(buffer, scratch, bytes);
    delete[] scratch;
    return KQ_OK;
}

int KQ_UI_ConvertFromCompress(unsigned short* buffer, int width, int height)
{
    if (!buffer) return KQ_ERR_NOBUFFER;
    if (width <= 0 || height <= 0) return KQ_OK;
    const size_t n = (size_t)width * height;
    unsigned short* scratch = new (std::nothrow) unsigned short[n * 3];
    if (!scratch) return KQ_ERR_NOMEMORY;
    const unsigned char* planes = reinterpret_cast<const unsigned char*>(buffer);
    for (int c = 0; c < 3; ++c) {
        const unsigned char* lo = planes + c * n;
        const unsigned char* hi = planes + (3 + c) * n;
        for (int y = 0; y < height; ++y) {
            size_t base = (size_t)y * width;
            unsigned short* row = scratch + base * 3;
            unsigned a = (unsigned)lo[base] | ((unsigned)hi[base] << 8);
            row[c] = (unsigned short)a;
            for (int x = 1; x < width; ++x) {
                unsigned code = (unsigned)lo[base + x] | ((unsigned)hi[base + x] << 8);
                a = (a + 2u * code) & 0xFFFFu;
                row[3 * x + c] = (unsigned short)a;
            }
        }
    }
    std::memcpy(buffer, scratch, n * 6);
    delete[] scratch;
    return KQ_OK;
}

// Eight values a step: short loops in instrumented builds, vector code in the others.
void KQ_UI_PackLowBits(const unsigned short* values, long long count, unsigned char* bits)
{
    const long long full = count / 8;
    for (long long k = 0; k < full; ++k) {
        const unsigned short* v = values + k * 8;
        bits[k] = (unsigned char)((v[0] & 1u) | (v[1] & 1u) << 1 | (v[2] & 1u) << 2 | (v[3] & 1u) << 3 |
                                   (v[4] & 1u) << 4 | (v[5] & 1u) << 5 | (v[6] & 1u) << 6 | (v[7] & 1u) << 7);
    }
    if (full * 8 == count) return;
    unsigned char last = 0;
    for (long long i = full * 8; i < count; ++i) last |= (unsigned char)((values[i] & 1u) << (i & 7));
    bits[full] = last;
}

void KQ_UI_RestoreLowBits(const unsigned char* bits, long long count, unsigned short* values)
{
    const long long full = count / 8;
    for (long long k = 0; k < full; ++k) {
        unsigned short* v = values + k * 8;
        const unsigned b = bits[k];
        v[0] = (unsigned short)((v[0] & ~1u) | (b & 1u));
        v[1] = (unsigned short)((v[1] & ~1u) | (b >> 1 & 1u));
        v[2] = (unsigned short)((v[2] & ~1u) | (b >> 2 & 1u));
        v[3] = (unsigned short)((v[3] & ~1u) | (b >> 3 & 1u));
        v[4] = (unsigned short)((v[4] & ~1u) | (b >> 4 & 1u));
        v[5] = (unsigned short)((v[5] & ~1u) | (b >> 5 & 1u));
        v[6] = (unsigned short)((v[6] & ~1u) | (b >> 6 & 1u));
        v[7] = (unsigned short)((v[7] & ~1u) | (b >> 7 & 1u));
    }
    for (long long i = full * 8; i < count; ++i)
        values[i] = (unsigned short)((values[i] & ~1u) | ((bits[full] >> (i & 7)) & 1u));
}

}  // extern "C"
