// Files may not grow past a size for the scope of one object: the process's file-size limit
// (root is bound by it as well). A write that would take a file past the limit fails, and so
// does a buffered write when its buffer is taken out. The signal of an exceeded limit is
// ignored meanwhile, so the write only fails.
#pragma once

#include <sys/resource.h>

#include <csignal>

namespace kqtest {

class FileSizeLimit {
public:
    explicit FileSizeLimit(rlim_t uiBytes)
    {
        m_bLimited = getrlimit(RLIMIT_FSIZE, &m_Old) == 0;
        rlimit limit = m_Old;
        limit.rlim_cur = uiBytes;
        m_pOldHandler = std::signal(SIGXFSZ, SIG_IGN);
        m_bLimited = m_bLimited && setrlimit(RLIMIT_FSIZE, &limit) == 0;
    }
    ~FileSizeLimit()
    {
        if (m_bLimited) setrlimit(RLIMIT_FSIZE, &m_Old);
        std::signal(SIGXFSZ, m_pOldHandler);
    }
    FileSizeLimit(const FileSizeLimit&) = delete;
    FileSizeLimit& operator=(const FileSizeLimit&) = delete;
    bool Active() const { return m_bLimited; }

private:
    rlimit m_Old{};
    bool m_bLimited = false;
    void (*m_pOldHandler)(int) = nullptr;
};

// No file grows at all: a file still opens, its first kilobytes wait in the file's buffer, and
// the write that takes them out fails.
class NoFileGrowth : public FileSizeLimit {
public:
    NoFileGrowth() : FileSizeLimit(0) {}
};

}  // namespace kqtest
