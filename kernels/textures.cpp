// Texture filters: a texture from the library's slots laid over the picture.
//
//   Cubify:          boxes of 2g x 2g in rows offset by half a box; under each cube sprite
//                    texel (red != 0): min(1, (c t + (1 - t) mean) * 1.5 texel), blended by the
//                    mask m over the channel mean: c' = c (1 - m) + cube m
//   StructureCloth,
//   StructureCrack:  relief A = texture green at the tiled position; c' = (1.8 A e + 1 - e)
//                    * c(x - d, y + d), d = (2A - 1) 20 blur psf
//   StructurePaper:  relief from green, displacement from red (x) and blue (y), tinted emboss
//
// Textures are 16-bit RGB in slots 2 (cubes, sprites in bands of 64 rows), 3..9 (cloth),
// 10..16 (cracks) and 17..23 (paper); an empty slot makes the kernel return -1.
#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstring>

#include "kernels/filterframe.h"
#include "kernels/kernels.h"

using namespace KQFilter;

namespace {

struct STexture {
    const uint16_t* pixels;
    int width, height;
};

STexture Slot(int slot)
{
    STexture t{static_cast<const uint16_t*>(KQ_UI_GetTexturePointer(slot)), KQ_UI_GetTextureSizeX(slot),
               KQ_UI_GetTextureSizeY(slot)};
    if (t.width <= 0 || t.height <= 0) t.pixels = nullptr;
    return t;
}

// Texture of a family: slot first + int(6 p + 0.05), the number held to the family's seven.
int FamilySlot(int first, float p)
{
    const float k = 6.0f * p + 0.05f;
    const int i = k > 0.0f ? (k < 6.0f ? (int)k : 6) : 0;
    return first + i;
}

// ---------------------------------------------------------------------------------------------
// Cubify

struct SCubeGeometry {
    int s, gap, g;
};

SCubeGeometry CubeGeometry(const KQ_Params* p)
{
    SCubeGeometry c;
    c.s = std::clamp((int)(7.0f * p->p[0][0] + 1.0f), 1, 8);
    c.gap = std::clamp((int)(8.0f * p->p[2][0] + 0.05f), 0, 8);
    c.g = c.gap + 2 * c.s + 1;
    return c;
}

// Sprite texel (column i, row j of the box) of cube size s; null where the cube is transparent.
// Reads beyond the texture (a texture smaller than the sprite bands) count as transparent.
inline const uint16_t* CubeTexel(const STexture& t, int s, int i, int j)
{
    const int ty = 64 * (s - 1) + j;
    if (i >= t.width || ty >= t.height) return nullptr;
    const uint16_t* px = t.pixels + ((size_t)ty * t.width + i) * 3;
    return px[0] != 0 ? px : nullptr;
}

// One box with top-left picture corner (bx, by): the mean colour under the cube, then the
// cube's pixels of the overlay.
void DrawCube(const uint16_t* src, uint16_t* overlay, int w, int h, const STexture& tex, const SCubeGeometry& c,
              int bx, int by, float own)
{
    const int size = 2 * c.g;
    const int i0 = std::max(0, -bx), i1 = std::min(size, w - bx);
    const int j0 = std::max(0, -by), j1 = std::min(size, h - by);
    if (i0 >= i1 || j0 >= j1) return;
    int64_t sum[3] = {0, 0, 0};
    int64_t count = 0;
    for (int j = j0; j < j1; ++j)
        for (int i = i0; i < i1; ++i) {
            if (!CubeTexel(tex, c.s, i, j)) continue;
            const uint16_t* s = src + ((size_t)(by + j) * w + (bx + i)) * 3;
            sum[0] += s[0];
            sum[1] += s[1];
            sum[2] += s[2];
            ++count;
        }
    if (count == 0) return;
    const float mean[3] = {(float)sum[0] / (float)count, (float)sum[1] / (float)count, (float)sum[2] / (float)count};
    for (int j = j0; j < j1; ++j)
        for (int i = i0; i < i1; ++i) {
            const uint16_t* t = CubeTexel(tex, c.s, i, j);
            if (!t) continue;
            const size_t at = ((size_t)(by + j) * w + (bx + i)) * 3;
            for (int ch = 0; ch < 3; ++ch) {
                const float v = ((float)src[at + ch] * own + (1.0f - own) * mean[ch]) *
                                ((float)t[ch] / 65535.0f * 1.5f);
                overlay[at + ch] = (uint16_t)std::min(65535, (int)v);
            }
        }
}

// Box row n covers picture rows -3g + n (2g - s) .. +2g-1; rows continue up to and including
// the first n with -s + n (2g - s) >= 2g + height. In a row the centres are u g - 2g + k 2g
// (u = n odd), up to and including the first centre at or beyond u g + width.
void DrawCubes(const uint16_t* src, uint16_t* overlay, int w, int h, const STexture& tex, const SCubeGeometry& c,
               float own)
{
    const int g = c.g, pitch = 2 * g - c.s;
    for (int n = 0;; ++n) {
        const int top = -3 * g + n * pitch;
        const int u = n & 1;
        for (int k = 0;; ++k) {
            const int centre = u * g - 2 * g + k * 2 * g;
            DrawCube(src, overlay, w, h, tex, c, centre - g, top, own);
            if (centre >= u * g + w) break;
        }
        if (-c.s + n * pitch >= 2 * g + h) break;
    }
}

// m = mask(plain channel mean): c' = c (1 - m) + overlay m.
void CubifyRow(const uint16_t* src, const uint16_t* overlay, uint16_t* dst, int w)
{
    for (int x = 0; x < w; ++x) {
        const uint16_t* px = src + (size_t)x * 3;
        const float sum = (float)px[0] + (float)px[1] + (float)px[2];
        const float m = KQ_temp_table[std::clamp((int)(sum * 0.33333f), 0, 65535)];
        for (int ch = 0; ch < 3; ++ch)
            dst[x * 3 + ch] = WriteUnit(((float)px[ch] * (1.0f - m) + (float)overlay[x * 3 + ch] * m) * kInv65535);
    }
}

void KQ_Task_calcPixelCubify(TaskFuncParams t)
{
    const STaskValues* v = static_cast<const STaskValues*>(t.taskvalues);
    const size_t row = (size_t)v->sizex * 3;
    for (int y = t.first; y < t.end; ++y) CubifyRow(v->source + y * row, v->texture + y * row, v->dest + y * row, v->sizex);
}

// ---------------------------------------------------------------------------------------------
// Structure filters

struct SStructureValues {
    float k;                        // texture repeats per picture pixel: (5 fine + 1) / min(w, h)
    float emboss;                   // e
    float shift;                    // displacement amount in pixels
    float er, eg, eb;               // paper: emboss factor per channel
    STexture tex;
} s_structure;

// Texture position of a picture pixel: centred on the picture, repeated k across it.
inline float TexU(int x, int w, const SStructureValues& sv) { return ((float)x - (float)w * 0.5f) * (float)sv.tex.width * sv.k; }
inline float TexV(int y, int h, const SStructureValues& sv) { return ((float)y - (float)h * 0.5f) * (float)sv.tex.height * sv.k; }

void ClothRow(const uint16_t* picture, uint16_t* dst, int w, int h, int y, const SStructureValues& sv)
{
    const float tv = TexV(y, h, sv);
    const float e = sv.emboss;
    for (int x = 0; x < w; ++x) {
        const float A = KQ_tex2D16intBilinearSeemlessG(TexU(x, w, sv), tv, sv.tex.width, sv.tex.height, sv.tex.pixels);
        const float d = (2.0f * A - 1.0f) * sv.shift;
        const KQ_float3 c = KQ_tex2D16intBilinear((float)x - d, (float)y + d, w, h, picture);
        const float f = 1.8f * A * e + (1.0f - e);
        uint16_t* o = dst + (size_t)x * 3;
        o[0] = WriteUnit(ClampF(f * c.x, 0.0f, 1.0f));
        o[1] = WriteUnit(ClampF(f * c.y, 0.0f, 1.0f));
        o[2] = WriteUnit(ClampF(f * c.z, 0.0f, 1.0f));
    }
}

void PaperRow(const uint16_t* picture, uint16_t* dst, int w, int h, int y, const SStructureValues& sv)
{
    const float tv = TexV(y, h, sv);
    const float e = sv.emboss, D = sv.shift;
    for (int x = 0; x < w; ++x) {
        const KQ_float3 t = KQ_tex2D16intBilinearSeemless(TexU(x, w, sv), tv, sv.tex.width, sv.tex.height, sv.tex.pixels);
        const KQ_float3 c =
            KQ_tex2D16intBilinear((float)x + (2.0f * t.x - 1.0f) * D, (float)y - (2.0f * t.z - 1.0f) * D, w, h, picture);
        uint16_t* o = dst + (size_t)x * 3;
        o[0] = WriteUnit(ClampF((sv.er * t.y + (1.0f - e)) * c.x, 0.0f, 1.0f));
        o[1] = WriteUnit(ClampF((sv.eg * t.y + (1.0f - e)) * c.y, 0.0f, 1.0f));
        o[2] = WriteUnit(ClampF((sv.eb * t.y + (1.0f - e)) * c.z, 0.0f, 1.0f));
    }
}

template <void (*Row)(const uint16_t*, uint16_t*, int, int, int, const SStructureValues&)>
void StructureTask(TaskFuncParams t)
{
    const STaskValues* v = static_cast<const STaskValues*>(t.taskvalues);
    const size_t row = (size_t)v->sizex * 3;
    for (int y = t.first; y < t.end; ++y) Row(v->source, v->dest + y * row, v->sizex, v->sizey, y, s_structure);
}

void KQ_Task_calcPixelStructureCloth(TaskFuncParams t) { StructureTask<ClothRow>(t); }
void KQ_Task_calcPixelStructureCrack(TaskFuncParams t) { StructureTask<ClothRow>(t); }
void KQ_Task_calcPixelStructurePaper(TaskFuncParams t) { StructureTask<PaperRow>(t); }

int RunStructure(int sizex, int sizey, unsigned short* source, unsigned short* destination, int dbpp,
                 KQ_Params* params, int firstSlot, void (*task)(TaskFuncParams))
{
    const STexture tex = Slot(FamilySlot(firstSlot, params->p[0][0]));
    if (!tex.pixels) return KQ_ERR_NOMEMORY;
    // The picture is resampled at displaced positions: in place the rows go to a staging area.
    const size_t bytes = PictureBytes(sizex, sizey, 6);
    void* scratch = source == destination ? Scratch(PictureBytes(sizex, sizey, std::max(dbpp, 6))) : nullptr;
    if (source == destination && !scratch) return KQ_ERR_NOMEMORY;
    const SStaged staged = Stage(scratch, source, destination, bytes);
    SStructureValues& sv = s_structure;
    sv.tex = tex;
    sv.k = (5.0f * params->p[1][0] + 1.0f) / (float)std::max(1, std::min(sizex, sizey));
    sv.emboss = params->p[2][0];
    TaskParamsV.sizex = sizex;
    TaskParamsV.sizey = sizey;
    TaskParamsV.source = source;
    TaskParamsV.dest = staged.out;
    TaskParamsV.texture = tex.pixels;
    RunMainPass(task, params, sizey, 4);
    staged.Commit();
    return KQ_OK;
}

}  // namespace

