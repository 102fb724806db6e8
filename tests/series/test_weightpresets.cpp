// The seven global weight presets and the batch grouping score of a candidate exposure.
#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <memory>
#include <vector>

#include "calc/KQ_statistics.h"
#include "series/KQ_align.h"
#include "series/exposureseries.h"
#include "scene.h"
#include "seriestest.h"

using namespace seriestest;

namespace {

constexpr int W = 96, H = 64;

void Fill(CExposure* e, std::function<unsigned short(int, int)> const& value)
{
    for (int y = 0; y < H; ++y)
        for (int x = 0; x < W; ++x)
            for (int c = 0; c < 3; ++c) {
                const size_t i = ((size_t)y * W + x) * 3 + c;
                e->m_pBuffer[i] = e->m_pPreviewBuffer[i] = value(x, y);
            }
}

// An exposure whose full and preview pictures (same size) show grey value(x, y).
template <typename T = CExposure>
T* MakeExposure(std::function<unsigned short(int, int)> const& value, QString const& strName = "a.jpg")
{
    T* e = new T();
    e->m_iWidth = e->m_iPreviewWidth = W;
    e->m_iHeight = e->m_iPreviewHeight = H;
    EXPECT_TRUE(e->CreateBuffer());
    Fill(e, value);
    e->m_strFileName = strName;
    return e;
}

CExposure* MakeFlat(double luminance, QString const& strName = "a.jpg")
{
    const unsigned short v = (unsigned short)std::lround(luminance * 65535.0);
    return MakeExposure([v](int, int) { return v; }, strName);
}

std::function<unsigned short(int, int)> SceneValue(double gain, int dx, int dy, uint32_t seed)
{
    auto pic = std::make_shared<std::vector<uint16_t>>(scene::Shifted(W, H, dx, dy, gain, seed));
    return [pic](int x, int y) { return (*pic)[((size_t)y * W + x) * 3 + 1]; };
}

// A textured scene seen through gain, moved by (dx, dy).
template <typename T = CExposure>
T* MakeScene(double gain, int dx = 0, int dy = 0, uint32_t seed = 3, QString const& strName = "a.jpg")
{
    return MakeExposure<T>(SceneValue(gain, dx, dy, seed), strName);
}

void Append(CExposureSeries& series, CExposure* e)
{
    if (series.m_Exposures.isEmpty()) {
        series.m_iWidth = e->m_iWidth;
        series.m_iHeight = e->m_iHeight;
        series.m_iPreviewWidth = e->m_iPreviewWidth;
        series.m_iPreviewHeight = e->m_iPreviewHeight;
    }
    series.m_Exposures.append(e);
}

void SetMaster(CExposureSeries& series, int index)
{
    for (CExposure* e : series.m_Exposures) e->m_bMaster = false;
    series.m_Exposures[index]->m_bMaster = true;
    series.m_pMaster = series.m_Exposures[index];
}

// Agreement of two pictures' smoothed level bitmaps on the 4-pixel lattice, through the
// alignment library's own bitmap functions.
double LatticeAgreement(CExposure const* a, CExposure const* b)
{
    std::vector<unsigned char> ba(W * H), bb(W * H), scratch(W * H);
    KQ_convertToMTB(a->m_pPreviewBuffer, ba.data(), W, H, nullptr, nullptr, nullptr);
    KQ_smoothMTB(2, W, H, ba.data(), scratch.data());
    KQ_convertToMTB(b->m_pPreviewBuffer, bb.data(), W, H, nullptr, nullptr, nullptr);
    KQ_smoothMTB(2, W, H, bb.data(), scratch.data());
    return KQ_calcMTBcongruence(ba.data(), bb.data(), W, H);
}

class WeightPresets : public ::testing::Test {
protected:
    static void SetUpTestSuite() { EnsureApp(); }
};

}  // namespace

