// The central preview: zoom slots and wheel, fit, SetPixmap and the scroll position,
// panning, status row, magnifier, geometry buttons and paint-mode stroke input.
#include "panels/hdrimagepreview.h"
#include "panels/hdrpreviewzoom.h"

#include "services/options.h"
#include "calc/KQ_calc.h"
#include "calc/hosts.h"
#include "series/serieswindow.h"
#include "widgets/hdrcursor.h"
#include "widgets/hdrslider.h"

#include <QAction>
#include <QApplication>
#include <QEnterEvent>
#include <QPainter>
#include <QPushButton>
#include <QScrollBar>
#include <QSignalSpy>
#include <QTest>
#include <QToolBar>
#include <QVBoxLayout>

namespace
{
// Stands in for the main window's side of the preview: the current series' sizes and the
// geometry and project calls, installed as the preview's and the series' host while it lives.
class TestHost : public QWidget, public IHDRPreviewHost, public ISeriesWindow
{
public:
    // Reports the test's series unless m_bSeries has been cleared, in which case it returns false
    // and leaves the caller's info untouched; the tests clear it to check that the preview then
    // shows no read-out and does not paint or transform.
    bool GetPreviewSeriesInfo(SPreviewSeriesInfo& info) const override
    {
        if (!m_bSeries)
            return false;
        info = m_Info;
        return true;
    }
    // Records each requested geometry in call order, so a test can compare the whole sequence of
    // mirror, flip and rotate requests at once.
    void TransformSeries(EPreviewGeometry geometry) override { m_Transforms << geometry; }
    // Counts calls so a test can check how many times a control marks the project as changed.
    void MarkProjectModified() override { ++m_iModified; }
    void UpdateWindowTitle() override {}
    void CriticalExit(QString const&, QString const&) override {}

    // Cleared by a test to act as if no series is loaded; init sets it back to true on a fresh
    // host for every test.
    bool m_bSeries = true;
    SPreviewSeriesInfo m_Info;
    QList<EPreviewGeometry> m_Transforms;
    int m_iModified = 0;
    // Installs this object as both hosts for as long as it lives; deleting the host in cleanup
    // ends the installation before the next test builds a new one.
    CHostInstallation<IHDRPreviewHost, ISeriesWindow> m_Hosts{this};
};

// Pixel (x, y) is (x * 10 mod 256, y * 10 mod 256, 77).
QPixmap Gradient(int w, int h)
{
    // ARGB32 lets each pixel be set directly with setPixel; for example, pixel (3, 5) becomes (30,
    // 50, 77), which the status row and magnifier checks read back.
    QImage image(w, h, QImage::Format_ARGB32);
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x)
            image.setPixel(x, y, qRgb((x * 10) & 255, (y * 10) & 255, 77));
    return QPixmap::fromImage(image);
}

// The global position is mapped from the widget, so receivers that use either coordinate see a
// consistent point; sendEvent delivers the event synchronously, so a test can assert right after
// the call.
void SendMouse(QWidget* pWidget, QEvent::Type type, QPoint pos, Qt::MouseButton button, Qt::MouseButtons buttons)
{
    QMouseEvent event(type, QPointF(pos), QPointF(pWidget->mapToGlobal(pos)), button, buttons, Qt::NoModifier);
    QApplication::sendEvent(pWidget, &event);
}

// The position is fixed at (10, 10) and only the vertical angle delta is set, with no pixel delta;
// 120 is one standard wheel notch, and smaller values stand for the partial steps of a touchpad.
void SendWheel(QWidget* pWidget, int iDelta)
{
    const QPoint pos(10, 10);
    QWheelEvent event(QPointF(pos), QPointF(pWidget->mapToGlobal(pos)), QPoint(), QPoint(0, iDelta), Qt::NoButton,
                      Qt::NoModifier, Qt::NoScrollPhase, false);
    QApplication::sendEvent(pWidget, &event);
}
}

// QTEST_MAIN runs every private slot as a test, calling init before each one and cleanup after it,
// so each test starts with a new host, preview and pair of tool bars.
class TestImagePreview : public QObject
{
    Q_OBJECT

private:
    TestHost* m_pHost = nullptr;
    HDRImagePreview* m_pPreview = nullptr;
    QToolBar* m_pViewBar = nullptr;
    QToolBar* m_pPaintBar = nullptr;

    // Reaches the preview's private label and scroll bars directly, so the tests can check sizes,
    // scroll values and strokes that the public interface does not expose.
    _QPreviewLabel* Label() const { return m_pPreview->m_pImageLabel; }
    QScrollBar* HBar() const { return m_pPreview->m_pScrollArea->horizontalScrollBar(); }
    QScrollBar* VBar() const { return m_pPreview->m_pScrollArea->verticalScrollBar(); }

private slots:
    void initTestCase()
    {
        // Process-wide settings made once: the icon theme, the custom cursors that later tests
        // pass as override and paint cursors, and the size mode and preview scaling factor. With a
        // factor of 0.25, a 1000x750 preview stands for the 4000x3000 series set up in init.
        QIcon::setThemeName(QStringLiteral("silk"));
        HDRCursor::Init();
        KQ_UI_SetImageSizeMode(1);
        KQ_UI_SetPreviewScalingFactor(0.25f);
    }

