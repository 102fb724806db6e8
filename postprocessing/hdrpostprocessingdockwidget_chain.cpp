// Editing the current chain: adding, copying, removing, resetting, reordering and switching
// steps, the page widgets' edits, grey conversion, film type, panorama mode and the project
// share. Not built yet: these slots leave the chain and the lists as they are.
#include "postprocessing/hdrpostprocessingdockwidget.h"

void HDRPostProcessingDockWidget::SetCurrentPostProcessing(CPostProcessing* pPostProcessing)
{
    m_pPostProcessing = pPostProcessing;
}

void HDRPostProcessingDockWidget::SaveProject(QSettings&, QString const&) const {}
void HDRPostProcessingDockWidget::LoadProject(QSettings&, QString const&) {}
void HDRPostProcessingDockWidget::addOperator(QListWidgetItem*, bool) {}
void HDRPostProcessingDockWidget::addNewOperator(QListWidgetItem*) {}
void HDRPostProcessingDockWidget::copyOperator(QListWidgetItem*) {}
void HDRPostProcessingDockWidget::removeAllOperators() {}
void HDRPostProcessingDockWidget::removeOperator(QListWidgetItem*) {}
void HDRPostProcessingDockWidget::resetOperator(QListWidgetItem*) {}
void HDRPostProcessingDockWidget::operatorItemChanged(QListWidgetItem*) {}
void HDRPostProcessingDockWidget::selectOperator(int) {}
void HDRPostProcessingDockWidget::operatorOrderChanged() {}
void HDRPostProcessingDockWidget::GreyScaleChanged() {}
void HDRPostProcessingDockWidget::filmTypIndexChanged() {}
void HDRPostProcessingDockWidget::filmTypPreButtonClicked() {}
void HDRPostProcessingDockWidget::filmTypPostButtonClicked() {}
void HDRPostProcessingDockWidget::sliderButtonPressed() {}
void HDRPostProcessingDockWidget::parameterValueChanged() {}
void HDRPostProcessingDockWidget::choosenFilterButtonClicked() {}
void HDRPostProcessingDockWidget::panoramaModeClicked() {}
void HDRPostProcessingDockWidget::SetFilmTypPrePost() {}
