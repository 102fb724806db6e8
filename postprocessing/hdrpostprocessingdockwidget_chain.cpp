// Editing the current chain: adding, copying, removing, resetting, reordering and switching
// steps, the page widgets' edits, grey conversion, film type, panorama mode and the project
// share. The chain list mirrors the chain's steps row for row after every operation.
#include "postprocessing/hdrpostprocessingdockwidget.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDoubleSpinBox>
#include <QGroupBox>
#include <QListWidgetItem>
#include <QPushButton>
#include <QSettings>
#include <QSignalBlocker>
#include <QStackedWidget>

#include <cmath>
#include <cstdio>

#include "calc/KQ_calc.h"
#include "panels/hdrpositionpicker.h"
#include "postprocessing/hdrpostprocesslistwidgets.h"
#include "widgets/hdrcollapsible.h"
#include "widgets/hdrdialogs.h"
#include "widgets/hdrslider.h"

namespace {

// Kind codes as stored in SParameter::eType; a page's widget lists and a step's parameters are
// matched through these numbers.
enum EKind { eSlider = 0, ePosition = 1, eCurve = 2, eColor = 3, eLine = 4, eLayer = 5 };

// Index in op.Parameters of the n-th parameter of a kind, or -1: a step and a page that differ
// share only the parameters both have.
int ParameterIndex(const SOperator& op, int iKind, int n)
{
    // n counts down only on parameters of the wanted kind, so the first match after n reaches zero
    // wins: with kinds [slider, position, slider], ParameterIndex(op, eSlider, 1) skips index 0,
    // passes the position and returns 2.
    for (int i = 0; i < op.Parameters.size(); ++i)
        if (op.Parameters[i].eType == iKind && n-- == 0) return i;
    return -1;
}

// The slider position nearest a stored fraction, so a reloaded value shows what was saved.
int SliderPosition(const HDRSlider* pSlider, float f)
{
    // Stored fractions outside 0..1 are pinned to the slider's ends rather than placed past them.
    f = std::clamp(f, 0.0f, 1.0f);
    // Linear map with rounding to the nearest step: a slider from 0 to 200 and f = 0.333 gives 0 +
    // lround(66.6) = 67; f = 1.5 is clamped to 1 and gives 200.
    return pSlider->minimum() + int(std::lround(double(pSlider->maximum() - pSlider->minimum()) * double(f)));
}

void ShowSlider(HDRSlider* pSlider, float f)
{
    // The slider is set by integer position, so what it shows is the nearest step to the stored
    // fraction, not the exact value.
    pSlider->SetValueInt(SliderPosition(pSlider, f));
}

SParameter Defaults(HDRPositionPicker* pPicker, int iKind)
{
    // The kind is set here because the picker fills only the values, and ParameterIndex later
    // finds the parameter by this kind.
    SParameter p;
    p.eType = iKind;
    pPicker->GetDefaultValues(p.pfValues);
    return p;
}

void ShowPicker(HDRPositionPicker* pPicker, int iKind, const float* v)
{
    // Value layouts per kind: a position is one point in v[0..1]; a line is two points, v[0..1]
    // and v[2..3]; a curve is six points in v[0..11]; a colour uses v[2..4].
    switch (iKind) {
    case ePosition:
        pPicker->SetPos(v[0], v[1], 0);
        break;
    case eLine:
        pPicker->SetPos(v[0], v[1], 0);
        pPicker->SetPos(v[2], v[3], 1);
        break;
    case eCurve:
        for (unsigned i = 0; i < 6; ++i) pPicker->SetPos(v[2 * i], v[2 * i + 1], i);
        break;
    case eColor:
        pPicker->SetColor(v[2], v[3], v[4]);
        break;
    }
    // The picker is redrawn once after all its points are set; for curves the combo box is
    // refreshed as well.
    pPicker->UpdateDisplay();
    if (iKind == eCurve) pPicker->RefreshComboBox();
}

// The pickers of a page by kind, in the order the parameters use.
struct SPickerList {
    // Kind code that ParameterIndex looks for in the step.
    int iKind;
    // Points at one of the page's picker lists; the n-th picker in it pairs with the n-th
    // parameter of iKind.
    const QVarLengthArray<HDRPositionPicker*, 256>* pList;
};

}  // namespace

bool HDRPostProcessingDockWidget::Ask(const QString& strTitle, const QString& strText)
{
    // An installed m_AskQuestion answers without any dialog; otherwise a modal yes/no box decides
    // and only the yes button returns true.
    if (m_AskQuestion) return m_AskQuestion(strTitle, strText);
    HDRMessageBox box(this, QMessageBox::Question, strTitle, strText, tr("Ja"), tr("Nein"));
    box.setStyleSheet("QPushButton{min-width:50px; min-height: 20px}");
    box.exec();
    return box.YesClicked();
}

// Callers check m_pPostProcessing before calling, since the flag is set on it without a test.
void HDRPostProcessingDockWidget::EmitChanged()
{
    m_pPostProcessing->bChanged = true;
    emit updateCurrentPostProcessing();
}

