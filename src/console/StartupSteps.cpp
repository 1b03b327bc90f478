/*
 * Three start-up steps that work on the main window's own components. The first fills the device
 * boxes from the capture component's device names. The second reloads the settings without losing
 * the language index. The third gives the window and the tray one icon handle.
 */
#include "console/StartupSteps.h"

#include "console/TfrmPrincipal.h"
#include "platform/resource/ResourceString.h"

namespace vc::console::startup {

using namespace vc::platform;

void FillDeviceLists(TfrmPrincipal& window) {
  // The blank caption is read once and added first to both boxes, so index 0 is the blank entry in
  // each. In the video box the screen entry is index 1 and the devices start at index 2; in the
  // audio box they start at index 1.
  const UnicodeString blank = window.lblEmBranco->Caption();
  TStrings& video = *window.ComboBoxVideoDevice->Properties()->Items();
  video.Clear();
  video.Add(blank);
  video.Add(window.lblCapturaTela->Caption());
  for (const UnicodeString& device : window.PlayerCapturaVideo->VideoCaptureDevice().DeviceNames()) video.Add(device);
  TStrings& audio = *window.ComboBoxAudioDevice->Properties()->Items();
  audio.Clear();
  audio.Add(blank);
  for (const UnicodeString& device : window.PlayerCapturaVideo->AudioCaptureDevice().DeviceNames()) audio.Add(device);
}

void LoadSettingsKeepingLanguage(TfrmPrincipal& window) {
  // iIdioma is held across LoadSettings and written back afterwards, so whatever index the reload
  // sets is replaced by the one from before the call.
  const auto chosenLanguage = window.iIdioma;
  window.LoadSettings();
  window.iIdioma = chosenLanguage;
}

void AddIcons(TfrmPrincipal& window) {
  // The one handle from the icon resource serves both the window icon and the tray entry.
  const HICON icon = LoadIconA(HInstance, "MAINICON");
  window.Widget()->setWindowIcon(icon.Icon());
  window.FTrayIcon->Add(&window, icon);
  window.FTrayIcon->ShowFirstFrame();
}

}  // namespace vc::console::startup
