// Texture filters with small fixture textures against slow references, and the generated
// texture files themselves (names, sizes, layout, seamless tiling, reproducible bytes).
#include <cmath>
#include <cstdlib>
#include <filesystem>
#include <unistd.h>
#include <fstream>

#include "filtertest.h"
#include "kernels/kernels.h"
#include "textureloader.h"

using namespace kqtest;

namespace {

// Tests the cube and the cloth, crack and paper structure filters against double-precision
// references built on small fixture textures placed in texture slots, and checks the generated
// texture files. Setup and teardown call KQ_UI_AllocTextureData(s, 0, 0, 6) for slots 0..23, and
// the empty-slot tests rely on this to find no texture. Slot 2 holds the cube sprites, and each
// structure family reads seven consecutive slots starting at SFamily::first. The references
// rebuild the library's integer bilinear reads with 14-bit fractions and the sprite band layout,
// and results are compared with MaxDiff, ShareOver or exact equality. TextureData reuses the same
// fixture for the file checks.
class TextureFilters : public ::testing::Test {
protected:
    void SetUp() override
    {
        InitLibrary();
        KQ_UI_SetPanoramaMode(0);
        for (int s = 0; s < 24; ++s) KQ_UI_AllocTextureData(s, 0, 0, 6);
    }
    void TearDown() override
    {
        for (int s = 0; s < 24; ++s) KQ_UI_AllocTextureData(s, 0, 0, 6);
    }
};

// Points at pixel (x, y) of an interleaved RGB picture of width w. The second overload returns a
// writable pointer.
const uint16_t* At(const Picture& p, int w, int x, int y) { return &p[((size_t)y * w + x) * 3]; }
uint16_t* At(Picture& p, int w, int x, int y) { return &p[((size_t)y * w + x) * 3]; }

// Returns the fraction of values that differ by more than tol. It walks a's length, so b must be
// at least as long.
double ShareOver(const Picture& a, const Picture& b, int tol)
{
    size_t n = 0;
    for (size_t i = 0; i < a.size(); ++i) n += std::abs((int)a[i] - (int)b[i]) > tol;
    return (double)n / (double)a.size();
}

Picture Unchanged(const Picture& src)
{
    Picture out(src.size());
    // Each value goes through the float unit scale and back and is then truncated. A product that
    // lands just below an integer comes out one lower, which is what a filter that leaves the
    // picture alone produces.
    for (size_t i = 0; i < src.size(); ++i) out[i] = (uint16_t)(int)((float)src[i] * (1.0f / 65535.0f) * 65535.0f);
    return out;
}

// --- Cubify ----------------------------------------------------------------------------------

// Sprite bands: in band s - 1 a disc of radius 2 s around (2 s + 1, 2 s + 1), shading rising
// to the upper left; red 0 elsewhere. Size 512 x 512 as the program's texture.
std::vector<uint16_t> CubeFixture(int size = 512)
{
    // Starts all zero. Red 0 is what RefCubify's texel treats as transparent, so everything
    // outside the discs is transparent.
    std::vector<uint16_t> t((size_t)size * size * 3, 0);
    for (int s = 1; s <= 8; ++s) {
        const int c = 2 * s + 1;
        // Rows and columns are bounded by size, so a smaller fixture only receives the parts of
        // the bands that fit.
        for (int j = 0; j < 64 && 64 * (s - 1) + j < size; ++j)
            for (int i = 0; i < std::min(64, size); ++i) {
                if ((i - c) * (i - c) + (j - c) * (j - c) > 4 * s * s) continue;
                uint16_t* px = &t[((size_t)(64 * (s - 1) + j) * size + i) * 3];
                // At the centre (c, c) a sprite pixel is (30000, 28000, 26000). Moving left or up
                // adds 400 and 300 per step to red.
                px[0] = (uint16_t)(30000 + 400 * (c - i) + 300 * (c - j));
                px[1] = (uint16_t)(28000 + 350 * (c - i));
                px[2] = (uint16_t)(26000 + 250 * (c - j));
            }
    }
    return t;
}

Picture RefCubify(const Picture& src, int w, int h, const KQ_Params& p, const std::vector<uint16_t>& tex, int tw,
                  int th)
{
    // Slider 0 picks a sprite size s of 1..8, where 0 gives 1, 0.43 gives (int)4.01 = 4 and 1
    // gives 8. The gap slider truncates 8 * p + 0.05, so 0.125 gives 1. g is half the box side:
    // with s = 4 and gap 1, g = 10 and the boxes are 20 x 20.
    const int s = (int)(7.0f * p.p[0][0] + 1.0f), gap = (int)(8.0f * p.p[2][0] + 0.05f);
    const int g = gap + 2 * s + 1;
    // own is the transparency slider, the share of each pixel's own value against the mean of its
    // cube.
    const double own = p.p[1][0];
    std::vector<double> ov((size_t)w * h * 3, 0.0);
    // Reads sprite texel (i, j) from band s - 1, which starts at row 64 (s - 1). It returns
    // nullptr outside the texture or where red is 0, so a texture smaller than the band yields no
    // texels.
    auto texel = [&](int i, int j) -> const uint16_t* {
        const int ty = 64 * (s - 1) + j;
        if (i >= tw || ty >= th) return nullptr;
        const uint16_t* px = &tex[((size_t)ty * tw + i) * 3];
        return px[0] ? px : nullptr;
    };
    for (int n = 0;; ++n) {
        // Box rows start three half-boxes above the picture and step 2g - s, so neighbouring rows
        // overlap by s. Odd rows are shifted right by g.
        const int top = -3 * g + n * (2 * g - s);
        const int u = n % 2;
        for (int k = 0;; ++k) {
            const int centre = u * g - 2 * g + k * 2 * g;
            const int left = centre - g;
            double sum[3] = {0, 0, 0};
            int count = 0;
            for (int j = 0; j < 2 * g; ++j)
                for (int i = 0; i < 2 * g; ++i) {
                    const int x = left + i, y = top + j;
                    if (x < 0 || x >= w || y < 0 || y >= h || !texel(i, j)) continue;
                    for (int c = 0; c < 3; ++c) sum[c] += At(src, w, x, y)[c];
                    ++count;
                }
            // A box with no sprite texel inside the picture is skipped, which avoids dividing by a
            // zero count. A later box overwrites the pixels it shares with an earlier one.
            if (count > 0)
                for (int j = 0; j < 2 * g; ++j)
                    for (int i = 0; i < 2 * g; ++i) {
                        const int x = left + i, y = top + j;
                        const uint16_t* t = texel(i, j);
                        if (x < 0 || x >= w || y < 0 || y >= h || !t) continue;
                        for (int c = 0; c < 3; ++c)
                            ov[((size_t)y * w + x) * 3 + c] = std::min(
                                65535.0, std::floor((At(src, w, x, y)[c] * own + (1 - own) * sum[c] / count) * (t[c] / 65535.0 * 1.5)));
                    }
            // Columns continue until a box centre passes u * g + w, and rows until a row's top
            // passes 2g + h, so the boxes cover the picture past its right and bottom edges.
            if (centre >= u * g + w) break;
        }
        if (-s + n * (2 * g - s) >= 2 * g + h) break;
    }
    Picture out(src.size());
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x) {
            const uint16_t* c = At(src, w, x, y);
            // The mask spline over p[3] is evaluated at the floored channel mean. Where it is 0
            // the pixel keeps its value, and where it is 1 it takes the cube value, which stays 0
            // wherever no texel was drawn.
            const double m = RefSpline(p.p[3], std::floor((c[0] + c[1] + c[2]) * 0.33333) / 65535.0);
            for (int ch = 0; ch < 3; ++ch)
                At(out, w, x, y)[ch] = (uint16_t)RefWrite((c[ch] * (1 - m) + ov[((size_t)y * w + x) * 3 + ch] * m) / 65535.0);
        }
    return out;
}

