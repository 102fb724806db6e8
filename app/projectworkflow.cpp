// Projects: the project workflow's saving, asking, new project, opening, undo point and drops.
#include "app/projectworkflow.h"

#include <QAction>
#include <QDir>
#include <QDragEnterEvent>
#include <QDropEvent>
#include <QFileDialog>
#include <QFileInfo>
#include <QMessageBox>
#include <QMimeData>
#include <QPushButton>
#include <QSettings>
#include <QTemporaryDir>
#include <QTemporaryFile>
#include <QUrl>

#include <filesystem>
#include <system_error>

#include "services/foldermemory.h"
#include "services/stylesheet.h"
#include "widgets/hdrprogresswindow.h"
#include "widgets/modalanswer.h"
#include "services/options.h"
#include "calc/KQ_calc.h"
#include "calc/safefile.h"
#include "dialogs/hdroptionswindow.h"
#include "panels/hdrexifdockwidget.h"
#include "panels/hdrexposuredockwidget.h"
#include "panels/hdrimagepreview.h"
#include "panels/hdrinfodockwidget.h"
#include "panels/hdroperatordockwidget.h"
#include "postprocessing/hdrpostprocessingdockwidget.h"
#include "postprocessing/hdrpresetsdockwidget.h"
#include "series/exposureseries.h"
#include "series/project.h"
#include "session/projectsession.h"
#include "widgets/hdrdialogs.h"

namespace {

const QString g_strProjectEnding = QStringLiteral(".Brivanto");
constexpr int kProjectVersion = 200;

const char* const g_szAskStyleSheet =
    "QLabel { color: #STYLE_TEXTCOLOR; } QMessageBox { background-color: #STYLE_BACKGROUND; } QPushButton { "
    "min-width:85px; min-height: 20px;  background-color: qlineargradient(x1: 0, y1: 0, x2: 0, y2: 1, stop: 0 "
    "#STYLE_BACKGROUND+3, stop: 1 #STYLE_BACKGROUND+2); border: 1px solid qlineargradient(x1: 0, y1: 0, x2: 0, y2: "
    "1, stop: 0 #STYLE_BORDERCOLOR+1, stop: 1 #STYLE_BORDERCOLOR+3); border-radius: STYLE_BORDERRADIUS-1; color: "
    "#STYLE_TEXTCOLOR+1; } QPushButton:hover { background-color: qlineargradient(x1: 0, y1: 0, x2: 0, y2: 1, stop: "
    "0 #STYLE_MAINCOLOR-2, stop: 1 #STYLE_MAINCOLOR-2); border-radius: STYLE_BORDERRADIUS-1; border: 1px solid "
    "#STYLE_MAINCOLOR+3; }";

std::filesystem::path FsPath(const QString& strPath)
{
    return std::filesystem::path(QFile::encodeName(strPath).toStdString());
}

bool Rename(const QString& strFrom, const QString& strTo)
{
    std::error_code error;
    std::filesystem::rename(FsPath(strFrom), FsPath(strTo), error);
    return !error;
}


// The local paths of a drag, in its order. URLs that are not local files and empty paths
// are left out: nothing of them can be opened.
QStringList DroppedPaths(const QMimeData* pMime)
{
    QStringList paths;
    if (!pMime || !pMime->hasUrls()) return paths;
    for (const QUrl& url : pMime->urls()) {
        if (!url.isLocalFile()) continue;
        const QString strPath = url.toLocalFile();
        if (!strPath.isEmpty()) paths << strPath;
    }
    return paths;
}

}  // namespace

ProjectWorkflow::ProjectWorkflow(CProjectSession& session, SActions actions, SServices services)
    : m_Session(session), m_Actions(actions), m_Services(std::move(services))
{
    // The asker reads the answer from the session: no series open means the new project began.
    QObject::connect(&m_Session, &CProjectSession::newProjectRequested, &m_Subscriptions, [this] { NewProject(); });
}

ProjectWorkflow::~ProjectWorkflow() = default;

CExposureSeries* ProjectWorkflow::Series() const
{
    return m_Session.Series();
}

const QString& ProjectWorkflow::ProjectPath() const
{
    return m_Session.ProjectPath();
}

