// Progress and messages of long operations, without any window: the engine posts here and
// the program's progress window (or a test) receives through the installed reporter.
// Texts are UTF-8. Every call does nothing while no reporter is installed.
#pragma once

// One number per phase of work; the window titles its bar by it.
enum EProgressCategory : unsigned {
    eProgressMessages = 0,      // error and warning lines outside any phase; never opened
    eProgressLoad = 1,          // loading image files
    eProgressPrepare = 2,       // preparing the loaded images
    eProgressHDR = 3,           // HDR fusion
    eProgressSaveImage = 4,     // saving a result image, exporting the series
    eProgressToneMapping = 5,   // tone mapping and post-processing
    eProgressAlign = 6,         // alignment
    eProgressLatitude = 7,      // exposure optimisation
    eProgressDeGhost = 8,       // de-ghosting
    eProgressSaveProject = 9,   // saving a project
    eProgressLoadProject = 10,  // loading a project
    eProgressBatch = 11,        // batch run, opened locked
};

// Level of a message line.
enum EMessageType : unsigned {
    eMessageInfo = 0,
    eMessageWarning = 1,
    eMessageError = 2,  // holds the window open until the user continues
};

// Receiver of the posts. Implementations must accept calls from any thread.
class IProgressReporter {
public:
    virtual ~IProgressReporter() = default;
    virtual void OpenCategory(unsigned category, bool lock) = 0;
    // progress: the category's progress 0..1, or below 0 for a line without progress.
    virtual void Post(unsigned category, const char* utf8Text, EMessageType type, float progress) = 0;
    virtual void SetTitle(const char* utf8Text) = 0;
};

namespace KQProgress {

// Installs the receiver of all posts (null removes it). The receiver must outlive its
// installation; the program installs one adapter for the whole run.
void Install(IProgressReporter* reporter);
IProgressReporter* Installed();

void OpenCategory(EProgressCategory category, bool lock);
void Message(EProgressCategory category, const char* utf8Text, EMessageType type);
void Message(EProgressCategory category, const char* utf8Text, EMessageType type, float progress);
// Moves the category's bar without a message line.
void Progress(EProgressCategory category, float progress);
void SetTitle(const char* utf8Text);

}  // namespace KQProgress
