// The batch run's plain parts: what the run takes from the window when it starts, the free
// output name, and the progress line with the estimate of the remaining time.
#pragma once

#include <QString>
#include <QVector>

#include <functional>
#include <memory>

#include "series/exposureseries.h"
#include "series/preparationsettings.h"

class CPostProcessing;

namespace BatchRun {

// One series of the list as the run sees it.
struct SSeries {
    bool bActive = false;
    QString strTitle;
    VecSExp files;  // paths only
};

// Everything the run needs, copied on the GUI thread when it starts: the worker reads no
// widget, and changing the window afterwards changes no output.
struct SPlan {
    QVector<SSeries> series;  // in list order
    QString strFolder;        // the target folder, no trailing "/"
    QString strEnding;        // ".jpg", ...
    QString strKernel;
    float pfParameters[9][16] = {};
    // A copy of the chosen chain; null: the fused picture is written.
    std::shared_ptr<CPostProcessing> pChain;
    SPreparationSettings preparation;

    int ActiveCount() const;
};

// The progress line after a series: "%1/%2 abgeschlossen", then the remaining time
// accumulated * (active - done) / done in whole minutes and seconds when there is any.
// Translated in the context "HDRBatchProcessThread".
QString ProgressLine(int iDone, int iActive, double dAccumulatedMs);

// A title as a file name: no folder separators, never "." or "..".
QString SafeTitle(QString const& strTitle);

struct SReservation {
    bool bOk = false;
    QString strFileName;  // title + ending or "%1_%2%3" with the counter
    QString strPath;      // folder + "/" + file name
};

// Reserves the first free name of title + ending, title_0 + ending, title_1 + ending, ... in
// the folder by creating the file exclusively (an empty file is left behind). A name that
// exists is never touched. Fails when the folder does not take a new file at all.
// pfnBeforeCreate (test seam) runs with each candidate path just before it is created.
SReservation ReserveFreeName(QString const& strFolder, QString const& strTitle, QString const& strEnding,
                             std::function<void(QString const&)> const& pfnBeforeCreate = {});

}  // namespace BatchRun
