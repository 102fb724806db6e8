// Keyboard shortcuts from "<bundle>/settings/shortcuts.ini". No shortcut is built into the
// program: the file binds keys to the main window's actions (group "Menu"), its
// weight-painting actions (group "PaintToolBar") and the preview's three zoom commands
// (group "Other"). A value is either Qt's key text ("Ctrl+Shift+S") or "QKeySequence::"
// followed by the name of a standard key ("QKeySequence::SaveAs"), which follows the
// platform's convention. Missing keys, empty values and unreadable text give no shortcut;
// nothing is reported.
#pragma once

#include <QKeySequence>
#include <QSettings>
#include <QString>
#include <QStringList>

#include "calc/safefile.h"

#include <memory>

class QAction;
class QObject;
class QShortcut;

class HDRShortcutFile {
public:
    // Opens the file read-only in effect (it is never written); a missing file reads as a
    // file without keys.
    explicit HDRShortcutFile(const QString& strFilePath = DefaultFilePath());
    ~HDRShortcutFile();

    // "<bundle>/settings/shortcuts.ini".
    static QString DefaultFilePath();

    // The groups and the keys read from each, in reading order. Other keys are ignored.
    static const QStringList& Groups();
    static const QStringList& GroupKeys(const QString& strGroup);

    // The standard key of a name as Qt spells it ("SaveAs"); any other name (also a
    // different case) is QKeySequence::UnknownKey.
    static QKeySequence::StandardKey getStandardKey(const QString& strName);

    // The group whose keys the calls below read.
    void SetGroup(const QString& strGroup) { m_strShortcutGroup = strGroup; }
    QString Group() const { return m_strShortcutGroup; }

    // Looks "<group>/<name>" up: false when the key is missing or its value empty; otherwise
    // the sequence (possibly empty when the text cannot be read).
    bool Lookup(const QString& strName, QKeySequence* pSequence) const;

    // Gives the action the key's sequence; a missing key or empty value leaves it untouched.
    void setShortcut(QAction* pAction, const QString& strName) const;

    // A new window-wide QShortcut of the parent with the key's sequence, or null when the key
    // is missing or empty. The caller connects its activated() signal.
    QShortcut* createShortcut(QObject* pParent, const QString& strName) const;

private:
    std::unique_ptr<SafeSettings> m_pShortcutSettings;
    QString m_strShortcutGroup;
};
