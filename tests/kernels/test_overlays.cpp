// Generated overlays and grain against slow references: the random generator, the hash and
// the blur are rebuilt here from their definitions (64-bit arithmetic reduced to 32 bits).
#include <cmath>

#include "filtertest.h"
#include "kernels/kernels.h"
#include "textureloader.h"

using namespace kqtest;

namespace {

class Overlays : public ::testing::Test {
protected:
    void SetUp() override
    {
        InitLibrary();
        KQ_UI_SetPanoramaMode(0);
        KQ_UI_SetRandomSeed(2134756169);
    }
    void TearDown() override { KQ_UI_SetPanoramaMode(0); }
};

// Returns a pointer to the first of the three interleaved channels of pixel (x, y) in a row-major
// picture w pixels wide. The index is widened to size_t before the multiply.
const uint16_t* At(const Picture& p, int w, int x, int y) { return &p[((size_t)y * w + x) * 3]; }
uint16_t* At(Picture& p, int w, int x, int y) { return &p[((size_t)y * w + x) * 3]; }
// The remainder always lies in [0, n) for positive n, even when v is negative: Mod(-1, 30) = ((-1
// % 30) + 30) % 30 = 29. The references use it to wrap positions across an edge.
int Mod(int v, int n) { return ((v % n) + n) % n; }

// Counts the channel values whose absolute difference exceeds tol and returns that count as a
// fraction of a's size. b must be at least as long as a, because it is indexed by a's positions.
double ShareOver(const Picture& a, const Picture& b, int tol)
{
    size_t n = 0;
    for (size_t i = 0; i < a.size(); ++i) n += std::abs((int)a[i] - (int)b[i]) > tol;
    return (double)n / (double)a.size();
}

// Builds the picture the tests expect for pixels a filter leaves alone. Each value goes to [0, 1]
// and back in single precision and is truncated, so any loss in that float round trip is
// reproduced instead of assuming the identity.
Picture Unchanged(const Picture& src)
{
    Picture out(src.size());
    for (size_t i = 0; i < src.size(); ++i) out[i] = (uint16_t)(int)((float)src[i] * (1.0f / 65535.0f) * 65535.0f);
    return out;
}

// seed = seed * 214013 + 2531011 modulo 2^32, value (seed >> 16) & 0x7fff.
struct RefRand {
    // The state is kept in 64 bits so the product before the reduction cannot overflow: a state
    // below 2^32 times 214013 fits easily.
    uint64_t seed;
    explicit RefRand(int s) : seed((uint32_t)s) {}
    int Next()
    {
        seed = (seed * 214013u + 2531011u) % 4294967296ull;
        return (int)((seed >> 16) & 0x7fff);
    }
    // Reinterprets the 32-bit state as signed, the form the tests compare with
    // KQ_UI_GetRandomSeed. For example, a state of 4294967295 gives -1.
    int Seed() const { return (int)(int32_t)(uint32_t)seed; }
};

// Luminance is a weighted sum of the three channels, using the weights carried in the parameters.
double Lum(const KQ_Params& p, const double c[3]) { return p.lumr * c[0] + p.lumg * c[1] + p.lumb * c[2]; }

// --- Stars ---------------------------------------------------------------------------------------

KQ_Params StarParams(float density, float size, float sharp, float horizon)
{
    // Density, size and sharpness go to the first entry of rows 0 to 2, and the horizon goes to
    // p[3][1]. Entries p[4][2..4] hold the sky colour that RefStars normalises to match against.
    KQ_Params p = FilterParams();
    p.p[0][0] = density;
    p.p[1][0] = size;
    p.p[2][0] = sharp;
    p.p[3][0] = 0.5f;
    p.p[3][1] = horizon;
    p.p[4][2] = 0.2f;
    p.p[4][3] = 0.3f;
    p.p[4][4] = 0.5f;
    return p;
}

// Draws every star into a floating overlay that keeps the per-channel maximum. It then blends the
// overlay into the source with a weight from how closely each pixel's colour direction matches the
// sky colour and how far the pixel lies above the horizon.
Picture RefStars(const Picture& src, int w, int h, const KQ_Params& p, int* seedAfter)
{
    std::vector<double> overlay((size_t)w * h * 3, 0.0);
    // The generator always starts from this fixed value, whatever seed was set before. This is why
    // the tests expect the same sky for any earlier seed.
    RefRand rnd(305419896);
    const double size = p.p[1][0] * p.previewscalingfactor;
    // The star count is density squared times 10000: a density of 0.15 gives 225 stars and a
    // density of 0 gives none. The int counter is compared against a double.
    for (int j = 0; j < p.p[0][0] * p.p[0][0] * 10000.0; ++j) {
        // Seven numbers are drawn per star. The fifth is drawn and thrown away, so the sequence
        // and the final seed stay in step with the filter's.
        const int r1 = rnd.Next(), r2 = rnd.Next(), r3 = rnd.Next(), r4 = rnd.Next();
        rnd.Next();
        const int r6 = rnd.Next(), r7 = rnd.Next();
        // Integer positions as the formula's single-precision product gives them.
        const int X = (int)((float)(r1 & 0x7fff) / 32767.0f * (float)w);
        const int Y = (int)((float)(r2 & 0x7fff) / 32767.0f * (float)h);
        // These are sub-pixel offsets in [0, 1] that shift the disc centre away from the integer
        // position.
        const double ox = (r3 & 0x7fff) / 32767.0, oy = (r4 & 0x7fff) / 32767.0;
        // The radius reaches up to about 40 times the scaled size. The 0.001 keeps it above zero,
        // because later code divides by v.
        const double v = (r6 & 0x3fff) / 16384.0 * size * 40.0 + 0.001;
        // s lies in [0, 2]. Below 1 the colour blends from (0.2, 0.3, 0.5) at s = 0 to white at s
        // = 1; above 1 it blends from white back to (0.5, 0.3, 0.2) at s = 2.
        const double s = (r7 & 0x3fff) / 16383.0 * 2.0;
        double col[3];
        if (s < 1.0) {
            col[0] = 0.2 * (1 - s) + s;
            col[1] = 0.3 * (1 - s) + s;
            col[2] = 0.5 * (1 - s) + s;
        } else {
            const double t = 2.0 - s;
            col[0] = 0.5 * (1 - t) + t;
            col[1] = 0.3 * (1 - t) + t;
            col[2] = 0.2 * (1 - t) + t;
        }
        // Colours are doubled into 16-bit range and clamped. White, 1.0 * 131070, clamps to 65535,
        // while 0.2 gives 26214.
        for (double& c : col) c = std::min(c * 131070.0, 65535.0);
        // e is the half-width of the square scanned around the star. The loops run from -e to e -
        // 1, which still covers the disc because the offsets ox and oy are non-negative.
        const int e = (int)(v + 1.0);
        for (int dy = -e; dy < e; ++dy)
            for (int dx = -e; dx < e; ++dx) {
                const double d2 = (dx + ox) * (dx + ox) + (dy + oy) * (dy + oy);
                // Only pixels strictly inside radius v get light.
                if (!(d2 < v * v)) continue;
                // The falloff is cubic: N is 1 at the centre and 0 at the rim. At half the radius
                // it is 0.125.
                const double N = std::pow(1.0 - std::sqrt(d2) / v, 3.0);
                // Coordinates wrap in both directions, so a star crossing an edge continues on the
                // opposite side.
                double* o = &overlay[((size_t)Mod(Y + dy, h) * w + Mod(X + dx, w)) * 3];
                // Overlapping stars keep the brighter value per channel instead of adding up. The
                // floor mirrors integer storage of the overlay.
                for (int c = 0; c < 3; ++c) o[c] = std::max(o[c], std::floor(col[c] * N));
            }
    }
    if (seedAfter) *seedAfter = rnd.Seed();
    // The sky colour and, below, each pixel colour get 0.001 per channel and are scaled to unit
    // length. dist therefore compares hues, not brightness, and a black pixel still has a
    // direction.
    double S[3] = {p.p[4][2] + 0.001, p.p[4][3] + 0.001, p.p[4][4] + 0.001};
    const double sl = std::sqrt(S[0] * S[0] + S[1] * S[1] + S[2] * S[2]);
    for (double& v : S) v /= sl;
    // hy is the horizon row. Rows at or below it keep m = 0, so no stars and no darkening appear
    // there.
    const double hy = h * (double)p.p[3][1];
    // The sharpness setting maps linearly to an exponent from 1 at 0 to 47 at 1.
    const double expo = 1.0 + 46.0 * p.p[2][0];
    Picture out(src.size());
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x) {
            double c[3], n[3];
            for (int ch = 0; ch < 3; ++ch) c[ch] = At(src, w, x, y)[ch] / 65535.0;
            const double nl = std::sqrt((c[0] + 0.001) * (c[0] + 0.001) + (c[1] + 0.001) * (c[1] + 0.001) +
                                        (c[2] + 0.001) * (c[2] + 0.001));
            for (int ch = 0; ch < 3; ++ch) n[ch] = (c[ch] + 0.001) / nl;
            double m = 0.0;
            if (y < hy) {
                // This is the L1 distance between the two unit colour vectors.
                const double dist = std::fabs(S[0] - n[0]) + std::fabs(S[1] - n[1]) + std::fabs(S[2] - n[2]);
                // The sky match is the power at the table entry trunc((1 - dist / 3) * 65535).
                const double e = std::floor(std::max(0.0, 1.0 - dist * 0.33333) * 65535.0) / 65535.0;
                // The weight falls linearly from 1 at the top row to 0 at the horizon. For
                // example, hy = 32 and y = 8 give 0.75, before multiplying by the match raised to
                // expo.
                m = (hy - y) / hy * std::pow(e, expo);
            }
            const double L = Lum(p, c);
            // (1 - L * L) weakens the overlay on bright pixels. A pixel with luminance 1 keeps its
            // colour.
            const double k = (1.0 - L * L) * m;
            // Each channel is blended between the source and the star overlay by k.
            for (int ch = 0; ch < 3; ++ch)
                At(out, w, x, y)[ch] =
                    (uint16_t)RefWrite(c[ch] * (1.0 - k) + overlay[((size_t)y * w + x) * 3 + ch] / 65535.0 * k);
        }
    return out;
}

