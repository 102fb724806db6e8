// The HDR fusion of a series: one weight map per active exposure with the operator's kernel,
// normalisation so that the weights of a pixel add up to about 65536, smoothing of the maps,
// the weighted sum of the exposures, denoising, the automatic black and white point, the
// sharpening of the focus-stacking operators and the optional heat map. Preview size first,
// then the full size unless preview mode is on.
#include <QCoreApplication>
#include <QElapsedTimer>
#include <QThread>

#include <algorithm>
#include <cstdio>
#include <cmath>
#include <cstring>
#include <iostream>
#include <memory>

#include "series/seriesoptions.h"
#include "calc/KQ_calc.h"
#include "kernels/KQ_calccl.h"
#include "calc/KQ_statistics.h"
#include "series/seriesprogress.h"
#include "kernels/openclmanager.h"
#include "kernels/weightmaps.h"
#include "kernels/blur.h"
#include "series/KQ_fusion.h"
#include "series/KQ_scratch.h"
#include "series/KQ_align.h"
#include "series/exposureseries.h"

#include <cstdlib>
#include "calc/hosts.h"
#include "series/serieswindow.h"

namespace {

// Looks up in the "CExposureSeries" context, the same context the QT_TRANSLATE_NOOP markers in
// FusePass use, so the marked texts and this lookup must keep the same context.
QString Tr(const char* szText)
{
    return QCoreApplication::translate("CExposureSeries", szText);
}

// False when there is no application object, so the window and message boxes are not touched
// before QCoreApplication exists.
bool OnGuiThread()
{
    QCoreApplication* app = QCoreApplication::instance();
    return app && QThread::currentThread() == app->thread();
}

// Exact name match. These two kernels switch normalisation to mode 1 and add the sharpening step
// at the end of FusePass.
bool IsFocusStack(QString const& name)
{
    return name == QLatin1String("KQ_calcPixelHDRfocusstackrgb") || name == QLatin1String("KQ_calcPixelHDRfocusstackvar");
}

// A weight kernel the fusion can run: a weight operator (or a focus-stacking one) whose
// processor body is in this build. Any other kernel would leave stale maps or write a
// picture into a map.
bool WeightKernelRunnable(QString const& name)
{
    // The Latin-1 copy is kept in a named variable so that its constData pointer stays valid for
    // both lookups below.
    const QByteArray n = name.toLatin1();
    const KQ_KernelInfo* info = KQ_FindKernel(n.constData());
    // An unknown name, a kernel with no processor entry and a kernel flagged OpenCL-only are all
    // refused here.
    if (!info || !info->entry || (info->flags & KQ_KF_OPENCL_ONLY)) return false;
    return KQ_IsHDRWeightKernel(n.constData()) || IsFocusStack(name);
}

// The 16-bit buffers go through as float pointers. The source is always 6 bytes per pixel (three
// 16-bit channels); dstBpp is 2 for a weight map and 6 for a picture. FusePass passes category -1
// and a zero progress range for the steps that report no progress. Only the weight-map loop checks
// the result, and it treats a negative value as failure.
int Run(const char* szName, int width, int height, unsigned short* pSource, unsigned short* pDestination,
        unsigned dstBpp, KQ_Params* pParams, int category, float start, float span)
{
    return OpenCLManager::getInstance()->executeKernel(szName, (unsigned)width, (unsigned)height,
                                                       reinterpret_cast<float*>(pSource),
                                                       reinterpret_cast<float*>(pDestination), 6, dstBpp, pParams,
                                                       category, start, span, true, true);
}

// The flat mask curve and the layer control (mode 0 at opacity 100) of the filter kernels
// that the fusion runs on its result.
void FlatMask(KQ_Params& params)
{
    // Six x positions spaced 0.2 apart are stored as x,y pairs in p[1][0..11], each with y at 1,
    // so the mask curve is 1 everywhere.
    const float xs[6] = {0.0f, 0.2f, 0.4f, 0.6f, 0.8f, 1.0f};
    for (int i = 0; i < 6; ++i) {
        params.p[1][2 * i] = xs[i];
        params.p[1][2 * i + 1] = 1.0f;
    }
    params.p[2][0] = 0.0f;
    params.p[2][1] = 100.0f;
}

double Ms(QElapsedTimer const& timer)
{
    // Nanoseconds to milliseconds, for example 2,500,000 ns gives 2.5 ms.
    return (double)timer.nsecsElapsed() / 1.0e6;
}

// Milliseconds since the previous HDR call, across calls.
QElapsedTimer& LastCallTimer()
{
    // Starts invalid, so the first HDR call prints 0 for the time since the last call. It is a
    // single timer for every series.
    static QElapsedTimer s_Timer;
    return s_Timer;
}

// Sets the preview-mode flag for a pass and restores it on every way out.
class PreviewFlag {
public:
    // Captures the mode at construction. HDR reads Old() to choose the number of passes, Set
    // switches the mode per pass, and the destructor restores the captured mode even when FusePass
    // returns early.
    PreviewFlag() : m_bOld(SeriesOptions::PreviewMode()) {}
    ~PreviewFlag() { SeriesOptions::SetPreviewMode(m_bOld); }
    bool Old() const { return m_bOld; }
    void Set(bool bPreview) { SeriesOptions::SetPreviewMode(bPreview); }

private:
    bool m_bOld;
};


// Printed on standard output ahead of each global weight listing.
const char* const kSeparator = "_____________________________________________________________";

struct FreeDeleter {
    void operator()(unsigned char* p) const { std::free(p); }
};
using ByteBuffer = std::unique_ptr<unsigned char, FreeDeleter>;

// One byte per pixel, for the threshold bitmaps of CongruenceWeights. The product is taken in
// size_t so large sizes do not overflow int. The result is empty for a non-positive size or a
// failed malloc, and the caller checks it.
ByteBuffer AllocateBytes(int width, int height)
{
    if (width <= 0 || height <= 0) return ByteBuffer();
    return ByteBuffer(static_cast<unsigned char*>(std::malloc((size_t)width * (size_t)height)));
}

}  // namespace

