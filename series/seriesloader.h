// How files and synthetic exposures enter a series: the loading road from paths to a
// prepared, aligned and fused series, one loaded file at a time, and exposures re-exposed
// from the master. The series owns its loader and answers for it.
#pragma once

#include <QString>
#include <QVector>

#include <FreeImage.h>

class CExposure;
class CExposureSeries;

// One file handed to a series: path, the bitmap once loaded (null before), and the average
// luminance of a RAW file's embedded preview (-1 when there is none).
struct SExposure {
    QString strPath;
    FIBITMAP* pBitmap = nullptr;
    float fPreviewLuminance = -1.0f;
};
using VecSExp = QVector<SExposure>;

class CSeriesLoader {
public:
    explicit CSeriesLoader(CExposureSeries& series) : m_Series(series) {}
    CSeriesLoader(CSeriesLoader const&) = delete;
    CSeriesLoader& operator=(CSeriesLoader const&) = delete;

    // See CExposureSeries::Add, AddSynthetic and AddSeries.
    bool Add(SExposure const& file);
    bool AddSynthetic(CExposure* pExposure, float fExposureValue, bool bAppend, bool bFuse);
    void AddSeries(VecSExp& files);

private:
    CExposureSeries& m_Series;
};
