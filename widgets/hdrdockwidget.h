#pragma once

#include <QDockWidget>
#include <QString>

class QScrollArea;
class QVBoxLayout;

// Where docks and dialogs show their help text. The information dock implements it; the main
// window installs it as the host (calc/hosts.h: Host<IHelpTextView>()), and every user checks
// for null first.
class IHelpTextView
{
public:
    virtual void UpdateText(const QString& sText) = 0;
    // The shown text as HTML, for a dialog's own help area.
    virtual QString HelpHtml() const = 0;
    virtual void HideHelpView() = 0;

protected:
    ~IHelpTextView() = default;
};

// Base of every dock panel: left or right only, 312 pixels wide, a content
// column scrolled vertically. SetHighlighted marks the active work dock in its
// title and puts its help text into the information dock.
class HDRDockWidget : public QDockWidget
{
    Q_OBJECT

public:
    HDRDockWidget(const QString& sTitle, QWidget* pParent = nullptr, Qt::WindowFlags flags = {});
    ~HDRDockWidget() override;

    void SetHighlighted(bool bHighlighted);
    // The panel's HTML help text; docks without one leave the string alone.
    virtual void GetInfoText(QString& sText) = 0;

    QString m_strTitle;
    QWidget* m_pContentWidget = nullptr;
    QScrollArea* m_pScrollArea = nullptr;
    QVBoxLayout* m_pContentLayout = nullptr;
};
