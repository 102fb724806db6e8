/*
 * Drives the modal batch window for batch processing and the series browser. Run shows it in a
 * mode, then has the session load the files it hands back, or asks for a new project when it hands
 * back none. A folder the session reports reaches BatchProcessingFolder, which starts batch
 * processing on a short timer.
 */
#include "app/batchworkflow.h"

#include "session/projectsession.h"

#include <QDialog>
#include <QTimer>

#include "batch/hdrbatchwindow.h"

BatchWorkflow::BatchWorkflow(CProjectSession& session, SServices services)
    : m_Session(session), m_Services(services)
{
    QObject::connect(&m_Session, &CProjectSession::batchProcessingRequested, &m_Subscriptions,
                     [this](const QString& strFolder) { BatchProcessingFolder(strFolder); });
}

void BatchWorkflow::Run(int iMode, bool bSeriesExists)
{
    HDRBatchWindow* pBatch = m_Services.pBatchWindow;
    if (!pBatch) return;
    // With a series open, the session must agree to a new project first; if it refuses, the window
    // is not shown.
    if (bSeriesExists && !m_Session.RequestNewProject()) return;
    pBatch->setWindowMode(iMode);
    pBatch->exec();
    if (!pBatch->m_FilesToOpen.isEmpty()) {
        // The list is copied and cleared before the load, so a later Run does not find the same
        // files again.
        const VecSExp files = pBatch->m_FilesToOpen;
        pBatch->m_FilesToOpen.clear();
        m_Session.RequestSeriesLoad(files);
    } else {
        m_Session.RequestNewProject();
    }
}

void BatchWorkflow::BatchProcessing()
{
    if ((m_Session.Series() != nullptr) && !m_Session.RequestNewProject()) return;
    if (m_Services.pRawDialog) m_Services.pRawDialog->exec();
    Run(0, false);
}

void BatchWorkflow::BatchProcessingFolder(QString const& strFolder)
{
    if (m_Services.pBatchWindow) m_Services.pBatchWindow->setDragDropFolder(strFolder);
    QTimer::singleShot(10, &m_Subscriptions, [this] { BatchProcessing(); });
}

void BatchWorkflow::ExposureSeriesBrowse()
{
    Run(1, (m_Session.Series() != nullptr));
}
