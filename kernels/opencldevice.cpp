// OpenCL device road of the execution front: device set-up and program build, memory limits,
// error reports, local sizes, launch partitions and the whole-picture and striped runs.
// Nothing here runs unless a mode was given a memory limit and init built its program.
#include "kernels/openclmanager.h"

#include <QFile>

#include <algorithm>
#include <chrono>
#include <cstdint>
#include <cstdio>
#include <cstring>
#include <mutex>
#include <string>
#include <vector>

#include "kernels/KQ_calccl.h"

namespace {

// Guards s_launchObserver. setLaunchObserver replaces it under this lock, and partitionLineKernel
// copies it under the same lock, so the callback itself runs without the mutex held.
std::mutex s_launchMutex;
// Empty until setLaunchObserver is called; an empty observer is skipped at each launch.
OpenCLManager::LaunchObserver s_launchObserver;

// Each trace line is flushed at once, so it appears in order with the other flushed output of this
// file.
void Line(const char* text)
{
    std::printf("%s\n", text);
    std::fflush(stdout);
}

void Separator(const char* title)
{
    std::printf("_____________________________________________________________\n%s\n", title);
    std::fflush(stdout);
}

// Any mode other than the graphics one asks for processor devices, so callers that need a real
// OpenCL mode check the mode before calling.
cl_device_type TypeOfMode(unsigned mode) { return mode == KQ_CALCMODE_OCL_GPU ? CL_DEVICE_TYPE_GPU : CL_DEVICE_TYPE_CPU; }

// First device of the mode's type on the first of (at most two) platforms that has one.
// Queried afresh on every call: nothing about the device is cached.
cl_int FindDevice(unsigned mode, cl_platform_id* platform, cl_device_id* device)
{
    cl_platform_id platforms[2] = {};
    cl_uint count = 0;
    // count receives the number of platforms present, which can exceed the two slots filled here;
    // the loop below therefore stops at two.
    cl_int e = clGetPlatformIDs(2, platforms, &count);
    if (e != CL_SUCCESS) return e;
    if (count == 0) return CL_DEVICE_NOT_FOUND;
    // Each platform's query overwrites e, so when no platform has a device the code of the last
    // one tried is returned.
    e = CL_DEVICE_NOT_FOUND;
    for (cl_uint i = 0; i < std::min<cl_uint>(count, 2); ++i) {
        cl_device_id devices[2] = {};
        cl_uint n = 0;
        // Up to two devices are listed, but only the first is taken.
        e = clGetDeviceIDs(platforms[i], TypeOfMode(mode), 2, devices, &n);
        if (e == CL_SUCCESS && n > 0) {
            *platform = platforms[i];
            *device = devices[0];
            return CL_SUCCESS;
        }
    }
    return e;
}

// Work-group limit of a device: a size_t query (a narrower read is refused by conforming
// devices). Falls back to 256 on the graphics device and 1 on the processor device.
size_t GroupLimit(cl_device_id device, int mode, cl_int* e)
{
    size_t g = 1;
    *e = clGetDeviceInfo(device, CL_DEVICE_MAX_WORK_GROUP_SIZE, sizeof g, &g, nullptr);
    // On failure the caller still sees the error in *e but gets a usable limit.
    if (*e != CL_SUCCESS) g = mode == KQ_CALCMODE_OCL_GPU ? 256 : 1;
    return g;
}

// Reads the kernel text from the Qt resource into out. Returns false only when the resource cannot
// be opened, and out is then left unchanged.
bool ReadKernelSource(std::string* out)
{
    QFile file(QStringLiteral(":/kernels/KQ_calc.cl"));
    if (!file.open(QIODevice::ReadOnly)) return false;
    *out = file.readAll().toStdString();
    return true;
}

}  // namespace

// Returns the stored instance; nothing is created here, so the result may be null.
OpenCLManager* OpenCLManager::getInstancePtr() { return m_pInstance; }

// The new observer takes effect from the next partitionLineKernel call, which copies it once at
// its start.
void OpenCLManager::setLaunchObserver(LaunchObserver observer)
{
    std::lock_guard<std::mutex> lock(s_launchMutex);
    s_launchObserver = std::move(observer);
}

// True only for CL_SUCCESS. Any other code, including the KQ_ERR code init passes in when the
// kernel text is missing, is printed with the name and yields false.
bool OpenCLManager::checkErr(int e, const char* name)
{
    if (e == CL_SUCCESS) return true;
    std::printf("ERROR checkErr: %s (%d)\n", name, e);
    std::fflush(stdout);
    return false;
}

bool OpenCLManager::checkBuildErr(int e, const char* name, cl_device_id device, cl_program prog)
{
    if (e == CL_SUCCESS) return true;
    std::printf("ERROR checkBuildErr: %s (%d)\n", name, e);
    size_t size = 0;
    // The build log is fetched in two steps: the size first, then the text, into a buffer one byte
    // longer and zero-filled so printf always finds a terminator.
    if (clGetProgramBuildInfo(prog, device, CL_PROGRAM_BUILD_LOG, 0, nullptr, &size) == CL_SUCCESS) {
        std::vector<char> log(size + 1, '\0');
        if (clGetProgramBuildInfo(prog, device, CL_PROGRAM_BUILD_LOG, size, log.data(), nullptr) == CL_SUCCESS)
            std::printf("%s\n", log.data());
    }
    std::fflush(stdout);
    return false;
}

