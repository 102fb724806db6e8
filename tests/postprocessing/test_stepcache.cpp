// Runs that continue from the pictures kept between runs: after each edit of a real chain (real
// kernels, a factory preset), the run that restarts at the first changed step must give the same
// bytes as a run from scratch, and must restart where the edit allows and nowhere later.
#include <gtest/gtest.h>

#include <QSize>
#include <QString>

#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <functional>
#include <string>
#include <vector>

#include "calc/KQ_calc.h"
#include "chains/filmtypes.h"
#include "chains/postprocessing.h"
#include "testutil.h"

namespace {

constexpr int kWidth = 96, kHeight = 64;

struct SState {
    CPostProcessing chain;
    std::vector<uint16_t> source;
    int iterations = 2;  // refinement rounds after tone mapping
};

// Three steps of a factory preset (tone mapping, saturation, sharpening) followed by the three of
// another (tone mapping, basic tools, sharpening); the second preset's first step starts switched
// off, so the chain runs five steps.
void MakeChain(CPostProcessing& chain)
{
    chain.SetSettingsPath(QStringLiteral(BRIVANTO_SHIPPED_SETTINGS "/pp_v2_01_natural_balanced.ini"));
    chain.FromSettings();
    chain.FromSettings(QStringLiteral(BRIVANTO_SHIPPED_SETTINGS "/pp_v2_04_natural_bright.ini"));
    ASSERT_EQ(chain.Operators.size(), 6);
    for (SOperator& op : chain.Operators) op.bActive = true;
    chain.Operators[3].bActive = false;
}

std::vector<uint16_t> RunChain(const SState& state, int* pSkipped)
{
    KQ_UI_SetTM3dIterations(state.iterations);
    std::vector<uint16_t> source = state.source;
    EXPECT_TRUE(CPostProcessing::InitBuffer(source.data(), QSize(kWidth, kHeight), QSize(-1, -1), false));
    const_cast<CPostProcessing&>(state.chain).Process(kWidth, kHeight, false);
    if (pSkipped) *pSkipped = CPostProcessing::LastRunSkippedSteps(false);
    const uint16_t* p = CPostProcessing::GetBuffer();
    return std::vector<uint16_t>(p, p + (size_t)kWidth * kHeight * 3);
}

std::vector<uint16_t> RunFromScratch(const SState& state)
{
    CPostProcessing::ClearStepCache();
    int skipped = -1;
    std::vector<uint16_t> result = RunChain(state, &skipped);
    EXPECT_EQ(skipped, 0);
    return result;
}

struct SEdit {
    const char* label;
    std::function<void(SState&)> apply;
    int skipped;   // active steps the following run may take from the kept pictures
    bool changes;  // the result differs from the one before
};

// Applies the edits one after another to a chain from makeChain over a picture of the seed;
// before each run the expected bytes come from a run with nothing kept.
void CheckEdits(const std::function<void(CPostProcessing&)>& makeChain, int iSeed, const std::vector<SEdit>& edits)
{
    SState state;
    makeChain(state.chain);
    state.source = kqtest::MakePicture(kWidth, kHeight, iSeed);

    // The expected bytes for every state, each from scratch.
    std::vector<std::vector<uint16_t>> expected;
    {
        SState walk;
        makeChain(walk.chain);
        walk.source = state.source;
        for (const SEdit& edit : edits) {
            edit.apply(walk);
            expected.push_back(RunFromScratch(walk));
        }
    }
    CPostProcessing::ClearStepCache();
    std::vector<uint16_t> previous;
    for (size_t k = 0; k < edits.size(); ++k) {
        SCOPED_TRACE(edits[k].label);
        edits[k].apply(state);
        int skipped = -1;
        const std::vector<uint16_t> got = RunChain(state, &skipped);
        EXPECT_EQ(skipped, edits[k].skipped);
        EXPECT_TRUE(got == expected[k]);
        // A stale picture cannot pass for the new one.
        if (edits[k].changes) {
            EXPECT_FALSE(got == previous);
        }
        previous = got;
    }
}

// Blocks the executor made through the counting allocator.
int s_iAllocations = 0;

void* CountingAllocate(size_t bytes)
{
    ++s_iAllocations;
    return std::malloc(bytes);
}

class StepCacheTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        kqtest::InitLibrary();
        KQ_UI_SetPanoramaMode(0);
        KQ_UI_SetFilmTypeAfterPPMode(1);
        SetCurrentFilmTypeTable(nullptr);
        CPostProcessing::ClearStepCache();
    }
    void TearDown() override
    {
        CPostProcessing::DeleteBuffer();
        CPostProcessing::SetBufferAllocator(nullptr);
        KQ_UI_SetTM3dIterations(2);
    }
};

