/*
 * Stores and reads a path under a key in the per-user "lastsaveformat.ini" through SafeSettings,
 * with separators made "/" and the path optionally cut to its folder.
 */
#include "services/foldermemory.h"

#include <QFileInfo>
#include <QSettings>

#include "services/bundlepaths.h"
#include "calc/safefile.h"

QString FolderMemory::FilePath()
{
    return BundlePaths::UserFolder() + "lastsaveformat.ini";
}

QString FolderMemory::pathToFolderSettings(QString strPath, QString strKey, bool bCutToFolder)
{
    // Example: "C:\pics\a.jpg" with bCutToFolder becomes "C:/pics/a.jpg", then "C:/pics". That
    // text is returned whatever Save reports.
    strPath.replace("\\", "/");
    if (bCutToFolder) {
        const qsizetype iCut = strPath.lastIndexOf('/');
        if (iCut >= 0) strPath.truncate(iCut);
    }
    SafeSettings settings(FilePath());
    settings.Settings().setValue(strKey, strPath);
    settings.Save();
    return strPath;
}

QString FolderMemory::pathfromFolderSettings(QString strKey)
{
    const SafeSettings settings(FilePath());
    return settings.Settings().value(strKey).toString();
}
