/*
 * Writes the finished 16-bit RGB picture to disk through FreeImage. The file ending picks one
 * entry of a fixed format table, which supplies FreeImage's format and flags, the pixel layout and
 * the message. The picture is packed row by row into a bitmap of that layout. A master file's
 * metadata is cloned and program tags are added. The bitmap is then saved through a custom stream
 * into a SafeFile replacement, which is committed only when every step succeeded. Progress and
 * result messages go to SeriesProgress under eProgressSaveImage.
 */
#include "services/resultwriter.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QStringList>

#include <cstdio>
#include <cstring>
#include <iostream>

#include "services/programtexts.h"
#include "calc/safefile.h"
#include "calc/KQ_calc.h"
#include "calc/KQ_convert.h"
#include "kernels/openclmanager.h"
#include "series/seriesprogress.h"

namespace {

using ResultWriter::SFormat;

// Untranslated keys; Tr translates them at use in the HDRMainWindow context.
const char* const kNoMemory = QT_TRANSLATE_NOOP("HDRMainWindow", "Nicht genug Arbeitsspeicher zum Speichern verfügbar.");
const char* const kFileError = QT_TRANSLATE_NOOP("HDRMainWindow", "Dateifehler:");
const char* const kNotCreated = QT_TRANSLATE_NOOP("HDRMainWindow", "konnte nicht erstellt werden");
const char* const kSuccess = QT_TRANSLATE_NOOP("HDRMainWindow", "Speichern erfolgreich");
const char* const kUnknownEnding =
    QT_TRANSLATE_NOOP("HDRMainWindow", "hat keine bekannte Dateiendung (.tif, .jpg, .tiff, .png, .hdr, .exr, .tif32, .pfm) und wurde nicht gespeichert.");

// Tested in this order; every test looks at the exact trailing characters. The filter texts
// are the save dialog's (untranslated) and the batch window's (translated in its context).
const SFormat g_Formats[] = {
    {".tif", QT_TRANSLATE_NOOP("HDRBatchWindow", "TIF 8-Bit (*.tif)"), 0, FIF_TIFF, TIFF_NONE, SFormat::e8BitRGBA,
     QT_TRANSLATE_NOOP("HDRMainWindow", "wird als 8-Bit .tif gespeichert.")},
    {".jpg", QT_TRANSLATE_NOOP("HDRBatchWindow", "Jpeg 8-Bit (*.jpg)"), 1, FIF_JPEG, JPEG_QUALITYSUPERB | JPEG_OPTIMIZE, SFormat::e8BitRGB,
     QT_TRANSLATE_NOOP("HDRMainWindow", "wird als 8-Bit .jpg gespeichert.")},
    {".tiff", QT_TRANSLATE_NOOP("HDRBatchWindow", "TIFF 16-Bit (*.tiff)"), 2, FIF_TIFF, TIFF_NONE, SFormat::e16Bit,
     QT_TRANSLATE_NOOP("HDRMainWindow", "wird als 16-Bit .tiff gespeichert.")},
    {".png", QT_TRANSLATE_NOOP("HDRBatchWindow", "PNG 16-Bit (*.png)"), 7, FIF_PNG, PNG_Z_BEST_SPEED, SFormat::e16Bit,
     QT_TRANSLATE_NOOP("HDRMainWindow", "wird als 16-Bit .png gespeichert.")},
    {".hdr", QT_TRANSLATE_NOOP("HDRBatchWindow", "Radiance RGBE (*.hdr)"), 3, FIF_HDR, 0, SFormat::eFloat,
     QT_TRANSLATE_NOOP("HDRMainWindow", "wird als HDR .hdr gespeichert.")},
    {".exr", QT_TRANSLATE_NOOP("HDRBatchWindow", "Open EXR (*.exr)"), 4, FIF_EXR, EXR_NONE, SFormat::eFloat,
     QT_TRANSLATE_NOOP("HDRMainWindow", "wird als OpenEXR .exr gespeichert.")},
    {".tif32", QT_TRANSLATE_NOOP("HDRBatchWindow", "TIFF 32-Bit (*.tif32)"), 5, FIF_TIFF, TIFF_LZW, SFormat::eFloat,
     QT_TRANSLATE_NOOP("HDRMainWindow", "wird als 32-Bit .tif32 gespeichert.")},
    {".pfm", QT_TRANSLATE_NOOP("HDRBatchWindow", "Portable Floatmap 32-Bit (*.pfm)"), 6, FIF_PFM, 0, SFormat::eFloat,
     QT_TRANSLATE_NOOP("HDRMainWindow", "wird als 32-Bit .pfm gespeichert.")},
};

QString Tr(const char* szText)
{
    return QCoreApplication::translate("HDRMainWindow", szText);
}

void Post(const QString& strText, EMessageType eType, float fProgress)
{
    SeriesProgress::Message(eProgressSaveImage, strText, eType, fProgress);
}

void PostFileError(const QString& strPath)
{
    SeriesProgress::Message(eProgressSaveImage, ResultWriter::FileErrorText(strPath), eMessageError);
}

// The scratch buffer is shared with every kernel: released only while no kernel runs.
void ClearScratch()
{
    OpenCLManager::CExclusive exclusive("KQ_ClearBuffer");
    KQ_ClearBuffer();
}

// The bare progress of the plain conversions: every row that is a multiple of h / 20 + 1.
void RowProgress(int iRow, int iHeight)
{
    // Example: height 100 gives step 6, so rows 0, 6, …, 96 report row / 100 × 0.5, at most 0.48.
    // The +1 keeps the step above zero for heights under 20.
    const int iStep = iHeight / 20 + 1;
    if (iRow % iStep == 0) SeriesProgress::Progress(eProgressSaveImage, float(iRow) / float(iHeight) * 0.5f);
}

// Loads the master file for its metadata only where the format allows it; null when it
// cannot be read.
FIBITMAP* LoadMaster(const QString& strMasterPath)
{
    // An empty master path means there is no metadata to copy.
    if (strMasterPath.isEmpty()) return nullptr;
    const QByteArray path = QFile::encodeName(strMasterPath);
    // The type SafeFile reports comes first; only when it is FIF_UNKNOWN does the file name's
    // ending decide.
    FREE_IMAGE_FORMAT eFif = SafeFile::ImageType(path.constData());
    if (eFif == FIF_UNKNOWN) eFif = FreeImage_GetFIFFromFilename(path.constData());
    if (eFif == FIF_UNKNOWN || !FreeImage_FIFSupportsReading(eFif)) return nullptr;
    // RAW files load with FreeImage's RAW_PREVIEW flag, reading their embedded preview rather than
    // developing the raw data.
    int iFlags = eFif == FIF_RAW ? RAW_PREVIEW : 0;
    // The pixels are never used; formats that can skip them load the header and metadata only.
    if (FreeImage_FIFSupportsNoPixels(eFif)) iFlags |= FIF_LOAD_NOPIXELS;
    std::cout << "Load Master to CloneMetaData: " << strMasterPath.toStdString() << std::endl;
    // The caller owns a non-null result and must FreeImage_Unload it.
    return SafeFile::LoadImage(eFif, path.constData(), iFlags);
}

// FreeImage's file stream, which remembers a failed write: the TIFF, PNG and PFM writers
// report success after a write failed (a full disk, a size limit), and FreeImage_Save never
// looks at the stream's last flush.
struct SWriteStream {
    FILE* pFile;
    bool bFailed = false;
};

unsigned DLL_CALLCONV StreamRead(void* pBuffer, unsigned uiSize, unsigned uiCount, fi_handle handle)
{
    return unsigned(std::fread(pBuffer, uiSize, uiCount, static_cast<SWriteStream*>(handle)->pFile));
}

unsigned DLL_CALLCONV StreamWrite(void* pBuffer, unsigned uiSize, unsigned uiCount, fi_handle handle)
{
    SWriteStream* pStream = static_cast<SWriteStream*>(handle);
    const size_t uiWritten = std::fwrite(pBuffer, uiSize, uiCount, pStream->pFile);
    // A short write marks the stream failed. FreeImage may still report success, so
    // SaveBitmapReplacing checks this flag as well.
    if (uiWritten != uiCount) pStream->bFailed = true;
    return unsigned(uiWritten);
}

int DLL_CALLCONV StreamSeek(fi_handle handle, long iOffset, int iOrigin)
{
    return std::fseek(static_cast<SWriteStream*>(handle)->pFile, iOffset, iOrigin);
}

long DLL_CALLCONV StreamTell(fi_handle handle)
{
    return std::ftell(static_cast<SWriteStream*>(handle)->pFile);
}

unsigned Opaque(size_t)
{
    // Full alpha: 65535 narrows to 255 in 8-bit bitmaps (65535 >> 8).
    return 65535u;
}

// The 16-bit RGB picture into an 8- or 16-bit bitmap of three or four channels. Picture row
// height - 1 - i fills scanline i: FreeImage keeps scanline 0 at the bottom. 8-bit channels
// take the high byte, in FreeImage's channel order; 16-bit ones are red, green, blue as they
// are. The fourth channel is alpha(pixel index), 0..65535, narrowed the same way.
template <bool b16Bit, bool bAlpha, typename Alpha>
void PackPicture(FIBITMAP* pBitmap, const unsigned short* pPicture, int iWidth, int iHeight, bool bProgress,
                 Alpha alpha)
{
    constexpr size_t uiChannels = bAlpha ? 4 : 3;
    for (int i = 0; i < iHeight; ++i) {
        if (bProgress) RowProgress(i, iHeight);
        // Example: width 4, height 3. Scanline 0 takes picture row 2, so uiRow = 8 and the source
        // starts at pPicture + 24 (three shorts per pixel). Alpha is asked for pixel indices 8 to
        // 11.
        const size_t uiRow = size_t(iHeight - 1 - i) * size_t(iWidth);
        const unsigned short* pSource = pPicture + uiRow * 3;
        BYTE* pLine = FreeImage_GetScanLine(pBitmap, i);
        for (int x = 0; x < iWidth; ++x, pSource += 3) {
            if constexpr (b16Bit) {
                WORD* p = reinterpret_cast<WORD*>(pLine) + size_t(x) * uiChannels;
                p[0] = pSource[0];
                p[1] = pSource[1];
                p[2] = pSource[2];
                if constexpr (bAlpha) p[3] = WORD(alpha(uiRow + size_t(x)));
            } else {
                BYTE* p = pLine + size_t(x) * uiChannels;
                // Only the high byte is kept: 65535 >> 8 = 255 and 511 >> 8 = 1. The low byte is
                // dropped, not rounded.
                p[FI_RGBA_RED] = BYTE(pSource[0] >> 8);
                p[FI_RGBA_GREEN] = BYTE(pSource[1] >> 8);
                p[FI_RGBA_BLUE] = BYTE(pSource[2] >> 8);
                if constexpr (bAlpha) p[FI_RGBA_ALPHA] = BYTE(alpha(uiRow + size_t(x)) >> 8);
            }
        }
    }
}

}  // namespace

