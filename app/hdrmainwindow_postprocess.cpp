// The post-processing phase of the main window: the gallery's tiles render chains over the
// HDR result, a picked tile's chain becomes the current one and is shown, the panel's edits
// run it again. Every slot that renders holds the gallery's tile timer for its whole run, so
// tiles and these slots never share the chain buffers at once.
#include <QPixmap>

#include "app/hdrmainwindow.h"
#include "services/hdrprogresswindow.h"
#include "services/options.h"
#include "calc/KQ_calc.h"
#include "calc/KQ_progress.h"
#include "panels/hdrexifdockwidget.h"
#include "panels/hdrexposuredockwidget.h"
#include "panels/hdrimagepreview.h"
#include "postprocessing/hdrpostprocessingdockwidget.h"
#include "postprocessing/hdrpresetcombinewindow.h"
#include "postprocessing/hdrpresetgroupbox.h"
#include "postprocessing/hdrpresetsdockwidget.h"
#include "postprocessing/postprocessing.h"
#include "widgets/hdrexposurelabel.h"

namespace {

void OpenToneMappingCategory()
{
    HDRProgressThread::OpenCategory(eProgressToneMapping, false);
    HDRProgressThread::AddMessage(eProgressToneMapping, HDRMainWindow::tr("Berechne Post Processing"), eMessageInfo);
    HDRProgressThread::SetTitle(ProgressWindowTitle(ProgressTitle::ToneMapping));
}

// The tile's "Zurücksetzen" and "Einstellungen speichern": its chain differs from its file.
void EnableTileButtons(HDRPresetGroupBox* pTile)
{
    pTile->m_pReloadButton->setEnabled(true);
    pTile->m_pSaveButton->setEnabled(true);
}

}  // namespace

bool HDRMainWindow::WorkingPicture(unsigned short*& pBuffer, QSize& size, bool bPreview) const
{
    CExposureSeries* pSeries = m_pExposureSeries;
    if (!pSeries) return false;
    if (bPreview || COptions::getInstance()->m_bPreviewMode) {
        pBuffer = pSeries->m_pPreviewBuffer;
        size = QSize(pSeries->m_iPreviewWidth, pSeries->m_iPreviewHeight);
    } else {
        pBuffer = pSeries->m_pBuffer;
        size = QSize(pSeries->m_iWidth, pSeries->m_iHeight);
    }
    return pBuffer && size.width() > 0 && size.height() > 0;
}

bool HDRMainWindow::RunChain(CPostProcessing* pChain, QSize target, bool bPreview, bool bPreviewSource)
{
    unsigned short* pBuffer = nullptr;
    QSize size;
    if (!WorkingPicture(pBuffer, size, bPreviewSource)) return false;
    if (!CPostProcessing::InitBuffer(pBuffer, size, target.isValid() ? target : size, bPreview)) return false;
    pChain->Process(unsigned(m_pExposureSeries->m_iWidth), unsigned(m_pExposureSeries->m_iHeight), bPreview);
    if (!bPreview) m_pBufferChain = pChain;
    return true;
}

void HDRMainWindow::ShowChainResult()
{
    m_pImagePreview->SetPixmap(CPostProcessing::CreatePixmap(true, false));
    updateHistogramDisplay(nullptr, true, -1, -1, true);
}

void HDRMainWindow::connectPostProcessing()
{
    if (HDRPostProcessingDockWidget* pPanel = m_pPostProcessingDockWidget) {
        connect(pPanel, &HDRPostProcessingDockWidget::updateCurrentPostProcessing, this,
                &HDRMainWindow::updateCurrentPostProcessing);
        if (HDRPresetsDockWidget* pGallery = m_pPresetsDockWidget) {
            pPanel->m_Gallery.setAllGreyScale = [pGallery](float c, float s) { pGallery->SetAllGreyScale(c, s); };
            pPanel->m_Gallery.setAllFilmTypes = [pGallery](int i) { pGallery->SetAllFilmTypes(i); };
            pPanel->m_Gallery.createAllPreviews = [pGallery] { pGallery->CreateAllPreviews(); };
        }
    }
    if (m_pPresetsDockWidget)
        connect(m_pPresetsDockWidget, &HDRPresetsDockWidget::presetRemoved, this, &HDRMainWindow::presetRemoved);
}

