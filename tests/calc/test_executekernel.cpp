// Execution front: neutral skip, block fields, superquadric half-widths, whole-picture and
// processor-stripe roads, the timing line, and the one-operation-at-a-time guard.
#include <gtest/gtest.h>

#include <functional>

#include <atomic>
#include <chrono>
#include <cmath>
#include <cstring>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

#include "kernels/KQ_calccl.h"
#include "kernels/kernels.h"
#include "kernels/openclmanager.h"
#include "testutil.h"

namespace {

// What the test kernels saw of the parameter block.
struct SSeen {
    // Filled by the test kernels during a run and reset in SetUp, so each test reads only its own
    // run.
    int calls = 0;
    // Index 500 is the centre row of lx; 250 and 750 lie 250 rows either side, the edge of the
    // outline when kh = 250, and 249 is the first row beyond it.
    int lxCentre = 0, lxQuarter = 0, lxMinus = 0, lxBeyond = 0;
    float ukm = 0.f, cpuDivisor = 0.f, gpuDivisor = 0.f, anim = 0.f;
    int width = 0, height = 0;
};
// Shared by all kernels below; tests that run kernels from several threads do not read it.
SSeen s_seen;

// A tone-mapping-shaped test kernel (radius 500 * p00 * psf): records the block and copies.
int KQ_calcPixelTestToneMapping(int w, int h, unsigned short* src, unsigned short* dst, int, int, KQ_Params* p)
{
    ++s_seen.calls;
    s_seen.lxCentre = p->lx[500];
    s_seen.lxQuarter = p->lx[250];
    s_seen.lxMinus = p->lx[750];
    s_seen.lxBeyond = p->lx[249];
    s_seen.ukm = p->unit_kernel_multiplier;
    s_seen.cpuDivisor = p->cpu_loopstep_mulitplier;
    s_seen.gpuDivisor = p->gpu_loopstep_mulitplier;
    s_seen.anim = p->anim_count;
    s_seen.width = w;
    s_seen.height = h;
    // The picture has 6 bytes per pixel (three uint16); in-place runs pass src == dst and skip the
    // copy.
    if (src != dst) std::memcpy(dst, src, (size_t)w * h * 6);
    return KQ_OK;
}

// Records its sizes without touching the buffers (for sizes no test can allocate).
int KQ_calcPixelTestSizesOnly(int w, int h, unsigned short*, unsigned short*, int, int, KQ_Params*)
{
    ++s_seen.calls;
    s_seen.width = w;
    s_seen.height = h;
    return KQ_OK;
}

// Sleeps inside the guard and counts how many calls are inside at once.
std::atomic<int> s_inside{0};
std::atomic<int> s_maxInside{0};
int KQ_calcPixelTestSlow(int w, int h, unsigned short* src, unsigned short* dst, int sb, int db, KQ_Params*)
{
    // now counts this call; the loop raises s_maxInside to now only when now is larger, and
    // compare_exchange_weak reloads prev on failure until the stored maximum is at least now.
    int now = ++s_inside;
    int prev = s_maxInside.load();
    while (now > prev && !s_maxInside.compare_exchange_weak(prev, now)) {
    }
    // The sleep widens the window in which a second run could overlap this one.
    std::this_thread::sleep_for(std::chrono::milliseconds(3));
    // Delegates to the X mirror, so its output can be compared with a serial XFlip run.
    int r = KQ_calcPixelXFlip(w, h, src, dst, sb, db);
    --s_inside;
    return r;
}

// Calls the front again from inside a run, as a timer fired during a progress post would.
int s_nestedResult = 0;
bool s_busyInside = false;
int KQ_calcPixelTestNested(int w, int h, unsigned short* src, unsigned short* dst, int, int, KQ_Params* p)
{
    // Records whether, from inside the running kernel, the front reports both busy and running on
    // this thread.
    s_busyInside = OpenCLManager::isBusy() && OpenCLManager::isRunningOnThisThread();
    // A copy of the block, so the inner call cannot write into the block of the outer run.
    KQ_Params inner = *p;
    // Same buffers, run from the thread that holds the front; the test expects KQ_ERR_BUSY here.
    s_nestedResult = OpenCLManager::getInstance()->executeKernel(
        "KQ_calcPixelXFlip", (unsigned)w, (unsigned)h, reinterpret_cast<float*>(src), reinterpret_cast<float*>(dst),
        6, 6, &inner, -1, 0.f, 0.f, true, true);
    // Returns OK whatever the inner call did, so the outer run completes normally.
    return KQ_OK;
}

// Registered under the same name the tests pass to Run; the tone-mapping flag and KQ_RADIUS_500P
// make the front compute ks and kh from p00, giving the 250 and 500 checked below.
const KQ_KernelInfo kToneInfo = {"KQ_calcPixelTestToneMapping", KQ_calcPixelTestToneMapping, KQ_RADIUS_500P,
                                 KQ_KF_TONEMAP | KQ_KF_PANORAMA_CPU, nullptr, 6, 6, nullptr, -1};
// KQ_RADIUS_NONE gives the width-1 outline, printed as komplett(1,500) in the huge-size test.
const KQ_KernelInfo kSizesInfo = {"KQ_calcPixelTestSizesOnly", KQ_calcPixelTestSizesOnly, KQ_RADIUS_NONE, 0,
                                  nullptr, 6, 6, nullptr, -1};
const KQ_KernelInfo kSlowInfo = {"KQ_calcPixelTestSlow", KQ_calcPixelTestSlow, KQ_RADIUS_NONE, 0, nullptr, 6, 6,
                                 nullptr, -1};
const KQ_KernelInfo kNestedInfo = {"KQ_calcPixelTestNested", KQ_calcPixelTestNested, KQ_RADIUS_NONE, 0, nullptr, 6, 6,
                                   nullptr, -1};

class ExecuteKernel : public ::testing::Test {
protected:
    void SetUp() override
    {
        kqtest::InitLibrary();
        // Clearing first keeps registrations from an earlier test from piling up; registering
        // returns 0 on success.
        KQ_ClearTestKernels();
        ASSERT_EQ(KQ_RegisterTestKernel(&kToneInfo), 0);
        ASSERT_EQ(KQ_RegisterTestKernel(&kSizesInfo), 0);
        ASSERT_EQ(KQ_RegisterTestKernel(&kSlowInfo), 0);
        ASSERT_EQ(KQ_RegisterTestKernel(&kNestedInfo), 0);
        s_seen = SSeen();
        // These settings are global and outlive a test, so SetUp and TearDown both set the same
        // known values: output on, quality 0.5, sample rate 0.4, and a CPU limit of 1073741824
        // bytes (1 GiB).
        KQ_UI_SetShowExexcuteKernelOutput(1);
        KQ_UI_SetCalculationQuality(0.5f);
        KQ_UI_SetKernelSampleRate(0.4f);
        KQ_UI_SetMaxMemAllocSize(KQ_CALCMODE_CPU, 1073741824.0);
    }
    void TearDown() override
    {
        KQ_ClearTestKernels();
        // An empty observer stops recording, so a lambda capturing a finished test's locals is
        // never called.
        OpenCLManager::setObserver({});
        KQ_UI_SetShowExexcuteKernelOutput(1);
        KQ_UI_SetCalculationQuality(0.5f);
        KQ_UI_SetKernelSampleRate(0.4f);
        KQ_UI_SetMaxMemAllocSize(KQ_CALCMODE_CPU, 1073741824.0);
        // ToneMappingRunFillsBlockAndPrintsTimingLine sets the animation count to 3; it is reset
        // here for the tests after it.
        KQ_UI_SetAnimCount(0.f);
    }

