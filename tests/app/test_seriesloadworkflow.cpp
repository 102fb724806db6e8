// The series-load workflow on its own: a session, the workflow, the preview and the two
// information docks it drives, two small bracket files, a loading road that records what
// reaches it and a record of what the workflow asks of the window. No main window.
#include <QAction>
#include <QDir>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>
#include <QToolBar>
#include <QWidget>

#include <memory>

#include "app/seriesloadworkflow.h"
#include "bracketscene.h"
#include "calc/KQ_calc.h"
#include "panels/hdrimagepreview.h"
#include "panels/hdrinfodockwidget.h"
#include "series/exposureseries.h"
#include "session/projectsession.h"
#include "widgets/modalanswer.h"

namespace {

struct SFixture {
    CProjectSession session;
    QWidget parent;
    QToolBar viewBar{&parent};
    QToolBar paintBar{&parent};
    HDRImagePreview preview{&parent, &viewBar, &paintBar};
    QAction showExif, showHistogram, showInfo, saveAs, frameColor;
    HDRInfoDockWidget info{QString(), &parent};
    HDRInfoDockWidget infoStart{QString(), &parent};
    QString strFilter = "Bilder (*.jpg *.tif)";
    std::function<QStringList(const QString&, const QString&, const QString&)> openDialog;
    // The project workflow's answer; it closes the series as the real one does.
    std::function<bool()> newProject;
    bool bNewProjectAnswer = true;
    int iNewProjectAsked = 0;
    int iAddSeries = 0;
    QStringList roadFiles;  // what reached the loading road
    QStringList holds;  // the progress logs that held for the user
    QStringList calls;  // what the workflow asked of the window, in order
    std::unique_ptr<SeriesLoadWorkflow> pWorkflow;

    SFixture()
    {
        // Nobody at the screen: a progress hold after an error hands its log over instead.
        ModalAnswer::Install({nullptr, [this](const QString& strLog) { holds << strLog; }});
        newProject = [this] {
            ++iNewProjectAsked;
            if (!bNewProjectAnswer) return false;
            session.CloseSeries();
            return true;
        };
        SeriesLoadWorkflow::SActions actions{&showExif, &showHistogram, &showInfo, &saveAs, &frameColor};
        SeriesLoadWorkflow::SServices services;
        services.pParent = &parent;
        services.pImageFilter = &strFilter;
        services.pOpenFilesDialog = &openDialog;
        services.pPreview = &preview;
        services.pViewToolBar = &viewBar;
        services.pInfoDock = &info;
        services.pInfoDockStart = &infoStart;
        services.showWorkDocks = [this](bool b) { calls << QString("showWorkDocks %1").arg(b); };
        services.postProcessing = [this] { calls << "postProcessing"; };
        services.rawDevelopment = [this] { calls << "rawDevelopment"; };
        services.setupToolBar = [this](bool b) { calls << QString("setupToolBar %1").arg(b); };
        services.pNewProject = &newProject;
        services.exposureDockClearWeightColors = [this] { calls << "clearWeightColors"; };
        services.updateExposureDisplay = [this](bool, bool, bool) { calls << "updateExposureDisplay"; };
        services.showResultImage = [this] { calls << "showResultImage"; };
        services.runHDR = [this] { calls << "runHDR"; return true; };
        services.addSeries = [this](CExposureSeries& series, VecSExp& files) {
            // A road that yields no exposure: what the workflow does with its result is not
            // what these cases are about.
            Q_UNUSED(series);
            ++iAddSeries;
            for (const SExposure& exposure : files) roadFiles << exposure.strPath;
        };
        services.alignAndOptimizeFromDialog = [this](CExposureSeries&, CExposure*) { calls << "align"; };
        pWorkflow = std::make_unique<SeriesLoadWorkflow>(session, actions, std::move(services));
        // The commands as the start page leaves them.
        for (QAction* pAction : {&saveAs, &frameColor, &showInfo}) pAction->setEnabled(false);
    }
    ~SFixture() { ModalAnswer::Install({}); }
};

}  // namespace

class TestSeriesLoadWorkflow : public QObject {
    Q_OBJECT

    QTemporaryDir m_Dir;
    QStringList m_Bracket;  // two readable exposures
    QStringList m_Unreadable;  // a missing file and a folder named as a picture

private slots:
    void initTestCase()
    {
        qRegisterMetaType<CExposureSeries*>();
        QVERIFY(m_Dir.isValid());
        const double ev[] = {-1.0, 1.0};
        for (int i = 0; i < 2; ++i) {
            const QString strPath = m_Dir.filePath(QString("b%1.jpg").arg(i));
            QVERIFY(bracketscene::Write(strPath.toStdString(), "jpg", 96, 64, ev[i]));
            m_Bracket << strPath;
        }
        QVERIFY(QDir(m_Dir.path()).mkdir("folder.jpg"));
        m_Unreadable << m_Dir.filePath("missing.jpg") << m_Dir.filePath("folder.jpg");
    }

    void init()
    {
        KQ_UI_SetRawDevOnLoadMode(0);
    }

