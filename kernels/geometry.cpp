// Geometric transforms: every destination pixel reads the source at a computed position.
//   Rotate:  turn by a + tau rho about a centre, zoom z; black outside the picture.
//   Twirl:   turn by v tau rho (1 - rho/r0)^2 inside a disc; black outside the picture.
//   Magnet:  pull towards (or push away from) a centre by (1 - f^8) sigma R, then zoom.
//   LensCorrection: scale about the picture centre by (10 - k) / sqrt(d^2 + (10 - k)^2).
//   Airbag:  radial power curve rho^(e - 1) about a position, then zoom.
//   GlasStruct: refract and shade by a tiling structure texture (slot 1).
//   XFlip: dest(x, y) = src(w - 1 - x, y)     YFlip: dest(x, y) = src(x, h - 1 - y)
// Positions are read with the 14-bit bilinear fetch clamped to the edge; the mirrors copy the
// three 16-bit values unchanged. All render into the scratch buffer and copy it into the
// destination at the end, so they work in place.
#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstring>

#include "kernels/filterframe.h"
#include "kernels/kernels.h"

using KQFilter::WriteUnit;

namespace {

struct SGeometryTaskValues {
    int sizex;
    int sizey;
    const unsigned short* source;
    unsigned short* dest;  // the staging area in the scratch buffer
    const unsigned short* texture;
    int texturex, texturey;
    // Own values: an angle (or strength), a twist, a zoom, a size and a centre.
    float angle, twist, zoom, size, cx, cy;
    // GlasStruct: repetitions, refraction, light direction.
    float repeat, refraction, lightx, lighty;
};

SGeometryTaskValues s_TaskValuesGeometry;

constexpr int kPixelValues = 3;  // every filter kernel reads and writes 6-byte pixels

// Progress after stripes 0, 8, 16, ... (GlasStruct after 0, 4, 8, ...).
constexpr int kGeometryProgressCadence = 8;
constexpr int kGlasProgressCadence = 4;

constexpr float kTwoPi = 2.0f * 3.1415927f;
constexpr float kStepsPerRadian = 10430.378f;  // 65536 / (2 pi): sine-table steps per radian

// The clamping bilinear fetch at (x, y). Beyond 2^24 a float has no fraction, so holding the
// position there changes no result; a position that is not a number reads (0, 0).
inline KQ_float3 Fetch(const SGeometryTaskValues& v, float x, float y)
{
    constexpr float kFar = 16777216.0f;
    x = x == x ? std::clamp(x, -kFar, kFar) : 0.0f;
    y = y == y ? std::clamp(y, -kFar, kFar) : 0.0f;
    return KQ_tex2D16intBilinear(x, y, v.sizex, v.sizey, v.source);
}

inline void Store(unsigned short* d, KQ_float3 c)
{
    d[0] = WriteUnit(c.x);
    d[1] = WriteUnit(c.y);
    d[2] = WriteUnit(c.z);
}

// A float angle in sine-table steps, truncated and kept to its low 16 bits.
inline int Low16Index(float steps)
{
    if (!(steps == steps)) return 0;
    const float r = std::fmod(steps, 65536.0f);  // exact; keeps the conversion in range
    return (int)(int64_t)r & 0xFFFF;
}

// The read position of a turning transform: (cx - S[t] rho, S[t + 1/4 turn] rho + cy); black
// when it falls outside the picture.
inline void TurnedRead(const SGeometryTaskValues& v, float theta, float rho, unsigned short* d)
{
    const int t = Low16Index(theta * kStepsPerRadian);
    const float sx = v.cx - KQ_temp_table[t] * rho;
    const float sy = KQ_temp_table[(t + 16384) & 0xFFFF] * rho + v.cy;
    if (sx >= 0.0f && sx < (float)v.sizex && sy >= 0.0f && sy < (float)v.sizey) Store(d, Fetch(v, sx, sy));
    else d[0] = d[1] = d[2] = 0;
}

void KQ_TaskPre1_calcPixelRotate(TaskFuncParams t)
{
    for (int i = t.first; i < t.end; ++i) KQ_temp_table[i] = sinf((float)i * (1.0f / 65535.0f) * kTwoPi);
}

void KQ_TaskPre1_calcPixelTwirl(TaskFuncParams t) { KQ_TaskPre1_calcPixelRotate(t); }

void KQ_Task_calcPixelRotate(TaskFuncParams t)
{
    const SGeometryTaskValues& v = *static_cast<const SGeometryTaskValues*>(t.taskvalues);
    const float scale = (1.0f / v.zoom) * 0.9995f;
    for (int y = t.first; y < t.end; ++y)
        for (int x = 0; x < v.sizex; ++x) {
            const float dx = (float)x - v.cx, dy = (float)y - v.cy;
            const float rho = std::sqrt(dx * dx + dy * dy) * scale;
            const float theta = std::atan2(dy, dx) + v.angle + v.twist * rho;
            TurnedRead(v, theta, rho, v.dest + ((size_t)y * v.sizex + x) * kPixelValues);
        }
}

void KQ_Task_calcPixelTwirl(TaskFuncParams t)
{
    const SGeometryTaskValues& v = *static_cast<const SGeometryTaskValues*>(t.taskvalues);
    const float scale = (1.0f / v.zoom) * 0.9995f;
    const float r0 = v.size;
    for (int y = t.first; y < t.end; ++y)
        for (int x = 0; x < v.sizex; ++x) {
            const float dx = (float)x - v.cx, dy = (float)y - v.cy;
            const float rho = std::sqrt(dx * dx + dy * dy) * scale;
            float theta = std::atan2(dy, dx) - 1.5707964f;
            if (rho < r0) {
                const float f = 1.0f - rho / r0;
                theta += scale * v.twist * rho * (f * f);
            }
            TurnedRead(v, theta, rho, v.dest + ((size_t)y * v.sizex + x) * kPixelValues);
        }
}

// Magnet: inside the disc of radius R the read point moves by (1 - f^8) sigma R towards the
// centre, f = |E/R - 0.5| 2; then the zoom about the centre.
void KQ_Task_calcPixelMagnet(TaskFuncParams t)
{
    const SGeometryTaskValues& v = *static_cast<const SGeometryTaskValues*>(t.taskvalues);
    const float radius = v.size, sigma = v.angle, invz = 1.0f / v.zoom;
    for (int y = t.first; y < t.end; ++y)
        for (int x = 0; x < v.sizex; ++x) {
            const float dx = v.cx - (float)x, dy = v.cy - (float)y;
            const float d2 = dx * dx + dy * dy;
            float px = (float)x, py = (float)y;
            // On the centre itself the direction is undefined and the move is 0 (also for R = 0).
            if (d2 <= radius * radius && d2 > 0.0f) {
                const float e = std::sqrt(d2);
                const float f = std::fabs(e / radius - 0.5f) * 2.0f;
                const float f2 = f * f, f4 = f2 * f2;
                const float m = (1.0f - f4 * f4) * sigma * radius;
                px += dx / e * m;
                py += dy / e * m;
            }
            Store(v.dest + ((size_t)y * v.sizex + x) * kPixelValues,
                  Fetch(v, v.cx + (px - v.cx) * invz, v.cy + (py - v.cy) * invz));
        }
}

void KQ_Task_calcPixelLensCorrection(TaskFuncParams t)
{
    const SGeometryTaskValues& v = *static_cast<const SGeometryTaskValues*>(t.taskvalues);
    const float fw = (float)v.sizex, fh = (float)v.sizey;
    const float s = std::min(fw, fh);
    const float k = 10.0f - v.angle;
    for (int y = t.first; y < t.end; ++y) {
        const float dy = (fh / s) * ((float)y / fh - v.cy);
        for (int x = 0; x < v.sizex; ++x) {
            const float dx = (fw / s) * ((float)x / fw - v.cx);
            const float a = k / std::sqrt(dx * dx + dy * dy + k * k);
            Store(v.dest + ((size_t)y * v.sizex + x) * kPixelValues,
                  Fetch(v, ((float)x - fw * 0.5f) * a + fw * 0.5f, ((float)y - fh * 0.5f) * a + fh * 0.5f));
        }
    }
}

void KQ_TaskPre1_calcPixelAirbag(TaskFuncParams t)
{
    const float e = s_TaskValuesGeometry.angle;
    for (int i = t.first; i < t.end; ++i) KQ_temp_table[i] = powf((float)i * 2.0f * (1.0f / 65535.0f), e);
}

void KQ_Task_calcPixelAirbag(TaskFuncParams t)
{
    const SGeometryTaskValues& v = *static_cast<const SGeometryTaskValues*>(t.taskvalues);
    const float fw = (float)v.sizex, fh = (float)v.sizey;
    const float invz = 1.0f / v.zoom;
    const float ox = v.cx * fw, oy = v.cy * fh;
    for (int y = t.first; y < t.end; ++y) {
        const float w = ((float)y - oy) / fh;
        for (int x = 0; x < v.sizex; ++x) {
            const float u = ((float)x - ox) / fw;
            const float rho = std::sqrt(u * u + w * w);
            const float g = invz * KQ_temp_table[Low16Index(32767.0f * rho)] / (rho + 0.0001f);
            Store(v.dest + ((size_t)y * v.sizex + x) * kPixelValues, Fetch(v, ox + u * g * fw, oy + w * g * fh));
        }
    }
}

// GlasStruct: the texture's red and blue values are the surface slope; the picture is read
// displaced by them and brightened by the slope's light.
void KQ_Task_calcPixelGlasStruct(TaskFuncParams t)
{
    const SGeometryTaskValues& v = *static_cast<const SGeometryTaskValues*>(t.taskvalues);
    const float fw = (float)v.sizex, fh = (float)v.sizey;
    const float su = (float)v.texturex * v.repeat / fw, sv = (float)v.texturey * v.repeat / fh;
    const float lx = v.lightx, ly = v.lighty, b = v.refraction;
    const float llen = lx * lx + ly * ly + 1.0f;
    for (int y = t.first; y < t.end; ++y) {
        const float tv = (float)y * sv - 0.5f * fh * sv;
        for (int x = 0; x < v.sizex; ++x) {
            const float tu = (float)x * su - 0.5f * fw * su;
            const KQ_float3 tex = KQ_tex2D16intBilinearSeemless(tu, tv, v.texturex, v.texturey, v.texture);
            const float nx = -(4.0f * tex.x - 2.0f), ny = -(4.0f * tex.z - 2.0f);
            const float e = lx * nx + ly * ny + 1.0f;
            const float shade = e > 0.0f ? e / std::sqrt((nx * nx + ny * ny + 1.0f) * llen) - 0.5f : -0.5f;
            const KQ_float3 c = Fetch(v, (float)x + (tex.x - 0.5f) * fw * 0.05f * b, (float)y + (tex.z - 0.5f) * fh * 0.05f * b);
            const float h = b * b * shade + 1.0f;
            Store(v.dest + ((size_t)y * v.sizex + x) * kPixelValues, KQ_float3{h * c.x, h * c.y, h * c.z});
        }
    }
}

void KQ_Task_calcPixelXFlip(TaskFuncParams t)
{
    const SGeometryTaskValues& v = *static_cast<const SGeometryTaskValues*>(t.taskvalues);
    const size_t row = (size_t)v.sizex * kPixelValues;
    for (int y = t.first; y < t.end; ++y) {
        const unsigned short* src = v.source + (size_t)y * row;
        unsigned short* dst = v.dest + (size_t)y * row;
        for (int x = 0; x < v.sizex; ++x) {
            const unsigned short* s = src + (size_t)(v.sizex - 1 - x) * kPixelValues;
            dst[(size_t)x * kPixelValues + 0] = s[0];
            dst[(size_t)x * kPixelValues + 1] = s[1];
            dst[(size_t)x * kPixelValues + 2] = s[2];
        }
    }
}

void KQ_Task_calcPixelYFlip(TaskFuncParams t)
{
    const SGeometryTaskValues& v = *static_cast<const SGeometryTaskValues*>(t.taskvalues);
    const size_t row = (size_t)v.sizex * kPixelValues;
    for (int y = t.first; y < t.end; ++y)
        std::memcpy(v.dest + (size_t)y * row, v.source + (size_t)(v.sizey - 1 - y) * row,
                    row * sizeof(unsigned short));
}

// Runs the value pass (when given) and the main pass into the staging area, then copies it
// into the destination. s_TaskValuesGeometry is filled apart from the picture.
int RunGeometry(void (*pre)(TaskFuncParams), void (*task)(TaskFuncParams), int width, int height,
                unsigned short* source, unsigned short* destination, KQ_Params* params, int cadence)
{
    if (width <= 0 || height <= 0) return KQ_OK;
    const size_t bytes = KQFilter::PictureBytes(width, height, kPixelValues * (int)sizeof(unsigned short));
    void* scratch = KQFilter::Scratch(bytes);
    if (!scratch) return KQ_ERR_NOMEMORY;
    // Every output pixel reads other pixels of the source.
    const KQFilter::SStaged staged = KQFilter::Stage(scratch, source, destination, bytes, true);

    s_TaskValuesGeometry.sizex = width;
    s_TaskValuesGeometry.sizey = height;
    s_TaskValuesGeometry.source = source;
    s_TaskValuesGeometry.dest = staged.out;
    if (pre) KQFilter::RunValuePass(pre, params, &s_TaskValuesGeometry);
    KQFilter::RunMainPass(task, params, &s_TaskValuesGeometry, height, cadence);
    staged.Commit();
    return KQ_OK;
}

// A centre in pixels from a position control.
void SetCentrePixels(const float* slot, int width, int height)
{
    s_TaskValuesGeometry.cx = slot[0] * (float)width;
    s_TaskValuesGeometry.cy = slot[1] * (float)height;
}

}  // namespace

