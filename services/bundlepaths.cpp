/*
 * Resolves the program's folders from the executable's location. A mutex-guarded override, when it
 * is not empty, replaces the computed bundle folder for every later call.
 */
#include "services/bundlepaths.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QMutex>
#include <QMutexLocker>

namespace {

QMutex s_OverrideMutex;
QString s_strOverride;

QString ExecutableFolder()
{
    if (QCoreApplication::instance()) return QCoreApplication::applicationDirPath();
    // Before the application object exists (tools, tests): the running executable's folder.
    return QFileInfo(QStringLiteral("/proc/self/exe")).canonicalPath();
}

}  // namespace

QString BundlePaths::BundleFolder()
{
    {
        QMutexLocker lock(&s_OverrideMutex);
        // The lock covers only the override; the executable's folder is computed after it is
        // released.
        if (!s_strOverride.isEmpty()) return s_strOverride;
    }
    const QString strApp = ExecutableFolder();
    // Example: an executable folder "/a/b/bin" gives "/a/b". A folder text without "/" is returned
    // whole.
    const qsizetype iCut = strApp.lastIndexOf('/');
    return iCut >= 0 ? strApp.left(iCut) : strApp;
}

QString BundlePaths::Folder(const QString& strName)
{
    return BundleFolder() + "/" + strName + "/";
}

QString BundlePaths::UserFolder()
{
    return QDir::homePath() + "/Brivanto/";
}

void BundlePaths::SetBundleFolderOverride(const QString& strFolder)
{
    QMutexLocker lock(&s_OverrideMutex);
    s_strOverride = strFolder;
}
