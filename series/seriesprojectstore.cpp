// The series' share of a project: its keys in the project's INI file and one picture and one
// manual-map file per exposure in the data folder, written and read as scheduler jobs.
//
// Data files are outside input when read: every size comes from the INI file and is checked
// against the files before anything is allocated, and a picture file that is missing, short,
// too long or does not decompress fails the load instead of leaving a black picture behind.
// The other files are optional: a bad one counts as missing, and the load is reported as
// partial (the main window then keeps the project open without its path). A file
// says by its content whether it is compressed, so a project loads whatever the compression
// setting is now. Files are written under a temporary name and renamed into place, so a
// failed save leaves the earlier file whole.
//
// The compressed picture form drops bit 0 of every value, which the fusion's black and white
// point stretch turns into visible differences of up to about twenty steps. A compressed
// picture therefore travels with "CLow%04i.dat", its lowest bits packed one a value, and a
// reopened project fuses to the very picture that was saved. A project without these files
// loads as the compressed form gives it, so projects that lack them still open.
//
// The erase and flat tools and the de-ghosting write the preview's manual map at its own size,
// so it is not the full map scaled down: "MWPrev%04i.dat" keeps it. The file is optional:
// without it the preview map is scaled down from the full one.
#include "series/exposureseries.h"

#include <QCoreApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>
#include <QVariant>

#include <zlib.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <limits>
#include <memory>
#include <vector>

#include "calc/KQ_calc.h"
#include "calc/KQ_convert.h"
#include "calc/safefile.h"
#include "series/alignmentthreads.h"
#include "series/seriesprogress.h"

namespace {

constexpr int kSlots = CExposureSeries::MaxExposures;
// Bytes a pixel the save and load jobs hold at once (picture, its transformed copy, maps).
constexpr unsigned kJobBytesPerPixel = 14;
// Largest side and pixel count a project may claim: the picture file must fit the 32-bit
// length of the compressed form.
constexpr qint64 kMaxSide = 1 << 20;
constexpr qint64 kMaxPictureBytes = 0xFFFFFFFFll;
// Chunk of file data handed to zlib at a time.
constexpr qint64 kChunk = (qint64)1 << 20;
// deflate cannot shrink data by more than about 1032:1, so a compressed file much smaller
// than that claims more than it can hold.
constexpr qint64 kMaxRatio = 1032;

void PrintLine(const char* szTitle)
{
    std::printf("_____________________________________________________________\n%s\n", szTitle);
    std::fflush(stdout);
}

void PrintTime(const QElapsedTimer& timer, const char* szWhat)
{
    std::printf("%11.4f ms %s\n", (double)timer.nsecsElapsed() / 1.0e6, szWhat);
    std::fflush(stdout);
}

QString Count(int k, int n)
{
    return QString(" ... %0/%1").arg(k).arg(n);
}

// The qCompress form: a 4-byte big-endian length, then a zlib stream (CMF 8 = deflate and a
// header check that divides by 31).
bool LooksCompressed(const unsigned char* p, qint64 available, quint32* pLength)
{
    if (available < 6) return false;
    const quint32 length = ((quint32)p[0] << 24) | ((quint32)p[1] << 16) | ((quint32)p[2] << 8) | (quint32)p[3];
    const unsigned cmf = p[4], flg = p[5];
    if ((cmf & 0x0F) != 8 || (cmf >> 4) > 7 || ((cmf << 8) | flg) % 31 != 0 || (flg & 0x20)) return false;
    if (pLength) *pLength = length;
    return true;
}

// Inflates the zlib stream that follows the 6 header bytes already read into exactly
// iLength bytes of pData. True only when the stream ends exactly there and the file too.
bool InflateInto(QFile& file, const unsigned char header[6], char* pData, qint64 iLength)
{
    z_stream z{};
    if (inflateInit(&z) != Z_OK) return false;
    std::unique_ptr<z_stream, void (*)(z_stream*)> guard(&z, [](z_stream* p) { inflateEnd(p); });
    // A read buffer no larger than what is left of the file: the maps are a few kilobytes.
    const qint64 chunk = std::clamp<qint64>(file.size() - file.pos(), 1, kChunk);
    const std::unique_ptr<unsigned char[]> in(new unsigned char[(size_t)chunk]);
    // The zlib header bytes were consumed by the detection; feed them first.
    unsigned char first[2] = {header[4], header[5]};
    z.next_in = first;
    z.avail_in = 2;
    qint64 written = 0;
    int ret = Z_OK;
    for (;;) {
        if (z.avail_in == 0) {
            const qint64 got = file.read(reinterpret_cast<char*>(in.get()), chunk);
            if (got < 0) return false;
            if (got == 0) return false;  // the stream ended before its end marker
            z.next_in = in.get();
            z.avail_in = (uInt)got;
        }
        const qint64 room = iLength - written;
        z.next_out = reinterpret_cast<Bytef*>(pData + written);
        // A stream that still produces data once the buffer is full is longer than claimed.
        unsigned char overflow = 0;
        if (room > 0) {
            z.avail_out = (uInt)std::min<qint64>(room, std::numeric_limits<uInt>::max());
        } else {
            z.next_out = &overflow;
            z.avail_out = 1;
        }
        const uInt before = z.avail_out;
        ret = inflate(&z, Z_NO_FLUSH);
        const qint64 produced = (qint64)(before - z.avail_out);
        if (room <= 0 && produced > 0) return false;
        written += produced;
        if (ret == Z_STREAM_END) break;
        if (ret != Z_OK && ret != Z_BUF_ERROR) return false;
        if (ret == Z_BUF_ERROR && z.avail_in != 0) return false;
    }
    // Nothing may follow the stream.
    if (z.avail_in != 0 || !file.atEnd()) return false;
    return written == iLength;
}

// One exposure's keys as read from the INI file, checked.
struct SStoredExposure {
    QString strFileName;
    QString strFilePath;
    bool bActive = false;
    bool bMaster = false;
    bool bSynthetic = false;
    float fGlobalWeight = 0.0f;
    float fExposureValue = 0.0f;
    float fAvgLuminance = 0.0f;
};

// Optional data files of one exposure found bad: they count as missing.
struct SSkipped {
    bool bLowBits = false;
    bool bMap = false;
    bool bPreviewMap = false;
};

// A missing key reads as 0; anything that is not a whole number in [min, max] is refused,
// with the reason in words in strReason (and on standard output).
bool ReadInteger(QSettings& settings, const QString& key, qint64 min, qint64 max, qint64& value, QString& strReason)
{
    const QVariant v = settings.value(key);
    const QString strExpected =
        QCoreApplication::translate("CExposureSeries", "erwartet wird eine ganze Zahl von %1 bis %2").arg(min).arg(max);
    if (!v.isValid()) {
        value = 0;
    } else {
        bool ok = false;
        value = v.toString().trimmed().toLongLong(&ok);
        if (!ok) {
            std::printf("Project key %s: not a number\n", key.toUtf8().constData());
            strReason = QCoreApplication::translate("CExposureSeries", "der Schlüssel %1 hat den Wert „%2“; %3")
                            .arg(key, v.toString().left(100), strExpected);
            return false;
        }
    }
    if (value < min || value > max) {
        std::printf("Project key %s: %lld out of range\n", key.toUtf8().constData(), (long long)value);
        strReason = v.isValid() ? QCoreApplication::translate("CExposureSeries", "der Schlüssel %1 hat den Wert „%2“; %3")
                                      .arg(key, v.toString().left(100), strExpected)
                                : QCoreApplication::translate("CExposureSeries", "der Schlüssel %1 fehlt; %2").arg(key, strExpected);
        return false;
    }
    return true;
}

bool ReadFloat(QSettings& settings, const QString& key, float min, float max, float& value, QString& strReason)
{
    const QVariant v = settings.value(key);
    const QString strExpected =
        QCoreApplication::translate("CExposureSeries", "erwartet wird eine Zahl von %1 bis %2").arg(min).arg(max);
    if (!v.isValid()) {
        value = 0.0f;
    } else {
        bool ok = false;
        value = v.toFloat(&ok);
        if (!ok || !std::isfinite(value)) {
            std::printf("Project key %s: not a number\n", key.toUtf8().constData());
            strReason = QCoreApplication::translate("CExposureSeries", "der Schlüssel %1 hat den Wert „%2“; %3")
                            .arg(key, v.toString().left(100), strExpected);
            return false;
        }
    }
    if (!(value >= min && value <= max)) {
        std::printf("Project key %s: %g out of range\n", key.toUtf8().constData(), (double)value);
        strReason = v.isValid() ? QCoreApplication::translate("CExposureSeries", "der Schlüssel %1 hat den Wert „%2“; %3")
                                      .arg(key, v.toString().left(100), strExpected)
                                : QCoreApplication::translate("CExposureSeries", "der Schlüssel %1 fehlt; %2").arg(key, strExpected);
        return false;
    }
    return true;
}

QString Group(int k)
{
    return QString::asprintf("Exposure%04i/", k);
}

}  // namespace

