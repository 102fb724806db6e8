// Weight-map kernels against a slow double-precision reference written from the operators'
// formulas, on tiny fixtures and several control sets; value range, thread independence and
// the kernel-name query.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstring>
#include <functional>
#include <string>
#include <vector>

#include "calc/KQ_calc.h"
#include "kernels/KQ_calccl.h"
#include "kernels/weightmaps.h"
#include "kernels/openclmanager.h"
#include "testutil.h"

namespace {

using Picture = std::vector<uint16_t>;
using Map = std::vector<uint16_t>;
using Entry = int (*)(int, int, unsigned short*, unsigned short*, int, int, KQ_Params*);

// ---------------------------------------------------------------------------------------
// Controls and the parameter block the execution front would hand over.

struct Controls {
    // MakeParams copies the fields in order into p[0][0], p[1][0], p[2][0], p[3][0] and p[5][0].
    // Ref reads them back from there.
    float radius, halo, expo, daynight, gamma;
};

// Superquadric row half-widths of the execution front for a kernel half-size k.
void FillOutline(KQ_Params& p, int k)
{
    const float e = p.kernel_exponent;
    for (int i = 0; i <= k; ++i) {
        // Half-width of row i is k * (1 - (i/k)^(2/e))^(e/2), truncated. For example, e = 2 and k
        // = 1 gives v = 1 at i = 0 and v = 0 at i = 1. Entries lx[500-k] to lx[500+k] are written
        // symmetrically.
        float v = std::pow(1.0f - std::pow((float)i * (1.0f / (float)k), 2.0f / e), e * 0.5f);
        int d = (int)(v * (float)k);
        // An even half-width is raised to the next odd one, so a row that computes 0 still gets
        // half-width 1. In the e = 2, k = 1 example, all of lx[499..501] end up as 1.
        if (d % 2 == 0) d += 1;
        p.lx[500 + i] = p.lx[500 - i] = d;
    }
}

KQ_Params MakeParams(const Controls& c)
{
    KQ_Params p = kqtest::DefaultParams();
    p.p[0][0] = c.radius;
    p.p[1][0] = c.halo;
    p.p[2][0] = c.expo;
    p.p[3][0] = c.daynight;
    p.p[5][0] = c.gamma;
    // Both sizes are clamped to at least 1, because FillOutline divides by k. With radius 0.01 and
    // a scaling factor of at most 1, 50 * 0.01 = 0.5 truncates to 0 and is raised to 1.
    int ks = (int)(50.0f * c.radius * p.previewscalingfactor);
    if (ks <= 0) ks = 1;
    int kh = (int)((float)ks * p.unit_kernel_multiplier);
    if (kh <= 0) kh = 1;
    FillOutline(p, kh);
    return p;
}

// ---------------------------------------------------------------------------------------
// Reference, double precision throughout, from the formulas.

struct Ref {
    // Ref keeps references to the picture and the parameter block, so both must outlive it. Every
    // operator below reads only these fields and never writes them.
    const Picture& pic;
    int w, h;
    const KQ_Params& p;
    double dn, W, bp, g;
    int r, s;

    Ref(const Picture& picture, int width, int height, const KQ_Params& params)
        : pic(picture), w(width), h(height), p(params)
    {
        dn = p.p[3][0];
        // W = (2 * expo)^3. expo 0.5 gives 1, 0.625 gives about 1.95, 2.0 gives 64, and 0 gives 0,
        // which forces every W-scaled weight down to the stored minimum.
        W = std::pow(2.0 * p.p[2][0], 3.0);
        // Exponent falls as halo rises: halo 0 gives 1.991, 0.5 gives 0.996, 1 gives 0.001.
        bp = (1.0 - (double)p.p[1][0]) * 1.99 + 0.001;
        g = p.p[5][0];
        // r = int(50 * p00 * psf * quality) (single precision), step, trimmed, at least 1.
        float rf = 50.0f * p.p[0][0];
        rf = rf * p.previewscalingfactor;
        rf = rf * p.unit_kernel_multiplier;
        r = (int)rf;
        // Step s grows with the radius, and r is then cut to a multiple of s. For example, r = 25
        // with s = 2 becomes 24. An r smaller than s drops to 0 and is raised to 1.
        s = p.loopstep + r / (int)p.cpu_loopstep_mulitplier;
        r -= r % s;
        if (r <= 0) r = 1;
    }

