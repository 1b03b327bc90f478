#pragma once
// The settings panel over the window's display area: the fields shown in its
// controls, opening and closing it, the source group that goes with the
// chosen source option, and "Salvar", which checks the entries, stores them
// into the fields and saves the settings file.
namespace vc::console {

class TfrmPrincipal;

namespace settings_panel {

// The account and the source from the fields into the controls; for capture
// devices the saved devices are loaded and their saved inputs and tuner
// values shown (and given to the tuner where they differ). The language list
// is not touched.
void ApplySettingsToControls(TfrmPrincipal& window);

// Shows the panel when hidden and hides it when shown. Shown: the fields come
// into the controls and the tuner information runs; hidden: the capture
// devices are let go and the tuner information stops. Either way the source
// and account groups are locked exactly while broadcasting.
void TogglePanel(TfrmPrincipal& window);

// The device groups show with the devices option, the file list with the
// file option, none with neither.
void ShowSourceGroups(TfrmPrincipal& window);

// Refuses incomplete entries (message, focus, silent abort, nothing stored);
// otherwise stores the entries into the fields, saves the settings file,
// confirms and closes the panel.
void Save(TfrmPrincipal& window);

}  // namespace settings_panel
}  // namespace vc::console
