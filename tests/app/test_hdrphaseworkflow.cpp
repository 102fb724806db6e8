// The HDR-phase workflow on its own: a session, the workflow, the preview and the tool bar it
// drives and a record of what it asks of the other workflows through the session and of the
// results it announces. No main window, no other workflow.
#include <QAction>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>
#include <QToolBar>
#include <QWidget>

#include <memory>
#include <vector>

#include "app/hdrphaseworkflow.h"
#include "bracketseries.h"
#include "chains/postprocessing.h"
#include "panels/hdrimagepreview.h"
#include "series/exposureseries.h"
#include "services/options.h"
#include "session/projectsession.h"
#include "previewparts.h"

namespace {

struct SFixture : SPreviewParts {
    QAction editLatitude, saveResult, sendResult, editWeights, postProcessing, showExif, showHistogram,
        showHistogramMenu;
    // What the workflow asked of the others through the session and the results it announced,
    // in order; the answer a chain run gets.
    QStringList calls;
    bool bChainRunAnswer = true;
    std::unique_ptr<HDRPhaseWorkflow> pWorkflow;

    SFixture()
    {
        HDRPhaseWorkflow::SActions actions{&editLatitude, &saveResult, &sendResult, &editWeights,
                                           &postProcessing, &showExif, &showHistogram, &showHistogramMenu};
        HDRPhaseWorkflow::SServices services;
        services.pPreview = &preview;
        services.pWindow = &parent;
        services.pPaintToolBar = &paintBar;
        services.align = [this](CExposureSeries&, bool, bool, bool, float, float, bool, bool, CExposure*) {
            calls << "align";
        };
        pWorkflow = std::make_unique<HDRPhaseWorkflow>(session, actions, std::move(services));
        auto record = [this](auto signal, const char* szName) {
            QObject::connect(&session, signal, &parent, [this, szName] { calls << szName; });
        };
        record(&CProjectSession::operatorSettingsRequested, "operatorSettings");
        record(&CProjectSession::weightColorUpdateRequested, "weightColorUpdate");
        record(&CProjectSession::chainRefreshRequested, "chainRefresh");
        record(&CProjectSession::chainResultDisplayRequested, "chainResultDisplay");
        record(&CProjectSession::galleryRestartRequested, "galleryRestart");
        record(&CProjectSession::endPaintingRequested, "endPainting");
        record(&CProjectSession::resultChanged, "result");
        QObject::connect(&session, &CProjectSession::chainRunRequested, &parent, [this](CPostProcessing*, bool* pbRan) {
            calls << "chainRun";
            *pbRan = bChainRunAnswer;
        });
    }

