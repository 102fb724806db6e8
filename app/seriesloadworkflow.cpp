// Loading a series: dialogs, the check pass, the new series, the set-up of the HDR phase,
// synthetic exposures and the return to the HDR phase.
#include "app/seriesloadworkflow.h"

#include <QAction>
#include <QCheckBox>
#include <QDir>
#include <QFileDialog>
#include <QGroupBox>
#include <QToolBar>

#include "services/afterpaint.h"
#include "services/foldermemory.h"
#include "widgets/hdrprogresswindow.h"
#include "services/options.h"
#include "calc/KQ_calc.h"
#include "dialogs/hdroptionswindow.h"
#include "dialogs/hdrrawdevelopmentwindow.h"
#include "panels/hdrexifdockwidget.h"
#include "panels/hdrexposuredockwidget.h"
#include "panels/hdroperatordockwidget.h"
#include "panels/hdrimagepreview.h"
#include "panels/hdrinfodockwidget.h"
#include "chains/postprocessing.h"
#include "series/imageloader.h"
#include "session/projectsession.h"

namespace {

// The picture a chain runs on and one block per step of a usual chain.
constexpr int kPreparedStepBlocks = 6;

// One block per turn of the event loop, behind the paints.
void PrepareStepBlocks(QObject* pContext, QSize size)
{
    AfterPaint::Post(pContext, [pContext, size] {
        if (CPostProcessing::PrepareStepBlock(size, kPreparedStepBlocks)) PrepareStepBlocks(pContext, size);
    });
}

}  // namespace

SeriesLoadWorkflow::SeriesLoadWorkflow(CProjectSession& session, SActions actions, SServices services)
    : m_Session(session), m_Actions(actions), m_Services(std::move(services))
{
    QObject::connect(&m_Session, &CProjectSession::operatorSettingsRequested, &m_Subscriptions,
                     [this] { PrepareExposureSeries(); });
    QObject::connect(&m_Session, &CProjectSession::exposureEditingRequested, &m_Subscriptions,
                     [this] { EditExposureLatitude(); });
    QObject::connect(&m_Session, &CProjectSession::filesLoadRequested, &m_Subscriptions,
                     [this](const QStringList& paths) { LoadExposureLatitude(paths); });
    QObject::connect(&m_Session, &CProjectSession::seriesLoadRequested, &m_Subscriptions, [this](const VecSExp& files) {
        // The loading road may change what it is handed; the asker's list stays as it was.
        VecSExp copy = files;
        LoadExposureLatitudeVecSExp(copy);
    });
    QObject::connect(&m_Session, &CProjectSession::setUpAfterLoadRequested, &m_Subscriptions,
                     [this](bool bFromProject, bool bPostProcessingStored) { PostLoad(bFromProject, bPostProcessingStored); });
}

// The start folder of an open dialog: the remembered one, or the options' folder of that kind
// when one is set. With neither, the home folder.
static QString StartFolderOf(const SeriesLoadWorkflow::SServices& services, HDROptionsWindow::EPaths ePath,
                             bool& bOptionsFolder)
{
    QString strFolder = FolderMemory::pathfromFolderSettings("lastDialogPath");
    const QString strOptions = services.pOptions ? services.pOptions->GetPath(ePath) : QString();
    bOptionsFolder = !strOptions.isEmpty();
    if (bOptionsFolder) strFolder = strOptions;
    if (strFolder.isEmpty()) strFolder = QDir::homePath();
    return strFolder;
}

CExposureSeries* SeriesLoadWorkflow::Series() const
{
    return m_Session.Series();
}

