/*
 * Drives the paint tool bar and turns preview strokes into changes to the exposures' manual weight
 * maps. The colour, size and tool actions stay mutually exclusive and each calls
 * StartWeightmapPainting, which sets the preview's paint mode from the checked tool, stamp, size
 * and colour. Painting mode keeps the "edit weight maps" switch and the paint tool bar's
 * visibility in step, and it re-enables colours and tools through WeightColorSelected. A finished
 * stroke comes to DrawEnded, which writes the painted exposure's map, or every exposure's map when
 * stamping. It then marks the session modified and fuses the series again under a busy token. The
 * session's end-painting and colour-update requests arrive through connections owned by
 * m_Subscriptions.
 */
#include "app/weightpainting.h"

#include "session/projectsession.h"

#include <QAction>
#include <QElapsedTimer>
#include <QSignalBlocker>
#include <QToolBar>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <thread>
#include <vector>

#include "app/weightstroke.h"
#include "calc/KQ_calc.h"
#include "dialogs/hdrrawdevelopmentwindow.h"
#include "panels/hdrexposuredockwidget.h"
#include "panels/hdrimagepreview.h"
#include "series/KQ_deghost.h"
#include "series/alignmentthreads.h"
#include "series/exposureseries.h"
#include "widgets/hdrprogresswindow.h"
#include "services/options.h"
#include "widgets/hdrcursor.h"
#include "widgets/hdrdialogs.h"
#include "widgets/hdrdockwidget.h"
#include "widgets/hdrslider.h"

namespace {

// Gives the Ja/Nein buttons of the weight questions a minimum size of 50 by 20 pixels.
const char* const kQuestionStyle = "QPushButton{min-width:50px; min-height: 20px}";

double Ms(const QElapsedTimer& timer)
{
    return double(timer.nsecsElapsed()) / 1.0e6;
}

}  // namespace

WeightPainting::WeightPainting(CProjectSession& session, SActions actions, SServices services)
    : m_Session(session), m_Actions(actions), m_Services(std::move(services))
{
    // m_Subscriptions is the context object, so both connections are dropped when this object and
    // its member are destroyed and the lambdas never run on a dead this.
    QObject::connect(&m_Session, &CProjectSession::endPaintingRequested, &m_Subscriptions, [this] { EndPaintMode(); });
    QObject::connect(&m_Session, &CProjectSession::weightColorUpdateRequested, &m_Subscriptions,
                     [this] { WeightColorSelected(false); });
}

// ---------------------------------------------------------------------------------------
// Exclusive choice

void WeightPainting::SelectExclusive(QAction* pSender, QAction* const* ppGroup, int iCount)
{
    // A sender outside the group is ignored, so a foreign action changes nothing.
    if (std::find(ppGroup, ppGroup + iCount, pSender) == ppGroup + iCount) return;
    // The group acts like radio buttons: checking one entry unchecks every other entry.
    if (pSender->isChecked()) {
        for (int i = 0; i < iCount; ++i)
            if (ppGroup[i] != pSender) ppGroup[i]->setChecked(false);
    } else {
        // The checked entry cannot be deselected by clicking it.
        pSender->setChecked(true);
    }
}

void WeightPainting::ColorSelect(QAction* pSender)
{
    // The order gives red index 0, green 1 and blue 2, the same indices CheckedWeightColor uses.
    QAction* const colours[3] = {m_Actions.pColorRed, m_Actions.pColorGreen, m_Actions.pColorBlue};
    SelectExclusive(pSender, colours, 3);
    // The preview's paint mode is set again so that the new colour mask or brush size takes effect
    // at once.
    StartWeightmapPainting(true);
}

void WeightPainting::SizeSelect(QAction* pSender)
{
    QAction* const sizes[5] = {m_Actions.pSizeSmall, m_Actions.pSizeSmallMedium, m_Actions.pSizeMedium, m_Actions.pSizeMediumLarge,
                               m_Actions.pSizeLarge};
    SelectExclusive(pSender, sizes, 5);
    StartWeightmapPainting(true);
}

