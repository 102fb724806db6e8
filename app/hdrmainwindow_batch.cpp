// The batch commands forward to the batch workflow.
#include "app/hdrmainwindow.h"

#include "app/batchworkflow.h"

// This copies the batch window and RAW sub-window pointers into SServices, so both must be set
// before this runs. It also has to run before any command below, since each one dereferences
// m_pBatchWorkflow.
void HDRMainWindow::createBatchWorkflow()
{
    BatchWorkflow::SServices services;
    services.pBatchWindow = m_pBatchWindow;
    services.pRawDialog = m_pSubWindows[eRawWindow];
    m_pBatchWorkflow = std::make_unique<BatchWorkflow>(m_Session, services);
}

void HDRMainWindow::batchProcessing()
{
    m_pBatchWorkflow->BatchProcessing();
}

void HDRMainWindow::batchProcessingFolder(QString const& strFolder)
{
    m_pBatchWorkflow->BatchProcessingFolder(strFolder);
}

void HDRMainWindow::exposureSeriesBrowse()
{
    m_pBatchWorkflow->ExposureSeriesBrowse();
}