    void init()
    {
        // Both modes are reset before every test, because statusRow, modeButtons and
        // brushSizeAtAnyZoom change the shared options instance.
        COptions::getInstance()->m_bPreviewMode = true;
        COptions::getInstance()->m_bRealTimeMode = true;
        m_pHost = new TestHost;
        // A 4000x3000 series with three exposures, ISO 200 and a camera name; statusRow expects
        // these exact values in its labels, and geometryButtons changes the exposure count.
        m_pHost->m_Info = {4000, 3000, 1000, 750, 3, 200, QStringLiteral("Camera X")};
        m_pViewBar = new QToolBar(m_pHost);
        m_pPaintBar = new QToolBar(m_pHost);
        // The preview places its view and paint controls in the two tool bars it is given;
        // withoutToolBars covers the case where none are passed.
        m_pPreview = new HDRImagePreview(m_pHost, m_pViewBar, m_pPaintBar);
        auto* pLayout = new QVBoxLayout(m_pHost);
        pLayout->addWidget(m_pViewBar);
        pLayout->addWidget(m_pPaintBar);
        pLayout->addWidget(m_pPreview);
        // The window must be exposed before the tests run, so that scroll bar ranges and fit zoom
        // come from a real viewport size.
        m_pHost->resize(1000, 860);
        m_pHost->show();
        QVERIFY(QTest::qWaitForWindowExposed(m_pHost));
    }

    void cleanup()
    {
        // A test may push more than one override cursor, for example the pipette in
        // panningAndThePipette and magnifier, so every one is popped; a cursor left behind would
        // change how the next test's mouse input is handled.
        while (QApplication::overrideCursor())
            QApplication::restoreOverrideCursor();
        // Deleting the host also deletes the preview and both tool bars as its children.
        delete m_pHost;
        m_pHost = nullptr;
    }

    void construction()
    {
        // The preview registers itself and its label in globals as it is constructed.
        QCOMPARE(g_pHDRImagePreview, m_pPreview);
        QCOMPARE(g_pPreviewImage, Label());
        QCOMPARE(m_pPreview->GetZoom(), 100);
        // The zoom is a percentage; the slider allows 5 to 1000 and starts at 100.
        QCOMPARE(m_pPreview->m_pZoomSlider->minimum(), 5);
        QCOMPARE(m_pPreview->m_pZoomSlider->maximum(), 1000);
        QVERIFY(m_pPreview->m_pPreviewModeButton->isChecked());
        QVERIFY(m_pPreview->m_pRealTimeButton->isChecked());
        QVERIFY(!m_pPreview->m_pRefreshButton->isEnabled());
        QCOMPARE(m_pPreview->GetWeightSliderValue(), 0.5f);
        QVERIFY(m_pPreview->m_pPreviewModeButton->toolTip().startsWith(QLatin1String("<qt>")));
        // Tool bar slots: clipped pixels hidden, placeholder in place of the six buttons.
        QVERIFY(!m_pPreview->m_pShowLimitsAction->isVisible());
        QVERIFY(m_pPreview->m_pPlaceholderAction->isVisible());
        // Finds the tool bar action that wraps a given button. The explicit nullptr cast gives
        // both return statements the same type, which the lambda needs for return type deduction.
        auto actionOf = [&](QWidget* pButton) {
            for (QAction* pAction : m_pViewBar->actions())
                if (m_pViewBar->widgetForAction(pAction) == pButton)
                    return pAction;
            return static_cast<QAction*>(nullptr);
        };
        QVERIFY(actionOf(m_pPreview->m_pMirrorButton));
        QVERIFY(!actionOf(m_pPreview->m_pMirrorButton)->isVisible());
        QVERIFY(!m_pPreview->m_pGeometryButton->isChecked());
        m_pPreview->m_pGeometryButton->click();
        QVERIFY(!m_pPreview->m_pPlaceholderAction->isVisible());
        QVERIFY(actionOf(m_pPreview->m_pMirrorButton)->isVisible());
        QVERIFY(actionOf(m_pPreview->m_pAlignDetailButton)->isVisible());
        // Show-limits has its own tool bar slot: enabling it shows the action, clicking the button
        // sets limit pixel mode 1, and disabling it resets the mode to 0 and unchecks and hides
        // the button.
        m_pPreview->EnableShowLimits();
        QVERIFY(m_pPreview->m_pShowLimitsAction->isVisible());
        m_pPreview->m_pShowLimitsButton->click();
        QCOMPARE(KQ_UI_GetLimitPixelMode(), 1);
        m_pPreview->DisableShowLimits();
        QCOMPARE(KQ_UI_GetLimitPixelMode(), 0);
        QVERIFY(!m_pPreview->m_pShowLimitsButton->isChecked());
        QVERIFY(!m_pPreview->m_pShowLimitsAction->isVisible());
    }