void HDRPostProcessingDockWidget::RebuildCheckStates()
{
    // m_CheckStates holds one flag per chain row, taken from the rows' check boxes;
    // operatorItemChanged compares against it to tell a real toggle from other item changes.
    m_CheckStates.clear();
    for (int i = 0; i < m_pOperatorList->count(); ++i)
        m_CheckStates.append(m_pOperatorList->item(i)->checkState() == Qt::Checked);
}

void HDRPostProcessingDockWidget::Resize()
{
    // Lets the dock content shrink or grow to the page that ShowPage has just sized.
    m_pContentWidget->adjustSize();
}

void HDRPostProcessingDockWidget::setOperatorLayerIcon(QListWidgetItem*, int) {}
void HDRPostProcessingDockWidget::updateAllLayerIcons() {}
void HDRPostProcessingDockWidget::sliderButtonPressed() {}

void HDRPostProcessingDockWidget::GiveSharedSettings(CPostProcessing* pPostProcessing) const
{
    // A null chain gets nothing; otherwise the grey sliders' fractions and the film combo index
    // are copied into it.
    if (!pPostProcessing) return;
    pPostProcessing->SetGreyScaleColor(m_pGreyHueSlider->GetValueF());
    pPostProcessing->SetGreyScaleSaturation(m_pGreyIntensitySlider->GetValueF());
    pPostProcessing->SetFilmTyp(m_pFilmTypeCombo->currentIndex());
}

void HDRPostProcessingDockWidget::SetCurrentPostProcessing(CPostProcessing* pPostProcessing)
{
    // The title names the chain.
    m_strTitle = tr("Expertenmodus");
    // Without a chain the title is only the mode name.
    if (pPostProcessing) m_strTitle += QStringLiteral(": ") + pPostProcessing->GetDisplayName();
    SetHighlighted(false);

    // The shared settings go into the chain.
    m_pPostProcessing = pPostProcessing;
    GiveSharedSettings(pPostProcessing);

    // One row per step. A step the catalogue does not offer becomes a row named by its
    // kernel without a page; its values travel unchanged. No row is selected on the way: the
    // first one is at the end, and showing a page costs more than the rows.
    {
        // Clearing with signals blocked keeps row and item change slots from acting on the chain
        // being replaced.
        const QSignalBlocker block(m_pOperatorList);
        m_pOperatorList->clear();
    }
    if (pPostProcessing) {
        const int n = pPostProcessing->Operators.size();
        for (int i = 0; i < n; ++i) {
            SOperator& op = pPostProcessing->Operators[i];
            // The row takes text, id and colour from the catalogue entry with the same id.
            if (QListWidgetItem* pItem = FindOperatorListItem(op.uiID)) {
                AppendRow(pItem, false);
            } else {
                // A stack item suffices: AppendRow copies its text and id into a new row and keeps
                // no pointer to it.
                QListWidgetItem inert(op.Kernel);
                inert.setData(Qt::UserRole, (uint)op.uiID);
                AppendRow(&inert, false);
            }
            QListWidgetItem* pRow = m_pOperatorList->item(i);
            // The step's name follows the row text, so a catalogue entry's text wins over a stored
            // name.
            op.Name = pRow->text();
            // Rows start checked; an inactive step is unchecked with signals blocked so
            // operatorItemChanged does not run before the check states are built.
            if (!op.bActive) {
                const QSignalBlocker block(m_pOperatorList);
                pRow->setCheckState(Qt::Unchecked);
            }
        }
    }

    // The pickers see the series and the chain.
    for (const SParameterSet& set : m_ParameterSets)
        for (auto* pList : {&set.PositionPickers, &set.LinePickers, &set.CurvePickers})
            for (HDRPositionPicker* pPicker : *pList) {
                // Only position, line and curve pickers get the series and chain; colour pickers
                // are left out of this loop.
                pPicker->UpdateExposureSeries();
                pPicker->SetPostProcessing(pPostProcessing);
            }

    // An empty chain has no step whose page could be shown.
    if (m_pOperatorList->count() == 0) m_pParameterArea->hide();
    // Selects row 0, or hides the area for an empty list; selectOperator also rebuilds
    // m_CheckStates from the rows just made.
    selectOperator(0);
    updateListHeader();
}

void HDRPostProcessingDockWidget::AppendRow(QListWidgetItem* pItem, bool bSelect)
{
    // The row is a new item owned by the chain list; the given item only lends text, id and
    // background.
    auto* pRow = new QListWidgetItem(pItem->text());
    pRow->setData(Qt::UserRole, pItem->data(Qt::UserRole));
    pRow->setBackground(pItem->background());
    pRow->setFlags(pRow->flags() | Qt::ItemIsUserCheckable);
    pRow->setCheckState(Qt::Checked);
    {
        // Adding with signals blocked keeps itemChanged from reaching operatorItemChanged for the
        // new row.
        const QSignalBlocker block(m_pOperatorList);
        m_pOperatorList->addItem(pRow);
    }
    // Selecting shows the new last row's page and values; with bSelect false the current row
    // stays.
    if (bSelect) {
        selectOperator(m_pOperatorList->count() - 1);
        // The area is shown whenever the new row names a catalogue operator, even where
        // selectOperator hid it because the chain holds no step for that row.
        if (m_pOperatorList->count() > 0 && FindOperatorListItemIdxByRow(m_pOperatorList->count() - 1) >= 0)
            m_pParameterArea->show();
    }
}

