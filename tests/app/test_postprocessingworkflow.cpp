// The post-processing workflow on its own: a session with a small fused series, the workflow,
// the preview and the post-processing switch it drives, and a record of what it asks of the
// other workflows through the session and of what it announces. No main window, no other
// workflow, no panel or gallery.
#include <QAction>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>
#include <QToolBar>
#include <QWidget>

#include <memory>
#include <vector>

#include "app/postprocessingworkflow.h"
#include "bracketseries.h"
#include "calc/KQ_calc.h"
#include "chains/postprocessing.h"
#include "panels/hdrimagepreview.h"
#include "series/exposureseries.h"
#include "services/options.h"
#include "session/projectsession.h"
#include "previewparts.h"

namespace {

struct SFixture : SPreviewParts {
    QAction postProcessing;
    // What the workflow asked of the others and announced, in order; the answer a fusion gets.
    QStringList calls;
    bool bFusionAnswer = true;
    QTemporaryDir dir;
    std::unique_ptr<PostProcessingWorkflow> pWorkflow;

    SFixture()
    {
        postProcessing.setCheckable(true);
        PostProcessingWorkflow::SServices services;
        services.pPreview = &preview;
        services.pPostProcessingAction = &postProcessing;
        services.window = SWorkflowWindow{&parent, nullptr};
        pWorkflow = std::make_unique<PostProcessingWorkflow>(session, std::move(services));
        auto record = [this](auto signal, const char* szName) {
            QObject::connect(&session, signal, &parent, [this, szName] { calls << szName; });
        };
        record(&CProjectSession::endPaintingRequested, "endPainting");
        record(&CProjectSession::refreshRequested, "refresh");
        record(&CProjectSession::chainHistogramRequested, "chainHistogram");
        QObject::connect(&session, &CProjectSession::fusionRequested, &parent, [this](bool* pbFused) {
            calls << "fusion";
            *pbFused = bFusionAnswer;
        });
        QObject::connect(&session, &CProjectSession::exposureDisplayRequested, &parent,
                         [this](bool bKeep, bool bRedraw, bool bThumbnailsOnly) {
                             calls << QString("exposureDisplay %1 %2 %3").arg(bKeep).arg(bRedraw).arg(bThumbnailsOnly);
                         });
        QObject::connect(&session, &CProjectSession::chainChanged, &parent,
                         [this](CPostProcessing* pChain) { calls << (pChain ? "chain" : "no chain"); });
        QObject::connect(&session, &CProjectSession::phaseChanged, &parent,
                         [this](CProjectSession::EPhase ePhase) { calls << QString("phase %1").arg(int(ePhase)); });
    }

    bool Load() { return bracketseries::Load(session, dir); }

    // The chain's result a save would take (asked through the session, as saving asks); empty
    // when there is none.
    std::vector<unsigned short> SavedPicture()
    {
        unsigned short* pPicture = nullptr;
        int iWidth = 0, iHeight = 0;
        if (!session.RequestChainResult(pPicture, iWidth, iHeight, false) || !pPicture) return {};
        return std::vector<unsigned short>(pPicture, pPicture + size_t(iWidth) * size_t(iHeight) * 3);
    }
};

}  // namespace

class TestPostProcessingWorkflow : public QObject {
    Q_OBJECT

private slots:
    void init()
    {
        COptions::getInstance()->m_bRealTimeMode = true;
        COptions::getInstance()->m_bPreviewMode = true;
        KQ_UI_SetHeatmapMode(0);
    }

    void cleanup()
    {
        COptions::getInstance()->m_bRealTimeMode = true;
        KQ_UI_SetHeatmapMode(0);
    }

