#pragma once
#include <gst/gst.h>

#include <condition_variable>
#include <functional>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

#include "platform/encoder/EncoderConfig.h"

namespace vc::platform {

// Plays the file groups one after the other into a pair of inter channels
// that a long-lived encoding pipeline reads, so that a change of file never
// restarts the stream (while the next file opens, the encoder repeats the last
// picture and hears silence). A group that rolls over hands over to the next
// one; after the last group the first plays again. A group that does not roll
// over ends the playing.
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
  static GstBusSyncReply OnBusMessage(GstBus* bus, GstMessage* message, FileGroupPlayer* self);
  static std::string UriOf(const std::string& path);
  // Changes files on a thread of its own: a player cannot change its state
  // from its own streaming threads.
  void sequence();

  std::vector<std::string> uris_;
  std::vector<bool> rollsOver_;
  std::size_t current_ = 0;
  Listener listener_;
  GstElement* playbin_ = nullptr;

  std::mutex mutex_;
  std::condition_variable changed_;
  bool fileEnded_ = false;
  bool halting_ = false;
  std::thread sequencer_;
};

}  // namespace vc::platform
