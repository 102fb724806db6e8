// Focus and blur effects against slow references written from their formulas (colours and
// weights in double precision; sample positions follow the formulas' single-precision steps,
// since they pick whole pixels), plus the identities and borders the controls promise.
#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "neighbourhoodref.h"

namespace {

using namespace kqtest;

constexpr int kW = 23, kH = 17;

std::vector<int> RefFocus(const Picture& src, const KQ_Params& p, int w, int h, bool pano)
{
    const SPic pic{src, w, h};
    const SRadius rr = RefRadius(500, p.p[0][0], p, true);
    const double q = std::pow(1.0 - p.p[1][0], 0.33) * 1.99;
    const double s = std::min(w, h);
    std::vector<int> out(src.size());
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x) {
            const int l0 = LumIndexUnit(p, pic.at(x, y));
            double sw = 0, sum[3] = {0, 0, 0};
            RefWalk(p, w, h, x, y, rr.r, rr.ls, pano, [&](int kx, int ky, int sx, int sy) {
                const double wt = GaussWeight(kx, ky, rr.r) / (std::abs(l0 - Lum14(p, pic.at(sx, sy))) / 65535.0 + 0.25);
                for (int ch = 0; ch < 3; ++ch) sum[ch] += pic.at(sx, sy)[ch] * wt;
                sw += wt;
            });
            const double dx = ((double)x / w - p.p[2][0]) * w / s, dy = ((double)y / h - p.p[2][1]) * h / s;
            const double dz = 2.0 - std::fabs(q);
            const double a = std::pow(dz / std::sqrt(dx * dx + dy * dy + dz * dz), 4.0);
            for (int ch = 0; ch < 3; ++ch)
                out[((size_t)y * w + x) * 3 + ch] = RefWrite(pic.unit(x, y, ch) * a + sum[ch] / sw / 65535.0 * (1 - a));
        }
    return out;
}

// 14-bit bilinear sample inside the picture, as integers.
int Bilinear14(const SPic& pic, float sx, float sy, int ch)
{
    const int x0 = (int)sx, y0 = (int)sy;
    const int x1 = std::min(x0 + 1, pic.w - 1), y1 = std::min(y0 + 1, pic.h - 1);
    const int fx = (int)((sx - (float)x0) * 16384.0f), fy = (int)((sy - (float)y0) * 16384.0f);
    const int cl = (fy * pic.at(x0, y1)[ch] + (16384 - fy) * pic.at(x0, y0)[ch]) >> 14;
    const int cr = (fy * pic.at(x1, y1)[ch] + (16384 - fy) * pic.at(x1, y0)[ch]) >> 14;
    return (fx * cr + (16384 - fx) * cl) >> 14;
}

std::vector<int> RefRadialBlur(const Picture& src, const KQ_Params& p, int w, int h, bool)
{
    const SPic pic{src, w, h};
    const float psf = p.previewscalingfactor;
    const int n = (int)(200.0f * p.p[0][0] * psf);
    const float arc = (1.0f - p.p[1][0] - 0.5f) * 2.0f * 3.1415927f;
    const long long step = (long long)(arc * (1.0f / psf) * 0.002f * 10430.219f * 256.0f);
    const float cx = w * 0.5f, cy = h * 0.5f;
    std::vector<int> out(src.size());
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x) {
            const float rho = std::sqrt(((float)x - cx) * ((float)x - cx) + ((float)y - cy) * ((float)y - cy));
            long long phi = (long long)((std::atan2((float)y - cy, (float)x - cx) - 1.5707964f) * 10430.219f * 256.0f);
            long long sum[3] = {0, 0, 0};
            int count = 0;
            for (int k = 0; k < n; ++k) {
                // The sine table's entry t is sin(t / 65535 * 2 pi); the index is a true modulo.
                const long long t = (((phi >> 8) % 65536) + 65536) % 65536;
                const float sx = cx - rho * (float)std::sin(t / 65535.0 * 2.0 * M_PI);
                const float sy = rho * (float)std::sin(((t + 16384) % 65536) / 65535.0 * 2.0 * M_PI) + cy;
                phi += step;
                if (sx >= 0 && sx < w && sy >= 0 && sy < h) {
                    for (int ch = 0; ch < 3; ++ch) sum[ch] += Bilinear14(pic, sx, sy, ch);
                    ++count;
                }
            }
            for (int ch = 0; ch < 3; ++ch)
                out[((size_t)y * w + x) * 3 + ch] =
                    count ? RefWrite((double)sum[ch] / count / 65535.0) : Unchanged(pic.at(x, y)[ch]);
        }
    return out;
}