// Succeeds when the preview buffer exists and, if the full size is needed, the full buffer as
// well. For example, in preview mode HDR asks for the preview size only, and an existing preview
// buffer is enough. Otherwise a preview-only series gets a zeroed preview buffer of 6 bytes per
// pixel, and any other series has CreateBuffer make both buffers.
bool CSeriesFusion::EnsureResultBuffers(bool bFullSizeNeeded)
{
    // Both buffers are made together. A full pass after RemoveFullSizeBuffer makes them again
    // rather than fusing into nothing.
    if ((m_Series.m_pBuffer || m_Series.m_pPreviewBuffer) && (!bFullSizeNeeded || m_Series.m_pBuffer) && m_Series.m_pPreviewBuffer) return true;
    // With a zero preview size nothing is allocated here, and the out-of-memory report below runs.
    if (!bFullSizeNeeded && m_Series.m_bPreviewResultOnly) {
        if (m_Series.m_iPreviewWidth > 0 && m_Series.m_iPreviewHeight > 0)
            m_Series.m_pPreviewBuffer =
                static_cast<unsigned short*>(std::calloc((size_t)m_Series.m_iPreviewWidth * (size_t)m_Series.m_iPreviewHeight, 6));
        if (m_Series.m_pPreviewBuffer) return true;
    } else if (m_Series.CreateBuffer()) {
        return true;
    }
    const QString strTitle = QCoreApplication::translate("IExposure", "Kritischer Fehler");
    const QString strText = QCoreApplication::translate("IExposure", "Es steht nicht genug Arbeitsspeicher zur Verfügung.");
    ISeriesWindow* pShell = Host<ISeriesWindow>();
    // A critical exit needs the window, so it is taken only on the GUI thread.
    if (pShell && OnGuiThread()) {
        pShell->CriticalExit(strTitle, strText);
    } else {
        // Off the GUI thread no box can be shown: the caller learns it from the result.
        SeriesProgress::Message(eProgressMessages, strText, eMessageError);
    }
    return false;
}

bool CSeriesFusion::HDR()
{
    // When HasStateChanged(true) reports no change, nothing is fused and the result is false.
    if (!m_Series.HasStateChanged(true)) return false;

    const int nActive = m_Series.GetNumActive();
    if (nActive == 0 || m_Series.m_iWidth <= 0 || m_Series.m_iHeight <= 0) {
        SeriesProgress::Message(eProgressMessages, QCoreApplication::translate("CExposureSeries", "Keine aktive Belichtung: es wurde kein HDR-Bild berechnet."), eMessageWarning);
        return false;
    }

    // The shell is the main window: only its own thread may touch it (a batch series fuses on
    // the batch worker and is no part of the project).
    ISeriesWindow* pShell = Host<ISeriesWindow>();
    // Marking the project modified touches the main window, so it is skipped off the GUI thread.
    if (pShell && OnGuiThread()) {
        pShell->MarkProjectModified();
        pShell->UpdateWindowTitle();
    }
    // This timer spans both passes. The calculation time FusePass prints is measured from here, so
    // the full pass's figure includes the preview pass before it.
    QElapsedTimer start;
    start.start();
    SeriesProgress::OpenCategory(eProgressHDR, false);
    SeriesProgress::SetTitle(QCoreApplication::translate("ProgressWindowTitle", "HDR Erzeugung"));

    PreviewFlag flag;
    // Preview mode on gives one preview pass. Off gives two passes: pass 0 at preview size, then
    // pass 1 at full size. Only the last pass posts progress messages.
    const int passes = flag.Old() ? 1 : 2;
    // The full-size buffer is required only when a full pass will run.
    if (!EnsureResultBuffers(passes == 2)) return false;
    for (int pass = 0; pass < passes; ++pass) {
        // Each pass sets the shared preview flag to match its own size. PreviewFlag's destructor
        // restores the user's setting afterwards.
        flag.Set(pass == 0);
        if (!FusePass(pass == 0, pass == passes - 1, start)) return false;
    }
    return true;
}

