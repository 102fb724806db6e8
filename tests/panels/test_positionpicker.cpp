// The position, curve and colour picker: move rules per mode, presets, spin boxes, display
// size, colour levels through the preset file encoding, and the pipette driven at window level
// through the application-wide capture.
#include <QApplication>
#include <QComboBox>
#include <QLineEdit>
#include <QPushButton>
#include <QSignalSpy>
#include <QSpinBox>
#include <QStackedWidget>
#include <QTest>
#include <QToolBar>
#include <QVBoxLayout>

#include "services/globalstate.h"
#include "calc/KQ_painters.h"
#include "calc/hosts.h"
#include "panels/hdrimagepreview.h"
#include "panels/hdrpositionpicker.h"
#include "chains/postprocessing.h"
#include "series/exposureseries.h"
#include "session/projectsession.h"
#include "widgets/hdrcursor.h"

namespace {

// Parent window for the pipette test: a widget that is also an IHDRPreviewHost, reporting no
// preview series information (GetPreviewSeriesInfo returns false) and ignoring every geometry
// transform, so HDRImagePreview can be built without a project window.
class TestHost : public QWidget, public IHDRPreviewHost
{
public:
    bool GetPreviewSeriesInfo(SPreviewSeriesInfo&) const override { return false; }
    void TransformSeries(EPreviewGeometry) override {}
    CHostInstallation<IHDRPreviewHost> m_Host{this};
};

using Picker = HDRPositionPicker;

// Copies the picker's values into a zero-filled array, so unused slots read 0. The tests read
// point i at [2i] and [2i+1]; in colour mode [0] and [1] are the wheel position and [2] to [4] are
// red, green and blue as fractions of 1.
std::array<float, 16> Values(const Picker& picker)
{
    std::array<float, 16> v{};
    picker.GetValues(v.data());
    return v;
}

// A series that only carries its size.
struct SSizedSeries {
    // The picker is handed a pointer to this session, so the struct must outlive any picker that
    // uses it.
    CProjectSession session;
    SSizedSeries(int w, int h)
    {
        CExposureSeries& series = session.NewSeries();
        series.m_iWidth = w;
        series.m_iHeight = h;
    }
};

}  // namespace

class TestPositionPicker : public QObject
{
    Q_OBJECT

private slots:
    // Runs once before all tests, so the icon theme and the cursors are ready before any picker or
    // preview is constructed.
    void initTestCase()
    {
        QIcon::setThemeName(QStringLiteral("silk"));
        HDRCursor::Init();
    }

    // Runs after each test: the global state singleton is deleted so one test's capture cannot
    // leak into the next, and override cursors are popped until none is left because they stack.
    void cleanup()
    {
        CGlobalState::DeleteInstance();
        while (QApplication::overrideCursor()) QApplication::restoreOverrideCursor();
    }

