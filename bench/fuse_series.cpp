// Command-line yardstick for the HDR fusion.
//
//   fuse_series [-j N] [-r] OUT.tif IN1 IN2 ...
//     Loads the files as the program does (parallel loader, preparation with the default
//     settings, no alignment), fuses them with the default HDR operator ("Entropie", Nacht-Tag
//     0.5, Glättung 0.5) at full size, writes the result as a 16-bit TIFF and prints one line
//     per stage, the total and the peak memory. With -r it fuses a second time afterwards and
//     prints that call's time as well (the result buffers exist by then). -j N runs the
//     kernels on N threads instead of one per core.
//   fuse_series make DIR COUNT SOURCE [WIDTH HEIGHT]
//     Writes COUNT 16-bit TIFF exposures of one scene (SOURCE, any format FreeImage reads,
//     scaled to WIDTH x HEIGHT, 6000 x 4000 by default) re-exposed from -2 EV to +2 EV in
//     linear light.
#include <FreeImage.h>

#include <QElapsedTimer>

#include <sys/resource.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <bit>
#include <cstdint>
#include <string>
#include <thread>
#include <vector>

#include "calc/KQ_calc.h"
#include "series/seriesoptions.h"
#include "series/exposureseries.h"
#include "series/imageloader.h"
#include "series/preparationsettings.h"
#include "tiff16.h"

namespace {

double Ms(QElapsedTimer const& t)
{
    return (double)t.nsecsElapsed() / 1.0e6;
}

double PeakMegabytes()
{
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    return (double)usage.ru_maxrss / 1024.0;
}

bool WriteTiff16(const char* szPath, const unsigned short* pic, int w, int h)
{
    FIBITMAP* bmp = FreeImage_AllocateT(FIT_RGB16, w, h);
    if (!bmp) return false;
    for (int y = 0; y < h; ++y)  // FreeImage keeps scanline 0 at the bottom
        std::memcpy(FreeImage_GetScanLine(bmp, h - 1 - y), pic + (size_t)y * w * 3, (size_t)w * 6);
    const bool ok = FreeImage_Save(FIF_TIFF, bmp, szPath, TIFF_NONE) != 0;
    FreeImage_Unload(bmp);
    return ok;
}

int Make(const char* szDir, int count, const char* szSource, int width, int height)
{
    FREE_IMAGE_FORMAT fif = FreeImage_GetFileType(szSource, 0);
    if (fif == FIF_UNKNOWN) fif = FreeImage_GetFIFFromFilename(szSource);
    FIBITMAP* src = FreeImage_Load(fif, szSource, fif == FIF_RAW ? RAW_DEFAULT : 0);
    if (!src) {
        std::fprintf(stderr, "cannot read %s\n", szSource);
        return 1;
    }
    FIBITMAP* f = FreeImage_ConvertToRGBF(src);
    FreeImage_Unload(src);
    FIBITMAP* scaled = f ? FreeImage_Rescale(f, width, height, FILTER_CATMULLROM) : nullptr;
    if (f) FreeImage_Unload(f);
    if (!scaled) {
        std::fprintf(stderr, "cannot scale %s\n", szSource);
        return 1;
    }
    // Camera values are display-referred: take them to linear light, scale, and back.
    auto toLinear = [](float v) {
        v = std::clamp(v, 0.0f, 1.0f);
        return v <= 0.04045f ? v / 12.92f : std::pow((v + 0.055f) / 1.055f, 2.4f);
    };
    auto toDisplay = [](float v) {
        v = std::clamp(v, 0.0f, 1.0f);
        return v <= 0.0031308f ? v * 12.92f : 1.055f * std::pow(v, 1.0f / 2.4f) - 0.055f;
    };
    std::vector<unsigned short> pic((size_t)width * height * 3);
    for (int i = 0; i < count; ++i) {
        const float ev = count > 1 ? -2.0f + 4.0f * (float)i / (float)(count - 1) : 0.0f;
        const float gain = std::exp2(ev);
        std::vector<std::thread> workers;
        const int threads = (int)std::max(1u, std::thread::hardware_concurrency());
        for (int t = 0; t < threads; ++t)
            workers.emplace_back([&, t] {
                for (int y = t; y < height; y += threads) {
                    const FIRGBF* row = reinterpret_cast<const FIRGBF*>(FreeImage_GetScanLine(scaled, height - 1 - y));
                    unsigned short* out = pic.data() + (size_t)y * width * 3;
                    for (int x = 0; x < width; ++x) {
                        const float c[3] = {row[x].red, row[x].green, row[x].blue};
                        for (int k = 0; k < 3; ++k)
                            out[3 * x + k] = (unsigned short)(toDisplay(toLinear(c[k]) * gain) * 65535.0f + 0.5f);
                    }
                }
            });
        for (auto& w : workers) w.join();
        char name[64];
        std::snprintf(name, sizeof name, "/exposure%02d.tif", i);
        const std::string path = std::string(szDir) + name;
        if (!WriteTiff16(path.c_str(), pic.data(), width, height)) {
            std::fprintf(stderr, "cannot write %s\n", path.c_str());
            FreeImage_Unload(scaled);
            return 1;
        }
        std::printf("wrote %s (%+.2f EV)\n", path.c_str(), (double)ev);
    }
    FreeImage_Unload(scaled);
    return 0;
}

int Fuse(const char* szOut, const std::vector<const char*>& files, bool bRepeat)
{
    QElapsedTimer total, stage;
    total.start();

    stage.start();
    CImageLoader loader;
    loader.m_bDecodePictures = true;  // as the loading road does
    for (const char* f : files) loader.Enqueue(QString::fromLocal8Bit(f), true);
    loader.Load();
    const double load = Ms(stage);

    stage.restart();
    CExposureSeries series;
    SPreparationSettings settings;  // the defaults
    settings.bAlignment = false;
    series.SetPreparationSettings(settings);
    for (int i = 0; i < (int)files.size(); ++i) {
        SExposure file;
        file.strPath = QString::fromLocal8Bit(files[(size_t)i]);
        file.pBitmap = i < loader.m_vecBitmaps.size() ? loader.m_vecBitmaps[i] : nullptr;
        file.fPreviewLuminance = i < loader.m_vecLuminances.size() ? loader.m_vecLuminances[i] : -1.0f;
        series.Add(file);
    }
    loader.m_vecBitmaps.clear();
    series.Sort();
    series.UpdateMaster();
    const double prepare = Ms(stage);
    if (series.m_Exposures.size() != (int)files.size()) {
        std::fprintf(stderr, "only %d of %d files could be used\n", (int)series.m_Exposures.size(), (int)files.size());
        return 1;
    }

    // The operator panel's starting operator and values.
    series.m_KernelName = "KQ_calcPixelFastHDRentropy";
    series.m_pfParameters[2][0] = 0.0f;  // Entrauschung
    series.m_pfParameters[3][0] = 0.5f;  // Nacht-Tag
    series.m_pfParameters[4][0] = 0.5f;  // Glättung
    SeriesOptions::SetPreviewMode(false);
    stage.restart();
    const bool fused = series.HDR();
    const double hdr = Ms(stage);
    if (!fused) {
        std::fprintf(stderr, "the fusion did not run\n");
        return 1;
    }
    const CExposureSeries::SFusionTimes t = series.FusionTimes(false);
    const CExposureSeries::SFusionTimes tp = series.FusionTimes(true);

    stage.restart();
    const bool written = WriteTiff16Strip(szOut, series.m_pBuffer, series.m_iWidth, series.m_iHeight);
    const double write = Ms(stage);
    if (!written) {
        std::fprintf(stderr, "cannot write %s\n", szOut);
        return 1;
    }

    std::printf("=== fuse_series: %d exposures of %d x %d ===\n", (int)files.size(), series.m_iWidth, series.m_iHeight);
    std::printf("%-22s %10.1f ms\n", "load", load);
    std::printf("%-22s %10.1f ms\n", "prepare", prepare);
    std::printf("%-22s %10.1f ms  (%d x %d)\n", "preview pass", tp.dTotal, tp.iWidth, tp.iHeight);
    std::printf("%-22s %10.1f ms\n", "full-size pass", t.dTotal);
    std::printf("%-22s %10.1f ms\n", "weight maps", t.dWeightMaps);
    std::printf("%-22s %10.1f ms\n", "normalisation", t.dNormalize);
    std::printf("%-22s %10.1f ms\n", "smoothing", t.dSmooth);
    std::printf("%-22s %10.1f ms\n", "fusion", t.dFusion);
    std::printf("%-22s %10.1f ms\n", "denoise", t.dDenoise);
    std::printf("%-22s %10.1f ms\n", "black and white point", t.dBlackWhite);
    std::printf("%-22s %10.1f ms\n", "HDR() total", hdr);
    std::printf("%-22s %10.1f ms\n", "write", write);
    std::printf("%-22s %10.1f ms\n", "total", Ms(total));
    std::printf("%-22s %10.1f MB\n", "peak memory", PeakMegabytes());
    std::printf("HDR_MS %.1f\n", hdr);
    std::printf("PEAK_MB %.1f\n", PeakMegabytes());
    if (bRepeat) {
        stage.restart();
        series.HDR();
        std::printf("%-22s %10.1f ms\n", "HDR() again", Ms(stage));
        std::printf("HDR_MS_REPEAT %.1f\n", Ms(stage));
    }
    return 0;
}

}  // namespace

