#pragma once
#include <mutex>

#include "platform/media/MediaPins.h"

namespace vc::test {

// A sink pin that counts what reaches it and keeps the last payload.
template <class Payload>
class PinProbe {
  // Declared before the pin, so the pin is unlinked before these go.
  mutable std::mutex mutex_;
  int count_ = 0;
  Payload last_;

 public:
  int Count() const {
    std::lock_guard lock(mutex_);
    return count_;
  }
  Payload Last() const {
    std::lock_guard lock(mutex_);
    return last_;
  }

  vc::platform::SinkPin<Payload> pin{[this](const Payload& payload) {
    std::lock_guard lock(mutex_);
    ++count_;
    last_ = payload;
  }};
};

using VideoProbe = PinProbe<vc::platform::VideoFrame>;
using AudioProbe = PinProbe<vc::platform::AudioPacket>;

}  // namespace vc::test
