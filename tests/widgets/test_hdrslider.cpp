// The compound slider: automatic step, grating, fraction mapping, the rule that
// only user changes emit, and the groove jump.
#include <climits>
#include "hdrslider.h"

#include <QApplication>
#include <QSignalSpy>
#include <QSpinBox>
#include <QStyleFactory>
#include <QTest>

#include <cmath>
#include <memory>

namespace
{
// Defaults: a step request of 5, which selects the automatic step; grating 1, which snaps nothing;
// tracking off; and a one-character gradient, which leaves the groove unstyled.
std::unique_ptr<HDRSlider> MakeSlider(int iMin, int iMax, int iStep = 5, unsigned int uiGrating = 1,
                                      bool bTracking = false, const QString& sGradient = QStringLiteral(" "))
{
    return std::make_unique<HDRSlider>(nullptr, QStringLiteral("Name"), QStringLiteral("low"),
                                       QStringLiteral("high"), QStringLiteral("%"), iMin, iMax, iStep, uiGrating,
                                       bTracking, sGradient);
}

// Spies on every signal that a programmatic set must leave silent.
struct SSilence
{
    // Covers the slider's own valueUpdated and base valueChanged, the spin box's valueChanged, and
    // the inner slider's valueChanged and sliderMoved. It must be built after setup and before the
    // call being checked, since spies count only later emissions.
    explicit SSilence(HDRSlider& slider)
        : updated(&slider, &HDRSlider::valueUpdated), baseChanged(&slider, &QAbstractSlider::valueChanged),
          spinChanged(slider.SpinBox(), &QSpinBox::valueChanged),
          innerChanged(slider.InnerSlider(), &QAbstractSlider::valueChanged),
          innerMoved(slider.InnerSlider(), &QAbstractSlider::sliderMoved)
    {
    }
    int Total() const
    {
        // Summing the five counts lets one comparison with zero prove that no signal fired.
        return int(updated.count() + baseChanged.count() + spinChanged.count() + innerChanged.count() +
                   innerMoved.count());
    }
    QSignalSpy updated, baseChanged, spinChanged, innerChanged, innerMoved;
};

// Release position to value, as the groove jump defines it.
int GrooveJump(int iMin, int iMax, double x, double w)
{
    // The range is widened by one at each end, from iMin - 1 to iMax + 1, spread over the width,
    // truncated and then clamped. Example, 0..100 at w = 300: x = 150 gives -1 + 102 * 150 / 300 =
    // 50; x = 0 gives -1, clamped to 0.
    const int v = static_cast<int>(std::trunc((iMin - 1) + (iMax - iMin + 2) * x / w));
    return std::clamp(v, iMin, iMax);
}
} // namespace

