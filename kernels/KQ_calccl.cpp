// Kernel registry and dispatcher. One table row per kernel; every query and the dispatcher
// look the name up exactly and answer from the row.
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

bool MiddleSliders(const KQ_Params* p, int count)
{
    for (int i = 0; i < count; ++i)
        if (!Middle(p->p[i][0])) return false;
    return true;
}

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
    return Near(c[2], c[3]) && Near(c[3], c[4]) && Near(c[2], c[4]);
}
// 0.353851852 is the catalogue's default temperature as a slider fraction.
int NeutralColorTemperature(const KQ_Params* p) { return Near(p->p[0][0], 0.353851852f); }
// Every knot (x, y) of the curve on the diagonal: the identity.
int NeutralGradation(const KQ_Params* p)
{
    for (int k = 0; k < 6; ++k)
        if (!Near(p->p[0][2 * k], p->p[0][2 * k + 1])) return false;
    return true;
}

// XFlip and YFlip take no parameter block.
int XFlipEntry(int w, int h, unsigned short* s, unsigned short* d, int sb, int db, KQ_Params*)
{
    return KQ_calcPixelXFlip(w, h, s, d, sb, db);
}
int YFlipEntry(int w, int h, unsigned short* s, unsigned short* d, int sb, int db, KQ_Params*)
{
    return KQ_calcPixelYFlip(w, h, s, d, sb, db);
}

constexpr int NOSCALE = KQ_KF_NOSCALE;
constexpr int TONEMAP = KQ_KF_TONEMAP;
constexpr int FULL = KQ_KF_FULLSIZE;
constexpr int CPU = KQ_KF_CPU;
constexpr int PANO = KQ_KF_PANORAMA_CPU;
constexpr int OCLONLY = KQ_KF_OPENCL_ONLY;
constexpr int WEIGHT = KQ_KF_WEIGHT;
constexpr int BENCH = KQ_KF_BENCH;
constexpr int BENCH_UNREAD = KQ_KF_BENCH_UNREAD;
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

