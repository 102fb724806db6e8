/*
 * Drives the batch window through scan, grouping, preview and start. Choosing a source folder
 * starts a folder walk on a QtConcurrent worker. The listed files are then read by groups of load
 * threads, and the GUI thread places each prepared image in file order into a series widget. When
 * no paths are left, a previews thread paces one preview per widget, and its end may start a run
 * that was requested earlier. A generation counter, discard flags and sender checks keep the work
 * of a replaced scan or pass out. Static pointers (cut marks, current label, preview label) must
 * be cleared before the widgets they point into are deleted.
 */
#include "batch/hdrbatchwindow.h"

#include <QCheckBox>
#include <QCloseEvent>
#include <QComboBox>
#include <QDir>
#include <QFileDialog>
#include <QFileInfo>
#include <QGroupBox>
#include <QGuiApplication>
#include <QHBoxLayout>
#include <QIcon>
#include <QLabel>
#include <QLineEdit>
#include <QProgressBar>
#include <QPushButton>
#include <QScreen>
#include <QScrollArea>
#include <QScrollBar>
#include <QTimer>
#include <QVBoxLayout>
#include <QtConcurrent/QtConcurrentRun>

#include "services/foldermemory.h"
#include "services/resultwriter.h"
#include "services/stylesheet.h"
#include "batch/batchgrouping.h"
#include "batch/batchpresetsource.h"
#include "batch/hdrbatchexposurewidget.h"
#include "batch/hdrbatchthreads.h"
#include "calc/KQ_calc.h"
#include "calc/KQ_statistics.h"
#include "calc/tsanannotate.h"
#include "dialogs/hdroptionswindow.h"
#include "dialogs/hdrrawdevelopmentwindow.h"
#include "panels/hdrinfodockwidget.h"
#include "panels/hdroperatordockwidget.h"
#include "series/exposure.h"

unsigned int HDRBatchWindow::s_uiCurrentPPPresetIdx = 0;
// Match mode from the combo's item data: 0 automatic, 1 single images, 2 to 9 fixed groups. It is
// set by matchModeSelected before each rescan.
unsigned int HDRBatchWindow::s_uiNumExposuresPerSeries = 0;
// Slot count of the series list (null slots included) after the last series was added; reset to 0
// when a scan starts.
unsigned int HDRBatchWindow::s_uiNumExposureSeries = 0;
// This window's preview label, reachable without a window pointer. The destructor clears it only
// while it still points here.
QLabel* HDRBatchWindow::s_pPreviewLabel = nullptr;
HDRExposureLabel* HDRBatchWindow::s_pCurrentExposureLabel = nullptr;
// The one cut image's widget and label; the label stays disabled until clearCutMarks re-enables
// it.
HDRBatchExposureWidget* HDRBatchWindow::s_pCurrentlyCutBatchExposure = nullptr;
HDRExposureLabel* HDRBatchWindow::s_pCurrentlyCutExposureLabel = nullptr;
bool HDRBatchWindow::s_bContextMenuOpen = false;
IBatchPresetSource* HDRBatchWindow::s_pPresetSource = nullptr;
// In automatic mode, a value above 0 replaces the ideal thread count as the size of a load group.
int HDRBatchWindow::s_iAutomaticLoadGroup = 0;
// Set by the constructor; the destructor clears it only while it still points to this window.
HDRBatchWindow* g_pHDRBatchWindow = nullptr;

namespace {

// Wraps the text in qt tags so that Qt takes the tooltip as rich text.
QString Tip(QString const& text)
{
    return QStringLiteral("<qt>") + text + QStringLiteral("</qt>");
}

// The fixed width lines up the captions of every group in one column.
QLabel* FrontLabel(QString const& text, QWidget* pParent)
{
    auto* pLabel = new QLabel(text, pParent);
    pLabel->setFixedWidth(125);
    return pLabel;
}

// A folder line: caption, path field and the "..." button that opens the folder chooser.
QHBoxLayout* FolderLine(QString const& caption, QString const& buttonTip, QGroupBox* pGroup, QLineEdit*& pEdit,
                        QPushButton*& pButton)
{
    // pEdit and pButton receive the new widgets through the reference parameters; the constructor
    // connects them afterwards.
    auto* pLine = new QHBoxLayout;
    pLine->addWidget(FrontLabel(caption, pGroup));
    pEdit = new QLineEdit(pGroup);
    pEdit->setFixedWidth(200);
    pLine->addWidget(pEdit);
    pButton = new QPushButton(QStringLiteral("..."), pGroup);
    pButton->setFixedSize(64, 24);
    pButton->setToolTip(Tip(buttonTip));
    pLine->addWidget(pButton);
    pLine->addStretch();
    return pLine;
}

}  // namespace

