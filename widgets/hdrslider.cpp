/*
 * Implements HDRSlider, which keeps three copies of one value in step: the QAbstractSlider base,
 * the spin box and the inner _QSlider. A user edit in the spin box or the inner slider goes
 * through SetValueInt, which snaps the value to the grating and writes all three copies with their
 * signals blocked. Only then is valueUpdated emitted. The float accessors map the range onto 0..1.
 * _QSlider turns a release on the groove into a jump to that spot.
 */
#include "hdrslider.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QMouseEvent>
#include <QSignalBlocker>
#include <QSpinBox>
#include <QVBoxLayout>

#include <algorithm>
#include <climits>
#include <cmath>

void _QSlider::mousePressEvent(QMouseEvent* pEvent)
{
    QSlider::mousePressEvent(pEvent);
}

void _QSlider::mouseReleaseEvent(QMouseEvent* pEvent)
{
    // A press on the groove leaves the handle up; the page step is 0, so the
    // press itself moved nothing. Jump to where the button was released.
    if (!isSliderDown() && width() > 0)
    {
        const float fX = static_cast<float>(pEvent->position().x());
        const float fJump = static_cast<float>(minimum() - 1) +
                            static_cast<float>(maximum() - minimum() + 2) * fX / static_cast<float>(width());
        setValue(static_cast<int>(fJump));
    }
    QSlider::mouseReleaseEvent(pEvent);
}

int HDRSlider::AutomaticSingleStep(int iMinimum, int iMaximum)
{
    // Examples: range 0..100 gives 100/20+0.1 = 5.1, so f is 5 and the step is 5. Range 0..1000
    // gives 50.1, so f is 50 and the step is 50.
    const int f = static_cast<int>(static_cast<float>(iMaximum - iMinimum) / 20.0f + 0.1f);
    if (f <= 1)
        return 1;
    if (f == 2)
        return 2;
    if (f <= 7)
        return 5;
    if (f <= 15)
        return 10;
    if (f <= 36)
        return 25;
    if (f <= 74)
        return 50;
    if (f <= 174)
        return 100;
    if (f <= 374)
        return 250;
    if (f <= 749)
        return 500;
    return 1000;
}

int HDRSlider::SnapToGrating(int iValue, unsigned int uiGrating)
{
    // The sum is done in 64 bits so that adding half the grating near INT_MAX cannot overflow. C++
    // % keeps the dividend's sign, so a negative remainder is moved into 0..g-1. Examples with
    // g=10: 14 becomes 19, remainder 9, result 10; 15 becomes 20 (halfway goes up); -7 becomes -2,
    // remainder 8, result -10.
    const long long g = std::max(1u, uiGrating);
    const long long v = static_cast<long long>(iValue) + g / 2;
    long long r = v % g;
    if (r < 0)
        r += g;
    const long long snapped = v - r;
    return static_cast<int>(std::clamp<long long>(snapped, INT_MIN, INT_MAX));
}

