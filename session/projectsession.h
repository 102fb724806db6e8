// The open project: the series (created and deleted only here; g_pExposureSeries follows it),
// the current post-processing chain, the exposure the preview shows instead of the result, the
// project's path, whether it has unsaved changes, and the phase the window is in. Workflows
// and docks take it by reference, read it and subscribe to its signals; none keeps a pointer
// to one of its fields.
#pragma once

#include <QObject>
#include <QString>
#include <QStringList>

#include <memory>

#include "series/seriesloader.h"

class CExposure;
class CExposureSeries;
class CPostProcessing;
// The chain and the exposure travel in signals by pointer; the session never looks inside.
Q_DECLARE_OPAQUE_POINTER(CPostProcessing*)

class CProjectSession : public QObject {
    Q_OBJECT

public:
    // The phases of the work docks; the numbers are the window's dock phases.
    enum EPhase { eNoPhase = 0, eExposurePhase = 1, eOperatorPhase = 2, ePresetsPhase = 3, ePostProcessingPhase = 4 };

    explicit CProjectSession(QObject* pParent = nullptr);
    ~CProjectSession() override;
    CProjectSession(const CProjectSession&) = delete;
    CProjectSession& operator=(const CProjectSession&) = delete;

    // The series; null while none is open.
    CExposureSeries* Series() const { return m_pSeries; }
    // Deletes the open series (the chain and the shown exposure go with it) and opens an
    // empty one in its place; announces the replacement.
    CExposureSeries& NewSeries();
    // Deletes the open series, if any, with the chain and the shown exposure; announces it.
    void CloseSeries();

    // The chain shown in the post-processing phase (owned by its gallery tile); null for none.
    CPostProcessing* Chain() const { return m_pChain; }
    void SetChain(CPostProcessing* pChain);
    // The series' result or the chain's changed; the subscribers show it again.
    void AnnounceResult();

    // The exposure the preview shows instead of the result (null for the result), in colour
    // or as its weight map.
    CExposure* ShownExposure() const { return m_pShownExposure; }
    bool ShownExposureColour() const { return m_bShownExposureColour; }
    void SetShownExposure(CExposure* pExposure, bool bColour);

    // The project file's path; empty while the project has none.
    const QString& ProjectPath() const { return m_strProjectPath; }
    void SetProjectPath(const QString& strPath);

    // Unsaved changes. MarkModified is the one way a change of the project is recorded.
    bool IsModified() const { return m_bModified; }
    void MarkModified() { SetModified(true); }
    void SetModified(bool bModified);

    // How long a progress window waits before it shows: half a second for a series whose
    // working picture is no larger than the preview size, at once for a larger one.
    unsigned ProgressDelay() const;

    // A long operation on the project holds the returned token for its duration; open
    // requests that arrive meanwhile wait until the last token is gone (announced by idle()).
    std::shared_ptr<void> Busy();
    bool IsBusy() const { return m_iBusy > 0; }

    EPhase Phase() const { return m_ePhase; }
    // Announced on every call, also for the phase it already is: the docks follow it again.
    void SetPhase(EPhase ePhase);

