#pragma once
#include "platform/capture/CaptureHardware.h"

namespace vc::platform {

// The machine's own capture devices as GStreamer's device monitor lists them:
// video devices by their V4L2 card name, audio devices by the sound server's
// (or ALSA's) description. The default device is the one the system marks as
// default, else the first listed.
class SystemCaptureHardware : public CaptureHardware {
 public:
  GstElement* MakeVideoSource(const UnicodeString& deviceName) const override;
  GstElement* MakeAudioSource(const UnicodeString& deviceName) const override;
  // V4L2 devices carry no sound of their own.
  GstElement* MakeSharedAudioSource(const UnicodeString& videoDeviceName) const override;
};

}  // namespace vc::platform
