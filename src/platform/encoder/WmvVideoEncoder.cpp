#include "platform/encoder/WmvVideoEncoder.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "platform/encoder/EOleException.h"
#include "platform/encoder/LibavCodec.h"

namespace vc::platform {
namespace {

// What the pictures of one buffer window may carry beyond the rate: room for
// a guess of a picture's size that falls short.
constexpr double kWindowAllowance = 0.05;
// How far the rate control's running total may drift from the rate before it
// pulls back, as a share of one buffer window.
constexpr double kDriftShareOfWindow = 0.05;

}  // namespace

void WmvVideoEncoder::Free::operator()(AVCodecContext* context) const { Libav().free_context(&context); }
void WmvVideoEncoder::Free::operator()(AVFrame* frame) const { Libav().frame_free(&frame); }
void WmvVideoEncoder::Free::operator()(AVPacket* packet) const { Libav().packet_free(&packet); }

WmvVideoEncoder::WmvVideoEncoder(const EncodingProfile& profile) {
  const LibavCodec& av = Libav();
  const AVCodec* codec = av.find_encoder(AV_CODEC_ID_WMV2);
  if (!codec) throw EOleException("The video encoder cannot start: libavcodec has no WMV8 encoder.");
  context_.reset(av.alloc_context3(codec));
  frame_.reset(av.frame_alloc());
  packet_.reset(av.packet_alloc());
  if (!context_ || !frame_ || !packet_) throw EOleException("The video encoder cannot start: out of memory.");

  const Fraction& rate = profile.frameRate;
  double frameSeconds = static_cast<double>(rate.denominator) / rate.numerator;
  double windowSeconds = profile.videoBufferWindow / 1000.0;
  keyInterval_ = std::max(1, static_cast<int>(profile.keyFrameSpacing / 1e7 / frameSeconds));
  windowFrames_ = std::max<std::int64_t>(1, std::llround(windowSeconds / frameSeconds));
  windowBudget_ = profile.videoBitrate * windowSeconds * (1 + kWindowAllowance);

  AVCodecContext& c = *context_;
  c.width = profile.width;
  c.height = profile.height;
  c.pix_fmt = AV_PIX_FMT_YUV420P;
  c.time_base = {rate.denominator, rate.numerator};
  c.framerate = {rate.numerator, rate.denominator};
  c.bit_rate = profile.videoBitrate;
  c.bit_rate_tolerance = static_cast<int>(profile.videoBitrate * windowSeconds * kDriftShareOfWindow);
  // Without its own buffer model the rate control lets noise through at a
  // fine quantizer, in pictures too big to leave out gracefully.
  c.rc_max_rate = static_cast<std::int64_t>(profile.videoBitrate * (1 + kWindowAllowance));
  c.rc_buffer_size = static_cast<int>(profile.videoBitrate * windowSeconds);
  c.gop_size = keyInterval_;
  c.max_b_frames = 0;
  c.thread_count = 1;
  if (int error = av.open2(&c, codec, nullptr); error < 0) fail("cannot start", error);
  codecData_.assign(c.extradata, c.extradata + c.extradata_size);

  frame_->format = AV_PIX_FMT_YUV420P;
  frame_->width = profile.width;
  frame_->height = profile.height;
}

WmvVideoEncoder::~WmvVideoEncoder() = default;

void WmvVideoEncoder::fail(const char* what, int error) const {
  char text[AV_ERROR_MAX_STRING_SIZE] = {};
  Libav().strerror(error, text, sizeof text);
  throw EOleException(std::string("The video encoder ") + what + " (" + text + ").");
}

// A picture is expected to take what the last one took, a key picture what
// the last key picture took.
bool WmvVideoEncoder::hasRoomFor(std::int64_t frame, bool key) {
  while (!window_.empty() && window_.front().frame <= frame - windowFrames_) {
    windowBits_ -= window_.front().bits;
    window_.pop_front();
  }
  return window_.empty() || windowBits_ + (key ? lastKeyBits_ : lastBits_) <= windowBudget_;
}

void WmvVideoEncoder::account(const Packet& packet) {
  double bits = static_cast<double>(packet.data.size()) * 8;
  window_.push_back({packet.frame, bits});
  windowBits_ += bits;
  lastBits_ = bits;
  if (packet.key) {
    lastKey_ = packet.frame;
    lastKeyBits_ = bits;
  }
  figures_.bytes += static_cast<std::int64_t>(packet.data.size());
}

std::vector<WmvVideoEncoder::Packet> WmvVideoEncoder::Encode(const Picture& picture, std::int64_t frame) {
  if (frame <= lastFrame_) return {};
  lastFrame_ = frame;
  // Left-out pictures must not stretch the distance between key pictures.
  bool key = lastKey_ < 0 || frame - lastKey_ >= keyInterval_;
  if (!hasRoomFor(frame, key)) {
    ++figures_.dropped;
    return {};
  }
  for (int plane = 0; plane < 3; ++plane) {
    frame_->data[plane] = const_cast<std::uint8_t*>(picture.planes[plane]);
    frame_->linesize[plane] = picture.strides[plane];
  }
  frame_->pts = frame;
  frame_->pict_type = key ? AV_PICTURE_TYPE_I : AV_PICTURE_TYPE_NONE;
  if (int error = Libav().send_frame(context_.get(), frame_.get()); error < 0) fail("failed", error);
  std::vector<Packet> packets = receivePackets();
  for (const Packet& packet : packets) account(packet);
  ++figures_.encoded;
  return packets;
}

std::vector<WmvVideoEncoder::Packet> WmvVideoEncoder::receivePackets() {
  std::vector<Packet> packets;
  for (;;) {
    int result = Libav().receive_packet(context_.get(), packet_.get());
    if (result == AVERROR(EAGAIN) || result == AVERROR_EOF) break;
    if (result < 0) fail("failed", result);
    packets.push_back({Bytes(packet_->data, packet_->data + packet_->size), packet_->pts,
                       (packet_->flags & AV_PKT_FLAG_KEY) != 0});
    Libav().packet_unref(packet_.get());
  }
  return packets;
}

}  // namespace vc::platform
