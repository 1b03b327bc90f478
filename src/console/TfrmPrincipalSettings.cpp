// The main window's handlers of the settings panel and of the interface
// language chosen in it.
#include "console/InterfaceLanguage.h"
#include "console/SettingsPanel.h"
#include "console/TfrmPrincipal.h"

namespace vc::console {

using platform::TObject;

void TfrmPrincipal::ConnectSettingsEvents() {
  BConfigArq->OnClick = [this](TObject* sender) { BConfigArqClick(sender); };
  RadioButtonArquivo->OnClick = [this](TObject* sender) { RadioButtonArquivoClick(sender); };
  RadioButtonDispositivos->OnClick = [this](TObject* sender) { RadioButtonDispositivosClick(sender); };
  BSalvar->OnClick = [this](TObject* sender) { BSalvarClick(sender); };
  BCancelar->OnClick = [this](TObject* sender) { BCancelarClick(sender); };
  CBIdiomas->Properties()->OnChange = [this](TObject* sender) { CBIdiomasPropertiesChange(sender); };
}

void TfrmPrincipal::ApplySettingsToControls() { settings_panel::ApplySettingsToControls(*this); }

void TfrmPrincipal::BConfigArqClick(TObject*) { settings_panel::TogglePanel(*this); }

void TfrmPrincipal::RadioButtonArquivoClick(TObject*) { settings_panel::ShowSourceGroups(*this); }

void TfrmPrincipal::RadioButtonDispositivosClick(TObject*) { RadioButtonArquivoClick(this); }

void TfrmPrincipal::BSalvarClick(TObject*) { settings_panel::Save(*this); }

// Only the language is undone; the other controls are filled from the fields
// again when the panel is next shown.
void TfrmPrincipal::BCancelarClick(TObject*) {
  CBIdiomas->SetItemIndex(iIdioma);
  CBIdiomasPropertiesChange(CBIdiomas);
  BConfigArqClick(this);
}

int TfrmPrincipal::AddLanguageCallback(platform::LCID locale, void* data) {
  AddLanguageEntry(*static_cast<TfrmPrincipal*>(data)->CBIdiomas, locale);
  return 1;
}

void TfrmPrincipal::CBIdiomasPropertiesChange(TObject*) { LoadSelectedLanguage(*this); }

}  // namespace vc::console
