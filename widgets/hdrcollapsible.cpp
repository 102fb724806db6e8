/*
 * Builds a group box with a header row (an arrow icon and a bold title) that switches the box
 * between open and folded each time it is pressed. A press on the header emits clicked, which
 * collapseClicked turns into Collapse with the opposite of the current open flag. Registered
 * widgets are shown or hidden, and registered layouts lose their margins while folded and get back
 * the margins saved when they were inserted.
 */
#include "hdrcollapsible.h"

#include "services/stylesheet.h"

#include <QHBoxLayout>
#include <QIcon>
#include <QLabel>
#include <QVBoxLayout>

void HDRCollapsibleHeader::mousePressEvent(QMouseEvent* pEvent)
{
    // Base handling runs first; clicked then fires on every press of any mouse button.
    QWidget::mousePressEvent(pEvent);
    emit clicked();
}

HDRCollapsible::HDRCollapsible(QWidget* pParent, Qt::WindowFlags)
    : QGroupBox(pParent)
{
    m_bOpened = true;
    m_pMainLayout = new QVBoxLayout;
    m_pMainLayout->setAlignment(Qt::AlignTop);
    m_pMainLayout->setSpacing(3);
    setLayout(m_pMainLayout);
    // m_bOpened must already be set, because the bottom margin is derived from it.
    updateContentsMargins();

    auto* pRowLayout = new QHBoxLayout;
    pRowLayout->setContentsMargins(0, 0, 0, 0);
    pRowLayout->setSpacing(0);
    pRowLayout->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    // The header is added before any content, so it stays at the top of the box.
    m_pHeader = new HDRCollapsibleHeader(this);
    m_pMainLayout->addWidget(m_pHeader);
    m_pHeader->setLayout(pRowLayout);
    connect(m_pHeader, &HDRCollapsibleHeader::clicked, this, &HDRCollapsible::collapseClicked);

    m_pArrowLabel = new QLabel(m_pHeader);
    pRowLayout->addWidget(m_pArrowLabel);
    ShowArrow("CollapsableArrowUp");
    m_pArrowLabel->setFixedSize(22, 22);
    m_pArrowLabel->setAlignment(Qt::AlignCenter);

    m_pTitleLabel = new QLabel(m_pHeader);
    pRowLayout->addWidget(m_pTitleLabel);
    m_pTitleLabel->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    m_pTitleLabel->setFixedWidth(200);
    m_pTitleLabel->setStyleSheet(ReplaceStyleSheetCodes(QStringLiteral(
        "QLabel { font-size: 11px; font-weight: bold; } QLabel:hover { color: #STYLE_TEXTCOLOR-4; }")));
}

void HDRCollapsible::ShowArrow(const char* szIconName)
{
    m_pArrowLabel->setPixmap(QIcon::fromTheme(QLatin1String(szIconName)).pixmap(16, 16));
}

void HDRCollapsible::SetHeader(const QString& sText)
{
    m_pTitleLabel->setText(sText);
}

// A widget can be tracked for hiding without being added here, for example when it sits inside an
// inserted sub-layout.
void HDRCollapsible::AddWidget(QWidget* pWidget, bool bAddToLayout, bool bHideWhenFolded)
{
    if (bAddToLayout)
        m_pMainLayout->addWidget(pWidget);
    if (bHideWhenFolded)
        m_HiddenWidgets.append(pWidget);
}

void HDRCollapsible::InsertLayout(QLayout* pLayout, bool bFoldMargins)
{
    m_pMainLayout->addLayout(pLayout);
    if (bFoldMargins)
    {
        m_FoldedLayouts.append(pLayout);
        // Margins are stored by the same index as m_FoldedLayouts, and Collapse pairs them by that
        // index.
        m_SavedMargins.append(pLayout->contentsMargins());
    }
}

void HDRCollapsible::Collapse(bool bOpen)
{
    for (QWidget* pWidget : m_HiddenWidgets)
        pWidget->setVisible(bOpen);
    for (qsizetype i = 0; i < m_FoldedLayouts.size(); ++i)
        m_FoldedLayouts[i]->setContentsMargins(bOpen ? m_SavedMargins[i] : QMargins(0, 0, 0, 0));
    ShowArrow(bOpen ? "CollapsableArrowUp" : "CollapsableArrowDown");
    m_bOpened = bOpen;
    updateContentsMargins();
    // Emitted after the state is updated, so IsOpened already gives the new value.
    emit collapse();
}

bool HDRCollapsible::IsOpened() const
{
    return m_bOpened;
}

void HDRCollapsible::updateContentsMargins()
{
    // The bottom margin drops from 11 when open to 2 when folded.
    m_pMainLayout->setContentsMargins(11, 2, 11, m_bOpened ? 11 : 2);
}

void HDRCollapsible::collapseClicked()
{
    Collapse(!m_bOpened);
}
