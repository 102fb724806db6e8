#include "app/hdrmainwindow.h"

#include "app/batchworkflow.h"
#include "app/hdrphaseworkflow.h"
#include "app/postprocessingworkflow.h"
#include "app/projectworkflow.h"
#include "app/seriesloadworkflow.h"
#include "app/resultsaving.h"
#include "app/weightpainting.h"

#include "batch/batchgallerysource.h"
#include "batch/hdrbatchwindow.h"

#include <QAction>
#include <QApplication>
#include <QCloseEvent>
#include <QDialog>
#include <QGuiApplication>
#include <QIcon>
#include <QMenu>
#include <QMessageBox>
#include <QPushButton>
#include <QScreen>
#include <QSignalBlocker>
#include <QToolBar>
#include <QWidget>

#include <cstdlib>

#include "services/afterpaint.h"
#include "services/hdrpixmapcreator.h"
#include "series/project.h"
#include "services/stylesheet.h"
#include "dialogs/hdraboutwindow.h"
#include "dialogs/hdroptionswindow.h"
#include "dialogs/hdrrawdevelopmentwindow.h"
#include "widgets/hdrprogresswindow.h"
#include "widgets/windowfit.h"
#include "panels/hdrexifdockwidget.h"
#include "panels/hdrexposuredockwidget.h"
#include "panels/hdroperatordockwidget.h"
#include "panels/hdrhistogramdockwidget.h"
#include "panels/hdrimagepreview.h"
#include "panels/hdrinfodockwidget.h"
#include "postprocessing/hdrpostprocessingdockwidget.h"
#include "postprocessing/hdrpresetcombinewindow.h"
#include "postprocessing/hdrpresetgroupbox.h"
#include "postprocessing/hdrpresetsdockwidget.h"
#include "widgets/hdrcursor.h"
#include "widgets/hdrdialogs.h"
#include "widgets/hdrdockwidget.h"
#include "widgets/hdrstylesheet.h"

HDRMainWindow* g_pHDRMainWindow = nullptr;

HDRMainWindow::HDRMainWindow(int iUnused, QString strPendingRequest)
    : HDRMainWindow(iUnused, SOpenRequest::Parse(strPendingRequest))
{
}

HDRMainWindow::HDRMainWindow(int, const SOpenRequest& pendingRequest) : QMainWindow(nullptr, Qt::WindowFlags())
{
    // Reachable by everything built from here on; the host roles are installed already
    // (m_Hosts).
    g_pHDRMainWindow = this;

    // The cursors are made once, before a widget asks for one.
    HDRCursor::Init();

    // Worker threads hand QImages to the GUI thread for conversion; the hand-off object
    // must live on this thread before any worker asks.
    HDRPixmapHandOff::Instance();

    // Style sheet, before any widget of the window exists.
    m_iStyleCode = StyleCodeFromFolderSettings();
    SetCurrentStyleCode(m_iStyleCode);
    setStyleSheetFromCSS();

    // Every icon comes from the bundled theme.
    QIcon::setThemeName("silk");

    // The actions first: menus, tool bars and the preview use them.
    createActions();
    // The window shows the session's phase in its docks, its modified flag in the save
    // action and the title.
    connect(&m_Session, &CProjectSession::phaseChanged, this, &HDRMainWindow::ApplyPhase);
    connect(&m_Session, &CProjectSession::projectPathChanged, this, &HDRMainWindow::updateWindowTitle);
    connect(&m_Session, &CProjectSession::idle, this, &HDRMainWindow::SessionIdle);
    connect(&m_Session, &CProjectSession::modifiedChanged, this, [this](bool bModified) {
        saveProjectAct->setEnabled(bModified);
        updateWindowTitle();
    });
    createActionsPaint();
    createMenus();
    createToolBar();
    createToolBarPaint();
    setContextMenuPolicy(Qt::NoContextMenu);

    // The work docks and the EXIF and histogram docks.
    createDocks();

    // The start page; its pictures are relative to the application folder, the working
    // folder since start-up.
    m_strStartText = tr("Brivanto Start");
    m_strStartText.replace("<img src=\"images\\", "<img src=\"../images/", Qt::CaseInsensitive);

    // The information dock and the title-less start-page dock.
    m_pInfoDockWidget = new HDRInfoDockWidget(tr("Informationen"), this, Qt::WindowFlags());
    m_pInfoDockWidget->setObjectName("m_pInfoDockWidget");
    m_pInfoDockWidget->hide();
    connect(m_pInfoDockWidget, &HDRInfoDockWidget::closeClicked, this, &HDRMainWindow::infoDockClosed);
    InstallHost<IHelpTextView>(m_pInfoDockWidget);
    m_pInfoDockWidgetStart = new HDRInfoDockWidget(QString(), this, Qt::WindowFlags());
    m_pInfoDockWidgetStart->setObjectName("m_pInfoDockWidgetStart");
    m_pInfoDockWidgetStart->show();
    m_pInfoDockWidgetStart->setTitleBarWidget(new QWidget(m_pInfoDockWidgetStart));
    m_pInfoDockWidgetStart->EnableFixedSize(false);

    // Sub-windows, the central preview.
    createSubWindows();
    createPreview();

    // Shortcuts, file-dialog filters and the workflows, which need the docks and the preview.
    createShortcuts();
    createFilters();
    connectWorkflow();
    connectProject();
    setWindowIcon(QIcon::fromTheme("ProgrammSmybol", QIcon()));

    // Title, drops, layout, stored layout, start page.
    updateWindowTitle();
    setAcceptDrops(true);
    restoreDefaultWindowState();
    persistentWindowState(false);
    hideAllSubWindows();
    m_pInfoDockWidget->UpdateText(m_strStartText);
    m_pInfoDockWidgetStart->UpdateText(m_strStartText);

    // Effect textures.
    LoadTextures();

    // Once the start page is painted.
    AfterPaint::Post(this, [this] { measureHiddenDocks(); });

    // The request that arrived before the window existed.
    m_bBuilt = true;
    InterpretOpenRequest(pendingRequest);
}

