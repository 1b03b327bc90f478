#pragma once
#include <QStringList>

#include "platform/capture/CaptureHardware.h"
#include "platform/core/Text.h"

namespace vc::platform {

enum class CaptureDeviceKind { Video, Audio };

// The device that one side (video or audio) of the capture component uses,
// by name. "None" is no device; "Default" the system's default device; for
// audio, "Share Video Device" the video device's own sound.
class TVLDSCaptureDevice {
 public:
  explicit TVLDSCaptureDevice(CaptureDeviceKind kind) : kind_(kind) {}

  // The installed devices of this kind; the audio list ends with "Share Video Device".
  QStringList DeviceNames() const;

  UnicodeString DeviceName() const { return deviceName_; }
  // The name that is set already changes nothing. An empty name or "None"
  // (any case) sets "None"; "Default" and, for audio, "Share Video Device"
  // (any case) stay as given; any other name stays only when an installed
  // device has exactly that name, else it becomes "None".
  void SetDeviceName(const UnicodeString& deviceName);

  bool IsNone() const { return deviceName_ == kNoDevice; }
  bool SharesVideoDevice() const;

 private:
  UnicodeString Resolved(const UnicodeString& deviceName) const;

  CaptureDeviceKind kind_;
  UnicodeString deviceName_ = kNoDevice;
};

}  // namespace vc::platform
