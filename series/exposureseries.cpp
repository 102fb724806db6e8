// The exposure series container: master choice, order, the ways exposures enter and leave,
// the change snapshot, the memory reserve and the geometry operations over all exposures.
// Loading, the fusion and the project's files are its collaborators' (seriesloader.h,
// seriesfusion.h, seriesprojectstore.h); preparation is in exposureseries_prepare.cpp.
#include "series/exposureseries.h"

#include <QCoreApplication>
#include <QElapsedTimer>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <cstring>

#include "series/seriesoptions.h"
#include "calc/KQ_calc.h"
#include "calc/KQ_preview.h"
#include "series/seriesprogress.h"
#include "kernels/openclmanager.h"
#include "series/alignmentthreads.h"

// The current series. Only a series built on the GUI thread registers here and clears the pointer
// when it is destroyed.
CExposureSeries* g_pExposureSeries = nullptr;

namespace {

// Preview sizes for a full size under the user's preview size setting, truncated to whole pixels.
void PreviewSizeFor(int width, int height, int& previewWidth, int& previewHeight)
{
    float pw = 0.0f, ph = 0.0f;
    KQ_UI_calcPreviewResolution(&pw, &ph, nullptr, (float)width, (float)height, KQ_UI_GetPreviewSize());
    previewWidth = (int)pw;
    previewHeight = (int)ph;
}

// Crops an exposure within its own blocks. It needs no memory, so an exposure whose crop
// could not allocate (it has said so) still ends at the size of all the others.
void CropInPlace(CExposure* e, int left, int top, int right, int bottom, int previewWidth, int previewHeight)
{
    // Width before the crop. Rows are read with this stride and written with the new width nw.
    const int oldWidth = e->m_iWidth;
    const int nw = right - left, nh = bottom - top;
    // Row y moves from (y + top, left) to y x nw: never ahead of a row still to be read.
    if (e->m_pBuffer)
        for (int y = 0; y < nh; ++y)
            std::memmove(e->m_pBuffer + (size_t)y * nw * 3, e->m_pBuffer + ((size_t)(y + top) * oldWidth + left) * 3,
                         (size_t)nw * 6);
    // The manual map has one 2-byte value per pixel and is moved row by row like the picture.
    if (e->m_pManualWeightMap)
        for (int y = 0; y < nh; ++y)
            std::memmove(e->m_pManualWeightMap + (size_t)y * nw,
                         e->m_pManualWeightMap + (size_t)(y + top) * oldWidth + left, (size_t)nw * 2);
    // The preview of a crop never has more pixels than the preview before it: the blocks
    // are reused; picture and automatic map are rebuilt later, the manual map starts empty.
    const size_t previewArea = (size_t)previewWidth * (size_t)previewHeight;
    // Sizes of -1 count as 0 pixels. Example: an old preview of 400x300 (120000 px) reuses its
    // blocks for a new one of 300x200 (60000 px). Only a larger preview gets fresh zeroed blocks.
    if ((size_t)std::max(e->m_iPreviewWidth, 0) * (size_t)std::max(e->m_iPreviewHeight, 0) < previewArea) {
        std::free(e->m_pPreviewBuffer);
        std::free(e->m_pPreviewWeightMap);
        std::free(e->m_pPreviewManualWeightMap);
        e->m_pPreviewBuffer = static_cast<unsigned short*>(std::calloc(previewArea, 6));
        e->m_pPreviewWeightMap = static_cast<unsigned short*>(std::calloc(previewArea, 2));
        e->m_pPreviewManualWeightMap = static_cast<short*>(std::calloc(previewArea, 2));
    } else if (e->m_pPreviewManualWeightMap) {
        // A reused manual map is cleared over the new preview area only.
        std::memset(e->m_pPreviewManualWeightMap, 0, previewArea * 2);
    }
    // Sizes are set only after the moves, which still read with the old stride.
    e->m_iWidth = nw;
    e->m_iHeight = nh;
    e->m_iPreviewWidth = previewWidth;
    e->m_iPreviewHeight = previewHeight;
}

}  // namespace

// ---------------------------------------------------------------------------
// Snapshot

