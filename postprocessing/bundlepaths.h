// Folders of the program bundle. The executable lies in a folder (bin/ when installed) beside
// the bundle's data folders images/, textures/, settings/, translations/ and help/; the bundle
// is the executable's folder cut before its last "/".
#pragma once

#include <QString>

// The bundle folder (no trailing "/").
QString BundleFolder();
// The bundle's "settings" folder, or the file `fileName` in it.
QString BundleSettingsFolder();
QString BundleSettingsPath(const QString& fileName);

// Tests point the settings folder elsewhere; an empty text returns to the bundle's.
void SetBundleSettingsFolderOverride(const QString& folder);
