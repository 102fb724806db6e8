// Project participants: every object that stores a part of a project registers in one of
// eight slots; saving and loading walk the slots in order.
#pragma once

#include <QSettings>
#include <QString>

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
    static bool Save(QSettings& settings, QString const& strDataFolder);
    static bool Load(QSettings& settings, QString const& strDataFolder);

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
