// The arithmetic of a weight-painting stroke: from the preview label's pixels to the pixels of
// the full-size and preview-size weight maps, which points of a stroke are painted, and the
// strengths of the dabs. Plain functions, so the rules can be checked without a window.
#pragma once

#include <QPoint>
#include <QPointF>
#include <QVarLengthArray>
#include <QVector>

namespace WeightStroke
{
// Strengths of one dab: the brush raises the painted exposure, the eraser lowers it.
inline constexpr float BrushStrength = 0.05f;
inline constexpr float EraseStrength = -0.03f;
// Points of a stroke closer than this (in working pixels, on both axes) to the last painted
// point are skipped.
inline constexpr float SkipDistance = 3.0f;

// How a stroke meets the series: the preview's zoom in percent, the display halving factor,
// whether the working picture is the preview picture, and the preview scaling factor
// (preview size / full size).
struct SView
{
    int iZoomPercent = 100;
    int iSizeMode = 1;
    bool bPreviewMode = false;
    float fPreviewScale = 1.0f;
};

// Label pixels per working pixel: zoom / 100 / halving; 0 for a view without size.
float DisplayFactor(const SView& view);

// One painted point in the three coordinate systems.
struct SPoint
{
    QPointF working;  // preview-picture pixels in preview mode, full-picture pixels otherwise
    QPointF full;     // full-size map
    QPointF preview;  // preview-size map
};

SPoint MapPoint(QPoint label, const SView& view);

// The points of the stroke that are painted, in stroke order; the rest are counted in
// iSkipped. A point is skipped when both its working coordinates lie within SkipDistance of
// the last painted point (the first point is compared with (-10, -10)).
QVector<SPoint> PaintedPoints(const QVarLengthArray<QPoint, 256>& stroke, const SView& view, int& iSkipped);

// Dab radii from the brush size in full-picture pixels.
inline float FullRadius(float fBrushSize) { return fBrushSize / 2.0f; }
inline float PreviewRadius(float fBrushSize, float fPreviewScale) { return fPreviewScale * fBrushSize / 2.0f; }

// The strength the stamp gives each of the other exposures of a series of n: the painted
// exposure's gain shared out among them with the opposite sign.
float StampStrength(float fStrength, int iExposures);

// Brush factor of the five sizes, small to large; 1.0 for an index outside 0..4.
float SizeFactor(int iSize);
}  // namespace WeightStroke
