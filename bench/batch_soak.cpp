// Soak of the batch run: SERIES series of three JPEG exposures (-2/0/+2 EV, EXIF exposure
// times and capture times) of MEGAPIXELS each, made from a photographed scene, scanned by the
// batch window with fixed 3-image grouping and run with the default operator and the first
// factory preset into ".jpg". Prints series per minute, input megapixels per second, the
// mean time of each stage, resident memory after series 5 and after the last one, the peak,
// and the longest stall of the GUI thread during the run.
//
//   batch_soak SERIES MEGAPIXELS [KEEP_FOLDER] [THREADS]
//
// THREADS caps the row pool (0 or absent: every core). A watchdog thread samples the GUI
// thread's stack whenever it is more than 100 ms late and prints the samples of the longest stall.
//
// Exit 0 only when every series was written and reads back at its full size.
#include <QApplication>
#include <QComboBox>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QLineEdit>
#include <QMutex>
#include <QProcess>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTimer>

#include <FreeImage.h>

#include <QThreadPool>

#include <cxxabi.h>
#include <execinfo.h>
#include <pthread.h>
#include <signal.h>

#include <algorithm>
#include <atomic>
#include <chrono>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <map>
#include <string>
#include <thread>
#include <vector>

#include "widgets/hdrprogresswindow.h"
#include "calc/KQ_calc.h"
#include "services/seriesoptions.h"
#include "batch/batchpresetsource.h"
#include "batch/hdrbatchprocessthread.h"
#include "batch/hdrbatchwindow.h"
#include "panels/hdroperatordockwidget.h"
#include "chains/postprocessing.h"

