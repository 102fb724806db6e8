// Project files: choosing the file, the frame keys, the data folder beside the project file,
// asking before the open project is closed, resetting the window for a new project, opening
// a project, the dormant undo point, and drops on the window.
//
// A save never destroys the previous project: the participants write into a fresh folder
// and a temporary INI file beside the project, and both replace the old ones only when every
// participant succeeded. A project file is outside input: its keys never name a path the
// frame opens, and the data folder is always the one beside the file.
#include <QAction>
#include <QDialog>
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

#include "app/hdrmainwindow.h"
#include "services/hdrprogresswindow.h"
#include "services/modalanswer.h"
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
#include "series/project.h"
#include "widgets/hdrdialogs.h"
#include "widgets/hdrdockwidget.h"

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

QString StartFolder(HDRMainWindow* pWindow, HDROptionsWindow* pOptions, bool& bOptionsFolder)
{
    QString strFolder = pWindow->pathfromFolderSettings("lastDialogPath");
    const QString strOptions = pOptions ? pOptions->GetPath(HDROptionsWindow::ePathProjects) : QString();
    bOptionsFolder = !strOptions.isEmpty();
    if (bOptionsFolder) strFolder = strOptions;
    if (strFolder.isEmpty()) strFolder = QDir::homePath();
    return strFolder;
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

HDRMainWindow::SProjectPaths HDRMainWindow::ProjectPaths(const QString& strProjectPath)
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

void HDRMainWindow::connectProject()
{
    m_NewProject = [this] { return newProject(); };
    m_RequestTargets.openProject = [this](const QString& strPath) { openProject(strPath); };
    connect(newProjectAct, &QAction::triggered, this, &HDRMainWindow::newProject);
    connect(openProjectAct, &QAction::triggered, this, [this] { openProject(QString()); });
    connect(saveProjectAct, &QAction::triggered, this, &HDRMainWindow::saveProject);
    connect(saveProjectAsAct, &QAction::triggered, this, &HDRMainWindow::saveProjectAs);
    connect(setUndoAct, &QAction::triggered, this, &HDRMainWindow::setUndo);
    connect(getUndoAct, &QAction::triggered, this, &HDRMainWindow::getUndo);
}

// ---------------------------------------------------------------------------------------
// Saving

bool HDRMainWindow::saveProjectFile()
{
    BusyScope busy(this);
    HDRProgressThread progress(1, 0);
    HDRProgressThread::OpenCategory(eProgressSaveProject, false);
    HDRProgressThread::SetTitle(ProgressWindowTitle(ProgressTitle::SaveProject));
    auto fileError = [](const QString& strPath) {
        HDRProgressThread::AddMessage(eProgressSaveProject,
                                      tr("Dateifehler:") + " " + QDir::toNativeSeparators(strPath) + " " +
                                          tr("konnte nicht erstellt werden"),
                                      eMessageError);
    };

    const SProjectPaths paths = ProjectPaths(m_strProjectPath);
    QDir folder(paths.strFolder);
    // The project file is replaced only when it is a regular file (a link to one keeps the
    // link) or missing: never a folder, pipe or device, named directly or through a link.
    const QString strProjectTarget = SafeFile::WriteTarget(m_strProjectPath);
    if (m_strProjectPath.isEmpty() || !folder.exists() || strProjectTarget.isEmpty()) {
        fileError(m_strProjectPath);
        return false;
    }
    // The data folder first: without it nothing is touched.
    const QFileInfo dataInfo(paths.strDataFolder);
    if ((dataInfo.exists() && !dataInfo.isDir()) || (!dataInfo.exists() && !folder.mkdir(paths.strBaseName + ".data"))) {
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
    // The new data folder gets the permissions of any other new folder (not the temporary's 0700).
    QFile::setPermissions(staging.path(), SafeFile::NewFolderPermissions());
    bool bSaved = false;
    {
        QSettings settings(stagingIni.fileName(), QSettings::IniFormat);
        if (!settings.isWritable()) {
            fileError(m_strProjectPath);
            return false;
        }
        settings.clear();
        settings.setValue("Version", kProjectVersion);
        settings.setValue("PostProcessing", !IsHDRPhase());
        bSaved = IProject::Save(settings, staging.path());
        settings.sync();
        bSaved = bSaved && settings.status() == QSettings::NoError;
    }
    if (!bSaved) {
        fileError(m_strProjectPath);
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
        fileError(m_strProjectPath);
        return false;
    }
    stagingIni.setAutoRemove(false);
    staging.setAutoRemove(false);
    // oldData removes the previous data folder as it goes.

    saveProjectAct->setEnabled(false);
    updateWindowTitle();
    return true;
}

void HDRMainWindow::saveProjectAs()
{
    bool bOptionsFolder = false;
    const QString strFolder = StartFolder(this, m_pOptionsWindow, bOptionsFolder);
    QString strName;
    if (m_pExposureSeries && m_pExposureSeries->m_pMaster) {
        strName = m_pExposureSeries->m_pMaster->m_strFileName;
        const qsizetype iDot = strName.lastIndexOf('.');
        if (iDot >= 0) strName = strName.left(iDot);
    }
    if (strName.isEmpty()) strName = tr("MyProject");

    const QString strStart = strFolder + "/" + strName;
    QString strSelected;
    const QString strAnswer =
        m_SaveFileDialog ? m_SaveFileDialog(tr("Projekt speichern"), strStart, m_strProjectFilter, strSelected)
                         : QFileDialog::getSaveFileName(this, tr("Projekt speichern"), strStart, m_strProjectFilter);
    if (strAnswer.isEmpty()) return;
    if (!bOptionsFolder) pathToFolderSettings(strAnswer, "lastDialogPath", true);
    m_strProjectPath = strAnswer;
    if (!m_strProjectPath.endsWith(g_strProjectEnding)) m_strProjectPath += g_strProjectEnding;
    saveProjectFile();
}

void HDRMainWindow::saveProject()
{
    if (!m_strProjectPath.isEmpty())
        saveProjectFile();
    else
        saveProjectAs();
}

int HDRMainWindow::askToSaveProject(bool bMessageBox)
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
        HDRMessageBox box(this, QMessageBox::Question, tr("Warnung"), tr("Projekt nicht gespeichert. Speichern?"),
                          tr("Ja"), tr("Nein"));
        ModalAnswer::Exec(box);
        iResult = box.YesClicked() ? 1 : 0;
    }
    if (iResult == 1) {
        saveProject();
        // A cancelled file dialog or a failed save keeps the project open.
        if (saveProjectAct->isEnabled()) return -1;
    }
    return iResult;
}

