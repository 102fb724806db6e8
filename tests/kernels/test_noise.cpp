// Noise reduction kernels against hand-worked windows and slow double-precision references.
#include "filtertest.h"

using namespace kqtest;

namespace {

// Panorama mode is global. SetUp and TearDown both reset it to 0, so a failing test cannot leave
// it on for the next one.
class Noise : public ::testing::Test {
protected:
    void SetUp() override
    {
        InitLibrary();
        KQ_UI_SetPanoramaMode(0);
    }
    void TearDown() override { KQ_UI_SetPanoramaMode(0); }
};

struct Pos {
    int x, y;
};

// Window positions in visiting order: rows from the top, left to right; clipped or wrapped.
std::vector<Pos> RefWindow(int w, int h, int x, int y, bool pano)
{
    std::vector<Pos> out;
    for (int ky = -1; ky <= 1; ++ky)
        for (int kx = -1; kx <= 1; ++kx) {
            int sx = x + kx, sy = y + ky;
            // Outside panorama mode, positions off the picture are dropped. That leaves 9 inside,
            // 6 along a border and 4 at a corner of pictures at least two pixels each way.
            if (!pano && (sx < 0 || sx >= w || sy < 0 || sy >= h)) continue;
            // Wrapping uses a non-negative modulo: with w = 5, x = -1 maps to 4.
            out.push_back({((sx % w) + w) % w, ((sy % h) + h) % h});
        }
    return out;
}

const uint16_t* At(const Picture& p, int w, int x, int y) { return &p[((size_t)y * w + x) * 3]; }

// ---------------------------------------------------------------------------------------------
// DeNoiseMedian

int RefChoose(std::vector<int> v)
{
    // Picks the value by window size, not always as a true median.
    const int n = (int)v.size();
    if (n == 9) {
        std::sort(v.begin(), v.end());
        return v[4];
    }
    // Border window of six: the maximum of the first three collected against the minimum of the
    // last three. On the top row the pixel's own row comes first, so a hot pixel there wins.
    if (n == 6)
        return std::max(std::max({v[0], v[1], v[2]}), std::min({v[3], v[4], v[5]}));
    // Corner window of four: {1000, 4000, 2000, 3000} gives max(1000, 4000) = 4000 against
    // min(2000, 3000) = 2000, so 4000.
    if (n == 4) return std::max(std::max(v[0], v[1]), std::min(v[2], v[3]));
    // Other sizes take position n / 2 unsorted. The row window {5000, 100, 9000} gives 100, and an
    // end window of two takes its second entry.
    return v[n / 2];
}

Picture RefMedian(const Picture& pic, int w, int h, const KQ_Params& p, bool pano)
{
    Picture out(pic.size());
    const double s = p.p[0][0];
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x) {
            const uint16_t* c = At(pic, w, x, y);
            // The mask is read at the raw luminance index of the centre pixel.
            const double mask = RefSpline(p.p[1], LumIndexRaw(p, c) / 65535.0);
            auto win = RefWindow(w, h, x, y, pano);
            for (int ch = 0; ch < 3; ++ch) {
                std::vector<int> vals;
                for (const Pos& q : win) vals.push_back(At(pic, w, q.x, q.y)[ch]);
                const double med = RefChoose(vals);
                out[((size_t)y * w + x) * 3 + ch] =
                    (uint16_t)RefWrite(((1 - mask) * c[ch] + (med * s + c[ch] * (1 - s)) * mask) / 65535.0);
            }
        }
    return out;
}

KQ_Params HotPixelParams()
{
    KQ_Params p = FilterParams(1);
    p.p[0][0] = 1.0f;
    SetFlatMask(p.p[1]);
    p.p[2][1] = 100.0f;
    return p;
}

