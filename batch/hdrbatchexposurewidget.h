// One exposure series found by the batch window: a checkable group box with up to 30
// thumbnails, the fused (and post-processed) preview and the title that names the output.
#pragma once

#include <QGroupBox>
#include <memory>
#include <QVector>

#include "batch/batchrun.h"
#include "batch/hdrbatchprocessthread.h"
#include "series/exposureseries.h"
#include "widgets/hdrexposurelabel.h"

class QAction;
class CExposureBatch;

// Thumbnail label: the picture fitted inside a one-pixel margin, centred.
class _HDRExposureLabel : public HDRExposureLabel
{
    Q_OBJECT

public:
    using HDRExposureLabel::HDRExposureLabel;

    // Where a picture of that size is drawn in a label of that size (both integer halves).
    static QRect PictureRect(QSize label, QSize picture);

protected:
    void paintEvent(QPaintEvent* pEvent) override;
};

// The scan and the previews work on preview pictures only, whatever the preview-mode flag
// says: held around each of their steps, it switches the flag on and restores it afterwards.
class BatchPreviewOnly
{
public:
    BatchPreviewOnly();
    ~BatchPreviewOnly();
    BatchPreviewOnly(BatchPreviewOnly const&) = delete;
    BatchPreviewOnly& operator=(BatchPreviewOnly const&) = delete;

private:
    bool m_bOldSeries;
    bool m_bOldOptions;
};

class HDRBatchExposureWidget : public QGroupBox
{
    Q_OBJECT

public:
    static constexpr int ThumbnailsPerRow = 15;
    static constexpr int NumThumbnails = 30;
    // Images a series may hold before paste refuses more.
    static constexpr int MaxPasteCount = 18;

    explicit HDRBatchExposureWidget(int iWindowMode);
    ~HDRBatchExposureWidget() override;

    bool AddExposureBatch(CExposureBatch* pExposure);
    CExposureBatch* RemoveExposureBatch(HDRExposureLabel* pLabel, bool bDelete);
    void RememberFilePaths();
    void DeleteExposureSeries();
    HDRExposureLabel* FindExposureLabel(HDRExposureLabel* pLabel) const;
    float CalculateMatch(CExposureBatch* pExposure);
    // Frees the level bitmaps the grouping kept for its comparisons.
    void DropLevelBitmaps();
    void CalculateHDR();
    void CalculatePP();
    void CalculatePreview(bool bCalculateHDR);
    void GenerateFileName();
    void RefreshExposureSeries();
    // The run's full-size result of this series (worker thread): a new series from the plan's
    // files, operator and preparation, fused, then the plan's chain over it. The picture is
    // the chain's buffer, the fused picture when the plan has no chain, or null. The series
    // belongs to the worker alone (neither this widget nor the current-series pointer sees
    // it) and holds the fused picture until the caller lets it go.
    struct SResult {
        std::unique_ptr<CExposureSeries> pSeries;
        unsigned short* pPicture = nullptr;
    };
    SResult CalculateResult(BatchRun::SPlan const& plan, BatchRun::SSeries const& series,
                            HDRBatchProcessThread::STimes* pTimes = nullptr) const;

    int Count() const { return m_pExposureSeries ? m_pExposureSeries->m_Exposures.size() : 0; }
    // Index of a used thumbnail, -1 otherwise.
    int ThumbnailIndex(HDRExposureLabel const* pLabel) const;

    // Which menu entries a ready widget enables; pure so that the rules can be checked.
    struct SMenuState {
        bool bMove = false, bCut = false, bPaste = false, bRemove = false;
    };
    static SMenuState MenuState(bool bLabelUnderMouse, int iCount, bool bCutSet, bool bCutIsOther, QSize cutSize,
                                QSize ownSize);

    HDRExposureLabel* m_pLabels[NumThumbnails] = {};
    HDRExposureLabel* m_pResultLabel = nullptr;
    CExposureSeries* m_pExposureSeries = nullptr;
    QVector<SExposure> m_RememberedFiles;
    QAction* m_pOpenAsProjectAct = nullptr;
    QAction* m_pDeactivateAct = nullptr;
    QAction* m_pRemoveSeriesAct = nullptr;
    QAction* m_pMoveToNewSeriesAct = nullptr;
    QAction* m_pCutAct = nullptr;
    QAction* m_pPasteAct = nullptr;
    QAction* m_pRemoveImageAct = nullptr;
    bool m_bReady = false;
    HDRExposureLabel* m_pLabelUnderMouse = nullptr;
    int m_iWindowMode = 0;

    // Builds the context menu as contextMenuEvent would run it (tests inspect it).
    void FillContextMenu(class QMenu& menu);

signals:
    void openSeriesAsProject();
    void removeSeries();
    void createNewSeries(HDRExposureLabel* pExposureLabel);
    void cutExposure(HDRExposureLabel* pExposureLabel);
    void pasteExposure();
    void removeExposure(HDRExposureLabel* pExposureLabel);

public slots:
    void contextMenuClicked();
    void labelEntered();
    void labelLeft();

protected:
    void contextMenuEvent(QContextMenuEvent* pEvent) override;
};