    // Entering post-processing ends painting, then fuses a pending edit of the HDR phase (the
    // refresh) and a shown heat map away (a fusion, then the series shown again) before the
    // gallery renders its chains and the presets phase is announced.
    void enteringPostProcessing_data()
    {
        QTest::addColumn<bool>("bRealTime");
        QTest::addColumn<int>("iHeatmap");
        QTest::addColumn<bool>("bFusionAnswer");
        QTest::addColumn<int>("iFromPhase");
        QTest::addColumn<QStringList>("expected");
        const int hdr = CProjectSession::eExposurePhase, pp = CProjectSession::ePostProcessingPhase;
        QTest::newRow("real time") << true << 0 << true << hdr << QStringList{"endPainting", "phase 3"};
        QTest::newRow("pending edit") << false << 0 << true << hdr
                                      << QStringList{"endPainting", "refresh", "phase 3"};
        QTest::newRow("from post-processing") << false << 0 << true << pp << QStringList{"endPainting", "phase 3"};
        QTest::newRow("heat map") << true << 1 << true << hdr
                                  << QStringList{"endPainting", "fusion", "exposureDisplay 0 1 0", "phase 3"};
        QTest::newRow("heat map, pending edit")
            << false << 1 << true << hdr
            << QStringList{"endPainting", "refresh", "fusion", "exposureDisplay 0 1 0", "phase 3"};
        QTest::newRow("heat map, fusion failed") << true << 1 << false << hdr
                                                 << QStringList{"endPainting", "fusion", "phase 3"};
    }
    void enteringPostProcessing()
    {
        QFETCH(bool, bRealTime);
        QFETCH(int, iHeatmap);
        QFETCH(bool, bFusionAnswer);
        QFETCH(int, iFromPhase);
        QFETCH(QStringList, expected);
        SFixture f;
        QVERIFY(f.Load());
        f.session.SetPhase(CProjectSession::EPhase(iFromPhase));
        COptions::getInstance()->m_bRealTimeMode = bRealTime;
        KQ_UI_SetHeatmapMode(iHeatmap);
        f.bFusionAnswer = bFusionAnswer;
        f.preview.SetRefreshButtonEnabled(true);
        f.calls.clear();

        f.pWorkflow->PostProcessing(false);
        QCOMPARE(f.calls, expected);
        QCOMPARE(f.session.Phase(), CProjectSession::ePresetsPhase);
        QVERIFY(!f.preview.GetRefreshButtonEnabled());
        QVERIFY(!f.session.IsBusy());
    }

    // The switch turned off goes back to the gallery and stays on; without exposures nothing
    // happens.
    void postProcessingWithoutWork()
    {
        SFixture f;
        f.pWorkflow->PostProcessing(true);
        QCOMPARE(f.calls, QStringList{"phase 3"});
        QVERIFY(f.postProcessing.isChecked());

        f.calls.clear();
        f.pWorkflow->PostProcessing(false);
        f.session.NewSeries();
        f.pWorkflow->PostProcessing(false);
        QVERIFY(f.calls.isEmpty());
    }

    // A picked chain runs over the series' result, becomes the session's chain (announced once)
    // and is shown; its histogram follows once the picture is painted. Picking it again runs
    // nothing and announces nothing.
    void pickingAChain()
    {
        SFixture f;
        QVERIFY(f.Load());
        CPostProcessing chain;
        f.calls.clear();
        f.pWorkflow->UpdatePostProcessing(&chain, nullptr);
        QCOMPARE(f.session.Chain(), &chain);
        QCOMPARE(f.calls, (QStringList{"phase 3", "chain"}));
        QVERIFY(!f.preview.m_pImageLabel->pixmap().isNull());
        QTRY_COMPARE(f.calls.count("chainHistogram"), 1);

        f.calls.clear();
        f.preview.Clear();
        f.pWorkflow->UpdatePostProcessing(&chain, nullptr);
        QCOMPARE(f.calls, QStringList{"phase 3"});
        QVERIFY(f.preview.m_pImageLabel->pixmap().isNull());
    }

