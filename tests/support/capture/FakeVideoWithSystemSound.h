#pragma once
#include "platform/capture/SystemCaptureHardware.h"
#include "support/capture/FakeCaptureHardware.h"

namespace vc::test {

// Fake video devices beside the machine's real sound devices: what a real
// audio capture device needs where no camera or capture card exists.
class FakeVideoWithSystemSound : public FakeCaptureHardware {
 public:
  QStringList AudioDeviceNames() const override { return system_.AudioDeviceNames(); }
  GstElement* MakeAudioSource(const QString& name) const override { return system_.MakeAudioSource(name); }
  std::unique_ptr<vc::platform::CaptureInputs> OpenAudioInputs(const QString& name) const override {
    return system_.OpenAudioInputs(name);
  }

 private:
  vc::platform::SystemCaptureHardware system_;
};

}  // namespace vc::test
