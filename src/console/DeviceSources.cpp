/*
 * Moves the capture choices of the settings panel between the window and its capture component
 * PlayerCapturaVideo. LoadDevices puts the chosen device names into the component, opens it and
 * calls the window's FillTunerAndSources. That fill sets up the tuner controls and the two input
 * check lists from what the open component reports. CheckInput, ChooseMode, TuneChannel and
 * ChooseInputType pass each later change in the panel straight to the component, and
 * ShowTunerInformation copies the tuner's signal and frequencies into labels. The window flag
 * FUpdatingSources is set during a fill, and while it is set the list and input-type handlers
 * ignore the changes that the fill itself makes.
 */
#include "console/DeviceSources.h"

#include "console/ProgramMessageBox.h"
#include "console/TfrmPrincipal.h"

namespace vc::console {

using namespace vc::platform;

// One entry per tuner mode. The fill and EnableTunerControls walk only these four, so a mode radio
// left out here is never enabled, disabled or checked by them.
const TunerModeRadio kTunerModeRadios[4] = {
    {&TfrmPrincipal::RadioButtonTV, tvmTV, 1},
    {&TfrmPrincipal::RadioButtonFM, tvmFMRadio, 3},
    {&TfrmPrincipal::RadioButtonAM, tvmAMRadio, 4},
    {&TfrmPrincipal::RadioButtonSatelite, tvmSatellite, 2},
};

namespace device_sources {
namespace {

// Label prefixes: ShowTunerInformation appends the frequency as a number, so a video frequency of
// 55250 shows as this text followed by 55250.
const UnicodeString kVideoFrequencyPrefix = QString::fromUtf8("Vídeo Fq. = ");
const UnicodeString kAudioFrequencyPrefix = QString::fromUtf8("Áudio Fq. = ");

void EnableTunerControls(TfrmPrincipal& window, bool enabled) {
  for (const TunerModeRadio& entry : kTunerModeRadios) (window.*entry.radio)->SetEnabled(enabled);
  window.RadioGroupInputType->SetEnabled(enabled);
}

void ClearInputLists(TfrmPrincipal& window) {
  window.CheckListBoxVideoSource->Items()->Clear();
  window.CheckListBoxAudioSource->Items()->Clear();
}

// A mode radio is enabled only when AvailableModes has its mode's bit. The radio whose mode equals
// the current mode is checked, and when none matches, no radio's check is changed here.
void FillTuner(TfrmPrincipal& window, TVLDSTVTuner& tuner) {
  for (const TunerModeRadio& entry : kTunerModeRadios)
    (window.*entry.radio)->SetEnabled((tuner.AvailableModes() & ModeBit(entry.mode)) != 0);
  const TVLDSTVMode current = tuner.Mode();
  for (const TunerModeRadio& entry : kTunerModeRadios)
    if (entry.mode == current) (window.*entry.radio)->SetChecked(true);
  window.RadioGroupInputType->SetEnabled(true);
  // The tuner's input type counts from 1 and the radio group's items count from 0, so input type 2
  // selects item 1. ChooseInputType adds the 1 back.
  window.RadioGroupInputType->SetItemIndex(tuner.InputType() - 1);
}

// Item i stands for input i, and CheckInput relies on that order to match the current item to its
// input.
void FillInputs(TcxCheckListBox& list, TDSSwitches& inputs) {
  list.Items()->Clear();
  for (int i = 0; i < inputs.Count(); ++i) {
    list.Items()->Add()->SetText(inputs.Items(i).Name());
    list.Items()->At(i)->SetChecked(inputs.Items(i).Enabled());
  }
}

// A signal state other than these three gives no label, and ShowTunerInformation then keeps the
// previous signal caption.
const TLabel* SignalCaption(const TfrmPrincipal& window, int signal) {
  switch (signal) {
    case tsUndetermined:
      return window.lblSinalDesconhecido;
    case tsNoSignal:
      return window.lblSemSinal;
    case tsSignalPresent:
      return window.lblSintonizado;
    default:
      return nullptr;
  }
}

}  // namespace

// The screen needs no device: only the tuner and the inputs are put away.
void LoadDevices(TfrmPrincipal& window) {
  TVLDSCapture& capture = *window.PlayerCapturaVideo;
  // A video choice equal to the screen-capture caption ends here without closing or opening the
  // component.
  if (window.ComboBoxVideoDevice->Text() == window.lblCapturaTela->Caption()) {
    window.GroupBoxTuner->SetEnabled(false);
    EnableTunerControls(window, false);
    ClearInputLists(window);
    return;
  }
  // An open component is closed before new device names are set, and its input lists are emptied
  // because they described the old devices.
  if (capture.IsOpen()) {
    capture.Close();
    ClearInputLists(window);
  }
  capture.VideoCaptureDevice().SetDeviceName(window.ComboBoxVideoDevice->Text());
  capture.AudioCaptureDevice().SetDeviceName(window.ComboBoxAudioDevice->Text());
  capture.Open();
  window.FillTunerAndSources();
  // The channel limits are read from the tuner after opening, so EditCanal's range follows the
  // newly chosen device.
  const TunerChannelRange channels = capture.TVTuner().ChannelRange();
  window.EditCanal->Properties()->SetMinValue(channels.lowest);
  window.EditCanal->Properties()->SetMaxValue(channels.highest);
  if (capture.VideoCaptureDevice().DeviceName() == kNoDevice)
    ProgramMessageBox(window.lblSemDispositivoEntradaVideoConfig->Caption(), MB_OK | MB_ICONINFORMATION);
}

// A failure on the way leaves the guard set until the next whole fill.
void FillTunerAndSources(TfrmPrincipal& window) {
  TVLDSCapture& capture = *window.PlayerCapturaVideo;
  // Setting checks and the item index below can raise list and radio-group events. With the guard
  // set, CheckInput and ChooseInputType return at once instead of writing those values back to the
  // component.
  window.FUpdatingSources = true;
  const bool hasTuner = capture.TVTuner().IsPresent();
  window.GroupBoxTuner->SetEnabled(hasTuner);
  if (hasTuner)
    FillTuner(window, capture.TVTuner());
  else
    EnableTunerControls(window, false);
  FillInputs(*window.CheckListBoxVideoSource, capture.VideoSources());
  FillInputs(*window.CheckListBoxAudioSource, capture.AudioSources());
  window.FUpdatingSources = false;
}

// With no current item nothing is written, and the marks still show the
// component's state.
void CheckInput(TfrmPrincipal& window, TcxCheckListBox& list, TDSSwitches& inputs) {
  if (window.FUpdatingSources) return;
  const int current = list.ItemIndex();
  if (current >= 0 && current < inputs.Count()) inputs.Items(current).SetEnabled(list.Items()->At(current)->Checked());
  for (int j = 0; j < inputs.Count(); ++j) list.Items()->At(j)->SetChecked(inputs.Items(j).Enabled());
}

void ChooseMode(TfrmPrincipal& window, TVLDSTVMode mode) { window.PlayerCapturaVideo->TVTuner().SetMode(mode); }

void TuneChannel(TfrmPrincipal& window) {
  TVLDSTVTuner& tuner = window.PlayerCapturaVideo->TVTuner();
  tuner.SetUseCurrent(false);
  tuner.SetChannel(window.EditCanal->Value());
}

void ChooseInputType(TfrmPrincipal& window) {
  if (window.FUpdatingSources) return;
  window.PlayerCapturaVideo->TVTuner().SetInputType(static_cast<TVLDSTVInputType>(window.RadioGroupInputType->ItemIndex() + 1));
}

// Asks nothing of a closed component, so a tick never opens it.
void ShowTunerInformation(TfrmPrincipal& window) {
  TVLDSCapture& capture = *window.PlayerCapturaVideo;
  if (!capture.IsOpen() || !capture.TVTuner().IsPresent()) return;
  TVLDSTVTuner& tuner = capture.TVTuner();
  if (const TLabel* caption = SignalCaption(window, tuner.SignalState()))
    window.TVSignalLabel->SetCaption(caption->Caption());
  window.TVVideoFqLabel->SetCaption(kVideoFrequencyPrefix + QString::number(tuner.VideoFrequency()));
  window.TVAudioFqLabel->SetCaption(kAudioFrequencyPrefix + QString::number(tuner.AudioFrequency()));
}

}  // namespace device_sources
}  // namespace vc::console
