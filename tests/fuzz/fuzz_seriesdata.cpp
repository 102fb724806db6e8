// The series' data files ("CMap%04i.dat", "MWMap%04i.dat"), raw and compressed. The first
// input byte picks the mode (bit 0) and the file (bits 1-3); the rest replaces that file in a
// copy of a good project's data folder.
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
    const QString target = iFile < 2 ? CExposureSeries::PictureFileName(work, iFile)
                                     : CExposureSeries::MapFileName(work, (iFile - 2) % 3);
    if (!fuzz::WriteFile(target, fuzz::Bytes(data + 1, size - 1))) return 0;

    CExposureSeries series;
    QSettings settings(saved.strIni, QSettings::IniFormat);
    if (IProject::Load(settings, work)) {
        if (series.m_Exposures.size() != 3 || !series.m_pMaster) std::abort();
    } else if (!series.m_Exposures.isEmpty() || series.m_pMaster) {
        std::abort();
    }
    return 0;
}
