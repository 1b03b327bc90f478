#pragma once
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace vc::platform {

// What the encoder takes from a configuration document.

enum class SourceScheme { Device, File, ScreenCapture };

struct ScreenArea {
  int left = 0;
  int top = 0;
  int right = 0;   // exclusive
  int bottom = 0;  // exclusive
  double frameInterval = 0;  // seconds
};

struct MediaSource {
  SourceScheme scheme = SourceScheme::Device;
  std::string inputSource;  // device name or file path; empty for the screen
  ScreenArea screen;        // only for the screen scheme
};

struct SourceGroup {
  std::string name;
  std::optional<MediaSource> video;
  std::optional<MediaSource> audio;
  bool rollsOverToNext = false;

  // Where the group's media comes from: its video's source, else its audio's.
  const std::string& inputSource() const { return video ? video->inputSource : audio->inputSource; }
};

struct Fraction {
  int numerator = 0;
  int denominator = 1;
};

struct EncodingProfile {
  int width = 0;
  int height = 0;
  Fraction frameRate;
  std::int64_t keyFrameSpacing = 0;  // 100 ns units
  int videoBitrate = 0;              // bit/s
  int videoBufferWindow = 0;         // ms
  int audioBitrate = 0;              // bit/s
  int sampleRate = 0;                // Hz
  int channels = 0;
};

struct PublishTarget {
  std::string server;
  std::string publishingPoint;
  std::uint16_t port = 0;
};

struct EncoderConfig {
  std::vector<SourceGroup> groups;  // in document order
  EncodingProfile profile;
  PublishTarget target;

  // File groups play one after the other; device and screen groups are live.
  bool playsFiles() const { return groups.front().video ? groups.front().video->scheme == SourceScheme::File
                                                         : groups.front().audio->scheme == SourceScheme::File; }
};

}  // namespace vc::platform
