#pragma once
#include <optional>
#include <string>
#include <vector>

namespace vc::test {

// An ASF stream decoded back by GStreamer's own demuxer and decoders: the
// sound as mono samples and each picture's mean colour, on the stream's clock.
struct DecodedStream {
  struct Picture {
    double time = 0;  // seconds
    int u = 0;        // mean chroma
    int v = 0;
  };
  int sampleRate = 0;
  double audioStart = 0;        // stream time of samples[0], seconds
  std::vector<float> samples;   // full scale is 1
  std::vector<Picture> pictures;
  std::string error;

  double soundEnd() const { return sampleRate ? audioStart + static_cast<double>(samples.size()) / sampleRate : 0; }
};

DecodedStream DecodeAsf(const std::string& path);
// The sound of any media file, on the file's own clock; its pictures are left out.
DecodedStream DecodeSoundOf(const std::string& path);

// The solid colours of the test pattern generator, by its pattern number.
enum class Colour { Black = 2, Red = 4, Green = 5, Blue = 6 };

// Writes a Matroska file (Theora pictures of one solid colour, raw PCM sound
// of one sine tone at half scale) whose picture and sound both last exactly
// `frames` frames at `frameRate` per second; without a frequency or a colour
// the file holds no sound or no pictures.
void MakeToneFile(const std::string& path, int frames, std::optional<int> frequency, std::optional<Colour> colour,
                  int frameRate = 15);

// A stretch of the stream in which one tone sounds, or one colour shows.
struct Run {
  int what = -1;  // index into the tones or colours looked for
  double start = 0;
  double end = 0;
  double length() const { return end - start; }
};

// The tone heard in each 10 ms of sound, merged into runs; silence splits runs.
std::vector<Run> ToneRuns(const DecodedStream& stream, const std::vector<int>& frequencies);
// The colour of each picture, merged into runs.
std::vector<Run> ColourRuns(const DecodedStream& stream, const std::vector<Colour>& colours);
// The longest stretch of silence between the first and the last sound, in seconds.
double LongestInnerSilence(const DecodedStream& stream);
// The longest stretch of silence that lies between stream times `from` and `to`, in seconds.
double LongestSilenceBetween(const DecodedStream& stream, double from, double to);
// How long the sound is silent before its first and after its last sound, in seconds.
double SilenceAtStart(const DecodedStream& stream);
double SilenceAtEnd(const DecodedStream& stream);

}  // namespace vc::test
