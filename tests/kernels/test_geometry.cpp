// Geometric transforms: the mirrors against plain index-reversing references, the others
// against slow references written from their formulas (positions in double precision, read
// with the 14-bit bilinear rule: truncation toward zero, clamped indices, fractions from the
// unclamped position), in place and out of place, for any number of threads.
#include <gtest/gtest.h>

#include <QThreadPool>

#include <vector>

#include "kernels/kernels.h"
#include "neighbourhoodref.h"
#include "testutil.h"

namespace {

using Picture = std::vector<uint16_t>;

// Checks the two mirror kernels and six controlled transforms (Rotate, Twirl, Magnet,
// LensCorrection, Airbag, GlasStruct) against slow references, sample by sample. Pictures are
// interleaved three-channel 16-bit rows, so sample c of pixel (x, y) sits at ((y * w + x) * 3 +
// c). The mirrors are called directly and compared exactly. The other transforms run through
// kqtest::RunNamed with parameters that CaseParams builds from the kCases table, and are compared
// with references that read through RefFetch or RefFetchTiled and write through Put. GlasStruct
// reads a texture in slot 1, so each test that runs it calls LoadStructureTexture first; one test
// frees that texture on purpose.
Picture ReferenceXFlip(const Picture& in, int w, int h)
{
    Picture out(in.size());
    // Column x takes column w - 1 - x of the same row, with the channels kept in order. For w = 7,
    // column 0 comes from column 6 and column 3 stays where it is.
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x)
            for (int c = 0; c < 3; ++c) out[((size_t)y * w + x) * 3 + c] = in[((size_t)y * w + (w - 1 - x)) * 3 + c];
    return out;
}

// Row y takes row h - 1 - y, with columns and channels kept. For h = 3, rows 0 and 2 swap and row
// 1 stays.
Picture ReferenceYFlip(const Picture& in, int w, int h)
{
    Picture out(in.size());
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x)
            for (int c = 0; c < 3; ++c) out[((size_t)y * w + x) * 3 + c] = in[((size_t)(h - 1 - y) * w + x) * 3 + c];
    return out;
}

using Entry = int (*)(int, int, unsigned short*, unsigned short*, int, int);
// Pairs a mirror kernel with its reference and a name that appears in failure messages.
struct Mirror {
    const char* name;
    // Called as (width, height, source, destination, a, b); every call in this file passes 6 for
    // the last two.
    Entry entry;
    Picture (*reference)(const Picture&, int, int);
};
const Mirror kMirrors[] = {{"XFlip", KQ_calcPixelXFlip, ReferenceXFlip},
                           {"YFlip", KQ_calcPixelYFlip, ReferenceYFlip}};

struct Size {
    int w, h;
};
// One pixel, one column, one row, odd sizes, two stripes (1100 rows), nine stripes.
const Size kSizes[] = {{1, 1}, {1, 7}, {7, 1}, {13, 9}, {64, 1100}, {3, 4700}};

// SetUp runs kqtest::InitLibrary before each test, so tests do not depend on the order they run
// in.
class Geometry : public ::testing::Test {
protected:
    void SetUp() override { kqtest::InitLibrary(); }
};

// Each mirror and size is tried out of place, in place, and twice in place. The second in-place
// run must give back the source, because each mirror is its own inverse.
TEST_F(Geometry, MirrorsMatchReference)
{
    for (const Mirror& m : kMirrors)
        for (const Size& s : kSizes) {
            const Picture src = kqtest::MakePicture(s.w, s.h, 3);
            // The destination is prefilled with 0xABCD, so samples the kernel leaves unwritten
            // show up as mismatches.
            Picture dst(src.size(), 0xABCD);
            // The const is cast away only because the entry takes a non-const source; the next
            // check confirms the source was not changed.
            ASSERT_EQ(m.entry(s.w, s.h, (unsigned short*)src.data(), dst.data(), 6, 6), 0);
            EXPECT_EQ(dst, m.reference(src, s.w, s.h)) << m.name << " " << s.w << "x" << s.h;
            EXPECT_EQ(src, kqtest::MakePicture(s.w, s.h, 3)) << m.name << ": source changed";

            Picture inPlace = src;
            ASSERT_EQ(m.entry(s.w, s.h, inPlace.data(), inPlace.data(), 6, 6), 0);
            EXPECT_EQ(inPlace, dst) << m.name << " in place " << s.w << "x" << s.h;
            ASSERT_EQ(m.entry(s.w, s.h, inPlace.data(), inPlace.data(), 6, 6), 0);
            EXPECT_EQ(inPlace, src) << m.name << " twice " << s.w << "x" << s.h;
        }
}

