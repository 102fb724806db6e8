// Project files: the window's project commands and drops forward to the project workflow.
#include <QAction>

#include "app/hdrmainwindow.h"

#include "app/projectworkflow.h"

// Builds the workflow and then connects the project actions to it; open requests for a project
// reach openProject only once m_RequestTargets.openProject is set here, because the request
// handler checks that callable before calling it.
void HDRMainWindow::connectProject()
{
    ProjectWorkflow::SActions actions;
    actions.pSaveProjectAs = saveProjectAsAct;
    actions.pSetUndo = setUndoAct;
    actions.pGetUndo = getUndoAct;
    actions.pFrameColor = frameColorAct;
    actions.pShowInfo = showInfoAct;

    ProjectWorkflow::SServices services;
    services.pParent = this;
    services.pOptions = m_pOptionsWindow;
    services.pProjectFilter = &m_strProjectFilter;
    services.pStartText = &m_strStartText;
    services.pPresetsDock = m_pPresetsDockWidget;
    services.pPostProcessingDock = m_pPostProcessingDockWidget;
    services.pOperatorDock = m_pHDROperatorDock;
    services.pExifDock = m_pExifDock;
    services.pInfoDock = m_pInfoDockWidget;
    services.pInfoDockStart = m_pInfoDockWidgetStart;
    services.pPreview = m_pImagePreview;
    services.pSaveFileDialog = &m_SaveFileDialog;
    services.pOpenFilesDialog = &m_OpenFilesDialog;
    services.window = WorkflowWindow();
    services.hideAllSubWindows = [this] { hideAllSubWindows(); };
    services.pExposureDock = m_pExposureSeriesDock;
    services.setupToolBar = [this](bool bSeriesLoaded) { setupToolBar(bSeriesLoaded); };
    m_pProjectWorkflow = std::make_unique<ProjectWorkflow>(m_Session, actions, std::move(services));

    m_RequestTargets.openProject = [this](const QString& strPath) { openProject(strPath); };
    connect(newProjectAct, &QAction::triggered, this, &HDRMainWindow::newProject);
    // A lambda is needed because the action's signal carries no path; an empty path goes to the
    // workflow, as with the load slots.
    connect(openProjectAct, &QAction::triggered, this, [this] { openProject(QString()); });
    connect(saveProjectAct, &QAction::triggered, this, &HDRMainWindow::saveProject);
    connect(saveProjectAsAct, &QAction::triggered, this, &HDRMainWindow::saveProjectAs);
    connect(setUndoAct, &QAction::triggered, this, &HDRMainWindow::setUndo);
    connect(getUndoAct, &QAction::triggered, this, &HDRMainWindow::getUndo);
}

bool HDRMainWindow::saveProjectFile()
{
    // Hands back the workflow's result unchanged; the project slots in this file require
    // connectProject to have run.
    return m_pProjectWorkflow->SaveProjectFile();
}

void HDRMainWindow::saveProjectAs()
{
    m_pProjectWorkflow->SaveProjectAs();
}

void HDRMainWindow::saveProject()
{
    m_pProjectWorkflow->SaveProject();
}

int HDRMainWindow::askToSaveProject(bool bMessageBox)
{
    // The int comes from the workflow unchanged; this window gives it no meaning of its own.
    return m_pProjectWorkflow->AskToSaveProject(bMessageBox);
}

bool HDRMainWindow::ConfirmCloseProject()
{
    return m_pProjectWorkflow->ConfirmCloseProject();
}

bool HDRMainWindow::newProject()
{
    return m_pProjectWorkflow->NewProject();
}

void HDRMainWindow::openProject(QString FilePath)
{
    m_pProjectWorkflow->OpenProject(std::move(FilePath));
}

bool HDRMainWindow::openProjectFile()
{
    return m_pProjectWorkflow->OpenProjectFile();
}

void HDRMainWindow::setUndo()
{
    m_pProjectWorkflow->SetUndo();
}

void HDRMainWindow::getUndo()
{
    m_pProjectWorkflow->GetUndo();
}

void HDRMainWindow::dragEnterEvent(QDragEnterEvent* pEvent)
{
    // Drag-enter and drop on the window are handled entirely by the project workflow, which must
    // exist before any drag reaches the window.
    m_pProjectWorkflow->DragEnter(pEvent);
}

void HDRMainWindow::dropEvent(QDropEvent* pEvent)
{
    m_pProjectWorkflow->Drop(pEvent);
}
