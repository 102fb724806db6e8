// The weight-painting workflow on its own: a session with a small fused series, the workflow,
// the paint actions and tool bar, the preview and the exposure dock it drives, wired as the
// window wires them, and the test serving the session's requests in place of the HDR-phase and
// series-load workflows. No main window.
#include <QAction>
#include <QMainWindow>
#include <QTemporaryDir>
#include <QTest>
#include <QToolBar>

#include <memory>
#include <vector>

#include "app/weightpainting.h"
#include "bracketseries.h"
#include "fusioncounter.h"
#include "kernels/openclmanager.h"
#include "panels/hdrexposuredockwidget.h"
#include "panels/hdrimagepreview.h"
#include "series/exposureseries.h"
#include "services/options.h"
#include "session/projectsession.h"

namespace {

struct SFixture {
    CProjectSession session;
    QMainWindow window;
    QToolBar viewBar;
    QToolBar paintBar;
    HDRImagePreview preview{&window, &viewBar, &paintBar};
    HDRExposureDockWidget dock{"Belichtungsreihe", &window};
    QAction red, green, blue, brush, soften, flat, stamp, erase, sizeSmall, sizeSmallMedium, sizeMedium,
        sizeMediumLarge, sizeLarge, fullDeGhost, fullErase, editWeightMaps, postProcessing;
    QStringList calls;  // the session's requests, in order
    std::unique_ptr<WeightPainting> pPainting;

    SFixture()
    {
        window.addToolBar(&viewBar);
        window.addToolBar(&paintBar);
        paintBar.hide();
        window.setCentralWidget(&preview);
        window.addDockWidget(Qt::LeftDockWidgetArea, &dock);
        dock.SetSession(&session);

        QObject::connect(&session, &CProjectSession::exposureDisplayRequested, [this](bool bKeep, bool bRedraw, bool bThumbs) {
            calls << QString("display %1 %2 %3").arg(int(bKeep)).arg(int(bRedraw)).arg(int(bThumbs));
        });
        QObject::connect(&session, &CProjectSession::resultShownRequested, [this] { calls << "resultShown"; });
        QObject::connect(&session, &CProjectSession::exposureEditingRequested, [this] { calls << "exposureEditing"; });

        // The actions as the window makes them: checkable, the medium size chosen, nothing to
        // paint with until an exposure holds a weight colour.
        for (QAction* pAction : AllActions()) {
            pAction->setCheckable(true);
            paintBar.addAction(pAction);
        }
        sizeMedium.setChecked(true);
        for (QAction* pAction : {&red, &green, &blue, &brush, &soften, &flat, &stamp, &erase}) pAction->setEnabled(false);

        WeightPainting::SActions actions;
        actions.pColorRed = &red;
        actions.pColorGreen = &green;
        actions.pColorBlue = &blue;
        actions.pBrush = &brush;
        actions.pSoften = &soften;
        actions.pFlat = &flat;
        actions.pStamp = &stamp;
        actions.pErase = &erase;
        actions.pSizeSmall = &sizeSmall;
        actions.pSizeSmallMedium = &sizeSmallMedium;
        actions.pSizeMedium = &sizeMedium;
        actions.pSizeMediumLarge = &sizeMediumLarge;
        actions.pSizeLarge = &sizeLarge;
        actions.pFullDeGhost = &fullDeGhost;
        actions.pFullErase = &fullErase;
        actions.pEditWeightMaps = &editWeightMaps;
        actions.pPostProcessing = &postProcessing;
        WeightPainting::SServices services;
        services.pParent = &window;
        services.pPaintToolBar = &paintBar;
        services.pPreview = &preview;
        services.pExposureDock = &dock;
        services.window = SWorkflowWindow{&window, &dock};
        pPainting = std::make_unique<WeightPainting>(session, actions, std::move(services));

        // The window's wiring of the actions, the tool bar and the dock to the workflow.
        WeightPainting* p = pPainting.get();
        for (QAction* pColour : {&red, &green, &blue})
            QObject::connect(pColour, &QAction::triggered, [p, pColour] { p->ColorSelect(pColour); });
        for (QAction* pSize : {&sizeSmall, &sizeSmallMedium, &sizeMedium, &sizeMediumLarge, &sizeLarge})
            QObject::connect(pSize, &QAction::triggered, [p, pSize] { p->SizeSelect(pSize); });
        QObject::connect(&brush, &QAction::triggered, [p] { p->Brush(); });
        QObject::connect(&soften, &QAction::triggered, [p] { p->Soften(); });
        QObject::connect(&flat, &QAction::triggered, [p] { p->Flat(); });
        QObject::connect(&stamp, &QAction::triggered, [p] { p->Stamp(); });
        QObject::connect(&erase, &QAction::triggered, [p] { p->Erase(); });
        QObject::connect(&editWeightMaps, &QAction::triggered, [this, p] { p->EditWeightMaps(&editWeightMaps, true); });
        QObject::connect(&paintBar, &QToolBar::visibilityChanged, [this, p](bool bVisible) { p->EditWeightMaps(&paintBar, bVisible); });
        QObject::connect(&dock, &HDRExposureDockWidget::weightColorSelected, [p] { p->WeightColorSelected(true); });
    }

