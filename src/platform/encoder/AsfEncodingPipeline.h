#pragma once
#include <gst/gst.h>

#include <functional>
#include <memory>
#include <mutex>
#include <string>

#include "platform/capture/CaptureHardware.h"
#include "platform/encoder/EncoderConfig.h"
#include "platform/encoder/FileGroupPlayer.h"
#include "platform/encoder/PushPacket.h"
#include "platform/encoder/WmvEncodingStage.h"

namespace vc::platform {

// Captures the configuration's sources and encodes them, at the profile's
// size, rate and bit rates, as Windows Media video (WMV8, the closest that
// exists here) and audio in ASF. The ASF header and each data packet go to the
// listener, from GStreamer's threads.
class AsfEncodingPipeline {
 public:
  // Below this the audio encoder refuses to work.
  static constexpr int kMinAudioBitrate = 24000;

  struct Listener {
    std::function<void(Bytes)> header;
    std::function<void(Bytes)> packet;
    std::function<void(const std::string&)> failed;
    std::function<void()> ended;  // the sources have come to an end
  };

  // Builds the graph; raises EOleException when a source is missing. A
  // configuration that plays files shows them to the process through
  // `playout`, which the caller has begun at the first file.
  AsfEncodingPipeline(const EncoderConfig& config, const CaptureHardware& devices, FilePlayout* playout,
                      Listener listener);
  ~AsfEncodingPipeline();
  // Raises EOleException, as the constructor would, when a capture device
  // that the configuration names is missing.
  static void CheckDevices(const EncoderConfig& config, const CaptureHardware& devices);
  AsfEncodingPipeline(const AsfEncodingPipeline&) = delete;
  AsfEncodingPipeline& operator=(const AsfEncodingPipeline&) = delete;

  // Raises EOleException when the sources cannot start.
  void Play();
  // Stops every thread of the graph; no listener call follows.
  void Halt();
  // What the video encoder has done so far; read after Halt().
  WmvVideoEncoder::Figures videoFigures() const;

 private:
  void addVideo(const EncoderConfig& config, const CaptureHardware& devices);
  void addAudio(const EncoderConfig& config, const CaptureHardware& devices);
  void addEncoder(GstElement* encoder, const char* muxPad);
  static GstFlowReturn OnSample(GstElement* sink, AsfEncodingPipeline* self);
  static GstBusSyncReply OnBusMessage(GstBus* bus, GstMessage* message, AsfEncodingPipeline* self);
  void reportFailure(const std::string& text);

  Listener listener_;
  GstElement* pipeline_ = nullptr;
  GstElement* mux_ = nullptr;
  std::unique_ptr<WmvEncodingStage> video_;
  std::unique_ptr<FileGroupPlayer> player_;
  std::mutex errorMutex_;
  std::string firstError_;
};

}  // namespace vc::platform