// Publishes itself and the preset source through the statics before any widget is built; 256 slots
// are reserved for the series list.
HDRBatchWindow::HDRBatchWindow(QWidget* pParent, HDROperatorDockWidget* pOperatorDock, IBatchPresetSource* pPresets)
    : HDRInfoDialog(pParent)
    , m_pOperatorDock(pOperatorDock)
{
    g_pHDRBatchWindow = this;
    s_pPresetSource = pPresets;
    m_strSeriesBaseTitle = tr("Belichtungsreihen");
    m_BatchExposures.reserve(256);
    // The chooser is kept in a member; selectSource and selectTarget call through it, so it can be
    // replaced.
    m_FolderChooser = [](QWidget* pParentWidget, QString const& title, QString const& start) {
        return QFileDialog::getExistingDirectory(pParentWidget, title, start, QFileDialog::ShowDirsOnly);
    };

    setWindowIcon(QIcon::fromTheme(QStringLiteral("batch")));
    setWindowTitle(tr("Stapelverarbeitung"));
    setMouseTracking(true);

    auto* pColumnWidget = new QWidget(this);
    auto* pColumn = new QVBoxLayout(pColumnWidget);
    pColumn->setSpacing(8);
    pColumn->setAlignment(Qt::AlignHCenter | Qt::AlignTop);
    pColumn->setContentsMargins(0, 0, 0, 0);

    // Row 1: source and output.
    auto* pRow1 = new QHBoxLayout;
    m_pSourceGroup = new QGroupBox(tr("Quelldaten"), pColumnWidget);
    {
        auto* pGrid = new QVBoxLayout(m_pSourceGroup);
        pGrid->addLayout(FolderLine(tr("Quellordner:"), tr("Tooltip Quellpfad auswählen"), m_pSourceGroup,
                                    m_pSourceEdit, m_pSourceButton));

        auto* pLine2 = new QHBoxLayout;
        pLine2->addWidget(FrontLabel(tr("Zuordnung:"), m_pSourceGroup));
        m_pMatchCombo = new QComboBox(m_pSourceGroup);
        m_pMatchCombo->setFixedWidth(200);
        m_pMatchCombo->setToolTip(Tip(tr("Zuordnungsverfahren wählen")));
        // The item data, not the index, is what startLoadThreads and groupImage read: 0 here, 1
        // for single images.
        m_pMatchCombo->addItem(tr("Automatische Zuordnung"), 0);
        m_pMatchCombo->addItem(tr("Einzelbilder"), 1);
        static const char* const szGroupings[] = {
            QT_TR_NOOP("2-Bilder Gruppierung"), QT_TR_NOOP("3-Bilder Gruppierung"), QT_TR_NOOP("4-Bilder Gruppierung"),
            QT_TR_NOOP("5-Bilder Gruppierung"), QT_TR_NOOP("6-Bilder Gruppierung"), QT_TR_NOOP("7-Bilder Gruppierung"),
            QT_TR_NOOP("8-Bilder Gruppierung"), QT_TR_NOOP("9-Bilder Gruppierung")};
        // QT_TR_NOOP only marks the texts for extraction; tr translates them here. The item for n
        // images carries data n, so the "4" entry sits at index 4 with data 4.
        for (int n = 2; n <= 9; ++n) m_pMatchCombo->addItem(tr(szGroupings[n - 2]), n);
        pLine2->addWidget(m_pMatchCombo);
        pLine2->addStretch();
        pGrid->addLayout(pLine2);

        auto* pLine3 = new QHBoxLayout;
        pLine3->addWidget(FrontLabel(QStringLiteral(" "), m_pSourceGroup));
        m_pRecursiveCheck = new QCheckBox(tr("Unterverzeichnisse einbeziehen"), m_pSourceGroup);
        m_pRecursiveCheck->setToolTip(Tip(tr("Checkbox rekursiv")));
        pLine3->addWidget(m_pRecursiveCheck);
        pLine3->addStretch();
        pGrid->addLayout(pLine3);
        pGrid->addStretch();
    }
    pRow1->addWidget(m_pSourceGroup);

    m_pOutputGroup = new QGroupBox(tr("Ausgabedaten"), pColumnWidget);
    {
        auto* pGrid = new QVBoxLayout(m_pOutputGroup);
        pGrid->addLayout(FolderLine(tr("Zielordner:"), tr("Tooltip Ausgabepfad auswählen"), m_pOutputGroup,
                                    m_pTargetEdit, m_pTargetButton));

        auto* pLine2 = new QHBoxLayout;
        pLine2->addWidget(FrontLabel(tr("Zielformat:"), m_pOutputGroup));
        m_pFormatCombo = new QComboBox(m_pOutputGroup);
        m_pFormatCombo->setFixedWidth(200);
        m_pFormatCombo->setToolTip(Tip(tr("Speicherformat wählen")));
        // The result writer's formats, in its order, shown by their translated filter text.
        for (const ResultWriter::SFormat& format : ResultWriter::Formats())
            m_pFormatCombo->addItem(tr(format.szFilter), QString::fromLatin1(format.szEnding));
        pLine2->addWidget(m_pFormatCombo);
        pLine2->addStretch();
        pGrid->addLayout(pLine2);

        auto* pLine3 = new QHBoxLayout;
        m_pResortLabel = FrontLabel(QStringLiteral(" "), m_pOutputGroup);
        m_pResortCheck = new QCheckBox(tr("Dateien auf Festplatte umsortieren"), m_pOutputGroup);
        m_pResortCheck->setToolTip(Tip(tr("tooltip Dateien auf Festplatte umsortieren")));
        // The resort row stays hidden in every mode here; only resortOnlyClicked reacts to its
        // box.
        m_pResortLabel->hide();
        m_pResortCheck->hide();
        pLine3->addWidget(m_pResortLabel);
        pLine3->addWidget(m_pResortCheck);
        pLine3->addStretch();
        pGrid->addLayout(pLine3);
        // Rows start at the top, level with the source group's, though the third is hidden.
        pGrid->addStretch();
    }
    pRow1->addWidget(m_pOutputGroup);
    pColumn->addLayout(pRow1);

    // Processing presets.
    pColumn->addSpacing(10);
    m_pProcessingGroup = new QGroupBox(tr("Verarbeitung"), pColumnWidget);
    {
        auto* pGrid = new QVBoxLayout(m_pProcessingGroup);
        auto* pLine = new QHBoxLayout;
        pLine->addWidget(FrontLabel(tr("HDR Voreinstellung:"), m_pProcessingGroup));
        m_pHDRPresetCombo = new QComboBox(m_pProcessingGroup);
        m_pHDRPresetCombo->setFixedWidth(200);
        m_pHDRPresetCombo->setMaxVisibleItems(15);
        m_pHDRPresetCombo->setToolTip(Tip(tr("Batch HDR Preset")));
        // The dock's first entry is skipped, so the two combos differ by one in index.
        // defaultClicked and operatorSelected therefore match them by exact text.
        if (m_pOperatorDock && m_pOperatorDock->m_pPresetComboBox)
            for (int i = 1; i < m_pOperatorDock->m_pPresetComboBox->count(); ++i)
                m_pHDRPresetCombo->addItem(m_pOperatorDock->m_pPresetComboBox->itemText(i));
        pLine->addWidget(m_pHDRPresetCombo);
        pLine->addWidget(FrontLabel(tr("PP Voreinstellung:"), m_pProcessingGroup));
        m_pPPPresetCombo = new QComboBox(m_pProcessingGroup);
        m_pPPPresetCombo->setFixedWidth(200);
        m_pPPPresetCombo->setMaxVisibleItems(15);
        m_pPPPresetCombo->setToolTip(Tip(tr("Batch PostProcessing Preset")));
        pLine->addWidget(m_pPPPresetCombo);
        pLine->addStretch();
        pGrid->addLayout(pLine);
        pGrid->addSpacing(8);
        m_pPanoramaCheck = new QCheckBox(tr("360 Grad Panorama mode"), m_pProcessingGroup);
        m_pPanoramaCheck->setToolTip(Tip(tr("tooltip 360 Grad Panorama mode")));
        pGrid->addWidget(m_pPanoramaCheck);
    }
    pColumn->addWidget(m_pProcessingGroup);

    // The series.
    pColumn->addSpacing(10);
    m_pSeriesGroup = new QGroupBox(m_strSeriesBaseTitle, pColumnWidget);
    m_pSeriesGroup->setToolTip(Tip(tr("Batch Belichtungsreihenbereich")));
    {
        auto* pGrid = new QVBoxLayout(m_pSeriesGroup);
        auto* pButtons = new QHBoxLayout;
        pButtons->setSpacing(40);
        pButtons->setAlignment(Qt::AlignHCenter);
        auto makeButton = [this](QString const& text, QString const& tip) {
            auto* pButton = new QPushButton(text, m_pSeriesGroup);
            pButton->setFixedSize(250, 18);
            pButton->setToolTip(Tip(tip));
            return pButton;
        };
        m_pAllActiveButton = makeButton(tr("Button alle Reihen aktivieren"), tr("alle Reihen aktivieren"));
        m_pAllInactiveButton = makeButton(tr("Button alle Reihen deaktivieren"), tr("alle Reihen deaktivieren"));
        m_pOnePicButton = makeButton(tr("Button 1-Bild Reihen entfernen"), tr("1-Bild Reihen entfernen"));
        pButtons->addWidget(m_pAllActiveButton);
        pButtons->addWidget(m_pAllInactiveButton);
        pButtons->addWidget(m_pOnePicButton);
        pGrid->addLayout(pButtons);

        m_pScrollArea = new QScrollArea(m_pSeriesGroup);
        m_pScrollArea->setMinimumWidth(802);
        m_pScrollArea->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
        m_pScrollArea->verticalScrollBar()->setContextMenuPolicy(Qt::NoContextMenu);
        m_pSeriesContainer = new QWidget;
        m_pSeriesLayout = new QVBoxLayout(m_pSeriesContainer);
        // BottomToTop puts each newly added series above the earlier ones, which is why
        // contextCreateNewSeries scrolls to 0 to show it.
        m_pSeriesLayout->setDirection(QBoxLayout::BottomToTop);
        // The container takes the size of its content and the scroll area scrolls over it;
        // addBatchExposureSeries calls adjustSize after each addition.
        m_pSeriesLayout->setSizeConstraint(QLayout::SetFixedSize);
        m_pSeriesLayout->setAlignment(Qt::AlignLeft | Qt::AlignTop);
        m_pSeriesLayout->setContentsMargins(-6, 5, 11, 5);
        m_pScrollArea->setWidget(m_pSeriesContainer);
        pGrid->addWidget(m_pScrollArea);
    }
    pColumn->addWidget(m_pSeriesGroup);

    pColumn->addSpacing(8);
    m_pStatusLabel = new QLabel(pColumnWidget);
    pColumn->addWidget(m_pStatusLabel);
    m_pProgressBar = new QProgressBar(pColumnWidget);
    m_pProgressBar->setRange(0, 100);
    m_pProgressBar->setTextVisible(true);
    m_pProgressBar->setValue(0);
    m_pProgressBar->setEnabled(false);
    pColumn->addWidget(m_pProgressBar);

    auto* pBottom = new QHBoxLayout;
    m_pDefaultButton = new QPushButton(QIcon::fromTheme(QStringLiteral("SetDefault")), QString(), pColumnWidget);
    m_pDefaultButton->setFixedSize(34, 34);
    m_pDefaultButton->setToolTip(Tip(tr("Stapelverarbeitung auf Standardwerte zurücksetzen")));
    pBottom->addWidget(m_pDefaultButton, 0, Qt::AlignLeft | Qt::AlignBottom);
    pBottom->addStretch();
    m_pCancelButton = new QPushButton(tr("Abbrechen"), pColumnWidget);
    m_pCancelButton->setFixedSize(106, 34);
    m_pCancelButton->setToolTip(Tip(tr("Stapelverarbeitung Abbrechen")));
    pBottom->addWidget(m_pCancelButton);
    pBottom->addSpacing(12);
    m_pStartButton = new QPushButton(pColumnWidget);
    m_pStartButton->setFixedSize(106, 34);
    m_pStartButton->setToolTip(Tip(tr("Stapelverarbeitung starten")));
    pBottom->addWidget(m_pStartButton);
    m_pBrowserQuitButton = new QPushButton(tr("Batchbutton Beenden"), pColumnWidget);
    m_pBrowserQuitButton->setFixedSize(106, 34);
    m_pBrowserQuitButton->setToolTip(Tip(tr("Browser beenden")));
    m_pBrowserQuitButton->hide();
    pBottom->addWidget(m_pBrowserQuitButton, 0, Qt::AlignRight | Qt::AlignBottom);
    pColumn->addLayout(pBottom);

    m_pMainLayout->addWidget(pColumnWidget);
    CreateInfoArea();
    m_pPreviewLabel = new QLabel(this);
    // A 1 by 1 size stands for "no preview shown"; clearPreviewLabel returns to it.
    m_pPreviewLabel->setFixedSize(1, 1);
    m_pInfoLayout->addWidget(m_pPreviewLabel);
    s_pPreviewLabel = m_pPreviewLabel;

    m_pTypingTimer = new QTimer(this);
    m_pTypingTimer->setSingleShot(true);
    m_pTypingTimer->setInterval(TypingSettleMs);

    // A typed source is taken once typing settles, so that "/" on its way to a folder never
    // scans the disk.
    connect(m_pSourceEdit, &QLineEdit::textEdited, m_pTypingTimer, qOverload<>(&QTimer::start));
    // The timer takes the field's text when it fires, not the text from when typing began.
    connect(m_pTypingTimer, &QTimer::timeout, this, [this] { pathChanged(m_pSourceEdit->text()); });
    // Leaving the field only acts while a typed change is still waiting. That change is taken at
    // once; otherwise nothing is rescanned.
    connect(m_pSourceEdit, &QLineEdit::editingFinished, this, [this] {
        if (!m_pTypingTimer->isActive()) return;
        m_pTypingTimer->stop();
        pathChanged(m_pSourceEdit->text());
    });
    connect(m_pSourceButton, &QPushButton::clicked, this, &HDRBatchWindow::selectSource);
    connect(m_pTargetButton, &QPushButton::clicked, this, &HDRBatchWindow::selectTarget);
    connect(m_pMatchCombo, &QComboBox::currentIndexChanged, this, &HDRBatchWindow::matchModeSelected);
    connect(m_pRecursiveCheck, &QCheckBox::clicked, this, &HDRBatchWindow::recursiveClicked);
    connect(m_pResortCheck, &QCheckBox::clicked, this, &HDRBatchWindow::resortOnlyClicked);
    connect(m_pHDRPresetCombo, &QComboBox::currentIndexChanged, this, &HDRBatchWindow::operatorSelected);
    connect(m_pPPPresetCombo, &QComboBox::currentIndexChanged, this, &HDRBatchWindow::presetSelected);
    connect(m_pPanoramaCheck, &QCheckBox::clicked, this, &HDRBatchWindow::panoramaModeClicked);
    connect(m_pAllActiveButton, &QPushButton::clicked, this, &HDRBatchWindow::allActiveClicked);
    connect(m_pAllInactiveButton, &QPushButton::clicked, this, &HDRBatchWindow::allInactiveClicked);
    connect(m_pOnePicButton, &QPushButton::clicked, this, &HDRBatchWindow::onepicSeriesClicked);
    connect(m_pDefaultButton, &QPushButton::clicked, this, &HDRBatchWindow::defaultClicked);
    connect(m_pCancelButton, &QPushButton::clicked, this, &HDRBatchWindow::cancelClicked);
    connect(m_pBrowserQuitButton, &QPushButton::clicked, this, &HDRBatchWindow::cancelClicked);
    connect(m_pStartButton, &QPushButton::clicked, this, &HDRBatchWindow::startClicked);
    if (g_pRAWDevelopment)
        connect(g_pRAWDevelopment, &HDRRAWDevelopmentWindow::closed, this, &HDRBatchWindow::rawDevelopmentClosed);

    // Mode 0 is the batch layout; showEvent and the infotexts depend on the mode chosen here.
    setWindowMode(0);
}

