// Filter kernels on a 24 MP picture: the black and white point (a per-pixel table lookup),
// the result denoising, the hot-pixel median and sharpening, beside a plain per-pixel pass
// over the same bytes through the row-task pool; and every offered smoothing, blur,
// geometry, frame and painting filter, and every offered light, monochrome, white-balance,
// hue and colour-effect filter, at its catalogue defaults.
//
// The plain pass is 65535 - v over the picture's 144 MB, from the source into a second
// buffer, split into rows over the pool like a kernel. The colour rows run in place and carry
// "x_plain": their fastest run over the fastest plain pass with the same thread count (the
// in-place Negative, the same arithmetic, runs at about 0.7 of it). Two floors carry the same
// column: BM_FloorUnitRoundTrip (the channels through the unit conversion only) and
// BM_FloorTableRead (the same with one read of a 65536-entry table per pixel).
#include <benchmark/benchmark.h>

#include <QThreadPool>

#include <algorithm>
#include <chrono>
#include <cmath>
#include <map>
#include <cstdio>
#include <cstring>
#include <vector>

#include "calc/KQ_calc.h"
#include "kernels/KQ_calccl.h"
#include "kernels/colorpixel.h"
#include "kernels/kernels.h"
#include "kernels/openclmanager.h"
#include "testutil.h"

