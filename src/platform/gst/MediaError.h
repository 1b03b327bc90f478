#pragma once
#include <stdexcept>

#include "platform/core/Text.h"

namespace vc::platform {

// A media component could not do what it was asked (missing file, unknown
// device, a pipeline that failed); the message says what and why.
class EMediaError : public std::runtime_error {
 public:
  explicit EMediaError(const UnicodeString& message) : std::runtime_error(message.toStdString()) {}
  UnicodeString Message() const { return UnicodeString::fromStdString(what()); }
};

}  // namespace vc::platform
