// The road from image files to a fused series: exposure optimisation, the alignment driver
// with its crop and restores, automatic de-ghosting, and AddSeries with its synthetic
// exposures, limits and messages. Fixtures are small generated brackets of one textured scene.
#include <gtest/gtest.h>

#include <QDir>
#include <QTemporaryDir>

#include <cmath>
#include <vector>

#include "services/options.h"
#include "calc/KQ_calc.h"
#include "calc/KQ_statistics.h"
#include "series/KQ_align.h"
#include "series/KQ_latitude.h"
#include "series/alignmentthreads.h"
#include "series/exposureseries.h"
#include "scene.h"
#include "seriestest.h"

using namespace seriestest;

namespace {

class PreviewModeGuard {
public:
    // Saves the option's current value before overwriting it, so the destructor can put back
    // whatever an earlier test left there.
    explicit PreviewModeGuard(bool bOn) : m_bOld(COptions::getInstance()->m_bPreviewMode)
    {
        COptions::getInstance()->m_bPreviewMode = bOn;
    }
    ~PreviewModeGuard() { COptions::getInstance()->m_bPreviewMode = m_bOld; }

private:
    // The preview-mode value found at construction; the destructor writes it back so one test's
    // setting does not leak into later tests that share the options singleton.
    bool m_bOld;
};

// An exposure of w x h whose full picture is pic and whose preview is the same picture.
CExposure* MakeExposure(int w, int h, std::vector<uint16_t> const& pic, QString const& strName)
{
    // Full and preview sizes are set equal before CreateBuffer, so both buffers hold w x h x 3
    // samples and the two copies below fill them; pic must hold at least that many values.
    CExposure* e = new CExposure();
    e->m_iWidth = e->m_iPreviewWidth = w;
    e->m_iHeight = e->m_iPreviewHeight = h;
    // EXPECT rather than ASSERT: gtest's fatal ASSERT macros can only be used in functions
    // returning void, and this one returns the exposure.
    EXPECT_TRUE(e->CreateBuffer());
    std::copy(pic.begin(), pic.end(), e->m_pBuffer);
    std::copy(pic.begin(), pic.end(), e->m_pPreviewBuffer);
    e->m_strFileName = strName;
    // Measured on the full buffer; later tests compare this field with a fresh measurement after
    // re-exposure.
    e->m_fAvgLuminance = KQ_UI_GetAverageLuminance(e->m_pBuffer, (float)w, (float)h);
    return e;
}

// The first exposure fixes the series' full and preview sizes; later ones are appended unchecked,
// so a test must pass pictures of the same size.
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

std::vector<uint16_t> Picture(CExposure const* e)
{
    // Copies the full-size interleaved RGB buffer (three samples per pixel), so a test can compare
    // it with == after the series changes the buffer in place.
    return std::vector<uint16_t>(e->m_pBuffer, e->m_pBuffer + (size_t)e->m_iWidth * e->m_iHeight * 3);
}

// Settings with every series step off; a test switches on what it needs.
SPreparationSettings Quiet()
{
    // Each step is switched off explicitly, so a test's result does not depend on the struct's
    // defaults for these steps.
    SPreparationSettings s;
    s.bColorSpace = false;
    s.bWhiteBalance = false;
    s.bAlignment = false;
    s.bOptimize = false;
    s.bDeGhost = false;
    return s;
}

class LoadingRoad : public ::testing::Test {
protected:
    // EnsureApp runs once for the whole suite, before the first test.
    static void SetUpTestSuite() { EnsureApp(); }
};

}  // namespace

// ---------------------------------------------------------------------------
// Exposure optimisation

TEST_F(LoadingRoad, OptimizeReExposeFollowsItsTable)
{
    // Reference: entry i = int((i c)^q 65535), c the float nearest 1/65535, q in single precision.
    std::vector<uint16_t> pic = kqtest::MakePicture(37, 11, 5);
    // Pins both ends of the range: 65535 meets the reference's cap and 0 must stay 0 for any
    // positive exponent (checked at the end of each case).
    pic[0] = 65535;
    pic[1] = 0;
    struct Case {
        float from, to;
    } cases[] = {{0.5f, 0.5f}, {0.5f, 0.0f}, {0.5f, 1.0f}, {0.2f, 0.7f}, {0.9f, 0.1f}};
    for (const Case& c : cases) {
        KQ_Params params;
        // Zeroed so that only the two values set below, the luminance to start from and the one to
        // reach, reach the call.
        std::memset(&params, 0, sizeof params);
        params.p[0][0] = c.from;
        params.p[1][0] = c.to;
        std::vector<uint16_t> out(pic.size());
        ASSERT_EQ(KQ_calcOptimizeReExposePicture(37, 11, pic.data(), out.data(), 6, 6, &params), 0);
        // Worked case 0.2 -> 0.7: q = (0.8/1.3)^1.3 ≈ 0.53; values in 0..1 raised to a power below
        // 1 grow, so the picture brightens. Case 0.9 -> 0.1 gives q = (1.4/0.6)^1.3 ≈ 3.0 and
        // darkens it; equal values give q = 1, the identity.
        const float q = std::pow(1.5f - c.to, 1.3f) / std::pow(1.5f - c.from, 1.3f);
        // The single-precision step, widened to double, as the table is built from that float and
        // not from an exact 1/65535.
        const double step = (double)(1.0f / 65535.0f);
        for (size_t i = 0; i < pic.size(); ++i) {
            const double v = std::pow((double)pic[i] * step, (double)q) * 65535.0;
            // The reference truncates instead of rounding and caps at full scale; the tolerance of
            // 1 allows for float versus double evaluation of the power.
            const int expected = v >= 65535.0 ? 65535 : (int)v;
            ASSERT_NEAR(out[i], expected, 1) << c.from << "->" << c.to << " value " << pic[i];
        }
        EXPECT_EQ(out[1], 0);
        // In place gives the same.
        std::vector<uint16_t> inPlace = pic;
        // Source and target are the same buffer; the result must match the separate-buffer run
        // exactly.
        ASSERT_EQ(KQ_calcOptimizeReExposePicture(37, 11, inPlace.data(), inPlace.data(), 6, 6, &params), 0);
        EXPECT_EQ(inPlace, out);
    }
}