bool CSeriesFusion::FusePass(bool bPreview, bool bLast, QElapsedTimer const& start)
{
    // Stage messages appear only on the last pass, so the preview pass of a two-pass run stays
    // silent; fail below reports on every pass.
    auto post = [bLast](const char* szText, float progress) {
        if (bLast) SeriesProgress::Message(eProgressHDR, Tr(szText), eMessageInfo, progress);
    };
    auto fail = [](QString const& text) { SeriesProgress::Message(eProgressHDR, text, eMessageError); };
    const int width = bPreview ? m_Series.m_iPreviewWidth : m_Series.m_iWidth;
    const int height = bPreview ? m_Series.m_iPreviewHeight : m_Series.m_iHeight;
    QElapsedTimer passTimer;
    passTimer.start();
    SFusionTimes times;
    times.iWidth = width;
    times.iHeight = height;

    post(QT_TRANSLATE_NOOP("CExposureSeries", "Berechne HDR-Bild"), 0.0f);

    // Prints the time since the previous HDR call, then restarts the timer for the next call.
    QElapsedTimer& last = LastCallTimer();
    std::printf("_____________________________________________________________\n");
    std::printf("%11.4f ms Time since last HDR - KQ_buffer_size: %d\n", last.isValid() ? Ms(last) : 0.0,
                KQ_buffer_size);
    last.start();

    // Synthetic exposures built at the other size are rebuilt at this one.
    for (CExposure* e : m_Series.m_Exposures)
        if (e->m_bSynthetic && e->m_bSyntheticPreview != bPreview && m_Series.m_pMaster && e != m_Series.m_pMaster)
            e->Synthetic(m_Series.m_pMaster, e->m_fExposureValue);

    // The fusion record: the active exposures in list order. Every picture and map must
    // exist at this pass's size; a stale or missing one stops the fusion.
    SHDRFusion record;
    // Zeroing leaves every slot past n null and every weight at zero.
    std::memset(&record, 0, sizeof record);
    record.iWidth = width;
    record.iHeight = height;
    int n = 0;
    for (CExposure* e : m_Series.m_Exposures) {
        if (!e->m_bActive) continue;
        // Active exposures beyond KQ_FUSION_SLOTS are left out of the fusion.
        if (n == KQ_FUSION_SLOTS) break;
        const bool sized = bPreview ? (e->m_iPreviewWidth == width && e->m_iPreviewHeight == height)
                                    : (e->m_iWidth == width && e->m_iHeight == height);
        unsigned short* pImage = bPreview ? e->m_pPreviewBuffer : e->m_pBuffer;
        unsigned short* pWeights = bPreview ? e->m_pPreviewWeightMap : e->m_pWeightMap;
        short* pManual = bPreview ? e->m_pPreviewManualWeightMap : e->m_pManualWeightMap;
        // Only on a pass that is not the last: the preview pass is skipped (true is returned) and
        // HDR goes on to the full pass. On the last pass the same gap is an error.
        if (sized && !bLast && (!pImage || !pWeights || !pManual)) {
            // Batch exposures kept only their full-size data for a full-size run: the
            // preview pass has nothing to work on and is left out.
            std::printf("Preview pass skipped: an exposure holds no preview picture\n");
            return true;
        }
        if (!sized || !pImage || !pWeights || !pManual) {
            fail((e->m_strFileName.isEmpty() ? QString() : e->m_strFileName + ": ") +
                 QCoreApplication::translate("CExposureSeries", "Die Belichtung hat keine Bilddaten in dieser Größe; das HDR-Bild wurde nicht berechnet."));
            return false;
        }
        record.pusImage[n] = pImage;
        record.pusWeightMap[n] = pWeights;
        record.psManualMap[n] = pManual;
        record.fGlobalWeight[n] = e->m_fGlobalWeight;
        record.fAvgLuminance[n] = e->m_fAvgLuminance;
        ++n;
    }
    // Results are written into the series' own buffer for this pass's size.
    record.pusResult = bPreview ? m_Series.m_pPreviewBuffer : m_Series.m_pBuffer;
    if (!record.pusResult) {
        fail(QCoreApplication::translate("IExposure", "Es steht nicht genug Arbeitsspeicher zur Verfügung."));
        return false;
    }

    // The zeroed base parameters take the UI's loop step, kernel exponent and luminance weights.
    // Each stage copies them and then fills its own p values.
    KQ_Params base;
    std::memset(&base, 0, sizeof base);
    base.loopstep = KQ_UI_GetLoopstep();
    base.kernel_exponent = KQ_UI_GetKernelExponent();
    KQ_UI_GetLuminanzConvRGB(&base.lumr, &base.lumg, &base.lumb);
    // The preview scaling factor applies only to the preview pass; the full pass uses 1.
    base.previewscalingfactor = bPreview ? KQ_UI_GetPreviewScalingFactor() : 1.0f;
    std::printf("Resolution (%d,%d) - Megapixel: %f - Preview scaling: %f\n", width, height,
                (double)width * (double)height / 1000000.0, (double)base.previewscalingfactor);

    // Weight maps.
    post(QT_TRANSLATE_NOOP("CExposureSeries", "Erzeuge Gewichtungsmaps"), 0.01f);
    QElapsedTimer step;
    step.start();
    // Checked before any map is written, so a kernel that cannot run leaves the old maps
    // untouched.
    if (!WeightKernelRunnable(m_Series.m_KernelName)) {
        fail(m_Series.m_KernelName + ": " + QCoreApplication::translate("CExposureSeries", "Dieses HDR-Verfahren kann nicht berechnet werden; das HDR-Bild wurde nicht berechnet."));
        return false;
    }
    // The reference luminance is that of the first exposure flagged master, or 1 when none is
    // flagged.
    float lm = 1.0f;
    for (const CExposure* e : m_Series.m_Exposures)
        if (e->m_bMaster) {
            lm = e->m_fAvgLuminance;
            break;
        }
    const QByteArray kernel = m_Series.m_KernelName.toLatin1();
    // Progress starts at 0.01, and each map adds 0.5/n, ending at 0.51 where normalisation's
    // message begins. With n = 4, d = 0.125 and s goes 0.01, 0.135, 0.26, 0.385, 0.51.
    float s = 0.01f;
    const float d = 0.5f / (float)n;
    for (int i = 0; i < n; ++i) {
        KQ_Params params = base;
        params.p[0][0] = m_Series.m_pfParameters[0][0];
        params.p[1][0] = m_Series.m_pfParameters[1][0];
        params.p[3][0] = m_Series.m_pfParameters[3][0];
        // Maps a global weight of 0..1 onto 0.25..1; for example, 0.5 gives 0.625.
        params.p[2][0] = 0.75f * record.fGlobalWeight[i] + 0.25f;
        const float li = record.fAvgLuminance[i];
        // Grows for exposures darker than the master. With lm = 0.5: li = 0.5 gives (0.998 + 1) /
        // 2 ≈ 1.0, while li = 0.2 gives (2.488 + 1.69) / 2 ≈ 2.09.
        params.p[5][0] = (lm / (li + 0.001f) + (1.0f - li + lm) * (1.0f - li + lm)) / 2.0f;
        // Category 3 lets the kernel report progress within s..s+d on the last pass; -1 keeps the
        // preview pass quiet. Destination bpp 2 writes a 16-bit map.
        const int result = Run(kernel.constData(), width, height, record.pusImage[i], record.pusWeightMap[i], 2,
                               &params, bLast ? 3 : -1, s, d);
        if (result < 0) {
            // Maps of an earlier run must never be fused as if they were this one's.
            fail(m_Series.m_KernelName + ": " + QCoreApplication::translate("CExposureSeries", "Die Gewichtungsmap konnte nicht berechnet werden (%1); das HDR-Bild wurde nicht berechnet.")
                                        .arg(result));
            return false;
        }
        s += d;
        if (bLast) SeriesProgress::Progress(eProgressHDR, s);
    }
    times.dWeightMaps = Ms(step);

    // Normalisation.
    post(QT_TRANSLATE_NOOP("CExposureSeries", "Normalisiere Gewichtungsmaps"), 0.51f);
    // Must be set before the normalisation call below: mode 1 for the two focus-stacking kernels,
    // mode 0 for all other kernels.
    KQ_UI_SetHDRNormalizeMode(IsFocusStack(m_Series.m_KernelName) ? 1 : 0);
    KQ_UI_SetTime();
    step.restart();
    KQ_ClearBuffer();
    if (KQ_normalizeWeightmapsAll(&record) != KQ_OK) {
        fail(QCoreApplication::translate("IExposure", "Es steht nicht genug Arbeitsspeicher zur Verfügung."));
        return false;
    }
    times.dNormalize = Ms(step);
    std::printf("%11.4f ms normalize weightmaps\n", times.dNormalize);

    // Smoothing: the maps one after another, each blur spread over the pool, all through one
    // intermediate map (one job per map would hold one intermediate map per exposure and clear
    // fresh memory for each).
    post(QT_TRANSLATE_NOOP("CExposureSeries", "Glätte Gewichtungsmaps"), 0.55f);
    step.restart();
    KQ_Params smooth = base;
    std::memset(smooth.p, 0, sizeof smooth.p);
    // Radius from the smoothing parameter and the longer side. For example, 0.01 at 1000x800 gives
    // 0.01 * 1000 * 0.48 - 1 = 3.8.
    smooth.p[0][0] = m_Series.m_pfParameters[4][0] * (float)std::max(width, height) * 0.48f - 1.0f;
    const int blurMode = KQ_UI_GetBlurMode();
    // Blur modes 0..3 become 1..4; any other value gives 0, which turns smoothing off.
    smooth.p[1][0] = blurMode >= 0 && blurMode <= 3 ? (float)(blurMode + 1) : 0.0f;
    KQ_ClearBuffer();
    // Smoothing runs only when radius divided by mode is at least 1. For example, 3.8 with mode 3
    // (value 4) gives 0.95 and is skipped, while with mode 0 (value 1) it runs.
    if (smooth.p[1][0] >= 1.0f && smooth.p[0][0] / smooth.p[1][0] >= 1.0f) {
        // One intermediate map of width*height values serves every exposure. A failed allocation
        // turns into the out-of-memory error below.
        kqscratch::Buffer<unsigned short> scratch = kqscratch::Allocate<unsigned short>((size_t)width * (size_t)height);
        int result = scratch ? KQ_OK : KQ_ERR_NOMEMORY;
        // Stops at the first map that fails; the maps blurred before it stay blurred.
        for (int i = 0; i < n && result == KQ_OK; ++i)
            result = KQ_BlurWeightMapWithScratch(width, height, record.pusWeightMap[i], &smooth, scratch.get());
        if (result != KQ_OK) {
            fail(QCoreApplication::translate("IExposure", "Es steht nicht genug Arbeitsspeicher zur Verfügung."));
            return false;
        }
    }
    times.dSmooth = Ms(step);
    std::printf("%11.4f ms HDR Glättung\n", times.dSmooth);

    // Fusion.
    post(QT_TRANSLATE_NOOP("CExposureSeries", "Fusioniere Belichtungsreihe"), 0.9f);
    KQ_UI_SetTime();
    step.restart();
    KQ_ClearBuffer();
    if (KQ_calcHDRfusionAll(&record) != KQ_OK) {
        fail(QCoreApplication::translate("IExposure", "Es steht nicht genug Arbeitsspeicher zur Verfügung."));
        return false;
    }
    times.dFusion = Ms(step);
    std::printf("%11.4f ms HDR fusion\n", times.dFusion);

    // Denoising.
    post(QT_TRANSLATE_NOOP("CExposureSeries", "Entrausche HDR-Bild"), 0.94f);
    step.restart();
    KQ_Params filter = base;
    std::memset(filter.p, 0, sizeof filter.p);
    filter.p[0][0] = m_Series.m_pfParameters[2][0];
    // Denoising runs only from strength 0.005 upwards, twice, in place on the result.
    if (filter.p[0][0] >= 0.005f) {
        FlatMask(filter);
        Run("KQ_calcPixelDeNoiseMinMax", width, height, record.pusResult, record.pusResult, 6, &filter, -1, 0.0f, 0.0f);
        Run("KQ_calcPixelDeNoiseMinMax", width, height, record.pusResult, record.pusResult, 6, &filter, -1, 0.0f, 0.0f);
    }
    times.dDenoise = Ms(step);

    // Black and white point.
    post(QT_TRANSLATE_NOOP("CExposureSeries", "Automatischer Schwarz/Weißpunkt"), 0.97f);
    KQ_UI_SetTime();
    step.restart();
    // Writes the estimated minimum and maximum luminance of the result into filter, and the black
    // and white point kernel then reads them. That kernel runs on every pass, whatever the denoise
    // setting was.
    KQ_UI_EstimateMinMaxLuminance(record.pusResult, &filter.lummin, &filter.lummax, (float)width, (float)height);
    std::printf("%11.4f ms get black/white point: Min:%f Max:%f\n", KQ_UI_GetTimeDifference(), (double)filter.lummin,
                (double)filter.lummax);
    Run("KQ_calcPixelbwpoint", width, height, record.pusResult, record.pusResult, 6, &filter, -1, 0.0f, 0.0f);
    times.dBlackWhite = Ms(step);

    // Only the two focus-stacking kernels are sharpened, at strength 1 with the flat mask.
    if (IsFocusStack(m_Series.m_KernelName)) {
        step.restart();
        KQ_Params sharpen = base;
        std::memset(sharpen.p, 0, sizeof sharpen.p);
        sharpen.p[0][0] = 1.0f;
        FlatMask(sharpen);
        Run("KQ_calcPixelSharpen", width, height, record.pusResult, record.pusResult, 6, &sharpen, -1, 0.0f, 0.0f);
        times.dSharpen = Ms(step);
    }

    const double total = Ms(start);
    // Pixels per millisecond divided by 1000 gives megapixels per second. For example, 24,000,000
    // pixels in 2000 ms gives 12.
    QString lastLine = QString::asprintf(" (%5.2f Megapixel/s)", (double)width * (double)height / total / 1000.0);
    std::printf("%11.4f ms HDR calculation time - KQ_buffer_size: %d%s\n", total, KQ_buffer_size,
                lastLine.toLatin1().constData());

    // When the heat map is on, its timing line replaces the megapixel rate in the final message.
    if (KQ_UI_GetHeatmapMode()) {
        KQ_UI_SetTime();
        step.restart();
        post(QT_TRANSLATE_NOOP("CExposureSeries", "Erzeuge Luminanz-Karte"), 0.94f);
        KQ_calcHDRLuminanceMapAll(&record);
        times.dHeatMap = Ms(step);
        lastLine = QString::asprintf("%11.4f ms Luminance Map", times.dHeatMap);
        std::printf("%s\n", lastLine.toLatin1().constData());
    }
    std::fflush(stdout);

    times.dTotal = Ms(passTimer);
    // Slot 0 holds the preview pass and slot 1 the full pass, the same order FusionTimes reads
    // them in.
    m_FusionTimes[bPreview ? 0 : 1] = times;
    if (bLast) SeriesProgress::Message(eProgressHDR, QCoreApplication::translate("CExposureSeries", "HDR-Berechnung abgeschlossen") + lastLine, eMessageInfo, 1.0f);
    return true;
}

