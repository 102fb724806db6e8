#include "batch/hdrbatchthreads.h"

#include <QFile>
#include <QFileInfo>

#include "calc/kernelthreads.h"
#include "calc/safefile.h"
#include "calc/KQ_statistics.h"
#include "calc/tsanannotate.h"
#include "series/exposure.h"
#include "series/imageloader.h"
#include "series/seriesoptions.h"

void (*HDRBatchLoadThread::s_pfnUnload)(FIBITMAP*) = &FreeImage_Unload;
FIBITMAP* (*HDRBatchLoadThread::s_pfnLoad)(FREE_IMAGE_FORMAT, const char*, int) = &SafeFile::LoadImage;

HDRBatchLoadThread::HDRBatchLoadThread(QString const& strPath, EWork eWork)
    : m_strPath(strPath)
    , m_eWork(eWork)
{
}

HDRBatchLoadThread::~HDRBatchLoadThread()
{
    kq::TsanAcquire(this);
    // Only reached once the thread has ended; whatever was never taken goes with it.
    QMutexLocker lock(&m_Mutex);
    Release(m_pBitmap);
    m_pBitmap = nullptr;
    delete m_pExposure;
    m_pExposure = nullptr;
}

void HDRBatchLoadThread::Release(FIBITMAP* pBitmap)
{
    if (pBitmap) s_pfnUnload(pBitmap);
}

FIBITMAP* HDRBatchLoadThread::TakeBitmap()
{
    QMutexLocker lock(&m_Mutex);
    FIBITMAP* pBitmap = m_pBitmap;
    m_pBitmap = nullptr;
    return pBitmap;
}

CExposureBatch* HDRBatchLoadThread::TakeExposure()
{
    QMutexLocker lock(&m_Mutex);
    CExposureBatch* pExposure = m_pExposure;
    m_pExposure = nullptr;
    if (!m_bPrepared) {
        delete pExposure;
        return nullptr;
    }
    return pExposure;
}

float HDRBatchLoadThread::Luminance()
{
    QMutexLocker lock(&m_Mutex);
    return m_fLuminance;
}

void HDRBatchLoadThread::Discard()
{
    QMutexLocker lock(&m_Mutex);
    m_bDiscarded = true;
    Release(m_pBitmap);
    m_pBitmap = nullptr;
    delete m_pExposure;
    m_pExposure = nullptr;
}

bool HDRBatchLoadThread::DiscardedNow()
{
    QMutexLocker lock(&m_Mutex);
    return m_bDiscarded;
}

CExposureBatch* HDRBatchLoadThread::Prepare(FIBITMAP* pBitmap, bool& bPrepared, float& fLuminance)
{
    // The scan's pictures are previews whatever the program's preview mode says; the flag is
    // this thread's own, so the window's mode is never switched under another thread.
    const SeriesOptions::ThreadPreviewScope previewOnly;
    // A group of load threads runs side by side already; the shared pool stays free for the
    // GUI thread's fusions.
    const kq::RowsOnCallerScope rowsHere;
    auto* pExposure = new CExposureBatch();
    bPrepared = pExposure->Load(m_strPath, pBitmap) && pExposure->Prepare(pBitmap, m_fRawPreviewLuminance);
    if (bPrepared && m_eWork == EWork::ePrepareMatched) {
        pExposure->SetDateTime(pBitmap);
        fLuminance = KQ_UI_GetAverageLuminanceFull(pExposure->m_pPreviewBuffer, pExposure->m_iPreviewWidth,
                                                     pExposure->m_iPreviewHeight);
        // Every comparison of the grouping reads the image's level bitmap at its preview size
        // (series of another size score 0 before reading it); made here, it costs the GUI
        // thread nothing.
        pExposure->LevelBitmap(pExposure->m_iPreviewWidth, pExposure->m_iPreviewHeight);
    }
    Release(pBitmap);
    return pExposure;
}

void HDRBatchLoadThread::run()
{
    // Deleted after finished() (joined inside Qt, unseen by TSan): the end of run() is
    // released here and acquired by the destructor.
    struct SEnd {
        HDRBatchLoadThread* p;
        ~SEnd() { kq::TsanRelease(p); }
    } end{this};
    // The folder is outside input: whatever stands at the path now must be a regular file
    // (a FIFO swapped in after the listing would block the read).
    if (!SafeFile::IsRegular(m_strPath)) return;
    // A scan stopped before this thread got to its file wants nothing read: under load an idle
    // thread may start long after the scan that made it is gone.
    if (DiscardedNow()) return;

    const QByteArray path = QFile::encodeName(m_strPath);
    FREE_IMAGE_FORMAT fif = SafeFile::ImageType(path.constData());
    if (fif == FIF_UNKNOWN) fif = FormatFromFileName(path.constData());
    FIBITMAP* pBitmap = nullptr;
    // A header larger than the memory available (or without pixels) is not decoded.
    const bool bReadable = fif != FIF_UNKNOWN && FreeImage_FIFSupportsReading(fif);
    const EImageHeader eHeader = bReadable ? CheckImageHeader(fif, path.constData()) : EImageHeader::eUnreadable;
    if (bReadable && eHeader != EImageHeader::eTooLarge && eHeader != EImageHeader::eNoPixels) {
        int flags = 0;
        if (fif == FIF_RAW) flags = RAW_PREVIEW;
        else if (fif == FIF_JPEG) flags = JPEG_FAST;
        if (!DiscardedNow()) pBitmap = s_pfnLoad(fif, path.constData(), flags);
    }

    if (m_eWork == EWork::eLoadOnly) {
        QMutexLocker lock(&m_Mutex);
        if (m_bDiscarded)
            Release(pBitmap);
        else
            m_pBitmap = pBitmap;
        return;
    }
    {
        // A load discarded meanwhile is not prepared.
        QMutexLocker lock(&m_Mutex);
        if (m_bDiscarded) {
            Release(pBitmap);
            return;
        }
    }
    bool bPrepared = false;
    float fLuminance = 0.0f;
    CExposureBatch* pExposure = pBitmap ? Prepare(pBitmap, bPrepared, fLuminance) : nullptr;
    // Kept even when discarded meanwhile: exposures are deleted on the thread that owns this
    // object (the shared display buffer goes with the last exposure).
    QMutexLocker lock(&m_Mutex);
    m_pExposure = pExposure;
    m_bPrepared = bPrepared && !m_bDiscarded;
    m_fLuminance = fLuminance;
}

HDRBatchPreviewsThread::HDRBatchPreviewsThread(unsigned int uiNumPreviews)
    : m_uiNumPreviews(uiNumPreviews)
{
}

HDRBatchPreviewsThread::~HDRBatchPreviewsThread()
{
    // Deleted after wait() or finished(): the end of run() comes first (joined inside Qt).
    kq::TsanAcquire(this);
}

void HDRBatchPreviewsThread::run()
{
    for (unsigned int i = 0; i < m_uiNumPreviews && !m_bAbort.load(); ++i) emit calculatePreview(i);
    kq::TsanRelease(this);
}