TEST_F(LoadingRoad, SingleExposeMovesTheLuminanceTowardsTheTarget)
{
    const int w = 64, h = 48;
    const std::vector<uint16_t> source = scene::Shifted(w, h, 0, 0, 1.0);
    // L is the picture's own luminance, so passing L as both start and target must leave both
    // buffers untouched.
    const float L = KQ_UI_GetAverageLuminanceFull(source.data(), w, h);
    // Equal luminances: nothing changes.
    {
        std::vector<uint16_t> full = source, preview = source;
        EXPECT_EQ(KQ_UI_OptimizeSingleExpose(w, h, w, h, full.data(), full.data(), L, L, preview.data(), preview.data()), 0);
        EXPECT_EQ(full, source);
        EXPECT_EQ(preview, source);
    }
    for (float target : {0.05f, 0.1f, 0.3f, 0.6f}) {
        std::vector<uint16_t> full = source, preview = source;
        ASSERT_EQ(KQ_UI_OptimizeSingleExpose(w, h, w, h, full.data(), full.data(), L, target, preview.data(),
                                             preview.data()),
                  0);
        const float after = KQ_UI_GetAverageLuminanceFull(full.data(), w, h);
        // Strictly closer than before, for targets both below and above L.
        EXPECT_LT(std::fabs(after - target), std::fabs(L - target)) << target;
        // Exposure values in steps of 1/128 bring it within a few hundredths.
        EXPECT_NEAR(after, target, 0.03) << target;
        // The preview target is rendered from the re-exposed full picture (same size: a copy).
        EXPECT_EQ(preview, full);
    }
}

TEST_F(LoadingRoad, LatitudeSpreadsTheExposuresOverTheCurve)
{
    const int w = 48, h = 32;
    // Every sample holds the same value, so the picture has no texture and the expected targets
    // below take its average luminance to be l.
    auto flat = [&](double l) { return std::vector<uint16_t>((size_t)w * h * 3, (uint16_t)std::lround(l * 65535.0)); };
    // A global setting that stays in force after this test; the expected middle target below is
    // computed with this 1.7.
    KQ_UI_SetLatitudeOptimizeExponent(1.7f);
    {
        CExposureSeries series;
        Append(series, MakeExposure(w, h, flat(0.2), "a"));
        Append(series, MakeExposure(w, h, flat(0.45), "b"));
        Append(series, MakeExposure(w, h, flat(0.7), "c"));
        Append(series, MakeExposure(w, h, flat(0.95), "synthetic"));
        // Marked synthetic after appending: it must come out unchanged, and the targets are worked
        // out from the three real exposures, 0.2 to 0.7.
        series.m_Exposures[3]->m_bSynthetic = true;
        const std::vector<uint16_t> syntheticBefore = Picture(series.m_Exposures[3]);
        const float oldLum = series.m_Exposures[1]->m_fAvgLuminance;
        MessageLog log;
        series.OptimizeLatitudeExpose();
        // Targets 0.2, 0.2 + 0.5^1.7 x 0.5 = 0.354, 0.7.
        const double expected[3] = {0.2, 0.2 + std::pow(0.5, 1.7) * 0.5, 0.7};
        for (int i = 0; i < 3; ++i) {
            CExposure* e = series.m_Exposures[i];
            // Preview and full buffer are both checked, as the re-exposure writes both.
            EXPECT_NEAR(KQ_UI_GetAverageLuminanceFull(e->m_pPreviewBuffer, w, h), expected[i], 0.01) << i;
            EXPECT_NEAR(KQ_UI_GetAverageLuminanceFull(e->m_pBuffer, w, h), expected[i], 0.01) << i;
        }
        // The changed exposure's average luminance is measured again.
        EXPECT_NE(series.m_Exposures[1]->m_fAvgLuminance, oldLum);
        // The stored value must equal a fresh measurement of the new full buffer, not merely
        // differ from the old one.
        EXPECT_FLOAT_EQ(series.m_Exposures[1]->m_fAvgLuminance,
                        KQ_UI_GetAverageLuminance(series.m_Exposures[1]->m_pBuffer, w, h));
        EXPECT_EQ(Picture(series.m_Exposures[3]), syntheticBefore);
        EXPECT_EQ(log.CountContaining("Belichtungsreihen Optimierung abgeschlossen"), 1);
    }
    // A narrow range is widened: 0.45 and 0.5 become about 0.264 .. 0.660.
    {
        CExposureSeries series;
        Append(series, MakeExposure(w, h, flat(0.45), "a"));
        Append(series, MakeExposure(w, h, flat(0.47), "b"));
        Append(series, MakeExposure(w, h, flat(0.5), "c"));
        // The span 0.45..0.5 is only 0.05; the test expects the outer exposures pushed apart to
        // about 0.264 and 0.660.
        series.OptimizeLatitudeExpose();
        EXPECT_NEAR(KQ_UI_GetAverageLuminanceFull(series.m_Exposures[0]->m_pBuffer, w, h), 0.264, 0.01);
        EXPECT_NEAR(KQ_UI_GetAverageLuminanceFull(series.m_Exposures[2]->m_pBuffer, w, h), 0.660, 0.01);
    }
    // Two real exposures: nothing is re-exposed, the closing message still comes.
    {
        CExposureSeries series;
        Append(series, MakeExposure(w, h, flat(0.2), "a"));
        Append(series, MakeExposure(w, h, flat(0.7), "b"));
        const std::vector<uint16_t> before = Picture(series.m_Exposures[0]);
        MessageLog log;
        // With two real exposures the expected result is an unchanged picture, yet the closing
        // message is still counted once.
        series.OptimizeLatitudeExpose();
        EXPECT_EQ(Picture(series.m_Exposures[0]), before);
        EXPECT_EQ(log.CountContaining("Belichtungsreihen Optimierung abgeschlossen"), 1);
    }
}

