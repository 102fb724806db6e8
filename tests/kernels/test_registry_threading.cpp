// Walks the kernel registry: every kernel that is built must give the same bytes whatever
// the number of threads, run through the execution front on a fixture whose rows differ
// and that spans more than one stripe.
#include <gtest/gtest.h>

#include <QThreadPool>

#include <cstring>
#include <string>
#include <vector>

#include "KQ_calc.h"
#include "KQ_calccl.h"
#include "openclmanager.h"
#include "testutil.h"

namespace {

struct Formats {
    int src, dst;
};

// Weight kernels map a 6-byte picture to a 2-byte map; the weight-map blur works on maps.
Formats FormatsOf(const std::string& name)
{
    if (name == "KQ_calcPixelHDRlinBlurHorVer") return {2, 2};
    if (name.find("HDR") != std::string::npos) return {6, 2};
    return {6, 6};
}

KQ_Params FixtureParams()
{
    KQ_Params p = kqtest::DefaultParams();
    p.previewscalingfactor = 0.25f;  // keeps the large-radius kernels small on the fixture
    for (int i = 0; i < 9; ++i)
        for (int j = 0; j < 16; ++j) p.p[i][j] = 0.3f + 0.04f * (float)i + 0.01f * (float)(j % 5);
    // Curve slots hold (x, y) pairs that rise from 0 to 1.
    for (int k = 0; k < 6; ++k) {
        p.p[1][2 * k] = k / 5.0f;
        p.p[1][2 * k + 1] = k / 5.0f * 0.9f + 0.05f;
    }
    p.p[2][0] = 0;     // layer mode
    p.p[2][1] = 100;   // layer opacity in percent
    p.lummin = 0.05f;
    p.lummax = 0.9f;
    return p;
}

TEST(RegistryThreading, EveryBuiltKernelGivesTheSameBytesForAnyThreadCount)
{
    kqtest::InitLibrary();
    KQ_UI_SetShowExexcuteKernelOutput(0);
    const int width = 23, height = 1100;  // two stripes, tasks that cut rows unevenly
    const auto picture = kqtest::MakePicture(width, height, 7);
    std::vector<uint16_t> map((size_t)width * height);
    for (size_t i = 0; i < map.size(); ++i) map[i] = picture[i * 3 + 1];

    int tested = 0;
    std::string skipped;
    for (int i = 0; i < KQ_KernelCount(); ++i) {
        const KQ_KernelInfo* info = KQ_KernelAt(i);
        ASSERT_NE(info, nullptr);
        if (!info->entry) {
            skipped += std::string(" ") + info->name;
            continue;
        }
        const Formats f = FormatsOf(info->name);
        for (int panorama : {0, 1}) {
        KQ_UI_SetPanoramaMode(panorama);
        std::vector<uint8_t> reference;
        int referenceResult = 0;
        for (int threads : {1, 2, 3, 8}) {
            kqtest::ThreadCountGuard guard(threads);
            std::vector<uint16_t> src = f.src == 2 ? map : picture;
            std::vector<uint16_t> dst((size_t)width * height * 3, 0x5A5A);
            KQ_Params params = FixtureParams();
            KQ_UI_SetRandomSeed(12345);
            int result = OpenCLManager::getInstance()->executeKernel(
                info->name, width, height, reinterpret_cast<float*>(src.data()),
                reinterpret_cast<float*>(dst.data()), f.src, f.dst, &params, -1, 0, 0, true, true);
            std::vector<uint8_t> bytes(reinterpret_cast<uint8_t*>(dst.data()),
                                       reinterpret_cast<uint8_t*>(dst.data()) + dst.size() * 2);
            if (threads == 1) {
                reference = bytes;
                referenceResult = result;
            } else {
                ASSERT_EQ(result, referenceResult) << info->name << " threads " << threads;
                ASSERT_TRUE(bytes == reference)
                    << info->name << " differs with " << threads << " threads, panorama " << panorama;
            }
        }
        }
        KQ_UI_SetPanoramaMode(0);
        ++tested;
    }
    KQ_UI_SetShowExexcuteKernelOutput(1);
    EXPECT_GT(tested, 0);
    std::printf("kernels compared: %d; without a processor entry in this build:%s\n", tested, skipped.c_str());
}

}  // namespace