    // Runs a kernel through the front with 6-byte source and destination pixels, forwarding the
    // progress category, start and delta.
    static int Run(const char* name, int w, int h, void* src, void* dst, KQ_Params* p, int category = -1,
                   float start = 0.f, float delta = 0.f)
    {
        // The uint16 pictures are passed as float*, which is only the parameter type of
        // executeKernel.
        return OpenCLManager::getInstance()->executeKernel(name, (unsigned)w, (unsigned)h, static_cast<float*>(src),
                                                           static_cast<float*>(dst), 6, 6, p, category, start,
                                                           delta, true, true);
    }
};

// One timing line: "%11.4f ms " followed by `tail` and a line end.
bool IsTimingLine(const std::string& out, const std::string& tail)
{
    // "%11.4f" pads to at least 11 characters, so " ms " cannot start before index 11: "
    // 1.2345 ms tail\n" is accepted.
    const size_t ms = out.find(" ms ");
    if (ms == std::string::npos || ms < 11) return false;
    const std::string number = out.substr(0, ms);
    // Four digits after the point put '.' fifth from the end of the number.
    if (number[number.size() - 5] != '.') return false;
    // Only spaces, digits and the point are allowed, so a sign or exponent fails.
    for (char c : number)
        if (c != ' ' && c != '.' && (c < '0' || c > '9')) return false;
    // The rest must be exactly the tail and one newline: one line and nothing more.
    return out.substr(ms + 4) == tail + "\n";
}

// Serial reference for the X mirror: output pixel x of each row is input pixel w - 1 - x.
std::vector<uint16_t> MirrorX(const std::vector<uint16_t>& in, int w, int h)
{
    std::vector<uint16_t> out(in.size());
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x)
            for (int c = 0; c < 3; ++c) out[((size_t)y * w + x) * 3 + c] = in[((size_t)y * w + (w - 1 - x)) * 3 + c];
    return out;
}

// Serial reference for the Y mirror: output row y is input row h - 1 - y.
std::vector<uint16_t> MirrorY(const std::vector<uint16_t>& in, int w, int h)
{
    std::vector<uint16_t> out(in.size());
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x)
            for (int c = 0; c < 3; ++c) out[((size_t)y * w + x) * 3 + c] = in[((size_t)(h - 1 - y) * w + x) * 3 + c];
    return out;
}

// The tone-mapping example: quality 0.5, p00 = 1, full size: ks = 500, kh = 250.
TEST_F(ExecuteKernel, ToneMappingRunFillsBlockAndPrintsTimingLine)
{
    std::vector<uint16_t> src = kqtest::MakePicture(16, 12), dst(src.size(), 0);
    KQ_Params p = kqtest::DefaultParams();
    p.p[0][0] = 1.0f;
    p.previewscalingfactor = 1.0f;
    p.unit_kernel_multiplier = 0.0f;
    p.cpu_loopstep_mulitplier = 0.0f;
    p.gpu_loopstep_mulitplier = 0.0f;
    // Every row is set to -77 first, so rows the front fills and rows it clears can both be told
    // apart from untouched ones.
    for (int i = 0; i < 1001; ++i) p.lx[i] = -77;
    // The animation count must reach the kernel's block as anim_count.
    KQ_UI_SetAnimCount(3.0f);

    testing::internal::CaptureStdout();
    int r = Run("KQ_calcPixelTestToneMapping", 16, 12, src.data(), dst.data(), &p);
    std::string out = testing::internal::GetCapturedStdout();

    EXPECT_EQ(r, 0);
    EXPECT_EQ(s_seen.calls, 1);
    // kh = 250 is even and the centre half-width is made odd: 251.
    EXPECT_EQ(s_seen.lxCentre, 251);
    // At the edge of the outline, i = kh, the half-width has shrunk to 1.
    EXPECT_EQ(s_seen.lxQuarter, 1);
    EXPECT_EQ(s_seen.lxMinus, 1);
    // Beyond +-kh the rows are cleared, so no half-width of an earlier run on the same block
    // can reach a kernel whose own radius rounds one row past kh.
    EXPECT_EQ(s_seen.lxBeyond, 0);
    // unit_kernel_multiplier equals the calculation quality set in SetUp, 0.5.
    EXPECT_FLOAT_EQ(s_seen.ukm, 0.5f);
    // Sample rate 0.4 gives the divisor 14 on both CPU and GPU; the LoopStepDivisors table lists
    // the other rates.
    EXPECT_FLOAT_EQ(s_seen.cpuDivisor, 14.0f);
    EXPECT_FLOAT_EQ(s_seen.gpuDivisor, 14.0f);
    EXPECT_FLOAT_EQ(s_seen.anim, 3.0f);
    EXPECT_EQ(dst, src);
    // The first figure in komplett(...) is kh (250 here, 1 for a kernel without neighbourhood);
    // the second is 500 in every line these tests check.
    EXPECT_TRUE(IsTimingLine(out, "KQ_calcPixelTestToneMapping/CPU/komplett(250,500),Err:0")) << out;
    EXPECT_EQ(KQ_UI_GetCalcMode(), KQ_CALCMODE_CPU);
}