    void globalsFollowTheInstance()
    {
        QCOMPARE(g_pHDRImagePreview, m_pPreview);
        // Deleting the host destroys the preview, which must clear both globals. A new host is
        // created so that cleanup has an object to delete instead of a dangling pointer.
        delete m_pHost;
        m_pHost = new TestHost;
        QVERIFY(!g_pHDRImagePreview);
        QVERIFY(!g_pPreviewImage);
    }

    void withoutToolBars()
    {
        // The host lives on the stack and owns the preview through the layout, so both are
        // destroyed when the test returns, while the fixture's host from init is still alive.
        TestHost host;
        auto* pPreview = new HDRImagePreview(&host, nullptr, nullptr);
        auto* pLayout = new QVBoxLayout(&host);
        pLayout->addWidget(pPreview);
        host.show();
        QVERIFY(QTest::qWaitForWindowExposed(&host));
        // The controls live in the preview's own row.
        QVERIFY(pPreview->isAncestorOf(pPreview->m_pZoomSlider));
        QVERIFY(pPreview->isAncestorOf(pPreview->m_pWeightSlider));
        QVERIFY(!pPreview->m_pMirrorButton->isVisible());
        QVERIFY(!pPreview->m_pShowLimitsButton->isVisible());
        pPreview->m_pGeometryButton->click();
        QVERIFY(pPreview->m_pMirrorButton->isVisible());
        // This hides only the preview mode button and leaves the other controls in the row alone.
        pPreview->SetPreviewButtonVisible(false);
        QVERIFY(!pPreview->m_pPreviewModeButton->isVisible());
    }

    void zoomSlotsAndWheel()
    {
        // At zoom 100 the label takes the pixmap's exact size.
        m_pPreview->SetPixmap(Gradient(2000, 1000));
        QCOMPARE(Label()->size(), QSize(2000, 1000));
        // The buttons step in 25 percent units: 100 goes to 125, which scales 2000x1000 to
        // 2500x1250, and two steps out go through 100 to 75. Actual size returns to 100.
        m_pPreview->zoomInClicked();
        QCOMPARE(m_pPreview->GetZoom(), 125);
        QCOMPARE(Label()->size(), QSize(2500, 1250));
        m_pPreview->zoomOutClicked();
        m_pPreview->zoomOutClicked();
        QCOMPARE(m_pPreview->GetZoom(), 75);
        m_pPreview->actualSizeClicked();
        QCOMPARE(m_pPreview->GetZoom(), 100);

        QWidget* pViewport = m_pPreview->m_pScrollArea->viewport();
        // One notch multiplies the zoom by 1.1: 100 becomes 110.
        SendWheel(pViewport, 120);
        QCOMPARE(m_pPreview->GetZoom(), 110);
        // A touchpad's quarter notches zoom once, on the fourth.
        for (int i = 0; i < 3; ++i)
        {
            SendWheel(pViewport, 30);
            QCOMPARE(m_pPreview->GetZoom(), 110);
        }
        // The fourth 30 completes 120 units, so the zoom steps once, from 110 to 121.
        SendWheel(pViewport, 30);
        QCOMPARE(m_pPreview->GetZoom(), 121);
        // A notch back divides by 1.1, and truncating 121 * 0.9090909 gives 109 rather than 110;
        // 2000x1000 at 109 percent is 2180x1090.
        SendWheel(pViewport, -120);
        QCOMPARE(m_pPreview->GetZoom(), 109);  // int(121 * 0.9090909)
        QCOMPARE(Label()->size(), QSize(2180, 1090));
        // The wheel never scrolls.
        QCOMPARE(HBar()->value(), HBar()->maximum() / 2);
    }