// Prints a line for a found pointer and for a missing one alike; the result is whether the pointer
// is non-null.
bool OpenCLManager::checkFuncPtr(void* function, const char* name)
{
    std::printf("%scheckFuncPtr: %s %p\n", function ? "SUCCESS " : "ERROR ", name, function);
    std::fflush(stdout);
    return function != nullptr;
}

// Modes other than the two OpenCL ones get null, which beginDeviceRun and deviceReady treat as a
// device that is not ready; queue and program follow the same rule.
cl_context OpenCLManager::context(unsigned mode) const
{
    return mode == KQ_CALCMODE_OCL_GPU ? gpu_context : mode == KQ_CALCMODE_OCL_CPU ? cpu_context : nullptr;
}
cl_command_queue OpenCLManager::queue(unsigned mode) const
{
    return mode == KQ_CALCMODE_OCL_GPU ? gpu_queue : mode == KQ_CALCMODE_OCL_CPU ? cpu_queue : nullptr;
}
cl_program OpenCLManager::program(unsigned mode) const
{
    return mode == KQ_CALCMODE_OCL_GPU ? gpu_program : mode == KQ_CALCMODE_OCL_CPU ? cpu_program : nullptr;
}

// True only when the kernel is registered, flagged as having a device twin, and the current calc
// mode has a built program; init leaves the program null on any failure.
bool OpenCLManager::deviceReady(const char* name) const
{
    const KQ_KernelInfo* k = KQ_FindKernel(name);
    return k && (k->flags & KQ_KF_DEVICE) && program((unsigned)KQ_UI_GetCalcMode()) != nullptr;
}

int OpenCLManager::setMaxMemAllocSize(unsigned mode)
{
    Separator("OpenCLManager::setMaxMemAllocSize");
    // The limit is cleared first, so every early return below leaves the mode with a limit of
    // zero, which init refuses.
    if (mode != KQ_CALCMODE_OCL_CPU && mode != KQ_CALCMODE_OCL_GPU) return KQ_ERR_NODEVICE;
    KQ_UI_SetMaxMemAllocSize((int)mode, 0.0);
    cl_platform_id platform = nullptr;
    cl_device_id device = nullptr;
    err = FindDevice(mode, &platform, &device);
    if (!checkErr(err, "clGetDeviceIDs")) return KQ_ERR_NODEVICE;

    cl_bool available = CL_FALSE, compiler = CL_FALSE;
    err = clGetDeviceInfo(device, CL_DEVICE_AVAILABLE, sizeof available, &available, nullptr);
    if (!checkErr(err, "clGetDeviceInfo:CL_DEVICE_AVAILABLE")) available = CL_FALSE;
    err = clGetDeviceInfo(device, CL_DEVICE_COMPILER_AVAILABLE, sizeof compiler, &compiler, nullptr);
    if (!checkErr(err, "clGetDeviceInfo:CL_DEVICE_COMPILER_AVAILABLE")) compiler = CL_FALSE;
    // A device that is unavailable or has no compiler returns KQ_OK with the limit still zero, so
    // the mode is disabled without an error code.
    if (!available || !compiler) return KQ_OK;

    // The fallback of 131072 bytes gives a limit of zero after the subtraction below, so a failed
    // query also disables the mode.
    cl_ulong maxAlloc = 131072;
    err = clGetDeviceInfo(device, CL_DEVICE_MAX_MEM_ALLOC_SIZE, sizeof maxAlloc, &maxAlloc, nullptr);
    if (!checkErr(err, "clGetDeviceInfo:CL_DEVICE_MAX_MEM_ALLOC_SIZE")) maxAlloc = 131072;
    char version[512] = {};
    // One byte less than the buffer, so the zero-initialised last byte always terminates the
    // string for printf and strncmp.
    err = clGetDeviceInfo(device, CL_DEVICE_VERSION, sizeof version - 1, version, nullptr);
    checkErr(err, "clGetDeviceInfo:CL_DEVICE_VERSION");
    std::printf("Device Version: %s\n", version);
    std::fflush(stdout);
    // Devices reporting version 1.0 are refused outright, with their limit left at zero.
    if (std::strncmp(version, "OpenCL 1.0", 10) == 0) {
        KQ_UI_SetMaxMemAllocSize((int)mode, 0.0);
        return KQ_ERR_NODEVICE;
    }
    // The limit kept is the device maximum less 131072 bytes; for a device reporting 1073741824
    // bytes it is 1073610752.
    KQ_UI_SetMaxMemAllocSize((int)mode, (double)maxAlloc - 131072.0);
    return KQ_OK;
}

