// The HDR-phase workflow on its own: a session, the workflow, the preview and the tool bar it
// drives and a record of what it asks of the window. No main window.
#include <QAction>
#include <QSignalSpy>
#include <QTest>
#include <QToolBar>
#include <QWidget>

#include <memory>

#include "app/hdrphaseworkflow.h"
#include "panels/hdrimagepreview.h"
#include "series/exposureseries.h"
#include "services/options.h"
#include "session/projectsession.h"

namespace {

struct SFixture {
    CProjectSession session;
    QWidget parent;
    QToolBar viewBar{&parent};
    QToolBar paintBar{&parent};
    HDRImagePreview preview{&parent, &viewBar, &paintBar};
    QAction editLatitude, saveResult, sendResult, editWeights, postProcessing, showExif, showHistogram,
        showHistogramMenu;
    QStringList calls;  // what the workflow asked of the window, in order
    std::unique_ptr<HDRPhaseWorkflow> pWorkflow;

    SFixture()
    {
        HDRPhaseWorkflow::SActions actions{&editLatitude, &saveResult, &sendResult, &editWeights,
                                           &postProcessing, &showExif, &showHistogram, &showHistogramMenu};
        HDRPhaseWorkflow::SServices services;
        services.pPreview = &preview;
        services.pWindow = &parent;
        services.pPaintToolBar = &paintBar;
        services.exposureDockClearWeightColors = [this] { calls << "clearWeightColors"; };
        services.prepareExposureSeries = [this] { calls << "prepareExposureSeries"; };
        services.align = [this](CExposureSeries&, bool, bool, bool, float, float, bool, bool, CExposure*) {
            calls << "align";
        };
        services.refreshChain = [this] { calls << "refreshChain"; return true; };
        services.runChain = [this](CPostProcessing*) { calls << "runChain"; return true; };
        services.showChainResult = [this] { calls << "showChainResult"; };
        services.galleryRestart = [this] { calls << "galleryRestart"; };
        pWorkflow = std::make_unique<HDRPhaseWorkflow>(session, actions, std::move(services));
    }
};

}  // namespace

class TestHDRPhaseWorkflow : public QObject {
    Q_OBJECT

private slots:
    void init()
    {
        COptions::getInstance()->m_bRealTimeMode = true;
        COptions::getInstance()->m_bPreviewMode = true;
    }

    void cleanup()
    {
        COptions::getInstance()->m_bRealTimeMode = true;
    }

    // Without real-time mode an edit only lights the refresh button; switching real-time mode
    // on refreshes (the chain too) and puts the button out, switching it off puts it out.
    void realTimeModeAndTheRefreshButton()
    {
        SFixture f;
        f.session.NewSeries();
        COptions::getInstance()->m_bRealTimeMode = false;
        f.preview.SetRefreshButtonEnabled(false);

        f.pWorkflow->Recompute(false, true, false);
        QVERIFY(f.preview.GetRefreshButtonEnabled());
        QVERIFY(!f.session.IsBusy());

        f.pWorkflow->RealTimeModeToggled(true);
        QVERIFY(COptions::getInstance()->m_bRealTimeMode);
        QCOMPARE(f.calls, QStringList{"refreshChain"});
        QVERIFY(!f.preview.GetRefreshButtonEnabled());

        f.preview.SetRefreshButtonEnabled(true);
        f.pWorkflow->RealTimeModeToggled(false);
        QVERIFY(!COptions::getInstance()->m_bRealTimeMode);
        QVERIFY(!f.preview.GetRefreshButtonEnabled());
        QCOMPARE(f.calls, QStringList{"refreshChain"});
    }

    // Edits of exposures the series does not hold change nothing but the phase; the operator
    // panel's edit reads the operator into the series and enters the operator phase.
    void editsSetThePhase()
    {
        SFixture f;
        f.session.NewSeries();
        // Only the refresh button would answer a fusion here.
        COptions::getInstance()->m_bRealTimeMode = false;
        CExposure* pForeign = reinterpret_cast<CExposure*>(&f);
        QSignalSpy phase(&f.session, &CProjectSession::phaseChanged);

        f.pWorkflow->ActivateExposure(pForeign, false);
        QCOMPARE(f.session.Phase(), CProjectSession::eExposurePhase);
        f.pWorkflow->OperatorUpdated();
        QCOMPARE(f.session.Phase(), CProjectSession::eOperatorPhase);
        f.pWorkflow->DeleteExposure(pForeign);
        f.pWorkflow->DisplayExposureColour(pForeign);
        QCOMPARE(f.session.Phase(), CProjectSession::eExposurePhase);
        QCOMPARE(phase.size(), 4);
        QVERIFY(!f.session.ShownExposure());
        QCOMPARE(f.calls, QStringList{"prepareExposureSeries"});
        QVERIFY(!f.session.IsBusy());

        // Without a series the operator is not read.
        f.session.CloseSeries();
        f.calls.clear();
        f.pWorkflow->OperatorUpdated();
        QVERIFY(f.calls.isEmpty());
        QCOMPARE(f.session.Phase(), CProjectSession::eOperatorPhase);
    }

    // Without exposures the display clears the preview, drops the shown exposure, hides the
    // paint tool bar and disables the series' commands.
    void displayWithoutExposures_data()
    {
        QTest::addColumn<bool>("bEmptySeries");
        QTest::newRow("no series") << false;
        QTest::newRow("empty series") << true;
    }
    void displayWithoutExposures()
    {
        QFETCH(bool, bEmptySeries);
        SFixture f;
        if (bEmptySeries) f.session.NewSeries();
        const QList<QAction*> actions{&f.editLatitude, &f.saveResult, &f.sendResult, &f.editWeights,
                                      &f.postProcessing, &f.showExif, &f.showHistogram, &f.showHistogramMenu};
        for (QAction* pAction : actions) pAction->setEnabled(true);
        f.parent.show();
        f.paintBar.show();
        QVERIFY(f.paintBar.isVisibleTo(&f.parent));

        f.pWorkflow->UpdateExposureDisplay(true, true, false);
        for (QAction* pAction : actions) QVERIFY2(!pAction->isEnabled(), qPrintable(pAction->objectName()));
        QVERIFY(!f.paintBar.isVisibleTo(&f.parent));
        QVERIFY(!f.session.ShownExposure());
    }

    // The display follows the series' closing (a new project, a load that kept nothing) at
    // once; a new series waits for the set-up after its load and shows nothing by itself.
    void displayFollowsTheClosedSeries()
    {
        SFixture f;
        f.session.NewSeries();
        const QList<QAction*> actions{&f.editLatitude, &f.saveResult, &f.postProcessing, &f.showHistogram};
        for (QAction* pAction : actions) pAction->setEnabled(true);

        f.session.NewSeries();
        for (QAction* pAction : actions) QVERIFY(pAction->isEnabled());

        f.session.CloseSeries();
        for (QAction* pAction : actions) QVERIFY(!pAction->isEnabled());
        QVERIFY(f.calls.isEmpty());
    }
};

QTEST_MAIN(TestHDRPhaseWorkflow)
#include "test_hdrphaseworkflow.moc"
