/*
 * Shows read-only HTML help text in a text browser inside a dock, with optional size rules that
 * depend on where the dock sits. EnableFixedSize sets the flag in m_bFixedSize, and ApplyFixedSize
 * enforces it on show, on a move to another dock area and on floating or re-docking. resizeEvent
 * sizes the content widget and the browser from the dock's own size.
 */
#include "hdrinfodockwidget.h"

#include <QCloseEvent>
#include <QMainWindow>
#include <QResizeEvent>
#include <QScrollArea>
#include <QShowEvent>
#include <QTextBrowser>
#include <QTextDocument>
#include <QVBoxLayout>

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
    // A dock moved to another area or floated takes that place's size rules at once.
    connect(this, &QDockWidget::dockLocationChanged, this, [this] { ApplyFixedSize(); });
    connect(this, &QDockWidget::topLevelChanged, this, [this] { ApplyFixedSize(); });
}

HDRInfoDockWidget::~HDRInfoDockWidget()
{
    // The dock and dialog bases check for null before they use it.
    RemoveHost<IHelpTextView>(this);
}

void HDRInfoDockWidget::UpdateText(const QString& sText)
{
    // The raw text is kept in m_sText, while HelpHtml returns the browser document's regenerated
    // HTML.
    m_sText = sText;
    m_pTextBrowser->setHtml(sText);
}

QString HDRInfoDockWidget::HelpHtml() const
{
    return m_pTextBrowser->document()->toHtml();
}

void HDRInfoDockWidget::EnableFixedSize(bool bFixed)
{
    m_bFixedSize = bFixed;
    if (bFixed)
    {
        ApplyFixedSize();
        return;
    }
    // Turning the rules off lifts the limits on both axes.
    setMinimumSize(1, 1);
    setMaximumSize(QWIDGETSIZE_MAX, QWIDGETSIZE_MAX);
}

void HDRInfoDockWidget::ApplyFixedSize()
{
    // Hidden docks are skipped; showEvent applies the rules once the dock is visible.
    if (!m_bFixedSize || !isVisible())
        return;
    if (isFloating())
    {
        setMinimumSize(340, 200);
        setMaximumSize(QWIDGETSIZE_MAX, QWIDGETSIZE_MAX);
        return;
    }
    auto* pWindow = qobject_cast<QMainWindow*>(parentWidget());
    // Without a main-window parent, the dock is treated as docked left and so gets the 340-pixel
    // width.
    const Qt::DockWidgetArea area = pWindow ? pWindow->dockWidgetArea(this) : Qt::LeftDockWidgetArea;
    // Top or bottom docks get a free width and a fixed 120-pixel height.
    if (area == Qt::TopDockWidgetArea || area == Qt::BottomDockWidgetArea)
    {
        setMinimumWidth(1);
        setMaximumWidth(QWIDGETSIZE_MAX);
        setFixedHeight(120);
    }
    else
    {
        setFixedWidth(340);
        setMinimumHeight(200);
        setMaximumHeight(QWIDGETSIZE_MAX);
    }
}

QSize HDRInfoDockWidget::sizeHint() const
{
    // A 1x1 hint leaves the size to the limits above and to the main window's layout.
    return QSize(1, 1);
}

void HDRInfoDockWidget::GetInfoText(QString&)
{
}

void HDRInfoDockWidget::resizeEvent(QResizeEvent* pEvent)
{
    // A dock squeezed below the margins gives its content no size rather than a negative one.
    m_pContentWidget->setFixedSize(qMax(0, width() - 20), qMax(0, height() - 30));
    // For example, a 360x250 dock gives a 340x220 content widget and a 330x220 browser.
    m_pTextBrowser->setFixedSize(qMax(0, m_pContentWidget->width() - 10), m_pContentWidget->height());
    HDRDockWidget::resizeEvent(pEvent);
}

void HDRInfoDockWidget::closeEvent(QCloseEvent* pEvent)
{
    emit closeClicked();
    HDRDockWidget::closeEvent(pEvent);
}

void HDRInfoDockWidget::showEvent(QShowEvent* pEvent)
{
    ApplyFixedSize();
    HDRDockWidget::showEvent(pEvent);
}
