// The main window's commands: actions, menus, tool bars, shortcuts and file-dialog filters.
#include <QAction>
#include <QIcon>
#include <QMenu>
#include <QMenuBar>
#include <QShortcut>
#include <QToolBar>

#include "app/hdrmainwindow.h"
#include "services/resultwriter.h"
#include "services/shortcuts.h"
#include "panels/hdrimagepreview.h"

namespace {

// Creates an action parented to the window, so Qt deletes it along with the window. The icon is
// looked up in the current icon theme by name; if the theme has no such icon, the empty QIcon
// fallback leaves the action with its text only.
QAction* MakeAction(HDRMainWindow* pWindow, const char* szIcon, const QString& strText)
{
    return new QAction(QIcon::fromTheme(QString::fromLatin1(szIcon), QIcon()), strText, pWindow);
}

// setCheckable has to come before setChecked, because Qt ignores setChecked on an action that is
// not checkable. Reversing the two calls would leave every action unchecked.
void MakeCheckable(QAction* pAction, bool bChecked, bool bEnabled)
{
    pAction->setCheckable(true);
    pAction->setChecked(bChecked);
    pAction->setEnabled(bEnabled);
}

}  // namespace

// createMenus, setupToolBar and createShortcuts all read the action pointers set here, so this has
// to run before any of them.
void HDRMainWindow::createActions()
{
    // The workflow's commands (new, open and save project, loading, the series browser,
    // saving and sending the result, undo points, editing the series and the weight maps,
    // post-processing, batch processing) get their texts and states here; each is connected
    // to its slot where its part of the workflow is wired.
    newProjectAct = MakeAction(this, "newProject", tr("Startseite"));
    openProjectAct = MakeAction(this, "openProject", tr("Projekt öffnen..."));
    saveProjectAct = MakeAction(this, "saveProject", tr("Projekt speichern"));
    // Both project save commands start disabled, while starting a new project and opening a
    // project stay usable from the start.
    saveProjectAct->setEnabled(false);
    saveProjectAsAct = MakeAction(this, "saveProjectAs", tr("Projekt speichern unter..."));
    saveProjectAsAct->setEnabled(false);
    loadImageAct = MakeAction(this, "loadImage", tr("Einzelbild laden..."));
    loadExposureLatitudeAct = MakeAction(this, "loadExposureLatitude", tr("Belichtungsreihe laden..."));
    exposureSeriesBrowseAct = MakeAction(this, "batchbrowser", tr("Belichtungsreihen-Browser..."));
    // Only this command, exit, the extras, the info commands, the view toggles and the style
    // sheets are connected in this method.
    connect(exposureSeriesBrowseAct, &QAction::triggered, this, &HDRMainWindow::exposureSeriesBrowse);
    saveResultImageAct = MakeAction(this, "saveResultImage", tr("Ergebnisbild speichern..."));
    saveResultImageAct->setEnabled(false);
    sendResultImageToAct = MakeAction(this, "sendResultImageTo", tr("Ergebnisbild extern öffnen"));
    sendResultImageToAct->setEnabled(false);
    // This action is hidden as well as disabled, so its entries in the File menu and in the
    // loaded-series tool bar do not show while it stays invisible.
    sendResultImageToAct->setVisible(false);
    setUndoAct = MakeAction(this, "UndoSpeichern", tr("Undopunkt setzen"));
    getUndoAct = MakeAction(this, "UndoLaden", tr("Undopunkt holen"));
    // Setting an undo point starts enabled, but fetching one starts disabled. Neither undo action
    // is added to a menu, the tool bar or the shortcut list in this file.
    getUndoAct->setEnabled(false);
    exitAct = MakeAction(this, "ProgramQuit", tr("Beenden"));
    connect(exitAct, &QAction::triggered, this, &HDRMainWindow::exit);

    editExposureLatitudeAct = MakeAction(this, "editExposureLatitude", tr("Belichtungsreihe bearbeiten"));
    // The three mode commands are checkable, unchecked and disabled. Each single QAction appears
    // in both the Edit menu and the tool bar, so its check state and enabled state are the same in
    // both places.
    MakeCheckable(editExposureLatitudeAct, false, false);
    editWeightMapsAct = MakeAction(this, "editWeightMaps", tr("Gewichtungsmaps bearbeiten"));
    MakeCheckable(editWeightMapsAct, false, false);
    postProcessingAct = MakeAction(this, "postProcessing", tr("Tonemapping/Post-Processing"));
    MakeCheckable(postProcessingAct, false, false);

    rawDevelopmentAct = MakeAction(this, "rawdevelopment", tr("RAW-Entwicklung..."));
    connect(rawDevelopmentAct, &QAction::triggered, this, &HDRMainWindow::rawDevelopment);
    restoreDefaultWindowStateAct = MakeAction(this, "ResetWindowPositions", tr("Fenster zurücksetzen"));
    connect(restoreDefaultWindowStateAct, &QAction::triggered, this, &HDRMainWindow::restoreDefaultWindowState);
    propertiesAct = MakeAction(this, "properties", tr("Einstellungen..."));
    connect(propertiesAct, &QAction::triggered, this, &HDRMainWindow::properties);
    batchProcessingAct = MakeAction(this, "batch", tr("Stapelverarbeitung..."));
    connect(batchProcessingAct, &QAction::triggered, this, &HDRMainWindow::batchProcessing);
    homepageAct = MakeAction(this, "Web", tr("Brivanto Homepage"));
    connect(homepageAct, &QAction::triggered, this, &HDRMainWindow::homepage);
    helpAct = MakeAction(this, "Help", tr("Hilfe"));
    connect(helpAct, &QAction::triggered, this, &HDRMainWindow::help);
    aboutAct = MakeAction(this, "About", tr("Über Brivanto..."));
    connect(aboutAct, &QAction::triggered, this, &HDRMainWindow::about);

    showInfoAct = MakeAction(this, "help", tr("Informationsfenster"));
    MakeCheckable(showInfoAct, false, false);
    // Connected to triggered, so the slot runs on user clicks or trigger(), but not when code
    // calls setChecked on the action.
    connect(showInfoAct, &QAction::triggered, this, &HDRMainWindow::showInfoClicked);
    showExifAct = MakeAction(this, "showExifInfo", tr("Exif"));
    MakeCheckable(showExifAct, false, false);
    connect(showExifAct, &QAction::triggered, this, &HDRMainWindow::showExifClicked);
    showHistogramAct = MakeAction(this, "histogramm", tr("Histogramm"));
    MakeCheckable(showHistogramAct, false, false);
    connect(showHistogramAct, &QAction::triggered, this, &HDRMainWindow::showHistogramClicked);
    // This is a second, separate action for the View menu, while showHistogramAct serves the tool
    // bar. Qt does not link their check states, although both call the same slot. Only this menu
    // copy gets a shortcut.
    showHistogramMenuAct = MakeAction(this, "histogramm", tr("Histogramm"));
    MakeCheckable(showHistogramMenuAct, false, false);
    connect(showHistogramMenuAct, &QAction::triggered, this, &HDRMainWindow::showHistogramClicked);

    // These are pointers to the member pointers, so the loop below can store each new action
    // straight into its field.
    QAction** ppStyles[4] = {&styleSheet1Act, &styleSheet2Act, &styleSheet3Act, &styleSheet4Act};
    static const char* const s_szStyleIcons[4] = {"StyleSheet1", "StyleSheet2", "StyleSheet3", "StyleSheet4"};
    // QT_TR_NOOP only marks these strings for translation extraction; the actual translation
    // happens through tr() inside the loop.
    static const char* const s_szStyleTexts[4] = {QT_TR_NOOP("StyleSheet 1"), QT_TR_NOOP("StyleSheet 2"),
                                                  QT_TR_NOOP("StyleSheet 3"), QT_TR_NOOP("StyleSheet 4")};
    for (int i = 0; i < 4; ++i) {
        // This is a reference to the member pointer, so assigning to it fills styleSheet1Act
        // through styleSheet4Act.
        QAction*& pAction = *ppStyles[i];
        pAction = MakeAction(this, s_szStyleIcons[i], tr(s_szStyleTexts[i]));
        // Unlike the view toggles, the style actions start enabled. They are not put into a
        // QActionGroup here, so Qt does not make them mutually exclusive.
        MakeCheckable(pAction, false, true);
        connect(pAction, &QAction::triggered, this, &HDRMainWindow::styleSheetActClicked);
    }

    // Checked before any connection: setting it triggers nothing.
    frameColorAct = MakeAction(this, "FrameColor", QString());
    MakeCheckable(frameColorAct, true, false);
    // It is connected to toggled rather than triggered, so any later programmatic setChecked also
    // reaches frameColorClicked. As built here, the action has no text.
    connect(frameColorAct, &QAction::toggled, this, &HDRMainWindow::frameColorClicked);
}

