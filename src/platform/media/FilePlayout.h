#pragma once
// Files that one component decodes and plays at the clock's pace (the
// encoder's file list), shown to the rest of the process: another component
// that plays the same file (the preview's player) watches the pictures and
// sound already decoded instead of decoding the file a second time.
#include <QString>
#include <functional>
#include <memory>
#include <mutex>
#include <vector>

#include <gst/gst.h>

#include "platform/media/MediaPins.h"

namespace vc::platform {

class FileWatch;

// The producing side. Made, fed and destroyed by its owner; the taps run on
// the owner's streaming threads, after the media has been paced.
class FilePlayout {
 public:
  FilePlayout();
  // Watchers still bound are told that the playout is lost.
  ~FilePlayout();
  FilePlayout(const FilePlayout&) = delete;
  FilePlayout& operator=(const FilePlayout&) = delete;

  // The file whose media begins at `streamStart` (stream time of the tapped pads).
  void Begin(const QString& path, GstClockTime streamStart);
  // Hands the pictures (raw video) or sound (raw 16-bit audio) that pass
  // `pad` to the watchers of the file they belong to.
  void TapPictures(GstPad* pad);
  void TapSound(GstPad* pad);

 private:
  friend class FileWatch;
  struct Entry {
    unsigned id;
    QString path;
    GstClockTime start;
  };
  struct Converters;

  // Media passing a tap: the buffer (null for an event), the entry it belongs
  // to, and whether a watch of that entry takes its kind.
  struct Passing {
    GstBuffer* buffer = nullptr;
    unsigned entry = 0;
    bool watched = false;
  };
  Passing Pass(GstPadProbeInfo* info, bool pictures);
  static GstPadProbeReturn OnPicture(GstPad* pad, GstPadProbeInfo* info, gpointer self);
  static GstPadProbeReturn OnSound(GstPad* pad, GstPadProbeInfo* info, gpointer self);
  // The entry that media stamped `stamp` belongs to; 0 when none.
  unsigned EntryAt(GstClockTime stamp) const;
  // The entry shown now: the last that media has reached, else the first.
  const Entry* Current() const;
  void Reached(unsigned entry, GstClockTime stamp);
  void EndOfStream();
  void Deliver(unsigned entry, const VideoFrame* picture, const AudioPacket* sound);

  mutable std::mutex mutex_;
  std::vector<Entry> entries_;
  unsigned nextId_ = 1;
  unsigned reached_ = 0;
  std::vector<FileWatch*> watches_;
  std::unique_ptr<Converters> converters_;
};

// The watching side: binds to the playout that shows `path` now. Lives on
// the user-interface thread; the pins are fed on the playout's threads.
class FileWatch {
 public:
  struct Events {
    // The file's media has all been shown. On a streaming thread.
    std::function<void()> ended;
    // The playout went away `position` into the file. On the thread that destroyed it.
    std::function<void(GstClockTime position)> lost;
  };

  // Whether a playout shows `path` now and its media has begun to pass: a
  // file that a playout is only about to show may yet prove unplayable.
  static bool Plays(const QString& path);
  // Null when no playout shows `path` now.
  static std::unique_ptr<FileWatch> Start(const QString& path, VideoSourcePin& pictures, AudioSourcePin& sound,
                                          Events events);
  ~FileWatch();
  FileWatch(const FileWatch&) = delete;
  FileWatch& operator=(const FileWatch&) = delete;

 private:
  friend class FilePlayout;
  FileWatch(FilePlayout& playout, unsigned entry, GstClockTime start, VideoSourcePin& pictures,
            AudioSourcePin& sound, Events events);

  FilePlayout* playout_;  // null once lost; guarded by the board's lock
  unsigned entry_;
  GstClockTime start_;
  GstClockTime position_ = 0;
  bool ended_ = false;
  VideoSourcePin& pictures_;
  AudioSourcePin& sound_;
  Events events_;
};

}  // namespace vc::platform
