/*
 * Runs the series jobs. Enqueue creates a job that the scheduler owns, the caller fills its
 * fields, and Process starts the unstarted jobs in waves, each on its own QThread. Each thread's
 * run calls Execute, which dispatches on the job type to one library or exposure function and
 * leaves its outputs in the job's fields. After the last wave, Process pairs each job's TSan
 * release with an acquire, so the caller's reads of those fields come after the job's writes. Jobs
 * are deleted in DestroyThreads or the scheduler's destructor.
 */
#include "series/alignmentthreads.h"

#include <algorithm>
#include <cstdlib>
#include <cstring>

#include "calc/KQ_preview.h"
#include "calc/tsanannotate.h"
#include "kernels/blur.h"
#include "series/KQ_align.h"
#include "series/KQ_deghost.h"
#include "series/KQ_latitude.h"
#include "series/exposure.h"
#include "series/exposureseries.h"

namespace {

// Full-size manual map of an exposure scaled into its preview map (box average).
void ManualMapPreview(CExposure* e)
{
    if (!e || !e->m_pManualWeightMap || !e->m_pPreviewManualWeightMap || e->m_iWidth <= 0 || e->m_iHeight <= 0 ||
        e->m_iPreviewWidth <= 0 || e->m_iPreviewHeight <= 0)
        return;
    KQ_UI_zoomPreviewWeightmapInterpolateLowQuantize(
        e->m_pManualWeightMap, e->m_pPreviewManualWeightMap, (float)e->m_iPreviewWidth, (float)e->m_iPreviewHeight,
        (float)e->m_iPreviewWidth, (float)e->m_iWidth, (float)e->m_iHeight, 0.0f, 0.0f, (float)e->m_iWidth,
        (float)e->m_iHeight);
}

void PicturePreview(CExposure* e)
{
    if (!e) return;
    if (e->m_pBuffer && e->m_pPreviewBuffer && e->m_iWidth > 0 && e->m_iHeight > 0 && e->m_iPreviewWidth > 0 &&
        e->m_iPreviewHeight > 0)
        KQ_UI_zoomPreviewPicture(e->m_pBuffer, e->m_pPreviewBuffer, (float)e->m_iPreviewWidth,
                                 (float)e->m_iPreviewHeight, (float)e->m_iPreviewWidth, (float)e->m_iWidth,
                                 (float)e->m_iHeight, 0.0f, 0.0f, (float)e->m_iWidth, (float)e->m_iHeight);
    // Runs even when the picture preview was skipped; ManualMapPreview makes its own checks.
    ManualMapPreview(e);
}

// Scales the rectangle [left, right) x [top, bottom) of the picture back to its full size.
void Rescale(unsigned short* target, int width, int height, int left, int top, int right, int bottom)
{
    if (!target || width <= 0 || height <= 0) return;
    const size_t bytes = (size_t)width * (size_t)height * 6;
    unsigned short* copy = static_cast<unsigned short*>(std::malloc(bytes));
    // Without memory the picture is left as it was, and no error is reported.
    if (!copy) return;
    // The zoom gets a separate copy as its source, because the target is the very buffer that
    // holds the rectangle.
    std::memcpy(copy, target, bytes);
    KQ_UI_zoomPreviewPictureInterpolate(copy, target, (float)width, (float)height, (float)width, (float)width,
                                        (float)height, (float)left, (float)top, (float)right, (float)bottom);
    std::free(copy);
}

}  // namespace

CAlignmentThread::CAlignmentThread(EAlignmentType eType) : m_eType(eType) {}

// Blocks until a running job has finished. For a finished or never-started thread, wait() returns
// at once.
CAlignmentThread::~CAlignmentThread()
{
    // A job is only deleted by its scheduler after Process, or unstarted.
    wait();
}

void CAlignmentThread::run()
{
    Execute();
    // QThread::wait() joins inside Qt, unseen by TSan: the results are released here and
    // acquired by the scheduler after its wait.
    kq::TsanRelease(this);
}