// Edits applied one after another; before each run the expected bytes come from a run with
// nothing kept.
TEST_F(StepCacheTest, RestartGivesTheBytesOfAFullRun)
{
    auto slider = [](int step, float value) {
        return [step, value](SState& s) { s.chain.Operators[step].Parameters[0].pfValues[0] = value; };
    };
    const std::vector<SEdit> edits = {
        {"first run", [](SState&) {}, 0, false},
        {"same chain again", [](SState&) {}, 5, false},
        {"edit at step 4 (last)", slider(5, 0.9f), 4, true},
        {"edit at step 2", slider(2, 0.8f), 2, true},
        {"edit at step 1", slider(1, 0.15f), 1, true},
        {"edit at step 0 (tone mapping)", slider(0, 0.3f), 0, true},
        {"edit of an inactive step", slider(3, 0.7f), 5, false},
        {"steps 1 and 2 swapped", [](SState& s) { s.chain.Operators.swapItemsAt(1, 2); }, 1, true},
        {"step 2 switched off", [](SState& s) { s.chain.Operators[2].bActive = false; }, 2, true},
        {"step 2 switched on again", [](SState& s) { s.chain.Operators[2].bActive = true; }, 2, true},
        {"inactive step switched on", [](SState& s) { s.chain.Operators[3].bActive = true; }, 3, true},
        {"last step moved to the top", [](SState& s) { s.chain.Operators.move(5, 0); }, 0, true},
        {"one pixel of the HDR result changed", [](SState& s) { s.source[3 * (kWidth * 7 + 5)] ^= 0x0100; }, 0,
         true},
        {"refinement rounds changed", [](SState& s) { s.iterations = 1; }, 0, true},
        {"edit at step 3 after all that", slider(3, 0.1f), 3, true},
        // The kept blocks are reused: a shorter chain, the longer one again, another picture.
        {"the last two steps removed", [](SState& s) { s.chain.Operators.remove(4, 2); }, 4, true},
        {"two steps appended again",
         [](SState& s) {
             SState full;
             MakeChain(full.chain);
             s.chain.Operators.append(full.chain.Operators[4]);
             s.chain.Operators.append(full.chain.Operators[5]);
         },
         4, true},
        {"another HDR result of the same size", [](SState& s) { s.source = kqtest::MakePicture(kWidth, kHeight, 6); },
         0, true},
        {"the same chain on it again", [](SState&) {}, 6, false},
    };

    CheckEdits(MakeChain, 5, edits);
}

