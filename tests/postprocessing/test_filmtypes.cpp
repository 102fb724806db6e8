// Film-type files: which entries are accepted, what their rows hold, the diagnostics, and the
// file the program ships.
#include <gtest/gtest.h>

#include <QFile>
#include <QSet>
#include <QTemporaryDir>

#include <cmath>
#include <cstring>
#include <string>
#include <vector>

#include "services/bundlepaths.h"
#include "chains/filmtypes.h"

namespace {

// Builds one operator element with its attributes in a fixed order and pastes the extra text in as
// is. By default the entry is visible with version 200, so Entry("A") yields <operator visible="1"
// version="200" name="A" />.
QByteArray Entry(const char* name, const char* extra = "", const char* visible = "1", const char* version = "200")
{
    return QByteArray("<operator visible=\"") + visible + "\" version=\"" + version + "\" name=\"" + name + "\" " +
           extra + "/>";
}

// One parse case: a label for failure messages, the document, and the names the table must list,
// in that order.
struct SParseCase {
    const char* label;
    QByteArray xml;
    std::vector<std::string> names;
};

}  // namespace

TEST(FilmTypes, AcceptedEntries)
{
    const QByteArray full = "gradation=\"0.1\" brightness=\"0.2\" contrast=\"0.3\" denoisesharp=\"-0.4\" "
                            "saturation=\"0.5\" temperature=\"0.6\" grainstrength=\"0.7\" grainsize=\"0.8\"";
    // Together the cases pin the acceptance rule. Visible must be the exact text "1". The version
    // must read as at most 200, and an absent or unreadable version also counts. Operator elements
    // count at any depth, in document order. Other tags and rejected entries leave no gap in the
    // rows.
    const std::vector<SParseCase> cases = {
        {"plain", "<f>" + Entry("A") + Entry("B") + "</f>", {"A", "B"}},
        {"invisible and too new are skipped without a gap",
         "<f>" + Entry("A") + Entry("hidden", "", "0") + Entry("new", "", "1", "201") + Entry("B") + "</f>",
         {"A", "B"}},
        {"visible must be exactly 1",
         "<f>" + Entry("x", "", "true") + Entry("y", "", " 1") + Entry("z", "", "") + "<operator name=\"w\"/>" +
             Entry("ok") + "</f>",
         {"ok"}},
        {"version 200 and below, absent or unreadable count",
         "<f>" + Entry("v200", "", "1", "200") + Entry("v-3", "", "1", "-3") + Entry("vx", "", "1", "abc") +
             "<operator visible=\"1\" name=\"none\"/></f>",
         {"v200", "v-3", "vx", "none"}},
        {"any depth, document order",
         "<a><b>" + Entry("deep") + "</b>" + Entry("top") + "<c><d><e>" + Entry("deeper") + "</e></d></c></a>",
         {"deep", "top", "deeper"}},
        {"other elements are ignored", "<f><film visible=\"1\" name=\"no\"/>" + Entry("yes") + "</f>", {"yes"}},
        {"empty document element", "<f/>", {}},
        {"umlauts", "<f>" + Entry("Schwarzweiß körnig") + "</f>", {"Schwarzweiß körnig"}},
    };
    // Each case uses a fresh table, so nothing carries over between cases.
    for (const SParseCase& c : cases) {
        CFilmTypeTable table;
        testing::internal::CaptureStdout();
        // Parse prints one line listing every accepted name followed by ", ". The plain case must
        // therefore print "filmtypes.xml: A, B, " and a newline, and an empty document prints just
        // the prefix.
        EXPECT_TRUE(table.Parse(c.xml)) << c.label;
        const std::string out = testing::internal::GetCapturedStdout();
        ASSERT_EQ(table.Count(), (int)c.names.size()) << c.label;
        std::string line = "filmtypes.xml: ";
        for (int i = 0; i < table.Count(); ++i) {
            EXPECT_EQ(table.Names()[i].toStdString(), c.names[i]) << c.label;
            line += c.names[i] + ", ";
        }
        EXPECT_EQ(out, line + "\n") << c.label;
        // Row returns nullptr for any index outside 0 to Count()-1, checked here at both ends.
        EXPECT_EQ(table.Row(-1), nullptr);
        EXPECT_EQ(table.Row(table.Count()), nullptr);
    }
}

