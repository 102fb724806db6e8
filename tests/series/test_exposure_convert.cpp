// Conversion of every FreeImage image type into a 16-bit picture: values, orientation, the
// float normalisation rule, non-finite input, and equality of the row-task and serial paths.
#include <gtest/gtest.h>

#include <QTemporaryDir>

#include <cmath>
#include <functional>
#include <limits>
#include <string>
#include <vector>

#include "calc/KQ_calc.h"
#include "series/exposure.h"
#include "seriestest.h"

using namespace seriestest;

namespace {

// One converted pixel, its three 16-bit components widened to unsigned for comparisons and
// messages.
struct Rgb16 {
    unsigned r, g, b;
};

// Fills a fresh width × height × 3 buffer with 0xDEAD before converting, so a conversion that
// writes nothing leaves every element at that mark. The buffer is interleaved R, G, B with row 0
// first. library = true is the path compared under several thread counts, false the serial
// reference.
std::vector<unsigned short> Convert(FIBITMAP* bitmap, bool library)
{
    const unsigned w = FreeImage_GetWidth(bitmap), h = FreeImage_GetHeight(bitmap);
    std::vector<unsigned short> picture((size_t)w * h * 3, 0xDEAD);
    CExposure::own_FreeImage_ConvertToRGB16(bitmap, picture.data(), library);
    return picture;
}

// Offset of pixel (x, y) in the interleaved buffer; for w = 7, pixel (2, 1) starts at (1 × 7 + 2)
// × 3 = 27.
Rgb16 At(const std::vector<unsigned short>& pic, int w, int x, int y)
{
    const size_t i = ((size_t)y * w + x) * 3;
    return {pic[i], pic[i + 1], pic[i + 2]};
}

// Pixel (x, y), row 0 at the top, of a bitmap of type T.
template <typename T>
T* Pixel(FIBITMAP* bitmap, int x, int y)
{
    const int h = (int)FreeImage_GetHeight(bitmap);
    return reinterpret_cast<T*>(FreeImage_GetScanLine(bitmap, h - 1 - y)) + x;
}

// Reference of the float rule in double precision: components below 0 or non-finite count as
// 0; v -> ((v - min) / range)^(1 / (gamma + add)) * 65535, add = ln(ln(range) + 1) above 1.
struct FloatRule {
    // minimum starts high and maximum at 0, so the first Add narrows both. Because Add clamps to
    // zero or above, maximum never drops below 0.
    double minimum = 1e8, maximum = 0, range = 0, exponent = 0;
    void Add(double v)
    {
        if (!std::isfinite(v) || v < 0) v = 0;
        minimum = std::min(minimum, v);
        maximum = std::max(maximum, v);
    }
    void Finish(double gamma)
    {
        // A flat picture gets a range of 0.001 instead of 0, so Map never divides by zero. The
        // negated test also catches a rule with no values added, where minimum 1e8 exceeds maximum
        // 0.
        if (!(minimum < maximum)) maximum = minimum + 0.001;
        range = maximum - minimum;
        // Example: range 100 gives add = ln(ln 100 + 1) = ln(5.605) ≈ 1.724, so the exponent is 1
        // / (gamma + 1.724). A range of 0.3 keeps 1 / gamma.
        const double add = range <= 1 ? 0 : std::log(std::log(range) + 1);
        exponent = 1 / (gamma + add);
    }
    double Map(double v) const
    {
        if (!std::isfinite(v) || v < 0) v = 0;
        const double t = std::pow((v - minimum) / range, exponent) * 65535;
        // Clamped to 0..65535 and floored. Callers allow a difference of 1 for the gap between the
        // float conversion and this double reference.
        return t < 0 ? 0 : (t > 65535 ? 65535 : std::floor(t));
    }
};

// Width and height differ, so a swapped-axis conversion cannot pass.
const int W = 7, H = 5;

uint32_t Coded(int x, int y)
{
    // Packs a distinct byte per channel: red 37x + 3, green 51y + 1, blue 255 - 20x - 9y. For W =
    // 7, H = 5 these stay in 0..255 (red at most 225, green at most 205, blue at least 99), so no
    // channel wraps.
    return (uint32_t)(x * 37 + 3) << 16 | (uint32_t)(y * 51 + 1) << 8 | (uint32_t)(255 - x * 20 - y * 9);
}

}  // namespace

