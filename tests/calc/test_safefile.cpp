// Reading and writing files as outside input: only regular files are opened, never with a
// block; writes replace only a regular file (a link to one keeps the link) or create one;
// settings values in Qt's binary notations never reach Qt's decoder.
#include <gtest/gtest.h>

#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSettings>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QVariantMap>

#include <fcntl.h>
#include <sys/stat.h>
#include <sys/types.h>
#include <unistd.h>

#include "calc/safefile.h"
#include "scopedumask.h"

namespace {

QByteArray Native(const QString& s) { return QFile::encodeName(s); }

bool MakeFifo(const QString& path) { return ::mkfifo(Native(path).constData(), 0644) == 0; }
bool MakeLink(const QString& target, const QString& link) { return ::symlink(Native(target).constData(), Native(link).constData()) == 0; }

bool WriteFile(const QString& path, const QByteArray& data)
{
    QFile f(path);
    return f.open(QIODevice::WriteOnly | QIODevice::Truncate) && f.write(data) == data.size();
}

QByteArray ReadPlain(const QString& path)
{
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

mode_t CurrentUmask()
{
    const mode_t m = ::umask(022);
    ::umask(m);
    return m;
}

// A folder with one of each kind of thing a path may name.
class SafeFileTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        ASSERT_TRUE(m_Dir.isValid());
        ASSERT_TRUE(WriteFile(P("regular"), "key=value\n"));
        ASSERT_TRUE(MakeFifo(P("fifo")));
        ASSERT_TRUE(QDir(m_Dir.path()).mkdir("folder"));
        ASSERT_TRUE(MakeLink(P("regular"), P("to_regular")));
        ASSERT_TRUE(MakeLink(P("fifo"), P("to_fifo")));
        ASSERT_TRUE(MakeLink(P("folder"), P("to_folder")));
        ASSERT_TRUE(MakeLink("/dev/null", P("to_device")));
        ASSERT_TRUE(MakeLink(P("loop_a"), P("loop_b")));
        ASSERT_TRUE(MakeLink(P("loop_b"), P("loop_a")));
        ASSERT_TRUE(MakeLink(P("nothing"), P("dangling")));
        ASSERT_TRUE(MakeLink(P("to_regular"), P("to_link")));
    }
    QString P(const QString& name) const { return m_Dir.path() + "/" + name; }
    QTemporaryDir m_Dir;
};

struct SKindCase {
    const char* name;
    SafeFile::EKind kind;
    bool bReadable;
    const char* writeTarget;  // "" refused, "=" itself, else the name it writes to
};

const SKindCase kKinds[] = {
    {"regular", SafeFile::EKind::Regular, true, "="},
    {"missing", SafeFile::EKind::Missing, false, "="},
    {"fifo", SafeFile::EKind::Other, false, ""},
    {"folder", SafeFile::EKind::Other, false, ""},
    {"to_regular", SafeFile::EKind::Regular, true, "regular"},
    {"to_link", SafeFile::EKind::Regular, true, "regular"},
    {"to_fifo", SafeFile::EKind::Other, false, ""},
    {"to_folder", SafeFile::EKind::Other, false, ""},
    {"to_device", SafeFile::EKind::Other, false, ""},
    {"loop_a", SafeFile::EKind::Other, false, ""},
    {"dangling", SafeFile::EKind::Missing, false, ""},
};

TEST_F(SafeFileTest, EachKindIsProbedOpenedAndTargetedAsItIs)
{
    for (const SKindCase& c : kKinds) {
        SCOPED_TRACE(c.name);
        const QString path = P(c.name);
        EXPECT_EQ(SafeFile::Probe(path), c.kind);
        // A FIFO without a writer would block a plain open for ever.
        QFile file;
        EXPECT_EQ(SafeFile::OpenForReading(file, path), c.bReadable);
        if (c.bReadable) EXPECT_EQ(file.readAll(), QByteArray("key=value\n"));
        EXPECT_EQ(SafeFile::ReadAll(path, 1000).has_value(), c.bReadable);
        const QString expected = QString(c.writeTarget) == "=" ? path : (*c.writeTarget ? P(c.writeTarget) : QString());
        EXPECT_EQ(SafeFile::WriteTarget(path), expected);
    }
    // Longer than allowed reads as nothing.
    EXPECT_FALSE(SafeFile::ReadAll(P("regular"), 3).has_value());
}

