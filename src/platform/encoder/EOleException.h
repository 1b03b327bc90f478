#pragma once
#include <string>

#include "platform/component/Exception.h"

namespace vc::platform {

// A failure of the encoder automation object; the message is the error
// description it reports, meant for the operator. The error log names the
// class as the class library names failed automation calls.
class EOleException : public Exception {
 public:
  explicit EOleException(const std::string& description) : Exception(UnicodeString::fromStdString(description)) {}
  UnicodeString ClassName() const override { return QStringLiteral("EOleException"); }
};

}  // namespace vc::platform