class ConvertTest : public ::testing::Test {
protected:
    // EnsureApp runs before each test of this fixture.
    void SetUp() override { EnsureApp(); }
};

// For 24- and 32-bit bitmaps both paths must give byte × 256, for example red 225 becomes 57600.
// The HDR flag is set to 1 before each call, so the expected reset to 0 by an 8-bit conversion is
// visible.
TEST_F(ConvertTest, EightBitBitmapsAreByteTimes256AndUpright)
{
    for (int bpp : {24, 32}) {
        Bitmap bitmap = MakeRGB8(W, H, Coded, bpp);
        for (bool library : {true, false}) {
            KQ_UI_SetLoadedIsHDRMode(1);
            const auto pic = Convert(bitmap.get(), library);
            EXPECT_EQ(KQ_UI_GetLoadedIsHDRMode(), 0);
            for (int y = 0; y < H; ++y)
                for (int x = 0; x < W; ++x) {
                    const uint32_t c = Coded(x, y);
                    const Rgb16 p = At(pic, W, x, y);
                    ASSERT_EQ(p.r, ((c >> 16) & 0xFF) * 256u) << bpp << " " << library << " " << x << "," << y;
                    ASSERT_EQ(p.g, ((c >> 8) & 0xFF) * 256u);
                    ASSERT_EQ(p.b, (c & 0xFF) * 256u);
                }
        }
    }
}

TEST_F(ConvertTest, OtherColourTypesGoThroughTwentyFourBits)
{
    // Palette bitmap: index = (x + y) % 4 into four distinct colours.
    const RGBQUAD palette[4] = {{10, 20, 30, 0}, {200, 100, 50, 0}, {0, 255, 0, 0}, {255, 255, 255, 0}};
    Bitmap pal(FreeImage_Allocate(W, H, 8));
    RGBQUAD* pPalette = FreeImage_GetPalette(pal.get());
    // All 256 entries are filled by cycling the four colours; only indices 0..3 are used by the
    // pixels.
    for (int i = 0; i < 256; ++i) pPalette[i] = palette[i % 4];
    for (int y = 0; y < H; ++y)
        for (int x = 0; x < W; ++x) *Pixel<BYTE>(pal.get(), x, y) = (BYTE)((x + y) % 4);
    // Guards the premise: four distinct colours make FreeImage classify the bitmap as palette, not
    // grey.
    ASSERT_EQ(FreeImage_GetColorType(pal.get()), FIC_PALETTE);

    // Grey 8-bit: identity palette.
    Bitmap grey(FreeImage_Allocate(W, H, 8));
    RGBQUAD* pGrey = FreeImage_GetPalette(grey.get());
    // An identity grey palette is what makes FreeImage report FIC_MINISBLACK, the grey path.
    for (int i = 0; i < 256; ++i) pGrey[i] = {(BYTE)i, (BYTE)i, (BYTE)i, 0};
    for (int y = 0; y < H; ++y)
        for (int x = 0; x < W; ++x) *Pixel<BYTE>(grey.get(), x, y) = (BYTE)(x * 30 + y);
    ASSERT_EQ(FreeImage_GetColorType(grey.get()), FIC_MINISBLACK);

    // Both palette kinds are expected to expand through their palette to the same byte × 256 scale
    // as 24-bit input.
    for (bool library : {true, false}) {
        const auto p1 = Convert(pal.get(), library);
        const auto p2 = Convert(grey.get(), library);
        for (int y = 0; y < H; ++y)
            for (int x = 0; x < W; ++x) {
                const RGBQUAD q = palette[(x + y) % 4];
                const Rgb16 a = At(p1, W, x, y);
                ASSERT_EQ(a.r, q.rgbRed * 256u);
                ASSERT_EQ(a.g, q.rgbGreen * 256u);
                ASSERT_EQ(a.b, q.rgbBlue * 256u);
                const Rgb16 b = At(p2, W, x, y);
                ASSERT_EQ(b.r, (unsigned)(x * 30 + y) * 256u);
                ASSERT_EQ(b.g, b.r);
                ASSERT_EQ(b.b, b.r);
            }
    }
}

