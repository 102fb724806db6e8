// The two ways into the batch window: batch processing and the series browser.
#include "app/hdrmainwindow.h"

#include <QTimer>

#include "batch/hdrbatchwindow.h"

namespace {

void RunBatchWindow(HDRMainWindow* pMain, HDRBatchWindow* pBatch, int iMode, bool bSeriesExists,
                    std::function<bool()> const& newProject, std::function<void(VecSExp&)> const& load)
{
    if (!pBatch) return;
    if (bSeriesExists && !newProject()) return;
    pBatch->setWindowMode(iMode);
    pBatch->exec();
    if (!pBatch->m_FilesToOpen.isEmpty()) {
        VecSExp files = pBatch->m_FilesToOpen;
        pBatch->m_FilesToOpen.clear();
        load(files);
    } else {
        newProject();
    }
    Q_UNUSED(pMain);
}

}  // namespace

void HDRMainWindow::batchProcessing()
{
    const bool bSeries = m_pExposureSeries != nullptr;
    if (bSeries && !StartNewProject()) return;
    rawDevelopment();
    RunBatchWindow(this, m_pBatchWindow, 0, false, [this] { return StartNewProject(); },
                   [this](VecSExp& files) { loadExposureLatitudeVecSExp(files); });
}

void HDRMainWindow::batchProcessingFolder(QString const& strFolder)
{
    if (m_pBatchWindow) m_pBatchWindow->setDragDropFolder(strFolder);
    QTimer::singleShot(10, this, &HDRMainWindow::batchProcessing);
}

void HDRMainWindow::exposureSeriesBrowse()
{
    RunBatchWindow(this, m_pBatchWindow, 1, m_pExposureSeries != nullptr, [this] { return StartNewProject(); },
                   [this](VecSExp& files) { loadExposureLatitudeVecSExp(files); });
}