// ---------------------------------------------------------------------------
// Global weights

float CSeriesFusion::PreviewLuminance(CExposure const* pExposure) const
{
    // A negative result tells the luminance presets to leave the exposure's weight as it is.
    if (!pExposure || !pExposure->m_pPreviewBuffer || m_Series.m_iPreviewWidth <= 0 || m_Series.m_iPreviewHeight <= 0) return -1.0f;
    return KQ_UI_GetAverageLuminance(pExposure->m_pPreviewBuffer, (float)m_Series.m_iPreviewWidth, (float)m_Series.m_iPreviewHeight);
}

void CSeriesFusion::CalcGlobalHDRWeightsEqual()
{
    // Sets every exposure, active or not, to 0.5.
    for (CExposure* e : m_Series.m_Exposures) e->m_fGlobalWeight = 0.5f;
}

// The luminance presets leave an exposure without a preview picture as it is.
void CSeriesFusion::CalcGlobalHDRWeightsDarkDominant()
{
    for (CExposure* e : m_Series.m_Exposures) {
        const float l = PreviewLuminance(e);
        // sqrt(1 - l). For example, l = 0.19 gives 0.9, and l = 1 gives 0.
        if (l >= 0.0f) e->m_fGlobalWeight = std::sqrt(std::max(0.0f, 1.0f - l));
    }
}