bool HDRMainWindow::ConfirmCloseProject()
{
    if (!m_pExposureSeries || !KQ_UI_GetAskForSaveProjectMode() || !saveProjectAct->isEnabled()) return true;
    return askToSaveProject(true) != -1;
}

// ---------------------------------------------------------------------------------------
// New project

bool HDRMainWindow::newProject()
{
    if (!m_pExposureSeries) return true;
    endPaintMode();
    if (KQ_UI_GetAskForSaveProjectMode() && saveProjectAct->isEnabled() && askToSaveProject(true) == -1) return false;

    m_pShownExposure = nullptr;
    m_pCurrentPostProcessing = nullptr;
    delete m_pExposureSeries;
    m_pExposureSeries = nullptr;

    editExposureLatitude();
    updateExposureDisplay(false, true, false);
    hideAllSubWindows();
    KQ_ClearBuffer();
    COptions::getInstance()->init();
    if (m_pImagePreview) m_pImagePreview->SetInitialButtonState();
    frameColorAct->setEnabled(false);

    if (m_pPresetsDockWidget) {
        m_pPresetsDockWidget->resetCalculatedStates();
        m_pPresetsDockWidget->resetLabelHighlights();
        m_pPresetsDockWidget->ScrollToStart();
        m_pPresetsDockWidget->ClearAllPreviews();
    }
    if (m_pPostProcessingDockWidget) m_pPostProcessingDockWidget->ResetAllFilterButtons();
    if (m_pHDROperatorDock) m_pHDROperatorDock->ResetPreset();
    ExposureDockResetPreset(1);
    if (m_pExifDock) m_pExifDock->ShowDefaultCategories();

    saveProjectAct->setEnabled(false);
    saveProjectAsAct->setEnabled(false);
    m_strProjectPath.clear();
    setUndoAct->setEnabled(true);
    getUndoAct->setEnabled(false);

    setupToolBar(false);
    updateDockWidgets(eNoDock);

    m_pInfoDockWidget->EnableFixedSize(false);
    m_pInfoDockWidget->hide();
    m_pInfoDockWidget->UpdateText(m_strStartText);
    showInfoAct->setEnabled(false);
    m_pInfoDockWidgetStart->UpdateText(m_strStartText);
    m_pInfoDockWidgetStart->show();

    updateWindowTitle();
    return true;
}

