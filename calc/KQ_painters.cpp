// Control painters. 16-bit pictures are interleaved RGB with a pitch in pixels; ARGB images
// are 0xAARRGGBB words. The painters are small and run on the calling thread.
#include "calc/KQ_painters.h"

#include <algorithm>
#include <cmath>
#include <cstring>
#include <new>

#include "calc/KQ_preview.h"
#include "calc/KQ_statistics.h"

namespace {

// Channel values for 16-bit pictures: kWhite is full scale, kOutline about a quarter of it and
// kGrid about three quarters. kBackground is an opaque ARGB word whose three colour bytes are all
// 0x2E.
constexpr unsigned short kWhite = 0xFFFF;
constexpr unsigned short kOutline = 0x3FFF;
constexpr unsigned short kGrid = 0xBFFF;
constexpr unsigned short kCurve = 52000;
constexpr unsigned int kBackground = 0xFF2E2E2Eu;

// Writes one interleaved RGB pixel without a bounds check; callers clip. The offset is computed in
// size_t so that y * pitch cannot overflow int. For example, pitch 100 with x 2 and y 1 gives
// element 306.
inline void Set(unsigned short* picture, int pitch, int x, int y, unsigned short r, unsigned short g, unsigned short b)
{
    unsigned short* p = picture + ((size_t)y * pitch + x) * 3;
    p[0] = r;
    p[1] = g;
    p[2] = b;
}

// Clamps to 0..255 and multiplies by 0x010101 to copy the byte into red, green and blue. For
// example, 300 gives 0xFFFFFFFF and -5 gives 0xFF000000.
inline unsigned int Grey(int g) { return 0xFF000000u + (unsigned)std::clamp(g, 0, 255) * 0x010101u; }

inline unsigned int Argb(float r, float g, float b)
{
    // Truncates 255 v and then clamps, so 0.5 gives 127, and values outside 0..1 saturate at 0 or
    // 255.
    auto byte = [](float v) { return (unsigned)std::clamp((int)(255.0f * v), 0, 255); };
    return 0xFF000000u + (byte(r) << 16) + (byte(g) << 8) + byte(b);
}

// Row where the area under (i / width)^exponent starts in column i, within 0..height.
int LatitudeTop(int i, int width, int height, float exponent)
{
    // Column 0 gives pow(0, e) = 0 for a positive exponent, so t equals height and the column
    // stays empty. With exponent 2, width 100 and height 100, column 50 gives (1 - 0.25) * 100 =
    // 75, so rows 75..99 are filled.
    float t = (1.0f - std::pow((float)i / (float)width, exponent)) * (float)height;
    // A comparison with NaN is false, so this test also catches a NaN from pow.
    if (!(t > 0.0f)) return 0;  // also NaN
    if (t >= (float)height) return height;
    return (int)t;
}

// Half-width of the superquadric in row i: (int)(0.5 w (1 - q^(2/e))^(e/2)), q = |i - h/2| / (h/2).
int SuperquadricHalfWidth(int i, int width, int height, float exponent)
{
    // q is 0 at the middle row and 1 at row 0. Rows where q > 1 make the inner base negative, pow
    // returns NaN, and the half-width falls to 0.
    float half = (float)height * 0.5f;
    float q = std::fabs((float)i - half) / half;
    // With exponent 1 and q = 0.6 this gives sqrt(1 - 0.36) = 0.8, so hw = 0.4 w, a point on a
    // circle. Exponent 2 makes the outline a diamond: d = 1 - q.
    float d = std::pow(1.0f - std::pow(q, 2.0f / exponent), exponent * 0.5f);
    if (!(d > 0.0f)) return 0;
    float hw = 0.5f * (float)width * d;
    return hw >= (float)width ? width : (int)hw;
}

// The cross of the marker style 0: white lines of 8 pixels each way and a marker.
void PaintCross(unsigned short* box, int w, int h, float px, float py)
{
    KQ_lineToBuffer(box, w, h, kWhite, kWhite, kWhite, px, py - 8.0f, px, py + 8.0f);
    KQ_lineToBuffer(box, w, h, kWhite, kWhite, kWhite, px - 8.0f, py, px + 8.0f, py);
    // Half size 4 puts a 9 x 9 square over the crossing. KQ_paintPoint shifts the centre one pixel
    // inward at the edges, so the square can sit slightly off the lines there.
    KQ_paintPoint((int)px, (int)py, w, h, w, 4, box);
}

}  // namespace