TEST_F(WeightPresets, LuminancePresetsFollowTheirCurves)
{
    CExposureSeries series;
    const double lums[] = {0.0, 0.25, 0.4, 0.75, 1.0};
    for (double l : lums) Append(series, MakeFlat(l));
    SetMaster(series, 2);
    series.m_Exposures[4]->m_bSynthetic = true;  // presets of this family ignore the flags

    struct Case {
        const char* name;
        void (CExposureSeries::*preset)();
        std::function<double(double)> weight;
    } cases[] = {
        {"Luminance", &CExposureSeries::CalcGlobalHDRWeightsLuminance,
         [](double l) { return std::sqrt(std::max(0.0, (0.6 - std::fabs(0.4 - l)) * 2.0)); }},
        {"LightDominant", &CExposureSeries::CalcGlobalHDRWeightsLightDominant, [](double l) { return std::sqrt(l); }},
        {"DarkDominant", &CExposureSeries::CalcGlobalHDRWeightsDarkDominant,
         [](double l) { return std::sqrt(1.0 - l); }},
    };
    for (const Case& c : cases) {
        for (CExposure* e : series.m_Exposures) e->m_fGlobalWeight = -7.0f;
        (series.*c.preset)();
        for (int i = 0; i < 5; ++i) {
            // L is the library's sampled average (8-bit weights: full white measures 0.996).
            const double l = KQ_UI_GetAverageLuminance(series.m_Exposures[i]->m_pPreviewBuffer, W, H);
            EXPECT_NEAR(l, lums[i], 5e-3);
            EXPECT_NEAR(series.m_Exposures[i]->m_fGlobalWeight, c.weight(l), 1e-5) << c.name << " L=" << lums[i];
        }
    }
    // The luminance preset is not clamped to 1: its peak at 0.4 is about 1.095.
    series.CalcGlobalHDRWeightsLuminance();
    EXPECT_GT(series.m_Exposures[2]->m_fGlobalWeight, 1.09f);
    EXPECT_NEAR(series.m_Exposures[0]->m_fGlobalWeight, 0.6325, 1e-3);
}

TEST_F(WeightPresets, EqualAndMasterDominant)
{
    for (int n : {1, 2, 5}) {
        CExposureSeries series;
        for (int i = 0; i < n; ++i) Append(series, MakeFlat(0.1 + 0.15 * i));
        SetMaster(series, n / 2);
        if (n > 1) series.m_Exposures[0]->m_bSynthetic = true;
        series.CalcGlobalHDRWeightsEqual();
        for (CExposure* e : series.m_Exposures) EXPECT_FLOAT_EQ(e->m_fGlobalWeight, 0.5f);
        series.CalcGlobalHDRWeightsMasterDominant();
        for (CExposure* e : series.m_Exposures)
            EXPECT_FLOAT_EQ(e->m_fGlobalWeight, e->m_bMaster ? 1.0f : 1.0f / (float)(n - 1)) << n;
    }
}

TEST_F(WeightPresets, CongruencePresetsCompareWithTheMaster)
{
    CExposureSeries series;
    Append(series, MakeScene(0.5));               // same scene, darker: agrees closely
    Append(series, MakeScene(1.0));               // master
    Append(series, MakeScene(1.0, 0, 0, 1001));   // another scene: agrees less
    Append(series, MakeScene(2.0, 5, 3));         // synthetic: always 1
    SetMaster(series, 1);
    series.m_Exposures[3]->m_bSynthetic = true;

    const double c0 = LatticeAgreement(series.m_Exposures[1], series.m_Exposures[0]);
    const double c2 = LatticeAgreement(series.m_Exposures[1], series.m_Exposures[2]);
    ASSERT_GT(c0, c2 + 0.2);  // the fixture separates the two cases

    series.CalcGlobalHDRWeightsCongruence();
    EXPECT_NEAR(series.m_Exposures[0]->m_fGlobalWeight, c0 * c0, 1e-5);
    EXPECT_FLOAT_EQ(series.m_Exposures[1]->m_fGlobalWeight, 1.0f);
    EXPECT_NEAR(series.m_Exposures[2]->m_fGlobalWeight, c2 * c2, 1e-5);
    EXPECT_FLOAT_EQ(series.m_Exposures[3]->m_fGlobalWeight, 1.0f);

    // The combined preset: c^2 x (0.5 + 0.5 (2 |0.5 - L|)^0.25) with L the preview's luminance.
    series.CalcGlobalHDRWeightsLuminanceCongruence();
    for (int i : {0, 2}) {
        CExposure* e = series.m_Exposures[i];
        double sum = 0;
        int n = 0;
        for (int y = 0; y < H; y += 4)
            for (int x = 0; x < W; x += 4, ++n) sum += e->m_pPreviewBuffer[((size_t)y * W + x) * 3] / 65535.0;
        const double l = sum / n;  // grey: luminance is the channel value
        const double c = i == 0 ? c0 : c2;
        EXPECT_NEAR(e->m_fGlobalWeight, c * c * (0.5 + 0.5 * std::pow(2.0 * std::fabs(0.5 - l), 0.25)), 5e-3) << i;
    }
    EXPECT_FLOAT_EQ(series.m_Exposures[1]->m_fGlobalWeight, 1.0f);
    EXPECT_FLOAT_EQ(series.m_Exposures[3]->m_fGlobalWeight, 1.0f);
}

