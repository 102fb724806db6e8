// Saving the result: the save dialog with the remembered format, the question before saving
// a preview-size picture, the writer; and the commands that hand results to an outside
// editor (present but not reachable by the user).
#include <QAction>
#include <QDir>
#include <QFileDialog>
#include <QFileInfo>
#include <QMessageBox>
#include <QProcess>
#include <QPushButton>
#include <QSettings>

#include <iostream>

#include "services/bundlepaths.h"
#include "app/hdrmainwindow.h"
#include "services/hdrprogresswindow.h"
#include "services/options.h"
#include "services/resultwriter.h"
#include "calc/KQ_calc.h"
#include "calc/safefile.h"
#include "dialogs/hdroptionswindow.h"
#include "panels/hdrimagepreview.h"
#include "widgets/hdrdialogs.h"

namespace {

QString LastSaveFormatFile()
{
    return QDir::homePath() + "/Brivanto/" + "lastsaveformat.ini";
}

const char* const kQuestionStyle = "QPushButton{min-width:50px; min-height: 20px}";

}  // namespace

int HDRMainWindow::LastSavedFormat()
{
    const SafeSettings settings(LastSaveFormatFile());
    if (!settings.Read()) return 1;
    return int(settings.Settings().value("lastSavedFormat", 0u).toUInt());
}

QString HDRMainWindow::ProposedResultName() const
{
    QString strName;
    if (m_pExposureSeries && m_pExposureSeries->m_pMaster) {
        strName = m_pExposureSeries->m_pMaster->m_strFileName;
        const qsizetype iDot = strName.lastIndexOf('.');
        if (iDot >= 0) strName.truncate(iDot);
    }
    if (strName.isEmpty()) strName = tr("MyImage");
    return strName;
}

bool HDRMainWindow::SaveImageFile(QString strPath, unsigned short* pPicture, int iWidth, int iHeight,
                                  QString strMasterPath)
{
    return ResultWriter::SaveImageFile(strPath, pPicture, iWidth, iHeight, strMasterPath);
}

void HDRMainWindow::add_tags(FIBITMAP* pBitmap)
{
    ResultWriter::AddTags(pBitmap);
}

void HDRMainWindow::add_tag(FREE_IMAGE_MDMODEL eModel, FIBITMAP* pBitmap, const char* szKey, const char* szValue)
{
    ResultWriter::AddTag(eModel, pBitmap, szKey, szValue);
}

bool HDRMainWindow::ExportExposureFile(QString strPath, unsigned short* pPicture, unsigned short* pWeights,
                                       short* pOffsets, int iWidth, int iHeight, int iAlpha)
{
    return ResultWriter::ExportExposureFile(strPath, pPicture, pWeights, pOffsets, iWidth, iHeight, iAlpha);
}

