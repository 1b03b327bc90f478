/*
 * Builds live GStreamer test sources for the fake devices registered with AddVideoDevice and
 * AddAudioDevice. Devices are looked up by exact name, or by the default device name (compared
 * without case), which picks the first registered device of its kind. Unknown names and empty
 * lists give nullptr.
 */
#include "support/media/FakeCaptureHardware.h"

#include <algorithm>

#include "platform/media/GstRuntime.h"

namespace vc::test {
namespace {
bool IsDefault(const QString& deviceName) {
  return deviceName.compare(vc::platform::kDefaultDevice, Qt::CaseInsensitive) == 0;
}

// Every fake sound, whether from an audio device or a card's own, is the same live sine.
GstElement* MakeSound() { return vc::platform::gst::MakeBin(QStringLiteral("audiotestsrc is-live=true wave=sine")); }
}  // namespace

// The returned pointer points into videoDevices_, so a later AddVideoDevice can invalidate it.
const FakeCaptureHardware::VideoDevice* FakeCaptureHardware::FindVideo(const QString& deviceName) const {
  // With no devices even the default name finds nothing.
  if (videoDevices_.empty()) return nullptr;
  if (IsDefault(deviceName)) return &videoDevices_.front();
  const auto found = std::find_if(videoDevices_.begin(), videoDevices_.end(),
                                  [&](const VideoDevice& device) { return device.name == deviceName; });
  return found != videoDevices_.end() ? &*found : nullptr;
}

GstElement* FakeCaptureHardware::MakeVideoSource(const QString& deviceName) const {
  const VideoDevice* device = FindVideo(deviceName);
  if (device == nullptr) return nullptr;
  // Every card gives 320x240 at 15 frames per second; only the pattern differs.
  return vc::platform::gst::MakeBin(
      QStringLiteral("videotestsrc is-live=true pattern=%1 ! capsfilter caps=video/x-raw,width=%2,height=%3,framerate=15/1")
          .arg(device->pattern)
          .arg(kWidth)
          .arg(kHeight));
}

GstElement* FakeCaptureHardware::MakeAudioSource(const QString& deviceName) const {
  // The default audio device counts as installed as soon as any audio device has been added.
  const bool installed = IsDefault(deviceName) ? !audioDevices_.empty()
                                               : std::find(audioDevices_.begin(), audioDevices_.end(), deviceName) !=
                                                     audioDevices_.end();
  return installed ? MakeSound() : nullptr;
}

GstElement* FakeCaptureHardware::MakeSharedAudioSource(const QString& videoDeviceName) const {
  const VideoDevice* device = FindVideo(videoDeviceName);
  // Only cards added with hasOwnSound give sound; others give nullptr.
  return device != nullptr && device->hasOwnSound ? MakeSound() : nullptr;
}

}  // namespace vc::test
