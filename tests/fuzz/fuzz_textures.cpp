// Effect textures ("<bundle>/textures/*.dat"): raw 16-bit RGB read into a fixed slot. The slot
// holds the file's first bytes and zeros behind a short file; a longer file is never read past
// the slot.
#include <QDir>

#include <algorithm>
#include <cstdlib>
#include <cstring>

#include "services/bundlepaths.h"
#include "app/hdrmainwindow.h"
#include "calc/KQ_calc.h"
#include "widgetapp.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    fuzz::InitWidgets();
    static const QString s_strBundle = [] {
        const QString bundle = fuzz::Home() + "/bundle";
        QDir().mkpath(bundle + "/textures");
        BundlePaths::SetBundleFolderOverride(bundle);
        return bundle;
    }();
    // A small slot, so that long inputs overrun it and short ones leave a zero tail.
    constexpr int kWidth = 16, kHeight = 8, kBytes = 6;
    constexpr size_t kSlot = size_t(kWidth) * kHeight * kBytes;
    if (!fuzz::WriteFile(s_strBundle + "/textures/cubes.dat", fuzz::Bytes(data, size))) return 0;
    HDRMainWindow::LoadTexture(QStringLiteral("cubes.dat"), 2, kWidth, kHeight, kBytes);
    const auto* pSlot = static_cast<const uint8_t*>(KQ_UI_GetTexturePointer(2));
    if (!pSlot) std::abort();
    const size_t used = std::min(size, kSlot);
    if (used > 0 && std::memcmp(pSlot, data, used) != 0) std::abort();
    for (size_t i = used; i < kSlot; ++i)
        if (pSlot[i] != 0) std::abort();
    // The user's preset and "options.ini" are not this reader's to change.
    if (!fuzz::UserFilesKept()) std::abort();
    return 0;
}
