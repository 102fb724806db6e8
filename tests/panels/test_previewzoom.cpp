// Preview arithmetic: zoom and wheel steps, wheel accumulation, fit, label size, scroll
// position and the coordinate mappings. Expected values are worked by hand.
#include "panels/hdrpreviewzoom.h"

#include <gtest/gtest.h>

using namespace HDRPreviewZoom;

struct StepCase
{
    int iFrom;
    int iIn;
    int iOut;
    int iWheelUp;
    int iWheelDown;
};

TEST(PreviewZoom, StepTable)
{
    const StepCase cases[] = {
        // from, zoom in, zoom out, wheel up, wheel down
        {5, 25, 5, 6, 5},          // 5*1.101 = 5.5 -> 5, raised to 6; 5*0.909 = 4 -> kept at 5
        {10, 25, 5, 11, 9},        // 10*0.9090909 = 9.09 -> 9
        {25, 50, 5, 27, 22},       // 25 is a multiple: out gives 0 -> 5
        {100, 125, 75, 110, 90},   // 100*1.101 = 110.1; 100*0.909 = 90.9
        {110, 125, 100, 121, 100}, // 121.1; 110 * 0.9090909f rounds to 100 in single precision
        {125, 150, 100, 137, 113},
        {990, 1000, 975, 1000, 899},
        {1000, 1000, 975, 1000, 909},
    };
    for (const StepCase& c : cases)
    {
        SCOPED_TRACE(c.iFrom);
        EXPECT_EQ(ZoomIn(c.iFrom), c.iIn);
        EXPECT_EQ(ZoomOut(c.iFrom), c.iOut);
        EXPECT_EQ(WheelZoom(c.iFrom, +1), c.iWheelUp);
        EXPECT_EQ(WheelZoom(c.iFrom, -1), c.iWheelDown);
        EXPECT_EQ(WheelZoom(c.iFrom, 0), c.iFrom);
    }
}

TEST(PreviewZoom, WheelAccumulatesToWholeNotches)
{
    struct Case
    {
        int iDelta;
        int iSteps;
        int iRest;
    };
    // One sequence of touchpad and mouse deltas, fed in order.
    const Case sequence[] = {
        {30, 0, 30},    {30, 0, 60},   {30, 0, 90}, {30, 1, 0},   // four quarters make a notch
        {120, 1, 0},                                              // a mouse notch
        {240, 2, 0},                                              // two notches in one event
        {100, 0, 100},  {-40, 0, -40},                            // turning back drops the rest
        {-100, -1, -20}, {-100, -1, 0}, {7, 0, 7}, {0, 0, 7},
    };
    int iRest = 0;
    for (const Case& c : sequence)
    {
        SCOPED_TRACE(c.iDelta);
        EXPECT_EQ(AccumulateWheel(iRest, c.iDelta), c.iSteps);
        EXPECT_EQ(iRest, c.iRest);
    }
}

TEST(PreviewZoom, FitTable)
{
    struct Case
    {
        QSize area;
        QSize pixmap;
        int iZoom;
    };
    const Case cases[] = {
        {{900, 700}, {3000, 2000}, 29},  // 900/700 < 3000/2000: factor 900/3000, 0.3*99 = 29.7
        {{900, 700}, {2000, 3000}, 23},  // factor 700/3000 = 0.2333*99 = 23.1
        {{1000, 500}, {1000, 500}, 99},  // equal ratios: height limits
        {{900, 700}, {100, 50}, 891},    // 9*99
        {{900, 700}, {10, 10}, 1000},    // clamped to the maximum
        {{900, 700}, {30000, 20000}, 5}, // clamped to the minimum
        {{0, 0}, {3000, 2000}, 5},       // an area not laid out yet
        {{900, 700}, {3000, 0}, -1},     // no height: keep the zoom
        {{900, 700}, {0, 2000}, -1},
        {{900, 700}, {-1, -1}, -1},      // no pixmap yet
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(QString("%1x%2 in %3x%4")
                         .arg(c.pixmap.width())
                         .arg(c.pixmap.height())
                         .arg(c.area.width())
                         .arg(c.area.height())
                         .toStdString());
        EXPECT_EQ(FitZoom(c.area, c.pixmap), c.iZoom);
    }
}

TEST(PreviewZoom, LabelSizeAndScroll)
{
    EXPECT_EQ(LabelSize({3000, 2000}, 29), QSize(870, 580));
    EXPECT_EQ(LabelSize({1001, 333}, 33), QSize(330, 109));  // 330.33, 109.89 truncated
    EXPECT_EQ(LabelSize({-1, -1}, 100), QSize(0, 0));
    EXPECT_EQ(LabelSize({40000, 30000}, 1000), QSize(400000, 300000));

    EXPECT_DOUBLE_EQ(RelativeScroll(50, 100), 0.5);
    EXPECT_DOUBLE_EQ(RelativeScroll(0, 0), 0.5);  // nothing to scroll: centred
    EXPECT_DOUBLE_EQ(RelativeScroll(30, 120), 0.25);
    EXPECT_EQ(ScrollValue(400, 0.5), 200);
    EXPECT_EQ(ScrollValue(0, 0.5), 0);
    EXPECT_EQ(ScrollValue(333, 0.25), 83);
}