void CExposureSeries::SState::Clear()
{
    // Resets all MaxBatchExposures slots, so entries past the series' current count can never
    // match a stale pointer.
    for (int i = 0; i < MaxBatchExposures; ++i) {
        pExposure[i] = nullptr;
        fAvgLuminance[i] = 0.0f;
        fGlobalWeight[i] = 0.0f;
        bActive[i] = false;
        bMaster[i] = false;
        bSynthetic[i] = false;
        fExposureValue[i] = 0.0f;
    }
    KernelName.clear();
    std::memset(fParameters, 0, sizeof fParameters);
    iCount = 0;
}

void CExposureSeries::SState::Remember(CExposureSeries const& series)
{
    // At most MaxBatchExposures exposures are recorded. iCount keeps the real count, so Compare
    // still notices a series that grew or shrank beyond the recorded slots.
    const int n = std::min((int)series.m_Exposures.size(), (int)MaxBatchExposures);
    for (int i = 0; i < n; ++i) {
        const CExposure* e = series.m_Exposures[i];
        pExposure[i] = series.m_Exposures[i];
        fAvgLuminance[i] = e->m_fAvgLuminance;
        fGlobalWeight[i] = e->m_fGlobalWeight;
        bActive[i] = e->m_bActive;
        bMaster[i] = e->m_bMaster;
        bSynthetic[i] = e->m_bSynthetic;
        fExposureValue[i] = e->m_fExposureValue;
    }
    KernelName = series.m_KernelName;
    std::memcpy(fParameters, series.m_pfParameters, sizeof fParameters);
    iCount = (int)series.m_Exposures.size();
}

// Returns true only when every recorded field, the kernel name, every one of the 9 x 16 parameters
// and the count are unchanged. A NaN value never equals itself, so it always counts as a change.
bool CExposureSeries::SState::Compare(CExposureSeries const& series) const
{
    const int n = std::min((int)series.m_Exposures.size(), (int)MaxBatchExposures);
    for (int i = 0; i < n; ++i) {
        const CExposure* e = series.m_Exposures[i];
        if (pExposure[i] != e) return false;
        if (!(fAvgLuminance[i] == e->m_fAvgLuminance)) return false;
        if (!(fGlobalWeight[i] == e->m_fGlobalWeight)) return false;
        if (bActive[i] != e->m_bActive) return false;
        if (bMaster[i] != e->m_bMaster) return false;
        if (bSynthetic[i] != e->m_bSynthetic) return false;
        if (!(fExposureValue[i] == e->m_fExposureValue)) return false;
    }
    if (KernelName != series.m_KernelName) return false;
    for (int r = 0; r < 9; ++r)
        for (int c = 0; c < 16; ++c)
            if (!(fParameters[r][c] == series.m_pfParameters[r][c])) return false;
    return iCount == (int)series.m_Exposures.size();
}

// ---------------------------------------------------------------------------
// Life cycle

CExposureSeries::CExposureSeries(bool bProjectParticipant) : IProject(bProjectParticipant)
{
    // Reserves room for MaxExposures pointers up front.
    m_Exposures.reserve(MaxExposures);
    std::memset(m_pfParameters, 0, sizeof m_pfParameters);
    // A series made on the GUI thread develops its files as the RAW development window says
    // now and becomes the current series. One made elsewhere (the batch run) is handed its
    // settings and stays private to its thread: the current-series pointer's readers all run
    // on the GUI thread and must never meet a series half built or already freed.
    if (SPreparationSettings::OnGuiThread()) {
        // The settings snapshot is taken here and later handed to the series' exposures for
        // development.
        m_PreparationSettings = SPreparationSettings::Snapshot();
        g_pExposureSeries = this;
    }
}

// The series owns its exposures and deletes them all. Pointers held elsewhere dangle after this.
CExposureSeries::~CExposureSeries()
{
    for (CExposure* e : m_Exposures) delete e;
    m_Exposures.clear();
    m_pMaster = nullptr;
    // A reserve still held when the series goes is released with it.
    std::free(m_pDummyBuffer);
    m_pDummyBuffer = nullptr;
    m_iDummyRefs = 0;
    // Only a GUI-thread series clears the current-series pointer, mirroring the constructor.
    if (SPreparationSettings::OnGuiThread()) g_pExposureSeries = nullptr;
}