// With w = 1, column 0 maps onto w - 1 - 0 = 0, so XFlip must copy the picture unchanged.
TEST_F(Geometry, OnePixelWideXFlipIsIdentity)
{
    const Picture src = kqtest::MakePicture(1, 33, 9);
    Picture dst(src.size());
    ASSERT_EQ(KQ_calcPixelXFlip(1, 33, (unsigned short*)src.data(), dst.data(), 6, 6), 0);
    EXPECT_EQ(dst, src);
}

// Serial output is made under a guard of one thread in its own scope, so the guard is gone before
// the parallel runs. Counts of 2, 3, 8 and 17 do not all divide 1300 rows evenly.
TEST_F(Geometry, SameBytesForAnyThreadCount)
{
    const int w = 21, h = 1300;
    const Picture src = kqtest::MakePicture(w, h, 5);
    for (const Mirror& m : kMirrors) {
        Picture serial(src.size());
        {
            kqtest::ThreadCountGuard guard(1);
            ASSERT_EQ(m.entry(w, h, (unsigned short*)src.data(), serial.data(), 6, 6), 0);
        }
        for (int threads : {2, 3, 8, 17}) {
            kqtest::ThreadCountGuard guard(threads);
            Picture out(src.size());
            ASSERT_EQ(m.entry(w, h, (unsigned short*)src.data(), out.data(), 6, 6), 0);
            EXPECT_EQ(out, serial) << m.name << " with " << threads << " threads";
        }
    }
}

TEST_F(Geometry, EmptyPictureWritesNothing)
{
    // A zero width or a zero height means zero pixels, so all six 77s must survive. The source is
    // six samples of 1, which the kernel must not read into the destination.
    Picture dst(6, 77);
    Picture src(6, 1);
    for (const Mirror& m : kMirrors) {
        EXPECT_EQ(m.entry(0, 2, src.data(), dst.data(), 6, 6), 0);
        EXPECT_EQ(m.entry(2, 0, src.data(), dst.data(), 6, 6), 0);
    }
    EXPECT_EQ(dst, Picture(6, 77));
}

// --- The transforms with controls --------------------------------------------------------

using kqtest::SPic;

// Every reference hardcodes this size, so only pictures of kW by kH can be compared with them;
// other tests that use different sizes check only the result code, in-place agreement or thread
// agreement.
constexpr int kW = 23, kH = 17;

// The clamping 14-bit bilinear read at (x, y), as 0..1 values.
void RefFetch(const SPic& pic, double x, double y, double out[3])
{
    // Indices come from truncating toward zero and then clamping. x1 is clamped too, so at the
    // right edge both columns are the same one. For x = 22.6 and w = 23: x0 = 22, and x1 =
    // clamp(23) = 22.
    const int x0 = std::clamp((int)std::trunc(x), 0, pic.w - 1), x1 = std::clamp(x0 + 1, 0, pic.w - 1);
    const int y0 = std::clamp((int)std::trunc(y), 0, pic.h - 1), y1 = std::clamp(y0 + 1, 0, pic.h - 1);
    // Fractions come from the unclamped position. x = 5.6 gives fx = (int)(0.6 * 16384) = 9830,
    // while a negative x such as -0.3 gives a negative fx of -4915.
    const int fx = (int)((x - std::trunc(x)) * 16384.0), fy = (int)((y - std::trunc(y)) * 16384.0);
    for (int ch = 0; ch < 3; ++ch) {
        // The two rows are blended within each column first, with each blend shifted right 14, and
        // the columns are blended after that. For samples 0 and 65535 with fy = 8192, the blend
        // gives (65535 * 8192) >> 14 = 32767.
        const int left = (pic.at(x0, y1)[ch] * fy + pic.at(x0, y0)[ch] * (16384 - fy)) >> 14;
        const int right = (pic.at(x1, y1)[ch] * fy + pic.at(x1, y0)[ch] * (16384 - fy)) >> 14;
        out[ch] = ((right * fx + left * (16384 - fx)) >> 14) / 65535.0;
    }
}

