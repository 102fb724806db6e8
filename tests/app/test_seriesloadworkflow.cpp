// The series-load workflow on its own: a session, the workflow, the preview and the two
// information docks it drives, two small bracket files, a loading road that records what
// reaches it and one record of what the workflow asks of the window and of the session (the
// test stands in for the project workflow's answer to a new project). No main window.
#include <QAction>
#include <QDir>
#include <QFile>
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
#include "services/options.h"
#include "session/projectsession.h"
#include "sessionlog.h"
#include "widgets/modalanswer.h"
#include "previewparts.h"

namespace {

struct SFixture : SPreviewParts {
    QAction showExif, showHistogram, showInfo, saveAs, frameColor;
    HDRInfoDockWidget info{QString(), &parent};
    HDRInfoDockWidget infoStart{QString(), &parent};
    QString strFilter = "Bilder (*.jpg *.tif)";
    std::function<QStringList(const QString&, const QString&, const QString&)> openDialog;
    int iAddSeries = 0;
    QStringList roadFiles;  // what reached the loading road
    // The series' own loading road runs after the record when set.
    bool bRealRoad = false;
    QStringList holds;  // the progress logs that held for the user
    // What the workflow asked of the window and the session, in order; a new project closes
    // the series as the project workflow does, unless the test refuses it.
    SSessionLog log{session, true};
    QStringList& calls = log.lines;
    std::unique_ptr<SeriesLoadWorkflow> pWorkflow;

    SFixture()
    {
        // Nobody at the screen: a progress hold after an error hands its log over instead.
        ModalAnswer::Install({nullptr, [this](const QString& strLog) { holds << strLog; }});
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
        services.setupToolBar = [this](bool b) { calls << QString("setupToolBar %1").arg(b); };
        services.addSeries = [this](CExposureSeries& series, VecSExp& files) {
            // A road that yields no exposure: what the workflow does with its result is not
            // what these cases are about.
            Q_UNUSED(series);
            ++iAddSeries;
            for (const SExposure& exposure : files) roadFiles << exposure.strPath;
            if (bRealRoad) {
                // No operator dock hands its kernel in here.
                series.m_KernelName = "KQ_calcPixelHDRaverage";
                series.AddSeries(files);
            }
        };
        services.alignAndOptimizeFromDialog = [this](CExposureSeries&, CExposure*) { calls << "align"; };
        pWorkflow = std::make_unique<SeriesLoadWorkflow>(session, actions, std::move(services));
        // The commands as the start page leaves them.
        for (QAction* pAction : {&saveAs, &frameColor, &showInfo}) pAction->setEnabled(false);
    }
    ~SFixture() { ModalAnswer::Install({}); }
    int Count(const QString& strLine) const { return int(calls.count(strLine)); }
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
        QCOMPARE(f.Count("newProject"), 0);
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
        f.log.bNewProjectAccepted = bAnswer;
        QSignalSpy replaced(&f.session, &CProjectSession::seriesReplaced);
        f.calls.clear();

