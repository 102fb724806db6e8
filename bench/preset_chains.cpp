// Every factory preset run over the main picture at the 1 MP preview (1212 x 808 of a
// 4330 x 2887 result, as the window's preset click runs it), one line a preset: the wall and
// processor time of the run and a hash of the result's bytes, so that a change to the
// executor or a kernel shows both what it gains and that the pictures stay the same.
// Usage: preset_chains [repeats (3)] [threads (all)] [name filter: only presets whose file name holds it,
//        each kernel's time printed]
#include <QCoreApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QThread>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <ctime>
#include <vector>

#include "calc/KQ_calc.h"
#include "chains/postprocessing.h"

namespace {

constexpr int kW = 1212, kH = 808;             // the preview of a 12.5 MP series
constexpr unsigned kFullW = 4330, kFullH = 2887;

std::vector<unsigned short> Scene()
{
    // Smooth gradients with fine texture and a dark and a bright end, so that every
    // neighbourhood filter and tone curve has work to do.
    std::vector<unsigned short> s(size_t(kW) * kH * 3);
    for (int y = 0; y < kH; ++y)
        for (int x = 0; x < kW; ++x)
            for (int c = 0; c < 3; ++c) {
                const double v = 0.45 + 0.4 * std::sin(x * 0.01 + c) * std::cos(y * 0.013) + 0.1 * std::sin(x * 0.9 + y * 0.7);
                s[(size_t(y) * kW + x) * 3 + c] = (unsigned short)(65535.0 * std::clamp(v, 0.0, 1.0));
            }
    return s;
}

uint64_t Hash(const unsigned short* p, size_t n)
{
    uint64_t h = 1469598103934665603ull;
    const unsigned char* b = reinterpret_cast<const unsigned char*>(p);
    for (size_t i = 0; i < n * 2; ++i) h = (h ^ b[i]) * 1099511628211ull;
    return h;
}

double CpuMs()
{
    timespec t{};
    clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &t);
    return double(t.tv_sec) * 1e3 + double(t.tv_nsec) / 1e6;
}

}  // namespace

int main(int argc, char** argv)
{
    QCoreApplication app(argc, argv);
    const int iRepeats = argc > 1 ? std::max(1, atoi(argv[1])) : 3;
    const int iThreads = argc > 2 ? std::max(1, atoi(argv[2])) : QThread::idealThreadCount();
    KQ_UI_Init(QByteArray(BRIVANTO_BUNDLE_DIR "/textures/").constData(), iThreads);
    const QString strFilter = argc > 3 ? QString::fromLocal8Bit(argv[3]) : QString();
    KQ_UI_SetShowExexcuteKernelOutput(strFilter.isEmpty() ? 0 : 1);
    std::vector<unsigned short> scene = Scene();
    const QStringList presets = QDir(BRIVANTO_SETTINGS_DIR).entryList({"pp_v2_*.ini"}, QDir::Files, QDir::Name);
    std::printf("%-40s %9s %9s  %s\n", "preset (1212 x 808, median)", "wall ms", "cpu ms", "result hash");
    double dTotal = 0;
    for (const QString& name : presets) {
        if (!name.contains(strFilter)) continue;
        CPostProcessing chain;
        chain.SetSettingsPath(QDir(BRIVANTO_SETTINGS_DIR).filePath(name));
        chain.FromSettings();
        std::vector<double> wall, cpu;
        uint64_t uiHash = 0;
        for (int r = 0; r < iRepeats; ++r) {
            // Every run from its first step, as a click on another preset does.
            CPostProcessing::ClearStepCache();
            QElapsedTimer timer;
            timer.start();
            const double dCpu = CpuMs();
            if (!CPostProcessing::InitBuffer(scene.data(), QSize(kW, kH), QSize(kW, kH), false)) return 1;
            chain.Process(kFullW, kFullH, false);
            cpu.push_back(CpuMs() - dCpu);
            wall.push_back(double(timer.nsecsElapsed()) / 1e6);
            const uint64_t h = Hash(CPostProcessing::GetBuffer(), size_t(kW) * kH * 3);
            if (r > 0 && h != uiHash) std::printf("  %s: the runs differ\n", qPrintable(name));
            uiHash = h;
        }
        std::sort(wall.begin(), wall.end());
        std::sort(cpu.begin(), cpu.end());
        dTotal += wall[wall.size() / 2];
        std::printf("%-40s %9.1f %9.1f  %016llx\n", qPrintable(name), wall[wall.size() / 2], cpu[cpu.size() / 2],
                    (unsigned long long)uiHash);
    }
    std::printf("%-40s %9.1f\n", "all presets", dTotal);
    CPostProcessing::DeleteBuffer();
    KQ_UI_Release();
    return 0;
}