// The run, the preview pass and the scan stop before clearBatchExposures deletes the widgets, so
// those widgets are deleted only after their users are stopped. stopPreviewCalculation waits for
// its thread; stopImageLoading does not.
HDRBatchWindow::~HDRBatchWindow()
{
    abortRun();
    stopPreviewCalculation();
    stopImageLoading();
    clearBatchExposures();
    // Both globals are cleared only while they still point at this window's objects.
    if (s_pPreviewLabel == m_pPreviewLabel) s_pPreviewLabel = nullptr;
    if (g_pHDRBatchWindow == this) g_pHDRBatchWindow = nullptr;
}

// Mode 0 is the batch layout and any other value is the browser. The browser hides output,
// processing, buttons and status, and widens the source field.
void HDRBatchWindow::setWindowMode(int iMode)
{
    m_iWindowMode = iMode;
    const bool bBatch = iMode == 0;
    setWindowTitle(bBatch ? tr("Stapelverarbeitung") : tr("Belichtungsreihen-Browser"));
    m_pSourceEdit->setFixedWidth(bBatch ? 200 : 627);
    for (QWidget* pWidget : {static_cast<QWidget*>(m_pProcessingGroup), static_cast<QWidget*>(m_pOutputGroup),
                             static_cast<QWidget*>(m_pAllActiveButton), static_cast<QWidget*>(m_pAllInactiveButton),
                             static_cast<QWidget*>(m_pOnePicButton), static_cast<QWidget*>(m_pStatusLabel),
                             static_cast<QWidget*>(m_pDefaultButton), static_cast<QWidget*>(m_pCancelButton),
                             static_cast<QWidget*>(m_pStartButton)})
        pWidget->setVisible(bBatch);
    m_pBrowserQuitButton->setVisible(!bBatch);
    // Before the window is placed, screen() may be null; the primary screen is the fallback.
    const QScreen* pScreen = screen() ? screen() : QGuiApplication::primaryScreen();
    const bool bSmall = pScreen && pScreen->geometry().height() < 900;
    // The height follows mode and screen: for example, mode 0 on a screen 800 pixels high gives
    // 315, and mode 1 on a 1080-pixel screen gives 505.
    m_pScrollArea->setFixedHeight(bBatch ? (bSmall ? 315 : 405) : (bSmall ? 415 : 505));
    m_pSeriesLayout->setSpacing(bBatch ? 12 : 19);
}

