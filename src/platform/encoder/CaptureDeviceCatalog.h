#pragma once
#include <gst/gst.h>

#include <memory>
#include <string>

namespace vc::platform {

// Finds capture devices by the names that the device lists show and makes
// their GStreamer source elements. The system's own catalog asks the device
// monitor (V4L2 video, sound-server audio); a machine without hardware can be
// given another one.
class CaptureDeviceCatalog {
 public:
  static constexpr const char* kDefaultAudioInput = "Default_Audio_Device";

  virtual ~CaptureDeviceCatalog() = default;
  // A new floating element, or nullptr when no device of that name is present.
  virtual GstElement* CreateVideoSource(const std::string& name) = 0;
  virtual GstElement* CreateAudioSource(const std::string& name) = 0;
};

// The catalog that new encoders use; the system's own unless replaced.
std::shared_ptr<CaptureDeviceCatalog> CurrentCaptureDeviceCatalog();
// Replaces it; nullptr puts the system's own back.
void UseCaptureDeviceCatalog(std::shared_ptr<CaptureDeviceCatalog> catalog);

}  // namespace vc::platform