bool CExposureSeries::Exists(CExposure* pExposure) const
{
    // A null pointer is never a member.
    return pExposure && m_Exposures.contains(pExposure);
}

int CExposureSeries::GetNumActive() const
{
    int n = 0;
    for (const CExposure* e : m_Exposures) n += e->m_bActive ? 1 : 0;
    return n;
}

// ---------------------------------------------------------------------------
// Master and order

void CExposureSeries::UpdateMaster()
{
    // The master is the median by average luminance among the loaded, non-synthetic exposures.
    // Example: luminances 0.2, 0.5 and 0.8 choose 0.5. With four exposures the index n/2 = 2 picks
    // the upper of the two middle values.
    CExposure* pOld = m_pMaster;
    QVector<CExposure*> loaded;
    for (CExposure* e : m_Exposures) {
        if (e->m_bSynthetic) continue;
        e->m_bMaster = false;
        loaded.append(e);
    }
    if (loaded.isEmpty()) {
        // Only synthetic exposures: nothing to choose from. A master that has left the
        // series is not kept as a dangling pointer.
        if (m_pMaster && !m_Exposures.contains(m_pMaster)) m_pMaster = nullptr;
        return;
    }
    const int n = (int)loaded.size();
    for (int pass = 0; pass < n; ++pass)
        for (int j = 0; j + 1 < n; ++j)
            if (loaded[j]->m_fAvgLuminance > loaded[j + 1]->m_fAvgLuminance) std::swap(loaded[j], loaded[j + 1]);
    m_pMaster = loaded[n / 2];
    m_pMaster->m_bMaster = true;
    // Synthetic exposures are built from the master, so they are rebuilt only when the master
    // actually changed.
    if (m_pMaster != pOld) UpdateSynthetics();
}

// Each synthetic exposure other than the master is rebuilt from the current master at its own
// exposure value.
void CExposureSeries::UpdateSynthetics()
{
    if (!m_pMaster) return;
    for (CExposure* e : m_Exposures)
        if (e->m_bSynthetic && e != m_pMaster) e->Synthetic(m_pMaster, e->m_fExposureValue);
}

// The sort is stable: adjacent exposures swap only when strictly brighter, so equal luminances
// keep their order. The result runs from dark to bright.
void CExposureSeries::Sort()
{
    const int n = (int)m_Exposures.size();
    for (int pass = 0; pass < n; ++pass)
        for (int j = 0; j + 1 < n; ++j)
            if (m_Exposures[j]->m_fAvgLuminance > m_Exposures[j + 1]->m_fAvgLuminance)
                std::swap(m_Exposures[j], m_Exposures[j + 1]);
}

// ---------------------------------------------------------------------------
// Entering and leaving

bool CExposureSeries::AddExposure(CExposure* pExposure)
{
    // Rejects null pointers, duplicates and a full series. The first exposure fixes the series'
    // full and preview sizes.
    if (!pExposure || m_Exposures.size() >= MaxBatchExposures || m_Exposures.contains(pExposure)) return false;
    if (m_Exposures.isEmpty()) {
        m_iWidth = pExposure->m_iWidth;
        m_iHeight = pExposure->m_iHeight;
        m_iPreviewWidth = pExposure->m_iPreviewWidth;
        m_iPreviewHeight = pExposure->m_iPreviewHeight;
    }
    m_Exposures.append(pExposure);
    Sort();
    return true;
}

// By default the master cannot be removed, and the call does nothing. If it is removed anyway, the
// pointer is cleared before any delete so it never dangles. A non-empty series then picks a new
// master and fuses again.
void CExposureSeries::Remove(CExposure* pExposure, bool bDelete, bool bAllowMaster)
{
    if (!pExposure) return;
    if (!bAllowMaster && pExposure == m_pMaster) return;
    const int i = (int)m_Exposures.indexOf(pExposure);
    if (i < 0) return;
    m_Exposures.removeAt(i);
    if (pExposure == m_pMaster) m_pMaster = nullptr;
    if (bDelete) delete pExposure;
    if (!m_Exposures.isEmpty()) {
        UpdateMaster();
        HDR();
    }
}