    // A removed preset that was the current chain clears it (announced); another one changes
    // nothing.
    void removingAPreset_data()
    {
        QTest::addColumn<bool>("bCurrent");
        QTest::newRow("the current chain") << true;
        QTest::newRow("another chain") << false;
    }
    void removingAPreset()
    {
        QFETCH(bool, bCurrent);
        SFixture f;
        QVERIFY(f.Load());
        CPostProcessing current, other;
        f.pWorkflow->UpdatePostProcessing(&current, nullptr);
        f.calls.clear();
        f.pWorkflow->PresetRemoved(bCurrent ? &current : &other);
        QCOMPARE(f.session.Chain(), bCurrent ? nullptr : &current);
        QCOMPARE(f.calls, bCurrent ? QStringList{"no chain"} : QStringList{});
    }

    // What the workflow serves: a chain run over the working picture (none without a series),
    // the refresh button outside the HDR phase, the gallery's restart, a save's picture outside
    // the HDR phase only.
    void servingRequests()
    {
        SFixture f;
        QVERIFY(f.Load());
        CPostProcessing chain;
        QVERIFY(f.session.RequestChainRun(&chain));
        QVERIFY(CPostProcessing::GetBuffer());
        QCOMPARE(CPostProcessing::GetBufferSize(),
                 QSize(f.session.Series()->m_iPreviewWidth, f.session.Series()->m_iPreviewHeight));

        f.pWorkflow->UpdatePostProcessing(&chain, nullptr);
        QTRY_COMPARE(f.calls.count("chainHistogram"), 1);
        // In the HDR phase the refresh leaves the chain alone; outside it the chain runs again
        // and is shown.
        f.session.SetPhase(CProjectSession::eExposurePhase);
        f.calls.clear();
        f.session.RequestChainRefresh();
        QVERIFY(f.calls.isEmpty());
        f.session.SetPhase(CProjectSession::ePostProcessingPhase);
        f.calls.clear();
        f.session.RequestChainRefresh();
        QCOMPARE(f.calls, (QStringList{"phase 4", "chainHistogram"}));
        QVERIFY(!chain.bForceUpdate);

        f.preview.SetRefreshButtonEnabled(true);
        f.calls.clear();
        f.session.RequestGalleryRestart();
        QCOMPARE(f.calls, QStringList{"no chain"});
        QVERIFY(!f.session.Chain());
        QVERIFY(!f.preview.GetRefreshButtonEnabled());

        // In the HDR phase a save takes the series' picture: the request is left unanswered.
        f.session.SetPhase(CProjectSession::eExposurePhase);
        unsigned short* pPicture = nullptr;
        int iWidth = -1, iHeight = -1;
        QVERIFY(!f.session.RequestChainResult(pPicture, iWidth, iHeight, false));
        QVERIFY(!pPicture);
        QCOMPARE(iWidth, -1);

        f.session.CloseSeries();
        QVERIFY(!f.session.RequestChainRun(&chain));
    }

    // A save takes the chain's result from the buffer while it is current, and runs the chain
    // again once a new fusion has been announced: it never saves the chain over an old result.
    void aSaveAfterANewFusionRunsTheChainAgain()
    {
        SFixture f;
        QVERIFY(f.Load());
        CPostProcessing chain;
        f.pWorkflow->UpdatePostProcessing(&chain, nullptr);
        QTRY_COMPARE(f.calls.count("chainHistogram"), 1);
        f.calls.clear();
        const std::vector<unsigned short> first = f.SavedPicture();
        QVERIFY(!first.empty());
        QVERIFY(f.calls.isEmpty());

        // A new fusion without the brightest exposure.
        CExposureSeries* pSeries = f.session.Series();
        pSeries->m_Exposures.last()->m_bActive = false;
        pSeries->HasStateChanged(true);
        QVERIFY(pSeries->HDR());
        f.session.AnnounceResult();
        const std::vector<unsigned short> second = f.SavedPicture();
        QCOMPARE(f.calls, QStringList{"chainHistogram"});
        QCOMPARE(second.size(), first.size());
        QVERIFY(second != first);
        // Current again: the next save runs nothing.
        f.calls.clear();
        QVERIFY(f.SavedPicture() == second);
        QVERIFY(f.calls.isEmpty());
    }
};

QTEST_MAIN(TestPostProcessingWorkflow)
#include "test_postprocessingworkflow.moc"
