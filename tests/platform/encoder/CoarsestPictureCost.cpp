/*
 * Measures the bits libavcodec's WMV2 encoder spends per picture of a source at its coarsest fixed
 * quantizer. CoarsestPictureBits decodes the source with GStreamer, converts it to the profile's
 * I420 size and frame rate, and hands each mapped picture to Codec, which encodes it and records
 * its bits; the result is the median count.
 */
#include "platform/encoder/CoarsestPictureCost.h"

#include <gst/app/gstappsink.h>
#include <gst/gst.h>
#include <gst/video/video.h>

#include <algorithm>
#include <memory>
#include <stdexcept>
#include <vector>

#include "platform/encoder/LibavCodec.h"

namespace vc::test {
namespace {

constexpr int kCoarsestQuantizer = 31;

using platform::Libav;

// Owns the encoder context and a reused frame and packet, each freed through Libav by Free, and
// collects the bits of each picture.
struct Codec {
  struct Free {
    void operator()(AVCodecContext* context) const { Libav().free_context(&context); }
    void operator()(AVFrame* frame) const { Libav().frame_free(&frame); }
    void operator()(AVPacket* packet) const { Libav().packet_free(&packet); }
  };
  std::unique_ptr<AVCodecContext, Free> context;
  std::unique_ptr<AVFrame, Free> frame;
  std::unique_ptr<AVPacket, Free> packet;
  std::vector<double> bits;  // of each picture

  explicit Codec(const platform::EncodingProfile& profile) {
    const AVCodec* codec = Libav().find_encoder(AV_CODEC_ID_WMV2);
    if (!codec) throw std::runtime_error("libavcodec has no WMV8 encoder");
    context.reset(Libav().alloc_context3(codec));
    frame.reset(Libav().frame_alloc());
    packet.reset(Libav().packet_alloc());
    AVCodecContext& c = *context;
    c.width = profile.width;
    c.height = profile.height;
    c.pix_fmt = AV_PIX_FMT_YUV420P;
    // The time base is one over the frame rate, so a pts counting pictures is in the right units:
    // at 15/1 one tick is 1/15 s.
    c.time_base = {profile.frameRate.denominator, profile.frameRate.numerator};
    // With QSCALE the quantizer comes from global_quality and each frame's quality, not from a bit
    // rate.
    c.flags |= AV_CODEC_FLAG_QSCALE;
    c.global_quality = kCoarsestQuantizer * FF_QP2LAMBDA;
    c.max_b_frames = 0;
    if (Libav().open2(&c, codec, nullptr) < 0) throw std::runtime_error("WMV8 encoder refused the settings");
    frame->format = AV_PIX_FMT_YUV420P;
    frame->width = profile.width;
    frame->height = profile.height;
  }

  void encode(const GstVideoFrame& picture) {
    for (int plane = 0; plane < 3; ++plane) {
      // The frame points into the mapped GStreamer buffer without copying, so encode must finish
      // before the caller unmaps it.
      frame->data[plane] = static_cast<std::uint8_t*>(GST_VIDEO_FRAME_PLANE_DATA(&picture, plane));
      frame->linesize[plane] = GST_VIDEO_FRAME_PLANE_STRIDE(&picture, plane);
    }
    frame->pts = static_cast<std::int64_t>(bits.size());
    frame->quality = kCoarsestQuantizer * FF_QP2LAMBDA;
    if (Libav().send_frame(context.get(), frame.get()) < 0) throw std::runtime_error("WMV8 encoding failed");
    double pictureBits = 0;
    // Drains every packet the encoder has ready; their bits are credited to this picture.
    while (Libav().receive_packet(context.get(), packet.get()) == 0) {
      pictureBits += packet->size * 8.0;
      Libav().packet_unref(packet.get());
    }
    bits.push_back(pictureBits);
  }
};

}  // namespace

std::string FileSource(const std::string& path) { return "filesrc location=\"" + path + "\" ! decodebin"; }

double CoarsestPictureBits(const std::string& source, const platform::EncodingProfile& profile) {
  gst_init(nullptr, nullptr);
  std::string description = source +
                            " ! videoconvert ! videoscale ! videorate ! "
                            "video/x-raw,format=I420,pixel-aspect-ratio=1/1,width=" +
                            std::to_string(profile.width) + ",height=" + std::to_string(profile.height) +
                            ",framerate=" + std::to_string(profile.frameRate.numerator) + "/" +
                            std::to_string(profile.frameRate.denominator) + " ! appsink name=pictures sync=false";
  GError* error = nullptr;
  GstElement* pipeline = gst_parse_launch(description.c_str(), &error);
  if (!pipeline) throw std::runtime_error(error->message);
  GstElement* sink = gst_bin_get_by_name(GST_BIN(pipeline), "pictures");
  gst_element_set_state(pipeline, GST_STATE_PLAYING);
  Codec codec(profile);
  // pull_sample returns null at end of stream, which ends the loop.
  while (GstSample* sample = gst_app_sink_pull_sample(GST_APP_SINK(sink))) {
    GstVideoInfo info;
    GstVideoFrame picture;
    // A sample whose caps or buffer cannot be mapped is skipped and adds no count.
    if (gst_video_info_from_caps(&info, gst_sample_get_caps(sample)) &&
        gst_video_frame_map(&picture, &info, gst_sample_get_buffer(sample), GST_MAP_READ)) {
      codec.encode(picture);
      gst_video_frame_unmap(&picture);
    }
    gst_sample_unref(sample);
  }
  gst_element_set_state(pipeline, GST_STATE_NULL);
  gst_object_unref(sink);
  gst_object_unref(pipeline);
  if (codec.bits.empty()) throw std::runtime_error("no picture from " + source);
  // Partial sort to the middle: bits {100, 300, 200} give 200; with four counts, the upper of the
  // two middle ones is returned.
  std::nth_element(codec.bits.begin(), codec.bits.begin() + codec.bits.size() / 2, codec.bits.end());
  return codec.bits[codec.bits.size() / 2];
}

}  // namespace vc::test
