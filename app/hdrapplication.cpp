/*
 * Turns the command-line arguments into the first pending open request and catches file-open
 * events. Before the main window exists, each event replaces the pending request; afterwards each
 * goes straight to the window.
 */
#include "app/hdrapplication.h"

#include <QDir>
#include <QFileOpenEvent>

#include "app/hdrmainwindow.h"

HDRApplication::HDRApplication(int& argc, char** argv, QString)
    : QApplication(argc, argv)
{
    m_PendingOpenRequest = SOpenRequest::FromArguments(arguments().mid(1), QDir::currentPath());
    m_strPendingRequest = m_PendingOpenRequest.strText;
}

QString HDRApplication::RequestFromArguments(const QStringList& arguments, const QString& strWorkingFolder)
{
    return SOpenRequest::FromArguments(arguments, strWorkingFolder).strText;
}

bool HDRApplication::event(QEvent* pEvent)
{
    if (pEvent->type() == QEvent::FileOpen) {
        const QString strFile = static_cast<QFileOpenEvent*>(pEvent)->file();
        if (g_pHDRMainWindow) {
            g_pHDRMainWindow->ReceiveOpenRequest(strFile);
        } else {
            m_strPendingRequest = strFile;
            m_PendingOpenRequest = SOpenRequest::Parse(strFile);
        }
        // The event is reported as handled in both branches, so the base class never sees it.
        return true;
    }
    return QApplication::event(pEvent);
}
