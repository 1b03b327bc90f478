#pragma once
// The capture devices chosen in the settings panel: loading them into the
// capture component, filling the input lists and tuner controls from what
// they offer, sending every choice made there to the component at once, and
// showing the tuner's signal and frequencies.
#include "platform/capture/TunerTypes.h"

namespace vc::platform {
class TcxCheckListBox;
class TcxRadioButton;
class TDSSwitches;
}  // namespace vc::platform

namespace vc::console {

class TfrmPrincipal;

// A mode radio, the component's mode that it chooses and the code that the
// setting iModo keeps for it, in the order the fill reads the modes.
struct TunerModeRadio {
  platform::TcxRadioButton* TfrmPrincipal::*radio;
  platform::TVLDSTVMode mode;
  int code;
};
extern const TunerModeRadio kTunerModeRadios[4];

namespace device_sources {

void LoadDevices(TfrmPrincipal& window);
void FillTunerAndSources(TfrmPrincipal& window);
// The current item's mark to its input, then every mark from the component.
void CheckInput(TfrmPrincipal& window, platform::TcxCheckListBox& list, platform::TDSSwitches& inputs);
void ChooseMode(TfrmPrincipal& window, platform::TVLDSTVMode mode);
void TuneChannel(TfrmPrincipal& window);
void ChooseInputType(TfrmPrincipal& window);
void ShowTunerInformation(TfrmPrincipal& window);

}  // namespace device_sources
}  // namespace vc::console
