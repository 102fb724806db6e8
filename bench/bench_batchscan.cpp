// The batch window's folder scan end to end, offscreen: 300 generated 12 MP JPEGs (90 brackets
// of 3 different scenes plus 30 single pictures) grouped automatically, from the accepted
// source folder to the ready list with every preview. Reported: time to the ready list,
// images a second, peak resident memory during the scan, and the longest stall of the GUI
// thread (how late a 10 ms timer fired). On a loaded machine that lateness is mostly waiting
// for a core, so the GUI thread's own CPU time between two ticks is reported beside it
// (max_busy_ms: the longest piece of work the window did at once). A second case lists a tree
// of 100,000 files, alone and inside the window (stall only).
//
// The pictures are generated once into a cache folder (BRIVANTO_BENCH_CACHE, else
// /tmp/brivanto_bench_cache) and reused by later runs.
#include <benchmark/benchmark.h>

#include <QApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QThread>
#include <QTimer>

#include <FreeImage.h>

#include <algorithm>
#include <atomic>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <fstream>
#include <memory>
#include <string>
#include <thread>
#include <vector>

#include <time.h>

#include "batch/batchgrouping.h"
#include "batch/hdrbatchexposurewidget.h"
#include "batch/hdrbatchwindow.h"
#include "calc/KQ_calc.h"
#include "series/exposure.h"
#include "series/exposureseries.h"
#include "series/KQ_align.h"

