#pragma once

#include <QGroupBox>
#include <QMargins>
#include <QVarLengthArray>

class QLabel;
class QLayout;
class QVBoxLayout;

// The clickable header row of a collapsible section.
class HDRCollapsibleHeader : public QWidget
{
    Q_OBJECT

public:
    using QWidget::QWidget;

signals:
    void clicked();

protected:
    void mousePressEvent(QMouseEvent* pEvent) override;
};

// A group box whose header (arrow and bold title) folds the section so that
// only the header stays visible. collapse() is emitted on every Collapse call,
// also when the state did not change, so listeners can simply re-lay out.
class HDRCollapsible : public QGroupBox
{
    Q_OBJECT

public:
    // The flags are not used: a group box takes none.
    HDRCollapsible(QWidget* pParent = nullptr, Qt::WindowFlags flags = {});

    void SetHeader(const QString& sText);
    // addToLayout and hideWhenFolded are independent: a widget laid out
    // elsewhere can still fold with the section.
    void AddWidget(QWidget* pWidget, bool bAddToLayout, bool bHideWhenFolded);
    void InsertLayout(QLayout* pLayout, bool bFoldMargins);
    void Collapse(bool bOpen);
    bool IsOpened() const;
    void updateContentsMargins();

    QVBoxLayout* MainLayout() const { return m_pMainLayout; }

signals:
    void collapse();

public slots:
    void collapseClicked();

private:
    void ShowArrow(const char* szIconName);

    QVBoxLayout* m_pMainLayout = nullptr;
    HDRCollapsibleHeader* m_pHeader = nullptr;
    QLabel* m_pTitleLabel = nullptr;
    QLabel* m_pArrowLabel = nullptr;
    bool m_bOpened = true;
    QVarLengthArray<QWidget*, 256> m_HiddenWidgets;
    QVarLengthArray<QLayout*, 256> m_FoldedLayouts;
    QVarLengthArray<QMargins, 256> m_SavedMargins;
};
