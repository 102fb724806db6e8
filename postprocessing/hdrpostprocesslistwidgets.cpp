/*
 * Three list widgets turn right-clicks into context menus and turn the chosen action into signals.
 * Each menu is built fresh per request by BuildContextMenu. It also stores the item under the
 * cursor in m_pClickedItem, which contextClick later passes on, so a click refers to the item of
 * the last menu built. HDRPostProcessListWidget adds filter-category actions whose icons follow
 * the check state of the parent panel's six category buttons. _QListWidget also reorders its own
 * items, by menu moves or drag-and-drop, and records in the shared static OldIndexList where each
 * row came from before emitting orderChanged.
 */
#include "postprocessing/hdrpostprocesslistwidgets.h"

#include <QAction>
#include <QContextMenuEvent>
#include <QDropEvent>
#include <QIcon>
#include <QMenu>
#include <QPushButton>

#include <memory>

#include "postprocessing/hdrpostprocessingdockwidget.h"

namespace {

// An empty QIcon is the fallback, so a name missing from the theme gives a null icon rather than
// an error.
QIcon ThemeIcon(const char* szName)
{
    return QIcon::fromTheme(QString::fromLatin1(szName), QIcon());
}

}  // namespace

// ---------------------------------------------------------------------------------------------
// HDRTonemappingListWidget

HDRTonemappingListWidget::HDRTonemappingListWidget(QWidget* pParent) : QListWidget(pParent)
{
    // The action belongs to the list, not to any menu, so one action is reused by every menu and
    // survives each menu's deletion.
    m_pAddAct = new QAction(ThemeIcon("KontextMenuTMadd"), tr("hinzufügen"), this);
    connect(m_pAddAct, &QAction::triggered, this, &HDRTonemappingListWidget::contextClick);
}

QMenu* HDRTonemappingListWidget::BuildContextMenu(QPoint pos)
{
    // Overwritten on every request, even with null, so contextClick always sees the item of the
    // most recent menu.
    m_pClickedItem = itemAt(pos);
    // Empty space gets no menu here, and contextMenuEvent then skips exec.
    if (!m_pClickedItem) return nullptr;
    auto* pMenu = new QMenu(this);
    pMenu->addAction(m_pAddAct);
    return pMenu;
}

void HDRTonemappingListWidget::contextMenuEvent(QContextMenuEvent* pEvent)
{
    // pEvent->pos() is in widget coordinates while itemAt expects viewport coordinates, hence the
    // mapping. The unique_ptr deletes the menu once exec returns.
    std::unique_ptr<QMenu> pMenu(BuildContextMenu(viewport()->mapFrom(this, pEvent->pos())));
    if (pMenu) pMenu->exec(pEvent->globalPos());
    QAbstractScrollArea::contextMenuEvent(pEvent);
}

void HDRTonemappingListWidget::contextClick()
{
    // Filtering by sender keeps other actions connected to this slot from emitting contextItemAdd.
    if (sender() == m_pAddAct) emit contextItemAdd(m_pClickedItem);
}

// ---------------------------------------------------------------------------------------------
// HDRPostProcessListWidget

HDRPostProcessListWidget::HDRPostProcessListWidget(QWidget* pParent)
    : HDRTonemappingListWidget(pParent), m_pPanel(qobject_cast<HDRPostProcessingDockWidget*>(pParent))
{
    // These are translation keys marked with QT_TR_NOOP and translated by tr below. Their order
    // must follow EFilterAction, because entry i becomes m_pFilterAct[i].
    const char* const szTexts[eFilterActions] = {
        QT_TR_NOOP("m_pFilterAllAct"),      QT_TR_NOOP("m_pFilterEnhanceAct"), QT_TR_NOOP("m_pFilterGeometryAct"),
        QT_TR_NOOP("m_pFilterExposureAct"), QT_TR_NOOP("m_pFilterColorizeAct"), QT_TR_NOOP("m_pFilterSmoothAct"),
        QT_TR_NOOP("m_pFilterArtisticAct"), QT_TR_NOOP("m_pFilterNoneAct")};
    for (int i = 0; i < eFilterActions; ++i) {
        m_pFilterAct[i] = new QAction(tr(szTexts[i]), this);
        connect(m_pFilterAct[i], &QAction::triggered, this, &HDRPostProcessListWidget::contextClick);
    }
    // Only the all and none actions get fixed icons; the six category icons are chosen each time a
    // menu is built.
    m_pFilterAct[eAll]->setIcon(ThemeIcon("FilterListAllActive"));
    m_pFilterAct[eNone]->setIcon(ThemeIcon("FilterListAllInActive"));
}