// ---------------------------------------------------------------------------
// Data files

QString CSeriesProjectStore::PictureFileName(QString const& strDataFolder, int iSlot)
{
    return strDataFolder + QDir::separator() + QString::asprintf("CMap%04i.dat", iSlot);
}

QString CSeriesProjectStore::MapFileName(QString const& strDataFolder, int iSlot)
{
    return strDataFolder + QDir::separator() + QString::asprintf("MWMap%04i.dat", iSlot);
}

QString CSeriesProjectStore::PreviewMapFileName(QString const& strDataFolder, int iSlot)
{
    return strDataFolder + QDir::separator() + QString::asprintf("MWPrev%04i.dat", iSlot);
}

QString CSeriesProjectStore::LowBitsFileName(QString const& strDataFolder, int iSlot)
{
    return strDataFolder + QDir::separator() + QString::asprintf("CLow%04i.dat", iSlot);
}

int CSeriesProjectStore::SaveDataBuffer(const char* pData, qint64 iLength, QString const& strPath)
{
    if (!pData || iLength < 0) return 1;
    const bool bCompress = KQ_UI_GetBufferCompressionMode() != 0;
    if (bCompress && iLength > kMaxPictureBytes) return 1;
    SafeFile::CReplacement replacement(strPath);
    if (!replacement.IsOpen()) return 1;
    QFile& file = replacement.File();
    auto commit = [&replacement] { return replacement.Commit() ? 0 : 1; };
    if (!bCompress) {
        if (file.write(pData, iLength) != iLength) return 1;
        return commit();
    }
    const unsigned char header[4] = {(unsigned char)(iLength >> 24), (unsigned char)(iLength >> 16),
                                     (unsigned char)(iLength >> 8), (unsigned char)iLength};
    if (file.write(reinterpret_cast<const char*>(header), 4) != 4) return 1;
    z_stream z{};
    if (deflateInit(&z, KQ_UI_GetCompressionLevel()) != Z_OK) return 1;
    std::unique_ptr<z_stream, void (*)(z_stream*)> guard(&z, [](z_stream* p) { deflateEnd(p); });
    std::vector<unsigned char> out((size_t)kChunk);
    qint64 consumed = 0;
    int ret = Z_OK;
    do {
        if (z.avail_in == 0 && consumed < iLength) {
            const qint64 n = std::min<qint64>(iLength - consumed, std::numeric_limits<uInt>::max());
            z.next_in = reinterpret_cast<Bytef*>(const_cast<char*>(pData + consumed));
            z.avail_in = (uInt)n;
            consumed += n;
        }
        z.next_out = out.data();
        z.avail_out = (uInt)out.size();
        ret = deflate(&z, consumed == iLength ? Z_FINISH : Z_NO_FLUSH);
        if (ret == Z_STREAM_ERROR) return 1;
        const qint64 have = (qint64)out.size() - (qint64)z.avail_out;
        if (have > 0 && file.write(reinterpret_cast<const char*>(out.data()), have) != have) return 1;
    } while (ret != Z_STREAM_END);
    return commit();
}

