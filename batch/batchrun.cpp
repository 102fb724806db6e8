/*
 * Holds the batch run's plain helpers: counting the active series of a plan, writing the progress
 * line with its remaining-time estimate, and turning a series title into a file name.
 * ReserveFreeName claims that name in the target folder by creating the file exclusively. Texts
 * are translated in the HDRBatchProcessThread context.
 */
#include "batch/batchrun.h"

#include <QCoreApplication>
#include <QFile>
#include <QFileInfo>

#include "calc/safefile.h"
#include "chains/postprocessing.h"

namespace BatchRun {

namespace {

QString Tr(const char* szText)
{
    return QCoreApplication::translate("HDRBatchProcessThread", szText);
}

// Candidates before the run gives up on a folder that seems to hold every name.
constexpr int MaxCounter = 1000000;

}  // namespace

int SPlan::ActiveCount() const
{
    int n = 0;
    for (const SSeries& s : series) n += s.bActive ? 1 : 0;
    return n;
}

QString ProgressLine(int iDone, int iActive, double dAccumulatedMs)
{
    QString text = QStringLiteral("%1/%2 ").arg(iDone).arg(iActive) + Tr(QT_TRANSLATE_NOOP("HDRBatchProcessThread", "abgeschlossen"));
    if (iDone <= 0) return text;
    // The average time per finished series is extrapolated to the series still to go. Example: 2
    // of 5 done after 90000 ms leaves 90000 * 3 / 2 = 135000 ms, so m = 2 and s = 135 % 60 = 15,
    // and the line ends with "2 Minuten 15 Sekunden".
    const double dRemaining = dAccumulatedMs * double(iActive - iDone) / double(iDone);
    const int m = int(dRemaining / 60000.0);
    const int s = int(dRemaining / 1000.0) % 60;
    // When less than one second remains, the line stops after "abgeschlossen".
    if (m <= 0 && s <= 0) return text;
    text += QStringLiteral(" - ") + Tr(QT_TRANSLATE_NOOP("HDRBatchProcessThread", "geschätze Restzeit")) + QStringLiteral(": ");
    // Singular and plural are separate translated words, and a zero part is left out entirely.
    if (m > 1)
        text += QStringLiteral("%1").arg(m) + QLatin1Char(' ') + Tr(QT_TRANSLATE_NOOP("HDRBatchProcessThread", "Minuten")) + QLatin1Char(' ');
    else if (m == 1)
        text += QStringLiteral("%1").arg(1) + QLatin1Char(' ') + Tr(QT_TRANSLATE_NOOP("HDRBatchProcessThread", "Minute")) + QLatin1Char(' ');
    if (s > 1)
        text += QStringLiteral("%1").arg(s) + QLatin1Char(' ') + Tr(QT_TRANSLATE_NOOP("HDRBatchProcessThread", "Sekunden"));
    else if (s == 1)
        text += QStringLiteral("%1").arg(1) + QLatin1Char(' ') + Tr(QT_TRANSLATE_NOOP("HDRBatchProcessThread", "Sekunde"));
    return text;
}

QString SafeTitle(QString const& strTitle)
{
    QString title = strTitle;
    title.replace(QLatin1Char('/'), QLatin1Char('_'));
    title.replace(QChar(0), QLatin1Char('_'));
    // Slashes and NUL characters become underscores, so "a/b" gives "a_b". An empty title becomes
    // "_", and "." and ".." become "_." and "_..".
    if (title.isEmpty() || title == QLatin1String(".") || title == QLatin1String("..")) title.prepend(QLatin1Char('_'));
    return title;
}

SReservation ReserveFreeName(QString const& strFolder, QString const& strTitle, QString const& strEnding,
                             std::function<void(QString const&)> const& pfnBeforeCreate)
{
    SReservation r;
    const QString title = SafeTitle(strTitle);
    // Counter -1 tries the bare title first. "Sunset" with ".jpg" tries Sunset.jpg, then
    // Sunset_0.jpg, Sunset_1.jpg, and so on.
    for (int counter = -1; counter < MaxCounter; ++counter) {
        const QString name = counter < 0 ? title + strEnding : QStringLiteral("%1_%2%3").arg(title).arg(counter).arg(strEnding);
        const QString path = strFolder + QLatin1Char('/') + name;
        if (pfnBeforeCreate) pfnBeforeCreate(path);
        // Exclusive creation: whoever made the name first keeps it, also a file that
        // appeared a moment ago, and a link is never followed.
        QFile file(path);
        if (file.open(QIODevice::WriteOnly | QIODevice::NewOnly)) {
            file.close();
            // The result replaces this file and keeps its mode: that of any new file.
            SafeFile::ApplyWriteMode(path, SafeFile::ENode::File);
            r.bOk = true;
            r.strFileName = name;
            r.strPath = path;
            return r;
        }
        const QFileInfo info(path);
        // The open failed although nothing, not even a dangling link, is at the path, so the
        // failure is not a name clash. Trying further names would fail the same way.
        if (!info.exists() && !info.isSymLink()) break;  // the folder takes no new file
    }
    // On failure the plain name and path are still filled in, with bOk left false.
    r.strFileName = title + strEnding;
    r.strPath = strFolder + QLatin1Char('/') + r.strFileName;
    return r;
}

}  // namespace BatchRun
