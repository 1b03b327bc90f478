#include "console/SettingsPanel.h"

#include <algorithm>

#include "console/DeviceSources.h"
#include "console/DisplayPanels.h"
#include "console/ProgramMessageBox.h"
#include "console/Refusal.h"
#include "console/TfrmPrincipal.h"

namespace vc::console::settings_panel {
namespace {

using namespace vc::platform;

// The source kinds as the panel writes them; any other stored text selects
// neither source option.
const UnicodeString kFileListKind = QStringLiteral("A");
const UnicodeString kDevicesKind = QStringLiteral("D");
const UnicodeString kScreenKind = QStringLiteral("T");

// The entry of that name, letter case ignored; none when the list lacks it.
void SelectDevice(TcxComboBox& box, const UnicodeString& name) {
  box.SetItemIndex(box.Properties()->Items()->IndexOf(name));
}

// Ticks the first input of that name, letter case ignored; marks already
// there stay, and the capture's inputs are not switched.
void TickSavedInput(TcxCheckListBox& inputs, const UnicodeString& name) {
  TcxCheckListBoxItems& items = *inputs.Items();
  for (int i = 0; i < items.Count(); ++i) {
    if (items.At(i)->Text().compare(name, Qt::CaseInsensitive) != 0) continue;
    items.At(i)->SetChecked(true);
    return;
  }
}

// Each control runs its own handler when this changes what it shows, so the
// tuner takes the saved values where they differ from the device's.
void ShowSavedInputsAndTuner(TfrmPrincipal& window) {
  TickSavedInput(*window.CheckListBoxVideoSource, window.sVideoSource);
  TickSavedInput(*window.CheckListBoxAudioSource, window.sAudioSource);
  // Any other code leaves the mode options as they are.
  for (const TunerModeRadio& mode : kTunerModeRadios)
    if (mode.code == window.iModo) (window.*mode.radio)->SetChecked(true);
  window.RadioGroupInputType->SetItemIndex(window.iTipoEntrada);
  window.EditCanal->SetValue(window.iCanal);
}

void CheckEntries(TfrmPrincipal& window) {
  if (window.EditNome->Text().isEmpty()) Refuse(*window.lblNomeDeveSerInformado, window.EditNome);
  if (window.EditUsuario->Text().isEmpty()) Refuse(*window.lblUsuarioDeveSerInformado, window.EditUsuario);
  const bool fileList = window.RadioButtonArquivo->Checked();
  if (fileList && window.cdsArquivos->IsEmpty())
    Refuse(*window.lblInformeUmArquivoParaTransmissao, window.grdCadArquivos);
  if (!fileList && window.ComboBoxVideoDevice->Text().isEmpty())
    Refuse(*window.lblInformeDispositivoVideoParaTransmissao, window.ComboBoxVideoDevice);
  if (!fileList && window.ComboBoxAudioDevice->Text().isEmpty())
    Refuse(*window.lblInformeDispositivoAudioParaTransmissao, window.ComboBoxAudioDevice);
  if (window.CBIdiomas->ItemIndex() < 0) Refuse(*window.lblIdiomaDeveSerInformado, window.CBIdiomas);
}

UnicodeString ChosenKind(const TfrmPrincipal& window) {
  if (window.RadioButtonArquivo->Checked()) return kFileListKind;
  return window.ComboBoxVideoDevice->Text() == window.lblCapturaTela->Caption() ? kScreenKind : kDevicesKind;
}

// The first ticked of the first `inputCount` items; the field stays as it
// was when none of them is ticked. A list shorter than the capture's inputs
// (the devices chosen but not loaded) is scanned to its end only.
void TakeTickedInput(const TcxCheckListBox& inputs, int inputCount, UnicodeString& field) {
  const TcxCheckListBoxItems& items = *inputs.Items();
  const int scanned = std::min(inputCount, items.Count());
  for (int i = 0; i < scanned; ++i) {
    if (!items.At(i)->Checked()) continue;
    field = items.At(i)->Text();
    return;
  }
}

// Unchanged when no mode option is selected.
void StoreMode(TfrmPrincipal& window) {
  for (const TunerModeRadio& mode : kTunerModeRadios)
    if ((window.*mode.radio)->Checked()) window.iModo = mode.code;
}

void StoreInputsAndTuner(TfrmPrincipal& window) {
  window.iCanal = window.EditCanal->Value();
  window.iTipoEntrada = window.RadioGroupInputType->ItemIndex();
  // Counting the inputs opens the capture when it is closed.
  TakeTickedInput(*window.CheckListBoxVideoSource, window.PlayerCapturaVideo->VideoSources().Count(),
                  window.sVideoSource);
  TakeTickedInput(*window.CheckListBoxAudioSource, window.PlayerCapturaVideo->AudioSources().Count(),
                  window.sAudioSource);
  StoreMode(window);
}

void StoreEntries(TfrmPrincipal& window) {
  window.iIdioma = window.CBIdiomas->ItemIndex();
  window.sNome = window.EditNome->Text();
  window.sUsuario = window.EditUsuario->Text();
  window.sSenha = window.EditSenha->Text();
  window.sTipoEntradaDados = ChosenKind(window);
  // The file list keeps the device fields as they were; the save does not write them.
  if (window.sTipoEntradaDados == kFileListKind) return;
  window.sVideoDevice = window.ComboBoxVideoDevice->Text();
  window.sAudioDevice = window.ComboBoxAudioDevice->Text();
  if (window.sTipoEntradaDados == kDevicesKind) StoreInputsAndTuner(window);
}

}  // namespace

void ApplySettingsToControls(TfrmPrincipal& window) {
  window.EditNome->SetText(window.sNome);
  window.EditUsuario->SetText(window.sUsuario);
  window.EditSenha->SetText(window.sSenha);
  const UnicodeString& kind = window.sTipoEntradaDados;
  window.RadioButtonDispositivos->SetChecked(kind == kDevicesKind || kind == kScreenKind);
  window.RadioButtonArquivo->SetChecked(kind == kFileListKind);
  window.RadioButtonDispositivosClick(&window);
  if (!window.RadioButtonDispositivos->Checked()) return;
  SelectDevice(*window.ComboBoxVideoDevice, window.sVideoDevice);
  SelectDevice(*window.ComboBoxAudioDevice, window.sAudioDevice);
  window.BCarregarClick(&window);
  if (window.PlayerCapturaVideo->IsOpen()) ShowSavedInputsAndTuner(window);
}

void TogglePanel(TfrmPrincipal& window) {
  TScrollBox& panel = *window.ScrollBoxConfig;
  BringPanelForward(window, panel);
  panel.VertScrollBar()->SetPosition(0);
  panel.SetVisible(!panel.Visible());
  window.TimerAtualizaInformacao->SetEnabled(panel.Visible());
  if (panel.Visible()) {
    window.ApplySettingsToControls();
    if (window.ComboBoxVideoDevice->CanFocus()) window.ComboBoxVideoDevice->SetFocus();
  } else {
    window.PlayerCapturaVideo->Close();
  }
  // The language and the panel's own buttons stay usable during a broadcast.
  for (TcxGroupBox* group : {window.GroupBoxDadosIniciais, window.GroupBoxTipoEntrada, window.GroupBoxArquivos,
                             window.GroupBoxDispositivo, window.GroupBoxFonteDados})
    group->SetEnabled(!window.FBroadcasting);
}

void ShowSourceGroups(TfrmPrincipal& window) {
  const bool devices = window.RadioButtonDispositivos->Checked();
  window.GroupBoxDispositivo->SetVisible(devices);
  window.GroupBoxFonteDados->SetVisible(devices);
  window.GroupBoxArquivos->SetVisible(window.RadioButtonArquivo->Checked());
}

void Save(TfrmPrincipal& window) {
  CheckEntries(window);
  StoreEntries(window);
  window.SaveSettings();
  ProgramMessageBox(window.lblConfiguracoesSalvasComSucesso->Caption() + QLatin1Char('.'), MB_OK | MB_ICONINFORMATION);
  window.BConfigArqClick(&window);
}

}  // namespace vc::console::settings_panel
