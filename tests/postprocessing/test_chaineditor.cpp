// The filter chain editor: every edit of the panel against the chain it shows (stored values,
// the changed flag, the recompute requests), a preset with a step the catalogue does not offer,
// and the panel's project keys.
#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QDoubleSpinBox>
#include <QPushButton>
#include <QSettings>
#include <QSignalSpy>
#include <QGroupBox>
#include <QStackedWidget>
#include <QTemporaryDir>
#include <QTest>

#include <cmath>

#include "services/bundlepaths.h"
#include "calc/KQ_calc.h"
#include "panels/hdrpositionpicker.h"
#include "postprocessing/hdrpostprocessingdockwidget.h"
#include "postprocessing/hdrpostprocesslistwidgets.h"
#include "widgets/hdrcollapsible.h"
#include "widgets/hdrslider.h"

using Panel = HDRPostProcessingDockWidget;

namespace {

// Two slider ranges of very different length: 100 steps here and 13,500 for the temperature. A
// one-step move is therefore a large fraction of one range and a tiny fraction of the other.
const char* const kSharpen = "KQ_calcPixelSharpen";          // slider 0..100, curve, layer
const char* const kTemperature = "KQ_calcPixelColorTemperature";  // slider 1000..14500 K, curve, layer

}  // namespace

// One panel serves every test slot and shows m_Chain, which each test rebuilds through Show. Tests
// that change panel-wide state, such as filter buttons, panorama mode, film mode or gallery
// callbacks, put it back at their end, because later slots run on the same panel.
class TestChainEditor : public QObject
{
    Q_OBJECT

    Panel* m_pPanel = nullptr;
    CPostProcessing m_Chain;

    // Position of a kernel in the panel's catalogue, found by linear search. It is -1 when the
    // catalogue lacks the kernel, which initTestCase rules out for the two kernels used.
    int Index(const char* kernel) const
    {
        for (int k = 0; k < m_pPanel->CatalogueCount(); ++k)
            if (m_pPanel->CatalogueOperator(k).Kernel == QLatin1String(kernel)) return k;
        return -1;
    }
    QListWidgetItem* Item(const char* kernel) const { return m_pPanel->CatalogueItem(Index(kernel)); }
    _QListWidget* List() const { return m_pPanel->ChainList(); }

    // A fresh chain of the given kernels, all active, shown by the panel.
    void Show(std::initializer_list<const char*> kernels)
    {
        // The panel is detached first, so it never refers to m_Chain while the chain is replaced
        // by a fresh one. Steps are then added the way the user adds them. bChanged is cleared
        // last, so each test sees only the effect of its own edits.
        m_pPanel->SetCurrentPostProcessing(nullptr);
        m_Chain = CPostProcessing();
        m_pPanel->SetCurrentPostProcessing(&m_Chain);
        for (const char* k : kernels) m_pPanel->addNewOperator(Item(k));
        m_Chain.bChanged = false;
    }

    // The chain and the list agree row for row.
    void CheckMirror()
    {
        // Each row carries its step's catalogue id under Qt::UserRole, and its check state must
        // equal the step's bActive.
        QCOMPARE(List()->count(), m_Chain.Operators.size());
        for (int i = 0; i < List()->count(); ++i) {
            QCOMPARE(List()->item(i)->data(Qt::UserRole).toUInt(), m_Chain.Operators[i].uiID);
            QCOMPARE(List()->item(i)->checkState() == Qt::Checked, m_Chain.Operators[i].bActive);
        }
    }

private slots:
    void initTestCase()
    {
        // The bundle's film types, so a stored film type has entries to point at.
        BundlePaths::SetBundleFolderOverride(QStringLiteral(BRIVANTO_BUNDLE_DIR));
        // Removal asks for confirmation. Answering yes without a dialog keeps the run unattended;
        // removeRefusedChangesNothing swaps in a no and then restores the yes.
        m_pPanel = new Panel("Expertenmodus", nullptr, {});
        m_pPanel->m_AskQuestion = [](const QString&, const QString&) { return true; };
        QVERIFY(Index(kSharpen) >= 0);
        QVERIFY(Index(kTemperature) >= 0);
    }
    void cleanupTestCase() { delete m_pPanel; }

    // One slider step is a change on a short and on a long range; a report without a move
    // is not, but still asks for a recompute.
    void sliderEdits_data()
    {
        QTest::addColumn<QString>("kernel");
        QTest::addColumn<int>("step");
        QTest::addColumn<bool>("changed");
        // One step of 13,500 changes the stored fraction by about 0.000074, and that still has to
        // count as a change.
        QTest::newRow("0..100, one step") << kSharpen << 1 << true;
        QTest::newRow("1000..14500 K, one step") << kTemperature << 1 << true;
        QTest::newRow("1000..14500 K, twenty steps") << kTemperature << 20 << true;
        QTest::newRow("0..100, no move") << kSharpen << 0 << false;
    }
    void sliderEdits()
    {
        QFETCH(QString, kernel);
        QFETCH(int, step);
        QFETCH(bool, changed);
        Show({kernel.toLatin1().constData()});
        HDRSlider* pSlider = m_pPanel->ParameterSet(Index(kernel.toLatin1().constData())).Sliders[0];
        QSignalSpy spy(m_pPanel, &Panel::updateCurrentPostProcessing);
        // The slider is moved by step positions, then valueUpdated is emitted by hand as a user's
        // move would report it. With step 0 the report arrives without any move.
        pSlider->SetValueInt(pSlider->value() + step);
        emit pSlider->valueUpdated();
        QCOMPARE(m_Chain.bChanged, changed);
        QCOMPARE(spy.count(), 1);
        // The chain stores exactly the slider's fraction.
        QCOMPARE(m_Chain.Operators[0].Parameters[0].pfValues[0], pSlider->GetValueF());
        CheckMirror();
    }

