#pragma once
#include <QObject>
#include <atomic>
#include <chrono>
#include <functional>
#include <mutex>

#include <gst/gst.h>

#include "platform/core/Text.h"

namespace vc::platform {

// One GStreamer pipeline owned by a media component. Its streaming threads
// stay inside; the end of the stream and errors reach the thread that made
// this object (the user-interface thread) through the Qt event loop. Reports
// of a run that Stop() has ended are dropped, so a late end-of-stream never
// lands on the next file.
class MediaPipeline : public QObject {
 public:
  static constexpr std::chrono::milliseconds kStateTimeout{10000};

  // Takes over the caller's reference to `pipeline` (floating or not).
  explicit MediaPipeline(GstElement* pipeline);
  ~MediaPipeline() override;
  MediaPipeline(const MediaPipeline&) = delete;
  MediaPipeline& operator=(const MediaPipeline&) = delete;

  GstElement* Element() const { return pipeline_; }

  // Brings the pipeline up to `target` (READY, PAUSED or PLAYING) and, with
  // `wait`, waits until it is there; a sink that waits for data which may
  // never come (a live input) calls for no wait. On failure the pipeline is
  // left in NULL state and EMediaError carries the pipeline's own error text.
  enum class Wait { kUntilReached, kNo };
  void Start(GstState target, Wait wait = Wait::kUntilReached);

  // Brings the pipeline down to READY or NULL; never fails.
  void Stop(GstState target);

  std::function<void()> OnEndOfStream;
  std::function<void(const UnicodeString& message)> OnError;

 private:
  // What the bus's threads reach: it leads to this object until the
  // destructor cuts it, under its lock, so no report runs on a destroyed
  // object; the bus frees it after its last call.
  struct BusLink {
    std::mutex mutex;
    MediaPipeline* owner;
  };
  static GstBusSyncReply HandleBusMessage(GstBus* bus, GstMessage* message, gpointer link);
  void Report(GstMessage* message);
  void WaitForState(GstState target);
  UnicodeString FirstError();

  GstElement* pipeline_;
  BusLink* busLink_;
  std::atomic<unsigned> run_{0};
  std::mutex errorMutex_;
  UnicodeString firstError_;
};

}  // namespace vc::platform
