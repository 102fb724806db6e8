// Pictures held in memory. IExposure is a full-size and a preview-size 16-bit RGB picture
// (6 bytes a pixel, rows top-down). Buffers are malloc-family blocks: whoever replaces one
// frees the old one with free(). CExposure is one exposure of a series with its file,
// metadata, weight maps and flags; CExposureBatch keeps only the buffers of the size the
// batch works at. Pixmaps and histograms are rendered through one shared ARGB buffer.
#pragma once

#include <QMap>
#include <QPixmap>
#include <QString>
#include <QtGlobal>

#include <FreeImage.h>

#include <atomic>
#include <memory>

#include "calc/KQ_progress.h"
#include "series/preparationsettings.h"

class CExposure;

// Display tables of a file's metadata, keyed by FreeImage metadata model: the section
// title and the HTML table of all its tags.
struct SExifData {
    QMap<unsigned int, QString> titles;
    QMap<unsigned int, QString> tables;
};

class IExposure {
public:
    IExposure();
    virtual ~IExposure();
    IExposure(const IExposure&) = delete;
    IExposure& operator=(const IExposure&) = delete;

    // Allocates the full and preview pictures (replacing existing ones) and the shared
    // display buffer, then clears. False, with the out-of-memory message, when any
    // allocation fails.
    virtual bool CreateBuffer();
    virtual void ClearBuffer();
    // Posts the out-of-memory error, naming the picture when it has a name.
    void SendOutOfMemMessage();
    // How messages name this picture; empty when it has no name of its own.
    virtual QString MessageName() const { return QString(); }

    // Fits a requested size to the aspect ratio of maxWidth x maxHeight; never enlarges.
    // False only when both width and height are 0 or below (the caller asked for no size).
    static bool GetScaledSize(int& width, int& height, unsigned int maxWidth, unsigned int maxHeight);
    // The same against the working resolution (preview in preview mode, else full).
    bool GetScaledSize(int& width, int& height);

    static QPixmap CreatePixmap(unsigned short* pPicture, unsigned int width, unsigned int height,
                                unsigned int targetWidth, unsigned int targetHeight);
    QPixmap CreatePixmap(int width, int height);
    static QPixmap CreatePixmapWeighted(unsigned short* pPicture, unsigned int width, unsigned int height,
                                        unsigned int targetWidth, unsigned int targetHeight, float fStrength,
                                        CExposure* pRed, CExposure* pGreen, CExposure* pBlue);
    QPixmap CreatePixmapWeighted(int width, int height, float fStrength, CExposure* pRed, CExposure* pGreen,
                                 CExposure* pBlue);
    static QPixmap CreateHistogram(unsigned short* pPicture, unsigned int width, unsigned int height,
                                   unsigned int targetWidth, unsigned int targetHeight, bool bLuminance, bool bRed,
                                   bool bGreen, bool bBlue, bool bCumulative);
    QPixmap CreateHistogram(int width, int height, bool bLuminance, bool bRed, bool bGreen, bool bBlue,
                            bool bCumulative);

    int m_iWidth = -1;
    int m_iHeight = -1;
    unsigned short* m_pBuffer = nullptr;
    int m_iPreviewWidth = -1;
    int m_iPreviewHeight = -1;
    unsigned short* m_pPreviewBuffer = nullptr;

    // Live IExposure objects; the shared display buffer is freed when it returns to 0.
    // Batch images are made on load threads, so the count is atomic.
    static std::atomic<unsigned int> m_uiInstances;
    // Shared ARGB display buffer (32-bit words); grows when a larger picture is rendered.
    static unsigned char* sm_pbRGBA;
    // Its size in 32-bit words.
    static size_t sm_uiRGBAWords;
    // Frame colour the preview paints around the last pixmap (red, green, blue).
    static unsigned char sm_pbBackgroundColor[3];

protected:
    // The display buffer with room for at least `words` words, or null when it cannot grow.
    static unsigned int* DisplayBuffer(size_t words);
    // Wraps the first width x height words of the display buffer as a pixmap.
    static QPixmap WrapDisplay(unsigned int width, unsigned int height);
    // Picks the picture a widget of the fitted size is rendered from: the preview below
    // 500 pixels in either direction, else by preview mode.
    void ChooseSource(int fittedWidth, int fittedHeight, unsigned short*& pPicture, int& width, int& height) const;
    void FreePictures();

