// Chain executor: the two class-wide picture buffers and the kernel passes of a chain run.
// Every pass runs in place over one 16-bit RGB buffer through the calculation library's
// execution front; consecutive device passes keep the picture on the device through the two
// transfer flags.
#include <QCoreApplication>
#include <QFile>
#include <QMetaObject>
#include <QPixmap>
#include <QSet>
#include <QXmlStreamReader>


#include <atomic>
#include <cassert>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <thread>
#include <vector>

#include "kernels/KQ_calccl.h"
#include "kernels/filterframe.h"
#include "calc/hugepages.h"
#include "calc/KQ_preview.h"
#include "calc/KQ_progress.h"
#include "calc/KQ_statistics.h"
#include "calc/hosts.h"
#include "kernels/openclmanager.h"
#include "chains/filmtypes.h"
#include "chains/postprocessing.h"
#include "chains/postprocessinghost.h"
#include "series/exposure.h"
#include "series/serieswindow.h"

unsigned short* CPostProcessing::_s_pusBuffer = nullptr;
QSize CPostProcessing::_s_Size(-1, -1);
unsigned short* CPostProcessing::_s_pusPreviewBuffer = nullptr;
QSize CPostProcessing::_s_PreviewSize(-1, -1);

namespace {

constexpr EProgressCategory kProgressCategory = eProgressToneMapping;
constexpr const char* kImageSmooth = "KQ_calcPixelImageSmooth";
constexpr const char* kBWPoint = "KQ_calcPixelbwpoint";
constexpr const char* kGradation = "KQ_calcPixelGradationLagrange";
constexpr const char* kSubSharpen = "KQ_calcPixelSubSharpen";
constexpr const char* kSubDeNoise = "KQ_calcPixelSubDeNoiseAverage";

CPostProcessing::KernelRunner s_Runner;
CPostProcessing::Catalogue s_Catalogue;

// The kernels of the operators the catalogue shows, read once from the program's resource.
const QSet<QString>& CatalogueKernels()
{
    static const QSet<QString> s_Kernels = [] {
        QSet<QString> kernels;
        QFile file(QStringLiteral(":/operators/PPOperators.xml"));
        if (!file.open(QIODevice::ReadOnly)) return kernels;
        QXmlStreamReader xml(&file);
        while (!xml.atEnd()) {
            if (xml.readNext() != QXmlStreamReader::StartElement || xml.name() != QLatin1String("operator")) continue;
            const QXmlStreamAttributes attributes = xml.attributes();
            if (CPostProcessing::IsShownInCatalogue(attributes.value("visible"), attributes.value("version")))
                kernels.insert(attributes.value("kernel").toString());
        }
        return kernels;
    }();
    return s_Kernels;
}

// A 24-megapixel buffer is 144 MB, filled right after it is made.
void* DefaultAllocate(size_t bytes)
{
    return AllocateHugePages(bytes);
}

CPostProcessing::BufferAllocator s_Allocator = &DefaultAllocate;

// ---------------------------------------------------------------------------
// Pictures kept between runs of one buffer, so that an edit of step k runs only steps k
// onwards. Each picture is what entered an active step; its key is every active step before
// it, byte for byte, so a changed, moved, added or switched step invalidates exactly the
// pictures after it. A run first compares the buffer it was given (and every setting a kernel
// reads) with those of the kept pictures: a new HDR result, another size or another setting
// starts from scratch.
struct SKeptPicture {
    QByteArray key;
    unsigned short* pixels = nullptr;
    double stepMs = 0.0;  // time of the step before it: what keeping it saves
    bool valid = false;   // pixels hold what key produced; else a block waiting for reuse
};

struct SStepCache {
    QSize size;
    QByteArray settings;
    unsigned short* input = nullptr;  // the buffer as the run was given it
    std::vector<SKeptPicture> pictures;  // by active step
    int skipped = 0;

    // Blocks of Bytes() no picture holds, for the next pictures: a shorter chain leaves its
    // blocks here for a longer one.
    std::vector<unsigned short*> spare;

