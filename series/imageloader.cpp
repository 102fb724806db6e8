#include "series/imageloader.h"

#include <QCoreApplication>
#include <QFile>
#include <QFileInfo>

#include <cstdio>
#include <cstdlib>

#include "calc/KQ_calc.h"
#include "calc/safefile.h"
#include "series/seriesoptions.h"
#include "series/seriesprogress.h"
#include "calc/KQ_statistics.h"
#include "calc/tsanannotate.h"
#include "series/exposure.h"

CLoadThread::CLoadThread(QString const& strPath, bool bLoad) : m_strPath(strPath), m_bLoad(bLoad) {}

EImageHeader CheckImageHeader(FREE_IMAGE_FORMAT fif, const char* szPath)
{
    if (fif == FIF_RAW || !FreeImage_FIFSupportsNoPixels(fif)) return EImageHeader::eUnreadable;
    FIBITMAP* pHeader = SafeFile::LoadImage(fif, szPath, FIF_LOAD_NOPIXELS);
    if (!pHeader) return EImageHeader::eUnreadable;
    const unsigned long long pixels = (unsigned long long)FreeImage_GetWidth(pHeader) * FreeImage_GetHeight(pHeader);
    const unsigned long long bytes = pixels * ((FreeImage_GetBPP(pHeader) + 7) / 8 + 6);
    FreeImage_Unload(pHeader);
    if (pixels == 0) return EImageHeader::eNoPixels;
    return bytes > KQ_UI_GetAvailableMemory() ? EImageHeader::eTooLarge : EImageHeader::eFits;
}

void CLoadThread::run()
{
    // QThread::wait() joins inside Qt, unseen by TSan: the thread's end is released here and
    // acquired where its results are read.
    struct SEnd {
        CLoadThread* p;
        ~SEnd() { kq::TsanRelease(p); }
    } end{this};
    // FreeImage takes the file system's own encoding, so non-ASCII names load.
    const QByteArray path = QFile::encodeName(m_strPath);
    const QString strName = CExposure::ExtractFileName(m_strPath);
    // Only a regular file is opened (a FIFO would block the loader), checked on the very
    // descriptor that is read.
    FREE_IMAGE_FORMAT fif = FIF_UNKNOWN;
    if (SafeFile::IsRegular(m_strPath)) {
        fif = SafeFile::ImageType(path.constData());
        if (fif == FIF_UNKNOWN) fif = FormatFromFileName(path.constData());
    }
    if (fif == FIF_UNKNOWN || !FreeImage_FIFSupportsReading(fif)) {
        SeriesProgress::Message(eProgressLoad, strName + ": " + tr("Datei ist kein Bild"), eMessageError);
        return;
    }
    if (!m_bLoad) {
        m_pBitmap = g_pCheckedBitmapMarker;
        return;
    }
    // A header whose size cannot be held is refused before any pixel is decoded.
    switch (CheckImageHeader(fif, path.constData())) {
    case EImageHeader::eNoPixels:
        return;  // nothing to decode; the exposure that receives no bitmap names the file
    case EImageHeader::eTooLarge:
        SeriesProgress::Message(
            eProgressLoad,
            strName + ": " + QCoreApplication::translate("CExposureSeries", "nicht genug freier Speicher verfügbar"),
            eMessageError);
        return;
    case EImageHeader::eFits:
    case EImageHeader::eUnreadable:
        break;
    }
    if (fif == FIF_JPEG) {
        SeriesProgress::Message(eProgressLoad, strName + ": " + tr("Bild ist verlustbehaftet"), eMessageWarning);
        const double start = KQ_UI_GetActualTime();
        m_pBitmap = SafeFile::LoadImage(FIF_JPEG, path.constData(), JPEG_ACCURATE);
        std::printf("%6.2f ms Load: %s\n", KQ_UI_CalcTimeDifference(start), path.constData());
    } else if (fif == FIF_RAW) {
        // The camera's own rendering (embedded preview) tells how bright the developed
        // picture should be.
        FIBITMAP* pPreview = SafeFile::LoadImage(FIF_RAW, path.constData(), RAW_PREVIEW);
        if (pPreview) {
            const unsigned width = FreeImage_GetWidth(pPreview);
            const unsigned height = FreeImage_GetHeight(pPreview);
            unsigned short* pPicture =
                width && height ? static_cast<unsigned short*>(std::calloc((size_t)width * height * 3, 2)) : nullptr;
            if (pPicture) {
                CExposure::own_FreeImage_ConvertToRGB16(pPreview, pPicture, false);
                m_fPreviewLuminance = KQ_UI_GetAverageLuminance(pPicture, (float)width, (float)height);
                std::free(pPicture);
            }
            FreeImage_Unload(pPreview);
        }
        const double start = KQ_UI_GetActualTime();
        m_pBitmap = SafeFile::LoadImage(FIF_RAW, path.constData(), RAW_DEFAULT);
        std::printf("%6.2f ms Load: %s\n", KQ_UI_CalcTimeDifference(start), path.constData());
    } else {
        m_pBitmap = SafeFile::LoadImage(fif, path.constData(), 0);
    }
    std::fflush(stdout);
}