QString ResultWriter::FileErrorText(const QString& strPath)
{
    // Gives the translated file-error text, the path, then the translated "not created" text,
    // separated by spaces.
    return Tr(kFileError) + " " + strPath + " " + Tr(kNotCreated);
}

std::span<const SFormat> ResultWriter::Formats()
{
    // The span covers the whole table, in the order FormatOfPath tests it.
    return g_Formats;
}

QString ResultWriter::SaveDialogFilter()
{
    QStringList filters;
    // The untranslated filter texts in table order, joined with ";;" as Qt's file dialogs take
    // them.
    for (const SFormat& format : g_Formats) filters << QLatin1String(format.szFilter);
    return filters.join(QLatin1String(";;"));
}

const SFormat* ResultWriter::FormatOfPath(const QString& strPath)
{
    // Case-sensitive, so "x.TIF" matches nothing. ".tif" cannot catch ".tiff" or ".tif32", because
    // those end in other characters.
    for (const SFormat& format : g_Formats)
        if (strPath.endsWith(QLatin1String(format.szEnding), Qt::CaseSensitive)) return &format;
    return nullptr;
}

const SFormat* ResultWriter::FormatOfFilter(const QString& strFilter)
{
    // Compares with the untranslated filter text only.
    for (const SFormat& format : g_Formats)
        if (strFilter == QLatin1String(format.szFilter)) return &format;
    return nullptr;
}

