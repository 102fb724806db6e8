// Weight-map painting: the paint tool bar with its colours, tools and sizes, entering and
// leaving painting mode, and the strokes the preview hands over, which are painted into the
// exposures' manual weight-offset maps before the series is fused again.
#include <QAction>
#include <QElapsedTimer>
#include <QIcon>
#include <QSignalBlocker>
#include <QSizePolicy>
#include <QToolBar>
#include <QWidget>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <thread>
#include <vector>

#include "app/hdrmainwindow.h"
#include "services/hdrprogresswindow.h"
#include "services/options.h"
#include "services/shortcuts.h"
#include "app/weightstroke.h"
#include "calc/KQ_calc.h"
#include "dialogs/hdrrawdevelopmentwindow.h"
#include "panels/hdrexposuredockwidget.h"
#include "panels/hdrimagepreview.h"
#include "series/KQ_deghost.h"
#include "series/alignmentthreads.h"
#include "widgets/hdrcursor.h"
#include "widgets/hdrdialogs.h"
#include "widgets/hdrdockwidget.h"
#include "widgets/hdrslider.h"

namespace {

const char* const kQuestionStyle = "QPushButton{min-width:50px; min-height: 20px}";

double Ms(const QElapsedTimer& timer)
{
    return double(timer.nsecsElapsed()) / 1.0e6;
}

}  // namespace

// ---------------------------------------------------------------------------------------
// Actions and tool bar

void HDRMainWindow::createActionsPaint()
{
    struct SPaintAction {
        QAction** ppAction;
        const char* szKey;
        const char* szIcon;
        void (HDRMainWindow::*pSlot)();
    };
    const SPaintAction actions[] = {
        {&paintColorRedAct, QT_TR_NOOP("paintColorRedAct"), "PaintRed", &HDRMainWindow::paintColorSelect},
        {&paintColorGreenAct, QT_TR_NOOP("paintColorGreenAct"), "PaintGreen", &HDRMainWindow::paintColorSelect},
        {&paintColorBlueAct, QT_TR_NOOP("paintColorBlueAct"), "PaintBlue", &HDRMainWindow::paintColorSelect},
        {&paintBrushAct, QT_TR_NOOP("paintBrushAct"), "PaintBrush", &HDRMainWindow::paintBrush},
        {&paintSoftenAct, QT_TR_NOOP("paintSoftenAct"), "PaintSoften", &HDRMainWindow::paintSoften},
        {&paintFlatAct, QT_TR_NOOP("paintFlatAct"), "PaintFlat", &HDRMainWindow::paintFlat},
        {&paintStampAct, QT_TR_NOOP("paintStampAct"), "PaintStamp", &HDRMainWindow::paintStamp},
        {&paintEraseAct, QT_TR_NOOP("paintEraseAct"), "PaintErase", &HDRMainWindow::paintErase},
        {&paintSizeSmallAct, QT_TR_NOOP("paintSizeSmallAct"), "PaintSmall", &HDRMainWindow::paintSizeSelect},
        {&paintSizeSmallMediumAct, QT_TR_NOOP("paintSizeSmallMediumAct"), "PaintSmallMedium",
         &HDRMainWindow::paintSizeSelect},
        {&paintSizeMediumAct, QT_TR_NOOP("paintSizeMediumAct"), "PaintMedium", &HDRMainWindow::paintSizeSelect},
        {&paintSizeMediumLargeAct, QT_TR_NOOP("paintSizeMediumLargeAct"), "PaintMediumLarge",
         &HDRMainWindow::paintSizeSelect},
        {&paintSizeLargeAct, QT_TR_NOOP("paintSizeLargeAct"), "PaintLarge", &HDRMainWindow::paintSizeSelect},
        {&paintFullDeGhostAct, QT_TR_NOOP("paintFullDeGhostAct"), "PaintDeGhostFull", &HDRMainWindow::paintDeGhostFull},
        {&paintFullEraseAct, QT_TR_NOOP("paintFullEraseAct"), "PaintEraseFull", &HDRMainWindow::paintEraseFull},
    };
    HDRShortcutFile file;
    file.SetGroup("PaintToolBar");
    for (const SPaintAction& entry : actions) {
        QAction* pAction = new QAction(QIcon::fromTheme(QString::fromLatin1(entry.szIcon), QIcon()),
                                       "<qt>" + tr(entry.szKey) + "</qt>", this);
        pAction->setObjectName(QString::fromLatin1(entry.szKey));
        pAction->setCheckable(true);
        pAction->setChecked(false);
        connect(pAction, &QAction::triggered, this, entry.pSlot);
        *entry.ppAction = pAction;
        file.setShortcut(pAction, QString::fromLatin1(entry.szKey));
    }
    paintSizeMediumAct->setChecked(true);
    connect(editWeightMapsAct, &QAction::triggered, this, qOverload<>(&HDRMainWindow::editWeightMaps));
    // Nothing to paint with until an exposure holds a weight colour.
    for (QAction* pAction : {paintColorRedAct, paintColorGreenAct, paintColorBlueAct, paintBrushAct, paintSoftenAct,
                             paintFlatAct, paintStampAct, paintEraseAct})
        pAction->setEnabled(false);
}