    // Mode numbers follow the row names: 0 position, 1 line, 2 three points, 3 curve, 4 colour. In
    // the line rows the first point is at (0.2, 0.2). A request 0.049 or exactly 0.05 away leaves
    // the moved point where it was, and 0.051 is accepted, so the distance must be strictly
    // greater than 0.05.
    void moveRules_data()
    {
        QTest::addColumn<int>("mode");
        QTest::addColumn<QVector<float>>("points");  // current points, x y pairs
        QTest::addColumn<int>("index");
        QTest::addColumn<QPointF>("request");
        QTest::addColumn<QPointF>("result");
        QTest::newRow("position free") << 0 << QVector<float>{0.5f, 0.5f} << 0 << QPointF(0.9, 0.1) << QPointF(0.9, 0.1);
        QTest::newRow("line far") << 1 << QVector<float>{0.2f, 0.2f, 0.8f, 0.8f} << 1 << QPointF(0.3, 0.2)
                                  << QPointF(0.3, 0.2);
        QTest::newRow("line 0.049") << 1 << QVector<float>{0.2f, 0.2f, 0.8f, 0.8f} << 1 << QPointF(0.249, 0.2)
                                    << QPointF(0.8, 0.8);
        QTest::newRow("line exactly 0.05") << 1 << QVector<float>{0.2f, 0.2f, 0.8f, 0.8f} << 1 << QPointF(0.25, 0.2)
                                           << QPointF(0.8, 0.8);
        QTest::newRow("line 0.051") << 1 << QVector<float>{0.2f, 0.2f, 0.8f, 0.8f} << 1 << QPointF(0.251, 0.2)
                                    << QPointF(0.251, 0.2);
        // Point 0 requested at (0.5, 0.53) is 0.03 from the second point, and at (0.88, 0.12)
        // about 0.028 from the third, so both requests are refused and the point stays at (0.1,
        // 0.1).
        QTest::newRow("three points near second") << 2 << QVector<float>{0.1f, 0.1f, 0.5f, 0.5f, 0.9f, 0.1f} << 0
                                                  << QPointF(0.5, 0.53) << QPointF(0.1, 0.1);
        QTest::newRow("three points near third") << 2 << QVector<float>{0.1f, 0.1f, 0.5f, 0.5f, 0.9f, 0.1f} << 0
                                                 << QPointF(0.88, 0.12) << QPointF(0.1, 0.1);
        QTest::newRow("three points free") << 2 << QVector<float>{0.1f, 0.1f, 0.5f, 0.5f, 0.9f, 0.1f} << 0
                                           << QPointF(0.3, 0.8) << QPointF(0.3, 0.8);
        // Six points on the diagonal. The end points keep x at 0 and 1 but take any y. For the
        // inner point 3 at x 0.6, a request past the right neighbour at 0.8, or 0.02 from the left
        // neighbour at 0.4, keeps the old x but still takes the requested y.
        const QVector<float> curve{0, 0, 0.2f, 0.2f, 0.4f, 0.4f, 0.6f, 0.6f, 0.8f, 0.8f, 1, 1};
        QTest::newRow("curve first keeps x 0") << 3 << curve << 0 << QPointF(0.1, 0.3) << QPointF(0.0, 0.3);
        QTest::newRow("curve last keeps x 1") << 3 << curve << 5 << QPointF(0.7, 0.3) << QPointF(1.0, 0.3);
        QTest::newRow("curve past right neighbour") << 3 << curve << 3 << QPointF(0.85, 0.1) << QPointF(0.6, 0.1);
        QTest::newRow("curve near left neighbour") << 3 << curve << 3 << QPointF(0.42, 0.1) << QPointF(0.6, 0.1);
        QTest::newRow("curve inside") << 3 << curve << 3 << QPointF(0.5, 0.9) << QPointF(0.5, 0.9);
        // The wheel is centred at (0.5, 0.5) with radius 0.5. A request on the rim stands, and (1,
        // 1) is pulled in along the radius to 0.5 + 0.5/sqrt(2), about 0.854 on each axis.
        QTest::newRow("colour inside") << 4 << QVector<float>{0.5f, 0.5f} << 0 << QPointF(0.6, 0.4) << QPointF(0.6, 0.4);
        QTest::newRow("colour onto rim") << 4 << QVector<float>{0.5f, 0.5f} << 0 << QPointF(1.0, 0.5)
                                         << QPointF(1.0, 0.5);
        QTest::newRow("colour corner onto rim") << 4 << QVector<float>{0.5f, 0.5f} << 0 << QPointF(1.0, 1.0)
                                                << QPointF(0.5 + 0.5 / std::sqrt(2.0), 0.5 + 0.5 / std::sqrt(2.0));
    }
    // Places the points by index with SetPos, then lets ClampMinDist rewrite the request in place.
    // The 1e-5 tolerance absorbs float rounding, and the message prints the clamped point.
    void moveRules()
    {
        QFETCH(int, mode);
        QFETCH(QVector<float>, points);
        QFETCH(int, index);
        QFETCH(QPointF, request);
        QFETCH(QPointF, result);
        Picker picker((Picker::EMode)mode, "t", nullptr);
        for (int i = 0; i < points.size() / 2; ++i) picker.SetPos(points[2 * i], points[2 * i + 1], (unsigned)i);
        float x = (float)request.x(), y = (float)request.y();
        picker.ClampMinDist(x, y, (unsigned)index);
        QVERIFY2(std::fabs(x - result.x()) < 1e-5 && std::fabs(y - result.y()) < 1e-5,
                 qPrintable(QString("(%1, %2)").arg(x).arg(y)));
    }