// Half-widths against a double-precision evaluation of k (1 - (i/k)^(2/e))^(e/2), made odd.
TEST_F(ExecuteKernel, SuperquadricTable)
{
    OpenCLManager* m = OpenCLManager::getInstance();
    struct Case {
        int k;
        float e;
    } cases[] = {{250, 4.0f}, {100, 2.0f}, {37, 1.0f}, {7, 8.0f}, {1, 4.0f}, {499, 4.0f}};
    for (const Case& c : cases) {
        KQ_Params p = kqtest::DefaultParams();
        p.kernel_exponent = c.e;
        // 12345 marks rows the table must leave alone beyond ±k.
        for (int i = 0; i < 1001; ++i) p.lx[i] = 12345;
        m->setKernelSuperquadricTable(c.k, &p);
        for (int i = 0; i <= c.k; ++i) {
            double v = std::pow(1.0 - std::pow((double)i / c.k, 2.0 / c.e), c.e / 2.0);
            // The reference truncates v * k and then adds 1 when the result is even.
            int ref = (int)(v * c.k);
            if (ref % 2 == 0) ++ref;
            ASSERT_EQ(p.lx[500 + i], p.lx[500 - i]) << c.k << " " << i;
            EXPECT_EQ(p.lx[500 + i] % 2, 1) << c.k << " " << i;
            // single and double precision may part where v * k lies next to an integer
            EXPECT_LE(std::abs(p.lx[500 + i] - ref), 2) << "k " << c.k << " e " << c.e << " i " << i;
        }
        // At i = 0, v = 1, so the centre is k made odd: 250 becomes 251, 7 stays 7.
        EXPECT_EQ(p.lx[500], c.k % 2 ? c.k : c.k + 1);
        // At i = k, v = 0, and 0 made odd is 1.
        EXPECT_EQ(p.lx[500 + c.k], 1);
        // Guarded because lx has indices 0..1000: at k = 500, 500 ± 501 would fall outside.
        if (c.k < 500) {
            EXPECT_EQ(p.lx[500 + c.k + 1], 12345);
            EXPECT_EQ(p.lx[500 - c.k - 1], 12345);
        }
    }
    // The disc (e = 2): k - i made odd, exactly.
    KQ_Params d = kqtest::DefaultParams();
    d.kernel_exponent = 2.0f;
    m->setKernelSuperquadricTable(100, &d);
    // With e = 2 both exponents are 1, so v * k = k - i: i = 30 gives 70, made 71; i = 31 gives
    // 69, already odd.
    EXPECT_EQ(d.lx[530], 71);
    EXPECT_EQ(d.lx[531], 69);

    // Outside 0..500 nothing changes; 0 gives a single width-1 row.
    KQ_Params q = kqtest::DefaultParams();
    for (int i = 0; i < 1001; ++i) q.lx[i] = 5;
    m->setKernelSuperquadricTable(501, &q);
    m->setKernelSuperquadricTable(-1, &q);
    // k = 501 and k = -1 are refused without writing: all 1001 entries still hold 5.
    for (int i = 0; i < 1001; ++i) ASSERT_EQ(q.lx[i], 5);
    m->setKernelSuperquadricTable(0, &q);
    // k = 0 writes only the centre, with width 1; its neighbour keeps 5.
    EXPECT_EQ(q.lx[500], 1);
    EXPECT_EQ(q.lx[499], 5);

    // At k = 500 no half-width may reach past the 1001-wide weight table.
    KQ_Params b = kqtest::DefaultParams();
    m->setKernelSuperquadricTable(500, &b);
    for (int i = 0; i < 1001; ++i) {
        // At k = 500 the centre cannot follow the k + 1 rule checked above, since every width must
        // stay at most 500; the outline covers all 1001 rows, so every one must be at least 1.
        EXPECT_LE(b.lx[i], 500) << i;
        EXPECT_GE(b.lx[i], 1) << i;
    }
    // A degenerate exponent still yields widths inside the table.
    KQ_Params n = kqtest::DefaultParams();
    n.kernel_exponent = -1.0f;
    m->setKernelSuperquadricTable(50, &n);
    for (int i = 450; i <= 550; ++i) {
        EXPECT_GE(n.lx[i], 1);
        // Within k = 50 the widths must stay between 1 and k + 1 = 51, even though the exponent is
        // negative.
        EXPECT_LE(n.lx[i], 51);
    }
}

// A kernel without neighbourhood: ks 0 -> 1, kh int(0.5) -> 1, lx[499..501] = 1.
TEST_F(ExecuteKernel, KernelWithoutNeighbourhoodGetsWidthOne)
{
    std::vector<uint16_t> src = kqtest::MakePicture(9, 5), dst(src.size(), 0);
    KQ_Params p = kqtest::DefaultParams();
    // 9 marks which rows the front changes: 1 inside the outline, 0 beyond it.
    for (int i = 0; i < 1001; ++i) p.lx[i] = 9;
    testing::internal::CaptureStdout();
    EXPECT_EQ(Run("KQ_calcPixelXFlip", 9, 5, src.data(), dst.data(), &p), 0);
    std::string out = testing::internal::GetCapturedStdout();
    EXPECT_EQ(p.lx[499], 1);
    EXPECT_EQ(p.lx[500], 1);
    EXPECT_EQ(p.lx[501], 1);
    EXPECT_EQ(p.lx[498], 0);  // rows beyond the outline are cleared
    EXPECT_EQ(p.lx[0], 0);
    EXPECT_NE(out.find("KQ_calcPixelXFlip/CPU/komplett(1,500),Err:0"), std::string::npos) << out;
    // The block was filled before the mirror ran, and the mirror's output is unaffected by it.
    EXPECT_EQ(dst, MirrorX(src, 9, 5));
}