void SeriesLoadWorkflow::LoadExposureLatitude(QStringList FilePaths)
{
    // The dialog comes first: a Cancel leaves the open series as it was, unasked.
    if (FilePaths.isEmpty()) {
        bool bOptionsFolder = false;
        const QString strFolder = StartFolderOf(m_Services, HDROptionsWindow::ePathSeries, bOptionsFolder);
        FilePaths = *m_Services.pOpenFilesDialog
                        ? (*m_Services.pOpenFilesDialog)(tr("Belichtungsreihe laden"), strFolder, *m_Services.pImageFilter)
                        : QFileDialog::getOpenFileNames(m_Services.pParent, tr("Belichtungsreihe laden"), strFolder, *m_Services.pImageFilter);
        if (FilePaths.isEmpty()) return;
        if (!bOptionsFolder) FolderMemory::pathToFolderSettings(FilePaths.first(), "lastDialogPath", true);
    }
    if (Series() && !m_Session.RequestNewProject()) return;

    const std::shared_ptr<void> busy = m_Session.Busy();
    VecSExp vSExp;
    {
        HDRProgressThread progress(1, 1000);
        CImageLoader loader;
        for (const QString& strPath : FilePaths) loader.Enqueue(strPath, false);
        loader.Load();
        // One result a file, in the order given; the check marker says the file passed.
        for (int i = 0; i < FilePaths.size() && i < loader.m_vecBitmaps.size(); ++i) {
            if (!IsBitmapMarker(loader.m_vecBitmaps[i])) continue;
            SExposure exposure;
            exposure.strPath = FilePaths[i];
            vSExp.append(exposure);
        }
    }
    if (!vSExp.isEmpty()) LoadExposureLatitudeVecSExp(vSExp);
}

void SeriesLoadWorkflow::LoadImage(QString FilePath)
{
    // The series load asks before it replaces the open series, after the dialog.
    if (FilePath.isEmpty()) {
        bool bOptionsFolder = false;
        const QString strFolder = StartFolderOf(m_Services, HDROptionsWindow::ePathSingle, bOptionsFolder);
        if (*m_Services.pOpenFilesDialog) {
            const QStringList files = (*m_Services.pOpenFilesDialog)(tr("Einzelbild laden"), strFolder, *m_Services.pImageFilter);
            FilePath = files.value(0);
        } else {
            FilePath = QFileDialog::getOpenFileName(m_Services.pParent, tr("Einzelbild laden"), strFolder, *m_Services.pImageFilter);
        }
        if (FilePath.isEmpty()) return;
        if (!bOptionsFolder) FolderMemory::pathToFolderSettings(FilePath, "lastDialogPath", true);
    }
    LoadExposureLatitude(QStringList{FilePath});
}

void SeriesLoadWorkflow::ClearWeightColors()
{
    if (m_Services.pExposureDock) m_Services.pExposureDock->ClearAllWeightColors();
    // Painting has no colour left to paint with.
    m_Session.RequestWeightColorUpdate();
}

unsigned SeriesLoadWorkflow::AlignmentCategories() const
{
    // One category for each preparation group that will run.
    const HDRRAWDevelopmentWindow* pRaw = m_Services.pRawWindow;
    if (!pRaw) return 0;
    unsigned n = 0;
    if (pRaw->m_pAlignmentGroup->isChecked() &&
        (pRaw->m_pAlignShiftCheckBox->isChecked() || pRaw->m_pAlignMotionCheckBox->isChecked() ||
         pRaw->m_pAlignMicroDetailsCheckBox->isChecked()))
        ++n;
    if (pRaw->m_pOptimizeGroup->isChecked()) ++n;
    if (pRaw->m_pDeGhostGroup->isChecked()) ++n;
    return n;
}

void SeriesLoadWorkflow::LoadExposureLatitudeVecSExp(VecSExp& vSExp)
{
    const std::shared_ptr<void> busy = m_Session.Busy();
    PrepareExposureSeries();
    {
        HDRProgressThread progress(3 + AlignmentCategories(), 0);
        Series()->RememberState();
        m_Services.addSeries(*Series(), vSExp);
        // A picture that loaded damaged is said in the log, which stays until it was read.
        if (!Series()->m_DamagedPictures.isEmpty()) progress.HoldForReading();
    }
    if (!Series()->m_Exposures.isEmpty()) {
        PostLoad(false, false);
    } else {
        m_Session.CloseSeries();
    }
}

void SeriesLoadWorkflow::PrepareExposureSeries()
{
    if (!Series()) {
        if (KQ_UI_GetRawDevOnLoadMode() != 0 && m_Services.pRawWindow) m_Services.pRawWindow->exec();
        // The series develops its files as the RAW development window says now.
        m_Session.NewSeries();
    }
    if (HDROperatorDockWidget* pOperator = m_Services.pOperatorDock) {
        Series()->m_KernelName = pOperator->GetKernelName();
        pOperator->GetParameterValues(&Series()->m_pfParameters[0][0]);
    }
}

