// The gallery's files beyond its own folders: the project share and the import and export of
// preset files chosen by the user.
#include <QDir>
#include <QFile>
#include <QFileDialog>
#include <QFileInfo>
#include <QScrollArea>
#include <QScrollBar>
#include <QSettings>

#include "calc/safefile.h"

#include <cstdio>

#include "services/foldermemory.h"
#include "dialogs/hdroptionswindow.h"
#include "postprocessing/hdrpresetgroupbox.h"
#include "postprocessing/hdrpresetsdockwidget.h"
#include "chains/postprocessing.h"
#include "widgets/hdrdialogs.h"

namespace {

// Returns the text after the last '/', or the whole path when it has none (lastIndexOf gives -1,
// so mid starts at 0); for example "data/pp_v2_soft.ini" gives "pp_v2_soft.ini". Backslashes do
// not count as separators, which is why ImportFiles turns them into '/' first.
QString FileName(const QString& path)
{
    return path.mid(path.lastIndexOf(QLatin1Char('/')) + 1);
}

}  // namespace

// ---------------------------------------------------------------------------------------
// Project share

void HDRPresetsDockWidget::SaveProject(QSettings& settings, QString const& strDataFolder) const
{
    // Stays -1 when no tile is highlighted; if several are, the last one wins.
    int iSelected = -1;
    for (int i = 0; i < m_PresetGroupBoxes.size(); ++i)
        if (m_PresetGroupBoxes[i]->IsHighlighted()) iSelected = i;
    settings.setValue("PresetsDock/Selected", iSelected);
    // The index alone breaks when presets were added or removed before the project is loaded.
    settings.setValue("PresetsDock/SelectedFile",
                      iSelected >= 0 ? FileName(m_PresetGroupBoxes[iSelected]->m_pPostProcessing->SettingsPath) : QString());
    settings.setValue("PresetsDock/ScrollVerPos", m_pGalleryScrollArea->verticalScrollBar()->value());
    settings.setValue("PresetsDock/ScrollHorPos", m_pGalleryScrollArea->horizontalScrollBar()->value());
    for (int i = 0; i < m_FilterButtons.size(); ++i)
        settings.setValue(QStringLiteral("Filter/Button%1").arg(i), m_FilterButtons[i]->isChecked());

    // Every earlier pp_*.ini copy is removed first, so a preset whose edits were dropped since the
    // last save leaves no stale copy for LoadProject to apply again.
    const QDir dir(strDataFolder);
    for (const QString& name : dir.entryList({QStringLiteral("pp_*.ini")}, QDir::Files)) QFile::remove(dir.filePath(name));
    for (HDRPresetGroupBox* pTile : m_PresetGroupBoxes) {
        // Only tiles with an enabled reload button are written, the state LoadProject leaves a
        // tile in after applying a copy.
        if (!pTile->m_pReloadButton->isEnabled()) continue;
        // The copy keeps the preset's own file name, which LoadProject matches on; a failed write
        // is only printed and the save goes on.
        const QString strCopy = strDataFolder + QLatin1Char('/') + FileName(pTile->m_pPostProcessing->SettingsPath);
        if (!pTile->m_pPostProcessing->ToSettings(strCopy))
            std::printf("Preset copy not written: %s\n", qPrintable(strCopy));
    }
}

