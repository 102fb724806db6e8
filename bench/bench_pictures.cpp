// Pictures in, out and measured at 24 MP: 8-bit bitmap to picture buffer, picture to a 1 MP
// preview, histogram. Each is set against a plain memory copy of the bytes it produces (the
// conversion and preview) or reads (the histogram's picture), on the same machine.
#include <benchmark/benchmark.h>

#include <FreeImage.h>

#include <cstring>
#include <vector>

#include "calc/KQ_convert.h"
#include "calc/KQ_preview.h"
#include "calc/KQ_statistics.h"
#include "testutil.h"

namespace {

constexpr int kWidth = 6000, kHeight = 4000;

// Built on the first call and shared by every benchmark in the file, so its generation is never
// timed.
const std::vector<uint16_t>& Picture24MP()
{
    static std::vector<uint16_t> pic = kqtest::MakePicture(kWidth, kHeight, 3);
    return pic;
}

// Copy of the 144 MB picture buffer: the yardstick for all three.
void BM_MemCopyPicture24MP(benchmark::State& state)
{
    const auto& src = Picture24MP();
    std::vector<uint16_t> dst(src.size());
    for (auto _ : state) {
        // 72,000,000 values, 144,000,000 bytes, the same count every other benchmark here reports.
        std::memcpy(dst.data(), src.data(), src.size() * 2);
        benchmark::DoNotOptimize(dst.data());
        // DoNotOptimize and ClobberMemory keep the compiler from dropping a copy whose result is
        // never read.
        benchmark::ClobberMemory();
    }
    state.SetBytesProcessed(state.iterations() * (int64_t)src.size() * 2);
}
BENCHMARK(BM_MemCopyPicture24MP)->Unit(benchmark::kMillisecond)->UseRealTime();

void BM_BitmapToPicture24MP(benchmark::State& state)
{
    kqtest::InitLibrary();
    kqtest::ThreadCountGuard guard((int)state.range(0));
    // Filled outside the loop with a byte pattern (i x 7 + s, cut to 8 bits) so the rows are not
    // uniform.
    FIBITMAP* dib = FreeImage_Allocate(kWidth, kHeight, 24);
    for (int s = 0; s < kHeight; ++s) {
        BYTE* line = FreeImage_GetScanLine(dib, s);
        for (int i = 0; i < kWidth * 3; ++i) line[i] = (BYTE)(i * 7 + s);
    }
    std::vector<uint16_t> pic((size_t)kWidth * kHeight * 3);
    for (auto _ : state) {
        // The pitch is passed as FreeImage reports it; a row of 6000 x 3 = 18,000 bytes is already
        // a multiple of 4, so here it equals the row length.
        KQ_own_FreeImage_frombitmap(kWidth, kHeight, dib, (int)FreeImage_GetPitch(dib), pic.data());
        benchmark::DoNotOptimize(pic.data());
        benchmark::ClobberMemory();
    }
    // Counted on the bytes written, 144,000,000 per iteration.
    state.SetBytesProcessed(state.iterations() * (int64_t)pic.size() * 2);
    FreeImage_Unload(dib);
}
BENCHMARK(BM_BitmapToPicture24MP)->Arg(1)->Arg(8)->Unit(benchmark::kMillisecond)->UseRealTime();

void BM_PreviewFrom24MP(benchmark::State& state)
{
    kqtest::InitLibrary();
    kqtest::ThreadCountGuard guard((int)state.range(0));
    const auto& src = Picture24MP();
    float pw, ph;
    // Preview size for the full picture, computed once; the buffer below takes the floats
    // truncated, three values per pixel.
    KQ_UI_calcPreviewResolution(&pw, &ph, nullptr, (float)kWidth, (float)kHeight, 1.0f);
    std::vector<uint16_t> dst((size_t)pw * (size_t)ph * 3);
    for (auto _ : state) {
        KQ_UI_zoomPreviewPicture(src.data(), dst.data(), pw, ph, pw, (float)kWidth, (float)kHeight, 0, 0,
                                 (float)kWidth, (float)kHeight);
        benchmark::DoNotOptimize(dst.data());
        benchmark::ClobberMemory();
    }
    // The rate is counted on the 144,000,000 source bytes read, not on the smaller preview
    // written.
    state.SetBytesProcessed(state.iterations() * (int64_t)src.size() * 2);
    state.counters["preview_w"] = pw;
    state.counters["preview_h"] = ph;
}
BENCHMARK(BM_PreviewFrom24MP)->Arg(1)->Arg(8)->Unit(benchmark::kMillisecond)->UseRealTime();

void BM_Histogram24MP(benchmark::State& state)
{
    kqtest::InitLibrary();
    kqtest::ThreadCountGuard guard((int)state.range(0));
    const auto& src = Picture24MP();
    // A 300 x 150 image of counters, 45,000 in all, reused every iteration.
    std::vector<unsigned int> img(300 * 150);
    for (auto _ : state) {
        KQ_UI_calcHistogram(src.data(), img.data(), 300, kWidth, kHeight, 300, 150, 1, 1, 1, 1, 0);
        benchmark::DoNotOptimize(img.data());
        benchmark::ClobberMemory();
    }
    state.SetBytesProcessed(state.iterations() * (int64_t)src.size() * 2);
}
BENCHMARK(BM_Histogram24MP)->Arg(1)->Arg(8)->Unit(benchmark::kMillisecond)->UseRealTime();

void BM_AverageLuminanceFull24MP(benchmark::State& state)
{
    kqtest::InitLibrary();
    kqtest::ThreadCountGuard guard((int)state.range(0));
    const auto& src = Picture24MP();
    // The returned luminance goes through DoNotOptimize so the call is not removed.
    for (auto _ : state) benchmark::DoNotOptimize(KQ_UI_GetAverageLuminanceFull(src.data(), kWidth, kHeight));
    state.SetBytesProcessed(state.iterations() * (int64_t)src.size() * 2);
}
BENCHMARK(BM_AverageLuminanceFull24MP)->Arg(1)->Arg(8)->Unit(benchmark::kMillisecond)->UseRealTime();

}  // namespace

BENCHMARK_MAIN();
