// The project workflow on its own: a session with a small series, the workflow, the two
// information docks it resets and a record of what it asks of the window. No main window.
#include <QAction>
#include <QSignalSpy>
#include <QTest>
#include <QWidget>

#include <memory>

#include "app/projectworkflow.h"
#include "calc/KQ_calc.h"
#include "panels/hdrinfodockwidget.h"
#include "series/exposureseries.h"
#include "session/projectsession.h"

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
    QStringList calls;  // what the workflow asked of the window, in order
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
        services.endPaintMode = [this] { calls << "endPaintMode"; };
        services.editExposureLatitude = [this] { calls << "editExposureLatitude"; };
        services.clearExposureDisplay = [this] { calls << "clearExposureDisplay"; };
        services.hideAllSubWindows = [this] { calls << "hideAllSubWindows"; };
        services.setupToolBar = [this](bool b) { calls << QString("setupToolBar %1").arg(b); };
        services.postLoad = [this](bool, bool) { calls << "postLoad"; };
        services.loadSeries = [this](const QStringList&) { calls << "loadSeries"; };
        services.loadImage = [this](const QString&) { calls << "loadImage"; };
        services.batchFolder = [this](const QString&) { calls << "batchFolder"; };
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

        QVERIFY(f.pWorkflow->NewProject());
        QCOMPARE(replaced.size(), 1);
        QVERIFY(!replaced.first().at(0).value<CExposureSeries*>());
        QVERIFY(!f.session.Series());
        QVERIFY(!g_pExposureSeries);
        QVERIFY(f.session.ProjectPath().isEmpty());
        QVERIFY(!f.session.IsModified());
        QCOMPARE(f.session.Phase(), CProjectSession::eNoPhase);
        QVERIFY(!f.saveAs.isEnabled());
        QCOMPARE(f.calls, (QStringList{"endPaintMode", "editExposureLatitude", "clearExposureDisplay",
                                       "hideAllSubWindows", "setupToolBar 0"}));

        // Without a series there is nothing to close and nothing to announce.
        QVERIFY(f.pWorkflow->NewProject());
        QCOMPARE(replaced.size(), 1);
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
};

QTEST_MAIN(TestProjectWorkflow)
#include "test_projectworkflow.moc"
