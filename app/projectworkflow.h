// Projects: saving under a chosen name and in place, asking before the open project is
// closed, resetting the window for a new project, opening a project, the dormant undo point,
// and what drops on the window open.
//
// A save never destroys the previous project: the participants write into a fresh folder
// and a temporary INI file beside the project, and both replace the old ones only when every
// participant succeeded. A project file is outside input: its keys never name a path the
// frame opens, and the data folder is always the one beside the file.
#pragma once

#include <QCoreApplication>
#include <QString>
#include <QStringList>

#include <functional>
#include <memory>

class QAction;
class QDragEnterEvent;
class QDropEvent;
class QWidget;
class CExposure;
class CExposureSeries;
class CPostProcessing;
class CProjectSession;
class HDRExifDockwidget;
class HDRExposureDockWidget;
class HDRImagePreview;
class HDRInfoDockWidget;
class HDROperatorDockWidget;
class HDROptionsWindow;
class HDRPostProcessingDockWidget;
class HDRPresetsDockWidget;
class HDRProgressThread;

class ProjectWorkflow {
    // Its texts are the main window's: the translations know them there.
    Q_DECLARE_TR_FUNCTIONS(HDRMainWindow)

public:
    // The window's project actions and the two a new project disables.
    struct SActions {
        QAction* pSaveProjectAs = nullptr;
        QAction* pSetUndo = nullptr;
        QAction* pGetUndo = nullptr;
        QAction* pFrameColor = nullptr;
        QAction* pShowInfo = nullptr;
    };
    // What the project workflow reaches of the window.
    struct SServices {
        QWidget* pParent = nullptr;  // parent of the dialogs and message boxes
        HDROptionsWindow* pOptions = nullptr;  // the projects folder; may be null
        // The dialogs' filter list.
        const QString* pProjectFilter = nullptr;
        const QString* pStartText = nullptr;
        // The panels a new project resets; each may be null but the two information docks.
        HDRPresetsDockWidget* pPresetsDock = nullptr;
        HDRPostProcessingDockWidget* pPostProcessingDock = nullptr;
        HDROperatorDockWidget* pOperatorDock = nullptr;
        HDRExposureDockWidget* pExposureDock = nullptr;
        HDRExifDockwidget* pExifDock = nullptr;
        HDRInfoDockWidget* pInfoDock = nullptr;
        HDRInfoDockWidget* pInfoDockStart = nullptr;
        HDRImagePreview* pPreview = nullptr;
        // The window's replaceable dialogs (tests set them); an empty one means the real dialog.
        const std::function<QString(const QString&, const QString&, const QString&, QString&)>* pSaveFileDialog = nullptr;
        const std::function<QStringList(const QString&, const QString&, const QString&)>* pOpenFilesDialog = nullptr;
        std::function<bool()> isHDRPhase;
        std::function<void()> endPaintMode;
        // The window without a series: the exposure editing ended, the display emptied, the
        // sub-windows hidden.
        std::function<void()> editExposureLatitude;
        std::function<void()> clearExposureDisplay;
        std::function<void()> hideAllSubWindows;
        std::function<void(bool)> setupToolBar;
        std::function<void(bool, bool)> postLoad;
        // What a drop opens besides a project.
        std::function<void(const QStringList&)> loadSeries;
        std::function<void(const QString&)> loadImage;
        std::function<void(const QString&)> batchFolder;
    };

    ProjectWorkflow(CProjectSession& session, SActions actions, SServices services);
    ~ProjectWorkflow();

    bool SaveProjectFile();
    void SaveProjectAs();
    void SaveProject();
    int AskToSaveProject(bool bMessageBox);
    // Closing the window with a modified project asks first (when asking is on).
    bool ConfirmCloseProject();
    bool NewProject();
    void OpenProject(QString FilePath);
    bool OpenProjectFile();
    void SetUndo();
    void GetUndo();
    void DragEnter(QDragEnterEvent* pEvent);
    void Drop(QDropEvent* pEvent);

    // The project folder, the file's base name and the data folder beside the file.
    struct SProjectPaths {
        QString strFolder, strBaseName, strDataFolder;
    };
    static SProjectPaths ProjectPaths(const QString& strProjectPath);
    static QString UndoProjectPath();

private:
    CExposureSeries* Series() const;
    const QString& ProjectPath() const;
    QString StartFolder(bool& bOptionsFolder) const;
    // Ends painting and, for a modified project, asks to save; false for "cancel".
    bool ConfirmDiscard();
    // Forgets the series and resets the window to its start page.
    void TearDown();

    CProjectSession& m_Session;
    SActions m_Actions;
    SServices m_Services;
    // The progress window an open shows before the old project is torn down; the load
    // reports into it.
    std::unique_ptr<HDRProgressThread> m_pOpenProgress;
};