void HDRBatchWindow::showEvent(QShowEvent* pEvent)
{
    // Saved before the defaults, which switch the mode off.
    m_iSavedPanoramaMode = KQ_UI_GetPanoramaMode();
    setStyleSheet(ReplaceStyleSheetCodes(QStringLiteral(".QScrollArea { background-color: #STYLE_BACKGROUND; }")));
    m_pPreviewLabel->setStyleSheet(ReplaceStyleSheetCodes(
        QStringLiteral(".QLabel { border: 2px outset; border-color: #STYLE_MAINCOLOR-2; border-radius: 0px; }")));
    if (InfoDock()) {
        // The dock's current text is kept so that done() can restore it.
        InfoDock()->m_sSavedText = InfoDock()->m_sText;
        InfoDock()->UpdateText(m_iWindowMode == 0 ? tr("HDRBatchWindow Infotext")
                                                         : tr("HDRBatchWindowBrowser Infotext"));
    }
    {
        // Blocked so that refilling the combo does not start a preview pass for each change of
        // index.
        const QSignalBlocker block(m_pPPPresetCombo);
        m_pPPPresetCombo->clear();
        if (s_pPresetSource) m_pPPPresetCombo->addItems(s_pPresetSource->PresetTitles());
    }
    // The defaults clear the source and stop any scan before a folder is set below.
    defaultClicked();
    if (m_iWindowMode == 1) {
        QString folder;
        if (g_pOptionsWindow) folder = g_pOptionsWindow->GetPath(HDROptionsWindow::ePathSeries);
        // The options path is used when it names an existing folder; otherwise the last dialog
        // path is used, and nothing is set when both are empty.
        if (folder.isEmpty() || !QFileInfo(folder).isDir()) folder = FolderMemory::pathfromFolderSettings(QStringLiteral("lastDialogPath"));
        if (!folder.isEmpty()) setSourceText(folder);
    }
    // The drop folder is set after the browser's folder so it wins, and is cleared so that it is
    // used once.
    if (!m_strDragDropFolder.isEmpty()) {
        setSourceText(m_strDragDropFolder);
        m_strDragDropFolder.clear();
    }
    // A stale project list from an earlier showing is dropped.
    m_FilesToOpen.clear();
    m_pPanoramaCheck->setChecked(false);
    KQ_UI_SetPanoramaMode(0);
    HDRInfoDialog::showEvent(pEvent);
}

void HDRBatchWindow::closeEvent(QCloseEvent* pEvent)
{
    HDRInfoDialog::closeEvent(pEvent);
}

void HDRBatchWindow::done(int r)
{
    // Puts back the text that showEvent saved.
    if (InfoDock()) InfoDock()->UpdateText(InfoDock()->m_sSavedText);
    // Clears the source, which stops the scan and deletes every series widget.
    defaultClicked();
    // After the defaults (which set it to 0), so that Escape restores it as well as closing.
    KQ_UI_SetPanoramaMode(m_iSavedPanoramaMode);
    // Resets the animation count that the worker raised once per series.
    KQ_UI_SetAnimCount(0);
    HDRInfoDialog::done(r);
}

void HDRBatchWindow::setSourceText(QString const& strText)
{
    // Stops the typing timer first so that a pending typed text cannot fire after this one.
    // setText emits no textEdited, so pathChanged is called directly.
    m_pTypingTimer->stop();
    m_pSourceEdit->setText(strText);
    pathChanged(strText);
}

void HDRBatchWindow::defaultClicked()
{
    setSourceText(QString());
    m_pRecursiveCheck->setChecked(true);
    m_pMatchCombo->setCurrentIndex(0);
    m_pTargetEdit->clear();
    // Index 1 of the writer's formats is the default target format.
    m_pFormatCombo->setCurrentIndex(1);
    if (m_pOperatorDock && m_pOperatorDock->m_pPresetComboBox) {
        // Selects the batch preset that matches the dock's current text; then, with the dock's
        // signals blocked, the dock is set to the batch combo's text.
        m_pHDRPresetCombo->setCurrentIndex(m_pHDRPresetCombo->findText(m_pOperatorDock->m_pPresetComboBox->currentText(),
                                                                       Qt::MatchExactly | Qt::MatchCaseSensitive));
        const QSignalBlocker block(m_pOperatorDock);
        m_pOperatorDock->m_pPresetComboBox->setCurrentIndex(m_pOperatorDock->m_pPresetComboBox->findText(
            m_pHDRPresetCombo->currentText(), Qt::MatchExactly | Qt::MatchCaseSensitive));
    }
    // The first PP preset, or none when the combo is empty.
    m_pPPPresetCombo->setCurrentIndex(m_pPPPresetCombo->count() > 0 ? 0 : -1);
    m_pPanoramaCheck->setChecked(false);
    KQ_UI_SetPanoramaMode(0);
    m_pStatusLabel->setText(tr("Bitte gültigen Quell & Zielordner wählen..."));
    m_pResortCheck->setChecked(false);
    m_pStartButton->setText(tr("Starten"));
    m_pStartButton->setEnabled(true);
    clearPreviewLabel();
    m_pAllActiveButton->setEnabled(false);
    m_pAllInactiveButton->setEnabled(false);
    m_pOnePicButton->setEnabled(false);
    // A start that was waiting for the preview pass is withdrawn.
    m_bStartRequested = false;
}

// The options path for iKind wins when it is not empty; otherwise the last dialog path is used.
QString HDRBatchWindow::startFolder(int iKind) const
{
    QString folder = FolderMemory::pathfromFolderSettings(QStringLiteral("lastDialogPath"));
    if (g_pOptionsWindow) {
        const QString option = g_pOptionsWindow->GetPath(static_cast<HDROptionsWindow::EPaths>(iKind));
        if (!option.isEmpty()) folder = option;
    }
    return folder;
}

void HDRBatchWindow::selectSource()
{
    // A field that already holds a path opens the chooser there.
    const QString start = m_pSourceEdit->text().isEmpty() ? startFolder(HDROptionsWindow::ePathSeries) : m_pSourceEdit->text();
    const QString folder = m_FolderChooser(this, tr("Quellpfad auswählen"), start);
    if (folder.isEmpty()) return;
    // The choice becomes the last dialog path only when the options hold no source path.
    if (!g_pOptionsWindow || g_pOptionsWindow->GetPath(HDROptionsWindow::ePathSeries).isEmpty())
        FolderMemory::pathToFolderSettings(folder, QStringLiteral("lastDialogPath"), false);
    // Through the empty text, so that choosing the current folder again rescans it.
    setSourceText(QString());
    setSourceText(folder);
}

void HDRBatchWindow::selectTarget()
{
    const QString start = m_pTargetEdit->text().isEmpty() ? startFolder(HDROptionsWindow::ePathResults) : m_pTargetEdit->text();
    const QString folder = m_FolderChooser(this, tr("Zielpfad auswählen"), start);
    if (folder.isEmpty()) return;
    // The choice becomes the last dialog path only when the options hold no results path.
    if (!g_pOptionsWindow || g_pOptionsWindow->GetPath(HDROptionsWindow::ePathResults).isEmpty())
        FolderMemory::pathToFolderSettings(folder, QStringLiteral("lastDialogPath"), false);
    // Emptied first, as in selectSource.
    m_pTargetEdit->setText(QString());
    m_pTargetEdit->setText(folder);
}

void HDRBatchWindow::pathChanged(QString const& strText)
{
    // The source cannot change the list while a run is going.
    if (IsRunning()) return;
    const QFileInfo info(strText);
    // Only a non-empty, absolute path to an existing folder is scanned. A relative name such as
    // "photos" falls through and clears the list.
    const bool bAccepted = !strText.isEmpty() && info.isAbsolute() && info.isDir();
    if (bAccepted) {
        // The same folder again does not rescan; selectSource passes through the empty text to
        // force a rescan.
        if (strText == m_strCurrentScanFolder) return;
        m_strCurrentScanFolder = strText;
        startImageLoading();
        return;
    }
    // Any rejected text ends the scan and the preview pass and removes every series.
    stopImageLoading();
    stopPreviewCalculation();
    m_strCurrentScanFolder.clear();
    clearBatchExposures();
    m_pStatusLabel->setText(tr("Bitte gültigen Quell & Zielordner wählen..."));
}