    void fitFollowsResizeUntilZoomed()
    {
        // Fit picks the zoom at which the whole 3000x2000 picture fits inside the scroll area, as
        // computed by HDRPreviewZoom::FitZoom from the view size.
        m_pPreview->SetPixmap(Gradient(3000, 2000));
        m_pPreview->m_pFitButton->click();
        QVERIFY(m_pPreview->IsFitChecked());
        const int iFit = HDRPreviewZoom::FitZoom(m_pPreview->m_pScrollArea->size(), {3000, 2000});
        QCOMPARE(m_pPreview->GetZoom(), iFit);
        QVERIFY(Label()->width() <= m_pPreview->m_pScrollArea->width());
        QVERIFY(Label()->height() <= m_pPreview->m_pScrollArea->height());

        // The resize reaches the preview only after events are processed, so QTRY_VERIFY waits
        // until the smaller window has lowered the fit zoom.
        m_pHost->resize(700, 600);
        QTRY_VERIFY(m_pPreview->GetZoom() < iFit);
        QCOMPARE(m_pPreview->GetZoom(), HDRPreviewZoom::FitZoom(m_pPreview->m_pScrollArea->size(), {3000, 2000}));

        // Any manual zoom turns fit off; after that, a resize no longer changes the zoom.
        m_pPreview->zoomInClicked();
        QVERIFY(!m_pPreview->IsFitChecked());
        const int iZoom = m_pPreview->GetZoom();
        // The view has taken the new size (its resize is what a fit would follow).
        const QSize before = m_pPreview->m_pScrollArea->size();
        // The spy and the size comparison confirm that the scroll area really grew and reported
        // it, so the unchanged zoom that follows shows fit being off rather than a resize that has
        // not yet arrived.
        QSignalSpy resized(m_pPreview->m_pScrollArea, &_QScrollArea::sizeUpdated);
        m_pHost->resize(1000, 860);
        QTRY_VERIFY(!resized.isEmpty() && m_pPreview->m_pScrollArea->width() > before.width() &&
                    m_pPreview->m_pScrollArea->height() > before.height());
        QCOMPARE(m_pPreview->GetZoom(), iZoom);

        // No picture, or one without height: the zoom stays, nothing divides by zero.
        m_pPreview->SetPixmap(QPixmap());
        // An empty pixmap gives fit nothing to measure, so the zoom from before stays.
        m_pPreview->fitToScreenClicked();
        QCOMPARE(m_pPreview->GetZoom(), iZoom);
        // The histogram flag is cleared by the next SetPixmap.
        m_pPreview->SetIsHistogram(true);
        QVERIFY(m_pPreview->IsHistogram());
        m_pPreview->SetPixmap(Gradient(10, 10));
        QVERIFY(!m_pPreview->IsHistogram());
    }

    void setPixmapKeepsOrCentresTheView()
    {
        // A 4000x3000 picture at zoom 100 overflows the view, so both scroll bars have a range to
        // centre within.
        m_pPreview->SetPixmap(Gradient(4000, 3000));
        QVERIFY(HBar()->maximum() > 1000);
        // A new picture of another size starts centred.
        QCOMPARE(HBar()->value(), HBar()->maximum() / 2);
        QCOMPARE(VBar()->value(), VBar()->maximum() / 2);

        // A pixmap of the same size keeps the scroll position exactly, so an updated picture does
        // not move the view.
        HBar()->setValue(100);
        VBar()->setValue(50);
        m_pPreview->SetPixmap(Gradient(4000, 3000));
        QCOMPARE(HBar()->value(), 100);
        QCOMPARE(VBar()->value(), 50);

        // A change of size in either dimension, here only the width, centres both bars again.
        m_pPreview->SetPixmap(Gradient(3000, 3000));
        QCOMPARE(HBar()->value(), HBar()->maximum() / 2);
        QCOMPARE(VBar()->value(), VBar()->maximum() / 2);

        // Zooming keeps the relative position: a quarter of the range before and after.
        HBar()->setValue(HBar()->maximum() / 4);
        // The scroll position is taken as a fraction of the range before zooming in; after zooming
        // it must match within 0.002, which allows for integer rounding of the new bar value.
        const double dBefore = (double)HBar()->value() / HBar()->maximum();
        m_pPreview->zoomInClicked();
        QVERIFY(qAbs((double)HBar()->value() / HBar()->maximum() - dBefore) < 0.002);

        // A picture that fits has nothing to scroll and stays centred.
        m_pPreview->SetPixmap(Gradient(100, 80));
        QCOMPARE(HBar()->maximum(), 0);
        // The label's rectangle is mapped into viewport coordinates; a difference of one pixel is
        // allowed for odd leftover space that cannot be split evenly.
        const QRect labelInViewport(Label()->mapTo(m_pPreview->m_pScrollArea->viewport(), QPoint(0, 0)), Label()->size());
        QVERIFY(qAbs(labelInViewport.center().x() - m_pPreview->m_pScrollArea->viewport()->rect().center().x()) <= 1);
    }

    void panningAndThePipette()
    {
        m_pPreview->SetPixmap(Gradient(4000, 3000));
        const int iH = HBar()->value(), iV = VBar()->value();
        // A left press on the label starts panning in the scroll area.
        SendMouse(Label(), QEvent::MouseButtonPress, {300, 300}, Qt::LeftButton, Qt::LeftButton);
        QVERIFY(m_pPreview->m_pScrollArea->m_bPanning);
        // The content follows the mouse, so the bars move against it: moving by (-40, -30) raises
        // the horizontal bar by 40 and the vertical bar by 30.
        SendMouse(Label(), QEvent::MouseMove, {260, 270}, Qt::NoButton, Qt::LeftButton);
        QCOMPARE(HBar()->value(), iH + 40);
        QCOMPARE(VBar()->value(), iV + 30);
        SendMouse(Label(), QEvent::MouseButtonRelease, {260, 270}, Qt::LeftButton, Qt::NoButton);
        QVERIFY(!m_pPreview->m_pScrollArea->m_bPanning);

        // With the pipette's override cursor a drag does not pan.
        QApplication::setOverrideCursor(HDRCursor::Pipette);
        const int iH2 = HBar()->value();
        SendMouse(Label(), QEvent::MouseButtonPress, {300, 300}, Qt::LeftButton, Qt::LeftButton);
        SendMouse(Label(), QEvent::MouseMove, {200, 300}, Qt::NoButton, Qt::LeftButton);
        SendMouse(Label(), QEvent::MouseButtonRelease, {200, 300}, Qt::LeftButton, Qt::NoButton);
        QCOMPARE(HBar()->value(), iH2);
    }

