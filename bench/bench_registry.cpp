// Walks the kernel registry: every kernel of this build through the execution front on a
// 4 MP picture with 1 thread and with all threads (items = pixels, so items/s is pixels per
// second), plus the cost of a name lookup and of a skipped neutral run.
#include <benchmark/benchmark.h>

#include <QThread>
#include <QThreadPool>

#include <string>
#include <vector>

#include "kernels/KQ_calccl.h"
#include "kernels/openclmanager.h"
#include "testutil.h"

namespace {

// 2000 x 2000 is 4,000,000 pixels, the "4 MP" of the items count.
constexpr int kWidth = 2000, kHeight = 2000;

// Every value of the 9 x 16 parameter table is set to 0.5. Then entries 2 to 13 of each row are
// overwritten with six points (0.2k, 0.15 + 0.14k); for k = 5 that gives p[i][12] = 1.0 and
// p[i][13] = 0.85.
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
    p.lummin = 0.1f;
    p.lummax = 0.9f;
    p.previewscalingfactor = 0.5f;  // a 4 MP preview of a 16 MP picture
    return p;
}

// range(0) is 1 or the ideal thread count, from the two Args in main. k is the registry entry
// bound at registration.
void BM_Kernel(benchmark::State& state, const KQ_KernelInfo* k)
{
    const int threads = (int)state.range(0);
    kqtest::ThreadCountGuard guard(threads);
    // The source picture is built once and shared by every kernel benchmark. Each run works on its
    // own copy, in.
    static const std::vector<uint16_t> src = kqtest::MakePicture(kWidth, kHeight, 3);
    std::vector<uint16_t> dst(src.size());
    std::vector<uint16_t> in = src;
    for (auto _ : state) {
        // The parameters are rebuilt in each iteration, so every call starts from the same values
        // whatever executeKernel does with &p.
        KQ_Params p = MidParams();
        // The uint16_t buffers are passed as float* to match the signature. srcBpp and dstBpp from
        // the registry give the real pixel size.
        int r = OpenCLManager::getInstance()->executeKernel(k->name, kWidth, kHeight,
                                                            reinterpret_cast<float*>(in.data()),
                                                            reinterpret_cast<float*>(dst.data()),
                                                            (unsigned)k->srcBpp, (unsigned)k->dstBpp, &p, -1,
                                                            0.f, 0.f, true, true);
        // The first non-OK result ends the run and reports the code in the error text.
        if (r != KQ_OK) {
            state.SkipWithError(("result " + std::to_string(r)).c_str());
            break;
        }
        benchmark::DoNotOptimize(dst.data());
    }
    state.SetItemsProcessed(state.iterations() * (int64_t)kWidth * kHeight);
}

void BM_FindKernelLastRow(benchmark::State& state)
{
    // Looks up the name of the last registry entry.
    const char* name = KQ_KernelAt(KQ_KernelCount() - 1)->name;
    for (auto _ : state) benchmark::DoNotOptimize(KQ_FindKernel(name));
}

void BM_NeutralRunSkipped(benchmark::State& state)
{
    // A 2 x 3 picture of 3 channels. With default parameters, the sharpen call is the skipped
    // neutral run, so the timing is mostly the cost of the front itself.
    std::vector<uint16_t> pic(6 * 3);
    for (auto _ : state) {
        KQ_Params p = kqtest::DefaultParams();
        benchmark::DoNotOptimize(OpenCLManager::getInstance()->executeKernel(
            "KQ_calcPixelSharpen", 2, 3, reinterpret_cast<float*>(pic.data()), reinterpret_cast<float*>(pic.data()),
            6, 6, &p, -1, 0.f, 0.f, true, true));
    }
}

}  // namespace

int main(int argc, char** argv)
{
    kqtest::InitLibrary(QThread::idealThreadCount());
    KQ_UI_SetShowExexcuteKernelOutput(0);
    benchmark::RegisterBenchmark("FindKernelLastRow", BM_FindKernelLastRow);
    benchmark::RegisterBenchmark("NeutralRunSkipped", BM_NeutralRunSkipped);
    const int all = QThread::idealThreadCount();
    for (int i = 0; i < KQ_KernelCount(); ++i) {
        const KQ_KernelInfo* k = KQ_KernelAt(i);
        // Registry entries without an entry function get no benchmark.
        if (!k->entry) continue;
        // k is passed on as the extra argument of BM_Kernel. Each kernel is run at 1 thread and at
        // all threads.
        benchmark::RegisterBenchmark(k->name, BM_Kernel, k)
            ->Arg(1)
            ->Arg(all)
            ->ArgName("threads")
            ->Unit(benchmark::kMillisecond)
            ->UseRealTime();
    }
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
