/*
 * Saves the series' result picture, exports each exposure as numbered files, and hands either to
 * an outside program. SaveResultImage is the shared path: it picks the target (through a dialog
 * that proposes the remembered format), stores that format in an ini file, asks whether a
 * preview-size picture should be recomputed at full size, and writes inside AtFullSize. AtFullSize
 * clears the global preview flag around the work and sets it again afterwards. SendResultImageTo
 * and ExportExposureSeries write their files and then pass them to StartExternalProgram.
 */
#include "app/resultsaving.h"

#include "session/projectsession.h"

#include <QDir>
#include <QFileDialog>
#include <QFileInfo>
#include <QMessageBox>
#include <QProcess>
#include <QPushButton>
#include <QSettings>

#include <iostream>

#include "calc/KQ_calc.h"
#include "calc/safefile.h"
#include "dialogs/hdroptionswindow.h"
#include "postprocessing/hdrpresetsdockwidget.h"
#include "series/exposureseries.h"
#include "services/foldermemory.h"
#include "widgets/hdrprogresswindow.h"
#include "services/options.h"
#include "services/resultwriter.h"
#include "widgets/hdrdialogs.h"

namespace {

// One fixed file under the home folder; LastSavedFormat reads it and SaveResultImage writes it.
QString LastSaveFormatFile()
{
    return QDir::homePath() + "/Brivanto/" + "lastsaveformat.ini";
}

// Gives the question box's buttons a minimum size.
const char* const kQuestionStyle = "QPushButton{min-width:50px; min-height: 20px}";

}  // namespace

ResultSaving::ResultSaving(CProjectSession& session, SServices services)
    : m_Session(session), m_Services(std::move(services))
{
}

// The code is later matched by ResultWriter::FormatOfCode, which may find no format for it;
// callers then propose no filter.
int ResultSaving::LastSavedFormat()
{
    const SafeSettings settings(LastSaveFormatFile());
    if (!settings.Read()) return 1;
    return int(settings.Settings().value("lastSavedFormat", 0u).toUInt());
}

// The master's file name without its last ending: "IMG_12.CR2" gives "IMG_12". With no series, no
// master or an empty stem (a name such as ".tif" truncates at 0), the translated default name is
// used.
QString ResultSaving::ProposedResultName() const
{
    QString strName;
    const CExposureSeries* pSeries = m_Session.Series();
    if (pSeries && pSeries->m_pMaster) {
        strName = pSeries->m_pMaster->m_strFileName;
        const qsizetype iDot = strName.lastIndexOf('.');
        if (iDot >= 0) strName.truncate(iDot);
    }
    if (strName.isEmpty()) strName = tr("MyImage");
    return strName;
}

// Callers pass true only when preview mode is on, so setting the flag back to true afterwards
// restores the state it had.
void ResultSaving::AtFullSize(bool bFullSize, const std::function<void()>& work)
{
    if (bFullSize) {
        // The pause object lives only in this block, so it ends before work runs.
        HDRPresetTimerStopHelper pause;
        // The flag is cleared before the request, so the request sees preview mode off.
        COptions::getInstance()->m_bPreviewMode = false;
        m_Session.RequestWorkingSizeResult();
    }
    work();
    if (bFullSize) COptions::getInstance()->m_bPreviewMode = true;
}

