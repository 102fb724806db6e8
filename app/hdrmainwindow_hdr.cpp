// The HDR phase: the exposure panel's, the operator panel's and the preview's edits turned
// into changes of the current series, fused again at once in real-time mode or on the
// refresh button, and the display of the result, the exposures and the histograms.
#include <QAction>
#include <QCheckBox>
#include <QIcon>
#include <QToolBar>

#include "app/hdrmainwindow.h"

#include "app/postprocessingworkflow.h"
#include "services/hdrprogresswindow.h"
#include "services/options.h"
#include "calc/KQ_calc.h"
#include "dialogs/hdrrawdevelopmentwindow.h"
#include "panels/hdrexifdockwidget.h"
#include "panels/hdrhistogramdockwidget.h"
#include "panels/hdrimagepreview.h"
#include "postprocessing/hdrpresetsdockwidget.h"
#include "postprocessing/postprocessing.h"
#include "widgets/hdrdockwidget.h"
#include "widgets/hdrslider.h"

bool HDRMainWindow::IsHDRPhase() const
{
    const HDRDockWidget* pDock = m_pDocks[eSlotExposure];
    // Shown as far as the window is concerned (the window itself may be minimised or not yet
    // shown). Without the exposure panel the window knows no post-processing phase either.
    return pDock ? pDock->isVisibleTo(this) : m_eDockPhase != ePresetsDock && m_eDockPhase != ePostProcessingDock;
}

bool HDRMainWindow::RunHDR()
{
    if (!m_pExposureSeries) return false;
    m_pExposureSeries->SetViewportSize(PreviewViewportSize());
    return m_pExposureSeries->HDR();
}

void HDRMainWindow::Recompute(bool bKeepShownExposure, bool bRedraw, bool bThumbnailsOnly)
{
    if (!COptions::getInstance()->m_bRealTimeMode) {
        m_pImagePreview->SetRefreshButtonEnabled(true);
        return;
    }
    bool bComputed = false;
    {
        BusyScope busy(this);
        HDRProgressThread progress(1, getProgressThreadDelay());
        bComputed = RunHDR();
    }
    if (bComputed) updateExposureDisplay(bKeepShownExposure, bRedraw, bThumbnailsOnly);
}

// ---------------------------------------------------------------------------------------
// Slots of the exposure panel

void HDRMainWindow::activateExposure(CExposure* pExposure, bool bActive)
{
    if (pExposure && m_pExposureSeries && m_pExposureSeries->Exists(pExposure)) {
        m_pExposureSeries->RememberState();
        pExposure->m_bActive = bActive;
        Recompute(false, true, false);
    }
    updateDockWidgets(eExposureDock);
}

void HDRMainWindow::deleteExposure(CExposure* pExposure)
{
    if (pExposure && m_pExposureSeries && m_pExposureSeries->Exists(pExposure)) {
        ExposureDockClearWeightColors();
        if (m_pShownExposure == pExposure) m_pShownExposure = nullptr;
        {
            BusyScope busy(this);
            HDRProgressThread progress(1, getProgressThreadDelay());
            m_pExposureSeries->Remove(pExposure, true, false);
        }
        updateExposureDisplay(false, true, false);
        m_pImagePreview->SetRefreshButtonEnabled(false);
    }
    updateDockWidgets(eExposureDock);
}

void HDRMainWindow::globalWeightChanged(CExposure* pExposure, f32 fGlobalWeight)
{
    if (pExposure && m_pExposureSeries && m_pExposureSeries->Exists(pExposure)) {
        // -1 marks a weight a preset has just set: its own slider update keeps the preset.
        if (pExposure->m_fGlobalWeight != -1.0f) ExposureDockResetPreset(0);
        m_pExposureSeries->RememberState();
        pExposure->m_fGlobalWeight = fGlobalWeight;
        if (m_pExposureSeries->HasStateChanged(false)) Recompute(true, true, true);
    }
    updateDockWidgets(eExposureDock);
}

void HDRMainWindow::synExposureValueChanged(CExposure* pExposure, f32 fExposureValue)
{
    if (pExposure && m_pExposureSeries && m_pExposureSeries->Exists(pExposure) &&
        pExposure->m_fExposureValue != fExposureValue) {
        const bool bRealTime = COptions::getInstance()->m_bRealTimeMode;
        m_pExposureSeries->RememberState();
        bool bRan = false;
        bool bComputed = false;
        {
            BusyScope busy(this);
            HDRProgressThread progress(2, getProgressThreadDelay());
            if (pExposure->m_bSynthetic) {
                pExposure->Synthetic(m_pExposureSeries->m_pMaster, fExposureValue);
            } else {
                pExposure->ReExpose(fExposureValue);
                if (pExposure->m_bMaster) m_pExposureSeries->UpdateSynthetics();
            }
            if (bRealTime) {
                bRan = true;
                bComputed = RunHDR();
            }
        }
        if (!bRan || bComputed) updateExposureDisplay(true, true, true);
        if (m_pShownExposure) updateHistogram();
        if (!bRealTime) m_pImagePreview->SetRefreshButtonEnabled(true);
    }
    updateDockWidgets(eExposureDock);
}