// A sky of blue tones at the top fading into a brown ground.
Picture SkyPicture(int w, int h)
{
    // Red rises and blue falls from top to bottom. At y = 0 the colour is about (0.15, 0.25,
    // 0.55). A ±300 sine ripple on red makes neighbouring columns differ.
    Picture p((size_t)w * h * 3);
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x) {
            const double t = (double)y / h;
            uint16_t* o = At(p, w, x, y);
            o[0] = (uint16_t)(65535.0 * (0.15 + 0.4 * t) + 300.0 * std::sin(x * 0.7));
            o[1] = (uint16_t)(65535.0 * (0.25 + 0.1 * t));
            o[2] = (uint16_t)(65535.0 * (0.55 - 0.4 * t));
        }
    return p;
}

// Runs three settings, each started from an unrelated seed. The sentinel 99 in r is replaced by
// the filter's return value. The tolerance allows under 0.2% of channel values more than 2 apart
// and none more than 40.
TEST_F(Overlays, StarsMatchTheGeneratorAndTheSkyMatch)
{
    const int w = 90, h = 64;
    const Picture src = SkyPicture(w, h);
    for (const KQ_Params& p : {StarParams(0.15f, 0.35f, 0.5f, 0.5f), StarParams(0.4f, 0.1f, 0.2f, 0.8f),
                               StarParams(0.05f, 1.0f, 0.9f, 1.0f)}) {
        KQ_UI_SetRandomSeed(99);  // whatever ran before
        int r = 99;
        const Picture out = RunFilter(KQ_calcPixelStars, w, h, src, p, false, &r);
        EXPECT_EQ(r, 0);
        int seedAfter = 0;
        const Picture ref = RefStars(src, w, h, p, &seedAfter);
        EXPECT_EQ(KQ_UI_GetRandomSeed(), seedAfter) << "the seed stays after the last star";
        EXPECT_LT(ShareOver(out, ref, 2), 0.002) << "density " << p.p[0][0];
        EXPECT_LE(MaxDiff(out, ref), 40) << "density " << p.p[0][0];
        // Same settings, same sky, whatever the seed was.
        KQ_UI_SetRandomSeed(12345);
        // A rerun after a different seed must be bit-identical, because the stars come from the
        // fixed start value.
        EXPECT_TRUE(RunFilter(KQ_calcPixelStars, w, h, src, p) == out);
    }
}