TEST_F(ExecuteKernel, LoopStepDivisors)
{
    struct Case {
        float rate, divisor;
    } cases[] = {{0.4f, 14.0f}, {0.6f, 25.2f}, {0.25f, 8.75f}, {1.0f, 70.0f}, {0.5f, 17.5f}, {0.1f, 8.75f}};
    for (const Case& c : cases) {
        KQ_UI_SetKernelSampleRate(c.rate);
        std::vector<uint16_t> pic = kqtest::MakePicture(4, 4);
        KQ_Params p = kqtest::DefaultParams();
        p.p[0][0] = 0.5f;
        testing::internal::CaptureStdout();
        // An in-place run: src == dst, so the test kernel skips its copy.
        EXPECT_EQ(Run("KQ_calcPixelTestToneMapping", 4, 4, pic.data(), pic.data(), &p), 0);
        // The timing line is captured only to keep it off the console.
        testing::internal::GetCapturedStdout();
        EXPECT_FLOAT_EQ(s_seen.cpuDivisor, c.divisor) << c.rate;
        EXPECT_FLOAT_EQ(s_seen.gpuDivisor, c.divisor) << c.rate;
    }
}

// Neutral parameters: 0, silent, destination untouched, kernel not called.
TEST_F(ExecuteKernel, NeutralRunIsSilentAndWritesNothing)
{
    std::vector<OpenCLManager::SKernelCall> calls;
    OpenCLManager::setObserver([&](const OpenCLManager::SKernelCall& c) { calls.push_back(c); });
    std::vector<uint16_t> src = kqtest::MakePicture(6, 6), dst(src.size(), 4321);
    struct Case {
        const char* name;
        int slot;
        float value;
    } cases[] = {{"KQ_calcPixelSharpen", 0, 0.0f}, {"KQ_calcPixelDeNoiseMedian", 0, 0.0f},
                 {"KQ_calcPixelColorIntensity", 0, 0.5f}, {"KQ_calcPixelImageSmooth", 1, 0.0f}};
    for (const Case& c : cases) {
        KQ_Params p = kqtest::DefaultParams();
        p.p[c.slot][0] = c.value;
        // Marker values: a front that prepared the block before deciding to skip would overwrite
        // them.
        p.unit_kernel_multiplier = 0.25f;
        p.lx[500] = 77;
        testing::internal::CaptureStdout();
        EXPECT_EQ(Run(c.name, 6, 6, src.data(), dst.data(), &p), 0) << c.name;
        // No timing line is printed even though output is switched on.
        EXPECT_EQ(testing::internal::GetCapturedStdout(), "") << c.name;
        EXPECT_EQ(dst, std::vector<uint16_t>(src.size(), 4321)) << c.name;
        EXPECT_FLOAT_EQ(p.unit_kernel_multiplier, 0.25f);  // the block is not touched either
        EXPECT_EQ(p.lx[500], 77);
    }
    // The observer still sees skipped calls: one per case, each flagged bSkipped with result 0.
    ASSERT_EQ(calls.size(), 4u);
    for (const auto& c : calls) {
        EXPECT_TRUE(c.bSkipped);
        EXPECT_EQ(c.result, 0);
    }
}

TEST_F(ExecuteKernel, MissingBuffersAndUnknownNamesFail)
{
    std::vector<uint16_t> pic = kqtest::MakePicture(5, 5);
    const std::vector<uint16_t> before = pic;
    KQ_Params p = kqtest::DefaultParams();

    testing::internal::CaptureStdout();
    // A null destination fails with KQ_ERR_NOBUFFER, which the timing line prints as Err:-2.
    EXPECT_EQ(Run("KQ_calcPixelXFlip", 5, 5, pic.data(), nullptr, &p), KQ_ERR_NOBUFFER);
    std::string out = testing::internal::GetCapturedStdout();
    EXPECT_NE(out.find("KQ_calcPixelXFlip/CPU/komplett(1,500),Err:-2"), std::string::npos) << out;

    testing::internal::CaptureStdout();
    // A null parameter block fails with the same code.
    EXPECT_EQ(Run("KQ_calcPixelXFlip", 5, 5, pic.data(), pic.data(), nullptr), KQ_ERR_NOBUFFER);
    testing::internal::GetCapturedStdout();

    // Names must match in full: a truncated name, a longer one and the empty string all fail.
    for (const char* n : {"KQ_calcPixelXFli", "KQ_calcPixelXFlip2", "", "KQ_calcPixelTMmean"}) {
        testing::internal::CaptureStdout();
        EXPECT_EQ(Run(n, 5, 5, pic.data(), pic.data(), &p), KQ_ERR_UNKNOWN_KERNEL) << n;
        out = testing::internal::GetCapturedStdout();
        EXPECT_NE(out.find("unknown kernel"), std::string::npos) << out;
        // KQ_ERR_UNKNOWN_KERNEL prints as Err:-7.
        EXPECT_NE(out.find(",Err:-7"), std::string::npos) << out;
    }
    EXPECT_EQ(pic, before);

    // A name longer than the 255-character copy is cut and so unknown.
    std::string longName = "KQ_calcPixelXFlip" + std::string(300, 'x');
    testing::internal::CaptureStdout();
    EXPECT_EQ(Run(longName.c_str(), 5, 5, pic.data(), pic.data(), &p), KQ_ERR_UNKNOWN_KERNEL);
    testing::internal::GetCapturedStdout();
    // Neither the cut name nor any earlier refused call touched the picture.
    EXPECT_EQ(pic, before);
}

