// Command-line yardstick for the whole loading road of a series.
//
//   add_series OUT.tif IN1 IN2 ...
//     Runs CExposureSeries::AddSeries on the files with the default preparation settings and
//     de-ghosting switched on (load, prepare, synthetic exposures, align with shift and mesh,
//     de-ghost, fuse at full size), writes the fused result as a 16-bit TIFF and prints each
//     stage's time with the resident memory at its end and the peak so far, the alignment
//     result per exposure, the crop, the total and the peak memory. With ADD_SERIES_BLOCKS
//     set it also lists the resident blocks of 4 MB and more (in MB) whenever a stage opens.
//   add_series shift IN.tif OUT.tif DX DY
//     Writes IN moved by (DX, DY) pixels as a 16-bit TIFF: pixel (x, y) of OUT shows
//     (x - DX, y - DY) of IN, edges repeated.
#include <FreeImage.h>

#include <QElapsedTimer>
#include <QMutex>
#include <QMutexLocker>
#include <QString>

#include <sys/resource.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>
#include <thread>
#include <vector>

#include "calc/KQ_calc.h"
#include "calc/KQ_progress.h"
#include "series/exposureseries.h"
#include "series/seriesoptions.h"
#include "tiff16.h"

namespace {

double PeakMegabytes()
{
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    return (double)usage.ru_maxrss / 1024.0;
}

// Resident and peak resident memory of the process in MB (VmRSS, VmHWM).
void ResidentMegabytes(double& rss, double& hwm)
{
    rss = hwm = 0.0;
    std::FILE* f = std::fopen("/proc/self/status", "r");
    if (!f) return;
    char line[256];
    while (std::fgets(line, sizeof line, f)) {
        long kb = 0;
        if (std::sscanf(line, "VmRSS: %ld kB", &kb) == 1) rss = (double)kb / 1024.0;
        if (std::sscanf(line, "VmHWM: %ld kB", &kb) == 1) hwm = (double)kb / 1024.0;
    }
    std::fclose(f);
}

// The process's resident anonymous blocks of 4 MB and more, largest first, as "144x3 48x2":
// each picture, map and result of a series is a block of its own, so the list says which of
// them are held at a moment.
std::string ResidentBlocks()
{
    std::FILE* f = std::fopen("/proc/self/smaps", "r");
    if (!f) return {};
    std::vector<long> sizes;
    char line[512];
    bool anonymous = false;
    while (std::fgets(line, sizeof line, f)) {
        unsigned long from = 0, to = 0;
        char path[256] = "";
        int fields = std::sscanf(line, "%lx-%lx %*s %*s %*s %*s %255s", &from, &to, path);
        if (fields >= 2) {  // a mapping's first line; anonymous blocks name no file
            anonymous = fields == 2 || path[0] == '[';
            continue;
        }
        long kb = 0;
        if (anonymous && std::sscanf(line, "Rss: %ld kB", &kb) == 1 && kb >= 4096) sizes.push_back((kb + 512) / 1024);
    }
    std::fclose(f);
    std::sort(sizes.rbegin(), sizes.rend());
    std::string out;
    for (size_t i = 0; i < sizes.size();) {
        size_t j = i;
        while (j < sizes.size() && sizes[j] == sizes[i]) ++j;
        out += std::to_string(sizes[i]) + (j - i > 1 ? "x" + std::to_string(j - i) : std::string()) + " ";
        i = j;
    }
    return out;
}

// Notes when each phase opens its progress category (with the memory then) and keeps the
// alignment's result lines.
class StageClock : public IProgressReporter {
public:
    StageClock() { m_Timer.start(); }
    void OpenCategory(unsigned category, bool) override
    {
        QMutexLocker lock(&m_Mutex);
        double rss = 0.0, hwm = 0.0;
        ResidentMegabytes(rss, hwm);
        m_Stages.push_back({category, (double)m_Timer.nsecsElapsed() / 1.0e6, rss, hwm,
                            m_bBlocks ? ResidentBlocks() : std::string()});
    }
    void Post(unsigned category, const char* utf8Text, EMessageType type, float) override
    {
        QMutexLocker lock(&m_Mutex);
        const QString text = QString::fromUtf8(utf8Text);
        if (category == eProgressAlign && text.contains(' ') &&
            (text.contains("ausgerichtet") || text.contains("Ausrichtung") || text.contains("Information") ||
             text.contains("Verbesserung") || text.contains("Speicher") || text.contains("Leerzeiger")))
            m_Alignment.push_back(text.toStdString());
        if (type == eMessageError) m_Errors.push_back(text.toStdString());
    }
    void SetTitle(const char*) override {}