void HDRMainWindow::displayExposureWeightmap(CExposure* pExposure)
{
    if (pExposure && m_pExposureSeries && m_pExposureSeries->Exists(pExposure)) {
        if (m_pShownExposure == pExposure && !m_bShownExposureColour) {
            showResultImage();
        } else {
            m_pImagePreview->SetPixmap(pExposure->CreatePixmapFromWeightmap(-1, -1));
            m_pShownExposure = pExposure;
            m_bShownExposureColour = false;
            updateHistogramDisplay(pExposure, false, -1, -1, true);
            if (m_pExifDock) m_pExifDock->UpdateExif(pExposure);
        }
    }
    updateDockWidgets(eExposureDock);
}

void HDRMainWindow::displayExposureColour(CExposure* pExposure)
{
    if (pExposure && m_pExposureSeries && m_pExposureSeries->Exists(pExposure)) {
        if (m_pShownExposure == pExposure && m_bShownExposureColour) {
            showResultImage();
        } else {
            m_pImagePreview->SetPixmap(pExposure->CreatePixmap(-1, -1));
            m_pShownExposure = pExposure;
            m_bShownExposureColour = true;
            updateHistogramDisplay(pExposure, false, -1, -1, true);
            if (m_pExifDock) m_pExifDock->UpdateExif(pExposure);
        }
    }
    updateDockWidgets(eExposureDock);
}

// ---------------------------------------------------------------------------------------
// Operator panel and preview buttons

void HDRMainWindow::operatorUpdated()
{
    if (m_pExposureSeries) {
        m_pExposureSeries->RememberState();
        prepareExposureSeries();
        // A shown weight map stays and shows the new operator; a shown picture gives way.
        if (m_pExposureSeries->HasStateChanged(false)) Recompute(!m_bShownExposureColour, true, true);
    }
    updateDockWidgets(eOperatorDock);
}

void HDRMainWindow::refreshClicked()
{
    if (IsHDRPhase()) {
        if (m_pExposureSeries && !m_pExposureSeries->m_Exposures.isEmpty() && m_pImagePreview->GetRefreshButtonEnabled()) {
            {
                BusyScope busy(this);
                HDRProgressThread progress(1, getProgressThreadDelay());
                RunHDR();
            }
            updateExposureDisplay(true, true, true);
        }
    }
    m_pPostProcessingWorkflow->RefreshChain();
    m_pImagePreview->SetRefreshButtonEnabled(false);
}

void HDRMainWindow::realTimeModeToggled(bool bEnabled)
{
    COptions::getInstance()->m_bRealTimeMode = bEnabled;
    if (bEnabled)
        refreshClicked();
    else
        m_pImagePreview->SetRefreshButtonEnabled(false);
}

bool HDRMainWindow::RecomputeAtWorkingSize()
{
    // The current chain is redone at the new working size too.
    CPostProcessing* pChain = !IsHDRPhase() ? m_pCurrentPostProcessing : nullptr;
    BusyScope busy(this);
    HDRProgressThread progress(pChain ? 2 : 1, getProgressThreadDelay());
    m_pExposureSeries->HasStateChanged(true);
    RunHDR();
    if (!pChain) return false;
    HDRProgressThread::OpenCategory(eProgressToneMapping, false);
    HDRProgressThread::AddMessage(eProgressToneMapping, tr("Berechne Post Processing"), eMessageInfo);
    HDRProgressThread::SetTitle(ProgressWindowTitle(ProgressTitle::ToneMapping));
    return m_pPostProcessingWorkflow->RunChain(pChain, QSize(), false, false);
}

void HDRMainWindow::previewModeToggled(bool bEnabled)
{
    HDRPresetTimerStopHelper pause;
    COptions::getInstance()->m_bPreviewMode = bEnabled;
    if (m_pExposureSeries && !m_pExposureSeries->m_Exposures.isEmpty()) {
        if (RecomputeAtWorkingSize())
            m_pPostProcessingWorkflow->ShowChainResult();
        else
            updateExposureDisplay(true, true, true);
        m_pImagePreview->SetRefreshButtonEnabled(false);
        m_pImagePreview->actualSizeClicked();
    }
}

void HDRMainWindow::showLimitsClicked()
{
    if (!m_pExposureSeries) return;
    updateExposureDisplay(true, IsHDRPhase(), false);
    if (!IsHDRPhase()) {
        HDRPresetTimerStopHelper pause;
        BusyScope busy(this);
        HDRProgressThread progress(1, getProgressThreadDelay());
        m_pPostProcessingWorkflow->GalleryRestart();
    }
}

