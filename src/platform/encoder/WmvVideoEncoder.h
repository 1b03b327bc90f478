#pragma once
#include <cstdint>
#include <memory>
#include <vector>

#include "platform/encoder/EncoderConfig.h"
#include "platform/encoder/PicturePacer.h"
#include "platform/encoder/PushPacket.h"

struct AVCodecContext;
struct AVFrame;
struct AVPacket;

namespace vc::platform {

// Windows Media Video 8 through libavcodec, each picture at the quantizer that
// the pacer picks; where even the coarsest quantizer gives more than the rate
// allows (noise), the pacer leaves pictures out evenly rather than the rate
// exceeded. Used by one thread at a time.
class WmvVideoEncoder {
 public:
  struct Picture {  // I420 planes
    const std::uint8_t* planes[3];
    int strides[3];
  };
  struct Packet {
    Bytes data;
    std::int64_t frame = 0;  // in frame intervals from the start
    bool key = false;
  };
  struct Figures {
    std::int64_t encoded = 0;
    std::int64_t dropped = 0;
    std::int64_t bytes = 0;
  };

  // Raises EOleException when libavcodec lacks the codec or refuses the settings.
  explicit WmvVideoEncoder(const EncodingProfile& profile);
  ~WmvVideoEncoder();
  WmvVideoEncoder(const WmvVideoEncoder&) = delete;
  WmvVideoEncoder& operator=(const WmvVideoEncoder&) = delete;

  // The codec's format data, which a decoder needs before the first frame.
  const Bytes& codecData() const { return codecData_; }
  // Encodes the picture shown at `frame`, unless the rate has no room for it.
  std::vector<Packet> Encode(const Picture& picture, std::int64_t frame);
  Figures figures() const { return figures_; }

 private:
  // The picture's packets as encoded at the choice's quantizer.
  std::vector<Packet> encode(const Picture& picture, const PicturePacer::Choice& choice);
  std::vector<Packet> receivePackets(std::int64_t frame);
  [[noreturn]] void fail(const char* what, int error) const;

  struct Free {
    void operator()(AVCodecContext* context) const;
    void operator()(AVFrame* frame) const;
    void operator()(AVPacket* packet) const;
  };
  std::unique_ptr<AVCodecContext, Free> context_;
  std::unique_ptr<AVFrame, Free> frame_;
  std::unique_ptr<AVPacket, Free> packet_;
  Bytes codecData_;
  PicturePacer pacer_;
  std::int64_t lastFrame_ = -1;
  // What libavcodec numbers the pictures it is given: a picture made again
  // gets a number of its own.
  std::int64_t attempts_ = 0;
  Figures figures_;
};

}  // namespace vc::platform
