// Kernel registry and dispatcher. One table row per kernel (kernels/kernelrows.h); every query
// and the dispatcher look the name up exactly and answer from the row.
#include "kernels/KQ_calccl.h"

#include <algorithm>
#include <array>
#include <atomic>
#include <climits>
#include <cmath>
#include <cstdio>
#include <cstring>

#include "kernels/kernels.h"

namespace {

// ---------------------------------------------------------------------------
// Neutral tests, all in single precision: a NaN never counts as neutral.
inline bool Low(float v) { return v <= 0.001f; }
inline bool High(float v) { return v >= 0.999f; }
inline bool Middle(float v) { return v >= 0.499f && v <= 0.501f; }
inline bool Near(float a, float b) { return std::fabs(a - b) <= 0.001f; }

// Only the first value of each of the first count parameter rows is tested.
bool MiddleSliders(const KQ_Params* p, int count)
{
    for (int i = 0; i < count; ++i)
        if (!Middle(p->p[i][0])) return false;
    return true;
}

// Each neutral test returns nonzero when the kernel would leave the picture unchanged, which lets
// KQ_UI_isKernelExecutionNeeded skip the run.
int NeutralStrength(const KQ_Params* p) { return Low(p->p[0][0]); }
int NeutralSecondSlider(const KQ_Params* p) { return Low(p->p[1][0]); }
int NeutralRotate(const KQ_Params* p) { return Middle(p->p[0][0]) && Middle(p->p[1][0]) && Low(p->p[2][0]); }
int NeutralLightShadow(const KQ_Params* p)
{
    return High(p->p[0][0]) && Low(p->p[1][0]) && Middle(p->p[2][0]) && Middle(p->p[3][0]);
}
int NeutralManualBW(const KQ_Params* p) { return Low(p->p[0][0]) && High(p->p[1][0]); }
int NeutralMiddle1(const KQ_Params* p) { return MiddleSliders(p, 1); }
int NeutralMiddle2(const KQ_Params* p) { return MiddleSliders(p, 2); }
int NeutralMiddle3(const KQ_Params* p) { return MiddleSliders(p, 3); }
int NeutralMiddle6(const KQ_Params* p) { return MiddleSliders(p, 6); }
int NeutralMiddle8(const KQ_Params* p) { return MiddleSliders(p, 8); }
int NeutralRadialBlur(const KQ_Params* p) { return Low(p->p[0][0]) && Middle(p->p[1][0]); }
// A grey picked colour (red, green, blue in p[0][2..4]) leaves the white balance alone.
int NeutralWhitebalance(const KQ_Params* p)
{
    const float* c = p->p[0];
    // All three pairs are compared: steps of 0.0009 from red to green and from green to blue would
    // pass the first two tests but span 0.0018. For example, (0.5, 0.5005, 0.5008) counts as grey.
    return Near(c[2], c[3]) && Near(c[3], c[4]) && Near(c[2], c[4]);
}
// 0.353851852 is the catalogue's default temperature as a slider fraction.
int NeutralColorTemperature(const KQ_Params* p) { return Near(p->p[0][0], 0.353851852f); }
// Every knot (x, y) of the curve on the diagonal: the identity.
int NeutralGradation(const KQ_Params* p)
{
    // The six knots are stored as interleaved x, y pairs in p[0][0..11].
    for (int k = 0; k < 6; ++k)
        if (!Near(p->p[0][2 * k], p->p[0][2 * k + 1])) return false;
    return true;
}

// XFlip and YFlip take no parameter block.
int XFlipEntry(int w, int h, unsigned short* s, unsigned short* d, int sb, int db, KQ_Params*)
{
    // These adapters give the flips the common entry signature by dropping the parameter pointer.
    return KQ_calcPixelXFlip(w, h, s, d, sb, db);
}
int YFlipEntry(int w, int h, unsigned short* s, unsigned short* d, int sb, int db, KQ_Params*)
{
    return KQ_calcPixelYFlip(w, h, s, d, sb, db);
}

// Short aliases for the flag, format and radius names used in the rows of kernels/kernelrows.h,
// which are expanded below.
constexpr int NOSCALE = KQ_KF_NOSCALE;
constexpr int TONEMAP = KQ_KF_TONEMAP;
constexpr int FULL = KQ_KF_FULLSIZE;
constexpr int CPU = KQ_KF_CPU;
constexpr int PANO = KQ_KF_PANORAMA_CPU;
constexpr int OCLONLY = KQ_KF_OPENCL_ONLY;
constexpr int WEIGHT = KQ_KF_WEIGHT;
constexpr int BENCH = KQ_KF_BENCH;
constexpr int BENCH_UNREAD = KQ_KF_BENCH_UNREAD;
constexpr int BENCH_UNLOADED = KQ_KF_BENCH_UNLOADED;
constexpr int BENCH_UNMEASURED = KQ_KF_BENCH_UNMEASURED;
constexpr int DEV = KQ_KF_DEVICE;

constexpr int RGB = 6;  // 16-bit RGB picture
constexpr int MAP = 2;  // one 16-bit value a pixel

constexpr KQ_RadiusRule R0 = KQ_RADIUS_NONE;
constexpr KQ_RadiusRule R500P = KQ_RADIUS_500P;
constexpr KQ_RadiusRule R200P = KQ_RADIUS_200P;
constexpr KQ_RadiusRule R50P = KQ_RADIUS_50P;
constexpr KQ_RadiusRule R500S = KQ_RADIUS_500S;
constexpr KQ_RadiusRule R50S = KQ_RADIUS_50S;
constexpr KQ_RadiusRule R25S = KQ_RADIUS_25S;
constexpr KQ_RadiusRule R2 = KQ_RADIUS_2;
constexpr KQ_RadiusRule R1 = KQ_RADIUS_1;
constexpr KQ_RadiusRule RP = KQ_RADIUS_P00;

// A negative tolerance: the row macro adds the device flag only for a tolerance of 0 or more.
constexpr int NOTWIN = -1;

// Entries by the row's kind: the standard entry, the adapter of an entry without a parameter
// block, or none.
#define KQ_ENTRY_ENTRY(word) KQ_calcPixel##word
// A NOPARAMS row named XFlip expands to XFlipEntry above. A DEVICEONLY row gets a null entry,
// which KQ_UI_executeKernel reports as KQ_ERR_NOT_BUILT unless the row is flagged OpenCL-only.
#define KQ_ENTRY_NOPARAMS(word) word##Entry
#define KQ_ENTRY_DEVICEONLY(word) nullptr

// The registry, in dispatcher order, as its rows in kernels/kernelrows.h state it.
const KQ_KernelInfo s_Kernels[] = {
#define KQ_ROW(word, kind, radius, flags, neutral, source, destination, benchKey, tolerance)         \
    {"KQ_calcPixel" #word, KQ_ENTRY_##kind(word), radius, (flags) | ((tolerance) >= 0 ? DEV : 0), neutral, \
     source, destination, benchKey, tolerance},
#include "kernels/kernelrows.h"
#undef KQ_ROW
};
#undef KQ_ENTRY_ENTRY
#undef KQ_ENTRY_NOPARAMS
#undef KQ_ENTRY_DEVICEONLY

// The count comes from the array itself, so the name index and the benchmark flags follow any
// added row.
constexpr int s_iKernelCount = (int)(sizeof s_Kernels / sizeof s_Kernels[0]);

// One benchmark flag per row; only rows with a benchmark key hand theirs out.
int s_BenchFlags[s_iKernelCount];

constexpr int kMaxTestKernels = 8;

// Forced result of the test seam: the row it applies to, and the code.
std::atomic<const KQ_KernelInfo*> s_ForcedKernel{nullptr};
std::atomic<int> s_ForcedResult{0};
// A null slot is free; KQ_RegisterTestKernel claims one with a compare-exchange.
std::atomic<const KQ_KernelInfo*> s_TestKernels[kMaxTestKernels];

// The rows sorted by name, built once, for a binary search.
struct SNameIndex {
    std::array<const KQ_KernelInfo*, s_iKernelCount> rows;
    SNameIndex()
    {
        for (int i = 0; i < s_iKernelCount; ++i) rows[i] = &s_Kernels[i];
        // Sorted by strcmp, the same order that FindBuiltIn's lower_bound compares with.
        std::sort(rows.begin(), rows.end(),
                  [](const KQ_KernelInfo* a, const KQ_KernelInfo* b) { return std::strcmp(a->name, b->name) < 0; });
    }
};

const KQ_KernelInfo* FindBuiltIn(const char* name)
{
    // A function-local static is built on the first lookup, and C++ makes that initialisation
    // thread-safe.
    static const SNameIndex index;
    auto it = std::lower_bound(index.rows.begin(), index.rows.end(), name,
                               [](const KQ_KernelInfo* k, const char* n) { return std::strcmp(k->name, n) < 0; });
    // lower_bound yields the first row not ordered before name, which may be a neighbour, so an
    // exact strcmp decides.
    return it != index.rows.end() && std::strcmp((*it)->name, name) == 0 ? *it : nullptr;
}

// Single-precision product truncated toward zero; NaN and values beyond the int range
// (a corrupt control value) cannot reach the conversion.
int TruncRadius(float v)
{
    if (std::isnan(v)) return 0;
    // 2147483520 is the largest float below 2^31; casting any float at or beyond the int range
    // would be undefined behaviour.
    if (v <= -2147483520.0f) return INT_MIN;
    if (v >= 2147483520.0f) return INT_MAX;
    return (int)v;
}

}  // namespace

