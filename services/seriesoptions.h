// The program's answers to the series engine: the options singleton's preview mode and the
// thread-safe pixmap hand-off.
#pragma once

#include "series/seriesoptions.h"

class CProgramSeriesOptions : public ISeriesOptions {
public:
    // The program's one instance, installed on first use.
    static CProgramSeriesOptions* InstallInstance();

    bool PreviewMode() const override;
    void SetPreviewMode(bool bPreview) override;
    bool RealTimeMode() const override;
    QPixmap CreatePixmap(const QImage& image) override;
};
