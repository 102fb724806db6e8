// Weight normalisation, exposure fusion and the luminance heat map (formulas in KQ_fusion.h).
//
// Each row is worked in passes over whole rows (sums, reciprocals, products), so the inner
// loops are plain array loops the compiler vectorises. The reciprocals 2^24 / S and 2^30 / S
// are taken in double precision and truncated: S stays below 2^22, so the quotient's distance
// to the next integer (a multiple of 1 / S) is far above double rounding, and the result is
// exactly the integer quotient.
#include "series/KQ_fusion.h"

#include <algorithm>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <vector>

#include "calc/kernelthreads.h"

// The row loops are built twice, for AVX2 and for the baseline; the loader picks one. Both
// compute the same integers (and correctly rounded double quotients), so the bytes agree.
#if defined(__x86_64__) && defined(__GNUC__) && !defined(__SANITIZE_ADDRESS__)
#define KQ_ROW_CLONES __attribute__((target_clones("avx2", "default")))
#else
#define KQ_ROW_CLONES
#endif

namespace {

// The weight maps of occupied slots are packed to the front in slot order, and n counts them.
struct Maps {
    unsigned short* map[KQ_FUSION_SLOTS];
    int n = 0;
};

Maps CollectMaps(const SHDRFusion* f)
{
    Maps m;
    for (int k = 0; k < KQ_FUSION_SLOTS; ++k)
        if (f->pusWeightMap[k]) m.map[m.n++] = f->pusWeightMap[k];
    return m;
}

// A slot is taken only when its image, weight map and manual map are all present.
struct Layers {
    const unsigned short* image[KQ_FUSION_SLOTS];
    const unsigned short* weight[KQ_FUSION_SLOTS];
    const short* manual[KQ_FUSION_SLOTS];
    int n = 0;
};

Layers CollectLayers(const SHDRFusion* f)
{
    Layers l;
    for (int k = 0; k < KQ_FUSION_SLOTS; ++k)
        if (f->pusImage[k] && f->pusWeightMap[k] && f->psManualMap[k]) {
            l.image[l.n] = f->pusImage[k];
            l.weight[l.n] = f->pusWeightMap[k];
            l.manual[l.n] = f->psManualMap[k];
            ++l.n;
        }
    return l;
}

// This clamps [from, to) to the picture's rows. Callers return when from >= to.
void ClipRows(const SHDRFusion* f, int& from, int& to)
{
    from = std::max(from, 0);
    to = std::min(to, f->iHeight);
}

// Mode 0. q = 2^24 / S replaces S in the row buffer. A value can reach 65536 only where every
// other map holds 0 (no weight kernel leaves a 0); it is held at 65535 so it cannot wrap to 0.
KQ_ROW_CLONES void NormaliseRowsBySum(const Maps& m, int width, int from, int to, uint32_t* q)
{
    for (int y = from; y < to; ++y) {
        const size_t off = (size_t)y * (size_t)width;
        std::memset(q, 0, (size_t)width * sizeof(uint32_t));
        for (int k = 0; k < m.n; ++k) {
            const unsigned short* row = m.map[k] + off;
            for (int x = 0; x < width; ++x) q[x] += row[x];
        }
        // S = 0 gives q = 0, which zeroes every map at that pixel. For maps 40000 and 20000: q =
        // 16777216 / 60000 = 279, and the results are 43593 and 21796.
        for (int x = 0; x < width; ++x) q[x] = q[x] ? (uint32_t)(16777216.0 / (double)q[x]) : 0u;
        for (int k = 0; k < m.n; ++k) {
            unsigned short* row = m.map[k] + off;
            for (int x = 0; x < width; ++x) {
                const uint32_t v = ((uint32_t)row[x] * q[x]) >> 8;
                row[x] = (unsigned short)(v > 65535u ? 65535u : v);
            }
        }
    }
}

// Mode 1: the largest value of a pixel wins; c maps holding it get max / c each.
void NormaliseRowsLargest(const Maps& m, int width, int from, int to)
{
    for (int y = from; y < to; ++y) {
        const size_t off = (size_t)y * (size_t)width;
        for (int x = 0; x < width; ++x) {
            // Since best starts at 0, a pixel where all maps hold 0 gets count n and share 0.
            // Values 300, 500 and 500 give share 250 to both 500s and 0 to the 300.
            unsigned int best = 0, count = 0;
            for (int k = 0; k < m.n; ++k) {
                const unsigned int v = m.map[k][off + x];
                if (v > best) {
                    best = v;
                    count = 1;
                } else if (v == best) {
                    ++count;
                }
            }
            const unsigned short share = (unsigned short)(count ? best / count : 0);
            for (int k = 0; k < m.n; ++k) {
                unsigned short& v = m.map[k][off + x];
                v = v == best ? share : 0;
            }
        }
    }
}

// The mode is read from the UI on every call. 1 selects the largest-value rule, and any other
// value the sum rule.
void NormaliseRows(const Maps& m, int width, int from, int to, uint32_t* q)
{
    if (KQ_UI_GetHDRNormalizeMode() == 1)
        NormaliseRowsLargest(m, width, from, to);
    else
        NormaliseRowsBySum(m, width, from, to, q);
}

// Row buffers of the fusion: S (then 2^30 / S), d per exposure, three colour sums.
struct FusionRows {
    // s, d and sums are each one row wide, except d, which has l.n rows. Callers place s and d in
    // one allocation.
    int32_t* s;
    int32_t* d;
    int32_t* sums;
};

KQ_ROW_CLONES void FuseRows(const Layers& l, int width, int from, int to, const FusionRows& b, unsigned short* result)
{
    const size_t w = (size_t)width;
    for (int y = from; y < to; ++y) {
        const size_t off = (size_t)y * w;
        std::memset(b.s, 0, w * sizeof(int32_t));
        for (int k = 0; k < l.n; ++k) {
            const unsigned short* a = l.weight[k] + off;
            const short* m = l.manual[k] + off;
            int32_t* d = b.d + (size_t)k * w;
            for (size_t x = 0; x < w; ++x) {
                // The automatic weight plus twice the manual offset is floored at 32, so S is
                // never 0. For a = 1000: m = -400 gives 200, and m = -600 gives 32.
                int32_t v = (int32_t)a[x] + 2 * (int32_t)m[x];
                v = v < 32 ? 32 : v;
                d[x] = v;
                b.s[x] += v;
            }
        }
        // For two exposures with d = 1000, S = 2000 and s = 2^30 / 2000 = 536870.
        for (size_t x = 0; x < w; ++x) b.s[x] = (int32_t)(1073741824.0 / (double)b.s[x]);
        std::memset(b.sums, 0, 3 * w * sizeof(int32_t));
        for (int k = 0; k < l.n; ++k) {
            const unsigned short* p = l.image[k] + off * 3;
            // The weight in units of 1/8192 replaces d.
            int32_t* f = b.d + (size_t)k * w;
            // (s * d) >> 17 is d * 8192 / S; the product stays within 2^30 because d <= S. For d =
            // 1000 and S = 2000 this gives 4095.
            for (size_t x = 0; x < w; ++x) f[x] = (b.s[x] * f[x]) >> 17;
            for (size_t x = 0; x < w; ++x) {
                b.sums[3 * x] += f[x] * (int32_t)p[3 * x];
                b.sums[3 * x + 1] += f[x] * (int32_t)p[3 * x + 1];
                b.sums[3 * x + 2] += f[x] * (int32_t)p[3 * x + 2];
            }
        }
        unsigned short* out = result + off * 3;
        for (size_t i = 0; i < 3 * w; ++i) {
            // Each sum is converted back from 1/8192 units. Weights of 4095 and 4095 on two pixels
            // of 40000 give 327600000 >> 13 = 39990.
            const int32_t v = b.sums[i] >> 13;
            out[i] = (unsigned short)(v < 0 ? 0 : (v > 65535 ? 65535 : v));
        }
    }
}

void LuminanceMapRows(const SHDRFusion* f, const unsigned short (*ramp)[3], int from, int to)
{
    const unsigned short* pics[KQ_FUSION_SLOTS];
    int n = 0;
    for (int k = 0; k < KQ_FUSION_SLOTS; ++k)
        if (f->pusImage[k]) pics[n++] = f->pusImage[k];
    if (n == 0 || !f->pusResult) return;
    // (m * c) >> 16 divides by the image count. For two mid-grey images of 32768: sum 196608, / 3
    // = 65536, >> 8 = 256, and 256 * 32768 >> 16 = 128.
    const int64_t c = 65536 / n;
    const size_t w = (size_t)f->iWidth;
    for (int y = from; y < to; ++y) {
        const size_t off = (size_t)y * w * 3;
        for (size_t x = 0; x < w; ++x) {
            int64_t sum = 0;
            for (int k = 0; k < n; ++k) {
                const unsigned short* p = pics[k] + off + 3 * x;
                sum += (int64_t)p[0] + p[1] + p[2];
            }
            const int64_t m = (sum / 3) >> 8;
            int64_t index = (m * c) >> 16;
            index = index < 0 ? 0 : (index > 255 ? 255 : index);
            unsigned short* out = f->pusResult + off + 3 * x;
            out[0] = ramp[index][0];
            out[1] = ramp[index][1];
            out[2] = ramp[index][2];
        }
    }
}

template <int Knots>
void BuildRamp(const float (&knots)[Knots][3], float step, unsigned short ramp[256][3])
{
    for (int i = 0; i < 256; ++i) {
        // j is the knot below t and w the blend toward the next knot. With step 6/255, i = 255
        // gives t = 6, which takes the last knot exactly; step 5/256 never reaches it.
        const float t = (float)i * step;
        int j = (int)t;
        if (j >= Knots - 1) {
            for (int c = 0; c < 3; ++c) ramp[i][c] = (unsigned short)(knots[Knots - 1][c] * 65535.0f);
            continue;
        }
        const float w = t - (float)j;
        for (int c = 0; c < 3; ++c)
            ramp[i][c] = (unsigned short)((knots[j][c] * (1.0f - w) + knots[j + 1][c] * w) * 65535.0f);
    }
}

// Splits the rows of a whole-picture step into the pool's ranges, gives each range its own
// row buffers (allocated before any row is touched) and runs them.
template <class Rows>
int RunRanges(int height, size_t bytesPerRange, long long work, Rows rows)
{
    // Each range's first row is later matched back to its index to pick its buffer. Unmatched rows
    // fall to the last index.
    QVarLengthArray<kq::RowRange, 128> ranges;
    const int count = kq::SplitRows(height, kq::TasksForRows(height), ranges);
    if (count == 0) return KQ_OK;
    std::vector<unsigned char*> buffers((size_t)count, nullptr);
    bool ok = true;
    // A bytesPerRange of 0 allocates nothing; every buffer stays null and ok stays true.
    for (int i = 0; i < count && bytesPerRange; ++i) {
        buffers[(size_t)i] = static_cast<unsigned char*>(std::malloc(bytesPerRange));
        ok = ok && buffers[(size_t)i];
    }
    if (ok) {
        // The ranges run in parallel only when the work reaches kq::kParallelThreshold.
        kq::ForRowRanges(height, kq::TasksForRows(height), work >= kq::kParallelThreshold, [&](int first, int end) {
            int i = 0;
            while (i < count - 1 && ranges[i].first != first) ++i;
            rows(first, end, buffers[(size_t)i]);
        });
    }
    for (unsigned char* p : buffers) std::free(p);
    // If any allocation failed, no row is processed and the buffers are still freed.
    return ok ? KQ_OK : KQ_ERR_NOMEMORY;
}

}  // namespace

