#pragma once
#include <QObject>
#include <atomic>
#include <memory>
#include <mutex>

#include <gst/gst.h>

#include "platform/core/Text.h"
#include "platform/media/MediaPins.h"

namespace vc::platform {

class MediaPipeline;

// Plays the sound that reaches its input pin on the system's default audio
// output. Without an output device it takes the sound and plays it nowhere.
// The output starts when the first sound arrives, not before: a program that
// only links it pays nothing for it. Finding and opening the output device
// takes a while, so that happens on the media worker.
class TALAudioOut : public QObject {
 public:
  explicit TALAudioOut(QObject* owner = nullptr);
  ~TALAudioOut() override;

  AudioSinkPin& InputPin() { return input_; }

  // Whether sound reaches an output device; false when none was found.
  bool HasOutputDevice() const { return !outputName_.isEmpty() && outputName_ != QLatin1String("fakesink"); }
  // The GStreamer element that plays the sound ("pulsesink", "alsasink" ...),
  // empty before the first sound and when the output could not be started.
  UnicodeString OutputName() const { return outputName_; }

 private:
  // How the media worker reaches this object: through the owner, until the
  // destructor cuts it under the lock.
  struct Link {
    std::mutex mutex;
    TALAudioOut* owner = nullptr;
  };
  void StartOutput();
  static std::shared_ptr<MediaPipeline> MakeOutput(const std::shared_ptr<Link>& link);
  void Adopt(std::shared_ptr<MediaPipeline> pipeline);
  void Play(const AudioPacket& packet);

  std::shared_ptr<Link> link_ = std::make_shared<Link>();
  std::shared_ptr<MediaPipeline> pipeline_;
  // The pipeline's input; null while sound goes nowhere. Read by the source's
  // streaming thread.
  std::atomic<GstElement*> source_ = nullptr;
  std::atomic<bool> starting_ = false;
  UnicodeString outputName_;
  AudioSinkPin input_;
};

}  // namespace vc::platform