bool CSeriesProjectStore::DataFileHolds(QString const& strPath, qint64 iLength)
{
    QFile file;
    if (!SafeFile::OpenForReading(file, strPath)) return false;
    const qint64 size = file.size();
    // A raw file of the right size, or a compressed one that says it unpacks to it. Whether
    // it really does is only known when it is read.
    if (size == iLength) return true;
    unsigned char header[6];
    const qint64 got = file.read(reinterpret_cast<char*>(header), 6);
    quint32 length = 0;
    return got == 6 && LooksCompressed(header, got, &length) && (qint64)length == iLength &&
           (size - 6) * kMaxRatio + 64 >= iLength;
}

int CSeriesProjectStore::LoadDataBuffer(char* pData, qint64 iLength, QString const& strPath, bool* pbCompressed,
                                        bool* pbHeaderIgnored)
{
    if (pbCompressed) *pbCompressed = false;
    if (pbHeaderIgnored) *pbHeaderIgnored = false;
    if (!pData || iLength < 0) return 1;
    QFile file;
    if (!SafeFile::OpenForReading(file, strPath)) return 1;
    const qint64 size = file.size();
    unsigned char header[6];
    const qint64 got = file.read(reinterpret_cast<char*>(header), 6);
    if (got < 0) return 1;
    quint32 length = 0;
    if (got == 6 && LooksCompressed(header, got, &length) && (qint64)length == iLength) {
        if (InflateInto(file, header, pData, iLength)) {
            if (pbCompressed) *pbCompressed = true;
            return 0;
        }
        // Not a stream after all: a raw file of the right size may begin like one.
        if (size != iLength) return 1;
        if (pbHeaderIgnored) *pbHeaderIgnored = true;
    }
    if (size != iLength) return 1;
    if (!file.seek(0)) return 1;
    qint64 read = 0;
    while (read < iLength) {
        const qint64 n = file.read(pData + read, std::min(kChunk, iLength - read));
        if (n <= 0) return 1;
        read += n;
    }
    return 0;
}

int CSeriesProjectStore::SaveExposureData(CExposure const* pExposure, QString const& strPicture, QString const& strMap,
                                      QString const& strLowBits)
{
    if (!pExposure || pExposure->m_iWidth <= 0 || pExposure->m_iHeight <= 0) return 3;
    const qint64 pixels = (qint64)pExposure->m_iWidth * pExposure->m_iHeight;
    int result = 0;
    if (!pExposure->m_bSynthetic) {
        if (!pExposure->m_pBuffer) {
            result |= 1;
        } else if (KQ_UI_GetBufferCompressionMode()) {
            // The transform runs on a copy: saving must not cost the live picture its lowest bits.
            unsigned short* pCopy = static_cast<unsigned short*>(std::malloc((size_t)pixels * 6));
            if (!pCopy || KQ_UI_ConvertToCompressCopy(pExposure->m_pBuffer, pCopy, pExposure->m_iWidth,
                                                      pExposure->m_iHeight) != KQ_OK)
                result |= 1;
            else
                result |= SaveDataBuffer(reinterpret_cast<const char*>(pCopy), pixels * 6, strPicture) ? 1 : 0;
            std::free(pCopy);
            if (!strLowBits.isEmpty() && !(result & 1)) {
                // The bits the compressed form drops, value after value.
                std::vector<unsigned char> bits((size_t)LowBitsBytes(pixels));
                KQ_UI_PackLowBits(pExposure->m_pBuffer, pixels * 3, bits.data());
                result |= SaveDataBuffer(reinterpret_cast<const char*>(bits.data()), (qint64)bits.size(), strLowBits) ? 1 : 0;
            }
        } else {
            result |= SaveDataBuffer(reinterpret_cast<const char*>(pExposure->m_pBuffer), pixels * 6, strPicture) ? 1 : 0;
        }
    }
    if (!pExposure->m_pManualWeightMap)
        result |= 2;
    else
        result |= SaveDataBuffer(reinterpret_cast<const char*>(pExposure->m_pManualWeightMap), pixels * 2, strMap) ? 2 : 0;
    return result;
}