TEST_F(Noise, MedianHotPixelInteriorBorderAndPanorama)
{
    struct Case {
        int hx, hy;  // position of the hot pixel in a 5 x 4 picture of 1000
        bool pano;
        bool removed;
    } cases[] = {
        {2, 1, false, true},  // interior: the median of its window
        {2, 0, false, false}, // top border row: max of its own row wins over the row below
        {0, 2, false, false}, // left border: the hot value is among the first three collected
        {2, 0, true, true},   // panorama: a full wrapped window everywhere
        {0, 0, true, true},
        {4, 3, true, true},
    };
    for (const Case& c : cases) {
        KQ_UI_SetPanoramaMode(c.pano ? 1 : 0);
        Picture pic = MakeUniform(5, 4, 1000, 1000, 1000);
        for (int ch = 0; ch < 3; ++ch) pic[((size_t)c.hy * 5 + c.hx) * 3 + ch] = 60000;
        KQ_Params p = HotPixelParams();
        // The true argument runs the filter in place, as the labels in the staged test show.
        Picture out = RunFilter(KQ_calcPixelDeNoiseMedian, 5, 4, pic, p, true);
        const uint16_t* hot = At(out, 5, c.hx, c.hy);
        if (c.removed)
            EXPECT_NEAR(hot[0], 1000, 1) << c.hx << "," << c.hy << " pano " << c.pano;
        else
            EXPECT_NEAR(hot[0], 60000, 1) << c.hx << "," << c.hy;
        // The whole picture must match the reference, not only the hot pixel.
        EXPECT_LE(MaxDiff(out, RefMedian(pic, 5, 4, p, c.pano)), 1);
        // Reset inside the loop so the next case starts in normal mode.
        KQ_UI_SetPanoramaMode(0);
    }
}

TEST_F(Noise, MedianSmallWindowsFollowCollectionOrder)
{
    // A corner window collects (0,0), (1,0), (0,1), (1,1): {1000, 4000, 2000, 3000} -> 4000.
    Picture pic = {1000, 1000, 1000, 4000, 4000, 4000, 2000, 2000, 2000, 3000, 3000, 3000};
    KQ_Params p = HotPixelParams();
    Picture out = RunFilter(KQ_calcPixelDeNoiseMedian, 2, 2, pic, p);
    EXPECT_NEAR(out[0], 4000, 1);
    EXPECT_LE(MaxDiff(out, RefMedian(pic, 2, 2, p, false)), 1);
    // One row: windows of 3 (2 at the ends) take position n/2 unsorted.
    Picture row = {5000, 5000, 5000, 100, 100, 100, 9000, 9000, 9000, 300, 300, 300};
    Picture r = RunFilter(KQ_calcPixelDeNoiseMedian, 4, 1, row, p);
    EXPECT_LE(MaxDiff(r, RefMedian(row, 4, 1, p, false)), 1);
    EXPECT_NEAR(r[3], 100, 1);  // middle of {5000, 100, 9000} in collection order is 100
}

TEST_F(Noise, MedianMatchesReferenceOnNoise)
{
    const int w = 23, h = 19;
    Picture pic = MakePicture(w, h, 5);
    struct Case {
        float s;
        float maskY[6];
        bool pano;
    } cases[] = {
        {1.0f, {1, 1, 1, 1, 1, 1}, false},
        {0.5f, {1, 1, 1, 1, 1, 1}, false},
        {0.7f, {0, 0.3f, 1, 0.8f, 0.2f, 0}, false},
        {0.9f, {1, 1, 1, 1, 1, 1}, true},
    };
    for (const Case& c : cases) {
        KQ_UI_SetPanoramaMode(c.pano);
        KQ_Params p = FilterParams(1);
        p.p[0][0] = c.s;
        // Mask knots as (x, y) pairs at fixed x from 0 to 1.
        const float xs[6] = {0, 0.2f, 0.4f, 0.6f, 0.8f, 1};
        for (int i = 0; i < 6; ++i) {
            p.p[1][2 * i] = xs[i];
            p.p[1][2 * i + 1] = c.maskY[i];
        }
        EXPECT_LE(MaxDiff(RunFilter(KQ_calcPixelDeNoiseMedian, w, h, pic, p), RefMedian(pic, w, h, p, c.pano)), 1)
            << c.s << " pano " << c.pano;
        KQ_UI_SetPanoramaMode(0);
    }
}

