#pragma once
#include <memory>

#include "platform/encoder/IWMEncoder2.h"

namespace vc::platform {

// Creates encoder objects.
class CoWMEncoder {
 public:
  // A new encoder object; raises EOleException when the media framework or
  // one of the elements the encoder needs is not installed, or when there is
  // no Qt application to report through.
  static std::unique_ptr<IWMEncoder2> Create();
};

}  // namespace vc::platform
