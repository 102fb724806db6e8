// Filter kernels on a 24 MP picture: the black and white point (a per-pixel table lookup),
// the result denoising, the hot-pixel median and sharpening, beside a plain per-pixel pass
// over the same bytes through the row-task pool.
#include <benchmark/benchmark.h>

#include <QThreadPool>

#include <cstring>
#include <vector>

#include "calc/KQ_calc.h"
#include "kernels/filters.h"
#include "testutil.h"

namespace {

constexpr int kWidth = 6000, kHeight = 4000;

const std::vector<uint16_t>& Picture24MP()
{
    static std::vector<uint16_t> pic = kqtest::MakePicture(kWidth, kHeight, 5);
    return pic;
}

struct PlainValues {
    const uint16_t* src;
    uint16_t* dst;
    int width;
};
PlainValues s_plain;

void KQ_Task_plainPass(TaskFuncParams t)
{
    const PlainValues* v = static_cast<const PlainValues*>(t.taskvalues);
    size_t a = (size_t)t.first * v->width * 3, b = (size_t)t.end * v->width * 3;
    for (size_t i = a; i < b; ++i) v->dst[i] = (uint16_t)(65535 - v->src[i]);
}

void BM_PlainPass(benchmark::State& state)
{
    kqtest::InitLibrary();
    kqtest::ThreadCountGuard guard((int)state.range(0));
    std::vector<uint16_t> src = Picture24MP(), dst(src.size());
    s_plain = {src.data(), dst.data(), kWidth};
    for (auto _ : state) {
        KQ_RunRowPass(KQ_Task_plainPass, TaskFuncParams{0, 0, nullptr, &s_plain}, kHeight);
        benchmark::DoNotOptimize(dst.data());
    }
    state.SetBytesProcessed(state.iterations() * (int64_t)src.size() * 2);
}

KQ_Params BenchParams()
{
    KQ_Params p = kqtest::DefaultParams();
    for (int i = 499; i <= 501; ++i) p.lx[i] = 1;
    const float xs[6] = {0, 0.2f, 0.4f, 0.6f, 0.8f, 1};
    for (int i = 0; i < 6; ++i) {
        p.p[1][2 * i] = xs[i];
        p.p[1][2 * i + 1] = 1.0f;
    }
    p.p[2][1] = 100.0f;
    return p;
}

// Runs an entry in place on a fresh copy each iteration (the copy is not timed).
void RunInPlace(benchmark::State& state, int (*f)(int, int, unsigned short*, unsigned short*, int, int, KQ_Params*),
                KQ_Params params, bool panorama)
{
    kqtest::InitLibrary();
    kqtest::ThreadCountGuard guard((int)state.range(0));
    std::vector<uint16_t> pic(Picture24MP().size());
    const int oldPano = KQ_UI_GetPanoramaMode();
    KQ_UI_SetPanoramaMode(panorama ? 1 : 0);
    {
        // Untimed first run: the scratch buffer's pages are touched once, as in a session.
        std::memcpy(pic.data(), Picture24MP().data(), pic.size() * 2);
        KQ_Params p = params;
        f(kWidth, kHeight, pic.data(), pic.data(), 6, 6, &p);
    }
    for (auto _ : state) {
        state.PauseTiming();
        std::memcpy(pic.data(), Picture24MP().data(), pic.size() * 2);
        KQ_Params p = params;
        state.ResumeTiming();
        f(kWidth, kHeight, pic.data(), pic.data(), 6, 6, &p);
        benchmark::DoNotOptimize(pic.data());
    }
    KQ_UI_SetPanoramaMode(oldPano);
    state.SetBytesProcessed(state.iterations() * (int64_t)pic.size() * 2);
    state.counters["ms/MP"] = benchmark::Counter(24.0 / 1000.0 * state.iterations(),
                                                 benchmark::Counter::kIsRate | benchmark::Counter::kInvert);
}

void BM_bwpoint(benchmark::State& state)
{
    KQ_Params p = BenchParams();
    p.lummin = 0.05f;
    p.lummax = 0.9f;
    RunInPlace(state, KQ_calcPixelbwpoint, p, false);
}

void BM_DeNoiseMinMax(benchmark::State& state)
{
    KQ_Params p = BenchParams();
    p.p[0][0] = 0.5f;
    RunInPlace(state, KQ_calcPixelDeNoiseMinMax, p, false);
}

void BM_HotPixelMedian(benchmark::State& state)
{
    KQ_Params p = BenchParams();
    p.p[0][0] = 1.0f;
    RunInPlace(state, KQ_calcPixelDeNoiseMedian, p, true);
}

void BM_Sharpen(benchmark::State& state)
{
    KQ_Params p = BenchParams();
    p.p[0][0] = 1.0f;
    RunInPlace(state, KQ_calcPixelSharpen, p, false);
}

}  // namespace

BENCHMARK(BM_PlainPass)->Arg(1)->Arg(8)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(BM_bwpoint)->Arg(1)->Arg(8)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(BM_DeNoiseMinMax)->Arg(1)->Arg(8)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(BM_HotPixelMedian)->Arg(1)->Arg(8)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(BM_Sharpen)->Arg(1)->Arg(8)->Unit(benchmark::kMillisecond)->UseRealTime();

BENCHMARK_MAIN();
