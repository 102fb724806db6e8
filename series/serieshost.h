// What the series engine needs from the program around it. The engine knows no window, no
// options singleton and no GUI thread: the program installs a host that answers for them.
#pragma once

#include <QImage>
#include <QPixmap>

class ISeriesHost {
public:
    virtual ~ISeriesHost() = default;
    // HDR results are computed at preview size only.
    virtual bool PreviewMode() const = 0;
    // The fusion switches preview mode for each of its passes and restores it afterwards.
    virtual void SetPreviewMode(bool bPreview) = 0;
    // Every change is fused at once.
    virtual bool RealTimeMode() const = 0;
    // A pixmap of the image, made where pixmaps may be made; called from any thread. The
    // image's pixels stay valid until the call returns.
    virtual QPixmap CreatePixmap(const QImage& image) = 0;
};

namespace SeriesHost {

// Installs the host (null removes it); it must outlive its installation.
void Install(ISeriesHost* host);
ISeriesHost* Installed();

// Without a host: preview mode as last set (on at start), real-time mode on, and pixmaps
// only on the application's thread.
bool PreviewMode();
void SetPreviewMode(bool bPreview);
bool RealTimeMode();
QPixmap CreatePixmap(const QImage& image);

// While it lives, the thread that made it works in preview mode whatever the host says, and
// leaves the shared display buffer to the thread that draws. The batch scan prepares its
// preview pictures on load threads while the window's own mode stays as the user set it.
class ThreadPreviewScope {
public:
    ThreadPreviewScope();
    ~ThreadPreviewScope();
    ThreadPreviewScope(ThreadPreviewScope const&) = delete;
    ThreadPreviewScope& operator=(ThreadPreviewScope const&) = delete;

private:
    bool m_bOld;
};
bool InThreadPreviewScope();

}  // namespace SeriesHost
