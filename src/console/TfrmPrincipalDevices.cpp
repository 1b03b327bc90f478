// The main window's capture device handlers: loading the devices, their
// input lists, the tuner's mode, channel and input type, and the tuner
// information timer.
#include "console/DeviceSources.h"
#include "console/TfrmPrincipal.h"

namespace vc::console {

using namespace vc::platform;

// Each lambda captures the raw this pointer and forwards the event's arguments unchanged, so these
// bindings are valid only while the window is alive.
void TfrmPrincipal::ConnectDeviceEvents() {
  BCarregar->OnClick = [this](TObject* sender) { BCarregarClick(sender); };
  // The check handlers are given the clicked index and the before and after states, but
  // CheckListBoxVideoSourceClickCheck and CheckListBoxAudioSourceClickCheck drop all three.
  CheckListBoxVideoSource->OnClickCheck = [this](TObject* sender, int index, TcxCheckBoxState before,
                                                 TcxCheckBoxState after) {
    CheckListBoxVideoSourceClickCheck(sender, index, before, after);
  };
  CheckListBoxAudioSource->OnClickCheck = [this](TObject* sender, int index, TcxCheckBoxState before,
                                                 TcxCheckBoxState after) {
    CheckListBoxAudioSourceClickCheck(sender, index, before, after);
  };
  RadioButtonTV->OnClick = [this](TObject* sender) { RadioButtonTVClick(sender); };
  RadioButtonFM->OnClick = [this](TObject* sender) { RadioButtonFMClick(sender); };
  RadioButtonSatelite->OnClick = [this](TObject* sender) { RadioButtonSateliteClick(sender); };
  RadioButtonAM->OnClick = [this](TObject* sender) { RadioButtonAMClick(sender); };
  // Runs TuneChannel on each change event of the channel field.
  EditCanal->Properties()->OnChange = [this](TObject* sender) { EditCanalPropertiesChange(sender); };
  RadioGroupInputType->OnClick = [this](TObject* sender) { RadioGroupInputTypeClick(sender); };
  // The timer takes its handler through a setter, and ticks only after FormCreate enables it as
  // its last step.
  TimerAtualizaInformacao->SetOnTimer([this](TObject* sender) { TimerAtualizaInformacaoTimer(sender); });
}

void TfrmPrincipal::BCarregarClick(TObject*) { device_sources::LoadDevices(*this); }

void TfrmPrincipal::FillTunerAndSources() { device_sources::FillTunerAndSources(*this); }

// Instead of the clicked item, CheckInput receives the whole list box paired with the capture
// player's video source collection.
void TfrmPrincipal::CheckListBoxVideoSourceClickCheck(TObject*, int, TcxCheckBoxState, TcxCheckBoxState) {
  device_sources::CheckInput(*this, *CheckListBoxVideoSource, PlayerCapturaVideo->VideoSources());
}

// Same path as the video list, paired with the player's audio source collection.
void TfrmPrincipal::CheckListBoxAudioSourceClickCheck(TObject*, int, TcxCheckBoxState, TcxCheckBoxState) {
  device_sources::CheckInput(*this, *CheckListBoxAudioSource, PlayerCapturaVideo->AudioSources());
}

// Each of the four mode buttons passes one fixed tuner mode to ChooseMode: TV, FM radio, satellite
// or AM radio.
void TfrmPrincipal::RadioButtonTVClick(TObject*) { device_sources::ChooseMode(*this, tvmTV); }

void TfrmPrincipal::RadioButtonFMClick(TObject*) { device_sources::ChooseMode(*this, tvmFMRadio); }

void TfrmPrincipal::RadioButtonSateliteClick(TObject*) { device_sources::ChooseMode(*this, tvmSatellite); }

void TfrmPrincipal::RadioButtonAMClick(TObject*) { device_sources::ChooseMode(*this, tvmAMRadio); }

void TfrmPrincipal::EditCanalPropertiesChange(TObject*) { device_sources::TuneChannel(*this); }

void TfrmPrincipal::RadioGroupInputTypeClick(TObject*) { device_sources::ChooseInputType(*this); }

// Runs once per tick after FormCreate has enabled the timer.
void TfrmPrincipal::TimerAtualizaInformacaoTimer(TObject*) { device_sources::ShowTunerInformation(*this); }

}  // namespace vc::console