void HDRPostProcessingDockWidget::addOperator(QListWidgetItem* pItem, bool bSelect)
{
    // Adds only a row; the chain's steps are not touched here.
    if (!pItem) return;
    AppendRow(pItem, bSelect);
}

SOperator HDRPostProcessingDockWidget::NewStep(int k) const
{
    // Copies the catalogue operator's identity and calculation flags; parameters stay empty for
    // the caller to fill, and the new step is always active.
    const SOperator& t = m_Operators[k];
    SOperator op;
    op.Kernel = t.Kernel;
    op.uiID = t.uiID;
    op.Name = t.Name;
    op.eType = t.eType;
    op.iprecalcSmooth = t.iprecalcSmooth;
    op.bReadBWPoint = t.bReadBWPoint;
    op.bCalcBW = t.bCalcBW;
    op.bCalcGradation = t.bCalcGradation;
    op.bActive = true;
    return op;
}

void HDRPostProcessingDockWidget::addNewOperator(QListWidgetItem* pItem)
{
    if (!pItem || !m_pPostProcessing) return;
    // The catalogue index comes from the id the catalogue item carries; an unknown id adds
    // nothing.
    const int k = FindOperatorListItemIdx(pItem->data(Qt::UserRole).toUInt());
    if (k < 0) return;
    SOperator op = NewStep(k);
    const SParameterSet& set = m_ParameterSets[k];
    // Parameters go in kind by kind: sliders at their centre value, then positions, lines, curves
    // and colours at picker defaults, then layers. Order across kinds is free, since
    // ParameterIndex searches by kind and count.
    for (HDRSlider* pSlider : set.Sliders) {
        SParameter p;
        p.eType = eSlider;
        p.pfValues[0] = pSlider->GetCenterValueF();
        op.Parameters.append(p);
    }
    for (HDRPositionPicker* pPicker : set.PositionPickers) op.Parameters.append(Defaults(pPicker, ePosition));
    for (HDRPositionPicker* pPicker : set.LinePickers) op.Parameters.append(Defaults(pPicker, eLine));
    for (HDRPositionPicker* pPicker : set.CurvePickers) op.Parameters.append(Defaults(pPicker, eCurve));
    for (HDRPositionPicker* pPicker : set.ColorPickers) op.Parameters.append(Defaults(pPicker, eColor));
    // Each layer starts at opacity 100 in pfValues[1]; pfValues[0] keeps SParameter's own default.
    for (int i = 0; i < set.LayerCombos.size(); ++i) {
        SParameter p;
        p.eType = eLayer;
        p.pfValues[1] = 100.0f;
        op.Parameters.append(p);
    }
    // Only as many rows as the kernel's parameter block has.
    while (op.Parameters.size() > SOperator::MaxParameters) op.Parameters.removeLast();
    // The step goes in before its row: AppendRow selects the new row, and selectOperator shows the
    // page only if the chain already has a step at that row. Parameters cut off just above are
    // kinds listed last, so their widgets find no index and are skipped.
    m_pPostProcessing->Operators.append(op);
    AppendRow(m_OperatorItems[k], true);
    RebuildCheckStates();
    EmitChanged();
    updateListHeader();
}

void HDRPostProcessingDockWidget::copyOperator(QListWidgetItem* pItem)
{
    if (!pItem || !m_pPostProcessing) return;
    // The row of the clicked item is also the index of its step in the chain.
    const int row = m_pOperatorList->row(pItem);
    if (row < 0 || row >= m_pPostProcessing->Operators.size()) return;
    const SOperator& source = m_pPostProcessing->Operators[row];
    // With a catalogue entry the copy gets fresh identity and flags plus the source's parameter
    // values.
    const int k = FindOperatorListItemIdx(pItem->data(Qt::UserRole).toUInt());
    SOperator op;
    if (k >= 0) {
        op = NewStep(k);
        op.Parameters = source.Parameters;
    } else {
        op = source;  // a step without catalogue entry is copied as it stands
        op.bActive = true;
    }
    // As in addNewOperator, the step precedes its row so the selected copy shows its own values;
    // the copy always goes to the end.
    m_pPostProcessing->Operators.append(op);
    AppendRow(pItem, true);
    RebuildCheckStates();
    EmitChanged();
    updateListHeader();
}

