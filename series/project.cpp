#include "series/project.h"

IProject* IProject::s_ppPtr[IProject::SlotCount] = {};
bool IProject::s_bSaving = false;
bool IProject::s_bLoading = false;

IProject::IProject()
{
    for (IProject*& pSlot : s_ppPtr) {
        if (!pSlot) {
            pSlot = this;
            return;
        }
    }
}

IProject::~IProject()
{
    for (IProject*& pSlot : s_ppPtr) {
        if (pSlot == this) {
            pSlot = nullptr;
            return;
        }
    }
}

void IProject::Save(QSettings& settings, QString const& strDataFolder)
{
    s_bSaving = true;
    for (IProject* pSlot : s_ppPtr)
        if (pSlot) pSlot->SaveProject(settings, strDataFolder);
    s_bSaving = false;
}

void IProject::Load(QSettings& settings, QString const& strDataFolder)
{
    s_bLoading = true;
    for (IProject* pSlot : s_ppPtr)
        if (pSlot) pSlot->LoadProject(settings, strDataFolder);
    s_bLoading = false;
}