    // A chain that is shown opens at its first step: that step's page with its values, every
    // row's check as stored, the chain untouched and no recompute asked for (only the first
    // page is set up on the way).
    void shownChainOpensAtItsFirstStep_data()
    {
        QTest::addColumn<bool>("lastActive");
        QTest::newRow("last step active") << true;
        QTest::newRow("last step switched off") << false;
    }
    void shownChainOpensAtItsFirstStep()
    {
        QFETCH(bool, lastActive);
        Show({kSharpen, kTemperature});
        m_Chain.Operators[0].Parameters[0].pfValues[0] = 0.25f;
        m_Chain.Operators[1].Parameters[0].pfValues[0] = 0.75f;
        m_Chain.Operators[1].bActive = lastActive;
        const QVector<SOperator> stored = m_Chain.Operators;
        // Detaching and showing again makes the panel set up from the stored values. The spy is
        // attached in between, so any request caused by that set-up would be counted.
        m_pPanel->SetCurrentPostProcessing(nullptr);
        QSignalSpy spy(m_pPanel, &Panel::updateCurrentPostProcessing);
        m_pPanel->SetCurrentPostProcessing(&m_Chain);
        QCOMPARE(List()->currentRow(), 0);
        QVERIFY(!m_pPanel->ParameterArea()->isHidden());
        QCOMPARE(m_pPanel->ParameterArea()->currentIndex(), Index(kSharpen));
        QCOMPARE(m_pPanel->ParameterSet(Index(kSharpen)).Sliders[0]->GetValueF(), 0.25f);
        QCOMPARE(List()->item(1)->checkState() == Qt::Checked, lastActive);
        CheckMirror();
        for (int i = 0; i < stored.size(); ++i) {
            QCOMPARE(m_Chain.Operators[i].bActive, stored[i].bActive);
            QCOMPARE(m_Chain.Operators[i].Parameters[0].pfValues[0], stored[i].Parameters[0].pfValues[0]);
        }
        QVERIFY(!m_Chain.bChanged);
        QCOMPARE(spy.count(), 0);
    }

    // A stored fraction shows at the nearest position, so a saved preset reads back as saved.
    void sliderShowsNearestPosition()
    {
        Show({kTemperature});
        m_Chain.Operators[0].Parameters[0].pfValues[0] = 0.353f;  // as a preset file stores it
        m_pPanel->selectOperator(0);
        HDRSlider* pSlider = m_pPanel->ParameterSet(Index(kTemperature)).Sliders[0];
        // 0.353f as a float is 0.35299998..., just under 0.353, so 13500 · 0.353f is 4765.4998 and
        // rounds to 4765. The slider therefore shows 5765, not 5766.
        QCOMPARE(pSlider->value(), 1000 + int(std::lround(13500.0 * double(0.353f))));
        QSignalSpy spy(m_pPanel, &Panel::updateCurrentPostProcessing);
        // A report at the shown position must not mark the chain changed, even though position
        // 5765 need not map back to exactly 0.353.
        emit pSlider->valueUpdated();
        QVERIFY(!m_Chain.bChanged);
    }

    // The parameter area is as tall as the page of the shown step, not as the catalogue's
    // tallest page, so no empty stretch opens below a short page.
    void areaFollowsTheShownPage()
    {
        // Finds the catalogue page with the largest size hint. The check below needs the sharpen
        // page to be strictly shorter than it.
        int kTallest = 0;
        for (int k = 0; k < m_pPanel->CatalogueCount(); ++k)
            if (m_pPanel->ParameterPage(k)->sizeHint().height() > m_pPanel->ParameterPage(kTallest)->sizeHint().height())
                kTallest = k;
        const int kShort = Index(kSharpen);
        QVERIFY(m_pPanel->ParameterPage(kShort)->sizeHint().height() < m_pPanel->ParameterPage(kTallest)->sizeHint().height());
        Show({kSharpen});
        // Adding the tallest step makes its page current. Selecting row 0 then switches to the
        // sharpen page, and the area's size hint must shrink with it.
        m_pPanel->addNewOperator(m_pPanel->CatalogueItem(kTallest));
        QCOMPARE(m_pPanel->ParameterArea()->sizeHint().height(), m_pPanel->ParameterPage(kTallest)->sizeHint().height());
        m_pPanel->selectOperator(0);
        QCOMPARE(m_pPanel->ParameterArea()->currentIndex(), kShort);
        QCOMPARE(m_pPanel->ParameterArea()->sizeHint().height(), m_pPanel->ParameterPage(kShort)->sizeHint().height());
    }

    void layerEdits()
    {
        Show({kSharpen});
        const Panel::SParameterSet& set = m_pPanel->ParameterSet(Index(kSharpen));
        SOperator& op = m_Chain.Operators[0];
        // The layer parameter is the step's last one, of type 5, with the mode in slot 0 and the
        // opacity in slot 1.
        const int iLayer = op.Parameters.size() - 1;
        QCOMPARE(op.Parameters[iLayer].eType, 5);
        QSignalSpy spy(m_pPanel, &Panel::updateCurrentPostProcessing);
        // Mode index 3 is stored as 3.0 in slot 0. The edit marks the chain changed and asks for
        // one recompute.
        set.LayerCombos[0]->setCurrentIndex(3);
        QVERIFY(m_Chain.bChanged);
        QCOMPARE(spy.count(), 1);
        QCOMPARE(op.Parameters[iLayer].pfValues[0], 3.0f);

        m_Chain.bChanged = false;
        // The stored opacity differs from the spin box's 100.0 by only 0.0005, which is too little
        // to count as a change. The report still asks for a recompute.
        op.Parameters[iLayer].pfValues[1] = 100.0005f;
        emit set.OpacitySpinBoxes[0]->valueChanged(100.0);
        QVERIFY(!m_Chain.bChanged);
        QCOMPARE(spy.count(), 2);
    }

