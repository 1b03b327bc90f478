/*
 * Stores the tuner settings and passes them to the device that the capture component attaches;
 * under UseCurrent, Writable yields null and nothing is written. Each setter stores its value
 * before writing, so a device attached later still receives it. Readers fall back to defaults or
 * stored values when no device is attached.
 */
#include "platform/media/TVLDSTVTuner.h"

#include <QtDebug>

#include "platform/gst/MediaError.h"

namespace vc::platform {
namespace {
template <class Write>
void ApplyStored(const char* what, Write write) {
  try {
    write();
  } catch (const EMediaError& refused) {
    qWarning().noquote() << "The tuner keeps its own" << what << "-" << refused.Message();
  }
}
}  // namespace

bool TVLDSTVTuner::IsPresent() {
  // Opening may call Attach, so device_ is read only afterwards.
  openComponent_();
  return device_ != nullptr;
}

TVLDSTVModes TVLDSTVTuner::AvailableModes() const { return device_ != nullptr ? device_->AvailableModes() : 0; }

TunerChannelRange TVLDSTVTuner::ChannelRange() const { return device_ != nullptr ? device_->Channels() : TunerChannelRange{}; }

int TVLDSTVTuner::SignalState() const { return device_ != nullptr ? device_->SignalState() : tsUndetermined; }

int TVLDSTVTuner::VideoFrequency() const {
  return device_ != nullptr ? device_->VideoFrequency() : kFrequencyNotReported;
}

int TVLDSTVTuner::AudioFrequency() const {
  return device_ != nullptr ? device_->AudioFrequency() : kFrequencyNotReported;
}

TVLDSTVMode TVLDSTVTuner::Mode() const { return device_ != nullptr ? device_->Mode() : mode_; }

void TVLDSTVTuner::SetMode(TVLDSTVMode mode) {
  mode_ = mode;
  if (CaptureTuner* device = Writable()) device->SetMode(mode);
}

TVLDSTVInputType TVLDSTVTuner::InputType() const { return device_ != nullptr ? device_->InputType() : inputType_; }

void TVLDSTVTuner::SetInputType(TVLDSTVInputType inputType) {
  inputType_ = inputType;
  if (CaptureTuner* device = Writable()) device->SetInputType(inputType);
}

void TVLDSTVTuner::SetFormat(TVLDSTVFormat format) {
  format_ = format;
  if (CaptureTuner* device = Writable()) device->SetFormat(format);
}

void TVLDSTVTuner::SetChannel(int channel) {
  channel_ = channel;
  // Until a channel is set, Attach leaves the device on its own channel, since the stored 0 was
  // never chosen.
  channelSet_ = true;
  if (CaptureTuner* device = Writable()) device->SetChannel(channel);
}

// The channel goes last: which frequency it means depends on the others.
void TVLDSTVTuner::Attach(CaptureTuner* device) {
  // device_ is kept even under UseCurrent, so readers see the device's own values while nothing is
  // written.
  device_ = device;
  CaptureTuner* writable = Writable();
  if (writable == nullptr) return;
  ApplyStored("format", [&] { writable->SetFormat(format_); });
  ApplyStored("mode", [&] { writable->SetMode(mode_); });
  ApplyStored("input type", [&] { writable->SetInputType(inputType_); });
  if (channelSet_) ApplyStored("channel", [&] { writable->SetChannel(channel_); });
}

}  // namespace vc::platform