void WeightPainting::ToolSelected(QAction* pTool)
{
    // Checking a tool unchecks the other three and allows the stamp form. Unchecking the active
    // tool leaves no tool checked, so the stamp is cleared and disabled and the preview stops
    // painting.
    if (pTool->isChecked()) {
        for (QAction* pOther : {m_Actions.pBrush, m_Actions.pSoften, m_Actions.pFlat, m_Actions.pErase})
            if (pOther != pTool) pOther->setChecked(false);
        m_Actions.pStamp->setEnabled(true);
        StartWeightmapPainting(true);
    } else {
        m_Actions.pStamp->setChecked(false);
        m_Actions.pStamp->setEnabled(false);
        StartWeightmapPainting(false);
    }
}

void WeightPainting::Brush()
{
    ToolSelected(m_Actions.pBrush);
}

void WeightPainting::Soften()
{
    ToolSelected(m_Actions.pSoften);
}

void WeightPainting::Flat()
{
    ToolSelected(m_Actions.pFlat);
}

void WeightPainting::Erase()
{
    // The eraser has no stamp form.
    if (m_Actions.pErase->isChecked())
        for (QAction* pOther : {m_Actions.pBrush, m_Actions.pSoften, m_Actions.pFlat}) pOther->setChecked(false);
    m_Actions.pStamp->setChecked(false);
    m_Actions.pStamp->setEnabled(false);
    // The preview paints only while the eraser stays checked; the stamp is off in both branches.
    StartWeightmapPainting(m_Actions.pErase->isChecked());
}

void WeightPainting::Stamp()
{
    StartWeightmapPainting(true);
}

CExposure* WeightPainting::WeightColorExposure(int iColor) const
{
    // Without a dock every colour maps to null, so WeightColorSelected then disables all three
    // colours.
    return m_Services.pExposureDock ? m_Services.pExposureDock->GetExposureByWeightColor(EWeightColor(iColor)) : nullptr;
}

int WeightPainting::CheckedWeightColor() const
{
    if (m_Actions.pColorBlue->isChecked()) return 2;
    if (m_Actions.pColorGreen->isChecked()) return 1;
    if (m_Actions.pColorRed->isChecked()) return 0;
    return -1;
}

float WeightPainting::CheckedBrushFactor() const
{
    const QAction* const sizes[5] = {m_Actions.pSizeSmall, m_Actions.pSizeSmallMedium, m_Actions.pSizeMedium,
                                     m_Actions.pSizeMediumLarge, m_Actions.pSizeLarge};
    // The index of the checked size goes to SizeFactor; for example, Medium checked gives
    // SizeFactor(2).
    for (int i = 0; i < 5; ++i)
        if (sizes[i]->isChecked()) return WeightStroke::SizeFactor(i);
    return 1.0f;
}

// ---------------------------------------------------------------------------------------
// Painting mode

bool WeightPainting::IsPaintingMode() const
{
    return m_Actions.pEditWeightMaps && m_Actions.pEditWeightMaps->isChecked();
}