void HDRMainWindow::saveResultImage(QString FilePath, bool bSendTo)
{
    if (!m_pExposureSeries || m_pExposureSeries->m_Exposures.isEmpty()) return;
    endPaintMode();

    const int iCode = LastSavedFormat();

    if (FilePath.isEmpty()) {
        const ResultWriter::SFormat* pProposed = ResultWriter::FormatOfCode(iCode);
        QString strSelected = pProposed ? QString::fromLatin1(pProposed->szFilter) : QString();
        const QString strResults = m_pOptionsWindow ? m_pOptionsWindow->GetPath(HDROptionsWindow::ePathResults) : QString();
        QString strFolder = strResults.isEmpty() ? pathfromFolderSettings("lastDialogPath") : strResults;
        if (strFolder.isEmpty()) strFolder = QDir::homePath();
        // The proposal carries the ending of the format the dialog shows (the remembered one,
        // else its first filter): it takes the last dot of a bare name ("f_+0.0") for an
        // ending and would replace it.
        const ResultWriter::SFormat* pShown =
            pProposed ? pProposed : ResultWriter::FormatOfFilter(m_strSaveFilter.section(";;", 0, 0));
        const QString strStart =
            strFolder + "/" + ProposedResultName() + (pShown ? QLatin1String(pShown->szEnding) : QLatin1String());
        if (m_SaveFileDialog)
            FilePath = m_SaveFileDialog(tr("Ergebnisbild speichern"), strStart, m_strSaveFilter, strSelected);
        else
            FilePath = QFileDialog::getSaveFileName(this, tr("Ergebnisbild speichern"), strStart, m_strSaveFilter,
                                                    &strSelected);
        if (FilePath.isEmpty()) return;
        // The dialog does not add the chosen filter's ending to a name without one.
        if (QFileInfo(FilePath).suffix().isEmpty())
            if (const ResultWriter::SFormat* pChosen = ResultWriter::FormatOfFilter(strSelected))
                FilePath += QLatin1String(pChosen->szEnding);
        if (strResults.isEmpty() && !bSendTo) pathToFolderSettings(FilePath, "lastDialogPath", true);
    }

    if (!bSendTo) {
        if (const ResultWriter::SFormat* pFormat = ResultWriter::FormatOfPath(FilePath)) {
            SafeSettings settings(LastSaveFormatFile());
            settings.Settings().setValue("lastSavedFormat", unsigned(pFormat->iCode));
            settings.Save();
        }
    }

    // A preview-size picture is saved only when the user says so.
    bool bToggled = false;
    if (COptions::getInstance()->m_bPreviewMode && KQ_UI_GetPreviewScalingFactor() < 1.0f) {
        const QString strText = bSendTo ? tr("Preview-Modus! Neu berechnen für SendTo?") : tr("Preview-Modus! Neu berechnen?");
        bool bYes = false;
        if (m_AskRecompute) {
            bYes = m_AskRecompute(strText);
        } else {
            HDRMessageBox box(this, QMessageBox::Question, tr("Warnung"), strText, tr("Ja"), tr("Nein"));
            box.setStyleSheet(kQuestionStyle);
            box.exec();
            bYes = box.YesClicked();
        }
        if (bYes) {
            m_pImagePreview->m_pPreviewModeButton->toggle();
            bToggled = true;
        }
    }

    {
        BusyScope busy(this);
        HDRProgressThread progress(1, 0);
        HDRProgressThread::OpenCategory(eProgressSaveImage, false);
        HDRProgressThread::AddMessage(eProgressSaveImage, tr("Speichern wird vorbereitet."), eMessageInfo);
        HDRProgressThread::SetTitle(ProgressWindowTitle(ProgressTitle::SaveImage));

        // The HDR phase saves the fused picture of the working size, the post-processing phase
        // the current chain's result at that size.
        const bool bPreview = COptions::getInstance()->m_bPreviewMode;
        CExposureSeries* pSeries = m_pExposureSeries;
        unsigned short* pPicture = bPreview ? pSeries->m_pPreviewBuffer : pSeries->m_pBuffer;
        int iWidth = bPreview ? pSeries->m_iPreviewWidth : pSeries->m_iWidth;
        int iHeight = bPreview ? pSeries->m_iPreviewHeight : pSeries->m_iHeight;
        const QString strMaster = pSeries->m_pMaster ? pSeries->m_pMaster->m_strFilePath : QString();
        if (ChainResultForSaving(pPicture, iWidth, iHeight) && !pPicture) {
            HDRProgressThread::AddMessage(eProgressSaveImage, tr("Kein Post-Processing gewählt: es wurde nichts gespeichert."),
                                          eMessageError);
        } else {
            SaveImageFile(FilePath, pPicture, iWidth, iHeight, strMaster);
        }

        if (bToggled) m_pImagePreview->m_pPreviewModeButton->toggle();
    }
}

void HDRMainWindow::sendResultImageTo()
{
    if (!m_pExposureSeries || !m_pOptionsWindow) return;
    const QString strEditor =
        m_pOptionsWindow->GetExternal(HDROptionsWindow::EExternals(m_pOptionsWindow->m_iExternalIdx));
    const QString strFolder = QDir::tempPath() + "/" + "BrivantoExport/";
    QDir folder(strFolder);
    if (folder.exists()) {
        for (const QString& strFile : folder.entryList(QStringList{"*.ti*"}, QDir::Files, QDir::Name)) {
            std::cout << "Remove File: " << (strFolder + strFile).toStdString() << std::endl;
            folder.remove(strFile);
        }
    } else {
        QDir().mkpath(strFolder);
    }
    const QString strTarget = strFolder + ProposedResultName() + ".tiff";
    QFile::remove(strTarget);
    saveResultImage(strTarget, true);
    startExternalProgram(QDir::toNativeSeparators(strEditor), QStringList{QDir::toNativeSeparators(strTarget)});
}

