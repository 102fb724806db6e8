// Weight-map painting on the window: the paint actions and tool bar, and the painting slots,
// which forward to the painting workflow.
#include <QAction>
#include <QIcon>
#include <QSizePolicy>
#include <QToolBar>
#include <QWidget>

#include "app/hdrmainwindow.h"
#include "app/weightpainting.h"
#include "services/shortcuts.h"

// ---------------------------------------------------------------------------------------
// Actions and tool bar

void HDRMainWindow::createActionsPaint()
{
    // One table row per paint action: where to store the created action, its key, used both as
    // translatable text and as object name and shortcut key, its theme icon name, and the slot it
    // triggers.
    struct SPaintAction {
        QAction** ppAction;
        const char* szKey;
        const char* szIcon;
        void (HDRMainWindow::*pSlot)();
    };
    // QT_TR_NOOP only marks the keys for translation extraction; the translation happens at tr()
    // when each action is built.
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
    // Shortcuts are looked up under the PaintToolBar group by each action's key.
    HDRShortcutFile file;
    file.SetGroup("PaintToolBar");
    for (const SPaintAction& entry : actions) {
        // If the theme has no icon of that name, the action gets an empty icon.
        QAction* pAction = new QAction(QIcon::fromTheme(QString::fromLatin1(entry.szIcon), QIcon()),
                                       "<qt>" + tr(entry.szKey) + "</qt>", this);
        pAction->setObjectName(QString::fromLatin1(entry.szKey));
        pAction->setCheckable(true);
        pAction->setChecked(false);
        // Several colour and size actions share one slot; that slot tells them apart through
        // sender().
        connect(pAction, &QAction::triggered, this, entry.pSlot);
        *entry.ppAction = pAction;
        file.setShortcut(pAction, QString::fromLatin1(entry.szKey));
    }
    // Every action is created unchecked and none is put in an action group, so the medium size is
    // the only preset choice and keeping one choice checked is left to the workflow.
    paintSizeMediumAct->setChecked(true);
    // qOverload<> picks the parameterless editWeightMaps, which calls the bool overload with true.
    connect(editWeightMapsAct, &QAction::triggered, this, qOverload<>(&HDRMainWindow::editWeightMaps));
    // Nothing to paint with until an exposure holds a weight colour.
    for (QAction* pAction : {paintColorRedAct, paintColorGreenAct, paintColorBlueAct, paintBrushAct, paintSoftenAct,
                             paintFlatAct, paintStampAct, paintEraseAct})
        pAction->setEnabled(false);
}

// Must run after createActionsPaint, since it adds those action pointers; the bar starts hidden.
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
    // Connected after hide(), so the initial hide does not reach editWeightMaps; afterwards any
    // show or hide of the bar, including through its toggle action, passes the new visibility to
    // the bool overload.
    connect(m_pPaintToolBar, &QToolBar::visibilityChanged, this, qOverload<bool>(&HDRMainWindow::editWeightMaps));

    // The expanding spacer sits before all actions, pushing them to the far end of the horizontal
    // bar.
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
// The painting workflow

void HDRMainWindow::createWeightPainting()
{
    WeightPainting::SActions actions;
    actions.pColorRed = paintColorRedAct;
    actions.pColorGreen = paintColorGreenAct;
    actions.pColorBlue = paintColorBlueAct;
    actions.pBrush = paintBrushAct;
    actions.pSoften = paintSoftenAct;
    actions.pFlat = paintFlatAct;
    actions.pStamp = paintStampAct;
    actions.pErase = paintEraseAct;
    actions.pSizeSmall = paintSizeSmallAct;
    actions.pSizeSmallMedium = paintSizeSmallMediumAct;
    actions.pSizeMedium = paintSizeMediumAct;
    actions.pSizeMediumLarge = paintSizeMediumLargeAct;
    actions.pSizeLarge = paintSizeLargeAct;
    actions.pFullDeGhost = paintFullDeGhostAct;
    actions.pFullErase = paintFullEraseAct;
    actions.pEditWeightMaps = editWeightMapsAct;
    actions.pPostProcessing = postProcessingAct;
    WeightPainting::SServices services;
    services.pParent = this;
    services.pPaintToolBar = m_pPaintToolBar;
    services.pPreview = m_pImagePreview;
    services.pExposureDock = m_pExposureSeriesDock;
    services.pRawWindow = m_pRAWDevelopmentWindow;
    services.window = WorkflowWindow();
    m_pWeightPainting = std::make_unique<WeightPainting>(m_Session, actions, std::move(services));
}

