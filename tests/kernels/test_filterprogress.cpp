// Progress of the smoothing, blur, geometry, frame and painting kernels: after every stripe
// of about 512 rows, or after stripes 0, 4, 8 ... or 0, 8, 16 ... as each kernel posts, with
// the values start + end row / height * span; nothing without a progress category.
#include <gtest/gtest.h>

#include <cstring>
#include <vector>

#include "neighbourhoodref.h"

namespace {

using namespace kqtest;

std::vector<std::pair<int, float>> s_posts;
void Record(int category, float progress) { s_posts.emplace_back(category, progress); }

struct SCadence {
    const char* name;
    int every;  // stripes between posts
};
const SCadence kCadences[] = {
    {"KQ_calcPixelImageSmooth", 1}, {"KQ_calcPixelChannelSmooth", 1}, {"KQ_calcPixelColorSmooth", 1},
    {"KQ_calcPixelSkySmooth", 1},   {"KQ_calcPixelImageBloom", 1},    {"KQ_calcPixelFocus", 1},
    {"KQ_calcPixelRadialBlur", 1},  {"KQ_calcPixelDirBlur", 1},       {"KQ_calcPixelWarp", 1},
    {"KQ_calcPixelRotate", 8},      {"KQ_calcPixelTwirl", 8},         {"KQ_calcPixelMagnet", 8},
    {"KQ_calcPixelLensCorrection", 8}, {"KQ_calcPixelAirbag", 8},     {"KQ_calcPixelGlasStruct", 4},
    {"KQ_calcPixelBorder", 8},      {"KQ_calcPixelTiltFog", 8},       {"KQ_calcPixelTiltShift", 1},
    {"KQ_calcPixelOilpaint", 1},    {"KQ_calcPixelArtworkEnhance", 1}, {"KQ_calcPixelWaxPaint", 1},
    {"KQ_calcPixelPlastics", 1},    {"KQ_calcPixelComicPaint", 1},    {"KQ_calcPixelPencilPaint", 1},
};

TEST(FilterProgress, PostsAfterTheStripesOfItsCadence)
{
    InitLibrary();
    KQ_UI_AllocTextureData(1, 8, 8, 6);
    std::memset(KQ_UI_GetTexturePointer(1), 0x40, 8 * 8 * 6);
    // 4700 rows: nine stripes (0..8); every stripe posts 9 times, every 4th 3 (0, 4, 8), every
    // 8th 2 (0, 8, the last one).
    const int w = 3, h = 4700;
    const Picture src = MakePicture(w, h, 71);
    KQ_SetMessageHook(Record);
    for (const SCadence& c : kCadences) {
        KQ_Params p = DefaultParams();
        for (int k = 0; k < 9; ++k) p.p[k][0] = 0.5f;
        p.previewscalingfactor = 0.01f;
        p = FrontParams(c.name, p);
        Picture pic = src;
        s_posts.clear();
        ASSERT_EQ(KQ_UI_executeKernel(c.name, w, h, pic.data(), pic.data(), 6, 6, &p, 3, 0.25f, 0.5f), 0) << c.name;
        const size_t expected = c.every == 1 ? 9 : (c.every == 4 ? 3 : 2);
        ASSERT_EQ(s_posts.size(), expected) << c.name;
        for (const auto& [category, progress] : s_posts) {
            EXPECT_EQ(category, 3) << c.name;
            EXPECT_GT(progress, 0.25f) << c.name;
            EXPECT_LE(progress, 0.75f) << c.name;
        }
        // The first post ends stripe 0 (row trunc(4700 / 9) = 522); stripe 8, the last, is
        // selected by every cadence and ends at the height.
        EXPECT_NEAR(s_posts.front().second, 0.25f + 522.0f / h * 0.5f, 0.5f / h) << c.name;
        EXPECT_FLOAT_EQ(s_posts.back().second, 0.75f) << c.name;

        s_posts.clear();
        pic = src;
        ASSERT_EQ(KQ_UI_executeKernel(c.name, w, h, pic.data(), pic.data(), 6, 6, &p, -1, 0.0f, 1.0f), 0);
        EXPECT_TRUE(s_posts.empty()) << c.name;
    }
    KQ_SetMessageHook(nullptr);
}

}  // namespace
