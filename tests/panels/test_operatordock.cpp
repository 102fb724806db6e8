// The HDR operator panel: the catalogue it lists, the slider pages, the parameter block,
// the built-in presets and smoothing levels, when it reports a change, and its project keys.
#include "panels/hdroperatordockwidget.h"

#include "kernels/KQ_calccl.h"
#include "kernels/weightmaps.h"
#include "widgets/hdrslider.h"

#include <QApplication>
#include <QComboBox>
#include <QContextMenuEvent>
#include <QDomDocument>
#include <QFile>
#include <QGroupBox>
#include <QMainWindow>
#include <QMenu>
#include <QSettings>
#include <QSignalSpy>
#include <QSpinBox>
#include <QStackedWidget>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>
#include <QVBoxLayout>

#include <memory>

// A parent with the main window's slot, counting what reaches it from the panels it watches.
class OperatorHost : public QMainWindow
{
    Q_OBJECT

public:
    // Counts every operatorUpdated that reaches the host through the connection made in Watch.
    // Tests compare it with 0 or 2, or set it back to 0, to see whether emissions got through to
    // the main-window slot.
    int m_iUpdates = 0;
    // Call it right after a panel is built, before any reset, so that every later emission of the
    // panel is counted in m_iUpdates.
    void Watch(HDROperatorDockWidget* pPanel)
    {
        connect(pPanel, &HDROperatorDockWidget::operatorUpdated, this, &OperatorHost::operatorUpdated);
    }

public slots:
    void operatorUpdated() { ++m_iUpdates; }
};

namespace
{
// Expected list texts in catalogue row order. The entry of kKernels at the same index is the
// kernel name that row stores under Qt::UserRole.
const char* const kNames[7] = {"Durchschnitt", "Entropie", "Luminanz Distanz", "Farbmix",
                               "Luminanz Entropie", "Luminanz RGB", "lineare Luminanz"};
const char* const kKernels[7] = {"KQ_calcPixelHDRaverage",    "KQ_calcPixelFastHDRentropy", "KQ_calcPixelFastHDRdistance",
                                 "KQ_calcPixelFastHDRrgrbgb", "KQ_calcPixelHDRlumentropy",  "KQ_calcPixelHDRlumrgb",
                                 "KQ_calcPixelHDRlinear"};

// A move of the slider as the user makes it: a new value, then the user's signal.
void UserMove(HDRSlider* pSlider, int iValue)
{
    // The value is set before valueUpdated is emitted, so whatever the panel does on that signal
    // already reads the new value. Tests that want only a value change, without the user's signal,
    // call SetValueInt alone.
    pSlider->SetValueInt(iValue);
    emit pSlider->valueUpdated();
}

// The panel as the main window leaves it after construction.
std::unique_ptr<HDROperatorDockWidget> MakeReadyPanel(OperatorHost& host)
{
    // The host is the parent, and Watch connects it before the blocker is set up. The connection
    // therefore exists, but the emissions of ResetAllValues are swallowed;
    // stateAfterTheMainWindowsReset checks this with m_iUpdates == 0.
    auto pPanel = std::make_unique<HDROperatorDockWidget>("HDR Algorithmen", &host);
    host.Watch(pPanel.get());
    // The blocker lasts until the function returns, so it covers only ResetAllValues; the returned
    // panel emits normally.
    const QSignalBlocker block(pPanel.get());
    pPanel->ResetAllValues();
    return pPanel;
}

// Walks the layout of the operator's page from top to bottom. Each HDRSlider is matched back to
// its slot by comparing it with panel.Slider(iRow, s), and the slot numbers come out as strings in
// page order; other layout items are skipped. For row 1 the result is {"2", "4", "3"}.
QStringList SliderTitlesOnPage(HDROperatorDockWidget& panel, int iRow)
{
    QStringList titles;
    QLayout* pLayout = panel.ParameterStack()->widget(iRow)->layout();
    for (int i = 0; i < pLayout->count(); ++i)
        if (auto* pSlider = qobject_cast<HDRSlider*>(pLayout->itemAt(i)->widget()))
            for (int s = 0; s < HDROperatorDockWidget::SlotCount; ++s)
                if (panel.Slider(iRow, s) == pSlider)
                    titles << QString::number(s);
    return titles;
}
}  // namespace

class TestOperatorDock : public QObject
{
    Q_OBJECT

private slots:
    // Runs before every test function. It restores the resource catalogue because
    // emptyOrBrokenCatalogue and slotsFollowElementPositionNotOrder point the static path at
    // temporary files, and each panel reads the path when it is constructed.
    void init() { HDROperatorDockWidget::s_strCataloguePath = QStringLiteral(":/operators/HDROperators.xml"); }