    // Drives the display handlers with coordinates in 0..1 and checks selection, clamping and when
    // valueUpdated fires.
    void dragOnDisplay()
    {
        // A line's second point dragged onto the first stops at its last allowed place.
        Picker line(Picker::eLine, "t", nullptr);
        // The drag to 0.26 is accepted because it is 0.06 from the first point. The drags to 0.22
        // and 0.2 are refused, so 0.26 stays in value [2].
        line.SetPos(0.2f, 0.2f, 0);
        line.SetPos(0.8f, 0.2f, 1);
        QSignalSpy spy(&line, &Picker::valueUpdated);
        line.mouseMove(0.8f, 0.2f);
        QCOMPARE(line.SelectedPoint(), 1);
        line.mouseDrag(0.5f, 0.2f);
        line.mouseDrag(0.26f, 0.2f);
        line.mouseDrag(0.22f, 0.2f);
        line.mouseDrag(0.2f, 0.2f);
        QCOMPARE(Values(line)[2], 0.26f);
        // Dragging alone emits nothing; only the release reports the move, once.
        QCOMPARE(spy.count(), 0);
        line.mouseRelease(0.2f, 0.2f);
        QCOMPARE(spy.count(), 1);

        // A hover 7 pixels off selects nothing; a release then reports nothing.
        line.mouseMove(0.26f + 7.0f / 262.0f, 0.2f);
        QCOMPARE(line.SelectedPoint(), -1);
        line.mouseRelease(0.5f, 0.5f);
        QCOMPARE(spy.count(), 1);

        // A curve point moved switches both combos to their custom entry; y counts upwards.
        Picker curve(Picker::eCurve, "t", nullptr);
        curve.SetSplineMode(Picker::eGradation, 1);
        QCOMPARE(curve.GradationCombo()->currentIndex(), 1);
        // Display y is flipped: a hover at 0.6 finds point 2, whose value is y 0.4. Dragging to
        // display y 0.3 stores 1 - 0.3 = 0.7.
        curve.mouseMove(0.4f, 0.6f);  // point 2 at (0.4, 0.4)
        QCOMPARE(curve.SelectedPoint(), 2);
        curve.mouseDrag(0.45f, 0.3f);
        QCOMPARE(Values(curve)[4], 0.45f);
        QCOMPARE(Values(curve)[5], 0.7f);
        QCOMPARE(curve.GradationCombo()->currentIndex(), 0);
        QCOMPARE(curve.EffectCombo()->currentIndex(), 0);

        // Colour: a press outside the wheel lands on the rim and the drag goes on from there.
        Picker colour(Picker::eColor, "t", nullptr);
        // A press at (1, 0.5) on the rim selects the colour point. Spin box 0 then shows the red
        // fraction as a level, rounded from v[2] * 255.
        colour.mousePress(1.0f, 0.5f);
        QCOMPARE(colour.SelectedPoint(), 0);
        QCOMPARE(Values(colour)[0], 1.0f);
        const auto v = Values(colour);
        QCOMPARE(colour.SpinBox(0)->value(), qRound(v[2] * 255.0f));
        colour.mouseDrag(0.5f, 0.6f);
        QCOMPARE(Values(colour)[1], 0.6f);
    }

    // Choosing effect preset 3 emits once, shows control page 2 and disables the gradation combo.
    // The preset becomes the default set: [3] and [7] are the y values of points 1 and 3.
    void presets()
    {
        Picker curve(Picker::eCurve, "t", nullptr);
        QSignalSpy spy(&curve, &Picker::valueUpdated);
        curve.SetSplineMode(Picker::eEffect, 3);  // midtones
        QCOMPARE(spy.count(), 1);
        QCOMPARE(curve.ControlArea()->currentIndex(), 2);
        QVERIFY(!curve.GradationCombo()->isEnabled());
        float d[16];
        curve.GetDefaultValues(d);
        QCOMPARE(d[3], 0.15f);
        QCOMPARE(d[7], 0.85f);

        // Entry 0 loads nothing and reports nothing.
        curve.EffectCombo()->setCurrentIndex(0);
        QCOMPARE(spy.count(), 1);
        QCOMPARE(Values(curve)[7], 0.85f);

        // Reset brings the family's preset back.
        curve.SetPos(0.6f, 0.1f, 3);
        curve.ResetToDefaultValues();
        QCOMPARE(Values(curve)[7], 0.85f);
        QCOMPARE(curve.EffectCombo()->currentIndex(), 3);
    }