HDRMainWindow::~HDRMainWindow()
{
    // The series goes before the docks that show it, unannounced.
    {
        const QSignalBlocker block(&m_Session);
        m_Session.CloseSeries();
    }
    RemoveHost<IHelpTextView>(m_pInfoDockWidget);
    if (g_pHDRMainWindow == this) g_pHDRMainWindow = nullptr;
}

void HDRMainWindow::createDocks()
{
    // The exposure and HDR operator docks come first, the presets and post-processing docks
    // after the EXIF and histogram docks; each is created here with its panel, and its
    // signals reach the window's slots of the same names.
    m_pExposureSeriesDock = new HDRExposureDockWidget(tr("Belichtungsreihe"), this, Qt::WindowFlags());
    m_pExposureSeriesDock->SetSession(&m_Session);
    AttachDock(eSlotExposure, m_pExposureSeriesDock, "m_pExposureSeriesDock");
    connectExposureDock();

    m_pHDROperatorDock = new HDROperatorDockWidget(tr("HDR Algorithmen"), this, Qt::WindowFlags());
    AttachDock(eSlotOperator, m_pHDROperatorDock, "m_pHDROperatorDock");
    connect(m_pHDROperatorDock, &HDROperatorDockWidget::operatorUpdated, this, &HDRMainWindow::operatorUpdated);

    m_pExifDock = new HDRExifDockwidget(tr("Exif-Informationen"), this, Qt::WindowFlags());
    AttachDock(eSlotExif, m_pExifDock, "m_pExifDock");
    connect(m_pExifDock, &HDRExifDockwidget::closeClicked, this, &HDRMainWindow::exifDockClosed);

    m_pHistogramDock = new HDRHistogramDockWidget(tr("HDR-Histogramm"), this, Qt::WindowFlags());
    AttachDock(eSlotHistogram, m_pHistogramDock, "m_pHistogramDock");
    connect(m_pHistogramDock, &HDRHistogramDockWidget::closeClicked, this, &HDRMainWindow::histogramDockClosed);
    // Its updateHistogram() and showHistogram() reach the histogram display of the HDR phase.

    m_pPresetsDockWidget = new HDRPresetsDockWidget(tr("Voreinstellungen"), this, Qt::WindowFlags());
    m_pPresetsDockWidget->SetSession(&m_Session);
    AttachDock(eSlotPresets, m_pPresetsDockWidget, "m_pPresetsDockWidget");
    connect(m_pPresetsDockWidget, &HDRPresetsDockWidget::combineClicked, this, &HDRMainWindow::presetCombineClicked);
    connect(m_pPresetsDockWidget, qOverload<CPostProcessing*, HDRPresetGroupBox*>(&HDRPresetsDockWidget::updatePostProcessing),
            this, qOverload<CPostProcessing*, HDRPresetGroupBox*>(&HDRMainWindow::updatePostProcessing));
    connect(m_pPresetsDockWidget,
            qOverload<CPostProcessing*, HDRPresetGroupBox*, bool>(&HDRPresetsDockWidget::updatePostProcessing), this,
            qOverload<CPostProcessing*, HDRPresetGroupBox*, bool>(&HDRMainWindow::updatePostProcessing));

    m_pPostProcessingDockWidget = new HDRPostProcessingDockWidget(tr("Expertenmodus"), this, Qt::WindowFlags());
    m_pPostProcessingDockWidget->SetSession(&m_Session);
    AttachDock(eSlotPostProcessing, m_pPostProcessingDockWidget, "m_pPostProcessingDockWidget");
    connect(m_pPostProcessingDockWidget, &HDRPostProcessingDockWidget::highlightRequested, this,
            &HDRMainWindow::highlightPostProcessingDockWidget);
}

