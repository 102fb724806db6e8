// "options.ini": the options window reads it when it is made. Making the window rewrites the
// file with every key (the one rewrite reading does); a second window finds that file and
// leaves it byte-identical, so reading a file the program wrote never changes it.
#include <QFile>

#include <cstdlib>

#include "services/bundlepaths.h"
#include "dialogs/hdroptionswindow.h"
#include "widgetapp.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    fuzz::InitWidgets();
    const QString path = HDROptionsWindow::OptionsFilePath();
    if (!path.startsWith(fuzz::Home())) std::abort();  // never the user's own file
    const QByteArray input = fuzz::Bytes(data, size);
    if (!fuzz::WriteFile(path, input)) return 0;
    auto readBack = [&] {
        QFile file(path);
        return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
    };
    {
        HDROptionsWindow window;
        for (int i = 0; i < HDROptionsWindow::ePathCount; ++i) window.GetPath(HDROptionsWindow::EPaths(i));
    }
    const QByteArray rewritten = readBack();
    { HDROptionsWindow window; }
    if (readBack() != rewritten) std::abort();
    return 0;
}