    // Uses a panel straight from its constructor, without ResetAllValues, so the start state and
    // the absence of any emission during construction can be checked.
    void catalogueListsSevenOperators()
    {
        OperatorHost host;
        HDROperatorDockWidget panel("HDR Algorithmen", &host);
        host.Watch(&panel);
        // Construction registers the new panel in the global pointer.
        QCOMPARE(g_pHDROperatorDockWidget, &panel);
        QCOMPARE(panel.OperatorCount(), 7u);
        QCOMPARE(panel.m_pOperatorList->count(), 7);
        for (int r = 0; r < 7; ++r)
        {
            QCOMPARE(panel.m_pOperatorList->item(r)->text(), QString::fromUtf8(kNames[r]));
            QCOMPARE(panel.m_pOperatorList->item(r)->data(Qt::UserRole).toString(), QString(kKernels[r]));
        }
        // One parameter page per listed operator, so page index equals list row.
        QCOMPARE(panel.ParameterStack()->count(), 7);
        // Rows 0..21 of the preset table are offered, in table order.
        QCOMPARE(panel.m_pPresetComboBox->count(), 22);
        for (int r = 0; r < 22; ++r)
            QCOMPARE(panel.m_pPresetComboBox->itemText(r), QString(HDROperatorDockWidget::s_HDRPresets[r].szName));
        // Start state: the first operator, preset entry 4 shown but not applied, the
        // smoothing combo empty, both group titles blank, the preset group hidden.
        QCOMPARE(panel.m_pOperatorList->currentRow(), 0);
        QCOMPARE(panel.GetKernelName(), QString("KQ_calcPixelHDRaverage"));
        QCOMPARE(panel.m_pPresetComboBox->currentIndex(), 4);
        QCOMPARE(panel.m_pSmoothingComboBox->count(), 0);
        QVERIFY(panel.m_pParameterGroupBox->title().isEmpty());
        QVERIFY(panel.m_pSmoothingGroupBox->title().isEmpty());
        QVERIFY(panel.m_pPresetGroupBox->isHidden());
        // Building the panel, with its selection of row 0 and preset entry 4, reports nothing to
        // the host.
        QCOMPARE(host.m_iUpdates, 0);
    }

    // Each row gives an operator row, the slots that hold a slider, and the expected page order
    // from SliderTitlesOnPage.
    void slidersAndParameterBlockPerOperator_data()
    {
        QTest::addColumn<int>("row");
        QTest::addColumn<QList<int>>("sliderSlots");
        QTest::addColumn<QStringList>("pageOrder");
        // Sliders by slot, and the page from top to bottom: Entrauschung (2), Glättung (4),
        // Nacht-Tag (3), Halo-Anpassung (1); Radius (0) never has one.
        QTest::newRow("Durchschnitt") << 0 << QList<int>{2} << QStringList{"2"};
        QTest::newRow("Entropie") << 1 << QList<int>{2, 3, 4} << QStringList{"2", "4", "3"};
        // Rows 2 to 6 share the same four sliders and the same page order.
        for (int r = 2; r < 7; ++r)
            QTest::newRow(kNames[r]) << r << QList<int>{1, 2, 3, 4} << QStringList{"2", "4", "3", "1"};
    }

    void slidersAndParameterBlockPerOperator()
    {
        QFETCH(int, row);
        QFETCH(QList<int>, sliderSlots);
        QFETCH(QStringList, pageOrder);
        OperatorHost host;
        HDROperatorDockWidget panel("HDR Algorithmen", &host);
        host.Watch(&panel);
        // Slider returns null for a slot without a slider, so this checks that exactly the listed
        // slots have one.
        for (int s = 0; s < HDROperatorDockWidget::SlotCount; ++s)
            QCOMPARE(panel.Slider(row, s) != nullptr, sliderSlots.contains(s));
        QCOMPARE(SliderTitlesOnPage(panel, row), pageOrder);

        // Catalogue defaults, then distinct values: only the slider slots' first floats are set.
        panel.m_pOperatorList->setCurrentRow(row);
        // Catalogue default of each slot, indexed by slot number; it is only read for slots that
        // hold a slider.
        const float kDefaults[5] = {0.01f, 0.5f, 0.0f, 0.5f, 0.5f};
        // Four extra floats, prefilled with 7, reveal any write past ParameterCount.
        float block[HDROperatorDockWidget::ParameterCount + 4];
        std::fill(std::begin(block), std::end(block), 7.0f);
        panel.GetParameterValues(block);
        for (int i = 0; i < HDROperatorDockWidget::ParameterCount; ++i)
        {
            // The block holds 16 floats per slot, and a slot's value is the first of them. For row
            // 0, i = 32 gives s = 2, a slider slot, so the expected value is kDefaults[2] = 0. For
            // i = 16, slot 1 has no slider, so 0 is expected. The other 15 floats of every slot
            // are always 0.
            const int s = i / 16;
            const float expected = (i % 16 == 0 && sliderSlots.contains(s)) ? kDefaults[s] : 0.0f;
            QCOMPARE(block[i], expected);
        }
        for (int i = HDROperatorDockWidget::ParameterCount; i < HDROperatorDockWidget::ParameterCount + 4; ++i)
            QCOMPARE(block[i], 7.0f);  // nothing beyond the 144 floats is written
        // Distinct values per slot, for example 0.1 for slot 1 and 0.4 for slot 4. Reading back
        // block[s * 16] proves that each slider writes to its own slot.
        for (int s : sliderSlots)
            panel.Slider(row, s)->SetValueF(0.1f * float(s));
        panel.GetParameterValues(block);
        for (int s = 0; s < HDROperatorDockWidget::SlotCount; ++s)
            QCOMPARE(block[s * 16], sliderSlots.contains(s) ? 0.1f * float(s) : 0.0f);
    }

