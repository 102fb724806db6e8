// What the floors below the main window need of it on the GUI thread: the one project-modified
// mark (the series after a fusion, the post-processing engine after a full-size run, the
// preview when a recalculation waits), the window title and the critical out-of-memory exit.
// The main window installs itself as the host (calc/hosts.h: Host<ISeriesWindow>()); tests
// install their own; without one (command-line tools) nothing is marked and the series only
// posts messages.
#pragma once

#include <QString>

class ISeriesWindow {
public:
    virtual ~ISeriesWindow() = default;

    // The open project has changed: the save-project action comes on and the title shows it.
    virtual void MarkProjectModified() = 0;
    virtual void UpdateWindowTitle() = 0;
    // Shows the critical message box (title, text, OK) and ends the program with exit code -1.
    // Called only on the GUI thread.
    virtual void CriticalExit(QString const& strTitle, QString const& strText) = 0;
};
