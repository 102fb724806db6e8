// Bringing a window onto the screens: a table of restored rectangles (absurd sizes and
// positions, maximised and full-screen states, window frames, a screen that is gone, two
// screens) with their places worked out by hand, and a sweep of hostile rectangles whose
// frames must land inside one screen's free area.

#include "services/screenfit.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <climits>
#include <ostream>

// Readable rectangles in failures.
void PrintTo(const QRect& r, std::ostream* pOut)
{
    *pOut << r.x() << "," << r.y() << " " << r.width() << "x" << r.height();
}

namespace {

// Primary: 1920 x 1080 with a 40-pixel panel at the bottom. Right of it a 1280 x 1024
// screen; or, in the gap rows, a low 1280 x 400 one.
const QRect kPrimary(0, 0, 1920, 1040);
const QRect kRight(1920, 0, 1280, 1024);
const QRect kLow(1920, 0, 1280, 400);
const QMargins kNoFrame(0, 0, 0, 0);
const QMargins kFrame(4, 30, 4, 4);  // borders and a title bar
constexpr Qt::WindowStates kNormal = Qt::WindowNoState;
constexpr Qt::WindowStates kMax = Qt::WindowMaximized;
constexpr Qt::WindowStates kFull = Qt::WindowFullScreen;
constexpr Qt::WindowStates kBoth = Qt::WindowMaximized | Qt::WindowFullScreen;

struct SCase {
    const char* szName;
    QRect client;
    QMargins frame;
    QList<QRect> screens;
    QSize minimum;
    Qt::WindowStates states;
    QRect expected;
};

void PrintTo(const SCase& c, std::ostream* pOut) { *pOut << c.szName; }

const SCase s_Cases[] = {
    {"on the screen stays", QRect(100, 100, 800, 600), kNoFrame, {kPrimary}, QSize(), kNormal,
     QRect(100, 100, 800, 600)},
    {"framed on the screen stays", QRect(100, 100, 800, 600), kFrame, {kPrimary}, QSize(), kNormal,
     QRect(100, 100, 800, 600)},
    {"huge far right", QRect(32672, 0, 32767, 32767), kNoFrame, {kPrimary}, QSize(), kNormal,
     QRect(0, 0, 1920, 1040)},
    {"huge far right, maximised", QRect(32672, 0, 32767, 32767), kNoFrame, {kPrimary}, QSize(), kMax,
     QRect(0, 0, 1920, 1040)},
    {"huge far right, full screen", QRect(32672, 0, 32767, 32767), kNoFrame, {kPrimary}, QSize(), kFull,
     QRect(0, 0, 1920, 1040)},
    {"huge far right, both flags, framed", QRect(32672, 0, 32767, 32767), kFrame, {kPrimary, kRight}, QSize(), kBoth,
     QRect(4, 30, 1912, 1006)},
    {"whole int range", QRect(QPoint(INT_MIN, INT_MIN), QPoint(INT_MAX, INT_MAX)), kNoFrame, {kPrimary}, QSize(),
     kNormal, QRect(0, 0, 1920, 1040)},
    {"whole int range, maximised, framed", QRect(QPoint(INT_MIN, INT_MIN), QPoint(INT_MAX, INT_MAX)), kFrame,
     {kPrimary, kRight}, QSize(), kMax, QRect(4, 30, 1912, 1006)},
    {"far left and above", QRect(-40000, -50000, 640, 480), kNoFrame, {kPrimary}, QSize(), kNormal,
     QRect(0, 0, 640, 480)},
    // The frame must fit too: the client is smaller by it, and moved in by it.
    {"screen-sized client, framed", QRect(0, 0, 1920, 1040), kFrame, {kPrimary}, QSize(), kNormal,
     QRect(4, 30, 1912, 1006)},
    {"framed near the bottom", QRect(1500, 800, 400, 300), kFrame, {kPrimary}, QSize(), kNormal,
     QRect(1500, 736, 400, 300)},
    {"framed title bar above the top", QRect(200, 10, 400, 300), kFrame, {kPrimary}, QSize(), kNormal,
     QRect(200, 30, 400, 300)},
    {"framed right edge", QRect(1700, 100, 300, 200), kFrame, {kPrimary}, QSize(), kNormal,
     QRect(1616, 100, 300, 200)},
    // Saved on a third screen that is gone: onto the primary, keeping the size.
    {"screen that is gone", QRect(5200, 100, 1000, 700), kNoFrame, {kPrimary, kRight}, QSize(), kNormal,
     QRect(920, 100, 1000, 700)},
    {"screen that is gone, maximised", QRect(5200, 100, 1000, 700), kFrame, {kPrimary, kRight}, QSize(), kMax,
     QRect(916, 100, 1000, 700)},
    {"on the second screen stays", QRect(2000, 100, 800, 600), kNoFrame, {kPrimary, kRight}, QSize(), kNormal,
     QRect(2000, 100, 800, 600)},
    {"straddling, centre on the second", QRect(1700, 100, 800, 600), kNoFrame, {kPrimary, kRight}, QSize(), kNormal,
     QRect(1920, 100, 800, 600)},
    // Maximised or full screen with the centre on the second screen: it stays there, and the
    // rectangle it returns to is fitted to that screen, not to the primary.
    {"on the second screen, maximised", QRect(2000, 100, 800, 600), kNoFrame, {kPrimary, kRight}, QSize(), kMax,
     QRect(2000, 100, 800, 600)},
    {"on the second screen, full screen, framed", QRect(2000, 100, 800, 600), kFrame, {kPrimary, kRight}, QSize(),
     kFull, QRect(2000, 100, 800, 600)},
    {"straddling, centre on the second, maximised", QRect(1700, 100, 800, 600), kNoFrame, {kPrimary, kRight}, QSize(),
     kMax, QRect(1920, 100, 800, 600)},
    {"larger than the second screen, maximised, framed", QRect(1900, -100, 1400, 1300), kFrame, {kPrimary, kRight},
     QSize(), kMax, QRect(1924, 30, 1272, 990)},
    {"straddling, centre on the primary", QRect(1500, 100, 800, 600), kNoFrame, {kPrimary, kRight}, QSize(), kNormal,
     QRect(1120, 100, 800, 600)},
    {"taller than the second screen, full screen", QRect(2000, -500, 1200, 2000), kFrame, {kPrimary, kRight}, QSize(),
     kFull, QRect(1996, 30, 1200, 990)},
    // Centre in the gap beside the low screen: a normal window goes where most of it is, a
    // maximised or full-screen one to the primary.
    {"gap, normal, most on the low screen", QRect(1880, 300, 400, 400), kNoFrame, {kPrimary, kLow}, QSize(), kNormal,
     QRect(1920, 0, 400, 400)},
    {"gap, maximised", QRect(1880, 300, 400, 400), kNoFrame, {kPrimary, kLow}, QSize(), kMax,
     QRect(1520, 300, 400, 400)},
    {"gap, full screen", QRect(1880, 300, 400, 400), kNoFrame, {kPrimary, kLow}, QSize(), kFull,
     QRect(1520, 300, 400, 400)},
    {"off both, most on the second", QRect(3000, 900, 800, 600), kNoFrame, {kPrimary, kRight}, QSize(), kNormal,
     QRect(2400, 424, 800, 600)},
    {"off both, maximised", QRect(3000, 900, 800, 600), kNoFrame, {kPrimary, kRight}, QSize(), kMax,
     QRect(1120, 440, 800, 600)},
    // A primary that is not at the origin.
    {"primary left, most on the other", QRect(0, 0, 3000, 3000), kNoFrame, {QRect(-1280, 0, 1280, 1000), kPrimary},
     QSize(), kNormal, QRect(0, 0, 1920, 1040)},
    {"huge, primary left of the origin", QRect(32672, 0, 32767, 32767), kNoFrame, {QRect(-1280, 0, 1280, 1000), kPrimary},
     QSize(), kMax, QRect(-1280, 0, 1280, 1000)},
    // The minimum wins over the screen; the frame then starts at the top left corner. A
    // window is never grown to its minimum here.
    {"minimum larger than the screen", QRect(100, 100, 3000, 1500), kNoFrame, {kPrimary}, QSize(2500, 1200), kNormal,
     QRect(0, 0, 2500, 1200)},
    {"minimum larger, framed", QRect(100, 100, 3000, 1500), kFrame, {kPrimary}, QSize(2500, 1200), kMax,
     QRect(4, 30, 2500, 1200)},
    {"smaller than its minimum stays so", QRect(100, 100, 800, 600), kNoFrame, {kPrimary}, QSize(2500, 1200),
     kNormal, QRect(100, 100, 800, 600)},
    {"empty client becomes 1 x 1", QRect(50, 50, 0, 0), kNoFrame, {kPrimary}, QSize(200, 150), kNormal,
     QRect(50, 50, 1, 1)},
    {"negative size", QRect(QPoint(900, 900), QPoint(100, 100)), kNoFrame, {kPrimary}, QSize(), kNormal,
     QRect(900, 900, 1, 1)},
    {"no screens: unchanged", QRect(32672, 0, 32767, 32767), kFrame, {}, QSize(), kMax,
     QRect(32672, 0, 32767, 32767)},
};

class FitToScreensCase : public ::testing::TestWithParam<SCase> {};

TEST_P(FitToScreensCase, LandsWhereWorkedOut)
{
    const SCase& c = GetParam();
    const QRect got = FitToScreens(c.client, c.frame, c.screens, c.minimum, c.states);
    EXPECT_EQ(got, c.expected);
}

INSTANTIATE_TEST_SUITE_P(Table, FitToScreensCase, ::testing::ValuesIn(s_Cases));

// Every combination of hostile edges, sizes, frames and states: the frame lies inside one
// screen's free area and the client is at least 1 x 1.
TEST(FitToScreens, FrameAlwaysInsideOneScreen)
{
    const int positions[] = {INT_MIN, -50000, -1281, -1, 0, 1919, 1920, 3199, 32672, 1 << 30, INT_MAX};
    const int sizes[] = {INT_MIN, -1, 0, 1, 800, 1919, 32767, 1 << 30, INT_MAX};
    const QMargins frames[] = {kNoFrame, kFrame, QMargins(50, 50, 50, 50), QMargins(-5, -5, -5, -5)};
    const Qt::WindowStates states[] = {kNormal, kMax, kFull, kBoth};
    const QList<QList<QRect>> layouts = {{kPrimary}, {kPrimary, kRight}, {kPrimary, kLow},
                                         {QRect(-1280, -200, 1280, 1000), kPrimary}};
    int iChecked = 0;
    for (const QList<QRect>& screens : layouts)
        for (int x : positions)
            for (int y : {INT_MIN, 0, 700, INT_MAX})
                for (int w : sizes)
                    for (int h : {INT_MIN, 0, 600, INT_MAX})
                        for (const QMargins& m : frames)
                            for (Qt::WindowStates s : states) {
                                // QRect's right and bottom are inclusive; build them without
                                // overflowing int.
                                const qint64 right = std::clamp<qint64>(qint64(x) + w - 1, INT_MIN, INT_MAX);
                                const qint64 bottom = std::clamp<qint64>(qint64(y) + h - 1, INT_MIN, INT_MAX);
                                const QRect client(QPoint(x, y), QPoint(int(right), int(bottom)));
                                const QRect got = FitToScreens(client, m, screens, QSize(), s);
                                const QMargins used(std::max(0, m.left()), std::max(0, m.top()),
                                                    std::max(0, m.right()), std::max(0, m.bottom()));
                                const QRect frame = got.marginsAdded(used);
                                bool bInside = false;
                                for (const QRect& screen : screens) bInside = bInside || screen.contains(frame);
                                ASSERT_TRUE(bInside && got.width() >= 1 && got.height() >= 1)
                                    << "client " << x << "," << y << " " << w << "x" << h << " frame " << m.left()
                                    << " states " << int(s) << " got " << got.x() << "," << got.y() << " "
                                    << got.width() << "x" << got.height();
                                ++iChecked;
                            }
    EXPECT_EQ(iChecked, 4 * 11 * 4 * 9 * 4 * 4 * 4);
}

}  // namespace