// Mean, glow and mask of the line blurs.
void GlowRef(const SPic& pic, const KQ_Params& p, int slot, int x, int y, const double sum[3], int n, double glow,
             std::vector<int>& out)
{
    const double mask = RefSpline(p.p[slot], LumIndexUnit(p, pic.at(x, y)) / 65535.0);
    for (int ch = 0; ch < 3; ++ch) {
        const double c = pic.unit(x, y, ch), m = sum[ch] / 65535.0 / n;
        const double a = m * (1 - glow) + std::min(1.0, (c * c + m * m) * 0.707) * glow;
        out[((size_t)y * pic.w + x) * 3 + ch] = RefWrite(c * (1 - mask) + a * mask);
    }
}

std::vector<int> RefDirBlur(const Picture& src, const KQ_Params& p, int w, int h, bool)
{
    const SPic pic{src, w, h};
    const float dx = (p.p[1][2] - p.p[1][0]) * (float)w, dy = (p.p[1][3] - p.p[1][1]) * (float)h;
    int n = (int)std::sqrt(dx * dx + dy * dy);
    n = std::max(1, std::min(n, (int)(500.0f * p.previewscalingfactor)));
    std::vector<int> out(src.size());
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x) {
            float qx = (float)x - dx * 0.5f, qy = (float)y - dy * 0.5f;
            double sum[3] = {0, 0, 0};
            for (int k = 0; k < n; ++k) {
                const uint16_t* q = pic.at(Wrap((int)qx, w), Wrap((int)qy, h));
                for (int ch = 0; ch < 3; ++ch) sum[ch] += q[ch];
                qx += dx / (float)n;
                qy += dy / (float)n;
            }
            GlowRef(pic, p, 2, x, y, sum, n, p.p[0][0], out);
        }
    return out;
}

std::vector<int> RefWarp(const Picture& src, const KQ_Params& p, int w, int h, bool)
{
    const SPic pic{src, w, h};
    const float xc = std::min(p.p[2][0] * (float)w, (float)(w - 1)), yc = std::min(p.p[2][1] * (float)h, (float)(h - 1));
    const int lm = std::max(1, (int)(p.p[0][0] * 500.0f + 1.0f));
    const double diag = std::sqrt((double)w * w + (double)h * h);
    std::vector<int> out(src.size());
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x) {
            const double dist = std::sqrt((double)(xc - x) * (xc - x) + (double)(yc - y) * (yc - y));
            const int n = std::max(1, (int)(lm * std::pow(dist / diag, 0.6)));
            const float f = (float)lm * 0.003f / (float)n;
            float qx = (float)x, qy = (float)y;
            double sum[3] = {0, 0, 0};
            for (int k = 0; k < n; ++k) {
                const uint16_t* q = pic.at((int)qx, (int)qy);
                for (int ch = 0; ch < 3; ++ch) sum[ch] += q[ch];
                qx += (xc - qx) * f;
                qy += (yc - qy) * f;
            }
            GlowRef(pic, p, 3, x, y, sum, n, p.p[1][0], out);
        }
    return out;
}

using RefFn = std::vector<int> (*)(const Picture&, const KQ_Params&, int, int, bool);

struct SCase {
    const char* name;
    RefFn ref;
    std::vector<std::vector<float>> values;  // values of slots 0, 1, ..
    int curveSlot;
    float psf;
};

const SCase kCases[] = {
    {"KQ_calcPixelFocus", RefFocus, {{0.75f}, {0.5f}, {0.5f, 0.5f}}, -1, 0.04f},
    {"KQ_calcPixelFocus", RefFocus, {{0.6f}, {0.0f}, {0.2f, 0.7f}}, -1, 0.2f},
    {"KQ_calcPixelFocus", RefFocus, {{0.0f}, {1.0f}, {0.9f, 0.1f}}, -1, 1.0f},
    {"KQ_calcPixelRadialBlur", RefRadialBlur, {{0.3f}, {0.55f}}, -1, 0.2f},
    {"KQ_calcPixelRadialBlur", RefRadialBlur, {{1.0f}, {0.0f}}, -1, 0.1f},
    {"KQ_calcPixelRadialBlur", RefRadialBlur, {{0.05f}, {1.0f}}, -1, 1.0f},
    {"KQ_calcPixelDirBlur", RefDirBlur, {{0.8f}, {0.4f, 0.55f, 0.6f, 0.45f}}, 2, 1.0f},
    {"KQ_calcPixelDirBlur", RefDirBlur, {{0.3f}, {0.1f, 0.9f, 0.8f, 0.2f}}, 2, 0.03f},
    // Longer than the picture in both directions: samples wrap more than once.
    {"KQ_calcPixelDirBlur", RefDirBlur, {{0.5f}, {-0.9f, 1.7f, 2.3f, -1.4f}}, 2, 1.0f},
    {"KQ_calcPixelWarp", RefWarp, {{0.5f}, {0.8f}, {0.5f, 0.5f}}, 3, 1.0f},
    {"KQ_calcPixelWarp", RefWarp, {{0.1f}, {0.2f}, {1.0f, 0.0f}}, 3, 0.1f},
};

