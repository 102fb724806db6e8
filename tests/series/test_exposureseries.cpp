// The exposure series container, its job scheduler and its HDR fusion: master choice and
// order, limits and their messages, the change snapshot, the memory reserve, the order of the
// kernels a fusion runs (recorded through the execution front's observer), the fusion's
// invariants on small series, and its failures.
#include <gtest/gtest.h>

#include <QThread>

#include <algorithm>
#include <atomic>
#include <chrono>
#include <condition_variable>
#include <cmath>
#include <cstring>
#include <string>
#include <mutex>
#include <thread>
#include <vector>

#include "calc/KQ_calc.h"
#include "services/options.h"
#include "calc/KQ_preview.h"
#include "kernels/openclmanager.h"
#include "kernels/blur.h"
#include "series/KQ_deghost.h"
#include "series/alignmentthreads.h"
#include "series/exposureseries.h"
#include "series/serieswindow.h"
#include "calc/hosts.h"
#include "seriestest.h"

using namespace seriestest;

namespace {

class PreviewModeGuard {
public:
    explicit PreviewModeGuard(bool bOn) : m_bOld(COptions::getInstance()->m_bPreviewMode)
    {
        COptions::getInstance()->m_bPreviewMode = bOn;
    }
    ~PreviewModeGuard() { COptions::getInstance()->m_bPreviewMode = m_bOld; }

private:
    bool m_bOld;
};

// A main window stand-in that records what the series asks of it, installed as the series'
// host while it lives.
class RecordingShell : public ISeriesWindow {
public:
    void MarkProjectModified() override { ++m_iSave; }
    void UpdateWindowTitle() override { ++m_iTitle; }
    void CriticalExit(QString const& strTitle, QString const& strText) override
    {
        ++m_iCritical;
        m_strTitle = strTitle;
        m_strText = strText;
    }
    int m_iSave = 0, m_iTitle = 0, m_iCritical = 0;
    QString m_strTitle, m_strText;
    // Members are constructed in declaration order, so the counters and strings already exist when
    // this installation makes the shell reachable as the host, and they are destroyed only after
    // it is removed.
    CHostInstallation<ISeriesWindow> m_Host{this};
};

// Records the kernels run through the execution front.
class KernelLog {
public:
    // The observer captures this, so a log must stay where it was made while it is installed; a
    // copy or a move would leave the observer writing into the original.
    KernelLog()
    {
        OpenCLManager::setObserver([this](const OpenCLManager::SKernelCall& call) { m_Calls.push_back(call); });
    }
    // Destruction installs an empty observer instead of restoring an earlier one, so only one log
    // should live at a time; the tests give each log its own scope.
    ~KernelLog() { OpenCLManager::setObserver({}); }
    // Names in call order, for comparison with an expected sequence; the full records in m_Calls
    // also keep sizes, categories, progress and parameters.
    std::vector<std::string> Names() const
    {
        std::vector<std::string> names;
        for (const auto& c : m_Calls) names.push_back(c.name);
        return names;
    }
    std::vector<OpenCLManager::SKernelCall> m_Calls;
};

class SeriesTest : public ::testing::Test {
protected:
    // Runs once before the first test of the suite, so every series and exposure below is built
    // after EnsureApp.
    static void SetUpTestSuite() { EnsureApp(); }
};

// An exposure of w x h (preview the same size) whose pictures are filled by fill(x, y, c).
template <class Fill>
CExposure* MakeExposure(int w, int h, float luminance, Fill fill, bool bBatch = false)
{
    // The caller owns the returned exposure until a series takes it; the tests delete an exposure
    // themselves only when no series holds it.
    CExposure* e = bBatch ? new CExposureBatch() : new CExposure();
    // The preview is made the same size as the full picture, so one index fills both buffers and
    // both fusion passes see the same data.
    e->m_iWidth = e->m_iPreviewWidth = w;
    e->m_iHeight = e->m_iPreviewHeight = h;
    // EXPECT rather than ASSERT, because gtest's fatal assertions can only be used in functions
    // that return void.
    EXPECT_TRUE(e->CreateBuffer());
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x)
            for (int c = 0; c < 3; ++c) {
                const unsigned short v = fill(x, y, c);
                // Interleaved RGB rows: with w = 24, channel 0 of pixel (2, 1) is at (1 * 24 + 2)
                // * 3 = 78.
                e->m_pBuffer[((size_t)y * w + x) * 3 + c] = v;
                e->m_pPreviewBuffer[((size_t)y * w + x) * 3 + c] = v;
            }
    // The luminance is set directly and not measured from the pixels; master choice and sorting go
    // by this value alone.
    e->m_fAvgLuminance = luminance;
    return e;
}

// All-zero pictures of 8 x 6 by default, so only the luminance tells the exposures apart.
CExposure* MakeFlat(float luminance, int w = 8, int h = 6)
{
    return MakeExposure(w, h, luminance, [](int, int, int) { return (unsigned short)0; });
}

// Adds exposures as the loading road leaves them: in order, without sorting.
void Append(CExposureSeries& series, CExposure* e)
{
    // The series size comes from the first exposure only; later ones are not checked here, unlike
    // in Add.
    if (series.m_Exposures.isEmpty()) {
        series.m_iWidth = e->m_iWidth;
        series.m_iHeight = e->m_iHeight;
        series.m_iPreviewWidth = e->m_iPreviewWidth;
        series.m_iPreviewHeight = e->m_iPreviewHeight;
    }
    // The series takes the exposure; Append neither sorts nor chooses a master, so callers run
    // UpdateMaster themselves.
    series.m_Exposures.append(e);
}

// A series of three exposures of 24 x 16 with a black and a white pixel in each, so the
// automatic black and white point leaves the fused values where they are.
void MakeThree(CExposureSeries& series, const char* szKernel = "KQ_calcPixelHDRaverage")
{
    // The luminances below are 0.2, 0.5 and 0.8, so the middle exposure (gain 1.0) becomes the
    // master.
    const float gains[3] = {0.4f, 1.0f, 1.6f};
    for (int k = 0; k < 3; ++k) {
        // The fill captures k by reference, which holds because MakeExposure calls it at once,
        // inside this iteration.
        Append(series, MakeExposure(24, 16, 0.2f + 0.3f * (float)k, [&](int x, int y, int c) {
                   if (x == 0 && y == 0) return (unsigned short)0;
                   if (x == 1 && y == 0) return (unsigned short)65535;
                   // Pixel (2, 1), channel 0 is 1000 + 300 + 900 = 2200 at gain 1.0 and 3520 at
                   // gain 1.6; the largest value, 23950 * 1.6 = 38320 at (23, 15, 2), stays under
                   // 65535, so min never clips here.
                   const double v = (1000.0 + 150.0 * x + 900.0 * y + 3000.0 * c) * gains[k];
                   return (unsigned short)std::min(65535.0, v);
               }));
    }
    // Needed because Append leaves m_pMaster unset.
    series.UpdateMaster();
    series.m_KernelName = szKernel;
    // The weight kernels receive this value as params.p[3][0], which
    // KernelOrderAndDenoiseThreshold checks.
    series.m_pfParameters[3][0] = 0.5f;
}

// ---------------------------------------------------------------------------
// Master choice and order

TEST_F(SeriesTest, MasterIsTheMiddleOfTheLoadedExposuresByLuminance)
{
    struct Case {
        std::vector<float> luminances;
        int master;  // index in the list
    };
    // With an even count the upper of the two middle exposures is chosen: of 0.2 and 0.8 the
    // brighter one at index 1, and of 0.1, 0.3, 0.3, 0.9 the second 0.3 at index 2. A single
    // exposure is its own master.
    const Case cases[] = {
        {{0.2f, 0.5f, 0.8f}, 1}, {{0.8f, 0.2f, 0.5f}, 2}, {{0.2f, 0.8f}, 1}, {{0.8f, 0.2f}, 0},
        {{0.4f, 0.4f}, 1},  // equal luminances keep list order: the second is the brighter middle
        {{0.1f, 0.3f, 0.3f, 0.9f}, 2}, {{0.7f}, 0},
    };
    for (const Case& c : cases) {
        CExposureSeries series;
        for (float l : c.luminances) Append(series, MakeFlat(l));
        series.UpdateMaster();
        // ASSERT ends the test at the first wrong case; the message names that case by its number
        // of exposures.
        ASSERT_EQ(series.m_pMaster, series.m_Exposures[c.master]) << c.luminances.size() << " exposures";
        // Exactly one exposure may carry the master flag, so a flag left on the previous master
        // would show up here.
        int flags = 0;
        for (CExposure* e : series.m_Exposures) flags += e->m_bMaster ? 1 : 0;
        EXPECT_EQ(flags, 1);
    }
}

TEST_F(SeriesTest, SyntheticExposuresNeverBecomeMaster)
{
    CExposureSeries series;
    Append(series, MakeFlat(0.9f));
    Append(series, MakeFlat(0.1f));
    Append(series, MakeFlat(0.5f));
    // Marked synthetic before UpdateMaster, so the choice is made among the two loaded exposures,
    // 0.1 and 0.5, and falls on the upper middle.
    series.m_Exposures[0]->m_bSynthetic = true;
    series.UpdateMaster();
    EXPECT_EQ(series.m_pMaster, series.m_Exposures[2]);  // brighter of 0.1 and 0.5
    EXPECT_FALSE(series.m_Exposures[0]->m_bMaster);
}