namespace {

constexpr int W = 4000, H = 3000;  // 12 MP
constexpr int Brackets = 90, Singles = 30;
constexpr int TreeFolders = 100, TreeFilesPerFolder = 1000;

QString CacheFolder()
{
    const QByteArray env = qgetenv("BRIVANTO_BENCH_CACHE");
    return env.isEmpty() ? QStringLiteral("/tmp/brivanto_bench_cache") : QString::fromLocal8Bit(env);
}

uint32_t Mix(uint32_t h)
{
    h ^= h >> 16;
    h *= 0x7feb352du;
    h ^= h >> 15;
    h *= 0x846ca68bu;
    h ^= h >> 16;
    return h;
}

// Scene s: a few soft coloured blobs over a tilted gradient, worked out on a coarse grid and
// interpolated, with fine per-pixel grain; linear radiance, 1.0 = white at 0 EV.
struct SScene {
    static constexpr int GW = 200, GH = 150;
    std::vector<float> grid;  // GW x GH x 3
    explicit SScene(int s)
    {
        grid.resize(size_t(GW) * GH * 3);
        uint32_t h = Mix(uint32_t(s) * 2654435761u + 17u);
        auto rnd = [&h] {
            h = Mix(h + 0x9e3779b9u);
            return (h & 0xffffff) / double(0xffffff);
        };
        struct Blob {
            double x, y, r, v[3];
        } blobs[6];
        for (Blob& b : blobs) {
            b.x = rnd();
            b.y = rnd();
            b.r = 0.05 + 0.25 * rnd();
            for (double& v : b.v) v = 0.2 + 3.0 * rnd();
        }
        const double gx = rnd() - 0.5, gy = rnd() - 0.5, base = 0.05 + 0.3 * rnd();
        for (int y = 0; y < GH; ++y)
            for (int x = 0; x < GW; ++x) {
                const double u = (x + 0.5) / GW, v = (y + 0.5) / GH;
                for (int c = 0; c < 3; ++c) {
                    double r = base * (1.0 + gx * u + gy * v);
                    for (const Blob& b : blobs) {
                        const double dx = u - b.x, dy = v - b.y;
                        r += b.v[c] * std::exp(-(dx * dx + dy * dy) / (b.r * b.r));
                    }
                    grid[(size_t(y) * GW + x) * 3 + c] = float(std::max(0.0, r));
                }
            }
    }
};

double Srgb(double v)
{
    v = std::clamp(v, 0.0, 1.0);
    return v <= 0.0031308 ? 12.92 * v : 1.055 * std::pow(v, 1.0 / 2.4) - 0.055;
}

bool WriteJpeg(SScene const& scene, std::string const& path, double ev, int seed)
{
    FIBITMAP* dib = FreeImage_Allocate(W, H, 24);
    if (!dib) return false;
    const float gain = float(std::pow(2.0, ev));
    // The sRGB curve as a table over the radiance times the gain.
    static const std::vector<uint8_t> curve = [] {
        std::vector<uint8_t> t(4097);
        for (int i = 0; i <= 4096; ++i) t[i] = uint8_t(std::lround(Srgb(i / 4096.0) * 255.0));
        return t;
    }();
    for (int y = 0; y < H; ++y) {
        BYTE* line = FreeImage_GetScanLine(dib, H - 1 - y);
        const float gyf = (y + 0.5f) * SScene::GH / H - 0.5f;
        const int gy0 = std::clamp(int(std::floor(gyf)), 0, SScene::GH - 2);
        const float fy = std::clamp(gyf - gy0, 0.0f, 1.0f);
        for (int x = 0; x < W; ++x) {
            const float gxf = (x + 0.5f) * SScene::GW / W - 0.5f;
            const int gx0 = std::clamp(int(std::floor(gxf)), 0, SScene::GW - 2);
            const float fx = std::clamp(gxf - gx0, 0.0f, 1.0f);
            const float grain = 0.9f + 0.2f * float(Mix(uint32_t(x) * 73856093u ^ uint32_t(y) * 19349663u ^ uint32_t(seed)) & 0xff) / 255.0f;
            for (int c = 0; c < 3; ++c) {
                const float* g = scene.grid.data();
                auto at = [&](int gx, int gy) { return g[(size_t(gy) * SScene::GW + gx) * 3 + c]; };
                const float v = (at(gx0, gy0) * (1 - fx) + at(gx0 + 1, gy0) * fx) * (1 - fy) +
                                (at(gx0, gy0 + 1) * (1 - fx) + at(gx0 + 1, gy0 + 1) * fx) * fy;
                const int idx = std::clamp(int(v * grain * gain * 4096.0f), 0, 4096);
                const int channel = c == 0 ? FI_RGBA_RED : c == 1 ? FI_RGBA_GREEN : FI_RGBA_BLUE;
                line[x * 3 + channel] = curve[idx];
            }
        }
    }
    const bool ok = FreeImage_Save(FIF_JPEG, dib, path.c_str(), JPEG_QUALITYGOOD);
    FreeImage_Unload(dib);
    return ok;
}

// 90 brackets of 3 (-1.5, 0, +1.5 EV) and 30 singles, named so that the listing order walks
// the brackets and singles interleaved; written on all cores once.
QString PictureFolder()
{
    const QString folder = CacheFolder() + "/batch_300x12mp";
    const QString marker = folder + "/.complete";
    if (QFile::exists(marker)) return folder;
    QDir(folder).removeRecursively();
    QDir().mkpath(folder);
    struct SJob {
        int scene;
        double ev;
        QString name;
    };
    std::vector<SJob> jobs;
    int scene = 0;
    for (int b = 0; b < Brackets; ++b, ++scene)
        for (int k = 0; k < 3; ++k) jobs.push_back({scene, -1.5 + 1.5 * k, QStringLiteral("IMG_%1.jpg").arg(scene * 4 + k, 5, 10, QLatin1Char('0'))});
    for (int s = 0; s < Singles; ++s, ++scene)
        jobs.push_back({scene, 0.0, QStringLiteral("IMG_%1.jpg").arg(s * 12 + 3, 5, 10, QLatin1Char('0'))});
    std::atomic<size_t> next{0};
    std::atomic<bool> ok{true};
    std::vector<std::thread> workers;
    const int n = std::max(1, QThread::idealThreadCount() - 2);
    for (int t = 0; t < n; ++t)
        workers.emplace_back([&] {
            for (size_t i = next++; i < jobs.size(); i = next++) {
                const SScene s(jobs[i].scene);
                if (!WriteJpeg(s, (folder + "/" + jobs[i].name).toStdString(), jobs[i].ev, jobs[i].scene)) ok = false;
            }
        });
    for (std::thread& t : workers) t.join();
    if (!ok) return QString();
    QFile f(marker);
    f.open(QIODevice::WriteOnly);
    return folder;
}

QString TreeFolder()
{
    const QString folder = CacheFolder() + "/tree_100k";
    const QString marker = CacheFolder() + "/tree_100k.complete";
    if (QFile::exists(marker)) return folder;
    QDir(folder).removeRecursively();
    for (int d = 0; d < TreeFolders; ++d) {
        const QString sub = folder + QStringLiteral("/d%1/e%2").arg(d / 10).arg(d % 10);
        QDir().mkpath(sub);
        for (int i = 0; i < TreeFilesPerFolder; ++i) std::ofstream((sub + QStringLiteral("/f%1.txt").arg(i)).toStdString());
    }
    QFile f(marker);
    f.open(QIODevice::WriteOnly);
    return folder;
}

// Peak resident memory since the last reset, in MB (VmHWM; writing 5 to clear_refs resets it).
void ResetPeakMemory()
{
    std::ofstream("/proc/self/clear_refs") << "5";
}
double PeakMemoryMB()
{
    QFile f("/proc/self/status");
    if (!f.open(QIODevice::ReadOnly)) return -1;
    for (const QByteArray& line : f.readAll().split('\n'))
        if (line.startsWith("VmHWM:")) return line.mid(6).trimmed().split(' ').first().toDouble() / 1024.0;
    return -1;
}

qint64 ThreadCpuNs()
{
    timespec t{};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &t);
    return qint64(t.tv_sec) * 1'000'000'000 + t.tv_nsec;
}

