// Prints one line per registered kernel, picture, parameter set and thread count with an
// FNV-1a 64-bit hash of the bytes the kernel wrote (destination, then source, which an
// in-place kernel may have touched). Two builds that print the same lines compute the same
// bytes; a refactoring of the kernels keeps the output of the build before it:
//
//   kernel_hashes > before.txt   ...change...   kernel_hashes > after.txt && diff before.txt after.txt
//
// Every row of the registry is walked through its own facts (entry, bytes a pixel, radius
// rule); a row that cannot run on the processor gets a line that says why.
#include <cinttypes>
#include <cstdio>
#include <cstring>
#include <vector>

#include "calc/KQ_calc.h"
#include "kernels/KQ_calccl.h"
#include "kernels/openclmanager.h"
#include "testutil.h"
#include "textureloader.h"

namespace {

uint64_t Fnv(const void* data, size_t bytes, uint64_t h = 1469598103934665603ull)
{
    const unsigned char* p = static_cast<const unsigned char*>(data);
    for (size_t i = 0; i < bytes; ++i) h = (h ^ p[i]) * 1099511628211ull;
    return h;
}

struct SPicture {
    const char* name;
    int width, height;
    uint32_t seed;
};

// A large picture whose rows split unevenly among 8 tasks, and a small odd one.
const SPicture kPictures[] = {{"1500x1000", 1500, 1000, 11}, {"37x23", 37, 23, 3}};

// "default": sliders in the middle, curves on the diagonal, a modest preview scale.
// "moved": every slider, knot and colour moved off its neutral value.
KQ_Params Parameters(bool moved)
{
    KQ_Params p = kqtest::DefaultParams();
    for (int i = 0; i < 9; ++i) {
        for (int j = 0; j < 16; ++j) p.p[i][j] = moved ? 0.31f + 0.041f * (float)i + 0.017f * (float)j : 0.5f;
        for (int k = 0; k < 6; ++k) {
            p.p[i][2 + 2 * k] = 0.2f * (float)k;
            p.p[i][3 + 2 * k] = moved ? 0.12f + 0.15f * (float)k - 0.01f * (float)i : 0.2f * (float)k;
        }
        p.p[i][0] = moved ? 0.7f - 0.05f * (float)i : 0.5f;
    }
    p.lummin = moved ? 0.12f : 0.0f;
    p.lummax = moved ? 0.83f : 1.0f;
    p.previewscalingfactor = moved ? 0.04f : 0.06f;
    return p;
}

// The map blur reads p[0][0] as a radius in pixels and p[1][0] as a pass count.
void MapBlurParameters(KQ_Params& p, bool moved)
{
    p.p[0][0] = moved ? 9.0f : 4.0f;
    p.p[1][0] = moved ? 3.0f : 2.0f;
}

// The neighbourhood outline the execution front hands a processor kernel.
void Outline(const char* name, KQ_Params& p)
{
    int kh = (int)((float)KQ_UI_getKernelSize(name, &p) * p.unit_kernel_multiplier);
    if (kh < 1) kh = 1;
    if (kh > 500) kh = 500;
    OpenCLManager::getInstance()->setKernelSuperquadricTable(kh, &p);
    for (int i = kh + 1; i <= 500; ++i) p.lx[500 + i] = p.lx[500 - i] = 0;
}

// A map source (2 bytes a pixel) from the picture's green channel.
std::vector<uint16_t> AsMap(const std::vector<uint16_t>& pic)
{
    std::vector<uint16_t> map(pic.size() / 3);
    for (size_t i = 0; i < map.size(); ++i) map[i] = pic[i * 3 + 1];
    return map;
}

}  // namespace

int main()
{
    kqtest::InitLibrary(8);
    KQ_UI_SetShowExexcuteKernelOutput(0);
    const int textures = kqtest::LoadAllTextures(BRIVANTO_TEXTURE_DIR);
    std::printf("# textures loaded: %d\n", textures);

    for (int i = 0; i < KQ_KernelCount(); ++i) {
        const KQ_KernelInfo& k = *KQ_KernelAt(i);
        if (!k.entry) {
            std::printf("%s skipped: no processor entry (%s)\n", k.name,
                        (k.flags & KQ_KF_OPENCL_ONLY) ? "runs only on an OpenCL device" : "not built");
            continue;
        }
        const bool mapBlur = std::strcmp(k.name, "KQ_calcPixelHDRlinBlurHorVer") == 0;
        for (const SPicture& pic : kPictures) {
            const std::vector<uint16_t> rgb = kqtest::MakePicture(pic.width, pic.height, pic.seed);
            const std::vector<uint16_t> source = k.srcBpp == 2 ? AsMap(rgb) : rgb;
            const size_t outValues = (size_t)pic.width * pic.height * (size_t)(k.dstBpp / 2);
            for (int moved = 0; moved < 2; ++moved)
                for (int threads : {1, 8}) {
                    kqtest::ThreadCountGuard guard(threads);
                    KQ_UI_SetRandomSeed(2134756169);
                    KQ_Params p = Parameters(moved != 0);
                    if (mapBlur) MapBlurParameters(p, moved != 0);
                    Outline(k.name, p);
                    std::vector<uint16_t> in = source;
                    std::vector<uint16_t> out(outValues, 0x5A5A);
                    const int rc = KQ_UI_executeKernel(k.name, pic.width, pic.height, in.data(), out.data(), k.srcBpp,
                                                       k.dstBpp, &p, -1, 0.0f, 0.0f);
                    const uint64_t h = Fnv(in.data(), in.size() * 2, Fnv(out.data(), out.size() * 2));
                    std::printf("%s %s %s t%d rc=%d %016" PRIx64 "\n", k.name, pic.name,
                                moved ? "moved" : "default", threads, rc, h);
                    std::fflush(stdout);
                }
        }
    }
    return 0;
}
