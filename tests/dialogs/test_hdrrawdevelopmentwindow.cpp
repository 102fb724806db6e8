// RAW development window: every control edits the live preparation record and shows it back,
// the defaults come from the record, white balance changes only after a real edit, the
// alignment boxes enable each other, open requests nest their group remembers, and a snapshot
// taken before an edit keeps its values.
#include "dialogs/hdrrawdevelopmentwindow.h"

#include "calc/KQ_painters.h"
#include "panels/hdrinfodockwidget.h"
#include "series/preparationsettings.h"
#include "widgets/hdrslider.h"
#include "widgets/hdrstylesheet.h"

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QGroupBox>
#include <QLineEdit>
#include <QListWidget>
#include <QMainWindow>
#include <QMouseEvent>
#include <QPushButton>
#include <QSignalSpy>
#include <QSpinBox>
#include <QTemporaryDir>
#include <QTest>
#include <QTextBrowser>
#include <QThread>
#include <QTimer>

#include <functional>

namespace
{
using S = SPreparationSettings;

bool SameRecord(const S& a, const S& b)
{
    auto same = [](const S::SSlider& x, const S::SSlider& y) {
        return x.iMinimum == y.iMinimum && x.iMaximum == y.iMaximum && x.iValue == y.iValue;
    };
    return a.bColorSpace == b.bColorSpace && a.iColorSpace == b.iColorSpace && a.bWhiteBalance == b.bWhiteBalance &&
           a.fWhiteBalanceKelvin == b.fWhiteBalanceKelvin && a.bDeNoise == b.bDeNoise &&
           same(a.DeNoiseStrength, b.DeNoiseStrength) && a.bDeNoiseDark == b.bDeNoiseDark &&
           a.bHotPixel == b.bHotPixel && a.bOptimize == b.bOptimize && a.bOptimizeExposure == b.bOptimizeExposure &&
           a.bOptimizeDarkAreas == b.bOptimizeDarkAreas && a.bAlignment == b.bAlignment &&
           a.bAlignShift == b.bAlignShift && a.bAlignMotion == b.bAlignMotion &&
           a.bAlignMicroDetails == b.bAlignMicroDetails && same(a.AlignSearchRadius, b.AlignSearchRadius) &&
           same(a.AlignPrecision, b.AlignPrecision) && a.bGeneticAlgorithm == b.bGeneticAlgorithm &&
           a.bAutoCrop == b.bAutoCrop && a.bDeGhost == b.bDeGhost && a.bLocalMTB == b.bLocalMTB &&
           same(a.DeGhostStrength, b.DeGhostStrength);
}

// Presses or drags on the strip the way the mouse does.
void StripMouse(HDRWhiteBalanceLabel* pLabel, QEvent::Type type, double x)
{
    // The y coordinate only has to fall inside the 30-pixel-high strip; the x coordinate alone
    // decides the temperature in the checks that use this helper.
    const QPointF pos(x, 10.0);
    // A press or release names LeftButton as the button that acted. A move names no button but
    // still reports LeftButton as held, which is how a drag looks. The global position is mapped
    // from the same local point, so the two agree.
    QMouseEvent event(type, pos, pLabel->mapToGlobal(pos), type == QEvent::MouseMove ? Qt::NoButton : Qt::LeftButton,
                      Qt::LeftButton, Qt::NoModifier);
    // sendEvent delivers the event synchronously, so the strip's handler has already written the
    // record when this returns, and the caller can check it at once.
    QApplication::sendEvent(pLabel, &event);
}

// A user's slider move: the slider's own spin box changed.
void UserSetsSlider(HDRSlider* pSlider, int iValue)
{
    // QSpinBox::setValue emits a change only when the value actually differs, so asking for the
    // slider's current value changes nothing in the record.
    QSpinBox* pSpin = pSlider->SpinBox();
    pSpin->setValue(iValue);
}

// Any difference in size, format or pixels makes the two QImages unequal. A strip painted at a
// different size therefore also reads as "has a marker".
bool StripHasMarker(HDRRAWDevelopmentWindow& w)
{
    // The strip with no marker is exactly the painter's picture for a negative fraction.
    const QImage shown = w.m_pWhiteBalanceColorLabel->pixmap().toImage().convertToFormat(QImage::Format_ARGB32);
    // One 32-bit ARGB word per pixel, for a 100 by 30 picture.
    std::vector<unsigned int> plain(100 * 30);
    // The temperature range 1000 to 16500 K matches the spin box's minimum and maximum checked in
    // layoutAndPresets.
    KQ_UI_paintColorTemperatur(plain.data(), 100, 30, 100, 1000.0f, 16500.0f, -1.0f);
    // 400 bytes per line is 100 pixels of 4 bytes each. This QImage constructor wraps the buffer
    // without copying, so plain must stay alive while expected is used, which it does in this
    // scope.
    const QImage expected(reinterpret_cast<const uchar*>(plain.data()), 100, 30, 400, QImage::Format_ARGB32);
    // A strip identical to the marker-less picture means automatic white balance is shown.
    return shown != expected;
}
} // namespace

// QTest runs each private slot as one test case, in declaration order, calling init before each
// one.
class TestHDRRAWDevelopmentWindow : public QObject
{
    Q_OBJECT

    QTemporaryDir m_Home;

private slots:
    // Runs once before all cases. HOME points at the temporary directory, so whatever is written
    // under the home directory during the run goes to a directory removed with the test object. A
    // fixed icon theme name keeps icon lookups independent of the desktop.
    void initTestCase()
    {
        qputenv("HOME", m_Home.path().toLocal8Bit());
        QIcon::setThemeName(QStringLiteral("silk"));
    }