// The registry, in dispatcher order; the two OpenCL-only kernels close it.
// Columns: name, processor entry, radius rule, flags, neutral test, source and destination
// bytes a pixel (RGB picture, MAP one value a pixel).
// A row whose kernel is not in this build has nullptr as its entry and answers
// KQ_ERR_NOT_BUILT; when the kernel lands, replace that nullptr by its entry function
// (declared in kernels/kernels.h) and change nothing else in the row.
const KQ_KernelInfo s_Kernels[] = {
    {"KQ_calcPixelCombinedPrePass", KQ_calcPixelCombinedPrePass, R2, CPU | BENCH_UNREAD, nullptr, RGB, RGB},
    {"KQ_calcPixelYFlip", YFlipEntry, R0, FULL | BENCH | DEV, nullptr, RGB, RGB},
    {"KQ_calcPixelXFlip", XFlipEntry, R0, BENCH | DEV, nullptr, RGB, RGB},
    {"KQ_calcPixelEnhance", KQ_calcPixelEnhance, R500P, PANO, nullptr, RGB, RGB},
    {"KQ_calcPixelColorEnhance", KQ_calcPixelColorEnhance, R500P, PANO, nullptr, RGB, RGB},
    {"KQ_calcPixelArtworkEnhance", KQ_calcPixelArtworkEnhance, R500P, PANO, nullptr, RGB, RGB},
    {"KQ_calcPixelOilpaint", KQ_calcPixelOilpaint, R500P, PANO, nullptr, RGB, RGB},
    {"KQ_calcPixelTMmeandiff", KQ_calcPixelTMmeandiff, R500P, TONEMAP | PANO, nullptr, RGB, RGB},
    {"KQ_calcPixelTMmeanlog", KQ_calcPixelTMmeanlog, R500P, TONEMAP | PANO, nullptr, RGB, RGB},
    {"KQ_calcPixelTMmeanlin", KQ_calcPixelTMmeanlin, R500P, TONEMAP | PANO, nullptr, RGB, RGB},
    {"KQ_calcPixelTMmeanexp", KQ_calcPixelTMmeanexp, R500P, TONEMAP | PANO, nullptr, RGB, RGB},
    {"KQ_calcPixelTMfattal", KQ_calcPixelTMfattal, R500P, TONEMAP | PANO, nullptr, RGB, RGB},
    {"KQ_calcPixelTMgradlum", KQ_calcPixelTMgradlum, R500P, TONEMAP | PANO, nullptr, RGB, RGB},
    {"KQ_calcPixelTMconstgradlum", KQ_calcPixelTMconstgradlum, R500P, TONEMAP | PANO, nullptr, RGB, RGB},
    {"KQ_calcPixelTMsigmoid", KQ_calcPixelTMsigmoid, R500P, TONEMAP | PANO, nullptr, RGB, RGB},
    {"KQ_calcPixelTMlummeangrad", KQ_calcPixelTMlummeangrad, R500P, TONEMAP | PANO, nullptr, RGB, RGB},
    {"KQ_calcPixelDeNoiseAverage", KQ_calcPixelDeNoiseAverage, R2, NOSCALE | PANO | BENCH | DEV, NeutralStrength, RGB, RGB},
    {"KQ_calcPixelSubDeNoiseAverage", KQ_calcPixelSubDeNoiseAverage, R2, NOSCALE | PANO | DEV, nullptr, RGB, RGB},
    {"KQ_calcPixelDeNoiseMedian", KQ_calcPixelDeNoiseMedian, R1, NOSCALE | PANO | BENCH | DEV, NeutralStrength, RGB, RGB},
    {"KQ_calcPixelDeNoiseVariance", KQ_calcPixelDeNoiseVariance, R50P, PANO | DEV, nullptr, RGB, RGB},
    {"KQ_calcPixelDeNoiseMinMax", KQ_calcPixelDeNoiseMinMax, R1, NOSCALE | PANO | DEV, NeutralStrength, RGB, RGB},
    {"KQ_calcPixelSyntheticExposePicture", KQ_calcPixelSyntheticExposePicture, R0, BENCH | DEV, nullptr, RGB, RGB},
    {"KQ_calcPixelReExposePicture", KQ_calcPixelReExposePicture, R0, BENCH | DEV, nullptr, RGB, RGB},
    {"KQ_calcPixelLocalWhitebalance", KQ_calcPixelLocalWhitebalance, R500P, PANO | BENCH, NeutralSecondSlider, RGB, RGB},
    {"KQ_calcPixelColorIntensity", KQ_calcPixelColorIntensity, R0, BENCH | DEV, NeutralMiddle1, RGB, RGB},
    {"KQ_calcPixelColorTemperature", KQ_calcPixelColorTemperature, R0, BENCH | DEV, NeutralColorTemperature, RGB, RGB},
    {"KQ_calcPixelDaytime", KQ_calcPixelDaytime, R0, DEV, nullptr, RGB, RGB},
    {"KQ_calcPixelColorTint", KQ_calcPixelColorTint, R0, BENCH | DEV, NeutralStrength, RGB, RGB},
    {"KQ_calcPixelbwpoint", KQ_calcPixelbwpoint, R0, CPU | DEV, nullptr, RGB, RGB},
    {"KQ_calcPixelmanualbwpoint", KQ_calcPixelmanualbwpoint, R0, BENCH | DEV, NeutralManualBW, RGB, RGB},
    {"KQ_calcPixelautomaticbwpoint", KQ_calcPixelautomaticbwpoint, R0, CPU | DEV, nullptr, RGB, RGB},
    {"KQ_calcPixelLightShadow", KQ_calcPixelLightShadow, R0, BENCH | DEV, NeutralLightShadow, RGB, RGB},
    {"KQ_calcPixelColorLightShadow", KQ_calcPixelColorLightShadow, R0, BENCH | DEV, NeutralMiddle2, RGB, RGB},
    {"KQ_calcPixelChromaticAberration", KQ_calcPixelChromaticAberration, R50P, PANO, nullptr, RGB, RGB},
    {"KQ_calcPixelComicPaint", KQ_calcPixelComicPaint, R50P, PANO, nullptr, RGB, RGB},
    {"KQ_calcPixelPencilPaint", KQ_calcPixelPencilPaint, R25S, PANO, nullptr, RGB, RGB},
    {"KQ_calcPixelChannelSmooth", KQ_calcPixelChannelSmooth, R500P, PANO, nullptr, RGB, RGB},
    {"KQ_calcPixelImageSmooth", KQ_calcPixelImageSmooth, R500P, PANO, NeutralSecondSlider, RGB, RGB},
    {"KQ_calcPixelVeilingGlare", KQ_calcPixelVeilingGlare, R500P, PANO, nullptr, RGB, RGB},
    {"KQ_calcPixelLocalContrast", KQ_calcPixelLocalContrast, R500P, PANO, nullptr, RGB, RGB},
    {"KQ_calcPixelColorSmooth", KQ_calcPixelColorSmooth, R500P, PANO, nullptr, RGB, RGB},
    {"KQ_calcPixelSkySmooth", KQ_calcPixelSkySmooth, R500P, PANO, nullptr, RGB, RGB},
    {"KQ_calcPixelImageBloom", KQ_calcPixelImageBloom, R500P, PANO, NeutralSecondSlider, RGB, RGB},
    {"KQ_calcPixelSharpen", KQ_calcPixelSharpen, R1, PANO | BENCH, NeutralStrength, RGB, RGB},
    {"KQ_calcPixelSubSharpen", KQ_calcPixelSubSharpen, R1, PANO, nullptr, RGB, RGB},
    {"KQ_calcPixelBasicTools", KQ_calcPixelBasicTools, R0, BENCH | DEV, NeutralMiddle3, RGB, RGB},
    {"KQ_calcPixelAddGrain", KQ_calcPixelAddGrain, R0, CPU, NeutralStrength, RGB, RGB},
    {"KQ_calcPixelHSL", KQ_calcPixelHSL, R0, BENCH | DEV, NeutralMiddle3, RGB, RGB},
    {"KQ_calcPixelHueShift", KQ_calcPixelHueShift, R0, DEV, NeutralMiddle6, RGB, RGB},
    {"KQ_calcPixelHueExpose", KQ_calcPixelHueExpose, R0, DEV, NeutralMiddle6, RGB, RGB},
    {"KQ_calcPixelVignette", KQ_calcPixelVignette, R0, FULL | BENCH, nullptr, RGB, RGB},
    {"KQ_calcPixelCenterLight", KQ_calcPixelCenterLight, R0, FULL, nullptr, RGB, RGB},
    {"KQ_calcPixelLensCorrection", KQ_calcPixelLensCorrection, R0, FULL | BENCH, nullptr, RGB, RGB},
    {"KQ_calcPixelFocus", KQ_calcPixelFocus, R500P, 0, nullptr, RGB, RGB},
    {"KQ_calcPixelTiltShift", KQ_calcPixelTiltShift, R500P, FULL, nullptr, RGB, RGB},
    {"KQ_calcPixelTiltFog", KQ_calcPixelTiltFog, R0, FULL, nullptr, RGB, RGB},
    {"KQ_calcPixelTiltColor", KQ_calcPixelTiltColor, R0, FULL, nullptr, RGB, RGB},
    {"KQ_calcPixelHistogramEqualize", KQ_calcPixelHistogramEqualize, R0, CPU, nullptr, RGB, RGB},
    {"KQ_calcPixelWhitebalance", KQ_calcPixelWhitebalance, R0, BENCH | DEV, NeutralWhitebalance, RGB, RGB},
    {"KQ_calcPixelGradationLagrange", KQ_calcPixelGradationLagrange, R0, BENCH | DEV, NeutralGradation, RGB, RGB},
    {"KQ_calcPixelBleachBypass", KQ_calcPixelBleachBypass, R0, BENCH | DEV, nullptr, RGB, RGB},
    {"KQ_calcPixelPosterize", KQ_calcPixelPosterize, R0, BENCH | DEV, nullptr, RGB, RGB},
    {"KQ_calcPixelLightTuner", KQ_calcPixelLightTuner, R50P, PANO, nullptr, RGB, RGB},
    {"KQ_calcPixelWaxPaint", KQ_calcPixelWaxPaint, R50P, PANO, nullptr, RGB, RGB},
    {"KQ_calcPixelPlastics", KQ_calcPixelPlastics, R50P, PANO, nullptr, RGB, RGB},
    {"KQ_calcPixelAddReflector", KQ_calcPixelAddReflector, R50S, PANO, nullptr, RGB, RGB},
    {"KQ_calcPixelUnderWater", KQ_calcPixelUnderWater, R0, FULL | BENCH, nullptr, RGB, RGB},
    {"KQ_calcPixelColorSolarize", KQ_calcPixelColorSolarize, R0, BENCH | DEV, nullptr, RGB, RGB},
    {"KQ_calcPixelGreyscale", KQ_calcPixelGreyscale, R0, BENCH | DEV, nullptr, RGB, RGB},
    {"KQ_calcPixelNegative", KQ_calcPixelNegative, R0, BENCH | DEV, nullptr, RGB, RGB},
    {"KQ_calcPixelGammaColor", KQ_calcPixelGammaColor, R0, BENCH | DEV, nullptr, RGB, RGB},
    {"KQ_calcPixelSepia", KQ_calcPixelSepia, R0, BENCH | DEV, nullptr, RGB, RGB},
    {"KQ_calcPixelColorBalance", KQ_calcPixelColorBalance, R0, BENCH | DEV, NeutralMiddle3, RGB, RGB},
    {"KQ_calcPixelColorPalette", KQ_calcPixelColorPalette, R0, BENCH | DEV, NeutralMiddle8, RGB, RGB},
    {"KQ_calcPixelC64", KQ_calcPixelC64, R0, CPU, nullptr, RGB, RGB},
    {"KQ_calcPixelBubble", KQ_calcPixelBubble, R0, CPU, nullptr, RGB, RGB},
    {"KQ_calcPixelAirbag", KQ_calcPixelAirbag, R0, NOSCALE | FULL | BENCH, nullptr, RGB, RGB},
    {"KQ_calcPixelRotate", KQ_calcPixelRotate, R0, NOSCALE | FULL, NeutralRotate, RGB, RGB},
    {"KQ_calcPixelTwirl", KQ_calcPixelTwirl, R0, NOSCALE | FULL, nullptr, RGB, RGB},
    {"KQ_calcPixelMagnet", KQ_calcPixelMagnet, R0, NOSCALE | FULL, nullptr, RGB, RGB},
    {"KQ_calcPixelWarp", KQ_calcPixelWarp, R500P, NOSCALE | FULL, nullptr, RGB, RGB},
    {"KQ_calcPixelDirBlur", KQ_calcPixelDirBlur, R500S, NOSCALE | FULL, nullptr, RGB, RGB},
    {"KQ_calcPixelRadialBlur", KQ_calcPixelRadialBlur, R200P, NOSCALE | FULL, NeutralRadialBlur, RGB, RGB},
    {"KQ_calcPixelWaveDistort", KQ_calcPixelWaveDistort, R0, FULL | BENCH, nullptr, RGB, RGB},
    {"KQ_calcPixelBorder", KQ_calcPixelBorder, R0, 0, nullptr, RGB, RGB},
    {"KQ_calcPixelColorSpaceConversion", KQ_calcPixelColorSpaceConversion, R0, BENCH | DEV, nullptr, RGB, RGB},
    {"KQ_calcPixelSinCity", KQ_calcPixelSinCity, R0, DEV, nullptr, RGB, RGB},
    {"KQ_calcPixelInvSinCity", KQ_calcPixelInvSinCity, R0, DEV, nullptr, RGB, RGB},
    {"KQ_calcPixelStars", KQ_calcPixelStars, R0, CPU, nullptr, RGB, RGB},
    {"KQ_calcPixelMoon", KQ_calcPixelMoon, R0, CPU, nullptr, RGB, RGB},
    {"KQ_calcPixelGlasStruct", KQ_calcPixelGlasStruct, R0, CPU, nullptr, RGB, RGB},
    {"KQ_calcPixelCubify", KQ_calcPixelCubify, R0, CPU, nullptr, RGB, RGB},
    {"KQ_calcPixelStructureCloth", KQ_calcPixelStructureCloth, R0, CPU, nullptr, RGB, RGB},
    {"KQ_calcPixelStructureCrack", KQ_calcPixelStructureCrack, R0, CPU, nullptr, RGB, RGB},
    {"KQ_calcPixelStructurePaper", KQ_calcPixelStructurePaper, R0, CPU, nullptr, RGB, RGB},
    {"KQ_calcPixelBlackWhite", KQ_calcPixelBlackWhite, R500P, CPU, nullptr, RGB, RGB},
    {"KQ_calcPixelLensFlare", KQ_calcPixelLensFlare, R0, CPU, nullptr, RGB, RGB},
    {"KQ_calcPixelRain", KQ_calcPixelRain, R0, CPU, nullptr, RGB, RGB},
    {"KQ_calcPixelRegenbogen", KQ_calcPixelRegenbogen, R0, CPU, nullptr, RGB, RGB},
    {"KQ_calcPixelHDRaverage", KQ_calcPixelHDRaverage, R0, WEIGHT | BENCH | DEV, nullptr, RGB, MAP},
    {"KQ_calcPixelFastHDRentropy", KQ_calcPixelFastHDRentropy, R0, WEIGHT | BENCH | DEV, nullptr, RGB, MAP},
    {"KQ_calcPixelFastHDRdistance", KQ_calcPixelFastHDRdistance, R0, WEIGHT | BENCH | DEV, nullptr, RGB, MAP},
    {"KQ_calcPixelFastHDRrgrbgb", KQ_calcPixelFastHDRrgrbgb, R0, WEIGHT | BENCH | DEV, nullptr, RGB, MAP},
    {"KQ_calcPixelHDRlumentropy", KQ_calcPixelHDRlumentropy, R50P, WEIGHT | BENCH | DEV, nullptr, RGB, MAP},
    {"KQ_calcPixelHDRlumrgb", KQ_calcPixelHDRlumrgb, R50P, WEIGHT | BENCH | DEV, nullptr, RGB, MAP},
    {"KQ_calcPixelHDRlinear", KQ_calcPixelHDRlinear, R50P, WEIGHT | BENCH | DEV, nullptr, RGB, MAP},
    {"KQ_calcPixelHDRloglinear", KQ_calcPixelHDRloglinear, R50P, WEIGHT | BENCH | DEV, nullptr, RGB, MAP},
    {"KQ_calcPixelHDRquadriclinear", KQ_calcPixelHDRquadriclinear, R50P, WEIGHT | BENCH | DEV, nullptr, RGB, MAP},
    {"KQ_calcPixelHDRsatlig", KQ_calcPixelHDRsatlig, R50P, WEIGHT | BENCH | DEV, nullptr, RGB, MAP},
    {"KQ_calcPixelFastHDRabsdist", KQ_calcPixelFastHDRabsdist, R0, WEIGHT | BENCH_UNREAD | DEV, nullptr, RGB, MAP},
    {"KQ_calcPixelHDRlinBlurHorVer", KQ_calcPixelHDRlinBlurHorVer, RP, CPU | DEV, nullptr, MAP, MAP},
    {"KQ_calcPixelHDRfocusstackrgb", nullptr, R50P, OCLONLY, nullptr, RGB, MAP},
    {"KQ_calcPixelHDRfocusstackvar", nullptr, R50P, OCLONLY, nullptr, RGB, MAP},
};

