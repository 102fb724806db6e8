// The post-processing phase: tiles, the current chain, the panel's edits and the picture a
// save takes.
#include "app/postprocessingworkflow.h"

#include <QAction>
#include <QPixmap>

#include <utility>

#include "services/afterpaint.h"
#include "widgets/hdrprogresswindow.h"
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
#include "chains/postprocessing.h"
#include "series/exposureseries.h"
#include "session/projectsession.h"
#include "widgets/hdrexposurelabel.h"

namespace {

// Opens the tone-mapping progress category, posts its message and sets the progress title; each
// rendering path of the phase calls it before a chain runs.
void OpenToneMappingCategory()
{
    HDRProgressThread::OpenCategory(eProgressToneMapping, false);
    // Posted only: handling the events here would paint everything pending before the picture.
    HDRProgressThread::PostMessage(eProgressToneMapping, PostProcessingWorkflow::tr("Berechne Post Processing"), eMessageInfo);
    HDRProgressThread::SetTitle(ProgressWindowTitle(ProgressTitle::ToneMapping));
}

// The tile's "Zurücksetzen" and "Einstellungen speichern": its chain differs from its file.
void EnableTileButtons(HDRPresetGroupBox* pTile)
{
    pTile->m_pReloadButton->setEnabled(true);
    pTile->m_pSaveButton->setEnabled(true);
}

}  // namespace

// Every subscription uses m_Subscriptions as its context, so it ends when the workflow is
// destroyed; the pointer arguments are the requester's out-parameters that the handlers fill.
PostProcessingWorkflow::PostProcessingWorkflow(CProjectSession& session, SServices services)
    : m_Session(session), m_Services(std::move(services))
{
    QObject::connect(&m_Session, &CProjectSession::chainRunRequested, &m_Subscriptions,
                     [this](CPostProcessing* pChain, bool* pbRan) { *pbRan = RunChain(pChain, QSize(), false, false); });
    QObject::connect(&m_Session, &CProjectSession::chainResultDisplayRequested, &m_Subscriptions,
                     [this] { ShowChainResult(); });
    QObject::connect(&m_Session, &CProjectSession::chainRefreshRequested, &m_Subscriptions, [this] { RefreshChain(); });
    QObject::connect(&m_Session, &CProjectSession::galleryRestartRequested, &m_Subscriptions,
                     [this] { GalleryRestart(); });
    // A new fusion: the result buffer no longer holds the chain's result on it.
    QObject::connect(&m_Session, &CProjectSession::resultChanged, &m_Subscriptions,
                     [this] { m_pBufferChain = nullptr; });
    QObject::connect(&m_Session, &CProjectSession::postProcessingPhaseRequested, &m_Subscriptions,
                     [this] { PostProcessing(false); });
    QObject::connect(&m_Session, &CProjectSession::chainResultRequested, &m_Subscriptions,
                     [this](unsigned short** ppPicture, int* piWidth, int* piHeight, bool bJustRun, bool* pbServed) {
                         *pbServed = ChainResultForSaving(*ppPicture, *piWidth, *piHeight, bJustRun);
                     });
}

