// Metadata of an exposure's file: the display tables of the EXIF dock (built lazily from a
// fresh read of the file) and the capture facts recorded while they are built.
#include <QFile>
#include <QFileInfo>

#include <cstring>

#include "calc/safefile.h"
#include "series/exposure.h"

namespace {

const char* const kTableStart = "<table border=\"1\" cellspacing=\"0\" cellpadding=\"0\">";

QString Text(const char* sz)
{
    return sz ? QString::fromLocal8Bit(sz) : QString();
}

// Snapping rows: centres from `first` to `last` in steps of `step`, each catching N within
// +-tolerance. Tolerances stay below half a step, so the centres of one row never compete.
struct SSnapRow {
    int first, last, step, tolerance;
};
const SSnapRow kSnapRows[] = {
    {10, 100, 5, 2}, {100, 200, 10, 4}, {200, 500, 25, 12}, {500, 1000, 50, 24}, {1000, 10000, 500, 249},
};

}  // namespace

SExifData* CExposure::GetExif()
{
    if (!m_bExifLoaded) LoadExif();
    return &m_ExifData;
}

void CExposure::LoadExif()
{
    m_ExifData.titles.clear();
    m_ExifData.tables.clear();
    const QByteArray path = QFile::encodeName(m_strFilePath);
    FREE_IMAGE_FORMAT fif = FIF_UNKNOWN;
    if (SafeFile::IsRegular(m_strFilePath)) {  // a FIFO or device would block
        fif = SafeFile::ImageType(path.constData());
        if (fif == FIF_UNKNOWN) fif = FormatFromFileName(path.constData());
    }
    if (fif != FIF_UNKNOWN && FreeImage_FIFSupportsReading(fif)) {
        // A RAW file's embedded preview carries its metadata; of any other file whose header
        // FreeImage can read alone only the header and metadata are read, not the picture: a
        // full decode of the master cost the window a few hundred milliseconds after every
        // project open, and a header may claim far more pixels than its file holds.
        int iFlags = 0;
        if (fif == FIF_RAW)
            iFlags = RAW_PREVIEW;
        else if (FreeImage_FIFSupportsNoPixels(fif))
            iFlags = FIF_LOAD_NOPIXELS;
        FIBITMAP* pBitmap = SafeFile::LoadImage(fif, path.constData(), iFlags);
        if (pBitmap) {
            ParseExif(pBitmap);
            FreeImage_Unload(pBitmap);
        }
    }
    m_bExifLoaded = true;
}

void CExposure::ParseExif(FIBITMAP* pBitmap)
{
    struct SSection {
        FREE_IMAGE_MDMODEL model;
        const char* title;
    };
    static const SSection sections[] = {
        {FIMD_COMMENTS, "Comments"},
        {FIMD_EXIF_MAIN, "Exif - main info"},
        {FIMD_EXIF_EXIF, "Exif - advanced info"},
        {FIMD_EXIF_GPS, "Exif GPS"},
        {FIMD_EXIF_INTEROP, "Exif interoperability"},
        {FIMD_EXIF_MAKERNOTE, nullptr},
        {FIMD_IPTC, "IPTC/NAA"},
        {FIMD_GEOTIFF, "GEOTIFF"},
    };
    if (!pBitmap) return;
    for (const SSection& section : sections) {
        if (FreeImage_GetMetadataCount(section.model, pBitmap) == 0) continue;
        if (section.title) {
            ParseMetadata(pBitmap, section.title, section.model);
            continue;
        }
        // Maker notes are titled by the camera maker; without a "Make" tag the title is
        // the bare section name.
        QByteArray title = "Makernote";
        FITAG* pMake = nullptr;
        if (FreeImage_GetMetadata(FIMD_EXIF_MAIN, pBitmap, "Make", &pMake) && pMake) {
            const char* szMake = FreeImage_TagToString(FIMD_EXIF_MAIN, pMake);
            if (szMake && *szMake) title = QByteArray(szMake) + " Makernote";
        }
        ParseMetadata(pBitmap, title.constData(), section.model);
    }
}

