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

    static void Save(QSettings& settings, QString const& strDataFolder);
    static void Load(QSettings& settings, QString const& strDataFolder);

    static constexpr int SlotCount = 8;
    static IProject* s_ppPtr[SlotCount];
    static bool s_bSaving;
    static bool s_bLoading;
};