extern "C" {

const KQ_KernelInfo* KQ_FindKernel(const char* name)
{
    if (!name) return nullptr;
    // Built-in rows are searched first, then the test slots in slot order.
    if (const KQ_KernelInfo* k = FindBuiltIn(name)) return k;
    for (auto& slot : s_TestKernels) {
        const KQ_KernelInfo* k = slot.load(std::memory_order_acquire);
        if (k && std::strcmp(name, k->name) == 0) return k;
    }
    return nullptr;
}

int KQ_KernelCount(void) { return s_iKernelCount; }

int* KQ_KernelBenchFlag(const char* name)
{
    const KQ_KernelInfo* k = name ? FindBuiltIn(name) : nullptr;
    if (!k || !k->benchKey) return nullptr;
    // The flag is found by the row's index in s_Kernels, so only built-in rows can have one.
    return &s_BenchFlags[k - s_Kernels];
}

int KQ_ValidateKernelRun(const KQ_KernelInfo* info, int width, int height, const void* source,
                         const void* destination, int sourceBytesPerPixel, int destinationBytesPerPixel,
                         const KQ_Params* params)
{
    if (!info) return KQ_ERR_UNKNOWN_KERNEL;
    // The null checks come before the size and format checks, so a missing buffer is reported even
    // when the size is also bad.
    if (!source || !destination || !params) return KQ_ERR_NOBUFFER;
    // Kernels address pictures in 64 bits; a scratch request they cannot have is their
    // KQ_ERR_NOMEMORY.
    if (width < 1 || height < 1) return KQ_ERR_BADSIZE;
    // Both byte widths must equal the row's exactly, such as 6 for an RGB picture and 2 for a
    // one-value map.
    if (sourceBytesPerPixel != info->srcBpp || destinationBytesPerPixel != info->dstBpp) return KQ_ERR_FORMAT;
    return KQ_OK;
}

int KQ_IsHDRWeightKernel(const char* name)
{
    const KQ_KernelInfo* k = name ? FindBuiltIn(name) : nullptr;
    // A weight row without an entry does not count.
    return k && (k->flags & KQ_KF_WEIGHT) && k->entry ? 1 : 0;
}

const KQ_KernelInfo* KQ_KernelAt(int index)
{
    return index >= 0 && index < s_iKernelCount ? &s_Kernels[index] : nullptr;
}

int KQ_RegisterTestKernel(const KQ_KernelInfo* info)
{
    // A name that is already known, built-in or test, is refused, and so is any registration once
    // all eight slots are taken; both answer -1.
    if (!info || !info->name || KQ_FindKernel(info->name)) return -1;
    for (auto& slot : s_TestKernels) {
        const KQ_KernelInfo* expected = nullptr;
        if (slot.compare_exchange_strong(expected, info)) return 0;
    }
    return -1;
}

void KQ_ForceKernelResult(const char* name, int code)
{
    s_ForcedResult.store(code);
    // A null or unknown name stores a null row, so no kernel is forced.
    s_ForcedKernel.store(name ? KQ_FindKernel(name) : nullptr);
}

void KQ_ClearTestKernels(void)
{
    // The forced result is left as it is.
    for (auto& slot : s_TestKernels) slot.store(nullptr);
}

int KQ_UI_getKernelSize(const char* name, KQ_Params* params)
{
    const KQ_KernelInfo* k = KQ_FindKernel(name);
    // An unknown name answers 500.
    if (!k) return 500;
    // Without params both factors are 0, so every scaled rule gives 0.
    const float p00 = params ? params->p[0][0] : 0.0f;
    const float psf = params ? params->previewscalingfactor : 0.0f;
    switch (k->radius) {
    case KQ_RADIUS_NONE: return 0;
    // Example: p00 0.2 and psf 0.5 give 500*0.2*0.5 = 50.
    case KQ_RADIUS_500P: return TruncRadius(500.0f * p00 * psf);
    case KQ_RADIUS_200P: return TruncRadius(200.0f * p00 * psf);
    case KQ_RADIUS_50P: return TruncRadius(50.0f * p00 * psf);
    case KQ_RADIUS_500S: return TruncRadius(500.0f * psf);
    case KQ_RADIUS_50S: return TruncRadius(50.0f * psf);
    case KQ_RADIUS_25S: return TruncRadius(25.0f * psf);
    case KQ_RADIUS_2: return 2;
    case KQ_RADIUS_1: return 1;
    case KQ_RADIUS_P00: return TruncRadius(p00);
    }
    return 0;
}

int KQ_UI_getMaxPixelPerKernel(const char* name, KQ_Params* params)
{
    const float ukm = params ? params->unit_kernel_multiplier : 0.0f;
    const float e = params ? params->kernel_exponent : 0.0f;
    // Example: size 50 with ukm 1 falls in the 80 band, e = 0 halves it to 40, and 40*8192 =
    // 327680 is returned; a size up to 2 keeps 128 unscaled, giving 1048576.
    const int k = TruncRadius((float)KQ_UI_getKernelSize(name, params) * ukm);
    int d;
    if (k <= 2) d = 128;
    else if (k <= 10) d = 112;
    else if (k <= 20) d = 96;
    else if (k <= 30) d = 88;
    else if (k <= 50) d = 80;
    else if (k <= 70) d = 72;
    else if (k <= 110) d = 64;
    else if (k <= 150) d = 56;
    else if (k <= 250) d = 48;
    else if (k <= 350) d = 40;
    else if (k <= 450) d = 36;
    else d = 32;
    if (k > 2) d = TruncRadius((float)d * ((1.0f + e) * 0.5f));
    // A d of 1 or less answers 16384, and a d above 256 is capped at 2097152.
    if (d <= 1) return 16384;
    if (d <= 256) return d * 8192;
    return 2097152;
}

int KQ_UI_checkKernelAllowsScaling(const char* name)
{
    const KQ_KernelInfo* k = KQ_FindKernel(name);
    return k && (k->flags & KQ_KF_NOSCALE) ? 0 : 1;
}

int KQ_UI_checkKernelIsTonemapping(const char* name)
{
    const KQ_KernelInfo* k = KQ_FindKernel(name);
    return k && (k->flags & KQ_KF_TONEMAP) ? 1 : 0;
}

int KQ_UI_checkKernelForcesCPU(const char* name)
{
    const KQ_KernelInfo* k = KQ_FindKernel(name);
    if (!k) return 0;
    int result = 0;
    // The CPU flag wins; otherwise a BENCH row answers its own benchmark flag, which test kernels
    // outside s_Kernels cannot have.
    if (k->flags & KQ_KF_CPU) result = 1;
    else if ((k->flags & KQ_KF_BENCH) && k >= s_Kernels && k < s_Kernels + s_iKernelCount)
        result = s_BenchFlags[k - s_Kernels];
    // Wrapping neighbourhoods exist only in the processor kernels.
    if ((k->flags & KQ_KF_PANORAMA_CPU) && KQ_UI_GetPanoramaMode()) result = 1;
    return result;
}

int KQ_UI_checkKernelNeedFullSize(const char* name)
{
    const KQ_KernelInfo* k = KQ_FindKernel(name);
    return k && (k->flags & KQ_KF_FULLSIZE) ? 1 : 0;
}

int KQ_UI_isKernelExecutionNeeded(const char* name, KQ_Params* params)
{
    const KQ_KernelInfo* k = KQ_FindKernel(name);
    // Without a row, a neutral test or params, the kernel is treated as needed.
    if (!k || !k->neutral || !params) return 1;
    return k->neutral(params) ? 0 : 1;
}

int KQ_UI_executeKernel(const char* name, int width, int height, unsigned short* source,
                        unsigned short* destination, int sourceBytesPerPixel,
                        int destinationBytesPerPixel, KQ_Params* params, int category,
                        float progressStart, float progressDelta)
{
    // These globals are set before any check, so a refused call still changes them.
    _category = category;
    _progressstart = progressStart;
    _progressdelta = progressDelta;
    if (!source || !destination || !params) return KQ_ERR_NOBUFFER;

    // Everything a kernel relies on is checked here, once; its row functions cannot fail.
    const KQ_KernelInfo* k = KQ_FindKernel(name);
    if (!k) {
        std::printf("KQ_UI_executeKernel: unknown kernel \"%s\"\n", name ? name : "(null)");
        std::fflush(stdout);
        return KQ_ERR_UNKNOWN_KERNEL;
    }
    if (k->flags & KQ_KF_OPENCL_ONLY) {
        std::printf("KQ_UI_executeKernel: %s has no processor implementation, nothing computed\n", k->name);
        std::fflush(stdout);
        // An OpenCL-only row reports success without writing the destination.
        return KQ_OK;
    }
    if (!k->entry) {
        std::printf("KQ_UI_executeKernel: %s is not built\n", k->name);
        std::fflush(stdout);
        return KQ_ERR_NOT_BUILT;
    }
    const int valid = KQ_ValidateKernelRun(k, width, height, source, destination, sourceBytesPerPixel,
                                           destinationBytesPerPixel, params);
    // The forced result replaces only a run whose arguments pass validation, so an invalid call
    // still reports its real error.
    if (valid == KQ_OK && s_ForcedKernel.load() == k) return s_ForcedResult.load();
    if (valid != KQ_OK) {
        std::printf("KQ_UI_executeKernel: %s refused %dx%d, %d -> %d bytes a pixel (reads %d, writes %d): %d\n",
                    k->name, width, height, sourceBytesPerPixel, destinationBytesPerPixel, k->srcBpp, k->dstBpp,
                    valid);
        std::fflush(stdout);
        return valid;
    }
    return k->entry(width, height, source, destination, sourceBytesPerPixel, destinationBytesPerPixel, params);
}

}  // extern "C"
