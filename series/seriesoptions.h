// The program's options the series engine follows (preview and real-time mode) and its
// pixmap maker, answerable from any thread. The engine knows no options singleton and no GUI
// thread: the program installs an implementation that answers for them.
#pragma once

#include <QImage>
#include <QPixmap>

class ISeriesOptions {
public:
    virtual ~ISeriesOptions() = default;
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

namespace SeriesOptions {

// Installs the options (null removes them); it must outlive its installation.
void Install(ISeriesOptions* options);
ISeriesOptions* Installed();

// Without installed options: preview mode as last set (on at start), real-time mode on, and pixmaps
// only on the application's thread.
bool PreviewMode();
void SetPreviewMode(bool bPreview);
bool RealTimeMode();
QPixmap CreatePixmap(const QImage& image);

// While it lives, the thread that made it works in preview mode whatever the installed options say, and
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

}  // namespace SeriesOptions
