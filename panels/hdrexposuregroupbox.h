// One exposure of the series in the exposure panel: file name as title, the active check box,
// thumbnails of the exposure and its weight map, the weight colour, master mark or synthetic
// check box, delete button, global weight and exposure value. The box reports every user
// action by a signal; the main window changes the series and refreshes the box.
#pragma once

#include <QGroupBox>

class QCheckBox;
class QLabel;
class QPushButton;
class CExposure;
class CProjectSession;
class HDRExposureLabel;
class HDRExposureLabelWeightColor;
class HDRSlider;

typedef float f32;

// The weight-map painting colour of a box.
enum EWeightColor { eWeightColorNone = -1, eWeightColorRed = 0, eWeightColorGreen = 1, eWeightColorBlue = 2 };

class HDRExposureGroupBox : public QGroupBox
{
    Q_OBJECT

public:
    explicit HDRExposureGroupBox(QWidget* pParent = nullptr);

    // Shows the exposure (null empties the box); with bOnlyPixmaps only renews the thumbnails.
    void SetExposure(CExposure* pExposure, bool bOnlyPixmaps);
    // Turns the box into the one that adds a synthetic exposure.
    void MakeSyntheticClickable();
    void SetWeightColor(EWeightColor eColor);
    EWeightColor GetWeightColor() const { return m_eWeightColor; }
    void SetLabelHighlights(bool bColour, bool bWeightmap);
    CExposure* Exposure() const { return m_pExposure; }
    // The open project, whose series says whether this is the last active exposure.
    void SetSession(const CProjectSession* pSession) { m_pSession = pSession; }

    CExposure* m_pExposure = nullptr;
    QLabel* m_pMasterLabel = nullptr;
    QCheckBox* m_pSyntheticCheckBox = nullptr;
    QPushButton* m_pDeleteButton = nullptr;
    HDRExposureLabel* m_pExposureLabel = nullptr;
    HDRExposureLabel* m_pWeightmapLabel = nullptr;
    HDRExposureLabelWeightColor* m_pWeightColorLabel = nullptr;
    EWeightColor m_eWeightColor = eWeightColorNone;
    HDRSlider* m_pGlobalWeightSlider = nullptr;
    HDRSlider* m_pExposureValueSlider = nullptr;
    QWidget* m_pSpacer = nullptr;

signals:
    void activateExposure(CExposure* pExposure, bool bActive);
    void syntheticExposure(CExposure* pExposure);
    void deleteExposure(CExposure* pExposure);
    void displayExposureColour(CExposure* pExposure);
    void displayExposureWeightmap(CExposure* pExposure);
    void selectWeightColor();
    void globalWeightChanged(CExposure* pExposure, f32 fGlobalWeight);
    void synExposureValueChanged(CExposure* pExposure, f32 fExposureValue);

public slots:
    void activateClicked(bool bChecked);
    void syntheticClicked();
    void deleteClicked();
    void labelClicked();
    void sliderWeightValueChanged();
    void sliderSynExposureValueChanged();

private:
    void UpdatePixmaps(CExposure* pExposure);

    const CProjectSession* m_pSession = nullptr;
};