extern "C" {

int KQ_calcPixelRotate(int width, int height, unsigned short* source, unsigned short* destination, int, int,
                       KQ_Params* params)
{
    SGeometryTaskValues& v = s_TaskValuesGeometry;
    v.angle = (1.0f - params->p[0][0] - 0.75f) * kTwoPi;
    v.twist = (1.0f - params->p[1][0] - 0.5f) * 0.01f / params->previewscalingfactor;
    v.zoom = 1.0f + params->p[2][0];
    SetCentrePixels(params->p[3], width, height);
    return RunGeometry(KQ_TaskPre1_calcPixelRotate, KQ_Task_calcPixelRotate, width, height, source, destination,
                       params, kGeometryProgressCadence);
}

int KQ_calcPixelTwirl(int width, int height, unsigned short* source, unsigned short* destination, int, int,
                      KQ_Params* params)
{
    SGeometryTaskValues& v = s_TaskValuesGeometry;
    const float sigma = params->p[0][0] + 0.001f;
    v.size = (float)std::min(width, height) * sigma * 0.5f;
    v.twist = (1.0f - params->p[1][0] - 0.5f) * 0.03f / params->previewscalingfactor;
    v.zoom = 1.0f + params->p[2][0];
    SetCentrePixels(params->p[3], width, height);
    return RunGeometry(KQ_TaskPre1_calcPixelTwirl, KQ_Task_calcPixelTwirl, width, height, source, destination,
                       params, kGeometryProgressCadence);
}

int KQ_calcPixelMagnet(int width, int height, unsigned short* source, unsigned short* destination, int, int,
                       KQ_Params* params)
{
    SGeometryTaskValues& v = s_TaskValuesGeometry;
    v.angle = (params->p[0][0] * 2.0f - 1.0f) * 0.05f;
    v.size = (float)std::min(width, height) * params->p[1][0];
    v.zoom = 1.0f + params->p[2][0];
    SetCentrePixels(params->p[3], width, height);
    return RunGeometry(nullptr, KQ_Task_calcPixelMagnet, width, height, source, destination, params,
                       kGeometryProgressCadence);
}

int KQ_calcPixelLensCorrection(int width, int height, unsigned short* source, unsigned short* destination, int,
                               int, KQ_Params* params)
{
    SGeometryTaskValues& v = s_TaskValuesGeometry;
    v.angle = powf(params->p[0][0], 0.25f) * 9.9f;
    v.cx = params->p[1][0];
    v.cy = params->p[1][1];
    return RunGeometry(nullptr, KQ_Task_calcPixelLensCorrection, width, height, source, destination, params,
                       kGeometryProgressCadence);
}

int KQ_calcPixelAirbag(int width, int height, unsigned short* source, unsigned short* destination, int, int,
                       KQ_Params* params)
{
    SGeometryTaskValues& v = s_TaskValuesGeometry;
    v.angle = 1.0f + params->p[0][0] * 0.5f;
    v.zoom = 1.0f + params->p[1][0];
    v.cx = params->p[2][0];
    v.cy = params->p[2][1];
    return RunGeometry(KQ_TaskPre1_calcPixelAirbag, KQ_Task_calcPixelAirbag, width, height, source, destination,
                       params, kGeometryProgressCadence);
}

int KQ_calcPixelGlasStruct(int width, int height, unsigned short* source, unsigned short* destination, int, int,
                           KQ_Params* params)
{
    constexpr int kStructureSlot = 1;
    SGeometryTaskValues& v = s_TaskValuesGeometry;
    v.texture = static_cast<const unsigned short*>(KQ_UI_GetTexturePointer(kStructureSlot));
    v.texturex = KQ_UI_GetTextureSizeX(kStructureSlot);
    v.texturey = KQ_UI_GetTextureSizeY(kStructureSlot);
    if (!v.texture || v.texturex <= 0 || v.texturey <= 0) return KQ_ERR_NOMEMORY;
    v.repeat = params->p[0][0] * 2.5f + 0.1f;
    v.refraction = params->p[1][0];
    v.lightx = params->p[2][0] - 0.5f;
    v.lighty = params->p[2][1] - 0.5f;
    return RunGeometry(nullptr, KQ_Task_calcPixelGlasStruct, width, height, source, destination, params,
                       kGlasProgressCadence);
}

int KQ_calcPixelXFlip(int width, int height, unsigned short* source, unsigned short* destination, int, int)
{
    return RunGeometry(nullptr, KQ_Task_calcPixelXFlip, width, height, source, destination, nullptr,
                       kGeometryProgressCadence);
}

int KQ_calcPixelYFlip(int width, int height, unsigned short* source, unsigned short* destination, int, int)
{
    return RunGeometry(nullptr, KQ_Task_calcPixelYFlip, width, height, source, destination, nullptr,
                       kGeometryProgressCadence);
}

}  // extern "C"
