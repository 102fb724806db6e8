// The kernel frame: run descriptor, passes, spatial weights, scratch and wrap table.
#include "kernels/filterframe.h"

#include <algorithm>
#include <climits>

#include "kernels/KQ_calccl.h"

namespace KQFilter {

// The filters' shared record: FilterBase hands its address to every task of the record-based
// passes, so a kernel fills the fields a pass reads before running it.
STaskValues TaskParamsV;
// FilterBase rewrites this cursor before each record-based pass, and RunMainPass leaves `first` at
// the height afterwards.
TaskFuncParams TaskParams = {0, 0, nullptr, &TaskParamsV};

// ---------------------------------------------------------------------------
// Run descriptor.

int Radius(int maxRadius, float slotValue, const KQ_Params* params, bool useStep, int* step,
           bool* rawPositive)
{
    // The product is formed one factor at a time in float, so it rounds as single precision does;
    // e.g. max 50, slot 0.5, both factors 1 give rf 25.
    float rf = (float)maxRadius * slotValue;
    rf = rf * params->previewscalingfactor;
    rf = rf * params->unit_kernel_multiplier;
    // A non-finite or huge control must not overflow the conversion.
    int r = rf == rf && rf < 100000.0f ? (rf > -1.0f ? (int)rf : 0) : (rf == rf ? 100000 : 0);
    // Recorded before r is held at 1, so SpatialScale can tell a true radius 0 (scale 32767.5)
    // from a radius of 1.
    if (rawPositive) *rawPositive = r > 0;
    int ls = 1;
    if (useStep) {
        ls = KQ_calcLoopstep(params->loopstep, r, const_cast<KQ_Params*>(params));
        if (ls < 1) ls = 1;
        // Cut to a multiple of the step: r 25 with step 4 gives 24; r 3 with step 4 gives 0, which
        // the next line turns into 1.
        r -= r % ls;
    }
    if (r <= 0) r = 1;
    // localexp and lx end at +-500: hold the radius at the largest multiple of the step there.
    if (r > 500) r = ls <= 500 ? 500 - (500 % ls) : 1;
    if (step) *step = ls;
    return r;
}

int PrepareBilateral(const char* kernelName, const KQ_Params* params, EWeights weights)
{
    int ls = 1;
    bool rawPositive = false;
    const int r = RowRadius(kernelName, params, true, &ls, &rawPositive);
    TaskParamsV.kernelsize = r;
    TaskParamsV.loopstep = ls;
    // Flat weights scale squared distances by 1/r^2: for r 10 the corner of the window (d^2 = 200)
    // reads index 2, so the weights stay nearly level.
    if (weights == eWeightsFlat) TaskParamsV.kernelscale = rawPositive ? 1.0f / (float)(r * r) : 1.0f;
    else TaskParamsV.kernelscale = SpatialScale(r, rawPositive);
    // Fills localexp and sets TaskParamsV.kernelcols, which RecordNeighbourhood reads later.
    FillSpatialWeights(r, TaskParamsV.kernelscale, params);
    return r;
}

int WalkColumns(int r, const KQ_Params* params)
{
    // Starting at r makes the weights cover the square of radius r even when every row half-width
    // is narrower.
    int c = r;
    for (int ky = -r; ky <= r; ++ky) c = std::max(c, (int)params->lx[500 + ky]);
    return std::clamp(c, 0, 500);
}

SNeighbourhood MakeNeighbourhood(int maxRadius, float slotValue, int sizex, int sizey, const KQ_Params* params,
                                 EStep step)
{
    SNeighbourhood run;
    run.sizex = sizex;
    run.sizey = sizey;
    run.r = Radius(maxRadius, slotValue, params, step == eStepGrid, &run.ls, &run.rawPositive);
    run.panorama = KQ_UI_GetPanoramaMode() != 0;
    // Each half-width is clamped so that column offsets stay inside localexp; a negative entry
    // leaves only the centre column.
    for (int i = 0; i < 1001; ++i) run.lx[i] = std::clamp((int)params->lx[i], 0, 500);
    run.cols = WalkColumns(run.r, params);
    return run;
}

// Maximum and control of the radius rule of a kernel's row.
static void RowRule(const char* kernelName, const KQ_Params* params, int* maxRadius, float* slot)
{
    // An unknown name takes the default branch: max 0 gives r 0, held at 1, with rawPositive
    // false.
    const KQ_KernelInfo* k = KQ_FindKernel(kernelName);
    *maxRadius = 0;
    *slot = 1.0f;
    switch (k ? k->radius : KQ_RADIUS_NONE) {
    // The P rules scale their maximum by the control p[0][0]; the S rules below keep slot 1.
    case KQ_RADIUS_500P: *maxRadius = 500; *slot = params->p[0][0]; break;
    case KQ_RADIUS_200P: *maxRadius = 200; *slot = params->p[0][0]; break;
    case KQ_RADIUS_50P: *maxRadius = 50; *slot = params->p[0][0]; break;
    case KQ_RADIUS_500S: *maxRadius = 500; break;
    case KQ_RADIUS_50S: *maxRadius = 50; break;
    case KQ_RADIUS_25S: *maxRadius = 25; break;
    default: break;  // fixed radii: the kernel's own window; radius 1 here
    }
}

int RowRadius(const char* kernelName, const KQ_Params* params, bool useStep, int* step, bool* rawPositive)
{
    int maxRadius;
    float slot;
    RowRule(kernelName, params, &maxRadius, &slot);
    return Radius(maxRadius, slot, params, useStep, step, rawPositive);
}

SNeighbourhood MakeNeighbourhood(const char* kernelName, int sizex, int sizey, const KQ_Params* params,
                                 EStep step)
{
    int maxRadius;
    float slot;
    RowRule(kernelName, params, &maxRadius, &slot);
    return MakeNeighbourhood(maxRadius, slot, sizex, sizey, params, step);
}

SNeighbourhood RecordNeighbourhood(int r, int ls, const KQ_Params* params)
{
    SNeighbourhood w;
    w.r = r;
    w.ls = ls < 1 ? 1 : ls;
    // Size and columns come from TaskParamsV, so the record must be filled and
    // FillSpatialWeights(r, scale, params) run first.
    w.sizex = TaskParamsV.sizex;
    w.sizey = TaskParamsV.sizey;
    w.panorama = KQ_UI_GetPanoramaMode() != 0;
    w.cols = TaskParamsV.kernelcols;
    // Half-widths are held to the columns the spatial weights were filled for.
    for (int i = 0; i < 1001; ++i) w.lx[i] = std::clamp((int)params->lx[i], 0, std::max(w.cols, 0));
    return w;
}

void BuildInsideWalk(const SNeighbourhood& walk, SInsideWalk& list)
{
    list.offset.clear();
    list.weight.clear();
    list.sizex = walk.sizex;
    list.sizey = walk.sizey;
    list.reachx = 0;
    // Rows reach exactly r; reachx grows to the widest half-width sampled in the loop.
    list.reachy = walk.r;
    for (int ky = -walk.r; ky <= walk.r; ky += walk.ls) {
        const int h = walk.HalfWidth(ky);
        list.reachx = std::max(list.reachx, h);
        for (int kx = -h; kx <= h; kx += walk.ls) {
            // Offsets use the plane stride sizex; e.g. r 2, step 1, all half-widths 2 give 25
            // entries.
            list.offset.push_back((ptrdiff_t)ky * walk.sizex + kx);
            // Reads localexp, so the spatial weights must already be filled for this radius.
            list.weight.push_back(localexp[ky + 500][kx + 500]);
        }
    }
}

void FillWrapTable(int* table, int width, int reach)
{
    // Width 4, reach 2: j 0..7 maps -2..5 to 2,3,0,1,2,3,0,1.
    for (int j = 0; j < width + 2 * reach; ++j) table[j] = WrapIndex(j - reach, width);
}

// ---------------------------------------------------------------------------
// Spatial weights.

void FillSpatialWeights(const SNeighbourhood& run, float scale)
{
    // run.cols makes the weights reach the widest column the walk reads.
    KQ_FillSpatialWeights(run.r, run.cols, scale);
}

void FillSpatialWeights(int r, float scale, const KQ_Params* params)
{
    const int c = WalkColumns(r, params);
    TaskParamsV.kernelcols = c;
    KQ_FillSpatialWeights(r, c, scale);
}

// ---------------------------------------------------------------------------
// Passes.

static TaskFuncParams Base(KQ_Params* params, void* taskvalues)
{
    // first and end stay 0; the pool writes each task's range.
    return TaskFuncParams{0, 0, params, taskvalues};
}

// Copies of whole pictures (a staging area back into the destination): one thread alone does
// not reach the memory's bandwidth.
struct SCopyValues {
    unsigned char* destination;
    const unsigned char* source;
    size_t bytes;
};
static SCopyValues s_copy;
// Chunks of 256 KiB; a parallel copy is a count of chunks.
constexpr size_t kCopyChunk = size_t(256) << 10;

static void KQ_Task_copyPicture(TaskFuncParams t)
{
    const SCopyValues& v = *static_cast<const SCopyValues*>(t.taskvalues);
    // The last chunk is cut at `bytes`: 8 chunks plus 100 bytes make 9 chunks, the ninth copying
    // 100 bytes.
    const size_t from = (size_t)t.first * kCopyChunk, to = std::min(v.bytes, (size_t)t.end * kCopyChunk);
    if (to > from) std::memcpy(v.destination + from, v.source + from, to - from);
}

void CopyPicture(void* destination, const void* source, size_t bytes)
{
    // Below 2 MiB the copy stays on the calling thread.
    if (bytes < 8 * kCopyChunk) {
        std::memcpy(destination, source, bytes);
        return;
    }
    s_copy = SCopyValues{static_cast<unsigned char*>(destination), static_cast<const unsigned char*>(source), bytes};
    // The chunk count takes the place of the height, so the pool splits chunks; s_copy is static
    // so the task's pointer stays valid through the pass.
    KQ_RunRowPass(KQ_Task_copyPicture, Base(nullptr, &s_copy), (int)((bytes + kCopyChunk - 1) / kCopyChunk));
}

void RunValuePass(void (*task)(TaskFuncParams), KQ_Params* params, void* taskvalues)
{
    KQ_RunValuePass(task, Base(params, taskvalues));
}

void RunRowPass(void (*task)(TaskFuncParams), KQ_Params* params, void* taskvalues, int height)
{
    KQ_RunRowPass(task, Base(params, taskvalues), height);
}

void RunMainPass(void (*task)(TaskFuncParams), KQ_Params* params, void* taskvalues, int height, int cadence)
{
    KQ_RunMainPass(task, Base(params, taskvalues), height, cadence);
}

struct SPlaneValues {
    const uint16_t* source;
    uint16_t* plane;
    size_t sizex;
};
static SPlaneValues s_plane;

__attribute__((target_clones("avx2", "default"))) static void KQ_TaskPre_luminancePlane(TaskFuncParams t)
{
    const SPlaneValues* v = static_cast<const SPlaneValues*>(t.taskvalues);
    // Weights are computed once per task range, not per pixel.
    const SLumWeights w = LumWeights(t.params, 16384.0f);
    const size_t sx = v->sizex;
    for (int y = t.first; y < t.end; ++y) {
        // The source holds 3 channels a pixel, the plane one, both with row length sizex.
        const uint16_t* s = v->source + (size_t)y * sx * 3;
        uint16_t* l = v->plane + (size_t)y * sx;
        for (size_t x = 0; x < sx; ++x) l[x] = (uint16_t)Lum14(w, s + x * 3);
    }
}

void RunLuminancePlanePass(const uint16_t* source, uint16_t* plane, int sizex, int sizey, KQ_Params* params)
{
    // A negative width becomes 0, so rows write nothing.
    s_plane = SPlaneValues{source, plane, (size_t)(sizex > 0 ? sizex : 0)};
    KQ_RunRowPass(KQ_TaskPre_luminancePlane, Base(params, &s_plane), sizey);
}

static void KQ_TaskPre_maskTable(TaskFuncParams t)
{
    const STaskValues* v = static_cast<const STaskValues*>(t.taskvalues);
    const float* k = v->knots;
    // Knots are stored x, y interleaved; the six x values go first, then the six y values.
    KQ_cubicSplineTable(t.first, t.end, v->valuetable, k[0], k[2], k[4], k[6], k[8], k[10], k[1], k[3],
                        k[5], k[7], k[9], k[11]);
}

void RunMaskTablePass(float* table, const float* slot, KQ_Params* params)
{
    // The task reads these through TaskParamsV, so they are set before the pass.
    TaskParamsV.valuetable = table;
    TaskParamsV.knots = slot;
    RunValuePass(KQ_TaskPre_maskTable, params);
}

static TaskFuncParams FilterBase(KQ_Params* params)
{
    TaskParams.first = 0;
    TaskParams.end = 0;
    TaskParams.params = params;
    TaskParams.taskvalues = &TaskParamsV;
    return TaskParams;
}

void RunValuePass(void (*task)(TaskFuncParams), KQ_Params* params) { KQ_RunValuePass(task, FilterBase(params)); }

void RunRowPass(void (*task)(TaskFuncParams), KQ_Params* params, int height)
{
    KQ_RunRowPass(task, FilterBase(params), height);
}

void RunMainPass(void (*task)(TaskFuncParams), KQ_Params* params, int height, int cadence)
{
    // Unlike the taskvalues overload, a cadence below 1 is raised to 1 here.
    KQ_RunMainPass(task, FilterBase(params), height, cadence < 1 ? 1 : cadence);
    // Afterwards `first` holds the height run, 0 for a negative height.
    TaskParams.first = height > 0 ? height : 0;
}

void RunLuminancePlanePass(KQ_Params* params)
{
    FilterBase(params);
    // Reads source, lumbuffer and sizes from the record; they must be set before the call.
    RunLuminancePlanePass(TaskParamsV.source, TaskParamsV.lumbuffer, TaskParamsV.sizex, TaskParamsV.sizey, params);
}

// The trailing int is ignored; these overloads forward to the shorter forms.
void RunLuminancePlanePass(KQ_Params* params, int) { RunLuminancePlanePass(params); }
void RunRowPass(void (*task)(TaskFuncParams), KQ_Params* params, int height, int)
{
    RunRowPass(task, params, height);
}
void RunMainPass(void (*task)(TaskFuncParams), KQ_Params* params, int height, int, int cadence)
{
    RunMainPass(task, params, height, cadence);
}

// ---------------------------------------------------------------------------
// Scratch.

// 4 MP: every preview size, not a full-size picture.
static size_t s_walkPlanesLimit = (size_t)4 << 20;
// Counted in pixels; the default 4 << 20 is 4,194,304.
size_t WalkPlanesLimit() { return s_walkPlanesLimit; }
void SetWalkPlanesLimit(size_t pixels) { s_walkPlanesLimit = pixels; }

void* Scratch(size_t bytes)
{
    // KQ_UpdateBuffer takes an int, so larger requests return null rather than being truncated.
    if (bytes > (size_t)INT_MAX) return nullptr;
    // A request of 0 asks for 1 byte.
    return KQ_UpdateBuffer((int)std::max<size_t>(bytes, 1));
}

}  // namespace KQFilter
