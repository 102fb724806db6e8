#include "hdrinfodockwidget.h"

#include <QTextBrowser>
#include <QVBoxLayout>

HDRInfoDockWidget* g_pInfoDockWidget = nullptr;

HDRInfoDockWidget::HDRInfoDockWidget(const QString& sTitle, QWidget* pParent, Qt::WindowFlags flags)
    : HDRDockWidget(sTitle, pParent, flags)
{
    setAllowedAreas(Qt::AllDockWidgetAreas);
    setFeatures(QDockWidget::DockWidgetClosable | QDockWidget::DockWidgetMovable |
                QDockWidget::DockWidgetFloatable);
    m_pTextBrowser = new QTextBrowser;
    m_pTextBrowser->setReadOnly(true);
    m_pTextBrowser->setOpenExternalLinks(true);
    m_pTextBrowser->setContextMenuPolicy(Qt::NoContextMenu);
    m_pContentLayout->addWidget(m_pTextBrowser);
}

void HDRInfoDockWidget::UpdateText(const QString& sText)
{
    m_sText = sText;
    m_pTextBrowser->setHtml(sText);
}

void HDRInfoDockWidget::GetInfoText(QString&)
{
}
