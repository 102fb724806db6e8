// Files may not grow for the scope of one object: the process's file-size limit is 0 (root is
// bound by it as well). A file still opens, its first kilobytes wait in the file's buffer, and
// the write that takes them out fails. The signal of an exceeded limit is ignored meanwhile,
// so the write only fails.
#pragma once

#include <sys/resource.h>

#include <csignal>

namespace kqtest {

class NoFileGrowth {
public:
    NoFileGrowth()
    {
        m_bLimited = getrlimit(RLIMIT_FSIZE, &m_Old) == 0;
        rlimit none = m_Old;
        none.rlim_cur = 0;
        m_pOldHandler = std::signal(SIGXFSZ, SIG_IGN);
        m_bLimited = m_bLimited && setrlimit(RLIMIT_FSIZE, &none) == 0;
    }
    ~NoFileGrowth()
    {
        if (m_bLimited) setrlimit(RLIMIT_FSIZE, &m_Old);
        std::signal(SIGXFSZ, m_pOldHandler);
    }
    NoFileGrowth(const NoFileGrowth&) = delete;
    NoFileGrowth& operator=(const NoFileGrowth&) = delete;
    bool Active() const { return m_bLimited; }

private:
    rlimit m_Old{};
    bool m_bLimited = false;
    void (*m_pOldHandler)(int) = nullptr;
};

}  // namespace kqtest
