// Loading a series: the open dialogs, drops and open requests, the check pass, the new series
// with the operator panel's settings, the set-up after a load, synthetic exposures, the return
// to the HDR phase.
// Reads: the session's series, busy token and progress delay; the window's phase; the preview,
// the information, EXIF, exposure and operator docks, the RAW development window's groups.
// Announces: NewSeries (none open), CloseSeries (a load that kept nothing), SetChain(null),
// SetPhase (exposure; presets for a stored project reopened in post-processing). Requests: a new
// project before a load replaces an open series, the exposure display, the result shown, a
// fusion, the post-processing phase (for such a project), the paint colours' update after the
// weight colours were cleared. Serves: files and series to load, the set-up after a load, the
// return to exposure editing.
#pragma once

#include <QCoreApplication>
#include <QObject>
#include <QString>
#include <QStringList>

#include <functional>
#include <memory>

#include "app/workflowwindow.h"
#include "series/exposureseries.h"

class QAction;
class QToolBar;
class QWidget;
class CExposure;
class CPostProcessing;
class CProjectSession;
class HDRExifDockwidget;
class HDRExposureDockWidget;
class HDROperatorDockWidget;
class HDRImagePreview;
class HDRInfoDockWidget;
class HDROptionsWindow;
class HDRRAWDevelopmentWindow;

class SeriesLoadWorkflow {
    // Its texts are the main window's: the translations know them there.
    Q_DECLARE_TR_FUNCTIONS(HDRMainWindow)

public:
    // The switches a loaded series follows and the commands it enables.
    struct SActions {
        QAction* pShowExif = nullptr;
        QAction* pShowHistogram = nullptr;
        QAction* pShowInfo = nullptr;
        QAction* pSaveProjectAs = nullptr;
        QAction* pFrameColor = nullptr;
    };
    // What loading reaches of the window.
    struct SServices {
        QWidget* pParent = nullptr;  // parent of the file dialogs
        HDROptionsWindow* pOptions = nullptr;  // the series and single-image folders; may be null
        const QString* pImageFilter = nullptr;
        // The window's replaceable open dialog (tests set it); an empty one means the real dialog.
        const std::function<QStringList(const QString&, const QString&, const QString&)>* pOpenFilesDialog = nullptr;
        HDRImagePreview* pPreview = nullptr;
        QToolBar* pViewToolBar = nullptr;
        HDRInfoDockWidget* pInfoDock = nullptr;
        HDRInfoDockWidget* pInfoDockStart = nullptr;
        // Each may be null.
        HDRExifDockwidget* pExifDock = nullptr;
        // The preparation groups that will run; shown before a load when loading asks for it.
        HDRRAWDevelopmentWindow* pRawWindow = nullptr;
        HDROperatorDockWidget* pOperatorDock = nullptr;  // its settings go into a new series
        HDRExposureDockWidget* pExposureDock = nullptr;
        // The work docks of the HDR phase, or of the post-processing phase for a stored
        // project that was there; the EXIF and histogram docks follow their switches.
        std::function<void(bool)> showWorkDocks;
        SWorkflowWindow window;  // the phase shown; pWindow may be null
        std::function<void(bool)> setupToolBar;
        // The series' loading road (tests replace it).
        std::function<void(CExposureSeries&, VecSExp&)> addSeries;
        std::function<void(CExposureSeries&, CExposure*)> alignAndOptimizeFromDialog;
    };

    SeriesLoadWorkflow(CProjectSession& session, SActions actions, SServices services);

    void LoadExposureLatitude(QStringList FilePaths);
    void LoadImage(QString FilePath);
    void LoadExposureLatitudeVecSExp(VecSExp& vSExp);
    void SyntheticExposure(CExposure* pExposure);
    void EditExposureLatitude();
    void PrepareExposureSeries();
    void PostLoad(bool bFromProject, bool bPostProcessingStored);

private:
    CExposureSeries* Series() const;
    // A progress reporter's categories for the preparation groups that will run.
    unsigned AlignmentCategories() const;
    // The exposure dock's weight colours belonged to exposures that are gone.
    void ClearWeightColors();

    CProjectSession& m_Session;
    SActions m_Actions;
    SServices m_Services;
    QObject m_Subscriptions;  // the session's requests end with this workflow
};
