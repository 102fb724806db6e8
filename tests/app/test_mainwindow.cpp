// The main window without start-up: actions, menus, tool bars, phases, side-dock toggles,
// window state, title, open requests, textures and help path.
#include <QAction>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QMessageBox>
#include <QScopeGuard>
#include <QUrl>
#include <QMenu>
#include <QMenuBar>
#include <QPushButton>
#include <QSettings>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>
#include <QTranslator>
#include <QApplication>
#include <QDataStream>
#include <QDialog>
#include <QGuiApplication>
#include <QScreen>
#include <QToolBar>

#include <algorithm>
#include <memory>
#include <thread>
#include <vector>

#include "calc/KQ_calc.h"
#include "services/bundlepaths.h"
#include "series/project.h"
#include "app/hdrmainwindow.h"
#include "chains/postprocessing.h"
#include "widgets/modalanswer.h"
#include "services/options.h"
#include "panels/hdrexifdockwidget.h"
#include "panels/hdrimagepreview.h"
#include "panels/hdrinfodockwidget.h"
#include "widgets/hdrdockwidget.h"
#include "windowtest.h"

namespace {

// Answers every message box by closing it and records it as "text|informative text", for as
// long as the returned guard lives.
[[nodiscard]] auto RecordBoxes(QStringList& boxes)
{
    // The lambda holds the list by reference, so the caller's list must outlive the returned
    // guard; every box shown until then is appended as "text|informative text". The second handler
    // of the pair is left null.
    ModalAnswer::Install({[&boxes](QMessageBox& box) -> QAbstractButton* {
                              boxes << box.text() + "|" + box.informativeText();
                              return nullptr;
                          },
                          nullptr});
    // When the guard is destroyed it installs an empty answer set, which removes the recorder.
    // Because of [[nodiscard]], the caller has to keep the guard: an unnamed result would be
    // destroyed at the end of the statement and uninstall the recorder at once.
    return qScopeGuard([] { ModalAnswer::Install({}); });
}

// A dock whose help text is predictable. phaseTable can then tell from the info dock's text which
// work dock is highlighted.
class TestDock : public HDRDockWidget {
public:
    using HDRDockWidget::HDRDockWidget;
    // Overwrites the out parameter with "help of " plus the dock's m_strTitle. phaseTable builds
    // the same string from the same member to compare against the info dock.
    void GetInfoText(QString& strText) override { strText = "help of " + m_strTitle; }
};

// One entry per menu item: the text, "|" for a separator, "[title]" for a submenu.
QStringList MenuItems(const QMenu* pMenu)
{
    // Separators are tested before submenus, so a separator action always gives "|". A submenu
    // gives its title in brackets, for example "[Projekte...]" in the file menu.
    QStringList items;
    for (QAction* pAction : pMenu->actions()) {
        if (pAction->isSeparator())
            items << "|";
        else if (pAction->menu())
            items << "[" + pAction->text() + "]";
        else
            items << pAction->text();
    }
    return items;
}

// Flattens a tool bar to its action texts, with "|" for each separator. Unlike MenuItems it has no
// submenu marker, so a submenu action would appear by its text alone.
QStringList ToolBarItems(const QToolBar* pBar)
{
    QStringList items;
    for (QAction* pAction : pBar->actions()) items << (pAction->isSeparator() ? QString("|") : pAction->text());
    return items;
}

// Formats a rectangle as "x,y wxh" for failure messages; for example QRect(-40000, 50000, 32000,
// 32000) gives "-40000,50000 32000x32000".
QString Text(const QRect& r) { return QString("%1,%2 %3x%4").arg(r.x()).arg(r.y()).arg(r.width()).arg(r.height()); }

// Inside the screen's area; a window whose minimum is larger than the area may reach that far
// beyond, from the area's top left corner.
bool OnScreen(const QRect& window, const QRect& area, const QSize& minimum)
{
    // The allowed region is the area grown to at least the minimum size, from the area's top left
    // corner. A window larger than the area in one direction must also start at the area's edge on
    // that axis. Example: area 0,0 1920x1080 and minimum 800x1200. A window 0,0 800x1200 passes. A
    // window 0,10 800x1190 fails, because it is taller than 1080 yet does not start at the top.
    return QRect(area.topLeft(), area.size().expandedTo(minimum)).contains(window) &&
           (window.width() <= area.width() || window.left() == area.left()) &&
           (window.height() <= area.height() || window.top() == area.top());
}

// Gives the homepage address as a translation file would.
class HomepageTranslator : public QTranslator {
public:
    // An empty address makes translate() return a null string for every lookup. The "untranslated"
    // row relies on this to leave the source key in place.
    explicit HomepageTranslator(QString strAddress) : m_strAddress(std::move(strAddress)) {}
    // Reports content even though no translation file is loaded, because the only translation
    // lives in translate().
    bool isEmpty() const override { return false; }
    QString translate(const char* szContext, const char* szSource, const char*, int) const override
    {
        // Only the context "HDRMainWindow" with the source "Homepage URL" is answered. Every other
        // lookup returns a null QString, which Qt treats as no translation, so other texts keep
        // their source wording.
        if (!m_strAddress.isEmpty() && QByteArray(szContext) == "HDRMainWindow" && QByteArray(szSource) == "Homepage URL")
            return m_strAddress;
        return QString();
    }

private:
    QString m_strAddress;
};

}  // namespace

// A Qt Test suite run once per slot. initTestCase starts the environment once. init clears the
// user folder before each test and cleanup destroys that test's window. Most tests build their
// window through NewWindow.
class TestMainWindow : public QObject {
    Q_OBJECT

private:
    // Started once in initTestCase and stopped last in cleanupTestCase. Its user folder is reset
    // before every test, so a window.ini written when one test closes its window never reaches the
    // next test.
    windowtest::Environment m_Env;
    // Owns the one window under test; resetting it destroys the window along with its docks and
    // actions.
    std::unique_ptr<HDRMainWindow> m_pWindow;

    // Resets the old window before building the new one, so two windows never exist at once.
    // constructionSetsGlobalsAndClearsThem shows that construction sets the global window and host
    // pointers and destruction clears them. strRequest is an open request that the constructor
    // serves as its last step.
    HDRMainWindow* NewWindow(const QString& strRequest = QString())
    {
        m_pWindow.reset();
        m_pWindow = std::make_unique<HDRMainWindow>(-1, strRequest);
        return m_pWindow.get();
    }

    // Attaches test docks in the six dock places; returns them in slot order.
    std::vector<TestDock*> AttachDocks(HDRMainWindow* pWindow)
    {
        // Object names in slot order. EDockSlot(i) maps index 0 to exposure up to index 5 for
        // post-processing. This is why the tests treat docks[2] as Exif, docks[3] as the
        // histogram, and docks 0, 1, 4 and 5 as the four work docks.
        static const char* const s_szNames[6] = {"m_pExposureSeriesDock", "m_pHDROperatorDock", "m_pExifDock",
                                                 "m_pHistogramDock",      "m_pPresetsDockWidget",
                                                 "m_pPostProcessingDockWidget"};
        std::vector<TestDock*> docks;
        for (int i = 0; i < 6; ++i) {
            // Each dock is parented to the window, so it is destroyed with it when m_pWindow is
            // reset.
            auto* pDock = new TestDock(QString("Dock %1").arg(i), pWindow);
            // The slot enum is built from the loop index, so the enumerators must run 0 to 5 in
            // the order of s_szNames.
            pWindow->AttachDock(HDRMainWindow::EDockSlot(i), pDock, s_szNames[i]);
            docks.push_back(pDock);
        }
        // The default layout is applied only after all six docks are attached, so every dock gets
        // its default place. All sub-windows are then hidden, so each test starts from placed,
        // hidden docks.
        pWindow->restoreDefaultWindowState();
        pWindow->hideAllSubWindows();
        return docks;
    }

private slots:
    void initTestCase()
    {
        // A failed start aborts the whole suite, since every test relies on the environment.
        QVERIFY(m_Env.Start());
    }

    void cleanupTestCase()
    {
        // The window is destroyed while the environment is still up, and only then is the
        // environment stopped.
        m_pWindow.reset();
        m_Env.Stop();
    }

    // Each test starts with an empty user folder. windowIniPartialSizeIsIgnored and
    // windowIniOffEveryScreenLandsOnOne rely on this, because they seed window.ini themselves.
    void init() { QVERIFY(m_Env.ResetUserFolder()); }
    // Destroying the window after each test clears the globals that its construction set.
    void cleanup() { m_pWindow.reset(); }