int CSeriesProjectStore::LoadExposureData(CExposure* pExposure, QString const& strPicture, QString const& strMap,
                                      QString const& strLowBits)
{
    if (!pExposure || pExposure->m_iWidth <= 0 || pExposure->m_iHeight <= 0) return 3;
    const qint64 pixels = (qint64)pExposure->m_iWidth * pExposure->m_iHeight;
    int result = 0;
    if (!pExposure->m_bSynthetic) {
        bool bCompressed = false, bHeaderIgnored = false;
        if (!pExposure->m_pBuffer ||
            LoadDataBuffer(reinterpret_cast<char*>(pExposure->m_pBuffer), pixels * 6, strPicture, &bCompressed,
                           &bHeaderIgnored) != 0)
            result |= 1;
        else if (bHeaderIgnored)
            result |= 8;
        else if (bCompressed &&
                 KQ_UI_ConvertFromCompress(pExposure->m_pBuffer, pExposure->m_iWidth, pExposure->m_iHeight) != KQ_OK)
            result |= 1;
        else if (bCompressed && !strLowBits.isEmpty() && QFileInfo::exists(strLowBits)) {
            const qint64 bytes = LowBitsBytes(pixels);
            const std::unique_ptr<unsigned char[]> bits(new unsigned char[(size_t)bytes]);
            if (LoadDataBuffer(reinterpret_cast<char*>(bits.get()), bytes, strLowBits) != 0)
                result |= 4;
            else
                KQ_UI_RestoreLowBits(bits.get(), pixels * 3, pExposure->m_pBuffer);
        }
        // The lowest bits belong to a compressed picture only; beside a raw one they are not used.
        if (!(result & 1) && !bCompressed && !strLowBits.isEmpty() && QFileInfo::exists(strLowBits)) result |= 32;
    }
    if (!pExposure->m_pManualWeightMap) {
        result |= 2;
    } else if (!strMap.isEmpty()) {
        bool bHeaderIgnored = false;
        if (LoadDataBuffer(reinterpret_cast<char*>(pExposure->m_pManualWeightMap), pixels * 2, strMap, nullptr,
                           &bHeaderIgnored) != 0) {
            // A missing map is a neutral one, never a part of a stream.
            std::memset(pExposure->m_pManualWeightMap, 0, (size_t)pixels * 2);
            result |= 2;
        } else if (bHeaderIgnored) {
            result |= 16;
        }
    }
    return result;
}

// ---------------------------------------------------------------------------
// Saving

bool CSeriesProjectStore::Save(QSettings& settings, QString const& strDataFolder) const
{
    m_bFailed = false;
    WriteShare(settings, strDataFolder);
    return !m_bFailed;
}

bool CSeriesProjectStore::Load(QSettings& settings, QString const& strDataFolder)
{
    m_bFailed = false;
    ReadShare(settings, strDataFolder);
    return !m_bFailed;
}