namespace {

// Returns the first /proc/self/status line starting with szKey, read as kB and turned into MB. For
// example, "VmRSS:   122880 kB" gives 120. Returns -1 if the file cannot be opened or the key is
// absent.
double StatusMegabytes(const char* szKey)
{
    QFile f("/proc/self/status");
    if (!f.open(QIODevice::ReadOnly)) return -1;
    for (const QByteArray& line : f.readAll().split('\n'))
        if (line.startsWith(szKey)) return line.mid(int(strlen(szKey))).trimmed().split(' ').first().toDouble() / 1024.0;
    return -1;
}

// Applies the sRGB transfer curve after clamping to [0, 1], with a linear segment below 0.0031308.
// The scene's mean of 0.18 maps to about 0.461, which is 118 of 255.
double Srgb(double v)
{
    v = std::clamp(v, 0.0, 1.0);
    return v <= 0.0031308 ? v * 12.92 : 1.055 * std::pow(v, 1.0 / 2.4) - 0.055;
}

// The scene's radiance scaled to w x h (bilinear), mean luminance 0.18.
std::vector<float> Scene(int w, int h)
{
    // Returns an empty vector when the EXR cannot be loaded or converted; main treats that as
    // failure.
    std::vector<float> out;
    const QByteArray path = QFile::encodeName(QStringLiteral(BRIVANTO_SCENE_DIR "/Desk.exr"));
    FIBITMAP* b = FreeImage_Load(FIF_EXR, path.constData(), 0);
    if (!b) return out;
    FIBITMAP* f = FreeImage_ConvertToRGBF(b);
    FreeImage_Unload(b);
    if (!f) return out;
    const int sw = int(FreeImage_GetWidth(f)), sh = int(FreeImage_GetHeight(f));
    // Clamps coordinates to the edge and negative radiance to zero. It reads scanline sh-1-y
    // because FreeImage stores rows bottom-up.
    auto at = [&](int x, int y, int c) {
        x = std::clamp(x, 0, sw - 1);
        y = std::clamp(y, 0, sh - 1);
        const FIRGBF* p = reinterpret_cast<const FIRGBF*>(FreeImage_GetScanLine(f, sh - 1 - y)) + x;
        return std::max(0.0f, c == 0 ? p->red : c == 1 ? p->green : p->blue);
    };
    out.resize(size_t(w) * h * 3);
    double sum = 0;
    for (int y = 0; y < h; ++y) {
        // Maps pixel centres onto the source. With sh 2000 and h 3000, y 0 gives fy -0.167, so y0
        // is -1 and ty is 0.833; at() clamps row -1 to 0.
        const double fy = (y + 0.5) * sh / h - 0.5;
        const int y0 = int(std::floor(fy));
        const double ty = fy - y0;
        for (int x = 0; x < w; ++x) {
            const double fx = (x + 0.5) * sw / w - 0.5;
            const int x0 = int(std::floor(fx));
            const double tx = fx - x0;
            float* p = out.data() + (size_t(y) * w + x) * 3;
            for (int c = 0; c < 3; ++c)
                p[c] = float((1 - ty) * ((1 - tx) * at(x0, y0, c) + tx * at(x0 + 1, y0, c)) +
                             ty * ((1 - tx) * at(x0, y0 + 1, c) + tx * at(x0 + 1, y0 + 1, c)));
            // Luminance uses the Rec. 709 weights.
            sum += 0.2126 * p[0] + 0.7152 * p[1] + 0.0722 * p[2];
        }
    }
    FreeImage_Unload(f);
    // Scales every value by 0.18 divided by the mean luminance.
    const float k = float(0.18 / (sum / (double(w) * h)));
    for (float& v : out) v *= k;
    return out;
}

// Multiplies by 2^ev (0.25 at -2 EV, 4 at +2 EV) before the sRGB curve. FI_RGBA_RED, FI_RGBA_GREEN
// and FI_RGBA_BLUE place the channels in FreeImage's byte order. Returns false if the JPEG save
// fails.
bool WriteFrame(std::vector<float> const& r, int w, int h, double ev, QString const& path)
{
    const double gain = std::exp2(ev);
    FIBITMAP* bitmap = FreeImage_Allocate(w, h, 24);
    for (int y = 0; y < h; ++y) {
        BYTE* line = FreeImage_GetScanLine(bitmap, h - 1 - y);
        for (int x = 0; x < w; ++x) {
            const float* p = r.data() + (size_t(y) * w + x) * 3;
            line[x * 3 + FI_RGBA_RED] = BYTE(std::lround(Srgb(p[0] * gain) * 255.0));
            line[x * 3 + FI_RGBA_GREEN] = BYTE(std::lround(Srgb(p[1] * gain) * 255.0));
            line[x * 3 + FI_RGBA_BLUE] = BYTE(std::lround(Srgb(p[2] * gain) * 255.0));
        }
    }
    const QByteArray name = QFile::encodeName(path);
    const bool ok = FreeImage_Save(FIF_JPEG, bitmap, name.constData(), JPEG_QUALITYSUPERB);
    FreeImage_Unload(bitmap);
    return ok;
}

// Needs exiftool on the PATH and returns false without it. The exposure time is 2^ev/60: 1/240 s
// at -2 EV, 1/60 s at 0 EV and 4/60 s at +2 EV. The clock time is 10:00:00 plus iSeconds,
// zero-padded, so k = 2 gives 10:00:02.
bool SetExif(QString const& path, double ev, int iSeconds)
{
    const QString tool = QStandardPaths::findExecutable("exiftool");
    if (tool.isEmpty()) return false;
    QProcess process;
    process.start(tool, {"-q", "-overwrite_original", QString("-ExposureTime=%1").arg(std::exp2(ev) / 60.0, 0, 'g', 6),
                         QString("-DateTimeOriginal=2024:05:01 %1:%2:%3")
                             .arg(10 + iSeconds / 3600, 2, 10, QChar('0'))
                             .arg(iSeconds / 60 % 60, 2, 10, QChar('0'))
                             .arg(iSeconds % 60, 2, 10, QChar('0')),
                         path});
    // Returns false if exiftool runs longer than 60 s or exits nonzero.
    return process.waitForFinished(60000) && process.exitCode() == 0;
}

// Samples the GUI thread's stack while it is late: the watchdog signals it, the handler
// records its frames. Stalls are told apart by the heartbeat they started from.
class CStallSampler
{
public:
    // 100 ms in nanoseconds, the lateness at which the watchdog starts sampling.
    static constexpr qint64 LateNs = 100'000'000;