void HDRMainWindow::geometryClicked()
{
    if (!m_pExposureSeries) return;
    {
        BusyScope busy(this);
        HDRProgressThread progress(IsHDRPhase() ? 1 : 2, getProgressThreadDelay());
        m_pExposureSeries->HasStateChanged(true);
        RunHDR();
        updateExposureDisplay(true, IsHDRPhase(), true);
        if (!IsHDRPhase()) m_pPostProcessingWorkflow->GalleryRestart();
    }
}

void HDRMainWindow::AlignFromPreview(bool bScroll, bool bDetail)
{
    if (!m_pExposureSeries) return;
    float fRadius = 0.5f;
    float fPrecision = 0.5f;
    bool bCrop = true;
    if (const HDRRAWDevelopmentWindow* pRaw = m_pRAWDevelopmentWindow) {
        fRadius = pRaw->m_pAlignSearchRadiusSlider->GetValueF();
        fPrecision = pRaw->m_pAlignPrecisionSlider->GetValueF();
        bCrop = pRaw->m_pAutoCropCheckBox->isChecked();
    }
    // The lower half of each slider is compressed into 0.2 .. 0.5.
    if (fRadius < 0.5f) fRadius = 0.6f * fRadius + 0.2f;
    if (fPrecision < 0.5f) fPrecision = 0.6f * fPrecision + 0.2f;
    {
        BusyScope busy(this);
        HDRProgressThread progress(IsHDRPhase() ? 2 : 3, ProgressWindowTitle(ProgressTitle::Align), 0);
        m_SeriesRoad.align(*m_pExposureSeries, bScroll, bDetail, false, fRadius, fPrecision, bCrop, false, nullptr);
        m_pExposureSeries->HasStateChanged(true);
        RunHDR();
        updateExposureDisplay(true, IsHDRPhase(), true);
        if (!IsHDRPhase()) m_pPostProcessingWorkflow->GalleryRestart();
    }
}

void HDRMainWindow::alignScrollClicked()
{
    AlignFromPreview(true, false);
}

void HDRMainWindow::alignDetailClicked()
{
    AlignFromPreview(false, true);
}

void HDRMainWindow::showHeatmapClicked()
{
    if (!m_pExposureSeries) return;
    {
        BusyScope busy(this);
        HDRProgressThread progress(1, getProgressThreadDelay() / 2);
        m_pExposureSeries->HasStateChanged(true);
        RunHDR();
    }
    updateExposureDisplay(true, IsHDRPhase(), true);
}

void HDRMainWindow::weightSliderUpdated()
{
    showResultImage();
}

// ---------------------------------------------------------------------------------------
// Display

void HDRMainWindow::ShowResultInPreview()
{
    // While the paint tool bar is visible the weight maps of the coloured exposures are
    // blended into the result (visible as far as the window is concerned, so also while the
    // window is minimised).
    if (m_pPaintToolBar->isVisibleTo(this))
        m_pImagePreview->SetPixmap(m_pExposureSeries->CreatePixmapWeighted(
            -1, -1, m_pImagePreview->GetWeightSliderValue(), ExposureDockWeightColor(0), ExposureDockWeightColor(1),
            ExposureDockWeightColor(2)));
    else
        m_pImagePreview->SetPixmap(m_pExposureSeries->CreatePixmap(-1, -1));
}

void HDRMainWindow::updateExposureDisplay(bool bKeepShownExposure, bool bRedraw, bool bThumbnailsOnly)
{
    if (!m_pExposureSeries || m_pExposureSeries->m_Exposures.isEmpty()) {
        m_pImagePreview->Clear();
        ExposureDockShow(nullptr, bThumbnailsOnly);
        ExposureDockResetHighlights();
        m_pShownExposure = nullptr;
        for (QAction* pAction : {editExposureLatitudeAct, saveResultImageAct, sendResultImageToAct, editWeightMapsAct})
            pAction->setEnabled(false);
        m_pPaintToolBar->hide();
        for (QAction* pAction : {postProcessingAct, showExifAct, showHistogramAct, showHistogramMenuAct})
            pAction->setEnabled(false);
        showHistogramAct->setIcon(QIcon::fromTheme("histogramm", QIcon()));
        return;
    }

    if (bKeepShownExposure && m_pShownExposure && m_pExposureSeries->Exists(m_pShownExposure)) {
        if (bRedraw) {
            if (m_bShownExposureColour) {
                m_pImagePreview->SetPixmap(m_pShownExposure->CreatePixmap(-1, -1));
            } else {
                m_pImagePreview->SetPixmap(m_pShownExposure->CreatePixmapFromWeightmap(-1, -1));
                updateHistogramDisplay(m_pShownExposure, false, -1, -1, true);
            }
        }
    } else {
        if (bRedraw) {
            ShowResultInPreview();
            updateHistogramDisplay(m_pExposureSeries, false, -1, -1, true);
        }
        m_pShownExposure = nullptr;
        ExposureDockResetHighlights();
    }

    ExposureDockShow(m_pExposureSeries, bThumbnailsOnly);
    for (QAction* pAction : {editExposureLatitudeAct, saveResultImageAct, editWeightMapsAct, postProcessingAct,
                             showExifAct, showHistogramAct, showHistogramMenuAct})
        pAction->setEnabled(true);
    sendResultImageToAct->setEnabled(false);
}

