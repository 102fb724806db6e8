// The project workflow on its own: a session with a small series, the workflow, the two
// information docks it resets and one record of what it asks of the window and of the
// session. No main window.
#include <QAction>
#include <QDropEvent>
#include <QFileInfo>
#include <QMessageBox>
#include <QMimeData>
#include <QPushButton>
#include <QScopeGuard>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>
#include <QUrl>
#include <QWidget>

#include <memory>

#include "app/projectworkflow.h"
#include "calc/KQ_calc.h"
#include "panels/hdrinfodockwidget.h"
#include "services/options.h"
#include "series/exposureseries.h"
#include "session/projectsession.h"
#include "sessionlog.h"
#include "widgets/modalanswer.h"

namespace {

struct SFixture {
    CProjectSession session;
    QWidget parent;
    QAction saveAs, setUndo, getUndo, frameColor, showInfo;
    HDRInfoDockWidget info{QString(), &parent};
    HDRInfoDockWidget infoStart{QString(), &parent};
    QString strFilter = "Brivanto (*.Brivanto)";
    QString strStart = "start";
    std::function<QStringList(const QString&, const QString&, const QString&)> openDialog;
    std::function<QString(const QString&, const QString&, const QString&, QString&)> saveDialog;
    // What the workflow asked of the window and the session, in order; the workflow itself
    // serves a new project.
    SSessionLog log{session, false};
    QStringList& calls = log.lines;
    std::unique_ptr<ProjectWorkflow> pWorkflow;

    SFixture()
    {
        ProjectWorkflow::SActions actions{&saveAs, &setUndo, &getUndo, &frameColor, &showInfo};
        ProjectWorkflow::SServices services;
        services.pParent = &parent;
        services.pProjectFilter = &strFilter;
        services.pStartText = &strStart;
        services.pInfoDock = &info;
        services.pInfoDockStart = &infoStart;
        services.pOpenFilesDialog = &openDialog;
        services.pSaveFileDialog = &saveDialog;
        services.hideAllSubWindows = [this] { calls << "hideAllSubWindows"; };
        services.setupToolBar = [this](bool b) { calls << QString("setupToolBar %1").arg(b); };
        pWorkflow = std::make_unique<ProjectWorkflow>(session, actions, std::move(services));
    }
};

}  // namespace

class TestProjectWorkflow : public QObject {
    Q_OBJECT

private slots:
    void initTestCase()
    {
        qRegisterMetaType<CExposureSeries*>();
    }

    void init()
    {
        // A modified project would ask first; these cases are about what happens without asking.
        KQ_UI_SetAskForSaveProjectMode(0);
    }

    // A new project closes the series once, says so once, and leaves the window at its
    // start page with no path, nothing modified and no phase.
    void newProjectClosesTheSeriesOnce()
    {
        SFixture f;
        f.session.NewSeries();
        f.session.SetProjectPath("/p/old.Brivanto");
        f.session.MarkModified();
        f.session.SetPhase(CProjectSession::eOperatorPhase);
        QSignalSpy replaced(&f.session, &CProjectSession::seriesReplaced);
        f.calls.clear();

        QVERIFY(f.pWorkflow->NewProject());
        QCOMPARE(replaced.size(), 1);
        QVERIFY(!replaced.first().at(0).value<CExposureSeries*>());
        QVERIFY(!f.session.Series());
        QVERIFY(!g_pExposureSeries);
        QVERIFY(f.session.ProjectPath().isEmpty());
        QVERIFY(!f.session.IsModified());
        QCOMPARE(f.session.Phase(), CProjectSession::eNoPhase);
        QVERIFY(!f.saveAs.isEnabled());
        // Painting ends before anything closes; the HDR phase empties its display as the series
        // closes, before the return to exposure editing.
        QCOMPARE(f.calls, (QStringList{"endPainting", "series closed", "exposureEditing", "hideAllSubWindows",
                                       "setupToolBar 0", "phase 0"}));

        // Without a series there is nothing to close and nothing to announce.
        f.calls.clear();
        QVERIFY(f.pWorkflow->NewProject());
        QCOMPARE(replaced.size(), 1);
        QVERIFY(f.calls.isEmpty());
    }

