/*
 * Shows the metadata of one exposure in a dock of eight collapsible sections, each wrapping a text
 * browser that holds one HTML table. UpdateExif copies the exposure's titles and tables, fills
 * each section whose model number has a title and hides the rest. resizeContent then fixes each
 * visible section's height from its table's row count and sizes the content widget to the sum.
 * Collapsing or expanding any section reruns resizeContent through the constructor's connections,
 * and resizeContent does nothing until UpdateExif has run once.
 */
#include "hdrexifdockwidget.h"

#include "widgets/hdrcollapsible.h"

#include <QCloseEvent>
#include <QShowEvent>
#include <QTextBrowser>
#include <QVBoxLayout>

HDRExifDockwidget::HDRExifDockwidget(const QString& sTitle, QWidget* pParent, Qt::WindowFlags flags)
    : HDRDockWidget(sTitle, pParent, flags)
{
    setFeatures(QDockWidget::DockWidgetClosable | QDockWidget::DockWidgetMovable |
                QDockWidget::DockWidgetFloatable);
    setMinimumSize(340, 340);
    setMaximumSize(QWIDGETSIZE_MAX, QWIDGETSIZE_MAX);
    m_pContentLayout->setContentsMargins(1, 1, 1, 1);
    m_pContentLayout->setSpacing(1);
    m_pContentLayout->setAlignment(Qt::AlignTop | Qt::AlignLeft);

    for (int i = 0; i < SectionCount; ++i)
    {
        auto* pSection = new HDRCollapsible;
        pSection->setStyleSheet(QStringLiteral("padding-top: 0px;"));
        m_pContentLayout->addWidget(pSection);
        auto* pBrowser = new QTextBrowser;
        pBrowser->setStyleSheet(QStringLiteral("padding-top: 6px;"));
        pSection->AddWidget(pBrowser, true, true);
        // Sections 0 and 1 get true and sections 2..7 get false; ShowDefaultCategories restores
        // the same split.
        pSection->Collapse(i < 2);
        m_pSections[i] = pSection;
        m_pSectionBrowsers[i] = pBrowser;
    }
    for (HDRCollapsible* pSection : m_pSections)
        connect(pSection, &HDRCollapsible::collapse, this, &HDRExifDockwidget::resizeContent);
    ShowDefaultCategories();
}

void HDRExifDockwidget::UpdateExif(CExposure* pExposure)
{
    if (!pExposure)
        return;
    setWindowTitle(m_strTitle + QStringLiteral(": ") + pExposure->m_strFileName);
    const SExifData* pExif = pExposure->GetExif();
    // A null exif leaves the copy with no titles, so every section is hidden below, yet the flag
    // is still set so resizing runs.
    m_Exif = pExif ? *pExif : SExifData();
    m_bHasExif = true;
    // Section k-1 shows metadata model k, because the titles and tables are keyed 1..8.
    for (int k = 1; k <= SectionCount; ++k)
    {
        HDRCollapsible* pSection = m_pSections[k - 1];
        const auto title = m_Exif.titles.constFind((unsigned)k);
        if (title == m_Exif.titles.constEnd())
        {
            pSection->hide();
            continue;
        }
        pSection->SetHeader(*title);
        m_pSectionBrowsers[k - 1]->setHtml(m_Exif.tables.value((unsigned)k));
        pSection->show();
    }
    resizeContent();
}

void HDRExifDockwidget::ShowDefaultCategories()
{
    for (int i = 0; i < SectionCount; ++i)
    {
        // Blocking stops each Collapse from emitting collapse, which would run resizeContent once
        // per section.
        const QSignalBlocker block(m_pSections[i]);
        m_pSections[i]->Collapse(i < 2);
    }
    // The signals were blocked: lay the sections out for their new states once.
    resizeContent();
}

void HDRExifDockwidget::resizeContent()
{
    if (!m_bHasExif)
        return;
    int iHeight = 0;
    int iFirstWidth = -1;
    for (int k = 1; k <= SectionCount; ++k)
    {
        HDRCollapsible* pSection = m_pSections[k - 1];
        if (pSection->isHidden())
            continue;
        // A collapsed section is 50 px high; an opened one is 15 px per table row plus 65, so a
        // table of 10 rows gives 215.
        int iSection = 50;
        if (pSection->IsOpened())
        {
            const int iRows = (int)m_Exif.tables.value((unsigned)k).count(QLatin1String("<tr>"), Qt::CaseInsensitive);
            iSection = 15 * iRows + 65;
        }
        pSection->setFixedHeight(iSection);
        pSection->setFixedWidth(580);
        if (iFirstWidth < 0)
            iFirstWidth = 580;
        iHeight += iSection;
    }
    // When every section is hidden, the width falls back to section 0's current width.
    if (iFirstWidth < 0)
        iFirstWidth = m_pSections[0]->width();
    // The content is 20 px wider than the sections and 50 px taller than their sum; two collapsed
    // sections give 600 by 150.
    m_pContentWidget->setFixedWidth(iFirstWidth + 20);
    m_pContentWidget->setFixedHeight(iHeight + 50);
    setMaximumWidth(m_pContentWidget->width() + 20);
}

void HDRExifDockwidget::GetInfoText(QString&)
{
}

void HDRExifDockwidget::closeEvent(QCloseEvent* pEvent)
{
    emit closeClicked();
    HDRDockWidget::closeEvent(pEvent);
}

void HDRExifDockwidget::showEvent(QShowEvent* pEvent)
{
    // The base handling runs first, then the sizes are recomputed before the width rules below use
    // the content width.
    HDRDockWidget::showEvent(pEvent);
    resizeContent();
    if (!isVisible())
        return;
    // A floating dock may widen up to the content plus 20 px, while a docked one stays at 340 px.
    if (isFloating())
    {
        setMinimumWidth(340);
        setMaximumWidth(m_pContentWidget->width() + 20);
    }
    else
        setFixedWidth(340);
}
