// Open requests: a project, one image or a list of images, optionally with the RAW
// development window shown before the load.
#include <QDir>
#include <QTimer>

#include <iostream>

#include "calc/KQ_calc.h"
#include "app/hdrmainwindow.h"
#include "dialogs/hdrrawdevelopmentwindow.h"

namespace {

const QString g_strRawMarker = QStringLiteral("-rawdevelopment ");
const QString g_strProjectSuffix = QStringLiteral(".Brivanto");

// A suffix ends a path only at the end of the text or before a separator; a character that
// can continue a file or folder name ("x.jpg_old/", "a.jpgs/") does not separate.
bool EndsPathAt(const QString& strText, qsizetype iEnd)
{
    if (iEnd >= strText.size()) return true;
    const QChar c = strText.at(iEnd);
    return !(c.isLetterOrNumber() || c == '/' || c == '\\' || c == '.' || c == '_' || c == '-' || c == '~');
}

QList<qsizetype> PathEnds(const QString& strText, const QString& strSuffix)
{
    QList<qsizetype> ends;
    for (qsizetype i = strText.indexOf(strSuffix); i >= 0; i = strText.indexOf(strSuffix, i + 1)) {
        const qsizetype iEnd = i + strSuffix.size();
        if (EndsPathAt(strText, iEnd)) ends.append(iEnd);
    }
    return ends;
}

}  // namespace

SOpenRequest SOpenRequest::Parse(QString strText)
{
    SOpenRequest request;
    if (strText.isEmpty()) return request;

    request.bRawDevelopment = strText.contains(g_strRawMarker);
    if (request.bRawDevelopment) strText.remove(g_strRawMarker);

    if (strText.endsWith(g_strProjectSuffix)) {
        strText.replace('\\', '/');
        request.eKind = eProject;
        request.strPath = strText;
        strText.clear();
    }
    request.strLoadText = strText;

    for (const char* szSuffix : {".jpg", ".tiff", ".tif", ".ppm"}) {
        const QString strSuffix = QString::fromLatin1(szSuffix);
        const QList<qsizetype> ends = PathEnds(strText, strSuffix);
        if (ends.size() == 1 && strText.endsWith(strSuffix)) {
            strText.replace('\\', '/');
            request.eKind = eImage;
            request.strPath = strText;
            strText.clear();
        } else if (ends.size() > 1) {
            // Each path runs to its suffix; the one character after it separates.
            qsizetype iStart = 0;
            for (qsizetype iEnd : ends) {
                request.listPaths.append(strText.mid(iStart, iEnd - iStart));
                iStart = iEnd + 1;
            }
            request.eKind = eImageList;
            strText.clear();
        }
    }
    return request;
}

SOpenRequest SOpenRequest::FromArguments(const QStringList& arguments, const QString& strWorkingFolder)
{
    SOpenRequest request;
    const QDir working(strWorkingFolder);
    QStringList paths;
    for (const QString& strArgument : arguments) {
        if (strArgument.isEmpty()) continue;
        if (strArgument == QLatin1String("-rawdevelopment"))
            request.bRawDevelopment = true;
        else
            paths.append(QDir::cleanPath(working.absoluteFilePath(strArgument)));
    }
    // The marker keeps its trailing blank wherever it was given.
    request.strText = (request.bRawDevelopment ? g_strRawMarker : QString()) + paths.join(' ');
    request.strLoadText = paths.join(' ');
    // Each argument is one path, whatever its ending: a path the loader cannot read is named
    // by the load.
    if (paths.size() == 1 && paths.first().endsWith(g_strProjectSuffix)) {
        request.eKind = eProject;
        request.strPath = paths.first();
        request.strLoadText.clear();
    } else if (paths.size() == 1) {
        request.eKind = eImage;
        request.strPath = paths.first();
    } else if (paths.size() > 1) {
        request.eKind = eImageList;
        request.listPaths = paths;
    }
    return request;
}

HDRMainWindow::BusyScope::BusyScope(HDRMainWindow* pWindow) : m_Token(pWindow->m_Session.Busy()) {}

HDRMainWindow::BusyScope::~BusyScope() = default;

void HDRMainWindow::SessionIdle()
{
    if (!m_QueuedRequests.isEmpty()) QTimer::singleShot(0, this, &HDRMainWindow::DrainQueuedRequests);
}

void HDRMainWindow::ReceiveOpenRequest(const QString& strText)
{
    if (IsBusy()) {
        m_QueuedRequests.append(strText);
        return;
    }
    InterpretReceivedMessage(strText);
}

void HDRMainWindow::DrainQueuedRequests()
{
    if (IsBusy() || m_QueuedRequests.isEmpty()) return;
    InterpretReceivedMessage(m_QueuedRequests.takeFirst());
}

void HDRMainWindow::receiveMessage(QString strText)
{
    std::cout << "Message received: " << strText.toStdString() << std::endl;
    ReceiveOpenRequest(strText);
}

void HDRMainWindow::InterpretReceivedMessage(QString strText)
{
    InterpretOpenRequest(SOpenRequest::Parse(strText));
}

void HDRMainWindow::InterpretOpenRequest(const SOpenRequest& request)
{
    // The loads pump events; requests that arrive meanwhile wait for this one.
    BusyScope busy(this);

    // A request that replaces a modified project asks to save it when asking is on.
    const int iRawDevOnLoad = KQ_UI_GetRawDevOnLoadMode();

    if (request.eKind != SOpenRequest::eNothing || request.bRawDevelopment || !request.strLoadText.isEmpty()) {
        const int iSuppressSynthetics = KQ_UI_GetSuppressAutoSyntheticsMode();
        KQ_UI_SetSuppressAutoSyntheticsMode(1);

        // Without the marker the load uses none of the RAW window's development groups.
        KQ_UI_SetRawDevOnLoadMode(request.bRawDevelopment ? 1 : 0);
        HDRRAWDevelopmentWindow* pRaw = m_pRAWDevelopmentWindow;
        if (pRaw && !request.bRawDevelopment) {
            pRaw->rememberGroupboxStates();
            pRaw->disableAllGroupboxStates();
        }

        if (request.eKind == SOpenRequest::eProject) {
            std::cout << "OpenProject: " << request.strPath.toStdString() << std::endl;
            if (m_RequestTargets.openProject) m_RequestTargets.openProject(request.strPath);
        }
        std::cout << "Command Line Load:" << request.strLoadText.toStdString() << std::endl;
        if (request.eKind == SOpenRequest::eImage && m_RequestTargets.loadImage)
            m_RequestTargets.loadImage(request.strPath);
        else if (request.eKind == SOpenRequest::eImageList && m_RequestTargets.loadExposureLatitude)
            m_RequestTargets.loadExposureLatitude(request.listPaths);

        KQ_UI_SetSuppressAutoSyntheticsMode(iSuppressSynthetics);
        if (pRaw && !request.bRawDevelopment) pRaw->recoverGroupboxStates();
    }

    KQ_UI_SetRawDevOnLoadMode(iRawDevOnLoad);
}
