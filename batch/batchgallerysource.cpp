/*
 * Presents the preset gallery to the batch window through the preset-source interface, reading
 * tile titles and chains from the gallery at each call.
 */
#include "batch/batchgallerysource.h"

#include "batch/hdrbatchwindow.h"
#include "postprocessing/hdrpresetgroupbox.h"
#include "postprocessing/hdrpresetsdockwidget.h"

HDRBatchGallerySource::HDRBatchGallerySource(HDRPresetsDockWidget* pGallery)
    : QObject(pGallery)
    , m_pGallery(pGallery)
{
}

HDRBatchGallerySource::~HDRBatchGallerySource()
{
    // The batch window must not keep asking a gallery that is gone.
    if (HDRBatchWindow::s_pPresetSource == this) HDRBatchWindow::s_pPresetSource = nullptr;
}

QStringList HDRBatchGallerySource::PresetTitles() const
{
    QStringList titles;
    // The gallery is held through a QPointer, so once it is destroyed both lookups return an empty
    // list or null.
    if (!m_pGallery) return titles;
    // A missing tile keeps its place in the list as an empty title.
    for (HDRPresetGroupBox* pTile : m_pGallery->PresetGroupBoxes()) titles.append(pTile ? pTile->title() : QString());
    return titles;
}

CPostProcessing* HDRBatchGallerySource::PresetChain(unsigned int uiIndex) const
{
    if (!m_pGallery) return nullptr;
    HDRPresetGroupBox* pTile = m_pGallery->GetPresetGroupBox(uiIndex);
    return pTile ? pTile->m_pPostProcessing : nullptr;
}
