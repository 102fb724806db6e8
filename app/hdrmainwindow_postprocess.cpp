// The post-processing phase: the window's slots forward to the post-processing workflow; the
// panel and gallery are wired to them here.
#include <QAction>

#include "app/hdrmainwindow.h"

#include "app/postprocessingworkflow.h"
#include "postprocessing/hdrpostprocessingdockwidget.h"
#include "postprocessing/hdrpresetsdockwidget.h"

// Builds the workflow first and then wires the panels; the panel signals and gallery hooks are set
// only for docks that exist, and the gallery hooks only when both the panel and the presets dock
// do.
void HDRMainWindow::connectPostProcessing()
{
    PostProcessingWorkflow::SServices services;
    services.pPreview = m_pImagePreview;
    services.pPostProcessingAction = postProcessingAct;
    services.pPresetsDock = m_pPresetsDockWidget;
    services.pPostProcessingDock = m_pPostProcessingDockWidget;
    services.pExifDock = m_pExifDock;
    services.pPresetCombineWindow = m_pPresetCombineWindow;
    services.window = WorkflowWindow();
    services.pExposureDock = m_pExposureSeriesDock;
    m_pPostProcessingWorkflow = std::make_unique<PostProcessingWorkflow>(m_Session, std::move(services));

    if (HDRPostProcessingDockWidget* pPanel = m_pPostProcessingDockWidget) {
        connect(pPanel, &HDRPostProcessingDockWidget::updateCurrentPostProcessing, this,
                &HDRMainWindow::updateCurrentPostProcessing);
        // A fusion request from the panel goes straight to the session, not through this window or
        // the workflow.
        connect(pPanel, &HDRPostProcessingDockWidget::fusionRequested, &m_Session, &CProjectSession::RequestFusion);
        if (HDRPresetsDockWidget* pGallery = m_pPresetsDockWidget) {
            // The panel reaches the gallery only through these callables, which hold the gallery's
            // raw pointer; without a presets dock they stay unset.
            pPanel->m_Gallery.setAllGreyScale = [pGallery](float c, float s) { pGallery->SetAllGreyScale(c, s); };
            pPanel->m_Gallery.setAllFilmTypes = [pGallery](int i) { pGallery->SetAllFilmTypes(i); };
            pPanel->m_Gallery.createAllPreviews = [pGallery] { pGallery->CreateAllPreviews(); };
        }
    }
    if (m_pPresetsDockWidget)
        connect(m_pPresetsDockWidget, &HDRPresetsDockWidget::presetRemoved, this, &HDRMainWindow::presetRemoved);
}

void HDRMainWindow::presetRemoved(CPostProcessing* pPostProcessing)
{
    m_pPostProcessingWorkflow->PresetRemoved(pPostProcessing);
}

void HDRMainWindow::postProcessing()
{
    // The flag is true only when the post-processing action sent the signal; a direct call or any
    // other sender gives false.
    m_pPostProcessingWorkflow->PostProcessing(sender() == postProcessingAct);
}

void HDRMainWindow::updatePostProcessing(CPostProcessing* pPostProcessing, HDRPresetGroupBox* pPresetGroupBox)
{
    // This overload leaves the preview flag to the workflow's two-argument call; the overload
    // below passes it explicitly.
    m_pPostProcessingWorkflow->UpdatePostProcessing(pPostProcessing, pPresetGroupBox);
}

void HDRMainWindow::updatePostProcessing(CPostProcessing* pPostProcessing, HDRPresetGroupBox* pPresetGroupBox,
                                         bool bPreview)
{
    m_pPostProcessingWorkflow->UpdatePostProcessing(pPostProcessing, pPresetGroupBox, bPreview);
}

void HDRMainWindow::updateCurrentPostProcessing()
{
    m_pPostProcessingWorkflow->UpdateCurrentPostProcessing();
}

void HDRMainWindow::presetCombineClicked()
{
    m_pPostProcessingWorkflow->PresetCombineClicked();
}
