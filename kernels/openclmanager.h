// Execution front: the one entry through which exposures, the series and the
// post-processing chain run a pixel kernel by name.
#pragma once

#include <CL/cl.h>

#include <functional>
#include <string>

#include "calc/KQ_calc.h"

extern "C" {
// Load counter of the stored kernel speed results ("kernel.ini"); the per-kernel flags are the
// registry's benchmark flags (KQ_KernelBenchFlag, keys from the rows' benchmark keys).
extern int forceCPU_KQ_loaded;
}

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
    // Results: the dispatcher's (KQ_calccl.h): KQ_OK, KQ_ERR_NOMEMORY, KQ_ERR_NOBUFFER,
    // KQ_ERR_UNKNOWN_KERNEL, KQ_ERR_NOT_BUILT; and KQ_ERR_BUSY when called again from the
    // thread that is already inside executeKernel (a timer or a progress post processing events
    // during a run): nothing runs then. A call from another thread waits until the running kernel is done.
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
        // Steady-clock nanoseconds when the call held the guard (both 0 when it was refused).
        long long iEnterNs = 0;
        long long iLeaveNs = 0;
    };
    using KernelObserver = std::function<void(const SKernelCall&)>;
    // Test seam: `observer` sees every executeKernel call (also refused and skipped ones) on
    // the calling thread; an empty function removes it.
    static void setObserver(KernelObserver observer);

    // Holds the one-run guard for pixel work outside executeKernel (scratch-buffer release,
    // picture conversions) so that it never overlaps a kernel of another thread. Inside
    // executeKernel on the same thread it holds nothing (the running kernel already owns it).
    // The observer sees the scope as a call named `name` when it ends.
    class CExclusive {
    public:
        explicit CExclusive(const char* name);
        ~CExclusive();
        CExclusive(const CExclusive&) = delete;
        CExclusive& operator=(const CExclusive&) = delete;

    private:
        const char* m_szName;
        bool m_bOwned = false;
        long long m_iEnterNs = 0;
    };

    // ---------------------------------------------------------------------------------------
    // OpenCL device road (modes 2, processor device, and 3, graphics device). Start-up never
    // calls init or setMaxMemAllocSize, so every kernel runs on the processor; once a mode has
    // a memory limit and a built program, kernels with a device twin (the registry's
    // KQ_KF_DEVICE rows) run there and fall back to the processor after any device error.

    // Sets up the device of `mode` and builds ":/kernels/KQ_calc.cl" with "-cl-mad-enable".
    // KQ_OK, or KQ_ERR_NODEVICE when the mode has no memory limit, no device, or the build failed.
    int init(unsigned mode);
    // Stores the device's largest allocation minus 128 KiB as the mode's memory limit. KQ_OK
    // (also for an unusable device, limit 0) or KQ_ERR_NODEVICE (no platform or device, or an
    // OpenCL 1.0 device).
    int setMaxMemAllocSize(unsigned mode);

    // Console reports of OpenCL results; true for success (0).
    bool checkErr(int err, const char* name);
    bool checkBuildErr(int err, const char* name, cl_device_id device, cl_program program);
    bool checkFuncPtr(void* function, const char* name);

    // Local size of a 2-D launch over width x height on the device of the current mode: the
    // largest lx * ly <= the work-group limit with lx | width and ly | height.
    void generateKernelLocalSize(unsigned width, unsigned height, size_t* localX, size_t* localY);
    // Local size search for given device limits (s0, s1: work-item sizes, g: group size).
    static void localSizeFor(unsigned width, unsigned height, size_t s0, size_t s1, size_t g, size_t* localX,
                             size_t* localY);
    void partitionNoneKernel(cl_kernel kernel, unsigned firstRow, unsigned width, unsigned height,
                             cl_command_queue queue);
    void partitionTileKernel(cl_kernel kernel, unsigned width, unsigned height, unsigned maxItems,
                             cl_command_queue queue);
    // Runs `kernel` over rows firstRow..firstRow+rows-1 in launches of at most maxItems work
    // items (at least one row each), waiting for each; posts progress for category >= 0 at
    // most every 100 ms. KQ_OK, or KQ_ERR_DEVICE after a failed query, launch or wait.
    int partitionLineKernel(cl_kernel kernel, unsigned firstRow, unsigned width, unsigned rows, unsigned maxItems,
                            cl_command_queue queue, int category, float progressStart, float progressDelta);
    // One launch of partitionLineKernel as the test seam sees it.
    struct SLaunch {
        size_t offsetX, offsetY, globalX, globalY, localX;
    };
    using LaunchObserver = std::function<void(const SLaunch&)>;
    static void setLaunchObserver(LaunchObserver observer);

    static OpenCLManager* getInstancePtr();
    bool LoadOpenCL_DLL() { return true; }
    cl_event* getWriteEventList() { return nullptr; }
    cl_event* getKernelEventList() { return nullptr; }
    int getWriteEventListSize() { return 0; }
    int getKernelEventListSize() { return 0; }

    // Context, queue and program of mode 2 or 3 (null before init).
    cl_context context(unsigned mode) const;
    cl_command_queue queue(unsigned mode) const;
    cl_program program(unsigned mode) const;
    // True when `name` has a device twin and the program of the current mode is built.
    bool deviceReady(const char* name) const;
    // Test seam: runs `name` on the device of the current mode whatever the registry says
    // about the processor, whole (`striped` false) or in 500-row stripes. The front's fields
    // of *params must be filled by the caller. Device result: KQ_OK, KQ_ERR_NOMEMORY or
    // KQ_ERR_DEVICE (nothing falls back).
    int runOnDevice(const char* name, unsigned width, unsigned height, void* source, void* destination,
                    unsigned sourceBytesPerPixel, unsigned destinationBytesPerPixel, KQ_Params* params,
                    bool striped, int halo);

    // ---------------------------------------------------------------------------------------
    // Kernel speed benchmark and its settings file.

    // Measures the benchmarked kernels on a 1730 x 1730 picture both ways and sets their flags.
    void compareKernelSpeeds();
    // True when the processor is faster (also for a kernel without a device twin, and when
    // no device program is built).
    bool checkKernelSpeed(const char* name, int width, int height, float* source, float* destination,
                          int sourceBytesPerPixel, int destinationBytesPerPixel, KQ_Params* params, bool upload,
                          bool download, double copyTime);
    // The decision of checkKernelSpeed: processor faster when (cpu + copy) / device < 0.98.
    static bool processorFaster(double cpuMs, double deviceMs, double copyMs);
    // "kernel.ini" in the per-user folder.
    static std::string kernelSettingsPath();
    // Writes the counter and every flag; false when the file could not be written.
    bool kernelSpeedToSettings();
    // True when stored results were loaded; false when there are none or they expired (the
    // 20th load after a save resets the counter).
    bool kernelSpeedFromSettings();