TEST(PreviewZoom, CoordinateMapping)
{
    QPoint p;
    // Label at 50 %: label pixel (10, 7) is pixmap pixel (20, 14).
    ASSERT_TRUE(LabelToPixmap({10, 7}, {500, 375}, {1000, 750}, p));
    EXPECT_EQ(p, QPoint(20, 14));
    // At 300 %: three label pixels per pixmap pixel.
    ASSERT_TRUE(LabelToPixmap({302, 5}, {300, 225}, {100, 75}, p));
    EXPECT_EQ(p, QPoint(99, 1));  // kept inside the pixmap
    ASSERT_TRUE(LabelToPixmap({-4, 2}, {300, 225}, {100, 75}, p));
    EXPECT_EQ(p, QPoint(0, 0));
    EXPECT_FALSE(LabelToPixmap({1, 1}, {0, 225}, {100, 75}, p));  // label of width 0
    EXPECT_FALSE(LabelToPixmap({1, 1}, {300, 225}, {100, 0}, p));

    // 4000 x 3000 series, 1000 x 750 preview, size mode 1: pixel 0 is file pixel 2.
    EXPECT_EQ(FileCoordinate(0, 4000, 1000, 1), 2);
    EXPECT_EQ(FileCoordinate(999, 4000, 1000, 1), 3998);
    EXPECT_EQ(FileCoordinate(0, 4000, 4000, 2), 1);   // loaded at half size
    EXPECT_EQ(FileCoordinate(10, 4000, 0, 1), 0);     // no working size
}

TEST(PreviewZoom, BrushSizes)
{
    EXPECT_FLOAT_EQ(BrushSeriesSize(4000, 3000, 1.0f), 200.0f);
    EXPECT_FLOAT_EQ(BrushSeriesSize(3000, 4000, 0.5f), 100.0f);
    // 200 series pixels, full-size pixmap shown at 50 %: 100 label pixels.
    EXPECT_FLOAT_EQ(BrushScreenDiameter(4000, 3000, 1.0f, false, 0.25f, {2000, 1500}, {4000, 3000}, 1), 100.0f);
    // Preview mode, preview at a quarter, shown at 200 %: 200 * 0.25 * 2 = 100.
    EXPECT_FLOAT_EQ(BrushScreenDiameter(4000, 3000, 1.0f, true, 0.25f, {2000, 1500}, {1000, 750}, 1), 100.0f);
    EXPECT_FLOAT_EQ(BrushScreenDiameter(4000, 3000, 1.0f, true, 0.25f, {0, 0}, {1000, 750}, 1), 0.0f);
}

TEST(PreviewZoom, MagnifierBlock)
{
    struct Case
    {
        QPoint p;
        QSize pixmap;
        QPoint origin;
    };
    const Case cases[] = {
        {{50, 40}, {100, 80}, {47, 37}},  // well inside: centred on the pixel
        {{0, 0}, {100, 80}, {0, 0}},      // corner: block kept inside
        {{99, 79}, {100, 80}, {93, 73}},
        {{3, 3}, {7, 7}, {0, 0}},         // exactly 7: the only block there is
        {{6, 0}, {7, 7}, {0, 0}},
        {{0, 0}, {3, 2}, {-3, -3}},       // under 7: centred on the pixel, cells beyond stay empty
        {{2, 1}, {3, 2}, {-1, -2}},
        {{5, 5}, {1, 1}, {-3, -3}},
        {{0, 0}, {0, 0}, {-3, -3}},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.pixmap.width());
        EXPECT_EQ(MagnifierOrigin(c.p, c.pixmap), c.origin);
    }
}

TEST(PreviewZoom, NavigatorPart)
{
    // A label twice as wide as the viewport, scrolled fully left: the left half.
    EXPECT_EQ(NavigatorVisiblePart({0, 0}, {800, 600}, {1600, 600}, {280, 105}), QRect(0, 0, 140, 105));
    // Scrolled fully right.
    EXPECT_EQ(NavigatorVisiblePart({800, 0}, {1600, 600}, {1600, 600}, {280, 105}), QRect(140, 0, 140, 105));
    // A label narrower than the viewport (negative top-left): the whole width.
    EXPECT_EQ(NavigatorVisiblePart({-100, 0}, {700, 300}, {500, 600}, {100, 120}), QRect(0, 0, 100, 60));
    EXPECT_TRUE(NavigatorVisiblePart({0, 0}, {10, 10}, {0, 0}, {10, 10}).isNull());
}
