// Weight-map painting: the paint tool bar's colours, tools and sizes, entering and leaving
// painting mode, the preview's strokes painted into the exposures' manual weight-offset maps,
// and the whole-map erase and automatic de-ghosting; each change fuses the series again.
// Reads: the session's series, busy token and progress delay; the window's phase; the preview,
// the paint tool bar, the exposure dock and its weight colours, the de-ghosting strength.
// Announces: MarkModified when the maps change.
// Requests: the exposure display and the result shown, the return to editing the exposures
// when painting starts outside the HDR phase. Serves: the end of painting, the paint colours'
// update.
#pragma once

#include "app/workflowwindow.h"

#include <QCoreApplication>
#include <QObject>
#include <QPoint>
#include <QVarLengthArray>

#include <memory>

class QAction;
class QToolBar;
class QWidget;
class CExposure;
class CExposureSeries;
class CProjectSession;
class HDRExposureDockWidget;
class HDRImagePreview;
class HDRRAWDevelopmentWindow;

class WeightPainting {
    // Its texts are the main window's: the translations know them there.
    Q_DECLARE_TR_FUNCTIONS(HDRMainWindow)

public:
    // The window's painting actions ("toolBarPaint"), the painting switch and the
    // post-processing switch.
    struct SActions {
        QAction *pColorRed = nullptr, *pColorGreen = nullptr, *pColorBlue = nullptr;
        QAction *pBrush = nullptr, *pSoften = nullptr, *pFlat = nullptr, *pStamp = nullptr, *pErase = nullptr;
        QAction *pSizeSmall = nullptr, *pSizeSmallMedium = nullptr, *pSizeMedium = nullptr,
                *pSizeMediumLarge = nullptr, *pSizeLarge = nullptr;
        QAction *pFullDeGhost = nullptr, *pFullErase = nullptr;
        QAction* pEditWeightMaps = nullptr;
        QAction* pPostProcessing = nullptr;
    };
    // What painting reaches of the window.
    struct SServices {
        QWidget* pParent = nullptr;  // parent of the questions
        QToolBar* pPaintToolBar = nullptr;
        HDRImagePreview* pPreview = nullptr;
        // The weight colours' exposures; raised when painting mode changes. May be null.
        HDRExposureDockWidget* pExposureDock = nullptr;
        HDRRAWDevelopmentWindow* pRawWindow = nullptr;  // the de-ghosting strength; may be null
        SWorkflowWindow window;  // the phase shown; pWindow may be null
    };

    WeightPainting(CProjectSession& session, SActions actions, SServices services);

    // Painting mode is on while "Gewichtungsmaps bearbeiten" is checked; the paint tool bar
    // is visible exactly then. The preview paints only while a tool is checked as well.
    void StartWeightmapPainting(bool bStart);
    void EndPaintMode();
    bool IsPaintingMode() const;
    // The checked weight colour (0 red, 1 green, 2 blue; blue wins over green over red) or -1.
    int CheckedWeightColor() const;
    // The brush factor of the checked size (1.0 when none is checked).
    float CheckedBrushFactor() const;

    void ColorSelect(QAction* pSender);
    void SizeSelect(QAction* pSender);
    void Brush();
    void Soften();
    void Flat();
    void Stamp();
    void Erase();
    void EraseFull();
    void DeGhostFull();
    // pSender: the paint tool bar (shown or hidden), the painting switch, or another caller.
    void EditWeightMaps(QObject* pSender, bool bToolBarPaintVisible);
    void WeightColorSelected(bool bStartPaintMode);
    // A finished stroke of the preview: points in label pixels, brush size in full-picture
    // pixels.
    void DrawEnded(const QVarLengthArray<QPoint, 256>& PointList, float fBrushSize);
    void DrawQuit();

private:
    void SetPaintingMode(bool bOn, bool bFromAction);
    void ToolSelected(QAction* pTool);
    static void SelectExclusive(QAction* pSender, QAction* const* ppGroup, int iCount);
    bool AskWeightQuestion(const QString& strTitle, const QString& strText);
    // The exposure the exposure dock gives the weight colour (0 red, 1 green, 2 blue), or null.
    CExposure* WeightColorExposure(int iColor) const;

    CProjectSession& m_Session;
    SActions m_Actions;
    SServices m_Services;
    QObject m_Subscriptions;  // the session's requests end with this workflow
};