void WeightPainting::StartWeightmapPainting(bool bStart)
{
    // Without a preview there is no paint mode to set.
    if (!m_Services.pPreview) return;
    const bool bTool = m_Actions.pBrush->isChecked() || m_Actions.pSoften->isChecked() || m_Actions.pFlat->isChecked() ||
                       m_Actions.pErase->isChecked();
    // The preview paints only while painting mode is on.
    if (!bStart || !bTool || !IsPaintingMode()) {
        // Switching painting off still passes the arrow cursor, factor 1 and a zero colour mask.
        m_Services.pPreview->EnablePaintMode(false, HDRCursor::Arrow, 1.0f, 0, 0, 0);
        return;
    }
    const bool bStamp = m_Actions.pStamp->isChecked();
    // The de-ghost cursor is the fallback; since the other three tools pick their own cursors, it
    // is used only for the eraser.
    const QCursor* pCursor = &HDRCursor::DeGhost.Get();
    if (m_Actions.pBrush->isChecked())
        pCursor = &(bStamp ? HDRCursor::PaintStamp : HDRCursor::Paint).Get();
    else if (m_Actions.pSoften->isChecked())
        pCursor = &(bStamp ? HDRCursor::SmoothStamp : HDRCursor::Smooth).Get();
    else if (m_Actions.pFlat->isChecked())
        pCursor = &(bStamp ? HDRCursor::ClearStamp : HDRCursor::Clear).Get();
    // Each checked colour sends 255 on its channel; for example, green alone gives the mask (0,
    // 255, 0).
    m_Services.pPreview->EnablePaintMode(true, *pCursor, CheckedBrushFactor(), m_Actions.pColorRed->isChecked() ? 255u : 0u,
                                     m_Actions.pColorGreen->isChecked() ? 255u : 0u,
                                     m_Actions.pColorBlue->isChecked() ? 255u : 0u);
}

void WeightPainting::EditWeightMaps(QObject* pSender, bool bToolBarPaintVisible)
{
    if (pSender == m_Services.pPaintToolBar) {
        // The tool bar shown or hidden by other means than the painting switch (its entry in
        // the tool-bar menu, a window that lost its series): it is visible exactly while
        // painting mode is on, so a hidden bar ends painting mode and a bar shown without it
        // is hidden again.
        if (bToolBarPaintVisible == IsPaintingMode()) return;
        // Signals are blocked so hiding the bar does not report a visibility change through the
        // bar's own signals while it is being corrected here.
        if (bToolBarPaintVisible) {
            const QSignalBlocker block(m_Services.pPaintToolBar);
            m_Services.pPaintToolBar->hide();
            return;
        }
        // A hidden bar ends painting here directly: the switch is unchecked, the preview stops
        // painting, the dock's colours are cleared and the result is shown.
        m_Actions.pEditWeightMaps->setChecked(false);
        StartWeightmapPainting(false);
        if (m_Services.pExposureDock) m_Services.pExposureDock->ClearAllWeightColors();
        m_Session.RequestResultShown();
        return;
    }
    // Any sender other than the switch turns painting on. Only the switch itself passes
    // bFromAction, which lets SetPaintingMode auto-select the dock's colours.
    const bool bFromAction = pSender == m_Actions.pEditWeightMaps;
    SetPaintingMode(bFromAction ? m_Actions.pEditWeightMaps->isChecked() : true, bFromAction);
}

void WeightPainting::SetPaintingMode(bool bOn, bool bFromAction)
{
    // The limit display and heatmap are reset, and the exposure display is requested, in both
    // directions before the mode changes.
    m_Services.pPreview->DisableShowLimits();
    m_Services.pPreview->EnableShowHeatmap();
    m_Session.RequestExposureDisplay(false, true, false);

    if (bOn) {
        if (!IsHDRPhase(m_Services.window, m_Session)) m_Session.RequestExposureEditing();
        // Only the switch auto-selects colours; the path from WeightColorSelected(true) arrives
        // with bFromAction false.
        if (bFromAction && m_Services.pExposureDock) m_Services.pExposureDock->AutoSelectWeightColors();
        // WeightColorSelected(false) re-enables the colours and tools and re-applies the checked
        // tool without calling SetPaintingMode again.
        WeightColorSelected(false);
    } else {
        StartWeightmapPainting(false);
    }

    {
        // The bar's visibility follows the switch, with its signals blocked so EditWeightMaps is
        // not re-entered from the bar.
        const QSignalBlocker block(m_Services.pPaintToolBar);
        m_Services.pPaintToolBar->setVisible(m_Actions.pEditWeightMaps->isChecked());
    }
    // When the bar ends up hidden, which means painting mode is off, the dock's weight colours are
    // cleared.
    if (m_Services.pPaintToolBar->isHidden() && m_Services.pExposureDock) m_Services.pExposureDock->ClearAllWeightColors();
    if (!m_Actions.pPostProcessing->isChecked()) m_Session.RequestExposureDisplay(true, true, false);
    if (m_Services.pExposureDock) {
        m_Services.pExposureDock->raise();
        m_Services.pExposureDock->show();
    }
}