TEST_F(SafeFileTest, WritesReplaceOnlyRegularFilesAndKeepLinks)
{
    struct stat devBefore {};
    ASSERT_EQ(::stat("/dev/null", &devBefore), 0);
    for (const char* name : {"fifo", "folder", "to_fifo", "to_folder", "to_device", "loop_a", "dangling"}) {
        SCOPED_TRACE(name);
        struct stat before {};
        const int iBefore = ::lstat(Native(P(name)).constData(), &before);
        EXPECT_FALSE(SafeFile::WriteAtomically(P(name), "written"));
        struct stat after {};
        ASSERT_EQ(::lstat(Native(P(name)).constData(), &after), iBefore);
        if (iBefore == 0) {
            EXPECT_EQ(after.st_ino, before.st_ino);
            EXPECT_EQ(after.st_mode, before.st_mode);
        }
        SafeSettings settings(P(name));
        settings.Settings().setValue("k", 1);
        EXPECT_FALSE(settings.Save());
    }
    struct stat devAfter {};
    ASSERT_EQ(::stat("/dev/null", &devAfter), 0);
    EXPECT_EQ(devAfter.st_ino, devBefore.st_ino);
    EXPECT_EQ(devAfter.st_mode, devBefore.st_mode);
    EXPECT_EQ(devAfter.st_rdev, devBefore.st_rdev);
    EXPECT_TRUE(S_ISFIFO(devAfter.st_mode) || S_ISCHR(devAfter.st_mode));
    EXPECT_TRUE(QFileInfo(P("fifo")).isSymLink() == false);
    struct stat fifo {};
    ASSERT_EQ(::stat(Native(P("fifo")).constData(), &fifo), 0);
    EXPECT_TRUE(S_ISFIFO(fifo.st_mode));
    EXPECT_TRUE(QFileInfo(P("folder")).isDir());

    // Through two links: both stay, the file at the end changes, its mode too is kept.
    ASSERT_EQ(::chmod(Native(P("regular")).constData(), 0640), 0);
    EXPECT_TRUE(SafeFile::WriteAtomically(P("to_link"), "new content"));
    EXPECT_TRUE(QFileInfo(P("to_link")).isSymLink());
    EXPECT_TRUE(QFileInfo(P("to_regular")).isSymLink());
    EXPECT_EQ(ReadPlain(P("regular")), QByteArray("new content"));
    struct stat reg {};
    ASSERT_EQ(::stat(Native(P("regular")).constData(), &reg), 0);
    EXPECT_EQ(reg.st_mode & 07777, 0640u);

    // A new file gets the umask's permissions, no temporary is left beside it.
    EXPECT_TRUE(SafeFile::WriteAtomically(P("created"), "x"));
    struct stat created {};
    ASSERT_EQ(::stat(Native(P("created")).constData(), &created), 0);
    EXPECT_EQ(created.st_mode & 07777, 0666u & ~CurrentUmask());
    EXPECT_EQ(SafeFile::NewFilePermissions(), QFileInfo(P("created")).permissions());
    const QStringList hidden = QDir(m_Dir.path()).entryList(QDir::Hidden | QDir::Files | QDir::NoDotAndDotDot).filter(QRegularExpression("^\\."));
    EXPECT_TRUE(hidden.isEmpty()) << hidden.join(' ').toStdString();
}

