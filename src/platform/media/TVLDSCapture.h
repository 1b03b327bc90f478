#pragma once
#include <QObject>
#include <memory>

#include "platform/core/Text.h"
#include "platform/media/MediaPins.h"
#include "platform/media/TVLDSCaptureDevice.h"

namespace vc::platform {

class MediaPipeline;

// Captures one video device and, optionally, one audio device into its
// picture and sound pins. The devices come from CurrentCaptureHardware().
// Everything here is called on the user-interface thread.
class TVLDSCapture : public QObject {
 public:
  explicit TVLDSCapture(QObject* owner = nullptr);
  ~TVLDSCapture() override;

  TVLDSCaptureDevice& VideoCaptureDevice() { return videoDevice_; }
  TVLDSCaptureDevice& AudioCaptureDevice() { return audioDevice_; }

  // Opens the named devices without capturing yet. Does nothing when already
  // open; stays closed when the video device is "None". Raises EMediaError
  // when a named device is not installed or cannot be opened.
  void Open();
  // Lets go of the devices.
  void Close();
  bool IsOpen() const { return pipeline_ != nullptr; }

  // Start and stop capturing on the open devices; on a closed component they
  // do nothing. Start raises EMediaError when the devices refuse to capture.
  void Start();
  void Stop();
  bool IsCapturing() const { return capturing_; }

  VideoSourcePin& OutputPin() { return video_; }
  AudioSourcePin& AudioOutputPin() { return audio_; }

 private:
  GstElement* MakeAudioSource(const CaptureHardware& hardware) const;
  void HandleError(const UnicodeString& message);

  TVLDSCaptureDevice videoDevice_;
  TVLDSCaptureDevice audioDevice_;
  bool capturing_ = false;
  VideoSourcePin video_;
  AudioSourcePin audio_;
  std::unique_ptr<MediaPipeline> pipeline_;
};

}  // namespace vc::platform