// Must follow a setMaxMemAllocSize that left a positive limit for this mode, since a limit not
// above zero makes init return KQ_ERR_NODEVICE after the device search. Modes other than the two
// OpenCL ones return KQ_OK without doing anything.
int OpenCLManager::init(unsigned mode)
{
    Separator("OpenCLManager::init");
    if (mode == KQ_CALCMODE_OCL_CPU) Line("Initializing OpenCL: CPU");
    else if (mode == KQ_CALCMODE_OCL_GPU) Line("Initializing OpenCL: GPU");
    else return KQ_OK;

    Line("call clGetPlatformIDs(num_entries, platforms, &num_platforms)");
    cl_platform_id platforms[2] = {};
    cl_uint count = 0;
    // Only the first platform is described below; FindDevice later searches both slots again for
    // the device.
    err = clGetPlatformIDs(2, platforms, &count);
    if (!checkErr(err, "clGetPlatformIDs")) return KQ_ERR_NODEVICE;
    char info[512];
    // Each answer lands in info and is never printed; only a failing query is reported.
    for (cl_platform_info item = 0x0900; item <= 0x0904; ++item) {
        Line("call clGetPlatformInfo(platforms[0], param_name, sizeof(buffer), buffer, NULL)");
        err = clGetPlatformInfo(platforms[0], item, sizeof info, info, nullptr);
        checkErr(err, "clGetPlatformInfo");
    }

    Line("call clGetDeviceIDs(platform, device_type, num_entries, devices, &num_devices)");
    cl_platform_id platform = nullptr;
    cl_device_id device = nullptr;
    err = FindDevice(mode, &platform, &device);
    if (!checkErr(err, "clGetDeviceIDs") || !(KQ_UI_GetMaxMemAllocSize((int)mode) > 0.0)) return KQ_ERR_NODEVICE;

    cl_uint units = 0, dims = 0;
    Line("call clGetDeviceInfo(devices[0], CL_DEVICE_MAX_COMPUTE_UNITS, sizeof(max_compute_units), "
         "&max_compute_units, NULL)");
    err = clGetDeviceInfo(device, CL_DEVICE_MAX_COMPUTE_UNITS, sizeof units, &units, nullptr);
    if (checkErr(err, "clGetDeviceInfo:CL_DEVICE_MAX_COMPUTE_UNITS")) std::printf("Compute units: %u\n", units);
    err = clGetDeviceInfo(device, CL_DEVICE_MAX_WORK_ITEM_DIMENSIONS, sizeof dims, &dims, nullptr);
    if (checkErr(err, "clGetDeviceInfo:CL_DEVICE_MAX_WORK_ITEM_DIMENSIONS"))
        std::printf("Max. workitem dimensions: %u\n", dims);
    // The dimension count is bounded before it sizes the vector, so an implausible answer skips
    // the print instead of reading a huge array.
    if (dims > 0 && dims <= 16) {
        std::vector<size_t> sizes(dims);
        err = clGetDeviceInfo(device, CL_DEVICE_MAX_WORK_ITEM_SIZES, dims * sizeof(size_t), sizes.data(), nullptr);
        if (checkErr(err, "clGetDeviceInfo:CL_DEVICE_MAX_WORK_ITEM_SIZES")) {
            std::printf("Max. workitem sizes: ");
            for (cl_uint i = 0; i < dims; ++i) std::printf(i ? "/%zu" : "%zu", sizes[i]);
            std::printf("\n");
        }
    }
    size_t group = 0;
    err = clGetDeviceInfo(device, CL_DEVICE_MAX_WORK_GROUP_SIZE, sizeof group, &group, nullptr);
    if (checkErr(err, "clGetDeviceInfo:CL_DEVICE_MAX_WORK_GROUP_SIZE")) std::printf("Max. workgroup size: %zu\n", group);
    // bytes is reused for the global, constant and local memory queries, whose values are checked
    // for errors but not printed.
    cl_ulong bytes = 0;
    err = clGetDeviceInfo(device, CL_DEVICE_MAX_MEM_ALLOC_SIZE, sizeof bytes, &bytes, nullptr);
    if (checkErr(err, "clGetDeviceInfo:CL_DEVICE_MAX_MEM_ALLOC_SIZE"))
        std::printf("Max. memory allocsize: %llu MB\n", (unsigned long long)(bytes / 1048576));
    err = clGetDeviceInfo(device, CL_DEVICE_GLOBAL_MEM_SIZE, sizeof bytes, &bytes, nullptr);
    checkErr(err, "clGetDeviceInfo:CL_DEVICE_GLOBAL_MEM_SIZE");
    err = clGetDeviceInfo(device, CL_DEVICE_MAX_CONSTANT_BUFFER_SIZE, sizeof bytes, &bytes, nullptr);
    checkErr(err, "clGetDeviceInfo:CL_DEVICE_MAX_CONSTANT_BUFFER_SIZE");
    err = clGetDeviceInfo(device, CL_DEVICE_LOCAL_MEM_SIZE, sizeof bytes, &bytes, nullptr);
    checkErr(err, "clGetDeviceInfo:CL_DEVICE_LOCAL_MEM_SIZE");
    char name[512] = {};
    err = clGetDeviceInfo(device, CL_DEVICE_NAME, sizeof name - 1, name, nullptr);
    if (checkErr(err, "clGetDeviceInfo:CL_DEVICE_NAME")) std::printf("Device: %s\n", name);
    std::fflush(stdout);

    // A second init of the same mode replaces the objects of the first.
    cl_context& ctx = mode == KQ_CALCMODE_OCL_GPU ? gpu_context : cpu_context;
    cl_command_queue& q = mode == KQ_CALCMODE_OCL_GPU ? gpu_queue : cpu_queue;
    cl_program& prog = mode == KQ_CALCMODE_OCL_GPU ? gpu_program : cpu_program;
    // Persistent buffers are dropped on every init, whatever the mode, before the objects of this
    // mode are released.
    releasePersistentBuffers();
    if (prog) checkErr(clReleaseProgram(prog), "clReleaseProgram");
    if (q) checkErr(clReleaseCommandQueue(q), "clReleaseCommandQueue");
    if (ctx) checkErr(clReleaseContext(ctx), "clReleaseContext");
    // Nulling all three means a failure below leaves this mode without a program, so deviceReady
    // and beginDeviceRun refuse it even if a context or queue survived.
    prog = nullptr;
    q = nullptr;
    ctx = nullptr;

    const cl_context_properties props[] = {CL_CONTEXT_PLATFORM, (cl_context_properties)platform, 0};
    Line("call clCreateContext(props, 1, &devices[0], NULL, NULL, &err)");
    ctx = clCreateContext(props, 1, &device, nullptr, nullptr, &err);
    if (!checkErr(err, "clCreateContext")) {
        ctx = nullptr;
        return KQ_ERR_NODEVICE;
    }
    Line("call clCreateCommandQueue(context, devices[0], 0, &err)");
    q = clCreateCommandQueue(ctx, device, 0, &err);
    if (!checkErr(err, "clCreateCommandQueue")) {
        q = nullptr;
        return KQ_ERR_NODEVICE;
    }

    std::string source;
    if (!ReadKernelSource(&source)) {
        checkErr(KQ_ERR_NODEVICE, "KQ_calc.cl");
        return KQ_ERR_NODEVICE;
    }
    Line("Creating program from source");
    const char* text = source.c_str();
    // The length passed counts the terminating zero of the string.
    const size_t length = source.size() + 1;
    prog = clCreateProgramWithSource(ctx, 1, &text, &length, &err);
    if (!checkErr(err, "clCreateProgramWithSource")) {
        prog = nullptr;
        return KQ_ERR_NODEVICE;
    }
    Line("call clBuildProgram(program, 1, &devices[0], \"-cl-mad-enable\", NULL, NULL)");
    // -cl-mad-enable lets the device compiler fuse multiply and add, trading a little precision
    // for speed.
    err = clBuildProgram(prog, 1, &device, "-cl-mad-enable", nullptr, nullptr);
    if (!checkBuildErr(err, "clBuildProgram", device, prog)) {
        // Without a program no kernel can run on this device: every mode reports it.
        clReleaseProgram(prog);
        prog = nullptr;
        return KQ_ERR_NODEVICE;
    }
    return KQ_OK;
}

