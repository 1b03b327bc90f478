#pragma once
#include <string_view>

namespace vc::console {

// The values of an encoder document that differ by bit-rate profile, the same
// for every source kind. Texts as the document writes them.
struct EncoderDocumentProfile {
  std::string_view audioBitrate;         // bits per second
  std::string_view audioBlockBytes;      // lsamplesize and nBlockAlign
  std::string_view audioSampleRate;      // hertz
  std::string_view audioBytesPerSecond;  // the audio bit rate / 8
  std::string_view audioCodecData;       // the codec's 10 bytes of format data, in hex
  std::string_view videoBitrate;         // bits per second
  std::string_view maxKeyFrameSpacing;   // 100-ns units
  std::string_view videoQuality;
  std::string_view timePerFrame;         // 100-ns units
  std::string_view frameWidth;
  std::string_view frameHeight;
  std::string_view screenFrameInterval;  // timePerFrame in seconds, four decimals
  // The device document of this profile carries a blank after the target
  // rectangle's top="0".
  bool deviceTargetTopBlank;
};

extern const EncoderDocumentProfile kProfile109;
extern const EncoderDocumentProfile kProfile148;
extern const EncoderDocumentProfile kProfile282;

}  // namespace vc::console