// The tiling read: positions raised by the size while negative, indices modulo the size.
void RefFetchTiled(const SPic& pic, double x, double y, double out[3])
{
    while (x < 0) x += pic.w;
    while (y < 0) y += pic.h;
    // After the while loops x and y are non-negative, so this cast floors them. x1 wraps to column
    // 0 at the right edge: with w = 13, x = 12.5 reads columns 12 and 0.
    const long long ix = (long long)x, iy = (long long)y;
    const int x0 = (int)(ix % pic.w), x1 = (int)((ix + 1) % pic.w), y0 = (int)(iy % pic.h), y1 = (int)((iy + 1) % pic.h);
    const int fx = (int)((x - std::trunc(x)) * 16384.0), fy = (int)((y - std::trunc(y)) * 16384.0);
    for (int ch = 0; ch < 3; ++ch) {
        const int left = (pic.at(x0, y1)[ch] * fy + pic.at(x0, y0)[ch] * (16384 - fy)) >> 14;
        const int right = (pic.at(x1, y1)[ch] * fy + pic.at(x1, y0)[ch] * (16384 - fy)) >> 14;
        out[ch] = ((right * fx + left * (16384 - fx)) >> 14) / 65535.0;
    }
}

// Writes one pixel of a w-wide interleaved int picture, each channel converted from 0..1 by
// kqtest::RefWrite.
void Put(std::vector<int>& out, int w, int x, int y, const double c[3])
{
    for (int ch = 0; ch < 3; ++ch) out[((size_t)y * w + x) * 3 + ch] = kqtest::RefWrite(c[ch]);
}

// Rotate and Twirl: the angle picks an entry of the sine table (sin(i / 65535 * 2 pi)); read
// at (cx - S[t] rho, S[t + 16384] rho + cy), black outside.
void TurnedRef(const SPic& pic, double cx, double cy, float theta, double rho, int x, int y, std::vector<int>& out)
{
    // The factor is about 65536 / (2 pi), which turns radians into table steps. fmod keeps the
    // sign, and the mask wraps negatives: theta = -0.0001 gives -1.04, then -1, then 65535.
    const int t = (int)(long long)std::fmod(theta * 10430.378f, 65536.0f) & 0xFFFF;
    const double sx = cx - std::sin(t / 65535.0 * 2 * M_PI) * rho;
    // Adding 16384, a quarter of the table, turns the sine lookup into a cosine. The mask wraps t
    // + 16384 back into 0..65535.
    const double sy = std::sin(((t + 16384) & 0xFFFF) / 65535.0 * 2 * M_PI) * rho + cy;
    double c[3] = {0, 0, 0};
    // The bounds are strict at w and h, so a position between w - 1 and w is still read, with
    // clamping. Anything outside stays black.
    if (sx >= 0 && sx < pic.w && sy >= 0 && sy < pic.h) RefFetch(pic, sx, sy, c);
    Put(out, pic.w, x, y, c);
}

std::vector<int> RefRotate(const Picture& src, const KQ_Params& p)
{
    const SPic pic{src, kW, kH};
    // For p[0][0] = 0.5, a = -pi / 2. Then sx = cx - sin(phi - pi/2) rho = cx + rho cos(phi) and
    // sy = cy + rho sin(phi), so each pixel reads near itself. kCases[0] is this neutral setting.
    const double a = (1.0 - p.p[0][0] - 0.75) * 2 * 3.1415927;
    const double tau = (1.0 - p.p[1][0] - 0.5) * 0.01 / p.previewscalingfactor;
    const double z = 1.0 + p.p[2][0];
    const double cx = p.p[3][0] * kW, cy = p.p[3][1] * kH;
    std::vector<int> out(src.size());
    for (int y = 0; y < kH; ++y)
        for (int x = 0; x < kW; ++x) {
            // The 1 / z zoom is applied to the distance, not the angle. The extra 0.9995 means
            // even the neutral setting reads slightly toward the centre.
            const double rho = std::hypot(x - cx, y - cy) / z * 0.9995;
            TurnedRef(pic, cx, cy, (float)(std::atan2(y - cy, x - cx) + a + tau * rho), rho, x, y, out);
        }
    return out;
}

