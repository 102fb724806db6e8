// The program's one main window: actions, menus, tool bars, the docks and their phases, the
// window state, the effect textures and the help and information actions. Its workflow slots
// (loading, projects, fusion display, post-processing, saving, painting, batch) are the names
// menus, docks and tests reach; each forwards to a workflow object the window owns (loading,
// HDR phase, post-processing, saving, painting, batch, projects), handed only the parts of
// the window it needs.
#pragma once

#include <QMainWindow>
#include <QPoint>
#include <QString>
#include <QStringList>
#include <QVarLengthArray>

#include <functional>
#include <memory>

#include "app/openrequest.h"
#include "calc/hosts.h"
#include "app/workflowwindow.h"
#include "panels/hdrpreviewhost.h"
#include "chains/postprocessinghost.h"
#include "series/exposureseries.h"
#include "series/serieswindow.h"
#include "session/projectsession.h"
#include "app/workflowwindow.h"
#include "widgets/hdrkithost.h"

typedef float f32;

class QAction;
class QDialog;
class QDragEnterEvent;
class QDropEvent;
class QMenu;
class QShortcut;
class QToolBar;
class QUrl;
class HDRDockWidget;
class HDRInfoDockWidget;

// Docks and sub-windows of the panels, post-processing, batch and settings folders. The
// constructor creates each; a test may attach its own or leave one out, so everything that
// touches one checks for null.
class HDRExposureDockWidget;
class HDROperatorDockWidget;
class HDRExifDockwidget;
class HDRHistogramDockWidget;
class HDRPresetsDockWidget;
class HDRPostProcessingDockWidget;
class HDRRAWDevelopmentWindow;
class HDROptionsWindow;
class HDRAboutWindow;
class HDRBatchWindow;
class HDRPresetCombineWindow;
class HDRImagePreview;
class CExposureSeries;
class CExposure;
class CPostProcessing;
class HDRPresetGroupBox;
class ResultSaving;
class BatchWorkflow;
class WeightPainting;
class ProjectWorkflow;
class PostProcessingWorkflow;
class HDRPhaseWorkflow;
class SeriesLoadWorkflow;


