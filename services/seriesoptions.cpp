/*
 * Forwards the series engine's preview and real-time questions to the options singleton and builds
 * display pixmaps, through a single static instance that lives until the program ends.
 */
#include "services/seriesoptions.h"

#include "services/hdrpixmapcreator.h"
#include "services/options.h"

CProgramSeriesOptions* CProgramSeriesOptions::InstallInstance()
{
    static CProgramSeriesOptions s_Host;
    SeriesOptions::Install(&s_Host);
    return &s_Host;
}

bool CProgramSeriesOptions::PreviewMode() const { return COptions::getInstance()->m_bPreviewMode; }

void CProgramSeriesOptions::SetPreviewMode(bool bPreview) { COptions::getInstance()->m_bPreviewMode = bPreview; }

bool CProgramSeriesOptions::RealTimeMode() const { return COptions::getInstance()->m_bRealTimeMode; }

QPixmap CProgramSeriesOptions::CreatePixmap(const QImage& image)
{
    // The creator only reads the image.
    QImage copy = image;
    // The creator takes a non-const pointer, so it is given a local copy; Qt shares the pixel data
    // until one side writes to it.
    HDRPixmapCreator creator(&copy);
    return creator.m_Pixmap;
}
