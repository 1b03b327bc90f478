#pragma once
#include <gst/gst.h>

#include <cstddef>
#include <string>
#include <vector>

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
  std::vector<double> videoTimes;           // presentation time of each encoded picture, in seconds
  std::vector<std::size_t> videoSizes;      // and its size in bytes
  std::vector<bool> videoKeys;              // and whether it is a key picture
  std::vector<double> decodedFrameTimes;    // presentation time of each decoded picture
  std::string error;
};

AsfFacts ProbeAsf(const std::string& path);

// The video payload rate over each `window` seconds long stretch that starts a
// whole number of `step`s after `from` and ends before the last picture.
std::vector<double> VideoKbpsPerWindow(const AsfFacts& facts, double from, double window, double step);

// The longest time between two of the times that follow each other (for
// pictures: how long the picture stands still), in seconds.
double LongestGap(std::vector<double> times);

// Runs a pipeline to its end; the error text, or empty.
std::string RunPipelineToEnd(GstElement* pipeline);

// Writes a small Ogg file (Theora video, Vorbis audio) of the given length.
void MakeMediaFile(const std::string& path, double seconds, int pattern);

}  // namespace vc::test
