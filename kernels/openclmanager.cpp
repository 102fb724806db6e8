// Execution front: neutral skip, radius factor, loop-step divisors, superquadric row
// half-widths, mode choice, whole-picture road and the timing line. Runs end in the
// processor dispatcher KQ_UI_executeKernel.
#include "kernels/openclmanager.h"

#include <algorithm>
#include <atomic>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <cstring>
#include <chrono>
#include <mutex>
#include <thread>

#include "kernels/KQ_calccl.h"

// Runs named pixel kernels one at a time per process, choosing between the processor and the
// OpenCL CPU or GPU device from memory limits and forced modes. Public entries go through a guard
// that serializes runs on one mutex, records the owning thread, refuses re-entry from that thread
// and reports timing to an optional observer. runKernel skips neutral parameters, sets the
// loop-step divisors, builds the superquadric half-width table and picks whole-picture or striped
// execution. Any device failure ends in dispatchOnProcessor, which rebuilds the table for the
// processor path. The manager is a lazily created singleton that only destroy() deletes.
OpenCLManager* OpenCLManager::m_pInstance = nullptr;

namespace {

std::mutex s_instanceMutex;

// One pixel operation at a time: the task records, scratch buffer, tables, stopwatch and
// progress statics are shared by the whole process.
std::mutex s_runMutex;
// Atomic so isBusy and isRunningOnThisThread can read the owner without taking s_runMutex; a
// default id means no run is active.
std::atomic<std::thread::id> s_runOwner{std::thread::id()};

std::mutex s_observerMutex;
OpenCLManager::KernelObserver s_observer;

const char* ModeName(int mode)
{
    // Any value outside the three modes prints as "none" in the timing line.
    switch (mode) {
    case KQ_CALCMODE_CPU: return "CPU";
    case KQ_CALCMODE_OCL_CPU: return "OCL_CPU";
    case KQ_CALCMODE_OCL_GPU: return "OCL_GPU";
    default: return "none";
    }
}

// Truncation of a single-precision product; NaN and out-of-range values cannot reach the
// conversion.
int TruncToInt(float v)
{
    if (std::isnan(v)) return 0;
    // 2147483520 is the largest float below 2^31, so anything at or above it in magnitude
    // saturates instead of overflowing the cast.
    if (v <= -2147483520.0f) return INT32_MIN;
    if (v >= 2147483520.0f) return INT32_MAX;
    return (int)v;
}

// Marks the calling thread as the one running a kernel for the life of the scope.
class CRunOwner {
public:
    CRunOwner() { s_runOwner.store(std::this_thread::get_id()); }
    ~CRunOwner() { s_runOwner.store(std::thread::id()); }
};

long long SteadyNs()
{
    return (long long)std::chrono::duration_cast<std::chrono::nanoseconds>(
               std::chrono::steady_clock::now().time_since_epoch())
        .count();
}

// Runs `body` under the guard, or refuses a nested call from the running thread.
template <typename Body>
int Guarded(const char* caller, const char* name, unsigned width, unsigned height, unsigned sbpp,
            unsigned dbpp, KQ_Params* params, int category, float progressStart, float progressDelta,
            Body body)
{
    // The observer is copied under its own lock so setObserver may swap it during a run without
    // affecting this call's report.
    OpenCLManager::KernelObserver observer;
    {
        std::lock_guard<std::mutex> lock(s_observerMutex);
        observer = s_observer;
    }
    OpenCLManager::SKernelCall call;
    // The call record is filled only when someone listens; params are copied by value so later
    // edits by the kernel don't change the reported input.
    if (observer) {
        call.name = name ? name : "";
        call.width = width;
        call.height = height;
        call.sourceBytesPerPixel = sbpp;
        call.destinationBytesPerPixel = dbpp;
        call.bHasParams = params != nullptr;
        if (params) call.params = *params;
        call.category = category;
        call.progressStart = progressStart;
        call.progressDelta = progressDelta;
    }

    int result;
    // s_runMutex is not recursive, so a nested call from the owning thread would deadlock; it gets
    // KQ_ERR_BUSY instead, while other threads simply wait on the lock.
    if (OpenCLManager::isRunningOnThisThread()) {
        std::printf("OpenCLManager::%s: %s refused, a kernel is already running on this thread\n", caller,
                    name ? name : "(null)");
        std::fflush(stdout);
        result = KQ_ERR_BUSY;
    } else {
        std::lock_guard<std::mutex> lock(s_runMutex);
        // Declared after the lock so the owner is cleared before the mutex is released when the
        // scope ends.
        CRunOwner owner;
        bool bSkipped = false;
        call.iEnterNs = SteadyNs();
        result = body(&bSkipped);
        call.iLeaveNs = SteadyNs();
        call.bSkipped = bSkipped;
    }
    // The observer runs after the run lock is released, so it may start another kernel itself.
    if (observer) {
        call.result = result;
        observer(call);
    }
    return result;
}

// need = a * b * c bytes in 64 bits, compared as a double with a memory limit.
double Bytes(uint64_t a, uint64_t b, uint64_t c) { return (double)(a * b * c); }

}  // namespace

