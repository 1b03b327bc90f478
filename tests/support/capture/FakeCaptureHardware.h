#pragma once
#include <QString>
#include <memory>
#include <vector>

#include "platform/capture/CaptureHardware.h"

namespace vc::test {

// Stands in for capture cards and microphones, which these machines do not
// have: every device it lists is a live GStreamer test source.
class FakeCaptureHardware : public vc::platform::CaptureHardware {
 public:
  struct VideoDevice {
    QString name;
    QString pattern = QStringLiteral("red");  // a videotestsrc pattern
    bool hasOwnSound = false;
    int horizontalSpeed = 0;  // moving pictures keep an encoder busy
    int framesPerSecond = 15;
  };

  static constexpr int kWidth = 320;
  static constexpr int kHeight = 240;

  // The devices of a studio: a camera with moving colour bars and a
  // microphone, which is also the default audio input.
  static constexpr const char* kCamera = "FakeCaptureHardware Camera";
  static constexpr const char* kMicrophone = "FakeCaptureHardware Microphone";
  static std::shared_ptr<FakeCaptureHardware> Studio();

  void AddVideoDevice(const VideoDevice& device) { videoDevices_.push_back(device); }
  void AddAudioDevice(const QString& name) { audioDevices_.push_back(name); }

  // "Default" gives the first device of its kind.
  GstElement* MakeVideoSource(const QString& deviceName) const override;
  GstElement* MakeAudioSource(const QString& deviceName) const override;
  GstElement* MakeSharedAudioSource(const QString& videoDeviceName) const override;

 private:
  const VideoDevice* FindVideo(const QString& deviceName) const;

  std::vector<VideoDevice> videoDevices_;
  std::vector<QString> audioDevices_;
};

}  // namespace vc::test
