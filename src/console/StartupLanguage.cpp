#include "console/StartupLanguage.h"

#include <utility>

#include "console/InterfaceLanguage.h"
#include "console/TfrmPrincipal.h"
#include "lang/LcUnit.h"

namespace vc::console::startup {

using namespace vc::platform;

namespace {

// The language chosen when none is stored.
constexpr LCID kPreselectedLocale = 1046;

}  // namespace

void ListLanguages(TfrmPrincipal& window) {
  lang::LcLoadLanguage(LanguageFilePath(), kPreselectedLocale, &TfrmPrincipal::AddLanguageCallback, &window);
}

void ChooseLanguageEntry(TfrmPrincipal& window) {
  TcxComboBox& languages = *window.CBIdiomas;
  // The next step loads the chosen language in any case: the box's change
  // handler would only load and translate it once more.
  const TNotifyEvent onChange = std::exchange(languages.Properties()->OnChange, nullptr);
  languages.SetItemIndex(languages.Properties()->Items()->IndexOfObject(static_cast<std::intptr_t>(kPreselectedLocale)));
  if (window.iIdioma < 0)
    window.iIdioma = languages.ItemIndex();
  else
    languages.SetItemIndex(window.iIdioma);
  languages.Properties()->OnChange = onChange;
}

void LoadChosenLanguage(TfrmPrincipal& window) {
  LoadSelectedLanguage(window);
  window.Repaint();
  window.Skin->Repaint();
}

}  // namespace vc::console::startup