std::vector<int> RefTwirl(const Picture& src, const KQ_Params& p)
{
    const SPic pic{src, kW, kH};
    // The twist radius r0 is p[0][0] times half the shorter side. The 0.001 keeps r0 above zero,
    // so the divisions by r0 below stay finite.
    const double r0 = std::min(kW, kH) * (p.p[0][0] + 0.001) * 0.5;
    const double tau = (1.0 - p.p[1][0] - 0.5) * 0.03 / p.previewscalingfactor;
    const double v = 1.0 / (1.0 + p.p[2][0]) * 0.9995;
    const double cx = p.p[3][0] * kW, cy = p.p[3][1] * kH;
    std::vector<int> out(src.size());
    for (int y = 0; y < kH; ++y)
        for (int x = 0; x < kW; ++x) {
            const double rho = std::hypot(x - cx, y - cy) * v;
            double theta = std::atan2(y - cy, x - cx) - M_PI / 2;
            // The twist fades as (1 - rho / r0)^2 and stops at r0. At rho = r0 / 2 it is a quarter
            // of v tau rho. The - pi / 2 above makes the zero-twist read land on the pixel itself,
            // as in Rotate.
            if (rho < r0) theta += v * tau * rho * (1 - rho / r0) * (1 - rho / r0);
            TurnedRef(pic, cx, cy, (float)theta, rho, x, y, out);
        }
    return out;
}

std::vector<int> RefMagnet(const Picture& src, const KQ_Params& p)
{
    const SPic pic{src, kW, kH};
    // sigma runs from -0.05 to 0.05, and p[0][0] = 0.5 gives 0, which moves nothing.
    const double sigma = (p.p[0][0] * 2.0 - 1.0) * 0.05;
    const double r = std::min(kW, kH) * (double)p.p[1][0];
    const double z = 1.0 + p.p[2][0];
    const double cx = p.p[3][0] * kW, cy = p.p[3][1] * kH;
    std::vector<int> out(src.size());
    for (int y = 0; y < kH; ++y)
        for (int x = 0; x < kW; ++x) {
            const double dx = cx - x, dy = cy - y, e = std::hypot(dx, dy);
            double px = x, py = y;
            // Pixels move along the direction to the centre, since dx = cx - x. The centre pixel
            // itself (e = 0) is excluded, so the division by e never meets zero.
            if (e <= r && e > 0) {
                // The pull is zero at e = 0 and at e = r, and largest at e = r / 2. With p[0][0] =
                // 1 and e = r / 2, m = 0.05 r.
                const double m = (1 - std::pow(std::fabs(e / r - 0.5) * 2, 8.0)) * sigma * r;
                px += dx / e * m;
                py += dy / e * m;
            }
            double c[3];
            RefFetch(pic, cx + (px - cx) / z, cy + (py - cy) / z, c);
            Put(out, kW, x, y, c);
        }
    return out;
}

std::vector<int> RefLensCorrection(const Picture& src, const KQ_Params& p)
{
    const SPic pic{src, kW, kH};
    // k runs from 10 (p[0][0] = 0) down to 0.1 (p[0][0] = 1). For 0.2, 0.2^0.25 is about 0.669, so
    // k is about 3.38.
    const double k = 10.0 - std::pow(p.p[0][0], 0.25) * 9.9;
    const double s = std::min(kW, kH);
    std::vector<int> out(src.size());
    for (int y = 0; y < kH; ++y)
        for (int x = 0; x < kW; ++x) {
            // The offset from the control point p[1] is measured in units of the shorter side. So
            // k / sqrt(d^2 + k^2) is at most 1, and it shrinks the read toward the picture middle,
            // not toward p[1].
            const double dx = kW / s * ((double)x / kW - p.p[1][0]), dy = kH / s * ((double)y / kH - p.p[1][1]);
            const double a = k / std::sqrt(dx * dx + dy * dy + k * k);
            double c[3];
            RefFetch(pic, (x - kW * 0.5) * a + kW * 0.5, (y - kH * 0.5) * a + kH * 0.5, c);
            Put(out, kW, x, y, c);
        }
    return out;
}

