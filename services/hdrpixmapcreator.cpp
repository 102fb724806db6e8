/*
 * Converts a QImage into a QPixmap on the GUI thread on behalf of any thread. A creator's
 * constructor hands itself to the single HDRPixmapHandOff. On the GUI thread, or before an
 * application exists, the conversion runs at once. Otherwise the worker takes the mutex, waits for
 * the one request slot, fills it and emits a signal that reaches the slot on the GUI thread, then
 * polls until the conversion is marked done. While a GuiThreadBlocked scope is open, workers give
 * up with a null pixmap instead of waiting.
 */
#include "services/hdrpixmapcreator.h"

#include <QCoreApplication>
#include <QMutexLocker>
#include <QThread>

#include <cstdio>
#include <mutex>

namespace {

// A null pointer or a null image gives a null pixmap without calling QPixmap::fromImage.
QPixmap ConvertImage(const QImage* pImage)
{
    if (!pImage || pImage->isNull()) return QPixmap();
    return QPixmap::fromImage(*pImage);
}

bool OnGuiThread()
{
    QCoreApplication* pApp = QCoreApplication::instance();
    // Without an application object there is no GUI thread to hand off to, so the caller counts as
    // the GUI thread and converts inline.
    return !pApp || QThread::currentThread() == pApp->thread();
}

}  // namespace

HDRPixmapCreator::HDRPixmapCreator(QImage* pImage) : m_pImage(pImage)
{
    HDRPixmapHandOff::Instance()->CreatePixmapThreadSafe(this);
}

HDRPixmapHandOff::HDRPixmapHandOff()
{
    // The object lives on the GUI thread, so a signal emitted from a worker is queued to that
    // thread's event loop. The GUI thread itself never emits it, because it converts inline.
    connect(this, &HDRPixmapHandOff::CreatePixmapThreadSafeSignal, this,
            &HDRPixmapHandOff::CreatePixmapThreadSafeSlot, Qt::AutoConnection);
}

HDRPixmapHandOff* HDRPixmapHandOff::Instance()
{
    static HDRPixmapHandOff* s_pInstance = nullptr;
    static std::once_flag s_Once;
    // call_once makes concurrent first calls from several workers create exactly one object.
    std::call_once(s_Once, [] {
        s_pInstance = new HDRPixmapHandOff();
        // Created on whichever thread asks first; it must serve from the GUI thread.
        if (QCoreApplication::instance()) s_pInstance->moveToThread(QCoreApplication::instance()->thread());
    });
    return s_pInstance;
}

int HDRPixmapHandOff::ServedRequests() const
{
    QMutexLocker lock(&m_PixmapMutex);
    return m_iServed;
}

bool HDRPixmapHandOff::IsRequestPending() const
{
    QMutexLocker lock(&m_PixmapMutex);
    return m_pPixmapCreator && !m_bPixmapDone;
}

void HDRPixmapHandOff::RefuseWhileGuiBlocked(HDRPixmapCreator* pCreator)
{
    Q_ASSERT_X(false, "HDRPixmapCreator",
               "a worker asked for a pixmap while the GUI thread blocks on workers; it would never be served");
    pCreator->m_Pixmap = QPixmap();
    std::printf("HDRPixmapCreator: pixmap refused, the GUI thread is blocked on worker threads\n");
    std::fflush(stdout);
}

void HDRPixmapHandOff::CreatePixmapThreadSafe(HDRPixmapCreator* pCreator)
{
    if (OnGuiThread()) {
        pCreator->m_Pixmap = ConvertImage(pCreator->m_pImage);
        return;
    }
    QMutexLocker lock(&m_PixmapMutex);
    while (m_pPixmapCreator) {
        if (m_iGuiBlocked > 0) {
            RefuseWhileGuiBlocked(pCreator);
            return;
        }
        m_PixmapCondition.wait(&m_PixmapMutex, 5);
    }
    // Checked again after taking the slot: the GUI thread may have opened a blocked scope during
    // the last timed wait.
    if (m_iGuiBlocked > 0) {
        RefuseWhileGuiBlocked(pCreator);
        return;
    }
    m_pPixmapCreator = pCreator;
    m_bPixmapDone = false;
    // Emitted with the mutex held. The queued slot can lock it only while this thread waits,
    // because wait releases the mutex.
    emit CreatePixmapThreadSafeSignal();
    while (!m_bPixmapDone) {
        if (m_iGuiBlocked > 0) {
            // Withdraw the request; the GUI thread will not serve it before we would time out.
            m_pPixmapCreator = nullptr;
            RefuseWhileGuiBlocked(pCreator);
            return;
        }
        m_PixmapCondition.wait(&m_PixmapMutex, 5);
    }
    // Freeing the slot lets the next worker in. A stale queued slot call then finds the slot empty
    // and does nothing.
    m_pPixmapCreator = nullptr;
}

void HDRPixmapHandOff::ServePending()
{
    // Nothing to do when the slot is empty or already served. For example, the request was
    // withdrawn, or a GuiThreadBlocked scope served it first.
    if (!m_pPixmapCreator || m_bPixmapDone) return;
    m_pPixmapCreator->m_Pixmap = ConvertImage(m_pPixmapCreator->m_pImage);
    m_bPixmapDone = true;
    ++m_iServed;
}

void HDRPixmapHandOff::CreatePixmapThreadSafeSlot()
{
    QMutexLocker lock(&m_PixmapMutex);
    ServePending();
}

HDRPixmapHandOff::GuiThreadBlocked::GuiThreadBlocked()
{
    Q_ASSERT_X(OnGuiThread(), "HDRPixmapHandOff::GuiThreadBlocked", "only the GUI thread can block the hand-off");
    HDRPixmapHandOff* pHandOff = Instance();
    QMutexLocker lock(&pHandOff->m_PixmapMutex);
    // Serving before counting lets a worker already waiting find m_bPixmapDone true. It then
    // leaves its loop with the pixmap rather than being refused.
    pHandOff->ServePending();
    // A counter, so blocked scopes may nest; each destructor undoes one level.
    ++pHandOff->m_iGuiBlocked;
}

HDRPixmapHandOff::GuiThreadBlocked::~GuiThreadBlocked()
{
    HDRPixmapHandOff* pHandOff = Instance();
    QMutexLocker lock(&pHandOff->m_PixmapMutex);
    --pHandOff->m_iGuiBlocked;
}
