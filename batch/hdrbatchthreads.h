// The worker threads of the batch scan: one load thread per file (reads the picture, nothing
// else) and the preview pass, which only paces the GUI thread's preview work.
#pragma once

#include <QMutex>
#include <QString>
#include <QThread>

#include <FreeImage.h>

#include <atomic>

class HDRBatchLoadThread : public QThread
{
    Q_OBJECT

public:
    explicit HDRBatchLoadThread(QString const& strPath);
    ~HDRBatchLoadThread() override;

    // The GUI thread takes the bitmap after finished(); the caller owns it then.
    FIBITMAP* TakeBitmap();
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
    QMutex m_Mutex;
    FIBITMAP* m_pBitmap = nullptr;
    bool m_bDiscarded = false;
};

class HDRBatchPreviewsThread : public QThread
{
    Q_OBJECT

public:
    explicit HDRBatchPreviewsThread(unsigned int uiNumPreviews);

    std::atomic<bool> m_bAbort{false};

signals:
    void calculatePreview(quint32 uiPreviewIdx);

protected:
    void run() override;

private:
    unsigned int m_uiNumPreviews;
};