    std::vector<QAction*> AllActions()
    {
        return {&red, &green, &blue, &brush, &soften, &flat, &stamp, &erase, &sizeSmall, &sizeSmallMedium,
                &sizeMedium, &sizeMediumLarge, &sizeLarge, &fullDeGhost, &fullErase, &editWeightMaps, &postProcessing};
    }

    // The bracket in the session and the dock, the window shown (the tool bar reports its
    // visibility only inside a shown window) in the HDR phase.
    bool Load(const QTemporaryDir& dir)
    {
        if (!bracketseries::Load(session, dir)) return false;
        dock.UpdateDisplay(session.Series(), false);
        window.show();
        dock.show();
        return QTest::qWaitForWindowExposed(&window);
    }

    // Painting mode through its switch, then the brush: a first stroke can paint.
    void EnterPaintingWithBrush()
    {
        editWeightMaps.trigger();
        brush.trigger();
        calls.clear();
    }

    bool PaintsInPreview() const { return preview.m_pImageLabel->IsPaintMode(); }
};

// Every exposure's full-size manual weight map.
std::vector<std::vector<short>> Maps(const CExposureSeries& series)
{
    std::vector<std::vector<short>> maps;
    for (const CExposure* e : series.m_Exposures)
        maps.emplace_back(e->m_pManualWeightMap, e->m_pManualWeightMap + size_t(e->m_iWidth) * size_t(e->m_iHeight));
    return maps;
}

QVarLengthArray<QPoint, 256> Stroke()
{
    QVarLengthArray<QPoint, 256> points;
    for (int x = 100; x <= 200; x += 20) points.append(QPoint(x, 150));
    return points;
}

}  // namespace

class TestWeightPainting : public QObject {
    Q_OBJECT

    QTemporaryDir m_Images;

private slots:
    void init()
    {
        COptions::getInstance()->m_bPreviewMode = true;
        COptions::getInstance()->m_bRealTimeMode = true;
    }

    // Painting mode from its switch: the series shown for painting, the colours placed around
    // the master with red picked, the tools offered (no stamp without a tool), the tool bar
    // and the exposure dock shown; outside the HDR phase it first returns to editing the
    // exposures.
    void enteringPaintingMode_data()
    {
        QTest::addColumn<bool>("bHDRPhase");
        QTest::addColumn<QStringList>("expectedCalls");
        QTest::newRow("HDR phase") << true << QStringList{"display 0 1 0", "resultShown", "display 1 1 0"};
        QTest::newRow("outside the HDR phase")
            << false << QStringList{"display 0 1 0", "exposureEditing", "resultShown", "display 1 1 0"};
    }
    void enteringPaintingMode()
    {
        QFETCH(bool, bHDRPhase);
        QFETCH(QStringList, expectedCalls);
        SFixture f;
        QVERIFY(f.Load(m_Images));
        if (!bHDRPhase) f.dock.hide();
        f.calls.clear();

        f.editWeightMaps.trigger();

        QCOMPARE(f.calls, expectedCalls);
        QVERIFY(f.pPainting->IsPaintingMode());
        QVERIFY(f.paintBar.isVisible());
        QVERIFY(f.dock.isVisible());
        QCOMPARE(f.pPainting->CheckedWeightColor(), 0);
        QVERIFY(f.dock.GetExposureByWeightColor(eWeightColorRed));
        for (QAction* pTool : {&f.brush, &f.soften, &f.flat, &f.erase}) QVERIFY(pTool->isEnabled() && !pTool->isChecked());
        QVERIFY(!f.stamp.isEnabled());
        // No tool yet: the preview does not paint.
        QVERIFY(!f.PaintsInPreview());
        f.brush.trigger();
        QVERIFY(f.PaintsInPreview());
        QVERIFY(f.stamp.isEnabled());
    }

