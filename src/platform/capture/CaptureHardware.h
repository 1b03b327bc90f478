#pragma once
// The capture devices the machine has, by the names the device lists show:
// named devices that give GStreamer source elements, their inputs and their
// tuners. The capture component and the encoder both open their devices
// here, so the whole process sees the system's devices unless something else
// (a stand-in) is set.
#include <QStringList>
#include <memory>

#include <gst/gst.h>

#include "platform/capture/CaptureInputs.h"
#include "platform/capture/CaptureTuner.h"
#include "platform/core/Text.h"

namespace vc::platform {

class CaptureHardware {
 public:
  virtual ~CaptureHardware() = default;

  // The names of the installed devices of each kind, in the system's order.
  virtual QStringList VideoDeviceNames() const = 0;
  virtual QStringList AudioDeviceNames() const = 0;

  // A new source element for the device of that exact name, or null when no
  // such device is installed. The name "Default" asks for the default device.
  virtual GstElement* MakeVideoSource(const UnicodeString& deviceName) const = 0;
  virtual GstElement* MakeAudioSource(const UnicodeString& deviceName) const = 0;

  // A new source element for the sound of the video device itself, or null
  // when that device has no sound of its own.
  virtual GstElement* MakeSharedAudioSource(const UnicodeString& videoDeviceName) const = 0;

  // The inputs of a device, never null: a device that is not installed or
  // offers no choice has none.
  virtual std::unique_ptr<CaptureInputs> OpenVideoInputs(const UnicodeString& deviceName) const = 0;
  virtual std::unique_ptr<CaptureInputs> OpenAudioInputs(const UnicodeString& deviceName) const = 0;

  // The tuner of a video device, or null when it has none.
  virtual std::unique_ptr<CaptureTuner> OpenTuner(const UnicodeString& videoDeviceName) const = 0;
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