// Tries every pair where ly divides height and lx divides width, within the per-dimension limits
// s0 and s1 and with lx*ly at most g, and keeps the largest product. Ties keep the first pair
// found, the one with the smaller ly. For width 6, height 4 and s0 = s1 = g = 4: ly 1 gives 3x1,
// ly 2 gives 2x2 with product 4, ly 3 does not divide 4, and ly 4 only reaches 1x4, which does not
// beat 4. The result is 2x2.
void OpenCLManager::localSizeFor(unsigned width, unsigned height, size_t s0, size_t s1, size_t g, size_t* localX,
                                 size_t* localY)
{
    *localX = 1;
    *localY = 1;
    // Any zero limit or size leaves the 1x1 default, which divides every picture.
    if (s1 == 0 || g == 0 || width == 0 || height == 0) return;
    size_t best = 0;
    for (size_t ly = 1; ly <= s1 && ly <= g; ++ly) {
        if (height % ly) continue;
        for (size_t lx = 1; lx <= s0 && lx * ly <= g; ++lx) {
            if (width % lx == 0 && lx * ly > best) {
                best = lx * ly;
                *localX = lx;
                *localY = ly;
            }
        }
    }
}

// Asks the current calc mode's device afresh on each call; any failed query leaves 1x1.
void OpenCLManager::generateKernelLocalSize(unsigned width, unsigned height, size_t* localX, size_t* localY)
{
    *localX = 1;
    *localY = 1;
    const int mode = KQ_UI_GetCalcMode();
    cl_platform_id platform = nullptr;
    cl_device_id device = nullptr;
    if (FindDevice((unsigned)mode, &platform, &device) != CL_SUCCESS) return;
    cl_uint dims = 0;
    size_t sizes[16] = {};
    // At least two dimensions are needed, since both sizes[0] and sizes[1] are passed on.
    if (clGetDeviceInfo(device, CL_DEVICE_MAX_WORK_ITEM_DIMENSIONS, sizeof dims, &dims, nullptr) != CL_SUCCESS ||
        dims < 2 || dims > 16 ||
        clGetDeviceInfo(device, CL_DEVICE_MAX_WORK_ITEM_SIZES, dims * sizeof(size_t), sizes, nullptr) != CL_SUCCESS)
        return;
    cl_int e;
    // A failed group query is not reported here; GroupLimit's fallback is used instead.
    const size_t g = GroupLimit(device, mode, &e);
    localSizeFor(width, height, sizes[0], sizes[1], g, localX, localY);
}