const SFormat* ResultWriter::FormatOfCode(int iCode)
{
    // Codes do not follow table order (".png" has 7), so every entry may be looked at.
    for (const SFormat& format : g_Formats)
        if (format.iCode == iCode) return &format;
    return nullptr;
}

void ResultWriter::AddTag(FREE_IMAGE_MDMODEL eModel, FIBITMAP* pBitmap, const char* szKey, const char* szValue)
{
    FITAG* pTag = FreeImage_CreateTag();
    if (!pTag) return;
    // Length and count both include the terminating zero byte of the ASCII value.
    const DWORD uiLength = DWORD(std::strlen(szValue) + 1);
    FreeImage_SetTagType(pTag, FIDT_ASCII);
    FreeImage_SetTagKey(pTag, szKey);
    // The IPTC writers store a tag by its record number; without it the tag stays in memory.
    if (eModel == FIMD_IPTC) {
        if (std::strcmp(szKey, "OriginatingProgram") == 0) FreeImage_SetTagID(pTag, 0x0241);
        if (std::strcmp(szKey, "ProgramVersion") == 0) FreeImage_SetTagID(pTag, 0x0246);
    }
    FreeImage_SetTagLength(pTag, uiLength);
    FreeImage_SetTagCount(pTag, uiLength);
    FreeImage_SetTagValue(pTag, szValue);
    FreeImage_SetMetadata(eModel, pBitmap, FreeImage_GetTagKey(pTag), pTag);
    // FreeImage_SetMetadata keeps its own copy of the tag, so deleting this one leaves the
    // bitmap's metadata intact.
    FreeImage_DeleteTag(pTag);
}

