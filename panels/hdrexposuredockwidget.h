// The exposure panel: one box per exposure of the current series under the global weight
// presets. The boxes' reports leave through the panel's signals; the panel itself changes
// the series only through the weight presets.
#pragma once

#include "panels/hdrexposuregroupbox.h"
#include "series/project.h"
#include "widgets/hdrdockwidget.h"

class QComboBox;
class CExposureSeries;
class CProjectSession;

class HDRExposureDockWidget : public HDRDockWidget, public IProject
{
    Q_OBJECT

public:
    static constexpr int BoxCount = 18;

    HDRExposureDockWidget(const QString& sTitle, QWidget* pParent = nullptr, Qt::WindowFlags flags = {});
    ~HDRExposureDockWidget() override;
    // The open project whose series the weight presets and colours read; set once by the window
    // (and its boxes with it). Without one the panel sees no series.
    void SetSession(const CProjectSession* pSession);

    void UpdateDisplay(CExposureSeries* pSeries, bool bOnlyPixmaps);
    CExposure* GetExposureByWeightColor(EWeightColor eColor) const;
    void ClearAllWeightColors();
    void AutoSelectWeightColors();
    void ScrollToCenter();
    HDRExposureGroupBox* Box(int i) const { return (i >= 0 && i < BoxCount) ? m_ppExposureGroupBoxes[i] : nullptr; }
    unsigned int VisibleBoxCount() const { return m_uiVisibleBoxCount; }

    void GetInfoText(QString& sText) override;
    void SaveProject(QSettings& settings, QString const& strDataFolder) const override;
    void LoadProject(QSettings& settings, QString const& strDataFolder) override;

    HDRExposureGroupBox* m_ppExposureGroupBoxes[BoxCount] = {};
    unsigned int m_uiVisibleBoxCount = 0;
    QComboBox* m_pWeightPresetComboBox = nullptr;

signals:
    void weightColorSelected();
    // What any box reports, passed on unchanged.
    void activateExposure(CExposure* pExposure, bool bActive);
    void syntheticExposure(CExposure* pExposure);
    void deleteExposure(CExposure* pExposure);
    void displayExposureColour(CExposure* pExposure);
    void displayExposureWeightmap(CExposure* pExposure);
    void globalWeightChanged(CExposure* pExposure, f32 fGlobalWeight);
    void synExposureValueChanged(CExposure* pExposure, f32 fExposureValue);

public slots:
    void resetLabelHighlights();
    void selectWeightColor();
    void comboBoxIndexChanged(int iIndex);
    void ResetPresetToIndex(int iIndex);

private:
    void SetStoredTitle(const QString& sTitle);
    CExposureSeries* Series() const;

    const CProjectSession* m_pSession = nullptr;
};
