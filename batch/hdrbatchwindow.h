// The batch window: turns a folder of photographs into exposure series. Batch mode (0)
// processes every active series unattended; browser mode (1) opens one series as a project.
// The scan lists the folder on a worker, reads and prepares the files on load threads in
// groups, groups each image into a series on the GUI thread and then gives every series its
// preview.
#pragma once

#include <QFutureWatcher>
#include <QRecursiveMutex>
#include <QStringList>
#include <QVector>

#include <atomic>
#include <functional>
#include <memory>

#include "batch/batchrun.h"
#include "series/exposureseries.h"
#include "widgets/hdrdialogs.h"

class QCheckBox;
class QComboBox;
class QGroupBox;
class QLabel;
class QLineEdit;
class QProgressBar;
class QPushButton;
class QScrollArea;
class QTimer;
class QVBoxLayout;
class QWidget;

class CExposureBatch;
class HDRBatchExposureWidget;
class HDRBatchLoadThread;
class HDRBatchProcessThread;
class HDRPresetTimerStopHelper;
class HDRProgressThread;
class HDRBatchPreviewsThread;
class HDRExposureLabel;
class HDROperatorDockWidget;
class IBatchPresetSource;

class HDRBatchWindow : public HDRInfoDialog
{
    Q_OBJECT

public:
    static unsigned int s_uiCurrentPPPresetIdx;
    static unsigned int s_uiNumExposuresPerSeries;
    static unsigned int s_uiNumExposureSeries;
    static QLabel* s_pPreviewLabel;
    static HDRExposureLabel* s_pCurrentExposureLabel;
    static HDRBatchExposureWidget* s_pCurrentlyCutBatchExposure;
    static HDRExposureLabel* s_pCurrentlyCutExposureLabel;
    static bool s_bContextMenuOpen;
    // The preset gallery as the batch sees it; null: previews show the fused picture.
    static IBatchPresetSource* s_pPresetSource;

    // Files loaded at once in automatic grouping; 0: as many as the machine has cores.
    // Tests set 1 to make the order of grouping the file order.
    static int s_iAutomaticLoadGroup;

    // Milliseconds of quiet after the last key before a typed source folder is taken.
    static constexpr int TypingSettleMs = 500;

    HDRBatchWindow(QWidget* pParent, HDROperatorDockWidget* pOperatorDock, IBatchPresetSource* pPresets);
    ~HDRBatchWindow() override;

    void setWindowMode(int iMode);
    int windowMode() const { return m_iWindowMode; }
    void setDragDropFolder(QString const& strFolder) { m_strDragDropFolder = strFolder; }

    // Folder dialog (parent, title, start folder) -> chosen folder or empty; tests replace it.
    std::function<QString(QWidget*, QString const&, QString const&)> m_FolderChooser;

    bool appendToBatchExposureSeries(int iIndex, CExposureBatch* pExposure);
    HDRBatchExposureWidget* addBatchExposureSeries(CExposureBatch* pExposure);
    unsigned int getNumVisibleBatchExposures() const;
    void clearPreviewLabel();
    void clearBatchExposures();

    void startImageLoading();
    bool startLoadThreads();
    void stopImageLoading();
    void startPreviewCalculation(int iIdx1, int iIdx2, bool bRecalculateHDR);
    void stopPreviewCalculation();
    static bool caseInsensitiveLessThan(QString const& s1, QString const& s2);

    // Which of the three series buttons and the start button a state allows (tests read it).
    bool IsLoading() const { return m_bLoading || m_bListing; }
    bool PreviewsDone() const { return m_bPreviewsDone; }
    QString CurrentScanFolder() const { return m_strCurrentScanFolder; }

    // The run: its progress reporter and worker exist from startBatchProcess until
    // batchProcessFinished. While it runs the GUI thread starts no pixel work of its own.
    void startBatchProcess();
    bool IsRunning() const { return m_pBatchProcessThread != nullptr; }
    static bool RunActive();
    // What the run takes from the window, copied now (GUI thread).
    BatchRun::SPlan MakePlan() const;
    HDRProgressThread* m_pProgress = nullptr;
    HDRBatchProcessThread* m_pBatchProcessThread = nullptr;
    std::atomic<bool> m_bCancelRequested{false};
    // Called with each new worker before it starts (tests and benchmarks attach seams).
    std::function<void(HDRBatchProcessThread*)> m_OnRunStarting;

    QVector<SExposure> m_FilesToOpen;
    QVector<HDRBatchExposureWidget*> m_BatchExposures;

