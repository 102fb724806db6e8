#include "chains/postprocessinghost.h"

#include <QCoreApplication>
#include <QThread>

#include <atomic>

static std::atomic<IPostProcessingHost*> s_pHost{nullptr};

IPostProcessingHost* GetPostProcessingHost()
{
    return s_pHost.load(std::memory_order_acquire);
}

void SetPostProcessingHost(IPostProcessingHost* pHost)
{
    s_pHost.store(pHost, std::memory_order_release);
}

bool IsGuiThread()
{
    QCoreApplication* pApp = QCoreApplication::instance();
    return pApp && QThread::currentThread() == pApp->thread();
}
