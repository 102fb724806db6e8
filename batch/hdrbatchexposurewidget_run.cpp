// The full-size result of one series for the batch run; runs on the run's worker thread.
#include <QElapsedTimer>

#include "app/hdrprogresswindow.h"
#include "series/serieshost.h"
#include "batch/hdrbatchexposurewidget.h"
#include "batch/hdrbatchprocessthread.h"
#include "postprocessing/postprocessing.h"

namespace {

// Full size for the series' whole life on the worker; preview mode is back on every path.
class CFullSizeScope {
public:
    CFullSizeScope() { SeriesHost::SetPreviewMode(false); }
    ~CFullSizeScope() { SeriesHost::SetPreviewMode(true); }
};

}  // namespace

unsigned short* HDRBatchExposureWidget::CalculateResult(BatchRun::SPlan const& plan, BatchRun::SSeries const& series,
                                                        HDRBatchProcessThread::STimes* pTimes)
{
    CFullSizeScope fullSize;
    // A batch series takes no project slot.
    delete m_pExposureSeries;
    m_pExposureSeries = new CExposureSeries(false);
    m_pExposureSeries->SetPreparationSettings(plan.preparation);
    m_pExposureSeries->m_KernelName = plan.strKernel;
    std::memcpy(m_pExposureSeries->m_pfParameters, plan.pfParameters, sizeof plan.pfParameters);

    HDRProgressThread::AddMessage(eProgressBatch, tr("HDR Berechnung") + QStringLiteral(": ") + series.strTitle,
                                  eMessageInfo);
    QElapsedTimer timer;
    timer.start();
    VecSExp files = series.files;
    m_pExposureSeries->AddSeries(files);
    if (pTimes) {
        pTimes->dSeries = double(timer.nsecsElapsed()) / 1.0e6;
        pTimes->dFuse = m_pExposureSeries->FusionTimes(false).dTotal;
    }

    if (m_pExposureSeries->m_Exposures.isEmpty()) {
        HDRProgressThread::AddMessage(eProgressBatch, tr("Belichtungsreihe konnte nicht geladen werden."),
                                      eMessageWarning);
        return nullptr;
    }
    unsigned short* pFused = m_pExposureSeries->m_pBuffer;
    const int w = m_pExposureSeries->m_iWidth, h = m_pExposureSeries->m_iHeight;
    if (!pFused || w <= 0 || h <= 0) {
        HDRProgressThread::AddMessage(eProgressBatch, tr("Belichtungsreihe konnte nicht geladen werden."),
                                      eMessageWarning);
        return nullptr;
    }
    // Without a chain the fused picture is the result.
    if (!plan.pChain) return pFused;

    HDRProgressThread::AddMessage(eProgressBatch, tr("Post Processing") + QStringLiteral(": ") + series.strTitle,
                                  eMessageInfo);
    timer.restart();
    const QSize size(w, h);
    unsigned short* pResult = nullptr;
    if (CPostProcessing::InitBuffer(pFused, size, size, false)) {
        plan.pChain->Process(unsigned(w), unsigned(h), false);
        if (CPostProcessing::GetBufferSize() == size) pResult = CPostProcessing::GetBuffer();
    }
    if (pTimes) pTimes->dChain = double(timer.nsecsElapsed()) / 1.0e6;
    // No memory for the chain's buffer: this series fails, the run goes on.
    if (!pResult)
        HDRProgressThread::AddMessage(eProgressBatch, tr("Nicht genug Arbeitsspeicher für das Post Processing."),
                                      eMessageError);
    return pResult;
}
