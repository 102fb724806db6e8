// Loading workflow: series and single images from the file dialog, drops and open requests,
// the check pass, the new series with the HDR operator's settings, the set-up of the HDR
// phase, synthetic exposures and the return to the HDR phase.
#include <QAction>
#include <QCheckBox>
#include <QDir>
#include <QFileDialog>
#include <QGroupBox>
#include <QToolBar>

#include "app/hdrmainwindow.h"

#include "app/hdrphaseworkflow.h"
#include "services/hdrprogresswindow.h"
#include "services/options.h"
#include "calc/KQ_calc.h"
#include "dialogs/hdroptionswindow.h"
#include "dialogs/hdrrawdevelopmentwindow.h"
#include "panels/hdrexifdockwidget.h"
#include "panels/hdrimagepreview.h"
#include "panels/hdrinfodockwidget.h"
#include "series/imageloader.h"
#include "widgets/hdrdockwidget.h"

namespace {

// The start folder of an open dialog: the remembered one, or the options' folder of that kind
// when one is set. With neither, the home folder.
QString StartFolder(HDRMainWindow* pWindow, HDROptionsWindow* pOptions, HDROptionsWindow::EPaths ePath,
                    bool& bOptionsFolder)
{
    QString strFolder = pWindow->pathfromFolderSettings("lastDialogPath");
    const QString strOptions = pOptions ? pOptions->GetPath(ePath) : QString();
    bOptionsFolder = !strOptions.isEmpty();
    if (bOptionsFolder) strFolder = strOptions;
    if (strFolder.isEmpty()) strFolder = QDir::homePath();
    return strFolder;
}

}  // namespace

unsigned HDRMainWindow::getProgressThreadDelay() const
{
    if (!m_pExposureSeries) return 0;
    const bool bPreview = COptions::getInstance()->m_bPreviewMode;
    const unsigned uiWidth = unsigned(bPreview ? m_pExposureSeries->m_iPreviewWidth : m_pExposureSeries->m_iWidth);
    const unsigned uiHeight = unsigned(bPreview ? m_pExposureSeries->m_iPreviewHeight : m_pExposureSeries->m_iHeight);
    const float fMegapixels = float(uiWidth) * float(uiHeight) / 1000000.0f;
    return fMegapixels <= KQ_UI_GetPreviewSize() ? 500u : 0u;
}

bool HDRMainWindow::StartNewProject()
{
    if (m_NewProject) return m_NewProject();
    // Without the project workflow a load simply replaces the series.
    m_pShownExposure = nullptr;
    m_pCurrentPostProcessing = nullptr;
    delete m_pExposureSeries;
    m_pExposureSeries = nullptr;
    updateExposureDisplay(false, true, false);
    return true;
}

void HDRMainWindow::loadExposureLatitude()
{
    loadExposureLatitude(QStringList());
}

void HDRMainWindow::loadExposureLatitude(QStringList FilePaths)
{
    // The dialog comes first: a Cancel leaves the open series as it was, unasked.
    if (FilePaths.isEmpty()) {
        bool bOptionsFolder = false;
        const QString strFolder = StartFolder(this, m_pOptionsWindow, HDROptionsWindow::ePathSeries, bOptionsFolder);
        FilePaths = m_OpenFilesDialog
                        ? m_OpenFilesDialog(tr("Belichtungsreihe laden"), strFolder, m_strImageFilter)
                        : QFileDialog::getOpenFileNames(this, tr("Belichtungsreihe laden"), strFolder, m_strImageFilter);
        if (FilePaths.isEmpty()) return;
        if (!bOptionsFolder) pathToFolderSettings(FilePaths.first(), "lastDialogPath", true);
    }
    if (m_pExposureSeries && !StartNewProject()) return;

    BusyScope busy(this);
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
    if (!vSExp.isEmpty()) loadExposureLatitudeVecSExp(vSExp);
}

void HDRMainWindow::loadImage()
{
    loadImage(QString());
}

void HDRMainWindow::loadImage(QString FilePath)
{
    // The series load asks before it replaces the open series, after the dialog.
    if (FilePath.isEmpty()) {
        bool bOptionsFolder = false;
        const QString strFolder = StartFolder(this, m_pOptionsWindow, HDROptionsWindow::ePathSingle, bOptionsFolder);
        if (m_OpenFilesDialog) {
            const QStringList files = m_OpenFilesDialog(tr("Einzelbild laden"), strFolder, m_strImageFilter);
            FilePath = files.value(0);
        } else {
            FilePath = QFileDialog::getOpenFileName(this, tr("Einzelbild laden"), strFolder, m_strImageFilter);
        }
        if (FilePath.isEmpty()) return;
        if (!bOptionsFolder) pathToFolderSettings(FilePath, "lastDialogPath", true);
    }
    loadExposureLatitude(QStringList{FilePath});
}