    size_t Bytes() const { return (size_t)size.width() * (size_t)size.height() * 6u; }
    size_t Blocks() const
    {
        size_t n = spare.size() + (input ? 1 : 0);
        for (const SKeptPicture& kept : pictures) n += kept.pixels ? 1 : 0;
        return n;
    }
    void FreeFrom(size_t j)
    {
        for (size_t k = j; k < pictures.size(); ++k) {
            if (pictures[k].pixels) spare.push_back(pictures[k].pixels);
            pictures[k] = SKeptPicture();
        }
    }
    // A block of Bytes(): a spare one, else a new one.
    unsigned short* TakeBlock()
    {
        if (spare.empty()) return static_cast<unsigned short*>(s_Allocator(Bytes()));
        unsigned short* p = spare.back();
        spare.pop_back();
        return p;
    }
    // Forgets the pictures from j on but keeps their blocks for the next pictures: a fresh
    // block costs a page fault on every page, more than the copy into it.
    void ForgetFrom(size_t j)
    {
        for (size_t k = j; k < pictures.size(); ++k) {
            pictures[k].key.clear();
            pictures[k].stepMs = 0.0;
            pictures[k].valid = false;
        }
    }
    void Clear()
    {
        FreeFrom(0);
        pictures.clear();
        for (unsigned short* p : spare) std::free(p);
        spare.clear();
        std::free(input);
        input = nullptr;
        size = QSize();
        settings.clear();
    }
    ~SStepCache() { Clear(); }
};

SStepCache s_ResultCache, s_PreviewCache;

// Bytes of the result and preview buffers' blocks.
size_t s_BufferBytes = 0, s_PreviewBufferBytes = 0;

// At 1 MP every step's picture fits (6 MB each); at 24 MP the input and one picture, the one
// after the slowest step (usually tone mapping).
constexpr uint64_t kStepCacheBudget = (uint64_t)384 << 20;

template <typename T>
void AppendValue(QByteArray& key, const T& value)
{
    key.append(reinterpret_cast<const char*>(&value), sizeof(value));
}

// Everything of a step a run reads.
void AppendStep(QByteArray& key, const SOperator& op)
{
    const QByteArray kernel = op.Kernel.toLatin1();
    AppendValue(key, (int)kernel.size());
    key.append(kernel);
    AppendValue(key, op.iprecalcSmooth);
    AppendValue(key, op.bReadBWPoint);
    AppendValue(key, op.bCalcBW);
    AppendValue(key, op.bCalcGradation);
    const qsizetype rows = std::min<qsizetype>(op.Parameters.size(), SOperator::MaxParameters);
    AppendValue(key, (int)rows);
    for (qsizetype k = 0; k < rows; ++k) AppendValue(key, op.Parameters[k].pfValues);
}

// The calculation settings kernels read outside their parameter block.
void AppendKernelSettings(QByteArray& key)
{
    float r = 0.0f, g = 0.0f, b = 0.0f;
    KQ_UI_GetLuminanzConvRGB(&r, &g, &b);
    AppendValue(key, r);
    AppendValue(key, g);
    AppendValue(key, b);
    AppendValue(key, KQ_UI_GetLoopstep());
    AppendValue(key, KQ_UI_GetKernelExponent());
    AppendValue(key, KQ_UI_GetKernelSampleRate());
    AppendValue(key, KQ_UI_GetCalculationQuality());
    AppendValue(key, KQ_UI_GetAnimCount());
    AppendValue(key, KQ_UI_GetAnimMode());
    AppendValue(key, KQ_UI_GetAnimModeFrameTime());
    AppendValue(key, KQ_UI_GetPanoramaMode());
    AppendValue(key, KQ_UI_GetTM3dIterations());
    AppendValue(key, KQ_UI_GetBlurMode());
    AppendValue(key, KQ_UI_GetLimitPixelMode());
    AppendValue(key, KQ_UI_GetRandomSeed());
    AppendValue(key, KQ_UI_GetFilmTypeAfterPPMode());
}

// Device passes may leave the picture on the device between steps and round differently, so
// runs that may use one keep nothing. Worker-thread runs (batch) neither use nor fill the
// pictures: they would only cost memory there. A stand-in runner makes no pictures to keep.
bool StepCacheUsable()
{
    if (s_Runner) return false;
    if (QCoreApplication::instance() && !IsGuiThread()) return false;
    const int force = KQ_UI_GetCalcForceMode();
    return KQ_UI_GetMaxMemAllocSize(KQ_CALCMODE_OCL_CPU) <= 0.0 &&
           KQ_UI_GetMaxMemAllocSize(KQ_CALCMODE_OCL_GPU) <= 0.0 &&
           (force == KQ_CALCMODE_NONE || force == KQ_CALCMODE_CPU);
}

// Blocks made ahead on the GUI thread while the window idles (PrepareStepBlock) are never made
// while a run uses the buffers: a batch run on its own thread, or a run that let the event loop
// in. A run waits for a block being made; a block is not made while a run is on.
std::atomic<int> s_iEngineUsers{0};
std::atomic<bool> s_bPreparing{false};

struct SEngineUse {
    SEngineUse()
    {
        s_iEngineUsers.fetch_add(1);
        while (s_bPreparing.load()) std::this_thread::yield();
    }
    ~SEngineUse() { s_iEngineUsers.fetch_sub(1); }
    SEngineUse(const SEngineUse&) = delete;
    SEngineUse& operator=(const SEngineUse&) = delete;
};

// Callers must never fill a buffer while a chain runs, nor run two chains at once; a progress
// post that lets a timer re-enter the executor would break that.
#ifndef NDEBUG
std::atomic<bool> s_bBusy{false};
struct SRunGuard {
    SRunGuard()
    {
        const bool bWasBusy = s_bBusy.exchange(true);
        assert(!bWasBusy && "chain runs and buffer fills overlap");
        (void)bWasBusy;
    }
    ~SRunGuard() { s_bBusy.store(false); }
};
#else
struct SRunGuard {
    SRunGuard() {}
};
#endif

bool ForcesCPU(const char* name)
{
    return KQ_UI_checkKernelForcesCPU(name) != 0;
}

void ClearRows(KQ_Params& params)
{
    std::memset(params.p, 0, sizeof(params.p));
}

void SetCurve(float* row, const float (&points)[12])
{
    std::memcpy(row, points, sizeof(points));
}

// Mask that leaves every luminance at full strength.
void SetFlatMask(float* row)
{
    SetCurve(row, {0.0f, 1.0f, 0.2f, 1.0f, 0.4f, 1.0f, 0.6f, 1.0f, 0.8f, 1.0f, 1.0f, 1.0f});
}

// Layer parameter: blend mode 0 at full opacity.
void SetNormalLayer(float* row)
{
    row[0] = 0.0f;
    row[1] = 100.0f;
}

}  // namespace