void HDRPostProcessingDockWidget::removeOperator(QListWidgetItem* pItem)
{
    if (!pItem || !m_pPostProcessing) return;
    // An item not in the chain list yields -1 and ends here without a question.
    const int row = m_pOperatorList->row(pItem);
    if (row < 0) return;
    if (Ask(tr("Operator entfernen"), tr("Soll der Operator \"%1\" aus der Liste entfernt werden?").arg(pItem->text()))) {
        // Read before the item is deleted: only removing an active step changes the result.
        const bool bChecked = pItem->checkState() == Qt::Checked;
        {
            const QSignalBlocker block(m_pOperatorList);
            // takeItem hands the item over, so it is deleted here; signals stay blocked meanwhile.
            delete m_pOperatorList->takeItem(row);
        }
        // The step at the same row goes, which keeps rows and steps aligned.
        if (row < m_pPostProcessing->Operators.size()) m_pPostProcessing->Operators.remove(row);
        if (m_pOperatorList->count() > 0)
            selectOperator(std::max(0, m_pOperatorList->currentRow()));
        else
            m_pParameterArea->hide();
        // Removing an inactive step needs no new computation, so no change is reported.
        if (bChecked) EmitChanged();
        RebuildCheckStates();
    }
    updateListHeader();
}

void HDRPostProcessingDockWidget::clearOperatorList()
{
    const QSignalBlocker block(m_pOperatorList);
    // Going from the last row down keeps every lower row index valid while rows are taken; only
    // steps with a matching row are removed.
    for (int row = m_pOperatorList->count() - 1; row >= 0; --row) {
        delete m_pOperatorList->takeItem(row);
        if (m_pPostProcessing && row < m_pPostProcessing->Operators.size()) m_pPostProcessing->Operators.remove(row);
        // After the last row is gone the area ends hidden.
        m_pParameterArea->setVisible(m_pOperatorList->count() > 0);
    }
}

void HDRPostProcessingDockWidget::removeAllOperators()
{
    if (!m_pPostProcessing) return;
    // Nothing is removed unless the question is answered yes.
    if (Ask(tr("Alle Operatoren entfernen"), tr("Sollen alle Operatoren aus der Liste entfernt werden?"))) {
        clearOperatorList();
        EmitChanged();
        RebuildCheckStates();
        updateListHeader();
    }
}

void HDRPostProcessingDockWidget::resetOperator(QListWidgetItem* pItem)
{
    if (!pItem || !m_pPostProcessing) return;
    const int row = m_pOperatorList->row(pItem);
    if (row < 0 || row >= m_pPostProcessing->Operators.size()) return;
    // A row without a catalogue entry has no defaults to return to and is left alone.
    const int k = FindOperatorListItemIdx(pItem->data(Qt::UserRole).toUInt());
    if (k < 0) return;
    const SParameterSet& set = m_ParameterSets[k];
    SOperator& op = m_pPostProcessing->Operators[row];
    // Every default goes into the reset row's own step.
    for (int n = 0; n < set.Sliders.size(); ++n) {
        // A slider missing from this step (ParameterIndex -1) is skipped, so steps with fewer
        // parameters than the page reset only the ones they have.
        const int i = ParameterIndex(op, eSlider, n);
        if (i >= 0) op.Parameters[i].pfValues[0] = set.Sliders[n]->GetCenterValueF();
    }
    const SPickerList pickers[] = {{ePosition, &set.PositionPickers}, {eLine, &set.LinePickers},
                                   {eCurve, &set.CurvePickers}, {eColor, &set.ColorPickers}};
    for (const SPickerList& list : pickers)
        for (int n = 0; n < list.pList->size(); ++n) {
            const int i = ParameterIndex(op, list.iKind, n);
            if (i >= 0) (*list.pList)[n]->GetDefaultValues(op.Parameters[i].pfValues);
        }
    for (int n = 0; n < set.LayerCombos.size(); ++n) {
        const int i = ParameterIndex(op, eLayer, n);
        if (i < 0) continue;
        // Layer reset: index 0 in pfValues[0] and opacity 100 in pfValues[1], as a new step gets
        // for opacity.
        op.Parameters[i].pfValues[0] = 0.0f;
        op.Parameters[i].pfValues[1] = 100.0f;
    }
    // The page shows the defaults when it shows this row.
    if (m_pOperatorList->currentRow() == row) ShowStep(k, op);
    // Only an active step's reset is reported as a change.
    if (pItem->checkState() == Qt::Checked) EmitChanged();
    updateListHeader();
}

void HDRPostProcessingDockWidget::operatorItemChanged(QListWidgetItem* pItem)
{
    if (!pItem || !m_pPostProcessing) return;
    const int row = m_pOperatorList->row(pItem);
    if (row < 0 || row >= m_pPostProcessing->Operators.size()) return;
    // itemChanged also fires for text or colour changes; the stored flags let only a real check
    // toggle report a change.
    const bool bChecked = pItem->checkState() == Qt::Checked;
    m_pPostProcessing->Operators[row].bActive = bChecked;
    while (m_CheckStates.size() <= row) m_CheckStates.append(true);
    // The step's bActive is written every time, but a change is reported only when the flag
    // flipped.
    if (m_CheckStates[row] != bChecked) {
        m_CheckStates[row] = bChecked;
        EmitChanged();
    }
    updateListHeader();
}