    void inactiveStepEdits()
    {
        Show({kSharpen});
        {
            // Signals are blocked so the row's check mark changes without reaching the panel's
            // handler. The chain's flag is then set by hand to match.
            const QSignalBlocker block(List());
            List()->item(0)->setCheckState(Qt::Unchecked);
        }
        m_Chain.Operators[0].bActive = false;
        m_pPanel->selectOperator(0);
        HDRSlider* pSlider = m_pPanel->ParameterSet(Index(kSharpen)).Sliders[0];
        QSignalSpy spy(m_pPanel, &Panel::updateCurrentPostProcessing);
        // On an inactive step the edit is stored, but it neither marks the chain changed nor asks
        // for a recompute.
        pSlider->SetValueInt(pSlider->value() + 10);
        emit pSlider->valueUpdated();
        QCOMPARE(m_Chain.Operators[0].Parameters[0].pfValues[0], pSlider->GetValueF());
        QVERIFY(!m_Chain.bChanged);
        QCOMPARE(spy.count(), 0);
    }

    void uncheckAndOtherRowChanges()
    {
        Show({kSharpen, kTemperature});
        QSignalSpy spy(m_pPanel, &Panel::updateCurrentPostProcessing);
        // Unchecking through the list switches the step off, marks a change and asks for one
        // recompute. Renaming the row asks for nothing.
        List()->item(1)->setCheckState(Qt::Unchecked);
        QVERIFY(!m_Chain.Operators[1].bActive);
        QVERIFY(m_Chain.bChanged);
        QCOMPARE(spy.count(), 1);
        List()->item(1)->setText("renamed");
        QCOMPARE(spy.count(), 1);
        CheckMirror();
    }

    void upToSelectedRow()
    {
        Show({kSharpen, kTemperature, kSharpen});
        List()->clearSelection();
        List()->item(1)->setSelected(true);
        QSignalSpy spy(m_pPanel, &Panel::updateCurrentPostProcessing);
        // With row 1 selected, this keeps rows 0 and 1 active and switches row 2 off. The
        // all-active button then switches row 2 on again and makes a second request.
        m_pPanel->ChainButton(Panel::eChainUpToThis)->click();
        QCOMPARE(spy.count(), 1);
        QVERIFY(m_Chain.Operators[0].bActive && m_Chain.Operators[1].bActive && !m_Chain.Operators[2].bActive);
        CheckMirror();
        m_pPanel->ChainButton(Panel::eChainAllActive)->click();
        QCOMPARE(spy.count(), 2);
        QVERIFY(m_Chain.Operators[2].bActive);
    }

    void removeThenCheckAnother()
    {
        Show({kSharpen, kTemperature, kSharpen});
        {
            const QSignalBlocker block(List());
            List()->item(2)->setCheckState(Qt::Unchecked);
        }
        m_Chain.Operators[2].bActive = false;
        m_pPanel->selectOperator(0);
        QSignalSpy spy(m_pPanel, &Panel::updateCurrentPostProcessing);
        // Removing row 0 moves the inactive sharpen step from row 2 to row 1, which is the row
        // checked next. Each of the two actions asks for one recompute.
        m_pPanel->removeOperator(List()->item(0));
        QCOMPARE(spy.count(), 1);
        CheckMirror();
        QCOMPARE(m_Chain.Operators[0].Kernel, QString(kTemperature));
        List()->item(1)->setCheckState(Qt::Checked);
        QCOMPARE(spy.count(), 2);
        CheckMirror();
        // Removing the last rows hides the page.
        m_pPanel->removeOperator(List()->item(1));
        m_pPanel->removeOperator(List()->item(0));
        QCOMPARE(List()->count(), 0);
        QVERIFY(m_pPanel->ParameterArea()->isHidden());
    }

    void removeRefusedChangesNothing()
    {
        Show({kSharpen});
        // With the confirmation refused, neither removing one row nor removing all of them changes
        // the chain or the list.
        m_pPanel->m_AskQuestion = [](const QString&, const QString&) { return false; };
        m_pPanel->removeOperator(List()->item(0));
        m_pPanel->removeAllOperators();
        m_pPanel->m_AskQuestion = [](const QString&, const QString&) { return true; };
        QCOMPARE(m_Chain.Operators.size(), 1);
        CheckMirror();
    }

    void removeAllOnEmptyList()
    {
        Show({});
        QSignalSpy spy(m_pPanel, &Panel::updateCurrentPostProcessing);
        // Removing all from an empty chain still counts as a change and asks for one recompute.
        m_pPanel->removeAllOperators();
        QCOMPARE(spy.count(), 1);
        QVERIFY(m_Chain.bChanged);
    }

    void copyOfInactiveStep()
    {
        Show({kSharpen, kTemperature});
        {
            const QSignalBlocker block(List());
            List()->item(0)->setCheckState(Qt::Unchecked);
        }
        m_Chain.Operators[0].bActive = false;
        m_Chain.Operators[0].Parameters[0].pfValues[0] = 0.77f;
        // The copy is appended as row 2. It is active although its source is off, all 16 slots of
        // every parameter are equal, and it becomes the current row.
        m_pPanel->copyOperator(List()->item(0));
        QCOMPARE(m_Chain.Operators.size(), 3);
        QVERIFY(m_Chain.Operators[2].bActive);
        QCOMPARE(m_Chain.Operators[2].Parameters.size(), m_Chain.Operators[0].Parameters.size());
        for (int i = 0; i < m_Chain.Operators[0].Parameters.size(); ++i)
            for (int j = 0; j < 16; ++j)
                QCOMPARE(m_Chain.Operators[2].Parameters[i].pfValues[j], m_Chain.Operators[0].Parameters[i].pfValues[j]);
        QCOMPARE(List()->currentRow(), 2);
        CheckMirror();
    }