TEST_F(SeriesTest, RemovingTheMasterLeavesNoDanglingPointer)
{
    // Preview mode, so that a fusion started by a removal runs only the preview pass.
    PreviewModeGuard preview(true);
    CExposureSeries series;
    Append(series, MakeFlat(0.5f));
    Append(series, MakeFlat(0.3f));
    series.UpdateMaster();
    CExposure* master = series.m_pMaster;
    // The only other exposure is made synthetic first, so once the master is gone no exposure can
    // be chosen.
    series.m_Exposures[1]->m_bSynthetic = true;
    // As RemoveKeepsTheMasterUnlessAllowed shows, the second argument lets the series delete the
    // exposure and the third allows the master to be removed.
    series.Remove(master, true, true);
    ASSERT_EQ(series.m_Exposures.size(), 1);
    // Only a synthetic exposure is left: no master to choose, and not the deleted one.
    EXPECT_EQ(series.m_pMaster, nullptr);
    // Removing the last exposure leaves an empty list, and the master pointer stays null.
    series.Remove(series.m_Exposures[0], true, true);
    EXPECT_TRUE(series.m_Exposures.isEmpty());
    EXPECT_EQ(series.m_pMaster, nullptr);
}

TEST_F(SeriesTest, RemoveKeepsTheMasterUnlessAllowed)
{
    PreviewModeGuard preview(true);
    CExposureSeries series;
    Append(series, MakeFlat(0.2f));
    Append(series, MakeFlat(0.5f));
    Append(series, MakeFlat(0.8f));
    series.UpdateMaster();
    CExposure* master = series.m_pMaster;
    // The third argument is false, so the master stays in the list and nothing is deleted.
    series.Remove(master, true, false);
    EXPECT_EQ(series.m_Exposures.size(), 3);
    CExposure* dark = series.m_Exposures[0];
    // With false as the second argument the series drops the exposure without deleting it, so the
    // test deletes it itself.
    series.Remove(dark, false, false);
    EXPECT_EQ(series.m_Exposures.size(), 2);
    EXPECT_FALSE(series.Exists(dark));
    delete dark;
}

TEST_F(SeriesTest, SortIsAscendingAndStable)
{
    CExposureSeries series;
    const float l[] = {0.5f, 0.2f, 0.5f, 0.1f, 0.2f};
    for (float v : l) Append(series, MakeFlat(v));
    // The pointers before sorting, so the expected order can be written in terms of the original
    // positions.
    const QVector<CExposure*> before = series.m_Exposures;
    series.Sort();
    // 0.1 first, then the two 0.2 in their old order (1 before 4), then the two 0.5 (0 before 2):
    // equal luminances keep their relative order.
    const QVector<CExposure*> want = {before[3], before[1], before[4], before[0], before[2]};
    EXPECT_EQ(series.m_Exposures, want);
}

// ---------------------------------------------------------------------------
// Limits

TEST_F(SeriesTest, AddRefusesSmallAndMismatchedPicturesAndStopsAt18)
{
    // MessageLog collects the messages issued while it lives; the second argument of
    // CountContaining and of Texts selects a message level.
    MessageLog log;
    CExposureSeries series;
    SPreparationSettings settings;
    // Alignment is off, so Add only checks the picture and stores it.
    settings.bAlignment = false;
    series.SetPreparationSettings(settings);
    // A picture that varies with x + y, so the loaded exposures are not flat.
    auto grey = [](int x, int y) { return 0x404040u + (uint32_t)((x + y) & 0x3F) * 0x010101u; };

    // Add returns true only when the series is full, so a refused picture and an accepted one both
    // return false here; release hands the picture over to Add.
    EXPECT_FALSE(series.Add(SExposure{"small.tif", MakeRGB8(499, 1000, grey).release(), -1.0f}));
    EXPECT_TRUE(series.m_Exposures.isEmpty());
    EXPECT_EQ(log.CountContaining("small.tif: Die geladene Bilddatei hat eine zu geringe Auflösung.", 2), 1);

    // The first accepted picture sets the series size to 500 x 500; a width of 499 was refused
    // above, and 500 is accepted.
    EXPECT_FALSE(series.Add(SExposure{"first.tif", MakeRGB8(500, 500, grey).release(), -1.0f}));
    ASSERT_EQ(series.m_Exposures.size(), 1);
    EXPECT_EQ(series.m_iWidth, 500);
    EXPECT_EQ(series.m_iHeight, 500);

    // Any size other than the series' size is refused with its own message, naming the file first.
    EXPECT_FALSE(series.Add(SExposure{"other.tif", MakeRGB8(600, 500, grey).release(), -1.0f}));
    EXPECT_EQ(series.m_Exposures.size(), 1);
    EXPECT_EQ(log.CountContaining("other.tif: Die geladene Bilddatei hat nicht die passene Auflösung.", 2), 1);

    // f2 to f17 bring the count to 17, each return still false.
    for (int i = 2; i <= 17; ++i)
        EXPECT_FALSE(series.Add(SExposure{QString("f%1.tif").arg(i), MakeRGB8(500, 500, grey).release(), -1.0f}));
    // The 18th picture fills the series: Add returns true, but the full message comes only with
    // the next attempt.
    EXPECT_TRUE(series.Add(SExposure{"f18.tif", MakeRGB8(500, 500, grey).release(), -1.0f}));
    EXPECT_EQ(series.m_Exposures.size(), 18);
    EXPECT_EQ(log.CountContaining("Die maximale Anzahl ladbarer Bilddateien ist erreicht."), 0);
    // The 19th is refused, the count stays 18, and the full message appears once, at level 1.
    EXPECT_TRUE(series.Add(SExposure{"f19.tif", MakeRGB8(500, 500, grey).release(), -1.0f}));
    EXPECT_EQ(series.m_Exposures.size(), 18);
    EXPECT_EQ(log.CountContaining("Die maximale Anzahl ladbarer Bilddateien ist erreicht.", 1), 1);
}

// AddExposure returns true when it accepts an exposure and false when full, the other way round
// from Add.
TEST_F(SeriesTest, AddExposureTakesUpTo30)
{
    CExposureSeries series;
    // Added from 0.30 down to 0.01, so the ascending order checked at the end comes from
    // AddExposure itself, not from the order of adding.
    for (int i = 0; i < 30; ++i) EXPECT_TRUE(series.AddExposure(MakeFlat(0.01f * (float)(30 - i))));
    EXPECT_EQ(series.m_Exposures.size(), 30);
    CExposure* extra = MakeFlat(0.5f);
    // Refused at 30 and not taken, so the test still owns the exposure and deletes it.
    EXPECT_FALSE(series.AddExposure(extra));
    EXPECT_EQ(series.m_Exposures.size(), 30);
    EXPECT_FALSE(series.Exists(extra));
    delete extra;
    for (int i = 0; i + 1 < 30; ++i)
        EXPECT_LE(series.m_Exposures[i]->m_fAvgLuminance, series.m_Exposures[i + 1]->m_fAvgLuminance);
}

TEST_F(SeriesTest, SyntheticExposuresComeFromTheMaster)
{
    PreviewModeGuard preview(true);
    MessageLog log;
    CExposureSeries series;
    MakeThree(series);
    CExposure* master = series.m_pMaster;
    {
        KernelLog kernels;
        // With nullptr a new synthetic exposure is made from the master; third argument false puts
        // it in front, fourth false runs no fusion, and false means the series is not yet full.
        EXPECT_FALSE(series.AddSynthetic(nullptr, 0.15f, false, false));  // in front, no fusion
        ASSERT_EQ(series.m_Exposures.size(), 4);
        CExposure* s = series.m_Exposures[0];
        EXPECT_TRUE(s->m_bSynthetic);
        EXPECT_FLOAT_EQ(s->m_fExposureValue, 0.15f);
        EXPECT_EQ(s->m_iPreviewWidth, master->m_iPreviewWidth);
        EXPECT_FALSE(series.HasDummyBuffer());  // the reserve was held only while it was made
        // One re-exposure kernel for the new picture and nothing else, since this call does not
        // fuse.
        EXPECT_EQ(kernels.Names(), (std::vector<std::string>{"KQ_calcPixelReExposePicture"}));
    }
    {
        // Appended, and fused in real-time mode.
        KernelLog kernels;
        EXPECT_FALSE(series.AddSynthetic(nullptr, 0.6f, true, true));
        ASSERT_EQ(series.m_Exposures.size(), 5);
        EXPECT_TRUE(series.m_Exposures[4]->m_bSynthetic);
        const auto names = kernels.Names();
        // After this call the series holds five exposures, and in preview mode a fusion runs one
        // weight kernel per exposure.
        EXPECT_EQ(std::count(names.begin(), names.end(), std::string("KQ_calcPixelHDRaverage")), 5);
    }
    // The master is left alone; a loaded exposure becomes a synthetic copy of the master.
    EXPECT_FALSE(series.AddSynthetic(master, -1.0f, true, false));
    EXPECT_FALSE(master->m_bSynthetic);
    CExposure* loaded = series.m_Exposures[1];
    ASSERT_FALSE(loaded->m_bSynthetic);
    series.AddSynthetic(loaded, -1.0f, true, false);
    EXPECT_TRUE(loaded->m_bSynthetic);
    // 0.5 is the master's luminance as set by MakeThree.
    EXPECT_FLOAT_EQ(loaded->m_fExposureValue, 0.5f);
    // A synthetic exposure without a file cannot go back: it is removed.
    CExposure* generated = series.m_Exposures[0];
    series.AddSynthetic(generated, -1.0f, true, false);
    EXPECT_FALSE(series.Exists(generated));
    EXPECT_EQ(series.m_Exposures.size(), 4);
    // Full at 18.
    while (series.m_Exposures.size() < 18) series.AddSynthetic(nullptr, 0.3f, true, false);
    // At 18 the call adds nothing and reports the series full.
    EXPECT_TRUE(series.AddSynthetic(nullptr, 0.3f, true, false));
    EXPECT_EQ(series.m_Exposures.size(), 18);
}

