// The row-task pool, the standard passes of a processor kernel and the sampling and
// curve helpers that kernels share.
#include "calc/kernelthreads.h"

#include "calc/KQ_progress.h"
#include "calc/tsanannotate.h"

#include <QtConcurrent/QtConcurrentRun>

#include <algorithm>
#include <cmath>

QVarLengthArray<QFuture<void>, 256> CKernelThreads::s_FutureList;

QThreadPool* CKernelThreads::Pool()
{
    // Threads that ended after an idle half minute would be started again, each with fresh
    // stack pages, by the next click.
    static QThreadPool s_Pool;
    static const bool s_bKept = [] {
        s_Pool.setExpiryTimeout(-1);
        return true;
    }();
    (void)s_bKept;
    const int iThreads = QThreadPool::globalInstance()->maxThreadCount();
    if (s_Pool.maxThreadCount() != iThreads) s_Pool.setMaxThreadCount(iThreads);
    return &s_Pool;
}

// End addresses for TSan, one per queued task (slot = queue position). Tasks sharing a
// slot would only happen past this many tasks between two waits.
static char s_TaskTokens[1024];

void CKernelThreads::AddTask(void (*task)(TaskFuncParams), TaskFuncParams args)
{
    char const* token = &s_TaskTokens[s_FutureList.size() % sizeof s_TaskTokens];
    s_FutureList.append(QtConcurrent::run(Pool(), kq::TsanHandoff([task, args, token] {
        task(args);
        kq::TsanRelease(token);
    })));
}

void CKernelThreads::WaitTasks()
{
    for (qsizetype i = 0; i < s_FutureList.size(); ++i) {
        s_FutureList[i].waitForFinished();
        kq::TsanAcquire(&s_TaskTokens[i % sizeof s_TaskTokens]);
    }
    s_FutureList.clear();
}

static KQ_MessageHook s_messageHook = nullptr;