    // A new step takes the defaults, not what the page showed; reset writes them into the
    // reset row's own step, layer 0 and 100 included.
    void newStepAndReset()
    {
        Show({kSharpen});
        const Panel::SParameterSet& set = m_pPanel->ParameterSet(Index(kSharpen));
        // The page is set to 90 and layer mode 4 before adding, to show that a new step ignores
        // what the page shows.
        set.Sliders[0]->SetValueInt(90);
        set.LayerCombos[0]->setCurrentIndex(4);
        m_pPanel->addNewOperator(Item(kSharpen));
        const SOperator& added = m_Chain.Operators[1];
        // A new step's slider starts at the slider's centre value, and its layer at mode 0 and
        // opacity 100.
        QCOMPARE(added.Parameters[0].pfValues[0], set.Sliders[0]->GetCenterValueF());
        QCOMPARE(added.Parameters.last().pfValues[0], 0.0f);
        QCOMPARE(added.Parameters.last().pfValues[1], 100.0f);

        SOperator& first = m_Chain.Operators[0];
        // The first step's slider, its layer and slot 3 of its curve parameter are changed, so
        // reset has something to undo in every parameter.
        first.Parameters[0].pfValues[0] = 0.9f;
        first.Parameters.last().pfValues[0] = 7.0f;
        first.Parameters.last().pfValues[1] = 40.0f;
        first.Parameters[1].pfValues[3] = 0.123f;
        m_pPanel->selectOperator(0);
        m_Chain.bChanged = false;
        QSignalSpy spy(m_pPanel, &Panel::updateCurrentPostProcessing);
        // Reset writes the defaults into the reset row's own step. Afterwards every slot equals
        // the freshly added step's, and the layer combo shows mode 0.
        m_pPanel->resetOperator(List()->item(0));
        QCOMPARE(spy.count(), 1);
        QVERIFY(m_Chain.bChanged);
        for (int i = 0; i < first.Parameters.size(); ++i)
            for (int j = 0; j < 16; ++j) QCOMPARE(first.Parameters[i].pfValues[j], added.Parameters[i].pfValues[j]);
        QCOMPARE(set.LayerCombos[0]->currentIndex(), 0);
    }

    // Reordering: a change when the order of active steps changed, whatever row is current;
    // the page shows the current row's step afterwards.
    void reorder()
    {
        // Rows start as sharpen 0.1, temperature (inactive) and sharpen 0.3, with the inactive row
        // made current.
        Show({kSharpen, kTemperature, kSharpen});
        {
            const QSignalBlocker block(List());
            List()->item(1)->setCheckState(Qt::Unchecked);
        }
        m_Chain.Operators[1].bActive = false;
        m_Chain.Operators[0].Parameters[0].pfValues[0] = 0.1f;
        m_Chain.Operators[2].Parameters[0].pfValues[0] = 0.3f;
        m_pPanel->selectOperator(1);
        QSignalSpy spy(m_pPanel, &Panel::updateCurrentPostProcessing);

        // Moving the inactive row alone keeps the active order: no recompute.
        auto move = [&](int from, int to) {
            const QSignalBlocker block(List());
            QListWidgetItem* pItem = List()->takeItem(from);
            List()->insertItem(to, pItem);
            List()->setCurrentRow(to);
        };
        // After row 1 moves to row 0 the rows read temperature, sharpen 0.1, sharpen 0.3.
        // OldIndexList gives each new row's old row, {1, 0, 2}. The two active steps keep their
        // order, so no recompute is asked for.
        move(1, 0);
        _QListWidget::OldIndexList.clear();
        for (unsigned j : {1u, 0u, 2u}) _QListWidget::OldIndexList.append(j);
        emit List()->orderChanged();
        QCOMPARE(spy.count(), 0);
        CheckMirror();

        // Swapping the two active steps with the inactive row current is a change.
        move(2, 1);
        List()->setCurrentRow(0);
        _QListWidget::OldIndexList.clear();
        // Moving row 2 to row 1 gives temperature, sharpen 0.3, sharpen 0.1, so the old rows are
        // {0, 2, 1}. The current row is set to the inactive row 0 first and then, with signals
        // blocked, to row 2 before the order is reported.
        for (unsigned j : {0u, 2u, 1u}) _QListWidget::OldIndexList.append(j);
        {
            const QSignalBlocker block(List());
            List()->setCurrentRow(2);
        }
        emit List()->orderChanged();
        QCOMPARE(spy.count(), 1);
        CheckMirror();
        // The chain follows the list: row 1 now holds the sharpen step stored as 0.3.
        QCOMPARE(m_Chain.Operators[1].Parameters[0].pfValues[0], 0.3f);
        // The current row's step is on the page.
        HDRSlider* pSlider = m_pPanel->ParameterSet(Index(kSharpen)).Sliders[0];
        // Current row 2 holds 0.1, which is position 10 on the 0..100 slider.
        QCOMPARE(pSlider->value(), 10);
    }

    void noChainDoesNothing()
    {
        // Without a chain, every edit, button and slider report is ignored: no row appears and
        // nothing is requested.
        m_pPanel->SetCurrentPostProcessing(nullptr);
        QCOMPARE(List()->count(), 0);
        QSignalSpy spy(m_pPanel, &Panel::updateCurrentPostProcessing);
        m_pPanel->addNewOperator(Item(kSharpen));
        m_pPanel->removeAllOperators();
        m_pPanel->ChainButton(Panel::eChainAllActive)->click();
        emit m_pPanel->ParameterSet(Index(kSharpen)).Sliders[0]->valueUpdated();
        QCOMPARE(spy.count(), 0);
        QCOMPARE(List()->count(), 0);
        // Settings for all chains still reach the gallery.
        int iGrey = 0;
        // The gallery callback counts how often the grey settings are passed on. m_Gallery is
        // cleared afterwards, so later tests run without it.
        m_pPanel->m_Gallery.setAllGreyScale = [&](float, float) { ++iGrey; };
        emit m_pPanel->GreyHueSlider()->valueUpdated();
        QCOMPARE(iGrey, 1);
        m_pPanel->m_Gallery = {};
    }