TEST_F(LoadingRoad, ReExposeJobRunsTheSingleExposeStep)
{
    const int w = 32, h = 24;
    std::vector<uint16_t> full((size_t)w * h * 3, 20000), preview = full;
    CAlignmentScheduler scheduler(2);
    // Enqueue hands back the job so its fields can be filled before Process runs it; the job reads
    // them only then.
    CAlignmentThread* job = scheduler.Enqueue(eAlignReExpose);
    job->m_iWidth = job->m_iPreviewWidth = w;
    job->m_iHeight = job->m_iPreviewHeight = h;
    // Source and target point at the same buffers, so the step re-exposes in place and the test
    // measures full afterwards.
    job->m_pusSource = job->m_pusTarget = full.data();
    job->m_pusPreviewSource = job->m_pusPreviewTarget = preview.data();
    // Start value measured from the picture itself; 0.6 is the target the result is checked
    // against.
    job->m_fValueFrom = KQ_UI_GetAverageLuminanceFull(full.data(), w, h);
    job->m_fValueTo = 0.6f;
    scheduler.Process();
    EXPECT_EQ(job->m_iResult, 0);
    EXPECT_NEAR(KQ_UI_GetAverageLuminanceFull(full.data(), w, h), 0.6, 0.03);
}

// ---------------------------------------------------------------------------
// Alignment driver

namespace {

// Three exposures of one scene at gains 0.5, 1, 2 (master in the middle); the bright one is
// moved by (dx, dy).
void MakeShiftedBracket(CExposureSeries& series, int w, int h, int dx, int dy)
{
    // Middle gain 1.0 is the exposure the tests expect UpdateMaster to choose.
    const double gains[3] = {0.5, 1.0, 2.0};
    for (int k = 0; k < 3; ++k)
        Append(series, MakeExposure(w, h, scene::Shifted(w, h, k == 2 ? dx : 0, k == 2 ? dy : 0, gains[k], 1003),
                                    QString("frame%1.tif").arg(k)));
    // Chooses the master from the appended exposures; the alignment test asserts it is the middle
    // one before aligning.
    series.UpdateMaster();
}

}  // namespace

