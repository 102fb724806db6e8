// Where the program finds its data: the bundle folder (the folder above the executable's
// folder, holding images/, textures/, settings/, translations/, help/) and the per-user
// folder "~/Brivanto/" with the user's settings files.
#pragma once

#include <QString>

namespace BundlePaths {

// The application folder cut before its last "/", without a trailing "/".
QString BundleFolder();

// A folder of the bundle with a trailing "/": Folder("settings") is "<bundle>/settings/".
QString Folder(const QString& strName);

// The per-user folder: home folder + "/Brivanto/".
QString UserFolder();

// Points the bundle somewhere else (tests); an empty text restores the real bundle.
void SetBundleFolderOverride(const QString& strFolder);

}  // namespace BundlePaths
