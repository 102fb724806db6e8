// Colour helpers shared by the gradient, fog and tilt-shift kernels: the distance of a
// picture position to a line drawn over the picture, and the exponent of the colour-intensity
// curve ln(1 + v)^e / ln(2)^e.
#pragma once

#include <cmath>

namespace KQFilter {

// A line through P1 = (x1, y1) and P2 = (x2, y2), positions as fractions of width and height.
// Distance of pos from the line: lambda = (d . pos - d . P1) / |d|^2 with d = P2 - P1; the
// foot is P1 + lambda d. Coinciding points (|d|^2 <= 0) take |d|^2 as 0.001, so the distance
// is measured to P1.
struct SLine {
    float x1, y1, dx, dy, invn, dp1;
};

inline SLine MakeLine(float x1, float y1, float x2, float y2)
{
    SLine l;
    l.x1 = x1;
    l.y1 = y1;
    l.dx = x2 - x1;
    l.dy = y2 - y1;
    float n = l.dx * l.dx + l.dy * l.dy;
    if (!(n > 0.0f)) n = 0.001f;
    l.invn = 1.0f / n;
    l.dp1 = l.dx * x1 + l.dy * y1;
    return l;
}

inline float LineDistance(const SLine& l, float px, float py)
{
    const float lambda = (l.dx * px + l.dy * py - l.dp1) * l.invn;
    const float fx = px - (l.x1 + lambda * l.dx);
    const float fy = py - (l.y1 + lambda * l.dy);
    return std::sqrt(fx * fx + fy * fy);
}

// Exponent of the colour-intensity curve for a slider at f: 2.5 f below 0.5, 10 f - 3.75 from
// 0.5 on (0..1.25 and 1.25..6.25; the middle gives 1.25).
inline float ColorIntensityExponent(float f) { return f < 0.5f ? 2.5f * f : 10.0f * f - 3.75f; }

}  // namespace KQFilter