void ResultWriter::AddTags(FIBITMAP* pBitmap)
{
    // arg with field width 0 and a space fill leaves the name unpadded.
    const QByteArray name = QString("%1").arg(ProgramTexts::Name(), 0, QLatin1Char(' ')).toLatin1();
    const QByteArray version = QString("%1 %2").arg(ProgramTexts::Edition(), ProgramTexts::Build()).toLatin1();
    AddTag(FIMD_IPTC, pBitmap, "OriginatingProgram", name.constData());
    AddTag(FIMD_IPTC, pBitmap, "ProgramVersion", version.constData());
}

bool ResultWriter::SaveBitmapReplacing(FIBITMAP* pBitmap, FREE_IMAGE_FORMAT eFif, int iFlags, const QString& strPath)
{
    // The new file is opened through its descriptor's name: what opens is that very file,
    // whatever the temporary's path names by then.
    SafeFile::CReplacement file(strPath);
    if (!file.IsOpen()) return false;
    // "w+b" empties the descriptor's file and allows both writing and the reads and seeks the
    // stream callbacks offer.
    SWriteStream stream{std::fopen(file.DescriptorPath().constData(), "w+b")};
    if (!stream.pFile) return false;
    // Field order follows FreeImageIO: read, write, seek, tell.
    FreeImageIO io{StreamRead, StreamWrite, StreamSeek, StreamTell};
    const bool bSaved = FreeImage_SaveToHandle(eFif, pBitmap, &io, &stream, iFlags);
    // Flush and close are checked separately, because buffered bytes may fail only when they reach
    // the file.
    const bool bFlushed = std::fflush(stream.pFile) == 0 && !std::ferror(stream.pFile);
    const bool bClosed = std::fclose(stream.pFile) == 0;
    // && stops at the first false, so Commit runs only when the save, flush and close all
    // succeeded and no write fell short.
    return bSaved && bFlushed && bClosed && !stream.bFailed && file.Commit();
}

