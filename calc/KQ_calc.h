// The calculation library: process-wide settings, lookup tables, scratch buffer,
// texture slots, timing, math helpers, the kernel parameter block and the row-task pool.
// Everything here has C linkage so that kernels, series code and windows share one ABI.
#pragma once

#include <stdint.h>

#ifdef __cplusplus
extern "C" {
#endif

// ---------------------------------------------------------------------------
// Result codes of library functions and kernels.
enum {
    KQ_OK = 0,
    KQ_ERR_NOMEMORY = -1,      // scratch buffer, texture slot, allocation or device memory unavailable
    // Device set-up (OpenCLManager::init, setMaxMemAllocSize): the mode has no usable device,
    // no memory limit or no built program. Its own functions' code, so it may share -1.
    KQ_ERR_NODEVICE = -1,
    KQ_ERR_NOBUFFER = -2,      // a null source or destination reached the dispatcher
    KQ_ERR_LOWCONTRAST = -3,   // alignment: not enough contrast
    KQ_ERR_ALIGNED = -4,       // alignment: already aligned
    KQ_ERR_NOIMPROVEMENT = -5, // alignment: no improvement
    // Device road: an OpenCL call failed, or the device cannot take this run; the execution
    // front then runs the kernel on the processor, so it never reaches a caller of executeKernel.
    KQ_ERR_DEVICE = -6,
    KQ_ERR_UNKNOWN_KERNEL = -7, // dispatcher: the name matches no registered kernel
    KQ_ERR_NOT_BUILT = -8,      // dispatcher: registered kernel without a processor entry in this build
    KQ_ERR_BUSY = -9,           // execution front: called again from the thread that runs a kernel
    KQ_ERR_BADSIZE = -10,       // dispatcher: width or height below 1
    KQ_ERR_FORMAT = -11         // dispatcher: bytes a pixel differ from what the kernel reads and writes
};

// Calculation modes.
enum { KQ_CALCMODE_NONE = 0, KQ_CALCMODE_CPU = 1, KQ_CALCMODE_OCL_CPU = 2, KQ_CALCMODE_OCL_GPU = 3 };

#define KQ_TABLE_SIZE 65664  // 65536 entries plus a reserve of 128

// ---------------------------------------------------------------------------
// Parameter block of every kernel. Its layout is shared with the OpenCL source
// (struct Params), so fields, order and size must never change.
typedef struct KQ_Params {
    int32_t loopstep;
    float lumr, lumg, lumb;
    float lummin, lummax;
    float previewscalingfactor;
    float kernel_exponent;
    float anim_count;
    float gpu_loopstep_mulitplier;
    float cpu_loopstep_mulitplier;
    float unit_kernel_multiplier;
    float p[9][16];
    int32_t lx[1001];  // kernel half-width per row offset -500..500, index offset + 500
} KQ_Params;

// Argument of one row task, passed by value. Row pass / main pass: rows [first, end);
// value pass: table indices [first, end); kernel-row pass: offsets first..end inclusive.
typedef struct TaskFuncParams {
    int32_t first;
    int32_t end;
    KQ_Params* params;
    void* taskvalues;
} TaskFuncParams;

typedef struct KQ_float3 {
    float x, y, z;
} KQ_float3;

// ---------------------------------------------------------------------------
// Settings (defaults set by KQ_UI_Init; setters clamp).
extern int KQ_idealThreadCount;
extern int KQ_randomseed;
extern int KQ_panoramamode;
extern double KQ_maxmemallocsize[4];
extern float KQ_LuminanzConv[3];
extern uint32_t KQ_testmode;

void KQ_UI_SetTestMode(unsigned n);
void KQ_UI_SetTestModeAbsolut(uint32_t bits);
uint32_t KQ_UI_GetTestMode(unsigned n);
void KQ_UI_SetBlurMode(int v);
int KQ_UI_GetBlurMode(void);
void KQ_UI_SetCalcMode(int v);
int KQ_UI_GetCalcMode(void);
void KQ_UI_SetCalcForceMode(int v);
int KQ_UI_GetCalcForceMode(void);
void KQ_UI_SetIdealThreadCount(int v);
int KQ_UI_GetIdealThreadCount(void);
void KQ_UI_SetMaxMemAllocSize(int mode, double bytes);
double KQ_UI_GetMaxMemAllocSize(int mode);
double KQ_UI_GetMegapixelMaxMemAllocSize(int mode);
void KQ_UI_SetPreviewSize(float v);
float KQ_UI_GetPreviewSize(void);
void KQ_UI_SetPreviewScalingFactor(float v);
float KQ_UI_GetPreviewScalingFactor(void);
void KQ_UI_SetKernelExponent(float v);
float KQ_UI_GetKernelExponent(void);
void KQ_UI_SetLoopstep(int v);
int KQ_UI_GetLoopstep(void);
void KQ_UI_SetLatitudeOptimizeExponent(float v);
float KQ_UI_GetLatitudeOptimizeExponent(void);
void KQ_UI_SetShowExexcuteKernelOutput(int v);
int KQ_UI_GetShowExexcuteKernelOutput(void);
void KQ_UI_SetAlignMeshSmooth(int v);
int KQ_UI_GetAlignMeshSmooth(void);
void KQ_UI_SetAlignMultiPassMode(int v);
int KQ_UI_GetAlignMultiPassMode(void);
void KQ_UI_SetCalculationQuality(float v);
float KQ_UI_GetCalculationQuality(void);
void KQ_UI_SetLimitPixelMode(int v);
int KQ_UI_GetLimitPixelMode(void);
void KQ_UI_SetHeatmapMode(int v);
int KQ_UI_GetHeatmapMode(void);
void KQ_UI_SetKernelSampleRate(float v);
float KQ_UI_GetKernelSampleRate(void);
void KQ_UI_SetRandomSeed(int v);
int KQ_UI_GetRandomSeed(void);
void KQ_UI_SetNewRandomSeed(void);
int KQ_rand(void);
int KQ_randXY(int x, int y);
void KQ_UI_SetAnimCount(float v);
float KQ_UI_GetAnimCount(void);
void KQ_UI_SetPanoramaMode(int v);
int KQ_UI_GetPanoramaMode(void);
void KQ_UI_SetImageSizeMode(int v);
int KQ_UI_GetImageSizeMode(void);
void KQ_UI_SetLoadedIsHDRMode(int v);
int KQ_UI_GetLoadedIsHDRMode(void);
void KQ_UI_SetDeGhostLocalMode(int v);
int KQ_UI_GetDeGhostLocalMode(void);
void KQ_UI_SetTM3dIterations(int v);
int KQ_UI_GetTM3dIterations(void);
void KQ_UI_SetHDRNormalizeMode(int v);
int KQ_UI_GetHDRNormalizeMode(void);
void KQ_UI_SetHDRGammaValue(float v);
float KQ_UI_GetHDRGammaValue(void);
void KQ_UI_SetCompressionLevel(int v);
int KQ_UI_GetCompressionLevel(void);
void KQ_UI_SetRawDevOnLoadMode(int v);
int KQ_UI_GetRawDevOnLoadMode(void);
void KQ_UI_SetAskForSaveProjectMode(int v);
int KQ_UI_GetAskForSaveProjectMode(void);
void KQ_UI_SetBufferCompressionMode(int v);
int KQ_UI_GetBufferCompressionMode(void);
void KQ_UI_SetUseMultithreadingMode(int v);
int KQ_UI_GetUseMultithreadingMode(void);
void KQ_UI_SetSuppressAutoSyntheticsMode(int v);
int KQ_UI_GetSuppressAutoSyntheticsMode(void);
void KQ_UI_SetFilmTypeAfterPPMode(int v);
int KQ_UI_GetFilmTypeAfterPPMode(void);
void KQ_UI_SetAnimMode(int v);
int KQ_UI_GetAnimMode(void);
void KQ_UI_SetAnimModeFrameTime(float v);
float KQ_UI_GetAnimModeFrameTime(void);
void KQ_UI_SetLuminanzConv(int type);
void KQ_UI_SetLuminanzConvRGB(float r, float g, float b);
void KQ_UI_GetLuminanzConvRGB(float* r, float* g, float* b);
void KQ_UI_GetLuminanzConvFromType(int type, float* r, float* g, float* b);

// ---------------------------------------------------------------------------
// Life cycle, scratch buffer, textures, timing.
void KQ_UI_Init(const char* texturePath, int threadCount);
void KQ_UI_Release(void);
void* KQ_UpdateBuffer(int bytes);
void KQ_ClearBuffer(void);
extern void* KQ_buffer;
extern int KQ_buffer_size;
extern char KQ_texturePath[2048];

// The brush-cursor image is built by the brush code with malloc; KQ_UI_Release frees it.
extern unsigned int* KQ_Brush_buffer;

void KQ_UI_InitTexturesData(void);
void KQ_UI_FreeTexturesData(void);
void KQ_UI_AllocTextureData(int slot, int width, int height, int bytesPerPixel);
void* KQ_UI_GetTexturePointer(int slot);
int KQ_UI_GetTextureSizeX(int slot);
int KQ_UI_GetTextureSizeY(int slot);

void KQ_UI_SetTime(void);
double KQ_UI_GetTimeDifference(void);
double KQ_UI_GetActualTime(void);
double KQ_UI_CalcTimeDifference(double t);

void KQ_UI_CalcImageSize(int width, int height, unsigned* outWidth, unsigned* outHeight);
void KQ_UI_CalcImageSizeSigned(int width, int height, int* outWidth, int* outHeight);
int KQ_UI_GetIdealThreadCountByHeight(int height);
int KQ_UI_getPossibleThreadsFromMemorySize(unsigned width, unsigned height, unsigned bytesPerPixel);
// Bytes the memory probe may plan with; tests replace it (0 = ask the system).
void KQ_SetAvailableMemoryOverride(uint64_t bytes);
// Bytes the probe answers now (the override when set).
uint64_t KQ_UI_GetAvailableMemory(void);
// The probe reads MemAvailable from /proc/meminfo; tests hand it a text instead (null = the
// file again). KQ_ParseMemAvailable answers the bytes, or the largest value without the key.
void KQ_SetMemInfoText(const char* text);
uint64_t KQ_ParseMemAvailable(const char* meminfoText);
void KQ_UI_GetMemoryInformation(void);

// ---------------------------------------------------------------------------
// Lookup tables (filled by KQ_UI_Init) and per-run scratch tables.
extern float KQ_exp_table[KQ_TABLE_SIZE];
extern float KQ_sqrt_table[KQ_TABLE_SIZE];
extern float KQ_log2_table[KQ_TABLE_SIZE];
extern float KQ_sin_table[KQ_TABLE_SIZE];
extern float KQ_cos_table[KQ_TABLE_SIZE];
extern float KQ_temp_table[KQ_TABLE_SIZE];
extern float KQ_temp2_table[KQ_TABLE_SIZE];
extern float KQ_temp3_table[KQ_TABLE_SIZE];
extern float KQ_temp4_table[KQ_TABLE_SIZE];
extern int KQ_itemp_table[KQ_TABLE_SIZE];
extern int KQ_itemp2_table[KQ_TABLE_SIZE];
extern float KQ_litemp_table[KQ_TABLE_SIZE];
extern unsigned short KQ_pic_colorcicle[80 * 80 * 3];

// Spatial weight table of the current run: localexp[ky + 500][kx + 500].
extern float localexp[1001][1001];

// Progress statics of the running kernel, written by the dispatcher.
extern int _category;
extern float _progressstart;
extern float _progressdelta;

void KQ_UI_PostoRGB(float* red, float* green, float* blue, float x, float y);

// ---------------------------------------------------------------------------
// Math helpers.
float KQ_fabs(float x);
float KQ_pow(float x, float y);
float KQ_floor(float x);
float KQ_ceil(float x);
float KQ_sin(float x);
float KQ_cos(float x);
float KQ_tan(float x);
float KQ_asin(float x);
float KQ_acos(float x);
float KQ_atan(float x);
float KQ_sinh(float x);
float KQ_cosh(float x);
float KQ_tanh(float x);
float KQ_exp(float x);
float KQ_log(float x);
float KQ_log10(float x);
float KQ_sqrt(float x);
float KQ_log2(float x);
float KQ_min(float a, float b);
float KQ_max(float a, float b);
float KQ_sign(float x);
float KQ_clamp(float x, float low, float high);
int KQ_iclamp(int x, int low, int high);
float KQ_length(float x, float y, float z);
KQ_float3 KQ_normalize(float x, float y, float z);
float KQ_dot(KQ_float3 a, KQ_float3 b);
float KQ_dotLum(float r, float g, float b);
KQ_float3 KQ_tex2D(const float* texture, float x, float y, float width, float height);
float KQ_val2D(const float* values, float x, float y, float width, float height);

// ---------------------------------------------------------------------------
// Row-task pool. One pooled pixel operation runs at a time in the process.
void C_AddTask(void (*task)(TaskFuncParams), TaskFuncParams args);
void C_WaitTasks(void);

// Progress from kernels: goes to the installed progress reporter (calc/KQ_progress.h), or
// to a hook while one is set (tests record posts through it).
typedef void (*KQ_MessageHook)(int category, float progress);
void KQ_SetMessageHook(KQ_MessageHook hook);
void C_AddMessage(int category, float progress);

// Standard passes. Each queues its tasks and waits for them; the last task always ends
// at the picture height (or at 65536 for value passes). The pool chooses the split
// (KQ_UI_GetIdealThreadCountByHeight ranges of rows); kernels never pass a task count.
// Kernels use them through the frame in kernels/filterframe.h.
// End of range i (1..tasks) of `height` rows split into `tasks`: the single-precision rule.
int KQ_RowSplitEnd(int i, int tasks, int height);
// Row pass: rows [0, height).
void KQ_RunRowPass(void (*task)(TaskFuncParams), TaskFuncParams base, int height);
// Value pass: KQ_idealThreadCount ranges of table indices [0, 65536).
void KQ_RunValuePass(void (*task)(TaskFuncParams), TaskFuncParams base);
// Kernel-row pass: row offsets -r..r split among KQ_idealThreadCount tasks (end inclusive).
void KQ_RunKernelRowPass(void (*task)(TaskFuncParams), TaskFuncParams base, int r);
// Main pass in stripes of about 512 rows. Progress is posted when _category >= 0 after the
// stripes whose index is a multiple of `postEvery` (0, postEvery, 2 * postEvery, ...; the last
// stripe only when its index is one of them); postEvery <= 0 posts nothing.
void KQ_RunMainPass(void (*task)(TaskFuncParams), TaskFuncParams base, int height, int postEvery);
// Fills localexp for row offsets -r..r and column offsets -c..c:
// localexp[ky+500][kx+500] = KQ_exp_table[min(int((kx*kx + ky*ky) * scale), 65535)].
void KQ_FillSpatialWeights(int r, int c, float scale);

int KQ_calcLoopstep(int loopstep, int radius, KQ_Params* params);
KQ_float3 KQ_calcLayerMethodOpacity(KQ_float3 base, KQ_float3 effect, int type, float opacity);
KQ_float3 KQ_calcLayerMethod(KQ_float3 base, KQ_float3 effect, int type);

KQ_float3 KQ_tex2D16intBilinear(float x, float y, int width, int height, const unsigned short* rgb16);
KQ_float3 KQ_tex2D16intBilinearSeemless(float x, float y, int width, int height,
                                        const unsigned short* rgb16);
float KQ_tex2D16intBilinearSeemlessG(float x, float y, int width, int height,
                                     const unsigned short* rgb16);

void KQ_cubicSplineTable(int first, int end, float* table, float x1, float x2, float x3, float x4,
                         float x5, float x6, float y1, float y2, float y3, float y4, float y5,
                         float y6);
float KQ_cubicSpline(float x, float x1, float x2, float x3, float x4, float x5, float x6, float y1,
                     float y2, float y3, float y4, float y5, float y6);
float KQ_lagrangePolynom(float x, float x1, float x2, float x3, float x4, float x5, float x6,
                         float y1, float y2, float y3, float y4, float y5, float y6);
float KQ_parabelPolynom(float x, float x1, float x2, float x3, float x4, float x5, float x6,
                        float y1, float y2, float y3, float y4, float y5, float y6);

#ifdef __cplusplus
}
#endif

#ifdef __cplusplus
static_assert(sizeof(KQ_Params) == 4628, "KQ_Params must match the OpenCL Params layout");
#endif
