// An exposure series: its exposures in order, the master exposure everything is aligned to
// and weighted by, synthetic exposures re-exposed from the master, the HDR operator (kernel
// name and parameter block) and the fused HDR result, held in the series' own IExposure
// buffers. The series is used by one thread at a time: the GUI thread for the main window's
// series, the batch thread for the series it processes.
#pragma once

#include <QElapsedTimer>
#include <QString>
#include <QStringList>
#include <QVector>

#include <FreeImage.h>

#include "series/project.h"
#include "series/KQ_fusion.h"
#include "series/exposure.h"
#include "series/preparationsettings.h"

// One file handed to a series: path, the bitmap once loaded (null before), and the average
// luminance of a RAW file's embedded preview (-1 when there is none).
struct SExposure {
    QString strPath;
    FIBITMAP* pBitmap = nullptr;
    float fPreviewLuminance = -1.0f;
};
using VecSExp = QVector<SExposure>;

class CExposureSeries : public IExposure, public IProject {
public:
    // Exposures a loaded series and its synthetic exposures may hold; the batch fills up to
    // MaxBatchExposures.
    static constexpr int MaxExposures = 18;
    static constexpr int MaxBatchExposures = KQ_FUSION_SLOTS;
    // Size of the memory reserve held while images are loaded.
    static constexpr size_t ReserveBytes = 360000000;

    // The change snapshot: the fusion runs only when the series differs from it.
    struct SState {
        CExposure* pExposure[MaxBatchExposures];
        float fAvgLuminance[MaxBatchExposures];
        float fGlobalWeight[MaxBatchExposures];
        bool bActive[MaxBatchExposures];
        bool bMaster[MaxBatchExposures];
        bool bSynthetic[MaxBatchExposures];
        float fExposureValue[MaxBatchExposures];
        QString KernelName;
        float fParameters[9][16];
        // How many exposures the series held: a series whose last exposure was removed must
        // not compare equal to the snapshot taken before.
        int iCount;

        SState() { Clear(); }
        void Clear();
        void Remember(CExposureSeries const& series);
        // True when the series equals the snapshot.
        bool Compare(CExposureSeries const& series) const;
    };

    // Milliseconds of the stages of the last fusion pass (diagnostics and benchmarks).
    struct SFusionTimes {
        double dWeightMaps = 0, dNormalize = 0, dSmooth = 0, dFusion = 0, dDenoise = 0, dBlackWhite = 0,
               dSharpen = 0, dHeatMap = 0, dTotal = 0;
        int iWidth = 0, iHeight = 0;
    };

    // bProjectParticipant: the main window's series stores its share of the user's project;
    // a series the batch builds passes false and stays out of the project registry.
    explicit CExposureSeries(bool bProjectParticipant = true);
    ~CExposureSeries() override;

    bool Exists(CExposure* pExposure) const;
    int GetNumActive() const;
    void UpdateMaster();
    void UpdateSynthetics();
    void Sort();
    // Turns one loaded file into a prepared exposure and appends it. True when the series
    // holds 18 exposures afterwards.
    bool Add(SExposure const& exposure);
    // Batch entry: appends a prepared exposure and sorts, up to 30; the series owns it then.
    // False when the series was full (the caller keeps the exposure).
    bool AddExposure(CExposure* pExposure);
    void Remove(CExposure* pExposure, bool bDelete, bool bAllowMaster);
    bool AddSynthetic(CExposure* pExposure, float fExposureValue, bool bAppend, bool bFuse);

    void RememberState();
    bool HasStateChanged(bool bClear);

    bool CreateDummyBuffer();
    void ClearDummyBuffer();
    bool HasDummyBuffer() const { return m_pDummyBuffer != nullptr; }

    void RemoveFullSizeBuffer();
    void RecalcPreview();
    void RecalcPreviewSeries();
    int Resize(int left, int top, int right, int bottom);
    void ClearManualWeightmaps();
    int RotateLeft();
    int RotateRight();
    int Flip();
    int Mirror();

    // Fuses the active exposures when the series changed since the snapshot: at preview size,
    // then at full size unless preview mode is on. True when it computed.
    bool HDR();

    // Loads, prepares and adds the files (the loaded bitmap and RAW-preview luminance are
    // written into each record and the bitmap pointer cleared once handed over), chooses the
    // master, adds the automatic synthetic exposures of a first load, aligns, optimises and
    // de-ghosts as the preparation settings say, and fuses.
    void AddSeries(VecSExp& files);