// With density 0 the star loop never runs and the overlay stays zero, so blending can only pull
// sky pixels toward black. The horizon 0.5 of h = 40 puts hy at row 20.
TEST_F(Overlays, StarsWithoutDensityOnlyDarkenTheSkyAboveTheHorizon)
{
    const int w = 60, h = 40;
    const Picture src = SkyPicture(w, h);
    const KQ_Params p = StarParams(0.0f, 0.35f, 0.5f, 0.5f);
    const Picture out = RunFilter(KQ_calcPixelStars, w, h, src, p);
    const Picture same = Unchanged(src);
    // The test expects the seed to be left at the fixed start value used by RefStars, since no
    // number is drawn.
    EXPECT_EQ(KQ_UI_GetRandomSeed(), 305419896) << "no star drawn, no number taken";
    int darker = 0;
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x)
            for (int ch = 0; ch < 3; ++ch) {
                const int o = At(out, w, x, y)[ch], s = At(same, w, x, y)[ch];
                if (y >= 20) {
                    ASSERT_EQ(o, s) << x << "," << y;
                } else {
                    ASSERT_LE(o, s);
                    darker += o < s;
                }
            }
    // More than 20 * w of the 3 * 20 * w channel values in the upper half, that is over a third,
    // must be darker.
    EXPECT_GT(darker, 20 * w);
}

TEST_F(Overlays, AStarAtTheEdgeContinuesOnTheOppositeEdge)
{
    // Large stars on a small black picture: every star that crosses an edge lights pixels on
    // both sides, which the wrapping reference reproduces.
    const int w = 30, h = 20;
    const Picture src = MakeUniform(w, h, 0, 0, 0);
    // With density 0.03 there are 9 stars. Sharpness 0 gives an exponent of 1. Horizon 1.0 puts
    // every row above it.
    KQ_Params p = StarParams(0.03f, 0.25f, 0.0f, 1.0f);
    // A zero sky colour becomes (1, 1, 1) / sqrt(3) after adding 0.001, the same direction as a
    // black pixel. So dist is 0 and the match is full everywhere.
    p.p[4][2] = p.p[4][3] = p.p[4][4] = 0.0f;  // black sky: every pixel matches it
    const Picture out = RunFilter(KQ_calcPixelStars, w, h, src, p);
    const Picture ref = RefStars(src, w, h, p, nullptr);
    EXPECT_LT(ShareOver(out, ref, 2), 0.005);
    int leftLit = 0, rightLit = 0;
    for (int y = 0; y < h; ++y) {
        // The blue channel is counted in the first and last columns. Any lit pixel there comes
        // from a star near or across the vertical edge.
        leftLit += At(out, w, 0, y)[2] > 0;
        rightLit += At(out, w, w - 1, y)[2] > 0;
    }
    EXPECT_GT(leftLit + rightLit, 0);
}

// --- Rain ----------------------------------------------------------------------------------------

KQ_Params RainParams(float density, float length, float direction, float transparency)
{
    // Density, length, direction and transparency go to the first entry of rows 0 to 3.
    KQ_Params p = FilterParams();
    p.p[0][0] = density;
    p.p[1][0] = length;
    p.p[2][0] = direction;
    p.p[3][0] = transparency;
    return p;
}

