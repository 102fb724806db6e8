// Style-sheet placeholders: values per style, longer codes before their prefixes.

#include "services/stylesheet.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QRegularExpression>
#include <QSettings>
#include <QStringList>

#include <cctype>
#include <string>

namespace
{
// One row of the placeholder table: the style index passed to ReplaceStyleSheetCodes, the input
// text, and the exact text expected back. szName also becomes the generated test name.
struct SCase
{
    const char* szName;
    int iStyle;
    const char* szText;
    const char* szExpected;
};

// Rows that put a stepped code (+n or -n) beside its bare form check that the longer code is
// replaced whole, never as the bare value followed by a stray step. For style 0 the radius is 5px,
// so STYLE_BORDERRADIUS-1 gives 4px and -3 gives 2px. Styles -1 and 4 leave the text untouched.
const SCase s_Cases[] = {
    {"stepped before bare", 0, "#STYLE_BACKGROUND+2 #STYLE_BACKGROUND", "#4e4e4e #2e2e2e"},
    {"bare before stepped in text", 0, "#STYLE_BACKGROUND #STYLE_BACKGROUND+9", "#2e2e2e #bebebe"},
    {"radius step", 0, "border-radius: STYLE_BORDERRADIUS-1;", "border-radius: 4px;"},
    {"radius family", 0, "STYLE_BORDERRADIUS+1 STYLE_BORDERRADIUS STYLE_BORDERRADIUS-3", "6px 5px 2px"},
    {"radius style 3", 3, "STYLE_BORDERRADIUS-2 STYLE_BORDERRADIUS", "1px 2px"},
    {"main colour family", 0, "#STYLE_MAINCOLOR-2 #STYLE_MAINCOLOR #STYLE_MAINCOLOR+5",
     "#6f6f7f #8f8f9f #dfdfff"},
    {"main colour style 1", 1, "#STYLE_MAINCOLOR+5 #STYLE_MAINCOLOR", "#bfbfaf #6f6f5f"},
    {"box colour style 2", 2, "#STYLE_BOXCOLOR-1 #STYLE_BOXCOLOR+1 #STYLE_BOXCOLOR",
     "#1e1e1e #2e2e2e #272727"},
    {"text colour style 3", 3, "#STYLE_TEXTCOLOR-9 #STYLE_TEXTCOLOR+2 #STYLE_TEXTCOLOR",
     "#070707 #373737 #272727"},
    {"border colour", 0, "#STYLE_BORDERCOLOR+3 #STYLE_BORDERCOLOR+1 #STYLE_BORDERCOLOR",
     "#3f3f3f #1f1f1f #0f0f0f"},
    {"bar text and select", 0, "#STYLE_PROBARTEXTCOL #STYLE_SELECTCOLOR", "#dfdfff #8f8f9f"},
    {"every occurrence", 0, "a #STYLE_BACKGROUND b #STYLE_BACKGROUND c", "a #2e2e2e b #2e2e2e c"},
    {"no codes unchanged", 0, "QWidget { background-color: #123456; }", "QWidget { background-color: #123456; }"},
    {"empty text", 0, "", ""},
    {"lower case not a code", 0, "#style_background #Style_Background", "#style_background #Style_Background"},
    {"unknown family stays", 0, "#STYLE_FOO STYLE_", "#STYLE_FOO STYLE_"},
    {"style below range", -1, "#STYLE_BACKGROUND", "#STYLE_BACKGROUND"},
    {"style above range", 4, "STYLE_BORDERRADIUS", "STYLE_BORDERRADIUS"},
};

class StyleCodes : public ::testing::TestWithParam<SCase>
{
};

TEST_P(StyleCodes, Replaces)
{
    const SCase& c = GetParam();
    EXPECT_EQ(ReplaceStyleSheetCodes(QString::fromLatin1(c.szText), c.iStyle).toStdString(), c.szExpected);
}

// Every character that is not a letter or digit becomes '_', because gtest parameter names allow
// only those; "radius style 3" becomes radius_style_3.
INSTANTIATE_TEST_SUITE_P(Table, StyleCodes, ::testing::ValuesIn(s_Cases), [](const auto& info) {
    std::string sName = info.param.szName;
    for (char& ch : sName)
        if (!std::isalnum(static_cast<unsigned char>(ch)))
            ch = '_';
    return sName;
});

// Every code of every style becomes a complete value: a colour of six hex digits
// after its '#', or a length in pixels; no code is left half replaced.
TEST(StyleCodes, EveryCodeBecomesWholeValue)
{
    QStringList codes;
    // Every code gets a '#', colour or length alike, so one pattern checks both: a colour yields
    // '#' and six hex digits, a length yields '#', one digit and px.
    for (const SStyleCode& code : g_StyleCodeTable)
        codes << QStringLiteral("#") + QLatin1String(code.szCode);
    const QString sText = codes.join(QLatin1Char(' '));
    const QRegularExpression value(QStringLiteral("^(#[0-9a-f]{6}|#[0-9]px)$"));
    for (int iStyle = 0; iStyle < g_iStyleCodeCount; ++iStyle)
    {
        const QStringList tokens = ReplaceStyleSheetCodes(sText, iStyle).split(QLatin1Char(' '));
        // A replacement that brought in or swallowed a space would change the token count and
        // misalign codes with tokens.
        ASSERT_EQ(tokens.size(), codes.size());
        for (qsizetype i = 0; i < tokens.size(); ++i)
            EXPECT_TRUE(value.match(tokens[i]).hasMatch())
                << "style " << iStyle << ": " << codes[i].toStdString() << " -> " << tokens[i].toStdString();
    }
}

// The current style starts at 0, and the test sets it back to 0 at its end so that later tests
// relying on the default still see style 0.
TEST(StyleCodes, CurrentStyleDefaultsToZero)
{
    EXPECT_EQ(CurrentStyleCode(), 0);
    EXPECT_EQ(ReplaceStyleSheetCodes(QStringLiteral("#STYLE_BACKGROUND")), QStringLiteral("#2e2e2e"));
    // Style 3 turns the same background code into #8e8e8e instead of #2e2e2e.
    SetCurrentStyleCode(3);
    EXPECT_EQ(ReplaceStyleSheetCodes(QStringLiteral("#STYLE_BACKGROUND")), QStringLiteral("#8e8e8e"));
    SetCurrentStyleCode(0);
}

// The switch stores the code and uses it at once; start-up never reads it back.
TEST(StyleCodes, FolderSettings)
{
    // The file is removed first so that every value read back comes only from this test's writes.
    const QString sPath = QDir::homePath() + QStringLiteral("/Brivanto/stylecode.ini");
    QFile::remove(sPath);
    StyleCodeToFolderSettings(2);
    EXPECT_EQ(CurrentStyleCode(), 2);
    EXPECT_EQ(ReplaceStyleSheetCodes(QStringLiteral("STYLE_BORDERRADIUS-1")), QStringLiteral("4px"));
    EXPECT_EQ(QSettings(sPath, QSettings::IniFormat).value(QStringLiteral("stylecode")).toInt(), 2);
    // This returns 0 although the file holds 2.
    EXPECT_EQ(StyleCodeFromFolderSettings(), 0);
    // Writing 0 resets both the stored and the current style, leaving the state the other tests
    // expect.
    StyleCodeToFolderSettings(0);
    EXPECT_EQ(QSettings(sPath, QSettings::IniFormat).value(QStringLiteral("stylecode")).toInt(), 0);
    EXPECT_EQ(CurrentStyleCode(), 0);
}
} // namespace
