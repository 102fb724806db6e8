// The batch workflow on its own: a session, the workflow, the real batch window with its modal
// run replaced by a script (what it shows, which series it hands back), a RAW development
// dialog that records that it was shown, and one record of what the workflow asks of the
// session (the test stands in for the project workflow's answer to a new project). No main
// window, no other workflow.
#include <QDialog>
#include <QLineEdit>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>

#include <memory>

#include "app/batchworkflow.h"
#include "batch/hdrbatchwindow.h"
#include "series/exposureseries.h"
#include "session/projectsession.h"
#include "sessionlog.h"

namespace {

// The batch window as the user leaves it: shown (its show event takes a dropped folder), then
// closed with the series the script hands back, if any.
class CScriptedBatchWindow : public HDRBatchWindow {
public:
    CScriptedBatchWindow(QStringList& log) : HDRBatchWindow(nullptr, nullptr, nullptr), m_Log(log) {}
    QStringList handBack;  // the series' files chosen in the window; empty: left without one
    QString strSourceShown;  // the source folder the window showed

    int exec() override
    {
        m_Log << QString("batch window %1").arg(windowMode());
        show();
        strSourceShown = m_pSourceEdit->text();
        for (const QString& strPath : handBack) m_FilesToOpen.append(SExposure{strPath});
        hide();
        return QDialog::Accepted;
    }

private:
    QStringList& m_Log;
};

class CRecordingDialog : public QDialog {
public:
    explicit CRecordingDialog(QStringList& log) : m_Log(log) {}
    int exec() override
    {
        m_Log << "raw development";
        return QDialog::Accepted;
    }

private:
    QStringList& m_Log;
};

struct SFixture {
    CProjectSession session;
    // What the workflow asked of the session and the two windows, in order; a new project
    // closes the series as the project workflow does, unless the test refuses it.
    SSessionLog log{session, true};
    QStringList& calls = log.lines;
    CScriptedBatchWindow batchWindow{calls};
    CRecordingDialog rawDialog{calls};
    std::unique_ptr<BatchWorkflow> pWorkflow;

    SFixture()
    {
        BatchWorkflow::SServices services;
        services.pBatchWindow = &batchWindow;
        services.pRawDialog = &rawDialog;
        pWorkflow = std::make_unique<BatchWorkflow>(session, services);
    }
};

}  // namespace

class TestBatchWorkflow : public QObject {
    Q_OBJECT

private slots:
    void initTestCase()
    {
        qRegisterMetaType<CExposureSeries*>();
    }

    // Both ways into the batch window, over an open series or none: an open series asks for a
    // new project before anything is shown, and a refused one shows nothing and loads nothing;
    // a series handed back is loaded as handed back, and leaving without one asks for a new
    // project.
    void openingTheBatchWindow_data()
    {
        QTest::addColumn<bool>("bBrowser");
        QTest::addColumn<bool>("bSeries");
        QTest::addColumn<bool>("bAccept");  // the new project's answer
        QTest::addColumn<QStringList>("handBack");
        QTest::addColumn<QStringList>("expected");
        const QStringList pair{"/s/a.jpg", "/s/b.jpg"};
        QTest::newRow("batch, nothing open, series handed back")
            << false << false << true << pair
            << QStringList{"raw development", "batch window 0", "seriesLoad /s/a.jpg /s/b.jpg"};
        QTest::newRow("batch, series open, left without one")
            << false << true << true << QStringList()
            << QStringList{"newProject", "series closed", "raw development", "batch window 0", "newProject"};
        QTest::newRow("batch, series open, new project refused")
            << false << true << false << pair << QStringList{"newProject"};
        QTest::newRow("browser, series open, series handed back")
            << true << true << true << pair
            << QStringList{"newProject", "series closed", "batch window 1", "seriesLoad /s/a.jpg /s/b.jpg"};
        QTest::newRow("browser, series open, new project refused")
            << true << true << false << pair << QStringList{"newProject"};
        QTest::newRow("browser, nothing open, left without one")
            << true << false << true << QStringList() << QStringList{"batch window 1", "newProject"};
    }
    void openingTheBatchWindow()
    {
        QFETCH(bool, bBrowser);
        QFETCH(bool, bSeries);
        QFETCH(bool, bAccept);
        QFETCH(QStringList, handBack);
        QFETCH(QStringList, expected);
        SFixture f;
        CExposureSeries* pSeries = bSeries ? &f.session.NewSeries() : nullptr;
        f.log.bNewProjectAccepted = bAccept;
        f.batchWindow.handBack = handBack;
        f.calls.clear();

        if (bBrowser)
            f.pWorkflow->ExposureSeriesBrowse();
        else
            f.pWorkflow->BatchProcessing();
        QCOMPARE(f.calls, expected);
        // A refused new project keeps the series; the window keeps no series it handed back.
        if (!bAccept) QCOMPARE(f.session.Series(), pSeries);
        QVERIFY(f.batchWindow.m_FilesToOpen.isEmpty());
    }

    // A folder dropped on the window: the batch window takes it as its source, but opens only
    // once the drop has returned to the event loop (a modal window inside a drop would hold
    // the drag source).
    void droppedFolderWaitsForTheEventLoop()
    {
        QTemporaryDir dir;
        QVERIFY(dir.isValid());
        SFixture f;

        f.session.RequestBatchProcessing(dir.path());
        QCOMPARE(f.calls, QStringList{"batchProcessing " + dir.path()});
        f.calls.clear();
        QTRY_VERIFY(!f.calls.isEmpty());
        QCOMPARE(f.calls, (QStringList{"raw development", "batch window 0", "newProject"}));
        QCOMPARE(f.batchWindow.strSourceShown, dir.path());
    }

    // The deferred start ends with the workflow: a drop followed by the window closing opens
    // nothing.
    void droppedFolderDiesWithTheWorkflow()
    {
        QTemporaryDir dir;
        QVERIFY(dir.isValid());
        SFixture f;
        f.session.RequestBatchProcessing(dir.path());
        f.pWorkflow.reset();
        f.calls.clear();
        // A later zero timer runs after the workflow's deferred start would have.
        bool bLater = false;
        QTimer::singleShot(20, [&bLater] { bLater = true; });
        QTRY_VERIFY(bLater);
        QVERIFY(f.calls.isEmpty());
    }
};

QTEST_MAIN(TestBatchWorkflow)
#include "test_batchworkflow.moc"
