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

#include <sys/stat.h>
#include <sys/types.h>
#include <unistd.h>

#include "calc/safefile.h"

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

}  // namespace
