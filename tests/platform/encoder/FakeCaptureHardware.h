#pragma once
#include <string>

#include "platform/encoder/CaptureDeviceCatalog.h"

namespace vc::test {

// Stands in for capture cards and microphones, which this machine lacks: a
// camera and a microphone of fixed names (and the default audio input) made
// of GStreamer's live test sources.
class FakeCaptureHardware : public platform::CaptureDeviceCatalog {
 public:
  static constexpr const char* kCamera = "FakeCaptureHardware Camera";
  static constexpr const char* kMicrophone = "FakeCaptureHardware Microphone";

  GstElement* CreateVideoSource(const std::string& name) override {
    if (name != kCamera) return nullptr;
    GstElement* source = gst_element_factory_make("videotestsrc", nullptr);
    // Moving colour bars: busy enough for the encoder to spend about its budget.
    g_object_set(source, "is-live", TRUE, "horizontal-speed", 2, nullptr);
    return source;
  }
  GstElement* CreateAudioSource(const std::string& name) override {
    if (name != kMicrophone && name != kDefaultAudioInput) return nullptr;
    GstElement* source = gst_element_factory_make("audiotestsrc", nullptr);
    g_object_set(source, "is-live", TRUE, nullptr);
    return source;
  }
};

}  // namespace vc::test