void CPostProcessing::SetKernelRunner(KernelRunner runner)
{
    s_Runner = std::move(runner);
}

void CPostProcessing::SetCatalogue(Catalogue catalogue)
{
    s_Catalogue = std::move(catalogue);
}

bool CPostProcessing::OffersKernel(const QString& kernel)
{
    return s_Catalogue ? s_Catalogue(kernel) : CatalogueKernels().contains(kernel);
}

void CPostProcessing::ClearStepCache()
{
    SRunGuard guard;
    s_ResultCache.Clear();
    s_PreviewCache.Clear();
}

bool CPostProcessing::PrepareStepBlock(QSize size, int blocks)
{
    if (size.width() <= 0 || size.height() <= 0 || blocks <= 0 || !StepCacheUsable()) return false;
    s_bPreparing.store(true);
    struct SDone {
        ~SDone() { s_bPreparing.store(false); }
    } done;
    if (s_iEngineUsers.load() > 0) return false;
    SRunGuard guard;
    SStepCache& cache = s_ResultCache;
    const uint64_t bytes = (uint64_t)size.width() * (uint64_t)size.height() * 6u;
    if ((uint64_t)blocks * bytes > kStepCacheBudget) return false;
    // The result buffer a run scales its picture into, while there is none yet.
    if (!_s_pusBuffer) {
        _s_pusBuffer = static_cast<unsigned short*>(s_Allocator((size_t)bytes));
        if (!_s_pusBuffer) return false;
        std::memset(_s_pusBuffer, 0, (size_t)bytes);
        s_BufferBytes = (size_t)bytes;
        _s_Size = QSize(-1, -1);
        return true;
    }
    if (cache.size != size) cache.Clear();
    if (cache.Blocks() >= (size_t)blocks) return false;
    cache.size = size;
    unsigned short* pBlock = static_cast<unsigned short*>(s_Allocator((size_t)bytes));
    if (!pBlock) {
        if (!cache.input && cache.spare.empty()) cache.size = QSize();
        return false;
    }
    std::memset(pBlock, 0, (size_t)bytes);
    // A run keeps the picture it was given first; until then the cache holds no settings, so
    // that no run takes this block for a picture.
    if (!cache.input)
        cache.input = pBlock;
    else
        cache.spare.push_back(pBlock);
    return cache.Blocks() < (size_t)blocks;
}

int CPostProcessing::LastRunSkippedSteps(bool bPreview)
{
    return (bPreview ? s_PreviewCache : s_ResultCache).skipped;
}

void CPostProcessing::SetBufferAllocator(BufferAllocator allocator)
{
    s_Allocator = allocator ? allocator : &DefaultAllocate;
}

void CPostProcessing::InitParams(KQ_Params& params, unsigned w, unsigned h, QSize bufferSize)
{
    std::memset(&params, 0, sizeof(params));
    params.loopstep = KQ_UI_GetLoopstep();
    KQ_UI_GetLuminanzConvRGB(&params.lumr, &params.lumg, &params.lumb);
    params.previewscalingfactor =
        KQ_UI_GetPreviewScalingFactorFromResolution((int)w, (int)h, bufferSize.width(), bufferSize.height());
    params.kernel_exponent = KQ_UI_GetKernelExponent();
}