// An empty FilePath opens the dialog. bSendTo marks a save for the outside editor: it remembers
// neither folder nor format and asks a different question.
void ResultSaving::SaveResultImage(QString FilePath, bool bSendTo)
{
    CExposureSeries* pSeries = m_Session.Series();
    if (!pSeries || pSeries->m_Exposures.isEmpty()) return;
    // Painting ends before the picture is read, so the save takes the finished weights.
    m_Session.RequestEndPainting();

    const int iCode = LastSavedFormat();

    if (FilePath.isEmpty()) {
        const ResultWriter::SFormat* pProposed = ResultWriter::FormatOfCode(iCode);
        // An unknown remembered code leaves the preselected filter empty.
        QString strSelected = pProposed ? QString::fromLatin1(pProposed->szFilter) : QString();
        const QString strResults = m_Services.pOptions ? m_Services.pOptions->GetPath(HDROptionsWindow::ePathResults) : QString();
        // Start folder: the options' results folder, else the remembered dialog folder, else home.
        QString strFolder = strResults.isEmpty() ? FolderMemory::pathfromFolderSettings("lastDialogPath") : strResults;
        if (strFolder.isEmpty()) strFolder = QDir::homePath();
        // The proposal carries the ending of the format the dialog shows (the remembered one,
        // else its first filter): it takes the last dot of a bare name ("f_+0.0") for an
        // ending and would replace it.
        const ResultWriter::SFormat* pShown =
            pProposed ? pProposed : ResultWriter::FormatOfFilter(m_Services.pSaveFilter->section(";;", 0, 0));
        const QString strStart =
            strFolder + "/" + ProposedResultName() + (pShown ? QLatin1String(pShown->szEnding) : QLatin1String());
        // A replacement dialog gets strSelected by reference and may change it, as the real dialog
        // does through the pointer; the ending added below depends on it.
        if (*m_Services.pSaveFileDialog)
            FilePath = (*m_Services.pSaveFileDialog)(tr("Ergebnisbild speichern"), strStart, *m_Services.pSaveFilter, strSelected);
        else
            FilePath = QFileDialog::getSaveFileName(m_Services.pParent, tr("Ergebnisbild speichern"), strStart, *m_Services.pSaveFilter,
                                                    &strSelected);
        // A cancelled dialog saves nothing.
        if (FilePath.isEmpty()) return;
        // The dialog does not add the chosen filter's ending to a name without one.
        if (QFileInfo(FilePath).suffix().isEmpty())
            if (const ResultWriter::SFormat* pChosen = ResultWriter::FormatOfFilter(strSelected))
                FilePath += QLatin1String(pChosen->szEnding);
        // The folder is remembered only when no results folder is set, since otherwise the dialog
        // always starts there.
        if (strResults.isEmpty() && !bSendTo) FolderMemory::pathToFolderSettings(FilePath, "lastDialogPath", true);
    }

    if (!bSendTo) {
        // The format is taken from the final path's ending, not from the filter; a path whose
        // ending ResultWriter does not know leaves the remembered code unchanged.
        if (const ResultWriter::SFormat* pFormat = ResultWriter::FormatOfPath(FilePath)) {
            SafeSettings settings(LastSaveFormatFile());
            settings.Settings().setValue("lastSavedFormat", unsigned(pFormat->iCode));
            settings.Save();
        }
    }

    // A preview-size picture is saved only when the user says so; otherwise the picture is
    // computed at full size for this save alone.
    bool bFullSize = false;
    // A scaling factor of 1.0 means the preview already has full size, so no question is asked and
    // the picture is saved as it is.
    if (COptions::getInstance()->m_bPreviewMode && KQ_UI_GetPreviewScalingFactor() < 1.0f) {
        const QString strText = bSendTo ? tr("Preview-Modus! Neu berechnen für SendTo?") : tr("Preview-Modus! Neu berechnen?");
        // The replaceable asker is used first; only without it does the message box appear, and
        // only its yes answer selects full size.
        if (*m_Services.pAskRecompute) {
            bFullSize = (*m_Services.pAskRecompute)(strText);
        } else {
            HDRMessageBox box(m_Services.pParent, QMessageBox::Question, tr("Warnung"), strText, tr("Ja"), tr("Nein"));
            box.setStyleSheet(kQuestionStyle);
            box.exec();
            bFullSize = box.YesClicked();
        }
    }

    // The lambda captures by reference and runs exactly once, between the flag switches.
    AtFullSize(bFullSize, [&] {
        // The busy token is held until the writer has finished.
        const std::shared_ptr<void> busy = m_Session.Busy();
        HDRProgressThread progress(1, 0);
        HDRProgressThread::OpenCategory(eProgressSaveImage, false);
        HDRProgressThread::AddMessage(eProgressSaveImage, tr("Speichern wird vorbereitet."), eMessageInfo);
        HDRProgressThread::SetTitle(ProgressWindowTitle(ProgressTitle::SaveImage));

        // The HDR phase saves the fused picture of the working size, the post-processing phase
        // the current chain's result at that size.
        const bool bPreview = COptions::getInstance()->m_bPreviewMode;
        // Inside AtFullSize with full size chosen the flag is off, so the full buffers are taken;
        // otherwise the preview buffers and sizes.
        unsigned short* pPicture = bPreview ? pSeries->m_pPreviewBuffer : pSeries->m_pBuffer;
        int iWidth = bPreview ? pSeries->m_iPreviewWidth : pSeries->m_iWidth;
        int iHeight = bPreview ? pSeries->m_iPreviewHeight : pSeries->m_iHeight;
        const QString strMaster = pSeries->m_pMaster ? pSeries->m_pMaster->m_strFilePath : QString();
        // The call may replace picture and size with the chain's result. A true return that leaves
        // a null picture yields only the error message; any other outcome writes whatever pPicture
        // then points to.
        if (m_Session.RequestChainResult(pPicture, iWidth, iHeight, bFullSize) && !pPicture) {
            HDRProgressThread::AddMessage(eProgressSaveImage, tr("Kein Post-Processing gewählt: es wurde nichts gespeichert."),
                                          eMessageError);
        } else {
            ResultWriter::SaveImageFile(FilePath, pPicture, iWidth, iHeight, strMaster);
        }
    });
}