    // The preview-size result, to tell one fusion's result from another's.
    std::vector<unsigned short> PreviewResult() const
    {
        const CExposureSeries* pSeries = session.Series();
        const size_t n = size_t(pSeries->m_iPreviewWidth) * size_t(pSeries->m_iPreviewHeight) * 3;
        return std::vector<unsigned short>(pSeries->m_pPreviewBuffer, pSeries->m_pPreviewBuffer + n);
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
        QCOMPARE(f.calls, QStringList{"chainRefresh"});
        QVERIFY(!f.preview.GetRefreshButtonEnabled());

        f.preview.SetRefreshButtonEnabled(true);
        f.pWorkflow->RealTimeModeToggled(false);
        QVERIFY(!COptions::getInstance()->m_bRealTimeMode);
        QVERIFY(!f.preview.GetRefreshButtonEnabled());
        QCOMPARE(f.calls, QStringList{"chainRefresh"});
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
        QCOMPARE(f.calls, QStringList{"operatorSettings"});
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

    // Every edit that fuses in real-time mode, a fusion asked for through the session and the
    // refresh button each compute a new result and announce it once; the preview shows it.
    void aFusionIsAnnouncedOnce()
    {
        SFixture f;
        QTemporaryDir dir;
        QVERIFY(bracketseries::Load(f.session, dir));
        CExposureSeries* pSeries = f.session.Series();
        CExposure* pBright = pSeries->m_Exposures.last();
        CExposure* pMaster = pSeries->m_pMaster;
        QVERIFY(pMaster && pBright != pMaster);
        struct SCase {
            const char* szName;
            bool bShows;    // the preview shows the new result
            bool bChanges;  // the edit changes the result
            std::function<void()> edit;
        };
        const std::vector<SCase> cases{
            {"exposure off", true, true, [&] { f.pWorkflow->ActivateExposure(pBright, false); }},
            {"exposure on", true, true, [&] { f.pWorkflow->ActivateExposure(pBright, true); }},
            {"global weight", true, true, [&] { f.pWorkflow->GlobalWeightChanged(pBright, 0.2f); }},
            {"exposure value", true, true, [&] { f.pWorkflow->SynExposureValueChanged(pMaster, pMaster->m_fExposureValue + 0.5f); }},
            {"requested", false, false, [&] { QVERIFY(f.session.RequestFusion()); }},
            {"refresh", true, false, [&] {
                 f.preview.SetRefreshButtonEnabled(true);
                 f.pWorkflow->RefreshClicked();
             }},
        };
        for (const SCase& c : cases) {
            // The series' state counts as changed, so even an unchanged edit fuses anew.
            pSeries->HasStateChanged(true);
            const std::vector<unsigned short> before = f.PreviewResult();
            f.preview.Clear();
            f.calls.clear();
            c.edit();
            QVERIFY2(f.calls.count("result") == 1, c.szName);
            QVERIFY2(f.preview.m_pImageLabel->pixmap().isNull() != c.bShows, c.szName);
            QVERIFY2(!f.session.IsBusy(), c.szName);
            if (c.bChanges) QVERIFY2(f.PreviewResult() != before, c.szName);
        }

        // Without real-time mode an edit fuses nothing and announces nothing.
        COptions::getInstance()->m_bRealTimeMode = false;
        f.calls.clear();
        const std::vector<unsigned short> before = f.PreviewResult();
        f.pWorkflow->GlobalWeightChanged(pBright, 0.9f);
        QVERIFY(f.calls.isEmpty());
        QVERIFY(f.PreviewResult() == before);
        QVERIFY(f.preview.GetRefreshButtonEnabled());
    }

    // A pending edit is fused before the chain is asked to run again; the chain's run and
    // display and the gallery's restart are asked for only outside the HDR phase, after the
    // fusion they depend on.
    void aPendingEditFusesBeforeTheChainRuns()
    {
        SFixture f;
        QTemporaryDir dir;
        QVERIFY(bracketseries::Load(f.session, dir));
        CExposure* pBright = f.session.Series()->m_Exposures.last();
        COptions::getInstance()->m_bRealTimeMode = false;

        f.pWorkflow->GlobalWeightChanged(pBright, 0.3f);
        QCOMPARE(f.session.Phase(), CProjectSession::eExposurePhase);
        QVERIFY(f.calls.isEmpty());
        QVERIFY(f.preview.GetRefreshButtonEnabled());
        f.pWorkflow->RefreshClicked();
        QCOMPARE(f.calls, (QStringList{"result", "chainRefresh"}));
        QVERIFY(!f.preview.GetRefreshButtonEnabled());

        // The post-processing phase with a chain: a new working size fuses, runs the chain
        // over the new result and shows it; a chain that did not run leaves the series shown.
        CPostProcessing chain;
        f.session.SetChain(&chain);
        f.session.SetPhase(CProjectSession::ePresetsPhase);
        f.calls.clear();
        f.pWorkflow->PreviewModeToggled(false);
        QCOMPARE(f.calls, (QStringList{"result", "chainRun", "chainResultDisplay"}));
        f.bChainRunAnswer = false;
        f.calls.clear();
        f.pWorkflow->PreviewModeToggled(true);
        QCOMPARE(f.calls, (QStringList{"result", "chainRun"}));

        // A new geometry fuses, then the gallery starts over; in the HDR phase it does not.
        f.calls.clear();
        f.pWorkflow->GeometryClicked();
        QCOMPARE(f.calls, (QStringList{"result", "galleryRestart"}));
        f.session.SetPhase(CProjectSession::eExposurePhase);
        f.calls.clear();
        f.pWorkflow->GeometryClicked();
        QCOMPARE(f.calls, QStringList{"result"});
        QVERIFY(!f.session.IsBusy());
    }

    // Each request the workflow serves is served once: one fusion, one refresh, one display of
    // the series, one display of the result, one histogram of the chain's result (each display
    // sets the histogram icon once), one fusion at the working size (with one chain run outside
    // the HDR phase).
    void eachRequestIsServedOnce()
    {
        SFixture f;
        QTemporaryDir dir;
        QVERIFY(bracketseries::Load(f.session, dir));
        for (QAction* pAction : {&f.editLatitude, &f.saveResult, &f.sendResult, &f.editWeights, &f.postProcessing,
                                 &f.showExif, &f.showHistogram, &f.showHistogramMenu})
            pAction->setEnabled(true);
        f.session.SetPhase(CProjectSession::eExposurePhase);

        f.session.Series()->HasStateChanged(true);
        QVERIFY(f.session.RequestFusion());
        QCOMPARE(f.calls, QStringList{"result"});

        f.calls.clear();
        f.preview.SetRefreshButtonEnabled(true);
        f.session.RequestRefresh();
        QCOMPARE(f.calls, (QStringList{"result", "chainRefresh"}));

        QSignalSpy icon(&f.showHistogram, &QAction::changed);
        f.session.RequestExposureDisplay(false, true, false);
        QCOMPARE(icon.size(), 1);
        QVERIFY(!f.preview.m_pImageLabel->pixmap().isNull());

        icon.clear();
        f.session.SetShownExposure(f.session.Series()->m_Exposures.first(), true);
        f.session.RequestResultShown();
        QCOMPARE(icon.size(), 1);
        QVERIFY(!f.session.ShownExposure());

        f.calls.clear();
        f.session.RequestWorkingSizeResult();
        QCOMPARE(f.calls, QStringList{"result"});
        // Outside the HDR phase the current chain is run again there as well.
        CPostProcessing* pChain = reinterpret_cast<CPostProcessing*>(&f);
        f.session.SetChain(pChain);
        f.session.SetPhase(CProjectSession::ePostProcessingPhase);
        f.calls.clear();
        f.session.RequestWorkingSizeResult();
        QCOMPARE(f.calls, (QStringList{"result", "chainRun"}));
        f.session.SetChain(nullptr);
        f.session.SetPhase(CProjectSession::eExposurePhase);
        QVERIFY(!f.session.IsBusy());

        const CExposureSeries* pSeries = f.session.Series();
        QVERIFY(CPostProcessing::InitBuffer(pSeries->m_pPreviewBuffer,
                                            QSize(pSeries->m_iPreviewWidth, pSeries->m_iPreviewHeight),
                                            QSize(pSeries->m_iPreviewWidth, pSeries->m_iPreviewHeight), false));
        icon.clear();
        f.session.RequestChainHistogram();
        QCOMPARE(icon.size(), 1);
    }

    // Deleting an exposure clears the weight colours and asks painting to follow them before the
    // series loses the exposure.
    void deletingAnExposureUpdatesThePaintColours()
    {
        SFixture f;
        QTemporaryDir dir;
        QVERIFY(bracketseries::Load(f.session, dir));
        CExposureSeries* pSeries = f.session.Series();
        CExposure* pBright = pSeries->m_Exposures.last();
        const int iCount = int(pSeries->m_Exposures.size());
        QObject::connect(&f.session, &CProjectSession::weightColorUpdateRequested, &f.parent,
                         [&] { QVERIFY(pSeries->Exists(pBright)); });
        f.pWorkflow->DeleteExposure(pBright);
        QCOMPARE(f.calls, QStringList{"weightColorUpdate"});
        QCOMPARE(int(pSeries->m_Exposures.size()), iCount - 1);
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
