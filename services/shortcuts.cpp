/*
 * Reads key bindings from a settings file and hands them to actions or to new QShortcut objects.
 * The caller picks a group with SetGroup, and each later Lookup, setShortcut or createShortcut
 * call reads "<group>/<name>" from the SafeSettings the constructor opened. A value that starts
 * with the standard-key prefix is resolved through a fixed table of names. Any other text is
 * parsed by Qt and emptied when it holds an unknown key. Groups and GroupKeys give the fixed lists
 * of names a caller is expected to bind.
 */
#include "services/shortcuts.h"

#include <QAction>
#include <QHash>
#include <QShortcut>

#include "services/bundlepaths.h"

namespace {

// Lookup matches this prefix case-sensitively, and its length of 14 is where the standard key's
// name starts.
const QString kStandardPrefix = QStringLiteral("QKeySequence::");

// Qt reads text it does not understand as the key Qt::Key_unknown; such a sequence can never
// fire, so it is made empty like any other unusable value.
QKeySequence FromText(const QString& strText)
{
    const QKeySequence sequence(strText);
    // One unknown chord empties the whole sequence: "Ctrl+S, Ctrl+Foo" gives no shortcut at all,
    // not just "Ctrl+S".
    for (int i = 0; i < sequence.count(); ++i)
        if (sequence[i].key() == Qt::Key_unknown) return QKeySequence();
    return sequence;
}

}  // namespace

HDRShortcutFile::HDRShortcutFile(const QString& strFilePath)
    : m_pShortcutSettings(std::make_unique<SafeSettings>(strFilePath))
{
}

HDRShortcutFile::~HDRShortcutFile() = default;

QString HDRShortcutFile::DefaultFilePath()
{
    // The folder text is joined to the file name without a separator of its own.
    return BundlePaths::Folder("settings") + "shortcuts.ini";
}

const QStringList& HDRShortcutFile::Groups()
{
    // Function-local statics are built once, on the first call, and returned by reference, so a
    // caller may keep the reference.
    static const QStringList s_Groups = {"Menu", "PaintToolBar", "Other"};
    return s_Groups;
}

const QStringList& HDRShortcutFile::GroupKeys(const QString& strGroup)
{
    static const QStringList s_Menu = {
        "newProjectAct",         "openProjectAct",       "saveProjectAct",
        "saveProjectAsAct",      "loadImageAct",         "loadExposureLatitudeAct",
        "saveResultImageAct",    "sendResultImageToAct", "exitAct",
        "editExposureLatitudeAct", "editWeightMapsAct",  "postProcessingAct",
        "rawDevelopmentAct",     "restoreDefaultWindowStateAct", "propertiesAct",
        "batchProcessingAct",    "homepageAct",          "helpAct",
        "aboutAct",              "showInfoAct",          "showExifAct",
        "showHistogramMenuAct",  "frameColorAct"};
    static const QStringList s_Paint = {
        "paintColorRedAct",   "paintColorGreenAct",      "paintColorBlueAct",  "paintBrushAct",
        "paintStampAct",      "paintSoftenAct",          "paintFlatAct",       "paintEraseAct",
        "paintSizeSmallAct",  "paintSizeSmallMediumAct", "paintSizeMediumAct", "paintSizeMediumLargeAct",
        "paintSizeLargeAct",  "paintFullDeGhostAct",     "paintFullEraseAct"};
    static const QStringList s_Other = {"pZoomInAct", "pZoomOutAct", "pZoomActualSizeAct"};
    // An unknown group name, including a known one in a different case, reads as this empty list,
    // so a caller can loop over the result without a check.
    static const QStringList s_None;
    if (strGroup == "Menu") return s_Menu;
    if (strGroup == "PaintToolBar") return s_Paint;
    if (strGroup == "Other") return s_Other;
    return s_None;
}