    // A cancelled open dialog leaves the open project exactly as it was, unasked.
    void cancelledOpenChangesNothing()
    {
        SFixture f;
        CExposureSeries& series = f.session.NewSeries();
        f.session.SetProjectPath("/p/kept.Brivanto");
        f.session.MarkModified();
        f.session.SetPhase(CProjectSession::eExposurePhase);
        KQ_UI_SetAskForSaveProjectMode(1);
        int iDialogs = 0;
        f.openDialog = [&iDialogs](const QString&, const QString&, const QString&) {
            ++iDialogs;
            return QStringList();
        };
        QSignalSpy replaced(&f.session, &CProjectSession::seriesReplaced);
        QSignalSpy path(&f.session, &CProjectSession::projectPathChanged);
        QSignalSpy phase(&f.session, &CProjectSession::phaseChanged);
        f.calls.clear();

        f.pWorkflow->OpenProject(QString());
        QCOMPARE(iDialogs, 1);
        QCOMPARE(f.session.Series(), &series);
        QCOMPARE(f.session.ProjectPath(), QStringLiteral("/p/kept.Brivanto"));
        QVERIFY(f.session.IsModified());
        QCOMPARE(replaced.size(), 0);
        QCOMPARE(path.size(), 0);
        QCOMPARE(phase.size(), 0);
        QVERIFY(f.calls.isEmpty());
        QVERIFY(!f.session.IsBusy());
    }

    // Another workflow's request for a new project: the answer is whether the series is gone.
    // A modified project asks first; "no" closes it unsaved, "cancel" and a cancelled save
    // dialog keep everything as it was, painting ended.
    void newProjectRequest_data()
    {
        QTest::addColumn<bool>("bSeries");
        QTest::addColumn<bool>("bModified");
        QTest::addColumn<QString>("strButton");  // the question's answer
        QTest::addColumn<bool>("bClosed");
        QTest::newRow("no series") << false << false << QString() << true;
        QTest::newRow("unmodified") << true << false << QString() << true;
        QTest::newRow("modified, not saved") << true << true << "Nein" << true;
        QTest::newRow("modified, cancelled") << true << true << "Abbrechen" << false;
        QTest::newRow("modified, save dialog cancelled") << true << true << "Ja" << false;
    }
    void newProjectRequest()
    {
        QFETCH(bool, bSeries);
        QFETCH(bool, bModified);
        QFETCH(QString, strButton);
        QFETCH(bool, bClosed);
        SFixture f;
        KQ_UI_SetAskForSaveProjectMode(1);
        QStringList questions;
        ModalAnswer::Install({[&](QMessageBox& box) -> QAbstractButton* {
                                  questions << box.informativeText();
                                  for (QAbstractButton* pButton : box.buttons())
                                      if (pButton->text() == strButton) return pButton;
                                  return nullptr;
                              },
                              nullptr});
        const auto uninstall = qScopeGuard([] { ModalAnswer::Install({}); });
        int iSaveDialogs = 0;
        f.saveDialog = [&iSaveDialogs](const QString&, const QString&, const QString&, QString&) {
            ++iSaveDialogs;
            return QString();
        };
        CExposureSeries* pSeries = bSeries ? &f.session.NewSeries() : nullptr;
        if (bModified) f.session.MarkModified();
        f.calls.clear();

        QCOMPARE(f.session.RequestNewProject(), bClosed);
        QCOMPARE(questions.size(), bModified ? 1 : 0);
        QCOMPARE(iSaveDialogs, strButton == "Ja" ? 1 : 0);
        if (!bSeries) {
            QCOMPARE(f.calls, QStringList{"newProject"});
        } else if (bClosed) {
            QVERIFY(!f.session.Series());
            QVERIFY(!f.session.IsModified());
            QCOMPARE(f.calls, (QStringList{"newProject", "endPainting", "series closed", "exposureEditing",
                                           "hideAllSubWindows", "setupToolBar 0", "phase 0"}));
        } else {
            QCOMPARE(f.session.Series(), pSeries);
            QVERIFY(f.session.IsModified());
            QCOMPARE(f.calls, (QStringList{"newProject", "endPainting"}));
        }
    }

