// Wiring of the workflow: actions and preview signals to the workflow slots, the open
// requests' targets and the series' loading road.
#include <QAction>
#include <QCheckBox>
#include <QCoreApplication>
#include <QMessageBox>

#include <cstdlib>

#include "app/hdrmainwindow.h"
#include "panels/hdrhistogramdockwidget.h"
#include "panels/hdroperatordockwidget.h"
#include "panels/hdrimagepreview.h"

// Sets the series road functions first, then lets each create step make its own connections, then
// connects the main window's actions, the preview's signals and, if it exists, the histogram
// dock's signals to their slots.
void HDRMainWindow::connectWorkflow()
{
    // Each road function takes the series as an argument and forwards to the series method of the
    // same purpose, so it holds no series of its own.
    m_SeriesRoad.addSeries = [](CExposureSeries& series, VecSExp& files) { series.AddSeries(files); };
    m_SeriesRoad.alignAndOptimizeFromDialog = [](CExposureSeries& series, CExposure* pOnly) {
        series.AlignAndOptimizeFromDialog(pOnly);
    };
    m_SeriesRoad.align = [](CExposureSeries& series, bool bShift, bool bMesh, bool bMicro, float fRadius,
                            float fPrecision, bool bCrop, bool bMultiPass, CExposure* pOnly) {
        series.Align(bShift, bMesh, bMicro, fRadius, fPrecision, bCrop, bMultiPass, pOnly);
    };

    createSeriesLoad();
    createHDRPhase();
    createResultSaving();
    createBatchWorkflow();
    createWeightPainting();
    connectPostProcessing();
    connect(postProcessingAct, &QAction::triggered, this, &HDRMainWindow::postProcessing);

    // Both request targets capture this and call the overloads that take paths, skipping the file
    // dialogs of the parameterless overloads.
    m_RequestTargets.loadImage = [this](const QString& strPath) { loadImage(strPath); };
    m_RequestTargets.loadExposureLatitude = [this](const QStringList& paths) { loadExposureLatitude(paths); };

    // qOverload<> selects the parameterless overloads, since loadImage and loadExposureLatitude
    // also exist in versions taking paths.
    connect(loadImageAct, &QAction::triggered, this, qOverload<>(&HDRMainWindow::loadImage));
    connect(loadExposureLatitudeAct, &QAction::triggered, this, qOverload<>(&HDRMainWindow::loadExposureLatitude));
    // Called through a lambda with no arguments.
    connect(saveResultImageAct, &QAction::triggered, this, [this] { saveResultImage(); });
    connect(sendResultImageToAct, &QAction::triggered, this, &HDRMainWindow::sendResultImageTo);
    connect(editExposureLatitudeAct, &QAction::triggered, this, &HDRMainWindow::editExposureLatitude);

    // Each preview signal is routed to the main-window slot of matching name; drawEnded and
    // drawQuit go to the weight painting slots.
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
    connect(m_pImagePreview, &HDRImagePreview::drawEnded, this, &HDRMainWindow::weightDrawEnded);
    connect(m_pImagePreview, &HDRImagePreview::drawQuit, this, &HDRMainWindow::weightDrawQuit);

    // The histogram dock is optional; without it its two signals are simply not connected.
    if (m_pHistogramDock) {
        connect(m_pHistogramDock, &HDRHistogramDockWidget::updateHistogram, this, &HDRMainWindow::updateHistogram);
        connect(m_pHistogramDock, &HDRHistogramDockWidget::showHistogram, this, &HDRMainWindow::showHistogram);
    }
}
