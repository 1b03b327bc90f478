#pragma once
#include "platform/component/Exception.h"
#include "platform/core/Text.h"

namespace vc::console {

// A user name that cannot name the encoder configuration file.
class EEncoderConfigName : public platform::Exception {
 public:
  using Exception::Exception;
  UnicodeString ClassName() const override { return QStringLiteral("EEncoderConfigName"); }
};

// The encoder configuration file: the user name with ".xml" in the program's
// folder, formed anew at each use. A name that is empty, holds a path
// separator or "..", or begins with a dot would write outside the folder or
// a hidden file: it raises EEncoderConfigName instead.
UnicodeString EncoderConfigFilePath(const UnicodeString& userName);

}  // namespace vc::console