void HDRMainWindow::measureHiddenDocks()
{
    // The work docks stay hidden until a series is in. Shown for the first time, every label
    // and button of theirs measures its text (loading the glyphs of its font) while the layout
    // waits, which made the first switch of phase take 15-20 ms longer than later ones. The
    // widgets keep what they measured, so it is done here, in idle time.
    for (EDockSlot eSlot : {eSlotExposure, eSlotOperator, eSlotPresets, eSlotPostProcessing})
        if (HDRDockWidget* pDock = m_pDocks[eSlot])
            for (QWidget* pWidget : pDock->findChildren<QWidget*>()) {
                (void)pWidget->sizeHint();
                (void)pWidget->minimumSizeHint();
            }
}

void HDRMainWindow::connectExposureDock()
{
    HDRExposureDockWidget* pDock = m_pExposureSeriesDock;
    connect(pDock, &HDRExposureDockWidget::weightColorSelected, this, qOverload<>(&HDRMainWindow::weightColorSelected));
    connect(pDock, &HDRExposureDockWidget::activateExposure, this, &HDRMainWindow::activateExposure);
    connect(pDock, &HDRExposureDockWidget::syntheticExposure, this, &HDRMainWindow::syntheticExposure);
    connect(pDock, &HDRExposureDockWidget::deleteExposure, this, &HDRMainWindow::deleteExposure);
    connect(pDock, &HDRExposureDockWidget::displayExposureColour, this, &HDRMainWindow::displayExposureColour);
    connect(pDock, &HDRExposureDockWidget::displayExposureWeightmap, this, &HDRMainWindow::displayExposureWeightmap);
    connect(pDock, &HDRExposureDockWidget::globalWeightChanged, this, &HDRMainWindow::globalWeightChanged);
    connect(pDock, &HDRExposureDockWidget::synExposureValueChanged, this, &HDRMainWindow::synExposureValueChanged);
}

void HDRMainWindow::createSubWindows()
{
    // In the order RAW development, options, about, batch, preset combination; the RAW
    // development, batch and combination windows are created here with their dialogs.
    // Building the options window applies the stored options (among them the calculation
    // force mode).
    m_pRAWDevelopmentWindow = new HDRRAWDevelopmentWindow(this);
    AttachSubWindow(eRawWindow, m_pRAWDevelopmentWindow, "raw_development_window");
    m_pOptionsWindow = new HDROptionsWindow(this);
    AttachSubWindow(eOptionsWindow, m_pOptionsWindow, "options_window");
    m_pAboutWindow = new HDRAboutWindow(this);
    AttachSubWindow(eAboutWindow, m_pAboutWindow, "about_window");
    // The batch previews and results run the gallery's own chains.
    m_pBatchWindow = new HDRBatchWindow(this, m_pHDROperatorDock,
                                        m_pPresetsDockWidget ? new HDRBatchGallerySource(m_pPresetsDockWidget) : nullptr);
    AttachSubWindow(eBatchWindow, m_pBatchWindow, "batch_window");
    m_pPresetCombineWindow = new HDRPresetCombineWindow(this, m_pPresetsDockWidget);
    AttachSubWindow(ePresetCombineWindow, m_pPresetCombineWindow, "preset_combine_window");
}

void HDRMainWindow::createPreview()
{
    m_pImagePreview = new HDRImagePreview(this, m_pViewToolBar, m_pPaintToolBar);
    setCentralWidget(m_pImagePreview);
    m_pImagePreview->hide();
    m_pViewToolBar->hide();
    m_pPaintToolBar->adjustSize();
    // Its tool and alignment signals reach the HDR-phase slots of the workflow.
    connect(frameColorAct, &QAction::toggled, m_pImagePreview, &HDRImagePreview::updateFrameColor);
}

