// Row-task pool: kernels queue row ranges on Qt's global thread pool and wait for all.
#pragma once

#include <QFuture>
#include <QVarLengthArray>

#include "calc/KQ_calc.h"

class CKernelThreads {
public:
    static void AddTask(void (*task)(TaskFuncParams), TaskFuncParams args);
    static void WaitTasks();

private:
    // Futures of the tasks queued since the last wait, in queue order.
    static QVarLengthArray<QFuture<void>, 256> s_FutureList;
};
