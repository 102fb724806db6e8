// Texts that the translation files carry behind keys instead of German wording: the
// program's name, edition and build, the start page, and the help texts of the docks and
// sub-windows (each under its class name or a key of its own, in the class's context).
#pragma once

#include <QString>

#include <vector>

namespace ProgramTexts {

struct SKey {
    const char* szContext;
    const char* szKey;
};

// "Program"/"VERSION_NAME", "VERSION_NORMAL" and "V1.23.01803". Without a translation they
// are the keys themselves.
QString Name();
QString Edition();
QString Build();

// The start page's HTML ("HDRMainWindow"/"Brivanto Start").
QString StartPage();

// Every key above and every help-text key, in one list.
const std::vector<SKey>& Keys();

// The translation of a key in its context.
QString Text(const SKey& key);

}  // namespace ProgramTexts
