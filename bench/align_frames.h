// Synthetic exposure series for the alignment benchmarks: a textured scene (value noise
// at three scales plus hard-edged blocks) rendered moved, locally warped and re-exposed.
#pragma once

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <thread>
#include <vector>

namespace alignbench {

inline uint32_t Hash(uint32_t x, uint32_t y, uint32_t seed)
{
    uint32_t h = x * 374761393u + y * 668265263u + seed * 3266489917u;
    h = (h ^ (h >> 13)) * 1274126177u;
    return h ^ (h >> 16);
}

inline float Noise(float x, float y, uint32_t seed)
{
    const float fx = std::floor(x), fy = std::floor(y);
    const int ix = (int)fx, iy = (int)fy;
    const float tx = x - fx, ty = y - fy;
    auto v = [&](int a, int b) { return (float)(Hash((uint32_t)(a + 65536), (uint32_t)(b + 65536), seed) & 0xFFFF) / 65535.0f; };
    const float top = v(ix, iy) * (1 - tx) + v(ix + 1, iy) * tx;
    const float bot = v(ix, iy + 1) * (1 - tx) + v(ix + 1, iy + 1) * tx;
    return top * (1 - ty) + bot * ty;
}

// Scene luminance (16-bit units) at a real position.
inline float Scene(float x, float y)
{
    float l = 2500.0f + 6000.0f * Noise(x / 70.0f, y / 70.0f, 1) + 3000.0f * Noise(x / 17.0f, y / 17.0f, 2) +
              1200.0f * Noise(x / 4.5f, y / 4.5f, 3);
    // Hard-edged blocks give corners and edges.
    const int bx = (int)std::floor(x / 150.0f), by = (int)std::floor(y / 150.0f);
    if ((Hash((uint32_t)(bx + 1000), (uint32_t)(by + 1000), 9) & 3) == 0) l *= 0.45f;
    return l;
}

// One frame: pixel (x, y) shows the scene at (x - dx - bump, y - dy + bump / 2) times gain,
// where bump is a smooth local displacement of up to `bump` pixels around the centre.
inline std::vector<uint16_t> Frame(int width, int height, int dx, int dy, float bump, float gain)
{
    std::vector<uint16_t> pic((size_t)width * height * 3);
    const float cx = width * 0.6f, cy = height * 0.45f, sigma = std::min(width, height) * 0.12f;
    auto rows = [&](int y0, int y1) {
        for (int y = y0; y < y1; ++y)
            for (int x = 0; x < width; ++x) {
                const float d2 = (x - cx) * (x - cx) + (y - cy) * (y - cy);
                const float b = bump * std::exp(-d2 / (2 * sigma * sigma));
                const float l = Scene(x - dx - b, y - dy + 0.5f * b) * gain;
                uint16_t* p = &pic[((size_t)y * width + x) * 3];
                p[0] = (uint16_t)std::min(65535.0f, l);
                p[1] = (uint16_t)std::min(65535.0f, l * 0.93f);
                p[2] = (uint16_t)std::min(65535.0f, l * 0.8f);
            }
    };
    const int n = std::max(1u, std::min(8u, std::thread::hardware_concurrency()));
    std::vector<std::thread> t;
    for (int i = 0; i < n; ++i) t.emplace_back(rows, height * i / n, height * (i + 1) / n);
    for (auto& th : t) th.join();
    return pic;
}

}  // namespace alignbench
