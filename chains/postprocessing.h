// Post-processing chains. A CPostProcessing is an ordered list of filter steps (SOperator), each
// a kernel name with its parameters (SParameter, 16 floats each), plus the preset metadata; a
// chain is stored as a preset INI file. The executor runs a chain in place over one of two
// class-wide 16-bit RGB buffers (a full-size result and a preview) kernel pass by kernel pass.
#pragma once

#include <QSize>
#include <QString>
#include <QStringView>
#include <QVarLengthArray>
#include <QVector>
#include <QtGlobal>

#include <cstddef>
#include <functional>

#include "calc/KQ_calc.h"

class QPixmap;

// One parameter of a step. eType is the kind: 0 slider, 1 position, 2 curve, 3 colour, 4 line,
// 5 layer (pfValues[0] blend mode 0..29, pfValues[1] opacity 0..100); all other values 0..1.
struct SParameter {
    int eType = 0;
    float pfValues[16] = {};
};

// One filter step.
struct SOperator {
    enum { MaxParameters = 9 };  // rows of the kernel's parameter block

    QString Kernel;              // kernel name, e.g. "KQ_calcPixelSharpen"
    quint32 uiID = 0;            // catalogue id: CPostProcessing::CatalogueId(Kernel)
    QString Name;                // translated catalogue name, filled by the chain editor
    int eType = 0;               // operator type 0..6
    bool bActive = false;
    int iprecalcSmooth = 0;      // pre-smoothing strength in percent; below 1 none
    bool bReadBWPoint = false;   // hand the picture's black and white point to the kernel
    bool bCalcBW = false;        // stretch to the black and white point after the kernel
    bool bCalcGradation = false; // fixed gradation curve after the kernel (and the stretch)
    // Sliders, positions, lines, curves, colours, layer; parameter i is row i of the block.
    QVarLengthArray<SParameter, MaxParameters> Parameters;
};

class CPostProcessing {
public:
    CPostProcessing();
    virtual ~CPostProcessing();

    // ---- chain and metadata
    QVector<SOperator> Operators;
    QString DisplayName;   // factory presets: a translation key (context "PPPreset")
    QString Category;      // "user" or a key translated in the context "PPPresetCategory"
    QString SettingsPath;  // the preset file
    bool bAppendMode = false;
    bool bForceUpdate = false;
    bool bChanged = false;
    bool bGlobalChanged = false;
    quint32 TimeStamp = 0;  // seconds since 1970-01-01 UTC when a user preset was made

    void SetDisplayName(const QString& s) { DisplayName = s; }
    void SetCategory(const QString& s) { Category = s; }
    void SetSettingsPath(const QString& s) { SettingsPath = s; }
    void SetGreyScaleColor(float f) { m_fGreyScaleColor = f; }
    float GetGreyScaleColor() const { return m_fGreyScaleColor; }
    void SetGreyScaleSaturation(float f) { m_fGreyScaleSaturation = f; }
    float GetGreyScaleSaturation() const { return m_fGreyScaleSaturation; }
    void SetFilmTyp(int i) { m_iFilmTyp = i; }
    int GetFilmTyp() const { return m_iFilmTyp; }

    QString GetDisplayName() const;
    QString GetDisplayNameWithCategory() const;
    // Blend mode of step row's last layer parameter; -1 for no such step or layer.
    int GetLayerIconIndex(int row) const;

    // ---- preset files
    // Write the chain (to SettingsPath, or to path leaving SettingsPath alone), replacing
    // everything the file held. True when the file was written.
    bool ToSettings();
    bool ToSettings(const QString& path);
    // Read the chain from SettingsPath: replaces steps, name, category and time stamp (only the
    // steps are appended while bAppendMode is set). A missing file reads as an empty one.
    void FromSettings();
    // Append the steps stored in path; name, category, time stamp and SettingsPath stay.
    void FromSettings(const QString& path);

    // File encoding of a value: trunc(v * 1000) and uiValue * 0.001, both in single precision.
    static quint32 EncodeValue(float v);
    static float DecodeValue(quint32 uiValue);
    // Clamps a parameter's values to its kind's range.
    static void ClampParameter(SParameter& parameter);
    // The catalogue id of a kernel name.
    static quint32 CatalogueId(const QString& kernel);
    // Whether the catalogue shows an operator or a parameter element: its "visible" attribute
    // is exactly "1" and its "version", read as a decimal integer (0 when it is none), is at
    // most 2.
    static bool IsShownInCatalogue(QStringView visible, QStringView version);