HDRSlider::HDRSlider(QWidget* pParent, const QString& sName, const QString& sLowText, const QString& sHighText,
                     const QString& sUnit, int iMinimum, int iMaximum, int iSingleStep, unsigned int uiGrating,
                     bool bTracking, QString sGrooveGradient)
    : QAbstractSlider(pParent)
{
    // The range must be set before SetCenterValueF, which maps its fraction onto the range. For
    // 0..100 the centre becomes 50.
    setRange(iMinimum, iMaximum);
    setSingleStep(iSingleStep == 5 ? AutomaticSingleStep(iMinimum, iMaximum) : iSingleStep);
    // With page step 0, a press on the groove does not page. The jump happens in
    // _QSlider::mouseReleaseEvent instead.
    setPageStep(0);
    SetCenterValueF(0.5f);
    m_uiGrating = uiGrating == 0 ? 1 : uiGrating;
    setTracking(bTracking);

    auto* pMainLayout = new QVBoxLayout;
    pMainLayout->setSpacing(0);
    pMainLayout->setContentsMargins(0, 0, 0, 0);
    pMainLayout->setAlignment(Qt::AlignTop);
    setLayout(pMainLayout);
    auto* pCaptionRow = new QHBoxLayout;
    pCaptionRow->setSpacing(0);
    pCaptionRow->setContentsMargins(0, 0, 0, 0);
    auto* pSliderRow = new QHBoxLayout;
    pSliderRow->setSpacing(0);
    pSliderRow->setContentsMargins(0, 0, 0, 0);
    pMainLayout->addLayout(pCaptionRow);
    pMainLayout->addLayout(pSliderRow);

    auto* pLowLabel = new QLabel(sLowText, this);
    pLowLabel->setAlignment(Qt::AlignLeft | Qt::AlignBottom);
    pLowLabel->setStyleSheet(QStringLiteral("font: 9px;"));
    pCaptionRow->addWidget(pLowLabel);

    auto* pNameLabel = new QLabel(sName, this);
    pNameLabel->setMinimumWidth(90);
    pNameLabel->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    pNameLabel->setStyleSheet(QStringLiteral("font: 10px;"));
    pCaptionRow->addWidget(pNameLabel);
    m_strName = sName;
    pCaptionRow->addSpacing(2);

    m_pSpinBox = new QSpinBox(this);
    m_pSpinBox->setFixedWidth(40);
    m_pSpinBox->setButtonSymbols(QAbstractSpinBox::NoButtons);
    m_pSpinBox->setRange(iMinimum, iMaximum);
    m_pSpinBox->setStyleSheet(QStringLiteral(
        "QSpinBox::up-button { width: 0px; height: 0px; } QSpinBox::down-button { width: 0px; height: 0px; }"));
    // The spin box reports only after Enter or loss of focus, so typing 150 does not fire at 1 and
    // at 15.
    m_pSpinBox->setKeyboardTracking(false);
    pCaptionRow->addWidget(m_pSpinBox);
    pCaptionRow->addSpacing(2);

    auto* pUnitLabel = new QLabel(sUnit, this);
    pUnitLabel->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    pUnitLabel->setStyleSheet(QStringLiteral("font: 11px;"));
    pCaptionRow->addWidget(pUnitLabel);
    m_strUnit = sUnit;

    auto* pHighLabel = new QLabel(sHighText, this);
    pHighLabel->setAlignment(Qt::AlignRight | Qt::AlignBottom);
    pHighLabel->setStyleSheet(QStringLiteral("font: 9px;"));
    pCaptionRow->addWidget(pHighLabel);

    m_pSlider = new _QSlider(Qt::Horizontal, this);
    m_pSlider->setFixedHeight(14);
    m_pSlider->setRange(iMinimum, iMaximum);
    m_pSlider->setSingleStep(singleStep());
    m_pSlider->setPageStep(pageStep());
    m_pSlider->setTracking(true);
    // The text is spliced into qlineargradient right after the coordinates, so it must be the
    // gradient's stop list.
    if (sGrooveGradient.length() > 1)
        m_pSlider->setStyleSheet(
            QStringLiteral("QSlider::groove:horizontal { background: qlineargradient(x1:0, y1:0, x2:1, y2:0, ") +
            sGrooveGradient + QStringLiteral("); }"));
    pSliderRow->addWidget(m_pSlider);

    // The spin-box update is connected before sliderUpdated, so the number follows every drag step
    // even when sliderUpdated waits for the release. The sliderReleased connection delivers that
    // deferred update.
    connect(m_pSpinBox, &QSpinBox::valueChanged, this, &HDRSlider::spinboxUpdated);
    connect(m_pSlider, &QSlider::valueChanged, this, &HDRSlider::updateSpinBoxValue);
    connect(m_pSlider, &QSlider::valueChanged, this, &HDRSlider::sliderUpdated);
    connect(m_pSlider, &QSlider::sliderReleased, this, &HDRSlider::sliderUpdated);
    connect(m_pSlider, &QSlider::sliderPressed, this, &HDRSlider::sliderClicked);
}

int HDRSlider::GetValueInt() const
{
    return value();
}

int HDRSlider::GetCenterValueInt() const
{
    return m_iCenterValue;
}

float HDRSlider::GetValueF() const
{
    // 64-bit differences: a catalogue may give the full int range, or an empty one (0, not NaN).
    const qint64 iSpan = qint64(maximum()) - minimum();
    if (iSpan <= 0) return 0.0f;
    return static_cast<float>(qint64(value()) - minimum()) / static_cast<float>(iSpan);
}