void HDRMainWindow::createToolBarPaint()
{
    m_pPaintToolBar = new QToolBar(this);
    m_pPaintToolBar->setObjectName("toolBarPaint");
    m_pPaintToolBar->setOrientation(Qt::Horizontal);
    m_pPaintToolBar->setToolButtonStyle(Qt::ToolButtonIconOnly);
    m_pPaintToolBar->setIconSize(QSize(32, 32));
    m_pPaintToolBar->toggleViewAction()->setEnabled(true);
    m_pPaintToolBar->setWindowTitle(tr("Zeichenutensilien"));
    m_pPaintToolBar->setAllowedAreas(Qt::TopToolBarArea | Qt::BottomToolBarArea);
    m_pPaintToolBar->hide();
    connect(m_pPaintToolBar, &QToolBar::visibilityChanged, this, qOverload<bool>(&HDRMainWindow::editWeightMaps));

    QWidget* pSpacer = new QWidget(m_pPaintToolBar);
    pSpacer->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Expanding);
    pSpacer->setStyleSheet("QWidget { background: transparent; }");
    m_pPaintToolBar->addWidget(pSpacer);
    for (QAction* pAction : {paintColorRedAct, paintColorGreenAct, paintColorBlueAct}) m_pPaintToolBar->addAction(pAction);
    m_pPaintToolBar->addSeparator();
    for (QAction* pAction : {paintBrushAct, paintSoftenAct, paintFlatAct, paintStampAct, paintEraseAct})
        m_pPaintToolBar->addAction(pAction);
    m_pPaintToolBar->addSeparator();
    for (QAction* pAction :
         {paintSizeSmallAct, paintSizeSmallMediumAct, paintSizeMediumAct, paintSizeMediumLargeAct, paintSizeLargeAct})
        m_pPaintToolBar->addAction(pAction);
    m_pPaintToolBar->addSeparator();
    m_pPaintToolBar->addAction(paintFullDeGhostAct);
    m_pPaintToolBar->addAction(paintFullEraseAct);
    // The preview appends its weight-blending controls when it is built.
}

// ---------------------------------------------------------------------------------------
// Exclusive choice

void HDRMainWindow::SelectExclusive(QAction* pSender, QAction* const* ppGroup, int iCount)
{
    if (std::find(ppGroup, ppGroup + iCount, pSender) == ppGroup + iCount) return;
    if (pSender->isChecked()) {
        for (int i = 0; i < iCount; ++i)
            if (ppGroup[i] != pSender) ppGroup[i]->setChecked(false);
    } else {
        // The checked entry cannot be deselected by clicking it.
        pSender->setChecked(true);
    }
}

void HDRMainWindow::paintColorSelect()
{
    QAction* const colours[3] = {paintColorRedAct, paintColorGreenAct, paintColorBlueAct};
    SelectExclusive(qobject_cast<QAction*>(sender()), colours, 3);
    startWeightmapPainting(true);
}

void HDRMainWindow::paintSizeSelect()
{
    QAction* const sizes[5] = {paintSizeSmallAct, paintSizeSmallMediumAct, paintSizeMediumAct, paintSizeMediumLargeAct,
                               paintSizeLargeAct};
    SelectExclusive(qobject_cast<QAction*>(sender()), sizes, 5);
    startWeightmapPainting(true);
}

