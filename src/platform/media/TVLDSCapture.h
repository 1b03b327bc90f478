#pragma once
#include <QObject>
#include <memory>

#include "platform/core/Text.h"
#include "platform/media/MediaPins.h"
#include "platform/media/TDSSwitches.h"
#include "platform/media/TVLDSCaptureDevice.h"
#include "platform/media/TVLDSTVTuner.h"

namespace vc::platform {

class MediaPipeline;

// Captures one video device and, optionally, one audio device into its
// picture and sound pins, with the devices' inputs and tuner. The devices
// come from CurrentCaptureHardware(). Everything here is called on the
// user-interface thread.
class TVLDSCapture : public QObject {
 public:
  explicit TVLDSCapture(QObject* owner = nullptr);
  ~TVLDSCapture() override;

  TVLDSCaptureDevice& VideoCaptureDevice() { return videoDevice_; }
  TVLDSCaptureDevice& AudioCaptureDevice() { return audioDevice_; }

  // Opens the named devices without capturing yet. Does nothing when already
  // open; stays closed when the video device is "None" or the devices cannot
  // be used (the reason is kept for Start).
  void Open();
  // Lets go of the devices.
  void Close();
  bool IsOpen() const { return pipeline_ != nullptr; }

  // Start and stop capturing on the open devices; on a closed component they
  // do nothing, except that Start raises EMediaError with the reason when the
  // last Open could not use the devices, and when the devices refuse to capture.
  void Start();
  void Stop();
  bool IsCapturing() const { return capturing_; }

  TDSSwitches& VideoSources() { return videoSources_; }
  TDSSwitches& AudioSources() { return audioSources_; }
  TVLDSTVTuner& TVTuner() { return tuner_; }

  VideoSourcePin& OutputPin() { return video_; }
  AudioSourcePin& AudioOutputPin() { return audio_; }

 private:
  void OpenDevices();
  GstElement* MakeAudioSource(const CaptureHardware& hardware) const;
  std::unique_ptr<CaptureInputs> OpenAudioInputs(const CaptureHardware& hardware) const;
  CaptureInputs& OpenedInputs(const std::unique_ptr<CaptureInputs>& inputs);
  void HandleError(const UnicodeString& message);

  TVLDSCaptureDevice videoDevice_{CaptureDeviceKind::Video};
  TVLDSCaptureDevice audioDevice_{CaptureDeviceKind::Audio};
  bool capturing_ = false;
  UnicodeString openFailure_;
  VideoSourcePin video_;
  AudioSourcePin audio_;
  std::unique_ptr<MediaPipeline> pipeline_;
  std::unique_ptr<CaptureInputs> videoInputs_;
  std::unique_ptr<CaptureInputs> audioInputs_;
  std::unique_ptr<CaptureTuner> tunerDevice_;
  TDSSwitches videoSources_{[this]() -> CaptureInputs& { return OpenedInputs(videoInputs_); }};
  TDSSwitches audioSources_{[this]() -> CaptureInputs& { return OpenedInputs(audioInputs_); }};
  TVLDSTVTuner tuner_{[this] { Open(); }};
};

}  // namespace vc::platform