KQ_Params CaseParams(const SCase& c)
{
    KQ_Params p = DefaultParams();
    for (size_t k = 0; k < c.values.size(); ++k)
        for (size_t j = 0; j < c.values[k].size(); ++j) p.p[k][j] = c.values[k][j];
    const float mask[6] = {0.2f, 0.6f, 1.0f, 0.7f, 0.9f, 1.0f};
    if (c.curveSlot >= 0) Curve(p, c.curveSlot, mask);
    p.previewscalingfactor = c.psf;
    return p;
}

class FocusBlur : public ::testing::Test {
protected:
    void SetUp() override { InitLibrary(); }
};

TEST_F(FocusBlur, MatchReference)
{
    const Picture src = MakePicture(kW, kH, 11);
    for (const SCase& c : kCases)
        for (bool pano : {false, true}) {
            PanoramaGuard guard(pano);
            const KQ_Params p = CaseParams(c);
            int result = 1;
            const Picture out = RunNamed(c.name, kW, kH, src, p, false, &result);
            ASSERT_EQ(result, 0) << c.name;
            const SDiff d = Compare(out, c.ref(src, FrontParams(c.name, p), kW, kH, pano));
            EXPECT_LE(d.max, 2) << c.name << " psf " << c.psf << " panorama " << pano << " at value " << d.at;
        }
}

TEST_F(FocusBlur, InPlaceEqualsOutOfPlace)
{
    const Picture src = MakePicture(kW, kH, 12);
    for (const SCase& c : kCases) {
        const KQ_Params p = CaseParams(c);
        EXPECT_EQ(RunNamed(c.name, kW, kH, src, p, true), RunNamed(c.name, kW, kH, src, p)) << c.name;
    }
}

// "Länge" 0: every pixel written back from its own value; the dispatcher skips it when
// "Winkel" is centred too. With "Winkel" centred and samples, every sample is the pixel.
TEST_F(FocusBlur, RadialBlurNeutralControls)
{
    const Picture src = MakePicture(kW, kH, 13);
    KQ_Params p = DefaultParams();
    p.p[1][0] = 0.3f;
    const Picture zero = RunNamed("KQ_calcPixelRadialBlur", kW, kH, src, p);
    for (size_t i = 0; i < src.size(); ++i) ASSERT_EQ(zero[i], Unchanged(src[i])) << i;
    p.p[1][0] = 0.5f;
    EXPECT_EQ(KQ_UI_isKernelExecutionNeeded("KQ_calcPixelRadialBlur", &p), 0);
    p.p[0][0] = 0.5f;
    EXPECT_EQ(KQ_UI_isKernelExecutionNeeded("KQ_calcPixelRadialBlur", &p), 1);
    // The samples sit on the pixel up to a thousandth of a pixel: on a ramp of 1500 a pixel the
    // picture stays within a few values.
    Picture ramp((size_t)kW * kH * 3);
    for (int y = 0; y < kH; ++y)
        for (int x = 0; x < kW; ++x)
            for (int ch = 0; ch < 3; ++ch) ramp[((size_t)y * kW + x) * 3 + ch] = (uint16_t)(1500 * x + 1000 * y + 99 * ch);
    EXPECT_LE(MaxDiff(RunNamed("KQ_calcPixelRadialBlur", kW, kH, ramp, p), ramp), 8);
}

// The circle through a corner leaves the picture at once (the corners are the farthest
// points from the centre): every sample after the first is dropped, not clamped to the edge,
// so the corner keeps its own value while its edge neighbours differ.
TEST_F(FocusBlur, RadialBlurDropsSamplesOutsideThePicture)
{
    Picture src((size_t)kW * kH * 3);
    for (int y = 0; y < kH; ++y)
        for (int x = 0; x < kW; ++x)
            for (int ch = 0; ch < 3; ++ch) src[((size_t)y * kW + x) * 3 + ch] = (uint16_t)(1000 * (x + y) + 300 * ch);
    KQ_Params p = DefaultParams();
    p.p[0][0] = 1.0f;
    p.p[1][0] = 0.0f;
    p.previewscalingfactor = 0.05f;  // 10 samples, 0.13 rad apart
    const Picture out = RunNamed("KQ_calcPixelRadialBlur", kW, kH, src, p);
    for (int ch = 0; ch < 3; ++ch) EXPECT_EQ(out[ch], Unchanged(src[ch])) << ch;
}

