// Running-sum box blur. The horizontal half pads each row by r samples on both sides and takes
// the window sums either directly (small windows: 2r additions a pixel that vectorise) or as
// differences of the row's running sums (one serial addition a pixel for any r). The vertical
// half keeps one sum per column and adds the row entering and removes the row leaving the
// window. Sums are kept in an unsigned type wide enough for a window, modulo its width: the
// running sums may wrap, a window difference never does.
#include "calc/KQ_boxblur.h"

#include "calc/KQ_calc.h"
#include "calc/hugepages.h"
#include "calc/kernelthreads.h"

#include <algorithm>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <memory>
#include <new>

namespace kq {

namespace {

// The intermediate map: first-touch faults of a fresh 24 MP map took longer than the blur.
void* AllocateMap(size_t bytes)
{
    return AllocateHugePages(bytes, size_t(4) << 20);
}

struct FreeDeleter {
    void operator()(void* p) const { std::free(p); }
};

inline int EdgeIndex(int i, int n, EBoxEdge edge)
{
    if (edge == EBoxEdge::Wrap) return WrapIndex(i, n);
    return i < 0 ? 0 : (i >= n ? n - 1 : i);
}

#if defined(__x86_64__) && defined(__GNUC__) && !defined(__SANITIZE_ADDRESS__)
#define KQ_BOX_CLONES __attribute__((target_clones("avx2", "default")))
#else
#define KQ_BOX_CLONES
#endif

// Windows up to this many samples are summed directly.
constexpr int kDirectSpan = 8;

// out[x] = mean(in[x] + ... + in[x + Span - 1]).
template <int Span, class T, class Acc, class Mean>
KQ_BOX_CLONES void DirectWindows(const T* in, T* out, int n, Mean mean)
{
    for (int x = 0; x < n; ++x) {
        Acc s = 0;
        for (int k = 0; k < Span; ++k) s = (Acc)(s + (Acc)in[x + k]);
        out[x] = mean(s);
    }
}

// The windows of one row read straight from it; only the r - 1 and r columns at the two ends
// look up their edge samples.
template <class T, class Acc, class Mean>
void DirectRow(const T* row, T* out, int w, int r, EBoxEdge edge, Mean mean)
{
    const int x0 = std::min(r - 1, w), x1 = std::max(x0, w - r);
    auto edgeWindow = [&](int x) {
        Acc s = 0;
        for (int i = x - r + 1; i <= x + r; ++i) s = (Acc)(s + (Acc)row[EdgeIndex(i, w, edge)]);
        out[x] = mean(s);
    };
    for (int x = 0; x < x0; ++x) edgeWindow(x);
    const T* in = row + (x0 - r + 1);
    switch (2 * r) {
    case 2: DirectWindows<2, T, Acc>(in, out + x0, x1 - x0, mean); break;
    case 4: DirectWindows<4, T, Acc>(in, out + x0, x1 - x0, mean); break;
    case 6: DirectWindows<6, T, Acc>(in, out + x0, x1 - x0, mean); break;
    default: DirectWindows<8, T, Acc>(in, out + x0, x1 - x0, mean); break;
    }
    for (int x = x1; x < w; ++x) edgeWindow(x);
}

// The same windows as differences of running sums P[i] = pad[0] + ... + pad[i].
template <class T, class Acc, class Mean>
KQ_BOX_CLONES void PrefixWindows(const T* pad, Acc* prefix, T* out, int w, int span, Mean mean)
{
    Acc a = 0;
    const int n = w + span;
    for (int i = 0; i < n; ++i) {
        a = (Acc)(a + (Acc)pad[i]);
        prefix[i] = a;
    }
    for (int x = 0; x < w; ++x) out[x] = mean((Acc)(prefix[x + span] - prefix[x]));
}

template <class T, class Acc, class Mean>
KQ_BOX_CLONES void ColumnStep(Acc* cs, const T* in, const T* leave, T* out, int n, Mean mean)
{
    for (int x = 0; x < n; ++x) {
        const Acc s = (Acc)(cs[x] + (Acc)in[x] - (Acc)leave[x]);
        cs[x] = s;
        out[x] = mean(s);
    }
}

template <class T, class Acc>
KQ_BOX_CLONES void ColumnInit(Acc* cs, const T* row, int n)
{
    for (int x = 0; x < n; ++x) cs[x] = (Acc)(cs[x] + (Acc)row[x]);
}

// An edge row that a radius beyond the map's height brings into the first window many times:
// `times` additions at once (the same sum modulo the accumulator's width).
template <class T, class Acc>
void ColumnInitTimes(Acc* cs, const T* row, int n, uint64_t times)
{
    for (int x = 0; x < n; ++x) cs[x] = (Acc)((uint64_t)cs[x] + times * (uint64_t)(Acc)row[x]);
}

// ((S >> 8) * g) >> 8 with g = 65536 / 2r, S unsigned.
template <class Acc>
struct SFixedUnsigned {
    Acc g;
    unsigned short operator()(Acc s) const { return (unsigned short)(((s >> 8) * g) >> 8); }
};

// The same with arithmetic shifts of the signed window sum.
template <class Acc, class Signed>
struct SFixedSigned {
    Signed k;
    short operator()(Acc s) const { return (short)((((Signed)s >> 8) * k) >> 8); }
};

template <class Acc>
struct SExactMean {
    Acc span;
    unsigned char operator()(Acc s) const { return (unsigned char)(s / span); }
};

template <class Acc>
struct SShiftMean {
    int shift;
    unsigned char operator()(Acc s) const { return (unsigned char)(s >> shift); }
};

template <class T, class Acc, class Mean>
int Blur(int w, int h, int r, int passes, EBoxEdge edge, bool parallelWanted, const T* src, T* dst, T* scratch,
         Mean mean)
{
    const size_t count = (size_t)w * (size_t)h;
    const bool parallel = parallelWanted && (long long)w * h >= kParallelThreshold;
    const int ranges = parallel ? std::max(1, KQ_UI_GetIdealThreadCount()) : 1;
    const int span = 2 * r;
    const size_t padLength = (size_t)w + (size_t)span;

    std::unique_ptr<void, FreeDeleter> ownTmp(scratch ? nullptr : AllocateMap(count * sizeof(T)));
    T* tmp = scratch ? scratch : static_cast<T*>(ownTmp.get());
    std::unique_ptr<T[]> pads(new (std::nothrow) T[padLength * (size_t)ranges]);
    std::unique_ptr<Acc[]> sums(new (std::nothrow) Acc[padLength * (size_t)ranges]);
    std::unique_ptr<Acc[]> colsum(new (std::nothrow) Acc[(size_t)w]);
    // How often each row enters the first column window (rows -r .. r - 1 through the edge).
    std::unique_ptr<uint32_t[]> rowTimes(new (std::nothrow) uint32_t[(size_t)h]());
    if (!tmp || !pads || !sums || !colsum || !rowTimes) return KQ_ERR_NOMEMORY;
    for (int i = -r; i < r; ++i) ++rowTimes[EdgeIndex(i, h, edge)];

    QVarLengthArray<RowRange, 128> rows;
    SplitRows(h, ranges, rows);
    for (int pass = 0; pass < passes; ++pass) {
        // Every pass reads `src`: in place that is the previous pass's result.
        ForRowRanges(h, ranges, parallel, [&](int first, int end) {
            int k = 0;
            while (k + 1 < (int)rows.size() && rows[k].first != first) ++k;
            T* pad = pads.get() + (size_t)k * padLength;
            Acc* acc = sums.get() + (size_t)k * padLength;
            for (int y = first; y < end; ++y) {
                const T* row = src + (size_t)y * w;
                if (span <= kDirectSpan) {
                    DirectRow<T, Acc>(row, tmp + (size_t)y * w, w, r, edge, mean);
                    continue;
                }
                // pad[i] holds column i - r.
                for (int i = 0; i < r; ++i) {
                    pad[i] = row[EdgeIndex(i - r, w, edge)];
                    pad[r + w + i] = row[EdgeIndex(w + i, w, edge)];
                }
                std::memcpy(pad + r, row, (size_t)w * sizeof(T));
                PrefixWindows(pad, acc, tmp + (size_t)y * w, w, span, mean);
            }
        });
        // Rows y - r + 1 .. y + r, one block of columns per range.
        ForRowRanges(w, ranges, parallel, [&](int c0, int c1) {
            Acc* cs = colsum.get() + c0;
            const int n = c1 - c0;
            std::fill_n(cs, n, (Acc)0);
            for (int j = 0; j < h; ++j) {
                const T* row = tmp + (size_t)j * w + c0;
                if (rowTimes[j] == 1)
                    ColumnInit(cs, row, n);
                else if (rowTimes[j] > 1)
                    ColumnInitTimes(cs, row, n, rowTimes[j]);
            }
            for (int y = 0; y < h; ++y) {
                const T* in = tmp + (size_t)EdgeIndex(y + r, h, edge) * w + c0;
                const T* leave = tmp + (size_t)EdgeIndex(y - r, h, edge) * w + c0;
                ColumnStep(cs, in, leave, dst + (size_t)y * w + c0, n, mean);
            }
        });
    }
    return KQ_OK;
}

// The checks every map shares; `run(r, passes)` blurs.
template <class T, class Run>
int Checked(int w, int h, const T* src, T* dst, const SBoxBlur& b, Run run)
{
    if (!src || !dst) return KQ_ERR_NOBUFFER;
    if (w <= 0 || h <= 0) return KQ_OK;
    const int r = std::min(b.radius, w - 1);
    if (r < 1 || b.passes < 1) {
        if (src != dst) std::memcpy(dst, src, (size_t)w * (size_t)h * sizeof(T));
        return KQ_OK;
    }
    // A separate destination: all passes read the source, so one gives the bytes of all.
    return run(r, src == dst ? b.passes : 1);
}

}  // namespace

int BoxBlur(int w, int h, const unsigned short* src, unsigned short* dst, const SBoxBlur& b, unsigned short* scratch)
{
    return Checked(w, h, src, dst, b, [&](int r, int passes) {
        // uint32_t while a window of 2r + 1 values of 65535 fits.
        if (((uint64_t)2 * (uint64_t)r + 1) * 65535u > 0xFFFFFFFFull)
            return Blur<unsigned short, uint64_t>(w, h, r, passes, b.edge, b.parallel, src, dst, scratch,
                                                  SFixedUnsigned<uint64_t>{(uint64_t)(65536 / (2 * r))});
        return Blur<unsigned short, uint32_t>(w, h, r, passes, b.edge, b.parallel, src, dst, scratch,
                                              SFixedUnsigned<uint32_t>{(uint32_t)(65536 / (2 * r))});
    });
}

int BoxBlur(int w, int h, const short* src, short* dst, const SBoxBlur& b, short* scratch)
{
    return Checked(w, h, src, dst, b, [&](int r, int passes) {
        // A window of 2r values of magnitude up to 32768 fits int32 below r = 32768.
        if (r >= 32768)
            return Blur<short, uint64_t>(w, h, r, passes, b.edge, b.parallel, src, dst, scratch,
                                         SFixedSigned<uint64_t, int64_t>{(int64_t)(65536 / (2 * r))});
        return Blur<short, uint32_t>(w, h, r, passes, b.edge, b.parallel, src, dst, scratch,
                                     SFixedSigned<uint32_t, int32_t>{(int32_t)(65536 / (2 * r))});
    });
}

int BoxBlur(int w, int h, const unsigned char* src, unsigned char* dst, const SBoxBlur& b, unsigned char* scratch)
{
    return Checked(w, h, src, dst, b, [&](int r, int passes) {
        const int span = 2 * r;
        const int top = b.maxValue >= 0 && b.maxValue < 255 ? b.maxValue : 255;
        if (span & (span - 1)) {
            // uint16_t while a window of 2r values fits.
            if ((int64_t)span * top <= 0xFFFF)
                return Blur<unsigned char, uint16_t>(w, h, r, passes, b.edge, b.parallel, src, dst, scratch,
                                                     SExactMean<uint16_t>{(uint16_t)span});
            return Blur<unsigned char, uint32_t>(w, h, r, passes, b.edge, b.parallel, src, dst, scratch,
                                                 SExactMean<uint32_t>{(uint32_t)span});
        }
        int shift = 0;
        while ((1 << shift) < span) ++shift;
        // Byte sums for small levels: a 4 x 4 mean of levels 0..3 runs on 32 lanes.
        if ((int64_t)span * top <= 0xFF)
            return Blur<unsigned char, uint8_t>(w, h, r, passes, b.edge, b.parallel, src, dst, scratch,
                                                SShiftMean<uint8_t>{shift});
        if ((int64_t)span * top <= 0xFFFF)
            return Blur<unsigned char, uint16_t>(w, h, r, passes, b.edge, b.parallel, src, dst, scratch,
                                                 SShiftMean<uint16_t>{shift});
        return Blur<unsigned char, uint32_t>(w, h, r, passes, b.edge, b.parallel, src, dst, scratch,
                                             SShiftMean<uint32_t>{shift});
    });
}

}  // namespace kq