QString ProjectWorkflow::StartFolder(bool& bOptionsFolder) const
{
    QString strFolder = FolderMemory::pathfromFolderSettings("lastDialogPath");
    const QString strOptions =
        m_Services.pOptions ? m_Services.pOptions->GetPath(HDROptionsWindow::ePathProjects) : QString();
    bOptionsFolder = !strOptions.isEmpty();
    if (bOptionsFolder) strFolder = strOptions;
    if (strFolder.isEmpty()) strFolder = QDir::homePath();
    return strFolder;
}

ProjectWorkflow::SProjectPaths ProjectWorkflow::ProjectPaths(const QString& strProjectPath)
{
    SProjectPaths paths;
    const QFileInfo info(strProjectPath);
    paths.strFolder = info.absolutePath();
    const QString strName = info.fileName();
    const qsizetype iDot = strName.lastIndexOf('.');
    paths.strBaseName = iDot >= 0 ? strName.left(iDot) : strName;
    paths.strDataFolder = paths.strFolder + "/" + paths.strBaseName + ".data";
    return paths;
}


// ---------------------------------------------------------------------------------------
// Saving

bool ProjectWorkflow::SaveProjectFile()
{
    return WriteProject(ProjectPath());
}

bool ProjectWorkflow::WriteProject(const QString& strPath)
{
    const std::shared_ptr<void> busy = m_Session.Busy();
    HDRProgressThread progress(1, 0);
    HDRProgressThread::OpenCategory(eProgressSaveProject, false);
    HDRProgressThread::SetTitle(ProgressWindowTitle(ProgressTitle::SaveProject));
    auto fileError = [](const QString& strPath) {
        HDRProgressThread::AddMessage(eProgressSaveProject,
                                      tr("Dateifehler:") + " " + QDir::toNativeSeparators(strPath) + " " +
                                          tr("konnte nicht erstellt werden"),
                                      eMessageError);
    };

    const SProjectPaths paths = ProjectPaths(strPath);
    QDir folder(paths.strFolder);
    // The project file is replaced only when it is a regular file (a link to one keeps the
    // link) or missing: never a folder, pipe or device, named directly or through a link.
    const QString strProjectTarget = SafeFile::WriteTarget(strPath);
    if (strPath.isEmpty() || !folder.exists() || strProjectTarget.isEmpty()) {
        fileError(strPath);
        return false;
    }
    // The data folder first: without it nothing is touched.
    const QFileInfo dataInfo(paths.strDataFolder);
    if ((dataInfo.exists() && !dataInfo.isDir()) || (!dataInfo.exists() && !SafeFile::MakeFolders(paths.strDataFolder))) {
        fileError(paths.strDataFolder);
        return false;
    }

    // The new project is written beside the old one.
    QTemporaryDir staging(paths.strFolder + "/" + paths.strBaseName + ".data-XXXXXX");
    QTemporaryFile stagingIni(paths.strFolder + "/" + paths.strBaseName + ".Brivanto-XXXXXX");
    if (!staging.isValid() || !stagingIni.open()) {
        fileError(paths.strDataFolder);
        return false;
    }
    stagingIni.close();
    // The new data folder takes the permissions of the one it replaces (not the temporary's 0700).
    SafeFile::ApplyWriteMode(staging.path(), SafeFile::ENode::Folder, paths.strDataFolder);
    bool bSaved = false;
    {
        QSettings settings(stagingIni.fileName(), QSettings::IniFormat);
        if (!settings.isWritable()) {
            fileError(strPath);
            return false;
        }
        settings.clear();
        settings.setValue("Version", kProjectVersion);
        settings.setValue("PostProcessing", !IsHDRPhase(m_Services.window, m_Session));
        bSaved = IProject::Save(settings, staging.path());
        settings.sync();
        bSaved = bSaved && settings.status() == QSettings::NoError;
    }
    if (!bSaved) {
        fileError(strPath);
        return false;
    }

    // Swap: the old data folder steps aside, the new one takes its name, the new INI file
    // replaces the old one; any failure puts the old project back.
    QTemporaryDir oldData(paths.strFolder + "/" + paths.strBaseName + ".data-old-XXXXXX");
    if (!oldData.isValid() || !Rename(paths.strDataFolder, oldData.path())) {
        fileError(paths.strDataFolder);
        return false;
    }
    if (!Rename(staging.path(), paths.strDataFolder)) {
        Rename(oldData.path(), paths.strDataFolder);
        fileError(paths.strDataFolder);
        return false;
    }
    // The old file's permissions, or the umask's for a new one.
    if (!SafeFile::Replace(stagingIni.fileName(), strProjectTarget)) {
        Rename(paths.strDataFolder, staging.path());
        Rename(oldData.path(), paths.strDataFolder);
        fileError(strPath);
        return false;
    }
    stagingIni.setAutoRemove(false);
    staging.setAutoRemove(false);
    // oldData removes the previous data folder as it goes.

    m_Session.SetModified(false);
    return true;
}