// Columns run gradation, brightness, contrast, denoisesharp, saturation, temperature,
// grainstrength, grainsize. A missing attribute gives 0, and so does any value that is not a
// finite number: "abc", "0,5", "nan", "inf" and the overflowing "1e400". Blanks around a number
// and exponent notation are accepted: " 0.4 " gives 0.4 and "-0.5e-1" gives -0.05.
TEST(FilmTypes, RowValues)
{
    CFilmTypeTable table;
    testing::internal::CaptureStdout();
    ASSERT_TRUE(table.Parse("<f>" +
                            Entry("all", "gradation=\"0.1\" brightness=\"0.2\" contrast=\"0.3\" "
                                         "denoisesharp=\"-0.4\" saturation=\"0.5\" temperature=\"0.6\" "
                                         "grainstrength=\"0.7\" grainsize=\"0.8\"") +
                            Entry("sparse", "saturation=\"0.25\"") +
                            Entry("broken", "gradation=\"abc\" brightness=\"0,5\" contrast=\"nan\" "
                                            "denoisesharp=\"inf\" saturation=\"1e400\" temperature=\" 0.4 \" "
                                            "grainstrength=\"-0.5e-1\"") +
                            "</f>"));
    // The capture must be ended even though the listing is not checked here.
    testing::internal::GetCapturedStdout();
    ASSERT_EQ(table.Count(), 3);
    const float all[8] = {0.1f, 0.2f, 0.3f, -0.4f, 0.5f, 0.6f, 0.7f, 0.8f};
    const float sparse[8] = {0, 0, 0, 0, 0.25f, 0, 0, 0};  // temperature 0 is not its neutral 0.36
    const float broken[8] = {0, 0, 0, 0, 0, 0.4f, -0.05f, 0};
    for (int c = 0; c < 8; ++c) {
        EXPECT_EQ(table.Row(0)[c], all[c]) << c;
        EXPECT_EQ(table.Row(1)[c], sparse[c]) << c;
        EXPECT_EQ(table.Row(2)[c], broken[c]) << c;
    }
}

// 600 entries with entry 3 hidden leave 599 accepted, more than the table holds, so only the first
// MaxRows are kept in document order. Saturation is i * 0.001 written with three decimals, so
// entry 512 carries "0.512".
TEST(FilmTypes, AtMost512Rows)
{
    QByteArray xml = "<f>";
    for (int i = 0; i < 600; ++i)
        xml += Entry(QByteArray::number(i).constData(),
                     ("saturation=\"" + QByteArray::number(i * 0.001, 'f', 3) + "\"").constData(),
                     i == 3 ? "0" : "1");
    xml += "</f>";
    CFilmTypeTable table;
    testing::internal::CaptureStdout();
    ASSERT_TRUE(table.Parse(xml));
    testing::internal::GetCapturedStdout();
    // Count equals MaxRows while Names()[511] exists and Row(512) is null, which pins MaxRows at
    // 512.
    ASSERT_EQ(table.Count(), CFilmTypeTable::MaxRows);
    EXPECT_EQ(table.Names()[2], "2");
    EXPECT_EQ(table.Names()[3], "4");  // entry 3 is hidden
    // Index 511 holds entry 512, not 511, because the hidden entry 3 shifts every later row down
    // by one.
    EXPECT_EQ(table.Names()[511], "512");
    EXPECT_FLOAT_EQ(table.Row(511)[CFilmTypeTable::Saturation], 0.512f);
    EXPECT_EQ(table.Row(512), nullptr);
}

TEST(FilmTypes, UnreadableFiles)
{
    CFilmTypeTable table;
    testing::internal::CaptureStdout();
    // A successful parse comes first, so the failure below can be seen to drop rows that were
    // already loaded.
    ASSERT_TRUE(table.Parse("<f>" + Entry("A") + "</f>"));
    testing::internal::GetCapturedStdout();

    // Not well-formed: the parser's message with line and column, nothing accepted.
    testing::internal::CaptureStdout();
    // Operator B is never closed, so the parser fails on the fourth line, the one with </f>.
    // Nothing is accepted, not even A, which comes before the error.
    EXPECT_FALSE(table.Parse("<f>\n" + Entry("A") + "\n<operator visible=\"1\" name=\"B\">\n</f>"));
    std::string out = testing::internal::GetCapturedStdout();
    EXPECT_EQ(out.rfind("ERROR in filmtypes.xml: ", 0), 0u) << out;
    EXPECT_NE(out.find(" at line 4 column "), std::string::npos) << out;
    // The usual listing line still follows the error message, with no names.
    EXPECT_NE(out.find("\nfilmtypes.xml: \n"), std::string::npos) << out;
    EXPECT_EQ(table.Count(), 0);
    EXPECT_EQ(table.Row(0), nullptr);

    // Missing: the diagnostic line alone.
    QTemporaryDir dir;
    testing::internal::CaptureStdout();
    EXPECT_FALSE(table.Load(dir.filePath("filmtypes.xml")));
    // A missing file prints no ERROR line, only the empty listing.
    EXPECT_EQ(testing::internal::GetCapturedStdout(), "filmtypes.xml: \n");
    EXPECT_EQ(table.Count(), 0);
    EXPECT_TRUE(table.Names().isEmpty());
}

