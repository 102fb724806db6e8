// Image files: the loader's check and load passes, the exposure's size and conversion into
// its 16-bit picture, and the EXIF tables, on any bytes. The input is written as "input.img"
// so the format comes from the content alone.
#include <QGuiApplication>

#include <FreeImage.h>

#include <cstdlib>

#include "services/seriesoptions.h"
#include "calc/KQ_calc.h"
#include "fuzzutil.h"
#include "series/exposure.h"
#include "series/imageloader.h"

namespace {

void Init()
{
    static bool s_bDone = false;
    if (s_bDone) return;
    fuzz::EnsureApp<QGuiApplication>();
    KQ_UI_Init("", 2);
    KQ_UI_SetMaxMemAllocSize(KQ_CALCMODE_CPU, 1073741824.0);
    // A fixed budget: whether a header is refused before decoding must not depend on what the
    // machine has free (a few bytes can claim 2^31 pixels, which FreeImage then reads row by row).
    KQ_SetAvailableMemoryOverride(1ull << 30);
    KQ_UI_SetCalcMode(KQ_CALCMODE_CPU);
    KQ_UI_SetCalcForceMode(KQ_CALCMODE_CPU);
    CProgramSeriesOptions::InstallInstance();
    s_bDone = true;
}

// Converting a picture runs the preparation kernels over it; bigger pictures only cost the
// fuzzer time, their sizes are covered by the loader and Load.
constexpr long long kMaxConvertPixels = 1 << 20;

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    Init();
    const QString path = fuzz::Home() + "/input.img";
    if (!fuzz::WriteFile(path, fuzz::Bytes(data, size))) return 0;

    {
        CImageLoader check;
        check.Enqueue(path, false);
        check.Load();
        if (check.m_vecBitmaps.size() != 1) std::abort();
        if (check.m_vecBitmaps[0] && !IsBitmapMarker(check.m_vecBitmaps[0])) std::abort();
    }

    CImageLoader loader;
    loader.m_bDecodePictures = true;  // as the loading road: plain 16-bit TIFF by libtiff, colour JPEG by libjpeg
    loader.Enqueue(path, true);
    loader.Load();
    if (loader.m_vecBitmaps.size() != 1) std::abort();
    FIBITMAP* pBitmap = loader.m_vecBitmaps[0];
    const float fLuminance = loader.m_vecLuminances.value(0, -1.0f);
    loader.m_vecBitmaps.clear();

    CExposure exposure;
    if (exposure.Load(path, pBitmap)) {
        if (exposure.m_iWidth <= 0 || exposure.m_iHeight <= 0) std::abort();
        if ((long long)exposure.m_iWidth * exposure.m_iHeight <= kMaxConvertPixels)
            exposure.Prepare(pBitmap, fLuminance);  // releases the bitmap
        else
            ReleaseLoadedBitmap(pBitmap);
    } else {
        ReleaseLoadedBitmap(pBitmap);
    }
    exposure.GetExif();
    return 0;
}