// ---------------------------------------------------------------------------------------------
// DeNoiseMinMax

Picture RefMinMax(const Picture& pic, int w, int h, const KQ_Params& p, bool pano)
{
    Picture out(pic.size());
    const double s = p.p[0][0];
    // s4 = s^4 and sq = s^0.25, and k runs from 11 down to 1. s = 0.5 gives s4 = 0.0625, k ≈ 10.4
    // and sq ≈ 0.84.
    const double s4 = s * s * s * s, sq = std::pow(s, 0.25), k = 1.0 + (1.0 - s4) * 10.0;
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x) {
            const uint16_t* c = At(pic, w, x, y);
            const int l = Lum14(p, c);
            int mx = 0, mn = 65535, n = 0;
            double sum = 0;
            for (const Pos& q : RefWindow(w, h, x, y, pano)) {
                const int v = Lum14(p, At(pic, w, q.x, q.y));
                mx = std::max(mx, v);
                mn = std::min(mn, v);
                sum += v;
                ++n;
            }
            double gain = 1.0;
            // A flat window keeps gain 1.
            if (mx - mn > 0) {
                // t is the window's luminance range times k, capped at 1. A wide range pushes the
                // inner gain towards 1.
                const double t = std::min((mx - mn) / 65535.0 * k, 1.0);
                // The mean / (l + 0.001) ratio is blended with 1 by t, then with 1 again by sq.
                gain = ((sum / n) / 65535.0 / (l / 65535.0 + 0.001) * (1 - t) + t) * sq + (1 - sq);
            }
            // The mask index is capped at 65535.
            const double mask = RefSpline(p.p[1], std::min(l, 65535) / 65535.0);
            for (int ch = 0; ch < 3; ++ch)
                out[((size_t)y * w + x) * 3 + ch] =
                    (uint16_t)RefWrite((c[ch] * (1 - mask) + c[ch] * gain * mask) / 65535.0);
        }
    return out;
}

KQ_Params FusionDenoiseParams(float s)
{
    KQ_Params p = FilterParams(1);
    p.p[0][0] = s;
    SetFlatMask(p.p[1]);
    p.p[2][0] = 0.0f;
    p.p[2][1] = 100.0f;
    return p;
}

TEST_F(Noise, MinMaxMatchesReference)
{
    const int w = 21, h = 13;
    Picture noisy = MakePicture(w, h, 9);
    const float strengths[] = {0.005f, 0.3f, 0.5f, 1.0f};
    for (int pano = 0; pano <= 1; ++pano)
        for (float s : strengths) {
            KQ_UI_SetPanoramaMode(pano);
            KQ_Params p = FusionDenoiseParams(s);
            EXPECT_LE(MaxDiff(RunFilter(KQ_calcPixelDeNoiseMinMax, w, h, noisy, p), RefMinMax(noisy, w, h, p, pano)), 1)
                << s << " pano " << pano;
        }
    KQ_UI_SetPanoramaMode(0);
}

TEST_F(Noise, MinMaxHandWorkedPixelAndFlatArea)
{
    // 3 x 3 grey picture, centre brighter. Centre window holds every pixel.
    KQ_Params p = FusionDenoiseParams(1.0f);  // s4 = 1: k = 1, sq = 1
    Picture pic = MakeUniform(3, 3, 20000, 20000, 20000);
    for (int ch = 0; ch < 3; ++ch) pic[4 * 3 + ch] = 21000;
    const int lo = Lum14(p, &pic[0]), hi = Lum14(p, &pic[12]);
    const double t = (hi - lo) / 65535.0;
    const double mean = (8.0 * lo + hi) / 9.0;
    // With k = 1, t is the plain luminance range. The mean covers eight surround pixels and the
    // centre.
    const double gain = (mean / 65535.0) / (hi / 65535.0 + 0.001) * (1 - t) + t;
    Picture out = RunFilter(KQ_calcPixelDeNoiseMinMax, 3, 3, pic, p);
    EXPECT_NEAR(out[12], (int)(21000 * gain), 1);
    EXPECT_LT(out[12], 21000);  // pulled towards the darker surroundings
    // Flat picture: unchanged.
    Picture flat = MakeUniform(4, 3, 33333, 22222, 11111);
    // Maximum equals minimum in every window, so the gain is 1.
    EXPECT_LE(MaxDiff(RunFilter(KQ_calcPixelDeNoiseMinMax, 4, 3, flat, p), flat), 1);
}

