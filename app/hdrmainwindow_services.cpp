// Small services of the main window: effect textures, help, homepage, the settings windows,
// the frame-colour text and the folder memory of the file dialogs.
#include <QAction>
#include <QDesktopServices>
#include <QDialog>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QMessageBox>
#include <QUrl>

#include <algorithm>
#include <cstring>
#include <iostream>

#include "calc/KQ_calc.h"
#include "calc/safefile.h"
#include "services/bundlepaths.h"
#include "services/foldermemory.h"
#include "app/hdrmainwindow.h"
#include "widgets/modalanswer.h"
#include "services/options.h"
#include "dialogs/hdroptionswindow.h"
#include "widgets/hdrdialogs.h"

namespace {

struct STexture {
    const char* szFile;
    int iWidth;
    int iHeight;
};

// Slot order: moon, glass structure, cubes, cloth 1..7, cracks 1..7, paper 1..7.
constexpr STexture g_Textures[24] = {
    {"moon.dat", 1000, 1000},    {"structure.dat", 993, 993}, {"cubes.dat", 512, 512},
    {"Fabric01.dat", 512, 512},  {"Fabric02.dat", 512, 512},  {"Fabric03.dat", 512, 512},
    {"Fabric04.dat", 512, 512},  {"Fabric05.dat", 512, 512},  {"Fabric06.dat", 512, 512},
    {"Fabric07.dat", 512, 512},  {"crack01.dat", 512, 512},   {"crack02.dat", 512, 512},
    {"crack03.dat", 512, 512},   {"crack04.dat", 512, 512},   {"crack05.dat", 512, 512},
    {"crack06.dat", 512, 512},   {"crack07.dat", 512, 512},   {"paper01.dat", 512, 512},
    {"paper02.dat", 512, 512},   {"paper03.dat", 512, 512},   {"paper04.dat", 512, 512},
    {"paper05.dat", 512, 512},   {"paper06.dat", 512, 512},   {"paper07.dat", 512, 512},
};

}  // namespace

void HDRMainWindow::LoadTexture(const QString& strFileName, int iSlot, int iWidth, int iHeight, int iBytesPerPixel)
{
    // The slot starts zero-filled, so a missing or short file leaves zeros behind its data.
    KQ_UI_AllocTextureData(iSlot, iWidth, iHeight, iBytesPerPixel);
    const QString strPath = BundlePaths::BundleFolder() + "/textures/" + strFileName;
    // Only a regular file, and never more than the slot holds: a FIFO would block start-up
    // and an oversized file would be read whole for nothing.
    QFile file;
    if (!SafeFile::OpenForReading(file, strPath)) return;
    void* pSlot = KQ_UI_GetTexturePointer(iSlot);
    if (!pSlot) return;
    const qint64 iSlotBytes = qint64(iWidth) * iHeight * iBytesPerPixel;
    const QByteArray data = file.read(iSlotBytes);
    std::memcpy(pSlot, data.constData(), size_t(std::min<qint64>(data.size(), iSlotBytes)));
}

void HDRMainWindow::LoadTextures()
{
    for (int i = 0; i < 24; ++i)
        LoadTexture(QString::fromLatin1(g_Textures[i].szFile), i, g_Textures[i].iWidth, g_Textures[i].iHeight, 6);
}

QString HDRMainWindow::HelpFilePath(const QString& strLocale)
{
    return BundlePaths::BundleFolder() + "/help/" + QString("help%1_" + strLocale + ".pdf").arg(2);
}

void HDRMainWindow::help()
{
    const QString strPath = HelpFilePath(COptions::getInstance()->GetLocale());
    std::cout << "Öffne: " << strPath.toStdString() << std::endl;
    // A missing guide, or one no program of the desktop opens, is said, naming the file.
    OpenOrSay(QUrl::fromLocalFile(strPath), QFileInfo(strPath).isFile(), tr("Die Hilfe konnte nicht geöffnet werden."),
              QDir::toNativeSeparators(strPath));
}

void HDRMainWindow::homepage()
{
    // The address is part of the translation; only a complete web address is handed on.
    const QString strAddress = tr("Homepage URL");
    const QUrl url(strAddress);
    OpenOrSay(url, url.isValid() && (url.scheme() == "https" || url.scheme() == "http"),
              tr("Die Homepage konnte nicht geöffnet werden."), strAddress);
}

void HDRMainWindow::OpenOrSay(const QUrl& url, bool bUsable, const QString& strFailure, const QString& strShown)
{
    if (bUsable && (m_OpenUrl ? m_OpenUrl(url) : QDesktopServices::openUrl(url))) return;
    HDRMessageBox box(this, QMessageBox::Warning, tr("Warnung"), strFailure, QString(), tr("Ok"));
    box.setInformativeText(strShown);
    ModalAnswer::Exec(box);
}

void HDRMainWindow::about()
{
    if (QDialog* pWindow = m_pSubWindows[eAboutWindow]) pWindow->exec();
}

void HDRMainWindow::rawDevelopment()
{
    if (QDialog* pWindow = m_pSubWindows[eRawWindow]) pWindow->exec();
}

void HDRMainWindow::properties()
{
    if (!m_pOptionsWindow) return;
    m_pOptionsWindow->exec();
    // Applied options change the fused result only when a series exists; its recomputation
    // and the refresh of the HDR display or the preset tiles come with the series display.
    if (!m_Session.Series() || !m_pOptionsWindow->m_bApplied) return;
}

void HDRMainWindow::frameColorClicked(bool bAmbient)
{
    frameColorAct->setText(bAmbient ? tr("Rahmenfarbe: Ambient") : tr("Rahmenfarbe: Graukarte"));
}

QString HDRMainWindow::pathToFolderSettings(QString strPath, QString strKey, bool bCutToFolder)
{
    return FolderMemory::pathToFolderSettings(std::move(strPath), std::move(strKey), bCutToFolder);
}

QString HDRMainWindow::pathfromFolderSettings(QString strKey)
{
    return FolderMemory::pathfromFolderSettings(std::move(strKey));
}
