// Per-call scratch memory of the alignment and de-ghosting functions. Large blocks are
// 2 MB aligned and offered to the kernel for huge pages: a fresh 24 MP picture otherwise
// costs tens of thousands of page faults on every call.
#pragma once

#include <cstddef>
#include <cstdlib>
#include <memory>

#ifdef __linux__
#include <sys/mman.h>
#endif

namespace kqscratch {

struct FreeDeleter {
    void operator()(void* p) const { std::free(p); }
};

template <typename T>
using Buffer = std::unique_ptr<T[], FreeDeleter>;

// Uninitialised room for `count` values of T, or null.
template <typename T>
Buffer<T> Allocate(size_t count)
{
    const size_t bytes = count * sizeof(T);
    constexpr size_t kHuge = size_t(2) << 20;
    void* p = nullptr;
    if (bytes >= 2 * kHuge) {
        const size_t rounded = (bytes + kHuge - 1) / kHuge * kHuge;
        p = std::aligned_alloc(kHuge, rounded);
#ifdef __linux__
        if (p) madvise(p, rounded, MADV_HUGEPAGE);
#endif
    } else {
        p = std::malloc(bytes ? bytes : 1);
    }
    return Buffer<T>(static_cast<T*>(p));
}

}  // namespace kqscratch