extern "C" {

void KQ_UI_normalizeWeightmaps(const SHDRFusion* fusion, int from, int to)
{
    if (!fusion || fusion->iWidth <= 0) return;
    const Maps m = CollectMaps(fusion);
    // At least two maps are needed; a single map is left as it is.
    if (m.n <= 1) return;
    ClipRows(fusion, from, to);
    if (from >= to) return;
    // q is one row of scratch reused for every row in the range.
    uint32_t* q = static_cast<uint32_t*>(std::malloc((size_t)fusion->iWidth * sizeof(uint32_t)));
    if (!q) return;
    NormaliseRows(m, fusion->iWidth, from, to, q);
    std::free(q);
}

void KQ_UI_calcHDRfusion(const SHDRFusion* fusion, int from, int to)
{
    if (!fusion || !fusion->pusResult || fusion->iWidth <= 0) return;
    const Layers l = CollectLayers(fusion);
    // Without an exposure there is nothing to weigh (and every sum would be 0).
    if (l.n == 0) return;
    ClipRows(fusion, from, to);
    if (from >= to) return;
    const size_t w = (size_t)fusion->iWidth;
    // sd holds the S row followed by l.n rows of d.
    int32_t* sd = static_cast<int32_t*>(std::malloc((size_t)(l.n + 1) * w * sizeof(int32_t)));
    int32_t* sums = static_cast<int32_t*>(std::malloc(3 * w * sizeof(int32_t)));
    // If an allocation fails, the call returns silently and the result is left untouched.
    if (sd && sums) FuseRows(l, fusion->iWidth, from, to, FusionRows{sd, sd + w, sums}, fusion->pusResult);
    std::free(sd);
    std::free(sums);
}

void KQ_HDRLuminanceMapRamp(unsigned short ramp[256][3])
{
    // magenta, blue, cyan, green, yellow, red
    static const float knots[6][3] = {{1, 0, 1}, {0, 0, 1}, {0, 1, 1}, {0, 1, 0}, {1, 1, 0}, {1, 0, 0}};
    // This step spreads the six knots over 256 entries, so i = 255 ends between yellow and red.
    BuildRamp(knots, 5.0f / 256.0f, ramp);
}

void KQ_UI_calcHDRLuminanceMap(const SHDRFusion* fusion, int from, int to)
{
    if (!fusion || fusion->iWidth <= 0) return;
    ClipRows(fusion, from, to);
    if (from >= to) return;
    unsigned short ramp[256][3];
    KQ_HDRLuminanceMapRamp(ramp);
    LuminanceMapRows(fusion, ramp, from, to);
}

void KQ_UI_calcHDRLuminanceMapBorders(const SHDRFusion* fusion, int from, int to)
{
    if (!fusion || !fusion->pusResult || fusion->iWidth <= 0) return;
    ClipRows(fusion, from, to);
    static const float knots[7][3] = {{1, 0, 1},       {0.5f, 0, 1}, {0, 0, 1}, {0.5f, 0.5f, 0.5f},
                                      {1, 1, 0},       {1, 0.5f, 0}, {1, 0, 0}};
    unsigned short ramp[256][3];
    BuildRamp(knots, 6.0f / 255.0f, ramp);
    const unsigned short* pics[KQ_FUSION_SLOTS];
    int n = 0;
    for (int k = 0; k < KQ_FUSION_SLOTS; ++k)
        if (fusion->pusImage[k]) pics[n++] = fusion->pusImage[k];
    const size_t w = (size_t)fusion->iWidth;
    for (int y = from; y < to; ++y)
        for (size_t x = 0; x < w; ++x) {
            const size_t i = ((size_t)y * w + x) * 3;
            int lo = 65535, hi = 0;
            for (int k = 0; k < n; ++k) {
                // Each exposure's brightness is its channel mean, and lo and hi track the extremes
                // across exposures. With no images hi stays 0, so every pixel gets index 79.
                const int b = ((int)pics[k][i] + pics[k][i + 1] + pics[k][i + 2]) / 3;
                lo = std::min(lo, b);
                hi = std::max(hi, b);
            }
            int index;
            // A pixel that is dark in every exposure gets index 0..79, with darker pixels going
            // higher. A pixel that is bright in every exposure gets 176..255. Any other pixel
            // keeps its existing result.
            if (hi <= 20479)
                index = (20479 - hi) >> 8;
            else if (lo > 45055)
                index = ((lo - 45056) >> 8) + 176;
            else
                continue;
            index = std::clamp(index, 0, 255);
            fusion->pusResult[i] = ramp[index][0];
            fusion->pusResult[i + 1] = ramp[index][1];
            fusion->pusResult[i + 2] = ramp[index][2];
        }
}

int KQ_normalizeWeightmapsAll(const SHDRFusion* fusion)
{
    if (!fusion || fusion->iWidth <= 0 || fusion->iHeight <= 0) return KQ_ERR_NOBUFFER;
    const Maps m = CollectMaps(fusion);
    // Fewer than two maps leave nothing to normalise, so the call returns KQ_OK.
    if (m.n <= 1) return KQ_OK;
    const int width = fusion->iWidth;
    return RunRanges(fusion->iHeight, (size_t)width * sizeof(uint32_t), (long long)width * fusion->iHeight * m.n,
                     [&](int first, int end, unsigned char* buffer) {
                         NormaliseRows(m, width, first, end, reinterpret_cast<uint32_t*>(buffer));
                     });
}

int KQ_calcHDRfusionAll(const SHDRFusion* fusion)
{
    if (!fusion || !fusion->pusResult || fusion->iWidth <= 0 || fusion->iHeight <= 0) return KQ_ERR_NOBUFFER;
    const Layers l = CollectLayers(fusion);
    // Unlike KQ_UI_calcHDRfusion, having no complete layer is reported as an error here.
    if (l.n == 0) return KQ_ERR_NOBUFFER;
    const size_t w = (size_t)fusion->iWidth;
    // Each range gets (l.n + 4) rows of int32: s, l.n rows of d, then three colour sums.
    return RunRanges(fusion->iHeight, (size_t)(l.n + 4) * w * sizeof(int32_t),
                     (long long)w * fusion->iHeight * l.n, [&](int first, int end, unsigned char* buffer) {
                         int32_t* b = reinterpret_cast<int32_t*>(buffer);
                         FuseRows(l, (int)w, first, end, FusionRows{b, b + w, b + (size_t)(l.n + 1) * w},
                                  fusion->pusResult);
                     });
}

int KQ_calcHDRLuminanceMapAll(const SHDRFusion* fusion)
{
    if (!fusion || !fusion->pusResult || fusion->iWidth <= 0 || fusion->iHeight <= 0) return KQ_ERR_NOBUFFER;
    int n = 0;
    for (int k = 0; k < KQ_FUSION_SLOTS; ++k) n += fusion->pusImage[k] != nullptr;
    if (n == 0) return KQ_ERR_NOBUFFER;
    unsigned short ramp[256][3];
    KQ_HDRLuminanceMapRamp(ramp);
    // No row buffers are needed; the one ramp is built once and only read by every range.
    return RunRanges(fusion->iHeight, 0, (long long)fusion->iWidth * fusion->iHeight * n,
                     [&](int first, int end, unsigned char*) { LuminanceMapRows(fusion, ramp, first, end); });
}

}  // extern "C"