TEST_F(WeightPresets, IdenticalPicturesAgreeFully)
{
    CExposureSeries series;
    Append(series, MakeScene(1.0));
    Append(series, MakeScene(1.0));
    SetMaster(series, 0);
    series.CalcGlobalHDRWeightsCongruence();
    // 96 x 64 is a multiple of 4: every lattice point agrees, exactly 1.
    EXPECT_FLOAT_EQ(series.m_Exposures[1]->m_fGlobalWeight, 1.0f);
}

TEST_F(WeightPresets, CongruenceScoreOfACandidate)
{
    // Three members shot between T1 and T2; candidates by extension, size and time.
    const qint64 T1 = 1000000, T2 = 1000100;
    auto makeSeries = [&](CExposureSeries& series, bool bTimes, int members = 3) {
        for (int i = 0; i < members; ++i) {
            CExposure* e = MakeScene(0.5 + 0.5 * i, 0, 0, 3, QString("img%1.jpg").arg(i));
            e->m_iDateTime = bTimes ? (i == 0 ? T1 : (i == 1 ? (T1 + T2) / 2 : T2)) : -1;
            Append(series, e);
        }
        SetMaster(series, members / 2);
    };
    CExposureSeries series;
    makeSeries(series, true);

    CExposure* candidate = MakeScene(1.0, 0, 0, 3, "new.jpg");
    double mean = 0;
    for (CExposure* e : series.m_Exposures)
        mean += KQ_UI_CalcImageCongruence(candidate->m_pPreviewBuffer, e->m_pPreviewBuffer, W, H);
    mean /= 3.0;
    ASSERT_GT(mean, 0.5);

    struct Case {
        qint64 time;
        double t;
    } cases[] = {{-1, 1.0}, {T1, 1.0}, {T2, 1.0}, {T2 + 600, 0.5}, {T1 - 300, 0.75}, {T2 + 1200, 0.0}, {T2 + 5000, 0.0}};
    for (const Case& c : cases) {
        candidate->m_iDateTime = c.time;
        EXPECT_NEAR(series.CalcCongruence(candidate), std::sqrt(c.t) * mean, 1e-5) << c.time;
    }

    // Extensions compare case-sensitively; a name without "." compares as a whole.
    candidate->m_iDateTime = T1;
    candidate->m_strFileName = "new.JPG";
    EXPECT_EQ(series.CalcCongruence(candidate), 0.0f);
    candidate->m_strFileName = "newjpg";
    EXPECT_EQ(series.CalcCongruence(candidate), 0.0f);
    candidate->m_strFileName = "x.y.jpg";
    EXPECT_GT(series.CalcCongruence(candidate), 0.5f);

    // Another size scores 0.
    candidate->m_iWidth = W - 1;
    EXPECT_EQ(series.CalcCongruence(candidate), 0.0f);
    candidate->m_iWidth = W;

    // With two members no time penalty applies.
    CExposureSeries two;
    makeSeries(two, true, 2);
    candidate->m_iDateTime = T2 + 5000;
    EXPECT_GT(two.CalcCongruence(candidate), 0.5f);

    // Members without capture times: a candidate with one is not rejected for it.
    CExposureSeries untimed;
    makeSeries(untimed, false);
    candidate->m_iDateTime = T2 + 5000;
    EXPECT_NEAR(untimed.CalcCongruence(candidate), mean, 1e-5);
    delete candidate;
}