    // The Nacht-Tag slider of row 2, slot 3, is checked for range, automatic step, start value,
    // tooltip and tracking. The Halo slider, slot 1, is checked for step and centre value.
    void sliderConstruction()
    {
        OperatorHost host;
        HDROperatorDockWidget panel("HDR Algorithmen", &host);
        host.Watch(&panel);
        HDRSlider* pNight = panel.Slider(2, 3);
        QCOMPARE(pNight->minimum(), -360);
        QCOMPARE(pNight->maximum(), 360);
        QCOMPARE(pNight->singleStep(), 25);  // the automatic step of the range
        QCOMPARE(pNight->GetValueInt(), 0);
        // Tooltips are wrapped in <qt> so Qt renders them as rich text.
        QCOMPARE(pNight->toolTip(), QString("<qt>tooltip Nacht-Tag</qt>"));
        // With tracking off, QAbstractSlider emits valueChanged only when the user releases the
        // handle.
        QVERIFY(!pNight->hasTracking());
        HDRSlider* pHalo = panel.Slider(2, 1);
        QCOMPARE(pHalo->singleStep(), 5);
        // The catalogue default 0.5 shows as the integer value 50.
        QCOMPARE(pHalo->GetValueInt(), 50);
        QCOMPARE(pHalo->GetCenterValueF(), 0.5f);
    }

    // Covers every preset row, including the ones not offered in the combo. First each value goes
    // through a slider and comes back bit for bit; then each offered preset is applied through the
    // combo.
    void everyPresetValueSurvivesTheSliders()
    {
        OperatorHost host;
        HDROperatorDockWidget panel("HDR Algorithmen", &host);
        host.Watch(&panel);
        // Row 2 has sliders in slots 1..4 with the ranges every operator shares.
        for (int r = 0; r < HDROperatorDockWidget::PresetCount; ++r)
            for (int s = 1; s < 5; ++s)
            {
                HDRSlider* pSlider = panel.Slider(2, s);
                // Preset layout: fValues[0] is the operator row (see below) and slot s is stored
                // at fValues[s + 1]. For example, Glättung in slot 4 is fValues[5].
                const float f = HDROperatorDockWidget::s_HDRPresets[r].fValues[s + 1];
                pSlider->SetValueF(f);
                QVERIFY2(pSlider->GetValueF() == f, qPrintable(QString("row %1 slot %2").arg(r).arg(s)));
            }
        // Applied through the combo, every offered preset is its own preset afterwards.
        for (int r = 1; r < panel.m_pPresetComboBox->count(); ++r)
        {
            panel.m_pPresetComboBox->setCurrentIndex(r);
            QCOMPARE(panel.m_pPresetComboBox->currentIndex(), r);
            // The row is stored as a float and truncated here; applying a preset selects that
            // operator.
            QCOMPARE(panel.m_pOperatorList->currentRow(), int(HDROperatorDockWidget::s_HDRPresets[r].fValues[0]));
            // Right after it is applied, a preset must match the values it set. A lossy slider
            // would make IsChangedToPreset true.
            QVERIFY2(!panel.IsChangedToPreset(), HDROperatorDockWidget::s_HDRPresets[r].szName);
        }
    }

    // Checks the panel as MakeReadyPanel leaves it, that is, after a blocked ResetAllValues.
    void stateAfterTheMainWindowsReset()
    {
        OperatorHost host;
        auto pPanel = MakeReadyPanel(host);
        HDROperatorDockWidget& panel = *pPanel;
        QCOMPARE(host.m_iUpdates, 0);
        // ResetAllValues selects row 1, which is the operator of preset entry 4; ResetPreset also
        // lands on row 1 in emissionRules.
        QCOMPARE(panel.m_pOperatorList->currentRow(), 1);
        QCOMPARE(panel.m_pParameterGroupBox->title(), QString("Entropie"));
        QCOMPARE(panel.m_pSmoothingGroupBox->title(), QString("Entropie Glättung"));
        QCOMPARE(panel.m_pSmoothingComboBox->count(), 5);
        // The smoothing combo shows the level that matches row 1's Glättung value after the reset.
        QCOMPARE(panel.m_pSmoothingComboBox->currentText(), QString("weich"));
        QCOMPARE(panel.m_pPresetComboBox->currentIndex(), 4);
        QVERIFY(!panel.IsChangedToPreset());
        // A new project: entry 4 is current already, so nothing happens.
        panel.ResetPreset();
        QCOMPARE(host.m_iUpdates, 0);
    }

