#pragma once

#include <QString>

class QWidget;

// The embedded application style sheet.
inline constexpr const char* g_szApplicationStyleSheet = ":/styles/style.css";

// Reads the style sheet resource with its codes filled in for the current
// style. False when it cannot be opened.
bool ReadStyleSheetFromCSS(QString& sStyleSheet, const QString& sPath = QLatin1String(g_szApplicationStyleSheet));

// Loads, fills in and applies the application style sheet to pWindow (the main
// window; children inherit it). A missing resource leaves pWindow's style sheet
// as it was.
void setStyleSheetFromCSS(QWidget* pWindow);
