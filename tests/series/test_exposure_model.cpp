// Image model: size fitting, file names, buffers and their lifetime, the shared display
// buffer, pixmap source choice, rotations, flips, crop and preview rebuild.
#include <gtest/gtest.h>

#include <QImage>
#include <QPixmap>

#include <cstring>
#include <vector>

#include "calc/KQ_calc.h"
#include "services/options.h"
#include "series/exposure.h"
#include "seriestest.h"

using namespace seriestest;

namespace {

// Restores the preview-mode flag at the end of a test.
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

void Size(CExposure& e, int w, int h, int pw, int ph)
{
    e.m_iWidth = w;
    e.m_iHeight = h;
    e.m_iPreviewWidth = pw;
    e.m_iPreviewHeight = ph;
}

// Value of channel c of pixel (x, y) in a test picture: distinct per position.
unsigned short Code(int x, int y, int c, int salt = 0)
{
    return (unsigned short)(1 + x + 100 * y + 10000 * c + salt);
}

void FillCoded(unsigned short* pic, int w, int h, int salt = 0)
{
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x)
            for (int c = 0; c < 3; ++c) pic[((size_t)y * w + x) * 3 + c] = Code(x, y, c, salt);
}

void FillCodedMap(short* map, int w, int h, int salt = 0)
{
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x) map[(size_t)y * w + x] = (short)(x - 7 * y + salt);
}

void FillUniform(unsigned short* pic, size_t pixels, unsigned short r, unsigned short g, unsigned short b)
{
    for (size_t i = 0; i < pixels; ++i) {
        pic[i * 3] = r;
        pic[i * 3 + 1] = g;
        pic[i * 3 + 2] = b;
    }
}

QRgb PixelOf(const QPixmap& pixmap, int x, int y)
{
    return pixmap.toImage().pixel(x, y);
}

}  // namespace

TEST(ImageModel, GetScaledSize)
{
    struct Case {
        int w, h;
        unsigned mw, mh;
        int ew, eh;
        bool result;
    } cases[] = {
        {200, 200, 400, 300, 200, 150, true},  // squarer request: height follows the source's aspect
        {300, 100, 400, 300, 133, 100, true},  // wider request: width follows
        {0, 0, 400, 300, 400, 300, false},     // no size asked for
        {-1, -1, 400, 300, 400, 300, false},
        {-1, 5, 400, 300, 400, 300, true},
        {500, 100, 400, 300, 400, 300, true},  // never enlarged
        {100, 301, 400, 300, 400, 300, true},
        {100, 0, 400, 300, 400, 300, true},
        {400, 300, 400, 300, 400, 300, true},
    };
    for (const Case& c : cases) {
        int w = c.w, h = c.h;
        EXPECT_EQ(IExposure::GetScaledSize(w, h, c.mw, c.mh), c.result) << c.w << "x" << c.h;
        EXPECT_EQ(w, c.ew) << c.w << "x" << c.h;
        EXPECT_EQ(h, c.eh) << c.w << "x" << c.h;
    }
}

TEST(ImageModel, ExtractFileName)
{
    struct Case {
        const char* path;
        const char* name;
    } cases[] = {
        {"C:\\Bilder\\Reihe\\a.jpg", "a.jpg"},
        {"/home/user/b.tif", "b.tif"},
        {"c.png", "c.png"},
        {"/mixed\\dir/d.jpg", "d.jpg"},          // both separators: the shorter tail
        {"C:\\x/y\\e.tif", "e.tif"},
        {"/ordner/", ""},
        {"", ""},
    };
    for (const Case& c : cases) EXPECT_EQ(CExposure::ExtractFileName(c.path), QString(c.name)) << c.path;
    CExposure e;
    e.SetFilePath("/a/b/Bild 1.jpg");
    EXPECT_EQ(e.m_strFilePath, "/a/b/Bild 1.jpg");
    EXPECT_EQ(e.m_strFileName, "Bild 1.jpg");
}

