// "options.ini": the options window reads it when it is made.
#include <QFile>

#include <cstdlib>

#include "app/bundlepaths.h"
#include "dialogs/hdroptionswindow.h"
#include "widgetapp.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    fuzz::InitWidgets();
    const QString path = HDROptionsWindow::OptionsFilePath();
    if (!path.startsWith(fuzz::Home())) std::abort();  // never the user's own file
    const QByteArray input = fuzz::Bytes(data, size);
    if (!fuzz::WriteFile(path, input)) return 0;
    {
        HDROptionsWindow window;
        for (int i = 0; i < HDROptionsWindow::ePathCount; ++i) window.GetPath(HDROptionsWindow::EPaths(i));
    }
    return 0;
}