// Starts from FilterParams and sets size, transparency and gap in the first three rows and a flat
// mask in p[3].
KQ_Params CubeParams(float size, float transparency, float gap, float mask = 1.0f)
{
    KQ_Params p = FilterParams();
    p.p[0][0] = size;
    p.p[1][0] = transparency;
    p.p[2][0] = gap;
    SetFlatMask(p.p[3], mask);
    return p;
}

TEST_F(TextureFilters, CubifyMatchesTheSpriteFormula)
{
    const int w = 75, h = 58;
    const Picture src = MakePicture(w, h, 61);
    const std::vector<uint16_t> tex = CubeFixture();
    SetTexture(2, 512, 512, tex);
    // The four settings include both extremes of every slider. Every value may differ from the
    // reference by at most 1.
    for (const KQ_Params& p : {CubeParams(0.43f, 0.0f, 0.125f), CubeParams(0.0f, 0.0f, 0.0f), CubeParams(1.0f, 1.0f, 1.0f),
                               CubeParams(0.6f, 0.4f, 0.5f)}) {
        int r = 99;
        const Picture out = RunFilter(KQ_calcPixelCubify, w, h, src, p, false, &r);
        EXPECT_EQ(r, 0);
        EXPECT_LE(MaxDiff(out, RefCubify(src, w, h, p, tex, 512, 512)), 1) << "size " << p.p[0][0];
    }
}

