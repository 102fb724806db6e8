// The HDR phase: edits of the series, its fusion and the display of result, exposures and
// histograms.
#include "app/hdrphaseworkflow.h"

#include <QAction>
#include <QCheckBox>
#include <QIcon>
#include <QScrollArea>
#include <QToolBar>

#include "widgets/hdrprogresswindow.h"
#include "services/options.h"
#include "calc/KQ_calc.h"
#include "dialogs/hdrrawdevelopmentwindow.h"
#include "panels/hdrexifdockwidget.h"
#include "panels/hdrexposuredockwidget.h"
#include "panels/hdrhistogramdockwidget.h"
#include "panels/hdrimagepreview.h"
#include "postprocessing/hdrpresetsdockwidget.h"
#include "chains/postprocessing.h"
#include "series/exposureseries.h"
#include "session/projectsession.h"
#include "widgets/hdrslider.h"

// Every connection uses m_Subscriptions as its context object, so Qt drops the connections once
// that object is destroyed and no handler runs on a destroyed workflow.
HDRPhaseWorkflow::HDRPhaseWorkflow(CProjectSession& session, SActions actions, SServices services)
    : m_Session(session), m_Actions(actions), m_Services(std::move(services))
{
    // The fusion request carries a bool pointer that the handler fills with the outcome of RunHDR.
    QObject::connect(&m_Session, &CProjectSession::fusionRequested, &m_Subscriptions,
                     [this](bool* pbFused) { *pbFused = RunHDR(); });
    QObject::connect(&m_Session, &CProjectSession::refreshRequested, &m_Subscriptions, [this] { RefreshClicked(); });
    QObject::connect(&m_Session, &CProjectSession::exposureDisplayRequested, &m_Subscriptions,
                     [this](bool bKeep, bool bRedraw, bool bThumbnailsOnly) {
                         UpdateExposureDisplay(bKeep, bRedraw, bThumbnailsOnly);
                     });
    // A null picture with bPostProcessed set draws the histogram of the post-processing chain into
    // the dock at the dock label's size.
    QObject::connect(&m_Session, &CProjectSession::chainHistogramRequested, &m_Subscriptions,
                     [this] { UpdateHistogramDisplay(nullptr, true, -1, -1, true); });
    QObject::connect(&m_Session, &CProjectSession::resultShownRequested, &m_Subscriptions, [this] { ShowResultImage(); });
    // A closed series leaves an empty display.
    QObject::connect(&m_Session, &CProjectSession::seriesReplaced, &m_Subscriptions, [this](CExposureSeries* pSeries) {
        // Only a null series clears the display; a new non-null series is not displayed from here.
        if (!pSeries) UpdateExposureDisplay(false, true, false);
    });
    QObject::connect(&m_Session, &CProjectSession::workingSizeResultRequested, &m_Subscriptions,
                     [this] { RecomputeAtWorkingSize(); });
}

QSize HDRPhaseWorkflow::PreviewViewportSize() const
{
    // Without a preview or its scroll area an invalid QSize is returned.
    if (!m_Services.pPreview || !m_Services.pPreview->m_pScrollArea) return QSize();
    return m_Services.pPreview->m_pScrollArea->viewport()->size();
}

CExposure* HDRPhaseWorkflow::WeightColor(int iColor) const
{
    // The colour index is cast to EWeightColor; without an exposure dock no exposure is found.
    return m_Services.pExposureDock ? m_Services.pExposureDock->GetExposureByWeightColor(EWeightColor(iColor)) : nullptr;
}

CExposureSeries* HDRPhaseWorkflow::Series() const
{
    return m_Session.Series();
}

CExposure* HDRPhaseWorkflow::Shown() const
{
    return m_Session.ShownExposure();
}

bool HDRPhaseWorkflow::ShownColour() const
{
    return m_Session.ShownExposureColour();
}

// The preview's viewport size is passed to the series before fusing; the result is announced only
// when HDR succeeds, otherwise false is returned with nothing announced.
bool HDRPhaseWorkflow::RunHDR()
{
    if (!Series()) return false;
    Series()->SetViewportSize(PreviewViewportSize());
    if (!Series()->HDR()) return false;
    m_Session.AnnounceResult();
    return true;
}

