// The HDR phase: the window's slots forward to the HDR-phase workflow; the window answers
// which phase it is in and serves the series and the preview as their host.
#include <QMessageBox>
#include <QScrollArea>
#include <QToolBar>

#include <cstdlib>

#include "app/hdrmainwindow.h"

#include "app/hdrphaseworkflow.h"
#include "app/postprocessingworkflow.h"
#include "panels/hdrimagepreview.h"
#include "widgets/hdrdockwidget.h"

bool HDRMainWindow::IsHDRPhase() const
{
    const HDRDockWidget* pDock = m_pDocks[eSlotExposure];
    // Shown as far as the window is concerned (the window itself may be minimised or not yet
    // shown). Without the exposure panel the window knows no post-processing phase either.
    return pDock ? pDock->isVisibleTo(this) : m_eDockPhase != ePresetsDock && m_eDockPhase != ePostProcessingDock;
}

void HDRMainWindow::createHDRPhase()
{
    HDRPhaseWorkflow::SActions actions;
    actions.pEditExposureLatitude = editExposureLatitudeAct;
    actions.pSaveResultImage = saveResultImageAct;
    actions.pSendResultImageTo = sendResultImageToAct;
    actions.pEditWeightMaps = editWeightMapsAct;
    actions.pPostProcessing = postProcessingAct;
    actions.pShowExif = showExifAct;
    actions.pShowHistogram = showHistogramAct;
    actions.pShowHistogramMenu = showHistogramMenuAct;

    HDRPhaseWorkflow::SServices services;
    services.series = [this] { return m_pExposureSeries; };
    services.ppShownExposure = &m_pShownExposure;
    services.pbShownExposureColour = &m_bShownExposureColour;
    services.ppCurrentPostProcessing = &m_pCurrentPostProcessing;
    services.pPreview = m_pImagePreview;
    services.pExifDock = m_pExifDock;
    services.pHistogramDock = m_pHistogramDock;
    services.pPresetsDock = m_pPresetsDockWidget;
    services.pRawWindow = m_pRAWDevelopmentWindow;
    services.showExposurePhase = [this] { updateDockWidgets(eExposureDock); };
    services.showOperatorPhase = [this] { updateDockWidgets(eOperatorDock); };
    services.isHDRPhase = [this] { return IsHDRPhase(); };
    services.paintToolBarVisible = [this] { return m_pPaintToolBar->isVisibleTo(this); };
    services.hidePaintToolBar = [this] { m_pPaintToolBar->hide(); };
    services.exposureDockShow = [this](CExposureSeries* pSeries, bool bThumbnailsOnly) {
        ExposureDockShow(pSeries, bThumbnailsOnly);
    };
    services.exposureDockResetHighlights = [this] { ExposureDockResetHighlights(); };
    services.exposureDockClearWeightColors = [this] { ExposureDockClearWeightColors(); };
    services.exposureDockResetPreset = [this](int iIndex) { ExposureDockResetPreset(iIndex); };
    services.exposureDockWeightColor = [this](int iColor) { return ExposureDockWeightColor(iColor); };
    services.prepareExposureSeries = [this] { prepareExposureSeries(); };
    services.previewViewportSize = [this] { return PreviewViewportSize(); };
    services.align = [this](CExposureSeries& series, bool bShift, bool bMesh, bool bMicro, float fRadius,
                            float fPrecision, bool bCrop, bool bMultiPass, CExposure* pOnly) {
        m_SeriesRoad.align(series, bShift, bMesh, bMicro, fRadius, fPrecision, bCrop, bMultiPass, pOnly);
    };
    services.refreshChain = [this] { return m_pPostProcessingWorkflow->RefreshChain(); };
    services.runChain = [this](CPostProcessing* pChain) {
        return m_pPostProcessingWorkflow->RunChain(pChain, QSize(), false, false);
    };
    services.showChainResult = [this] { m_pPostProcessingWorkflow->ShowChainResult(); };
    services.galleryRestart = [this] { m_pPostProcessingWorkflow->GalleryRestart(); };
    services.progressDelay = [this] { return getProgressThreadDelay(); };
    services.busy = [this] { return std::shared_ptr<void>(std::make_shared<BusyScope>(this)); };
    m_pHDRPhase = std::make_unique<HDRPhaseWorkflow>(actions, std::move(services));
}

// ---------------------------------------------------------------------------------------
// Slots of the exposure panel, the operator panel and the preview

void HDRMainWindow::activateExposure(CExposure* pExposure, bool bActive)
{
    m_pHDRPhase->ActivateExposure(pExposure, bActive);
}

void HDRMainWindow::deleteExposure(CExposure* pExposure)
{
    m_pHDRPhase->DeleteExposure(pExposure);
}

void HDRMainWindow::globalWeightChanged(CExposure* pExposure, f32 fGlobalWeight)
{
    m_pHDRPhase->GlobalWeightChanged(pExposure, fGlobalWeight);
}