    struct SStage {
        unsigned category;
        double ms;
        double rss, hwm;     // MB when the phase opened
        std::string blocks;  // ResidentBlocks() then, with ADD_SERIES_BLOCKS set
    };
    const bool m_bBlocks = std::getenv("ADD_SERIES_BLOCKS") != nullptr;
    QElapsedTimer m_Timer;
    QMutex m_Mutex;
    std::vector<SStage> m_Stages;
    std::vector<std::string> m_Alignment;
    std::vector<std::string> m_Errors;
};

const char* StageName(unsigned category)
{
    switch (category) {
    case eProgressLoad: return "load";
    case eProgressPrepare: return "prepare + synthetics";
    case eProgressAlign: return "align";
    case eProgressLatitude: return "exposure optimisation";
    case eProgressDeGhost: return "de-ghost";
    case eProgressHDR: return "fuse";
    default: return "other";
    }
}

int Run(const char* szOut, const std::vector<const char*>& files)
{
    StageClock clock;
    KQProgress::Install(&clock);
    SeriesOptions::SetPreviewMode(false);

    CExposureSeries series;
    SPreparationSettings settings;  // the defaults, with de-ghosting on
    settings.bDeGhost = true;
    series.SetPreparationSettings(settings);
    series.m_KernelName = "KQ_calcPixelFastHDRentropy";
    series.m_pfParameters[2][0] = 0.0f;  // Entrauschung
    series.m_pfParameters[3][0] = 0.5f;  // Nacht-Tag
    series.m_pfParameters[4][0] = 0.5f;  // Glättung

    VecSExp list;
    for (const char* f : files) list.append(SExposure{QString::fromLocal8Bit(f)});
    int originalWidth = 0, originalHeight = 0;
    if (FIBITMAP* head = FreeImage_Load(FreeImage_GetFileType(files[0], 0), files[0], FIF_LOAD_NOPIXELS)) {
        originalWidth = (int)FreeImage_GetWidth(head);
        originalHeight = (int)FreeImage_GetHeight(head);
        FreeImage_Unload(head);
    }
    series.AddSeries(list);
    const double road = (double)clock.m_Timer.nsecsElapsed() / 1.0e6;
    if (!series.m_pBuffer) {
        std::fprintf(stderr, "no fused result\n");
        for (const std::string& e : clock.m_Errors) std::fprintf(stderr, "  %s\n", e.c_str());
        KQProgress::Install(nullptr);
        return 1;
    }
    QElapsedTimer write;
    write.start();
    const bool written = WriteTiff16Strip(szOut, series.m_pBuffer, series.m_iWidth, series.m_iHeight);
    const double writeMs = (double)write.nsecsElapsed() / 1.0e6;
    KQProgress::Install(nullptr);
    if (!written) {
        std::fprintf(stderr, "cannot write %s\n", szOut);
        return 1;
    }

    std::printf("=== add_series: %d files, %d exposures, %d x %d -> %d x %d ===\n", (int)files.size(),
                (int)series.m_Exposures.size(), originalWidth, originalHeight, series.m_iWidth, series.m_iHeight);
    // A phase lasts until the next one opens; the image loader reopens the load category.
    // Memory: resident when the phase ends, and the process's peak up to then.
    struct SPhase {
        unsigned category;
        double ms, rss, hwm;
    };
    double rssEnd = 0.0, hwmEnd = 0.0;
    ResidentMegabytes(rssEnd, hwmEnd);
    if (clock.m_bBlocks) {
        for (const StageClock::SStage& stage : clock.m_Stages)
            std::printf("blocks when %-22s opened: %s\n", StageName(stage.category), stage.blocks.c_str());
        std::printf("blocks at the end: %s\n", ResidentBlocks().c_str());
    }
    std::vector<SPhase> phases;
    for (size_t i = 0; i < clock.m_Stages.size(); ++i) {
        const bool last = i + 1 >= clock.m_Stages.size();
        const double end = last ? road : clock.m_Stages[i + 1].ms;
        const double rss = last ? rssEnd : clock.m_Stages[i + 1].rss;
        const double hwm = last ? hwmEnd : clock.m_Stages[i + 1].hwm;
        const unsigned c = clock.m_Stages[i].category;
        if (!phases.empty() && phases.back().category == c) {
            phases.back().ms += end - clock.m_Stages[i].ms;
            phases.back().rss = rss;
            phases.back().hwm = hwm;
        } else {
            phases.push_back({c, end - clock.m_Stages[i].ms, rss, hwm});
        }
    }
    for (const SPhase& p : phases)
        std::printf("stage %-22s %10.1f ms   resident %7.1f MB, peak so far %7.1f MB\n", StageName(p.category), p.ms,
                    p.rss, p.hwm);
    std::printf("stage %-22s %10.1f ms\n", "write", writeMs);
    for (const std::string& a : clock.m_Alignment) std::printf("aligned: %s\n", a.c_str());
    for (const std::string& e : clock.m_Errors) std::printf("error: %s\n", e.c_str());
    std::printf("%-28s %10.1f ms\n", "total", road + writeMs);
    std::printf("%-28s %10.1f MB\n", "peak memory", PeakMegabytes());
    return 0;
}

int Shift(const char* szIn, const char* szOut, int dx, int dy)
{
    FIBITMAP* src = FreeImage_Load(FreeImage_GetFileType(szIn, 0), szIn, 0);
    if (!src || FreeImage_GetImageType(src) != FIT_RGB16) {
        std::fprintf(stderr, "%s is no 16-bit RGB picture\n", szIn);
        if (src) FreeImage_Unload(src);
        return 1;
    }
    const int w = (int)FreeImage_GetWidth(src), h = (int)FreeImage_GetHeight(src);
    std::vector<unsigned short> out((size_t)w * h * 3);
    for (int y = 0; y < h; ++y) {
        const int sy = std::clamp(y - dy, 0, h - 1);
        const FIRGB16* row = reinterpret_cast<const FIRGB16*>(FreeImage_GetScanLine(src, h - 1 - sy));
        for (int x = 0; x < w; ++x) {
            const FIRGB16& p = row[std::clamp(x - dx, 0, w - 1)];
            unsigned short* o = out.data() + ((size_t)y * w + x) * 3;
            o[0] = p.red;
            o[1] = p.green;
            o[2] = p.blue;
        }
    }
    FreeImage_Unload(src);
    return WriteTiff16Strip(szOut, out.data(), w, h) ? 0 : 1;
}

}  // namespace

int main(int argc, char** argv)
{
    FreeImage_Initialise();
    KQ_UI_Init("", (int)std::max(1u, std::thread::hardware_concurrency()));
    KQ_UI_SetMaxMemAllocSize(KQ_CALCMODE_CPU, 1073741824.0);
    KQ_UI_SetMaxMemAllocSize(KQ_CALCMODE_OCL_CPU, 0.0);
    KQ_UI_SetMaxMemAllocSize(KQ_CALCMODE_OCL_GPU, 0.0);
    KQ_UI_SetCalcForceMode(KQ_CALCMODE_CPU);
    KQ_UI_SetShowExexcuteKernelOutput(0);
    int rc = 2;
    if (argc == 6 && std::strcmp(argv[1], "shift") == 0) {
        rc = Shift(argv[2], argv[3], std::atoi(argv[4]), std::atoi(argv[5]));
    } else if (argc >= 3) {
        rc = Run(argv[1], std::vector<const char*>(argv + 2, argv + argc));
    } else {
        std::fprintf(stderr, "usage: %s OUT.tif IN1 IN2 ... | shift IN.tif OUT.tif DX DY\n", argv[0]);
    }
    KQ_UI_Release();
    FreeImage_DeInitialise();
    return rc;
}