void SeriesLoadWorkflow::PostLoad(bool bFromProject, bool bPostProcessingStored)
{
    const bool bBoth = bFromProject && bPostProcessingStored;

    // The new series in the preview and the master's EXIF.
    m_Session.RequestExposureDisplay(false, true, false);
    if (m_Services.pExifDock && Series()) m_Services.pExifDock->UpdateExif(Series()->m_pMaster);

    // A stored project that was in post-processing reopens there; a new series starts in
    // the HDR phase. The EXIF and histogram docks follow their switches.
    m_Services.showWorkDocks(bBoth);

    // No chain belongs to the new series yet.
    m_Session.SetChain(nullptr);
    m_Services.pPreview->show();
    m_Services.pViewToolBar->show();
    m_Services.pPreview->SetPreviewButtonVisible(KQ_UI_GetPreviewScalingFactor() < 1.0f);

    // The fusion just made is current: nothing waits for a refresh.
    if (Series() && Series()->HasStateChanged(true)) m_Services.pPreview->SetRefreshButtonEnabled(false);

    // The weight colours belonged to the old series' exposures.
    if (m_Services.pExposureDock) m_Services.pExposureDock->ScrollToCenter();
    ClearWeightColors();

    // The information dock replaces the start page.
    m_Services.pInfoDock->EnableFixedSize(true);
    m_Actions.pShowInfo->setEnabled(true);
    m_Services.pInfoDock->setVisible(m_Actions.pShowInfo->isChecked());
    m_Services.pInfoDockStart->hide();

    // The commands that need a series.
    m_Actions.pSaveProjectAs->setEnabled(true);
    m_Actions.pFrameColor->setEnabled(true);
    m_Services.setupToolBar(true);

    // The post-processing phase of a stored project is entered by the post-processing
    // workflow; everything else starts in the HDR phase.
    if (bBoth)
        m_Session.SetPhase(CProjectSession::ePresetsPhase);
    else
        m_Session.SetPhase(CProjectSession::eExposurePhase);
    if (bBoth) m_Session.RequestPostProcessingPhase();

    // A chain run at the working size keeps the picture entering each step. Fresh memory
    // faults page by page on first touch, which made the first switch to post-processing
    // 10-20 ms slower than later ones; the blocks are made while the window idles.
    if (Series() && COptions::getInstance()->m_bPreviewMode)
        PrepareStepBlocks(m_Services.pPreview, QSize(Series()->m_iPreviewWidth, Series()->m_iPreviewHeight));
}

void SeriesLoadWorkflow::SyntheticExposure(CExposure* pExposure)
{
    if (!Series()) return;
    const int iCount = int(Series()->m_Exposures.size());
    unsigned uiDelay = m_Session.ProgressDelay();

    const bool bKnown = pExposure && Series()->Exists(pExposure);
    const bool bBackToFile = bKnown && pExposure->m_bSynthetic && !pExposure->m_strFileName.isEmpty();
    const bool bRemoved = bKnown && pExposure->m_bSynthetic && pExposure->m_strFileName.isEmpty();

    unsigned uiCategories = 1;
    if (bBackToFile) {
        uiCategories = 2 + AlignmentCategories();
        uiDelay = 0;
    }
    {
        const std::shared_ptr<void> busy = m_Session.Busy();
        HDRProgressThread progress(uiCategories, uiDelay);
        Series()->AddSynthetic(bKnown ? pExposure : nullptr, -1.0f, true, true);
        if (bBackToFile) {
            m_Services.alignAndOptimizeFromDialog(*Series(), pExposure);
            m_Session.RequestFusion();
        }
    }
    if (bRemoved) ClearWeightColors();
    const int iNewCount = int(Series()->m_Exposures.size());
    m_Session.RequestExposureDisplay(iNewCount == iCount, true, false);
    if (!COptions::getInstance()->m_bRealTimeMode && iNewCount != iCount)
        m_Services.pPreview->SetRefreshButtonEnabled(true);
    m_Session.SetPhase(CProjectSession::eExposurePhase);
}

void SeriesLoadWorkflow::EditExposureLatitude()
{
    m_Services.pPreview->DisableShowLimits();
    m_Services.pPreview->EnableShowHeatmap();
    m_Session.RequestExposureDisplay(false, true, false);
    if (!IsHDRPhase(m_Services.window, m_Session)) m_Session.RequestResultShown();
    m_Session.SetChain(nullptr);
    m_Session.SetPhase(CProjectSession::eExposurePhase);
}
