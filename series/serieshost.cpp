#include "series/serieshost.h"

#include <QCoreApplication>
#include <QThread>

#include <atomic>

namespace SeriesHost {

namespace {
std::atomic<ISeriesHost*> s_host{nullptr};
}

void Install(ISeriesHost* host) { s_host.store(host, std::memory_order_release); }
ISeriesHost* Installed() { return s_host.load(std::memory_order_acquire); }

bool PreviewMode()
{
    ISeriesHost* host = Installed();
    return host ? host->PreviewMode() : true;
}

QPixmap CreatePixmap(const QImage& image)
{
    if (ISeriesHost* host = Installed()) return host->CreatePixmap(image);
    // QPixmap exists only on the application's thread.
    QCoreApplication* app = QCoreApplication::instance();
    if (!app || QThread::currentThread() != app->thread()) return QPixmap();
    return QPixmap::fromImage(image);
}

}  // namespace SeriesHost
