// The chain executor against a recording stand-in for the execution front: which passes a chain
// issues, in which order, with which rows, progress ranges and transfer flags; the shared
// buffers; the film-type passes; the main-window hand-off on and off the GUI thread.
#include <QCoreApplication>
#include <QThread>

#include <atomic>
#include <thread>

#include "executortest.h"
#include "kernels/openclmanager.h"
#include "calc/hosts.h"
#include "chains/postprocessinghost.h"
#include "series/serieswindow.h"

using namespace pptest;

namespace {

// Names of the passes the executor issues on its own beside a chain's steps: the pre-smoothing,
// the black and white point, the gradation and the two sub-passes of the tone-mapping refinement.
// Recorded pass names are compared against these strings.
constexpr const char* kSmooth = "KQ_calcPixelImageSmooth";
constexpr const char* kBW = "KQ_calcPixelbwpoint";
constexpr const char* kGrad = "KQ_calcPixelGradationLagrange";
constexpr const char* kSubSharpen = "KQ_calcPixelSubSharpen";
constexpr const char* kSubDeNoise = "KQ_calcPixelSubDeNoiseAverage";

// One pass a chain is expected to issue: its kernel name, the progress category it posts under (5
// in full runs, -1 in previews and in passes that post no progress), its start and span as
// fractions of the whole run, and its in and out transfer flags.
struct SExpected {
    const char* name;
    int category;
    double start, span;
    bool in, out;
};

// A labelled chain, whether it runs on the preview buffer, and the passes it must issue, in order.
struct SChainCase {
    const char* label;
    std::vector<SOperator> steps;
    bool preview;
    std::vector<SExpected> passes;
};

// Takes the step by value and returns the changed copy, so a fresh Step(...) can be wrapped inline
// in a case table.
SOperator WithFlags(SOperator op, int smooth, bool bw, bool grad)
{
    op.iprecalcSmooth = smooth;
    op.bCalcBW = bw;
    op.bCalcGradation = grad;
    return op;
}

// The size check is an ASSERT inside a void helper, so a mismatch leaves only this helper and the
// calling test goes on; callers that index the recorded passes afterwards must guard against a
// short list themselves. Progress values are compared with a tolerance of 1e-6 because they come
// from repeated float division.
void ExpectPasses(const std::vector<SPass>& got, const std::vector<SExpected>& want, const char* label)
{
    ASSERT_EQ(got.size(), want.size()) << label;
    for (size_t i = 0; i < want.size(); ++i) {
        SCOPED_TRACE(std::string(label) + " pass " + std::to_string(i));
        EXPECT_EQ(got[i].name, want[i].name);
        EXPECT_EQ(got[i].category, want[i].category);
        EXPECT_NEAR(got[i].start, want[i].start, 1e-6);
        EXPECT_NEAR(got[i].span, want[i].span, 1e-6);
        EXPECT_EQ(got[i].in, want[i].in);
        EXPECT_EQ(got[i].out, want[i].out);
    }
}

}  // namespace

// The flag expectations below rest on the registry's placement of the fixed kernels.
TEST_F(ExecutorTest, PlacementPremises)
{
    // If the registry moved one of these kernels between processor and device, the transfer flags
    // expected in ChainsIssueTheirPasses would shift; this test then fails first and points at the
    // placement rather than the executor.
    EXPECT_EQ(KQ_UI_checkKernelForcesCPU(kBW), 1);
    EXPECT_EQ(KQ_UI_checkKernelForcesCPU(kSmooth), 0);
    EXPECT_EQ(KQ_UI_checkKernelForcesCPU(kGrad), 0);
    EXPECT_EQ(KQ_UI_checkKernelForcesCPU(kDevice), 0);
    EXPECT_EQ(KQ_UI_checkKernelForcesCPU(kCpu), 1);
    EXPECT_EQ(KQ_UI_checkKernelIsTonemapping(kTone), 1);
}