constexpr int s_iKernelCount = (int)(sizeof s_Kernels / sizeof s_Kernels[0]);
static_assert(s_iKernelCount == 113, "111 processor kernels and 2 OpenCL-only kernels");

// One benchmark flag per row; only rows with KQ_KF_BENCH or KQ_KF_BENCH_UNREAD hand theirs out.
int s_BenchFlags[s_iKernelCount];

constexpr int kMaxTestKernels = 8;

// Forced result of the test seam: the row it applies to, and the code.
std::atomic<const KQ_KernelInfo*> s_ForcedKernel{nullptr};
std::atomic<int> s_ForcedResult{0};
std::atomic<const KQ_KernelInfo*> s_TestKernels[kMaxTestKernels];

// The rows sorted by name, built once, for a binary search.
struct SNameIndex {
    std::array<const KQ_KernelInfo*, s_iKernelCount> rows;
    SNameIndex()
    {
        for (int i = 0; i < s_iKernelCount; ++i) rows[i] = &s_Kernels[i];
        std::sort(rows.begin(), rows.end(),
                  [](const KQ_KernelInfo* a, const KQ_KernelInfo* b) { return std::strcmp(a->name, b->name) < 0; });
    }
};

const KQ_KernelInfo* FindBuiltIn(const char* name)
{
    static const SNameIndex index;
    auto it = std::lower_bound(index.rows.begin(), index.rows.end(), name,
                               [](const KQ_KernelInfo* k, const char* n) { return std::strcmp(k->name, n) < 0; });
    return it != index.rows.end() && std::strcmp((*it)->name, name) == 0 ? *it : nullptr;
}