void HDRBatchWindow::recursiveClicked()
{
    // Changing recursion, or the match mode through matchModeSelected, restarts the whole scan
    // from the listing.
    if (IsRunning()) return;
    stopImageLoading();
    stopPreviewCalculation();
    clearBatchExposures();
    startImageLoading();
}

void HDRBatchWindow::matchModeSelected(int iIndex)
{
    // Stored before the rescan that follows, so the new mode applies to it.
    s_uiNumExposuresPerSeries = m_pMatchCombo->itemData(iIndex).toUInt();
    recursiveClicked();
}

void HDRBatchWindow::operatorSelected(int)
{
    QMutexLocker lock(&m_Mutex);
    if (m_pOperatorDock && m_pOperatorDock->m_pPresetComboBox) {
        const QSignalBlocker block(m_pOperatorDock);
        m_pOperatorDock->m_pPresetComboBox->setCurrentIndex(m_pOperatorDock->m_pPresetComboBox->findText(
            m_pHDRPresetCombo->currentText(), Qt::MatchExactly | Qt::MatchCaseSensitive));
    }
    // The operator changes the fusion, so the previews are recomputed with HDR (true) for every
    // series.
    startPreviewCalculation(-1, -1, true);
}

void HDRBatchWindow::presetSelected(int iIndex)
{
    QMutexLocker lock(&m_Mutex);
    // An empty combo reports -1, which becomes preset 0.
    s_uiCurrentPPPresetIdx = iIndex < 0 ? 0u : static_cast<unsigned int>(iIndex);
    // Only the post-processing changes, so the fused previews are reused (false).
    startPreviewCalculation(-1, -1, false);
}

void HDRBatchWindow::allActiveClicked()
{
    // Hidden or disabled series keep their state.
    for (HDRBatchExposureWidget* pWidget : m_BatchExposures)
        if (pWidget && pWidget->isVisible() && pWidget->isEnabled()) pWidget->setChecked(true);
}

void HDRBatchWindow::allInactiveClicked()
{
    for (HDRBatchExposureWidget* pWidget : m_BatchExposures)
        if (pWidget && pWidget->isVisible() && pWidget->isEnabled()) pWidget->setChecked(false);
}

void HDRBatchWindow::onepicSeriesClicked()
{
    if (IsRunning()) return;
    // Every enabled series with exactly one image is hidden through disableBatchExposure; its slot
    // stays in the list.
    for (int i = 0; i < m_BatchExposures.size(); ++i) {
        HDRBatchExposureWidget* pWidget = m_BatchExposures[i];
        if (pWidget && pWidget->m_pExposureSeries && pWidget->isEnabled() && pWidget->Count() == 1)
            disableBatchExposure(i);
    }
}

void HDRBatchWindow::resortOnlyClicked()
{
    // The warning appears only when the box is switched on.
    if (!m_pResortCheck->isChecked()) return;
    HDRMessageBox box(this, QMessageBox::Warning, tr("Warnung"), tr("Batch Dateisortierung wurde aktiviert."),
                      QString(), tr("Ok"));
    box.exec();
}

void HDRBatchWindow::cancelClicked()
{
    close();
}

unsigned int HDRBatchWindow::getNumVisibleBatchExposures() const
{
    unsigned int n = 0;
    // A new widget that is not yet shown is hidden, but without the explicit attribute, so it
    // counts. Widgets hidden by disableBatchExposure and null slots do not count; for example, 5
    // slots with one hidden and one null give 3.
    for (HDRBatchExposureWidget* pWidget : m_BatchExposures)
        // Shown, or about to be: a new series is shown by the layout a moment later.
        if (pWidget && !(pWidget->isHidden() && pWidget->testAttribute(Qt::WA_WState_ExplicitShowHide))) ++n;
    return n;
}

void HDRBatchWindow::clearPreviewLabel()
{
    m_pPreviewLabel->clear();
    m_pPreviewLabel->setFixedSize(1, 1);
    // The label pointer may point into a widget that is about to be deleted, so it is reset along
    // with the picture.
    s_pCurrentExposureLabel = nullptr;
}

void HDRBatchWindow::clearCutMarks()
{
    // The label disabled by the cut becomes usable again before the marks are dropped.
    if (s_pCurrentlyCutExposureLabel) s_pCurrentlyCutExposureLabel->setEnabled(true);
    s_pCurrentlyCutBatchExposure = nullptr;
    s_pCurrentlyCutExposureLabel = nullptr;
}

void HDRBatchWindow::updateSeriesGroupTitle(int iExtra)
{
    // The title counts visible series; every caller shown passes 0 for iExtra.
    m_pSeriesGroup->setTitle(m_strSeriesBaseTitle + QStringLiteral(": %1").arg(getNumVisibleBatchExposures() + iExtra));
}

void HDRBatchWindow::clearBatchExposures()
{
    // Cut marks and the preview label go first because their statics point into the widgets
    // deleted below.
    clearCutMarks();
    clearPreviewLabel();
    for (HDRBatchExposureWidget* pWidget : m_BatchExposures) {
        if (!pWidget) continue;
        m_pSeriesLayout->removeWidget(pWidget);
        delete pWidget;
    }
    m_BatchExposures.clear();
    m_pSeriesGroup->setTitle(m_strSeriesBaseTitle);
    m_pAllActiveButton->setEnabled(false);
    m_pAllInactiveButton->setEnabled(false);
    m_pOnePicButton->setEnabled(false);
}

bool HDRBatchWindow::appendToBatchExposureSeries(int iIndex, CExposureBatch* pExposure)
{
    // An index outside the list or a null slot gives false, and the caller keeps the image.
    if (iIndex < 0 || iIndex >= m_BatchExposures.size() || !m_BatchExposures[iIndex]) return false;
    return m_BatchExposures[iIndex]->AddExposureBatch(pExposure);
}

HDRBatchExposureWidget* HDRBatchWindow::addBatchExposureSeries(CExposureBatch* pExposure)
{
    // The widget takes the window's mode for its menu.
    auto* pWidget = new HDRBatchExposureWidget(m_iWindowMode);
    m_pSeriesLayout->addWidget(pWidget);
    m_BatchExposures.append(pWidget);
    // Counts slots, null ones included.
    s_uiNumExposureSeries = m_BatchExposures.size();
    // An image the new widget refuses is deleted here, so the caller has given it up in every
    // case.
    if (!pWidget->AddExposureBatch(pExposure)) delete pExposure;
    // The fixed-size container grows to make room for the new row.
    m_pSeriesContainer->adjustSize();
    updateSeriesGroupTitle(0);
    connect(pWidget, &HDRBatchExposureWidget::openSeriesAsProject, this, &HDRBatchWindow::contextMenuOpenSeriesAsProject);
    connect(pWidget, &HDRBatchExposureWidget::removeSeries, this, &HDRBatchWindow::contextMenuRemoveSeries);
    connect(pWidget, &HDRBatchExposureWidget::createNewSeries, this, &HDRBatchWindow::contextCreateNewSeries);
    connect(pWidget, &HDRBatchExposureWidget::cutExposure, this, &HDRBatchWindow::contextMenuCutExposure);
    connect(pWidget, &HDRBatchExposureWidget::pasteExposure, this, &HDRBatchWindow::contextMenuPasteExposure);
    connect(pWidget, &HDRBatchExposureWidget::removeExposure, this, &HDRBatchWindow::contextMenuRemoveExposure);
    clearPreviewLabel();
    return pWidget;
}

