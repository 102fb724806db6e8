/*
 * Compares the calling thread with the application object's thread, false without one.
 */
#include "chains/postprocessinghost.h"

#include <QCoreApplication>
#include <QThread>

bool IsGuiThread()
{
    QCoreApplication* pApp = QCoreApplication::instance();
    return pApp && QThread::currentThread() == pApp->thread();
}