TEST_F(SafeFileTest, SettingsReadOnlyRegularFilesAndSaveThroughLinks)
{
    {
        SafeSettings fifo(P("to_fifo"));
        EXPECT_TRUE(fifo.Refused());
        EXPECT_FALSE(fifo.Read());
        EXPECT_TRUE(fifo.Settings().allKeys().isEmpty());
    }
    SafeSettings linked(P("to_regular"));
    EXPECT_TRUE(linked.Read());
    EXPECT_EQ(linked.Settings().value("key").toString(), "value");
    linked.Settings().setValue("other", 7);
    ASSERT_TRUE(linked.Save());
    EXPECT_TRUE(QFileInfo(P("to_regular")).isSymLink());
    const QSettings check(P("regular"), QSettings::IniFormat);
    EXPECT_EQ(check.value("key").toString(), "value");
    EXPECT_EQ(check.value("other").toInt(), 7);
}

// The forms a value in Qt's binary notation can take in an INI file. Each is first shown to
// be decoded by Qt as it stands, then the filtered text must not hold the key.
TEST(SafeFileFilter, EveryFormOfBinaryValueIsLeftOutOthersKept)
{
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    // The notation Qt writes for a map: "@Variant(...)" with its stream bytes escaped.
    {
        QSettings writer(dir.path() + "/w.ini", QSettings::IniFormat);
        writer.setValue("x", QVariantMap{{"a", 1}});
        writer.setValue("b", QByteArray("\x01\x02", 2));
        writer.setValue("d", QDateTime(QDate(2020, 1, 2), QTime(3, 4)));
    }
    const QList<QByteArray> written = ReadPlain(dir.path() + "/w.ini").split('\n');
    QByteArray variant, bytes, date;
    for (const QByteArray& l : written) {
        if (l.startsWith("x=")) variant = l.mid(2);
        if (l.startsWith("b=")) bytes = l.mid(2);
        if (l.startsWith("d=")) date = l.mid(2);
    }
    ASSERT_TRUE(variant.startsWith("@Variant("));
    ASSERT_TRUE(bytes.startsWith("@ByteArray("));
    const QByteArray tail = variant.mid(1);  // "Variant(...)"
    struct SForm {
        const char* name;
        QByteArray value;
        QMetaType::Type decoded;
    };
    const SForm forms[] = {
        {"plain", variant, QMetaType::QVariantMap},
        {"quoted", "\"" + variant + "\"", QMetaType::QVariantMap},
        {"hex escape", "\\x40" + tail, QMetaType::QVariantMap},
        {"octal escape", "\\100" + tail, QMetaType::QVariantMap},
        {"escaped letter", "@\\126" + tail.mid(1), QMetaType::QVariantMap},
        {"continued line", variant.left(4) + "\\\n" + variant.mid(4), QMetaType::QVariantMap},
        {"in a list", "a, " + variant, QMetaType::QVariantList},
        {"byte array", bytes, QMetaType::QByteArray},
        {"date", date, QMetaType::QDateTime},
    };
    for (const SForm& f : forms) {
        SCOPED_TRACE(f.name);
        const QByteArray ini = "[General]\nbefore=1\nx=" + f.value + "\nafter=2\n[g]\nin=3\n";
        const QString raw = dir.path() + "/raw.ini";
        ASSERT_TRUE(WriteFile(raw, ini));
        {
            const QSettings s(raw, QSettings::IniFormat);
            ASSERT_EQ(s.value("x").metaType().id(), int(f.decoded)) << "Qt does not decode this form";
        }
        bool bRemoved = false;
        const QByteArray filtered = SafeFile::WithoutBinaryValues(ini, {}, &bRemoved);
        EXPECT_TRUE(bRemoved);
        const QString clean = dir.path() + "/clean.ini";
        ASSERT_TRUE(WriteFile(clean, filtered));
        const QSettings s(clean, QSettings::IniFormat);
        EXPECT_FALSE(s.contains("x")) << filtered.toStdString();
        EXPECT_EQ(s.value("before").toInt(), 1);
        EXPECT_EQ(s.value("after").toInt(), 2);
        EXPECT_EQ(s.value("g/in").toInt(), 3);
    }
    // A listed key keeps its plain byte array; the same value under another key goes.
    const QByteArray ini = "[window]\ngeometry=" + bytes + "\nstate=" + bytes + "\n";
    bool bRemoved = false;
    const QByteArray kept = SafeFile::WithoutBinaryValues(ini, {"window/geometry"}, &bRemoved);
    EXPECT_TRUE(bRemoved);
    EXPECT_TRUE(kept.contains("geometry=@ByteArray(")) << kept.toStdString();
    EXPECT_FALSE(kept.contains("state=")) << kept.toStdString();
    // A listed key never keeps a variant.
    EXPECT_FALSE(SafeFile::WithoutBinaryValues("[window]\ngeometry=" + variant + "\n", {"window/geometry"}).contains("geometry"));
}

