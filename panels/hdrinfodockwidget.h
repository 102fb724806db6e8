#pragma once

#include "widgets/hdrdockwidget.h"

class QTextBrowser;

// The information dock: shows an HTML help text (the highlighted dock's, an
// open sub-window's or the start page).
class HDRInfoDockWidget : public HDRDockWidget
{
    Q_OBJECT

public:
    HDRInfoDockWidget(const QString& sTitle, QWidget* pParent = nullptr, Qt::WindowFlags flags = {});

    void UpdateText(const QString& sText);
    void GetInfoText(QString& sText) override;

    QTextBrowser* m_pTextBrowser = nullptr;
    QString m_sText;
    // A text put aside by a sub-window while it shows its own.
    QString m_sSavedText;
    bool m_bFixedSize = false;
};

// The information dock the other docks and the sub-windows talk to; set by the
// main window.
extern HDRInfoDockWidget* g_pInfoDockWidget;
