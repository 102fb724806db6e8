// Series jobs: one CAlignmentThread per job (an alignment search, a de-ghosting, the blur of
// one weight map, a stripe of the fusion, a brush dab, a rotation, ...), run in waves by a
// CAlignmentScheduler that the caller creates on the stack, fills, runs and destroys. The
// caller blocks in Process() until every job has finished and then reads the jobs' results.
//
// Job functions use only their own memory and the library's read-only settings, never the
// row-task pool's shared task list or the library's scratch buffer, so jobs may run side by
// side. Callers guarantee that concurrent jobs write disjoint memory.
#pragma once

#include <QString>
#include <QThread>
#include <QVector>

#include "calc/KQ_calc.h"
#include "series/KQ_fusion.h"

class CExposure;

enum EAlignmentType : int {
    eAlignNothing = 0,
    eAlignScroll = 1,           // shift alignment of one picture
    eAlignDetail = 2,           // mesh alignment
    eAlignMicroDetail = 3,      // micro-detail alignment
    eAlignRescale = 4,          // scale a cropped rectangle back to full size
    eAlignPreview = 5,          // rebuild an exposure's preview picture and manual-map preview
    eAlignSmoothWeights = 6,    // blur one weight map
    eAlignFusion = 7,           // fuse one stripe of rows
    eAlignNormalize = 8,        // normalise one stripe of rows
    eAlignSmoothSigned = 9,     // blur a signed map in place
    eAlignDeGhost = 10,         // de-ghost one exposure
    eAlignReExpose = 11,        // re-expose one exposure at both sizes
    eAlignBrushSmooth = 12,
    eAlignBrushPaint = 13,
    eAlignManualPreview = 14,   // preview of an exposure's manual map
    eAlignSaveData = 15,        // save one exposure's data files
    eAlignLoadData = 16,        // load one exposure's data files
    eAlignPreview2 = 17,        // as 5
    eAlignRotateLeft = 18,
    eAlignRotateRight = 19,
    eAlignMirror = 20,
    eAlignFlip = 21,
    eAlignLuminanceMap = 22,    // heat map of one stripe of rows
};

class CAlignmentThread : public QThread {
public:
    explicit CAlignmentThread(EAlignmentType eType);
    ~CAlignmentThread() override;

    EAlignmentType m_eType;
    // 0, or the job function's negative code. Jobs whose function is not part of this build
    // answer KQ_ERR_NOT_BUILT.
    int m_iResult = 0;
    CExposure* m_pExposure = nullptr;
    unsigned short* m_pusSource = nullptr;
    unsigned short* m_pusTarget = nullptr;
    unsigned short* m_pusPreviewSource = nullptr;
    unsigned short* m_pusPreviewTarget = nullptr;
    int m_iWidth = 0;
    int m_iHeight = 0;
    int m_iPreviewWidth = 0;
    int m_iPreviewHeight = 0;
    float m_fQuality = 0.0f;
    float m_fRadius = 0.0f;
    int m_iMeshSize = 0;
    float m_fMeshLimit = 0.0f;
    float m_fCongruenceBefore = 0.0f;
    float m_fCongruenceAfter = 1.0f;
    int m_iLeft = 0;
    int m_iTop = 0;
    int m_iRight = 0;
    int m_iBottom = 0;
    const unsigned char* m_pbReference = nullptr;
    int m_iIndex = -1;
    KQ_Params* m_pParams = nullptr;
    const SHDRFusion* m_pFusion = nullptr;
    int m_iRowFrom = 0;
    int m_iRowTo = 0;
    short* m_psMap = nullptr;
    short* m_psPreviewMap = nullptr;
    float m_fStrength = 0.5f;
    float m_fValueFrom = 0.5f;
    float m_fValueTo = 0.5f;
    float m_fBrushRadius = 1.0f;
    float m_fBrushX = 0.0f;
    float m_fBrushY = 0.0f;
    QString m_sFileName1;
    QString m_sFileName2;
    QString m_sFileName3;
    float m_fBrushStrength = 0.0f;

    // Performs the job of its type on the calling thread (run() calls it).
    void Execute();

protected:
    void run() override;
};

class CAlignmentScheduler {
public:
    // iThreads: how many jobs the caller's memory allows at once (1..32; from the memory
    // probe, announced by the caller). A wave starts at most that many, never more than 32,
    // and one without multithreading.
    explicit CAlignmentScheduler(int iThreads);
    ~CAlignmentScheduler();
    CAlignmentScheduler(const CAlignmentScheduler&) = delete;
    CAlignmentScheduler& operator=(const CAlignmentScheduler&) = delete;

    // A new job with the start values; the caller fills it before Process.
    CAlignmentThread* Enqueue(EAlignmentType eType);
    // Runs every queued job in waves and returns when all have finished. Jobs run once: a
    // second call returns at once.
    void Process();
    bool AllFinished() const;
    void DestroyThreads();

    int MaxThreads() const { return m_iMaxThreads; }

    int m_iMaxThreads;
    QVector<CAlignmentThread*> m_Threads;
};