std::vector<int> RefAirbag(const Picture& src, const KQ_Params& p)
{
    const SPic pic{src, kW, kH};
    // The exponent e runs from 1 to 1.5 and the zoom z from 1 upward. The origin is a fraction of
    // the picture size.
    const double e = 1.0 + p.p[0][0] * 0.5, z = 1.0 + p.p[1][0];
    const double ox = p.p[2][0] * kW, oy = p.p[2][1] * kH;
    std::vector<int> out(src.size());
    for (int y = 0; y < kH; ++y)
        for (int x = 0; x < kW; ++x) {
            const double u = (x - ox) / kW, w = (y - oy) / kH, rho = std::hypot(u, w);
            // The power curve's entry i is (2 i / 65535)^e, indexed by trunc(32767 rho) mod 65536.
            const long long i = (long long)(32767.0 * rho) % 65536;
            // With the index dropped, g times rho is about rho^e / z, so a pixel at normalised
            // distance rho reads from distance rho^e / z. Example: rho = 0.5 and e = 1 give i =
            // 16383 and a curve value of 0.49998, so g is about 1 / z.
            const double g = 1.0 / z * std::pow(i * 2.0 / 65535.0, e) / (rho + 0.0001);
            double c[3];
            RefFetch(pic, ox + u * g * kW, oy + w * g * kH, c);
            Put(out, kW, x, y, c);
        }
    return out;
}

// The texture is smaller than the picture and has different sides, so the tiled read wraps in both
// directions.
constexpr int kTexW = 13, kTexH = 11;
const Picture& StructureTexture()
{
    // Built once, so the kernel's texture and the reference's copy hold the same samples.
    static const Picture tex = kqtest::MakePicture(kTexW, kTexH, 31);
    return tex;
}
void LoadStructureTexture()
{
    KQ_UI_AllocTextureData(1, kTexW, kTexH, 6);
    // Slot 1 is where GlasStruct finds its texture. The copy length is in bytes, two per 16-bit
    // sample.
    std::memcpy(KQ_UI_GetTexturePointer(1), StructureTexture().data(), StructureTexture().size() * 2);
}

std::vector<int> RefGlasStruct(const Picture& src, const KQ_Params& p)
{
    const SPic pic{src, kW, kH};
    const SPic tex{StructureTexture(), kTexW, kTexH};
    // s scales the texture, b sets the strength, and (lx, ly) is the light direction around 0.5.
    const double s = p.p[0][0] * 2.5 + 0.1, b = p.p[1][0];
    const double lx = p.p[2][0] - 0.5, ly = p.p[2][1] - 0.5;
    std::vector<int> out(src.size());
    for (int y = 0; y < kH; ++y)
        for (int x = 0; x < kW; ++x) {
            // The texture step per pixel does not depend on x. For p[0][0] = 0.2, s = 0.6 and su =
            // 13 * 0.6 / 23, about 0.34. Subtracting half the picture's span centres the texture
            // on the middle of the picture.
            const double su = kTexW * s / kW, sv = kTexH * s / kH;
            double t[3];
            RefFetchTiled(tex, x * su - 0.5 * kW * su, y * sv - 0.5 * kH * sv, t);
            // Texture channels 0 and 2 become a normal in -2..2; channel 1 is not used.
            const double nx = -(4 * t[0] - 2), ny = -(4 * t[2] - 2);
            const double e = lx * nx + ly * ny + 1;
            // f is the cosine between the normal (nx, ny, 1) and the light (lx, ly, 1), minus 0.5.
            // A surface facing away gets -0.5.
            const double f = e > 0 ? e / std::sqrt((nx * nx + ny * ny + 1) * (lx * lx + ly * ly + 1)) - 0.5 : -0.5;
            double c[3];
            RefFetch(pic, x + (t[0] - 0.5) * kW * 0.05 * b, y + (t[2] - 0.5) * kH * 0.05 * b, c);
            // With b = 0 there is neither displacement nor shading (h = 1), so each pixel reads
            // itself.
            const double h = b * b * f + 1;
            for (double& v : c) v *= h;
            Put(out, kW, x, y, c);
        }
    return out;
}

