#pragma once
#include <gst/gst.h>

#include <atomic>
#include <functional>
#include <string>
#include <vector>

#include "platform/encoder/EncoderConfig.h"

namespace vc::platform {

// Plays the file groups one after the other into a pair of inter channels
// that a long-lived encoding pipeline reads, so that a change of file never
// restarts the stream. A group that rolls over hands over to the next one;
// after the last group the first plays again. A group that does not roll over
// ends the playing.
class FileGroupPlayer {
 public:
  struct Listener {
    std::function<void(const std::string&)> failed;  // from GStreamer threads
    std::function<void()> ended;
  };

  FileGroupPlayer(const EncoderConfig& config, const std::string& channel, Listener listener);
  ~FileGroupPlayer();
  FileGroupPlayer(const FileGroupPlayer&) = delete;
  FileGroupPlayer& operator=(const FileGroupPlayer&) = delete;

  void Play();
  void Halt();

 private:
  static void OnAboutToFinish(GstElement* playbin, FileGroupPlayer* self);
  static GstBusSyncReply OnBusMessage(GstBus* bus, GstMessage* message, FileGroupPlayer* self);
  static std::string UriOf(const std::string& path);

  std::vector<std::string> uris_;
  std::vector<bool> rollsOver_;
  std::atomic<std::size_t> current_{0};
  Listener listener_;
  GstElement* playbin_ = nullptr;
};

}  // namespace vc::platform