void HDRBatchWindow::removeBatchExposure(quint32 uiIndex)
{
    // Called with the worker's plan index, which is the list index.
    if (uiIndex >= static_cast<quint32>(m_BatchExposures.size()) || !m_BatchExposures[uiIndex]) return;
    HDRBatchExposureWidget* pWidget = m_BatchExposures[uiIndex];
    // The statics must not keep pointing into the widget that goes.
    if (s_pCurrentlyCutBatchExposure == pWidget) clearCutMarks();
    if (s_pCurrentExposureLabel && pWidget->isAncestorOf(s_pCurrentExposureLabel)) clearPreviewLabel();
    m_pSeriesLayout->removeWidget(pWidget);
    delete pWidget;
    // The slot becomes null rather than being erased, so the indices of the other widgets, which
    // the run's signals use, stay valid.
    m_BatchExposures[uiIndex] = nullptr;
    updateSeriesGroupTitle(0);
}

void HDRBatchWindow::disableBatchExposure(quint32 uiIndex)
{
    if (uiIndex >= static_cast<quint32>(m_BatchExposures.size()) || !m_BatchExposures[uiIndex]) return;
    HDRBatchExposureWidget* pWidget = m_BatchExposures[uiIndex];
    if (s_pCurrentlyCutBatchExposure == pWidget) clearCutMarks();
    clearPreviewLabel();
    // Unchecked so that a hidden series takes no part in a run.
    if (pWidget->isCheckable()) pWidget->setChecked(false);
    pWidget->hide();
    // During a run the worker owns the series and deletes it itself.
    if (!IsRunning()) pWidget->DeleteExposureSeries();
    updateSeriesGroupTitle(0);
}

int HDRBatchWindow::indexOfSender() const
{
    // Gives -1 when the sender is not one of the listed widgets.
    return m_BatchExposures.indexOf(qobject_cast<HDRBatchExposureWidget*>(sender()));
}

void HDRBatchWindow::contextMenuOpenSeriesAsProject()
{
    if (IsRunning()) return;
    const int i = indexOfSender();
    if (i < 0) return;
    // The remembered files outlive the window's close. showEvent clears m_FilesToOpen; the close
    // goes through a single-shot timer rather than from within this slot.
    m_BatchExposures[i]->RememberFilePaths();
    m_FilesToOpen = m_BatchExposures[i]->m_RememberedFiles;
    QTimer::singleShot(5, this, &HDRBatchWindow::close);
}

void HDRBatchWindow::contextMenuRemoveSeries()
{
    if (IsRunning()) return;
    const int i = indexOfSender();
    if (i >= 0) disableBatchExposure(i);
}

void HDRBatchWindow::contextCreateNewSeries(HDRExposureLabel* pExposureLabel)
{
    if (IsRunning()) return;
    const int i = indexOfSender();
    if (i < 0 || !pExposureLabel) return;
    // The label may be the cut one, which was disabled.
    pExposureLabel->setEnabled(true);
    if (pExposureLabel == s_pCurrentlyCutExposureLabel) clearCutMarks();
    // false keeps the image alive; it moves into the new series instead of being deleted.
    CExposureBatch* pExposure = m_BatchExposures[i]->RemoveExposureBatch(pExposureLabel, false);
    if (!pExposure) return;
    HDRBatchExposureWidget* pNew = addBatchExposureSeries(pExposure);
    // The new series is ready at once, since it does not go through a scan's endOfGroup.
    pNew->m_bReady = true;
    m_pScrollArea->verticalScrollBar()->setValue(0);
    // Only the new last slot gets a preview; the second index of -1 restricts nothing more.
    startPreviewCalculation(m_BatchExposures.size() - 1, -1, true);
}

void HDRBatchWindow::contextMenuCutExposure(HDRExposureLabel* pExposureLabel)
{
    if (IsRunning()) return;
    const int i = indexOfSender();
    if (i < 0 || !pExposureLabel) return;
    // Only one image is cut at a time; the earlier one is released.
    if (s_pCurrentlyCutExposureLabel) s_pCurrentlyCutExposureLabel->setEnabled(true);
    pExposureLabel->setEnabled(false);
    s_pCurrentlyCutExposureLabel = pExposureLabel;
    s_pCurrentlyCutBatchExposure = m_BatchExposures[i];
}

void HDRBatchWindow::contextMenuPasteExposure()
{
    if (IsRunning()) return;
    const int i = indexOfSender();
    HDRBatchExposureWidget* pCut = s_pCurrentlyCutBatchExposure;
    HDRExposureLabel* pCutLabel = s_pCurrentlyCutExposureLabel;
    // The marks are cleared before any check, so a paste that fails also drops the cut.
    clearCutMarks();
    if (i < 0 || !pCut || !pCutLabel) return;
    const int iCut = m_BatchExposures.indexOf(pCut);
    CExposureBatch* pExposure = pCut->RemoveExposureBatch(pCutLabel, false);
    // An image that the target refuses is deleted.
    if (pExposure && !m_BatchExposures[i]->AddExposureBatch(pExposure)) delete pExposure;
    // A source series left empty is hidden.
    if (iCut >= 0 && pCut->Count() == 0) disableBatchExposure(iCut);
    // Previews only for the source and target slots; for example, cutting from 3 and pasting into
    // 7 recomputes 3 and 7. When the source is not in the list, iCut is -1 and only the target is
    // recomputed.
    startPreviewCalculation(iCut, i, true);
}

void HDRBatchWindow::contextMenuRemoveExposure(HDRExposureLabel* pExposureLabel)
{
    if (IsRunning()) return;
    const int i = indexOfSender();
    if (i < 0 || !pExposureLabel) return;
    if (pExposureLabel == s_pCurrentlyCutExposureLabel) clearCutMarks();
    // true deletes the image together with its label.
    m_BatchExposures[i]->RemoveExposureBatch(pExposureLabel, true);
    // A series left without images is hidden instead of recomputed.
    if (m_BatchExposures[i]->Count() > 0)
        startPreviewCalculation(i, -1, true);
    else
        disableBatchExposure(i);
}

void HDRBatchWindow::panoramaModeClicked()
{
    KQ_UI_SetPanoramaMode(m_pPanoramaCheck->isChecked() ? 1 : 0);
}

void HDRBatchWindow::prepare()
{
    // Saves the dock's saved text before the RAW dialog opens; rawDevelopmentClosed puts it back.
    if (InfoDock()) m_strSavedInfoText = InfoDock()->m_sSavedText;
    if (g_pRAWDevelopment) g_pRAWDevelopment->exec();
}

void HDRBatchWindow::rawDevelopmentClosed()
{
    // Acts only while this window is shown and has an info dock.
    if (!isVisible() || !InfoDock()) return;
    InfoDock()->m_sSavedText = m_strSavedInfoText;
    InfoDock()->hide();
}

bool HDRBatchWindow::caseInsensitiveLessThan(QString const& s1, QString const& s2)
{
    return BatchGrouping::CaseInsensitiveLessThan(s1, s2);
}

// ---- Scan ---------------------------------------------------------------------------------