TEST_F(ExecutorTest, ChainsIssueTheirPasses)
{
    const double third = 1.0 / 3.0;
    const std::vector<SChainCase> cases = {
        {"no steps", {}, false, {}},
        {"three device steps, full",
         {Step(kDevice, 0.5f), Step(kDevice, 0.5f), Step(kDevice, 0.5f)},
         false,
         {{kDevice, 5, 0, third, true, false},
          {kDevice, 5, third, third, false, false},
          {kDevice, 5, 2 * third, third, false, true}}},
        {"device, processor, device, preview",
         {Step(kDevice, 0.5f), Step(kCpu, 0.5f), Step(kDevice, 0.5f)},
         true,
         {{kDevice, -1, 0, 0, true, true}, {kCpu, -1, 0, 0, false, false}, {kDevice, -1, 0, 0, true, true}}},
        {"inactive step is left out and not counted",
         {Step(kDevice, 0.5f), Step(kCpu, 0.5f, false), Step(kDevice, 0.5f)},
         false,
         {{kDevice, 5, 0, 0.5, true, false}, {kDevice, 5, 0.5, 0.5, false, true}}},
        {"neutral step still issued, but passed over by the placement",
         {Step(kDevice, 0.5f), Step(kDevice, 0.0f), Step(kCpu, 0.5f)},
         false,
         {{kDevice, 5, 0, third, true, true},
          {kDevice, 5, third, third, false, true},
          {kCpu, 5, 2 * third, third, false, true}}},
        {"pre-smoothing 40 takes half of its step's share",
         {Step(kCpu, 0.5f), WithFlags(Step(kDevice, 0.5f), 40, false, false)},
         false,
         {{kCpu, 5, 0, 0.5, true, false}, {kSmooth, 5, 0.5, 0.25, true, false}, {kDevice, 5, 0.75, 0.25, false, true}}},
        {"black and white point, then gradation",
         {WithFlags(Step(kDevice, 0.5f), 0, true, true)},
         false,
         {{kDevice, 5, 0, 1, true, true}, {kBW, -1, 0, 0, false, false}, {kGrad, -1, 0, 0, true, true}}},
        {"neutral kernel hands the black and white point the last placement",
         {WithFlags(Step(kDevice, 0.0f), 0, true, false), Step(kDevice, 0.5f)},
         false,
         {{kDevice, 5, 0, 0.5, true, true}, {kBW, -1, 0, 0, true, false}, {kDevice, 5, 0.5, 0.5, true, true}}},
        {"smoothing before a neutral kernel hands on to the gradation",
         {WithFlags(Step(kCpu, 0.0f), 10, false, true)},
         true,
         {{kSmooth, -1, 0, 0, true, false}, {kCpu, -1, 0, 0, false, false}, {kGrad, -1, 0, 0, false, true}}},
        {"a later step's smoothing decides the output of the step before",
         {Step(kCpu, 0.5f), WithFlags(Step(kCpu, 0.5f), 5, false, false)},
         true,
         {{kCpu, -1, 0, 0, true, false}, {kSmooth, -1, 0, 0, true, true}, {kCpu, -1, 0, 0, false, true}}},
        {"a non-tone-mapping step ignores the refinement",
         {Step(kCpu, 0.5f)},
         false,
         {{kCpu, 5, 0, 1, true, true}}},
    };
    // Each case starts from a fresh 64 x 48 buffer and an emptied recorder, so passes from the
    // previous case cannot leak into the comparison.
    for (const SChainCase& c : cases) {
        Fill(64, 48, c.preview);
        CPostProcessing chain;
        for (const SOperator& op : c.steps) chain.Operators.append(op);
        recorder.passes.clear();
        // Process is given 640 x 480 while the buffer holds 64 x 48; the checks below show that
        // the passes take their size from the buffer and not from these arguments.
        chain.Process(640, 480, c.preview);
        ExpectPasses(recorder.passes, c.passes, c.label);
        for (const SPass& pass : recorder.passes) {
            // Every pass works in place on the one shared buffer that the preview flag selects.
            EXPECT_EQ(pass.buffer, c.preview ? CPostProcessing::GetPreviewBuffer() : CPostProcessing::GetBuffer());
            EXPECT_EQ(pass.width, 64u);
            EXPECT_EQ(pass.height, 48u);
        }
    }
}

TEST_F(ExecutorTest, ParameterBlockOfAStep)
{
    // Left half black, right half white: the picture's luminance spans 0..1.
    std::vector<uint16_t> pic = kqtest::MakeUniform(40, 30, 0, 0, 0);
    // The buffer is interleaved RGB, so the sample of channel c at (x, y) sits at (y * 40 + x) * 3
    // + c; columns 20 to 39 are set to full white.
    for (int y = 0; y < 30; ++y)
        for (int x = 20; x < 40; ++x)
            for (int c = 0; c < 3; ++c) pic[((size_t)y * 40 + x) * 3 + c] = 65535;
    ASSERT_TRUE(CPostProcessing::InitBuffer(pic.data(), QSize(40, 30), QSize(-1, -1), false));

    CPostProcessing chain;
    SOperator op = Step(kDevice, 0.25f);
    // Only the first step asks for the black and white point, so only its pass should carry
    // measured lummin and lummax.
    op.bReadBWPoint = true;
    chain.Operators.append(op);
    chain.Operators.append(Step(kDevice, 0.75f));
    // The full picture is given as 400 wide against a 40-wide buffer, which yields the scaling
    // factor checked below.
    chain.Process(400, 300, false);
    ASSERT_EQ(recorder.passes.size(), 2u);

    float r, g, b;
    KQ_UI_GetLuminanzConvRGB(&r, &g, &b);
    for (const SPass& pass : recorder.passes) {
        EXPECT_EQ(pass.params.loopstep, KQ_UI_GetLoopstep());
        EXPECT_EQ(pass.params.lumr, r);
        EXPECT_EQ(pass.params.lumg, g);
        EXPECT_EQ(pass.params.lumb, b);
        EXPECT_FLOAT_EQ(pass.params.previewscalingfactor, 0.1f);  // 40 of 400
        EXPECT_EQ(pass.params.kernel_exponent, KQ_UI_GetKernelExponent());
        // A step with one parameter still gets row 1 set to the pair 0, 100, the same pair the
        // film-type tests check with expectLayer, and every row from 2 to 8 left at zero.
        EXPECT_EQ(pass.params.p[1][0], 0.0f);
        EXPECT_EQ(pass.params.p[1][1], 100.0f);
        for (int row = 2; row < 9; ++row)
            for (int k = 0; k < 16; ++k) EXPECT_EQ(pass.params.p[row][k], 0.0f);
    }
    EXPECT_EQ(recorder.passes[0].params.p[0][0], 0.25f);
    // Half the pixels are black and half are white, so the measured luminance range should be the
    // whole 0..1 within 1e-3.
    EXPECT_NEAR(recorder.passes[0].params.lummin, 0.0f, 1e-3);
    EXPECT_NEAR(recorder.passes[0].params.lummax, 1.0f, 1e-3);
    // Without the flag no black and white point is measured.
    EXPECT_EQ(recorder.passes[1].params.p[0][0], 0.75f);
    EXPECT_EQ(recorder.passes[1].params.lummin, 0.0f);
    EXPECT_EQ(recorder.passes[1].params.lummax, 0.0f);
}