void HDRPostProcessingDockWidget::ShowStep(int k, const SOperator& op)
{
    // Widgets the step has no parameter for keep whatever they showed before.
    const SParameterSet& set = m_ParameterSets[k];
    for (int n = 0; n < set.Sliders.size(); ++n) {
        const int i = ParameterIndex(op, eSlider, n);
        if (i >= 0) ShowSlider(set.Sliders[n], op.Parameters[i].pfValues[0]);
    }
    const SPickerList pickers[] = {{ePosition, &set.PositionPickers}, {eLine, &set.LinePickers},
                                   {eCurve, &set.CurvePickers}, {eColor, &set.ColorPickers}};
    for (const SPickerList& list : pickers)
        for (int n = 0; n < list.pList->size(); ++n) {
            const int i = ParameterIndex(op, list.iKind, n);
            if (i >= 0) ShowPicker((*list.pList)[n], list.iKind, op.Parameters[i].pfValues);
        }
    for (int n = 0; n < set.LayerCombos.size(); ++n) {
        const int i = ParameterIndex(op, eLayer, n);
        if (i < 0) continue;
        {
            const QSignalBlocker block(set.LayerCombos[n]);
            // The combo index is limited to 0..29, and signals are blocked so setting it does not
            // run parameterValueChanged and write back.
            set.LayerCombos[n]->setCurrentIndex(std::clamp(int(op.Parameters[i].pfValues[0]), 0, 29));
        }
        {
            const QSignalBlocker block(set.OpacitySpinBoxes[n]);
            set.OpacitySpinBoxes[n]->setValue(op.Parameters[i].pfValues[1]);
        }
        // Repainted at once so the page shows the new values before the next event round.
        set.LayerCombos[n]->repaint();
        set.OpacitySpinBoxes[n]->repaint();
    }
}

// The area takes the height of the page it shows: a stacked widget otherwise reserves the height
// of the tallest page of the whole catalogue, which leaves an empty stretch below short pages.
void HDRPostProcessingDockWidget::ShowPage(int k)
{
    // A vertical policy of Ignored lets the stack give hidden pages no height; only page k keeps
    // Preferred.
    for (int i = 0; i < m_pParameterArea->count(); ++i) {
        QWidget* pPage = m_pParameterArea->widget(i);
        pPage->setSizePolicy(pPage->sizePolicy().horizontalPolicy(),
                             i == k ? QSizePolicy::Preferred : QSizePolicy::Ignored);
    }
    m_pParameterArea->setCurrentIndex(k);
    m_pParameterArea->updateGeometry();
}

void HDRPostProcessingDockWidget::selectOperator(int row)
{
    // A negative row, as from a list with no current row, changes nothing.
    if (row < 0) return;
    if (m_pOperatorList->count() == 0) {
        m_pParameterArea->hide();
    } else {
        // Clamped to the last row: row 5 in a list of 3 rows selects row 2.
        row = std::min(row, m_pOperatorList->count() - 1);
        {
            const QSignalBlocker block(m_pOperatorList);
            // Blocked so currentRowChanged does not come back into this slot.
            m_pOperatorList->setCurrentRow(row);
        }
        // A row with no catalogue entry, or beyond the chain's steps, has no page to show.
        const int k = FindOperatorListItemIdxByRow(row);
        if (k < 0 || !m_pPostProcessing || row >= m_pPostProcessing->Operators.size()) {
            // A step the catalogue does not offer has no page.
            m_pParameterArea->hide();
        } else {
            ShowPage(k);
            m_pParameterArea->show();
            ShowStep(k, m_pPostProcessing->Operators[row]);
        }
    }
    RebuildCheckStates();
    Resize();
}

void HDRPostProcessingDockWidget::operatorOrderChanged()
{
    if (!m_pPostProcessing) return;
    // A copy, because the reordered vector is built from it before the chain is overwritten.
    const QVector<SOperator> old = m_pPostProcessing->Operators;
    // OldIndexList[i] is used as the chain index the row now at i came from.
    const int n = std::min<int>(m_pOperatorList->count(), _QListWidget::OldIndexList.size());
    // If the list and the chain do not have the same length, the chain keeps its order.
    if (n != old.size()) return;
    QVector<SOperator> reordered;
    reordered.reserve(n);
    for (int i = 0; i < n; ++i) {
        // An out-of-range source index leaves the chain as it was, since nothing has been written
        // yet.
        const unsigned j = _QListWidget::OldIndexList[i];
        if (j >= unsigned(old.size())) return;
        reordered.append(old[j]);
    }
    // The steps now follow the rows, so step i again belongs to row i.
    m_pPostProcessing->Operators = reordered;
    RebuildCheckStates();
    // A change when the sequence of active steps changed, whatever row is current.
    QVector<unsigned> activeBefore, activeAfter;
    // Both lists name steps by their old index. With A active, B inactive, C active and
    // OldIndexList [2, 0, 1], the chain becomes C, A, B: before [0, 2], after [2, 0], a change.
    // Moving only B ([0, 2, 1]) gives [0, 2] twice, no change.
    for (int i = 0; i < n; ++i) {
        if (old[i].bActive) activeBefore.append(unsigned(i));
        if (reordered[i].bActive) activeAfter.append(_QListWidget::OldIndexList[i]);
    }
    // The page shows the current row's step again; else edits would hit another step.
    if (m_pOperatorList->currentRow() >= 0) selectOperator(m_pOperatorList->currentRow());
    // Moving only inactive steps does not alter the result and is not reported.
    if (activeBefore != activeAfter) EmitChanged();
}