void HDRBatchWindow::startImageLoading()
{
    // Any earlier walk or load group is dropped before the new one starts, even when the folder is
    // empty.
    stopImageLoading();
    s_uiNumExposureSeries = 0;
    if (m_strCurrentScanFolder.isEmpty()) return;
    // Until this scan's preview pass ends the list is not ready, whatever an earlier pass over
    // an empty list said (a start request then waits for it).
    m_bPreviewsDone = false;
    m_pStatusLabel->setText(tr("Der Quellordner wird nach Dateien durchsucht."));

    // The walk runs on a worker: a large tree must not stall the window, and a newer scan
    // outdates it.
    const quint64 generation = ++m_uiScanGeneration;
    // A fresh flag for each walk. The lambda keeps its own share, so stopImageLoading can set and
    // drop the window's pointer while the walk still reads the flag.
    m_pListingCancel = std::make_shared<std::atomic<bool>>(false);
    auto cancel = m_pListingCancel;
    const QString folder = m_strCurrentScanFolder;
    const bool bRecursive = m_pRecursiveCheck->isChecked();
    m_bListing = true;
    // Parented to the window and deleted later by its own finished handler, outdated or not.
    m_pListingWatcher = new QFutureWatcher<void>(this);
    QFutureWatcher<void>* pWatcher = m_pListingWatcher;
    // The walk's paths come back through this list, not Qt's result store: the walk's last
    // write is then the one TSan sees released to the slot below.
    auto pPaths = std::make_shared<QStringList>();
    connect(pWatcher, &QFutureWatcher<void>::finished, this, [this, pWatcher, generation, pPaths] {
        pWatcher->deleteLater();
        // An outdated walk only cleans up its watcher.
        if (generation != m_uiScanGeneration || pWatcher != m_pListingWatcher) return;
        m_pListingWatcher = nullptr;
        kq::TsanAcquire(pPaths.get());
        m_ScanPaths = std::move(*pPaths);
        listingFinished();
    });
    pWatcher->setFuture(QtConcurrent::run(kq::TsanHandoff([folder, bRecursive, cancel, pPaths] {
        *pPaths = BatchGrouping::ListFolder(folder, bRecursive, cancel.get());
        kq::TsanRelease(pPaths.get());
    })));
}

void HDRBatchWindow::listingFinished()
{
    m_bListing = false;
    m_iNextPath = 0;
    // No image file: the status says so, and loading is never marked as running.
    if (m_ScanPaths.isEmpty()) {
        m_pStatusLabel->setText(tr("Der Quellordner enthält keine Bilddateien."));
        return;
    }
    m_pStatusLabel->setText(tr("Order wird nach Belichtungsreihen durchsucht..."));
    // Loading is marked only when at least one thread was started.
    if (startLoadThreads()) {
        m_bLoading = true;
        m_pProgressBar->setValue(0);
        m_pProgressBar->setEnabled(true);
    }
}

bool HDRBatchWindow::startLoadThreads()
{
    QMutexLocker lock(&m_Mutex);
    const unsigned int uiGrouping = m_pMatchCombo->currentData().toUInt();
    // Fixed modes load as many files at once as they group, for example 3 for three-image groups.
    // Automatic mode uses s_iAutomaticLoadGroup or the ideal thread count, and never fewer than 1.
    const int iGroup = (uiGrouping >= 1 && uiGrouping <= 9) ? static_cast<int>(uiGrouping)
                                                             : std::max(1, s_iAutomaticLoadGroup > 0
                                                                                   ? s_iAutomaticLoadGroup
                                                                                   : QThread::idealThreadCount());
    // Threads are made per group; the finished group is gone by now. Each reads its picture and
    // makes the batch image, so the GUI thread only decides where the image goes.
    const HDRBatchLoadThread::EWork eWork = uiGrouping >= 1 ? HDRBatchLoadThread::EWork::ePrepareFixed
                                                            : HDRBatchLoadThread::EWork::ePrepareMatched;
    int started = 0;
    // Paths are taken in listing order, and m_iNextPath carries the position to the next group.
    while (started < iGroup && m_iNextPath < m_ScanPaths.size()) {
        auto* pThread = new HDRBatchLoadThread(m_ScanPaths[m_iNextPath++], eWork);
        connect(pThread, &QThread::finished, this, &HDRBatchWindow::loadThreadFinished);
        m_LoadThreads.append(pThread);
        // Idle priority keeps the loads behind the GUI thread.
        pThread->start(QThread::IdlePriority);
        ++started;
    }
    // loadThreadFinished counts this back down to 0 before the group is placed.
    m_uiRunningCount += started;
    return started > 0;
}

void HDRBatchWindow::stopImageLoading()
{
    // A walk still running is cancelled; its result is dropped by the generation check.
    ++m_uiScanGeneration;
    if (m_pListingCancel) m_pListingCancel->store(true);
    m_pListingCancel.reset();
    m_pListingWatcher = nullptr;
    m_bListing = false;
    {
        QMutexLocker lock(&m_Mutex);
        // Never wait here: a running load finishes in the background and frees its bitmap,
        // and a finished one frees it now, even when its finished() is still queued.
        for (HDRBatchLoadThread* pThread : m_LoadThreads) {
            disconnect(pThread, &QThread::finished, this, &HDRBatchWindow::loadThreadFinished);
            pThread->Discard();
            connect(pThread, &QThread::finished, pThread, &QObject::deleteLater);
            // A thread that has already finished will not emit finished() again, so it is deleted
            // here; a running one deletes itself when it ends.
            if (pThread->isFinished()) pThread->deleteLater();
        }
        m_LoadThreads.clear();
        // Pending images belong to discarded threads; the group timer stops so that
        // groupNextPending does not reach them.
        m_PendingLoads.clear();
        if (m_pGroupTimer) m_pGroupTimer->stop();
    }
    m_ScanPaths.clear();
    m_iNextPath = 0;
    // Counters and progress return to zero so that the next scan starts clean.
    m_uiLoadedCount = 0;
    m_uiRunningCount = 0;
    m_bLoading = false;
    m_pProgressBar->setValue(0);
    m_pProgressBar->setEnabled(false);
}

void HDRBatchWindow::loadThreadFinished()
{
    QMutexLocker lock(&m_Mutex);
    // Finishes arriving after a stop change nothing.
    if (!m_bLoading) return;
    auto* pThread = qobject_cast<HDRBatchLoadThread*>(sender());
    // A thread of an earlier scan changes nothing.
    if (!pThread || !m_LoadThreads.contains(pThread) || pThread->IsDiscarded()) return;
    ++m_uiLoadedCount;
    const int total = std::max(1, static_cast<int>(m_ScanPaths.size()));
    // Loading fills 80 percent of the bar: with 10 paths, 4 loaded and a maximum of 100, the value
    // is 32.
    m_pProgressBar->setValue(static_cast<int>(0.8 * m_pProgressBar->maximum() * m_uiLoadedCount / total));
    // Only the last thread of a group goes on to place the images.
    if (--m_uiRunningCount > 0) return;
    // The group's loads end in any order; grouping them in file order makes the series the same
    // on every run, however the threads were scheduled. One image per pass of the event loop,
    // so that painting, timers and input do not wait for the whole group.
    m_PendingLoads.clear();
    for (HDRBatchLoadThread* pLoaded : m_LoadThreads)
        if (!pLoaded->IsDiscarded()) m_PendingLoads.append(pLoaded);
    if (m_PendingLoads.isEmpty()) {
        endOfGroup();
        return;
    }
    if (!m_pGroupTimer) {
        m_pGroupTimer = new QTimer(this);
        // An interval of 0 fires once per pass of the event loop while the timer runs.
        m_pGroupTimer->setInterval(0);
        connect(m_pGroupTimer, &QTimer::timeout, this, &HDRBatchWindow::groupNextPending);
    }
    m_pGroupTimer->start();
}

void HDRBatchWindow::groupNextPending()
{
    QMutexLocker lock(&m_Mutex);
    // A stop in the meantime leaves nothing to place; the timer ends.
    if (!m_bLoading || m_PendingLoads.isEmpty()) {
        m_pGroupTimer->stop();
        return;
    }
    HDRBatchLoadThread* pThread = m_PendingLoads.takeFirst();
    // The thread must still belong to the current group and must not have been discarded.
    if (m_LoadThreads.contains(pThread) && !pThread->IsDiscarded()) groupImage(pThread);
    if (!m_PendingLoads.isEmpty()) return;
    m_pGroupTimer->stop();
    endOfGroup();
}