TEST_F(ConvertTest, SixteenBitStandardBitmaps)
{
    // 5-6-5 and 5-5-5 bitmaps report colour type RGB with 2 bytes a pixel; they must be
    // expanded, not read as 3 bytes a pixel. Full-scale and zero fields expand exactly.
    struct Case {
        unsigned red, green, blue, rs, gs, bs;
    } cases[] = {{FI16_565_RED_MASK, FI16_565_GREEN_MASK, FI16_565_BLUE_MASK, FI16_565_RED_SHIFT,
                  FI16_565_GREEN_SHIFT, FI16_565_BLUE_SHIFT},
                 {FI16_555_RED_MASK, FI16_555_GREEN_MASK, FI16_555_BLUE_MASK, FI16_555_RED_SHIFT,
                  FI16_555_GREEN_SHIFT, FI16_555_BLUE_SHIFT}};
    for (const Case& c : cases) {
        // The masks passed to FreeImage_Allocate choose the 5-6-5 or the 5-5-5 layout of each
        // 16-bit pixel.
        Bitmap bitmap(FreeImage_Allocate(W, H, 16, c.red, c.green, c.blue));
        ASSERT_EQ(FreeImage_GetColorType(bitmap.get()), FIC_RGB);
        // Column x: red full when x is even, green full when x % 3 == 0, blue full when y odd.
        for (int y = 0; y < H; ++y)
            for (int x = 0; x < W; ++x) {
                unsigned v = 0;
                if (x % 2 == 0) v |= c.red;
                if (x % 3 == 0) v |= c.green;
                if (y % 2 == 1) v |= c.blue;
                *Pixel<WORD>(bitmap.get(), x, y) = (WORD)v;
            }
        for (bool library : {true, false}) {
            const auto pic = Convert(bitmap.get(), library);
            for (int y = 0; y < H; ++y)
                for (int x = 0; x < W; ++x) {
                    const Rgb16 p = At(pic, W, x, y);
                    // A full 5- or 6-bit field must expand to 65280, which is 255 × 256, the scale
                    // of 8-bit input.
                    ASSERT_EQ(p.r, x % 2 == 0 ? 65280u : 0u) << x << "," << y;
                    ASSERT_EQ(p.g, x % 3 == 0 ? 65280u : 0u) << x << "," << y;
                    ASSERT_EQ(p.b, y % 2 == 1 ? 65280u : 0u) << x << "," << y;
                }
        }
    }
}

// UINT16, RGB16 and RGBA16 are expected to be copied unscaled, with grey copied into all three
// channels and alpha dropped. Like 8-bit input, a 16-bit integer conversion clears the HDR flag.
TEST_F(ConvertTest, SixteenBitTypes)
{
    Bitmap grey(FreeImage_AllocateT(FIT_UINT16, W, H));
    Bitmap rgb(FreeImage_AllocateT(FIT_RGB16, W, H));
    Bitmap rgba(FreeImage_AllocateT(FIT_RGBA16, W, H));
    for (int y = 0; y < H; ++y)
        for (int x = 0; x < W; ++x) {
            *Pixel<WORD>(grey.get(), x, y) = (WORD)(x * 9000 + y * 7 + 1);
            *Pixel<FIRGB16>(rgb.get(), x, y) = {(WORD)(x * 9000 + 5), (WORD)(y * 13000 + 3), (WORD)(65535 - x - y)};
            *Pixel<FIRGBA16>(rgba.get(), x, y) = {(WORD)(x + 1), (WORD)(y + 2), (WORD)(x * y), 1234};
        }
    for (bool library : {true, false}) {
        KQ_UI_SetLoadedIsHDRMode(1);
        const auto g = Convert(grey.get(), library);
        EXPECT_EQ(KQ_UI_GetLoadedIsHDRMode(), 0);
        const auto c = Convert(rgb.get(), library);
        const auto a = Convert(rgba.get(), library);
        for (int y = 0; y < H; ++y)
            for (int x = 0; x < W; ++x) {
                const Rgb16 pg = At(g, W, x, y);
                // The largest grey value, 6 × 9000 + 4 × 7 + 1 = 54029, fits a WORD, so the
                // expected values cannot wrap.
                const unsigned v = (unsigned)(x * 9000 + y * 7 + 1);
                ASSERT_EQ(pg.r, v);
                ASSERT_EQ(pg.g, v);
                ASSERT_EQ(pg.b, v);
                const Rgb16 pc = At(c, W, x, y);
                ASSERT_EQ(pc.r, (unsigned)(x * 9000 + 5));
                ASSERT_EQ(pc.g, (unsigned)(y * 13000 + 3));
                ASSERT_EQ(pc.b, (unsigned)(65535 - x - y));
                const Rgb16 pa = At(a, W, x, y);
                ASSERT_EQ(pa.r, (unsigned)(x + 1));
                ASSERT_EQ(pa.g, (unsigned)(y + 2));
                ASSERT_EQ(pa.b, (unsigned)(x * y));
            }
    }
}