TEST(ImageModel, StartValues)
{
    CExposure e;
    EXPECT_EQ(e.m_iWidth, -1);
    EXPECT_EQ(e.m_iPreviewHeight, -1);
    EXPECT_EQ(e.m_pBuffer, nullptr);
    EXPECT_FLOAT_EQ(e.m_fGlobalWeight, 0.5f);
    EXPECT_EQ(e.m_iDateTime, -1);
    EXPECT_EQ(e.m_iISOSpeedRatings, -1);
    EXPECT_TRUE(e.m_bActive);
    EXPECT_FALSE(e.m_bMaster);
    EXPECT_FALSE(e.m_bSynthetic);
    EXPECT_FLOAT_EQ(e.m_fExposureValue, 0.5f);
    // No buffers for an exposure without a size.
    EXPECT_FALSE(e.CreateBuffer());
}

TEST(ImageModel, ManualMapsSurviveLaterClears)
{
    EnsureApp();
    CExposure e;
    Size(e, 6, 4, 3, 2);
    ASSERT_TRUE(e.CreateBuffer());
    for (int i = 0; i < 24; ++i) EXPECT_EQ(e.m_pManualWeightMap[i], 0);
    e.m_pManualWeightMap[5] = 1234;
    e.m_pPreviewManualWeightMap[1] = -55;
    e.m_pWeightMap[5] = 999;
    e.m_pBuffer[7] = 4242;
    e.ClearBuffer();
    EXPECT_EQ(e.m_pManualWeightMap[5], 1234);
    EXPECT_EQ(e.m_pPreviewManualWeightMap[1], -55);
    EXPECT_EQ(e.m_pWeightMap[5], 0);
    EXPECT_EQ(e.m_pBuffer[7], 0);
    // A re-creation (reload, re-development) keeps the painted maps too.
    short* manual = e.m_pManualWeightMap;
    ASSERT_TRUE(e.CreateBuffer());
    EXPECT_EQ(e.m_pManualWeightMap, manual);
    EXPECT_EQ(e.m_pManualWeightMap[5], 1234);
}

TEST(ImageModel, SharedDisplayBufferLifetimeAndGrowth)
{
    EnsureApp();
    ASSERT_EQ(IExposure::m_uiInstances, 0u);
    {
        CExposure a;
        EXPECT_EQ(IExposure::m_uiInstances, 1u);
        Size(a, 10, 10, 10, 10);
        ASSERT_TRUE(a.CreateBuffer());
        ASSERT_NE(IExposure::sm_pbRGBA, nullptr);
        EXPECT_GE(IExposure::sm_uiRGBAWords, 100u);
        // A larger rendering than the first object's size grows the buffer.
        std::vector<unsigned short> big((size_t)64 * 48 * 3);
        FillUniform(big.data(), 64 * 48, 0x1200, 0x3400, 0x5600);
        const QPixmap pixmap = IExposure::CreatePixmap(big.data(), 64, 48, 64, 48);
        ASSERT_EQ(pixmap.width(), 64);
        ASSERT_EQ(pixmap.height(), 48);
        EXPECT_GE(IExposure::sm_uiRGBAWords, 64u * 48u);
        EXPECT_EQ(PixelOf(pixmap, 63, 47), 0xFF123456u);
        EXPECT_EQ(PixelOf(pixmap, 0, 0), 0xFF123456u);
    }
    EXPECT_EQ(IExposure::m_uiInstances, 0u);
    EXPECT_EQ(IExposure::sm_pbRGBA, nullptr);
    CExposure b;
    Size(b, 20, 30, 10, 15);
    ASSERT_TRUE(b.CreateBuffer());
    ASSERT_NE(IExposure::sm_pbRGBA, nullptr);
    EXPECT_GE(IExposure::sm_uiRGBAWords, 600u);
}

// Reaches the display buffer and its wrapping, which the renderers share.
struct DisplayProbe : CExposure {
    static unsigned int* Display(size_t words) { return DisplayBuffer(words); }
    static QPixmap Wrap(unsigned int width, unsigned int height) { return WrapDisplay(width, height); }
};

