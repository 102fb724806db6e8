// The HDR phase: the window's slots forward to the HDR-phase workflow; the window answers
// which phase it is in and serves the series and the preview as their host.
#include <QMessageBox>
#include <QScrollArea>
#include <QToolBar>

#include <cstdlib>

#include "app/hdrmainwindow.h"

#include "app/hdrphaseworkflow.h"
#include "app/workflowwindow.h"
#include "panels/hdrimagepreview.h"
#include "widgets/hdrdockwidget.h"

// The leading :: calls the namespace-scope IsHDRPhase, not this member, so the call does not
// recurse; the answer is taken from the window bundle and the session.
bool HDRMainWindow::IsHDRPhase() const
{
    return ::IsHDRPhase(WorkflowWindow(), m_Session);
}

// Builds a new bundle on every call, holding this window and whatever dock sits in the exposure
// slot at that moment; const_cast is needed because the bundle holds a non-const window pointer
// while this method is const.
SWorkflowWindow HDRMainWindow::WorkflowWindow() const
{
    return SWorkflowWindow{const_cast<HDRMainWindow*>(this), m_pDocks[eSlotExposure]};
}

// Must run after the listed actions and docks exist, because the workflow keeps the pointers as
// they are now; must also run before any slot below fires, since those slots dereference
// m_pHDRPhase without a check.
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
    services.pPreview = m_pImagePreview;
    services.pExifDock = m_pExifDock;
    services.pHistogramDock = m_pHistogramDock;
    services.pPresetsDock = m_pPresetsDockWidget;
    services.pRawWindow = m_pRAWDevelopmentWindow;
    // The bundle is a value taken now, so a dock placed in the exposure slot later does not reach
    // this workflow.
    services.window = WorkflowWindow();
    services.pWindow = this;
    services.pPaintToolBar = m_pPaintToolBar;
    services.pExposureDock = m_pExposureSeriesDock;
    // Lets the workflow start an alignment on m_SeriesRoad without knowing that object; every
    // argument is passed through unchanged.
    services.align = [this](CExposureSeries& series, bool bShift, bool bMesh, bool bMicro, float fRadius,
                            float fPrecision, bool bCrop, bool bMultiPass, CExposure* pOnly) {
        m_SeriesRoad.align(series, bShift, bMesh, bMicro, fRadius, fPrecision, bCrop, bMultiPass, pOnly);
    };
    // The services are moved into the workflow, including the align callable that captures this
    // window, while the actions struct is copied.
    m_pHDRPhase = std::make_unique<HDRPhaseWorkflow>(m_Session, actions, std::move(services));
}

// ---------------------------------------------------------------------------------------
// Slots of the exposure panel, the operator panel and the preview

void HDRMainWindow::activateExposure(CExposure* pExposure, bool bActive)
{
    // Like every slot in this file, this forwards unchanged and requires createHDRPhase to have
    // run.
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
    // The scroll and detail buttons share one workflow call and differ only in which of its two
    // flags is set; this one sets the first.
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
    // Moving the weight slider only redraws the result image, the same as showResultImage.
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
    // Identical to SetProjectModified: both only mark the session as modified.
    m_Session.MarkModified();
}

void HDRMainWindow::UpdateWindowTitle()
{
    updateWindowTitle();
}


// The box has no parent window, and std::exit ends the process without unwinding the stack, so no
// caller code after this call runs.
void HDRMainWindow::CriticalExit(QString const& strTitle, QString const& strText)
{
    QMessageBox::critical(nullptr, strTitle, strText, QMessageBox::Ok);
    std::exit(-1);
}

// Returns false and leaves info untouched when no series is loaded; the ISO and camera fields are
// filled only when the series has a master exposure, otherwise they keep the caller's values.
bool HDRMainWindow::GetPreviewSeriesInfo(SPreviewSeriesInfo& info) const
{
    const CExposureSeries* pSeries = m_Session.Series();
    if (!pSeries) return false;
    info.iWidth = pSeries->m_iWidth;
    info.iHeight = pSeries->m_iHeight;
    info.iPreviewWidth = pSeries->m_iPreviewWidth;
    info.iPreviewHeight = pSeries->m_iPreviewHeight;
    // The exposure count is narrowed from the container's size type to int.
    info.iExposureCount = int(pSeries->m_Exposures.size());
    if (const CExposure* pMaster = pSeries->m_pMaster) {
        info.iISOSpeedRatings = pMaster->m_iISOSpeedRatings;
        info.strCameraModel = pMaster->m_strCameraModel;
    }
    return true;
}

// Does nothing without a series; the busy scope marks the session busy for the whole transform,
// and a value outside the four cases changes nothing.
void HDRMainWindow::TransformSeries(EPreviewGeometry geometry)
{
    CExposureSeries* pSeries = m_Session.Series();
    if (!pSeries) return;
    BusyScope busy(this);
    switch (geometry) {
    case EPreviewGeometry::Mirror: pSeries->Mirror(); break;
    case EPreviewGeometry::Flip: pSeries->Flip(); break;
    case EPreviewGeometry::RotateLeft: pSeries->RotateLeft(); break;
    case EPreviewGeometry::RotateRight: pSeries->RotateRight(); break;
    }
}

void HDRMainWindow::SetProjectModified()
{
    m_Session.MarkModified();
}