void HDRMainWindow::showResultImage()
{
    if (m_pExposureSeries && !m_pExposureSeries->m_Exposures.isEmpty()) {
        ShowResultInPreview();
        if (m_pExifDock) m_pExifDock->UpdateExif(m_pExposureSeries->m_pMaster);
        updateHistogramDisplay(m_pExposureSeries, false, -1, -1, true);
        m_pShownExposure = nullptr;
    }
    ExposureDockResetHighlights();
    if (m_pPresetsDockWidget && m_pPresetsDockWidget->isVisible()) m_pPresetsDockWidget->resetLabelHighlights();
}

void HDRMainWindow::updateHistogramDisplay(IExposure* pPicture, bool bPostProcessed, int iWidth, int iHeight,
                                           bool bToDock)
{
    HDRHistogramDockWidget* pDock = m_pHistogramDock;
    // -1, -1 with the dock as target: the dock label's size.
    if (bToDock && pDock && iWidth < 0 && iHeight < 0) {
        iWidth = pDock->m_pHistogramLabel->width();
        iHeight = pDock->m_pHistogramLabel->height();
    }
    const bool bLum = pDock ? pDock->m_pLuminanceCheckBox->isChecked() : true;
    const bool bRed = pDock ? pDock->m_pRedCheckBox->isChecked() : true;
    const bool bGreen = pDock ? pDock->m_pGreenCheckBox->isChecked() : true;
    const bool bBlue = pDock ? pDock->m_pBlueCheckBox->isChecked() : true;
    const bool bCumulative = pDock ? pDock->m_pCumulativeCheckBox->isChecked() : false;

    QPixmap large;
    QPixmap icon;
    if (pPicture) {
        large = pPicture->CreateHistogram(iWidth, iHeight, bLum, bRed, bGreen, bBlue, bCumulative);
        icon = pPicture->CreateHistogram(32, 28, bLum, bRed, bGreen, bBlue, bCumulative);
    } else if (bPostProcessed) {
        large = CPostProcessing::CreateHistogram(iWidth, iHeight, bLum, bRed, bGreen, bBlue, bCumulative);
        icon = CPostProcessing::CreateHistogram(32, 28, bLum, bRed, bGreen, bBlue, bCumulative);
    }

    if (bToDock) {
        if (pDock) pDock->SetPixmap(large);
    } else {
        m_pImagePreview->SetPixmap(large);
    }
    if (!icon.isNull()) showHistogramAct->setIcon(QIcon(icon));
}

void HDRMainWindow::updateHistogram()
{
    if (!m_pExposureSeries) return;
    if (!IsHDRPhase()) {
        if (!m_pCurrentPostProcessing) return;
        updateHistogramDisplay(nullptr, true, -1, -1, true);
        if (m_pImagePreview->IsHistogram()) showHistogram();
        return;
    }
    IExposure* pPicture = m_pShownExposure ? static_cast<IExposure*>(m_pShownExposure) : m_pExposureSeries;
    updateHistogramDisplay(pPicture, false, -1, -1, true);
    if (m_pImagePreview->IsHistogram()) showHistogram();
}

void HDRMainWindow::showHistogram()
{
    if (!m_pExposureSeries) return;
    if (!IsHDRPhase()) {
        if (!m_pCurrentPostProcessing) return;
        const bool bPreview = COptions::getInstance()->m_bPreviewMode;
        updateHistogramDisplay(nullptr, true, bPreview ? m_pExposureSeries->m_iPreviewWidth : m_pExposureSeries->m_iWidth,
                               bPreview ? m_pExposureSeries->m_iPreviewHeight : m_pExposureSeries->m_iHeight, false);
        m_pImagePreview->SetIsHistogram(true);
        return;
    }
    IExposure* pPicture = m_pShownExposure ? static_cast<IExposure*>(m_pShownExposure) : m_pExposureSeries;
    updateHistogramDisplay(pPicture, false, -1, -1, false);
    m_pImagePreview->SetIsHistogram(true);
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