// The row's bytes a pixel and the picture size are checked before the kernel runs: a
// weight kernel writes a map, the map blur reads one, a picture kernel reads and writes RGB.
TEST_F(ExecuteKernel, FormatAndSizeAreCheckedBeforeTheKernelRuns)
{
    struct Case {
        const char* name;
        int width, height, srcBpp, dstBpp;
        int expected;
    } cases[] = {
        {"KQ_calcPixelXFlip", 5, 5, 6, 6, KQ_OK},
        {"KQ_calcPixelXFlip", 5, 5, 6, 2, KQ_ERR_FORMAT},
        {"KQ_calcPixelXFlip", 5, 5, 2, 6, KQ_ERR_FORMAT},
        {"KQ_calcPixelHDRaverage", 5, 5, 6, 2, KQ_OK},
        {"KQ_calcPixelHDRaverage", 5, 5, 6, 6, KQ_ERR_FORMAT},
        {"KQ_calcPixelHDRlinBlurHorVer", 5, 5, 2, 2, KQ_OK},
        {"KQ_calcPixelHDRlinBlurHorVer", 5, 5, 6, 6, KQ_ERR_FORMAT},
        {"KQ_calcPixelXFlip", 0, 5, 6, 6, KQ_ERR_BADSIZE},
        {"KQ_calcPixelXFlip", 5, -1, 6, 6, KQ_ERR_BADSIZE},
    };
    for (const Case& c : cases) {
        std::vector<uint16_t> pic = kqtest::MakePicture(5, 5);
        const std::vector<uint16_t> before = pic;
        std::vector<uint16_t> out(pic.size(), 0x5A5A);
        KQ_Params p = kqtest::DefaultParams();
        p.p[0][0] = 2.0f;  // the map blur's radius and passes
        p.p[1][0] = 1.0f;
        testing::internal::CaptureStdout();
        const int rc = OpenCLManager::getInstance()->executeKernel(
            c.name, (unsigned)c.width, (unsigned)c.height, reinterpret_cast<float*>(pic.data()),
            reinterpret_cast<float*>(out.data()), (unsigned)c.srcBpp, (unsigned)c.dstBpp, &p, -1, 0.f, 0.f, true, true);
        const std::string text = testing::internal::GetCapturedStdout();
        EXPECT_EQ(rc, c.expected) << c.name << " " << c.srcBpp << "->" << c.dstBpp << " " << c.width << "x" << c.height;
        // The source is never written, whether the run is accepted or refused.
        EXPECT_EQ(pic, before) << c.name;
        if (c.expected != KQ_OK) {
            // A refused run leaves the 0x5A5A prefill whole and prints a line containing
            // "refused".
            EXPECT_EQ(out, std::vector<uint16_t>(pic.size(), 0x5A5A)) << c.name << ": a refused run wrote";
            EXPECT_NE(text.find("refused"), std::string::npos) << text;
        }
    }
}

TEST_F(ExecuteKernel, TimingOutputSwitchedOffPrintsNothing)
{
    // With output off, neither a successful nor a failing run prints anything.
    KQ_UI_SetShowExexcuteKernelOutput(0);
    std::vector<uint16_t> pic = kqtest::MakePicture(5, 5);
    KQ_Params p = kqtest::DefaultParams();
    testing::internal::CaptureStdout();
    EXPECT_EQ(Run("KQ_calcPixelXFlip", 5, 5, pic.data(), pic.data(), &p), 0);
    EXPECT_EQ(Run("KQ_calcPixelXFlip", 5, 5, pic.data(), nullptr, &p), KQ_ERR_NOBUFFER);
    EXPECT_EQ(testing::internal::GetCapturedStdout(), "");
}

// The processor-stripe road (picture taller than kh + 500 and above the memory limit) and
// the whole-picture road give the same bytes and the same printed shape.
// Both roads are checked against results computed here, serially and without the front: the
// mirrors by index, the test tone-mapping kernel as the copy it makes.
TEST_F(ExecuteKernel, WholePictureAndStripedRoadsAgree)
{
    struct Case {
        const char* name;
        int w, h;
        float p00;
        int kh;
        std::function<std::vector<uint16_t>(const std::vector<uint16_t>&, int, int)> reference;
    } cases[] = {{"KQ_calcPixelXFlip", 7, 620, 0.f, 1, MirrorX},
                 {"KQ_calcPixelTestToneMapping", 5, 800, 1.f, 250,
                  [](const std::vector<uint16_t>& in, int, int) { return in; }},
                 {"KQ_calcPixelYFlip", 3, 700, 0.f, 1, MirrorY}};
    for (const Case& c : cases) {
        const std::vector<uint16_t> src = kqtest::MakePicture(c.w, c.h, 7);
        const std::vector<uint16_t> expected = c.reference(src, c.w, c.h);
        std::vector<uint16_t> whole(src.size()), striped(src.size());
        KQ_Params p = kqtest::DefaultParams();
        p.p[0][0] = c.p00;

        testing::internal::CaptureStdout();
        // The first run uses the 1 GiB limit from SetUp and so takes the whole-picture road.
        ASSERT_EQ(Run(c.name, c.w, c.h, (void*)src.data(), whole.data(), &p), 0);
        std::string outWhole = testing::internal::GetCapturedStdout();

        // A 64-byte limit pushes the same picture onto the stripe road; the limit is restored
        // before the checks, so a failed comparison leaves it reset.
        KQ_UI_SetMaxMemAllocSize(KQ_CALCMODE_CPU, 64.0);
        KQ_Params q = kqtest::DefaultParams();
        q.p[0][0] = c.p00;
        testing::internal::CaptureStdout();
        ASSERT_EQ(Run(c.name, c.w, c.h, (void*)src.data(), striped.data(), &q), 0);
        std::string outStriped = testing::internal::GetCapturedStdout();
        KQ_UI_SetMaxMemAllocSize(KQ_CALCMODE_CPU, 1073741824.0);

        EXPECT_EQ(whole, expected) << c.name << " whole picture";
        EXPECT_EQ(striped, expected) << c.name << " striped";
        // Both roads must leave identical half-width tables in their blocks.
        EXPECT_EQ(0, std::memcmp(p.lx, q.lx, sizeof p.lx)) << c.name;
        const std::string tail = std::string(c.name) + "/CPU/komplett(" + std::to_string(c.kh) + ",500),Err:0";
        EXPECT_TRUE(IsTimingLine(outWhole, tail)) << outWhole << tail;
        EXPECT_TRUE(IsTimingLine(outStriped, tail)) << outStriped << tail;
    }
}

