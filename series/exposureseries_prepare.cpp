// Preparing a loaded series before fusion: alignment of every exposure to the master,
// exposure (latitude) optimisation, automatic de-ghosting, and the driver that runs them as
// the preparation settings say. Each step runs its per-exposure work as scheduler jobs and
// blocks until they are done.
#include <QCoreApplication>
#include <QElapsedTimer>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <iostream>
#include <memory>
#include <vector>

#include "calc/KQ_calc.h"
#include "calc/KQ_statistics.h"
#include "kernels/openclmanager.h"
#include "series/KQ_align.h"
#include "series/KQ_deghost.h"
#include "series/alignmentthreads.h"
#include "series/exposureseries.h"
#include "series/seriesprogress.h"

namespace {

// Marks the start of each step's console log block in Align, OptimizeLatitudeExpose and
// CalcDeGhostWeights.
const char* const kSeparator = "_____________________________________________________________";

// Uses the "CExposureSeries" context so texts marked with QT_TRANSLATE_NOOP under that context,
// such as the result table and the method messages, find their translations at run time.
QString Tr(const char* szText)
{
    return QCoreApplication::translate("CExposureSeries", szText);
}

// Elapsed time in milliseconds, read from nanoseconds so sub-millisecond steps still show in the
// timing log.
double Ms(QElapsedTimer const& timer)
{
    return (double)timer.nsecsElapsed() / 1.0e6;
}

// The library's kernel log is off while the series works through its steps and on again on
// every way out.
class KernelLogOff {
public:
    // An instance lives for the whole step, so every early return also switches the kernel output
    // back on through the destructor.
    KernelLogOff() { KQ_UI_SetShowExexcuteKernelOutput(0); }
    ~KernelLogOff() { KQ_UI_SetShowExexcuteKernelOutput(1); }
};

struct FreeDeleter {
    // Matches the std::malloc in AllocateBytes, so the buffers are released with std::free when a
    // Bytes goes out of scope.
    void operator()(void* p) const { std::free(p); }
};
using Bytes = std::unique_ptr<unsigned char, FreeDeleter>;

Bytes AllocateBytes(int width, int height)
{
    // One byte per pixel, the size of the bitmaps the MTB conversion and de-ghosting fill. A
    // non-positive size yields an empty pointer, which callers treat like a failed allocation.
    if (width <= 0 || height <= 0) return Bytes();
    return Bytes(static_cast<unsigned char*>(std::malloc((size_t)width * (size_t)height)));
}

// Re-exposes a full-size picture in place from one exposure value to another.
int ReExpose(unsigned short* pPicture, int width, int height, float fFrom, float fTo)
{
    // Source and target are the same buffer, so the picture is overwritten. The kernel reads the
    // old exposure value from p[0][0] and the new one from p[1][0], with the rest of the block
    // zeroed. A null buffer or empty size returns KQ_ERR_NOBUFFER without running the kernel.
    if (!pPicture || width <= 0 || height <= 0) return KQ_ERR_NOBUFFER;
    KQ_Params params;
    std::memset(&params, 0, sizeof params);
    params.p[0][0] = fFrom;
    params.p[1][0] = fTo;
    return OpenCLManager::getInstance()->executeKernel("KQ_calcPixelReExposePicture", (unsigned)width,
                                                       (unsigned)height, reinterpret_cast<float*>(pPicture),
                                                       reinterpret_cast<float*>(pPicture), 6, 6, &params, -1, 0.0f,
                                                       0.0f, true, true);
}

void Log(const char* szFormat, double ms)
{
    // Flushed at once so timings appear in order with the std::cout lines around them.
    std::printf(szFormat, ms);
    std::fflush(stdout);
}

int Threads(int width, int height, unsigned bytesPerPixel)
{
    // Negative sizes are clamped to 0 before the unsigned cast, so the library never sees a
    // wrapped-around huge size. The result sizes each step's CAlignmentScheduler.
    const int n = KQ_UI_getPossibleThreadsFromMemorySize((unsigned)std::max(width, 0), (unsigned)std::max(height, 0),
                                                         bytesPerPixel);
    std::printf("Using up to %d threads at 32BIT\n", n);
    std::fflush(stdout);
    return n;
}

// Message text of an alignment job's result code.
struct SResultText {
    int code;
    const char* text;
    EMessageType type;
};
// Result codes 0 to -5 of the alignment jobs, with the message appended to the file name and the
// severity it is posted with. Codes -3 and -4 are the ones that settle an exposure in Align.
const SResultText kResultTexts[] = {
    {0, QT_TRANSLATE_NOOP("CExposureSeries", "wurde erfolgreich ausgerichtet"), eMessageInfo},
    {-1, QT_TRANSLATE_NOOP("CExposureSeries", "nicht genug freier Speicher verfügbar"), eMessageError},
    {-2, QT_TRANSLATE_NOOP("CExposureSeries", "enthält einen Leerzeiger"), eMessageError},
    {-3, QT_TRANSLATE_NOOP("CExposureSeries", "enthält zu wenig Information"), eMessageWarning},
    {-4, QT_TRANSLATE_NOOP("CExposureSeries", "benötigt keine Ausrichtung"), eMessageWarning},
    {-5, QT_TRANSLATE_NOOP("CExposureSeries", "erreichte keine Verbesserung"), eMessageWarning},
};

void PostResult(CExposure const* e, int code, float progress)
{
    // Linear search of the table. The first entry with a matching code is posted and the function
    // returns.
    for (const SResultText& r : kResultTexts)
        if (r.code == code) {
            SeriesProgress::Message(eProgressAlign, e->m_strFileName + " " + Tr(r.text), r.type, progress);
            return;
        }
    // A code no search documents (a kernel error) is still an error of this exposure.
    SeriesProgress::Message(eProgressAlign, e->m_strFileName + " " + QCoreApplication::translate("CExposureSeries", "Ausrichtung fehlgeschlagen (%1)").arg(code),
                            eMessageError, progress);
}

}  // namespace