TEST_F(LoadingRoad, AlignRecoversAKnownShiftAndCropsToTheCommonArea)
{
    PreviewModeGuard preview(true);
    struct Case {
        int dx, dy;
    } cases[] = {{4, 3}, {-5, 2}, {0, -6}};
    for (const Case& c : cases) {
        const int w = 240, h = 160;
        CExposureSeries series;
        series.SetPreparationSettings(Quiet());
        MakeShiftedBracket(series, w, h, c.dx, c.dy);
        ASSERT_EQ(series.m_pMaster, series.m_Exposures[1]);
        const std::vector<uint16_t> masterBefore = Picture(series.m_Exposures[1]);
        // Congruence of master and shifted frame before alignment, at full size, as the baseline
        // the aligned result must beat.
        const float before = KQ_UI_CalcImageCongruence(series.m_Exposures[1]->m_pBuffer,
                                                       series.m_Exposures[2]->m_pBuffer, w, h);
        MessageLog log;
        series.Align(true, false, false, 0.5f, 0.5f, true, false);

        // Cropped by the shift to the area both cover; every exposure and the series agree.
        const int cw = w - std::abs(c.dx), ch = h - std::abs(c.dy);
        EXPECT_EQ(series.m_iWidth, cw) << c.dx << "," << c.dy;
        EXPECT_EQ(series.m_iHeight, ch) << c.dx << "," << c.dy;
        for (CExposure* e : series.m_Exposures) {
            EXPECT_EQ(e->m_iWidth, cw);
            EXPECT_EQ(e->m_iHeight, ch);
            EXPECT_EQ(e->m_iPreviewWidth, series.m_iPreviewWidth);
        }
        // The moved frame now shows the master's scene: pixel (x, y) of the crop is scene
        // point (x + left, y + top) in both. Moving the frame back uncovers the side it moved
        // away from.
        const int left = std::max(-c.dx, 0), top = std::max(-c.dy, 0);
        // The unshifted bright frame, same gain and seed: what the aligned frame must show at each
        // scene point.
        const std::vector<uint16_t> bright = scene::Shifted(w, h, 0, 0, 2.0, 1003);
        int mismatches = 0;
        for (int y = 0; y < ch; ++y)
            for (int x = 0; x < cw; ++x) {
                // Only the green sample (offset 1) of each pixel is compared.
                const size_t got = ((size_t)y * cw + x) * 3 + 1;
                const size_t want = ((size_t)(y + top) * w + x + left) * 3 + 1;
                // Whole-pixel shifts mean the aligned frame must match the reference exactly, so
                // any differing sample counts.
                mismatches += series.m_Exposures[2]->m_pBuffer[got] != bright[want] ? 1 : 0;
            }
        EXPECT_EQ(mismatches, 0) << c.dx << "," << c.dy;
        // The master came back from its temporary re-exposure (within the curve's rounding).
        int worst = 0;
        for (int y = 0; y < ch; ++y)
            for (int x = 0; x < cw; ++x)
                for (int k = 0; k < 3; ++k)
                    worst = std::max(worst, std::abs((int)series.m_Exposures[1]->m_pBuffer[((size_t)y * cw + x) * 3 + k] -
                                                     (int)masterBefore[((size_t)(y + top) * w + x + left) * 3 + k]));
        // The master is compared at the crop's offset into its saved full-size picture; up to 64
        // counts of rounding are allowed.
        EXPECT_LE(worst, 64);
        const float after = KQ_UI_CalcImageCongruence(series.m_Exposures[1]->m_pBuffer,
                                                      series.m_Exposures[2]->m_pBuffer, cw, ch);
        // After alignment the congruence is measured at the cropped size, since the buffers have
        // shrunk.
        EXPECT_GT(after, before);
        EXPECT_EQ(log.CountContaining("frame2.tif wurde erfolgreich ausgerichtet", eMessageInfo), 1);
        // The dark frame was not moved: it needs no alignment.
        EXPECT_EQ(log.CountContaining("frame0.tif benötigt keine Ausrichtung", eMessageWarning), 1);
        EXPECT_EQ(log.CountContaining("Unnötige Bereiche werden entfernt"), 1);
    }
}

TEST_F(LoadingRoad, AlignWithoutCropKeepsTheSizeAndWithTheMasterAloneDoesNothing)
{
    PreviewModeGuard preview(true);
    const int w = 200, h = 140;
    {
        CExposureSeries series;
        series.SetPreparationSettings(Quiet());
        MakeShiftedBracket(series, w, h, 3, 3);
        // Same bracket with different flags; the test expects the size to stay at w x h, with no
        // crop.
        series.Align(true, true, false, 0.5f, 0.5f, false, true);
        EXPECT_EQ(series.m_iWidth, w);
        EXPECT_EQ(series.m_iHeight, h);
        // The multi-pass mode is a global that the test expects still to read 1 after Align; it is
        // reset to 0 at the end of the test.
        EXPECT_EQ(KQ_UI_GetAlignMultiPassMode(), 1);  // left as given
    }
    {
        CExposureSeries series;
        series.SetPreparationSettings(Quiet());
        // A single exposure, which becomes the master; there is nothing to align it to.
        Append(series, MakeExposure(w, h, scene::Shifted(w, h, 0, 0, 1.0, 1003), "only"));
        series.UpdateMaster();
        const std::vector<uint16_t> before = Picture(series.m_Exposures[0]);
        MessageLog log;
        series.Align(true, true, true, 0.5f, 0.5f, true, true);
        EXPECT_EQ(series.m_iWidth, w);
        // No exposure may be reported aligned, but the master's restore message must appear once.
        EXPECT_EQ(log.CountContaining("ausgerichtet"), 0);
        EXPECT_EQ(log.CountContaining("Masterbild wird wieder hergestellt"), 1);
        int worst = 0;
        for (size_t i = 0; i < before.size(); ++i)
            worst = std::max(worst, std::abs((int)series.m_Exposures[0]->m_pBuffer[i] - (int)before[i]));
        EXPECT_LE(worst, 64);
    }
    // Resets the global multi-pass mode so later tests start from 0.
    KQ_UI_SetAlignMultiPassMode(0);
}

TEST_F(LoadingRoad, TooDarkExposuresAreBrightenedForTheSearchAndRestored)
{
    PreviewModeGuard preview(true);
    const int w = 200, h = 140;
    CExposureSeries series;
    series.SetPreparationSettings(Quiet());
    // Gain 0.05 makes this frame the one the driver is expected to brighten temporarily for the
    // search, which the log check below confirms.
    Append(series, MakeExposure(w, h, scene::Shifted(w, h, 0, 0, 0.05, 1003), "dark"));
    Append(series, MakeExposure(w, h, scene::Shifted(w, h, 0, 0, 1.0, 1003), "mid"));
    Append(series, MakeExposure(w, h, scene::Shifted(w, h, 0, 0, 2.0, 1003), "bright"));
    series.UpdateMaster();
    const std::vector<uint16_t> before = Picture(series.m_Exposures[0]);
    MessageLog log;
    series.Align(true, false, false, 0.5f, 0.5f, true, false);
    EXPECT_EQ(log.CountContaining("dark wird temporär umbelichtet"), 1);
    // Back within the round trip's rounding of the dark values.
    int worst = 0;
    for (size_t i = 0; i < before.size(); ++i)
        worst = std::max(worst, std::abs((int)series.m_Exposures[0]->m_pBuffer[i] - (int)before[i]));
    // A tighter bound than for the master: the dark frame's values are small, so its round trip is
    // expected to lose less.
    EXPECT_LE(worst, 16);
}