TEST(SafeFileFilter, ByteOrderMarkAndCrLfReadLikeAnyOther)
{
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    const QString path = dir.path() + "/bom.ini";
    ASSERT_TRUE(WriteFile(path, "\xEF\xBB\xBF[General]\r\nVersion=200\r\nName=a b\r\n[g]\r\nk=1\r\n"));
    {
        // Qt reads such a file with a format error, which a project check takes for damage.
        const QSettings plain(path, QSettings::IniFormat);
        plain.allKeys();
        EXPECT_NE(plain.status(), QSettings::NoError);
    }
    SafeSettings s(path);
    EXPECT_TRUE(s.Read());
    EXPECT_EQ(s.Settings().value("Version").toString(), "200");
    EXPECT_EQ(s.Settings().status(), QSettings::NoError);
    EXPECT_EQ(s.Settings().value("Name").toString(), "a b");
    EXPECT_EQ(s.Settings().value("g/k").toString(), "1");
}

// ---- the one permission rule -------------------------------------------------------------

mode_t ModeOf(const QString& path)
{
    struct stat st {};
    return ::lstat(Native(path).constData(), &st) == 0 ? (st.st_mode & 07777) : mode_t(-1);
}

// Under umasks where a mode set by hand shows, every way of writing gives a new file 0666 and
// a new folder 0777 less the mask, and what it replaces keeps the mode it had.
TEST(SafeFilePermissions, NewFilesAndFoldersFollowTheUmaskReplacedOnesKeepTheirMode)
{
    for (const mode_t mask : kqtest::kUnusualUmasks) {
        SCOPED_TRACE(mask);
        QTemporaryDir dir;
        ASSERT_TRUE(dir.isValid());
        const QString root = dir.path();
        const kqtest::ScopedUmask umask(mask);
        const mode_t file = 0666 & ~mask, folder = 0777 & ~mask;
        EXPECT_EQ(SafeFile::WriteMode(SafeFile::ENode::File), unsigned(file));
        EXPECT_EQ(SafeFile::WriteMode(SafeFile::ENode::Folder), unsigned(folder));

        // New: a settings file in folders that do not exist yet, a folder tree, a replacement,
        // a settings object.
        ASSERT_TRUE(SafeFile::WriteAtomically(root + "/a/b/written.ini", "k=1\n"));
        ASSERT_TRUE(SafeFile::MakeFolders(root + "/x/y"));
        {
            SafeFile::CReplacement streamed(root + "/streamed.dat");
            ASSERT_TRUE(streamed.IsOpen());
            ASSERT_EQ(streamed.File().write("data"), 4);
            ASSERT_TRUE(streamed.Commit());
        }
        {
            SafeSettings settings(root + "/settings.ini");
            settings.Settings().setValue("k", 2);
            ASSERT_TRUE(settings.Save());
        }
        for (const char* name : {"a/b/written.ini", "streamed.dat", "settings.ini"}) EXPECT_EQ(ModeOf(root + "/" + name), file) << name;
        for (const char* name : {"a", "a/b", "x", "x/y"}) EXPECT_EQ(ModeOf(root + "/" + name), folder) << name;
        EXPECT_EQ(SafeFile::NewFilePermissions(), QFileInfo(root + "/streamed.dat").permissions());
        EXPECT_EQ(SafeFile::NewFolderPermissions(), QFileInfo(root + "/x").permissions());

        // Replaced: each keeps the odd mode it was given, through a link too.
        for (const char* name : {"a/b/written.ini", "streamed.dat", "settings.ini"})
            ASSERT_EQ(::chmod(Native(root + "/" + name).constData(), kqtest::kOddFileMode), 0);
        ASSERT_TRUE(MakeLink(root + "/settings.ini", root + "/to_settings"));
        ASSERT_TRUE(SafeFile::WriteAtomically(root + "/a/b/written.ini", "k=3\n"));
        {
            SafeFile::CReplacement streamed(root + "/streamed.dat");
            ASSERT_TRUE(streamed.IsOpen() && streamed.File().write("more") == 4 && streamed.Commit());
        }
        {
            SafeSettings settings(root + "/to_settings");
            settings.Settings().setValue("k", 4);
            ASSERT_TRUE(settings.Save());
        }
        for (const char* name : {"a/b/written.ini", "streamed.dat", "settings.ini"})
            EXPECT_EQ(ModeOf(root + "/" + name), kqtest::kOddFileMode) << name;
        EXPECT_EQ(ReadPlain(root + "/streamed.dat"), QByteArray("more"));
        EXPECT_EQ(SafeFile::WriteMode(SafeFile::ENode::File, root + "/streamed.dat"), unsigned(kqtest::kOddFileMode));
        ASSERT_EQ(::chmod(Native(root + "/x").constData(), kqtest::kOddFolderMode), 0);
        EXPECT_EQ(SafeFile::WriteMode(SafeFile::ENode::Folder, root + "/x"), unsigned(kqtest::kOddFolderMode));
        // A folder is no model for a file, nor a file for a folder.
        EXPECT_EQ(SafeFile::WriteMode(SafeFile::ENode::File, root + "/x"), unsigned(file));
        EXPECT_EQ(SafeFile::WriteMode(SafeFile::ENode::Folder, root + "/streamed.dat"), unsigned(folder));
    }
}