// Outside real-time mode nothing is computed and the refresh button is enabled so the user can
// start fusion by hand.
void HDRPhaseWorkflow::Recompute(bool bKeepShownExposure, bool bRedraw, bool bThumbnailsOnly)
{
    if (!COptions::getInstance()->m_bRealTimeMode) {
        m_Services.pPreview->SetRefreshButtonEnabled(true);
        return;
    }
    bool bComputed = false;
    {
        // The busy token and the progress window live only in this block, so both end before the
        // display is updated.
        const std::shared_ptr<void> busy = m_Session.Busy();
        HDRProgressThread progress(1, m_Session.ProgressDelay());
        bComputed = RunHDR();
    }
    // A failed fusion leaves the current display untouched.
    if (bComputed) UpdateExposureDisplay(bKeepShownExposure, bRedraw, bThumbnailsOnly);
}

// ---------------------------------------------------------------------------------------
// Slots of the exposure panel

void HDRPhaseWorkflow::ActivateExposure(CExposure* pExposure, bool bActive)
{
    // Exists rejects pointers no longer in the series; the phase is set to the exposure phase in
    // every case.
    if (pExposure && Series() && Series()->Exists(pExposure)) {
        Series()->RememberState();
        pExposure->m_bActive = bActive;
        Recompute(false, true, false);
    }
    m_Session.SetPhase(CProjectSession::eExposurePhase);
}

void HDRPhaseWorkflow::DeleteExposure(CExposure* pExposure)
{
    if (pExposure && Series() && Series()->Exists(pExposure)) {
        // Weight colours are cleared and the shown exposure is dropped before removal, so nothing
        // refers to the exposure while it is being removed.
        if (m_Services.pExposureDock) m_Services.pExposureDock->ClearAllWeightColors();
        // Painting has no colour left to paint with.
        m_Session.RequestWeightColorUpdate();
        if (Shown() == pExposure) m_Session.SetShownExposure(nullptr, ShownColour());
        {
            const std::shared_ptr<void> busy = m_Session.Busy();
            HDRProgressThread progress(1, m_Session.ProgressDelay());
            // Removal runs under the busy token with a one-step progress window.
            Series()->Remove(pExposure, true, false);
        }
        UpdateExposureDisplay(false, true, false);
        // The display was just rebuilt from the reduced series, so no refresh is pending.
        m_Services.pPreview->SetRefreshButtonEnabled(false);
    }
    m_Session.SetPhase(CProjectSession::eExposurePhase);
}

void HDRPhaseWorkflow::GlobalWeightChanged(CExposure* pExposure, float fGlobalWeight)
{
    if (pExposure && Series() && Series()->Exists(pExposure)) {
        // -1 marks a weight a preset has just set: its own slider update keeps the preset.
        if (pExposure->m_fGlobalWeight != -1.0f) {
            if (m_Services.pExposureDock) m_Services.pExposureDock->ResetPresetToIndex(0);
        }
        Series()->RememberState();
        pExposure->m_fGlobalWeight = fGlobalWeight;
        // The remembered state is compared with the current one; an unchanged weight triggers no
        // recomputation.
        if (Series()->HasStateChanged(false)) Recompute(true, true, true);
    }
    m_Session.SetPhase(CProjectSession::eExposurePhase);
}

void HDRPhaseWorkflow::SynExposureValueChanged(CExposure* pExposure, float fExposureValue)
{
    // An unchanged exposure value does nothing except set the phase.
    if (pExposure && Series() && Series()->Exists(pExposure) &&
        pExposure->m_fExposureValue != fExposureValue) {
        const bool bRealTime = COptions::getInstance()->m_bRealTimeMode;
        Series()->RememberState();
        bool bRan = false;
        bool bComputed = false;
        {
            const std::shared_ptr<void> busy = m_Session.Busy();
            // Two progress steps: re-exposing and then fusing.
            HDRProgressThread progress(2, m_Session.ProgressDelay());
            // A synthetic exposure is rebuilt from the master; a real one is re-exposed, and if it
            // is the master its synthetic exposures are rebuilt from it.
            if (pExposure->m_bSynthetic) {
                pExposure->Synthetic(Series()->m_pMaster, fExposureValue);
            } else {
                pExposure->ReExpose(fExposureValue);
                if (pExposure->m_bMaster) Series()->UpdateSynthetics();
            }
            if (bRealTime) {
                bRan = true;
                bComputed = RunHDR();
            }
        }
        // The display is updated when fusion was not attempted (real-time off) or succeeded; a
        // failed fusion in real-time mode leaves it as it was.
        if (!bRan || bComputed) UpdateExposureDisplay(true, true, true);
        if (Shown()) UpdateHistogram();
        // Without real-time mode the change awaits a manual refresh.
        if (!bRealTime) m_Services.pPreview->SetRefreshButtonEnabled(true);
    }
    m_Session.SetPhase(CProjectSession::eExposurePhase);
}