// Streaks are drawn straight into a copy of the source, in drop order, so later drops blend over
// earlier ones.
Picture RefRain(const Picture& src, int w, int h, const KQ_Params& p, int* seedAfter)
{
    Picture out = src;
    RefRand rnd(305419896);
    // The drop count grows with the picture's perimeter. For w = 70, h = 200 and density 0.495:
    // 270 * 50 * 0.50005 ≈ 6750.7, which truncates to 6750.
    const int count = (int)((float)(h + w) * 50.0f * (0.99f * p.p[0][0] + 0.01f));
    // The slant is -1 to 1 columns per row. A direction of 0.5 gives vertical streaks.
    const double slant = (p.p[2][0] - 0.5) * 2.0;
    for (int k = 0; k < count; ++k) {
        // Rows and columns are integers taken from single-precision positions.
        const float x0 = (float)(rnd.Next() & 0x7fff) / 32768.0f * (float)w;
        const double a = (rnd.Next() & 0x7fff) / 32768.0 * 0.4 * (1.0 - p.p[3][0]);
        // The length is at least 1 row. For h = 200, length 1 and the largest factor, it
        // approaches 12.5 rows, so the loop runs 12 steps.
        const double L = std::max(1.0, (0.01 + 0.99 * p.p[1][0]) * h * 0.0625 * ((rnd.Next() & 0x7fff) / 32768.0 * 0.5 + 0.5));
        // Start rows are spaced evenly by drop index; only the column is random.
        const float y0 = (float)k / (float)count * (float)h;
        int r = Mod((int)y0, h);
        float xf = x0;
        for (int s = 0; s < (int)L; ++s) {
            const double u = s / L;
            // The brightness profile rises linearly to 1 at u = 0.8, then drops to 0 at u = 1. For
            // example, u = 0.4 gives 0.5 and u = 0.9 gives 0.5.
            const double f = u < 0.8 ? 1.25 * u : (u - 0.8) * -5.0 + 1.0;
            const int ix = (int)xf;
            const int col = Mod(ix, w);
            const double frac = xf - ix;
            // The left column's share grows as xf nears the column's start: frac 0.25 gives 0.75 *
            // a * f.
            const double wl = (1.0 - frac) * a * f;
            const double wr = (1.0 - wl) * a * f;
            for (int side = 0; side < 2; ++side) {
                // Weights are truncated to steps of 1/16383.
                const int C = (int)((side == 0 ? wl : wr) * 16383.0);
                // The right neighbour of the last column wraps to column 0.
                uint16_t* px = At(out, w, side == 0 ? col : (col + 1) % w, r);
                // This is a fixed-point blend toward 52428. With C = 1638 and a channel value of
                // 10000: (1638 * 52428 + 14745 * 10000) >> 14 = 233327064 >> 14 = 14241.
                for (int ch = 0; ch < 3; ++ch) px[ch] = (uint16_t)((C * 52428 + (16383 - C) * px[ch]) >> 14);
            }
            // The row steps down by one and wraps to the top. The column drifts by the slant in
            // single precision.
            r = (r + 1) % h;
            xf += (float)slant;
        }
    }
    if (seedAfter) *seedAfter = rnd.Seed();
    return out;
}

// Runs three settings in place. The tolerances allow under 0.5% of values more than 3 apart and
// under 0.1% more than 12 apart.
TEST_F(Overlays, RainDrawsEveryDropAsTheGeneratorPlacesIt)
{
    const int w = 70, h = 200;  // tall enough for streaks of several rows
    const Picture src = MakePicture(w, h, 31);
    for (const KQ_Params& p : {RainParams(0.495f, 0.4f, 0.39f, 0.5f), RainParams(1.0f, 1.0f, 1.0f, 0.0f),
                               RainParams(0.1f, 0.7f, 0.0f, 0.2f)}) {
        KQ_UI_SetRandomSeed(4711);
        int r = 99;
        const Picture out = RunFilter(KQ_calcPixelRain, w, h, src, p, true, &r);
        EXPECT_EQ(r, 0);
        int seedAfter = 0;
        const Picture ref = RefRain(src, w, h, p, &seedAfter);
        // Three numbers a drop: the seed tells that exactly `count` drops were drawn.
        EXPECT_EQ(KQ_UI_GetRandomSeed(), seedAfter);
        // Drop weights truncated to 1/16383 may round one step apart in single precision; where
        // many streaks cross, such steps add up.
        EXPECT_LT(ShareOver(out, ref, 3), 0.005) << "density " << p.p[0][0];
        EXPECT_LT(ShareOver(out, ref, 12), 0.001) << "density " << p.p[0][0];
        // At least 5% of channel values must move more than 500 from the source.
        EXPECT_GT(ShareOver(out, src, 500), 0.05) << "streaks must show";
        KQ_UI_SetRandomSeed(1);
        // An unrelated seed must not change the rain, because the reference starts from its fixed
        // value on every run.
        EXPECT_TRUE(RunFilter(KQ_calcPixelRain, w, h, src, p, true) == out) << "same rain on every run";
    }
}

TEST_F(Overlays, RainOutOfPlaceWritesTheDestinationAndKeepsTheSource)
{
    const int w = 40, h = 30;
    const Picture src = MakePicture(w, h, 32);
    const KQ_Params p = RainParams(0.6f, 0.5f, 0.7f, 0.3f);
    // The destination is prefilled with 0xBEEF, so any position the filter skipped would fail the
    // comparison.
    Picture in = src, out(src.size(), 0xBEEF);
    EXPECT_EQ(KQ_calcPixelRain(w, h, in.data(), out.data(), 6, 6, const_cast<KQ_Params*>(&p)), 0);
    EXPECT_TRUE(in == src) << "the source is not drawn into";
    EXPECT_TRUE(out == RunFilter(KQ_calcPixelRain, w, h, src, p, true));
}

// With slant 1 per row, a 3-column picture is crossed every 3 rows, so long streaks wrap many
// times.
TEST_F(Overlays, RainOnATallNarrowPictureWrapsItsSlantedStreaks)
{
    // Streaks longer than the picture is wide move past the edge more than once.
    const int w = 3, h = 400;
    const Picture src = MakePicture(w, h, 33);
    const KQ_Params p = RainParams(0.3f, 1.0f, 1.0f, 0.0f);
    const Picture out = RunFilter(KQ_calcPixelRain, w, h, src, p, true);
    EXPECT_LT(ShareOver(out, RefRain(src, w, h, p, nullptr), 3), 0.002);
}

// --- Moon ----------------------------------------------------------------------------------------

KQ_Params MoonParams(float size, float phase, float intensity, float colour, float glow, float x, float y)
{
    // Size, phase, intensity, colour and glow go to the first entry of rows 0 to 4. The centre, as
    // fractions of width and height, goes to row 5.
    KQ_Params p = FilterParams();
    p.p[0][0] = size;
    p.p[1][0] = phase;
    p.p[2][0] = intensity;
    p.p[3][0] = colour;
    p.p[4][0] = glow;
    p.p[5][0] = x;
    p.p[5][1] = y;
    return p;
}