// A replacement whose target is not ours writes nothing, and one never committed leaves no
// file behind.
TEST_F(SafeFileTest, AReplacementOnlyEverReplacesARegularFile)
{
    for (const char* name : {"fifo", "folder", "to_fifo", "to_folder", "to_device", "loop_a", "dangling"}) {
        SCOPED_TRACE(name);
        SafeFile::CReplacement refused(P(name));
        EXPECT_FALSE(refused.IsOpen());
        EXPECT_FALSE(refused.Commit());
    }
    {
        SafeFile::CReplacement abandoned(P("regular"));
        ASSERT_TRUE(abandoned.IsOpen());
        abandoned.File().write("half");
    }
    EXPECT_EQ(ReadPlain(P("regular")), QByteArray("key=value\n"));
    const QStringList hidden = QDir(m_Dir.path()).entryList(QDir::Hidden | QDir::Files | QDir::NoDotAndDotDot).filter(QRegularExpression("^\\."));
    EXPECT_TRUE(hidden.isEmpty()) << hidden.join(' ').toStdString();
}

// ---- the check after the open -------------------------------------------------------------

// The descriptor check on its own: only a regular file passes, and taking a FIFO's descriptor
// (opened without blocking) in hand does not block.
TEST_F(SafeFileTest, OnlyARegularFilesDescriptorIsRegular)
{
    struct SCase {
        const char* what;
        QString path;
        int flags;
        bool regular;
    };
    const SCase cases[] = {
        {"regular file", P("regular"), O_RDONLY, true},
        {"FIFO", P("fifo"), O_RDONLY | O_NONBLOCK, false},
        {"device", "/dev/null", O_RDONLY, false},
        {"folder", P("folder"), O_RDONLY | O_DIRECTORY, false},
        {"link to a regular file", P("to_regular"), O_RDONLY, true},
    };
    for (const SCase& c : cases) {
        SCOPED_TRACE(c.what);
        const int fd = ::open(Native(c.path).constData(), c.flags | O_CLOEXEC);
        ASSERT_GE(fd, 0);
        EXPECT_EQ(SafeFile::IsRegularDescriptor(fd), c.regular);
        ::close(fd);
    }
    EXPECT_FALSE(SafeFile::IsRegularDescriptor(-1));
}