// The longest lateness of a 10 ms repeating timer while it runs, and the most CPU time the
// GUI thread spent between two of its ticks.
class StallMeter
{
public:
    StallMeter()
    {
        m_Timer.setInterval(10);
        m_Timer.setTimerType(Qt::PreciseTimer);
        QObject::connect(&m_Timer, &QTimer::timeout, [this] {
            const qint64 now = m_Clock.nsecsElapsed();
            const qint64 cpu = ThreadCpuNs();
            const qint64 late = now - m_iLast - 10'000'000;
            const qint64 busy = cpu - m_iLastCpu;
            // BRIVANTO_BENCH_STALL_LOG lists every stall over 100 ms with its end time.
            if (m_bLog && late > 100'000'000)
                std::fprintf(stderr, "stall %.1f ms (GUI busy %.1f ms) ending at %.3f s\n", late / 1e6, busy / 1e6,
                             now / 1e9);
            m_iMaxLateNs = std::max(m_iMaxLateNs, late);
            m_iMaxBusyNs = std::max(m_iMaxBusyNs, busy);
            m_iLast = now;
            m_iLastCpu = cpu;
        });
    }
    void Start()
    {
        m_iMaxLateNs = 0;
        m_iMaxBusyNs = 0;
        m_Clock.start();
        m_iLast = 0;
        m_iLastCpu = ThreadCpuNs();
        m_Timer.start();
    }
    double Stop()
    {
        m_Timer.stop();
        return m_iMaxLateNs / 1e6;
    }
    double MaxBusyMs() const { return m_iMaxBusyNs / 1e6; }

private:
    QTimer m_Timer;
    QElapsedTimer m_Clock;
    qint64 m_iLast = 0;
    qint64 m_iLastCpu = 0;
    qint64 m_iMaxLateNs = 0;
    qint64 m_iMaxBusyNs = 0;
    const bool m_bLog = !qEnvironmentVariableIsEmpty("BRIVANTO_BENCH_STALL_LOG");
};

