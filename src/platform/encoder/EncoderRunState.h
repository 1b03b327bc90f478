#pragma once
#include <cstdint>

namespace vc::platform {

// The encoder's run state as its callers read it.
enum EncoderRunState : std::int32_t {
  kEncoderStarting = 1,
  kEncoderRunning = 2,
  kEncoderStopping = 4,
  kEncoderStopped = 5,
};

}  // namespace vc::platform