// One ramp exercises both branches of the exponent: scale 0.3 gives a range of 1 or less, scale
// 100 a range above 1. Float conversion sets the HDR flag to 1, the reverse of the integer cases.
TEST_F(ConvertTest, FloatRuleNarrowAndWideRanges)
{
    // The reference uses the gamma the UI reports, the same value the conversion reads.
    const double gamma = KQ_UI_GetHDRGammaValue();
    for (double scale : {0.3, 100.0}) {
        // Grey float picture spanning 0..scale: range <= 1 uses 1/gamma, a wide range adds
        // ln(ln(range) + 1) to gamma.
        Bitmap grey(FreeImage_AllocateT(FIT_FLOAT, W, H));
        Bitmap rgbaf(FreeImage_AllocateT(FIT_RGBAF, W, H));
        Bitmap rgbf(FreeImage_AllocateT(FIT_RGBF, W, H));
        FloatRule rule;
        for (int y = 0; y < H; ++y)
            for (int x = 0; x < W; ++x) {
                // v runs from 0 at the top-left to exactly scale at the last pixel: index x + 7y
                // covers 0..34 and is divided by 34.
                const float v = (float)(scale * (x + W * y) / (W * H - 1));
                *Pixel<float>(grey.get(), x, y) = v;
                *Pixel<FIRGBAF>(rgbaf.get(), x, y) = {v, v * 0.5f, v * 0.25f, 1000.0f};  // alpha ignored
                *Pixel<FIRGBF>(rgbf.get(), x, y) = {v, v * 0.5f, v * 0.25f};
                // Only grey values feed the rule. Green and blue are halves and quarters of red
                // and start at 0, so every picture's minimum and maximum are the grey ones.
                rule.Add(v);
            }
        rule.Finish(gamma);
        for (bool library : {true, false}) {
            // The flag is cleared first so that setting it to 1 is observable.
            KQ_UI_SetLoadedIsHDRMode(0);
            const auto g = Convert(grey.get(), library);
            EXPECT_EQ(KQ_UI_GetLoadedIsHDRMode(), 1);
            const auto a = Convert(rgbaf.get(), library);
            // RGBF, the type of HDR files, with values above 1: both roads normalise.
            const auto f = Convert(rgbf.get(), library);
            for (int y = 0; y < H; ++y)
                for (int x = 0; x < W; ++x) {
                    const double v = *Pixel<float>(grey.get(), x, y);
                    const Rgb16 pg = At(g, W, x, y);
                    ASSERT_NEAR(pg.r, rule.Map(v), 1.0) << scale << " " << x << "," << y;
                    ASSERT_EQ(pg.g, pg.r);
                    ASSERT_EQ(pg.b, pg.r);
                    // RGBAF: red spans the same range, so the rule is the grey one's.
                    const Rgb16 pa = At(a, W, x, y);
                    ASSERT_NEAR(pa.r, rule.Map(v), 1.0);
                    ASSERT_NEAR(pa.g, rule.Map(v * 0.5f), 1.0);
                    ASSERT_NEAR(pa.b, rule.Map(v * 0.25f), 1.0);
                    const Rgb16 pf = At(f, W, x, y);
                    ASSERT_NEAR(pf.r, rule.Map(v), 1.0) << "RGBF " << scale << " library " << library;
                    ASSERT_NEAR(pf.g, rule.Map(v * 0.5f), 1.0);
                    ASSERT_NEAR(pf.b, rule.Map(v * 0.25f), 1.0);
                }
        }
    }
}

