/*
 * Reads a style sheet file, fills in its codes with ReplaceStyleSheetCodes and applies it to a
 * widget; setStyleSheetFromCSS reads the default resource and changes nothing when it cannot be
 * read.
 */
#include "hdrstylesheet.h"

#include "services/stylesheet.h"
#include "calc/safefile.h"

#include <QFile>
#include <QTextStream>
#include <QWidget>

bool ReadStyleSheetFromCSS(QString& sStyleSheet, const QString& sPath)
{
    QFile file;
    if (!SafeFile::OpenForReading(file, sPath))
        return false;
    QTextStream stream(&file);
    sStyleSheet = ReplaceStyleSheetCodes(stream.readAll());
    file.close();
    return true;
}

void setStyleSheetFromCSS(QWidget* pWindow)
{
    QString sStyleSheet;
    // The null check comes first, so no file is read for a null window.
    if (!pWindow || !ReadStyleSheetFromCSS(sStyleSheet))
        return;
    // Plain ASCII: the 8-bit round trip leaves it unchanged.
    pWindow->setStyleSheet(QString::fromLatin1(sStyleSheet.toLatin1()));
}