// One launch covers all width x height items starting at row firstRow. The local size divides both
// extents, so the global range is always a whole number of work-groups.
void OpenCLManager::partitionNoneKernel(cl_kernel kernel, unsigned firstRow, unsigned width, unsigned height,
                                        cl_command_queue q)
{
    size_t lx, ly;
    generateKernelLocalSize(width, height, &lx, &ly);
    const size_t offset[2] = {0, firstRow}, global[2] = {width, height}, local[2] = {lx, ly};
    err = clEnqueueNDRangeKernel(q, kernel, 2, offset, global, local, 0, nullptr, nullptr);
    checkErr(err, "clEnqueueNDRangeKernel");
}

// Splits the picture into horizontal tiles of t rows, one launch each. t is the largest multiple
// of ly below the row budget maxItems / width that divides height, or ly when none above ly does.
// For width 100, maxItems 1000 and ly 2 the search starts at 8. A height of 48 takes t = 8 and six
// launches; a height of 50 finds no divisor above 2 and takes t = 2. Since ly divides height, t
// always does, so the tiles cover the rows exactly.
void OpenCLManager::partitionTileKernel(cl_kernel kernel, unsigned width, unsigned height, unsigned maxItems,
                                        cl_command_queue q)
{
    if (width == 0 || height == 0) return;
    size_t lx, ly;
    generateKernelLocalSize(width, height, &lx, &ly);
    const size_t budget = maxItems / width;
    size_t t = ly;
    if (budget > ly)
        for (size_t c = (budget - 1) / ly * ly; c > ly; c -= ly)
            if (height % c == 0) {
                t = c;
                break;
            }
    for (size_t y = 0; y < height; y += t) {
        const size_t offset[2] = {0, y}, global[2] = {width, t}, local[2] = {lx, ly};
        err = clEnqueueNDRangeKernel(q, kernel, 2, offset, global, local, 0, nullptr, nullptr);
        checkErr(err, "clEnqueueNDRangeKernel");
    }
}

// Launches over rows firstRow to firstRow+rows-1 with local height 1. The columns split into a
// part gx that is a multiple of lx and a remainder strip launched as work-groups of its own width.
// Each launch is finished before the next is enqueued.
int OpenCLManager::partitionLineKernel(cl_kernel kernel, unsigned firstRow, unsigned width, unsigned rows,
                                       unsigned maxItems, cl_command_queue q, int category, float progressStart,
                                       float progressDelta)
{
    using Clock = std::chrono::steady_clock;
    // Taken before the early returns, so the first progress post comes no sooner than 100 ms after
    // the call.
    auto lastPost = Clock::now();
    if (width == 0 || rows == 0) return KQ_OK;
    const int mode = KQ_UI_GetCalcMode();
    cl_platform_id platform = nullptr;
    cl_device_id device = nullptr;
    err = FindDevice((unsigned)mode, &platform, &device);
    if (!checkErr(err, "clGetDeviceIDs, platforms")) return KQ_ERR_DEVICE;
    cl_uint dims = 0;
    size_t sizes[16] = {};
    err = clGetDeviceInfo(device, CL_DEVICE_MAX_WORK_ITEM_DIMENSIONS, sizeof dims, &dims, nullptr);
    if (!checkErr(err, "max_work_item_dimensions") || dims < 1 || dims > 16) return KQ_ERR_DEVICE;
    err = clGetDeviceInfo(device, CL_DEVICE_MAX_WORK_ITEM_SIZES, dims * sizeof(size_t), sizes, nullptr);
    if (!checkErr(err, "max_work_item_sizes")) return KQ_ERR_DEVICE;
    cl_int e;
    size_t g = GroupLimit(device, mode, &e);
    if (!checkErr(e, "max_work_group_size")) return KQ_ERR_DEVICE;
    // Capped at 256 whatever the device allows. Unlike generateKernelLocalSize, a failed group
    // query aborts here.
    g = std::min<size_t>(g, 256);

    LaunchObserver observer;
    {
        std::lock_guard<std::mutex> lock(s_launchMutex);
        // Copied so that a concurrent setLaunchObserver cannot change the callback partway through
        // a run.
        observer = s_launchObserver;
    }
    const double total = (double)width * (double)rows;
    double launched = 0.0;
    // One series of launches over columns [x0, x0 + gx) with local width lx.
    auto series = [&](size_t x0, size_t gx, size_t lx) -> int {
        // At least one row per launch: a budget below one row would otherwise never advance.
        const size_t R = std::max<size_t>(1, std::min<size_t>(rows, maxItems / gx));
        // For example, gx 768, maxItems 100000 and rows 300 give R = 130, so the launches cover
        // 130, 130 and 40 rows.
        for (size_t D = 0; D < rows; D += R) {
            const size_t n = std::min(R, rows - D);
            const size_t offset[2] = {x0, firstRow + D}, global[2] = {gx, n}, local[2] = {lx, 1};
            if (observer) observer(SLaunch{x0, firstRow + D, gx, n, lx});
            err = clEnqueueNDRangeKernel(q, kernel, 2, offset, global, local, 0, nullptr, nullptr);
            if (!checkErr(err, "clEnqueueNDRangeKernel")) return KQ_ERR_DEVICE;
            launched += (double)gx * (double)n;
            // Progress is launched items over all items, scaled into progressStart to
            // progressStart+progressDelta. With width 1000, rows 100, start 0.2, delta 0.5 and
            // 50000 items launched, it posts 0.45. The count includes the current launch before
            // its clFinish.
            if (category >= 0 && Clock::now() - lastPost >= std::chrono::milliseconds(100)) {
                lastPost = Clock::now();
                C_AddMessage(category, (float)(launched * progressDelta / total + progressStart));
            }
            err = clFinish(q);
            if (!checkErr(err, "clFinish")) return KQ_ERR_DEVICE;
        }
        return KQ_OK;
    };
    // For example, width 1000, sizes[0] 1024 and g 256 give lx 256 and gx 768. The remaining 232
    // columns run as groups of 232, which fit both limits since 232 is below lx.
    const size_t lx = std::max<size_t>(1, std::min<size_t>({sizes[0], g, (size_t)width}));
    const size_t gx = width / lx * lx;
    if (series(0, gx, lx) != KQ_OK) return KQ_ERR_DEVICE;
    if (gx < width && series(gx, width - gx, width - gx) != KQ_OK) return KQ_ERR_DEVICE;
    return KQ_OK;
}