TEST_F(TextureFilters, CubifySmallestCubesTileSixBySix)
{
    // Size 0 and gap 0: s = 1, g = 3; boxes 6 x 6, rows 5 apart, every second row shifted by 3.
    // A sprite covering its whole box makes every pixel a cube pixel of the box drawn last.
    const int w = 24, h = 20;
    std::vector<uint16_t> tex((size_t)512 * 512 * 3, 0);
    for (int j = 0; j < 6; ++j)
        for (int i = 0; i < 6; ++i)
            for (int c = 0; c < 3; ++c) tex[((size_t)j * 512 + i) * 3 + c] = 43690;  // 1.5 * 43690/65535 = 1
    SetTexture(2, 512, 512, tex);
    // 1000 x + 100 y + c gives each pixel a distinct red, and the largest red value, 24900, fits
    // in 16 bits.
    Picture src((size_t)w * h * 3);
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x)
            for (int c = 0; c < 3; ++c) At(src, w, x, y)[c] = (uint16_t)(1000 * x + 100 * y + c);
    const Picture out = RunFilter(KQ_calcPixelCubify, w, h, src, CubeParams(0.0f, 0.0f, 0.0f));
    // Box row n covers rows -9 + 5n .. -4 + 5n: row 7 lies in row 3 (rows 6..11), which is odd
    // and so shifted by 3: centres -3 + 6k, boxes of columns 0..5, 6..11, ... Row 4 starts at 11.
    const double meanR = [&] {
        // For columns 0..5 and rows 6..11 the mean red is 1000 * 2.5 + 100 * 8.5 = 3350.
        double s = 0;
        for (int y = 6; y < 12; ++y)
            for (int x = 0; x < 6; ++x) s += At(src, w, x, y)[0];
        return s / 36.0;
    }();
    EXPECT_NEAR(At(out, w, 5, 7)[0], meanR, 2.0);
    EXPECT_NEAR(At(out, w, 3, 9)[0], meanR, 2.0);
}

TEST_F(TextureFilters, CubifyMaskTransparencyAndEmptySlot)
{
    const int w = 40, h = 32;
    const Picture src = MakePicture(w, h, 62);
    int r = 0;
    // No texture has been set, so the run must report -1 and the destination must keep the 0xBEEF
    // in every value.
    Picture out = RunFilter(KQ_calcPixelCubify, w, h, src, CubeParams(0.43f, 0.0f, 0.125f), false, &r);
    EXPECT_EQ(r, -1) << "no cube texture";
    EXPECT_TRUE(std::all_of(out.begin(), out.end(), [](uint16_t v) { return v == 0xBEEF; }));

    SetTexture(2, 512, 512, CubeFixture());
    // A mask of 0 makes every pixel keep its value whatever the transparency and cubes are.
    EXPECT_TRUE(RunFilter(KQ_calcPixelCubify, w, h, src, CubeParams(0.43f, 0.5f, 0.125f, 0.0f)) == Unchanged(src));
    // Transparency 1: each cube pixel is the picture times its shading.
    const std::vector<uint16_t> tex = CubeFixture();
    out = RunFilter(KQ_calcPixelCubify, w, h, src, CubeParams(0.43f, 1.0f, 0.125f));
    EXPECT_LE(MaxDiff(out, RefCubify(src, w, h, CubeParams(0.43f, 1.0f, 0.125f), tex, 512, 512)), 1);
}

TEST_F(TextureFilters, CubifyWithATextureSmallerThanItsBandsReadsNothingBeyond)
{
    // A 20 x 20 cube texture holds only the first band's top: larger cubes find no texels and
    // leave black where the mask is 1 (the sanitizer build checks the reads).
    const int w = 30, h = 24;
    const Picture src = MakePicture(w, h, 63);
    // The fixture holds 20000 in every value, so red is nonzero and every texel that exists counts
    // as part of a sprite.
    std::vector<uint16_t> small((size_t)20 * 20 * 3, 20000);
    SetTexture(2, 20, 20, small);
    // Size 0 gives s = 1, whose band starts at row 0 and still finds texels. Sizes 0.43 and 1 give
    // bands starting at rows 192 and 448, far past row 19, so their cubes stay empty.
    for (float size : {0.0f, 0.43f, 1.0f}) {
        const KQ_Params p = CubeParams(size, 0.3f, 1.0f);
        int r = 99;
        const Picture out = RunFilter(KQ_calcPixelCubify, w, h, src, p, false, &r);
        EXPECT_EQ(r, 0);
        EXPECT_LE(MaxDiff(out, RefCubify(src, w, h, p, small, 20, 20)), 1) << size;
    }
}

