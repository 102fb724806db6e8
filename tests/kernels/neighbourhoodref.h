// Slow double-precision building blocks for the references of the neighbourhood filters:
// the radius rule, spatial weights, picture access, and running a kernel the way the
// execution front would (row half-widths for the registry radius).
#pragma once

#include <gtest/gtest.h>

#include <QThread>

#include <cmath>
#include <cstring>
#include <string>

#include "kernels/KQ_calccl.h"
#include "filtertest.h"
#include "kernels/filterframe.h"
#include "kernels/kernels.h"

namespace kqtest {

// Radius and sampling step of a neighbourhood filter: r = trunc(maxR p psf quality) in single
// precision; with `useStep` the step is loopstep + r / trunc(divisor) and r is cut to a multiple
// of it; r <= 0 works as 1. *raw gets r before that minimum.
struct SRadius {
    int r, ls, raw;
};
inline SRadius RefRadius(int maxR, float slot, const KQ_Params& p, bool useStep)
{
    float rf = (float)maxR * slot;
    rf = rf * p.previewscalingfactor;
    rf = rf * p.unit_kernel_multiplier;
    int r = (int)rf;
    const int raw = r;
    int ls = 1;
    if (useStep) {
        ls = p.loopstep + r / (int)p.cpu_loopstep_mulitplier;
        r -= r % ls;
    }
    if (r <= 0) r = 1;
    return {r, ls, raw};
}

// Gaussian spatial weight exp(-d^2 / 2r^2), never below e^-1 (the table's last entry).
inline double GaussWeight(int kx, int ky, int r)
{
    return std::exp(-std::min((double)(kx * kx + ky * ky) / (2.0 * r * r), 1.0));
}

// The practically flat weights of scale s (1/r^2): exp(-trunc(d^2 s) / 65535).
inline double FlatWeight(int kx, int ky, double scale)
{
    return std::exp(-std::min(std::floor((double)(kx * kx + ky * ky) * scale), 65535.0) / 65535.0);
}

struct SPic {
    const Picture& px;
    int w, h;
    const uint16_t* at(int x, int y) const { return px.data() + ((size_t)y * w + x) * 3; }
    double unit(int x, int y, int ch) const { return at(x, y)[ch] / 65535.0; }
};

// A value read and written back unchanged: trunc(v (1/65535) 65535) in single precision, one
// lower than v for some values.
inline int Unchanged(uint16_t v) { return (int)((float)v * (1.0f / 65535.0f) * 65535.0f); }

inline int Wrap(int v, int n) { return ((v % n) + n) % n; }

// Parameter block with the half-widths the execution front writes for this kernel's registry
// radius.
inline KQ_Params FrontParams(const char* name, KQ_Params p)
{
    FillHalfWidths(p, KQ_UI_getKernelSize(name, &p));
    return p;
}

inline FilterEntry EntryOf(const char* name)
{
    const KQ_KernelInfo* k = KQ_FindKernel(name);
    return k ? k->entry : nullptr;
}

// Runs a kernel by name (directly, with the front's half-widths) and returns its picture.
inline Picture RunNamed(const char* name, int w, int h, const Picture& src, const KQ_Params& p0, bool inPlace = false,
                        int* result = nullptr)
{
    KQ_Params p = FrontParams(name, p0);
    return RunFilter(EntryOf(name), w, h, src, p, inPlace, result);
}

// Largest difference and where it is, for messages.
struct SDiff {
    int max = 0;
    size_t at = 0;
};
inline SDiff Compare(const Picture& a, const std::vector<int>& b)
{
    SDiff d;
    for (size_t i = 0; i < a.size(); ++i) {
        const int e = std::abs((int)a[i] - b[i]);
        if (e > d.max) {
            d.max = e;
            d.at = i;
        }
    }
    return d;
}

// Sliders of slot k at v (value 0).
inline void Slider(KQ_Params& p, int k, float v) { p.p[k][0] = v; }
inline void Colour(KQ_Params& p, int k, float r, float g, float b)
{
    p.p[k][2] = r;
    p.p[k][3] = g;
    p.p[k][4] = b;
}
// Six rising knots from y0 to y5 in a spline slot.
inline void Curve(KQ_Params& p, int k, const float ys[6])
{
    const float xs[6] = {0.0f, 0.2f, 0.4f, 0.6f, 0.8f, 1.0f};
    for (int i = 0; i < 6; ++i) {
        p.p[k][2 * i] = xs[i];
        p.p[k][2 * i + 1] = ys[i];
    }
}

// Panorama mode for one scope.
class PanoramaGuard {
public:
    explicit PanoramaGuard(bool on) : m_old(KQ_UI_GetPanoramaMode()) { KQ_UI_SetPanoramaMode(on ? 1 : 0); }
    ~PanoramaGuard() { KQ_UI_SetPanoramaMode(m_old); }

private:
    int m_old;
};

// At preview sizes a kernel may read planes made for its run (up to the walk-plane limit);
// above that it reads the picture. The run with the planes, on one thread and on eight, must
// give the bytes of the run that reads the picture on one thread.
inline void ExpectPlanesGiveThePictureBytes(const char* name, int w, int h, const Picture& src, const KQ_Params& p,
                                            const std::string& what)
{
    struct SRestore {
        size_t limit = KQFilter::WalkPlanesLimit();
        ~SRestore()
        {
            KQFilter::SetWalkPlanesLimit(limit);
            KQ_UI_SetIdealThreadCount(QThread::idealThreadCount());
        }
    } restore;
    KQFilter::SetWalkPlanesLimit(0);
    KQ_UI_SetIdealThreadCount(1);
    const Picture picture = RunNamed(name, w, h, src, p);
    EXPECT_NE(picture, src) << name << " " << what << ": the case must change the picture";
    KQFilter::SetWalkPlanesLimit(size_t(w) * h);
    for (int threads : {1, 8}) {
        KQ_UI_SetIdealThreadCount(threads);
        EXPECT_EQ(RunNamed(name, w, h, src, p), picture) << name << " " << what << " threads " << threads;
    }
}

}  // namespace kqtest
