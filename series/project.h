// Project participants: every object that stores a part of a project registers in one of
// eight slots; saving and loading walk the slots in order.
#pragma once

#include <QSettings>
#include <QString>
#include <QStringList>

class IProject {
public:
    IProject();
    virtual ~IProject();

    // Writes this participant's keys and data files (data folder without trailing "/").
    virtual void SaveProject(QSettings& settings, QString const& strDataFolder) const = 0;
    virtual void LoadProject(QSettings& settings, QString const& strDataFolder) = 0;

    // Walk the registered participants in slot order. False when a participant reported
    // through MarkFailed that its share was not written (or not read back) whole; the
    // project must then not count as saved (or loaded).
    // strProjectFile is the file the settings were read from, named in the load's messages
    // (empty: the settings object's own file).
    static bool Save(QSettings& settings, QString const& strDataFolder);
    static bool Load(QSettings& settings, QString const& strDataFolder, QString const& strProjectFile = QString());
    // What the last Load left out and said so (ReportIgnored), one text each.
    static QStringList const& Ignored();

    // A load's messages in its progress category, each naming the project file and standing on
    // standard output too. A participant that refuses its share says why (the key, the value,
    // what was expected) before it calls MarkFailed; one that reads only a part says what is
    // missing; one that leaves something out and goes on says what, as a warning.
    static void ReportRefusal(QSettings const& settings, QString const& strReason);
    static void ReportPartial(QSettings const& settings, QString const& strReason);
    static void ReportIgnored(QSettings const& settings, QString const& strWhat);
    // Keys that stand more than once in an INI text ("Group/Key", in order of first
    // appearance): Qt keeps the last value and drops the others without a word.
    static QStringList DuplicateKeys(QByteArray const& iniText);

    static constexpr int SlotCount = 8;
    static IProject* s_ppPtr[SlotCount];
    static bool s_bSaving;
    static bool s_bLoading;

protected:
    // bRegister false: an object that stores nothing of the user's project (a series the
    // batch builds) stays out of the registry.
    explicit IProject(bool bRegister);
    // Called by a participant inside SaveProject or LoadProject when its share failed.
    static void MarkFailed();

private:
    void Register();
};
