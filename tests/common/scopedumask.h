// The process umask set for one scope and the earlier one put back, for tests of the
// permissions of written files. Every test that depends on the umask sets it itself.
#pragma once

#include <sys/stat.h>
#include <sys/types.h>

namespace kqtest {

class ScopedUmask {
public:
    explicit ScopedUmask(mode_t mask) : m_Old(::umask(mask)) {}
    ~ScopedUmask() { ::umask(m_Old); }
    ScopedUmask(const ScopedUmask&) = delete;
    ScopedUmask& operator=(const ScopedUmask&) = delete;

private:
    mode_t m_Old;
};

// Masks under which a mode written by hand shows: the usual 022 makes 0644 look right.
inline constexpr mode_t kUnusualUmasks[] = {027, 077};

// A mode no rule gives and no umask above leaves: a replaced file must keep exactly this.
inline constexpr mode_t kOddFileMode = 0604;
inline constexpr mode_t kOddFolderMode = 0705;

}  // namespace kqtest