int main(int argc, char** argv)
{
    // -j N (first): N kernel threads instead of one per core.
    int threads = (int)std::max(1u, std::thread::hardware_concurrency());
    if (argc >= 3 && std::strcmp(argv[1], "-j") == 0) {
        threads = std::clamp(std::atoi(argv[2]), 1, 256);
        argv[2] = argv[0];
        argv += 2;
        argc -= 2;
    }
    FreeImage_Initialise();
    KQ_UI_Init("", threads);
    KQ_UI_SetMaxMemAllocSize(KQ_CALCMODE_CPU, 1073741824.0);
    KQ_UI_SetMaxMemAllocSize(KQ_CALCMODE_OCL_CPU, 0.0);
    KQ_UI_SetMaxMemAllocSize(KQ_CALCMODE_OCL_GPU, 0.0);
    KQ_UI_SetCalcForceMode(KQ_CALCMODE_CPU);
    KQ_UI_SetShowExexcuteKernelOutput(0);
    int rc = 2;
    if (argc >= 5 && std::strcmp(argv[1], "make") == 0) {
        const int w = argc >= 7 ? std::atoi(argv[5]) : 6000;
        const int h = argc >= 7 ? std::atoi(argv[6]) : 4000;
        rc = Make(argv[2], std::atoi(argv[3]), argv[4], w, h);
    } else if (argc >= 4 && std::strcmp(argv[1], "-r") == 0) {
        rc = Fuse(argv[2], std::vector<const char*>(argv + 3, argv + argc), true);
    } else if (argc >= 3) {
        rc = Fuse(argv[1], std::vector<const char*>(argv + 2, argv + argc), false);
    } else {
        std::fprintf(stderr, "usage: %s [-j N] [-r] OUT.tif IN1 IN2 ... | make DIR COUNT SOURCE [WIDTH HEIGHT]\n", argv[0]);
    }
    KQ_UI_Release();
    FreeImage_DeInitialise();
    return rc;
}