// Preview mode overrides bPreview == false: with the mode on, the preview buffer is always used.
// The result is false when there is no series, when the buffer is null or when either side is
// zero.
bool PostProcessingWorkflow::WorkingPicture(unsigned short*& pBuffer, QSize& size, bool bPreview) const
{
    CExposureSeries* pSeries = m_Session.Series();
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

bool PostProcessingWorkflow::RunChain(CPostProcessing* pChain, QSize target, bool bPreview, bool bPreviewSource)
{
    unsigned short* pBuffer = nullptr;
    QSize size;
    if (!WorkingPicture(pBuffer, size, bPreviewSource)) return false;
    // A tile passes its label's size, so its thumbnail is rendered at that size; an invalid
    // target, as the main picture passes, renders at the working size.
    if (!CPostProcessing::InitBuffer(pBuffer, size, target.isValid() ? target : size, bPreview)) return false;
    // Process receives the series' full dimensions whichever buffer was the source.
    pChain->Process(unsigned(m_Session.Series()->m_iWidth), unsigned(m_Session.Series()->m_iHeight), bPreview);
    // Preview runs leave the record alone, since only non-preview runs fill the result buffer that
    // the save check compares against.
    if (!bPreview) m_pBufferChain = pChain;
    return true;
}

void PostProcessingWorkflow::ShowChainResult()
{
    m_Services.pPreview->SetPixmap(CPostProcessing::CreatePixmap(true, false));
    // Cleared because the histogram is requested right here, so a posted follow-up does not
    // request it a second time.
    m_bHistogramPending = false;
    m_Session.RequestChainHistogram();
}

void PostProcessingWorkflow::PresetRemoved(CPostProcessing* pPostProcessing)
{
    // The tile owns its chain: nothing may point at it once the tile is gone.
    if (m_Session.Chain() == pPostProcessing) m_Session.SetChain(nullptr);
    // A later chain at the same address must not pass for the one whose result the buffer holds.
    if (m_pBufferChain == pPostProcessing) m_pBufferChain = nullptr;
    // The panel drops the chain as well, so that it does not go on editing the removed tile's
    // chain.
    if (m_Services.pPostProcessingDock && m_Services.pPostProcessingDock->CurrentPostProcessing() == pPostProcessing)
        m_Services.pPostProcessingDock->SetCurrentPostProcessing(nullptr);
}

void PostProcessingWorkflow::GalleryRestart()
{
    OpenToneMappingCategory();
    // Forgetting the current chain first means the next pick of any tile is treated as a new chain
    // and runs.
    m_Session.SetChain(nullptr);
    if (m_Services.pPresetsDock) m_Services.pPresetsDock->CreateAllPreviews();
    m_Services.pPreview->SetRefreshButtonEnabled(false);
}

void PostProcessingWorkflow::PostProcessing(bool bFromAction)
{
    // Unchecking the switch does not leave the phase: the phase goes back to presets and the
    // switch is checked again.
    if (bFromAction && !m_Services.pPostProcessingAction->isChecked()) {
        m_Session.SetPhase(CProjectSession::ePresetsPhase);
        m_Services.pPostProcessingAction->setChecked(true);
        return;
    }
    CExposureSeries* pSeries = m_Session.Series();
    if (!pSeries || pSeries->m_Exposures.isEmpty()) return;
    // Holds the gallery's tile timer until the method returns, so tiles cannot render into the
    // chain buffers meanwhile.
    HDRPresetTimerStopHelper pause;
    m_Session.RequestEndPainting();
    // Read before DisableShowHeatmap so the check below still sees whether a heatmap was active;
    // only then is the series fused again.
    const int iHeatmap = KQ_UI_GetHeatmapMode();
    m_Services.pPreview->EnableShowLimits();
    m_Services.pPreview->DisableShowHeatmap();
    // Outside real-time mode, HDR edits that wait for the refresh button are applied first, so the
    // chains read a current result.
    if (!COptions::getInstance()->m_bRealTimeMode && IsHDRPhase(m_Services.window, m_Session)) m_Session.RequestRefresh();
    if (iHeatmap != 0) {
        bool bComputed = false;
        {
            // The busy token and progress end with this block, before the exposure display request
            // that follows the fusion.
            const std::shared_ptr<void> busy = m_Session.Busy();
            HDRProgressThread progress(1, m_Session.ProgressDelay());
            pSeries->HasStateChanged(true);
            bComputed = m_Session.RequestFusion();
        }
        if (bComputed) m_Session.RequestExposureDisplay(false, true, false);
    }
    {
        const std::shared_ptr<void> busy = m_Session.Busy();
        HDRProgressThread progress(1, m_Session.ProgressDelay());
        OpenToneMappingCategory();
        if (m_Services.pPresetsDock) m_Services.pPresetsDock->CreateAllPreviews();
        m_Services.pPreview->SetRefreshButtonEnabled(false);
        m_Session.SetPhase(CProjectSession::ePresetsPhase);
    }
    // The master's data, once the picture is painted.
    if (m_Services.pExifDock)
        AfterPaint::Post(&m_FollowContext, [this] {
            if (CExposureSeries* pShown = m_Session.Series()) m_Services.pExifDock->UpdateExif(pShown->m_pMaster);
        });
}

void PostProcessingWorkflow::UpdatePostProcessing(CPostProcessing* pPostProcessing, HDRPresetGroupBox* pPresetGroupBox)
{
    HDRPresetTimerStopHelper pause;
    m_Session.SetPhase(CProjectSession::ePresetsPhase);
    m_Services.pPreview->SetRefreshButtonEnabled(false);
    // A null chain (no tile picked) clears the highlights and renders nothing.
    if (!pPostProcessing) {
        if (m_Services.pExposureDock) m_Services.pExposureDock->resetLabelHighlights();
        return;
    }
    const std::shared_ptr<void> busy = m_Session.Busy();
    HDRProgressThread progress(1, m_Session.ProgressDelay());
    OpenToneMappingCategory();
    // Without real-time mode the forced flag makes the three-argument overload render both the
    // tile and the main picture, even when the picked chain is already current.
    if (!COptions::getInstance()->m_bRealTimeMode) pPostProcessing->bForceUpdate = true;
    UpdatePostProcessing(pPostProcessing, pPresetGroupBox, false);
}

void PostProcessingWorkflow::UpdatePostProcessing(CPostProcessing* pPostProcessing, HDRPresetGroupBox* pPresetGroupBox,
                                         bool bPreview)
{
    HDRPresetTimerStopHelper pause;
    if (m_Services.pExposureDock) m_Services.pExposureDock->resetLabelHighlights();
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

    // The main picture. The run needs only the panel's shared settings; the panel's rows and
    // the histogram follow once the picture is painted.
    bool bRan = false;
    if (m_Services.pPostProcessingDock) m_Services.pPostProcessingDock->GiveSharedSettings(pPostProcessing);
    // Only a different chain or a forced one runs. Example: picking the current tile again in
    // real-time mode runs nothing and only lets the panel follow.
    if (pPostProcessing != m_Session.Chain() || pPostProcessing->bForceUpdate) {
        if (RunChain(pPostProcessing, QSize(), bPreview, bPreview)) {
            m_Services.pPreview->SetPixmap(CPostProcessing::CreatePixmap(true, bPreview));
            bRan = true;
        }
    }
    // Every tile's calculated mark is cleared, then only the picked tile is marked.
    if (m_Services.pPresetsDock) m_Services.pPresetsDock->resetCalculatedStates();
    if (pPresetGroupBox) pPresetGroupBox->m_bCalculated = true;
    m_Session.SetChain(pPostProcessing);
    // With the histogram view shown, a non-preview call sets the pixmap from the result buffer
    // again, even when nothing ran.
    if (!bPreview && m_Services.pPreview->IsHistogram()) m_Services.pPreview->SetPixmap(CPostProcessing::CreatePixmap(true, false));
    // Cleared so that the next pick of the same chain is no longer forced.
    pPostProcessing->bForceUpdate = false;
    // The histogram is requested only after an actual run, because otherwise the buffer may hold
    // another chain's result.
    FollowPicture(true, bRan);
}

void PostProcessingWorkflow::FollowPicture(bool bPanel, bool bHistogram)
{
    // Flags are OR-ed, so requests merge. Example: an edit asking for the panel only and then a
    // run asking for both give one follow-up doing both. The series recorded is always the latest.
    m_bPanelPending = m_bPanelPending || bPanel;
    m_bHistogramPending = m_bHistogramPending || bHistogram;
    m_pFollowSeries = m_Session.Series();
    if (m_bFollowPosted) return;
    m_bFollowPosted = true;
    AfterPaint::Post(&m_FollowContext, [this] {
        m_bFollowPosted = false;
        // The panel shows the chain current by now, the histogram the result buffer's last run
        // unless another series came in between.
        if (std::exchange(m_bPanelPending, false) && m_Services.pPostProcessingDock)
            m_Services.pPostProcessingDock->SetCurrentPostProcessing(m_Session.Chain());
        // A series opened or closed between the post and the paint drops the histogram request.
        if (std::exchange(m_bHistogramPending, false) && m_Session.Series() &&
            m_Session.Series() == m_pFollowSeries)
            m_Session.RequestChainHistogram();
    });
}

void PostProcessingWorkflow::UpdateCurrentPostProcessing()
{
    HDRPresetTimerStopHelper pause;
    m_Session.SetPhase(CProjectSession::ePostProcessingPhase);
    CPostProcessing* pChain = m_Session.Chain();
    HDRPresetGroupBox* pTile = m_Services.pPresetsDock ? m_Services.pPresetsDock->GetSelectedPresetGroupBox() : nullptr;
    // Without real-time mode nothing renders: the refresh button waits for it, and the tile's
    // buttons light only for an edit that is not global. bGlobalChanged is kept, so a later
    // refresh still sees it.
    if (!COptions::getInstance()->m_bRealTimeMode) {
        m_Services.pPreview->SetRefreshButtonEnabled(true);
        if (pTile && pChain && !pChain->bGlobalChanged) EnableTileButtons(pTile);
        return;
    }
    if (!pChain) return;
    unsigned short* pBuffer = nullptr;
    QSize size;
    if (!WorkingPicture(pBuffer, size, false)) return;
    // Example: a forced refresh with no edit has bForceUpdate set and bChanged clear, so it
    // renders but does not enable the tile's buttons.
    const bool bRender = pChain->bChanged || pChain->bForceUpdate;
    const bool bEnableTile = pChain->bChanged && !pChain->bGlobalChanged;
    // The main picture first: the tile is a thumbnail of the same edit and may follow.
    if (bRender) {
        const std::shared_ptr<void> busy = m_Session.Busy();
        HDRProgressThread progress(1, m_Session.ProgressDelay());
        OpenToneMappingCategory();
        if (RunChain(pChain, QSize(), false, false)) ShowChainResult();
    }
    if (pTile) {
        // Runs after the busy token and progress of the main render have ended.
        if (bRender && RunChain(pChain, pTile->m_pLabel->size(), true, false)) pTile->UpdateLabelPixmap();
        if (bEnableTile) EnableTileButtons(pTile);
    }
    // Reached only in real-time mode or through RefreshChain, so the global-edit mark lasts until
    // a rendering pass.
    pChain->bGlobalChanged = false;
}

void PostProcessingWorkflow::PresetCombineClicked()
{
    HDRPresetTimerStopHelper pause;
    if (m_Services.pPresetCombineWindow) m_Services.pPresetCombineWindow->exec();
}

bool PostProcessingWorkflow::RefreshChain()
{
    if (IsHDRPhase(m_Services.window, m_Session)) return false;
    const bool bRealTime = COptions::getInstance()->m_bRealTimeMode;
    // Turns on real-time mode and the forced flag only for this call so that
    // UpdateCurrentPostProcessing renders, then restores the mode. The flag ends cleared even if
    // it was set before. With no chain it only sets the phase, yet it still returns true.
    COptions::getInstance()->m_bRealTimeMode = true;
    if (m_Session.Chain()) m_Session.Chain()->bForceUpdate = true;
    UpdateCurrentPostProcessing();
    COptions::getInstance()->m_bRealTimeMode = bRealTime;
    if (m_Session.Chain()) m_Session.Chain()->bForceUpdate = false;
    return true;
}

bool PostProcessingWorkflow::ChainResultForSaving(unsigned short*& pPicture, int& iWidth, int& iHeight, bool bJustRun)
{
    // False only in the HDR phase, so the caller takes the picture from the fusion there; every
    // other outcome is true, with a null picture when there is nothing to save.
    if (IsHDRPhase(m_Services.window, m_Session)) return false;
    pPicture = nullptr;
    CPostProcessing* pChain = m_Session.Chain();
    if (!pChain || !m_Session.Series()) return true;  // nothing to save; the caller says so
    unsigned short* pSource = nullptr;
    QSize size;
    if (!WorkingPicture(pSource, size, false)) return true;
    // The buffer must hold this chain's result at the working size with every edit applied
    // (a waiting refresh means an edit is not in it, unless the chain has just run).
    if (CPostProcessing::GetBuffer() == nullptr || CPostProcessing::GetBufferSize() != size ||
        m_pBufferChain != pChain || pChain->bChanged ||
        (!bJustRun && m_Services.pPreview->GetRefreshButtonEnabled())) {
        HDRPresetTimerStopHelper pause;
        OpenToneMappingCategory();
        if (!RunChain(pChain, QSize(), false, false)) return true;
        ShowChainResult();
        // The run has just applied every edit, so no refresh is waiting any more.
        m_Services.pPreview->SetRefreshButtonEnabled(false);
    }
    pPicture = CPostProcessing::GetBuffer();
    iWidth = size.width();
    iHeight = size.height();
    return true;
}