    // A language chosen in the options window is stored and shown from the next new project
    // on: Qt's own texts (standard buttons, file dialogs) follow it as the program's do.
    void newProjectShowsQtTextsInTheChosenLanguage()
    {
        for (const char* locale : {"de_DE", "fr_FR"})
            if (!QFileInfo(COptions::QtTranslationFilePath(locale)).isFile())
                QSKIP(qPrintable("Qt's translation is not installed: " + COptions::QtTranslationFilePath(locale)));
        // The stored language goes to a home of its own.
        QTemporaryDir home;
        QVERIFY(home.isValid());
        const QByteArray oldHome = qgetenv("HOME");
        qputenv("HOME", home.path().toLocal8Bit());
        const auto restore = qScopeGuard([&oldHome] {
            COptions::destroy();
            qputenv("HOME", oldHome);
        });
        auto cancelText = [] {
            QMessageBox box(QMessageBox::Warning, "t", "x", QMessageBox::Cancel);
            return box.button(QMessageBox::Cancel)->text();
        };
        COptions* pOptions = COptions::getInstance();
        pOptions->SetLocale("de_DE");
        pOptions->init();
        pOptions->InstallTranslator();
        QCOMPARE(cancelText(), QStringLiteral("Abbrechen"));
        QCOMPARE(QCoreApplication::translate("QFileDialog", "Look in:"), QStringLiteral("Suchen in:"));

        SFixture f;
        const struct {
            const char* locale;
            const char* cancel;
        } cases[] = {{"en_GB", "Cancel"}, {"fr_FR", "Annuler"}, {"de_DE", "Abbrechen"}};
        QString strShown = "Abbrechen";
        for (const auto& c : cases) {
            f.session.NewSeries();
            pOptions->SetLocale(c.locale);
            // Stored, not shown yet.
            QCOMPARE(cancelText(), strShown);
            QVERIFY(f.pWorkflow->NewProject());
            strShown = QString::fromUtf8(c.cancel);
            QCOMPARE(cancelText(), strShown);
        }
    }

    // A drop opens what it holds: a project itself, several files or one picture as a series,
    // a folder in batch processing; what is not a local file is not taken.
    void dropsGoWhereTheyBelong_data()
    {
        QTest::addColumn<QStringList>("names");  // relative to a folder that exists; "http:" for a remote one
        QTest::addColumn<QString>("strExpected");  // with <dir> for the folder
        QTest::newRow("two pictures") << QStringList{"a.jpg", "b.jpg"} << "filesLoad <dir>/a.jpg <dir>/b.jpg";
        QTest::newRow("one picture") << QStringList{"a.jpg"} << "filesLoad <dir>/a.jpg";
        QTest::newRow("a folder") << QStringList{"folder"} << "batchProcessing <dir>/folder";
        QTest::newRow("remote") << QStringList{"http:"} << QString();
    }
    void dropsGoWhereTheyBelong()
    {
        QFETCH(QStringList, names);
        QFETCH(QString, strExpected);
        QTemporaryDir dir;
        QVERIFY(dir.isValid());
        QVERIFY(QDir(dir.path()).mkdir("folder"));
        QList<QUrl> urls;
        for (const QString& strName : names)
            urls << (strName == "http:" ? QUrl("http://example.org/a.jpg") : QUrl::fromLocalFile(dir.filePath(strName)));
        SFixture f;
        QMimeData mime;
        mime.setUrls(urls);
        QDropEvent event(QPointF(1, 1), Qt::CopyAction, &mime, Qt::LeftButton, Qt::NoModifier);
        event.ignore();

        f.pWorkflow->Drop(&event);
        strExpected.replace("<dir>", dir.path());
        QCOMPARE(f.calls, strExpected.isEmpty() ? QStringList() : QStringList{strExpected});
        QCOMPARE(event.isAccepted(), !strExpected.isEmpty());
        QVERIFY(!f.session.Series());
    }
};

QTEST_MAIN(TestProjectWorkflow)
#include "test_projectworkflow.moc"