void CPostProcessing::RunPass(const char* name, unsigned short* pBuffer, QSize bufferSize, KQ_Params& params,
                              int category, float start, float span, bool inputFromCPU, bool outputToCPU)
{
    const unsigned bw = (unsigned)bufferSize.width(), bh = (unsigned)bufferSize.height();
    int result;
    if (s_Runner)
        result = s_Runner(name, bw, bh, pBuffer, &params, category, start, span, inputFromCPU, outputToCPU);
    else
        result = OpenCLManager::getInstance()->executeKernel(name, bw, bh, reinterpret_cast<float*>(pBuffer),
                                                             reinterpret_cast<float*>(pBuffer), 6, 6, &params,
                                                             category, start, span, inputFromCPU, outputToCPU);
    // A failed pass does not stop the chain: the picture stays as the pass found it.
    if (result != 0) {
        std::printf("CPostProcessing: %s was not run (%d)\n", name, result);
        std::fflush(stdout);
    }
}

void CPostProcessing::RefuseStep(const SOperator& op)
{
    // The name in full and visible: a NUL in it would end the C strings below and show another
    // operator's name.
    const QString strKernel = VisibleText(op.Kernel);
    std::printf("CPostProcessing: %s is no post-processing operator, step not run\n", strKernel.toUtf8().constData());
    std::fflush(stdout);
    // In the progress window of the run (of a preview too), which holds until it was read;
    // without a progress window nothing more is said.
    KQProgress::Message(
        kProgressCategory,
        QCoreApplication::translate("CPostProcessing", "Schritt nicht ausgeführt: %1 ist kein Post-Processing-Operator.")
            .arg(strKernel)
            .toUtf8()
            .constData(),
        eMessageError);
}

void CPostProcessing::MarkProjectModified()
{
    QCoreApplication* pApp = QCoreApplication::instance();
    if (pApp && !IsGuiThread()) {
        // The mark touches main-window widgets: hand it to the GUI thread.
        QMetaObject::invokeMethod(
            pApp,
            [] {
                if (ISeriesWindow* pHost = Host<ISeriesWindow>()) pHost->MarkProjectModified();
            },
            Qt::QueuedConnection);
        return;
    }
    if (ISeriesWindow* pHost = Host<ISeriesWindow>()) pHost->MarkProjectModified();
}

// ---------------------------------------------------------------------------
// Buffers

bool CPostProcessing::InitBuffer(unsigned short* pSource, QSize sourceSize, QSize targetSize, bool bPreview)
{
    const SEngineUse use;
    if (!pSource || sourceSize.width() <= 0 || sourceSize.height() <= 0) return false;
    SRunGuard guard;
    const int sw = sourceSize.width(), sh = sourceSize.height();
    int w = targetSize.width(), h = targetSize.height();
    IExposure::GetScaledSize(w, h, (unsigned)sw, (unsigned)sh);
    if (w <= 0 || h <= 0) return false;

    unsigned short*& pBuffer = bPreview ? _s_pusPreviewBuffer : _s_pusBuffer;
    QSize& size = bPreview ? _s_PreviewSize : _s_Size;
    size_t& capacity = bPreview ? s_PreviewBufferBytes : s_BufferBytes;
    const uint64_t bytes = (uint64_t)w * (uint64_t)h * 6u;
    // The block stays while it fits and is not more than twice the size: a fresh one faults on
    // every page.
    if (!pBuffer || bytes > capacity || bytes < capacity / 2) {
        std::free(pBuffer);
        pBuffer = nullptr;
        capacity = 0;
        size = QSize(-1, -1);
        if (bytes <= (uint64_t)SIZE_MAX) pBuffer = static_cast<unsigned short*>(s_Allocator((size_t)bytes));
        if (pBuffer) capacity = (size_t)bytes;
        if (!pBuffer) {
            std::printf("CPostProcessing::InitBuffer: no memory for %d x %d pixels\n", w, h);
            std::fflush(stdout);
            // Only the GUI thread may show the box; a batch run reports the series failed.
            if (IsGuiThread())
                if (IPostProcessingHost* pHost = Host<IPostProcessingHost>()) pHost->CriticalOutOfMemory();
            return false;
        }
    }
    KQ_UI_zoomPreviewPicture(pSource, pBuffer, (float)w, (float)h, (float)w, (float)sw, (float)sh, 0.0f, 0.0f,
                             (float)sw, (float)sh);
    size = QSize(w, h);
    return true;
}

unsigned short* CPostProcessing::GetBuffer()
{
    return _s_pusBuffer;
}

