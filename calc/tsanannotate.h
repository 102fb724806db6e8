// Happens-before edges for ThreadSanitizer across Qt's thread pool. Qt is not instrumented, so
// TSan does not see that queuing a task precedes its body, nor that the body precedes the
// return of waitForFinished()/result(): every hand-off through QThreadPool would show as a
// race. Each hand-off point marks the edge on an address both sides know (the task's own
// object or its future's state). Empty in every other build.
#pragma once

#include <utility>

#if defined(__SANITIZE_THREAD__)
#define BRIVANTO_TSAN 1
#elif defined(__has_feature)
#if __has_feature(thread_sanitizer)
#define BRIVANTO_TSAN 1
#endif
#endif

#ifdef BRIVANTO_TSAN
extern "C" {
void __tsan_acquire(void* addr);
void __tsan_release(void* addr);
}
#endif

namespace kq {

// The task body calls TsanRelease last on an address the waiting side knows, and that side
// calls TsanAcquire on it after the wait (results handed back through Qt's result store are
// not covered: hand them back through memory the task writes before its release).
inline void TsanRelease([[maybe_unused]] void const* addr)
{
#ifdef BRIVANTO_TSAN
    __tsan_release(const_cast<void*>(addr));
#endif
}

inline void TsanAcquire([[maybe_unused]] void const* addr)
{
#ifdef BRIVANTO_TSAN
    __tsan_acquire(const_cast<void*>(addr));
#endif
}

// Wraps a task queued with QtConcurrent::run: Qt moves the stored callable on the pool thread
// before calling it, so the edge must already hold for that move. Every copy or move acquires
// the source and releases itself once built.
template <class F>
class TsanHandoff {
public:
    explicit TsanHandoff(F fn) : m_Fn(std::move(fn)) { TsanRelease(this); }
    TsanHandoff(TsanHandoff&& o) : m_Fn((TsanAcquire(&o), std::move(o.m_Fn))) { TsanRelease(this); }
    TsanHandoff(TsanHandoff const& o) : m_Fn((TsanAcquire(&o), o.m_Fn)) { TsanRelease(this); }
    TsanHandoff& operator=(TsanHandoff const&) = delete;

    decltype(auto) operator()() const { return m_Fn(); }

private:
    F m_Fn;
};

}  // namespace kq
