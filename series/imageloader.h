// Parallel image loading: one CLoadThread per file, started in waves of at most the ideal
// thread count. A check pass only tells which files FreeImage can read; a loading pass
// decodes them (a camera RAW file also yields the luminance of its embedded preview).
#pragma once

#include <QString>
#include <QThread>
#include <QVector>

#include <FreeImage.h>

// Reads only the header of a picture (where FreeImage can) and tells whether decoding it may
// go ahead: the bitmap and the 16-bit picture made from it must fit into the memory the probe
// reports. A header the probe cannot read is left to the full decode.
enum class EImageHeader { eFits, eUnreadable, eNoPixels, eTooLarge };
EImageHeader CheckImageHeader(FREE_IMAGE_FORMAT fif, const char* szPath);

// A loader asked for pictures decodes a 16-bit RGB TIFF of the plain kind (strips, one plane,
// no alpha, top row first), and a colour JPEG with the settings FreeImage's decode uses,
// straight into an exposure's 16-bit picture: R G B a pixel, rows top down, no padding.
// FreeImage would first clear a bitmap of the same size and the preparation convert it row
// by row into a fresh picture. The picture travels in a carrier: a
// bitmap of its size and type that holds no pixels.
// TakeDecodedPicture hands the carrier's picture to the caller (release it with free()) and
// leaves an ordinary header behind; null for any other bitmap. ReleaseLoadedBitmap unloads
// whatever a loader returned: a bitmap, a carrier with its picture, nothing for a marker.
unsigned short* TakeDecodedPicture(FIBITMAP* pBitmap);
void ReleaseLoadedBitmap(FIBITMAP* pBitmap);

class CLoadThread : public QThread {
    Q_OBJECT

public:
    CLoadThread(QString const& strPath, bool bLoad);

    QString m_strPath;
    bool m_bLoad;
    // Decode a plain 16-bit RGB TIFF or a colour JPEG into a picture carrier (see
    // TakeDecodedPicture).
    bool m_bDecodePicture = false;
    // The decoded bitmap, the check marker (g_pCheckedBitmapMarker) or null.
    FIBITMAP* m_pBitmap = nullptr;
    // Average luminance 0..1 of a RAW file's embedded preview; -1 when there is none.
    float m_fPreviewLuminance = -1.0f;
    // What is wrong with a picture that loaded damaged (data cut or undecodable from a row on,
    // a decoder's fault, no valid value at all), as posted in the warning; empty otherwise.
    QString m_strDamage;

protected:
    void run() override;
};

class CImageLoader {
public:
    CImageLoader();
    ~CImageLoader();
    CImageLoader(const CImageLoader&) = delete;
    CImageLoader& operator=(const CImageLoader&) = delete;

    void Enqueue(QString const& strPath, bool bLoad);
    // Runs every thread in waves and collects the results in enqueue order. The bitmaps
    // belong to the caller afterwards.
    void Load();
    // Runs the first thread not yet started, waits for it and appends its results.
    void LoadNext();
    bool HasNext() const;
    bool AllFinished() const;
    void UpdateProgressBar();
    void DestroyThreads();

    // Threads started per wave; 0 or below means no limit.
    int m_iMaxThreads;
    // Plain 16-bit RGB TIFF and colour JPEG files come back as picture carriers (set before
    // Enqueue); only a caller that prepares exposures from the results takes them.
    bool m_bDecodePictures = false;
    QVector<CLoadThread*> m_vecThreads;
    QVector<FIBITMAP*> m_vecBitmaps;
    QVector<float> m_vecLuminances;
    // Beside each result: the damage its warning reported, empty for a sound picture.
    QVector<QString> m_vecDamage;
};
