#pragma once
// Steps of the main window's start-up sequence that take more than a line.
namespace vc::console {

class TfrmPrincipal;

namespace startup {

// Fills the device lists, the only time they are filled: the video list with
// the blank and screen entries, the audio list with the blank entry, each
// followed by the capture devices. The two captions are read now, in the
// language just applied, and keep that wording until the next start.
void FillDeviceLists(TfrmPrincipal& window);

// Reads the settings file again, all but the language index, which keeps the
// choice made from the language file.
void LoadSettingsKeepingLanguage(TfrmPrincipal& window);

// The window's icon from the program's icon resource, the tray icon added with
// it, and the tray and application icons then showing the first animation frame.
void AddIcons(TfrmPrincipal& window);

}  // namespace startup
}  // namespace vc::console