using RefFn = std::vector<int> (*)(const Picture&, const KQ_Params&);
// One kernel and control set: name is given to RunNamed, row k of values fills p.p[k][0..], and
// psf becomes previewscalingfactor.
struct SCase {
    const char* name;
    RefFn ref;
    std::vector<std::vector<float>> values;
    float psf;
};

// Later tests take kCases[0], [3], [5] and [12] by index as a neutral Rotate, a Twirl, a Magnet
// and a GlasStruct, so reordering this table changes what those tests check.
const SCase kCases[] = {
    {"KQ_calcPixelRotate", RefRotate, {{0.5f}, {0.5f}, {0.0f}, {0.5f, 0.5f}}, 1.0f},
    {"KQ_calcPixelRotate", RefRotate, {{0.37f}, {0.8f}, {0.3f}, {0.3f, 0.6f}}, 0.5f},
    {"KQ_calcPixelRotate", RefRotate, {{0.0f}, {0.1f}, {1.0f}, {1.2f, -0.1f}}, 1.0f},
    {"KQ_calcPixelTwirl", RefTwirl, {{0.5f}, {0.55f}, {0.0f}, {0.5f, 0.5f}}, 1.0f},
    {"KQ_calcPixelTwirl", RefTwirl, {{1.0f}, {0.0f}, {0.4f}, {0.2f, 0.7f}}, 0.25f},
    {"KQ_calcPixelMagnet", RefMagnet, {{0.25f}, {0.5f}, {0.0f}, {0.5f, 0.5f}}, 1.0f},
    {"KQ_calcPixelMagnet", RefMagnet, {{1.0f}, {0.9f}, {0.5f}, {0.1f, 0.2f}}, 1.0f},
    // Pulling hard at a centre near the corner reads at negative positions.
    {"KQ_calcPixelMagnet", RefMagnet, {{0.0f}, {1.0f}, {0.0f}, {0.02f, 0.03f}}, 1.0f},
    {"KQ_calcPixelLensCorrection", RefLensCorrection, {{0.2f}, {0.5f, 0.5f}}, 1.0f},
    {"KQ_calcPixelLensCorrection", RefLensCorrection, {{1.0f}, {0.1f, 0.8f}}, 1.0f},
    {"KQ_calcPixelAirbag", RefAirbag, {{0.25f}, {0.0f}, {0.5f, 0.5f}}, 1.0f},
    {"KQ_calcPixelAirbag", RefAirbag, {{1.0f}, {0.7f}, {0.0f, 1.0f}}, 1.0f},
    {"KQ_calcPixelGlasStruct", RefGlasStruct, {{0.2f}, {0.5f}, {0.9f, 0.1f}}, 1.0f},
    {"KQ_calcPixelGlasStruct", RefGlasStruct, {{1.0f}, {1.0f}, {0.0f, 0.7f}}, 1.0f},
};

KQ_Params CaseParams(const SCase& c)
{
    // Starts from kqtest::DefaultParams and overwrites only the listed entries, so every other
    // control keeps its default.
    KQ_Params p = kqtest::DefaultParams();
    for (size_t k = 0; k < c.values.size(); ++k)
        for (size_t j = 0; j < c.values[k].size(); ++j) p.p[k][j] = c.values[k][j];
    p.previewscalingfactor = c.psf;
    return p;
}

TEST_F(Geometry, TransformsMatchReference)
{
    LoadStructureTexture();
    const Picture src = kqtest::MakePicture(kW, kH, 19);
    for (const SCase& c : kCases) {
        const KQ_Params p = CaseParams(c);
        // result starts at 1, so a run that never reports a code fails the assertion.
        int result = 1;
        const Picture out = kqtest::RunNamed(c.name, kW, kH, src, p, false, &result);
        ASSERT_EQ(result, 0) << c.name;
        // The reference places its reads in double precision; the test picture wraps from 65535
        // to 0 between neighbours, where a position 1e-5 pixel apart changes the read by a few.
        const kqtest::SDiff d = kqtest::Compare(out, c.ref(src, p));
        EXPECT_LE(d.max, 4) << c.name << " at value " << d.at;
        // The in-place run must match the out-of-place run exactly, not just within the tolerance.
        EXPECT_EQ(kqtest::RunNamed(c.name, kW, kH, src, p, true), out) << c.name << " in place";
    }
}