    // Readable files reach the loading road once, in their order, into a new series announced
    // once; a road that yields no exposure closes that series again.
    void filesReachTheRoadOnce()
    {
        SFixture f;
        QSignalSpy replaced(&f.session, &CProjectSession::seriesReplaced);

        f.pWorkflow->LoadExposureLatitude(m_Bracket + m_Unreadable);
        QCOMPARE(f.iNewProjectAsked, 0);
        QCOMPARE(f.iAddSeries, 1);
        QCOMPARE(f.roadFiles, m_Bracket);
        QCOMPARE(replaced.size(), 2);
        QVERIFY(replaced.at(0).at(0).value<CExposureSeries*>());
        QVERIFY(!replaced.at(1).at(0).value<CExposureSeries*>());
        QVERIFY(!f.session.Series());
        QVERIFY(!g_pExposureSeries);
        QVERIFY(!f.saveAs.isEnabled());
        QVERIFY(!f.session.IsBusy());
    }

    // Over an open series the load asks the project first; "yes" replaces the old series
    // with the new one, "cancel" leaves the old one untouched and loads nothing.
    void loadOverAnOpenSeries_data()
    {
        QTest::addColumn<bool>("bAnswer");
        QTest::newRow("new project") << true;
        QTest::newRow("cancelled") << false;
    }
    void loadOverAnOpenSeries()
    {
        QFETCH(bool, bAnswer);
        SFixture f;
        CExposureSeries* pOld = &f.session.NewSeries();
        f.session.SetPhase(CProjectSession::eOperatorPhase);
        f.bNewProjectAnswer = bAnswer;
        QSignalSpy replaced(&f.session, &CProjectSession::seriesReplaced);

        f.pWorkflow->LoadExposureLatitude(m_Bracket);
        QCOMPARE(f.iNewProjectAsked, 1);
        if (bAnswer) {
            // The old one closed once, a new one made for the files.
            QCOMPARE(f.iAddSeries, 1);
            QCOMPARE(f.roadFiles, m_Bracket);
            QVERIFY(replaced.size() >= 2);
            QVERIFY(!replaced.at(0).at(0).value<CExposureSeries*>());
            QVERIFY(replaced.at(1).at(0).value<CExposureSeries*>());
        } else {
            QCOMPARE(f.iAddSeries, 0);
            QCOMPARE(f.session.Series(), pOld);
            QVERIFY(pOld->m_Exposures.isEmpty());
            QCOMPARE(replaced.size(), 0);
            QCOMPARE(f.session.Phase(), CProjectSession::eOperatorPhase);
            QVERIFY(f.calls.isEmpty());
        }
        QVERIFY(!f.session.IsBusy());
    }

    // A cancelled file dialog asks nothing and changes nothing.
    void cancelledDialogChangesNothing()
    {
        SFixture f;
        CExposureSeries* pOld = &f.session.NewSeries();
        int iDialogs = 0;
        f.openDialog = [&iDialogs](const QString&, const QString&, const QString&) {
            ++iDialogs;
            return QStringList();
        };
        QSignalSpy replaced(&f.session, &CProjectSession::seriesReplaced);

        f.pWorkflow->LoadExposureLatitude(QStringList());
        f.pWorkflow->LoadImage(QString());
        QCOMPARE(iDialogs, 2);
        QCOMPARE(f.iNewProjectAsked, 0);
        QCOMPARE(f.iAddSeries, 0);
        QCOMPARE(f.session.Series(), pOld);
        QCOMPARE(replaced.size(), 0);
        QVERIFY(f.calls.isEmpty());
    }

    // Files of which none can be read never reach the loading road and leave no series.
    void unreadableFilesLeaveNoSeries_data()
    {
        QTest::addColumn<bool>("bOpenSeries");
        QTest::newRow("no series open") << false;
        QTest::newRow("series open") << true;
    }
    void unreadableFilesLeaveNoSeries()
    {
        QFETCH(bool, bOpenSeries);
        SFixture f;
        if (bOpenSeries) f.session.NewSeries();
        QSignalSpy replaced(&f.session, &CProjectSession::seriesReplaced);

        f.pWorkflow->LoadExposureLatitude(m_Unreadable);
        QVERIFY2(f.iAddSeries == 0, qPrintable(f.roadFiles.join(' ')));
        QVERIFY(!f.session.Series());
        QVERIFY(!g_pExposureSeries);
        // Only the closing of the open series (after the project said yes) is announced.
        QCOMPARE(replaced.size(), bOpenSeries ? 1 : 0);
        QCOMPARE(f.session.Phase(), CProjectSession::eNoPhase);
        QVERIFY(!f.saveAs.isEnabled());
        // The refusal is held for the user and names the files.
        QCOMPARE(f.holds.size(), 1);
        QVERIFY2(f.holds.first().contains("folder.jpg"), qPrintable(f.holds.first()));
        QVERIFY2(f.holds.first().contains("missing.jpg"), qPrintable(f.holds.first()));
        QVERIFY(!f.session.IsBusy());
    }
};

QTEST_MAIN(TestSeriesLoadWorkflow)
#include "test_seriesloadworkflow.moc"
