#include "series/project.h"

#include <QMutexLocker>
#include <QRecursiveMutex>

IProject* IProject::s_ppPtr[IProject::SlotCount] = {};
bool IProject::s_bSaving = false;
bool IProject::s_bLoading = false;

namespace {

// Guards the slots and the flags. Recursive: a participant may construct or destroy another
// one on the walking thread; other threads wait until the walk has ended.
QRecursiveMutex& RegistryMutex()
{
    static QRecursiveMutex s_Mutex;
    return s_Mutex;
}

bool s_bFailed = false;

}  // namespace

IProject::IProject()
{
    Register();
}

IProject::IProject(bool bRegister)
{
    if (bRegister) Register();
}

void IProject::Register()
{
    QMutexLocker lock(&RegistryMutex());
    for (IProject*& pSlot : s_ppPtr) {
        if (!pSlot) {
            pSlot = this;
            return;
        }
    }
}

IProject::~IProject()
{
    QMutexLocker lock(&RegistryMutex());
    for (IProject*& pSlot : s_ppPtr) {
        if (pSlot == this) {
            pSlot = nullptr;
            return;
        }
    }
}

void IProject::MarkFailed()
{
    QMutexLocker lock(&RegistryMutex());
    s_bFailed = true;
}

bool IProject::Save(QSettings& settings, QString const& strDataFolder)
{
    QMutexLocker lock(&RegistryMutex());
    s_bFailed = false;
    s_bSaving = true;
    for (IProject* pSlot : s_ppPtr)
        if (pSlot) pSlot->SaveProject(settings, strDataFolder);
    s_bSaving = false;
    return !s_bFailed;
}

bool IProject::Load(QSettings& settings, QString const& strDataFolder)
{
    QMutexLocker lock(&RegistryMutex());
    s_bFailed = false;
    s_bLoading = true;
    for (IProject* pSlot : s_ppPtr)
        if (pSlot) pSlot->LoadProject(settings, strDataFolder);
    s_bLoading = false;
    return !s_bFailed;
}
