// Lens and light effects: optical overlays added to the picture.
//
//   LensFlare:   c += sum_i f_kind(rho_i) col_i over 19 discs and rings on the line from the
//                light source through the centre, rho_i = |p - X_i| / r_i < 1
//   Regenbogen:  c += (s(B) (1 - w) + 0.5 w) t I inside a rainbow band, B = 22 A(v) the spectrum
//                position across the band, t its brightness, w a whitening
//   Bubble:      cells of n x n pixels drawn as shaded bubbles of radius q a, q from the cell's
//                mean brightness; the depth test decides overlaps in cell order
//   WaveDistort: c = bilinear source at a sine-displaced position, brightened by a second,
//                luminance-driven wave where the reflection curve m(L) allows
#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <cstring>

#include "kernels/filterframe.h"
#include "kernels/kernels.h"

using namespace KQFilter;

namespace {

// kPi feeds the rainbow's angle scale, where a = atan2 / kPi lies in (-1, 1], and the wave tables,
// whose 65536 entries span 2 kPi.
constexpr float kPi = 3.14159265358979f;

// ---------------------------------------------------------------------------------------------
// LensFlare

struct SFlareElement {
    // u places the element on the line from the light (u = 0) through the picture centre (u = 1),
    // so u = 2 is the light mirrored through the centre. s is the radius as a share of the smaller
    // side, scaled by size.
    float u, s;
    // Kinds 1 to 3 have their own profiles in FlareProfile; any other value gets the thin-ring
    // profile.
    int kind;
    float r, g, b;
};

// The count 19 is also written out in PlaceFlare, LensFlareRow's active array and the task's discs
// and kept arrays. Resizing the table means changing all of them.
constexpr SFlareElement kFlare[19] = {
    {-0.72f, 0.11f, 3, 0.12f, 0.12f, 0.26f}, {-0.55f, 0.04f, 2, 0.12f, 0.28f, 0.16f},
    {-0.3f, 0.15f, 1, 0.16f, 0.15f, 0.1f},   {0.0f, 1.0f, 2, 0.4f, 0.4f, 0.4f},
    {0.0f, 0.43f, 4, 0.08f, 0.04f, 0.04f},   {0.55f, 0.1f, 3, 0.1f, 0.1f, 0.26f},
    {0.6f, 0.2f, 3, 0.12f, 0.12f, 0.26f},    {0.65f, 0.13f, 3, 0.15f, 0.2f, 0.25f},
    {0.9f, 0.11f, 3, 0.18f, 0.17f, 0.12f},   {1.05f, 0.01f, 2, 0.1f, 0.3f, 0.1f},
    {1.2f, 0.02f, 2, 0.1f, 0.2f, 0.1f},      {1.35f, 0.12f, 3, 0.18f, 0.17f, 0.12f},
    {1.45f, 0.17f, 3, 0.18f, 0.17f, 0.12f},  {1.48f, 0.08f, 3, 0.18f, 0.17f, 0.12f},
    {1.7f, 0.09f, 3, 0.08f, 0.14f, 0.06f},   {1.73f, 0.04f, 2, 0.06f, 0.08f, 0.16f},
    {2.1f, 0.28f, 3, 0.19f, 0.17f, 0.04f},   {2.4f, 0.5f, 4, 0.1f, 0.1f, 0.1f},
    {2.9f, 0.9f, 4, 0.09f, 0.05f, 0.03f},
};

// Shared by every task of a pass: KQ_calcPixelLensFlare fills it before RunMainPass. lightx and
// lighty are fractions of width and height.
struct SFlareValues {
    float intensity, lightx, lighty, size;
} s_flare;

// An element placed on the picture.
struct SFlareDisc {
    // r2 serves the bounds tests and inv2 = 1 / r2 turns d2 into rho. When r is 0, inv2 falls back
    // to 1, but then no pixel passes d2 < r2.
    float x, y, r, r2, inv2;
    int kind;
    float cr, cg, cb;
};

// The profile rises linearly from 0 at the centre to 1 at rho = 0.9, then drops by 10 per unit to
// 0 at rho = 1. For example, rho = 0.45 gives 0.5 and rho = 0.95 gives 0.5.
inline float RingProfile(float rho) { return rho < 0.9f ? rho / 0.9f : (rho - 0.9f) * -10.0f + 1.0f; }

// Profile of an element at relative distance rho in 0..1 (kinds 1 ring, 2 soft disc, 3 hazy
// ring, 4 thin ring).
inline float FlareProfile(int kind, float rho)
{
    // For kind 3, 1 - (k^3)^0.25 = 1 - k^0.75 pushes the ring peak outward. At rho = 0.5, k^0.75
    // is about 0.595, so RingProfile(0.405) is about 0.45.
    const float k = 1.0f - rho;
    switch (kind) {
    case 1: return RingProfile(rho);
    case 2: return k * k;
    case 3: return RingProfile(1.0f - powf(k * k * k, 0.25f));
    default:
        // The thin ring is zero inside rho = 0.9, reaches 1 at 0.95 and is back to 0 at rho = 1.
        if (rho < 0.9f) return 0.0f;
        if (rho < 0.95f) return (rho - 0.9f) * 20.0f;
        return (rho - 0.95f) * -20.0f + 1.0f;
    }
}

// Take light (0.25, 0.25) on an 800x600 picture: the light is at (200, 150) and m = 300. The u = 2
// element lands at (600, 450). An element with s = 1 and size = 1 gets r = 600.
int PlaceFlare(int w, int h, const SFlareValues& fv, SFlareDisc* out)
{
    const float W = (float)w, H = (float)h;
    const float m = (float)std::min(w, h) * 0.5f;
    const float lx = fv.lightx * W, ly = fv.lighty * H;
    for (int i = 0; i < 19; ++i) {
        const SFlareElement& e = kFlare[i];
        SFlareDisc& d = out[i];
        d.x = lx + e.u * (0.5f * W - lx);
        d.y = ly + e.u * (0.5f * H - ly);
        d.r = m * e.s * 2.0f * fv.size;
        d.r2 = d.r * d.r;
        d.inv2 = d.r2 != 0.0f ? 1.0f / d.r2 : 1.0f;
        d.kind = e.kind;
        d.cr = e.r * fv.intensity;
        d.cg = e.g * fv.intensity;
        d.cb = e.b * fv.intensity;
    }
    return 19;
}

// Each output pixel depends only on the same input pixel, read before it is written, so src and
// dst may be the same row. The flare terms are plain sums added onto the source.
void LensFlareRow(const uint16_t* src, uint16_t* dst, int w, int y, const SFlareDisc* discs, const int* kept,
                  int nkept)
{
    // Elements whose vertical extent meets this row, in table order.
    int active[19];
    int na = 0;
    const float fy = (float)y;
    for (int k = 0; k < nkept; ++k) {
        const SFlareDisc& d = discs[kept[k]];
        const float dy = d.y - fy;
        // The strict test matches the per-pixel d2 < r2 test. A disc that only touches the row at
        // distance r adds nothing, so it is dropped here.
        if (dy * dy < d.r2) active[na++] = kept[k];
    }
    for (int x = 0; x < w; ++x) {
        const uint16_t* s = src + (size_t)x * 3;
        float r = ReadUnit(s[0]), g = ReadUnit(s[1]), b = ReadUnit(s[2]);
        for (int k = 0; k < na; ++k) {
            const SFlareDisc& d = discs[active[k]];
            const float dx = d.x - (float)x, dy = d.y - fy;
            const float d2 = dx * dx + dy * dy;
            // The negated form also skips a NaN distance.
            if (!(d2 < d.r2)) continue;
            // Because d2 < r2 here, rho = sqrt(d2 / r2) lies in [0, 1), the range FlareProfile
            // expects.
            const float f = FlareProfile(d.kind, sqrtf(d2 * d.inv2));
            r += f * d.cr;
            g += f * d.cg;
            b += f * d.cb;
        }
        uint16_t* o = dst + (size_t)x * 3;
        o[0] = WriteUnit(r);
        o[1] = WriteUnit(g);
        o[2] = WriteUnit(b);
    }
}

// The discs are rebuilt in every task from s_flare. Only discs whose vertical span [y - r, y + r]
// meets the band [first, end) are kept, and LensFlareRow narrows them again per row.
void KQ_Task_calcPixelLensFlare(TaskFuncParams t)
{
    const STaskValues* v = static_cast<const STaskValues*>(t.taskvalues);
    SFlareDisc discs[19];
    PlaceFlare(v->sizex, v->sizey, s_flare, discs);
    int kept[19], nkept = 0;
    for (int i = 0; i < 19; ++i) {
        const SFlareDisc& d = discs[i];
        if ((float)t.first > d.y + d.r || d.y - d.r >= (float)t.end) continue;
        kept[nkept++] = i;
    }
    const size_t row = (size_t)v->sizex * 3;
    for (int y = t.first; y < t.end; ++y)
        LensFlareRow(v->source + y * row, v->dest + y * row, v->sizex, y, discs, kept, nkept);
}

// ---------------------------------------------------------------------------------------------
// Regenbogen

constexpr unsigned char kSpecR[23] = {0, 135, 125, 69, 18, 8, 4, 5, 9, 27, 70, 135,
                                      196, 235, 250, 253, 254, 254, 253, 253, 250, 176, 0};
// Values are divided by 256 in BowGeometry. Every table's first and last entries are 0, so the
// spectrum term vanishes at B = 0 and B = 22.
constexpr unsigned char kSpecG[23] = {0, 2, 6, 21, 57, 118, 183, 229, 248, 253, 254, 254,
                                      252, 247, 234, 209, 172, 126, 83, 49, 26, 12, 0};
constexpr unsigned char kSpecB[23] = {0, 127, 182, 228, 244, 249, 238, 203, 143, 78, 31, 10,
                                      5, 4, 4, 4, 5, 11, 19, 25, 21, 12, 0};

struct SBowValues {
    // The caller derives b = 1 - (0.24 p + 0.01), so p = 0 gives 0.99 and p = 1 gives 0.75. a0 and
    // a1fade bound the arc, with its angle in half-turns.
    float intensity, cx, cy, size, b, a0, e1, a1fade;
} s_bow;

struct SBowGeometry {
    float cx, cy, ri2, ro2, b, g, invro2, a0, a1, fade1, intensity;
    float sr[23], sg[23], sb[23];
};

SBowGeometry BowGeometry(int w, int h, const SBowValues& bv)
{
    SBowGeometry g;
    for (int i = 0; i < 23; ++i) {
        g.sr[i] = (float)kSpecR[i] / 256.0f;
        g.sg[i] = (float)kSpecG[i] / 256.0f;
        g.sb[i] = (float)kSpecB[i] / 256.0f;
    }
    // The band is centred on radius D size with half-width D size (1 - b). For example, D = 1000,
    // size = 0.5 and b = 0.9 give ri = 450 and ro = 550.
    const float D = (float)std::max(w, h);
    g.cx = bv.cx * (float)w;
    g.cy = (0.3f + bv.cy) * (float)h;
    const float ri = D * bv.size * bv.b;
    const float ro = D * bv.size * (2.0f - bv.b);
    g.ri2 = ri * ri;
    g.ro2 = ro * ro;
    g.b = bv.b;
    // With this width, v = (sqrt(q) / ro (2 - b) - b) / (2 - 2b) runs from 0 at ri to 1 at ro. In
    // the example, r = 500 gives 500 / 550 × 1.1 - 0.9 = 0.1, and 0.1 / 0.2 = 0.5. When b >= 1, ri
    // >= ro, so no pixel is inside.
    const float band = 2.0f - 2.0f * bv.b;
    g.g = band > 0.0f ? 1.0f / band : 1.0f;
    g.invro2 = g.ro2 != 0.0f ? 1.0f / g.ro2 : 1.0f;
    g.a0 = bv.a0;
    // The caller sets e1 = 0.5 - (0.4 p + 0.1) and a1fade = 0.5 + 0.4 p. That makes a1 = a1fade +
    // 0.1, exactly where the end fade reaches 0.
    g.a1 = 1.0f - bv.e1;
    g.fade1 = bv.a1fade;
    g.intensity = bv.intensity;
    return g;
}

void KQ_TaskPre1_calcPixelRegenbogen(TaskFuncParams t)
{
    // KQ_temp2_table is a shared table: here it holds i / 65535 raised to 0.85, while
    // WaveDistort's pre-pass writes sines into it. So each filter rebuilds it before its main
    // pass.
    for (int i = t.first; i < t.end; ++i) KQ_temp2_table[i] = powf((float)i * kInv65535, 0.85f);
}

inline int TableIndex(float x)
{
    const float v = x * 65535.0f;
    // The index is clamped to 0..65535. A NaN fails v > 0 and gives 0. For example, 0.5 gives
    // 32767.
    return v > 0.0f ? (v < 65535.0f ? (int)v : 65535) : 0;
}

void RegenbogenRow(const uint16_t* src, uint16_t* dst, int w, int y, const SBowGeometry& g)
{
    const float dy = g.cy - (float)y;
    for (int x = 0; x < w; ++x) {
        const uint16_t* s = src + (size_t)x * 3;
        uint16_t* o = dst + (size_t)x * 3;
        const float dx = g.cx - (float)x;
        const float q = dx * dx + dy * dy;
        float a = 0.0f;
        bool inside = q > g.ri2 && q < g.ro2;
        if (inside) {
            // a is the angle in half-turns: 0 for dx > 0, dy = 0, and 0.5 for dx = 0, dy > 0 (a
            // row above the centre).
            a = atan2f(dy, dx) / kPi;
            inside = !(a < g.a0) && !(a > g.a1);
        }
        // Pixels outside the band or the arc are passed through ReadUnit and WriteUnit unchanged.
        if (!inside) {
            const uint16_t r = s[0], gg = s[1], b = s[2];
            o[0] = WriteUnit(ReadUnit(r));
            o[1] = WriteUnit(ReadUnit(gg));
            o[2] = WriteUnit(ReadUnit(b));
            continue;
        }
        const float v = (sqrtf(q * g.invro2) * (2.0f - g.b) - g.b) * g.g;
        // sin + cos lies in [-2, 2], so e stays within 1 ± 0.06 and varies slowly along the arc.
        const float e = (sinf(6.35f * a * kPi) + cosf(5.39f * a * kPi)) * 0.03f + 1.0f;
        // A is an S-shaped remap around 0.5 with A(0) = 0, A(0.5) = 0.5 and A(1) = 1. With e = 1
        // it is just v.
        const float A = v > 0.5f ? 0.5f + 0.5f * powf(2.0f * (v - 0.5f), e) : 0.5f - 0.5f * powf(2.0f * (0.5f - v), e);
        const float B = 22.0f * A;
        // The base is 1 - |B - 11| / 11: 1 mid-band and 0 at both edges. For example, B = 5.5
        // gives 0.5, which the table turns into about 0.555.
        float t = KQ_temp2_table[TableIndex(1.0f - 0.0909091f * fabsf(B - 11.0f))];
        // At the arc's right end the fade base rounds a hair below 0: held at 0 (no power of
        // a negative number, which would make the pixel black).
        if (a < g.a0 + 0.1f) t *= powf(MaxV((a - g.a0) * 10.0f, 0.0f), 0.75f);
        // This fade falls from 1 at a1fade to 0 at a1fade + 0.1 = a1, the arc's far limit.
        if (a > g.fade1) t *= powf(MaxV((a - g.fade1) * -10.0f + 1.0f, 0.0f), 0.75f);
        // The band's outer edge can round to B = 22: both spectrum reads stay inside the table.
        const int bi = (int)B;
        const int i0 = std::clamp(bi, 0, 22), i1 = std::clamp(bi + 1, 0, 22);
        // The spectrum is interpolated linearly between entries i0 and i1. At B = 22 both indices
        // are 22 and fr = 0.
        const float fr = B - (float)bi;
        const float sr = g.sr[i0] * (1.0f - fr) + g.sr[i1] * fr;
        const float sg = g.sg[i0] * (1.0f - fr) + g.sg[i1] * fr;
        const float sb = g.sb[i0] * (1.0f - fr) + g.sb[i1] * fr;
        // The cos + sin term keeps the whitening in 0.01..0.59 before it is scaled by t.
        const float wh = ((cosf(5.73f * a * kPi) + sinf(7.31f * a * kPi)) * 0.5f * 0.29f + 0.3f) * t;
        const float k = t * g.intensity;
        // Each channel blends the spectrum toward grey 0.5 by wh, is scaled by t × intensity, and
        // is added to the source.
        const float r = (sr * (1.0f - wh) + 0.5f * wh) * k + ReadUnit(s[0]);
        const float gg = (sg * (1.0f - wh) + 0.5f * wh) * k + ReadUnit(s[1]);
        const float b = (sb * (1.0f - wh) + 0.5f * wh) * k + ReadUnit(s[2]);
        o[0] = WriteUnit(r);
        o[1] = WriteUnit(gg);
        o[2] = WriteUnit(b);
    }
}

void KQ_Task_calcPixelRegenbogen(TaskFuncParams t)
{
    const STaskValues* v = static_cast<const STaskValues*>(t.taskvalues);
    const SBowGeometry g = BowGeometry(v->sizex, v->sizey, s_bow);
    const size_t row = (size_t)v->sizex * 3;
    for (int y = t.first; y < t.end; ++y) RegenbogenRow(v->source + y * row, v->dest + y * row, v->sizex, y, g);
}

// ---------------------------------------------------------------------------------------------
// Bubble

struct SBubbleCell {
    // The caller clips x1 and y1 to the picture, so edge cells can be smaller than n x n, but
    // never empty.
    int x0, x1, y0, y1;  // cell, ends exclusive
};

// Draws the bubble of one cell into `out` with the depth test against `height`.
void DrawBubble(const uint16_t* src, uint16_t* out, float* height, int w, int h, const SBubbleCell& c, float a,
                float v, float own, float lx, float ly)
{
    double sum[3] = {0, 0, 0};
    for (int y = c.y0; y < c.y1; ++y)
        for (int x = c.x0; x < c.x1; ++x)
            for (int ch = 0; ch < 3; ++ch) sum[ch] += src[((size_t)y * w + x) * 3 + ch];
    const double count = (double)(c.x1 - c.x0) * (double)(c.y1 - c.y0);
    const float mean[3] = {(float)(sum[0] / count), (float)(sum[1] / count), (float)(sum[2] / count)};
    // Radius q a: a/6 for a black cell, growing with the sum of the channel means.
    const float q = (mean[0] + mean[1] + mean[2] + 32767.5f) / 65535.0f * 0.3333f;
    const float r = q * a;
    const float r2 = r * r;
    const int cx = (c.x0 + c.x1) >> 1, cy = (c.y0 + c.y1) >> 1;
    // The drawing window runs from o before the cell's start to reach after it, clamped to the
    // picture. Disc pixels outside it are not drawn. For example, v = 10 and q = 0.5 give x0 - 2
    // up to x0 + 12.
    const int o = (int)(v * q * 0.5f);
    const int reach = (int)((q * 0.5f + 1.0f) * v);
    const int ya = std::clamp(c.y0 - o, 0, h), yb = std::clamp(c.y0 + reach, 0, h);
    const int xa = std::clamp(c.x0 - o, 0, w), xb = std::clamp(c.x0 + reach, 0, w);
    const float lnorm = lx * lx + ly * ly + 1.0f;
    const float inv = 1.0f / v;
    for (int y = ya; y < yb; ++y) {
        const float dy = (float)(y - cy);
        for (int x = xa; x < xb; ++x) {
            const float dx = (float)(x - cx);
            const float d2 = dx * dx + dy * dy;
            if (!(d2 < r2)) continue;
            // hv is 1 at the centre and falls to about 0 at the rim.
            const float hv = 1.0f - sqrtf(d2) / (r + 0.001f);
            const size_t i = (size_t)y * w + x;
            // height starts at 0 from calloc. A pixel is taken only where this bubble stands
            // strictly higher than every earlier one, so ties go to the earlier cell in row-major
            // order.
            if (!(hv > height[i])) continue;
            height[i] = hv;
            const float z = sqrtf(hv);
            // The normal is (dx / v, dy / v, sqrt(hv)). sigma is its dot product with (lx, ly, 1),
            // divided by nlen × lnorm, where lnorm is the squared light length plus 1. M =
            // sigma^16 + z adds a tight highlight to the height shading.
            const float nx = dx * inv, ny = dy * inv;
            const float nlen = sqrtf(nx * nx + ny * ny + z * z);
            const float sigma = (lx * nx + ly * ny + z) / (nlen * lnorm);
            const float s2 = sigma * sigma, s4 = s2 * s2, s8 = s4 * s4;
            const float M = s8 * s8 + z;
            const uint16_t* s = src + i * 3;
            uint16_t* d = out + i * 3;
            // Each channel mixes the pixel with its cell mean by own, in raw 0..65535 units, then
            // is multiplied by M.
            for (int ch = 0; ch < 3; ++ch) d[ch] = WriteRaw(((float)s[ch] * own + (1.0f - own) * mean[ch]) * M);
        }
    }
}

// ---------------------------------------------------------------------------------------------
// WaveDistort

struct SWaveValues {
    float zoom, kx, ky, ax, ay;
    // The twelve values come from params->p[5]. KQ_cubicSplineTable gets the even-index ones
    // first, then the odd-index ones.
    const float* knots;
} s_wave;

// KQ_temp_table becomes the reflection curve m(L), indexed by luminance. KQ_temp2_table and
// KQ_temp3_table become sine and cosine over one turn.
void KQ_TaskPre1_calcPixelWaveDistort(TaskFuncParams t)
{
    const float* k = s_wave.knots;
    KQ_cubicSplineTable(t.first, t.end, KQ_temp_table, k[0], k[2], k[4], k[6], k[8], k[10], k[1], k[3], k[5],
                        k[7], k[9], k[11]);
    for (int i = t.first; i < t.end; ++i) {
        const float a = 2.0f * kPi * (float)i / 65535.0f;
        KQ_temp2_table[i] = sinf(a);
        KQ_temp3_table[i] = cosf(a);
    }
}

// Table index of a phase: trunc(scale * term) kept to its low 16 bits (two's complement, so
// negative phases wrap as well). scale = k / (2 pi) * 65535.
inline int WaveIndex(float scale, float term)
{
    // Because scale = k / (2 pi) × 65535, the index is the phase as a fraction of a turn. For
    // example, a phase of pi gives 32767.
    const float v = scale * term;
    // Out-of-range and non-finite phases have no defined integer; 64 bits keep every phase a
    // picture can produce.
    const long long i = v == v && fabsf(v) < 9.0e18f ? (long long)v : 0;
    // The low 16 bits wrap the phase: -1 gives 65535 and 65536 gives 0.
    return (int)(i & 0xFFFF);
}
inline float WaveS(float scale, float term) { return KQ_temp2_table[WaveIndex(scale, term)]; }
inline float WaveC(float scale, float term) { return KQ_temp3_table[WaveIndex(scale, term)]; }

struct SWaveGeometry {
    // t is params->anim_count, so every phase below drifts with the animation counter.
    float W, H, z, ax, ay, t;
    float sx1, sy1, sx3, sy3, sx17, sy21;  // phase scales k / (2 pi) * 65535
    float lr, lg, lb;
};

SWaveGeometry WaveGeometry(int w, int h, const KQ_Params* p, const SWaveValues& wv)
{
    SWaveGeometry g;
    g.W = (float)w;
    g.H = (float)h;
    g.z = wv.zoom;
    g.ax = wv.ax;
    g.ay = wv.ay;
    g.t = p->anim_count;
    const float twoPi = 2.0f * kPi;
    g.sx1 = wv.kx / twoPi * 65535.0f;
    g.sy1 = wv.ky / twoPi * 65535.0f;
    g.sx3 = 3.0f * wv.kx / twoPi * 65535.0f;
    g.sy3 = 3.0f * wv.ky / twoPi * 65535.0f;
    g.sx17 = 1.7f * wv.kx / twoPi * 65535.0f;
    g.sy21 = 2.1f * wv.ky / twoPi * 65535.0f;
    g.lr = p->lumr;
    g.lg = p->lumg;
    g.lb = p->lumb;
    return g;
}

// Zoomed scales a position about the picture centre by z. z = 1 leaves it unchanged; with W = 100
// and z = 0.5, position 0 maps to 25.
inline float Zoomed(float pos, float size, float z) { return ((pos / size - 0.5f) * z + 0.5f) * size; }

void WaveDistortRow(const uint16_t* picture, uint16_t* dst, int w, int h, int y, const SWaveGeometry& g)
{
    const float fy = (float)y, t = g.t;
    for (int x = 0; x < w; ++x) {
        const float fx = (float)x;
        uint16_t* o = dst + (size_t)x * 3;
        // The sampling position is the pixel moved by a sine of amplitude W ax (x) or H ay (y),
        // then zoomed.
        const float X1 = Zoomed(g.W * g.ax * WaveS(g.sx1, fx + fy + 5.0f * t) + fx, g.W, g.z);
        const float Y1 = Zoomed(g.H * g.ay * WaveC(g.sy1, fy - fx - 6.7f * t) + fy, g.H, g.z);
        // Samples falling outside the picture become black. The negated form also catches NaN.
        if (!(X1 >= 0.0f && X1 < g.W && Y1 >= 0.0f && Y1 < g.H)) {
            o[0] = o[1] = o[2] = 0;
            continue;
        }
        const KQ_float3 c = KQ_tex2D16intBilinear(X1, Y1, w, h, picture);
        const float L = g.lr * c.x + g.lg * c.y + g.lb * c.z;
        // The second wave is evaluated at a position shifted by the sampled luminance, so
        // brightness bends its pattern.
        const float N = fx + 0.1f * g.W * L;
        const float O = fy - 0.1f * g.H * L;
        const float X2 = Zoomed(1.5f * g.W * g.ax * WaveS(g.sx3, N + O + 2.1f * t) + N, g.W, g.z);
        const float Y2 = Zoomed(1.5f * g.H * g.ay * WaveC(g.sy3, O - N - 2.5f * t) + O, g.H, g.z);
        // |S + C| <= 2, so s lies in [0, 1] and f in [1.001, 1.501].
        const float s = 1.0f - 0.5f * fabsf(WaveS(g.sx17, X2 + Y2 - 1.3f * t) + WaveC(g.sy21, Y2 - X2 + 1.9f * t));
        const float s2 = s * s;
        const float f = 1.001f + 0.5f * (s2 * s2);
        const float m = KQ_temp_table[TableIndex(L)];
        // c (1 - m) + c f m = c (1 + m (f - 1)): the brightening is weighted by the reflection
        // curve m(L).
        o[0] = WriteUnit(MinF(c.x * (1.0f - m) + c.x * f * m, 1.0f));
        o[1] = WriteUnit(c.y * (1.0f - m) + c.y * f * m);
        o[2] = WriteUnit(c.z * (1.0f - m) + c.z * f * m);
    }
}

void KQ_Task_calcPixelWaveDistort(TaskFuncParams t)
{
    const STaskValues* v = static_cast<const STaskValues*>(t.taskvalues);
    const SWaveGeometry g = WaveGeometry(v->sizex, v->sizey, t.params, s_wave);
    const size_t row = (size_t)v->sizex * 3;
    // The whole source is passed, not one row, because the displaced samples may come from any
    // row.
    for (int y = t.first; y < t.end; ++y) WaveDistortRow(v->source, v->dest + y * row, v->sizex, v->sizey, y, g);
}

}  // namespace