// ---------------------------------------------------------------------------------------
// Opening

void HDRMainWindow::openProject(QString FilePath)
{
    BusyScope busy(this);
    // The dialog comes first: a Cancel leaves the open project as it was, unasked.
    if (FilePath.isEmpty()) {
        bool bOptionsFolder = false;
        const QString strFolder = StartFolder(this, m_pOptionsWindow, bOptionsFolder);
        FilePath = m_OpenFilesDialog
                       ? m_OpenFilesDialog(tr("Projekt laden"), strFolder, m_strProjectFilter).value(0)
                       : QFileDialog::getOpenFileName(this, tr("Projekt laden"), strFolder, m_strProjectFilter);
        if (FilePath.isEmpty()) return;
        if (!bOptionsFolder) pathToFolderSettings(FilePath, "lastDialogPath", true);
    }
    if (m_pExposureSeries && !newProject()) return;
    m_strProjectPath = FilePath;
    openProjectFile();
}

bool HDRMainWindow::openProjectFile()
{
    BusyScope busy(this);
    const SProjectPaths paths = ProjectPaths(m_strProjectPath);
    const QString strProjectPath = m_strProjectPath;
    // Every refusal names the file it is about, and every damaged data file found.
    QStringList damaged;
    auto named = [&strProjectPath, &damaged] {
        QStringList lines{QDir::toNativeSeparators(strProjectPath)};
        for (const QString& path : damaged) lines << QDir::toNativeSeparators(path);
        return lines.join('\n');
    };
    auto incomplete = [this, &named] {
        QMessageBox box(QMessageBox::Warning, tr("Warnung"), tr("Projektdateien unvollständig."), QMessageBox::Cancel,
                        this);
        box.setInformativeText(named());
        ModalAnswer::Exec(box);
    };
    if (m_strProjectPath.isEmpty() || !SafeFile::IsRegular(m_strProjectPath) || !QFileInfo(paths.strDataFolder).isDir()) {
        incomplete();
        m_strProjectPath.clear();
        updateWindowTitle();
        return false;
    }

    // The keys are read from a copy taken without blocking; a value in a binary notation
    // makes the whole file unusable.
    SafeSettings file(m_strProjectPath);
    QSettings& settings = file.Settings();
    // Read as a whole number: a value that a narrower conversion would wrap to 200 is not 200.
    bool bNumber = false;
    const qlonglong iVersion = settings.value("Version").toString().trimmed().toLongLong(&bNumber);
    if (!file.Read() || file.HadBinaryValues() || settings.status() != QSettings::NoError || !bNumber ||
        iVersion != kProjectVersion) {
        HDRMessageBox box(this, QMessageBox::Warning, tr("Warnung"), tr("Projektdateien sind nicht kompatibel."),
                          QString(), tr("Ok"));
        box.setInformativeText(QDir::toNativeSeparators(strProjectPath));
        ModalAnswer::Exec(box);
        m_strProjectPath.clear();
        updateWindowTitle();
        return false;
    }

    // The caller has closed the open project; a direct call without it replaces the series.
    delete m_pExposureSeries;
    m_pShownExposure = nullptr;
    m_pExposureSeries = new CExposureSeries();
    bool bLoaded = false;
    {
        HDRProgressThread progress(1, 0);
        bLoaded = IProject::Load(settings, paths.strDataFolder);
    }
    damaged = m_pExposureSeries->m_DamagedFiles;
    // Nothing unusable stays open; nothing here was changed by the user.
    auto refuse = [this, &incomplete] {
        saveProjectAct->setEnabled(false);
        newProject();
        incomplete();
        return false;
    };
    if (m_pExposureSeries->m_Exposures.isEmpty()) return refuse();
    // The original pictures' paths come from the file: only a regular file is ever opened
    // through them, and only for reading (metadata, reverting a synthetic exposure); a device
    // or pipe is not. A file name is only a name: result names proposed from it, also the
    // one written without a dialog for "send to", must stay in the folder they are meant for.
    for (CExposure* pExposure : m_pExposureSeries->m_Exposures) {
        if (!pExposure->m_strFilePath.isEmpty() && !QFileInfo(pExposure->m_strFilePath).isFile())
            pExposure->m_strFilePath.clear();
        QString strName = pExposure->m_strFileName.mid(pExposure->m_strFileName.lastIndexOf('/') + 1);
        if (strName == "." || strName == "..") strName.clear();
        pExposure->m_strFileName = strName;
    }

    OperatorSettings(m_pExposureSeries->m_KernelName, m_pExposureSeries->m_pfParameters);
    bool bFused = false;
    {
        HDRProgressThread progress(1, getProgressThreadDelay());
        m_pExposureSeries->HasStateChanged(true);
        bFused = m_pExposureSeries->HDR();
    }
    // A partly loaded series is kept only when it fuses.
    if (!bLoaded && !bFused) return refuse();
    postLoad(true, settings.value("PostProcessing", false).toBool());
    if (bLoaded) {
        saveProjectAct->setEnabled(false);
        updateWindowTitle();
        return true;
    }
    // Partly loaded: it stays open without its path, so a save asks for a new name and the
    // damaged original is never overwritten by what was read of it.
    m_strProjectPath.clear();
    SetProjectModified();
    HDRMessageBox box(this, QMessageBox::Warning, tr("Warnung"),
                      tr("Das Projekt wurde nur teilweise geladen. Beim Speichern wird nach einem neuen Namen gefragt; "
                         "die Projektdateien bleiben unverändert."),
                      QString(), tr("Ok"));
    box.setInformativeText(named());
    ModalAnswer::Exec(box);
    return true;
}

