// Row-task pool and standard passes: coverage of every row, thread-count independence,
// progress posts, and the shared sampling and curve helpers.
#include <gtest/gtest.h>

#include <QThreadPool>

#include <algorithm>
#include <atomic>
#include <cmath>
#include <mutex>
#include <vector>
#include <chrono>
#include <thread>

#include "calc/KQ_calc.h"
#include "calc/KQ_curves.h"
#include "testutil.h"

namespace {

// Fixture kernel: luminance plane in a row pass, then a 3x3 box mean of the luminance
// (clipped at the edges) written as grey in a striped main pass.
struct FixtureValues {
    int width, height;
    const uint16_t* src;
    uint16_t* dst;
    uint16_t* lum;
};
FixtureValues s_fixture;

void KQ_TaskPre2_calcPixelFixture(TaskFuncParams t)
{
    const FixtureValues* v = static_cast<const FixtureValues*>(t.taskvalues);
    int ir = (int)(t.params->lumr * 16384), ig = (int)(t.params->lumg * 16384), ib = (int)(t.params->lumb * 16384);
    for (int y = t.first; y < t.end; ++y)
        for (int x = 0; x < v->width; ++x) {
            const uint16_t* p = v->src + ((size_t)y * v->width + x) * 3;
            v->lum[(size_t)y * v->width + x] = (uint16_t)((p[0] * ir + p[1] * ig + p[2] * ib) >> 14);
        }
}

void KQ_Task_calcPixelFixture(TaskFuncParams t)
{
    const FixtureValues* v = static_cast<const FixtureValues*>(t.taskvalues);
    for (int y = t.first; y < t.end; ++y)
        for (int x = 0; x < v->width; ++x) {
            int sum = 0, n = 0;
            for (int dy = -1; dy <= 1; ++dy)
                for (int dx = -1; dx <= 1; ++dx) {
                    int yy = y + dy, xx = x + dx;
                    if (yy < 0 || yy >= v->height || xx < 0 || xx >= v->width) continue;
                    sum += v->lum[(size_t)yy * v->width + xx];
                    ++n;
                }
            uint16_t g = (uint16_t)(sum / n);
            uint16_t* d = v->dst + ((size_t)y * v->width + x) * 3;
            d[0] = d[1] = d[2] = g;
        }
}

int RunFixture(int width, int height, const uint16_t* src, uint16_t* dst, KQ_Params* params)
{
    uint16_t* lum = static_cast<uint16_t*>(KQ_UpdateBuffer(width * height * 2));
    if (!lum) return -1;
    s_fixture = {width, height, src, dst, lum};
    TaskFuncParams base{0, 0, params, &s_fixture};
    KQ_RunRowPass(KQ_TaskPre2_calcPixelFixture, base, height);
    KQ_RunMainPass(KQ_Task_calcPixelFixture, base, height, 1);
    return 0;
}

// Plain serial reference of the same computation.
std::vector<uint16_t> ReferenceFixture(int width, int height, const std::vector<uint16_t>& src, const KQ_Params& p)
{
    int ir = (int)(p.lumr * 16384), ig = (int)(p.lumg * 16384), ib = (int)(p.lumb * 16384);
    std::vector<int> lum((size_t)width * height);
    for (size_t i = 0; i < lum.size(); ++i)
        lum[i] = (src[i * 3] * ir + src[i * 3 + 1] * ig + src[i * 3 + 2] * ib) >> 14;
    std::vector<uint16_t> out((size_t)width * height * 3);
    for (int y = 0; y < height; ++y)
        for (int x = 0; x < width; ++x) {
            int sum = 0, n = 0;
            for (int yy = std::max(0, y - 1); yy <= std::min(height - 1, y + 1); ++yy)
                for (int xx = std::max(0, x - 1); xx <= std::min(width - 1, x + 1); ++xx) {
                    sum += lum[(size_t)yy * width + xx];
                    ++n;
                }
            for (int c = 0; c < 3; ++c) out[((size_t)y * width + x) * 3 + c] = (uint16_t)(sum / n);
        }
    return out;
}

class TaskPool : public ::testing::Test {
protected:
    void SetUp() override { kqtest::InitLibrary(); }
};

TEST_F(TaskPool, FixtureKernelMatchesSerialLoopForAllHeightsAndThreads)
{
    KQ_Params params = kqtest::DefaultParams();
    const int width = 7;
    for (int height : {1, 511, 512, 513, 1100, 3074, 5121}) {
        auto src = kqtest::MakePicture(width, height, (uint32_t)height);
        auto expected = ReferenceFixture(width, height, src, params);
        for (int threads : {1, 3, 8}) {
            kqtest::ThreadCountGuard guard(threads);
            std::vector<uint16_t> dst(src.size(), 0xBEEF);
            ASSERT_EQ(RunFixture(width, height, src.data(), dst.data(), &params), 0);
            ASSERT_EQ(dst, expected) << "height " << height << " threads " << threads;
        }
    }
}

// Records which rows each pass touched.
std::vector<std::atomic<int>>* s_hits = nullptr;
void KQ_Task_countRows(TaskFuncParams t)
{
    for (int y = t.first; y < t.end; ++y) (*s_hits)[y].fetch_add(1);
}
void KQ_TaskPre3_countOffsets(TaskFuncParams t)
{
    int r = *static_cast<int*>(t.taskvalues);
    for (int k = t.first; k <= t.end; ++k) (*s_hits)[k + r].fetch_add(1);
}
void KQ_TaskPre1_countValues(TaskFuncParams t)
{
    for (int i = t.first; i < t.end; ++i) (*s_hits)[i].fetch_add(1);
}

TEST_F(TaskPool, EveryRowIsCoveredExactlyOnce)
{
    // The single-precision split points fall one row short for some heights; the passes
    // must still end at the picture height.
    for (int threads : {1, 3, 8, 12}) {
        kqtest::ThreadCountGuard guard(threads);
        for (int height = 1; height <= 6200; height += (height < 600 ? 1 : 7)) {
            std::vector<std::atomic<int>> hits(height);
            s_hits = &hits;
            TaskFuncParams base{0, 0, nullptr, nullptr};
            KQ_RunMainPass(KQ_Task_countRows, base, height, 0);
            KQ_RunRowPass(KQ_Task_countRows, base, height);
            for (int y = 0; y < height; ++y)
                ASSERT_EQ(hits[y].load(), 2) << "height " << height << " threads " << threads << " row " << y;
        }
    }
    s_hits = nullptr;
}

TEST_F(TaskPool, ValueAndKernelRowPassesCoverTheirRanges)
{
    for (int threads : {1, 3, 8, 7}) {
        kqtest::ThreadCountGuard guard(threads);
        std::vector<std::atomic<int>> hits(65536);
        s_hits = &hits;
        KQ_RunValuePass(KQ_TaskPre1_countValues, TaskFuncParams{0, 0, nullptr, nullptr});
        for (int i = 0; i < 65536; ++i) ASSERT_EQ(hits[i].load(), 1) << i;
        for (int r : {0, 1, 2, 5, 250, 500}) {
            std::vector<std::atomic<int>> off(2 * r + 1);
            s_hits = &off;
            int rr = r;
            KQ_RunKernelRowPass(KQ_TaskPre3_countOffsets, TaskFuncParams{0, 0, nullptr, &rr}, r);
            for (int k = 0; k <= 2 * r; ++k) ASSERT_EQ(off[k].load(), 1) << "r " << r << " offset " << k - r;
        }
    }
    s_hits = nullptr;
}

std::mutex s_postMutex;
std::vector<std::pair<int, float>> s_posts;
void RecordPost(int category, float progress)
{
    std::lock_guard<std::mutex> lock(s_postMutex);
    s_posts.emplace_back(category, progress);
}

TEST_F(TaskPool, StripesPostProgress)
{
    kqtest::ThreadCountGuard guard(4);
    KQ_SetMessageHook(RecordPost);
    std::vector<std::atomic<int>> hits(1100);
    s_hits = &hits;
    _category = 3;
    _progressstart = 0.25f;
    _progressdelta = 0.5f;
    s_posts.clear();
    KQ_RunMainPass(KQ_Task_countRows, TaskFuncParams{0, 0, nullptr, nullptr}, 1100, 1);
    ASSERT_EQ(s_posts.size(), 2u);  // 2 stripes: end rows 550 and 1100
    EXPECT_EQ(s_posts[0].first, 3);
    EXPECT_FLOAT_EQ(s_posts[0].second, 550.0f / 1100.0f * 0.5f + 0.25f);
    EXPECT_FLOAT_EQ(s_posts[1].second, 0.75f);

    s_posts.clear();
    _category = -1;  // nothing is posted below 0
    KQ_RunMainPass(KQ_Task_countRows, TaskFuncParams{0, 0, nullptr, nullptr}, 1100, 1);
    EXPECT_TRUE(s_posts.empty());
    KQ_SetMessageHook(nullptr);
    s_hits = nullptr;
}

// Sparse cadences select stripe indices 0, n, 2n, ...: 4700 rows make 9 stripes, so every
// 8th posts after stripes 0 and 8 and every 4th after 0, 4 and 8.
TEST_F(TaskPool, SparseCadencePostsFromTheFirstStripe)
{
    kqtest::ThreadCountGuard guard(2);
    KQ_SetMessageHook(RecordPost);
    const int height = 4700;
    std::vector<std::atomic<int>> hits(height);
    s_hits = &hits;
    const int tasks = KQ_UI_GetIdealThreadCountByHeight(height);  // 2 x 7
    // Last bound of stripe s: trunc(T * h / (T * 9) + s / 9 * h), the last stripe ends at h.
    auto stripeEnd = [&](int s) {
        if (s == 8) return height;
        return (int)((float)tasks * (float)height / (float)(tasks * 9) + (float)s / 9.0f * (float)height);
    };
    struct Case {
        int every;
        std::vector<int> stripes;
    } cases[] = {{8, {0, 8}}, {4, {0, 4, 8}}, {1, {0, 1, 2, 3, 4, 5, 6, 7, 8}}};
    _category = 1;
    _progressstart = 0.0f;
    _progressdelta = 1.0f;
    for (const Case& c : cases) {
        s_posts.clear();
        KQ_RunMainPass(KQ_Task_countRows, TaskFuncParams{0, 0, nullptr, nullptr}, height, c.every);
        ASSERT_EQ(s_posts.size(), c.stripes.size()) << "every " << c.every;
        for (size_t i = 0; i < c.stripes.size(); ++i)
            EXPECT_FLOAT_EQ(s_posts[i].second, (float)stripeEnd(c.stripes[i]) / (float)height)
                << "every " << c.every << " post " << i;
    }
    EXPECT_EQ(stripeEnd(0), 522);
    _category = -1;
    KQ_SetMessageHook(nullptr);
    s_hits = nullptr;
}

TEST_F(TaskPool, SpatialWeightsCoverTheWiderOfRadiusAndHalfWidth)
{
    for (auto& row : localexp) std::fill(std::begin(row), std::end(row), -1.0f);
    KQ_FillSpatialWeights(3, 6, 100.0f);
    for (int ky = -3; ky <= 3; ++ky)
        for (int kx = -6; kx <= 6; ++kx) {
            int idx = std::min((int)((float)(kx * kx + ky * ky) * 100.0f), 65535);
            ASSERT_EQ(localexp[ky + 500][kx + 500], KQ_exp_table[idx]) << kx << "," << ky;
        }
    EXPECT_EQ(localexp[500 + 4][500], -1.0f);  // beyond the radius rows nothing is written
}

TEST_F(TaskPool, Loopstep)
{
    KQ_Params p = kqtest::DefaultParams();
    EXPECT_EQ(KQ_calcLoopstep(1, 125, &p), 1 + 125 / 14);
}

// The row split itself, for every height up to 70,000 and every task count up to 511: the
// last range ends at the height, no range ends beyond it, and the ranges never step back.
// Spot checks walk every range; the rest checks the two ends that the float quotient can
// get wrong.
TEST_F(TaskPool, RowSplitEndsAtTheHeightForEveryHeightAndTaskCount)
{
    for (int height = 1; height <= 70000; ++height)
        for (int tasks = 1; tasks <= 511; ++tasks) {
            ASSERT_EQ(KQ_RowSplitEnd(tasks, tasks, height), height) << height << " " << tasks;
            if (tasks > 1) {
                const int before = KQ_RowSplitEnd(tasks - 1, tasks, height);
                ASSERT_GE(before, 0);
                ASSERT_LE(before, height) << height << " " << tasks;
            }
            if (height % 997 == 0 || height < 64) {
                int previous = 0;
                for (int i = 1; i <= tasks; ++i) {
                    const int end = KQ_RowSplitEnd(i, tasks, height);
                    ASSERT_GE(end, previous) << height << " " << tasks << " " << i;
                    ASSERT_LE(end, height);
                    previous = end;
                }
                // Exact single-precision split points before the last.
                for (int i = 1; i < tasks; ++i)
                    ASSERT_EQ(KQ_RowSplitEnd(i, tasks, height),
                              std::min(height, (int)((float)i * (float)height / (float)tasks)));
            }
        }
}

TEST_F(TaskPool, LayerMethodReturnsEffect)
{
    KQ_float3 base{0.1f, 0.2f, 0.3f}, effect{0.7f, 0.8f, 0.9f};
    for (int type : {0, 1, 5, 17})
        for (float opacity : {0.0f, 0.5f, 1.0f}) {
            KQ_float3 r = KQ_calcLayerMethodOpacity(base, effect, type, opacity);
            EXPECT_EQ(r.x, 0.7f);
            EXPECT_EQ(r.z, 0.9f);
        }
    EXPECT_EQ(KQ_calcLayerMethod(base, effect, 2).y, 0.8f);
}

TEST(Sampling, BilinearFetch)
{
    // 2 x 2 picture, red channel 0, 1000, 2000, 3000 (row-major), green 100 x that.
    const unsigned short pic[] = {0, 0, 7, 1000, 10, 7, 2000, 20, 7, 3000, 30, 7};
    KQ_float3 c = KQ_tex2D16intBilinear(1.0f, 1.0f, 2, 2, pic);  // corner pixel
    EXPECT_FLOAT_EQ(c.x, 3000.0f / 65535.0f);
    c = KQ_tex2D16intBilinear(0.5f, 0.5f, 2, 2, pic);
    EXPECT_FLOAT_EQ(c.x, 1500.0f / 65535.0f);
    // x = -0.5: weights 1.5 on pixel 0 and -0.5 on pixel 1 -> 1.5*0 - 0.5*1000 = -500.
    c = KQ_tex2D16intBilinear(-0.5f, 0.0f, 2, 2, pic);
    EXPECT_FLOAT_EQ(c.x, -500.0f / 65535.0f);
    // Far outside clamps to the edge pixels.
    c = KQ_tex2D16intBilinear(-3.5f, 9.0f, 2, 2, pic);
    EXPECT_FLOAT_EQ(c.x, (2000 * 1.5f - 3000 * 0.5f) / 65535.0f);
    // Seamless: -0.25 samples like w - 0.25 = 1.75, blending pixel 1 (weight 0.25) with the
    // wrapped pixel 0 (weight 0.75): 1000 * 0.25 = 250.
    KQ_float3 s = KQ_tex2D16intBilinearSeemless(-0.25f, 0.0f, 2, 2, pic);
    EXPECT_FLOAT_EQ(s.x, 250.0f / 65535.0f);
    EXPECT_FLOAT_EQ(KQ_tex2D16intBilinearSeemlessG(-0.25f, 0.0f, 2, 2, pic), 2.0f / 65535.0f);
}

// Independent natural cubic spline (double precision, textbook tridiagonal solve).
double NaturalSpline(double x, const double* xs, const double* ys)
{
    const int n = 6;
    double h[5], a[6] = {0}, l[6], mu[6], z[6], c[6], b[5], d[5];
    for (int i = 0; i < 5; ++i) h[i] = xs[i + 1] - xs[i];
    for (int i = 1; i < 5; ++i) a[i] = 3 / h[i] * (ys[i + 1] - ys[i]) - 3 / h[i - 1] * (ys[i] - ys[i - 1]);
    l[0] = 1; mu[0] = 0; z[0] = 0;
    for (int i = 1; i < 5; ++i) {
        l[i] = 2 * (xs[i + 1] - xs[i - 1]) - h[i - 1] * mu[i - 1];
        mu[i] = h[i] / l[i];
        z[i] = (a[i] - h[i - 1] * z[i - 1]) / l[i];
    }
    c[n - 1] = 0;
    for (int j = 4; j >= 0; --j) {
        c[j] = z[j] - mu[j] * c[j + 1];
        b[j] = (ys[j + 1] - ys[j]) / h[j] - h[j] * (c[j + 1] + 2 * c[j]) / 3;
        d[j] = (c[j + 1] - c[j]) / (3 * h[j]);
    }
    int k = 0;
    for (int i = 0; i < 5; ++i)
        if (x >= xs[i]) k = i;
    double t = x - xs[k];
    return std::clamp(ys[k] + b[k] * t + c[k] * t * t + d[k] * t * t * t, 0.0, 1.0);
}

TEST(Curves, CubicSplineAgainstTextbookSpline)
{
    const double xs[6] = {-0.01, 0.2, 0.4, 0.6, 0.8, 1.01};
    const double ys[6] = {0.0, 0.1, 0.5, 0.6, 0.95, 1.0};
    std::vector<float> table(65536);
    KQ_cubicSplineTable(0, 65536, table.data(), 0.0f, 0.2f, 0.4f, 0.6f, 0.8f, 1.0f, 0.0f, 0.1f, 0.5f, 0.6f,
                        0.95f, 1.0f);
    for (int i = 0; i < 65536; i += 257) {
        double x = i / 65535.0;
        ASSERT_NEAR(table[i], NaturalSpline(x, xs, ys), 2e-5) << i;
        ASSERT_NEAR(KQ_cubicSpline((float)x, 0, 0.2f, 0.4f, 0.6f, 0.8f, 1, 0, 0.1f, 0.5f, 0.6f, 0.95f, 1),
                    NaturalSpline(x, xs, ys), 2e-5);
    }
}

TEST(Curves, FlatCurves)
{
    std::vector<float> table(65536, -1);
    KQ_cubicSplineTable(0, 65536, table.data(), 0, 0.1f, 0.3f, 0.35f, 0.9f, 1, 0.5f, 0.5f, 0.5f, 0.5f, 0.5f, 0.5f);
    for (float v : table) ASSERT_FLOAT_EQ(v, 0.5f);
    EXPECT_FLOAT_EQ(KQ_cubicSpline(0.3f, 0, 0.2f, 0.4f, 0.6f, 0.8f, 1, 1.2f, 1.2f, 1.2f, 1.2f, 1.2f, 1.2f), 1.2f);
    KQ_cubicSplineTable(0, 3, table.data(), 0, 0.2f, 0.4f, 0.6f, 0.8f, 1, 1.2f, 1.2f, 1.2f, 1.2f, 1.2f, 1.2f);
    EXPECT_FLOAT_EQ(table[1], 1.0f);
    // Coinciding knots do not divide by zero.
    KQ_cubicSplineTable(0, 65536, table.data(), 0, 0.5f, 0.5f, 0.5f, 0.5f, 1, 0, 0.2f, 0.4f, 0.6f, 0.8f, 1);
    for (float v : table) ASSERT_TRUE(v >= 0.0f && v <= 1.0f);
    EXPECT_TRUE(std::isfinite(KQ_cubicSpline(0.5f, 0, 0.5f, 0.5f, 0.5f, 0.5f, 1, 0, 0.2f, 0.4f, 0.6f, 0.8f, 1)));
}

TEST(Curves, LagrangeAndParabola)
{
    // Six knots on y = x: both reproduce the line inside the knot range.
    for (float x : {0.0f, 0.15f, 0.5f, 0.93f}) {
        EXPECT_NEAR(KQ_lagrangePolynom(x, 0, 0.2f, 0.4f, 0.6f, 0.8f, 1, 0, 0.2f, 0.4f, 0.6f, 0.8f, 1), x, 1e-5);
        EXPECT_NEAR(KQ_parabelPolynom(x, 0, 0.2f, 0.4f, 0.6f, 0.8f, 1, 0, 0.2f, 0.4f, 0.6f, 0.8f, 1), x, 1e-5);
    }
    EXPECT_EQ(KQ_parabelPolynom(1.5f, 0, 0.2f, 0.4f, 0.6f, 0.8f, 1, 0, 0.2f, 0.4f, 0.6f, 0.8f, 1), 0.0f);
    // y = x^2 is reproduced exactly by the parabolas.
    EXPECT_NEAR(KQ_parabelPolynom(0.5f, 0, 0.2f, 0.4f, 0.6f, 0.8f, 1, 0, 0.04f, 0.16f, 0.36f, 0.64f, 1), 0.25f, 1e-5);
}

// One Lagrange polynomial: the n-knot form follows the polynomial beyond 0..1 (the preview's
// resampling needs the overshoot), the six-knot curve of the editors is clamped to 0..1.
// Reference: the polynomial in double precision.
TEST(Curves, LagrangeClampsOnlyInTheSixKnotForm)
{
    const float xs[6] = {0.0f, 0.2f, 0.4f, 0.6f, 0.8f, 1.0f};
    const float ys[6] = {0.1f, 0.9f, 0.2f, 0.95f, 0.05f, 0.8f};  // oscillates beyond 0..1 between knots
    auto reference = [&](double t) {
        double sum = 0.0;
        for (int i = 0; i < 6; ++i) {
            double term = ys[i];
            for (int j = 0; j < 6; ++j)
                if (j != i) term *= (t - xs[j]) / ((double)xs[i] - xs[j]);
            sum += term;
        }
        return sum;
    };
    int beyond = 0;
    for (int k = -20; k <= 120; ++k) {
        const float t = (float)k / 100.0f;
        const double r = reference(t);
        const float n = KQ_LagrangeNPtSpline(6, xs, ys, t);
        EXPECT_NEAR(n, r, 1e-3 * std::max(1.0, std::fabs(r))) << t;
        const float six = KQ_lagrangePolynom(t, xs[0], xs[1], xs[2], xs[3], xs[4], xs[5], ys[0], ys[1], ys[2], ys[3],
                                             ys[4], ys[5]);
        EXPECT_NEAR(six, std::clamp(r, 0.0, 1.0), 1e-3) << t;
        if (r > 1.0 || r < 0.0) ++beyond;
    }
    EXPECT_GT(beyond, 10);  // the case exercises both answers
}

}  // namespace