// Adding files and synthetic exposures goes through the loader collaborator, which owns the
// loading order and threads.
bool CExposureSeries::Add(SExposure const& file) { return m_Loader.Add(file); }

bool CExposureSeries::AddSynthetic(CExposure* pExposure, float fExposureValue, bool bAppend, bool bFuse)
{
    return m_Loader.AddSynthetic(pExposure, fExposureValue, bAppend, bFuse);
}

void CExposureSeries::AddSeries(VecSExp& files) { m_Loader.AddSeries(files); }

// ---------------------------------------------------------------------------
// Fusion and global weights

bool CExposureSeries::HDR() { return m_Fusion.HDR(); }

// Each global weighting scheme is computed by the fusion collaborator.
void CExposureSeries::CalcGlobalHDRWeightsEqual() { m_Fusion.CalcGlobalHDRWeightsEqual(); }
void CExposureSeries::CalcGlobalHDRWeightsLuminance() { m_Fusion.CalcGlobalHDRWeightsLuminance(); }
void CExposureSeries::CalcGlobalHDRWeightsCongruence() { m_Fusion.CalcGlobalHDRWeightsCongruence(); }
void CExposureSeries::CalcGlobalHDRWeightsLuminanceCongruence() { m_Fusion.CalcGlobalHDRWeightsLuminanceCongruence(); }
void CExposureSeries::CalcGlobalHDRWeightsMasterDominant() { m_Fusion.CalcGlobalHDRWeightsMasterDominant(); }
void CExposureSeries::CalcGlobalHDRWeightsLightDominant() { m_Fusion.CalcGlobalHDRWeightsLightDominant(); }
void CExposureSeries::CalcGlobalHDRWeightsDarkDominant() { m_Fusion.CalcGlobalHDRWeightsDarkDominant(); }
float CExposureSeries::CalcCongruence(CExposure* pExposure) { return m_Fusion.CalcCongruence(pExposure); }

// ---------------------------------------------------------------------------
// Project

void CExposureSeries::SaveProject(QSettings& settings, QString const& strDataFolder) const
{
    // A failed save or load marks the project as failed instead of throwing.
    if (!m_Store.Save(settings, strDataFolder)) MarkFailed();
}

void CExposureSeries::LoadProject(QSettings& settings, QString const& strDataFolder)
{
    if (!m_Store.Load(settings, strDataFolder)) MarkFailed();
}

// ---------------------------------------------------------------------------
// Snapshot protocol

void CExposureSeries::RememberState()
{
    // Clear first, so slots past the current count hold nulls instead of older pointers.
    m_State.Clear();
    m_State.Remember(*this);
}

bool CExposureSeries::HasStateChanged(bool bClear)
{
    // With bClear the snapshot is discarded after the comparison, so the next comparison without a
    // fresh RememberState reports a change.
    const bool changed = !m_State.Compare(*this);
    if (bClear) m_State.Clear();
    return changed;
}

// ---------------------------------------------------------------------------
// Memory reserve

bool CExposureSeries::CreateDummyBuffer()
{
    // Never touched: it only keeps address space and commit in hand while images load.
    if (!m_pDummyBuffer) m_pDummyBuffer = std::malloc(ReserveBytes);
    // The reference count rises even when the allocation failed. Every call must be paired with
    // ClearDummyBuffer, and the last call frees the block.
    ++m_iDummyRefs;
    return m_pDummyBuffer != nullptr;
}

void CExposureSeries::ClearDummyBuffer()
{
    // An unpaired clear is ignored, so the count never goes below 0.
    if (m_iDummyRefs <= 0) return;
    if (--m_iDummyRefs == 0) {
        std::free(m_pDummyBuffer);
        m_pDummyBuffer = nullptr;
    }
}

// ---------------------------------------------------------------------------
// Buffers and geometry

void CExposureSeries::RemoveFullSizeBuffer()
{
    // The series' full-size result is dropped only in preview mode, where it is not the working
    // picture.
    if (!SeriesOptions::PreviewMode()) return;
    std::free(m_pBuffer);
    m_pBuffer = nullptr;
}