CExposure* CExposureSeries::LastMaster() const
{
    // Stays null when no exposure is flagged master. When several are flagged, the last in series
    // order wins.
    CExposure* pMaster = nullptr;
    for (CExposure* e : m_Exposures)
        if (e->m_bMaster) pMaster = e;
    return pMaster;
}

void CExposureSeries::Align(bool bShift, bool bMesh, bool bMicro, float fRadius, float fQuality, bool bCrop,
                            bool bMultiPass, CExposure* pSingle)
{
    // Progress for alignment is reported between 0 and 1 in this category: the method searches
    // take methodShare per method, cropping takes 0.1 spread over the passes, and the preview
    // rebuild sets 1.0.
    SeriesProgress::OpenCategory(eProgressAlign, false);
    SeriesProgress::SetTitle(QCoreApplication::translate("ProgressWindowTitle", "Bildausrichtung"));
    KernelLogOff logOff;
    // Local copies, because a successful crop changes m_iWidth and m_iHeight between passes and
    // every later step must use the new size.
    int width = m_iWidth, height = m_iHeight;
    std::cout << kSeparator << "\nAlignment -> Radius: " << fRadius << " Quality: " << fQuality << std::endl;

    CExposure* pMasterExposure = LastMaster();
    unsigned short* pMaster = pMasterExposure ? pMasterExposure->m_pBuffer : nullptr;
    SeriesProgress::Message(eProgressAlign, QCoreApplication::translate("CExposureSeries", "Berechne Bildausrichtung"), eMessageInfo, 0.0f);

    const int methods = (bShift ? 1 : 0) + (bMesh ? 1 : 0) + (bMicro ? 1 : 0);
    // Progress share of one method per pass. With all three methods it is 0.85/3, about 0.283,
    // leaving room for the crop. With mesh and micro only it is 0.95/2 = 0.475. With no method the
    // value is unused.
    const float methodShare = methods == 0 ? 0.95f : (bShift ? 0.85f : 0.95f) / (float)methods;
    KQ_ClearBuffer();
    // Returns before anything is re-exposed, so nothing needs restoring here.
    if (!pMaster || width <= 0 || height <= 0) return;

    SeriesProgress::Message(eProgressAlign, QCoreApplication::translate("CExposureSeries", "Masterbild wird temporär umbelichtet"), eMessageInfo);
    const float fMasterLum = KQ_UI_GetAverageLuminance(pMaster, (float)width, (float)height);
    // Brightens a dark master and darkens a bright one for the searches. An average luminance of
    // 0.3 re-exposes from 0.5 to 0.7. The pair is undone with the values swapped after the passes,
    // or right below when allocation fails.
    ReExpose(pMaster, width, height, 0.5f, 1.0f - fMasterLum);

    // bitmap receives the master's smoothed MTB each pass and is shared read-only by all jobs.
    // scratch is the temporary buffer for the smoothing.
    Bytes bitmap = AllocateBytes(width, height);
    Bytes scratch = AllocateBytes(width, height);
    if (!bitmap || !scratch) {
        ReExpose(pMaster, width, height, 1.0f - fMasterLum, 0.5f);
        return;
    }

    const int count = (int)m_Exposures.size();
    // pSingle narrows the work to one exposure. The master and synthetic exposures are never
    // searched.
    auto eligible = [&](const CExposure* e) {
        return !e->m_bMaster && !e->m_bSynthetic && (!pSingle || e == pSingle);
    };
    int n = 0;
    for (const CExposure* e : m_Exposures) n += eligible(e) ? 1 : 0;
    std::cout << n << " Pictures found for alignment" << std::endl;

    // Too dark and too bright exposures are compared brightened or darkened.
    std::vector<float> temporary(count, -1.0f);
    if (methods > 0 && n > 0) {
        QElapsedTimer timer;
        timer.start();
        for (int i = 0; i < count; ++i) {
            CExposure* e = m_Exposures[i];
            if (!eligible(e) || !e->m_pBuffer) continue;
            const float l = KQ_UI_GetAverageLuminance(e->m_pBuffer, (float)width, (float)height);
            // Only nearly black or nearly white exposures are re-exposed. For l = 0.01 the target
            // is 0.99² ≈ 0.98. For l = 0.99 it is 0.0001.
            if (l > 0.02f && l < 0.98f) continue;
            const float v = (1.0f - l) * (1.0f - l);
            temporary[i] = v;
            std::cout << "Umbelichtung von " << l << " auf " << v << std::endl;
            SeriesProgress::Message(eProgressAlign, e->m_strFileName + " " + QCoreApplication::translate("CExposureSeries", "wird temporär umbelichtet"), eMessageInfo);
            ReExpose(e->m_pBuffer, width, height, 0.5f, v);
        }
        Log("%11.4f ms Umbelichtung\n", Ms(timer));
    }

    KQ_UI_SetAlignMultiPassMode(bMultiPass ? 1 : 0);
    // Reads the mode back from the library after setting it, so the pass count follows what the
    // library accepted: four passes in multi-pass mode, otherwise one.
    const int passes = KQ_UI_GetAlignMultiPassMode() ? 4 : 1;
    // settled excludes an exposure from all further searches. improved is reset each pass and
    // records whether any method improved the exposure in that pass.
    std::vector<char> settled(count, 0), improved(count, 0);
    n = 0;
    for (const CExposure* e : m_Exposures) n += eligible(e) ? 1 : 0;
    QElapsedTimer full;
    full.start();
    float progress = 0.0f;
    const float methodStep = methodShare / (float)passes;
    const float cropStep = 0.1f / (float)passes;
    // A method that improved no exposure in a pass is skipped in every later pass.
    bool done[3] = {false, false, false};

    // One method over every eligible exposure not yet settled; returns the average improvement.
    auto runMethod = [&](int method, int left[4]) -> float {
        static const EAlignmentType types[3] = {eAlignScroll, eAlignDetail, eAlignMicroDetail};
        static const char* const messages[3] = {
            QT_TRANSLATE_NOOP("CExposureSeries", "Berechne Verschiebungs-Bildausrichtung"),
            QT_TRANSLATE_NOOP("CExposureSeries", "Berechne Detail-Bildausrichtung"),
            QT_TRANSLATE_NOOP("CExposureSeries", "Berechne Mikrodetail-Bildausrichtung")};
        static const char* const timings[3] = {"%11.4f ms AlignScroll Gesamt\n", "%11.4f ms AlignDetail Gesamt\n",
                                               "%11.4f ms AlignMikro Gesamt\n"};
        QElapsedTimer timer;
        timer.start();
        const int threads = Threads(width, height, 8);
        // Jobs are enqueued in series order and indices holds the series position of each. The
        // result loop maps the k-th scheduler job back to its exposure through it.
        CAlignmentScheduler scheduler(threads);
        SeriesProgress::Message(eProgressAlign, Tr(messages[method]), eMessageInfo);
        std::vector<int> indices;
        for (int i = 0; i < count; ++i) {
            CExposure* e = m_Exposures[i];
            if (!eligible(e) || settled[i]) continue;
            CAlignmentThread* job = scheduler.Enqueue(types[method]);
            job->m_pExposure = e;
            job->m_pusSource = pMaster;
            job->m_pusTarget = e->m_pBuffer;
            job->m_iWidth = width;
            job->m_iHeight = height;
            // Radius and quality apply to the shift and mesh searches only. The mesh search also
            // gets a 64 mesh size and a 0.9 limit.
            if (method < 2) {
                job->m_fQuality = fQuality;
                job->m_fRadius = fRadius;
            }
            if (method == 1) {
                job->m_iMeshSize = 64;
                job->m_fMeshLimit = 0.9f;
            }
            job->m_pbReference = bitmap.get();
            job->m_iIndex = i;
            indices.push_back(i);
        }
        // Blocks until every enqueued job has finished, so the results below are complete.
        scheduler.Process();
        if (method == 0) {
            left[0] = 0;
            left[1] = 0;
            left[2] = width;
            left[3] = height;
        }
        double sum = 0.0;
        bool anyImproved = false;
        for (int k = 0; k < (int)scheduler.m_Threads.size(); ++k) {
            const CAlignmentThread* job = scheduler.m_Threads[k];
            const int i = indices[k];
            PostResult(job->m_pExposure, job->m_iResult, progress);
            // A successful job adds its congruence gain to the average. A low-contrast or
            // already-aligned result settles the exposure at once. Other errors are only settled
            // at the end of the pass, as not improved.
            if (job->m_iResult == 0) {
                sum += (double)job->m_fCongruenceAfter - (double)job->m_fCongruenceBefore;
                improved[i] = 1;
                anyImproved = true;
            } else if (job->m_iResult == KQ_ERR_LOWCONTRAST || job->m_iResult == KQ_ERR_ALIGNED) {
                settled[i] = 1;
            }
            std::cout << i << " to Master - from " << job->m_fCongruenceBefore << " to " << job->m_fCongruenceAfter
                      << " - Error:" << job->m_iResult;
            if (method == 0)
                std::cout << " - Frame:" << job->m_iLeft << "," << job->m_iTop << "," << job->m_iRight << ","
                          << job->m_iBottom;
            std::cout << std::endl;
            if (method == 0) {
                left[0] = std::max(left[0], job->m_iLeft);
                left[1] = std::max(left[1], job->m_iTop);
                left[2] = std::min(left[2], job->m_iRight);
                left[3] = std::min(left[3], job->m_iBottom);
            }
        }
        Log(timings[method], Ms(timer));
        progress += methodStep;
        SeriesProgress::Progress(eProgressAlign, progress);
        if (!anyImproved) done[method] = true;
        // The average is taken over all eligible exposures, settled ones included, and feeds the
        // stop test after each pass.
        return n > 0 ? (float)(sum / n) : 0.0f;
    };

    const bool requested[3] = {bShift, bMesh, bMicro};
    for (int pass = 1; pass <= passes; ++pass) {
        // Rebuilt every pass because a crop in the previous pass replaces the master's buffer and
        // size.
        KQ_convertToMTB(pMaster, bitmap.get(), width, height, nullptr, nullptr, nullptr);
        KQ_smoothMTB(2, width, height, bitmap.get(), scratch.get());
        std::fill(improved.begin(), improved.end(), 0);
        int rect[4] = {0, 0, width, height};
        float averages[3] = {0.0f, 0.0f, 0.0f};
        for (int method = 0; method < 3; ++method)
            if (requested[method] && !done[method]) averages[method] = runMethod(method, rect);
        // An exposure that no method improved in this pass is not searched again.
        for (int i = 0; i < count; ++i)
            if (!improved[i]) settled[i] = 1;

        // Cropping happens only when the shift search shrank the common frame. Without the shift
        // method, rect stays the full frame and nothing is cropped.
        const bool smaller = rect[0] > 0 || rect[1] > 0 || rect[2] < width || rect[3] < height;
        if (bCrop && smaller) {
            QElapsedTimer timer;
            timer.start();
            SeriesProgress::Message(eProgressAlign, QCoreApplication::translate("CExposureSeries", "Unnötige Bereiche werden entfernt"), eMessageInfo);
            std::printf("Cropping Images\n%d/%d - %d/%d\n", m_iWidth, m_iHeight, m_iPreviewWidth, m_iPreviewHeight);
            // A successful Resize replaces the buffers, so the size and the master pointer are
            // re-read from the series.
            if (Resize(rect[0], rect[1], rect[2], rect[3]) == 0) {
                width = m_iWidth;
                height = m_iHeight;
                std::printf("%d/%d - %d/%d\n", m_iWidth, m_iHeight, m_iPreviewWidth, m_iPreviewHeight);
                pMasterExposure = LastMaster();
                pMaster = pMasterExposure ? pMasterExposure->m_pBuffer : nullptr;
            } else {
                // When Resize fails, each exposure (only pSingle when given) is rescaled from the
                // common frame by scheduler jobs instead, keeping the current size.
                std::printf("Rescale: ");
                const int threads = Threads(width, height, 6);
                CAlignmentScheduler scheduler(threads);
                for (CExposure* e : m_Exposures) {
                    if (pSingle && e != pSingle) continue;
                    CAlignmentThread* job = scheduler.Enqueue(eAlignRescale);
                    job->m_pExposure = e;
                    job->m_pusTarget = e->m_pBuffer;
                    job->m_iWidth = width;
                    job->m_iHeight = height;
                    job->m_iLeft = rect[0];
                    job->m_iTop = rect[1];
                    job->m_iRight = rect[2];
                    job->m_iBottom = rect[3];
                }
                scheduler.Process();
            }
            progress += cropStep;
            SeriesProgress::Progress(eProgressAlign, progress);
            Log("%11.4f ms Alignment Rescale\n", Ms(timer));
        }
        std::printf("Alignment Pass %d - avg.Improvement S:%6.4f D:%6.4f M:%6.4f\n", pass, averages[0], averages[1],
                    averages[2]);
        std::fflush(stdout);
        // The loop ends early when no master is left after a crop, or when the summed average
        // improvement of the three methods is at most 0.004.
        if (!pMaster) break;
        if (averages[0] + averages[1] + averages[2] <= 0.004f) break;
    }

    if (methods > 0 && n > 0) {
        QElapsedTimer timer;
        timer.start();
        for (int i = 0; i < count; ++i)
            if (temporary[i] >= 0.0f) ReExpose(m_Exposures[i]->m_pBuffer, width, height, temporary[i], 0.5f);
        Log("%11.4f ms Zurückbelichtung\n", Ms(timer));
    }
    Log("%11.4f ms Alignment Full\n", Ms(full));

    pMasterExposure = LastMaster();
    pMaster = pMasterExposure ? pMasterExposure->m_pBuffer : nullptr;
    if (pMaster) {
        SeriesProgress::Message(eProgressAlign, QCoreApplication::translate("CExposureSeries", "Masterbild wird wieder hergestellt"), eMessageInfo);
        // The exact inverse of the earlier master re-exposure, with the same luminance measured
        // before the passes.
        ReExpose(pMaster, width, height, 1.0f - fMasterLum, 0.5f);
    }

    SeriesProgress::Message(eProgressAlign, QCoreApplication::translate("CExposureSeries", "Erstelle Preview Belichtungsreihe"), eMessageInfo);
    QElapsedTimer timer;
    timer.start();
    {
        // Synthetic exposures are re-derived from the now-restored master, from 0.5 to their own
        // exposure value, so they match its alignment and crop. Every exposure, synthetic or not,
        // then gets a job that rebuilds its preview.
        const int threads = Threads(width, height, 0);
        CAlignmentScheduler scheduler(threads);
        for (CExposure* e : m_Exposures) {
            if (e->m_bSynthetic && pMaster && e->m_pBuffer && e != pMasterExposure) {
                KQ_Params params;
                std::memset(&params, 0, sizeof params);
                params.p[0][0] = 0.5f;
                params.p[1][0] = e->m_fExposureValue;
                OpenCLManager::getInstance()->executeKernel(
                    "KQ_calcPixelReExposePicture", (unsigned)width, (unsigned)height, reinterpret_cast<float*>(pMaster),
                    reinterpret_cast<float*>(e->m_pBuffer), 6, 6, &params, -1, 0.0f, 0.0f, true, true);
            }
            scheduler.Enqueue(eAlignPreview)->m_pExposure = e;
        }
        scheduler.Process();
    }
    Log("%11.4f ms build Preview exposure\n", Ms(timer));
    SeriesProgress::Progress(eProgressAlign, 1.0f);
}