        f.pWorkflow->LoadExposureLatitude(m_Bracket);
        QCOMPARE(f.Count("newProject"), 1);
        // The new project comes before anything of the load.
        QCOMPARE(f.calls.value(0), QStringLiteral("newProject"));
        if (bAnswer) {
            // The old one closed once, a new one made for the files.
            QCOMPARE(f.calls.mid(0, 3), (QStringList{"newProject", "series closed", "series new"}));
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
            QCOMPARE(f.calls, QStringList{"newProject"});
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
        f.calls.clear();

        f.pWorkflow->LoadExposureLatitude(QStringList());
        f.pWorkflow->LoadImage(QString());
        QCOMPARE(iDialogs, 2);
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
        f.calls.clear();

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

    // What the other workflows ask of the load through the session reaches it: dropped files
    // go through the check pass, a series the batch window has checked goes to the road as
    // handed over, and neither asks for a new project when none is open.
    void loadRequestsReachTheRoad_data()
    {
        QTest::addColumn<bool>("bChecked");
        QTest::newRow("files") << false;
        QTest::newRow("series handed over") << true;
    }
    void loadRequestsReachTheRoad()
    {
        QFETCH(bool, bChecked);
        SFixture f;
        QSignalSpy replaced(&f.session, &CProjectSession::seriesReplaced);
        if (bChecked) {
            VecSExp files;
            for (const QString& strPath : m_Bracket + m_Unreadable) files.append(SExposure{strPath});
            f.session.RequestSeriesLoad(files);
            QCOMPARE(f.roadFiles, m_Bracket + m_Unreadable);
        } else {
            f.session.RequestFilesLoad(m_Bracket + m_Unreadable);
            QCOMPARE(f.roadFiles, m_Bracket);
        }
        QCOMPARE(f.iAddSeries, 1);
        QCOMPARE(f.Count("newProject"), 0);
        // The road of this fixture keeps nothing: the new series closes again.
        QCOMPARE(replaced.size(), 2);
        QVERIFY(!f.session.Series());
        QVERIFY(!f.session.IsBusy());
    }

    // The set-up after a load, in its order: the display first, the weight colours forgotten,
    // the series' commands, then the phase; a stored project that was in post-processing asks
    // for that phase only after the presets phase is set.
    void setUpAfterLoad_data()
    {
        QTest::addColumn<bool>("bFromProject");
        QTest::addColumn<bool>("bStored");
        QTest::addColumn<QStringList>("expected");
        const QStringList hdr{"exposureDisplay 010", "showWorkDocks 0", "weightColorUpdate", "setupToolBar 1", "phase 1"};
        QTest::newRow("new series") << false << false << hdr;
        QTest::newRow("series with the post-processing flag") << false << true << hdr;
        QTest::newRow("project in the HDR phase") << true << false << hdr;
        QTest::newRow("project in post-processing")
            << true << true
            << QStringList{"exposureDisplay 010", "showWorkDocks 1", "weightColorUpdate", "setupToolBar 1", "phase 3",
                           "postProcessingPhase"};
    }
    void setUpAfterLoad()
    {
        QFETCH(bool, bFromProject);
        QFETCH(bool, bStored);
        QFETCH(QStringList, expected);
        // No step blocks are prepared for an empty series' working size.
        COptions::getInstance()->m_bPreviewMode = false;
        SFixture f;
        f.session.NewSeries();
        f.calls.clear();

        f.session.RequestSetUpAfterLoad(bFromProject, bStored);
        // The request itself is the first line.
        QCOMPARE(f.calls.mid(1), expected);
        QVERIFY(f.saveAs.isEnabled());
        QVERIFY(f.frameColor.isEnabled());
        QVERIFY(f.showInfo.isEnabled());
        QVERIFY(f.infoStart.isHidden());
    }

    // The return to exposure editing shows the series again; the result is asked for only when
    // the window was outside the HDR phase, and the exposure phase comes last.
    // A picture cut inside its data loads on the series' own road, alone (with its synthetic
    // exposures) or beside a whole one, and the warning that names it and the rows that are
    // missing holds the progress log until it was read; a sound load holds nothing.
    void damagedPictureHoldsTheLogForReading_data()
    {
        QTest::addColumn<bool>("bCut");
        QTest::addColumn<bool>("bSingle");
        QTest::newRow("cut, single picture") << true << true;
        QTest::newRow("cut, in a series") << true << false;
        QTest::newRow("whole, single picture") << false << true;
    }
    void damagedPictureHoldsTheLogForReading()
    {
        QFETCH(bool, bCut);
        QFETCH(bool, bSingle);
        const QString strWhole = m_Dir.filePath("ganz.jpg");
        const QString strOther = m_Dir.filePath("andere.jpg");
        QVERIFY(bracketscene::Write(strWhole.toStdString(), "jpg", 640, 512, 0.0));
        QVERIFY(bracketscene::Write(strOther.toStdString(), "jpg", 640, 512, 1.0));
        QString strPath = strWhole;
        if (bCut) {
            QFile whole(strWhole);
            QVERIFY(whole.open(QIODevice::ReadOnly));
            const QByteArray bytes = whole.readAll();
            strPath = m_Dir.filePath("kaputt.jpg");
            QFile cut(strPath);
            QVERIFY(cut.open(QIODevice::WriteOnly | QIODevice::Truncate));
            cut.write(bytes.left(bytes.size() * 6 / 10));
        }
        SFixture f;
        f.bRealRoad = true;
        if (bSingle)
            f.pWorkflow->LoadImage(strPath);
        else
            f.pWorkflow->LoadExposureLatitude({strPath, strOther});
        QVERIFY(f.session.Series());
        // One or two pictures take synthetic exposures up to three.
        QCOMPARE(f.session.Series()->m_Exposures.size(), 3);
        if (!bCut) {
            QVERIFY2(f.holds.isEmpty(), qPrintable(f.holds.join('\n')));
            return;
        }
        QCOMPARE(f.holds.size(), 1);
        QVERIFY2(f.holds.first().contains("kaputt.jpg: Die Bilddaten ab Zeile "), qPrintable(f.holds.first()));
        QVERIFY(!f.session.IsBusy());
    }

    void returnToExposureEditing_data()
    {
        QTest::addColumn<int>("iPhase");
        QTest::addColumn<QStringList>("expected");
        QTest::newRow("from the operator phase") << int(CProjectSession::eOperatorPhase)
                                                 << QStringList{"exposureDisplay 010", "phase 1"};
        QTest::newRow("from post-processing") << int(CProjectSession::ePostProcessingPhase)
                                              << QStringList{"exposureDisplay 010", "resultShown", "phase 1"};
    }
    void returnToExposureEditing()
    {
        QFETCH(int, iPhase);
        QFETCH(QStringList, expected);
        SFixture f;
        f.session.NewSeries();
        f.session.SetPhase(CProjectSession::EPhase(iPhase));
        f.calls.clear();

        f.session.RequestExposureEditing();
        QCOMPARE(f.calls, QStringList{"exposureEditing"} + expected);
        QCOMPARE(f.session.Phase(), CProjectSession::eExposurePhase);
    }
};

QTEST_MAIN(TestSeriesLoadWorkflow)
#include "test_seriesloadworkflow.moc"
