#pragma once

#include <QPoint>
#include <QRect>
#include <QSize>

// The arithmetic of the central preview: zoom steps, wheel steps, fit, label size,
// scroll position and the mapping between label, pixmap and series pixels. Plain
// functions, so the rules can be checked without a window.
namespace HDRPreviewZoom
{
inline constexpr int MinZoom = 5;
inline constexpr int MaxZoom = 1000;
inline constexpr int WheelStep = 120;

int ClampZoom(int iZoom);
// The next multiple of 25 above / below the value.
int ZoomIn(int iZoom);
int ZoomOut(int iZoom);
// One wheel step: about 10 % up or down, at least 1.
int WheelZoom(int iZoom, int iDirection);

// Adds a wheel delta to the running sum and returns the whole steps of 120 it now holds
// (negative for zooming out); the sum keeps the rest. A change of direction drops the
// rest, so turning back answers at once.
int AccumulateWheel(int& iAccumulated, int iDelta);

// The zoom that fits the pixmap into the area (99 % of the limiting side), kept within
// 5..1000; -1 when the pixmap has no area, so the caller keeps its zoom.
int FitZoom(QSize area, QSize pixmap);

// Pixmap size times zoom / 100, truncated.
QSize LabelSize(QSize pixmap, int iZoom);

// Relative scroll position: value / maximum, or 0.5 when there is nothing to scroll.
double RelativeScroll(int iValue, int iMaximum);
int ScrollValue(int iMaximum, double dRelative);

// Label pixel to pixmap pixel (s = pixmap width / label width on both axes), kept inside
// the pixmap. False when the label or the pixmap has no width or height.
bool LabelToPixmap(QPoint label, QSize labelSize, QSize pixmap, QPoint& pixel);

// A pixmap position in pixels of the loaded file at full resolution:
// int(sizeMode * seriesSize * (pos + 0.5) / workSize); 0 without a working size.
int FileCoordinate(int iPos, int iSeriesSize, int iWorkSize, int iSizeMode);

// Brush size in series pixels: max(W, H) * 0.1 * 0.5 * factor.
float BrushSeriesSize(int iSeriesWidth, int iSeriesHeight, float fBrushFactor);
// The brush's diameter on screen in label pixels; 0 when a scale is not positive.
float BrushScreenDiameter(int iSeriesWidth, int iSeriesHeight, float fBrushFactor, bool bPreviewMode,
                          float fPreviewScale, QSize labelSize, QSize pixmap, int iSizeMode);

// Top-left pixel of the 7 x 7 block the magnifier shows round p. A pixmap of at least
// 7 pixels keeps the block inside (centre at least 3 pixels from every edge); a smaller
// one centres the block on the pixel under the cursor and leaves the cells beyond the
// pixmap empty.
QPoint MagnifierOrigin(QPoint p, QSize pixmap);

// The part of the navigator thumbnail (thumb) that the viewport shows: topLeft and
// bottomRight are the viewport's corners in label coordinates. Empty for a label
// without area.
QRect NavigatorVisiblePart(QPoint topLeft, QPoint bottomRight, QSize label, QSize thumb);
}
