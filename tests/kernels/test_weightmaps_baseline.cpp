// The optimised weight kernels against their straightforward formulation: identical bytes on
// noise, smooth and hard-edged pictures, on pictures narrower or shorter than the neighbourhood,
// at several radii and control sets, for any thread count.
#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

#include "calc/KQ_calc.h"
#include "kernels/weightmaps.h"
#include "kernels/openclmanager.h"
#include "testutil.h"
#include "weightmaps_baseline.h"

namespace {

using Picture = std::vector<uint16_t>;

// The fast kernel and its straightforward formulation share one entry signature, so both can be
// run on the same arguments.
struct KernelPair {
    const char* name;
    kqbaseline::WeightEntry fast, baseline;
};

const KernelPair kPairs[] = {
    {"KQ_calcPixelHDRaverage", KQ_calcPixelHDRaverage, kqbaseline::KQ_calcPixelHDRaverageBaseline},
    {"KQ_calcPixelFastHDRentropy", KQ_calcPixelFastHDRentropy, kqbaseline::KQ_calcPixelFastHDRentropyBaseline},
    {"KQ_calcPixelFastHDRdistance", KQ_calcPixelFastHDRdistance, kqbaseline::KQ_calcPixelFastHDRdistanceBaseline},
    {"KQ_calcPixelFastHDRabsdist", KQ_calcPixelFastHDRabsdist, kqbaseline::KQ_calcPixelFastHDRabsdistBaseline},
    {"KQ_calcPixelFastHDRrgrbgb", KQ_calcPixelFastHDRrgrbgb, kqbaseline::KQ_calcPixelFastHDRrgrbgbBaseline},
    {"KQ_calcPixelHDRlinear", KQ_calcPixelHDRlinear, kqbaseline::KQ_calcPixelHDRlinearBaseline},
    {"KQ_calcPixelHDRlumentropy", KQ_calcPixelHDRlumentropy, kqbaseline::KQ_calcPixelHDRlumentropyBaseline},
    {"KQ_calcPixelHDRlumrgb", KQ_calcPixelHDRlumrgb, kqbaseline::KQ_calcPixelHDRlumrgbBaseline},
    {"KQ_calcPixelHDRsatlig", KQ_calcPixelHDRsatlig, kqbaseline::KQ_calcPixelHDRsatligBaseline},
    {"KQ_calcPixelHDRquadriclinear", KQ_calcPixelHDRquadriclinear, kqbaseline::KQ_calcPixelHDRquadriclinearBaseline},
    {"KQ_calcPixelHDRloglinear", KQ_calcPixelHDRloglinear, kqbaseline::KQ_calcPixelHDRloglinearBaseline},
};

struct Fixture {
    std::string name;
    int w, h;
    Picture pic;
};

// A smooth ramp in every channel, no noise: neighbours differ by a few levels only.
Picture Gradient(int w, int h)
{
    Picture p((size_t)w * h * 3);
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x)
            for (int c = 0; c < 3; ++c)
                p[((size_t)y * w + x) * 3 + c] = (uint16_t)((x * 1000 + y * 700 + c * 9000) % 65536);
    return p;
}

// Flat patches with hard edges, including black, white and saturated pixels.
Picture Patches(int w, int h)
{
    Picture p((size_t)w * h * 3);
    const uint16_t colours[][3] = {{0, 0, 0}, {65535, 65535, 65535}, {65535, 0, 0}, {1200, 40000, 65535},
                                   {30000, 30000, 30000}, {0, 65535, 100}};
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x) {
            // Patches are 5 wide and 4 tall. Each band of patch rows shifts the colour index by 2,
            // cycling through the six colours.
            const uint16_t* c = colours[(x / 5 + 2 * (y / 4)) % 6];
            for (int k = 0; k < 3; ++k) p[((size_t)y * w + x) * 3 + k] = c[k];
        }
    return p;
}

// The 1x1, 2x9, 9x2 and 3x3 pictures are smaller than the neighbourhood at the larger radii. The
// 37x600 picture is tall enough to split across threads.
std::vector<Fixture> Fixtures()
{
    return {
        {"noise 257x131", 257, 131, kqtest::MakePicture(257, 131, 5)},
        {"gradient 64x64", 64, 64, Gradient(64, 64)},
        {"patches 41x23", 41, 23, Patches(41, 23)},
        {"noise 37x600", 37, 600, kqtest::MakePicture(37, 600, 8)},
        {"noise 1x1", 1, 1, kqtest::MakePicture(1, 1, 2)},
        {"noise 2x9", 2, 9, kqtest::MakePicture(2, 9, 3)},
        {"noise 9x2", 9, 2, kqtest::MakePicture(9, 2, 4)},
        {"noise 3x3", 3, 3, kqtest::MakePicture(3, 3, 6)},
    };
}