void HDRPostProcessingDockWidget::parameterValueChanged()
{
    if (!m_pPostProcessing) return;
    // The edited widget belongs to the page of the current row, so that row's step takes the
    // value.
    const int row = m_pOperatorList->currentRow();
    if (row < 0 || row >= m_pPostProcessing->Operators.size()) return;
    const int k = FindOperatorListItemIdxByRow(row);
    if (k < 0) return;
    const SParameterSet& set = m_ParameterSets[k];
    SOperator& op = m_pPostProcessing->Operators[row];
    // The sender tells which widget changed; bFound stops the search at the first match.
    QObject* pSender = sender();
    bool bFound = false;
    bool bChange = false;

    for (int n = 0; n < set.Sliders.size() && !bFound; ++n) {
        if (pSender != set.Sliders[n]) continue;
        bFound = true;
        const int i = ParameterIndex(op, eSlider, n);
        if (i < 0) return;
        HDRSlider* pSlider = set.Sliders[n];
        // Positions, not fractions: a step of a wide range is smaller than any fixed threshold.
        bChange = pSlider->value() != SliderPosition(pSlider, op.Parameters[i].pfValues[0]);
        op.Parameters[i].pfValues[0] = pSlider->GetValueF();
    }
    const SPickerList pickers[] = {{ePosition, &set.PositionPickers}, {eLine, &set.LinePickers},
                                   {eCurve, &set.CurvePickers}, {eColor, &set.ColorPickers}};
    for (const SPickerList& list : pickers) {
        for (int n = 0; n < list.pList->size() && !bFound; ++n) {
            if (pSender != (*list.pList)[n]) continue;
            bFound = true;
            const int i = ParameterIndex(op, list.iKind, n);
            if (i < 0) return;
            float v[16];
            (*list.pList)[n]->GetValues(v);
            // Values compared per kind: 2 for a position, 4 for a line, 5 for a colour, all 16 for
            // a curve; all 16 are stored either way.
            const int iCompared = list.iKind == ePosition ? 2 : list.iKind == eLine ? 4 : list.iKind == eColor ? 5 : 16;
            for (int j = 0; j < iCompared; ++j)
                if (op.Parameters[i].pfValues[j] != v[j]) bChange = true;
            std::copy(v, v + 16, op.Parameters[i].pfValues);
        }
    }
    for (int n = 0; n < set.LayerCombos.size() && !bFound; ++n) {
        if (pSender != set.LayerCombos[n] && pSender != set.OpacitySpinBoxes[n]) continue;
        bFound = true;
        const int i = ParameterIndex(op, eLayer, n);
        if (i < 0) return;
        const float fLayer = float(set.LayerCombos[n]->currentIndex());
        const float fOpacity = float(set.OpacitySpinBoxes[n]->value());
        // Layer index and opacity count as changed only beyond these small tolerances, so float
        // rounding of the widgets is not a change.
        bChange = std::fabs(op.Parameters[i].pfValues[0] - fLayer) >= 0.002f ||
                  std::fabs(op.Parameters[i].pfValues[1] - fOpacity) >= 0.001f;
        op.Parameters[i].pfValues[0] = fLayer;
        op.Parameters[i].pfValues[1] = fOpacity;
    }
    if (!bFound) return;
    // Edits to an inactive step are stored but not reported, as they do not affect the result.
    if (m_pOperatorList->item(row)->checkState() != Qt::Checked) return;
    // The signal is sent even without a change; only a real change marks the chain as changed.
    if (bChange) m_pPostProcessing->bChanged = true;
    emit updateCurrentPostProcessing();
}

void HDRPostProcessingDockWidget::choosenFilterButtonClicked()
{
    if (!m_pPostProcessing) return;
    QObject* pSender = sender();
    // The last selected row, or 0 if none is selected: "up to this" then activates rows 0 to
    // iLastSelected, e.g. rows 0, 1 and 2 when row 2 of five is selected.
    int iLastSelected = 0;
    QVector<bool> selected(m_pOperatorList->count(), false);
    for (int i = 0; i < m_pOperatorList->count(); ++i)
        if (m_pOperatorList->item(i)->isSelected()) {
            selected[i] = true;
            iLastSelected = i;
        }
    {
        const QSignalBlocker block(m_pOperatorList);
        for (int i = 0; i < m_pOperatorList->count(); ++i) {
            bool bOn = false;
            // Each button decides every row: all on, up to the last selected, only the selected,
            // or all off; any other sender leaves the rows untouched.
            if (pSender == m_pChainButton[eChainAllActive])
                bOn = true;
            else if (pSender == m_pChainButton[eChainUpToThis])
                bOn = i <= iLastSelected;
            else if (pSender == m_pChainButton[eChainOnlyThis])
                bOn = selected[i];
            else if (pSender != m_pChainButton[eChainAllInactive])
                return;
            // Signals are blocked, so operatorItemChanged does not run per row; one change is
            // reported after the loop.
            m_pOperatorList->item(i)->setCheckState(bOn ? Qt::Checked : Qt::Unchecked);
        }
    }
    RebuildCheckStates();
    // The steps take their active flags from the rebuilt check states, row by row.
    for (int i = 0; i < m_pOperatorList->count() && i < m_pPostProcessing->Operators.size(); ++i)
        m_pPostProcessing->Operators[i].bActive = m_CheckStates[i];
    EmitChanged();
    updateListHeader();
}