// Without a series or options nothing happens; otherwise the result goes to a TIFF in a temporary
// export folder and the editor chosen in the options opens it.
void ResultSaving::SendResultImageTo()
{
    if (!m_Session.Series() || !m_Services.pOptions) return;
    const QString strEditor =
        m_Services.pOptions->GetExternal(HDROptionsWindow::EExternals(m_Services.pOptions->m_iExternalIdx));
    const QString strFolder = QDir::tempPath() + "/" + "BrivantoExport/";
    QDir folder(strFolder);
    if (folder.exists()) {
        // "*.ti*" matches both ".tif" and ".tiff", so files left by earlier sends and exports are
        // cleared.
        for (const QString& strFile : folder.entryList(QStringList{"*.ti*"}, QDir::Files, QDir::Name)) {
            std::cout << "Remove File: " << (strFolder + strFile).toStdString() << std::endl;
            folder.remove(strFile);
        }
    } else {
        SafeFile::MakeFolders(strFolder);
    }
    const QString strTarget = strFolder + ProposedResultName() + ".tiff";
    // An earlier file of the same name is removed before it is written again.
    QFile::remove(strTarget);
    SaveResultImage(strTarget, true);
    StartExternalProgram(QDir::toNativeSeparators(strEditor), QStringList{QDir::toNativeSeparators(strTarget)});
}

