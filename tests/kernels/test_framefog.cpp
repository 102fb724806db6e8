// Frame, fog and tilt-shift against slow double-precision references written from their
// formulas, plus the borders and identities the controls promise.
#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "neighbourhoodref.h"

namespace {

using namespace kqtest;

constexpr int kW = 29, kH = 19;

double LumUnit(const KQ_Params& p, const uint16_t* px)
{
    return p.lumr * (px[0] / 65535.0) + p.lumg * (px[1] / 65535.0) + p.lumb * (px[2] / 65535.0);
}

// Distance of a position from the line through the slot's two points (|d|^2 <= 0 as 0.001).
double RefLineDistance(const float* slot, double px, double py)
{
    const double dx = slot[2] - slot[0], dy = slot[3] - slot[1];
    double n = dx * dx + dy * dy;
    if (n <= 0) n = 0.001;
    const double lambda = (dx * (px - slot[0]) + dy * (py - slot[1])) / n;
    return std::hypot(px - (slot[0] + lambda * dx), py - (slot[1] + lambda * dy));
}

std::vector<int> RefBorder(const Picture& src, const KQ_Params& p, bool)
{
    const SPic pic{src, kW, kH};
    const double k = p.p[0][0] * 0.25 + 0.1, m = p.p[1][0] * 0.05;
    std::vector<int> out(src.size());
    for (int y = 0; y < kH; ++y)
        for (int x = 0; x < kW; ++x) {
            const double dy = 0.5 - std::fabs((kH - 1 - y) * (1.0 / kH) - 0.5) - m;
            const double dx = 0.5 - std::fabs((kW - 1 - x) * (1.0 / kW) - 0.5) - m;
            for (int ch = 0; ch < 3; ++ch) {
                double v = 0;
                if (dx >= 0 && dy >= 0) {
                    // The table entry for dx is (trunc(dx 65535) / 65535)^k.
                    const double h = std::pow(dy, k) + std::pow(std::floor(dx * 65535.0) / 65535.0, k);
                    const double keep = h < 0 ? 0 : (h > 1 ? 1 : std::pow(h, 8.0));
                    v = (pic.unit(x, y, ch) * keep + p.p[2][2 + ch] * LumUnit(p, pic.at(x, y)) * (1 - keep)) * keep;
                }
                out[((size_t)y * kW + x) * 3 + ch] = RefWrite(v);
            }
        }
    return out;
}

std::vector<int> RefTiltFog(const Picture& src, const KQ_Params& p, bool)
{
    const SPic pic{src, kW, kH};
    const double z = 4 - 4 * (double)p.p[0][0];
    std::vector<int> out(src.size());
    for (int y = 0; y < kH; ++y)
        for (int x = 0; x < kW; ++x) {
            const double t = 2 * z * RefLineDistance(p.p[3], (double)x / kW, (double)y / kH);
            const double j = t > 1 ? 0 : 1 - t * t;
            const double k = p.p[1][0] * j * (1 - LumUnit(p, pic.at(x, y)) * p.p[2][0]);
            for (int ch = 0; ch < 3; ++ch)
                out[((size_t)y * kW + x) * 3 + ch] = RefWrite(pic.unit(x, y, ch) * (1 - k) + p.p[4][2 + ch] * k);
        }
    return out;
}

std::vector<int> RefTiltShift(const Picture& src, const KQ_Params& p, bool pano)
{
    const SPic pic{src, kW, kH};
    const SRadius rr = RefRadius(500, p.p[0][0], p, true);
    const double f = p.p[2][0];
    const double e = f < 0.5 ? 2.5 * f : 10 * f - 3.75;
    const double g = p.p[1][0] * 1.99 + 0.001;
    std::vector<int> out(src.size());
    for (int y = 0; y < kH; ++y)
        for (int x = 0; x < kW; ++x) {
            const int l0 = LumIndexUnit(p, pic.at(x, y));
            double sw = 0, s[3] = {0, 0, 0};
            RefWalk(p, kW, kH, x, y, rr.r, rr.ls, pano, [&](int kx, int ky, int sx, int sy) {
                const double wt = GaussWeight(kx, ky, rr.r) / (std::abs(l0 - Lum14(p, pic.at(sx, sy))) / 65535.0 + 0.25);
                for (int ch = 0; ch < 3; ++ch) s[ch] += pic.at(sx, sy)[ch] * wt;
                sw += wt;
            });
            const double v = std::pow(std::min(1.0, 4 * RefLineDistance(p.p[3], (double)x / kW, (double)y / kH)), g);
            double w[3], t[3], sumw = 0, sumt = 0;
            for (int ch = 0; ch < 3; ++ch) {
                w[ch] = pic.unit(x, y, ch) * (1 - v) + s[ch] / sw / 65535.0 * v;
                t[ch] = std::pow(std::log(std::floor(w[ch] * 65535.0) / 65535.0 + 1), e) / std::pow(std::log(2.0), e);
                sumw += w[ch];
                sumt += t[ch];
            }
            const double k = sumt != 0 ? sumw / sumt : 1;
            for (int ch = 0; ch < 3; ++ch) out[((size_t)y * kW + x) * 3 + ch] = RefWrite(k * t[ch]);
        }
    return out;
}

using RefFn = std::vector<int> (*)(const Picture&, const KQ_Params&, bool);
struct SCase {
    const char* name;
    RefFn ref;
    std::vector<std::vector<float>> values;
    float psf;
};

const SCase kCases[] = {
    {"KQ_calcPixelBorder", RefBorder, {{0.6f}, {0.2f}, {0, 0, 0.1f, 0.1f, 0.1f}}, 1.0f},
    {"KQ_calcPixelBorder", RefBorder, {{0.0f}, {1.0f}, {0, 0, 0.9f, 0.2f, 0.5f}}, 1.0f},
    {"KQ_calcPixelBorder", RefBorder, {{1.0f}, {0.0f}, {0, 0, 1.0f, 1.0f, 0.0f}}, 1.0f},
    {"KQ_calcPixelTiltFog", RefTiltFog, {{0.5f}, {0.8f}, {0.9f}, {0.1f, 0.95f, 0.9f, 0.95f}, {0, 0, 0.9f, 0.9f, 0.9f}}, 1.0f},
    {"KQ_calcPixelTiltFog", RefTiltFog, {{0.9f}, {1.0f}, {0.2f}, {0.3f, 0.1f, 0.6f, 0.9f}, {0, 0, 0.2f, 0.5f, 0.8f}}, 1.0f},
    {"KQ_calcPixelTiltFog", RefTiltFog, {{0.2f}, {0.5f}, {0.0f}, {0.4f, 0.4f, 0.4f, 0.4f}, {0, 0, 1.0f, 1.0f, 1.0f}}, 1.0f},
    {"KQ_calcPixelTiltShift", RefTiltShift, {{0.35f}, {0.5f}, {0.5f}, {0.1f, 0.4f, 0.9f, 0.6f}}, 0.05f},
    {"KQ_calcPixelTiltShift", RefTiltShift, {{0.6f}, {0.1f}, {0.9f}, {0.0f, 0.5f, 1.0f, 0.5f}}, 0.2f},
    {"KQ_calcPixelTiltShift", RefTiltShift, {{1.0f}, {1.0f}, {0.2f}, {0.5f, 0.5f, 0.5f, 0.5f}}, 0.04f},
};

KQ_Params CaseParams(const SCase& c)
{
    KQ_Params p = DefaultParams();
    for (size_t k = 0; k < c.values.size(); ++k)
        for (size_t j = 0; j < c.values[k].size(); ++j) p.p[k][j] = c.values[k][j];
    p.previewscalingfactor = c.psf;
    return p;
}

class FrameFog : public ::testing::Test {
protected:
    void SetUp() override { InitLibrary(); }
};

TEST_F(FrameFog, MatchDoublePrecisionReference)
{
    const Picture src = MakePicture(kW, kH, 41);
    for (const SCase& c : kCases)
        for (bool pano : {false, true}) {
            PanoramaGuard guard(pano);
            const KQ_Params p = CaseParams(c);
            int result = 1;
            const Picture out = RunNamed(c.name, kW, kH, src, p, false, &result);
            ASSERT_EQ(result, 0) << c.name;
            const SDiff d = Compare(out, c.ref(src, FrontParams(c.name, p), pano));
            // TiltShift's curve is looked up at trunc(w 65535), which single and double precision
            // may place one entry apart.
            EXPECT_LE(d.max, c.ref == RefTiltShift ? 3 : 2) << c.name << " panorama " << pano << " at value " << d.at;
            EXPECT_EQ(RunNamed(c.name, kW, kH, src, p, true), out) << c.name << " in place";
        }
}

// Tilt-shift, veiling glare and local white balance walk eight pixels at a time; at preview
// sizes they read the channels from planes made for the run, above that from the picture.
// Both give the same bytes, on one thread or many, with and without wrapping.
TEST_F(FrameFog, BlockWalkPlanesGiveTheBytesOfThePicture)
{
    constexpr int w = 97, h = 61;
    const Picture src = MakePicture(w, h, 43);
    const float mask[6] = {0.3f, 0.5f, 1.0f, 0.8f, 0.9f, 1.0f};
    KQ_Params tilt = CaseParams(kCases[sizeof kCases / sizeof kCases[0] - 1]);
    ASSERT_STREQ(kCases[sizeof kCases / sizeof kCases[0] - 1].name, "KQ_calcPixelTiltShift");
    KQ_Params glare = DefaultParams();
    glare.previewscalingfactor = 0.06f;
    Slider(glare, 0, 0.5f);
    Slider(glare, 1, 0.7f);
    Curve(glare, 2, mask);
    KQ_Params balance = DefaultParams();
    balance.previewscalingfactor = 0.06f;
    Slider(balance, 0, 0.5f);
    Slider(balance, 1, 0.8f);
    const struct {
        const char* name;
        KQ_Params params;
    } kernels[] = {{"KQ_calcPixelTiltShift", tilt}, {"KQ_calcPixelVeilingGlare", glare},
                   {"KQ_calcPixelLocalWhitebalance", balance}};
    for (const auto& k : kernels)
        for (bool pano : {false, true}) {
            PanoramaGuard guard(pano);
            ExpectPlanesGiveThePictureBytes(k.name, w, h, src, k.params, pano ? "panorama" : "clipped");
        }
}

// "Breite" 0: no black margin; the last row and column have distance 0 and are darkened and
// tinted, not blackened. "Breite" 1: 5 % of each side black.
TEST_F(FrameFog, BorderMargins)
{
    const int w = 100, h = 40;
    const Picture white = MakeUniform(w, h, 65535, 65535, 65535);
    KQ_Params p = CaseParams(kCases[0]);
    p.p[1][0] = 0.0f;
    const Picture none = RunNamed("KQ_calcPixelBorder", w, h, white, p);
    // The middle of every edge keeps some of the picture, the last row and column less than
    // the first; only the last pixel, where both distances are 0, has nothing left.
    auto at = [&](const Picture& pic, int x, int y) { return pic[((size_t)y * w + x) * 3]; };
    const uint16_t centre = at(none, w / 2, h / 2);
    for (auto [x, y] : {std::pair{w - 1, h / 2}, {w / 2, h - 1}}) {
        EXPECT_GT(at(none, x, y), 0) << x << "," << y;
        EXPECT_LT(at(none, x, y), centre) << x << "," << y;
    }
    EXPECT_GT(at(none, 0, h / 2), at(none, w - 1, h / 2));
    EXPECT_EQ(at(none, w - 1, h - 1), 0);

    p.p[1][0] = 1.0f;
    const Picture full = RunNamed("KQ_calcPixelBorder", w, h, white, p);
    auto px = [&](int x, int y) { return full[((size_t)y * w + x) * 3]; };
    for (int x : {0, 3, 96, 99}) EXPECT_EQ(px(x, h / 2), 0) << x;   // 5 of 100 columns each side
    for (int x : {6, 93}) EXPECT_GT(px(x, h / 2), 0) << x;
    // Distances are measured from (size - 1 - i) / size: the first row or column lies 1/size
    // inside, so the top keeps one row fewer than the bottom.
    for (int y : {0, 38, 39}) EXPECT_EQ(px(w / 2, y), 0) << y;
    for (int y : {3, 36}) EXPECT_GT(px(w / 2, y), 0) << y;
}

TEST_F(FrameFog, FogWidthAndStructure)
{
    const Picture src = MakePicture(kW, kH, 42);
    KQ_Params p = CaseParams(kCases[3]);
    p.p[0][0] = 1.0f;  // z = 0: the whole picture evenly
    const Picture grey = MakeUniform(kW, kH, 20000, 20000, 20000);
    const Picture even = RunNamed("KQ_calcPixelTiltFog", kW, kH, grey, p);
    for (size_t i = 3; i < even.size(); ++i) ASSERT_EQ(even[i], even[i % 3]);
    EXPECT_NE(even[0], Unchanged(20000));

    p.p[2][0] = 1.0f;  // "Struktur" 1: white takes no fog
    const Picture white = MakeUniform(kW, kH, 65535, 65535, 65535);
    const Picture out = RunNamed("KQ_calcPixelTiltFog", kW, kH, white, p);
    for (uint16_t v : out) EXPECT_GE(v, 65534);
}

// "Farbe" at 0: exponent 0, every curve value 1, each channel the mean of the three.
TEST_F(FrameFog, TiltShiftColourZeroIsGrey)
{
    const Picture src = MakePicture(kW, kH, 43);
    KQ_Params p = CaseParams(kCases[6]);
    p.p[2][0] = 0.0f;
    const Picture out = RunNamed("KQ_calcPixelTiltShift", kW, kH, src, p);
    for (size_t i = 0; i < out.size(); i += 3) {
        EXPECT_LE(std::abs((int)out[i] - (int)out[i + 1]), 1);
        EXPECT_LE(std::abs((int)out[i] - (int)out[i + 2]), 1);
    }
}

TEST_F(FrameFog, SmallPicturesAndWildControls)
{
    const float wild[] = {0.0f, 1.0f, -3.0f, 7.5f};
    for (const SCase& c : kCases)
        for (int w : {1, 2, 5})
            for (int h : {1, 3})
                for (float v : wild) {
                    const Picture src = MakePicture(w, h, 44);
                    KQ_Params p = CaseParams(c);
                    for (int k = 0; k < 5; ++k) p.p[k][0] = v;
                    int result = 1;
                    const Picture out = RunNamed(c.name, w, h, src, p, false, &result);
                    EXPECT_EQ(result, 0) << c.name;
                    EXPECT_EQ(out, RunNamed(c.name, w, h, src, p, true)) << c.name;
                }
}

}  // namespace
