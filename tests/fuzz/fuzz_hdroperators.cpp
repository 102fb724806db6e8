// "HDROperators.xml": the HDR operator dock built from a catalogue file. The dock reads it
// whole in its constructor; afterwards every operator row gives a full, finite parameter block.
#include <cmath>
#include <cstdlib>

#include "panels/hdroperatordockwidget.h"
#include "widgetapp.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    fuzz::InitWidgets();
    const QString path = fuzz::Home() + "/HDROperators.xml";
    if (!fuzz::WriteFile(path, fuzz::Bytes(data, size))) return 0;
    HDROperatorDockWidget::s_strCataloguePath = path;
    HDROperatorDockWidget dock(QStringLiteral("HDR"));
    float values[HDROperatorDockWidget::ParameterCount + 1];
    values[HDROperatorDockWidget::ParameterCount] = 12345.0f;  // guard behind the block
    dock.GetParameterValues(values);
    for (int i = 0; i < HDROperatorDockWidget::ParameterCount; ++i)
        if (!std::isfinite(values[i])) std::abort();
    if (values[HDROperatorDockWidget::ParameterCount] != 12345.0f) std::abort();
    // The user's preset and "options.ini" are not this reader's to change.
    if (!fuzz::UserFilesKept()) std::abort();
    return 0;
}