    void statusRow()
    {
        m_pPreview->SetPixmap(Gradient(1000, 750));
        // In preview mode, label pixel (0, 0) is reported as (2,2) for this 1000x750 preview of
        // the 4000x3000 series.
        SendMouse(Label(), QEvent::MouseMove, {0, 0}, Qt::NoButton, Qt::NoButton);
        QCOMPARE(m_pPreview->m_pCoordinatesLabel->text(), QStringLiteral("(2,2) -"));
        // The size and megapixel text comes from the host's series info, not from the pixmap: 4000
        // * 3000 is 12.00 megapixels.
        QCOMPARE(m_pPreview->m_pSizeLabel->text(), QStringLiteral("4000x3000 Pixel (12.00 Abkürzung Megapixel)"));
        QCOMPARE(m_pPreview->m_pInfoLabel->text(), QStringLiteral(" - ISO 200 - Camera X"));
        QCOMPARE(m_pPreview->m_pPositionLabel->text(), QStringLiteral("Position"));
        SendMouse(Label(), QEvent::MouseMove, {3, 5}, Qt::NoButton, Qt::NoButton);
        // Each channel label shows the pixmap's value at the cursor, so (3, 5) reads (30, 50, 77),
        // and the swatch uses the same colour.
        QCOMPARE(m_pPreview->m_pRedLabel->text(), QStringLiteral("30"));
        QCOMPARE(m_pPreview->m_pGreenLabel->text(), QStringLiteral("50"));
        QCOMPARE(m_pPreview->m_pBlueLabel->text(), QStringLiteral("77"));
        QVERIFY(m_pPreview->m_pSwatchLabel->styleSheet().contains(QLatin1String("rgb(30, 50, 77)")));

        // Full-size mode counts file pixels of the full picture.
        COptions::getInstance()->m_bPreviewMode = false;
        SendMouse(Label(), QEvent::MouseMove, {3, 5}, Qt::NoButton, Qt::NoButton);
        QCOMPARE(m_pPreview->m_pCoordinatesLabel->text(), QStringLiteral("(3,5) -"));

        // Leaving the label clears every read-out, puts the red label's fixed colour style back
        // and empties the swatch style.
        QEvent leave(QEvent::Leave);
        QApplication::sendEvent(Label(), &leave);
        QVERIFY(m_pPreview->m_pCoordinatesLabel->text().isEmpty());
        QVERIFY(m_pPreview->m_pRedLabel->text().isEmpty());
        QCOMPARE(m_pPreview->m_pRedLabel->styleSheet(), QStringLiteral("QLabel { color: #ff3f3f; }"));
        QVERIFY(m_pPreview->m_pSwatchLabel->styleSheet().isEmpty());

        // Without a series the row stays as it is; without a pixmap there is no read-out.
        m_pHost->m_bSeries = false;
        // The row was emptied by the leave event, and with no series the move does not fill it
        // again.
        SendMouse(Label(), QEvent::MouseMove, {3, 5}, Qt::NoButton, Qt::NoButton);
        QVERIFY(m_pPreview->m_pCoordinatesLabel->text().isEmpty());
        QSignalSpy moves(Label(), &_QPreviewLabel::moveSignal);
        // After Clear the label has no pixmap and emits no moveSignal on a move.
        m_pPreview->Clear();
        SendMouse(Label(), QEvent::MouseMove, {0, 0}, Qt::NoButton, Qt::NoButton);
        QCOMPARE(moves.count(), 0);
    }

    void magnifier_data()
    {
        QTest::addColumn<bool>("overlay");
        QTest::newRow("window") << false;
        QTest::newRow("overlay") << true;
    }

