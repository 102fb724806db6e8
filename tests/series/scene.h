// Synthetic scenes for the alignment and de-ghosting tests: a continuous textured luminance
// field that can be sampled at any real position, so shifted and warped views of the same
// scene can be rendered exactly, and re-exposed by a factor.
#pragma once

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <functional>
#include <vector>

#include "testutil.h"

namespace scene {

// Value noise: random values on an integer lattice, bilinearly interpolated (continuous).
inline double ValueNoise(double x, double y, uint32_t seed)
{
    const double fx = std::floor(x), fy = std::floor(y);
    const int ix = (int)fx, iy = (int)fy;
    const double tx = x - fx, ty = y - fy;
    auto v = [&](int a, int b) {
        return kqtest::Hash16((uint32_t)(a + 100000), (uint32_t)(b + 100000), 7, seed) / 65535.0;
    };
    const double top = v(ix, iy) * (1 - tx) + v(ix + 1, iy) * tx;
    const double bot = v(ix, iy + 1) * (1 - tx) + v(ix + 1, iy + 1) * tx;
    return top * (1 - ty) + bot * ty;
}

// Scene luminance in 16-bit units at a real position: mid-grey with texture at two scales.
// Seeds from 1000 on give a coarser texture (structures about three times larger).
inline double Luminance(double x, double y, uint32_t seed = 3)
{
    const double s = seed >= 1000 ? 3.0 : 1.0;
    return 3000.0 + 9000.0 * ValueNoise(x / (9.0 * s), y / (9.0 * s), seed) +
           3000.0 * ValueNoise(x / (3.7 * s), y / (3.7 * s), seed + 11);
}

// Renders width x height pixels; pixel (x, y) shows the scene at map(x, y), scaled by gain
// and clipped to 16 bits. Channels carry the same luminance tinted slightly.
inline std::vector<uint16_t> Render(int width, int height, double gain,
                                    const std::function<void(int, int, double&, double&)>& map,
                                    uint32_t seed = 3)
{
    std::vector<uint16_t> pic((size_t)width * height * 3);
    for (int y = 0; y < height; ++y)
        for (int x = 0; x < width; ++x) {
            double sx = x, sy = y;
            map(x, y, sx, sy);
            const double l = Luminance(sx, sy, seed) * gain;
            const double tint[3] = {1.0, 0.95, 0.85};
            for (int c = 0; c < 3; ++c)
                pic[((size_t)y * width + x) * 3 + c] =
                    (uint16_t)std::clamp(std::lround(l * tint[c]), 0L, 65535L);
        }
    return pic;
}

// The scene moved by (dx, dy): pixel (x, y) shows scene point (x - dx, y - dy).
inline std::vector<uint16_t> Shifted(int width, int height, int dx, int dy, double gain,
                                     uint32_t seed = 3)
{
    return Render(width, height, gain,
                  [dx, dy](int x, int y, double& sx, double& sy) {
                      sx = x - dx;
                      sy = y - dy;
                  },
                  seed);
}

}  // namespace scene
