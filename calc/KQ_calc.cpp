// Process-wide state of the calculation library: settings with their clamps, lookup
// tables, the grow-only scratch buffer, texture slots, the stopwatch and math helpers.
#include "calc/KQ_calc.h"
#include "calc/hugepages.h"

#include <sys/time.h>

#include <atomic>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <fstream>
#include <sstream>
#include <limits>
#include <string>

extern "C" {

// ---------------------------------------------------------------------------
// Settings. Values marked "static" in the comments keep their initial value through
// KQ_UI_Init.
uint32_t KQ_testmode = 0;
static int KQ_blurmode = 1;
static int KQ_calcmode = 0;
static int KQ_calcforcemode = 0;
// Replaced in KQ_UI_Init by its threadCount argument.
int KQ_idealThreadCount = 32;
// Indexed by calc mode 0..3; KQ_UI_SetCalcMode only accepts modes 2 and 3 when their entry is
// positive.
double KQ_maxmemallocsize[4] = {0, 0, 0, 0};
static float KQ_PreviewSize = 1.0f;
// Set by every exposure a series loads, from its load threads (all with the same value).
static std::atomic<float> KQ_previewscalefactor{1.0f};
static float KQ_kernel_exponent = 4.0f;
static int KQ_loopstep = 1;
static float KQ_latitude_optimize_exponent = 1.7f;
static int KQ_show_executeKernel_output = 1;
static int KQ_alignmeshsmooth = 1;
static int KQ_alignmultipassmode = 0;
static float KQ_calculationquality = 0.5f;
static int KQ_limitpixelmode = 0;
static int KQ_heatmapmode = 0;
static float KQ_kernelsamplerate = 0.4f;
// Also the state that KQ_rand advances and KQ_randXY mixes in, so setting it makes both sequences
// repeatable.
int KQ_randomseed = 2134756169;
static float KQ_animcount = 0.0f;
int KQ_panoramamode = 0;
static int KQ_imagesizemode = 1;
// Set by conversions, which also run on load threads.
static std::atomic<int> KQ_loadedishdrmode{1};
static int KQ_deghostlocalmode = 1;
static int KQ_tm3diterations = 2;
static int KQ_hdrnormalizemode = 0;
static float KQ_hdrgammavalue = 2.2f;
static int KQ_compressionLevel = 1;
static int KQ_showRawDevOnLoad = 1;
static int KQ_askForSaveProjectMode = 1;
static int KQ_bufferCompressionMode = 1;
static int KQ_useMultithreadingMode = 1;
static int KQ_suppressAutoSyntheticsMode = 0;
static int KQ_filmTypeAfterPPMode = 1;
static int KQ_animMode = 0;
static float KQ_lastAnimModeTime = 0.0f;
// KQ_UI_Init replaces these with type 1, the equal thirds.
float KQ_LuminanzConv[3] = {0.2125f, 0.7154f, 0.0721f};

// Bit numbers of 32 and above are ignored; bits are only ever added here, KQ_UI_SetTestModeAbsolut
// replaces all of them.
void KQ_UI_SetTestMode(unsigned n) { if (n < 32) KQ_testmode |= (1u << n); }
void KQ_UI_SetTestModeAbsolut(uint32_t bits) { KQ_testmode = bits; }
// Returns the masked bit itself, not 1: bit 3 set gives 8, so callers test for nonzero.
uint32_t KQ_UI_GetTestMode(unsigned n) { return n < 32 ? (KQ_testmode & (1u << n)) : 0; }

void KQ_UI_SetBlurMode(int v) { KQ_blurmode = v; }
int KQ_UI_GetBlurMode(void) { return KQ_blurmode; }

// Modes fall back to the next lower one whose memory limit is known. Example: v = 3 with entry 3
// at 0 and entry 2 at 2e9 gives mode 2; with both at 0 it gives 1. Any other v, including 0,
// leaves the mode as it was.
void KQ_UI_SetCalcMode(int v)
{
    switch (v) {
    case 1: KQ_calcmode = 1; break;
    case 2: KQ_calcmode = KQ_maxmemallocsize[2] > 0 ? 2 : 1; break;
    case 3:
        if (KQ_maxmemallocsize[3] > 0) KQ_calcmode = 3;
        else if (KQ_maxmemallocsize[2] > 0) KQ_calcmode = 2;
        else KQ_calcmode = 1;
        break;
    default: break;
    }
}
int KQ_UI_GetCalcMode(void) { return KQ_calcmode; }
void KQ_UI_SetCalcForceMode(int v) { KQ_calcforcemode = v; }
int KQ_UI_GetCalcForceMode(void) { return KQ_calcforcemode; }

// Zero or negative counts become 1, so divisions by the thread count stay defined.
void KQ_UI_SetIdealThreadCount(int v) { KQ_idealThreadCount = v <= 0 ? 1 : v; }
int KQ_UI_GetIdealThreadCount(void) { return KQ_idealThreadCount; }

void KQ_UI_SetMaxMemAllocSize(int mode, double bytes) { KQ_maxmemallocsize[mode] = bytes; }
double KQ_UI_GetMaxMemAllocSize(int mode) { return KQ_maxmemallocsize[mode]; }
// At 12 bytes a pixel: 1.2e9 bytes give 100 megapixels.
double KQ_UI_GetMegapixelMaxMemAllocSize(int mode) { return KQ_maxmemallocsize[mode] / 12.0 / 1000000.0; }

// Held at 0.1 or more; there is no upper limit.
void KQ_UI_SetPreviewSize(float v) { KQ_PreviewSize = v < 0.1f ? 0.1f : v; }
float KQ_UI_GetPreviewSize(void) { return KQ_PreviewSize; }
// Clamped to 0..1. Relaxed order suffices because only the value itself is shared, with no other
// data published through it.
void KQ_UI_SetPreviewScalingFactor(float v)
{
    KQ_previewscalefactor.store(v < 0.0f ? 0.0f : (v > 1.0f ? 1.0f : v), std::memory_order_relaxed);
}
float KQ_UI_GetPreviewScalingFactor(void) { return KQ_previewscalefactor.load(std::memory_order_relaxed); }
void KQ_UI_SetKernelExponent(float v) { KQ_kernel_exponent = v; }
float KQ_UI_GetKernelExponent(void) { return KQ_kernel_exponent; }
void KQ_UI_SetLoopstep(int v) { KQ_loopstep = v; }
int KQ_UI_GetLoopstep(void) { return KQ_loopstep; }
void KQ_UI_SetLatitudeOptimizeExponent(float v) { KQ_latitude_optimize_exponent = v; }
float KQ_UI_GetLatitudeOptimizeExponent(void) { return KQ_latitude_optimize_exponent; }
void KQ_UI_SetShowExexcuteKernelOutput(int v) { KQ_show_executeKernel_output = v; }
int KQ_UI_GetShowExexcuteKernelOutput(void) { return KQ_show_executeKernel_output; }
void KQ_UI_SetAlignMeshSmooth(int v) { KQ_alignmeshsmooth = v; }
int KQ_UI_GetAlignMeshSmooth(void) { return KQ_alignmeshsmooth; }
void KQ_UI_SetAlignMultiPassMode(int v) { KQ_alignmultipassmode = v; }
int KQ_UI_GetAlignMultiPassMode(void) { return KQ_alignmultipassmode; }
// Held in 0.01..1, so a quality of zero never reaches a division or a loop count.
void KQ_UI_SetCalculationQuality(float v) { KQ_calculationquality = v < 0.01f ? 0.01f : (v > 1.0f ? 1.0f : v); }
float KQ_UI_GetCalculationQuality(void) { return KQ_calculationquality; }
void KQ_UI_SetLimitPixelMode(int v) { KQ_limitpixelmode = v; }
int KQ_UI_GetLimitPixelMode(void) { return KQ_limitpixelmode; }
void KQ_UI_SetHeatmapMode(int v) { KQ_heatmapmode = v; }
int KQ_UI_GetHeatmapMode(void) { return KQ_heatmapmode; }
// Held in 0.25..1.
void KQ_UI_SetKernelSampleRate(float v) { KQ_kernelsamplerate = v < 0.25f ? 0.25f : (v > 1.0f ? 1.0f : v); }
float KQ_UI_GetKernelSampleRate(void) { return KQ_kernelsamplerate; }

void KQ_UI_SetRandomSeed(int v) { KQ_randomseed = v; }
int KQ_UI_GetRandomSeed(void) { return KQ_randomseed; }
// Each call advances the shared seed once and returns bits 16..30 of the new state, a value in
// 0..32767. Example: seed 0 becomes 2531011, which yields 38.
int KQ_rand(void)
{
    // Linear congruential generator in 32-bit wrap-around arithmetic.
    uint32_t s = (uint32_t)KQ_randomseed * 214013u + 2531011u;
    KQ_randomseed = (int)s;
    return (int)((s >> 16) & 0x7FFF);
}
// The new seed is the 15-bit output of one step, so it always lies in 0..32767.
void KQ_UI_SetNewRandomSeed(void) { KQ_randomseed = KQ_rand(); }
// A hash of the coordinates and the current seed that does not advance the seed, so a pixel's
// value depends neither on call order nor on which thread asks.
int KQ_randXY(int x, int y)
{
    uint32_t ux = (uint32_t)x, uy = (uint32_t)y;
    uint32_t a = (uy + 17u) * (ux + 7u) + 117u;
    uint32_t b = (uy + 11u) * (ux * 51379u + 667927u) + 5292037u;
    uint32_t v = a * b + (uint32_t)KQ_randomseed * 2134756169u;
    return (int)((v >> 16) & 0x7FFF);
}

void KQ_UI_SetAnimCount(float v) { KQ_animcount = v; }
float KQ_UI_GetAnimCount(void) { return KQ_animcount; }
void KQ_UI_SetPanoramaMode(int v) { KQ_panoramamode = v; }
int KQ_UI_GetPanoramaMode(void) { return KQ_panoramamode; }
void KQ_UI_SetImageSizeMode(int v) { KQ_imagesizemode = v; }
int KQ_UI_GetImageSizeMode(void) { return KQ_imagesizemode; }
void KQ_UI_SetLoadedIsHDRMode(int v) { KQ_loadedishdrmode = v; }
int KQ_UI_GetLoadedIsHDRMode(void) { return KQ_loadedishdrmode; }
void KQ_UI_SetDeGhostLocalMode(int v) { KQ_deghostlocalmode = v; }
int KQ_UI_GetDeGhostLocalMode(void) { return KQ_deghostlocalmode; }
// Negative iteration counts become 0.
void KQ_UI_SetTM3dIterations(int v) { KQ_tm3diterations = v < 0 ? 0 : v; }
int KQ_UI_GetTM3dIterations(void) { return KQ_tm3diterations; }
void KQ_UI_SetHDRNormalizeMode(int v) { KQ_hdrnormalizemode = v; }
int KQ_UI_GetHDRNormalizeMode(void) { return KQ_hdrnormalizemode; }
void KQ_UI_SetHDRGammaValue(float v) { KQ_hdrgammavalue = v < 0.01f ? 0.01f : (v > 9.99f ? 9.99f : v); }
float KQ_UI_GetHDRGammaValue(void) { return KQ_hdrgammavalue; }
// Held in 0..5.
void KQ_UI_SetCompressionLevel(int v) { KQ_compressionLevel = v < 0 ? 0 : (v > 5 ? 5 : v); }
int KQ_UI_GetCompressionLevel(void) { return KQ_compressionLevel; }
void KQ_UI_SetRawDevOnLoadMode(int v) { KQ_showRawDevOnLoad = v; }
int KQ_UI_GetRawDevOnLoadMode(void) { return KQ_showRawDevOnLoad; }
void KQ_UI_SetAskForSaveProjectMode(int v) { KQ_askForSaveProjectMode = v; }
int KQ_UI_GetAskForSaveProjectMode(void) { return KQ_askForSaveProjectMode; }
void KQ_UI_SetBufferCompressionMode(int v) { KQ_bufferCompressionMode = v; }
int KQ_UI_GetBufferCompressionMode(void) { return KQ_bufferCompressionMode; }
void KQ_UI_SetUseMultithreadingMode(int v) { KQ_useMultithreadingMode = v; }
int KQ_UI_GetUseMultithreadingMode(void) { return KQ_useMultithreadingMode; }
void KQ_UI_SetSuppressAutoSyntheticsMode(int v) { KQ_suppressAutoSyntheticsMode = v; }
int KQ_UI_GetSuppressAutoSyntheticsMode(void) { return KQ_suppressAutoSyntheticsMode; }
void KQ_UI_SetFilmTypeAfterPPMode(int v) { KQ_filmTypeAfterPPMode = v; }
int KQ_UI_GetFilmTypeAfterPPMode(void) { return KQ_filmTypeAfterPPMode; }
void KQ_UI_SetAnimMode(int v) { KQ_animMode = v; }
int KQ_UI_GetAnimMode(void) { return KQ_animMode; }
void KQ_UI_SetAnimModeFrameTime(float v) { KQ_lastAnimModeTime = v; }
float KQ_UI_GetAnimModeFrameTime(void) { return KQ_lastAnimModeTime; }

// Type 1 gives green 0.3334 so that the three weights sum to 1; unknown types leave the weights
// unchanged.
void KQ_UI_SetLuminanzConv(int type)
{
    switch (type) {
    case 1: KQ_LuminanzConv[0] = 0.3333f; KQ_LuminanzConv[1] = 0.3334f; KQ_LuminanzConv[2] = 0.3333f; break;
    case 2: KQ_LuminanzConv[0] = 0.2125f; KQ_LuminanzConv[1] = 0.7154f; KQ_LuminanzConv[2] = 0.0721f; break;
    case 3: KQ_LuminanzConv[0] = 0.299f; KQ_LuminanzConv[1] = 0.587f; KQ_LuminanzConv[2] = 0.114f; break;
    default: break;
    }
}
// Scaled to sum 1 when the sum is positive: (2, 1, 1) becomes (0.5, 0.25, 0.25). Weights that sum
// to zero or less are stored as given.
void KQ_UI_SetLuminanzConvRGB(float r, float g, float b)
{
    float sum = r + g + b;
    if (sum > 0.0f) {
        r /= sum;
        g /= sum;
        b /= sum;
    }
    KQ_LuminanzConv[0] = r;
    KQ_LuminanzConv[1] = g;
    KQ_LuminanzConv[2] = b;
}
void KQ_UI_GetLuminanzConvRGB(float* r, float* g, float* b)
{
    if (r) *r = KQ_LuminanzConv[0];
    if (g) *g = KQ_LuminanzConv[1];
    if (b) *b = KQ_LuminanzConv[2];
}
// Reports the weights of a type without setting them; type 1 reads 0.3333 for green here, unlike
// KQ_UI_SetLuminanzConv. For an unknown type the outputs are left untouched.
void KQ_UI_GetLuminanzConvFromType(int type, float* r, float* g, float* b)
{
    float v[3];
    switch (type) {
    case 1: v[0] = 0.3333f; v[1] = 0.3333f; v[2] = 0.3333f; break;
    case 2: v[0] = 0.2125f; v[1] = 0.7154f; v[2] = 0.0721f; break;
    case 3: v[0] = 0.299f; v[1] = 0.587f; v[2] = 0.114f; break;
    default: return;
    }
    if (r) *r = v[0];
    if (g) *g = v[1];
    if (b) *b = v[2];
}

// ---------------------------------------------------------------------------
// Tables and scratch.
float KQ_exp_table[KQ_TABLE_SIZE];
float KQ_sqrt_table[KQ_TABLE_SIZE];
float KQ_log2_table[KQ_TABLE_SIZE];
float KQ_sin_table[KQ_TABLE_SIZE];
float KQ_cos_table[KQ_TABLE_SIZE];
float KQ_temp_table[KQ_TABLE_SIZE];
float KQ_temp2_table[KQ_TABLE_SIZE];
float KQ_temp3_table[KQ_TABLE_SIZE];
float KQ_temp4_table[KQ_TABLE_SIZE];
int KQ_itemp_table[KQ_TABLE_SIZE];
int KQ_itemp2_table[KQ_TABLE_SIZE];
float KQ_litemp_table[KQ_TABLE_SIZE];
unsigned short KQ_pic_colorcicle[80 * 80 * 3];
float localexp[1001][1001];

int _category = -1;
float _progressstart = 0.0f;
float _progressdelta = 0.0f;

// The grow-only scratch buffer shared by the library; KQ_buffer_size is its usable size in bytes,
// 0 when none is held.
void* KQ_buffer = nullptr;
int KQ_buffer_size = 0;
char KQ_texturePath[2048];
unsigned int* KQ_Brush_buffer = nullptr;

// 256 texture slots; a width and height of -1 mark an empty slot.
static void* KQ_texturePointer[256];
static int KQ_textureSizeX[256];
static int KQ_textureSizeY[256];

static struct timeval g_time;

namespace {

// The scratch buffer is as large as a picture and first touched by all pool threads at once,
// each fault serialised on the process's memory map. A 1 MP preview's luminance plane is just
// under 2 MB, so huge pages start well below that.
void* AllocateScratch(size_t bytes)
{
    return AllocateHugePages(bytes, size_t(256) << 10);
}

}  // namespace

// Grows only: a request no larger than the current size returns the buffer as it is. On growth the
// old contents are freed, not carried over. If the allocation fails, the size drops to 0 and null
// is returned, so the next call tries again.
void* KQ_UpdateBuffer(int bytes)
{
    if (KQ_buffer_size < bytes) {
        std::free(KQ_buffer);
        KQ_buffer = bytes > 0 ? AllocateScratch((size_t)bytes) : nullptr;
        KQ_buffer_size = KQ_buffer ? bytes : 0;
    }
    return KQ_buffer;
}

// Frees the buffer and resets the size, so the next KQ_UpdateBuffer allocates anew.
void KQ_ClearBuffer(void)
{
    std::free(KQ_buffer);
    KQ_buffer = nullptr;
    KQ_buffer_size = 0;
}

void KQ_UI_InitTexturesData(void)
{
    for (int i = 0; i < 256; ++i) {
        KQ_texturePointer[i] = nullptr;
        KQ_textureSizeX[i] = -1;
        KQ_textureSizeY[i] = -1;
    }
}

void KQ_UI_FreeTexturesData(void)
{
    for (int i = 0; i < 256; ++i) {
        std::free(KQ_texturePointer[i]);
        KQ_texturePointer[i] = nullptr;
        KQ_textureSizeX[i] = -1;
        KQ_textureSizeY[i] = -1;
    }
}

// Slot numbers outside 0..255 are ignored. The slot is always emptied first, so a non-positive
// size or a failed allocation leaves it empty with sizes -1 instead of holding the old texture.
void KQ_UI_AllocTextureData(int slot, int width, int height, int bytesPerPixel)
{
    if (slot < 0 || slot > 255) return;
    std::free(KQ_texturePointer[slot]);
    KQ_texturePointer[slot] = nullptr;
    KQ_textureSizeX[slot] = -1;
    KQ_textureSizeY[slot] = -1;
    if (width <= 0 || height <= 0 || bytesPerPixel <= 0) return;
    // 64-bit size; zero-filled so a short texture file never exposes stale memory.
    size_t bytes = (size_t)width * (size_t)height * (size_t)bytesPerPixel;
    void* p = std::calloc(bytes, 1);
    if (!p) return;
    KQ_texturePointer[slot] = p;
    KQ_textureSizeX[slot] = width;
    KQ_textureSizeY[slot] = height;
}

// Out-of-range slots read as empty: null and -1.
void* KQ_UI_GetTexturePointer(int slot) { return (slot < 0 || slot > 255) ? nullptr : KQ_texturePointer[slot]; }
int KQ_UI_GetTextureSizeX(int slot) { return (slot < 0 || slot > 255) ? -1 : KQ_textureSizeX[slot]; }
int KQ_UI_GetTextureSizeY(int slot) { return (slot < 0 || slot > 255) ? -1 : KQ_textureSizeY[slot]; }

// Starts the stopwatch read by KQ_UI_GetTimeDifference; KQ_UI_Init starts it too.
void KQ_UI_SetTime(void) { gettimeofday(&g_time, nullptr); }
// Milliseconds since the last KQ_UI_SetTime, combining the second and microsecond differences; it
// follows the wall clock, so changes to the clock show in it.
double KQ_UI_GetTimeDifference(void)
{
    struct timeval now;
    gettimeofday(&now, nullptr);
    return (double)(now.tv_sec - g_time.tv_sec) * 1000.0 + (double)(now.tv_usec - g_time.tv_usec) / 1000.0;
}
double KQ_UI_GetActualTime(void)
{
    struct timeval now;
    gettimeofday(&now, nullptr);
    return (double)now.tv_sec * 1000.0 + (double)now.tv_usec / 1000.0;
}
// t is a value from KQ_UI_GetActualTime, in milliseconds.
double KQ_UI_CalcTimeDifference(double t) { return KQ_UI_GetActualTime() - t; }

// Halves both sides until neither exceeds 16383. If either side is 500 or more, the size mode
// restarts at 1 and doubles with each halving. Example: 40000 x 20000 becomes 10000 x 5000 with
// mode 4. Smaller pictures leave the mode as it was.
void KQ_UI_CalcImageSizeSigned(int width, int height, int* outWidth, int* outHeight)
{
    bool setMode = false;
    if (width >= 500 || height >= 500) {
        KQ_imagesizemode = 1;
        setMode = true;
    }
    while (width > 16383 || height > 16383) {
        width /= 2;
        height /= 2;
        if (setMode) KQ_imagesizemode *= 2;
    }
    if (outWidth) *outWidth = width;
    if (outHeight) *outHeight = height;
}

void KQ_UI_CalcImageSize(int width, int height, unsigned* outWidth, unsigned* outHeight)
{
    int w = 0, h = 0;
    KQ_UI_CalcImageSizeSigned(width, height, &w, &h);
    if (outWidth) *outWidth = (unsigned)w;
    if (outHeight) *outHeight = (unsigned)h;
}

// Scales the thread count by a factor of 1..8 chosen by height, capped at 512. Example: 32 threads
// and height 3000 give factor 5, so 160.
int KQ_UI_GetIdealThreadCountByHeight(int height)
{
    int t = KQ_idealThreadCount;
    int f;
    if (height <= 512) f = 1;
    else if (height <= 1024) f = 2;
    else if (height <= 1536) f = 3;
    else if (height <= 2048) f = 4;
    else if (height <= 3072) f = 5;
    else if (height <= 4096) f = 6;
    else if (height <= 5120) f = 7;
    else f = 8;
    long long n = (long long)t * f;
    return n > 512 ? 512 : (int)n;
}

static uint64_t s_memoryOverride = 0;
static std::string s_memInfoText;
static bool s_memInfoTextSet = false;
// Zero turns the override off. The lookup order in availableMemory is: a nonzero override, then
// text set by KQ_SetMemInfoText, then /proc/meminfo.
void KQ_SetAvailableMemoryOverride(uint64_t bytes) { s_memoryOverride = bytes; }
// Passing null drops the injected text and returns to reading /proc/meminfo.
void KQ_SetMemInfoText(const char* text)
{
    s_memInfoTextSet = text != nullptr;
    s_memInfoText = text ? text : "";
}

// Reads key and number pairs and discards the rest of each line (the unit). The MemAvailable value
// is in kB, hence the factor 1024. Without that line, or at the first token that is not a number,
// the result is the largest uint64_t, meaning no limit is known.
uint64_t KQ_ParseMemAvailable(const char* meminfoText)
{
    std::istringstream in(meminfoText ? meminfoText : "");
    std::string key;
    uint64_t value = 0;
    std::string unit;
    while (in >> key >> value) {
        std::getline(in, unit);
        if (key == "MemAvailable:") return value * 1024ull;
    }
    return std::numeric_limits<uint64_t>::max();
}

// Memory the system can hand out without swapping. Under overcommit a trial allocation
// always succeeds, so ask the kernel instead.
static uint64_t availableMemory()
{
    if (s_memoryOverride) return s_memoryOverride;
    if (s_memInfoTextSet) return KQ_ParseMemAvailable(s_memInfoText.c_str());
    std::ifstream in("/proc/meminfo");
    std::stringstream text;
    text << in.rdbuf();
    return KQ_ParseMemAvailable(text.str().c_str());
}

uint64_t KQ_UI_GetAvailableMemory(void)
{
    return availableMemory();
}

// The largest k in 2..32 for which k pictures plus 64 KiB fit in available memory, and at least 1.
// Example: 100,000,000-byte pictures with 1,000,000,000 bytes free give 9, because 10 pictures
// plus 65536 bytes no longer fit.
int KQ_UI_getPossibleThreadsFromMemorySize(unsigned width, unsigned height, unsigned bytesPerPixel)
{
    uint64_t n = (uint64_t)width * height * bytesPerPixel;
    uint64_t avail = availableMemory();
    int result = 1;
    for (int k = 2; k <= 32; ++k) {
        if ((uint64_t)k * n + 65536ull > avail) break;
        result = k;
    }
    return result;
}

// Does nothing.
void KQ_UI_GetMemoryInformation(void) {}

// ---------------------------------------------------------------------------
// Math helpers.
float KQ_fabs(float x) { return std::fabs(x); }
float KQ_pow(float x, float y) { return std::pow(x, y); }
float KQ_floor(float x) { return std::floor(x); }
float KQ_ceil(float x) { return std::ceil(x); }
float KQ_sin(float x) { return std::sin(x); }
float KQ_cos(float x) { return std::cos(x); }
float KQ_tan(float x) { return std::tan(x); }
float KQ_asin(float x) { return std::asin(x); }
float KQ_acos(float x) { return std::acos(x); }
float KQ_atan(float x) { return std::atan(x); }
float KQ_sinh(float x) { return std::sinh(x); }
float KQ_cosh(float x) { return std::cosh(x); }
float KQ_tanh(float x) { return std::tanh(x); }
float KQ_exp(float x) { return std::exp(x); }
float KQ_log(float x) { return std::log(x); }
float KQ_log10(float x) { return std::log10(x); }
float KQ_sqrt(float x) { return std::sqrt(x); }
// Base-2 logarithm as the ratio of natural logarithms.
float KQ_log2(float x) { return std::log(x) / std::log(2.0f); }
float KQ_min(float a, float b) { return a < b ? a : b; }
float KQ_max(float a, float b) { return a > b ? a : b; }
float KQ_sign(float x) { return x > 0.0f ? 1.0f : (x == 0.0f ? 0.0f : -1.0f); }
float KQ_clamp(float x, float low, float high) { return x < low ? low : (high < x ? high : x); }
// Unlike KQ_clamp, x equal to high also returns high, which is the same value.
int KQ_iclamp(int x, int low, int high) { return x < low ? low : (high <= x ? high : x); }
float KQ_length(float x, float y, float z) { return std::sqrt(x * x + y * y + z * z); }
// A zero vector comes back unchanged rather than divided by zero.
KQ_float3 KQ_normalize(float x, float y, float z)
{
    float l = KQ_length(x, y, z);
    if (l > 0.0f) {
        float s = 1.0f / l;
        return KQ_float3{x * s, y * s, z * s};
    }
    return KQ_float3{x, y, z};
}
// The x and y products are added before z; this fixed order keeps float results identical.
float KQ_dot(KQ_float3 a, KQ_float3 b) { return (a.x * b.x + a.y * b.y) + a.z * b.z; }
float KQ_dotLum(float r, float g, float b)
{
    return r * KQ_LuminanzConv[0] + g * KQ_LuminanzConv[1] + b * KQ_LuminanzConv[2];
}

// Truncates toward zero, then clamps into 0..size-1: -0.5 gives 0, and 3.9 with size 3 gives 2.
static int clampIndex(float v, float size)
{
    int n = (int)size;
    int i = (int)v;
    if (i < 0) i = 0;
    if (i > n - 1) i = n - 1;
    return i;
}
// Nearest-pixel lookup with no interpolation in a row-major texture of three floats a pixel;
// coordinates outside the texture clamp to the border pixel.
KQ_float3 KQ_tex2D(const float* texture, float x, float y, float width, float height)
{
    int c = clampIndex(x, width), r = clampIndex(y, height);
    const float* p = texture + ((size_t)r * (int)width + c) * 3;
    return KQ_float3{p[0], p[1], p[2]};
}
float KQ_val2D(const float* values, float x, float y, float width, float height)
{
    int c = clampIndex(x, width), r = clampIndex(y, height);
    return values[(size_t)r * (int)width + c];
}

// ---------------------------------------------------------------------------
// Colour circle: hue by angle (red at the top), saturation by radius, value 1 - radius.
void KQ_UI_PostoRGB(float* red, float* green, float* blue, float x, float y)
{
    float X = 2.0f * (x - 0.5f), Y = 2.0f * (y - 0.5f);
    float r = std::sqrt(X * X + Y * Y);
    float R, G, B;
    if (1.0f - r < 0.0f) {
        R = G = B = 0.0f;
    } else if (r == 0.0f) {
        R = G = B = 1.0f;
    } else {
        float H = std::atan2(Y, X) * (180.0f / 3.1415927f) + 90.0f;
        while (H < 0.0f) H += 360.0f;
        while (H >= 360.0f) H -= 360.0f;
        float S = r, V = 1.0f - r;
        int s = (int)std::floor(H / 60.0f);
        // Keeps the sextant at 5 in case rounding puts H / 60 at 6.
        if (s > 5) s = 5;
        float f = H / 60.0f - (float)s;
        float p = V * (1.0f - S), q = V * (1.0f - S * f), t = V * (1.0f - S * (1.0f - f));
        switch (s) {
        case 0: R = V; G = t; B = p; break;
        case 1: R = q; G = V; B = p; break;
        case 2: R = p; G = V; B = t; break;
        case 3: R = p; G = q; B = V; break;
        case 4: R = t; G = p; B = V; break;
        default: R = V; G = p; B = q; break;
        }
    }
    if (red) *red = R;
    if (green) *green = G;
    if (blue) *blue = B;
}

// ---------------------------------------------------------------------------
void KQ_UI_Init(const char* texturePath, int threadCount)
{
    AdviseHugePagesForStaticData();
    std::memset(KQ_texturePath, 0, sizeof KQ_texturePath);
    // Paths longer than 2047 characters are cut, and the zeroed array keeps the result terminated.
    if (texturePath) std::strncpy(KQ_texturePath, texturePath, sizeof KQ_texturePath - 1);
    KQ_UI_SetIdealThreadCount(threadCount);
    KQ_UI_SetTime();

    KQ_UI_SetPreviewSize(1.0f);
    KQ_UI_SetLuminanzConv(1);
    KQ_UI_SetBlurMode(1);
    KQ_UI_SetKernelExponent(4.0f);
    KQ_UI_SetLatitudeOptimizeExponent(1.7f);
    KQ_UI_SetCalculationQuality(0.5f);
    KQ_UI_SetLoopstep(1);
    KQ_UI_SetShowExexcuteKernelOutput(1);
    KQ_UI_SetAlignMeshSmooth(1);
    KQ_UI_SetLimitPixelMode(0);
    KQ_UI_SetHeatmapMode(0);
    KQ_UI_SetKernelSampleRate(0.4f);
    KQ_UI_SetPanoramaMode(0);
    KQ_UI_SetDeGhostLocalMode(1);
    KQ_UI_SetTM3dIterations(2);
    KQ_UI_SetHDRNormalizeMode(0);
    KQ_UI_SetHDRGammaValue(2.2f);
    KQ_UI_SetCompressionLevel(1);
    KQ_UI_SetRawDevOnLoadMode(1);
    KQ_UI_SetAskForSaveProjectMode(1);
    KQ_UI_SetBufferCompressionMode(1);
    KQ_UI_SetUseMultithreadingMode(1);
    KQ_UI_SetSuppressAutoSyntheticsMode(0);
    KQ_UI_SetFilmTypeAfterPPMode(1);
    KQ_UI_SetAnimMode(0);
    KQ_UI_SetImageSizeMode(1);
    // Note that this is 0, while the initial value is 1.
    KQ_UI_SetLoadedIsHDRMode(0);

    KQ_UI_InitTexturesData();

    // Entries cover 0..65535 for 16-bit values, so KQ_TABLE_SIZE must be at least 65536. exp falls
    // from 1 to e^-1. The log2 entry for 0 would be 0 and is stored as 0.001 instead.
    for (int i = 0; i < 65536; ++i) {
        float x = (float)i;
        KQ_exp_table[i] = std::exp(x / -65535.0f);
        KQ_sqrt_table[i] = std::sqrt(x / 65535.0f);
        float v = KQ_log2(1.0f + x / 65535.0f);
        KQ_log2_table[i] = v > 0.0f ? v : 0.001f;
    }
    KQ_sin_table[0] = std::sin(0.0f);
    KQ_cos_table[0] = std::cos(0.0f);
    // Sine and cosine of 2*pi*i/16384, one full turn over the 16384 entries.
    for (int i = 1; i < 16384; ++i) {
        float a = (float)i * (1.0f / 16384.0f);
        a = a * 2.0f;
        a = a * 3.1415927f;
        KQ_sin_table[i] = std::sin(a);
        KQ_cos_table[i] = std::cos(a);
    }
    // An 80 x 80 picture of the colour circle, three 16-bit values a pixel, so 240 values a row;
    // row k samples y = k/80. Values are truncated, not rounded.
    for (int k = 0; k < 80; ++k) {
        for (int j = 0; j < 80; ++j) {
            float r, g, b;
            KQ_UI_PostoRGB(&r, &g, &b, (float)j / 80.0f, (float)k / 80.0f);
            unsigned short* p = KQ_pic_colorcicle + k * 240 + j * 3;
            p[0] = (unsigned short)(int)(r * 65535.0f);
            p[1] = (unsigned short)(int)(g * 65535.0f);
            p[2] = (unsigned short)(int)(b * 65535.0f);
        }
    }
}

// Frees the scratch buffer, the textures and the brush buffer; settings keep their values.
void KQ_UI_Release(void)
{
    KQ_ClearBuffer();
    KQ_UI_FreeTexturesData();
    std::free(KQ_Brush_buffer);
    KQ_Brush_buffer = nullptr;
}

}  // extern "C"