// The error is kept in err. Allocation-type failures map to KQ_ERR_NOMEMORY and all others to
// KQ_ERR_DEVICE, and *out is nulled so callers can test it before release.
int OpenCLManager::createBuffer(cl_context ctx, cl_mem_flags flags, size_t bytes, void* host, cl_mem* out,
                                const char* what)
{
    *out = clCreateBuffer(ctx, flags, bytes, host, &err);
    if (checkErr(err, what)) return KQ_OK;
    *out = nullptr;
    return err == CL_MEM_OBJECT_ALLOCATION_FAILURE || err == CL_OUT_OF_RESOURCES || err == CL_OUT_OF_HOST_MEMORY ||
                   err == CL_INVALID_BUFFER_SIZE
               ? KQ_ERR_NOMEMORY
               : KQ_ERR_DEVICE;
}

// Also resets the roles to slot 0 as input and slot 1 as output.
void OpenCLManager::releasePersistentBuffers()
{
    for (int i = 0; i < 2; ++i) {
        if (m_devBuffer[i]) checkErr(clReleaseMemObject(m_devBuffer[i]), "clReleaseMemObject");
        m_devBuffer[i] = nullptr;
        m_devBufferBytes[i] = 0;
    }
    m_iDevIn = 0;
    m_iDevOut = 1;
}

// dev is filled from the current calc mode. Missing objects and a failed validation both give
// KQ_ERR_DEVICE, so callers cannot tell them apart.
int OpenCLManager::beginDeviceRun(const char* name, unsigned width, unsigned height, const float* source,
                                  const float* destination, unsigned sbpp, unsigned dbpp, const KQ_Params* params,
                                  SDeviceObjects* dev) const
{
    const unsigned mode = (unsigned)KQ_UI_GetCalcMode();
    dev->context = context(mode);
    dev->queue = queue(mode);
    dev->program = program(mode);
    if (!dev->context || !dev->queue || !dev->program) return KQ_ERR_DEVICE;
    // Wrong sizes or formats are refused by the processor road with their own codes.
    if (KQ_ValidateKernelRun(KQ_FindKernel(name), (int)width, (int)height, source, destination, (int)sbpp, (int)dbpp,
                             params) != KQ_OK)
        return KQ_ERR_DEVICE;
    return KQ_OK;
}

namespace {

// Sets the five arguments every twin takes: width, rows held by the buffers, input, output,
// parameter block.
cl_int SetArgs(cl_kernel k, int width, int rows, cl_mem in, cl_mem out, cl_mem params)
{
    // Stops at the first failing argument and returns its code; the order 0 to 4 must match the
    // kernel's parameter list.
    cl_int e = clSetKernelArg(k, 0, sizeof(int), &width);
    if (e == CL_SUCCESS) e = clSetKernelArg(k, 1, sizeof(int), &rows);
    if (e == CL_SUCCESS) e = clSetKernelArg(k, 2, sizeof(cl_mem), &in);
    if (e == CL_SUCCESS) e = clSetKernelArg(k, 3, sizeof(cl_mem), &out);
    if (e == CL_SUCCESS) e = clSetKernelArg(k, 4, sizeof(cl_mem), &params);
    return e;
}

}  // namespace