    // Set while CreateBuffer calls ClearBuffer: the blocks it allocated are zero already.
    bool m_bFreshBuffers = false;
};

class CExposure : public IExposure {
public:
    CExposure();
    ~CExposure() override;

    bool CreateBuffer() override;
    void ClearBuffer() override;
    QString MessageName() const override { return m_strFileName; }
    // Takes path, file name and sizes of a loaded bitmap.
    virtual bool Load(QString const& strPath, FIBITMAP* pBitmap);
    // Creates the buffers, converts and develops the bitmap; releases the bitmap in every case.
    virtual bool Prepare(FIBITMAP* pBitmap, float fPreviewLuminance);
    // Conversion and development; releases the bitmap in every case and nulls the pointer.
    virtual bool ConvertToExposure(FIBITMAP*& pBitmap, float fPreviewLuminance);

    // Fills a picture buffer of the bitmap's size, rows top-down. library: run the row
    // conversions of the calculation library on the row-task pool (the calling thread must be
    // the only one running pooled work); false: convert on the calling thread only.
    static void own_FreeImage_ConvertToRGB16(FIBITMAP* pBitmap, unsigned short* pPicture, bool bLibrary);

    // Re-exposes both pictures in place from the current exposure value to fExposureValue.
    // False, with an error message naming the file, when the kernel did not run.
    bool ReExpose(float fExposureValue);
    // Matches a developed RAW picture's brightness to its embedded preview (luminance 0..1).
    void ReExposeRAWPrv(float fPreviewLuminance);
    // Builds the working-size picture from the source re-exposed to fExposureValue (0.5 when
    // below 0); with a null source reverts a loaded exposure to its file. False, with an
    // error message, when the re-exposure kernel did not run.
    bool Synthetic(CExposure const* pSource, float fExposureValue);
    // Loads the file again and prepares it; rebuilds the preview picture.
    bool Reload();

    QPixmap CreatePixmapFromWeightmap(int width, int height);

    void RotateLeft();
    void RotateRight();
    void Flip();
    void Mirror();
    // Crops to [left, right) x [top, bottom), the picture and the manual map in their own
    // blocks. False (exposure unchanged) for an empty or outside rectangle or when memory fails.
    bool Resize(int left, int top, int right, int bottom);
    // Recomputes the preview size and re-allocates preview picture and maps; the caller fills
    // the preview picture. False (with the out-of-memory message) when memory fails.
    bool RecalcPreview();

    static QString ExtractFileName(QString const& strPath);
    void SetFilePath(QString const& strPath);
    void SetISOSpeedRatings(int iISO) { m_iISOSpeedRatings = iISO; }
    void SetExposureTime(float fSeconds) { m_fExposureTime = fSeconds; }
    void SetCameraModel(QString strModel) { m_strCameraModel = strModel; }

    // Metadata tables, built from the file on the first call.
    SExifData* GetExif();
    void LoadExif();
    void ParseExif(FIBITMAP* pBitmap);
    void ParseMetadata(FIBITMAP* pBitmap, char const* szTitle, FREE_IMAGE_MDMODEL model);
    void SetDateTime(FIBITMAP* pBitmap);

    // Rewrites FreeImage's exposure-time text ("n/d unit" or "d unit") to the usual shutter
    // notation and returns the time in seconds through fSeconds.
    static QString RewriteExposureTime(QString const& strValue, float& fSeconds);
    // Snaps a shutter denominator to the usual series (10..100 by 5, ..., 1000..10000 by 500).
    static int SnapShutterDenominator(int iDenominator);
    // Seconds since 1980-01-01 00:00:00 of an EXIF time "YYYY:MM:DD HH:MM:SS"; -1 outside
    // the years 1980..2054.
    static qint64 SecondsSince1980(QString const& strExifTime);

