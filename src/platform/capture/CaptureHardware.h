#pragma once
// The capture devices the machine has, by the names the device lists show:
// named devices that give GStreamer source elements. The capture component
// and the encoder both open their devices here, so the whole process sees
// the system's devices unless something else (a stand-in) is set.
#include <memory>

#include <gst/gst.h>

#include "platform/core/Text.h"

namespace vc::platform {

class CaptureHardware {
 public:
  virtual ~CaptureHardware() = default;

  // A new source element for the device of that exact name, or null when no
  // such device is installed. The name "Default" asks for the default device.
  virtual GstElement* MakeVideoSource(const UnicodeString& deviceName) const = 0;
  virtual GstElement* MakeAudioSource(const UnicodeString& deviceName) const = 0;

  // A new source element for the sound of the video device itself, or null
  // when that device has no sound of its own.
  virtual GstElement* MakeSharedAudioSource(const UnicodeString& videoDeviceName) const = 0;
};

// Device names with a meaning of their own (letter case ignored).
inline const UnicodeString kNoDevice = QStringLiteral("None");
inline const UnicodeString kDefaultDevice = QStringLiteral("Default");
inline const UnicodeString kShareVideoDevice = QStringLiteral("Share Video Device");

// The hardware that capture components and new encoders open from now on;
// null sets the system's own devices back.
void SetCaptureHardware(std::shared_ptr<const CaptureHardware> hardware);
std::shared_ptr<const CaptureHardware> CurrentCaptureHardware();

}  // namespace vc::platform