// A 16 x 12 moon texture: a gradient with a dark spot.
std::vector<uint16_t> MoonFixture(int tw, int th)
{
    // Texels whose squared distance from (5, 4) is below 6 form a dark spot. The others follow a
    // gradient in x and y, with a small per-channel offset.
    std::vector<uint16_t> t((size_t)tw * th * 3);
    for (int y = 0; y < th; ++y)
        for (int x = 0; x < tw; ++x) {
            const bool spot = (x - 5) * (x - 5) + (y - 4) * (y - 4) < 6;
            for (int c = 0; c < 3; ++c)
                t[((size_t)y * tw + x) * 3 + c] = (uint16_t)(spot ? 12000 : 30000 + 2000 * x + 1500 * y - 1000 * c);
        }
    return t;
}

// This is a fixed-point bilinear sample returned in [0, 1]. For example, x = 3.25 reads columns 3
// and 4 with fx = 4096. At the right edge both columns clamp to w - 1.
void RefBilinear(const std::vector<uint16_t>& pic, int w, int h, double x, double y, double out[3])
{
    // Columns trunc(x) and trunc(x) + 1 clamped to the picture, weights from x - trunc(x) in
    // 1/16384 (between -1 and 0 the library extrapolates).
    const int x0 = std::clamp((int)x, 0, w - 1), x1 = std::clamp(x0 + 1, 0, w - 1);
    const int y0 = std::clamp((int)y, 0, h - 1), y1 = std::clamp(y0 + 1, 0, h - 1);
    const long long fx = (long long)((x - std::trunc(x)) * 16384.0), fy = (long long)((y - std::trunc(y)) * 16384.0);
    for (int c = 0; c < 3; ++c) {
        auto P = [&](int i, int j) { return (long long)pic[((size_t)j * w + i) * 3 + c]; };
        // Each of the two columns is blended vertically first. The two results are then blended
        // horizontally, each step shifting away 14 bits.
        const long long l = (fy * P(x0, y1) + (16384 - fy) * P(x0, y0)) >> 14;
        const long long r = (fy * P(x1, y1) + (16384 - fy) * P(x1, y0)) >> 14;
        out[c] = (double)((fx * r + (16384 - fx) * l) >> 14) / 65535.0;
    }
}

// Draws a textured, lit disc of radius R, then adds a larger halo on top. Finally it adds the
// overlay, scaled by intensity, to the source.
Picture RefMoon(const Picture& src, int w, int h, const KQ_Params& p, const std::vector<uint16_t>& tex, int tw, int th,
                bool panorama)
{
    std::vector<double> ov((size_t)w * h * 3, 0.0);
    // For w = 96, h = 70 and size 0.2: R = 1 + 0.5 * 70 * 0.2 = 8.
    const double R = 1.0 + 0.5 * std::min(w, h) * p.p[0][0];
    const double phi = 2.0 * M_PI * p.p[1][0];
    // The light direction turns with the phase. At phase 0 or 1 it is (0, 0, 2), so no point has a
    // negative dot product and nothing is lit. At phase 0.5 it is (0, 0, -2) and the whole disc
    // faces it.
    const double l[3] = {2.0 * std::sin(phi), -0.4 * std::sin(phi), 2.0 * std::cos(phi)};
    const double ll = std::sqrt(l[0] * l[0] + l[1] * l[1] + l[2] * l[2]);
    const int cx = (int)((float)w * p.p[5][0]), cy = (int)((float)h * p.p[5][1]);
    // q lies in [0, 2]. Below 1 the colour runs from white to (255, 240, 96) / 255; above 1 it
    // runs on to (255, 96, 32) / 255.
    const double q = 2.0 * p.p[3][0];
    double col[3];
    if (q < 1.0) {
        col[0] = 1.0;
        col[1] = (240.0 * q + 255.0 * (1.0 - q)) / 255.0;
        col[2] = (96.0 * q + 255.0 * (1.0 - q)) / 255.0;
    } else {
        const double c = q - 1.0;
        col[0] = 1.0;
        col[1] = (240.0 * (1.0 - c) + 96.0 * c) / 255.0;
        col[2] = (96.0 * (1.0 - c) + 32.0 * c) / 255.0;
    }
    // Outside the picture a column is dropped; in panorama mode it is taken once around.
    auto column = [&](int c) {
        if (c >= 0 && c < w) return c;
        if (!panorama) return -1;
        c += c < 0 ? w : -w;
        return c >= 0 && c < w ? c : -1;
    };
    const int Q = (int)(R + 1.0);
    for (int dy = -Q; dy < Q; ++dy) {
        // Rows outside the picture are skipped in both modes; only columns wrap.
        if (cy + dy < 0 || cy + dy >= h) continue;
        for (int dx = -Q; dx < Q; ++dx) {
            const double rho = std::sqrt((double)dx * dx + (double)dy * dy) / R;
            if (!(rho < 1.0)) continue;
            // The normal's depth component is taken as sqrt(1 - rho).
            const double n[3] = {dx / R, dy / R, std::sqrt(1.0 - rho)};
            const double U = l[0] * n[0] + l[1] * n[1] + l[2] * n[2];
            // Only points whose normal has a negative dot product with l are drawn, which gives
            // the lit part of the phase.
            if (!(U < 0.0)) continue;
            const int c = column(cx + dx);
            if (c < 0) continue;
            double t[3];
            // The texture spans the scanned square: dx = -Q maps to column 0 and dx = Q maps to
            // column tw.
            RefBilinear(tex, tw, th, tw * (dx / (double)Q * 0.5 + 0.5), th * (dy / (double)Q * 0.5 + 0.5), t);
            const double nl = std::sqrt(n[0] * n[0] + n[1] * n[1] + n[2] * n[2]);
            // The shading factor runs from 0.01 to 1. The disc pass assigns the value rather than
            // adding it.
            const double sigma = -U / (nl * ll) * n[2] * 0.99 + 0.01;
            for (int ch = 0; ch < 3; ++ch) ov[((size_t)(cy + dy) * w + c) * 3 + ch] = std::min(65535.0, std::floor(col[ch] * 65535.0 * t[ch] * sigma));
        }
    }
    // The halo radius grows from R at glow 0 to 7R at glow 1.
    const double Rg = (6.0 * p.p[4][0] + 1.0) * R;
    // g peaks at 1.5 at phase 0.5 and is 0 at phases 0 and 1. a = 0.75 * glow, so a glow of 0 adds
    // no halo.
    const double g = (1.0 - 2.0 * std::fabs(p.p[1][0] - 0.5)) * 1.5, a = 0.75 * p.p[4][0];
    const int J = (int)(Rg + 1.0);
    for (int dy = -J; dy < J; ++dy) {
        if (cy + dy < 0 || cy + dy >= h) continue;
        for (int dx = -J; dx < J; ++dx) {
            const double rho = std::sqrt((double)dx * dx + (double)dy * dy) / Rg;
            if (!(rho < 1.0)) continue;
            const double n[3] = {dx / Rg, dy / Rg, std::sqrt(1.0 - rho)};
            const double U = l[0] * n[0] + l[1] * n[1] + l[2] * n[2];
            if (!(U < 0.0)) continue;
            const int c = column(cx + dx);
            if (c < 0) continue;
            const double nl = std::sqrt(n[0] * n[0] + n[1] * n[1] + n[2] * n[2]);
            const double k = (1.0 - rho) * g * (-U / (nl * ll) * n[2] * 0.99 + 0.01);
            for (int ch = 0; ch < 3; ++ch) {
                double& o = ov[((size_t)(cy + dy) * w + c) * 3 + ch];
                // The halo adds onto the disc value, clamped per channel.
                o = std::min(65535.0, o + std::floor(col[ch] * 65535.0 * a * k));
            }
        }
    }
    Picture out(src.size());
    // The intensity scales the whole overlay before it is added to the source.
    for (size_t i = 0; i < out.size(); ++i) out[i] = (uint16_t)RefWrite((src[i] + p.p[2][0] * ov[i]) / 65535.0);
    return out;
}

