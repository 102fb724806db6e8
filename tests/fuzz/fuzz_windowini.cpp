// "window.ini": the window layout kept between runs. Every dock size read is one a widget can
// take; the byte arrays go to Qt's own restore of a bare main window. Reading leaves the file
// as it was.
#include <QMainWindow>

#include <cstdlib>

#include "app/hdrmainwindow.h"
#include "app/windowstate.h"
#include "widgetapp.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    fuzz::InitWidgets();
    const QString path = HDRMainWindow::WindowStateFilePath();
    if (!path.startsWith(fuzz::Home())) std::abort();  // never the user's own file
    const QByteArray input = fuzz::Bytes(data, size);
    if (!fuzz::WriteFile(path, input)) return 0;
    const SWindowState state = SWindowState::Read(path);
    for (const auto& size : {state.presetsDock, state.infoDock})
        if (size && (size->width() < 0 || size->height() < 0 || size->width() > QWIDGETSIZE_MAX ||
                     size->height() > QWIDGETSIZE_MAX))
            std::abort();
    {
        QMainWindow window;
        if (state.geometry) window.restoreGeometry(*state.geometry);
        if (state.state) window.restoreState(*state.state, 0);
    }
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly) || file.readAll() != input) std::abort();
    // The user's preset and "options.ini" are not this reader's to change.
    if (!fuzz::UserFilesKept()) std::abort();
    return 0;
}