TEST_F(FocusBlur, FocusKeepsItsCentre)
{
    const Picture src = MakePicture(kW, kH, 14);
    KQ_Params p = DefaultParams();
    p.p[0][0] = 1.0f;
    p.p[1][0] = 0.0f;
    p.p[2][0] = 11.0f / kW;
    p.p[2][1] = 8.0f / kH;
    p.previewscalingfactor = 0.1f;
    const Picture out = RunNamed("KQ_calcPixelFocus", kW, kH, src, p);
    const size_t c = ((size_t)8 * kW + 11) * 3;
    for (int ch = 0; ch < 3; ++ch) EXPECT_LE(std::abs((int)out[c + ch] - (int)src[c + ch]), 1);
    EXPECT_GT(MaxDiff(out, src), 1000);
}

// Both line ends at one point: one sample, the pixel itself; with no glow the picture stays.
TEST_F(FocusBlur, DirBlurOfZeroLength)
{
    const Picture src = MakePicture(kW, kH, 15);
    KQ_Params p = CaseParams(kCases[6]);
    p.p[1][2] = p.p[1][0];
    p.p[1][3] = p.p[1][1];
    const Picture out = RunNamed("KQ_calcPixelDirBlur", kW, kH, src, p);
    const std::vector<int> ref = RefDirBlur(src, FrontParams("KQ_calcPixelDirBlur", p), kW, kH, false);
    EXPECT_LE(Compare(out, ref).max, 1);
    p.p[0][0] = 0.0f;
    EXPECT_LE(MaxDiff(RunNamed("KQ_calcPixelDirBlur", kW, kH, src, p), src), 1);
}

// Near the left edge a horizontal blur reads wrapped pixels from the right edge.
TEST_F(FocusBlur, DirBlurWrapsAtTheEdges)
{
    Picture src = MakeUniform(kW, kH, 0, 0, 0);
    for (int y = 0; y < kH; ++y) src[((size_t)y * kW + kW - 1) * 3] = 65535;  // red right column
    KQ_Params p = DefaultParams();
    p.p[1][0] = 0.3f;
    p.p[1][2] = 0.5f;  // 4.6 pixels wide: 4 samples from x - 2.3
    p.p[1][1] = p.p[1][3] = 0.5f;
    const float flat[6] = {1, 1, 1, 1, 1, 1};
    Curve(p, 2, flat);
    const Picture out = RunNamed("KQ_calcPixelDirBlur", kW, kH, src, p);
    EXPECT_GT(out[0], 0);          // column 0 sees column w - 1
    EXPECT_EQ(out[5 * 3], 0);      // column 5 does not
}

// Warp's centre pixel takes one sample (itself); far pixels many.
TEST_F(FocusBlur, WarpCentreTakesOneSample)
{
    const Picture src = MakePicture(kW, kH, 16);
    KQ_Params p = CaseParams(kCases[9]);
    p.p[1][0] = 0.0f;
    const Picture out = RunNamed("KQ_calcPixelWarp", kW, kH, src, p);
    const size_t c = ((size_t)(kH / 2) * kW + kW / 2) * 3;  // centre (11.5, 8.5) -> pixel (11, 8)
    for (int ch = 0; ch < 3; ++ch) EXPECT_LE(std::abs((int)out[c + ch] - (int)src[c + ch]), 1);
}

// Degenerate sizes and controls far outside their range: every kernel returns 0 and reads
// nothing outside the picture (checked by the sanitizer build).
TEST_F(FocusBlur, SmallPicturesAndWildControls)
{
    const float wild[] = {0.0f, 1.0f, -3.0f, 7.5f};
    for (const SCase& c : kCases)
        for (int w : {1, 2, 5})
            for (int h : {1, 3})
                for (float v : wild) {
                    const Picture src = MakePicture(w, h, 17);
                    KQ_Params p = CaseParams(c);
                    for (int k = 0; k < 4; ++k) p.p[k][0] = v;
                    p.p[1][2] = -v;
                    int result = 1;
                    const Picture out = RunNamed(c.name, w, h, src, p, false, &result);
                    EXPECT_EQ(result, 0) << c.name;
                    EXPECT_EQ(out, RunNamed(c.name, w, h, src, p, true)) << c.name;
                }
}

}  // namespace