// --- Structures -------------------------------------------------------------------------------

// Wrap-around bilinear read of a texture as the library's seamless reader defines it.
void RefSeamless(const std::vector<uint16_t>& t, int tw, int th, double u, double v, double out[3])
{
    while (u < 0) u += tw;
    while (v < 0) v += th;
    // Negative coordinates are first moved up by whole texture sizes, so the modulo below never
    // sees a negative operand.
    const long long iu = (long long)u, iv = (long long)v;
    const int x0 = (int)(iu % tw), x1 = (int)((iu + 1) % tw), y0 = (int)(iv % th), y1 = (int)((iv + 1) % th);
    // The fractional parts become 14-bit weights, so 0.5 gives 8192.
    const int fx = (int)((u - std::floor(u)) * 16384.0), fy = (int)((v - std::floor(v)) * 16384.0);
    for (int c = 0; c < 3; ++c) {
        auto P = [&](int i, int j) { return (long long)t[((size_t)j * tw + i) * 3 + c]; };
        // Each of the two columns is blended vertically, then the results are blended
        // horizontally, with a 14-bit shift after each step.
        const long long l = (fy * P(x0, y1) + (16384 - fy) * P(x0, y0)) >> 14;
        const long long r = (fy * P(x1, y1) + (16384 - fy) * P(x1, y0)) >> 14;
        out[c] = (double)((fx * r + (16384 - fx) * l) >> 14) / 65535.0;
    }
}

// The library's clamping read: columns trunc(x) and trunc(x) + 1 clamped to the picture,
// weight trunc((x - trunc(x)) * 16384), so that between -1 and 0 it extrapolates.
void RefClamped(const Picture& pic, int w, int h, double x, double y, double out[3])
{
    const int x0 = std::clamp((int)x, 0, w - 1), x1 = std::clamp(x0 + 1, 0, w - 1);
    const int y0 = std::clamp((int)y, 0, h - 1), y1 = std::clamp(y0 + 1, 0, h - 1);
    // Between -1 and 0 the fraction is negative. For example, x = -0.5 gives fx = -8192, and the
    // blend becomes 1.5 l - 0.5 r instead of staying between the two.
    const long long fx = (long long)((x - std::trunc(x)) * 16384.0), fy = (long long)((y - std::trunc(y)) * 16384.0);
    for (int c = 0; c < 3; ++c) {
        auto P = [&](int i, int j) { return (long long)pic[((size_t)j * w + i) * 3 + c]; };
        const long long l = (fy * P(x0, y1) + (16384 - fy) * P(x0, y0)) >> 14;
        const long long r = (fy * P(x1, y1) + (16384 - fy) * P(x1, y0)) >> 14;
        out[c] = (double)((fx * r + (16384 - fx) * l) >> 14) / 65535.0;
    }
}

Picture RefStructure(const Picture& src, int w, int h, const KQ_Params& p, const std::vector<uint16_t>& tex, int tw,
                     int th, bool paper)
{
    Picture out(src.size());
    // Texture coordinates are pixel offsets from the picture centre times tw * k. With the fine
    // slider at 0, the shorter picture side spans exactly one texture repeat, and at 1 it spans
    // six.
    const double k = (5.0 * p.p[1][0] + 1.0) / std::min(w, h), e = p.p[2][0];
    double ef[3] = {0, 0, 0};
    if (paper) {
        // Each tint component is kept at 0.001 or more, so the maximum t is never 0. ef scales
        // each channel's relief by its tint relative to the strongest one, plus 0.5.
        const double r = std::max(p.p[3][2], 0.001f), g = std::max(p.p[3][3], 0.001f), b = std::max(p.p[3][4], 0.001f);
        const double t = std::max({r, g, b});
        ef[0] = (r / t + 0.5) * e;
        ef[1] = (g / t + 0.5) * e;
        ef[2] = (b / t + 0.5) * e;
    }
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x) {
            double t[3], c[3];
            RefSeamless(tex, tw, th, (x - w * 0.5) * tw * k, (y - h * 0.5) * th * k, t);
            if (!paper) {
                const double A = t[1];
                // The texture's green A displaces the read diagonally, by d to the left and d
                // down. A = 0.5 gives no shift, and the shift grows with p[3][0] and the preview
                // factor.
                const double d = (2.0 * A - 1.0) * 20.0 * p.p[3][0] * p.previewscalingfactor;
                RefClamped(src, w, h, x - d, y + d, c);
                // With A = 0.5 the factor is 0.9 e + 1 - e, so full emboss darkens a mid-grey
                // texture by a tenth.
                const double f = 1.8 * A * e + (1.0 - e);
                for (int ch = 0; ch < 3; ++ch) At(out, w, x, y)[ch] = (uint16_t)RefWrite(std::clamp(f * c[ch], 0.0, 1.0));
            } else {
                const double D = 30.0 * e * p.previewscalingfactor;
                // Paper displaces x by the texture's red and y by its blue, up to D pixels, and
                // its brightness factor uses the green texel times the channel's ef.
                RefClamped(src, w, h, x + (2.0 * t[0] - 1.0) * D, y - (2.0 * t[2] - 1.0) * D, c);
                for (int ch = 0; ch < 3; ++ch)
                    At(out, w, x, y)[ch] = (uint16_t)RefWrite(std::clamp((ef[ch] * t[1] + (1.0 - e)) * c[ch], 0.0, 1.0));
            }
        }
    return out;
}