// Each pixmap owns its pixels: rendering the next picture (into the shared display buffer, and
// into a block an earlier pixmap gave back) changes no pixmap still alive. Sizes from a small
// thumbnail to above the 1 MB at which blocks are kept for reuse.
TEST(ImageModel, DisplayPixmapsOwnTheirPixels)
{
    EnsureApp();
    auto picture = [](int w, int h, int salt) {
        std::vector<unsigned short> pic((size_t)w * h * 3);
        FillCoded(pic.data(), w, h, salt);
        return pic;
    };
    // What the display shows of a coded picture: the high byte of each channel.
    auto matches = [](const QPixmap& pixmap, int w, int h, int salt) {
        const QImage image = pixmap.toImage();
        if (image.width() != w || image.height() != h) return false;
        for (int y = 0; y < h; ++y)
            for (int x = 0; x < w; ++x) {
                const QRgb expected = 0xFF000000u | (QRgb)(Code(x, y, 0, salt) >> 8) << 16 |
                                      (QRgb)(Code(x, y, 1, salt) >> 8) << 8 | (QRgb)(Code(x, y, 2, salt) >> 8);
                if (image.pixel(x, y) != expected) return false;
            }
        return true;
    };
    struct SCase {
        int w, h;
    };
    for (SCase c : {SCase{40, 30}, SCase{700, 500}}) {
        SCOPED_TRACE(c.w);
        const std::vector<unsigned short> a = picture(c.w, c.h, 0), b = picture(c.w, c.h, 7),
                                          d = picture(c.w, c.h, 300);
        QPixmap first = IExposure::CreatePixmap(const_cast<unsigned short*>(a.data()), c.w, c.h, c.w, c.h);
        const QPixmap second = IExposure::CreatePixmap(const_cast<unsigned short*>(b.data()), c.w, c.h, c.w, c.h);
        EXPECT_TRUE(matches(first, c.w, c.h, 0));
        EXPECT_TRUE(matches(second, c.w, c.h, 7));
        // The first one's pixels go back and serve the third.
        first = QPixmap();
        QPixmap third = IExposure::CreatePixmap(const_cast<unsigned short*>(d.data()), c.w, c.h, c.w, c.h);
        EXPECT_TRUE(matches(second, c.w, c.h, 7));
        EXPECT_TRUE(matches(third, c.w, c.h, 300));
        // A copy keeps the pixels after the pixmap it came from is gone.
        const QPixmap copy = third;
        third = QPixmap();
        const QPixmap fourth = IExposure::CreatePixmap(const_cast<unsigned short*>(a.data()), c.w, c.h, c.w, c.h);
        EXPECT_TRUE(matches(copy, c.w, c.h, 300));
        EXPECT_TRUE(matches(fourth, c.w, c.h, 0));
    }
}

// A display with transparent pixels stays transparent.
TEST(ImageModel, TransparentDisplayKeepsItsAlpha)
{
    EnsureApp();
    CExposure keepsBuffer;
    Size(keepsBuffer, 8, 8, 8, 8);
    ASSERT_TRUE(keepsBuffer.CreateBuffer());
    unsigned int* argb = DisplayProbe::Display(6 * 4);
    ASSERT_NE(argb, nullptr);
    for (int i = 0; i < 24; ++i) argb[i] = i == 5 ? 0x40102030u : 0xFF102030u;
    const QImage image = DisplayProbe::Wrap(6, 4).toImage();
    ASSERT_EQ(image.width(), 6);
    EXPECT_TRUE(image.hasAlphaChannel());
    EXPECT_EQ(qAlpha(image.pixel(5, 0)), 0x40);
    EXPECT_EQ(qAlpha(image.pixel(0, 0)), 0xFF);
}

