// HDR fusion of 24 MP exposures: the whole HDR() call at full size and the preview pass
// alone, and its pixel stages one by one (normalisation, weight-map blur, fusion).
#include <benchmark/benchmark.h>

#include <QThreadPool>

#include <cstring>
#include <vector>

#include "calc/KQ_calc.h"
#include "series/seriesoptions.h"
#include "calc/KQ_preview.h"
#include "kernels/blur.h"
#include "series/KQ_fusion.h"
#include "series/exposureseries.h"
#include "testutil.h"

namespace {

// Every benchmark here works at 6000 x 4000, that is 24,000,000 pixels; a three-channel 16-bit
// picture of this size takes 144,000,000 bytes.
constexpr int kWidth = 6000;
constexpr int kHeight = 4000;

// A series of n exposures of the given size, pictures and previews filled, default operator.
CExposureSeries* MakeSeries(int n, int width, int height)
{
    // The library is initialised with the global pool's thread limit before any exposure is built,
    // on every call.
    kqtest::InitLibrary(QThreadPool::globalInstance()->maxThreadCount());
    KQ_UI_SetShowExexcuteKernelOutput(0);
    auto* series = new CExposureSeries();
    for (int k = 0; k < n; ++k) {
        auto* e = new CExposure();
        e->m_iWidth = width;
        e->m_iHeight = height;
        float pw = 0, ph = 0;
        // The exposure keeps the preview size truncated to int, while the zoom below gets the
        // float values.
        KQ_UI_calcPreviewResolution(&pw, &ph, nullptr, (float)width, (float)height, KQ_UI_GetPreviewSize());
        e->m_iPreviewWidth = (int)pw;
        e->m_iPreviewHeight = (int)ph;
        e->CreateBuffer();
        const auto pic = kqtest::MakePicture(width, height, 7 + (uint32_t)k);
        // The gain is 0.25 times 2 to the power (2k mod 5): k = 0..4 give 0.25, 1, 4, 0.5 and 2,
        // and k = 5 starts again, so nine exposures repeat gains rather than rising steadily.
        const float gain = 0.25f * (float)(1 << (2 * k % 5));
        // Clamping at 65535 before the cast makes bright exposures saturate instead of wrapping.
        for (size_t i = 0; i < pic.size(); ++i) e->m_pBuffer[i] = (unsigned short)std::min(65535.0f, pic[i] * gain);
        KQ_UI_zoomPreviewPicture(e->m_pBuffer, e->m_pPreviewBuffer, pw, ph, pw, (float)width, (float)height, 0, 0,
                                 (float)width, (float)height);
        // Average luminance rises linearly from 0.1 to 0.9 (n = 3 gives 0.1, 0.5, 0.9); max(1, n -
        // 1) keeps a single exposure from dividing by zero.
        e->m_fAvgLuminance = 0.1f + 0.8f * (float)k / (float)std::max(1, n - 1);
        series->AddExposure(e);
    }
    series->UpdateMaster();
    series->m_KernelName = "KQ_calcPixelFastHDRentropy";
    series->m_pfParameters[3][0] = 0.5f;
    series->m_pfParameters[4][0] = 0.5f;
    return series;
}

void BM_HDRFullSize(benchmark::State& state)
{
    CExposureSeries* series = MakeSeries((int)state.range(0), kWidth, kHeight);
    // Preview mode is off for the untimed first call and the timed ones alike.
    SeriesOptions::SetPreviewMode(false);
    series->HDR();  // result buffers made once
    for (auto _ : state) series->HDR();
    // Stage times are read once after the loop from the full-size record; the preview record's
    // total is reported next to them.
    const auto& t = series->FusionTimes(false);
    state.counters["weights_ms"] = t.dWeightMaps;
    state.counters["normalise_ms"] = t.dNormalize;
    state.counters["smooth_ms"] = t.dSmooth;
    state.counters["fuse_ms"] = t.dFusion;
    state.counters["bwpoint_ms"] = t.dBlackWhite;
    state.counters["preview_pass_ms"] = series->FusionTimes(true).dTotal;
    delete series;
}
BENCHMARK(BM_HDRFullSize)->Arg(3)->Arg(9)->Unit(benchmark::kMillisecond)->UseRealTime()->Iterations(3);

// The real-time case: one preview pass of about 1 MP.
void BM_HDRPreviewPass(benchmark::State& state)
{
    CExposureSeries* series = MakeSeries((int)state.range(0), kWidth, kHeight);
    SeriesOptions::SetPreviewMode(true);
    series->HDR();
    for (auto _ : state) series->HDR();
    const auto& t = series->FusionTimes(true);
    state.counters["width"] = t.iWidth;
    state.counters["height"] = t.iHeight;
    state.counters["weights_ms"] = t.dWeightMaps;
    state.counters["normalise_ms"] = t.dNormalize;
    state.counters["smooth_ms"] = t.dSmooth;
    state.counters["fuse_ms"] = t.dFusion;
    state.counters["bwpoint_ms"] = t.dBlackWhite;
    delete series;
}
BENCHMARK(BM_HDRPreviewPass)->Arg(3)->Unit(benchmark::kMillisecond)->UseRealTime();

// Flat stage inputs: picture k holds 1000k + 500 in all three channels (500, 1500, 2500 for n =
// 3), its weight map 20000 + 1000k, its manual map zeros. The record only points into these
// vectors, so they must stay alive and unresized while it is used.
struct Maps {
    std::vector<std::vector<uint16_t>> pics, maps;
    std::vector<std::vector<int16_t>> manual;
    std::vector<uint16_t> result;
    SHDRFusion record;
    explicit Maps(int n)
    {
        kqtest::InitLibrary(QThreadPool::globalInstance()->maxThreadCount());
        // Zeroing first leaves every field and pointer slot not set below at zero, including the
        // slots past n.
        std::memset(&record, 0, sizeof record);
        record.iWidth = kWidth;
        record.iHeight = kHeight;
        const size_t count = (size_t)kWidth * kHeight;
        for (int k = 0; k < n; ++k) {
            pics.emplace_back(count * 3, (uint16_t)(1000 * k + 500));
            maps.emplace_back(count, (uint16_t)(20000 + 1000 * k));
            manual.emplace_back(count, (int16_t)0);
        }
        result.resize(count * 3);
        for (int k = 0; k < n; ++k) {
            record.pusImage[k] = pics[k].data();
            record.pusWeightMap[k] = maps[k].data();
            record.psManualMap[k] = manual[k].data();
        }
        record.pusResult = result.data();
    }
};

void BM_Normalise(benchmark::State& state)
{
    Maps m((int)state.range(0));
    // The second argument sets the thread count, 1 or 8.
    kqtest::ThreadCountGuard threads((int)state.range(1));
    for (auto _ : state) KQ_normalizeWeightmapsAll(&m.record);
    // One item per pixel, 24,000,000 per iteration, so the rate reads as pixels per second.
    state.SetItemsProcessed(state.iterations() * (int64_t)kWidth * kHeight);
}
BENCHMARK(BM_Normalise)->Args({3, 1})->Args({3, 8})->Unit(benchmark::kMillisecond)->UseRealTime();

void BM_Fusion(benchmark::State& state)
{
    Maps m((int)state.range(0));
    kqtest::ThreadCountGuard threads((int)state.range(1));
    for (auto _ : state) KQ_calcHDRfusionAll(&m.record);
    state.SetItemsProcessed(state.iterations() * (int64_t)kWidth * kHeight);
}
BENCHMARK(BM_Fusion)->Args({3, 1})->Args({3, 8})->Unit(benchmark::kMillisecond)->UseRealTime();

// One map with the fusion's default smoothing (Glättung 0.5, blur mode 1: two passes).
void BM_WeightMapBlur(benchmark::State& state)
{
    Maps m(1);
    kqtest::ThreadCountGuard threads((int)state.range(0));
    KQ_Params p;
    std::memset(&p, 0, sizeof p);
    // The first control works out to 0.5 x 6000 x 0.48 - 1 = 1440 - 1 = 1439.
    p.p[0][0] = 0.5f * (float)kWidth * 0.48f - 1.0f;
    p.p[1][0] = 2.0f;
    // Source and destination are the same map, so each iteration works on the previous iteration's
    // output.
    for (auto _ : state) KQ_calcPixelHDRlinBlurHorVer(kWidth, kHeight, m.maps[0].data(), m.maps[0].data(), 2, 2, &p);
}
BENCHMARK(BM_WeightMapBlur)->Arg(1)->Arg(8)->Unit(benchmark::kMillisecond)->UseRealTime();

// Memory bandwidth yardstick: copying one 24 MP picture.
void BM_CopyPicture(benchmark::State& state)
{
    Maps m(1);
    std::vector<uint16_t> dst(m.pics[0].size());
    for (auto _ : state) {
        // Copies 144,000,000 bytes; no byte count is set, so only the time is reported.
        std::memcpy(dst.data(), m.pics[0].data(), dst.size() * 2);
        benchmark::ClobberMemory();
    }
}
BENCHMARK(BM_CopyPicture)->Unit(benchmark::kMillisecond)->UseRealTime();

}  // namespace

BENCHMARK_MAIN();