// ---------------------------------------------------------------------------
// De-ghosting

namespace {

// Three equally bright views of a scene; the first carries an object that the others do not
// have.
void MakeGhostSeries(CExposureSeries& series, int w, int h, bool bObject)
{
    // Each frame is built from the same scene at the same gain, so only the object tells them
    // apart.
    for (int k = 0; k < 3; ++k) {
        std::vector<uint16_t> pic = scene::Shifted(w, h, 0, 0, 1.0, 1003);
        // The object: a patch of another, brighter texture.
        const std::vector<uint16_t> object = scene::Shifted(w, h, 0, 0, 2.5, 7);
        // Only the first frame gets the object, in the 50 x 40 rectangle x 60..109, y 40..79.
        if (k == 0 && bObject)
            for (int y = 40; y < 80; ++y)
                for (int x = 60; x < 110; ++x)
                    for (int c = 0; c < 3; ++c) pic[((size_t)y * w + x) * 3 + c] = object[((size_t)y * w + x) * 3 + c];
        Append(series, MakeExposure(w, h, pic, QString("g%1").arg(k)));
    }
    // Set by hand instead of UpdateMaster, because all three frames are equally bright; the tests
    // expect the middle one to stay unpainted.
    series.m_Exposures[1]->m_bMaster = true;
    series.m_pMaster = series.m_Exposures[1];
    // Names the fusion kernel the series uses later for HDR().
    series.m_KernelName = "KQ_calcPixelHDRaverage";
}

double MeanOffset(CExposure const* e, int x0, int y0, int x1, int y1)
{
    // Averages the preview weight map over the half-open rectangle [x0, x1) x [y0, y1); rows are
    // indexed by the preview width. Example: (60, 40, 110, 80) covers exactly the object's 2000
    // cells.
    double sum = 0;
    for (int y = y0; y < y1; ++y)
        for (int x = x0; x < x1; ++x) sum += e->m_pPreviewManualWeightMap[(size_t)y * e->m_iPreviewWidth + x];
    return sum / ((x1 - x0) * (y1 - y0));
}

}  // namespace

TEST_F(LoadingRoad, DeGhostingPaintsOnlyTheMovingObjectOut)
{
    PreviewModeGuard preview(true);
    const int w = 200, h = 140;
    CExposureSeries series;
    SPreparationSettings s = Quiet();
    // bLocalMTB off; after CalcDeGhostWeights the test expects the global de-ghost local mode to
    // read 0.
    s.bLocalMTB = false;
    series.SetPreparationSettings(s);
    MakeGhostSeries(series, w, h, true);
    // A synthetic exposure, which the test expects to be left unpainted like the master.
    series.m_Exposures[2]->m_bSynthetic = true;
    // Scaling factor 1 makes preview and full size equal, so the full weight map can be indexed
    // with preview coordinates below.
    KQ_UI_SetPreviewScalingFactor(1.0f);
    MessageLog log;
    series.CalcDeGhostWeights(0.5f);
    EXPECT_EQ(KQ_UI_GetDeGhostLocalMode(), 0);
    CExposure* ghost = series.m_Exposures[0];
    // Strongly negative on the object, far weaker away from it; master and synthetic untouched.
    const double onObject = MeanOffset(ghost, 60, 40, 110, 80);
    // A 30 x 30 corner far from the object, as a measure of the paint that lands away from it.
    const double corner = MeanOffset(ghost, 170, 110, 200, 140);
    EXPECT_LT(onObject, -2000.0);
    // Both means are expected negative; the object must be at least three times as negative as the
    // corner.
    EXPECT_LT(onObject, 3 * corner);
    for (int i : {1, 2})
        for (int p = 0; p < w * h; ++p) ASSERT_EQ(series.m_Exposures[i]->m_pPreviewManualWeightMap[p], 0) << i;
    // Both sizes are painted (here they are the same size).
    EXPECT_LT(ghost->m_pManualWeightMap[60 * w + 85], -2000);
    EXPECT_EQ(log.CountContaining("Glätte Geisterbildbereiche"), 1);
}