// Every kind of value a step holds is part of what its picture was made from, not only the
// first value of each row: a slider row after the first, a knot of a gradation curve and of a
// masking curve, a position, a colour and the layer's opacity.
TEST_F(StepCacheTest, EveryValueOfARowCounts)
{
    // The chain above plus a vignette (sliders, position, colour, layer) and a gradation curve:
    // seven active steps, the vignette at 5 and the curve at 6.
    auto makeChain = [](CPostProcessing& chain) {
        MakeChain(chain);
        SOperator vignette;
        vignette.Kernel = QStringLiteral("KQ_calcPixelVignette");
        vignette.bActive = true;
        const std::vector<SParameter> rows = {
            {0, {0.3f}}, {0, {0.4f}}, {0, {0.5f}},   // intensity (darker), sharpness, aspect
            {1, {0.45f, 0.55f}},                     // centre
            {3, {0.5f, 0.5f, 0.9f, 0.8f, 0.6f}},     // tint: wheel position, then red, green, blue
            {5, {0.0f, 100.0f}},                     // layer: normal, full opacity
        };
        for (const SParameter& row : rows) vignette.Parameters.append(row);
        chain.Operators.append(vignette);
        SOperator curve;
        curve.Kernel = QStringLiteral("KQ_calcPixelGradationLagrange");
        curve.bActive = true;
        curve.Parameters.append({2, {0.0f, 0.0f, 0.2f, 0.2f, 0.4f, 0.4f, 0.6f, 0.6f, 0.8f, 0.8f, 1.0f, 1.0f}});
        curve.Parameters.append({5, {0.0f, 100.0f}});
        chain.Operators.append(curve);
    };
    auto value = [](int step, int row, int index, float v) {
        return [step, row, index, v](SState& s) { s.chain.Operators[step].Parameters[row].pfValues[index] = v; };
    };
    const std::vector<SEdit> edits = {
        {"first run", [](SState&) {}, 0, false},
        {"same chain again", [](SState&) {}, 7, false},
        {"second slider of the tone mapping", value(0, 1, 0, 0.4f), 0, true},
        {"a knot of the tone mapping's masking curve", value(0, 5, 5, 0.2f), 0, true},
        {"a knot of the gradation curve", value(7, 0, 5, 0.75f), 6, true},
        {"the vignette's centre, y", value(6, 3, 1, 0.2f), 5, true},
        {"the vignette's tint, blue", value(6, 4, 4, 0.1f), 5, true},
        // No kernel reads its layer row, yet it is part of the step: the step runs again.
        {"the vignette's layer opacity", value(6, 5, 1, 40.0f), 5, false},
        {"a knot of the masking curve of the second sharpening", value(5, 1, 7, 0.1f), 4, true},
    };
    CheckEdits(makeChain, 11, edits);
}

// A film type before the steps is part of what the kept pictures were made from.
TEST_F(StepCacheTest, FilmTypeBeforeTheSteps)
{
    CFilmTypeTable table;
    ASSERT_TRUE(table.Load(QStringLiteral(BRIVANTO_SHIPPED_SETTINGS "/filmtypes.xml")));
    ASSERT_GE(table.Count(), 4);
    SetCurrentFilmTypeTable(&table);
    KQ_UI_SetFilmTypeAfterPPMode(0);
    SState state;
    MakeChain(state.chain);
    state.source = kqtest::MakePicture(kWidth, kHeight, 9);
    state.chain.SetFilmTyp(2);

    int skipped = -1;
    std::vector<uint16_t> expected = RunFromScratch(state);
    EXPECT_TRUE(RunChain(state, &skipped) == expected);
    EXPECT_EQ(skipped, 5);

    state.chain.Operators[1].Parameters[0].pfValues[0] = 0.2f;
    expected = RunFromScratch(state);
    state.chain.Operators[1].Parameters[0].pfValues[0] = 0.25f;
    RunChain(state, &skipped);
    state.chain.Operators[1].Parameters[0].pfValues[0] = 0.2f;
    EXPECT_TRUE(RunChain(state, &skipped) == expected);
    EXPECT_EQ(skipped, 1);

    // Another film type: nothing kept applies.
    state.chain.SetFilmTyp(3);
    expected = RunFromScratch(state);
    state.chain.SetFilmTyp(2);
    RunChain(state, &skipped);
    state.chain.SetFilmTyp(3);
    EXPECT_TRUE(RunChain(state, &skipped) == expected);
    EXPECT_EQ(skipped, 0);
    SetCurrentFilmTypeTable(nullptr);
}