    void constructionSetsGlobalsAndClearsThem()
    {
        HDRMainWindow* pWindow = NewWindow();
        // The constructor publishes itself as the global main window.
        QCOMPARE(g_pHDRMainWindow, pWindow);
        // The window is every host below it, and none once it is gone.
        QCOMPARE(Host<IHDRKitHost>(), static_cast<IHDRKitHost*>(pWindow));
        QCOMPARE(Host<IPostProcessingHost>(), static_cast<IPostProcessingHost*>(pWindow));
        QCOMPARE(Host<ISeriesWindow>(), static_cast<ISeriesWindow*>(pWindow));
        QCOMPARE(Host<IHDRPreviewHost>(), static_cast<IHDRPreviewHost*>(pWindow));
        // The info dock lookup returns the window's own info dock while the window lives.
        QCOMPARE(InfoDock(), pWindow->m_pInfoDockWidget);
        // Construction sets the icon theme that the actions' icon names are looked up in.
        QCOMPARE(QIcon::themeName(), QString("silk"));
        QCOMPARE(pWindow->contextMenuPolicy(), Qt::NoContextMenu);
        QVERIFY(!pWindow->windowIcon().isNull());
        // Destroys the window; afterwards every global and host lookup below must return null.
        m_pWindow.reset();
        QVERIFY(!g_pHDRMainWindow);
        QVERIFY(!Host<IHDRKitHost>());
        QVERIFY(!Host<IPostProcessingHost>());
        QVERIFY(!Host<ISeriesWindow>());
        QVERIFY(!Host<IHDRPreviewHost>());
        QVERIFY(!InfoDock());
    }

    // One row per action, tagged with its member name. actionStartStates runs once per row and
    // picks the action from a name-to-pointer table.
    void actionStartStates_data()
    {
        QTest::addColumn<QString>("member");
        QTest::addColumn<QString>("icon");
        QTest::addColumn<QString>("text");
        QTest::addColumn<bool>("enabled");
        QTest::addColumn<bool>("visible");
        QTest::addColumn<bool>("checkable");
        QTest::addColumn<bool>("checked");
        // The member name doubles as the row tag. The text is read as UTF-8 because several German
        // labels hold umlauts.
        auto row = [](const char* member, const char* icon, const char* text, bool enabled, bool visible, bool checkable,
                      bool checked) {
            QTest::newRow(member) << QString(member) << QString(icon) << QString::fromUtf8(text) << enabled << visible
                                  << checkable << checked;
        };
        row("newProjectAct", "newProject", "Startseite", true, true, false, false);
        row("openProjectAct", "openProject", "Projekt öffnen...", true, true, false, false);
        row("saveProjectAct", "saveProject", "Projekt speichern", false, true, false, false);
        row("saveProjectAsAct", "saveProjectAs", "Projekt speichern unter...", false, true, false, false);
        row("loadImageAct", "loadImage", "Einzelbild laden...", true, true, false, false);
        row("loadExposureLatitudeAct", "loadExposureLatitude", "Belichtungsreihe laden...", true, true, false, false);
        row("exposureSeriesBrowseAct", "batchbrowser", "Belichtungsreihen-Browser...", true, true, false, false);
        row("saveResultImageAct", "saveResultImage", "Ergebnisbild speichern...", false, true, false, false);
        row("sendResultImageToAct", "sendResultImageTo", "Ergebnisbild extern öffnen", false, false, false, false);
        row("setUndoAct", "UndoSpeichern", "Undopunkt setzen", true, true, false, false);
        row("getUndoAct", "UndoLaden", "Undopunkt holen", false, true, false, false);
        row("exitAct", "ProgramQuit", "Beenden", true, true, false, false);
        row("editExposureLatitudeAct", "editExposureLatitude", "Belichtungsreihe bearbeiten", false, true, true, false);
        row("editWeightMapsAct", "editWeightMaps", "Gewichtungsmaps bearbeiten", false, true, true, false);
        row("postProcessingAct", "postProcessing", "Tonemapping/Post-Processing", false, true, true, false);
        row("rawDevelopmentAct", "rawdevelopment", "RAW-Entwicklung...", true, true, false, false);
        row("restoreDefaultWindowStateAct", "ResetWindowPositions", "Fenster zurücksetzen", true, true, false, false);
        row("propertiesAct", "properties", "Einstellungen...", true, true, false, false);
        row("batchProcessingAct", "batch", "Stapelverarbeitung...", true, true, false, false);
        row("homepageAct", "Web", "Brivanto Homepage", true, true, false, false);
        row("helpAct", "Help", "Hilfe", true, true, false, false);
        row("aboutAct", "About", "Über Brivanto...", true, true, false, false);
        // The default layout checks the information action (it stays disabled until a series
        // is loaded, so the start page shows instead of the information dock).
        row("showInfoAct", "help", "Informationsfenster", false, true, true, true);
        row("showExifAct", "showExifInfo", "Exif", false, true, true, false);
        row("showHistogramAct", "histogramm", "Histogramm", false, true, true, false);
        // A second histogram action with the same icon and text, used in the view menu; the plain
        // one sits on the tool bar. sideDockToggles checks that the two stay in step.
        row("showHistogramMenuAct", "histogramm", "Histogramm", false, true, true, false);
        row("styleSheet1Act", "StyleSheet1", "StyleSheet 1", true, true, true, false);
        row("styleSheet2Act", "StyleSheet2", "StyleSheet 2", true, true, true, false);
        row("styleSheet3Act", "StyleSheet3", "StyleSheet 3", true, true, true, false);
        row("styleSheet4Act", "StyleSheet4", "StyleSheet 4", true, true, true, false);
        // Created checked with no text; the default layout toggles it to the grey card, which
        // gives it its text.
        row("frameColorAct", "FrameColor", "Rahmenfarbe: Graukarte", false, true, true, false);
    }

    // Checks one action's icon, text, flags and default tips on a fresh window that has not been
    // started.
    void actionStartStates()
    {
        QFETCH(QString, member);
        QFETCH(QString, icon);
        QFETCH(QString, text);
        QFETCH(bool, enabled);
        QFETCH(bool, visible);
        QFETCH(bool, checkable);
        QFETCH(bool, checked);
        HDRMainWindow* pWindow = NewWindow();
        QAction* pAction = nullptr;
        // Maps each row's member name to the window's public action pointer of that name.
        const QHash<QString, QAction*> actions = {
            {"newProjectAct", pWindow->newProjectAct},
            {"openProjectAct", pWindow->openProjectAct},
            {"saveProjectAct", pWindow->saveProjectAct},
            {"saveProjectAsAct", pWindow->saveProjectAsAct},
            {"loadImageAct", pWindow->loadImageAct},
            {"loadExposureLatitudeAct", pWindow->loadExposureLatitudeAct},
            {"exposureSeriesBrowseAct", pWindow->exposureSeriesBrowseAct},
            {"saveResultImageAct", pWindow->saveResultImageAct},
            {"sendResultImageToAct", pWindow->sendResultImageToAct},
            {"setUndoAct", pWindow->setUndoAct},
            {"getUndoAct", pWindow->getUndoAct},
            {"exitAct", pWindow->exitAct},
            {"editExposureLatitudeAct", pWindow->editExposureLatitudeAct},
            {"editWeightMapsAct", pWindow->editWeightMapsAct},
            {"postProcessingAct", pWindow->postProcessingAct},
            {"rawDevelopmentAct", pWindow->rawDevelopmentAct},
            {"restoreDefaultWindowStateAct", pWindow->restoreDefaultWindowStateAct},
            {"propertiesAct", pWindow->propertiesAct},
            {"batchProcessingAct", pWindow->batchProcessingAct},
            {"homepageAct", pWindow->homepageAct},
            {"helpAct", pWindow->helpAct},
            {"aboutAct", pWindow->aboutAct},
            {"showInfoAct", pWindow->showInfoAct},
            {"showExifAct", pWindow->showExifAct},
            {"showHistogramAct", pWindow->showHistogramAct},
            {"showHistogramMenuAct", pWindow->showHistogramMenuAct},
            {"styleSheet1Act", pWindow->styleSheet1Act},
            {"styleSheet2Act", pWindow->styleSheet2Act},
            {"styleSheet3Act", pWindow->styleSheet3Act},
            {"styleSheet4Act", pWindow->styleSheet4Act},
            {"frameColorAct", pWindow->frameColorAct},
        };
        // QHash collapses duplicate keys, so a name repeated by mistake would leave fewer than 31
        // entries. 31 also equals the number of data rows.
        QCOMPARE(actions.size(), 31);
        // value() returns null for an unknown name, so a misspelled row fails at the next check
        // rather than crashing.
        pAction = actions.value(member);
        QVERIFY(pAction);
        QCOMPARE(pAction->parent(), pWindow);
        // name() is the theme icon name the action was created from, for example "newProject";
        // isNull then shows that the theme really supplies an image.
        QCOMPARE(pAction->icon().name(), icon);
        QVERIFY(!pAction->icon().isNull());
        QCOMPARE(pAction->text(), text);
        QCOMPARE(pAction->isEnabled(), enabled);
        QCOMPARE(pAction->isVisible(), visible);
        QCOMPARE(pAction->isCheckable(), checkable);
        QCOMPARE(pAction->isChecked(), checked);
        // With no tool tip of its own, QAction derives one from the text with "..." removed, for
        // example "Projekt öffnen..." becomes "Projekt öffnen".
        QCOMPARE(pAction->toolTip(), QString(text).remove("..."));  // no tool tip of its own
        QVERIFY(pAction->statusTip().isEmpty());
    }

