/*
 * Stores dialog folder paths by key in an INI file in the user folder. Reading returns empty while
 * that file does not exist.
 */
#include "app/foldermemory.h"

#include <QFileInfo>
#include <QSettings>

#include "app/bundlepaths.h"

QString FolderMemory::FilePath()
{
    return BundlePaths::UserFolder() + "lastsaveformat.ini";
}

QString FolderMemory::pathToFolderSettings(QString strPath, QString strKey, bool bCutToFolder)
{
    strPath.replace("\\", "/");
    if (bCutToFolder) {
        const qsizetype iCut = strPath.lastIndexOf('/');
        // "C:\a\b.jpg" becomes "C:/a/b.jpg", then "C:/a"; a path without a slash is stored whole.
        if (iCut >= 0) strPath.truncate(iCut);
    }
    QSettings settings(FilePath(), QSettings::IniFormat);
    settings.setValue(strKey, strPath);
    return strPath;
}

QString FolderMemory::pathfromFolderSettings(QString strKey)
{
    if (!QFileInfo::exists(FilePath())) return QString();
    QSettings settings(FilePath(), QSettings::IniFormat);
    return settings.value(strKey).toString();
}
