// Metadata of exposures: capture times, exposure-time texts, the display tables and the
// capture facts, from tags set in memory and from a JPEG whose EXIF exiftool wrote.
#include <gtest/gtest.h>

#include <QFile>
#include <QProcess>
#include <QStandardPaths>
#include <QTemporaryDir>

#include <string>

#include "freeimagespy.h"
#include "series/exposure.h"
#include "seriestest.h"

using namespace seriestest;

namespace {

// Attaches a NUL-terminated ASCII tag under key to the given metadata model of the bitmap. Count
// and length both include the terminator, so "ACME" is stored as 5 bytes.
void SetAsciiTag(FIBITMAP* bitmap, FREE_IMAGE_MDMODEL model, const char* key, const std::string& value)
{
    FITAG* tag = FreeImage_CreateTag();
    FreeImage_SetTagKey(tag, key);
    FreeImage_SetTagType(tag, FIDT_ASCII);
    FreeImage_SetTagCount(tag, (DWORD)value.size() + 1);
    FreeImage_SetTagLength(tag, (DWORD)value.size() + 1);
    FreeImage_SetTagValue(tag, value.c_str());
    FreeImage_SetMetadata(model, bitmap, key, tag);
    FreeImage_DeleteTag(tag);
}

// Returns an empty string on success and otherwise a text describing the failure, so callers
// assert on isEmpty and print the text. An executable not on the search path, a run longer than 60
// s, and a non-zero exit code each give a message. For a non-zero exit it is exiftool's stderr,
// decoded with the local 8-bit codec.
QString RunExiftool(const QStringList& args)
{
    const QString tool = QStandardPaths::findExecutable("exiftool");
    if (tool.isEmpty()) return "exiftool not found (scripts/packages.txt installs libimage-exiftool-perl)";
    QProcess process;
    process.start(tool, args);
    // waitForFinished also returns false when the process could not start, so a failed start and a
    // timeout give the same message.
    if (!process.waitForFinished(60000)) return "exiftool did not finish";
    if (process.exitCode() != 0) return QString::fromLocal8Bit(process.readAllStandardError());
    return QString();
}

}  // namespace

// The accepted window runs from 1980-01-01 00:00:00 (0) to 2054-12-31 23:59:59. Anything outside
// it, a month of 0 or 13, and empty or non-date text give -1. Worked case: 1980:03:01 is 31 + 29 =
// 60 days after the start, and 60 × 86400 = 5,184,000.
TEST(ExifCaptureTime, SecondsSince1980)
{
    // Expected values: Python's datetime differences from 1980-01-01 00:00:00 (proleptic
    // Gregorian; every fourth year is a leap year inside 1980..2054).
    struct Case {
        const char* text;
        qint64 seconds;
    } cases[] = {
        {"1980:01:01 00:00:00", 0},
        {"1980:03:01 00:00:00", 5184000},
        {"1981:01:01 00:00:00", 31622400},
        {"2000:02:29 12:00:00", 636292800},
        {"2013:03:01 12:34:56", 1046608496},
        {"2048:01:19 03:14:08", 2147483648LL},  // one past the largest 32-bit second
        {"2054:12:31 23:59:59", 2366841599LL},
        {"1979:12:31 23:59:59", -1},
        {"2055:01:01 00:00:00", -1},
        {"2013:13:01 00:00:00", -1},  // no such month
        {"2013:00:10 00:00:00", -1},
        {"", -1},
        {"kein Datum", -1},
    };
    // Each text is checked on its own and printed on failure, so one wrong case does not hide the
    // others.
    for (const Case& c : cases) EXPECT_EQ(CExposure::SecondsSince1980(c.text), c.seconds) << c.text;
}

