// The batch window's run: start conditions, the plan copied from the window, the worker, cancel
// and the end of the run.
#include <QComboBox>
#include <QDir>
#include <QFileInfo>
#include <QLineEdit>
#include <QPushButton>

#include "widgets/hdrprogresswindow.h"
#include "batch/batchpresetsource.h"
#include "batch/hdrbatchexposurewidget.h"
#include "batch/hdrbatchprocessthread.h"
#include "batch/hdrbatchwindow.h"
#include "calc/tsanannotate.h"
#include "panels/hdroperatordockwidget.h"
#include "postprocessing/hdrpresetsdockwidget.h"
#include "chains/postprocessing.h"

namespace {

// True only for text that is non-empty, absolute and names an existing directory; a relative path
// is refused even if it exists below the working directory.
bool IsExistingAbsoluteFolder(QString const& strText)
{
    const QFileInfo info(strText);
    return !strText.isEmpty() && info.isAbsolute() && info.isDir();
}

}  // namespace

// False whenever the global window has not been created, so callers need no window of their own.
bool HDRBatchWindow::RunActive()
{
    return g_pHDRBatchWindow && g_pHDRBatchWindow->IsRunning();
}

void HDRBatchWindow::startClicked()
{
    if (IsRunning()) return;
    // A missing scan folder or a list with no visible series both open the source dialog; the
    // start ends if no folder results.
    if (m_strCurrentScanFolder.isEmpty() || getNumVisibleBatchExposures() == 0) {
        selectSource();
        if (m_strCurrentScanFolder.isEmpty()) return;
    }
    if (!IsExistingAbsoluteFolder(m_pTargetEdit->text())) {
        selectTarget();
        if (!IsExistingAbsoluteFolder(m_pTargetEdit->text())) return;
    }
    // While files load or previews are still pending, the start is only recorded in
    // m_bStartRequested and the button is disabled with a waiting label. Otherwise the run begins
    // here.
    QMutexLocker lock(&m_Mutex);
    m_bStartRequested = true;
    if (IsLoading() || !m_bPreviewsDone) {
        m_pStartButton->setEnabled(false);
        m_pStartButton->setText(tr("starte..."));
        return;
    }
    startBatchProcess();
}

// One SSeries per widget, in the same order, so index i of the plan matches m_BatchExposures[i]. A
// null widget gives a default, inactive-by-construction entry instead of shifting later indices.
BatchRun::SPlan HDRBatchWindow::MakePlan() const
{
    BatchRun::SPlan plan;
    plan.series.reserve(m_BatchExposures.size());
    for (HDRBatchExposureWidget* pWidget : m_BatchExposures) {
        BatchRun::SSeries series;
        if (pWidget) {
            // A series counts as active only when it is checkable, checked and visible.
            series.bActive = pWidget->isCheckable() && pWidget->isChecked() && !pWidget->isHidden();
            series.strTitle = pWidget->title();
            series.files = pWidget->m_RememberedFiles;
        }
        plan.series.append(series);
    }
    // cleanPath normalises the typed folder, e.g. "/out/../x/" becomes "/x".
    plan.strFolder = QDir::cleanPath(m_pTargetEdit->text());
    plan.strEnding = m_pFormatCombo->currentData().toString();
    // Without a dock passed to the constructor, the global operator dock supplies kernel and
    // parameters.
    HDROperatorDockWidget* pDock = m_pOperatorDock ? m_pOperatorDock : g_pHDROperatorDockWidget;
    if (pDock) {
        plan.strKernel = pDock->GetKernelName();
        pDock->GetParameterValues(&plan.pfParameters[0][0]);
    }
    // An index the gallery does not hold means no chain: the fused picture is written.
    CPostProcessing* pChain = s_pPresetSource ? s_pPresetSource->PresetChain(s_uiCurrentPPPresetIdx) : nullptr;
    // The run gets a copy made now, not the gallery's object.
    if (pChain) plan.pChain = std::make_shared<CPostProcessing>(*pChain);
    plan.preparation = SPreparationSettings::Snapshot();
    return plan;
}

// Order matters: previews stop first, paths are remembered before the series are freed, and
// MakePlan runs after that because it reads m_RememberedFiles.
void HDRBatchWindow::startBatchProcess()
{
    if (IsRunning()) return;
    stopPreviewCalculation();
    m_pProgress = new HDRProgressThread(1, 0);
    // Reset before the worker receives a pointer to the flag, so a cancel from an earlier run does
    // not end this one.
    m_bCancelRequested = false;
    HDRProgressThread::OpenCategory(eProgressBatch, true);
    HDRProgressThread::AddMessage(eProgressBatch, tr("Progress Stapelverarbeitung starten"), eMessageWarning);
    HDRProgressThread::SetTitle(ProgressWindowTitle(ProgressTitle::Batch));

    // Only the paths stay: the run loads every series again at full size.
    for (HDRBatchExposureWidget* pWidget : m_BatchExposures) {
        if (!pWidget) continue;
        pWidget->RememberFilePaths();
        pWidget->DeleteExposureSeries();
    }
    BatchRun::SPlan plan = MakePlan();
    clearPreviewLabel();
    // The gallery renders its tiles through the same engine: not while the run owns it.
    m_pRunTimerStop = new HDRPresetTimerStopHelper();

    QPushButton* pCancel = m_pProgress->m_pWindow->EnableCancelButton();
    connect(pCancel, &QPushButton::clicked, this, &HDRBatchWindow::progressCancelRequested);

    m_pBatchProcessThread = new HDRBatchProcessThread(this, std::move(plan), m_BatchExposures, &m_bCancelRequested);
    connect(m_pBatchProcessThread, &HDRBatchProcessThread::removeBatchExposure, this,
            &HDRBatchWindow::disableBatchExposure);
    connect(m_pBatchProcessThread, &QThread::finished, this, &HDRBatchWindow::batchProcessFinished);
    // The hook runs before start(), so whatever it attaches is in place before the worker's first
    // step.
    if (m_OnRunStarting) m_OnRunStarting(m_pBatchProcessThread);
    m_bStartRequested = false;
    m_pBatchProcessThread->start(QThread::InheritPriority);
}

void HDRBatchWindow::progressCancelRequested()
{
    if (!IsRunning()) return;
    // Only the first press is reported; the series being computed is still finished.
    if (m_bCancelRequested.exchange(true)) return;
    HDRProgressThread::AddMessage(eProgressBatch, tr("Wird abgebrochen"), eMessageWarning);
}

void HDRBatchWindow::batchProcessFinished()
{
    // Returns when no run is held, as after abortRun has already released it.
    if (!m_pBatchProcessThread) return;
    releaseRun();
    defaultClicked();
}

void HDRBatchWindow::abortRun()
{
    if (!m_pBatchProcessThread) return;
    m_bCancelRequested = true;
    releaseRun();
}

// Callers must have checked that m_pBatchProcessThread is non-null; the pointers are cleared after
// deleting so IsRunning turns false.
void HDRBatchWindow::releaseRun()
{
    // finished() arrives while run() may still be unwinding: the thread goes only after wait().
    m_pBatchProcessThread->wait();
    kq::TsanAcquire(m_pBatchProcessThread);
    delete m_pBatchProcessThread;
    m_pBatchProcessThread = nullptr;
    delete m_pProgress;
    m_pProgress = nullptr;
    delete m_pRunTimerStop;
    m_pRunTimerStop = nullptr;
}
