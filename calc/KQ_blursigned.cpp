// Running-sum box blurs of signed 16-bit maps.
#include "calc/KQ_blursigned.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <memory>

namespace {

struct FreeDeleter {
    void operator()(void* p) const { std::free(p); }
};
template <typename T>
using Buffer = std::unique_ptr<T[], FreeDeleter>;
template <typename T>
Buffer<T> tryAlloc(size_t count)
{
    return Buffer<T>(static_cast<T*>(std::malloc(count ? count * sizeof(T) : 1)));
}

struct ClampIndex {
    int n;
    int operator()(int i) const { return i < 0 ? 0 : (i >= n ? n - 1 : i); }
};
struct WrapIndex {
    int n;
    int operator()(int i) const
    {
        if (i >= 0 && i < n) return i;
        const int m = i % n;
        return m < 0 ? m + n : m;
    }
};

// Running-sum box blur over 2n values per direction: columns x-n+1..x+n, then rows
// y-n+1..y+n; each half writes ((sum >> 8) * (65536 / 2n)) >> 8 (arithmetic shifts).
int blurSigned(int width, int height, const short* source, short* target, int bytesPerValue,
               const KQ_Params* params, bool wrap)
{
    if (!source || !target || !params || width <= 0 || height <= 0) return KQ_ERR_NOBUFFER;
    const size_t count = (size_t)width * height;
    auto columnSums = tryAlloc<int64_t>((size_t)width);
    auto scratch = tryAlloc<unsigned char>(count * (size_t)std::max(2, bytesPerValue));
    if (!columnSums || !scratch) return KQ_ERR_NOMEMORY;

    const float total = params->p[0][0];
    const float passCount = params->p[1][0];
    if (!(passCount >= 1.0f) || !std::isfinite(total) || !std::isfinite(passCount)) return KQ_OK;
    const float perPass = total / passCount;
    if (!(perPass >= 1.0f)) return KQ_OK;
    const int passes = (int)std::min(passCount, 1.0e6f);
    int n = (int)std::min(perPass, 1.0e9f);
    n = std::min(n, width - 1);
    if (n <= 0) return KQ_OK;
    const int64_t k = 65536 / (2 * n);

    short* tmp = reinterpret_cast<short*>(scratch.get());
    int64_t* s = columnSums.get();
    auto fixedMean = [k](int64_t sum) { return (short)(((sum >> 8) * k) >> 8); };

    for (int pass = 0; pass < passes; ++pass) {
        for (int y = 0; y < height; ++y) {
            const short* in = source + (size_t)y * width;
            short* out = tmp + (size_t)y * width;
            auto col = [&](int i) { return wrap ? WrapIndex{width}(i) : ClampIndex{width}(i); };
            int64_t sum = 0;
            for (int i = -n + 1; i <= n; ++i) sum += in[col(i)];
            for (int x = 0; x < width; ++x) {
                out[x] = fixedMean(sum);
                sum += in[col(x + n + 1)] - in[col(x - n + 1)];
            }
        }
        auto row = [&](int i) { return wrap ? WrapIndex{height}(i) : ClampIndex{height}(i); };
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

}  // extern "C"
