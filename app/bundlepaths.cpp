/*
 * Resolves the bundle folder, which is the parent of the executable's folder unless an override is
 * set, and the folders below it, plus a user folder under home. A mutex guards the override.
 */
#include "app/bundlepaths.h"

#include <QCoreApplication>
#include <QDir>
#include <QMutex>
#include <QMutexLocker>

namespace {

QMutex s_OverrideMutex;
QString s_strOverride;

}  // namespace

QString BundlePaths::BundleFolder()
{
    {
        QMutexLocker lock(&s_OverrideMutex);
        if (!s_strOverride.isEmpty()) return s_strOverride;
    }
    const QString strApp = QCoreApplication::applicationDirPath();
    const qsizetype iCut = strApp.lastIndexOf('/');
    // "/x/bin" yields "/x"; a path without a slash is returned whole.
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