// ---------------------------------------------------------------------------------------------
// DeNoiseAverage and SubDeNoiseAverage

Picture RefAverage(const Picture& pic, int w, int h, const KQ_Params& p, bool pano)
{
    Picture out(pic.size());
    const double s = p.p[0][0];
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x) {
            const uint16_t* c = At(pic, w, x, y);
            const int l0 = LumIndexRaw(p, c);
            double m = 0, sum[3] = {0, 0, 0};
            auto win = RefWindow(w, h, x, y, pano);
            for (const Pos& q : win) {
                const uint16_t* v = At(pic, w, q.x, q.y);
                // Each neighbour's deviation from the centre is raised to s + 0.005 and then
                // averaged. Lum14 is called here with 16383.0.
                m += std::pow(std::abs(l0 - Lum14(p, v, 16383.0)) / 65535.0, s + 0.005);
                for (int ch = 0; ch < 3; ++ch) sum[ch] += v[ch];
            }
            const double n = (double)win.size();
            m /= n;
            const double mask = RefSpline(p.p[1], l0 / 65535.0);
            for (int ch = 0; ch < 3; ++ch) {
                // m mixes the two: a small deviation takes the window mean, a large one keeps the
                // centre.
                const double e = sum[ch] / n * (1 - m) + c[ch] * m;
                out[((size_t)y * w + x) * 3 + ch] = (uint16_t)RefWrite(((1 - mask) * c[ch] + e * mask) / 65535.0);
            }
        }
    return out;
}

TEST_F(Noise, AverageMatchesReference)
{
    const int w = 19, h = 11;
    Picture pic = MakePicture(w, h, 3);
    const float strengths[] = {0.01f, 0.1f, 0.6f, 1.0f};
    for (int pano = 0; pano <= 1; ++pano)
        for (float s : strengths) {
            KQ_UI_SetPanoramaMode(pano);
            KQ_Params p = FilterParams(2);
            p.p[0][0] = s;
            SetFlatMask(p.p[1]);
            EXPECT_LE(MaxDiff(RunFilter(KQ_calcPixelDeNoiseAverage, w, h, pic, p), RefAverage(pic, w, h, p, pano)), 1)
                << s << " pano " << pano;
        }
    KQ_UI_SetPanoramaMode(0);
    // A flat area stays as it is, whatever M.
    KQ_Params p = FilterParams(2);
    p.p[0][0] = 0.5f;
    SetFlatMask(p.p[1]);
    Picture flat = MakeUniform(5, 4, 32768, 32768, 32768);
    // In a flat picture m = 0 and the mean equals the pixel.
    EXPECT_LE(MaxDiff(RunFilter(KQ_calcPixelDeNoiseAverage, 5, 4, flat, p), flat), 1);
}