    void menusInOrder()
    {
        HDRMainWindow* pWindow = NewWindow();
        QStringList titles;
        // The titles of the menu bar's top-level menus, in the order they were added.
        for (QAction* pAction : pWindow->menuBar()->actions()) titles << pAction->text();
        QCOMPARE(titles, QStringList({"Datei", "Bearbeiten", "Ansicht", "Extras", "Information"}));
        QCOMPARE(MenuItems(pWindow->fileMenu),
                 QStringList({"Startseite", "|", "Einzelbild laden...", "Belichtungsreihe laden...", "|",
                              "Ergebnisbild speichern...", QString::fromUtf8("Ergebnisbild extern öffnen"), "|",
                              "[Projekte...]", "|", "Beenden"}));
        QCOMPARE(MenuItems(pWindow->projectMenu),
                 QStringList({QString::fromUtf8("Projekt öffnen..."), "Projekt speichern", "Projekt speichern unter..."}));
        QCOMPARE(pWindow->projectMenu->icon().name(), QString("menuProject"));
        QCOMPARE(MenuItems(pWindow->editMenu), QStringList({"Belichtungsreihe bearbeiten", "Gewichtungsmaps bearbeiten",
                                                            "Tonemapping/Post-Processing"}));
        QCOMPARE(MenuItems(pWindow->viewMenu),
                 QStringList({"Informationsfenster", "Exif", "Histogramm", "|", "Rahmenfarbe: Graukarte", "|",
                              QString::fromUtf8("Fenster zurücksetzen")}));
        // The view menu holds the menu twin of the histogram action, never the tool-bar one; the
        // next line checks the second half.
        QVERIFY(pWindow->viewMenu->actions().contains(pWindow->showHistogramMenuAct));
        QVERIFY(!pWindow->viewMenu->actions().contains(pWindow->showHistogramAct));
        QCOMPARE(MenuItems(pWindow->extrasMenu),
                 QStringList({"Stapelverarbeitung...", "RAW-Entwicklung...", "|", "Einstellungen..."}));
        QCOMPARE(MenuItems(pWindow->infoMenu),
                 QStringList({"Brivanto Homepage", "Hilfe", "|", QString::fromUtf8("Über Brivanto...")}));
        // No style menu exists, even though the four style-sheet actions are created.
        QVERIFY(!pWindow->styleMenu);
        // The hidden send-to action takes no room.
        QVERIFY(!pWindow->sendResultImageToAct->isVisible());
    }

    void toolBarsAndTheirTwoFillings()
    {
        HDRMainWindow* pWindow = NewWindow();
        // Both the main and the image tool bar share orientation, icon-only buttons, 32-pixel
        // icons, top and bottom areas only, and a start at the top.
        for (QToolBar* pBar : {pWindow->m_pMainToolBar, pWindow->m_pViewToolBar}) {
            QCOMPARE(pBar->orientation(), Qt::Horizontal);
            QCOMPARE(pBar->toolButtonStyle(), Qt::ToolButtonIconOnly);
            QCOMPARE(pBar->iconSize(), QSize(32, 32));
            // Their view toggles are disabled, so the bars cannot be hidden through Qt's tool-bar
            // toggle actions.
            QVERIFY(!pBar->toggleViewAction()->isEnabled());
            QCOMPARE(pBar->allowedAreas(), Qt::TopToolBarArea | Qt::BottomToolBarArea);
            QCOMPARE(pWindow->toolBarArea(pBar), Qt::TopToolBarArea);
        }
        QCOMPARE(pWindow->m_pMainToolBar->objectName(), QString("toolBar"));
        QCOMPARE(pWindow->m_pViewToolBar->objectName(), QString("toolBarImage"));
        QCOMPARE(pWindow->m_pMainToolBar->windowTitle(), QString("Werkzeugleiste"));
        QCOMPARE(pWindow->m_pViewToolBar->windowTitle(), QString("Bildfunktionen"));
        QCOMPARE(pWindow->m_pPaintToolBar->objectName(), QString("toolBarPaint"));
        // The paint tool bar exists from construction but stays hidden.
        QVERIFY(pWindow->m_pPaintToolBar->isHidden());

        // The start filling: only the three load actions, without separators.
        const QStringList start = {"Einzelbild laden...", "Belichtungsreihe laden...", QString::fromUtf8("Projekt öffnen...")};
        QCOMPARE(ToolBarItems(pWindow->m_pMainToolBar), start);
        // The full filling adds the project, edit, result and side-dock actions in groups split by
        // separators.
        pWindow->setupToolBar(true);
        QCOMPARE(ToolBarItems(pWindow->m_pMainToolBar),
                 QStringList({"Startseite", "|", "Projekt speichern", "|", "Belichtungsreihe bearbeiten",
                              "Gewichtungsmaps bearbeiten", "Tonemapping/Post-Processing", "|",
                              "Ergebnisbild speichern...", QString::fromUtf8("Ergebnisbild extern öffnen"), "|",
                              "Informationsfenster", "Exif", "Histogramm"}));
        // The full filling ends with the tool-bar histogram twin, not the menu twin.
        QCOMPARE(pWindow->m_pMainToolBar->actions().last(), pWindow->showHistogramAct);
        // Switching back must restore the start filling exactly, with no actions from the full
        // filling left over.
        pWindow->setupToolBar(false);
        QCOMPARE(ToolBarItems(pWindow->m_pMainToolBar), start);
    }

    void startLayout()
    {
        HDRMainWindow* pWindow = NewWindow();
        // Construction does not show the window.
        QVERIFY(!pWindow->isVisible());
        QVERIFY(!pWindow->m_pMainToolBar->isHidden());
        QVERIFY(pWindow->m_pViewToolBar->isHidden());
        QVERIFY(pWindow->m_pInfoDockWidget->isHidden());
        // At start only the start-page info dock shows, docked at the top. The regular info dock
        // waits hidden at the bottom.
        QVERIFY(!pWindow->m_pInfoDockWidgetStart->isHidden());
        QCOMPARE(pWindow->dockWidgetArea(pWindow->m_pInfoDockWidgetStart), Qt::TopDockWidgetArea);
        QCOMPARE(pWindow->dockWidgetArea(pWindow->m_pInfoDockWidget), Qt::BottomDockWidgetArea);
        QCOMPARE(pWindow->m_pInfoDockWidgetStart->objectName(), QString("m_pInfoDockWidgetStart"));
        QCOMPARE(pWindow->m_pInfoDockWidget->objectName(), QString("m_pInfoDockWidget"));
        QVERIFY(pWindow->m_pInfoDockWidgetStart->titleBarWidget());
        // The start dock displays the window's start text.
        QCOMPARE(pWindow->m_pInfoDockWidgetStart->m_sText, pWindow->m_strStartText);
        // No work-dock phase is active before a series exists.
        QCOMPARE(pWindow->DockPhase(), HDRMainWindow::eNoDock);
    }

    // Maps the triggering action's member name to the objectName of the dialog expected to run
    // modally.
    void settingsWindowsRunModally_data()
    {
        QTest::addColumn<QString>("action");
        QTest::addColumn<QString>("window");
        QTest::newRow("about") << "aboutAct" << "about_window";
        QTest::newRow("options") << "propertiesAct" << "options_window";
    }

    // Both dialogs are fetched as sub-windows parented to the main window, then run through their
    // actions.
    void settingsWindowsRunModally()
    {
        QFETCH(QString, action);
        QFETCH(QString, window);
        HDRMainWindow* pWindow = NewWindow();
        QCOMPARE(pWindow->SubWindow(HDRMainWindow::eAboutWindow)->objectName(), QString("about_window"));
        QCOMPARE(pWindow->SubWindow(HDRMainWindow::eOptionsWindow)->objectName(), QString("options_window"));
        QCOMPARE(pWindow->SubWindow(HDRMainWindow::eAboutWindow)->parent(), pWindow);
        QString shown;
        // A zero-delay timer fires only when events are processed. If trigger() runs no modal
        // loop, it returns before the timer fires, `shown` stays empty, and the comparison fails.
        // If it does, the timer records the active modal widget and closes it, so trigger()
        // returns.
        QTimer::singleShot(0, [&shown] {
            if (QWidget* pModal = QApplication::activeModalWidget()) {
                shown = pModal->objectName();
                pModal->close();
            }
        });
        (action == "aboutAct" ? pWindow->aboutAct : pWindow->propertiesAct)->trigger();
        QCOMPARE(shown, window);
    }

    void previewAndSideDocks()
    {
        HDRMainWindow* pWindow = NewWindow();
        // The image preview is the central widget and stays hidden until there is something to
        // show.
        QCOMPARE(pWindow->centralWidget(), static_cast<QWidget*>(pWindow->m_pImagePreview));
        QVERIFY(pWindow->m_pImagePreview->isHidden());
        // The preview fills the image tool bar with its own controls.
        QVERIFY(!pWindow->m_pViewToolBar->actions().isEmpty());
        QVERIFY(!pWindow->m_pImagePreview->m_pGeometryButton->isChecked());
        // The slot accessor returns the same object as the m_pExifDock member.
        QCOMPARE(static_cast<QWidget*>(pWindow->DockWidget(HDRMainWindow::eSlotExif)), static_cast<QWidget*>(pWindow->m_pExifDock));
        QCOMPARE(pWindow->DockWidget(HDRMainWindow::eSlotExif)->objectName(), QString("m_pExifDock"));
        QCOMPARE(pWindow->DockWidget(HDRMainWindow::eSlotHistogram)->objectName(), QString("m_pHistogramDock"));
        QCOMPARE(pWindow->DockWidget(HDRMainWindow::eSlotExif)->windowTitle(), QString("Exif-Informationen"));
        QCOMPARE(pWindow->DockWidget(HDRMainWindow::eSlotHistogram)->windowTitle(), QString("HDR-Histogramm"));
        // Both side docks start hidden and floating.
        for (HDRMainWindow::EDockSlot eSlot : {HDRMainWindow::eSlotExif, HDRMainWindow::eSlotHistogram}) {
            QVERIFY(pWindow->DockWidget(eSlot)->isHidden());
            QVERIFY(pWindow->DockWidget(eSlot)->isFloating());
        }
        // Closing a side dock unchecks its action.
        pWindow->showExifAct->setEnabled(true);
        // The action was enabled by hand first, because it starts disabled and a disabled QAction
        // ignores trigger(). Toggling it on shows the Exif dock.
        pWindow->showExifAct->trigger();
        QVERIFY(!pWindow->m_pExifDock->isHidden());
        // Closing the dock itself must clear its action's check.
        pWindow->m_pExifDock->close();
        QVERIFY(!pWindow->showExifAct->isChecked());
        // The same holds for the info dock and its action.
        pWindow->m_pInfoDockWidget->close();
        QVERIFY(!pWindow->showInfoAct->isChecked());
    }

