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
    KQ_KF_NOSCALE = 1 << 0,      // the radius must not be scaled
    KQ_KF_TONEMAP = 1 << 1,      // a tone-mapping kernel
    KQ_KF_FULLSIZE = 1 << 2,     // needs the whole picture at once
    KQ_KF_CPU = 1 << 3,          // always runs on the processor
    KQ_KF_PANORAMA_CPU = 1 << 4, // runs on the processor while panorama mode is on
    KQ_KF_OPENCL_ONLY = 1 << 5   // no processor implementation exists (only the radius is known)
};

typedef struct KQ_KernelInfo {
    const char* name;
    KQ_KernelFunc entry;     // processor entry; null while the kernel is not in this build
    KQ_RadiusRule radius;
    int flags;               // KQ_KF_*
    const int* benchflag;    // benchmark flag read by the processor-only test, or null
    KQ_NeutralTest neutral;  // null: never neutral
} KQ_KernelInfo;

// Registry access. KQ_FindKernel matches exactly and answers null for an unknown name.
const KQ_KernelInfo* KQ_FindKernel(const char* name);
int KQ_KernelCount(void);                     // registered kernels, dispatcher order first
const KQ_KernelInfo* KQ_KernelAt(int index);  // null outside 0..count-1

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

// Benchmark flags: 1 when the processor was measured faster than the device. Nothing in the
// program measures, so they stay 0.
extern int forceCPU_KQ_calcPixelReExposePicture;
extern int forceCPU_KQ_calcPixelSyntheticExposePicture;
extern int forceCPU_KQ_calcPixelmanualbwpoint;
extern int forceCPU_KQ_calcPixelBasicTools;
extern int forceCPU_KQ_calcPixelColorTint;
extern int forceCPU_KQ_calcPixelNegative;
extern int forceCPU_KQ_calcPixelGreyscale;
extern int forceCPU_KQ_calcPixelColorSolarize;
extern int forceCPU_KQ_calcPixelGammaColor;
extern int forceCPU_KQ_calcPixelColorBalance;
extern int forceCPU_KQ_calcPixelColorIntensity;
extern int forceCPU_KQ_calcPixelColorTemperature;
extern int forceCPU_KQ_calcPixelWhitebalance;
extern int forceCPU_KQ_calcPixelGradationLagrange;
extern int forceCPU_KQ_calcPixelBleachBypass;
extern int forceCPU_KQ_calcPixelXFlip;
extern int forceCPU_KQ_calcPixelYFlip;
extern int forceCPU_KQ_calcPixelUnderWater;
extern int forceCPU_KQ_calcPixelDeNoiseMedian;
extern int forceCPU_KQ_calcPixelDeNoiseAverage;
extern int forceCPU_KQ_calcPixelCombinedPrePass;  // stored, not read by the processor-only test
extern int forceCPU_KQ_calcPixelSepia;
extern int forceCPU_KQ_calcPixelPosterize;
extern int forceCPU_KQ_calcPixelSharpen;
extern int forceCPU_KQ_calcPixelLocalWhitebalance;
extern int forceCPU_KQ_calcPixelLightShadow;
extern int forceCPU_KQ_calcPixelColorLightShadow;
extern int forceCPU_KQ_calcPixelHSL;
extern int forceCPU_KQ_calcPixelVignette;
extern int forceCPU_KQ_calcPixelLensCorrection;
extern int forceCPU_KQ_calcPixelAirbag;
extern int forceCPU_KQ_calcPixelWaveDistort;
extern int forceCPU_KQ_calcPixelColorPalette;
extern int forceCPU_KQ_calcPixelColorSpaceConversion;
extern int forceCPU_KQ_calcPixelHDRaverage;
extern int forceCPU_KQ_calcPixelFastHDRentropy;
extern int forceCPU_KQ_calcPixelFastHDRrgrbgb;
extern int forceCPU_KQ_calcPixelFastHDRdistance;
extern int forceCPU_KQ_calcPixelHDRlumentropy;
extern int forceCPU_KQ_calcPixelHDRlumrgb;
extern int forceCPU_KQ_calcPixelHDRlinear;
extern int forceCPU_KQ_calcPixelHDRloglinear;
extern int forceCPU_KQ_calcPixelHDRquadriclinear;
extern int forceCPU_KQ_calcPixelHDRsatlig;
extern int forceCPU_KQ_calcPixelFastHDRabsdist;   // stored, not read by the processor-only test

// Test seam: registers an extra kernel record that every query and the dispatcher find after
// the built-in table (at most 8; a name already registered is refused). Returns 0 or -1.
// Only tests call these.
int KQ_RegisterTestKernel(const KQ_KernelInfo* info);
void KQ_ClearTestKernels(void);

#ifdef __cplusplus
}
#endif
