// Alignment at 24 MP: level-bitmap conversion and smoothing, the shift search, and the
// mesh search run as 1 and as 8 parallel jobs (as the series scheduler runs one job per
// exposure). Quality and radius are the defaults the alignment driver derives from its
// sliders (0.497 and 0.5).
#include <benchmark/benchmark.h>

#include <cstring>
#include <thread>
#include <vector>

#include "calc/KQ_calc.h"
#include "align_frames.h"
#include "series/KQ_align.h"

namespace {

// 6000 x 4000 is 24 MP, the figure the MP/s counters multiply by.
constexpr int kWidth = 6000, kHeight = 4000;
constexpr float kQuality = 0.497f, kRadius = 0.5f;

// Builds the frames once. The master has no shift and gain 1. The shifted copy moves by (7, -5)
// with gain 4, and the warped copy has bump 5 and gain 0.25. The master bitmap is converted and
// smoothed the same way align_series prepares it.
struct Fixture {
    std::vector<uint16_t> master, shifted, warped;
    std::vector<unsigned char> masterBitmap;
    Fixture()
    {
        KQ_UI_Init("", 8);
        master = alignbench::Frame(kWidth, kHeight, 0, 0, 0.0f, 1.0f);
        shifted = alignbench::Frame(kWidth, kHeight, 7, -5, 0.0f, 4.0f);
        warped = alignbench::Frame(kWidth, kHeight, 0, 0, 5.0f, 0.25f);
        masterBitmap.resize((size_t)kWidth * kHeight);
        std::vector<unsigned char> scratch(masterBitmap.size());
        KQ_convertToMTB(master.data(), masterBitmap.data(), kWidth, kHeight, nullptr, nullptr, nullptr);
        KQ_smoothMTB(2, kWidth, kHeight, masterBitmap.data(), scratch.data());
    }
};

// The function-local static is built at the first call. Every benchmark calls Get() before its
// timed loop, so the setup time is never measured.
Fixture& Get()
{
    static Fixture f;
    return f;
}

// Times only the conversion of the shifted frame into a reused bitmap.
void BM_ConvertToMTB(benchmark::State& state)
{
    Fixture& f = Get();
    std::vector<unsigned char> bitmap((size_t)kWidth * kHeight);
    for (auto _ : state) {
        KQ_convertToMTB(f.shifted.data(), bitmap.data(), kWidth, kHeight, nullptr, nullptr, nullptr);
        benchmark::DoNotOptimize(bitmap.data());
    }
    // Each iteration handles 24 MP, so the rate counter reports megapixels per second.
    state.counters["MP/s"] = benchmark::Counter(state.iterations() * 24.0, benchmark::Counter::kIsRate);
}
BENCHMARK(BM_ConvertToMTB)->Unit(benchmark::kMillisecond)->UseRealTime();

void BM_SmoothMTB4x4(benchmark::State& state)
{
    Fixture& f = Get();
    std::vector<unsigned char> bitmap((size_t)kWidth * kHeight), scratch(bitmap.size());
    KQ_convertToMTB(f.shifted.data(), bitmap.data(), kWidth, kHeight, nullptr, nullptr, nullptr);
    for (auto _ : state) {
        // Smooths the same bitmap again on every iteration, so later rounds start from already
        // smoothed data.
        KQ_smoothMTB(2, kWidth, kHeight, bitmap.data(), scratch.data());
        benchmark::DoNotOptimize(bitmap.data());
    }
    state.counters["MP/s"] = benchmark::Counter(state.iterations() * 24.0, benchmark::Counter::kIsRate);
}
BENCHMARK(BM_SmoothMTB4x4)->Unit(benchmark::kMillisecond)->UseRealTime();

void BM_ShiftSearch(benchmark::State& state)
{
    Fixture& f = Get();
    std::vector<uint16_t> pic;
    int rc = 0;
    for (auto _ : state) {
        // Each iteration gets a fresh copy of the shifted frame, made with the clock paused.
        state.PauseTiming();
        pic = f.shifted;
        state.ResumeTiming();
        float before, after;
        int l, t, r, b;
        rc = KQ_UI_buildAlignmentScroll(f.master.data(), pic.data(), kWidth, kHeight, &before, &after, kQuality,
                                        kRadius, &l, &t, &r, &b, f.masterBitmap.data());
        benchmark::DoNotOptimize(rc);
    }
    // Only the last iteration's return code is checked.
    if (rc != 0) state.SkipWithError("shift search did not align");
    state.counters["MP/s"] = benchmark::Counter(state.iterations() * 24.0, benchmark::Counter::kIsRate);
}
BENCHMARK(BM_ShiftSearch)->Unit(benchmark::kMillisecond)->UseRealTime()->Iterations(3);

// Mesh search as `jobs` parallel jobs, each on its own copy of the warped exposure.
void BM_MeshSearch(benchmark::State& state)
{
    Fixture& f = Get();
    // The job count comes from Arg, 1 or 8.
    const int jobs = (int)state.range(0);
    std::vector<std::vector<uint16_t>> pics(jobs);
    std::vector<int> rc(jobs, 0);
    for (auto _ : state) {
        state.PauseTiming();
        for (auto& p : pics) p = f.warped;
        state.ResumeTiming();
        std::vector<std::thread> threads;
        for (int j = 0; j < jobs; ++j)
            threads.emplace_back([&, j] {
                float before, after;
                rc[j] = KQ_UI_buildAlignmentDetail(f.master.data(), pics[j].data(), kWidth, kHeight, 64, &before,
                                                   kQuality, kRadius, 0.9f, &after, f.masterBitmap.data());
            });
        for (auto& t : threads) t.join();
    }
    int accepted = 0;
    // Counts only the return codes of the last iteration.
    for (int r : rc) accepted += r == 0;
    state.counters["accepted"] = accepted;  // jobs whose warp was kept (0) rather than -5
    // Reports jobs finished per second, the iterations multiplied by the job count.
    state.counters["jobs/s"] = benchmark::Counter(state.iterations() * jobs, benchmark::Counter::kIsRate);
}
BENCHMARK(BM_MeshSearch)->Arg(1)->Arg(8)->Unit(benchmark::kMillisecond)->UseRealTime()->Iterations(3);

}  // namespace

BENCHMARK_MAIN();
