// The result writer without a window: the master exposure's capture facts and the program's
// IPTC tags reach the written file (read back with exiftool, an outside reader), and a save whose target cannot be replaced fails, names the file and
// leaves what stood there untouched. Every format holds the picture it was given (decoded
// and compared with values worked from the picture), and the one format table agrees with
// itself and with the save dialog's filter list.
#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QMap>
#include <QMutex>
#include <QProcess>
#include <QSet>
#include <QStandardPaths>
#include <QTemporaryDir>

#include <FreeImage.h>

#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <functional>
#include <utility>
#include <cmath>
#include <memory>
#include <vector>

#include "services/resultwriter.h"
#include "calc/KQ_calc.h"
#include "calc/KQ_progress.h"
#include "filelimit.h"
#include "scopedumask.h"
#include "testutil.h"
#include "foldersnapshot.h"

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

QByteArray Bytes(const QString& path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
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

// A save over an earlier result that fails halfway through the new file (the file-size limit
// stops it at half its full length): the earlier result keeps every byte and no temporary is
// left beside it. Every format of the table and the exposure export; each write the same call
// does in full without the limit.
TEST_F(ResultWriterTest, ASaveThatFailsHalfwayKeepsTheEarlierResult)
{
    const int w = 192, h = 128;
    const std::vector<unsigned short> earlier = Picture(w, h), picture = kqtest::MakePicture(w, h, 11);
    using Write = std::function<bool(const QString&, const std::vector<unsigned short>&)>;
    std::vector<std::pair<QString, Write>> writes;
    for (const ResultWriter::SFormat& format : ResultWriter::Formats())
        writes.push_back({QString("result") + format.szEnding, [&](const QString& path, const auto& pixels) {
                              return ResultWriter::SaveImageFile(path, pixels.data(), w, h, QString());
                          }});
    for (const char* ending : {".tif", ".tiff"})
        writes.push_back({QString("exposure") + ending, [&](const QString& path, const auto& pixels) {
                              return ResultWriter::ExportExposureFile(path, pixels.data(), nullptr, nullptr, w, h, 0);
                          }});
    ASSERT_EQ(writes.size(), ResultWriter::Formats().size() + 2);
    for (const auto& [name, write] : writes) {
        SCOPED_TRACE(name.toStdString());
        // The full length of the new file, written elsewhere.
        const QString folder = m_Dir.filePath(name + ".d"), full = m_Dir.filePath(name);
        ASSERT_TRUE(QDir().mkpath(folder));
        ASSERT_TRUE(write(full, picture));
        const qint64 iFullBytes = QFileInfo(full).size();
        ASSERT_GT(iFullBytes, 8192) << "both halves larger than a stream buffer";

        const QString target = folder + "/" + name;
        ASSERT_TRUE(write(target, earlier));
        const QMap<QString, QByteArray> before = Snapshot(folder);
        ASSERT_EQ(before.size(), 1);
        ASSERT_NE(before.first(), Bytes(full));
        {
            PostLog log;
            bool bSaved = true;
            {
                const kqtest::FileSizeLimit limit(rlim_t(iFullBytes / 2));
                ASSERT_TRUE(limit.Active());
                bSaved = write(target, picture);
            }
            EXPECT_FALSE(bSaved);
            EXPECT_EQ(log.Count(ResultWriter::FileErrorText(target), eMessageError), 1);
            EXPECT_EQ(log.Count("Speichern erfolgreich", eMessageInfo), 0);
        }
        // The earlier result byte for byte, and nothing else in its folder.
        EXPECT_EQ(Snapshot(folder), before);

        // Without the limit the same call replaces it.
        ASSERT_TRUE(write(target, picture));
        EXPECT_EQ(Bytes(target), Bytes(full));
    }
}

// A smooth picture (JPEG stays close to it) whose channels differ, whose rows differ and whose
// low bytes vary, so that a lost low byte, a rounding instead of a truncation, a swapped
// channel or a flipped row all show.
std::vector<unsigned short> SmoothPicture(int w, int h)
{
    std::vector<unsigned short> picture(size_t(w) * h * 3);
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x) {
            const unsigned low = unsigned(x * 7 + y * 13) & 0xFF;
            unsigned short* p = &picture[(size_t(y) * w + x) * 3];
            p[0] = (unsigned short)((x * 255 / (w - 1)) << 8 | low);
            p[1] = (unsigned short)((y * 255 / (h - 1)) << 8 | (255 - low));
            p[2] = (unsigned short)((255 - x * 127 / (w - 1)) << 8 | (low ^ 0x5A));
        }
    return picture;
}