// ---------------------------------------------------------------------------
// Snapshot and reserve

TEST_F(SeriesTest, SnapshotProtocol)
{
    CExposureSeries series;
    Append(series, MakeFlat(0.3f));
    Append(series, MakeFlat(0.6f));
    series.m_KernelName = "KQ_calcPixelHDRaverage";
    // A new series has a cleared snapshot, so the first check reports a change.
    EXPECT_TRUE(series.HasStateChanged(false));  // a cleared snapshot differs from any series
    series.RememberState();
    EXPECT_FALSE(series.HasStateChanged(false));
    // Writing the same weight again does not count as a change: the snapshot compares values.
    series.m_Exposures[1]->m_fGlobalWeight = 0.5f;  // the same value again
    EXPECT_FALSE(series.HasStateChanged(false));

    struct Edit {
        const char* what;
        std::function<void(CExposureSeries&)> change;
    };
    // Each edit runs on a fresh two-exposure series, so one change is tested at a time.
    const Edit edits[] = {
        {"weight", [](CExposureSeries& s) { s.m_Exposures[1]->m_fGlobalWeight = 0.75f; }},
        {"active", [](CExposureSeries& s) { s.m_Exposures[0]->m_bActive = false; }},
        {"luminance", [](CExposureSeries& s) { s.m_Exposures[0]->m_fAvgLuminance = 0.31f; }},
        {"synthetic", [](CExposureSeries& s) { s.m_Exposures[0]->m_bSynthetic = true; }},
        {"value", [](CExposureSeries& s) { s.m_Exposures[0]->m_fExposureValue = 0.7f; }},
        {"kernel", [](CExposureSeries& s) { s.m_KernelName = "KQ_calcPixelFastHDRentropy"; }},
        {"parameter", [](CExposureSeries& s) { s.m_pfParameters[8][15] = 0.1f; }},
        {"order", [](CExposureSeries& s) { std::swap(s.m_Exposures[0], s.m_Exposures[1]); }},
    };
    for (const Edit& edit : edits) {
        CExposureSeries s;
        Append(s, MakeFlat(0.3f));
        Append(s, MakeFlat(0.6f));
        s.RememberState();
        edit.change(s);
        // The argument true clears the snapshot after the check, which the next line shows: the
        // following check with false reports a change again.
        EXPECT_TRUE(s.HasStateChanged(true)) << edit.what;
        EXPECT_TRUE(s.HasStateChanged(false)) << edit.what << ": the snapshot was cleared";
    }
    // Removing the last exposure changes the series although every remaining one is as it was.
    {
        PreviewModeGuard preview(true);
        CExposureSeries s;
        MakeThree(s);
        // The snapshot is taken before the removal, so a fusion inside Remove can only come from
        // the shorter list.
        s.RememberState();
        KernelLog kernels;
        // Removes the brightest exposure (0.8), which is not the master.
        s.Remove(s.m_Exposures[2], true, false);  // fuses the two that remain
        EXPECT_EQ(kernels.Names().size(), 3u);    // two weight maps and the black and white point
    }
    // A NaN parameter never equals, not even itself: every call fuses.
    series.m_pfParameters[4][0] = std::nanf("");
    // This is the outer series from the start of the test, which the edits above never touched;
    // only the NaN makes it differ from its own snapshot.
    series.RememberState();
    EXPECT_TRUE(series.HasStateChanged(false));
}

TEST_F(SeriesTest, MemoryReserveIsHeldUntilTheLastRelease)
{
    CExposureSeries series;
    // Each create takes one hold on the reserve, so two creates need two clears before it is
    // freed.
    EXPECT_TRUE(series.CreateDummyBuffer());
    EXPECT_TRUE(series.CreateDummyBuffer());
    series.ClearDummyBuffer();
    EXPECT_TRUE(series.HasDummyBuffer());
    series.ClearDummyBuffer();
    EXPECT_FALSE(series.HasDummyBuffer());
    // A clear with no hold left keeps the count at 0, not negative.
    series.ClearDummyBuffer();
    EXPECT_EQ(series.m_iDummyRefs, 0);
    // A hold still taken when the series goes is released with it (seen by the leak checker).
    EXPECT_TRUE(series.CreateDummyBuffer());
}

TEST_F(SeriesTest, GlobalPointerFollowsConstructionAndDestruction)
{
    auto* a = new CExposureSeries();
    // Every new series makes itself the global series.
    EXPECT_EQ(g_pExposureSeries, a);
    auto* b = new CExposureSeries();
    EXPECT_EQ(g_pExposureSeries, b);
    delete b;
    // Deleting b nulls the global pointer even though a still lives; it does not fall back to a.
    EXPECT_EQ(g_pExposureSeries, nullptr);  // also while a lives
    delete a;
}

// ---------------------------------------------------------------------------
// Fusion

TEST_F(SeriesTest, FusionRunsOnlyOnChangeAndMarksTheProject)
{
    PreviewModeGuard preview(true);
    RecordingShell shell;
    CExposureSeries series;
    MakeThree(series);
    // A successful fusion returns true and tells the host once to mark the project modified and
    // once to update the title.
    EXPECT_TRUE(series.HDR());
    // HDR does not take the snapshot itself, so without RememberState the second call fuses again
    // and the counters reach 2.
    EXPECT_TRUE(series.HDR());  // no RememberState in between: computes again
    EXPECT_EQ(shell.m_iSave, 2);
    EXPECT_EQ(shell.m_iTitle, 2);

    MessageLog log;
    KernelLog kernels;
    // After RememberState, writing the same weight leaves the state equal: HDR returns false at
    // once, with no kernel, no message and no save.
    series.RememberState();
    series.m_Exposures[0]->m_fGlobalWeight = 0.5f;  // unchanged value
    EXPECT_FALSE(series.HDR());
    EXPECT_TRUE(kernels.m_Calls.empty());
    EXPECT_TRUE(log.Messages().empty());
    EXPECT_EQ(shell.m_iSave, 2);
}

TEST_F(SeriesTest, NoActiveExposureComputesNothingAndSaysSo)
{
    PreviewModeGuard preview(true);
    MessageLog log;
    CExposureSeries series;
    MakeThree(series);
    // With every exposure inactive there is nothing to fuse.
    for (CExposure* e : series.m_Exposures) e->m_bActive = false;
    KernelLog kernels;
    EXPECT_FALSE(series.HDR());
    EXPECT_TRUE(kernels.m_Calls.empty());
    // The refusal is reported by one level-1 message, and no full-size result is made.
    EXPECT_EQ(log.Texts(1).size(), 1u);
    EXPECT_EQ(series.m_pBuffer, nullptr);
}

