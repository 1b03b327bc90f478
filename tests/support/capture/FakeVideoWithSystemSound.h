#pragma once
#include "platform/capture/SystemCaptureHardware.h"
#include "support/capture/FakeCaptureHardware.h"

namespace vc::test {

// Fake video devices beside the machine's real sound devices: what a real
// audio capture device needs where no camera or capture card exists. A fake
// card's own sound is found among the real ones as the system finds a real
// card's, by the card's place in the kernel's device tree.
class FakeVideoWithSystemSound : public FakeCaptureHardware {
 public:
  QStringList AudioDeviceNames() const override { return system_.AudioDeviceNames(); }
  GstElement* MakeAudioSource(const QString& name) const override { return system_.MakeAudioSource(name); }
  GstElement* MakeSharedAudioSource(const QString& videoDeviceName) const override {
    const VideoDevice* card = FindVideo(videoDeviceName);
    return card != nullptr ? system_.MakeSoundSourceOf(card->sysfsPath) : nullptr;
  }
  std::unique_ptr<vc::platform::CaptureInputs> OpenAudioInputs(const QString& name) const override {
    return system_.OpenAudioInputs(name);
  }

 private:
  vc::platform::SystemCaptureHardware system_;
};

}  // namespace vc::test