QKeySequence::StandardKey HDRShortcutFile::getStandardKey(const QString& strName)
{
    // The standard keys a shortcut file may name; newer ones are not part of the format.
    static const QHash<QString, QKeySequence::StandardKey> s_Keys = {
        {"HelpContents", QKeySequence::HelpContents},
        {"WhatsThis", QKeySequence::WhatsThis},
        {"Open", QKeySequence::Open},
        {"Close", QKeySequence::Close},
        {"Save", QKeySequence::Save},
        {"New", QKeySequence::New},
        {"Delete", QKeySequence::Delete},
        {"Cut", QKeySequence::Cut},
        {"Copy", QKeySequence::Copy},
        {"Paste", QKeySequence::Paste},
        {"Undo", QKeySequence::Undo},
        {"Redo", QKeySequence::Redo},
        {"Back", QKeySequence::Back},
        {"Forward", QKeySequence::Forward},
        {"Refresh", QKeySequence::Refresh},
        {"ZoomIn", QKeySequence::ZoomIn},
        {"ZoomOut", QKeySequence::ZoomOut},
        {"Print", QKeySequence::Print},
        {"AddTab", QKeySequence::AddTab},
        {"NextChild", QKeySequence::NextChild},
        {"PreviousChild", QKeySequence::PreviousChild},
        {"Find", QKeySequence::Find},
        {"FindNext", QKeySequence::FindNext},
        {"FindPrevious", QKeySequence::FindPrevious},
        {"Replace", QKeySequence::Replace},
        {"SelectAll", QKeySequence::SelectAll},
        {"Bold", QKeySequence::Bold},
        {"Italic", QKeySequence::Italic},
        {"Underline", QKeySequence::Underline},
        {"MoveToNextChar", QKeySequence::MoveToNextChar},
        {"MoveToPreviousChar", QKeySequence::MoveToPreviousChar},
        {"MoveToNextWord", QKeySequence::MoveToNextWord},
        {"MoveToPreviousWord", QKeySequence::MoveToPreviousWord},
        {"MoveToNextLine", QKeySequence::MoveToNextLine},
        {"MoveToPreviousLine", QKeySequence::MoveToPreviousLine},
        {"MoveToNextPage", QKeySequence::MoveToNextPage},
        {"MoveToPreviousPage", QKeySequence::MoveToPreviousPage},
        {"MoveToStartOfLine", QKeySequence::MoveToStartOfLine},
        {"MoveToEndOfLine", QKeySequence::MoveToEndOfLine},
        {"MoveToStartOfBlock", QKeySequence::MoveToStartOfBlock},
        {"MoveToEndOfBlock", QKeySequence::MoveToEndOfBlock},
        {"MoveToStartOfDocument", QKeySequence::MoveToStartOfDocument},
        {"MoveToEndOfDocument", QKeySequence::MoveToEndOfDocument},
        {"SelectNextChar", QKeySequence::SelectNextChar},
        {"SelectPreviousChar", QKeySequence::SelectPreviousChar},
        {"SelectNextWord", QKeySequence::SelectNextWord},
        {"SelectPreviousWord", QKeySequence::SelectPreviousWord},
        {"SelectNextLine", QKeySequence::SelectNextLine},
        {"SelectPreviousLine", QKeySequence::SelectPreviousLine},
        {"SelectNextPage", QKeySequence::SelectNextPage},
        {"SelectPreviousPage", QKeySequence::SelectPreviousPage},
        {"SelectStartOfLine", QKeySequence::SelectStartOfLine},
        {"SelectEndOfLine", QKeySequence::SelectEndOfLine},
        {"SelectStartOfBlock", QKeySequence::SelectStartOfBlock},
        {"SelectEndOfBlock", QKeySequence::SelectEndOfBlock},
        {"SelectStartOfDocument", QKeySequence::SelectStartOfDocument},
        {"SelectEndOfDocument", QKeySequence::SelectEndOfDocument},
        {"DeleteStartOfWord", QKeySequence::DeleteStartOfWord},
        {"DeleteEndOfWord", QKeySequence::DeleteEndOfWord},
        {"DeleteEndOfLine", QKeySequence::DeleteEndOfLine},
        {"InsertParagraphSeparator", QKeySequence::InsertParagraphSeparator},
        {"InsertLineSeparator", QKeySequence::InsertLineSeparator},
        {"SaveAs", QKeySequence::SaveAs},
        {"Preferences", QKeySequence::Preferences},
        {"Quit", QKeySequence::Quit},
    };
    // Names are compared case-sensitively. "saveas", or a standard key missing from the table,
    // gives UnknownKey, which yields an empty sequence.
    return s_Keys.value(strName, QKeySequence::UnknownKey);
}

bool HDRShortcutFile::Lookup(const QString& strName, QKeySequence* pSequence) const
{
    // Example: group "Menu" and name "exitAct" read the key "Menu/exitAct". With no SetGroup call
    // the group is empty, and the key becomes "/exitAct".
    const QString strKey = QString("%1/%2").arg(m_strShortcutGroup, strName);
    const QSettings& settings = m_pShortcutSettings->Settings();
    if (!settings.contains(strKey)) return false;
    const QString strValue = settings.value(strKey).toString();
    // An empty value counts as missing, so a file can list a name without binding it.
    if (strValue.isEmpty()) return false;
    // Example: "QKeySequence::SaveAs" drops the 14-character prefix and looks up "SaveAs".
    // "qkeysequence::SaveAs" fails the prefix test and goes to FromText instead.
    if (strValue.startsWith(kStandardPrefix, Qt::CaseSensitive))
        *pSequence = QKeySequence(getStandardKey(strValue.mid(kStandardPrefix.size())));
    else
        *pSequence = FromText(strValue);
    // Returns true even when the sequence came out empty. A caller then still applies it, and an
    // action loses any shortcut it had.
    return true;
}

void HDRShortcutFile::setShortcut(QAction* pAction, const QString& strName) const
{
    QKeySequence sequence;
    // A null action is ignored, and the file is not read for it.
    if (pAction && Lookup(strName, &sequence)) pAction->setShortcut(sequence);
}

QShortcut* HDRShortcutFile::createShortcut(QObject* pParent, const QString& strName) const
{
    QKeySequence sequence;
    if (!Lookup(strName, &sequence)) return nullptr;
    // The parent owns the new object through Qt's object tree, and no receiver is connected here.
    // An empty sequence still yields an object, but that object never fires.
    return new QShortcut(sequence, pParent, nullptr, nullptr, Qt::WindowShortcut);
}