void HDRMainWindow::createMenus()
{
    fileMenu = new QMenu(tr("Datei"), this);
    fileMenu->addAction(newProjectAct);
    fileMenu->addSeparator();
    fileMenu->addAction(loadImageAct);
    fileMenu->addAction(loadExposureLatitudeAct);
    fileMenu->addSeparator();
    fileMenu->addAction(saveResultImageAct);
    fileMenu->addAction(sendResultImageToAct);
    fileMenu->addSeparator();
    // addMenu creates the submenu as a child of fileMenu and returns it, so the projects entry
    // nests inside File.
    projectMenu = fileMenu->addMenu(QIcon::fromTheme("menuProject", QIcon()), tr("Projekte..."));
    projectMenu->addAction(openProjectAct);
    projectMenu->addAction(saveProjectAct);
    projectMenu->addAction(saveProjectAsAct);
    fileMenu->addSeparator();
    fileMenu->addAction(exitAct);

    editMenu = new QMenu(tr("Bearbeiten"), this);
    editMenu->addAction(editExposureLatitudeAct);
    editMenu->addAction(editWeightMapsAct);
    editMenu->addAction(postProcessingAct);

    viewMenu = new QMenu(tr("Ansicht"), this);
    viewMenu->addAction(showInfoAct);
    viewMenu->addAction(showExifAct);
    viewMenu->addAction(showHistogramMenuAct);
    viewMenu->addSeparator();
    viewMenu->addAction(frameColorAct);
    viewMenu->addSeparator();
    viewMenu->addAction(restoreDefaultWindowStateAct);

    extrasMenu = new QMenu(tr("Extras"), this);
    extrasMenu->addAction(batchProcessingAct);
    extrasMenu->addAction(rawDevelopmentAct);
    extrasMenu->addSeparator();
    extrasMenu->addAction(propertiesAct);

    infoMenu = new QMenu(tr("Information"), this);
    infoMenu->addAction(homepageAct);
    infoMenu->addAction(helpAct);
    infoMenu->addSeparator();
    infoMenu->addAction(aboutAct);

    // The menu bar shows the menus in the order of this list. The style sheet and undo actions are
    // not placed in any menu.
    for (QMenu* pMenu : {fileMenu, editMenu, viewMenu, extrasMenu, infoMenu}) menuBar()->addMenu(pMenu);
}