void CSeriesFusion::CalcGlobalHDRWeightsLightDominant()
{
    for (CExposure* e : m_Series.m_Exposures) {
        const float l = PreviewLuminance(e);
        // sqrt(l). For example, l = 0.25 gives 0.5.
        if (l >= 0.0f) e->m_fGlobalWeight = std::sqrt(l);
    }
}

void CSeriesFusion::CalcGlobalHDRWeightsMasterDominant()
{
    const int n = (int)m_Series.m_Exposures.size();
    // Masters get 1; the others share 1 / (n - 1), where n counts all exposures. With 5 exposures
    // each non-master gets 0.25. With fewer than two exposures, every weight is 1.
    for (CExposure* e : m_Series.m_Exposures) e->m_fGlobalWeight = (e->m_bMaster || n < 2) ? 1.0f : 1.0f / (float)(n - 1);
}

void CSeriesFusion::CalcGlobalHDRWeightsLuminance()
{
    QElapsedTimer timer;
    timer.start();
    std::cout << kSeparator << "\nGlobal Luminance HDR Weights\n";
    for (int i = 0; i < (int)m_Series.m_Exposures.size(); ++i) {
        CExposure* e = m_Series.m_Exposures[i];
        const float l = PreviewLuminance(e);
        // Peaks at l = 0.4 with sqrt(1.2) ≈ 1.095. For example, l = 0.9 gives sqrt(0.2) ≈ 0.447,
        // and l = 1 gives 0. The weight is printed even when it is left unchanged.
        if (l >= 0.0f) e->m_fGlobalWeight = std::sqrt(std::max(0.0f, (0.6f - std::fabs(0.4f - l)) * 2.0f));
        std::cout << "GlobalWeight of Pic " << i << " is " << e->m_fGlobalWeight << "\n";
    }
    std::printf("%11.4f ms CalcGlobalHDRWeightsLuminance()\n", Ms(timer));
    std::fflush(stdout);
}

