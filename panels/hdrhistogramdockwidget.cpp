/*
 * Implements the histogram dock. A row of five check boxes (luminance, R, G, B, cumulative) sits
 * above a fixed 270 by 160 label that shows the pixmap handed to SetPixmap. The dock draws no
 * histogram itself: toggling any check box emits updateHistogram and clicking the picture emits
 * showHistogram, so the owner can render and push a new pixmap. Closing emits closeClicked before
 * the base class handles the close.
 */
#include "hdrhistogramdockwidget.h"

#include <QCheckBox>
#include <QCloseEvent>
#include <QHBoxLayout>
#include <QVBoxLayout>

// The label emits clicked after the base handler has run, on a press of any button.
void _QLabel::mousePressEvent(QMouseEvent* pEvent)
{
    QLabel::mousePressEvent(pEvent);
    emit clicked();
}

HDRHistogramDockWidget::HDRHistogramDockWidget(const QString& sTitle, QWidget* pParent, Qt::WindowFlags flags)
    : HDRDockWidget(sTitle, pParent, flags)
{
    setFeatures(QDockWidget::DockWidgetClosable | QDockWidget::DockWidgetMovable |
                QDockWidget::DockWidgetFloatable);
    // With a fixed-size constraint, the content takes exactly its size hint and does not stretch
    // with the dock.
    m_pContentLayout->setSizeConstraint(QLayout::SetFixedSize);

    auto* pRow = new QHBoxLayout;
    // QT_TR_NOOP only marks the tool tip for extraction, and tr translates it here at run time. A
    // null style keeps the default colour, and every check box shares one slot.
    auto checkBox = [&](const QString& sText, const char* szToolTip, const char* szStyle, bool bChecked) {
        auto* pBox = new QCheckBox(sText);
        pBox->setToolTip(QStringLiteral("<qt>") + tr(szToolTip) + QStringLiteral("</qt>"));
        if (szStyle)
            pBox->setStyleSheet(QLatin1String(szStyle));
        pBox->setChecked(bChecked);
        connect(pBox, &QCheckBox::toggled, this, &HDRHistogramDockWidget::checkBoxToggled);
        pRow->addWidget(pBox);
        return pBox;
    };
    m_pLuminanceCheckBox = checkBox(tr("Luminanz"), QT_TR_NOOP("tooltip Histogramm Luminanz"), nullptr, true);
    m_pRedCheckBox = checkBox(tr("R"), QT_TR_NOOP("tooltip Histogramm Rotanteil"), "QCheckBox { color: red; }", true);
    m_pGreenCheckBox =
        checkBox(tr("G"), QT_TR_NOOP("tooltip Histogramm Grünanteil"), "QCheckBox { color: green; }", true);
    m_pBlueCheckBox =
        checkBox(tr("B"), QT_TR_NOOP("tooltip Histogramm Blauanteil"), "QCheckBox { color: blue; }", true);
    m_pCumulativeCheckBox = checkBox(tr("kumulativ"), QT_TR_NOOP("tooltip Histogramm kumulativ"), nullptr, false);
    m_pContentLayout->addLayout(pRow);

    m_pHistogramLabel = new _QLabel;
    m_pHistogramLabel->setFixedSize(270, 160);
    connect(m_pHistogramLabel, &_QLabel::clicked, this, &HDRHistogramDockWidget::labelClicked);
    m_pContentLayout->addWidget(m_pHistogramLabel);

    m_pContentWidget->adjustSize();
    // The dock's height is pinned to the content height plus 25 pixels, which leaves room for the
    // title bar.
    setFixedHeight(m_pContentWidget->height() + 25);
}

void HDRHistogramDockWidget::SetPixmap(const QPixmap& pixmap)
{
    m_pHistogramLabel->setPixmap(pixmap);
}

// The histogram dock adds no info text of its own.
void HDRHistogramDockWidget::GetInfoText(QString&)
{
}

void HDRHistogramDockWidget::checkBoxToggled()
{
    emit updateHistogram();
}

void HDRHistogramDockWidget::labelClicked()
{
    emit showHistogram();
}

void HDRHistogramDockWidget::closeEvent(QCloseEvent* pEvent)
{
    // Listeners hear about the close before HDRDockWidget processes the event.
    emit closeClicked();
    HDRDockWidget::closeEvent(pEvent);
}