void WeightPainting::WeightColorSelected(bool bStartPaintMode)
{
    QAction* const colours[3] = {m_Actions.pColorRed, m_Actions.pColorGreen, m_Actions.pColorBlue};
    bool bAnyEnabled = false;
    for (int i = 0; i < 3; ++i) {
        // A colour is enabled only while the dock gives it an exposure.
        colours[i]->setEnabled(WeightColorExposure(i) != nullptr);
        bAnyEnabled = bAnyEnabled || colours[i]->isEnabled();
    }

    // A new colour is chosen when none is checked or when a checked colour lost its exposure. For
    // example, if red is checked but has no exposure and green has one, green is triggered as if
    // clicked.
    bool bPickAnew = true;
    for (QAction* pColour : colours)
        if (pColour->isChecked()) bPickAnew = false;
    for (QAction* pColour : colours)
        if (pColour->isChecked() && !pColour->isEnabled()) bPickAnew = true;
    if (bPickAnew) {
        for (QAction* pColour : colours)
            if (pColour->isEnabled()) {
                pColour->activate(QAction::Trigger);
                break;
            }
    }

    // With a usable colour and no checked tool, every tool is enabled and the stamp stays
    // disabled. Otherwise the checked tool's handler runs again and resets the preview's paint
    // mode.
    if (bAnyEnabled) {
        if (!m_Actions.pBrush->isChecked() && !m_Actions.pSoften->isChecked() && !m_Actions.pFlat->isChecked() &&
            !m_Actions.pErase->isChecked()) {
            for (QAction* pTool : {m_Actions.pBrush, m_Actions.pSoften, m_Actions.pFlat, m_Actions.pErase}) pTool->setEnabled(true);
            m_Actions.pStamp->setEnabled(false);
        } else if (m_Actions.pBrush->isChecked()) {
            Brush();
        } else if (m_Actions.pSoften->isChecked()) {
            Soften();
        } else if (m_Actions.pErase->isChecked()) {
            Erase();
        } else {
            Flat();
        }
        // SetPaintingMode is called directly with bFromAction false, so the dock's colours are not
        // auto-selected a second time.
        if (bStartPaintMode && !m_Actions.pEditWeightMaps->isChecked()) {
            m_Actions.pEditWeightMaps->setChecked(true);
            SetPaintingMode(true, false);
        }
    } else {
        // With no usable colour, every tool, including the stamp, is unchecked and disabled.
        for (QAction* pTool : {m_Actions.pBrush, m_Actions.pStamp, m_Actions.pSoften, m_Actions.pFlat, m_Actions.pErase}) {
            pTool->setChecked(false);
            pTool->setEnabled(false);
        }
        StartWeightmapPainting(false);
    }
    m_Session.RequestResultShown();
}

void WeightPainting::EndPaintMode()
{
    // Outside painting mode this does nothing.
    if (!IsPaintingMode()) return;
    if (m_Actions.pEditWeightMaps->isEnabled()) {
        // Triggering the enabled switch unchecks it and runs its handlers, as a click would.
        m_Actions.pEditWeightMaps->activate(QAction::Trigger);
    } else {
        // A disabled action ignores triggers; the mode ends all the same.
        m_Actions.pEditWeightMaps->setChecked(false);
        SetPaintingMode(false, true);
    }
}