// Another working size does not take the pictures of the last one.
TEST_F(StepCacheTest, AnotherSizeStartsFromScratch)
{
    SState state;
    MakeChain(state.chain);
    state.source = kqtest::MakePicture(kWidth, kHeight, 9);
    RunChain(state, nullptr);
    std::vector<uint16_t> source = state.source;
    for (int expected : {0, 5}) {
        ASSERT_TRUE(CPostProcessing::InitBuffer(source.data(), QSize(kWidth, kHeight),
                                                QSize(kWidth / 2, kHeight / 2), false));
        state.chain.Process(kWidth, kHeight, false);
        EXPECT_EQ(CPostProcessing::LastRunSkippedSteps(false), expected);
    }
    // The buffer now holds a result, not the picture the kept ones were made from.
    state.chain.Process(kWidth, kHeight, false);
    EXPECT_EQ(CPostProcessing::LastRunSkippedSteps(false), 0);
}

// Without memory for the kept pictures the runs go on, from scratch, with the same bytes.
TEST_F(StepCacheTest, NoMemoryForKeptPicturesKeepsNothing)
{
    SState state;
    MakeChain(state.chain);
    state.source = kqtest::MakePicture(kWidth, kHeight, 3);
    const std::vector<uint16_t> expected = RunFromScratch(state);
    std::vector<uint16_t> source = state.source;
    ASSERT_TRUE(CPostProcessing::InitBuffer(source.data(), QSize(kWidth, kHeight), QSize(-1, -1), false));
    // The result buffer exists now; every later block fails.
    CPostProcessing::SetBufferAllocator([](size_t) -> void* { return nullptr; });
    CPostProcessing::ClearStepCache();
    int skipped = -1;
    for (int k = 0; k < 2; ++k) {
        EXPECT_TRUE(RunChain(state, &skipped) == expected);
        EXPECT_EQ(skipped, 0);
    }
}

// Blocks made ahead of a series' first run serve it: the run makes none, gives a full run's
// bytes and leaves pictures the next run restarts from. A shorter chain's blocks serve a longer
// one. Asked again with a result in the buffer, nothing is made and nothing lost.
TEST_F(StepCacheTest, PreparedBlocksServeTheFirstRun)
{
    SState state;
    MakeChain(state.chain);
    state.source = kqtest::MakePicture(kWidth, kHeight, 4);
    const std::vector<uint16_t> expected = RunFromScratch(state);
    CPostProcessing::DeleteBuffer();
    s_iAllocations = 0;
    CPostProcessing::SetBufferAllocator(&CountingAllocate);
    int calls = 0;
    while (CPostProcessing::PrepareStepBlock(QSize(kWidth, kHeight), 6)) ASSERT_LT(++calls, 20);
    // The result buffer, the picture a run is given and one per active step.
    const int prepared = s_iAllocations;
    EXPECT_EQ(prepared, 7);
    int skipped = -1;
    EXPECT_TRUE(RunChain(state, &skipped) == expected);
    EXPECT_EQ(skipped, 0);
    EXPECT_TRUE(RunChain(state, &skipped) == expected);
    EXPECT_EQ(skipped, 5);
    EXPECT_FALSE(CPostProcessing::PrepareStepBlock(QSize(kWidth, kHeight), 6));
    EXPECT_TRUE(RunChain(state, &skipped) == expected);
    EXPECT_EQ(skipped, 5);

    state.chain.Operators.remove(4, 2);
    RunChain(state, &skipped);
    EXPECT_EQ(skipped, 3);
    MakeChain(state.chain);
    EXPECT_TRUE(RunChain(state, &skipped) == expected);
    EXPECT_EQ(skipped, 3);
    EXPECT_EQ(s_iAllocations, prepared);
}