void HDRBatchWindow::groupImage(HDRBatchLoadThread* pThread)
{
    // The grouping compares preview pictures only while this guard lives.
    const BatchPreviewOnly previewOnly;
    // The load thread read and prepared the picture; only the decision is made here.
    CExposureBatch* pExposure = pThread->TakeExposure();
    bool bKept = false;
    if (pExposure) {
        QVector<BatchGrouping::SSeriesInfo> infos;
        infos.reserve(m_BatchExposures.size());
        for (HDRBatchExposureWidget* pWidget : m_BatchExposures) {
            BatchGrouping::SSeriesInfo info;
            // One entry per slot, null ones included, so that a chosen index is a list index; a
            // slot without a series is marked absent.
            info.bPresent = pWidget && pWidget->m_pExposureSeries;
            if (info.bPresent) {
                info.iCount = pWidget->Count();
                info.fullSize = QSize(pWidget->m_pExposureSeries->m_iWidth, pWidget->m_pExposureSeries->m_iHeight);
            }
            infos.append(info);
        }
        const unsigned int uiGrouping = m_pMatchCombo->currentData().toUInt();
        int iTarget = -1;
        bool bDrop = false;
        if (uiGrouping >= 1) {
            // Fixed grouping chooses from the group size, the series' counts and sizes, and this
            // image's full size.
            iTarget = BatchGrouping::ChooseFixed(static_cast<int>(uiGrouping), infos,
                                                 QSize(pExposure->m_iWidth, pExposure->m_iHeight));
        } else {
            const float x = pThread->Luminance();
            // In automatic mode an image whose luminance is not accepted is dropped.
            if (!BatchGrouping::AcceptLuminance(x))
                bDrop = true;
            else
                iTarget = BatchGrouping::ChooseAutomatic(
                    x, infos, [&](int i) { return m_BatchExposures[i]->CalculateMatch(pExposure); });
        }
        if (!bDrop) {
            bKept = true;
            // A chosen series that refuses the image means it is deleted; -1 opens a new series.
            if (iTarget >= 0) {
                if (!appendToBatchExposureSeries(iTarget, pExposure)) bKept = false;
            } else {
                addBatchExposureSeries(pExposure);
            }
        }
    }
    // On every path the image either belongs to a widget or is deleted here.
    if (!bKept) delete pExposure;

    // Runs after every image, a dropped one included, over each slot that holds a series, from the
    // last to the first.
    for (int i = m_BatchExposures.size() - 1; i >= 0; --i)
        if (m_BatchExposures[i] && m_BatchExposures[i]->m_pExposureSeries)
            m_BatchExposures[i]->m_pExposureSeries->RemoveFullSizeBuffer();
}

void HDRBatchWindow::endOfGroup()
{
    // The finished group's threads are deleted later, and the next group starts from m_iNextPath.
    for (HDRBatchLoadThread* pThread : m_LoadThreads) pThread->deleteLater();
    m_LoadThreads.clear();
    if (startLoadThreads()) return;
    // No paths are left: loading ends at 80 percent and the preview pass fills the rest.
    m_pProgressBar->setValue(static_cast<int>(0.8 * m_pProgressBar->maximum()));
    m_bLoading = false;
    // The grouping is over: its level bitmaps go, and nothing compares a preview the run may change.
    for (HDRBatchExposureWidget* pWidget : m_BatchExposures)
        if (pWidget) {
            // Each widget becomes ready, which the menu rules require, once grouping is over.
            pWidget->m_bReady = true;
            pWidget->DropLevelBitmaps();
        }
    // Full preview pass, with fusion, over every slot.
    startPreviewCalculation(-1, -1, true);
}

// ---- Preview pass -------------------------------------------------------------------------

void HDRBatchWindow::startPreviewCalculation(int iIdx1, int iIdx2, bool bRecalculateHDR)
{
    // Loading and the run both suppress previews; endOfGroup starts one once loading ends.
    if (IsLoading() || IsRunning()) return;
    m_bRecalculateHDR = bRecalculateHDR;
    if (!m_BatchExposures.isEmpty()) {
        m_pAllActiveButton->setEnabled(true);
        m_pAllInactiveButton->setEnabled(true);
        m_pOnePicButton->setEnabled(true);
        // An earlier pass is stopped first; it is waited for.
        stopPreviewCalculation();
        m_iRestrictedIdx1 = iIdx1;
        m_iRestrictedIdx2 = iIdx2;
        m_pStatusLabel->setText(tr("Previews der gefundenen Bilder werden erzeugt..."));
        // One step per slot, null slots included, so calculatePreview receives list indices.
        m_pPreviewsThread = new HDRBatchPreviewsThread(m_BatchExposures.size());
        connect(m_pPreviewsThread, &HDRBatchPreviewsThread::calculatePreview, this, &HDRBatchWindow::calculatePreview);
        connect(m_pPreviewsThread, &QThread::finished, this, &HDRBatchWindow::previewsThreadFinished);
        m_pPreviewsThread->start(QThread::IdlePriority);
    } else {
        m_pStatusLabel->setText(tr("Der Quellordner enthält keine Bilddateien."));
        m_pProgressBar->setValue(0);
        // An empty list counts as done at once, so a waiting start request is not held up.
        m_bPreviewsDone = true;
        m_pStartButton->setText(tr("Starten"));
        m_pStartButton->setEnabled(true);
    }
}

void HDRBatchWindow::stopPreviewCalculation()
{
    // Cleared on every stop, so a start request waits for the new pass.
    m_bPreviewsDone = false;
    if (m_pPreviewsThread) {
        m_pPreviewsThread->m_bAbort = true;
        // The pass only emits signals, so waiting for it ends quickly once the abort flag is set.
        m_pPreviewsThread->wait();
        disconnect(m_pPreviewsThread, nullptr, this, nullptr);
        // Queued signals of the old pass are still delivered; the sender check drops them, and
        // deleteLater keeps the object alive until they are through.
        m_pPreviewsThread->deleteLater();
        m_pPreviewsThread = nullptr;
    }
    // Restrictions belong to a single pass.
    m_iRestrictedIdx1 = -1;
    m_iRestrictedIdx2 = -1;
}

void HDRBatchWindow::calculatePreview(quint32 uiPreviewIdx)
{
    // Only the current pass may compute; signals still queued from a replaced pass are dropped
    // here.
    if (IsRunning() || !m_pPreviewsThread || sender() != m_pPreviewsThread) return;
    const int n = m_BatchExposures.size();
    if (uiPreviewIdx >= static_cast<quint32>(n)) return;
    const int i = static_cast<int>(uiPreviewIdx);
    // With no restriction every slot is computed; otherwise only the one or two chosen indices are
    // computed, though progress still moves for each.
    if ((m_iRestrictedIdx1 == -1 && m_iRestrictedIdx2 == -1) || i == m_iRestrictedIdx1 || i == m_iRestrictedIdx2)
        if (m_BatchExposures[i]) m_BatchExposures[i]->CalculatePreview(m_bRecalculateHDR);
    const int max = m_pProgressBar->maximum();
    // Previews fill 80 to 100 percent: with 4 slots, index 1 gives 80 + 20 · 2 / 4 = 90 for a
    // maximum of 100.
    m_pProgressBar->setValue(static_cast<int>(0.8 * max + 0.2 * max * (i + 1) / n));
}

void HDRBatchWindow::previewsThreadFinished()
{
    // A replaced pass's queued finish is ignored.
    if (!m_pPreviewsThread || sender() != m_pPreviewsThread) return;
    m_pProgressBar->setValue(m_pProgressBar->maximum());
    m_iRestrictedIdx1 = -1;
    m_iRestrictedIdx2 = -1;
    m_pStatusLabel->setText(tr("Belichtungsreihen anpassen oder Berechnung starten"));
    QMutexLocker lock(&m_Mutex);
    // Set under the mutex, and a start that was requested while the scan or pass was still going
    // begins now.
    m_bPreviewsDone = true;
    if (m_bStartRequested && !IsRunning()) startBatchProcess();
}
