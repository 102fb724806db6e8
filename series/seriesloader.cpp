// The loading road of a series: image files in, a prepared, aligned and fused series out.
#include <QCoreApplication>

#include "calc/KQ_calc.h"
#include "series/exposureseries.h"
#include "series/imageloader.h"
#include "series/seriesprogress.h"

namespace {

void Unload(FIBITMAP*& pBitmap)
{
    if (pBitmap && !IsBitmapMarker(pBitmap)) FreeImage_Unload(pBitmap);
    pBitmap = nullptr;
}

}  // namespace

void CExposureSeries::AddSeries(VecSExp& files)
{
    SeriesProgress::OpenCategory(eProgressLoad, false);
    SeriesProgress::SetTitle(QCoreApplication::translate("ProgressWindowTitle", "Ladevorgang"));

    if (!CreateDummyBuffer()) {
        SeriesProgress::Message(eProgressPrepare,
                                QCoreApplication::translate("IExposure", "Es steht nicht genug Arbeitsspeicher zur Verfügung."),
                                eMessageError);
        ClearDummyBuffer();
        return;
    }

    bool bHeld = true;
    CImageLoader loader;
    const int before = (int)m_Exposures.size();
    for (const SExposure& file : files)
        if (!file.strPath.isEmpty()) loader.Enqueue(file.strPath, true);
    loader.Load();

    SeriesProgress::OpenCategory(eProgressPrepare, false);
    SeriesProgress::SetTitle(QCoreApplication::translate("ProgressWindowTitle", "Bildvorbereitung"));
    const int total = (int)files.size();
    int next = 0;  // the loader's result for the next record with a path
    bool bFull = false;
    for (int k = 0; k < total && !bFull; ++k) {
        SExposure& file = files[k];
        if (file.strPath.isEmpty()) continue;
        SeriesProgress::Message(eProgressPrepare, CExposure::ExtractFileName(file.strPath) + ": " + QCoreApplication::translate("CExposureSeries", "Bild wird vorbereitet"),
                                eMessageInfo, (float)(k + 1) / (float)total);
        if (next < loader.m_vecBitmaps.size()) {
            file.pBitmap = loader.m_vecBitmaps[next];
            file.fPreviewLuminance = loader.m_vecLuminances[next];
            loader.m_vecBitmaps[next] = nullptr;
        }
        ++next;
        bFull = Add(file);
        // Add has released the bitmap: the record must not keep a pointer to it.
        file.pBitmap = nullptr;
    }

    if (bFull) {
        SeriesProgress::Message(eProgressPrepare, QCoreApplication::translate("CExposureSeries", "Die maximale Anzahl ladbarer Bilddateien ist erreicht."), eMessageWarning);
        int released = 0;
        for (FIBITMAP*& pBitmap : loader.m_vecBitmaps)
            if (pBitmap) {
                Unload(pBitmap);
                ++released;
            }
        if (released > 0)
            SeriesProgress::Message(eProgressPrepare, QCoreApplication::translate("CExposureSeries", "Es konnten nicht alle Bilder geladen werden."), eMessageError);
    } else if (loader.HasNext()) {
        SeriesProgress::Message(eProgressPrepare, QCoreApplication::translate("CExposureSeries", "Es konnten nicht alle Bilder geladen werden."), eMessageError);
    }
    // Results the loop never reached (none when it ran to its end) are not leaked.
    for (FIBITMAP*& pBitmap : loader.m_vecBitmaps) Unload(pBitmap);

    UpdateMaster();

    if ((int)m_Exposures.size() > before) {
        Sort();
        if (m_bFirstLoad) {
            m_bFirstLoad = false;
            const int n = (int)m_Exposures.size();
            if (!KQ_UI_GetLoadedIsHDRMode() && !KQ_UI_GetSuppressAutoSyntheticsMode() && (n == 1 || n == 2)) {
                if (n == 1) {
                    AddSynthetic(nullptr, 0.15f, false, false);
                    AddSynthetic(nullptr, 0.6f, true, false);
                } else if (m_Exposures.first() == m_pMaster) {
                    AddSynthetic(nullptr, 0.15f, false, false);
                } else {
                    AddSynthetic(nullptr, 0.6f, true, false);
                }
            }
        }
        // The reserve is given back before alignment and fusion need the memory.
        ClearDummyBuffer();
        bHeld = false;
        AlignAndOptimizeFromDialog(nullptr);
        HDR();
    } else {
        // Nothing entered the series: say so instead of ending silently.
        SeriesProgress::Message(eProgressPrepare, QCoreApplication::translate("CExposureSeries", "Es wurde keine Bilddatei geladen."), eMessageError);
    }
    if (bHeld) ClearDummyBuffer();
}