// RewriteExposureTime returns the display text and writes the exposure in seconds through its
// reference argument. The seconds keep the unsnapped value, for example 1/248 for the text shown
// as 1/250. A fraction such as 10/20 is reduced before snapping, giving 1/2, and 2/1 becomes plain
// "2 sec".
TEST(ExifExposureTime, RewriteAndSeconds)
{
    struct Case {
        const char* in;
        const char* out;
        float seconds;
    } cases[] = {
        {"1/248 sec", "1/250 sec", 1.0f / 248.0f},
        {"1/125 sec", "1/120 sec", 1.0f / 125.0f},  // 1 / (1/125) in single precision reads 124
        {"1/97 sec", "1/95 sec", 1.0f / 97.0f},
        {"1/8 sec", "1/10 sec", 0.125f},
        {"1/4 sec", "1/4 sec", 0.25f},
        {"1/1203 sec", "1/1000 sec", 1.0f / 1203.0f},
        {"2/1 sec", "2 sec", 2.0f},
        {"30 sec", "30 sec", 30.0f},  // whole seconds: text unchanged, d read before the unit
        {"10/20 sec", "1/2 sec", 0.5f},
        {"1/190 sec", "1/200 sec", 1.0f / 190.0f},  // 189 -> 190 (step 10), then 200 (step 25)
        {"abc", "abc", 0.0f},
    };
    for (const Case& c : cases) {
        // Seeded with a value no case expects, so the check proves every call assigns seconds,
        // including the unparsable "abc", which must give 0.
        float seconds = -7.0f;
        EXPECT_EQ(CExposure::RewriteExposureTime(c.in, seconds), QString(c.out)) << c.in;
        EXPECT_FLOAT_EQ(seconds, c.seconds) << c.in;
    }
}

// Pairs on each side of a rounding boundary show the step widening as the denominator grows: 62
// goes down to 60 and 63 up to 65, 262 goes to 250 and 263 to 275. Values already on a step, such
// as 125, 1250 and 10250, come back unchanged, and 7 or less is never snapped.
TEST(ExifExposureTime, ShutterSnapping)
{
    struct Case {
        int in, out;
    } cases[] = {{4, 4}, {7, 7}, {8, 10}, {12, 10}, {13, 15}, {62, 60}, {63, 65}, {116, 120}, {124, 120},
                 {125, 125}, {238, 250}, {262, 250}, {263, 275}, {524, 500}, {1249, 1000}, {1250, 1250},
                 {1251, 1500}, {9751, 10000}, {10250, 10250}};
    for (const Case& c : cases) EXPECT_EQ(CExposure::SnapShutterDenominator(c.in), c.out) << c.in;
}

// Builds the metadata in memory so ParseExif is tested without a file, using one main EXIF tag,
// one maker-note tag and one comment. The keys 0, 1 and 4 show the section index each FreeImage
// model lands in.
TEST(ExifTables, SectionsTitlesAndFacts)
{
    EnsureApp();
    Bitmap bitmap(FreeImage_Allocate(8, 8, 24));
    // The model text carries markup and an ampersand, so the raw camera model (kept as given) can
    // be told apart from its escaped form in the table.
    SetAsciiTag(bitmap.get(), FIMD_EXIF_MAIN, "Model", "<b>Cam & Co</b>");
    SetAsciiTag(bitmap.get(), FIMD_EXIF_MAKERNOTE, "Note", "n");
    SetAsciiTag(bitmap.get(), FIMD_COMMENTS, "Comment", "hello");

    CExposure exposure;
    exposure.ParseExif(bitmap.get());
    // Without a "Make" tag the maker-note section keeps its bare title.
    ASSERT_EQ(exposure.m_ExifData.titles.keys(), (QList<unsigned>{0, 1, 4}));
    EXPECT_EQ(exposure.m_ExifData.titles[0], "Comments");
    EXPECT_EQ(exposure.m_ExifData.titles[1], "Exif - main info");
    EXPECT_EQ(exposure.m_ExifData.titles[4], "Makernote");
    EXPECT_EQ(exposure.m_strCameraModel, "<b>Cam & Co</b>");
    // Values are escaped in the HTML table; a tag without description gets "&nbsp;".
    const QString& table = exposure.m_ExifData.tables[1];
    EXPECT_TRUE(table.startsWith("<table border=\"1\" cellspacing=\"0\" cellpadding=\"0\">"));
    EXPECT_TRUE(table.endsWith("</table>"));
    // Each tag row has three cells: key (width 125), escaped value (200) and description (200).
    EXPECT_TRUE(table.contains("<TR><TD width=\"125\">Model</TD><TD width=\"200\">&lt;b&gt;Cam &amp; Co&lt;/b&gt;</TD>"
                               "<TD width=\"200\">&nbsp;</TD></TR>"))
        << table.toStdString();
    EXPECT_FALSE(table.contains("<b>"));

    // Make is added to the same bitmap, so the second parse sees both Make and Model and must
    // recompute the maker-note title.
    SetAsciiTag(bitmap.get(), FIMD_EXIF_MAIN, "Make", "ACME");
    exposure.ParseExif(bitmap.get());
    // The maker-note title is the Make value, a space, then the bare title.
    EXPECT_EQ(exposure.m_ExifData.titles[4], "ACME Makernote");
}

