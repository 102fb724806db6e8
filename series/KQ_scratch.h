// Per-call scratch memory of the alignment and de-ghosting functions. Large blocks are
// 2 MB aligned and offered to the kernel for huge pages: a fresh 24 MP picture otherwise
// costs tens of thousands of page faults on every call.
#pragma once

#include <cstddef>
#include <cstdlib>
#include <memory>

#include "calc/hugepages.h"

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
    return Buffer<T>(static_cast<T*>(AllocateHugePages(count * sizeof(T), size_t(4) << 20)));
}

}  // namespace kqscratch
