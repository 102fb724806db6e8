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
    // A pixmap of the image, made where pixmaps may be made; called from any thread. The
    // image's pixels stay valid until the call returns.
    virtual QPixmap CreatePixmap(const QImage& image) = 0;
};

namespace SeriesHost {

// Installs the host (null removes it); it must outlive its installation.
void Install(ISeriesHost* host);
ISeriesHost* Installed();

// Without a host: preview mode on, and pixmaps only on the application's thread.
bool PreviewMode();
QPixmap CreatePixmap(const QImage& image);

}  // namespace SeriesHost
