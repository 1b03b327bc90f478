#include "platform/media/PinTaps.h"

#include <gst/app/gstappsink.h>
#include <gst/video/video.h>

#include "platform/media/GstRuntime.h"
#include "platform/media/MediaError.h"

namespace vc::platform {
namespace {

const char* const kLiveQueue = "queue max-size-buffers=2 max-size-bytes=0 max-size-time=0 leaky=downstream ! ";
const char* const kLiveSink = "appsink name=tap sync=false drop=true max-buffers=1";
const char* const kClockedSink = "appsink name=tap sync=true";

VideoFrame ToImage(GstSample* sample) {
  GstVideoInfo info;
  if (!gst_video_info_from_caps(&info, gst_sample_get_caps(sample))) return {};
  GstVideoFrame frame;
  if (!gst_video_frame_map(&frame, &info, gst_sample_get_buffer(sample), GST_MAP_READ)) return {};
  const QImage view(static_cast<const uchar*>(GST_VIDEO_FRAME_PLANE_DATA(&frame, 0)), GST_VIDEO_FRAME_WIDTH(&frame),
                    GST_VIDEO_FRAME_HEIGHT(&frame), GST_VIDEO_FRAME_PLANE_STRIDE(&frame, 0), QImage::Format_RGB32);
  VideoFrame image = view.copy();
  gst_video_frame_unmap(&frame);
  return image;
}

AudioPacket ToPacket(GstSample* sample) {
  GstMapInfo map;
  GstBuffer* buffer = gst_sample_get_buffer(sample);
  if (!gst_buffer_map(buffer, &map, GST_MAP_READ)) return {};
  AudioPacket packet{QByteArray(reinterpret_cast<const char*>(map.data), static_cast<qsizetype>(map.size))};
  gst_buffer_unmap(buffer, &map);
  return packet;
}

// Pulls each sample (so the sink never backs up) and converts it only when a
// sink pin is there to take it.
template <class Payload, Payload (*Convert)(GstSample*)>
GstFlowReturn DeliverSample(GstAppSink* sink, gpointer data) {
  const auto* pin = static_cast<const SourcePin<Payload>*>(data);
  GstSample* sample = gst_app_sink_pull_sample(sink);
  if (sample == nullptr) return GST_FLOW_FLUSHING;
  if (pin->IsLinked()) pin->Deliver(Convert(sample));
  gst_sample_unref(sample);
  return GST_FLOW_OK;
}

template <class Payload, Payload (*Convert)(GstSample*)>
GstElement* MakeTap(SourcePin<Payload>& pin, TapTiming timing, const QString& convert) {
  const bool live = timing == TapTiming::kLive;
  GstElement* bin = gst::MakeBin(QLatin1String(live ? kLiveQueue : "") + convert + QLatin1String(" ! ") +
                                 QLatin1String(live ? kLiveSink : kClockedSink));
  GstElement* sink = gst_bin_get_by_name(GST_BIN(bin), "tap");
  GstAppSinkCallbacks callbacks{};
  callbacks.new_sample = &DeliverSample<Payload, Convert>;
  gst_app_sink_set_callbacks(GST_APP_SINK(sink), &callbacks, &pin, nullptr);
  gst_object_unref(sink);
  return bin;
}

// Takes over `source` before anything can fail.
template <class MakeTapFunction>
void AddLiveSource(GstElement* pipeline, GstElement* source, MakeTapFunction makeTap) {
  gst_bin_add(GST_BIN(pipeline), source);
  GstElement* tap = makeTap();
  gst_bin_add(GST_BIN(pipeline), tap);
  if (!gst_element_link(source, tap)) throw EMediaError(QStringLiteral("The source gives no usable format."));
}

}  // namespace

GstElement* MakeVideoTap(VideoSourcePin& pin, TapTiming timing) {
  return MakeTap<VideoFrame, &ToImage>(pin, timing, QStringLiteral("videoconvert ! video/x-raw,format=BGRx"));
}

GstElement* MakeAudioTap(AudioSourcePin& pin, TapTiming timing) {
  return MakeTap<AudioPacket, &ToPacket>(pin, timing, QStringLiteral("audioconvert ! audioresample ! ") + PinAudioCaps());
}

QString PinAudioCaps() {
  return QStringLiteral("audio/x-raw,format=S16LE,layout=interleaved,rate=%1,channels=%2")
      .arg(AudioPacket::kRate)
      .arg(AudioPacket::kChannels);
}

GstElement* MakeLiveSourcePipeline(GstElement* videoSource, VideoSourcePin& videoPin) {
  GstElement* pipeline = gst_pipeline_new(nullptr);
  gst_object_ref_sink(pipeline);
  try {
    AddLiveSource(pipeline, videoSource, [&] { return MakeVideoTap(videoPin, TapTiming::kLive); });
  } catch (...) {
    gst_object_unref(pipeline);
    throw;
  }
  return pipeline;
}

void AddLiveAudioSource(GstElement* pipeline, GstElement* audioSource, AudioSourcePin& audioPin) {
  AddLiveSource(pipeline, audioSource, [&] { return MakeAudioTap(audioPin, TapTiming::kLive); });
}

}  // namespace vc::platform