// m_iDateTime is preset to 5 so the first call must overwrite it. 1981:01:01 is 366 days after the
// start because 1980 is a leap year, and 366 × 86400 = 31,622,400.
TEST(ExifTables, CaptureTimeFromBitmap)
{
    Bitmap bitmap(FreeImage_Allocate(4, 4, 24));
    CExposure exposure;
    exposure.m_iDateTime = 5;
    exposure.SetDateTime(bitmap.get());
    EXPECT_EQ(exposure.m_iDateTime, -1);  // no tag
    SetAsciiTag(bitmap.get(), FIMD_EXIF_MAIN, "DateTime", "1981:01:01 00:00:00");
    exposure.SetDateTime(bitmap.get());
    EXPECT_EQ(exposure.m_iDateTime, 31622400);
    // A null bitmap after a valid one resets the value to -1, so an earlier capture time does not
    // linger.
    exposure.SetDateTime(nullptr);
    EXPECT_EQ(exposure.m_iDateTime, -1);
}

// Round trip through a real file: FreeImage writes a JPEG, exiftool adds tags, and the exposure
// reads them through GetExif after SetFilePath. Without exiftool the test fails with RunExiftool's
// message instead of being skipped.
TEST(ExifTables, JpegWrittenByExiftool)
{
    EnsureApp();
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    const QString path = dir.filePath("exif.jpg");
    Bitmap bitmap = MakeRGB8(16, 16, [](int x, int y) { return (uint32_t)(x * 16) << 16 | (uint32_t)(y * 16); });
    ASSERT_TRUE(Save(FIF_JPEG, bitmap.get(), path, JPEG_QUALITYGOOD));
    // The angle brackets in Model check escaping in a table read from a file. ExposureTime 1/125
    // is the value whose text becomes 1/120.
    const QString error =
        RunExiftool({"-overwrite_original", "-Make=ACME", "-Model=Model <7>", "-ExposureTime=1/125", "-ISO=400",
                     "-ModifyDate=2013:03:01 12:34:56", "-DateTimeOriginal=2013:03:01 12:34:56", path});
    ASSERT_TRUE(error.isEmpty()) << error.toStdString();

    CExposure exposure;
    exposure.SetFilePath(path);
    SExifData* data = exposure.GetExif();
    EXPECT_TRUE(exposure.m_bExifLoaded);
    EXPECT_TRUE(data->titles.contains(1));
    EXPECT_TRUE(data->titles.contains(2));
    EXPECT_FALSE(data->titles.contains(3));  // no GPS tags
    // Titles and tables must have the same number of sections.
    EXPECT_EQ(data->titles.size(), data->tables.size());
    EXPECT_EQ(exposure.m_iISOSpeedRatings, 400);
    EXPECT_EQ(exposure.m_strCameraModel, "Model <7>");
    EXPECT_FLOAT_EQ(exposure.m_fExposureTime, 1.0f / 125.0f);
    // Section 2 shows the rewritten text, while m_fExposureTime keeps the exact 1/125.
    EXPECT_TRUE(data->tables[2].contains("1/120 sec")) << data->tables[2].toStdString();
    EXPECT_TRUE(data->tables[1].contains("Model &lt;7&gt;"));

    // The capture time the batch reads.
    Bitmap loaded(FreeImage_Load(FIF_JPEG, Path8(path).constData(), 0));
    ASSERT_TRUE(loaded);
    exposure.SetDateTime(loaded.get());
    EXPECT_EQ(exposure.m_iDateTime, 1046608496);

    // Cached: the tables are not read again until a reload clears the flag.
    QFile::remove(path);
    EXPECT_EQ(exposure.GetExif()->titles.size(), data->titles.size());
    // Clearing the flag forces the next GetExif to read again, and the deleted file then yields no
    // titles.
    exposure.m_bExifLoaded = false;
    EXPECT_TRUE(exposure.GetExif()->titles.isEmpty());
}

