// Saving and loading the series' share of a project: 9 exposures of 24 MP (6000 x 4000) with
// painted maps, buffer compression at level 1 (and off for comparison). Throughput counts the
// in-memory bytes of the pictures and maps (8 bytes a pixel and exposure).
//
// Argument 0: noise in the pictures, as the right shift of a 16-bit hash (4: 12 bits of
// noise, a worst case; 8: 8 bits, closer to a photograph). Argument 1: compression on (1) or
// off (0). The data folder is in the system's temporary folder.
#include <benchmark/benchmark.h>

#include <QDir>
#include <QSettings>
#include <QTemporaryDir>
#include <QThreadPool>

#include <algorithm>
#include <cstring>
#include <memory>
#include <vector>

#include "calc/KQ_calc.h"
#include "calc/KQ_preview.h"
#include "series/exposureseries.h"
#include "series/seriesoptions.h"
#include "testutil.h"

namespace {

constexpr int kWidth = 6000;
constexpr int kHeight = 4000;
constexpr int kExposures = 9;

std::unique_ptr<CExposureSeries> MakeSeries(int noiseShift)
{
    kqtest::InitLibrary(QThreadPool::globalInstance()->maxThreadCount());
    KQ_UI_SetShowExexcuteKernelOutput(0);
    auto series = std::make_unique<CExposureSeries>();
    float pw = 0, ph = 0;
    KQ_UI_calcPreviewResolution(&pw, &ph, nullptr, (float)kWidth, (float)kHeight, KQ_UI_GetPreviewSize());
    for (int k = 0; k < kExposures; ++k) {
        auto* e = new CExposure();
        e->m_iWidth = kWidth;
        e->m_iHeight = kHeight;
        e->m_iPreviewWidth = (int)pw;
        e->m_iPreviewHeight = (int)ph;
        e->CreateBuffer();
        const double gain = 0.25 * (double)(1 << (2 * k % 5));
        for (int y = 0; y < kHeight; ++y)
            for (int x = 0; x < kWidth; ++x)
                for (int c = 0; c < 3; ++c) {
                    const double base = 8000.0 + 20000.0 * x / kWidth + 12000.0 * y / kHeight + 3000.0 * c;
                    const double v = (base + (kqtest::Hash16((uint32_t)x, (uint32_t)y, (uint32_t)c, 7 + k) >> noiseShift)) * gain;
                    e->m_pBuffer[((size_t)y * kWidth + x) * 3 + c] = (unsigned short)std::min(65535.0, v);
                }
        // A painted stroke across a tenth of the map; the rest is untouched (zero).
        for (int y = kHeight / 2; y < kHeight / 2 + kHeight / 10; ++y)
            for (int x = 0; x < kWidth; ++x) e->m_pManualWeightMap[(size_t)y * kWidth + x] = (short)(x % 4000 - 2000);
        e->m_fAvgLuminance = 0.1f + 0.08f * (float)k;
        series->AddExposure(e);
    }
    series->UpdateMaster();
    return series;
}

double Bytes()
{
    return (double)kExposures * kWidth * kHeight * 8.0;
}

void BM_SaveProject(benchmark::State& state)
{
    auto series = MakeSeries((int)state.range(0));
    KQ_UI_SetBufferCompressionMode((int)state.range(1));
    KQ_UI_SetCompressionLevel(1);
    QTemporaryDir dir;
    const QString data = dir.filePath("bench.data");
    QDir().mkpath(data);
    qint64 fileBytes = 0;
    for (auto _ : state) {
        QSettings settings(dir.filePath("bench.Brivanto"), QSettings::IniFormat);
        if (!IProject::Save(settings, data)) state.SkipWithError("save failed");
    }
    for (const QFileInfo& f : QDir(data).entryInfoList(QDir::Files)) fileBytes += f.size();
    state.SetBytesProcessed((int64_t)(Bytes() * (double)state.iterations()));
    state.counters["file_MB"] = (double)fileBytes / 1.0e6;
}

void BM_LoadProject(benchmark::State& state)
{
    QTemporaryDir dir;
    const QString data = dir.filePath("bench.data");
    QDir().mkpath(data);
    KQ_UI_SetBufferCompressionMode((int)state.range(1));
    KQ_UI_SetCompressionLevel(1);
    {
        auto series = MakeSeries((int)state.range(0));
        QSettings settings(dir.filePath("bench.Brivanto"), QSettings::IniFormat);
        IProject::Save(settings, data);
    }
    SeriesOptions::SetPreviewMode(true);
    for (auto _ : state) {
        CExposureSeries loaded;
        QSettings settings(dir.filePath("bench.Brivanto"), QSettings::IniFormat);
        if (!IProject::Load(settings, data)) state.SkipWithError("load failed");
    }
    state.SetBytesProcessed((int64_t)(Bytes() * (double)state.iterations()));
}

}  // namespace

BENCHMARK(BM_SaveProject)->Args({4, 1})->Args({8, 1})->Args({8, 0})->Unit(benchmark::kMillisecond)->Iterations(2)->UseRealTime();
BENCHMARK(BM_LoadProject)->Args({4, 1})->Args({8, 1})->Args({8, 0})->Unit(benchmark::kMillisecond)->Iterations(2)->UseRealTime();

BENCHMARK_MAIN();
