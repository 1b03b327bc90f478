#pragma once
// Pins link media components: a source pin hands what its component produces
// to every sink pin linked to it; a sink pin has at most one source.
//
// Link, Unlink and the pins' lifetimes belong to the user-interface thread.
// Deliver runs on the producing component's streaming thread, under the
// source pin's lock, so once Unlink has returned no payload reaches that sink
// any more. Receivers must therefore be quick and never block.
#include <QByteArray>
#include <QImage>
#include <algorithm>
#include <functional>
#include <mutex>
#include <vector>

namespace vc::platform {

template <class Payload>
class SinkPin;

template <class Payload>
class SourcePin {
 public:
  SourcePin() = default;
  SourcePin(const SourcePin&) = delete;
  SourcePin& operator=(const SourcePin&) = delete;
  ~SourcePin() {
    std::lock_guard lock(mutex_);
    for (SinkPin<Payload>* sink : sinks_) sink->source_ = nullptr;
  }

  bool IsLinked() const {
    std::lock_guard lock(mutex_);
    return !sinks_.empty();
  }

  void Deliver(const Payload& payload) const {
    std::lock_guard lock(mutex_);
    for (SinkPin<Payload>* sink : sinks_) sink->receiver_(payload);
  }

 private:
  friend class SinkPin<Payload>;

  void Attach(SinkPin<Payload>* sink) {
    std::lock_guard lock(mutex_);
    sinks_.push_back(sink);
  }
  void Detach(SinkPin<Payload>* sink) {
    std::lock_guard lock(mutex_);
    sinks_.erase(std::remove(sinks_.begin(), sinks_.end(), sink), sinks_.end());
  }

  mutable std::mutex mutex_;
  std::vector<SinkPin<Payload>*> sinks_;
};

template <class Payload>
class SinkPin {
 public:
  using Receiver = std::function<void(const Payload&)>;

  explicit SinkPin(Receiver receiver) : receiver_(std::move(receiver)) {}
  SinkPin(const SinkPin&) = delete;
  SinkPin& operator=(const SinkPin&) = delete;
  ~SinkPin() { Unlink(); }

  // Replaces the current link, if any.
  void Link(SourcePin<Payload>& source) {
    if (source_ == &source) return;
    Unlink();
    source.Attach(this);
    source_ = &source;
  }

  void Unlink() {
    if (source_ == nullptr) return;
    source_->Detach(this);
    source_ = nullptr;
  }

  SourcePin<Payload>* Source() const { return source_; }
  bool IsLinked() const { return source_ != nullptr; }

 private:
  friend class SourcePin<Payload>;

  Receiver receiver_;
  SourcePin<Payload>* source_ = nullptr;
};

// Pictures travel as 32-bit RGB images.
using VideoFrame = QImage;

// Sound travels in one fixed format, so a sink never renegotiates when it is
// linked to another source: interleaved signed 16-bit little-endian samples.
struct AudioPacket {
  static constexpr int kRate = 48000;
  static constexpr int kChannels = 2;
  QByteArray samples;
};

using VideoSourcePin = SourcePin<VideoFrame>;
using VideoSinkPin = SinkPin<VideoFrame>;
using AudioSourcePin = SourcePin<AudioPacket>;
using AudioSinkPin = SinkPin<AudioPacket>;

}  // namespace vc::platform
