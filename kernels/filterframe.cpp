// The passes and helpers shared by all filter kernels.
#include "kernels/filterframe.h"

#include <algorithm>
#include <climits>

namespace KQFilter {

STaskValues TaskParamsV;
TaskFuncParams TaskParams = {0, 0, nullptr, &TaskParamsV};

static TaskFuncParams Base(KQ_Params* params)
{
    TaskParams.first = 0;
    TaskParams.end = 0;
    TaskParams.params = params;
    TaskParams.taskvalues = &TaskParamsV;
    return TaskParams;
}

void RunValuePass(void (*task)(TaskFuncParams), KQ_Params* params)
{
    KQ_RunValuePass(task, Base(params));
}

static void KQ_TaskPre_maskTable(TaskFuncParams t)
{
    const STaskValues* v = static_cast<const STaskValues*>(t.taskvalues);
    const float* k = v->knots;
    KQ_cubicSplineTable(t.first, t.end, v->valuetable, k[0], k[2], k[4], k[6], k[8], k[10], k[1], k[3],
                        k[5], k[7], k[9], k[11]);
}

void RunMaskTablePass(float* table, const float* slot, KQ_Params* params)
{
    TaskParamsV.valuetable = table;
    TaskParamsV.knots = slot;
    RunValuePass(KQ_TaskPre_maskTable, params);
}

__attribute__((target_clones("avx2", "default"))) static void KQ_TaskPre_luminancePlane(TaskFuncParams t)
{
    const STaskValues* v = static_cast<const STaskValues*>(t.taskvalues);
    const SLumWeights w = LumWeights(t.params, 16384.0f);
    const size_t sx = (size_t)v->sizex;
    for (int y = t.first; y < t.end; ++y) {
        const uint16_t* s = v->source + (size_t)y * sx * 3;
        uint16_t* l = v->lumbuffer + (size_t)y * sx;
        for (size_t x = 0; x < sx; ++x) l[x] = (uint16_t)Lum14(w, s + x * 3);
    }
}

void RunLuminancePlanePass(KQ_Params* params, int tasks)
{
    KQ_RunRowPass(KQ_TaskPre_luminancePlane, Base(params), TaskParamsV.sizey, tasks);
}

void RunRowPass(void (*task)(TaskFuncParams), KQ_Params* params, int height, int tasks)
{
    KQ_RunRowPass(task, Base(params), height, tasks);
}

void RunMainPass(void (*task)(TaskFuncParams), KQ_Params* params, int height, int tasks, int cadence)
{
    KQ_RunMainPass(task, Base(params), height, tasks, cadence < 1 ? 1 : cadence);
    TaskParams.first = height > 0 ? height : 0;
}

int Radius(int maxRadius, float slotValue, const KQ_Params* params, bool useStep, int* step,
           bool* rawPositive)
{
    float rf = (float)maxRadius * slotValue;
    rf = rf * params->previewscalingfactor;
    rf = rf * params->unit_kernel_multiplier;
    // A non-finite or huge control must not overflow the conversion.
    int r = rf == rf && rf < 100000.0f ? (rf > -1.0f ? (int)rf : 0) : (rf == rf ? 100000 : 0);
    if (rawPositive) *rawPositive = r > 0;
    int ls = 1;
    if (useStep) {
        ls = KQ_calcLoopstep(params->loopstep, r, const_cast<KQ_Params*>(params));
        if (ls < 1) ls = 1;
        r -= r % ls;
    }
    if (r <= 0) r = 1;
    if (r > 500) r = 500;  // the reach of localexp and lx
    if (step) *step = ls;
    return r;
}

int WalkColumns(int r, const KQ_Params* params)
{
    int c = r;
    for (int ky = -r; ky <= r; ++ky) c = std::max(c, (int)params->lx[500 + ky]);
    return std::clamp(c, 0, 500);
}

void FillSpatialWeights(int r, float scale, const KQ_Params* params)
{
    const int c = WalkColumns(r, params);
    TaskParamsV.kernelcols = c;
    KQ_FillSpatialWeights(r, c, scale);
}

void* Scratch(size_t bytes)
{
    if (bytes > (size_t)INT_MAX) return nullptr;
    return KQ_UpdateBuffer((int)std::max<size_t>(bytes, 1));
}

SWalk MakeWalk(int r, int ls, const KQ_Params* params)
{
    SWalk w;
    w.r = r;
    w.ls = ls < 1 ? 1 : ls;
    w.sizex = TaskParamsV.sizex;
    w.sizey = TaskParamsV.sizey;
    w.maxh = TaskParamsV.kernelcols;
    w.panorama = KQ_UI_GetPanoramaMode() != 0;
    w.lx = params->lx;
    return w;
}

}  // namespace KQFilter