    // Must be constructed on the GUI thread, because pthread_self() becomes the target of SIGUSR2.
    // SA_RESTART lets system calls that the signal interrupts resume. Beat() runs before the
    // watchdog starts, so a zero s_LastBeat is never read as a huge stall.
    CStallSampler()
    {
        void* warm[2];
        backtrace(warm, 2);  // loads the unwinder outside the handler
        s_Gui = pthread_self();
        struct sigaction action = {};
        action.sa_handler = &CStallSampler::OnSignal;
        sigemptyset(&action.sa_mask);
        action.sa_flags = SA_RESTART;
        sigaction(SIGUSR2, &action, nullptr);
        Beat();
        m_Thread = std::thread([this] { Watch(); });
    }
    // Stop can be called twice: after the first join, joinable() is false.
    ~CStallSampler() { Stop(); }
    void Stop()
    {
        m_bStop = true;
        if (m_Thread.joinable()) m_Thread.join();
    }
    // Called on the GUI thread by its timer.
    static void Beat() { s_LastBeat = Now(); }

    // Call only after Stop, since the watchdog thread fills m_Stalls without a lock. Stalls are
    // sorted by their largest lateness. The map groups identical stacks so each is printed once
    // with its count. backtrace_symbols returns one malloc block, freed once.
    void Print() const
    {
        if (m_Stalls.empty()) {
            std::printf("no GUI stall above %lld ms was sampled\n", LateNs / 1'000'000);
            return;
        }
        std::vector<SStall const*> stalls;
        for (auto const& [beat, stall] : m_Stalls) stalls.push_back(&stall);
        std::sort(stalls.begin(), stalls.end(), [](auto a, auto b) { return a->dLateMs > b->dLateMs; });
        std::printf("%zu GUI stalls above %lld ms sampled; the longest three:\n", stalls.size(), LateNs / 1'000'000);
        for (size_t k = 0; k < stalls.size() && k < 3; ++k) {
            std::printf(" at least %.0f ms, %zu samples:\n", stalls[k]->dLateMs, stalls[k]->samples.size());
            std::map<std::vector<void*>, int> counts;
            for (auto const& sample : stalls[k]->samples) ++counts[sample];
            for (auto const& [frames, count] : counts) {
                std::printf("  %d x:\n", count);
                char** names = backtrace_symbols(frames.data(), int(frames.size()));
                for (size_t i = 0; i < frames.size(); ++i) std::printf("    %s\n", Demangled(names[i]).c_str());
                std::free(names);
            }
        }
    }

private:
    // dLateMs is the largest lateness seen during one stall. samples holds at most 200 stacks.
    struct SStall {
        double dLateMs = 0;
        std::vector<std::vector<void*>> samples;
    };

    // Steady-clock nanoseconds, the same base as s_LastBeat.
    static qint64 Now()
    {
        return std::chrono::duration_cast<std::chrono::nanoseconds>(std::chrono::steady_clock::now().time_since_epoch())
            .count();
    }
    // Runs on the GUI thread. It fills s_Frames before setting s_bTaken, so the watchdog reads the
    // frames only after they are complete.
    static void OnSignal(int)
    {
        s_iFrames = backtrace(s_Frames, MaxFrames);
        s_bTaken = true;
    }
    // backtrace_symbols gives lines such as "prog(_ZN3FooEv+0x12) [0x4011]". The part between '('
    // and '+' is demangled, and the result is the name followed by the text from '+' on, so the
    // part before '(' is dropped. Unnamed or undemangleable lines are returned unchanged.
    static std::string Demangled(const char* szSymbol)
    {
        std::string text(szSymbol);
        const size_t open = text.find('('), plus = text.find('+', open);
        if (open == std::string::npos || plus == std::string::npos || plus == open + 1) return text;
        int status = 0;
        char* name = abi::__cxa_demangle(text.substr(open + 1, plus - open - 1).c_str(), nullptr, nullptr, &status);
        if (status != 0 || !name) return text;
        std::string out = std::string(name) + text.substr(plus);
        std::free(name);
        return out;
    }
    // Polls every 25 ms. When the last beat is at least 100 ms old, it signals the GUI thread and
    // waits up to about 100 ms for the handler. Every sample taken before the next beat carries
    // the same beat value, so one stall gathers all its samples under one key.
    void Watch()
    {
        while (!m_bStop) {
            std::this_thread::sleep_for(std::chrono::milliseconds(25));
            const qint64 beat = s_LastBeat, late = Now() - beat;
            if (late < LateNs) continue;
            s_bTaken = false;
            pthread_kill(s_Gui, SIGUSR2);
            for (int i = 0; i < 100 && !s_bTaken; ++i) std::this_thread::sleep_for(std::chrono::milliseconds(1));
            if (!s_bTaken) continue;
            SStall& stall = m_Stalls[beat];
            stall.dLateMs = std::max(stall.dLateMs, late / 1.0e6);
            // The first two recorded frames are left out, so each sample starts nearer the GUI
            // thread's own code.
            if (stall.samples.size() < 200) stall.samples.emplace_back(s_Frames + 2, s_Frames + s_iFrames);
        }
    }