// Keeps two device buffers across calls, in slots chosen by m_iDevIn and m_iDevOut. With download
// false the output stays on the device and the roles swap, so a following run with upload false
// reads it as input: run A writes slot 1, then run B reads slot 1 and writes slot 0. Any failure
// and any download release both slots, so the next run uploads again.
int OpenCLManager::runDeviceFull(const char* name, unsigned width, unsigned height, float* source,
                                 float* destination, unsigned sbpp, unsigned dbpp, KQ_Params* params, int category,
                                 float progressStart, float progressDelta, bool upload, bool download)
{
    SDeviceObjects dev;
    const int ready = beginDeviceRun(name, width, height, source, destination, sbpp, dbpp, params, &dev);
    if (ready != KQ_OK) return ready;
    cl_context ctx = dev.context;
    cl_command_queue q = dev.queue;
    cl_program prog = dev.program;

    // Byte counts are taken in size_t, so the product of a large picture is not formed in unsigned
    // int.
    const size_t bytes[2] = {(size_t)width * height * sbpp, (size_t)width * height * dbpp};
    const int roles[2] = {m_iDevIn, m_iDevOut};
    bool created[2] = {false, false};
    for (int r = 0; r < 2; ++r) {
        const int i = roles[r];
        // A buffer of another picture size is replaced.
        if (m_devBuffer[i] && m_devBufferBytes[i] != bytes[r]) {
            checkErr(clReleaseMemObject(m_devBuffer[i]), "clReleaseMemObject");
            m_devBuffer[i] = nullptr;
        }
        if (!m_devBuffer[i]) {
            const int rc = createBuffer(ctx, CL_MEM_READ_WRITE, bytes[r], nullptr, &m_devBuffer[i], "clCreateBuffer");
            if (rc != KQ_OK) {
                // A failure drops both persistent buffers, including any result an earlier run
                // kept on the device.
                releasePersistentBuffers();
                return rc;
            }
            m_devBufferBytes[i] = bytes[r];
            created[r] = true;
        }
    }
    cl_mem in = m_devBuffer[m_iDevIn], out = m_devBuffer[m_iDevOut];
    // A fresh input buffer holds nothing yet, so it is filled even when the caller left the
    // previous result on the device.
    if (upload || created[0]) {
        err = clEnqueueWriteBuffer(q, in, CL_TRUE, 0, bytes[0], source, 0, nullptr, nullptr);
        if (!checkErr(err, "clEnqueueWriteBuffer")) {
            releasePersistentBuffers();
            return KQ_ERR_DEVICE;
        }
    }
    cl_mem pbuf = nullptr;
    // The parameter block is copied into the device buffer when it is created, so later changes to
    // params do not reach this run.
    int rc = createBuffer(ctx, CL_MEM_READ_ONLY | CL_MEM_COPY_HOST_PTR, sizeof(KQ_Params), params, &pbuf,
                          "clCreateBuffer");
    if (rc != KQ_OK) {
        releasePersistentBuffers();
        return rc;
    }
    cl_kernel kernel = clCreateKernel(prog, name, &err);
    if (!checkErr(err, "clCreateKernel")) {
        clReleaseMemObject(pbuf);
        releasePersistentBuffers();
        return KQ_ERR_DEVICE;
    }
    err = SetArgs(kernel, (int)width, (int)height, in, out, pbuf);
    rc = checkErr(err, "clSetKernelArg") ? KQ_OK : KQ_ERR_DEVICE;
    // Rows per launch come from the kernel's item budget, and progress is posted through category.
    if (rc == KQ_OK)
        rc = partitionLineKernel(kernel, 0, width, height, (unsigned)KQ_UI_getMaxPixelPerKernel(name, params), q,
                                 category, progressStart, progressDelta);
    if (rc == KQ_OK && download) {
        err = clEnqueueReadBuffer(q, out, CL_TRUE, 0, bytes[1], destination, 0, nullptr, nullptr);
        if (!checkErr(err, "clEnqueueReadBuffer")) rc = KQ_ERR_DEVICE;
    }
    // Waits for the queue before the kernel is released; errors here are printed but do not change
    // rc.
    checkErr(clFlush(q), "clFlush");
    checkErr(clFinish(q), "clFinish");
    checkErr(clReleaseKernel(kernel), "clReleaseKernel");
    if (download || rc != KQ_OK) {
        releasePersistentBuffers();
    } else {
        // The result stays on the device as the next run's input.
        std::swap(m_iDevIn, m_iDevOut);
    }
    // The parameter buffer lives for one run only.
    checkErr(clReleaseMemObject(pbuf), "clReleaseMemObject");
    return rc;
}

