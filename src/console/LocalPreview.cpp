/*
 * Manages two switches kept as integers in the window, iSomAtivo and iVideoAtivo. Each toggle
 * reads the stored value, turns it over, links or unlinks the pins of the current source kind's
 * component, and shows the matching button of its pair. ReapplyMonitorAndPreview flips each value
 * first, so that the window's click handlers toggle it back to its stored state.
 */
#include "console/LocalPreview.h"

#include "console/SourceKind.h"
#include "console/TfrmPrincipal.h"

namespace vc::console {

using namespace vc::platform;

namespace {

constexpr std::int32_t kOn = 1;

// Zero becomes 1; any other value becomes 0.
std::int32_t Flipped(std::int32_t value) { return value == 0 ? kOn : 0; }

// Null for the screen source, which has no sound.
AudioSourcePin* SoundOf(TfrmPrincipal& window) {
  switch (SourceKindOf(window.sTipoEntradaDados)) {
    case SourceKind::Devices:
      return &window.PlayerCapturaVideo->AudioOutputPin();
    case SourceKind::FileList:
      return &window.PlayerVideoArquivo->AudioOutputPin();
    case SourceKind::Screen:
      break;
  }
  return nullptr;
}

VideoSourcePin& PicturesOf(TfrmPrincipal& window) {
  switch (SourceKindOf(window.sTipoEntradaDados)) {
    case SourceKind::Devices:
      return window.PlayerCapturaVideo->OutputPin();
    case SourceKind::FileList:
      return window.PlayerVideoArquivo->OutputPin();
    case SourceKind::Screen:
      break;
  }
  // The screen source ends here, taking the screen capture's output.
  return window.PlayerCapturaTela->OutputPin();
}

void ShowPair(TPNGButton& on, TPNGButton& off, bool isOn) {
  on.SetVisible(isOn);
  off.SetVisible(!isOn);
}

}  // namespace

void ToggleMonitor(TfrmPrincipal& window) {
  AudioSinkPin& input = window.SaidaSom->InputPin();
  // Any stored value other than 1 counts as off, so this toggle switches on.
  const bool switchOn = window.iSomAtivo != kOn;
  window.iSomAtivo = switchOn ? kOn : 0;
  AudioSourcePin* sound = switchOn ? SoundOf(window) : nullptr;
  // Switching on with the screen source leaves the output unlinked, while iSomAtivo and the
  // buttons still show the monitor as on.
  if (sound != nullptr)
    input.Link(*sound);
  else
    input.Unlink();
  ShowPair(*window.BSomAtivo, *window.BSomDesativo, switchOn);
}

void TogglePreview(TfrmPrincipal& window) {
  TVLImageDisplay& display = *window.DisplayVideo;
  const bool switchOn = window.iVideoAtivo != kOn;
  window.iVideoAtivo = switchOn ? kOn : 0;
  if (switchOn) {
    display.InputPin().Link(PicturesOf(window));
  } else {
    display.InputPin().Unlink();
    // Cleared so the last picture does not stay on the display.
    display.Clear();
  }
  ShowPair(*window.BVideoAtivado, *window.BVideoDesativado, switchOn);
  window.PDisplayVideo->SetVisible(switchOn);
  display.SetEnabled(switchOn);
}

void ReapplyMonitorAndPreview(TfrmPrincipal& window) {
  // A stored 1 is flipped to 0, and the click then switches it on again, linked for the present
  // source kind.
  window.iSomAtivo = Flipped(window.iSomAtivo);
  window.BSomAtivoClick(&window);
  window.iVideoAtivo = Flipped(window.iVideoAtivo);
  window.BVideoAtivadoClick(&window);
}

}  // namespace vc::console
