// The full-size result of one series for the batch run; runs on the run's worker thread.
#include <QElapsedTimer>

#include "widgets/hdrprogresswindow.h"
#include "series/seriesoptions.h"
#include "batch/hdrbatchexposurewidget.h"
#include "batch/hdrbatchprocessthread.h"
#include "chains/postprocessing.h"

namespace {

// Full size for the series' whole life on the worker; preview mode is back on every path.
class CFullSizeScope {
public:
    CFullSizeScope() { SeriesOptions::SetPreviewMode(false); }
    ~CFullSizeScope() { SeriesOptions::SetPreviewMode(true); }
};

}  // namespace

HDRBatchExposureWidget::SResult HDRBatchExposureWidget::CalculateResult(BatchRun::SPlan const& plan,
                                                                        BatchRun::SSeries const& series,
                                                                        HDRBatchProcessThread::STimes* pTimes) const
{
    CFullSizeScope fullSize;
    SResult result;
    // A batch series takes no project slot. Built off the GUI thread, it is not published as
    // the current series either: the GUI never meets it half built or deleted.
    result.pSeries = std::make_unique<CExposureSeries>(false);
    CExposureSeries* pSeries = result.pSeries.get();
    pSeries->SetPreparationSettings(plan.preparation);
    pSeries->m_KernelName = plan.strKernel;
    std::memcpy(pSeries->m_pfParameters, plan.pfParameters, sizeof plan.pfParameters);

    HDRProgressThread::AddMessage(eProgressBatch, tr("HDR Berechnung") + QStringLiteral(": ") + series.strTitle,
                                  eMessageInfo);
    QElapsedTimer timer;
    timer.start();
    VecSExp files = series.files;
    pSeries->AddSeries(files);
    if (pTimes) {
        pTimes->dSeries = double(timer.nsecsElapsed()) / 1.0e6;
        pTimes->dFuse = pSeries->FusionTimes(false).dTotal;
    }

    unsigned short* pFused = pSeries->m_pBuffer;
    const int w = pSeries->m_iWidth, h = pSeries->m_iHeight;
    if (pSeries->m_Exposures.isEmpty() || !pFused || w <= 0 || h <= 0) {
        HDRProgressThread::AddMessage(eProgressBatch, tr("Belichtungsreihe konnte nicht geladen werden."),
                                      eMessageWarning);
        return result;
    }
    // Without a chain the fused picture is the result.
    if (!plan.pChain) {
        result.pPicture = pFused;
        return result;
    }

    HDRProgressThread::AddMessage(eProgressBatch, tr("Post Processing") + QStringLiteral(": ") + series.strTitle,
                                  eMessageInfo);
    timer.restart();
    const QSize size(w, h);
    if (CPostProcessing::InitBuffer(pFused, size, size, false)) {
        plan.pChain->Process(unsigned(w), unsigned(h), false);
        if (CPostProcessing::GetBufferSize() == size) result.pPicture = CPostProcessing::GetBuffer();
    }
    if (pTimes) pTimes->dChain = double(timer.nsecsElapsed()) / 1.0e6;
    // No memory for the chain's buffer: this series fails, the run goes on.
    if (!result.pPicture)
        HDRProgressThread::AddMessage(eProgressBatch, tr("Nicht genug Arbeitsspeicher für das Post Processing."),
                                      eMessageError);
    return result;
}
