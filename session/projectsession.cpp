/*
 * Holds the open project's state and passes requests between workflows as Qt signals. Each setter
 * changes its field and emits the matching change signal only when the value differs, except
 * SetPhase, which always emits. Each request method emits a signal that carries pointers to local
 * answer variables. A directly connected slot writes the answer before emit returns, so with no
 * subscriber the method returns its false default. The session owns the series: DeleteSeries
 * clears the chain and shown-exposure pointers before deleting it, and NewSeries and CloseSeries
 * announce the change only after the old series is gone.
 */
#include "session/projectsession.h"

#include "series/exposureseries.h"
#include "services/options.h"
#include "calc/KQ_calc.h"

CProjectSession::CProjectSession(QObject* pParent) : QObject(pParent) {}

CProjectSession::~CProjectSession()
{
    // No signal is emitted here, because DeleteSeries itself emits nothing; subscribers are not
    // told when the session is destroyed.
    DeleteSeries();
}

void CProjectSession::DeleteSeries()
{
    // The chain and the shown exposure belong to the series' result: neither outlives it.
    m_pChain = nullptr;
    m_pShownExposure = nullptr;
    m_bShownExposureColour = false;
    // Deleting a null pointer does nothing, so DeleteSeries is safe to call whether or not a
    // series is open.
    delete m_pSeries;
    m_pSeries = nullptr;
}

CExposureSeries& CProjectSession::NewSeries()
{
    DeleteSeries();
    m_pSeries = new CExposureSeries();
    // Emitted only after the old series is deleted and the new one exists, so slots receive the
    // new pointer and must drop any reference to the old one.
    emit seriesReplaced(m_pSeries);
    return *m_pSeries;
}

void CProjectSession::CloseSeries()
{
    // Remembered before DeleteSeries clears the pointer, so a second CloseSeries with nothing open
    // stays silent.
    const bool bHadSeries = m_pSeries != nullptr;
    DeleteSeries();
    if (bHadSeries) emit seriesReplaced(nullptr);
}

void CProjectSession::SetChain(CPostProcessing* pChain)
{
    if (m_pChain == pChain) return;
    m_pChain = pChain;
    emit chainChanged(pChain);
}

void CProjectSession::AnnounceResult()
{
    emit resultChanged();
}

void CProjectSession::SetShownExposure(CExposure* pExposure, bool bColour)
{
    // Both values are compared, so showing the same exposure as a weight map instead of in colour
    // still emits.
    if (m_pShownExposure == pExposure && m_bShownExposureColour == bColour) return;
    m_pShownExposure = pExposure;
    m_bShownExposureColour = bColour;
    emit shownExposureChanged(pExposure, bColour);
}

void CProjectSession::SetProjectPath(const QString& strPath)
{
    if (m_strProjectPath == strPath) return;
    m_strProjectPath = strPath;
    emit projectPathChanged(strPath);
}

void CProjectSession::SetModified(bool bModified)
{
    if (m_bModified == bModified) return;
    m_bModified = bModified;
    emit modifiedChanged(bModified);
}

void CProjectSession::SetPhase(EPhase ePhase)
{
    m_ePhase = ePhase;
    emit phaseChanged(ePhase);
}

unsigned CProjectSession::ProgressDelay() const
{
    if (!m_pSeries) return 0;
    // Preview mode chooses the preview dimensions. For example, a 4000 x 3000 working picture is
    // 12 megapixels, and the progress window waits 500 ms only when KQ_UI_GetPreviewSize() is at
    // least 12.
    const bool bPreview = COptions::getInstance()->m_bPreviewMode;
    const unsigned uiWidth = unsigned(bPreview ? m_pSeries->m_iPreviewWidth : m_pSeries->m_iWidth);
    const unsigned uiHeight = unsigned(bPreview ? m_pSeries->m_iPreviewHeight : m_pSeries->m_iHeight);
    const float fMegapixels = float(uiWidth) * float(uiHeight) / 1000000.0f;
    return fMegapixels <= KQ_UI_GetPreviewSize() ? 500u : 0u;
}

std::shared_ptr<void> CProjectSession::Busy()
{
    ++m_iBusy;
    // The deleter does not free anything: it only decrements the count. Every copy of one token
    // shares a single decrement, and the token must not outlive the session because the lambda
    // captures this.
    return std::shared_ptr<void>(static_cast<void*>(this), [this](void*) {
        if (--m_iBusy == 0) emit idle();
    });
}

bool CProjectSession::RequestFusion()
{
    // The slot must use a direct connection, because it writes through this pointer to a local
    // variable before emit returns.
    bool bFused = false;
    emit fusionRequested(&bFused);
    return bFused;
}

void CProjectSession::RequestRefresh()
{
    emit refreshRequested();
}

void CProjectSession::RequestExposureDisplay(bool bKeepShownExposure, bool bRedraw, bool bThumbnailsOnly)
{
    emit exposureDisplayRequested(bKeepShownExposure, bRedraw, bThumbnailsOnly);
}

void CProjectSession::RequestChainHistogram()
{
    emit chainHistogramRequested();
}

bool CProjectSession::RequestChainRun(CPostProcessing* pChain)
{
    bool bRan = false;
    emit chainRunRequested(pChain, &bRan);
    return bRan;
}

void CProjectSession::RequestChainResultDisplay()
{
    emit chainResultDisplayRequested();
}

void CProjectSession::RequestChainRefresh()
{
    emit chainRefreshRequested();
}

void CProjectSession::RequestGalleryRestart()
{
    emit galleryRestartRequested();
}

void CProjectSession::RequestOperatorSettings()
{
    emit operatorSettingsRequested();
}

void CProjectSession::RequestResultShown()
{
    emit resultShownRequested();
}

void CProjectSession::RequestExposureEditing()
{
    emit exposureEditingRequested();
}

void CProjectSession::RequestPostProcessingPhase()
{
    emit postProcessingPhaseRequested();
}

void CProjectSession::RequestEndPainting()
{
    emit endPaintingRequested();
}

void CProjectSession::RequestWeightColorUpdate()
{
    emit weightColorUpdateRequested();
}

void CProjectSession::RequestWorkingSizeResult()
{
    emit workingSizeResultRequested();
}

bool CProjectSession::RequestChainResult(unsigned short*& pPicture, int& iWidth, int& iHeight, bool bJustRun)
{
    bool bServed = false;
    // The slot fills the caller's references through these pointers and sets bServed; with no slot
    // connected, the references are left untouched.
    emit chainResultRequested(&pPicture, &iWidth, &iHeight, bJustRun, &bServed);
    return bServed;
}

bool CProjectSession::RequestNewProject()
{
    // The answer comes from the session's state rather than an out argument; the slot runs first
    // and may close the series.
    emit newProjectRequested();
    // A new project has no series; one still open means the user cancelled (or nobody serves).
    return m_pSeries == nullptr;
}

void CProjectSession::RequestFilesLoad(const QStringList& paths)
{
    emit filesLoadRequested(paths);
}

void CProjectSession::RequestSeriesLoad(const VecSExp& files)
{
    emit seriesLoadRequested(files);
}

void CProjectSession::RequestSetUpAfterLoad(bool bFromProject, bool bPostProcessingStored)
{
    emit setUpAfterLoadRequested(bFromProject, bPostProcessingStored);
}

void CProjectSession::RequestBatchProcessing(const QString& strFolder)
{
    emit batchProcessingRequested(strFolder);
}