    // The live record is shared by every window, so each case starts from a default record,
    // whatever the previous case left behind.
    void init() { S::Live() = S(); }

    // Construction and the default button leave the record at its defaults, automatic white
    // balance without a marker, the spin box at 1000 with its number invisible.
    void defaultsAfterConstructionAndReset()
    {
        // Non-default values are set before construction so the checks below prove the constructor
        // resets the record rather than inheriting it.
        S::Live().bDeGhost = true;  // a leftover of an earlier window must not survive
        S::Live().fWhiteBalanceKelvin = 4321.0f;
        // Constructing the window also sets the global g_pRAWDevelopment to it, as the next line
        // checks.
        HDRRAWDevelopmentWindow w;
        QCOMPARE(g_pRAWDevelopment, &w);
        // Pass 0 checks the state right after construction. Pass 1 checks the same state after the
        // default button click at the end of pass 0.
        for (int pass = 0; pass < 2; ++pass)
        {
            QVERIFY(SameRecord(S::Live(), S()));
            QCOMPARE(S::Live().fWhiteBalanceKelvin, -1.0f);
            QCOMPARE(w.m_fWhiteBalanceKelvin, -1.0f);
            // The window's Kelvin member aliases the live record's field (same address), so a
            // write through either is seen by both.
            QCOMPARE(&w.m_fWhiteBalanceKelvin, &S::Live().fWhiteBalanceKelvin);
            QVERIFY(!StripHasMarker(w));
            // Automatic has no number of its own. The spin box sits at its minimum with
            // transparent text, so 1000 is never visible.
            QCOMPARE(w.m_pWhiteBalanceSpinBox->value(), 1000);
            QVERIFY(w.m_pWhiteBalanceSpinBox->styleSheet().contains("color: transparent"));
            QCOMPARE(w.m_pWhiteBalanceList->currentRow(), 0);
            QCOMPARE(w.m_pColorSpaceCombo->currentIndex(), 1);
            QCOMPARE(w.m_pColorSpaceCombo->currentText(), QStringLiteral("Colorspace Adobe RGB"));
            QVERIFY(w.m_pAutoCropCheckBox->isEnabled() && w.m_pAutoCropCheckBox->isChecked());
            QVERIFY(w.m_pGeneticAlgorithmCheckBox->isEnabled() && w.m_pGeneticAlgorithmCheckBox->isChecked());
            QVERIFY(!w.m_pDeNoiseGroup->isChecked() && !w.m_pOptimizeGroup->isChecked() &&
                    !w.m_pDeGhostGroup->isChecked());
            // 25 is the default denoise strength the record starts with.
            QCOMPARE(w.m_pDeNoiseStrengthSlider->GetValueInt(), 25);
            // The de-ghost default value is 50 (see snapshotIsolation), and value 1 gives fraction
            // 0 in the table test. 49/99 fits a fraction of (value − 1) / 99.
            QCOMPARE(w.m_pDeGhostStrengthSlider->GetValueF(), 49.0f / 99.0f);
            // Mess everything up, then reset.
            w.m_pDeGhostGroup->setChecked(true);
            // Each edit below touches a different part of the record: a group flag, an alignment
            // box, the colour space index, a slider value and the white balance through the
            // strip's float path.
            w.m_pAlignShiftCheckBox->setChecked(false);
            w.m_pColorSpaceCombo->setCurrentIndex(7);
            UserSetsSlider(w.m_pDeNoiseStrengthSlider, 80);
            w.whiteBalanceSelected(f32(7000.0f));
            // Guards the second pass: if the edits had not reached the record, passing after the
            // reset would prove nothing.
            QVERIFY(!SameRecord(S::Live(), S()));
            // A real mouse click on the default button, so the button's signal path is exercised
            // and not just the slot.
            QTest::mouseClick(w.m_pDefaultButton, Qt::LeftButton);
        }
    }

