// Command-line yardstick for the alignment: writes a synthetic 16-bit TIFF series, or
// loads a series, aligns every frame to the first one with the shift and the mesh search
// (one thread per exposure, up to four passes while a method still improves, as the series
// does by default) and writes the aligned frames. Prints the time of each stage.
//
//   align_series write <dir> [width height]
//   align_series align <out-prefix> <frame0.tif> <frame1.tif> ...
#include <FreeImage.h>

#include <chrono>
#include <cstdio>
#include <cstring>
#include <string>
#include <thread>
#include <vector>

#include "calc/KQ_calc.h"
#include "align_frames.h"
#include "series/KQ_align.h"

namespace {

using Clock = std::chrono::steady_clock;

// Converts the span from a to b into milliseconds as a double, so stage times keep their
// fractions; it is negative if b is earlier than a.
double Ms(Clock::time_point a, Clock::time_point b)
{
    return std::chrono::duration<double, std::milli>(b - a).count();
}

// Writes interleaved 16-bit RGB, three values per pixel with the top row first, as an uncompressed
// TIFF. pic must hold at least w*h*3 values. Returns false if the allocation or the save fails,
// and frees the bitmap after any allocation that succeeded.
bool WriteTiff(const std::string& path, const std::vector<uint16_t>& pic, int w, int h)
{
    FIBITMAP* bmp = FreeImage_AllocateT(FIT_RGB16, w, h);
    if (!bmp) return false;
    for (int y = 0; y < h; ++y)  // FreeImage keeps scanline 0 at the bottom
        std::memcpy(FreeImage_GetScanLine(bmp, h - 1 - y), &pic[(size_t)y * w * 3], (size_t)w * 6);
    // FreeImage_Save returns nonzero on success. The bitmap is unloaded whether or not the save
    // worked.
    const bool ok = FreeImage_Save(FIF_TIFF, bmp, path.c_str(), TIFF_NONE) != 0;
    FreeImage_Unload(bmp);
    return ok;
}

// Loads a TIFF into the same top-row-first layout that WriteTiff expects, converting any other
// pixel type to 16-bit RGB. On failure it returns false and leaves pic, w and h as they were.
bool ReadTiff(const std::string& path, std::vector<uint16_t>& pic, int& w, int& h)
{
    FIBITMAP* bmp = FreeImage_Load(FIF_TIFF, path.c_str(), 0);
    if (!bmp) return false;
    if (FreeImage_GetImageType(bmp) != FIT_RGB16) {
        // The source bitmap is unloaded before the conversion result is checked, so a failed
        // conversion leaves nothing allocated.
        FIBITMAP* c = FreeImage_ConvertToRGB16(bmp);
        FreeImage_Unload(bmp);
        if (!c) return false;
        bmp = c;
    }
    w = (int)FreeImage_GetWidth(bmp);
    h = (int)FreeImage_GetHeight(bmp);
    pic.resize((size_t)w * h * 3);
    for (int y = 0; y < h; ++y)
        std::memcpy(&pic[(size_t)y * w * 3], FreeImage_GetScanLine(bmp, h - 1 - y), (size_t)w * 6);
    FreeImage_Unload(bmp);
    return true;
}

// Writes frame0.tif to frame2.tif into dir and stops with 1 at the first failed write. WriteTiff
// does not create dir, so it must already exist. The gains follow 2^EV: -2 EV gives 0.25 and +2 EV
// gives 4.
int Write(const std::string& dir, int w, int h)
{
    struct FrameShift {
        int dx, dy;
        float bump, gain;
    };
    // 0 EV master, -2 EV moved by (7, -5) with a local bulge, +2 EV moved by (-6, 4).
    const FrameShift frames[] = {{0, 0, 0.0f, 1.0f}, {7, -5, 4.0f, 0.25f}, {-6, 4, -3.0f, 4.0f}};
    int i = 0;
    for (const FrameShift& s : frames) {
        const auto pic = alignbench::Frame(w, h, s.dx, s.dy, s.bump, s.gain);
        const std::string path = dir + "/frame" + std::to_string(i++) + ".tif";
        if (!WriteTiff(path, pic, w, h)) {
            std::fprintf(stderr, "cannot write %s\n", path.c_str());
            return 1;
        }
        std::printf("wrote %s\n", path.c_str());
    }
    return 0;
}

// Frame 0 is the master and is never aligned. All frames must share its size. The output names are
// prefix plus a four-digit index, so the prefix "out/a_" gives out/a_0000.tif.
int Align(const std::string& prefix, const std::vector<std::string>& files)
{
    const auto t0 = Clock::now();
    const int n = (int)files.size();
    std::vector<std::vector<uint16_t>> pics(n);
    int w = 0, h = 0;
    std::vector<std::thread> loaders;
    std::vector<int> ok(n, 0), ws(n), hs(n);
    for (int i = 0; i < n; ++i)
        loaders.emplace_back([&, i] { ok[i] = ReadTiff(files[i], pics[i], ws[i], hs[i]); });
    for (auto& t : loaders) t.join();
    for (int i = 0; i < n; ++i)
        if (!ok[i] || ws[i] != ws[0] || hs[i] != hs[0]) {
            std::fprintf(stderr, "cannot read %s or size differs\n", files[i].c_str());
            return 1;
        }
    w = ws[0];
    h = hs[0];
    const auto t1 = Clock::now();

    const float quality = 0.497f, radius = 0.5f;  // the driver's defaults
    std::vector<unsigned char> masterBitmap((size_t)w * h), scratch((size_t)w * h);
    std::vector<bool> settled(n, false);
    bool shiftDone = false, meshDone = false;
    // Runs at most four passes. The loop ends early once the shift and the mesh have each had a
    // round in which no frame returned 0.
    for (int pass = 0; pass < 4 && !(shiftDone && meshDone); ++pass) {
        // The master bitmap is rebuilt from pics[0] at the start of each pass and handed to every
        // job of both methods.
        KQ_convertToMTB(pics[0].data(), masterBitmap.data(), w, h, nullptr, nullptr, nullptr);
        KQ_smoothMTB(2, w, h, masterBitmap.data(), scratch.data());
        for (int method = 0; method < 2; ++method) {
            if ((method == 0 && shiftDone) || (method == 1 && meshDone)) continue;
            // 99 marks frames that got no job this round (settled ones), so the report skips them.
            std::vector<int> rc(n, 99);
            std::vector<float> before(n, -1.0f), after(n, -1.0f);  // -1: not measured
            // Holds four ints per frame, at 4*i to 4*i+3; the slots of frame 0 stay unused.
            std::vector<int> rect(4 * n);
            std::vector<std::thread> jobs;
            for (int i = 1; i < n; ++i) {
                if (settled[i]) continue;
                // i and method are copied into the job; everything else is shared by reference.
                // Each job writes only its own rc, before, after and rect slots. pics[i] is what
                // is later written out.
                jobs.emplace_back([&, i, method] {
                    if (method == 0)
                        rc[i] = KQ_UI_buildAlignmentScroll(pics[0].data(), pics[i].data(), w, h, &before[i], &after[i],
                                                           quality, radius, &rect[4 * i], &rect[4 * i + 1],
                                                           &rect[4 * i + 2], &rect[4 * i + 3], masterBitmap.data());
                    else
                        rc[i] = KQ_UI_buildAlignmentDetail(pics[0].data(), pics[i].data(), w, h, 64, &before[i],
                                                           quality, radius, 0.9f, &after[i], masterBitmap.data());
                });
            }
            // All jobs must finish before rc, before and after are read.
            for (auto& t : jobs) t.join();
            bool improved = false;
            for (int i = 1; i < n; ++i) {
                if (rc[i] == 99) continue;
                std::printf("pass %d %s frame %d: code %d, agreement %.4f", pass + 1, method == 0 ? "shift" : "mesh", i,
                            rc[i], before[i]);
                if (after[i] >= 0.0f) std::printf(" -> %.4f", after[i]);
                if (method == 0 && rc[i] == 0) std::printf(", frame %d %d %d %d", rect[4 * i], rect[4 * i + 1], rect[4 * i + 2], rect[4 * i + 3]);
                std::printf("\n");
                if (rc[i] == 0) improved = true;
                // Frames returning -3 or -4 get no job in any later method or pass.
                if (rc[i] == -3 || rc[i] == -4) settled[i] = true;
            }
            // The ternary picks which flag to set. For example, if pass 1's mesh round has no 0
            // codes, meshDone is set and pass 2 runs only the shift.
            if (!improved) (method == 0 ? shiftDone : meshDone) = true;
        }
    }
    const auto t2 = Clock::now();

    std::vector<std::thread> writers;
    for (int i = 0; i < n; ++i)
        writers.emplace_back([&, i] {
            // "%04d.tif" needs 8 characters for i up to 9999, far under 32.
            char name[32];
            std::snprintf(name, sizeof name, "%04d.tif", i);
            WriteTiff(prefix + name, pics[i], w, h);
        });
    for (auto& t : writers) t.join();
    const auto t3 = Clock::now();
    std::printf("load %.0f ms, align %.0f ms, write %.0f ms, total %.0f ms\n", Ms(t0, t1), Ms(t1, t2), Ms(t2, t3),
                Ms(t0, t3));
    return 0;
}

}  // namespace

int main(int argc, char** argv)
{
    FreeImage_Initialise();
    // hardware_concurrency may return 0, so at least one thread is requested.
    KQ_UI_Init("", (int)std::max(1u, std::thread::hardware_concurrency()));
    // Returns 2 when the arguments match neither form.
    int rc = 2;
    if (argc >= 3 && std::strcmp(argv[1], "write") == 0) {
        // Width and height are taken only when both are given; otherwise the frames are 6000 x
        // 4000.
        const int w = argc >= 5 ? std::atoi(argv[3]) : 6000;
        const int h = argc >= 5 ? std::atoi(argv[4]) : 4000;
        rc = Write(argv[2], w, h);
    } else if (argc >= 5 && std::strcmp(argv[1], "align") == 0) {
        // argc >= 5 requires a prefix and at least two frames, one master and one frame to align.
        rc = Align(argv[2], std::vector<std::string>(argv + 3, argv + argc));
    } else {
        std::fprintf(stderr, "usage: %s write <dir> [width height] | align <out-prefix> <frames...>\n", argv[0]);
    }
    KQ_UI_Release();
    FreeImage_DeInitialise();
    return rc;
}
