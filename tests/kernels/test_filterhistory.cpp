// History independence: a filter kernel fills its tables, spatial weights and scratch buffer
// before it reads them, so poisoning every process-wide table and the scratch buffer between
// two runs (as an earlier kernel would leave them) changes none of its bytes.
#include <gtest/gtest.h>

#include <cmath>
#include <cstring>
#include <limits>
#include <vector>

#include "neighbourhoodref.h"
#include "kernels/openclmanager.h"

namespace {

using namespace kqtest;

const char* const kKernels[] = {
    "KQ_calcPixelImageSmooth",   "KQ_calcPixelChannelSmooth", "KQ_calcPixelColorSmooth",
    "KQ_calcPixelSkySmooth",     "KQ_calcPixelImageBloom",    "KQ_calcPixelFocus",
    "KQ_calcPixelRadialBlur",    "KQ_calcPixelDirBlur",       "KQ_calcPixelWarp",
    "KQ_calcPixelRotate",        "KQ_calcPixelTwirl",         "KQ_calcPixelMagnet",
    "KQ_calcPixelLensCorrection", "KQ_calcPixelAirbag",       "KQ_calcPixelGlasStruct",
    "KQ_calcPixelXFlip",         "KQ_calcPixelYFlip",         "KQ_calcPixelBorder",
    "KQ_calcPixelTiltFog",       "KQ_calcPixelTiltShift",     "KQ_calcPixelOilpaint",
    "KQ_calcPixelArtworkEnhance", "KQ_calcPixelWaxPaint",     "KQ_calcPixelPlastics",
    "KQ_calcPixelComicPaint",    "KQ_calcPixelPencilPaint",
};

// Fills the four 65536-entry tables and every row of localexp with quiet NaN, and the 64 MiB
// scratch buffer with 0xA5 bytes. Any arithmetic that reads a stale NaN yields NaN, so a kernel
// that used an entry it had not written first would produce different bytes in its second run.
void Poison()
{
    const float nan = std::numeric_limits<float>::quiet_NaN();
    for (float* t : {KQ_temp_table, KQ_temp2_table, KQ_temp3_table, KQ_temp4_table})
        std::fill(t, t + 65536, nan);
    for (auto& row : localexp) std::fill(std::begin(row), std::end(row), nan);
    const int bytes = 64 * 1024 * 1024;
    // The buffer is filled only when KQ_UpdateBuffer returns a non-null pointer.
    if (void* scratch = KQ_UpdateBuffer(bytes)) std::memset(scratch, 0xA5, bytes);
}

// Catalogue-like controls: sliders near their defaults, a rising curve in every slot.
KQ_Params Controls()
{
    KQ_Params p = DefaultParams();
    // Every one of the nine slots gets the same curve, with its first slider rising from 0.45 (k =
    // 0) to 0.85 (k = 8).
    for (int k = 0; k < 9; ++k) {
        const float ys[6] = {0.3f, 0.6f, 1.0f, 0.8f, 0.9f, 1.0f};
        Curve(p, k, ys);
        p.p[k][0] = 0.45f + 0.05f * (float)k;
        p.p[k][1] = 0.4f;
    }
    p.previewscalingfactor = 0.15f;
    return p;
}

// Copies src for each run, so both runs of a kernel start from the same pixels. Input and output
// point at the same buffer, so the kernel runs in place.
std::vector<uint16_t> RunOnce(const char* name, int w, int h, const std::vector<uint16_t>& src)
{
    std::vector<uint16_t> pic = src;
    KQ_Params p = Controls();
    EXPECT_EQ(OpenCLManager::getInstance()->executeKernel(name, w, h, reinterpret_cast<float*>(pic.data()),
                                                          reinterpret_cast<float*>(pic.data()), 6, 6, &p, -1, 0, 0,
                                                          true, true),
              0)
        << name;
    return pic;
}

TEST(FilterHistory, PoisonedTablesAndScratchChangeNothing)
{
    InitLibrary();
    KQ_UI_SetShowExexcuteKernelOutput(0);
    // Texture 1 is filled with a 16x16 picture before any kernel runs and is never poisoned.
    KQ_UI_AllocTextureData(1, 16, 16, 6);
    const std::vector<uint16_t> tex = MakePicture(16, 16, 3);
    std::memcpy(KQ_UI_GetTexturePointer(1), tex.data(), tex.size() * 2);
    const int w = 61, h = 43;
    const std::vector<uint16_t> src = MakePicture(w, h, 61);
    for (const char* name : kKernels)
        for (bool pano : {false, true}) {
            // The guard lives for one iteration only, so each kernel is checked both with and
            // without panorama.
            PanoramaGuard guard(pano);
            const std::vector<uint16_t> first = RunOnce(name, w, h, src);
            // Poisoned after the first run, so the second run sees what an earlier kernel could
            // have left behind.
            Poison();
            EXPECT_EQ(RunOnce(name, w, h, src), first) << name << " panorama " << pano;
        }
    KQ_UI_SetShowExexcuteKernelOutput(1);
}

}  // namespace