void CExposure::ParseMetadata(FIBITMAP* pBitmap, char const* szTitle, FREE_IMAGE_MDMODEL model)
{
    QString table = QString::fromLatin1(kTableStart);
    FITAG* pTag = nullptr;
    FIMETADATA* pHandle = FreeImage_FindFirstMetadata(model, pBitmap, &pTag);
    if (pHandle) {
        do {
            const QString value = Text(FreeImage_TagToString(model, pTag));
            const QString key = Text(FreeImage_GetTagKey(pTag));
            QString shown = value;
            if (key == "ExposureTime") {
                float fSeconds = 0.0f;
                shown = RewriteExposureTime(value, fSeconds);
                SetExposureTime(fSeconds);
            } else if (key == "ISOSpeedRatings") {
                SetISOSpeedRatings(value.toInt());
            } else if (key == "Model") {
                SetCameraModel(value);
            }
            const char* szDescription = FreeImage_GetTagDescription(pTag);
            if (szDescription) {
                table += QString("<TR><TD width=\"125\">%1</TD><TD width=\"200\">%2</TD><TD width=\"200\">%3</TD></TR>")
                             .arg(key.toHtmlEscaped(), shown.toHtmlEscaped(), Text(szDescription).toHtmlEscaped());
            } else {
                table += QString("<TR><TD width=\"125\">%1</TD><TD width=\"200\">%2</TD><TD width=\"200\">&nbsp;</TD></TR>")
                             .arg(key.toHtmlEscaped(), value.toHtmlEscaped());
            }
        } while (FreeImage_FindNextMetadata(pHandle, &pTag));
        FreeImage_FindCloseMetadata(pHandle);
    }
    table += "</table>";
    m_ExifData.titles[(unsigned)model] = QString::fromLocal8Bit(szTitle);
    m_ExifData.tables[(unsigned)model] = table;
}

int CExposure::SnapShutterDenominator(int iDenominator)
{
    for (const SSnapRow& row : kSnapRows)
        for (int centre = row.first; centre <= row.last; centre += row.step)
            if (centre - row.tolerance <= iDenominator && iDenominator <= centre + row.tolerance) iDenominator = centre;
    return iDenominator;
}

QString CExposure::RewriteExposureTime(QString const& strValue, float& fSeconds)
{
    const int slash = strValue.indexOf('/');
    const int blank = strValue.lastIndexOf(' ');
    const int n = slash >= 0 ? strValue.left(slash).toInt() : 0;
    const int dStart = slash >= 0 ? slash + 1 : 0;
    const int dEnd = blank >= dStart ? blank : strValue.length();
    const int d = strValue.mid(dStart, dEnd - dStart).toInt();
    const QString unit = blank >= 0 ? strValue.mid(blank + 1) : QString();

    QString result = strValue;
    if (n > 0 && d > 0) {
        const float t = (float)n / (float)d;
        if (n < d) {
            // 1 / t in single precision: 1 / (1/125) gives 124.99999, read as 124.
            const float reciprocal = 1.0f / t;
            result = QString::asprintf("1/%i ", SnapShutterDenominator((int)reciprocal)) + unit;
        } else {
            result = QString::asprintf("%i ", (int)t) + unit;
        }
    }
    if (n == 0)
        fSeconds = (float)d;
    else if (d == 0)
        fSeconds = 0.0f;
    else
        fSeconds = (float)n / (float)d;
    return result;
}

qint64 CExposure::SecondsSince1980(QString const& strExifTime)
{
    QString text = strExifTime;
    text.replace(' ', ':');
    int fields[5];  // second, minute, hour, day, month
    for (int& field : fields) {
        const int colon = text.lastIndexOf(':');
        field = text.mid(colon + 1).toInt();
        text = colon >= 0 ? text.left(colon) : QString();
    }
    const int second = fields[0], minute = fields[1], hour = fields[2], day = fields[3], month = fields[4];
    const int year = text.toInt();
    if (year < 1980 || year > 2054) return -1;
    if (month < 1 || month > 12 || day < 1 || day > 31) return -1;

    static const int monthLength[12] = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
    // Every fourth year is a leap year; 2000 is one and 2100 lies outside the range.
    qint64 leap = 0;
    for (int y = 1980; y < year; ++y)
        if (y % 4 == 0) ++leap;
    if (year % 4 == 0 && month >= 3) ++leap;
    qint64 days = leap + (qint64)(year - 1980) * 365;
    for (int m = 0; m < month - 1; ++m) days += monthLength[m];
    return (qint64)minute * 60 + second + (qint64)hour * 3600 + (days + day - 1) * 86400;
}

void CExposure::SetDateTime(FIBITMAP* pBitmap)
{
    m_iDateTime = -1;
    if (!pBitmap || IsBitmapMarker(pBitmap)) return;
    FITAG* pTag = nullptr;
    if (!FreeImage_GetMetadata(FIMD_EXIF_MAIN, pBitmap, "DateTime", &pTag) || !pTag) return;
    // Read the ASCII value itself: FreeImage_TagToString keeps a process-wide buffer and the
    // batch reads capture times on several threads.
    if (FreeImage_GetTagType(pTag) != FIDT_ASCII) return;
    const char* szValue = static_cast<const char*>(FreeImage_GetTagValue(pTag));
    const DWORD count = FreeImage_GetTagCount(pTag);
    if (!szValue || count == 0) return;
    const QByteArray value(szValue, (qsizetype)strnlen(szValue, count));
    m_iDateTime = SecondsSince1980(QString::fromLatin1(value));
}
