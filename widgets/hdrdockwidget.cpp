/*
 * Builds every dock panel as a fixed-width frame around a scroll area. The scroll area's content
 * widget is 10 pixels narrower than the frame and carries the vertical layout that subclasses
 * fill, with horizontal scrolling switched off. SetHighlighted switches the title between plain
 * and marked. When marking, it also pushes the subclass's help text to the help view if one is
 * installed.
 */
#include "hdrdockwidget.h"
#include "calc/hosts.h"


#include <QScrollArea>
#include <QScrollBar>
#include <QVBoxLayout>

HDRDockWidget::HDRDockWidget(const QString& sTitle, QWidget* pParent, Qt::WindowFlags flags)
    : QDockWidget(sTitle, pParent, flags)
{
    setAllowedAreas(Qt::LeftDockWidgetArea | Qt::RightDockWidgetArea);
    setFeatures(QDockWidget::DockWidgetMovable | QDockWidget::DockWidgetFloatable);
    setFixedWidth(312);
    m_strTitle = sTitle;

    m_pContentWidget = new QWidget;
    // width() is already 312 from setFixedWidth, so the content is 302 wide.
    // setWidgetResizable(false) below keeps it at that width.
    m_pContentWidget->setFixedWidth(width() - 10);

    m_pScrollArea = new QScrollArea;
    m_pScrollArea->setWidget(m_pContentWidget);
    m_pScrollArea->setWidgetResizable(false);
    m_pScrollArea->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    m_pScrollArea->horizontalScrollBar()->setContextMenuPolicy(Qt::NoContextMenu);
    m_pScrollArea->verticalScrollBar()->setContextMenuPolicy(Qt::NoContextMenu);

    m_pContentLayout = new QVBoxLayout;
    m_pContentWidget->setLayout(m_pContentLayout);

    setWidget(m_pScrollArea);
    // With false, SetHighlighted returns before reaching GetInfoText. That pure virtual must not
    // be called while the subclass is not yet built.
    SetHighlighted(false);
}

HDRDockWidget::~HDRDockWidget() = default;

void HDRDockWidget::SetHighlighted(bool bHighlighted)
{
    if (!bHighlighted)
    {
        setWindowTitle(m_strTitle);
        return;
    }
    // Always built from the stored title, so highlighting twice keeps one pair.
    setWindowTitle(QStringLiteral(">> ") + m_strTitle + QStringLiteral(" <<"));
    // The text starts empty. A dock without help text leaves it so, and the empty text is still
    // sent to the view.
    QString sText;
    GetInfoText(sText);
    if (IHelpTextView* pView = Host<IHelpTextView>())
        pView->UpdateText(sText);
}
