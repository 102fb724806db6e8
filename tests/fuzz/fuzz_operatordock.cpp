// The HDR operator dock's project keys ("OperatorDock/..."), read from a project INI into the
// dock built from the program's catalogue.
#include <QSettings>

#include <cmath>
#include <cstdlib>

#include "calc/safefile.h"
#include "panels/hdroperatordockwidget.h"
#include "widgetapp.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    fuzz::InitWidgets();
    const QString path = fuzz::Home() + "/dock.Brivanto";
    if (!fuzz::WriteFile(path, fuzz::Bytes(data, size))) return 0;
    static HDROperatorDockWidget* s_pDock = new HDROperatorDockWidget(QStringLiteral("HDR"));
    {
        // As the program reads a project: a copy taken without blocking, binary values left out.
        SafeSettings file(path);
        QSettings& settings = file.Settings();
        s_pDock->LoadProject(settings, fuzz::Home());
    }
    float values[HDROperatorDockWidget::ParameterCount];
    s_pDock->GetParameterValues(values);
    for (float v : values)
        if (!std::isfinite(v)) std::abort();
    // The user's preset and "options.ini" are not this reader's to change.
    if (!fuzz::UserFilesKept()) std::abort();
    return 0;
}