// A picture whose buffers together pass 2^32 bytes: the size products are taken in 64 bits
// and the kernel receives the full sizes.
TEST_F(ExecuteKernel, HugePictureSizesReachTheKernel)
{
    // The sizes-only kernel touches no buffer, so 12 bytes suffice for sizes whose real buffers
    // could not be allocated.
    uint16_t dummy[6] = {};
    KQ_Params p = kqtest::DefaultParams();
    struct Case {
        unsigned w, h;
    } cases[] = {{12000, 8000}, {40000, 20000}};
    for (const Case& c : cases) {
        s_seen = SSeen();
        testing::internal::CaptureStdout();
        EXPECT_EQ(OpenCLManager::getInstance()->executeKernel("KQ_calcPixelTestSizesOnly", c.w, c.h,
                                                              reinterpret_cast<float*>(dummy),
                                                              reinterpret_cast<float*>(dummy), 6, 6, &p, -1, 0.f,
                                                              0.f, true, true),
                  0);
        std::string out = testing::internal::GetCapturedStdout();
        EXPECT_EQ(s_seen.calls, 1);
        // Each size must reach the kernel unchanged, with no wrap from 32-bit products.
        EXPECT_EQ(s_seen.width, (int)c.w);
        EXPECT_EQ(s_seen.height, (int)c.h);
        EXPECT_NE(out.find("KQ_calcPixelTestSizesOnly/CPU/komplett(1,500),Err:0"), std::string::npos) << out;
    }
}

// Progress statics reach the kernel: XFlip posts after stripes 0, 8, 16, ...
std::mutex s_postMutex;
std::vector<std::pair<int, float>> s_posts;
void RecordPost(int category, float progress)
{
    // The mutex guards s_posts against posts arriving at the same time.
    std::lock_guard<std::mutex> lock(s_postMutex);
    s_posts.emplace_back(category, progress);
}

TEST_F(ExecuteKernel, ProgressCategoryAndRangeReachTheKernel)
{
    // Runs with two threads, so posts are made while the work is split.
    kqtest::ThreadCountGuard guard(2);
    KQ_SetMessageHook(RecordPost);
    const int h = 4700;  // 9 stripes: posts after stripes 0 and 8
    std::vector<uint16_t> pic = kqtest::MakePicture(2, h);
    KQ_Params p = kqtest::DefaultParams();
    s_posts.clear();
    testing::internal::CaptureStdout();
    // Category 3, start 0.2 and delta 0.5: each post is 0.2 + (rows done / h) * 0.5.
    EXPECT_EQ(Run("KQ_calcPixelXFlip", 2, h, pic.data(), pic.data(), &p, 3, 0.2f, 0.5f), 0);
    testing::internal::GetCapturedStdout();
    KQ_SetMessageHook(nullptr);
    ASSERT_EQ(s_posts.size(), 2u);
    EXPECT_EQ(s_posts[0].first, 3);
    // stripe 0 ends at trunc(4700 / 9) = 522
    EXPECT_FLOAT_EQ(s_posts[0].second, 0.2f + 522.0f / 4700.0f * 0.5f);
    // The last stripe ends at row 4700, so its post is start + delta = 0.7.
    EXPECT_FLOAT_EQ(s_posts[1].second, 0.7f);

    s_posts.clear();
    KQ_SetMessageHook(RecordPost);
    testing::internal::CaptureStdout();
    // Category -1 means no progress: the hook must receive nothing.
    EXPECT_EQ(Run("KQ_calcPixelXFlip", 2, h, pic.data(), pic.data(), &p, -1, 0.2f, 0.5f), 0);
    testing::internal::GetCapturedStdout();
    KQ_SetMessageHook(nullptr);
    EXPECT_TRUE(s_posts.empty());
}

// The observer sees each call with the block as the caller filled it.
TEST_F(ExecuteKernel, ObserverRecordsEveryCall)
{
    std::vector<OpenCLManager::SKernelCall> calls;
    OpenCLManager::setObserver([&](const OpenCLManager::SKernelCall& c) { calls.push_back(c); });
    std::vector<uint16_t> pic = kqtest::MakePicture(8, 3);
    std::vector<uint16_t> map(8 * 3);
    KQ_Params p = kqtest::DefaultParams();
    p.p[0][0] = 0.75f;
    p.unit_kernel_multiplier = 0.125f;
    testing::internal::CaptureStdout();
    Run("KQ_calcPixelTestToneMapping", 8, 3, pic.data(), pic.data(), &p, 4, 0.1f, 0.3f);
    // A 6-to-2-byte call writing into an 8 x 3 map, recorded with the byte counts it was given.
    OpenCLManager::getInstance()->executeKernel("KQ_calcPixelTestSizesOnly", 8, 3, reinterpret_cast<float*>(pic.data()),
                                                reinterpret_cast<float*>(map.data()), 6, 2, &p, -1, 0.f, 0.f,
                                                true, false);
    // An unknown name is still reported to the observer, with its error code.
    Run("KQ_calcPixelNoSuchKernel", 8, 3, pic.data(), pic.data(), &p);
    testing::internal::GetCapturedStdout();
    OpenCLManager::setObserver({});
    // Run after the observer is cleared, so it is not recorded: three calls, not four.
    Run("KQ_calcPixelXFlip", 8, 3, pic.data(), pic.data(), &p);

    ASSERT_EQ(calls.size(), 3u);
    EXPECT_EQ(calls[0].name, "KQ_calcPixelTestToneMapping");
    EXPECT_EQ(calls[0].width, 8u);
    EXPECT_EQ(calls[0].height, 3u);
    EXPECT_EQ(calls[0].category, 4);
    EXPECT_FLOAT_EQ(calls[0].progressStart, 0.1f);
    EXPECT_FLOAT_EQ(calls[0].progressDelta, 0.3f);
    EXPECT_TRUE(calls[0].bHasParams);
    EXPECT_FLOAT_EQ(calls[0].params.p[0][0], 0.75f);
    EXPECT_FLOAT_EQ(calls[0].params.unit_kernel_multiplier, 0.125f);  // before the front wrote it
    EXPECT_FALSE(calls[0].bSkipped);
    EXPECT_EQ(calls[0].result, 0);
    EXPECT_EQ(calls[1].sourceBytesPerPixel, 6u);
    EXPECT_EQ(calls[1].destinationBytesPerPixel, 2u);
    EXPECT_EQ(calls[2].result, KQ_ERR_UNKNOWN_KERNEL);
}

