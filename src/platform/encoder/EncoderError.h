#pragma once
#include <stdexcept>
#include <string>

namespace vc::platform {

// Every failure of the encoder object; the message is meant for the operator.
class EncoderError : public std::runtime_error {
 public:
  explicit EncoderError(const std::string& description) : std::runtime_error(description) {}
};

}  // namespace vc::platform