// One preview step with pre-smoothing 40, black and white point and gradation gives four passes,
// in the order smoothing, step, black and white point, gradation.
TEST_F(ExecutorTest, FixedPassesGetTheirRows)
{
    Fill(32, 32, true);
    CPostProcessing chain;
    chain.Operators.append(WithFlags(Step(kDevice, 0.5f), 40, true, true));
    chain.Process(32, 32, true);
    ASSERT_EQ(recorder.passes.size(), 4u);

    const KQ_Params& smooth = recorder.passes[0].params;
    // A smoothing of 40 appears as 0.4 in the first two rows, i.e. the setting divided by 100.
    EXPECT_FLOAT_EQ(smooth.p[0][0], 0.4f);
    EXPECT_FLOAT_EQ(smooth.p[1][0], 0.4f);
    const float mask[12] = {0, 1, 0.2f, 1, 0.4f, 1, 0.6f, 1, 0.8f, 0.8f, 1, 1};
    for (int k = 0; k < 12; ++k) EXPECT_FLOAT_EQ(smooth.p[2][k], mask[k]) << k;
    EXPECT_EQ(smooth.p[3][0], 0.0f);
    EXPECT_EQ(smooth.p[3][1], 100.0f);

    // The step's two parameters replace rows 0 and 1; rows 2 and 3 keep the smoothing's.
    const KQ_Params& step = recorder.passes[1].params;
    EXPECT_EQ(step.p[0][0], 0.5f);
    EXPECT_EQ(step.p[1][0], 0.0f);
    EXPECT_EQ(step.p[1][1], 100.0f);
    // Entries 8 and 9 of row 2 are both 0.8 in the smoothing's row, so finding them unchanged in
    // the step's pass shows that the step did not overwrite row 2.
    EXPECT_FLOAT_EQ(step.p[2][8], 0.8f);
    EXPECT_FLOAT_EQ(step.p[2][9], 0.8f);
    EXPECT_EQ(step.p[3][1], 100.0f);

    const KQ_Params& bw = recorder.passes[2].params;
    // The black and white point pass carries no parameter rows at all, only the measured luminance
    // range; lummax is above zero because Fill left a non-black picture.
    for (int row = 0; row < 9; ++row)
        for (int k = 0; k < 16; ++k) EXPECT_EQ(bw.p[row][k], 0.0f);
    EXPECT_LE(bw.lummin, bw.lummax);
    EXPECT_GT(bw.lummax, 0.0f);

    const KQ_Params& grad = recorder.passes[3].params;
    // The gradation row holds twelve values read in pairs, from 0,0 to 1,1, with the second pair
    // lowered to 0.15; row 1 again holds the 0, 100 pair.
    const float curve[12] = {0, 0, 0.2f, 0.15f, 0.4f, 0.4f, 0.6f, 0.6f, 0.8f, 0.8f, 1, 1};
    for (int k = 0; k < 12; ++k) EXPECT_FLOAT_EQ(grad.p[0][k], curve[k]) << k;
    EXPECT_EQ(grad.p[1][0], 0.0f);
    EXPECT_EQ(grad.p[1][1], 100.0f);
}

// A tone-mapping step with five parameter rows holding 0.2, 0.3, 0.4, 0.6 and 0.7 is run as the
// second of two steps, under several refinement counts m.
TEST_F(ExecutorTest, ToneMappingRefinement)
{
    SOperator op;
    op.Kernel = kTone;
    op.bActive = true;
    const float sliders[5] = {0.2f, 0.3f, 0.4f, 0.6f, 0.7f};
    for (float v : sliders) {
        SParameter p;
        p.pfValues[0] = v;
        op.Parameters.append(p);
    }
    struct SCase {
        int m;
        bool preview;
    };
    for (SCase c : {SCase{2, false}, SCase{1, false}, SCase{2, true}, SCase{0, false}, SCase{3, false}}) {
        SCOPED_TRACE("m = " + std::to_string(c.m) + (c.preview ? " preview" : " full"));
        // The refinement count is a global setting that the executor reads at Process time, so it
        // has to be set before each run.
        KQ_UI_SetTM3dIterations(c.m);
        Fill(32, 32, c.preview);
        CPostProcessing chain;
        chain.Operators.append(Step(kCpu, 0.5f));
        chain.Operators.append(op);
        recorder.passes.clear();
        chain.Process(32, 32, c.preview);

        // The second of two steps: v = 1/2, slice t = (1/2) / (2m + 21).
        std::vector<SExpected> want = {{kCpu, c.preview ? -1 : 5, 0, c.preview ? 0 : 0.5, true, false}};
        // The step's half of the run is cut into 2m + 21 slices: 20 for the tone-mapping kernel
        // and one for each sub-pass. For m = 2 that gives t = 0.02, the kernel at 0.5 with span
        // 0.4, sub-passes at 0.90, 0.92, 0.94 and 0.96, and the last sharpen at 0.98, which ends
        // exactly at 1.0.
        const double v = 0.5, t = 0.5 / (2 * c.m + 21);
        const int cat = c.preview ? -1 : 5;
        auto at = [&](int slice) { return c.preview ? 0.0 : v + slice * t; };
        const double span = c.preview ? 0 : t;
        std::vector<float> strengths;
        // With m = 0 there is no refinement: the kernel takes the step's whole share and carries
        // the out flag itself.
        if (c.m == 0) {
            want.push_back({kTone, cat, c.preview ? 0 : v, c.preview ? 0 : 0.5, true, true});
        } else {
            want.push_back({kTone, cat, at(0), c.preview ? 0 : 20 * t, true, false});
            // Strengths grow as j / D. For m = 2, D = 3.4, giving 0.294 for j = 1 and 0.588 for j
            // = 2, and the closing sharpen also gets m / D = 0.588. For m = 1, D = 1.825; for m =
            // 3, D = 4.725.
            const double D = c.m * (1.7 - 0.125 * (c.m - 2));
            for (int j = 1; j <= c.m; ++j) {
                want.push_back({kSubSharpen, cat, at(20 + 2 * (j - 1)), span, false, false});
                want.push_back({kSubDeNoise, cat, at(21 + 2 * (j - 1)), span, false, false});
                strengths.push_back((float)(j / D));
                strengths.push_back((float)(j / D));
            }
            want.push_back({kSubSharpen, cat, at(20 + 2 * c.m), span, false, true});
            strengths.push_back((float)(c.m / D));
        }
        ExpectPasses(recorder.passes, want, "refinement");
        // The per-pass checks index the recorded passes directly, so they are skipped when the
        // count is wrong instead of reading past the end.
        if (recorder.passes.size() != want.size()) continue;
        // The tone-mapping pass itself keeps the step's row 0 unchanged.
        EXPECT_EQ(recorder.passes[1].params.p[0][0], 0.2f);
        for (size_t i = 0; i < strengths.size(); ++i) {
            const KQ_Params& sub = recorder.passes[2 + i].params;
            EXPECT_EQ(sub.p[0][0], 0.7f);  // the larger of rows 3 and 4
            EXPECT_NEAR(sub.p[1][0], strengths[i], 1e-6);
            EXPECT_EQ(sub.p[2][0], 0.4f);  // the other rows keep the step's values
        }
    }
}

