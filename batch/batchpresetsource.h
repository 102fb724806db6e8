// What the batch window needs of the preset gallery: the tiles' titles in gallery order and
// the chain of a tile. HDRBatchGallerySource reads the real gallery; tests may hand in their own.
#pragma once

#include <QStringList>

class CPostProcessing;

class IBatchPresetSource
{
public:
    virtual ~IBatchPresetSource() = default;
    virtual QStringList PresetTitles() const = 0;
    // The chain of tile uiIndex, or null when there is no such tile.
    virtual CPostProcessing* PresetChain(unsigned int uiIndex) const = 0;
};
