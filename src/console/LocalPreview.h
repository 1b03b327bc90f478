#pragma once
// The local audio monitor and video preview of the main window: each a switch
// (iSomAtivo, iVideoAtivo) shown as a pair of buttons, linking the output
// of the current source kind's component to the audio output or the display.
namespace vc::console {

class TfrmPrincipal;

// Switches the monitor to the other state: off unlinks the audio output; on
// links it to the sound of the capture devices or the file player (the screen
// has no sound: unlinked).
void ToggleMonitor(TfrmPrincipal& window);
// Switches the preview to the other state: off unlinks, clears and disables
// the display and hides its panel; on links it to the source kind's pictures
// and shows the panel.
void TogglePreview(TfrmPrincipal& window);
// Puts both back into their stored states for the source kind in force: each
// switch is flipped (0 becomes 1, any other value 0) and then toggled once.
void ReapplyMonitorAndPreview(TfrmPrincipal& window);

}  // namespace vc::console