struct Controls {
    float radius, halo, expo, daynight, gamma;
};

// Radius 0.0 is included to cover the smallest outline the front builds.
const Controls kControls[] = {
    {0.0f, 0.5f, 0.625f, 0.5f, 1.05f},
    {0.01f, 0.5f, 0.625f, 0.5f, 1.0f},
    {0.1f, 0.2f, 0.9f, 0.3f, 1.3f},
    {0.5f, 0.85f, 0.4f, 0.8f, 0.75f},
    {0.01f, 0.0f, 1.0f, 0.0f, 2.0f},
};

KQ_Params MakeParams(const Controls& c)
{
    KQ_Params p = kqtest::DefaultParams();
    p.p[0][0] = c.radius;
    p.p[1][0] = c.halo;
    p.p[2][0] = c.expo;
    p.p[3][0] = c.daynight;
    p.p[5][0] = c.gamma;
    // Unlike the other suite's MakeParams, this one writes no outline. The outline comes from the
    // front or is set by hand.
    return p;
}

class WeightMapsBaseline : public ::testing::Test {
protected:
    static void SetUpTestSuite() { kqtest::InitLibrary(); }
};

// Through the execution front, which builds the neighbourhood outline from the radius; the
// oracle then runs on the parameter block exactly as the kernel saw it.
TEST_F(WeightMapsBaseline, SameBytesAsTheStraightforwardKernels)
{
    for (const Fixture& f : Fixtures())
        for (const Controls& c : kControls)
            for (const KernelPair& k : kPairs)
                for (int threads : {1, 3, 8}) {
                    SCOPED_TRACE(std::string(k.name) + " on " + f.name + ", radius " + std::to_string(c.radius) +
                                 ", halo " + std::to_string(c.halo) + ", " + std::to_string(threads) + " threads");
                    kqtest::ThreadCountGuard guard(threads);
                    KQ_Params p = MakeParams(c);
                    Picture src = f.pic;
                    // The two buffers start with different fill values, so a pixel neither kernel
                    // writes still shows as a mismatch.
                    std::vector<uint16_t> fast((size_t)f.w * f.h, 7), slow((size_t)f.w * f.h, 9);
                    ASSERT_EQ(OpenCLManager::getInstance()->executeKernel(k.name, f.w, f.h, (float*)src.data(),
                                                                          (float*)fast.data(), 6, 2, &p, -1,
                                                                          0.0f, 0.0f, true, true),
                              0);
                    ASSERT_EQ(src, f.pic);
                    {
                        kqtest::ThreadCountGuard serial(1);
                        // The baseline receives p after the front has run, so it sees the outline
                        // the fast kernel used. It runs on one thread.
                        ASSERT_EQ(k.baseline(f.w, f.h, src.data(), slow.data(), 6, 2, &p), 0);
                    }
                    for (size_t i = 0; i < fast.size(); ++i)
                        ASSERT_EQ(fast[i], slow[i]) << "pixel (" << i % f.w << "," << i / f.w << ")";
                }
}

// Outlines the execution front never builds (a 3x3 block whose outer rows are wider, a single
// row, a step of 2) still take the general walk.
TEST_F(WeightMapsBaseline, UnusualOutlinesTakeTheGeneralWalk)
{
    const Fixture f{"noise 45x27", 45, 27, kqtest::MakePicture(45, 27, 12)};
    struct Outline {
        const char* name;
        float radius;
        int lx499, lx500, lx501;
    };
    const Outline outlines[] = {{"wide outer rows", 0.01f, 3, 1, 3},
                                {"wide centre row", 0.01f, 1, 3, 1},
                                {"radius 1 block", 0.01f, 1, 1, 1}};
    for (const Outline& o : outlines)
        for (const KernelPair& k : kPairs) {
            SCOPED_TRACE(std::string(k.name) + ", " + o.name);
            KQ_Params p = MakeParams({o.radius, 0.5f, 0.625f, 0.5f, 1.05f});
            // Only the three centre rows are set by hand. With radius 0.01 and these values, the
            // walk reaches the outline shapes named above.
            p.lx[499] = o.lx499;
            p.lx[500] = o.lx500;
            p.lx[501] = o.lx501;
            Picture src = f.pic;
            std::vector<uint16_t> fast((size_t)f.w * f.h, 7), slow((size_t)f.w * f.h, 9);
            // Each kernel receives its own copy, so nothing one writes into the block reaches the
            // other. The fast kernel is called directly, which leaves the hand-set outline intact.
            KQ_Params pf = p, ps = p;
            ASSERT_EQ(k.fast(f.w, f.h, src.data(), fast.data(), 6, 2, &pf), 0);
            ASSERT_EQ(k.baseline(f.w, f.h, src.data(), slow.data(), 6, 2, &ps), 0);
            EXPECT_EQ(fast, slow);
        }
}

}  // namespace
