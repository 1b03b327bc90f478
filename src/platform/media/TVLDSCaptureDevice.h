#pragma once
#include "platform/capture/CaptureHardware.h"
#include "platform/core/Text.h"

namespace vc::platform {

// The device that one side (video or audio) of the capture component uses,
// by name. "None" (or an empty name) is no device; "Default" the system's
// default device; for audio, "Share Video Device" the video device's own sound.
class TVLDSCaptureDevice {
 public:
  UnicodeString DeviceName() const { return deviceName_; }
  void SetDeviceName(const UnicodeString& deviceName) { deviceName_ = deviceName; }

  bool IsNone() const { return deviceName_.isEmpty() || deviceName_.compare(kNoDevice, Qt::CaseInsensitive) == 0; }
  bool SharesVideoDevice() const { return deviceName_.compare(kShareVideoDevice, Qt::CaseInsensitive) == 0; }

 private:
  UnicodeString deviceName_ = kNoDevice;
};

}  // namespace vc::platform