    void magnifier()
    {
        QFETCH(bool, overlay);
        // The magnifier is either a separate top-level window or a child overlay; each data row
        // runs the same checks in one of the two forms.
        Label()->SetMagnifierOverlay(overlay);
        m_pPreview->SetPixmap(Gradient(20, 20));
        QLabel* pMagnifier = Label()->Magnifier();
        QCOMPARE(pMagnifier->isWindow(), !overlay);
        // 105 pixels holds seven cells of 15 pixels each, one per pixel of a 7x7 block.
        QCOMPARE(pMagnifier->size(), QSize(105, 105));

        // Entering without an override cursor keeps it hidden.
        QEnterEvent plainEnter(QPointF(1, 1), QPointF(1, 1), QPointF(Label()->mapToGlobal(QPoint(1, 1))));
        QApplication::sendEvent(Label(), &plainEnter);
        QVERIFY(!pMagnifier->isVisible());

        // The magnifier appears only when the cursor enters the label while the pipette override
        // cursor is active.
        QApplication::setOverrideCursor(HDRCursor::Pipette);
        QEnterEvent enter(QPointF(1, 1), QPointF(1, 1), QPointF(Label()->mapToGlobal(QPoint(1, 1))));
        QApplication::sendEvent(Label(), &enter);
        QVERIFY(pMagnifier->isVisible());
        if (overlay)
            QCOMPARE(pMagnifier->parentWidget(), m_pPreview);

        // Near the corner the block stays inside: the centre cell shows pixel (3, 3).
        SendMouse(Label(), QEvent::MouseMove, {0, 0}, Qt::NoButton, Qt::NoButton);
        QImage image = pMagnifier->pixmap().toImage();
        QCOMPARE(image.size(), QSize(105, 105));
        QCOMPARE(image.pixel(52, 52), qRgb(30, 30, 77));
        QCOMPARE(image.pixel(7, 7), qRgb(0, 0, 77));
        QCOMPARE(image.pixel(45, 45), qRgb(255, 255, 255));  // the centre cell's white frame
        // As an overlay it stays within the preview's rectangle; as a window it sits 10 pixels
        // right of and below the cursor's global position.
        if (overlay)
            QVERIFY(m_pPreview->rect().contains(pMagnifier->geometry()));
        else
            QCOMPARE(pMagnifier->pos(), Label()->mapToGlobal(QPoint(0, 0)) + QPoint(10, 10));

        // Inside the picture the centre cell is the pixel under the cursor.
        SendMouse(Label(), QEvent::MouseMove, {9, 12}, Qt::NoButton, Qt::NoButton);
        image = pMagnifier->pixmap().toImage();
        QCOMPARE(image.pixel(52, 52), qRgb(90, 120, 77));

        // A pixmap under 7 pixels: centred on the pixel, cells beyond it stay grey.
        m_pPreview->SetPixmap(Gradient(3, 2));
        SendMouse(Label(), QEvent::MouseMove, {2, 1}, Qt::NoButton, Qt::NoButton);
        image = pMagnifier->pixmap().toImage();
        QCOMPARE(image.pixel(52, 52), qRgb(20, 10, 77));
        QCOMPARE(image.pixel(7, 7), qRgb(46, 46, 46));

        // Without the override cursor the next move hides it; leaving hides it too.
        QApplication::restoreOverrideCursor();
        // The magnifier is hidden on the first move that finds no override cursor.
        SendMouse(Label(), QEvent::MouseMove, {1, 1}, Qt::NoButton, Qt::NoButton);
        QVERIFY(!pMagnifier->isVisible());
    }

    void geometryButtons()
    {
        // The geometry button shows the mirror, flip and rotate buttons.
        m_pPreview->m_pGeometryButton->click();
        QSignalSpy geometry(m_pPreview, &HDRImagePreview::geometryClicked);
        m_pHost->m_Info.iExposureCount = 0;
        // With zero exposures the slot still emits geometryClicked but asks the host for no
        // transform.
        m_pPreview->updateMirror();
        QCOMPARE(geometry.count(), 1);
        QVERIFY(m_pHost->m_Transforms.isEmpty());
        m_pHost->m_Info.iExposureCount = 3;
        // With exposures present, each of the four buttons emits one signal and one transform, in
        // click order.
        m_pPreview->m_pMirrorButton->click();
        m_pPreview->m_pFlipButton->click();
        m_pPreview->m_pRotateLeftButton->click();
        m_pPreview->m_pRotateRightButton->click();
        QCOMPARE(geometry.count(), 5);
        QCOMPARE(m_pHost->m_Transforms, (QList<EPreviewGeometry>{EPreviewGeometry::Mirror, EPreviewGeometry::Flip,
                                                                 EPreviewGeometry::RotateLeft,
                                                                 EPreviewGeometry::RotateRight}));
        // Without a series the signal is still emitted, but no fifth transform is recorded.
        m_pHost->m_bSeries = false;
        m_pPreview->updateFlip();
        QCOMPARE(geometry.count(), 6);
        QCOMPARE(m_pHost->m_Transforms.size(), 4);
    }

