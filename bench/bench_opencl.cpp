// Every device twin on the OpenCL processor device (PoCL here) against its processor kernel on
// one thread and on every core, on a 24 MP picture. The device figure includes the upload and
// the download of the picture.
// Without an OpenCL processor device the program measures nothing and says so.
#include <benchmark/benchmark.h>

#include <QThread>
#include <QThreadPool>

#include <cstdio>
#include <string>
#include <vector>

#include "calc/KQ_calc.h"
#include "kernels/KQ_calccl.h"
#include "kernels/openclmanager.h"
#include "testutil.h"

namespace {

constexpr int kWidth = 6000, kHeight = 4000;

const std::vector<uint16_t>& Picture24MP()
{
    static const std::vector<uint16_t> pic = kqtest::MakePicture(kWidth, kHeight, 11);
    return pic;
}

// Controls that no kernel skips as neutral. Weight maps walk the 3 x 3 block (the
// benchmark's radius), DeNoiseVariance a radius of 5, the map blur radius 4.
KQ_Params Controls(const KQ_KernelInfo* k)
{
    KQ_Params p = kqtest::DefaultParams();
    for (int i = 0; i < 9; ++i) p.p[i][0] = 0.4f;
    for (int i = 0; i < 6; ++i) {
        p.p[1][2 * i] = 0.2f * (float)i;
        p.p[1][2 * i + 1] = 0.2f * (float)i;
    }
    p.p[0][2] = 0.9f;
    p.p[0][3] = 0.5f;
    p.p[0][4] = 0.2f;
    p.lummin = 0.1f;
    p.lummax = 0.9f;
    int outline = 1;
    const std::string name = k->name;
    if (k->flags & KQ_KF_WEIGHT) {
        p.p[0][0] = 0.02f;
    } else if (name == "KQ_calcPixelDeNoiseVariance") {
        p.p[0][0] = 0.2f;
        outline = 5;
    } else if (name == "KQ_calcPixelHDRlinBlurHorVer") {
        p.p[0][0] = 8.0f;
        p.p[1][0] = 2.0f;
    }
    OpenCLManager::getInstance()->setKernelSuperquadricTable(outline, &p);
    return p;
}

// Processor threads for a run: 1, or 0 for every core.
void SetThreads(int threads)
{
    const int n = threads > 0 ? threads : QThread::idealThreadCount();
    KQ_UI_SetIdealThreadCount(n);
    QThreadPool::globalInstance()->setMaxThreadCount(n);
}

void Run(benchmark::State& state, const KQ_KernelInfo* k, bool device, int threads)
{
    SetThreads(threads);
    std::vector<uint16_t> in = Picture24MP();
    std::vector<uint16_t> out((size_t)kWidth * kHeight * k->dstBpp / 2);
    // The device compiles a kernel for each launch shape on first use (cached afterwards): one
    // untimed run first, so that the figure is the steady state.
    bool warm = false;
    auto once = [&]() {
        KQ_Params p = Controls(k);
        return device ? OpenCLManager::getInstance()->runOnDevice(k->name, kWidth, kHeight, in.data(),
                                                                         out.data(), k->srcBpp, k->dstBpp, &p,
                                                                         false, 1)
                              : KQ_UI_executeKernel(k->name, kWidth, kHeight, in.data(), out.data(), k->srcBpp,
                                                    k->dstBpp, &p, -1, 0, 0);
    };
    for (auto _ : state) {
        if (!warm) {
            state.PauseTiming();
            once();
            warm = true;
            state.ResumeTiming();
        }
        if (once() != 0) state.SkipWithError("kernel failed");
        benchmark::DoNotOptimize(out.data());
    }
    SetThreads(0);
}

}  // namespace

int main(int argc, char** argv)
{
    kqtest::InitLibrary();
    OpenCLManager* m = OpenCLManager::getInstance();
    if (m->setMaxMemAllocSize(KQ_CALCMODE_OCL_CPU) != 0 || m->init(KQ_CALCMODE_OCL_CPU) != 0) {
        std::printf("no OpenCL processor device: nothing to measure\n");
        return 0;
    }
    KQ_UI_SetCalcMode(KQ_CALCMODE_OCL_CPU);
    for (int i = 0; i < KQ_KernelCount(); ++i) {
        const KQ_KernelInfo* k = KQ_KernelAt(i);
        if (!(k->flags & KQ_KF_DEVICE)) continue;
        const std::string word = std::string(k->name + 12);
        benchmark::RegisterBenchmark((word + "/device").c_str(), Run, k, true, 0)
            ->Unit(benchmark::kMillisecond)->UseRealTime()->Iterations(1);
        benchmark::RegisterBenchmark((word + "/processor_1_thread").c_str(), Run, k, false, 1)
            ->Unit(benchmark::kMillisecond)->UseRealTime()->Iterations(1);
        benchmark::RegisterBenchmark((word + "/processor_all_threads").c_str(), Run, k, false, 0)
            ->Unit(benchmark::kMillisecond)->UseRealTime()->Iterations(2);
    }
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    OpenCLManager::destroy();
    return 0;
}