Picture RefSubAverage(const Picture& pic, int w, int h, const KQ_Params& p)
{
    Picture out(pic.size());
    const double g = p.p[0][0], f = p.p[1][0];
    // tb = trunc(16384 f). f = 1.7 gives 27852, which makes 16384 - tb negative.
    const long long tb = (long long)(16384.0f * p.p[1][0]);
    // Luminance weights in fixed point with 14 fractional bits.
    const long long wr = (long long)(p.lumr * 16383.0f), wg = (long long)(p.lumg * 16383.0f),
                    wb = (long long)(p.lumb * 16383.0f);
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x) {
            const uint16_t* c = At(pic, w, x, y);
            const long long l0 = LumIndexRaw(p, c);
            long long s[3] = {0, 0, 0};
            // This reference never wraps; the test does not set panorama mode.
            auto win = RefWindow(w, h, x, y, false);
            for (const Pos& q : win)
                for (int ch = 0; ch < 3; ++ch) s[ch] += At(pic, w, q.x, q.y)[ch];
            const long long n = (long long)win.size();
            // Weighted mean luminance, taken back to integer scale by >> 14.
            const long long lm = ((wr * s[0] + wg * s[1] + wb * s[2]) / n) >> 14;
            // Blends mean and centre luminance by tb in 14 bits, then divides by n again.
            const long long yv = ((lm * tb + l0 * (16384 - tb)) >> 14) / n;
            const double v = std::llabs(l0 - yv) / (double)n / 65535.0;
            for (int ch = 0; ch < 3; ++ch)
                out[((size_t)y * w + x) * 3 + ch] = (uint16_t)RefWriteRaw(
                    s[ch] / (double)n * f * (1 - v) * g + c[ch] * (((1 - v) * (1 - f) + v) * g + (1 - g)));
        }
    return out;
}

TEST_F(Noise, SubAverageMatchesReference)
{
    const int w = 17, h = 12;
    Picture pic = MakePicture(w, h, 4);
    // (g, f): f above 1 occurs with many tone-mapping iterations; the sums must not overflow.
    const float cases[][2] = {{0.0f, 0.5f}, {0.3f, 0.2f}, {0.8f, 0.6f}, {1.0f, 1.0f}, {0.6f, 1.7f}};
    for (const auto& c : cases) {
        KQ_Params p = FilterParams(2);
        p.p[0][0] = c[0];
        p.p[1][0] = c[1];
        Picture out = RunFilter(KQ_calcPixelSubDeNoiseAverage, w, h, pic, p);
        EXPECT_LE(MaxDiff(out, RefSubAverage(pic, w, h, p)), 1) << c[0] << " " << c[1];
        // Checks exact equality, not a tolerance.
        if (c[0] == 0.0f) {  // intensity 0: every pixel exactly unchanged
            EXPECT_EQ(out, pic);
        }
    }
}

// ---------------------------------------------------------------------------------------------
// DeNoiseVariance

Picture RefVariance(const Picture& pic, int w, int h, const KQ_Params& p, bool pano)
{
    Picture out(pic.size());
    int r = (int)(50.0f * p.p[0][0] * p.previewscalingfactor * p.unit_kernel_multiplier);
    if (r <= 0) r = 1;
    // power runs from 0.001 to 1.
    const double power = 0.999 * p.p[1][0] + 0.001;
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x) {
            const uint16_t* c = At(pic, w, x, y);
            const int l0 = LumIndexUnit(p, c);
            double T = 0, W = 0, S[3] = {0, 0, 0};
            // Step 1: every position within r is visited.
            RefWalk(p, w, h, x, y, r, 1, pano, [&](int kx, int ky, int sx, int sy) {
                const uint16_t* q = At(pic, w, sx, sy);
                const int i = std::abs(l0 - Lum14(p, q));
                // The weight is the spatial factor over deviation plus 0.05, at most 20 times the
                // spatial factor.
                const double wt = RefSpatial(kx, ky, r) / (i / 65535.0 + 0.05);
                T += wt * std::pow(i / 65535.0, power);
                for (int ch = 0; ch < 3; ++ch) S[ch] += q[ch] * wt;
                W += wt;
            });
            // M is the weighted mean deviation. A high M keeps the centre; a low M takes the
            // weighted mean of the neighbours.
            const double M = T / W;
            const double mask = RefSpline(p.p[2], l0 / 65535.0);
            for (int ch = 0; ch < 3; ++ch) {
                const double cv = c[ch] / 65535.0;
                const double e = cv * M + S[ch] / W / 65535.0 * (1 - M);
                out[((size_t)y * w + x) * 3 + ch] = (uint16_t)RefWrite((1 - mask) * cv + e * mask);
            }
        }
    return out;
}

