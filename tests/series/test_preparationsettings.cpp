// Defaults and derived values of the series-preparation settings.
#include <gtest/gtest.h>

#include <cmath>

#include "series/preparationsettings.h"

TEST(PreparationSettings, DefaultsAreTheWindowsReset)
{
    const SPreparationSettings s;
    EXPECT_TRUE(s.bColorSpace);
    // iColorSpace is used directly as an index into ColorSpaceNames, so the reset value 1 is
    // checked through the name it selects.
    EXPECT_EQ(s.iColorSpace, 1);
    EXPECT_STREQ(SPreparationSettings::ColorSpaceNames[s.iColorSpace], "Colorspace Adobe RGB");
    EXPECT_TRUE(s.bWhiteBalance);
    EXPECT_FLOAT_EQ(s.fWhiteBalanceKelvin, -1.0f);
    EXPECT_FALSE(s.bDeNoise);
    EXPECT_TRUE(s.bDeNoiseDark);
    EXPECT_FALSE(s.bHotPixel);
    EXPECT_FALSE(s.bOptimize);
    EXPECT_TRUE(s.bOptimizeExposure);
    EXPECT_FALSE(s.bOptimizeDarkAreas);
    EXPECT_TRUE(s.bAlignment);
    EXPECT_TRUE(s.bAlignShift);
    EXPECT_TRUE(s.bAlignMotion);
    EXPECT_FALSE(s.bAlignMicroDetails);
    EXPECT_TRUE(s.bGeneticAlgorithm);
    EXPECT_TRUE(s.bAutoCrop);
    EXPECT_FALSE(s.bDeGhost);
    EXPECT_TRUE(s.bLocalMTB);
    // At reset the group switch and both shift and motion are on, so alignment counts as
    // requested.
    EXPECT_TRUE(s.AlignmentRequested());
}

TEST(PreparationSettings, SliderFractionsAndMappings)
{
    const SPreparationSettings s;
    // Slider fractions (value - min) / (max - min) at the reset positions.
    EXPECT_FLOAT_EQ(s.DeNoiseStrength.Fraction(), 24.0f / 99.0f);
    // The reset fraction is 24/99 ≈ 0.2424, and its square root is about 0.4924.
    EXPECT_NEAR(std::sqrt(s.DeNoiseStrength.Fraction()), 0.4924, 1e-4);
    EXPECT_FLOAT_EQ(s.AlignSearchRadius.Fraction(), 0.5f);
    EXPECT_FLOAT_EQ(s.AlignPrecision.Fraction(), 49.0f / 99.0f);
    EXPECT_FLOAT_EQ(s.DeGhostStrength.Fraction(), 49.0f / 99.0f);
    // f < 0.5 -> 0.6 f + 0.2, else f.
    EXPECT_FLOAT_EQ(s.MappedSearchRadius(), 0.5f);
    // 49/99 ≈ 0.4949 is below 0.5, so it maps to 0.6 × 0.4949 + 0.2 ≈ 0.4970.
    EXPECT_NEAR(s.MappedPrecision(), 0.6 * 49.0 / 99.0 + 0.2, 1e-6);
    EXPECT_NEAR(s.MappedPrecision(), 0.497, 1e-3);
    // The mapping is continuous at the split, since 0.6 × 0.5 + 0.2 = 0.5; the ends map to 0.2 and
    // 1.
    EXPECT_FLOAT_EQ(SPreparationSettings::MapAlignFraction(0.0f), 0.2f);
    EXPECT_FLOAT_EQ(SPreparationSettings::MapAlignFraction(1.0f), 1.0f);
}

TEST(PreparationSettings, AlignmentNeedsGroupAndAMethod)
{
    // Together the rows show the rule: true only when the group switch is on and at least one of
    // shift, motion or micro details is on.
    struct Case {
        bool group, shift, motion, micro, expected;
    } cases[] = {
        {true, true, true, false, true},   {true, false, false, false, false}, {true, false, false, true, true},
        {false, true, true, true, false},  {true, false, true, false, true},
    };
    for (const Case& c : cases) {
        // Each case starts from fresh defaults, so no flag carries over from the case before.
        SPreparationSettings s;
        s.bAlignment = c.group;
        s.bAlignShift = c.shift;
        s.bAlignMotion = c.motion;
        s.bAlignMicroDetails = c.micro;
        // The four flags are printed as digits such as 1001, which names the failing row.
        EXPECT_EQ(s.AlignmentRequested(), c.expected) << c.group << c.shift << c.motion << c.micro;
    }
}

TEST(PreparationSettings, ColourSpaceRowsMapByName)
{
    // Combo rows against the rows of the colour-space tables that hold the named spaces:
    // 0 sRGB, 1 Adobe, 2 ProPhoto, 3 Apple, 4 Best, 15 Wide Gamut, 8 ColorMatch, 12 NTSC,
    // 13 PAL/SECAM.
    const int expected[9] = {0, 1, 2, 3, 4, 15, 8, 12, 13};
    // Combo rows do not follow table order: row 5 maps to table row 15.
    for (int i = 0; i < 9; ++i) EXPECT_EQ(SPreparationSettings::ColorSpaceTableRow(i), expected[i]) << i;
    EXPECT_EQ(SPreparationSettings::ColorSpaceTableRow(-1), -1);
    EXPECT_EQ(SPreparationSettings::ColorSpaceTableRow(9), -1);
    EXPECT_STREQ(SPreparationSettings::ColorSpaceNames[5], "Colorspace Wide Gamut RGB");
    EXPECT_STREQ(SPreparationSettings::ColorSpaceNames[8], "Colorspace PAL/SECAM RGB");
}

TEST(PreparationSettings, SnapshotIsACopy)
{
    // Live hands out shared settings, so the test keeps a copy and restores it at the end for
    // later tests.
    SPreparationSettings& live = SPreparationSettings::Live();
    const SPreparationSettings saved = live;
    live.bDeNoise = true;
    live.iColorSpace = 7;
    SPreparationSettings snapshot = SPreparationSettings::Snapshot();
    EXPECT_TRUE(snapshot.bDeNoise);
    EXPECT_EQ(snapshot.iColorSpace, 7);
    live.iColorSpace = 2;  // later edits do not reach a taken snapshot
    EXPECT_EQ(snapshot.iColorSpace, 7);
    live = saved;
}