private:
    OpenCLManager();
    ~OpenCLManager();
    OpenCLManager(const OpenCLManager&) = delete;
    OpenCLManager& operator=(const OpenCLManager&) = delete;

    int runKernel(const char* name, unsigned width, unsigned height, float* source, float* destination,
                  unsigned sourceBytesPerPixel, unsigned destinationBytesPerPixel, KQ_Params* params,
                  int category, float progressStart, float progressDelta, bool upload, bool download,
                  bool* pbSkipped);
    int runFull(const char* name, unsigned width, unsigned height, float* source, float* destination,
                unsigned sourceBytesPerPixel, unsigned destinationBytesPerPixel, KQ_Params* params,
                int category, float progressStart, float progressDelta, bool upload, bool download);
    int dispatchOnProcessor(const char* name, unsigned width, unsigned height, float* source,
                            float* destination, unsigned sourceBytesPerPixel,
                            unsigned destinationBytesPerPixel, KQ_Params* params, int category,
                            float progressStart, float progressDelta);

    // The context, queue and program of the current mode for one device run.
    struct SDeviceObjects {
        cl_context context = nullptr;
        cl_command_queue queue = nullptr;
        cl_program program = nullptr;
    };
    // What both device roads check first: KQ_OK with the objects of the current mode, or
    // KQ_ERR_DEVICE when the mode has none or the processor road would refuse the run.
    int beginDeviceRun(const char* name, unsigned width, unsigned height, const float* source,
                       const float* destination, unsigned sbpp, unsigned dbpp, const KQ_Params* params,
                       SDeviceObjects* dev) const;
    int runDeviceFull(const char* name, unsigned width, unsigned height, float* source, float* destination,
                      unsigned sbpp, unsigned dbpp, KQ_Params* params, int category, float progressStart,
                      float progressDelta, bool upload, bool download);
    int runDeviceStriped(const char* name, unsigned width, unsigned height, float* source, float* destination,
                         unsigned sbpp, unsigned dbpp, KQ_Params* params, int category, float progressStart,
                         float progressDelta, int halo);
    // Creates a device buffer; KQ_ERR_NOMEMORY for exhausted device memory, KQ_ERR_DEVICE for
    // other failures.
    int createBuffer(cl_context ctx, cl_mem_flags flags, size_t bytes, void* host, cl_mem* out, const char* what);
    void releasePersistentBuffers();

    static OpenCLManager* m_pInstance;

    cl_int err = 0;  // result of the last OpenCL call
    cl_context cpu_context = nullptr;
    cl_command_queue cpu_queue = nullptr;
    cl_program cpu_program = nullptr;
    cl_context gpu_context = nullptr;
    cl_command_queue gpu_queue = nullptr;
    cl_program gpu_program = nullptr;
    // Persistent buffers of the whole-picture road; their sizes, so that a picture of
    // another size gets new ones.
    cl_mem m_devBuffer[2] = {nullptr, nullptr};
    size_t m_devBufferBytes[2] = {0, 0};
    int m_iDevIn = 0, m_iDevOut = 1;
};