void HDRPhaseWorkflow::DisplayExposureWeightmap(CExposure* pExposure)
{
    DisplayExposure(pExposure, false);
}

void HDRPhaseWorkflow::DisplayExposureColour(CExposure* pExposure)
{
    DisplayExposure(pExposure, true);
}

// A second click on what is shown goes back to the result.
void HDRPhaseWorkflow::DisplayExposure(CExposure* pExposure, bool bColour)
{
    if (pExposure && Series() && Series()->Exists(pExposure)) {
        // For example, clicking an exposure's colour view twice returns to the result, while
        // switching from its weight map to its colour view shows the colour view.
        if (Shown() == pExposure && ShownColour() == bColour) {
            ShowResultImage();
        } else {
            // -1, -1 asks for the pixmap at its default size.
            m_Services.pPreview->SetPixmap(bColour ? pExposure->CreatePixmap(-1, -1)
                                                   : pExposure->CreatePixmapFromWeightmap(-1, -1));
            m_Session.SetShownExposure(pExposure, bColour);
            // The exposure's own histogram goes to the dock, and its EXIF data to the EXIF dock if
            // there is one.
            UpdateHistogramDisplay(pExposure, false, -1, -1, true);
            if (m_Services.pExifDock) m_Services.pExifDock->UpdateExif(pExposure);
        }
    }
    m_Session.SetPhase(CProjectSession::eExposurePhase);
}

// ---------------------------------------------------------------------------------------
// Operator panel and preview buttons

void HDRPhaseWorkflow::OperatorUpdated()
{
    if (Series()) {
        Series()->RememberState();
        // The operator settings are requested before the state is compared, so the comparison sees
        // the new settings.
        m_Session.RequestOperatorSettings();
        // A shown weight map stays and shows the new operator; a shown picture gives way.
        if (Series()->HasStateChanged(false)) Recompute(!ShownColour(), true, true);
    }
    m_Session.SetPhase(CProjectSession::eOperatorPhase);
}

void HDRPhaseWorkflow::RefreshClicked()
{
    // Fusion runs only in the HDR phase, with exposures present and a refresh pending; the chain
    // refresh request and disabling the button happen in every case.
    if (IsHDRPhase(m_Services.window, m_Session)) {
        if (Series() && !Series()->m_Exposures.isEmpty() && m_Services.pPreview->GetRefreshButtonEnabled()) {
            {
                const std::shared_ptr<void> busy = m_Session.Busy();
                HDRProgressThread progress(1, m_Session.ProgressDelay());
                RunHDR();
            }
            UpdateExposureDisplay(true, true, true);
        }
    }
    m_Session.RequestChainRefresh();
    m_Services.pPreview->SetRefreshButtonEnabled(false);
}

void HDRPhaseWorkflow::RealTimeModeToggled(bool bEnabled)
{
    // The option is set first; enabling real-time mode runs a pending refresh at once, while
    // disabling it just clears the refresh button.
    COptions::getInstance()->m_bRealTimeMode = bEnabled;
    if (bEnabled)
        RefreshClicked();
    else
        m_Services.pPreview->SetRefreshButtonEnabled(false);
}

// Requires a series. Outside the HDR phase the current chain is rerun after fusion, with two
// progress steps instead of one; the result is the chain run's outcome, or false when there is no
// chain.
bool HDRPhaseWorkflow::RecomputeAtWorkingSize()
{
    // The current chain is redone at the new working size too.
    CPostProcessing* pChain = !IsHDRPhase(m_Services.window, m_Session) ? m_Session.Chain() : nullptr;
    const std::shared_ptr<void> busy = m_Session.Busy();
    HDRProgressThread progress(pChain ? 2 : 1, m_Session.ProgressDelay());
    Series()->HasStateChanged(true);
    RunHDR();
    if (!pChain) return false;
    // The tone-mapping category and its message are set up before the chain runs so its progress
    // appears under that title.
    HDRProgressThread::OpenCategory(eProgressToneMapping, false);
    HDRProgressThread::AddMessage(eProgressToneMapping, tr("Berechne Post Processing"), eMessageInfo);
    HDRProgressThread::SetTitle(ProgressWindowTitle(ProgressTitle::ToneMapping));
    return m_Session.RequestChainRun(pChain);
}