QMenu* HDRPostProcessListWidget::BuildContextMenu(QPoint pos)
{
    // Rows follow eEnhance through eArtistic; column 0 is used when the panel's button is checked,
    // column 1 otherwise.
    static const char* const s_szIcons[6][2] = {
        {"FilterListEnhanceActive", "FilterListEnhanceInActive"},
        {"FilterListGeometryActive", "FilterListGeometryInActive"},
        {"FilterListLuminanceActive", "FilterListLuminanceInActive"},
        {"FilterListColorActive", "FilterListColorInActive"},
        {"FilterListSmoothActive", "FilterListSmoothInActive"},
        {"FilterListArtisticActive", "FilterListArtisticInActive"}};
    // Unlike the base, a menu is built even over empty space; only the add action and its
    // separator need an item.
    m_pClickedItem = itemAt(pos);
    auto* pMenu = new QMenu(this);
    if (m_pClickedItem) {
        pMenu->addAction(m_pAddAct);
        pMenu->addSeparator();
    }
    pMenu->addAction(m_pFilterAct[eAll]);
    pMenu->addAction(m_pFilterAct[eNone]);
    pMenu->addSeparator();
    for (int k = 0; k < 6; ++k) {
        // m_pPanel is null when the parent is not the dock widget, since qobject_cast fails, and
        // then every category shows its inactive icon. Button indices are taken as contiguous from
        // eFilterEnhance, so with the colour button checked k=3 picks "FilterListColorActive".
        QPushButton* pButton = m_pPanel ? m_pPanel->FilterButton(HDRPostProcessingDockWidget::eFilterEnhance + k) : nullptr;
        const bool bChecked = pButton && pButton->isChecked();
        QAction* pAct = m_pFilterAct[eEnhance + k];
        pAct->setIcon(ThemeIcon(s_szIcons[k][bChecked ? 0 : 1]));
        // The theme name is kept for the tests: an icon loaded from a file forgets it.
        pAct->setData(QString::fromLatin1(s_szIcons[k][bChecked ? 0 : 1]));
        pMenu->addAction(pAct);
    }
    return pMenu;
}

void HDRPostProcessListWidget::contextMenuEvent(QContextMenuEvent* pEvent)
{
    std::unique_ptr<QMenu> pMenu(BuildContextMenu(viewport()->mapFrom(this, pEvent->pos())));
    // This BuildContextMenu always returns a menu, so no null check is needed before exec.
    pMenu->exec(pEvent->globalPos());
    QAbstractScrollArea::contextMenuEvent(pEvent);
}

void HDRPostProcessListWidget::contextClick()
{
    QObject* pSender = sender();
    // Each action maps to exactly one signal. The add action is the inherited one, so this
    // override has to handle it too.
    if (pSender == m_pAddAct)
        emit contextItemAdd(m_pClickedItem);
    else if (pSender == m_pFilterAct[eAll])
        emit contextFilterAll();
    else if (pSender == m_pFilterAct[eEnhance])
        emit contextFilterEnhance();
    else if (pSender == m_pFilterAct[eGeometry])
        emit contextFilterGeometry();
    else if (pSender == m_pFilterAct[eExposure])
        emit contextFilterExposure();
    else if (pSender == m_pFilterAct[eColorize])
        emit contextFilterColorize();
    else if (pSender == m_pFilterAct[eSmooth])
        emit contextFilterSmooth();
    else if (pSender == m_pFilterAct[eArtistic])
        emit contextFilterArtistic();
    else if (pSender == m_pFilterAct[eNone])
        emit contextFilterNone();
}