void HDRPresetsDockWidget::LoadProject(QSettings& settings, QString const& strDataFolder)
{
    // Falls back to 0 without the key; a stored file name found below overrides this index, and if
    // it is not found the index stays.
    int iSelected = settings.value("PresetsDock/Selected", 0).toInt();
    const QString strSelectedFile = settings.value("PresetsDock/SelectedFile").toString();
    if (!strSelectedFile.isEmpty())
        for (int i = 0; i < m_PresetGroupBoxes.size(); ++i)
            if (FileName(m_PresetGroupBoxes[i]->m_pPostProcessing->SettingsPath) == strSelectedFile) {
                iSelected = i;
                break;
            }
    // Only the tile at the restored index is marked calculated before the highlights are reset; an
    // index of -1 or past the last tile marks none.
    for (int i = 0; i < m_PresetGroupBoxes.size(); ++i) m_PresetGroupBoxes[i]->m_bCalculated = i == iSelected;
    resetLabelHighlights();
    // The scroll positions are kept in members here and not applied to the scroll bars.
    m_iScrollVerPos = settings.value("PresetsDock/ScrollVerPos", 0).toInt();
    m_iScrollHorPos = settings.value("PresetsDock/ScrollHorPos", 0).toInt();

    const QDir dir(strDataFolder);
    // Sorted by name, so the copies are applied in a fixed order whatever order the folder lists
    // them in.
    const QStringList names =
        dir.entryList({QStringLiteral("pp_v2_*.ini"), QStringLiteral("pp_vu_*.ini")}, QDir::Files, QDir::Name);
    for (const QString& name : names) {
        const QString strCopy = dir.filePath(name);
        HDRPresetGroupBox* pTarget = nullptr;
        // A tile of the copy's preset that already carries edits (of this load, or kept from
        // before it) takes no copy; that is no copy without a preset.
        bool bPresetHeld = false;
        // The copy is read whole once, into the tile it belongs to; matching needs its stamp only.
        if (name.startsWith(QLatin1String("pp_vu_"))) {
            std::printf("%s\n", qPrintable(name));
            std::fflush(stdout);
            // A copy without a TimeStamp key reads as 0.
            const quint32 uiStamp = SafeSettings(strCopy).Settings().value("TimeStamp").toUInt();
            // The user tile with this file name and stamp; else the only user tile with the stamp.
            HDRPresetGroupBox* pOnly = nullptr;
            int iStampMatches = 0;
            for (HDRPresetGroupBox* pTile : m_PresetGroupBoxes) {
                if (!pTile->m_bUserPreset || pTile->m_pPostProcessing->TimeStamp != uiStamp) continue;
                // Only a non-zero stamp counts as held, so a copy with stamp 0 can be matched by
                // file name alone and is otherwise reported as ignored.
                bPresetHeld = bPresetHeld || uiStamp != 0;
                // A tile that already carries edits never takes a second copy.
                if (pTile->m_pReloadButton->isEnabled()) continue;
                if (FileName(pTile->m_pPostProcessing->SettingsPath) == name) {
                    pTarget = pTile;
                    break;
                }
                // Example: copy pp_vu_7.ini with stamp 42 and one unedited user tile pp_vu_3.ini
                // with stamp 42 gives that tile as the target; with two such tiles and neither
                // named pp_vu_7.ini the match is ambiguous, there is no target, and the copy is
                // skipped silently at the check below.
                ++iStampMatches;
                pOnly = pTile;
            }
            if (!pTarget && iStampMatches == 1 && uiStamp != 0) pTarget = pOnly;
        } else {
            // Factory copies match by file name among non-user tiles only; the stamp plays no
            // part.
            for (HDRPresetGroupBox* pTile : m_PresetGroupBoxes) {
                if (pTile->m_bUserPreset || FileName(pTile->m_pPostProcessing->SettingsPath) != name) continue;
                bPresetHeld = true;
                if (pTile->m_pReloadButton->isEnabled()) continue;
                pTarget = pTile;
                break;
            }
        }
        const QString strCopyName = CPostProcessing::VisibleText(QDir::toNativeSeparators(strCopy));
        // The preset exists but every matching tile is already edited, or a user stamp was
        // ambiguous: the copy is dropped without a report.
        if (!pTarget && bPresetHeld) continue;
        if (!pTarget) {
            // The edits of a preset this gallery does not hold (deleted, or a stamp no tile
            // carries) have nowhere to go.
            CPostProcessing copy;
            // The copy is read into a throwaway chain only to name its display name and stamp in
            // the report.
            copy.SetSettingsPath(strCopy);
            copy.FromSettings();
            IProject::ReportIgnored(settings, tr("die Kopie %1 der Voreinstellung „%2“ (Zeitstempel %3) passt zu keiner "
                                                 "Voreinstellung der Galerie; sie wird übergangen")
                                                  .arg(strCopyName, CPostProcessing::VisibleText(copy.GetDisplayName()),
                                                       QString::number(copy.TimeStamp)));
            continue;
        }
        CPostProcessing* pChain = pTarget->m_pPostProcessing;
        const QString strOwn = pChain->SettingsPath;
        // FromSettings reads from SettingsPath, so the path points at the copy only for the read
        // and is then restored; the chain keeps its own file, which SaveProject and the matching
        // above take the file name from.
        pChain->SetSettingsPath(strCopy);
        pChain->FromSettings();
        pChain->SetSettingsPath(strOwn);
        // A step that names no operator of the catalogue is not run; the user hears of it now,
        // not at every run.
        for (const int i : pChain->RefusedSteps())
            IProject::ReportIgnored(settings, tr("die Kopie %1 der Voreinstellung „%2“ nennt im Schritt Operator_%3 den "
                                                 "Filter „%4“, den es nicht gibt; der Schritt wird übergangen")
                                                  .arg(strCopyName, CPostProcessing::VisibleText(pChain->GetDisplayName()),
                                                       QStringLiteral("%1").arg(i, 6, 10, QLatin1Char('0')),
                                                       CPostProcessing::VisibleText(pChain->Operators[i].Kernel)));
        // Enabling both buttons marks the tile as edited, which makes SaveProject write it and
        // keeps later copies in this loop away from it.
        pTarget->m_pReloadButton->setEnabled(true);
        pTarget->m_pSaveButton->setEnabled(true);
    }

    // A project without the filter keys shows every preset.
    const bool bHasFilter = settings.contains("Filter/Button0");
    // Without a Filter/Button0 key, only the All button is checked.
    for (int i = 0; i < m_FilterButtons.size(); ++i)
        m_FilterButtons[i]->setChecked(bHasFilter ? settings.value(QStringLiteral("Filter/Button%1").arg(i), false).toBool()
                                                  : i == eAll);
    EnableFilterButtons();
    // A checked user filter whose button EnableFilterButtons left disabled is replaced by All.
    if (!m_FilterButtons[eUser]->isEnabled() && m_FilterButtons[eUser]->isChecked()) {
        m_FilterButtons[eAll]->setChecked(true);
        m_FilterButtons[eUser]->setChecked(false);
    }
    // Applies the restored button states to the gallery.
    filterButtonClicked();
}

