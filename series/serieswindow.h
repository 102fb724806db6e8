// What an exposure series needs of the main window, on the GUI thread only: the
// project-modified mark (the save-project action), the window title and the critical
// out-of-memory exit. The main window registers itself; tests register their own; without
// one (command-line tools) the series only posts messages.
#pragma once

#include <QString>

class ISeriesWindow {
public:
    virtual ~ISeriesWindow() = default;

    // Enables the save-project action, which marks the project as modified.
    virtual void EnableSaveProject() = 0;
    virtual void UpdateWindowTitle() = 0;
    // Shows the critical message box (title, text, OK) and ends the program with exit code -1.
    // Called only on the GUI thread.
    virtual void CriticalExit(QString const& strTitle, QString const& strText) = 0;

    static ISeriesWindow* Instance() { return s_pInstance; }
    // Registers the window (null removes it).
    static void SetInstance(ISeriesWindow* pWindow) { s_pInstance = pWindow; }

private:
    static inline ISeriesWindow* s_pInstance = nullptr;
};