    // ---- executor
    // Fits target to the source (never enlarging; (-1, -1) keeps the source size), makes the
    // preview or result buffer that size (reusing it while the size stays) and scales the
    // source into it. False when there is no source or the buffer cannot be had: on the GUI
    // thread with a host installed the host's critical exit runs first; off the GUI thread
    // nothing is shown and the caller reports the failure.
    static bool InitBuffer(unsigned short* pSource, QSize sourceSize, QSize targetSize, bool bPreview);
    // True when the catalogue of post-processing operators (the operator list the panel shows)
    // offers the kernel.
    static bool OffersKernel(const QString& kernel);
    // Indices of the steps whose kernel the catalogue does not offer: steps a run passes over.
    QVector<int> RefusedSteps() const;
    // A text read from a file as a message shows it: every control character as \xNN (a NUL as
    // \x00), so that a name is neither cut nor changed by what it holds.
    static QString VisibleText(const QString& text);
    // Runs film type and active steps in place over the preview or result buffer; w, h are the
    // full size of the HDR result. Nothing happens while that buffer is not filled. A step whose
    // kernel the catalogue does not offer is not run: the picture passes it unchanged and the
    // progress window names it.
    void Process(unsigned w, unsigned h, bool bPreview);
    void ProcessFilmType(unsigned w, unsigned h, bool bPreview, unsigned short* pBuffer, QSize bufferSize);
    bool IsMainKernelNeeded(const SOperator& op) const;
    bool IsNextKernelCPU(unsigned i) const;
    bool IsLastKernelCPU(unsigned i) const;
    // The buffer as a pixmap of its own size; bAmbient sets the preview's frame colour from the
    // picture's border, else grey 46. A null pixmap while the buffer is not filled.
    static QPixmap CreatePixmap(bool bAmbient, bool bPreview);
    // Histogram of the result buffer, w x h.
    static QPixmap CreateHistogram(int w, int h, bool bLuminance, bool bRed, bool bGreen, bool bBlue,
                                   bool bCumulative);
    // The result buffer of the last full-size run (its size: GetBufferSize()), or null.
    static unsigned short* GetBuffer();
    static QSize GetBufferSize() { return _s_Size; }
    static unsigned short* GetPreviewBuffer() { return _s_pusPreviewBuffer; }
    static QSize GetPreviewBufferSize() { return _s_PreviewSize; }
    // Releases both buffers and the step pictures; the recorded sizes stay.
    static void DeleteBuffer();
    // Forgets the pictures kept between runs, so the next run of either buffer starts at its
    // first step. Runs on the GUI thread keep the picture entering each step (within a memory
    // budget) together with what produced it; a run over the same buffer contents whose first k
    // steps and settings are unchanged continues from the kept picture of step k with the same
    // bytes a full run gives. Call it when something the kernels read outside their parameter
    // block changes (textures).
    static void ClearStepCache();
    // Active steps the last run over that buffer took from the kept pictures instead of running.
    static int LastRunSkippedSteps(bool bPreview);
    // Makes one more block for a GUI-thread run of the result buffer at `size` and touches it,
    // so that the first run does not pay for fresh pages: the result buffer while there is
    // none, then the blocks the run keeps its step pictures in, up to `blocks`. Step blocks
    // another size holds are released first. True while more are wanted; false when done, or
    // when the blocks would not fit the step-picture budget.
    static bool PrepareStepBlock(QSize size, int blocks);

    // ---- test seams
    // One kernel pass as the executor issues it (in place, 6 bytes a pixel in and out).
    using KernelRunner = std::function<int(const char* name, unsigned width, unsigned height,
                                           unsigned short* buffer, KQ_Params* params, int category,
                                           float progressStart, float progressSpan, bool inputFromCPU,
                                           bool outputToCPU)>;
    // Replaces OpenCLManager::executeKernel; an empty function restores it.
    static void SetKernelRunner(KernelRunner runner);
    // Says which kernels the catalogue offers; an empty function restores the program's.
    using Catalogue = std::function<bool(const QString& kernel)>;
    static void SetCatalogue(Catalogue catalogue);
    using BufferAllocator = void* (*)(size_t bytes);  // blocks are released with free()
    static void SetBufferAllocator(BufferAllocator allocator);

private:
    // Says on standard output and in the progress window that the step's kernel is not the
    // catalogue's and the step was not run.
    static void RefuseStep(const SOperator& op);
    // Base block of a pass: zero, loop step, luminance weights, scaling, kernel exponent.
    static void InitParams(KQ_Params& params, unsigned w, unsigned h, QSize bufferSize);
    static void RunPass(const char* name, unsigned short* pBuffer, QSize bufferSize, KQ_Params& params,
                        int category, float start, float span, bool inputFromCPU, bool outputToCPU);
    static void MarkProjectModified();

    float m_fGreyScaleColor = 0.5f;
    float m_fGreyScaleSaturation = 0.5f;
    int m_iFilmTyp = 0;

    static unsigned short* _s_pusBuffer;
    static QSize _s_Size;
    static unsigned short* _s_pusPreviewBuffer;
    static QSize _s_PreviewSize;
};
