// Loading a series: the window's load slots forward to the series-load workflow; the window
// answers how long a progress window waits before it shows.
#include <QAction>
#include <QToolBar>

#include "app/hdrmainwindow.h"

#include "app/seriesloadworkflow.h"
#include "services/options.h"
#include "calc/KQ_calc.h"
#include "widgets/hdrdockwidget.h"

// Hands back the session's stored delay unchanged; its unit is whatever the session keeps.
unsigned HDRMainWindow::getProgressThreadDelay() const
{
    return m_Session.ProgressDelay();
}

// Must run after the listed actions, docks and dialogs exist, because the workflow keeps these
// pointers; the load slots below dereference m_pSeriesLoad without a check.
void HDRMainWindow::createSeriesLoad()
{
    SeriesLoadWorkflow::SActions actions;
    actions.pShowExif = showExifAct;
    actions.pShowHistogram = showHistogramAct;
    actions.pShowInfo = showInfoAct;
    actions.pSaveProjectAs = saveProjectAsAct;
    actions.pFrameColor = frameColorAct;

    SeriesLoadWorkflow::SServices services;
    services.pParent = this;
    services.pOptions = m_pOptionsWindow;
    services.pImageFilter = &m_strImageFilter;
    services.pOpenFilesDialog = &m_OpenFilesDialog;
    services.pPreview = m_pImagePreview;
    services.pViewToolBar = m_pViewToolBar;
    services.pInfoDock = m_pInfoDockWidget;
    services.pInfoDockStart = m_pInfoDockWidgetStart;
    services.pExifDock = m_pExifDock;
    services.pRawWindow = m_pRAWDevelopmentWindow;
    // bBoth swaps the work docks: false shows the exposure and operator docks and hides presets
    // and post-processing, true does the opposite, while the EXIF and histogram docks always
    // follow their actions' check state; a slot without a dock is skipped.
    services.showWorkDocks = [this](bool bBoth) {
        if (HDRDockWidget* pDock = DockWidget(eSlotExposure)) pDock->setVisible(!bBoth);
        if (HDRDockWidget* pDock = DockWidget(eSlotOperator)) pDock->setVisible(!bBoth);
        if (HDRDockWidget* pDock = DockWidget(eSlotExif)) pDock->setVisible(showExifAct->isChecked());
        if (HDRDockWidget* pDock = DockWidget(eSlotHistogram)) pDock->setVisible(showHistogramAct->isChecked());
        if (HDRDockWidget* pDock = DockWidget(eSlotPresets)) pDock->setVisible(bBoth);
        if (HDRDockWidget* pDock = DockWidget(eSlotPostProcessing)) pDock->setVisible(bBoth);
    };
    services.window = WorkflowWindow();
    services.setupToolBar = [this](bool bSeriesLoaded) { setupToolBar(bSeriesLoaded); };
    services.pOperatorDock = m_pHDROperatorDock;
    services.pExposureDock = m_pExposureSeriesDock;
    // The series road stays owned by the window; the workflow reaches it only through these two
    // callables.
    services.addSeries = [this](CExposureSeries& series, VecSExp& files) { m_SeriesRoad.addSeries(series, files); };
    services.alignAndOptimizeFromDialog = [this](CExposureSeries& series, CExposure* pOnly) {
        m_SeriesRoad.alignAndOptimizeFromDialog(series, pOnly);
    };
    m_pSeriesLoad = std::make_unique<SeriesLoadWorkflow>(m_Session, actions, std::move(services));
}

void HDRMainWindow::loadExposureLatitude()
{
    // The menu slot passes an empty list and lets the workflow decide what to do without paths.
    loadExposureLatitude(QStringList());
}

void HDRMainWindow::loadExposureLatitude(QStringList FilePaths)
{
    m_pSeriesLoad->LoadExposureLatitude(std::move(FilePaths));
}

void HDRMainWindow::loadImage()
{
    // The menu slot passes an empty path to the same workflow call as a given path.
    loadImage(QString());
}

void HDRMainWindow::loadImage(QString FilePath)
{
    m_pSeriesLoad->LoadImage(std::move(FilePath));
}

void HDRMainWindow::loadExposureLatitudeVecSExp(VecSExp& vSExp)
{
    m_pSeriesLoad->LoadExposureLatitudeVecSExp(vSExp);
}

void HDRMainWindow::prepareExposureSeries()
{
    m_pSeriesLoad->PrepareExposureSeries();
}

void HDRMainWindow::postLoad(bool bFromProject, bool bPostProcessingStored)
{
    m_pSeriesLoad->PostLoad(bFromProject, bPostProcessingStored);
}

void HDRMainWindow::syntheticExposure(CExposure* pExposure)
{
    m_pSeriesLoad->SyntheticExposure(pExposure);
}

void HDRMainWindow::editExposureLatitude()
{
    m_pSeriesLoad->EditExposureLatitude();
}
