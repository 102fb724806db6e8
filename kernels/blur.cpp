// Weight-map blur. Each pass is a box of 2r samples, columns x-r+1 .. x+r (one to the right
// of centre), then rows y-r+1 .. y+r, computed as running sums. A window sum A is scaled by
// ((A >> 8) * g) >> 8 with g = 65536 / (2r), about A / (2r). Edges repeat the border sample,
// or wrap around in panorama mode. A few passes of a box approach a Gaussian.
#include "kernels/blur.h"

#include "kernels/filterframe.h"

#include <algorithm>
#include <cstdint>
#include <cstring>
#include <new>

namespace {

inline int ClampIndex(int i, int n) { return i < 0 ? 0 : (i >= n ? n - 1 : i); }

using KQFilter::WrapIndex;

inline int EdgeIndex(int i, int n, bool wrap) { return wrap ? WrapIndex(i, n) : ClampIndex(i, n); }

// One pass of radius r (1 <= r <= sizex - 1) from `src` through `tmp` into `dst`.
// Sum is uint32_t while (2r + 1) * 65535 fits, else uint64_t.
template <class Sum>
void BoxPass(int sizex, int sizey, int r, bool wrap, const unsigned short* src, unsigned short* tmp,
             unsigned short* dst, unsigned short* pad, Sum* colsum)
{
    const Sum g = (Sum)(65536 / (2 * r));
    const size_t w = (size_t)sizex;

    // Horizontal: pad[i] holds column i - r, so column x + r is pad[x + 2r] and x - r is pad[x].
    for (int y = 0; y < sizey; ++y) {
        const unsigned short* row = src + (size_t)y * w;
        // Columns -r..-1 and sizex..sizex+r-1 (r < sizex, so each edge reads inside the row).
        for (int i = 0; i < r; ++i) {
            pad[i] = row[EdgeIndex(i - r, sizex, wrap)];
            pad[r + sizex + i] = row[EdgeIndex(sizex + i, sizex, wrap)];
        }
        std::memcpy(pad + r, row, w * sizeof(unsigned short));
        Sum A = 0;
        for (int i = 0; i < 2 * r; ++i) A += pad[i];
        unsigned short* out = tmp + (size_t)y * w;
        for (int x = 0; x < sizex; ++x) {
            A += (Sum)pad[x + 2 * r];
            A -= (Sum)pad[x];
            out[x] = (unsigned short)(((A >> 8) * g) >> 8);
        }
    }

    // Vertical: column sums over rows y - r + 1 .. y + r.
    std::fill_n(colsum, w, (Sum)0);
    for (int i = -r; i < r; ++i) {
        const unsigned short* row = tmp + (size_t)EdgeIndex(i, sizey, wrap) * w;
        for (size_t x = 0; x < w; ++x) colsum[x] += row[x];
    }
    for (int y = 0; y < sizey; ++y) {
        const unsigned short* in = tmp + (size_t)EdgeIndex(y + r, sizey, wrap) * w;
        const unsigned short* outRow = tmp + (size_t)EdgeIndex(y - r, sizey, wrap) * w;
        unsigned short* out = dst + (size_t)y * w;
        for (size_t x = 0; x < w; ++x) {
            const Sum s = colsum[x] + (Sum)in[x] - (Sum)outRow[x];
            colsum[x] = s;
            out[x] = (unsigned short)(((s >> 8) * g) >> 8);
        }
    }
}

}  // namespace

extern "C" int KQ_calcPixelHDRlinBlurHorVer(int sizex, int sizey, unsigned short* source, unsigned short* dest,
                                            int, int, KQ_Params* params)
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
    unsigned short* tmp = new (std::nothrow) unsigned short[count];
    unsigned short* pad = new (std::nothrow) unsigned short[(size_t)sizex + 2 * (size_t)r];
    void* colsum = wide ? (void*)new (std::nothrow) uint64_t[(size_t)sizex]
                        : (void*)new (std::nothrow) uint32_t[(size_t)sizex];
    auto release = [&] {
        delete[] tmp;
        delete[] pad;
        if (wide)
            delete[] static_cast<uint64_t*>(colsum);
        else
            delete[] static_cast<uint32_t*>(colsum);
    };
    if (!tmp || !pad || !colsum) {
        release();
        return KQ_ERR_NOMEMORY;
    }

    const bool wrap = KQ_UI_GetPanoramaMode() != 0;
    for (int i = 0; i < n; ++i) {
        if (wide)
            BoxPass(sizex, sizey, r, wrap, source, tmp, dest, pad, static_cast<uint64_t*>(colsum));
        else
            BoxPass(sizex, sizey, r, wrap, source, tmp, dest, pad, static_cast<uint32_t*>(colsum));
    }
    release();
    return KQ_OK;
}