    // phase is an EDockWidget value, 0 for no dock up to 4 for post-processing. highlighted is an
    // index into phaseTable's work array.
    void phaseTable_data()
    {
        QTest::addColumn<int>("phase");
        QTest::addColumn<bool>("hdrDocks");
        QTest::addColumn<bool>("postDocks");
        QTest::addColumn<int>("highlighted");  // work dock index 0..3, -1 none
        QTest::addColumn<bool>("editChecked");
        QTest::addColumn<bool>("postChecked");
        // Example row: phase 3 (presets) shows only the two post-processing docks, highlights
        // work[2], which is the presets dock from slot 4, and checks the post-processing action.
        QTest::newRow("0 no series") << 0 << false << false << -1 << false << false;
        QTest::newRow("1 exposure") << 1 << true << false << 0 << true << false;
        QTest::newRow("2 operator") << 2 << true << false << 1 << false << false;
        QTest::newRow("3 presets") << 3 << false << true << 2 << false << true;
        QTest::newRow("4 post-processing") << 4 << false << true << 3 << false << true;
    }

    // Checks the shown docks, the highlight, the edit and post-processing action checks, and the
    // info text for each phase.
    void phaseTable()
    {
        QFETCH(int, phase);
        QFETCH(bool, hdrDocks);
        QFETCH(bool, postDocks);
        QFETCH(int, highlighted);
        QFETCH(bool, editChecked);
        QFETCH(bool, postChecked);
        HDRMainWindow* pWindow = NewWindow();
        // Test docks fill all six slots, so every work dock exists to be shown or hidden.
        std::vector<TestDock*> docks = AttachDocks(pWindow);
        pWindow->show();
        // The window is shown and exposed first, so dock visibility is judged on a visible window.
        QVERIFY(QTest::qWaitForWindowExposed(pWindow));
        // Start from the opposite phase so every flag has to change.
        pWindow->updateDockWidgets(phase >= 3 ? HDRMainWindow::eExposureDock : HDRMainWindow::ePostProcessingDock);
        // Casts the row's phase to the enum, so the enumerators must be numbered 0 to 4 in the
        // order of the data rows.
        pWindow->updateDockWidgets(HDRMainWindow::EDockWidget(phase));
        // Lets queued reactions to the phase switch run before anything is compared.
        QCoreApplication::processEvents();
        QCOMPARE(int(pWindow->DockPhase()), phase);
        // The four work docks are those in slots 0, 1, 4 and 5. The first two belong to the HDR
        // phases and the last two to the post-processing phases.
        TestDock* work[4] = {docks[0], docks[1], docks[4], docks[5]};
        for (int i = 0; i < 4; ++i) {
            // Work docks 0 and 1 follow hdrDocks and docks 2 and 3 follow postDocks.
            QCOMPARE(!work[i]->isHidden(), i < 2 ? hdrDocks : postDocks);
            // Only the highlighted work dock has a title starting with ">> "; every other dock has
            // none.
            QCOMPARE(work[i]->windowTitle().startsWith(">> "), i == highlighted);
        }
        // The edit action is checked only in the exposure phase, and the post-processing action
        // only in phases 3 and 4.
        QCOMPARE(pWindow->editExposureLatitudeAct->isChecked(), editChecked);
        QCOMPARE(pWindow->postProcessingAct->isChecked(), postChecked);
        // The weight-map action is not the phase switch's.
        QVERIFY(!pWindow->editWeightMapsAct->isChecked());
        // The info dock shows the highlighted dock's help. For example, phase 4 highlights
        // work[3], giving "help of " followed by that dock's title.
        if (highlighted >= 0) QCOMPARE(pWindow->m_pInfoDockWidget->m_sText, QString("help of ") + work[highlighted]->m_strTitle);
    }

    // Starts in the exposure phase, shows a post-processing dock by hand, and checks that the
    // phase follows the dock that was shown.
    void showingADockByHandSwitchesPhase()
    {
        HDRMainWindow* pWindow = NewWindow();
        std::vector<TestDock*> docks = AttachDocks(pWindow);
        pWindow->show();
        QVERIFY(QTest::qWaitForWindowExposed(pWindow));
        // Enter the exposure phase, so the HDR docks are the ones shown.
        pWindow->updateDockWidgets(HDRMainWindow::eExposureDock);
        QCoreApplication::processEvents();
        docks[4]->show();  // the presets dock
        QCoreApplication::processEvents();
        // Showing the presets dock switches the phase to presets. That hides both HDR docks and
        // also shows the post-processing dock.
        QCOMPARE(pWindow->DockPhase(), HDRMainWindow::ePresetsDock);
        QVERIFY(docks[0]->isHidden());
        QVERIFY(docks[1]->isHidden());
        QVERIFY(!docks[5]->isHidden());
        // Hiding a dock changes no phase.
        docks[5]->hide();
        // Events are processed so that any reaction to the hide has run before the phase is
        // checked.
        QCoreApplication::processEvents();
        // Hiding a dock leaves the phase where it was.
        QCOMPARE(pWindow->DockPhase(), HDRMainWindow::ePresetsDock);
        // While a project loads, the highlight slots do nothing.
        IProject::s_bLoading = true;
        // While the loading flag is set, the highlight slot returns without switching the phase.
        pWindow->highlightPostProcessingDockWidget();
        // The global loading flag is cleared at once, so nothing after this sees a load in
        // progress.
        IProject::s_bLoading = false;
        QCOMPARE(pWindow->DockPhase(), HDRMainWindow::ePresetsDock);
        pWindow->highlightPostProcessingDockWidget();
        // The same slot call, without the flag, switches to the post-processing phase.
        QCOMPARE(pWindow->DockPhase(), HDRMainWindow::ePostProcessingDock);
    }

    void exposurePhaseChecksItsAction()
    {
        // All four work docks exist: the exposure phase checks its action and unchecks
        // post-processing.
        HDRMainWindow* pWindow = NewWindow();
        // No test docks are attached here; the window's own work docks serve.
        pWindow->updateDockWidgets(HDRMainWindow::eExposureDock);
        QVERIFY(pWindow->editExposureLatitudeAct->isChecked());
        QVERIFY(!pWindow->postProcessingAct->isChecked());
        // The phase getter reports the phase just entered.
        QCOMPARE(pWindow->DockPhase(), HDRMainWindow::eExposureDock);
    }

    void sideDockToggles()
    {
        HDRMainWindow* pWindow = NewWindow();
        std::vector<TestDock*> docks = AttachDocks(pWindow);
        // All four side-dock actions start disabled, and a disabled QAction ignores trigger(), so
        // each is enabled first.
        for (QAction* pAction : {pWindow->showHistogramAct, pWindow->showHistogramMenuAct, pWindow->showExifAct,
                                 pWindow->showInfoAct})
            pAction->setEnabled(true);
        // Triggering the tool-bar twin checks the menu twin too and shows the histogram dock,
        // which is docks[3].
        pWindow->showHistogramAct->trigger();
        QVERIFY(pWindow->showHistogramMenuAct->isChecked());
        QVERIFY(!docks[3]->isHidden());
        // Triggering the menu twin unchecks the tool-bar twin and hides the dock again.
        pWindow->showHistogramMenuAct->trigger();
        QVERIFY(!pWindow->showHistogramAct->isChecked());
        QVERIFY(docks[3]->isHidden());
        pWindow->showHistogramAct->trigger();
        // The dock-closed slot unchecks both histogram twins.
        pWindow->histogramDockClosed();
        QVERIFY(!pWindow->showHistogramAct->isChecked());
        QVERIFY(!pWindow->showHistogramMenuAct->isChecked());

        pWindow->showExifAct->trigger();
        QVERIFY(!docks[2]->isHidden());
        // The Exif dock-closed slot likewise clears its action.
        pWindow->exifDockClosed();
        QVERIFY(!pWindow->showExifAct->isChecked());

        // Checking the info action through this setter shows the info dock, and unchecking it
        // hides the dock.
        pWindow->SetShowInfoActChecked(true);
        QVERIFY(!pWindow->m_pInfoDockWidget->isHidden());
        pWindow->SetShowInfoActChecked(false);
        QVERIFY(pWindow->m_pInfoDockWidget->isHidden());
        // The external form only sets the action.
        pWindow->showInfoClickedExternal(true);
        // The external slot checked the action but left the dock hidden.
        QVERIFY(pWindow->showInfoAct->isChecked());
        QVERIFY(pWindow->m_pInfoDockWidget->isHidden());
        // Disabled: the dock stays hidden whatever the action says.
        pWindow->showInfoAct->setEnabled(false);
        // With the action disabled, checking it through the setter still leaves the info dock
        // hidden.
        pWindow->SetShowInfoActChecked(true);
        QVERIFY(pWindow->m_pInfoDockWidget->isHidden());
    }