// Twelve parameter rows are given, each cell holding a distinct value 0.01 * (row + 1) + 0.0001 *
// column, so any copied cell shows where it came from; the pass must carry exactly the first nine
// rows, and rows 9 to 11 are dropped.
TEST_F(ExecutorTest, AtMostNineParameterRows)
{
    Fill(16, 16, true);
    CPostProcessing chain;
    SOperator op;
    op.Kernel = kDevice;
    op.bActive = true;
    for (int j = 0; j < 12; ++j) {
        SParameter p;
        for (int k = 0; k < 16; ++k) p.pfValues[k] = 0.01f * (float)(j + 1) + 0.0001f * (float)k;
        op.Parameters.append(p);
    }
    chain.Operators.append(op);
    EXPECT_TRUE(chain.IsMainKernelNeeded(op));
    chain.Process(16, 16, true);
    ASSERT_EQ(recorder.passes.size(), 1u);
    for (int row = 0; row < 9; ++row)
        for (int k = 0; k < 16; ++k)
            EXPECT_EQ(recorder.passes[0].params.p[row][k], op.Parameters[row].pfValues[k]);
}

// The changed flag is cleared only by a full run, even one with no active step that issues no
// pass; a preview run leaves it set.
TEST_F(ExecutorTest, FullRunClearsChangedPreviewKeepsIt)
{
    Fill(16, 16, true);
    Fill(16, 16, false);
    CPostProcessing chain;
    chain.Operators.append(Step(kDevice, 0.5f, false));  // no active step at all
    chain.bChanged = true;
    chain.Process(16, 16, true);
    EXPECT_TRUE(chain.bChanged);
    chain.Process(16, 16, false);
    EXPECT_FALSE(chain.bChanged);
    EXPECT_TRUE(recorder.passes.empty());
}

// Panorama mode is set to 1 before each run. The pass sees it off when either side is below 500
// (499 x 800 and 800 x 499) and on at 500 x 500, in both preview and full runs, and afterwards the
// setting reads 1 again.
TEST_F(ExecutorTest, PanoramaOffForSmallPicturesOnly)
{
    struct SCase {
        int w, h;
        bool preview;
        int during;
    };
    for (SCase c : {SCase{499, 800, true, 0}, SCase{800, 499, false, 0}, SCase{500, 500, true, 1}}) {
        Fill(c.w, c.h, c.preview);
        KQ_UI_SetPanoramaMode(1);
        CPostProcessing chain;
        chain.Operators.append(Step(kCpu, 0.5f));
        recorder.passes.clear();
        chain.Process((unsigned)c.w, (unsigned)c.h, c.preview);
        ASSERT_EQ(recorder.passes.size(), 1u);
        EXPECT_EQ(recorder.passes[0].panorama, c.during) << c.w << " x " << c.h;
        EXPECT_EQ(KQ_UI_GetPanoramaMode(), 1);
    }
}

// The allocator hook counts allocations so the test can tell reuse of a block from a new one.
// Preview sizes keep the aspect ratio and round down: 300 x 200 into 23 x 16 gives 15.33, so 23 x
// 15, and into 100 x 100 gives 66.67, so 100 x 66. A target larger than the picture never enlarges
// it, and -1, -1 keeps the full size.
TEST_F(ExecutorTest, InitBufferSizesAndReuse)
{
    static std::atomic<int> s_allocations{0};
    CPostProcessing::SetBufferAllocator([](size_t bytes) -> void* {
        ++s_allocations;
        return std::malloc(bytes);
    });
    std::vector<uint16_t> source = kqtest::MakePicture(300, 200);
    struct SCase {
        QSize target;
        QSize expected;
    };
    // A 3000 x 2000 picture scaled by ten: 300 x 200.
    for (SCase c : {SCase{QSize(23, 16), QSize(23, 15)}, SCase{QSize(400, 300), QSize(300, 200)},
                    SCase{QSize(-1, -1), QSize(300, 200)}, SCase{QSize(100, 100), QSize(100, 66)},
                    SCase{QSize(300, 200), QSize(300, 200)}}) {
        ASSERT_TRUE(CPostProcessing::InitBuffer(source.data(), QSize(300, 200), c.target, true));
        EXPECT_EQ(CPostProcessing::GetPreviewBufferSize(), c.expected) << c.target.width() << "x" << c.target.height();
    }
    // A 3000 x 2000 picture into a 230 x 160 tile and a 4000 x 3000 window.
    std::vector<uint16_t> big = kqtest::MakeUniform(3000, 2000, 1, 2, 3);
    ASSERT_TRUE(CPostProcessing::InitBuffer(big.data(), QSize(3000, 2000), QSize(230, 160), true));
    EXPECT_EQ(CPostProcessing::GetPreviewBufferSize(), QSize(230, 153));
    // The result buffer ignores the 4000 x 3000 target and keeps the source's full size.
    ASSERT_TRUE(CPostProcessing::InitBuffer(big.data(), QSize(3000, 2000), QSize(4000, 3000), false));
    EXPECT_EQ(CPostProcessing::GetBufferSize(), QSize(3000, 2000));

    // Same size: the block stays and is filled anew; another size replaces it.
    s_allocations = 0;
    // Same size as before: no allocation, but the contents are copied again, so the first sample
    // is 1 and the last is 3 from the uniform 1, 2, 3 picture.
    ASSERT_TRUE(CPostProcessing::InitBuffer(big.data(), QSize(3000, 2000), QSize(-1, -1), false));
    EXPECT_EQ(s_allocations.load(), 0);
    EXPECT_EQ(CPostProcessing::GetBuffer()[0], 1);
    EXPECT_EQ(CPostProcessing::GetBuffer()[(size_t)3000 * 2000 * 3 - 1], 3);
    // A different size costs exactly one allocation, and the new block must equal the source byte
    // for byte (two bytes per sample).
    ASSERT_TRUE(CPostProcessing::InitBuffer(source.data(), QSize(300, 200), QSize(-1, -1), false));
    EXPECT_EQ(s_allocations.load(), 1);
    EXPECT_EQ(0, std::memcmp(CPostProcessing::GetBuffer(), source.data(), source.size() * 2));
    // The preview buffer is separate.
    EXPECT_EQ(CPostProcessing::GetPreviewBufferSize(), QSize(230, 153));

    // A null source or a zero width is refused; both checks use the preview buffer.
    EXPECT_FALSE(CPostProcessing::InitBuffer(nullptr, QSize(300, 200), QSize(-1, -1), true));
    EXPECT_FALSE(CPostProcessing::InitBuffer(source.data(), QSize(0, 200), QSize(-1, -1), true));
}

