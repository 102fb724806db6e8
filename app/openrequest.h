// Open requests: what a file-open text or the command line asks the main window to open.
#pragma once

#include <QString>
#include <QStringList>

// What an open request asks for. A request text of the operating system (one string) is read
// by a case-sensitive grammar: the marker "-rawdevelopment " anywhere, a project ending in
// ".Brivanto", one image or a list of images ending in ".jpg", ".tiff", ".tif" or ".ppm".
struct SOpenRequest {
    enum EKind { eNothing, eProject, eImage, eImageList };
    EKind eKind = eNothing;
    bool bRawDevelopment = false;
    QString strPath;        // project or single image
    QStringList listPaths;  // image list
    // The text the "Command Line Load:" line shows (after a project it is empty).
    QString strLoadText;

    static SOpenRequest Parse(QString strText);
    // The command line's arguments, each one path (relative ones made absolute against the
    // folder); the argument "-rawdevelopment" sets the marker. One path ending in ".Brivanto"
    // is a project, one other path an image, several paths a list. strText is the request as
    // one text (the marker first, the paths joined by blanks), for the log.
    static SOpenRequest FromArguments(const QStringList& arguments, const QString& strWorkingFolder);
    QString strText;
};
