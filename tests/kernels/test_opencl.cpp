// OpenCL device road: local sizes, the benchmark's decision, "kernel.ini", and (only where an
// OpenCL platform with a processor device exists, PoCL in CI) the device set-up, the launch
// partition and every device twin against its processor kernel.
#include <gtest/gtest.h>

#include <QByteArray>
#include <QDir>
#include <QFile>
#include <QSettings>
#include <QTemporaryDir>

#include <CL/cl.h>

#include <algorithm>
#include <cstdlib>
#include <cstring>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include "kernels/KQ_calccl.h"
#include "kernels/colorspaces.h"
#include "kernels/openclmanager.h"
#include "testutil.h"

namespace {

OpenCLManager* Manager()
{
    kqtest::InitLibrary();
    return OpenCLManager::getInstance();
}

// ---------------------------------------------------------------------------------------
// Host-side pieces.

TEST(OpenCLLocalSize, LargestGroupDividingThePicture)
{
    size_t lx = 0, ly = 0;
    OpenCLManager::localSizeFor(1730, 1730, 1024, 1024, 256, &lx, &ly);
    EXPECT_EQ(lx, 173u);
    EXPECT_EQ(ly, 1u);
    OpenCLManager::localSizeFor(1730, 1730, 1024, 1024, 1, &lx, &ly);
    EXPECT_EQ(lx, 1u);
    EXPECT_EQ(ly, 1u);
    // 64 x 4 = 256 beats every 1-row group on a 64-wide picture; smaller ly first on ties.
    OpenCLManager::localSizeFor(64, 8, 1024, 1024, 256, &lx, &ly);
    EXPECT_EQ(lx * ly, 256u);
    EXPECT_EQ(ly, 4u);
    // Degenerate device limits give 1 x 1.
    OpenCLManager::localSizeFor(100, 100, 1024, 0, 256, &lx, &ly);
    EXPECT_EQ(lx * ly, 1u);
}

TEST(OpenCLBenchmark, DecisionAtTwoPercent)
{
    // (cpu + copy) / device: 0.99 keeps the device, 0.97 flags the processor.
    EXPECT_FALSE(OpenCLManager::processorFaster(0.99, 1.0, 0.0));
    EXPECT_TRUE(OpenCLManager::processorFaster(0.97, 1.0, 0.0));
    EXPECT_FALSE(OpenCLManager::processorFaster(0.5, 1.0, 0.49));
    EXPECT_FALSE(OpenCLManager::processorFaster(0.0, 0.0, 0.0));  // NaN ratio
    EXPECT_FALSE(OpenCLManager::processorFaster(1.0, 0.0, 0.0));  // infinite ratio
}

TEST(OpenCLInit, NoMemoryLimitNoDevice)
{
    OpenCLManager* m = Manager();
    KQ_UI_SetMaxMemAllocSize(KQ_CALCMODE_OCL_CPU, 0.0);
    KQ_UI_SetMaxMemAllocSize(KQ_CALCMODE_OCL_GPU, 0.0);
    EXPECT_EQ(m->init(KQ_CALCMODE_OCL_GPU), -1);
    EXPECT_EQ(m->program(KQ_CALCMODE_OCL_GPU), nullptr);
    EXPECT_EQ(m->context(KQ_CALCMODE_OCL_GPU), nullptr);
    // With the start-up limits a forced OpenCL mode still runs on the processor.
    KQ_UI_SetCalcForceMode(KQ_CALCMODE_OCL_CPU);
    std::vector<uint16_t> pic = kqtest::MakePicture(9, 7), out(pic.size());
    KQ_Params p{};
    p.kernel_exponent = 4;
    EXPECT_EQ(m->executeKernel("KQ_calcPixelNegative", 9, 7, (float*)pic.data(), (float*)out.data(), 6, 6, &p, -1, 0,
                               0, true, true),
              0);
    EXPECT_EQ(KQ_UI_GetCalcMode(), KQ_CALCMODE_CPU);
    KQ_UI_SetCalcForceMode(KQ_CALCMODE_CPU);
    for (size_t i = 0; i < pic.size(); ++i) ASSERT_EQ(out[i], 65535 - pic[i]);
}

// HOME in a temporary folder for one test.
class KernelIni : public ::testing::Test {
protected:
    void SetUp() override
    {
        Manager();
        m_OldHome = qgetenv("HOME");
        ASSERT_TRUE(m_Home.isValid());
        qputenv("HOME", m_Home.path().toLocal8Bit());
        SaveFlags();
    }
    void TearDown() override
    {
        qputenv("HOME", m_OldHome);
        RestoreFlags();
    }
    QString Path() const { return QString::fromStdString(OpenCLManager::kernelSettingsPath()); }
    void WriteFile(const QByteArray& text)
    {
        QDir().mkpath(m_Home.path() + "/Brivanto");
        QFile f(Path());
        ASSERT_TRUE(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
        f.write(text);
    }
    static std::vector<const KQ_KernelInfo*> Benchmarked()
    {
        std::vector<const KQ_KernelInfo*> rows;
        for (int i = 0; i < KQ_KernelCount(); ++i)
            if (KQ_KernelBenchFlag(KQ_KernelAt(i)->name)) rows.push_back(KQ_KernelAt(i));
        return rows;
    }
    void SaveFlags()
    {
        m_Saved.clear();
        for (auto* k : Benchmarked()) m_Saved.push_back(*KQ_KernelBenchFlag(k->name));
        m_iLoaded = forceCPU_KQ_loaded;
    }
    void RestoreFlags()
    {
        auto rows = Benchmarked();
        for (size_t i = 0; i < rows.size() && i < m_Saved.size(); ++i) *KQ_KernelBenchFlag(rows[i]->name) = m_Saved[i];
        forceCPU_KQ_loaded = m_iLoaded;
    }

    QTemporaryDir m_Home;
    QByteArray m_OldHome;
    std::vector<int> m_Saved;
    int m_iLoaded = 0;
};

TEST_F(KernelIni, PathInThePerUserFolder)
{
    EXPECT_EQ(Path(), m_Home.path() + "/Brivanto/kernel.ini");
}

TEST_F(KernelIni, RoundTripAndExpiry)
{
    OpenCLManager* m = OpenCLManager::getInstance();
    EXPECT_FALSE(m->kernelSpeedFromSettings());  // no file yet

    forceCPU_KQ_loaded = 0;
    *KQ_KernelBenchFlag("KQ_calcPixelSepia") = 1;
    *KQ_KernelBenchFlag("KQ_calcPixelHDRlinear") = 1;
    *KQ_KernelBenchFlag("KQ_calcPixelLocalWhitebalance") = 1;
    *KQ_KernelBenchFlag("KQ_calcPixelNegative") = 0;
    *KQ_KernelBenchFlag("KQ_calcPixelFastHDRabsdist") = 1;
    ASSERT_TRUE(m->kernelSpeedToSettings());
    {
        QSettings s(Path(), QSettings::IniFormat);
        // The load counter and one key a benchmarked row, each under the row's key.
        int keys = 1;
        for (const KQ_KernelInfo* k : Benchmarked()) {
            EXPECT_TRUE(s.contains(QString::fromLatin1(k->benchKey))) << k->benchKey;
            ++keys;
        }
        EXPECT_EQ(s.allKeys().size(), keys);
        EXPECT_EQ(s.value("forceCPU_KQ_calcPixelLocalWhiteBalance").toInt(), 1);
        EXPECT_EQ(s.value("forceCPU_KQ_calcPixelFastHDRabsdist").toInt(), 1);
        EXPECT_EQ(s.value("forceCPU_KQ_loaded").toInt(), 0);
    }

    *KQ_KernelBenchFlag("KQ_calcPixelSepia") = 0;
    *KQ_KernelBenchFlag("KQ_calcPixelHDRlinear") = 0;
    *KQ_KernelBenchFlag("KQ_calcPixelLocalWhitebalance") = 0;
    *KQ_KernelBenchFlag("KQ_calcPixelNegative") = 1;
    *KQ_KernelBenchFlag("KQ_calcPixelFastHDRabsdist") = 0;
    // 19 loads are served, the 20th finds the results expired and resets the counter.
    for (int n = 1; n <= 19; ++n) {
        ASSERT_TRUE(m->kernelSpeedFromSettings()) << "load " << n;
        EXPECT_EQ(forceCPU_KQ_loaded, n);
        EXPECT_EQ(QSettings(Path(), QSettings::IniFormat).value("forceCPU_KQ_loaded").toInt(), n);
    }
    EXPECT_EQ(*KQ_KernelBenchFlag("KQ_calcPixelSepia"), 1);
    EXPECT_EQ(*KQ_KernelBenchFlag("KQ_calcPixelHDRlinear"), 1);
    EXPECT_EQ(*KQ_KernelBenchFlag("KQ_calcPixelLocalWhitebalance"), 1);
    EXPECT_EQ(*KQ_KernelBenchFlag("KQ_calcPixelNegative"), 0);
    EXPECT_EQ(*KQ_KernelBenchFlag("KQ_calcPixelFastHDRabsdist"), 0);  // never read back

    *KQ_KernelBenchFlag("KQ_calcPixelSepia") = 0;
    EXPECT_FALSE(m->kernelSpeedFromSettings());
    EXPECT_EQ(forceCPU_KQ_loaded, 0);
    EXPECT_EQ(*KQ_KernelBenchFlag("KQ_calcPixelSepia"), 0);  // no flag read on expiry
    // Nothing written on expiry: the file still says 19.
    EXPECT_EQ(QSettings(Path(), QSettings::IniFormat).value("forceCPU_KQ_loaded").toInt(), 19);
}

TEST_F(KernelIni, CounterEdges)
{
    OpenCLManager* m = OpenCLManager::getInstance();
    WriteFile("[General]\nforceCPU_KQ_loaded=18\nforceCPU_KQ_calcPixelSharpen=1\n");
    EXPECT_TRUE(m->kernelSpeedFromSettings());
    EXPECT_EQ(forceCPU_KQ_loaded, 19);
    EXPECT_EQ(*KQ_KernelBenchFlag("KQ_calcPixelSharpen"), 1);
    EXPECT_EQ(*KQ_KernelBenchFlag("KQ_calcPixelSepia"), 0);  // missing keys read as 0

    WriteFile("[General]\nforceCPU_KQ_loaded=19\n");
    EXPECT_FALSE(m->kernelSpeedFromSettings());
    EXPECT_EQ(forceCPU_KQ_loaded, 0);
}

// The file comes from disk: junk must neither crash nor wrap the counter.
TEST_F(KernelIni, JunkIsHarmless)
{
    OpenCLManager* m = OpenCLManager::getInstance();
    const char* cases[] = {
        "[General]\nforceCPU_KQ_loaded=-5\nforceCPU_KQ_calcPixelSepia=banana\n",
        "[General]\nforceCPU_KQ_loaded=4294967295\n",
        "[General]\nforceCPU_KQ_loaded=99999999999999999999999\nforceCPU_KQ_calcPixelSepia=7\n",
        "\x01\x02\xff\xfe garbage without a section = = =\n[[[\n",
        "",
    };
    for (const char* text : cases) {
        *KQ_KernelBenchFlag("KQ_calcPixelSepia") = 0;
        WriteFile(QByteArray(text));
        const bool loaded = m->kernelSpeedFromSettings();
        EXPECT_GE(forceCPU_KQ_loaded, 0) << text;
        EXPECT_LE(forceCPU_KQ_loaded, 19) << text;
        if (loaded) {
            EXPECT_EQ(forceCPU_KQ_loaded, 1) << text;  // an unreadable counter counts as 0
            EXPECT_TRUE(*KQ_KernelBenchFlag("KQ_calcPixelSepia") == 0 || *KQ_KernelBenchFlag("KQ_calcPixelSepia") == 1) << text;
        }
    }
}

// ---------------------------------------------------------------------------------------
// Device: skipped where no OpenCL platform offers a processor device.

bool HasProcessorDevice()
{
    cl_platform_id platforms[2];
    cl_uint n = 0;
    if (clGetPlatformIDs(2, platforms, &n) != CL_SUCCESS || n == 0) return false;
    for (cl_uint i = 0; i < std::min<cl_uint>(n, 2); ++i) {
        cl_device_id d;
        cl_uint nd = 0;
        if (clGetDeviceIDs(platforms[i], CL_DEVICE_TYPE_CPU, 1, &d, &nd) == CL_SUCCESS && nd > 0) return true;
    }
    return false;
}

class Device : public ::testing::Test {
protected:
    static void SetUpTestSuite()
    {
        s_bReady = false;
        if (!HasProcessorDevice()) return;
        OpenCLManager* m = Manager();
        if (m->setMaxMemAllocSize(KQ_CALCMODE_OCL_CPU) != 0) return;
        s_dLimit = KQ_UI_GetMaxMemAllocSize(KQ_CALCMODE_OCL_CPU);
        s_bReady = s_dLimit > 0 && m->init(KQ_CALCMODE_OCL_CPU) == 0;
    }
    void SetUp() override
    {
        if (!HasProcessorDevice()) GTEST_SKIP() << "no OpenCL platform with a processor device";
        ASSERT_TRUE(s_bReady) << "the processor device was found but could not be set up";
        KQ_UI_SetMaxMemAllocSize(KQ_CALCMODE_OCL_CPU, s_dLimit);
        KQ_UI_SetCalcMode(KQ_CALCMODE_OCL_CPU);
        ASSERT_EQ(KQ_UI_GetCalcMode(), KQ_CALCMODE_OCL_CPU);
    }
    void TearDown() override
    {
        KQ_UI_SetCalcMode(KQ_CALCMODE_CPU);
        KQ_UI_SetCalcForceMode(KQ_CALCMODE_CPU);
    }
    static OpenCLManager* M() { return OpenCLManager::getInstance(); }