// 20000 x 20000 x 3 samples x 2 bytes is 2,400,000,000 bytes, above the largest 32-bit signed int
// (2,147,483,647). Receiving exactly that figure shows that the size is computed in size_t. The
// hook then returns null, so the fill fails and leaves no buffer.
TEST_F(ExecutorTest, BufferSizesIn64Bits)
{
    static size_t s_requested = 0;
    CPostProcessing::SetBufferAllocator([](size_t bytes) -> void* {
        s_requested = bytes;
        return nullptr;
    });
    uint16_t dummy[3] = {};
    EXPECT_FALSE(CPostProcessing::InitBuffer(dummy, QSize(20000, 20000), QSize(-1, -1), false));
    EXPECT_EQ(s_requested, (size_t)2400000000u);
    EXPECT_EQ(CPostProcessing::GetBuffer(), nullptr);
}

// Before any fill, both runs do nothing, even with a film type set, and the changed flag stays set
// because no run completed.
TEST_F(ExecutorTest, UnfilledOrReleasedBuffersDoNothing)
{
    CPostProcessing chain;
    chain.Operators.append(Step(kDevice, 0.5f));
    chain.SetFilmTyp(1);
    chain.bChanged = true;
    chain.Process(100, 100, false);
    chain.Process(100, 100, true);
    EXPECT_TRUE(recorder.passes.empty());
    EXPECT_EQ(CPostProcessing::GetBuffer(), nullptr);
    EXPECT_TRUE(chain.bChanged);

    Fill(20, 10, false);
    Fill(20, 10, true);
    CPostProcessing::DeleteBuffer();
    EXPECT_EQ(CPostProcessing::GetBuffer(), nullptr);
    EXPECT_EQ(CPostProcessing::GetPreviewBuffer(), nullptr);
    // DeleteBuffer frees both blocks but keeps the recorded sizes, and the chain still does
    // nothing afterwards.
    EXPECT_EQ(CPostProcessing::GetBufferSize(), QSize(20, 10));  // the recorded sizes stay
    chain.Process(100, 100, false);
    chain.Process(100, 100, true);
    EXPECT_TRUE(recorder.passes.empty());
    EXPECT_TRUE(chain.bChanged);

    // A later fill of the same size allocates afresh.
    Fill(20, 10, false);
    EXPECT_NE(CPostProcessing::GetBuffer(), nullptr);
    // The refilled buffer makes the chain run again, giving exactly one pass for its one step.
    chain.Process(20, 10, false);
    EXPECT_EQ(recorder.passes.size(), 1u);
}

// ---------------------------------------------------------------------------
// Film types

namespace {

// Eight column values for the film type's row and the kernels they must produce, in order.
struct SFilmCase {
    const char* label;
    float row[8];
    std::vector<const char*> kernels;
};

// Builds a table with two operators: N with no columns as row 0 and F with the given eight columns
// as row 1. Values are written with nine significant digits, which is enough to round-trip any
// float exactly. The parse check is an EXPECT because gtest's ASSERT macros cannot be used in a
// function that returns a value.
CFilmTypeTable TableWithRow(const float (&row)[8])
{
    QByteArray xml = "<filmtypes><operator visible=\"1\" version=\"200\" name=\"N\"/>"
                     "<operator visible=\"1\" version=\"200\" name=\"F\"";
    for (int c = 0; c < 8; ++c)
        xml += QByteArray(" ") + CFilmTypeTable::s_ColumnNames[c] + "=\"" + QByteArray::number(row[c], 'g', 9) + "\"";
    xml += "/></filmtypes>";
    CFilmTypeTable table;
    EXPECT_TRUE(table.Parse(xml));
    return table;
}

}  // namespace