void CExposureSeries::RecalcPreview()
{
    KQ_ClearBuffer();
    // Each exposure recomputes its own preview size and blocks. The series then sizes itself with
    // the same rule, so both sides agree.
    for (CExposure* e : m_Exposures) e->RecalcPreview();
    PreviewSizeFor(m_iWidth, m_iHeight, m_iPreviewWidth, m_iPreviewHeight);
    // Only an existing preview buffer is re-allocated, uninitialised, at the new size. A zero size
    // leaves it null.
    if (m_pPreviewBuffer) {
        std::free(m_pPreviewBuffer);
        m_pPreviewBuffer = nullptr;
        if (m_iPreviewWidth > 0 && m_iPreviewHeight > 0)
            m_pPreviewBuffer =
                static_cast<unsigned short*>(std::malloc((size_t)m_iPreviewWidth * (size_t)m_iPreviewHeight * 6));
    }
}

// Returns early unless every exposure still holds its full picture, because the previews are
// rebuilt from the full pictures.
void CExposureSeries::RecalcPreviewSeries()
{
    for (const CExposure* e : m_Exposures)
        if (!e->m_pBuffer) return;
    if (m_ViewportSize.isValid()) std::printf("%d,%d\n", m_ViewportSize.width(), m_ViewportSize.height());
    // The scaling factor is restored after the size computation, so checking the preview size does
    // not change it.
    const float oldFactor = KQ_UI_GetPreviewScalingFactor();
    int pw = 0, ph = 0;
    PreviewSizeFor(m_iWidth, m_iHeight, pw, ph);
    KQ_UI_SetPreviewScalingFactor(oldFactor);
    // Returns early when the preview size is unchanged, so nothing is rebuilt.
    if (pw == m_iPreviewWidth && ph == m_iPreviewHeight) return;
    std::printf("_____________________________________________________________\n");
    std::printf("Previews neu erzeugen: %d,%d -> %d,%d\n", m_iPreviewWidth, m_iPreviewHeight, pw, ph);
    QElapsedTimer timer;
    timer.start();
    RecalcPreview();
    // Synthetic exposures are rebuilt at full size from the master (neutral 0.5 to their own
    // value) before any preview is made from them.
    for (CExposure* e : m_Exposures) {
        if (!e->m_bSynthetic || !m_pMaster || !m_pMaster->m_pBuffer || !e->m_pBuffer) continue;
        KQ_Params params;
        std::memset(&params, 0, sizeof params);
        params.p[0][0] = 0.5f;
        params.p[1][0] = e->m_fExposureValue;
        OpenCLManager::getInstance()->executeKernel("KQ_calcPixelReExposePicture", (unsigned)m_iWidth,
                                                    (unsigned)m_iHeight, reinterpret_cast<float*>(m_pMaster->m_pBuffer),
                                                    reinterpret_cast<float*>(e->m_pBuffer), 6, 6, &params, -1, 0.0f,
                                                    0.0f, true, true);
    }
    {
        // Each exposure gets a preview job. The scheduler is scoped so that all jobs are processed
        // before the timing is printed.
        CAlignmentScheduler scheduler(32);
        for (CExposure* e : m_Exposures) scheduler.Enqueue(eAlignPreview)->m_pExposure = e;
        scheduler.Process();
    }
    std::printf("%11.4f ms build Preview exposure\n", (double)timer.nsecsElapsed() / 1.0e6);
    std::fflush(stdout);
}