// Only IFD0 tags are written, so exactly section 1 must appear. Sections without tags are not
// created, not even as empty entries.
TEST(ExifTables, OnlyMainTagsGiveOneSection)
{
    EnsureApp();
    QTemporaryDir dir;
    const QString path = dir.filePath("main.jpg");
    Bitmap bitmap = MakeRGB8(8, 8, [](int, int) { return 0x808080u; });
    ASSERT_TRUE(Save(FIF_JPEG, bitmap.get(), path));
    const QString error = RunExiftool({"-overwrite_original", "-IFD0:Make=ACME", "-IFD0:Model=M1", path});
    ASSERT_TRUE(error.isEmpty()) << error.toStdString();
    CExposure exposure;
    exposure.SetFilePath(path);
    const SExifData* data = exposure.GetExif();
    EXPECT_EQ(data->titles.keys(), QList<unsigned>{1});
    EXPECT_EQ(data->tables.keys(), QList<unsigned>{1});
}

// A PNG without metadata, a text file and a path that does not exist all give no sections. Even
// so, m_bExifLoaded is set, so a read that finds nothing is cached like a successful one.
TEST(ExifTables, NoMetadataAndUnreadableFiles)
{
    EnsureApp();
    QTemporaryDir dir;
    const QString png = dir.filePath("plain.png");
    Bitmap bitmap = MakeRGB8(8, 8, [](int, int) { return 0x102030u; });
    ASSERT_TRUE(Save(FIF_PNG, bitmap.get(), png));
    const QString text = dir.filePath("notes.txt");
    {
        QFile f(text);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        // The inner block closes the file before the exposure reads it.
        f.write("no picture here\n");
    }
    for (const QString& path : {png, text, dir.filePath("missing.jpg")}) {
        CExposure exposure;
        exposure.SetFilePath(path);
        EXPECT_TRUE(exposure.GetExif()->titles.isEmpty()) << path.toStdString();
        EXPECT_TRUE(exposure.m_ExifData.tables.isEmpty());
        EXPECT_TRUE(exposure.m_bExifLoaded);
    }
}

// Metadata are read from the header alone wherever FreeImage can read one: the picture was
// decoded already by the loader, and a header may claim far more pixels than the file holds.
TEST(ExifTables, OnlyTheHeaderIsRead)
{
    EnsureApp();
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    Bitmap bitmap = MakeRGB8(16, 12, [](int x, int y) { return (uint32_t)(x * 16) << 8 | (uint32_t)(y * 20); });
    // The comment is set once on the source bitmap; whether it reaches the file depends on each
    // format's writer.
    SetAsciiTag(bitmap.get(), FIMD_COMMENTS, "Comment", "Abendlicht am Turm");
    struct Case {
        FREE_IMAGE_FORMAT fif;
        const char* name;
        bool comment;  // the format carries FreeImage's comment text
    };
    const Case cases[] = {{FIF_PNG, "c.png", true}, {FIF_JPEG, "c.jpg", true}, {FIF_TIFF, "c.tif", false},
                          {FIF_BMP, "c.bmp", false}, {FIF_PPMRAW, "c.ppm", false}, {FIF_TARGA, "c.tga", false}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const QString path = dir.filePath(c.name);
        ASSERT_TRUE(Save(c.fif, bitmap.get(), path));
        CExposure exposure;
        exposure.SetFilePath(path);
        // The spy records FreeImage loads and probes only between Start and Stop, so the Save
        // above is not counted, only what GetExif does.
        freeimagespy::Start();
        const SExifData* data = exposure.GetExif();
        freeimagespy::Stop();
        EXPECT_TRUE(freeimagespy::Loads().empty());
        // Exactly one probe per file and no full load, for every format in the list.
        EXPECT_EQ(freeimagespy::Probes().size(), 1u);
        // value(0) yields an empty string when section 0 is absent, so formats without a comment
        // compare as false.
        EXPECT_EQ(data->tables.value(0).contains("Abendlicht am Turm"), c.comment) << data->tables.value(0).toStdString();
    }

    // 4 x 25,000,000 pixels claimed by a file of a few bytes.
    const QString claim = dir.filePath("claim.ppm");
    {
        QFile f(claim);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        // A raw PPM header for 100,000,000 RGB pixels, about 300 MB, followed by only three data
        // bytes: a single pixel.
        f.write("P6\n4 25000000\n255\n\x10\x20\x30");
    }
    CExposure exposure;
    exposure.SetFilePath(claim);
    freeimagespy::Start();
    // No sections either: the header-only read never reaches for the pixels the file lacks.
    EXPECT_TRUE(exposure.GetExif()->titles.isEmpty());
    freeimagespy::Stop();
    EXPECT_TRUE(freeimagespy::Loads().empty());
}
