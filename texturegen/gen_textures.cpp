// Generates the 24 effect textures of the "textures" folder: raw 16-bit RGB, 6 bytes a pixel,
// little-endian, rows top-down, no header.
//
//   moon.dat            1000 x 1000  full moon albedo: highlands, maria, craters with rims and rays
//   structure.dat        993 x  993  hammered glass: slopes in red (x) and blue (y), height in green
//   cubes.dat            512 x  512  cube sprites of sizes 1..8 in bands of 64 rows, red 0 outside
//   Fabric01..07.dat     512 x  512  weaves and knits, relief in green
//   crack01..07.dat      512 x  512  mud, craquelure, stone, wood, plaster, glaze, bark
//   paper01..07.dat      512 x  512  papers: relief in green, displacement in red and blue
//
// Everything but the moon and the cubes tiles seamlessly: all noise is periodic over the
// texture (integer lattice counts per tile). Deterministic: integer hashes, no clock, no
// library random generator.
//
// Usage: gen_textures <output folder>
#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <functional>
#include <string>
#include <thread>
#include <vector>

namespace {

constexpr double kPi = 3.14159265358979323846;

// ---------------------------------------------------------------------------------------------
// Hashes and a small generator.

uint32_t Hash(uint32_t a, uint32_t b = 0, uint32_t c = 0, uint32_t d = 0)
{
    uint32_t h = a * 0x9E3779B1u ^ (b + 0x7F4A7C15u) * 0x85EBCA77u ^ (c + 0x165667B1u) * 0xC2B2AE3Du ^
                 (d + 0x27D4EB2Fu) * 0x61C88647u;
    h ^= h >> 15;
    h *= 0x2C1B3C6Du;
    h ^= h >> 12;
    h *= 0x297A2D39u;
    h ^= h >> 15;
    return h;
}
double Unit(uint32_t h) { return (double)(h >> 8) * (1.0 / 16777216.0); }

struct Rng {
    uint32_t state;
    explicit Rng(uint32_t seed) : state(seed) {}
    uint32_t Next()
    {
        state += 0x6D2B79F5u;
        uint32_t z = state;
        z = (z ^ (z >> 15)) * (z | 1u);
        z ^= z + (z ^ (z >> 7)) * (z | 61u);
        return z ^ (z >> 14);
    }
    double Uniform() { return Unit(Next()); }
    double Range(double a, double b) { return a + (b - a) * Uniform(); }
};

double Smooth(double t) { return t * t * t * (t * (t * 6.0 - 15.0) + 10.0); }
double Mix(double a, double b, double t) { return a + (b - a) * t; }
double Clamp01(double x) { return x < 0.0 ? 0.0 : (x > 1.0 ? 1.0 : x); }
double SmoothStep(double a, double b, double x)
{
    const double t = Clamp01((x - a) / (b - a));
    return t * t * (3.0 - 2.0 * t);
}
int Wrap(int v, int n)
{
    const int m = v % n;
    return m < 0 ? m + n : m;
}
double Frac(double x) { return x - std::floor(x); }

// ---------------------------------------------------------------------------------------------
// Periodic noise over the tile: u, v in tile units (1 = one texture width), n lattice cells
// per tile in each direction, so the pattern repeats exactly at the texture's edges.

double Gradient(int ix, int iy, int n, uint32_t seed, double dx, double dy)
{
    const uint32_t h = Hash((uint32_t)Wrap(ix, n), (uint32_t)Wrap(iy, n), seed, (uint32_t)n);
    const double a = Unit(h) * 2.0 * kPi;
    return std::cos(a) * dx + std::sin(a) * dy;
}

// Gradient noise in about -0.7..0.7.
double Perlin(double u, double v, int n, uint32_t seed)
{
    const double x = u * n, y = v * n;
    const double fx = std::floor(x), fy = std::floor(y);
    const int ix = (int)fx, iy = (int)fy;
    const double dx = x - fx, dy = y - fy;
    const double a = Gradient(ix, iy, n, seed, dx, dy);
    const double b = Gradient(ix + 1, iy, n, seed, dx - 1.0, dy);
    const double c = Gradient(ix, iy + 1, n, seed, dx, dy - 1.0);
    const double d = Gradient(ix + 1, iy + 1, n, seed, dx - 1.0, dy - 1.0);
    const double sx = Smooth(dx), sy = Smooth(dy);
    return Mix(Mix(a, b, sx), Mix(c, d, sx), sy);
}

// Fractal sum, lattice doubling per octave; about -1..1.
double Fbm(double u, double v, int n, int octaves, uint32_t seed, double gain = 0.5)
{
    double sum = 0.0, amp = 1.0, norm = 0.0;
    for (int o = 0; o < octaves; ++o) {
        sum += amp * Perlin(u, v, n << o, seed + 977u * (uint32_t)o);
        norm += amp;
        amp *= gain;
    }
    return sum / norm * 1.6;
}

// Ridged fractal: sharp crests where the noise crosses 0; 0..1.
double Ridged(double u, double v, int n, int octaves, uint32_t seed)
{
    double sum = 0.0, amp = 1.0, norm = 0.0;
    for (int o = 0; o < octaves; ++o) {
        const double r = 1.0 - std::fabs(Perlin(u, v, n << o, seed + 1553u * (uint32_t)o)) * 1.5;
        sum += amp * r * r;
        norm += amp;
        amp *= 0.5;
    }
    return Clamp01(sum / norm);
}

// Cellular noise: one jittered point per lattice cell, distances in cell units.
struct Cells {
    double f1, f2;
    uint32_t id;  // hash of the nearest point's cell
    double px, py;  // offset from the nearest point (cell units)
};

Cells Worley(double u, double v, int n, uint32_t seed, double jitter = 0.9)
{
    const double x = u * n, y = v * n;
    const int ix = (int)std::floor(x), iy = (int)std::floor(y);
    Cells c{1e9, 1e9, 0, 0, 0};
    for (int j = -2; j <= 2; ++j)
        for (int i = -2; i <= 2; ++i) {
            const int cx = ix + i, cy = iy + j;
            const uint32_t h = Hash((uint32_t)Wrap(cx, n), (uint32_t)Wrap(cy, n), seed, 0x51u);
            const double ox = 0.5 + jitter * (Unit(h) - 0.5);
            const double oy = 0.5 + jitter * (Unit(Hash(h, 7u)) - 0.5);
            const double dx = x - (cx + ox), dy = y - (cy + oy);
            const double d = std::sqrt(dx * dx + dy * dy);
            if (d < c.f1) {
                c.f2 = c.f1;
                c.f1 = d;
                c.id = h;
                c.px = dx;
                c.py = dy;
            } else if (d < c.f2) {
                c.f2 = d;
            }
        }
    return c;
}

// ---------------------------------------------------------------------------------------------
// Pictures.

struct Image {
    int w, h;
    std::vector<float> rgb;
    Image(int width, int height) : w(width), h(height), rgb((size_t)width * height * 3, 0.0f) {}
    float* At(int x, int y) { return &rgb[((size_t)y * w + x) * 3]; }
};

bool Write(const Image& img, const std::string& path)
{
    std::vector<unsigned char> bytes((size_t)img.w * img.h * 6);
    for (size_t i = 0; i < img.rgb.size(); ++i) {
        const double v = Clamp01(img.rgb[i]);
        const unsigned q = (unsigned)std::lround(v * 65535.0);
        bytes[i * 2] = (unsigned char)(q & 0xFF);
        bytes[i * 2 + 1] = (unsigned char)(q >> 8);
    }
    FILE* f = std::fopen(path.c_str(), "wb");
    if (!f) return false;
    const bool ok = std::fwrite(bytes.data(), 1, bytes.size(), f) == bytes.size();
    return std::fclose(f) == 0 && ok;
}

// A height field over a square tile, filled from a function of (u, v).
using Field = std::vector<double>;

Field MakeField(int size, const std::function<double(double, double)>& f)
{
    Field h((size_t)size * size);
    for (int y = 0; y < size; ++y)
        for (int x = 0; x < size; ++x) h[(size_t)y * size + x] = f((x + 0.5) / size, (y + 0.5) / size);
    return h;
}

// Grey relief: every channel carries the height (the structure kernels read green).
Image Grey(const Field& h, int size)
{
    Image img(size, size);
    for (size_t i = 0; i < h.size(); ++i) img.rgb[i * 3] = img.rgb[i * 3 + 1] = img.rgb[i * 3 + 2] = (float)h[i];
    return img;
}

// Relief in green, its slopes (wrapped central differences) in red (x) and blue (y), 0.5 flat.
Image Slopes(const Field& h, int size, double gain)
{
    Image img(size, size);
    for (int y = 0; y < size; ++y)
        for (int x = 0; x < size; ++x) {
            auto H = [&](int i, int j) { return h[(size_t)Wrap(j, size) * size + Wrap(i, size)]; };
            const double gx = (H(x + 1, y) - H(x - 1, y)) * 0.5 * gain;
            const double gy = (H(x, y + 1) - H(x, y - 1)) * 0.5 * gain;
            float* p = img.At(x, y);
            p[0] = (float)Clamp01(0.5 + gx);
            p[1] = (float)h[(size_t)y * size + x];
            p[2] = (float)Clamp01(0.5 + gy);
        }
    return img;
}

// Shifts and scales a field so that its mean is `mean` and its spread (standard deviation)
// `spread`, clamped to 0..1.
void Normalise(Field& h, double mean, double spread)
{
    double m = 0.0, s = 0.0;
    for (double v : h) m += v;
    m /= (double)h.size();
    for (double v : h) s += (v - m) * (v - m);
    s = std::sqrt(s / (double)h.size());
    const double k = s > 1e-12 ? spread / s : 0.0;
    for (double& v : h) v = Clamp01(mean + (v - m) * k);
}

// Short fibres stamped into a field with wrap-around: curved strands of Gaussian profile.
void Fibres(Field& h, int size, int count, double length, double width, double strength, uint32_t seed)
{
    Rng rng(seed);
    for (int f = 0; f < count; ++f) {
        double x = rng.Uniform() * size, y = rng.Uniform() * size;
        double a = rng.Uniform() * 2.0 * kPi;
        const double bend = rng.Range(-0.08, 0.08);
        const double len = length * rng.Range(0.4, 1.0);
        const double s = strength * rng.Range(0.5, 1.0) * (rng.Uniform() < 0.5 ? 1.0 : -0.6);
        const int steps = (int)len;
        const int r = (int)std::ceil(width * 2.0);
        for (int k = 0; k < steps; ++k) {
            for (int j = -r; j <= r; ++j)
                for (int i = -r; i <= r; ++i) {
                    const int px = (int)std::floor(x) + i, py = (int)std::floor(y) + j;
                    const double dx = px + 0.5 - x, dy = py + 0.5 - y;
                    const double w = std::exp(-(dx * dx + dy * dy) / (2.0 * width * width));
                    h[(size_t)Wrap(py, size) * size + Wrap(px, size)] += s * w / (double)std::max(1, r);
                }
            x += std::cos(a);
            y += std::sin(a);
            a += bend;
        }
    }
}

// ---------------------------------------------------------------------------------------------
// Weaves: threads of two systems (warp vertical, weft horizontal); `over(i, j)` tells whether
// the warp lies on top where warp thread i crosses weft thread j.

double Weave(double u, double v, int nx, int ny, const std::function<bool(int, int)>& over, double roundness,
             uint32_t seed, double slub)
{
    const double fx = u * nx, fy = v * ny;
    const int i = (int)std::floor(fx), j = (int)std::floor(fy);
    const double tx = fx - i - 0.5, ty = fy - j - 0.5;
    // Thread thickness varies along the thread (slubs) and between threads.
    const double thickW = 0.82 + slub * Perlin(v, (i % nx + 0.5) / nx, ny / 2 > 0 ? ny / 2 : 1, seed) +
                          0.08 * (Unit(Hash((uint32_t)Wrap(i, nx), seed, 11u)) - 0.5);
    const double thickF = 0.82 + slub * Perlin(u, (j % ny + 0.5) / ny, nx / 2 > 0 ? nx / 2 : 1, seed + 5u) +
                          0.08 * (Unit(Hash((uint32_t)Wrap(j, ny), seed, 13u)) - 0.5);
    auto profile = [&](double t, double thick) {
        const double a = std::fabs(t) / (0.5 * thick);
        return a >= 1.0 ? 0.0 : std::pow(std::cos(a * kPi * 0.5), roundness);
    };
    // Lift of the warp along its length: 1 on top, 0 below, cosine ramps between crossings.
    auto lift = [&](int ii, int jj, double t, bool warp) {
        const bool here = warp ? over(Wrap(ii, nx), Wrap(jj, ny)) : !over(Wrap(ii, nx), Wrap(jj, ny));
        const int step = t < 0.0 ? -1 : 1;
        const bool next = warp ? over(Wrap(ii, nx), Wrap(jj + step, ny)) : !over(Wrap(ii + step, nx), Wrap(jj, ny));
        const double a = here ? 1.0 : 0.0, b = next ? 1.0 : 0.0;
        const double k = std::fabs(t);  // 0 at the crossing's centre, 0.5 half-way to the next
        return Mix(a, b, SmoothStep(0.0, 1.0, k) * 0.5);
    };
    const double warpH = profile(tx, thickW) * (0.35 + 0.65 * lift(i, j, ty, true));
    const double weftH = profile(ty, thickF) * (0.35 + 0.65 * lift(i, j, tx, false));
    return std::max(warpH, weftH);
}

Field FabricField(int size, int kind)
{
    const uint32_t seed = 1000u + (uint32_t)kind * 31u;
    std::function<double(double, double)> f;
    switch (kind) {
    case 1:  // linen, plain weave with irregular threads
        f = [=](double u, double v) {
            return Weave(u, v, 64, 64, [](int i, int j) { return ((i + j) & 1) == 0; }, 0.8, seed, 0.12) +
                   0.08 * Fbm(u, v, 32, 3, seed + 1u);
        };
        break;
    case 2:  // denim, 3/1 twill
        f = [=](double u, double v) {
            return Weave(u, v, 96, 96, [](int i, int j) { return Wrap(i - j, 4) != 0; }, 0.9, seed, 0.06) +
                   0.05 * Fbm(u, v, 64, 2, seed + 1u);
        };
        break;
    case 3:  // herringbone: a 2/2 twill that turns every 8 threads
        f = [=](double u, double v) {
            return Weave(u, v, 96, 96,
                         [](int i, int j) {
                             const bool turn = (i / 8) & 1;
                             return Wrap(turn ? i + j : i - j, 4) < 2;
                         },
                         0.9, seed, 0.05) +
                   0.05 * Fbm(u, v, 64, 2, seed + 1u);
        };
        break;
    case 4:  // artist's canvas: coarse plain weave with slubs
        f = [=](double u, double v) {
            return Weave(u, v, 40, 40, [](int i, int j) { return ((i + j) & 1) == 0; }, 0.6, seed, 0.2) +
                   0.06 * Fbm(u, v, 16, 4, seed + 1u);
        };
        break;
    case 5:  // burlap: loose basket weave with open gaps
        f = [=](double u, double v) {
            const double w =
                Weave(u, v, 24, 24, [](int i, int j) { return ((i + j) & 1) == 0; }, 0.5, seed, 0.25);
            const double hair = 0.12 * Ridged(u, v, 24, 3, seed + 3u);
            return w * 0.9 + hair;
        };
        break;
    case 6:  // knit jersey: columns of V-shaped loops
        f = [=](double u, double v) {
            const int cols = 48, rows = 64;
            const double fx = u * cols, fy = v * rows;
            const double tx = Frac(fx) - 0.5;
            const double ty = Frac(fy);
            // Each loop: two legs leaning inwards towards the bottom.
            const double leg1 = std::fabs(tx - (-0.25 + 0.18 * ty));
            const double leg2 = std::fabs(tx - (0.25 - 0.18 * ty));
            const double a = std::max(0.0, 1.0 - leg1 / 0.2), b = std::max(0.0, 1.0 - leg2 / 0.2);
            const double loop = std::sqrt(std::max(a, b)) * (0.75 + 0.25 * std::sin(ty * kPi));
            return loop + 0.06 * Fbm(u, v, 32, 3, seed + 2u);
        };
        break;
    default:  // felt: matted fibres
        f = [=](double u, double v) {
            return 0.55 * Fbm(u, v, 16, 6, seed + 2u, 0.6) + 0.35 * Ridged(u, v, 32, 4, seed + 4u);
        };
        break;
    }
    Field h = MakeField(size, f);
    if (kind == 7) Fibres(h, size, 2600, 26.0, 0.7, 0.10, seed + 9u);
    Normalise(h, 0.55, 0.17);
    return h;
}

// ---------------------------------------------------------------------------------------------
// Cracks and hard surfaces (relief in green; cracks and pores low).

Field CrackField(int size, int kind)
{
    const uint32_t seed = 2000u + (uint32_t)kind * 37u;
    std::function<double(double, double)> f;
    switch (kind) {
    case 1:  // dried mud: domed plates between wide cracks
        f = [=](double u, double v) {
            const double wu = u + 0.02 * Fbm(u, v, 8, 3, seed + 1u), wv = v + 0.02 * Fbm(u, v, 8, 3, seed + 2u);
            const Cells c = Worley(wu, wv, 9, seed);
            const double edge = c.f2 - c.f1;
            const double crack = SmoothStep(0.02, 0.12, edge);
            const double dome = 1.0 - 0.35 * c.f1;
            return crack * (0.75 * dome + 0.12 * Fbm(u, v, 32, 4, seed + 3u)) + 0.05 * crack;
        };
        break;
    case 2:  // craquelure: fine network of hairline cracks in old paint
        f = [=](double u, double v) {
            const double wu = u + 0.01 * Fbm(u, v, 16, 3, seed + 1u), wv = v + 0.01 * Fbm(u, v, 16, 3, seed + 2u);
            const Cells a = Worley(wu, wv, 22, seed);
            const Cells b = Worley(wu, wv, 48, seed + 7u);
            const double big = SmoothStep(0.0, 0.06, a.f2 - a.f1);
            const double small = 0.5 + 0.5 * SmoothStep(0.0, 0.05, b.f2 - b.f1);
            return big * small * (0.85 + 0.1 * Fbm(u, v, 64, 2, seed + 3u));
        };
        break;
    case 3:  // rough stone: ridged relief, grains and a few veins
        f = [=](double u, double v) {
            const double base = 0.6 * Fbm(u, v, 4, 6, seed + 1u, 0.55);
            const double grain = 0.25 * Perlin(u, v, 128, seed + 2u) + 0.15 * Perlin(u, v, 256, seed + 6u);
            const double vein = Ridged(u, v, 3, 5, seed + 3u);
            return base + grain - 0.6 * std::pow(vein, 8.0);
        };
        break;
    case 4:  // wood: growth rings along a wavering grain, with pores
        f = [=](double u, double v) {
            const double warp = 0.08 * Fbm(u, v, 2, 4, seed + 1u) + 0.02 * Fbm(u, v, 8, 3, seed + 2u);
            const double ring = Frac(14.0 * v + 2.0 * warp * 14.0 + 0.5 * std::sin(2.0 * kPi * (u + warp)));
            const double late = SmoothStep(0.55, 0.9, ring) * (1.0 - SmoothStep(0.92, 1.0, ring));
            const double pores = Perlin(u, v, 256, seed + 3u) > 0.45 ? -0.15 : 0.0;
            const double streak = 0.1 * Perlin(u, v, 64, seed + 4u);
            return 0.8 - 0.45 * late + pores + streak;
        };
        break;
    case 5:  // plaster: blotches, pores and hairline cracks
        f = [=](double u, double v) {
            const double blotch = 0.35 * Fbm(u, v, 8, 5, seed + 1u);
            const double pore = Perlin(u, v, 192, seed + 2u) > 0.42 ? -0.45 : 0.0;
            const double hair = std::pow(Ridged(u, v, 6, 4, seed + 3u), 14.0);
            return 0.6 + blotch + pore - 0.7 * hair;
        };
        break;
    case 6:  // crackle glaze: large cells, crisp double-edged cracks
        f = [=](double u, double v) {
            const double wu = u + 0.015 * Fbm(u, v, 8, 3, seed + 1u), wv = v + 0.015 * Fbm(u, v, 8, 3, seed + 2u);
            const Cells c = Worley(wu, wv, 6, seed);
            const double e = c.f2 - c.f1;
            const double crack = SmoothStep(0.005, 0.03, e);
            const double lip = 0.15 * (1.0 - SmoothStep(0.03, 0.09, e));
            return crack * (0.85 + lip) + 0.04 * Fbm(u, v, 32, 2, seed + 3u);
        };
        break;
    default:  // bark: deep vertical furrows broken into plates
        f = [=](double u, double v) {
            const double wu = u + 0.03 * Fbm(u, v, 4, 3, seed + 1u);
            const Cells c = Worley(wu, v, 10, seed + 5u, 0.6);
            const double furrow = 1.0 - std::pow(std::fabs(std::sin(kPi * 12.0 * wu + 2.0 * Fbm(u, v, 4, 2, seed + 2u))), 0.5);
            const double plate = SmoothStep(0.0, 0.15, c.f2 - c.f1);
            return 0.9 - 0.6 * furrow * 0.8 - 0.3 * (1.0 - plate) + 0.12 * Fbm(u, v, 32, 3, seed + 3u);
        };
        break;
    }
    Field h = MakeField(size, f);
    Normalise(h, 0.55, 0.16);
    return h;
}

// ---------------------------------------------------------------------------------------------
// Papers (relief mean 2/3 so that white tint keeps the brightness).

Field PaperField(int size, int kind)
{
    const uint32_t seed = 3000u + (uint32_t)kind * 41u;
    std::function<double(double, double)> f;
    switch (kind) {
    case 1:  // laid paper: fine laid lines, sparse chain lines, fibres
        f = [=](double u, double v) {
            const double laid = 0.5 + 0.5 * std::cos(2.0 * kPi * 128.0 * v);
            const double chain = std::exp(-std::pow(Frac(8.0 * u + 0.5) - 0.5, 2.0) / 0.0008);
            return 0.25 * laid + 0.35 * chain + 0.3 * Fbm(u, v, 32, 4, seed + 1u);
        };
        break;
    case 2:  // cold-pressed watercolour paper: soft round bumps
        f = [=](double u, double v) {
            const Cells a = Worley(u, v, 40, seed);
            const Cells b = Worley(u, v, 80, seed + 3u);
            return 1.0 - 0.6 * a.f1 * a.f1 - 0.25 * b.f1 + 0.15 * Fbm(u, v, 32, 3, seed + 1u);
        };
        break;
    case 3:  // hand-made paper: cloudy pulp, inclusions
        f = [=](double u, double v) {
            return 0.5 * Fbm(u, v, 8, 6, seed + 1u, 0.6) + 0.2 * Perlin(u, v, 96, seed + 2u);
        };
        break;
    case 4:  // crumpled paper: facets tilted at random, creases where they meet
        f = [=](double u, double v) {
            const Cells c = Worley(u + 0.03 * Fbm(u, v, 4, 2, seed + 1u), v, 7, seed);
            const double ax = Unit(Hash(c.id, 1u)) - 0.5, ay = Unit(Hash(c.id, 2u)) - 0.5;
            const double facet = ax * c.px + ay * c.py + 0.3 * Unit(Hash(c.id, 3u));
            const double crease = 1.0 - SmoothStep(0.0, 0.05, c.f2 - c.f1);
            return facet - 0.25 * crease + 0.05 * Fbm(u, v, 64, 2, seed + 2u);
        };
        break;
    case 5:  // parchment: mottled skin with fine grain
        f = [=](double u, double v) {
            return 0.5 * Fbm(u, v, 4, 5, seed + 1u) + 0.2 * Fbm(u, v, 64, 3, seed + 2u);
        };
        break;
    case 6:  // kraft paper: long fibres on a fine pulp
        f = [=](double u, double v) { return 0.2 * Fbm(u, v, 64, 3, seed + 1u); };
        break;
    default:  // embossed linen paper: a faint plain weave
        f = [=](double u, double v) {
            return 0.6 * Weave(u, v, 80, 80, [](int i, int j) { return ((i + j) & 1) == 0; }, 1.5, seed, 0.04) +
                   0.2 * Fbm(u, v, 32, 3, seed + 1u);
        };
        break;
    }
    Field h = MakeField(size, f);
    if (kind == 3) Fibres(h, size, 900, 30.0, 0.8, 0.18, seed + 7u);
    if (kind == 6) Fibres(h, size, 5000, 40.0, 0.6, 0.2, seed + 7u);
    Normalise(h, 0.667, 0.09);
    return h;
}

// ---------------------------------------------------------------------------------------------
// Hammered glass (period 993: lattice counts are integers over the tile, so it still tiles).

Field GlassField(int size)
{
    const uint32_t seed = 4000u;
    return MakeField(size, [=](double u, double v) {
        const Cells c = Worley(u, v, 24, seed, 0.8);
        const double dimple = c.f1 * c.f1;
        return 0.7 * dimple + 0.08 * Fbm(u, v, 6, 4, seed + 1u);
    });
}

// ---------------------------------------------------------------------------------------------
// Cube sprites: band s - 1 (rows 64 (s-1) ..) holds an isometric cube of size s in the top-left
// box of 2 g0 x 2 g0 pixels, g0 = 2 s + 1 (the box of a gap of 0); red 0 elsewhere.

Image Cubes()
{
    Image img(512, 512);
    for (int s = 1; s <= 8; ++s) {
        const int g0 = 2 * s + 1, box = 2 * g0;
        const double c = g0;
        for (int j = 0; j < box; ++j)
            for (int i = 0; i < box; ++i) {
                // 4 x 4 samples: coverage and the faces' shading.
                double cover = 0.0, shade = 0.0;
                for (int sj = 0; sj < 4; ++sj)
                    for (int si = 0; si < 4; ++si) {
                        const double x = i + (si + 0.5) / 4.0, y = j + (sj + 0.5) / 4.0;
                        const double dx = x - c, dy = y - c;
                        const double ax = std::fabs(dx);
                        if (ax > c || std::fabs(dy) > c - ax * 0.5) continue;
                        cover += 1.0;
                        double v;
                        const double edge = s >= 3 ? 0.55 : 0.0;  // outline width in pixels
                        const double out = (c - ax * 0.5) - std::fabs(dy);  // distance to the rim, vertical
                        const double outx = c - ax;
                        if (dy < -ax * 0.5) {  // top face, lit from the upper left
                            v = 0.80 + 0.08 * (-(dx + dy) / (2.0 * c));
                            if (std::fabs(dy + ax * 0.5) < edge) v = 0.52;
                        } else if (dx < 0.0) {  // left face
                            v = 0.60 - 0.06 * (dy / c);
                            if (std::fabs(dx) < edge * 0.8) v = 0.40;
                        } else {  // right face, in shade
                            v = 0.40 - 0.05 * (dy / c);
                        }
                        if (out < edge || outx < edge) v *= 0.6;
                        shade += v;
                    }
                if (cover < 8.0) continue;  // less than half covered: transparent
                const double v = shade / cover;
                float* p = img.At(i, 64 * (s - 1) + j);
                p[0] = (float)std::max(v, 0.02);
                p[1] = (float)std::max(v * 0.995, 0.02);
                p[2] = (float)std::max(v * 0.985, 0.02);
            }
    }
    return img;
}

// ---------------------------------------------------------------------------------------------
// Full moon: albedo of the near side seen face on, the disc filling the square. Craters are
// placed on the sphere and foreshortened towards the limb.

struct Crater {
    double x, y, r;  // centre on the disc (-1..1) and radius (disc radii)
    double depth;    // floor darkening
    double rays;     // ray brightness (young craters)
    uint32_t id;
};

Image Moon()
{
    const int size = 1000;
    const uint32_t seed = 5000u;
    // Maria: dark basins made of a few soft blobs plus noise, roughly where a viewer expects them.
    struct Blob {
        double x, y, rx, ry;
    };
    const Blob maria[] = {{-0.42, -0.28, 0.32, 0.26}, {-0.05, -0.42, 0.22, 0.18}, {0.22, -0.2, 0.2, 0.16},
                          {0.42, -0.05, 0.17, 0.22}, {-0.3, 0.18, 0.26, 0.22}, {0.08, 0.05, 0.18, 0.14},
                          {-0.62, 0.05, 0.16, 0.3},  {0.55, 0.32, 0.13, 0.12}, {-0.1, 0.42, 0.16, 0.1}};
    std::vector<Crater> craters;
    Rng rng(seed);
    for (int k = 0; k < 3200; ++k) {
        // Power-law sizes: many small, few large.
        const double t = rng.Uniform();
        const double t2 = t * t;
        const double r = 0.003 * std::pow(0.003 / 0.08, -t2 * t2 * t2);
        double x, y;
        do {
            x = rng.Range(-1.0, 1.0);
            y = rng.Range(-1.0, 1.0);
        } while (x * x + y * y > 1.0);
        const double rays = r > 0.02 && rng.Uniform() < 0.04 ? rng.Range(0.4, 0.7) : 0.0;
        craters.push_back({x, y, r, rng.Range(0.3, 1.0), rays, rng.Next()});
    }
    // Two bright young ray craters.
    craters.push_back({0.12, 0.62, 0.035, 0.8, 1.6, 77u});
    craters.push_back({-0.48, -0.05, 0.028, 0.7, 1.2, 91u});

    Image img(size, size);
    std::vector<double> alb((size_t)size * size), relief((size_t)size * size, 0.0);
    for (int y = 0; y < size; ++y)
        for (int x = 0; x < size; ++x) {
            const double u = (x + 0.5) / size, v = (y + 0.5) / size;
            const double dx = u * 2.0 - 1.0, dy = v * 2.0 - 1.0;
            double mare = 0.0;
            for (const Blob& b : maria) {
                const double qx = (dx - b.x) / b.rx, qy = (dy - b.y) / b.ry;
                mare = std::max(mare, std::exp(-(qx * qx + qy * qy) * 1.2));
            }
            mare = SmoothStep(0.45, 0.6, mare * (0.75 + 0.6 * Fbm(u, v, 4, 6, seed + 1u, 0.6)));
            const double highland = 0.70 + 0.07 * Fbm(u, v, 16, 5, seed + 2u) + 0.03 * Perlin(u, v, 200, seed + 3u);
            const double sea = 0.42 + 0.06 * Fbm(u, v, 12, 4, seed + 4u);
            alb[(size_t)y * size + x] = Mix(highland, sea, mare);
        }
    const double half = size * 0.5;
    for (const Crater& c : craters) {
        const double rho2 = c.x * c.x + c.y * c.y;
        const double fore = std::max(0.15, std::sqrt(std::max(0.0, 1.0 - rho2)));  // radial squeeze
        const double rl = std::sqrt(rho2);
        const double nx = rl > 1e-9 ? c.x / rl : 1.0, ny = rl > 1e-9 ? c.y / rl : 0.0;
        const double reach = c.rays > 0.0 ? c.r * 12.0 : c.r * 1.6;
        const int x0 = std::max(0, (int)((c.x - reach + 1.0) * half)), x1 = std::min(size - 1, (int)((c.x + reach + 1.0) * half) + 1);
        const int y0 = std::max(0, (int)((c.y - reach + 1.0) * half)), y1 = std::min(size - 1, (int)((c.y + reach + 1.0) * half) + 1);
        for (int y = y0; y <= y1; ++y)
            for (int x = x0; x <= x1; ++x) {
                const double px = (x + 0.5) / half - 1.0, py = (y + 0.5) / half - 1.0;
                const double ox = px - c.x, oy = py - c.y;
                const double radial = (ox * nx + oy * ny) / fore, tang = -ox * ny + oy * nx;
                const double d = std::sqrt(radial * radial + tang * tang) / c.r;
                const size_t i = (size_t)y * size + x;
                if (d < 1.6) {
                    const double floor = d < 0.85 ? -0.05 * c.depth * (1.0 - d * d * 0.5) : 0.0;
                    const double rim = 0.045 * std::exp(-std::pow((d - 0.95) / 0.12, 2.0));
                    const double ejecta = d > 1.0 ? 0.02 * (1.6 - d) / 0.6 : 0.0;
                    const double peak = c.r > 0.03 ? 0.08 * std::exp(-d * d / 0.01) : 0.0;
                    alb[i] += floor + rim + ejecta + peak;
                    // Bowl slope for a little relief: the inner wall facing the upper left is lit.
                    const double wall = d < 1.0 ? std::sin(d * kPi) * 0.5 : 0.0;
                    relief[i] += wall * (-(radial * 0.7 + tang * 0.3) / (d * c.r + 1e-9)) * 0.08 * c.depth;
                }
                if (c.rays > 0.0 && d >= 0.9) {
                    const double ang = std::atan2(tang, radial);
                    const double n = 48.0;
                    const double a = ang / (2.0 * kPi) * n;
                    const int k = (int)std::floor(a);
                    const double fr = a - k;
                    const uint32_t rh = Hash(c.id, (uint32_t)Wrap(k, (int)n));
                    const double on = Unit(rh) < 0.45 ? 1.0 : 0.0;
                    const double width = 0.05 + 0.12 * Unit(Hash(rh, 1u));
                    const double centre = 0.3 + 0.4 * Unit(Hash(rh, 2u));
                    const double length = 0.4 + 1.2 * Unit(Hash(rh, 3u));
                    const double ray = on * std::exp(-std::pow((fr - centre) / width, 2.0));
                    const double fade = std::exp(-(d - 0.9) / (3.5 * c.rays * length));
                    alb[i] += 0.12 * c.rays * ray * fade;
                }
            }
    }
    for (int y = 0; y < size; ++y)
        for (int x = 0; x < size; ++x) {
            const size_t i = (size_t)y * size + x;
            const double v = Clamp01(alb[i] + relief[i]);
            float* p = img.At(x, y);
            p[0] = (float)Clamp01(v * 1.02);
            p[1] = (float)v;
            p[2] = (float)Clamp01(v * 0.95);
        }
    return img;
}

}  // namespace