void HDRPhaseWorkflow::PreviewModeToggled(bool bEnabled)
{
    // The preset timer stays paused while this method runs.
    HDRPresetTimerStopHelper pause;
    COptions::getInstance()->m_bPreviewMode = bEnabled;
    if (Series() && !Series()->m_Exposures.isEmpty()) {
        // When the chain ran its result is shown; otherwise the fused result is redisplayed.
        if (RecomputeAtWorkingSize())
            m_Session.RequestChainResultDisplay();
        else
            UpdateExposureDisplay(true, true, true);
        m_Services.pPreview->SetRefreshButtonEnabled(false);
        // After the size change the preview is shown at actual size.
        m_Services.pPreview->actualSizeClicked();
    }
}

void HDRPhaseWorkflow::ShowLimitsClicked()
{
    if (!Series()) return;
    // The preview is redrawn only in the HDR phase; in other phases the gallery is restarted
    // instead under a busy token.
    UpdateExposureDisplay(true, IsHDRPhase(m_Services.window, m_Session), false);
    if (!IsHDRPhase(m_Services.window, m_Session)) {
        HDRPresetTimerStopHelper pause;
        const std::shared_ptr<void> busy = m_Session.Busy();
        HDRProgressThread progress(1, m_Session.ProgressDelay());
        m_Session.RequestGalleryRestart();
    }
}

void HDRPhaseWorkflow::GeometryClicked()
{
    if (!Series()) return;
    {
        const std::shared_ptr<void> busy = m_Session.Busy();
        // Outside the HDR phase a second progress step covers the gallery restart.
        HDRProgressThread progress(IsHDRPhase(m_Services.window, m_Session) ? 1 : 2, m_Session.ProgressDelay());
        Series()->HasStateChanged(true);
        RunHDR();
        UpdateExposureDisplay(true, IsHDRPhase(m_Services.window, m_Session), true);
        if (!IsHDRPhase(m_Services.window, m_Session)) m_Session.RequestGalleryRestart();
    }
}

void HDRPhaseWorkflow::AlignFromPreview(bool bScroll, bool bDetail)
{
    if (!Series()) return;
    // Without a raw development window these defaults apply: radius 0.5, precision 0.5, cropping
    // on.
    float fRadius = 0.5f;
    float fPrecision = 0.5f;
    bool bCrop = true;
    if (const HDRRAWDevelopmentWindow* pRaw = m_Services.pRawWindow) {
        fRadius = pRaw->m_pAlignSearchRadiusSlider->GetValueF();
        fPrecision = pRaw->m_pAlignPrecisionSlider->GetValueF();
        bCrop = pRaw->m_pAutoCropCheckBox->isChecked();
    }
    // The lower half of each slider is compressed into 0.2 .. 0.5.
    if (fRadius < 0.5f) fRadius = 0.6f * fRadius + 0.2f;
    if (fPrecision < 0.5f) fPrecision = 0.6f * fPrecision + 0.2f;
    {
        const std::shared_ptr<void> busy = m_Session.Busy();
        HDRProgressThread progress(IsHDRPhase(m_Services.window, m_Session) ? 2 : 3, ProgressWindowTitle(ProgressTitle::Align), 0);
        // The scroll and detail flags fill the first two alignment flags; the third flag and
        // multi-pass are off, and no single exposure is passed.
        m_Services.align(*Series(), bScroll, bDetail, false, fRadius, fPrecision, bCrop, false, nullptr);
        Series()->HasStateChanged(true);
        RunHDR();
        UpdateExposureDisplay(true, IsHDRPhase(m_Services.window, m_Session), true);
        if (!IsHDRPhase(m_Services.window, m_Session)) m_Session.RequestGalleryRestart();
    }
}

void HDRPhaseWorkflow::ShowHeatmapClicked()
{
    if (!Series()) return;
    {
        const std::shared_ptr<void> busy = m_Session.Busy();
        // Half the usual progress delay is used here.
        HDRProgressThread progress(1, m_Session.ProgressDelay() / 2);
        Series()->HasStateChanged(true);
        RunHDR();
    }
    UpdateExposureDisplay(true, IsHDRPhase(m_Services.window, m_Session), true);
}

