#pragma once

#include "kernels/openclmanager.h"

// Counts fusion passes: each ends with one black-and-white point run on the result.
class FusionCounter {
public:
    FusionCounter()
    {
        OpenCLManager::setObserver([this](const OpenCLManager::SKernelCall& call) {
            if (call.name == "KQ_calcPixelbwpoint") ++m_iPasses;
        });
    }
    ~FusionCounter() { OpenCLManager::setObserver({}); }
    int m_iPasses = 0;
};