    void modeButtons()
    {
        // The main window hears the switch before the preview's own slot checks real time.
        QList<bool> realTimeSeen;
        // This handler sees the real time button's state at the moment previewModeSwitched is
        // emitted; the expected list, true and then false, shows that turning preview on re-checks
        // real time only after the signal.
        connect(m_pPreview, &HDRImagePreview::previewModeSwitched, this,
                [&] { realTimeSeen << m_pPreview->m_pRealTimeButton->isChecked(); });
        QSignalSpy realTime(m_pPreview, &HDRImagePreview::realTimeModeSwitched);
        // Turning preview off by itself emits no real time signal; only the real time button's own
        // click makes the count 1.
        m_pPreview->m_pPreviewModeButton->click();  // off
        m_pPreview->m_pRealTimeButton->click();     // off
        QCOMPARE(realTime.count(), 1);
        QVERIFY(!m_pPreview->GetRefreshButtonEnabled());
        // Enabling the refresh button marks the project as modified once.
        m_pPreview->SetRefreshButtonEnabled(true);
        QCOMPARE(m_pHost->m_iModified, 1);
        m_pPreview->m_pPreviewModeButton->click();  // on: real time follows
        QCOMPARE(realTimeSeen, (QList<bool>{true, false}));
        QVERIFY(m_pPreview->m_pRealTimeButton->isChecked());
        QVERIFY(!m_pPreview->GetRefreshButtonEnabled());
        QCOMPARE(realTime.count(), 2);

        QSignalSpy weight(m_pPreview, &HDRImagePreview::weightSliderUpdated);
        // The full and zero buttons set the weight slider to its ends, 100 as an integer and 0.0
        // as a float, and each emits weightSliderUpdated.
        m_pPreview->m_pWeightFullButton->click();
        QCOMPARE(m_pPreview->m_pWeightSlider->GetValueInt(), 100);
        m_pPreview->m_pWeightZeroButton->click();
        QCOMPARE(m_pPreview->GetWeightSliderValue(), 0.0f);
        QCOMPARE(weight.count(), 2);

        // A new project: buttons back to the options' modes, without signals.
        QSignalSpy preview(m_pPreview, &HDRImagePreview::previewModeSwitched);
        // SetInitialButtonState reads the options again without emitting previewModeSwitched; with
        // real time off in the options, the refresh button is enabled.
        COptions::getInstance()->m_bRealTimeMode = false;
        m_pPreview->SetInitialButtonState();
        QCOMPARE(preview.count(), 0);
        QVERIFY(!m_pPreview->m_pRealTimeButton->isChecked());
        QVERIFY(m_pPreview->GetRefreshButtonEnabled());
    }

