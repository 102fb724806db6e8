// The widget targets' application: offscreen QApplication, library set up for the CPU.
#pragma once

#include <QApplication>

#include "calc/KQ_calc.h"
#include "fuzzutil.h"

namespace fuzz {

inline void InitWidgets()
{
    static bool s_bDone = false;
    if (s_bDone) return;
    EnsureApp<QApplication>();
    KQ_UI_Init("", 2);
    KQ_UI_SetCalcMode(KQ_CALCMODE_CPU);
    KQ_UI_SetCalcForceMode(KQ_CALCMODE_CPU);
    s_bDone = true;
}

}  // namespace fuzz