OpenCLManager::OpenCLManager() = default;

// Releases only what init created: a manager whose init never ran calls no OpenCL function.
OpenCLManager::~OpenCLManager()
{
    // Each device is released in program, queue, context order, and only handles that are
    // non-null.
    releasePersistentBuffers();
    if (cpu_program) checkErr(clReleaseProgram(cpu_program), "clReleaseProgram");
    if (cpu_queue) checkErr(clReleaseCommandQueue(cpu_queue), "clReleaseCommandQueue");
    if (cpu_context) checkErr(clReleaseContext(cpu_context), "clReleaseContext");
    if (gpu_program) checkErr(clReleaseProgram(gpu_program), "clReleaseProgram");
    if (gpu_queue) checkErr(clReleaseCommandQueue(gpu_queue), "clReleaseCommandQueue");
    if (gpu_context) checkErr(clReleaseContext(gpu_context), "clReleaseContext2");
}

OpenCLManager* OpenCLManager::getInstance()
{
    std::lock_guard<std::mutex> lock(s_instanceMutex);
    // A later getInstance after destroy() creates a fresh manager.
    if (!m_pInstance) m_pInstance = new OpenCLManager();
    return m_pInstance;
}

void OpenCLManager::destroy()
{
    std::lock_guard<std::mutex> lock(s_instanceMutex);
    delete m_pInstance;
    m_pInstance = nullptr;
}

bool OpenCLManager::isBusy() { return s_runOwner.load() != std::thread::id(); }

bool OpenCLManager::isRunningOnThisThread() { return s_runOwner.load() == std::this_thread::get_id(); }

void OpenCLManager::setObserver(KernelObserver observer)
{
    std::lock_guard<std::mutex> lock(s_observerMutex);
    s_observer = std::move(observer);
}

OpenCLManager::CExclusive::CExclusive(const char* name) : m_szName(name)
{
    // A scope nested inside a run on the same thread takes no lock, which is what lets it wrap
    // calls made from within a kernel.
    if (isRunningOnThisThread()) return;
    s_runMutex.lock();
    s_runOwner.store(std::this_thread::get_id());
    m_bOwned = true;
    m_iEnterNs = SteadyNs();
}

OpenCLManager::CExclusive::~CExclusive()
{
    // Only the outermost scope that took the lock releases it and reports.
    if (!m_bOwned) return;
    const long long iLeave = SteadyNs();
    // Owner and lock are dropped before the observer is looked up, as in Guarded; the record
    // carries only name and times.
    s_runOwner.store(std::thread::id());
    s_runMutex.unlock();
    KernelObserver observer;
    {
        std::lock_guard<std::mutex> lock(s_observerMutex);
        observer = s_observer;
    }
    if (!observer) return;
    SKernelCall call;
    call.name = m_szName ? m_szName : "";
    call.iEnterNs = m_iEnterNs;
    call.iLeaveNs = iLeave;
    observer(call);
}