    void strokeInput()
    {
        m_pPreview->SetPixmap(Gradient(400, 300));
        QSignalSpy ended(m_pPreview, &HDRImagePreview::drawEnded);
        QSignalSpy quit(m_pPreview, &HDRImagePreview::drawQuit);
        QStringList order;
        connect(m_pPreview, &HDRImagePreview::drawEnded, this, [&] { order << QStringLiteral("ended"); });
        connect(m_pPreview, &HDRImagePreview::drawQuit, this, [&] { order << QStringLiteral("quit"); });
        const int iH = HBar()->value();
        // The arguments give the paint cursor, the brush size factor and the colour.
        m_pPreview->EnablePaintMode(true, HDRCursor::Paint, 1.0f, 255, 0, 0);

        // One click, one point.
        SendMouse(Label(), QEvent::MouseButtonPress, {50, 60}, Qt::LeftButton, Qt::LeftButton);
        SendMouse(Label(), QEvent::MouseButtonRelease, {50, 60}, Qt::LeftButton, Qt::NoButton);
        QCOMPARE(ended.count(), 1);
        // drawEnded carries the stroke's points and the brush size; a single click gives one
        // point, and a factor of 1.0 gives size 200.
        auto points = ended.at(0).at(0).value<QVarLengthArray<QPoint>>();
        QCOMPARE(points.size(), 1);
        QCOMPARE(points[0], QPoint(50, 60));
        QCOMPARE(ended.at(0).at(1).toFloat(), 200.0f);
        // The label's stroke buffer is emptied once the stroke has been handed over.
        QVERIFY(Label()->Stroke().isEmpty());

        // Points one pixel apart: every point delivered, stamps at least 3 pixels apart.
        SendMouse(Label(), QEvent::MouseButtonPress, {10, 20}, Qt::LeftButton, Qt::LeftButton);
        for (int x = 11; x <= 40; ++x)
            SendMouse(Label(), QEvent::MouseMove, {x, 20}, Qt::NoButton, Qt::LeftButton);
        // All 31 points from 10 to 40 are kept in the stroke, while painting places stamps only
        // where a stamp is at least 3 pixels from the last one: 10, 13, ..., 40 makes 11 stamps.
        // The repaint updates LastStamps.
        QCOMPARE(Label()->Stroke().size(), 31);
        Label()->repaint();
        const QVector<QPoint> stamps = Label()->LastStamps();
        QCOMPARE(stamps.size(), 11);  // 10, 13, ..., 40
        for (int i = 1; i < stamps.size(); ++i)
            QVERIFY(stamps[i].x() - stamps[i - 1].x() >= 3);
        SendMouse(Label(), QEvent::MouseButtonRelease, {40, 20}, Qt::LeftButton, Qt::NoButton);
        QCOMPARE(ended.count(), 2);
        points = ended.at(1).at(0).value<QVarLengthArray<QPoint>>();
        QCOMPARE(points.size(), 31);
        for (int i = 0; i < points.size(); ++i)
            QCOMPARE(points[i], QPoint(10 + i, 20));
        // Painting never pans.
        QCOMPARE(HBar()->value(), iH);

        // A right click adds no point; its release ends the stroke.
        order.clear();
        // A right press adds no point, and its release emits only drawQuit, so the count of ended
        // strokes stays at 2.
        SendMouse(Label(), QEvent::MouseButtonPress, {70, 70}, Qt::RightButton, Qt::RightButton);
        SendMouse(Label(), QEvent::MouseButtonRelease, {70, 70}, Qt::RightButton, Qt::NoButton);
        QCOMPARE(order, QStringList{QStringLiteral("quit")});
        QCOMPARE(ended.count(), 2);

        // A pending stroke is handed over before the right release quits.
        order.clear();
        // With the left stroke still held, the right release first hands over the one-point stroke
        // (drawEnded, the third) and then emits drawQuit.
        SendMouse(Label(), QEvent::MouseButtonPress, {80, 80}, Qt::LeftButton, Qt::LeftButton);
        SendMouse(Label(), QEvent::MouseButtonPress, {80, 80}, Qt::RightButton, Qt::LeftButton | Qt::RightButton);
        SendMouse(Label(), QEvent::MouseButtonRelease, {80, 80}, Qt::RightButton, Qt::LeftButton);
        QCOMPARE(order, (QStringList{QStringLiteral("ended"), QStringLiteral("quit")}));
        QCOMPARE(quit.count(), 2);

        // The wheel does nothing while the left button paints.
        const int iZoom = m_pPreview->GetZoom();
        // The wheel event carries the left button as held, which is what blocks zooming during a
        // paint stroke.
        QWheelEvent wheel(QPointF(5, 5), QPointF(5, 5), QPoint(), QPoint(0, 120), Qt::LeftButton, Qt::NoModifier,
                          Qt::NoScrollPhase, false);
        QApplication::sendEvent(m_pPreview->m_pScrollArea->viewport(), &wheel);
        QCOMPARE(m_pPreview->GetZoom(), iZoom);

        // Without a series there is nothing to paint on.
        m_pHost->m_bSeries = false;
        // With no series the press starts no stroke, so the count stays at the 3 from the
        // handed-over stroke above.
        SendMouse(Label(), QEvent::MouseButtonPress, {50, 60}, Qt::LeftButton, Qt::LeftButton);
        SendMouse(Label(), QEvent::MouseButtonRelease, {50, 60}, Qt::LeftButton, Qt::NoButton);
        QCOMPARE(ended.count(), 3);

        // Turning paint mode off clears the flag on both the label and the scroll area.
        m_pPreview->EnablePaintMode(false, QCursor(), 3.0f, 1, 2, 3);
        QVERIFY(!Label()->IsPaintMode());
        QVERIFY(!m_pPreview->m_pScrollArea->m_bPaintMode);
    }

    void brushSizeAtAnyZoom_data()
    {
        QTest::addColumn<int>("zoom");
        QTest::addColumn<bool>("previewMode");
        QTest::addColumn<float>("factor");
        QTest::addColumn<float>("size");
        QTest::newRow("25 %") << 25 << true << 1.0f << 200.0f;
        QTest::newRow("100 %") << 100 << true << 1.0f << 200.0f;
        QTest::newRow("300 %, full size") << 300 << false << 1.0f << 200.0f;
        QTest::newRow("1000 %, factor 0.5") << 1000 << true << 0.5f << 100.0f;
    }

    void brushSizeAtAnyZoom()
    {
        QFETCH(int, zoom);
        QFETCH(bool, previewMode);
        QFETCH(float, factor);
        QFETCH(float, size);
        COptions::getInstance()->m_bPreviewMode = previewMode;
        m_pPreview->SetPixmap(Gradient(1000, 750));
        // sliderValueUpdated is called directly so that the slider's new value becomes the zoom
        // before paint mode is turned on.
        m_pPreview->m_pZoomSlider->SetValueInt(zoom);
        m_pPreview->sliderValueUpdated();
        m_pPreview->EnablePaintMode(true, HDRCursor::Paint, factor, 0, 0, 255);
        QSignalSpy ended(m_pPreview, &HDRImagePreview::drawEnded);
        SendMouse(Label(), QEvent::MouseButtonPress, {30, 30}, Qt::LeftButton, Qt::LeftButton);
        SendMouse(Label(), QEvent::MouseButtonRelease, {30, 30}, Qt::LeftButton, Qt::NoButton);
        QCOMPARE(ended.count(), 1);
        QCOMPARE(ended.at(0).at(1).toFloat(), size);
    }
};

QTEST_MAIN(TestImagePreview)
#include "test_imagepreview.moc"