    void layoutAndPresets()
    {
        HDRRAWDevelopmentWindow w;
        QCOMPARE(w.windowTitle(), QStringLiteral("RAW-Entwicklung"));
        QCOMPARE(w.m_pWhiteBalanceList->count(), 15);
        // Row 0 is automatic (−1), rows 1 to 13 are fixed presets, and row 14 is the custom row
        // with 0, used whenever a temperature matches no preset.
        const int kelvins[15] = {-1, 1500, 2680, 2800, 3000, 3200, 4000, 5000, 5500, 5700, 7000, 8000, 9000, 15000, 0};
        for (int i = 0; i < 15; ++i)
        {
            QListWidgetItem* pItem = w.m_pWhiteBalanceList->item(i);
            QCOMPARE(pItem->data(Qt::UserRole).toInt(), kelvins[i]);
            // Only the custom row is hidden. It can still become the current row, as
            // whiteBalanceStripSpinBoxAndList shows.
            QCOMPARE(w.m_pWhiteBalanceList->isRowHidden(i), i == 14);
            // The automatic row has no background brush. Each preset row gets a translucent colour
            // with alpha 64.
            if (i == 0)
                QCOMPARE(pItem->background().style(), Qt::NoBrush);
            else
                QCOMPARE(pItem->background().color().alpha(), 64);
        }
        // The custom row's text is never seen, since the row is hidden.
        QCOMPARE(w.m_pWhiteBalanceList->item(14)->text(), QStringLiteral("###invisible###"));
        // Candle light is reddish, the northern sky bluish.
        QVERIFY(w.m_pWhiteBalanceList->item(1)->background().color().red() >
                w.m_pWhiteBalanceList->item(1)->background().color().blue());
        QVERIFY(w.m_pWhiteBalanceList->item(13)->background().color().blue() >
                w.m_pWhiteBalanceList->item(13)->background().color().red());
        QCOMPARE(w.m_pColorSpaceCombo->count(), 9);
        for (int i = 0; i < 9; ++i)
            QCOMPARE(w.m_pColorSpaceCombo->itemText(i), QString::fromLatin1(S::ColorSpaceNames[i]));
        // These alignment extras exist and are written by the table test, but stay hidden in the
        // layout.
        QVERIFY(w.m_pAlignMicroDetailsCheckBox->isHidden());
        QVERIFY(w.m_pAlignSearchRadiusSlider->isHidden() && w.m_pAlignPrecisionSlider->isHidden());
        QVERIFY(w.m_pLocalMTBCheckBox->isHidden());
        // The spin box range 1000 to 16500 is the same range the strip maps its width onto.
        QCOMPARE(w.m_pWhiteBalanceSpinBox->buttonSymbols(), QAbstractSpinBox::NoButtons);
        QCOMPARE(w.m_pWhiteBalanceSpinBox->minimum(), 1000);
        QCOMPARE(w.m_pWhiteBalanceSpinBox->maximum(), 16500);
        // The strip is 270 pixels wide. In the strip test, x = 135 is its middle and x = 400 is
        // beyond its right edge.
        QCOMPARE(w.m_pWhiteBalanceColorLabel->size(), QSize(270, 30));
        // Group(i) gives the checkable group boxes by index; each has a fixed width of 320.
        for (int i = 0; i < HDRRAWDevelopmentWindow::GroupCount; ++i)
        {
            QVERIFY(w.Group(i)->isCheckable());
            QCOMPARE(w.Group(i)->width(), 320);
        }
        // The tooltip is wrapped in <qt> so Qt renders it as rich text.
        QCOMPARE(w.m_pDeNoiseGroup->toolTip(), QStringLiteral("<qt>RAW DeNoise Groupbox</qt>"));
    }

    // One table: a user action on a control and the record field it must change.
    void controlActionsWriteTheRecord()
    {
        // One row of the table: a name printed on failure, an action on a fresh window, and a
        // predicate on the live record afterwards.
        struct SCase
        {
            const char* szName;
            std::function<void(HDRRAWDevelopmentWindow&)> action;
            std::function<bool(const S&)> expected;
        };
        // Some cases check derived values. Combo index 7 maps to table row 12 and index 5 to row
        // 15, so the mapping is not the identity. Search radius 20 maps to 0.32, and precision 100
        // maps to 1.0. Turning the alignment group off clears AlignmentRequested, but turning
        // shift off alone keeps it true because motion is still on.
        const SCase cases[] = {
            {"colour space group off", [](auto& w) { w.m_pColorSpaceGroup->setChecked(false); },
             [](const S& s) { return !s.bColorSpace; }},
            {"colour space NTSC", [](auto& w) { w.m_pColorSpaceCombo->setCurrentIndex(7); },
             [](const S& s) { return s.iColorSpace == 7 && S::ColorSpaceTableRow(s.iColorSpace) == 12; }},
            {"colour space Wide Gamut", [](auto& w) { w.m_pColorSpaceCombo->setCurrentIndex(5); },
             [](const S& s) { return s.iColorSpace == 5 && S::ColorSpaceTableRow(s.iColorSpace) == 15; }},
            {"white balance group off", [](auto& w) { w.m_pWhiteBalanceGroup->setChecked(false); },
             [](const S& s) { return !s.bWhiteBalance; }},
            {"white balance preset", [](auto& w) { w.m_pWhiteBalanceList->setCurrentRow(10); },
             [](const S& s) { return s.fWhiteBalanceKelvin == 7000.0f; }},
            {"denoise group on", [](auto& w) { w.m_pDeNoiseGroup->setChecked(true); },
             [](const S& s) { return s.bDeNoise; }},
            {"denoise strength", [](auto& w) { UserSetsSlider(w.m_pDeNoiseStrengthSlider, 60); },
             [](const S& s) { return s.DeNoiseStrength.iValue == 60; }},
            {"denoise dark off", [](auto& w) { w.m_pDeNoiseDarkCheckBox->setChecked(false); },
             [](const S& s) { return !s.bDeNoiseDark; }},
            {"hot pixels on", [](auto& w) { w.m_pHotPixelCheckBox->setChecked(true); },
             [](const S& s) { return s.bHotPixel; }},
            {"optimise group on", [](auto& w) { w.m_pOptimizeGroup->setChecked(true); },
             [](const S& s) { return s.bOptimize; }},
            {"optimise exposure off", [](auto& w) { w.m_pOptimizeExposureCheckBox->setChecked(false); },
             [](const S& s) { return !s.bOptimizeExposure; }},
            {"dark areas on", [](auto& w) { w.m_pOptimizeDarkAreasCheckBox->setChecked(true); },
             [](const S& s) { return s.bOptimizeDarkAreas; }},
            {"alignment group off", [](auto& w) { w.m_pAlignmentGroup->setChecked(false); },
             [](const S& s) { return !s.bAlignment && !s.AlignmentRequested(); }},
            {"shift off", [](auto& w) { w.m_pAlignShiftCheckBox->setChecked(false); },
             [](const S& s) { return !s.bAlignShift && s.AlignmentRequested(); }},
            {"motion off", [](auto& w) { w.m_pAlignMotionCheckBox->setChecked(false); },
             [](const S& s) { return !s.bAlignMotion; }},
            {"micro details on", [](auto& w) { w.m_pAlignMicroDetailsCheckBox->setChecked(true); },
             [](const S& s) { return s.bAlignMicroDetails; }},
            {"search radius", [](auto& w) { UserSetsSlider(w.m_pAlignSearchRadiusSlider, 20); },
             [](const S& s) { return s.AlignSearchRadius.iValue == 20 && qFuzzyCompare(s.MappedSearchRadius(), 0.32f); }},
            {"precision", [](auto& w) { UserSetsSlider(w.m_pAlignPrecisionSlider, 100); },
             [](const S& s) { return s.AlignPrecision.iValue == 100 && s.MappedPrecision() == 1.0f; }},
            {"genetic algorithm off", [](auto& w) { w.m_pGeneticAlgorithmCheckBox->setChecked(false); },
             [](const S& s) { return !s.bGeneticAlgorithm; }},
            {"auto-crop off", [](auto& w) { w.m_pAutoCropCheckBox->setChecked(false); },
             [](const S& s) { return !s.bAutoCrop; }},
            {"de-ghost group on", [](auto& w) { w.m_pDeGhostGroup->setChecked(true); },
             [](const S& s) { return s.bDeGhost; }},
            {"local MTB off", [](auto& w) { w.m_pLocalMTBCheckBox->setChecked(false); },
             [](const S& s) { return !s.bLocalMTB; }},
            {"de-ghost strength", [](auto& w) { UserSetsSlider(w.m_pDeGhostStrengthSlider, 1); },
             [](const S& s) { return s.DeGhostStrength.iValue == 1 && s.DeGhostStrength.Fraction() == 0.0f; }},
        };
        for (const SCase& c : cases)
        {
            // Reset for every case, because the previous iteration's windows and actions changed
            // the shared record.
            S::Live() = S();
            // The window is built after the reset, so its controls start from a default record.
            HDRRAWDevelopmentWindow w;
            c.action(w);
            // QVERIFY2 adds the case name to the failure message, so a failing row can be found in
            // the table.
            QVERIFY2(c.expected(S::Live()), c.szName);
            // Nothing else moved: the same action on a default record gives the same record.
            S copy = S::Live();
            // Constructing a second window resets the live record to defaults, which the next line
            // confirms before the action is repeated on the new window.
            HDRRAWDevelopmentWindow other;
            QVERIFY2(SameRecord(S::Live(), S()), c.szName);
            c.action(other);
            // Repeating the action from defaults must land on exactly the record the first window
            // produced, field by field as SameRecord compares it.
            QVERIFY2(SameRecord(S::Live(), copy), c.szName);
        }
    }