void HDRMainWindow::AttachDock(EDockSlot eSlot, HDRDockWidget* pDock, const char* szObjectName)
{
    m_pDocks[eSlot] = pDock;
    pDock->setObjectName(QString::fromLatin1(szObjectName));
    pDock->hide();
    if (eSlot == eSlotExposure || eSlot == eSlotOperator || eSlot == eSlotPresets || eSlot == eSlotPostProcessing)
        connect(pDock, &QDockWidget::visibilityChanged, this, &HDRMainWindow::dockVisibilityChanged);
}

void HDRMainWindow::AttachSubWindow(ESubWindow eWindow, QDialog* pWindow, const char* szObjectName)
{
    m_pSubWindows[eWindow] = pWindow;
    if (szObjectName) pWindow->setObjectName(QString::fromLatin1(szObjectName));
    // The information button of a sub-window keeps the show-information action in step.
    if (auto* pInfoDialog = qobject_cast<HDRInfoDialog*>(pWindow))
        connect(pInfoDialog, &HDRInfoDialog::showInfo, this, &HDRMainWindow::showInfoClickedExternal);
}

// ---------------------------------------------------------------------------------------
// Phases

void HDRMainWindow::updateDockWidgets(EDockWidget eDock)
{
    m_Session.SetPhase(CProjectSession::EPhase(eDock));
}

void HDRMainWindow::ApplyPhase(CProjectSession::EPhase ePhase)
{
    const EDockWidget eDock = EDockWidget(ePhase);
    // Painting belongs to the HDR phase: leaving it ends painting mode, so the mode never
    // stays on with its tool bar hidden.
    if (eDock != eExposureDock && eDock != eOperatorDock) endPaintMode();
    HDRDockWidget* pWork[4] = {m_pDocks[eSlotExposure], m_pDocks[eSlotOperator], m_pDocks[eSlotPresets],
                               m_pDocks[eSlotPostProcessing]};
    for (HDRDockWidget* pDock : pWork)
        if (!pDock) return;

    for (HDRDockWidget* pDock : pWork) pDock->blockSignals(true);

    const bool bHDR = eDock == eExposureDock || eDock == eOperatorDock;
    const bool bPost = eDock == ePresetsDock || eDock == ePostProcessingDock;
    pWork[0]->setVisible(bHDR);
    pWork[1]->setVisible(bHDR);
    pWork[2]->setVisible(bPost);
    pWork[3]->setVisible(bPost);

    for (int i = 0; i < 4; ++i) {
        const bool bHighlighted = int(eDock) == i + 1;
        pWork[i]->SetHighlighted(bHighlighted);
        if (bHighlighted) pWork[i]->raise();
        if (i == 0) editExposureLatitudeAct->setChecked(eDock == eExposureDock);
    }
    postProcessingAct->setChecked(bPost);

    for (HDRDockWidget* pDock : pWork) pDock->blockSignals(false);
}

void HDRMainWindow::highlightPresetsDockWidget()
{
    if (!IProject::s_bLoading) updateDockWidgets(ePresetsDock);
}

void HDRMainWindow::highlightPostProcessingDockWidget()
{
    // The panel asks while it is built (its filter reset clicks a button); that is no request.
    if (m_bBuilt && !IProject::s_bLoading) updateDockWidgets(ePostProcessingDock);
}

void HDRMainWindow::dockVisibilityChanged(bool bVisible)
{
    if (!bVisible) return;
    QObject* pSender = sender();
    if (!pSender) return;
    if (pSender == m_pDocks[eSlotExposure])
        updateDockWidgets(eExposureDock);
    else if (pSender == m_pDocks[eSlotOperator])
        updateDockWidgets(eOperatorDock);
    else if (pSender == m_pDocks[eSlotPresets])
        updateDockWidgets(ePresetsDock);
    else if (pSender == m_pDocks[eSlotPostProcessing])
        updateDockWidgets(ePostProcessingDock);
}

// ---------------------------------------------------------------------------------------
// Side docks

void HDRMainWindow::showHistogramClicked()
{
    QAction* pSender = qobject_cast<QAction*>(sender());
    QAction* pOther = nullptr;
    if (pSender == showHistogramAct)
        pOther = showHistogramMenuAct;
    else if (pSender == showHistogramMenuAct)
        pOther = showHistogramAct;
    else
        return;
    const bool bChecked = pSender->isChecked();
    pOther->setChecked(bChecked);
    if (m_pDocks[eSlotHistogram]) m_pDocks[eSlotHistogram]->setVisible(bChecked);
}