// A 7 x 5 texture of hand-picked values (not square, so width and height cannot be mixed up).
std::vector<uint16_t> StructureFixture(int tw, int th, uint32_t seed)
{
    // Every value comes from Hash16 with the given seed. A test can therefore rebuild the texture
    // of the one slot the type slider picks from that slot's seed.
    std::vector<uint16_t> t((size_t)tw * th * 3);
    for (int y = 0; y < th; ++y)
        for (int x = 0; x < tw; ++x)
            for (int c = 0; c < 3; ++c) t[((size_t)y * tw + x) * 3 + c] = Hash16((uint32_t)x, (uint32_t)y, (uint32_t)c, seed);
    return t;
}

// last sets the red tint p[3][2] for paper, with green 0.8 and blue 0.6 fixed. Otherwise it sets
// the displacement strength p[3][0].
KQ_Params StructParams(float type, float fine, float emboss, float last, bool paper)
{
    KQ_Params p = FilterParams();
    p.p[0][0] = type;
    p.p[1][0] = fine;
    p.p[2][0] = emboss;
    if (paper) {
        p.p[3][2] = last;
        p.p[3][3] = 0.8f;
        p.p[3][4] = 0.6f;
    } else {
        p.p[3][0] = last;
    }
    return p;
}

// Holds a structure filter, the first of its seven texture slots, whether it uses the paper
// formula, and a name for messages.
struct SFamily {
    FilterEntry f;
    int first;
    bool paper;
    const char* name;
};
const SFamily kFamilies[] = {{KQ_calcPixelStructureCloth, 3, false, "cloth"},
                             {KQ_calcPixelStructureCrack, 10, false, "crack"},
                             {KQ_calcPixelStructurePaper, 17, true, "paper"}};

TEST_F(TextureFilters, StructuresMatchTheReliefFormula)
{
    const int w = 67, h = 49, tw = 7, th = 5;
    const Picture src = MakePicture(w, h, 64);
    for (const SFamily& fam : kFamilies) {
        for (int k = 0; k < 7; ++k) SetTexture(fam.first + k, tw, th, StructureFixture(tw, th, 100 + k));
        for (const KQ_Params& p : {StructParams(0.0f, 0.1f, 0.5f, 0.25f, fam.paper), StructParams(0.5f, 1.0f, 1.0f, 1.0f, fam.paper),
                                   StructParams(1.0f, 0.0f, 0.3f, 0.7f, fam.paper)}) {
            // Matches the slot rule for these settings: type 0, 0.5 and 1 give slots 0, 3 and 6 of
            // the family.
            const int slot = (int)(6.0f * p.p[0][0] + 0.05f);
            int r = 99;
            const Picture out = RunFilter(fam.f, w, h, src, p, false, &r);
            EXPECT_EQ(r, 0) << fam.name;
            const Picture ref = RefStructure(src, w, h, p, StructureFixture(tw, th, 100 + slot), tw, th, fam.paper);
            // Displaced positions may round a hair apart in single precision on the noisy picture.
            EXPECT_LT(ShareOver(out, ref, 2), 0.01) << fam.name << " type " << p.p[0][0];
            // Under 1% of values may differ by more than 2, and none by more than 400.
            EXPECT_LE(MaxDiff(out, ref), 400) << fam.name << " type " << p.p[0][0];
        }
    }
}