class TestHDRSlider : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase()
    {
        // Groove-click handling depends on the style.
        QApplication::setStyle(QStyleFactory::create(QStringLiteral("Fusion")));
    }

    // A request of 5 asks for the automatic step, chosen from f = trunc(span / 20 + 0.1): f 0-2
    // gives 1 or 2, 3-7 gives 5, 8-15 gives 10, 16-36 gives 25, 37-74 gives 50, 75-174 gives 100,
    // 175-374 gives 250, 375-749 gives 500, and above that 1000. Example, 1..500: 499 / 20 + 0.1 =
    // 25.05, so f = 25 and the step is 25.
    void automaticStep_data()
    {
        QTest::addColumn<int>("min");
        QTest::addColumn<int>("max");
        QTest::addColumn<int>("requested");
        QTest::addColumn<int>("step");
        QTest::newRow("0..100") << 0 << 100 << 5 << 5;
        QTest::newRow("-100..100") << -100 << 100 << 5 << 10;
        QTest::newRow("5..1000") << 5 << 1000 << 5 << 50;
        QTest::newRow("1..500") << 1 << 500 << 5 << 25;
        QTest::newRow("-360..360") << -360 << 360 << 5 << 25;
        // Edges of the table (f = trunc(span / 20 + 0.1)).
        QTest::newRow("f0") << 0 << 10 << 5 << 1;
        QTest::newRow("f1") << 0 << 20 << 5 << 1;
        QTest::newRow("f2") << 0 << 40 << 5 << 2;
        QTest::newRow("f3") << 0 << 60 << 5 << 5;
        QTest::newRow("f7") << 0 << 140 << 5 << 5;
        QTest::newRow("f8") << 0 << 160 << 5 << 10;
        QTest::newRow("f15") << 0 << 300 << 5 << 10;
        QTest::newRow("f16") << 0 << 320 << 5 << 25;
        QTest::newRow("f36") << 0 << 720 << 5 << 25;
        QTest::newRow("f37") << 0 << 740 << 5 << 50;
        QTest::newRow("f74") << 0 << 1480 << 5 << 50;
        QTest::newRow("f75") << 0 << 1500 << 5 << 100;
        QTest::newRow("f174") << 0 << 3480 << 5 << 100;
        QTest::newRow("f175") << 0 << 3500 << 5 << 250;
        QTest::newRow("f374") << 0 << 7480 << 5 << 250;
        QTest::newRow("f375") << 0 << 7500 << 5 << 500;
        QTest::newRow("f749") << 0 << 14980 << 5 << 500;
        QTest::newRow("f750") << 0 << 15000 << 5 << 1000;
        QTest::newRow("f3276") << 0 << 65535 << 5 << 1000;
        // The full int span still lands on the table's top step of 1000.
        QTest::newRow("whole int range") << INT_MIN << INT_MAX << 5 << 1000;
        // Any other request is used as given.
        QTest::newRow("fixed 1") << 0 << 100 << 1 << 1;
        QTest::newRow("fixed 7") << 0 << 100 << 7 << 7;
        QTest::newRow("fixed 50") << -100 << 100 << 50 << 50;
    }

    void automaticStep()
    {
        QFETCH(int, min);
        QFETCH(int, max);
        QFETCH(int, requested);
        QFETCH(int, step);
        auto slider = MakeSlider(min, max, requested);
        QCOMPARE(slider->singleStep(), step);
        QCOMPARE(slider->InnerSlider()->singleStep(), step);
        // Both sliders report the same single step and a page step of 0.
        QCOMPARE(slider->pageStep(), 0);
        QCOMPARE(slider->InnerSlider()->pageStep(), 0);
    }

    void construction()
    {
        // Grating 0 here takes the same path that grating_data shows to behave like 1.
        auto slider = MakeSlider(-100, 100, 1, 0, false, QStringLiteral("stop:0 #0f0f0f, stop:1 #efefef"));
        QCOMPARE(slider->minimum(), -100);
        QCOMPARE(slider->maximum(), 100);
        // No value is set: the base's 0 clamped into the range.
        QCOMPARE(slider->GetValueInt(), 0);
        QCOMPARE(slider->GetCenterValueInt(), 0);
        // (0 - -100) / 200 = 0.5.
        QCOMPARE(slider->GetValueF(), 0.5f);
        QCOMPARE(slider->SpinBox()->minimum(), -100);
        QCOMPARE(slider->SpinBox()->maximum(), 100);
        QCOMPARE(slider->SpinBox()->buttonSymbols(), QAbstractSpinBox::NoButtons);
        QVERIFY(!slider->SpinBox()->keyboardTracking());
        QCOMPARE(slider->SpinBox()->maximumWidth(), 40);
        QCOMPARE(slider->InnerSlider()->maximumHeight(), 14);
        QVERIFY(slider->InnerSlider()->hasTracking());
        QVERIFY(slider->InnerSlider()->styleSheet().contains(
            QStringLiteral("qlineargradient(x1:0, y1:0, x2:1, y2:0, stop:0 #0f0f0f, stop:1 #efefef)")));
        // A single-character gradient leaves the default groove.
        QVERIFY(MakeSlider(0, 100)->InnerSlider()->styleSheet().isEmpty());

        // With no value set, a range above zero starts at its minimum: 5 in the slider, the spin
        // box and the inner slider alike.
        auto positive = MakeSlider(5, 1000);
        QCOMPARE(positive->GetValueInt(), 5);
        QCOMPARE(positive->SpinBox()->value(), 5);
        QCOMPARE(positive->InnerSlider()->value(), 5);
    }

    // Snapping goes to the nearest multiple of the grating, and halfway cases go up toward
    // positive infinity: with grating 4, 2 becomes 4 and -2 becomes 0. With grating 10, 45 becomes
    // 50 and -45 becomes -40.
    void grating_data()
    {
        QTest::addColumn<unsigned int>("grating");
        QTest::addColumn<int>("value");
        QTest::addColumn<int>("snapped");
        QTest::newRow("4: 5") << 4u << 5 << 4;
        QTest::newRow("4: 6") << 4u << 6 << 8;
        QTest::newRow("4: -6") << 4u << -6 << -4;
        QTest::newRow("4: -7") << 4u << -7 << -8;
        QTest::newRow("4: 2 halfway up") << 4u << 2 << 4;
        QTest::newRow("4: -2 halfway up") << 4u << -2 << 0;
        QTest::newRow("4: 0") << 4u << 0 << 0;
        QTest::newRow("10: 44") << 10u << 44 << 40;
        QTest::newRow("10: 45") << 10u << 45 << 50;
        QTest::newRow("10: -45") << 10u << -45 << -40;
        QTest::newRow("10: -46") << 10u << -46 << -50;
        QTest::newRow("1: 37") << 1u << 37 << 37;
        QTest::newRow("0 means 1") << 0u << -37 << -37;
        QTest::newRow("3: 98 clamps") << 3u << 98 << 99;
        QTest::newRow("7: 99 clamps") << 7u << 99 << 98;
        QTest::newRow("25: 95 clamps") << 25u << 95 << 100;
    }

    void grating()
    {
        QFETCH(unsigned int, grating);
        QFETCH(int, value);
        QFETCH(int, snapped);
        auto slider = MakeSlider(-100, 100, 1, grating);
        SSilence silence(*slider);
        slider->SetValueInt(value);
        QCOMPARE(slider->GetValueInt(), snapped);
        QCOMPARE(slider->SpinBox()->value(), snapped);
        QCOMPARE(slider->InnerSlider()->value(), snapped);
        // Snapping through SetValueInt moves all three views yet emits nothing.
        QCOMPARE(silence.Total(), 0);
    }

    void fractions()
    {
        auto slider = MakeSlider(0, 100);
        const struct
        {
            float f;
            int expected;
        } rows[] = {{1.0f, 100}, {0.995f, 100}, {0.5f, 50}, {1.7f, 100}, {-0.3f, 0}, {0.0f, 0}, {0.2f, 20}};
        for (const auto& row : rows)
        {
            slider->SetValueF(row.f);
            QCOMPARE(slider->GetValueInt(), row.expected);
        }
        // The centre uses span rather than span + 1: 0.5 * 100 = 50. Fractions and ints outside
        // the range clamp to 0 or 100.
        slider->SetCenterValueF(0.5f);
        QCOMPARE(slider->GetCenterValueInt(), 50);
        slider->SetCenterValueF(1.0f);
        QCOMPARE(slider->GetCenterValueInt(), 100);
        slider->SetCenterValueF(2.0f);
        QCOMPARE(slider->GetCenterValueInt(), 100);
        slider->SetCenterValueF(-1.0f);
        QCOMPARE(slider->GetCenterValueInt(), 0);
        slider->SetCenterValueInt(500);
        QCOMPARE(slider->GetCenterValueInt(), 100);
        slider->SetCenterValueInt(-5);
        QCOMPARE(slider->GetCenterValueInt(), 0);
        // The centre moves, the value does not.
        slider->SetValueInt(30);
        slider->SetCenterValueInt(70);
        QCOMPARE(slider->GetValueInt(), 30);
        QCOMPARE(slider->GetCenterValueF(), 0.7f);
        slider->SetToCenterValue();
        QCOMPARE(slider->GetValueInt(), 70);

        auto centred = MakeSlider(-100, 100, 1);
        QCOMPARE(centred->GetCenterValueInt(), 0);
        centred->SetValueInt(0);
        QCOMPARE(centred->GetValueF(), 0.5f);
        auto odd = MakeSlider(1, 500);
        // A fresh slider's centre is min + trunc(span * 0.5); for 1..500 that is 1 + trunc(249.5)
        // = 250.
        QCOMPARE(odd->GetCenterValueInt(), 1 + 249); // trunc(499 * 0.5)
    }

    void fractionRoundTrip_data()
    {
        QTest::addColumn<int>("min");
        QTest::addColumn<int>("max");
        QTest::addColumn<bool>("identity");
        QTest::newRow("0..100") << 0 << 100 << true;
        QTest::newRow("-100..100") << -100 << 100 << true;
        QTest::newRow("5..1000") << 5 << 1000 << true;
        QTest::newRow("1..500") << 1 << 500 << true;
        QTest::newRow("-360..360") << -360 << 360 << true;
        // For these wider spans, float rounding moves at least one value up by one; the narrower
        // spans above round-trip exactly.
        QTest::newRow("1000..14500") << 1000 << 14500 << false;
        QTest::newRow("0..65535") << 0 << 65535 << false;
    }

    // SetValueF(GetValueF()) as the single-precision mapping gives it: where
    // float rounding of v / span times (span + 1) lands on the next integer the
    // value moves one step up, never elsewhere.
    void fractionRoundTrip()
    {
        QFETCH(int, min);
        QFETCH(int, max);
        QFETCH(bool, identity);
        auto slider = MakeSlider(min, max, 1);
        int iMoved = 0;
        for (int v = min; v <= max; ++v)
        {
            slider->SetValueInt(v);
            // This mirrors the mapping in single precision. In exact arithmetic (span + 1) * (v -
            // min) / span = (v - min) + (v - min) / span, a whole number plus a fraction below 1
            // (exactly 1 at max, which the cap absorbs), so truncation gives v. Float rounding of
            // that fraction can only push the result up to the next integer.
            const float f = static_cast<float>(v - min) / static_cast<float>(max - min);
            const float scaled = static_cast<float>(max - min + 1) * f;
            const int expected = std::min(max, min + static_cast<int>(scaled));
            slider->SetValueF(slider->GetValueF());
            QCOMPARE(slider->GetValueInt(), expected);
            QVERIFY(expected == v || expected == v + 1);
            iMoved += expected != v;
        }
        if (identity)
            QCOMPARE(iMoved, 0);
        else
            QVERIFY(iMoved > 0);
    }

    void knownRoundTripStep()
    {
        // v = 14499 gives f = 13499 / 13500, and 13501 * f is 13499.99993 exactly. Near 13500 a
        // float's spacing is about 0.001, so it rounds to 13500.0 and the value becomes 1000 +
        // 13500 = 14500.
        auto slider = MakeSlider(1000, 14500, 1);
        slider->SetValueInt(14499);
        slider->SetValueF(slider->GetValueF());
        QCOMPARE(slider->GetValueInt(), 14500);
    }

    void setOperationsNeverEmit()
    {
        // Tracking is on and the slider is shown, so a set that emitted at all would be caught
        // here.
        auto slider = MakeSlider(0, 100, 5, 1, true);
        slider->show();
        SSilence silence(*slider);
        slider->SetValueInt(42);
        slider->SetValueF(0.9f);
        slider->SetCenterValueInt(20);
        slider->SetCenterValueF(0.3f);
        slider->SetToCenterValue();
        slider->SetEnabled(false);
        QVERIFY(!slider->isEnabled());
        QVERIFY(!slider->InnerSlider()->isEnabled());
        slider->SetEnabled(true);
        QVERIFY(slider->isEnabled());
        // The last set leaves 30: SetCenterValueF(0.3) puts the centre at trunc(100 * 0.3) = 30,
        // and SetToCenterValue copies that into the value.
        QCOMPARE(slider->GetValueInt(), 30);
        QCOMPARE(silence.Total(), 0);
        // SetEnabled restores the signal state it found.
        QVERIFY(!slider->signalsBlocked());
    }

    void groove_data()
    {
        QTest::addColumn<int>("min");
        QTest::addColumn<int>("max");
        QTest::addColumn<int>("start");
        QTest::addColumn<double>("fraction");
        // Each start value lies away from the expected landing point, so a click that did not jump
        // would fail the comparison.
        QTest::newRow("far left") << 0 << 100 << 60 << 0.0;
        QTest::newRow("centre") << 0 << 100 << 0 << 0.5;
        QTest::newRow("quarter") << 0 << 100 << 100 << 0.25;
        QTest::newRow("far right") << 0 << 100 << 0 << 1.0;
        QTest::newRow("signed far left") << -100 << 100 << 100 << 0.0;
        QTest::newRow("signed three quarters") << -100 << 100 << -100 << 0.75;
        QTest::newRow("zoom range") << 5 << 1000 << 1000 << 0.3;
    }

    void groove()
    {
        QFETCH(int, min);
        QFETCH(int, max);
        QFETCH(int, start);
        QFETCH(double, fraction);
        auto slider = MakeSlider(min, max);
        slider->setFixedWidth(300);
        slider->show();
        QVERIFY(QTest::qWaitForWindowExposed(slider.get()));
        slider->SetValueInt(start);
        _QSlider* pInner = slider->InnerSlider();
        const int w = pInner->width();
        // x is clamped to w - 1 so a fraction of 1.0 still clicks inside the slider. There, -1 +
        // 102 * (w - 1) / w = 101 - 102 / w, which truncates to 100 for any width over 102.
        const int x = std::clamp(static_cast<int>(fraction * w), 0, w - 1);
        const int expected = GrooveJump(min, max, x, w);
        QSignalSpy updated(slider.get(), &HDRSlider::valueUpdated);
        QTest::mouseClick(pInner, Qt::LeftButton, {}, QPoint(x, pInner->height() / 2));
        QCOMPARE(slider->GetValueInt(), expected);
        QCOMPARE(slider->SpinBox()->value(), expected);
        // A groove click emits valueUpdated exactly once.
        QCOMPARE(updated.count(), 1);
        if (fraction == 0.0)
            QCOMPARE(expected, min);
        if (fraction == 1.0)
            QCOMPARE(expected, max);
        // With an even width, x = w / 2 gives -1 + 102 / 2 = 50 exactly; an odd width is skipped
        // because truncating w / 2 shifts x.
        if (fraction == 0.5 && min == 0 && max == 100 && w % 2 == 0)
            QCOMPARE(expected, 50);
    }

    void clickOnHandleKeepsValueButReports()
    {
        auto slider = MakeSlider(0, 100);
        slider->setFixedWidth(300);
        slider->show();
        QVERIFY(QTest::qWaitForWindowExposed(slider.get()));
        slider->SetValueInt(50);
        _QSlider* pInner = slider->InnerSlider();
        QSignalSpy updated(slider.get(), &HDRSlider::valueUpdated);
        // The handle sits at the centre for value 50, so the click does not move the value but is
        // still reported once.
        QTest::mouseClick(pInner, Qt::LeftButton, {}, QPoint(pInner->width() / 2, pInner->height() / 2));
        QCOMPARE(slider->GetValueInt(), 50);
        QCOMPARE(updated.count(), 1);
    }

    // A drag is the inner slider held down while its value follows the mouse.
    void dragWithoutTracking()
    {
        auto slider = MakeSlider(0, 100, 5, 1, false);
        slider->SetValueInt(10);
        _QSlider* pInner = slider->InnerSlider();
        QSignalSpy updated(slider.get(), &HDRSlider::valueUpdated);
        // While the inner slider is held down without tracking, its changes reach only the spin
        // box. The slider's value and valueUpdated wait for the release, which commits 35 with one
        // emission.
        pInner->setSliderDown(true);
        pInner->setValue(20);
        pInner->setValue(35);
        QCOMPARE(slider->SpinBox()->value(), 35);
        QCOMPARE(slider->GetValueInt(), 10);
        QCOMPARE(updated.count(), 0);
        pInner->setSliderDown(false);
        QCOMPARE(slider->GetValueInt(), 35);
        QCOMPARE(updated.count(), 1);
    }

    void dragWithTracking()
    {
        auto slider = MakeSlider(0, 100, 5, 1, true);
        _QSlider* pInner = slider->InnerSlider();
        QSignalSpy updated(slider.get(), &HDRSlider::valueUpdated);
        // With tracking, each change while held down commits and emits, and the release emits once
        // more: 2 + 1 = 3.
        pInner->setSliderDown(true);
        pInner->setValue(20);
        QCOMPARE(slider->GetValueInt(), 20);
        pInner->setValue(35);
        QCOMPARE(slider->GetValueInt(), 35);
        QCOMPARE(updated.count(), 2);
        pInner->setSliderDown(false);
        QCOMPARE(updated.count(), 3);

        // Switching tracking on after construction (the preview's zoom) is obeyed.
        auto later = MakeSlider(5, 1000, 5, 1, false);
        later->setTracking(true);
        QSignalSpy laterUpdated(later.get(), &HDRSlider::valueUpdated);
        later->InnerSlider()->setSliderDown(true);
        later->InnerSlider()->setValue(200);
        QCOMPARE(later->GetValueInt(), 200);
        QCOMPARE(laterUpdated.count(), 1);
        later->InnerSlider()->setSliderDown(false);
    }

    void keyboardOnSlider()
    {
        auto slider = MakeSlider(-100, 100, 5, 1, false);
        slider->SetValueInt(0);
        QSignalSpy updated(slider.get(), &HDRSlider::valueUpdated);
        QTest::keyClick(slider->InnerSlider(), Qt::Key_Right);
        // For -100..100 the automatic step is 10 (span 200 gives f = 10), so one Right key moves 0
        // to 10 and emits once.
        QCOMPARE(slider->GetValueInt(), 10);
        QCOMPARE(slider->SpinBox()->value(), 10);
        QCOMPARE(updated.count(), 1);
    }

    void gratingAppliesToUserChanges()
    {
        auto slider = MakeSlider(0, 100, 1, 10, true);
        _QSlider* pInner = slider->InnerSlider();
        // A user change on the inner slider is snapped too: 44 with grating 10 becomes 40, and the
        // inner slider itself is set back to 40.
        pInner->setValue(44);
        QCOMPARE(slider->GetValueInt(), 40);
        QCOMPARE(pInner->value(), 40);
        QCOMPARE(slider->SpinBox()->value(), 40);
    }

    void spinBoxCommitsOnReturn()
    {
        auto slider = MakeSlider(0, 100);
        slider->show();
        QVERIFY(QTest::qWaitForWindowExposed(slider.get()));
        slider->SetValueInt(10);
        QSpinBox* pSpin = slider->SpinBox();
        pSpin->setFocus();
        pSpin->selectAll();
        QSignalSpy updated(slider.get(), &HDRSlider::valueUpdated);
        QTest::keyClicks(pSpin, QStringLiteral("42"));
        // The spin box has no keyboard tracking, so typing alone commits nothing; Return commits
        // 42, emits once and moves the inner slider.
        QCOMPARE(updated.count(), 0);
        QCOMPARE(slider->GetValueInt(), 10);
        QTest::keyClick(pSpin, Qt::Key_Return);
        QCOMPARE(updated.count(), 1);
        QCOMPARE(slider->GetValueInt(), 42);
        QCOMPARE(slider->InnerSlider()->value(), 42);

        // Out of range cannot be typed.
        pSpin->selectAll();
        QTest::keyClicks(pSpin, QStringLiteral("150"));
        QTest::keyClick(pSpin, Qt::Key_Return);
        // The spin box's 0..100 range rejects the typed 150, so the value stays in range.
        QVERIFY(slider->GetValueInt() <= 100);
        QVERIFY(slider->GetValueInt() >= 0);
    }
};

// The same generated main as in the dock test: one application object, and each private slot run
// as a case.
QTEST_MAIN(TestHDRSlider)
#include "test_hdrslider.moc"