// Kernel rows never occupy Qt's global pool: Qt's raster painter splits large fills over it
// and the GUI thread waits for them, so a pool full of long rows froze every repaint.
static std::atomic<bool> s_bRowsHeld{false};
static std::atomic<int> s_iRowsRunning{0};
static void KQ_Task_heldRow(TaskFuncParams)
{
    ++s_iRowsRunning;
    while (s_bRowsHeld) std::this_thread::sleep_for(std::chrono::milliseconds(1));
}

TEST(KernelPool, GlobalPoolStaysFreeWhileRowsRun)
{
    const int iThreads = std::max(1, QThreadPool::globalInstance()->maxThreadCount());
    s_bRowsHeld = true;
    s_iRowsRunning = 0;
    TaskFuncParams t{};
    for (int k = 0; k < iThreads; ++k) C_AddTask(KQ_Task_heldRow, t);
    // Every engine thread is busy with a row that waits.
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(30);
    while (s_iRowsRunning < iThreads && std::chrono::steady_clock::now() < deadline)
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
    EXPECT_EQ(s_iRowsRunning.load(), iThreads);
    // A task on the global pool (what the painter queues) still runs at once.
    std::atomic<bool> bRan{false};
    QThreadPool::globalInstance()->start([&bRan] { bRan = true; });
    const auto until = std::chrono::steady_clock::now() + std::chrono::seconds(10);
    while (!bRan && std::chrono::steady_clock::now() < until) std::this_thread::sleep_for(std::chrono::milliseconds(1));
    const bool bRanWhileHeld = bRan;
    s_bRowsHeld = false;
    C_WaitTasks();
    QThreadPool::globalInstance()->waitForDone();
    EXPECT_TRUE(bRanWhileHeld);
}