// What a decoded file holds at picture pixel (x, y) (y from the top), channel c, in the unit
// the format stores: 8-bit values, 16-bit values or floats.
double Decoded(FIBITMAP* bitmap, int x, int y, int c)
{
    const int h = int(FreeImage_GetHeight(bitmap));
    const BYTE* line = FreeImage_GetScanLine(bitmap, h - 1 - y);
    switch (FreeImage_GetImageType(bitmap)) {
    case FIT_BITMAP: {
        const int bytes = int(FreeImage_GetBPP(bitmap)) / 8;
        static const int offsets[4] = {FI_RGBA_RED, FI_RGBA_GREEN, FI_RGBA_BLUE, FI_RGBA_ALPHA};
        return line[x * bytes + offsets[c]];
    }
    case FIT_RGB16: return reinterpret_cast<const WORD*>(line)[x * 3 + c];
    case FIT_RGBA16: return reinterpret_cast<const WORD*>(line)[x * 4 + c];
    case FIT_RGBF: return reinterpret_cast<const float*>(line)[x * 3 + c];
    case FIT_RGBAF: return reinterpret_cast<const float*>(line)[x * 4 + c];
    default: return std::nan("");
    }
}

// How a format keeps a 16-bit value v: the high byte, the value itself, or (v / 65535)^gamma,
// alone or (Radiance) beside an exponent shared by the pixel's three channels.
enum class EStored { eHighByte, eValue, eGamma, eGammaShared };

struct SFormatCase {
    const char* ending;
    EStored stored;
    bool alpha;          // a fourth channel, opaque
    double meanError;    // largest mean deviation allowed over all values
    double error;        // largest single deviation; for floats relative to the value (or the
                         // pixel's largest value where the exponent is shared)
};

// Exact where the format keeps every bit it is given; JPEG loses a little to compression,
// Radiance keeps 8 bits of mantissa beside a shared exponent, OpenEXR stores half floats.
const SFormatCase kFormatCases[] = {
    {".tif", EStored::eHighByte, true, 0.0, 0.0},    {".jpg", EStored::eHighByte, false, 8.0, 32.0},
    {".tiff", EStored::eValue, false, 0.0, 0.0},     {".png", EStored::eValue, false, 0.0, 0.0},
    {".hdr", EStored::eGammaShared, false, 0.01, 1.0 / 128}, {".exr", EStored::eGamma, false, 0.001, 1.0 / 1024},
    {".tif32", EStored::eGamma, false, 1e-6, 1e-6},  {".pfm", EStored::eGamma, false, 1e-6, 1e-6},
};

TEST_F(ResultWriterTest, EveryFormatHoldsThePictureItWasGiven)
{
    const int w = 29, h = 17;  // small: the float conversion computes every value itself
    const std::vector<unsigned short> picture = SmoothPicture(w, h);
    const float oldGamma = KQ_UI_GetHDRGammaValue();
    KQ_UI_SetHDRGammaValue(2.2f);
    ASSERT_EQ(std::size(kFormatCases), ResultWriter::Formats().size());
    for (const SFormatCase& format : kFormatCases) {
        SCOPED_TRACE(format.ending);
        const QString path = m_Dir.filePath(QString("result%1").arg(format.ending));
        {
            PostLog log;
            ASSERT_TRUE(ResultWriter::SaveImageFile(path, picture.data(), w, h, QString()));
            EXPECT_EQ(log.Count("Speichern erfolgreich", eMessageInfo), 1);
        }
        const QByteArray name = QFile::encodeName(path);
        FREE_IMAGE_FORMAT fif = FreeImage_GetFileType(name.constData(), 0);
        if (fif == FIF_UNKNOWN) fif = FreeImage_GetFIFFromFilename(name.constData());
        FIBITMAP* bitmap = FreeImage_Load(fif, name.constData(), 0);
        ASSERT_TRUE(bitmap);
        EXPECT_EQ(int(FreeImage_GetWidth(bitmap)), w);
        EXPECT_EQ(int(FreeImage_GetHeight(bitmap)), h);
        double sum = 0.0, worst = 0.0;
        int count = 0;
        for (int y = 0; y < h; ++y)
            for (int x = 0; x < w; ++x)
                for (int c = 0; c < (format.alpha ? 4 : 3); ++c) {
                    const unsigned short* pixel = &picture[(size_t(y) * w + x) * 3];
                    const unsigned v = c < 3 ? pixel[c] : 65535u;
                    double expected = 0.0, allowed = format.error;
                    switch (format.stored) {
                    case EStored::eHighByte: expected = v >> 8; break;
                    case EStored::eValue: expected = v; break;
                    case EStored::eGamma:
                        expected = std::pow(v / 65535.0, 2.2);
                        allowed = format.error * std::max(expected, 1e-3);
                        break;
                    case EStored::eGammaShared:
                        expected = std::pow(v / 65535.0, 2.2);
                        allowed = format.error *
                                  std::pow(std::max({pixel[0], pixel[1], pixel[2]}) / 65535.0, 2.2);
                        break;
                    }
                    const double deviation = std::fabs(Decoded(bitmap, x, y, c) - expected);
                    ASSERT_LE(deviation, allowed) << "x " << x << " y " << y << " channel " << c;
                    sum += deviation;
                    worst = std::max(worst, deviation);
                    ++count;
                }
        EXPECT_LE(sum / count, format.meanError);
        FreeImage_Unload(bitmap);
    }
    KQ_UI_SetHDRGammaValue(oldGamma);
}