// ---------------------------------------------------------------------------------------
// Import and export

QString HDRPresetsDockWidget::DialogStartFolder()
{
    // The options window's results folder is used when it is set and not empty; otherwise the
    // remembered last dialog folder is used.
    if (g_pOptionsWindow) {
        const QString path = g_pOptionsWindow->GetPath(HDROptionsWindow::ePathResults);
        if (!path.isEmpty()) return path;
    }
    return FolderMemory::pathfromFolderSettings(QStringLiteral("lastDialogPath"));
}

int HDRPresetsDockWidget::CheckSettingsImportable(const QString& path)
{
    const SafeSettings file(path);
    const QSettings& settings = file.Settings();
    int iResult = eImportable;
    // Each missing key overwrites the result, so a file lacking both TimeStamp and Category
    // reports eNoCategory.
    if (!settings.contains("TimeStamp")) iResult = eNoTimeStamp;
    if (!settings.contains("DisplayName")) iResult = eNoDisplayName;
    if (!settings.contains("Category")) iResult = eNoCategory;
    // The version is checked only when all four keys exist, and before the missing-key result is
    // returned, so a newer version outranks missing keys. Each part is compared against its own
    // limit.
    if (settings.contains("VersionFamily") && settings.contains("VersionMajor") && settings.contains("VersionMinor") &&
        settings.contains("VersionBuild")) {
        if (settings.value("VersionFamily").toInt() != 0 || settings.value("VersionMajor").toInt() > 1 ||
            settings.value("VersionMinor").toInt() > 23 || settings.value("VersionBuild").toInt() > 1803)
            return eNewerVersion;
    }
    if (iResult != eImportable) return iResult;

    const QString strStamp = settings.value("TimeStamp").toString();
    const QString strName = settings.value("DisplayName").toString();
    const QString strCategory = settings.value("Category").toString();
    // A file counts as already present when a factory or user preset has the same TimeStamp,
    // DisplayName and Category, compared as strings.
    for (const auto& [folder, filter] : {std::pair{FactoryFolder(), QStringLiteral("pp_v2_*.ini")},
                                         std::pair{UserFolder(), QStringLiteral("pp_vu_*.ini")}}) {
        const QDir dir(folder);
        for (const QString& name : dir.entryList({filter}, QDir::Files)) {
            const SafeSettings otherFile(dir.filePath(name));
            const QSettings& other = otherFile.Settings();
            if (other.value("TimeStamp").toString() == strStamp && other.value("DisplayName").toString() == strName &&
                other.value("Category").toString() == strCategory)
                return eAlreadyPresent;
        }
    }
    return eImportable;
}