void ProjectWorkflow::SaveProjectAs()
{
    bool bOptionsFolder = false;
    const QString strFolder = StartFolder(bOptionsFolder);
    QString strName;
    if (Series() && Series()->m_pMaster) {
        strName = Series()->m_pMaster->m_strFileName;
        const qsizetype iDot = strName.lastIndexOf('.');
        if (iDot >= 0) strName = strName.left(iDot);
    }
    if (strName.isEmpty()) strName = tr("MyProject");

    const QString strStart = strFolder + "/" + strName;
    QString strSelected;
    const QString strAnswer =
        *m_Services.pSaveFileDialog ? (*m_Services.pSaveFileDialog)(tr("Projekt speichern"), strStart, *m_Services.pProjectFilter, strSelected)
                         : QFileDialog::getSaveFileName(m_Services.pParent, tr("Projekt speichern"), strStart, *m_Services.pProjectFilter);
    if (strAnswer.isEmpty()) return;
    // The project takes the new name only once it stands there: a failed save keeps the old
    // path, title and modified flag, the dialogs' folder, and the next save does not try the
    // new name again.
    const QString strPath = strAnswer.endsWith(g_strProjectEnding) ? strAnswer : strAnswer + g_strProjectEnding;
    if (!WriteProject(strPath)) return;
    if (!bOptionsFolder) FolderMemory::pathToFolderSettings(strAnswer, "lastDialogPath", true);
    m_Session.SetProjectPath(strPath);
}

void ProjectWorkflow::SaveProject()
{
    if (!ProjectPath().isEmpty())
        SaveProjectFile();
    else
        SaveProjectAs();
}

int ProjectWorkflow::AskToSaveProject(bool bMessageBox)
{
    int iResult = 0;
    if (bMessageBox) {
        QMessageBox box;
        QPushButton* pYes = box.addButton(tr("Ja"), QMessageBox::ActionRole);
        box.addButton(tr("Nein"), QMessageBox::ActionRole);
        QPushButton* pCancel = box.addButton(tr("Abbrechen"), QMessageBox::ActionRole);
        box.setIcon(QMessageBox::Question);
        box.setText(tr("Warnung"));
        box.setInformativeText(tr("Projekt nicht gespeichert. Speichern?"));
        box.setStyleSheet(ReplaceStyleSheetCodes(QString::fromLatin1(g_szAskStyleSheet)));
        ModalAnswer::Exec(box);
        if (box.clickedButton() == pYes)
            iResult = 1;
        else if (box.clickedButton() == pCancel)
            iResult = -1;
    } else {
        HDRMessageBox box(m_Services.pParent, QMessageBox::Question, tr("Warnung"), tr("Projekt nicht gespeichert. Speichern?"),
                          tr("Ja"), tr("Nein"));
        ModalAnswer::Exec(box);
        iResult = box.YesClicked() ? 1 : 0;
    }
    if (iResult == 1) {
        SaveProject();
        // A cancelled file dialog or a failed save keeps the project open.
        if (m_Session.IsModified()) return -1;
    }
    return iResult;
}

bool ProjectWorkflow::ConfirmCloseProject()
{
    if (!Series() || !KQ_UI_GetAskForSaveProjectMode() || !m_Session.IsModified()) return true;
    return AskToSaveProject(true) != -1;
}

// ---------------------------------------------------------------------------------------
// New project