void CPostProcessing::DeleteBuffer()
{
    SRunGuard guard;
    std::free(_s_pusBuffer);
    _s_pusBuffer = nullptr;
    s_BufferBytes = 0;
    std::free(_s_pusPreviewBuffer);
    _s_pusPreviewBuffer = nullptr;
    s_PreviewBufferBytes = 0;
    s_ResultCache.Clear();
    s_PreviewCache.Clear();
}

QPixmap CPostProcessing::CreatePixmap(bool bAmbient, bool bPreview)
{
    unsigned short* pBuffer = bPreview ? _s_pusPreviewBuffer : _s_pusBuffer;
    const QSize size = bPreview ? _s_PreviewSize : _s_Size;
    if (!pBuffer || size.width() <= 0 || size.height() <= 0) return QPixmap();
    const unsigned bw = (unsigned)size.width(), bh = (unsigned)size.height();
    QPixmap pixmap = IExposure::CreatePixmap(pBuffer, bw, bh, bw, bh);
    unsigned char* pFrame = IExposure::sm_pbBackgroundColor;
    if (bAmbient && !pixmap.isNull())
        KQ_UI_GetBorderColorFromBuffer(pixmap.width(), pixmap.height(),
                                       reinterpret_cast<const unsigned int*>(IExposure::sm_pbRGBA), &pFrame[0],
                                       &pFrame[1], &pFrame[2]);
    else
        pFrame[0] = pFrame[1] = pFrame[2] = 46;
    return pixmap;
}

QPixmap CPostProcessing::CreateHistogram(int w, int h, bool bLuminance, bool bRed, bool bGreen, bool bBlue,
                                         bool bCumulative)
{
    if (!_s_pusBuffer || _s_Size.width() <= 0 || _s_Size.height() <= 0 || w <= 0 || h <= 0) return QPixmap();
    return IExposure::CreateHistogram(_s_pusBuffer, (unsigned)_s_Size.width(), (unsigned)_s_Size.height(),
                                      (unsigned)w, (unsigned)h, bLuminance, bRed, bGreen, bBlue, bCumulative);
}

// ---------------------------------------------------------------------------
// Where passes run

bool CPostProcessing::IsMainKernelNeeded(const SOperator& op) const
{
    KQ_Params params;
    std::memset(&params, 0, sizeof(params));
    const qsizetype rows = std::min<qsizetype>(op.Parameters.size(), SOperator::MaxParameters);
    for (qsizetype k = 0; k < rows; ++k)
        std::memcpy(params.p[k], op.Parameters[k].pfValues, sizeof(params.p[k]));
    return KQ_UI_isKernelExecutionNeeded(op.Kernel.toLatin1().constData(), &params) != 0;
}

bool CPostProcessing::IsNextKernelCPU(unsigned i) const
{
    for (qsizetype j = (qsizetype)i + 1; j < Operators.size(); ++j) {
        const SOperator& op = Operators[j];
        if (!op.bActive || !OffersKernel(op.Kernel)) continue;
        if (op.iprecalcSmooth > 0) return ForcesCPU(kImageSmooth);
        if (IsMainKernelNeeded(op)) return ForcesCPU(op.Kernel.toLatin1().constData());
        if (op.bCalcBW) return ForcesCPU(kBWPoint);
        if (op.bCalcGradation) return ForcesCPU(kGradation);
    }
    return true;
}

bool CPostProcessing::IsLastKernelCPU(unsigned i) const
{
    for (qsizetype j = std::min<qsizetype>((qsizetype)i, Operators.size()) - 1; j >= 0; --j) {
        const SOperator& op = Operators[j];
        if (!op.bActive || !OffersKernel(op.Kernel)) continue;
        if (op.bCalcGradation) return ForcesCPU(kGradation);
        if (op.bCalcBW) return ForcesCPU(kBWPoint);
        if (IsMainKernelNeeded(op)) return ForcesCPU(op.Kernel.toLatin1().constData());
        if (op.iprecalcSmooth > 0) return ForcesCPU(kImageSmooth);
    }
    return true;
}

// ---------------------------------------------------------------------------
// Running a chain