TEST_F(SeriesTest, KernelOrderAndDenoiseThreshold)
{
    PreviewModeGuard preview(true);
    struct Case {
        float denoise;
        std::vector<std::string> kernels;
    };
    const std::string w = "KQ_calcPixelHDRaverage";
    // At 0.004 no denoising kernel runs, at 0.005 two run between the weights and the black and
    // white point, so the threshold lies above 0.004 and at or below 0.005.
    const Case cases[] = {
        {0.0f, {w, w, w, "KQ_calcPixelbwpoint"}},
        {0.004f, {w, w, w, "KQ_calcPixelbwpoint"}},
        {0.005f, {w, w, w, "KQ_calcPixelDeNoiseMinMax", "KQ_calcPixelDeNoiseMinMax", "KQ_calcPixelbwpoint"}},
    };
    for (const Case& c : cases) {
        CExposureSeries series;
        MakeThree(series);
        // The middle exposure's global weight is raised from the 0.5 the others keep, so its
        // weight parameter differs.
        series.m_Exposures[1]->m_fGlobalWeight = 0.8f;
        series.m_pfParameters[2][0] = c.denoise;
        KernelLog kernels;
        ASSERT_TRUE(series.HDR());
        EXPECT_EQ(kernels.Names(), c.kernels) << "Entrauschung " << c.denoise;
        const auto& calls = kernels.m_Calls;
        // Weight kernels: 6 bytes in, 2 out, category 3, start 0.01 + i * 0.5 / n.
        for (int i = 0; i < 3; ++i) {
            EXPECT_EQ(calls[i].sourceBytesPerPixel, 6u);
            EXPECT_EQ(calls[i].destinationBytesPerPixel, 2u);
            EXPECT_EQ(calls[i].category, 3);
            // Progress starts at 0.01 and each of the n = 3 weight kernels covers 0.5 / 3: starts
            // 0.01, about 0.177 and about 0.343.
            EXPECT_FLOAT_EQ(calls[i].progressStart, 0.01f + (float)i * 0.5f / 3.0f);
            EXPECT_FLOAT_EQ(calls[i].progressDelta, 0.5f / 3.0f);
            EXPECT_FLOAT_EQ(calls[i].params.p[3][0], 0.5f);
        }
        // The kernel gets 0.75 g + 0.25: 0.85 for g = 0.8, and 0.625 for the other exposures' g =
        // 0.5.
        EXPECT_FLOAT_EQ(calls[1].params.p[2][0], 0.75f * 0.8f + 0.25f);
        EXPECT_FLOAT_EQ(calls[0].params.p[2][0], 0.75f * 0.5f + 0.25f);
        // Lm = 0.5 (the master), Li = 0.2: (0.5 / 0.201 + 1.3^2) / 2.
        EXPECT_NEAR(calls[0].params.p[5][0], (0.5 / 0.201 + 1.3 * 1.3) / 2.0, 1e-5);
        if (c.denoise >= 0.005f) {
            // The first denoising kernel follows the three weight kernels; its p[0][0] carries the
            // denoise setting, and category -1 means it reports no progress.
            const KQ_Params& d = calls[3].params;
            EXPECT_FLOAT_EQ(d.p[0][0], 0.005f);
            EXPECT_FLOAT_EQ(d.p[1][2], 0.2f);
            EXPECT_FLOAT_EQ(d.p[1][11], 1.0f);
            EXPECT_FLOAT_EQ(d.p[2][1], 100.0f);
            EXPECT_EQ(calls[3].category, -1);
        }
    }
}

TEST_F(SeriesTest, PreviewThenFullPassWithMessagesOnlyInTheLast)
{
    // The same series fused with preview mode on and then off; the guard restores the option at
    // the end of each iteration.
    for (bool previewMode : {true, false}) {
        PreviewModeGuard preview(previewMode);
        CExposureSeries series;
        // Full size 700 x 500 so that the preview is smaller.
        const float gains[2] = {0.5f, 1.5f};
        for (int k = 0; k < 2; ++k) {
            float fw = 0, fh = 0;
            // The preview resolution for 700 x 500 comes from the preview calculation, and the
            // ASSERT below needs it to be narrower than 700.
            KQ_UI_calcPreviewResolution(&fw, &fh, nullptr, 700.0f, 500.0f, 0.1f);
            CExposure* e = new CExposure();
            e->m_iWidth = 700;
            e->m_iHeight = 500;
            e->m_iPreviewWidth = (int)fw;
            e->m_iPreviewHeight = (int)fh;
            ASSERT_TRUE(e->CreateBuffer());
            ASSERT_LT(e->m_iPreviewWidth, 700);
            e->m_fAvgLuminance = 0.3f + 0.4f * (float)k;
            for (size_t i = 0; i < (size_t)700 * 500 * 3; ++i)
                e->m_pBuffer[i] = (unsigned short)std::min(65535.0f, (1000.0f + (float)(i % 5000)) * gains[k]);
            for (size_t i = 0; i < (size_t)e->m_iPreviewWidth * e->m_iPreviewHeight * 3; ++i)
                e->m_pPreviewBuffer[i] = (unsigned short)std::min(65535.0f, (900.0f + (float)(i % 4000)) * gains[k]);
            Append(series, e);
        }
        series.UpdateMaster();
        series.m_KernelName = "KQ_calcPixelFastHDRentropy";
        series.m_pfParameters[4][0] = 0.5f;
        MessageLog log;
        KernelLog kernels;
        ASSERT_TRUE(series.HDR());
        // HDR leaves the preview option as it found it, even though it runs a preview and a full
        // pass.
        EXPECT_EQ(COptions::getInstance()->m_bPreviewMode, previewMode);
        std::vector<std::pair<unsigned, unsigned>> sizes;
        for (const auto& c : kernels.m_Calls)
            if (c.name == "KQ_calcPixelFastHDRentropy") sizes.emplace_back(c.width, c.height);
        const auto pv = std::make_pair((unsigned)series.m_iPreviewWidth, (unsigned)series.m_iPreviewHeight);
        const auto full = std::make_pair(700u, 500u);
        // Preview mode runs only the preview pass; full mode runs the preview pass first and then
        // the full-size one, two exposures each.
        if (previewMode)
            EXPECT_EQ(sizes, (std::vector<std::pair<unsigned, unsigned>>{pv, pv}));
        else
            EXPECT_EQ(sizes, (std::vector<std::pair<unsigned, unsigned>>{pv, pv, full, full}));
        // The weight kernels of a pass without messages report no progress either.
        if (!previewMode) {
            EXPECT_EQ(kernels.m_Calls[0].category, -1);
        }
        // Although two passes run, each progress message appears once, which shows that only the
        // last pass reports.
        EXPECT_EQ(log.CountContaining("Berechne HDR-Bild"), 1);
        EXPECT_EQ(log.CountContaining("Glätte Gewichtungsmaps"), 1);
        const auto info = log.Texts(0);
        ASSERT_FALSE(info.empty());
        const QString last = info.back().text;
        // The last info message reports the completion together with a throughput.
        EXPECT_TRUE(last.startsWith("HDR-Berechnung abgeschlossen (")) << last.toStdString();
        EXPECT_TRUE(last.endsWith(" Megapixel/s)")) << last.toStdString();
        EXPECT_FLOAT_EQ(info.back().progress, 1.0f);
        EXPECT_TRUE(log.Texts(2).empty());
        if (!previewMode) {
            ASSERT_NE(series.m_pBuffer, nullptr);
        }
    }
}

TEST_F(SeriesTest, AverageWithoutSmoothingIsThePlainMean)
{
    PreviewModeGuard preview(true);
    CExposureSeries series;
    MakeThree(series);
    // Equal global weights and empty manual maps give every exposure the same weight, so without
    // smoothing the result is the per-value mean.
    series.m_pfParameters[4][0] = 0.0f;  // Glättung 0
    ASSERT_TRUE(series.HDR());
    const int w = series.m_iPreviewWidth, h = series.m_iPreviewHeight;
    ASSERT_EQ(w, 24);
    for (size_t i = 0; i < (size_t)w * h * 3; ++i) {
        double mean = 0;
        for (CExposure* e : series.m_Exposures) mean += e->m_pPreviewBuffer[i];
        mean /= 3.0;
        // 8 from the fusion's truncation, 1 from the (identity) black and white point.
        ASSERT_LE(std::fabs((double)series.m_pPreviewBuffer[i] - mean), 9.0) << i;
    }
}

TEST_F(SeriesTest, BlackAndWhitePointStretchToFullScale)
{
    PreviewModeGuard preview(true);
    CExposureSeries series;
    // Grey pictures between 0.2 and 0.8 of full scale.
    for (int k = 0; k < 2; ++k)
        Append(series, MakeExposure(32, 20, 0.4f + 0.1f * (float)k, [k](int x, int y, int) {
                   // A ramp over p = x + 32 y from 13107 at p = 0 to 39321 at p = 639; the second
                   // exposure is 10 higher everywhere.
                   return (unsigned short)(13107 + (x + 32 * y) * (39321 - 13107) / (32 * 20 - 1) + 10 * k);
               }));
    series.UpdateMaster();
    series.m_KernelName = "KQ_calcPixelFastHDRentropy";
    ASSERT_TRUE(series.HDR());
    int lo = 65535, hi = 0;
    for (size_t p = 0; p < 32 * 20; ++p) {
        // Channel mean per pixel, the same measure the black and white point takes its extremes
        // from.
        const int m = ((int)series.m_pPreviewBuffer[3 * p] + series.m_pPreviewBuffer[3 * p + 1] +
                       series.m_pPreviewBuffer[3 * p + 2]) / 3;
        lo = std::min(lo, m);
        hi = std::max(hi, m);
    }
    // One step of rounding is allowed at each end.
    EXPECT_LE(lo, 1);
    EXPECT_GE(hi, 65534);
}

// ---------------------------------------------------------------------------
// The whole fusion against a slow reference: exact weighted means in doubles.

// Three exposures of 20 x 12 with different content per channel, different global weights and
// brush offsets (some strong enough to reach the weight floor of 32).
struct SFusionScene {
    // Three exposures of 20 x 12; the references below are built from these constants.
    static constexpr int w = 20, h = 12, n = 3;
    std::vector<std::vector<unsigned short>> pics;
    std::vector<std::vector<short>> offsets;
    // Global weights per exposure, turned into stored weights by StoredWeight.
    double globalWeight[n] = {1.0, 0.5, 0.2};

