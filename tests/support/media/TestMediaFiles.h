#pragma once
#include <QString>
#include <QStringList>
#include <ostream>
#include <vector>

namespace vc::test {

// How a test video file is encoded: launch fragments for its encoders and
// muxer. The audio encoder may be empty (raw sound in the container).
struct TestVideoFormat {
  const char* name;  // for test names: letters, digits and '_' only
  const char* suffix;
  const char* videoEncoder;
  const char* audioEncoder;
  const char* muxer;
  // False keeps the stamps the encoders give, odd as they may be.
  bool restamp = true;
};

inline void PrintTo(const TestVideoFormat& format, std::ostream* out) { *out << format.name; }

// Moving JPEG pictures and raw sound in Matroska: every machine here has it.
extern const TestVideoFormat kMjpegInMatroska;
extern const TestVideoFormat kH264InMp4;
extern const TestVideoFormat kMpeg4InAvi;
extern const TestVideoFormat kH264InMpegTs;
extern const TestVideoFormat kVp8InWebm;
// Files of sound alone; for clips without pictures.
extern const TestVideoFormat kMp3Sound;
extern const TestVideoFormat kWavSound;

// The formats ordinary video files come in, whether or not this machine can
// write each one (see MissingElements).
const std::vector<TestVideoFormat>& CommonTestVideoFormats();

// The GStreamer elements `format` needs that are not installed here.
QStringList MissingElements(const TestVideoFormat& format);

// What a test clip shows, as ordinary material would: a moving ball, colour
// bars scrolling sideways, or snow (the costliest picture to encode).
enum class ClipPicture { Ball, ScrollingBars, Noise };

// A test clip at the rates operators' files come in; a picture rate of 0
// gives a file without pictures, 0 channels one without sound.
struct TestClip {
  double seconds = 6;
  ClipPicture picture = ClipPicture::Ball;
  int width = 320;
  int height = 240;
  int rateNumerator = 25;
  int rateDenominator = 1;
  int soundRate = 48000;
  int channels = 2;
  int toneFrequency = 440;  // the sound is one unbroken sine tone
};

// Writes `clip` through a real GStreamer pipeline. Fails the calling test
// (returns false) when it cannot be written.
[[nodiscard]] bool WriteTestClip(const QString& path, const TestClip& clip,
                                 const TestVideoFormat& format = kMjpegInMatroska);

// Writes a short video file (160x120 moving white ball on black, and a tone
// when `withSound`) of about `seconds` seconds, through a real GStreamer
// pipeline. Fails the calling test (returns false) when it cannot be written.
[[nodiscard]] bool WriteTestVideoFile(const QString& path, double seconds, bool withSound = true,
                                      const TestVideoFormat& format = kMjpegInMatroska);

}  // namespace vc::test
