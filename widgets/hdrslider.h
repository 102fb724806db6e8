#pragma once

#include <QAbstractSlider>
#include <QSlider>
#include <QString>

class QSpinBox;
class QMouseEvent;

// A QSlider whose click on the groove jumps straight to the clicked position.
class _QSlider : public QSlider
{
public:
    using QSlider::QSlider;

protected:
    void mousePressEvent(QMouseEvent* pEvent) override;
    void mouseReleaseEvent(QMouseEvent* pEvent) override;
};

// The program's one numeric control: a caption row (low-end text, name, an
// editable number, unit, high-end text) above a thin slider. The value lives
// in the base; valueUpdated() reports changes made by the user and only those,
// so owners fill their panels with the Set* operations without triggering a
// recomputation.
class HDRSlider : public QAbstractSlider
{
    Q_OBJECT

public:
    // A singleStep of exactly 5 picks the step from the range; grating 0 means 1.
    // A grooveGradient of more than one character colours the groove.
    HDRSlider(QWidget* pParent, const QString& sName, const QString& sLowText, const QString& sHighText,
              const QString& sUnit, int iMinimum, int iMaximum, int iSingleStep, unsigned int uiGrating,
              bool bTracking, QString sGrooveGradient);

    int GetValueInt() const;
    int GetCenterValueInt() const;
    float GetValueF() const;
    float GetCenterValueF() const;

    void SetValueInt(int iValue);
    void SetValueF(float fValue);
    void SetCenterValueInt(int iValue);
    void SetCenterValueF(float fValue);
    void SetToCenterValue();
    void SetEnabled(bool bEnabled);

    // The step the constructor chooses for a requested single step of 5.
    static int AutomaticSingleStep(int iMinimum, int iMaximum);
    // v moved to the nearest multiple of the grating; halfway goes up.
    static int SnapToGrating(int iValue, unsigned int uiGrating);

    QSpinBox* SpinBox() const { return m_pSpinBox; }
    _QSlider* InnerSlider() const { return m_pSlider; }

signals:
    void valueUpdated();

public slots:
    void spinboxUpdated();
    void sliderUpdated();
    void sliderClicked();
    void setValue(int iValue);
    void setEnabled(bool bEnabled);
    void updateSpinBoxValue(int iValue);

private:
    QSpinBox* m_pSpinBox = nullptr;
    _QSlider* m_pSlider = nullptr;
    int m_iCenterValue = 0;
    unsigned int m_uiGrating = 1;
    // The drag-tracking flag is the base's own (hasTracking/setTracking), so an
    // owner that switches it after construction is obeyed.
    QString m_strName;
    QString m_strUnit;
};
