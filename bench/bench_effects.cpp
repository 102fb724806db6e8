// Lens and light effects, generated overlays and grain, and texture filters on a 24 MP
// picture at their catalogue defaults, beside a plain per-pixel pass over the same bytes.
// The texture kernels read the generated effect textures.
#include <benchmark/benchmark.h>

#include <cstring>
#include <vector>

#include "calc/KQ_calc.h"
#include "kernels/kernels.h"
#include "testutil.h"
#include "textureloader.h"

namespace {

// 6000 x 4000 is 24 million pixels, the 24 that the ms/MP counters divide by.
constexpr int kWidth = 6000, kHeight = 4000;
using Entry = int (*)(int, int, unsigned short*, unsigned short*, int, int, KQ_Params*);

const std::vector<uint16_t>& Picture24MP()
{
    // Built on the first call and shared by every benchmark, so the picture is generated once per
    // process.
    static std::vector<uint16_t> pic = kqtest::MakePicture(kWidth, kHeight, 5);
    return pic;
}

void Setup()
{
    kqtest::InitLibrary();
    static bool loaded = false;
    // Textures load at most once per process; if the loader does not report 24, the flag stays
    // false and the next Setup tries again.
    if (!loaded) loaded = kqtest::LoadAllTextures(BRIVANTO_TEXTURE_DIR) == 24;
}

// Kept at namespace scope so that the pointer passed as taskvalues stays valid while the row pass
// runs.
struct PlainValues {
    const uint16_t* src;
    uint16_t* dst;
    int width;
} s_plain;

void KQ_Task_plainPass(TaskFuncParams t)
{
    const PlainValues* v = static_cast<const PlainValues*>(t.taskvalues);
    // Rows map to sample offsets at three samples per pixel: rows 10 to 20 at width 6000 cover
    // samples 180000 up to 360000.
    const size_t a = (size_t)t.first * v->width * 3, b = (size_t)t.end * v->width * 3;
    for (size_t i = a; i < b; ++i) v->dst[i] = (uint16_t)(65535 - v->src[i]);
}

void BM_PlainPass(benchmark::State& state)
{
    Setup();
    kqtest::ThreadCountGuard guard((int)state.range(0));
    // The source is a copy of the shared picture, and dst is a separate buffer, so the pass never
    // writes into the picture that the kernels start from.
    std::vector<uint16_t> src = Picture24MP(), dst(src.size());
    s_plain = {src.data(), dst.data(), kWidth};
    for (auto _ : state) {
        KQ_RunRowPass(KQ_Task_plainPass, TaskFuncParams{0, 0, nullptr, &s_plain}, kHeight);
        benchmark::DoNotOptimize(dst.data());
    }
}

// Six curve points at x = 0, 0.2 … 1.0, all at 1.0; for example, slot[4] is 0.4 and slot[5] is 1.
void Flat(float* slot)
{
    for (int i = 0; i < 6; ++i) {
        slot[2 * i] = 0.2f * (float)i;
        slot[2 * i + 1] = 1.0f;
    }
}

// Catalogue defaults of each kernel's controls.
KQ_Params Defaults(const char* name)
{
    KQ_Params p = kqtest::DefaultParams();
    auto is = [&](const char* n) { return std::strcmp(name, n) == 0; };
    if (is("LensFlare")) {
        p.p[0][0] = 0.25f; p.p[1][0] = 0.5f; p.p[2][0] = 0.75f; p.p[2][1] = 0.35f;
    } else if (is("Regenbogen")) {
        p.p[0][0] = 0.5f; p.p[1][0] = 0.5f; p.p[2][0] = 0.4f; p.p[3][0] = 0.1f; p.p[4][0] = 0.9f;
        p.p[5][0] = 0.5f; p.p[5][1] = 0.5f;
    } else if (is("Bubble")) {
        p.p[0][0] = 0.25f; p.p[1][0] = 0.5f; p.p[2][0] = 0.65f; p.p[2][1] = 0.35f;
    } else if (is("WaveDistort")) {
        p.p[0][0] = 0.3f; p.p[1][0] = 0.3f; p.p[2][0] = 0.3f; p.p[3][0] = 0.3f; p.p[4][0] = 0.0f;
        Flat(p.p[5]);
    } else if (is("Stars")) {
        p.p[0][0] = 0.15f; p.p[1][0] = 0.35f; p.p[2][0] = 0.5f; p.p[3][0] = 0.5f; p.p[3][1] = 0.5f;
        p.p[4][2] = 0.2f; p.p[4][3] = 0.3f; p.p[4][4] = 0.5f;
    } else if (is("Rain")) {
        p.p[0][0] = 0.495f; p.p[1][0] = 0.4f; p.p[2][0] = 0.39f; p.p[3][0] = 0.5f;
    } else if (is("Moon")) {
        p.p[0][0] = 0.2f; p.p[1][0] = 0.5f; p.p[2][0] = 0.8f; p.p[3][0] = 0.25f; p.p[4][0] = 0.2f;
        p.p[5][0] = 0.5f; p.p[5][1] = 0.2f;
    } else if (is("AddGrain")) {
        p.p[0][0] = 0.5f; p.p[1][0] = 0.1f;
        Flat(p.p[2]);
    } else if (is("Cubify")) {
        p.p[0][0] = 0.43f; p.p[1][0] = 0.0f; p.p[2][0] = 0.125f;
        Flat(p.p[3]);
    } else {  // the structures
        p.p[0][0] = 0.0f; p.p[1][0] = 0.1f; p.p[2][0] = 0.5f; p.p[3][0] = 0.25f;
        p.p[3][2] = p.p[3][3] = p.p[3][4] = 1.0f;
    }
    return p;
}

// In place on a fresh copy each iteration (the copy is not timed), as the chain runs it.
void Run(benchmark::State& state, Entry f, const char* name)
{
    Setup();
    kqtest::ThreadCountGuard guard((int)state.range(0));
    std::vector<uint16_t> pic(Picture24MP().size());
    const KQ_Params params = Defaults(name);
    {
        std::memcpy(pic.data(), Picture24MP().data(), pic.size() * 2);
        KQ_Params p = params;
        // Only this untimed first run's return value is checked; the timed runs ignore it.
        if (f(kWidth, kHeight, pic.data(), pic.data(), 6, 6, &p) != 0) state.SkipWithError("kernel failed");
    }
    for (auto _ : state) {
        state.PauseTiming();
        // The kernel writes in place, so each iteration restores the source, and the timer is
        // paused so that only the kernel counts; the parameters are copied too because the kernel
        // gets a non-const pointer.
        std::memcpy(pic.data(), Picture24MP().data(), pic.size() * 2);
        KQ_Params p = params;
        state.ResumeTiming();
        f(kWidth, kHeight, pic.data(), pic.data(), 6, 6, &p);
        benchmark::DoNotOptimize(pic.data());
    }
    // A rate of 0.024 × iterations over the elapsed seconds, inverted, gives milliseconds per
    // megapixel: at 480 ms an iteration, 0.48 / 0.024 = 20.
    state.counters["ms/MP"] = benchmark::Counter(24.0 / 1000.0 * (double)state.iterations(),
                                                 benchmark::Counter::kIsRate | benchmark::Counter::kInvert);
}

// Each use defines BM_word, which runs KQ_calcPixel word under its own name for the Defaults
// lookup, with one and eight threads and three timed iterations.
#define EFFECT(word)                                                                       \
    void BM_##word(benchmark::State& state) { Run(state, KQ_calcPixel##word, #word); }     \
    BENCHMARK(BM_##word)->Arg(1)->Arg(8)->Unit(benchmark::kMillisecond)->UseRealTime()->Iterations(3)

EFFECT(LensFlare);
EFFECT(Regenbogen);
EFFECT(Bubble);
EFFECT(WaveDistort);
EFFECT(Stars);
EFFECT(Rain);
EFFECT(Moon);
EFFECT(AddGrain);
EFFECT(Cubify);
EFFECT(StructureCloth);
EFFECT(StructureCrack);
EFFECT(StructurePaper);

}  // namespace

// The plain pass gets five iterations at one and eight threads, the same thread counts as the
// effects beside it.
BENCHMARK(BM_PlainPass)->Arg(1)->Arg(8)->Unit(benchmark::kMillisecond)->UseRealTime()->Iterations(5);

BENCHMARK_MAIN();
