/*
 * Holds the combo's colour-space keys, maps combo rows to colour-space table rows, and keeps the
 * one live settings record. Snapshot hands out a copy of that record and warns when called off the
 * GUI thread.
 */
#include "series/preparationsettings.h"

#include <QCoreApplication>
#include <QThread>

// QT_TRANSLATE_NOOP only marks these keys for the translation tools under the window's context, so
// the array stores untranslated text and a reader must translate it on use.
const char* const SPreparationSettings::ColorSpaceNames[SPreparationSettings::ColorSpaceCount] = {
    QT_TRANSLATE_NOOP("HDRRAWDevelopmentWindow", "Colorspace sRGB"),
    QT_TRANSLATE_NOOP("HDRRAWDevelopmentWindow", "Colorspace Adobe RGB"),
    QT_TRANSLATE_NOOP("HDRRAWDevelopmentWindow", "Colorspace ProPhoto RGB"),
    QT_TRANSLATE_NOOP("HDRRAWDevelopmentWindow", "Colorspace Apple RGB"),
    QT_TRANSLATE_NOOP("HDRRAWDevelopmentWindow", "Colorspace Best RGB"),
    QT_TRANSLATE_NOOP("HDRRAWDevelopmentWindow", "Colorspace Wide Gamut RGB"),
    QT_TRANSLATE_NOOP("HDRRAWDevelopmentWindow", "Colorspace Colormatch RGB"),
    QT_TRANSLATE_NOOP("HDRRAWDevelopmentWindow", "Colorspace NTSC RGB"),
    QT_TRANSLATE_NOOP("HDRRAWDevelopmentWindow", "Colorspace PAL/SECAM RGB"),
};

int SPreparationSettings::ColorSpaceTableRow(int iComboRow)
{
    // Table rows: 0 sRGB, 1 Adobe RGB, 2 ProPhoto, 3 Apple, 4 Best, 8 ColorMatch, 12 NTSC,
    // 13 PAL/SECAM, 15 Wide Gamut. The combo is not in table order from its sixth row on.
    static const int s_Rows[ColorSpaceCount] = {0, 1, 2, 3, 4, 15, 8, 12, 13};
    // Rows outside the combo give -1. For example, combo row 5 (Wide Gamut) gives table row 15,
    // and row 9 gives -1.
    if (iComboRow < 0 || iComboRow >= ColorSpaceCount) return -1;
    return s_Rows[iComboRow];
}

SPreparationSettings& SPreparationSettings::Live()
{
    // Built on the first call; C++ makes that first construction thread-safe.
    static SPreparationSettings s_Live;
    return s_Live;
}

bool SPreparationSettings::OnGuiThread()
{
    QCoreApplication* app = QCoreApplication::instance();
    // Before an application object exists, every thread counts as the GUI thread.
    return app == nullptr || QThread::currentThread() == app->thread();
}

SPreparationSettings SPreparationSettings::Snapshot()
{
    if (!OnGuiThread())
        qWarning("SPreparationSettings::Snapshot called off the GUI thread; take the snapshot when the operation starts");
    // The warning does not stop the read: the copy is still returned.
    return Live();
}