float HDRSlider::GetCenterValueF() const
{
    const qint64 iSpan = qint64(maximum()) - minimum();
    if (iSpan <= 0) return 0.0f;
    return static_cast<float>(qint64(m_iCenterValue) - minimum()) / static_cast<float>(iSpan);
}

void HDRSlider::SetValueInt(int iValue)
{
    const int iSnapped = SnapToGrating(iValue, m_uiGrating);
    {
        // Blocking this keeps the base's valueChanged quiet. Blocking the children stops
        // spinboxUpdated and sliderUpdated from re-entering.
        const QSignalBlocker block(this);
        QAbstractSlider::setValue(iSnapped);
    }
    {
        const QSignalBlocker block(m_pSpinBox);
        m_pSpinBox->setValue(iSnapped);
    }
    {
        const QSignalBlocker block(m_pSlider);
        m_pSlider->setValue(iSnapped);
    }
}

void HDRSlider::SetValueF(float fValue)
{
    // A value read from a file may be NaN; it counts as 0.
    fValue = fValue > 0.0f ? std::min(fValue, 1.0f) : 0.0f;
    // The factor is the count of positions, not the span: every position of
    // the range maps back onto itself through GetValueF, and 1.0 lands one past
    // the maximum, which the base clamps.
    const float fOffset = static_cast<float>(qint64(maximum()) - minimum() + 1) * fValue;
    // Example: range 0..10, 0.5 gives 11*0.5 = 5.5, so the position is 5, and GetValueF(5) = 0.5.
    // A value of 1.0 gives 11, which the base and the children clamp to 10.
    SetValueInt(int(std::min<qint64>(qint64(minimum()) + static_cast<qint64>(fOffset), INT_MAX)));
}

void HDRSlider::SetCenterValueInt(int iValue)
{
    // The centre is always kept inside the current range.
    m_iCenterValue = std::clamp(iValue, minimum(), maximum());
}

void HDRSlider::SetCenterValueF(float fValue)
{
    fValue = fValue > 0.0f ? std::min(fValue, 1.0f) : 0.0f;
    // Here the factor is the span, not the count of positions, so 1.0 maps exactly onto the
    // maximum. For 0..100, 0.5 gives 50.
    const float fOffset = static_cast<float>(qint64(maximum()) - minimum()) * fValue;
    SetCenterValueInt(int(std::min<qint64>(qint64(minimum()) + static_cast<qint64>(fOffset), maximum())));
}

void HDRSlider::SetToCenterValue()
{
    SetValueInt(m_iCenterValue);
}

void HDRSlider::SetEnabled(bool bEnabled)
{
    // Unlike the setEnabled slot, this blocks the widget's own signals while the enabled state
    // changes.
    const QSignalBlocker block(this);
    QWidget::setEnabled(bEnabled);
}

void HDRSlider::spinboxUpdated()
{
    SetValueInt(m_pSpinBox->value());
    // A receiver that sets the spin box while the signal is emitted does not re-enter this slot.
    const QSignalBlocker block(m_pSpinBox);
    emit valueUpdated();
}

void HDRSlider::sliderUpdated()
{
    // The inner slider always tracks, but the base's tracking flag decides here. Without tracking,
    // a drag is taken only when the sliderReleased connection fires, at which point isSliderDown
    // is false.
    if (m_pSlider->isSliderDown() && !hasTracking())
        return;
    SetValueInt(m_pSlider->value());
    emit valueUpdated();
}

void HDRSlider::sliderClicked()
{
}

void HDRSlider::setValue(int iValue)
{
    // This goes straight to the base. It does not snap the value, does not update the spin box or
    // the inner slider, and does not emit valueUpdated.
    QAbstractSlider::setValue(iValue);
}

void HDRSlider::setEnabled(bool bEnabled)
{
    QWidget::setEnabled(bEnabled);
}

void HDRSlider::updateSpinBoxValue(int iValue)
{
    // This runs on every move of the inner slider, even when tracking is off, so the number shows
    // the drag position.
    const QSignalBlocker block(m_pSpinBox);
    m_pSpinBox->setValue(iValue);
}