    // The reverse: a record written elsewhere shows in every control.
    void recordShowsInTheControls()
    {
        // The window exists first. The record is then replaced behind its back, so only ShowRecord
        // can bring the new values into the controls.
        HDRRAWDevelopmentWindow w;
        S s;
        s.bColorSpace = false;
        s.iColorSpace = 2;
        s.bWhiteBalance = false;
        s.fWhiteBalanceKelvin = 5500.0f;
        s.bDeNoise = true;
        s.DeNoiseStrength.iValue = 70;
        s.bDeNoiseDark = false;
        s.bHotPixel = true;
        s.bOptimize = true;
        s.bOptimizeExposure = false;
        s.bOptimizeDarkAreas = true;
        s.bAlignment = false;
        s.bAlignShift = false;
        s.bAlignMotion = false;
        s.bAlignMicroDetails = true;
        s.AlignSearchRadius.iValue = 10;
        s.AlignPrecision.iValue = 90;
        s.bGeneticAlgorithm = false;
        s.bAutoCrop = false;
        s.bDeGhost = true;
        s.bLocalMTB = false;
        s.DeGhostStrength.iValue = 3;
        // Whole-record assignment keeps the field addresses, so the window's alias of the Kelvin
        // field still points at the live value.
        S::Live() = s;
        // Pulls every field from the record into the matching control.
        w.ShowRecord();
        QVERIFY(SameRecord(S::Live(), s));  // showing writes nothing back
        QVERIFY(!w.m_pColorSpaceGroup->isChecked());
        QCOMPARE(w.m_pColorSpaceCombo->currentIndex(), 2);
        QVERIFY(!w.m_pWhiteBalanceGroup->isChecked());
        // 5500 K is the preset in row 8, so the list selects that row rather than the custom row.
        QCOMPARE(w.m_pWhiteBalanceList->currentRow(), 8);
        QCOMPARE(w.m_pWhiteBalanceSpinBox->value(), 5500);
        QVERIFY(StripHasMarker(w));
        QVERIFY(w.m_pDeNoiseGroup->isChecked());
        QCOMPARE(w.m_pDeNoiseStrengthSlider->GetValueInt(), 70);
        QVERIFY(!w.m_pDeNoiseDarkCheckBox->isChecked());
        QVERIFY(w.m_pHotPixelCheckBox->isChecked());
        QVERIFY(w.m_pOptimizeGroup->isChecked());
        QVERIFY(!w.m_pOptimizeExposureCheckBox->isChecked());
        QVERIFY(w.m_pOptimizeDarkAreasCheckBox->isChecked());
        QVERIFY(!w.m_pAlignmentGroup->isChecked());
        QVERIFY(!w.m_pAlignShiftCheckBox->isChecked());
        QVERIFY(!w.m_pAlignMotionCheckBox->isChecked());
        QVERIFY(w.m_pAlignMicroDetailsCheckBox->isChecked());
        QCOMPARE(w.m_pAlignSearchRadiusSlider->GetValueInt(), 10);
        QCOMPARE(w.m_pAlignPrecisionSlider->GetValueInt(), 90);
        QVERIFY(!w.m_pGeneticAlgorithmCheckBox->isChecked());
        QVERIFY(!w.m_pAutoCropCheckBox->isChecked());
        QVERIFY(w.m_pDeGhostGroup->isChecked());
        QVERIFY(!w.m_pLocalMTBCheckBox->isChecked());
        QCOMPARE(w.m_pDeGhostStrengthSlider->GetValueInt(), 3);
        // Enabling follows the method boxes: micro details alone keeps the genetic box usable.
        w.m_pAlignmentGroup->setChecked(true);
        QVERIFY(!w.m_pAutoCropCheckBox->isEnabled());
        QVERIFY(w.m_pGeneticAlgorithmCheckBox->isEnabled());

        // A temperature no preset has shows in the custom row.
        S::Live().fWhiteBalanceKelvin = 6123.0f;
        // 6123 matches no preset, so the list falls back to the hidden custom row and the spin box
        // shows the exact value.
        w.ShowRecord();
        QCOMPARE(w.m_pWhiteBalanceList->currentRow(), HDRRAWDevelopmentWindow::CustomWhiteBalanceRow);
        QCOMPARE(w.m_pWhiteBalanceSpinBox->value(), 6123);
        // Any negative value is automatic, stored as exactly -1.
        S::Live().fWhiteBalanceKelvin = -0.99994f;
        // Unlike the earlier ShowRecord call, this one does write: a negative value near zero is
        // normalised to exactly −1 in the record.
        w.ShowRecord();
        QCOMPARE(w.m_pWhiteBalanceList->currentRow(), 0);
        QCOMPARE(S::Live().fWhiteBalanceKelvin, -1.0f);
    }