TEST(ImageModel, PixmapBackgroundColour)
{
    EnsureApp();
    PreviewModeGuard guard(true);
    CExposure e;
    Size(e, 600, 520, 600, 520);
    ASSERT_TRUE(e.CreateBuffer());
    FillUniform(e.m_pPreviewBuffer, 600 * 520, 0x1234, 0x5678, 0x9ABC);
    FillUniform(e.m_pBuffer, 600 * 520, 0x1234, 0x5678, 0x9ABC);
    IExposure::sm_pbBackgroundColor[0] = IExposure::sm_pbBackgroundColor[1] = IExposure::sm_pbBackgroundColor[2] = 1;
    // Own size: the frame colour is the average border colour of what was rendered.
    QPixmap own = e.CreatePixmap(-1, -1);
    EXPECT_EQ(own.width(), 600);
    EXPECT_EQ(own.height(), 520);
    EXPECT_EQ(IExposure::sm_pbBackgroundColor[0], 0x12);
    EXPECT_EQ(IExposure::sm_pbBackgroundColor[1], 0x56);
    EXPECT_EQ(IExposure::sm_pbBackgroundColor[2], 0x9A);
    // A requested size leaves the frame colour alone.
    IExposure::sm_pbBackgroundColor[0] = 7;
    QPixmap fitted = e.CreatePixmap(300, 300);
    EXPECT_EQ(fitted.width(), 300);
    EXPECT_EQ(fitted.height(), 260);
    EXPECT_EQ(IExposure::sm_pbBackgroundColor[0], 7);
    // Histograms and weighted pixmaps use the fixed dark frame.
    QPixmap histogram = e.CreateHistogram(300, 100, true, true, true, true, false);
    EXPECT_EQ(histogram.width(), 300);
    EXPECT_EQ(histogram.height(), 100);
    EXPECT_EQ(IExposure::sm_pbBackgroundColor[0], 46);
    IExposure::sm_pbBackgroundColor[0] = 7;
    QPixmap weighted = e.CreatePixmapWeighted(-1, -1, 0.5f, &e, nullptr, nullptr);
    EXPECT_EQ(weighted.width(), 600);
    EXPECT_EQ(IExposure::sm_pbBackgroundColor[0], 46);
    EXPECT_EQ(IExposure::sm_pbBackgroundColor[1], 46);
}

TEST(ImageModel, SmallWidgetsRenderFromThePreview)
{
    EnsureApp();
    PreviewModeGuard guard(false);
    CExposure e;
    Size(e, 2000, 1500, 500, 375);
    ASSERT_TRUE(e.CreateBuffer());
    FillUniform(e.m_pBuffer, 2000 * 1500, 0xAA00, 0x0000, 0x0000);        // full: red
    FillUniform(e.m_pPreviewBuffer, 500 * 375, 0x0000, 0x0000, 0xBB00);   // preview: blue
    const QPixmap large = e.CreatePixmap(800, 600);
    ASSERT_EQ(large.width(), 800);
    ASSERT_EQ(large.height(), 600);
    EXPECT_EQ(PixelOf(large, 400, 300), 0xFFAA0000u);
    const QPixmap small = e.CreatePixmap(600, 600);
    ASSERT_EQ(small.width(), 600);
    ASSERT_EQ(small.height(), 450);
    EXPECT_EQ(PixelOf(small, 300, 200), 0xFF0000BBu);
    // In preview mode even a large widget uses the preview picture.
    COptions::getInstance()->m_bPreviewMode = true;
    const QPixmap previewed = e.CreatePixmap(400, 300);
    EXPECT_EQ(PixelOf(previewed, 10, 10), 0xFF0000BBu);
    // A batch exposure that kept only its preview renders from it in either mode.
    COptions::getInstance()->m_bPreviewMode = false;
    std::free(e.m_pBuffer);
    e.m_pBuffer = nullptr;
    EXPECT_EQ(PixelOf(e.CreatePixmap(800, 600), 5, 5), 0xFF0000BBu);
}