void HDRMainWindow::exportExposureSeries(QString FilePath)
{
    if (!m_pExposureSeries || m_pExposureSeries->m_Exposures.isEmpty()) return;
    const QString strResults = m_pOptionsWindow ? m_pOptionsWindow->GetPath(HDROptionsWindow::ePathResults) : QString();
    if (FilePath.isEmpty()) {
        QString strSelected = "TIFF 16-Bit (*.tiff)";
        QString strFolder = strResults.isEmpty() ? pathfromFolderSettings("lastDialogPath") : strResults;
        if (strFolder.isEmpty()) strFolder = QDir::homePath();
        const QString strFilter = "TIF 8-Bit (*.tif);;TIFF 16-Bit (*.tiff)";
        const QString strStart = strFolder + "/" + ProposedResultName() + ".tiff";
        if (m_SaveFileDialog)
            FilePath = m_SaveFileDialog(tr("Belichtungsreihe exportieren"), strStart, strFilter, strSelected);
        else
            FilePath = QFileDialog::getSaveFileName(this, tr("Belichtungsreihe exportieren"), strStart, strFilter,
                                                    &strSelected);
        if (FilePath.isEmpty()) return;
        if (QFileInfo(FilePath).suffix().isEmpty()) FilePath += strSelected.contains("*.tiff") ? ".tiff" : ".tif";
        if (strResults.isEmpty()) pathToFolderSettings(FilePath, "lastDialogPath", true);
    }

    bool bToggled = false;
    if (COptions::getInstance()->m_bPreviewMode && KQ_UI_GetPreviewScalingFactor() < 1.0f) {
        m_pImagePreview->m_pPreviewModeButton->toggle();
        bToggled = true;
    }

    QStringList files;
    {
        BusyScope busy(this);
        HDRProgressThread progress(1, 0);
        HDRProgressThread::OpenCategory(eProgressSaveImage, false);
        HDRProgressThread::AddMessage(eProgressSaveImage, tr("Belichtungsreihe wird exportiert."), eMessageInfo);
        HDRProgressThread::SetTitle(ProgressWindowTitle(ProgressTitle::ExportSeries));
        HDRProgressThread::AddMessage(eProgressSaveImage, 0.0f);

        const qsizetype iDot = FilePath.lastIndexOf('.');
        const QString strStem = iDot >= 0 ? FilePath.left(iDot) : FilePath;
        const QString strEnding = iDot >= 0 ? FilePath.mid(iDot + 1) : QString();
        const bool bFull = KQ_UI_GetPreviewScalingFactor() < 1.0f;
        const int iCount = int(m_pExposureSeries->m_Exposures.size());
        for (int n = 1; n <= iCount; ++n) {
            CExposure* pExposure = m_pExposureSeries->m_Exposures[n - 1];
            const QString strFile = QString("%1_%2.%3").arg(strStem).arg(n, 2, 10, QLatin1Char('0')).arg(strEnding);
            if (bFull)
                ExportExposureFile(strFile, pExposure->m_pBuffer, pExposure->m_pWeightMap, pExposure->m_pManualWeightMap,
                                   m_pExposureSeries->m_iWidth, m_pExposureSeries->m_iHeight, n - 1);
            else
                ExportExposureFile(strFile, pExposure->m_pPreviewBuffer, pExposure->m_pPreviewWeightMap,
                                   pExposure->m_pPreviewManualWeightMap, m_pExposureSeries->m_iPreviewWidth,
                                   m_pExposureSeries->m_iPreviewHeight, n - 1);
            std::cout << "Exportiere " << strFile.toStdString() << std::endl;
            HDRProgressThread::AddMessage(eProgressSaveImage, float(n) / float(iCount));
            files << QDir::toNativeSeparators(strFile);
        }
        HDRProgressThread::AddMessage(eProgressSaveImage, 1.0f);
        if (bToggled) m_pImagePreview->m_pPreviewModeButton->toggle();
    }
    if (m_pOptionsWindow)
        startExternalProgram(m_pOptionsWindow->GetExternal(HDROptionsWindow::EExternals(m_pOptionsWindow->m_iExternalIdx)),
                             files);
}

void HDRMainWindow::startExternalProgram(QString program, QStringList files)
{
    program.replace('\\', '/');
    // The editor is started directly with the files as separate arguments: no shell sees a
    // file name. A desktop-file id is started through the desktop's launcher.
    bool bStarted = false;
    if (!program.isEmpty()) {
        if (program.endsWith(".desktop")) {
            QStringList arguments{program};
            arguments << files;
            bStarted = QProcess::startDetached("gtk-launch", arguments);
        } else {
            bStarted = QProcess::startDetached(program, files);
        }
    }
    if (!bStarted) {
        HDRMessageBox box(this, QMessageBox::Warning, tr("Warnung"), program + ": " + tr("App konnte nicht gestartet werden."),
                          QString(), tr("Ok"));
        box.exec();
    }
}