    static bool s_bReady;
    static double s_dLimit;
};
bool Device::s_bReady = false;
double Device::s_dLimit = 0;

TEST_F(Device, LimitAndProgram)
{
    EXPECT_GT(s_dLimit, 1e6);
    EXPECT_NE(M()->program(KQ_CALCMODE_OCL_CPU), nullptr);
    EXPECT_NE(M()->queue(KQ_CALCMODE_OCL_CPU), nullptr);
    size_t lx = 0, ly = 0;
    M()->generateKernelLocalSize(1730, 1730, &lx, &ly);
    EXPECT_EQ(1730 % lx, 0u);
    EXPECT_EQ(1730 % ly, 0u);
    EXPECT_GT(lx * ly, 1u);  // the group limit is read in full width
}

// The registry's device rows and the program's kernels are the same set.
TEST_F(Device, RegistryRowsMatchTheProgram)
{
    size_t size = 0;
    cl_program prog = M()->program(KQ_CALCMODE_OCL_CPU);
    ASSERT_EQ(clGetProgramInfo(prog, CL_PROGRAM_KERNEL_NAMES, 0, nullptr, &size), CL_SUCCESS);
    std::string names(size, '\0');
    ASSERT_EQ(clGetProgramInfo(prog, CL_PROGRAM_KERNEL_NAMES, size, names.data(), nullptr), CL_SUCCESS);
    names.resize(std::strlen(names.c_str()));
    std::set<std::string> program, registry;
    std::stringstream ss(names);
    for (std::string n; std::getline(ss, n, ';');) program.insert(n);
    for (int i = 0; i < KQ_KernelCount(); ++i)
        if (KQ_KernelAt(i)->flags & KQ_KF_DEVICE) registry.insert(KQ_KernelAt(i)->name);
    EXPECT_EQ(program, registry);
    EXPECT_GE(registry.size(), 10u);
}

// A failed build is a failure in every mode and leaves no program behind.
TEST_F(Device, InitWithoutLimitFails)
{
    KQ_UI_SetMaxMemAllocSize(KQ_CALCMODE_OCL_GPU, 0.0);
    EXPECT_EQ(M()->init(KQ_CALCMODE_OCL_GPU), -1);
    EXPECT_EQ(M()->program(KQ_CALCMODE_OCL_GPU), nullptr);
}

// Each work item counts its visits.
const char* kCoverSource = R"(
__kernel void cover(__global uint* counts, int width)
{
    atomic_inc(&counts[get_global_id(1) * width + get_global_id(0)]);
}
)";

TEST_F(Device, PartitionCoversEachPixelOnce)
{
    cl_context ctx = M()->context(KQ_CALCMODE_OCL_CPU);
    cl_command_queue q = M()->queue(KQ_CALCMODE_OCL_CPU);
    cl_int e;
    cl_program prog = clCreateProgramWithSource(ctx, 1, &kCoverSource, nullptr, &e);
    ASSERT_EQ(e, CL_SUCCESS);
    ASSERT_EQ(clBuildProgram(prog, 0, nullptr, nullptr, nullptr, nullptr), CL_SUCCESS);
    cl_kernel k = clCreateKernel(prog, "cover", &e);
    ASSERT_EQ(e, CL_SUCCESS);

    struct Case {
        unsigned width, totalRows, firstRow, rows, maxItems;
    };
    const Case cases[] = {
        {1000, 40, 3, 31, 8192},  // 768-wide then 232-wide launches
        {1, 9, 0, 9, 5},
        {257, 13, 2, 11, 100},    // budget below one row: one row a launch
        {1730, 7, 0, 7, 1730 * 3},
        {64, 5, 4, 1, 1 << 20},
    };
    for (const Case& c : cases) {
        std::vector<cl_uint> counts((size_t)c.width * c.totalRows, 0);
        cl_mem buf = clCreateBuffer(ctx, CL_MEM_READ_WRITE | CL_MEM_COPY_HOST_PTR, counts.size() * sizeof(cl_uint),
                                    counts.data(), &e);
        ASSERT_EQ(e, CL_SUCCESS);
        int w = (int)c.width;
        ASSERT_EQ(clSetKernelArg(k, 0, sizeof buf, &buf), CL_SUCCESS);
        ASSERT_EQ(clSetKernelArg(k, 1, sizeof w, &w), CL_SUCCESS);
        std::vector<OpenCLManager::SLaunch> launches;
        OpenCLManager::setLaunchObserver([&](const OpenCLManager::SLaunch& l) { launches.push_back(l); });
        EXPECT_EQ(M()->partitionLineKernel(k, c.firstRow, c.width, c.rows, c.maxItems, q, -1, 0, 0), 0);
        OpenCLManager::setLaunchObserver(nullptr);
        ASSERT_EQ(clEnqueueReadBuffer(q, buf, CL_TRUE, 0, counts.size() * sizeof(cl_uint), counts.data(), 0, nullptr,
                                      nullptr),
                  CL_SUCCESS);
        clReleaseMemObject(buf);
        for (unsigned y = 0; y < c.totalRows; ++y)
            for (unsigned x = 0; x < c.width; ++x) {
                const cl_uint want = y >= c.firstRow && y < c.firstRow + c.rows ? 1 : 0;
                ASSERT_EQ(counts[(size_t)y * c.width + x], want) << c.width << " wide, pixel " << x << "," << y;
            }
        for (const auto& l : launches) {
            EXPECT_EQ(l.globalX % l.localX, 0u);
            EXPECT_LE(l.offsetX + l.globalX, c.width);
            EXPECT_LE(l.localX, 256u);
            EXPECT_GE(l.globalY, 1u);
        }
        if (c.width == 1000 && launches.front().localX == 256) {
            EXPECT_EQ(launches.front().globalX, 768u);
            EXPECT_EQ(launches.back().globalX, 232u);
            EXPECT_EQ(launches.back().localX, 232u);
        }
    }
    clReleaseKernel(k);
    clReleaseProgram(prog);
}

// ---------------------------------------------------------------------------------------
// Twins against their processor kernels.

// The controls each twin is compared with; its tolerance is its registry row's. Tolerances in
// 16-bit steps: 0 for integer kernels and for results that pass through an integer curve; 1 for
// float formulas (single-precision library functions of the device may differ in the last
// place); up to 3, and 8 on the steep test curve, where a table index of the processor (mask or
// tone curve over the luminance) moves by one step.
struct STwin {
    const char* name;
    bool whole;     // needs the whole picture (no stripes)
    void (*controls)(KQ_Params&);
    const char* variant = "";  // tells a second row of the same kernel apart
    int halo = 5;              // rows of the neighbours each stripe gets
};

// A mask curve that is not flat: knots at 0, 0.2, ... 1 with rising and falling values.
void Knots(KQ_Params& p, int slot)
{
    const float y[6] = {0.1f, 0.8f, 0.3f, 1.0f, 0.6f, 0.9f};
    for (int i = 0; i < 6; ++i) {
        p.p[slot][2 * i] = 0.2f * (float)i;
        p.p[slot][2 * i + 1] = y[i];
    }
}

void Mid(KQ_Params& p)
{
    for (int i = 0; i < 9; ++i) p.p[i][0] = 0.5f;
}

// A bilateral weight walk: radius 5 in steps of 2 over a superquadric outline, a bright
// day-night centre and a steep bilateral power.
void WeightWalk(KQ_Params& p)
{
    Mid(p);
    p.p[0][0] = 0.2f;
    p.p[1][0] = 0.3f;
    p.p[2][0] = 0.45f;
    p.p[3][0] = 0.6f;
    p.p[5][0] = 0.9f;
    p.loopstep = 1;
    p.cpu_loopstep_mulitplier = 4.0f;
    OpenCLManager::getInstance()->setKernelSuperquadricTable(5, &p);
}

const STwin s_Twins[] = {
    {"KQ_calcPixelNegative", false, [](KQ_Params&) {}},
    {"KQ_calcPixelXFlip", false, [](KQ_Params&) {}},
    {"KQ_calcPixelYFlip", true, [](KQ_Params&) {}},
    {"KQ_calcPixelbwpoint", false, [](KQ_Params& p) { p.lummin = 0.13f; p.lummax = 0.71f; }},
    {"KQ_calcPixelautomaticbwpoint", false, [](KQ_Params& p) { p.lummin = 0.2f; p.lummax = 0.2f; }},
    {"KQ_calcPixelmanualbwpoint", false, [](KQ_Params& p) { p.p[0][0] = 0.3f; p.p[1][0] = 0.4f; }},
    {"KQ_calcPixelHDRaverage", false, [](KQ_Params& p) { p.p[2][0] = 0.37f; }},
    {"KQ_calcPixelFastHDRentropy", false, [](KQ_Params& p) { Mid(p); p.p[5][0] = 0.8f; p.p[3][0] = 0.3f; }},
    {"KQ_calcPixelFastHDRdistance", false, [](KQ_Params& p) { Mid(p); p.p[1][0] = 0.2f; p.p[5][0] = 1.2f; }},
    {"KQ_calcPixelFastHDRabsdist", false, [](KQ_Params& p) { Mid(p); p.p[3][0] = 0.7f; p.p[5][0] = 0.9f; }},
    {"KQ_calcPixelFastHDRrgrbgb", false, [](KQ_Params& p) { Mid(p); p.p[1][0] = 0.35f; p.p[5][0] = 1.1f; }},
    // A radius of 5 walked in steps of 2 with a superquadric outline.
    {"KQ_calcPixelHDRlinear", false, [](KQ_Params& p) {
         Mid(p); p.p[0][0] = 0.2f; p.p[1][0] = 0.3f; p.p[5][0] = 0.9f; p.loopstep = 1;
         p.cpu_loopstep_mulitplier = 4.0f; OpenCLManager::getInstance()->setKernelSuperquadricTable(5, &p); }},
    {"KQ_calcPixelHDRlumentropy", false, WeightWalk},
    {"KQ_calcPixelHDRlumrgb", false, WeightWalk},
    {"KQ_calcPixelHDRsatlig", false, WeightWalk},
    {"KQ_calcPixelHDRquadriclinear", false, WeightWalk},
    {"KQ_calcPixelHDRloglinear", false, WeightWalk},
    // The plain 3 x 3 block of the default radius.
    {"KQ_calcPixelHDRlumentropy", false, [](KQ_Params& p) { Mid(p); p.p[0][0] = 0.02f; p.p[1][0] = 0.7f; }, "Block3"},
    // Radius 3 (7 over 2 passes; a separate destination takes one pass), then radius 12.
    {"KQ_calcPixelHDRlinBlurHorVer", false, [](KQ_Params& p) { p.p[0][0] = 7.0f; p.p[1][0] = 2.0f; }},
    {"KQ_calcPixelHDRlinBlurHorVer", false, [](KQ_Params& p) { p.p[0][0] = 12.0f; p.p[1][0] = 1.0f; }, "Wide", 12},
    {"KQ_calcPixelSepia", false, [](KQ_Params& p) { Knots(p, 0); p.p[1][2] = 0.9f; p.p[1][3] = 0.6f; p.p[1][4] = 0.2f; }},
    {"KQ_calcPixelColorSolarize", false, [](KQ_Params& p) { p.p[0][0] = 0.37f; }},
    {"KQ_calcPixelWhitebalance", false, [](KQ_Params& p) { p.p[0][2] = 0.9f; p.p[0][3] = 0.4f; p.p[0][4] = 0.1f; }},
    {"KQ_calcPixelColorTint", false, [](KQ_Params& p) { p.p[0][0] = 0.4f; Knots(p, 1); }},
    {"KQ_calcPixelColorTemperature", false, [](KQ_Params& p) { p.p[0][0] = 0.62f; Knots(p, 1); }},
    {"KQ_calcPixelColorTemperature", false, [](KQ_Params& p) {
         p.p[0][0] = 0.1f;
         for (int i = 0; i < 6; ++i) p.p[1][2 * i] = 0.2f * (float)i, p.p[1][2 * i + 1] = 0.75f; }, "FlatMask"},
    {"KQ_calcPixelDaytime", false, [](KQ_Params& p) { p.p[0][0] = 0.3f; Knots(p, 1); }},
    {"KQ_calcPixelDaytime", false, [](KQ_Params& p) { p.p[0][0] = 0.8f; Knots(p, 1); }, "Evening"},
    {"KQ_calcPixelColorPalette", false, [](KQ_Params& p) {
         const float s[8] = {0.9f, 0.2f, 0.7f, 0.35f, 0.6f, 0.1f, 0.8f, 0.4f};
         for (int i = 0; i < 8; ++i) p.p[i][0] = s[i]; }},
    {"KQ_calcPixelReExposePicture", false, [](KQ_Params& p) { p.p[0][0] = 0.3f; p.p[1][0] = 0.8f; }},
    {"KQ_calcPixelReExposePicture", false, [](KQ_Params& p) { p.p[0][0] = 0.9f; p.p[1][0] = 0.15f; }, "Brighter"},
    {"KQ_calcPixelSyntheticExposePicture", false, [](KQ_Params& p) { p.p[0][0] = 0.85f; }},
    {"KQ_calcPixelSyntheticExposePicture", false, [](KQ_Params& p) { p.p[0][0] = 0.2f; }, "Darker"},
    // ProPhoto (D50) to sRGB (D65) adapts the white; Adobe RGB to sRGB (both D65) does not.
    {"KQ_calcPixelColorSpaceConversion", false, [](KQ_Params& p) {
         std::memcpy(p.p[3], ColorSpacesRGBXYZ[2], sizeof(float) * 9);
         std::memcpy(p.p[4], ColorSpacesXYZRGB[0], sizeof(float) * 9); }},
    {"KQ_calcPixelColorSpaceConversion", false, [](KQ_Params& p) {
         std::memcpy(p.p[3], ColorSpacesRGBXYZ[1], sizeof(float) * 9);
         std::memcpy(p.p[4], ColorSpacesXYZRGB[0], sizeof(float) * 9); }, "SameWhite"},
    {"KQ_calcPixelGammaColor", false, [](KQ_Params& p) { p.p[0][0] = 0.2f; p.p[1][0] = 0.5f; p.p[2][0] = 0.9f; }},
    {"KQ_calcPixelColorBalance", false, [](KQ_Params& p) { p.p[0][0] = 0.3f; p.p[1][0] = 0.6f; p.p[2][0] = 0.8f; }},
    {"KQ_calcPixelDeNoiseMedian", false, [](KQ_Params& p) { p.p[0][0] = 0.8f; Knots(p, 1); }},
    {"KQ_calcPixelDeNoiseMinMax", false, [](KQ_Params& p) { p.p[0][0] = 0.6f; Knots(p, 1); }},
    {"KQ_calcPixelDeNoiseAverage", false, [](KQ_Params& p) { p.p[0][0] = 0.45f; Knots(p, 1); }},
    {"KQ_calcPixelSubDeNoiseAverage", false, [](KQ_Params& p) { p.p[0][0] = 0.7f; p.p[1][0] = 0.4f; }},
    // A radius of 5 over a superquadric outline.
    {"KQ_calcPixelDeNoiseVariance", false, [](KQ_Params& p) {
         p.p[0][0] = 0.2f; p.p[1][0] = 0.6f; Knots(p, 2); OpenCLManager::getInstance()->setKernelSuperquadricTable(5, &p); }},
    {"KQ_calcPixelGradationLagrange", false, [](KQ_Params& p) { Knots(p, 0); }},
    {"KQ_calcPixelBasicTools", false, [](KQ_Params& p) {
         p.p[0][0] = 0.6f; p.p[1][0] = 0.7f; p.p[2][0] = 0.3f; Knots(p, 3); }},
    {"KQ_calcPixelGreyscale", false, [](KQ_Params& p) {
         const float s[6] = {0.1f, 0.9f, 0.4f, 0.6f, 0.2f, 0.8f};
         for (int i = 0; i < 6; ++i) p.p[i][0] = s[i]; }},
    {"KQ_calcPixelPosterize", false, [](KQ_Params& p) { p.p[0][0] = 0.35f; }},
    {"KQ_calcPixelColorIntensity", false, [](KQ_Params& p) { p.p[0][0] = 0.7f; Knots(p, 1); }},
    {"KQ_calcPixelSinCity", false, [](KQ_Params& p) {
         Knots(p, 0); p.p[1][2] = 0.9f; p.p[1][3] = 0.2f; p.p[1][4] = 0.1f; }},
    {"KQ_calcPixelInvSinCity", false, [](KQ_Params& p) {
         Knots(p, 0); p.p[1][2] = 0.1f; p.p[1][3] = 0.3f; p.p[1][4] = 0.9f; }},
    {"KQ_calcPixelBleachBypass", false, [](KQ_Params& p) { p.p[0][0] = 0.6f; p.p[1][0] = 0.3f; Knots(p, 2); }},
    {"KQ_calcPixelLightShadow", false, [](KQ_Params& p) {
         p.p[0][0] = 0.4f; p.p[1][0] = 0.2f; p.p[2][0] = 0.7f; p.p[3][0] = 0.3f; }},
    {"KQ_calcPixelColorLightShadow", false, [](KQ_Params& p) { p.p[0][0] = 0.8f; p.p[1][0] = 0.3f; }},
    {"KQ_calcPixelHSL", false, [](KQ_Params& p) {
         p.p[0][0] = 0.7f; p.p[1][0] = 0.4f; p.p[2][0] = 0.55f; Knots(p, 3); }},
    {"KQ_calcPixelHueShift", false, [](KQ_Params& p) {
         const float s[6] = {0.2f, 0.8f, 0.45f, 0.6f, 0.1f, 0.9f};
         for (int i = 0; i < 6; ++i) p.p[i][0] = s[i]; }},
    {"KQ_calcPixelHueExpose", false, [](KQ_Params& p) {
         const float s[6] = {0.9f, 0.1f, 0.7f, 0.3f, 0.6f, 0.2f};
         for (int i = 0; i < 6; ++i) p.p[i][0] = s[i]; }},
};

std::string Name(const ::testing::TestParamInfo<STwin>& info)
{
    return std::string(info.param.name + 12) + info.param.variant;
}

class DeviceTwin : public Device, public ::testing::WithParamInterface<STwin> {
protected:
    void SetUp() override { Device::SetUp(); }
};

KQ_Params TwinParams(const STwin& t)
{
    KQ_Params p{};
    p.lumr = 0.299f;
    p.lumg = 0.587f;
    p.lumb = 0.114f;
    p.lummin = 0.0f;
    p.lummax = 1.0f;
    p.previewscalingfactor = 1.0f;
    p.kernel_exponent = 4.0f;
    p.unit_kernel_multiplier = 0.5f;
    p.loopstep = 1;
    OpenCLManager::getInstance()->setKernelSuperquadricTable(1, &p);
    t.controls(p);
    return p;
}

std::vector<uint16_t> OnProcessor(const STwin& t, int w, int h, const std::vector<uint16_t>& pic, int dbpp)
{
    const KQ_KernelInfo* k = KQ_FindKernel(t.name);
    std::vector<uint16_t> out((size_t)w * h * dbpp / 2, 0);
    std::vector<uint16_t> in = pic;
    KQ_Params p = TwinParams(t);
    EXPECT_EQ(KQ_UI_executeKernel(t.name, w, h, in.data(), out.data(), k->srcBpp, k->dstBpp, &p, -1, 0, 0), 0);
    return out;
}

void ExpectNear(const std::vector<uint16_t>& want, const std::vector<uint16_t>& got, int tol, const char* what)
{
    ASSERT_EQ(want.size(), got.size());
    int worst = 0;
    size_t at = 0;
    for (size_t i = 0; i < want.size(); ++i) {
        const int d = std::abs((int)want[i] - (int)got[i]);
        if (d > worst) worst = d, at = i;
    }
    EXPECT_LE(worst, tol) << what << ": value " << at << " is " << got[at] << ", processor " << want[at];
}

TEST_P(DeviceTwin, MatchesProcessorWholeAndStriped)
{
    const STwin& t = GetParam();
    const KQ_KernelInfo* k = KQ_FindKernel(t.name);
    ASSERT_NE(k, nullptr);
    ASSERT_TRUE(k->flags & KQ_KF_DEVICE);
    // Odd widths; 1013 rows make the last stripe 13 rows short.
    const int sizes[][2] = {{37, 29}, {1, 7}, {131, 1013}};
    for (const auto& s : sizes) {
        const int w = s[0], h = s[1];
        const std::vector<uint16_t> pic = kqtest::MakePicture(w, h, 7);
        const std::vector<uint16_t> want = OnProcessor(t, w, h, pic, k->dstBpp);
        for (int striped = 0; striped < 2; ++striped) {
            if (striped && t.whole) continue;
            std::vector<uint16_t> in = pic, got(want.size(), 0xBEEF);
            KQ_Params p = TwinParams(t);
            ASSERT_EQ(M()->runOnDevice(t.name, w, h, in.data(), got.data(), k->srcBpp, k->dstBpp, &p, striped != 0, t.halo),
                      0)
                << w << "x" << h;
            std::string what = std::to_string(w) + "x" + std::to_string(h) + (striped ? " striped" : " whole");
            ExpectNear(want, got, k->deviceTolerance, what.c_str());
        }
    }
}

INSTANTIATE_TEST_SUITE_P(Twins, DeviceTwin, ::testing::ValuesIn(s_Twins), Name);

// Every row that claims an OpenCL twin is compared above, and every compared kernel claims one.
TEST(DeviceTwinTable, CoversEveryTwinOfTheRegistry)
{
    std::set<std::string> compared;
    for (const STwin& t : s_Twins) {
        const KQ_KernelInfo* k = KQ_FindKernel(t.name);
        ASSERT_NE(k, nullptr) << t.name;
        EXPECT_TRUE(k->flags & KQ_KF_DEVICE) << t.name << " has no twin in its row";
        compared.insert(t.name);
    }
    for (int i = 0; i < KQ_KernelCount(); ++i) {
        const KQ_KernelInfo* k = KQ_KernelAt(i);
        if (k->flags & KQ_KF_DEVICE) {
            EXPECT_TRUE(compared.count(k->name)) << k->name << " has a twin but no comparison";
            EXPECT_GE(k->deviceTolerance, 0) << k->name;
        }
    }
}

// The execution front takes the device road in an OpenCL mode and the processor road for a
// kernel without a twin; both give the processor's bytes.
TEST_F(Device, FrontChoosesTheRoad)
{
    const int w = 53, h = 1201;
    const std::vector<uint16_t> pic = kqtest::MakePicture(w, h, 3);
    KQ_UI_SetCalcForceMode(KQ_CALCMODE_OCL_CPU);
    struct Case {
        const char* name;
        double limit;  // a tiny limit sends the picture down the striped road
    } cases[] = {{"KQ_calcPixelNegative", 0}, {"KQ_calcPixelNegative", 1.0}, {"KQ_calcPixelSepia", 0}};
    for (const Case& c : cases) {
        KQ_UI_SetMaxMemAllocSize(KQ_CALCMODE_OCL_CPU, c.limit > 0 ? c.limit : s_dLimit);
        KQ_Params p{};
        p.lumr = 0.3f;
        p.lumg = 0.59f;
        p.lumb = 0.11f;
        p.kernel_exponent = 4;
        p.previewscalingfactor = 1;
        for (int i = 0; i < 6; ++i) p.p[1][2 * i] = p.p[1][2 * i + 1] = 0.2f * (float)i;
        KQ_Params cpuParams = p;
        std::vector<uint16_t> in = pic, got(pic.size()), want(pic.size());
        ASSERT_EQ(M()->executeKernel(c.name, w, h, (float*)in.data(), (float*)got.data(), 6, 6, &p, -1, 0, 0, true,
                                     true),
                  0);
        std::vector<uint16_t> in2 = pic;
        ASSERT_EQ(KQ_UI_executeKernel(c.name, w, h, in2.data(), want.data(), 6, 6, &cpuParams, -1, 0, 0), 0);
        EXPECT_EQ(got, want) << c.name << " limit " << c.limit;
    }
    KQ_UI_SetMaxMemAllocSize(KQ_CALCMODE_OCL_CPU, s_dLimit);
}

// Both device roads first check a run as the processor road would: one it would refuse is a
// device failure, so the front falls back and the processor road answers with its own code;
// nothing is written.
TEST_F(Device, BothRoadsRefuseARunTheProcessorWouldRefuse)
{
    static_assert(KQ_ERR_DEVICE == -6 && KQ_ERR_NODEVICE == -1, "the device codes keep their values");
    const int w = 31, h = 17;
    const std::vector<uint16_t> pic = kqtest::MakePicture(w, h * 2, 7);  // room for 8 bytes a pixel
    const struct {
        const char* what;
        int height;
        unsigned sbpp, dbpp;
    } cases[] = {{"source bytes a pixel", h, 8, 6}, {"destination bytes a pixel", h, 6, 8}, {"no rows", 0, 6, 6}};
    for (const auto& c : cases)
        for (const bool striped : {false, true}) {
            SCOPED_TRACE(std::string(c.what) + (striped ? ", striped" : ", whole"));
            KQ_Params p{};
            p.kernel_exponent = 4;
            std::vector<uint16_t> in = pic, out(pic.size(), 0xBEEF);
            EXPECT_EQ(M()->runOnDevice("KQ_calcPixelNegative", w, c.height, in.data(), out.data(), c.sbpp, c.dbpp, &p,
                                       striped, 0),
                      KQ_ERR_DEVICE);
            EXPECT_EQ(out, std::vector<uint16_t>(pic.size(), 0xBEEF));
            EXPECT_EQ(in, pic);
        }
}

// A result left on the device is the next run's input; a picture of another size gets new
// persistent buffers.
TEST_F(Device, PersistentBuffersChainAndResize)
{
    KQ_UI_SetCalcForceMode(KQ_CALCMODE_OCL_CPU);
    const std::vector<uint16_t> small = kqtest::MakePicture(11, 9, 5), large = kqtest::MakePicture(67, 45, 6);
    std::vector<uint16_t> in = small, out(small.size(), 0);
    KQ_Params p{};
    p.kernel_exponent = 4;
    // Negative twice with the result kept on the device: the picture itself.
    ASSERT_EQ(M()->executeKernelFull("KQ_calcPixelNegative", 11, 9, (float*)in.data(), (float*)out.data(), 6, 6, &p,
                                     -1, 0, 0, true, false),
              0);
    ASSERT_EQ(M()->executeKernelFull("KQ_calcPixelNegative", 11, 9, (float*)in.data(), (float*)out.data(), 6, 6, &p,
                                     -1, 0, 0, false, true),
              0);
    EXPECT_EQ(out, small);

    // Keep a small result on the device, then run a larger picture.
    ASSERT_EQ(M()->executeKernelFull("KQ_calcPixelNegative", 11, 9, (float*)in.data(), (float*)out.data(), 6, 6, &p,
                                     -1, 0, 0, true, false),
              0);
    std::vector<uint16_t> in2 = large, out2(large.size(), 0);
    ASSERT_EQ(M()->executeKernelFull("KQ_calcPixelNegative", 67, 45, (float*)in2.data(), (float*)out2.data(), 6, 6,
                                     &p, -1, 0, 0, true, true),
              0);
    for (size_t i = 0; i < large.size(); ++i) ASSERT_EQ(out2[i], 65535 - large[i]) << i;
}

}  // namespace

