#pragma once

#include "widgets/hdrdialogs.h"

#include <QString>

#include <memory>

class HDRSlider;
class QCheckBox;
class QComboBox;
class QDoubleSpinBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QSettings;
class QTabWidget;

// The options window "Einstellungen": default folders, HDR gamma, display language and a few
// hidden settings, kept in "options.ini" in the per-user folder and applied at every start.
// Its controls are the settings: other parts ask the window through g_pOptionsWindow. A second
// page of calculation settings is built with the window but never shown.
//
// The main window builds the one instance (parent: itself) and runs it with exec(); afterwards
// m_bApplied tells whether anything was applied during that showing.
class HDROptionsWindow : public HDRInfoDialog
{
    Q_OBJECT

public:
    enum EPaths
    {
        ePathProjects = 0,
        ePathSeries = 1,
        ePathSingle = 2,
        ePathResults = 3,
        ePathCount = 4
    };

    enum EExternals
    {
        eExternalEditor = 0,
        eExternalEditor1 = 1,
        eExternalEditor2 = 2,
        eExternalEditor3 = 3,
        eExternalCount = 4
    };

    explicit HDROptionsWindow(QWidget* pParent = nullptr);
    ~HDROptionsWindow() override;

    // The default folder of a file dialog as the entry stands, applied or not: the text when
    // that folder exists (an empty entry stays empty), else the working folder. A caller that
    // scans the folder must check that it exists.
    QString GetPath(EPaths ePath) const;
    // The outside editor of that entry: an executable path or a desktop-file id, unchecked.
    QString GetExternal(EExternals eExternal) const;

    // "options.ini" in the per-user folder.
    static QString OptionsFilePath();

    // The six display languages and their locales, in the order the list offers them.
    static const char* const LOCALE_NAMES[6];
    static const char* const LOCALES[6];

    // Program part and/or calculation part of the defaults into the controls.
    void defaultClickedSelective(bool bProgram, bool bCalc);
    // Puts the stored options back into the controls.
    void FromSettings();
    // Selects the language entry of the options singleton's locale, if offered.
    void FromLocale();

    int m_iExternalIdx = 0;
    bool m_bApplied = false;

    // Public so that tests and the main window's code can reach the controls.
    QWidget* m_pProgramPage = nullptr;
    QWidget* m_pCalcPage = nullptr;
    QLabel* m_pPathLabel[ePathCount] = {};
    QLineEdit* m_pPathEdit[ePathCount] = {};
    QPushButton* m_pPathButton[ePathCount] = {};
    QCheckBox* m_pExternalCheckBox[eExternalCount] = {};
    QLineEdit* m_pExternalEdit[eExternalCount] = {};
    QPushButton* m_pExternalButton[eExternalCount] = {};
    QDoubleSpinBox* m_pGammaSpinBox = nullptr;
    QDoubleSpinBox* m_pPreviewSizeSpinBox = nullptr;
    QLabel* m_pLanguageLabel = nullptr;
    QComboBox* m_pLanguageComboBox = nullptr;
    QLabel* m_pRestartLabel = nullptr;
    QCheckBox* m_pOpenCLCheckBox = nullptr;
    HDRSlider* m_pCompressionSlider = nullptr;

    // Calculation page.
    HDRSlider* m_pQualitySlider = nullptr;
    HDRSlider* m_pSuperquadricSlider = nullptr;
    QLabel* m_pQualityLabel = nullptr;
    QPushButton* m_pSampleRateButton[4] = {};
    QLabel* m_pBlurModeLabel = nullptr;
    QComboBox* m_pBlurModeComboBox = nullptr;
    HDRSlider* m_pOptimizeSlider = nullptr;
    QLabel* m_pOptimizeLabel = nullptr;
    HDRSlider* m_pTM3dRSlider = nullptr;
    QLabel* m_pLuminancePresetsLabel = nullptr;
    QComboBox* m_pLuminancePresetsComboBox = nullptr;
    HDRSlider* m_pLuminanceRSlider = nullptr;
    HDRSlider* m_pLuminanceGSlider = nullptr;
    HDRSlider* m_pLuminanceBSlider = nullptr;
    QLabel* m_pLuminanceColorLabel = nullptr;
    QLabel* m_pLuminanceArrowLabel = nullptr;
    QLabel* m_pLuminanceGrayLabel = nullptr;

    // The colour circle of the luminance preview, painted once; null until then.
    std::unique_ptr<unsigned int[]> m_pColorCircleBuffer;

    QPushButton* m_pDefaultButton = nullptr;
    QPushButton* m_pConfirmButton = nullptr;
    QPushButton* m_pCancelButton = nullptr;
    QPushButton* m_pApplyButton = nullptr;
    QTabWidget* m_pTabWidget = nullptr;

public slots:
    void selectPathClicked();
    void selectExternalCheckboxClicked();
    void selectExternalClicked();
    void defaultClicked();
    void confirmClicked();
    void cancelClicked();
    void applyClicked();
    void CompressionLevelChanged();
    void sampleRateClicked();
    void qualityChanged();
    void optimizeChanged();
    void TM3dChanged();
    void luminancePresetSelected();
    void luminanceSliderUpdated();
    void luminanceUpdated();
    void tabChanged(int index);
    void anythingChanged();
    void done(int r) override;

protected:
    void showEvent(QShowEvent* pEvent) override;

private:
    void CreateProgramPage();
    void CreateCalcPage();
    // Writes and applies every option; false when the file could not be written. A failed
    // write is reported with the file's path: a warning box when bInteractive, else a
    // diagnostic line. The values apply for the session either way.
    bool Apply(bool bInteractive);
    void SelectExternal(int iIndex);
    void SetControlsSignalsBlocked(bool bBlocked);
};

extern HDROptionsWindow* g_pOptionsWindow;
