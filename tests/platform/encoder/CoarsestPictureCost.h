#pragma once
#include <string>

#include "platform/encoder/EncoderConfig.h"

namespace vc::test {

// What one picture costs in WMV8 at the coarsest quantizer, in bits: the
// pictures of a finite GStreamer source (launch text, e.g. "filesrc ... !
// decodebin") brought to the profile's picture size and rate, and each one
// encoded by libavcodec itself at quantizer 31; the median over the pictures
// (a rate conversion repeats some pictures, and a repeat costs next to nothing).
// Raises std::runtime_error when it cannot be measured.
double CoarsestPictureBits(const std::string& source, const platform::EncodingProfile& profile);

// The launch text of a source that decodes the file at `path`.
std::string FileSource(const std::string& path);

}  // namespace vc::test