TEST_F(ExecutorTest, FilmTypeRowsChooseTheirPasses)
{
    // Neutral values, as the cases show: column 0 is 0, columns 1 and 2 are 0.5, column 3 is 0
    // (positive sharpens, negative denoises), column 4 is 0.5, column 5 is 0.36 (so 0 is not
    // neutral), and column 6 is 0, with column 7 mattering only together with it. Deviations of
    // 0.0009 or less issue nothing.
    const std::vector<SFilmCase> cases = {
        {"all neutral", {0, 0.5f, 0.5f, 0, 0.5f, 0.36f, 0, 0.9f}, {}},
        {"below the threshold", {0.0009f, 0.5009f, 0.4991f, 0.0005f, 0.5f, 0.3609f, 0.0009f, 1}, {}},
        {"gradation", {0.1f, 0.5f, 0.5f, 0, 0.5f, 0.36f, 0, 0}, {kGrad}},
        {"brightness", {0, 0.6f, 0.5f, 0, 0.5f, 0.36f, 0, 0}, {"KQ_calcPixelBasicTools"}},
        {"contrast", {0, 0.5f, 0.4f, 0, 0.5f, 0.36f, 0, 0}, {"KQ_calcPixelBasicTools"}},
        {"denoise", {0, 0.5f, 0.5f, -0.3f, 0.5f, 0.36f, 0, 0}, {"KQ_calcPixelDeNoiseAverage"}},
        {"sharpen", {0, 0.5f, 0.5f, 0.3f, 0.5f, 0.36f, 0, 0}, {"KQ_calcPixelSharpen"}},
        {"saturation", {0, 0.5f, 0.5f, 0, 0.0f, 0.36f, 0, 0}, {"KQ_calcPixelColorIntensity"}},
        {"temperature 0 is not neutral", {0, 0.5f, 0.5f, 0, 0.5f, 0.0f, 0, 0}, {"KQ_calcPixelColorTemperature"}},
        {"grain", {0, 0.5f, 0.5f, 0, 0.5f, 0.36f, 0.2f, 0.7f}, {"KQ_calcPixelAddGrain"}},
        {"everything, in order",
         {-0.1f, 0.45f, 0.55f, 0.2f, 0.8f, 0.5f, 0.3f, 0.1f},
         {kGrad, "KQ_calcPixelBasicTools", "KQ_calcPixelSharpen", "KQ_calcPixelColorIntensity",
          "KQ_calcPixelColorTemperature", "KQ_calcPixelAddGrain"}},
    };
    Fill(24, 24, false);
    for (const SFilmCase& c : cases) {
        SCOPED_TRACE(c.label);
        const CFilmTypeTable table = TableWithRow(c.row);
        SetCurrentFilmTypeTable(&table);
        CPostProcessing chain;
        chain.SetFilmTyp(1);
        recorder.passes.clear();
        chain.Process(48, 48, false);
        ASSERT_EQ(recorder.passes.size(), c.kernels.size());
        for (size_t i = 0; i < c.kernels.size(); ++i) {
            const SPass& pass = recorder.passes[i];
            EXPECT_EQ(pass.name, c.kernels[i]);
            // Film-type passes post no progress, and each pass carries both transfer flags.
            EXPECT_EQ(pass.category, -1);
            EXPECT_EQ(pass.start, 0.0f);
            EXPECT_EQ(pass.span, 0.0f);
            EXPECT_TRUE(pass.in);
            EXPECT_TRUE(pass.out);
            // The scaling factor is 0.5 because the run is given 48 x 48 against a 24 x 24 buffer;
            // no luminance range is measured for these passes.
            EXPECT_FLOAT_EQ(pass.params.previewscalingfactor, 0.5f);
            EXPECT_EQ(pass.params.lummin, 0.0f);
            EXPECT_EQ(pass.params.lummax, 0.0f);
        }
        // The table is a loop-local and dies at the end of each iteration, so the global pointer
        // to it is cleared first.
        SetCurrentFilmTypeTable(nullptr);
    }
}

TEST_F(ExecutorTest, FilmTypeRowsOfEachPass)
{
    // One row that changes every column gives six passes; the negative column 3 selects denoise in
    // the slot the sharpen kernel takes otherwise.
    const float row[8] = {0.1f, 0.45f, 0.55f, -0.3f, 0.8f, 0.5f, 0.3f, 0.7f};
    const CFilmTypeTable table = TableWithRow(row);
    SetCurrentFilmTypeTable(&table);
    Fill(24, 24, true);
    CPostProcessing chain;
    chain.SetFilmTyp(1);
    chain.Process(24, 24, true);
    ASSERT_EQ(recorder.passes.size(), 6u);
    const double flat[12] = {0, 1, 0.2, 1, 0.4, 1, 0.6, 1, 0.8, 1, 1, 1};
    auto expectRow = [](const float* got, const double* want, int n, const char* what) {
        for (int k = 0; k < n; ++k) EXPECT_NEAR(got[k], want[k], 1e-6) << what << " " << k;
    };
    auto expectLayer = [](const float* got) {
        EXPECT_EQ(got[0], 0.0f);
        EXPECT_EQ(got[1], 100.0f);
    };
    auto expectClear = [](const KQ_Params& p, int from) {
        for (int r = from; r < 9; ++r)
            for (int k = 0; k < 16; ++k) EXPECT_EQ(p.p[r][k], 0.0f) << r << "," << k;
    };
    const double g = 0.1;
    // The gradation curve is six x, y pairs shifted by the column-0 value g = 0.1: (0.2, 0.1),
    // (0.4, 0.35), (0.6, 0.65), (0.8, 0.9), with the ends fixed at (0, 0) and (1, 1).
    const double gradCurve[12] = {0, 0, 0.2, 0.2 - g, 0.4, 0.4 - 0.5 * g, 0.6, 0.6 + 0.5 * g, 0.8, 0.8 + g, 1, 1};
    const KQ_Params& grad = recorder.passes[0].params;
    expectRow(grad.p[0], gradCurve, 12, "gradation curve");
    expectLayer(grad.p[1]);
    expectClear(grad, 2);

    const KQ_Params& basic = recorder.passes[1].params;
    // Rows 0 and 1 take columns 1 and 2 as given, and row 2 is a fixed 0.5.
    EXPECT_EQ(basic.p[0][0], 0.45f);
    EXPECT_EQ(basic.p[1][0], 0.55f);
    EXPECT_EQ(basic.p[2][0], 0.5f);
    expectRow(basic.p[3], flat, 12, "basic mask");
    expectLayer(basic.p[4]);
    expectClear(basic, 5);

    EXPECT_EQ(recorder.passes[2].name, "KQ_calcPixelDeNoiseAverage");
    const KQ_Params& denoise = recorder.passes[2].params;
    // The denoise strength is the magnitude of the negative column 3, so -0.3 becomes 0.3.
    EXPECT_FLOAT_EQ(denoise.p[0][0], 0.3f);
    expectRow(denoise.p[1], flat, 12, "denoise mask");
    expectLayer(denoise.p[2]);
    expectClear(denoise, 3);

    // The saturation and temperature passes take columns 4 and 5 unchanged in row 0.
    EXPECT_EQ(recorder.passes[3].params.p[0][0], 0.8f);
    EXPECT_EQ(recorder.passes[4].params.p[0][0], 0.5f);

    const KQ_Params& grain = recorder.passes[5].params;
    // The grain pass takes columns 6 and 7 in rows 0 and 1, followed by a fixed curve row and the
    // 0, 100 pair.
    EXPECT_EQ(grain.p[0][0], 0.3f);
    EXPECT_EQ(grain.p[1][0], 0.7f);
    const double grainCurve[12] = {0, 1, 0.2, 0.8, 0.4, 0.65, 0.6, 0.52, 0.8, 0.41, 1, 0.31};
    expectRow(grain.p[2], grainCurve, 12, "grain curve");
    expectLayer(grain.p[3]);
    expectClear(grain, 4);
}