    // Pixels are interleaved RGB, three 16-bit values each, stored row by row.
    const uint16_t* px(int x, int y) const { return &pic[((size_t)y * w + x) * 3]; }
    static double Unit(double j) { return j / 65535.0; }
    static uint16_t Store(double v)
    {
        // The weight is clamped to 0..1 and mapped onto 1..65535. 0 stores 1, 0.5 stores 32768,
        // and 1 or more stores 65535, so a stored weight is never 0.
        double c = std::min(std::max(v, 0.0), 1.0);
        return (uint16_t)(int)(c * 65534.0 + 1.0);
    }
    int Y(int x, int y, int K) const
    {
        const uint16_t* q = px(x, y);
        int ir = (int)(p.lumr * (float)K), ig = (int)(p.lumg * (float)K), ib = (int)(p.lumb * (float)K);
        // Luminance uses fixed point with 14 fractional bits. K = 16384 scales the weights to
        // exactly 1.0 and K = 16383 to slightly less. The sum is capped at 65535.
        return std::min((q[0] * ir + q[1] * ig + q[2] * ib) >> 14, 65535);
    }
    // The luminance l_f is a single-precision quantity wherever it is later cut to an integer
    // index, so it is formed in float; everything after that is double.
    double L(int x, int y) const
    {
        const uint16_t* q = px(x, y);
        return p.lumr * ((float)q[0] / 65535.0f) + p.lumg * ((float)q[1] / 65535.0f) + p.lumb * ((float)q[2] / 65535.0f);
    }
    // D peaks at 1 when the level equals day/night. With dn 0.5, black gives 0.5.
    double D(double l) const { return 1.0 - std::fabs(dn - l); }
    // Gamma is applied to a 16-bit level, and the result is truncated back to a whole level.
    int P(int j) const { return (int)(std::pow(Unit(j), g) * 65535.0); }
    double S(int kx, int ky) const
    {
        // Spatial weight comes from the quantised squared distance over r². The index is capped at
        // 65535, so any offset at or beyond r weighs exp(-1). For example, r = 1 at (1,1) gives
        // 131070, capped to 65535.
        double idx = std::floor((double)(kx * kx + ky * ky) * 65535.0 / (double)(r * r));
        return std::exp(-std::min(idx, 65535.0) / 65535.0);
    }
    // Neighbourhood walk: clipped at the edges, steps of s, row half-widths from lx.
    void Walk(int x, int y, const std::function<void(int, int, int, int)>& f) const
    {
        // Rows are clipped to the picture. The first row offset is at or below 0 and the last at
        // or above 0, and likewise per row for kx, so at least one neighbour is always visited.
        for (int ky = std::max(-r, -y); ky <= std::min(r, h - 1 - y); ky += s) {
            // The outline entry is clamped to 0..500 before use as a row half-width.
            int L = std::clamp((int)p.lx[500 + ky], 0, 500);
            for (int kx = std::max(-L, -x); kx <= std::min(L, w - 1 - x); kx += s) f(x + kx, y + ky, kx, ky);
        }
    }

