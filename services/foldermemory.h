// Folder memory of the file dialogs: the folder of the last confirmed dialog is kept in the
// per-user "lastsaveformat.ini" (every caller uses the key "lastDialogPath") and proposed as
// the start folder of the next one. The main window offers these two to the whole program.
#pragma once

#include <QString>

namespace FolderMemory {

// "lastsaveformat.ini" in the per-user folder (shared with the result format code).
QString FilePath();

// Stores the path under the key with "/" separators, cut to its folder when bCutToFolder
// is set (a text without "/" stays whole); returns the text stored.
QString pathToFolderSettings(QString strPath, QString strKey, bool bCutToFolder);

// The text stored under the key, or empty; reading never creates the file.
QString pathfromFolderSettings(QString strKey);

}  // namespace FolderMemory