// Returns -1 and changes nothing for an empty rectangle, one outside the picture, an empty series
// size, or any exposure whose size differs from the series. Otherwise the result is 0, and every
// exposure ends at the cropped size.
int CExposureSeries::Resize(int left, int top, int right, int bottom)
{
    KQ_ClearBuffer();
    if (m_iWidth <= 0 || m_iHeight <= 0 || right - left <= 0 || bottom - top <= 0 || left < 0 || top < 0 ||
        right > m_iWidth || bottom > m_iHeight)
        return -1;
    // Every exposure has the series' size, or none is cropped.
    for (const CExposure* e : m_Exposures)
        if (e->m_iWidth != m_iWidth || e->m_iHeight != m_iHeight) return -1;
    int pw = 0, ph = 0;
    PreviewSizeFor(right - left, bottom - top, pw, ph);
    // A failed Resize leaves the exposure unchanged, so the exposure is then cropped in its own
    // blocks. It keeps step with the others instead of holding the old size.
    for (CExposure* e : m_Exposures)
        if (!e->Resize(left, top, right, bottom)) CropInPlace(e, left, top, right, bottom, pw, ph);
    m_iWidth = right - left;
    m_iHeight = bottom - top;
    m_iPreviewWidth = pw;
    m_iPreviewHeight = ph;
    // Series result buffers are re-made zeroed at the new sizes, but only those that existed.
    if (m_pBuffer) {
        std::free(m_pBuffer);
        m_pBuffer = static_cast<unsigned short*>(std::calloc((size_t)m_iWidth * (size_t)m_iHeight, 6));
    }
    if (m_pPreviewBuffer) {
        std::free(m_pPreviewBuffer);
        m_pPreviewBuffer = static_cast<unsigned short*>(std::calloc((size_t)m_iPreviewWidth * (size_t)m_iPreviewHeight, 6));
    }
    // The shared display buffer is sized for the full crop. On failure its word count is 0, so the
    // next render tries to grow it again.
    std::free(sm_pbRGBA);
    sm_pbRGBA = static_cast<unsigned char*>(std::malloc((size_t)m_iWidth * (size_t)m_iHeight * 4));
    sm_uiRGBAWords = sm_pbRGBA ? (size_t)m_iWidth * (size_t)m_iHeight : 0;
    return 0;
}

// Clears with the series' sizes, which all exposures share after a load or a crop.
void CExposureSeries::ClearManualWeightmaps()
{
    for (CExposure* e : m_Exposures) {
        if (e->m_pManualWeightMap && m_iWidth > 0 && m_iHeight > 0)
            std::memset(e->m_pManualWeightMap, 0, (size_t)m_iWidth * (size_t)m_iHeight * 2);
        if (e->m_pPreviewManualWeightMap && m_iPreviewWidth > 0 && m_iPreviewHeight > 0)
            std::memset(e->m_pPreviewManualWeightMap, 0, (size_t)m_iPreviewWidth * (size_t)m_iPreviewHeight * 2);
    }
}

// The thread count comes from the memory available for a picture with a 20-pixel margin on each
// axis. Each exposure gets one job of the given type. Rotations swap the series' sizes only after
// every job has run.
int CExposureSeries::Transform(int iJobType, const char* szName, bool bSwapSizes)
{
    QElapsedTimer timer;
    timer.start();
    KQ_ClearBuffer();
    const int threads = KQ_UI_getPossibleThreadsFromMemorySize((unsigned)std::max(m_iWidth, 0) + 20,
                                                               (unsigned)std::max(m_iHeight, 0) + 20, 6);
    std::printf("Using up to %d threads at 32BIT\n", threads);
    {
        CAlignmentScheduler scheduler(threads);
        for (CExposure* e : m_Exposures) scheduler.Enqueue((EAlignmentType)iJobType)->m_pExposure = e;
        scheduler.Process();
    }
    if (bSwapSizes) {
        std::swap(m_iWidth, m_iHeight);
        std::swap(m_iPreviewWidth, m_iPreviewHeight);
    }
    std::printf("%11.4f ms %s\n", (double)timer.nsecsElapsed() / 1.0e6, szName);
    std::fflush(stdout);
    return 0;
}

// The rotations swap width and height; flip and mirror keep the sizes.
int CExposureSeries::RotateLeft()
{
    return Transform(eAlignRotateLeft, "RotateLeft", true);
}

int CExposureSeries::RotateRight()
{
    return Transform(eAlignRotateRight, "RotateRight", true);
}

int CExposureSeries::Flip()
{
    return Transform(eAlignFlip, "Flip", false);
}

int CExposureSeries::Mirror()
{
    return Transform(eAlignMirror, "Mirror", false);
}
