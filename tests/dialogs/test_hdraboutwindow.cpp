// About window: the version line with the build's version, the three groups, and the plain
// dialog behaviour that leaves the information dock alone.
#include "dialogs/hdraboutwindow.h"

#include "services/bundlepaths.h"
#include "services/options.h"
#include "panels/hdrinfodockwidget.h"

#include <QApplication>
#include <QGroupBox>
#include <QIcon>
#include <QMainWindow>
#include <QPushButton>
#include <QTest>
#include <QTextBrowser>
#include <QTimer>
#include <QTranslator>

class TestHDRAboutWindow : public QObject
{
    Q_OBJECT

private slots:
    // Runs once before the first case, so every window built below looks up its themed icons in
    // this theme.
    void initTestCase() { QIcon::setThemeName(QStringLiteral("silk")); }

    void versionLineWithoutTranslation()
    {
        // With no translator installed, the version line keeps its untranslated keys around the
        // build's version and leaves the heading open after " - ".
        QCOMPARE(HDRAboutWindow::VersionText(),
                 QStringLiteral("<H4>VERSION_NAME VERSION_NORMAL " BRIVANTO_EXPECTED_VERSION " - "));
    }

    void versionLineTranslated()
    {
        // The translator is installed before the window is built, so the title and texts it sets
        // in its constructor come out translated; it is removed at the end so later cases see
        // untranslated text again.
        QTranslator translator;
        QVERIFY(translator.load(QStringLiteral(BRIVANTO_BUNDLE_DIR "/translations/brivanto_en_GB")));
        QVERIFY(QCoreApplication::installTranslator(&translator));
        HDRAboutWindow window(nullptr);
        QCOMPARE(HDRAboutWindow::VersionText(), QStringLiteral("<H4>Brivanto 2.0 " BRIVANTO_EXPECTED_VERSION " - "));
        QCOMPARE(window.windowTitle(), QStringLiteral("About Brivanto"));

        const QList<QGroupBox*> groups = window.findChildren<QGroupBox*>();
        QCOMPARE(groups.size(), 3);
        const QList<QTextBrowser*> browsers = window.findChildren<QTextBrowser*>();
        QCOMPARE(browsers.size(), 3);
        // The first browser found is taken as the version group.
        const QString sVersion = browsers[0]->toPlainText();
        QVERIFY2(sVersion.startsWith(QStringLiteral("Brivanto 2.0 " BRIVANTO_EXPECTED_VERSION " - ")),
                 qPrintable(sVersion));
        // The rights text follows the version and ends its heading.
        QVERIFY(sVersion.size() > 40);
        QCOMPARE(browsers[0]->height(), 80);
        QCOMPARE(browsers[1]->height(), 120);
        QCOMPARE(browsers[2]->height(), 80);
        for (QTextBrowser* pBrowser : browsers)
        {
            QVERIFY(pBrowser->isReadOnly());
            QVERIFY(pBrowser->openExternalLinks());
            QVERIFY(!pBrowser->toPlainText().isEmpty());
        }
        QCoreApplication::removeTranslator(&translator);
    }

    // OK closes; the information dock stays visible and keeps its text.
    void okClosesAndLeavesInfoDockAlone()
    {
        QMainWindow main;
        // A real dock, installed as the help-text view for this scope, lets the case check that
        // the about window neither hides it nor replaces its text.
        HDRInfoDockWidget dock(QStringLiteral("Informationen"), &main);
        main.addDockWidget(Qt::RightDockWidgetArea, &dock);
        dock.UpdateText(QStringLiteral("start page"));
        const CHostInstallation<IHelpTextView> help(&dock);
        main.show();
        QVERIFY(QTest::qWaitForWindowExposed(&main));

        HDRAboutWindow window(&main);
        QVERIFY(window.m_pInfoButton == nullptr);
        bool bDockVisibleWhileShown = false;
        // exec() blocks in its own event loop, so the timer is what records the dock's state while
        // the dialog shows and then presses OK to end it.
        QTimer::singleShot(50, &window, [&] {
            bDockVisibleWhileShown = dock.isVisible();
            QTest::mouseClick(window.m_pConfirmButton, Qt::LeftButton);
        });
        window.exec();
        QVERIFY(bDockVisibleWhileShown);
        QVERIFY(!window.isVisible());
        QVERIFY(dock.isVisible());
        QCOMPARE(dock.m_sText, QStringLiteral("start page"));
    }

    void escapeCloses()
    {
        HDRAboutWindow window(nullptr);
        window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&window));
        // Escape alone, with no button pressed, must hide the window.
        QTest::keyClick(&window, Qt::Key_Escape);
        QVERIFY(!window.isVisible());
    }
};

// QTEST_MAIN creates the application and runs the slots in order, and the moc include is needed
// because the Q_OBJECT class lives in this .cpp.
QTEST_MAIN(TestHDRAboutWindow)
#include "test_hdraboutwindow.moc"