    // Rebuilds the "over exposed" preset with its inner y values shifted. A shift of 0.04 either
    // way still matches combo entry 2, while 0.06 no longer matches and gives the custom entry 0.
    void refreshComboBox_data()
    {
        QTest::addColumn<float>("shift");
        QTest::addColumn<int>("entry");
        QTest::newRow("0.04") << 0.04f << 2;
        QTest::newRow("0.06") << 0.06f << 0;
        QTest::newRow("-0.04") << -0.04f << 2;
    }
    void refreshComboBox()
    {
        QFETCH(float, shift);
        QFETCH(int, entry);
        Picker curve(Picker::eCurve, "t", nullptr);
        curve.SetSplineMode(Picker::eGradation, 1);
        QSignalSpy spy(&curve, &Picker::valueUpdated);
        // "over exposed" with its inner points shifted in y.
        for (int k = 0; k < 6; ++k) {
            const float* p = Picker::s_ppppfSplineDefaults[0][1][k];
            curve.SetPos(p[0], (k == 0 || k == 5) ? p[1] : p[1] + shift, (unsigned)k);
        }
        curve.RefreshComboBox();
        QCOMPARE(curve.GradationCombo()->currentIndex(), entry);
        // RefreshComboBox only updates the combo and emits nothing.
        QCOMPARE(spy.count(), 0);
    }

    // The spin box maxima follow the series size, and the third spin box and its label are hidden
    // in position mode.
    void positionSpinBoxes()
    {
        SSizedSeries sized(4000, 3000);
        Picker picker(Picker::ePosition, "t", nullptr);
        picker.SetSession(&sized.session);
        picker.UpdateExposureSeries();
        QCOMPARE(picker.SpinBox(0)->maximum(), 4000);
        QCOMPARE(picker.SpinBox(1)->maximum(), 3000);
        QVERIFY(picker.SpinLabel(2)->isHidden() && picker.SpinBox(2)->isHidden());
        picker.SetPos(0.5f, 0.25f, 0);
        QCOMPARE(picker.SpinBox(0)->value(), 2000);  // int(4001 * 0.5)
        // y follows the same rule as x: int(3001 * 0.25) = int(750.25) = 750.
        QCOMPARE(picker.SpinBox(1)->value(), 750);

        QSignalSpy spy(&picker, &Picker::valueUpdated);
        // Going back, a spin value is divided by the width: 1000 of 4000 gives 0.25 and 2000 gives
        // 0.5. Changing x leaves y at 0.25.
        picker.SpinBox(0)->setValue(1000);
        QCOMPARE(spy.count(), 1);
        QCOMPARE(Values(picker)[0], 0.25f);
        picker.SpinBox(0)->setValue(2000);
        QCOMPARE(Values(picker)[0], 0.5f);
        QCOMPARE(Values(picker)[1], 0.25f);
    }

    // The width is fixed at 262 and the height is 262 * h / w, truncated and kept between 196 and
    // 349. For 4:3, 262 * 0.75 = 196.5 gives 196. For 3:2, 174.7 is raised to 196. For 2:3, 393 is
    // cut to 349.
    void displayHeight_data()
    {
        QTest::addColumn<int>("w");
        QTest::addColumn<int>("h");
        QTest::addColumn<int>("height");
        QTest::newRow("wide 3:1") << 6000 << 2000 << 196;
        QTest::newRow("portrait 1:3") << 2000 << 6000 << 349;
        QTest::newRow("portrait 2:3") << 2000 << 3000 << 349;
        QTest::newRow("3:2") << 3000 << 2000 << 196;
        QTest::newRow("4:3") << 4000 << 3000 << 196;
        QTest::newRow("square") << 1000 << 1000 << 262;
        QTest::newRow("5:6") << 5000 << 6000 << 314;  // 6/5 * 262 = 314.4
    }
    void displayHeight()
    {
        QFETCH(int, w);
        QFETCH(int, h);
        QFETCH(int, height);
        SSizedSeries sized(w, h);
        Picker picker(Picker::eLine, "t", nullptr);
        picker.SetSession(&sized.session);
        picker.UpdateExposureSeries();
        QCOMPARE(picker.Display()->height(), height);
        QCOMPARE(picker.Display()->width(), 262);
    }
    // A width of 0 gives a square display and spin maximum 255. Closing the series keeps the
    // square display.
    void displayHeightWithoutSize()
    {
        SSizedSeries sized(0, 3000);
        Picker picker(Picker::ePosition, "t", nullptr);
        picker.SetSession(&sized.session);
        picker.UpdateExposureSeries();
        QCOMPARE(picker.Display()->height(), 262);
        QCOMPARE(picker.SpinBox(0)->maximum(), 255);
        sized.session.CloseSeries();
        picker.UpdateExposureSeries();
        QCOMPARE(picker.Display()->height(), 262);
    }

