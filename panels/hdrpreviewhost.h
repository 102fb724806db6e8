#pragma once

#include <QString>

// What the central preview needs of the window that owns it and of the current
// exposure series. The main window implements it and installs itself as the host
// (calc/hosts.h: Host<IHDRPreviewHost>()) so that the panels need not know the series' or
// the main window's classes. The preview marks the project modified through the series'
// host (series/serieswindow.h).
struct SPreviewSeriesInfo
{
    int iWidth = 0;
    int iHeight = 0;
    int iPreviewWidth = 0;
    int iPreviewHeight = 0;
    int iExposureCount = 0;
    // The master exposure's ISO speed (-1 unknown) and camera model (empty unknown).
    int iISOSpeedRatings = -1;
    QString strCameraModel;
};

enum class EPreviewGeometry
{
    Mirror,
    Flip,
    RotateLeft,
    RotateRight
};

class IHDRPreviewHost
{
public:
    // False while no exposure series exists.
    virtual bool GetPreviewSeriesInfo(SPreviewSeriesInfo& info) const = 0;
    // Mirrors, flips or rotates every exposure of the current series; the preview calls
    // it only while the series holds exposures, then emits geometryClicked().
    virtual void TransformSeries(EPreviewGeometry geometry) = 0;

protected:
    ~IHDRPreviewHost() = default;
};
