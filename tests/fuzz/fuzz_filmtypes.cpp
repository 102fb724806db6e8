// "filmtypes.xml": the film-type table read from a file. Every accepted row must be whole and
// finite, and the names match the rows.
#include <QCoreApplication>

#include <cmath>
#include <cstdlib>

#include "fuzzutil.h"
#include "chains/filmtypes.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    fuzz::EnsureApp<QCoreApplication>();
    const QString path = fuzz::Home() + "/filmtypes.xml";
    if (!fuzz::WriteFile(path, fuzz::Bytes(data, size))) return 0;
    CFilmTypeTable table;
    table.Load(path);
    if (table.Names().size() != table.Count()) std::abort();
    for (int n = 0; n < table.Count(); ++n) {
        const float* row = table.Row(n);
        if (!row) std::abort();
        for (int c = 0; c < CFilmTypeTable::Columns; ++c)
            if (!std::isfinite(row[c])) std::abort();
    }
    if (table.Row(table.Count()) || table.Row(-1)) std::abort();
    return 0;
}
