// Walks the registry and runs every kernel of this build through the execution front with
// 1, 2, an odd number and many threads: every run must give the bytes of the one-thread run.
#include <gtest/gtest.h>

#include <QThreadPool>

#include <cstring>
#include <string>
#include <vector>

#include "KQ_calccl.h"
#include "openclmanager.h"
#include "testutil.h"

namespace {

// Tall enough for two stripes of the main pass; rows and columns all differ.
constexpr int kWidth = 29;
constexpr int kHeight = 1030;

// Mid-range controls everywhere (no kernel is neutral there), a small preview scale so the
// neighbourhoods stay a few pixels wide, and a curve of six rising knots in every slot.
KQ_Params MidParams()
{
    KQ_Params p = kqtest::DefaultParams();
    for (int i = 0; i < 9; ++i)
        for (int j = 0; j < 16; ++j) p.p[i][j] = 0.5f;
    for (int i = 0; i < 9; ++i)
        for (int k = 0; k < 6; ++k) {
            p.p[i][2 + 2 * k] = 0.2f * (float)k;
            p.p[i][3 + 2 * k] = 0.15f + 0.14f * (float)k;
        }
    p.p[0][0] = 0.5f;
    p.p[1][0] = 0.5f;
    p.p[2][0] = 0.5f;
    p.lummin = 0.1f;
    p.lummax = 0.9f;
    p.previewscalingfactor = 0.1f;
    return p;
}

struct SRun {
    int result;
    std::vector<uint16_t> out;
};

SRun RunWithThreads(const KQ_KernelInfo& k, const std::vector<uint16_t>& src, int threads)
{
    kqtest::ThreadCountGuard guard(threads);
    KQ_UI_SetRandomSeed(2134756169);
    std::vector<uint16_t> in = src;
    SRun r;
    r.out.assign(src.size(), 0x5A5A);
    KQ_Params p = MidParams();
    r.result = OpenCLManager::getInstance()->executeKernel(k.name, kWidth, kHeight, reinterpret_cast<float*>(in.data()),
                                                           reinterpret_cast<float*>(r.out.data()), 6, 6, &p, -1,
                                                           0.f, 0.f, true, true);
    return r;
}

TEST(RegistryThreading, EveryBuiltKernelGivesTheSameBytesForAnyThreadCount)
{
    kqtest::InitLibrary();
    KQ_UI_SetShowExexcuteKernelOutput(0);
    const std::vector<uint16_t> src = kqtest::MakePicture(kWidth, kHeight, 21);
    int walked = 0;
    for (int i = 0; i < KQ_KernelCount(); ++i) {
        const KQ_KernelInfo& k = *KQ_KernelAt(i);
        if (!k.entry) continue;
        const SRun serial = RunWithThreads(k, src, 1);
        EXPECT_EQ(serial.result, KQ_OK) << k.name;
        for (int threads : {2, 3, 8}) {
            const SRun parallel = RunWithThreads(k, src, threads);
            EXPECT_EQ(parallel.result, serial.result) << k.name << " with " << threads << " threads";
            EXPECT_TRUE(parallel.out == serial.out) << k.name << " with " << threads << " threads";
        }
        ++walked;
    }
    KQ_UI_SetShowExexcuteKernelOutput(1);
    EXPECT_GT(walked, 0);
    std::printf("%d kernels walked\n", walked);
}

}  // namespace