    // Development settings used by the next Prepare / ConvertToExposure / Reload. The caller
    // sets the snapshot it took on the GUI thread; Reload on the GUI thread takes a new one.
    void SetPreparationSettings(SPreparationSettings const& settings) { m_PreparationSettings = settings; }
    SPreparationSettings const& PreparationSettings() const { return m_PreparationSettings; }

    QString m_strFilePath;
    QString m_strFileName;
    SExifData m_ExifData;
    bool m_bExifLoaded = false;
    float m_fAvgLuminance = 0.0f;
    float m_fGlobalWeight = 0.5f;
    qint64 m_iDateTime = -1;  // seconds since 1980-01-01, -1 unknown
    int m_iISOSpeedRatings = -1;
    QString m_strCameraModel;
    float m_fExposureTime = 0.0f;
    unsigned short* m_pWeightMap = nullptr;
    short* m_pManualWeightMap = nullptr;
    unsigned short* m_pPreviewWeightMap = nullptr;
    short* m_pPreviewManualWeightMap = nullptr;
    bool m_bManualMapsCleared = false;
    bool m_bMaster = false;
    bool m_bActive = true;
    bool m_bSynthetic = false;
    float m_fExposureValue = 0.5f;
    bool m_bSyntheticPreview = false;

protected:
    // Frees pictures and automatic maps (the manual maps survive).
    void FreePicturesAndWeightMaps();
    // Posts "<file>: <text>" (text translated in the context "IExposure").
    void PostFileMessage(EProgressCategory category, const char* szText, EMessageType type) const;
    // Posts "<file>: <kernel>: Bearbeitungsschritt wurde nicht ausgeführt (<code>)".
    void PostKernelFailure(EProgressCategory category, const char* szKernel, int code, EMessageType type) const;
    // Transforms the full and preview picture and manual map through one temporary block.
    template <typename Map>
    bool Transform(Map map, bool bSwapSizes);

    SPreparationSettings m_PreparationSettings;
    // Set while CreateBuffer runs when it allocated the manual maps (zeroed blocks).
    bool m_bManualMapsFresh = false;
};

class CExposureBatch : public CExposure {
public:
    CExposureBatch();
    ~CExposureBatch() override;

    bool CreateBuffer() override;
    void ClearBuffer() override;
    bool Load(QString const& strPath, FIBITMAP* pBitmap) override;
    // Batch variants leave the bitmap with the caller and run no development step.
    bool Prepare(FIBITMAP* pBitmap, float fPreviewLuminance) override;
    bool ConvertToExposure(FIBITMAP*& pBitmap, float fPreviewLuminance) override;

    // Preview budget of a batch exposure in megapixels.
    static constexpr float PreviewMegapixels = 0.07f;

    // Smoothed level bitmap of the preview picture read as width x height, built on the first
    // call and kept until the preview is rebuilt; null when there is no preview or no memory.
    // The grouping scores every new image against every member of every series, so each
    // picture's bitmap is made once instead of once per comparison.
    const unsigned char* LevelBitmap(int width, int height);
    void DropLevelBitmap();

private:
    std::unique_ptr<unsigned char[]> m_pLevelBitmap;
    const unsigned short* m_pLevelSource = nullptr;
    int m_iLevelWidth = 0;
    int m_iLevelHeight = 0;
};

// FreeImage_GetFIFFromFilename walks the plugins' extension lists with strtok, which is not
// thread-safe; the loader threads and the metadata reader call it only through this lock.
FREE_IMAGE_FORMAT FormatFromFileName(const char* szPath);

// The check pass of the image loader marks a readable file with this value in place of a
// bitmap. It is no bitmap: compare with it, never hand it to FreeImage.
inline FIBITMAP* const g_pCheckedBitmapMarker = reinterpret_cast<FIBITMAP*>(static_cast<quintptr>(1));
inline bool IsBitmapMarker(const FIBITMAP* pBitmap)
{
    return pBitmap == g_pCheckedBitmapMarker;
}
