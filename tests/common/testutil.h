// Shared helpers for the engine tests: library set-up, thread-count control and small
// deterministic pictures whose rows all differ.
#pragma once

#include <QThreadPool>

#include <cstdint>
#include <cstring>
#include <vector>

#include "calc/KQ_calc.h"

namespace kqtest {

// Initialises the calculation library once per process with a fixed thread count.
inline void InitLibrary(int threads = 8)
{
    static bool done = false;
    if (!done) {
        KQ_UI_Init("", threads);
        KQ_UI_SetMaxMemAllocSize(KQ_CALCMODE_CPU, 1073741824.0);
        KQ_UI_SetCalcMode(KQ_CALCMODE_CPU);
        KQ_UI_SetCalcForceMode(KQ_CALCMODE_CPU);
        done = true;
    }
}

// Sets both the library's task count base and the size of Qt's global pool for one scope.
class ThreadCountGuard {
public:
    explicit ThreadCountGuard(int threads)
        : m_iOldIdeal(KQ_UI_GetIdealThreadCount()), m_iOldPool(QThreadPool::globalInstance()->maxThreadCount())
    {
        KQ_UI_SetIdealThreadCount(threads);
        QThreadPool::globalInstance()->setMaxThreadCount(threads);
    }
    ~ThreadCountGuard()
    {
        KQ_UI_SetIdealThreadCount(m_iOldIdeal);
        QThreadPool::globalInstance()->setMaxThreadCount(m_iOldPool);
    }

private:
    int m_iOldIdeal;
    int m_iOldPool;
};

// Deterministic hash of a position, 0..65535.
inline uint16_t Hash16(uint32_t x, uint32_t y, uint32_t c, uint32_t seed = 1)
{
    uint32_t h = x * 374761393u + y * 668265263u + c * 2246822519u + seed * 3266489917u;
    h = (h ^ (h >> 13)) * 1274126177u;
    h ^= h >> 16;
    return (uint16_t)(h & 0xFFFF);
}

// A 16-bit RGB picture (6 bytes a pixel) with smooth gradients plus noise, so every row differs.
inline std::vector<uint16_t> MakePicture(int width, int height, uint32_t seed = 1)
{
    std::vector<uint16_t> pic((size_t)width * height * 3);
    for (int y = 0; y < height; ++y)
        for (int x = 0; x < width; ++x)
            for (int c = 0; c < 3; ++c) {
                uint32_t base = (uint32_t)((x * 65535.0 / (width > 1 ? width - 1 : 1)) * (c == 0 ? 1.0 : 0.5) +
                                           (y * 65535.0 / (height > 1 ? height - 1 : 1)) * (c == 2 ? 0.5 : 0.25));
                uint32_t noise = Hash16((uint32_t)x, (uint32_t)y, (uint32_t)c, seed) >> 4;
                uint32_t v = (base + noise) % 65536u;
                pic[((size_t)y * width + x) * 3 + c] = (uint16_t)v;
            }
    return pic;
}

// A uniform 16-bit RGB picture.
inline std::vector<uint16_t> MakeUniform(int width, int height, uint16_t r, uint16_t g, uint16_t b)
{
    std::vector<uint16_t> pic((size_t)width * height * 3);
    for (size_t i = 0; i < pic.size(); i += 3) {
        pic[i] = r;
        pic[i + 1] = g;
        pic[i + 2] = b;
    }
    return pic;
}

// A parameter block as the execution front would hand it to a kernel at full size with
// default settings, without lx (kernels that need lx get it from the execution front).
inline KQ_Params DefaultParams()
{
    KQ_Params p;
    std::memset(&p, 0, sizeof p);
    p.loopstep = 1;
    KQ_UI_GetLuminanzConvRGB(&p.lumr, &p.lumg, &p.lumb);
    p.lummin = 0.0f;
    p.lummax = 1.0f;
    p.previewscalingfactor = 1.0f;
    p.kernel_exponent = 4.0f;
    p.gpu_loopstep_mulitplier = 14.0f;
    p.cpu_loopstep_mulitplier = 14.0f;
    p.unit_kernel_multiplier = 0.5f;
    return p;
}

}  // namespace kqtest
