// Writes finished 16-bit pictures (RGB, interleaved, rows top-down) as image files. The
// format follows from the case-sensitive ending of the target path. Files are written under
// a temporary name beside the target and renamed over it only when FreeImage reports
// success, so a failed write never replaces a good file with a broken one. Messages go to
// the current progress reporter, category "save image". No window is needed: the batch
// thread writes through the same code.
#pragma once

#include <QString>

#include <span>

#include <FreeImage.h>

namespace ResultWriter {

// One output format: the one list of them that the writer, the save dialog and the batch
// window read. iCode is the number "lastsaveformat.ini" remembers.
struct SFormat {
    const char* szEnding;
    const char* szFilter;  // the save dialog's filter text; the batch window shows it translated
    int iCode;
    FREE_IMAGE_FORMAT eFif;
    int iFlags;
    enum EPixels { e8BitRGBA, e8BitRGB, e16Bit, eFloat } ePixels;
    const char* szMessage;  // posted after the conversion, context "HDRMainWindow"
};

// "Dateifehler: <path> konnte nicht erstellt werden", translated (context "HDRMainWindow").
QString FileErrorText(const QString& strPath);

// The eight formats, in the order their endings are tested and the dialogs offer them.
std::span<const SFormat> Formats();
// The save dialog's filter list: every format's filter text, in table order, joined by ";;".
QString SaveDialogFilter();
// The format whose ending the path carries (case-sensitive), or null.
const SFormat* FormatOfPath(const QString& strPath);
// The format of a save-dialog filter text ("PNG 16-Bit (*.png)"), or null.
const SFormat* FormatOfFilter(const QString& strFilter);
const SFormat* FormatOfCode(int iCode);

// Writes the picture; true only when the file now holds it. The metadata of the master file
// (any file FreeImage reads; empty for none) is copied and the program's two IPTC tags are
// added when the master could be read.
bool SaveImageFile(const QString& strPath, const unsigned short* pPicture, int iWidth, int iHeight,
                   const QString& strMasterPath);

// One exposure with its weight as alpha (".tif" 8-bit RGBA or ".tiff" 16-bit RGBA); alpha
// is opaque when iAlpha is 0, else weight + offset clamped to 0..65535. True when written.
bool ExportExposureFile(const QString& strPath, const unsigned short* pPicture, const unsigned short* pWeights,
                        const short* pOffsets, int iWidth, int iHeight, int iAlpha);

// Adds the two IPTC tags that name the program and its version.
void AddTags(FIBITMAP* pBitmap);
void AddTag(FREE_IMAGE_MDMODEL eModel, FIBITMAP* pBitmap, const char* szKey, const char* szValue);

// Saves the bitmap under a temporary name in the target's folder and renames it over the
// target on success, as every writer does (SafeFile::CReplacement): only a regular file or a
// missing one is replaced, with the permissions of the file it replaces or of a new file.
// False, also for a write that failed midway (a full disk), leaves the target as it was.
bool SaveBitmapReplacing(FIBITMAP* pBitmap, FREE_IMAGE_FORMAT eFif, int iFlags, const QString& strPath);

}  // namespace ResultWriter