TEST_F(ExecutorTest, FilmTypeBeforeOrAfterTheSteps)
{
    const float row[8] = {0, 0.5f, 0.5f, 0, 0.7f, 0.36f, 0, 0};
    const CFilmTypeTable table = TableWithRow(row);
    SetCurrentFilmTypeTable(&table);
    Fill(16, 16, false);
    for (int after : {1, 0}) {
        // The setting chooses whether the film-type pass runs after the chain's steps (1) or
        // before them (0).
        KQ_UI_SetFilmTypeAfterPPMode(after);
        CPostProcessing chain;
        chain.SetFilmTyp(1);
        chain.Operators.append(Step(kDevice, 0.5f));
        recorder.passes.clear();
        chain.Process(16, 16, false);
        ASSERT_EQ(recorder.passes.size(), 2u);
        EXPECT_EQ(recorder.passes[after ? 1 : 0].name, "KQ_calcPixelColorIntensity");
        EXPECT_EQ(recorder.passes[after ? 0 : 1].name, kDevice);
        // The step's progress is not shifted by the film type.
        EXPECT_EQ(recorder.passes[after ? 0 : 1].start, 0.0f);
        // In both orders the step alone spans the run from 0 to 1, because film-type passes take
        // no share of the progress.
        EXPECT_EQ(recorder.passes[after ? 0 : 1].span, 1.0f);
    }
}

TEST_F(ExecutorTest, FilmIndexOutsideTheTableRunsNoPass)
{
    const float row[8] = {0, 0.5f, 0.5f, 0, 0.7f, 0.36f, 0, 0};
    const CFilmTypeTable table = TableWithRow(row);  // rows 0 (neutral) and 1
    Fill(16, 16, false);
    // Index 0 is the neutral row N, and 2 and above or negative values lie outside the two-row
    // table; none of them may issue a pass.
    for (int index : {0, -1, -600, 2, 511, 512, 100000}) {
        SetCurrentFilmTypeTable(&table);
        CPostProcessing chain;
        chain.SetFilmTyp(index);
        recorder.passes.clear();
        chain.Process(16, 16, false);
        EXPECT_TRUE(recorder.passes.empty()) << index;
    }
    SetCurrentFilmTypeTable(nullptr);
    CPostProcessing chain;
    chain.SetFilmTyp(1);
    recorder.passes.clear();
    chain.Process(16, 16, false);  // no table at all
    EXPECT_TRUE(recorder.passes.empty());
}

// ---------------------------------------------------------------------------
// The real execution front: a kernel that is not built, or unknown, does not stop the chain.

namespace {

int AddOne(int w, int h, unsigned short* src, unsigned short* dst, int, int, KQ_Params*)
{
    // Each of the w * h * 3 samples becomes its source plus one; the conversion back to unsigned
    // short wraps 65535 to 0.
    for (size_t i = 0; i < (size_t)w * h * 3; ++i) dst[i] = (unsigned short)(src[i] + 1);
    return 0;
}
// The not-built entry has no function, and the front must report it as not built instead of
// calling it.
const KQ_KernelInfo kAddOneInfo = {"KQ_calcPixelTestAddOne", AddOne, KQ_RADIUS_NONE, 0, nullptr, 6, 6};
const KQ_KernelInfo kNotBuiltInfo = {"KQ_calcPixelTestNotBuilt", nullptr, KQ_RADIUS_NONE, 0, nullptr, 6, 6};

}  // namespace

TEST_F(ExecutorTest, FailingPassesDoNotStopTheChain)
{
    ASSERT_EQ(KQ_RegisterTestKernel(&kAddOneInfo), 0);
    ASSERT_EQ(KQ_RegisterTestKernel(&kNotBuiltInfo), 0);
    // An empty runner restores the real execution front in place of the recorder.
    CPostProcessing::SetKernelRunner({});  // the real execution front
    // Every name counts as offered here: the front's own refusals are the subject.
    CPostProcessing::SetCatalogue([](const QString&) { return true; });
    std::vector<int> results;
    std::vector<std::string> names;
    // The observer receives each kernel call the front handles, including the refused ones,
    // together with its result code.
    OpenCLManager::setObserver([&](const OpenCLManager::SKernelCall& call) {
        names.push_back(call.name);
        results.push_back(call.result);
    });
    Fill(8, 4, false);
    CPostProcessing chain;
    chain.Operators.append(Step("KQ_calcPixelTestNotBuilt", 0.5f));
    chain.Operators.append(Step("KQ_calcPixelNoSuchKernel", 0.5f));
    chain.Operators.append(Step("KQ_calcPixelTestAddOne", 0.5f));
    chain.Process(8, 4, false);
    // The observer is removed at once, so no later call can reach a lambda that refers to this
    // test's locals.
    OpenCLManager::setObserver({});
    ASSERT_EQ(names.size(), 3u);
    EXPECT_EQ(results[0], KQ_ERR_NOT_BUILT);
    EXPECT_EQ(results[1], KQ_ERR_UNKNOWN_KERNEL);
    EXPECT_EQ(names[2], "KQ_calcPixelTestAddOne");
    EXPECT_EQ(results[2], 0);
    // Every sample is one above the filled picture, so the two failing passes left the buffer
    // untouched and the third ran on it.
    for (size_t i = 0; i < picture.size(); ++i) ASSERT_EQ(CPostProcessing::GetBuffer()[i], (uint16_t)(picture[i] + 1));
}