// ---------------------------------------------------------------------------------------------
// _QListWidget

QVarLengthArray<unsigned, 256> _QListWidget::OldIndexList;

_QListWidget::_QListWidget(QWidget* pParent) : QListWidget(pParent)
{
    struct SAction {
        const char* szIcon;
        const char* szText;
    };
    // Order must match EAction, because entry i becomes m_pAct[i].
    static const SAction s_Actions[eActionCount] = {
        {"KontextMenuInactive", QT_TR_NOOP("aktivieren")},
        {"KontextMenuActive", QT_TR_NOOP("deaktivieren")},
        {"StacklistAllActive", QT_TR_NOOP("m_pFilterAllActivateAct")},
        {"StacklistUptothis", QT_TR_NOOP("m_pFilterAllToggleAct")},
        {"StacklistOnlythis", QT_TR_NOOP("m_pFilterAllSingleAct")},
        {"StacklistAllInActive", QT_TR_NOOP("m_pFilterAllDeactivateAct")},
        {"KontextMenuDuplicate", QT_TR_NOOP("kopieren")},
        {"KontextMenuToDefault", QT_TR_NOOP("zurücksetzen")},
        {"KontextMenuTop", QT_TR_NOOP("zum Listenanfang")},
        {"KontextMenuBottom", QT_TR_NOOP("zum Listenende")},
        {"KontextMenuDelete", QT_TR_NOOP("entfernen")},
        {"KontextMenuDeleteAll", QT_TR_NOOP("alle entfernen")},
    };
    for (int i = 0; i < eActionCount; ++i) {
        m_pAct[i] = new QAction(ThemeIcon(s_Actions[i].szIcon), tr(s_Actions[i].szText), this);
        connect(m_pAct[i], &QAction::triggered, this, &_QListWidget::contextClick);
    }
}

QMenu* _QListWidget::BuildContextMenu(QPoint pos)
{
    m_pClickedItem = itemAt(pos);
    auto* pMenu = new QMenu(this);
    if (m_pClickedItem) {
        // Only the opposite of the item's current state is offered: a checked item gets
        // deactivate, any other state gets activate.
        pMenu->addAction(m_pAct[m_pClickedItem->checkState() == Qt::Checked ? eDeactivate : eActivate]);
        pMenu->addSeparator();
    }
    pMenu->addAction(m_pAct[eAllOn]);
    if (m_pClickedItem) {
        pMenu->addAction(m_pAct[eUpToThis]);
        pMenu->addAction(m_pAct[eOnlyThis]);
    }
    pMenu->addAction(m_pAct[eAllOff]);
    if (m_pClickedItem) {
        pMenu->addSeparator();
        pMenu->addAction(m_pAct[eCopy]);
        pMenu->addAction(m_pAct[eReset]);
        pMenu->addSeparator();
        const int r = row(m_pClickedItem);
        bool bMove = false;
        // Top is offered unless the item is already first, bottom unless it is last. With three
        // items and row 2 clicked, only "to top" appears. With a single item neither appears, and
        // no extra separator is added.
        if (r != 0 && count() > 1) {
            pMenu->addAction(m_pAct[eToTop]);
            bMove = true;
        }
        if (r != count() - 1) {
            pMenu->addAction(m_pAct[eToBottom]);
            bMove = true;
        }
        if (bMove) pMenu->addSeparator();
        pMenu->addAction(m_pAct[eRemove]);
    } else {
        // Keeps remove-all visually apart from the filter actions when no item was hit.
        pMenu->addSeparator();
    }
    pMenu->addAction(m_pAct[eRemoveAll]);
    return pMenu;
}