// A ramp without wrap-around, so that positions a fraction of a pixel apart read close values.
Picture Ramp()
{
    // The largest value is 1500 * 22 + 1000 * 16 + 99 * 2 = 49198, so nothing wraps past 65535.
    Picture ramp((size_t)kW * kH * 3);
    for (int y = 0; y < kH; ++y)
        for (int x = 0; x < kW; ++x)
            for (int ch = 0; ch < 3; ++ch) ramp[((size_t)y * kW + x) * 3 + ch] = (uint16_t)(1500 * x + 1000 * y + 99 * ch);
    return ramp;
}

// Turning by 0 reads each pixel at 0.9995 of its distance from the centre (the dispatcher
// skips these controls; at most 0.008 pixel here, 16 on a ramp of 1500 and 1000 a pixel); turning by 180 degrees about the middle of the pixel grid is the
// mirror in both directions, and so is turning by -180.
TEST_F(Geometry, RotateByZeroAndByHalfTurns)
{
    const Picture ramp = Ramp();
    KQ_Params p = CaseParams(kCases[0]);
    // Only the dispatcher's decision is checked here; the run below calls the kernel anyway to
    // measure the 0.9995 shrink.
    EXPECT_EQ(KQ_UI_isKernelExecutionNeeded("KQ_calcPixelRotate", &p), 0);
    EXPECT_LE(kqtest::MaxDiff(kqtest::RunNamed("KQ_calcPixelRotate", kW, kH, ramp, p), ramp), 16);

    Picture mirrored(ramp.size()), tmp(ramp.size());
    ASSERT_EQ(KQ_calcPixelXFlip(kW, kH, (unsigned short*)ramp.data(), tmp.data(), 6, 6), 0);
    ASSERT_EQ(KQ_calcPixelYFlip(kW, kH, tmp.data(), mirrored.data(), 6, 6), 0);
    // The centre becomes pixel 11 of 23 and 8 of 17, so a half turn sends x to 22 - x and y to 16
    // - y, which is the two mirrors applied in turn. Angles 0 and 1 give a = pi / 2 and -3 pi / 2,
    // which are pi and -pi from the neutral -pi / 2.
    p.p[3][0] = (kW - 1) * 0.5f / kW;
    p.p[3][1] = (kH - 1) * 0.5f / kH;
    for (float angle : {0.0f, 1.0f}) {
        p.p[0][0] = angle;
        EXPECT_LE(kqtest::MaxDiff(kqtest::RunNamed("KQ_calcPixelRotate", kW, kH, ramp, p), mirrored), 16) << angle;
    }
}

// Corners of a turned picture that fall outside the source are black, never edge-coloured.
TEST_F(Geometry, TurnedCornersAreBlack)
{
    const Picture white = kqtest::MakeUniform(kW, kH, 65535, 65535, 65535);
    KQ_Params p = CaseParams(kCases[0]);
    p.p[0][0] = 0.5f - 0.125f;  // 45 degrees
    const Picture out = kqtest::RunNamed("KQ_calcPixelRotate", kW, kH, white, p);
    // A corner lies about 14 pixels from the centre, so turning it 45 degrees puts its read
    // outside the 23 by 17 picture. The centre pixel stays inside and white.
    EXPECT_EQ(out[0], 0);
    EXPECT_EQ(out[out.size() - 1], 0);
    const size_t c = ((size_t)(kH / 2) * kW + kW / 2) * 3;
    EXPECT_GT(out[c], 65000);

    KQ_Params tw = CaseParams(kCases[3]);
    tw.p[2][0] = 0.0f;
    tw.p[0][0] = 1.0f;
    tw.p[1][0] = 0.0f;  // a strong twist
    const Picture twirled = kqtest::RunNamed("KQ_calcPixelTwirl", kW, kH, white, tw);
    // Every read either falls inside, where all neighbours are white, or outside, where it is
    // black. A value in between would mean an edge colour had leaked in.
    for (uint16_t v : twirled) EXPECT_TRUE(v == 0 || v > 65000);
}

