// Each factory preset rendered into a 230 x 160 gallery tile from a 1 MP result (scale and
// chain, as a tile of the gallery does it), and the whole gallery one tile after the other.
#include <benchmark/benchmark.h>

#include <QCoreApplication>
#include <QDir>
#include <QThread>

#include <algorithm>
#include <cmath>
#include <vector>

#include "calc/KQ_calc.h"
#include "chains/postprocessing.h"

namespace {

const int W = 1224, H = 816;

std::vector<unsigned short>& Scene()
{
    // Smooth gradients with fine texture, so that neighbourhood filters have work to do.
    static std::vector<unsigned short> scene = [] {
        std::vector<unsigned short> s(size_t(W) * H * 3);
        for (int y = 0; y < H; ++y)
            for (int x = 0; x < W; ++x)
                for (int c = 0; c < 3; ++c) {
                    const double v = 0.5 + 0.3 * std::sin(x * 0.01 + c) * std::cos(y * 0.013) + 0.1 * std::sin(x * 0.9 + y * 0.7);
                    s[(size_t(y) * W + x) * 3 + c] = (unsigned short)(65535.0 * std::clamp(v, 0.0, 1.0));
                }
        return s;
    }();
    return scene;
}

void Render(CPostProcessing& chain)
{
    CPostProcessing::InitBuffer(Scene().data(), QSize(W, H), QSize(230, 160), true);
    chain.Process(W, H, true);
}

QStringList Presets()
{
    return QDir(BRIVANTO_SETTINGS_DIR).entryList({"pp_v2_*.ini"}, QDir::Files, QDir::Name);
}

}  // namespace

int main(int argc, char** argv)
{
    QCoreApplication app(argc, argv);
    KQ_UI_Init(nullptr, QThread::idealThreadCount());
    std::vector<CPostProcessing> chains;
    for (const QString& name : Presets()) {
        chains.emplace_back();
        chains.back().SetSettingsPath(QDir(BRIVANTO_SETTINGS_DIR).filePath(name));
        chains.back().FromSettings();
        benchmark::RegisterBenchmark(qPrintable("preset_tile/" + name), [&chains, i = chains.size() - 1](benchmark::State& state) {
            for (auto _ : state) Render(chains[i]);
        })->Unit(benchmark::kMillisecond)->MinTime(0.2);
    }
    benchmark::RegisterBenchmark("whole_gallery", [&chains](benchmark::State& state) {
        for (auto _ : state)
            for (CPostProcessing& chain : chains) Render(chain);
    })->Unit(benchmark::kMillisecond)->Iterations(3);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    CPostProcessing::DeleteBuffer();
    KQ_UI_Release();
    return 0;
}