    // Row 0 has no Glättung slider (slot 4), so its smoothing combo holds only "individuell" and
    // is disabled. Every other row offers "individuell" plus four levels.
    void smoothingLevelsPerOperator()
    {
        OperatorHost host;
        auto pPanel = MakeReadyPanel(host);
        HDROperatorDockWidget& panel = *pPanel;
        panel.m_pOperatorList->setCurrentRow(0);
        QVERIFY(!panel.m_pSmoothingComboBox->isEnabled());
        QCOMPARE(panel.m_pSmoothingComboBox->count(), 1);
        QCOMPARE(panel.m_pSmoothingComboBox->itemText(0), QString("individuell"));
        // The data -1 marks "individuell" as carrying no level value.
        QCOMPARE(panel.m_pSmoothingComboBox->itemData(0).toFloat(), -1.0f);
        // Levels 1 to 4 per row; combo index i + 1 holds expected[r][i]. Rows 1 and 2 run from 0
        // to 0.75, rows 3 to 6 from 0.1 to 1.0.
        const QList<float> expected[7] = {{}, {0, 0.25f, 0.5f, 0.75f}, {0, 0.25f, 0.5f, 0.75f}, {0.1f, 0.25f, 0.5f, 1.0f},
                                          {0.1f, 0.25f, 0.5f, 1.0f},    {0.1f, 0.25f, 0.5f, 1.0f}, {0.1f, 0.25f, 0.5f, 1.0f}};
        for (int r = 1; r < 7; ++r)
        {
            panel.m_pOperatorList->setCurrentRow(r);
            QVERIFY(panel.m_pSmoothingComboBox->isEnabled());
            QCOMPARE(panel.m_pSmoothingComboBox->count(), 5);
            for (int i = 0; i < 4; ++i)
                QCOMPARE(panel.m_pSmoothingComboBox->itemData(i + 1).toFloat(), expected[r][i]);
        }
        float levels[4];
        // The static function fills four levels from an integer argument; these two calls pin one
        // entry each.
        HDROperatorDockWidget::SmoothingLevels(11, levels);
        QCOMPARE(levels[2], 0.07f);
        HDROperatorDockWidget::SmoothingLevels(10, levels);
        QCOMPARE(levels[3], 0.75f);
        // "sehr weich" of Entropie is 1, beyond its last level 0.75.
        panel.m_pPresetComboBox->setCurrentIndex(5);
        QCOMPARE(panel.m_pSmoothingComboBox->currentIndex(), 0);
        // Preset 3's Glättung equals a level, so the combo follows it to "normal".
        panel.m_pPresetComboBox->setCurrentIndex(3);
        QCOMPARE(panel.m_pSmoothingComboBox->currentText(), QString("normal"));
    }

    void emissionRules()
    {
        OperatorHost host;
        auto pPanel = MakeReadyPanel(host);
        HDROperatorDockWidget& panel = *pPanel;
        // The spy and the host counter see the same emissions; the host count confirms they pass
        // through the connection.
        QSignalSpy spy(&panel, &HDROperatorDockWidget::operatorUpdated);

        // A preset of another operator: the row change and the preset itself.
        panel.m_pPresetComboBox->setCurrentIndex(8);  // LumDist weich
        QCOMPARE(spy.count(), 2);
        QCOMPARE(host.m_iUpdates, 2);
        // Preset 8 selected row 2, so the sliders used below, such as Slider(2, 1), belong to the
        // current operator.
        QCOMPARE(panel.GetKernelName(), QString("KQ_calcPixelFastHDRdistance"));
        // A preset of the current operator: once.
        panel.m_pPresetComboBox->setCurrentIndex(7);
        QCOMPARE(spy.count(), 3);
        float block[144];
        panel.GetParameterValues(block);
        QCOMPARE(block[4 * 16], 0.25f);  // the change is readable when the signal arrives

        // "HDR Preset custom" applies nothing.
        panel.m_pPresetComboBox->setCurrentIndex(0);
        QCOMPARE(spy.count(), 3);
        float after[144];
        panel.GetParameterValues(after);
        // Selecting the custom entry leaves all 144 floats as they were.
        QVERIFY(std::equal(block, block + 144, after));

        // The user moves a slider of the current operator: once, and the preset is custom.
        panel.m_pPresetComboBox->setCurrentIndex(7);
        spy.clear();
        UserMove(panel.Slider(2, 1), 30);
        QCOMPARE(spy.count(), 1);
        QCOMPARE(panel.m_pPresetComboBox->currentIndex(), 0);
        // Back to the preset's values by hand does not bring the preset back.
        UserMove(panel.Slider(2, 1), 50);
        QCOMPARE(panel.m_pPresetComboBox->currentIndex(), 0);

        // "individuell" does nothing; a level sets Glättung, keeps custom and reports once.
        spy.clear();
        // Index 0, "individuell", applies nothing. Index 4 is row 2's last level, so Glättung
        // becomes 0.75 (expected[2][3]).
        panel.m_pSmoothingComboBox->setCurrentIndex(0);
        QCOMPARE(spy.count(), 0);
        panel.m_pSmoothingComboBox->setCurrentIndex(4);
        QCOMPARE(spy.count(), 1);
        QCOMPARE(panel.Slider(2, 4)->GetValueF(), 0.75f);
        QCOMPARE(panel.m_pPresetComboBox->currentIndex(), 0);

        // A smoothing level that equals the preset's value still leaves the preset.
        panel.m_pPresetComboBox->setCurrentIndex(7);  // Glättung 0.25
        spy.clear();
        panel.m_pSmoothingComboBox->setCurrentIndex(1);  // scharf 0
        // Picking a level counts as a user change even when its value is the preset's own.
        QCOMPARE(panel.m_pPresetComboBox->currentIndex(), 0);
        QCOMPARE(spy.count(), 1);

        // Another operator by the user: once, and the preset goes to custom.
        panel.m_pPresetComboBox->setCurrentIndex(8);
        spy.clear();
        // The user's row change emits once; the group title and the stacked page follow row 3.
        panel.m_pOperatorList->setCurrentRow(3);
        QCOMPARE(spy.count(), 1);
        QCOMPARE(panel.m_pPresetComboBox->currentIndex(), 0);
        QCOMPARE(panel.m_pParameterGroupBox->title(), QString("Farbmix"));
        QCOMPARE(panel.ParameterStack()->currentIndex(), 3);

        // ResetPreset from another state applies entry 4: row change plus the preset.
        spy.clear();
        // From custom on row 3, entry 4 is applied. That emits once for the switch to row 1 and
        // once for the preset.
        panel.ResetPreset();
        QCOMPARE(spy.count(), 2);
        QCOMPARE(panel.m_pOperatorList->currentRow(), 1);

        // With the panel's signals blocked nothing reaches the main window.
        host.m_iUpdates = 0;
        {
            const QSignalBlocker block(&panel);
            panel.m_pPresetComboBox->setCurrentIndex(20);
            panel.ResetAllValues();
        }
        QCOMPARE(host.m_iUpdates, 0);
        // ResetAllValues from another row reports the row change once when live.
        panel.m_pOperatorList->setCurrentRow(5);
        spy.clear();
        panel.ResetAllValues();
        QCOMPARE(spy.count(), 1);
        QCOMPARE(panel.m_pOperatorList->currentRow(), 1);
    }

