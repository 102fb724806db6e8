// Row-task pool: kernels queue row ranges on the engine's thread pool and wait for all.
#pragma once

#include <QFuture>
#include <QThreadPool>
#include <QVarLengthArray>

#include "calc/KQ_calc.h"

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
