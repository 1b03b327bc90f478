/*
 * Resolves the language file path, which a test can override through a function-local static. The
 * combo box stores each locale id as its entry's object, and LoadSelectedLanguage reads that id
 * back to load the language and translate the window.
 */
#include "console/InterfaceLanguage.h"

#include <QFileInfo>

#include "console/TfrmPrincipal.h"
#include "lang/LcUnit.h"
#include "platform/core/ProgramFolder.h"
#include "platform/locale/Languages.h"

namespace vc::console {
namespace {

UnicodeString& OverriddenLanguageFile() {
  // Created on first use and empty until overridden; empty means the default path.
  static UnicodeString path;
  return path;
}

}  // namespace

UnicodeString LanguageFilePath() {
  if (!OverriddenLanguageFile().isEmpty()) return OverriddenLanguageFile();
  const QFileInfo program(ProgramPath());
  // For a program at "/opt/vc/console.bin" the result is "/opt/vc/console.lcf"; only the last
  // suffix is replaced.
  return program.path() + QLatin1Char('/') + program.completeBaseName() + QStringLiteral(".lcf");
}

void OverrideLanguageFilePath(const UnicodeString& path) { OverriddenLanguageFile() = path; }

void AddLanguageEntry(platform::TcxComboBox& languages, platform::LCID locale) {
  const platform::TLanguages system;
  languages.Properties()->Items()->AddObject(system.NameFromLocaleID(locale), static_cast<std::intptr_t>(locale));
}

void LoadSelectedLanguage(TfrmPrincipal& window) {
  const int selected = window.CBIdiomas->ItemIndex();
  // ItemIndex is negative when no entry is selected.
  if (selected < 0) return;
  const auto locale = static_cast<platform::LCID>(window.CBIdiomas->Properties()->Items()->Objects(selected));
  lang::LcLoadLanguage(LanguageFilePath(), locale, nullptr, nullptr);
  lang::LcTranslateForm(&window);
}

}  // namespace vc::console