void BM_ScanToReadyList(benchmark::State& state)
{
    // BRIVANTO_BENCH_SCAN_FOLDER scans another folder instead (a smaller one to look into
    // the stall without waiting for 300 pictures).
    const QString other = QString::fromLocal8Bit(qgetenv("BRIVANTO_BENCH_SCAN_FOLDER"));
    const QString folder = other.isEmpty() ? PictureFolder() : other;
    const int pictures = other.isEmpty() ? Brackets * 3 + Singles : QDir(other).entryList(QDir::Files).size();
    if (folder.isEmpty()) {
        state.SkipWithError("the pictures could not be generated");
        return;
    }
    for (auto _ : state) {
        HDRBatchWindow w(nullptr, nullptr, nullptr);
        w.show();
        QApplication::processEvents();
        StallMeter stall;
        ResetPeakMemory();
        QElapsedTimer clock;
        clock.start();
        stall.Start();
        w.m_pSourceEdit->setText(folder);
        w.pathChanged(folder);
        // Sleeps until the next event (the meter's timer ticks every 10 ms). processEvents with
        // a time limit drops WaitForMoreEvents and would spin a core the load threads need.
        while (!w.PreviewsDone() || w.IsLoading()) QApplication::processEvents(QEventLoop::WaitForMoreEvents);
        const double seconds = clock.nsecsElapsed() / 1e9;
        const double stallMs = stall.Stop();
        state.SetIterationTime(seconds);
        int series = 0, images = 0;
        for (HDRBatchExposureWidget* p : w.m_BatchExposures)
            if (p && p->m_pExposureSeries) {
                ++series;
                images += p->Count();
            }
        state.counters["ready_s"] = seconds;
        state.counters["images_per_s"] = pictures / seconds;
        state.counters["ms_per_image"] = 1000.0 * seconds / pictures;
        state.counters["peak_MB"] = PeakMemoryMB();
        state.counters["max_stall_ms"] = stallMs;
        state.counters["max_busy_ms"] = stall.MaxBusyMs();
        state.counters["series"] = series;
        state.counters["images_kept"] = images;
        w.reject();
    }
}

void BM_ListTree(benchmark::State& state)
{
    const QString folder = TreeFolder();
    int files = 0;
    for (auto _ : state) files = BatchGrouping::ListFolder(folder, true).size();
    state.counters["files"] = files;
}

// The window accepts the tree as its source: the walk runs on a worker, so the GUI thread
// must not stall while 100,000 names are gathered and sorted.
void BM_ListTreeInWindow(benchmark::State& state)
{
    const QString folder = TreeFolder();
    for (auto _ : state) {
        HDRBatchWindow w(nullptr, nullptr, nullptr);
        w.show();
        QApplication::processEvents();
        StallMeter stall;
        QElapsedTimer clock;
        clock.start();
        stall.Start();
        const QString listing = HDRBatchWindow::tr("Der Quellordner wird nach Dateien durchsucht.");
        w.m_pSourceEdit->setText(folder);
        w.pathChanged(folder);
        while (w.m_pStatusLabel->text() == listing) QApplication::processEvents(QEventLoop::WaitForMoreEvents);
        const double seconds = clock.nsecsElapsed() / 1e9;
        // The first group of loads is running now; the scan is not what is measured here.
        w.m_pSourceEdit->setText(QString());
        w.pathChanged(QString());
        const double stallMs = stall.Stop();
        state.SetIterationTime(seconds);
        state.counters["max_stall_ms"] = stallMs;
        state.counters["max_busy_ms"] = stall.MaxBusyMs();
        w.reject();
    }
}

