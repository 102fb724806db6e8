// The result writer without a window: the master exposure's capture facts and the program's
// IPTC tags reach the written file (read back with exiftool, an outside reader), and a save whose target cannot be replaced fails, names the file and
// leaves what stood there untouched.
#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QMap>
#include <QMutex>
#include <QProcess>
#include <QStandardPaths>
#include <QTemporaryDir>

#include <FreeImage.h>

#include <memory>
#include <vector>

#include "services/resultwriter.h"
#include "calc/KQ_progress.h"
#include "testutil.h"

namespace {

// Records every post of one test.
class PostLog : public IProgressReporter {
public:
    PostLog() : m_pPrevious(KQProgress::Installed()) { KQProgress::Install(this); }
    ~PostLog() override { KQProgress::Install(m_pPrevious); }
    void OpenCategory(unsigned, bool) override {}
    void SetTitle(const char*) override {}
    void Post(unsigned category, const char* utf8Text, EMessageType type, float) override
    {
        QMutexLocker lock(&m_Mutex);
        if (utf8Text && *utf8Text) m_Posts.push_back({category, (int)type, QString::fromUtf8(utf8Text)});
    }
    int Count(const QString& text, int type) const
    {
        QMutexLocker lock(&m_Mutex);
        int n = 0;
        for (const SPost& p : m_Posts) n += p.text.contains(text) && p.type == type && p.category == eProgressSaveImage;
        return n;
    }

private:
    struct SPost {
        unsigned category;
        int type;
        QString text;
    };
    IProgressReporter* m_pPrevious;
    mutable QMutex m_Mutex;
    std::vector<SPost> m_Posts;
};

// exiftool's answer, one JSON object (tag name -> value) a file, in argument order; an error
// text instead when it could not run.
QJsonArray Exiftool(const QStringList& args, QString* pError)
{
    const QString tool = QStandardPaths::findExecutable("exiftool");
    if (tool.isEmpty()) {
        *pError = "exiftool not found (scripts/packages.txt installs libimage-exiftool-perl)";
        return {};
    }
    QProcess process;
    process.start(tool, args);
    if (!process.waitForFinished(120000) || process.exitCode() != 0) {
        *pError = "exiftool " + args.join(' ') + ": " + QString::fromLocal8Bit(process.readAllStandardError());
        return {};
    }
    return QJsonDocument::fromJson(process.readAllStandardOutput()).array();
}

std::vector<unsigned short> Picture(int w, int h)
{
    return kqtest::MakePicture(w, h, 7);
}

class ResultWriterTest : public ::testing::Test {
protected:
    static void SetUpTestSuite()
    {
        static int argc = 1;
        static char name[] = "test_resultwriter";
        static char* argv[] = {name, nullptr};
        if (!QCoreApplication::instance()) new QCoreApplication(argc, argv);
        kqtest::InitLibrary();
    }
    void SetUp() override { ASSERT_TRUE(m_Dir.isValid()); }
    QTemporaryDir m_Dir;
};

// What a master carries and how exiftool prints it back (-n: numbers as numbers).
const char* const kMasterTags[][2] = {
    {"Make", "ACME Optics"},
    {"Model", "Bracket 7"},
    {"ExposureTime", "0.008"},
    {"FNumber", "5.6"},
    {"ISO", "400"},
    {"DateTimeOriginal", "2013:03:01 12:34:56"},
};

TEST_F(ResultWriterTest, MasterMetadataAndProgramTagsReachTheFile)
{
    // The master: a JPEG whose EXIF exiftool wrote.
    const QString master = m_Dir.filePath("master.jpg");
    {
        FIBITMAP* bitmap = FreeImage_Allocate(16, 12, 24);
        ASSERT_TRUE(bitmap);
        ASSERT_TRUE(FreeImage_Save(FIF_JPEG, bitmap, QFile::encodeName(master).constData(), 0));
        FreeImage_Unload(bitmap);
    }
    QString error;
    QStringList write{"-overwrite_original", "-n"};
    for (const auto& tag : kMasterTags) write << QString("-%1=%2").arg(tag[0], tag[1]);
    Exiftool(write << master, &error);
    ASSERT_TRUE(error.isEmpty()) << error.toStdString();

    // Of the eight formats only the JPEG writer of the FreeImage we build with stores EXIF: its
    // TIFF writer writes neither the EXIF directories nor the program's IPTC records (exiftool
    // -a -G1 finds only ApplicationRecordVersion there), and the PNG, Radiance, OpenEXR and
    // PFM writers store no EXIF at all.
    const int w = 24, h = 16;
    const std::vector<unsigned short> picture = Picture(w, h);
    const QString result = m_Dir.filePath("result.jpg"), bare = m_Dir.filePath("bare.jpg");
    {
        PostLog log;
        ASSERT_TRUE(ResultWriter::SaveImageFile(result, picture.data(), w, h, master));
        // Without a master nothing is copied and nothing is added.
        ASSERT_TRUE(ResultWriter::SaveImageFile(bare, picture.data(), w, h, QString()));
        EXPECT_EQ(log.Count("Speichern erfolgreich", eMessageInfo), 2);
    }
    const QJsonArray read = Exiftool({"-j", "-n", result, bare}, &error);
    ASSERT_TRUE(error.isEmpty()) << error.toStdString();
    ASSERT_EQ(read.size(), 2);
    const QJsonObject saved = read[0].toObject(), plain = read[1].toObject();
    for (const auto& tag : kMasterTags) {
        const QJsonValue v = saved.value(tag[0]);
        const QString got = v.isDouble() ? QString::number(v.toDouble()) : v.toString();
        EXPECT_EQ(got.toStdString(), tag[1]) << tag[0];
        EXPECT_TRUE(plain.value(tag[0]).isUndefined()) << tag[0];
    }
    // The program's two IPTC tags; without translations they carry the source texts.
    EXPECT_EQ(saved.value("OriginatingProgram").toString().toStdString(), "VERSION_NAME");
    EXPECT_EQ(saved.value("ProgramVersion").toString().toStdString(), "VERSION_NORMAL V1.23.01803");
    EXPECT_TRUE(plain.value("OriginatingProgram").isUndefined());
    EXPECT_TRUE(plain.value("ProgramVersion").isUndefined());
}

// The bytes of every file under a folder, by relative path.
QMap<QString, QByteArray> Snapshot(const QString& strFolder)
{
    QMap<QString, QByteArray> files;
    QDirIterator it(strFolder, QDir::Files | QDir::Hidden | QDir::NoDotAndDotDot, QDirIterator::Subdirectories);
    while (it.hasNext()) {
        const QString path = it.next();
        QFile file(path);
        files.insert(QDir(strFolder).relativeFilePath(path), file.open(QIODevice::ReadOnly) ? file.readAll() : "?");
    }
    return files;
}

// A target that cannot be replaced, also not by root: a folder with a file in it stands where
// the result must go, so the final rename fails after the picture was written.
TEST_F(ResultWriterTest, ATargetThatCannotBeReplacedFailsNamesItAndStaysAsItWas)
{
    const int w = 12, h = 8;
    const std::vector<unsigned short> picture = Picture(w, h);
    for (const char* ending : {".tif", ".jpg", ".tiff", ".png", ".exr"}) {
        SCOPED_TRACE(ending);
        const QString target = m_Dir.filePath(QString("taken%1").arg(ending));
        ASSERT_TRUE(QDir().mkpath(target));
        QFile inside(target + "/keep.txt");
        ASSERT_TRUE(inside.open(QIODevice::WriteOnly));
        inside.write("earlier content");
        inside.close();
        const QMap<QString, QByteArray> before = Snapshot(m_Dir.path());

        PostLog log;
        EXPECT_FALSE(ResultWriter::SaveImageFile(target, picture.data(), w, h, QString()));
        EXPECT_EQ(log.Count(ResultWriter::FileErrorText(target), eMessageError), 1);
        EXPECT_TRUE(log.Count(target, eMessageError) >= 1);
        EXPECT_EQ(log.Count("Speichern erfolgreich", eMessageInfo), 0);
        // Everything as it was, and no temporary left beside it.
        EXPECT_EQ(Snapshot(m_Dir.path()), before);
        EXPECT_EQ(QDir(m_Dir.path()).entryList(QDir::Files | QDir::Hidden).size(), 0);

        // The exposure export takes the same road.
        if (QString(ending).startsWith(".tif")) {
            PostLog exportLog;
            EXPECT_FALSE(ResultWriter::ExportExposureFile(target, picture.data(), nullptr, nullptr, w, h, 0));
            EXPECT_EQ(exportLog.Count(ResultWriter::FileErrorText(target), eMessageError), 1);
            EXPECT_EQ(Snapshot(m_Dir.path()), before);
        }
    }

    // A regular file is replaced whole; the same call succeeds.
    const QString file = m_Dir.filePath("free.tiff");
    ASSERT_TRUE(QFile(file).open(QIODevice::WriteOnly));
    PostLog log;
    EXPECT_TRUE(ResultWriter::SaveImageFile(file, picture.data(), w, h, QString()));
    EXPECT_EQ(log.Count("Speichern erfolgreich", eMessageInfo), 1);
    EXPECT_GT(QFile(file).size(), (qint64)w * h * 6);
}

}  // namespace
