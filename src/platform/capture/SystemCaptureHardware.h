#pragma once
#include "platform/capture/CaptureHardware.h"

namespace vc::platform {

// The machine's own capture devices, by the names and in the order that
// GStreamer's device monitor gives them, but read from the devices
// themselves, so listing them needs no media library: video devices are V4L2
// nodes by their card name, audio devices the sound server's sources by their
// description. The default video device is the first listed; the default
// audio device is the sound server's default source, else the first listed.
// A V4L2 device's inputs and tuner come from its device node; a sound server
// source's inputs are its ports.
class SystemCaptureHardware : public CaptureHardware {
 public:
  QStringList VideoDeviceNames() const override;
  QStringList AudioDeviceNames() const override;
  GstElement* MakeVideoSource(const UnicodeString& deviceName) const override;
  GstElement* MakeAudioSource(const UnicodeString& deviceName) const override;
  // A V4L2 device's own sound is the sound server's capture source on the
  // same physical device (MakeSoundSourceOf).
  GstElement* MakeSharedAudioSource(const UnicodeString& videoDeviceName) const override;
  std::unique_ptr<CaptureInputs> OpenVideoInputs(const UnicodeString& deviceName) const override;
  std::unique_ptr<CaptureInputs> OpenAudioInputs(const UnicodeString& deviceName) const override;
  std::unique_ptr<CaptureTuner> OpenTuner(const UnicodeString& videoDeviceName) const override;

  // A source element for the sound server's capture source (no output's
  // monitor) whose sound card lies on the physical device of the device at
  // `sysfsPath`, the first that the server lists; null when there is none.
  GstElement* MakeSoundSourceOf(const UnicodeString& sysfsPath) const;
};

}  // namespace vc::platform