TEST_F(ConvertTest, NonFiniteAndNegativeFloatsCountAsZero)
{
    const float nan = std::numeric_limits<float>::quiet_NaN();
    const float inf = std::numeric_limits<float>::infinity();
    const float values[6] = {0.0f, 0.5f, 1.0f, nan, inf, -3.0f};
    const double gamma = KQ_UI_GetHDRGammaValue();
    for (FREE_IMAGE_TYPE type : {FIT_FLOAT, FIT_RGBAF, FIT_RGBF}) {
        for (bool library : {true, false}) {
            // One row of six pixels, one test value per column, with all colour channels equal.
            Bitmap bitmap(FreeImage_AllocateT(type, 6, 1));
            for (int x = 0; x < 6; ++x) {
                const float v = values[x];
                if (type == FIT_FLOAT) *Pixel<float>(bitmap.get(), x, 0) = v;
                if (type == FIT_RGBAF) *Pixel<FIRGBAF>(bitmap.get(), x, 0) = {v, v, v, 1.0f};
                if (type == FIT_RGBF) *Pixel<FIRGBF>(bitmap.get(), x, 0) = {v, v, v};
            }
            const auto pic = Convert(bitmap.get(), library);
            // Range 0..1 for the normalised paths; the serial RGBF path is v^(1/gamma) alone,
            // which for 0..1 is the same curve.
            const double expected[6] = {0, std::floor(std::pow(0.5, 1 / gamma) * 65535), 65535, 0, 0, 0};
            for (int x = 0; x < 6; ++x) {
                const Rgb16 p = At(pic, 6, x, 0);
                EXPECT_NEAR(p.r, expected[x], 1.0) << type << " " << library << " x=" << x;
                EXPECT_EQ(p.g, p.r);
                EXPECT_EQ(p.b, p.r);
            }
        }
    }
}

// Image types with no conversion (signed 16-bit, 32-bit integers, double, complex) must leave the
// 0xDEAD buffer and the HDR flag untouched.
TEST_F(ConvertTest, UnsupportedTypesAndEmptyBitmapsWriteNothing)
{
    for (FREE_IMAGE_TYPE type : {FIT_INT16, FIT_UINT32, FIT_INT32, FIT_DOUBLE, FIT_COMPLEX}) {
        Bitmap bitmap(FreeImage_AllocateT(type, 3, 2));
        KQ_UI_SetLoadedIsHDRMode(1);
        const auto pic = Convert(bitmap.get(), true);
        for (unsigned short v : pic) ASSERT_EQ(v, 0xDEAD) << type;
        EXPECT_EQ(KQ_UI_GetLoadedIsHDRMode(), 1) << type;
    }
    // A header-only bitmap has no pixels to convert.
    QTemporaryDir dir;
    Bitmap png = MakeRGB8(3, 2, [](int, int) { return 0x123456u; });
    ASSERT_TRUE(Save(FIF_PNG, png.get(), dir.filePath("h.png")));
    Bitmap header(FreeImage_Load(FIF_PNG, Path8(dir.filePath("h.png")).constData(), FIF_LOAD_NOPIXELS));
    ASSERT_TRUE(header);
    ASSERT_FALSE(FreeImage_HasPixels(header.get()));
    // Width 3 and height 2 still give Convert a six-pixel buffer, so a write would be caught even
    // though the bitmap has no pixels.
    const auto pic = Convert(header.get(), true);
    for (unsigned short v : pic) ASSERT_EQ(v, 0xDEAD);
    // The loader's check marker is no bitmap.
    std::vector<unsigned short> buffer(6, 0xDEAD);
    // Both calls get a real six-element buffer, and neither may write to it.
    CExposure::own_FreeImage_ConvertToRGB16(g_pCheckedBitmapMarker, buffer.data(), true);
    CExposure::own_FreeImage_ConvertToRGB16(nullptr, buffer.data(), true);
    for (unsigned short v : buffer) ASSERT_EQ(v, 0xDEAD);
}