    // A reset through the list's context action or a double click restores the catalogue defaults
    // of that item's operator only. For example, the Halo slider of row 3 goes from 80 back to 50.
    // The current row and its sliders stay untouched, and there is one emission per reset.
    void resetOfAnItemThatIsNotCurrent()
    {
        OperatorHost host;
        auto pPanel = MakeReadyPanel(host);
        HDROperatorDockWidget& panel = *pPanel;
        // Set directly, so neither the spy nor the preset is involved; the spy is only created
        // afterwards.
        panel.Slider(3, 1)->SetValueInt(80);
        panel.Slider(1, 2)->SetValueInt(40);
        QSignalSpy spy(&panel, &HDROperatorDockWidget::operatorUpdated);
        emit panel.m_pOperatorList->itemContextResetClicked(panel.m_pOperatorList->item(3));
        QCOMPARE(panel.Slider(3, 1)->GetValueInt(), 50);
        QCOMPARE(panel.Slider(1, 2)->GetValueInt(), 40);  // the current operator keeps its values
        QCOMPARE(spy.count(), 1);
        QCOMPARE(panel.m_pOperatorList->currentRow(), 1);
        // A double click resets the same way.
        emit panel.m_pOperatorList->itemDoubleClicked(panel.m_pOperatorList->item(1));
        // Slot 2's default is 0 (kDefaults[2]), so the 40 set above is gone.
        QCOMPARE(panel.Slider(1, 2)->GetValueInt(), 0);
        QCOMPARE(spy.count(), 2);
        // A reset request without an item does nothing.
        emit panel.m_pOperatorList->itemContextResetClicked(nullptr);
        QCOMPARE(spy.count(), 2);
    }

    // Uses a real, shown window because the context menu pops up on screen. A single-shot timer
    // closes any active popup; iLooks counts the timer's runs and iMenus counts the popups it
    // found and closed.
    void contextMenuOnlyOverAnItem()
    {
        OperatorHost host;
        auto pPanel = MakeReadyPanel(host);
        _QListWidgetWithContextMenu* pList = pPanel->m_pOperatorList;
        host.addDockWidget(Qt::LeftDockWidgetArea, pPanel.get());
        pPanel->show();
        host.show();
        QVERIFY(QTest::qWaitForWindowExposed(&host));
        int iMenus = 0;
        int iLooks = 0;
        auto closeMenu = [&iMenus, &iLooks] {
            ++iLooks;
            if (QWidget* pPopup = QApplication::activePopupWidget())
            {
                ++iMenus;
                pPopup->close();
            }
        };
        const QPoint itemPos = pList->visualItemRect(pList->item(2)).center();
        // Armed before the event is sent: if the event opens a menu that runs its own loop,
        // sendEvent returns only after this timer closes it.
        QTimer::singleShot(50, closeMenu);
        QContextMenuEvent overItem(QContextMenuEvent::Mouse, itemPos, pList->viewport()->mapToGlobal(itemPos));
        QApplication::sendEvent(pList->viewport(), &overItem);
        QCOMPARE(iMenus, 1);
        // The list remembers the item under the event so the reset action can report it
        // afterwards.
        QCOMPARE(pList->m_pContextItem, pList->item(2));
        // The reset action reports the item under the menu.
        QSignalSpy spy(pList, &_QListWidgetWithContextMenu::itemContextResetClicked);
        pList->m_pResetAction->trigger();
        QCOMPARE(spy.count(), 1);
        QCOMPARE(spy.at(0).at(0).value<QListWidgetItem*>(), pList->item(2));

        // A point near the bottom of the viewport; itemAt confirms that no item lies there before
        // the event relies on it.
        const QPoint emptyPos(5, pList->viewport()->height() - 2);
        QVERIFY(!pList->itemAt(emptyPos));
        QTimer::singleShot(50, closeMenu);
        QContextMenuEvent overNothing(QContextMenuEvent::Mouse, emptyPos, pList->viewport()->mapToGlobal(emptyPos));
        QApplication::sendEvent(pList->viewport(), &overNothing);
        // The timer has looked for a menu (one opened later than the event would be seen too).
        QTRY_COMPARE(iLooks, 2);
        QCOMPARE(iMenus, 1);
        // An event over empty space clears the remembered item, so a later reset action has
        // nothing to report.
        QVERIFY(!pList->m_pContextItem);
    }