void HDRPostProcessingDockWidget::GlobalChanged(bool bRenderTiles)
{
    // A change to settings shared by the chain; bGlobalChanged is set besides bChanged.
    if (m_pPostProcessing) {
        m_pPostProcessing->bChanged = true;
        m_pPostProcessing->bGlobalChanged = true;
        emit updateCurrentPostProcessing();
    }
    // Gallery tiles are rendered again only when asked for and when the gallery installed its
    // hook.
    if (bRenderTiles && m_Gallery.createAllPreviews) m_Gallery.createAllPreviews();
}

void HDRPostProcessingDockWidget::GreyScaleChanged()
{
    const float fColor = m_pGreyHueSlider->GetValueF();
    const float fSaturation = m_pGreyIntensitySlider->GetValueF();
    // Every chain of the gallery gets the grey values first, then the current chain.
    if (m_Gallery.setAllGreyScale) m_Gallery.setAllGreyScale(fColor, fSaturation);
    if (m_pPostProcessing) {
        m_pPostProcessing->SetGreyScaleColor(fColor);
        m_pPostProcessing->SetGreyScaleSaturation(fSaturation);
    }
    GlobalChanged(true);
}

void HDRPostProcessingDockWidget::filmTypIndexChanged()
{
    // The combo index is the film type code passed to the gallery and the chain.
    const int iIndex = m_pFilmTypeCombo->currentIndex();
    if (m_Gallery.setAllFilmTypes) m_Gallery.setAllFilmTypes(iIndex);
    if (m_pPostProcessing) m_pPostProcessing->SetFilmTyp(iIndex);
    GlobalChanged(true);
}

void HDRPostProcessingDockWidget::filmTypPreButtonClicked()
{
    // The two buttons are a pair; a click on the checked one changes nothing.
    const bool bNowChecked = m_pFilmPreButton->isChecked();
    // isChecked was read after the click toggled the button, so false means it was already
    // checked; forcing both states back keeps exactly one button checked.
    m_pFilmPreButton->setChecked(true);
    m_pFilmPostButton->setChecked(false);
    if (bNowChecked) SetFilmTypPrePost();
}

void HDRPostProcessingDockWidget::filmTypPostButtonClicked()
{
    const bool bNowChecked = m_pFilmPostButton->isChecked();
    m_pFilmPostButton->setChecked(true);
    m_pFilmPreButton->setChecked(false);
    if (bNowChecked) SetFilmTypPrePost();
}

void HDRPostProcessingDockWidget::SetFilmTypPrePost()
{
    // Passes 0 for before the filters, 1 for after.
    KQ_UI_SetFilmTypeAfterPPMode(m_pFilmPreButton->isChecked() ? 0 : 1);
    // Re-rendering is needed only when the combo is past its first entry, which is "none".
    if (m_pFilmTypeCombo->currentIndex() >= 1) GlobalChanged(true);
}

void HDRPostProcessingDockWidget::panoramaModeClicked()
{
    // The mode is handed over as 1 or 0 from the check box state.
    KQ_UI_SetPanoramaMode(m_pPanoramaCheckBox->isChecked() ? 1 : 0);
    // The switch changes how the result is fused: the HDR phase fuses again first.
    emit fusionRequested();
    GlobalChanged(false);
}

void HDRPostProcessingDockWidget::SaveProject(QSettings& settings, QString const&) const
{
    // The data folder is not used: every value is a panel setting under the PostProcessingDock
    // group.
    settings.setValue("PostProcessingDock/ToneMapping", m_pTonemappingSection->IsOpened());
    settings.setValue("PostProcessingDock/PostProcess", m_pFilterSection->IsOpened());
    settings.setValue("PostProcessingDock/EnhanceButton", m_pFilterButton[eFilterEnhance]->isChecked());
    settings.setValue("PostProcessingDock/GeometryButton", m_pFilterButton[eFilterGeometry]->isChecked());
    settings.setValue("PostProcessingDock/ExposureButton", m_pFilterButton[eFilterExposure]->isChecked());
    settings.setValue("PostProcessingDock/ColorizeButton", m_pFilterButton[eFilterColorize]->isChecked());
    settings.setValue("PostProcessingDock/SmoothButton", m_pFilterButton[eFilterSmooth]->isChecked());
    settings.setValue("PostProcessingDock/ArtisticButton", m_pFilterButton[eFilterArtistic]->isChecked());
    settings.setValue("PostProcessingDock/ParnoramaMode", m_pPanoramaCheckBox->isChecked());
    settings.setValue("PostProcessingDock/GreyScaleColor", m_pGreyHueSlider->GetValueF());
    settings.setValue("PostProcessingDock/GreyScaleSaturation", m_pGreyIntensitySlider->GetValueF());
    // The film type is saved, though LoadProject sets index 0 whatever is stored.
    settings.setValue("PostProcessingDock/FilmTyp", m_pFilmTypeCombo->currentIndex());
    settings.setValue("PostProcessingDock/FilmTypPrePost", KQ_UI_GetFilmTypeAfterPPMode());
}

