/*
 * Keeps the context/key pairs the program looks up through Qt's translators. Each pair is resolved
 * with QCoreApplication::translate, which yields the key itself when no installed translator has
 * an entry for it.
 */
#include "services/programtexts.h"

#include <QCoreApplication>

namespace {

// QT_TRANSLATE_NOOP only marks a text for Qt's extraction tools and yields the literal unchanged.
// Each SKey therefore holds string literals that live for the whole program.
const ProgramTexts::SKey kName = {"Program", QT_TRANSLATE_NOOP("Program", "VERSION_NAME")};
const ProgramTexts::SKey kEdition = {"Program", QT_TRANSLATE_NOOP("Program", "VERSION_NORMAL")};
const ProgramTexts::SKey kBuild = {"Program", QT_TRANSLATE_NOOP("Program", "V1.23.01803")};
const ProgramTexts::SKey kStartPage = {"HDRMainWindow", QT_TRANSLATE_NOOP("HDRMainWindow", "Brivanto Start")};

}  // namespace

const std::vector<ProgramTexts::SKey>& ProgramTexts::Keys()
{
    // Built once, on the first call, as a function-local static. HDRBatchWindow and
    // HDROptionsWindow appear twice each under different keys, so entries are told apart by
    // context and key together.
    static const std::vector<SKey> s_Keys = {
        kName,
        kEdition,
        kBuild,
        kStartPage,
        // Help texts of the work docks (shown in the information dock when highlighted).
        {"HDRExposureDockWidget", QT_TRANSLATE_NOOP("HDRExposureDockWidget", "HDRExposureDockWidget")},
        {"HDROperatorDockWidget", QT_TRANSLATE_NOOP("HDROperatorDockWidget", "HDROperatorDockWidget")},
        {"HDRPresetsDockWidget", QT_TRANSLATE_NOOP("HDRPresetsDockWidget", "HDRPresetsDockWidget")},
        {"HDRPostProcessingDockWidget", QT_TRANSLATE_NOOP("HDRPostProcessingDockWidget", "HDRPostProcessingDockWidget")},
        // Help texts of the sub-windows.
        {"HDRBatchWindow", QT_TRANSLATE_NOOP("HDRBatchWindow", "HDRBatchWindow Infotext")},
        {"HDRBatchWindow", QT_TRANSLATE_NOOP("HDRBatchWindow", "HDRBatchWindowBrowser Infotext")},
        {"HDROptionsWindow", QT_TRANSLATE_NOOP("HDROptionsWindow", "HDROptionsWindow Programm MAC")},
        {"HDROptionsWindow", QT_TRANSLATE_NOOP("HDROptionsWindow", "HDROptionsWindow Berechnung")},
        {"HDRPresetCombineWindow", QT_TRANSLATE_NOOP("HDRPresetCombineWindow", "HDRPresetCombineWindow Addition")},
        {"HDRRAWDevelopmentWindow", QT_TRANSLATE_NOOP("HDRRAWDevelopmentWindow", "HDRRAWDevelopmentWindow VERSION_NORMAL")},
    };
    return s_Keys;
}

QString ProgramTexts::Text(const SKey& key)
{
    // Both pointers must name valid zero-terminated text; every entry here is a literal.
    return QCoreApplication::translate(key.szContext, key.szKey);
}

QString ProgramTexts::Name()
{
    // Name, Edition, Build and StartPage look up the same constants that Keys() lists, so the list
    // and the accessors name the same entries.
    return Text(kName);
}

QString ProgramTexts::Edition()
{
    return Text(kEdition);
}

QString ProgramTexts::Build()
{
    return Text(kBuild);
}

QString ProgramTexts::StartPage()
{
    return Text(kStartPage);
}
