// Helpers of the light, monochrome, white-balance, hue and colour-effect kernel tests: the
// catalogue controls as slider fractions, a per-pixel reference runner and a comparison that
// reports where a picture departs from its reference.
#pragma once

#include <functional>
#include <string>

#include "filtertest.h"
#include "kernels/kernels.h"

namespace kqtest {

// Reference of one pixel: the three written 16-bit values.
using PixelRef = std::function<void(int x, int y, const uint16_t* src, int out[3])>;

// Fixture of the colour-filter tests: library initialised, panorama off before and after.
class ColorKernelTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        InitLibrary();
        KQ_UI_SetPanoramaMode(0);
    }
    void TearDown() override { KQ_UI_SetPanoramaMode(0); }
};

// A six-knot luminance mask that weighs the middle tones most.
inline void Mask(float* slot)
{
    const float y[6] = {0.3f, 0.8f, 1.0f, 0.9f, 0.6f, 0.4f};
    for (int i = 0; i < 6; ++i) {
        slot[2 * i] = 0.2f * (float)i;
        slot[2 * i + 1] = y[i];
    }
}

inline Picture RefPicture(int w, int h, const Picture& src, const PixelRef& ref)
{
    Picture out(src.size());
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x) {
            const size_t i = ((size_t)y * w + x) * 3;
            int o[3];
            ref(x, y, &src[i], o);
            for (int c = 0; c < 3; ++c) out[i + c] = (uint16_t)std::clamp(o[c], 0, 65535);
        }
    return out;
}

// Every value within `tol` of the reference; where a table index taken in single precision
// can land one entry over from the double-precision one, up to `share` of the values may
// differ by up to `hardTol`.
inline ::testing::AssertionResult Close(const Picture& got, const Picture& want, int w, int tol, int hardTol = -1,
                                        double share = 0.0)
{
    if (got.size() != want.size()) return ::testing::AssertionFailure() << "size differs";
    if (hardTol < tol) hardTol = tol;
    size_t over = 0;
    for (size_t i = 0; i < got.size(); ++i) {
        const int d = std::abs((int)got[i] - (int)want[i]);
        if (d > hardTol) {
            const size_t px = i / 3;
            return ::testing::AssertionFailure() << "pixel (" << px % w << ", " << px / w << ") channel " << i % 3
                                                 << ": got " << got[i] << ", reference " << want[i];
        }
        if (d > tol) ++over;
    }
    if ((double)over > share * (double)got.size())
        return ::testing::AssertionFailure() << over << " of " << got.size() << " values differ by more than " << tol;
    return ::testing::AssertionSuccess();
}

// Normalised channel and luminance as the kernels read them.
inline double Unit(uint16_t v) { return (double)((float)v * (1.0f / 65535.0f)); }
inline double Lum(const KQ_Params& p, const uint16_t* s)
{
    return p.lumr * Unit(s[0]) + p.lumg * Unit(s[1]) + p.lumb * Unit(s[2]);
}
// A table index "trunc(x * 65535) modulo 65536" of a value the kernel holds in single precision.
inline int Idx(double x) { return ((int)((float)x * 65535.0f)) & 0xFFFF; }

// HSV as the hue filters define it, in double precision.
struct RefHSV {
    double h, s, v;
};
inline RefHSV ToHSVRef(double r, double g, double b)
{
    const double mx = std::max(r, std::max(g, b)), mn = std::min(r, std::min(g, b));
    double d = mx - mn;
    if (!(d > 0)) d = 0.001;
    if (mx == 0) return {0, 0, 0};
    double h;
    if (r == mx) h = (g - b) / d;
    else if (g == mx) h = 2 + (b - r) / d;
    else h = 4 + (r - g) / d;
    h *= 60;
    if (h < 0) h += 360;
    return {h, d / mx, mx};
}
inline void FromHSVRef(double h, double s, double v, double o[3])
{
    int i = (int)std::floor(h / 60.0);
    const double f = h / 60.0 - i;
    i = ((i % 6) + 6) % 6;
    const double m1 = v * (1 - s), m2 = v * (1 - s * f), m3 = v * (1 - s * (1 - f));
    const double t[6][3] = {{v, m3, m1}, {m2, v, m1}, {m1, v, m3}, {m1, m2, v}, {m3, m1, v}, {v, m1, m2}};
    for (int c = 0; c < 3; ++c) o[c] = t[i][c];
}

// Gains of the black-body fit for a temperature in kelvin, in double precision.
inline void RefTemperatureGains(double T, double g[3])
{
    const double x = std::pow(T, -1.5), y = std::log(T);
    double v[3] = {T >= 800 ? 56100000 * x + 148 : 36.09 * y - 2204, T > 6500 ? 35200000 * x + 184 : 100.04 * y - 623.6,
                   194.18 * y - 1448.6};
    for (int c = 0; c < 3; ++c) {
        const double u = std::clamp(v[c], 0.0, 255.0) / 255.0;
        g[c] = u * u;
    }
}

}  // namespace kqtest
