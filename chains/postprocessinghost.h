// What the post-processing chain needs of the main window. The main window implements this
// interface and installs itself with SetPostProcessingHost when it is built (and removes itself
// before it is destroyed); until then the chain runs without it.
#pragma once

class IPostProcessingHost {
public:
    virtual ~IPostProcessingHost() = default;

    // A full-size chain run changed the result: enable the save-project action and refresh the
    // window title. Called on the GUI thread only (runs on other threads post it there).
    virtual void MarkProjectModified() = 0;

    // The shared chain buffers cannot be created: show the critical message box "Kritischer
    // Fehler" / "Es steht nicht genug Arbeitsspeicher zur Verfügung." (both translated in the
    // context "IExposure", no parent, an OK button) and end the program with exit code -1.
    // Called on the GUI thread only; off the GUI thread the caller reports the failure instead.
    virtual void CriticalOutOfMemory() = 0;
};

// The installed host, or null. Safe to call from any thread.
IPostProcessingHost* GetPostProcessingHost();
void SetPostProcessingHost(IPostProcessingHost* pHost);

// True on the thread of the application object. Without an application object no thread is
// the GUI thread.
bool IsGuiThread();