    void whiteBalanceStripSpinBoxAndList()
    {
        HDRRAWDevelopmentWindow w;
        HDRWhiteBalanceLabel* pStrip = w.m_pWhiteBalanceColorLabel;
        // Records every valueSelected emission so the test can count them and read the Kelvin each
        // one carried.
        QSignalSpy selected(pStrip, &HDRWhiteBalanceLabel::valueSelected);

        // A press at the left edge gives 1000 K and shows the number.
        StripMouse(pStrip, QEvent::MouseButtonPress, 0.0);
        QCOMPARE(selected.count(), 1);
        QCOMPARE(selected.at(0).at(0).toFloat(), 1000.0f);
        QCOMPARE(S::Live().fWhiteBalanceKelvin, 1000.0f);
        QCOMPARE(w.m_pWhiteBalanceList->currentRow(), HDRRAWDevelopmentWindow::CustomWhiteBalanceRow);
        QVERIFY(w.m_pWhiteBalanceSpinBox->styleSheet().contains("color: black"));
        QVERIFY(StripHasMarker(w));
        // The middle of the strip is the middle of the range.
        StripMouse(pStrip, QEvent::MouseMove, 135.0);
        // x = 135 of 270 is half the width: 0.5 × 15500 + 1000 = 8750 K.
        QCOMPARE(S::Live().fWhiteBalanceKelvin, 135.0f / 270.0f * 15500.0f + 1000.0f);
        // Dragging past the right edge clamps to 16500 and keeps the custom row.
        StripMouse(pStrip, QEvent::MouseMove, 400.0);
        QCOMPARE(S::Live().fWhiteBalanceKelvin, 16500.0f);
        QCOMPARE(w.m_pWhiteBalanceSpinBox->value(), 16500);
        QCOMPARE(w.m_pWhiteBalanceList->currentRow(), HDRRAWDevelopmentWindow::CustomWhiteBalanceRow);
        // The custom row stays current even though it is hidden.
        QVERIFY(w.m_pWhiteBalanceList->isRowHidden(w.m_pWhiteBalanceList->currentRow()));
        // Ends the drag started by the press, so later moves are not part of it.
        StripMouse(pStrip, QEvent::MouseButtonRelease, 400.0);
        // A plain move without a button reports nothing.
        const int iBefore = selected.count();
        // Unlike StripMouse's moves, this one reports no held button, so it is a hover and not a
        // drag.
        QMouseEvent hover(QEvent::MouseMove, QPointF(20, 5), pStrip->mapToGlobal(QPointF(20, 5)), Qt::NoButton,
                          Qt::NoButton, Qt::NoModifier);
        QApplication::sendEvent(pStrip, &hover);
        QCOMPARE(selected.count(), iBefore);

        // Automatic gives exactly -1 and hides the number again.
        w.m_pWhiteBalanceList->setCurrentRow(0);
        QCOMPARE(S::Live().fWhiteBalanceKelvin, -1.0f);
        QVERIFY(w.m_pWhiteBalanceSpinBox->styleSheet().contains("color: transparent"));
        QVERIFY(!StripHasMarker(w));

        // Typing 6000 and Enter.
        w.m_pWhiteBalanceSpinBox->selectAll();
        QTest::keyClicks(w.m_pWhiteBalanceSpinBox, QStringLiteral("6000"));
        QTest::keyClick(w.m_pWhiteBalanceSpinBox, Qt::Key_Return);
        QCOMPARE(S::Live().fWhiteBalanceKelvin, 6000.0f);
        QCOMPARE(w.m_fWhiteBalanceKelvin, 6000.0f);
        QCOMPARE(w.m_pWhiteBalanceList->currentRow(), HDRRAWDevelopmentWindow::CustomWhiteBalanceRow);
        // "automatisch" afterwards.
        w.m_pWhiteBalanceList->setCurrentRow(0);
        QCOMPARE(S::Live().fWhiteBalanceKelvin, -1.0f);
        QVERIFY(w.m_pWhiteBalanceSpinBox->styleSheet().contains("color: transparent"));
        // Back on automatic, the spin box returns to its minimum with hidden text, matching the
        // state after construction.
        QCOMPARE(w.m_pWhiteBalanceSpinBox->value(), 1000);

        // A preset row shows its number in the text colour.
        w.m_pWhiteBalanceList->setCurrentRow(5);
        QCOMPARE(S::Live().fWhiteBalanceKelvin, 3200.0f);
        QCOMPARE(w.m_pWhiteBalanceSpinBox->value(), 3200);
        QVERIFY(!w.m_pWhiteBalanceSpinBox->styleSheet().contains("transparent"));
        // The style sheet holds a real colour and no unreplaced STYLE_ placeholder.
        QVERIFY(!w.m_pWhiteBalanceSpinBox->styleSheet().contains("STYLE_"));
        // The custom row and rows below 0 change nothing when the list reports them.
        w.whiteBalanceSelected(HDRRAWDevelopmentWindow::CustomWhiteBalanceRow);
        w.whiteBalanceSelected(-1);
        QCOMPARE(S::Live().fWhiteBalanceKelvin, 3200.0f);
        // Strip values outside the range and not-a-number are clamped.
        w.whiteBalanceSelected(f32(-5.0f));
        QCOMPARE(S::Live().fWhiteBalanceKelvin, 1000.0f);
        // Not-a-number leaves the record at 1000 K rather than storing NaN.
        w.whiteBalanceSelected(f32(std::nanf("")));
        QCOMPARE(S::Live().fWhiteBalanceKelvin, 1000.0f);
        // Updating the label also writes the record, with the same clamp at the top: 99999 becomes
        // 16500.
        w.updateWhiteBalanceColorLabel(99999.0f);
        QCOMPARE(S::Live().fWhiteBalanceKelvin, 16500.0f);
    }

