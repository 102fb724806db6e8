// Walks the registry and runs every kernel of this build through the execution front with
// 1, 2, an odd number and many threads: every run must give the bytes of the one-thread run.
#include <gtest/gtest.h>

#include <QThreadPool>

#include <cstring>
#include <string>
#include <vector>

#include "kernels/KQ_calccl.h"
#include "kernels/weightmaps.h"
#include "kernels/openclmanager.h"
#include "testutil.h"
#include "textureloader.h"

namespace {

// Tall enough for two stripes of the main pass; rows and columns all differ.
constexpr int kWidth = 29;
constexpr int kHeight = 1030;

const char* const kMapBlur = "KQ_calcPixelHDRlinBlurHorVer";  // map in, map out

// Sliders at 0.6 (no neutral test holds there), a small preview scale so the neighbourhoods
// stay a few pixels wide, and a curve of six rising knots in every slot. The map blur reads
// its radius in pixels and its pass count.
KQ_Params MidParams(const char* name)
{
    KQ_Params p = kqtest::DefaultParams();
    for (int i = 0; i < 9; ++i)
        for (int j = 0; j < 16; ++j) p.p[i][j] = 0.5f;
    for (int i = 0; i < 9; ++i)
        for (int k = 0; k < 6; ++k) {
            p.p[i][2 + 2 * k] = 0.2f * (float)k;
            p.p[i][3 + 2 * k] = 0.15f + 0.14f * (float)k;
        }
    for (int i = 0; i < 9; ++i) p.p[i][0] = 0.6f;
    if (std::strcmp(name, kMapBlur) == 0) {
        p.p[0][0] = 6.0f;
        p.p[1][0] = 2.0f;
    }
    p.lummin = 0.1f;
    p.lummax = 0.9f;
    p.previewscalingfactor = 0.1f;
    return p;
}

struct SNeighbourhood {
    int result;
    std::vector<uint16_t> out;
};

SNeighbourhood RunInPlace(const KQ_KernelInfo& k, const std::vector<uint16_t>& src)
{
    KQ_UI_SetRandomSeed(2134756169);
    SNeighbourhood r;
    r.out = src;
    KQ_Params p = MidParams(k.name);
    r.result = OpenCLManager::getInstance()->executeKernel(k.name, kWidth, kHeight, reinterpret_cast<float*>(r.out.data()),
                                                           reinterpret_cast<float*>(r.out.data()), (unsigned)k.srcBpp,
                                                           (unsigned)k.dstBpp, &p, -1,
                                                           0.f, 0.f, true, true);
    return r;
}

SNeighbourhood RunWithThreads(const KQ_KernelInfo& k, const std::vector<uint16_t>& src, int threads)
{
    kqtest::ThreadCountGuard guard(threads);
    KQ_UI_SetRandomSeed(2134756169);
    std::vector<uint16_t> in = src;
    SNeighbourhood r;
    r.out.assign(src.size(), 0x5A5A);
    KQ_Params p = MidParams(k.name);
    r.result = OpenCLManager::getInstance()->executeKernel(k.name, kWidth, kHeight, reinterpret_cast<float*>(in.data()),
                                                           reinterpret_cast<float*>(r.out.data()), (unsigned)k.srcBpp,
                                                           (unsigned)k.dstBpp, &p, -1,
                                                           0.f, 0.f, true, true);
    return r;
}

// The texture kernels read the effect textures from the library's slots.
void LoadTextures()
{
    kqtest::InitLibrary();
    ASSERT_EQ(kqtest::LoadAllTextures(BRIVANTO_TEXTURE_DIR), 24);
}

TEST(RegistryThreading, EveryBuiltKernelGivesTheSameBytesForAnyThreadCount)
{
    LoadTextures();
    KQ_UI_SetShowExexcuteKernelOutput(0);
    const std::vector<uint16_t> src = kqtest::MakePicture(kWidth, kHeight, 21);
    int walked = 0;
    for (int i = 0; i < KQ_KernelCount(); ++i) {
        const KQ_KernelInfo& k = *KQ_KernelAt(i);
        if (!k.entry) continue;
        KQ_Params probe = MidParams(k.name);
        ASSERT_EQ(KQ_UI_isKernelExecutionNeeded(k.name, &probe), 1) << k.name << " would be skipped";
        // Panorama mode changes the neighbourhood walks (columns wrap): both roads are split.
        for (int panorama : {0, 1}) {
            KQ_UI_SetPanoramaMode(panorama);
            const SNeighbourhood serial = RunWithThreads(k, src, 1);
            EXPECT_EQ(serial.result, KQ_OK) << k.name << " panorama " << panorama;
            for (int threads : {2, 3, 8}) {
                const SNeighbourhood parallel = RunWithThreads(k, src, threads);
                EXPECT_EQ(parallel.result, serial.result)
                    << k.name << " with " << threads << " threads, panorama " << panorama;
                EXPECT_TRUE(parallel.out == serial.out)
                    << k.name << " with " << threads << " threads, panorama " << panorama;
            }
        }
        KQ_UI_SetPanoramaMode(0);
        ++walked;
    }
    KQ_UI_SetShowExexcuteKernelOutput(1);
    EXPECT_GT(walked, 0);
    std::printf("%d kernels walked\n", walked);
}

// Every picture kernel runs on the chain's one buffer: in place it must give exactly the
// out-of-place picture. Not so the weight-map makers (picture in, map out) and the map blur,
// whose passes compound only in place (each pass rereads its source).
TEST(RegistryThreading, EveryBuiltPictureKernelRunsInPlace)
{
    LoadTextures();
    KQ_UI_SetShowExexcuteKernelOutput(0);
    const std::vector<uint16_t> src = kqtest::MakePicture(kWidth, kHeight, 22);
    int walked = 0;
    for (int i = 0; i < KQ_KernelCount(); ++i) {
        const KQ_KernelInfo& k = *KQ_KernelAt(i);
        if (!k.entry || KQ_IsHDRWeightKernel(k.name) || std::strcmp(k.name, kMapBlur) == 0) continue;
        const SNeighbourhood apart = RunWithThreads(k, src, KQ_UI_GetIdealThreadCount());
        const SNeighbourhood inPlace = RunInPlace(k, src);
        EXPECT_EQ(inPlace.result, apart.result) << k.name;
        EXPECT_TRUE(inPlace.out == apart.out) << k.name << " in place differs";
        ++walked;
    }
    KQ_UI_SetShowExexcuteKernelOutput(1);
    EXPECT_GT(walked, 0);
}

}  // namespace
