// The program's answers to the series engine: the options singleton's preview mode and the
// thread-safe pixmap hand-off.
#pragma once

#include "series/serieshost.h"

class CShellSeriesHost : public ISeriesHost {
public:
    // The one host of the program, installed on first use.
    static CShellSeriesHost* InstallInstance();

    bool PreviewMode() const override;
    void SetPreviewMode(bool bPreview) override;
    bool RealTimeMode() const override;
    QPixmap CreatePixmap(const QImage& image) override;
};