class HDRMainWindow : public QMainWindow,
                      public IHDRKitHost,
                      public IPostProcessingHost,
                      public ISeriesWindow,
                      public IHDRPreviewHost {
    Q_OBJECT

public:
    // The work-dock phases: none, HDR phase (exposure or operator dock highlighted),
    // post-processing phase (presets or post-processing dock highlighted).
    enum EDockWidget { eNoDock = 0, eExposureDock = 1, eOperatorDock = 2, ePresetsDock = 3, ePostProcessingDock = 4 };

    // The number is ignored; the text or request is the pending open request, interpreted last.
    HDRMainWindow(int iUnused, QString strPendingRequest);
    HDRMainWindow(int iUnused, const SOpenRequest& pendingRequest);
    ~HDRMainWindow() override;

    // The open project, which the workflows and docks share.
    CProjectSession& Session() { return m_Session; }
    const CProjectSession& Session() const { return m_Session; }

    // Open requests. Interpret runs one request now; Receive queues it while a long operation
    // runs (it is interpreted when the operation ends) and interprets it otherwise.
    void InterpretReceivedMessage(QString strText);
    void InterpretOpenRequest(const SOpenRequest& request);
    void ReceiveOpenRequest(const QString& strText);
    bool IsBusy() const { return m_Session.IsBusy(); }
    // A long operation that pumps events holds this for its duration.
    class BusyScope {
    public:
        explicit BusyScope(HDRMainWindow* pWindow);
        ~BusyScope();
        BusyScope(const BusyScope&) = delete;
        BusyScope& operator=(const BusyScope&) = delete;

    private:
        std::shared_ptr<void> m_Token;
    };

    // The operations an open request reaches. The loading and project workflow installs them;
    // without them a request is interpreted and logged but loads nothing.
    struct SRequestTargets {
        std::function<void(const QString&)> openProject;
        std::function<void(const QString&)> loadImage;
        std::function<void(const QStringList&)> loadExposureLatitude;
    };
    SRequestTargets m_RequestTargets;

    // Phase switch and its state.
    void updateDockWidgets(EDockWidget eDock);
    EDockWidget DockPhase() const { return EDockWidget(m_Session.Phase()); }
    void hideAllSubWindows();
    void SetShowInfoActChecked(bool bChecked) override;

    // Window state and title.
    void persistentWindowState(bool bSave);
    // Brings the window, its floating docks and tool bars each onto a screen, no larger than it.
    void FitToScreen();
    void updateWindowTitle();
    static QString WindowStateFilePath();
    static QString ComposeWindowTitle(const QString& strName, const QString& strEdition, const QString& strProjectPath,
                                      bool bModified);

    // Style sheets.
    QString ReplaceStyleSheetCodes(QString strStyleSheet) const;
    void setStyleSheetFromCSS();
    void setStyleCodeMenuActTextIcon();

    // Textures and help.
    static void LoadTexture(const QString& strFileName, int iSlot, int iWidth, int iHeight, int iBytesPerPixel);
    void LoadTextures();
    static QString HelpFilePath(const QString& strLocale);
    // Hands an address to the desktop; when it is unusable or nothing opens it, a warning
    // says so and shows strShown (the file or the address).
    void OpenOrSay(const QUrl& url, bool bUsable, const QString& strFailure, const QString& strShown);

    // Folder memory of the file dialogs.
    QString pathToFolderSettings(QString strPath, QString strKey, bool bCutToFolder);
    QString pathfromFolderSettings(QString strKey);

    // The host roles, installed for the window's lifetime (m_Hosts).
    // IHDRKitHost
    QWidget* KitHostWindow() override { return this; }
    bool IsShowInfoActChecked() const override;
    // IPostProcessingHost
    void CriticalOutOfMemory() override;
    // ISeriesWindow: the one project-modified mark of the floors below, recorded in the session.
    void MarkProjectModified() override;
    void UpdateWindowTitle() override;
    void CriticalExit(QString const& strTitle, QString const& strText) override;
    // IHDRPreviewHost
    bool GetPreviewSeriesInfo(SPreviewSeriesInfo& info) const override;
    void TransformSeries(EPreviewGeometry geometry) override;

    // Loading workflow.
    void prepareExposureSeries();
    void postLoad(bool bFromProject, bool bPostProcessingStored);
    unsigned getProgressThreadDelay() const;
    // The loading road of the series (load, prepare, align, de-ghost, fuse) and the
    // alignment calls of the HDR phase; tests may replace them.
    struct SSeriesRoad {
        std::function<void(CExposureSeries&, VecSExp&)> addSeries;
        std::function<void(CExposureSeries&, CExposure*)> alignAndOptimizeFromDialog;
        std::function<void(CExposureSeries&, bool, bool, bool, float, float, bool, bool, CExposure*)> align;
    };
    SSeriesRoad m_SeriesRoad;

    // HDR-phase display.
    void updateExposureDisplay(bool bKeepShownExposure, bool bRedraw, bool bThumbnailsOnly);
    void updateHistogramDisplay(IExposure* pPicture, bool bPostProcessed, int iWidth, int iHeight, bool bToDock);
    // True while the exposure dock is visible: the window is in the HDR phase.
    bool IsHDRPhase() const;
    // The parent and exposure dock every workflow is handed.
    SWorkflowWindow WorkflowWindow() const;

    // Result images.
    bool SaveImageFile(QString strPath, unsigned short* pPicture, int iWidth, int iHeight, QString strMasterPath);
    void add_tags(FIBITMAP* pBitmap);
    void add_tag(FREE_IMAGE_MDMODEL eModel, FIBITMAP* pBitmap, const char* szKey, const char* szValue);
    void MarkImageFile(int, int, FIBITMAP*, int) {}
    bool ExportExposureFile(QString strPath, unsigned short* pPicture, unsigned short* pWeights, short* pOffsets,
                            int iWidth, int iHeight, int iAlpha);
    // The format code "lastsaveformat.ini" holds (1 without the file, 0 without the key).
    static int LastSavedFormat();
    // The save dialog; tests replace it. Arguments: caption, start path, filter list, the
    // selected filter (in: proposed, out: chosen). Returns the chosen path or empty.
    std::function<QString(const QString&, const QString&, const QString&, QString&)> m_SaveFileDialog;
    // The open dialogs; tests replace them.
    std::function<QStringList(const QString&, const QString&, const QString&)> m_OpenFilesDialog;
    // Answers the preview-mode question of saving; tests replace it.
    std::function<bool(const QString&)> m_AskRecompute;
    // Hands the guide or the homepage to the desktop (true when a program took it); tests replace it.
    std::function<bool(const QUrl&)> m_OpenUrl;

    // Actions, in the order they are created.
    QAction* newProjectAct = nullptr;
    QAction* openProjectAct = nullptr;
    QAction* saveProjectAct = nullptr;
    QAction* saveProjectAsAct = nullptr;
    QAction* loadImageAct = nullptr;
    QAction* loadExposureLatitudeAct = nullptr;
    QAction* exposureSeriesBrowseAct = nullptr;
    QAction* saveResultImageAct = nullptr;
    QAction* sendResultImageToAct = nullptr;
    QAction* setUndoAct = nullptr;
    QAction* getUndoAct = nullptr;
    QAction* exitAct = nullptr;
    QAction* editExposureLatitudeAct = nullptr;
    QAction* editWeightMapsAct = nullptr;
    QAction* postProcessingAct = nullptr;
    QAction* rawDevelopmentAct = nullptr;
    QAction* restoreDefaultWindowStateAct = nullptr;
    QAction* propertiesAct = nullptr;
    QAction* batchProcessingAct = nullptr;
    QAction* homepageAct = nullptr;
    QAction* helpAct = nullptr;
    QAction* aboutAct = nullptr;
    QAction* showInfoAct = nullptr;
    QAction* showExifAct = nullptr;
    QAction* showHistogramAct = nullptr;
    QAction* showHistogramMenuAct = nullptr;
    QAction* styleSheet1Act = nullptr;
    QAction* styleSheet2Act = nullptr;
    QAction* styleSheet3Act = nullptr;
    QAction* styleSheet4Act = nullptr;
    QAction* frameColorAct = nullptr;

    // Weight-map painting, in the order they are created and on "toolBarPaint": the three
    // weight colours, the four tools and the stamp, the five brush sizes, and the two
    // whole-map actions.
    QAction* paintColorRedAct = nullptr;
    QAction* paintColorGreenAct = nullptr;
    QAction* paintColorBlueAct = nullptr;
    QAction* paintBrushAct = nullptr;
    QAction* paintSoftenAct = nullptr;
    QAction* paintFlatAct = nullptr;
    QAction* paintStampAct = nullptr;
    QAction* paintEraseAct = nullptr;
    QAction* paintSizeSmallAct = nullptr;
    QAction* paintSizeSmallMediumAct = nullptr;
    QAction* paintSizeMediumAct = nullptr;
    QAction* paintSizeMediumLargeAct = nullptr;
    QAction* paintSizeLargeAct = nullptr;
    QAction* paintFullDeGhostAct = nullptr;
    QAction* paintFullEraseAct = nullptr;

    // Menus.
    QMenu* fileMenu = nullptr;
    QMenu* projectMenu = nullptr;
    QMenu* editMenu = nullptr;
    QMenu* viewMenu = nullptr;
    QMenu* extrasMenu = nullptr;
    QMenu* infoMenu = nullptr;
    // The dormant style switch's menu; never created, so re-titling it does nothing.
    QMenu* styleMenu = nullptr;

    // Tool bars: main ("toolBar"), image ("toolBarImage", filled by the preview), paint.
    QToolBar* m_pMainToolBar = nullptr;
    QToolBar* m_pViewToolBar = nullptr;
    QToolBar* m_pPaintToolBar = nullptr;

    // Zoom shortcuts of the preview.
    QShortcut* pZoomInAct = nullptr;
    QShortcut* pZoomOutAct = nullptr;
    QShortcut* pZoomActualSizeAct = nullptr;

    QString m_strImageFilter;
    QString m_strSaveFilter;
    QString m_strProjectFilter;
    QString m_strStartText;

    HDRExposureDockWidget* m_pExposureSeriesDock = nullptr;
    HDROperatorDockWidget* m_pHDROperatorDock = nullptr;
    HDRExifDockwidget* m_pExifDock = nullptr;
    HDRHistogramDockWidget* m_pHistogramDock = nullptr;
    HDRPresetsDockWidget* m_pPresetsDockWidget = nullptr;
    HDRPostProcessingDockWidget* m_pPostProcessingDockWidget = nullptr;
    HDRInfoDockWidget* m_pInfoDockWidget = nullptr;
    HDRInfoDockWidget* m_pInfoDockWidgetStart = nullptr;
    HDRRAWDevelopmentWindow* m_pRAWDevelopmentWindow = nullptr;
    HDROptionsWindow* m_pOptionsWindow = nullptr;
    HDRAboutWindow* m_pAboutWindow = nullptr;
    HDRBatchWindow* m_pBatchWindow = nullptr;
    HDRPresetCombineWindow* m_pPresetCombineWindow = nullptr;
    HDRImagePreview* m_pImagePreview = nullptr;
    int m_iStyleCode = 0;
    bool m_bBuilt = false;  // set when the constructor has built every part

    // The six docks as dock widgets (exposure, operator, EXIF, histogram, presets,
    // post-processing), null where the dock is not built.
    enum EDockSlot { eSlotExposure, eSlotOperator, eSlotExif, eSlotHistogram, eSlotPresets, eSlotPostProcessing, eSlotCount };
    HDRDockWidget* DockWidget(EDockSlot eSlot) const { return m_pDocks[eSlot]; }
    // The five sub-windows as dialogs (RAW development, options, about, batch, preset
    // combination), null where the window is not built.
    enum ESubWindow { eRawWindow, eOptionsWindow, eAboutWindow, eBatchWindow, ePresetCombineWindow, eSubWindowCount };
    QDialog* SubWindow(ESubWindow eWindow) const { return m_pSubWindows[eWindow]; }
    // Registers a dock the constructor built: object name, hidden, and for the four work
    // docks the visibility signal that switches the phase. Tests attach their own docks.
    void AttachDock(EDockSlot eSlot, HDRDockWidget* pDock, const char* szObjectName);
    void AttachSubWindow(ESubWindow eWindow, QDialog* pWindow, const char* szObjectName);

public slots:
    // Loading workflow.
    void loadExposureLatitude();
    void loadExposureLatitude(QStringList FilePaths);
    void loadImage();
    void loadImage(QString FilePath);
    void loadExposureLatitudeVecSExp(VecSExp& vSExp);
    void syntheticExposure(CExposure* pExposure);
    void editExposureLatitude();

    // HDR phase.
    void activateExposure(CExposure* pExposure, bool bActive);
    void deleteExposure(CExposure* pExposure);
    void globalWeightChanged(CExposure* pExposure, f32 fGlobalWeight);
    void synExposureValueChanged(CExposure* pExposure, f32 fExposureValue);
    void displayExposureWeightmap(CExposure* pExposure);
    void displayExposureColour(CExposure* pExposure);
    void operatorUpdated();
    void refreshClicked();
    void realTimeModeToggled(bool bEnabled);
    void previewModeToggled(bool bEnabled);
    void showLimitsClicked();
    void geometryClicked();
    void alignScrollClicked();
    void alignDetailClicked();
    void weightSliderUpdated();
    void updateHistogram();
    void showHistogram();
    void showHeatmapClicked();
    void alignMikroClicked() {}
    void brushSliderUpdated() {}
    void showResultImage();

    // Result images.
    void saveResultImage(QString FilePath = QString(), bool bSendTo = false);
    void sendResultImageTo();
    void exportExposureSeries(QString FilePath = QString());
    void startExternalProgram(QString program, QStringList files);

    // Post-processing phase.
    void postProcessing();
    void updatePostProcessing(CPostProcessing* pPostProcessing, HDRPresetGroupBox* pPresetGroupBox);
    void updatePostProcessing(CPostProcessing* pPostProcessing, HDRPresetGroupBox* pPresetGroupBox, bool bPreview);
    void updateCurrentPostProcessing();
    void presetCombineClicked();
    void presetRemoved(CPostProcessing* pPostProcessing);
    // Project files.
    bool saveProjectFile();
    void saveProjectAs();
    void saveProject();
    int askToSaveProject(bool bMessageBox);
    bool newProject();
    void openProject(QString FilePath);
    bool openProjectFile();
    void setUndo();
    void getUndo();

    void exit();
    void restoreDefaultWindowState();
    void highlightPresetsDockWidget();
    void highlightPostProcessingDockWidget();
    void dockVisibilityChanged(bool bVisible);
    void showHistogramClicked();
    void histogramDockClosed();
    void showExifClicked();
    void exifDockClosed();
    void showInfoClicked();
    void showInfoClickedExternal(bool bChecked);
    void infoDockClosed();
    void receiveMessage(QString strText);
    void help();
    void homepage();
    void about();
    void rawDevelopment();
    void batchProcessing();
    // A dropped folder: the batch window takes it as its source folder when it is shown
    // next, and batch processing opens after the drop event has returned.
    void batchProcessingFolder(QString const& strFolder);
    void exposureSeriesBrowse();
    void properties();
    void frameColorClicked(bool bAmbient);
    void styleSheetActClicked();

protected:
    void closeEvent(QCloseEvent* pEvent) override;
    void dragEnterEvent(QDragEnterEvent* pEvent) override;
    void dropEvent(QDropEvent* pEvent) override;

private:
    void createActions();
    void createActionsPaint();
    void createMenus();
    void createToolBar();
    void createToolBarPaint();
    void createShortcuts();
    void createFilters();
    void createDocks();
    void measureHiddenDocks();
    void connectExposureDock();
    void createSubWindows();
    void createPreview();
    void DrainQueuedRequests();
    void connectWorkflow();
    void createResultSaving();
    void createBatchWorkflow();
    void createWeightPainting();
    void connectProject();
    // Closing the window with a modified project asks first (when asking is on).
    bool ConfirmCloseProject();
    void createSeriesLoad();
    void createHDRPhase();

    // Post-processing phase: the workflow and the wiring of panel and gallery.
    void connectPostProcessing();

public:
    void setupToolBar(bool bSeriesLoaded);

    // Weight-map painting. Painting mode is on while "Gewichtungsmaps bearbeiten" is checked;
    // the paint tool bar is visible exactly then. The preview paints only while a tool is
    // checked as well.
    void startWeightmapPainting(bool bStart);
    void endPaintMode();
    bool IsPaintingMode() const;
    // The checked weight colour (0 red, 1 green, 2 blue; blue wins over green over red) or -1.
    int CheckedWeightColor() const;
    // The brush factor of the checked size (1.0 when none is checked).
    float CheckedBrushFactor() const;

public slots:
    void paintColorSelect();
    void paintBrush();
    void paintSoften();
    void paintFlat();
    void paintStamp();
    void paintErase();
    void paintSizeSelect();
    void paintEraseFull();
    void paintDeGhostFull();
    void editWeightMaps();
    void editWeightMaps(bool bToolBarPaintVisible);
    void weightColorSelected();
    void weightColorSelected(bool bStartPaintMode);
    // A finished stroke of the preview: points in label pixels, brush size in full-picture
    // pixels.
    void weightDrawEnded(QVarLengthArray<QPoint, 256> PointList, f32 fBrushSize);
    void weightDrawQuit();

private:
    // The docks follow the phase the session is given.
    void ApplyPhase(CProjectSession::EPhase ePhase);

    // Outlives the workflows declared below, which hold it by reference.
    CProjectSession m_Session;
    HDRDockWidget* m_pDocks[eSlotCount] = {};
    QDialog* m_pSubWindows[eSubWindowCount] = {};

    // Requests held while a long operation runs, interpreted once the session is idle.
    QStringList m_QueuedRequests;
    void SessionIdle();

    // The workflows the window's slots forward to.
    std::unique_ptr<ResultSaving> m_pResultSaving;
    std::unique_ptr<BatchWorkflow> m_pBatchWorkflow;
    std::unique_ptr<WeightPainting> m_pWeightPainting;
    std::unique_ptr<ProjectWorkflow> m_pProjectWorkflow;
    std::unique_ptr<PostProcessingWorkflow> m_pPostProcessingWorkflow;
    std::unique_ptr<HDRPhaseWorkflow> m_pHDRPhase;
    std::unique_ptr<SeriesLoadWorkflow> m_pSeriesLoad;

    // The window is the host of its four roles from before the constructor builds the first
    // dock until after the destructor has run; declared last, so it is gone before the members
    // above and before the docks, which are destroyed with the window's children.
    CHostInstallation<ISeriesWindow, IPostProcessingHost, IHDRPreviewHost, IHDRKitHost> m_Hosts{this};
};

// The one main window, set first thing in its constructor and cleared by its destructor.
extern HDRMainWindow* g_pHDRMainWindow;