void HDRMainWindow::presetRemoved(CPostProcessing* pPostProcessing)
{
    // The tile owns its chain: nothing may point at it once the tile is gone.
    if (m_pCurrentPostProcessing == pPostProcessing) m_pCurrentPostProcessing = nullptr;
    // A later chain at the same address must not pass for the one whose result the buffer holds.
    if (m_pBufferChain == pPostProcessing) m_pBufferChain = nullptr;
    if (m_pPostProcessingDockWidget && m_pPostProcessingDockWidget->CurrentPostProcessing() == pPostProcessing)
        m_pPostProcessingDockWidget->SetCurrentPostProcessing(nullptr);
}

void HDRMainWindow::GalleryRestart()
{
    OpenToneMappingCategory();
    m_pCurrentPostProcessing = nullptr;
    if (m_pPresetsDockWidget) m_pPresetsDockWidget->CreateAllPreviews();
    m_pImagePreview->SetRefreshButtonEnabled(false);
}

void HDRMainWindow::postProcessing()
{
    if (sender() == postProcessingAct && !postProcessingAct->isChecked()) {
        updateDockWidgets(ePresetsDock);
        postProcessingAct->setChecked(true);
        return;
    }
    if (!m_pExposureSeries || m_pExposureSeries->m_Exposures.isEmpty()) return;
    HDRPresetTimerStopHelper pause;
    endPaintMode();
    const int iHeatmap = KQ_UI_GetHeatmapMode();
    m_pImagePreview->EnableShowLimits();
    m_pImagePreview->DisableShowHeatmap();
    if (!COptions::getInstance()->m_bRealTimeMode && IsHDRPhase()) refreshClicked();
    if (iHeatmap != 0) {
        bool bComputed = false;
        {
            BusyScope busy(this);
            HDRProgressThread progress(1, getProgressThreadDelay());
            m_pExposureSeries->HasStateChanged(true);
            bComputed = RunHDR();
        }
        if (bComputed) updateExposureDisplay(false, true, false);
    }
    {
        BusyScope busy(this);
        HDRProgressThread progress(1, getProgressThreadDelay());
        OpenToneMappingCategory();
        if (m_pPresetsDockWidget) m_pPresetsDockWidget->CreateAllPreviews();
        m_pImagePreview->SetRefreshButtonEnabled(false);
        if (m_pExifDock) m_pExifDock->UpdateExif(m_pExposureSeries->m_pMaster);
        updateDockWidgets(ePresetsDock);
    }
}

void HDRMainWindow::updatePostProcessing(CPostProcessing* pPostProcessing, HDRPresetGroupBox* pPresetGroupBox)
{
    HDRPresetTimerStopHelper pause;
    updateDockWidgets(ePresetsDock);
    m_pImagePreview->SetRefreshButtonEnabled(false);
    if (!pPostProcessing) {
        ExposureDockResetHighlights();
        return;
    }
    BusyScope busy(this);
    HDRProgressThread progress(1, getProgressThreadDelay());
    OpenToneMappingCategory();
    if (!COptions::getInstance()->m_bRealTimeMode) pPostProcessing->bForceUpdate = true;
    updatePostProcessing(pPostProcessing, pPresetGroupBox, false);
}

void HDRMainWindow::updatePostProcessing(CPostProcessing* pPostProcessing, HDRPresetGroupBox* pPresetGroupBox,
                                         bool bPreview)
{
    HDRPresetTimerStopHelper pause;
    ExposureDockResetHighlights();
    // A rendering slot without a series result does nothing.
    unsigned short* pBuffer = nullptr;
    QSize size;
    if (!pPostProcessing || !WorkingPicture(pBuffer, size, bPreview)) return;

    // The tile's picture.
    if (bPreview || pPostProcessing->bForceUpdate) {
        if (pPresetGroupBox && RunChain(pPostProcessing, pPresetGroupBox->m_pLabel->size(), true, bPreview))
            pPresetGroupBox->UpdateLabelPixmap();
        if (bPreview && !pPostProcessing->bForceUpdate) return;
    }

    // The main picture.
    if (m_pPostProcessingDockWidget) m_pPostProcessingDockWidget->SetCurrentPostProcessing(pPostProcessing);
    if (pPostProcessing != m_pCurrentPostProcessing || pPostProcessing->bForceUpdate) {
        if (RunChain(pPostProcessing, QSize(), bPreview, bPreview)) {
            m_pImagePreview->SetPixmap(CPostProcessing::CreatePixmap(true, bPreview));
            updateHistogramDisplay(nullptr, true, -1, -1, true);
        }
    }
    if (m_pPresetsDockWidget) m_pPresetsDockWidget->resetCalculatedStates();
    if (pPresetGroupBox) pPresetGroupBox->m_bCalculated = true;
    m_pCurrentPostProcessing = pPostProcessing;
    if (!bPreview && m_pImagePreview->IsHistogram()) m_pImagePreview->SetPixmap(CPostProcessing::CreatePixmap(true, false));
    pPostProcessing->bForceUpdate = false;
}

