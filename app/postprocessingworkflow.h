// The post-processing phase: the gallery's tiles render chains over the HDR result, a picked
// tile's chain becomes the current one and is shown, the panel's edits run it again, and a
// save gets its result. Every call that renders holds the gallery's tile timer for its whole
// run, so tiles and these calls never share the chain buffers at once.
// Reads: the session's series, chain, busy token, progress delay and result announcements;
// the window's phase; the preview, the presets, post-processing, exposure and EXIF docks, the
// preset-combine window. Announces: SetChain, SetPhase (presets or post-processing phase).
// Marks nothing modified itself: chain edits and the refresh button do, through the window's
// host roles. Requests: the end of painting, a refresh and a fusion of the series, the
// exposure display, the chain's histogram. Serves: the chain's run, display and refresh, the
// gallery's restart, the post-processing phase entered, the chain's result for a save.
#pragma once

#include "app/workflowwindow.h"

#include <QCoreApplication>
#include <QObject>
#include <QSize>

#include <memory>

class QAction;
class CExposureSeries;
class CPostProcessing;
class CProjectSession;
class HDRExifDockwidget;
class HDRExposureDockWidget;
class HDRImagePreview;
class HDRPostProcessingDockWidget;
class HDRPresetCombineWindow;
class HDRPresetGroupBox;
class HDRPresetsDockWidget;

class PostProcessingWorkflow {
    // Its texts are the main window's: the translations know them there.
    Q_DECLARE_TR_FUNCTIONS(HDRMainWindow)

public:
    // What the post-processing phase reaches of the window.
    struct SServices {
        HDRImagePreview* pPreview = nullptr;
        QAction* pPostProcessingAction = nullptr;  // the post-processing switch
        // Each may be null.
        HDRPresetsDockWidget* pPresetsDock = nullptr;
        HDRPostProcessingDockWidget* pPostProcessingDock = nullptr;
        HDRExifDockwidget* pExifDock = nullptr;
        HDRPresetCombineWindow* pPresetCombineWindow = nullptr;
        HDRExposureDockWidget* pExposureDock = nullptr;
        SWorkflowWindow window;  // the phase shown; pWindow may be null
    };

    PostProcessingWorkflow(CProjectSession& session, SServices services);

    // bFromAction: the post-processing switch sent it.
    void PostProcessing(bool bFromAction);
    void UpdatePostProcessing(CPostProcessing* pPostProcessing, HDRPresetGroupBox* pPresetGroupBox);
    void UpdatePostProcessing(CPostProcessing* pPostProcessing, HDRPresetGroupBox* pPresetGroupBox, bool bPreview);
    void UpdateCurrentPostProcessing();
    void PresetCombineClicked();
    void PresetRemoved(CPostProcessing* pPostProcessing);

    // The working picture (preview or full, as the mode says; the preview with bPreview), one
    // chain run over it into the preview or result buffer (target size, or the working size
    // when invalid), the result into preview and histogram.
    bool WorkingPicture(unsigned short*& pBuffer, QSize& size, bool bPreview) const;
    bool RunChain(CPostProcessing* pChain, QSize target, bool bPreview, bool bPreviewSource);
    void ShowChainResult();
    // Renders every tile again and forgets the current chain; in the post-processing phase only.
    void GalleryRestart();
    // The refresh button in the post-processing phase; false in the HDR phase.
    bool RefreshChain();
    // The picture a save takes in the post-processing phase (null when there is no chain);
    // runs the chain first when the result buffer does not hold its current result. False in
    // the HDR phase.
    // bJustRun: the chain has just run at the working size.
    bool ChainResultForSaving(unsigned short*& pPicture, int& iWidth, int& iHeight, bool bJustRun = false);

private:
    // The panel's rows and page (bPanel) and the histogram (bHistogram) once the window has
    // painted the new picture; several requests before that run once.
    void FollowPicture(bool bPanel, bool bHistogram);

    CProjectSession& m_Session;
    SServices m_Services;
    CPostProcessing* m_pBufferChain = nullptr;  // the chain last run into the result buffer
    bool m_bPanelPending = false, m_bHistogramPending = false, m_bFollowPosted = false;
    CExposureSeries* m_pFollowSeries = nullptr;  // whose result the pending histogram shows
    QObject m_FollowContext;  // posted follow-ups end with this workflow
    QObject m_Subscriptions;  // the session's requests end with this workflow
};