// Single-precision product truncated toward zero; NaN and values beyond the int range
// (a corrupt control value) cannot reach the conversion.
int TruncRadius(float v)
{
    if (std::isnan(v)) return 0;
    if (v <= -2147483520.0f) return INT_MIN;
    if (v >= 2147483520.0f) return INT_MAX;
    return (int)v;
}

}  // namespace

extern "C" {

const KQ_KernelInfo* KQ_FindKernel(const char* name)
{
    if (!name) return nullptr;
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
    if (!k || !(k->flags & (KQ_KF_BENCH | KQ_KF_BENCH_UNREAD))) return nullptr;
    return &s_BenchFlags[k - s_Kernels];
}

int KQ_ValidateKernelRun(const KQ_KernelInfo* info, int width, int height, const void* source,
                         const void* destination, int sourceBytesPerPixel, int destinationBytesPerPixel,
                         const KQ_Params* params)
{
    if (!info) return KQ_ERR_UNKNOWN_KERNEL;
    if (!source || !destination || !params) return KQ_ERR_NOBUFFER;
    // Kernels address pictures in 64 bits; a scratch request they cannot have is their -1.
    if (width < 1 || height < 1) return KQ_ERR_BADSIZE;
    if (sourceBytesPerPixel != info->srcBpp || destinationBytesPerPixel != info->dstBpp) return KQ_ERR_FORMAT;
    return KQ_OK;
}

int KQ_IsHDRWeightKernel(const char* name)
{
    const KQ_KernelInfo* k = name ? FindBuiltIn(name) : nullptr;
    return k && (k->flags & KQ_KF_WEIGHT) && k->entry ? 1 : 0;
}

const KQ_KernelInfo* KQ_KernelAt(int index)
{
    return index >= 0 && index < s_iKernelCount ? &s_Kernels[index] : nullptr;
}

int KQ_RegisterTestKernel(const KQ_KernelInfo* info)
{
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
    s_ForcedKernel.store(name ? KQ_FindKernel(name) : nullptr);
}

void KQ_ClearTestKernels(void)
{
    for (auto& slot : s_TestKernels) slot.store(nullptr);
}

int KQ_UI_getKernelSize(const char* name, KQ_Params* params)
{
    const KQ_KernelInfo* k = KQ_FindKernel(name);
    if (!k) return 500;
    const float p00 = params ? params->p[0][0] : 0.0f;
    const float psf = params ? params->previewscalingfactor : 0.0f;
    switch (k->radius) {
    case KQ_RADIUS_NONE: return 0;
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
    if (!k || !k->neutral || !params) return 1;
    return k->neutral(params) ? 0 : 1;
}

int KQ_UI_executeKernel(const char* name, int width, int height, unsigned short* source,
                        unsigned short* destination, int sourceBytesPerPixel,
                        int destinationBytesPerPixel, KQ_Params* params, int category,
                        float progressStart, float progressDelta)
{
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
        return KQ_OK;
    }
    if (!k->entry) {
        std::printf("KQ_UI_executeKernel: %s is not built\n", k->name);
        std::fflush(stdout);
        return KQ_ERR_NOT_BUILT;
    }
    const int valid = KQ_ValidateKernelRun(k, width, height, source, destination, sourceBytesPerPixel,
                                           destinationBytesPerPixel, params);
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
