// The batch run's worker: computes every active series of the plan at full size, runs the
// chosen chain over it and writes one result per series into the target folder under a name
// no other file holds. Works from the plan the window copied at the start; touches no widget.
#pragma once

#include <QThread>

#include <atomic>
#include <functional>

#include "batch/batchrun.h"

class HDRBatchExposureWidget;
class HDRBatchWindow;

class HDRBatchProcessThread : public QThread
{
    Q_OBJECT

public:
    // Stage times of one active series, milliseconds (benchmarks read them).
    struct STimes {
        double dSeries = 0;  // load, prepare, align and fuse (AddSeries)
        double dFuse = 0;    // the full-size fusion pass inside it
        double dChain = 0;
        double dWrite = 0;
        double dTotal = 0;
    };

    // pCancel: the window's cancel flag, read between series.
    // widgets: the series widgets in list order, as the plan's series; they outlive the run.
    HDRBatchProcessThread(HDRBatchWindow* pWindow, BatchRun::SPlan plan, QVector<HDRBatchExposureWidget*> widgets,
                          std::atomic<bool>* pCancel);

    // Called on the worker after each active series with its index and times (benchmarks).
    std::function<void(int, STimes const&)> m_SeriesDone;
    // Test seam of the name reservation (see BatchRun::ReserveFreeName).
    std::function<void(QString const&)> m_BeforeReserve;

    HDRBatchWindow* m_pWindow = nullptr;

signals:
    void removeBatchExposure(quint32 exp);

protected:
    void run() override;

private:
    BatchRun::SPlan m_Plan;
    QVector<HDRBatchExposureWidget*> m_Widgets;
    std::atomic<bool>* m_pCancel = nullptr;
};
