#include "batch/hdrbatchthreads.h"

#include <QFile>
#include <QFileInfo>

#include "series/exposure.h"
#include "series/imageloader.h"

void (*HDRBatchLoadThread::s_pfnUnload)(FIBITMAP*) = &FreeImage_Unload;
FIBITMAP* (*HDRBatchLoadThread::s_pfnLoad)(FREE_IMAGE_FORMAT, const char*, int) = &FreeImage_Load;

HDRBatchLoadThread::HDRBatchLoadThread(QString const& strPath)
    : m_strPath(strPath)
{
}

HDRBatchLoadThread::~HDRBatchLoadThread()
{
    // Only reached once the thread has ended; whatever was never taken goes with it.
    QMutexLocker lock(&m_Mutex);
    Release(m_pBitmap);
    m_pBitmap = nullptr;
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

void HDRBatchLoadThread::Discard()
{
    QMutexLocker lock(&m_Mutex);
    m_bDiscarded = true;
    Release(m_pBitmap);
    m_pBitmap = nullptr;
}

void HDRBatchLoadThread::run()
{
    // The folder is outside input: whatever stands at the path now must be a regular file
    // (a FIFO swapped in after the listing would block the read).
    const QFileInfo info(m_strPath);
    if (!info.isFile()) return;

    const QByteArray path = QFile::encodeName(m_strPath);
    FREE_IMAGE_FORMAT fif = FreeImage_GetFileType(path.constData(), 0);
    if (fif == FIF_UNKNOWN) fif = FormatFromFileName(path.constData());
    FIBITMAP* pBitmap = nullptr;
    // A header larger than the memory available (or without pixels) is not decoded.
    const bool bReadable = fif != FIF_UNKNOWN && FreeImage_FIFSupportsReading(fif);
    const EImageHeader eHeader = bReadable ? CheckImageHeader(fif, path.constData()) : EImageHeader::eUnreadable;
    if (bReadable && eHeader != EImageHeader::eTooLarge && eHeader != EImageHeader::eNoPixels) {
        int flags = 0;
        if (fif == FIF_RAW) flags = RAW_PREVIEW;
        else if (fif == FIF_JPEG) flags = JPEG_FAST;
        pBitmap = s_pfnLoad(fif, path.constData(), flags);
    }

    QMutexLocker lock(&m_Mutex);
    if (m_bDiscarded)
        Release(pBitmap);
    else
        m_pBitmap = pBitmap;
}

HDRBatchPreviewsThread::HDRBatchPreviewsThread(unsigned int uiNumPreviews)
    : m_uiNumPreviews(uiNumPreviews)
{
}

void HDRBatchPreviewsThread::run()
{
    for (unsigned int i = 0; i < m_uiNumPreviews && !m_bAbort.load(); ++i) emit calculatePreview(i);
}