// ---------------------------------------------------------------------------------------
// Display

void HDRPhaseWorkflow::ShowResultInPreview()
{
    // While the paint tool bar is visible the weight maps of the coloured exposures are
    // blended into the result (visible as far as the window is concerned, so also while the
    // window is minimised).
    if (m_Services.pPaintToolBar->isVisibleTo(m_Services.pWindow))
        m_Services.pPreview->SetPixmap(Series()->CreatePixmapWeighted(
            -1, -1, m_Services.pPreview->GetWeightSliderValue(), WeightColor(0), WeightColor(1),
            WeightColor(2)));
    else
        m_Services.pPreview->SetPixmap(Series()->CreatePixmap(-1, -1));
}

// With no series or no exposures the preview and dock are cleared, the result actions and the
// paint tool bar are disabled or hidden, and the histogram icon is reset; otherwise the shown
// exposure is kept or replaced by the result and the actions are enabled.
void HDRPhaseWorkflow::UpdateExposureDisplay(bool bKeepShownExposure, bool bRedraw, bool bThumbnailsOnly)
{
    if (!Series() || Series()->m_Exposures.isEmpty()) {
        m_Services.pPreview->Clear();
        if (m_Services.pExposureDock) m_Services.pExposureDock->UpdateDisplay(nullptr, bThumbnailsOnly);
        if (m_Services.pExposureDock) m_Services.pExposureDock->resetLabelHighlights();
        m_Session.SetShownExposure(nullptr, ShownColour());
        // Sending the result is disabled in both branches of this method.
        for (QAction* pAction : {m_Actions.pEditExposureLatitude, m_Actions.pSaveResultImage, m_Actions.pSendResultImageTo, m_Actions.pEditWeightMaps})
            pAction->setEnabled(false);
        m_Services.pPaintToolBar->hide();
        for (QAction* pAction : {m_Actions.pPostProcessing, m_Actions.pShowExif, m_Actions.pShowHistogram, m_Actions.pShowHistogramMenu})
            pAction->setEnabled(false);
        // The themed icon replaces any histogram thumbnail set earlier.
        m_Actions.pShowHistogram->setIcon(QIcon::fromTheme("histogramm", QIcon()));
        return;
    }

    // A kept exposure must still belong to the series; if not, the result is shown instead.
    if (bKeepShownExposure && Shown() && Series()->Exists(Shown())) {
        if (bRedraw) {
            // A shown colour view is redrawn without touching the histogram; a shown weight map
            // also refreshes the dock histogram.
            if (ShownColour()) {
                m_Services.pPreview->SetPixmap(Shown()->CreatePixmap(-1, -1));
            } else {
                m_Services.pPreview->SetPixmap(Shown()->CreatePixmapFromWeightmap(-1, -1));
                UpdateHistogramDisplay(Shown(), false, -1, -1, true);
            }
        }
    } else {
        if (bRedraw) {
            ShowResultInPreview();
            UpdateHistogramDisplay(Series(), false, -1, -1, true);
        }
        // Whatever was shown before, no single exposure counts as shown from here on.
        m_Session.SetShownExposure(nullptr, ShownColour());
        if (m_Services.pExposureDock) m_Services.pExposureDock->resetLabelHighlights();
    }

    if (m_Services.pExposureDock) m_Services.pExposureDock->UpdateDisplay(Series(), bThumbnailsOnly);
    for (QAction* pAction : {m_Actions.pEditExposureLatitude, m_Actions.pSaveResultImage, m_Actions.pEditWeightMaps, m_Actions.pPostProcessing,
                             m_Actions.pShowExif, m_Actions.pShowHistogram, m_Actions.pShowHistogramMenu})
        pAction->setEnabled(true);
    // Sending stays disabled even when a result exists.
    m_Actions.pSendResultImageTo->setEnabled(false);
}

void HDRPhaseWorkflow::ShowResultImage()
{
    // The EXIF dock shows the master's data while the fused result is shown.
    if (Series() && !Series()->m_Exposures.isEmpty()) {
        ShowResultInPreview();
        if (m_Services.pExifDock) m_Services.pExifDock->UpdateExif(Series()->m_pMaster);
        UpdateHistogramDisplay(Series(), false, -1, -1, true);
        m_Session.SetShownExposure(nullptr, ShownColour());
    }
    if (m_Services.pExposureDock) m_Services.pExposureDock->resetLabelHighlights();
    // Preset highlights are reset only while the presets dock is visible.
    if (m_Services.pPresetsDock && m_Services.pPresetsDock->isVisible()) m_Services.pPresetsDock->resetLabelHighlights();
}