TEST_F(TextureFilters, StructureTypePicksTheFamilysSlot)
{
    // Uniform textures of different green per slot: the factor 1.8 A e + 1 - e shows the slot.
    const int w = 20, h = 16;
    const Picture src = MakeUniform(w, h, 30000, 30000, 30000);
    for (const SFamily& fam : kFamilies) {
        for (int k = 0; k < 7; ++k) {
            const uint16_t g = (uint16_t)(10000 + 8000 * k);
            std::vector<uint16_t> t(4 * 4 * 3);
            for (size_t i = 0; i < t.size(); i += 3) {
                t[i] = 32768;
                t[i + 1] = g;
                t[i + 2] = 32768;
            }
            SetTexture(fam.first + k, 4, 4, t);
        }
        // Slider k / 6 must read slot k. At the centre pixel (10, 8) the texture coordinate is (0,
        // 0), the picture is uniform and the red and blue texels are 32768, so only the green A
        // matters. For k = 3, A = 34000 / 65535 ≈ 0.519. Cloth then expects 1.8 A * 30000 ≈ 28016
        // and paper expects 1.5 A * 30000 ≈ 23346.
        for (int k : {0, 3, 6}) {
            const KQ_Params p = StructParams((float)k / 6.0f, 0.2f, 1.0f, 0.0f, fam.paper);
            const Picture out = RunFilter(fam.f, w, h, src, p);
            const double A = (10000 + 8000 * k) / 65535.0;
            const double expect = fam.paper ? (0.8 / 0.8 + 0.5) * A : 1.8 * A;  // green channel, tint (0, 0.8, 0.6)
            EXPECT_NEAR(At(out, w, 10, 8)[1], std::floor(std::min(1.0, expect * 30000.0 / 65535.0) * 65535.0), 3)
                << fam.name << " type " << k;
        }
    }
}

TEST_F(TextureFilters, StructuresWithoutReliefLeaveThePicture)
{
    const int w = 33, h = 21;
    const Picture src = MakePicture(w, h, 65);
    for (const SFamily& fam : kFamilies) {
        for (int k = 0; k < 7; ++k) SetTexture(fam.first + k, 7, 5, StructureFixture(7, 5, 200 + k));
        // Cloth and crack: emboss 0 and blur 0; paper: emboss 0 (its displacement too).
        const KQ_Params p = StructParams(0.5f, 0.4f, 0.0f, fam.paper ? 1.0f : 0.0f, fam.paper);
        EXPECT_TRUE(RunFilter(fam.f, w, h, src, p) == Unchanged(src)) << fam.name;
    }
}

TEST_F(TextureFilters, StructuresWithAnEmptySlotReturnMinusOne)
{
    const int w = 12, h = 9;
    const Picture src = MakePicture(w, h, 66);
    for (const SFamily& fam : kFamilies) {
        // No slot has been set, so each family must report -1 both ways. In place the picture must
        // stay as it was, and out of place the destination must still hold 0xBEEF in every value.
        for (bool inPlace : {false, true}) {
            int r = 0;
            const Picture out = RunFilter(fam.f, w, h, src, StructParams(0.0f, 0.1f, 0.5f, 0.25f, fam.paper), inPlace, &r);
            EXPECT_EQ(r, -1) << fam.name;
            if (inPlace)
                EXPECT_TRUE(out == src) << fam.name;
            else
                EXPECT_TRUE(std::all_of(out.begin(), out.end(), [](uint16_t v) { return v == 0xBEEF; })) << fam.name;
        }
    }
}

TEST_F(TextureFilters, InPlaceGivesTheSamePicture)
{
    const int w = 41, h = 37;
    const Picture src = MakePicture(w, h, 67);
    SetTexture(2, 512, 512, CubeFixture());
    // Every slot the cube and structure filters read gets a texture, so each in-place run is
    // compared on a run that does real work.
    for (const SFamily& fam : kFamilies)
        for (int k = 0; k < 7; ++k) SetTexture(fam.first + k, 7, 5, StructureFixture(7, 5, 300 + k));
    EXPECT_TRUE(RunFilter(KQ_calcPixelCubify, w, h, src, CubeParams(0.3f, 0.2f, 0.3f), true) ==
                RunFilter(KQ_calcPixelCubify, w, h, src, CubeParams(0.3f, 0.2f, 0.3f), false));
    for (const SFamily& fam : kFamilies) {
        const KQ_Params p = StructParams(0.3f, 0.5f, 0.8f, 0.9f, fam.paper);
        EXPECT_TRUE(RunFilter(fam.f, w, h, src, p, true) == RunFilter(fam.f, w, h, src, p, false)) << fam.name;
    }
}

// --- The texture files --------------------------------------------------------------------------