    // Hovering an item sets the list's tooltip to the marked text "tooltip " plus that row's
    // kernel name.
    void hoverToolTipNamesTheKernel()
    {
        OperatorHost host;
        HDROperatorDockWidget panel("HDR Algorithmen", &host);
        host.Watch(&panel);
        emit panel.m_pOperatorList->itemEntered(panel.m_pOperatorList->item(0));
        QCOMPARE(panel.m_pOperatorList->toolTip(), QString("<qt>tooltip KQ_calcPixelHDRaverage</qt>"));
    }

    void presetComboWithoutCurrentEntryIsCustom()
    {
        OperatorHost host;
        auto pPanel = MakeReadyPanel(host);
        HDROperatorDockWidget& panel = *pPanel;
        QSignalSpy spy(&panel, &HDROperatorDockWidget::operatorUpdated);
        float before[144], after[144];
        panel.GetParameterValues(before);
        // Index -1 selects no entry. Nothing is applied and nothing emitted, but the panel counts
        // as changed and saves preset 0.
        panel.m_pPresetComboBox->setCurrentIndex(-1);  // as the batch window can leave it
        QCOMPARE(spy.count(), 0);
        panel.GetParameterValues(after);
        QVERIFY(std::equal(before, before + 144, after));
        QVERIFY(panel.IsChangedToPreset());
        QTemporaryDir dir;
        {
            QSettings settings(dir.filePath("p.ini"), QSettings::IniFormat);
            panel.SaveProject(settings, QString());
            QCOMPARE(settings.value("OperatorDock/Preset").toInt(), 0);
        }
        // A user move while no entry is selected puts the combo on the custom entry 0.
        UserMove(panel.Slider(1, 2), 20);
        QCOMPARE(panel.m_pPresetComboBox->currentIndex(), 0);
    }

    void projectKeys()
    {
        QTemporaryDir dir;
        const QString path = dir.filePath("project.ini");
        OperatorHost host;
        {
            auto pPanel = MakeReadyPanel(host);
            QSettings settings(path, QSettings::IniFormat);
            pPanel->SaveProject(settings, dir.path());
            settings.sync();
            // After the reset the project stores preset 4 and operator row 1.
            QCOMPARE(settings.value("OperatorDock/Preset").toInt(), 4);
            QCOMPARE(settings.value("OperatorDock/Operator").toInt(), 1);
            settings.beginGroup("OperatorDock");
            QStringList keys = settings.allKeys();
            keys.removeAll("Preset");
            keys.removeAll("Operator");
            // One key per slider: 1 for row 0, 3 for row 1 and 4 for each of rows 2 to 6, so 1 + 3
            // + 20 = 24. Keys are named Operator%04d/Parameter%04d by row and slot; slot 0 never
            // has a slider, so it has no key.
            QCOMPARE(keys.size(), 24);
            QVERIFY(keys.contains("Operator0001/Parameter0004"));
            QVERIFY(keys.contains("Operator0000/Parameter0002"));
            QVERIFY(!keys.contains("Operator0000/Parameter0000"));
            settings.endGroup();
            // Parameters are written as float variants, not as text.
            QCOMPARE(settings.value("OperatorDock/Operator0001/Parameter0004").typeId(), int(QMetaType::Float));
        }
        // Round trip of a changed state into a fresh panel.
        {
            auto pPanel = MakeReadyPanel(host);
            // Preset 14, a user move (which makes the preset custom) and a direct slider change
            // leave row 4 current, with values that differ from every default.
            pPanel->m_pPresetComboBox->setCurrentIndex(14);
            UserMove(pPanel->Slider(4, 3), 150);
            pPanel->Slider(6, 1)->SetValueInt(35);
            QSettings settings(path, QSettings::IniFormat);
            pPanel->SaveProject(settings, dir.path());
        }
        {
            QSettings settings(path, QSettings::IniFormat);
            auto pPanel = MakeReadyPanel(host);
            QSignalSpy spy(pPanel.get(), &HDROperatorDockWidget::operatorUpdated);
            // Loading emits nothing. It restores the row, the custom preset and both slider
            // values, and it updates the group title and the smoothing combo to match.
            pPanel->LoadProject(settings, dir.path());
            QCOMPARE(spy.count(), 0);
            QCOMPARE(pPanel->m_pOperatorList->currentRow(), 4);
            QCOMPARE(pPanel->m_pPresetComboBox->currentIndex(), 0);
            QCOMPARE(pPanel->Slider(4, 3)->GetValueInt(), 150);
            QCOMPARE(pPanel->Slider(6, 1)->GetValueInt(), 35);
            QCOMPARE(pPanel->m_pParameterGroupBox->title(), QString("Luminanz Entropie"));
            QCOMPARE(pPanel->m_pSmoothingComboBox->currentText(), QString("weich"));
        }
        // Floats written as text load as well.
        {
            QSettings settings(path, QSettings::IniFormat);
            // A value stored as text still converts to the slider's float. Operator is set to 6 so
            // that this row is current.
            settings.setValue("OperatorDock/Operator0006/Parameter0001", QString("0.25"));
            settings.setValue("OperatorDock/Operator", 6);
            auto pPanel = MakeReadyPanel(host);
            pPanel->LoadProject(settings, dir.path());
            QCOMPARE(pPanel->Slider(6, 1)->GetValueF(), 0.25f);
        }
        // Without any key: every slider at its minimum, row 0, preset entry 0.
        {
            // An empty file leaves every slider at its range minimum, not at the catalogue
            // default, with row 0 and preset 0.
            QSettings settings(dir.filePath("empty.ini"), QSettings::IniFormat);
            auto pPanel = MakeReadyPanel(host);
            pPanel->LoadProject(settings, dir.path());
            QCOMPARE(pPanel->m_pOperatorList->currentRow(), 0);
            QCOMPARE(pPanel->m_pPresetComboBox->currentIndex(), 0);
            for (unsigned r = 0; r < 7; ++r)
                for (int s = 0; s < 9; ++s)
                    if (HDRSlider* pSlider = pPanel->Slider(r, s))
                        QCOMPARE(pSlider->GetValueInt(), pSlider->minimum());
        }
        // Rows and presets outside the tables fall back to the first entry.
        {
            QSettings settings(dir.filePath("bad.ini"), QSettings::IniFormat);
            // Row 42 and preset 99 both lie outside the tables, so row 0 and preset entry 0 are
            // used and the first kernel becomes current.
            settings.setValue("OperatorDock/Operator", 42);
            settings.setValue("OperatorDock/Preset", 99);
            auto pPanel = MakeReadyPanel(host);
            pPanel->LoadProject(settings, dir.path());
            QCOMPARE(pPanel->m_pOperatorList->currentRow(), 0);
            QCOMPARE(pPanel->m_pPresetComboBox->currentIndex(), 0);
            QCOMPARE(pPanel->GetKernelName(), QString("KQ_calcPixelHDRaverage"));
        }
    }

