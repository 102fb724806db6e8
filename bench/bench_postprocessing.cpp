// The chain executor: filling a preset tile from a 1 MP picture, and a three-step chain
// (brightness/contrast, sharpening, gradation) at 1 MP and 24 MP with the real kernels, beside
// the same chain with a pass that does nothing, which leaves only the executor's own cost.
// The counter "allocations" counts picture buffers made over the whole run (the first only).
#include <benchmark/benchmark.h>

#include <QSize>

#include <atomic>
#include <cstdlib>
#include <vector>

#include "calc/KQ_calc.h"
#include "chains/postprocessing.h"
#include "testutil.h"

namespace {

std::atomic<int> s_allocations{0};

void* CountingAllocate(size_t bytes)
{
    ++s_allocations;
    return std::malloc(bytes);
}

SOperator Slider(const char* kernel, std::initializer_list<float> values, int layerRow)
{
    SOperator op;
    op.Kernel = kernel;
    op.bActive = true;
    for (float v : values) {
        SParameter p;
        p.pfValues[0] = v;
        op.Parameters.append(p);
    }
    while (op.Parameters.size() < layerRow) {
        SParameter mask;  // a flat mask curve
        mask.eType = 2;
        const float pts[12] = {0, 1, 0.2f, 1, 0.4f, 1, 0.6f, 1, 0.8f, 1, 1, 1};
        for (int k = 0; k < 12; ++k) mask.pfValues[k] = pts[k];
        op.Parameters.append(mask);
    }
    SParameter layer;
    layer.eType = 5;
    layer.pfValues[1] = 100.0f;
    op.Parameters.append(layer);
    return op;
}

CPostProcessing& ThreeStepChain()
{
    static CPostProcessing chain;
    if (chain.Operators.isEmpty()) {
        chain.Operators.append(Slider("KQ_calcPixelBasicTools", {0.55f, 0.6f, 0.5f}, 4));
        chain.Operators.append(Slider("KQ_calcPixelSharpen", {0.3f}, 2));
        SOperator gradation;
        gradation.Kernel = "KQ_calcPixelGradationLagrange";
        gradation.bActive = true;
        SParameter curve;
        curve.eType = 2;
        const float pts[12] = {0, 0, 0.2f, 0.16f, 0.4f, 0.38f, 0.6f, 0.62f, 0.8f, 0.84f, 1, 1};
        for (int k = 0; k < 12; ++k) curve.pfValues[k] = pts[k];
        gradation.Parameters.append(curve);
        SParameter layer;
        layer.eType = 5;
        layer.pfValues[1] = 100.0f;
        gradation.Parameters.append(layer);
        chain.Operators.append(gradation);
    }
    return chain;
}

const std::vector<uint16_t>& Picture(int w, int h)
{
    static std::vector<uint16_t> small = kqtest::MakePicture(1224, 817, 3);
    static std::vector<uint16_t> large = kqtest::MakePicture(6000, 4000, 3);
    return w == 1224 && h == 817 ? small : large;
}

void BM_InitBufferTile(benchmark::State& state)
{
    kqtest::InitLibrary();
    std::vector<uint16_t> source = Picture(1224, 817);
    for (auto _ : state) {
        CPostProcessing::InitBuffer(source.data(), QSize(1224, 817), QSize(230, 160), true);
        benchmark::DoNotOptimize(CPostProcessing::GetPreviewBuffer());
    }
    state.counters["megapixels"] = 1224.0 * 817 / 1e6;
}
BENCHMARK(BM_InitBufferTile)->Unit(benchmark::kMicrosecond);

// range(0): 0 = 1 MP, 1 = 24 MP; range(1): 1 = real kernels, 0 = passes that do nothing.
void BM_ProcessThreeSteps(benchmark::State& state)
{
    kqtest::InitLibrary();
    KQ_UI_SetShowExexcuteKernelOutput(0);
    const int w = state.range(0) ? 6000 : 1224, h = state.range(0) ? 4000 : 817;
    const bool real = state.range(1) != 0;
    if (!real)
        CPostProcessing::SetKernelRunner([](const char*, unsigned, unsigned, unsigned short*, KQ_Params*, int, float,
                                            float, bool, bool) { return 0; });
    CPostProcessing::DeleteBuffer();
    CPostProcessing::SetBufferAllocator(&CountingAllocate);
    s_allocations = 0;
    const std::vector<uint16_t>& source = Picture(w, h);
    CPostProcessing& chain = ThreeStepChain();
    // The chain runs over its own output each time: the passes cost the same.
    CPostProcessing::InitBuffer(const_cast<uint16_t*>(source.data()), QSize(w, h), QSize(-1, -1), false);
    for (auto _ : state) {
        chain.Process((unsigned)w, (unsigned)h, false);
        benchmark::DoNotOptimize(CPostProcessing::GetBuffer());
    }
    state.counters["allocations"] = s_allocations.load();
    CPostProcessing::SetKernelRunner({});
    CPostProcessing::SetBufferAllocator(nullptr);
    CPostProcessing::DeleteBuffer();
    KQ_UI_SetShowExexcuteKernelOutput(1);
}
BENCHMARK(BM_ProcessThreeSteps)
    ->ArgsProduct({{0, 1}, {1, 0}})
    ->ArgNames({"24MP", "kernels"})
    ->Unit(benchmark::kMillisecond)
    ->UseRealTime();

}  // namespace

BENCHMARK_MAIN();
