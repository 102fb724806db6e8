// Colour effects against double-precision references and the worked cases; the C64 palette
// is typed here from its published table.
#include "colortest.h"

using namespace kqtest;

namespace {

class ColorEffects : public ::testing::Test {
protected:
    // Panorama off before each test and again after it, so no test inherits wrapping edges from
    // another.
    void SetUp() override
    {
        InitLibrary();
        KQ_UI_SetPanoramaMode(0);
    }
    void TearDown() override { KQ_UI_SetPanoramaMode(0); }
};

// Six knots at x = 0, 0.2, ... 1.0 whose y rises to 1 and falls again, used as the luminance mask
// spline of Sepia and SinCity.
void Mask(float* slot)
{
    const float y[6] = {0.3f, 0.8f, 1.0f, 0.9f, 0.6f, 0.4f};
    for (int i = 0; i < 6; ++i) {
        slot[2 * i] = 0.2f * (float)i;
        slot[2 * i + 1] = y[i];
    }
}

// Scales to unit length; callers add 0.001 per channel first so black does not give a zero length.
void Normalize(double v[3])
{
    const double l = std::sqrt(v[0] * v[0] + v[1] * v[1] + v[2] * v[2]);
    for (int k = 0; k < 3; ++k) v[k] /= l;
}

// The tint comes from components 2..4 of slot 1; c[k]-m+1 shifts each channel by its distance from
// the tint's mean, so a grey tint gives the plain luminance, and the mask spline at the luminance
// index sets how far the pixel moves towards it.
PixelRef SepiaRef(const KQ_Params& p)
{
    const double c[3] = {p.p[1][2], p.p[1][3], p.p[1][4]};
    const double m = (c[0] + c[1] + c[2]) / 3;
    // The returned function reads p by reference, so p must outlive every call; the test builds
    // and uses it within one loop iteration.
    return [=, &p](int, int, const uint16_t* px, int o[3]) {
        const double u = Lum(p, px);
        const double v = RefSpline(p.p[0], Idx(u) / 65535.0);
        for (int k = 0; k < 3; ++k) o[k] = RefWrite(Unit(px[k]) * (1 - v) + u * (c[k] - m + 1) * v);
    };
}

PixelRef PaletteRef(const KQ_Params& p)
{
    // Eight reference directions, one per slider slot; exponents 2, 3, 4, 7 and 12 set how sharply
    // each direction's influence falls off.
    const double ref[8][3] = {{1, 0.01, 0.01}, {1, 0.5, 0.01}, {1, 1, 0.01},  {0.01, 1, 0.01},
                              {0.01, 1, 1},    {0.01, 0.01, 1}, {1, 0.01, 1}, {1, 0.05, 0.5}};
    const double ex[8] = {4, 12, 12, 3, 7, 2, 12, 12};
    return [=, &p](int, int, const uint16_t* px, int o[3]) {
        const double c[3] = {Unit(px[0]), Unit(px[1]), Unit(px[2])};
        double n[3] = {c[0] + 0.001, c[1] + 0.001, c[2] + 0.001};
        Normalize(n);
        double d = 0;
        for (int k = 0; k < 8; ++k) {
            double r[3] = {ref[k][0], ref[k][1], ref[k][2]};
            Normalize(r);
            // Similarity is 1 minus a third of the L1 distance between the two unit vectors: 1 for
            // a pixel pointing the same way as the reference.
            const double s = 1 - 0.3333 * (std::fabs(n[0] - r[0]) + std::fabs(n[1] - r[1]) + std::fabs(n[2] - r[2]));
            // Exponents 4, 7 and 12 come from tables at trunc(s * 65535).
            const double sv = (ex[k] == 3 || ex[k] == 2) ? s : Idx(s) / 65535.0;
            // A slider at 0.5 adds nothing; 0.1 subtracts 0.8 times the weighted similarity and
            // 1.0 adds it fully.
            d += (p.p[k][0] * 2.0 - 1) * std::pow(sv, ex[k]);
        }
        const RefHSV hsv = ToHSVRef(c[0], c[1], c[2]);
        double out[3];
        // Only the saturation moves, clamped to 0.001..1; hue and value stay.
        FromHSVRef(hsv.h, std::clamp(hsv.s + d, 0.001, 1.0), hsv.v, out);
        for (int k = 0; k < 3; ++k) o[k] = RefWrite(out[k]);
    };
}

PixelRef PosterizeRef(const KQ_Params& p)
{
    // The step is formed in single precision like the kernel's: slider 0 gives 0.3 * 0.99 + 0.005
    // = 0.302, slider 1 gives 0.005.
    const double st = (0.3f - 0.3f * p.p[0][0]) * 0.99f + 0.005f;
    return [=, &p](int, int, const uint16_t* px, int o[3]) {
        const int L = Lum14(p, px);
        const double e = L / 65535.0;
        // Black gets weight 0; otherwise e.g. e = 0.5 with step 0.302: fmod 0.198, (0.5 - 0.099) /
        // 0.5 = 0.802, mapped to 0.802 * 0.99 + 0.005, about 0.799.
        const double wgt = L == 0 ? 0 : ((e - 0.5 * std::fmod(e, st)) / e) * 0.99 + 0.005;
        for (int k = 0; k < 3; ++k) o[k] = RefWrite(px[k] * wgt / 65535.0);
    };
}

PixelRef SolarizeRef(const KQ_Params& p)
{
    // k runs from 0.999 at slider 0 to 5.999 at slider 1.
    const double k = 5 * p.p[0][0] + 0.999;
    return [=, &p](int, int, const uint16_t* px, int o[3]) {
        const double v = Lum(p, px);
        double w = v * k;
        while (w >= 2) w -= 2;
        if (w > 0 && v > 0) {
            const double level = w > 1 ? 2 - w : w;
            const double mx = std::max(Unit(px[0]), std::max(Unit(px[1]), Unit(px[2])));
            // Scales the colour so its brightest channel equals the level, keeping the ratios
            // between channels.
            for (int c = 0; c < 3; ++c) o[c] = RefWrite(Unit(px[c]) / mx * level);
        } else {
            // A folded value of 0 or zero luminance leaves the pixel as it was.
            for (int c = 0; c < 3; ++c) o[c] = px[c];
        }
    };
}

PixelRef SinCityRef(const KQ_Params& p, bool inverse)
{
    double ref[3] = {p.p[1][2] + 0.001, p.p[1][3] + 0.001, p.p[1][4] + 0.001};
    Normalize(ref);
    // Log curve cubed and divided by ln(2)^3, so t(0) = 0 and t(1) = 1.
    auto t = [](double c) { return std::pow(std::log(Idx(c) / 65535.0 + 1), 3) / std::pow(std::log(2.0), 3); };
    return [=, &p](int, int, const uint16_t* px, int o[3]) {
        const double c[3] = {Unit(px[0]), Unit(px[1]), Unit(px[2])};
        const double u = RefSpline(p.p[0], Idx(Lum(p, px)) / 65535.0);
        const double tc[3] = {t(c[0]), t(c[1]), t(c[2])};
        const double ts = tc[0] + tc[1] + tc[2];
        // k rescales the curved channels to the original channel sum; if every curved channel is
        // 0, k stays 1.
        const double k = ts != 0 ? (c[0] + c[1] + c[2]) / ts : 1;
        double n[3] = {c[0] + 0.001, c[1] + 0.001, c[2] + 0.001};
        Normalize(n);
        // Colour distance: a third of the L1 distance between unit directions, 0 for a pixel in
        // the key colour's direction.
        const double delta = 0.333333 * (std::fabs(ref[0] - n[0]) + std::fabs(ref[1] - n[1]) + std::fabs(ref[2] - n[2]));
        for (int ch = 0; ch < 3; ++ch) {
            const double b = std::min(1.0, k * tc[ch]);
            if (!inverse) {
                // q = (1 - delta)^8 keeps pixels near the key colour in colour (b) and turns
                // others towards the spline grey u.
                const double q = std::pow(1 - delta, 8);
                o[ch] = RefWrite(b * q + u * (1 - q));
            } else {
                // Inverse: d2 is negative below delta 1/6, and such pixels become grey u; farther
                // colours blend towards b as delta grows.
                const double d2 = delta * 1.2 - 0.2;
                const double q = std::pow(1 - d2, 4);
                o[ch] = RefWrite(d2 < 0 ? u : u * q + b * (1 - q));
            }
        }
    };
}

// Depth g grows by 0.2 from top to bottom plus the slider; red dims from g > 0, green above 0.25,
// blue above 0.5, at 1.5 per unit clamped to 0..1, applied in 14-bit fixed point with truncation,
// so tolerance 0 is used.
PixelRef UnderWaterRef(const KQ_Params& p, int h)
{
    return [=, &p](int, int y, const uint16_t* px, int o[3]) {
        const double g = (double)y / h * 0.2 + p.p[0][0];
        const double a[3] = {std::clamp(1.5 * g, 0.0, 1.0), std::clamp(1.5 * (g - 0.25), 0.0, 1.0),
                             std::clamp(1.5 * (g - 0.5), 0.0, 1.0)};
        for (int k = 0; k < 3; ++k) o[k] = (int)((px[k] * (16384 - (long long)(a[k] * 16384))) >> 14);
    };
}

TEST_F(ColorEffects, KernelsMatchTheirReferences)
{
    const int w = 16, h = 13;
    Picture src = MakePicture(w, h, 81);
    // Written over the first five pixels of the top row: black, white, mid grey, pure red and a
    // dark red.
    const uint16_t special[][3] = {{0, 0, 0}, {65535, 65535, 65535}, {40000, 40000, 40000}, {65535, 0, 0}, {28000, 13000, 13000}};
    for (size_t i = 0; i < std::size(special); ++i)
        for (int c = 0; c < 3; ++c) src[i * 3 + c] = special[i][c];
    struct Case {
        const char* name;
        FilterEntry f;
        std::function<void(KQ_Params&)> setup;
        std::function<PixelRef(const KQ_Params&)> ref;
        // Largest per-channel difference Close allows between kernel and reference.
        int tol;
    } cases[] = {
        {"Negative", KQ_calcPixelNegative, [](KQ_Params&) {},
         [](const KQ_Params&) { return PixelRef([](int, int, const uint16_t* px, int o[3]) { for (int k = 0; k < 3; ++k) o[k] = 65535 - px[k]; }); },
         0},
        {"Sepia", KQ_calcPixelSepia, [](KQ_Params& p) { Mask(p.p[0]); p.p[1][2] = 0.9f; p.p[1][3] = 0.8f; p.p[1][4] = 0.6f; },
         [](const KQ_Params& p) { return SepiaRef(p); }, 1},
        {"ColorPalette", KQ_calcPixelColorPalette, [](KQ_Params& p) { for (int i = 0; i < 8; ++i) p.p[i][0] = 0.1f + 0.11f * (float)i; },
         [](const KQ_Params& p) { return PaletteRef(p); }, 2},
        {"ColorPalette, all up", KQ_calcPixelColorPalette, [](KQ_Params& p) { for (int i = 0; i < 8; ++i) p.p[i][0] = 1.0f; },
         [](const KQ_Params& p) { return PaletteRef(p); }, 2},
        {"Posterize", KQ_calcPixelPosterize, [](KQ_Params& p) { p.p[0][0] = 0.48f; },
         [](const KQ_Params& p) { return PosterizeRef(p); }, 1},
        {"Posterize, coarse", KQ_calcPixelPosterize, [](KQ_Params& p) { p.p[0][0] = 0.0f; },
         [](const KQ_Params& p) { return PosterizeRef(p); }, 1},
        {"ColorSolarize", KQ_calcPixelColorSolarize, [](KQ_Params& p) { p.p[0][0] = 0.2f; },
         [](const KQ_Params& p) { return SolarizeRef(p); }, 1},
        {"ColorSolarize, strong", KQ_calcPixelColorSolarize, [](KQ_Params& p) { p.p[0][0] = 0.9f; },
         [](const KQ_Params& p) { return SolarizeRef(p); }, 1},
        {"SinCity", KQ_calcPixelSinCity, [](KQ_Params& p) { Mask(p.p[0]); p.p[1][2] = 0.43f; p.p[1][3] = 0.2f; p.p[1][4] = 0.2f; },
         [](const KQ_Params& p) { return SinCityRef(p, false); }, 2},
        {"InvSinCity", KQ_calcPixelInvSinCity, [](KQ_Params& p) { Mask(p.p[0]); p.p[1][2] = 0.43f; p.p[1][3] = 0.2f; p.p[1][4] = 0.2f; },
         [](const KQ_Params& p) { return SinCityRef(p, true); }, 2},
        {"UnderWater", KQ_calcPixelUnderWater, [](KQ_Params& p) { p.p[0][0] = 0.3f; },
         [&](const KQ_Params& p) { return UnderWaterRef(p, h); }, 0},
        {"UnderWater, deep", KQ_calcPixelUnderWater, [](KQ_Params& p) { p.p[0][0] = 0.6f; },
         [&](const KQ_Params& p) { return UnderWaterRef(p, h); }, 0},
    };
    for (const Case& c : cases) {
        KQ_Params p = FilterParams(1);
        c.setup(p);
        const Picture got = RunFilter(c.f, w, h, src, p);
        EXPECT_TRUE(Close(got, RefPicture(w, h, src, c.ref(p)), w, c.tol)) << c.name;
    }
}

// The palette as published (8-bit channels), independent of the kernel's table.
const int kC64[16][3] = {{0, 0, 0},     {255, 255, 255}, {104, 55, 43},   {112, 164, 178}, {111, 61, 134}, {88, 141, 67},
                         {53, 40, 121}, {184, 199, 111}, {111, 79, 37},   {67, 57, 0},     {154, 103, 89}, {68, 68, 68},
                         {108, 108, 108}, {154, 210, 132}, {108, 94, 181}, {149, 149, 149}};

// Blocks b rows high and 2b columns wide, clipped at the edges, are averaged; each channel's mean
// is truncated to 8 bits, the nearest of the 16 entries by squared distance wins, and the block
// gets that entry shifted to 16 bits, so 255 becomes 65280.
Picture C64Ref(int w, int h, const Picture& src, int b)
{
    Picture out(src.size());
    for (int by = 0; by < h; by += b)
        for (int bx = 0; bx < w; bx += 2 * b) {
            long long s[3] = {0, 0, 0}, n = 0;
            for (int y = by; y < std::min(h, by + b); ++y)
                for (int x = bx; x < std::min(w, bx + 2 * b); ++x, ++n)
                    for (int c = 0; c < 3; ++c) s[c] += src[((size_t)y * w + x) * 3 + c];
            int best = 0;
            long long bestd = -1;
            for (int i = 0; i < 16; ++i) {
                long long d = 0;
                for (int c = 0; c < 3; ++c) d += (long long)((s[c] / n >> 8) - kC64[i][c]) * ((s[c] / n >> 8) - kC64[i][c]);
                // Strict < keeps the lowest index among equal distances.
                if (bestd < 0 || d < bestd) { bestd = d; best = i; }
            }
            for (int y = by; y < std::min(h, by + b); ++y)
                for (int x = bx; x < std::min(w, bx + 2 * b); ++x)
                    for (int c = 0; c < 3; ++c) out[((size_t)y * w + x) * 3 + c] = (uint16_t)(kC64[best][c] << 8);
        }
    return out;
}

TEST_F(ColorEffects, C64Blocks)
{
    struct Case {
        int w, h;
        float raster;
        int block;
    } cases[] = {{23, 17, 0.2222f, 3}, {23, 17, 0.0f, 1}, {23, 17, 1.0f, 10}, {1, 9, 0.5f, 5}, {13, 1, 0.5f, 5}};
    for (const Case& c : cases) {
        const Picture src = MakePicture(c.w, c.h, 91);
        KQ_Params p = FilterParams(1);
        p.p[0][0] = c.raster;
        EXPECT_EQ(RunFilter(KQ_calcPixelC64, c.w, c.h, src, p), C64Ref(c.w, c.h, src, c.block)) << c.w << "x" << c.h;
    }
    // White becomes 65280; an average exactly between two entries takes the lower index:
    // (8-bit) 88 between 68 (11) and 108 (12) in every channel.
    KQ_Params p = FilterParams(1);
    EXPECT_EQ(RunFilter(KQ_calcPixelC64, 2, 1, MakeUniform(2, 1, 65535, 65535, 65535), p), MakeUniform(2, 1, 65280, 65280, 65280));
    // 88 lies 20 away from both 68 and 108 in every channel, an exact tie.
    const uint16_t tie = 88 << 8;
    EXPECT_EQ(RunFilter(KQ_calcPixelC64, 2, 1, MakeUniform(2, 1, tie, tie, tie), p), MakeUniform(2, 1, 68 << 8, 68 << 8, 68 << 8));
}

TEST_F(ColorEffects, WorkedCases)
{
    // Posterize keeps black black and darkens every other pixel by at least half a percent.
    KQ_Params p = FilterParams(1);
    p.p[0][0] = 0.48f;
    const Picture src = MakePicture(9, 7, 5);
    Picture zero = src;
    zero[0] = zero[1] = zero[2] = 0;
    const Picture out = RunFilter(KQ_calcPixelPosterize, 9, 7, zero, p);
    EXPECT_EQ(out[0] + out[1] + out[2], 0);
    // The highest weight is 0.99 + 0.005 = 0.995; +1 covers truncation.
    for (size_t i = 3; i < out.size(); ++i) ASSERT_LE(out[i], zero[i] * 0.995 + 1) << i;

    // UnderWater at depth 0: the top row keeps red, the last row loses nearly 30 % of it.
    p.p[0][0] = 0.0f;
    const int h = 100;
    const Picture col = MakeUniform(1, h, 60000, 60000, 60000);
    const Picture uw = RunFilter(KQ_calcPixelUnderWater, 1, h, col, p);
    EXPECT_EQ(uw[0], 60000);
    // Last row y = 99: g = 0.198, red loss 1.5 * 0.198 = 0.297, leaving about 42180; green only
    // dims above g = 0.25, so it stays 60000.
    EXPECT_NEAR(uw[(h - 1) * 3], 60000 * (1 - 1.5 * 0.198), 2);
    EXPECT_EQ(uw[(h - 1) * 3 + 1], 60000);

    // ColorSolarize: lum * k at 1 gives level 1, the brightest channel at full scale.
    KQ_Params s = FilterParams(1);
    // 5 * 0.0002 + 0.999 makes k 1, so white's folded value is 1 and its level 1.
    s.p[0][0] = (1.0f - 0.999f) / 5.0f;  // k = 1
    // Equal weights of a third make white's luminance 1.
    s.lumr = s.lumg = s.lumb = 1.0f / 3.0f;
    const Picture one = MakeUniform(1, 1, 65535, 65535, 65535);
    EXPECT_EQ(RunFilter(KQ_calcPixelColorSolarize, 1, 1, one, s)[0], 65535);
}

}  // namespace
