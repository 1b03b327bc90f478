#pragma once
#include <QString>

namespace vc::test {

// Writes a short Matroska video file (moving test picture, and a tone when
// `withSound`) of about `seconds` seconds, through a real GStreamer pipeline.
// Fails the calling test (returns false) when it cannot be written.
[[nodiscard]] bool WriteTestVideoFile(const QString& path, double seconds, bool withSound = true);

}  // namespace vc::test
