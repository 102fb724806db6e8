/*
 * Swaps symbolic colour and radius codes in a style-sheet text for the values of one of four
 * styles, taken from a fixed table. A process-wide atomic holds the current style, and
 * ReplaceStyleSheetCodes without a style argument reads it. StyleCodeToFolderSettings writes a
 * chosen style to a settings file under the home folder and then makes it current.
 */
#include "services/stylesheet.h"

#include <QDir>
#include <QSettings>

#include "calc/safefile.h"

#include <atomic>

// clang-format off
const std::array<SStyleCode, 36> g_StyleCodeTable = {{
    //  code                     style 0   style 1   style 2   style 3
    { "STYLE_BACKGROUND+9",    { "bebebe", "9e9e9e", "9e9e9e", "fefefe" } },
    { "STYLE_BACKGROUND+6",    { "8e8e8e", "6e6e6e", "6e6e6e", "eeeeee" } },
    { "STYLE_BACKGROUND+5",    { "7e7e7e", "5e5e5e", "5e5e5e", "dedede" } },
    { "STYLE_BACKGROUND+4",    { "6e6e6e", "4e4e4e", "4e4e4e", "cecece" } },
    { "STYLE_BACKGROUND+3",    { "5e5e5e", "3e3e3e", "3e3e3e", "bebebe" } },
    { "STYLE_BACKGROUND+2",    { "4e4e4e", "2e2e2e", "2e2e2e", "aeaeae" } },
    { "STYLE_BACKGROUND+1",    { "3e3e3e", "1e1e1e", "1e1e1e", "9e9e9e" } },
    { "STYLE_BACKGROUND",      { "2e2e2e", "0e0e0e", "0e0e0e", "8e8e8e" } },
    { "STYLE_BORDERCOLOR+3",   { "3f3f3f", "2f2f2f", "2f2f2f", "7f7f7f" } },
    { "STYLE_BORDERCOLOR+2",   { "2f2f2f", "272727", "272727", "6f6f6f" } },
    { "STYLE_BORDERCOLOR+1",   { "1f1f1f", "1f1f1f", "1f1f1f", "5f5f5f" } },
    { "STYLE_BORDERCOLOR",     { "0f0f0f", "171717", "171717", "4f4f4f" } },
    { "STYLE_BOXCOLOR+1",      { "5e5e5e", "2e2e2e", "2e2e2e", "eeeeee" } },
    { "STYLE_BOXCOLOR-1",      { "3e3e3e", "1e1e1e", "1e1e1e", "dedede" } },
    { "STYLE_BOXCOLOR",        { "4e4e4e", "272727", "272727", "cecece" } },
    { "STYLE_BORDERRADIUS-3",  { "2px",    "1px",    "2px",    "0px"    } },
    { "STYLE_BORDERRADIUS-2",  { "3px",    "2px",    "3px",    "1px"    } },
    { "STYLE_BORDERRADIUS-1",  { "4px",    "2px",    "4px",    "1px"    } },
    { "STYLE_BORDERRADIUS+1",  { "6px",    "6px",    "6px",    "6px"    } },
    { "STYLE_BORDERRADIUS",    { "5px",    "3px",    "5px",    "2px"    } },
    { "STYLE_PROBARTEXTCOL",   { "dfdfff", "e1e1e1", "e1e1e1", "212121" } },
    { "STYLE_TEXTCOLOR-9",     { "414141", "414141", "414141", "070707" } },
    { "STYLE_TEXTCOLOR-8",     { "515151", "515151", "515151", "0f0f0f" } },
    { "STYLE_TEXTCOLOR-4",     { "919191", "919191", "919191", "171717" } },
    { "STYLE_TEXTCOLOR-1",     { "c1c1c1", "c1c1c1", "c1c1c1", "1f1f1f" } },
    { "STYLE_TEXTCOLOR+1",     { "e1e1e1", "e1e1e1", "e1e1e1", "2f2f2f" } },
    { "STYLE_TEXTCOLOR+2",     { "f1f1f1", "f1f1f1", "f1f1f1", "373737" } },
    { "STYLE_TEXTCOLOR",       { "d1d1d1", "d1d1d1", "d1d1d1", "272727" } },
    { "STYLE_SELECTCOLOR",     { "8f8f9f", "8f8f7f", "8f8f7f", "3f3f3f" } },
    { "STYLE_MAINCOLOR-2",     { "6f6f7f", "4f4f3f", "4f4f4f", "bfbfbf" } },
    { "STYLE_MAINCOLOR-1",     { "7f7f8f", "5f5f4f", "5f5f5f", "c7c7c7" } },
    { "STYLE_MAINCOLOR+1",     { "9f9faf", "7f7f6f", "7f7f7f", "d7d7d7" } },
    { "STYLE_MAINCOLOR+2",     { "afafbf", "8f8f7f", "8f8f8f", "dfdfdf" } },
    { "STYLE_MAINCOLOR+3",     { "bfbfcf", "9f9f8f", "9f9f9f", "efefef" } },
    { "STYLE_MAINCOLOR+5",     { "dfdfff", "bfbfaf", "bfbfbf", "ffffff" } },
    { "STYLE_MAINCOLOR",       { "8f8f9f", "6f6f5f", "6f6f6f", "cfcfcf" } },
}};
// clang-format on

namespace
{
// Relaxed order is enough here: the style is a single int, read and written on its own, with no
// other data published alongside it.
std::atomic<int> s_iCurrentStyleCode{0};
}

QString ReplaceStyleSheetCodes(QString sStyleSheet, int iStyleCode)
{
    // An out-of-range style, negative values included, leaves every code in the text unchanged.
    if (iStyleCode < 0 || iStyleCode >= g_iStyleCodeCount)
        return sStyleSheet;
    // Codes are replaced in table order, and each code with a suffix comes before the bare code it
    // begins with. Replacing "STYLE_BACKGROUND" first would turn "STYLE_BACKGROUND+1" into
    // "2e2e2e+1" in style 0, so new entries must keep that order. Example, style 1:
    // "STYLE_BACKGROUND+1" becomes "1e1e1e", and only the hex digits are inserted.
    for (const SStyleCode& code : g_StyleCodeTable)
        sStyleSheet.replace(QLatin1String(code.szCode), QLatin1String(code.szValue[iStyleCode]),
                            Qt::CaseSensitive);
    return sStyleSheet;
}

int CurrentStyleCode()
{
    return s_iCurrentStyleCode.load(std::memory_order_relaxed);
}

void SetCurrentStyleCode(int iStyleCode)
{
    // There is no range check here. An out-of-range value makes later calls to
    // ReplaceStyleSheetCodes return sheets unchanged.
    s_iCurrentStyleCode.store(iStyleCode, std::memory_order_relaxed);
}

QString ReplaceStyleSheetCodes(QString sStyleSheet)
{
    return ReplaceStyleSheetCodes(std::move(sStyleSheet), CurrentStyleCode());
}

int StyleCodeFromFolderSettings()
{
    return 0;
}

void StyleCodeToFolderSettings(int iStyleCode)
{
    SafeSettings settings(QDir::homePath() + QStringLiteral("/Brivanto/stylecode.ini"));
    settings.Settings().setValue(QStringLiteral("stylecode"), iStyleCode);
    settings.Save();
    // The style becomes current in this process only after the write step, and for any value,
    // including one that ReplaceStyleSheetCodes ignores.
    SetCurrentStyleCode(iStyleCode);
}