// A scratch folder of this test process, outside the bundle.
std::string TempFolder(const char* name)
{
    // The folder name carries the process id, so test processes running at the same time do not
    // share a scratch folder. The folder is created if missing.
    std::string leaf = "brivanto_";
    leaf += name;
    leaf += '_';
    leaf += std::to_string(getpid());
    const std::filesystem::path p = std::filesystem::temp_directory_path() / leaf;
    std::filesystem::create_directories(p);
    return p.string();
}

std::vector<uint16_t> ReadFile(const std::string& path)
{
    // Opens at the end so tellg gives the file size. A file that cannot be opened yields an empty
    // vector.
    std::ifstream f(path, std::ios::binary | std::ios::ate);
    if (!f) return {};
    std::vector<char> bytes((size_t)f.tellg());
    f.seekg(0);
    f.read(bytes.data(), (std::streamsize)bytes.size());
    std::vector<uint16_t> v(bytes.size() / 2);
    for (size_t i = 0; i < v.size(); ++i)
        v[i] = (uint16_t)((unsigned char)bytes[2 * i] | ((unsigned)(unsigned char)bytes[2 * i + 1] << 8));
    return v;
}

// Reuses the slot reset of TextureFilters, so each file test starts with empty slots.
class TextureData : public TextureFilters {};

TEST_F(TextureData, AllTwentyFourLoadWholeIntoTheirSlots)
{
    // LoadAllTextures must report 24 files loaded. Each slot must then have the listed size and
    // hold exactly the file's values.
    EXPECT_EQ(LoadAllTextures(BRIVANTO_TEXTURE_DIR), 24);
    for (const STextureFile& t : TextureFiles()) {
        EXPECT_EQ(KQ_UI_GetTextureSizeX(t.slot), t.width) << t.name;
        EXPECT_EQ(KQ_UI_GetTextureSizeY(t.slot), t.height) << t.name;
        const std::vector<uint16_t> v = ReadFile(std::string(BRIVANTO_TEXTURE_DIR) + "/" + t.name);
        ASSERT_EQ(v.size(), (size_t)t.width * t.height * 3) << t.name;
        EXPECT_TRUE(std::equal(v.begin(), v.end(), static_cast<const uint16_t*>(KQ_UI_GetTexturePointer(t.slot)))) << t.name;
        // Not flat: every texture carries a pattern.
        const auto [lo, hi] = std::minmax_element(v.begin() + 1, v.end());
        // The spread between the smallest and largest value must exceed 8000.
        EXPECT_GT(*hi - *lo, 8000) << t.name;
    }
}

TEST_F(TextureData, AShortFileFillsOnlyItsLength)
{
    const std::string dir = TempFolder("texture_short");
    {
        std::ofstream f(dir + "/cubes.dat", std::ios::binary);
        std::vector<char> bytes(1000, (char)0x7F);
        f.write(bytes.data(), (std::streamsize)bytes.size());
    }
    // 1000 bytes go into a 512 x 512 slot. The loader must report 1000, copy those bytes, and
    // leave the byte right after them at 0.
    EXPECT_EQ(LoadTexture(dir, {"cubes.dat", 2, 512, 512}), 1000);
    const unsigned char* slot = static_cast<const unsigned char*>(KQ_UI_GetTexturePointer(2));
    EXPECT_EQ(slot[999], 0x7F);
    EXPECT_EQ(slot[1000], 0);
    // A missing file loads 0 bytes, but the slot keeps the size it was given.
    EXPECT_EQ(LoadTexture(dir, {"missing.dat", 4, 512, 512}), 0);
    EXPECT_EQ(KQ_UI_GetTextureSizeX(4), 512) << "a missing file leaves the slot allocated";
    std::filesystem::remove_all(dir);
}

TEST_F(TextureData, CubeSpritesLieInBandsOfSixtyFourRows)
{
    const std::vector<uint16_t> t = ReadFile(std::string(BRIVANTO_TEXTURE_DIR) + "/cubes.dat");
    ASSERT_EQ(t.size(), (size_t)512 * 512 * 3);
    auto red = [&](int x, int y) { return t[((size_t)y * 512 + x) * 3]; };
    for (int s = 1; s <= 8; ++s) {
        // g0 is the half box for gap 0 and size s, so size 1 has a 6 x 6 box in rows 0..5 of band
        // 0 and size 8 has a 34 x 34 box at rows 448..481.
        const int g0 = 2 * s + 1, band = 64 * (s - 1);
        // The cube fills the middle of its box (gap 0) and nothing lies right of or below it.
        EXPECT_NE(red(g0, band + g0), 0) << "size " << s;
        EXPECT_NE(red(g0, band + 1), 0) << "size " << s << ": the top corner";
        int inside = 0;
        for (int j = 0; j < 64; ++j)
            for (int i = 0; i < 512; ++i) {
                // Every pixel of the band outside the box's 2 g0 square must be transparent, with
                // red 0. inside counts the opaque pixels within the box.
                const bool inBox = i < 2 * g0 && j < 2 * g0;
                if (!inBox) {
                    ASSERT_EQ(red(i, band + j), 0) << "size " << s << " at " << i << "," << j;
                }
                inside += inBox && red(i, band + j) != 0;
            }
        // A hexagon covers three quarters of its box.
        EXPECT_NEAR(inside / (double)(4 * g0 * g0), 0.75, 0.12) << "size " << s;
        // Box corners are transparent: neighbouring cubes show through.
        EXPECT_EQ(red(0, band), 0);
        EXPECT_EQ(red(2 * g0 - 1, band + 2 * g0 - 1), 0);
    }
}