extern "C" {

int KQ_calcPixelCubify(int sizex, int sizey, unsigned short* source, unsigned short* destination, int,
                       int destinationBytesPerPixel, KQ_Params* params)
{
    const STexture tex = Slot(2);
    if (!tex.pixels) return KQ_ERR_NOMEMORY;
    uint16_t* overlay =
        static_cast<uint16_t*>(Scratch(PictureBytes(sizex, sizey, std::max(destinationBytesPerPixel, 6))));
    if (!overlay) return KQ_ERR_NOMEMORY;
    RunMaskTablePass(KQ_temp_table, params->p[3], params);
    std::memset(overlay, 0, PictureBytes(sizex, sizey, 6));
    if (sizex > 0 && sizey > 0) DrawCubes(source, overlay, sizex, sizey, tex, CubeGeometry(params), params->p[1][0]);
    TaskParamsV.sizex = sizex;
    TaskParamsV.sizey = sizey;
    TaskParamsV.source = source;
    TaskParamsV.dest = destination;
    TaskParamsV.texture = overlay;
    RunMainPass(KQ_Task_calcPixelCubify, params, sizey, 8);
    return KQ_OK;
}

int KQ_calcPixelStructureCloth(int sizex, int sizey, unsigned short* source, unsigned short* destination, int,
                               int destinationBytesPerPixel, KQ_Params* params)
{
    s_structure.shift = 20.0f * params->p[3][0] * params->previewscalingfactor;
    return RunStructure(sizex, sizey, source, destination, destinationBytesPerPixel, params, 3,
                        KQ_Task_calcPixelStructureCloth);
}

int KQ_calcPixelStructureCrack(int sizex, int sizey, unsigned short* source, unsigned short* destination, int,
                               int destinationBytesPerPixel, KQ_Params* params)
{
    s_structure.shift = 20.0f * params->p[3][0] * params->previewscalingfactor;
    return RunStructure(sizex, sizey, source, destination, destinationBytesPerPixel, params, 10,
                        KQ_Task_calcPixelStructureCrack);
}

int KQ_calcPixelStructurePaper(int sizex, int sizey, unsigned short* source, unsigned short* destination, int,
                               int destinationBytesPerPixel, KQ_Params* params)
{
    const float e = params->p[2][0];
    const float r = std::max(params->p[3][2], 0.001f), g = std::max(params->p[3][3], 0.001f),
                b = std::max(params->p[3][4], 0.001f);
    const float t = std::max({r, g, b});
    s_structure.er = (r / t + 0.5f) * e;
    s_structure.eg = (g / t + 0.5f) * e;
    s_structure.eb = (b / t + 0.5f) * e;
    s_structure.shift = 30.0f * e * params->previewscalingfactor;
    return RunStructure(sizex, sizey, source, destination, destinationBytesPerPixel, params, 17,
                        KQ_Task_calcPixelStructurePaper);
}

}  // extern "C"
