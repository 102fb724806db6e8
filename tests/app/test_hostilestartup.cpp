// A start and a close with every per-user settings file a link to a FIFO or a device (and a
// window.ini that asks for a huge window): the start does not block, the window stays on the
// screen, nothing is written through the links, and the refused writes are named in the log.
#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QDataStream>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QGuiApplication>
#include <QScreen>
#include <QSettings>
#include <QTemporaryDir>

#include <sys/stat.h>
#include <sys/sysmacros.h>
#include <sys/types.h>
#include <unistd.h>

#include "services/bundlepaths.h"
#include "app/hdrmainwindow.h"
#include "app/startup.h"
#include "calc/KQ_calc.h"

namespace {

QByteArray Native(const QString& s) { return QFile::encodeName(s); }

struct SNode {
    bool bExists = false;
    struct stat st {};
};

SNode Lstat(const QString& path)
{
    SNode n;
    n.bExists = ::lstat(Native(path).constData(), &n.st) == 0;
    return n;
}

QString LinkTarget(const QString& path)
{
    char buffer[4096];
    const ssize_t n = ::readlink(Native(path).constData(), buffer, sizeof buffer - 1);
    return n > 0 ? QFile::decodeName(QByteArray(buffer, int(n))) : QString();
}

QString ReadAll(const QString& path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? QString::fromUtf8(file.readAll()) : QString();
}

}  // namespace

