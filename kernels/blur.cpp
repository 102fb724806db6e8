// Weight-map blur. Each pass is a box of 2r samples, columns x-r+1 .. x+r (one to the right
// of centre), then rows y-r+1 .. y+r, computed as running sums. A window sum A is scaled by
// ((A >> 8) * g) >> 8 with g = 65536 / (2r), about A / (2r). Edges repeat the border sample,
// or wrap around in panorama mode. A few passes of a box approach a Gaussian.
#include "kernels/blur.h"

#include "kernels/filterframe.h"

#include "calc/KQ_rowsplit.h"

#include <algorithm>
#include <cstdint>
#include <cstring>
#include <cstdlib>
#include <new>

#ifdef __linux__
#include <sys/mman.h>
#endif

namespace {

// The intermediate map. Fresh memory costs a page fault per 4 KB page on first touch, which
// for a 24 MP map took longer than the blur itself: large blocks are 2 MB aligned and offered
// for huge pages. Released with free().
unsigned short* AllocateMap(size_t count)
{
    const size_t bytes = count * sizeof(unsigned short);
    constexpr size_t kHuge = size_t(2) << 20;
    if (bytes < 2 * kHuge) return static_cast<unsigned short*>(std::malloc(bytes ? bytes : 1));
    const size_t rounded = (bytes + kHuge - 1) / kHuge * kHuge;
    void* p = std::aligned_alloc(kHuge, rounded);
#ifdef __linux__
    if (p) madvise(p, rounded, MADV_HUGEPAGE);
#endif
    return static_cast<unsigned short*>(p);
}

inline int ClampIndex(int i, int n) { return i < 0 ? 0 : (i >= n ? n - 1 : i); }

using KQFilter::WrapIndex;

inline int EdgeIndex(int i, int n, bool wrap) { return wrap ? WrapIndex(i, n) : ClampIndex(i, n); }

#if defined(__x86_64__) && defined(__GNUC__) && !defined(__SANITIZE_ADDRESS__)
#define KQ_BLUR_CLONES __attribute__((target_clones("avx2", "default")))
#else
#define KQ_BLUR_CLONES
#endif

template <class Sum>
void PrefixSums(const unsigned short* pad, Sum* prefix, size_t n)
{
    Sum a = 0;
    for (size_t i = 0; i < n; ++i) {
        a += pad[i];
        prefix[i] = a;
    }
}

// out[x] = (((P[x + span] - P[x]) >> 8) * g) >> 8: the window sum scaled by about 1 / span.
KQ_BLUR_CLONES void ScaleWindows(const uint32_t* prefix, unsigned short* out, size_t w, size_t span, uint32_t g)
{
    for (size_t x = 0; x < w; ++x) out[x] = (unsigned short)((((prefix[x + span] - prefix[x]) >> 8) * g) >> 8);
}

void ScaleWindows(const uint64_t* prefix, unsigned short* out, size_t w, size_t span, uint64_t g)
{
    for (size_t x = 0; x < w; ++x) out[x] = (unsigned short)((((prefix[x + span] - prefix[x]) >> 8) * g) >> 8);
}

KQ_BLUR_CLONES void ColumnStep(uint32_t* cs, const unsigned short* in, const unsigned short* outRow,
                               unsigned short* out, size_t n, uint32_t g)
{
    for (size_t x = 0; x < n; ++x) {
        const uint32_t s = cs[x] + (uint32_t)in[x] - (uint32_t)outRow[x];
        cs[x] = s;
        out[x] = (unsigned short)(((s >> 8) * g) >> 8);
    }
}

void ColumnStep(uint64_t* cs, const unsigned short* in, const unsigned short* outRow, unsigned short* out, size_t n,
                uint64_t g)
{
    for (size_t x = 0; x < n; ++x) {
        const uint64_t s = cs[x] + (uint64_t)in[x] - (uint64_t)outRow[x];
        cs[x] = s;
        out[x] = (unsigned short)(((s >> 8) * g) >> 8);
    }
}

// One pass of radius r (1 <= r <= sizex - 1) from `src` through `tmp` into `dst`.
// Sum is uint32_t while (2r + 1) * 65535 fits, else uint64_t. The horizontal half splits the
// rows, the vertical half the columns among the pool's ranges; every value is computed
// exactly as on one thread, so the bytes do not depend on the split. pads holds `ranges`
// rows of sizex + 2r samples, prefixes as many running sums, colsum one sum per column.
template <class Sum>
void BoxPass(int sizex, int sizey, int r, bool wrap, const unsigned short* src, unsigned short* tmp,
             unsigned short* dst, unsigned short* pads, Sum* prefixes, int ranges, Sum* colsum)
{
    const Sum g = (Sum)(65536 / (2 * r));
    const size_t w = (size_t)sizex;
    const size_t padLength = w + 2 * (size_t)r;
    const bool parallel = (long long)sizex * sizey >= kq::kParallelThreshold;

    // Horizontal: pad[i] holds column i - r; its running sums P[i] = pad[0] + ... + pad[i]
    // (modulo the width of Sum, which a window sum never exceeds) give the window of columns
    // x - r + 1 .. x + r as P[x + 2r] - P[x]. Only the running sum is serial; the
    // differences and the scaling vectorise.
    QVarLengthArray<kq::RowRange, 128> rows;
    kq::SplitRows(sizey, ranges, rows);
    kq::ForRowRanges(sizey, ranges, parallel, [&](int first, int end) {
        int k = 0;
        while (k + 1 < (int)rows.size() && rows[k].first != first) ++k;
        unsigned short* pad = pads + (size_t)k * padLength;
        Sum* prefix = prefixes + (size_t)k * padLength;
        for (int y = first; y < end; ++y) {
            const unsigned short* row = src + (size_t)y * w;
            // Columns -r..-1 and sizex..sizex+r-1 (r < sizex, so each edge reads inside the row).
            for (int i = 0; i < r; ++i) {
                pad[i] = row[EdgeIndex(i - r, sizex, wrap)];
                pad[r + sizex + i] = row[EdgeIndex(sizex + i, sizex, wrap)];
            }
            std::memcpy(pad + r, row, w * sizeof(unsigned short));
            PrefixSums(pad, prefix, padLength);
            ScaleWindows(prefix, tmp + (size_t)y * w, w, 2 * (size_t)r, g);
        }
    });

    // Vertical: column sums over rows y - r + 1 .. y + r, one block of columns per range.
    kq::ForRowRanges(sizex, ranges, parallel, [&](int c0, int c1) {
        Sum* cs = colsum + c0;
        const size_t n = (size_t)(c1 - c0);
        std::fill_n(cs, n, (Sum)0);
        for (int i = -r; i < r; ++i) {
            const unsigned short* row = tmp + (size_t)EdgeIndex(i, sizey, wrap) * w + c0;
            for (size_t x = 0; x < n; ++x) cs[x] += row[x];
        }
        for (int y = 0; y < sizey; ++y) {
            const unsigned short* in = tmp + (size_t)EdgeIndex(y + r, sizey, wrap) * w + c0;
            const unsigned short* outRow = tmp + (size_t)EdgeIndex(y - r, sizey, wrap) * w + c0;
            ColumnStep(cs, in, outRow, dst + (size_t)y * w + c0, n, g);
        }
    });
}

}  // namespace