    // Controls (public for the main window's tests and the run).
    QLineEdit* m_pSourceEdit = nullptr;
    QPushButton* m_pSourceButton = nullptr;
    QComboBox* m_pMatchCombo = nullptr;
    QCheckBox* m_pRecursiveCheck = nullptr;
    QGroupBox* m_pSourceGroup = nullptr;
    QGroupBox* m_pOutputGroup = nullptr;
    QLineEdit* m_pTargetEdit = nullptr;
    QPushButton* m_pTargetButton = nullptr;
    QComboBox* m_pFormatCombo = nullptr;
    QLabel* m_pResortLabel = nullptr;
    QCheckBox* m_pResortCheck = nullptr;
    QGroupBox* m_pProcessingGroup = nullptr;
    QComboBox* m_pHDRPresetCombo = nullptr;
    QComboBox* m_pPPPresetCombo = nullptr;
    QCheckBox* m_pPanoramaCheck = nullptr;
    QGroupBox* m_pSeriesGroup = nullptr;
    QPushButton* m_pAllActiveButton = nullptr;
    QPushButton* m_pAllInactiveButton = nullptr;
    QPushButton* m_pOnePicButton = nullptr;
    QScrollArea* m_pScrollArea = nullptr;
    QWidget* m_pSeriesContainer = nullptr;
    QVBoxLayout* m_pSeriesLayout = nullptr;
    QLabel* m_pStatusLabel = nullptr;
    QProgressBar* m_pProgressBar = nullptr;
    QPushButton* m_pDefaultButton = nullptr;
    QPushButton* m_pCancelButton = nullptr;
    QPushButton* m_pStartButton = nullptr;
    QPushButton* m_pBrowserQuitButton = nullptr;
    QLabel* m_pPreviewLabel = nullptr;

public slots:
    void selectSource();
    void selectTarget();
    void pathChanged(QString const& strText);
    void recursiveClicked();
    void matchModeSelected(int iIndex);
    void operatorSelected(int iIndex);
    void presetSelected(int iIndex);
    void calculatePreview(quint32 uiPreviewIdx);
    void allActiveClicked();
    void allInactiveClicked();
    void onepicSeriesClicked();
    void defaultClicked();
    void resortOnlyClicked();
    void cancelClicked();
    void startClicked();
    void progressCancelRequested();
    void batchProcessFinished();
    void removeBatchExposure(quint32 uiIndex);
    void disableBatchExposure(quint32 uiIndex);
    void loadThreadFinished();
    void previewsThreadFinished();
    void rawDevelopmentClosed();
    void panoramaModeClicked();
    void prepare();
    void contextMenuOpenSeriesAsProject();
    void contextMenuRemoveSeries();
    void contextCreateNewSeries(HDRExposureLabel* pExposureLabel);
    void contextMenuCutExposure(HDRExposureLabel* pExposureLabel);
    void contextMenuPasteExposure();
    void contextMenuRemoveExposure(HDRExposureLabel* pExposureLabel);
    void done(int r) override;

protected:
    void closeEvent(QCloseEvent* pEvent) override;
    void showEvent(QShowEvent* pEvent) override;

private slots:
    void listingFinished();

private:
    // Sets the source text from the program (not typing): taken at once.
    void setSourceText(QString const& strText);
    int indexOfSender() const;
    void clearCutMarks();
    void updateSeriesGroupTitle(int iExtra);
    // One image after its load thread finished: grouping, then bookkeeping.
    void groupImage(HDRBatchLoadThread* pThread);
    void groupNextPending();
    void endOfGroup();
    QString startFolder(int iKind) const;

    HDROperatorDockWidget* m_pOperatorDock = nullptr;
    QString m_strSeriesBaseTitle;
    QString m_strSavedInfoText;
    QString m_strDragDropFolder;
    QString m_strCurrentScanFolder;
    int m_iSavedPanoramaMode = 0;
    bool m_bStartRequested = false;
    bool m_bLoading = false;
    bool m_bListing = false;
    bool m_bPreviewsDone = false;
    bool m_bRecalculateHDR = true;
    int m_iWindowMode = 0;
    int m_iRestrictedIdx1 = -1, m_iRestrictedIdx2 = -1;
    QTimer* m_pTypingTimer = nullptr;

    // The scan: paths of the listing, the next one to load, the running group.
    QStringList m_ScanPaths;
    int m_iNextPath = 0;
    QVector<HDRBatchLoadThread*> m_LoadThreads;
    // Finished loads waiting to be grouped, one per pass of the event loop.
    QVector<HDRBatchLoadThread*> m_PendingLoads;
    QTimer* m_pGroupTimer = nullptr;
    unsigned int m_uiLoadedCount = 0;
    unsigned int m_uiRunningCount = 0;
    HDRBatchPreviewsThread* m_pPreviewsThread = nullptr;

    // The folder walk; a newer scan cancels and outdates it.
    QFutureWatcher<void>* m_pListingWatcher = nullptr;
    std::shared_ptr<std::atomic<bool>> m_pListingCancel;
    quint64 m_uiScanGeneration = 0;

    QRecursiveMutex m_Mutex;
    // Keeps the gallery's preview timer still while the run owns the pixel engine.
    HDRPresetTimerStopHelper* m_pRunTimerStop = nullptr;
    // Ends a run at once (cancel, wait, release); for the destructor.
    void abortRun();
    // Waits for the worker and frees the run's thread, progress reporter and timer hold.
    void releaseRun();
};

// The one batch window.
extern HDRBatchWindow* g_pHDRBatchWindow;