void CExposureSeries::AlignAndOptimizeFromDialog(CExposure* pSingle)
{
    const SPreparationSettings& s = m_PreparationSettings;
    bool bAligned = false;
    // The order matters. Alignment runs first, then latitude optimisation, then the synthetic
    // exposures are refreshed when either changed the pictures. De-ghosting runs last, and only
    // for the whole series.
    if (s.AlignmentRequested()) {
        Align(s.bAlignShift, s.bAlignMotion, s.bAlignMicroDetails, s.MappedSearchRadius(), s.MappedPrecision(),
              s.bAutoCrop, s.bGeneticAlgorithm, pSingle);
        bAligned = true;
    }
    if (s.bOptimize && s.bOptimizeExposure) OptimizeLatitudeExpose();
    if (bAligned || s.bOptimize) UpdateSynthetics();
    if (s.bDeGhost && !pSingle) CalcDeGhostWeights(s.DeGhostStrength.Fraction());
}

void CExposureSeries::OptimizeLatitudeExpose()
{
    KernelLogOff logOff;
    QElapsedTimer timer;
    timer.start();
    SeriesProgress::OpenCategory(eProgressLatitude, false);
    SeriesProgress::SetTitle(QCoreApplication::translate("ProgressWindowTitle", "Belichtungsoptimierung"));
    const int width = m_iWidth, height = m_iHeight, pw = m_iPreviewWidth, ph = m_iPreviewHeight;
    // The library's exponent shapes how the targets spread between the darkest and the brightest
    // exposure: with 1 they are evenly spaced.
    const float exponent = KQ_UI_GetLatitudeOptimizeExponent();
    std::cout << kSeparator << "\nOptimizeLatitude -> Exponent: " << exponent << std::endl;
    SeriesProgress::Message(eProgressLatitude, QCoreApplication::translate("CExposureSeries", "Berechne Belichtungsreihen Optimierung"), eMessageInfo, 0.0f);
    SeriesProgress::Message(eProgressLatitude, QCoreApplication::translate("CExposureSeries", "Belichtungen werden ermittelt"), eMessageInfo);

    const int count = (int)m_Exposures.size();
    // Only non-synthetic exposures with a preview are measured and re-exposed. Synthetic ones are
    // recomputed from the master afterwards.
    auto measured = [&](const CExposure* e) { return !e->m_bSynthetic && e->m_pPreviewBuffer; };
    double lo = 1.0, hi = 0.0;
    int n = 0;
    for (int i = 0; i < count; ++i) {
        const CExposure* e = m_Exposures[i];
        if (measured(e)) {
            const float l = KQ_UI_GetAverageLuminanceFull(e->m_pPreviewBuffer, (float)pw, (float)ph);
            lo = std::min(lo, (double)l);
            hi = std::max(hi, (double)l);
            ++n;
        }
        // Measuring fills progress 0 to 0.1. Enqueueing the jobs takes it from 0.1 to 0.8.
        SeriesProgress::Progress(eProgressLatitude, (float)(i + 1) * 0.1f / (float)count);
    }
    std::cout << "Bilder:" << n << " Min: " << lo << " Max:" << hi << std::endl;
    // A range narrower than 0.1 is widened by raising the darkest value to the 5/3 power and the
    // brightest to the 0.6 power. For example, 0.4 and 0.45 become about 0.22 and 0.62.
    if (hi - lo < 0.1) {
        lo = std::pow(lo, (double)(5.0f / 3.0f));
        hi = std::pow(hi, (double)0.6f);
        std::cout << "Belichtungsdistanz vergrößern Min: " << lo << " Max:" << hi << std::endl;
    }

    // The library buffer must hold 6 bytes per preview pixel. Re-exposure also needs at least
    // three measured exposures, so the curve has two ends and an inner point.
    const bool bScratch = pw > 0 && ph > 0 && KQ_UpdateBuffer(pw * ph * 6) != nullptr;
    if (n > 2 && bScratch) {
        const int threads = Threads(pw, ph, 7);
        CAlignmentScheduler scheduler(threads);
        int k = 0;
        for (int i = 0; i < count; ++i) {
            CExposure* e = m_Exposures[i];
            if (measured(e)) {
                const float l = KQ_UI_GetAverageLuminanceFull(e->m_pPreviewBuffer, (float)pw, (float)ph);
                // k counts every measured exposure in series order, inside the range or not, so
                // each keeps its place on the curve. With n = 3, lo = 0.2, hi = 0.8 and exponent
                // 1, the second one targets 0.5.
                if (lo <= l && l <= hi) {
                    const float f = (float)k / (float)(n - 1);
                    const float target = (float)(lo + std::pow((double)f, (double)exponent) * (hi - lo));
                    std::printf("%s: %4.2f dlum: %4.2f\n", e->m_strFileName.toLocal8Bit().constData(), l, target);
                    CAlignmentThread* job = scheduler.Enqueue(eAlignReExpose);
                    job->m_pExposure = e;
                    job->m_iIndex = i;
                    job->m_iWidth = width;
                    job->m_iHeight = height;
                    job->m_iPreviewWidth = pw;
                    job->m_iPreviewHeight = ph;
                    job->m_pusSource = e->m_pBuffer;
                    // Each job re-exposes both the full-size picture and its preview in place,
                    // from the measured luminance to the target.
                    job->m_pusTarget = e->m_pBuffer;
                    job->m_pusPreviewSource = e->m_pPreviewBuffer;
                    job->m_pusPreviewTarget = e->m_pPreviewBuffer;
                    job->m_fValueFrom = l;
                    job->m_fValueTo = target;
                }
                ++k;
            }
            SeriesProgress::Progress(eProgressLatitude, (float)(i + 1) * 0.7f / (float)count + 0.1f);
        }
        scheduler.Process();
        // The fusion and the master choice read the average luminance: measure what changed.
        for (const CAlignmentThread* job : scheduler.m_Threads) {
            // Only exposures whose job succeeded are re-measured, and on the full-size buffer.
            CExposure* e = job->m_pExposure;
            if (job->m_iResult == 0 && e->m_pBuffer)
                e->m_fAvgLuminance = KQ_UI_GetAverageLuminance(e->m_pBuffer, (float)width, (float)height);
        }
    }
    SeriesProgress::Message(eProgressLatitude, QCoreApplication::translate("CExposureSeries", "Belichtungsreihen Optimierung abgeschlossen"), eMessageInfo, 1.0f);
    std::printf("%6.2f ms OptimizeLatitude Full\n", Ms(timer));
    std::fflush(stdout);
}