// Runs the kernel over stripes of 500 own rows, each uploaded with up to halo extra rows above and
// below, so device memory needs only bufRows rows. Each stripe's results are read into the shared
// update buffer and copied to destination only after all stripes succeed; a failure leaves
// destination untouched.
int OpenCLManager::runDeviceStriped(const char* name, unsigned width, unsigned height, float* source,
                                    float* destination, unsigned sbpp, unsigned dbpp, KQ_Params* params,
                                    int category, float progressStart, float progressDelta, int halo)
{
    SDeviceObjects dev;
    const int ready = beginDeviceRun(name, width, height, source, destination, sbpp, dbpp, params, &dev);
    if (ready != KQ_OK) return ready;
    cl_context ctx = dev.context;
    cl_command_queue q = dev.queue;
    cl_program prog = dev.program;
    if (halo < 0) halo = 0;
    const size_t total = (size_t)width * height * dbpp;
    // KQ_UpdateBuffer takes an int, so a result above INT32_MAX bytes is refused.
    if (total > (size_t)INT32_MAX) return KQ_ERR_NOMEMORY;
    unsigned char* collect = static_cast<unsigned char*>(KQ_UpdateBuffer((int)total));
    if (!collect) return KQ_ERR_NOMEMORY;

    // The rows the device buffers hold: a full stripe plus both halos, or the whole picture when
    // it is shorter.
    const size_t bufRows = std::min<size_t>((size_t)2 * halo + 500, height);
    const size_t inRow = (size_t)width * sbpp, outRow = (size_t)width * dbpp;
    cl_mem in = nullptr, out = nullptr, pbuf = nullptr;
    cl_kernel kernel = nullptr;
    int rc = createBuffer(ctx, CL_MEM_READ_ONLY, bufRows * inRow, nullptr, &in, "clCreateBuffer");
    if (rc == KQ_OK) rc = createBuffer(ctx, CL_MEM_WRITE_ONLY, bufRows * outRow, nullptr, &out, "clCreateBuffer");
    if (rc == KQ_OK) rc = createBuffer(ctx, CL_MEM_READ_ONLY, sizeof(KQ_Params), nullptr, &pbuf, "clCreateBuffer");
    if (rc == KQ_OK) {
        kernel = clCreateKernel(prog, name, &err);
        if (!checkErr(err, "clCreateKernel")) {
            kernel = nullptr;
            rc = KQ_ERR_DEVICE;
        }
    }
    const unsigned maxItems = (unsigned)KQ_UI_getMaxPixelPerKernel(name, params);
    const unsigned char* src = reinterpret_cast<const unsigned char*>(source);
    // The loop ends at the first failing step, since each step runs only while rc is KQ_OK.
    for (size_t E = 0; rc == KQ_OK && E < height; E += 500) {
        const size_t own = std::min<size_t>(500, height - E);
        // For height 1200 and halo 10, stripe 0 uploads rows 0 to 509, stripe 500 uploads rows 490
        // to 1009 (520 rows, the buffer size), and stripe 1000 uploads rows 990 to 1199. The
        // kernel starts at buffer row E - top, that is 0, 10 and 10.
        const size_t top = E > (size_t)halo ? E - halo : 0;
        // Clamped to the picture: the middle and last stripes never read past its end.
        const size_t bottom = std::min<size_t>(height, E + own + halo);
        const size_t up = bottom - top;
        err = clEnqueueWriteBuffer(q, in, CL_TRUE, 0, up * inRow, src + top * inRow, 0, nullptr, nullptr);
        if (!checkErr(err, "clEnqueueWriteBuffer")) rc = KQ_ERR_DEVICE;
        if (rc == KQ_OK) {
            // The parameter block is rewritten for every stripe, blocking, before the arguments
            // are set.
            err = clEnqueueWriteBuffer(q, pbuf, CL_TRUE, 0, sizeof(KQ_Params), params, 0, nullptr, nullptr);
            if (!checkErr(err, "clEnqueueWriteBuffer")) rc = KQ_ERR_DEVICE;
        }
        if (rc == KQ_OK) {
            // The kernel sees the stripe as a picture of up rows, halo rows included, so its reads
            // near the stripe edges find real neighbours.
            err = SetArgs(kernel, (int)width, (int)up, in, out, pbuf);
            if (!checkErr(err, "clSetKernelArg")) rc = KQ_ERR_DEVICE;
        }
        if (rc == KQ_OK)
            rc = partitionLineKernel(kernel, (unsigned)(E - top), width, (unsigned)own, maxItems, q, -1, 0, 0);
        if (rc == KQ_OK) {
            // Only the own rows are read back, starting past the top halo at buffer row E - top,
            // into their place in the collected picture.
            err = clEnqueueReadBuffer(q, out, CL_TRUE, (E - top) * outRow, own * outRow, collect + E * outRow, 0,
                                      nullptr, nullptr);
            if (!checkErr(err, "clEnqueueReadBuffer")) rc = KQ_ERR_DEVICE;
        }
        if (rc == KQ_OK) {
            checkErr(clFlush(q), "clFlush");
            err = clFinish(q);
            if (!checkErr(err, "clFinish")) rc = KQ_ERR_DEVICE;
        }
        if (rc == KQ_OK && category >= 0)
            C_AddMessage(category, progressStart + (float)(E + 500) * progressDelta / (float)height);
    }
    if (rc == KQ_OK) std::memcpy(destination, collect, total);
    // Every object created is released whether or not the run succeeded; a null marks one that was
    // never created.
    if (kernel) checkErr(clReleaseKernel(kernel), "clReleaseKernel");
    if (in) checkErr(clReleaseMemObject(in), "clReleaseMemObject");
    if (out) checkErr(clReleaseMemObject(out), "clReleaseMemObject");
    if (pbuf) checkErr(clReleaseMemObject(pbuf), "clReleaseMemObject");
    return rc;
}

// Refuses kernels the current mode cannot run, as deviceReady does, and posts no progress. A full
// run both uploads and downloads, so no buffer stays on the device afterwards.
int OpenCLManager::runOnDevice(const char* name, unsigned width, unsigned height, void* source, void* destination,
                               unsigned sbpp, unsigned dbpp, KQ_Params* params, bool striped, int halo)
{
    const KQ_KernelInfo* k = KQ_FindKernel(name);
    if (!k || !(k->flags & KQ_KF_DEVICE) || !program((unsigned)KQ_UI_GetCalcMode())) return KQ_ERR_DEVICE;
    if (striped)
        return runDeviceStriped(name, width, height, static_cast<float*>(source), static_cast<float*>(destination),
                                sbpp, dbpp, params, -1, 0, 0, halo);
    return runDeviceFull(name, width, height, static_cast<float*>(source), static_cast<float*>(destination), sbpp,
                         dbpp, params, -1, 0, 0, true, true);
}