// What the automatic grouping pays per image once the list is long: one candidate scored
// against 100 series of 3 images each (0.07 MP previews of 12 MP pictures' proportions).
void BM_ScoreAgainst100Series(benchmark::State& state)
{
    const int w = 1000, h = 750;  // the preview is what counts; 1000 x 750 gives 0.07 MP like 12 MP does
    auto make = [&](int scene, double ev) -> CExposureBatch* {
        const SScene s(scene);
        FIBITMAP* dib = FreeImage_Allocate(w, h, 24);
        const float gain = float(std::pow(2.0, ev));
        for (int y = 0; y < h; ++y) {
            BYTE* line = FreeImage_GetScanLine(dib, y);
            for (int x = 0; x < w; ++x)
                for (int c = 0; c < 3; ++c) {
                    const float v = s.grid[(size_t(y * SScene::GH / h) * SScene::GW + x * SScene::GW / w) * 3 + c];
                    line[x * 3 + c] = BYTE(std::lround(Srgb(v * gain) * 255.0));
                }
        }
        const BatchPreviewOnly previewOnly;
        auto* e = new CExposureBatch();
        const bool ok = e->Load(QStringLiteral("/x/IMG_%1.jpg").arg(scene), dib) && e->Prepare(dib, -1.0f);
        FreeImage_Unload(dib);
        if (!ok) {
            delete e;
            return nullptr;
        }
        return e;
    };
    std::vector<std::unique_ptr<CExposureSeries>> series;
    for (int i = 0; i < 100; ++i) {
        series.push_back(std::make_unique<CExposureSeries>(false));
        for (int k = 0; k < 3; ++k) series.back()->AddExposure(make(i, -1.5 + 1.5 * k));
    }
    std::unique_ptr<CExposureBatch> candidate(make(1000, 0.0));
    const bool bRebuild = state.range(0) == 0;
    double sum = 0;
    for (auto _ : state) {
        const BatchPreviewOnly previewOnly;
        sum = 0;
        if (bRebuild) {
            // Both level bitmaps made again for every comparison: the cost without the cache.
            for (auto& s : series) {
                double mean = 0;
                for (CExposure* e : s->m_Exposures)
                    mean += KQ_UI_CalcImageCongruence(candidate->m_pPreviewBuffer, e->m_pPreviewBuffer,
                                                      s->m_iPreviewWidth, s->m_iPreviewHeight);
                sum += mean / s->m_Exposures.size();
            }
        } else {
            // A new image: its own bitmap is made once, the members' were kept.
            candidate->DropLevelBitmap();
            for (auto& s : series) sum += s->CalcCongruence(candidate.get());
        }
        benchmark::DoNotOptimize(sum);
    }
    state.counters["score_sum"] = sum;
}

// One 12 MP JPEG as a load thread and the grouping step take it: read in FreeImage's fast
// mode, then turned into a batch image with its 0.07 MP preview. At normal priority, so that
// the figure means something on a busy machine where idle-priority load threads starve.
void BM_ReadAndPrepare12MP(benchmark::State& state)
{
    const QString folder = PictureFolder();
    const QByteArray path = QFile::encodeName(folder + "/IMG_00000.jpg");
    for (auto _ : state) {
        FIBITMAP* dib = FreeImage_Load(FIF_JPEG, path.constData(), JPEG_FAST);
        const BatchPreviewOnly previewOnly;
        CExposureBatch e;
        const bool ok = dib && e.Load(QString::fromLocal8Bit(path), dib) && e.Prepare(dib, -1.0f);
        if (dib) FreeImage_Unload(dib);
        if (!ok) state.SkipWithError("the picture could not be read");
    }
}

}  // namespace

BENCHMARK(BM_ReadAndPrepare12MP)->Unit(benchmark::kMillisecond)->MinTime(2.0);
BENCHMARK(BM_ScoreAgainst100Series)->ArgName("cached")->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond)->MinTime(1.0);
BENCHMARK(BM_ScanToReadyList)->Unit(benchmark::kMillisecond)->UseManualTime()->Iterations(1);
BENCHMARK(BM_ListTree)->Unit(benchmark::kMillisecond)->Iterations(3);
BENCHMARK(BM_ListTreeInWindow)->Unit(benchmark::kMillisecond)->UseManualTime()->Iterations(3);

int main(int argc, char** argv)
{
    qputenv("QT_QPA_PLATFORM", qgetenv("QT_QPA_PLATFORM").isEmpty() ? QByteArray("offscreen") : qgetenv("QT_QPA_PLATFORM"));
    QApplication app(argc, argv);
    FreeImage_Initialise();
    KQ_UI_Init(nullptr, QThread::idealThreadCount());
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    KQ_UI_Release();
    return 0;
}
