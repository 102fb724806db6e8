// The loading road of a series: image files in, a prepared, aligned and fused series out.
#include <QCoreApplication>

#include "calc/KQ_calc.h"
#include "series/exposureseries.h"
#include "series/imageloader.h"
#include "series/seriesoptions.h"
#include "series/seriesprogress.h"

namespace {

// Releases the bitmap and nulls the caller's slot, so the later sweep over every loader slot finds
// null where a bitmap was already released here.
void Unload(FIBITMAP*& pBitmap)
{
    ReleaseLoadedBitmap(pBitmap);
    pBitmap = nullptr;
}

// Releases without touching the caller's pointer, because Add only gets its record as const;
// AddSeries nulls the record's pointer itself once Add returns.
void UnloadBitmap(FIBITMAP* pBitmap)
{
    ReleaseLoadedBitmap(pBitmap);
}

// Only marked for the translation tool here; the text is translated where it is used, through
// translate with the same "IExposure" context.
const char* const kOutOfMemory = QT_TRANSLATE_NOOP("IExposure", "Es steht nicht genug Arbeitsspeicher zur Verfügung.");

}  // namespace

// A reserve buffer is held while every path is decoded in one batch. Each result is then handed to
// Add in order until Add reports the series full, and leftover bitmaps are released. If anything
// entered, the series is sorted, given synthetic exposures on its first load, and then aligned and
// fused once the reserve is freed.
void CSeriesLoader::AddSeries(VecSExp& files)
{
    SeriesProgress::OpenCategory(eProgressLoad, false);
    SeriesProgress::SetTitle(QCoreApplication::translate("ProgressWindowTitle", "Ladevorgang"));

    // Nothing is enqueued when the reserve cannot be made; it is still cleared in case it was
    // partly created.
    if (!m_Series.CreateDummyBuffer()) {
        SeriesProgress::Message(eProgressPrepare,
                                QCoreApplication::translate("IExposure", "Es steht nicht genug Arbeitsspeicher zur Verfügung."),
                                eMessageError);
        m_Series.ClearDummyBuffer();
        return;
    }

    // True while the reserve is held, so that the final check clears it exactly once when the
    // success branch did not already do so.
    bool bHeld = true;
    m_Series.m_DamagedPictures.clear();
    CImageLoader loader;
    loader.m_bDecodePictures = true;  // every result goes to Add (or is released here)
    // Compared with the size after the loop to tell whether any file entered the series.
    const int before = (int)m_Series.m_Exposures.size();
    // Records without a path are not enqueued, so loader results are numbered by position among
    // the records that have paths; this is why the next loop keeps its own counter.
    for (const SExposure& file : files)
        if (!file.strPath.isEmpty()) loader.Enqueue(file.strPath, true);
    loader.Load();

    SeriesProgress::OpenCategory(eProgressPrepare, false);
    SeriesProgress::SetTitle(QCoreApplication::translate("ProgressWindowTitle", "Bildvorbereitung"));
    const int total = (int)files.size();
    int next = 0;  // the loader's result for the next record with a path
    bool bFull = false;
    // Stops as soon as Add returns true. The fraction counts pathless records too: record k = 2 of
    // 4 posts 0.75.
    for (int k = 0; k < total && !bFull; ++k) {
        SExposure& file = files[k];
        if (file.strPath.isEmpty()) continue;
        SeriesProgress::Message(eProgressPrepare, CExposure::ExtractFileName(file.strPath) + ": " + QCoreApplication::translate("CExposureSeries", "Bild wird vorbereitet"),
                                eMessageInfo, (float)(k + 1) / (float)total);
        // With no result for this record, it goes to Add with the bitmap it already held. Nulling
        // the slot hands ownership to the record, so neither release sweep touches it again.
        if (next < loader.m_vecBitmaps.size()) {
            file.pBitmap = loader.m_vecBitmaps[next];
            file.fPreviewLuminance = loader.m_vecLuminances[next];
            loader.m_vecBitmaps[next] = nullptr;
            // A damaged picture is only listed in m_DamagedPictures; it still goes to Add.
            if (!loader.m_vecDamage[next].isEmpty()) m_Series.m_DamagedPictures << file.strPath;
        }
        ++next;
        bFull = Add(file);
        // Add has released the bitmap: the record must not keep a pointer to it.
        file.pBitmap = nullptr;
    }

    // When the series is full, every result the loop never reached is released; a nonzero count
    // means loaded files were dropped.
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

    // Run before Sort and AddSynthetic, which reads m_pMaster.
    m_Series.UpdateMaster();

    if ((int)m_Series.m_Exposures.size() > before) {
        m_Series.Sort();
        if (m_Series.m_bFirstLoad) {
            m_Series.m_bFirstLoad = false;
            const int n = (int)m_Series.m_Exposures.size();
            // Applies only when HDR mode is off, automatic synthetics are not suppressed, and
            // there are 1 or 2 exposures. With one, a 0.15 exposure is prepended and a 0.6
            // exposure appended. With two, the 0.15 exposure goes in front when the master sorts
            // first, and otherwise the 0.6 exposure goes at the end, giving three in either case.
            if (!KQ_UI_GetLoadedIsHDRMode() && !KQ_UI_GetSuppressAutoSyntheticsMode() && (n == 1 || n == 2)) {
                if (n == 1) {
                    AddSynthetic(nullptr, 0.15f, false, false);
                    AddSynthetic(nullptr, 0.6f, true, false);
                } else if (m_Series.m_Exposures.first() == m_Series.m_pMaster) {
                    AddSynthetic(nullptr, 0.15f, false, false);
                } else {
                    AddSynthetic(nullptr, 0.6f, true, false);
                }
            }
        }
        // The reserve is given back before alignment and fusion need the memory.
        m_Series.ClearDummyBuffer();
        bHeld = false;
        // Each AddSynthetic call above passed bFuse false, so fusion runs once here, after
        // alignment.
        m_Series.AlignAndOptimizeFromDialog(nullptr);
        m_Series.HDR();
    } else {
        // Nothing entered the series: say so instead of ending silently.
        SeriesProgress::Message(eProgressPrepare, QCoreApplication::translate("CExposureSeries", "Es wurde keine Bilddatei geladen."), eMessageError);
    }
    // Reached on the paths where nothing entered the series.
    if (bHeld) m_Series.ClearDummyBuffer();
}