// Writes every exposure as a numbered file beside the chosen stem, then opens all of them in the
// outside editor when options exist.
void ResultSaving::ExportExposureSeries(QString FilePath)
{
    CExposureSeries* pSeries = m_Session.Series();
    if (!pSeries || pSeries->m_Exposures.isEmpty()) return;
    const QString strResults = m_Services.pOptions ? m_Services.pOptions->GetPath(HDROptionsWindow::ePathResults) : QString();
    if (FilePath.isEmpty()) {
        // The 16-bit filter is preselected, matching the proposed ".tiff" name.
        QString strSelected = "TIFF 16-Bit (*.tiff)";
        QString strFolder = strResults.isEmpty() ? FolderMemory::pathfromFolderSettings("lastDialogPath") : strResults;
        if (strFolder.isEmpty()) strFolder = QDir::homePath();
        const QString strFilter = "TIF 8-Bit (*.tif);;TIFF 16-Bit (*.tiff)";
        const QString strStart = strFolder + "/" + ProposedResultName() + ".tiff";
        if (*m_Services.pSaveFileDialog)
            FilePath = (*m_Services.pSaveFileDialog)(tr("Belichtungsreihe exportieren"), strStart, strFilter, strSelected);
        else
            FilePath = QFileDialog::getSaveFileName(m_Services.pParent, tr("Belichtungsreihe exportieren"), strStart, strFilter,
                                                    &strSelected);
        if (FilePath.isEmpty()) return;
        // A name without an ending gets ".tiff" for the 16-bit filter, else ".tif".
        if (QFileInfo(FilePath).suffix().isEmpty()) FilePath += strSelected.contains("*.tiff") ? ".tiff" : ".tif";
        if (strResults.isEmpty()) FolderMemory::pathToFolderSettings(FilePath, "lastDialogPath", true);
    }

    // The exposures' full-size pictures and maps are written when the preview is smaller.
    const bool bFullSize = COptions::getInstance()->m_bPreviewMode && KQ_UI_GetPreviewScalingFactor() < 1.0f;
    QStringList files;
    AtFullSize(bFullSize, [&] {
        const std::shared_ptr<void> busy = m_Session.Busy();
        HDRProgressThread progress(1, 0);
        HDRProgressThread::OpenCategory(eProgressSaveImage, false);
        HDRProgressThread::AddMessage(eProgressSaveImage, tr("Belichtungsreihe wird exportiert."), eMessageInfo);
        HDRProgressThread::SetTitle(ProgressWindowTitle(ProgressTitle::ExportSeries));
        HDRProgressThread::AddMessage(eProgressSaveImage, 0.0f);

        // Splits at the last dot: "/x/shot.tiff" gives stem "/x/shot" and ending "tiff", so the
        // files become "/x/shot_01.tiff", "/x/shot_02.tiff" and so on.
        const qsizetype iDot = FilePath.lastIndexOf('.');
        const QString strStem = iDot >= 0 ? FilePath.left(iDot) : FilePath;
        const QString strEnding = iDot >= 0 ? FilePath.mid(iDot + 1) : QString();
        // Buffers are chosen by the scaling factor alone: below 1.0 the full-size pictures and
        // weight maps, otherwise the preview ones with the preview size.
        const bool bFull = KQ_UI_GetPreviewScalingFactor() < 1.0f;
        const int iCount = int(pSeries->m_Exposures.size());
        for (int n = 1; n <= iCount; ++n) {
            CExposure* pExposure = pSeries->m_Exposures[n - 1];
            // Numbers start at 1 and are padded to two digits; from the hundredth exposure they
            // have three.
            const QString strFile = QString("%1_%2.%3").arg(strStem).arg(n, 2, 10, QLatin1Char('0')).arg(strEnding);
            if (bFull)
                ResultWriter::ExportExposureFile(strFile, pExposure->m_pBuffer, pExposure->m_pWeightMap, pExposure->m_pManualWeightMap,
                                   pSeries->m_iWidth, pSeries->m_iHeight, n - 1);
            else
                ResultWriter::ExportExposureFile(strFile, pExposure->m_pPreviewBuffer, pExposure->m_pPreviewWeightMap,
                                   pExposure->m_pPreviewManualWeightMap, pSeries->m_iPreviewWidth,
                                   pSeries->m_iPreviewHeight, n - 1);
            std::cout << "Exportiere " << strFile.toStdString() << std::endl;
            // Progress is the share done: the second of four exposures gives 0.5.
            HDRProgressThread::AddMessage(eProgressSaveImage, float(n) / float(iCount));
            files << QDir::toNativeSeparators(strFile);
        }
        HDRProgressThread::AddMessage(eProgressSaveImage, 1.0f);
    });
    if (m_Services.pOptions)
        StartExternalProgram(m_Services.pOptions->GetExternal(HDROptionsWindow::EExternals(m_Services.pOptions->m_iExternalIdx)),
                             files);
}

void ResultSaving::StartExternalProgram(QString program, QStringList files)
{
    // Backslashes become slashes before the ending is tested and the program is started.
    program.replace('\\', '/');
    // The editor is started directly with the files as separate arguments: no shell sees a
    // file name. A desktop-file id is started through the desktop's launcher.
    bool bStarted = false;
    if (!program.isEmpty()) {
        // A desktop-file id goes to gtk-launch as its first argument, followed by the files.
        if (program.endsWith(".desktop")) {
            QStringList arguments{program};
            arguments << files;
            bStarted = QProcess::startDetached("gtk-launch", arguments);
        } else {
            bStarted = QProcess::startDetached(program, files);
        }
    }
    // An empty program also counts as not started, so the warning names an empty program.
    if (!bStarted) {
        HDRMessageBox box(m_Services.pParent, QMessageBox::Warning, tr("Warnung"), program + ": " + tr("App konnte nicht gestartet werden."),
                          QString(), tr("Ok"));
        box.exec();
    }
}