void HDRMainWindow::createToolBar()
{
    struct SBar {
        QToolBar** ppBar;
        const char* szName;
        QString strTitle;
    };
    // Each entry points at the member that receives its bar, so one loop builds both the main bar
    // and the image bar.
    for (const SBar& bar : {SBar{&m_pMainToolBar, "toolBar", tr("Werkzeugleiste")},
                            SBar{&m_pViewToolBar, "toolBarImage", tr("Bildfunktionen")}}) {
        QToolBar* pBar = new QToolBar(this);
        // QMainWindow::saveState and restoreState identify tool bars by their object name, so each
        // bar needs a unique one for its position to be restored.
        pBar->setObjectName(QString::fromLatin1(bar.szName));
        pBar->setOrientation(Qt::Horizontal);
        pBar->setToolButtonStyle(Qt::ToolButtonIconOnly);
        pBar->setIconSize(QSize(32, 32));
        // Disabling the toggle view action stops the user from hiding the bar through the main
        // window's context menu.
        pBar->toggleViewAction()->setEnabled(false);
        pBar->setWindowTitle(bar.strTitle);
        // Only the top and bottom areas are allowed, which matches the fixed horizontal
        // orientation.
        pBar->setAllowedAreas(Qt::TopToolBarArea | Qt::BottomToolBarArea);
        *bar.ppBar = pBar;
    }
    // The main bar starts in the no-series layout; the image bar is left empty in this file.
    setupToolBar(false);
}

void HDRMainWindow::setupToolBar(bool bSeriesLoaded)
{
    // clear() removes the previous layout's entries, so calling this again to switch layouts does
    // not add duplicates. The actions themselves survive because the window owns them.
    m_pMainToolBar->clear();
    // With false, the bar holds only three entries: load an image, load a series and open a
    // project. With true, it holds the full workflow in five separated groups.
    if (!bSeriesLoaded) {
        m_pMainToolBar->addAction(loadImageAct);
        m_pMainToolBar->addAction(loadExposureLatitudeAct);
        m_pMainToolBar->addAction(openProjectAct);
        return;
    }
    m_pMainToolBar->addAction(newProjectAct);
    m_pMainToolBar->addSeparator();
    m_pMainToolBar->addAction(saveProjectAct);
    m_pMainToolBar->addSeparator();
    m_pMainToolBar->addAction(editExposureLatitudeAct);
    m_pMainToolBar->addAction(editWeightMapsAct);
    m_pMainToolBar->addAction(postProcessingAct);
    m_pMainToolBar->addSeparator();
    m_pMainToolBar->addAction(saveResultImageAct);
    m_pMainToolBar->addAction(sendResultImageToAct);
    m_pMainToolBar->addSeparator();
    m_pMainToolBar->addAction(showInfoAct);
    m_pMainToolBar->addAction(showExifAct);
    m_pMainToolBar->addAction(showHistogramAct);
}

