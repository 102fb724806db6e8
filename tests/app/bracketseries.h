// A small bracket of the synthetic scene loaded into the session's series, fused once: what a
// workflow test needs of a real series. The series refuses pictures under 500 px a side.
#pragma once

#include <QDir>
#include <QString>
#include <QTemporaryDir>

#include "bracketscene.h"
#include "calc/KQ_calc.h"
#include "series/exposureseries.h"
#include "services/seriesoptions.h"
#include "session/projectsession.h"
#include "testutil.h"

namespace bracketseries {

// Three JPEG exposures (-1.5, 0, +1.5 EV) of width x height into the session's new series;
// false when a file could not be written or the series holds no fused result.
inline bool Load(CProjectSession& session, const QTemporaryDir& dir, int width = 600, int height = 500)
{
    kqtest::InitLibrary();
    CProgramSeriesOptions::InstallInstance();
    VecSExp files;
    const double evs[3] = {-1.5, 0.0, 1.5};
    for (int i = 0; i < 3; ++i) {
        const QString strPath = QDir(dir.path()).filePath(QString("b%1.jpg").arg(i));
        if (!bracketscene::Write(QFile::encodeName(strPath).toStdString(), "jpg", width, height, evs[i]))
            return false;
        files.append(SExposure{strPath});
    }
    CExposureSeries& series = session.NewSeries();
    SPreparationSettings quiet;
    quiet.bColorSpace = false;
    quiet.bWhiteBalance = false;
    quiet.bAlignment = false;
    quiet.bOptimize = false;
    quiet.bDeGhost = false;
    series.SetPreparationSettings(quiet);
    series.m_KernelName = "KQ_calcPixelHDRaverage";
    series.AddSeries(files);
    return series.m_Exposures.size() >= 3 && series.m_pPreviewBuffer;
}

}  // namespace bracketseries