void HDRMainWindow::histogramDockClosed()
{
    showHistogramAct->setChecked(false);
    showHistogramMenuAct->setChecked(false);
}

void HDRMainWindow::showExifClicked()
{
    if (m_pDocks[eSlotExif]) m_pDocks[eSlotExif]->setVisible(showExifAct->isChecked());
}

void HDRMainWindow::exifDockClosed()
{
    showExifAct->setChecked(false);
}

void HDRMainWindow::showInfoClicked()
{
    m_pInfoDockWidget->setVisible(showInfoAct->isEnabled() && showInfoAct->isChecked());
}

void HDRMainWindow::showInfoClickedExternal(bool bChecked)
{
    showInfoAct->setChecked(bChecked);
}

void HDRMainWindow::infoDockClosed()
{
    showInfoAct->setChecked(false);
}

void HDRMainWindow::SetShowInfoActChecked(bool bChecked)
{
    const bool bBlocked = showInfoAct->blockSignals(true);
    showInfoAct->setChecked(bChecked);
    showInfoAct->blockSignals(bBlocked);
    showInfoClicked();
}

bool HDRMainWindow::IsShowInfoActChecked() const
{
    return showInfoAct && showInfoAct->isChecked();
}

void HDRMainWindow::hideAllSubWindows()
{
    m_pPaintToolBar->hide();
    if (HDRDockWidget* pDock = m_pDocks[eSlotExposure]) {
        pDock->raise();
        pDock->hide();
    }
    if (HDRDockWidget* pDock = m_pDocks[eSlotOperator]) pDock->hide();
    if (m_pHDROperatorDock) {
        const QSignalBlocker block(m_pHDROperatorDock);
        m_pHDROperatorDock->ResetAllValues();
    }
    if (HDRDockWidget* pDock = m_pDocks[eSlotPresets]) {
        pDock->raise();
        pDock->hide();
    }
    if (HDRDockWidget* pDock = m_pDocks[eSlotPostProcessing]) pDock->hide();
    m_Session.SetChain(nullptr);
    if (HDRDockWidget* pDock = m_pDocks[eSlotExif]) pDock->hide();
    if (HDRDockWidget* pDock = m_pDocks[eSlotHistogram]) pDock->hide();
    if (QWidget* pPreview = centralWidget()) pPreview->hide();
    m_pViewToolBar->hide();
}

// ---------------------------------------------------------------------------------------
// Default layout

void HDRMainWindow::restoreDefaultWindowState()
{
    // Tool bars across the top.
    m_pMainToolBar->show();
    addToolBar(Qt::TopToolBarArea, m_pMainToolBar);
    addToolBar(Qt::TopToolBarArea, m_pViewToolBar);

    // Work docks: HDR phase left and right, post-processing phase left and right.
    struct SPlace {
        EDockSlot eSlot;
        Qt::DockWidgetArea eArea;
    };
    for (SPlace place : {SPlace{eSlotOperator, Qt::RightDockWidgetArea}, SPlace{eSlotExposure, Qt::LeftDockWidgetArea},
                         SPlace{eSlotPresets, Qt::LeftDockWidgetArea},
                         SPlace{eSlotPostProcessing, Qt::RightDockWidgetArea}}) {
        if (HDRDockWidget* pDock = m_pDocks[place.eSlot]) {
            pDock->setFloating(false);
            addDockWidget(place.eArea, pDock);
        }
    }

    // EXIF and histogram docks float.
    if (HDRDockWidget* pDock = m_pDocks[eSlotExif]) {
        pDock->setFloating(true);
        addDockWidget(Qt::LeftDockWidgetArea, pDock);
        pDock->setVisible(showExifAct->isChecked());
        pDock->resize(0, 0);
    }
    if (HDRDockWidget* pDock = m_pDocks[eSlotHistogram]) {
        pDock->setFloating(true);
        addDockWidget(Qt::LeftDockWidgetArea, pDock);
        pDock->setVisible(showHistogramAct->isChecked());
    }

    // Information dock at the bottom, start page at the top.
    m_pInfoDockWidget->setFloating(false);
    addDockWidget(Qt::BottomDockWidgetArea, m_pInfoDockWidget);
    showInfoAct->setChecked(true);
    m_pInfoDockWidget->setVisible(showInfoAct->isEnabled());
    m_pInfoDockWidget->EnableFixedSize(m_Session.Series() != nullptr);
    m_pInfoDockWidgetStart->setFloating(false);
    addDockWidget(Qt::TopDockWidgetArea, m_pInfoDockWidgetStart);
    m_pInfoDockWidgetStart->setVisible(!showInfoAct->isEnabled());

    // Grey-card frame, additional functions off.
    if (frameColorAct->isChecked()) frameColorAct->toggle();
    if (m_pImagePreview) m_pImagePreview->m_pGeometryButton->setChecked(false);

    // 80 % of the screen, centred.
    if (QScreen* pScreen = QGuiApplication::primaryScreen()) {
        const QRect screen = pScreen->geometry();
        resize(int(float(screen.width()) * 0.8f), int(float(screen.height()) * 0.8f));
        QRect frame = frameGeometry();
        frame.moveCenter(pScreen->availableGeometry().center());
        move(frame.topLeft());
        // 80 % of the whole screen may still be more than its free area.
        FitWindowToScreens(*this);
    }

    // Paint tool bar on its own row.
    addToolBarBreak(Qt::TopToolBarArea);
    addToolBar(Qt::TopToolBarArea, m_pPaintToolBar);

    // EXIF and histogram docks near the window's right edge.
    HDRDockWidget* pExif = m_pDocks[eSlotExif];
    HDRDockWidget* pHistogram = m_pDocks[eSlotHistogram];
    if (pExif) pExif->move(pos().x() + width() - pExif->width() - 40, pos().y() + 120);
    if (pHistogram) {
        const int iExifHeight = pExif ? pExif->height() : 0;
        pHistogram->move(pos().x() + width() - pHistogram->width() - 40, pos().y() + iExifHeight + 170);
    }
    FitToScreen();
}