    // A step the catalogue does not offer: a row named by its kernel, no page, values saved
    // unchanged; its check box and the other steps work.
    void foreignPreset()
    {
        QTemporaryDir dir;
        // A step whose kernel the catalogue lacks, with three plain parameters holding 0.25, 0.5
        // and 0.75.
        SOperator foreign;
        foreign.Kernel = "KQ_calcPixelSomethingElse";
        foreign.uiID = CPostProcessing::CatalogueId(foreign.Kernel);
        foreign.bActive = true;
        for (int i = 0; i < 3; ++i) {
            SParameter p;
            p.eType = 0;
            p.pfValues[0] = 0.25f * float(i + 1);
            foreign.Parameters.append(p);
        }
        Show({kSharpen});
        // Prepended directly to the chain, then shown again so the panel builds a row for it.
        m_Chain.Operators.prepend(foreign);
        m_pPanel->SetCurrentPostProcessing(&m_Chain);
        QCOMPARE(List()->count(), 2);
        QCOMPARE(List()->item(0)->text(), foreign.Kernel);
        m_pPanel->selectOperator(0);
        QVERIFY(m_pPanel->ParameterArea()->isHidden());
        QSignalSpy spy(m_pPanel, &Panel::updateCurrentPostProcessing);
        // While the foreign row is current, neither a report from the sharpen page nor a reset of
        // the foreign row requests anything.
        emit m_pPanel->ParameterSet(Index(kSharpen)).Sliders[0]->valueUpdated();  // not its page
        m_pPanel->resetOperator(List()->item(0));
        QCOMPARE(spy.count(), 0);
        // Its check box still works and asks for a recompute.
        List()->item(0)->setCheckState(Qt::Unchecked);
        QCOMPARE(spy.count(), 1);
        m_pPanel->selectOperator(1);
        QVERIFY(!m_pPanel->ParameterArea()->isHidden());
        HDRSlider* pSlider = m_pPanel->ParameterSet(Index(kSharpen)).Sliders[0];
        pSlider->SetValueInt(80);
        emit pSlider->valueUpdated();
        QCOMPARE(spy.count(), 2);
        // Copying the now inactive foreign row appends an active copy, giving three steps: foreign
        // off, sharpen, foreign on.
        m_pPanel->copyOperator(List()->item(0));
        CheckMirror();

        const QString path = dir.filePath("foreign.ini");
        // Written and read back, both foreign steps keep their values and active flags. The
        // sharpen value is compared with 0.8 after the same encoding and decoding the file
        // applies, so the comparison allows for that rounding.
        QVERIFY(m_Chain.ToSettings(path));
        CPostProcessing reread;
        reread.SetSettingsPath(path);
        reread.FromSettings();
        QCOMPARE(reread.Operators.size(), 3);
        for (int s : {0, 2}) {
            QCOMPARE(reread.Operators[s].Kernel, foreign.Kernel);
            QCOMPARE(reread.Operators[s].Parameters.size(), 3);
            for (int i = 0; i < 3; ++i)
                QCOMPARE(reread.Operators[s].Parameters[i].pfValues[0], foreign.Parameters[i].pfValues[0]);
        }
        QVERIFY(!reread.Operators[0].bActive);
        QVERIFY(reread.Operators[2].bActive);
        QCOMPARE(reread.Operators[1].Parameters[0].pfValues[0], CPostProcessing::DecodeValue(CPostProcessing::EncodeValue(0.8f)));
    }