int main(int argc, char** argv)
{
    if (argc != 2) {
        std::fprintf(stderr, "usage: gen_textures <output folder>\n");
        return 2;
    }
    const std::string dir = std::string(argv[1]) + "/";
    // Each file is independent: a few threads make them side by side.
    std::vector<std::function<bool()>> jobs;
    auto add = [&](std::function<Image()> make, std::string name) {
        jobs.push_back([make, name, dir] {
            if (Write(make(), dir + name)) return true;
            std::fprintf(stderr, "gen_textures: cannot write %s%s\n", dir.c_str(), name.c_str());
            return false;
        });
    };
    add(Moon, "moon.dat");
    add([] { return Slopes(GlassField(993), 993, 6.0); }, "structure.dat");
    add(Cubes, "cubes.dat");
    char name[32];
    for (int k = 1; k <= 7; ++k) {
        std::snprintf(name, sizeof name, "Fabric%02d.dat", k);
        add([k] { return Grey(FabricField(512, k), 512); }, name);
        std::snprintf(name, sizeof name, "crack%02d.dat", k);
        add([k] { return Grey(CrackField(512, k), 512); }, name);
        std::snprintf(name, sizeof name, "paper%02d.dat", k);
        add([k] { return Slopes(PaperField(512, k), 512, 3.0); }, name);
    }
    const unsigned workers = std::max(1u, std::min(4u, std::thread::hardware_concurrency()));
    std::vector<char> ok(jobs.size(), 0);
    std::vector<std::thread> pool;
    for (unsigned w = 0; w < workers; ++w)
        pool.emplace_back([&, w] {
            for (size_t j = w; j < jobs.size(); j += workers) ok[j] = jobs[j]() ? 1 : 0;
        });
    for (std::thread& t : pool) t.join();
    return std::all_of(ok.begin(), ok.end(), [](char c) { return c != 0; }) ? 0 : 1;
}
