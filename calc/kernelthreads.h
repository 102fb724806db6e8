// The row-task pool and its one split of rows into ranges.
//
// Two ways onto the one pool (CKernelThreads::Pool()):
//   - the process-wide task list (C_AddTask / C_WaitTasks and the standard passes
//     KQ_RunRowPass, KQ_RunValuePass, ...): kernels, one pooled pixel operation at a time;
//   - ForRowRanges: the conversions, statistics and preview renderers, which are called from
//     several threads at once (image loaders, series jobs, the batch thread), so each call
//     queues its ranges with a task group of its own and waits for it; the calling thread runs
//     the last range itself, so a call made from inside the pool cannot starve.
//
// Both split by the row-pass rule (split points k * rows / tasks in single precision, the
// last pinned to `rows`). Work that depends only on its own rows gives the same bytes for any
// split; reductions keep one partial per fixed block of rows (not per task) and combine them
// in block order, so their results do not depend on the thread count either.
#pragma once

#include <QFuture>
#include <QThreadPool>
#include <QVarLengthArray>
#include <QtConcurrent/QtConcurrentRun>

#include <algorithm>

#include "calc/KQ_calc.h"
#include "calc/tsanannotate.h"

class CKernelThreads {
public:
    static void AddTask(void (*task)(TaskFuncParams), TaskFuncParams args);
    static void WaitTasks();
    // The pool every row task runs on. Not Qt's global pool: Qt's raster painter splits large
    // fills over that one and the GUI thread waits for them, so a pool full of long kernel
    // rows stalls every repaint until a row ends (seconds at 12 MP). Sized like the global
    // pool, so a cap set there (tests, benchmarks) still applies.
    static QThreadPool* Pool();

private:
    // Futures of the tasks queued since the last wait, in queue order.
    static QVarLengthArray<QFuture<void>, 256> s_FutureList;
};

namespace kq {

struct RowRange {
    int first;
    int end;
};

// Splits [0, rows) into at most `tasks` non-empty ranges by the one split rule
// (KQ_RowSplitEnd). Every pass of the pool and every ForRowRanges job splits through here.
inline int SplitRows(int rows, int tasks, QVarLengthArray<RowRange, 128>& out)
{
    out.clear();
    if (rows <= 0) return 0;
    if (tasks < 1) tasks = 1;
    int first = 0;
    for (int i = 1; i <= tasks; ++i) {
        const int end = KQ_RowSplitEnd(i, tasks, rows);
        if (end > first) {
            out.append(RowRange{first, end});
            first = end;
        }
    }
    return (int)out.size();
}

// Set on a thread whose row work stays on that thread: threads that already run side by side
// at low priority (the batch scan's load threads). Queued on the shared pool, their rows would
// make the GUI thread's jobs wait behind them, and pool threads started from them would inherit
// their priority. The bytes are the same either way.
inline thread_local bool t_bRowsOnCaller = false;

class RowsOnCallerScope {
public:
    RowsOnCallerScope() : m_bOld(t_bRowsOnCaller) { t_bRowsOnCaller = true; }
    ~RowsOnCallerScope() { t_bRowsOnCaller = m_bOld; }
    RowsOnCallerScope(RowsOnCallerScope const&) = delete;
    RowsOnCallerScope& operator=(RowsOnCallerScope const&) = delete;

private:
    bool m_bOld;
};

// Runs fn(first, end) for every range of [0, rows) split into `tasks` ranges. With
// `parallel` false (small jobs, where queuing costs more than the work) the ranges run in
// order on the calling thread.
template <class F>
void ForRowRanges(int rows, int tasks, bool parallel, F&& fn)
{
    QVarLengthArray<RowRange, 128> ranges;
    int n = SplitRows(rows, tasks, ranges);
    if (n == 0) return;
    if (!parallel || n == 1 || t_bRowsOnCaller) {
        for (int k = 0; k < n; ++k) fn(ranges[k].first, ranges[k].end);
        return;
    }
    QVarLengthArray<QFuture<void>, 128> futures;
    for (int k = 0; k < n - 1; ++k) {
        RowRange const* r = &ranges[k];  // also the task's end address for TSan
        futures.append(QtConcurrent::run(CKernelThreads::Pool(), TsanHandoff([&fn, r] {
            fn(r->first, r->end);
            TsanRelease(r);
        })));
    }
    fn(ranges[n - 1].first, ranges[n - 1].end);
    for (int k = 0; k < n - 1; ++k) {
        futures[k].waitForFinished();
        TsanAcquire(&ranges[k]);
    }
}

// Tasks for a job over `rows` rows: the library's tasks-per-pass rule.
inline int TasksForRows(int rows) { return KQ_UI_GetIdealThreadCountByHeight(rows); }

// Below this many values touched a job runs on the calling thread.
constexpr long long kParallelThreshold = 1 << 16;

}  // namespace kq