    // A preset made elsewhere: a step the catalogue lacks, a catalogue step with fewer
    // parameters than its page and an inactive step, read from a file. Editing the known
    // steps, switching and moving the foreign one and saving leave the foreign step's stored
    // text as it was and add nothing to the short step.
    void foreignPresetFileRoundTrip()
    {
        QTemporaryDir dir;
        const QString in = dir.filePath("pp_vu_000001.ini");
        {
            QSettings file(in, QSettings::IniFormat);
            file.setValue("TimeStamp", 7u);
            file.setValue("DisplayName", "elsewhere");
            file.setValue("Category", "user");
            // Writes one step group named Operator_ plus six digits, with its flags and one
            // Parameter_j group per kind, each holding 16 encoded values. A layer kind (5) gets
            // mode 4 and opacity 37.5; the other kinds get a spread of values wrapped into 0..1 by
            // fmod.
            auto step = [&](int i, const char* kernel, int eType, bool bActive, QList<int> kinds, float fBase) {
                file.beginGroup(QString::asprintf("Operator_%06i", i));
                file.setValue("Kernel", kernel);
                file.setValue("eType", eType);
                file.setValue("bActive", bActive);
                file.setValue("iprecalcSmooth", 2);
                file.setValue("bReadBWPoint", true);
                file.setValue("bCalcBW", false);
                file.setValue("bCalcGradation", true);
                for (int j = 0; j < kinds.size(); ++j) {
                    file.beginGroup(QStringLiteral("Parameter_%1").arg(j));
                    file.setValue("eType", kinds[j]);
                    file.beginWriteArray("pfValues", 16);
                    for (int k = 0; k < 16; ++k) {
                        file.setArrayIndex(k);
                        const float v = kinds[j] == 5 ? (k == 0 ? 4.0f : k == 1 ? 37.5f : 0.0f)
                                                      : std::fmod(fBase + 0.0371f * float(j * 16 + k), 1.0f);
                        file.setValue("uiValue", CPostProcessing::EncodeValue(v));
                    }
                    file.endArray();
                    file.endGroup();
                }
                file.endGroup();
            };
            step(0, "KQ_calcPixelMadeElsewhere", 6, true, {0, 1, 2, 3, 4, 5}, 0.11f);
            step(1, kSharpen, 1, true, {0}, 0.42f);         // the page has slider, curve, layer
            step(2, kTemperature, 4, false, {0, 2, 5}, 0.2f);
        }
        // The foreign step's keys as the file holds them.
        auto groupText = [](const QString& path, int iStep) {
            QSettings file(path, QSettings::IniFormat);
            file.beginGroup(QString::asprintf("Operator_%06i", iStep));
            QStringList text;
            // Every key of one step group as sorted key=value text. The comparison therefore does
            // not depend on key order, and, because the keys are relative to the group, not on the
            // step's position either.
            for (const QString& key : file.allKeys()) text << key + "=" + file.value(key).toString();
            text.sort();
            return text;
        };
        const QStringList foreignBefore = groupText(in, 0);
        // Six parameters, each with 16 values, an array size entry and a type, already come to 108
        // keys, which is above 6 · 17 = 102.
        QVERIFY(foreignBefore.size() > 6 * 17);

        m_pPanel->SetCurrentPostProcessing(nullptr);
        m_Chain = CPostProcessing();
        m_Chain.SetSettingsPath(in);
        // The file is read into a fresh chain before the panel shows it.
        m_Chain.FromSettings();
        QCOMPARE(m_Chain.Operators.size(), 3);
        m_pPanel->SetCurrentPostProcessing(&m_Chain);
        CheckMirror();
        QCOMPARE(List()->item(0)->text(), QString("KQ_calcPixelMadeElsewhere"));
        QCOMPARE(List()->item(2)->checkState(), Qt::Unchecked);
        m_pPanel->selectOperator(0);
        QVERIFY(m_pPanel->ParameterArea()->isHidden());

        // The short step: its slider is edited, its missing curve and layer stay missing.
        m_pPanel->selectOperator(1);
        QVERIFY(!m_pPanel->ParameterArea()->isHidden());
        const Panel::SParameterSet& sharpen = m_pPanel->ParameterSet(Index(kSharpen));
        // The sharpen slider spans 0..100, so it shows the stored fraction times 100, rounded.
        QCOMPARE(sharpen.Sliders[0]->value(), int(std::lround(100.0 * double(m_Chain.Operators[1].Parameters[0].pfValues[0]))));
        QSignalSpy spy(m_pPanel, &Panel::updateCurrentPostProcessing);
        sharpen.Sliders[0]->SetValueInt(93);
        emit sharpen.Sliders[0]->valueUpdated();
        // The step has a single parameter. Neither the layer combo nor the curve report may add
        // one, and reset leaves that one parameter at the slider's centre.
        sharpen.LayerCombos[0]->setCurrentIndex(6);  // the step has no layer parameter
        emit sharpen.CurvePickers[0]->valueUpdated();
        m_pPanel->resetOperator(List()->item(1));
        QCOMPARE(m_Chain.Operators[1].Parameters.size(), 1);
        QCOMPARE(m_Chain.Operators[1].Parameters[0].pfValues[0], sharpen.Sliders[0]->GetCenterValueF());
        sharpen.Sliders[0]->SetValueInt(93);
        emit sharpen.Sliders[0]->valueUpdated();
        // Position 93 of 100 stores 0.93.
        QCOMPARE(m_Chain.Operators[1].Parameters[0].pfValues[0], 0.93f);

        // The inactive step's page edits its stored values only.
        m_pPanel->selectOperator(2);
        const int iBefore = spy.count();
        // The inactive temperature step's value changes without any new request.
        m_pPanel->ParameterSet(Index(kTemperature)).Sliders[0]->SetValueInt(5000);
        emit m_pPanel->ParameterSet(Index(kTemperature)).Sliders[0]->valueUpdated();
        QCOMPARE(spy.count(), iBefore);
        const float fTemperature = m_Chain.Operators[2].Parameters[0].pfValues[0];
        QCOMPARE(fTemperature, m_pPanel->ParameterSet(Index(kTemperature)).Sliders[0]->GetValueF());

        // The foreign step off and on, then to the end of the chain.
        List()->item(0)->setCheckState(Qt::Unchecked);
        // The foreign step is switched off and on again, then moved from row 0 to the end. For the
        // new rows the old rows are {1, 2, 0}.
        List()->item(0)->setCheckState(Qt::Checked);
        {
            const QSignalBlocker block(List());
            QListWidgetItem* pItem = List()->takeItem(0);
            List()->insertItem(2, pItem);
            List()->setCurrentRow(0);
        }
        _QListWidget::OldIndexList.clear();
        for (unsigned j : {1u, 2u, 0u}) _QListWidget::OldIndexList.append(j);
        emit List()->orderChanged();
        CheckMirror();
        QCOMPARE(m_Chain.Operators[2].Kernel, QString("KQ_calcPixelMadeElsewhere"));

        const QString out = dir.filePath("saved.ini");
        QVERIFY(m_Chain.ToSettings(out));
        // The foreign step, now saved as step 2, has exactly the keys and values it was read with.
        QCOMPARE(groupText(out, 2), foreignBefore);
        CPostProcessing reread;
        reread.SetSettingsPath(out);
        reread.FromSettings();
        QCOMPARE(reread.Operators.size(), 3);
        QCOMPARE(reread.Operators[0].Kernel, QString(kSharpen));
        QCOMPARE(reread.Operators[0].Parameters.size(), 1);
        // Read back, the short sharpen step still has one parameter, holding 0.93 after encoding
        // and decoding. The temperature step stays off with its three parameters.
        QCOMPARE(reread.Operators[0].Parameters[0].pfValues[0], CPostProcessing::DecodeValue(CPostProcessing::EncodeValue(0.93f)));
        QVERIFY(!reread.Operators[1].bActive);
        QCOMPARE(reread.Operators[1].Parameters.size(), 3);
        QCOMPARE(reread.Operators[1].Parameters[0].pfValues[0], CPostProcessing::DecodeValue(CPostProcessing::EncodeValue(fTemperature)));
        m_pPanel->SetCurrentPostProcessing(nullptr);
    }