void HDRMainWindow::PaintToolSelected(QAction* pTool)
{
    if (pTool->isChecked()) {
        for (QAction* pOther : {paintBrushAct, paintSoftenAct, paintFlatAct, paintEraseAct})
            if (pOther != pTool) pOther->setChecked(false);
        paintStampAct->setEnabled(true);
        startWeightmapPainting(true);
    } else {
        paintStampAct->setChecked(false);
        paintStampAct->setEnabled(false);
        startWeightmapPainting(false);
    }
}

void HDRMainWindow::paintBrush()
{
    PaintToolSelected(paintBrushAct);
}

void HDRMainWindow::paintSoften()
{
    PaintToolSelected(paintSoftenAct);
}

void HDRMainWindow::paintFlat()
{
    PaintToolSelected(paintFlatAct);
}

void HDRMainWindow::paintErase()
{
    // The eraser has no stamp form.
    if (paintEraseAct->isChecked())
        for (QAction* pOther : {paintBrushAct, paintSoftenAct, paintFlatAct}) pOther->setChecked(false);
    paintStampAct->setChecked(false);
    paintStampAct->setEnabled(false);
    startWeightmapPainting(paintEraseAct->isChecked());
}

void HDRMainWindow::paintStamp()
{
    startWeightmapPainting(true);
}

int HDRMainWindow::CheckedWeightColor() const
{
    if (paintColorBlueAct->isChecked()) return 2;
    if (paintColorGreenAct->isChecked()) return 1;
    if (paintColorRedAct->isChecked()) return 0;
    return -1;
}

float HDRMainWindow::CheckedBrushFactor() const
{
    const QAction* const sizes[5] = {paintSizeSmallAct, paintSizeSmallMediumAct, paintSizeMediumAct,
                                     paintSizeMediumLargeAct, paintSizeLargeAct};
    for (int i = 0; i < 5; ++i)
        if (sizes[i]->isChecked()) return WeightStroke::SizeFactor(i);
    return 1.0f;
}

// ---------------------------------------------------------------------------------------
// Painting mode

bool HDRMainWindow::IsPaintingMode() const
{
    return editWeightMapsAct && editWeightMapsAct->isChecked();
}

void HDRMainWindow::startWeightmapPainting(bool bStart)
{
    if (!m_pImagePreview) return;
    const bool bTool = paintBrushAct->isChecked() || paintSoftenAct->isChecked() || paintFlatAct->isChecked() ||
                       paintEraseAct->isChecked();
    // The preview paints only while painting mode is on.
    if (!bStart || !bTool || !IsPaintingMode()) {
        m_pImagePreview->EnablePaintMode(false, HDRCursor::Arrow, 1.0f, 0, 0, 0);
        return;
    }
    const bool bStamp = paintStampAct->isChecked();
    const QCursor* pCursor = &HDRCursor::DeGhost.Get();
    if (paintBrushAct->isChecked())
        pCursor = &(bStamp ? HDRCursor::PaintStamp : HDRCursor::Paint).Get();
    else if (paintSoftenAct->isChecked())
        pCursor = &(bStamp ? HDRCursor::SmoothStamp : HDRCursor::Smooth).Get();
    else if (paintFlatAct->isChecked())
        pCursor = &(bStamp ? HDRCursor::ClearStamp : HDRCursor::Clear).Get();
    m_pImagePreview->EnablePaintMode(true, *pCursor, CheckedBrushFactor(), paintColorRedAct->isChecked() ? 255u : 0u,
                                     paintColorGreenAct->isChecked() ? 255u : 0u,
                                     paintColorBlueAct->isChecked() ? 255u : 0u);
}

void HDRMainWindow::editWeightMaps()
{
    editWeightMaps(true);
}

void HDRMainWindow::editWeightMaps(bool bToolBarPaintVisible)
{
    QObject* pSender = sender();
    if (pSender == m_pPaintToolBar) {
        // The tool bar shown or hidden by other means than the painting switch (its entry in
        // the tool-bar menu, a window that lost its series): it is visible exactly while
        // painting mode is on, so a hidden bar ends painting mode and a bar shown without it
        // is hidden again.
        if (bToolBarPaintVisible == IsPaintingMode()) return;
        if (bToolBarPaintVisible) {
            const QSignalBlocker block(m_pPaintToolBar);
            m_pPaintToolBar->hide();
            return;
        }
        editWeightMapsAct->setChecked(false);
        startWeightmapPainting(false);
        if (m_pExposureSeriesDock) m_pExposureSeriesDock->ClearAllWeightColors();
        showResultImage();
        return;
    }
    const bool bFromAction = pSender == editWeightMapsAct;
    SetPaintingMode(bFromAction ? editWeightMapsAct->isChecked() : true, bFromAction);
}

