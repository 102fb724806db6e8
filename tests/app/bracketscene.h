// A synthetic high-contrast scene and its exposures, for the window tests and the bracket
// tool. Radiance is linear (1.0 = white at 0 EV); an exposure scales it by 2^EV and applies
// the sRGB curve.
#pragma once

#include <FreeImage.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <string>

namespace bracketscene {

inline double Hash(int x, int y)
{
    uint32_t h = uint32_t(x) * 374761393u + uint32_t(y) * 668265263u;
    h = (h ^ (h >> 13)) * 1274126177u;
    return double(h ^ (h >> 16)) / 4294967295.0;
}

// Linear radiance of channel c at pixel (x, y) of a width x height view.
inline double Radiance(int x, int y, int c, int width, int height)
{
    const double u = (x + 0.5) / width, v = (y + 0.5) / height;
    const double horizon = 0.45;
    double r;
    double tint[3] = {1.0, 1.0, 1.0};
    if (v < horizon) {
        // Sky: bright near the horizon, a sun with a glow upper right.
        r = 1.2 + 1.5 * (v / horizon);
        tint[0] = 0.75; tint[1] = 0.9; tint[2] = 1.15;
        const double dx = u - 0.78, dy = (v - 0.16) * height / width;
        const double d = std::sqrt(dx * dx + dy * dy);
        r += 40.0 * std::exp(-d * d / 0.0008) + 3.0 * std::exp(-d * d / 0.01);
    } else {
        // Ground with coarse texture, a lit wall left and a deep shadow right.
        const double tex = 0.6 + 0.4 * Hash(x / 3, y / 3);
        r = 0.25 * tex;
        tint[0] = 1.0; tint[1] = 0.85; tint[2] = 0.6;
        if (u < 0.35 && v < 0.85) {
            r = 0.9 * (0.8 + 0.2 * Hash(x / 6, y / 2));
            tint[0] = 1.05; tint[1] = 0.95; tint[2] = 0.8;
        }
        if (u > 0.55 && v > 0.55) {
            r = 0.012 * tex;
            tint[0] = 0.8; tint[1] = 0.9; tint[2] = 1.1;
        }
        // Colour chart in the shadow's corner.
        if (u > 0.6 && u < 0.9 && v > 0.7 && v < 0.9) {
            static const double patches[6][3] = {{0.6, 0.1, 0.1}, {0.1, 0.5, 0.1}, {0.1, 0.15, 0.6},
                                                 {0.6, 0.55, 0.1}, {0.5, 0.1, 0.5}, {0.5, 0.5, 0.5}};
            const int p = std::min(5, int((u - 0.6) / 0.05));
            return 0.03 * patches[p][c];
        }
    }
    return r * tint[c];
}

inline double Srgb(double v)
{
    v = std::clamp(v, 0.0, 1.0);
    return v <= 0.0031308 ? 12.92 * v : 1.055 * std::pow(v, 1.0 / 2.4) - 0.055;
}

// Writes the view at the exposure: "jpg" and "tif" as 8-bit, "tiff" as 16-bit RGB.
inline bool Write(const std::string& path, const std::string& ending, int width, int height, double ev)
{
    const bool b16 = ending == "tiff";
    FIBITMAP* dib = b16 ? FreeImage_AllocateT(FIT_RGB16, width, height) : FreeImage_Allocate(width, height, 24);
    if (!dib) return false;
    const double gain = std::pow(2.0, ev);
    for (int y = 0; y < height; ++y) {
        BYTE* line = FreeImage_GetScanLine(dib, height - 1 - y);
        for (int x = 0; x < width; ++x)
            for (int c = 0; c < 3; ++c) {
                const double s = Srgb(Radiance(x, y, c, width, height) * gain);
                if (b16) {
                    reinterpret_cast<uint16_t*>(line)[x * 3 + c] = uint16_t(std::lround(s * 65535.0));
                } else {
                    const int channel = c == 0 ? FI_RGBA_RED : c == 1 ? FI_RGBA_GREEN : FI_RGBA_BLUE;
                    line[x * 3 + channel] = BYTE(std::lround(s * 255.0));
                }
            }
    }
    const FREE_IMAGE_FORMAT fif = ending == "jpg" ? FIF_JPEG : FIF_TIFF;
    const int flags = fif == FIF_JPEG ? JPEG_QUALITYSUPERB : TIFF_NONE;
    const bool ok = FreeImage_Save(fif, dib, path.c_str(), flags);
    FreeImage_Unload(dib);
    return ok;
}

}  // namespace bracketscene