// Puts the fixture into texture slot 0 before each test and releases it afterwards, so slot
// contents do not carry from one test to the next.
class MoonTest : public Overlays {
protected:
    void SetUp() override
    {
        Overlays::SetUp();
        tex = MoonFixture(tw, th);
        SetTexture(0, tw, th, tex);
    }
    void TearDown() override
    {
        KQ_UI_AllocTextureData(0, 0, 0, 6);
        Overlays::TearDown();
    }
    const int tw = 16, th = 12;
    std::vector<uint16_t> tex;
};

TEST_F(MoonTest, DiscAndHaloMatchTheLightingFormula)
{
    const int w = 96, h = 70;
    const Picture src = MakePicture(w, h, 41);
    for (const KQ_Params& p : {MoonParams(0.2f, 0.5f, 0.8f, 0.25f, 0.2f, 0.5f, 0.2f),
                               MoonParams(0.5f, 0.3f, 1.0f, 0.0f, 0.6f, 0.4f, 0.5f),
                               MoonParams(0.35f, 0.8f, 0.6f, 0.9f, 0.0f, 0.6f, 0.6f)}) {
        int r = 99;
        const Picture out = RunFilter(KQ_calcPixelMoon, w, h, src, p, false, &r);
        EXPECT_EQ(r, 0);
        const Picture ref = RefMoon(src, w, h, p, tex, tw, th, false);
        // The lit side's terminator and the rim are steps of 0.01 of the moon colour: a pixel
        // right on either may fall to the other side in single precision.
        EXPECT_LT(ShareOver(out, ref, 3), 0.005) << "phase " << p.p[1][0];
        EXPECT_GT(ShareOver(out, Unchanged(src), 1000), 0.01) << "the moon must show";
    }
}

// At both phases the light direction is (0, 0, 2) and g is 0, so neither the disc nor the halo
// adds anything.
TEST_F(MoonTest, NewMoonLeavesThePicture)
{
    const int w = 50, h = 40;
    const Picture src = MakePicture(w, h, 42);
    for (float phase : {0.0f, 1.0f})
        EXPECT_TRUE(RunFilter(KQ_calcPixelMoon, w, h, src, MoonParams(0.4f, phase, 1.0f, 0.5f, 0.5f, 0.5f, 0.5f)) ==
                    Unchanged(src));
}

// R = 1 + 0.5 * 60 * 0.1 = 4 and the centre is (40, 30). The halo factor g is 0.75, 1.2 and 1.5 at
// phases 0.25, 0.4 and 0.5.
TEST_F(MoonTest, FullMoonHasTheStrongestHalo)
{
    // Halo light summed over the picture outside the disc (R = 4 around (40, 30)).
    const int w = 80, h = 60;
    const Picture src = MakeUniform(w, h, 0, 0, 0);
    auto halo = [&](float phase) {
        const Picture out = RunFilter(KQ_calcPixelMoon, w, h, src, MoonParams(0.1f, phase, 1.0f, 0.0f, 0.5f, 0.5f, 0.5f));
        long long sum = 0;
        for (int y = 0; y < h; ++y)
            for (int x = 0; x < w; ++x)
                if ((x - 40) * (x - 40) + (y - 30) * (y - 30) > 25) sum += At(out, w, x, y)[1];
        return sum;
    };
    EXPECT_GT(halo(0.5f), halo(0.4f));
    EXPECT_GT(halo(0.4f), halo(0.25f));
    EXPECT_GT(halo(0.25f), 0);
}

