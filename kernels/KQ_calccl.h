// Kernel registry and dispatcher: one record per kernel name with the facts the execution
// front needs before a run (radius rule, scaling, tone mapping, whole picture, processor
// only, neutral parameters) and the processor entry that the dispatcher calls.
//
// Names are matched exactly (a truncated or extended name is unknown). Results of
// KQ_UI_executeKernel, beside the codes of KQ_calc.h:
//   KQ_OK (0)                 done; also for the two OpenCL-only focus-stacking kernels,
//                             which have no processor entry and leave the destination as it was
//   KQ_ERR_NOMEMORY (-1)      the kernel had no scratch buffer or texture; destination untouched
//   KQ_ERR_NOBUFFER (-2)      null source, destination or parameter block; nothing ran
//   KQ_ERR_UNKNOWN_KERNEL     the name matches no registered kernel; nothing ran
//   KQ_ERR_NOT_BUILT          the kernel is registered but its processor entry is not in
//                             this build; nothing ran
//   KQ_ERR_BADSIZE            width or height below 1; nothing ran
//   KQ_ERR_FORMAT             the bytes a pixel differ from the kernel's row; nothing ran
#pragma once

#include "calc/KQ_calc.h"

#ifdef __cplusplus
extern "C" {
#endif

// Processor entry of a kernel (XFlip and YFlip are reached through adapters).
typedef int (*KQ_KernelFunc)(int width, int height, unsigned short* source, unsigned short* destination,
                             int sourceBytesPerPixel, int destinationBytesPerPixel, KQ_Params* params);

// Non-zero when the parameters are neutral and a run can be skipped.
typedef int (*KQ_NeutralTest)(const KQ_Params* params);

// Neighbourhood radius rules; p00 = p[0][0], psf = previewscalingfactor, products in single
// precision left to right, truncated toward zero.
typedef enum KQ_RadiusRule {
    KQ_RADIUS_NONE = 0,   // 0: no neighbourhood
    KQ_RADIUS_500P,       // int(500 * p00 * psf)
    KQ_RADIUS_200P,       // int(200 * p00 * psf)
    KQ_RADIUS_50P,        // int(50 * p00 * psf)
    KQ_RADIUS_500S,       // int(500 * psf)
    KQ_RADIUS_50S,        // int(50 * psf)
    KQ_RADIUS_25S,        // int(25 * psf)
    KQ_RADIUS_2,          // 2
    KQ_RADIUS_1,          // 1
    KQ_RADIUS_P00         // int(p00): a box radius in pixels
} KQ_RadiusRule;

// Kernel flags.
enum {
    KQ_KF_NOSCALE = 1 << 0,           // the radius must not be scaled
    KQ_KF_TONEMAP = 1 << 1,           // a tone-mapping kernel
    KQ_KF_FULLSIZE = 1 << 2,          // needs the whole picture at once
    KQ_KF_CPU = 1 << 3,               // always runs on the processor
    KQ_KF_PANORAMA_CPU = 1 << 4,      // runs on the processor while panorama mode is on
    KQ_KF_OPENCL_ONLY = 1 << 5,       // no processor implementation exists (only the radius is known)
    KQ_KF_WEIGHT = 1 << 6,            // an HDR weight kernel the fusion may run (picture in, map out)
    KQ_KF_BENCH = 1 << 7,             // has a benchmark flag, read by the processor-only test
    KQ_KF_BENCH_UNREAD = 1 << 8,      // has a benchmark flag that the processor-only test ignores
    KQ_KF_DEVICE = 1 << 9,            // has an OpenCL twin of the same name in KQ_calc.cl
    KQ_KF_BENCH_UNLOADED = 1 << 10,   // its benchmark flag is written to the settings file, never read back
    KQ_KF_BENCH_UNMEASURED = 1 << 11  // its benchmark flag keeps what was loaded: the benchmark skips it
};

// Everything the library knows about a kernel, as its row in kernels/kernelrows.h states it.
typedef struct KQ_KernelInfo {
    const char* name;
    KQ_KernelFunc entry;     // processor entry; null while the kernel is not in this build
    KQ_RadiusRule radius;
    int flags;               // KQ_KF_*
    KQ_NeutralTest neutral;  // null: never neutral
    int srcBpp;              // bytes a pixel of the source: 6 (RGB picture) or 2 (map)
    int dstBpp;              // bytes a pixel of the destination
    const char* benchKey;    // key of the benchmark flag in the settings file; null: no flag
    int deviceTolerance;     // largest difference of the OpenCL twin in 16-bit steps (with KQ_KF_DEVICE)
} KQ_KernelInfo;

// Registry access. KQ_FindKernel matches exactly and answers null for an unknown name.
const KQ_KernelInfo* KQ_FindKernel(const char* name);
int KQ_KernelCount(void);                     // registered kernels, dispatcher order first
const KQ_KernelInfo* KQ_KernelAt(int index);  // null outside 0..count-1

// Checks a run before anything is written: KQ_OK, or the code the dispatcher would return
// (-2 null buffer or block, KQ_ERR_BADSIZE, KQ_ERR_FORMAT). Null `info`: KQ_ERR_UNKNOWN_KERNEL.
int KQ_ValidateKernelRun(const KQ_KernelInfo* info, int width, int height, const void* source,
                         const void* destination, int sourceBytesPerPixel, int destinationBytesPerPixel,
                         const KQ_Params* params);

// Benchmark flag of a kernel (1 when the processor was measured faster than the device);
// null for a kernel without one (a row without a benchmark key). Nothing in the program
// measures, so they stay 0.
int* KQ_KernelBenchFlag(const char* name);

// Queries (answers for an unknown name in brackets).
int KQ_UI_getKernelSize(const char* name, KQ_Params* params);          // radius in pixels [500]
int KQ_UI_getMaxPixelPerKernel(const char* name, KQ_Params* params);   // pixels per device launch
int KQ_UI_checkKernelAllowsScaling(const char* name);                  // [1]
int KQ_UI_checkKernelIsTonemapping(const char* name);                  // [0]
int KQ_UI_checkKernelForcesCPU(const char* name);                      // non-zero: processor only [0]
int KQ_UI_checkKernelNeedFullSize(const char* name);                   // [0]
// 0: neutral, skip [1]. A skipped run writes nothing, also not a separate destination.
int KQ_UI_isKernelExecutionNeeded(const char* name, KQ_Params* params);

// Dispatcher: sets the progress statics (_category, _progressstart, _progressdelta), checks the
// buffers and calls the kernel's processor entry. Results as listed at the top of this file.
int KQ_UI_executeKernel(const char* name, int width, int height, unsigned short* source,
                        unsigned short* destination, int sourceBytesPerPixel,
                        int destinationBytesPerPixel, KQ_Params* params, int category,
                        float progressStart, float progressDelta);

// Test seam: registers an extra kernel record that every query and the dispatcher find after
// the built-in table (at most 8; a name already registered is refused). Returns 0 or -1.
// Only tests call these.
int KQ_RegisterTestKernel(const KQ_KernelInfo* info);
void KQ_ClearTestKernels(void);
// Test seam: the dispatcher answers `code` for the named kernel without running it, as a
// kernel that failed before writing anything would; a null name ends it.
void KQ_ForceKernelResult(const char* name, int code);

#ifdef __cplusplus
}
#endif
