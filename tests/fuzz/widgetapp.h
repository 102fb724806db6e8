// The widget targets' application: offscreen QApplication, library set up for the CPU.
#pragma once

#include <QApplication>
#include <QDir>
#include <QFile>

#include "services/bundlepaths.h"

#include "calc/KQ_calc.h"
#include "fuzzutil.h"

namespace fuzz {

// Files of the user's that a reader of another file must leave alone: a preset and
// "options.ini" in the user folder, written once with fixed bytes.
inline const QStringList& UserFiles()
{
    static const QStringList s_Names{QStringLiteral("pp_vu_000001.ini"), QStringLiteral("options.ini")};
    return s_Names;
}

inline QByteArray UserFileBytes(const QString& name)
{
    return "[General]\nTimeStamp=1700000000\nDisplayName=Eigen\nCategory=user\n; " + name.toUtf8() + "\n";
}

inline void WriteUserFiles()
{
    QDir().mkpath(BundlePaths::UserFolder());
    for (const QString& name : UserFiles()) WriteFile(BundlePaths::UserFolder() + name, UserFileBytes(name));
}

// True while the user's files hold the bytes they were written with.
inline bool UserFilesKept()
{
    for (const QString& name : UserFiles()) {
        QFile file(BundlePaths::UserFolder() + name);
        if (!file.open(QIODevice::ReadOnly) || file.readAll() != UserFileBytes(name)) return false;
    }
    return true;
}

inline void InitWidgets()
{
    static bool s_bDone = false;
    if (s_bDone) return;
    EnsureApp<QApplication>();
    KQ_UI_Init("", 2);
    KQ_UI_SetCalcMode(KQ_CALCMODE_CPU);
    KQ_UI_SetCalcForceMode(KQ_CALCMODE_CPU);
    WriteUserFiles();
    s_bDone = true;
}

}  // namespace fuzz