CImageLoader::CImageLoader() : m_iMaxThreads(QThread::idealThreadCount()) {}

CImageLoader::~CImageLoader()
{
    DestroyThreads();
    m_vecBitmaps.clear();
    m_vecLuminances.clear();
}

void CImageLoader::Enqueue(QString const& strPath, bool bLoad)
{
    m_vecThreads.append(new CLoadThread(strPath, bLoad));
}

static bool NotStarted(const CLoadThread* pThread)
{
    return pThread && !pThread->isRunning() && !pThread->isFinished();
}

static QString StartText(const CLoadThread* pThread)
{
    const char* szText = pThread->m_bLoad ? QT_TRANSLATE_NOOP("CImageLoader", "Lade Bild")
                                          : QT_TRANSLATE_NOOP("CImageLoader", "Prüfe Datei");
    return QCoreApplication::translate("CImageLoader", szText) + ": " + CExposure::ExtractFileName(pThread->m_strPath);
}

void CImageLoader::Load()
{
    SeriesProgress::OpenCategory(eProgressLoad, false);
    SeriesProgress::Message(eProgressLoad, QCoreApplication::translate("CImageLoader", "Ladevorgang"), eMessageInfo);
    SeriesProgress::SetTitle(QCoreApplication::translate("ProgressWindowTitle", "Bilder laden"));

    while (!AllFinished()) {
        // Start a wave: every thread of it is started before any is waited for.
        QVector<CLoadThread*> wave;
        for (CLoadThread* pThread : m_vecThreads) {
            if (!NotStarted(pThread)) continue;
            SeriesProgress::Message(eProgressLoad, StartText(pThread), eMessageInfo);
            pThread->start(QThread::InheritPriority);
            wave.append(pThread);
            if (m_iMaxThreads > 0 && wave.size() >= m_iMaxThreads) break;
        }
        // The wave ends when its slowest file is read. Every thread of it is waited for, even
        // one that has ended already: the progress after the last wait counts them all.
        for (CLoadThread* pThread : wave) {
            pThread->wait();
            UpdateProgressBar();
        }
    }

    for (CLoadThread* pThread : m_vecThreads) {
        if (!pThread) continue;
        kq::TsanAcquire(pThread);
        m_vecBitmaps.append(pThread->m_pBitmap);
        m_vecLuminances.append(pThread->m_fPreviewLuminance);
    }
    DestroyThreads();
}

void CImageLoader::LoadNext()
{
    for (CLoadThread*& pThread : m_vecThreads) {
        if (!NotStarted(pThread)) continue;
        SeriesProgress::OpenCategory(eProgressLoad, false);
        SeriesProgress::SetTitle(QCoreApplication::translate("ProgressWindowTitle", "Bilder laden"));
        SeriesProgress::Message(eProgressLoad, StartText(pThread), eMessageInfo);
        pThread->start(QThread::InheritPriority);
        pThread->wait();
        kq::TsanAcquire(pThread);
        m_vecBitmaps.append(pThread->m_pBitmap);
        m_vecLuminances.append(pThread->m_fPreviewLuminance);
        delete pThread;
        pThread = nullptr;
        UpdateProgressBar();
        return;
    }
}

bool CImageLoader::HasNext() const
{
    for (const CLoadThread* pThread : m_vecThreads)
        if (NotStarted(pThread)) return true;
    return false;
}

bool CImageLoader::AllFinished() const
{
    for (const CLoadThread* pThread : m_vecThreads)
        if (pThread && !pThread->isFinished()) return false;
    return true;
}

void CImageLoader::UpdateProgressBar()
{
    if (m_vecThreads.isEmpty()) return;
    int done = 0;
    for (const CLoadThread* pThread : m_vecThreads)
        if (!pThread || pThread->isFinished()) ++done;
    SeriesProgress::Progress(eProgressLoad, (float)done / (float)m_vecThreads.size());
}

void CImageLoader::DestroyThreads()
{
    for (CLoadThread* pThread : m_vecThreads) {
        if (!pThread) continue;
        pThread->wait();  // never delete a running thread
        delete pThread;
    }
    m_vecThreads.clear();
}
