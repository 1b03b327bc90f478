/*
 * Drives libavcodec's WMV8 encoder one picture at a time under the pacer's control. Encode asks
 * the pacer how to encode each new frame, encodes it at that quantizer and reports the bytes. It
 * then returns the packets, encodes again as a coarser key picture, or drops the picture. The
 * context, frame and packet are allocated once and freed through the Libav table. Counts of
 * encoded and dropped pictures, and of bytes sent, add up in figures_.
 */
#include "platform/encoder/WmvVideoEncoder.h"

#include <algorithm>
#include <string>

#include "platform/encoder/EOleException.h"
#include "platform/encoder/LibavCodec.h"

namespace vc::platform {
namespace {

// The pacer asks for every key picture; libavcodec adds its own only at a
// change of scene or after this many pictures (its longest for WMV8).
constexpr int kLongestKeyDistance = 600;

}  // namespace

void WmvVideoEncoder::Free::operator()(AVCodecContext* context) const { Libav().free_context(&context); }
void WmvVideoEncoder::Free::operator()(AVFrame* frame) const { Libav().frame_free(&frame); }
void WmvVideoEncoder::Free::operator()(AVPacket* packet) const { Libav().packet_free(&packet); }

WmvVideoEncoder::WmvVideoEncoder(const EncodingProfile& profile) : pacer_(profile) {
  const LibavCodec& av = Libav();
  const AVCodec* codec = av.find_encoder(AV_CODEC_ID_WMV2);
  if (!codec) throw EOleException("The video encoder cannot start: libavcodec has no WMV8 encoder.");
  context_.reset(av.alloc_context3(codec));
  frame_.reset(av.frame_alloc());
  packet_.reset(av.packet_alloc());
  if (!context_ || !frame_ || !packet_) throw EOleException("The video encoder cannot start: out of memory.");

  const Fraction& rate = profile.frameRate;
  AVCodecContext& c = *context_;
  c.width = profile.width;
  c.height = profile.height;
  c.pix_fmt = AV_PIX_FMT_YUV420P;
  c.time_base = {rate.denominator, rate.numerator};
  c.framerate = {rate.numerator, rate.denominator};
  // Each picture's quantizer comes with it; the pacer decides key pictures.
  c.flags |= AV_CODEC_FLAG_QSCALE;
  c.gop_size = kLongestKeyDistance;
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

std::vector<WmvVideoEncoder::Packet> WmvVideoEncoder::Encode(const Picture& picture, std::int64_t frame) {
  // A frame number at or below the last one yields nothing; this skips the preroll frame when it
  // comes again as a sample, and any frame that rounds to the same index.
  if (frame <= lastFrame_) return {};
  lastFrame_ = frame;
  std::optional<PicturePacer::Choice> choice = pacer_.Choose(frame);
  // Each pass returns, or encodes again at a quantizer strictly coarser and at most 31, so the
  // loop ends; after LeaveOut, choice is cleared and the next pass counts a drop.
  for (;;) {
    if (!choice) {
      ++figures_.dropped;
      return {};
    }
    std::vector<Packet> packets = encode(picture, *choice);
    std::size_t bytes = 0;
    bool key = false;
    for (const Packet& packet : packets) {
      bytes += packet.data.size();
      key = key || packet.key;
    }
    // Bytes become bits here. The key flag is what libavcodec actually produced, which can differ
    // from the choice when it places a key picture by itself.
    switch (pacer_.Judge(*choice, static_cast<double>(bytes) * 8, key)) {
      case PicturePacer::Verdict::Send:
        ++figures_.encoded;
        figures_.bytes += static_cast<std::int64_t>(bytes);
        return packets;
      case PicturePacer::Verdict::EncodeAgain:
        break;
      case PicturePacer::Verdict::LeaveOut:
        choice.reset();
        break;
    }
  }
}

std::vector<WmvVideoEncoder::Packet> WmvVideoEncoder::encode(const Picture& picture,
                                                             const PicturePacer::Choice& choice) {
  for (int plane = 0; plane < 3; ++plane) {
    frame_->data[plane] = const_cast<std::uint8_t*>(picture.planes[plane]);
    frame_->linesize[plane] = picture.strides[plane];
  }
  // pts counts the pictures sent to the encoder, so a picture encoded again still gets a new,
  // rising stamp.
  frame_->pts = attempts_++;
  frame_->pict_type = choice.key ? AV_PICTURE_TYPE_I : AV_PICTURE_TYPE_NONE;
  // With QSCALE set, quality carries the quantizer in lambda units: quantizer 10 becomes 10 *
  // FF_QP2LAMBDA (118) = 1180.
  frame_->quality = choice.quantizer * FF_QP2LAMBDA;
  if (int error = Libav().send_frame(context_.get(), frame_.get()); error < 0) fail("failed", error);
  return receivePackets(choice.frame);
}

// Without B-pictures each picture comes out as soon as it goes in.
std::vector<WmvVideoEncoder::Packet> WmvVideoEncoder::receivePackets(std::int64_t frame) {
  std::vector<Packet> packets;
  for (;;) {
    int result = Libav().receive_packet(context_.get(), packet_.get());
    // EAGAIN means the encoder wants more input, so all output for this picture has been taken.
    if (result == AVERROR(EAGAIN) || result == AVERROR_EOF) break;
    if (result < 0) fail("failed", result);
    packets.push_back({Bytes(packet_->data, packet_->data + packet_->size), frame,
                       (packet_->flags & AV_PKT_FLAG_KEY) != 0});
    Libav().packet_unref(packet_.get());
  }
  return packets;
}

}  // namespace vc::platform
