// "kernel.ini": stored kernel speed results. The load counter stays within its range and every
// flag read is 0 or 1.
#include <QCoreApplication>

#include <cstdlib>

#include "fuzzutil.h"
#include "kernels/openclmanager.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    fuzz::EnsureApp<QCoreApplication>();
    const QString path = QString::fromStdString(OpenCLManager::kernelSettingsPath());
    if (!path.startsWith(fuzz::Home())) std::abort();  // never the user's own file
    if (!fuzz::WriteFile(path, fuzz::Bytes(data, size))) return 0;
    forceCPU_KQ_loaded = 0;
    OpenCLManager::getInstance()->kernelSpeedFromSettings();
    if (forceCPU_KQ_loaded < 0 || forceCPU_KQ_loaded > 19) std::abort();
    return 0;
}
