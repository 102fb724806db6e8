// Real-time mode in the window: from a weight-slider change of one exposure to the new
// result in the preview (fusion at preview size, pixmap, histogram, exposure panel), for a
// three-exposure bracket at the default preview size. Runs offscreen.
#include <benchmark/benchmark.h>

#include <QApplication>
#include <QDir>
#include <QTemporaryDir>
#include <QThread>

#include <FreeImage.h>

#include <memory>

#include "services/bundlepaths.h"
#include "app/hdrmainwindow.h"
#include "services/options.h"
#include "bracketscene.h"
#include "calc/KQ_calc.h"
#include "series/exposureseries.h"

namespace {

// range(0) and range(1) are the width and height of the three written pictures: 1800 x 1200 or
// 6000 x 4000.
void WeightSliderToPreview(benchmark::State& state)
{
    const int iWidth = int(state.range(0));
    const int iHeight = int(state.range(1));
    QTemporaryDir home, images;
    // HOME points to a temporary folder, so the "Brivanto" folder made next, and anything the
    // window writes under HOME, stays out of the real home folder.
    qputenv("HOME", home.path().toLocal8Bit());
    QDir().mkpath(home.path() + "/Brivanto");
    QStringList paths;
    const char* names[3] = {"dark", "middle", "bright"};
    // A bracket of -2, 0 and +2 EV, one value for each of the three files named above.
    const double ev[3] = {-2.0, 0.0, 2.0};
    for (int i = 0; i < 3; ++i) {
        paths << images.path() + "/" + names[i] + ".tiff";
        bracketscene::Write(QFile::encodeName(paths.last()).toStdString(), "tiff", iWidth, iHeight, ev[i]);
    }
    auto pWindow = std::make_unique<HDRMainWindow>(-1, QString());
    pWindow->resize(1600, 1000);
    pWindow->show();
    // These settings are made before the bracket is loaded, so the load and the slider changes run
    // in preview and real-time mode.
    KQ_UI_SetRawDevOnLoadMode(0);
    COptions::getInstance()->m_bPreviewMode = true;
    COptions::getInstance()->m_bRealTimeMode = true;
    pWindow->loadExposureLatitude(paths);
    CExposureSeries* pSeries = pWindow->Session().Series();
    // Without a series there is no exposure to change, so the run ends with an error instead of
    // timing nothing.
    if (!pSeries) {
        state.SkipWithError("the bracket did not load");
        return;
    }
    CExposure* pExposure = pSeries->m_Exposures[0];
    float fWeight = 0.3f;
    for (auto _ : state) {
        // The weight alternates between 0.3 and 0.7, so each iteration sets a value that differs
        // from the one before.
        fWeight = fWeight == 0.3f ? 0.7f : 0.3f;
        pWindow->globalWeightChanged(pExposure, fWeight);
        // The repaint of the preview.
        QCoreApplication::processEvents();
    }
    state.counters["preview_width"] = pSeries->m_iPreviewWidth;
    state.counters["preview_height"] = pSeries->m_iPreviewHeight;
}

}  // namespace

BENCHMARK(WeightSliderToPreview)->Args({1800, 1200})->Args({6000, 4000})->Unit(benchmark::kMillisecond)->UseRealTime();

int main(int argc, char** argv)
{
    // This must be set before QApplication is built, because the platform plugin is chosen when
    // the application is constructed.
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    QTemporaryDir bundle;
    // The bundle folder is a temporary folder with an empty "textures" subfolder. That path, with
    // a trailing slash, is passed to KQ_UI_Init.
    BundlePaths::SetBundleFolderOverride(bundle.path());
    QDir().mkpath(bundle.path() + "/textures");
    KQ_UI_Init((bundle.path() + "/textures/").toLocal8Bit().constData(), QThread::idealThreadCount());
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    KQ_UI_Release();
    return 0;
}