namespace {

constexpr int kWidth = 6000, kHeight = 4000;

const std::vector<uint16_t>& Picture24MP()
{
    static std::vector<uint16_t> pic = kqtest::MakePicture(kWidth, kHeight, 5);
    return pic;
}

struct PlainValues {
    const uint16_t* src;
    uint16_t* dst;
    int width;
};
PlainValues s_plain;

void KQ_Task_plainPass(TaskFuncParams t)
{
    const PlainValues* v = static_cast<const PlainValues*>(t.taskvalues);
    size_t a = (size_t)t.first * v->width * 3, b = (size_t)t.end * v->width * 3;
    for (size_t i = a; i < b; ++i) v->dst[i] = (uint16_t)(65535 - v->src[i]);
}

void BM_PlainPass(benchmark::State& state)
{
    kqtest::InitLibrary();
    kqtest::ThreadCountGuard guard((int)state.range(0));
    std::vector<uint16_t> src = Picture24MP(), dst(src.size());
    s_plain = {src.data(), dst.data(), kWidth};
    for (auto _ : state) {
        KQ_RunRowPass(KQ_Task_plainPass, TaskFuncParams{0, 0, nullptr, &s_plain}, kHeight);
        benchmark::DoNotOptimize(dst.data());
    }
    state.SetBytesProcessed(state.iterations() * (int64_t)src.size() * 2);
    state.counters["ms/MP"] = benchmark::Counter(24.0 / 1000.0 * state.iterations(),
                                                 benchmark::Counter::kIsRate | benchmark::Counter::kInvert);
}

KQ_Params BenchParams()
{
    KQ_Params p = kqtest::DefaultParams();
    for (int i = 499; i <= 501; ++i) p.lx[i] = 1;
    const float xs[6] = {0, 0.2f, 0.4f, 0.6f, 0.8f, 1};
    for (int i = 0; i < 6; ++i) {
        p.p[1][2 * i] = xs[i];
        p.p[1][2 * i + 1] = 1.0f;
    }
    p.p[2][1] = 100.0f;
    return p;
}

// Fastest of a few plain passes with the given thread count, in seconds (kept per count), as
// the yardstick of the colour rows' "x_plain" column.
double PlainPassSeconds(int threads)
{
    static std::map<int, double> s_best;
    auto it = s_best.find(threads);
    if (it != s_best.end()) return it->second;
    kqtest::ThreadCountGuard guard(threads);
    std::vector<uint16_t> src = Picture24MP(), dst(src.size());
    s_plain = {src.data(), dst.data(), kWidth};
    double best = 1e9;
    for (int i = 0; i < 6; ++i) {
        const auto t0 = std::chrono::steady_clock::now();
        KQ_RunRowPass(KQ_Task_plainPass, TaskFuncParams{0, 0, nullptr, &s_plain}, kHeight);
        const double s = std::chrono::duration<double>(std::chrono::steady_clock::now() - t0).count();
        if (i > 0) best = std::min(best, s);  // the first run touches dst's pages
    }
    return s_best[threads] = best;
}

// Runs an entry in place on a fresh copy each iteration (the copy is not timed). Returns the
// fastest iteration's wall time in seconds.
double RunInPlace(benchmark::State& state, int (*f)(int, int, unsigned short*, unsigned short*, int, int, KQ_Params*),
                  KQ_Params params, bool panorama)
{
    kqtest::InitLibrary();
    kqtest::ThreadCountGuard guard((int)state.range(0));
    std::vector<uint16_t> pic(Picture24MP().size());
    const int oldPano = KQ_UI_GetPanoramaMode();
    KQ_UI_SetPanoramaMode(panorama ? 1 : 0);
    {
        // Untimed first run: the scratch buffer's pages are touched once, as in a session.
        std::memcpy(pic.data(), Picture24MP().data(), pic.size() * 2);
        KQ_Params p = params;
        f(kWidth, kHeight, pic.data(), pic.data(), 6, 6, &p);
    }
    double best = 1e9;
    for (auto _ : state) {
        state.PauseTiming();
        std::memcpy(pic.data(), Picture24MP().data(), pic.size() * 2);
        KQ_Params p = params;
        state.ResumeTiming();
        const auto t0 = std::chrono::steady_clock::now();
        f(kWidth, kHeight, pic.data(), pic.data(), 6, 6, &p);
        benchmark::DoNotOptimize(pic.data());
        best = std::min(best, std::chrono::duration<double>(std::chrono::steady_clock::now() - t0).count());
    }
    KQ_UI_SetPanoramaMode(oldPano);
    state.SetBytesProcessed(state.iterations() * (int64_t)pic.size() * 2);
    state.counters["ms/MP"] = benchmark::Counter(24.0 / 1000.0 * state.iterations(),
                                                 benchmark::Counter::kIsRate | benchmark::Counter::kInvert);
    return best;
}

void BM_bwpoint(benchmark::State& state)
{
    KQ_Params p = BenchParams();
    p.lummin = 0.05f;
    p.lummax = 0.9f;
    RunInPlace(state, KQ_calcPixelbwpoint, p, false);
}

void BM_DeNoiseMinMax(benchmark::State& state)
{
    KQ_Params p = BenchParams();
    p.p[0][0] = 0.5f;
    RunInPlace(state, KQ_calcPixelDeNoiseMinMax, p, false);
}

void BM_HotPixelMedian(benchmark::State& state)
{
    KQ_Params p = BenchParams();
    p.p[0][0] = 1.0f;
    RunInPlace(state, KQ_calcPixelDeNoiseMedian, p, true);
}

void BM_Sharpen(benchmark::State& state)
{
    KQ_Params p = BenchParams();
    p.p[0][0] = 1.0f;
    RunInPlace(state, KQ_calcPixelSharpen, p, false);
}


// Catalogue defaults of the offered filters, at full size; the row half-widths are the ones the
// execution front writes for the kernel's registry radius.
struct SOffered {
    const char* name;
    void (*set)(KQ_Params&);
};

void Curve1(float* slot)
{
    const float xs[6] = {0, 0.2f, 0.4f, 0.6f, 0.8f, 1};
    for (int i = 0; i < 6; ++i) {
        slot[2 * i] = xs[i];
        slot[2 * i + 1] = 1.0f;
    }
}
void Col(float* slot, float r, float g, float b)
{
    slot[2] = r;
    slot[3] = g;
    slot[4] = b;
}

const SOffered kOffered[] = {
    {"KQ_calcPixelSkySmooth", [](KQ_Params& p) { p.p[0][0] = 0.25f; p.p[1][0] = 0.5f; Col(p.p[2], 0.39f, 0.5f, 0.74f); }},
    {"KQ_calcPixelRotate", [](KQ_Params& p) { p.p[0][0] = 0.5f; p.p[1][0] = 0.5f; p.p[3][0] = p.p[3][1] = 0.5f; }},
    {"KQ_calcPixelLensCorrection", [](KQ_Params& p) { p.p[0][0] = 0.2f; p.p[1][0] = p.p[1][1] = 0.5f; }},
    {"KQ_calcPixelAirbag", [](KQ_Params& p) { p.p[0][0] = 0.25f; p.p[2][0] = p.p[2][1] = 0.5f; }},
    {"KQ_calcPixelImageBloom", [](KQ_Params& p) { p.p[0][0] = 0.5f; p.p[1][0] = 0.5f; p.p[2][0] = 0.387097f; Curve1(p.p[3]); }},
    {"KQ_calcPixelImageSmooth", [](KQ_Params& p) { p.p[0][0] = 0.5f; p.p[1][0] = 0.25f; Curve1(p.p[2]); }},
    {"KQ_calcPixelColorSmooth", [](KQ_Params& p) { p.p[0][0] = 0.5f; p.p[1][0] = 0.5f; Col(p.p[2], 1, 1, 1); }},
    {"KQ_calcPixelFocus", [](KQ_Params& p) { p.p[0][0] = 0.75f; p.p[1][0] = 0.5f; p.p[2][0] = p.p[2][1] = 0.5f; }},
    {"KQ_calcPixelWaxPaint", [](KQ_Params& p) { p.p[0][0] = 0.5f; p.p[1][0] = 0.5f; p.p[2][0] = p.p[2][1] = 0.4f; }},
    {"KQ_calcPixelComicPaint", [](KQ_Params& p) {
         p.p[0][0] = 1.0f; p.p[1][0] = 0.4f; p.p[2][0] = 0.15f; p.p[3][0] = 0.48f; Col(p.p[4], 0.01f, 0.01f, 0.01f); }},
    {"KQ_calcPixelPencilPaint", [](KQ_Params& p) { p.p[0][0] = 0.75f; p.p[1][0] = 0.5f; Curve1(p.p[2]); }},
    {"KQ_calcPixelTiltShift", [](KQ_Params& p) {
         p.p[0][0] = 0.35f; p.p[1][0] = 0.5f; p.p[2][0] = 0.5f;
         p.p[3][0] = 0.1f; p.p[3][1] = 0.4f; p.p[3][2] = 0.9f; p.p[3][3] = 0.6f; }},
    {"KQ_calcPixelBorder", [](KQ_Params& p) { p.p[0][0] = 0.6f; p.p[1][0] = 0.2f; Col(p.p[2], 0.1f, 0.1f, 0.1f); }},
};

void BM_Offered(benchmark::State& state, const SOffered* k)
{
    KQ_Params p = kqtest::DefaultParams();
    k->set(p);
    const int ks = KQ_UI_getKernelSize(k->name, &p);
    int kh = (int)((float)ks * p.unit_kernel_multiplier);
    if (kh < 1) kh = 1;
    for (int i = 0; i <= kh && kh <= 500; ++i) {
        int d = (int)(powf(1.0f - powf((float)i / (float)kh, 2.0f / p.kernel_exponent), p.kernel_exponent * 0.5f) * (float)kh);
        if (d % 2 == 0) d += 1;
        p.lx[500 + i] = p.lx[500 - i] = d > 500 ? 499 : d;
    }
    RunInPlace(state, KQ_FindKernel(k->name)->entry, p, false);
}

const bool s_bOfferedRegistered = [] {
    for (const SOffered& k : kOffered)
        benchmark::RegisterBenchmark(k.name + 12, BM_Offered, &k)
            ->Arg(8)
            ->Unit(benchmark::kMillisecond)
            ->UseRealTime()
            ->Iterations(3);
    return true;
}();

// Light, monochrome, white-balance, hue and colour-effect filters.
namespace colour {

// --- the offered colour and exposure filters at their catalogue defaults --------------------

void Flat(float* slot)
{
    for (int i = 0; i < 6; ++i) {
        slot[2 * i] = 0.2f * (float)i;
        slot[2 * i + 1] = 1.0f;
    }
}

void Colour(float* slot, float r, float g, float b)
{
    slot[2] = r;
    slot[3] = g;
    slot[4] = b;
}

struct SOffered {
    const char* word;
    int (*f)(int, int, unsigned short*, unsigned short*, int, int, KQ_Params*);
    void (*defaults)(KQ_Params&);
    bool neighbourhood;  // seconds a run: a few iterations only
};

const SOffered kOffered[] = {
    {"LightShadow", KQ_calcPixelLightShadow, [](KQ_Params& p) { p.p[0][0] = 1.0f; p.p[2][0] = p.p[3][0] = 0.5f; }, false},
    {"Vignette", KQ_calcPixelVignette,
     [](KQ_Params& p) {
         p.p[0][0] = 0.45f; p.p[1][0] = 0.1f; p.p[2][0] = 0.5f; p.p[3][0] = p.p[3][1] = 0.5f; Colour(p.p[4], 1, 1, 1);
     },
     false},
    {"Greyscale", KQ_calcPixelGreyscale, [](KQ_Params& p) { for (int i = 0; i < 6; ++i) p.p[i][0] = 0.5f; }, false},
    {"BleachBypass", KQ_calcPixelBleachBypass, [](KQ_Params& p) { p.p[0][0] = 0.25f; p.p[1][0] = 0.5f; Flat(p.p[2]); }, false},
    {"VeilingGlare", KQ_calcPixelVeilingGlare, [](KQ_Params& p) { p.p[0][0] = 0.75f; p.p[1][0] = 0.6f; Flat(p.p[2]); }, true},
    {"LocalWhitebalance", KQ_calcPixelLocalWhitebalance, [](KQ_Params& p) { p.p[0][0] = 0.5f; p.p[1][0] = 0.5f; }, true},
    {"ChromaticAberration", KQ_calcPixelChromaticAberration, [](KQ_Params& p) { p.p[0][0] = 0.6f; p.p[1][0] = 0.5f; }, true},
    {"ColorIntensity", KQ_calcPixelColorIntensity, [](KQ_Params& p) { p.p[0][0] = 0.625f; Flat(p.p[1]); }, false},
    {"ColorTemperature", KQ_calcPixelColorTemperature, [](KQ_Params& p) { p.p[0][0] = 0.353851852f; Flat(p.p[1]); }, false},
    {"ColorTint", KQ_calcPixelColorTint, [](KQ_Params& p) { p.p[0][0] = 0.1f; Flat(p.p[1]); }, false},
    {"HSL", KQ_calcPixelHSL, [](KQ_Params& p) { p.p[0][0] = p.p[1][0] = p.p[2][0] = 0.5f; Flat(p.p[3]); }, false},
    {"ColorLightShadow", KQ_calcPixelColorLightShadow, [](KQ_Params& p) { p.p[0][0] = p.p[1][0] = 0.5f; }, false},
    {"Negative", KQ_calcPixelNegative, [](KQ_Params&) {}, false},
    {"Whitebalance", KQ_calcPixelWhitebalance, [](KQ_Params& p) { Colour(p.p[0], 1, 1, 1); }, false},
    {"ColorBalance", KQ_calcPixelColorBalance, [](KQ_Params& p) { p.p[0][0] = p.p[1][0] = p.p[2][0] = 0.5f; }, false},
    {"AddReflector", KQ_calcPixelAddReflector,
     [](KQ_Params& p) { p.p[0][0] = p.p[0][1] = 0.25f; Colour(p.p[1], 0.9f, 0.9f, 0.6f); }, true},
    {"Sepia", KQ_calcPixelSepia, [](KQ_Params& p) { Flat(p.p[0]); Colour(p.p[1], 0.9f, 0.8f, 0.6f); }, false},
    {"ColorPalette", KQ_calcPixelColorPalette, [](KQ_Params& p) { for (int i = 0; i < 8; ++i) p.p[i][0] = 0.5f; }, false},
    {"Posterize", KQ_calcPixelPosterize, [](KQ_Params& p) { p.p[0][0] = 0.48f; }, false},
    {"UnderWater", KQ_calcPixelUnderWater, [](KQ_Params& p) { p.p[0][0] = 0.3f; }, false},
    {"SinCity", KQ_calcPixelSinCity, [](KQ_Params& p) { Flat(p.p[0]); Colour(p.p[1], 0.43f, 0.2f, 0.2f); }, false},
    {"InvSinCity", KQ_calcPixelInvSinCity, [](KQ_Params& p) { Flat(p.p[0]); Colour(p.p[1], 0.43f, 0.2f, 0.2f); }, false},
};

// Catalogue defaults with the row half-widths the execution front writes for the kernel.
KQ_Params OfferedParams(const SOffered& k)
{
    KQ_Params p = kqtest::DefaultParams();
    k.defaults(p);
    const std::string name = std::string("KQ_calcPixel") + k.word;
    int kh = (int)((float)KQ_UI_getKernelSize(name.c_str(), &p) * p.unit_kernel_multiplier);
    if (kh < 1) kh = 1;
    OpenCLManager::getInstance()->setKernelSuperquadricTable(std::min(kh, 500), &p);
    return p;
}

const int s_offeredRegistered = [] {
    for (const SOffered& k : kOffered) {
        auto* b = benchmark::RegisterBenchmark((std::string("BM_") + k.word).c_str(), [&k](benchmark::State& state) {
            kqtest::InitLibrary();
            const int threads = (int)state.range(0);
            const double plain = PlainPassSeconds(threads);
            const double best = RunInPlace(state, k.f, OfferedParams(k), false);
            // Fastest run over the fastest plain pass with as many threads: the goal's ratio.
            state.counters["x_plain"] = best / plain;
        });
        if (k.neighbourhood) b->Iterations(2);
        else b->Arg(1);
        b->Arg(8)->Unit(benchmark::kMillisecond)->MeasureProcessCPUTime()->UseRealTime();
    }
    return 0;
}();

// Two floors of a colour row beside the plain pass, run like the rows (in place, chunked, over
// the pool): the channels through the frame's unit conversion and nothing else, and the same
// with one read of a 65536-entry table per pixel at its luminance, the form of the table rows.
// A row's formula costs at least the floor of its form.
float s_floorTable[65536];

KQ_ROW_VARIANTS void UnitRoundTripRow(const uint16_t* s, uint16_t* d, size_t n)
{
#pragma GCC ivdep
    for (size_t i = 0; i < 3 * n; ++i) d[i] = KQFilter::WriteUnit(KQFilter::ReadUnit(s[i]));
}

KQ_ROW_VARIANTS void TableReadRow(const uint16_t* s, uint16_t* d, size_t n, KQFilter::SLumWeights lw)
{
#pragma GCC ivdep
    for (size_t x = 0; x < n; ++x) {
        const float w = s_floorTable[KQFilter::Lum14(lw, s + 3 * x) & 0xFFFF];
        const float r = KQFilter::ReadUnit(s[3 * x]), g = KQFilter::ReadUnit(s[3 * x + 1]),
                    b = KQFilter::ReadUnit(s[3 * x + 2]);
        d[3 * x] = KQFilter::WriteUnit(r * w);
        d[3 * x + 1] = KQFilter::WriteUnit(g * w);
        d[3 * x + 2] = KQFilter::WriteUnit(b * w);
    }
}

void KQ_Task_unitRoundTrip(TaskFuncParams t)
{
    KQColor::ChunkRowsInPlace(t, [](const uint16_t* s, uint16_t* d, size_t n) { UnitRoundTripRow(s, d, n); });
}

void KQ_Task_tableRead(TaskFuncParams t)
{
    const KQFilter::SLumWeights lw = KQFilter::LumWeights(t.params, 16384.0f);
    KQColor::ChunkRowsInPlace(t, [&](const uint16_t* s, uint16_t* d, size_t n) { TableReadRow(s, d, n, lw); });
}

template <void (*Task)(TaskFuncParams)>
int FloorEntry(int sizex, int sizey, unsigned short* source, unsigned short* destination, int, int, KQ_Params* params)
{
    KQColor::SetPicture(sizex, sizey, source, destination);
    KQColor::RunPixels(Task, params, sizey, 8);
    return 0;
}

template <void (*Task)(TaskFuncParams)>
void BM_Floor(benchmark::State& state)
{
    kqtest::InitLibrary();
    for (int i = 0; i < 65536; ++i) s_floorTable[i] = 0.5f + 0.5f * (float)((i * 7919) & 1023) / 1023.0f;
    const double plain = PlainPassSeconds((int)state.range(0));
    state.counters["x_plain"] = RunInPlace(state, FloorEntry<Task>, kqtest::DefaultParams(), false) / plain;
}

const int s_floorsRegistered = [] {
    for (auto* b : {benchmark::RegisterBenchmark("BM_FloorUnitRoundTrip", BM_Floor<KQ_Task_unitRoundTrip>),
                    benchmark::RegisterBenchmark("BM_FloorTableRead", BM_Floor<KQ_Task_tableRead>)})
        b->Arg(1)->Arg(8)->Unit(benchmark::kMillisecond)->MeasureProcessCPUTime()->UseRealTime();
    return 0;
}();

// Hashes of every offered colour filter's 24 MP result at its defaults and at four other sets of
// slider values, with one and with eight threads: two builds that print the same lines write
// the same bytes (bench_filters --hashes [Word ...]).
uint64_t Fnv(const uint16_t* data, size_t n)
{
    const unsigned char* b = reinterpret_cast<const unsigned char*>(data);
    uint64_t h = 1469598103934665603ull;
    for (size_t i = 0; i < n * 2; ++i) h = (h ^ b[i]) * 1099511628211ull;
    return h;
}

int PrintHashes(int argc, char** argv)
{
    // Filter words after --hashes restrict the list.
    auto wanted = [&](const char* word) {
        if (argc == 0) return true;
        for (int i = 0; i < argc; ++i)
            if (std::strcmp(argv[i], word) == 0) return true;
        return false;
    };
    kqtest::InitLibrary();
    const int oldPano = KQ_UI_GetPanoramaMode();
    KQ_UI_SetPanoramaMode(0);
    std::vector<uint16_t> pic(Picture24MP().size());
    for (const SOffered& k : kOffered)
        for (int set = 0; wanted(k.word) && set < 5; ++set)
            for (int threads : {1, 8}) {
                kqtest::ThreadCountGuard guard(threads);
                KQ_Params p = OfferedParams(k);
                // Second set: every slider's first value moved towards one end.
                if (set == 1)
                    for (int i = 0; i < 8; ++i) p.p[i][0] = 0.15f + 0.8f * p.p[i][0];
                // Third and fourth: every slider apart from its neighbours, so that formulas
                // with several weights (palette, sectors) have none of them neutral.
                if (set == 2 || set == 3)
                    for (int i = 0; i < 8; ++i) p.p[i][0] = set == 2 ? 0.05f + 0.12f * (float)i : 0.93f - 0.11f * (float)i;
                // Fifth: the defaults with every curve rising from 0.2 to 0.85 (no flat mask).
                if (set == 4)
                    for (int i = 0; i < 8; ++i)
                        for (int j = 1; j < 12; j += 2) p.p[i][j] = 0.2f + 0.13f * (float)(j / 2);
                std::memcpy(pic.data(), Picture24MP().data(), pic.size() * 2);
                k.f(kWidth, kHeight, pic.data(), pic.data(), 6, 6, &p);
                std::printf("%-20s set %d threads %d %016llx\n", k.word, set, threads,
                            (unsigned long long)Fnv(pic.data(), pic.size()));
            }
    KQ_UI_SetPanoramaMode(oldPano);
    return 0;
}

}  // namespace colour

}  // namespace

// Process time as for the colour rows, so that the work of the pass compares on a busy machine.
BENCHMARK(BM_PlainPass)->Arg(1)->Arg(8)->Unit(benchmark::kMillisecond)->MeasureProcessCPUTime()->UseRealTime();
BENCHMARK(BM_bwpoint)->Arg(1)->Arg(8)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(BM_DeNoiseMinMax)->Arg(1)->Arg(8)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(BM_HotPixelMedian)->Arg(1)->Arg(8)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(BM_Sharpen)->Arg(1)->Arg(8)->Unit(benchmark::kMillisecond)->UseRealTime();

int main(int argc, char** argv)
{
    for (int i = 1; i < argc; ++i)
        if (std::strcmp(argv[i], "--hashes") == 0) return colour::PrintHashes(argc - i - 1, argv + i + 1);
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
