#pragma once
#include <cstdint>
#include <deque>
#include <memory>
#include <vector>

#include "platform/encoder/EncoderConfig.h"
#include "platform/encoder/PushPacket.h"

struct AVCodecContext;
struct AVFrame;
struct AVPacket;

namespace vc::platform {

// Windows Media Video 8 through libavcodec, driven with the profile's frame
// interval as time base so that its rate control holds the profile's bit
// rate. Where even the coarsest quantizer gives more than the rate allows
// (noise), whole frames are left out rather than the rate exceeded.
// Used by one thread at a time.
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
  bool hasRoomFor(std::int64_t frame, bool key);
  void account(const Packet& packet);
  std::vector<Packet> receivePackets();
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
  int keyInterval_ = 1;
  std::int64_t lastKey_ = -1;

  // The pictures sent within the last buffer window, oldest first: a picture
  // goes only when it fits into what the rate allows over one window.
  struct Sent {
    std::int64_t frame;
    double bits;
  };
  std::deque<Sent> window_;
  double windowBits_ = 0;
  std::int64_t windowFrames_ = 1;
  double windowBudget_ = 0;
  double lastKeyBits_ = 0;
  double lastBits_ = 0;
  std::int64_t lastFrame_ = -1;
  Figures figures_;
};

}  // namespace vc::platform