QString HDRPresetsDockWidget::ImportFiles(const QStringList& paths)
{
    // Files with result 1 to 3 end up in the last list, as faulty.
    QStringList parts[4];  // imported, already present, incompatible, faulty
    for (QString path : paths) {
        // Turns backslashes into slashes so FileName finds the last path part.
        path.replace(QLatin1Char('\\'), QLatin1Char('/'));
        const QString name = FileName(path);
        const int iResult = CheckSettingsImportable(path);
        if (iResult == eImportable) {
            // The copy takes a fresh name of our own: nothing of the file decides where it goes.
            SafeFile::MakeFolders(UserFolder());
            const QString strTarget = createNewPresetFilePath();
            // The bytes that were checked are the bytes copied, by the same non-blocking read.
            const std::optional<QByteArray> data = SafeFile::ReadAll(path, SafeFile::kMaxSettingsBytes);
            if (!data || !SafeFile::WriteAtomically(strTarget, *data)) {
                HDRPresetGroupBox::ReportFailure(this, tr("Die Voreinstellung konnte nicht angelegt werden: %1").arg(strTarget));
                continue;
            }
            // Adds the tile for the new file.
            createNewPresetFromFilePath(strTarget);
            parts[0] << name;
        } else if (iResult == eAlreadyPresent) {
            parts[1] << name;
        } else if (iResult == eNewerVersion) {
            parts[2] << name;
        } else {
            parts[3] << name;
        }
    }
    // One paragraph per non-empty list, with names separated by two spaces and paragraphs by a
    // blank CRLF line; e.g. importing a.ini and a duplicate b.ini gives "Importierte Presets:
    // a.ini  ", a blank line, then "Bereits vorhandene Presets: b.ini  ". No paths gives an empty
    // string.
    const QString headings[4] = {tr("Importierte Presets:"), tr("Bereits vorhandene Presets:"), tr("Inkompatible Presets:"),
                                 tr("Fehlerhafte Presets:")};
    QStringList text;
    for (int i = 0; i < 4; ++i) {
        if (parts[i].isEmpty()) continue;
        QString part = headings[i] + QLatin1Char(' ');
        for (const QString& name : parts[i]) part += name + QStringLiteral("  ");
        text << part;
    }
    return text.join(QStringLiteral("\r\n\r\n"));
}

void HDRPresetsDockWidget::importButtonClicked()
{
    const QString strStart = DialogStartFolder();
    // The hook is asked with bSave false and the start folder in place of the open dialog.
    const QStringList paths = s_FileDialogHook ? s_FileDialogHook(false, strStart)
                                               : QFileDialog::getOpenFileNames(this, tr("Presets importieren"), strStart,
                                                                               QStringLiteral("ini (*.ini)"));
    if (paths.isEmpty()) return;
    const QString text = ImportFiles(paths);
    // Under the hook, the report is not shown in a message box.
    if (s_FileDialogHook) return;
    HDRMessageBox box(this, QMessageBox::Information, tr("Preset Import Messagetitle"), text, QString(), tr("Ok"));
    box.setTextFormat(Qt::PlainText);  // file names are shown as they are
    box.exec();
}

void HDRPresetsDockWidget::exportButtonClicked()
{
    // The last highlighted tile is exported; with none highlighted, nothing happens.
    HDRPresetGroupBox* pSelected = nullptr;
    for (HDRPresetGroupBox* pTile : m_PresetGroupBoxes)
        if (pTile->IsHighlighted()) pSelected = pTile;
    if (!pSelected) return;
    QString strName = pSelected->m_pPostProcessing->GetDisplayNameWithCategory();
    if (strName.isEmpty()) strName = QStringLiteral("MyPreset");
    const QString strProposal = DialogStartFolder() + QLatin1Char('/') + strName;
    // A cancelled save dialog returns an empty string, so the list holds one empty entry; the
    // check below catches both that and an empty list from the hook.
    const QStringList paths = s_FileDialogHook ? s_FileDialogHook(true, strProposal)
                                               : QStringList{QFileDialog::getSaveFileName(this, tr("Preset exportieren"),
                                                                                          strProposal,
                                                                                          QStringLiteral("ini (*.ini)"))};
    if (paths.isEmpty() || paths.first().isEmpty()) return;
    // Writes the selected chain to the chosen path; a failed write is reported to the user.
    if (!pSelected->m_pPostProcessing->ToSettings(paths.first()))
        HDRPresetGroupBox::ReportFailure(this, tr("Die Voreinstellung konnte nicht gespeichert werden: %1").arg(paths.first()));
}