void CSeriesProjectStore::WriteShare(QSettings& settings, QString const& strDataFolder) const
{
    SeriesProgress::Message(eProgressSaveProject, QCoreApplication::translate("CExposureSeries", "Speichere Projektdatei."), eMessageInfo);
    SeriesProgress::SetTitle(QCoreApplication::translate("ProgressWindowTitle", "Projekt speichern"));

    const int count = (int)m_Series.m_Exposures.size();
    settings.setValue("ExposureSeries/Size", (uint)count);
    settings.setValue("ExposureSeries/Width", (uint)std::max(m_Series.m_iWidth, 0));
    settings.setValue("ExposureSeries/Height", (uint)std::max(m_Series.m_iHeight, 0));
    settings.setValue("ExposureSeries/WidthPrev", (uint)std::max(m_Series.m_iPreviewWidth, 0));
    settings.setValue("ExposureSeries/HeightPrev", (uint)std::max(m_Series.m_iPreviewHeight, 0));
    settings.setValue("ExposureSeries/ScalingFactor", KQ_UI_GetPreviewScalingFactor());

    QElapsedTimer timer;
    timer.start();
    PrintLine("Save Project");
    KQ_ClearBuffer();

    const int threads =
        KQ_UI_getPossibleThreadsFromMemorySize((unsigned)std::max(m_Series.m_iWidth, 0), (unsigned)std::max(m_Series.m_iHeight, 0),
                                               kJobBytesPerPixel);
    std::printf("Using up to %d threads at 32BIT\n", threads);
    std::fflush(stdout);
    CAlignmentScheduler scheduler(threads);
    for (int k = 0; k < kSlots && k < count; ++k) {
        const CExposure* e = m_Series.m_Exposures[k];
        const QString group = Group(k);
        settings.setValue(group + "FileName", e->m_strFileName);
        settings.setValue(group + "FilePath", e->m_strFilePath);
        settings.setValue(group + "Active", e->m_bActive);
        settings.setValue(group + "Master", e->m_bMaster);
        settings.setValue(group + "Synthetic", e->m_bSynthetic);
        settings.setValue(group + "GlobalWeight", e->m_fGlobalWeight);
        settings.setValue(group + "ExposureValue", e->m_fExposureValue);
        settings.setValue(group + "AvgLuminance", e->m_fAvgLuminance);
        CAlignmentThread* pJob = scheduler.Enqueue(eAlignSaveData);
        pJob->m_pExposure = const_cast<CExposure*>(e);
        pJob->m_sFileName1 = PictureFileName(strDataFolder, k);
        pJob->m_sFileName2 = MapFileName(strDataFolder, k);
        pJob->m_sFileName3 = LowBitsFileName(strDataFolder, k);
        SeriesProgress::Message(eProgressSaveProject, QCoreApplication::translate("CExposureSeries", "Belichtungsreihenbild wird komprimiert") + Count(k + 1, count),
                                eMessageInfo, 0.9f * (float)(k + 1) / (float)count);
    }
    SeriesProgress::Message(eProgressSaveProject, QCoreApplication::translate("CExposureSeries", "Bitte Geduld"), eMessageWarning);
    scheduler.Process();

    bool bFailed = false;
    for (int k = 0; k < (int)scheduler.m_Threads.size(); ++k) {
        // The preview maps are small; they are written here, after the pictures.
        const CExposure* e = m_Series.m_Exposures[k];
        const qint64 previewPixels = (qint64)e->m_iPreviewWidth * e->m_iPreviewHeight;
        const bool bPreviewMap = e->m_pPreviewManualWeightMap && e->m_iPreviewWidth == m_Series.m_iPreviewWidth &&
                                 e->m_iPreviewHeight == m_Series.m_iPreviewHeight && previewPixels > 0;
        const bool bPreviewFailed =
            bPreviewMap && SaveDataBuffer(reinterpret_cast<const char*>(e->m_pPreviewManualWeightMap), previewPixels * 2,
                                          PreviewMapFileName(strDataFolder, k)) != 0;
        if (!bPreviewMap) QFile::remove(PreviewMapFileName(strDataFolder, k));
        if (scheduler.m_Threads[k]->m_iResult == 0 && !bPreviewFailed) continue;
        bFailed = true;
        SeriesProgress::Message(eProgressSaveProject,
                                QCoreApplication::translate("CExposureSeries", "Dateifehler:") + " " + QCoreApplication::translate("CExposureSeries", "Eine Datei konnte nicht geschrieben werden"),
                                eMessageError);
    }
    if (bFailed) {
        // The files of this save that did not fail and every earlier file stay; the project
        // does not count as saved.
        MarkFailed();
    } else {
        // No data file of an earlier, larger project or of a slot that now holds a synthetic
        // exposure may survive next to the new ones.
        const bool bCompressed = KQ_UI_GetBufferCompressionMode() != 0;
        for (int k = 0; k < kSlots; ++k) {
            if (k >= count || m_Series.m_Exposures[k]->m_bSynthetic) QFile::remove(PictureFileName(strDataFolder, k));
            if (k >= count || m_Series.m_Exposures[k]->m_bSynthetic || !bCompressed) QFile::remove(LowBitsFileName(strDataFolder, k));
            if (k >= count) QFile::remove(MapFileName(strDataFolder, k));
            if (k >= count) QFile::remove(PreviewMapFileName(strDataFolder, k));
        }
        SeriesProgress::Message(eProgressSaveProject, QCoreApplication::translate("CExposureSeries", "Projekt gespeichert"), eMessageInfo, 1.0f);
    }
    PrintTime(timer, "Save Project time");
}

// ---------------------------------------------------------------------------
// Loading

