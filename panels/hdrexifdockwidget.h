#pragma once

#include "series/exposure.h"
#include "widgets/hdrdockwidget.h"

class HDRCollapsible;
class QTextBrowser;

// The metadata of one exposure in eight collapsible sections (FreeImage metadata
// models 1..8). The dock keeps its own copy of the texts it shows, so an exposure
// deleted later (a new project deletes the series) is never read again.
class HDRExifDockwidget : public HDRDockWidget
{
    Q_OBJECT

public:
    static constexpr int SectionCount = 8;

    HDRExifDockwidget(const QString& sTitle, QWidget* pParent = nullptr, Qt::WindowFlags flags = {});

    void UpdateExif(CExposure* pExposure);
    void ShowDefaultCategories();
    void GetInfoText(QString& sText) override;

    HDRCollapsible* m_pSections[SectionCount] = {};
    QTextBrowser* m_pSectionBrowsers[SectionCount] = {};
    // Titles and tables of the exposure shown last; none before the first UpdateExif.
    SExifData m_Exif;
    bool m_bHasExif = false;

signals:
    void closeClicked();

public slots:
    void resizeContent();

protected:
    void closeEvent(QCloseEvent* pEvent) override;
    void showEvent(QShowEvent* pEvent) override;
};
