/*
 * Bridges GStreamer and the WMV encoder. Raw frames reach an appsink whose callbacks call encode
 * on the streaming thread; each frame is numbered from its timestamp and handed to
 * WmvVideoEncoder. Each packet that comes back is stamped and pushed into an appsrc whose caps
 * carry the codec's setup data. End of stream at the input is passed on to the output, and encoder
 * failures go to the listener and stop the flow with an error.
 */
#include "platform/encoder/WmvEncodingStage.h"

#include <gst/app/gstappsink.h>
#include <gst/app/gstappsrc.h>
#include <gst/video/video.h>

#include <cmath>

#include "platform/encoder/EOleException.h"
#include "platform/encoder/GstElements.h"

namespace vc::platform {
namespace {

GstCaps* EncodedCaps(const EncodingProfile& profile, const Bytes& codecData) {
  GstBuffer* data = gst_buffer_new_memdup(codecData.data(), codecData.size());
  GstCaps* caps = gst_caps_new_simple("video/x-wmv", "wmvversion", G_TYPE_INT, 2, "format", G_TYPE_STRING, "WMV2",
                                      "width", G_TYPE_INT, profile.width, "height", G_TYPE_INT, profile.height,
                                      "framerate", GST_TYPE_FRACTION, profile.frameRate.numerator,
                                      profile.frameRate.denominator, "pixel-aspect-ratio", GST_TYPE_FRACTION, 1, 1,
                                      "codec_data", GST_TYPE_BUFFER, data, nullptr);
  // The caps hold their own reference to the copied codec data, so this one is dropped.
  gst_buffer_unref(data);
  return caps;
}

}  // namespace

WmvEncodingStage::WmvEncodingStage(const EncodingProfile& profile, FailureListener failed)
    : profile_(profile), failed_(std::move(failed)), encoder_(profile) {
  input_ = MakeElement("appsink");
  output_ = MakeElement("appsrc");
  // Pictures are encoded as they come: the source keeps the time.
  g_object_set(input_, "sync", FALSE, "enable-last-sample", FALSE, nullptr);
  GstAppSinkCallbacks callbacks{};
  callbacks.new_preroll = [](GstAppSink* sink, gpointer self) {
    // Returning the result of encode lets an error or a refused push stop the streaming thread.
    return static_cast<WmvEncodingStage*>(self)->encode(gst_app_sink_pull_preroll(sink));
  };
  callbacks.new_sample = [](GstAppSink* sink, gpointer self) {
    return static_cast<WmvEncodingStage*>(self)->encode(gst_app_sink_pull_sample(sink));
  };
  callbacks.eos = [](GstAppSink*, gpointer self) {
    gst_app_src_end_of_stream(GST_APP_SRC(static_cast<WmvEncodingStage*>(self)->output_));
  };
  // This object is the callbacks' user data, and no destroy function is given, so the stage must
  // outlive the sink's streaming.
  gst_app_sink_set_callbacks(GST_APP_SINK(input_), &callbacks, this, nullptr);

  GstCaps* caps = EncodedCaps(profile, encoder_.codecData());
  g_object_set(output_, "caps", caps, "format", GST_FORMAT_TIME, nullptr);
  gst_caps_unref(caps);
}

WmvEncodingStage::~WmvEncodingStage() = default;

WmvVideoEncoder::Figures WmvEncodingStage::figures() const { return encoder_.figures(); }

// The first frame encodes when it prerolls, since the muxer waits for it
// before the pipeline can play; the same frame coming again as a sample is
// passed over by the encoder.
GstFlowReturn WmvEncodingStage::encode(GstSample* sample) {
  // A null sample means the sink has reached end of stream or is flushing.
  if (!sample) return GST_FLOW_EOS;
  GstBuffer* buffer = gst_sample_get_buffer(sample);
  GstVideoInfo info;
  GstVideoFrame frame;
  if (!gst_video_info_from_caps(&info, gst_sample_get_caps(sample)) ||
      !gst_video_frame_map(&frame, &info, buffer, GST_MAP_READ)) {
    gst_sample_unref(sample);
    return GST_FLOW_ERROR;
  }
  const Fraction& rate = profile_.frameRate;
  GstClockTime stamp = GST_BUFFER_PTS(buffer);
  if (firstStamp_ == GST_CLOCK_TIME_NONE) firstStamp_ = stamp;
  // The time since the first stamp is rounded to whole frames: at 30000/1001, a frame 1.001 s
  // after the first gives 1.001e9 * 30000 / (1001 * 1e9) = 30. A missing stamp, or one at or
  // before the first, gives 0.
  std::int64_t index = GST_CLOCK_TIME_IS_VALID(stamp) && stamp > firstStamp_
                           ? std::llround(static_cast<double>(stamp - firstStamp_) * rate.numerator /
                                          (static_cast<double>(rate.denominator) * GST_SECOND))
                           : 0;
  GstFlowReturn result = GST_FLOW_OK;
  try {
    WmvVideoEncoder::Picture picture{};
    for (int plane = 0; plane < 3; ++plane) {
      picture.planes[plane] = static_cast<const std::uint8_t*>(GST_VIDEO_FRAME_PLANE_DATA(&frame, plane));
      picture.strides[plane] = GST_VIDEO_FRAME_PLANE_STRIDE(&frame, plane);
    }
    for (WmvVideoEncoder::Packet& packet : encoder_.Encode(picture, index)) {
      GstBuffer* encoded = gst_buffer_new_memdup(packet.data.data(), packet.data.size());
      GST_BUFFER_PTS(encoded) = GST_BUFFER_DTS(encoded) =
          gst_util_uint64_scale(static_cast<guint64>(packet.frame), GST_SECOND * rate.denominator, rate.numerator);
      GST_BUFFER_DURATION(encoded) = gst_util_uint64_scale(GST_SECOND, rate.denominator, rate.numerator);
      if (!packet.key) GST_BUFFER_FLAG_SET(encoded, GST_BUFFER_FLAG_DELTA_UNIT);
      result = gst_app_src_push_buffer(GST_APP_SRC(output_), encoded);
      // A push the appsrc refuses, for instance while flushing, ends the loop, and the result is
      // returned to the sink.
      if (result != GST_FLOW_OK) break;
    }
  } catch (const EOleException& error) {
    failed_(error.what());
    result = GST_FLOW_ERROR;
  }
  gst_video_frame_unmap(&frame);
  gst_sample_unref(sample);
  return result;
}

}  // namespace vc::platform
