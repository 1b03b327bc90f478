#pragma once
#include <string>

#include "platform/encoder/EncoderConfig.h"

namespace vc::platform {

// Reads an encoder configuration document. Raises EOleException, naming what is
// wrong, for a document that cannot be streamed: not XML, no source group, an
// unknown scheme, a missing file, a bad profile or publishing target.
EncoderConfig ReadEncoderConfig(const std::string& path);

}  // namespace vc::platform