    SFusionScene()
    {
        const double gains[n] = {0.35, 0.9, 1.7};
        for (int k = 0; k < n; ++k) {
            std::vector<unsigned short> pic((size_t)w * h * 3);
            std::vector<short> off((size_t)w * h, 0);
            for (int y = 0; y < h; ++y)
                for (int x = 0; x < w; ++x) {
                    for (int c = 0; c < 3; ++c) {
                        // At (19, 11, 2) with hash remainder 6 the sum is 62000, times 1.7 gives
                        // 105400, so the brightest exposure clips at 65535 in that corner.
                        const double v = (2500.0 + 1400.0 * x + 2100.0 * y + 4000.0 * c +
                                          300.0 * (kqtest::Hash16(x, y, c, 40 + k) % 7)) * gains[k];
                        pic[((size_t)y * w + x) * 3 + c] = (unsigned short)std::min(65535.0, v);
                    }
                    const uint16_t r = kqtest::Hash16(x, y, 3, 90 + k);
                    // About one pixel in five, chosen by the hash, gets an offset from -20000 to
                    // 20000.
                    if (r % 5 == 0) off[(size_t)y * w + x] = (short)((int)(r % 40001) - 20000);
                    // Twice -32767 outweighs any normalised weight up to 65535, so this pixel
                    // reaches the floor of 32.
                    if (x == 3 && y == 2 && k == 0) off[(size_t)y * w + x] = -32767;
                }
            pics.push_back(pic);
            offsets.push_back(off);
        }
    }

    // The automatic weight of exposure k: the "Durchschnitt" kernel stores the weight factor
    // 0.75 g + 0.25 as int(f * 65534 + 1) in every pixel.
    double StoredWeight(int k) const { return std::floor((0.75 * globalWeight[k] + 0.25) * 65534.0 + 1.0); }

    // Normalised weight of exposure k at one pixel, by sum (mode 0) or largest wins (mode 1).
    std::vector<double> Normalised(const std::vector<double>& a, int mode) const
    {
        std::vector<double> out(a.size(), 0.0);
        // With a single weight it is returned as it is, without normalising.
        if (a.size() <= 1) return a;
        if (mode == 0) {
            double s = 0;
            for (double v : a) s += v;
            // For 65535, 40959 and 26214 the sum is 132708 and q = floor(16777216 / 132708) = 126,
            // giving 32255, 20159 and 12902.
            const double q = std::floor(16777216.0 / s);
            for (size_t k = 0; k < a.size(); ++k) out[k] = std::min(65535.0, std::floor(a[k] * q / 256.0));
        } else {
            const double m = *std::max_element(a.begin(), a.end());
            const double c = (double)std::count(a.begin(), a.end(), m);
            // Ties share the largest: two exposures at 49153 get floor(49153 / 2) = 24576 each,
            // the others 0.
            for (size_t k = 0; k < a.size(); ++k) out[k] = a[k] == m ? std::floor(m / c) : 0.0;
        }
        return out;
    }

    // Fused picture before the black and white point: sum_k d_k p_k / sum_k d_k with
    // d_k = max(32, normalised weight + 2 x offset).
    std::vector<double> Fused(const std::vector<std::vector<double>>& weights) const
    {
        std::vector<double> out((size_t)w * h * 3);
        for (size_t i = 0; i < (size_t)w * h; ++i) {
            double d[n], s = 0;
            for (int k = 0; k < n; ++k) {
                // A normalised weight of 32255 with an offset of -32767 gives 32255 - 65534, far
                // below 32, so d is 32.
                d[k] = std::max(32.0, weights[k][i] + 2.0 * offsets[k][i]);
                s += d[k];
            }
            for (int c = 0; c < 3; ++c) {
                double v = 0;
                for (int k = 0; k < n; ++k) v += d[k] / s * pics[k][i * 3 + c];
                out[i * 3 + c] = v;
            }
        }
        return out;
    }

    // Black and white point: the extremes of the channel mean become 0 and full scale.
    static std::vector<double> Stretched(const std::vector<double>& pic)
    {
        double lo = 1e300, hi = -1e300;
        for (size_t i = 0; i < pic.size(); i += 3) {
            const double m = (pic[i] + pic[i + 1] + pic[i + 2]) / 3.0;
            lo = std::min(lo, m);
            hi = std::max(hi, m);
        }
        std::vector<double> out(pic.size());
        // The extremes are taken on the channel mean, so a single channel can fall outside them;
        // the clamp keeps it between 0 and full scale.
        for (size_t i = 0; i < pic.size(); ++i) out[i] = std::clamp((pic[i] - lo) / (hi - lo) * 65535.0, 0.0, 65535.0);
        return out;
    }
};

// Largest and mean error of a picture against the reference.
struct SError {
    double largest = 0, mean = 0;
};
// Largest and mean absolute difference, over every value of the expected picture.
SError Compare(const unsigned short* got, const std::vector<double>& expected)
{
    SError e;
    for (size_t i = 0; i < expected.size(); ++i) {
        const double d = std::fabs((double)got[i] - expected[i]);
        e.largest = std::max(e.largest, d);
        e.mean += d;
    }
    e.mean /= (double)expected.size();
    return e;
}

// The fusion truncates each weight (units of 1/8192) and the reciprocal 2^30 / S: together
// under (n + 2) / 8192 of full scale, about 37 for three exposures, before the stretch. The
// black and white point adds one step of rounding.
constexpr double kFusionLoss = (3 + 2) * 65535.0 / 8192.0;

TEST_F(SeriesTest, FusionOfAnOrdinaryOperatorMatchesTheSlowReference)
{
    const SFusionScene scene;
    std::vector<std::vector<double>> automatic;
    // Each exposure's automatic weight is the same in every pixel, as the average kernel stores
    // it.
    for (int k = 0; k < scene.n; ++k) automatic.emplace_back((size_t)scene.w * scene.h, scene.StoredWeight(k));
    std::vector<std::vector<double>> normalised(scene.n, std::vector<double>((size_t)scene.w * scene.h));
    for (size_t i = 0; i < (size_t)scene.w * scene.h; ++i) {
        // Normalised by sum, as the average operator does.
        const auto v = scene.Normalised({automatic[0][i], automatic[1][i], automatic[2][i]}, 0);
        for (int k = 0; k < scene.n; ++k) normalised[k][i] = v[k];
    }
    const std::vector<double> fused = scene.Fused(normalised);
    const std::vector<double> expected = SFusionScene::Stretched(fused);
    double lo = 1e300, hi = -1e300;
    for (size_t i = 0; i < fused.size(); i += 3) {
        lo = std::min(lo, (fused[i] + fused[i + 1] + fused[i + 2]) / 3.0);
        hi = std::max(hi, (fused[i] + fused[i + 1] + fused[i + 2]) / 3.0);
    }
    // The black and white point multiplies every fusion error by this factor, so the tolerance
    // below grows with it.
    const double stretch = 65535.0 / (hi - lo);
    // With a factor above 1.05 a skipped or wrong stretch would show in the result.
    ASSERT_GT(stretch, 1.05);  // the black and white point does work here

    // Both passes (preview, then full size) fuse the same pictures here.
    PreviewModeGuard preview(false);
    CExposureSeries series;
    for (int k = 0; k < scene.n; ++k) {
        CExposure* e = MakeExposure(scene.w, scene.h, 0.2f + 0.3f * (float)k, [&](int x, int y, int c) {
            return scene.pics[k][((size_t)y * scene.w + x) * 3 + c];
        });
        e->m_fGlobalWeight = (float)scene.globalWeight[k];
        // The same offsets go into the full and the preview manual maps, since both pictures are
        // the same size here.
        std::memcpy(e->m_pManualWeightMap, scene.offsets[k].data(), scene.offsets[k].size() * sizeof(short));
        std::memcpy(e->m_pPreviewManualWeightMap, scene.offsets[k].data(), scene.offsets[k].size() * sizeof(short));
        Append(series, e);
    }
    series.UpdateMaster();
    series.m_KernelName = "KQ_calcPixelHDRaverage";
    series.m_pfParameters[2][0] = 0.0f;  // no denoising
    series.m_pfParameters[4][0] = 0.0f;  // no smoothing
    // A mode left behind by an earlier fusion must not carry over.
    KQ_UI_SetHDRNormalizeMode(1);
    ASSERT_TRUE(series.HDR());
    EXPECT_EQ(KQ_UI_GetHDRNormalizeMode(), 0);
    ASSERT_NE(series.m_pBuffer, nullptr);
    for (const unsigned short* result : {series.m_pPreviewBuffer, series.m_pBuffer}) {
        const SError e = Compare(result, expected);
        // The fusion loss scaled by the stretch, plus one step for the black and white point's
        // rounding.
        EXPECT_LE(e.largest, kFusionLoss * stretch + 1.0) << "mean error " << e.mean;
        EXPECT_LE(e.mean, 8.0) << "largest error " << e.largest;
    }
}

