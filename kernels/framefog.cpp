// Frame, fog and tilt-shift: filters that depend on the position in the whole picture.
//
//   Border:    I = (dy^k + dx^k)^8 clamped to 0..1 (dx, dy the distances to the nearer edges less
//              a margin), out = (c I + colour lum (1 - I)) I; black inside the margin.
//   TiltFog:   K = q (1 - (2 z delta)^2) (1 - lum sigma), out = c (1 - K) + colour K, delta the
//              distance to a line.
//   TiltShift: bilateral mean a (weights exp(-d^2/2r^2) / (|dL| + 0.25)), V = min(1, 4 delta)^g,
//              w = c (1 - V) + a V, then the colour-intensity curve t = ln(1 + w)^e / ln(2)^e
//              rescaled to keep the channel sum.
#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <cstring>

#include "kernels/colorpixel.h"
#include "kernels/filterframe.h"
#include "kernels/kernels.h"

using namespace KQFilter;
using namespace KQColor;

typedef float V4 __attribute__((vector_size(16)));

namespace {

// Per-call settings written by the entry points before their passes start and only read by the
// task functions. The colour comes from SetColour, used by Border and TiltFog; the line comes from
// MakeLine, used by TiltFog and TiltShift.
struct SFrameValues {
    float exponent = 0.0f, margin = 0.0f;        // Border
    float width = 0.0f, density = 0.0f, structure = 0.0f;  // TiltFog
    float sharpness = 0.0f;                      // TiltShift
    float colr = 0.0f, colg = 0.0f, colb = 0.0f;
    SLine line{};
};
// One instance serves all three filters, so each entry point sets every field its tasks read
// before it starts a pass.
SFrameValues s_Frame;

// Weighted channel sum with the parameter block's luminance weights, in the same unit scale as c.
inline float Lum(const KQ_Params* p, const float c[3]) { return p->lumr * c[0] + p->lumg * c[1] + p->lumb * c[2]; }

// --- Border ------------------------------------------------------------------------------

void KQ_TaskPre1_calcPixelBorder(TaskFuncParams t)
{
    const float k = s_Frame.exponent;
    // Table of (i/65535)^k over this task's slice. With k = 0.35 and i = 32768 the entry is about
    // 0.785.
    for (int i = t.first; i < t.end; ++i) KQ_temp_table[i] = powf((float)i * kInv65535, k);
}

// Distance of a row or column to the nearer edge as a fraction of the size, less the margin.
inline float EdgeDistance(int i, int size, float margin)
{
    // For size 100, row 0 gives 0.01 and row 99 gives 0 (before the margin), and row 49 peaks at
    // 0.5. A zero margin therefore never blacks out a row.
    return 0.5f - std::fabs((float)(size - 1 - i) * (1.0f / (float)size) - 0.5f) - margin;
}

void KQ_Task_calcPixelBorder(TaskFuncParams t)
{
    const STaskValues* v = static_cast<const STaskValues*>(t.taskvalues);
    const KQ_Params* p = t.params;
    const int sx = v->sizex;
    const float col[3] = {s_Frame.colr, s_Frame.colg, s_Frame.colb};
    for (int y = t.first; y < t.end; ++y) {
        const float dy = EdgeDistance(y, v->sizey, s_Frame.margin);
        // dy^k is taken once per row, while dx^k varies per pixel and comes from the table. A
        // negative dy yields NaN here, but such rows take the black branch below.
        const float a = powf(dy, s_Frame.exponent);
        for (int x = 0; x < sx; ++x) {
            const uint16_t* px = v->source + ((size_t)y * sx + x) * 3;
            uint16_t* d = v->dest + ((size_t)y * sx + x) * 3;
            const float dx = EdgeDistance(x, sx, s_Frame.margin);
            if (dx < 0.0f || dy < 0.0f) {
                d[0] = d[1] = d[2] = 0;
                continue;
            }
            // dx lies in 0..0.5 at this point, so the index stays within 0..32767. Example: dy =
            // 0.5 and dx = 0.01 with k = 0.35 give h ≈ 0.785 + 0.199 = 0.984, and keep ≈ 0.984^8 ≈
            // 0.88.
            const float h = a + KQ_temp_table[(int)(dx * 65535.0f)];
            const float h2 = h * h, h4 = h2 * h2;
            // An h above 1 keeps the pixel fully; otherwise h^8 makes the falloff steep near the
            // edges.
            const float keep = h < 0.0f ? 0.0f : (h > 1.0f ? 1.0f : h4 * h4);
            const float c[3] = {ReadUnit(px[0]), ReadUnit(px[1]), ReadUnit(px[2])};
            const float lum = Lum(p, c);
            // The tint is scaled by the pixel's luminance, and the outer factor keep darkens the
            // result as well, so keep = 0 gives black.
            for (int ch = 0; ch < 3; ++ch) d[ch] = WriteUnit((c[ch] * keep + col[ch] * lum * (1.0f - keep)) * keep);
        }
    }
}

// --- TiltFog -----------------------------------------------------------------------------

void KQ_Task_calcPixelTiltFog(TaskFuncParams t)
{
    const STaskValues* v = static_cast<const STaskValues*>(t.taskvalues);
    const KQ_Params* p = t.params;
    const int sx = v->sizex;
    const float col[3] = {s_Frame.colr, s_Frame.colg, s_Frame.colb};
    for (int y = t.first; y < t.end; ++y) {
        const float py = (float)y / (float)v->sizey;
        for (int x = 0; x < sx; ++x) {
            const uint16_t* px = v->source + ((size_t)y * sx + x) * 3;
            // The distance to the line is scaled by 2·width. Width is 4 - 4p, so p = 1 makes tt
            // zero and the fog uniform.
            const float tt = 2.0f * s_Frame.width * LineDistance(s_Frame.line, (float)x / (float)sx, py);
            // The profile is a parabola that is 1 on the line and 0 from tt = 1 outward. For
            // example, tt = 0.5 gives 0.75.
            const float profile = tt > 1.0f ? 0.0f : 1.0f - tt * tt;
            const float c[3] = {ReadUnit(px[0]), ReadUnit(px[1]), ReadUnit(px[2])};
            // With a positive structure value, brighter pixels receive less fog. The density
            // scales the whole amount.
            const float k = s_Frame.density * profile * (1.0f - Lum(p, c) * s_Frame.structure);
            uint16_t* d = v->dest + ((size_t)y * sx + x) * 3;
            for (int ch = 0; ch < 3; ++ch) d[ch] = WriteUnit(c[ch] * (1.0f - k) + col[ch] * k);
        }
    }
}

// --- TiltShift ---------------------------------------------------------------------------

void KQ_TaskPre1_calcPixelTiltShift(TaskFuncParams t)
{
    // The exponent is read from the task values. The entry point therefore stores power before
    // this pass runs.
    const float e = static_cast<const STaskValues*>(t.taskvalues)->power;
    // Dividing by ln(2)^e makes the entry at x = 1 exactly 1.
    const float norm = powf(logf(2.0f), e);
    for (int i = t.first; i < t.end; ++i) {
        const float x = (float)i * kInv65535;
        KQ_temp_table[i] = powf(logf(x + 1.0f), e) / norm;
        // The bilateral luminance-difference weight is 4 at no difference and 0.8 at full
        // difference; the single-pixel path reads it.
        KQ_temp3_table[i] = 1.0f / (x + 0.25f);
    }
}

// The colour-intensity curve t_c at w_c, rescaled by sum w / sum t (1 when sum t is 0).
inline void IntensityOut(const float w[3], uint16_t* d)
{
    float tc[3];
    for (int ch = 0; ch < 3; ++ch) {
        const float f = w[ch] * 65535.0f;
        // NaN maps to 0. The clamp keeps the integer conversion defined, and the mask wraps values
        // outside 0..65535 modulo 65536, so 65536 reads entry 0.
        tc[ch] = KQ_temp_table[(f == f ? (int)(int64_t)ClampF(f, -1e9f, 1e9f) : 0) & 0xFFFF];
    }
    const float st = tc[0] + tc[1] + tc[2];
    // The rescale keeps the channel sum of w. For grey w = {0.5, 0.5, 0.5} with e = 1, each t is
    // about 0.585 and k is about 0.855, so the output is 0.5 again: only the ratios between
    // channels change.
    const float k = st != 0.0f ? (w[0] + w[1] + w[2]) / st : 1.0f;
    for (int ch = 0; ch < 3; ++ch) d[ch] = WriteUnit(k * tc[ch]);
}

// Planes are laid out by Plan, bound to the scratch block by Take, and filled by the row pass. The
// main pass then reads their lum and channels members.
SBlockWalkPlanes s_tiltPlanes;

void KQ_TaskPre2_calcPixelTiltShift(TaskFuncParams t)
{
    const STaskValues* v = static_cast<const STaskValues*>(t.taskvalues);
    // Fills rows first..end of the planes from the source with 14-bit luminance weights. This must
    // finish before the main pass reads neighbouring rows.
    s_tiltPlanes.Fill(LumWeights(t.params, 16384.0f), v->source, v->sizex, t.first, t.end);
}

// The pixel from the bilateral sums {sum w R, sum w G, sum w B, sum w} of its walk.
inline void TiltShiftPixel(int x, int sx, float py, const float c[3], float sr, float sg, float sb, float sw,
                           uint16_t* d)
{
    // One factor divides by the weight sum and converts to unit range at once.
    const float k = (1.0f / sw) * kInv65535;
    const float a[3] = {sr * k, sg * k, sb * k};
    const float delta = LineDistance(s_Frame.line, (float)x / (float)sx, py);
    // The blur amount is 0 on the line and reaches 1 at distance 0.25. With a distance of 0.0625
    // and sharpness 1 it is 0.25.
    const float vv = powf(MinF(1.0f, 4.0f * delta), s_Frame.sharpness);
    const float w[3] = {c[0] * (1.0f - vv) + a[0] * vv, c[1] * (1.0f - vv) + a[1] * vv, c[2] * (1.0f - vv) + a[2] * vv};
    IntensityOut(w, d);
}

void KQ_Task_calcPixelTiltShift(TaskFuncParams t)
{
    const STaskValues* v = static_cast<const STaskValues*>(t.taskvalues);
    const KQ_Params* p = t.params;
    const SNeighbourhood walk = RecordNeighbourhood(v->kernelsize, v->loopstep, p);
    // The reach of the recorded walk lets BlockInside decide whether a whole block's neighbourhood
    // can take the block path.
    const int reach = WalkReach(walk);
    const int sx = v->sizex;
    const uint16_t* src = v->source;
    const int32_t* lum = s_tiltPlanes.lum;
    // Fills c with the unit colour of pixel i and returns its luminance index.
    auto colour = [&](size_t i, float c[3]) {
        const uint16_t* px = src + i * 3;
        c[0] = ReadUnit(px[0]);
        c[1] = ReadUnit(px[1]);
        c[2] = ReadUnit(px[2]);
        return LumIndex(p, c[0], c[1], c[2]);
    };
    for (int y = t.first; y < t.end; ++y) {
        const float py = (float)y / (float)v->sizey;
        const size_t row = (size_t)y * sx;
        // x advances by kBlock on the block path and by 1 otherwise. Blocks that BlockInside
        // rejects, such as those near the row ends, go pixel by pixel.
        for (int x = 0; x < sx;) {
            if (BlockInside(walk, reach, x)) {
                // Eight neighbours of one row at once.
                float c[kBlock][3];
                int32_t l0[kBlock];
                for (int j = 0; j < kBlock; ++j) l0[j] = colour(row + x + j, c[j]);
                float sums[4][kBlock];
                BilateralColourSums8(walk, src, s_tiltPlanes.channels, lum, x, y, l0, sums);
                for (int j = 0; j < kBlock; ++j)
                    TiltShiftPixel(x + j, sx, py, c[j], sums[0][j], sums[1][j], sums[2][j], sums[3][j],
                                   v->dest + (row + x + j) * 3);
                x += kBlock;
                continue;
            }
            float c[3];
            const int l0 = colour(row + x, c);
            float sums[4];
            // The single-pixel sums come back in the same {R, G, B, weight} layout as the block
            // sums.
            BilateralColourSums(walk, src, lum, KQ_temp3_table, x, y, l0, sums);
            TiltShiftPixel(x, sx, py, c, sums[0], sums[1], sums[2], sums[3], v->dest + (row + x) * 3);
            ++x;
        }
    }
}

void SetPicture(int sizex, int sizey, unsigned short* source, uint16_t* dest)
{
    TaskParamsV.sizex = sizex;
    TaskParamsV.sizey = sizey;
    TaskParamsV.source = source;
    TaskParamsV.dest = dest;
}

// The slot holds red, green and blue at positions 2, 3 and 4.
void SetColour(const float* slot)
{
    s_Frame.colr = slot[2];
    s_Frame.colg = slot[3];
    s_Frame.colb = slot[4];
}

}  // namespace

