// The worker threads of the batch scan: one load thread per file (reads the picture and, for
// the scan, turns it into a preview-only batch image) and the preview pass, which only paces
// the GUI thread's preview work.
#pragma once

#include <QMutex>
#include <QSize>
#include <QString>
#include <QThread>

#include <FreeImage.h>

#include <atomic>

class CExposureBatch;

class HDRBatchLoadThread : public QThread
{
    Q_OBJECT

public:
    // What the thread does after reading the picture.
    enum class EWork {
        eLoadOnly,       // keep the bitmap for TakeBitmap
        ePrepareFixed,   // make the batch image, free the bitmap
        ePrepareMatched  // also its capture time, mean luminance and level bitmap
    };
    explicit HDRBatchLoadThread(QString const& strPath, EWork eWork = EWork::eLoadOnly);
    ~HDRBatchLoadThread() override;

    // The GUI thread takes the bitmap after finished(); the caller owns it then.
    FIBITMAP* TakeBitmap();
    // The GUI thread takes the prepared image after finished() (null when the file could not
    // be read or prepared); the caller owns it then. An image never taken is deleted with the
    // thread object, on the thread that deletes it, never on the worker.
    CExposureBatch* TakeExposure();
    // Mean luminance of the prepared preview (matched preparation only).
    float Luminance();
    // The scan no longer wants this file: a loaded bitmap is unloaded now, one still being
    // read is unloaded by the thread as soon as it has it. Never waits.
    void Discard();
    bool IsDiscarded() const { return m_bDiscarded; }

    // Unloads through the seam below; a null bitmap is ignored.
    static void Release(FIBITMAP* pBitmap);
    // How bitmaps are freed and read; tests count the calls.
    static void (*s_pfnUnload)(FIBITMAP*);
    static FIBITMAP* (*s_pfnLoad)(FREE_IMAGE_FORMAT, const char*, int);

    QString m_strPath;
    float m_fRawPreviewLuminance = -1.0f;

protected:
    void run() override;

private:
    // The discard flag read under the lock (the worker's view; IsDiscarded is the GUI thread's).
    bool DiscardedNow();
    // Runs on the worker: the bitmap becomes a preview-only batch image; the bitmap is freed.
    CExposureBatch* Prepare(FIBITMAP* pBitmap, bool& bPrepared, float& fLuminance);

    const EWork m_eWork;
    QMutex m_Mutex;
    FIBITMAP* m_pBitmap = nullptr;
    CExposureBatch* m_pExposure = nullptr;
    bool m_bPrepared = false;
    float m_fLuminance = 0.0f;
    bool m_bDiscarded = false;
};

class HDRBatchPreviewsThread : public QThread
{
    Q_OBJECT

public:
    explicit HDRBatchPreviewsThread(unsigned int uiNumPreviews);
    ~HDRBatchPreviewsThread() override;

    std::atomic<bool> m_bAbort{false};

signals:
    void calculatePreview(quint32 uiPreviewIdx);

protected:
    void run() override;

private:
    unsigned int m_uiNumPreviews;
};
