// What an exposure series needs of the main window: the project-modified mark (the
// save-project action), the window title and the critical out-of-memory exit. The main window registers itself; tests register their own;
// without one (command-line tools) the series only posts messages.
#pragma once

#include <QString>

class ISeriesShell {
public:
    virtual ~ISeriesShell() = default;

    // Enables the save-project action, which marks the project as modified.
    virtual void EnableSaveProject() = 0;
    virtual void UpdateWindowTitle() = 0;
    // Shows the critical message box (title, text, OK) and ends the program with exit code -1.
    // Called only on the GUI thread.
    virtual void CriticalExit(QString const& strTitle, QString const& strText) = 0;

    static ISeriesShell* Instance() { return s_pInstance; }
    // Registers the shell (null removes it).
    static void SetInstance(ISeriesShell* pShell) { s_pInstance = pShell; }

private:
    static inline ISeriesShell* s_pInstance = nullptr;
};