TEST_F(MoonTest, PanoramaHaloWrapsOnceAndStaysInsideThePicture)
{
    // A halo much wider than the picture at its left edge: columns go once around the width;
    // what lies further is dropped (the sanitizer build checks every write).
    const int w = 40, h = 30;
    const Picture src = MakePicture(w, h, 43);
    // Size 1 gives R = 16, and glow 1 gives a halo radius of 112. The centre column is (int)(40 *
    // 0.02) = 0.
    const KQ_Params p = MoonParams(1.0f, 0.45f, 0.7f, 0.5f, 1.0f, 0.02f, 0.5f);
    KQ_UI_SetPanoramaMode(1);
    int r = 99;
    const Picture out = RunFilter(KQ_calcPixelMoon, w, h, src, p, false, &r);
    EXPECT_EQ(r, 0);
    EXPECT_LT(ShareOver(out, RefMoon(src, w, h, p, tex, tw, th, true), 3), 0.005);
    KQ_UI_SetPanoramaMode(0);
    const Picture flat = RunFilter(KQ_calcPixelMoon, w, h, src, p);
    EXPECT_LT(ShareOver(flat, RefMoon(src, w, h, p, tex, tw, th, false), 3), 0.005);
    EXPECT_FALSE(out == flat) << "panorama adds the wrapped columns";
}

// With slot 0 released, the filter must return -1. Every destination value must still equal
// 0xBEEF, meaning nothing was written.
TEST_F(MoonTest, EmptySlotReturnsMinusOneAndLeavesTheDestination)
{
    KQ_UI_AllocTextureData(0, 0, 0, 6);
    const int w = 20, h = 10;
    const Picture src = MakePicture(w, h, 44);
    int r = 0;
    const Picture out = RunFilter(KQ_calcPixelMoon, w, h, src, MoonParams(0.3f, 0.5f, 1, 0, 0.2f, 0.5f, 0.5f), false, &r);
    EXPECT_EQ(r, -1);
    EXPECT_TRUE(std::all_of(out.begin(), out.end(), [](uint16_t v) { return v == 0xBEEF; }));
}

// --- AddGrain ------------------------------------------------------------------------------------

// The position hash in 64 bits, reduced to 32-bit two's complement, shifted arithmetically.
int RefHash(long long x, long long y, long long s)
{
    // The products are reduced modulo 2^32 one step at a time. For example, x = y = s = 0 gives a
    // = 236, b = 12639234, v = 2982859224, signed -1312108072, shifted -20022, and a result of
    // 12746.
    const long long a = ((y + 17) * (x + 7) + 117) % 4294967296ll;
    const long long b = ((y + 11) * (51379 * x + 667927) + 5292037) % 4294967296ll;
    long long v = (a * b - s * 12727479) % 4294967296ll;
    // C++ % keeps the sign of the dividend, so a negative remainder is moved into [0, 2^32).
    if (v < 0) v += 4294967296ll;
    const int32_t signed32 = (int32_t)(uint32_t)v;
    return (signed32 >> 16) & 0x7fff;
}

// Box blur of a signed map: one pass, window [i - n + 1, i + n] of 2n values, edge values
// repeated (or wrapped), mean ((sum >> 8) * (65536 / 2n)) >> 8; rows first, then columns.
std::vector<int> RefGrainBlur(const std::vector<int>& m, int w, int h, double radius, bool wrap)
{
    // The radius is truncated and capped at w - 1; that cap also applies to the column pass. A
    // radius below 1 returns the map unblurred.
    const int n = std::min((int)radius, w - 1);
    if (n <= 0) return m;
    // For n = 3, k = 65536 / 6 = 10922. Six values of 1000 sum to 6000, then 6000 >> 8 = 23, and
    // (23 * 10922) >> 8 = 981, so the early shift loses detail.
    const long long k = 65536 / (2 * n);
    // In panorama mode indices wrap; otherwise edge values repeat.
    auto idx = [&](int i, int size) { return wrap ? Mod(i, size) : std::clamp(i, 0, size - 1); };
    auto mean = [&](long long sum) { return (int)(short)(((sum >> 8) * k) >> 8); };
    std::vector<int> tmp(m.size()), out(m.size());
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x) {
            long long s = 0;
            for (int i = x - n + 1; i <= x + n; ++i) s += m[(size_t)y * w + idx(i, w)];
            tmp[(size_t)y * w + x] = mean(s);
        }
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x) {
            long long s = 0;
            for (int j = y - n + 1; j <= y + n; ++j) s += tmp[(size_t)idx(j, h) * w + x];
            out[(size_t)y * w + x] = mean(s);
        }
    return out;
}

Picture RefAddGrain(const Picture& src, int w, int h, const KQ_Params& p, int seed, bool panorama)
{
    const int longest = std::max(w, h);
    // The amplitude grows with amount and the longest side, capped at 32767. For amount 0.5 and
    // longest side 160: 1 + 0.5 * 32766 * 160 / 4000 = 656.
    const int A = std::min(32767, (int)(1.0 + p.p[0][0] * 32766.0 * longest / 4000.0));
    std::vector<int> g((size_t)w * h);
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x) g[(size_t)y * w + x] = ((A * RefHash(x, y, seed)) >> 14) - A;
    // For smooth 0.1 and longest side 160, 0.384 - 1 is below 1, so the radius is 1 and the window
    // holds 2 values.
    g = RefGrainBlur(g, w, h, std::max(p.p[1][0] * 0.05 * longest * 0.48 - 1.0, 1.0), panorama);
    Picture out(src.size());
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x) {
            double c[3];
            for (int ch = 0; ch < 3; ++ch) c[ch] = At(src, w, x, y)[ch] / 65535.0;
            // The mask weight m comes from the spline in p.p[2] at the pixel's luminance. The same
            // grain value is added to all three channels.
            const double m = RefSpline(p.p[2], Lum(p, c));
            for (int ch = 0; ch < 3; ++ch) {
                const int cv = At(src, w, x, y)[ch];
                const int cg = std::clamp(cv + g[(size_t)y * w + x], 0, 65535);
                At(out, w, x, y)[ch] = (uint16_t)RefWrite((cv * (1.0 - m) + cg * m) / 65535.0);
            }
        }
    return out;
}