// Returns true when the series is full after the call, which is what AddSeries stops on. Every
// path releases the record's bitmap, either directly or inside Prepare.
bool CSeriesLoader::Add(SExposure const& file)
{
    if (m_Series.m_Exposures.size() >= CExposureSeries::MaxExposures) {
        SeriesProgress::Message(eProgressMessages, QCoreApplication::translate("CExposureSeries", "Die maximale Anzahl ladbarer Bilddateien ist erreicht."), eMessageWarning);
        UnloadBitmap(file.pBitmap);
        return true;
    }
    FIBITMAP* pBitmap = file.pBitmap;
    // A marker is not a decoded picture, so out-of-memory is only posted when a real bitmap
    // failed.
    const bool bHasBitmap = pBitmap && !IsBitmapMarker(pBitmap);
    CExposure* e = new CExposure();
    e->SetPreparationSettings(m_Series.m_PreparationSettings);
    if (!e->Load(file.strPath, pBitmap)) {
        if (bHasBitmap) SeriesProgress::Message(eProgressPrepare, QCoreApplication::translate("IExposure", kOutOfMemory), eMessageError);
        delete e;
        UnloadBitmap(pBitmap);
        return m_Series.m_Exposures.size() >= CExposureSeries::MaxExposures;
    }
    // The first exposure fixes the series size and must exceed 499 pixels on both sides. Later
    // exposures must match exactly: a 6000 × 4000 series refuses a 4000 × 6000 file.
    if (m_Series.m_Exposures.isEmpty()) {
        if (e->m_iWidth <= 499 || e->m_iHeight <= 499) {
            SeriesProgress::Message(eProgressLoad, e->m_strFileName + ": " + QCoreApplication::translate("CExposureSeries", "Die geladene Bilddatei hat eine zu geringe Auflösung."), eMessageError);
            delete e;
            UnloadBitmap(pBitmap);
            return false;
        }
        m_Series.m_iWidth = e->m_iWidth;
        m_Series.m_iHeight = e->m_iHeight;
        m_Series.m_iPreviewWidth = e->m_iPreviewWidth;
        m_Series.m_iPreviewHeight = e->m_iPreviewHeight;
    } else if (e->m_iWidth != m_Series.m_iWidth || e->m_iHeight != m_Series.m_iHeight) {
        SeriesProgress::Message(eProgressLoad, e->m_strFileName + ": " + QCoreApplication::translate("CExposureSeries", "Die geladene Bilddatei hat nicht die passene Auflösung."), eMessageError);
        delete e;
        UnloadBitmap(pBitmap);
        return m_Series.m_Exposures.size() >= CExposureSeries::MaxExposures;
    }
    // Prepare releases the bitmap whatever happens.
    if (e->Prepare(pBitmap, file.fPreviewLuminance)) {
        m_Series.m_Exposures.append(e);
    } else {
        if (bHasBitmap) SeriesProgress::Message(eProgressPrepare, QCoreApplication::translate("IExposure", kOutOfMemory), eMessageError);
        delete e;
    }
    // True when this append filled the last slot.
    return m_Series.m_Exposures.size() >= CExposureSeries::MaxExposures;
}