// The focus-stacking operators normalise by "largest wins". Their weight kernels have no
// processor body in this build, so the fusion refuses them (next test); the normalisation and
// fusion jobs the fusion runs are checked here in that mode, in 32 stripes of one wave, on
// per-pixel weights with ties.
TEST_F(SeriesTest, LargestWinsFusionJobsMatchTheSlowReference)
{
    const SFusionScene scene;
    const size_t pixels = (size_t)scene.w * scene.h;
    std::vector<std::vector<unsigned short>> maps(scene.n, std::vector<unsigned short>(pixels));
    std::vector<std::vector<double>> automatic(scene.n, std::vector<double>(pixels));
    for (int k = 0; k < scene.n; ++k)
        for (size_t i = 0; i < pixels; ++i) {
            // Few distinct values, so that two or three exposures often share the largest.
            const unsigned short v = (unsigned short)(1 + 16384 * (kqtest::Hash16((uint32_t)i, 0, 5, 60 + k) % 4));
            maps[k][i] = v;
            automatic[k][i] = v;
        }
    std::vector<std::vector<double>> normalised(scene.n, std::vector<double>(pixels));
    int ties = 0;
    for (size_t i = 0; i < pixels; ++i) {
        const auto v = scene.Normalised({automatic[0][i], automatic[1][i], automatic[2][i]}, 1);
        int winners = 0;
        for (int k = 0; k < scene.n; ++k) {
            normalised[k][i] = v[k];
            winners += v[k] > 0;
        }
        ties += winners > 1;
    }
    // More than ten pixels with a shared largest, so the tie branch is really exercised.
    ASSERT_GT(ties, 10);
    const std::vector<double> expected = scene.Fused(normalised);

    std::vector<std::vector<unsigned short>> pics = scene.pics;
    std::vector<std::vector<short>> offsets = scene.offsets;
    // Every value starts at 0xABCD, so a pixel the fusion never writes differs from the reference.
    std::vector<unsigned short> result(pixels * 3, 0xABCD);
    SHDRFusion f;
    // Zero-filled, so every field not set below, including image slots beyond the third, is zero
    // or null.
    std::memset(&f, 0, sizeof f);
    f.iWidth = scene.w;
    f.iHeight = scene.h;
    for (int k = 0; k < scene.n; ++k) {
        f.pusImage[k] = pics[k].data();
        f.pusWeightMap[k] = maps[k].data();
        f.psManualMap[k] = offsets[k].data();
    }
    f.pusResult = result.data();
    KQ_UI_SetHDRNormalizeMode(1);
    // First the normalisation jobs over every stripe, then the fusion jobs; the normalisation
    // rewrites the weight maps in place, as the check after the loop shows.
    for (EAlignmentType type : {eAlignNormalize, eAlignFusion}) {
        CAlignmentScheduler scheduler(32);
        for (int k = 1; k <= 32; ++k) {
            CAlignmentThread* job = scheduler.Enqueue(type);
            job->m_pFusion = &f;
            // Stripe k takes rows floor((k - 1) * h / 32) to floor(k * h / 32): with h = 12 stripe
            // 3 takes row 0 only and stripe 1 none, and neighbouring stripes share their bounds,
            // so each row is done exactly once.
            job->m_iRowFrom = std::min((int)((k - 1) * scene.h * 0.03125), scene.h);
            job->m_iRowTo = std::min((int)(k * scene.h * 0.03125), scene.h);
        }
        scheduler.Process();
    }
    // Back to sum mode, so later tests do not inherit largest wins.
    KQ_UI_SetHDRNormalizeMode(0);
    for (int k = 0; k < scene.n; ++k)
        for (size_t i = 0; i < pixels; ++i) ASSERT_EQ(maps[k][i], normalised[k][i]) << "map " << k << " pixel " << i;
    const SError e = Compare(result.data(), expected);
    // These jobs run no black and white point, so the unscaled fusion loss applies.
    EXPECT_LE(e.largest, kFusionLoss) << "mean error " << e.mean;
    EXPECT_LE(e.mean, 8.0) << "largest error " << e.largest;
}

TEST_F(SeriesTest, AWeightKernelThatCannotRunStopsTheFusion)
{
    PreviewModeGuard preview(true);
    CExposureSeries series;
    MakeThree(series);
    // One successful fusion first, so there is a result to compare against after each refused one.
    ASSERT_TRUE(series.HDR());
    const std::vector<unsigned short> before(series.m_pPreviewBuffer, series.m_pPreviewBuffer + 24 * 16 * 3);
    // A focus-stacking operator, a kernel that is no weight operator, and a name that does not
    // exist.
    for (const char* name : {"KQ_calcPixelHDRfocusstackrgb", "KQ_calcPixelSharpen", "KQ_calcPixelNoSuchKernel"}) {
        MessageLog log;
        KernelLog kernels;
        series.m_KernelName = name;
        EXPECT_FALSE(series.HDR()) << name;
        EXPECT_TRUE(kernels.m_Calls.empty()) << name;
        // One level-2 message, starting with the kernel name, and no kernel run: the refusal
        // happens before any work.
        ASSERT_EQ(log.Texts(2).size(), 1u) << name;
        EXPECT_TRUE(log.Texts(2)[0].text.startsWith(name));
        // The earlier preview result is left as it was.
        EXPECT_EQ(std::vector<unsigned short>(series.m_pPreviewBuffer, series.m_pPreviewBuffer + 24 * 16 * 3), before);
    }
}

TEST_F(SeriesTest, CriticalExitOnlyOnTheGuiThread)
{
    PreviewModeGuard preview(true);
    RecordingShell shell;
    {
        MessageLog log;
        CExposureSeries series;
        MakeThree(series);
        // A result of this size cannot be allocated.
        series.m_iWidth = series.m_iPreviewWidth = 1 << 30;
        series.m_iHeight = series.m_iPreviewHeight = 1 << 20;
        EXPECT_FALSE(series.HDR());
        // On the test's own thread the failure reaches the host once, as a critical exit with this
        // title and text.
        EXPECT_EQ(shell.m_iCritical, 1);
        EXPECT_EQ(shell.m_strTitle, "Kritischer Fehler");
        EXPECT_EQ(shell.m_strText, "Es steht nicht genug Arbeitsspeicher zur Verfügung.");
        // The real size is restored before the series goes out of scope.
        series.m_iWidth = series.m_iPreviewWidth = 24;
        series.m_iHeight = series.m_iPreviewHeight = 16;
    }
    {
        CExposureSeries series;
        MakeThree(series);
        series.m_iWidth = series.m_iPreviewWidth = 1 << 30;
        series.m_iHeight = series.m_iPreviewHeight = 1 << 20;
        bool result = true;
        // The same failure on another thread; join comes before result is read, so the write is
        // seen.
        std::thread worker([&] { result = series.HDR(); });
        worker.join();
        EXPECT_FALSE(result);
        // Still 1: the worker thread's failure raised no critical exit.
        EXPECT_EQ(shell.m_iCritical, 1) << "no box off the GUI thread";
        series.m_iWidth = series.m_iPreviewWidth = 24;
        series.m_iHeight = series.m_iPreviewHeight = 16;
    }
}

TEST_F(SeriesTest, FullPassAfterRemoveFullSizeBufferRecreatesIt)
{
    CExposureSeries series;
    MakeThree(series);
    {
        PreviewModeGuard preview(true);
        ASSERT_TRUE(series.HDR());
        // In preview mode the full-size result is freed.
        series.RemoveFullSizeBuffer();
        EXPECT_EQ(series.m_pBuffer, nullptr);
    }
    PreviewModeGuard full(false);
    // With preview mode off, RemoveFullSizeBuffer does nothing.
    series.RemoveFullSizeBuffer();  // not in preview mode: nothing happens
    // The full pass makes the full-size result again.
    ASSERT_TRUE(series.HDR());
    ASSERT_NE(series.m_pBuffer, nullptr);
    // Preview and full pictures are the same here, so are their results.
    EXPECT_EQ(0, std::memcmp(series.m_pBuffer, series.m_pPreviewBuffer, 24 * 16 * 6));
}

TEST_F(SeriesTest, BatchSeriesOfMoreThan18Fuses)
{
    PreviewModeGuard preview(true);
    CExposureSeries series;
    for (int k = 0; k < 24; ++k)
        series.AddExposure(MakeExposure(16, 12, 0.02f * (float)k, [k](int x, int y, int c) {
            return (unsigned short)(x == 0 && y == 0 ? 0 : (x == 1 && y == 0 ? 65535 : 500 + 100 * k + 7 * x + 3 * y + c));
        }));
    series.UpdateMaster();
    series.m_KernelName = "KQ_calcPixelHDRaverage";
    KernelLog kernels;
    ASSERT_TRUE(series.HDR());
    const std::vector<std::string> names = kernels.Names();
    // One weight kernel per exposure: the 18 that Add and AddSynthetic allow do not limit the
    // fusion.
    EXPECT_EQ(std::count(names.begin(), names.end(), std::string("KQ_calcPixelHDRaverage")), 24);
    // All 24 take part: the mean of pixel (2, 1), not of the first 18.
    double mean = 0;
    // Pixel (2, 1) channel 0 is 517 + 100 k, so the mean over k = 0 to 23 is 517 + 1150 = 1667.
    for (CExposure* e : series.m_Exposures) mean += e->m_pPreviewBuffer[(16 + 2) * 3];
    mean /= 24.0;
    EXPECT_NEAR(series.m_pPreviewBuffer[(16 + 2) * 3], mean, 9.0);
}