    // Every panel key written, the panel changed, the keys read back and written again: the
    // same text, except the film type, which every project starts without.
    void projectKeysRoundTrip()
    {
        QTemporaryDir dir;
        // Sections, filter buttons, panorama, grey sliders and film type are all moved away from
        // their starting state before saving.
        m_pPanel->ResetAllFilterButtons();
        m_pPanel->TonemappingSection()->Collapse(true);
        m_pPanel->FilterSection()->Collapse(false);
        m_pPanel->FilterButton(Panel::eFilterEnhance)->click();
        m_pPanel->FilterButton(Panel::eFilterSmooth)->click();
        m_pPanel->PanoramaCheckBox()->setChecked(true);
        m_pPanel->GreyHueSlider()->SetValueInt(m_pPanel->GreyHueSlider()->minimum() + 77);
        m_pPanel->GreyIntensitySlider()->SetValueInt(m_pPanel->GreyIntensitySlider()->maximum() - 5);
        KQ_UI_SetFilmTypeAfterPPMode(0);
        QVERIFY2(m_pPanel->FilmTypeCombo()->count() > 3, "the bundle's film types");
        {
            const QSignalBlocker block(m_pPanel->FilmTypeCombo());
            // Signals are blocked, so choosing film type 3 does not request a recompute.
            m_pPanel->FilmTypeCombo()->setCurrentIndex(3);
        }
        const QString first = dir.filePath("first.ini"), second = dir.filePath("second.ini");
        {
            QSettings settings(first, QSettings::IniFormat);
            m_pPanel->SaveProject(settings, QString());
        }
        auto keys = [](const QString& path) {
            QSettings settings(path, QSettings::IniFormat);
            QMap<QString, QString> map;
            for (const QString& key : settings.allKeys()) map[key] = settings.value(key).toString();
            return map;
        };
        QMap<QString, QString> written = keys(first);
        // Exactly 13 keys are written. ToneMapping is true for the collapsed tone-mapping section
        // and PostProcess is false for the expanded filter section. The clicked enhance and smooth
        // buttons read false, and the untouched exposure button reads true.
        QCOMPARE(written.size(), 13);
        QCOMPARE(written.value("PostProcessingDock/FilmTyp"), QString("3"));
        QCOMPARE(written.value("PostProcessingDock/ToneMapping"), QString("true"));
        QCOMPARE(written.value("PostProcessingDock/PostProcess"), QString("false"));
        QCOMPARE(written.value("PostProcessingDock/EnhanceButton"), QString("false"));
        QCOMPARE(written.value("PostProcessingDock/SmoothButton"), QString("false"));
        QCOMPARE(written.value("PostProcessingDock/ExposureButton"), QString("true"));

        // A new project: everything back to how the window starts.
        m_pPanel->ResetAllFilterButtons();
        m_pPanel->TonemappingSection()->Collapse(false);
        m_pPanel->FilterSection()->Collapse(true);
        m_pPanel->PanoramaCheckBox()->setChecked(false);
        m_pPanel->GreyHueSlider()->SetValueF(0.5f);
        m_pPanel->GreyIntensitySlider()->SetValueF(0.5f);
        KQ_UI_SetFilmTypeAfterPPMode(1);
        float fGreyColor = -1, fGreySaturation = -1;
        int iFilm = -1;
        // The gallery callbacks record what loading passes on.
        m_pPanel->m_Gallery.setAllGreyScale = [&](float c, float s) { fGreyColor = c; fGreySaturation = s; };
        m_pPanel->m_Gallery.setAllFilmTypes = [&](int i) { iFilm = i; };
        QSignalSpy spy(m_pPanel, &Panel::updateCurrentPostProcessing);
        {
            QSettings settings(first, QSettings::IniFormat);
            // Loading asks for no recompute. It sets the film type to 0 rather than the stored 3,
            // tells the gallery 0, and passes on the grey sliders' loaded values.
            m_pPanel->LoadProject(settings, QString());
        }
        QCOMPARE(spy.count(), 0);
        QCOMPARE(m_pPanel->FilmTypeCombo()->currentIndex(), 0);
        QCOMPARE(iFilm, 0);
        QCOMPARE(fGreyColor, m_pPanel->GreyHueSlider()->GetValueF());
        QCOMPARE(fGreySaturation, m_pPanel->GreyIntensitySlider()->GetValueF());
        {
            QSettings settings(second, QSettings::IniFormat);
            m_pPanel->SaveProject(settings, QString());
        }
        QMap<QString, QString> rewritten = keys(second);
        // Saving again writes film type 0. With that key removed, the two files hold the same keys
        // and values.
        QCOMPARE(rewritten.value("PostProcessingDock/FilmTyp"), QString("0"));
        written.remove("PostProcessingDock/FilmTyp");
        rewritten.remove("PostProcessingDock/FilmTyp");
        QCOMPARE(rewritten, written);

        // Gallery, buttons, panorama and film mode are put back for the following tests.
        m_pPanel->m_Gallery = {};
        m_pPanel->ResetAllFilterButtons();
        m_pPanel->PanoramaCheckBox()->setChecked(false);
        KQ_UI_SetPanoramaMode(0);
        KQ_UI_SetFilmTypeAfterPPMode(1);
    }

    // The panorama switch changes how the result is fused: the panel asks for a new fusion
    // (the window's HDR phase does it) before anything runs the chain again.
    void panoramaSwitchAsksForFusionFirst()
    {
        QStringList order;
        // Each signal appends its name, so the order of emissions can be checked.
        QMetaObject::Connection fusion =
            connect(m_pPanel, &Panel::fusionRequested, this, [&order] { order << "fusion"; });
        QMetaObject::Connection update =
            connect(m_pPanel, &Panel::updateCurrentPostProcessing, this, [&order] { order << "update"; });
        const bool bWas = m_pPanel->PanoramaCheckBox()->isChecked();
        // A click flips the panorama mode and emits fusionRequested before any update request. A
        // second click flips it back and asks for a second fusion.
        m_pPanel->PanoramaCheckBox()->click();
        QCOMPARE(KQ_UI_GetPanoramaMode(), bWas ? 0 : 1);
        QCOMPARE(order.count("fusion"), 1);
        QCOMPARE(order.first(), QStringLiteral("fusion"));
        m_pPanel->PanoramaCheckBox()->click();
        QCOMPARE(order.count("fusion"), 2);
        QCOMPARE(KQ_UI_GetPanoramaMode(), bWas ? 1 : 0);
        disconnect(fusion);
        disconnect(update);
    }