TEST_F(Noise, VarianceMatchesReference)
{
    const int w = 27, h = 21;
    Picture pic = MakePicture(w, h, 6);
    const float cases[][2] = {{0.0f, 0.25f}, {0.2f, 0.25f}, {0.4f, 0.9f}, {0.6f, 0.0f}};
    for (int pano = 0; pano <= 1; ++pano)
        for (const auto& c : cases) {
            KQ_UI_SetPanoramaMode(pano);
            // ks follows 50 * c[0]. Input 0 gives ks 0, and the radius is forced to 1.
            KQ_Params p = FilterParams((int)(50.0f * c[0]));
            p.p[0][0] = c[0];
            p.p[1][0] = c[1];
            SetFlatMask(p.p[2]);
            EXPECT_LE(MaxDiff(RunFilter(KQ_calcPixelDeNoiseVariance, w, h, pic, p), RefVariance(pic, w, h, p, pano)), 1)
                << c[0] << " " << c[1] << " pano " << pano;
        }
    KQ_UI_SetPanoramaMode(0);
}

// ---------------------------------------------------------------------------------------------
// The staged write of all five

// In place each filter must read only the original picture while it writes; out of place it
// writes the destination and leaves the source alone. Both ways give the reference's picture.
TEST_F(Noise, InPlaceAndOutOfPlaceBothMatchTheReference)
{
    const int w = 23, h = 14;  // rows of more than 3 pixels: MinMax takes its chunked path
    const Picture pic = MakePicture(w, h, 12);
    // Strengths go to p.p[0][0] and p.p[1][0], and the flat mask goes to the given slot.
    auto maskedParams = [](int ks, float s0, float s1, int maskSlot) {
        KQ_Params p = FilterParams(ks);
        p.p[0][0] = s0;
        p.p[1][0] = s1;
        SetFlatMask(p.p[maskSlot]);
        return p;
    };
    struct Case {
        const char* name;
        FilterEntry entry;
        KQ_Params params;
        Picture want;
    };
    const KQ_Params median = maskedParams(1, 0.8f, 0.0f, 1), minmax = FusionDenoiseParams(0.6f),
                    average = maskedParams(2, 0.3f, 0.0f, 1), sub = maskedParams(2, 0.7f, 0.4f, 2),
                    variance = maskedParams(10, 0.2f, 0.6f, 2);
    const Case cases[] = {
        {"Median", KQ_calcPixelDeNoiseMedian, median, RefMedian(pic, w, h, median, false)},
        {"MinMax", KQ_calcPixelDeNoiseMinMax, minmax, RefMinMax(pic, w, h, minmax, false)},
        {"Average", KQ_calcPixelDeNoiseAverage, average, RefAverage(pic, w, h, average, false)},
        {"SubAverage", KQ_calcPixelSubDeNoiseAverage, sub, RefSubAverage(pic, w, h, sub)},
        {"Variance", KQ_calcPixelDeNoiseVariance, variance, RefVariance(pic, w, h, variance, false)},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // The reference must differ from the input; otherwise a filter that changed nothing would
        // pass.
        ASSERT_NE(MaxDiff(c.want, pic), 0) << "the fixture must change the picture";
        // The sentinel -99 shows whether RunFilter wrote the return code.
        int rc = -99;
        EXPECT_LE(MaxDiff(RunFilter(c.entry, w, h, pic, c.params, true, &rc), c.want), 1) << "in place";
        EXPECT_EQ(rc, KQ_OK);
        // The destination is pre-filled with 0xBEEF so any pixel the filter does not write fails
        // the comparison.
        Picture source = pic, destination(pic.size(), 0xBEEF);
        KQ_Params p = c.params;
        // Direct call with separate source and destination buffers.
        EXPECT_EQ(c.entry(w, h, source.data(), destination.data(), 6, 6, &p), KQ_OK);
        EXPECT_LE(MaxDiff(destination, c.want), 1) << "out of place";
        EXPECT_EQ(source, pic) << "out of place the source stays as it was";
    }
}

}  // namespace