    // The three catalogue cases are a missing file, a parse error, and a catalogue with nothing to
    // offer. In the last, A is invisible, B's version 201 is above the limit of 200, and C has no
    // visible attribute.
    void emptyOrBrokenCatalogue_data()
    {
        QTest::addColumn<QByteArray>("content");
        QTest::newRow("missing") << QByteArray();
        QTest::newRow("parse error") << QByteArray("<operators><operator visible=\"1\" version=\"0\"");
        QTest::newRow("nothing listed")
            << QByteArray("<operators><operator visible=\"0\" version=\"0\" name=\"A\" kernel=\"KQ_calcPixelHDRaverage\">"
                          "<parameter visible=\"1\" order=\"0\" type=\"slider\" name=\"x\" min=\"0\" max=\"100\" "
                          "default=\"0.5\" grating=\"1\"/></operator>"
                          "<operator visible=\"1\" version=\"201\" name=\"B\" kernel=\"KQ_calcPixelHDRaverage\"/>"
                          "<operator version=\"0\" name=\"C\" kernel=\"KQ_calcPixelHDRaverage\"/></operators>");
    }

    // With no operator listed, every public call must work and emit nothing. The preset combo
    // keeps only its custom entry, the parameter block is all zeros, and the panel counts as
    // changed.
    void emptyOrBrokenCatalogue()
    {
        QFETCH(QByteArray, content);
        QTemporaryDir dir;
        const QString path = dir.filePath("HDROperators.xml");
        // For the missing case no file is written, so the path does not exist.
        if (!content.isEmpty())
        {
            QFile file(path);
            QVERIFY(file.open(QIODevice::WriteOnly));
            file.write(content);
        }
        HDROperatorDockWidget::s_strCataloguePath = path;
        OperatorHost host;
        HDROperatorDockWidget panel("HDR Algorithmen", &host);
        host.Watch(&panel);
        QCOMPARE(panel.OperatorCount(), 0u);
        QCOMPARE(panel.m_pOperatorList->count(), 0);
        QCOMPARE(panel.m_pPresetComboBox->count(), 1);
        QVERIFY(panel.GetKernelName().isEmpty());
        float block[144];
        std::fill(std::begin(block), std::end(block), 3.0f);
        panel.GetParameterValues(block);
        QVERIFY(std::all_of(std::begin(block), std::end(block), [](float f) { return f == 0.0f; }));
        panel.ResetAllValues();
        panel.ResetPreset();
        panel.ResetValues(0);
        QVERIFY(panel.IsChangedToPreset());
        QSettings settings(dir.filePath("p.ini"), QSettings::IniFormat);
        panel.SaveProject(settings, QString());
        panel.LoadProject(settings, QString());
        QCOMPARE(host.m_iUpdates, 0);
    }