TEST_F(SeriesTest, BatchExposuresWithFullSizeDataOnlyFuseInTheFullPass)
{
    PreviewModeGuard full(false);
    CExposureSeries series;
    for (int k = 0; k < 2; ++k) {
        CExposure* e = new CExposureBatch();
        e->m_iWidth = 40;
        e->m_iHeight = 30;
        e->m_iPreviewWidth = 20;
        e->m_iPreviewHeight = 15;
        // A batch exposure makes only full-size maps here, so it has no preview weight map.
        ASSERT_TRUE(e->CreateBuffer());  // full-size maps only
        ASSERT_EQ(e->m_pPreviewWeightMap, nullptr);
        // i * (k + 3) wraps modulo 65536 in the cast, which gives a varying picture.
        for (size_t i = 0; i < 40 * 30 * 3; ++i) e->m_pBuffer[i] = (unsigned short)(i * (k + 3));
        e->m_fAvgLuminance = 0.3f + 0.3f * (float)k;
        series.AddExposure(e);
    }
    series.UpdateMaster();
    series.m_KernelName = "KQ_calcPixelHDRaverage";
    MessageLog log;
    KernelLog kernels;
    ASSERT_TRUE(series.HDR());
    std::vector<unsigned> widths;
    for (const auto& c : kernels.m_Calls)
        if (c.name == "KQ_calcPixelHDRaverage") widths.push_back(c.width);
    // Only the full-size pass fuses these exposures: two weight kernels of width 40, none at the
    // preview width.
    EXPECT_EQ(widths, (std::vector<unsigned>{40, 40}));
    // No error message and one completion message, so skipping the preview pass is no failure.
    EXPECT_TRUE(log.Texts(2).empty());
    EXPECT_EQ(log.CountContaining("HDR-Berechnung abgeschlossen"), 1);
}

TEST_F(SeriesTest, RotationsSwapSizesAndKeepPixels)
{
    CExposureSeries series;
    Append(series, MakeExposure(60, 40, 0.5f, [](int x, int y, int c) { return (unsigned short)(x + 100 * y + 7 * c); }));
    // Only the series' preview size is set; rotations turn it along with the full size.
    series.m_iPreviewWidth = 30;
    series.m_iPreviewHeight = 20;
    // The rotations return 0 on success.
    EXPECT_EQ(series.RotateRight(), 0);
    EXPECT_EQ(series.m_iWidth, 40);
    EXPECT_EQ(series.m_iHeight, 60);
    EXPECT_EQ(series.m_iPreviewWidth, 20);
    EXPECT_EQ(series.m_iPreviewHeight, 30);
    CExposure* e = series.m_Exposures[0];
    // (x, y) -> (H - 1 - y, x): the old (0, 0) is now at (39, 0).
    EXPECT_EQ(e->m_pBuffer[39 * 3], 0);
    // A second right turn completes a half turn: width 60 and preview width 30 again.
    EXPECT_EQ(series.RotateRight(), 0);
    EXPECT_EQ(series.m_iWidth, 60);
    EXPECT_EQ(series.m_iPreviewWidth, 30);
    EXPECT_EQ(series.Mirror(), 0);
    EXPECT_EQ(series.Flip(), 0);
    // Two right turns, a mirror and a flip bring every pixel home.
    for (int y = 0; y < 40; ++y)
        for (int x = 0; x < 60; ++x) ASSERT_EQ(e->m_pBuffer[((size_t)y * 60 + x) * 3], x + 100 * y);
    EXPECT_EQ(series.RotateLeft(), 0);
    EXPECT_EQ(series.m_iWidth, 40);
}

// ---------------------------------------------------------------------------
// Scheduler

TEST_F(SeriesTest, SchedulerLimitsAndJobs)
{
    // The count is clamped to 1 to 32.
    EXPECT_EQ(CAlignmentScheduler(0).MaxThreads(), 1);
    EXPECT_EQ(CAlignmentScheduler(5).MaxThreads(), 5);
    EXPECT_EQ(CAlignmentScheduler(100).MaxThreads(), 32);
    KQ_UI_SetUseMultithreadingMode(0);
    // With multithreading off the limit is 1 whatever the count asks.
    EXPECT_EQ(CAlignmentScheduler(32).MaxThreads(), 1);
    // Back on, so the following schedulers and tests get the normal limit.
    KQ_UI_SetUseMultithreadingMode(1);

    {
        CAlignmentScheduler empty(32);
        empty.Process();
        // Processing an empty scheduler runs nothing and counts as finished.
        EXPECT_TRUE(empty.AllFinished());
    }
    CAlignmentScheduler scheduler(32);
    // 40 jobs, more than the limit of 32, so they run in two waves.
    for (int i = 0; i < 40; ++i) scheduler.Enqueue(eAlignNothing)->m_iIndex = i;
    EXPECT_FALSE(scheduler.AllFinished());  // never started counts as not finished
    scheduler.Process();
    EXPECT_TRUE(scheduler.AllFinished());
    for (int i = 0; i < 40; ++i) {
        // Each job keeps its index and position, and a job that does nothing returns 0.
        EXPECT_EQ(scheduler.m_Threads[i]->m_iResult, 0);
        EXPECT_EQ(scheduler.m_Threads[i]->m_iIndex, i);
    }
    scheduler.Process();  // jobs run once
    // Processing again leaves the job list at 40.
    EXPECT_EQ(scheduler.m_Threads.size(), 40);
}

// A job that counts how many jobs of its scheduler run at once. Each one holds until its whole
// wave has arrived (the n-th arrival holds until ceil(n / limit) * limit jobs are in, or all
// of them), so a wave of the limit really runs side by side before any job of it ends, and a
// wave that starts one job too many, or too few, leaves a job waiting for arrivals that
// cannot come: the deadline below only ends such a failed run.
class CountingJob : public CAlignmentThread {
public:
    // State shared by all jobs of one run, every field guarded by mutex.
    struct SShared {
        std::mutex mutex;
        std::condition_variable arrived;
        int iLimit = 1, iJobs = 0;
        int iArrivals = 0, iRunning = 0, iMostAtOnce = 0;
        int iStranded = 0;  // jobs whose wave never filled
    };
    CountingJob(SShared& shared, int iIndex) : CAlignmentThread(eAlignNothing), m_Shared(shared)
    {
        m_iIndex = iIndex;
    }
    int m_iArrival = 0;  // 1-based order of arrival

protected:
    void run() override
    {
        std::unique_lock<std::mutex> lock(m_Shared.mutex);
        m_iArrival = ++m_Shared.iArrivals;
        m_Shared.iMostAtOnce = std::max(m_Shared.iMostAtOnce, ++m_Shared.iRunning);
        // With limit 3 and 7 jobs, arrival 5 is in wave 2 and holds until 6 have arrived; arrival
        // 7 is in wave 3, and min caps its target at 7.
        const int wave = (m_iArrival + m_Shared.iLimit - 1) / m_Shared.iLimit;
        const int waveFull = std::min(wave * m_Shared.iLimit, m_Shared.iJobs);
        // Each arrival wakes the waiting ones, so they check again whether their wave is full.
        m_Shared.arrived.notify_all();
        // Waits until the wave is full; after 20 seconds it gives up and counts itself stranded,
        // so a failed run still ends.
        if (!m_Shared.arrived.wait_for(lock, std::chrono::seconds(20),
                                       [&] { return m_Shared.iArrivals >= waveFull; }))
            ++m_Shared.iStranded;
        // A job leaves only after its whole wave has arrived, so iMostAtOnce sees the full width
        // of a wave.
        --m_Shared.iRunning;
    }

private:
    SShared& m_Shared;
};

TEST_F(SeriesTest, SchedulerRunsExactlyTheLimitAtOnceInEnqueueOrder)
{
    struct Case {
        int iThreads;
        bool bMultithreading;
        int iLimit;
    };
    // The limit follows the caller's count, at most 32, and 1 without multithreading.
    const Case cases[] = {{3, true, 3}, {32, true, 32}, {100, true, 32}, {32, false, 1}};
    for (const Case& c : cases) {
        KQ_UI_SetUseMultithreadingMode(c.bMultithreading ? 1 : 0);
        CountingJob::SShared shared;
        shared.iLimit = c.iLimit;
        // 2 * limit + 1 jobs: two full waves and one job alone in the last.
        shared.iJobs = 2 * c.iLimit + 1;  // two full waves and a last one of one job
        {
            CAlignmentScheduler scheduler(c.iThreads);
            // Multithreading is turned back on right after construction; the check below shows the
            // limit is fixed when the scheduler is made.
            KQ_UI_SetUseMultithreadingMode(1);
            ASSERT_EQ(scheduler.MaxThreads(), c.iLimit);
            std::vector<CountingJob*> jobs;
            for (int i = 0; i < shared.iJobs; ++i) {
                jobs.push_back(new CountingJob(shared, i));
                // Appended to m_Threads directly instead of through Enqueue; the jobs vector only
                // points at them, and every check stays inside this block while the scheduler
                // holding them lives.
                scheduler.m_Threads.append(jobs.back());
            }
            scheduler.Process();
            EXPECT_TRUE(scheduler.AllFinished());
            // Locked for the same discipline as the jobs, though all of them have finished by now.
            std::lock_guard<std::mutex> lock(shared.mutex);
            EXPECT_EQ(shared.iStranded, 0) << c.iThreads << " threads: a wave did not hold exactly " << c.iLimit << " jobs";
            EXPECT_EQ(shared.iMostAtOnce, c.iLimit) << c.iThreads << " threads";
            EXPECT_EQ(shared.iArrivals, shared.iJobs);
            // Waves take the jobs in enqueue order: job i runs in wave i / limit.
            for (const CountingJob* job : jobs)
                EXPECT_EQ((job->m_iArrival - 1) / c.iLimit, job->m_iIndex / c.iLimit)
                    << c.iThreads << " threads, job " << job->m_iIndex;
        }
    }
    KQ_UI_SetUseMultithreadingMode(1);
}

