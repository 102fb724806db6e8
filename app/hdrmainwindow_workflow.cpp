// Wiring of the workflow: actions and preview signals to the workflow slots, the open
// requests' targets, the series road, and the calls into the exposure and operator panels.
#include <QAction>
#include <QCheckBox>
#include <QCoreApplication>
#include <QMessageBox>

#include <cstdlib>

#include "app/hdrmainwindow.h"
#include "panels/hdrhistogramdockwidget.h"
#include "panels/hdrimagepreview.h"
#include "series/imageloader.h"
#include "series/seriesprogress.h"

namespace {

// The loading road of the series: load, prepare, order, automatic synthetic exposures of a
// first load of one or two pictures, fuse.
void AddSeriesRoad(CExposureSeries& series, VecSExp& files)
{
    SeriesProgress::OpenCategory(eProgressLoad, false);
    SeriesProgress::SetTitle(QCoreApplication::translate("ProgressWindowTitle", "Ladevorgang"));
    const int iBefore = int(series.m_Exposures.size());
    CImageLoader loader;
    for (const SExposure& file : files)
        if (!file.strPath.isEmpty()) loader.Enqueue(file.strPath, true);
    loader.Load();

    SeriesProgress::OpenCategory(eProgressPrepare, false);
    SeriesProgress::SetTitle(QCoreApplication::translate("ProgressWindowTitle", "Bildvorbereitung"));
    int j = 0;
    bool bFull = false;
    for (SExposure& file : files) {
        if (file.strPath.isEmpty()) continue;
        if (bFull) {
            if (j < loader.m_vecBitmaps.size() && loader.m_vecBitmaps[j]) FreeImage_Unload(loader.m_vecBitmaps[j]);
            ++j;
            continue;
        }
        file.pBitmap = j < loader.m_vecBitmaps.size() ? loader.m_vecBitmaps[j] : nullptr;
        file.fPreviewLuminance = j < loader.m_vecLuminances.size() ? loader.m_vecLuminances[j] : -1.0f;
        ++j;
        bFull = series.Add(file);
        // Add releases the bitmap in every case.
        file.pBitmap = nullptr;
    }
    series.UpdateMaster();
    if (int(series.m_Exposures.size()) > iBefore) {
        series.Sort();
        if (series.m_bFirstLoad) {
            series.m_bFirstLoad = false;
            const int n = int(series.m_Exposures.size());
            if (!KQ_UI_GetLoadedIsHDRMode() && !KQ_UI_GetSuppressAutoSyntheticsMode() && (n == 1 || n == 2)) {
                const bool bMasterFirst = series.m_Exposures.first() == series.m_pMaster;
                if (n == 1 || bMasterFirst) series.AddSynthetic(nullptr, 0.15f, false, false);
                if (n == 1 || !bMasterFirst) series.AddSynthetic(nullptr, 0.6f, true, false);
            }
        }
        series.HDR();
    }
}

}  // namespace

void HDRMainWindow::connectWorkflow()
{
    ISeriesShell::SetInstance(this);

    if (!m_SeriesRoad.addSeries) m_SeriesRoad.addSeries = AddSeriesRoad;
    // Alignment from the preview and after a synthetic exposure went back to its file.
    if (!m_SeriesRoad.alignAndOptimizeFromDialog) m_SeriesRoad.alignAndOptimizeFromDialog = [](CExposureSeries&, CExposure*) {};
    if (!m_SeriesRoad.align)
        m_SeriesRoad.align = [](CExposureSeries&, bool, bool, bool, float, float, bool, bool, CExposure*) {};

    m_RequestTargets.loadImage = [this](const QString& strPath) { loadImage(strPath); };
    m_RequestTargets.loadExposureLatitude = [this](const QStringList& paths) { loadExposureLatitude(paths); };

    connect(loadImageAct, &QAction::triggered, this, qOverload<>(&HDRMainWindow::loadImage));
    connect(loadExposureLatitudeAct, &QAction::triggered, this, qOverload<>(&HDRMainWindow::loadExposureLatitude));
    connect(saveResultImageAct, &QAction::triggered, this, [this] { saveResultImage(); });
    connect(sendResultImageToAct, &QAction::triggered, this, &HDRMainWindow::sendResultImageTo);
    connect(editExposureLatitudeAct, &QAction::triggered, this, &HDRMainWindow::editExposureLatitude);

    connect(m_pImagePreview, &HDRImagePreview::refreshClicked, this, &HDRMainWindow::refreshClicked);
    connect(m_pImagePreview, &HDRImagePreview::realTimeModeSwitched, this, &HDRMainWindow::realTimeModeToggled);
    connect(m_pImagePreview, &HDRImagePreview::previewModeSwitched, this, &HDRMainWindow::previewModeToggled);
    connect(m_pImagePreview, &HDRImagePreview::showLimitsClicked, this, &HDRMainWindow::showLimitsClicked);
    connect(m_pImagePreview, &HDRImagePreview::geometryClicked, this, &HDRMainWindow::geometryClicked);
    connect(m_pImagePreview, &HDRImagePreview::alignScrollClicked, this, &HDRMainWindow::alignScrollClicked);
    connect(m_pImagePreview, &HDRImagePreview::alignDetailClicked, this, &HDRMainWindow::alignDetailClicked);
    connect(m_pImagePreview, &HDRImagePreview::weightSliderUpdated, this, &HDRMainWindow::weightSliderUpdated);
    connect(m_pImagePreview, &HDRImagePreview::showHeatmapClicked, this, &HDRMainWindow::showHeatmapClicked);
    connect(m_pImagePreview, &HDRImagePreview::alignMikroClicked, this, &HDRMainWindow::alignMikroClicked);

    if (m_pHistogramDock) {
        connect(m_pHistogramDock, &HDRHistogramDockWidget::updateHistogram, this, &HDRMainWindow::updateHistogram);
        connect(m_pHistogramDock, &HDRHistogramDockWidget::showHistogram, this, &HDRMainWindow::showHistogram);
    }
}

// ---------------------------------------------------------------------------------------
// The exposure and operator panels. Until they are part of the window the series shows
// only in the preview and fuses with the operator panel's start operator.

void HDRMainWindow::ExposureDockShow(CExposureSeries*, bool) {}

void HDRMainWindow::ExposureDockResetHighlights() {}

void HDRMainWindow::ExposureDockClearWeightColors() {}

void HDRMainWindow::ExposureDockScrollToCenter() {}

void HDRMainWindow::ExposureDockResetPreset(int) {}

CExposure* HDRMainWindow::ExposureDockWeightColor(int) const
{
    return nullptr;
}

void HDRMainWindow::OperatorSettings(QString& strKernel, float pfBlock[9][16]) const
{
    // The panel's start operator "Entropie" with its preset "weich".
    strKernel = "KQ_calcPixelFastHDRentropy";
    for (int i = 0; i < 9; ++i)
        for (int j = 0; j < 16; ++j) pfBlock[i][j] = 0.0f;
    pfBlock[2][0] = 0.0f;
    pfBlock[4][0] = 0.5f;
}
