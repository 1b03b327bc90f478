#pragma once
// The panels that share the main window's display area: information, about,
// preview and settings, stacked in that order from the bottom at creation.
namespace vc::platform {
class TControl;
}

namespace vc::console {

class TfrmPrincipal;

// Hides whichever of the information, about and settings panels is not
// `panel`, and moves `panel` to the top of the stack. The preview panel is
// left as it is, and nothing else (the capture, the timers) is touched.
void BringPanelForward(TfrmPrincipal& window, platform::TControl& panel);

}  // namespace vc::console