    // A colour stored in a preset goes through trunc(v * 1000) / 1000 and must come back as the
    // same level, for every level.
    void colourLevelsSurviveThePresetFile()
    {
        Picker picker(Picker::eColor, "t", nullptr);
        // Integer arguments to SetColor are levels 0..255, and float ones are fractions. For n =
        // 1, 1/255 = 0.00392 is stored as 0.003, and 0.003 * 255 = 0.765 must round back to level
        // 1. The check on [2] shows the exact fraction n/255 is restored, not the truncated one.
        for (int n = 0; n < 256; ++n) {
            picker.SetColor(n, 255 - n, n / 2);
            const auto v = Values(picker);
            const float r = CPostProcessing::DecodeValue(CPostProcessing::EncodeValue(v[2]));
            const float g = CPostProcessing::DecodeValue(CPostProcessing::EncodeValue(v[3]));
            const float b = CPostProcessing::DecodeValue(CPostProcessing::EncodeValue(v[4]));
            picker.SetColor(r, g, b);
            QCOMPARE(picker.SpinBox(0)->value(), n);
            QCOMPARE(picker.SpinBox(1)->value(), 255 - n);
            QCOMPARE(picker.SpinBox(2)->value(), n / 2);
            QCOMPARE(Values(picker)[2], (float)n / 255.0f);
        }
        // The default colour takes the same road.
        picker.SetDefaultValue(CPostProcessing::DecodeValue(CPostProcessing::EncodeValue(200 / 255.0f)), 0.0f, 1.0f);
        float d[16];
        picker.GetDefaultValues(d);
        QCOMPARE(d[2], 200 / 255.0f);
    }

    // Colour mode shows the pipette button and hides the labels of spin boxes 1 and 2.
    void colourSpinBoxes()
    {
        Picker picker(Picker::eColor, "t", nullptr);
        QVERIFY(!picker.PipetteButton()->isHidden());
        QVERIFY(picker.SpinLabel(1)->isHidden() && picker.SpinLabel(2)->isHidden());
        picker.SetColor(10, 20, 30);
        QSignalSpy spy(&picker, &Picker::valueUpdated);
        // Raising red to 255 emits once, keeps green, and moves the wheel point to the position
        // KQ_UI_RGBtoPos computes for the new colour.
        picker.SpinBox(0)->setValue(255);
        QCOMPARE(spy.count(), 1);
        const auto v = Values(picker);
        QCOMPARE(v[2], 1.0f);
        QCOMPARE(v[3], 20 / 255.0f);
        float x = 0, y = 0;
        KQ_UI_RGBtoPos(&x, &y, 1.0f, 20 / 255.0f, 30 / 255.0f);
        QCOMPARE(v[0], x);
        QCOMPARE(v[1], y);
    }