void CExposureSeries::CalcDeGhostWeights(float fStrength)
{
    SeriesProgress::OpenCategory(eProgressDeGhost, false);
    SeriesProgress::SetTitle(QCoreApplication::translate("ProgressWindowTitle", "Geisterbildkorrektur"));
    SeriesProgress::Message(eProgressDeGhost, QCoreApplication::translate("CExposureSeries", "Ermittle Geisterbilder"), eMessageInfo, 0.0f);
    KQ_ClearBuffer();
    const int width = m_iWidth, height = m_iHeight, pw = m_iPreviewWidth, ph = m_iPreviewHeight;
    std::cout << kSeparator << "\nAutomatic De-Ghosting" << std::endl;
    // Sets the library's mode from the settings and reads it back below to choose the local or the
    // global MTB of the reference.
    KQ_UI_SetDeGhostLocalMode(m_PreparationSettings.bLocalMTB ? 1 : 0);

    Bytes reference = AllocateBytes(pw, ph);
    Bytes second = AllocateBytes(pw, ph);
    if (!reference || !second || m_Exposures.isEmpty()) {
        SeriesProgress::Progress(eProgressDeGhost, 1.0f);
        return;
    }
    std::cout << "Find best exposure:" << std::endl;
    // The reference is the last exposure flagged master, or the first exposure when none is.
    int best = 0;
    for (int i = 0; i < (int)m_Exposures.size(); ++i)
        if (m_Exposures[i]->m_bMaster) best = i;
    std::cout << "Best Exposure is " << best << std::endl;
    CExposure* pReference = m_Exposures[best];
    // Without a preview there is no reference pattern, so de-ghosting ends with full progress and
    // changes no map.
    if (!pReference->m_pPreviewBuffer) {
        SeriesProgress::Progress(eProgressDeGhost, 1.0f);
        return;
    }
    if (KQ_UI_GetDeGhostLocalMode())
        KQ_convertToDeGhostMTBlocal(pReference->m_pPreviewBuffer, reference.get(), pw, ph, nullptr, nullptr);
    else
        KQ_convertToDeGhostMTB(pReference->m_pPreviewBuffer, reference.get(), pw, ph, nullptr, nullptr);
    second.reset();

    QElapsedTimer timer;
    timer.start();
    // Each exposure's job result, in series order. 0 remains for exposures that got no job, so
    // they are never smoothed.
    std::vector<int> results(m_Exposures.size(), 0);
    {
        CAlignmentScheduler scheduler(Threads(width, height, 1));
        for (int i = 0; i < (int)m_Exposures.size(); ++i) {
            CExposure* e = m_Exposures[i];
            // Skips synthetic exposures, the reference itself, and any exposure missing its
            // preview or either manual weight map, because the job writes both maps.
            if (e->m_bSynthetic || e == pReference || !e->m_pPreviewBuffer || !e->m_pManualWeightMap ||
                !e->m_pPreviewManualWeightMap)
                continue;
            CAlignmentThread* job = scheduler.Enqueue(eAlignDeGhost);
            job->m_pExposure = e;
            job->m_iWidth = width;
            job->m_iHeight = height;
            job->m_iPreviewWidth = pw;
            job->m_iPreviewHeight = ph;
            job->m_pusTarget = e->m_pPreviewBuffer;
            job->m_pbReference = reference.get();
            job->m_fStrength = fStrength;
            job->m_psMap = e->m_pManualWeightMap;
            job->m_psPreviewMap = e->m_pPreviewManualWeightMap;
            job->m_iIndex = i;
        }
        scheduler.Process();
        // Results are stored by m_iIndex, so the lookup does not depend on the order of the jobs.
        for (const CAlignmentThread* job : scheduler.m_Threads) results[job->m_iIndex] = job->m_iResult;
    }
    Log("%11.4f ms CalcDeGhostWeights()\n", Ms(timer));
    SeriesProgress::Message(eProgressDeGhost, QCoreApplication::translate("CExposureSeries", "Glätte Geisterbildbereiche"), eMessageInfo, 0.7f);

    // Smoothing: a wide blur at low strength, a narrow one at high strength; two passes.
    for (int size = 0; size < 2; ++size) {
        // The first pass smooths the full-size maps and the second the preview maps, each at its
        // own size.
        const bool preview = size == 1;
        const int w = preview ? pw : width, h = preview ? ph : height;
        timer.restart();
        KQ_Params params;
        std::memset(&params, 0, sizeof params);
        // The blur radius scales with the longer side and falls as the strength rises. At 4000
        // pixels, strength 0 gives 4000·0.5·0.48 − 1 = 959 and strength 1 gives 4000·0.02·0.48 − 1
        // ≈ 37.4.
        params.p[0][0] = (float)std::max(w, h) * (0.5f - 0.48f * fStrength) * 0.48f - 1.0f;
        params.p[1][0] = 2.0f;
        CAlignmentScheduler scheduler(Threads(w, h, 2));
        for (int i = 0; i < (int)m_Exposures.size(); ++i) {
            // Only maps whose de-ghost job returned 1 are smoothed.
            if (results[i] != 1) continue;
            CAlignmentThread* job = scheduler.Enqueue(eAlignSmoothSigned);
            job->m_pExposure = m_Exposures[i];
            job->m_psMap = preview ? m_Exposures[i]->m_pPreviewManualWeightMap : m_Exposures[i]->m_pManualWeightMap;
            job->m_iWidth = w;
            job->m_iHeight = h;
            // All jobs share the one params block, which lives until Process returns.
            job->m_pParams = &params;
        }
        scheduler.Process();
        Log(preview ? "%11.4f ms CalcDeGhostBlur()-Preview\n" : "%11.4f ms CalcDeGhostBlur()-Fullsize\n", Ms(timer));
    }
    SeriesProgress::Progress(eProgressDeGhost, 1.0f);
}
