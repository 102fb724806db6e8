// The series' share of a project: its keys in the project's INI file, and per exposure one
// picture file ("CMap%04i.dat", loaded exposures only) and one manual-map file
// ("MWMap%04i.dat") in the data folder. The series owns its store and answers for it.
#pragma once

#include <QSettings>
#include <QString>

class CExposure;
class CExposureSeries;

class CSeriesProjectStore {
public:
    explicit CSeriesProjectStore(CExposureSeries& series) : m_Series(series) {}
    CSeriesProjectStore(CSeriesProjectStore const&) = delete;
    CSeriesProjectStore& operator=(CSeriesProjectStore const&) = delete;

    // See CExposureSeries::SaveProject and LoadProject. False when the share was not written
    // (or read back) whole: the series then tells the project registry.
    bool Save(QSettings& settings, QString const& strDataFolder) const;
    bool Load(QSettings& settings, QString const& strDataFolder);

    // One data file. Written to a temporary name and renamed into place; with the buffer
    // compression mode on, in Qt's qCompress form (4-byte big-endian length, zlib stream) at
    // the library's compression level, else raw. 0 when the whole file was written, 1 when not.
    static int SaveDataBuffer(const char* pData, qint64 iLength, QString const& strPath);
    // Fills exactly iLength bytes from a data file, compressed or raw as its content says
    // (pbCompressed receives which; pbHeaderIgnored whether a file of the raw size began like
    // the compressed form and was read raw). 0 on success; 1 when the file is missing or
    // unreadable, holds another amount of data or does not decompress: data may then be
    // partly written.
    static int LoadDataBuffer(char* pData, qint64 iLength, QString const& strPath, bool* pbCompressed = nullptr,
                              bool* pbHeaderIgnored = nullptr);
    // Whether a data file can give exactly iLength bytes, judged from its size and header
    // without reading the data (the check before anything is allocated).
    static bool DataFileHolds(QString const& strPath, qint64 iLength);
    // Jobs 15 and 16: one exposure's full-size picture (loaded exposures only) and manual map
    // to or from its two files. The live picture is never changed by saving: a copy is
    // transformed for compression. The compressed picture form keeps 15 of every value's 16
    // bits; with strLowBits given, a compressed picture is accompanied by a file of the lowest
    // bits, and loading puts them back when that file exists (projects without it load as the
    // compressed form gives them). Results: bit 0 set when the picture file failed, bit 1
    // when the map file did (loading then leaves the map neutral, all zero), bit 2 when the
    // low-bit file did on loading (the picture keeps the compressed form's values); 0 when all
    // succeeded. Loading with an empty map name leaves the map as it is. Loading adds what was
    // left out: bit 3 (8) the picture file, bit 4 (16) the map file began like the compressed
    // form and was read raw; bit 5 (32) a low-bit file stands beside a raw picture, unused.
    static int SaveExposureData(CExposure const* pExposure, QString const& strPicture, QString const& strMap,
                                QString const& strLowBits = QString());
    static int LoadExposureData(CExposure* pExposure, QString const& strPicture, QString const& strMap,
                                QString const& strLowBits = QString());
    // "CMap%04i.dat" / "MWMap%04i.dat" / "CLow%04i.dat" of a slot in a data folder.
    static QString PictureFileName(QString const& strDataFolder, int iSlot);
    static QString MapFileName(QString const& strDataFolder, int iSlot);
    static QString LowBitsFileName(QString const& strDataFolder, int iSlot);
    // "MWPrev%04i.dat": the preview's manual map, which painting and de-ghosting write at
    // its own size. Optional when loading: without it the full map is scaled down.
    static QString PreviewMapFileName(QString const& strDataFolder, int iSlot);
    // Bytes of a low-bits file for a picture of that many pixels: one bit a value, packed.
    static qint64 LowBitsBytes(qint64 iPixels) { return (iPixels * 3 + 7) / 8; }

private:
    void WriteShare(QSettings& settings, QString const& strDataFolder) const;
    void ReadShare(QSettings& settings, QString const& strDataFolder);
    void MarkFailed() const { m_bFailed = true; }

    CExposureSeries& m_Series;
    mutable bool m_bFailed = false;
};