void CSeriesProjectStore::ReadShare(QSettings& settings, QString const& strDataFolder)
{
    SeriesProgress::OpenCategory(eProgressLoadProject, false);
    SeriesProgress::Message(eProgressLoadProject, QCoreApplication::translate("CExposureSeries", "Lade Projektdatei."), eMessageInfo);
    SeriesProgress::SetTitle(QCoreApplication::translate("ProgressWindowTitle", "Projekt laden"));

    // A series is loaded into only once; whatever it held goes.
    for (CExposure* e : m_Series.m_Exposures) delete e;
    m_Series.m_Exposures.clear();
    m_Series.m_pMaster = nullptr;
    m_Series.m_DamagedFiles.clear();

    // A refusal says why: the key, its value and what was expected, or the file.
    auto fail = [this, &settings](const QString& strReason) {
        for (CExposure* e : m_Series.m_Exposures) delete e;
        m_Series.m_Exposures.clear();
        m_Series.m_pMaster = nullptr;
        IProject::ReportRefusal(settings, strReason);
        SeriesProgress::Message(eProgressLoadProject, QCoreApplication::translate("CExposureSeries", "Projekt could not be loaded"), eMessageError);
        MarkFailed();
    };

    // Sizes and keys first, all checked, before anything is allocated.
    qint64 size = 0, width = 0, height = 0, previewWidth = 0, previewHeight = 0;
    float scaling = 0.0f;
    QString strReason;
    bool ok = ReadInteger(settings, "ExposureSeries/Size", 1, std::numeric_limits<qint32>::max(), size, strReason) &&
              ReadInteger(settings, "ExposureSeries/Width", 1, kMaxSide, width, strReason) &&
              ReadInteger(settings, "ExposureSeries/Height", 1, kMaxSide, height, strReason);
    // No larger picture than the library may work on at all.
    const double maxMegapixels = KQ_UI_GetMegapixelMaxMemAllocSize(KQ_CALCMODE_CPU);
    if (ok && (width * height * 6 > kMaxPictureBytes ||
               (maxMegapixels > 0.0 && (double)(width * height) > maxMegapixels * 1.0e6))) {
        qint64 maxPixels = kMaxPictureBytes / 6;
        if (maxMegapixels > 0.0) maxPixels = std::min<qint64>(maxPixels, (qint64)(maxMegapixels * 1.0e6));
        std::printf("Project keys ExposureSeries/Width x Height: %lld x %lld pixels, more than %lld\n", (long long)width,
                    (long long)height, (long long)maxPixels);
        strReason = QCoreApplication::translate("CExposureSeries", "die Schlüssel ExposureSeries/Width und ExposureSeries/Height "
                                                                   "geben %1 × %2 Bildpunkte an; erwartet werden höchstens %3 Bildpunkte")
                        .arg(width)
                        .arg(height)
                        .arg(maxPixels);
        ok = false;
    }
    ok = ok && ReadInteger(settings, "ExposureSeries/WidthPrev", 1, width, previewWidth, strReason) &&
         ReadInteger(settings, "ExposureSeries/HeightPrev", 1, height, previewHeight, strReason) &&
         ReadFloat(settings, "ExposureSeries/ScalingFactor", 0.0f, 1.0f, scaling, strReason);
    if (!ok) {
        fail(strReason);
        return;
    }
    const int count = (int)std::min<qint64>(size, kSlots);
    // Exposures the file holds beyond what is read are said to be left out.
    if (size > kSlots) {
        std::printf("Project key ExposureSeries/Size: %lld, only %d exposures read\n", (long long)size, kSlots);
        IProject::ReportIgnored(settings, QCoreApplication::translate("CExposureSeries", "der Schlüssel ExposureSeries/Size hat den Wert "
                                                                                         "%1; nur die ersten %2 Belichtungen werden geladen")
                                              .arg(size)
                                              .arg(kSlots));
    }
    const QStringList groups = settings.childGroups();
    for (const QString& group : groups) {
        bool bNumber = false;
        const int k = group.startsWith(QLatin1String("Exposure")) && group.size() == 12 ? group.mid(8).toInt(&bNumber) : -1;
        if (!bNumber || k < count) continue;
        std::printf("Project group %s: beyond ExposureSeries/Size %lld, ignored\n", group.toUtf8().constData(), (long long)size);
        IProject::ReportIgnored(settings, QCoreApplication::translate("CExposureSeries", "die Gruppe %1 liegt hinter "
                                                                                         "ExposureSeries/Size %2 und wird übergangen")
                                              .arg(group)
                                              .arg(size));
    }
    std::vector<SStoredExposure> stored((size_t)count);
    int iMaster = -1;
    for (int k = 0; k < count; ++k) {
        SStoredExposure& s = stored[(size_t)k];
        const QString group = Group(k);
        if (!groups.contains(group.chopped(1))) {
            std::printf("Project group %s missing, read with default values\n", group.chopped(1).toUtf8().constData());
            IProject::ReportIgnored(settings, QCoreApplication::translate("CExposureSeries", "die Gruppe %1 fehlt (ExposureSeries/Size "
                                                                                             "ist %2); die Belichtung erhält "
                                                                                             "Standardwerte")
                                                  .arg(group.chopped(1))
                                                  .arg(size));
        }
        s.strFileName = settings.value(group + "FileName").toString();
        s.strFilePath = settings.value(group + "FilePath").toString();
        s.bActive = settings.value(group + "Active").toBool();
        s.bMaster = settings.value(group + "Master").toBool();
        s.bSynthetic = settings.value(group + "Synthetic").toBool();
        // The luminance weight preset can take global weights above 1.
        if (!ReadFloat(settings, group + "GlobalWeight", 0.0f, 1000.0f, s.fGlobalWeight, strReason) ||
            !ReadFloat(settings, group + "ExposureValue", 0.0f, 1.0f, s.fExposureValue, strReason) ||
            !ReadFloat(settings, group + "AvgLuminance", 0.0f, 1.0f, s.fAvgLuminance, strReason)) {
            fail(strReason);
            return;
        }
        // Of two exposures marked master the later one is.
        if (s.bMaster) iMaster = k;
    }
    bool bChooseMaster = iMaster < 0 || stored[(size_t)iMaster].bSynthetic;
    bool bAnyLoaded = false;
    for (const SStoredExposure& s : stored) bAnyLoaded = bAnyLoaded || !s.bSynthetic;
    if (!bAnyLoaded) {
        // Synthetic pictures are made from the master; without a loaded exposure there is none.
        std::printf("Project: all %d exposures are synthetic\n", count);
        fail(QCoreApplication::translate("CExposureSeries", "alle %1 Belichtungen haben den Schlüssel Synthetic = true; erwartet "
                                                            "wird mindestens eine geladene Belichtung")
                 .arg(count));
        return;
    }

    // Every data file must hold exactly the series' size. A bad picture leaves nothing to
    // fuse and fails the load; the lowest bits, the manual map and the preview map are
    // optional, so a bad one counts as missing: the load goes on without it and is reported
    // as partial, and the project keeps what could be read.
    const qint64 pixels = width * height;
    bool bFilesOk = true;
    bool bPartial = false;
    std::vector<SSkipped> skipped((size_t)count);
    QStringList badPictures;
    auto unreadable = [this](const QString& path) {
        if (!m_Series.m_DamagedFiles.contains(path)) m_Series.m_DamagedFiles << path;
        SeriesProgress::Message(eProgressLoadProject,
                                QCoreApplication::translate("CExposureSeries", "Dateifehler:") + " " + QDir::toNativeSeparators(path) + " " +
                                    QCoreApplication::translate("CExposureSeries", "konnte nicht gelesen werden"),
                                eMessageError);
    };
    for (int k = 0; k < count; ++k) {
        SSkipped& skip = skipped[(size_t)k];
        if (!stored[(size_t)k].bSynthetic && !DataFileHolds(PictureFileName(strDataFolder, k), pixels * 6)) {
            unreadable(PictureFileName(strDataFolder, k));
            badPictures << QDir::toNativeSeparators(PictureFileName(strDataFolder, k));
            bFilesOk = false;
        }
        const QString strLow = LowBitsFileName(strDataFolder, k);
        skip.bLowBits = !stored[(size_t)k].bSynthetic && QFileInfo::exists(strLow) && !DataFileHolds(strLow, LowBitsBytes(pixels));
        const QString strPreviewMap = PreviewMapFileName(strDataFolder, k);
        skip.bPreviewMap = QFileInfo::exists(strPreviewMap) && !DataFileHolds(strPreviewMap, previewWidth * previewHeight * 2);
        skip.bMap = !DataFileHolds(MapFileName(strDataFolder, k), pixels * 2);
        if (skip.bLowBits) unreadable(strLow);
        if (skip.bPreviewMap) unreadable(strPreviewMap);
        if (skip.bMap) unreadable(MapFileName(strDataFolder, k));
        bPartial = bPartial || skip.bLowBits || skip.bPreviewMap || skip.bMap;
    }
    // The picture of a loaded exposure holds width × height pixels of 6 bytes.
    auto pictureReason = [&badPictures, pixels] {
        return QCoreApplication::translate("CExposureSeries", "die Bilddatei %1 fehlt oder ist beschädigt; erwartet "
                                                              "werden %2 Bytes, wie ExposureSeries/Width und "
                                                              "ExposureSeries/Height sie verlangen")
            .arg(badPictures.join(QLatin1String(", ")), QString::number(pixels * 6));
    };
    if (!bFilesOk) {
        fail(pictureReason());
        return;
    }

    m_Series.m_iWidth = (int)width;
    m_Series.m_iHeight = (int)height;
    m_Series.m_iPreviewWidth = (int)previewWidth;
    m_Series.m_iPreviewHeight = (int)previewHeight;
    KQ_UI_SetPreviewScalingFactor(scaling);

    QElapsedTimer timer;
    timer.start();
    PrintLine("Load Project");
    KQ_ClearBuffer();

    for (int k = 0; k < count; ++k) {
        const SStoredExposure& s = stored[(size_t)k];
        CExposure* e = new CExposure();
        m_Series.m_Exposures.append(e);
        e->m_strFileName = s.strFileName;
        e->m_strFilePath = s.strFilePath;
        e->m_bActive = s.bActive;
        e->m_bMaster = !bChooseMaster && k == iMaster;
        e->m_bSynthetic = s.bSynthetic;
        e->m_fGlobalWeight = s.fGlobalWeight;
        e->m_fExposureValue = s.fExposureValue;
        e->m_fAvgLuminance = s.fAvgLuminance;
        e->m_iWidth = m_Series.m_iWidth;
        e->m_iHeight = m_Series.m_iHeight;
        e->m_iPreviewWidth = m_Series.m_iPreviewWidth;
        e->m_iPreviewHeight = m_Series.m_iPreviewHeight;
        // Fresh buffers and maps start at zero.
        if (!e->CreateBuffer()) {
            fail(QCoreApplication::translate("CExposureSeries", "kein Arbeitsspeicher für %1 Belichtungen zu %2 × %3 Bildpunkten")
                     .arg(count)
                     .arg(width)
                     .arg(height));
            return;
        }
        if (e->m_bMaster) m_Series.m_pMaster = e;
    }

    int threads = KQ_UI_getPossibleThreadsFromMemorySize((unsigned)m_Series.m_iWidth, (unsigned)m_Series.m_iHeight, kJobBytesPerPixel);
    std::printf("Using up to %d threads at 32BIT\n", threads);
    std::fflush(stdout);
    {
        CAlignmentScheduler scheduler(threads);
        for (int k = 0; k < count; ++k) {
            CAlignmentThread* pJob = scheduler.Enqueue(eAlignLoadData);
            pJob->m_pExposure = m_Series.m_Exposures[k];
            pJob->m_sFileName1 = PictureFileName(strDataFolder, k);
            // A file found bad is not read: its map stays neutral, its picture without them.
            if (!skipped[(size_t)k].bMap) pJob->m_sFileName2 = MapFileName(strDataFolder, k);
            if (!skipped[(size_t)k].bLowBits) pJob->m_sFileName3 = LowBitsFileName(strDataFolder, k);
            SeriesProgress::Message(eProgressLoadProject,
                                    QCoreApplication::translate("CExposureSeries", "Belichtungsreihenbild wird dekomprimiert") + Count(k + 1, count),
                                    eMessageInfo, 0.8f * (float)(k + 1) / (float)count);
        }
        SeriesProgress::Message(eProgressLoadProject, QCoreApplication::translate("CExposureSeries", "Bitte Geduld"), eMessageWarning);
        scheduler.Process();
        bool bReadOk = true;
        for (int k = 0; k < count; ++k) {
            const int result = scheduler.m_Threads[k]->m_iResult;
            // Only the picture is needed; a map or low-bit file that did not read whole is
            // missing (the job left the map neutral and the picture without the bits).
            if (result & 1) {
                bReadOk = false;
                unreadable(PictureFileName(strDataFolder, k));
                badPictures << QDir::toNativeSeparators(PictureFileName(strDataFolder, k));
            }
            if (result & 2) {
                unreadable(MapFileName(strDataFolder, k));
                skipped[(size_t)k].bMap = true;
            }
            if (result & 4) unreadable(LowBitsFileName(strDataFolder, k));
            bPartial = bPartial || (result & 6) != 0;
            // Files that say more than they are: what they claim is left out, their data is used.
            auto headerIgnored = [&settings](const QString& path) {
                std::printf("Project data file %s: compression header ignored, read as raw data\n", qPrintable(path));
                IProject::ReportIgnored(settings, QCoreApplication::translate("CExposureSeries", "die Datei %1 beginnt wie "
                                                                                                 "komprimierte Daten, ist aber "
                                                                                                 "keine; diese Angabe wird "
                                                                                                 "übergangen")
                                                      .arg(QDir::toNativeSeparators(path)));
            };
            if (result & 8) headerIgnored(PictureFileName(strDataFolder, k));
            if (result & 16) headerIgnored(MapFileName(strDataFolder, k));
            if (result & 32) {
                std::printf("Project data file %s: picture not compressed, ignored\n", qPrintable(LowBitsFileName(strDataFolder, k)));
                IProject::ReportIgnored(settings, QCoreApplication::translate("CExposureSeries", "die Datei %1 wird übergangen: sie "
                                                                                                 "ergänzt nur ein komprimiertes Bild, "
                                                                                                 "%2 ist aber unkomprimiert")
                                                      .arg(QDir::toNativeSeparators(LowBitsFileName(strDataFolder, k)),
                                                           QDir::toNativeSeparators(PictureFileName(strDataFolder, k))));
            }
        }
        if (!bReadOk) {
            fail(pictureReason());
            return;
        }
    }
    SeriesProgress::Message(eProgressLoadProject, QCoreApplication::translate("CExposureSeries", "Erzeuge Previewbilder"), eMessageInfo, 0.8f);
    PrintTime(timer, "time for Load");

    timer.restart();
    threads = KQ_UI_getPossibleThreadsFromMemorySize((unsigned)m_Series.m_iWidth, (unsigned)m_Series.m_iHeight, 1);
    std::printf("Using up to %d threads at 32BIT\n", threads);
    std::fflush(stdout);
    {
        CAlignmentScheduler scheduler(threads);
        for (CExposure* e : m_Series.m_Exposures) scheduler.Enqueue(eAlignPreview2)->m_pExposure = e;
        scheduler.Process();
    }
    // A stored preview map replaces the one scaled down from the full map; it is read into a
    // copy, so one that fails leaves the scaled-down map.
    for (int k = 0; k < count; ++k) {
        CExposure* e = m_Series.m_Exposures[k];
        const QString strPreviewMap = PreviewMapFileName(strDataFolder, k);
        // Without its full map an exposure's preview map stays neutral too, so the preview
        // shows what the full result will be.
        const SSkipped& skip = skipped[(size_t)k];
        if (skip.bMap || skip.bPreviewMap || !e->m_pPreviewManualWeightMap || !QFileInfo::exists(strPreviewMap)) continue;
        const qint64 previewPixels = (qint64)m_Series.m_iPreviewWidth * m_Series.m_iPreviewHeight;
        std::vector<short> previewMap((size_t)previewPixels);
        if (LoadDataBuffer(reinterpret_cast<char*>(previewMap.data()), previewPixels * 2, strPreviewMap) != 0) {
            unreadable(strPreviewMap);
            bPartial = true;
            continue;
        }
        std::copy(previewMap.begin(), previewMap.end(), e->m_pPreviewManualWeightMap);
    }

    SeriesProgress::Message(eProgressLoadProject, QCoreApplication::translate("CExposureSeries", "Erzeuge synthetische Bilder"), eMessageInfo, 0.92f);
    if (bChooseMaster) {
        // The stored master is missing or synthetic: the series' own rule chooses, which also
        // rebuilds the synthetic exposures from the new master.
        m_Series.UpdateMaster();
        const int chosen = (int)m_Series.m_Exposures.indexOf(m_Series.m_pMaster);
        std::printf("Project: stored master invalid, exposure %d chosen\n", chosen);
        std::fflush(stdout);
        // Said as a warning the progress window holds until it was read.
        IProject::ReportIgnored(settings, QCoreApplication::translate("CExposureSeries", "Die Masterbelichtung des Projekts war ungültig; sie wurde neu gewählt: %1")
                                              .arg(m_Series.m_pMaster ? m_Series.m_pMaster->m_strFileName : QString()));
    } else {
        m_Series.UpdateSynthetics();
    }
    // Partly loaded: the frame keeps the project open but not under its own name.
    if (bPartial) {
        QStringList files;
        for (const QString& path : m_Series.m_DamagedFiles) files << QDir::toNativeSeparators(path);
        IProject::ReportPartial(settings, QCoreApplication::translate("CExposureSeries", "nicht lesbar und übergangen: %1")
                                              .arg(files.join(QLatin1String(", "))));
        MarkFailed();
    }
    SeriesProgress::Message(eProgressLoadProject, QCoreApplication::translate("CExposureSeries", "Projekt geladen"), eMessageInfo, 1.0f);
    PrintTime(timer, "Zoom Previews");
}
