// Thread-safe QImage -> QPixmap hand-off. QPixmap may only be made on the GUI thread; a
// creator constructed on any other thread has the GUI thread convert its image while the
// constructing thread waits.
#pragma once

#include <QImage>
#include <QMutex>
#include <QObject>
#include <QPixmap>
#include <QWaitCondition>

class HDRPixmapCreator {
public:
    // The image's pixels must stay valid until the constructor returns.
    explicit HDRPixmapCreator(QImage* pImage);

    QImage* m_pImage;
    QPixmap m_Pixmap;
};

// The GUI-thread side of the hand-off: one pending request at a time, guarded by a mutex;
// workers poll for completion every 5 ms. The object lives on the application's thread.
class HDRPixmapHandOff : public QObject {
    Q_OBJECT

public:
    static HDRPixmapHandOff* Instance();

    // Converts on the calling thread when that is the GUI thread, else queues the request to
    // the GUI thread and waits for it. A worker may only call this while the GUI thread
    // runs its event loop.
    void CreatePixmapThreadSafe(HDRPixmapCreator* pCreator);

    // Conversions served for worker threads so far (diagnostics and tests).
    int ServedRequests() const;

signals:
    void CreatePixmapThreadSafeSignal();

public slots:
    void CreatePixmapThreadSafeSlot();

private:
    HDRPixmapHandOff();

    HDRPixmapCreator* m_pPixmapCreator = nullptr;
    bool m_bPixmapDone = false;
    int m_iServed = 0;
    mutable QMutex m_PixmapMutex;
    QWaitCondition m_PixmapCondition;
};
