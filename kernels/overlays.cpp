// Generated overlays and grain: picture content made from the library's random generator,
// a texture or a position hash.
//
//   Stars:    c' = c (1 - k) + star k, k = (1 - L^2) m, m = (hy - y)/hy T[1 - |S - c|_1 / 3]
//             (sky likeness above the horizon), stars of profile (1 - d/v)^3 from KQ_rand
//   Rain:     count slanted streaks blended towards 0.8 white, drawn into the picture
//   Moon:     c' = c + I overlay, overlay = textured disc lit by l (phase) plus a halo
//   AddGrain: c' = c (1 - m) + clamp(c + g) m, g a blurred hash of (x, y, seed)
//
// Stars and Rain reseed the generator with 305419896, so the same picture size and settings
// always give the same stars and rain; AddGrain follows the seed the caller set.
#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <cstring>

#include "kernels/filterframe.h"
#include "kernels/kernels.h"
#include "calc/KQ_blursigned.h"

using namespace KQFilter;

namespace {

constexpr float kPi = 3.14159265358979f;
constexpr int kFixedSeed = 305419896;

inline int TableIndex(float x)
{
    const float v = x * 65535.0f;
    return v > 0.0f ? (v < 65535.0f ? (int)v : 65535) : 0;
}

// ---------------------------------------------------------------------------------------------
// Stars

struct SStarValues {
    float skyr, skyg, skyb;  // normalised sky colour
    float horizony;
    const uint16_t* overlay;
} s_stars;

void KQ_TaskPre1_calcPixelStars(TaskFuncParams t)
{
    const float e = 1.0f + 46.0f * t.params->p[2][0];
    for (int i = t.first; i < t.end; ++i) KQ_temp2_table[i] = powf((float)i * kInv65535, e);
}

struct SStar {
    int x, y;
    float ox, oy, v;
    float r, g, b;  // 0..65535
};

// The seven KQ_rand values of one star: column, row, two sub-pixel offsets, one unused, size,
// colour (blue-white to orange).
SStar NextStar(int w, int h, float size)
{
    const int r1 = KQ_rand(), r2 = KQ_rand(), r3 = KQ_rand(), r4 = KQ_rand();
    (void)KQ_rand();
    const int r6 = KQ_rand(), r7 = KQ_rand();
    SStar s;
    s.x = (int)((float)(r1 & 0x7fff) / 32767.0f * (float)w);
    s.y = (int)((float)(r2 & 0x7fff) / 32767.0f * (float)h);
    s.ox = (float)(r3 & 0x7fff) / 32767.0f;
    s.oy = (float)(r4 & 0x7fff) / 32767.0f;
    s.v = (float)(r6 & 0x3fff) / 16384.0f * size * 40.0f + 0.001f;
    const float c = (float)(r7 & 0x3fff) / 16383.0f * 2.0f;
    float r, g, b;
    if (c < 1.0f) {
        const float t = c;
        r = 0.2f * (1.0f - t) + t;
        g = 0.3f * (1.0f - t) + t;
        b = 0.5f * (1.0f - t) + t;
    } else {
        const float t = 2.0f - c;
        r = 0.5f * (1.0f - t) + t;
        g = 0.3f * (1.0f - t) + t;
        b = 0.2f * (1.0f - t) + t;
    }
    s.r = std::min(r * 131070.0f, 65535.0f);
    s.g = std::min(g * 131070.0f, 65535.0f);
    s.b = std::min(b * 131070.0f, 65535.0f);
    return s;
}

// Brightest-wins drawing of one star; positions beyond an edge continue on the opposite edge.
void DrawStar(uint16_t* overlay, int w, int h, const SStar& s)
{
    const int e = (int)(s.v + 1.0f);
    const float v2 = s.v * s.v;
    for (int dy = -e; dy < e; ++dy) {
        const int py = WrapIndex(s.y + dy, h);
        const float fy = (float)dy + s.oy;
        for (int dx = -e; dx < e; ++dx) {
            const float fx = (float)dx + s.ox;
            const float d2 = fx * fx + fy * fy;
            if (!(d2 < v2)) continue;
            const float k = 1.0f - sqrtf(d2) / s.v;
            const float N = k * k * k;
            uint16_t* o = overlay + ((size_t)py * w + WrapIndex(s.x + dx, w)) * 3;
            o[0] = std::max(o[0], (uint16_t)(int)(s.r * N));
            o[1] = std::max(o[1], (uint16_t)(int)(s.g * N));
            o[2] = std::max(o[2], (uint16_t)(int)(s.b * N));
        }
    }
}

void StarsRow(const uint16_t* src, const uint16_t* overlay, uint16_t* dst, int w, int y, const KQ_Params* p,
              const SStarValues& sv)
{
    const float hy = sv.horizony;
    const bool sky = (float)y < hy;
    const float fall = sky ? (hy - (float)y) / hy : 0.0f;
    for (int x = 0; x < w; ++x) {
        const uint16_t* s = src + (size_t)x * 3;
        const float r = ReadUnit(s[0]), g = ReadUnit(s[1]), b = ReadUnit(s[2]);
        float m = 0.0f;
        if (sky) {
            const KQ_float3 c = KQ_normalize(r + 0.001f, g + 0.001f, b + 0.001f);
            const float dist = fabsf(sv.skyr - c.x) + fabsf(sv.skyg - c.y) + fabsf(sv.skyb - c.z);
            m = fall * KQ_temp2_table[TableIndex(1.0f - dist * 0.33333f)];
        }
        const float L = p->lumr * r + p->lumg * g + p->lumb * b;
        const float k = (1.0f - L * L) * m;
        const uint16_t* ov = overlay + (size_t)x * 3;
        uint16_t* o = dst + (size_t)x * 3;
        o[0] = WriteUnit(r * (1.0f - k) + ReadUnit(ov[0]) * k);
        o[1] = WriteUnit(g * (1.0f - k) + ReadUnit(ov[1]) * k);
        o[2] = WriteUnit(b * (1.0f - k) + ReadUnit(ov[2]) * k);
    }
}

void KQ_Task_calcPixelStars(TaskFuncParams t)
{
    const STaskValues* v = static_cast<const STaskValues*>(t.taskvalues);
    const size_t row = (size_t)v->sizex * 3;
    for (int y = t.first; y < t.end; ++y)
        StarsRow(v->source + y * row, s_stars.overlay + y * row, v->dest + y * row, v->sizex, y, t.params, s_stars);
}

// ---------------------------------------------------------------------------------------------
// Rain

struct SRainValues {
    float slant;
    int first, end;  // drop indices of the batch
    uint16_t* picture;
} s_rain;

// out = (C * 52428 + (16383 - C) * old) >> 14: blend towards 0.8 white with weight C/16383.
inline void RainBlend(uint16_t* px, float weight)
{
    const int C = (int)(weight * 16383.0f);
    for (int ch = 0; ch < 3; ++ch) px[ch] = (uint16_t)((C * 52428 + (16383 - C) * (int)px[ch]) >> 14);
}

// One streak from (x0, y0), L rows long, opacity a; rows and columns continue on the
// opposite edge.
void DrawDrop(uint16_t* picture, int w, int h, float x0, float y0, float a, float L, float slant)
{
    int r = WrapIndex((int)y0, h);
    float xf = x0;
    const int n = (int)L;
    for (int s = 0; s < n; ++s) {
        const float u = (float)s / L;
        const float f = u < 0.8f ? 1.25f * u : (u - 0.8f) * -5.0f + 1.0f;
        const int ix = (int)xf;
        const int col = WrapIndex(ix, w);
        const float frac = xf - (float)ix;
        const float wl = (1.0f - frac) * a * f;
        const float wr = (1.0f - wl) * a * f;
        uint16_t* line = picture + (size_t)r * w * 3;
        RainBlend(line + (size_t)col * 3, wl);
        RainBlend(line + (size_t)(col + 1 < w ? col + 1 : 0) * 3, wr);
        r = r + 1 < h ? r + 1 : 0;
        xf += slant;
    }
}

void KQ_Task_calcPixelRain(TaskFuncParams t)
{
    const STaskValues* v = static_cast<const STaskValues*>(t.taskvalues);
    for (int k = s_rain.first; k < s_rain.end; ++k) {
        const int j = k - s_rain.first;
        DrawDrop(s_rain.picture, v->sizex, v->sizey, KQ_temp_table[j], KQ_temp2_table[j], KQ_temp3_table[j],
                 KQ_temp4_table[j], s_rain.slant);
    }
}

// ---------------------------------------------------------------------------------------------
// Moon

struct SMoonValues {
    int cx, cy;
    float R, Rg, halo, amount;
    float lx, ly, lz, llen;
    float cr, cg, cb;
    float intensity;
    int rows;  // half the row count of the pass running (G or J)
    const uint16_t* tex;
    int tw, th;
    uint16_t* overlay;
} s_moon;

// A disc or halo pixel off the picture (and not brought back by panorama mode).
constexpr int kOffPicture = -1;

// Column of a disc or halo pixel: outside the picture it is skipped, in panorama mode it is
// taken once around the width (and skipped if it is still outside: a halo wider than the
// picture does not wrap twice).
inline int MoonColumn(int c, int w, bool panorama)
{
    if (c >= 0 && c < w) return c;
    if (!panorama) return kOffPicture;
    c += c < 0 ? w : -w;
    return c >= 0 && c < w ? c : kOffPicture;
}

// Columns dx in -Q..Q-1 that can lie inside the circle of radius R in row dy and reach the
// picture (once around in panorama mode); the per-pixel test still decides.
inline void MoonSpan(int dy, float R, int Q, int cx, int w, bool panorama, int* a, int* b)
{
    const double chord = std::sqrt(std::max(0.0, (double)R * R - (double)dy * dy)) + 2.0;
    const int c = (int)std::min(chord, (double)Q);
    const int lo = panorama ? -cx - w : -cx, hi = panorama ? 2 * w - cx : w - cx;
    *a = std::max({-Q, -c, lo});
    *b = std::min({Q, c + 1, hi});
}

// Row dy of a sphere of radius R around the moon's centre: every pixel inside it where the
// phase direction l meets the normal n at U = l.n < 0 (the lit part) is handed to paint with
// its offset, its distance rho / R and its shading -U / (|n| |l|) * nz * 0.99 + 0.01. Disc and
// halo differ only in the paint.
template <typename Paint>
void MoonSphereRow(int dy, float R, int w, bool panorama, const SMoonValues& m, Paint paint)
{
    const int py = m.cy + dy;
    const int Q = (int)(R + 1.0f);
    const float fdy = (float)dy;
    uint16_t* line = m.overlay + (size_t)py * w * 3;
    int a, b;
    MoonSpan(dy, R, Q, m.cx, w, panorama, &a, &b);
    for (int dx = a; dx < b; ++dx) {
        const float fdx = (float)dx;
        const float rho = sqrtf(fdx * fdx + fdy * fdy) / R;
        if (!(rho < 1.0f)) continue;
        const float nx = fdx / R, ny = fdy / R, nz = sqrtf(1.0f - rho);
        const float U = m.lx * nx + m.ly * ny + m.lz * nz;
        if (!(U < 0.0f)) continue;
        const int col = MoonColumn(m.cx + dx, w, panorama);
        if (col < 0) continue;
        const float nlen = sqrtf(nx * nx + ny * ny + nz * nz);
        const float shade = -U / (nlen * m.llen) * nz * 0.99f + 0.01f;
        paint(line + (size_t)col * 3, fdx, fdy, Q, rho, shade);
    }
}

// The disc: the texture, spread over the square of the disc, times the shading.
void MoonDiscRow(int dy, int w, bool panorama, const SMoonValues& m)
{
    MoonSphereRow(dy, m.R, w, panorama, m, [&m](uint16_t* o, float fdx, float fdy, int Q, float, float sigma) {
        const KQ_float3 t = KQ_tex2D16intBilinear((float)m.tw * (fdx / (float)Q * 0.5f + 0.5f),
                                                  (float)m.th * (fdy / (float)Q * 0.5f + 0.5f), m.tw, m.th, m.tex);
        o[0] = (uint16_t)std::min(65535, (int)(m.cr * 65535.0f * t.x * sigma));
        o[1] = (uint16_t)std::min(65535, (int)(m.cg * 65535.0f * t.y * sigma));
        o[2] = (uint16_t)std::min(65535, (int)(m.cb * 65535.0f * t.z * sigma));
    });
}

// The halo: added over the disc, fading linearly to its rim.
void MoonGlowRow(int dy, int w, bool panorama, const SMoonValues& m)
{
    MoonSphereRow(dy, m.Rg, w, panorama, m, [&m](uint16_t* o, float, float, int, float rho, float shade) {
        const float k = (1.0f - rho) * m.halo * shade;
        o[0] = (uint16_t)std::min(65535, (int)o[0] + (int)(m.cr * 65535.0f * m.amount * k));
        o[1] = (uint16_t)std::min(65535, (int)o[1] + (int)(m.cg * 65535.0f * m.amount * k));
        o[2] = (uint16_t)std::min(65535, (int)o[2] + (int)(m.cb * 65535.0f * m.amount * k));
    });
}

// Disc and halo tasks own a band of disc rows; t.first..t.end count from the top row -rows.
template <void (*Row)(int, int, bool, const SMoonValues&)>
void MoonBand(TaskFuncParams t)
{
    const STaskValues* v = static_cast<const STaskValues*>(t.taskvalues);
    const bool panorama = KQ_UI_GetPanoramaMode() != 0;
    for (int i = t.first; i < t.end; ++i) {
        const int dy = i - s_moon.rows;
        const int py = s_moon.cy + dy;
        if (py < 0 || py >= v->sizey) continue;
        Row(dy, v->sizex, panorama, s_moon);
    }
}

void KQ_Task_calcPixelMoonBase(TaskFuncParams t) { MoonBand<MoonDiscRow>(t); }
void KQ_Task_calcPixelMoonGlow(TaskFuncParams t) { MoonBand<MoonGlowRow>(t); }

void MoonRow(const uint16_t* src, const uint16_t* overlay, uint16_t* dst, int w, float intensity)
{
    for (int i = 0; i < w * 3; ++i) dst[i] = WriteUnit(((float)src[i] + intensity * (float)overlay[i]) * kInv65535);
}

void KQ_Task_calcPixelMoon(TaskFuncParams t)
{
    const STaskValues* v = static_cast<const STaskValues*>(t.taskvalues);
    const size_t row = (size_t)v->sizex * 3;
    for (int y = t.first; y < t.end; ++y)
        MoonRow(v->source + y * row, s_moon.overlay + y * row, v->dest + y * row, v->sizex, s_moon.intensity);
}

// ---------------------------------------------------------------------------------------------
// AddGrain

struct SGrainValues {
    int amplitude;
    int seed;
    int16_t* plane;
} s_grain;

// Position hash in 0..32767. The products pass 2^31 for most positions: unsigned 32-bit
// arithmetic wraps where signed arithmetic is undefined, and bits 16..30 are the same either way.
inline int GrainHash(int x, int y, int seed)
{
    const uint32_t ux = (uint32_t)x, uy = (uint32_t)y;
    const uint32_t a = (uy + 17u) * (ux + 7u) + 117u;
    const uint32_t b = (uy + 11u) * (51379u * ux + 667927u) + 5292037u;
    const uint32_t h = a * b - (uint32_t)seed * 12727479u;
    return (int)((h >> 16) & 0x7fffu);
}

// grain = ((A H) >> 14) - A, in -A .. A-1.
void GrainRow(int16_t* plane, int w, int y, int A, int seed)
{
    for (int x = 0; x < w; ++x) plane[x] = (int16_t)(((A * GrainHash(x, y, seed)) >> 14) - A);
}

void KQ_TaskPre2_calcPixelAddGrain(TaskFuncParams t)
{
    const STaskValues* v = static_cast<const STaskValues*>(t.taskvalues);
    for (int y = t.first; y < t.end; ++y)
        GrainRow(s_grain.plane + (size_t)y * v->sizex, v->sizex, y, s_grain.amplitude, s_grain.seed);
}

void AddGrainRow(const uint16_t* src, const int16_t* grain, uint16_t* dst, int w, const KQ_Params* p)
{
    for (int x = 0; x < w; ++x) {
        const uint16_t* s = src + (size_t)x * 3;
        const float r = ReadUnit(s[0]), g = ReadUnit(s[1]), b = ReadUnit(s[2]);
        const float m = KQ_temp_table[LumIndex(p, r, g, b)];
        const int gr = grain[x];
        uint16_t* o = dst + (size_t)x * 3;
        for (int ch = 0; ch < 3; ++ch) {
            const float c = ReadUnit(s[ch]);
            const float cg = ReadUnit((uint16_t)std::clamp((int)s[ch] + gr, 0, 65535));
            o[ch] = WriteUnit(c * (1.0f - m) + cg * m);
        }
    }
}

void KQ_Task_calcPixelAddGrain(TaskFuncParams t)
{
    const STaskValues* v = static_cast<const STaskValues*>(t.taskvalues);
    const size_t row = (size_t)v->sizex * 3;
    for (int y = t.first; y < t.end; ++y)
        AddGrainRow(v->source + y * row, s_grain.plane + (size_t)y * v->sizex, v->dest + y * row, v->sizex, t.params);
}

}  // namespace

