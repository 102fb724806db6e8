// An exposure series: its exposures in order, the master exposure everything is aligned to
// and weighted by, synthetic exposures re-exposed from the master, the HDR operator (kernel
// name and parameter block) and the fused HDR result, held in the series' own IExposure
// buffers. The series is used by one thread at a time: the GUI thread for the main window's
// series, the batch thread for the series it processes.
#pragma once

#include <QSize>
#include <QString>
#include <QStringList>
#include <QVector>

#include <FreeImage.h>

#include "series/project.h"
#include "series/KQ_fusion.h"
#include "series/exposure.h"
#include "series/preparationsettings.h"
#include "series/seriesfusion.h"
#include "series/seriesloader.h"
#include "series/seriesprojectstore.h"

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

    using SFusionTimes = ::SFusionTimes;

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
    // The picture files the last AddSeries loaded damaged (each with a warning posted), in order.
    QStringList m_DamagedPictures;

    // One data file, as the project store writes and reads it (CSeriesProjectStore).
    static int SaveDataBuffer(const char* pData, qint64 iLength, QString const& strPath)
    {
        return CSeriesProjectStore::SaveDataBuffer(pData, iLength, strPath);
    }
    static int LoadDataBuffer(char* pData, qint64 iLength, QString const& strPath, bool* pbCompressed = nullptr)
    {
        return CSeriesProjectStore::LoadDataBuffer(pData, iLength, strPath, pbCompressed);
    }

    // Development settings handed to each exposure that Add prepares: the snapshot the
    // constructor took on the GUI thread, or what the owner set.
    void SetPreparationSettings(SPreparationSettings const& settings) { m_PreparationSettings = settings; }

    // Stage times of the last preview pass and of the last full-size pass.
    SFusionTimes const& FusionTimes(bool bPreview) const { return m_Fusion.FusionTimes(bPreview); }

    // The size of the view the preview is shown in, handed in by the window that shows it;
    // invalid while there is none.
    void SetViewportSize(QSize const& size) { m_ViewportSize = size; }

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
    int Transform(int iJobType, const char* szName, bool bSwapSizes);
    // The last exposure flagged master (the alignment's and de-ghosting's reference).
    CExposure* LastMaster() const;

    SPreparationSettings m_PreparationSettings;
    QSize m_ViewportSize;
    CSeriesLoader m_Loader{*this};
    CSeriesFusion m_Fusion{*this};
    CSeriesProjectStore m_Store{*this};

    friend class CSeriesLoader;
};

// The series constructed last on the GUI thread; every destructor there clears it. Series built
// on other threads (the batch run's worker) neither set nor clear it.
extern CExposureSeries* g_pExposureSeries;
