// Baselines for the kernel benchmarks: a plain memory copy and a plain per-pixel pass
// over a 24 MP picture through the row-task pool.
#include <benchmark/benchmark.h>

#include <QThreadPool>

#include <cstring>
#include <vector>

#include "calc/KQ_calc.h"
#include "testutil.h"

namespace {

// 6000 x 4000 is 24,000,000 pixels; at three 16-bit channels each buffer below holds 72,000,000
// values, or 144,000,000 bytes.
constexpr int kWidth = 6000, kHeight = 4000;

struct PlainValues {
    const uint16_t* src;
    uint16_t* dst;
    int width;
};
PlainValues s_plain;

// The task gets a row range [first, end) and turns it into a value range by multiplying by width *
// 3. Rows 10 to 12 at width 6000 cover values 180000 to 216000. Each value is inverted, so every
// channel is read once and written once.
void KQ_Task_plainPass(TaskFuncParams t)
{
    const PlainValues* v = static_cast<const PlainValues*>(t.taskvalues);
    size_t a = (size_t)t.first * v->width * 3, b = (size_t)t.end * v->width * 3;
    for (size_t i = a; i < b; ++i) v->dst[i] = (uint16_t)(65535 - v->src[i]);
}

void BM_MemCopy24MP(benchmark::State& state)
{
    std::vector<uint16_t> src((size_t)kWidth * kHeight * 3, 1234), dst(src.size());
    for (auto _ : state) {
        // The byte count is doubled because each uint16_t value takes two bytes.
        std::memcpy(dst.data(), src.data(), src.size() * 2);
        benchmark::DoNotOptimize(dst.data());
    }
    state.SetBytesProcessed(state.iterations() * (int64_t)src.size() * 2);
}
BENCHMARK(BM_MemCopy24MP)->Unit(benchmark::kMillisecond)->UseRealTime();

void BM_PlainPass24MP(benchmark::State& state)
{
    kqtest::InitLibrary();
    kqtest::ThreadCountGuard guard((int)state.range(0));
    std::vector<uint16_t> src((size_t)kWidth * kHeight * 3, 1234), dst(src.size());
    // The task sees its data only through the taskvalues pointer, so the file-level s_plain
    // carries the pointers into this call's vectors. It must be set before the loop runs.
    s_plain = {src.data(), dst.data(), kWidth};
    for (auto _ : state) {
        // kHeight is the number of rows that are split into row ranges for KQ_Task_plainPass.
        KQ_RunMainPass(KQ_Task_plainPass, TaskFuncParams{0, 0, nullptr, &s_plain}, kHeight, 0);
        benchmark::DoNotOptimize(dst.data());
    }
    state.SetBytesProcessed(state.iterations() * (int64_t)src.size() * 2);
}
BENCHMARK(BM_PlainPass24MP)->Arg(1)->Arg(8)->Unit(benchmark::kMillisecond)->UseRealTime();

}  // namespace

BENCHMARK_MAIN();
