// Start-up of the program. The windows arrive later; for now it chooses the display language,
// initialises the calculation library as the program will, reports it and releases both.
#include <QCoreApplication>
#include <QDir>
#include <QThread>

#include <cstdio>

#include "app/bundlepaths.h"
#include "app/options.h"
#include "calc/KQ_calc.h"

int main(int argc, char** argv)
{
    QCoreApplication app(argc, argv);

    COptions* pOptions = COptions::getInstance();
    pOptions->init();
    pOptions->InstallTranslator();

    const QString textures = BundlePaths::BundleFolder() + "/textures";

    KQ_UI_Init(QDir::toNativeSeparators(textures).toLocal8Bit().constData(), QThread::idealThreadCount());
    std::printf("Setting IdealThreadCount: %d\n", KQ_UI_GetIdealThreadCount());
    KQ_UI_SetMaxMemAllocSize(KQ_CALCMODE_CPU, 1073741824.0);
    KQ_UI_SetMaxMemAllocSize(KQ_CALCMODE_OCL_CPU, 0.0);
    KQ_UI_SetMaxMemAllocSize(KQ_CALCMODE_OCL_GPU, 0.0);
    KQ_UI_SetCalcMode(KQ_CALCMODE_CPU);
    KQ_UI_SetCalcForceMode(KQ_CALCMODE_CPU);
    std::printf("CPU -> possible maximum picture size: %g Megapixel\n",
                KQ_UI_GetMegapixelMaxMemAllocSize(KQ_CALCMODE_CPU));
    std::fflush(stdout);

    KQ_UI_Release();
    COptions::destroy();
    return 0;
}
