#pragma once
// The start-up's choice of the interface language: the languages of the
// language file listed into the settings panel's language box, the entry
// chosen, and its language loaded and applied to the window.
namespace vc::console {

class TfrmPrincipal;

namespace startup {

// Lists the language file's languages into the language box; when the file
// holds the preselected locale (1046), that language is loaded as well.
void ListLanguages(TfrmPrincipal& window);

// Selects the stored language's entry; when none is stored (iIdioma below 0),
// the preselected locale's entry, whose index then becomes iIdioma. An index
// that names no entry, or a file without the preselected locale on a first
// start, leaves nothing selected.
void ChooseLanguageEntry(TfrmPrincipal& window);

// Loads the selected entry's language and translates and repaints the window;
// with nothing selected the window keeps its own texts.
void LoadChosenLanguage(TfrmPrincipal& window);

}  // namespace startup
}  // namespace vc::console
