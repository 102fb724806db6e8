// The batch scan's load thread on any bytes: it gives a bitmap or none, and the bitmap it
// gives has pixels; taking and releasing it frees it once. The memory budget is fixed, so the
// same input is refused or decoded on every machine.
#include <QCoreApplication>

#include <FreeImage.h>

#include <cstdlib>

#include "batch/hdrbatchthreads.h"
#include "calc/KQ_calc.h"
#include "fuzzutil.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    fuzz::EnsureApp<QCoreApplication>();
    KQ_SetAvailableMemoryOverride(1ull << 30);
    const QString path = fuzz::Home() + "/scan.img";
    if (!fuzz::WriteFile(path, fuzz::Bytes(data, size))) return 0;
    HDRBatchLoadThread thread(path);
    thread.start();
    thread.wait();
    FIBITMAP* pBitmap = thread.TakeBitmap();
    if (pBitmap && (FreeImage_GetWidth(pBitmap) == 0 || FreeImage_GetHeight(pBitmap) == 0)) std::abort();
    HDRBatchLoadThread::Release(pBitmap);
    return 0;
}