KQ_Params GrainParams(float amount, float smooth, float mask = 1.0f)
{
    KQ_Params p = FilterParams();
    p.p[0][0] = amount;
    p.p[1][0] = smooth;
    SetFlatMask(p.p[2], mask);
    return p;
}

TEST_F(Overlays, AddGrainHashMatchesWiderArithmetic)
{
    // Positions and seeds whose products pass 2^31 (most of them do).
    const int w = 160, h = 120;
    const Picture src = MakeUniform(w, h, 30000, 30000, 30000);
    for (int seed : {2134756169, -5, 0, 305419896}) {
        for (bool panorama : {false, true}) {
            KQ_UI_SetPanoramaMode(panorama);
            const KQ_Params p = GrainParams(0.5f, 0.1f);
            KQ_UI_SetRandomSeed(seed);
            int r = 99;
            const Picture out = RunFilter(KQ_calcPixelAddGrain, w, h, src, p, false, &r);
            EXPECT_EQ(r, 0);
            // The grain only reads the seed, so it must stay at the value set before the call.
            EXPECT_EQ(KQ_UI_GetRandomSeed(), seed) << "the grain reads the seed, it does not draw";
            EXPECT_LE(MaxDiff(out, RefAddGrain(src, w, h, p, seed, panorama)), 1) << seed << " panorama " << panorama;
        }
    }
}

TEST_F(Overlays, AddGrainFollowsTheSeedAndTheMask)
{
    const int w = 90, h = 70;
    const Picture src = MakePicture(w, h, 51);
    const KQ_Params p = GrainParams(0.8f, 0.0f);
    KQ_UI_SetRandomSeed(777);
    const Picture a = RunFilter(KQ_calcPixelAddGrain, w, h, src, p);
    KQ_UI_SetRandomSeed(777);
    const Picture again = RunFilter(KQ_calcPixelAddGrain, w, h, src, p);
    KQ_UI_SetRandomSeed(123456789);
    const Picture other = RunFilter(KQ_calcPixelAddGrain, w, h, src, p);
    EXPECT_TRUE(a == again);
    // Over 30% of channel values must differ between the two seeds.
    EXPECT_GT(ShareOver(a, other, 0), 0.3);
    EXPECT_LE(MaxDiff(a, RefAddGrain(src, w, h, p, 777, false)), 1);
    // A mask that is 0 everywhere keeps the picture.
    KQ_UI_SetRandomSeed(777);
    // A flat mask of 0 gives m = 0, so only the float round trip remains.
    EXPECT_TRUE(RunFilter(KQ_calcPixelAddGrain, w, h, src, GrainParams(0.8f, 0.3f, 0.0f)) == Unchanged(src));
}

TEST_F(Overlays, ABatchSeedChangesTheGrain)
{
    // The batch run draws a new seed before each picture; a Stars step earlier in a chain
    // leaves its own seed behind. Either changes the grain.
    const int w = 64, h = 48;
    const Picture src = MakePicture(w, h, 52);
    const KQ_Params p = GrainParams(0.5f, 0.1f);
    KQ_UI_SetRandomSeed(2134756169);
    const Picture first = RunFilter(KQ_calcPixelAddGrain, w, h, src, p);
    KQ_UI_SetRandomSeed(2134756169);
    // The seed is replaced by a newly drawn one before the second run.
    KQ_UI_SetNewRandomSeed();
    const Picture second = RunFilter(KQ_calcPixelAddGrain, w, h, src, p);
    EXPECT_FALSE(first == second);
    Picture chain = src;
    KQ_Params stars = StarParams(0.1f, 0.2f, 0.5f, 0.5f);
    // Stars runs in place on the picture. The seed it leaves behind is what the grain then reads.
    ASSERT_EQ(KQ_calcPixelStars(w, h, chain.data(), chain.data(), 6, 6, &stars), 0);
    const int afterStars = KQ_UI_GetRandomSeed();
    const Picture grained = RunFilter(KQ_calcPixelAddGrain, w, h, chain, p);
    EXPECT_LE(MaxDiff(grained, RefAddGrain(chain, w, h, p, afterStars, false)), 1);
}

TEST_F(Overlays, InPlaceGivesTheSamePicture)
{
    const int w = 60, h = 44;
    const Picture src = SkyPicture(w, h);
    SetTexture(0, 16, 12, MoonFixture(16, 12));
    struct Case {
        FilterEntry f;
        KQ_Params p;
    };
    const Case cases[] = {{KQ_calcPixelStars, StarParams(0.2f, 0.3f, 0.5f, 0.6f)},
                          {KQ_calcPixelMoon, MoonParams(0.3f, 0.45f, 0.8f, 0.25f, 0.3f, 0.5f, 0.3f)},
                          {KQ_calcPixelAddGrain, GrainParams(0.5f, 0.2f)}};
    for (const Case& c : cases) {
        // The seed is reset before each run so both runs start from the same state.
        KQ_UI_SetRandomSeed(5);
        const Picture inPlace = RunFilter(c.f, w, h, src, c.p, true);
        KQ_UI_SetRandomSeed(5);
        EXPECT_TRUE(inPlace == RunFilter(c.f, w, h, src, c.p, false));
    }
    // Releases slot 0 so the texture does not outlive this test.
    KQ_UI_AllocTextureData(0, 0, 0, 6);
}

}  // namespace
