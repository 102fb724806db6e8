#pragma once

#include <QString>

#include <array>

// Style sheets carry placeholders ("STYLE_" codes) instead of colours and
// radii. A colour code stands after a "#" and becomes six lower-case hex
// digits; a radius code becomes a length such as "4px".

inline constexpr int g_iStyleCodeCount = 4;

struct SStyleCode
{
    const char* szCode;
    const char* szValue[g_iStyleCodeCount];
};

// Replacement order: within a family every stepped code ("+N", "-N") comes
// before the bare code, so replacing the bare code never eats the start of a
// longer one.
extern const std::array<SStyleCode, 36> g_StyleCodeTable;

// Every code of the table replaced by the value of style iStyleCode (0..3);
// any other style code returns the text unchanged. Codes match
// case-sensitively; unknown codes stay as written.
QString ReplaceStyleSheetCodes(QString sStyleSheet, int iStyleCode);

// The style of the running program: 0 unless changed. The main window keeps
// it in step with its own style code.
int CurrentStyleCode();
void SetCurrentStyleCode(int iStyleCode);

// ReplaceStyleSheetCodes with the current style.
QString ReplaceStyleSheetCodes(QString sStyleSheet);

// The style to start with: always 0; a stored code is never read back.
int StyleCodeFromFolderSettings();

// Stores iStyleCode under "stylecode" in the per-user "stylecode.ini" and makes
// it the current style. Only the dormant style switch calls it.
void StyleCodeToFolderSettings(int iStyleCode);
