/*
 * Links the series engine to the shell. One static host is installed on each call, reads the
 * options' preview flag and builds pixmaps from copied images.
 */
#include "app/serieshost.h"

#include "app/hdrpixmapcreator.h"
#include "app/options.h"

CShellSeriesHost* CShellSeriesHost::InstallInstance()
{
    static CShellSeriesHost s_Host;
    SeriesHost::Install(&s_Host);
    return &s_Host;
}

bool CShellSeriesHost::PreviewMode() const { return COptions::getInstance()->m_bPreviewMode; }

QPixmap CShellSeriesHost::CreatePixmap(const QImage& image)
{
    // The creator only reads the image.
    QImage copy = image;
    HDRPixmapCreator creator(&copy);
    return creator.m_Pixmap;
}
