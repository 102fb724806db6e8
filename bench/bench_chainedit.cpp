// The chain editor in the window: from the release of a slider in the post-processing panel to
// the new picture in the preview, for a picked three-step factory preset over a 1 MP result
// (preview mode off, so the chain runs at the full 1224 x 817). One pass is the panel's
// parameterValueChanged, the window's re-render of the selected tile and of the main picture,
// the pixmap and histogram, and the repaint. Runs offscreen. BRIVANTO_BENCH_TRACE=1 prints the
// time of every kernel pass.
#include <benchmark/benchmark.h>

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QThread>

#include <FreeImage.h>

#include <memory>

#include "services/bundlepaths.h"
#include "app/hdrmainwindow.h"
#include "services/options.h"
#include "bracketscene.h"
#include "calc/KQ_calc.h"
#include "postprocessing/hdrpostprocessingdockwidget.h"
#include "postprocessing/hdrpresetgroupbox.h"
#include "postprocessing/hdrpresetsdockwidget.h"
#include "chains/postprocessing.h"
#include "series/exposureseries.h"
#include "widgets/hdrslider.h"

namespace {

QString s_strBundle;

// Factory presets of three steps whose last step is the sharpening filter.
const char* const s_szPresets[] = {"pp_v2_01_natural_balanced.ini", "pp_v2_04_natural_bright.ini",
                                   "pp_v2_16_architecture_crisp.ini"};

void SliderReleaseToPicture(benchmark::State& state)
{
    const int iWidth = 1224, iHeight = 817;
    QTemporaryDir home, images;
    qputenv("HOME", home.path().toLocal8Bit());
    QDir().mkpath(home.path() + "/Brivanto");
    // Only the one preset, so no other tile renders in the background.
    QDir(s_strBundle + "/settings").removeRecursively();
    QDir().mkpath(s_strBundle + "/settings");
    const char* szPreset = s_szPresets[state.range(0)];
    QFile::copy(QStringLiteral(BRIVANTO_SETTINGS_DIR "/") + szPreset, s_strBundle + "/settings/" + szPreset);

    QStringList paths;
    const char* names[3] = {"dark", "middle", "bright"};
    const double ev[3] = {-2.0, 0.0, 2.0};
    for (int i = 0; i < 3; ++i) {
        paths << images.path() + "/" + names[i] + ".tiff";
        bracketscene::Write(QFile::encodeName(paths.last()).toStdString(), "tiff", iWidth, iHeight, ev[i]);
    }
    auto pWindow = std::make_unique<HDRMainWindow>(-1, QString());
    pWindow->resize(1600, 1000);
    pWindow->show();
    KQ_UI_SetRawDevOnLoadMode(0);
    COptions::getInstance()->m_bPreviewMode = false;
    COptions::getInstance()->m_bRealTimeMode = true;
    pWindow->loadExposureLatitude(paths);
    CExposureSeries* pSeries = pWindow->Session().Series();
    if (!pSeries || pSeries->m_iWidth != iWidth) {
        state.SkipWithError("the bracket did not load");
        return;
    }
    pWindow->postProcessingAct->trigger();
    HDRPostProcessingDockWidget* pPanel = pWindow->m_pPostProcessingDockWidget;
    CPostProcessing* pChain = pWindow->Session().Chain();
    if (!pChain || pChain->Operators.size() != 3 || !pWindow->m_pPresetsDockWidget->GetSelectedPresetGroupBox()) {
        state.SkipWithError("no three-step chain shown");
        return;
    }
    const int iRow = 2;
    pPanel->selectOperator(iRow);
    int k = -1;
    for (int i = 0; i < pPanel->CatalogueCount(); ++i)
        if (pPanel->CatalogueOperator(i).Kernel == pChain->Operators[iRow].Kernel) k = i;
    HDRSlider* pSlider = k >= 0 && !pPanel->ParameterSet(k).Sliders.isEmpty() ? pPanel->ParameterSet(k).Sliders[0] : nullptr;
    if (!pSlider) {
        state.SkipWithError("the last step has no slider");
        return;
    }
    QCoreApplication::processEvents();
    const int iLow = pSlider->minimum() + (pSlider->maximum() - pSlider->minimum()) / 4;
    const int iHigh = pSlider->maximum() - (pSlider->maximum() - pSlider->minimum()) / 4;
    bool bHigh = false;
    for (auto _ : state) {
        bHigh = !bHigh;
        pSlider->SetValueInt(bHigh ? iHigh : iLow);
        // What the slider sends when the user lets go of it.
        emit pSlider->valueUpdated();
        // The repaint of the preview and the tile.
        QCoreApplication::processEvents();
    }
    if (!pChain->Operators[iRow].Parameters.isEmpty() &&
        pChain->Operators[iRow].Parameters[0].pfValues[0] != pSlider->GetValueF())
        state.SkipWithError("the edit did not reach the chain");
    state.SetLabel(szPreset);
    state.counters["megapixels"] = double(pSeries->m_iWidth) * pSeries->m_iHeight / 1e6;
    // Steps the last edit's main run took from the pictures kept by the one before.
    state.counters["steps_skipped"] = CPostProcessing::LastRunSkippedSteps(false);
    pWindow.reset();
}

}  // namespace

BENCHMARK(SliderReleaseToPicture)->DenseRange(0, 2)->Unit(benchmark::kMillisecond)->UseRealTime();

int main(int argc, char** argv)
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    QTemporaryDir bundle;
    s_strBundle = bundle.path();
    BundlePaths::SetBundleFolderOverride(bundle.path());
    QDir().mkpath(bundle.path() + "/textures");
    KQ_UI_Init((bundle.path() + "/textures/").toLocal8Bit().constData(), QThread::idealThreadCount());
    // BRIVANTO_BENCH_TRACE=1 prints every kernel pass with its time.
    KQ_UI_SetShowExexcuteKernelOutput(qEnvironmentVariableIsSet("BRIVANTO_BENCH_TRACE") ? 1 : 0);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    KQ_UI_Release();
    return 0;
}