bool ResultWriter::SaveImageFile(const QString& strPath, const unsigned short* pPicture, int iWidth, int iHeight,
                                 const QString& strMasterPath)
{
    // Runs before anything else, so it also happens on the early error returns.
    ClearScratch();

    const SFormat* pFormat = FormatOfPath(strPath);
    if (!pFormat) {
        // Never a silent no-op: the user chose this name and expects a file.
        Post(strPath + " " + Tr(kUnknownEnding), eMessageError, 1.0f);
        // An unknown ending reports an error at progress 1.0 and writes nothing.
        return false;
    }
    if (!pPicture || iWidth <= 0 || iHeight <= 0) {
        PostFileError(strPath);
        return false;
    }

    // Loaded before the bitmap so its metadata can be cloned later; every return from here on
    // unloads it.
    FIBITMAP* pMaster = LoadMaster(strMasterPath);

    FIBITMAP* pBitmap = nullptr;
    switch (pFormat->ePixels) {
    // 32 bits per pixel for 8-bit RGBA, 24 for 8-bit RGB, FIT_RGB16 for 16-bit and FIT_RGBF for
    // float.
    case SFormat::e8BitRGBA: pBitmap = FreeImage_Allocate(iWidth, iHeight, 32); break;
    case SFormat::e8BitRGB: pBitmap = FreeImage_Allocate(iWidth, iHeight, 24); break;
    case SFormat::e16Bit: pBitmap = FreeImage_AllocateT(FIT_RGB16, iWidth, iHeight); break;
    case SFormat::eFloat: pBitmap = FreeImage_AllocateT(FIT_RGBF, iWidth, iHeight); break;
    }
    if (!pBitmap) {
        Post(Tr(kNoMemory), eMessageError, 1.0f);
        if (pMaster) FreeImage_Unload(pMaster);
        return false;
    }

    switch (pFormat->ePixels) {
    // Only the ".tif" layout has alpha, which Opaque makes fully opaque; the 3-channel layouts
    // never call it.
    case SFormat::e8BitRGBA: PackPicture<false, true>(pBitmap, pPicture, iWidth, iHeight, true, Opaque); break;
    case SFormat::e8BitRGB: PackPicture<false, false>(pBitmap, pPicture, iWidth, iHeight, true, Opaque); break;
    case SFormat::e16Bit: PackPicture<true, false>(pBitmap, pPicture, iWidth, iHeight, true, Opaque); break;
    case SFormat::eFloat: {
        // Pooled like a kernel: kept apart from the kernels of other threads.
        OpenCLManager::CExclusive exclusive("KQ_own_FreeImage_torgbf");
        KQ_own_FreeImage_torgbf(iWidth, iHeight, pBitmap, const_cast<unsigned short*>(pPicture));
        break;
    }
    }

    // 0.5 matches the end of the packing rows, which report progress up to 0.5.
    Post(strPath + " " + Tr(pFormat->szMessage), eMessageInfo, 0.5f);

    if (pMaster) {
        // Program tags are added only together with a master's metadata, so a result without a
        // master carries neither.
        FreeImage_CloneMetadata(pBitmap, pMaster);
        AddTags(pBitmap);
    }

    const bool bSaved = SaveBitmapReplacing(pBitmap, pFormat->eFif, pFormat->iFlags, strPath);
    // The bitmap is freed before the result message and the master last, on both the success and
    // the failure path.
    FreeImage_Unload(pBitmap);
    if (bSaved)
        Post(Tr(kSuccess), eMessageInfo, 1.0f);
    else
        PostFileError(strPath);

    if (pMaster) FreeImage_Unload(pMaster);
    return bSaved;
}

bool ResultWriter::ExportExposureFile(const QString& strPath, const unsigned short* pPicture,
                                      const unsigned short* pWeights, const short* pOffsets, int iWidth, int iHeight,
                                      int iAlpha)
{
    ClearScratch();
    // Only ".tif" (8-bit RGBA) and ".tiff" (16-bit RGBA) are written. Any other ending returns
    // false without a message.
    const bool b8Bit = strPath.endsWith(QLatin1String(".tif"));
    const bool b16Bit = strPath.endsWith(QLatin1String(".tiff"));
    if (!b8Bit && !b16Bit) return false;
    if (!pPicture || iWidth <= 0 || iHeight <= 0) {
        PostFileError(strPath);
        return false;
    }

    FIBITMAP* pBitmap = b8Bit ? FreeImage_Allocate(iWidth, iHeight, 32) : FreeImage_AllocateT(FIT_RGBA16, iWidth, iHeight);
    if (!pBitmap) {
        SeriesProgress::Message(eProgressSaveImage, Tr(kNoMemory), eMessageError);
        return false;
    }
    // Example: weight 65000 with offset 1000 gives 66000, clamped to 65535; weight 10 with offset
    // -20 gives 0. With iAlpha 0 or no weights, every pixel is opaque.
    auto alpha = [&](size_t i) -> unsigned {
        if (iAlpha == 0 || !pWeights) return 65535u;
        int v = int(pWeights[i]) + (pOffsets ? int(pOffsets[i]) : 0);
        return unsigned(v < 0 ? 0 : v > 65535 ? 65535 : v);
    };
    // Exposure files report no row progress (bProgress is false).
    if (b8Bit)
        PackPicture<false, true>(pBitmap, pPicture, iWidth, iHeight, false, alpha);
    else
        PackPicture<true, true>(pBitmap, pPicture, iWidth, iHeight, false, alpha);
    // No master metadata and no program tags: the exposure export saves the packed pixels only.
    const bool bSaved = SaveBitmapReplacing(pBitmap, FIF_TIFF, TIFF_NONE, strPath);
    FreeImage_Unload(pBitmap);
    if (!bSaved) PostFileError(strPath);
    return bSaved;
}
