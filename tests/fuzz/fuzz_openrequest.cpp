// Open requests: the command line's arguments (the input split at NUL bytes) are taken one by
// one, each a path whatever its ending; the same bytes as one request text of the operating
// system are read by the text grammar. Neither loads anything here.
#include <QDir>
#include <QStringList>

#include <cstdlib>

#include "app/openrequest.h"
#include "fuzzutil.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    const QByteArray bytes = fuzz::Bytes(data, size);
    QStringList arguments;
    for (const QByteArray& part : bytes.split('\0')) arguments << QString::fromUtf8(part);

    const SOpenRequest request = SOpenRequest::FromArguments(arguments, QStringLiteral("/w"));
    QStringList paths;
    bool bMarker = false;
    for (const QString& strArgument : arguments) {
        if (strArgument.isEmpty()) continue;
        if (strArgument == QLatin1String("-rawdevelopment"))
            bMarker = true;
        else
            paths << QDir::cleanPath(QDir(QStringLiteral("/w")).absoluteFilePath(strArgument));
    }
    if (request.bRawDevelopment != bMarker) std::abort();
    // Every path arrives whole, in its order: none is split at an ending or dropped.
    switch (request.eKind) {
    case SOpenRequest::eNothing:
        if (!paths.isEmpty()) std::abort();
        break;
    case SOpenRequest::eProject:
    case SOpenRequest::eImage:
        if (paths.size() != 1 || request.strPath != paths.first()) std::abort();
        break;
    case SOpenRequest::eImageList:
        if (request.listPaths != paths) std::abort();
        break;
    }

    const SOpenRequest text = SOpenRequest::Parse(QString::fromUtf8(bytes));
    if (text.eKind == SOpenRequest::eImageList && text.listPaths.size() < 2) std::abort();
    return 0;
}