// A somewhat smaller working size runs in the result buffer's block, with the bytes of a run
// in a block of its own; a quarter of the size gets a block of its own.
TEST_F(StepCacheTest, SmallerSizeInTheSameBlock)
{
    SState state;
    MakeChain(state.chain);
    state.source = kqtest::MakePicture(kWidth, kHeight, 8);
    auto runAt = [&](QSize target) {
        std::vector<uint16_t> source = state.source;
        EXPECT_TRUE(CPostProcessing::InitBuffer(source.data(), QSize(kWidth, kHeight), target, false));
        state.chain.Process(kWidth, kHeight, false);
        const QSize size = CPostProcessing::GetBufferSize();
        const uint16_t* p = CPostProcessing::GetBuffer();
        return std::vector<uint16_t>(p, p + (size_t)size.width() * size.height() * 3);
    };
    const QSize smaller(kWidth - 6, kHeight - 4), quarter(kWidth / 2, kHeight / 2);
    CPostProcessing::DeleteBuffer();
    const std::vector<uint16_t> expectedSmaller = runAt(smaller);
    CPostProcessing::DeleteBuffer();
    const std::vector<uint16_t> expectedQuarter = runAt(quarter);
    CPostProcessing::DeleteBuffer();
    RunChain(state, nullptr);
    s_iAllocations = 0;
    CPostProcessing::SetBufferAllocator(&CountingAllocate);
    std::vector<uint16_t> source = state.source;
    ASSERT_TRUE(CPostProcessing::InitBuffer(source.data(), QSize(kWidth, kHeight), smaller, false));
    EXPECT_EQ(s_iAllocations, 0);
    EXPECT_TRUE(runAt(smaller) == expectedSmaller);
    EXPECT_EQ(CPostProcessing::GetBufferSize(), QSize(90, 60));
    s_iAllocations = 0;
    ASSERT_TRUE(CPostProcessing::InitBuffer(source.data(), QSize(kWidth, kHeight), quarter, false));
    EXPECT_EQ(s_iAllocations, 1);
    EXPECT_TRUE(runAt(quarter) == expectedQuarter);
}

// A run that lets other work in through its progress posts leaves no room for blocks made
// ahead: none is made until the run is over, and the run's bytes stay a full run's.
TEST_F(StepCacheTest, NoBlockIsMadeAheadDuringARun)
{
    SState state;
    MakeChain(state.chain);
    state.source = kqtest::MakePicture(kWidth, kHeight, 13);
    const std::vector<uint16_t> expected = RunFromScratch(state);
    // A run over another picture of the size first, so that every step of the next runs again,
    // in the blocks there are.
    std::vector<uint16_t> other = kqtest::MakePicture(kWidth, kHeight, 12);
    ASSERT_TRUE(CPostProcessing::InitBuffer(other.data(), QSize(kWidth, kHeight), QSize(-1, -1), false));
    state.chain.Process(kWidth, kHeight, false);

    s_iAllocations = 0;
    CPostProcessing::SetBufferAllocator(&CountingAllocate);
    static int s_iPosts, s_iMade;
    s_iPosts = s_iMade = 0;
    KQ_SetMessageHook([](int, float) {
        ++s_iPosts;
        if (CPostProcessing::PrepareStepBlock(QSize(kWidth, kHeight), 12)) ++s_iMade;
    });
    std::vector<uint16_t> source = state.source;
    ASSERT_TRUE(CPostProcessing::InitBuffer(source.data(), QSize(kWidth, kHeight), QSize(-1, -1), false));
    state.chain.Process(kWidth, kHeight, false);
    KQ_SetMessageHook(nullptr);
    EXPECT_GT(s_iPosts, 0);
    EXPECT_EQ(s_iMade, 0);
    EXPECT_EQ(s_iAllocations, 0);
    const uint16_t* p = CPostProcessing::GetBuffer();
    EXPECT_TRUE(std::vector<uint16_t>(p, p + (size_t)kWidth * kHeight * 3) == expected);
    // Once the run is over, blocks are made.
    EXPECT_TRUE(CPostProcessing::PrepareStepBlock(QSize(kWidth, kHeight), 12));
    EXPECT_EQ(s_iAllocations, 1);
}

}  // namespace
