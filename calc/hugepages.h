// Blocks that are filled right after they are made. Fresh memory costs a page fault per
// 4 KB page on first touch, which for a 24 MP picture takes longer than many kernels: from
// `hugeFrom` bytes on a block is 2 MB aligned and offered for transparent huge pages, so it
// faults once per 2 MB. Smaller blocks come from malloc. Every block is released with free().
#pragma once

#include <cstddef>
#include <cstdlib>

#include <sys/mman.h>

inline void* AllocateHugePages(size_t bytes, size_t hugeFrom = size_t(2) << 20)
{
    constexpr size_t kHuge = size_t(2) << 20;
    if (bytes < hugeFrom) return std::malloc(bytes ? bytes : 1);
    const size_t rounded = (bytes + kHuge - 1) / kHuge * kHuge;
    void* p = std::aligned_alloc(kHuge, rounded);
#ifdef MADV_HUGEPAGE
    if (p) madvise(p, rounded, MADV_HUGEPAGE);
#endif
    return p;
}

// The program's zero-initialised static data (the calculation's lookup tables and walk lists,
// about 12 MB) is first touched by kernels in the middle of a command; on small pages that is
// a fault per 4 KB. Offers its 2 MB aligned part for huge pages; only pages not yet touched
// benefit, so it is called before the tables are filled.
void AdviseHugePagesForStaticData();