extern "C" {

// Border and TiltFog read only the pixel they write, so they write the destination directly.
int KQ_calcPixelBorder(int sizex, int sizey, unsigned short* source, unsigned short* destination, int, int,
                       KQ_Params* params)
{
    SetPicture(sizex, sizey, source, destination);
    // An input of p = 1 gives exponent 0.35, and p = 0 gives 0.1.
    s_Frame.exponent = params->p[0][0] * 0.25f + 0.1f;
    s_Frame.margin = params->p[1][0] * 0.05f;
    SetColour(params->p[2]);
    // The table must be filled before the main pass, because the Border task reads it.
    RunValuePass(KQ_TaskPre1_calcPixelBorder, params);
    RunMainPass(KQ_Task_calcPixelBorder, params, sizey, 8);
    return KQ_OK;
}

int KQ_calcPixelTiltFog(int sizex, int sizey, unsigned short* source, unsigned short* destination, int, int,
                        KQ_Params* params)
{
    SetPicture(sizex, sizey, source, destination);
    s_Frame.width = 4.0f - 4.0f * params->p[0][0];
    s_Frame.density = params->p[1][0];
    s_Frame.structure = params->p[2][0];
    // The line is built from four parameters and shared with LineDistance in the task.
    s_Frame.line = MakeLine(params->p[3][0], params->p[3][1], params->p[3][2], params->p[3][3]);
    SetColour(params->p[4]);
    RunMainPass(KQ_Task_calcPixelTiltFog, params, sizey, 8);
    return KQ_OK;
}

int KQ_calcPixelTiltShift(int sizex, int sizey, unsigned short* source, unsigned short* destination, int,
                          int destinationBytesPerPixel, KQ_Params* params)
{
    SScratchPlan plan;
    // One scratch block holds both the staging picture and the planes. Any allocation failure
    // returns before the destination is touched.
    const size_t stageAt = plan.Add(PictureBytes(sizex, sizey, std::max(destinationBytesPerPixel, 6)));
    s_tiltPlanes.Plan(plan, sizex, sizey);
    char* scratch = static_cast<char*>(Scratch(plan.Total()));
    if (!scratch) return KQ_ERR_NOMEMORY;
    uint16_t* staging = reinterpret_cast<uint16_t*>(scratch + stageAt);
    s_tiltPlanes.Take(scratch);
    // Neighbours are read from the source, so results go to staging in case source and destination
    // are the same buffer.
    SetPicture(sizex, sizey, source, staging);
    PrepareBilateral(__func__, params);
    // The planes must be ready before the main pass.
    RunRowPass(KQ_TaskPre2_calcPixelTiltShift, params, sizey);
    // The power is stored before the table pass that reads it.
    TaskParamsV.power = ColorIntensityExponent(params->p[2][0]);
    s_Frame.sharpness = params->p[1][0] * 1.99f + 0.001f;
    s_Frame.line = MakeLine(params->p[3][0], params->p[3][1], params->p[3][2], params->p[3][3]);
    RunValuePass(KQ_TaskPre1_calcPixelTiltShift, params);
    RunMainPass(KQ_Task_calcPixelTiltShift, params, sizey, 1);
    // The copy is sized for 6 bytes a pixel, the layout the task writes.
    CopyPicture(destination, staging, PictureBytes(sizex, sizey, 6));
    return KQ_OK;
}

}  // extern "C"
