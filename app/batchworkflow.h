// The two ways into the batch window: batch processing (also for a folder dropped on the
// window, started once the drop has returned) and the series browser. A series the batch
// window hands back is loaded; leaving it without one starts a new project.
// Reads: the session's series (whether one is open; it takes the session read-only); the batch
// window.
// Announces: nothing.
// Still reaches through its callbacks: Series load (a new project, which asks the project
// workflow, and the load of the series handed back); the window's RAW development dialog.
#pragma once

#include <QString>

#include <functional>

#include "series/exposureseries.h"

class QObject;
class CProjectSession;
class HDRBatchWindow;

class BatchWorkflow {
public:
    // What the batch workflow reaches of the window.
    struct SServices {
        QObject* pContext = nullptr;  // the receiver of the deferred start after a drop
        HDRBatchWindow* pBatchWindow = nullptr;  // may be null
        // May ask to save and answers false for "cancel".
        std::function<bool()> startNewProject;
        std::function<void()> rawDevelopment;
        std::function<void(VecSExp&)> loadSeries;
    };

    BatchWorkflow(const CProjectSession& session, SServices services);

    void BatchProcessing();
    // A dropped folder: the batch window takes it as its source folder, and batch processing
    // opens after the drop event has returned.
    void BatchProcessingFolder(QString const& strFolder);
    void ExposureSeriesBrowse();

private:
    // Shows the batch window in a mode (0 batch processing, 1 series browser).
    void Run(int iMode, bool bSeriesExists);

    const CProjectSession& m_Session;
    SServices m_Services;
};