void WeightPainting::DrawQuit()
{
    // Every tool is unchecked and the stamp is disabled, but the tools stay enabled for the next
    // choice.
    for (QAction* pTool : {m_Actions.pBrush, m_Actions.pStamp, m_Actions.pSoften, m_Actions.pFlat, m_Actions.pErase})
        pTool->setChecked(false);
    m_Actions.pStamp->setEnabled(false);
    StartWeightmapPainting(false);
}

// ---------------------------------------------------------------------------------------
// Strokes

void WeightPainting::DrawEnded(const QVarLengthArray<QPoint, 256>& PointList, float fBrushSize)
{
    // A stroke is dropped unpainted, and nothing is fused, unless several things hold. There must
    // be a series with exposures, a checked colour whose exposure is still in that series, a
    // checked tool and a finite, positive brush size.
    CExposureSeries* pSeries = m_Session.Series();
    if (!pSeries || pSeries->m_Exposures.isEmpty()) return;
    const int iColour = CheckedWeightColor();
    CExposure* pPainted = iColour >= 0 ? WeightColorExposure(iColour) : nullptr;
    if (!pPainted || !pSeries->Exists(pPainted)) return;
    enum ETool { eBrush, eSoften, eFlat, eErase } eTool;
    if (m_Actions.pBrush->isChecked())
        eTool = eBrush;
    else if (m_Actions.pSoften->isChecked())
        eTool = eSoften;
    else if (m_Actions.pFlat->isChecked())
        eTool = eFlat;
    else if (m_Actions.pErase->isChecked())
        eTool = eErase;
    else
        return;
    if (!std::isfinite(fBrushSize) || fBrushSize <= 0.0f) return;
    // Stamping writes every exposure of the series; the eraser never stamps.
    const bool bStamp = m_Actions.pStamp->isChecked() && eTool != eErase;

    WeightStroke::SView view;
    view.iZoomPercent = m_Services.pPreview->GetZoom();
    view.iSizeMode = KQ_UI_GetImageSizeMode();
    view.bPreviewMode = COptions::getInstance()->m_bPreviewMode;
    view.fPreviewScale = KQ_UI_GetPreviewScalingFactor();
    int iSkipped = 0;
    // The label points become full-size and preview coordinates by way of the zoom, size mode,
    // preview mode and preview scale; iSkipped receives the count printed as skipped.
    const QVector<WeightStroke::SPoint> points = WeightStroke::PaintedPoints(PointList, view, iSkipped);
    const float fFullRadius = WeightStroke::FullRadius(fBrushSize);
    const float fPreviewRadius = WeightStroke::PreviewRadius(fBrushSize, view.fPreviewScale);
    const int n = int(pSeries->m_Exposures.size());
    // When stamping, exposures other than the painted one get StampStrength, which is derived from
    // BrushStrength and the exposure count n.
    const float fStampStrength = WeightStroke::StampStrength(WeightStroke::BrushStrength, n);
    const int iPainted = int(points.size());

    QElapsedTimer timer;
    timer.start();
    if (eTool == eBrush || eTool == eSoften) {
        // Each map takes the stroke's dabs in order on one thread, so no two threads write one
        // map. A thread per dab cost far more than the dab itself.
        const int iThreads = std::max(1, eTool == eBrush ? KQ_UI_getPossibleThreadsFromMemorySize(100, 100, 1)
                                                         : KQ_UI_getPossibleThreadsFromMemorySize(
                                                               unsigned(fBrushSize) + 70, unsigned(fBrushSize) + 70, 5));
        // Captures by reference are safe here because every helper thread is joined before those
        // locals leave scope.
        auto paintMap = [&](CExposure* e) {
            const float fStrength = e == pPainted ? WeightStroke::BrushStrength : fStampStrength;
            for (const WeightStroke::SPoint& point : points) {
                const float fx = float(point.full.x()), fy = float(point.full.y());
                if (eTool == eBrush)
                    KQ_UI_BrushPaint(e->m_iWidth, e->m_iHeight, e->m_pManualWeightMap, fx, fy, fFullRadius, fStrength);
                else
                    KQ_UI_BrushSmooth(e->m_iWidth, e->m_iHeight, e->m_pManualWeightMap, fx, fy, fFullRadius);
            }
        };
        std::vector<CExposure*> maps;
        for (CExposure* e : pSeries->m_Exposures)
            if (e == pPainted || bStamp) maps.push_back(e);
        // Maps are painted in batches of iThreads. For example, 7 maps and 3 threads give [0,3),
        // [3,6) and [6,7). The current thread paints each batch's first map, and the batch is
        // joined before the next starts.
        for (size_t iFirst = 0; iFirst < maps.size(); iFirst += size_t(iThreads)) {
            const size_t iEnd = std::min(maps.size(), iFirst + size_t(iThreads));
            std::vector<std::thread> helpers;
            for (size_t i = iFirst + 1; i < iEnd; ++i) helpers.emplace_back(paintMap, maps[i]);
            paintMap(maps[iFirst]);
            for (std::thread& helper : helpers) helper.join();
        }
        const double dMs = Ms(timer);
        std::printf(eTool == eBrush ? "%6.4f ms Paint %d Brushes to MWeight, %d skipped\n"
                                    : "%6.4f ms Smooth %d Brushes to MWeight, %d skipped\n",
                    dMs, iPainted, iSkipped);
        // A stroke with no painted points prints 0 instead of dividing by zero.
        std::printf("%6.4f ms per Brush\n", iPainted > 0 ? dMs / iPainted : 0.0);

        // The dabs changed only the full-size maps: their previews are rebuilt from them.
        timer.restart();
        {
            // Each changed exposure gets one eAlignManualPreview job. Process runs them, and the
            // scheduler ends with the block before the time is printed.
            CAlignmentScheduler scheduler(KQ_UI_getPossibleThreadsFromMemorySize(100, 100, 1));
            for (CExposure* e : pSeries->m_Exposures) {
                if (e != pPainted && !bStamp) continue;
                scheduler.Enqueue(eAlignManualPreview)->m_pExposure = e;
            }
            scheduler.Process();
        }
        std::printf("%6.4f ms Zoom MWeight\n", Ms(timer));
    } else {
        // Flat and erase are cheap and write both map sizes directly.
        for (const WeightStroke::SPoint& point : points) {
            for (CExposure* e : pSeries->m_Exposures) {
                if (e != pPainted && !bStamp) continue;
                // Each point is applied to every affected exposure, at the preview radius on the
                // preview map and at the full radius on the full-size map.
                const float fPx = float(point.preview.x()), fPy = float(point.preview.y());
                const float fFx = float(point.full.x()), fFy = float(point.full.y());
                if (eTool == eFlat) {
                    KQ_UI_BrushFlat(e->m_iPreviewWidth, e->m_iPreviewHeight, e->m_pPreviewManualWeightMap, fPx, fPy,
                                    fPreviewRadius);
                    KQ_UI_BrushFlat(e->m_iWidth, e->m_iHeight, e->m_pManualWeightMap, fFx, fFy, fFullRadius);
                } else {
                    // Erasing is BrushPaint at EraseStrength.
                    KQ_UI_BrushPaint(e->m_iPreviewWidth, e->m_iPreviewHeight, e->m_pPreviewManualWeightMap, fPx,
                                     fPy, fPreviewRadius, WeightStroke::EraseStrength);
                    KQ_UI_BrushPaint(e->m_iWidth, e->m_iHeight, e->m_pManualWeightMap, fFx, fFy, fFullRadius,
                                     WeightStroke::EraseStrength);
                }
            }
        }
        const double dMs = Ms(timer);
        if (eTool == eFlat) {
            std::printf("%6.4f ms Flat %d Brushes to MWeight, %d skipped\n", dMs, iPainted, iSkipped);
            std::printf("%6.4f ms per Brush\n", iPainted > 0 ? dMs / iPainted : 0.0);
        } else {
            std::printf("%6.4f ms Erase %d Brushes to MWeight, %d skipped\n", dMs, iPainted, iSkipped);
        }
    }
    // Flushing makes the timing lines appear at once, even when standard output goes to the
    // start-up log.
    std::fflush(stdout);

    // The maps are part of the project, whether or not the fusion below computes.
    m_Session.MarkModified();
    {
        // The busy token and progress window last through the fusion and are released when the
        // block ends, before the display is requested. HDR's result is not checked, so the display
        // is requested either way.
        const std::shared_ptr<void> busy = m_Session.Busy();
        HDRProgressThread progress(1, m_Session.ProgressDelay());
        pSeries->HasStateChanged(true);
        pSeries->HDR();
    }
    m_Session.RequestExposureDisplay(true, true, true);
}