// The exposure export: 8-bit RGBA keeps the high bytes, 16-bit RGBA every bit; alpha is the
// weight plus its offset, clamped to 0..65535, or opaque when the weight is not wanted.
TEST_F(ResultWriterTest, ExposureExportCarriesTheWeightAsAlpha)
{
    const int w = 13, h = 9;
    const std::vector<unsigned short> picture = SmoothPicture(w, h);
    std::vector<unsigned short> weights(size_t(w) * h);
    std::vector<short> offsets(size_t(w) * h);
    for (size_t i = 0; i < weights.size(); ++i) {
        weights[i] = kqtest::Hash16(unsigned(i), 1, 0);
        offsets[i] = short(int(kqtest::Hash16(unsigned(i), 2, 0)) - 32768);
    }
    for (const char* ending : {".tif", ".tiff"})
        for (int useAlpha : {0, 1}) {
            SCOPED_TRACE(QString("%1 alpha %2").arg(ending).arg(useAlpha).toStdString());
            const bool eight = QString(ending) == ".tif";
            const QString path = m_Dir.filePath(QString("exposure%1%2").arg(useAlpha).arg(ending));
            ASSERT_TRUE(ResultWriter::ExportExposureFile(path, picture.data(), weights.data(), offsets.data(), w, h,
                                                         useAlpha));
            FIBITMAP* bitmap = FreeImage_Load(FIF_TIFF, QFile::encodeName(path).constData(), 0);
            ASSERT_TRUE(bitmap);
            ASSERT_EQ(FreeImage_GetImageType(bitmap), eight ? FIT_BITMAP : FIT_RGBA16);
            int clampedLow = 0, clampedHigh = 0;
            for (int y = 0; y < h; ++y)
                for (int x = 0; x < w; ++x) {
                    const size_t i = size_t(y) * w + x;
                    const int sum = int(weights[i]) + int(offsets[i]);
                    clampedLow += sum < 0;
                    clampedHigh += sum > 65535;
                    const unsigned a = useAlpha ? unsigned(std::clamp(sum, 0, 65535)) : 65535u;
                    for (int c = 0; c < 4; ++c) {
                        const unsigned v = c < 3 ? picture[i * 3 + c] : a;
                        ASSERT_EQ(Decoded(bitmap, x, y, c), eight ? v >> 8 : v) << "x " << x << " y " << y << " c " << c;
                    }
                }
            // The fixture reaches both ends of the clamp.
            EXPECT_GT(clampedLow, 0);
            EXPECT_GT(clampedHigh, 0);
            FreeImage_Unload(bitmap);
        }
}

// The one format table: endings and remembered codes are unique, each format is found again by
// its ending, its code and its filter text, the filter names its ending, the save dialog offers
// the filters in table order and the refusal of an unknown ending lists every ending.
TEST_F(ResultWriterTest, TheFormatTableAgreesWithItsLookUpsAndTheSaveDialog)
{
    const auto formats = ResultWriter::Formats();
    ASSERT_EQ(formats.size(), 8u);
    const QStringList dialog = ResultWriter::SaveDialogFilter().split(";;");
    ASSERT_EQ(dialog.size(), 8);
    QSet<QString> endings;
    QSet<int> codes;
    PostLog log;
    EXPECT_FALSE(ResultWriter::SaveImageFile(m_Dir.filePath("x.bmp"), nullptr, 1, 1, QString()));
    for (size_t k = 0; k < formats.size(); ++k) {
        const ResultWriter::SFormat& format = formats[k];
        SCOPED_TRACE(format.szEnding);
        endings.insert(format.szEnding);
        codes.insert(format.iCode);
        EXPECT_EQ(ResultWriter::FormatOfPath(QString("/a/b%1").arg(format.szEnding)), &format);
        EXPECT_EQ(ResultWriter::FormatOfCode(format.iCode), &format);
        EXPECT_EQ(ResultWriter::FormatOfFilter(dialog[int(k)]), &format);
        EXPECT_TRUE(QString(format.szFilter).endsWith(QString("(*%1)").arg(format.szEnding)));
        EXPECT_EQ(log.Count(QString("%1,").arg(format.szEnding), eMessageError) +
                      log.Count(QString("%1)").arg(format.szEnding), eMessageError),
                  1);
    }
    EXPECT_EQ(endings.size(), 8);
    EXPECT_EQ(codes.size(), 8);
    EXPECT_EQ(ResultWriter::FormatOfPath("/a/b.TIF"), nullptr);
}