TEST_F(LoadingRoad, DeGhostedFusionTakesTheObjectFromTheMasterOnly)
{
    PreviewModeGuard preview(true);
    const int w = 200, h = 140;
    KQ_UI_SetPreviewScalingFactor(1.0f);
    // Builds a fresh series for each run and copies the preview out before the series is destroyed
    // at the end of the lambda.
    auto fuse = [&](bool bObject, bool bDeGhost) {
        CExposureSeries series;
        SPreparationSettings s = Quiet();
        s.bLocalMTB = true;
        series.SetPreparationSettings(s);
        MakeGhostSeries(series, w, h, bObject);
        series.m_pfParameters[3][0] = 0.5f;
        // De-ghosting, when chosen, runs before HDR() so its weight maps affect the fusion.
        if (bDeGhost) series.CalcDeGhostWeights(0.8f);
        EXPECT_TRUE(series.HDR());
        return std::vector<uint16_t>(series.m_pPreviewBuffer, series.m_pPreviewBuffer + (size_t)w * h * 3);
    };
    const std::vector<uint16_t> clean = fuse(false, false);
    const std::vector<uint16_t> ghosted = fuse(true, false);
    const std::vector<uint16_t> deghosted = fuse(true, true);
    // The fusion stretches its result to full scale, by its own extremes: each result is first
    // mapped onto the clean one by a straight line fitted away from the object, then compared
    // on the object.
    auto distance = [&](std::vector<uint16_t> const& a) {
        // Least-squares fit of the clean result against this result on rows 95..139, below the
        // object's rows 40..79, using green samples only.
        double sx = 0, sy = 0, sxx = 0, sxy = 0;
        int n = 0;
        for (int y = 95; y < h; ++y)
            for (int x = 0; x < w; ++x, ++n) {
                const double u = a[((size_t)y * w + x) * 3 + 1], v = clean[((size_t)y * w + x) * 3 + 1];
                sx += u;
                sy += v;
                sxx += u * u;
                sxy += u * v;
            }
        // slope = (n Σuv − Σu Σv) / (n Σu² − (Σu)²); the textured scene keeps the denominator from
        // being zero.
        const double slope = (n * sxy - sx * sy) / (n * sxx - sx * sx), offset = (sy - slope * sx) / n;
        double sum = 0;
        // Mean absolute difference over x 65..104, y 45..74: 1200 pixels, inset five pixels from
        // the object's edges.
        for (int y = 45; y < 75; ++y)
            for (int x = 65; x < 105; ++x)
                sum += std::fabs(slope * a[((size_t)y * w + x) * 3 + 1] + offset - clean[((size_t)y * w + x) * 3 + 1]);
        return sum / (30 * 40);
    };
    // Without de-ghosting a third of the object shows; the dabs and their smoothing take most
    // of it out (about 72 % on this fixture).
    EXPECT_GT(distance(ghosted), 10000.0);
    // De-ghosting must cut the object's distance from the clean result to under a third of the
    // undeghosted one.
    EXPECT_LT(distance(deghosted), distance(ghosted) / 3.0);
}

// ---------------------------------------------------------------------------
// Loading a series

namespace {

// Writes fixture images into a temporary directory that is removed with the Files object, so
// returned paths are valid only while it lives.
class Files {
public:
    Files() { EXPECT_TRUE(m_Dir.isValid()); }
    // A 16-bit TIFF of the scene at gain, moved by (dx, dy).
    QString Tiff16(QString const& name, int w, int h, double gain, int dx = 0, int dy = 0)
    {
        const std::vector<uint16_t> pic = scene::Shifted(w, h, dx, dy, gain, 1003);
        FIBITMAP* bitmap = FreeImage_AllocateT(FIT_RGB16, w, h);
        for (int y = 0; y < h; ++y) {
            // FreeImage stores scanlines bottom-up, so picture row y goes to scanline h - 1 - y to
            // keep the top row at the top.
            FIRGB16* line = reinterpret_cast<FIRGB16*>(FreeImage_GetScanLine(bitmap, h - 1 - y));
            for (int x = 0; x < w; ++x) {
                line[x].red = pic[((size_t)y * w + x) * 3];
                line[x].green = pic[((size_t)y * w + x) * 3 + 1];
                line[x].blue = pic[((size_t)y * w + x) * 3 + 2];
            }
        }
        const QString path = m_Dir.filePath(name);
        EXPECT_TRUE(Save(FIF_TIFF, bitmap, path));
        FreeImage_Unload(bitmap);
        return path;
    }
    QString Jpeg(QString const& name, int w, int h, int grey)
    {
        Bitmap bitmap = MakeRGB8(w, h, [grey](int x, int y) {
            // A checkerboard of 16-pixel squares at grey ± 20, clamped to 0..255; grey 60 gives
            // squares of 40 and 80, packed into one value as three equal channels.
            const uint32_t v = (uint32_t)std::clamp(grey + ((x / 16 + y / 16) % 2) * 40 - 20, 0, 255);
            return (v << 16) | (v << 8) | v;
        });
        const QString path = m_Dir.filePath(name);
        EXPECT_TRUE(Save(FIF_JPEG, bitmap.get(), path, JPEG_QUALITYGOOD));
        return path;
    }
    QString FloatTiff(QString const& name, int w, int h)
    {
        FIBITMAP* bitmap = FreeImage_AllocateT(FIT_RGBF, w, h);
        for (int y = 0; y < h; ++y) {
            // No row flip is needed here: every row holds the same horizontal ramp.
            FIRGBF* line = reinterpret_cast<FIRGBF*>(FreeImage_GetScanLine(bitmap, y));
            // Values run from 0.1 to just under 2.1, beyond 1.0, as floating-point input.
            for (int x = 0; x < w; ++x) line[x].red = line[x].green = line[x].blue = 0.1f + 2.0f * x / w;
        }
        const QString path = m_Dir.filePath(name);
        EXPECT_TRUE(Save(FIF_TIFF, bitmap, path));
        FreeImage_Unload(bitmap);
        return path;
    }

private:
    QTemporaryDir m_Dir;
};

VecSExp List(QStringList const& paths)
{
    VecSExp files;
    // Only the path is filled in; the rest of each entry is left as SExposure's default.
    for (const QString& p : paths) files.append(SExposure{p});
    return files;
}

struct SeriesShape {
    int count = 0;
    int master = -1;
    // The exposure value for a synthetic exposure, -1 for a loaded one, so one vector comparison
    // checks both the position and the value of each synthetic.
    std::vector<float> synthetics;  // exposure value per index, -1 for a loaded exposure
};

SeriesShape Shape(CExposureSeries const& series)
{
    SeriesShape shape;
    shape.count = (int)series.m_Exposures.size();
    for (int i = 0; i < shape.count; ++i) {
        const CExposure* e = series.m_Exposures[i];
        // If several exposures carry the master flag, the last one wins.
        if (e->m_bMaster) shape.master = i;
        shape.synthetics.push_back(e->m_bSynthetic ? e->m_fExposureValue : -1.0f);
    }
    return shape;
}

}  // namespace

