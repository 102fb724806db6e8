#pragma once

#include "series/preparationsettings.h"
#include "widgets/hdrdialogs.h"

#include <QLabel>
#include <QSpinBox>

class HDRSlider;
class QCheckBox;
class QComboBox;
class QGroupBox;
class QListWidget;
class QListWidgetItem;
class QPushButton;

typedef float f32;

// The colour-temperature strip under the white-balance list: a press or a drag with a button
// held reports the temperature under the mouse, 1000 K at the left edge, 16500 K at the right.
class HDRWhiteBalanceLabel : public QLabel
{
    Q_OBJECT

public:
    explicit HDRWhiteBalanceLabel(QWidget* pParent = nullptr);

signals:
    void valueSelected(f32 fValue);

protected:
    void mousePressEvent(QMouseEvent* pEvent) override;
    void mouseMoveEvent(QMouseEvent* pEvent) override;

private:
    void Report(QMouseEvent* pEvent);
};

// The kelvin spin box of the white-balance group. It tells when it gains focus, and whether the
// user edited its number since the program last set it: Qt also finishes an edit when the box
// merely loses focus, and that must not count as a chosen temperature.
class HDRWhiteBalanceSpinBox : public QSpinBox
{
    Q_OBJECT

public:
    explicit HDRWhiteBalanceSpinBox(QWidget* pParent = nullptr);

    // Sets the value as the program's, not the user's.
    void SetValueQuiet(int iValue);
    bool IsEdited() const { return m_bEdited; }
    void ClearEdited() { m_bEdited = false; }

    void stepBy(int iSteps) override;

signals:
    void gotFocus();

protected:
    void focusInEvent(QFocusEvent* pEvent) override;

private:
    bool m_bEdited = false;
};

// The modal window "RAW-Entwicklung": how every loaded image is prepared (colour space, white
// balance, denoising, hot pixels, dark areas) and what a series does once its images are in
// (alignment, exposure optimisation, de-ghosting).
//
// The window keeps no settings of its own: every control edits the live preparation record
// (SPreparationSettings::Live()) at once, and ShowRecord() puts the record into the controls.
// Loads and series operations take a snapshot of the record when they start, so an edit made
// while one runs only affects later ones. Everything here runs on the GUI thread.
class HDRRAWDevelopmentWindow : public HDRInfoDialog
{
    Q_OBJECT

public:
    explicit HDRRAWDevelopmentWindow(QWidget* pParent = nullptr);
    ~HDRRAWDevelopmentWindow() override;

    // The row of the white-balance list that stands for a typed or picked temperature.
    static constexpr int CustomWhiteBalanceRow = 14;
    static constexpr int WhiteBalanceRowCount = 15;
    static constexpr float KelvinMin = 1000.0f;
    static constexpr float KelvinMax = 16500.0f;

    // Open requests load without any preparation: the main window remembers the six group
    // states, unchecks the groups, loads, and recovers them. Remember and recover nest: only
    // the outermost remember stores, only the outermost recover restores.
    void rememberGroupboxStates();
    void disableAllGroupboxStates();
    void recoverGroupboxStates();

    // Sets every control from the live record (no control writes back while this runs, except
    // that the white-balance temperature is normalised: negative is exactly -1, else clamped).
    void ShowRecord();

    // Redraws the strip with its marker at kelvin (none for a negative value) and stores the
    // temperature in the record: exactly -1 for automatic, else kelvin clamped to the range.
    void updateWhiteBalanceColorLabel(float fKelvin);
    QListWidgetItem* createListWidgetItem(const QString& sText, int iKelvin);

    // The record's white-balance temperature (the same storage, not a copy).
    float& m_fWhiteBalanceKelvin;

    QGroupBox* m_pColorSpaceGroup = nullptr;
    QComboBox* m_pColorSpaceCombo = nullptr;

    QGroupBox* m_pWhiteBalanceGroup = nullptr;
    QListWidget* m_pWhiteBalanceList = nullptr;
    QLabel* m_pWhiteBalanceMinLabel = nullptr;
    QLabel* m_pWhiteBalanceTitleLabel = nullptr;
    HDRWhiteBalanceSpinBox* m_pWhiteBalanceSpinBox = nullptr;
    QLabel* m_pWhiteBalanceMaxLabel = nullptr;
    HDRWhiteBalanceLabel* m_pWhiteBalanceColorLabel = nullptr;

    QGroupBox* m_pDeNoiseGroup = nullptr;
    HDRSlider* m_pDeNoiseStrengthSlider = nullptr;
    QCheckBox* m_pDeNoiseDarkCheckBox = nullptr;
    QCheckBox* m_pHotPixelCheckBox = nullptr;

    QGroupBox* m_pOptimizeGroup = nullptr;
    QCheckBox* m_pOptimizeExposureCheckBox = nullptr;
    QCheckBox* m_pOptimizeDarkAreasCheckBox = nullptr;

    QGroupBox* m_pAlignmentGroup = nullptr;
    QCheckBox* m_pAlignShiftCheckBox = nullptr;
    QCheckBox* m_pAlignMotionCheckBox = nullptr;
    QCheckBox* m_pAlignMicroDetailsCheckBox = nullptr;
    HDRSlider* m_pAlignSearchRadiusSlider = nullptr;
    HDRSlider* m_pAlignPrecisionSlider = nullptr;
    QCheckBox* m_pGeneticAlgorithmCheckBox = nullptr;
    QCheckBox* m_pAutoCropCheckBox = nullptr;

    QGroupBox* m_pDeGhostGroup = nullptr;
    QCheckBox* m_pLocalMTBCheckBox = nullptr;
    HDRSlider* m_pDeGhostStrengthSlider = nullptr;

    QPushButton* m_pConfirmButton = nullptr;
    QPushButton* m_pDefaultButton = nullptr;

    // The six groups in the order colour space, white balance, denoise, optimisation,
    // alignment, de-ghosting.
    static constexpr int GroupCount = 6;
    QGroupBox* Group(int i) const;
    // The remembered states (the record's defaults until the first remember) and how deep the
    // remembers nest.
    bool m_bRememberedGroupStates[GroupCount];
    int m_iRememberDepth = 0;

signals:
    void closed();

public slots:
    void whiteBalanceSelected(int iRow);
    void whiteBalanceSelected(f32 fValue);
    void whiteBalanceSpinboxUpdated();
    void whiteBalanceSpinboxChanged();
    void alignmentAlgorithmSelected();
    void confirmClicked();
    void defaultClicked();
    void done(int r) override;

protected:
    void showEvent(QShowEvent* pEvent) override;

private:
    SPreparationSettings& Record();
    void SetSpinBoxStyle(bool bNumberVisible);
    void SetSpinBoxFromKelvin();
};

// The one RAW development window, set when the main window has built it.
extern HDRRAWDevelopmentWindow* g_pRAWDevelopment;