void HDRMainWindow::updateCurrentPostProcessing()
{
    HDRPresetTimerStopHelper pause;
    updateDockWidgets(ePostProcessingDock);
    CPostProcessing* pChain = m_pCurrentPostProcessing;
    HDRPresetGroupBox* pTile = m_pPresetsDockWidget ? m_pPresetsDockWidget->GetSelectedPresetGroupBox() : nullptr;
    if (!COptions::getInstance()->m_bRealTimeMode) {
        m_pImagePreview->SetRefreshButtonEnabled(true);
        if (pTile && pChain && !pChain->bGlobalChanged) EnableTileButtons(pTile);
        return;
    }
    if (!pChain) return;
    unsigned short* pBuffer = nullptr;
    QSize size;
    if (!WorkingPicture(pBuffer, size, false)) return;
    const bool bRender = pChain->bChanged || pChain->bForceUpdate;
    const bool bEnableTile = pChain->bChanged && !pChain->bGlobalChanged;
    // The main picture first: the tile is a thumbnail of the same edit and may follow.
    if (bRender) {
        BusyScope busy(this);
        HDRProgressThread progress(1, getProgressThreadDelay());
        OpenToneMappingCategory();
        if (RunChain(pChain, QSize(), false, false)) ShowChainResult();
    }
    if (pTile) {
        if (bRender && RunChain(pChain, pTile->m_pLabel->size(), true, false)) pTile->UpdateLabelPixmap();
        if (bEnableTile) EnableTileButtons(pTile);
    }
    pChain->bGlobalChanged = false;
}

void HDRMainWindow::presetCombineClicked()
{
    HDRPresetTimerStopHelper pause;
    if (m_pPresetCombineWindow) m_pPresetCombineWindow->exec();
}

bool HDRMainWindow::RefreshChain()
{
    if (IsHDRPhase()) return false;
    const bool bRealTime = COptions::getInstance()->m_bRealTimeMode;
    COptions::getInstance()->m_bRealTimeMode = true;
    if (m_pCurrentPostProcessing) m_pCurrentPostProcessing->bForceUpdate = true;
    updateCurrentPostProcessing();
    COptions::getInstance()->m_bRealTimeMode = bRealTime;
    if (m_pCurrentPostProcessing) m_pCurrentPostProcessing->bForceUpdate = false;
    return true;
}

bool HDRMainWindow::ChainResultForSaving(unsigned short*& pPicture, int& iWidth, int& iHeight, bool bJustRun)
{
    if (IsHDRPhase()) return false;
    pPicture = nullptr;
    CPostProcessing* pChain = m_pCurrentPostProcessing;
    if (!pChain || !m_pExposureSeries) return true;  // nothing to save; the caller says so
    unsigned short* pSource = nullptr;
    QSize size;
    if (!WorkingPicture(pSource, size, false)) return true;
    // The buffer must hold this chain's result at the working size with every edit applied
    // (a waiting refresh means an edit is not in it, unless the chain has just run).
    if (CPostProcessing::GetBuffer() == nullptr || CPostProcessing::GetBufferSize() != size ||
        m_pBufferChain != pChain || pChain->bChanged ||
        (!bJustRun && m_pImagePreview->GetRefreshButtonEnabled())) {
        HDRPresetTimerStopHelper pause;
        OpenToneMappingCategory();
        if (!RunChain(pChain, QSize(), false, false)) return true;
        ShowChainResult();
        m_pImagePreview->SetRefreshButtonEnabled(false);
    }
    pPicture = CPostProcessing::GetBuffer();
    iWidth = size.width();
    iHeight = size.height();
    return true;
}
