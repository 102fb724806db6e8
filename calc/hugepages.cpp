#include "calc/hugepages.h"

#include <cstdint>

// Bounds of the zero-initialised data that the linker puts after the initialised data. Weak:
// a link without them (another linker script) leaves the advice out.
extern "C" char __bss_start[] __attribute__((weak));
extern "C" char _end[] __attribute__((weak));

void AdviseHugePagesForStaticData()
{
#ifdef MADV_HUGEPAGE
    if (!__bss_start || !_end) return;
    constexpr uintptr_t kHuge = uintptr_t(2) << 20;
    // Only whole 2 MB blocks inside the range; the first one's start may share a page with
    // file-backed data, so the range starts at the next boundary.
    const uintptr_t first = (reinterpret_cast<uintptr_t>(__bss_start) + kHuge - 1) & ~(kHuge - 1);
    const uintptr_t end = reinterpret_cast<uintptr_t>(_end) & ~(kHuge - 1);
    if (end > first) madvise(reinterpret_cast<void*>(first), end - first, MADV_HUGEPAGE);
#endif
}
