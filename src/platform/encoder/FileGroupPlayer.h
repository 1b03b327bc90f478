#pragma once
#include <gst/gst.h>

#include <condition_variable>
#include <functional>
#include <mutex>
#include <optional>
#include <string>
#include <thread>
#include <vector>

#include "platform/encoder/EncoderConfig.h"
#include "platform/media/FilePlayout.h"

namespace vc::platform {

// Plays the file groups one after the other into sources that a long-lived
// encoding pipeline reads. The files are decoded ahead of the clock, each
// restamped to begin where the previous one ended, so the next file is ready
// before the current one has been heard and the stream runs on without a gap;
// the sources hand the media on at the pace of the clock. A group that rolls
// over hands over to the next one; after the last group the first plays
// again. A group that does not roll over ends the sources' streams. What the
// sources hand on is shown to the process through a playout, so that a
// preview of the same file needs no decoding of its own.
class FileGroupPlayer {
 public:
  struct Listener {
    std::function<void(const std::string&)> failed;  // from GStreamer threads
  };

  // `playout`, begun at the first file by the caller, outlives the player.
  FileGroupPlayer(const EncoderConfig& config, FilePlayout& playout, Listener listener);
  ~FileGroupPlayer();
  FileGroupPlayer(const FileGroupPlayer&) = delete;
  FileGroupPlayer& operator=(const FileGroupPlayer&) = delete;

  // The source of the files' pictures or sound for the encoding pipeline to
  // take in, or null where the groups play none.
  GstElement* VideoSource() const { return video_ ? video_->bin : nullptr; }
  GstElement* AudioSource() const { return audio_ ? audio_->bin : nullptr; }

  // Call once the sources run.
  void Play();
  void Halt();

 private:
  // One kind of media on its way into the encoding pipeline.
  struct Feed {
    GstElement* bin = nullptr;
    GstElement* source = nullptr;
    GstCaps* caps = nullptr;
    GstClockTime position = 0;  // stream time up to which it has media
    bool inFile = false;        // the current file has media of this kind
    bool placed = false;        // the current file's first buffer has gone
    GstBuffer* lastPicture = nullptr;
  };

  Feed makeFeed(const std::string& caps, void (FilePlayout::*tap)(GstPad*));
  void releaseFeed(Feed& feed);
  // Changes files on a thread of its own: a pipeline cannot change its state
  // from its own streaming threads.
  void sequence();
  // Plays one file through; false when the playing must stop.
  bool playFile(const std::string& uri);
  GstElement* openFile(const std::string& uri);
  static void OnElementAdded(GstBin* decoder, GstBin* bin, GstElement* element);
  static void OnPadAdded(GstElement* decoder, GstPad* pad, FileGroupPlayer* self);
  GstElement* branchFor(const std::string& media);
  GstElement* makeSink(Feed& feed, GCallback onSample);
  static GstFlowReturn OnVideoSample(GstElement* sink, FileGroupPlayer* self);
  static GstFlowReturn OnAudioSample(GstElement* sink, FileGroupPlayer* self);
  GstFlowReturn take(Feed& feed, Feed* other, GstElement* sink);
  // Brings the feed up to `until` with silence or the last picture.
  GstFlowReturn fill(Feed& feed, GstClockTime until);
  GstBuffer* filler(Feed& feed, GstClockTime duration);
  // Stamps the buffer and hands it on once the feed has room.
  GstFlowReturn push(Feed& feed, GstBuffer* buffer, GstClockTime start, GstClockTime duration);
  void endFile();
  GstClockTime frameInterval() const;
  gsize bytesPerSoundFrame() const;
  // Returns once the sources have handed on all they hold, or at a halt.
  void waitForPlayedOut();
  void reportFailure(const std::string& text);

  std::vector<std::string> paths_;
  std::vector<std::string> uris_;
  std::vector<bool> rollsOver_;
  Listener listener_;
  EncodingProfile profile_;
  FilePlayout& playout_;
  std::optional<Feed> video_;
  std::optional<Feed> audio_;
  GstClockTime fileStart_ = 0;  // stream time at which the current file begins

  std::mutex mutex_;
  GstBus* bus_ = nullptr;  // of the file that plays
  std::condition_variable halted_;
  bool halting_ = false;
  std::thread sequencer_;
};

}  // namespace vc::platform
