// Curves through knots: the natural cubic spline and the Lagrange polynomial, each once, in
// the six-knot forms the kernels and painters use and the n-knot forms of the preview.
//
// Natural cubic spline through (x_i, y_i), h_i = x_(i+1) - x_i (an interval of 0 taken as
// 0.001), alpha_i = 3 (y_(i+1) h_(i-1) - y_i (x_(i+1) - x_(i-1)) + y_(i-1) h_i) / (h_i h_(i-1)),
// the tridiagonal sweep with a pivot of 0 taken as 0.001, c_0 = c_(n-1) = 0, then
// S_k(t) = y_k + ((d_k u + c_k) u + b_k) u with u = t - x_k and k the last knot at or below t.
#include "calc/KQ_curves.h"

#include <cstddef>
#include <vector>

#include "calc/KQ_calc.h"

namespace {

// Coefficients of a natural spline through n knots (n >= 2), written into b, c, d (n each).
void SplineCoefficients(int n, const float* x, const float* y, float* h, float* l, float* mu, float* z, float* b,
                        float* c, float* d)
{
    for (int i = 0; i < n - 1; ++i) {
        h[i] = x[i + 1] - x[i];
        if (h[i] == 0.0f) h[i] = 0.001f;
    }
    l[0] = 1.0f;
    mu[0] = 0.0f;
    z[0] = 0.0f;
    for (int i = 1; i < n - 1; ++i) {
        const float alpha =
            3.0f * (y[i + 1] * h[i - 1] - y[i] * (x[i + 1] - x[i - 1]) + y[i - 1] * h[i]) / (h[i] * h[i - 1]);
        l[i] = 2.0f * (x[i + 1] - x[i - 1]) - h[i - 1] * mu[i - 1];
        if (l[i] == 0.0f) l[i] = 0.001f;
        mu[i] = h[i] / l[i];
        z[i] = (alpha - h[i - 1] * z[i - 1]) / l[i];
    }
    c[n - 1] = 0.0f;
    for (int j = n - 2; j >= 0; --j) {
        c[j] = z[j] - mu[j] * c[j + 1];
        b[j] = (y[j + 1] - y[j]) / h[j] - h[j] * (c[j + 1] + 2.0f * c[j]) / 3.0f;
        d[j] = (c[j + 1] - c[j]) / (3.0f * h[j]);
    }
}

// The six-knot spline of the kernels: the outer abscissae pinned to -0.01 and 1.01.
struct Spline6 {
    float x[6], y[6], b[6], c[6], d[6];

    Spline6(float x2, float x3, float x4, float x5, const float* yv)
    {
        x[0] = -0.01f;
        x[1] = x2;
        x[2] = x3;
        x[3] = x4;
        x[4] = x5;
        x[5] = 1.01f;
        for (int i = 0; i < 6; ++i) y[i] = yv[i];
        float h[6], l[6], mu[6], z[6];
        SplineCoefficients(6, x, y, h, l, mu, z, b, c, d);
    }
    float operator()(float t) const
    {
        int k = 0;
        for (int i = 0; i < 6; ++i)
            if (t >= x[i]) k = i;
        if (k > 4) k = 4;  // beyond the last knot: continue the last piece
        const float u = t - x[k];
        return y[k] + ((d[k] * u + c[k]) * u + b[k]) * u;
    }
};

}  // namespace

extern "C" {

void KQ_cubicSplineTable(int first, int end, float* table, float, float x2, float x3, float x4, float x5,
                         float, float y1, float y2, float y3, float y4, float y5, float y6)
{
    const float yv[6] = {y1, y2, y3, y4, y5, y6};
    const Spline6 s(x2, x3, x4, x5, yv);
    for (int i = first; i < end; ++i) {
        const float v = s((float)i * (1.0f / 65535.0f));
        table[i] = v == v ? KQ_clamp(v, 0.0f, 1.0f) : 0.0f;
    }
}

float KQ_cubicSpline(float x, float, float x2, float x3, float x4, float x5, float, float y1, float y2,
                     float y3, float y4, float y5, float y6)
{
    if (y1 == y2 && y1 == y3 && y1 == y4 && y1 == y5 && y1 == y6) return y1;
    const float yv[6] = {y1, y2, y3, y4, y5, y6};
    const float v = Spline6(x2, x3, x4, x5, yv)(x);
    return v == v ? KQ_clamp(v, 0.0f, 1.0f) : 0.0f;
}

float KQ_CubicNPtSpline(int n, const float* x, const float* y, float t)
{
    if (n <= 0 || !x || !y) return 0.0f;
    if (n == 1) return y[0];
    float stackBuf[7 * 16];
    std::vector<float> heapBuf;
    float* buf = stackBuf;
    if (n > 16) {
        heapBuf.resize((size_t)7 * n);
        buf = heapBuf.data();
    }
    float *h = buf, *l = buf + n, *mu = buf + 2 * n, *z = buf + 3 * n, *b = buf + 4 * n, *c = buf + 5 * n,
          *d = buf + 6 * n;
    SplineCoefficients(n, x, y, h, l, mu, z, b, c, d);
    int k = 0;
    for (int i = 0; i < n - 1; ++i)
        if (x[i] <= t) k = i;
    const float u = t - x[k];
    return y[k] + ((d[k] * u + c[k]) * u + b[k]) * u;
}

float KQ_LagrangeNPtSpline(int n, const float* x, const float* y, float t)
{
    if (n <= 0 || !x || !y) return 0.0f;
    float sum = 0.0f;
    for (int i = 0; i < n; ++i) {
        float term = y[i];
        for (int j = 0; j < n; ++j) {
            if (j == i) continue;
            const float den = x[i] - x[j];
            if (den == 0.0f) continue;  // a repeated knot adds nothing
            term *= (t - x[j]) / den;
        }
        sum += term;
    }
    return sum;
}

// The curve editors draw within 0..1, so the six-knot form clamps; the n-knot form does not.
float KQ_lagrangePolynom(float x, float x1, float x2, float x3, float x4, float x5, float x6, float y1,
                         float y2, float y3, float y4, float y5, float y6)
{
    const float xs[6] = {x1, x2, x3, x4, x5, x6};
    const float ys[6] = {y1, y2, y3, y4, y5, y6};
    return KQ_clamp(KQ_LagrangeNPtSpline(6, xs, ys, x), 0.0f, 1.0f);
}

// Parabola through the knot triple of x's interval: Lagrange through three knots.
float KQ_parabelPolynom(float x, float x1, float x2, float x3, float x4, float x5, float x6, float y1,
                        float y2, float y3, float y4, float y5, float y6)
{
    const float xs[6] = {x1, x2, x3, x4, x5, x6};
    const float ys[6] = {y1, y2, y3, y4, y5, y6};
    if (x < xs[0] || x > xs[5]) return 0.0f;
    int seg = 0;
    for (int i = 0; i < 5; ++i)
        if (x >= xs[i]) seg = i;
    const int a = seg < 3 ? seg : 3;  // parabola through knots a, a+1, a+2
    return KQ_clamp(KQ_LagrangeNPtSpline(3, xs + a, ys + a, x), 0.0f, 1.0f);
}

}  // extern "C"
