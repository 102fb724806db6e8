/*
 * Runs the batch on a worker thread, walking the copied plan from its last series to its first.
 * For each active series that has a widget, it asks that widget's CalculateResult for the
 * full-size picture, reserves a free name in the target folder and writes the picture there, then
 * reports progress and stage times. removeBatchExposure is emitted for every index, active or not,
 * together with the overall progress fraction. The cancel flag is read before each series, so a
 * series already started is always finished.
 */
#include "batch/hdrbatchprocessthread.h"

#include <QElapsedTimer>
#include <QFile>

#include "widgets/hdrprogresswindow.h"
#include "services/resultwriter.h"
#include "batch/hdrbatchexposurewidget.h"
#include "batch/hdrbatchwindow.h"
#include "calc/KQ_calc.h"
#include "calc/tsanannotate.h"

HDRBatchProcessThread::HDRBatchProcessThread(HDRBatchWindow* pWindow, BatchRun::SPlan plan,
                                             QVector<HDRBatchExposureWidget*> widgets, std::atomic<bool>* pCancel)
    : m_pWindow(pWindow)
    , m_Plan(std::move(plan))
    , m_Widgets(std::move(widgets))
    , m_pCancel(pCancel)
{
}

void HDRBatchProcessThread::run()
{
    // The window deletes the thread after wait() (joined inside Qt, unseen by TSan): the end
    // of run() is released here and acquired there.
    struct SEnd {
        HDRBatchProcessThread* p;
        ~SEnd() { kq::TsanRelease(p); }
    } end{this};
    // Active series in the plan, the denominator of each progress line; iDone counts towards it.
    const int iActive = m_Plan.ActiveCount();
    KQ_UI_SetAnimCount(0);
    const int n = m_Plan.series.size();
    // An empty plan or a run cancelled before it began returns here, yet SEnd still releases the
    // end of run().
    if (n == 0 || m_pCancel->load()) return;

    int iDone = 0;
    double dAccumulatedMs = 0.0;
    // A cancel stops the loop before the next index is taken. Indices that were never reached are
    // not emitted.
    for (int i = n - 1; i >= 0 && !m_pCancel->load(); --i) {
        const BatchRun::SSeries& series = m_Plan.series[i];
        // The widget list may be shorter than the plan. A series without a widget is skipped like
        // an inactive one, but its index is still emitted below.
        HDRBatchExposureWidget* pWidget = i < m_Widgets.size() ? m_Widgets[i] : nullptr;
        if (series.bActive && pWidget) {
            KQ_UI_SetNewRandomSeed();
            KQ_UI_SetAnimCount(KQ_UI_GetAnimCount() + 1.0f);
            const double tStart = KQ_UI_GetActualTime();
            STimes times;
            // The result owns the worker's own series; the picture points either into it or into
            // the post-processing buffer.
            HDRBatchExposureWidget::SResult result = pWidget->CalculateResult(m_Plan, series, &times);
            CExposureSeries* pSeries = result.pSeries.get();
            // A failed series writes nothing but is still counted, timed and reported below.
            if (result.pPicture && pSeries) {
                QElapsedTimer write;
                write.start();
                const BatchRun::SReservation name =
                    BatchRun::ReserveFreeName(m_Plan.strFolder, series.strTitle, m_Plan.strEnding, m_BeforeReserve);
                if (!name.bOk) {
                    HDRProgressThread::AddMessage(eProgressBatch, ResultWriter::FileErrorText(name.strPath), eMessageError);
                } else {
                    HDRProgressThread::AddMessage(eProgressBatch, tr("Speichere") + QLatin1Char(' ') + name.strFileName,
                                                  eMessageInfo);
                    // The master image's path goes to the writer; it is empty when the series has
                    // no master.
                    const QString master = pSeries->m_pMaster ? pSeries->m_pMaster->m_strFilePath : QString();
                    // The writer reports its own failure; the empty reservation goes with it.
                    if (!ResultWriter::SaveImageFile(name.strPath, result.pPicture, pSeries->m_iWidth,
                                                     pSeries->m_iHeight, master))
                        QFile::remove(name.strPath);
                }
                // The write time includes the name reservation, and the removal when the save
                // fails.
                times.dWrite = double(write.nsecsElapsed()) / 1.0e6;
            }
            // The series is gone before the window hears of it: the GUI thread only hides.
            result.pSeries.reset();
            ++iDone;
            // The whole series in milliseconds from tStart, covering the calculation, the chain
            // and the write.
            const double dMs = KQ_UI_CalcTimeDifference(tStart);
            dAccumulatedMs += dMs;
            times.dTotal = dMs;
            // For example, the second finished series out of five active ones reports iDone 2 of
            // iActive 5 with the milliseconds summed so far.
            HDRProgressThread::AddMessage(eProgressBatch, BatchRun::ProgressLine(iDone, iActive, dAccumulatedMs),
                                          eMessageWarning);
            // The optional callback runs on this worker, not on the GUI thread.
            if (m_SeriesDone) m_SeriesDone(i, times);
        }
        emit removeBatchExposure(quint32(i));
        // Progress fraction: with n = 4, index 3 gives 0.25 and index 0 gives 1.0, so the bar is
        // full after the last step.
        HDRProgressThread::AddMessage(eProgressBatch, 1.0f - float(i) / float(n));
    }
}