void _QListWidget::contextMenuEvent(QContextMenuEvent* pEvent)
{
    std::unique_ptr<QMenu> pMenu(BuildContextMenu(viewport()->mapFrom(this, pEvent->pos())));
    pMenu->exec(pEvent->globalPos());
    QAbstractScrollArea::contextMenuEvent(pEvent);
}

// A snapshot of item pointers in row order, used as the "before" state of a reorder.
QVector<QListWidgetItem*> _QListWidget::Items() const
{
    QVector<QListWidgetItem*> items;
    items.reserve(count());
    for (int i = 0; i < count(); ++i) items.append(item(i));
    return items;
}

// For each current row i, j is that item's row in before; an item not found maps to its own row.
// Example: before [A,B,C], now [C,A,B] gives [2,0,1] and true. A size change counts as changed
// even if every row matches.
bool _QListWidget::RebuildOldIndexList(const QVector<QListWidgetItem*>& before)
{
    // Static, so all instances share it and it holds only the latest reorder.
    OldIndexList.clear();
    bool bChanged = before.size() != count();
    for (int i = 0; i < count(); ++i) {
        const int j = before.indexOf(item(i));
        OldIndexList.append(j < 0 ? (unsigned)i : (unsigned)j);
        if (j != i) bChanged = true;
    }
    return bChanged;
}

void _QListWidget::MoveClickedItem(bool bToTop)
{
    if (!m_pClickedItem) return;
    const int r = row(m_pClickedItem);
    // Guards against a stored item that is no longer in this list.
    if (r < 0) return;
    const QVector<QListWidgetItem*> before = Items();
    // Blocks signals so the take and insert are not reported as separate changes; the previous
    // blocking state is restored afterwards.
    const bool bBlocked = blockSignals(true);
    QListWidgetItem* pItem = takeItem(r);
    // After takeItem, count() is one smaller, so inserting at count() appends at the end.
    const int target = bToTop ? 0 : count();
    insertItem(target, pItem);
    setCurrentRow(target);
    m_pClickedItem = pItem;
    blockSignals(bBlocked);
    // Emitted only after signals are unblocked and OldIndexList is filled, so receivers can read
    // the mapping.
    if (RebuildOldIndexList(before)) emit orderChanged();
}

void _QListWidget::contextClick()
{
    QObject* pSender = sender();
    // Activation is applied to the item directly; every other action is passed on as a signal.
    if (pSender == m_pAct[eActivate]) {
        if (m_pClickedItem) m_pClickedItem->setCheckState(Qt::Checked);
    } else if (pSender == m_pAct[eDeactivate]) {
        if (m_pClickedItem) m_pClickedItem->setCheckState(Qt::Unchecked);
    } else if (pSender == m_pAct[eAllOn]) {
        emit contextFilterAllActivate();
    } else if (pSender == m_pAct[eUpToThis]) {
        emit contextFilterAllToggle();
    } else if (pSender == m_pAct[eOnlyThis]) {
        emit contextFilterAllSingle();
    } else if (pSender == m_pAct[eAllOff]) {
        emit contextFilterAllDeactivate();
    } else if (pSender == m_pAct[eCopy]) {
        emit itemContextCopyClicked(m_pClickedItem);
    } else if (pSender == m_pAct[eReset]) {
        emit itemContextResetClicked(m_pClickedItem);
    } else if (pSender == m_pAct[eToTop]) {
        MoveClickedItem(true);
    } else if (pSender == m_pAct[eToBottom]) {
        MoveClickedItem(false);
    } else if (pSender == m_pAct[eRemove]) {
        emit itemContextRemoveClicked(m_pClickedItem);
    } else if (pSender == m_pAct[eRemoveAll]) {
        emit itemContextRemoveAllClicked();
    }
}

// Snapshot before the base class performs the drop, so the order afterwards can be compared with
// it.
void _QListWidget::dropEvent(QDropEvent* pEvent)
{
    const QVector<QListWidgetItem*> before = Items();
    QListWidget::dropEvent(pEvent);
    if (RebuildOldIndexList(before)) emit orderChanged();
}