TEST(HostileSettingsFiles, StartAndCloseNeitherBlockNorWriteThroughLinks)
{
    QTemporaryDir home;
    ASSERT_TRUE(home.isValid());
    const QString strUser = home.path() + "/Brivanto/";
    ASSERT_TRUE(QDir().mkpath(strUser));
    const QString strFifo = home.path() + "/fifo";
    ASSERT_EQ(::mkfifo(Native(strFifo).constData(), 0644), 0);
    // A device node of our own (the null device) where we may make one; else the system's,
    // which the test only looks at.
    QString strDevice = home.path() + "/device";
    if (::mknod(Native(strDevice).constData(), S_IFCHR | 0666, makedev(1, 3)) != 0) strDevice = "/dev/null";
    const SNode fifoBefore = Lstat(strFifo);
    const SNode deviceBefore = Lstat(strDevice);
    ASSERT_TRUE(S_ISFIFO(fifoBefore.st.st_mode));
    ASSERT_TRUE(S_ISCHR(deviceBefore.st.st_mode));

    // Each file that is read at start and written at start or close.
    struct SLink {
        const char* name;
        QString target;
    };
    const SLink links[] = {
        {"options.ini", strFifo},       {"language.ini", strDevice}, {"lastsaveformat.ini", strFifo},
        {"plugin.ini", strDevice},      {"stylecode.ini", strFifo},  {"kernel.ini", strDevice},
    };
    for (const SLink& l : links)
        ASSERT_EQ(::symlink(Native(l.target).constData(), Native(strUser + l.name).constData()), 0) << l.name;
    // window.ini: a regular file (through a link, which stays) asking for a window far larger
    // than any screen, its layout in the binary form Qt would decode with a huge count.
    const QString strWindowTarget = home.path() + "/window-target.ini";
    {
        QSettings seed(strWindowTarget, QSettings::IniFormat);
        QByteArray geometry;
        {
            // Qt's own geometry record: magic, version 3, frame and normal rectangles.
            QDataStream out(&geometry, QIODevice::WriteOnly);
            out.setVersion(QDataStream::Qt_4_0);
            out << quint32(0x1D9D0CB) << quint16(3) << quint16(0);
            for (int i = 0; i < 2; ++i) out << qint32(0) << qint32(0) << qint32(32766) << qint32(32766);
            out << qint32(0) << quint8(0) << quint8(0) << qint32(0) << qint32(0) << qint32(32766) << qint32(32766);
        }
        seed.setValue("window/geometry", geometry);
    }
    {
        QFile f(strWindowTarget);
        ASSERT_TRUE(f.open(QIODevice::Append));
        f.write("[bomb]\nlist=@Variant(\\0\\0\\0\\t\\x7f\\xff\\xff\\xff)\n");
    }
    ASSERT_EQ(::symlink(Native(strWindowTarget).constData(), Native(strUser + "window.ini").constData()), 0);

    qputenv("HOME", home.path().toLocal8Bit());
    BundlePaths::SetBundleFolderOverride(BRIVANTO_BUNDLE_DIR);
    static int s_iArgc = 1;
    static char s_szArg0[] = "brivanto";
    static char* s_szArgv[] = {s_szArg0, nullptr};
    FreeImage_Initialise(FALSE);
    auto* pStartup = new CBrivantoStartup(s_iArgc, s_szArgv);
    pStartup->FinishLog();
    HDRMainWindow* pWindow = pStartup->MainWindow();
    ASSERT_TRUE(pWindow);
    // The restored geometry fits the screen the window is on.
    const QScreen* pScreen = QGuiApplication::primaryScreen();
    ASSERT_TRUE(pScreen);
    const QRect available = pScreen->availableGeometry();
    EXPECT_LE(pWindow->frameGeometry().width(), available.width());
    EXPECT_LE(pWindow->frameGeometry().height(), available.height());
    EXPECT_TRUE(available.contains(pWindow->frameGeometry().topLeft()));
    // Whatever a restore left (Qt trims some geometries itself, not all), the window is
    // brought onto the screen and within its size.
    pWindow->setGeometry(-40000, 50000, 32000, 32000);
    pWindow->FitToScreen();
    EXPECT_LE(pWindow->frameGeometry().width(), available.width());
    EXPECT_LE(pWindow->frameGeometry().height(), available.height());
    EXPECT_TRUE(available.contains(pWindow->frameGeometry().topLeft()));
    EXPECT_TRUE(available.contains(pWindow->frameGeometry().bottomRight()));

    KQ_UI_SetAskForSaveProjectMode(0);
    pWindow->close();
    pStartup->Shutdown([](const char*) {});
    delete pStartup;
    BundlePaths::SetBundleFolderOverride(QString());

    for (const SLink& l : links) {
        SCOPED_TRACE(l.name);
        EXPECT_TRUE(QFileInfo(strUser + l.name).isSymLink());
        EXPECT_EQ(LinkTarget(strUser + l.name), l.target);
    }
    const SNode fifoAfter = Lstat(strFifo);
    const SNode deviceAfter = Lstat(strDevice);
    EXPECT_TRUE(S_ISFIFO(fifoAfter.st.st_mode));
    EXPECT_EQ(fifoAfter.st.st_ino, fifoBefore.st.st_ino);
    EXPECT_TRUE(S_ISCHR(deviceAfter.st.st_mode));
    EXPECT_EQ(deviceAfter.st.st_ino, deviceBefore.st.st_ino);
    EXPECT_EQ(deviceAfter.st.st_rdev, deviceBefore.st.st_rdev);
    // No temporary file was left beside the link targets.
    QStringList expected = {"Brivanto", "fifo", "window-target.ini"};
    if (strDevice.startsWith(home.path())) expected << "device";
    expected.sort();
    EXPECT_EQ(QDir(home.path()).entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot | QDir::System, QDir::Name),
              expected);
    // The window state went to the link's file, which stays a regular file; the binary
    // value that was refused is gone, the geometry is the window's own again.
    EXPECT_TRUE(QFileInfo(strUser + "window.ini").isSymLink());
    const QString strWindow = ReadAll(strWindowTarget);
    EXPECT_FALSE(strWindow.contains("@Variant")) << strWindow.toStdString();
    EXPECT_TRUE(strWindow.contains("geometry=@ByteArray(")) << strWindow.toStdString();
    // The refused options file is named.
    const QString strLog = ReadAll(strUser + "startup.log");
    EXPECT_TRUE(strLog.contains("Options could not be written: " + strUser + "options.ini")) << strLog.toStdString();
}