// Batch images keep their level bitmaps between comparisons; the scores must be the very
// floats that plain exposures, whose bitmaps are built for every comparison, give.
TEST_F(WeightPresets, CachedLevelBitmapsScoreBitForBit)
{
    struct Member {
        double gain;
        int dx, dy;
        uint32_t seed;
    };
    const std::vector<std::vector<Member>> seriesSpecs = {
        {{0.5, 0, 0, 3}, {1.0, 0, 0, 3}, {2.0, 0, 0, 3}},
        {{0.7, 1, 0, 5}, {1.4, 0, 2, 5}, {2.8, 3, 1, 5}},
        {{1.0, 0, 0, 9}},
    };
    const std::vector<Member> candidates = {{1.2, 0, 0, 3}, {0.9, 2, 1, 3}, {1.0, 0, 0, 5}, {3.0, 4, 4, 9}, {0.3, 0, 0, 11}};

    std::vector<std::unique_ptr<CExposureSeries>> plain, batch;
    for (const auto& spec : seriesSpecs) {
        plain.push_back(std::make_unique<CExposureSeries>());
        batch.push_back(std::make_unique<CExposureSeries>());
        for (size_t i = 0; i < spec.size(); ++i) {
            const Member& m = spec[i];
            const QString name = QString("m%1.jpg").arg(i);
            Append(*plain.back(), MakeScene<CExposure>(m.gain, m.dx, m.dy, m.seed, name));
            Append(*batch.back(), MakeScene<CExposureBatch>(m.gain, m.dx, m.dy, m.seed, name));
        }
    }
    int differing = 0;
    float previous = -1.0f;
    for (const Member& c : candidates) {
        std::unique_ptr<CExposure> p(MakeScene<CExposure>(c.gain, c.dx, c.dy, c.seed, "c.jpg"));
        std::unique_ptr<CExposureBatch> b(MakeScene<CExposureBatch>(c.gain, c.dx, c.dy, c.seed, "c.jpg"));
        for (size_t s = 0; s < plain.size(); ++s) {
            const float expected = plain[s]->CalcCongruence(p.get());
            // First call builds the bitmaps, the second reuses them.
            EXPECT_EQ(batch[s]->CalcCongruence(b.get()), expected) << s;
            EXPECT_EQ(batch[s]->CalcCongruence(b.get()), expected) << s;
            differing += expected != previous;
            previous = expected;
        }
    }
    // The set scores differently from case to case, so equality says something.
    EXPECT_GT(differing, 10);

    // A rebuilt preview is measured anew, not from the kept bitmap.
    std::unique_ptr<CExposure> p(MakeScene<CExposure>(1.0, 0, 0, 3, "c.jpg"));
    std::unique_ptr<CExposureBatch> b(MakeScene<CExposureBatch>(1.0, 0, 0, 3, "c.jpg"));
    EXPECT_EQ(batch[1]->CalcCongruence(b.get()), plain[1]->CalcCongruence(p.get()));
    ASSERT_TRUE(p->CreateBuffer());
    ASSERT_TRUE(b->CreateBuffer());
    Fill(p.get(), SceneValue(1.4, 0, 2, 5));
    Fill(b.get(), SceneValue(1.4, 0, 2, 5));
    EXPECT_EQ(batch[1]->CalcCongruence(b.get()), plain[1]->CalcCongruence(p.get()));
    EXPECT_GT(batch[1]->CalcCongruence(b.get()), batch[0]->CalcCongruence(b.get()));
    // The same blocks cleared and filled again.
    const unsigned short* pBefore = b->m_pPreviewBuffer;
    p->ClearBuffer();
    b->ClearBuffer();
    Fill(p.get(), SceneValue(0.8, 1, 1, 3));
    Fill(b.get(), SceneValue(0.8, 1, 1, 3));
    ASSERT_EQ(b->m_pPreviewBuffer, pBefore);
    EXPECT_EQ(batch[0]->CalcCongruence(b.get()), plain[0]->CalcCongruence(p.get()));
}
