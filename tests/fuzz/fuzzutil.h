// Helpers of the fuzz targets: one application object, a private home folder (so per-user
// files never touch the real ones) and the input written to a file, since the readers open
// files by name.
#pragma once

#include <QByteArray>
#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QString>
#include <QTemporaryDir>

#include <cstdint>
#include <cstdlib>
#include <memory>

namespace fuzz {

// A temporary folder that becomes HOME for the whole run; made before any Qt object asks.
inline const QString& Home()
{
    static QString s_strHome;
    if (s_strHome.isEmpty()) {
        static QTemporaryDir s_Dir(QDir::tempPath() + "/brivanto_fuzz_XXXXXX");
        s_strHome = s_Dir.path();
        qputenv("HOME", s_strHome.toLocal8Bit());
        QDir().mkpath(s_strHome + "/Brivanto");
    }
    return s_strHome;
}

// Creates the application of type App once (offscreen, quiet).
template <class App>
App* EnsureApp()
{
    static App* s_pApp = nullptr;
    if (!s_pApp) {
        Home();
        qputenv("QT_QPA_PLATFORM", "offscreen");
        qputenv("QT_LOGGING_RULES", "*.debug=false;qt.*=false");
        static int argc = 1;
        static char name[] = "brivanto_fuzz";
        static char* argv[] = {name, nullptr};
        s_pApp = new App(argc, argv);
    }
    return s_pApp;
}

inline QByteArray Bytes(const uint8_t* data, size_t size)
{
    return QByteArray(reinterpret_cast<const char*>(data), (qsizetype)size);
}

// Writes the input to path, replacing what was there (a folder in its place is removed).
inline bool WriteFile(const QString& path, const QByteArray& bytes)
{
    QDir(path).removeRecursively();
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate)) return false;
    return file.write(bytes) == bytes.size();
}

}  // namespace fuzz