TEST(ImageModel, RotationsFlipsAndMirror)
{
    EnsureApp();
    const int W = 5, H = 3, PW = 4, PH = 2;
    CExposure e;
    Size(e, W, H, PW, PH);
    ASSERT_TRUE(e.CreateBuffer());
    FillCoded(e.m_pBuffer, W, H);
    FillCoded(e.m_pPreviewBuffer, PW, PH, 7);
    FillCodedMap(e.m_pManualWeightMap, W, H);
    FillCodedMap(e.m_pPreviewManualWeightMap, PW, PH, 3);
    for (int i = 0; i < W * H; ++i) e.m_pWeightMap[i] = (unsigned short)(50 + i);

    // Clockwise: source (x, y) of W x H lands at column H-1-y, row x of an H x W picture.
    e.RotateRight();
    ASSERT_EQ(e.m_iWidth, H);
    ASSERT_EQ(e.m_iHeight, W);
    ASSERT_EQ(e.m_iPreviewWidth, PH);
    ASSERT_EQ(e.m_iPreviewHeight, PW);
    for (int y = 0; y < H; ++y)
        for (int x = 0; x < W; ++x) {
            const int nx = H - 1 - y, ny = x;
            for (int c = 0; c < 3; ++c) ASSERT_EQ(e.m_pBuffer[((size_t)ny * H + nx) * 3 + c], Code(x, y, c));
            ASSERT_EQ(e.m_pManualWeightMap[ny * H + nx], (short)(x - 7 * y));
        }
    for (int y = 0; y < PH; ++y)
        for (int x = 0; x < PW; ++x)
            ASSERT_EQ(e.m_pPreviewBuffer[((size_t)x * PH + (PH - 1 - y)) * 3], Code(x, y, 0, 7));
    // Counter-clockwise undoes it.
    e.RotateLeft();
    for (int i = 0; i < W * H; ++i) ASSERT_EQ(e.m_pBuffer[i * 3 + 1], Code(i % W, i / W, 1));

    // Four turns in either direction restore pictures and manual maps exactly; the
    // automatic map is not transformed.
    std::vector<unsigned short> picture(e.m_pBuffer, e.m_pBuffer + W * H * 3);
    std::vector<unsigned short> preview(e.m_pPreviewBuffer, e.m_pPreviewBuffer + PW * PH * 3);
    std::vector<short> manual(e.m_pManualWeightMap, e.m_pManualWeightMap + W * H);
    std::vector<short> previewManual(e.m_pPreviewManualWeightMap, e.m_pPreviewManualWeightMap + PW * PH);
    for (int i = 0; i < 4; ++i) e.RotateLeft();
    for (int i = 0; i < 4; ++i) e.RotateRight();
    EXPECT_EQ(std::vector<unsigned short>(e.m_pBuffer, e.m_pBuffer + W * H * 3), picture);
    EXPECT_EQ(std::vector<unsigned short>(e.m_pPreviewBuffer, e.m_pPreviewBuffer + PW * PH * 3), preview);
    EXPECT_EQ(std::vector<short>(e.m_pManualWeightMap, e.m_pManualWeightMap + W * H), manual);
    EXPECT_EQ(std::vector<short>(e.m_pPreviewManualWeightMap, e.m_pPreviewManualWeightMap + PW * PH), previewManual);
    for (int i = 0; i < W * H; ++i) ASSERT_EQ(e.m_pWeightMap[i], 50 + i);

    // Flip: row y -> H-1-y; Mirror: column x -> W-1-x.
    e.Flip();
    EXPECT_EQ(e.m_iWidth, W);
    for (int y = 0; y < H; ++y)
        for (int x = 0; x < W; ++x) ASSERT_EQ(e.m_pBuffer[((size_t)(H - 1 - y) * W + x) * 3 + 2], Code(x, y, 2));
    e.Flip();
    e.Mirror();
    for (int y = 0; y < H; ++y)
        for (int x = 0; x < W; ++x) {
            ASSERT_EQ(e.m_pBuffer[((size_t)y * W + (W - 1 - x)) * 3], Code(x, y, 0));
            ASSERT_EQ(e.m_pManualWeightMap[y * W + (W - 1 - x)], (short)(x - 7 * y));
        }
}