// With a null exposure, a new synthetic is made from the master at fExposureValue and prepended or
// appended according to bAppend. With an existing one, it is remade with -1.0f: from the master
// when it was loaded, or from nothing when it is already synthetic. An exposure whose remake fails
// is removed. The return value is the full flag, as in Add.
bool CSeriesLoader::AddSynthetic(CExposure* pExposure, float fExposureValue, bool bAppend, bool bFuse)
{
    bool bChanged = false;
    if (!pExposure) {
        // Already full: true with no change. Without a master nothing can be made, so the result
        // is false.
        if (m_Series.m_Exposures.size() >= CExposureSeries::MaxExposures) return true;
        if (!m_Series.m_pMaster) return false;
        if (!m_Series.CreateDummyBuffer()) {
            SeriesProgress::Message(eProgressPrepare, QCoreApplication::translate("IExposure", kOutOfMemory), eMessageError);
            m_Series.ClearDummyBuffer();
            return false;
        }
        CExposure* e = new CExposure();
        const bool ok = e->Synthetic(m_Series.m_pMaster, fExposureValue);
        m_Series.ClearDummyBuffer();
        if (!ok) {
            delete e;
            return m_Series.m_Exposures.size() >= CExposureSeries::MaxExposures;
        }
        if (bAppend)
            m_Series.m_Exposures.append(e);
        else
            m_Series.m_Exposures.prepend(e);
        bChanged = true;
    } else {
        // The master itself, or an exposure not in the series, is left unchanged.
        if (pExposure == m_Series.m_pMaster || !m_Series.Exists(pExposure)) return m_Series.m_Exposures.size() >= CExposureSeries::MaxExposures;
        if (!pExposure->m_bSynthetic) {
            if (!m_Series.m_pMaster || !pExposure->Synthetic(m_Series.m_pMaster, -1.0f)) {
                m_Series.Remove(pExposure, true, false);
                return m_Series.m_Exposures.size() >= CExposureSeries::MaxExposures;
            }
        } else {
            if (!pExposure->Synthetic(nullptr, -1.0f)) {
                m_Series.Remove(pExposure, true, false);
                return m_Series.m_Exposures.size() >= CExposureSeries::MaxExposures;
            }
            // A remade synthetic can change which exposure is master and the order, so both are
            // redone.
            m_Series.UpdateMaster();
            m_Series.Sort();
        }
        bChanged = true;
    }
    // Fuses only when something changed and the caller asked for it in real-time mode.
    if (bChanged && bFuse && SeriesOptions::RealTimeMode()) m_Series.HDR();
    return m_Series.m_Exposures.size() >= CExposureSeries::MaxExposures;
}