    // Builds a real shown window, because the pipette capture is application-wide and the clicks
    // and keys are sent to the window, not to single widgets.
    void pipette()
    {
        TestHost host;
        auto* pLayout = new QVBoxLayout(&host);
        auto* pViewBar = new QToolBar(&host);
        auto* pPaintBar = new QToolBar(&host);
        auto* pPreview = new HDRImagePreview(&host, pViewBar, pPaintBar);
        auto* pPicker = new Picker(Picker::eColor, "Farbe", &host);
        auto* pEdit = new QLineEdit(&host);
        pLayout->addWidget(pPreview);
        pLayout->addWidget(pPicker);
        pLayout->addWidget(pEdit);
        host.resize(900, 900);
        host.show();
        QVERIFY(QTest::qWaitForWindowExposed(&host));

        // Each pixel is (x, y, 77), so the picked spin values show which pixmap pixel was hit.
        QImage image(200, 100, QImage::Format_ARGB32);
        for (int y = 0; y < 100; ++y)
            for (int x = 0; x < 200; ++x) image.setPixel(x, y, qRgb(x, y, 77));
        pPreview->SetPixmap(QPixmap::fromImage(image));
        QApplication::processEvents();
        // The label is reached through the global g_pPreviewImage, set once the pixmap is shown.
        _QPreviewLabel* pLabel = g_pPreviewImage;
        QVERIFY(pLabel && pLabel->width() > 0);
        QWindow* pWindow = host.windowHandle();
        // QTest window events take window coordinates, so widget-local points are mapped into the
        // host first.
        auto at = [&](QWidget* w, QPoint p) { return w->mapTo(&host, p); };
        // Pixmap pixels per label pixel, so label point p1 picks pixmap pixel int(40 * s), int(20
        // * s).
        const double s = 200.0 / pLabel->width();
        const QPoint p1(40, 20), p2(120, 60);

        QSignalSpy spy(pPicker, &Picker::valueUpdated);
        // Clicking the pipette button checks it, starts the capture in the global state and sets
        // an override cursor.
        QTest::mouseClick(pWindow, Qt::LeftButton, {}, at(pPicker->PipetteButton(), QPoint(11, 11)));
        QVERIFY(pPicker->PipetteButton()->isChecked());
        QVERIFY(CGlobalState::Instance() && CGlobalState::Instance()->IsCapturing());
        QVERIFY(QApplication::overrideCursor());

        // A pick keeps the capture.
        QTest::mouseClick(pWindow, Qt::LeftButton, {}, at(pLabel, p1));
        QCOMPARE(spy.count(), 1);
        QCOMPARE(pPicker->SpinBox(0)->value(), int(p1.x() * s));
        QCOMPARE(pPicker->SpinBox(1)->value(), int(p1.y() * s));
        QCOMPARE(pPicker->SpinBox(2)->value(), 77);
        QVERIFY(CGlobalState::Instance()->IsCapturing());

        // Two quick clicks pick twice.
        QTest::mouseDClick(pWindow, Qt::LeftButton, {}, at(pLabel, p2));
        QCOMPARE(spy.count(), 3);
        QCOMPARE(pPicker->SpinBox(0)->value(), int(p2.x() * s));
        QVERIFY(CGlobalState::Instance()->IsCapturing());

        // A key ends it and still reaches its target.
        pEdit->setFocus();
        QApplication::processEvents();
        QTest::keyClick(pWindow, Qt::Key_A);
        QVERIFY(!CGlobalState::Instance()->IsCapturing());
        QCOMPARE(pEdit->text(), QString("a"));
        QVERIFY(!pPicker->PipetteButton()->isChecked());
        QVERIFY(!QApplication::overrideCursor());
        QCOMPARE(spy.count(), 3);

        // Clicking the checked button ends the capture and leaves it unchecked.
        QTest::mouseClick(pWindow, Qt::LeftButton, {}, at(pPicker->PipetteButton(), QPoint(11, 11)));
        QVERIFY(CGlobalState::Instance()->IsCapturing());
        QTest::mouseClick(pWindow, Qt::LeftButton, {}, at(pPicker->PipetteButton(), QPoint(11, 11)));
        QVERIFY(!CGlobalState::Instance()->IsCapturing());
        QVERIFY(!pPicker->PipetteButton()->isChecked());
        QVERIFY(!QApplication::overrideCursor());

        // A click elsewhere ends it without picking; a preview without picture picks nothing.
        QTest::mouseClick(pWindow, Qt::LeftButton, {}, at(pPicker->PipetteButton(), QPoint(11, 11)));
        // Capture is restarted, then the pixmap is cleared, so the click on the label finds no
        // picture and emits nothing. The later click on the line edit ends the capture without a
        // pick.
        pPreview->SetPixmap(QPixmap());
        QTest::mouseClick(pWindow, Qt::LeftButton, {}, at(pLabel, QPoint(1, 1)));
        QCOMPARE(spy.count(), 3);
        QTest::mouseClick(pWindow, Qt::LeftButton, {}, at(pEdit, QPoint(5, 5)));
        QVERIFY(!CGlobalState::Instance()->IsCapturing());
        QCOMPARE(spy.count(), 3);
    }
};

// Creates the QApplication that the widget tests need and runs every private slot in order.
QTEST_MAIN(TestPositionPicker)
#include "test_positionpicker.moc"
