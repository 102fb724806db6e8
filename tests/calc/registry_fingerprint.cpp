// Prints one line per (kernel, fixture, parameter set, panorama) with a 64-bit hash of the
// result bytes, for every registered kernel that has a processor entry, plus the engine's
// box blurs, level-bitmap smoothing, conversions and curve helpers. Two builds that print
// the same lines compute the same bytes; a refactoring keeps the output of the build before
// it and diffs the two (not a CTest: kernels still being written change their lines).
//
//   registry_fingerprint > after.txt && diff before.txt after.txt
#include <FreeImage.h>

#include <cinttypes>
#include <cstdio>
#include <cstring>
#include <string>
#include <vector>

#include "kernels/KQ_calccl.h"
#include "calc/KQ_convert.h"
#include "kernels/weightmaps.h"
#include "kernels/openclmanager.h"
#include "series/KQ_align.h"
#include "series/KQ_deghost.h"
#include "testutil.h"

namespace {

// 64-bit FNV-1a: each byte is XORed into the hash, which is then multiplied by the prime. Passing
// an earlier result as h continues the same hash over another buffer, so Registry folds both
// buffers into one value and Conversions hashes scanline after scanline.
uint64_t Fnv(const void* data, size_t bytes, uint64_t h = 1469598103934665603ull)
{
    const unsigned char* p = static_cast<const unsigned char*>(data);
    for (size_t i = 0; i < bytes; ++i) {
        h ^= p[i];
        h *= 1099511628211ull;
    }
    return h;
}

// The name is the label printed on every line. The seed goes to MakePicture, so each fixture
// yields the same picture in every build.
struct SFixture {
    const char* name;
    int width;
    int height;
    uint32_t seed;
};

// Includes one-pixel-wide and one-pixel-tall pictures and a narrow, tall one.
const SFixture kFixtures[] = {
    {"29x1030", 29, 1030, 21}, {"61x47", 61, 47, 5}, {"1x9", 1, 9, 7}, {"9x1", 9, 1, 8}, {"130x90", 130, 90, 3},
};

// Kernel matched by name in ParamSet and Registry. It gets 2-byte source and destination pixels,
// and its radius and passes go in p[0][0] and p[1][0].
const char* const kMapBlur = "KQ_calcPixelHDRlinBlurHorVer";

// Three parameter sets: sliders at 0.6, 0.3 and 0.95 with different preview scales and curves.
KQ_Params ParamSet(int set, const char* name)
{
    // set indexes these three-entry tables, so it must be 0, 1 or 2.
    static const float slider[3] = {0.6f, 0.3f, 0.95f};
    static const float psf[3] = {0.1f, 0.25f, 0.05f};
    KQ_Params p = kqtest::DefaultParams();
    // Every entry of all 9 rows starts at 0.5 + 0.03 * set, e.g. 0.56 for set 2; entries 14 and 15
    // keep this value.
    for (int i = 0; i < 9; ++i)
        for (int j = 0; j < 16; ++j) p.p[i][j] = 0.5f + 0.03f * (float)set;
    // Entries 2..13 become six (x, y) pairs with x = 0, 0.2, ..., 1.0. For set 1, y falls from 0.9
    // to 0.15; otherwise it rises from 0.15 to 0.85.
    for (int i = 0; i < 9; ++i)
        for (int k = 0; k < 6; ++k) {
            p.p[i][2 + 2 * k] = 0.2f * (float)k;
            p.p[i][3 + 2 * k] = set == 1 ? 0.9f - 0.15f * (float)k : 0.15f + 0.14f * (float)k;
        }
    // The slider drops by 0.02 per row, e.g. set 0 gives 0.6 in row 0 and 0.44 in row 8.
    for (int i = 0; i < 9; ++i) p.p[i][0] = slider[set] - 0.02f * (float)i;
    // Replaces the slider values in p[0][0] and p[1][0] with radius and passes, the same slots
    // SignedBlurs fills.
    if (std::strcmp(name, kMapBlur) == 0) {
        static const float radius[3] = {6.0f, 3.0f, 40.0f};
        static const float passes[3] = {2.0f, 1.0f, 3.0f};
        p.p[0][0] = radius[set];
        p.p[1][0] = passes[set];
    }
    p.lummin = 0.1f;
    p.lummax = 0.9f;
    p.previewscalingfactor = psf[set];
    return p;
}

void Registry()
{
    KQ_UI_SetShowExexcuteKernelOutput(0);
    for (int i = 0; i < KQ_KernelCount(); ++i) {
        const KQ_KernelInfo& k = *KQ_KernelAt(i);
        // Kernels without a processor entry print no lines.
        if (!k.entry) continue;
        const bool weight = KQ_IsHDRWeightKernel(k.name) != 0;
        const bool mapBlur = std::strcmp(k.name, kMapBlur) == 0;
        // 6 bytes are the three 16-bit samples per pixel that the picture holds. Weight kernels
        // write 2 bytes per pixel, so the rest of out keeps its fill and is still hashed.
        const int srcBpp = mapBlur ? 2 : 6;
        const int dstBpp = weight || mapBlur ? 2 : 6;
        for (const SFixture& f : kFixtures) {
            // Built once per fixture and copied for each run, so every run starts from the same
            // bytes even if a kernel writes into its input.
            const std::vector<uint16_t> pic = kqtest::MakePicture(f.width, f.height, f.seed);
            for (int set = 0; set < 3; ++set)
                for (int panorama : {0, 1}) {
                    // Panorama mode and seed are set before every run, so no earlier run's setting
                    // carries over.
                    KQ_UI_SetPanoramaMode(panorama);
                    KQ_UI_SetRandomSeed(2134756169);
                    std::vector<uint16_t> in = pic;
                    // Prefilled with 0x5A5A so bytes a kernel leaves unwritten hash the same in
                    // every build.
                    std::vector<uint16_t> out(pic.size(), 0x5A5A);
                    KQ_Params p = ParamSet(set, k.name);
                    const int rc = OpenCLManager::getInstance()->executeKernel(
                        k.name, (unsigned)f.width, (unsigned)f.height, reinterpret_cast<float*>(in.data()),
                        reinterpret_cast<float*>(out.data()), (unsigned)srcBpp, (unsigned)dstBpp, &p, -1, 0.f,
                        0.f, true, true);
                    // out is hashed first and in chained after it, so a kernel that alters its
                    // input also changes the line. rc is printed alongside, so a failing call is
                    // visible too.
                    uint64_t h = Fnv(out.data(), out.size() * 2);
                    h = Fnv(in.data(), in.size() * 2, h);
                    std::printf("%s %s set%d pano%d rc=%d %016" PRIx64 "\n", k.name, f.name, set, panorama, rc, h);
                }
        }
    }
    // Leaves panorama mode off for the sections that follow.
    KQ_UI_SetPanoramaMode(0);
}

void SignedBlurs()
{
    for (const SFixture& f : kFixtures) {
        const std::vector<uint16_t> pic = kqtest::MakePicture(f.width, f.height, f.seed);
        // The first sample of each pixel is moved into the signed range, e.g. 1000 becomes -31768.
        std::vector<short> map((size_t)f.width * f.height);
        for (size_t i = 0; i < map.size(); ++i) map[i] = (short)((int)pic[i * 3] - 32768);
        // 24 lines per fixture. Radius 60 exceeds at least one side of every fixture except
        // 130x90.
        for (float radius : {1.0f, 4.0f, 9.0f, 60.0f})
            for (float passes : {1.0f, 2.0f, 3.0f})
                for (int wrap : {0, 1}) {
                    KQ_Params p = kqtest::DefaultParams();
                    p.p[0][0] = radius;
                    p.p[1][0] = passes;
                    std::vector<short> out(map.size(), 0x5A5A);
                    // Both variants get the same map and the same p[0][0]/p[1][0] slots; the
                    // printed label adds "Wrap" for the NoClip call.
                    const int rc = wrap ? KQ_BlurSignedShortBufferNoClip(f.width, f.height, map.data(), out.data(), 2, 2, &p)
                                        : KQ_BlurSignedShortBuffer(f.width, f.height, map.data(), out.data(), 2, 2, &p);
                    std::printf("SignedBlur%s %s r%g n%g rc=%d %016" PRIx64 "\n", wrap ? "Wrap" : "", f.name,
                                (double)radius, (double)passes, rc, Fnv(out.data(), out.size() * 2));
                }
        // Each radius works on a fresh copy of the map at 40% of the width and 60% of the height,
        // e.g. (0.4, 5.4) for 1x9.
        for (float radius : {1.0f, 3.0f, 20.0f}) {
            std::vector<short> m = map;
            KQ_UI_BrushSmooth(f.width, f.height, m.data(), (float)f.width * 0.4f, (float)f.height * 0.6f, radius);
            std::printf("BrushSmooth %s r%g %016" PRIx64 "\n", f.name, (double)radius, Fnv(m.data(), m.size() * 2));
        }
    }
}

void LevelSmoothing()
{
    for (const SFixture& f : kFixtures) {
        const std::vector<uint16_t> pic = kqtest::MakePicture(f.width, f.height, f.seed);
        // One byte per pixel. scratch is reused by every smoothing call on this fixture.
        std::vector<unsigned char> bitmap((size_t)f.width * f.height), scratch(bitmap.size());
        KQ_convertToMTB(pic.data(), bitmap.data(), f.width, f.height, nullptr, nullptr, nullptr);
        std::printf("MTB %s %016" PRIx64 "\n", f.name, Fnv(bitmap.data(), bitmap.size()));
        for (int radius : {1, 2, 3, 22, 40}) {
            // Both smoothing variants start from the same unsmoothed bitmap at each radius.
            std::vector<unsigned char> b = bitmap;
            KQ_smoothMTB(radius, f.width, f.height, b.data(), scratch.data());
            std::printf("smoothMTB %s r%d %016" PRIx64 "\n", f.name, radius, Fnv(b.data(), b.size()));
            b = bitmap;
            KQ_smoothMTBNxN(radius, f.width, f.height, b.data(), scratch.data());
            std::printf("smoothMTBNxN %s r%d %016" PRIx64 "\n", f.name, radius, Fnv(b.data(), b.size()));
        }
        std::vector<unsigned char> b = bitmap;
        KQ_smoothMTB4x4(f.width, f.height, b.data(), scratch.data());
        std::printf("smoothMTB4x4 %s %016" PRIx64 "\n", f.name, Fnv(b.data(), b.size()));
    }
}

void Conversions()
{
    for (const SFixture& f : kFixtures) {
        const std::vector<uint16_t> pic = kqtest::MakePicture(f.width, f.height, f.seed);
        // Copied so that pic stays untouched for the later conversions.
        std::vector<uint16_t> src = pic;
        FIBITMAP* rgbf = FreeImage_AllocateT(FIT_RGBF, f.width, f.height);
        KQ_own_FreeImage_torgbf(f.width, f.height, rgbf, src.data());
        // Only width * 12 bytes (three floats) per scanline are hashed, so pitch padding at the
        // end of each line is left out.
        uint64_t h = 1469598103934665603ull;
        for (int y = 0; y < f.height; ++y) h = Fnv(FreeImage_GetScanLine(rgbf, y), (size_t)f.width * 12, h);
        std::printf("torgbf %s %016" PRIx64 "\n", f.name, h);
        // Values above 1 exercise the range normalisation.
        for (int y = 0; y < f.height; ++y) {
            float* line = reinterpret_cast<float*>(FreeImage_GetScanLine(rgbf, y));
            for (int i = 0; i < f.width * 3; ++i) line[i] *= 1.0f + (float)((i + y) % 7);
        }
        // back is refilled before each conversion, so bytes left unwritten never carry over from
        // the previous one.
        std::vector<uint16_t> back(pic.size(), 0x5A5A);
        KQ_own_FreeImage_fromrgbf(f.width, f.height, rgbf, (int)FreeImage_GetPitch(rgbf), back.data());
        std::printf("fromrgbf %s %016" PRIx64 "\n", f.name, Fnv(back.data(), back.size() * 2));
        FreeImage_Unload(rgbf);

        // Each row of pic is copied as width * 6 bytes into the 16-bit RGB bitmap.
        FIBITMAP* rgb16 = FreeImage_AllocateT(FIT_RGB16, f.width, f.height);
        for (int y = 0; y < f.height; ++y)
            std::memcpy(FreeImage_GetScanLine(rgb16, y), pic.data() + (size_t)y * f.width * 3, (size_t)f.width * 6);
        std::fill(back.begin(), back.end(), 0x5A5A);
        KQ_own_FreeImage_fromrgb16(f.width, f.height, rgb16, (int)FreeImage_GetPitch(rgb16), back.data());
        std::printf("fromrgb16 %s %016" PRIx64 "\n", f.name, Fnv(back.data(), back.size() * 2));
        FreeImage_Unload(rgb16);

        // The 24-bit bitmap takes the high byte of each sample, e.g. 0x1234 becomes 0x12.
        FIBITMAP* bmp = FreeImage_Allocate(f.width, f.height, 24);
        for (int y = 0; y < f.height; ++y) {
            BYTE* line = FreeImage_GetScanLine(bmp, y);
            for (int i = 0; i < f.width * 3; ++i) line[i] = (BYTE)(pic[(size_t)y * f.width * 3 + i] >> 8);
        }
        std::fill(back.begin(), back.end(), 0x5A5A);
        KQ_own_FreeImage_frombitmap(f.width, f.height, bmp, (int)FreeImage_GetPitch(bmp), back.data());
        std::printf("frombitmap %s %016" PRIx64 "\n", f.name, Fnv(back.data(), back.size() * 2));
        FreeImage_Unload(bmp);
    }
}

void Curves()
{
    const float xs[6] = {0.0f, 0.15f, 0.4f, 0.55f, 0.8f, 1.0f};
    const float ys[6] = {0.05f, 0.3f, 0.35f, 0.7f, 0.85f, 1.2f};
    // Prefilled with -1 so entries the call leaves unwritten stay recognisable in the hash.
    std::vector<float> table(65537, -1.0f);
    KQ_cubicSplineTable(0, 65536, table.data(), xs[0], xs[1], xs[2], xs[3], xs[4], xs[5], ys[0], ys[1], ys[2],
                        ys[3], ys[4], ys[5]);
    std::printf("cubicSplineTable %016" PRIx64 "\n", Fnv(table.data(), table.size() * 4));
    std::vector<float> v;
    // 1021 points from -0.01 to 1.01, reaching past both ends of [0, 1], with three curve values
    // each, all hashed as one line.
    for (int i = -10; i <= 1010; ++i) {
        const float x = (float)i / 1000.0f;
        v.push_back(KQ_cubicSpline(x, xs[0], xs[1], xs[2], xs[3], xs[4], xs[5], ys[0], ys[1], ys[2], ys[3], ys[4], ys[5]));
        v.push_back(KQ_lagrangePolynom(x, xs[0], xs[1], xs[2], xs[3], xs[4], xs[5], ys[0], ys[1], ys[2], ys[3], ys[4], ys[5]));
        v.push_back(KQ_parabelPolynom(x, xs[0], xs[1], xs[2], xs[3], xs[4], xs[5], ys[0], ys[1], ys[2], ys[3], ys[4], ys[5]));
    }
    std::printf("curves %016" PRIx64 "\n", Fnv(v.data(), v.size() * 4));
}

}  // namespace

int main()
{
    // FreeImage is initialised before every section, as Conversions allocates its bitmaps. The
    // sections run in a fixed order so the printed lines line up for diff.
    FreeImage_Initialise(FALSE);
    kqtest::InitLibrary();
    Registry();
    SignedBlurs();
    LevelSmoothing();
    Conversions();
    Curves();
    FreeImage_DeInitialise();
    return 0;
}