    // A stroke paints into the painted exposure's map alone, marks the project modified, fuses
    // once and asks for the display once (keeping the shown exposure, thumbnails only).
    void aStrokeMarksModifiedAndRequestsTheDisplayOnce()
    {
        SFixture f;
        QVERIFY(f.Load(m_Images));
        f.EnterPaintingWithBrush();
        CExposureSeries& series = *f.session.Series();
        CExposure* pPainted = f.dock.GetExposureByWeightColor(eWeightColorRed);
        QVERIFY(pPainted);
        const qsizetype iPainted = series.m_Exposures.indexOf(pPainted);
        const std::vector<std::vector<short>> before = Maps(series);
        f.session.SetModified(false);

        FusionCounter fusions;
        f.pPainting->DrawEnded(Stroke(), 30.0f);

        QCOMPARE(f.calls, QStringList{"display 1 1 1"});
        QVERIFY(f.session.IsModified());
        QCOMPARE(fusions.m_iPasses, 1);
        QVERIFY(!f.session.IsBusy());
        const std::vector<std::vector<short>> after = Maps(series);
        for (qsizetype i = 0; i < series.m_Exposures.size(); ++i)
            QVERIFY2((after[size_t(i)] != before[size_t(i)]) == (i == iPainted), qPrintable(QString::number(i)));
    }

    // Without a weight colour or without a tool a stroke paints nothing, fuses nothing, asks
    // for nothing and leaves the project unmodified.
    void paintingWithoutAColourOrToolDoesNothing_data()
    {
        QTest::addColumn<bool>("bClearColours");
        QTest::newRow("colours cleared") << true;
        QTest::newRow("tools put down") << false;
    }
    void paintingWithoutAColourOrToolDoesNothing()
    {
        QFETCH(bool, bClearColours);
        SFixture f;
        QVERIFY(f.Load(m_Images));
        f.EnterPaintingWithBrush();
        if (bClearColours)
            f.dock.ClearAllWeightColors();
        else
            f.pPainting->DrawQuit();
        QCOMPARE(f.brush.isChecked(), bClearColours);
        const std::vector<std::vector<short>> before = Maps(*f.session.Series());
        f.session.SetModified(false);

        FusionCounter fusions;
        f.pPainting->DrawEnded(Stroke(), 30.0f);

        QVERIFY(f.calls.isEmpty());
        QVERIFY(!f.session.IsModified());
        QCOMPARE(fusions.m_iPasses, 0);
        QVERIFY(Maps(*f.session.Series()) == before);
    }

    // Painting mode ends on the session's request (the switch goes off: the tool bar hides,
    // the colours are cleared, the series is shown again) or when its tool bar is hidden by
    // other means (the result is shown); either way the preview stops painting. A request
    // with painting mode off does nothing.
    void leavingPaintingMode_data()
    {
        QTest::addColumn<bool>("bByRequest");
        QTest::addColumn<QStringList>("expectedCalls");
        QTest::newRow("requested") << true << QStringList{"display 0 1 0", "display 1 1 0"};
        QTest::newRow("tool bar hidden") << false << QStringList{"resultShown"};
    }
    void leavingPaintingMode()
    {
        QFETCH(bool, bByRequest);
        QFETCH(QStringList, expectedCalls);
        SFixture f;
        QVERIFY(f.Load(m_Images));
        f.EnterPaintingWithBrush();
        QVERIFY(f.PaintsInPreview());

        if (bByRequest)
            f.session.RequestEndPainting();
        else
            f.paintBar.toggleViewAction()->trigger();

        QCOMPARE(f.calls, expectedCalls);
        QVERIFY(!f.pPainting->IsPaintingMode());
        QVERIFY(!f.editWeightMaps.isChecked());
        QVERIFY(f.paintBar.isHidden());
        QVERIFY(!f.PaintsInPreview());
        for (EWeightColor eColour : {eWeightColorRed, eWeightColorGreen, eWeightColorBlue})
            QVERIFY(!f.dock.GetExposureByWeightColor(eColour));

        f.calls.clear();
        f.session.RequestEndPainting();
        QVERIFY(f.calls.isEmpty());
        QVERIFY(f.paintBar.isHidden());
    }

    // The paint colours follow the dock on the session's request: with its colours cleared
    // there is nothing to paint with, so the colours are disabled, the tools put down and
    // disabled and the preview stops painting; painting mode itself stays on.
    void weightColourUpdateWithoutColours()
    {
        SFixture f;
        QVERIFY(f.Load(m_Images));
        f.EnterPaintingWithBrush();
        f.dock.ClearAllWeightColors();

        f.session.RequestWeightColorUpdate();

        QCOMPARE(f.calls, QStringList{"resultShown"});
        for (QAction* pColour : {&f.red, &f.green, &f.blue}) QVERIFY(!pColour->isEnabled());
        for (QAction* pTool : {&f.brush, &f.soften, &f.flat, &f.stamp, &f.erase})
            QVERIFY(!pTool->isEnabled() && !pTool->isChecked());
        QVERIFY(!f.PaintsInPreview());
        QVERIFY(f.pPainting->IsPaintingMode());
    }
};

QTEST_MAIN(TestWeightPainting)
#include "test_weightpainting.moc"