void CPostProcessing::ProcessFilmType(unsigned w, unsigned h, bool bPreview, unsigned short* pBuffer,
                                      QSize bufferSize)
{
    (void)bPreview;
    if (m_iFilmTyp < 1 || !pBuffer || bufferSize.width() <= 0 || bufferSize.height() <= 0) return;
    const CFilmTypeTable* pTable = CurrentFilmTypeTable();
    // A row the table does not hold (a project made with another film-type file) applies none.
    const float* row = pTable ? pTable->Row(m_iFilmTyp) : nullptr;
    if (!row) return;

    KQ_Params params;
    InitParams(params, w, h, bufferSize);
    auto differs = [](float v, float neutral) { return KQ_fabs(v - neutral) >= 0.001f; };
    auto run = [&](const char* name) { RunPass(name, pBuffer, bufferSize, params, -1, 0.0f, 0.0f, true, true); };
    auto& p = params.p;

    const float g = row[CFilmTypeTable::Gradation];
    if (differs(g, 0.0f)) {
        ClearRows(params);
        SetCurve(p[0], {0.0f, 0.0f, 0.2f, 0.2f - g, 0.4f, 0.4f - 0.5f * g, 0.6f, 0.6f + 0.5f * g, 0.8f, 0.8f + g,
                        1.0f, 1.0f});
        SetNormalLayer(p[1]);
        run(kGradation);
    }
    const float b = row[CFilmTypeTable::Brightness], k = row[CFilmTypeTable::Contrast];
    if (differs(b, 0.5f) || differs(k, 0.5f)) {
        ClearRows(params);
        p[0][0] = b;
        p[1][0] = k;
        p[2][0] = 0.5f;
        SetFlatMask(p[3]);
        SetNormalLayer(p[4]);
        run("KQ_calcPixelBasicTools");
    }
    // One amount with its mask and layer: denoising, sharpening, saturation, temperature.
    auto runAmount = [&](const char* name, float amount) {
        ClearRows(params);
        p[0][0] = amount;
        SetFlatMask(p[1]);
        SetNormalLayer(p[2]);
        run(name);
    };
    const float d = row[CFilmTypeTable::DenoiseSharp];
    if (differs(d, 0.0f)) {
        if (d < 0.0f)
            runAmount("KQ_calcPixelDeNoiseAverage", -d);
        else
            runAmount("KQ_calcPixelSharpen", d);
    }
    const float sat = row[CFilmTypeTable::Saturation];
    if (differs(sat, 0.5f)) runAmount("KQ_calcPixelColorIntensity", sat);
    const float temp = row[CFilmTypeTable::Temperature];
    if (differs(temp, 0.36f)) runAmount("KQ_calcPixelColorTemperature", temp);
    const float grain = row[CFilmTypeTable::GrainStrength];
    if (differs(grain, 0.0f)) {
        ClearRows(params);
        p[0][0] = grain;
        p[1][0] = row[CFilmTypeTable::GrainSize];
        // Less grain in the highlights.
        SetCurve(p[2], {0.0f, 1.0f, 0.2f, 0.8f, 0.4f, 0.65f, 0.6f, 0.52f, 0.8f, 0.41f, 1.0f, 0.31f});
        SetNormalLayer(p[3]);
        run("KQ_calcPixelAddGrain");
    }
}

