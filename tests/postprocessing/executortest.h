// Shared pieces of the executor tests: a recording stand-in for the execution front, small
// step builders and a fixture that leaves the class-wide buffers and settings as it found them.
#pragma once

#include <gtest/gtest.h>

#include <QSize>

#include <cstring>
#include <string>
#include <vector>

#include "calc/KQ_calc.h"
#include "kernels/KQ_calccl.h"
#include "chains/filmtypes.h"
#include "chains/postprocessing.h"
#include "testutil.h"

namespace pptest {

// One pass as the executor issued it.
struct SPass {
    std::string name;
    unsigned width = 0, height = 0;
    unsigned short* buffer = nullptr;
    KQ_Params params{};
    int category = 0;
    float start = 0.0f, span = 0.0f;
    bool in = false, out = false;
    int panorama = 0;  // panorama mode during the pass
};

class Recorder {
public:
    void Install()
    {
        CPostProcessing::SetKernelRunner([this](const char* name, unsigned w, unsigned h, unsigned short* buffer,
                                                KQ_Params* params, int category, float start, float span, bool in,
                                                bool out) {
            SPass pass;
            pass.name = name;
            pass.width = w;
            pass.height = h;
            pass.buffer = buffer;
            pass.params = *params;
            pass.category = category;
            pass.start = start;
            pass.span = span;
            pass.in = in;
            pass.out = out;
            pass.panorama = KQ_UI_GetPanoramaMode();
            passes.push_back(pass);
            return 0;
        });
    }
    std::vector<SPass> passes;
};

// Test kernels with known placement: one the device may run, one the processor must run and a
// tone-mapping one. The first two are neutral when their first value is 0.
inline int NoOpKernel(int, int, unsigned short*, unsigned short*, int, int, KQ_Params*)
{
    return 0;
}
inline int NeutralAtZero(const KQ_Params* p)
{
    return p->p[0][0] == 0.0f;
}
inline const KQ_KernelInfo kDeviceInfo = {"KQ_calcPixelTestDevice", NoOpKernel, KQ_RADIUS_NONE, 0, NeutralAtZero, 6, 6};
inline const KQ_KernelInfo kCpuInfo = {"KQ_calcPixelTestCpu", NoOpKernel, KQ_RADIUS_NONE, KQ_KF_CPU, NeutralAtZero, 6, 6};
inline const KQ_KernelInfo kToneInfo = {"KQ_calcPixelTestTone", NoOpKernel, KQ_RADIUS_500P, KQ_KF_TONEMAP,
                                        nullptr, 6, 6};
constexpr const char* kDevice = "KQ_calcPixelTestDevice";
constexpr const char* kCpu = "KQ_calcPixelTestCpu";
constexpr const char* kTone = "KQ_calcPixelTestTone";

// A step with one slider (value) and a layer parameter (mode 0, opacity 100).
inline SOperator Step(const char* kernel, float value, bool active = true)
{
    SOperator op;
    op.Kernel = QString::fromLatin1(kernel);
    op.uiID = CPostProcessing::CatalogueId(op.Kernel);
    op.Name = QStringLiteral("Schritt ") + op.Kernel;
    op.bActive = active;
    SParameter slider;
    slider.pfValues[0] = value;
    SParameter layer;
    layer.eType = 5;
    layer.pfValues[1] = 100.0f;
    op.Parameters.append(slider);
    op.Parameters.append(layer);
    return op;
}

class ExecutorTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        kqtest::InitLibrary();
        KQ_ClearTestKernels();
        ASSERT_EQ(KQ_RegisterTestKernel(&kDeviceInfo), 0);
        ASSERT_EQ(KQ_RegisterTestKernel(&kCpuInfo), 0);
        ASSERT_EQ(KQ_RegisterTestKernel(&kToneInfo), 0);
        KQ_UI_SetPanoramaMode(0);
        KQ_UI_SetTM3dIterations(2);
        KQ_UI_SetFilmTypeAfterPPMode(1);
        recorder.Install();
        SetCurrentFilmTypeTable(nullptr);
        // The test kernels stand in for the catalogue's operators.
        CPostProcessing::SetCatalogue([](const QString& kernel) { return kernel.startsWith("KQ_calcPixelTest"); });
    }
    void TearDown() override
    {
        CPostProcessing::SetKernelRunner({});
        CPostProcessing::SetCatalogue({});
        CPostProcessing::SetBufferAllocator(nullptr);
        CPostProcessing::DeleteBuffer();
        SetCurrentFilmTypeTable(nullptr);
        KQ_ClearTestKernels();
        KQ_UI_SetPanoramaMode(0);
        KQ_UI_SetTM3dIterations(2);
        KQ_UI_SetFilmTypeAfterPPMode(1);
    }
    // Fills the preview or result buffer with a w x h picture.
    void Fill(int w, int h, bool bPreview)
    {
        picture = kqtest::MakePicture(w, h);
        ASSERT_TRUE(CPostProcessing::InitBuffer(picture.data(), QSize(w, h), QSize(-1, -1), bPreview));
    }

    Recorder recorder;
    std::vector<uint16_t> picture;
};

}  // namespace pptest