    // Requests: a workflow asks, the workflow that serves it subscribes. An answer comes back
    // through an out argument of the signal (direct connections only) or the session's state;
    // false when nobody serves.
    // Fuses the series again as it is; true when the result was computed.
    bool RequestFusion();
    // The refresh button: a pending edit of the series is fused (and a pending edit of the chain
    // run outside the HDR phase).
    void RequestRefresh();
    // The preview, the exposure panel and the series' commands show the series again.
    void RequestExposureDisplay(bool bKeepShownExposure, bool bRedraw, bool bThumbnailsOnly);
    // The histogram dock shows the chain's result in the result buffer.
    void RequestChainHistogram();
    // One run of the chain over the working picture into the result buffer; true when it ran.
    bool RequestChainRun(CPostProcessing* pChain);
    // The result buffer's picture into the preview and the histogram.
    void RequestChainResultDisplay();
    // The refresh button outside the HDR phase: the current chain runs again with every edit.
    void RequestChainRefresh();
    // Every gallery tile renders again and the current chain is forgotten (outside the HDR phase).
    void RequestGalleryRestart();
    // The operator panel's kernel and parameters into the series.
    void RequestOperatorSettings();
    // The series' result in the preview, the EXIF and histogram docks.
    void RequestResultShown();
    // Back to editing the exposures: the preview's HDR buttons, the result, the exposure phase.
    void RequestExposureEditing();
    // The post-processing phase is entered.
    void RequestPostProcessingPhase();
    // Painting mode ends.
    void RequestEndPainting();
    // The paint tool bar's colours follow the exposure panel's weight colours again, without
    // starting painting.
    void RequestWeightColorUpdate();
    // A new project (it may ask to save first); true when no series is open afterwards.
    bool RequestNewProject();
    // Files checked and loaded as a new series.
    void RequestFilesLoad(const QStringList& paths);
    // A series another window has checked already, loaded as a new series.
    void RequestSeriesLoad(const VecSExp& files);
    // The window set up for the series just loaded (from a project file, stored in the
    // post-processing phase).
    void RequestSetUpAfterLoad(bool bFromProject, bool bPostProcessingStored);
    // Batch processing of a folder, started once the caller's event has returned.
    void RequestBatchProcessing(const QString& strFolder);
    // The series fused again at the working size the preview mode now gives, and the current
    // chain run there outside the HDR phase.
    void RequestWorkingSizeResult();
    // The picture a save writes outside the HDR phase: the current chain's result at the
    // working size, run first where it lacks an edit (bJustRun: the chain has just run, so a
    // waiting refresh is no edit left out). False where the series' own picture is the one to
    // save; true with a null picture where there is none.
    bool RequestChainResult(unsigned short*& pPicture, int& iWidth, int& iHeight, bool bJustRun);

signals:
    // The series was replaced or closed (null); the old one is already deleted.
    void seriesReplaced(CExposureSeries* pSeries);
    void chainChanged(CPostProcessing* pChain);
    void resultChanged();
    void shownExposureChanged(CExposure* pExposure, bool bColour);
    void projectPathChanged(const QString& strPath);
    void modifiedChanged(bool bModified);
    void phaseChanged(CProjectSession::EPhase ePhase);
    void idle();

    // The requests above, for the workflow that serves each.
    void fusionRequested(bool* pbFused);
    void refreshRequested();
    void exposureDisplayRequested(bool bKeepShownExposure, bool bRedraw, bool bThumbnailsOnly);
    void chainHistogramRequested();
    void chainRunRequested(CPostProcessing* pChain, bool* pbRan);
    void chainResultDisplayRequested();
    void chainRefreshRequested();
    void galleryRestartRequested();
    void operatorSettingsRequested();
    void endPaintingRequested();
    void weightColorUpdateRequested();
    void resultShownRequested();
    void exposureEditingRequested();
    void postProcessingPhaseRequested();
    void newProjectRequested();
    void filesLoadRequested(const QStringList& paths);
    void seriesLoadRequested(const VecSExp& files);
    void setUpAfterLoadRequested(bool bFromProject, bool bPostProcessingStored);
    void batchProcessingRequested(const QString& strFolder);
    void workingSizeResultRequested();
    void chainResultRequested(unsigned short** ppPicture, int* piWidth, int* piHeight, bool bJustRun, bool* pbServed);

private:
    void DeleteSeries();

    CExposureSeries* m_pSeries = nullptr;
    CPostProcessing* m_pChain = nullptr;
    CExposure* m_pShownExposure = nullptr;
    bool m_bShownExposureColour = false;
    QString m_strProjectPath;
    bool m_bModified = false;
    EPhase m_ePhase = eNoPhase;
    int m_iBusy = 0;
};