    // Tabbing through the spin box while "automatisch" is selected finishes an edit in Qt's eyes;
    // it must not turn automatic into 1000 K.
    void focusWithoutEditKeepsAutomatic()
    {
        // The window gets a parent host. It must be shown and active, because focus changes only
        // take effect in the active window.
        QWidget host;
        HDRRAWDevelopmentWindow w(&host);
        w.show();
        QVERIFY(QTest::qWaitForWindowExposed(&w));
        QApplication::setActiveWindow(&w);
        QVERIFY(QTest::qWaitForWindowActive(&w));
        // Counts editingFinished so the test can show Qt really reported a finished edit, even
        // though nothing was typed.
        QSignalSpy finished(w.m_pWhiteBalanceSpinBox, &QSpinBox::editingFinished);
        w.m_pWhiteBalanceSpinBox->setFocus(Qt::TabFocusReason);
        QTRY_VERIFY(w.m_pWhiteBalanceSpinBox->hasFocus());
        // Gaining focus shows the number.
        QVERIFY(w.m_pWhiteBalanceSpinBox->styleSheet().contains("color: black"));
        w.m_pColorSpaceCombo->setFocus(Qt::TabFocusReason);
        QTRY_VERIFY(!w.m_pWhiteBalanceSpinBox->hasFocus());
        QVERIFY(finished.count() >= 1);  // Qt did finish an edit
        // Despite the finished edit, the record stays automatic: a focus change without a real
        // edit does not commit the 1000 shown in the box.
        QCOMPARE(S::Live().fWhiteBalanceKelvin, -1.0f);
        QCOMPARE(w.m_pWhiteBalanceList->currentRow(), 0);

        // An arrow key is an edit.
        w.m_pWhiteBalanceSpinBox->setFocus(Qt::TabFocusReason);
        QTRY_VERIFY(w.m_pWhiteBalanceSpinBox->hasFocus());
        // The Up arrow steps the value from 1000 to 1001, which counts as a real edit and is
        // committed when focus leaves.
        QTest::keyClick(w.m_pWhiteBalanceSpinBox, Qt::Key_Up);
        w.m_pColorSpaceCombo->setFocus(Qt::TabFocusReason);
        QTRY_VERIFY(!w.m_pWhiteBalanceSpinBox->hasFocus());
        QCOMPARE(S::Live().fWhiteBalanceKelvin, 1001.0f);
        QCOMPARE(w.m_pWhiteBalanceList->currentRow(), HDRRAWDevelopmentWindow::CustomWhiteBalanceRow);
        w.close();
    }

