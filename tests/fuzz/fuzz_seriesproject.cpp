// The series' keys in a project INI, loaded against a good data folder. A load that succeeds
// or is partial leaves a consistent series; a refused one leaves none. Reading never writes
// the project.
#include <cstdlib>

#include "calc/safefile.h"
#include "seriesproject.h"

namespace {

QByteArray ReadAll(const QString& path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

QByteArray FolderBytes(const QString& folder)
{
    QByteArray all;
    for (const QString& name : QDir(folder).entryList(QDir::Files, QDir::Name)) all += name.toUtf8() + ReadAll(folder + "/" + name);
    return all;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    const fuzz::SSavedProject& saved = fuzz::SavedProject(0);
    KQ_UI_SetBufferCompressionMode(0);
    const QString ini = fuzz::Home() + "/input.Brivanto";
    const QByteArray input = fuzz::Bytes(data, size);
    if (!fuzz::WriteFile(ini, input)) return 0;
    static const QByteArray s_DataBefore = FolderBytes(saved.strData);
    {
        CExposureSeries series;
        // As the program reads a project: a copy taken without blocking, binary values left out.
        SafeSettings file(ini);
        QSettings& settings = file.Settings();
        const bool bLoaded = IProject::Load(settings, saved.strData);
        // A refused load leaves nothing; a partial one (keys that make an optional data file
        // the wrong size: it counts as missing) reports failure but keeps a consistent series.
        const bool bKept = !series.m_Exposures.isEmpty() || series.m_pMaster;
        if (bLoaded || bKept) {
            if (series.m_Exposures.isEmpty() || series.m_Exposures.size() > 18 || !series.m_pMaster) std::abort();
            if (!series.m_Exposures.contains(series.m_pMaster)) std::abort();
            for (const CExposure* e : series.m_Exposures)
                if (e->m_iWidth != series.m_iWidth || e->m_iHeight != series.m_iHeight ||
                    e->m_iPreviewWidth != series.m_iPreviewWidth || e->m_iPreviewHeight != series.m_iPreviewHeight)
                    std::abort();
        }
    }
    if (ReadAll(ini) != input) std::abort();
    if (FolderBytes(saved.strData) != s_DataBefore) std::abort();
    return 0;
}