void CSeriesFusion::CalcGlobalHDRWeightsCongruence()
{
    CongruenceWeights(false);
}

void CSeriesFusion::CalcGlobalHDRWeightsLuminanceCongruence()
{
    CongruenceWeights(true);
}

void CSeriesFusion::CongruenceWeights(bool bLuminance)
{
    QElapsedTimer timer;
    timer.start();
    // All three bitmaps are one byte per pixel at preview size. A zero preview size leaves them
    // empty, and the function returns after printing the time.
    const int pw = m_Series.m_iPreviewWidth, ph = m_Series.m_iPreviewHeight;
    ByteBuffer master = AllocateBytes(pw, ph);
    ByteBuffer bitmap = AllocateBytes(pw, ph);
    ByteBuffer scratch = AllocateBytes(pw, ph);
    const char* szTiming = bLuminance ? "%11.4f ms CalcGlobalHDRWeights()\n" : "%11.4f ms CalcGlobalHDRWeightsCongruence()\n";
    if (!master || !bitmap || !scratch) {
        std::printf(szTiming, Ms(timer));
        std::fflush(stdout);
        return;
    }
    // The reference is the last exposure flagged master.
    CExposure* pMaster = nullptr;
    // The loop keeps the last flagged exposure, unlike FusePass, which uses the first master's
    // luminance.
    for (CExposure* e : m_Series.m_Exposures)
        if (e->m_bMaster) pMaster = e;
    if (pMaster && pMaster->m_pPreviewBuffer) {
        KQ_convertToMTB(pMaster->m_pPreviewBuffer, master.get(), pw, ph, nullptr, nullptr, nullptr);
        KQ_smoothMTB(2, pw, ph, master.get(), scratch.get());
    }
    const bool bHaveMaster = pMaster && pMaster->m_pPreviewBuffer;

    std::cout << kSeparator << "\nGlobal HDR Weights\n";
    for (int i = 0; i < (int)m_Series.m_Exposures.size(); ++i) {
        CExposure* e = m_Series.m_Exposures[i];
        float c = 1.0f, factor = 1.0f;
        // Without a master bitmap or a preview there is nothing to compare: the weight stays.
        const bool bCompare = !e->m_bSynthetic && e != pMaster;
        // The master and synthetic exposures are not compared. They keep c and factor at 1, so
        // their weight becomes 1.
        if (bCompare && (!bHaveMaster || !e->m_pPreviewBuffer)) {
            std::cout << "GlobalWeight of Pic " << i << " is " << e->m_fGlobalWeight << "\n";
            continue;
        }
        if (bCompare) {
            KQ_convertToMTB(e->m_pPreviewBuffer, bitmap.get(), pw, ph, nullptr, nullptr, nullptr);
            KQ_smoothMTB(2, pw, ph, bitmap.get(), scratch.get());
            c = KQ_calcMTBcongruence(master.get(), bitmap.get(), pw, ph);
            if (bLuminance) {
                const float l = PreviewLuminance(e);
                // 0.5 at mid luminance, rising to 1 at 0 or 1. For example, l = 0.25 gives 0.5 +
                // 0.5 * 0.5^0.25 ≈ 0.92.
                factor = 0.5f + 0.5f * std::pow(2.0f * std::fabs(0.5f - l), 0.25f);
            }
        }
        // The congruence is squared. For example, c = 0.9 with factor 0.92 gives 0.81 * 0.92 ≈
        // 0.745.
        e->m_fGlobalWeight = c * c * factor;
        if (bLuminance)
            std::cout << "GlobalWeight of Pic " << i << " is " << c * c << " * " << factor << " = " << e->m_fGlobalWeight
                      << "\n";
        else
            std::cout << "GlobalWeight of Pic " << i << " is " << e->m_fGlobalWeight << "\n";
    }
    std::cout.flush();
    std::printf(szTiming, Ms(timer));
    std::fflush(stdout);
}

