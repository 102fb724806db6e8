// The HDR phase: the exposure panel's, operator panel's and preview's edits applied to the
// series and fused again (at once in real-time mode, else on the refresh button), and the
// display of the result, of an exposure or its weight map, and of the histograms.
// Reads: the session's series, chain, shown exposure, busy token and progress delay; the
// window's phase; the preview, the exposure, EXIF, histogram and presets docks, the paint
// tool bar, the alignment sliders. Announces: AnnounceResult (once per computed fusion),
// SetShownExposure, SetPhase (exposure or operator); the fusion and the refresh button mark
// the project modified via the window. Requests: the operator's settings into the series, the
// paint colours' update, the chain's refresh, run and display, the gallery's restart.
// Serves: fusion, refresh, exposure display, the result shown, the chain's histogram, the
// result at the working size; empties the display when the series closes.
#pragma once

#include "app/workflowwindow.h"

#include <QCoreApplication>
#include <QObject>
#include <QSize>

#include <functional>
#include <memory>

class QAction;
class CExposure;
class CExposureSeries;
class CProjectSession;
class HDRExifDockwidget;
class HDRExposureDockWidget;
class QToolBar;
class QWidget;
class HDRHistogramDockWidget;
class HDRImagePreview;
class HDRPresetsDockWidget;
class HDRRAWDevelopmentWindow;
class IExposure;

class HDRPhaseWorkflow {
    // Its texts are the main window's: the translations know them there.
    Q_DECLARE_TR_FUNCTIONS(HDRMainWindow)

public:
    // The actions the display enables with a series and disables without one.
    struct SActions {
        QAction* pEditExposureLatitude = nullptr;
        QAction* pSaveResultImage = nullptr;
        QAction* pSendResultImageTo = nullptr;
        QAction* pEditWeightMaps = nullptr;
        QAction* pPostProcessing = nullptr;
        QAction* pShowExif = nullptr;
        QAction* pShowHistogram = nullptr;
        QAction* pShowHistogramMenu = nullptr;
    };
    // What the HDR phase reaches of the window.
    struct SServices {
        HDRImagePreview* pPreview = nullptr;
        // The window (the paint tool bar is visible as far as it is concerned) and its paint
        // tool bar.
        QWidget* pWindow = nullptr;
        QToolBar* pPaintToolBar = nullptr;
        HDRExposureDockWidget* pExposureDock = nullptr;  // may be null
        // Each may be null.
        HDRExifDockwidget* pExifDock = nullptr;
        HDRHistogramDockWidget* pHistogramDock = nullptr;
        HDRPresetsDockWidget* pPresetsDock = nullptr;
        HDRRAWDevelopmentWindow* pRawWindow = nullptr;  // the alignment sliders
        SWorkflowWindow window;  // the phase shown; pWindow may be null
        // The series' alignment road (tests replace it).
        std::function<void(CExposureSeries&, bool, bool, bool, float, float, bool, bool, CExposure*)> align;
    };

    HDRPhaseWorkflow(CProjectSession& session, SActions actions, SServices services);

    // Fuses the series again as it is; shows nothing.
    bool RunHDR();
    void Recompute(bool bKeepShownExposure, bool bRedraw, bool bThumbnailsOnly);
    void ActivateExposure(CExposure* pExposure, bool bActive);
    void DeleteExposure(CExposure* pExposure);
    void GlobalWeightChanged(CExposure* pExposure, float fGlobalWeight);
    void SynExposureValueChanged(CExposure* pExposure, float fExposureValue);
    void DisplayExposureWeightmap(CExposure* pExposure);
    void DisplayExposureColour(CExposure* pExposure);
    void OperatorUpdated();
    void RefreshClicked();
    void RealTimeModeToggled(bool bEnabled);
    // Fuses again at the working size the preview mode gives and, in the post-processing
    // phase, runs the current chain over it; true when the chain's result is in its buffer.
    // Shows nothing.
    bool RecomputeAtWorkingSize();
    void PreviewModeToggled(bool bEnabled);
    void ShowLimitsClicked();
    void GeometryClicked();
    void AlignFromPreview(bool bScroll, bool bDetail);
    void ShowHeatmapClicked();
    void ShowResultInPreview();
    void UpdateExposureDisplay(bool bKeepShownExposure, bool bRedraw, bool bThumbnailsOnly);
    void ShowResultImage();
    void UpdateHistogramDisplay(IExposure* pPicture, bool bPostProcessed, int iWidth, int iHeight, bool bToDock);
    void UpdateHistogram();
    void ShowHistogram();

private:
    void DisplayExposure(CExposure* pExposure, bool bColour);
    CExposureSeries* Series() const;
    QSize PreviewViewportSize() const;
    CExposure* WeightColor(int iColor) const;
    CExposure* Shown() const;
    bool ShownColour() const;

    CProjectSession& m_Session;
    SActions m_Actions;
    SServices m_Services;
    QObject m_Subscriptions;  // the session's requests end with this workflow
};
