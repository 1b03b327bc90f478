#include "support/capture/FakeCaptureHardware.h"

#include <algorithm>

#include "platform/gst/GstRuntime.h"

namespace vc::test {
namespace {
bool IsDefault(const QString& deviceName) {
  return deviceName.compare(vc::platform::kDefaultDevice, Qt::CaseInsensitive) == 0;
}

GstElement* MakeSound() { return vc::platform::gst::MakeBin(QStringLiteral("audiotestsrc is-live=true wave=sine")); }
}  // namespace

const FakeCaptureHardware::VideoDevice* FakeCaptureHardware::FindVideo(const QString& deviceName) const {
  if (videoDevices_.empty()) return nullptr;
  if (IsDefault(deviceName)) return &videoDevices_.front();
  const auto found = std::find_if(videoDevices_.begin(), videoDevices_.end(),
                                  [&](const VideoDevice& device) { return device.name == deviceName; });
  return found != videoDevices_.end() ? &*found : nullptr;
}

std::shared_ptr<FakeCaptureHardware> FakeCaptureHardware::Studio() {
  auto hardware = std::make_shared<FakeCaptureHardware>();
  hardware->AddVideoDevice({QString::fromLatin1(kCamera), QStringLiteral("smpte"), false, 2, 30});
  hardware->AddAudioDevice(QString::fromLatin1(kMicrophone));
  return hardware;
}

GstElement* FakeCaptureHardware::MakeVideoSource(const QString& deviceName) const {
  const VideoDevice* device = FindVideo(deviceName);
  if (device == nullptr) return nullptr;
  return vc::platform::gst::MakeBin(
      QStringLiteral("videotestsrc is-live=true pattern=%1 horizontal-speed=%2"
                     " ! capsfilter caps=video/x-raw,width=%3,height=%4,framerate=%5/1")
          .arg(device->pattern)
          .arg(device->horizontalSpeed)
          .arg(kWidth)
          .arg(kHeight)
          .arg(device->framesPerSecond));
}

GstElement* FakeCaptureHardware::MakeAudioSource(const QString& deviceName) const {
  const bool installed = IsDefault(deviceName) ? !audioDevices_.empty()
                                               : std::find(audioDevices_.begin(), audioDevices_.end(), deviceName) !=
                                                     audioDevices_.end();
  return installed ? MakeSound() : nullptr;
}

GstElement* FakeCaptureHardware::MakeSharedAudioSource(const QString& videoDeviceName) const {
  const VideoDevice* device = FindVideo(videoDeviceName);
  return device != nullptr && device->hasOwnSound ? MakeSound() : nullptr;
}

}  // namespace vc::test