// ---------------------------------------------------------------------------------------
// Whole maps

bool WeightPainting::AskWeightQuestion(const QString& strTitle, const QString& strText)
{
    // The answer is YesClicked after the modal exec; any other way of closing the box counts as
    // no.
    HDRMessageBox box(m_Services.pParent, QMessageBox::Question, strTitle, strText, tr("Ja"), tr("Nein"));
    box.setStyleSheet(kQuestionStyle);
    box.exec();
    return box.YesClicked();
}

void WeightPainting::EraseFull()
{
    // The checkable action works as a one-shot button: an unchecking trigger is ignored, and the
    // action is unchecked at the end whatever the answer, so the next click asks again.
    if (!m_Actions.pFullErase->isChecked()) return;
    if (AskWeightQuestion(tr("Weightmaps löschen"), tr("Sollen die aktuellen Gewichte wirklich gelöscht werden?")) &&
        m_Session.Series()) {
        CExposureSeries* pSeries = m_Session.Series();
        bool bComputed = false;
        {
            const std::shared_ptr<void> busy = m_Session.Busy();
            HDRProgressThread progress(1, 0);
            pSeries->ClearManualWeightmaps();
            m_Session.MarkModified();
            bComputed = pSeries->HDR();
        }
        // The display is refreshed only when HDR reports that it computed.
        if (bComputed) m_Session.RequestExposureDisplay(false, true, true);
    }
    m_Actions.pFullErase->setChecked(false);
}

