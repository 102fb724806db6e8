// Control painters on small boxes: every expected pixel is worked by hand from the drawing
// rules (or, for the temperature strip, from a double-precision temperature reference).
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstring>
#include <vector>

#include "calc/KQ_painters.h"
#include "calc/KQ_statistics.h"
#include "testutil.h"

namespace {

class PainterTest : public ::testing::Test {
protected:
    // The library is initialised once for the whole suite, not once per test, so each test shares
    // that state.
    static void SetUpTestSuite() { kqtest::InitLibrary(); }
    // Each test starts with the luminance-conversion setting at 1, so a test that changes it
    // cannot alter the expectations of the next.
    void SetUp() override { KQ_UI_SetLuminanzConv(1); }
};

// Reads channel c of pixel (x, y) from an interleaved three-channel buffer whose rows are pitch
// pixels long; for example, pitch 10 at (9, 9) channel 2 is index (9 * 10 + 9) * 3 + 2 = 299.
uint16_t Px(const std::vector<uint16_t>& pic, int pitch, int x, int y, int c = 0) { return pic[((size_t)y * pitch + x) * 3 + c]; }

TEST_F(PainterTest, PointIsClampedAndClipped)
{
    // At (0, 0) with half size 4 the square is centred on (1, 1): -3..5, clipped to 0..5.
    std::vector<uint16_t> pic(10 * 10 * 3, 7);
    KQ_paintPoint(0, 0, 10, 10, 10, 4, pic.data());
    for (int y = 0; y < 10; ++y)
        for (int x = 0; x < 10; ++x) {
            // Rows and columns beyond 5 keep the fill of 7. Row 5 and column 5 are the only
            // visible outline, at 0x3FFF, because the edges at -3 are clipped away. The rest is
            // full white.
            uint16_t expect = x > 5 || y > 5 ? 7 : (x == 5 || y == 5) ? 0x3FFF : 0xFFFF;
            for (int c = 0; c < 3; ++c) ASSERT_EQ(Px(pic, 10, x, y, c), expect) << x << "," << y;
        }
    KQ_paintPixel(9, 9, 10, 10, 10, pic.data(), 1, 2, 3);
    // x = 10 equals the width, so it is the first column outside the picture.
    KQ_paintPixel(10, 9, 10, 10, 10, pic.data(), 4, 4, 4);  // outside: ignored
    EXPECT_EQ(Px(pic, 10, 9, 9, 2), 3);
    // The pixel above (9, 9) lies right of the square and keeps its fill, so paintPixel touched
    // one pixel only.
    EXPECT_EQ(Px(pic, 10, 9, 8, 0), 7);
}

TEST_F(PainterTest, GridWithFourDivisions)
{
    std::vector<uint16_t> pic(101 * 101 * 3, 0);
    // Four divisions of 101 pixels put lines every 25 pixels, at 0, 25, 50, 75 and 100.
    KQ_UI_paintGrid(pic.data(), 101, 101, 101, 4);
    for (int y = 0; y < 101; ++y)
        for (int x = 0; x < 101; ++x) {
            // Grid lines are dotted. (25, 4) is on, but (25, 3) is off, because the column matches
            // and the row is odd.
            bool on = (y % 25 == 0 && x % 2 == 0) || (x % 25 == 0 && y % 2 == 0);
            ASSERT_EQ(Px(pic, 101, x, y), on ? 0xBFFF : 0) << x << "," << y;
        }
    std::vector<uint16_t> none(4 * 4 * 3, 0);
    // A negative division count draws nothing and leaves the buffer all zero.
    KQ_UI_paintGrid(none.data(), 4, 4, 4, -1);
    for (uint16_t v : none) EXPECT_EQ(v, 0);
}

TEST_F(PainterTest, GradationCurveFlatAndCurved)
{
    // The width of 60 sits inside a pitch of 64, so columns 60..63 show whether drawing stays
    // within the width.
    const int w = 60, h = 40, pitch = 64;
    // Flat at 0.5: rows 19..21 of every column, markers at x = 1 (clamped from 0), 12, 24,
    // 36, 48, 58 (clamped from 60) on row 20; grid rows 39, 31, 23, 15, 7, 0.
    const float flat[12] = {0, 0.5f, 0.2f, 0.5f, 0.4f, 0.5f, 0.6f, 0.5f, 0.8f, 0.5f, 1, 0.5f};
    std::vector<uint16_t> pic((size_t)pitch * h * 3, 0);
    ASSERT_EQ(KQ_UI_paintGradationsSpline(pic.data(), w, h, pitch, flat), KQ_OK);
    for (int y = 0; y < h; ++y) {
        // Column 6 lies more than 4 pixels from the markers at 1 and 12, so only the curve rows
        // and the grid rows appear in it.
        uint16_t expect = (y >= 19 && y <= 21) ? 52000 : (y == 23 || y == 31 || y == 15 || y == 7 || y == 39 || y == 0) ? 0xBFFF : 0;
        ASSERT_EQ(Px(pic, pitch, 6, y), expect) << y;
    }
    EXPECT_EQ(Px(pic, pitch, 12, 20), 0xFFFF);  // marker centre
    // x = 8 is 4 pixels left of the marker centre at 12, which puts it on the marker's outline.
    EXPECT_EQ(Px(pic, pitch, 8, 20), 0x3FFF);   // marker outline
    EXPECT_EQ(Px(pic, pitch, 61, 20), 0);       // beyond the width, inside the pitch

    // A real curve: the three rows around h - (int)(v h) in every column clear of markers.
    const float knots[12] = {0, 0.1f, 0.2f, 0.3f, 0.4f, 0.2f, 0.6f, 0.8f, 0.8f, 0.6f, 1, 0.9f};
    std::fill(pic.begin(), pic.end(), 0);
    ASSERT_EQ(KQ_UI_paintGradationsSpline(pic.data(), w, h, pitch, knots), KQ_OK);
    const int centres[6] = {1, 12, 24, 36, 48, 58};
    for (int i = 0; i < w; ++i) {
        bool nearMarker = false;
        // Columns within 4 pixels of a knot's marker are skipped, because the marker square paints
        // over the curve there.
        for (int c : centres) nearMarker |= std::abs(i - c) <= 4;
        if (nearMarker) continue;
        // The knots are passed as six x values followed by six y values, taken from the (x, y)
        // pairs above.
        float v = KQ_cubicSpline((float)i / w, 0, 0.2f, 0.4f, 0.6f, 0.8f, 1, 0.1f, 0.3f, 0.2f, 0.8f, 0.6f, 0.9f);
        int y = h - (int)(v * h);
        // Clamping keeps the expected rows inside 0..h-1 when the curve runs along the top or
        // bottom edge.
        for (int r = y - 1; r <= y + 1; ++r) EXPECT_EQ(Px(pic, pitch, i, std::clamp(r, 0, h - 1)), 52000) << i;
    }
    // A null picture buffer is rejected with KQ_ERR_NOBUFFER.
    EXPECT_EQ(KQ_UI_paintGradationsSpline(nullptr, w, h, pitch, knots), KQ_ERR_NOBUFFER);
}

TEST_F(PainterTest, LatitudeExponentAreaHandWorked)
{
    // 8 x 8, exponent 2: column i starts at (int)((1 - (i/8)^2) * 8) = 8, 7, 7, 6, 6, 4, 3, 1.
    const int top[8] = {8, 7, 7, 6, 6, 4, 3, 1};
    // The grey of column i is i/8 of full scale, truncated. For example, 255 * 3 / 8 = 95.6
    // becomes 95, and 65535 * 3 / 8 = 24575.6 becomes 24575.
    const unsigned grey8[8] = {0, 31, 63, 95, 127, 159, 191, 223};
    const uint16_t grey16[8] = {0, 8191, 16383, 24575, 32767, 40959, 49151, 57343};
    // The ARGB buffer has a pitch of 9 for a width of 8, so column 8 is padding that must stay
    // zero.
    std::vector<unsigned int> img(9 * 8, 0);
    ASSERT_EQ(KQ_UI_argb_paintOptimizeLatitudeExponent(img.data(), 8, 8, 9, 2.0f), KQ_OK);
    // The 16-bit picture is prefilled with 0x1111 so that unpainted pixels show as untouched. The
    // ARGB variant instead paints them with the background 0xFF2E2E2E.
    std::vector<uint16_t> pic(8 * 8 * 3, 0x1111);
    ASSERT_EQ(KQ_UI_paintOptimizeLatitudeExponent(pic.data(), 8, 8, 8, 2.0f), KQ_OK);
    for (int y = 0; y < 8; ++y) {
        for (int i = 0; i < 8; ++i) {
            bool in = y >= top[i];
            // Multiplying by 0x010101 copies the grey byte into red, green and blue, under an
            // opaque alpha.
            EXPECT_EQ(img[y * 9 + i], in ? 0xFF000000u + grey8[i] * 0x010101u : 0xFF2E2E2Eu) << i << "," << y;
            EXPECT_EQ(Px(pic, 8, i, y), in ? grey16[i] : 0x1111) << i << "," << y;
        }
        EXPECT_EQ(img[y * 9 + 8], 0u);  // pitch padding
    }
    EXPECT_EQ(KQ_UI_argb_paintOptimizeLatitudeExponent(nullptr, 8, 8, 8, 2.0f), KQ_ERR_NOBUFFER);
    EXPECT_EQ(KQ_UI_paintOptimizeLatitudeExponent(nullptr, 8, 8, 8, 2.0f), KQ_ERR_NOBUFFER);
}

TEST_F(PainterTest, SuperquadricDiamond)
{
    // Exponent 2 turns the outline into a diamond: row i has half-width 8 - |i - 8|.
    std::vector<unsigned int> img(16 * 16, 0);
    ASSERT_EQ(KQ_UI_argb_paintSuperquadricKernel(img.data(), 16, 16, 16, 2.0f), KQ_OK);
    std::vector<uint16_t> pic(16 * 16 * 3, 0x1111);
    ASSERT_EQ(KQ_UI_paintSuperquadricKernel(pic.data(), 16, 16, 16, 2.0f), KQ_OK);
    for (int i = 0; i < 16; ++i)
        for (int x = 0; x < 16; ++x) {
            // Row 8 has half-width 8 and covers x = 0..15, while row 0 has half-width 0 and is
            // empty.
            int hw = 8 - std::abs(i - 8);
            bool shape = x >= 8 - hw && x < 8 + hw;
            // Only the ARGB variant also draws white axes: column 8, and row 8 up to x = 14. The
            // 16-bit picture shows the shape alone.
            bool axis = x == 8 || (i == 8 && x <= 14);
            ASSERT_EQ(img[i * 16 + x], shape || axis ? 0xFFFFFFFFu : 0xFF2E2E2Eu) << x << "," << i;
            ASSERT_EQ(Px(pic, 16, x, i), shape ? 0xFFFF : 0x1111) << x << "," << i;
        }
}

TEST_F(PainterTest, ColourCirclePixels)
{
    std::vector<unsigned int> img(80 * 80), grey(80 * 80);
    ASSERT_EQ(KQ_UI_argb_paintColorCircle(img.data(), 80, 80, 80), KQ_OK);
    ASSERT_EQ(KQ_UI_argb_paintColorCircleGreyscale(grey.data(), 80, 80, 80, 0.25f, 0.5f, 0.25f), KQ_OK);
    // The circle is centred at (40, 40); the pixel at (60, 40) corresponds to position (0.75,
    // 0.5).
    EXPECT_EQ(img[40 * 80 + 40], 0xFFFFFFFFu);  // centre white
    EXPECT_EQ(img[0], 0xFF000000u);             // outside black
    // (0.75, 0.5) is (0.375, 0.5, 0.25): bytes 95, 127, 63; grey 0.40625 * 255 = 103.
    EXPECT_EQ(img[40 * 80 + 60], 0xFF5F7F3Fu);
    // 103 is 0x67, repeated in all three channels.
    EXPECT_EQ(grey[40 * 80 + 60], 0xFF676767u);
    EXPECT_EQ(KQ_UI_argb_paintColorCircle(nullptr, 8, 8, 8), KQ_ERR_NOBUFFER);
}

TEST_F(PainterTest, ColourToCirclePosition)
{
    float r, g, b, x, y;
    // A colour made from a position must map back to exactly the same floats, so the checks use
    // exact equality.
    KQ_UI_PostoRGB(&r, &g, &b, 0.75f, 0.5f);
    KQ_UI_RGBtoPos(&x, &y, r, g, b);
    EXPECT_EQ(x, 0.75f);
    EXPECT_EQ(y, 0.5f);
    // Off the coarse grid: found by the fine search.
    KQ_UI_PostoRGB(&r, &g, &b, 193.0f / 256, 0.5f);
    KQ_UI_RGBtoPos(&x, &y, r, g, b);
    // 193 / 256 is 0.75390625, which is exactly representable.
    EXPECT_EQ(x, 0.75390625f);
    EXPECT_EQ(y, 0.5f);
    // All the points lie on the 1/256 grid, so their exact round trip can be checked.
    const int pts[][2] = {{101, 77}, {60, 128}, {200, 150}, {130, 40}, {90, 210}};
    for (auto p : pts) {
        KQ_UI_PostoRGB(&r, &g, &b, p[0] / 256.0f, p[1] / 256.0f);
        KQ_UI_RGBtoPos(&x, &y, r, g, b);
        EXPECT_EQ(x, p[0] / 256.0f) << p[0] << "," << p[1];
        EXPECT_EQ(y, p[1] / 256.0f) << p[0] << "," << p[1];
    }
}

// Each channel comes from a piecewise formula, is clamped to 0..255, normalised and then squared.
// At 1000 K, red is 1000^-1.5 * 56100000 + 148 ≈ 1922, which clamps to 255 and gives 1. Green is
// ln(1000) * 100.04 - 623.6 ≈ 67.4, which gives about 0.070.
void RefTemperature(double k, double out[3])
{
    auto gain = [](double v) {
        v = std::min(255.0, std::max(0.0, v)) / 255.0;
        return v * v;
    };
    double a = std::pow(k, -1.5), l = std::log(k);
    out[0] = gain(k >= 800 ? a * 56100000.0 + 148.0 : l * 36.09 - 2204.0);
    out[1] = gain(k > 6500 ? a * 35200000.0 + 184.0 : l * 100.04 - 623.6);
    out[2] = gain(l * 194.18 - 1448.6);
}

TEST_F(PainterTest, ColourTemperatureStrip)
{
    const int w = 100, h = 30;
    struct Case {
        float position;
        int marker;
    };
    // The marker column is the position times the width, truncated. For example, 5500 / 15500 *
    // 100 = 35.5 gives column 35.
    for (Case c : {Case{0.0f, 0}, Case{1.0f, 99}, Case{(6500.0f - 1000.0f) / 15500.0f, 35}, Case{1e12f, 0}}) {
        SCOPED_TRACE(c.position);
        std::vector<unsigned int> img((size_t)w * h, 0);
        float k = KQ_UI_paintColorTemperatur(img.data(), w, h, w, 1000, 16500, c.position);
        EXPECT_FLOAT_EQ(k, 1000 + 15500 * c.position);
        for (int i = 0; i < w; ++i) {
            double col[3];
            // Column i stands for 1000 + i / 100 * 15500 K, so column 35 is 6425 K.
            RefTemperature(1000.0 + i / 100.0 * 15500.0, col);
            for (double& v : col) {
                // The marker column is inverted. Its two left neighbours are averaged with 0.7 and
                // its two right neighbours with 0.3.
                if (i == c.marker) v = 1 - v;
                else if (i == c.marker - 1 || i == c.marker - 2) v = (0.7 + v) / 2;
                else if (i == c.marker + 1 || i == c.marker + 2) v = (0.3 + v) / 2;
            }
            unsigned int px = img[i];
            int got[3] = {(int)(px >> 16) & 255, (int)(px >> 8) & 255, (int)px & 255};
            // A tolerance of one step allows for the painter's single-precision arithmetic against
            // the double reference.
            for (int ch = 0; ch < 3; ++ch) EXPECT_NEAR(got[ch], std::floor(255 * col[ch]), 1.0) << i << " ch " << ch;
            EXPECT_EQ(px >> 24, 0xFFu);
            // Every row repeats row 0, so the strip varies only along x.
            for (int y = 1; y < h; ++y) ASSERT_EQ(img[(size_t)y * w + i], px);
        }
    }
    // The RAW window's 6500 K marker returns 6500.
    std::vector<unsigned int> img((size_t)w * h);
    EXPECT_FLOAT_EQ(KQ_UI_paintColorTemperatur(img.data(), w, h, w, 1000, 16500, 5500.0f / 15500.0f), 6500.0f);
    // A null image returns -2.0f instead of a temperature.
    EXPECT_EQ(KQ_UI_paintColorTemperatur(nullptr, w, h, w, 1000, 16500, 0.5f), -2.0f);
}

// ---------------------------------------------------------------------------
// Position box

struct BoxRun {
    std::vector<unsigned int> img;
    int rc;
};

// The output is prefilled with the sentinel 0x12345678 so that any pixel the painter skips stays
// visible. A source picture is passed only when one is given.
BoxRun RunBox(int w, int h, const float* values, bool fill, uint16_t fr, uint16_t fg, uint16_t fb, int picture,
              int marker, int line, int triangle, int curve, int colour, int style,
              const std::vector<uint16_t>* source = nullptr, int sw = 0, int sh = 0)
{
    BoxRun r;
    r.img.assign((size_t)w * h, 0x12345678u);
    r.rc = KQ_UI_positionBox(sw, sh, source ? source->data() : nullptr, w, h, r.img.data(), values, fr, fg, fb, fill,
                             picture, marker, line, triangle, curve, colour, style);
    return r;
}

TEST_F(PainterTest, PositionBoxCrossMarker)
{
    const float values[2] = {0.5f, 0.5f};
    // Fill is on with black, and marker mode is 1 with style 0.
    auto r = RunBox(100, 100, values, true, 0, 0, 0, 0, 1, 0, 0, 0, 0, 0);
    ASSERT_EQ(r.rc, KQ_OK);
    auto at = [&](int x, int y) { return r.img[(size_t)y * 100 + x]; };
    // Grid rows 99, 74, 49, 24, 0 and columns 0, 24, 49, 74, 99; cross rows/columns 42..57;
    // marker square 46..54.
    EXPECT_EQ(at(50, 43), 0xFFFFFFFFu);
    EXPECT_EQ(at(50, 57), 0xFFFFFFFFu);
    // (50, 58) lies just past the end of the cross, so it shows the black fill.
    EXPECT_EQ(at(50, 58), 0xFF000000u);
    EXPECT_EQ(at(43, 50), 0xFFFFFFFFu);
    EXPECT_EQ(at(46, 46), 0xFF3F3F3Fu);
    EXPECT_EQ(at(47, 47), 0xFFFFFFFFu);
    // Grid column 24 is dotted: row 10 is on and row 11 is off. Row 49 behaves the same way.
    EXPECT_EQ(at(24, 10), 0xFFBFBFBFu);
    EXPECT_EQ(at(24, 11), 0xFF000000u);
    EXPECT_EQ(at(10, 49), 0xFFBFBFBFu);
    EXPECT_EQ(at(10, 50), 0xFF000000u);
}

TEST_F(PainterTest, PositionBoxRayMarker)
{
    const float values[2] = {0.5f, 0.5f};
    auto r = RunBox(100, 100, values, true, 0xFFFF, 0xFFFF, 0xFFFF, 0, 1, 0, 0, 0, 0, 1);
    ASSERT_EQ(r.rc, KQ_OK);
    auto at = [&](int x, int y) { return r.img[(size_t)y * 100 + x]; };
    EXPECT_EQ(at(50, 55), 0xFFFFFF00u);  // the downward ray (a = 0) is also a yellow one
    EXPECT_EQ(at(54, 56), 0xFF000000u);  // on the black ray at 6 pi / 32 only
    EXPECT_EQ(at(50, 59), 0xFFFFFFFFu);  // ray ends are not drawn
    EXPECT_EQ(at(80, 80), 0xFFFFFFFFu);
}

TEST_F(PainterTest, PositionBoxLineThroughTwoPoints)
{
    // A = (20, 30), B = (80, 30): the thick line spans the whole box on rows 29..31.
    const float values[4] = {0.2f, 0.5f, 0.8f, 0.5f};
    auto r = RunBox(100, 60, values, false, 0, 0, 0, 0, 0, 1, 0, 0, 0, 0);
    ASSERT_EQ(r.rc, KQ_OK);
    for (int x : {0, 5, 30, 60, 99})
        for (int y = 29; y <= 31; ++y) EXPECT_EQ(r.img[(size_t)y * 100 + x], 0xFFCBCBCBu) << x << "," << y;
    // Without fill, the background is opaque black.
    EXPECT_EQ(r.img[32 * 100 + 5], 0xFF000000u);
    EXPECT_EQ(r.img[30 * 100 + 20], 0xFFFFFFFFu);  // marker centre

    // Two equal points have no direction: markers only, no line and no garbage.
    const float same[4] = {0.5f, 0.5f, 0.5f, 0.5f};
    auto s = RunBox(100, 60, same, false, 0, 0, 0, 0, 0, 1, 0, 0, 0, 0);
    ASSERT_EQ(s.rc, KQ_OK);
    EXPECT_EQ(s.img[30 * 100 + 5], 0xFF000000u);
    EXPECT_EQ(s.img[30 * 100 + 50], 0xFFFFFFFFu);
    int lineGrey = 0;
    // Counts every pixel in the line's grey; any count above zero means a line was drawn.
    for (unsigned int v : s.img) lineGrey += v == 0xFFCBCBCBu;
    EXPECT_EQ(lineGrey, 0);
}

TEST_F(PainterTest, PositionBoxTriangle)
{
    // In pixels, the points are (10, 10), (90, 10) and (50, 90).
    const float values[6] = {0.1f, 0.1f, 0.9f, 0.1f, 0.5f, 0.9f};
    auto r = RunBox(100, 100, values, false, 0, 0, 0, 0, 0, 0, 1, 0, 0, 0);
    ASSERT_EQ(r.rc, KQ_OK);
    EXPECT_EQ(r.img[10 * 100 + 30], 0xFFCBCBCBu);  // on the top edge (10,10)-(90,10)
    EXPECT_EQ(r.img[10 * 100 + 10], 0xFFFFFFFFu);  // marker
    EXPECT_EQ(r.img[50 * 100 + 50], 0xFF000000u);  // inside, not filled
}

TEST_F(PainterTest, PositionBoxCurveUsesItsOwnBuffers)
{
    // Flat curve at 0.25 over a grey fill: every pixel becomes (int)(0.25 * 32767) = 8191,
    // high byte 0x1F; the curve itself sits on rows 74..76.
    const float values[12] = {0, 0.25f, 0.2f, 0.25f, 0.4f, 0.25f, 0.6f, 0.25f, 0.8f, 0.25f, 1, 0.25f};
    // KQ_temp_table and the scratch block from KQ_UpdateBuffer are poisoned first. They must come
    // back unchanged, which shows that positionBox keeps the curve in storage of its own.
    for (int i = 0; i < 256; ++i) KQ_temp_table[i] = -7.0f;
    unsigned char* scratch = static_cast<unsigned char*>(KQ_UpdateBuffer(4096));
    ASSERT_NE(scratch, nullptr);
    std::memset(scratch, 0x5A, 4096);
    // A mid-grey fill of 0x8000 is used with curve mode on.
    auto r = RunBox(100, 100, values, true, 0x8000, 0x8000, 0x8000, 0, 0, 0, 0, 1, 0, 0);
    ASSERT_EQ(r.rc, KQ_OK);
    EXPECT_EQ(r.img[50 * 100 + 30], 0xFF1F1F1Fu);
    EXPECT_EQ(r.img[75 * 100 + 30], 0xFFCBCBCBu);
    EXPECT_EQ(r.img[75 * 100 + 5], 0xFF3F3F3Fu);  // outline of the first knot's marker (centre 1, 75)
    for (int i = 0; i < 256; ++i) ASSERT_EQ(KQ_temp_table[i], -7.0f);
    for (int i = 0; i < 4096; ++i) ASSERT_EQ(scratch[i], 0x5A);
}

TEST_F(PainterTest, PositionBoxColourCorners)
{
    // Picked colour red in the four corner triangles: 496 pixels at the top left (legs of
    // 31), 465 at the top right and bottom left (legs of 30), 435 at the bottom right.
    const float values[5] = {0.5f, 0.5f, 1.0f, 0.0f, 0.0f};
    auto r = RunBox(100, 100, values, false, 0, 0, 0, 0, 0, 0, 0, 0, 1, 0);
    ASSERT_EQ(r.rc, KQ_OK);
    int quadrant[4] = {0, 0, 0, 0}, elsewhere = 0;
    for (int y = 0; y < 100; ++y)
        for (int x = 0; x < 100; ++x) {
            if (r.img[(size_t)y * 100 + x] != 0xFFFF0000u) continue;
            // Quadrant index: 0 is top left, 1 top right, 2 bottom left and 3 bottom right.
            int q = (x >= 50) + 2 * (y >= 50);
            // dx is 0 at column 0 but 1 at column 99, which is why the top left has legs of 31 and
            // the right side legs of 30.
            int dx = x >= 50 ? 100 - x : x, dy = y >= 50 ? 100 - y : y;
            // Pairs with dx + dy ≤ 30 number 31 * 32 / 2 = 496 when both start at 0. There are 30
            // + ... + 1 = 465 when one starts at 1, and 29 * 30 / 2 = 435 when both do.
            if (dx + dy <= 30) ++quadrant[q];
            else ++elsewhere;
        }
    EXPECT_EQ(quadrant[0], 496);
    EXPECT_EQ(quadrant[1], 465);
    EXPECT_EQ(quadrant[2], 465);
    EXPECT_EQ(quadrant[3], 435);
    EXPECT_EQ(elsewhere, 0);
    EXPECT_EQ(r.img[50 * 100 + 50], 0xFFFFFFFFu);  // marker at the centre
    EXPECT_EQ(r.img[50 * 100 + 43], 0xFFFFFFFFu);  // cross
}

TEST_F(PainterTest, PositionBoxPictureAndFailures)
{
    auto src = kqtest::MakeUniform(4, 4, 0x1234, 0x5678, 0x9ABC);
    // A 4 x 4 uniform source is drawn into an 8 x 8 box with picture mode on.
    auto r = RunBox(8, 8, nullptr, false, 0, 0, 0, 1, 0, 0, 0, 0, 0, 0, &src, 4, 4);
    ASSERT_EQ(r.rc, KQ_OK);
    // Each channel's high byte (0x12, 0x56, 0x9A) becomes the ARGB byte, under an opaque alpha.
    for (unsigned int v : r.img) EXPECT_EQ(v, 0xFF12569Au);
    std::vector<unsigned int> untouched(16, 0x12345678u);
    // A null output buffer is rejected even though fill and picture are requested.
    EXPECT_EQ(KQ_UI_positionBox(4, 4, src.data(), 4, 4, nullptr, nullptr, 0, 0, 0, 1, 1, 0, 0, 0, 0, 0, 0),
              KQ_ERR_NOBUFFER);
    // Marker mode with null values is also rejected, and the output must be left exactly as it
    // was.
    EXPECT_EQ(KQ_UI_positionBox(4, 4, src.data(), 4, 4, untouched.data(), nullptr, 0, 0, 0, 0, 0, 1, 0, 0, 0, 0, 0),
              KQ_ERR_NOBUFFER);
    for (unsigned int v : untouched) EXPECT_EQ(v, 0x12345678u);
}

}  // namespace
