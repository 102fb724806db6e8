// What "nothing changed in this folder" compares: the bytes of every file under it, hidden
// ones too, by relative path.
#pragma once

#include <QByteArray>
#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QMap>
#include <QString>

inline QMap<QString, QByteArray> Snapshot(const QString& strFolder)
{
    QMap<QString, QByteArray> files;
    QDirIterator it(strFolder, QDir::Files | QDir::Hidden | QDir::NoDotAndDotDot, QDirIterator::Subdirectories);
    while (it.hasNext()) {
        const QString strPath = it.next();
        QFile file(strPath);
        files.insert(QDir(strFolder).relativeFilePath(strPath), file.open(QIODevice::ReadOnly) ? file.readAll() : "?");
    }
    return files;
}
