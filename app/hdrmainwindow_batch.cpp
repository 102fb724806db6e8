// The batch commands forward to the batch workflow.
#include "app/hdrmainwindow.h"

#include "app/batchworkflow.h"
#include "app/seriesloadworkflow.h"

void HDRMainWindow::createBatchWorkflow()
{
    BatchWorkflow::SServices services;
    services.pContext = this;
    services.pBatchWindow = m_pBatchWindow;
    services.startNewProject = [this] { return m_pSeriesLoad->StartNewProject(); };
    services.rawDevelopment = [this] { rawDevelopment(); };
    services.loadSeries = [this](VecSExp& files) { loadExposureLatitudeVecSExp(files); };
    m_pBatchWorkflow = std::make_unique<BatchWorkflow>(m_Session, std::move(services));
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
