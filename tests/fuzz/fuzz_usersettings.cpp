// The small per-user and bundle INI files: "shortcuts.ini" (every group and key looked up),
// "language.ini" (the locale chosen from it is always a supported one) and
// "lastsaveformat.ini" (format code and remembered folder). The first input byte picks the
// file, the rest is its content.
#include <QAction>
#include <QKeySequence>

#include <cstdlib>

#include "services/bundlepaths.h"
#include "services/foldermemory.h"
#include "app/hdrmainwindow.h"
#include "services/options.h"
#include "services/shortcuts.h"
#include "widgetapp.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    if (size < 1) return 0;
    fuzz::InitWidgets();
    const QByteArray content = fuzz::Bytes(data + 1, size - 1);
    switch (data[0] % 3) {
    case 0: {
        const QString path = fuzz::Home() + "/shortcuts.ini";
        if (!fuzz::WriteFile(path, content)) return 0;
        HDRShortcutFile file(path);
        QAction action;
        for (const QString& group : HDRShortcutFile::Groups()) {
            file.SetGroup(group);
            for (const QString& key : HDRShortcutFile::GroupKeys(group)) {
                QKeySequence sequence;
                file.Lookup(key, &sequence);
                file.setShortcut(&action, key);
            }
        }
        break;
    }
    case 1: {
        const QString path = COptions::LanguageFilePath();
        if (!path.startsWith(fuzz::Home())) std::abort();
        if (!fuzz::WriteFile(path, content)) return 0;
        COptions::getInstance()->init();
        if (!COptions::CheckValidLocale(COptions::getInstance()->GetLocale())) std::abort();
        break;
    }
    default: {
        const QString path = FolderMemory::FilePath();
        if (!path.startsWith(fuzz::Home())) std::abort();
        if (!fuzz::WriteFile(path, content)) return 0;
        HDRMainWindow::LastSavedFormat();
        FolderMemory::pathfromFolderSettings(QStringLiteral("lastDialogPath"));
        QFile file(path);
        if (!file.open(QIODevice::ReadOnly) || file.readAll() != content) std::abort();
        break;
    }
    }
    // The user's preset and "options.ini" are not this reader's to change.
    if (!fuzz::UserFilesKept()) std::abort();
    return 0;
}