    // A parameter's slot is its position among the operator's parameter elements, while the order
    // attribute only sets its place on the page. First (order 1) is slot 0 with default 0.3;
    // second (order 0) is slot 1 with 0.6 and sits above it. The third, whose order 7 is outside
    // the range, and the fourth, typed knob, get no slider.
    void slotsFollowElementPositionNotOrder()
    {
        // Two parameters with their orders swapped and one order outside 0..n-1.
        QTemporaryDir dir;
        const QString path = dir.filePath("HDROperators.xml");
        QFile file(path);
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.write("<operators><operator visible=\"1\" version=\"0\" name=\"A\" kernel=\"K\">"
                   "<parameter visible=\"1\" order=\"1\" type=\"slider\" name=\"first\" min=\"0\" max=\"10\" default=\"0.3\" grating=\"1\"/>"
                   "<parameter visible=\"1\" order=\"0\" type=\"slider\" name=\"second\" min=\"0\" max=\"10\" default=\"0.6\" grating=\"1\"/>"
                   "<parameter visible=\"1\" order=\"7\" type=\"slider\" name=\"third\" min=\"0\" max=\"10\" default=\"0.6\" grating=\"1\"/>"
                   "<parameter visible=\"1\" order=\"2\" type=\"knob\" name=\"fourth\" min=\"0\" max=\"10\" default=\"0.6\" grating=\"1\"/>"
                   "</operator></operators>");
        file.close();
        HDROperatorDockWidget::s_strCataloguePath = path;
        OperatorHost host;
        HDROperatorDockWidget panel("HDR Algorithmen", &host);
        host.Watch(&panel);
        QCOMPARE(panel.OperatorCount(), 1u);
        QVERIFY(panel.Slider(0, 0) && panel.Slider(0, 1));
        QVERIFY(!panel.Slider(0, 2) && !panel.Slider(0, 3));
        // Slot 1, with order 0, comes first on the page.
        QCOMPARE(SliderTitlesOnPage(panel, 0), (QStringList{"1", "0"}));
        float block[144];
        panel.GetParameterValues(block);
        QCOMPARE(block[0], 0.3f);
        QCOMPARE(block[16], 0.6f);
        // One operator only: ResetAllValues selects row 0.
        panel.ResetAllValues();
        QCOMPARE(panel.m_pOperatorList->currentRow(), 0);
    }

    // Every kernel the catalogue names is a kernel of the registry; the offered ones can fuse.
    void catalogueKernelsAreRegisteredWeightKernels()
    {
        QFile file(QStringLiteral(":/operators/HDROperators.xml"));
        QVERIFY(file.open(QIODevice::ReadOnly));
        QDomDocument doc;
        QVERIFY(doc.setContent(&file));
        const QDomNodeList operators = doc.documentElement().elementsByTagName("operator");
        // The resource catalogue has 13 operator elements, each with 5 parameters. 11 of them name
        // a weight kernel, and the remaining ones must be invisible.
        QCOMPARE(operators.count(), 13);
        int iRunnable = 0;
        for (int i = 0; i < operators.count(); ++i)
        {
            const QDomElement op = operators.at(i).toElement();
            const QByteArray kernel = op.attribute("kernel").toLatin1();
            QVERIFY2(KQ_FindKernel(kernel.constData()), kernel.constData());
            // The same rule that filters the catalogue: visible is "1" and version is at most 200.
            const bool bOffered = op.attribute("visible") == "1" && op.attribute("version").toInt() <= 200;
            if (KQ_IsHDRWeightKernel(kernel.constData()))
                ++iRunnable;
            else  // only the focus-stacking names lack a processor body: never offered
                QVERIFY2(!bOffered && op.attribute("visible") == "0", kernel.constData());
            QCOMPARE(op.elementsByTagName("parameter").count(), 5);
        }
        QCOMPARE(iRunnable, 11);
    }

    // The translatable attribute texts are marked for the translation files.
    void catalogueTextsAreMarkedForTranslation()
    {
        QSet<QString> marked;
        // The marked texts form an array that ends with a null pointer.
        for (const char* const* p = HDROperatorDockWidget::s_szCatalogueTexts; *p; ++p)
            marked.insert(QString::fromUtf8(*p));
        QFile file(QStringLiteral(":/operators/HDROperators.xml"));
        QVERIFY(file.open(QIODevice::ReadOnly));
        QDomDocument doc;
        QVERIFY(doc.setContent(&file));
        const QDomNodeList operators = doc.documentElement().elementsByTagName("operator");
        for (int i = 0; i < operators.count(); ++i)
        {
            const QDomElement op = operators.at(i).toElement();
            QVERIFY2(marked.contains(op.attribute("name")), qPrintable(op.attribute("name")));
            // The kernel's tooltip key is "tooltip " plus the kernel name, the same text the hover
            // tooltip shows.
            QVERIFY(marked.contains("tooltip " + op.attribute("kernel")));
            const QDomNodeList pars = op.elementsByTagName("parameter");
            for (int p = 0; p < pars.count(); ++p)
                for (const char* szAttribute : {"name", "low", "high", "tooltip"})
                    QVERIFY2(marked.contains(pars.at(p).toElement().attribute(szAttribute)), szAttribute);
        }
    }
};

QTEST_MAIN(TestOperatorDock)
#include "test_operatordock.moc"
