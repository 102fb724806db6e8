/*
 * Passes preview mode, real-time mode and pixmap creation to the installed host when there is one,
 * and otherwise answers itself: a stored preview flag that starts on, real-time mode always on,
 * and pixmaps only on the application's thread. A thread-local flag set by ThreadPreviewScope
 * makes its own thread report preview mode before any host is asked; each scope puts back the flag
 * it found, so scopes can nest.
 */
#include "series/serieshost.h"

#include <QCoreApplication>
#include <QThread>

#include <atomic>

namespace SeriesHost {

namespace {
std::atomic<ISeriesHost*> s_host{nullptr};
std::atomic<bool> s_previewWithoutHost{true};
thread_local bool t_bThreadPreview = false;
}

// The release store pairs with the acquire load in Installed, so a thread that sees the pointer
// also sees the host as it was built.
void Install(ISeriesHost* host) { s_host.store(host, std::memory_order_release); }
ISeriesHost* Installed() { return s_host.load(std::memory_order_acquire); }

bool PreviewMode()
{
    if (t_bThreadPreview) return true;
    ISeriesHost* host = Installed();
    return host ? host->PreviewMode() : s_previewWithoutHost.load();
}

void SetPreviewMode(bool bPreview)
{
    if (ISeriesHost* host = Installed())
        host->SetPreviewMode(bPreview);
    else
        s_previewWithoutHost.store(bPreview);
}

bool RealTimeMode()
{
    ISeriesHost* host = Installed();
    return host ? host->RealTimeMode() : true;
}

QPixmap CreatePixmap(const QImage& image)
{
    if (ISeriesHost* host = Installed()) return host->CreatePixmap(image);
    // QPixmap exists only on the application's thread.
    QCoreApplication* app = QCoreApplication::instance();
    if (!app || QThread::currentThread() != app->thread()) return QPixmap();
    return QPixmap::fromImage(image);
}

ThreadPreviewScope::ThreadPreviewScope()
    : m_bOld(t_bThreadPreview)
{
    t_bThreadPreview = true;
}

ThreadPreviewScope::~ThreadPreviewScope() { t_bThreadPreview = m_bOld; }

bool InThreadPreviewScope() { return t_bThreadPreview; }

}  // namespace SeriesHost
