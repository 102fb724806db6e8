/*
 * Converts the pixels of a weight-painting stroke on the preview label into working, full-map and
 * preview-map coordinates, thins the stroke to the points that get painted, and gives the dab
 * strength for the other exposures and the brush size factors. PaintedPoints calls MapPoint for
 * each stroke point, and MapPoint scales by DisplayFactor. A view with zero zoom or zero halving
 * gives factor 0, and every point then maps to the origin.
 */
#include "app/weightstroke.h"

#include <cmath>

namespace WeightStroke
{
float DisplayFactor(const SView& view)
{
    if (view.iZoomPercent <= 0 || view.iSizeMode <= 0) return 0.0f;
    // The integer zoom, not the slider's 0..1 fraction scaled back: at 100 % the factor is
    // exactly 1, so a label pixel lands on its own map pixel.
    return float(view.iZoomPercent) / 100.0f / float(view.iSizeMode);
}

SPoint MapPoint(QPoint label, const SView& view)
{
    SPoint p;
    const float f = DisplayFactor(view);
    if (f <= 0.0f) return p;
    // Working pixels are label pixels divided by the display factor. Example: zoom 200 and halving
    // 1 give f = 2, so label (50, 30) becomes working (25, 15).
    const float x = float(label.x()) / f;
    const float y = float(label.y()) / f;
    p.working = QPointF(x, y);
    const float s = view.fPreviewScale;
    // In preview mode the working picture is the preview, so the full map divides by the scale:
    // with scale 0.25, (25, 15) becomes full (100, 60). Otherwise the preview map multiplies
    // instead: (25, 15) becomes preview (6.25, 3.75).
    if (view.bPreviewMode) {
        p.preview = p.working;
        p.full = s > 0.0f ? QPointF(x / s, y / s) : p.working;
    } else {
        p.full = p.working;
        p.preview = QPointF(x * s, y * s);
    }
    return p;
}

QVector<SPoint> PaintedPoints(const QVarLengthArray<QPoint, 256>& stroke, const SView& view, int& iSkipped)
{
    QVector<SPoint> painted;
    painted.reserve(stroke.size());
    iSkipped = 0;
    QPointF last(-10.0, -10.0);
    for (const QPoint& point : stroke) {
        const SPoint p = MapPoint(point, view);
        // A point is skipped only when it is close on both axes. A point 2 px right and 5 px down
        // of the last painted one is still painted.
        if (std::fabs(p.working.x() - last.x()) < SkipDistance && std::fabs(p.working.y() - last.y()) < SkipDistance) {
            ++iSkipped;
            continue;
        }
        last = p.working;
        painted.append(p);
    }
    return painted;
}

float StampStrength(float fStrength, int iExposures)
{
    // The gain is split among the n - 1 other exposures. Example: 0.05 with 4 exposures gives
    // -0.05 / 3 ≈ -0.0167 each. Below 2 exposures there is nobody to share with, and the plain
    // negation avoids dividing by zero.
    return iExposures < 2 ? -fStrength : -fStrength / float(iExposures - 1);
}

float SizeFactor(int iSize)
{
    static const float s_fFactors[5] = {0.25f, 0.5f, 1.0f, 2.0f, 3.0f};
    return iSize >= 0 && iSize < 5 ? s_fFactors[iSize] : 1.0f;
}
}  // namespace WeightStroke
