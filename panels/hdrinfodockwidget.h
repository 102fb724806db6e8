#pragma once

#include "calc/hosts.h"
#include "widgets/hdrdockwidget.h"

class QTextBrowser;

// The information dock: shows an HTML help text (the highlighted dock's, an
// open sub-window's or the start page). With fixed size on it keeps a width of
// 340 at the sides, a height of 120 at the top or bottom, and at least
// 340 x 200 when floating.
class HDRInfoDockWidget : public HDRDockWidget, public IHelpTextView
{
    Q_OBJECT

public:
    HDRInfoDockWidget(const QString& sTitle, QWidget* pParent = nullptr, Qt::WindowFlags flags = {});
    ~HDRInfoDockWidget() override;

    void UpdateText(const QString& sText) override;
    QString HelpHtml() const override;
    void HideHelpView() override { hide(); }
    void EnableFixedSize(bool bFixed);

    QSize sizeHint() const override;
    void GetInfoText(QString& sText) override;

    QTextBrowser* m_pTextBrowser = nullptr;
    QString m_sText;
    // A text put aside by a sub-window while it shows its own.
    QString m_sSavedText;
    bool m_bFixedSize = false;

signals:
    void closeClicked();

protected:
    void resizeEvent(QResizeEvent* pEvent) override;
    void closeEvent(QCloseEvent* pEvent) override;
    void showEvent(QShowEvent* pEvent) override;

private:
    void ApplyFixedSize();
};

// The information dock the other docks and the sub-windows talk to: the main window installs
// it as the help-text view, of which it is the only implementation.
inline HDRInfoDockWidget* InfoDock()
{
    return static_cast<HDRInfoDockWidget*>(Host<IHelpTextView>());
}