TEST(ImageModel, CropKeepsTheRectangle)
{
    EnsureApp();
    const float oldPreview = KQ_UI_GetPreviewSize();
    KQ_UI_SetPreviewSize(1.0f);
    const int W = 7, H = 5;
    CExposure e;
    Size(e, W, H, W, H);
    ASSERT_TRUE(e.CreateBuffer());
    FillCoded(e.m_pBuffer, W, H);
    FillCodedMap(e.m_pManualWeightMap, W, H);
    FillCodedMap(e.m_pPreviewManualWeightMap, W, H, 9);
    for (int i = 0; i < W * H; ++i) e.m_pWeightMap[i] = 500;

    // Rectangles outside the picture or empty are refused and change nothing.
    EXPECT_FALSE(e.Resize(2, 1, 2, 4));
    EXPECT_FALSE(e.Resize(-1, 0, 3, 3));
    EXPECT_FALSE(e.Resize(0, 0, W + 1, H));
    EXPECT_EQ(e.m_iWidth, W);

    ASSERT_TRUE(e.Resize(2, 1, 6, 4));
    ASSERT_EQ(e.m_iWidth, 4);
    ASSERT_EQ(e.m_iHeight, 3);
    // 12 pixels fit the 1-megapixel budget: the preview is the full size again.
    EXPECT_EQ(e.m_iPreviewWidth, 4);
    EXPECT_EQ(e.m_iPreviewHeight, 3);
    for (int y = 0; y < 3; ++y)
        for (int x = 0; x < 4; ++x) {
            for (int c = 0; c < 3; ++c) ASSERT_EQ(e.m_pBuffer[((size_t)y * 4 + x) * 3 + c], Code(x + 2, y + 1, c));
            ASSERT_EQ(e.m_pManualWeightMap[y * 4 + x], (short)((x + 2) - 7 * (y + 1)));
            ASSERT_EQ(e.m_pPreviewManualWeightMap[y * 4 + x], 0);
            // The automatic map of the crop starts empty, it is rebuilt by the next fusion.
            ASSERT_EQ(e.m_pWeightMap[y * 4 + x], 0);
        }
    ASSERT_NE(e.m_pWeightMap, nullptr);
    ASSERT_NE(e.m_pPreviewBuffer, nullptr);
    ASSERT_NE(e.m_pPreviewWeightMap, nullptr);
    KQ_UI_SetPreviewSize(oldPreview);
}

TEST(ImageModel, RecalcPreviewFollowsThePreviewBudget)
{
    EnsureApp();
    const float oldPreview = KQ_UI_GetPreviewSize();
    KQ_UI_SetPreviewSize(0.1f);
    CExposure e;
    Size(e, 1000, 750, 1000, 750);
    ASSERT_TRUE(e.CreateBuffer());
    e.m_pPreviewManualWeightMap[3] = 77;
    ASSERT_TRUE(e.RecalcPreview());
    // 1000 x 750 at 0.1 megapixels: the first factor 0.99, 0.98, ... with
    // (1000 f)(750 f) <= 100000 is 0.36 (360 x 270, less a pixel of float rounding).
    const int pw = e.m_iPreviewWidth, ph = e.m_iPreviewHeight;
    EXPECT_LE(pw * ph, 100000);
    EXPECT_GE(pw, 359);
    EXPECT_GE(ph, 269);
    for (int i = 0; i < pw * ph; ++i) ASSERT_EQ(e.m_pPreviewManualWeightMap[i], 0);
    KQ_UI_SetPreviewSize(oldPreview);
}

TEST(ImageModel, WeightmapPixmap)
{
    EnsureApp();
    PreviewModeGuard guard(true);
    CExposure e;
    Size(e, 40, 30, 20, 15);
    ASSERT_TRUE(e.CreateBuffer());
    const QPixmap pixmap = e.CreatePixmapFromWeightmap(-1, -1);
    EXPECT_EQ(pixmap.width(), 20);
    EXPECT_EQ(pixmap.height(), 15);
    const QPixmap fitted = e.CreatePixmapFromWeightmap(10, 10);
    EXPECT_EQ(fitted.width(), 10);
    EXPECT_EQ(fitted.height(), 7);
}
