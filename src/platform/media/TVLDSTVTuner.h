#pragma once
#include <functional>

#include "platform/capture/CaptureTuner.h"

namespace vc::platform {

// The tuner side of the capture component. While UseCurrent is true the
// device keeps its own settings and Mode, InputType, Format and Channel are
// only stored; while it is false every write goes to the device at once and
// every open of the component puts all of them on the device.
class TVLDSTVTuner {
 public:
  // `openComponent` opens the capture component when it is closed.
  explicit TVLDSTVTuner(std::function<void()> openComponent) : openComponent_(std::move(openComponent)) {}

  // Whether the open video device has a tuner; opens a closed component.
  bool IsPresent();

  // Without a tuner: no modes, channels 0 to 0, an undetermined signal and
  // frequencies not reported.
  TVLDSTVModes AvailableModes() const;
  TunerChannelRange ChannelRange() const;
  int SignalState() const;
  int VideoFrequency() const;
  int AudioFrequency() const;

  // Reading gives the device's current value; without a tuner the stored one.
  TVLDSTVMode Mode() const;
  void SetMode(TVLDSTVMode mode);
  TVLDSTVInputType InputType() const;
  void SetInputType(TVLDSTVInputType inputType);
  TVLDSTVFormat Format() const { return format_; }
  void SetFormat(TVLDSTVFormat format);
  int Channel() const { return channel_; }
  void SetChannel(int channel);

  bool UseCurrent() const { return useCurrent_; }
  void SetUseCurrent(bool useCurrent) { useCurrent_ = useCurrent; }

  // The component hands over the tuner of the device it has opened, null
  // when it closes. A device's refusal of a stored value leaves it with its
  // own (and is logged): the open goes on.
  void Attach(CaptureTuner* device);

 private:
  CaptureTuner* Writable() const { return useCurrent_ ? nullptr : device_; }

  std::function<void()> openComponent_;
  CaptureTuner* device_ = nullptr;
  bool useCurrent_ = true;
  TVLDSTVMode mode_ = tvmTV;
  TVLDSTVInputType inputType_ = tviCurrent;
  TVLDSTVFormat format_ = tvfCurrent;
  int channel_ = 0;
  bool channelSet_ = false;
};

}  // namespace vc::platform
