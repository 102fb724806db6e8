/*
 * Resolves the program bundle's folders from the running executable's location. The settings
 * folder can be redirected by an override guarded by a mutex, so it may be set while other threads
 * read it.
 */
#include "postprocessing/bundlepaths.h"

#include <QCoreApplication>
#include <QFileInfo>
#include <QMutex>
#include <QMutexLocker>

static QMutex s_OverrideMutex;
static QString s_strSettingsOverride;

static QString ExecutableFolder()
{
    if (QCoreApplication::instance()) return QCoreApplication::applicationDirPath();
    // Before the application object exists (tools, tests): the running executable's folder.
    return QFileInfo(QStringLiteral("/proc/self/exe")).canonicalPath();
}

QString BundleFolder()
{
    const QString strApp = ExecutableFolder();
    // /opt/app/bin gives /opt/app; a path without "/" is returned unchanged.
    const int iCut = strApp.lastIndexOf('/');
    return iCut >= 0 ? strApp.left(iCut) : strApp;
}

QString BundleSettingsFolder()
{
    {
        QMutexLocker lock(&s_OverrideMutex);
        // The lock covers only the override read; the bundle path is built outside it.
        if (!s_strSettingsOverride.isEmpty()) return s_strSettingsOverride;
    }
    return BundleFolder() + QStringLiteral("/settings");
}

QString BundleSettingsPath(const QString& fileName)
{
    return BundleSettingsFolder() + '/' + fileName;
}

void SetBundleSettingsFolderOverride(const QString& folder)
{
    QMutexLocker lock(&s_OverrideMutex);
    s_strSettingsOverride = folder;
}