void HDRPostProcessingDockWidget::LoadProject(QSettings& settings, QString const& strDataFolder)
{
    // A missing key counts as false.
    m_pTonemappingSection->Collapse(settings.value("PostProcessingDock/ToneMapping", false).toBool());
    m_pFilterSection->Collapse(settings.value("PostProcessingDock/PostProcess", false).toBool());
    static const char* const s_szButtonKeys[6] = {
        "PostProcessingDock/EnhanceButton", "PostProcessingDock/GeometryButton", "PostProcessingDock/ExposureButton",
        "PostProcessingDock/ColorizeButton", "PostProcessingDock/SmoothButton",  "PostProcessingDock/ArtisticButton"};
    // A category button stored unchecked, or not stored, is clicked once, going through the same
    // handler as a user click.
    for (int i = 0; i < 6; ++i)
        if (!settings.value(s_szButtonKeys[i], false).toBool()) m_pFilterButton[eFilterEnhance + i]->click();

    // setChecked does not emit clicked, so panoramaModeClicked does not run; the mode is handed
    // over directly below.
    m_pPanoramaCheckBox->setChecked(false);
    if (settings.value("PostProcessingDock/ParnoramaMode", false).toBool()) m_pPanoramaCheckBox->setChecked(true);
    KQ_UI_SetPanoramaMode(m_pPanoramaCheckBox->isChecked() ? 1 : 0);

    {
        // Blocked so setting the sliders does not run GreyScaleChanged and render every tile
        // twice.
        const QSignalBlocker blockHue(m_pGreyHueSlider);
        const QSignalBlocker blockIntensity(m_pGreyIntensitySlider);
        if (settings.contains("PostProcessingDock/GreyScaleColor") &&
            settings.contains("PostProcessingDock/GreyScaleSaturation")) {
            m_pGreyHueSlider->SetValueF(settings.value("PostProcessingDock/GreyScaleColor").toFloat());
            m_pGreyIntensitySlider->SetValueF(settings.value("PostProcessingDock/GreyScaleSaturation").toFloat());
        } else {
            m_pGreyHueSlider->SetValueF(0.5f);
            m_pGreyIntensitySlider->SetValueF(0.5f);
        }
    }
    // The gallery learns the loaded grey values once, after both sliders are set.
    if (m_Gallery.setAllGreyScale)
        m_Gallery.setAllGreyScale(m_pGreyHueSlider->GetValueF(), m_pGreyIntensitySlider->GetValueF());

    // The stored film type is not restored: every project starts with none.
    {
        const QSignalBlocker block(m_pFilmTypeCombo);
        // Blocked so filmTypIndexChanged does not render tiles; the gallery is told directly
        // below.
        m_pFilmTypeCombo->setCurrentIndex(0);
    }
    if (m_Gallery.setAllFilmTypes) m_Gallery.setAllFilmTypes(0);

    // Before (0) or after (1) the filters; anything else counts as missing.
    bool bNumber = true;
    // A missing key means after (1); a stored value is read as text and parsed, so "2" parses but
    // is out of range and "x" does not parse.
    int iPrePost = settings.contains("PostProcessingDock/FilmTypPrePost")
                       ? settings.value("PostProcessingDock/FilmTypPrePost").toString().trimmed().toInt(&bNumber)
                       : 1;
    // Either case is printed and then treated as after (1).
    if (!bNumber || (iPrePost != 0 && iPrePost != 1)) {
        // The settings object reads a private copy: name the project by its data folder.
        std::printf("PostProcessingDock/FilmTypPrePost out of range in the project of %s\n", qPrintable(strDataFolder));
        iPrePost = 1;
    }
    // The mode is handed over before the buttons are set, so it holds even though their handlers
    // stay blocked.
    KQ_UI_SetFilmTypeAfterPPMode(iPrePost);
    {
        const QSignalBlocker blockPre(m_pFilmPreButton);
        const QSignalBlocker blockPost(m_pFilmPostButton);
        // Exactly one of the pair ends checked: pre for 0, post for 1.
        m_pFilmPreButton->setChecked(iPrePost == 0);
        m_pFilmPostButton->setChecked(iPrePost != 0);
    }
}
