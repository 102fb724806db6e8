/*
 * Implements the thumbnail label: a framed 104 by 60 box whose style sheet switches between a
 * selected border and a 1-pixel gradient border. Colour and radius codes are resolved by
 * ReplaceStyleSheetCodes. Unless the label is locked, a press emits clicked and then sets the
 * checked state through SetChecked. Entering and leaving emit entered and left. The weight-colour
 * swatch only reports presses.
 */
#include "hdrexposurelabel.h"

#include "services/stylesheet.h"

#include <QEnterEvent>

HDRExposureLabel::HDRExposureLabel(QWidget* pParent, Qt::WindowFlags flags)
    : QLabel(pParent, flags)
{
    setFixedSize(104, 60);
    setFrameShape(QFrame::Box);
    setLineWidth(1);
    setAlignment(Qt::AlignHCenter | Qt::AlignVCenter);
}

void HDRExposureLabel::UpdateStyle(bool bSelected)
{
    QString sStyle;
    // The selected border is m_iSelectedBorderWidth pixels wide (2 by default), while the
    // unselected border is always 1 pixel.
    if (bSelected)
        sStyle = QStringLiteral("QLabel { border-radius: STYLE_BORDERRADIUS; border-style: solid; border-width: %1px; "
                                "border-color: #STYLE_SELECTCOLOR; background: #STYLE_BACKGROUND; }")
                     .arg(m_iSelectedBorderWidth);
    else
        sStyle = QStringLiteral("QLabel { border-radius: STYLE_BORDERRADIUS-2; border-style: solid; border-width: %1px; "
                                "border-color: qlineargradient(x1: 0, y1: 0, x2: 0, y2: 1, stop: 0 #STYLE_BORDERCOLOR+2, "
                                "stop: 1 #STYLE_BORDERCOLOR+3); background: #STYLE_BACKGROUND; }")
                     .arg(1);
    setStyleSheet(ReplaceStyleSheetCodes(sStyle));
}

void HDRExposureLabel::SetChecked(bool bChecked)
{
    // With highlighting off, neither the look nor m_bChecked changes.
    if (!m_bHighlighting)
        return;
    UpdateStyle(bChecked);
    m_bChecked = bChecked;
}

void HDRExposureLabel::mousePressEvent(QMouseEvent* pEvent)
{
    QLabel::mousePressEvent(pEvent);
    if (m_bLocked)
        return;
    // Remembered before the signal: a receiver that sets the state itself is
    // overridden by the toggle below.
    const bool bWasChecked = m_bChecked;
    emit clicked();
    // An unchecked label becomes checked. A checked one becomes unchecked unless m_bStayChecked
    // holds it checked.
    SetChecked((bWasChecked && m_bStayChecked) ? true : !bWasChecked);
}

void HDRExposureLabel::enterEvent(QEnterEvent* pEvent)
{
    emit entered();
    QWidget::enterEvent(pEvent);
}

void HDRExposureLabel::leaveEvent(QEvent* pEvent)
{
    emit left();
    QWidget::leaveEvent(pEvent);
}

HDRExposureLabelWeightColor::HDRExposureLabelWeightColor(QWidget* pParent, Qt::WindowFlags flags)
    : HDRExposureLabel(pParent, flags)
{
    setFixedWidth(24);
}

void HDRExposureLabelWeightColor::mousePressEvent(QMouseEvent* pEvent)
{
    // Skips the base class's press handling, so a press never changes the swatch's m_bChecked or
    // its style.
    QLabel::mousePressEvent(pEvent);
    emit clicked();
}