TEST_F(LoadingRoad, AddSeriesAddsSyntheticsOnlyToAFirstLoadOfOneOrTwoImages)
{
    PreviewModeGuard preview(true);
    Files files;
    const QString dark = files.Jpeg("dark.jpg", 640, 520, 60);
    const QString mid = files.Jpeg("mid.jpg", 640, 520, 120);
    const QString bright = files.Jpeg("bright.jpg", 640, 520, 190);
    struct Case {
        const char* name;
        QStringList paths;
        SeriesShape expected;
    } cases[] = {
        {"one image", {mid}, {3, 1, {0.15f, -1, 0.6f}}},
        {"two images, master second", {dark, mid}, {3, 1, {-1, -1, 0.6f}}},
        {"three images", {bright, dark, mid}, {3, 1, {-1, -1, -1}}},
    };
    for (const Case& c : cases) {
        CExposureSeries series;
        series.SetPreparationSettings(Quiet());
        series.m_KernelName = "KQ_calcPixelHDRaverage";
        VecSExp list = List(c.paths);
        MessageLog log;
        series.AddSeries(list);
        const SeriesShape got = Shape(series);
        EXPECT_EQ(got.count, c.expected.count) << c.name;
        EXPECT_EQ(got.master, c.expected.master) << c.name;
        EXPECT_EQ(got.synthetics, c.expected.synthetics) << c.name;
        // After loading, every bitmap in the list must have been released and set to null.
        for (const SExposure& f : list) EXPECT_EQ(f.pBitmap, nullptr) << c.name;
        // Ordered by luminance; fused.
        for (int i = 0; i + 1 < got.count; ++i)
            if (!series.m_Exposures[i]->m_bSynthetic && !series.m_Exposures[i + 1]->m_bSynthetic)
                EXPECT_LE(series.m_Exposures[i]->m_fAvgLuminance, series.m_Exposures[i + 1]->m_fAvgLuminance);
        EXPECT_NE(series.m_pPreviewBuffer, nullptr) << c.name;
        // One preparation message per path, whether synthetics were added or not.
        EXPECT_EQ(log.CountContaining("Bild wird vorbereitet"), c.paths.size()) << c.name;
        EXPECT_GE(log.CountContaining("HDR-Berechnung abgeschlossen"), 1) << c.name;

        // A second load into the same series never adds synthetic exposures.
        VecSExp more = List({mid});
        // The second load must add exactly the one file, with the synthetic count unchanged.
        series.AddSeries(more);
        int synthetic = 0;
        for (const CExposure* e : series.m_Exposures) synthetic += e->m_bSynthetic ? 1 : 0;
        EXPECT_EQ(synthetic, (int)std::count_if(c.expected.synthetics.begin(), c.expected.synthetics.end(),
                                                [](float v) { return v >= 0; }))
            << c.name;
        EXPECT_EQ((int)series.m_Exposures.size(), c.expected.count + 1) << c.name;
    }

    // Two images with the master first: a darker one is added in front.
    {
        CExposureSeries series;
        series.SetPreparationSettings(Quiet());
        series.m_KernelName = "KQ_calcPixelHDRaverage";
        // The same file twice, so both exposures have equal luminance.
        VecSExp list = List({mid, mid});
        series.AddSeries(list);
        // Equal luminance: the second is the master and stands second, so 0.6 is appended.
        EXPECT_EQ(Shape(series).synthetics, (std::vector<float>{-1, -1, 0.6f}));
    }

    // Suppressed (an open request) and floating-point input: none.
    {
        // A global switch, set back to 0 right after AddSeries, before the expectations, so later
        // cases and tests are unaffected.
        KQ_UI_SetSuppressAutoSyntheticsMode(1);
        CExposureSeries series;
        series.SetPreparationSettings(Quiet());
        series.m_KernelName = "KQ_calcPixelHDRaverage";
        VecSExp list = List({mid});
        series.AddSeries(list);
        KQ_UI_SetSuppressAutoSyntheticsMode(0);
        EXPECT_EQ(series.m_Exposures.size(), 1);
    }
    {
        CExposureSeries series;
        series.SetPreparationSettings(Quiet());
        series.m_KernelName = "KQ_calcPixelHDRaverage";
        // A floating-point TIFF with values above 1.0; the test expects no synthetics to be added.
        VecSExp list = List({files.FloatTiff("radiance.tif", 640, 520)});
        series.AddSeries(list);
        EXPECT_EQ(series.m_Exposures.size(), 1);
        // Cleared after the floating-point load so later tests start with the mode at 0.
        KQ_UI_SetLoadedIsHDRMode(0);
    }
}

