// The post-processing panel's project keys ("PostProcessingDock/..."): read from a project
// INI into the panel built from the program's catalogue. The film-type mode ends up 0 or 1 and
// the grey sliders finite, whatever the file says; reading leaves the file as it was.
#include <QSettings>

#include <cmath>
#include <cstdlib>

#include "calc/safefile.h"
#include "calc/KQ_calc.h"
#include "postprocessing/hdrpostprocessingdockwidget.h"
#include "widgets/hdrslider.h"
#include "widgetapp.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    fuzz::InitWidgets();
    const QString path = fuzz::Home() + "/ppdock.Brivanto";
    const QByteArray input = fuzz::Bytes(data, size);
    if (!fuzz::WriteFile(path, input)) return 0;
    static HDRPostProcessingDockWidget* s_pDock = new HDRPostProcessingDockWidget(QStringLiteral("PP"), nullptr, {});
    {
        // As the program reads a project: a copy taken without blocking, binary values left out.
        SafeSettings file(path);
        QSettings& settings = file.Settings();
        s_pDock->LoadProject(settings, fuzz::Home());
    }
    const int iMode = KQ_UI_GetFilmTypeAfterPPMode();
    if (iMode != 0 && iMode != 1) std::abort();
    if (!std::isfinite(s_pDock->GreyHueSlider()->GetValueF()) || !std::isfinite(s_pDock->GreyIntensitySlider()->GetValueF()))
        std::abort();
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly) || file.readAll() != input) std::abort();
    // The user's preset and "options.ini" are not this reader's to change.
    if (!fuzz::UserFilesKept()) std::abort();
    return 0;
}