void HDRMainWindow::createShortcuts()
{
    // Every action is paired with the key under which its shortcut is looked up in the Menu group,
    // and each key text matches the member's name. showHistogramAct, the style sheets, the undo
    // actions and the series browser have no entry.
    HDRShortcutFile file;
    file.SetGroup("Menu");
    const std::pair<QAction*, const char*> menuKeys[] = {
        {newProjectAct, "newProjectAct"},
        {openProjectAct, "openProjectAct"},
        {saveProjectAct, "saveProjectAct"},
        {saveProjectAsAct, "saveProjectAsAct"},
        {loadImageAct, "loadImageAct"},
        {loadExposureLatitudeAct, "loadExposureLatitudeAct"},
        {saveResultImageAct, "saveResultImageAct"},
        {sendResultImageToAct, "sendResultImageToAct"},
        {exitAct, "exitAct"},
        {editExposureLatitudeAct, "editExposureLatitudeAct"},
        {editWeightMapsAct, "editWeightMapsAct"},
        {postProcessingAct, "postProcessingAct"},
        {rawDevelopmentAct, "rawDevelopmentAct"},
        {restoreDefaultWindowStateAct, "restoreDefaultWindowStateAct"},
        {propertiesAct, "propertiesAct"},
        {batchProcessingAct, "batchProcessingAct"},
        {homepageAct, "homepageAct"},
        {helpAct, "helpAct"},
        {aboutAct, "aboutAct"},
        {showInfoAct, "showInfoAct"},
        {showExifAct, "showExifAct"},
        {showHistogramMenuAct, "showHistogramMenuAct"},
        {frameColorAct, "frameColorAct"},
    };
    for (const auto& [pAction, szKey] : menuKeys) file.setShortcut(pAction, QString::fromLatin1(szKey));
    // The "PaintToolBar" group is applied to the painting actions where they are created.

    file.SetGroup("Other");
    // m_pImagePreview must already exist, because it receives the zoom signals. Each returned
    // shortcut is checked before it is connected, so a null result simply leaves that zoom without
    // a key.
    pZoomInAct = file.createShortcut(this, "pZoomInAct");
    pZoomOutAct = file.createShortcut(this, "pZoomOutAct");
    pZoomActualSizeAct = file.createShortcut(this, "pZoomActualSizeAct");
    if (pZoomInAct) connect(pZoomInAct, &QShortcut::activated, m_pImagePreview, &HDRImagePreview::zoomInClicked);
    if (pZoomOutAct) connect(pZoomOutAct, &QShortcut::activated, m_pImagePreview, &HDRImagePreview::zoomOutClicked);
    if (pZoomActualSizeAct)
        connect(pZoomActualSizeAct, &QShortcut::activated, m_pImagePreview, &HDRImagePreview::actualSizeClicked);
}

void HDRMainWindow::createFilters()
{
    // Each filter uses the Qt dialog syntax "Name (patterns)", and filters are separated by ";;".
    // The all-files entry comes first, so it is listed at the top.
    m_strImageFilter = tr("Alle Dateien") + " (*.*)" +
                       ";;JPEG (*.jpeg *.jpg *.jp2 *.jif)"
                       ";;TIFF (*.tif *.tiff *.tif32)"
                       ";;BMP (*.bmp)"
                       ";;PNG (*.png)"
                       ";;PSD (*.psd)"
                       ";;PCX (*.pcx)"
                       ";;TARGA (*.tga)"
                       ";;Open EXR (*.exr)"
                       ";;Radiance RGBE (*.hdr)"
                       ";;Portable Floatmap (*.pfm)"
                       ";;Canon RAW (*.cr2 *.crw)"
                       ";;Fuji RAW (*.raf)"
                       ";;Hasselblad RAW (*.fff *.3fr)"
                       ";;Leica RAW (*.dng)"
                       ";;Kodak RAW (*.kdc *.dcr)"
                       ";;Minolta RAW (*.mrw)"
                       ";;Nikon RAW (*.nef *.nrw *.nrf)"
                       ";;Olympus RAW (*.orf)"
                       ";;Panasonic RAW (*.rw2 *.raw *.rwl)"
                       ";;Pentax RAW (*.pef)"
                       ";;Sigma RAW (*.x3f)"
                       ";;Sony RAW (*.sr2 *.srf *.arw)"
                       ";;Photo CD (*.pcd)"
                       ";;Portable Pixmap (*.ppm)"
                       ";;others (*.koa *.iff *.lbm *.pict *.pct *.pic *.sgi)";
    // The save dialog's filter list comes from ResultWriter, so the list of save formats is
    // defined there rather than here.
    m_strSaveFilter = ResultWriter::SaveDialogFilter();
    // The string starts with ";;", so it is built to be appended after another filter list. With
    // the German text it becomes ";;" followed by the translated name and the project extension
    // pattern in parentheses.
    m_strProjectFilter = ";;" + tr("Brivanto Projektdatei") + "(*" + ".Brivanto" + ")";
}
