// "PPOperators.xml": the post-processing panel built from a catalogue file. Every catalogue
// entry must have a list item and a parameter set, with at most a kernel block's rows.
#include <cstdlib>

#include "postprocessing/hdrpostprocessingdockwidget.h"
#include "widgetapp.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    fuzz::InitWidgets();
    const QString path = fuzz::Home() + "/PPOperators.xml";
    if (!fuzz::WriteFile(path, fuzz::Bytes(data, size))) return 0;
    HDRPostProcessingDockWidget dock(QStringLiteral("PP"), nullptr, {}, path);
    for (int k = 0; k < dock.CatalogueCount(); ++k) {
        const SOperator& op = dock.CatalogueOperator(k);
        if (op.Parameters.size() > SOperator::MaxParameters) std::abort();
        if (op.eType < 0 || op.eType > 6) std::abort();
        if (!dock.CatalogueItem(k)) std::abort();
        dock.ParameterSet(k);
        dock.ParameterPage(k);
    }
    // The user's preset and "options.ini" are not this reader's to change.
    if (!fuzz::UserFilesKept()) std::abort();
    return 0;
}
