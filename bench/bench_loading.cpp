// Loading and preparing an exposure series: 18 JPEG files of 24 megapixels (6000 x 4000),
// made once in a temporary folder. The loader decodes the files on its threads (waves of the
// thread count); each bitmap is then prepared into an exposure with the default preparation
// settings (white balance, Adobe RGB) on the row-task pool. The thread count limits both.
// Compare the real time of threads:1 with the others for the speed-up.
#include <benchmark/benchmark.h>

#include <QFile>
#include <QTemporaryDir>
#include <QThread>
#include <QThreadPool>

#include <FreeImage.h>

#include <cstdint>
#include <cstdio>
#include <memory>
#include <string>
#include <vector>

#include <unistd.h>

#include "calc/KQ_calc.h"
#include "series/exposure.h"
#include "series/imageloader.h"
#include "testutil.h"

namespace {

constexpr int kFiles = 18;
constexpr int kWidth = 6000;
constexpr int kHeight = 4000;

struct Series {
    QTemporaryDir dir;
    std::vector<QString> paths;
};

// Exposures from dark to bright of one smooth scene with fine noise, so that the JPEG
// decoder has real work.
const Series& Files()
{
    static Series* s_pSeries = nullptr;
    if (s_pSeries) return *s_pSeries;
    s_pSeries = new Series;
    FIBITMAP* bitmap = FreeImage_Allocate(kWidth, kHeight, 24);
    for (int i = 0; i < kFiles; ++i) {
        const float gain = 0.15f + 0.1f * (float)i;
        for (int y = 0; y < kHeight; ++y) {
            BYTE* line = FreeImage_GetScanLine(bitmap, kHeight - 1 - y);
            for (int x = 0; x < kWidth; ++x) {
                const float base = 40.0f + 120.0f * (float)x / kWidth + 60.0f * (float)y / kHeight;
                const int noise = (int)(kqtest::Hash16((uint32_t)x, (uint32_t)y, 0, (uint32_t)i) & 15) - 8;
                for (int c = 0; c < 3; ++c) {
                    int v = (int)(base * gain * (c == 0 ? 1.0f : c == 1 ? 0.9f : 0.75f)) + noise;
                    line[x * 3 + (c == 0 ? FI_RGBA_RED : c == 1 ? FI_RGBA_GREEN : FI_RGBA_BLUE)] =
                        (BYTE)(v < 0 ? 0 : v > 255 ? 255 : v);
                }
            }
        }
        const QString path = s_pSeries->dir.filePath(QString("serie_%1.jpg").arg(i, 2, 10, QChar('0')));
        FreeImage_Save(FIF_JPEG, bitmap, QFile::encodeName(path).constData(), JPEG_QUALITYGOOD);
        s_pSeries->paths.push_back(path);
    }
    FreeImage_Unload(bitmap);
    return *s_pSeries;
}

void SetThreads(int threads)
{
    KQ_UI_SetIdealThreadCount(threads);
    QThreadPool::globalInstance()->setMaxThreadCount(threads);
}

// Quiet: the per-file diagnostics would dominate the output (BRIVANTO_BENCH_VERBOSE=1
// keeps them, with the timing line of every step).
struct QuietStdout {
    QuietStdout()
    {
        if (qEnvironmentVariableIsSet("BRIVANTO_BENCH_VERBOSE")) return;
        std::fflush(stdout);
        m_Saved = dup(1);
        if (!std::freopen("/dev/null", "w", stdout)) m_Saved = -1;
    }
    ~QuietStdout()
    {
        if (m_Saved < 0) return;
        std::fflush(stdout);
        dup2(m_Saved, 1);
        close(m_Saved);
    }
    int m_Saved = -1;
};

void BM_LoadSeries(benchmark::State& state)
{
    kqtest::InitLibrary(QThread::idealThreadCount());
    const Series& files = Files();
    const int threads = (int)state.range(0);
    SetThreads(threads);
    for (auto _ : state) {
        QuietStdout quiet;
        CImageLoader loader;
        loader.m_iMaxThreads = threads;
        for (const QString& path : files.paths) loader.Enqueue(path, true);
        loader.Load();
        for (FIBITMAP* bitmap : loader.m_vecBitmaps)
            if (bitmap) FreeImage_Unload(bitmap);
    }
    state.counters["MP/s"] = benchmark::Counter((double)kFiles * kWidth * kHeight / 1e6,
                                                benchmark::Counter::kIsIterationInvariantRate);
    SetThreads(QThread::idealThreadCount());
}

void BM_LoadAndPrepareSeries(benchmark::State& state)
{
    kqtest::InitLibrary(QThread::idealThreadCount());
    const Series& files = Files();
    const int threads = (int)state.range(0);
    SetThreads(threads);
    const SPreparationSettings settings;  // defaults: white balance, Adobe RGB, alignment later
    for (auto _ : state) {
        QuietStdout quiet;
        CImageLoader loader;
        loader.m_iMaxThreads = threads;
        for (const QString& path : files.paths) loader.Enqueue(path, true);
        loader.Load();
        for (int i = 0; i < loader.m_vecBitmaps.size(); ++i) {
            CExposure exposure;
            exposure.SetPreparationSettings(settings);
            if (exposure.Load(files.paths[(size_t)i], loader.m_vecBitmaps[i]))
                exposure.Prepare(loader.m_vecBitmaps[i], loader.m_vecLuminances[i]);
        }
    }
    state.counters["MP/s"] = benchmark::Counter((double)kFiles * kWidth * kHeight / 1e6,
                                                benchmark::Counter::kIsIterationInvariantRate);
    SetThreads(QThread::idealThreadCount());
}

void ThreadArgs(benchmark::internal::Benchmark* b)
{
    const int all = QThread::idealThreadCount();
    b->Arg(1);
    for (int t = 2; t < all; t *= 2) b->Arg(t);
    b->Arg(all);
    b->ArgName("threads")->Unit(benchmark::kMillisecond)->UseRealTime()->Iterations(1)->Repetitions(2);
}

}  // namespace

BENCHMARK(BM_LoadSeries)->Apply(ThreadArgs);
BENCHMARK(BM_LoadAndPrepareSeries)->Apply(ThreadArgs);

BENCHMARK_MAIN();
