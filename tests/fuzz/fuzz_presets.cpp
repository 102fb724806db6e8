// Preset files from outside: the import check and import of the gallery (a file the user picks)
// and the project's preset copies ("pp_vu_*.ini" in a project's data folder). The first input
// byte picks the way, the rest is the file. Whatever the file holds, the user's own preset and
// the input stay byte-identical, an import only ever adds a "pp_vu_" file of our naming with the
// input's bytes, and the import report names the file.
#include <QDir>
#include <QFile>
#include <QSettings>

#include <cstdlib>

#include "calc/safefile.h"
#include "postprocessing/hdrpresetsdockwidget.h"
#include "widgetapp.h"

namespace {

QByteArray ReadAll(const QString& path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// The user's one preset, written once: its stamp is the one a project copy must carry.
const QByteArray& OwnPreset()
{
    static const QByteArray s_Bytes(
        "[General]\nTimeStamp=1700000000\nDisplayName=Eigen\nCategory=user\nVersionMajor=1\n"
        "[Operator_000000]\nKernel=KQ_calcPixelSharpen\neType=1\nbActive=true\niprecalcSmooth=0\n");
    return s_Bytes;
}

QStringList UserFiles()
{
    return QDir(HDRPresetsDockWidget::UserFolder()).entryList({QStringLiteral("pp_vu_*.ini")}, QDir::Files, QDir::Name);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    if (size < 1) return 0;
    fuzz::InitWidgets();
    const QString user = HDRPresetsDockWidget::UserFolder();
    if (!user.startsWith(fuzz::Home())) std::abort();  // never the user's own folder
    QDir().mkpath(user);
    for (const QString& name : UserFiles()) QFile::remove(user + name);
    const QString own = user + "pp_vu_000001.ini";
    if (!fuzz::WriteFile(own, OwnPreset())) return 0;

    const QByteArray content = fuzz::Bytes(data + 1, size - 1);
    if (data[0] % 2 == 0) {
        const QString path = fuzz::Home() + "/import/fremd.ini";
        QDir().mkpath(fuzz::Home() + "/import");
        if (!fuzz::WriteFile(path, content)) return 0;
        HDRPresetsDockWidget::CheckSettingsImportable(path);
        HDRPresetsDockWidget dock("Voreinstellungen", nullptr, {});
        const int before = dock.GetPresetCount();
        const QString report = dock.ImportFiles({path});
        if (!report.contains(QStringLiteral("fremd.ini"))) std::abort();
        const QStringList files = UserFiles();
        if (report.startsWith(QStringLiteral("Importierte Presets:"))) {
            if (files.size() != 2 || dock.GetPresetCount() != before + 1) std::abort();
            if (ReadAll(user + files[1]) != content) std::abort();
        } else if (files.size() != 1 || dock.GetPresetCount() != before) {
            std::abort();
        }
        if (ReadAll(path) != content) std::abort();
    } else {
        // A project copy of the user's preset; the project keys come along in the same file.
        const QString folder = fuzz::Home() + "/project_data";
        QDir(folder).removeRecursively();
        QDir().mkpath(folder);
        const QString copy = folder + "/pp_vu_000001.ini";
        if (!fuzz::WriteFile(copy, content)) return 0;
        HDRPresetsDockWidget dock("Voreinstellungen", nullptr, {});
        SafeSettings file(copy);
        QSettings& settings = file.Settings();
        dock.LoadProject(settings, folder);
        if (ReadAll(copy) != content) std::abort();
        if (UserFiles() != QStringList{QStringLiteral("pp_vu_000001.ini")}) std::abort();
    }
    if (ReadAll(own) != OwnPreset()) std::abort();
    return 0;
}