unsigned HDRMainWindow::AlignmentCategories() const
{
    // One category for each preparation group that will run.
    const HDRRAWDevelopmentWindow* pRaw = m_pRAWDevelopmentWindow;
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

void HDRMainWindow::loadExposureLatitudeVecSExp(VecSExp& vSExp)
{
    BusyScope busy(this);
    prepareExposureSeries();
    {
        HDRProgressThread progress(3 + AlignmentCategories(), 0);
        m_pExposureSeries->RememberState();
        m_SeriesRoad.addSeries(*m_pExposureSeries, vSExp);
    }
    if (!m_pExposureSeries->m_Exposures.isEmpty()) {
        postLoad(false, false);
    } else {
        delete m_pExposureSeries;
        m_pExposureSeries = nullptr;
    }
}

void HDRMainWindow::prepareExposureSeries()
{
    if (!m_pExposureSeries) {
        if (KQ_UI_GetRawDevOnLoadMode() != 0) rawDevelopment();
        // The series develops its files as the RAW development window says now.
        m_pExposureSeries = new CExposureSeries();
    }
    OperatorSettings(m_pExposureSeries->m_KernelName, m_pExposureSeries->m_pfParameters);
}

void HDRMainWindow::postLoad(bool bFromProject, bool bPostProcessingStored)
{
    const bool bBoth = bFromProject && bPostProcessingStored;

    // The new series in the preview and the master's EXIF.
    updateExposureDisplay(false, true, false);
    if (m_pExifDock && m_pExposureSeries) m_pExifDock->UpdateExif(m_pExposureSeries->m_pMaster);

    // A stored project that was in post-processing reopens there; a new series starts in
    // the HDR phase. The EXIF and histogram docks follow their switches.
    if (HDRDockWidget* pDock = DockWidget(eSlotExposure)) pDock->setVisible(!bBoth);
    if (HDRDockWidget* pDock = DockWidget(eSlotOperator)) pDock->setVisible(!bBoth);
    if (HDRDockWidget* pDock = DockWidget(eSlotExif)) pDock->setVisible(showExifAct->isChecked());
    if (HDRDockWidget* pDock = DockWidget(eSlotHistogram)) pDock->setVisible(showHistogramAct->isChecked());
    if (HDRDockWidget* pDock = DockWidget(eSlotPresets)) pDock->setVisible(bBoth);
    if (HDRDockWidget* pDock = DockWidget(eSlotPostProcessing)) pDock->setVisible(bBoth);

    // No chain belongs to the new series yet.
    m_pCurrentPostProcessing = nullptr;
    m_pImagePreview->show();
    m_pViewToolBar->show();
    m_pImagePreview->SetPreviewButtonVisible(KQ_UI_GetPreviewScalingFactor() < 1.0f);

    // The fusion just made is current: nothing waits for a refresh.
    if (m_pExposureSeries && m_pExposureSeries->HasStateChanged(true)) m_pImagePreview->SetRefreshButtonEnabled(false);

    // The weight colours belonged to the old series' exposures.
    ExposureDockScrollToCenter();
    ExposureDockClearWeightColors();

    // The information dock replaces the start page.
    m_pInfoDockWidget->EnableFixedSize(true);
    showInfoAct->setEnabled(true);
    m_pInfoDockWidget->setVisible(showInfoAct->isChecked());
    m_pInfoDockWidgetStart->hide();

    // The commands that need a series.
    saveProjectAsAct->setEnabled(true);
    frameColorAct->setEnabled(true);
    setupToolBar(true);

    // The post-processing phase of a stored project is entered by the post-processing
    // workflow; everything else starts in the HDR phase.
    updateDockWidgets(bBoth ? ePresetsDock : eExposureDock);
    if (bBoth) postProcessing();
}

void HDRMainWindow::syntheticExposure(CExposure* pExposure)
{
    if (!m_pExposureSeries) return;
    const int iCount = int(m_pExposureSeries->m_Exposures.size());
    unsigned uiDelay = getProgressThreadDelay();

    const bool bKnown = pExposure && m_pExposureSeries->Exists(pExposure);
    const bool bBackToFile = bKnown && pExposure->m_bSynthetic && !pExposure->m_strFileName.isEmpty();
    const bool bRemoved = bKnown && pExposure->m_bSynthetic && pExposure->m_strFileName.isEmpty();

    unsigned uiCategories = 1;
    if (bBackToFile) {
        uiCategories = 2 + AlignmentCategories();
        uiDelay = 0;
    }
    {
        BusyScope busy(this);
        HDRProgressThread progress(uiCategories, uiDelay);
        m_pExposureSeries->AddSynthetic(bKnown ? pExposure : nullptr, -1.0f, true, true);
        if (bBackToFile) {
            m_SeriesRoad.alignAndOptimizeFromDialog(*m_pExposureSeries, pExposure);
            m_pHDRPhase->RunHDR();
        }
    }
    if (bRemoved) ExposureDockClearWeightColors();
    const int iNewCount = int(m_pExposureSeries->m_Exposures.size());
    updateExposureDisplay(iNewCount == iCount, true, false);
    if (!COptions::getInstance()->m_bRealTimeMode && iNewCount != iCount)
        m_pImagePreview->SetRefreshButtonEnabled(true);
    updateDockWidgets(eExposureDock);
}

void HDRMainWindow::editExposureLatitude()
{
    m_pImagePreview->DisableShowLimits();
    m_pImagePreview->EnableShowHeatmap();
    updateExposureDisplay(false, true, false);
    if (!IsHDRPhase()) showResultImage();
    m_pCurrentPostProcessing = nullptr;
    updateDockWidgets(eExposureDock);
}