// Before the workflow exists (while the window is built) painting mode is off.

bool HDRMainWindow::IsPaintingMode() const
{
    return m_pWeightPainting && m_pWeightPainting->IsPaintingMode();
}

void HDRMainWindow::startWeightmapPainting(bool bStart)
{
    if (m_pWeightPainting) m_pWeightPainting->StartWeightmapPainting(bStart);
}

void HDRMainWindow::endPaintMode()
{
    if (m_pWeightPainting) m_pWeightPainting->EndPaintMode();
}

int HDRMainWindow::CheckedWeightColor() const
{
    // -1 stands for no checked weight colour while the workflow does not exist.
    return m_pWeightPainting ? m_pWeightPainting->CheckedWeightColor() : -1;
}

float HDRMainWindow::CheckedBrushFactor() const
{
    // 1.0f is the factor returned while the workflow does not exist.
    return m_pWeightPainting ? m_pWeightPainting->CheckedBrushFactor() : 1.0f;
}

void HDRMainWindow::paintColorSelect()
{
    // sender() is only set when the slot is called through a signal; a direct call passes a null
    // action, because qobject_cast of null gives null.
    m_pWeightPainting->ColorSelect(qobject_cast<QAction*>(sender()));
}

void HDRMainWindow::paintSizeSelect()
{
    m_pWeightPainting->SizeSelect(qobject_cast<QAction*>(sender()));
}

void HDRMainWindow::paintBrush()
{
    // Unlike the checked calls above, this and the following tool slots require the painting
    // workflow to exist already.
    m_pWeightPainting->Brush();
}

void HDRMainWindow::paintSoften()
{
    m_pWeightPainting->Soften();
}

void HDRMainWindow::paintFlat()
{
    m_pWeightPainting->Flat();
}

void HDRMainWindow::paintStamp()
{
    m_pWeightPainting->Stamp();
}

void HDRMainWindow::paintErase()
{
    m_pWeightPainting->Erase();
}

void HDRMainWindow::paintEraseFull()
{
    m_pWeightPainting->EraseFull();
}

void HDRMainWindow::paintDeGhostFull()
{
    m_pWeightPainting->DeGhostFull();
}

void HDRMainWindow::editWeightMaps()
{
    editWeightMaps(true);
}

void HDRMainWindow::editWeightMaps(bool bToolBarPaintVisible)
{
    // sender() lets the workflow tell a call from the edit action apart from one from the tool
    // bar's visibility signal; a direct call passes null.
    if (m_pWeightPainting) m_pWeightPainting->EditWeightMaps(sender(), bToolBarPaintVisible);
}

void HDRMainWindow::weightColorSelected()
{
    // Without an argument, selecting a weight colour also starts paint mode.
    weightColorSelected(true);
}

void HDRMainWindow::weightColorSelected(bool bStartPaintMode)
{
    if (m_pWeightPainting) m_pWeightPainting->WeightColorSelected(bStartPaintMode);
}

void HDRMainWindow::weightDrawEnded(QVarLengthArray<QPoint, 256> PointList, f32 fBrushSize)
{
    // The point list arrives by value and is handed on together with the brush size used for the
    // stroke.
    m_pWeightPainting->DrawEnded(PointList, fBrushSize);
}

void HDRMainWindow::weightDrawQuit()
{
    m_pWeightPainting->DrawQuit();
}
