// The post-processing panel's three lists: the tone-mapping catalogue, the filter catalogue and
// the chain of chosen filters. They turn context-menu choices and drag-and-drop moves into
// signals; the panel keeps the chain itself.
#pragma once

#include <QListWidget>
#include <QVarLengthArray>

class QAction;
class QMenu;
class HDRPostProcessingDockWidget;

class HDRTonemappingListWidget : public QListWidget
{
    Q_OBJECT

public:
    explicit HDRTonemappingListWidget(QWidget* pParent);

    QAction* AddAction() const { return m_pAddAct; }
    QListWidgetItem* ClickedItem() const { return m_pClickedItem; }
    // The menu a context request at pos (viewport coordinates) opens, filled but not run;
    // null when there is none. Owned by the caller.
    virtual QMenu* BuildContextMenu(QPoint pos);

signals:
    void contextItemAdd(QListWidgetItem* pItem);

public slots:
    virtual void contextClick();

protected:
    void contextMenuEvent(QContextMenuEvent* pEvent) override;

    QAction* m_pAddAct = nullptr;
    QListWidgetItem* m_pClickedItem = nullptr;
};

class HDRPostProcessListWidget : public HDRTonemappingListWidget
{
    Q_OBJECT

public:
    // The parent is the panel whose six category buttons the menu reads.
    explicit HDRPostProcessListWidget(QWidget* pParent);

    QMenu* BuildContextMenu(QPoint pos) override;
    enum EFilterAction { eAll, eEnhance, eGeometry, eExposure, eColorize, eSmooth, eArtistic, eNone, eFilterActions };
    QAction* FilterAction(int i) const { return m_pFilterAct[i]; }

signals:
    void contextFilterAll();
    void contextFilterEnhance();
    void contextFilterGeometry();
    void contextFilterExposure();
    void contextFilterColorize();
    void contextFilterSmooth();
    void contextFilterArtistic();
    void contextFilterNone();

public slots:
    void contextClick() override;

protected:
    void contextMenuEvent(QContextMenuEvent* pEvent) override;

private:
    QAction* m_pFilterAct[eFilterActions] = {};
    HDRPostProcessingDockWidget* m_pPanel = nullptr;
};

class _QListWidget : public QListWidget
{
    Q_OBJECT

public:
    explicit _QListWidget(QWidget* pParent);

    enum EAction {
        eActivate, eDeactivate, eAllOn, eUpToThis, eOnlyThis, eAllOff,
        eCopy, eReset, eToTop, eToBottom, eRemove, eRemoveAll, eActionCount
    };
    QAction* Action(int i) const { return m_pAct[i]; }
    QListWidgetItem* ClickedItem() const { return m_pClickedItem; }
    QMenu* BuildContextMenu(QPoint pos);

    // For each row of the last reorder, the row its item had before.
    static QVarLengthArray<unsigned, 256> OldIndexList;

signals:
    void orderChanged();
    void contextFilterAllActivate();
    void contextFilterAllToggle();
    void contextFilterAllSingle();
    void contextFilterAllDeactivate();
    void itemContextCopyClicked(QListWidgetItem* pItem);
    void itemContextResetClicked(QListWidgetItem* pItem);
    void itemContextRemoveClicked(QListWidgetItem* pItem);
    void itemContextRemoveAllClicked();

public slots:
    void contextClick();

protected:
    void contextMenuEvent(QContextMenuEvent* pEvent) override;
    void dropEvent(QDropEvent* pEvent) override;

private:
    QVector<QListWidgetItem*> Items() const;
    // Fills OldIndexList from the order before; true when the order changed.
    bool RebuildOldIndexList(const QVector<QListWidgetItem*>& before);
    void MoveClickedItem(bool bToTop);

    QAction* m_pAct[eActionCount] = {};
    QListWidgetItem* m_pClickedItem = nullptr;
};
