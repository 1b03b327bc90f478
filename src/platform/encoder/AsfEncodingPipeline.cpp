/*
 * Builds one GStreamer graph per encoder. Each source of the first source group runs through
 * conversion, scaling and a caps filter into its encoder, and both encoders feed a streamable
 * asfmux whose output an appsink hands to the listener. Video goes through a WmvEncodingStage and
 * audio through avenc_wmav2, and a pad probe on each encoder's output rebases that stream's
 * timestamps. Failures from the bus, the video stage and the file player all pass through
 * reportFailure, which keeps the first text for Play's exception.
 */
#include "platform/encoder/AsfEncodingPipeline.h"

#include <gst/app/gstappsink.h>

#include <algorithm>

#include "platform/encoder/EOleException.h"
#include "platform/encoder/GstElements.h"
#include "platform/gst/GstRuntime.h"

namespace vc::platform {
namespace {

std::string FrameRateText(const Fraction& rate) {
  return std::to_string(rate.numerator) + "/" + std::to_string(rate.denominator);
}

// The encoder documents call the system's default audio input by this name.
constexpr const char* kDefaultAudioInput = "Default_Audio_Device";

UnicodeString AudioDeviceName(const std::string& inputSource) {
  return inputSource == kDefaultAudioInput ? kDefaultDevice : QString::fromStdString(inputSource);
}

// The libav encoders stamp their output far in the future and asfmux takes
// stamps as they come: each stream is moved to start at zero.
GstPadProbeReturn RebaseTimestamps(GstPad*, GstPadProbeInfo* info, gpointer data) {
  auto* base = static_cast<GstClockTime*>(data);
  GstBuffer* buffer = GST_PAD_PROBE_INFO_BUFFER(info);
  // The first buffer that carries a time fixes the stream's base. A buffer without one leaves the
  // base unset and passes unchanged, and a later buffer tries again.
  GstClockTime stamp = GST_BUFFER_DTS_IS_VALID(buffer) ? GST_BUFFER_DTS(buffer) : GST_BUFFER_PTS(buffer);
  if (*base == GST_CLOCK_TIME_NONE) *base = stamp;
  if (*base == GST_CLOCK_TIME_NONE) return GST_PAD_PROBE_OK;
  // Making the buffer writable may copy it, hence the store back into the probe data. The minimum
  // keeps a stamp before the base at zero instead of wrapping: with a base of 5 s, a PTS of 5.04 s
  // becomes 0.04 s.
  buffer = gst_buffer_make_writable(buffer);
  if (GST_BUFFER_PTS_IS_VALID(buffer)) GST_BUFFER_PTS(buffer) -= std::min(GST_BUFFER_PTS(buffer), *base);
  if (GST_BUFFER_DTS_IS_VALID(buffer)) GST_BUFFER_DTS(buffer) -= std::min(GST_BUFFER_DTS(buffer), *base);
  GST_PAD_PROBE_INFO_DATA(info) = buffer;
  return GST_PAD_PROBE_OK;
}

GstElement* VideoDevice(const CaptureHardware& devices, const MediaSource& video) {
  GstElement* source = devices.MakeVideoSource(QString::fromStdString(video.inputSource));
  if (!source) throw EOleException("The video capture device \"" + video.inputSource + "\" was not found.");
  return source;
}

GstElement* AudioDevice(const CaptureHardware& devices, const MediaSource& audio) {
  GstElement* source = devices.MakeAudioSource(AudioDeviceName(audio.inputSource));
  if (!source) throw EOleException("The audio capture device \"" + audio.inputSource + "\" was not found.");
  return source;
}

void Discard(GstElement* element) {
  // The element may still be floating; sinking it first lets the single unref free it either way.
  if (g_object_is_floating(element)) gst_object_ref_sink(element);
  gst_object_unref(element);
}

bool IsDevice(const std::optional<MediaSource>& source) { return source && source->scheme == SourceScheme::Device; }

GstElement* ScreenSource(const ScreenArea& area) {
  GstElement* source = MakeElement("ximagesrc");
  // The area's right and bottom are exclusive while ximagesrc's end coordinates are inclusive, so
  // an area from 0 to 1920 captures columns 0 to 1919.
  g_object_set(source, "startx", static_cast<guint>(area.left), "starty", static_cast<guint>(area.top), "endx",
               static_cast<guint>(area.right - 1), "endy", static_cast<guint>(area.bottom - 1), "use-damage", FALSE,
               nullptr);
  return source;
}

GstElement* ScreenRate(const ScreenArea& area) {
  gint numerator = 0, denominator = 1;
  // The interval is in seconds: 0.04 gives a framerate of 25/1.
  gst_util_double_to_fraction(1.0 / area.frameInterval, &numerator, &denominator);
  return MakeCapsFilter("video/x-raw,framerate=" + std::to_string(numerator) + "/" + std::to_string(denominator));
}

}  // namespace

AsfEncodingPipeline::AsfEncodingPipeline(const EncoderConfig& config, const CaptureHardware& devices,
                                         FilePlayout* playout, Listener listener)
    : listener_(std::move(listener)) {
  pipeline_ = gst_pipeline_new(nullptr);
  // Sinking the floating pipeline makes this object its owner, so the one unref in the catch block
  // or the destructor frees it along with every element added to it.
  gst_object_ref_sink(pipeline_);
  try {
    mux_ = MakeElement("asfmux");
    g_object_set(mux_, "streamable", TRUE, nullptr);
    GstElement* sink = MakeElement("appsink");
    // Without emit-signals the appsink would raise no new-sample. With sync off, each buffer is
    // handed over as it arrives rather than at its clock time.
    g_object_set(sink, "sync", FALSE, "emit-signals", TRUE, nullptr);
    g_signal_connect(sink, "new-sample", G_CALLBACK(OnSample), this);
    AddAndLink(GST_BIN(pipeline_), {mux_, sink});

    // The player must exist before addVideo and addAudio, which take file sources from it.
    if (config.playsFiles())
      player_ = std::make_unique<FileGroupPlayer>(
          config, *playout, FileGroupPlayer::Listener{[this](const std::string& text) { reportFailure(text); }});
    addVideo(config, devices);
    addAudio(config, devices);
  } catch (...) {
    gst_object_unref(pipeline_);
    throw;
  }
  gst::SetBusSyncHandler(pipeline_, reinterpret_cast<GstBusSyncHandler>(OnBusMessage), this);
}

void AsfEncodingPipeline::CheckDevices(const EncoderConfig& config, const CaptureHardware& devices) {
  const SourceGroup& group = config.groups.front();
  // Each named device's element is made and at once discarded, only to learn whether it exists; as
  // in the build, only the first group counts.
  if (IsDevice(group.video)) Discard(VideoDevice(devices, *group.video));
  if (IsDevice(group.audio)) Discard(AudioDevice(devices, *group.audio));
}

AsfEncodingPipeline::~AsfEncodingPipeline() {
  // Halting first stops the streaming threads before anything is torn down. The bus handler is
  // cleared before the last unref, so no late message reaches this object.
  Halt();
  player_.reset();
  gst::SetBusSyncHandler(pipeline_, nullptr, nullptr);
  gst_object_unref(pipeline_);
}

void AsfEncodingPipeline::addVideo(const EncoderConfig& config, const CaptureHardware& devices) {
  const SourceGroup& group = config.groups.front();
  if (!group.video) return;
  const EncodingProfile& profile = config.profile;
  GstElement* source = nullptr;
  GstElement* sourceCaps = nullptr;
  switch (group.video->scheme) {
    case SourceScheme::Device:
      source = VideoDevice(devices, *group.video);
      break;
    case SourceScheme::ScreenCapture:
      source = ScreenSource(group.video->screen);
      sourceCaps = ScreenRate(group.video->screen);
      break;
    case SourceScheme::File:
      source = player_->VideoSource();
      break;
  }
  // An identity stands in where no caps filter is needed, so the chain keeps one shape.
  if (!sourceCaps) sourceCaps = MakeElement("identity");
  video_ = std::make_unique<WmvEncodingStage>(profile, [this](const std::string& text) { reportFailure(text); });
  AddAndLink(GST_BIN(pipeline_),
             {source, sourceCaps, MakeElement("queue"), MakeElement("videoconvert"), MakeElement("videoscale"),
              MakeElement("videorate"),
              MakeCapsFilter("video/x-raw,format=I420,width=" + std::to_string(profile.width) +
                             ",height=" + std::to_string(profile.height) + ",pixel-aspect-ratio=1/1,framerate=" +
                             FrameRateText(profile.frameRate)),
              video_->input()});
  gst_bin_add(GST_BIN(pipeline_), video_->output());
  addEncoder(video_->output(), "video_%u");
}

void AsfEncodingPipeline::addAudio(const EncoderConfig& config, const CaptureHardware& devices) {
  const SourceGroup& group = config.groups.front();
  if (!group.audio) return;
  const EncodingProfile& profile = config.profile;
  std::string rawCaps =
      "audio/x-raw,rate=" + std::to_string(profile.sampleRate) + ",channels=" + std::to_string(profile.channels);
  GstElement* source = nullptr;
  GstElement* sourceCaps = nullptr;
  switch (group.audio->scheme) {
    case SourceScheme::Device:
      source = AudioDevice(devices, *group.audio);
      break;
    case SourceScheme::ScreenCapture:
      throw EOleException("The screen cannot be an audio source.");
    case SourceScheme::File:
      source = player_->AudioSource();
      break;
  }
  if (!sourceCaps) sourceCaps = MakeElement("identity");
  GstElement* encoder = MakeElement("avenc_wmav2");
  // A lower profile rate, such as 16000, is raised to kMinAudioBitrate.
  g_object_set(encoder, "bitrate", std::max(profile.audioBitrate, kMinAudioBitrate), nullptr);
  AddAndLink(GST_BIN(pipeline_), {source, sourceCaps, MakeElement("queue"), MakeElement("audioconvert"),
                                  MakeElement("audioresample"), MakeCapsFilter(rawCaps), encoder});
  addEncoder(encoder, "audio_%u");
}

void AsfEncodingPipeline::addEncoder(GstElement* encoder, const char* muxPad) {
  GstPad* source = gst_element_get_static_pad(encoder, "src");
  // Each stream gets its own base on the heap, freed by the destroy callback when the probe goes
  // away.
  auto* base = new GstClockTime(GST_CLOCK_TIME_NONE);
  gst_pad_add_probe(source, GST_PAD_PROBE_TYPE_BUFFER, RebaseTimestamps, base,
                    [](gpointer data) { delete static_cast<GstClockTime*>(data); });
  // Each call requests a new pad from asfmux. Both pad references are dropped after linking, since
  // the link does not depend on them.
  GstPad* sink = gst_element_request_pad_simple(mux_, muxPad);
  bool linked = gst_pad_link(source, sink) == GST_PAD_LINK_OK;
  gst_object_unref(source);
  gst_object_unref(sink);
  if (!linked) throw EOleException("The encoded media cannot be put into ASF.");
}

void AsfEncodingPipeline::Play() {
  if (gst_element_set_state(pipeline_, GST_STATE_PLAYING) == GST_STATE_CHANGE_FAILURE) {
    // The graph is stopped before the error is read. A failure posted during the state change has
    // already been recorded by the sync handler.
    Halt();
    std::lock_guard lock(errorMutex_);
    throw EOleException("The sources cannot be started: " + (firstError_.empty() ? "unknown error" : firstError_) + ".");
  }
  if (player_) player_->Play();
}

void AsfEncodingPipeline::Halt() {
  if (player_) player_->Halt();
  // The player is halted before the graph, whose change to the null state ends the streaming
  // threads.
  gst_element_set_state(pipeline_, GST_STATE_NULL);
}

WmvVideoEncoder::Figures AsfEncodingPipeline::videoFigures() const {
  return video_ ? video_->figures() : WmvVideoEncoder::Figures{};
}

void AsfEncodingPipeline::reportFailure(const std::string& text) {
  {
    std::lock_guard lock(errorMutex_);
    // Only the first failure is kept for Play's message. The listener hears every one, outside the
    // lock.
    if (firstError_.empty()) firstError_ = text;
  }
  listener_.failed(text);
}

GstFlowReturn AsfEncodingPipeline::OnSample(GstElement* sink, AsfEncodingPipeline* self) {
  GstSample* sample = gst_app_sink_pull_sample(GST_APP_SINK(sink));
  // A null sample comes when the appsink is at its end or flushing; returning EOS ends the flow.
  if (!sample) return GST_FLOW_EOS;
  GstBuffer* buffer = gst_sample_get_buffer(sample);
  GstMapInfo map;
  if (gst_buffer_map(buffer, &map, GST_MAP_READ)) {
    // The bytes are copied so the sample can be released; asfmux marks its header buffer with the
    // HEADER flag.
    Bytes bytes(map.data, map.data + map.size);
    gst_buffer_unmap(buffer, &map);
    if (GST_BUFFER_FLAG_IS_SET(buffer, GST_BUFFER_FLAG_HEADER))
      self->listener_.header(std::move(bytes));
    else
      self->listener_.packet(std::move(bytes));
  }
  gst_sample_unref(sample);
  return GST_FLOW_OK;
}

GstBusSyncReply AsfEncodingPipeline::OnBusMessage(GstBus*, GstMessage* message, AsfEncodingPipeline* self) {
  if (GST_MESSAGE_TYPE(message) == GST_MESSAGE_ERROR) self->reportFailure(gst::MessageText(message).toStdString());
  if (GST_MESSAGE_TYPE(message) == GST_MESSAGE_EOS) self->listener_.ended();
  // Dropping every message keeps the bus queue empty; errors and end of stream are the only ones
  // acted on.
  gst_message_unref(message);  // a handler that drops a message owns it
  return GST_BUS_DROP;
}

}  // namespace vc::platform