float OpenCLManager::getKernelMultiplier(const char*) { return KQ_UI_GetCalculationQuality(); }

void OpenCLManager::setKernelSuperquadricTable(int k, KQ_Params* params)
{
    // lx is centred at index 500, so k is limited to 0..500 rows each side.
    if (!params || k > 500 || k < 0) return;
    if (k == 0) {  // a single row of width 1; the outline formula would divide by 0
        params->lx[500] = 1;
        return;
    }
    const float e = params->kernel_exponent;
    const float step = 1.0f / (float)k;
    const float e1 = 2.0f / e;
    const float e2 = e * 0.5f;
    // Row i gets d = floor(k * (1 - (i/k)^(2/e))^(e/2)), forced odd. Example k = 4, e = 2: row 0
    // gives 4, made 5; row 2 gives 2, made 3; row 4 gives 0, made 1.
    for (int i = 0; i <= k; ++i) {
        float v = std::pow(1.0f - std::pow((float)i * step, e1), e2);
        if (!(v >= 0.0f)) v = 0.0f;  // a degenerate exponent: no NaN into the conversion
        if (v > 1.0f) v = 1.0f;
        int d = (int)(v * (float)k);
        if ((d & 1) == 0) d += 1;
        // Kernels index the 1001-wide weight table at kx + 500: at k = 500 the centre row
        // would get 501 and reach one column past the table.
        if (d > 500) d = 499;
        params->lx[500 + i] = d;
        params->lx[500 - i] = d;
    }
}

int OpenCLManager::dispatchOnProcessor(const char* name, unsigned width, unsigned height, float* source,
                                       float* destination, unsigned sbpp, unsigned dbpp, KQ_Params* params,
                                       int category, float progressStart, float progressDelta)
{
    // The mode is reset to CPU, so the timing line of a run that fell back here names CPU.
    KQ_UI_SetCalcMode(KQ_CALCMODE_CPU);
    params->unit_kernel_multiplier = getKernelMultiplier(name);
    // The table is rebuilt here because runFull and executeKernelFull reach this path without the
    // table runKernel built.
    int kh = TruncToInt((float)KQ_UI_getKernelSize(name, params) * params->unit_kernel_multiplier);
    if (kh < 1) kh = 1;
    setKernelSuperquadricTable(kh, params);
    // Rows beyond the outline would otherwise keep half-widths of an earlier run on the same
    // block, and a kernel whose radius rounds one past kh would walk them.
    for (int i = (kh > 500 ? 500 : kh) + 1; i <= 500; ++i) params->lx[500 + i] = params->lx[500 - i] = 0;
    // The float buffers are handed on as unsigned short pointers; the dispatcher reads them with
    // sbpp and dbpp.
    return KQ_UI_executeKernel(name, (int)width, (int)height, reinterpret_cast<unsigned short*>(source),
                               reinterpret_cast<unsigned short*>(destination), (int)sbpp, (int)dbpp, params,
                               category, progressStart, progressDelta);
}

int OpenCLManager::runFull(const char* name, unsigned width, unsigned height, float* source, float* destination,
                           unsigned sbpp, unsigned dbpp, KQ_Params* params, int category, float progressStart,
                           float progressDelta, bool upload, bool download)
{
    char fullname[256];
    // Names of 256 bytes or more are cut to 255 characters before any lookup.
    std::snprintf(fullname, sizeof fullname, "%s", name);
    KQ_UI_SetCalcMode(KQ_CALCMODE_CPU);
    const int forcesCPU = KQ_UI_checkKernelForcesCPU(fullname);
    if (!forcesCPU) {
        // The whole picture must fit: 1000 x 1000 pixels at 8 + 8 bytes need 16,000,000 bytes.
        const double need = Bytes(height, width, (uint64_t)sbpp + dbpp);
        if (KQ_UI_GetMaxMemAllocSize(KQ_CALCMODE_OCL_CPU) > need) KQ_UI_SetCalcMode(KQ_CALCMODE_OCL_CPU);
        // The GPU check comes second so it wins when both devices have room; a non-zero forced
        // mode then overrides both.
        if (KQ_UI_GetMaxMemAllocSize(KQ_CALCMODE_OCL_GPU) > need) KQ_UI_SetCalcMode(KQ_CALCMODE_OCL_GPU);
        if (KQ_UI_GetCalcForceMode() != 0) KQ_UI_SetCalcMode(KQ_UI_GetCalcForceMode());
    }
    params->unit_kernel_multiplier = getKernelMultiplier(fullname);
    // A kernel without a device twin, or a device error, continues on the processor.
    const int mode = KQ_UI_GetCalcMode();
    // deviceReady is asked only for device modes; a non-zero return from runDeviceFull falls
    // through to the processor.
    if ((mode == KQ_CALCMODE_OCL_CPU || mode == KQ_CALCMODE_OCL_GPU) && deviceReady(fullname)) {
        if (runDeviceFull(fullname, width, height, source, destination, sbpp, dbpp, params, category, progressStart,
                          progressDelta, upload, download) == 0)
            return KQ_OK;
    }
    return dispatchOnProcessor(fullname, width, height, source, destination, sbpp, dbpp, params, category,
                               progressStart, progressDelta);
}