    void projectKeys()
    {
        QTemporaryDir dir;
        QSettings settings(dir.filePath("p.ini"), QSettings::IniFormat);
        m_pPanel->ResetAllFilterButtons();
        m_pPanel->FilterButton(Panel::eFilterGeometry)->click();  // geometry off
        m_pPanel->PanoramaCheckBox()->setChecked(true);
        m_pPanel->GreyHueSlider()->SetValueInt(90);
        KQ_UI_SetFilmTypeAfterPPMode(0);
        m_pPanel->SaveProject(settings, QString());
        QCOMPARE(settings.value("PostProcessingDock/GeometryButton").toBool(), false);
        // The key is read under exactly this spelling.
        QCOMPARE(settings.value("PostProcessingDock/ParnoramaMode").toBool(), true);
        // The stored film type is overwritten with 3, to show that loading does not take it over.
        settings.setValue("PostProcessingDock/FilmTyp", 3);

        m_pPanel->ResetAllFilterButtons();
        m_pPanel->PanoramaCheckBox()->setChecked(false);
        m_pPanel->GreyHueSlider()->SetValueInt(180);
        KQ_UI_SetFilmTypeAfterPPMode(1);
        int iFilm = -1;
        m_pPanel->m_Gallery.setAllFilmTypes = [&](int i) { iFilm = i; };
        QSignalSpy spy(m_pPanel, &Panel::updateCurrentPostProcessing);
        // Loading restores the buttons, panorama and grey slider without a recompute, and the
        // colourize button stays on. The combo goes to 0 (or -1 when it has no entries), the
        // gallery is told 0, and film mode 0 comes back with the pre button checked.
        m_pPanel->LoadProject(settings, QString());
        QCOMPARE(spy.count(), 0);
        QVERIFY(!m_pPanel->FilterButton(Panel::eFilterGeometry)->isChecked());
        QVERIFY(m_pPanel->FilterButton(Panel::eFilterColorize)->isChecked());
        QVERIFY(m_pPanel->PanoramaCheckBox()->isChecked());
        QCOMPARE(KQ_UI_GetPanoramaMode(), 1);
        QCOMPARE(m_pPanel->GreyHueSlider()->value(), 90);
        QCOMPARE(m_pPanel->FilmTypeCombo()->currentIndex(), m_pPanel->FilmTypeCombo()->count() > 0 ? 0 : -1);
        QCOMPARE(iFilm, 0);
        QCOMPARE(KQ_UI_GetFilmTypeAfterPPMode(), 0);
        QVERIFY(m_pPanel->FilmPreButton()->isChecked());
        QVERIFY(!m_pPanel->FilmPostButton()->isChecked());

        // Without the category keys all six buttons are toggled off.
        QSettings empty(dir.filePath("empty.ini"), QSettings::IniFormat);
        m_pPanel->ResetAllFilterButtons();
        // From a file without keys: all six category buttons off, film mode 1 and panorama off.
        m_pPanel->LoadProject(empty, QString());
        for (int i = Panel::eFilterEnhance; i <= Panel::eFilterArtistic; ++i)
            QVERIFY(!m_pPanel->FilterButton(i)->isChecked());
        QCOMPARE(KQ_UI_GetFilmTypeAfterPPMode(), 1);
        QVERIFY(!m_pPanel->PanoramaCheckBox()->isChecked());
        m_pPanel->m_Gallery = {};
        m_pPanel->ResetAllFilterButtons();
        KQ_UI_SetPanoramaMode(0);
    }

    // The pre and post buttons act as a pair; at film type 0 a switch emits nothing.
    void filmTypePrePost()
    {
        Show({kSharpen});
        QSignalSpy spy(m_pPanel, &Panel::updateCurrentPostProcessing);
        // At film type 0, switching to post and back to pre changes the mode but emits nothing.
        // Clicking the already checked pre button leaves it checked.
        m_pPanel->FilmPostButton()->click();
        m_pPanel->FilmPreButton()->click();
        QVERIFY(m_pPanel->FilmPreButton()->isChecked() && !m_pPanel->FilmPostButton()->isChecked());
        QCOMPARE(KQ_UI_GetFilmTypeAfterPPMode(), 0);
        QCOMPARE(spy.count(), 0);
        m_pPanel->FilmPreButton()->click();  // already checked
        QVERIFY(m_pPanel->FilmPreButton()->isChecked());
        // Runs only with more than one film type. Choosing type 1 asks for a recompute and marks a
        // global change on the chain, and switching to post then asks again.
        if (m_pPanel->FilmTypeCombo()->count() > 1) {
            m_pPanel->FilmTypeCombo()->setCurrentIndex(1);
            QCOMPARE(spy.count(), 1);
            QVERIFY(m_Chain.bGlobalChanged);
            QCOMPARE(m_Chain.GetFilmTyp(), 1);
            m_pPanel->FilmPostButton()->click();
            QCOMPARE(spy.count(), 2);
            QCOMPARE(KQ_UI_GetFilmTypeAfterPPMode(), 1);
            const QSignalBlocker block(m_pPanel->FilmTypeCombo());
            // Goes back to film type 0 with signals blocked, so the reset emits nothing.
            m_pPanel->FilmTypeCombo()->setCurrentIndex(0);
        }
    }
};

// Creates the application object the widgets need and runs every private slot in declaration
// order. Each _data slot feeds its test one row at a time.
QTEST_MAIN(TestChainEditor)
#include "test_chaineditor.moc"