TEST_F(LoadingRoad, AddSeriesStopsAt18AndReportsEmptyAndUnreadableLists)
{
    PreviewModeGuard preview(true);
    Files files;
    QStringList paths;
    // Twenty files f00.jpg..f19.jpg, with greys 40 + 9 i from 40 to 211, so each has a different
    // luminance.
    for (int i = 0; i < 20; ++i) paths << files.Jpeg(QString("f%1.jpg").arg(i, 2, 10, QChar('0')), 600, 500, 40 + 9 * i);
    {
        CExposureSeries series;
        series.SetPreparationSettings(Quiet());
        series.m_KernelName = "KQ_calcPixelHDRaverage";
        VecSExp list = List(paths);
        MessageLog log;
        series.AddSeries(list);
        // Loading stops at 18 exposures; a warning and an error are each expected once.
        EXPECT_EQ(series.m_Exposures.size(), 18);
        EXPECT_EQ(log.CountContaining("Die maximale Anzahl ladbarer Bilddateien ist erreicht.", eMessageWarning), 1);
        EXPECT_EQ(log.CountContaining("Es konnten nicht alle Bilder geladen werden.", eMessageError), 1);
        // Bitmaps must be released for every entry, including the two beyond the limit.
        for (const SExposure& f : list) EXPECT_EQ(f.pBitmap, nullptr);
    }
    // Empty paths, unreadable files: a clear message and no fusion.
    for (const QStringList& bad : {QStringList{"", ""}, QStringList{"/nonexistent/a.jpg", files.Jpeg("x.txt", 1, 1, 0) + "missing"}}) {
        CExposureSeries series;
        series.SetPreparationSettings(Quiet());
        series.m_KernelName = "KQ_calcPixelHDRaverage";
        VecSExp list = List(bad);
        MessageLog log;
        series.AddSeries(list);
        EXPECT_TRUE(series.m_Exposures.isEmpty());
        EXPECT_EQ(series.m_pPreviewBuffer, nullptr);
        EXPECT_EQ(log.CountContaining("Es wurde keine Bilddatei geladen.", eMessageError), 1);
        EXPECT_EQ(log.CountContaining("HDR-Berechnung"), 0);
        // A failed load must also leave no dummy buffer behind.
        EXPECT_FALSE(series.HasDummyBuffer());
    }
    // Preparation progress follows the position in the whole list, gaps included.
    {
        CExposureSeries series;
        series.SetPreparationSettings(Quiet());
        series.m_KernelName = "KQ_calcPixelHDRaverage";
        // Four entries with gaps: the two real files sit at positions 2 and 4 of 4, so the
        // expected progress is 0.5 and 1.0.
        VecSExp list = List({"", paths[3], "", paths[5]});
        MessageLog log;
        series.AddSeries(list);
        std::vector<float> progress;
        for (const SMessage& m : log.Messages())
            if (m.text.contains("Bild wird vorbereitet")) progress.push_back(m.progress);
        EXPECT_EQ(progress, (std::vector<float>{0.5f, 1.0f}));
    }
}

TEST_F(LoadingRoad, AddSeriesAlignsAShiftedBracketEndToEnd)
{
    PreviewModeGuard preview(true);
    Files files;
    const int w = 720, h = 540, dx = 5, dy = -4;
    // Listed master first, but sorted by luminance: d (0.45), m (1.0), b (2.2), so the master ends
    // up at index 1.
    const QStringList paths = {files.Tiff16("m.tif", w, h, 1.0), files.Tiff16("d.tif", w, h, 0.45),
                               files.Tiff16("b.tif", w, h, 2.2, dx, dy)};
    CExposureSeries series;
    SPreparationSettings s = Quiet();
    s.bAlignment = true;  // defaults: shift and mesh search, four passes, crop
    series.SetPreparationSettings(s);
    series.m_KernelName = "KQ_calcPixelHDRaverage";
    // Set before AddSeries, which runs the fusion.
    series.m_pfParameters[3][0] = 0.5f;
    VecSExp list = List(paths);
    MessageLog log;
    series.AddSeries(list);
    ASSERT_EQ(series.m_Exposures.size(), 3);
    EXPECT_EQ(series.m_pMaster->m_strFileName, "m.tif");
    EXPECT_EQ(series.m_Exposures[1], series.m_pMaster);
    // Cropped to the common area; previews rebuilt at the new size.
    EXPECT_EQ(series.m_iWidth, w - std::abs(dx));
    EXPECT_EQ(series.m_iHeight, h - std::abs(dy));
    for (const CExposure* e : series.m_Exposures) {
        EXPECT_EQ(e->m_iWidth, series.m_iWidth);
        EXPECT_EQ(e->m_iPreviewWidth, series.m_iPreviewWidth);
    }
    EXPECT_EQ(log.CountContaining("b.tif wurde erfolgreich ausgerichtet"), 1);
    // Within a pixel: the aligned bright frame agrees with the master as well as an unmoved
    // one does.
    const float agreement = KQ_UI_CalcImageCongruence(series.m_pMaster->m_pBuffer, series.m_Exposures[2]->m_pBuffer,
                                                      series.m_iWidth, series.m_iHeight);
    const float reference = KQ_UI_CalcImageCongruence(series.m_pMaster->m_pBuffer, series.m_Exposures[0]->m_pBuffer,
                                                      series.m_iWidth, series.m_iHeight);
    // The aligned frame may agree with the master at most 0.03 less well than the unshifted dark
    // frame does.
    EXPECT_GT(agreement, reference - 0.03f);
    EXPECT_NE(series.m_pPreviewBuffer, nullptr);
}