extern "C" {

// The centre is clamped into 1..width-2 and 1..height-2 before drawing. Each pixel of the square
// is then clipped on its own, so a square at an edge is cut off rather than moved fully inside.
// With halfSize 4 the outline ring has 32 pixels.
void KQ_paintPoint(int x, int y, int width, int height, int pitch, int halfSize, unsigned short* picture)
{
    if (!picture) return;
    x = std::min(std::max(x, 1), width - 2);
    y = std::min(std::max(y, 1), height - 2);
    for (int yy = y - halfSize; yy <= y + halfSize; ++yy) {
        if (yy < 0 || yy >= height) continue;
        for (int xx = x - halfSize; xx <= x + halfSize; ++xx) {
            if (xx < 0 || xx >= width) continue;
            bool outline = yy == y - halfSize || yy == y + halfSize || xx == x - halfSize || xx == x + halfSize;
            unsigned short v = outline ? kOutline : kWhite;
            Set(picture, pitch, xx, yy, v, v, v);
        }
    }
}

void KQ_paintPixel(int x, int y, int width, int height, int pitch, unsigned short* picture, unsigned short red,
                   unsigned short green, unsigned short blue)
{
    // Pixels outside width x height and a null picture are ignored without an error.
    if (!picture || x < 0 || y < 0 || x >= width || y >= height) return;
    Set(picture, pitch, x, y, red, green, blue);
}

void KQ_UI_paintGrid(unsigned short* picture, int width, int height, int pitch, int divisions)
{
    if (!picture || divisions < 0 || width <= 0 || height <= 0) return;
    // With 0 divisions only the first lines exist (bottom row, left column).
    const float div = divisions > 0 ? (float)divisions : 1.0f;
    for (int i = 0; i <= divisions; ++i) {
        // Rows are counted up from the bottom. With height 101 and 5 divisions the rows are 100,
        // 80, 60, 40, 20 and 0.
        int row = (int)((float)(height - 1) - (float)i * (float)(height - 1) / div);
        if (row < 0 || row >= height) continue;
        // Only every second pixel is set, which makes the lines dotted.
        for (int x = 0; x < width; x += 2) Set(picture, pitch, x, row, kGrid, kGrid, kGrid);
    }
    for (int j = 0; j <= divisions; ++j) {
        // Columns run left to right. With width 101 and 5 divisions they are 0, 20, ..., 100.
        int col = (int)((float)j * (float)(width - 1) / div);
        if (col < 0 || col >= width) continue;
        for (int y = 0; y < height; y += 2) Set(picture, pitch, col, y, kGrid, kGrid, kGrid);
    }
}

int KQ_UI_paintGradationsSpline(unsigned short* picture, int width, int height, int pitch, const float* knots)
{
    // A missing buffer is an error, but an empty size is not: it returns KQ_OK with nothing drawn.
    if (!picture || !knots) return KQ_ERR_NOBUFFER;
    if (width <= 0 || height <= 0) return KQ_OK;
    const float* k = knots;
    KQ_UI_paintGrid(picture, width, height, pitch, 5);
    for (int i = 0; i < width; ++i) {
        // The knots are interleaved x, y pairs. They are passed as the six x values followed by
        // the six y values, and the curve is sampled at i / width, so the last column stays below
        // x = 1.
        float v = KQ_cubicSpline((float)i / (float)width, k[0], k[2], k[4], k[6], k[8], k[10], k[1], k[3], k[5], k[7],
                                 k[9], k[11]);
        // The y axis is flipped so that value 0 is at the bottom. v = 0 gives row height, which
        // the clamp below moves to height - 1.
        int y = height - (int)(v * (float)height);
        // The curve is three pixels thick. Rows outside the picture are clamped onto the edge
        // rather than skipped.
        for (int r = y - 1; r <= y + 1; ++r) {
            int row = std::min(std::max(r, 0), height - 1);
            Set(picture, pitch, i, row, kCurve, kCurve, kCurve);
        }
    }
    // Each knot gets a 9 x 9 marker at its scaled position, flipped the same way as the curve.
    for (int n = 0; n < 6; ++n)
        KQ_paintPoint((int)((float)width * k[2 * n]), height - (int)((float)height * k[2 * n + 1]), width, height, pitch,
                      4, picture);
    return KQ_OK;
}

int KQ_UI_positionBox(int sourceWidth, int sourceHeight, const unsigned short* source, int width, int height,
                      unsigned int* argb, const float* values, unsigned short fillRed, unsigned short fillGreen,
                      unsigned short fillBlue, int fill, int showPicture, int showMarker, int showLine,
                      int showTriangle, int showCurve, int showColour, int markerStyle)
{
    if (!argb) return KQ_ERR_NOBUFFER;
    // values is needed only by the parts that read it. A box with just fill or picture may pass
    // null.
    if (!values && (showMarker || showLine || showTriangle || showCurve || showColour)) return KQ_ERR_NOBUFFER;
    if (width <= 0 || height <= 0) return KQ_OK;
    const int w = width, h = height;
    // A work picture of its own: the library's scratch buffer and curve table belong to the
    // pixel operation that may be running while the picker repaints.
    const size_t n = (size_t)w * h * 3;
    unsigned short* box = new (std::nothrow) unsigned short[n];
    if (!box) return KQ_ERR_NOBUFFER;
    // With fill off, the box starts black.
    std::memset(box, 0, n * sizeof(unsigned short));

    // The layers are painted in a fixed order: fill, picture, marker, line, triangle, curve and
    // colour. Each later layer overwrites the earlier ones.
    if (fill)
        for (size_t i = 0; i < n; i += 3) {
            box[i] = fillRed;
            box[i + 1] = fillGreen;
            box[i + 2] = fillBlue;
        }
    if (showPicture && source && sourceWidth > 0 && sourceHeight > 0)
        KQ_UI_zoomPreviewPicture(source, box, (float)w, (float)h, (float)w, (float)sourceWidth, (float)sourceHeight, 0, 0,
                                 (float)sourceWidth, (float)sourceHeight);
    if (showMarker) {
        KQ_UI_paintGrid(box, w, h, w, 4);
        // values[0] and values[1] are fractions of the box. For example, 0.5 and 0.25 in a 200 x
        // 100 box give the point (100, 25).
        const float px = (float)w * values[0], py = (float)h * values[1];
        if (markerStyle == 0) {
            PaintCross(box, w, h, px, py);
        } else if (markerStyle == 1) {
            // Style 1 draws 64 black spokes of radius 9, then 16 spokes with full red and green
            // and no blue over them. Any other style draws only the grid.
            const float pi = 3.14159265f;
            for (int k = 0; k < 64; ++k) {
                float a = (float)k * pi / 32.0f;
                KQ_lineToBuffer(box, w, h, 0, 0, 0, px + (float)(int)(9.0f * std::sin(a)),
                                py + (float)(int)(9.0f * std::cos(a)), px, py);
            }
            for (int k = 0; k < 16; ++k) {
                float a = (float)k * pi / 8.0f;
                KQ_lineToBuffer(box, w, h, kWhite, kWhite, 0, px + (float)(int)(9.0f * std::sin(a)),
                                py + (float)(int)(9.0f * std::cos(a)), px, py);
            }
        }
    }
    if (showLine) {
        KQ_UI_paintGrid(box, w, h, w, 4);
        const float ax = (float)w * values[0], ay = (float)h * values[1];
        const float bx = (float)w * values[2], by = (float)h * values[3];
        const float dx = bx - ax, dy = by - ay;
        const float len = std::sqrt(dx * dx + dy * dy);
        // Two equal points give no direction: only their markers are drawn.
        if (len > 0.0f) {
            // The line is stretched 1000 pixels beyond each point along its direction, so it runs
            // across the box. Pixels outside the box are dropped by the line drawer.
            const float ex = dx * 1000.0f / len, ey = dy * 1000.0f / len;
            KQ_lineToBuffer3x3(box, w, h, kCurve, kCurve, kCurve, ax - ex, ay - ey, bx + ex, by + ey);
        }
        KQ_paintPoint((int)ax, (int)ay, w, h, w, 4, box);
        KQ_paintPoint((int)bx, (int)by, w, h, w, 4, box);
    }
    if (showTriangle) {
        float px[3], py[3];
        for (int k = 0; k < 3; ++k) {
            px[k] = (float)w * values[2 * k];
            py[k] = (float)h * values[2 * k + 1];
        }
        for (int k = 0; k < 3; ++k) {
            // Each edge joins point k to point (k + 1) % 3, which closes the triangle from point 2
            // back to point 0.
            int m = (k + 1) % 3;
            KQ_lineToBuffer(box, w, h, kCurve, kCurve, kCurve, px[k], py[k], px[m], py[m]);
        }
        for (int k = 0; k < 3; ++k) KQ_paintPoint((int)px[k], (int)py[k], w, h, w, 4, box);
    }
    if (showCurve) {
        const float* v = values;
        float table[256];
        // The table samples the spline over 0..1 at 256 steps, so it can be indexed by an 8-bit
        // luminance.
        for (int i = 0; i < 256; ++i)
            table[i] = KQ_cubicSpline((float)i / 255.0f, v[0], v[2], v[4], v[6], v[8], v[10], v[1], v[3], v[5], v[7],
                                      v[9], v[11]);
        float lr, lg, lb;
        KQ_UI_GetLuminanzConvRGB(&lr, &lg, &lb);
        // The luminance weights are converted to 14-bit fixed point. The weighted sum of 16-bit
        // channels shifted right by 22 (14 + 8) gives an 8-bit index. For example, grey 0x8000
        // with weights summing to 1 gives 128.
        const long long wr = (int)(lr * 16384.0f), wg = (int)(lg * 16384.0f), wb = (int)(lb * 16384.0f);
        for (size_t i = 0; i < n; i += 3) {
            long long index = (wg * box[i + 1] + wr * box[i] + wb * box[i + 2]) >> 22;
            // The index is clamped because weights summing above 1 could push it past 255.
            index = std::min<long long>(std::max<long long>(index, 0), 255);
            // Table value 1.0 maps to 32767.
            unsigned short g = (unsigned short)(int)(table[index] * 32767.0f);
            box[i] = box[i + 1] = box[i + 2] = g;
        }
        // The curve and its knot markers are drawn over the greyed box.
        KQ_UI_paintGradationsSpline(box, w, h, w, values);
    }
    if (showColour) {
        // The 80 x 80 colour circle picture is scaled over the whole box.
        KQ_UI_zoomPreviewPicture(KQ_pic_colorcicle, box, (float)w, (float)h, (float)w, 80.0f, 80.0f, 0, 0, 80.0f, 80.0f);
        const unsigned short cr = (unsigned short)(int)(65535.0f * values[2]);
        const unsigned short cg = (unsigned short)(int)(65535.0f * values[3]);
        const unsigned short cb = (unsigned short)(int)(65535.0f * values[4]);
        // The corner points lie on or just past the box's edges, so only the part of each diamond
        // (|dx| + |dy| <= 30) inside the box is drawn, roughly a quarter at each corner.
        const int corners[4][2] = {{0, 0}, {w, 0}, {0, h}, {w, h}};
        for (const auto& c : corners)
            for (int dy = -30; dy <= 30; ++dy)
                for (int dx = -30 + std::abs(dy); dx <= 30 - std::abs(dy); ++dx) {
                    int x = c[0] + dx, y = c[1] + dy;
                    if (x >= 0 && y >= 0 && x < w && y < h) Set(box, w, x, y, cr, cg, cb);
                }
        PaintCross(box, w, h, (float)w * values[0], (float)h * values[1]);
    }
    // Each 16-bit channel keeps its high byte. For example, 0xABCD becomes 0xAB.
    for (size_t i = 0, p = 0; i < n; i += 3, ++p)
        argb[p] = 0xFF000000u | (unsigned)(box[i] >> 8) << 16 | (unsigned)(box[i + 1] >> 8) << 8 | (box[i + 2] >> 8);
    delete[] box;
    return KQ_OK;
}

int KQ_UI_argb_paintOptimizeLatitudeExponent(unsigned int* argb, int width, int height, int pitch, float exponent)
{
    if (!argb) return KQ_ERR_NOBUFFER;
    // Every pixel is first set to the background. The pitch may exceed width, and the gap pixels
    // are left alone.
    for (int y = 0; y < height; ++y)
        for (int x = 0; x < width; ++x) argb[(size_t)y * pitch + x] = kBackground;
    for (int i = 0; i < width; ++i) {
        // The grey ramps from 0 in column 0 toward 255 at the right edge.
        unsigned int g = Grey((int)((float)i / (float)width * 255.0f));
        for (int y = LatitudeTop(i, width, height, exponent); y < height; ++y) argb[(size_t)y * pitch + i] = g;
    }
    return KQ_OK;
}

// Unlike the ARGB form, this one paints no background. Only the area under the curve is written.
int KQ_UI_paintOptimizeLatitudeExponent(unsigned short* picture, int width, int height, int pitch, float exponent)
{
    if (!picture) return KQ_ERR_NOBUFFER;
    for (int i = 0; i < width; ++i) {
        unsigned short g = (unsigned short)(int)((float)i / (float)width * 65535.0f);
        for (int y = LatitudeTop(i, width, height, exponent); y < height; ++y) Set(picture, pitch, i, y, g, g, g);
    }
    return KQ_OK;
}

int KQ_UI_argb_paintSuperquadricKernel(unsigned int* argb, int width, int height, int pitch, float exponent)
{
    if (!argb) return KQ_ERR_NOBUFFER;
    for (int y = 0; y < height; ++y)
        for (int x = 0; x < width; ++x) argb[(size_t)y * pitch + x] = kBackground;
    const int cx = width / 2;
    for (int i = 0; i < height; ++i) {
        int hw = SuperquadricHalfWidth(i, width, height, exponent);
        // Each row fills columns cx - hw up to cx + hw (exclusive), clipped to the image.
        for (int x = std::max(0, cx - hw); x < std::min(width, cx + hw); ++x) argb[(size_t)i * pitch + x] = 0xFFFFFFFFu;
    }
    // Axes are drawn last and in white: the column cx and the middle row. The row stops at column
    // width - 2.
    if (width > 0)
        for (int y = 0; y < height; ++y) argb[(size_t)y * pitch + cx] = 0xFFFFFFFFu;
    if (height > 0)
        for (int x = 0; x <= width - 2; ++x) argb[(size_t)(height / 2) * pitch + x] = 0xFFFFFFFFu;
    return KQ_OK;
}

// This 16-bit form draws only the white shape, with no background and no axes.
int KQ_UI_paintSuperquadricKernel(unsigned short* picture, int width, int height, int pitch, float exponent)
{
    if (!picture) return KQ_ERR_NOBUFFER;
    const int cx = width / 2;
    for (int i = 0; i < height; ++i) {
        int hw = SuperquadricHalfWidth(i, width, height, exponent);
        for (int x = std::max(0, cx - hw); x < std::min(width, cx + hw); ++x) Set(picture, pitch, x, i, kWhite, kWhite, kWhite);
    }
    return KQ_OK;
}

void KQ_UI_RGBtoPos(float* x, float* y, float red, float green, float blue)
{
    // The search starts at the centre (0.5, 0.5) with a distance larger than any in-range colour
    // gives. If every distance is NaN, that centre is returned.
    float best = 100000000.0f, bx = 0.5f, by = 0.5f;
    auto probe = [&](int i, int j) {
        float px = (float)i / 256.0f, py = (float)j / 256.0f;
        float r, g, b;
        KQ_UI_PostoRGB(&r, &g, &b, px, py);
        // The squared RGB distance is used. Because of the strict comparison, the first position
        // reached keeps a tie.
        float d = (r - red) * (r - red) + (g - green) * (g - green) + (b - blue) * (b - blue);
        if (d < best) {
            best = d;
            bx = px;
            by = py;
        }
    };
    // A coarse pass probes 64 x 64 positions, every fourth of 0..255 on each axis. A fine pass
    // then probes every position within 4 of the best one, clamped to 0..255, which is at most 81
    // more probes.
    for (int j = 0; j < 256; j += 4)
        for (int i = 0; i < 256; i += 4) probe(i, j);
    const int cx = (int)(256.0f * bx), cy = (int)(256.0f * by);
    for (int j = std::max(0, cy - 4); j <= std::min(255, cy + 4); ++j)
        for (int i = std::max(0, cx - 4); i <= std::min(255, cx + 4); ++i) probe(i, j);
    if (x) *x = bx;
    if (y) *y = by;
}

int KQ_UI_argb_paintColorCircle(unsigned int* argb, int width, int height, int pitch)
{
    if (!argb) return KQ_ERR_NOBUFFER;
    for (int r = 0; r < height; ++r)
        for (int c = 0; c < width; ++c) {
            float cr, cg, cb;
            // The circle is sampled at c / width and r / height, so the right and bottom edges
            // never reach 1.
            KQ_UI_PostoRGB(&cr, &cg, &cb, (float)c / (float)width, (float)r / (float)height);
            argb[(size_t)r * pitch + c] = Argb(cr, cg, cb);
        }
    return KQ_OK;
}

int KQ_UI_argb_paintColorCircleGreyscale(unsigned int* argb, int width, int height, int pitch, float weightRed,
                                         float weightGreen, float weightBlue)
{
    if (!argb) return KQ_ERR_NOBUFFER;
    for (int r = 0; r < height; ++r)
        for (int c = 0; c < width; ++c) {
            float cr, cg, cb;
            KQ_UI_PostoRGB(&cr, &cg, &cb, (float)c / (float)width, (float)r / (float)height);
            // The weights are applied as given; a sum over 1 saturates at white in Grey.
            float l = weightRed * cr + weightGreen * cg + weightBlue * cb;
            argb[(size_t)r * pitch + c] = Grey((int)(l * 255.0f));
        }
    return KQ_OK;
}

float KQ_UI_paintColorTemperatur(unsigned int* argb, int width, int height, int pitch, float kelvinFrom,
                                 float kelvinTo, float position)
{
    if (!argb) return -2.0f;
    // Marker column; a product too large for an int (or not a number) puts it at 0.
    float mp = (float)width * position;
    int m;
    if (!(mp < 2147483648.0f) || !(mp > -2147483648.0f)) m = mp < 0.0f ? -3 : 0;
    else m = std::min((int)mp, width - 1);
    m = std::max(m, -3);  // further left nothing of the marker is visible
    for (int i = 0; i < width; ++i) {
        float r, g, b;
        // Column i gets the temperature at fraction i / width, so the last column stops just short
        // of kelvinTo.
        KQ_UI_GetRGBFromTemperatur(&r, &g, &b, kelvinFrom + (float)i / (float)width * (kelvinTo - kelvinFrom));
        // The marker column is inverted. The two columns to its left are blended halfway toward
        // 0.7 and the two to its right halfway toward 0.3.
        if (i == m) {
            r = 1.0f - r;
            g = 1.0f - g;
            b = 1.0f - b;
        } else if (i == m - 2 || i == m - 1) {
            r = (0.7f + r) / 2.0f;
            g = (0.7f + g) / 2.0f;
            b = (0.7f + b) / 2.0f;
        } else if (i == m + 1 || i == m + 2) {
            r = (0.3f + r) / 2.0f;
            g = (0.3f + g) / 2.0f;
            b = (0.3f + b) / 2.0f;
        }
        const unsigned int c = Argb(r, g, b);
        for (int y = 0; y < height; ++y) argb[(size_t)y * pitch + i] = c;
    }
    // This is the same linear interpolation at position, not clamped to the strip and not rounded
    // to the marker column.
    return kelvinFrom + (kelvinTo - kelvinFrom) * position;
}

}  // extern "C"