    void alignmentEnabling()
    {
        // Default record: shift and motion are on and micro details is off.
        HDRRAWDevelopmentWindow w;
        w.m_pAlignShiftCheckBox->setChecked(false);
        // Auto-crop follows the shift box. It is disabled, but its checked state and the record
        // flag are both kept, so re-enabling restores the user's choice.
        QVERIFY(!w.m_pAutoCropCheckBox->isEnabled());
        QVERIFY(w.m_pAutoCropCheckBox->isChecked());
        QVERIFY(S::Live().bAutoCrop);
        QVERIFY(w.m_pGeneticAlgorithmCheckBox->isEnabled());
        w.m_pAlignMotionCheckBox->setChecked(false);
        // Genetic algorithm is disabled once both shift and motion are off; micro details alone
        // kept it enabled in recordShowsInTheControls.
        QVERIFY(!w.m_pGeneticAlgorithmCheckBox->isEnabled());
        QVERIFY(w.m_pGeneticAlgorithmCheckBox->isChecked());
        QVERIFY(w.m_pAlignmentGroup->isChecked());
        // The group is still checked, but with no method box on, no alignment is requested.
        QVERIFY(!S::Live().AlignmentRequested());
        // Group off and on again keeps the explicitly disabled boxes disabled.
        w.m_pAlignmentGroup->setChecked(false);
        // Re-checking the group must not blindly re-enable its children; the method boxes still
        // decide.
        w.m_pAlignmentGroup->setChecked(true);
        QVERIFY(!w.m_pAutoCropCheckBox->isEnabled());
        QVERIFY(!w.m_pGeneticAlgorithmCheckBox->isEnabled());
        // Turning shift back on re-enables both dependent boxes and makes alignment requested
        // again.
        w.m_pAlignShiftCheckBox->setChecked(true);
        QVERIFY(w.m_pAutoCropCheckBox->isEnabled());
        QVERIFY(w.m_pGeneticAlgorithmCheckBox->isEnabled());
        QVERIFY(S::Live().AlignmentRequested());
    }

    void rememberDisableRecoverNest()
    {
        HDRRAWDevelopmentWindow w;
        // States the user chose, and group contents that must survive.
        w.m_pColorSpaceGroup->setChecked(false);
        w.m_pDeNoiseGroup->setChecked(true);
        w.m_pDeGhostGroup->setChecked(true);
        w.m_pHotPixelCheckBox->setChecked(true);
        w.m_pColorSpaceCombo->setCurrentIndex(3);
        w.m_pAlignMotionCheckBox->setChecked(false);
        // The record after the user's choices. Every recover below must bring it back exactly.
        const S chosen = S::Live();
        // The checked state of the first six groups, for comparison after the plain recover.
        bool states[6];
        for (int i = 0; i < 6; ++i)
            states[i] = w.Group(i)->isChecked();

        // Off means both the group box and the record flag are off for all six groups.
        auto allOff = [&] {
            for (int i = 0; i < 6; ++i)
                if (w.Group(i)->isChecked())
                    return false;
            const S& s = S::Live();
            return !s.bColorSpace && !s.bWhiteBalance && !s.bDeNoise && !s.bOptimize && !s.bAlignment && !s.bDeGhost;
        };

        // Plain.
        w.rememberGroupboxStates();
        // Only the group flags go off: the hot pixel box and colour space index 3 inside the
        // groups keep their values.
        w.disableAllGroupboxStates();
        QVERIFY(allOff());
        QVERIFY(w.m_pHotPixelCheckBox->isChecked() && S::Live().bHotPixel);
        QCOMPARE(S::Live().iColorSpace, 3);
        w.recoverGroupboxStates();
        QVERIFY(SameRecord(S::Live(), chosen));
        for (int i = 0; i < 6; ++i)
            QCOMPARE(w.Group(i)->isChecked(), states[i]);

        // Nested: a request arrives while another request's load runs.
        w.rememberGroupboxStates();
        w.disableAllGroupboxStates();
        w.rememberGroupboxStates();
        w.disableAllGroupboxStates();
        w.recoverGroupboxStates();
        QVERIFY(allOff());  // the outer load still runs without preparation
        w.recoverGroupboxStates();
        QVERIFY(SameRecord(S::Live(), chosen));

        // Before any remember the remembered states are the defaults.
        HDRRAWDevelopmentWindow fresh;
        fresh.disableAllGroupboxStates();
        fresh.recoverGroupboxStates();
        QVERIFY(SameRecord(S::Live(), S()));
    }

    // A load keeps the snapshot it took; an edit afterwards only reaches later loads.
    void snapshotIsolation()
    {
        // Snapshot returns a value of its own, which later edits of the live record do not reach.
        HDRRAWDevelopmentWindow w;
        const S before = S::Snapshot();
        w.m_pDeNoiseGroup->setChecked(true);
        // Row 3 is the 2800 K preset.
        w.m_pWhiteBalanceList->setCurrentRow(3);
        UserSetsSlider(w.m_pDeGhostStrengthSlider, 90);
        QVERIFY(!before.bDeNoise);
        QCOMPARE(before.fWhiteBalanceKelvin, -1.0f);
        // 50 is the default de-ghost strength value.
        QCOMPARE(before.DeGhostStrength.iValue, 50);
        const S after = S::Snapshot();
        QVERIFY(after.bDeNoise);
        QCOMPARE(after.fWhiteBalanceKelvin, 2800.0f);
        QCOMPARE(after.DeGhostStrength.iValue, 90);
    }