    void defaultLayoutPlacesFloatingDocks()
    {
        HDRMainWindow* pWindow = NewWindow();
        std::vector<TestDock*> docks = AttachDocks(pWindow);
        // AttachDocks already applied the default layout once; applying it again must give the
        // same placement.
        pWindow->restoreDefaultWindowState();
        // The work docks are docked, the HDR ones and the presets and post-processing ones split
        // between the left and right areas, while the Exif and histogram docks float.
        QCOMPARE(pWindow->dockWidgetArea(docks[0]), Qt::LeftDockWidgetArea);
        QCOMPARE(pWindow->dockWidgetArea(docks[1]), Qt::RightDockWidgetArea);
        QCOMPARE(pWindow->dockWidgetArea(docks[4]), Qt::LeftDockWidgetArea);
        QCOMPARE(pWindow->dockWidgetArea(docks[5]), Qt::RightDockWidgetArea);
        QVERIFY(docks[2]->isFloating());
        QVERIFY(docks[3]->isFloating());
        // Near the window's right edge, one below the other, as far as the screen goes.
        const QRect available = QGuiApplication::primaryScreen()->availableGeometry();
        // Clamps a wanted y so that the dock's frame ends at or above the bottom of the available
        // area. Example: bottom 1079, frame height 300, wanted y 900 gives min(900, 1080 − 300) =
        // 780.
        const auto onScreen = [&](int iY, const QWidget* pDock) {
            return std::min(iY, available.bottom() + 1 - pDock->frameGeometry().height());
        };
        // The Exif dock sits 40 pixels inside the window's right edge. Example: window at x 100,
        // width 1536, dock width 250 gives 100 + 1536 − 250 − 40 = 1346.
        QCOMPARE(docks[2]->pos().x(), pWindow->pos().x() + pWindow->width() - docks[2]->width() - 40);
        QCOMPARE(docks[2]->pos().y(), onScreen(pWindow->pos().y() + 120, docks[2]));
        QCOMPARE(docks[3]->pos().x(), pWindow->pos().x() + pWindow->width() - docks[3]->width() - 40);
        // The histogram dock lies below the Exif dock; only an upper bound is checked, because it
        // may be pulled up to fit the screen.
        QVERIFY(docks[3]->pos().y() <= pWindow->pos().y() + docks[2]->height() + 170);
        QVERIFY(available.contains(docks[2]->frameGeometry()));
        QVERIFY(available.contains(docks[3]->frameGeometry()));
        const QRect screen = QGuiApplication::primaryScreen()->geometry();
        // The default size is 80 percent of the full screen geometry, truncated through float. For
        // example, 1920x1080 gives 1536x864.
        QCOMPARE(pWindow->size(), QSize(int(float(screen.width()) * 0.8f), int(float(screen.height()) * 0.8f)));
        QCOMPARE(pWindow->toolBarArea(pWindow->m_pPaintToolBar), Qt::TopToolBarArea);
        // The paint tool bar starts a new row in the top area.
        QVERIFY(pWindow->toolBarBreak(pWindow->m_pPaintToolBar));
    }

    void windowIniRoundTrip()
    {
        HDRMainWindow* pWindow = NewWindow();
        std::vector<TestDock*> docks = AttachDocks(pWindow);
        // An odd size for the presets dock, so the stored height can be told apart from a default.
        docks[4]->resize(312, 277);
        pWindow->showExifAct->setChecked(true);
        pWindow->showHistogramAct->setChecked(true);
        pWindow->showInfoAct->setChecked(false);
        pWindow->frameColorAct->setChecked(true);
        pWindow->m_pImagePreview->m_pGeometryButton->setChecked(true);
        pWindow->close();  // closing writes the file
        {
            // The settings object lives only in this block, so it is destroyed before the second
            // window reads the same file.
            QSettings settings(HDRMainWindow::WindowStateFilePath(), QSettings::IniFormat);
            // The sorted key list must match exactly. Only the presets and info docks store their
            // sizes, and no other key may appear.
            QStringList keys = settings.allKeys();
            keys.sort();
            QCOMPARE(keys, QStringList({"exifact/checked", "framecoloract/checked", "histogramact/checked",
                                        "imagepreview/additional/checked", "infoact/checked", "infodock/height",
                                        "infodock/width", "presetsdock/height", "presetsdock/width",
                                        "window/geometry", "window/state"}));
            QCOMPARE(settings.value("imagepreview/additional/checked").toBool(), true);
            // The stored height is the presets dock's geometry height.
            QCOMPARE(settings.value("presetsdock/height").toInt(), docks[4]->geometry().height());
            QCOMPARE(settings.value("exifact/checked").toBool(), true);
            QCOMPARE(settings.value("infoact/checked").toBool(), false);
            QCOMPARE(settings.value("framecoloract/checked").toBool(), true);
        }
        // A fresh window restores the check states; the stored frame colour toggles the action,
        // so its text follows.
        HDRMainWindow* pSecond = NewWindow();
        // A second window built on the same user folder restores every stored check state.
        QVERIFY(pSecond->showExifAct->isChecked());
        QVERIFY(pSecond->showHistogramAct->isChecked());
        // The menu twin follows the restored histogram state of its tool-bar twin.
        QVERIFY(pSecond->showHistogramMenuAct->isChecked());
        QVERIFY(!pSecond->showInfoAct->isChecked());
        QVERIFY(pSecond->frameColorAct->isChecked());
        // A checked frame-colour action carries the "Ambient" text; unchecked, as in
        // actionStartStates, it reads "Graukarte".
        QCOMPARE(pSecond->frameColorAct->text(), QString("Rahmenfarbe: Ambient"));
        QVERIFY(pSecond->m_pImagePreview->m_pGeometryButton->isChecked());
    }

    void windowIniPartialSizeIsIgnored()
    {
        {
            QSettings settings(HDRMainWindow::WindowStateFilePath(), QSettings::IniFormat);
            // Only the presets width is stored, without its height.
            settings.setValue("presetsdock/width", 200);
            // The frame colour is stored as unchecked.
            settings.setValue("framecoloract/checked", false);
        }
        HDRMainWindow* pWindow = NewWindow();
        // The presets test dock is attached after construction and before the settings are applied
        // by hand.
        auto* pDock = new TestDock("Presets", pWindow);
        pWindow->AttachDock(HDRMainWindow::eSlotPresets, pDock, "m_pPresetsDockWidget");
        const QSize before = pDock->size();
        pWindow->persistentWindowState(false);
        // The width alone does not resize the dock; it keeps the size it had.
        QCOMPARE(pDock->size(), before);
        // The stored false leaves the grey-card text.
        QCOMPARE(pWindow->frameColorAct->text(), QString("Rahmenfarbe: Graukarte"));
    }

    // Each row gives a project path, the modified flag and the exact title expected from the name
    // "Brivanto" and the edition "Edition".
    void titleStrings_data()
    {
        QTest::addColumn<QString>("path");
        QTest::addColumn<bool>("modified");
        QTest::addColumn<QString>("title");
        // Without a project path the modified flag has no effect; the title is the name, the
        // edition and a trailing space.
        QTest::newRow("no project") << QString() << false << QString("Brivanto Edition ");
        QTest::newRow("no project, modified") << QString() << true << QString("Brivanto Edition ");
        // A path adds " - " after the trailing space, which makes two spaces before the dash;
        // modified adds "*" before the path.
        QTest::newRow("saved project") << QString("/p/x.Brivanto") << false << QString("Brivanto Edition  - /p/x.Brivanto");
        QTest::newRow("unsaved project") << QString("/p/x.Brivanto") << true
                                         << QString("Brivanto Edition  - */p/x.Brivanto");
        // Percent sequences in the path must appear literally, with no argument substitution into
        // them.
        QTest::newRow("percent in path") << QString("/p/%1%2.Brivanto") << false
                                         << QString("Brivanto Edition  - /p/%1%2.Brivanto");
    }

    void titleStrings()
    {
        QFETCH(QString, path);
        QFETCH(bool, modified);
        QFETCH(QString, title);
        QCOMPARE(HDRMainWindow::ComposeWindowTitle("Brivanto", "Edition", path, modified), title);
    }

