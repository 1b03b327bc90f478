#pragma once
#include "platform/capture/CaptureHardware.h"

namespace vc::platform {

// The machine's own capture devices as GStreamer's device monitor lists them:
// video devices by their V4L2 card name, audio devices by the sound server's
// (or ALSA's) description. The default device is the one the system marks as
// default, else the first listed. A V4L2 device's inputs and tuner come from
// its device node; a sound server source's inputs are its ports.
class SystemCaptureHardware : public CaptureHardware {
 public:
  QStringList VideoDeviceNames() const override;
  QStringList AudioDeviceNames() const override;
  GstElement* MakeVideoSource(const UnicodeString& deviceName) const override;
  GstElement* MakeAudioSource(const UnicodeString& deviceName) const override;
  // V4L2 devices carry no sound of their own.
  GstElement* MakeSharedAudioSource(const UnicodeString& videoDeviceName) const override;
  std::unique_ptr<CaptureInputs> OpenVideoInputs(const UnicodeString& deviceName) const override;
  std::unique_ptr<CaptureInputs> OpenAudioInputs(const UnicodeString& deviceName) const override;
  std::unique_ptr<CaptureTuner> OpenTuner(const UnicodeString& videoDeviceName) const override;
};

}  // namespace vc::platform
