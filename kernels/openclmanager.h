// Execution front: the one entry through which exposures, the series and the
// post-processing chain run a pixel kernel by name.
#pragma once

#include <functional>
#include <string>

#include "calc/KQ_calc.h"

class OpenCLManager {
public:
    // The process-wide instance, created on first use.
    static OpenCLManager* getInstance();
    // Deletes the instance; called once at exit.
    static void destroy();

    // Runs kernel `name` over a width x height picture and blocks until it is done.
    // source/destination are 16-bit pictures or maps as the kernel expects (declared float*
    // for the device road). Fills unit_kernel_multiplier, anim_count, both loop-step
    // divisors and lx of *params before the run and prints one timing line
    // "%11.4f ms name/mode/shape(kh,500),Err:result" while the timing output is on.
    //
    // Neutral parameters (KQ_UI_isKernelExecutionNeeded answers 0): returns 0 at once and
    // writes NOTHING, also not a separate destination. A caller that passes two different
    // buffers must copy the source itself when it needs the destination filled.
    //
    // Results: the dispatcher's (KQ_calccl.h): 0, -1, -2, KQ_ERR_UNKNOWN_KERNEL,
    // KQ_ERR_NOT_BUILT; and KQ_ERR_BUSY when called again from the thread that is already
    // inside executeKernel (a timer or a progress post processing events during a run):
    // nothing runs then. A call from another thread waits until the running kernel is done.
    int executeKernel(const char* name, unsigned width, unsigned height, float* source, float* destination,
                      unsigned sourceBytesPerPixel, unsigned destinationBytesPerPixel, KQ_Params* params,
                      int category, float progressStart, float progressDelta, bool upload, bool download);

    // Whole-picture road of executeKernel; takes the same guard.
    int executeKernelFull(const char* name, unsigned width, unsigned height, float* source, float* destination,
                          unsigned sourceBytesPerPixel, unsigned destinationBytesPerPixel, KQ_Params* params,
                          int category, float progressStart, float progressDelta, bool upload, bool download);

    // Radius factor of a kernel: the calculation quality for every kernel.
    float getKernelMultiplier(const char* name);

    // Row half-widths of the superquadric kernel outline of half size k (0..500):
    // lx[500 +- i] = odd(trunc(k * (1 - (i/k)^(2/e))^(e/2))), e = kernel_exponent, i = 0..k;
    // entries beyond +-k keep their values. Other k leave lx alone.
    void setKernelSuperquadricTable(int halfSize, KQ_Params* params);

    // True while some thread is inside executeKernel. Callers that may be reached from event
    // processing during a run (timers) check it and try again later instead of calling.
    static bool isBusy();
    // True when the calling thread itself is inside executeKernel.
    static bool isRunningOnThisThread();

    // One executeKernel call as an observer sees it, after it returned.
    struct SKernelCall {
        std::string name;
        unsigned width = 0;
        unsigned height = 0;
        unsigned sourceBytesPerPixel = 0;
        unsigned destinationBytesPerPixel = 0;
        KQ_Params params{};  // the block as the caller filled it, before the front wrote into it
        bool bHasParams = false;
        int category = -1;
        float progressStart = 0.0f;
        float progressDelta = 0.0f;
        bool bSkipped = false;  // neutral parameters, nothing ran
        int result = 0;
    };
    using KernelObserver = std::function<void(const SKernelCall&)>;
    // Test seam: `observer` sees every executeKernel call (also refused and skipped ones) on
    // the calling thread; an empty function removes it.
    static void setObserver(KernelObserver observer);

private:
    OpenCLManager();
    ~OpenCLManager();
    OpenCLManager(const OpenCLManager&) = delete;
    OpenCLManager& operator=(const OpenCLManager&) = delete;

    int runKernel(const char* name, unsigned width, unsigned height, float* source, float* destination,
                  unsigned sourceBytesPerPixel, unsigned destinationBytesPerPixel, KQ_Params* params,
                  int category, float progressStart, float progressDelta, bool* pbSkipped);
    int runFull(const char* name, unsigned width, unsigned height, float* source, float* destination,
                unsigned sourceBytesPerPixel, unsigned destinationBytesPerPixel, KQ_Params* params,
                int category, float progressStart, float progressDelta);
    int dispatchOnProcessor(const char* name, unsigned width, unsigned height, float* source,
                            float* destination, unsigned sourceBytesPerPixel,
                            unsigned destinationBytesPerPixel, KQ_Params* params, int category,
                            float progressStart, float progressDelta);

    static OpenCLManager* m_pInstance;

    // Status of the last OpenCL call. The device road is not part of this build: every run
    // takes the processor road, as the program's start-up configures it.
    int m_iErr = 0;
};
