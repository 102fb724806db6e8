// Weight kernels, the weight-map blur and the preparation kernels on a 24 MP picture, next to
// a plain pass over the same bytes (6 in, 2 out) as the yardstick.
#include <benchmark/benchmark.h>

#include <QThreadPool>

#include <sys/resource.h>

#include <algorithm>
#include <cstring>
#include <vector>

#include "calc/KQ_calc.h"
#include "kernels/blur.h"
#include "kernels/colorspaces.h"
#include "kernels/preparation.h"
#include "kernels/weightmaps.h"
#include "testutil.h"

namespace {

constexpr int kWidth = 6000, kHeight = 4000;
using Entry = int (*)(int, int, unsigned short*, unsigned short*, int, int, KQ_Params*);

// Processor time of the whole process (all threads): on a shared machine this is steadier than
// wall time, and it is what the work costs.
double ProcessCpuMs()
{
    rusage ru;
    getrusage(RUSAGE_SELF, &ru);
    return (ru.ru_utime.tv_sec + ru.ru_stime.tv_sec) * 1e3 + (ru.ru_utime.tv_usec + ru.ru_stime.tv_usec) / 1e3;
}

struct CpuMeter {
    benchmark::State& state;
    double start = ProcessCpuMs();
    explicit CpuMeter(benchmark::State& s) : state(s) {}
    ~CpuMeter()
    {
        state.counters["cpu_ms"] = (ProcessCpuMs() - start) / (double)std::max<int64_t>(1, state.iterations());
        state.counters["per_MP"] = benchmark::Counter(24.0 * state.iterations(),
                                                      benchmark::Counter::kIsRate | benchmark::Counter::kInvert);
    }
};

const std::vector<uint16_t>& Picture24MP()
{
    static const std::vector<uint16_t> pic = kqtest::MakePicture(kWidth, kHeight, 11);
    return pic;
}

// Parameters as the fusion hands them at full size with the catalogue defaults.
KQ_Params WeightParams()
{
    KQ_Params p = kqtest::DefaultParams();
    p.p[0][0] = 0.01f;   // Radius: r = 1
    p.p[1][0] = 0.5f;    // Halo-Anpassung
    p.p[2][0] = 0.625f;  // global weight 0.5
    p.p[3][0] = 0.5f;    // Nacht-Tag
    p.p[5][0] = 1.05f;
    p.lx[499] = p.lx[500] = p.lx[501] = 1;
    return p;
}

struct PlainValues {
    const uint16_t* src;
    uint16_t* dst;
    int width;
};
PlainValues s_plain;

// Reads 6 bytes a pixel and writes 2: the memory traffic of a weight kernel.
void KQ_Task_plainWeightPass(TaskFuncParams t)
{
    const PlainValues* v = static_cast<const PlainValues*>(t.taskvalues);
    for (int y = t.first; y < t.end; ++y) {
        const uint16_t* s = v->src + (size_t)y * v->width * 3;
        uint16_t* d = v->dst + (size_t)y * v->width;
        for (int x = 0; x < v->width; ++x) d[x] = (uint16_t)((s[3 * x] + s[3 * x + 1] + s[3 * x + 2]) >> 2);
    }
}

void BM_PlainWeightPass(benchmark::State& state)
{
    kqtest::InitLibrary();
    kqtest::ThreadCountGuard guard((int)state.range(0));
    const auto& src = Picture24MP();
    std::vector<uint16_t> dst((size_t)kWidth * kHeight);
    s_plain = {src.data(), dst.data(), kWidth};
    CpuMeter meter(state);
    for (auto _ : state) {
        KQ_RunMainPass(KQ_Task_plainWeightPass, TaskFuncParams{0, 0, nullptr, &s_plain}, kHeight, 0);
        benchmark::DoNotOptimize(dst.data());
    }
}
BENCHMARK(BM_PlainWeightPass)->Arg(1)->Arg(8)->Unit(benchmark::kMillisecond)->UseRealTime();

void RunWeight(benchmark::State& state, Entry entry)
{
    kqtest::InitLibrary();
    kqtest::ThreadCountGuard guard((int)state.range(0));
    std::vector<uint16_t> src = Picture24MP();
    std::vector<uint16_t> map((size_t)kWidth * kHeight);
    KQ_Params p = WeightParams();
    CpuMeter meter(state);
    for (auto _ : state) {
        entry(kWidth, kHeight, src.data(), map.data(), 6, 2, &p);
        benchmark::DoNotOptimize(map.data());
    }
}

#define WEIGHT_BENCH(word)                                                                  \
    void BM_##word(benchmark::State& state) { RunWeight(state, KQ_calcPixel##word); }        \
    BENCHMARK(BM_##word)->Arg(1)->Arg(8)->Unit(benchmark::kMillisecond)->UseRealTime();

WEIGHT_BENCH(HDRaverage)
WEIGHT_BENCH(FastHDRentropy)
WEIGHT_BENCH(FastHDRdistance)
WEIGHT_BENCH(FastHDRrgrbgb)
WEIGHT_BENCH(HDRlumentropy)
WEIGHT_BENCH(HDRlumrgb)
WEIGHT_BENCH(HDRlinear)
WEIGHT_BENCH(HDRloglinear)
WEIGHT_BENCH(HDRquadriclinear)
WEIGHT_BENCH(HDRsatlig)
WEIGHT_BENCH(FastHDRabsdist)

// The fusion's smoothing at full size with "Glättung" 0.5 and blur mode 1:
// radius 0.5 * 6000 * 0.48 - 1 = 1439 in 2 passes, in place, on one thread.
void BM_HDRlinBlurHorVer(benchmark::State& state)
{
    kqtest::InitLibrary();
    std::vector<uint16_t> map((size_t)kWidth * kHeight);
    for (size_t i = 0; i < map.size(); ++i) map[i] = (uint16_t)(i * 2654435761u >> 16);
    KQ_Params p = kqtest::DefaultParams();
    p.p[0][0] = 0.5f * (float)kWidth * 0.48f - 1.0f;
    p.p[1][0] = 2.0f;
    CpuMeter meter(state);
    for (auto _ : state) {
        KQ_calcPixelHDRlinBlurHorVer(kWidth, kHeight, map.data(), map.data(), 2, 2, &p);
        benchmark::DoNotOptimize(map.data());
    }
}
BENCHMARK(BM_HDRlinBlurHorVer)->Unit(benchmark::kMillisecond)->UseRealTime();

KQ_Params PrepParams()
{
    KQ_Params p = kqtest::DefaultParams();
    p.p[0][0] = 0.3f;
    p.p[1][0] = 1.0f;
    p.p[2][0] = 1.05f, p.p[2][1] = 1.0f, p.p[2][2] = 0.95f;
    std::memcpy(p.p[3], ColorSpacesRGBXYZ[KQ_COLORSPACE_SRGB], 9 * sizeof(float));
    std::memcpy(p.p[4], ColorSpacesXYZRGB[KQ_COLORSPACE_ADOBERGB], 9 * sizeof(float));
    return p;
}

// Repeated in place on the same picture: the values stay in range, the work per run is the same.
void RunPrep(benchmark::State& state, Entry entry, KQ_Params p)
{
    kqtest::InitLibrary();
    kqtest::ThreadCountGuard guard((int)state.range(0));
    std::vector<uint16_t> pic = Picture24MP();
    CpuMeter meter(state);
    for (auto _ : state) {
        entry(kWidth, kHeight, pic.data(), pic.data(), 6, 6, &p);
        benchmark::DoNotOptimize(pic.data());
    }
}

void BM_CombinedPrePass(benchmark::State& state) { RunPrep(state, KQ_calcPixelCombinedPrePass, PrepParams()); }
BENCHMARK(BM_CombinedPrePass)->Arg(1)->Arg(8)->Unit(benchmark::kMillisecond)->UseRealTime();

void BM_ColorSpaceConversion(benchmark::State& state)
{
    RunPrep(state, KQ_calcPixelColorSpaceConversion, PrepParams());
}
BENCHMARK(BM_ColorSpaceConversion)->Arg(8)->Unit(benchmark::kMillisecond)->UseRealTime();

void BM_ReExposePicture(benchmark::State& state)
{
    KQ_Params p = PrepParams();
    p.p[0][0] = 0.5f;
    p.p[1][0] = 0.2f;
    RunPrep(state, KQ_calcPixelReExposePicture, p);
}
BENCHMARK(BM_ReExposePicture)->Arg(8)->Unit(benchmark::kMillisecond)->UseRealTime();

}  // namespace

BENCHMARK_MAIN();