    // The floors below mark the project through the window's one mark: the preview when a
    // recalculation waits, a full-size chain run on another thread once the GUI thread takes
    // the hand-off.
    void floorsBelowMarkTheProjectModified()
    {
        // The project session starts unmodified in a new window.
        HDRMainWindow* pWindow = NewWindow();
        CProjectSession& session = pWindow->Session();
        QVERIFY(!session.IsModified());
        // Enabling the preview's refresh button marks the project modified and enables the save
        // action.
        pWindow->m_pImagePreview->SetRefreshButtonEnabled(true);
        QVERIFY(session.IsModified());
        QVERIFY(pWindow->saveProjectAct->isEnabled());

        // Clear the mark so the chain's own mark can be seen.
        session.SetModified(false);
        // A 16x16 RGB buffer of 16-bit values, 768 in all, each 20000.
        std::vector<unsigned short> picture(size_t(16) * 16 * 3, 20000);
        QVERIFY(CPostProcessing::InitBuffer(picture.data(), QSize(16, 16), QSize(-1, -1), false));
        CPostProcessing chain;
        // The chain runs on a separate thread and is joined before any check.
        std::thread worker([&chain] { chain.Process(16, 16, false); });
        worker.join();
        // Right after the join the mark is not set yet: the worker hands it to the GUI thread,
        // which has not run its events.
        QVERIFY(!session.IsModified());
        // QTRY_VERIFY processes events until the handed-off mark arrives or the wait times out.
        QTRY_VERIFY(session.IsModified());
        QVERIFY(pWindow->saveProjectAct->isEnabled());
    }

    // The title follows the session: it shows the project path, with a star while the project is
    // modified.
    void titleFollowsTheSaveAction()
    {
        HDRMainWindow* pWindow = NewWindow();
        const QString strBase = pWindow->windowTitle();
        // The base title ends in a space, so with a path there are two spaces before the dash, as
        // in titleStrings.
        QVERIFY(strBase.endsWith(' '));
        pWindow->Session().SetProjectPath("/p/x.Brivanto");
        // Marking the project modified retitles the window with the starred path.
        pWindow->MarkProjectModified();
        QCOMPARE(pWindow->windowTitle(), strBase + " - */p/x.Brivanto");
        pWindow->Session().SetModified(false);
        // After the flag is cleared and the title refreshed, the star is gone.
        pWindow->updateWindowTitle();
        QCOMPARE(pWindow->windowTitle(), strBase + " - /p/x.Brivanto");
    }

    void filters()
    {
        HDRMainWindow* pWindow = NewWindow();
        // The image filter splits on ";;" into 26 entries, from "all files" to the catch-all
        // "others".
        const QStringList image = pWindow->m_strImageFilter.split(";;");
        QCOMPARE(image.size(), 26);
        QCOMPARE(image.first(), QString("Alle Dateien (*.*)"));
        QCOMPARE(image.last(), QString("others (*.koa *.iff *.lbm *.pict *.pct *.pic *.sgi)"));
        const QStringList save = pWindow->m_strSaveFilter.split(";;");
        // The save filter has eight entries; the third is 16-bit TIFF.
        QCOMPARE(save.size(), 8);
        QCOMPARE(save[2], QString("TIFF 16-Bit (*.tiff)"));
        // The project filter is compared as a whole, including its leading ";;".
        QCOMPARE(pWindow->m_strProjectFilter, QString(";;Brivanto Projektdatei(*.Brivanto)"));
    }