extern "C" {

int KQ_calcPixelStars(int sizex, int sizey, unsigned short* source, unsigned short* destination, int,
                      int destinationBytesPerPixel, KQ_Params* params)
{
    uint16_t* overlay =
        static_cast<uint16_t*>(Scratch(PictureBytes(sizex, sizey, std::max(destinationBytesPerPixel, 6))));
    if (!overlay) return KQ_ERR_NOMEMORY;
    RunValuePass(KQ_TaskPre1_calcPixelStars, params);
    std::memset(overlay, 0, PictureBytes(sizex, sizey, 6));
    KQ_UI_SetRandomSeed(kFixedSeed);
    const float density = params->p[0][0] * params->p[0][0] * 10000.0f;
    const float size = params->p[1][0] * params->previewscalingfactor;
    if (sizex > 0 && sizey > 0)
        for (int j = 0; (float)j < density; ++j) DrawStar(overlay, sizex, sizey, NextStar(sizex, sizey, size));

    const KQ_float3 sky = KQ_normalize(params->p[4][2] + 0.001f, params->p[4][3] + 0.001f, params->p[4][4] + 0.001f);
    s_stars.skyr = sky.x;
    s_stars.skyg = sky.y;
    s_stars.skyb = sky.z;
    s_stars.horizony = (float)sizey * params->p[3][1];
    s_stars.overlay = overlay;
    TaskParamsV.sizex = sizex;
    TaskParamsV.sizey = sizey;
    TaskParamsV.source = source;
    TaskParamsV.dest = destination;
    TaskParamsV.texture = overlay;
    RunMainPass(KQ_Task_calcPixelStars, params, sizey, 8);
    return KQ_OK;
}

int KQ_calcPixelRain(int sizex, int sizey, unsigned short* source, unsigned short* destination, int, int,
                     KQ_Params* params)
{
    // Drops overlap, so one task draws a whole batch. The streaks are drawn into the
    // destination after the source has been copied there (in place that is the one buffer).
    KQ_UI_SetRandomSeed(kFixedSeed);
    const int count = (int)((float)(sizey + sizex) * 50.0f * (0.99f * params->p[0][0] + 0.01f));
    if (source != destination) std::memcpy(destination, source, PictureBytes(sizex, sizey, 6));
    if (sizex <= 0 || sizey <= 0) return KQ_OK;
    const float W = (float)sizex, H = (float)sizey;
    const float lengthFactor = 0.01f + 0.99f * params->p[1][0];
    const float opacity = 0.4f * (1.0f - params->p[3][0]);
    s_rain.slant = (params->p[2][0] - 0.5f) * 2.0f;
    s_rain.picture = destination;
    TaskParamsV.sizex = sizex;
    TaskParamsV.sizey = sizey;
    for (int i = 0; i < count; i += 65536) {
        const int end = std::min(i + 65536, count);
        for (int k = i; k < end; ++k) {
            const int j = k - i;
            KQ_temp_table[j] = (float)(KQ_rand() & 0x7fff) / 32768.0f * W;
            KQ_temp3_table[j] = (float)(KQ_rand() & 0x7fff) / 32768.0f * opacity;
            KQ_temp4_table[j] =
                std::max(1.0f, lengthFactor * H * 0.0625f * ((float)(KQ_rand() & 0x7fff) / 32768.0f * 0.5f + 0.5f));
            KQ_temp2_table[j] = (float)k / (float)count * H;
        }
        s_rain.first = i;
        s_rain.end = end;
        TaskFuncParams t = {0, 1, params, &TaskParamsV};
        C_AddTask(KQ_Task_calcPixelRain, t);
        C_WaitTasks();
        if (_category >= 0) C_AddMessage(_category, _progressstart + (float)i / (float)count * _progressdelta);
    }
    return KQ_OK;
}

int KQ_calcPixelMoon(int sizex, int sizey, unsigned short* source, unsigned short* destination, int,
                     int destinationBytesPerPixel, KQ_Params* params)
{
    const uint16_t* tex = static_cast<const uint16_t*>(KQ_UI_GetTexturePointer(0));
    const int tw = KQ_UI_GetTextureSizeX(0), th = KQ_UI_GetTextureSizeY(0);
    if (!tex || tw <= 0 || th <= 0) return KQ_ERR_NOMEMORY;
    uint16_t* overlay =
        static_cast<uint16_t*>(Scratch(PictureBytes(sizex, sizey, std::max(destinationBytesPerPixel, 6))));
    if (!overlay) return KQ_ERR_NOMEMORY;
    std::memset(overlay, 0, PictureBytes(sizex, sizey, 6));

    SMoonValues& m = s_moon;
    m.R = 1.0f + 0.5f * (float)std::min(sizex, sizey) * params->p[0][0];
    const float phi = 2.0f * kPi * params->p[1][0];
    m.lx = 2.0f * sinf(phi);
    m.ly = -0.4f * sinf(phi);
    m.lz = 2.0f * cosf(phi);
    m.llen = sqrtf(m.lx * m.lx + m.ly * m.ly + m.lz * m.lz);
    m.cx = (int)((float)sizex * params->p[5][0]);
    m.cy = (int)((float)sizey * params->p[5][1]);
    const float q = 2.0f * params->p[3][0];
    if (q < 1.0f) {
        m.cr = 1.0f;
        m.cg = (240.0f * q + 255.0f * (1.0f - q)) / 255.0f;
        m.cb = (96.0f * q + 255.0f * (1.0f - q)) / 255.0f;
    } else {
        const float c = q - 1.0f;
        m.cr = 1.0f;
        m.cg = (240.0f * (1.0f - c) + 96.0f * c) / 255.0f;
        m.cb = (96.0f * (1.0f - c) + 32.0f * c) / 255.0f;
    }
    m.Rg = (6.0f * params->p[4][0] + 1.0f) * m.R;
    m.halo = (1.0f - 2.0f * fabsf(params->p[1][0] - 0.5f)) * 1.5f;
    m.amount = 0.75f * params->p[4][0];
    m.intensity = params->p[2][0];
    m.tex = tex;
    m.tw = tw;
    m.th = th;
    m.overlay = overlay;
    TaskParamsV.sizex = sizex;
    TaskParamsV.sizey = sizey;
    TaskParamsV.texture = overlay;

    m.rows = (int)(1.0f + m.R);
    RunRowPass(KQ_Task_calcPixelMoonBase, params, 2 * m.rows);
    m.rows = (int)(1.0f + m.Rg);
    RunRowPass(KQ_Task_calcPixelMoonGlow, params, 2 * m.rows);

    TaskParamsV.source = source;
    TaskParamsV.dest = destination;
    RunMainPass(KQ_Task_calcPixelMoon, params, sizey, 8);
    return KQ_OK;
}

int KQ_calcPixelAddGrain(int sizex, int sizey, unsigned short* source, unsigned short* destination, int, int,
                         KQ_Params* params)
{
    KQ_ClearBuffer();
    const size_t count = (size_t)std::max(sizex, 0) * (size_t)std::max(sizey, 0);
    int16_t* plane = static_cast<int16_t*>(std::malloc(std::max<size_t>(count, 1) * sizeof(int16_t)));
    if (!plane) return KQ_ERR_NOMEMORY;
    RunMaskTablePass(KQ_temp_table, params->p[2], params);
    const int longest = std::max(sizex, sizey);
    const float a = 1.0f + params->p[0][0] * 32766.0f * (float)longest / 4000.0f;
    s_grain.amplitude = a < 32767.0f ? (int)a : 32767;
    s_grain.seed = KQ_UI_GetRandomSeed();
    s_grain.plane = plane;
    TaskParamsV.sizex = sizex;
    TaskParamsV.sizey = sizey;
    RunRowPass(KQ_TaskPre2_calcPixelAddGrain, params, sizey);

    KQ_Params blur;
    std::memset(&blur, 0, sizeof blur);
    blur.p[0][0] = std::max(params->p[1][0] * 0.05f * (float)longest * 0.48f - 1.0f, 1.0f);
    blur.p[1][0] = 1.0f;
    const int blurred = KQ_UI_GetPanoramaMode() != 0
                            ? KQ_BlurSignedShortBufferNoClip(sizex, sizey, plane, plane, 0, 2, &blur)
                            : KQ_BlurSignedShortBuffer(sizex, sizey, plane, plane, 0, 2, &blur);
    if (blurred == KQ_ERR_NOMEMORY) {
        std::free(plane);
        return KQ_ERR_NOMEMORY;
    }
    TaskParamsV.source = source;
    TaskParamsV.dest = destination;
    RunMainPass(KQ_Task_calcPixelAddGrain, params, sizey, 8);
    std::free(plane);
    return KQ_OK;
}

}  // extern "C"
