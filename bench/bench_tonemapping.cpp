// Tone-mapping kernels at preview size (1 MP) and full size (24 MP), at the catalogue's
// default radius and at the largest radius (250 px after the quality factor), against a
// plain per-pixel pass over the same bytes.
#include <benchmark/benchmark.h>

#include <QThreadPool>

#include <vector>

#include "kernels/openclmanager.h"
#include "testutil.h"

namespace {

struct Kernel {
    const char* name;
    float strength;
};

// The five offered kernels with their catalogue strength, then the others.
const Kernel kKernels[] = {
    {"KQ_calcPixelTMfattal", 0.65f},   {"KQ_calcPixelTMmeanlog", 0.701f},   {"KQ_calcPixelTMmeanexp", 0.701f},
    {"KQ_calcPixelTMsigmoid", 0.701f}, {"KQ_calcPixelTMmeandiff", 0.701f},  {"KQ_calcPixelTMmeanlin", 0.701f},
    {"KQ_calcPixelTMgradlum", 0.701f}, {"KQ_calcPixelTMconstgradlum", 0.701f}, {"KQ_calcPixelTMlummeangrad", 0.701f},
};

struct Size {
    int w, h;
};
const Size k1MP{1224, 816};
const Size k24MP{6000, 4000};

KQ_Params Params(float radius, float strength, float psf)
{
    KQ_Params p = kqtest::DefaultParams();
    p.previewscalingfactor = psf;
    p.p[0][0] = radius;
    p.p[1][0] = strength;
    p.p[2][0] = 0.25f;
    p.p[3][0] = 0.5f;
    p.p[4][0] = 0.0f;
    // Mask curve passing the full effect everywhere.
    for (int k = 0; k < 6; ++k) {
        p.p[5][2 * k] = 0.2f * (float)k;
        p.p[5][2 * k + 1] = 1.0f;
    }
    return p;
}

// Real time is the figure; the CPU column is the whole process (all pool threads), so on
// a busy machine it shows what a run costs.
// state.range(0): kernel index; range(1): 0 = 1 MP preview (scale 0.2), 1 = 1 MP at full-size
// radius, 2 = 24 MP default radius, 3 = 24 MP radius 250.
void BM_ToneMapping(benchmark::State& state)
{
    kqtest::InitLibrary();
    const Kernel& k = kKernels[state.range(0)];
    const int mode = (int)state.range(1);
    const Size s = mode < 2 ? k1MP : k24MP;
    const float psf = mode == 0 ? 0.2f : 1.0f;
    const float radius = mode == 3 ? 1.0f : 0.5f;
    std::vector<uint16_t> pic = kqtest::MakePicture(s.w, s.h, 5);
    KQ_Params p = Params(radius, k.strength, psf);
    KQ_UI_SetShowExexcuteKernelOutput(0);
    state.SetLabel(k.name + 12);
    float* buf = reinterpret_cast<float*>(pic.data());
    for (auto _ : state) {
        // In place and by name, as the post-processing chain runs it.
        if (OpenCLManager::getInstance()->executeKernel(k.name, s.w, s.h, buf, buf, 6, 6, &p, -1, 0.0f, 1.0f, true,
                                                        true) != 0)
            state.SkipWithError("kernel failed");
        benchmark::ClobberMemory();
    }
    state.counters["MP/s"] = benchmark::Counter((double)s.w * s.h * 1e-6 * (double)state.iterations(),
                                                benchmark::Counter::kIsRate);
}

void KernelArgs(benchmark::internal::Benchmark* b)
{
    for (int k = 0; k < (int)(sizeof kKernels / sizeof kKernels[0]); ++k)
        for (int mode = 0; mode < 4; ++mode) b->Args({k, mode});
}
BENCHMARK(BM_ToneMapping)->Apply(KernelArgs)->Unit(benchmark::kMillisecond)->MeasureProcessCPUTime()->UseRealTime()->MinTime(0.5);

// Baseline: one read and one write of every channel through the row-task pool.
struct PlainValues {
    const uint16_t* src;
    uint16_t* dst;
    int width;
};
PlainValues s_plain;

void PlainTask(TaskFuncParams t)
{
    const PlainValues* v = static_cast<const PlainValues*>(t.taskvalues);
    size_t a = (size_t)t.first * v->width * 3, b = (size_t)t.end * v->width * 3;
    for (size_t i = a; i < b; ++i) v->dst[i] = (uint16_t)(65535 - v->src[i]);
}

void BM_PlainPass(benchmark::State& state)
{
    kqtest::InitLibrary();
    const Size s = state.range(0) == 0 ? k1MP : k24MP;
    std::vector<uint16_t> pic = kqtest::MakePicture(s.w, s.h, 5);
    s_plain = {pic.data(), pic.data(), s.w};
    for (auto _ : state) {
        KQ_RunMainPass(PlainTask, TaskFuncParams{0, 0, nullptr, &s_plain}, s.h, 0);
        benchmark::ClobberMemory();
    }
}
BENCHMARK(BM_PlainPass)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond)->MeasureProcessCPUTime()->UseRealTime();

}  // namespace

BENCHMARK_MAIN();
