// Thread-safe QImage -> QPixmap hand-off. QPixmap may only be made on the GUI thread; a
// creator constructed on any other thread has the GUI thread convert its image while the
// constructing thread waits.
//
// Rule that keeps this free of deadlocks: the GUI thread must never block on a thread that
// may construct a creator (for example by joining it or waiting for its results), because
// the request is served from the GUI thread's event loop. Code that has to block the GUI
// thread on such workers opens an HDRPixmapHandOff::GuiThreadBlocked scope for the wait; a
// request made inside that scope is a programming error: debug builds assert, release builds
// hand back a null pixmap and print a diagnostic line instead of hanging.
#pragma once

#include <QImage>
#include <QMutex>
#include <QObject>
#include <QPixmap>
#include <QWaitCondition>

class HDRPixmapCreator {
public:
    // Leaves QPixmap::fromImage(*pImage) in m_Pixmap (a null pixmap for a null image). The
    // image must stay valid until the constructor returns.
    explicit HDRPixmapCreator(QImage* pImage);

    QImage* m_pImage;
    QPixmap m_Pixmap;
};

// The GUI-thread side of the hand-off, the one implementation behind every creator (the main
// window's CreatePixmapThreadSafe forwards here). It lives on the application's thread, the
// main window's thread. One worker request is pending at a time, guarded by a mutex; the
// worker polls for completion every 5 ms.
class HDRPixmapHandOff : public QObject {
    Q_OBJECT

public:
    static HDRPixmapHandOff* Instance();

    // Converts on the calling thread when that is the GUI thread, else queues the request to
    // the GUI thread and waits for it.
    void CreatePixmapThreadSafe(HDRPixmapCreator* pCreator);

    // Conversions served for worker threads so far, and whether a worker's request waits
    // to be served (diagnostics and tests).
    int ServedRequests() const;
    bool IsRequestPending() const;

    // Marks a stretch in which the GUI thread blocks on worker threads. Opening it serves a
    // request that is already pending, so a worker caught in the middle still finishes.
    class GuiThreadBlocked {
    public:
        GuiThreadBlocked();
        ~GuiThreadBlocked();
        GuiThreadBlocked(const GuiThreadBlocked&) = delete;
        GuiThreadBlocked& operator=(const GuiThreadBlocked&) = delete;
    };

signals:
    void CreatePixmapThreadSafeSignal();

public slots:
    void CreatePixmapThreadSafeSlot();

private:
    HDRPixmapHandOff();

    // Both with m_PixmapMutex held.
    void ServePending();
    void RefuseWhileGuiBlocked(HDRPixmapCreator* pCreator);

    HDRPixmapCreator* m_pPixmapCreator = nullptr;
    bool m_bPixmapDone = false;
    int m_iServed = 0;
    int m_iGuiBlocked = 0;
    mutable QMutex m_PixmapMutex;
    QWaitCondition m_PixmapCondition;
};