// ---------------------------------------------------------------------------
// The main window's share, on and off the GUI thread

namespace {

// The window's two roles the chain reaches, installed while it lives.
class FakeMainWindow : public IPostProcessingHost, public ISeriesWindow {
public:
    // Counts the marks and records any call made off the GUI thread; the test reads that record
    // only at the end.
    void MarkProjectModified() override
    {
        ++marks;
        if (!IsGuiThread()) wrongThread = true;
    }
    // The chain asks for neither.
    void UpdateWindowTitle() override {}
    void CriticalExit(QString const&, QString const&) override {}
    void CriticalOutOfMemory() override
    {
        ++criticals;
        if (!IsGuiThread()) wrongThread = true;
    }
    // The counters are atomic because a chain running on a worker thread may reach the window.
    std::atomic<int> marks{0};
    std::atomic<int> criticals{0};
    std::atomic<bool> wrongThread{false};
    // Declared last, so it is constructed after the counters and destroyed before them, which
    // keeps the installation from outliving the state it reports to.
    CHostInstallation<IPostProcessingHost, ISeriesWindow> hosts{this};
};

}  // namespace

TEST_F(ExecutorTest, MainWindowIsOnlyTouchedOnTheGuiThread)
{
    int argc = 1;
    char name[] = "test";
    char* argv[] = {name, nullptr};
    // The application object gives the GUI thread an event loop, which the posted mark needs in
    // order to be delivered.
    QCoreApplication app(argc, argv);
    FakeMainWindow window;

    Fill(16, 16, false);
    Fill(16, 16, true);
    CPostProcessing chain;
    chain.Operators.append(Step(kDevice, 0.5f));

    // GUI thread: the full run marks at once, a preview run never.
    chain.Process(16, 16, true);
    EXPECT_EQ(window.marks.load(), 0);
    chain.Process(16, 16, false);
    EXPECT_EQ(window.marks.load(), 1);

    // A batch thread: the run completes there, the mark waits for the GUI thread.
    chain.bChanged = true;
    // The worker completes the run and clears the flag there, but the mark is only delivered when
    // processEvents runs on this thread, which moves the count from 1 to 2.
    std::thread worker([&] { chain.Process(16, 16, false); });
    worker.join();
    EXPECT_FALSE(chain.bChanged);
    EXPECT_EQ(window.marks.load(), 1);
    QCoreApplication::processEvents();
    EXPECT_EQ(window.marks.load(), 2);

    // Allocation failure: on a worker the fill only fails; on the GUI thread the host exits.
    CPostProcessing::SetBufferAllocator([](size_t) -> void* { return nullptr; });
    std::vector<uint16_t> source = kqtest::MakePicture(32, 32);
    // The result starts as true, so a false value afterwards proves that the fill on the worker
    // actually reported failure.
    bool workerResult = true;
    std::thread failing([&] {
        workerResult = CPostProcessing::InitBuffer(source.data(), QSize(32, 32), QSize(-1, -1), false);
    });
    failing.join();
    QCoreApplication::processEvents();
    EXPECT_FALSE(workerResult);
    // A worker's failed fill calls no critical handler, even after pending events have been
    // processed.
    EXPECT_EQ(window.criticals.load(), 0);
    EXPECT_EQ(CPostProcessing::GetBuffer(), nullptr);
    // The failed fill released the old buffer: the chain does nothing on it.
    recorder.passes.clear();
    chain.Process(32, 32, false);
    EXPECT_TRUE(recorder.passes.empty());

    // The same failure on the GUI thread calls the critical out-of-memory handler once; the
    // preview buffer is used here.
    EXPECT_FALSE(CPostProcessing::InitBuffer(source.data(), QSize(32, 32), QSize(-1, -1), true));
    EXPECT_EQ(window.criticals.load(), 1);
    EXPECT_FALSE(window.wrongThread.load());
}

// Filling a buffer from inside a running chain (a timer that fires during a progress post)
// is caught in builds with assertions.
TEST_F(ExecutorTest, DeathTestOverlappingFillIsCaught)
{
#ifdef NDEBUG
    GTEST_SKIP() << "assertions are off in this build";
#else
    // The threadsafe style re-runs the test binary in the child process, which suits a process
    // that already runs threads.
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    Fill(16, 16, true);
    CPostProcessing chain;
    chain.Operators.append(Step(kDevice, 0.5f));
    std::vector<uint16_t> other = kqtest::MakePicture(16, 16, 2);
    // The runner refills the preview buffer from inside a pass, so a fill overlaps the chain that
    // is using that buffer.
    CPostProcessing::SetKernelRunner([&](const char*, unsigned, unsigned, unsigned short*, KQ_Params*, int, float,
                                         float, bool, bool) {
        CPostProcessing::InitBuffer(other.data(), QSize(16, 16), QSize(-1, -1), true);
        return 0;
    });
    // The run must end the process with a message that contains "overlap".
    EXPECT_DEATH(chain.Process(16, 16, true), "overlap");
#endif
}
