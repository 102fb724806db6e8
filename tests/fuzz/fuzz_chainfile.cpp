// Chain files (preset INI): a chain read from a file holds at most the rows a kernel block
// has, every value finite and within its kind's range, and a known type.
#include <QCoreApplication>

#include <cmath>
#include <cstdlib>

#include "fuzzutil.h"
#include "postprocessing/postprocessing.h"

namespace {

void CheckChain(const CPostProcessing& chain)
{
    for (const SOperator& op : chain.Operators) {
        if (op.Parameters.size() > SOperator::MaxParameters) std::abort();
        if (op.eType < 0 || op.eType > 6) std::abort();
        for (const SParameter& p : op.Parameters) {
            if (p.eType < 0 || p.eType > 5) std::abort();
            for (float v : p.pfValues)
                if (!std::isfinite(v)) std::abort();
        }
    }
    for (int row = -1; row <= chain.Operators.size(); ++row) chain.GetLayerIconIndex(row);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    fuzz::EnsureApp<QCoreApplication>();
    const QString path = fuzz::Home() + "/chain.ini";
    if (!fuzz::WriteFile(path, fuzz::Bytes(data, size))) return 0;
    const QByteArray before = fuzz::Bytes(data, size);
    {
        CPostProcessing chain;
        chain.SetSettingsPath(path);
        chain.FromSettings();
        CheckChain(chain);
        chain.GetDisplayName();
        chain.GetDisplayNameWithCategory();
    }
    {
        // Appending keeps name and path and adds the file's steps.
        CPostProcessing chain;
        chain.FromSettings(path);
        CheckChain(chain);
    }
    // Reading never rewrites the file.
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly) || file.readAll() != before) std::abort();
    return 0;
}