// Magnet at "Stärke" 0.5 without zoom reads every pixel at its own position.
TEST_F(Geometry, NeutralMagnetReproducesThePicture)
{
    const Picture src = kqtest::MakePicture(kW, kH, 20);
    KQ_Params p = CaseParams(kCases[5]);
    // sigma = 0 and z = 1, so each read lands on the pixel's own position. The expected value is
    // the source sample passed through kqtest::Unchanged.
    p.p[0][0] = 0.5f;
    const Picture out = kqtest::RunNamed("KQ_calcPixelMagnet", kW, kH, src, p);
    for (size_t i = 0; i < src.size(); ++i) ASSERT_EQ(out[i], kqtest::Unchanged(src[i])) << i;
    // "Größe" 0: the one pixel on the centre stays as well.
    p.p[1][0] = 0.0f;
    // With r = 0, the condition e <= r && e > 0 cannot hold, so even the full pull of p[0][0] = 1
    // moves nothing.
    p.p[0][0] = 1.0f;
    EXPECT_EQ(kqtest::RunNamed("KQ_calcPixelMagnet", kW, kH, src, p), out);
}

TEST_F(Geometry, GlasStructNeedsItsTexture)
{
    // Frees all textures, so the following run finds slot 1 empty and must return -1. The test
    // expects every output sample to stay 0xBEEF.
    KQ_UI_FreeTexturesData();
    const Picture src = kqtest::MakePicture(kW, kH, 21);
    int result = 0;
    const Picture out = kqtest::RunNamed("KQ_calcPixelGlasStruct", kW, kH, src, CaseParams(kCases[12]), false, &result);
    EXPECT_EQ(result, -1);
    EXPECT_EQ(out, Picture(src.size(), 0xBEEF));
    // Reloads the texture so that this test leaves the library as the other GlasStruct tests
    // expect.
    LoadStructureTexture();
    kqtest::RunNamed("KQ_calcPixelGlasStruct", kW, kH, src, CaseParams(kCases[12]), false, &result);
    EXPECT_EQ(result, 0);
}

// Degenerate sizes and controls far outside their range read nothing outside the picture
// (checked by the sanitizer build) and still work in place.
TEST_F(Geometry, SmallPicturesAndWildControls)
{
    LoadStructureTexture();
    const float wild[] = {0.0f, 1.0f, -3.0f, 7.5f, 1e9f};
    for (const SCase& c : kCases)
        for (int w : {1, 2, 5})
            for (int h : {1, 3})
                for (float v : wild) {
                    const Picture src = kqtest::MakePicture(w, h, 22);
                    KQ_Params p = CaseParams(c);
                    // Sets the first entry of all four rows, whatever each row means for the
                    // kernel, and gives the centre's y the opposite sign. With 1e9, positions go
                    // far outside the picture.
                    for (int k = 0; k < 4; ++k) p.p[k][0] = v;
                    p.p[3][1] = -v;
                    int result = 1;
                    const Picture out = kqtest::RunNamed(c.name, w, h, src, p, false, &result);
                    EXPECT_EQ(result, 0) << c.name;
                    EXPECT_EQ(out, kqtest::RunNamed(c.name, w, h, src, p, true)) << c.name;
                }
}

TEST_F(Geometry, TransformsGiveTheSameBytesForAnyThreadCount)
{
    LoadStructureTexture();
    // 1100 rows, split across 3 and 8 threads, must give the same bytes as the single-thread run
    // made in its own scope below.
    const int w = 19, h = 1100;
    const Picture src = kqtest::MakePicture(w, h, 23);
    for (const SCase& c : kCases) {
        const KQ_Params p = CaseParams(c);
        Picture serial;
        {
            kqtest::ThreadCountGuard guard(1);
            serial = kqtest::RunNamed(c.name, w, h, src, p);
        }
        for (int threads : {3, 8}) {
            kqtest::ThreadCountGuard guard(threads);
            EXPECT_EQ(kqtest::RunNamed(c.name, w, h, src, p), serial) << c.name << " " << threads;
        }
    }
}

}  // namespace
