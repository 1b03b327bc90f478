#pragma once
// The TV or radio tuner of an open video capture device. Frequencies are in
// hertz; what the device does not report is kFrequencyNotReported.
#include "platform/capture/TunerTypes.h"

namespace vc::platform {

class CaptureTuner {
 public:
  virtual ~CaptureTuner() = default;

  virtual TVLDSTVModes AvailableModes() const = 0;
  virtual TVLDSTVMode Mode() const = 0;
  virtual TVLDSTVInputType InputType() const = 0;
  virtual TunerChannelRange Channels() const = 0;
  // A TunerSignal value as the device gives it; a device may give others.
  virtual int SignalState() const = 0;
  virtual int VideoFrequency() const = 0;
  virtual int AudioFrequency() const = 0;

  // Each write goes to the device at once and raises EMediaError when the
  // device refuses it or fails. The "current" values leave the device as it is.
  virtual void SetMode(TVLDSTVMode mode) = 0;
  virtual void SetInputType(TVLDSTVInputType inputType) = 0;
  virtual void SetFormat(TVLDSTVFormat format) = 0;
  virtual void SetChannel(int channel) = 0;
};

}  // namespace vc::platform
