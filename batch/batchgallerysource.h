// The preset gallery as the batch window sees it: the tiles' titles in gallery order and each
// tile's own chain, read at the moment they are asked for, so that presets added, renamed or
// deleted in the gallery show at the window's next show.
#pragma once

#include <QObject>
#include <QPointer>

#include "batch/batchpresetsource.h"

class HDRPresetsDockWidget;

class HDRBatchGallerySource : public QObject, public IBatchPresetSource
{
    Q_OBJECT

public:
    // Lives as long as the gallery (its parent).
    explicit HDRBatchGallerySource(HDRPresetsDockWidget* pGallery);
    ~HDRBatchGallerySource() override;

    QStringList PresetTitles() const override;
    CPostProcessing* PresetChain(unsigned int uiIndex) const override;

private:
    QPointer<HDRPresetsDockWidget> m_pGallery;
};