// A nested call from the running thread is refused at once; the outer run completes.
TEST_F(ExecuteKernel, NestedCallFromTheRunningThreadIsRefused)
{
    std::vector<OpenCLManager::SKernelCall> calls;
    OpenCLManager::setObserver([&](const OpenCLManager::SKernelCall& c) { calls.push_back(c); });
    std::vector<uint16_t> pic = kqtest::MakePicture(6, 4);
    const std::vector<uint16_t> before = pic;
    KQ_Params p = kqtest::DefaultParams();
    s_nestedResult = 0;
    s_busyInside = false;
    // The front is idle before the run.
    EXPECT_FALSE(OpenCLManager::isBusy());
    testing::internal::CaptureStdout();
    EXPECT_EQ(Run("KQ_calcPixelTestNested", 6, 4, pic.data(), pic.data(), &p), 0);
    std::string out = testing::internal::GetCapturedStdout();
    // The inner call from the running thread is refused with KQ_ERR_BUSY at once, not blocked
    // until the outer run ends.
    EXPECT_EQ(s_nestedResult, KQ_ERR_BUSY);
    EXPECT_TRUE(s_busyInside);
    EXPECT_FALSE(OpenCLManager::isBusy());
    EXPECT_EQ(pic, before);  // the refused mirror did not run
    EXPECT_NE(out.find("refused"), std::string::npos) << out;
    ASSERT_EQ(calls.size(), 2u);
    EXPECT_EQ(calls[0].result, KQ_ERR_BUSY);  // the inner call returns first
    EXPECT_EQ(calls[1].name, "KQ_calcPixelTestNested");
    // After the run the front accepts calls again.
    testing::internal::CaptureStdout();
    EXPECT_EQ(Run("KQ_calcPixelXFlip", 6, 4, pic.data(), pic.data(), &p), 0);
    testing::internal::GetCapturedStdout();
    // The in-place X mirror now runs, so the busy state was released after the outer run.
    EXPECT_EQ(pic, MirrorX(before, 6, 4));
}

// A progress post lets events run; a timer that fires there and runs a kernel must neither
// deadlock nor disturb the running one: it sees isBusy() and, if it calls anyway, is refused.
std::vector<int> s_hookResults;
bool s_hookSawBusy = false;
void RunKernelFromProgressPost(int, float)
{
    // ORed in so that once busy has been seen the flag stays true across later posts.
    s_hookSawBusy = s_hookSawBusy || OpenCLManager::isBusy();
    std::vector<uint16_t> pic = kqtest::MakePicture(3, 3);
    KQ_Params p = kqtest::DefaultParams();
    s_hookResults.push_back(OpenCLManager::getInstance()->executeKernel(
        "KQ_calcPixelYFlip", 3, 3, reinterpret_cast<float*>(pic.data()), reinterpret_cast<float*>(pic.data()), 6, 6,
        &p, -1, 0.f, 0.f, true, true));
}

TEST_F(ExecuteKernel, KernelStartedFromAProgressPostIsRefused)
{
    const int h = 1100;  // two stripes; the mirror posts after stripe 0 only
    const std::vector<uint16_t> src = kqtest::MakePicture(5, h, 8);
    std::vector<uint16_t> dst(src.size());
    KQ_Params p = kqtest::DefaultParams();
    s_hookResults.clear();
    s_hookSawBusy = false;
    KQ_SetMessageHook(RunKernelFromProgressPost);
    testing::internal::CaptureStdout();
    // Category 1 with range 0..1, so the mirror posts after its first stripe and the hook runs
    // once.
    const int r = Run("KQ_calcPixelXFlip", 5, h, (void*)src.data(), dst.data(), &p, 1, 0.f, 1.f);
    testing::internal::GetCapturedStdout();
    KQ_SetMessageHook(nullptr);
    EXPECT_EQ(r, 0);
    // The refused inner call did not disturb the outer mirror's result.
    EXPECT_EQ(dst, MirrorX(src, 5, h));
    ASSERT_EQ(s_hookResults.size(), 1u);
    EXPECT_EQ(s_hookResults[0], KQ_ERR_BUSY);
    EXPECT_TRUE(s_hookSawBusy);
}