void CPostProcessing::Process(unsigned w, unsigned h, bool bPreview)
{
    const SEngineUse use;
    unsigned short* pBuffer = bPreview ? _s_pusPreviewBuffer : _s_pusBuffer;
    const QSize size = bPreview ? _s_PreviewSize : _s_Size;
    if (!pBuffer || size.width() <= 0 || size.height() <= 0) return;
    SRunGuard guard;
    const bool bFull = !bPreview;
    const int category = bFull ? int(kProgressCategory) : -1;

    if (bFull) MarkProjectModified();
    const int iPanorama = KQ_UI_GetPanoramaMode();
    if (size.width() < 500 || size.height() < 500) KQ_UI_SetPanoramaMode(0);
    const double tStart = KQ_UI_GetActualTime();

    std::vector<qsizetype> active;
    for (qsizetype i = 0; i < Operators.size(); ++i)
        if (Operators[i].bActive) active.push_back(i);
    const int iActive = (int)active.size();

    // keys[j]: what produced the picture entering active step j.
    std::vector<QByteArray> keys((size_t)iActive + 1);
    for (int j = 0; j < iActive; ++j) {
        keys[(size_t)j + 1] = keys[(size_t)j];
        AppendStep(keys[(size_t)j + 1], Operators[active[(size_t)j]]);
    }
    SStepCache& cache = bPreview ? s_PreviewCache : s_ResultCache;
    cache.skipped = 0;
    const bool bKeep = StepCacheUsable();
    const size_t bytes = (size_t)size.width() * (size_t)size.height() * 6u;
    const bool bFilmBefore = KQ_UI_GetFilmTypeAfterPPMode() == 0 && m_iFilmTyp >= 1;
    int start = 0;  // the active step the run starts at
    bool bRestarted = false;
    if (bKeep) {
        QByteArray settings;
        AppendValue(settings, w);
        AppendValue(settings, h);
        AppendValue(settings, bFull);
        AppendKernelSettings(settings);
        AppendValue(settings, m_iFilmTyp);
        const CFilmTypeTable* pTable = CurrentFilmTypeTable();
        const float* row = m_iFilmTyp >= 1 && pTable ? pTable->Row(m_iFilmTyp) : nullptr;
        AppendValue(settings, row != nullptr);
        if (row) settings.append(reinterpret_cast<const char*>(row), CFilmTypeTable::Columns * sizeof(float));

        const bool bSame = cache.input && cache.size == size && cache.settings == settings &&
                           std::memcmp(cache.input, pBuffer, bytes) == 0;
        if (bSame) {
            for (int j = std::min<int>(iActive, (int)cache.pictures.size() - 1); j >= 0; --j) {
                const SKeptPicture& kept = cache.pictures[(size_t)j];
                if (kept.pixels && kept.valid && kept.key == keys[(size_t)j]) {
                    KQFilter::CopyPicture(pBuffer, kept.pixels, bytes);
                    start = j;
                    bRestarted = true;
                    break;
                }
            }
            // Without film type the buffer given is what enters the first step.
            if (!bRestarted && !bFilmBefore) bRestarted = true;
            // Everything after the start is made again.
            cache.ForgetFrom((size_t)start + 1);
        } else {
            // Another picture of the same size (the HDR result changed) reuses the blocks.
            if (cache.input && cache.size == size)
                cache.ForgetFrom(0);
            else
                cache.Clear();
            if ((uint64_t)bytes <= kStepCacheBudget) {
                cache.size = size;
                if (!cache.input) cache.input = cache.TakeBlock();
                if (!cache.input) cache.size = QSize();
                if (cache.input) {
                    KQFilter::CopyPicture(cache.input, pBuffer, bytes);
                    cache.size = size;
                    cache.settings = settings;
                }
            }
        }
        // A shorter chain than the last one: the blocks past its end go.
        cache.FreeFrom((size_t)iActive + 1);
        cache.pictures.resize((size_t)iActive + 1);
        cache.skipped = start;
    }
    // Keeps the picture entering active step j; past the budget it replaces the kept picture
    // whose step was quickest, if this one's was slower.
    auto keep = [&](int j, double ms) {
        if (!bKeep || !cache.input || (size_t)j >= cache.pictures.size()) return;
        SKeptPicture& kept = cache.pictures[(size_t)j];
        if (!kept.pixels && !cache.spare.empty()) kept.pixels = cache.TakeBlock();
        if (!kept.pixels) {
            size_t held = 1;
            SKeptPicture* pQuickest = nullptr;
            for (SKeptPicture& other : cache.pictures) {
                if (!other.pixels) continue;
                ++held;
                if (!pQuickest || other.stepMs < pQuickest->stepMs) pQuickest = &other;
            }
            if ((uint64_t)(held + 1) * bytes <= kStepCacheBudget) {
                kept.pixels = static_cast<unsigned short*>(s_Allocator(bytes));
            } else if (pQuickest && pQuickest->stepMs < ms) {
                kept.pixels = pQuickest->pixels;
                *pQuickest = SKeptPicture();
            }
            if (!kept.pixels) return;
        }
        KQFilter::CopyPicture(kept.pixels, pBuffer, bytes);
        kept.key = keys[(size_t)j];
        kept.stepMs = ms;
        kept.valid = true;
    };

    if (!bRestarted && KQ_UI_GetFilmTypeAfterPPMode() == 0) {
        const double tFilm = KQ_UI_GetActualTime();
        ProcessFilmType(w, h, bPreview, pBuffer, size);
        if (bFilmBefore) keep(0, KQ_UI_CalcTimeDifference(tFilm));
    }

    const float n = (float)(iActive > 0 ? iActive : 1);
    int c = start;
    const bool cpuSmooth = ForcesCPU(kImageSmooth), cpuBW = ForcesCPU(kBWPoint), cpuGradation = ForcesCPU(kGradation);

    KQ_Params params;
    auto& p = params.p;
    for (int a = start; a < iActive; ++a) {
        const qsizetype i = active[(size_t)a];
        const SOperator& op = Operators[i];
        if (!OffersKernel(op.Kernel)) {
            // A step read from a file may name any kernel of the library; only the catalogue's
            // operators run in a chain. The picture passes the step unchanged.
            RefuseStep(op);
            ++c;
            if (bFull) KQProgress::Progress(kProgressCategory, (float)c / n);
            keep(a + 1, 0.0);
            continue;
        }
        const double tStep = KQ_UI_GetActualTime();
        const QByteArray kernel = op.Kernel.toLatin1();
        const bool bMain = IsMainKernelNeeded(op);
        const bool cpuKernel = ForcesCPU(kernel.constData());
        const bool bLast = IsLastKernelCPU((unsigned)i);
        const bool bNext = IsNextKernelCPU((unsigned)i);
        const bool bSmooth = op.iprecalcSmooth >= 1;
        // Where the pass after the step's kernel runs.
        const bool afterKernel = op.bCalcBW ? cpuBW : op.bCalcGradation ? cpuGradation : bNext;

        InitParams(params, w, h, size);
        if (op.bReadBWPoint)
            KQ_UI_GetMinMaxLuminance(pBuffer, &params.lummin, &params.lummax, (float)size.width(),
                                     (float)size.height());

        float s = 0.0f;
        if (bSmooth) {
            ClearRows(params);
            p[0][0] = 0.4f;                                   // radius
            p[1][0] = (float)op.iprecalcSmooth * 0.01f;       // sharpness
            SetCurve(p[2], {0.0f, 1.0f, 0.2f, 1.0f, 0.4f, 1.0f, 0.6f, 1.0f, 0.8f, 0.8f, 1.0f, 1.0f});
            SetNormalLayer(p[3]);
            RunPass(kImageSmooth, pBuffer, size, params, category, bFull ? (float)c / n : 0.0f,
                    bFull ? 0.5f / n : 0.0f, bLast, bMain ? cpuKernel : afterKernel);
            s = 0.5f;
        }

        const qsizetype rows = std::min<qsizetype>(op.Parameters.size(), SOperator::MaxParameters);
        for (qsizetype k = 0; k < rows; ++k) std::memcpy(p[k], op.Parameters[k].pfValues, sizeof(p[k]));

        const float v = ((float)c + s) / n;
        if (bFull) KQProgress::Message(kProgressCategory, op.Name.toUtf8().constData(), eMessageInfo, v);

        const bool inKernel = bSmooth ? cpuSmooth : bLast;
        const int m = KQ_UI_GetTM3dIterations();
        if (m > 0 && KQ_UI_checkKernelIsTonemapping(kernel.constData())) {
            // The kernel over 20 slices, then m sharpen/denoise rounds and a last sharpen.
            const int slices = 2 * m + 21;
            const float t = (1.0f - s) / n / (float)slices;
            auto slice = [&](int from) { return bFull ? v + (float)from * t : 0.0f; };
            const float span = bFull ? t : 0.0f;
            RunPass(kernel.constData(), pBuffer, size, params, category, slice(0), bFull ? 20.0f * t : 0.0f,
                    inKernel, false);
            p[0][0] = KQ_max(p[3][0], p[4][0]);
            const float D = (float)m * (1.7f - 0.125f * (float)(m - 2));
            for (int j = 1; j <= m; ++j) {
                p[1][0] = (float)j / D;
                RunPass(kSubSharpen, pBuffer, size, params, category, slice(20 + 2 * (j - 1)), span, false, false);
                RunPass(kSubDeNoise, pBuffer, size, params, category, slice(21 + 2 * (j - 1)), span, false, false);
            }
            RunPass(kSubSharpen, pBuffer, size, params, category, slice(20 + 2 * m), span, false, afterKernel);
        } else {
            RunPass(kernel.constData(), pBuffer, size, params, category, bFull ? v : 0.0f,
                    bFull ? (1.0f - s) / n : 0.0f, inKernel, afterKernel);
        }

        if (op.bCalcBW) {
            ClearRows(params);
            KQ_UI_GetMinMaxLuminance(pBuffer, &params.lummin, &params.lummax, (float)size.width(),
                                     (float)size.height());
            const bool in = bMain ? cpuKernel : bSmooth ? cpuSmooth : bLast;
            RunPass(kBWPoint, pBuffer, size, params, -1, 0.0f, 0.0f, in, op.bCalcGradation ? cpuGradation : bNext);
        }
        if (op.bCalcGradation) {
            ClearRows(params);
            SetCurve(p[0], {0.0f, 0.0f, 0.2f, 0.15f, 0.4f, 0.4f, 0.6f, 0.6f, 0.8f, 0.8f, 1.0f, 1.0f});
            SetNormalLayer(p[1]);
            const bool in = op.bCalcBW ? cpuBW : bMain ? cpuKernel : bSmooth ? cpuSmooth : bLast;
            RunPass(kGradation, pBuffer, size, params, -1, 0.0f, 0.0f, in, bNext);
        }
        ++c;
        if (bFull) KQProgress::Progress(kProgressCategory, (float)c / n);
        keep(a + 1, KQ_UI_CalcTimeDifference(tStep));
    }

    if (KQ_UI_GetFilmTypeAfterPPMode() != 0) ProcessFilmType(w, h, bPreview, pBuffer, size);
    if (bFull) {
        KQProgress::Progress(kProgressCategory, 1.0f);
        bChanged = false;
    }
    KQ_UI_SetPanoramaMode(iPanorama);
    std::printf("%11.4f ms Process()\n", KQ_UI_CalcTimeDifference(tStart));
    std::fflush(stdout);
}
