#pragma once
#include <QString>
#include <vector>

#include "platform/media/CaptureHardware.h"

namespace vc::test {

// Stands in for capture cards, which these machines do not have: every
// device it lists is a live GStreamer test source.
class FakeCaptureHardware : public vc::platform::CaptureHardware {
 public:
  struct VideoDevice {
    QString name;
    QString pattern = QStringLiteral("red");  // a videotestsrc pattern
    bool hasOwnSound = false;
  };

  static constexpr int kWidth = 320;
  static constexpr int kHeight = 240;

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
