// What the post-processing chain needs of the main window besides the project-modified mark,
// which it records through the series' host (series/serieswindow.h). The main window installs
// itself as the host (calc/hosts.h: Host<IPostProcessingHost>(), which is safe to call from any
// thread); until it does, and after it is gone, the chain runs without it.
#pragma once

class IPostProcessingHost {
public:
    virtual ~IPostProcessingHost() = default;

    // The shared chain buffers cannot be created: show the critical message box "Kritischer
    // Fehler" / "Es steht nicht genug Arbeitsspeicher zur Verfügung." (both translated in the
    // context "IExposure", no parent, an OK button) and end the program with exit code -1.
    // Called on the GUI thread only; off the GUI thread the caller reports the failure instead.
    virtual void CriticalOutOfMemory() = 0;
};

// True on the thread of the application object. Without an application object no thread is
// the GUI thread.
bool IsGuiThread();
