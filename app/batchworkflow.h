// The two ways into the batch window: batch processing (also for a folder dropped on the
// window, started once the drop has returned) and the series browser. A series the batch
// window hands back is loaded; leaving it without one starts a new project.
// Reads: the session's series (whether one is open); the batch window, the RAW development
// dialog shown before batch processing.
// Announces: nothing. Requests: a new project (before the batch window opens over a series and
// after it closed without one), the load of the series handed back. Serves: a folder's batch
// processing.
#pragma once

#include <QObject>
#include <QString>

class QDialog;
class CProjectSession;
class HDRBatchWindow;

class BatchWorkflow {
public:
    // What the batch workflow reaches of the window.
    struct SServices {
        HDRBatchWindow* pBatchWindow = nullptr;  // may be null
        QDialog* pRawDialog = nullptr;  // the RAW development dialog; may be null
    };

    BatchWorkflow(CProjectSession& session, SServices services);

    void BatchProcessing();
    // A dropped folder: the batch window takes it as its source folder, and batch processing
    // opens after the drop event has returned.
    void BatchProcessingFolder(QString const& strFolder);
    void ExposureSeriesBrowse();

private:
    // Shows the batch window in a mode (0 batch processing, 1 series browser).
    void Run(int iMode, bool bSeriesExists);

    CProjectSession& m_Session;
    SServices m_Services;
    // The session's requests and the deferred start after a drop end with this workflow.
    QObject m_Subscriptions;
};