bool ProjectWorkflow::NewProject()
{
    if (!Series()) return true;
    if (!ConfirmDiscard()) return false;
    TearDown();
    return true;
}

bool ProjectWorkflow::ConfirmDiscard()
{
    m_Session.RequestEndPainting();
    return !(KQ_UI_GetAskForSaveProjectMode() && m_Session.IsModified() && AskToSaveProject(true) == -1);
}

void ProjectWorkflow::TearDown()
{
    // The HDR phase empties its display as the series closes.
    m_Session.CloseSeries();

    m_Session.RequestExposureEditing();
    m_Services.hideAllSubWindows();
    KQ_ClearBuffer();
    COptions::getInstance()->init();
    if (m_Services.pPreview) m_Services.pPreview->SetInitialButtonState();
    m_Actions.pFrameColor->setEnabled(false);

    if (m_Services.pPresetsDock) {
        m_Services.pPresetsDock->resetCalculatedStates();
        m_Services.pPresetsDock->resetLabelHighlights();
        m_Services.pPresetsDock->ScrollToStart();
        m_Services.pPresetsDock->ClearAllPreviews();
    }
    if (m_Services.pPostProcessingDock) m_Services.pPostProcessingDock->ResetAllFilterButtons();
    if (m_Services.pOperatorDock) m_Services.pOperatorDock->ResetPreset();
    if (m_Services.pExposureDock) m_Services.pExposureDock->ResetPresetToIndex(1);
    if (m_Services.pExifDock) m_Services.pExifDock->ShowDefaultCategories();

    m_Session.SetModified(false);
    m_Actions.pSaveProjectAs->setEnabled(false);
    m_Session.SetProjectPath(QString());
    m_Actions.pSetUndo->setEnabled(true);
    m_Actions.pGetUndo->setEnabled(false);

    m_Services.setupToolBar(false);
    m_Session.SetPhase(CProjectSession::eNoPhase);

    m_Services.pInfoDock->EnableFixedSize(false);
    m_Services.pInfoDock->hide();
    m_Services.pInfoDock->UpdateText(*m_Services.pStartText);
    m_Actions.pShowInfo->setEnabled(false);
    m_Services.pInfoDockStart->UpdateText(*m_Services.pStartText);
    m_Services.pInfoDockStart->show();

}

// ---------------------------------------------------------------------------------------
// Opening

void ProjectWorkflow::OpenProject(QString FilePath)
{
    const std::shared_ptr<void> busy = m_Session.Busy();
    // The dialog comes first: a Cancel leaves the open project as it was, unasked.
    if (FilePath.isEmpty()) {
        bool bOptionsFolder = false;
        const QString strFolder = StartFolder(bOptionsFolder);
        FilePath = *m_Services.pOpenFilesDialog
                       ? (*m_Services.pOpenFilesDialog)(tr("Projekt laden"), strFolder, *m_Services.pProjectFilter).value(0)
                       : QFileDialog::getOpenFileName(m_Services.pParent, tr("Projekt laden"), strFolder, *m_Services.pProjectFilter);
        if (FilePath.isEmpty()) return;
        if (!bOptionsFolder) FolderMemory::pathToFolderSettings(FilePath, "lastDialogPath", true);
    }
    if (Series()) {
        // The save question first; then the progress window shows at once, before the old
        // project is torn down (which takes a noticeable moment), and the load reports into it.
        if (!ConfirmDiscard()) return;
        m_pOpenProgress = std::make_unique<HDRProgressThread>(1, ProgressWindowTitle(ProgressTitle::LoadProject), 0);
        TearDown();
    }
    m_Session.SetProjectPath(FilePath);
    OpenProjectFile();
}