    // Ignores the picture and stores the expo control itself.
    uint16_t average(int, int) const { return Store(p.p[2][0]); }
    uint16_t entropy(int x, int y) const
    {
        // The 0.001 is added to the 16-bit level before dividing by 65535. A black picture
        // therefore gives a tiny v, e near 0, and a stored 1.
        double v = std::pow((0.999 * Y(x, y, 16383) + 0.001) / 65535.0, g);
        double e = -v * std::log2(v);
        return Store(e * D(e) * W);
    }
    uint16_t distance(int x, int y) const
    {
        double v = std::pow(Unit(Y(x, y, 16383)), g);
        // e = log2(2 - 2|0.5 - v|)^bp. v = 0.5 gives log2(2) = 1, while v = 0 or 1 gives log2(1) =
        // 0.
        double e = std::pow(std::log2(2.0 - 2.0 * std::fabs(0.5 - v)), bp);
        return Store(e * D(e) * W);
    }
    uint16_t absdist(int x, int y) const
    {
        double l = Unit(Y(x, y, 16383));
        // Reference point c = 1 + dn/2. Black with dn 0.5, W 1 and gamma 1 gives c = 1.25 and 0.5
        // * 1.25/1.25 = 0.5, stored as 32768.
        double c = 1.0 + 0.5 * dn;
        return Store(D(l) * W * (g * std::fabs(c - l) / c));
    }
    uint16_t rgrbgb(int x, int y) const
    {
        const uint16_t* q = px(x, y);
        int ir = (int)(p.lumr * 16384.0f), ig = (int)(p.lumg * 16384.0f), ib = (int)(p.lumb * 16384.0f);
        // Each channel difference is weighted by the channel it leaves out: |R-B| by green, |R-G|
        // by blue, |G-B| by red. A grey pixel gives C = 0 and a stored 1.
        int C = (std::abs(q[0] - q[2]) * ig + std::abs(q[0] - q[1]) * ib + std::abs(q[1] - q[2]) * ir) >> 14;
        double l = P(Y(x, y, 16384)) / 65535.0;
        return Store(D(l) * std::pow(Unit(C), bp) * W);
    }
    uint16_t linear(int x, int y) const
    {
        int E = P(Y(x, y, 16383));
        double A = 0;
        int N = 0;
        Walk(x, y, [&](int nx, int ny, int, int) {
            // Each neighbour term is truncated to a whole level before it is summed. The sum is
            // then averaged over the N visited samples, and N is at least 1.
            A += (int)(std::pow(Unit(std::abs(P(Y(nx, ny, 16383)) - E)), bp) * 65535.0);
            ++N;
        });
        return Store(D(E / 65535.0) * (A / 65535.0) / N * W);
    }
    uint16_t lumentropy(int x, int y) const
    {
        int E = P(Y(x, y, 16384));
        double sw = 0, st = 0;
        Walk(x, y, [&](int nx, int ny, int kx, int ky) {
            int F = P(Y(nx, ny, 16384));
            int d = std::abs(E - F);
            double omega = S(kx, ky) / (Unit(d) + 0.001);
            double t = -Unit(F) * std::log2(0.999 * Unit(F) + 0.001) + std::pow(Unit(d), 0.1);
            // The entropy term t is mapped from 0..2 onto 0..65535. Values below 0 or above 2 are
            // clamped, and 2 * Unit(k) maps back to 0..2.
            int k = t < 0 ? 0 : (t > 2 ? 65535 : (int)(t * 32767.5));
            sw += omega;
            st += omega * std::pow(2.0 * Unit(k), bp);
        });
        // Here the day/night factor is worked in whole levels, unlike D, which works in 0..1.
        int dn16 = (int)(65535.0f * p.p[3][0]);
        return Store((1.0 - std::abs(dn16 - E) / 65535.0) * st / sw * W);
    }
    // The plane stores the deviation as a float.
    double Deviation(int x, int y) const
    {
        const uint16_t* q = px(x, y);
        float l = (float)L(x, y);
        return (std::fabs((float)q[0] / 65535.0f - l) + std::fabs((float)q[1] / 65535.0f - l) +
                std::fabs((float)q[2] / 65535.0f - l)) * 16383.0f;
    }
    uint16_t lumrgb(int x, int y) const
    {
        double l0 = L(x, y);
        int y0 = (int)(65535.0f * (float)l0);
        double sw = 0, st = 0;
        Walk(x, y, [&](int nx, int ny, int kx, int ky) {
            int d = std::min(std::abs(y0 - (int)(65535.0f * (float)L(nx, ny))), 65535);
            double omega = S(kx, ky) / (Unit(d) + 0.001);
            // deviation and l0 are floats, so the quotient that picks the table entry is too.
            float q = (float)Deviation(nx, ny) / ((float)l0 + 0.001f);
            // The quotient is capped at 65535 so it stays a valid table index. The step 4 *
            // Unit(k) then spans 0..4.
            int k = q < 65535.0f ? (int)q : 65535;
            sw += omega;
            st += omega * std::pow(4.0 * Unit(k), bp);
        });
        return Store(D(l0) * st / sw * W);
    }
    // The plane stores V and Sat as floats.
    void ValueSat(int x, int y, double& v, double& sat) const
    {
        const uint16_t* q = px(x, y);
        // Value and saturation are formed from channels 0 and 1 only. A pixel with both at zero
        // gets saturation 0 instead of a division by zero.
        int mx = std::max(q[0], q[1]), mn = std::min(q[0], q[1]);
        v = (float)mx / 65535.0f;
        sat = mx > 0 ? (float)mn / (float)mx : 0.0f;
    }
    uint16_t satlig(int x, int y) const
    {
        double H = L(x, y);
        int I = (int)(65535.0f * (float)H);
        double vc, sc;
        ValueSat(x, y, vc, sc);
        double sw = 0, st = 0;
        Walk(x, y, [&](int nx, int ny, int kx, int ky) {
            double vn, sn;
            ValueSat(nx, ny, vn, sn);
            // The centre level comes from the float luminance, while neighbours use integer Y at K
            // = 16383. The difference is capped at 65535.
            int d = std::min(std::abs(I - Y(nx, ny, 16383)), 65535);
            double omega = S(kx, ky) / (Unit(d) + 0.001);
            // Indices from the float plane values, cut in float.
            int ks = (int)(0.5f * std::fabs((float)sn - (float)sc) * 65535.0f);
            int kv = (int)(0.5f * std::fabs((float)vn - (float)vc) * 65535.0f);
            sw += omega;
            st += omega * (std::pow(Unit(ks), bp) + std::pow(Unit(kv), bp));
        });
        // The weight is scaled by 10, clamped to 0..1, and then square-rooted, which lifts small
        // weights: 0.25 stores as 0.5.
        double w = D(H) * st / sw * W * 10.0;
        return Store(std::sqrt(std::min(std::max(w, 0.0), 1.0)));
    }
    uint16_t quadric(int x, int y) const
    {
        int E = P(Y(x, y, 16384));
        double sw = 0, st = 0;
        Walk(x, y, [&](int nx, int ny, int kx, int ky) {
            int d = std::abs(E - P(Y(nx, ny, 16384)));
            double omega = S(kx, ky) / (Unit(d) + 0.001);
            sw += omega;
            // Exponent 4 * bp strongly suppresses small luminance differences.
            st += omega * std::pow(Unit(d), 4.0 * bp);
        });
        // The centre level is divided by 65536 here. The weight is scaled by 150, clamped, and its
        // eighth root taken, so 0.5^8 ≈ 0.0039 maps back to 0.5.
        double w = (1.0 - std::fabs(dn - E / 65536.0)) * st / sw * W * 150.0;
        return Store(std::pow(std::min(std::max(w, 0.0), 1.0), 0.125));
    }
    // The library's log2 table: log2(1 + j/65535) as log(x) / log(2) in single precision.
    static float Log2Entry(int j)
    {
        // Entry 0 is 0.001 rather than log2(1) = 0. Entry 65535 is log2(2) = 1.
        return j == 0 ? 0.001f : std::log(1.0f + (float)j / 65535.0f) / std::log(2.0f);
    }
    // The powered luminance table is a float table; its entries are cut to indices in float.
    float Powered(double l) const
    {
        // Luminance is cut to a level in float and clamped to 0..65535 before gamma is applied.
        // The result stays a float.
        return (float)std::pow(Unit(std::clamp((int)((float)l * 65535.0f), 0, 65535)), g);
    }
    // For non-negative v the result is 0..65535. A product that reaches 65536 wraps to 0.
    static int Index16(float v) { return (int)(v * 65535.0f) % 65536; }
    uint16_t loglinear(int x, int y) const
    {
        float J = Powered(L(x, y));
        float M = Log2Entry(Index16(J));
        double sw = 0, st = 0;
        Walk(x, y, [&](int nx, int ny, int kx, int ky) {
            float V = Powered(L(nx, ny));
            // The range weight here uses the float powered-luminance difference rather than a
            // whole-level difference.
            double omega = S(kx, ky) / (std::fabs((double)J - V) + 0.001);
            float G = Log2Entry(Index16(V));
            sw += omega;
            st += omega * std::pow(Unit(Index16(std::fabs(G - M))), 2.0 * bp);
        });
        // The weight is scaled by 150, clamped to 0..1, and its fourth root taken.
        double w = D(J) * st / sw * W * 150.0;
        return Store(std::pow(std::min(std::max(w, 0.0), 1.0), 0.25));
    }
    // The slow forms.
    double bpSlow() const { return 0.001 + 1.99 * (double)p.p[1][0]; }
    uint16_t slowDistance(int x, int y) const
    {
        double lc = L(x, y), b = bpSlow();
        double sw = 0, st = 0;
        Walk(x, y, [&](int nx, int ny, int kx, int ky) {
            double ln = L(nx, ny);
            int j = std::clamp((int)(ln * 65535.0), 0, 65535);
            // The term is l * (1 - l)^b at the neighbour's truncated level, and 0 for black. With
            // b = 1 it peaks at 0.25 when l = 0.5.
            double term = j == 0 ? 0.0 : Unit(j) * std::pow(1.0 - Unit(j), b);
            double omega = S(kx, ky) / (std::fabs(lc - ln) + 0.001);
            sw += omega;
            st += omega * term;
        });
        return Store(D(lc) * st / sw * W);
    }
    double OmegaExp(int kx, int ky, double lc, double ln) const
    {
        // Spatial falloff is exp(-d²/r²), unquantised and uncapped, unlike S. It is divided by the
        // luminance difference plus 0.001.
        return std::exp(-(double)(kx * kx + ky * ky) / (double)(r * r)) / (std::fabs(lc - ln) + 0.001);
    }
    uint16_t slowRgrbgb(int x, int y) const
    {
        double lc = L(x, y);
        double sw = 0, st = 0;
        Walk(x, y, [&](int nx, int ny, int kx, int ky) {
            const uint16_t* q = px(nx, ny);
            double R = q[0] / 65535.0, G = q[1] / 65535.0, B = q[2] / 65535.0;
            // Same channel pairing as rgrbgb, but in double precision with the float luminance
            // weights.
            double spread = std::fabs(R - G) * p.lumb + std::fabs(R - B) * p.lumg + std::fabs(G - B) * p.lumr;
            double omega = OmegaExp(kx, ky, lc, L(nx, ny));
            sw += omega;
            st += omega * std::pow(spread, bp);
        });
        return Store(D(lc) * st / sw * W);
    }
    uint16_t slowGradient(int x, int y) const
    {
        double lc = L(x, y);
        const uint16_t* c = px(x, y);
        double sw = 0, d[3] = {0, 0, 0};
        Walk(x, y, [&](int nx, int ny, int kx, int ky) {
            const uint16_t* q = px(nx, ny);
            double omega = OmegaExp(kx, ky, lc, L(nx, ny));
            sw += omega;
            for (int k = 0; k < 3; ++k) d[k] += omega * std::fabs(q[k] / 65535.0 - c[k] / 65535.0);
        });
        // The per-channel weighted mean absolute differences are combined with the luminance
        // weights.
        double grad = p.lumr * d[0] / sw + p.lumg * d[1] / sw + p.lumb * d[2] / sw;
        return Store(D(lc) * grad * W);
    }
    uint16_t slowEntropy(int x, int y) const
    {
        double lc = L(x, y);
        double sw = 0, st = 0;
        Walk(x, y, [&](int nx, int ny, int kx, int ky) {
            double ln = L(nx, ny);
            double omega = OmegaExp(kx, ky, lc, ln);
            sw += omega;
            // st accumulates l * log2(...), which is negative for 0 < l < 1. The sign is flipped
            // when the weight is formed.
            st += omega * ln * std::log2(0.999 * ln + 0.001);
        });
        return Store(D(lc) * (-st / sw) * W);
    }
};

using RefFn = uint16_t (Ref::*)(int, int) const;

// Pairs a kernel name and entry point with the reference that must agree with it within one level.
struct KernelCase {
    const char* name;
    Entry entry;
    RefFn ref;
};

const KernelCase kKernels[] = {
    {"KQ_calcPixelHDRaverage", KQ_calcPixelHDRaverage, &Ref::average},
    {"KQ_calcPixelFastHDRentropy", KQ_calcPixelFastHDRentropy, &Ref::entropy},
    {"KQ_calcPixelFastHDRdistance", KQ_calcPixelFastHDRdistance, &Ref::distance},
    {"KQ_calcPixelFastHDRabsdist", KQ_calcPixelFastHDRabsdist, &Ref::absdist},
    {"KQ_calcPixelFastHDRrgrbgb", KQ_calcPixelFastHDRrgrbgb, &Ref::rgrbgb},
    {"KQ_calcPixelHDRlinear", KQ_calcPixelHDRlinear, &Ref::linear},
    {"KQ_calcPixelHDRlumentropy", KQ_calcPixelHDRlumentropy, &Ref::lumentropy},
    {"KQ_calcPixelHDRlumrgb", KQ_calcPixelHDRlumrgb, &Ref::lumrgb},
    {"KQ_calcPixelHDRsatlig", KQ_calcPixelHDRsatlig, &Ref::satlig},
    {"KQ_calcPixelHDRquadriclinear", KQ_calcPixelHDRquadriclinear, &Ref::quadric},
    {"KQ_calcPixelHDRloglinear", KQ_calcPixelHDRloglinear, &Ref::loglinear},
};

// These entries are checked against the slow forms below. KernelNameQuery expects
// KQ_IsHDRWeightKernel to reject KQ_calcPixelHDRdistance from this table.
const KernelCase kSlowKernels[] = {
    {"KQ_calcPixelHDRdistance", KQ_calcPixelHDRdistance, &Ref::slowDistance},
    {"KQ_calcPixelHDRrgrbgb", KQ_calcPixelHDRrgrbgb, &Ref::slowRgrbgb},
    {"KQ_calcPixelHDRgradient", KQ_calcPixelHDRgradient, &Ref::slowGradient},
    {"KQ_calcPixelHDRentropy", KQ_calcPixelHDRentropy, &Ref::slowEntropy},
};

struct Fixture {
    const char* name;
    int w, h;
    Picture pic;
};

// The fixtures are small enough that most neighbourhoods are clipped. The 1x9 and 9x1 pictures
// leave only one axis to walk.
std::vector<Fixture> Fixtures()
{
    std::vector<Fixture> f;
    f.push_back({"gradient 7x5", 7, 5, kqtest::MakePicture(7, 5, 3)});
    f.push_back({"black 6x4", 6, 4, kqtest::MakeUniform(6, 4, 0, 0, 0)});
    f.push_back({"white 6x4", 6, 4, kqtest::MakeUniform(6, 4, 65535, 65535, 65535)});
    f.push_back({"mid-grey 5x5", 5, 5, kqtest::MakeUniform(5, 5, 32768, 32768, 32768)});
    f.push_back({"1x9", 1, 9, kqtest::MakePicture(1, 9, 5)});
    f.push_back({"9x1", 9, 1, kqtest::MakePicture(9, 1, 6)});
    f.push_back({"noise 40x31", 40, 31, kqtest::MakePicture(40, 31, 7)});
    // Saturated colours with sharp edges.
    Picture blocks(12 * 10 * 3);
    for (int y = 0; y < 10; ++y)
        for (int x = 0; x < 12; ++x) {
            uint16_t* q = &blocks[((size_t)y * 12 + x) * 3];
            q[0] = (x < 6) ? 60000 : 2000;
            q[1] = (y < 5) ? 50000 : 300;
            // Red flips at x = 6 and green at y = 5. Blue ramps up to 11 * 5000 + 9 * 900 = 63100,
            // so the modulo never wraps.
            q[2] = (uint16_t)((x * 5000 + y * 900) % 65536);
        }
    f.push_back({"blocks 12x10", 12, 10, blocks});
    return f;
}

// Each row is radius, halo, expo, day/night and gamma, in Controls order.
const Controls kControls[] = {
    {0.01f, 0.50f, 0.625f, 0.50f, 1.0f},   // catalogue defaults, global weight 0.5
    {0.40f, 0.20f, 0.90f, 0.30f, 1.3f},    // radius 10
    {1.00f, 0.85f, 0.40f, 0.80f, 0.75f},   // radius 25 sampled with step 2
    {0.01f, 0.00f, 1.00f, 0.00f, 2.0f},    // extremes of the controls
};

Map RunKernel(Entry entry, const Picture& pic, int w, int h, KQ_Params params)
{
    // Output starts zeroed and the source is a copy, so a kernel that wrote into its input would
    // fail the second check. Params arrive by value, so nothing the kernel writes reaches the
    // caller.
    Map out((size_t)w * h, 0);
    Picture src = pic;
    EXPECT_EQ(entry(w, h, src.data(), out.data(), 6, 2, &params), 0);
    EXPECT_EQ(src, pic) << "the source must stay untouched";
    return out;
}

void CompareWithReference(const KernelCase& k)
{
    for (const Fixture& f : Fixtures())
        for (const Controls& c : kControls) {
            // Params and Ref are built from the same block, so the reference walks with the r, s
            // and outline the kernel received.
            KQ_Params params = MakeParams(c);
            SCOPED_TRACE(std::string(k.name) + " on " + f.name + ", radius " + std::to_string(c.radius) +
                         ", halo " + std::to_string(c.halo) + ", gamma " + std::to_string(c.gamma));
            Map got = RunKernel(k.entry, f.pic, f.w, f.h, params);
            Ref ref(f.pic, f.w, f.h, params);
            for (int y = 0; y < f.h; ++y)
                for (int x = 0; x < f.w; ++x) {
                    int want = (ref.*k.ref)(x, y);
                    int have = got[(size_t)y * f.w + x];
                    // Up to one level of difference from the reference is accepted. The ASSERTs
                    // end the helper at the first failure, which then moves to the next kernel.
                    ASSERT_LE(std::abs(want - have), 1) << "pixel (" << x << "," << y << ") want " << want;
                    ASSERT_GE(have, 1);
                }
        }
}

class WeightMaps : public ::testing::Test {
protected:
    // Runs once before the first test of the suite.
    static void SetUpTestSuite() { kqtest::InitLibrary(); }
};

TEST_F(WeightMaps, OperatorKernelsMatchReference)
{
    for (const KernelCase& k : kKernels) CompareWithReference(k);
}

TEST_F(WeightMaps, SlowFormsMatchReference)
{
    for (const KernelCase& k : kSlowKernels) CompareWithReference(k);
}

TEST_F(WeightMaps, AverageStoresTheFactorItself)
{
    KQ_Params params = MakeParams({0.01f, 0.5f, 0.625f, 0.5f, 1.0f});
    Picture pic = kqtest::MakePicture(5, 3);
    Map m = RunKernel(KQ_calcPixelHDRaverage, pic, 5, 3, params);
    // 0.625 * 65534 + 1 = 40959.75, truncated to 40959.
    for (uint16_t v : m) EXPECT_EQ(v, (uint16_t)(int)(0.625 * 65534 + 1));  // 40959
}

// Weights of 0 store 1 and weights of 1 or more store 65535, also for controls that push the
// formulas outside 0..1.
TEST_F(WeightMaps, StoredValuesStayInRange)
{
    // Each row is radius, halo, expo, day/night and gamma. Rows push the formulas' raw weights
    // outside 0..1.
    const Controls extremes[] = {
        {0.01f, 0.5f, 0.0f, 0.5f, 1.0f},    // W = 0
        {0.01f, 0.5f, 2.0f, 0.5f, 1.0f},    // W = 64
        {0.01f, 1.0f, 1.5f, 1.0f, 0.3f},
        {0.2f, 0.0f, 1.2f, 0.0f, 3.0f},
    };
    const Fixture fixtures[] = {{"noise", 23, 17, kqtest::MakePicture(23, 17, 9)},
                                {"black", 4, 4, kqtest::MakeUniform(4, 4, 0, 0, 0)},
                                {"white", 4, 4, kqtest::MakeUniform(4, 4, 65535, 65535, 65535)}};
    for (const KernelCase& k : kKernels)
        for (const Fixture& f : fixtures)
            for (const Controls& c : extremes) {
                SCOPED_TRACE(std::string(k.name) + " " + f.name);
                Map m = RunKernel(k.entry, f.pic, f.w, f.h, MakeParams(c));
                for (uint16_t v : m) ASSERT_GE(v, 1);
                // With W = 0 every operator except average must store the floor value 1
                // everywhere.
                if (c.expo == 0.0f && std::string(k.name) != "KQ_calcPixelHDRaverage") {
                    for (uint16_t v : m) EXPECT_EQ(v, 1);
                }
            }
    // Average stores expo 2 directly, which clamps to 1 and stores 65535.
    Map m = RunKernel(KQ_calcPixelHDRaverage, kqtest::MakePicture(4, 4), 4, 4, MakeParams(extremes[1]));
    for (uint16_t v : m) EXPECT_EQ(v, 65535);
}

// Values worked by hand: with gamma 1 and day/night 0.5 a mid-grey pixel has factor 1 and black
// 0.5; a black picture gives "absolute Distanz" (1 - dn) * W * gamma.
TEST_F(WeightMaps, HandWorkedValues)
{
    // W = (2 * 0.5)^3 = 1, so absdist on black gives 0.5 * 65534 + 1 = 32768.
    KQ_Params params = MakeParams({0.01f, 0.5f, 0.5f, 0.5f, 1.0f});  // W = 1
    Picture black = kqtest::MakeUniform(3, 3, 0, 0, 0);
    Map m = RunKernel(KQ_calcPixelFastHDRabsdist, black, 3, 3, params);
    for (uint16_t v : m) EXPECT_EQ(v, (uint16_t)(int)(0.5 * 65534 + 1));
    m = RunKernel(KQ_calcPixelFastHDRentropy, black, 3, 3, params);
    for (uint16_t v : m) EXPECT_EQ(v, 1);  // e about 0

    // "Farbmix" on a grey picture: no colour spread, weight 0.
    Picture grey = kqtest::MakeUniform(3, 3, 32768, 32768, 32768);
    m = RunKernel(KQ_calcPixelFastHDRrgrbgb, grey, 3, 3, params);
    for (uint16_t v : m) EXPECT_EQ(v, 1);
    // "absolute Distanz" at luminance l = Y/65535 with c = 1.25: D(l) * |1.25 - l| / 1.25.
    m = RunKernel(KQ_calcPixelFastHDRabsdist, grey, 3, 3, params);
    // The luminance coefficients at K = 16383 are written out as 5460, 5462 and 5460. This gives Y
    // = 32768 * 16382 >> 14 = 32764, so l ≈ 0.49995.
    int Y = (32768 * 5460 + 32768 * 5462 + 32768 * 5460) >> 14;
    double l = Y / 65535.0;
    for (uint16_t v : m) EXPECT_EQ(v, (uint16_t)(int)((1 - std::fabs(0.5 - l)) * (1.25 - l) / 1.25 * 65534 + 1));
}

// The default radius visits the 3x3 block: a bright single pixel changes the linear operator's
// weights of its 8 neighbours and nothing further away.
TEST_F(WeightMaps, DefaultRadiusIsTheThreeByThreeBlock)
{
    KQ_Params params = MakeParams({0.01f, 0.5f, 0.625f, 0.5f, 1.0f});
    Picture flat = kqtest::MakeUniform(9, 9, 20000, 20000, 20000);
    Picture spike = flat;
    // Channel values at index (4 * 9 + 4) * 3 + c form the centre pixel of the 9x9 picture. That
    // pixel counts as near, because its own centre level changes too.
    for (int c = 0; c < 3; ++c) spike[(4 * 9 + 4) * 3 + c] = 60000;
    Map a = RunKernel(KQ_calcPixelHDRlinear, flat, 9, 9, params);
    Map b = RunKernel(KQ_calcPixelHDRlinear, spike, 9, 9, params);
    for (int y = 0; y < 9; ++y)
        for (int x = 0; x < 9; ++x) {
            bool near = std::abs(x - 4) <= 1 && std::abs(y - 4) <= 1;
            // A changed weight must appear exactly at the 3x3 block around the spike and nowhere
            // else.
            EXPECT_EQ(a[y * 9 + x] != b[y * 9 + x], near) << x << "," << y;
        }
}

// Row splits never change a byte: 1, 2, 3 and 8 threads on heights around the stripe and task
// boundaries.
TEST_F(WeightMaps, SameBytesForAnyThreadCount)
{
    const int heights[] = {511, 512, 1025};
    const Controls controls[] = {{0.01f, 0.5f, 0.625f, 0.5f, 1.0f}, {0.6f, 0.3f, 0.8f, 0.4f, 1.2f}};
    for (int h : heights) {
        const int w = 29;
        // The picture seed is the height, so each height uses different noise.
        Picture pic = kqtest::MakePicture(w, h, (uint32_t)h);
        for (const KernelCase& k : kKernels)
            for (const Controls& c : controls) {
                SCOPED_TRACE(std::string(k.name) + " height " + std::to_string(h));
                Map serial;
                {
                    // The serial run sits in its own scope, so its guard is released before the
                    // parallel runs set theirs.
                    kqtest::ThreadCountGuard guard(1);
                    serial = RunKernel(k.entry, pic, w, h, MakeParams(c));
                }
                for (int threads : {2, 3, 8}) {
                    kqtest::ThreadCountGuard guard(threads);
                    // Params are rebuilt for each run, so every run starts from an identical
                    // block.
                    Map parallel = RunKernel(k.entry, pic, w, h, MakeParams(c));
                    ASSERT_TRUE(parallel == serial) << threads << " threads";
                }
            }
    }
}

// By name through the execution front, which writes the row half-widths itself: the same bytes
// as the direct call with the outline built here.
TEST_F(WeightMaps, ExecutionFrontRunsTheSameKernels)
{
    const int w = 23, h = 17;
    Picture pic = kqtest::MakePicture(w, h, 21);
    const Controls controls[] = {{0.01f, 0.5f, 0.625f, 0.5f, 1.0f}, {1.0f, 0.3f, 0.8f, 0.4f, 1.2f}};
    for (const KernelCase& k : kKernels)
        for (const Controls& c : controls) {
            SCOPED_TRACE(k.name);
            Map direct = RunKernel(k.entry, pic, w, h, MakeParams(c));
            KQ_Params p = MakeParams(c);
            // The outline is zeroed so that equality with the direct call shows the front wrote
            // the half-widths itself.
            std::memset(p.lx, 0, sizeof p.lx);
            Picture src = pic;
            Map viaName((size_t)w * h, 0);
            // The front takes float pointers, but the buffers still hold 16-bit pixels and 16-bit
            // weights.
            ASSERT_EQ(OpenCLManager::getInstance()->executeKernel(k.name, w, h, (float*)src.data(),
                                                                  (float*)viaName.data(), 6, 2, &p, -1, 0.0f,
                                                                  0.0f, true, true),
                      0);
            EXPECT_EQ(viaName, direct);
        }
}

// The focus-stacking names compute nothing on the processor: the map keeps its content, and
// the query tells callers not to fuse with them.
TEST_F(WeightMaps, FocusStackingNamesLeaveTheMapAlone)
{
    Picture pic = kqtest::MakePicture(6, 5);
    for (const char* name : {"KQ_calcPixelHDRfocusstackrgb", "KQ_calcPixelHDRfocusstackvar"}) {
        KQ_Params p = MakeParams({0.01f, 0.5f, 0.625f, 0.5f, 1.0f});
        // The map is prefilled with 4242 so that any write to it shows up.
        Map m(30, 4242);
        EXPECT_EQ(KQ_UI_executeKernel(name, 6, 5, pic.data(), m.data(), 6, 2, &p, -1, 0.0f, 0.0f), 0);
        for (uint16_t v : m) EXPECT_EQ(v, 4242);
        EXPECT_EQ(KQ_IsHDRWeightKernel(name), 0);
    }
}

TEST_F(WeightMaps, KernelNameQuery)
{
    for (const KernelCase& k : kKernels) EXPECT_EQ(KQ_IsHDRWeightKernel(k.name), 1) << k.name;
    // Rejects cover the focus-stacking names, a slow form, a suffixed name, a bare prefix, the
    // empty string and names from other kernel families.
    const char* rejected[] = {"KQ_calcPixelHDRfocusstackrgb", "KQ_calcPixelHDRfocusstackvar",
                              "KQ_calcPixelHDRdistance",      "KQ_calcPixelHDRaverageX",
                              "KQ_calcPixelHDR",              "",
                              "KQ_calcPixelTMmeanlog",        "KQ_calcPixelHDRlinBlurHorVer"};
    for (const char* n : rejected) EXPECT_EQ(KQ_IsHDRWeightKernel(n), 0) << n;
    // A null name is answered with 0.
    EXPECT_EQ(KQ_IsHDRWeightKernel(nullptr), 0);
}

}  // namespace