extern "C" {

void C_AddTask(void (*task)(TaskFuncParams), TaskFuncParams args) { CKernelThreads::AddTask(task, args); }
void C_WaitTasks(void) { CKernelThreads::WaitTasks(); }

void KQ_SetMessageHook(KQ_MessageHook hook) { s_messageHook = hook; }
void C_AddMessage(int category, float progress)
{
    if (s_messageHook)
        s_messageHook(category, progress);
    else if (category >= 0)
        KQProgress::Progress(static_cast<EProgressCategory>(category), progress);
}

int KQ_RowSplitEnd(int i, int tasks, int height)
{
    // The one split rule. Split points in single precision; the last range is pinned to the
    // height because the float quotient can fall one row short.
    return i == tasks ? height : std::min(height, (int)((float)i * (float)height / (float)tasks));
}

// Queues one task a range of the split and waits for all.
static void QueueRanges(void (*task)(TaskFuncParams), TaskFuncParams base, int count, int tasks, int offset,
                        int endOffset)
{
    QVarLengthArray<kq::RowRange, 128> ranges;
    const int n = kq::SplitRows(count, tasks, ranges);
    for (int k = 0; k < n; ++k) {
        TaskFuncParams t = base;
        t.first = ranges[k].first + offset;
        t.end = ranges[k].end + endOffset;
        C_AddTask(task, t);
    }
    C_WaitTasks();
}

void KQ_RunRowPass(void (*task)(TaskFuncParams), TaskFuncParams base, int height)
{
    QueueRanges(task, base, height, KQ_UI_GetIdealThreadCountByHeight(height), 0, 0);
}

void KQ_RunValuePass(void (*task)(TaskFuncParams), TaskFuncParams base)
{
    QueueRanges(task, base, 65536, KQ_idealThreadCount < 1 ? 1 : KQ_idealThreadCount, 0, 0);
}

// Offsets -r..r as 2r + 1 rows; a task gets its offsets first..end inclusive.
void KQ_RunKernelRowPass(void (*task)(TaskFuncParams), TaskFuncParams base, int r)
{
    QueueRanges(task, base, 2 * r + 1, KQ_idealThreadCount < 1 ? 1 : KQ_idealThreadCount, -r, -r - 1);
}

void KQ_RunMainPass(void (*task)(TaskFuncParams), TaskFuncParams base, int height, int postEvery)
{
    // Rows of a main pass differ in cost (a neighbourhood walk costs more at the edges) and the
    // threads in speed: up to eight tasks a thread, of at least a dozen rows, let the pool even
    // them out (a 1 MP preview's chain: about a sixth faster than two tasks a thread).
    const int threads = KQ_idealThreadCount < 1 ? 1 : KQ_idealThreadCount;
    const int tasks = std::max(KQ_UI_GetIdealThreadCountByHeight(height), std::min(8 * threads, height / 12));
    int stripes = std::max(1, (int)((float)height * 0.001953125f));
    int first = 0;
    int end = 0;
    for (int k = 0; k < stripes; ++k) {
        float start = (float)k / (float)stripes * (float)height;
        for (int j = 1; j <= tasks; ++j) {
            bool last = k == stripes - 1 && j == tasks;
            end = last ? height
                       : std::min(height, (int)((float)j * (float)height / (float)(tasks * stripes) + start));
            if (end > first) {
                TaskFuncParams t = base;
                t.first = first;
                t.end = end;
                C_AddTask(task, t);
                first = end;
            }
        }
        C_WaitTasks();
        if (postEvery > 0 && _category >= 0 && height > 0 && k % postEvery == 0)
            C_AddMessage(_category, (float)end / (float)height * _progressdelta + _progressstart);
    }
}

struct SpatialWeightValues {
    int c;
    float scale;
};
static SpatialWeightValues s_spatial;

static void KQ_TaskPre3_fillSpatialWeights(TaskFuncParams t)
{
    const SpatialWeightValues* v = static_cast<const SpatialWeightValues*>(t.taskvalues);
    for (int ky = t.first; ky <= t.end; ++ky) {
        float* row = localexp[ky + 500];
        for (int kx = -v->c; kx <= v->c; ++kx) {
            int idx = (int)((float)(kx * kx + ky * ky) * v->scale);
            if (idx > 65535 || idx < 0) idx = 65535;
            row[kx + 500] = KQ_exp_table[idx];
        }
    }
}

void KQ_FillSpatialWeights(int r, int c, float scale)
{
    r = std::clamp(r, 0, 500);
    c = std::clamp(std::max(c, r), 0, 500);
    s_spatial.c = c;
    s_spatial.scale = scale;
    TaskFuncParams t{0, 0, nullptr, &s_spatial};
    KQ_RunKernelRowPass(KQ_TaskPre3_fillSpatialWeights, t, r);
}

int KQ_calcLoopstep(int loopstep, int radius, KQ_Params* params)
{
    int div = (int)params->cpu_loopstep_mulitplier;
    if (div < 1) div = 1;  // a block not filled by the execution front
    return loopstep + radius / div;
}

KQ_float3 KQ_calcLayerMethodOpacity(KQ_float3, KQ_float3 effect, int, float) { return effect; }
KQ_float3 KQ_calcLayerMethod(KQ_float3 base, KQ_float3 effect, int type)
{
    return KQ_calcLayerMethodOpacity(base, effect, type, 1.0f);
}

static inline int clampi(int v, int lo, int hi) { return v < lo ? lo : (v > hi ? hi : v); }

static KQ_float3 bilinearAt(int x0, int x1, int y0, int y1, int fx, int fy, int width,
                            const unsigned short* rgb16)
{
    float out[3];
    for (int ch = 0; ch < 3; ++ch) {
        auto p = [&](int x, int y) { return (int)rgb16[((size_t)y * width + x) * 3 + ch]; };
        int left = (p(x0, y1) * fy + p(x0, y0) * (16384 - fy)) >> 14;
        int right = (p(x1, y1) * fy + p(x1, y0) * (16384 - fy)) >> 14;
        int v = (right * fx + left * (16384 - fx)) >> 14;
        out[ch] = (float)v * (1.0f / 65535.0f);
    }
    return KQ_float3{out[0], out[1], out[2]};
}

KQ_float3 KQ_tex2D16intBilinear(float x, float y, int width, int height, const unsigned short* rgb16)
{
    int x0 = clampi((int)x, 0, width - 1), x1 = clampi(x0 + 1, 0, width - 1);
    int y0 = clampi((int)y, 0, height - 1), y1 = clampi(y0 + 1, 0, height - 1);
    int fy = (int)((y - std::trunc(y)) * 16384.0f);
    int fx = (int)((x - std::trunc(x)) * 16384.0f);
    return bilinearAt(x0, x1, y0, y1, fx, fy, width, rgb16);
}

static void seamlessCoords(float& x, float& y, int width, int height, int& x0, int& x1, int& y0, int& y1)
{
    if (!std::isfinite(x)) x = 0.0f;
    if (!std::isfinite(y)) y = 0.0f;
    if (x < 0.0f) x += (float)width * std::ceil(-x / (float)width);
    if (y < 0.0f) y += (float)height * std::ceil(-y / (float)height);
    if (x < 0.0f) x = 0.0f;
    if (y < 0.0f) y = 0.0f;
    long long ix = (long long)x, iy = (long long)y;
    x0 = (int)(ix % width);
    x1 = (int)((ix + 1) % width);
    y0 = (int)(iy % height);
    y1 = (int)((iy + 1) % height);
}

KQ_float3 KQ_tex2D16intBilinearSeemless(float x, float y, int width, int height, const unsigned short* rgb16)
{
    int x0, x1, y0, y1;
    seamlessCoords(x, y, width, height, x0, x1, y0, y1);
    int fy = (int)((y - std::trunc(y)) * 16384.0f);
    int fx = (int)((x - std::trunc(x)) * 16384.0f);
    return bilinearAt(x0, x1, y0, y1, fx, fy, width, rgb16);
}

float KQ_tex2D16intBilinearSeemlessG(float x, float y, int width, int height, const unsigned short* rgb16)
{
    int x0, x1, y0, y1;
    seamlessCoords(x, y, width, height, x0, x1, y0, y1);
    int fy = (int)((y - std::trunc(y)) * 16384.0f);
    int fx = (int)((x - std::trunc(x)) * 16384.0f);
    auto p = [&](int px, int py) { return (int)rgb16[((size_t)py * width + px) * 3 + 1]; };
    int left = (p(x0, y1) * fy + p(x0, y0) * (16384 - fy)) >> 14;
    int right = (p(x1, y1) * fy + p(x1, y0) * (16384 - fy)) >> 14;
    int v = (right * fx + left * (16384 - fx)) >> 14;
    return (float)v * (1.0f / 65535.0f);
}

// The curves (splines, Lagrange and parabola pieces) live in calc/KQ_curves.cpp.

}  // extern "C"