bool ProjectWorkflow::OpenProjectFile()
{
    const std::shared_ptr<void> busy = m_Session.Busy();
    // The progress window an open has shown; it closes before any question or refusal.
    std::unique_ptr<HDRProgressThread> pProgress = std::move(m_pOpenProgress);
    const SProjectPaths paths = ProjectPaths(ProjectPath());
    const QString strProjectPath = ProjectPath();
    // Every refusal names the file it is about, and every damaged data file found.
    QStringList damaged;
    auto named = [&strProjectPath, &damaged] {
        QStringList lines{QDir::toNativeSeparators(strProjectPath)};
        for (const QString& path : damaged) lines << QDir::toNativeSeparators(path);
        return lines.join('\n');
    };
    auto incomplete = [this, &named] {
        QMessageBox box(QMessageBox::Warning, tr("Warnung"), tr("Projektdateien unvollständig."), QMessageBox::Cancel,
                        m_Services.pParent);
        box.setInformativeText(named());
        ModalAnswer::Exec(box);
    };
    if (ProjectPath().isEmpty() || !SafeFile::IsRegular(ProjectPath()) || !QFileInfo(paths.strDataFolder).isDir()) {
        pProgress.reset();
        // The box names what is missing: the data folder beside a project file that is there.
        if (!ProjectPath().isEmpty() && SafeFile::IsRegular(ProjectPath())) damaged << paths.strDataFolder;
        incomplete();
        m_Session.SetProjectPath(QString());
        return false;
    }

    // The keys are read from a copy taken without blocking; a value in a binary notation
    // makes the whole file unusable.
    SafeSettings file(ProjectPath());
    QSettings& settings = file.Settings();
    // Read as a whole number: a value that a narrower conversion would wrap to 200 is not 200.
    bool bNumber = false;
    const qlonglong iVersion = settings.value("Version").toString().trimmed().toLongLong(&bNumber);
    if (!file.Read() || file.HadBinaryValues() || settings.status() != QSettings::NoError || !bNumber ||
        iVersion != kProjectVersion) {
        pProgress.reset();
        HDRMessageBox box(m_Services.pParent, QMessageBox::Warning, tr("Warnung"), tr("Projektdateien sind nicht kompatibel."),
                          QString(), tr("Ok"));
        box.setInformativeText(QDir::toNativeSeparators(strProjectPath));
        ModalAnswer::Exec(box);
        m_Session.SetProjectPath(QString());
        return false;
    }

    // The caller has closed the open project; a direct call without it replaces the series.
    m_Session.NewSeries();
    if (!pProgress) pProgress = std::make_unique<HDRProgressThread>(1, 0);
    const bool bLoaded = IProject::Load(settings, paths.strDataFolder, strProjectPath);
    // What the load left out is said in the log, which stays until it was read.
    if (!IProject::Ignored().isEmpty()) pProgress->HoldForReading();
    pProgress.reset();
    damaged = Series()->m_DamagedFiles;
    // Nothing unusable stays open; nothing here was changed by the user. Missing or damaged
    // data files make the project incomplete; a value the load refused leaves every file in
    // place, and the progress log has said which one and why.
    auto refuse = [this, &incomplete, &damaged, &strProjectPath] {
        m_Session.SetModified(false);
        NewProject();
        if (!damaged.isEmpty()) {
            incomplete();
        } else {
            HDRMessageBox box(m_Services.pParent, QMessageBox::Warning, tr("Warnung"), tr("Projekt konnte nicht geladen werden."),
                              QString(), tr("Ok"));
            box.setInformativeText(QDir::toNativeSeparators(strProjectPath));
            ModalAnswer::Exec(box);
        }
        return false;
    };
    if (Series()->m_Exposures.isEmpty()) return refuse();
    // The original pictures' paths come from the file: only a regular file is ever opened
    // through them, and only for reading (metadata, reverting a synthetic exposure); a device
    // or pipe is not. A file name is only a name: result names proposed from it, also the
    // one written without a dialog for "send to", must stay in the folder they are meant for.
    for (CExposure* pExposure : Series()->m_Exposures) {
        if (!pExposure->m_strFilePath.isEmpty() && !QFileInfo(pExposure->m_strFilePath).isFile())
            pExposure->m_strFilePath.clear();
        QString strName = pExposure->m_strFileName.mid(pExposure->m_strFileName.lastIndexOf('/') + 1);
        if (strName == "." || strName == "..") strName.clear();
        pExposure->m_strFileName = strName;
    }

    if (HDROperatorDockWidget* pOperator = m_Services.pOperatorDock) {
        Series()->m_KernelName = pOperator->GetKernelName();
        pOperator->GetParameterValues(&Series()->m_pfParameters[0][0]);
    }
    bool bFused = false;
    {
        HDRProgressThread progress(1, m_Session.ProgressDelay());
        Series()->HasStateChanged(true);
        bFused = Series()->HDR();
    }
    // A partly loaded series is kept only when it fuses.
    if (!bLoaded && !bFused) return refuse();
    m_Session.RequestSetUpAfterLoad(true, settings.value("PostProcessing", false).toBool());
    if (bLoaded) {
        m_Session.SetModified(false);
        return true;
    }
    // Partly loaded: it stays open without its path, so a save asks for a new name and the
    // damaged original is never overwritten by what was read of it.
    m_Session.SetProjectPath(QString());
    m_Session.MarkModified();
    HDRMessageBox box(m_Services.pParent, QMessageBox::Warning, tr("Warnung"),
                      tr("Das Projekt wurde nur teilweise geladen. Beim Speichern wird nach einem neuen Namen gefragt; "
                         "die Projektdateien bleiben unverändert."),
                      QString(), tr("Ok"));
    box.setInformativeText(named());
    ModalAnswer::Exec(box);
    return true;
}

