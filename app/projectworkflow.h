// Projects: save as and in place, the question before the open project is closed, the new
// project that resets the window, open, the dormant undo point, and what drops open. A save
// swaps in a fresh data folder and INI file only when every participant wrote its share; a
// project file's keys never name a path the frame opens.
// Reads: the session's series, path, modified flag, busy token and progress delay; the window's
// phase; the docks a new project resets. Announces: NewSeries (open), CloseSeries and SetPhase
// (no phase) for a new project, SetProjectPath, SetModified (false after a save, an open, a new
// project; MarkModified for a partly loaded one). Requests: the end of painting, the return to
// exposure editing (a new project), the set-up after an open, dropped files loaded, a dropped
// folder's batch processing. Serves: a new project.
#pragma once

#include "app/workflowwindow.h"

#include <QCoreApplication>
#include <QObject>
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
        SWorkflowWindow window;  // the phase shown; pWindow may be null
        // The window without a series: the sub-windows hidden, the tool bar without the
        // series' commands.
        std::function<void()> hideAllSubWindows;
        std::function<void(bool)> setupToolBar;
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
    // Writes the open project to strPath; on success the project counts as saved (its path
    // is the caller's to set).
    bool WriteProject(const QString& strPath);

    CProjectSession& m_Session;
    SActions m_Actions;
    SServices m_Services;
    // The progress window an open shows before the old project is torn down; the load
    // reports into it.
    std::unique_ptr<HDRProgressThread> m_pOpenProgress;
    QObject m_Subscriptions;  // the session's requests end with this workflow
};