void HDRMainWindow::SetPaintingMode(bool bOn, bool bFromAction)
{
    m_pImagePreview->DisableShowLimits();
    m_pImagePreview->EnableShowHeatmap();
    updateExposureDisplay(false, true, false);

    if (bOn) {
        if (!IsHDRPhase()) editExposureLatitude();
        if (bFromAction && m_pExposureSeriesDock) m_pExposureSeriesDock->AutoSelectWeightColors();
        weightColorSelected(false);
    } else {
        startWeightmapPainting(false);
    }

    {
        const QSignalBlocker block(m_pPaintToolBar);
        m_pPaintToolBar->setVisible(editWeightMapsAct->isChecked());
    }
    if (m_pPaintToolBar->isHidden() && m_pExposureSeriesDock) m_pExposureSeriesDock->ClearAllWeightColors();
    if (!postProcessingAct->isChecked()) updateExposureDisplay(true, true, false);
    if (HDRDockWidget* pDock = DockWidget(eSlotExposure)) {
        pDock->raise();
        pDock->show();
    }
}

void HDRMainWindow::weightColorSelected()
{
    weightColorSelected(true);
}

void HDRMainWindow::weightColorSelected(bool bStartPaintMode)
{
    QAction* const colours[3] = {paintColorRedAct, paintColorGreenAct, paintColorBlueAct};
    bool bAnyEnabled = false;
    for (int i = 0; i < 3; ++i) {
        colours[i]->setEnabled(ExposureDockWeightColor(i) != nullptr);
        bAnyEnabled = bAnyEnabled || colours[i]->isEnabled();
    }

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

    if (bAnyEnabled) {
        if (!paintBrushAct->isChecked() && !paintSoftenAct->isChecked() && !paintFlatAct->isChecked() &&
            !paintEraseAct->isChecked()) {
            for (QAction* pTool : {paintBrushAct, paintSoftenAct, paintFlatAct, paintEraseAct}) pTool->setEnabled(true);
            paintStampAct->setEnabled(false);
        } else if (paintBrushAct->isChecked()) {
            paintBrush();
        } else if (paintSoftenAct->isChecked()) {
            paintSoften();
        } else if (paintEraseAct->isChecked()) {
            paintErase();
        } else {
            paintFlat();
        }
        if (bStartPaintMode && !editWeightMapsAct->isChecked()) {
            editWeightMapsAct->setChecked(true);
            SetPaintingMode(true, false);
        }
    } else {
        for (QAction* pTool : {paintBrushAct, paintStampAct, paintSoftenAct, paintFlatAct, paintEraseAct}) {
            pTool->setChecked(false);
            pTool->setEnabled(false);
        }
        startWeightmapPainting(false);
    }
    showResultImage();
}

void HDRMainWindow::endPaintMode()
{
    if (!IsPaintingMode()) return;
    if (editWeightMapsAct->isEnabled()) {
        editWeightMapsAct->activate(QAction::Trigger);
    } else {
        // A disabled action ignores triggers; the mode ends all the same.
        editWeightMapsAct->setChecked(false);
        SetPaintingMode(false, true);
    }
}

void HDRMainWindow::weightDrawQuit()
{
    for (QAction* pTool : {paintBrushAct, paintStampAct, paintSoftenAct, paintFlatAct, paintEraseAct})
        pTool->setChecked(false);
    paintStampAct->setEnabled(false);
    startWeightmapPainting(false);
}

// ---------------------------------------------------------------------------------------
// Strokes

