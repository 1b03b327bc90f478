#pragma once
#include <gst/gst.h>

#include <condition_variable>
#include <deque>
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
// the sources hand the media on at the pace of the clock. A file ends where
// its sound ends, or where it has none, where its own pictures end: a picture
// that the change of picture rate stretches past that point is cut short
// there, so that no file brings silence into the stream. A group that rolls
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
  // A picture of the current file, stamped on the stream's clock, that waits
  // until it is known to lie within the file.
  struct Picture {
    GstBuffer* buffer;
    GstClockTime start;
    GstClockTime duration;
    GstClockTime end() const { return start + duration; }
  };

  // One kind of media on its way into the encoding pipeline.
  struct Feed {
    GstElement* bin = nullptr;
    GstElement* source = nullptr;
    GstCaps* caps = nullptr;
    GstClockTime position = 0;  // stream time up to which it has media
    bool inFile = false;        // the current file has media of this kind
    bool placed = false;        // the current file's first buffer has gone
    GstBuffer* lastPicture = nullptr;
    std::deque<Picture> waiting;  // pictures not yet handed on
    GstClockTime ownEnd = 0;      // where the file's pictures end before the change of rate
  };

  // How far the current file's pictures may go: up to `until`, and when
  // `final`, no further.
  struct Reach {
    GstClockTime until;
    bool final;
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
  GstElement* makeSink(Feed& feed, GCallback onSample, GCallback onEnd);
  static GstPadProbeReturn OnOwnPicture(GstPad* pad, GstPadProbeInfo* info, gpointer self);
  static GstFlowReturn OnVideoSample(GstElement* sink, FileGroupPlayer* self);
  static GstFlowReturn OnAudioSample(GstElement* sink, FileGroupPlayer* self);
  static void OnVideoEnd(GstElement* sink, FileGroupPlayer* self);
  static void OnAudioEnd(GstElement* sink, FileGroupPlayer* self);
  // The next decoded buffer, null at the end, and where it starts on the
  // stream's clock: at `unstamped` when it has no stamp.
  GstBuffer* pull(GstElement* sink, GstClockTime unstamped, GstClockTime& start) const;
  GstFlowReturn takePicture(GstElement* sink);
  GstFlowReturn takeSound(GstElement* sink);
  bool soundInFile() const { return audio_ && audio_->inFile; }
  // Under mutex_.
  Reach picturesReach() const;
  Reach picturesReachNow();
  // Hands on the waiting pictures that lie within `reach`.
  GstFlowReturn handOnPictures(Reach reach);
  // Once the file's pictures have ended, the sound's thread carries them on.
  GstFlowReturn carryPictures(Reach reach);
  static void DropWaiting(Feed& feed);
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
  // Guarded by mutex_: how far the current file's sound has been handed on,
  // whether any of it has, whether it has ended, and whether its pictures have.
  GstClockTime soundReached_ = 0;
  bool soundHeard_ = false;
  bool soundEnded_ = false;
  bool picturesEnded_ = false;
  GstBus* bus_ = nullptr;  // of the file that plays
  std::condition_variable halted_;
  bool halting_ = false;
  std::thread sequencer_;
};

}  // namespace vc::platform
