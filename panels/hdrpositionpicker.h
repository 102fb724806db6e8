// The post-processing panel's editor for parameters that are not plain sliders: a position in
// the picture, a line through two points, three points, a gradation or effect curve, or a
// colour on a wheel with a pipette that takes the colour from the central preview.
#pragma once

#include <QLabel>
#include <QWidget>

#include "services/globalstate.h"
typedef float f32;

class QComboBox;
class QPushButton;
class QSpinBox;
class QStackedWidget;
class CPostProcessing;
class CProjectSession;

// The picker's display: reports the mouse as fractions of its size, clamped to 0..1.
class HDRPositionPickerLabel : public QLabel
{
    Q_OBJECT

public:
    explicit HDRPositionPickerLabel(QWidget* pParent = nullptr);

signals:
    void mouseMove(f32 fx, f32 fy);
    void mouseDrag(f32 fx, f32 fy);
    void mousePress(f32 fx, f32 fy);
    void mouseRelease(f32 fx, f32 fy);

protected:
    void mousePressEvent(QMouseEvent* pEvent) override;
    void mouseReleaseEvent(QMouseEvent* pEvent) override;
    void mouseMoveEvent(QMouseEvent* pEvent) override;

private:
    void Fractions(QMouseEvent* pEvent, f32& fx, f32& fy) const;
};

class HDRPositionPicker : public QWidget, public IGlobalStateReceiver
{
    Q_OBJECT

public:
    enum EMode { ePosition = 0, eLine = 1, eThreePoints = 2, eCurve = 3, eColor = 4 };
    enum ESplineMode { eGradation = 0, eEffect = 1 };

    // [family][preset][point]: six curve knots and two unused points (0, 0).
    static const float s_ppppfSplineDefaults[2][7][8][2];
    // Side length of the display and the limits of its height.
    static constexpr int DisplaySize = 262;
    static constexpr float MinDisplayHeight = 196.5f;
    static constexpr float MaxDisplayHeight = 349.3333f;
    // Closest two points of a line or triangle may come, and the inner curve knots' spacing.
    static constexpr float MinDistance = 0.05f;

    HDRPositionPicker(EMode mode, const QString& title, QWidget* pParent);

    EMode Mode() const { return m_eMode; }
    void SetPositionType(unsigned int uiType);
    void SetDefaultValue(float x, float y, unsigned int i);
    void SetDefaultValue(int r, int g, int b);
    void SetDefaultValue(float r, float g, float b);
    void SetSplineMode(ESplineMode eMode, unsigned int uiPreset);
    void ResetToDefaultValues();
    void SetPos(float x, float y, unsigned int i);
    void SetColor(int r, int g, int b);
    void SetColor(float r, float g, float b);
    void RefreshComboBox();
    void UpdateDisplay();
    void UpdateExposureSeries();
    void GetValues(float* pfOut) const;
    void GetDefaultValues(float* pfOut) const;
    void SetPostProcessing(CPostProcessing* pPostProcessing) { m_pPostProcessing = pPostProcessing; }
    // The open project, whose series sizes the spin boxes and backs the display.
    void SetSession(const CProjectSession* pSession) { m_pSession = pSession; }

    // The move rules of the mode: (x, y) stay as given, are held or pushed onto the wheel.
    void ClampMinDist(float& x, float& y, unsigned int i) const;
    // The display's height for a series of w x h; 0 when w is not positive.
    static int DisplayHeightFor(int w, int h);

    // Widgets, for the panel's layout and the tests.
    QLabel* TitleLabel() const { return m_pTitleLabel; }
    HDRPositionPickerLabel* Display() const { return m_pDisplay; }
    QPushButton* PipetteButton() const { return m_pPipetteButton; }
    QSpinBox* SpinBox(int i) const { return m_pSpinBox[i]; }
    QLabel* SpinLabel(int i) const { return m_pSpinLabel[i]; }
    QComboBox* GradationCombo() const { return m_pGradationCombo; }
    QComboBox* EffectCombo() const { return m_pEffectCombo; }
    QStackedWidget* ControlArea() const { return m_pControlArea; }
    int SelectedPoint() const { return m_iSelectedPoint; }

    // IGlobalStateReceiver
    void eventActivate() override;
    void eventDeactivate() override;
    bool eventFilter(QObject* pObject, QEvent* pEvent) override;

signals:
    void valueUpdated();

public slots:
    void spinboxEditingFinished();
    void comboBoxIndexChanged(int index);
    void mouseMove(f32 fx, f32 fy);
    void mouseDrag(f32 fx, f32 fy);
    void mousePress(f32 fx, f32 fy);
    void mouseRelease(f32 fx, f32 fy);
    void pipetteButtonClicked();

protected:
    void showEvent(QShowEvent* pEvent) override;

private:
    void SetMode(EMode eMode);
    static void SetSpinBoxValue(QSpinBox* pSpinBox, int iValue);
    void setPos(float x, float y, unsigned int i);
    void setColor(int r, int g, int b);
    static void PosToColor(float x, float y, int& r, int& g, int& b);
    static void ColorToPos(int r, int g, int b, float& x, float& y);
    int PointCount() const;
    // Takes the colour under a press on the preview picture; false when there is none.
    bool PickFromPreview(QObject* pObject, QEvent* pEvent);

    const CProjectSession* m_pSession = nullptr;
    EMode m_eMode;
    float m_pfValues[16] = {};
    float m_pfDefaults[16] = {};
    ESplineMode m_eSplineMode = eGradation;
    unsigned int m_uiSplinePreset = 1;
    unsigned int m_uiPositionType = 0;
    int m_iSelectedPoint = -1;
    CPostProcessing* m_pPostProcessing = nullptr;
    bool m_bPipettePressed = false;
    bool m_bPipetteButtonHovered = false;
    bool m_bDisplayStale = true;  // values changed while hidden: draw when shown

    QLabel* m_pTitleLabel = nullptr;
    QStackedWidget* m_pControlArea = nullptr;
    QWidget* m_pSpinBoxPage = nullptr;
    QPushButton* m_pPipetteButton = nullptr;
    QLabel* m_pSpinLabel[3] = {};
    QSpinBox* m_pSpinBox[3] = {};
    QComboBox* m_pGradationCombo = nullptr;
    QComboBox* m_pEffectCombo = nullptr;
    HDRPositionPickerLabel* m_pDisplay = nullptr;
};
