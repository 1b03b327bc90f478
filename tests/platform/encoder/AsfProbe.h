#pragma once
#include <gst/gst.h>

#include <string>

namespace vc::test {

// What GStreamer's own ASF demuxer and decoders make of a file.
struct AsfFacts {
  int width = 0;
  int height = 0;
  int decodedFrames = 0;
  int decodedAudioBuffers = 0;
  double videoKbps = 0;  // encoded bytes over the stream's time span
  double audioKbps = 0;
  double seconds = 0;
  std::string error;
};

AsfFacts ProbeAsf(const std::string& path);

// Runs a pipeline to its end; the error text, or empty.
std::string RunPipelineToEnd(GstElement* pipeline);

// Writes a small Ogg file (Theora video, Vorbis audio) of the given length.
void MakeMediaFile(const std::string& path, double seconds, int pattern);

}  // namespace vc::test