// ---------------------------------------------------------------------------------------
// Undo point (no menu, button or shortcut reaches it)

QString ProjectWorkflow::UndoProjectPath()
{
    return QDir::homePath() + "/Brivanto/" + "temp/" + "undo" + g_strProjectEnding;
}

void ProjectWorkflow::SetUndo()
{
    const QString strPath = ProjectPath();
    const bool bModified = m_Session.IsModified();
    m_Session.SetProjectPath(UndoProjectPath());
    SafeFile::MakeFolders(QFileInfo(ProjectPath()).absolutePath());
    const int iCompression = KQ_UI_GetBufferCompressionMode();
    const int iThreads = KQ_UI_GetUseMultithreadingMode();
    KQ_UI_SetBufferCompressionMode(0);
    KQ_UI_SetUseMultithreadingMode(0);
    SaveProject();
    KQ_UI_SetBufferCompressionMode(iCompression);
    KQ_UI_SetUseMultithreadingMode(iThreads);
    m_Actions.pGetUndo->setEnabled(true);
    m_Session.SetModified(bModified);
    m_Session.SetProjectPath(strPath);
}

void ProjectWorkflow::GetUndo()
{
    const QString strPath = ProjectPath();
    const bool bModified = m_Session.IsModified();
    const QString strUndo = UndoProjectPath();
    const int iAsk = KQ_UI_GetAskForSaveProjectMode();
    const int iCompression = KQ_UI_GetBufferCompressionMode();
    KQ_UI_SetAskForSaveProjectMode(0);
    KQ_UI_SetBufferCompressionMode(0);
    NewProject();
    OpenProject(strUndo);
    KQ_UI_SetBufferCompressionMode(iCompression);
    KQ_UI_SetAskForSaveProjectMode(iAsk);
    m_Actions.pGetUndo->setEnabled(true);
    m_Session.SetModified(bModified);
    m_Session.SetProjectPath(strPath);
}

// ---------------------------------------------------------------------------------------
// Drag and drop

void ProjectWorkflow::DragEnter(QDragEnterEvent* pEvent)
{
    const QStringList paths = DroppedPaths(pEvent->mimeData());
    if (paths.isEmpty()) return;
    // A full series takes only a project, which replaces it.
    if (!Series() || Series()->m_Exposures.size() != CExposureSeries::MaxExposures ||
        (paths.size() == 1 && paths.first().endsWith(g_strProjectEnding)))
        pEvent->acceptProposedAction();
}

void ProjectWorkflow::Drop(QDropEvent* pEvent)
{
    const QStringList paths = DroppedPaths(pEvent->mimeData());
    if (paths.isEmpty()) return;
    pEvent->acceptProposedAction();
    if (paths.size() >= 2) {
        m_Session.RequestFilesLoad(paths);
        return;
    }
    const QString& strPath = paths.first();
    if (strPath.endsWith(g_strProjectEnding)) {
        OpenProject(strPath);
    } else if (QFileInfo(strPath).isDir()) {
        m_Session.RequestBatchProcessing(strPath);
    } else {
        // One picture loads as a series of one.
        m_Session.RequestFilesLoad(QStringList{strPath});
    }
}
