// The series' data files ("CMap%04i.dat", "MWMap%04i.dat"), raw and compressed. The first
// input byte picks the mode (bit 0) and the file (bits 1-3); the rest replaces that file in a
// copy of a good project's data folder. A damaged picture refuses the load and leaves nothing;
// a damaged map counts as missing (a neutral map) and the load is partial.
#include <cstdlib>

#include "seriesproject.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    if (size < 1) return 0;
    const int iCompressed = data[0] & 1;
    const int iFile = (data[0] >> 1) & 7;
    const fuzz::SSavedProject& saved = fuzz::SavedProject(iCompressed);
    KQ_UI_SetBufferCompressionMode(iCompressed);

    const QString work = fuzz::Home() + "/work.data";
    QDir(work).removeRecursively();
    QDir().mkpath(work);
    for (const QString& name : QDir(saved.strData).entryList(QDir::Files))
        QFile::copy(saved.strData + "/" + name, work + "/" + name);
    // Two pictures (the loaded exposures) and three manual maps.
    const QString target = iFile < 2 ? CSeriesProjectStore::PictureFileName(work, iFile)
                                     : CSeriesProjectStore::MapFileName(work, (iFile - 2) % 3);
    if (!fuzz::WriteFile(target, fuzz::Bytes(data + 1, size - 1))) return 0;

    CExposureSeries series;
    QSettings settings(saved.strIni, QSettings::IniFormat);
    const bool bLoaded = IProject::Load(settings, work);
    const bool bKept = series.m_Exposures.size() == 3 && series.m_pMaster;
    if (bLoaded) {
        if (!bKept) std::abort();
    } else if (iFile < 2) {
        // A picture that does not read leaves nothing.
        if (!series.m_Exposures.isEmpty() || series.m_pMaster) std::abort();
    } else {
        // A map that does not read counts as missing: every exposure stays, that one's map
        // neutral.
        if (!bKept) std::abort();
        const CExposure* e = series.m_Exposures[(iFile - 2) % 3];
        const qint64 pixels = (qint64)e->m_iWidth * e->m_iHeight;
        for (qint64 i = 0; i < pixels; ++i)
            if (e->m_pManualWeightMap[i] != 0) std::abort();
    }
    return 0;
}