    // Aligns every eligible exposure (neither master nor synthetic; only pSingle when given)
    // to the master: shift, mesh and micro searches, radius and precision 0..1, crop to the
    // common area, up to four passes.
    void Align(bool bShift, bool bMesh, bool bMicro, float fRadius, float fQuality, bool bCrop, bool bMultiPass,
               CExposure* pSingle = nullptr);
    // Alignment, exposure optimisation, synthetic refresh and de-ghosting as the series'
    // preparation settings say (de-ghosting only without pSingle).
    void AlignAndOptimizeFromDialog(CExposure* pSingle = nullptr);
    // Re-exposes the non-synthetic exposures towards targets spread from the darkest to the
    // brightest on a curve (the library's latitude exponent).
    void OptimizeLatitudeExpose();
    // Paints negative offsets where an exposure's brightness pattern disagrees with the
    // master's and smooths the maps it changed; strength 0..1.
    void CalcDeGhostWeights(float fStrength);

    // Global weight presets, numbered 1..7 as the exposure panel offers them:
    // 1 Equal, 2 Luminance, 3 Congruence, 4 LuminanceCongruence, 5 MasterDominant,
    // 6 LightDominant, 7 DarkDominant. Each sets m_fGlobalWeight of every exposure.
    void CalcGlobalHDRWeightsEqual();
    void CalcGlobalHDRWeightsLuminance();
    void CalcGlobalHDRWeightsCongruence();
    void CalcGlobalHDRWeightsLuminanceCongruence();
    void CalcGlobalHDRWeightsMasterDominant();
    void CalcGlobalHDRWeightsLightDominant();
    void CalcGlobalHDRWeightsDarkDominant();
    // Batch grouping score 0..1 of a candidate exposure against this series: 0 for another
    // size or file extension, lowered by a capture time away from the series' time range,
    // times the mean agreement of its preview with the members' previews.
    float CalcCongruence(CExposure* pExposure);

    // The series' share of a project: its keys and one picture file ("CMap%04i.dat", loaded
    // exposures only) and one manual-map file ("MWMap%04i.dat") per exposure in the data
    // folder. Failures are posted (categories 9 and 10) and reported to the registry walk; a
    // failed load leaves the series empty.
    void SaveProject(QSettings& settings, QString const& strDataFolder) const override;
    void LoadProject(QSettings& settings, QString const& strDataFolder) override;
    // The data files the last project load found damaged or unreadable, each once, in order.
    QStringList m_DamagedFiles;

    // One data file. Written to a temporary name and renamed into place; with the buffer
    // compression mode on, in Qt's qCompress form (4-byte big-endian length, zlib stream) at
    // the library's compression level, else raw. 0 when the whole file was written, 1 when not.
    static int SaveDataBuffer(const char* pData, qint64 iLength, QString const& strPath);
    // Fills exactly iLength bytes from a data file, compressed or raw as its content says
    // (pbCompressed receives which). 0 on success; 1 when the file is missing or unreadable,
    // holds another amount of data or does not decompress: data may then be partly written.
    static int LoadDataBuffer(char* pData, qint64 iLength, QString const& strPath, bool* pbCompressed = nullptr);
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
    // succeeded. Loading with an empty map name leaves the map as it is.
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

    // Development settings handed to each exposure that Add prepares: the snapshot the
    // constructor took on the GUI thread, or what the owner set.
    void SetPreparationSettings(SPreparationSettings const& settings) { m_PreparationSettings = settings; }

    // Stage times of the last preview pass and of the last full-size pass.
    SFusionTimes const& FusionTimes(bool bPreview) const { return m_FusionTimes[bPreview ? 0 : 1]; }

    bool m_bFirstLoad = true;
    QVector<CExposure*> m_Exposures;
    CExposure* m_pMaster = nullptr;
    QString m_KernelName;
    float m_pfParameters[9][16];
    void* m_pDummyBuffer = nullptr;
    int m_iDummyRefs = 0;
    // A preview pass makes the preview result buffer alone, not the full-size one beside it
    // (72 MB at 12 MP, zeroed page by page); the batch's series are fused on the GUI thread
    // while the list builds and free the full-size result after every image anyway.
    bool m_bPreviewResultOnly = false;
    SState m_State;

private:
    // One pass of the fusion at the preview or the full size. False when it had to stop.
    bool FusePass(bool bPreview, bool bLastPass, QElapsedTimer const& start);
    bool EnsureResultBuffers(bool bFullSizeNeeded);
    int Transform(int iJobType, const char* szName, bool bSwapSizes);
    // Average luminance of an exposure's preview at the series' preview size; -1 without one.
    float PreviewLuminance(CExposure const* pExposure) const;
    void CongruenceWeights(bool bLuminance);
    // The last exposure flagged master (the alignment's and de-ghosting's reference).
    CExposure* LastMaster() const;

    SPreparationSettings m_PreparationSettings;
    SFusionTimes m_FusionTimes[2];
};

// The series constructed last on the GUI thread; every destructor there clears it. Series built
// on other threads (the batch run's worker) neither set nor clear it.
extern CExposureSeries* g_pExposureSeries;
