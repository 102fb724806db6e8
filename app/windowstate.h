// What "window.ini" holds, read and checked without a window: the main window applies it at
// start. A value that is missing or out of range stays unset and the window keeps its own.
#pragma once

#include <QByteArray>
#include <QSize>
#include <QString>

#include <optional>

struct SWindowState {
    std::optional<QByteArray> geometry;
    std::optional<QByteArray> state;
    std::optional<QSize> presetsDock;
    std::optional<QSize> infoDock;
    std::optional<bool> infoChecked;
    std::optional<bool> exifChecked;
    std::optional<bool> histogramChecked;
    std::optional<bool> frameColorChecked;
    std::optional<bool> previewAdditionalChecked;

    static SWindowState Read(const QString& path);
};