    // Each row gives a request text, the kind it parses to, the raw-development flag and the paths
    // kept.
    void openRequestGrammar_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<int>("kind");
        QTest::addColumn<bool>("raw");
        QTest::addColumn<QStringList>("paths");
        using R = SOpenRequest;
        QTest::newRow("empty") << "" << int(R::eNothing) << false << QStringList();
        QTest::newRow("one jpg") << "/a/b.jpg" << int(R::eImage) << false << QStringList({"/a/b.jpg"});
        // Two paths with the same suffix become an image list.
        QTest::newRow("two jpg") << "/a/b.jpg /a/c.jpg" << int(R::eImageList) << false
                                 << QStringList({"/a/b.jpg", "/a/c.jpg"});
        // Space, ";" and "|" all separate paths.
        QTest::newRow("any separator") << "/a/b.jpg;/a/c.jpg|/a/d.jpg" << int(R::eImageList) << false
                                       << QStringList({"/a/b.jpg", "/a/c.jpg", "/a/d.jpg"});
        QTest::newRow("one tiff") << "/a/b.tiff" << int(R::eImage) << false << QStringList({"/a/b.tiff"});
        QTest::newRow("tif list") << "/a/b.tif /a/c.tif" << int(R::eImageList) << false
                                  << QStringList({"/a/b.tif", "/a/c.tif"});
        QTest::newRow("tiff list") << "/a/b.tiff /a/c.tiff" << int(R::eImageList) << false
                                   << QStringList({"/a/b.tiff", "/a/c.tiff"});
        QTest::newRow("ppm") << "/a/b.ppm" << int(R::eImage) << false << QStringList({"/a/b.ppm"});
        // Paths with different suffixes do not form a list; the whole text is kept as one image
        // path.
        QTest::newRow("mixed suffixes load as one path")
            << "/a/b.jpg /a/c.tif" << int(R::eImage) << false << QStringList({"/a/b.jpg /a/c.tif"});
        // Backslashes are turned into forward slashes in the kept path.
        QTest::newRow("project with backslashes") << "C:\\x\\p.Brivanto" << int(R::eProject) << false
                                                  << QStringList({"C:/x/p.Brivanto"});
        // The "-rawdevelopment " prefix sets the raw flag and is removed from the path.
        QTest::newRow("raw marker") << "-rawdevelopment /a/b.jpg" << int(R::eImage) << true << QStringList({"/a/b.jpg"});
        // The suffix match is case-sensitive: ".JPG" is not recognised.
        QTest::newRow("upper-case suffix") << "/a/b.JPG" << int(R::eNothing) << false << QStringList();
        QTest::newRow("raw file") << "/a/b.cr2" << int(R::eNothing) << false << QStringList();
        // A suffix inside a folder name does not count; only the file's own suffix decides.
        QTest::newRow("suffix inside a folder name") << "/x.jpg_old/b.jpg" << int(R::eImage) << false
                                                     << QStringList({"/x.jpg_old/b.jpg"});
        QTest::newRow("list with suffix inside folder names")
            << "/s.jpgs/b.jpg /s.jpgs/c.jpg" << int(R::eImageList) << false
            << QStringList({"/s.jpgs/b.jpg", "/s.jpgs/c.jpg"});
        QTest::newRow("single backslash image") << "C:\\a\\b.jpg" << int(R::eImage) << false
                                                << QStringList({"C:/a/b.jpg"});
    }

    void openRequestGrammar()
    {
        QFETCH(QString, text);
        QFETCH(int, kind);
        QFETCH(bool, raw);
        QFETCH(QStringList, paths);
        const SOpenRequest request = SOpenRequest::Parse(text);
        QCOMPARE(int(request.eKind), kind);
        // The raw flag is compared for every row.
        QCOMPARE(request.bRawDevelopment, raw && !text.isEmpty());
        // Only the field that matches the kind is compared: listPaths for a list, strPath for one
        // path, and nothing for eNothing.
        if (kind == SOpenRequest::eImageList)
            QCOMPARE(request.listPaths, paths);
        else if (kind != SOpenRequest::eNothing)
            QCOMPARE(request.strPath, paths.value(0));
    }

    // call is the recorded "kind:path" string, empty when no load target runs. rawDuring is the
    // raw mode expected while a target runs.
    void openRequestDispatchRestoresFlags_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("call");
        QTest::addColumn<int>("rawDuring");
        QTest::newRow("nothing") << "" << "" << -1;
        // No target runs for the first two rows, so their rawDuring is never checked.
        QTest::newRow("unknown") << "/a/b.png" << "" << 0;
        QTest::newRow("project") << "/a/p.Brivanto" << "project:/a/p.Brivanto" << 0;
        QTest::newRow("image") << "/a/b.jpg" << "image:/a/b.jpg" << 0;
        QTest::newRow("list") << "/a/b.jpg /a/c.jpg" << "list:/a/b.jpg,/a/c.jpg" << 0;
        QTest::newRow("raw image") << "-rawdevelopment /a/b.jpg" << "image:/a/b.jpg" << 1;
    }

    // Replaces the three load targets with recorders, then dispatches each request with the raw
    // mode first off and then on.
    void openRequestDispatchRestoresFlags()
    {
        QFETCH(QString, text);
        QFETCH(QString, call);
        QFETCH(int, rawDuring);
        HDRMainWindow* pWindow = NewWindow();
        QStringList calls;
        // The three global UI modes, captured at the moment a load target is called.
        struct SFlags {
            int raw, ask, suppress;
        };
        QList<SFlags> during;
        // Records both the call and the modes in force during it.
        auto record = [&](const QString& strCall) {
            calls << strCall;
            during << SFlags{KQ_UI_GetRawDevOnLoadMode(), KQ_UI_GetAskForSaveProjectMode(),
                             KQ_UI_GetSuppressAutoSyntheticsMode()};
        };
        // The targets are replaced, so no real load runs; each one only records.
        pWindow->m_RequestTargets.openProject = [&](const QString& s) { record("project:" + s); };
        pWindow->m_RequestTargets.loadImage = [&](const QString& s) { record("image:" + s); };
        pWindow->m_RequestTargets.loadExposureLatitude = [&](const QStringList& l) { record("list:" + l.join(',')); };
        // The request is dispatched once with the raw mode at 0 and once at 1, so the mode used
        // during a call and its restoring afterwards are each checked for both prior values.
        for (int iRawBefore : {0, 1}) {
            calls.clear();
            during.clear();
            KQ_UI_SetRawDevOnLoadMode(iRawBefore);
            // The ask-for-save mode is 1 and the suppress mode 0 beforehand, so that any change
            // during dispatch and any missed restore can be seen.
            KQ_UI_SetAskForSaveProjectMode(1);
            KQ_UI_SetSuppressAutoSyntheticsMode(0);
            pWindow->InterpretReceivedMessage(text);
            QCOMPARE(calls.join(';'), call);
            // During every call, the ask-for-save mode is 1, the suppress mode is 1, and the raw
            // mode is the row's value whatever it was before. For example, the raw row with a
            // prior 0 sees 1.
            for (const SFlags& flags : during) {
                QCOMPARE(flags.ask, 1);
                QCOMPARE(flags.suppress, 1);
                QCOMPARE(flags.raw, rawDuring);
            }
            // All three modes are back at their values from before the dispatch.
            QCOMPARE(KQ_UI_GetRawDevOnLoadMode(), iRawBefore);
            QCOMPARE(KQ_UI_GetAskForSaveProjectMode(), 1);
            QCOMPARE(KQ_UI_GetSuppressAutoSyntheticsMode(), 0);
        }
    }

    // A request that arrives while a load pumps events must run after that load, not inside it.
    void requestDuringALoadWaitsForIt()
    {
        HDRMainWindow* pWindow = NewWindow();
        QStringList loads;
        // The first load receives a second request and pumps events before it ends.
        pWindow->m_RequestTargets.loadImage = [&](const QString& s) {
            loads << "start " + s;
            if (s == "/a/first.jpg") {
                // A file-open event while the load pumps events.
                pWindow->ReceiveOpenRequest("/a/second.jpg");
                // Processing events here must not start the second load inside the first.
                QCoreApplication::processEvents();
            }
            loads << "end " + s;
        };
        pWindow->ReceiveOpenRequest("/a/first.jpg");
        // When the first request returns, only the first load has run, with no second load nested
        // between its start and end.
        QCOMPARE(loads, QStringList({"start /a/first.jpg", "end /a/first.jpg"}));
        // The second request is served later; QTRY waits for its start and end.
        QTRY_COMPARE(loads.size(), 4);
        QCOMPARE(loads.mid(2), QStringList({"start /a/second.jpg", "end /a/second.jpg"}));
    }

    void constructorInterpretsThePendingRequest()
    {
        // The request is served as the constructor's last step. The file does not exist, so
        // the load reports an error and holds its progress window until "Fortfahren".
        QTimer clicker;
        // Counts the clicks, so the test can show that the error window appeared.
        int iClicks = 0;
        // Every 10 ms, scans all top-level widgets for a visible, enabled "Fortfahren" button and
        // clicks it. This releases the load's progress window, which would otherwise hold the
        // constructor.
        connect(&clicker, &QTimer::timeout, [&] {
            for (QWidget* pWidget : QApplication::topLevelWidgets())
                for (QPushButton* pButton : pWidget->findChildren<QPushButton*>())
                    if (pButton->toolTip() == "<qt>Fortfahren</qt>" && pButton->isVisible() && pButton->isEnabled()) {
                        ++iClicks;
                        pButton->click();
                    }
        });
        // The timer fires inside the event loops the constructor runs while it serves the request.
        clicker.start(10);
        // The request is served before NewWindow returns.
        HDRMainWindow* pWindow = NewWindow("/a/b.jpg");
        QVERIFY(pWindow);
        // At least one click shows that the failed load reported its error.
        QVERIFY(iClicks > 0);
        // The missing file leaves the session without a series.
        QVERIFY(!pWindow->Session().Series());
        // After the failed load the ask-for-save mode reads 1.
        QCOMPARE(KQ_UI_GetAskForSaveProjectMode(), 1);
    }

    void texturesFillTheirSlots()
    {
        // Texture files are read from the bundle's textures folder when the window is built.
        const QString strDir = m_Env.Bundle() + "/textures/";
        // The three files are removed first, so each slot's content is known.
        for (const char* szName : {"moon.dat", "structure.dat", "Fabric01.dat"}) QFile::remove(strDir + szName);
        // Short file for slot 3 (Fabric01), overlong file for slot 1, none for slot 0.
        QByteArray shortData(1000, char(0x5a));
        // Slot 3 gets a file of only 1000 bytes of 0x5a.
        QFile shortFile(strDir + "Fabric01.dat");
        QVERIFY(shortFile.open(QIODevice::WriteOnly));
        shortFile.write(shortData);
        shortFile.close();
        // 993 × 993 × 6 = 5916294 bytes plus 500 more: longer than the part of slot 1 that is
        // checked below.
        QByteArray longData(993 * 993 * 6 + 500, char(0x11));
        QFile longFile(strDir + "structure.dat");
        QVERIFY(longFile.open(QIODevice::WriteOnly));
        longFile.write(longData);
        longFile.close();

        // Building the window fills the texture slots.
        NewWindow();
        const auto* pMoon = static_cast<const unsigned char*>(KQ_UI_GetTexturePointer(0));
        QVERIFY(pMoon);
        // Slot 0, without a file, is 1000 wide and holds 1000 × 1000 × 6 = 6000000 zero bytes.
        QCOMPARE(KQ_UI_GetTextureSizeX(0), 1000);
        QVERIFY(std::all_of(pMoon, pMoon + 1000 * 1000 * 6, [](unsigned char c) { return c == 0; }));
        const auto* pFabric = static_cast<const unsigned char*>(KQ_UI_GetTexturePointer(3));
        // Slot 3 holds 512 × 512 × 6 = 1572864 bytes: the file's 1000 bytes first, then zeros.
        QVERIFY(std::all_of(pFabric, pFabric + 1000, [](unsigned char c) { return c == 0x5a; }));
        QVERIFY(std::all_of(pFabric + 1000, pFabric + 512 * 512 * 6, [](unsigned char c) { return c == 0; }));
        const auto* pStructure = static_cast<const unsigned char*>(KQ_UI_GetTexturePointer(1));
        // The first 993 × 993 × 6 bytes of slot 1 come from the overlong file.
        QVERIFY(std::all_of(pStructure, pStructure + 993 * 993 * 6, [](unsigned char c) { return c == 0x11; }));
        // Slots 0 to 23 each have a buffer, and slot 24 has none.
        for (int i = 0; i < 24; ++i) QVERIFY2(KQ_UI_GetTexturePointer(i), qPrintable(QString::number(i)));
        QCOMPARE(KQ_UI_GetTextureSizeX(23), 512);
        QVERIFY(!KQ_UI_GetTexturePointer(24));
    }

    void helpFilePerLocale()
    {
        // The guide path is the bundle's help folder, "help2_", the locale and ".pdf".
        QCOMPARE(HDRMainWindow::HelpFilePath("en_US"), m_Env.Bundle() + "/help/help2_en_US.pdf");
        QCOMPARE(HDRMainWindow::HelpFilePath("de_DE"), m_Env.Bundle() + "/help/help2_de_DE.pdf");
    }

    // "Hilfe" opens the guide of the display language; a missing guide or a desktop that
    // opens nothing is said in a message that names the file.
    void helpThatCannotOpenNamesTheFile_data()
    {
        // present: the guide file exists. viewer: the open call reports success. message: one box
        // is expected.
        QTest::addColumn<bool>("present");
        QTest::addColumn<bool>("viewer");
        QTest::addColumn<bool>("message");
        QTest::newRow("opened") << true << true << false;
        QTest::newRow("no viewer") << true << false << true;
        QTest::newRow("missing guide") << false << true << true;
    }

    void helpThatCannotOpenNamesTheFile()
    {
        QFETCH(bool, present);
        QFETCH(bool, viewer);
        QFETCH(bool, message);
        HDRMainWindow* pWindow = NewWindow();
        // The guide path for the locale currently set in the options.
        const QString strGuide = HDRMainWindow::HelpFilePath(COptions::getInstance()->GetLocale());
        // The folder is created so that the guide can be written when the row asks for it.
        QDir().mkpath(QFileInfo(strGuide).absolutePath());
        // Any guide from an earlier row is removed first.
        QFile::remove(strGuide);
        if (present) {
            QFile guide(strGuide);
            QVERIFY(guide.open(QIODevice::WriteOnly));
            // Only a short PDF header is written; nothing reads it, because m_OpenUrl is replaced
            // below.
            guide.write("%PDF-1.4\n");
        }
        QList<QUrl> handed;
        // Replaces the desktop open call: it records the URL and returns the row's viewer flag as
        // its result.
        pWindow->m_OpenUrl = [&](const QUrl& url) {
            handed << url;
            return viewer;
        };
        QStringList boxes;
        // The recorder stays installed until the end of the test, because the guard is kept.
        const auto uninstall = RecordBoxes(boxes);
        pWindow->helpAct->trigger();
        // An existing guide is handed over exactly once, as a local-file URL.
        if (present) QCOMPARE(handed, QList<QUrl>{QUrl::fromLocalFile(strGuide)});
        QCOMPARE(boxes.size(), message ? 1 : 0);
        if (message)
            QCOMPARE(boxes.first(),
                     QString("Die Hilfe konnte nicht geöffnet werden.|") + QDir::toNativeSeparators(strGuide));
        // The guide is removed, so no later test finds it.
        QFile::remove(strGuide);
    }

    // "Brivanto homepage" without a program that takes the address, or with an address that is
    // no web address, says so and names the address.
    void homepageThatCannotOpenNamesTheAddress_data()
    {
        // address: the translated homepage text. browser: the open call's result. handed: whether
        // it is called.
        QTest::addColumn<QString>("address");
        QTest::addColumn<bool>("browser");
        QTest::addColumn<bool>("handed");
        QTest::addColumn<bool>("message");
        QTest::newRow("opened") << "https://brivanto.example/" << true << true << false;
        QTest::newRow("no browser") << "https://brivanto.example/" << false << true << true;
        // A file address is not handed to the open call, and the message names it.
        QTest::newRow("no web address") << "file:///etc/passwd" << true << false << true;
        // A null address leaves the translation key, which is then shown in the message.
        QTest::newRow("untranslated") << QString() << true << false << true;
    }

    void homepageThatCannotOpenNamesTheAddress()
    {
        QFETCH(QString, address);
        QFETCH(bool, browser);
        QFETCH(bool, handed);
        QFETCH(bool, message);
        // The address comes from the translation; an empty one leaves the key itself.
        HomepageTranslator translator(address);
        // Installed before the window is built.
        QCoreApplication::installTranslator(&translator);
        // The translator lives on the stack. The guard removes it on every exit, including an
        // early return from a failed QCOMPARE, so the application never keeps a pointer to it.
        const auto remove = qScopeGuard([&] { QCoreApplication::removeTranslator(&translator); });
        // The message names the address, or the key itself when the row has no address.
        const QString strShown = address.isEmpty() ? QString("Homepage URL") : address;
        HDRMainWindow* pWindow = NewWindow();
        QList<QUrl> urls;
        pWindow->m_OpenUrl = [&](const QUrl& url) {
            urls << url;
            return browser;
        };
        QStringList boxes;
        const auto uninstall = RecordBoxes(boxes);
        pWindow->homepageAct->trigger();
        // When handed, the URL equals the address exactly; otherwise the open call never runs.
        QCOMPARE(urls, handed ? QList<QUrl>{QUrl(address)} : QList<QUrl>());
        // Exactly one box naming the shown address is expected, or none.
        QCOMPARE(boxes, message ? QStringList{"Die Homepage konnte nicht geöffnet werden.|" + strShown} : QStringList());
    }

    // Saved from a screen far larger than any present, with the maximised and full-screen
    // flags in every mix: the window keeps its state, and both the rectangle it covers and the
    // one it returns to lie on the screen, before and after it is shown.
    void windowIniOffEveryScreenLandsOnOne_data()
    {
        // The four mixes of the maximised and full-screen flags stored in the geometry record.
        QTest::addColumn<bool>("maximized");
        QTest::addColumn<bool>("fullScreen");
        QTest::newRow("normal") << false << false;
        QTest::newRow("maximised") << true << false;
        QTest::newRow("full screen") << false << true;
        QTest::newRow("maximised and full screen") << true << true;
    }

    void windowIniOffEveryScreenLandsOnOne()
    {
        QFETCH(bool, maximized);
        QFETCH(bool, fullScreen);
        const QScreen* pScreen = QGuiApplication::primaryScreen();
        QVERIFY(pScreen);
        const QRect available = pScreen->availableGeometry();
        {
            // Qt's geometry record, version 3: frame, normal rectangle, screen, the two flags,
            // the screen's width (that of the present one, so Qt does not refuse it) and the
            // client rectangle.
            QByteArray geometry;
            QDataStream out(&geometry, QIODevice::WriteOnly);
            out.setVersion(QDataStream::Qt_4_0);
            // A rectangle far beyond the present screen, written as the frame, normal and client
            // rectangles alike.
            const QRect huge(32672, 0, 32767, 32767);
            // The screen width written is the present screen's, followed by the two flags from the
            // row.
            out << quint32(0x1D9D0CB) << quint16(3) << quint16(0) << huge << huge << qint32(0) << quint8(maximized)
                << quint8(fullScreen) << qint32(pScreen->geometry().width()) << huge;
            // Written before the window is built, so its constructor restores this geometry.
            QSettings settings(HDRMainWindow::WindowStateFilePath(), QSettings::IniFormat);
            settings.setValue("window/geometry", geometry);
        }
        HDRMainWindow* pWindow = NewWindow();
        // Both state flags survive the restore.
        QCOMPARE(pWindow->isMaximized(), maximized);
        QCOMPARE(pWindow->isFullScreen(), fullScreen);
        // The window's layout needs more than the test screen's height: it may be as large as
        // that minimum, from the screen's top left corner.
        const QSize minimum = pWindow->minimumSize().expandedTo(pWindow->minimumSizeHint());
        // Both the normal geometry and the current geometry must lie on the screen before the
        // window is shown.
        QVERIFY2(OnScreen(pWindow->normalGeometry(), available, minimum), qPrintable(Text(pWindow->normalGeometry())));
        QVERIFY2(OnScreen(pWindow->geometry(), available, minimum), qPrintable(Text(pWindow->geometry())));
        pWindow->show();
        QVERIFY(QTest::qWaitForWindowExposed(pWindow));
        // The platform adds its frame only now, which no fit before could know: the frame
        // starts on the screen and is at most that frame larger than it.
        const QRect screen = fullScreen ? pScreen->geometry() : available;
        // The frame is only known after showing; margins is its size beyond the client area.
        const QRect frame = pWindow->frameGeometry();
        const QSize margins = frame.size() - pWindow->geometry().size();
        QVERIFY2(screen.contains(frame.topLeft()), qPrintable(Text(frame)));
        // The frame may exceed the screen or minimum only by those margins. Example: screen
        // 1920x1080, minimum 800x1200 and margins 0x30 allow a frame height up to 1230.
        QVERIFY2(frame.width() <= std::max(screen.width(), minimum.width()) + margins.width() &&
                     frame.height() <= std::max(screen.height(), minimum.height()) + margins.height(),
                 qPrintable(Text(frame)));
        // The rectangle a maximised or full-screen window returns to is still on the screen.
        if (maximized || fullScreen)
            QVERIFY2(OnScreen(pWindow->normalGeometry(), available, minimum),
                     qPrintable(Text(pWindow->normalGeometry())));
    }

    // Every sub-window, the RAW development window among them, opens on the screen even when
    // the main window lies off it.
    void subWindowsOfAWindowOffTheScreenOpenOnIt()
    {
        // One sub-window at a time is opened from a main window that lies far off the screen.
        HDRMainWindow* pWindow = NewWindow();
        // Places the main window far off the screen in both directions.
        pWindow->setGeometry(-40000, 50000, 32000, 32000);
        const QRect available = QGuiApplication::primaryScreen()->availableGeometry();
        // Every sub-window index from 0 up to eSubWindowCount is checked.
        for (int i = 0; i < HDRMainWindow::eSubWindowCount; ++i) {
            QDialog* pDialog = pWindow->SubWindow(HDRMainWindow::ESubWindow(i));
            QVERIFY(pDialog);
            // Non-modal, so show() returns and the loop can check and hide each dialog in turn.
            pDialog->setWindowModality(Qt::NonModal);
            pDialog->show();
            QVERIFY(QTest::qWaitForWindowExposed(pDialog));
            // Where its contents need more than the test screen, from the top left corner.
            const QRect frame = pDialog->frameGeometry();
            // The frame margins are added to the minimum, because the frame rather than the client
            // area is compared.
            const QSize minimum = pDialog->minimumSize().expandedTo(pDialog->minimumSizeHint()) +
                                  (frame.size() - pDialog->geometry().size());
            QVERIFY2(OnScreen(frame, available, minimum), qPrintable(pDialog->objectName() + " at " + Text(frame)));
            // Each dialog is hidden before the next one is shown.
            pDialog->hide();
        }
    }

    void closingSavesStateAndAsksNothing()
    {
        HDRMainWindow* pWindow = NewWindow();
        pWindow->show();
        QVERIFY(QTest::qWaitForWindowExposed(pWindow));
        // No box answerer is installed, so a question would hold the trigger. The window hides
        // instead, and the state file exists afterwards.
        pWindow->exitAct->trigger();
        QVERIFY(!pWindow->isVisible());
        QVERIFY(QFile::exists(HDRMainWindow::WindowStateFilePath()));
    }

    void styleSwitchStaysOnStyleZero()
    {
        HDRMainWindow* pWindow = NewWindow();
        const QString strSheet = pWindow->styleSheet();
        QVERIFY(!strSheet.isEmpty());
        // The loaded style sheet has no "STYLE_" placeholder left in it.
        QVERIFY(!strSheet.contains("STYLE_"));
        // Choosing style sheet 1 changes neither the sheet nor the style code, which stays 0.
        pWindow->styleSheet1Act->trigger();
        QCOMPARE(pWindow->styleSheet(), strSheet);
        QCOMPARE(pWindow->m_iStyleCode, 0);
    }
};

// Creates the application and runs every private slot of TestMainWindow. The moc include supplies
// the meta-object that Q_OBJECT needs for a class declared in a .cpp file.
QTEST_MAIN(TestMainWindow)
#include "test_mainwindow.moc"