// ---------------------------------------------------------------------------------------
// Undo point (no menu, button or shortcut reaches it)

QString HDRMainWindow::UndoProjectPath()
{
    return QDir::homePath() + "/Brivanto/" + "temp/" + "undo" + g_strProjectEnding;
}

void HDRMainWindow::setUndo()
{
    const QString strPath = m_strProjectPath;
    const bool bModified = saveProjectAct->isEnabled();
    m_strProjectPath = UndoProjectPath();
    QDir().mkpath(QFileInfo(m_strProjectPath).absolutePath());
    const int iCompression = KQ_UI_GetBufferCompressionMode();
    const int iThreads = KQ_UI_GetUseMultithreadingMode();
    KQ_UI_SetBufferCompressionMode(0);
    KQ_UI_SetUseMultithreadingMode(0);
    saveProject();
    KQ_UI_SetBufferCompressionMode(iCompression);
    KQ_UI_SetUseMultithreadingMode(iThreads);
    getUndoAct->setEnabled(true);
    saveProjectAct->setEnabled(bModified);
    m_strProjectPath = strPath;
    updateWindowTitle();
}

void HDRMainWindow::getUndo()
{
    const QString strPath = m_strProjectPath;
    const bool bModified = saveProjectAct->isEnabled();
    const QString strUndo = UndoProjectPath();
    const int iAsk = KQ_UI_GetAskForSaveProjectMode();
    const int iCompression = KQ_UI_GetBufferCompressionMode();
    KQ_UI_SetAskForSaveProjectMode(0);
    KQ_UI_SetBufferCompressionMode(0);
    newProject();
    openProject(strUndo);
    KQ_UI_SetBufferCompressionMode(iCompression);
    KQ_UI_SetAskForSaveProjectMode(iAsk);
    getUndoAct->setEnabled(true);
    saveProjectAct->setEnabled(bModified);
    m_strProjectPath = strPath;
    updateWindowTitle();
}

// ---------------------------------------------------------------------------------------
// Drag and drop

void HDRMainWindow::dragEnterEvent(QDragEnterEvent* pEvent)
{
    const QStringList paths = DroppedPaths(pEvent->mimeData());
    if (paths.isEmpty()) return;
    // A full series takes only a project, which replaces it.
    if (!m_pExposureSeries || m_pExposureSeries->m_Exposures.size() != CExposureSeries::MaxExposures ||
        (paths.size() == 1 && paths.first().endsWith(g_strProjectEnding)))
        pEvent->acceptProposedAction();
}

void HDRMainWindow::dropEvent(QDropEvent* pEvent)
{
    const QStringList paths = DroppedPaths(pEvent->mimeData());
    if (paths.isEmpty()) return;
    pEvent->acceptProposedAction();
    if (paths.size() >= 2) {
        loadExposureLatitude(paths);
        return;
    }
    const QString& strPath = paths.first();
    if (strPath.endsWith(g_strProjectEnding)) {
        openProject(strPath);
    } else if (QFileInfo(strPath).isDir()) {
        batchProcessingFolder(strPath);
    } else {
        loadImage(strPath);
    }
}