extern "C" {

// s_flare must be filled before RunMainPass, since each task reads it when placing discs.
int KQ_calcPixelLensFlare(int sizex, int sizey, unsigned short* source, unsigned short* destination, int, int,
                          KQ_Params* params)
{
    s_flare.intensity = params->p[0][0];
    s_flare.size = params->p[1][0];
    s_flare.lightx = params->p[2][0];
    s_flare.lighty = params->p[2][1];
    TaskParamsV.sizex = sizex;
    TaskParamsV.sizey = sizey;
    TaskParamsV.source = source;
    TaskParamsV.dest = destination;
    RunMainPass(KQ_Task_calcPixelLensFlare, params, sizey, 8);
    return KQ_OK;
}

int KQ_calcPixelRegenbogen(int sizex, int sizey, unsigned short* source, unsigned short* destination, int, int,
                           KQ_Params* params)
{
    // The pre-pass rebuilds KQ_temp2_table before the main pass reads it.
    RunValuePass(KQ_TaskPre1_calcPixelRegenbogen, params);
    s_bow.intensity = params->p[0][0];
    s_bow.size = params->p[1][0];
    s_bow.b = 1.0f - (0.24f * params->p[2][0] + 0.01f);
    s_bow.a0 = 0.4f * params->p[3][0];
    s_bow.e1 = 0.5f - (0.4f * params->p[4][0] + 0.1f);
    s_bow.a1fade = 0.5f + 0.4f * params->p[4][0];
    s_bow.cx = params->p[5][0];
    s_bow.cy = params->p[5][1];
    TaskParamsV.sizex = sizex;
    TaskParamsV.sizey = sizey;
    TaskParamsV.source = source;
    TaskParamsV.dest = destination;
    RunMainPass(KQ_Task_calcPixelRegenbogen, params, sizey, 8);
    return KQ_OK;
}

// Bubble runs on the calling thread without a task pass. Cells are drawn in order, so the depth
// test decides overlaps.
int KQ_calcPixelBubble(int sizex, int sizey, unsigned short* source, unsigned short* destination, int,
                       int destinationBytesPerPixel, KQ_Params* params)
{
    if (sizex <= 0 || sizey <= 0) return KQ_OK;
    uint16_t* out = static_cast<uint16_t*>(Scratch(PictureBytes(sizex, sizey, std::max(destinationBytesPerPixel, 6))));
    if (!out) return KQ_ERR_NOMEMORY;
    float* height = static_cast<float*>(std::calloc((size_t)sizex * (size_t)sizey, sizeof(float)));
    if (!height) return KQ_ERR_NOMEMORY;
    // The clear leaves pixels covered by no bubble black.
    std::memset(out, 0, PictureBytes(sizex, sizey, 6));

    // For example, p = 0.5 on a picture whose smaller side is 600 gives a = 18, hence n = 18 and v
    // = 18.
    const float a = params->p[0][0] * (float)std::min(sizex, sizey) * 0.05f + 3.0f;
    const int n = std::max(1, (int)(a + 0.05f));
    const float v = (float)(int)(a + 0.05f);
    const float own = params->p[1][0];
    const float lx = params->p[2][0] - 0.5f, ly = params->p[2][1] - 0.5f;
    for (int y0 = 0; y0 < sizey; y0 += n) {
        for (int x0 = 0; x0 < sizex; x0 += n) {
            const SBubbleCell c = {x0, std::min(x0 + n, sizex), y0, std::min(y0 + n, sizey)};
            DrawBubble(source, out, height, sizex, sizey, c, a, v, own, lx, ly);
        }
        // Progress is reported when y0 is a multiple of 8n, and only when _category >= 0.
        if (y0 % (8 * n) == 0 && _category >= 0)
            C_AddMessage(_category, _progressstart + (float)y0 / (float)sizey * _progressdelta);
    }
    std::free(height);
    // out is copied to destination only after every cell is drawn, so source stays unchanged for
    // all cell means even when it is the destination.
    std::memcpy(destination, out, PictureBytes(sizex, sizey, 6));
    return KQ_OK;
}

int KQ_calcPixelWaveDistort(int sizex, int sizey, unsigned short* source, unsigned short* destination, int,
                            int destinationBytesPerPixel, KQ_Params* params)
{
    // The source is resampled at displaced positions: in place the rows go to a staging area.
    const size_t bytes = PictureBytes(sizex, sizey, 6);
    // The staging scratch is requested only when the filter works in place.
    void* scratch = source == destination ? Scratch(PictureBytes(sizex, sizey, std::max(destinationBytesPerPixel, 6))) : nullptr;
    if (source == destination && !scratch) return KQ_ERR_NOMEMORY;
    const SStaged staged = Stage(scratch, source, destination, bytes);
    // knots must be set before the pre-pass, which reads them.
    s_wave.knots = params->p[5];
    RunValuePass(KQ_TaskPre1_calcPixelWaveDistort, params);
    const float sixPi = 6.0f * kPi;
    // kx = 6 pi p / sizex, so p = 1 puts three full periods across the width. max(…, 1) avoids
    // division by zero.
    s_wave.kx = sixPi * params->p[0][0] / (float)std::max(sizex, 1);
    s_wave.ky = sixPi * params->p[1][0] / (float)std::max(sizey, 1);
    s_wave.ax = 0.1f * params->p[2][0];
    s_wave.ay = 0.1f * params->p[3][0];
    // p = 0 leaves the picture unzoomed; p = 1 gives z = 0.5.
    s_wave.zoom = 1.0f / (params->p[4][0] + 1.0f);
    TaskParamsV.sizex = sizex;
    TaskParamsV.sizey = sizey;
    TaskParamsV.source = source;
    TaskParamsV.dest = staged.out;
    RunMainPass(KQ_Task_calcPixelWaveDistort, params, sizey, 4);
    // Commit runs after RunMainPass, once all rows have been written to staged.out.
    staged.Commit();
    return KQ_OK;
}

}  // extern "C"
