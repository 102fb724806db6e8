// The decisions of the batch scan that need no window: which files a folder offers and which
// series a freshly loaded image joins. Kept pure so that the rules can be checked by table.
#pragma once

#include <QSize>
#include <QString>
#include <QStringList>
#include <QVector>

#include <atomic>
#include <functional>

namespace BatchGrouping {

// Automatic grouping.
constexpr float DarkestLuminance = 0.01f;    // darker images are dropped
constexpr float BrightestLuminance = 0.95f;  // images at or above are dropped
constexpr float BaseThreshold = 0.5f;
constexpr float BrightBend = 0.8f;
constexpr float DarkBend = 0.2f;
constexpr int LargestSeriesConsidered = 17;  // fuller series take no more images
constexpr float ImmediateMatch = 0.99f;

// One series of the list as the grouping sees it. bPresent is false for a series the user
// removed from view (it keeps its slot so that indices stay valid).
struct SSeriesInfo {
    bool bPresent = true;
    int iCount = 0;
    QSize fullSize;
};

// False for NaN, below DarkestLuminance and at or above BrightestLuminance.
bool AcceptLuminance(float x);
// The score a series must beat for an image of mean luminance x.
float Threshold(float x);

// The series (index into the list) that receives an image of mean luminance x, or -1 for a
// new series. Series are visited from the last to the first; score(i) is asked only for
// present series of at most LargestSeriesConsidered images.
int ChooseAutomatic(float x, QVector<SSeriesInfo> const& series, std::function<float(int)> const& score);

// Fixed grouping of N images a series: the last present series with fewer than N images and
// the image's size, or -1 for a new series.
int ChooseFixed(int iImagesPerSeries, QVector<SSeriesInfo> const& series, QSize imageSize);

// Files of a folder for the scan. Recursive: every regular file below the folder (symlinked
// folders are not followed), full paths sorted case-insensitively. Otherwise the folder's
// regular files whose names contain a "." in name order. FIFOs, sockets and devices are never
// listed. A set cancel flag ends the walk early with an empty list.
QStringList ListFolder(QString const& strFolder, bool bRecursive, std::atomic<bool> const* pCancel = nullptr);

// The lower-cased first text sorts before the lower-cased second.
bool CaseInsensitiveLessThan(QString const& s1, QString const& s2);

}  // namespace BatchGrouping
