/*
 * Routes the engine's option queries to the installed ISeriesOptions, or to built-in defaults when
 * none is installed. The pointer is atomic so any thread may read it. A thread-local flag set by
 * ThreadPreviewScope forces preview mode for its own thread and is checked before the installed
 * options.
 */
#include "series/seriesoptions.h"

#include <QCoreApplication>
#include <QThread>

#include <atomic>

namespace SeriesOptions {

namespace {
std::atomic<ISeriesOptions*> s_options{nullptr};
std::atomic<bool> s_previewWithoutOptions{true};
// Scopes nest, since each one restores the value it found.
thread_local bool t_bThreadPreview = false;
}

void Install(ISeriesOptions* options) { s_options.store(options, std::memory_order_release); }
ISeriesOptions* Installed() { return s_options.load(std::memory_order_acquire); }

bool PreviewMode()
{
    if (t_bThreadPreview) return true;
    ISeriesOptions* options = Installed();
    return options ? options->PreviewMode() : s_previewWithoutOptions.load();
}

void SetPreviewMode(bool bPreview)
{
    if (ISeriesOptions* options = Installed())
        options->SetPreviewMode(bPreview);
    else
        s_previewWithoutOptions.store(bPreview);
}

bool RealTimeMode()
{
    ISeriesOptions* options = Installed();
    return options ? options->RealTimeMode() : true;
}

QPixmap CreatePixmap(const QImage& image)
{
    if (ISeriesOptions* options = Installed()) return options->CreatePixmap(image);
    // QPixmap exists only on the application's thread.
    QCoreApplication* app = QCoreApplication::instance();
    // Without installed options, a null pixmap comes back before an application exists or off its
    // thread.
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

}  // namespace SeriesOptions