namespace {

int Blur(int sizex, int sizey, unsigned short* source, unsigned short* dest, const KQ_Params* params,
         unsigned short* scratch)
{
    if (!source || !dest || !params) return KQ_ERR_NOBUFFER;
    if (sizex <= 0 || sizey <= 0) return KQ_OK;

    // Pass radius int(p[0][0] / p[1][0]) and pass count int(p[1][0]); a radius below 1 (also
    // for no passes, a negative radius or NaN) leaves the destination as it is.
    const float total = params->p[0][0], passes = params->p[1][0];
    if (!(passes >= 1.0f)) return KQ_OK;
    const float q = total / passes;
    if (!(q >= 1.0f)) return KQ_OK;
    const int r0 = q < 1.0e9f ? (int)q : 1000000000;
    int n = passes < 1.0e9f ? (int)passes : 1000000000;
    // Every pass reads the source again: with a separate destination all passes agree.
    if (source != dest) n = 1;

    // The radius is capped at width - 1 in both directions; a map one pixel wide therefore
    // has nothing to blur and comes back unchanged (the scale 65536 / 2r would divide by 0).
    const int r = std::min(r0, sizex - 1);
    if (r < 1) {
        if (source != dest) std::memcpy(dest, source, (size_t)sizex * (size_t)sizey * sizeof(unsigned short));
        return KQ_OK;
    }

    const size_t count = (size_t)sizex * (size_t)sizey;
    const bool wide = ((uint64_t)2 * (uint64_t)r + 1) * 65535u > 0xFFFFFFFFull;
    unsigned short* tmp = scratch ? scratch : AllocateMap(count);
    const int ranges = std::max(1, KQ_UI_GetIdealThreadCount());
    const size_t padLength = (size_t)sizex + 2 * (size_t)r;
    unsigned short* pad = new (std::nothrow) unsigned short[padLength * (size_t)ranges];
    void* prefix = wide ? (void*)new (std::nothrow) uint64_t[padLength * (size_t)ranges]
                        : (void*)new (std::nothrow) uint32_t[padLength * (size_t)ranges];
    void* colsum = wide ? (void*)new (std::nothrow) uint64_t[(size_t)sizex]
                        : (void*)new (std::nothrow) uint32_t[(size_t)sizex];
    auto release = [&] {
        if (tmp != scratch) std::free(tmp);
        delete[] pad;
        if (wide) {
            delete[] static_cast<uint64_t*>(colsum);
            delete[] static_cast<uint64_t*>(prefix);
        } else {
            delete[] static_cast<uint32_t*>(colsum);
            delete[] static_cast<uint32_t*>(prefix);
        }
    };
    if (!tmp || !pad || !prefix || !colsum) {
        release();
        return KQ_ERR_NOMEMORY;
    }

    const bool wrap = KQ_UI_GetPanoramaMode() != 0;
    for (int i = 0; i < n; ++i) {
        if (wide)
            BoxPass(sizex, sizey, r, wrap, source, tmp, dest, pad, static_cast<uint64_t*>(prefix), ranges,
                    static_cast<uint64_t*>(colsum));
        else
            BoxPass(sizex, sizey, r, wrap, source, tmp, dest, pad, static_cast<uint32_t*>(prefix), ranges,
                    static_cast<uint32_t*>(colsum));
    }
    release();
    return KQ_OK;
}

}  // namespace

extern "C" int KQ_calcPixelHDRlinBlurHorVer(int sizex, int sizey, unsigned short* source, unsigned short* dest,
                                            int, int, KQ_Params* params)
{
    return Blur(sizex, sizey, source, dest, params, nullptr);
}

extern "C" int KQ_BlurWeightMapWithScratch(int sizex, int sizey, unsigned short* map, const KQ_Params* params,
                                           unsigned short* scratch)
{
    return Blur(sizex, sizey, map, map, params, scratch);
}
