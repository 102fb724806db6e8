/*
 * Answers the series engine's questions from the options singleton and turns images into pixmaps,
 * all through one function-local host object.
 */
#include "services/serieshost.h"

#include "services/hdrpixmapcreator.h"
#include "services/options.h"

CShellSeriesHost* CShellSeriesHost::InstallInstance()
{
    static CShellSeriesHost s_Host;
    // Install runs on every call, each time with the address of the same static object.
    SeriesHost::Install(&s_Host);
    return &s_Host;
}

bool CShellSeriesHost::PreviewMode() const { return COptions::getInstance()->m_bPreviewMode; }

void CShellSeriesHost::SetPreviewMode(bool bPreview) { COptions::getInstance()->m_bPreviewMode = bPreview; }

bool CShellSeriesHost::RealTimeMode() const { return COptions::getInstance()->m_bRealTimeMode; }

QPixmap CShellSeriesHost::CreatePixmap(const QImage& image)
{
    // The creator only reads the image.
    QImage copy = image;
    HDRPixmapCreator creator(&copy);
    return creator.m_Pixmap;
}
