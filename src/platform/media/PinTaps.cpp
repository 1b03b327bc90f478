/*
 * Builds the pipeline ends that feed source pins. Each tap is a bin ending in a fakesink whose
 * handoff signal runs on the streaming thread, converts the buffer to the pin's payload and
 * delivers it. Live taps put a two-buffer leaky queue in front and do not sync; clocked taps sync
 * to the pipeline clock. Pictures are converted to BGRx and copied into a QImage; sound is
 * converted and resampled to PinAudioCaps and copied into a QByteArray. The live-source helpers
 * add a source and a tap to a pipeline and link them.
 */
#include "platform/media/PinTaps.h"

#include <gst/video/video.h>

#include "platform/gst/GstRuntime.h"
#include "platform/gst/MediaError.h"

namespace vc::platform {
namespace {

// Holds at most two buffers with no byte or time limit, and drops the oldest when full, so a slow
// consumer never stalls a live source.
const char* const kLiveQueue = "queue max-size-buffers=2 max-size-bytes=0 max-size-time=0 leaky=downstream ! ";
// A fake sink hands each buffer over on the streaming thread and keeps none
// afterwards: a kept buffer outliving its source's stop is not safe with
// every source (ximagesrc then never frees itself).
const char* const kLiveSink = "fakesink name=tap sync=false signal-handoffs=true enable-last-sample=false";
// With sync=true the sink waits for each buffer's time on the clock, so a file plays at its own
// pace.
const char* const kClockedSink = "fakesink name=tap sync=true signal-handoffs=true enable-last-sample=false";

// Returns a null image when the pad has no known caps or the frame cannot be mapped.
VideoFrame ToImage(GstBuffer* buffer, GstPad* pad) {
  GstCaps* caps = gst_pad_get_current_caps(pad);
  GstVideoInfo info;
  const bool known = caps != nullptr && gst_video_info_from_caps(&info, caps);
  if (caps != nullptr) gst_caps_unref(caps);
  GstVideoFrame frame;
  if (!known || !gst_video_frame_map(&frame, &info, buffer, GST_MAP_READ)) return {};
  // The view wraps plane 0 of the packed BGRx frame with its stride, without copying.
  const QImage view(static_cast<const uchar*>(GST_VIDEO_FRAME_PLANE_DATA(&frame, 0)), GST_VIDEO_FRAME_WIDTH(&frame),
                    GST_VIDEO_FRAME_HEIGHT(&frame), GST_VIDEO_FRAME_PLANE_STRIDE(&frame, 0), QImage::Format_RGB32);
  // Copied because the view points into the mapped buffer, which is unmapped on the next line.
  VideoFrame image = view.copy();
  gst_video_frame_unmap(&frame);
  return image;
}

AudioPacket ToPacket(GstBuffer* buffer, GstPad*) {
  GstMapInfo map;
  if (!gst_buffer_map(buffer, &map, GST_MAP_READ)) return {};
  // The bytes are copied so the packet outlives the mapped buffer.
  AudioPacket packet{QByteArray(reinterpret_cast<const char*>(map.data), static_cast<qsizetype>(map.size))};
  gst_buffer_unmap(buffer, &map);
  return packet;
}

// Converts a buffer only when a sink pin is there to take it.
template <class Payload, Payload (*Convert)(GstBuffer*, GstPad*)>
void Deliver(GstElement*, GstBuffer* buffer, GstPad* pad, gpointer data) {
  const auto* pin = static_cast<const SourcePin<Payload>*>(data);
  // Checking IsLinked first skips the conversion and copy when no sink is linked.
  if (pin->IsLinked()) pin->Deliver(Convert(buffer, pad));
}

template <class Payload, Payload (*Convert)(GstBuffer*, GstPad*)>
GstElement* MakeTap(SourcePin<Payload>& pin, TapTiming timing, const QString& convert) {
  // A live tap becomes "queue … ! convert ! fakesink sync=false"; a clocked tap becomes "convert !
  // fakesink sync=true".
  const bool live = timing == TapTiming::kLive;
  GstElement* bin = gst::MakeBin(QLatin1String(live ? kLiveQueue : "") + convert + QLatin1String(" ! ") +
                                 QLatin1String(live ? kLiveSink : kClockedSink));
  // get_by_name returns a reference of its own, which is released once the signal is connected;
  // the bin keeps the sink alive.
  GstElement* sink = gst_bin_get_by_name(GST_BIN(bin), "tap");
  g_signal_connect(sink, "handoff", G_CALLBACK((&Deliver<Payload, Convert>)), &pin);
  gst_object_unref(sink);
  return bin;
}

// Takes over `source` before anything can fail.
template <class MakeTapFunction>
void AddLiveSource(GstElement* pipeline, GstElement* source, MakeTapFunction makeTap) {
  gst_bin_add(GST_BIN(pipeline), source);
  GstElement* tap = makeTap();
  gst_bin_add(GST_BIN(pipeline), tap);
  // When linking fails, the source and the tap are already in the pipeline, so freeing the
  // pipeline frees them too.
  if (!gst_element_link(source, tap)) throw EMediaError(QStringLiteral("The source gives no usable format."));
}

}  // namespace

GstElement* MakeVideoTap(VideoSourcePin& pin, TapTiming timing) {
  return MakeTap<VideoFrame, &ToImage>(pin, timing, QStringLiteral("videoconvert ! video/x-raw,format=BGRx"));
}

GstElement* MakeAudioTap(AudioSourcePin& pin, TapTiming timing) {
  // With the pin format this ends in
  // audio/x-raw,format=S16LE,layout=interleaved,rate=48000,channels=2.
  return MakeTap<AudioPacket, &ToPacket>(pin, timing, QStringLiteral("audioconvert ! audioresample ! ") + PinAudioCaps());
}

QString PinAudioCaps() {
  return QStringLiteral("audio/x-raw,format=S16LE,layout=interleaved,rate=%1,channels=%2")
      .arg(AudioPacket::kRate)
      .arg(AudioPacket::kChannels);
}

GstElement* MakeLiveSourcePipeline(GstElement* videoSource, VideoSourcePin& videoPin) {
  GstElement* pipeline = gst_pipeline_new(nullptr);
  // Sinking makes the floating reference one that the caller owns once the pipeline is returned.
  gst_object_ref_sink(pipeline);
  try {
    AddLiveSource(pipeline, videoSource, [&] { return MakeVideoTap(videoPin, TapTiming::kLive); });
  } catch (...) {
    // Freeing the pipeline also frees the source already added to it.
    gst_object_unref(pipeline);
    throw;
  }
  return pipeline;
}

void AddLiveAudioSource(GstElement* pipeline, GstElement* audioSource, AudioSourcePin& audioPin) {
  AddLiveSource(pipeline, audioSource, [&] { return MakeAudioTap(audioPin, TapTiming::kLive); });
}

}  // namespace vc::platform