// Each job calls its function with the job's fields: the same result as calling it directly.
TEST_F(SeriesTest, JobsRunTheirFunctions)
{
    const int w = 64, h = 48;
    std::vector<unsigned short> map((size_t)w * h);
    // A varying map; i * 97 wraps within 0 to 65535.
    for (size_t i = 0; i < map.size(); ++i) map[i] = (unsigned short)(i * 97 % 65536);
    std::vector<short> signedMap((size_t)w * h);
    for (size_t i = 0; i < signedMap.size(); ++i) signedMap[i] = (short)((int)(i * 37 % 20000) - 10000);
    const std::vector<unsigned short> picture = kqtest::MakePicture(w, h, 3);

    KQ_Params blur;
    std::memset(&blur, 0, sizeof blur);
    blur.p[0][0] = 12.0f;
    blur.p[1][0] = 2.0f;

    // Each expected result comes from calling the function directly on a copy of the same input.
    auto expectMap = map;
    KQ_calcPixelHDRlinBlurHorVer(w, h, expectMap.data(), expectMap.data(), 2, 2, &blur);
    auto expectSigned = signedMap;
    KQ_BlurSignedShortBuffer(w, h, expectSigned.data(), expectSigned.data(), 0, 2, &blur);
    auto expectPaint = signedMap;
    KQ_UI_BrushPaint(w, h, expectPaint.data(), 20.0f, 10.0f, 6.0f, 0.7f);
    auto expectSmooth = signedMap;
    KQ_UI_BrushSmooth(w, h, expectSmooth.data(), 30.0f, 20.0f, 5.0f);
    std::vector<unsigned short> expectRescale = picture;
    {
        const std::vector<unsigned short> copy = picture;
        // The direct call reads from a separate copy and writes expectRescale.
        KQ_UI_zoomPreviewPictureInterpolate(copy.data(), expectRescale.data(), (float)w, (float)h, (float)w,
                                            (float)w, (float)h, 4.0f, 3.0f, 60.0f, 45.0f);
    }

    auto gotMap = map;
    auto gotSigned = signedMap, gotPaint = signedMap, gotSmooth = signedMap;
    std::vector<unsigned short> gotRescale = picture;
    CAlignmentScheduler scheduler(32);
    CAlignmentThread* j = scheduler.Enqueue(eAlignSmoothWeights);
    j->m_pusSource = j->m_pusTarget = gotMap.data();
    j->m_iWidth = w;
    j->m_iHeight = h;
    j->m_pParams = &blur;
    j = scheduler.Enqueue(eAlignSmoothSigned);
    j->m_psMap = gotSigned.data();
    j->m_iWidth = w;
    j->m_iHeight = h;
    j->m_pParams = &blur;
    j = scheduler.Enqueue(eAlignBrushPaint);
    j->m_psMap = gotPaint.data();
    j->m_iWidth = w;
    j->m_iHeight = h;
    j->m_fBrushX = 20.0f;
    j->m_fBrushY = 10.0f;
    j->m_fBrushRadius = 6.0f;
    j->m_fBrushStrength = 0.7f;
    j = scheduler.Enqueue(eAlignBrushSmooth);
    j->m_psMap = gotSmooth.data();
    j->m_iWidth = w;
    j->m_iHeight = h;
    j->m_fBrushX = 30.0f;
    j->m_fBrushY = 20.0f;
    j->m_fBrushRadius = 5.0f;
    j = scheduler.Enqueue(eAlignRescale);
    j->m_pusTarget = gotRescale.data();
    j->m_iWidth = w;
    j->m_iHeight = h;
    j->m_iLeft = 4;
    j->m_iTop = 3;
    j->m_iRight = 60;
    j->m_iBottom = 45;
    scheduler.Process();
    EXPECT_EQ(gotMap, expectMap);
    // The blur changed the map, so equality with the expectation is no mere copy of the input.
    EXPECT_NE(gotMap, map);
    EXPECT_EQ(gotSigned, expectSigned);
    EXPECT_EQ(gotPaint, expectPaint);
    EXPECT_NE(gotPaint, signedMap);
    EXPECT_EQ(gotSmooth, expectSmooth);
    EXPECT_EQ(gotRescale, expectRescale);
    EXPECT_EQ(scheduler.m_Threads[0]->m_iResult, 0);

    // Previews of an exposure: picture and manual map scaled from the full size.
    CExposure* e = MakeExposure(w, h, 0.5f, [&](int x, int y, int c) { return picture[((size_t)y * w + x) * 3 + c]; });
    e->m_iPreviewWidth = 32;
    e->m_iPreviewHeight = 24;
    // The preview buffers are made anew at 32 x 24: 6 bytes per pixel for the picture, 2 for the
    // manual map.
    std::free(e->m_pPreviewBuffer);
    e->m_pPreviewBuffer = static_cast<unsigned short*>(std::calloc(32 * 24, 6));
    std::free(e->m_pPreviewManualWeightMap);
    e->m_pPreviewManualWeightMap = static_cast<short*>(std::calloc(32 * 24, 2));
    // The full-size manual map the preview job scales down.
    std::memcpy(e->m_pManualWeightMap, signedMap.data(), signedMap.size() * 2);
    std::vector<unsigned short> expectPreview(32 * 24 * 3);
    KQ_UI_zoomPreviewPicture(picture.data(), expectPreview.data(), 32, 24, 32, (float)w, (float)h, 0, 0, (float)w,
                             (float)h);
    std::vector<short> expectManual(32 * 24);
    KQ_UI_zoomPreviewWeightmapInterpolateLowQuantize(signedMap.data(), expectManual.data(), 32, 24, 32, (float)w,
                                                     (float)h, 0, 0, (float)w, (float)h);
    {
        CAlignmentScheduler previews(32);
        previews.Enqueue(eAlignPreview)->m_pExposure = e;
        previews.Process();
    }
    EXPECT_EQ(0, std::memcmp(e->m_pPreviewBuffer, expectPreview.data(), expectPreview.size() * 2));
    EXPECT_EQ(0, std::memcmp(e->m_pPreviewManualWeightMap, expectManual.data(), expectManual.size() * 2));
    // The exposure never joined a series, so the test deletes it.
    delete e;
}

TEST_F(SeriesTest, FusionStripeJobsEqualTheWholePicture)
{
    const int w = 37, h = 29;
    // 37 x 29, so the 32 stripes are uneven and some are empty.
    std::vector<unsigned short> a((size_t)w * h * 3), b((size_t)w * h * 3), out1(a.size()), out2(a.size());
    std::vector<unsigned short> ma((size_t)w * h), mb((size_t)w * h);
    std::vector<short> oa((size_t)w * h, 0), ob((size_t)w * h, 0);
    for (size_t i = 0; i < a.size(); ++i) {
        // i * 37 wraps past 65535 at the larger indices, so a varies.
        a[i] = (unsigned short)(i * 37);
        b[i] = (unsigned short)(60000 - i * 11);
    }
    for (size_t i = 0; i < ma.size(); ++i) {
        ma[i] = (unsigned short)(1 + i * 13);
        mb[i] = (unsigned short)(65535 - i * 7);
    }
    SHDRFusion f;
    std::memset(&f, 0, sizeof f);
    f.iWidth = w;
    f.iHeight = h;
    f.pusImage[0] = a.data();
    f.pusImage[1] = b.data();
    f.pusWeightMap[0] = ma.data();
    f.pusWeightMap[1] = mb.data();
    f.psManualMap[0] = oa.data();
    f.psManualMap[1] = ob.data();
    f.pusResult = out1.data();
    // The whole picture in one call, as the reference for the stripe jobs.
    ASSERT_EQ(KQ_calcHDRfusionAll(&f), KQ_OK);
    f.pusResult = out2.data();
    CAlignmentScheduler scheduler(32);
    for (int k = 1; k <= 32; ++k) {
        CAlignmentThread* job = scheduler.Enqueue(eAlignFusion);
        job->m_pFusion = &f;
        // With h = 29, stripe 2 takes rows 0 to floor(1.8125) = 1, and stripe 32 ends at 29, so
        // all rows are covered.
        job->m_iRowFrom = std::min((int)((k - 1) * h * 0.03125), h);
        job->m_iRowTo = std::min((int)(k * h * 0.03125), h);
    }
    scheduler.Process();
    EXPECT_EQ(out1, out2);
    // Each stripe job, empty ones included, returns 0.
    for (const CAlignmentThread* job : scheduler.m_Threads) EXPECT_EQ(job->m_iResult, 0);
}

}  // namespace
