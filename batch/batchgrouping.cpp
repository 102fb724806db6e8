#include "batch/batchgrouping.h"

#include <QDir>
#include <QDirIterator>
#include <QFileInfo>

#include <algorithm>
#include <cmath>

namespace BatchGrouping {

bool AcceptLuminance(float x)
{
    if (std::isnan(x)) return false;
    return x >= DarkestLuminance && x < BrightestLuminance;
}

float Threshold(float x)
{
    float t = BaseThreshold;
    if (x >= BrightBend) t = BaseThreshold - std::fabs(x - BrightBend);
    if (x <= DarkBend) t = t - std::fabs(x - DarkBend);
    return t;
}

int ChooseAutomatic(float x, QVector<SSeriesInfo> const& series, std::function<float(int)> const& score)
{
    float t = Threshold(x);
    int iBest = -1;
    for (int i = series.size() - 1; i >= 0; --i) {
        const SSeriesInfo& s = series[i];
        if (!s.bPresent || s.iCount > LargestSeriesConsidered) continue;
        const float m = score(i);
        if (m >= ImmediateMatch) return i;
        if (m > t) {
            t = m;
            iBest = i;
        }
    }
    return iBest;
}

int ChooseFixed(int iImagesPerSeries, QVector<SSeriesInfo> const& series, QSize imageSize)
{
    for (int i = series.size() - 1; i >= 0; --i) {
        const SSeriesInfo& s = series[i];
        if (!s.bPresent) continue;
        if (s.iCount < iImagesPerSeries && s.fullSize == imageSize) return i;
    }
    return -1;
}

bool CaseInsensitiveLessThan(QString const& s1, QString const& s2)
{
    return s1.toLower() < s2.toLower();
}

namespace {

// Regular files only: a FIFO would block the reader, a device is no picture. The check uses
// the entry itself; a symlink to a regular file counts as that file.
bool IsRegularFile(QFileInfo const& info)
{
    return info.isFile() && !info.isDir();
}

bool Cancelled(std::atomic<bool> const* pCancel)
{
    return pCancel && pCancel->load(std::memory_order_relaxed);
}

}  // namespace

QStringList ListFolder(QString const& strFolder, bool bRecursive, std::atomic<bool> const* pCancel)
{
    QStringList files;
    if (strFolder.isEmpty()) return files;
    if (bRecursive) {
        // QDir::System stays out of the filter, so FIFOs, sockets and devices are skipped; the
        // iterator does not follow symlinked folders, so a link cycle cannot trap the walk.
        QDirIterator it(QDir(strFolder).absolutePath(), QDir::Files | QDir::Hidden | QDir::NoDotAndDotDot,
                        QDirIterator::Subdirectories);
        while (it.hasNext()) {
            if (Cancelled(pCancel)) return {};
            it.next();
            const QFileInfo info = it.fileInfo();
            if (IsRegularFile(info)) files.append(info.filePath());
        }
        std::sort(files.begin(), files.end(), CaseInsensitiveLessThan);
    } else {
        const QDir dir(strFolder);
        const QFileInfoList entries = dir.entryInfoList(QStringList{QStringLiteral("*.*")},
                                                        QDir::Files | QDir::Hidden | QDir::NoDotAndDotDot, QDir::Name);
        for (const QFileInfo& info : entries) {
            if (Cancelled(pCancel)) return {};
            if (IsRegularFile(info)) files.append(strFolder + QLatin1Char('/') + info.fileName());
        }
    }
    return files;
}

}  // namespace BatchGrouping