// When no picture is given and bPostProcessed is false, both pixmaps stay null: the target
// receives an empty pixmap and the action icon is left unchanged.
void HDRPhaseWorkflow::UpdateHistogramDisplay(IExposure* pPicture, bool bPostProcessed, int iWidth, int iHeight,
                                           bool bToDock)
{
    HDRHistogramDockWidget* pDock = m_Services.pHistogramDock;
    // -1, -1 with the dock as target: the dock label's size.
    if (bToDock && pDock && iWidth < 0 && iHeight < 0) {
        iWidth = pDock->m_pHistogramLabel->width();
        iHeight = pDock->m_pHistogramLabel->height();
    }
    // Without a dock, all four channels are drawn and the histogram is not cumulative.
    const bool bLum = pDock ? pDock->m_pLuminanceCheckBox->isChecked() : true;
    const bool bRed = pDock ? pDock->m_pRedCheckBox->isChecked() : true;
    const bool bGreen = pDock ? pDock->m_pGreenCheckBox->isChecked() : true;
    const bool bBlue = pDock ? pDock->m_pBlueCheckBox->isChecked() : true;
    const bool bCumulative = pDock ? pDock->m_pCumulativeCheckBox->isChecked() : false;

    QPixmap large;
    QPixmap icon;
    if (pPicture) {
        large = pPicture->CreateHistogram(iWidth, iHeight, bLum, bRed, bGreen, bBlue, bCumulative);
        // The 32 by 28 copy becomes the histogram action's icon.
        icon = pPicture->CreateHistogram(32, 28, bLum, bRed, bGreen, bBlue, bCumulative);
    } else if (bPostProcessed) {
        large = CPostProcessing::CreateHistogram(iWidth, iHeight, bLum, bRed, bGreen, bBlue, bCumulative);
        icon = CPostProcessing::CreateHistogram(32, 28, bLum, bRed, bGreen, bBlue, bCumulative);
    }

    if (bToDock) {
        if (pDock) pDock->SetPixmap(large);
    } else {
        m_Services.pPreview->SetPixmap(large);
    }
    // A null icon keeps the action's previous icon.
    if (!icon.isNull()) m_Actions.pShowHistogram->setIcon(QIcon(icon));
}

void HDRPhaseWorkflow::UpdateHistogram()
{
    if (!Series()) return;
    if (!IsHDRPhase(m_Services.window, m_Session)) {
        if (!m_Session.Chain()) return;
        UpdateHistogramDisplay(nullptr, true, -1, -1, true);
        if (m_Services.pPreview->IsHistogram()) ShowHistogram();
        return;
    }
    // The shown exposure is used if there is one; otherwise the series itself, as an IExposure,
    // supplies the fused histogram.
    IExposure* pPicture = Shown() ? static_cast<IExposure*>(Shown()) : Series();
    UpdateHistogramDisplay(pPicture, false, -1, -1, true);
    if (m_Services.pPreview->IsHistogram()) ShowHistogram();
}

void HDRPhaseWorkflow::ShowHistogram()
{
    if (!Series()) return;
    if (!IsHDRPhase(m_Services.window, m_Session)) {
        if (!m_Session.Chain()) return;
        const bool bPreview = COptions::getInstance()->m_bPreviewMode;
        // Outside the HDR phase the full-view histogram takes the preview size in preview mode and
        // the full image size otherwise.
        UpdateHistogramDisplay(nullptr, true, bPreview ? Series()->m_iPreviewWidth : Series()->m_iWidth,
                               bPreview ? Series()->m_iPreviewHeight : Series()->m_iHeight, false);
        m_Services.pPreview->SetIsHistogram(true);
        return;
    }
    IExposure* pPicture = Shown() ? static_cast<IExposure*>(Shown()) : Series();
    // In the HDR phase the histogram fills the preview at its default size, and the preview is
    // marked as showing a histogram.
    UpdateHistogramDisplay(pPicture, false, -1, -1, false);
    m_Services.pPreview->SetIsHistogram(true);
}