// ---------------------------------------------------------------------------------------
// Closing

void HDRMainWindow::exit()
{
    close();
}

void HDRMainWindow::closeEvent(QCloseEvent* pEvent)
{
    if (!ConfirmCloseProject()) {
        pEvent->ignore();
        return;
    }
    HDRProgressThread::ForcedQuit();
    endPaintMode();
    pEvent->accept();
    persistentWindowState(true);
    QMainWindow::closeEvent(pEvent);
}

// ---------------------------------------------------------------------------------------
// Hosts

void HDRMainWindow::CriticalOutOfMemory()
{
    QMessageBox::critical(nullptr, QCoreApplication::translate("IExposure", "Kritischer Fehler"),
                          QCoreApplication::translate("IExposure", "Es steht nicht genug Arbeitsspeicher zur Verfügung."),
                          QMessageBox::Ok);
    std::exit(-1);
}

// ---------------------------------------------------------------------------------------
// Style sheets

QString HDRMainWindow::ReplaceStyleSheetCodes(QString strStyleSheet) const
{
    return ::ReplaceStyleSheetCodes(std::move(strStyleSheet));
}

void HDRMainWindow::setStyleSheetFromCSS()
{
    ::setStyleSheetFromCSS(this);
}

void HDRMainWindow::setStyleCodeMenuActTextIcon()
{
    // The style menu is never created, so there is nothing to re-title.
    if (!styleMenu || m_iStyleCode < 0 || m_iStyleCode > 3) return;
    static const char* const s_szNames[4] = {QT_TR_NOOP("StyleSheet 1"), QT_TR_NOOP("StyleSheet 2"),
                                             QT_TR_NOOP("StyleSheet 3"), QT_TR_NOOP("StyleSheet 4")};
    styleMenu->setTitle(tr("Styles...") + " (" + tr(s_szNames[m_iStyleCode]) + ")");
    styleMenu->setIcon(QIcon::fromTheme(QString("StyleSheet%1").arg(m_iStyleCode + 1), QIcon()));
}

void HDRMainWindow::styleSheetActClicked()
{
    QObject* pSender = sender();
    int iCode = 0;
    if (pSender == styleSheet4Act)
        iCode = 3;
    else if (pSender == styleSheet3Act)
        iCode = 2;
    else if (pSender == styleSheet2Act)
        iCode = 1;
    StyleCodeToFolderSettings(iCode);
    if (iCode == StyleCodeFromFolderSettings()) return;
    m_iStyleCode = iCode;
    setStyleCodeMenuActTextIcon();
    setStyleSheetFromCSS();
    if (m_pImagePreview) m_pImagePreview->updateFrameColor(frameColorAct->isChecked());
    // The exposure boxes and the preset tiles refresh their own style sheets with their docks.
}