float CSeriesFusion::CalcCongruence(CExposure* pExposure)
{
    // Zero for a null exposure, an empty series, a full size that differs from the series, or,
    // below, a file extension that differs from the first member's.
    if (!pExposure || m_Series.m_Exposures.isEmpty()) return 0.0f;
    if (pExposure->m_iWidth != m_Series.m_iWidth || pExposure->m_iHeight != m_Series.m_iHeight) return 0.0f;

    // The text after the last dot, or the whole name when there is no dot. The comparison is
    // case-sensitive.
    auto extension = [](QString const& name) {
        const int dot = name.lastIndexOf(QLatin1Char('.'));
        return dot < 0 ? name : name.mid(dot + 1);
    };
    if (extension(pExposure->m_strFileName) != extension(m_Series.m_Exposures.first()->m_strFileName)) return 0.0f;

    // Time factor: 20 minutes away from the series' time range bring it to 0. A series whose
    // members carry no capture time gives no range to measure against, so the time is unknown
    // there as well.
    double t = 1.0;
    const qint64 candidate = pExposure->m_iDateTime;
    // Time is weighed only when the candidate has a capture time and the series has more than two
    // members; otherwise t stays 1.
    if (candidate >= 0 && m_Series.m_Exposures.size() > 2) {
        qint64 smallest = 2147483647, largest = 0;
        bool bKnown = false;
        for (const CExposure* e : m_Series.m_Exposures) {
            if (e->m_iDateTime < 0) continue;
            bKnown = true;
            smallest = std::min(smallest, e->m_iDateTime);
            largest = std::max(largest, e->m_iDateTime);
        }
        if (bKnown) {
            if (candidate > largest)
                t = 1.0 - (double)(candidate - largest) / 1200.0;
            else if (candidate < smallest)
                t = 1.0 - (double)(smallest - candidate) / 1200.0;
            // Inside the range t stays 1. For example, 600 s past the latest member gives 0.5, and
            // sqrt(t) ≈ 0.707 scales the result.
            t = std::max(0.0, t);
        }
    }

    // Batch images keep their level bitmaps, so a comparison only compares; the result is the
    // one KQ_UI_CalcImageCongruence gives, which builds both bitmaps every time.
    auto* pCandidate = dynamic_cast<CExposureBatch*>(pExposure);
    // A batch candidate supplies a stored level bitmap. Members are compared bitmap to bitmap only
    // when both sides have one; otherwise both previews are compared directly.
    const unsigned char* pCandidateBitmap =
        pCandidate ? pCandidate->LevelBitmap(m_Series.m_iPreviewWidth, m_Series.m_iPreviewHeight) : nullptr;
    double sum = 0.0;
    // Every member is compared, the candidate itself too if it is in the list.
    for (CExposure* e : m_Series.m_Exposures) {
        auto* pMember = pCandidateBitmap ? dynamic_cast<CExposureBatch*>(e) : nullptr;
        const unsigned char* pMemberBitmap = pMember ? pMember->LevelBitmap(m_Series.m_iPreviewWidth, m_Series.m_iPreviewHeight) : nullptr;
        sum += pMemberBitmap ? KQ_calcMTBcongruenceFull(pCandidateBitmap, pMemberBitmap, m_Series.m_iPreviewWidth, m_Series.m_iPreviewHeight)
                             : KQ_UI_CalcImageCongruence(pExposure->m_pPreviewBuffer, e->m_pPreviewBuffer,
                                                         m_Series.m_iPreviewWidth, m_Series.m_iPreviewHeight);
    }
    const double mean = sum / (double)m_Series.m_Exposures.size();
    return (float)(std::sqrt(t) * mean);
}