    static constexpr int MaxFrames = 48;
    static inline pthread_t s_Gui;
    static inline std::atomic<qint64> s_LastBeat{0};
    static inline void* s_Frames[MaxFrames];
    // Written by the signal handler and read by the watchdog after it sees s_bTaken.
    static inline volatile int s_iFrames = 0;
    static inline std::atomic<bool> s_bTaken{false};
    std::atomic<bool> m_bStop{false};
    std::map<qint64, SStall> m_Stalls;
    std::thread m_Thread;
};

// Offers the alphabetically first pp_v2_*.ini in the settings folder as preset 0. If there is
// none, the only title is an empty string and PresetChain returns null.
class CFirstPreset : public IBatchPresetSource
{
public:
    CFirstPreset()
    {
        const QStringList files = QDir(QStringLiteral(BRIVANTO_SETTINGS_DIR)).entryList({"pp_v2_*.ini"}, QDir::Files, QDir::Name);
        if (!files.isEmpty()) {
            m_Chain.SetSettingsPath(QStringLiteral(BRIVANTO_SETTINGS_DIR "/") + files.first());
            m_Chain.FromSettings();
            m_strName = files.first();
        }
    }
    QStringList PresetTitles() const override { return {m_strName}; }
    CPostProcessing* PresetChain(unsigned int uiIndex) const override
    {
        // The interface is const but hands out a writable chain, hence the const_cast.
        return uiIndex == 0 && !m_strName.isEmpty() ? const_cast<CPostProcessing*>(&m_Chain) : nullptr;
    }
    CPostProcessing m_Chain;
    QString m_strName;
};

}  // namespace