TEST(FilmTypes, ShippedFile)
{
    // Both the settings folder in the sources and its copy in the build tree must hold a valid
    // file.
    for (const char* folder : {BRIVANTO_SHIPPED_SETTINGS, BRIVANTO_BUILD_SETTINGS}) {
        SCOPED_TRACE(folder);
        // The bundle folder is the one that holds the settings folder.
        BundlePaths::SetBundleFolderOverride(QString::fromUtf8(folder).chopped(int(std::strlen("/settings"))));
        EXPECT_EQ(FilmTypesFilePath(), QString::fromUtf8(folder) + "/filmtypes.xml");
        CFilmTypeTable table;
        testing::internal::CaptureStdout();
        ASSERT_TRUE(table.Load(FilmTypesFilePath()));
        testing::internal::GetCapturedStdout();
        // Cleared again so that later tests see no override.
        BundlePaths::SetBundleFolderOverride(QString());

        ASSERT_GE(table.Count(), 5);
        // Row 0 must be the neutral entry, given here in column order.
        const float neutral[8] = {0, 0.5f, 0.5f, 0, 0.5f, 0.36f, 0, 0};
        for (int c = 0; c < 8; ++c) EXPECT_EQ(table.Row(0)[c], neutral[c]) << c;
        QSet<QString> names;
        bool blackAndWhite = false;
        for (int n = 0; n < table.Count(); ++n) {
            const QString name = table.Names()[n];
            EXPECT_FALSE(name.trimmed().isEmpty()) << n;
            EXPECT_FALSE(names.contains(name)) << name.toStdString();
            names.insert(name);
            const float* row = table.Row(n);
            // Gradation must stay within ±0.15 and denoise/sharpen within -1 to 1. Every other
            // column must stay within 0 to 1.
            EXPECT_LE(std::fabs(row[CFilmTypeTable::Gradation]), 0.15f) << n;
            EXPECT_GE(row[CFilmTypeTable::DenoiseSharp], -1.0f) << n;
            EXPECT_LE(row[CFilmTypeTable::DenoiseSharp], 1.0f) << n;
            for (int c : {CFilmTypeTable::Brightness, CFilmTypeTable::Contrast, CFilmTypeTable::Saturation,
                          CFilmTypeTable::Temperature, CFilmTypeTable::GrainStrength, CFilmTypeTable::GrainSize}) {
                EXPECT_GE(row[c], 0.0f) << n << "," << c;
                EXPECT_LE(row[c], 1.0f) << n << "," << c;
            }
            // At least one entry must remove all saturation while adding grain, which is the
            // black-and-white case.
            if (row[CFilmTypeTable::Saturation] == 0.0f && row[CFilmTypeTable::GrainStrength] > 0.0f)
                blackAndWhite = true;
            // Every entry after the neutral one does something.
            if (n > 0) {
                bool any = false;
                // Only the first seven columns are compared with s_fNeutral, so a change in grain
                // size alone does not count as an effect. A difference of at least 0.001 in any
                // compared column is enough.
                for (int c = 0; c < 7; ++c) any = any || std::fabs(row[c] - CFilmTypeTable::s_fNeutral[c]) >= 0.001f;
                EXPECT_TRUE(any) << n;
            }
        }
        EXPECT_TRUE(blackAndWhite);
    }
}

// Expects no current table at the start, so no earlier test may leave one set. It is reset to
// nullptr at the end for the same reason.
TEST(FilmTypes, CurrentTableIsSettable)
{
    EXPECT_EQ(CurrentFilmTypeTable(), nullptr);
    CFilmTypeTable table;
    SetCurrentFilmTypeTable(&table);
    EXPECT_EQ(CurrentFilmTypeTable(), &table);
    SetCurrentFilmTypeTable(nullptr);
}