// Two threads calling at once wait for each other: one run inside at a time, and each result
// equals the serial run's bytes.
TEST_F(ExecuteKernel, ConcurrentCallersAreSerialised)
{
    // Output off, so three threads do not print timing lines over one another.
    KQ_UI_SetShowExexcuteKernelOutput(0);
    const int w = 33, h = 700;
    const std::vector<uint16_t> a = kqtest::MakePicture(w, h, 11), b = kqtest::MakePicture(w, h, 12);
    std::vector<uint16_t> serialA(a.size()), serialB(b.size());
    {
        KQ_Params p = kqtest::DefaultParams();
        // Serial references computed through the front, one call at a time.
        ASSERT_EQ(Run("KQ_calcPixelXFlip", w, h, (void*)a.data(), serialA.data(), &p), 0);
        ASSERT_EQ(Run("KQ_calcPixelYFlip", w, h, (void*)b.data(), serialB.data(), &p), 0);
    }
    s_maxInside = 0;
    // Twenty rounds give the three threads many chances to interleave differently.
    for (int round = 0; round < 20; ++round) {
        std::vector<uint16_t> outA(a.size()), outB(b.size());
        // Results start at 1, so a thread that never stored its result cannot pass as 0.
        int rA = 1, rB = 1, rC = 1;
        std::vector<uint16_t> slowOut(a.size());
        std::thread t1([&] {
            KQ_Params p = kqtest::DefaultParams();
            rA = Run("KQ_calcPixelXFlip", w, h, (void*)a.data(), outA.data(), &p);
        });
        std::thread t2([&] {
            KQ_Params p = kqtest::DefaultParams();
            rB = Run("KQ_calcPixelYFlip", w, h, (void*)b.data(), outB.data(), &p);
        });
        std::thread t3([&] {
            KQ_Params p = kqtest::DefaultParams();
            // The slow kernel reads a and mirrors it in X, so its output must equal serialA.
            rC = Run("KQ_calcPixelTestSlow", w, h, (void*)a.data(), slowOut.data(), &p);
        });
        t1.join();
        t2.join();
        t3.join();
        ASSERT_EQ(rA, 0);
        ASSERT_EQ(rB, 0);
        ASSERT_EQ(rC, 0);
        ASSERT_EQ(outA, serialA) << "round " << round;
        ASSERT_EQ(outB, serialB) << "round " << round;
        ASSERT_EQ(slowOut, serialA) << "round " << round;
    }
    EXPECT_EQ(s_maxInside.load(), 1);
    EXPECT_FALSE(OpenCLManager::isBusy());
}

// The whole-picture road on its own: same block fields and result, no timing line of its own.
TEST_F(ExecuteKernel, WholePictureRoadOnItsOwn)
{
    const std::vector<uint16_t> src = kqtest::MakePicture(11, 7, 4);
    std::vector<uint16_t> dst(src.size());
    KQ_Params p = kqtest::DefaultParams();
    p.p[0][0] = 0.5f;
    testing::internal::CaptureStdout();
    // Calling executeKernelFull directly prints no timing line; the line comes only from
    // executeKernel.
    EXPECT_EQ(OpenCLManager::getInstance()->executeKernelFull("KQ_calcPixelTestToneMapping", 11, 7,
                                                              (float*)src.data(), reinterpret_cast<float*>(dst.data()),
                                                              6, 6, &p, -1, 0.f, 0.f, true, true),
              0);
    EXPECT_EQ(testing::internal::GetCapturedStdout(), "");
    EXPECT_EQ(dst, src);
    // 125 is already odd, so the centre half-width is kh itself.
    EXPECT_EQ(s_seen.lxCentre, 125);  // ks = 250, kh = 125
    EXPECT_FLOAT_EQ(s_seen.ukm, 0.5f);
    // A null destination is refused on this road as well.
    EXPECT_EQ(OpenCLManager::getInstance()->executeKernelFull("KQ_calcPixelTestToneMapping", 11, 7,
                                                              (float*)src.data(), nullptr, 6, 6, &p, -1, 0.f, 0.f,
                                                              true, true),
              KQ_ERR_NOBUFFER);
}

TEST_F(ExecuteKernel, InstanceLifecycle)
{
    OpenCLManager* a = OpenCLManager::getInstance();
    EXPECT_EQ(OpenCLManager::getInstance(), a);
    // After destroy, getInstance must return a working instance again.
    OpenCLManager::destroy();
    OpenCLManager* b = OpenCLManager::getInstance();
    ASSERT_NE(b, nullptr);
    // The multiplier equals the calculation quality, 0.5 from SetUp.
    EXPECT_FLOAT_EQ(b->getKernelMultiplier("KQ_calcPixelSharpen"), 0.5f);
    KQ_UI_SetCalculationQuality(0.8f);
    // A quality set after the instance was recreated is picked up.
    EXPECT_FLOAT_EQ(b->getKernelMultiplier("KQ_calcPixelDirBlur"), 0.8f);  // the quality for every kernel
}

}  // namespace

namespace {

// At quality 0.95 the execution front's half size is int(int(50 * 0.218) * 0.95) = 9 while
// DeNoiseVariance trims its own radius from 50 * 0.218 * 0.95 = 10.355 to 10: its walk reaches
// one row beyond the outline. Half-widths left there by an earlier run must not matter.
TEST(ExecuteKernelHistory, RowsBeyondTheOutlineDoNotCarryAnEarlierRun)
{
    kqtest::InitLibrary();
    // Not a fixture test, so it sets these globals itself and restores them at the end.
    KQ_UI_SetShowExexcuteKernelOutput(0);
    KQ_UI_SetCalculationQuality(0.95f);
    const int w = 40, h = 33;
    const std::vector<uint16_t> src = kqtest::MakePicture(w, h, 5);
    std::vector<uint16_t> results[2];
    for (int run = 0; run < 2; ++run) {
        KQ_Params p = kqtest::DefaultParams();
        p.p[0][0] = 0.218f;
        p.p[1][0] = 0.7f;
        for (int k = 0; k < 6; ++k) {
            // Six pairs in p[2]: 0, 0.2, ..., 1.0, each followed by 1.0.
            p.p[2][2 * k] = k / 5.0f;
            p.p[2][2 * k + 1] = 1.0f;
        }
        for (int i = 0; i < 1001; ++i) p.lx[i] = run == 0 ? 0 : 400;  // a fresh block, a used one
        // Each run gets its own copy, so both read identical input.
        std::vector<uint16_t> in = src;
        results[run].assign(src.size(), 0);
        ASSERT_EQ(OpenCLManager::getInstance()->executeKernel(
                      "KQ_calcPixelDeNoiseVariance", w, h, reinterpret_cast<float*>(in.data()),
                      reinterpret_cast<float*>(results[run].data()), 6, 6, &p, -1, 0, 0, true, true),
                  0);
    }
    KQ_UI_SetCalculationQuality(0.5f);
    KQ_UI_SetShowExexcuteKernelOutput(1);
    // Equal outputs show the front cleared the row beyond the outline, so the 400 left in the used
    // block never reached the kernel.
    EXPECT_TRUE(results[0] == results[1]);
}

}  // namespace
