#pragma once
// The interface language chosen in the settings panel: the language list
// filled from the language file, and the chosen language loaded from it and
// applied to the main window.
#include "platform/core/Text.h"
#include "platform/locale/LocaleCodePages.h"

namespace vc::platform {
class TcxComboBox;
}

namespace vc::console {

class TfrmPrincipal;

// The compiled language file: the program's own path with the extension ".lcf".
UnicodeString LanguageFilePath();
// Points LanguageFilePath() at another file (tests); an empty text restores it.
void OverrideLanguageFilePath(const UnicodeString& path);

// Appends the system's name of the locale's language ("<unknown>" for a
// locale the system does not know), with the locale id as the entry's value.
void AddLanguageEntry(platform::TcxComboBox& languages, platform::LCID locale);

// Loads the language of the list's selected entry and translates the window.
// Without a selected entry nothing is loaded and the window keeps its texts.
void LoadSelectedLanguage(TfrmPrincipal& window);

}  // namespace vc::console
