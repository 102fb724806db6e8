#include "app/hdrapplication.h"

#include <QDir>
#include <QFileOpenEvent>

#include "app/hdrmainwindow.h"

HDRApplication::HDRApplication(int& argc, char** argv, QString)
    : QApplication(argc, argv)
{
    m_strPendingRequest = RequestFromArguments(arguments().mid(1), QDir::currentPath());
}

QString HDRApplication::RequestFromArguments(const QStringList& arguments, const QString& strWorkingFolder)
{
    QStringList parts;
    bool bRawDevelopment = false;
    const QDir working(strWorkingFolder);
    for (const QString& strArgument : arguments) {
        if (strArgument.isEmpty()) continue;
        if (strArgument == "-rawdevelopment")
            bRawDevelopment = true;
        else
            parts.append(QDir::cleanPath(working.absoluteFilePath(strArgument)));
    }
    // The marker keeps its trailing blank wherever it was given.
    return (bRawDevelopment ? QString("-rawdevelopment ") : QString()) + parts.join(' ');
}

bool HDRApplication::event(QEvent* pEvent)
{
    if (pEvent->type() == QEvent::FileOpen) {
        const QString strFile = static_cast<QFileOpenEvent*>(pEvent)->file();
        if (g_pHDRMainWindow)
            g_pHDRMainWindow->ReceiveOpenRequest(strFile);
        else
            m_strPendingRequest = strFile;
        return true;
    }
    return QApplication::event(pEvent);
}