mode_t ModeOf(const QString& path)
{
    struct stat st {};
    return ::lstat(QFile::encodeName(path).constData(), &st) == 0 ? (st.st_mode & 07777) : mode_t(-1);
}

// Results in every format and the exposure export take the one rule of written files: a new
// file 0666 less the umask, a replaced one keeps its mode. Checked under masks where a mode
// set by hand (0644) shows.
TEST_F(ResultWriterTest, EveryFormatAndTheExportTakeTheUmaskOrKeepTheReplacedMode)
{
    const int w = 8, h = 6;
    const std::vector<unsigned short> picture = Picture(w, h);
    for (const mode_t mask : kqtest::kUnusualUmasks) {
        SCOPED_TRACE(mask);
        const kqtest::ScopedUmask umask(mask);
        const QString folder = m_Dir.filePath(QString("mask%1").arg(mask, 3, 8, QLatin1Char('0')));
        ASSERT_TRUE(QDir().mkpath(folder));
        std::vector<std::pair<QString, std::function<bool(const QString&)>>> writes;
        for (const ResultWriter::SFormat& format : ResultWriter::Formats())
            writes.push_back({folder + "/result" + format.szEnding, [&](const QString& path) {
                                  return ResultWriter::SaveImageFile(path, picture.data(), w, h, QString());
                              }});
        for (const char* ending : {".tif", ".tiff"})
            writes.push_back({folder + "/exposure" + ending, [&](const QString& path) {
                                  return ResultWriter::ExportExposureFile(path, picture.data(), nullptr, nullptr, w, h, 0);
                              }});
        ASSERT_EQ(writes.size(), 10u);
        for (const auto& [path, write] : writes) {
            SCOPED_TRACE(path.toStdString());
            PostLog log;
            ASSERT_TRUE(write(path));
            EXPECT_EQ(ModeOf(path), 0666 & ~mask);
            ASSERT_EQ(::chmod(QFile::encodeName(path).constData(), kqtest::kOddFileMode), 0);
            ASSERT_TRUE(write(path));
            EXPECT_EQ(ModeOf(path), kqtest::kOddFileMode);
        }
    }
}

// A FIFO or a device is never replaced by a result, named directly or through a link; the
// refusal names the path.
TEST_F(ResultWriterTest, ASpecialFileIsNeverReplaced)
{
    const int w = 8, h = 6;
    const std::vector<unsigned short> picture = Picture(w, h);
    const QString fifo = m_Dir.filePath("pipe.tiff");
    ASSERT_EQ(::mkfifo(QFile::encodeName(fifo).constData(), 0644), 0);
    const QString toFifo = m_Dir.filePath("tofifo.tiff"), toDevice = m_Dir.filePath("todevice.tiff");
    ASSERT_EQ(::symlink(QFile::encodeName(fifo).constData(), QFile::encodeName(toFifo).constData()), 0);
    ASSERT_EQ(::symlink("/dev/null", QFile::encodeName(toDevice).constData()), 0);
    struct stat device {};
    ASSERT_EQ(::stat("/dev/null", &device), 0);
    for (const QString& target : {fifo, toFifo, toDevice}) {
        SCOPED_TRACE(target.toStdString());
        PostLog log;
        EXPECT_FALSE(ResultWriter::SaveImageFile(target, picture.data(), w, h, QString()));
        EXPECT_EQ(log.Count(ResultWriter::FileErrorText(target), eMessageError), 1);
        EXPECT_FALSE(ResultWriter::ExportExposureFile(target, picture.data(), nullptr, nullptr, w, h, 0));
    }
    struct stat st {};
    ASSERT_EQ(::lstat(QFile::encodeName(fifo).constData(), &st), 0);
    EXPECT_TRUE(S_ISFIFO(st.st_mode));
    EXPECT_TRUE(QFileInfo(toFifo).isSymLink());
    EXPECT_TRUE(QFileInfo(toDevice).isSymLink());
    ASSERT_EQ(::stat("/dev/null", &st), 0);
    EXPECT_TRUE(S_ISCHR(st.st_mode));
    EXPECT_EQ(st.st_ino, device.st_ino);
    EXPECT_EQ(QDir(m_Dir.path()).entryList(QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot).size(), 3);
}

}  // namespace
