#include "app/batchworkflow.h"

#include "session/projectsession.h"

#include <QTimer>

#include "batch/hdrbatchwindow.h"

BatchWorkflow::BatchWorkflow(const CProjectSession& session, SServices services)
    : m_Session(session), m_Services(std::move(services))
{
}

void BatchWorkflow::Run(int iMode, bool bSeriesExists)
{
    HDRBatchWindow* pBatch = m_Services.pBatchWindow;
    if (!pBatch) return;
    if (bSeriesExists && !m_Services.startNewProject()) return;
    pBatch->setWindowMode(iMode);
    pBatch->exec();
    if (!pBatch->m_FilesToOpen.isEmpty()) {
        VecSExp files = pBatch->m_FilesToOpen;
        pBatch->m_FilesToOpen.clear();
        m_Services.loadSeries(files);
    } else {
        m_Services.startNewProject();
    }
}

void BatchWorkflow::BatchProcessing()
{
    if ((m_Session.Series() != nullptr) && !m_Services.startNewProject()) return;
    m_Services.rawDevelopment();
    Run(0, false);
}

void BatchWorkflow::BatchProcessingFolder(QString const& strFolder)
{
    if (m_Services.pBatchWindow) m_Services.pBatchWindow->setDragDropFolder(strFolder);
    QTimer::singleShot(10, m_Services.pContext, [this] { BatchProcessing(); });
}

void BatchWorkflow::ExposureSeriesBrowse()
{
    Run(1, (m_Session.Series() != nullptr));
}