void HDRMainWindow::weightDrawEnded(QVarLengthArray<QPoint, 256> PointList, f32 fBrushSize)
{
    CExposureSeries* pSeries = m_pExposureSeries;
    if (!pSeries || pSeries->m_Exposures.isEmpty()) return;
    const int iColour = CheckedWeightColor();
    CExposure* pPainted = iColour >= 0 ? ExposureDockWeightColor(iColour) : nullptr;
    if (!pPainted || !pSeries->Exists(pPainted)) return;
    enum ETool { eBrush, eSoften, eFlat, eErase } eTool;
    if (paintBrushAct->isChecked())
        eTool = eBrush;
    else if (paintSoftenAct->isChecked())
        eTool = eSoften;
    else if (paintFlatAct->isChecked())
        eTool = eFlat;
    else if (paintEraseAct->isChecked())
        eTool = eErase;
    else
        return;
    if (!std::isfinite(fBrushSize) || fBrushSize <= 0.0f) return;
    const bool bStamp = paintStampAct->isChecked() && eTool != eErase;

    WeightStroke::SView view;
    view.iZoomPercent = m_pImagePreview->GetZoom();
    view.iSizeMode = KQ_UI_GetImageSizeMode();
    view.bPreviewMode = COptions::getInstance()->m_bPreviewMode;
    view.fPreviewScale = KQ_UI_GetPreviewScalingFactor();
    int iSkipped = 0;
    const QVector<WeightStroke::SPoint> points = WeightStroke::PaintedPoints(PointList, view, iSkipped);
    const float fFullRadius = WeightStroke::FullRadius(fBrushSize);
    const float fPreviewRadius = WeightStroke::PreviewRadius(fBrushSize, view.fPreviewScale);
    const int n = int(pSeries->m_Exposures.size());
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
        std::printf("%6.4f ms per Brush\n", iPainted > 0 ? dMs / iPainted : 0.0);

        // The dabs changed only the full-size maps: their previews are rebuilt from them.
        timer.restart();
        {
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
                const float fPx = float(point.preview.x()), fPy = float(point.preview.y());
                const float fFx = float(point.full.x()), fFy = float(point.full.y());
                if (eTool == eFlat) {
                    KQ_UI_BrushFlat(e->m_iPreviewWidth, e->m_iPreviewHeight, e->m_pPreviewManualWeightMap, fPx, fPy,
                                    fPreviewRadius);
                    KQ_UI_BrushFlat(e->m_iWidth, e->m_iHeight, e->m_pManualWeightMap, fFx, fFy, fFullRadius);
                } else {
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
    std::fflush(stdout);

    {
        BusyScope busy(this);
        HDRProgressThread progress(1, getProgressThreadDelay());
        pSeries->HasStateChanged(true);
        pSeries->HDR();
    }
    updateExposureDisplay(true, true, true);
}

// ---------------------------------------------------------------------------------------
// Whole maps

bool HDRMainWindow::AskWeightQuestion(const QString& strTitle, const QString& strText)
{
    HDRMessageBox box(this, QMessageBox::Question, strTitle, strText, tr("Ja"), tr("Nein"));
    box.setStyleSheet(kQuestionStyle);
    box.exec();
    return box.YesClicked();
}

void HDRMainWindow::paintEraseFull()
{
    if (!paintFullEraseAct->isChecked()) return;
    if (AskWeightQuestion(tr("Weightmaps löschen"), tr("Sollen die aktuellen Gewichte wirklich gelöscht werden?")) &&
        m_pExposureSeries) {
        bool bComputed = false;
        {
            BusyScope busy(this);
            HDRProgressThread progress(1, 0);
            m_pExposureSeries->ClearManualWeightmaps();
            bComputed = m_pExposureSeries->HDR();
        }
        if (bComputed) updateExposureDisplay(false, true, true);
    }
    paintFullEraseAct->setChecked(false);
}

void HDRMainWindow::paintDeGhostFull()
{
    if (!paintFullDeGhostAct->isChecked()) return;
    if (AskWeightQuestion(tr("automatische Geisterbildkorrektur"),
                          tr("Sollen die aktuellen Gewichte wirklich gelöscht und durch eine automatische "
                             "Geisterbildkorrektur ersetzt werden?")) &&
        m_pExposureSeries) {
        const float fStrength = m_pRAWDevelopmentWindow && m_pRAWDevelopmentWindow->m_pDeGhostStrengthSlider
                                    ? m_pRAWDevelopmentWindow->m_pDeGhostStrengthSlider->GetValueF()
                                    : 0.5f;
        bool bComputed = false;
        {
            BusyScope busy(this);
            HDRProgressThread progress(2, 0);
            m_pExposureSeries->ClearManualWeightmaps();
            m_pExposureSeries->CalcDeGhostWeights(fStrength);
            bComputed = m_pExposureSeries->HDR();
        }
        if (bComputed) updateExposureDisplay(false, true, true);
    }
    paintFullDeGhostAct->setChecked(false);
}