void WeightPainting::DeGhostFull()
{
    if (!m_Actions.pFullDeGhost->isChecked()) return;
    if (AskWeightQuestion(tr("automatische Geisterbildkorrektur"),
                          tr("Sollen die aktuellen Gewichte wirklich gelöscht und durch eine automatische "
                             "Geisterbildkorrektur ersetzt werden?")) &&
        m_Session.Series()) {
        CExposureSeries* pSeries = m_Session.Series();
        // The strength comes from the raw window's de-ghosting slider, or 0.5 when the window or
        // slider is absent.
        const float fStrength = m_Services.pRawWindow && m_Services.pRawWindow->m_pDeGhostStrengthSlider
                                    ? m_Services.pRawWindow->m_pDeGhostStrengthSlider->GetValueF()
                                    : 0.5f;
        bool bComputed = false;
        {
            const std::shared_ptr<void> busy = m_Session.Busy();
            HDRProgressThread progress(2, 0);
            // The manual maps are cleared before CalcDeGhostWeights computes new weights at
            // fStrength, and both happen inside the busy block ahead of the fusion.
            pSeries->ClearManualWeightmaps();
            pSeries->CalcDeGhostWeights(fStrength);
            m_Session.MarkModified();
            bComputed = pSeries->HDR();
        }
        if (bComputed) m_Session.RequestExposureDisplay(false, true, true);
    }
    m_Actions.pFullDeGhost->setChecked(false);
}