int OpenCLManager::runKernel(const char* name, unsigned width, unsigned height, float* source, float* destination,
                             unsigned sbpp, unsigned dbpp, KQ_Params* params, int category, float progressStart,
                             float progressDelta, bool upload, bool download, bool* pbSkipped)
{
    // Starts the stopwatch that KQ_UI_GetTimeDifference reads for the timing line.
    KQ_UI_SetTime();
    char localkernelname[256];
    std::snprintf(localkernelname, sizeof localkernelname, "%s", name ? name : "");

    // Neutral parameters: nothing runs, nothing is written, nothing is printed.
    if (params && !KQ_UI_isKernelExecutionNeeded(localkernelname, params)) {
        *pbSkipped = true;
        return KQ_OK;
    }

    if (!params) {
        if (KQ_UI_GetShowExexcuteKernelOutput()) {
            // With no parameters there is no radius, so the line prints 0 and the fixed 500.
            std::printf("%11.4f ms %s/%s/%s(%d,%d),Err:%d\n", KQ_UI_GetTimeDifference(), localkernelname,
                        ModeName(KQ_UI_GetCalcMode()), "komplett", 0, 500, KQ_ERR_NOBUFFER);
            std::fflush(stdout);
        }
        return KQ_ERR_NOBUFFER;
    }

    int ks = KQ_UI_getKernelSize(localkernelname, params);
    if (ks <= 0) ks = 1;

    KQ_UI_SetCalcMode(KQ_CALCMODE_CPU);
    const int forcesCPU = KQ_UI_checkKernelForcesCPU(localkernelname);
    if (!forcesCPU) {
        // The stripe estimate is 500 rows plus ks halo rows each side: width 4000, 8 bytes, ks 10
        // give 8 * 4000 * 520 = 16,640,000 bytes.
        const double need = Bytes((uint64_t)sbpp + dbpp, width, 2 * (uint64_t)ks + 500);
        if (KQ_UI_GetMaxMemAllocSize(KQ_CALCMODE_OCL_CPU) > need) KQ_UI_SetCalcMode(KQ_CALCMODE_OCL_CPU);
        if (KQ_UI_GetMaxMemAllocSize(KQ_CALCMODE_OCL_GPU) > need) KQ_UI_SetCalcMode(KQ_CALCMODE_OCL_GPU);
    }
    // Unlike runFull, the forced mode is tested outside the memory block, but still never applies
    // to a kernel that forces the processor.
    if (KQ_UI_GetCalcForceMode() != 0 && !forcesCPU) KQ_UI_SetCalcMode(KQ_UI_GetCalcForceMode());

    params->unit_kernel_multiplier = getKernelMultiplier(localkernelname);
    params->anim_count = KQ_UI_GetAnimCount();

    // Loop-step divisor: s = 2 * sample rate, squared above 1, times 17.5 (14 at rate 0.4).
    double s = 2.0 * (double)KQ_UI_GetKernelSampleRate();
    if (s > 1.0) s = s * s;
    params->gpu_loopstep_mulitplier = (float)(s * 17.5);
    params->cpu_loopstep_mulitplier = params->gpu_loopstep_mulitplier;

    // The table is built for the scaled radius; a result of 0 or less still gets a one-row table.
    int kh = TruncToInt((float)ks * params->unit_kernel_multiplier);
    if (kh <= 0) kh = 1;
    setKernelSuperquadricTable(kh, params);

    const int mode = KQ_UI_GetCalcMode();
    // Whole-picture execution is chosen when the picture is shorter than one stripe plus radius,
    // when the kernel requires it, or when the current mode's limit holds the whole picture;
    // runFull then repeats its own mode choice.
    const bool full = (int64_t)height < (int64_t)kh + 500 || KQ_UI_checkKernelNeedFullSize(localkernelname) ||
                      KQ_UI_GetMaxMemAllocSize(mode) > Bytes(height, width, (uint64_t)sbpp + dbpp);
    int result;
    const char* shape = "komplett";
    if (full) {
        result = runFull(localkernelname, width, height, source, destination, sbpp, dbpp, params, category,
                         progressStart, progressDelta, upload, download);
    } else {
        bool done = false;
        if ((mode == KQ_CALCMODE_OCL_CPU || mode == KQ_CALCMODE_OCL_GPU) && deviceReady(localkernelname)) {
            // The stripes overlap by the radius the kernel really walks: kh, or the fixed
            // radius of a kernel that is never scaled.
            const int halo = KQ_UI_checkKernelAllowsScaling(localkernelname) ? kh : std::max(kh, ks);
            // A zero result counts as success; anything else falls back to the processor over the
            // whole picture.
            result = runDeviceStriped(localkernelname, width, height, source, destination, sbpp, dbpp, params,
                                      category, progressStart, progressDelta, halo);
            done = result == 0;
            // Only a successful striped device run prints "zerlegt"; a processor fallback keeps
            // "komplett".
            if (done) shape = "zerlegt";
        }
        if (!done)
            result = dispatchOnProcessor(localkernelname, width, height, source, destination, sbpp, dbpp, params,
                                         category, progressStart, progressDelta);
    }

    if (KQ_UI_GetShowExexcuteKernelOutput()) {
        std::printf("%11.4f ms %s/%s/%s(%d,%d),Err:%d\n", KQ_UI_GetTimeDifference(), localkernelname,
                    ModeName(KQ_UI_GetCalcMode()), shape, kh, 500, result);
        std::fflush(stdout);
    }
    return result;
}