int main(int argc, char** argv)
{
    // Runs without a display unless QT_QPA_PLATFORM is already set.
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    FreeImage_Initialise();
    CProgramSeriesOptions::InstallInstance();
    // The defaults are 50 series and 12 MP; the floors are 1 series and 0.1 MP.
    const int iSeries = argc > 1 ? std::max(1, atoi(argv[1])) : 50;
    const double dMegapixels = argc > 2 ? std::max(0.1, atof(argv[2])) : 12.0;
    // Zero or a negative value leaves the row pool and the alignment thread count at their
    // defaults.
    const int iThreads = argc > 4 ? atoi(argv[4]) : 0;
    if (iThreads > 0) {
        QThreadPool::globalInstance()->setMaxThreadCount(iThreads);
        KQ_UI_SetIdealThreadCount(iThreads);
    }
    // Sizes a 4:3 frame: 12 MP gives sqrt(16e6) = 4000 wide and 3000 high.
    const int w = int(std::lround(std::sqrt(dMegapixels * 1.0e6 * 4.0 / 3.0)));
    const int h = w * 3 / 4;

    QTemporaryDir work;
    // With KEEP_FOLDER the files stay; otherwise they live in the temporary folder, which is
    // removed when work goes out of scope.
    const QString root = argc > 3 ? QString::fromLocal8Bit(argv[3]) : work.path();
    const QString source = root + "/source", target = root + "/target";
    QDir().mkpath(source);
    QDir().mkpath(target);

    // Three exposures once, copied for every series (names keep the list order).
    QElapsedTimer clock;
    clock.start();
    const std::vector<float> scene = Scene(w, h);
    if (scene.empty()) {
        std::printf("cannot read the scene\n");
        return 1;
    }
    const double evs[3] = {-2.0, 0.0, 2.0};
    QStringList frames;
    for (int k = 0; k < 3; ++k) {
        const QString path = root + QString("/frame%1.jpg").arg(k);
        if (!WriteFrame(scene, w, h, evs[k], path) || !SetExif(path, evs[k], k)) {
            std::printf("cannot write %s (exiftool needed)\n", qPrintable(path));
            return 1;
        }
        frames << path;
    }
    // Copies are numbered s*3+k in five digits, so series 2, exposure 1 becomes IMG_00007.jpg.
    for (int s = 0; s < iSeries; ++s)
        for (int k = 0; k < 3; ++k)
            QFile::copy(frames[k], source + QString("/IMG_%1.jpg").arg(s * 3 + k, 5, 10, QChar('0')));
    std::printf("%d series of 3 x %d x %d (%.1f MP) made in %.1f s\n", iSeries, w, h, w * h / 1.0e6,
                clock.nsecsElapsed() / 1.0e9);

    HDROperatorDockWidget dock(QStringLiteral("HDR"));
    CFirstPreset presets;
    HDRBatchWindow window(nullptr, &dock, &presets);
    // Returning an empty path means no folder dialog is opened.
    window.m_FolderChooser = [](QWidget*, QString const&, QString const&) { return QString(); };
    window.setWindowMode(0);
    window.show();
    QCoreApplication::processEvents();
    // Selects the match entry whose data is 3, the fixed grouping of three images.
    window.m_pMatchCombo->setCurrentIndex(window.m_pMatchCombo->findData(3));
    clock.restart();
    window.m_pSourceEdit->setText(source);
    // pathChanged is called directly after setText. The loop then processes events in 50 ms slices
    // until loading and every preview are done.
    window.pathChanged(source);
    while (window.IsLoading() || !window.PreviewsDone()) QCoreApplication::processEvents(QEventLoop::AllEvents, 50);
    const double dScanS = clock.nsecsElapsed() / 1.0e9;
    const double dPeakBeforeRun = StatusMegabytes("VmHWM:");
    std::printf("scan and previews %.1f s, peak so far %.0f MB, preset %s\n", dScanS, dPeakBeforeRun,
                qPrintable(presets.m_strName));
    window.m_pTargetEdit->setText(target);

    QMutex mutex;
    std::vector<HDRBatchProcessThread::STimes> times;
    double dRssAfter5 = -1, dRssAfterLast = -1;
    // The hook is set before the start so that each run thread gets the per-series callback. The
    // mutex serialises the callback's calls. dRssAfter5 is set only at the fifth series;
    // dRssAfterLast is overwritten every time.
    window.m_OnRunStarting = [&](HDRBatchProcessThread* pThread) {
        pThread->m_SeriesDone = [&](int, HDRBatchProcessThread::STimes const& t) {
            QMutexLocker lock(&mutex);
            times.push_back(t);
            const double rss = StatusMegabytes("VmRSS:");
            if (times.size() == 5) dRssAfter5 = rss;
            dRssAfterLast = rss;
            std::printf("series %zu: %.0f ms (series %.0f, fuse %.0f, chain %.0f, write %.0f), RSS %.0f MB\n",
                        times.size(), t.dTotal, t.dSeries, t.dFuse, t.dChain, t.dWrite, rss);
            std::fflush(stdout);
        };
    };
    // The GUI thread's longest gap between two ticks of a 10 ms timer during the run.
    QElapsedTimer tick;
    double dLongestStallMs = 0, dStallAtMs = 0;
    QTimer stallTimer;
    // Constructed on the GUI thread, as CStallSampler requires. Its watchdog starts at once, but
    // the timer beats only after stallTimer starts.
    CStallSampler sampler;
    QObject::connect(&stallTimer, &QTimer::timeout, [&] {
        CStallSampler::Beat();
        // The gap is the time since the previous tick minus the 10 ms interval: ticks 130 ms apart
        // give 120. The first tick, with tick still invalid, counts as 0.
        const double dGap = tick.isValid() ? tick.nsecsElapsed() / 1.0e6 - 10.0 : 0.0;
        if (dGap > dLongestStallMs) {
            dLongestStallMs = dGap;
            dStallAtMs = clock.nsecsElapsed() / 1.0e6;
        }
        tick.restart();
    });
    QTimer continuer;  // an error would hold the progress window until "Fortfahren"
    QObject::connect(&continuer, &QTimer::timeout, [&] {
        // Every 200 ms, presses continue on any open progress window so the run does not wait.
        if (window.m_pProgress) window.m_pProgress->continueClicked();
    });
    continuer.start(200);

    // The start itself (snapshot, freeing the previews) counts as part of the run.
    stallTimer.start(10);
    clock.restart();
    window.startClicked();
    // A run that is not running right after startClicked counts as failure.
    if (!window.IsRunning()) {
        std::printf("the run did not start\n");
        return 1;
    }
    while (window.IsRunning()) QCoreApplication::processEvents(QEventLoop::AllEvents, 50);
    // The end of the run (window reset) belongs to it.
    QElapsedTimer settle;
    // Processes events for 200 ms more, so the window's reset at the end falls inside the measured
    // run.
    settle.start();
    while (settle.elapsed() < 200) QCoreApplication::processEvents(QEventLoop::AllEvents, 20);
    stallTimer.stop();
    // Stopped before Print, so m_Stalls no longer changes while it is read.
    sampler.Stop();
    const double dRunS = clock.nsecsElapsed() / 1.0e9;

    // Every output reads back at its full size.
    const QStringList outputs = QDir(target).entryList({"*.jpg"}, QDir::Files);
    int iGood = 0;
    for (const QString& name : outputs) {
        const QByteArray path = QFile::encodeName(target + "/" + name);
        FIBITMAP* dib = FreeImage_Load(FIF_JPEG, path.constData(), 0);
        // Counts a file as good when both sides exceed 90% of the input: for 4000 x 3000, more
        // than 3600 by 2700. Every *.jpg in target is checked.
        if (dib && int(FreeImage_GetWidth(dib)) > w * 9 / 10 && int(FreeImage_GetHeight(dib)) > h * 9 / 10) ++iGood;
        if (dib) FreeImage_Unload(dib);
    }

    // Averages one STimes field, chosen by member pointer, over the finished series; it returns 0
    // when none finished.
    auto mean = [&](double HDRBatchProcessThread::STimes::*field) {
        double s = 0;
        for (auto const& t : times) s += t.*field;
        return times.empty() ? 0.0 : s / times.size();
    };
    std::printf("run: %d series in %.1f s = %.2f series/min, %.1f input MP/s\n", int(times.size()), dRunS,
                times.size() / (dRunS / 60.0), times.size() * 3.0 * w * h / 1.0e6 / dRunS);
    std::printf("mean per series: total %.0f ms = load+prepare+align+fuse %.0f ms (full-size fusion %.0f ms) + chain %.0f ms "
                "+ write %.0f ms\n",
                mean(&HDRBatchProcessThread::STimes::dTotal), mean(&HDRBatchProcessThread::STimes::dSeries),
                mean(&HDRBatchProcessThread::STimes::dFuse), mean(&HDRBatchProcessThread::STimes::dChain),
                mean(&HDRBatchProcessThread::STimes::dWrite));
    std::printf("RSS after series 5: %.0f MB, after the last: %.0f MB, peak %.0f MB (before the run %.0f MB)\n",
                dRssAfter5, dRssAfterLast, StatusMegabytes("VmHWM:"), dPeakBeforeRun);
    std::printf("longest GUI stall during the run: %.0f ms, ending %.0f ms after the start of a %.0f ms run\n",
                dLongestStallMs, dStallAtMs, dRunS * 1000.0);
    sampler.Print();
    std::printf("outputs read back at full size: %d of %d\n", iGood, iSeries);
    // Both the read-back count and the number of callbacks must equal iSeries.
    return iGood == iSeries && int(times.size()) == iSeries ? 0 : 1;
}
