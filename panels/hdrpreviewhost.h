#pragma once

#include <QString>

// What the central preview needs of the window that owns it and of the current
// exposure series. The main window implements it (the preview finds it by casting the
// window it is given) so that the panels need not know the series' or the main window's
// classes.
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
    // A recalculation waits: the open project counts as modified (save action enabled,
    // window title updated).
    virtual void SetProjectModified() = 0;

protected:
    ~IHDRPreviewHost() = default;
};