int OpenCLManager::executeKernel(const char* name, unsigned width, unsigned height, float* source,
                                 float* destination, unsigned sbpp, unsigned dbpp, KQ_Params* params, int category,
                                 float progressStart, float progressDelta, bool upload, bool download)
{
    // pbSkipped lets the observer record show that neutral parameters skipped the run.
    return Guarded("executeKernel", name, width, height, sbpp, dbpp, params, category, progressStart,
                   progressDelta, [&](bool* pbSkipped) {
                       return runKernel(name, width, height, source, destination, sbpp, dbpp, params, category,
                                        progressStart, progressDelta, upload, download, pbSkipped);
                   });
}

int OpenCLManager::executeKernelFull(const char* name, unsigned width, unsigned height, float* source,
                                     float* destination, unsigned sbpp, unsigned dbpp, KQ_Params* params,
                                     int category, float progressStart, float progressDelta, bool upload,
                                     bool download)
{
    return Guarded("executeKernelFull", name, width, height, sbpp, dbpp, params, category, progressStart,
                   progressDelta, [&](bool*) {
                       // This path ignores the skip flag and goes straight to runFull: no neutral
                       // check, no stopwatch start, no loop-step setup, no table build here and no
                       // timing line.
                       if (!params) return (int)KQ_ERR_NOBUFFER;
                       return runFull(name ? name : "", width, height, source, destination, sbpp, dbpp, params,
                                      category, progressStart, progressDelta, upload, download);
                   });
}
