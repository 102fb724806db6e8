/*
 * Converts a QImage into a QPixmap on the application's thread. A creator's constructor hands
 * itself to the one hand-off object. On that thread, or with no application, the object converts
 * at once. From any other thread it stores the creator under the mutex, emits a signal that its
 * own thread receives, and waits until the slot marks the request done.
 */
#include "app/hdrpixmapcreator.h"

#include <QCoreApplication>
#include <QMutexLocker>
#include <QThread>

#include <mutex>

HDRPixmapCreator::HDRPixmapCreator(QImage* pImage) : m_pImage(pImage)
{
    HDRPixmapHandOff::Instance()->CreatePixmapThreadSafe(this);
}

static QPixmap ConvertImage(const QImage* pImage)
{
    if (!pImage || pImage->isNull()) return QPixmap();
    return QPixmap::fromImage(*pImage);
}

HDRPixmapHandOff::HDRPixmapHandOff()
{
    connect(this, &HDRPixmapHandOff::CreatePixmapThreadSafeSignal, this,
            &HDRPixmapHandOff::CreatePixmapThreadSafeSlot, Qt::AutoConnection);
}

HDRPixmapHandOff* HDRPixmapHandOff::Instance()
{
    static HDRPixmapHandOff* s_pInstance = nullptr;
    static std::once_flag s_Once;
    std::call_once(s_Once, [] {
        s_pInstance = new HDRPixmapHandOff();
        // Moved so that the queued slot runs on the application's thread even when the first call
        // to Instance comes from a worker.
        if (QCoreApplication::instance()) s_pInstance->moveToThread(QCoreApplication::instance()->thread());
    });
    return s_pInstance;
}

int HDRPixmapHandOff::ServedRequests() const
{
    QMutexLocker lock(&m_PixmapMutex);
    return m_iServed;
}

void HDRPixmapHandOff::CreatePixmapThreadSafe(HDRPixmapCreator* pCreator)
{
    QCoreApplication* app = QCoreApplication::instance();
    if (!app || QThread::currentThread() == app->thread()) {
        pCreator->m_Pixmap = ConvertImage(pCreator->m_pImage);
        return;
    }
    QMutexLocker lock(&m_PixmapMutex);
    while (m_pPixmapCreator) m_PixmapCondition.wait(&m_PixmapMutex, 5);
    m_pPixmapCreator = pCreator;
    m_bPixmapDone = false;
    emit CreatePixmapThreadSafeSignal();
    while (!m_bPixmapDone) m_PixmapCondition.wait(&m_PixmapMutex, 5);
    m_pPixmapCreator = nullptr;
}

void HDRPixmapHandOff::CreatePixmapThreadSafeSlot()
{
    QMutexLocker lock(&m_PixmapMutex);
    if (!m_pPixmapCreator) return;
    m_pPixmapCreator->m_Pixmap = ConvertImage(m_pPixmapCreator->m_pImage);
    m_bPixmapDone = true;
    // Counts only worker requests: the same-thread path returns before reaching the mutex.
    ++m_iServed;
}
