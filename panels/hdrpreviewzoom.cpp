/*
 * Pure arithmetic for the preview. It steps, wheels and fits zoom percentages within
 * MinZoom..MaxZoom, turns a zoom into a label size, and keeps scroll positions as fractions across
 * zoom changes. It also maps points between label, pixmap, file and navigator coordinates.
 * AccumulateWheel is the only function whose caller must keep state, the running wheel sum,
 * between calls.
 */
#include "hdrpreviewzoom.h"

#include <algorithm>
#include <cstdint>

namespace HDRPreviewZoom
{
int ClampZoom(int iZoom)
{
    return std::clamp(iZoom, MinZoom, MaxZoom);
}

int ZoomIn(int iZoom)
{
    // Rounds down to a multiple of 25 before adding 25, so 110 gives 125 and 125 gives 150.
    return ClampZoom((iZoom / 25) * 25 + 25);
}

int ZoomOut(int iZoom)
{
    // A value off the grid drops to its multiple (110 to 100), while one on it moves a full step
    // (100 to 75); 5 gives 0, which ClampZoom lifts back to 5.
    int iNew = (iZoom / 25) * 25;
    if (iNew == iZoom)
        iNew -= 25;
    return ClampZoom(iNew);
}

int WheelZoom(int iZoom, int iDirection)
{
    int iNew = iZoom;
    if (iDirection > 0)
    {
        iNew = (int)((float)iZoom * 1.101f);
        // Truncation can swallow the step at small zooms: 5 * 1.101 is 5.505, which is cut to 5,
        // so 6 is forced.
        if (iNew == iZoom)
            ++iNew;
    }
    else if (iDirection < 0)
    {
        iNew = (int)((float)iZoom * 0.9090909f);
        if (iNew == iZoom)
            --iNew;
    }
    return ClampZoom(iNew);
}

int AccumulateWheel(int& iAccumulated, int iDelta)
{
    // Example: from a sum of 0, deltas 60 then 90 give 0 steps, then 1 step with 30 kept; a
    // following -60 first clears those 30, leaving -60 and 0 steps.
    if ((iDelta > 0 && iAccumulated < 0) || (iDelta < 0 && iAccumulated > 0))
        iAccumulated = 0;
    iAccumulated += iDelta;
    const int iSteps = iAccumulated / WheelStep;  // truncates towards zero
    // The rest keeps the sign of the sum and always lies strictly between -120 and 120.
    iAccumulated -= iSteps * WheelStep;
    return iSteps;
}

int FitZoom(QSize area, QSize pixmap)
{
    const int64_t W = std::max(area.width(), 0);
    const int64_t H = std::max(area.height(), 0);
    const int64_t w = pixmap.width();
    const int64_t h = pixmap.height();
    if (w <= 0 || h <= 0)
        return -1;
    // W / H >= w / h, compared without dividing.
    const float fFactor = (W * h >= w * H) ? (float)H / (float)h : (float)W / (float)w;
    // Example: an area of 800x600 and a pixmap of 1600x800 give 640000 < 960000, so the width
    // limits the fit: 0.5 * 99 gives a zoom of 49.
    return ClampZoom((int)(fFactor * 99.0f));
}

QSize LabelSize(QSize pixmap, int iZoom)
{
    const int64_t w = std::max(pixmap.width(), 0);
    const int64_t h = std::max(pixmap.height(), 0);
    // Multiplies in 64 bits before dividing, so 1000x500 at 150 gives 1500x750 without int
    // overflow.
    return QSize((int)(w * iZoom / 100), (int)(h * iZoom / 100));
}

double RelativeScroll(int iValue, int iMaximum)
{
    if (iMaximum < 1)
        return 0.5;
    return (double)iValue / (double)iMaximum;
}

int ScrollValue(int iMaximum, double dRelative)
{
    return (int)((double)iMaximum * dRelative);
}

bool LabelToPixmap(QPoint label, QSize labelSize, QSize pixmap, QPoint& pixel)
{
    if (labelSize.width() <= 0 || labelSize.height() <= 0 || pixmap.width() <= 0 || pixmap.height() <= 0)
        return false;
    // One ratio, taken from the widths, serves both axes: with a label 500 wide over a pixmap 1000
    // wide, label point (499, 10) becomes (998, 20).
    const double s = (double)pixmap.width() / (double)labelSize.width();
    pixel.setX(std::clamp((int)(label.x() * s), 0, pixmap.width() - 1));
    pixel.setY(std::clamp((int)(label.y() * s), 0, pixmap.height() - 1));
    return true;
}

int FileCoordinate(int iPos, int iSeriesSize, int iWorkSize, int iSizeMode)
{
    if (iWorkSize <= 0)
        return 0;
    return (int)((double)iSizeMode * (double)iSeriesSize * ((double)iPos + 0.5) / (double)iWorkSize);
}

float BrushSeriesSize(int iSeriesWidth, int iSeriesHeight, float fBrushFactor)
{
    return (float)std::max(iSeriesWidth, iSeriesHeight) * 0.1f * 0.5f * fBrushFactor;
}

float BrushScreenDiameter(int iSeriesWidth, int iSeriesHeight, float fBrushFactor, bool bPreviewMode,
                          float fPreviewScale, QSize labelSize, QSize pixmap, int iSizeMode)
{
    if (labelSize.width() <= 0 || pixmap.width() <= 0 || iSizeMode <= 0)
        return 0.0f;
    float b = (float)std::max(iSeriesWidth, iSeriesHeight) * 0.1f * 0.5f;
    if (bPreviewMode)
        b *= fPreviewScale;
    const float s = (float)pixmap.width() / (float)labelSize.width();
    return b / s * fBrushFactor / (float)iSizeMode;
}

QPoint MagnifierOrigin(QPoint p, QSize pixmap)
{
    auto axis = [](int v, int n) {
        // For a width of 100, v = 1 gives origin 0 and v = 99 gives 93 (cells 93..99); for a width
        // of 4, v = 2 gives -1.
        if (n >= 7)
            return std::clamp(v, 3, n - 4) - 3;
        return std::clamp(v, 0, std::max(n - 1, 0)) - 3;
    };
    return QPoint(axis(p.x(), pixmap.width()), axis(p.y(), pixmap.height()));
}

QRect NavigatorVisiblePart(QPoint topLeft, QPoint bottomRight, QSize label, QSize thumb)
{
    const int Wl = label.width(), Hl = label.height();
    if (Wl <= 0 || Hl <= 0)
        return QRect();
    // Corners are clipped to the label before scaling: a label of 2000x1000, a thumb of 200x100
    // and corners (500, -10) and (1500, 400) give a rectangle at (50, 0) sized 100x40.
    const int vx0 = (int)((double)std::max(topLeft.x(), 0) / Wl * thumb.width());
    const int vy0 = (int)((double)std::max(topLeft.y(), 0) / Hl * thumb.height());
    const int vx1 = (int)((double)thumb.width() * std::min(bottomRight.x(), Wl) / Wl);
    const int vy1 = (int)((double)thumb.height() * std::min(bottomRight.y(), Hl) / Hl);
    return QRect(vx0, vy0, vx1 - vx0, vy1 - vy0);
}
}