namespace {

// The whole benchmark on the processor device: every measured kernel gets a flag of 0 or 1, a
// kernel without a device twin is processor-only, the two flip flags keep what was loaded, and
// OpenCL stays allowed afterwards. Which road wins is timing and is not checked.
TEST_F(Device, CompareKernelSpeedsSetsEveryMeasuredFlag)
{
    const char* measured[] = {
        "KQ_calcPixelReExposePicture", "KQ_calcPixelSyntheticExposePicture", "KQ_calcPixelmanualbwpoint",
        "KQ_calcPixelBasicTools", "KQ_calcPixelColorTint", "KQ_calcPixelNegative", "KQ_calcPixelGreyscale",
        "KQ_calcPixelColorSolarize", "KQ_calcPixelGammaColor", "KQ_calcPixelColorIntensity",
        "KQ_calcPixelColorTemperature", "KQ_calcPixelColorBalance", "KQ_calcPixelWhitebalance",
        "KQ_calcPixelGradationLagrange", "KQ_calcPixelUnderWater", "KQ_calcPixelDeNoiseMedian",
        "KQ_calcPixelDeNoiseAverage", "KQ_calcPixelCombinedPrePass", "KQ_calcPixelSepia", "KQ_calcPixelPosterize",
        "KQ_calcPixelSharpen", "KQ_calcPixelLocalWhitebalance", "KQ_calcPixelLightShadow",
        "KQ_calcPixelColorLightShadow", "KQ_calcPixelHSL", "KQ_calcPixelVignette", "KQ_calcPixelLensCorrection",
        "KQ_calcPixelAirbag", "KQ_calcPixelWaveDistort", "KQ_calcPixelColorPalette", "KQ_calcPixelBleachBypass",
        "KQ_calcPixelColorSpaceConversion", "KQ_calcPixelHDRaverage", "KQ_calcPixelFastHDRentropy",
        "KQ_calcPixelFastHDRrgrbgb", "KQ_calcPixelFastHDRdistance", "KQ_calcPixelHDRlumentropy",
        "KQ_calcPixelHDRlumrgb", "KQ_calcPixelHDRlinear", "KQ_calcPixelHDRloglinear",
        "KQ_calcPixelHDRquadriclinear", "KQ_calcPixelHDRsatlig", "KQ_calcPixelFastHDRabsdist"};
    for (const char* n : measured) {
        int* f = KQ_KernelBenchFlag(n);
        ASSERT_NE(f, nullptr) << n;
        *f = 5;  // not a value the benchmark writes
    }
    *KQ_KernelBenchFlag("KQ_calcPixelXFlip") = 7;
    *KQ_KernelBenchFlag("KQ_calcPixelYFlip") = 0;
    KQ_UI_SetCalcForceMode(KQ_CALCMODE_CPU);

    M()->compareKernelSpeeds();

    EXPECT_EQ(KQ_UI_GetCalcForceMode(), 0);
    EXPECT_EQ(*KQ_KernelBenchFlag("KQ_calcPixelXFlip"), 7);
    EXPECT_EQ(*KQ_KernelBenchFlag("KQ_calcPixelYFlip"), 0);
    for (const char* n : measured) {
        const int f = *KQ_KernelBenchFlag(n);
        const KQ_KernelInfo* k = KQ_FindKernel(n);
        ASSERT_NE(k, nullptr) << n;
        if (k->flags & KQ_KF_DEVICE) EXPECT_TRUE(f == 0 || f == 1) << n << " " << f;
        else EXPECT_EQ(f, 1) << n << " has no device twin";
    }
    for (const char* n : measured) *KQ_KernelBenchFlag(n) = 0;
    *KQ_KernelBenchFlag("KQ_calcPixelXFlip") = 0;
}

}  // namespace