void CAlignmentThread::Execute()
{
    // Only the alignment searches, the weight blur, de-ghosting, re-exposure and load/save set
    // m_iResult. Every other type leaves its start value of 0.
    switch (m_eType) {
    case eAlignNothing:
        break;
    case eAlignScroll:
        // Besides the result, a shift search writes both congruences and the rectangle
        // m_iLeft..m_iBottom, the same fields a rescale job reads.
        m_iResult = KQ_UI_buildAlignmentScroll(m_pusSource, m_pusTarget, m_iWidth, m_iHeight, &m_fCongruenceBefore,
                                               &m_fCongruenceAfter, m_fQuality, m_fRadius, &m_iLeft, &m_iTop,
                                               &m_iRight, &m_iBottom, m_pbReference);
        break;
    case eAlignDetail:
        m_iResult = KQ_UI_buildAlignmentDetail(m_pusSource, m_pusTarget, m_iWidth, m_iHeight, m_iMeshSize,
                                               &m_fCongruenceBefore, m_fQuality, m_fRadius, m_fMeshLimit,
                                               &m_fCongruenceAfter, m_pbReference);
        break;
    case eAlignMicroDetail:
        m_iResult = KQ_UI_buildAlignmentMicroDetail(m_pusSource, m_pusTarget, m_iWidth, m_iHeight,
                                                    &m_fCongruenceBefore, &m_fCongruenceAfter, m_pbReference);
        break;
    case eAlignRescale:
        Rescale(m_pusTarget, m_iWidth, m_iHeight, m_iLeft, m_iTop, m_iRight, m_iBottom);
        break;
    case eAlignPreview:
    case eAlignPreview2:
        PicturePreview(m_pExposure);
        break;
    case eAlignSmoothWeights:
        m_iResult = KQ_calcPixelHDRlinBlurHorVer(m_iWidth, m_iHeight, m_pusSource, m_pusTarget, 2, 2, m_pParams);
        break;
    case eAlignFusion:
        KQ_UI_calcHDRfusion(m_pFusion, m_iRowFrom, m_iRowTo);
        break;
    case eAlignNormalize:
        KQ_UI_normalizeWeightmaps(m_pFusion, m_iRowFrom, m_iRowTo);
        break;
    case eAlignSmoothSigned:
        // Source and target are the same map, so the blur runs in place. Without a map or
        // parameters the job does nothing.
        if (m_psMap && m_pParams) KQ_BlurSignedShortBuffer(m_iWidth, m_iHeight, m_psMap, m_psMap, 0, 2, m_pParams);
        break;
    case eAlignDeGhost:
        m_iResult = KQ_CalcDeGhost(m_iPreviewWidth, m_iPreviewHeight, m_iWidth, m_iHeight, m_pusTarget, m_pbReference,
                                   m_fStrength, m_psPreviewMap, m_psMap);
        break;
    case eAlignReExpose:
        // m_fValueFrom and m_fValueTo serve as the current and target luminance. m_pusTarget goes
        // to the parameter the function does not read.
        m_iResult = KQ_UI_OptimizeSingleExpose(m_iWidth, m_iHeight, m_iPreviewWidth, m_iPreviewHeight, m_pusSource,
                                               m_pusTarget, m_fValueFrom, m_fValueTo, m_pusPreviewSource,
                                               m_pusPreviewTarget);
        break;
    case eAlignBrushSmooth:
        if (m_psMap) KQ_UI_BrushSmooth(m_iWidth, m_iHeight, m_psMap, m_fBrushX, m_fBrushY, m_fBrushRadius);
        break;
    case eAlignBrushPaint:
        if (m_psMap)
            KQ_UI_BrushPaint(m_iWidth, m_iHeight, m_psMap, m_fBrushX, m_fBrushY, m_fBrushRadius, m_fBrushStrength);
        break;
    case eAlignManualPreview:
        ManualMapPreview(m_pExposure);
        break;
    case eAlignSaveData:
        m_iResult = CSeriesProjectStore::SaveExposureData(m_pExposure, m_sFileName1, m_sFileName2, m_sFileName3);
        break;
    case eAlignLoadData:
        m_iResult = CSeriesProjectStore::LoadExposureData(m_pExposure, m_sFileName1, m_sFileName2, m_sFileName3);
        break;
    case eAlignRotateLeft:
        // The rotation, mirror and flip jobs do nothing without an exposure.
        if (m_pExposure) m_pExposure->RotateLeft();
        break;
    case eAlignRotateRight:
        if (m_pExposure) m_pExposure->RotateRight();
        break;
    case eAlignMirror:
        if (m_pExposure) m_pExposure->Mirror();
        break;
    case eAlignFlip:
        if (m_pExposure) m_pExposure->Flip();
        break;
    case eAlignLuminanceMap:
        KQ_UI_calcHDRLuminanceMap(m_pFusion, m_iRowFrom, m_iRowTo);
        break;
    }
}

CAlignmentScheduler::CAlignmentScheduler(int iThreads)
{
    // For example, 0 becomes 1 and 50 becomes 32. With multithreading off, every wave starts a
    // single job.
    const int limit = KQ_UI_GetUseMultithreadingMode() ? 32 : 1;
    m_iMaxThreads = std::clamp(iThreads, 1, limit);
}

CAlignmentScheduler::~CAlignmentScheduler()
{
    DestroyThreads();
}

CAlignmentThread* CAlignmentScheduler::Enqueue(EAlignmentType eType)
{
    // The job is not started here. The scheduler owns it until DestroyThreads deletes it.
    CAlignmentThread* pThread = new CAlignmentThread(eType);
    m_Threads.append(pThread);
    return pThread;
}

bool CAlignmentScheduler::AllFinished() const
{
    // Null entries count as finished; a queued job that was never started does not.
    for (const CAlignmentThread* pThread : m_Threads)
        if (pThread && !pThread->isFinished()) return false;
    return true;
}

void CAlignmentScheduler::Process()
{
    while (!AllFinished()) {
        // Each wave starts at most m_iMaxThreads unstarted jobs, then waits for all running ones.
        // Ten jobs with a limit of 4 run as 4, 4 and 2.
        int started = 0;
        for (CAlignmentThread* pThread : m_Threads) {
            if (!pThread || pThread->isRunning() || pThread->isFinished()) continue;
            pThread->start(QThread::InheritPriority);
            if (++started >= m_iMaxThreads) break;
        }
        for (CAlignmentThread* pThread : m_Threads)
            if (pThread && pThread->isRunning()) pThread->wait();
        // If no job could be started, the loop stops rather than spinning, and those jobs keep
        // AllFinished false.
        if (started == 0) break;
    }
    // Pairs with each job's TsanRelease in run, now that every wait is done.
    for (CAlignmentThread* pThread : m_Threads)
        if (pThread) kq::TsanAcquire(pThread);
}

void CAlignmentScheduler::DestroyThreads()
{
    // Each delete waits for its job. Clearing the list keeps a later call, such as the
    // destructor's, from deleting again.
    for (CAlignmentThread* pThread : m_Threads) delete pThread;
    m_Threads.clear();
}