// What the hook puts at the path between the probe and the open.
enum class ESwap { Regular, Fifo, LinkToDevice, LinkToFifo, Folder };
ESwap g_eSwap = ESwap::Regular;
QString g_strSwapDir;
int g_iSwaps = 0;

void SwapPath(const QString& path)
{
    ++g_iSwaps;
    const QByteArray p = Native(path);
    ::unlink(p.constData());
    switch (g_eSwap) {
    case ESwap::Regular: WriteFile(path, "swapped in\n"); break;
    case ESwap::Fifo: ::mkfifo(p.constData(), 0644); break;
    case ESwap::LinkToDevice: ::symlink("/dev/null", p.constData()); break;
    case ESwap::LinkToFifo: ::symlink(Native(g_strSwapDir + "/fifo").constData(), p.constData()); break;
    case ESwap::Folder: ::mkdir(p.constData(), 0755); break;
    }
}

// A regular file replaced by a FIFO, a link or a folder after it was probed and before it is
// opened: every reader refuses it at once (a FIFO without a writer would otherwise be waited
// on), and a regular file swapped in is read as itself.
TEST_F(SafeFileTest, APathSwappedBetweenCheckAndOpenIsRefusedWithoutBlocking)
{
    struct SCase {
        const char* what;
        ESwap swap;
        bool readable;
    };
    const SCase cases[] = {
        {"regular file", ESwap::Regular, true},   {"FIFO", ESwap::Fifo, false},
        {"link to a device", ESwap::LinkToDevice, false}, {"link to a FIFO", ESwap::LinkToFifo, false},
        {"folder", ESwap::Folder, false},
    };
    g_strSwapDir = m_Dir.path();
    SafeFile::Testing::SetBeforeOpen(&SwapPath);
    for (const SCase& c : cases) {
        SCOPED_TRACE(c.what);
        g_eSwap = c.swap;
        const QString path = P(QString("swapped_%1").arg(int(c.swap)));
        for (int reader = 0; reader < 3; ++reader) {
            SCOPED_TRACE(reader);
            // Each read starts from a regular file that passes the probe.
            QFile::remove(path);
            ::rmdir(Native(path).constData());
            ASSERT_TRUE(WriteFile(path, "the checked file\n"));
            ASSERT_EQ(SafeFile::Probe(path), SafeFile::EKind::Regular);
            g_iSwaps = 0;
            bool bRead = false;
            switch (reader) {
            case 0: {
                QFile file;
                bRead = SafeFile::OpenForReading(file, path);
                if (bRead && c.swap == ESwap::Regular) EXPECT_EQ(file.readAll(), QByteArray("swapped in\n"));
                break;
            }
            case 1: bRead = SafeFile::ReadAll(path, 1000).has_value(); break;
            case 2: bRead = SafeSettings(path).Read(); break;
            }
            EXPECT_EQ(g_iSwaps, 1);
            EXPECT_EQ(bRead, c.readable);
        }
    }
    SafeFile::Testing::SetBeforeOpen(nullptr);
}

}  // namespace
