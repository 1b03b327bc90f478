#pragma once
#include <cstdint>

#include "platform/core/Text.h"
#include "platform/encoder/EOleException.h"
#include "platform/encoder/EncoderRunState.h"

namespace vc::platform {

// The encoder object that the console drives: it captures the sources that a
// configuration document names, encodes them and pushes the stream to the
// document's publishing point. Every operation raises EOleException on failure.
// Used from the user-interface thread only; the engine's threads stay inside
// and reach the object through the Qt event loop.
class IWMEncoder2 {
 public:
  virtual ~IWMEncoder2() = default;  // a running encoder is released without a stop

  // Takes sources, profile and publishing target from the document at `path`.
  // A document that cannot be streamed raises here, before anything starts.
  virtual void Load(const UnicodeString& path) = 0;
  // Starts capturing and pushing: the run state reads 1 until the server has
  // taken the push, then 2 while data flows.
  virtual void Start() = 0;
  // Ends the push (state 4, then 5).
  virtual void Stop() = 0;
  // Called when the run state reads stopped: lets go of what the stopped run
  // still holds. Always succeeds.
  virtual void Reset() = 0;
  // 1 starting, 2 running, 4 stopping, 5 stopped. Never blocks.
  virtual std::int32_t RunState() const = 0;
  // Why the last run stopped by itself (server refused, connection lost,
  // source failed); empty when it did not.
  virtual UnicodeString ErrorDescription() const = 0;
};

}  // namespace vc::platform