// Each type is converted once serially, then with 1, 2, 3 and 8 threads, and the buffers must
// match bit for bit. For float types this means the minimum, maximum and normalisation must not
// depend on how rows are split.
TEST_F(ConvertTest, RowTasksGiveTheSerialBytesForAnyThreadCount)
{
    // A tall picture so the row split has many ranges.
    const int w = 33, h = 1100;
    Bitmap rgb8 = MakeRGB8(w, h, [](int x, int y) { return (uint32_t)kqtest::Hash16(x, y, 0) * 257u; });
    Bitmap grey16(FreeImage_AllocateT(FIT_UINT16, w, h));
    Bitmap rgba16(FreeImage_AllocateT(FIT_RGBA16, w, h));
    Bitmap greyF(FreeImage_AllocateT(FIT_FLOAT, w, h));
    Bitmap rgbaF(FreeImage_AllocateT(FIT_RGBAF, w, h));
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x) {
            *Pixel<WORD>(grey16.get(), x, y) = kqtest::Hash16(x, y, 1);
            *Pixel<FIRGBA16>(rgba16.get(), x, y) = {kqtest::Hash16(x, y, 2), kqtest::Hash16(x, y, 3),
                                                   kqtest::Hash16(x, y, 4), 7};
            *Pixel<float>(greyF.get(), x, y) = kqtest::Hash16(x, y, 5) / 100.0f;
            *Pixel<FIRGBAF>(rgbaF.get(), x, y) = {kqtest::Hash16(x, y, 6) / 7.0f, kqtest::Hash16(x, y, 7) / 9.0f,
                                                 kqtest::Hash16(x, y, 8) / 11.0f, 0.0f};
        }
    for (FIBITMAP* bitmap : {rgb8.get(), grey16.get(), rgba16.get(), greyF.get(), rgbaF.get()}) {
        // The serial result is computed once per bitmap and reused for every thread count.
        const auto serial = Convert(bitmap, false);
        for (int threads : {1, 2, 3, 8}) {
            kqtest::ThreadCountGuard guard(threads);
            ASSERT_EQ(Convert(bitmap, true), serial) << FreeImage_GetImageType(bitmap) << " threads " << threads;
        }
    }
}

TEST_F(ConvertTest, FloatFilesFromFreeImage)
{
    // Float formats as FreeImage writes and reads them: the conversion follows the rule on the
    // values the file gave back (Radiance HDR quantises to RGBE).
    QTemporaryDir dir;
    Bitmap source(FreeImage_AllocateT(FIT_RGBF, W, H));
    for (int y = 0; y < H; ++y)
        for (int x = 0; x < W; ++x)
            *Pixel<FIRGBF>(source.get(), x, y) = {0.1f + x * 0.8f, 0.05f + y * 2.0f, 0.5f + x * y * 0.25f};
    struct Case {
        FREE_IMAGE_FORMAT fif;
        const char* name;
    } cases[] = {{FIF_TIFF, "f.tif"}, {FIF_HDR, "f.hdr"}, {FIF_EXR, "f.exr"}, {FIF_PFM, "f.pfm"}};
    const double gamma = KQ_UI_GetHDRGammaValue();
    for (const Case& c : cases) {
        const QString path = dir.filePath(c.name);
        ASSERT_TRUE(Save(c.fif, source.get(), path)) << c.name;
        Bitmap loaded(FreeImage_Load(c.fif, Path8(path).constData(), 0));
        ASSERT_TRUE(loaded) << c.name;
        const FREE_IMAGE_TYPE type = FreeImage_GetImageType(loaded.get());
        // A loader may return an alpha channel; channels is then the float stride per pixel.
        ASSERT_TRUE(type == FIT_RGBF || type == FIT_RGBAF) << c.name << " type " << type;
        const int channels = type == FIT_RGBF ? 3 : 4;
        FloatRule rule;
        for (int y = 0; y < H; ++y)
            for (int x = 0; x < W; ++x)
                for (int k = 0; k < 3; ++k) rule.Add(Pixel<float>(loaded.get(), x * channels, y)[k]);
        rule.Finish(gamma);
        const auto pic = Convert(loaded.get(), true);
        for (int y = 0; y < H; ++y)
            for (int x = 0; x < W; ++x) {
                const float* px = Pixel<float>(loaded.get(), x * channels, y);
                const Rgb16 p = At(pic, W, x, y);
                ASSERT_NEAR(p.r, rule.Map(px[0]), 1.0) << c.name << " " << x << "," << y;
                ASSERT_NEAR(p.g, rule.Map(px[1]), 1.0) << c.name;
                ASSERT_NEAR(p.b, rule.Map(px[2]), 1.0) << c.name;
            }
        // Every float file format must leave the HDR flag at 1 after conversion.
        EXPECT_EQ(KQ_UI_GetLoadedIsHDRMode(), 1);
    }
}