TEST_F(TextureData, StructureTexturesTileSeamlessly)
{
    // The step across the wrap seam is no larger than the steps between neighbouring columns
    // (rows) inside the texture: mean absolute difference of green per column pair.
    for (const STextureFile& f : TextureFiles()) {
        // Slot 2 holds the cube sprites, which do not tile, and slots below 1 are not checked.
        if (f.slot < 1 || f.slot == 2) continue;
        const std::vector<uint16_t> t = ReadFile(std::string(BRIVANTO_TEXTURE_DIR) + "/" + f.name);
        const int w = f.width, h = f.height;
        // Indices wrap by modulo, so column w - 1 is compared with column 0 and row h - 1 with row
        // 0. Those pairs are the seams.
        auto G = [&](int x, int y) { return (double)t[((size_t)(y % h) * w + (x % w)) * 3 + 1]; };
        double innerX = 0, innerY = 0, seamX = 0, seamY = 0;
        for (int x = 0; x < w; ++x) {
            double d = 0;
            for (int y = 0; y < h; ++y) d += std::fabs(G(x + 1, y) - G(x, y));
            (x == w - 1 ? seamX : innerX) = x == w - 1 ? d / h : std::max(innerX, d / h);
        }
        for (int y = 0; y < h; ++y) {
            double d = 0;
            for (int x = 0; x < w; ++x) d += std::fabs(G(x, y + 1) - G(x, y));
            (y == h - 1 ? seamY : innerY) = y == h - 1 ? d / w : std::max(innerY, d / w);
        }
        // A seam may exceed the largest inner step by 5% plus 20 at most.
        EXPECT_LE(seamX, innerX * 1.05 + 20) << f.name;
        EXPECT_LE(seamY, innerY * 1.05 + 20) << f.name;
    }
}

TEST_F(TextureData, TheMoonIsADiscWithMariaAndCraters)
{
    const std::vector<uint16_t> t = ReadFile(std::string(BRIVANTO_TEXTURE_DIR) + "/moon.dat");
    ASSERT_EQ(t.size(), (size_t)1000 * 1000 * 3);
    std::vector<double> g;
    // Green is sampled on a 4-pixel grid inside a radius of 380 around the centre of the 1000 x
    // 1000 texture.
    for (int y = 100; y < 900; y += 4)
        for (int x = 100; x < 900; x += 4)
            if ((x - 500) * (x - 500) + (y - 500) * (y - 500) < 380 * 380) g.push_back(t[((size_t)y * 1000 + x) * 3 + 1]);
    std::sort(g.begin(), g.end());
    // The 5th and 95th percentiles of the sampled green set the dark and bright levels.
    const double dark = g[g.size() / 20], bright = g[g.size() * 19 / 20];
    EXPECT_LT(dark, 0.5 * 65535) << "maria";
    EXPECT_GT(bright, 0.7 * 65535) << "highlands and rays";
}

TEST_F(TextureData, TheGeneratorGivesTheSameBytesAgain)
{
    const std::string dir = TempFolder("texture_again");
    // Both paths are wrapped in single quotes so the shell passes them whole even if they contain
    // spaces.
    std::string command = "'";
    command += BRIVANTO_TEXTURE_GENERATOR;
    command += "' '";
    command += dir;
    command += "'";
    // The generator must exit with status 0 and write every listed file byte for byte equal to the
    // bundled copy. The scratch folder is removed afterwards.
    ASSERT_EQ(std::system(command.c_str()), 0);
    for (const STextureFile& f : TextureFiles())
        EXPECT_TRUE(ReadFile(dir + "/" + f.name) == ReadFile(std::string(BRIVANTO_TEXTURE_DIR) + "/" + f.name)) << f.name;
    std::filesystem::remove_all(dir);
}

}  // namespace