    // Calls from another thread are refused (and assert where assertions are on).
    void offGuiThreadIsRefused()
    {
#ifndef QT_NO_DEBUG
        // In debug builds the off-thread call would assert and abort the run, so this case only
        // runs in release builds.
        QSKIP("assertions are on in this build; the refusal is checked in release builds");
#else
        HDRRAWDevelopmentWindow w;
        const S before = S::Live();
        // QTest::ignoreMessage expects these exact warnings in this order, and fails the case if
        // one never arrives.
        QTest::ignoreMessage(QtWarningMsg, "HDRRAWDevelopmentWindow::disableAllGroupboxStates called off the GUI "
                                           "thread; ignored");
        QTest::ignoreMessage(QtWarningMsg, "HDRRAWDevelopmentWindow::defaultClicked called off the GUI thread; ignored");
        // Both calls run on the new thread, not the GUI thread.
        QThread* pThread = QThread::create([&] {
            w.disableAllGroupboxStates();
            w.defaultClicked();
        });
        pThread->start();
        // wait returns false if the thread has not finished within 5 seconds.
        QVERIFY(pThread->wait(5000));
        delete pThread;
        // Neither refused call changed the record or the widgets.
        QVERIFY(SameRecord(S::Live(), before));
        QVERIFY(w.m_pAlignmentGroup->isChecked());
#endif
    }

    // Showing puts the window's help into the information dock, closing gives the dock's text
    // back and emits closed(); the confirm button closes.
    void showAndDone()
    {
        // A main window with a docked information widget that starts with its own text, so the
        // test can see it replaced and then restored.
        QMainWindow main;
        HDRInfoDockWidget dock(QStringLiteral("Informationen"), &main);
        main.addDockWidget(Qt::RightDockWidgetArea, &dock);
        dock.UpdateText(QStringLiteral("start page"));
        const CHostInstallation<IHelpTextView> help(&dock);
        main.show();
        QVERIFY(QTest::qWaitForWindowExposed(&main));
        HDRRAWDevelopmentWindow w(&main);
        QSignalSpy closed(&w, &HDRRAWDevelopmentWindow::closed);
        QString sShownText;
        // Changed before the window opens; the check in the timer proves showing re-reads the
        // record.
        S::Live().bDeGhost = true;  // written elsewhere while the window was closed
        bool bShownDeGhost = false;
        // exec runs its own event loop and blocks. The checks and the click are queued to run 50
        // ms into that loop, and the timer's context is w.
        QTimer::singleShot(50, &w, [&] {
            sShownText = dock.m_sText;
            bShownDeGhost = w.m_pDeGhostGroup->isChecked();
            QTest::mouseClick(w.m_pConfirmButton, Qt::LeftButton);
        });
        // Returns once the confirm button closes the window.
        w.exec();
        QCOMPARE(sShownText, QStringLiteral("HDRRAWDevelopmentWindow VERSION_NORMAL"));
        QVERIFY(bShownDeGhost);
        // Closing gives the dock back the text it had before the window opened.
        QCOMPARE(dock.m_sText, QStringLiteral("start page"));
        QCOMPARE(closed.count(), 1);
        QVERIFY(!w.isVisible());
        // Escape closes too.
        QTimer::singleShot(50, &w, [&] { QTest::keyClick(&w, Qt::Key_Escape); });
        w.exec();
        QCOMPARE(closed.count(), 2);
    }

    // The window as the program shows it, with the application style sheet. With
    // BRIVANTO_SCREENSHOT_DIR set the picture is saved there for a look.
    void grabWithStyleSheet()
    {
        QWidget host;
        // The style sheet is set on the host, so the child window inherits it as it would in the
        // program.
        setStyleSheetFromCSS(&host);
        QVERIFY(!host.styleSheet().isEmpty());
        HDRRAWDevelopmentWindow w(&host);
        // Row 7 is the 5000 K preset, so the number is visible in the shot.
        w.m_pWhiteBalanceList->setCurrentRow(7);
        w.show();
        QVERIFY(QTest::qWaitForWindowExposed(&w));
        const QImage shot = w.grab().toImage();
        QVERIFY(shot.width() >= 640);
        // The pixel just inside the bottom-left corner must be dark (lightness under 100) under
        // the style sheet.
        QCOMPARE(shot.pixelColor(1, shot.height() - 2).lightness() < 100, true);
        // The preset rows keep their colours under the style sheet: candle light warm, the
        // northern sky cool.
        const QImage list = w.m_pWhiteBalanceList->viewport()->grab().toImage();
        auto rowColour = [&](int iRow) {
            const QRect r = w.m_pWhiteBalanceList->visualItemRect(w.m_pWhiteBalanceList->item(iRow));
            // Samples 10 pixels in from the row's right edge at its vertical centre, where the
            // preset colour shows and the text does not.
            return list.pixelColor(r.right() - 10, r.center().y());
        };
        // The margins of 20 and 10 require a clear tint, not just a rounding difference.
        QVERIFY(rowColour(1).red() > rowColour(1).blue() + 20);
        QVERIFY(rowColour(13).blue() > rowColour(13).red() + 10);
        // Without the variable set, nothing is written.
        const QByteArray dir = qgetenv("BRIVANTO_SCREENSHOT_DIR");
        if (!dir.isEmpty())
            QVERIFY(shot.save(QString::fromLocal8Bit(dir) + "/HDRRAWDevelopmentWindow.png"));
        w.close();
    }
};

// QTEST_MAIN creates the application object and runs every case. The moc include is needed because
// the Q_OBJECT class is defined in this source file.
QTEST_MAIN(TestHDRRAWDevelopmentWindow)
#include "test_hdrrawdevelopmentwindow.moc"