void HDRMainWindow::synExposureValueChanged(CExposure* pExposure, f32 fExposureValue)
{
    m_pHDRPhase->SynExposureValueChanged(pExposure, fExposureValue);
}

void HDRMainWindow::displayExposureWeightmap(CExposure* pExposure)
{
    m_pHDRPhase->DisplayExposureWeightmap(pExposure);
}

void HDRMainWindow::displayExposureColour(CExposure* pExposure)
{
    m_pHDRPhase->DisplayExposureColour(pExposure);
}

void HDRMainWindow::operatorUpdated()
{
    m_pHDRPhase->OperatorUpdated();
}

void HDRMainWindow::refreshClicked()
{
    m_pHDRPhase->RefreshClicked();
}

void HDRMainWindow::realTimeModeToggled(bool bEnabled)
{
    m_pHDRPhase->RealTimeModeToggled(bEnabled);
}

void HDRMainWindow::previewModeToggled(bool bEnabled)
{
    m_pHDRPhase->PreviewModeToggled(bEnabled);
}

void HDRMainWindow::showLimitsClicked()
{
    m_pHDRPhase->ShowLimitsClicked();
}

void HDRMainWindow::geometryClicked()
{
    m_pHDRPhase->GeometryClicked();
}

void HDRMainWindow::alignScrollClicked()
{
    m_pHDRPhase->AlignFromPreview(true, false);
}

void HDRMainWindow::alignDetailClicked()
{
    m_pHDRPhase->AlignFromPreview(false, true);
}

void HDRMainWindow::showHeatmapClicked()
{
    m_pHDRPhase->ShowHeatmapClicked();
}

void HDRMainWindow::weightSliderUpdated()
{
    m_pHDRPhase->ShowResultImage();
}

void HDRMainWindow::updateExposureDisplay(bool bKeepShownExposure, bool bRedraw, bool bThumbnailsOnly)
{
    m_pHDRPhase->UpdateExposureDisplay(bKeepShownExposure, bRedraw, bThumbnailsOnly);
}

void HDRMainWindow::showResultImage()
{
    m_pHDRPhase->ShowResultImage();
}

void HDRMainWindow::updateHistogramDisplay(IExposure* pPicture, bool bPostProcessed, int iWidth, int iHeight, bool bToDock)
{
    m_pHDRPhase->UpdateHistogramDisplay(pPicture, bPostProcessed, iWidth, iHeight, bToDock);
}

void HDRMainWindow::updateHistogram()
{
    m_pHDRPhase->UpdateHistogram();
}

void HDRMainWindow::showHistogram()
{
    m_pHDRPhase->ShowHistogram();
}

// ---------------------------------------------------------------------------------------
// Hosts of the series and the preview

void HDRMainWindow::EnableSaveProject()
{
    saveProjectAct->setEnabled(true);
}

void HDRMainWindow::UpdateWindowTitle()
{
    updateWindowTitle();
}

QSize HDRMainWindow::PreviewViewportSize() const
{
    if (!m_pImagePreview || !m_pImagePreview->m_pScrollArea) return QSize();
    return m_pImagePreview->m_pScrollArea->viewport()->size();
}

void HDRMainWindow::CriticalExit(QString const& strTitle, QString const& strText)
{
    QMessageBox::critical(nullptr, strTitle, strText, QMessageBox::Ok);
    std::exit(-1);
}

bool HDRMainWindow::GetPreviewSeriesInfo(SPreviewSeriesInfo& info) const
{
    if (!m_pExposureSeries) return false;
    info.iWidth = m_pExposureSeries->m_iWidth;
    info.iHeight = m_pExposureSeries->m_iHeight;
    info.iPreviewWidth = m_pExposureSeries->m_iPreviewWidth;
    info.iPreviewHeight = m_pExposureSeries->m_iPreviewHeight;
    info.iExposureCount = int(m_pExposureSeries->m_Exposures.size());
    if (const CExposure* pMaster = m_pExposureSeries->m_pMaster) {
        info.iISOSpeedRatings = pMaster->m_iISOSpeedRatings;
        info.strCameraModel = pMaster->m_strCameraModel;
    }
    return true;
}

void HDRMainWindow::TransformSeries(EPreviewGeometry geometry)
{
    if (!m_pExposureSeries) return;
    BusyScope busy(this);
    switch (geometry) {
    case EPreviewGeometry::Mirror: m_pExposureSeries->Mirror(); break;
    case EPreviewGeometry::Flip: m_pExposureSeries->Flip(); break;
    case EPreviewGeometry::RotateLeft: m_pExposureSeries->RotateLeft(); break;
    case EPreviewGeometry::RotateRight: m_pExposureSeries->RotateRight(); break;
    }
}

void HDRMainWindow::SetProjectModified()
{
    saveProjectAct->setEnabled(true);
    updateWindowTitle();
}
