#include "platform/encoder/FileGroupPlayer.h"

#include <gst/app/gstappsink.h>
#include <gst/app/gstappsrc.h>
#include <gst/video/video.h>

#include <algorithm>
#include <chrono>
#include <cstring>

#include "platform/encoder/EOleException.h"
#include "platform/encoder/GstElements.h"
#include "platform/gst/GstRuntime.h"
#include "platform/media/PictureStamps.h"

namespace vc::platform {
namespace {

// How far decoding runs ahead of the clock: the time the next file has to open.
constexpr GstClockTime kLead = GST_SECOND;
// Once that far ahead, decoding rests until this much more has been handed
// on, and then decodes it in one go: the thread wakes a few times a second
// instead of at every buffer.
constexpr GstClockTime kRefill = 250 * GST_MSECOND;
// Below this a difference of stamps is rounding, not a gap.
constexpr GstClockTime kTolerance = GST_MSECOND;
// How often a wait for the sources to empty looks at them.
constexpr std::chrono::milliseconds kPoll{10};
// The length of the pieces in which the files' sound is handed on, as a fraction of a second.
constexpr const char* kSoundPiece = "1/10";
// Silence goes in pieces of this length at most.
constexpr GstClockTime kSilenceStep = 50 * GST_MSECOND;

std::string UriOf(const std::string& path) {
  gchar* uri = gst_filename_to_uri(path.c_str(), nullptr);
  if (!uri) throw EOleException("The file \"" + path + "\" cannot be played.");
  std::string text = uri;
  g_free(uri);
  return text;
}

bool IsFile(const std::optional<MediaSource>& source) { return source && source->scheme == SourceScheme::File; }

std::string VideoCaps(const EncodingProfile& profile) {
  return "video/x-raw,format=I420,width=" + std::to_string(profile.width) + ",height=" +
         std::to_string(profile.height) + ",pixel-aspect-ratio=1/1,framerate=" +
         std::to_string(profile.frameRate.numerator) + "/" + std::to_string(profile.frameRate.denominator);
}

std::string AudioCaps(const EncodingProfile& profile) {
  return "audio/x-raw,format=S16LE,layout=interleaved,rate=" + std::to_string(profile.sampleRate) +
         ",channels=" + std::to_string(profile.channels);
}

// A picture of the profile's size, black.
GstBuffer* BlackPicture(GstCaps* caps) {
  GstVideoInfo info;
  gst_video_info_from_caps(&info, caps);
  GstBuffer* buffer = gst_buffer_new_allocate(nullptr, GST_VIDEO_INFO_SIZE(&info), nullptr);
  GstVideoFrame frame;
  if (gst_video_frame_map(&frame, &info, buffer, GST_MAP_WRITE)) {
    for (guint plane = 0; plane < GST_VIDEO_FRAME_N_PLANES(&frame); ++plane) {
      auto* pixels = static_cast<guint8*>(GST_VIDEO_FRAME_PLANE_DATA(&frame, plane));
      std::fill_n(pixels, GST_VIDEO_FRAME_PLANE_STRIDE(&frame, plane) * GST_VIDEO_FRAME_COMP_HEIGHT(&frame, plane),
                  plane == 0 ? 16 : 128);
    }
    gst_video_frame_unmap(&frame);
  }
  return buffer;
}

// Decoders give sound in pieces of a few tens of milliseconds, and every
// piece wakes each thread on its way to the stream and the monitor: it goes
// on in fewer, longer pieces.
GstElement* SoundInPieces() {
  GstElement* pieces = MakeElement("audiobuffersplit");
  gst_util_set_object_arg(G_OBJECT(pieces), "output-buffer-duration", kSoundPiece);
  return pieces;
}

// Decoding in several threads costs far more in keeping them in step than
// it saves on pictures of ordinary size: those are decoded by one thread,
// larger ones by as many as the decoder sees fit. Decoders take their thread
// count when they learn the picture size.
constexpr int kOneThreadPixels = 1280 * 720;

GstPadProbeReturn ChooseDecoderThreads(GstPad* pad, GstPadProbeInfo* info, gpointer) {
  GstEvent* event = GST_PAD_PROBE_INFO_EVENT(info);
  if (GST_EVENT_TYPE(event) != GST_EVENT_CAPS) return GST_PAD_PROBE_OK;
  GstCaps* caps = nullptr;
  gst_event_parse_caps(event, &caps);
  const GstStructure* picture = gst_caps_get_structure(caps, 0);
  int width = 0, height = 0;
  if (gst_structure_get_int(picture, "width", &width) && gst_structure_get_int(picture, "height", &height)) {
    GstElement* decoder = gst_pad_get_parent_element(pad);
    g_object_set(decoder, "max-threads", width * height <= kOneThreadPixels ? 1 : 0, nullptr);
    gst_object_unref(decoder);
  }
  return GST_PAD_PROBE_OK;
}

}  // namespace

FileGroupPlayer::FileGroupPlayer(const EncoderConfig& config, FilePlayout& playout, Listener listener)
    : listener_(std::move(listener)), profile_(config.profile), playout_(playout) {
  for (const SourceGroup& group : config.groups) {
    paths_.push_back(group.inputSource());
    uris_.push_back(UriOf(paths_.back()));
    rollsOver_.push_back(group.rollsOverToNext);
  }
  const SourceGroup& first = config.groups.front();
  if (IsFile(first.video)) video_ = makeFeed(VideoCaps(profile_), &FilePlayout::TapPictures);
  if (IsFile(first.audio)) audio_ = makeFeed(AudioCaps(profile_), &FilePlayout::TapSound);
}

FileGroupPlayer::~FileGroupPlayer() {
  Halt();
  if (video_) releaseFeed(*video_);
  if (audio_) releaseFeed(*audio_);
}

FileGroupPlayer::Feed FileGroupPlayer::makeFeed(const std::string& caps, void (FilePlayout::*tap)(GstPad*)) {
  Feed feed;
  feed.caps = gst_caps_from_string(caps.c_str());
  feed.source = MakeElement("appsrc");
  g_object_set(feed.source, "caps", feed.caps, "format", GST_FORMAT_TIME, "is-live", TRUE, "max-bytes",
               G_GUINT64_CONSTANT(0), "max-time", kLead + kRefill, nullptr);
  // The stamps run ahead of the clock by however long the first file took
  // to open: the pace starts from the first buffer.
  GstElement* pace = MakeElement("clocksync");
  g_object_set(pace, "sync-to-first", TRUE, nullptr);
  GstPad* paced = gst_element_get_static_pad(pace, "src");
  (playout_.*tap)(paced);
  gst_object_unref(paced);
  feed.bin = MakeSourceBin({feed.source, pace});
  gst_object_ref_sink(feed.bin);
  return feed;
}

void FileGroupPlayer::releaseFeed(Feed& feed) {
  DropWaiting(feed);
  if (feed.lastPicture) gst_buffer_unref(feed.lastPicture);
  gst_caps_unref(feed.caps);
  gst_object_unref(feed.bin);
}

void FileGroupPlayer::Play() {
  if (sequencer_.joinable()) return;
  sequencer_ = std::thread([this] { sequence(); });
}

void FileGroupPlayer::Halt() {
  {
    std::lock_guard lock(mutex_);
    halting_ = true;
    if (bus_) gst_bus_post(bus_, gst_message_new_application(nullptr, gst_structure_new_empty("halt")));
    halted_.notify_all();
  }
  if (sequencer_.joinable()) sequencer_.join();
}

void FileGroupPlayer::sequence() {
  for (std::size_t current = 0; playFile(uris_[current]);) {
    if (!rollsOver_[current]) {
      if (video_) gst_app_src_end_of_stream(GST_APP_SRC(video_->source));
      if (audio_) gst_app_src_end_of_stream(GST_APP_SRC(audio_->source));
      return;
    }
    current = (current + 1) % uris_.size();
    playout_.Begin(QString::fromStdString(paths_[current]), fileStart_);
  }
}

bool FileGroupPlayer::playFile(const std::string& uri) {
  GstElement* pipeline = openFile(uri);
  GstBus* bus = gst_element_get_bus(pipeline);
  {
    std::lock_guard lock(mutex_);
    if (halting_) {
      gst_object_unref(bus);
      gst_object_unref(pipeline);
      return false;
    }
    bus_ = bus;
  }
  gst_element_set_state(pipeline, GST_STATE_PLAYING);
  GstMessage* message = gst_bus_timed_pop_filtered(
      bus, GST_CLOCK_TIME_NONE,
      static_cast<GstMessageType>(GST_MESSAGE_EOS | GST_MESSAGE_ERROR | GST_MESSAGE_APPLICATION));
  bool ended = GST_MESSAGE_TYPE(message) == GST_MESSAGE_EOS;
  if (GST_MESSAGE_TYPE(message) == GST_MESSAGE_ERROR) {
    // What was decoded ahead of this file is heard first.
    waitForPlayedOut();
    reportFailure(gst::MessageText(message).toStdString());
  }
  gst_message_unref(message);
  {
    std::lock_guard lock(mutex_);
    bus_ = nullptr;
    ended = ended && !halting_;
  }
  gst_element_set_state(pipeline, GST_STATE_NULL);
  gst_object_unref(bus);
  gst_object_unref(pipeline);
  if (ended) endFile();
  return ended;
}

GstElement* FileGroupPlayer::openFile(const std::string& uri) {
  for (std::optional<Feed>* feed : {&video_, &audio_})
    if (*feed) (*feed)->inFile = (*feed)->placed = false;
  if (video_) video_->ownEnd = fileStart_;
  {
    std::lock_guard lock(mutex_);
    soundReached_ = fileStart_;
    soundHeard_ = soundEnded_ = picturesEnded_ = false;
  }
  GstElement* pipeline = gst_pipeline_new(nullptr);
  GstElement* decoder = MakeElement("uridecodebin");
  g_object_set(decoder, "uri", uri.c_str(), nullptr);
  g_signal_connect(decoder, "pad-added", G_CALLBACK(OnPadAdded), this);
  g_signal_connect(decoder, "deep-element-added", G_CALLBACK(OnElementAdded), nullptr);
  gst_bin_add(GST_BIN(pipeline), decoder);
  return pipeline;
}

// Where the file ends, both kinds of media end: the shorter one is made up.
// Media already handed on is never taken back.
void FileGroupPlayer::endFile() {
  GstClockTime end = fileStart_;
  if (video_) {
    const Reach reach = picturesReachNow();
    handOnPictures({reach.until, true});
    DropWaiting(*video_);
    end = reach.until;
  }
  for (std::optional<Feed>* feed : {&video_, &audio_})
    if (*feed) end = std::max(end, (*feed)->position);
  for (std::optional<Feed>* feed : {&video_, &audio_}) {
    if (!*feed) continue;
    fill(**feed, end);
    if ((*feed)->lastPicture) gst_buffer_unref((*feed)->lastPicture);
    (*feed)->lastPicture = nullptr;
  }
  fileStart_ = end;
}

void FileGroupPlayer::waitForPlayedOut() {
  auto queued = [this] {
    for (std::optional<Feed>* feed : {&video_, &audio_})
      if (*feed && gst_app_src_get_current_level_bytes(GST_APP_SRC((*feed)->source)) > 0) return true;
    return false;
  };
  std::unique_lock lock(mutex_);
  while (!halting_ && queued()) halted_.wait_for(lock, kPoll);
}

void FileGroupPlayer::reportFailure(const std::string& text) {
  {
    std::lock_guard lock(mutex_);
    if (halting_) return;
  }
  listener_.failed("A file of the list cannot be played: " + text);
}

// Pictures whose stamps are out of line are laid in line right at the
// decoder, before anything goes by them.
void FileGroupPlayer::OnElementAdded(GstBin*, GstBin*, GstElement* element) {
  const char* klass = gst_element_get_metadata(element, GST_ELEMENT_METADATA_KLASS);
  if (!klass || !std::strstr(klass, "Decoder") || !std::strstr(klass, "Video")) return;
  if (GstPad* pad = gst_element_get_static_pad(element, "src")) {
    RepairPictureStamps(pad);
    gst_object_unref(pad);
  }
  if (!g_object_class_find_property(G_OBJECT_GET_CLASS(element), "max-threads")) return;
  if (GstPad* pad = gst_element_get_static_pad(element, "sink")) {
    gst_pad_add_probe(pad, GST_PAD_PROBE_TYPE_EVENT_DOWNSTREAM, ChooseDecoderThreads, nullptr, nullptr);
    gst_object_unref(pad);
  }
}

// Runs on a streaming thread of the file's pipeline, before any of its media flows.
void FileGroupPlayer::OnPadAdded(GstElement* decoder, GstPad* pad, FileGroupPlayer* self) {
  GstCaps* caps = gst_pad_get_current_caps(pad);
  if (!caps) caps = gst_pad_query_caps(pad, nullptr);
  std::string media = gst_structure_get_name(gst_caps_get_structure(caps, 0));
  gst_caps_unref(caps);
  try {
    GstElement* branch = self->branchFor(media);
    auto* pipeline = GST_BIN(gst_element_get_parent(decoder));
    gst_bin_add(pipeline, branch);
    gst_object_unref(pipeline);
    gst_element_sync_state_with_parent(branch);
    GstPad* sink = gst_element_get_static_pad(branch, "sink");
    gst_pad_link(pad, sink);
    gst_object_unref(sink);
  } catch (const EOleException& error) {
    self->reportFailure(error.what());
  }
}

GstElement* FileGroupPlayer::branchFor(const std::string& media) {
  if (media.starts_with("video/") && video_ && !video_->inFile) {
    GstElement* rate = MakeElement("videorate");
    GstPad* pad = gst_element_get_static_pad(rate, "sink");
    gst_pad_add_probe(pad, GST_PAD_PROBE_TYPE_BUFFER, OnOwnPicture, this, nullptr);
    gst_object_unref(pad);
    return MakeSinkBin({MakeElement("videoconvert"), MakeElement("videoscale"), rate,
                        makeSink(*video_, G_CALLBACK(OnVideoSample), G_CALLBACK(OnVideoEnd))});
  }
  if (media.starts_with("audio/") && audio_ && !audio_->inFile)
    return MakeSinkBin({MakeElement("audioconvert"), MakeElement("audioresample"), SoundInPieces(),
                        makeSink(*audio_, G_CALLBACK(OnAudioSample), G_CALLBACK(OnAudioEnd))});
  // Media that the stream does not carry is decoded and dropped.
  GstElement* sink = MakeElement("fakesink");
  g_object_set(sink, "sync", FALSE, "async", FALSE, nullptr);
  return sink;
}

GstElement* FileGroupPlayer::makeSink(Feed& feed, GCallback onSample, GCallback onEnd) {
  GstElement* sink = MakeElement("appsink");
  g_object_set(sink, "sync", FALSE, "emit-signals", TRUE, "caps", feed.caps, nullptr);
  g_signal_connect(sink, "new-sample", onSample, this);
  g_signal_connect(sink, "eos", onEnd, this);
  feed.inFile = true;
  return sink;
}

// The file's pictures as it has them, before the change of rate, on the
// pictures' streaming thread.
GstPadProbeReturn FileGroupPlayer::OnOwnPicture(GstPad* pad, GstPadProbeInfo* info, gpointer data) {
  auto* self = static_cast<FileGroupPlayer*>(data);
  GstBuffer* buffer = GST_PAD_PROBE_INFO_BUFFER(info);
  GstEvent* event = gst_pad_get_sticky_event(pad, GST_EVENT_SEGMENT, 0);
  if (!event || !GST_BUFFER_PTS_IS_VALID(buffer)) {
    if (event) gst_event_unref(event);
    return GST_PAD_PROBE_OK;
  }
  const GstSegment* segment = nullptr;
  gst_event_parse_segment(event, &segment);
  const GstClockTime stamp = gst_segment_to_running_time(segment, GST_FORMAT_TIME, GST_BUFFER_PTS(buffer));
  gst_event_unref(event);
  if (GST_CLOCK_TIME_IS_VALID(stamp)) {
    const GstClockTime duration = GST_BUFFER_DURATION_IS_VALID(buffer) ? GST_BUFFER_DURATION(buffer) : 0;
    self->video_->ownEnd = std::max(self->video_->ownEnd, self->fileStart_ + stamp + duration);
  }
  return GST_PAD_PROBE_OK;
}

GstFlowReturn FileGroupPlayer::OnVideoSample(GstElement* sink, FileGroupPlayer* self) {
  return self->takePicture(sink);
}

GstFlowReturn FileGroupPlayer::OnAudioSample(GstElement* sink, FileGroupPlayer* self) {
  return self->takeSound(sink);
}

GstBuffer* FileGroupPlayer::pull(GstElement* sink, GstClockTime unstamped, GstClockTime& start) const {
  GstSample* sample = gst_app_sink_pull_sample(GST_APP_SINK(sink));
  if (!sample) return nullptr;
  GstBuffer* buffer = gst_buffer_ref(gst_sample_get_buffer(sample));
  const GstClockTime stamp =
      gst_segment_to_running_time(gst_sample_get_segment(sample), GST_FORMAT_TIME, GST_BUFFER_PTS(buffer));
  gst_sample_unref(sample);
  start = GST_CLOCK_TIME_IS_VALID(stamp) ? fileStart_ + stamp : unstamped;
  return buffer;
}

// Restamps a decoded picture onto the stream's clock; it waits until it is
// known to lie within the file. Sound that the file lacks is made up alongside.
GstFlowReturn FileGroupPlayer::takePicture(GstElement* sink) {
  Feed& feed = *video_;
  GstClockTime start;
  GstBuffer* buffer = pull(sink, feed.waiting.empty() ? feed.position : feed.waiting.back().end(), start);
  if (!buffer) return GST_FLOW_EOS;
  feed.waiting.push_back(
      {buffer, start, GST_BUFFER_DURATION_IS_VALID(buffer) ? GST_BUFFER_DURATION(buffer) : frameInterval()});
  GstFlowReturn result = handOnPictures(picturesReachNow());
  if (result == GST_FLOW_OK && audio_ && !audio_->inFile) result = fill(*audio_, feed.position);
  return result;
}

// Restamps decoded sound onto the stream's clock and passes it on; pictures
// that the file lacks, or that have ended, are made up alongside.
GstFlowReturn FileGroupPlayer::takeSound(GstElement* sink) {
  Feed& feed = *audio_;
  GstClockTime start;
  GstBuffer* buffer = pull(sink, feed.position, start);
  if (!buffer) return GST_FLOW_EOS;
  // Decoders give their sound without holes, while the stamps of some files
  // are not to be trusted (MP3 of variable rate in AVI): within a file the
  // sound is laid end to end, from where its stamp puts its first sample.
  if (feed.placed || start < feed.position + kTolerance) start = feed.position;
  feed.placed = true;
  GstFlowReturn result = fill(feed, start);
  if (result == GST_FLOW_OK) result = push(feed, buffer, start, GST_BUFFER_DURATION(buffer));
  else gst_buffer_unref(buffer);
  Reach reach;
  bool carry;
  {
    std::lock_guard lock(mutex_);
    soundReached_ = feed.position;
    soundHeard_ = true;
    reach = picturesReach();
    carry = video_ && (!video_->inFile || picturesEnded_);
  }
  if (result == GST_FLOW_OK && carry) result = carryPictures(reach);
  return result;
}

// The pictures' own thread carries them up to their end; when the sound
// goes on after that, the sound's thread carries them from there.
void FileGroupPlayer::OnVideoEnd(GstElement*, FileGroupPlayer* self) {
  Reach reach;
  {
    std::lock_guard lock(self->mutex_);
    self->picturesEnded_ = true;
    reach = self->picturesReach();
    if (!reach.final) return;
  }
  self->handOnPictures(reach);
}

void FileGroupPlayer::OnAudioEnd(GstElement*, FileGroupPlayer* self) {
  Reach reach;
  {
    std::lock_guard lock(self->mutex_);
    self->soundEnded_ = true;
    if (!self->video_ || (self->video_->inFile && !self->picturesEnded_)) return;
    reach = self->picturesReach();
  }
  self->carryPictures(reach);
}

// The file's sound, where it has any, decides where the file ends; else its
// own pictures do.
FileGroupPlayer::Reach FileGroupPlayer::picturesReach() const {
  if (soundInFile() && (soundHeard_ || !soundEnded_)) return {soundReached_, soundEnded_};
  return {video_->ownEnd, picturesEnded_};
}

FileGroupPlayer::Reach FileGroupPlayer::picturesReachNow() {
  std::lock_guard lock(mutex_);
  return picturesReach();
}

GstFlowReturn FileGroupPlayer::handOnPictures(Reach reach) {
  Feed& feed = *video_;
  GstFlowReturn result = GST_FLOW_OK;
  while (result == GST_FLOW_OK && !feed.waiting.empty()) {
    const Picture picture = feed.waiting.front();
    const bool within = picture.end() <= reach.until + kTolerance;
    // Pictures wait for the sound at most as long as decoding runs ahead:
    // sound that lags them further is missing, and they go on rather than pile up.
    const bool soundLags = feed.waiting.back().start - picture.start > kLead;
    if (!within && !reach.final && !soundLags) break;
    feed.waiting.pop_front();
    if (!within && reach.final && picture.start + kTolerance >= reach.until) {
      gst_buffer_unref(picture.buffer);
      continue;
    }
    if (feed.lastPicture) gst_buffer_unref(feed.lastPicture);
    feed.lastPicture = gst_buffer_ref(picture.buffer);
    result = fill(feed, picture.start);
    const GstClockTime duration = within || !reach.final ? picture.duration : reach.until - picture.start;
    if (result == GST_FLOW_OK) result = push(feed, picture.buffer, picture.start, duration);
    else gst_buffer_unref(picture.buffer);
  }
  return result;
}

GstFlowReturn FileGroupPlayer::carryPictures(Reach reach) {
  GstFlowReturn result = handOnPictures(reach);
  if (result == GST_FLOW_OK && video_->waiting.empty()) result = fill(*video_, reach.until);
  return result;
}

void FileGroupPlayer::DropWaiting(Feed& feed) {
  for (Picture& picture : feed.waiting) gst_buffer_unref(picture.buffer);
  feed.waiting.clear();
}

GstFlowReturn FileGroupPlayer::fill(Feed& feed, GstClockTime until) {
  GstFlowReturn result = GST_FLOW_OK;
  while (result == GST_FLOW_OK && feed.position + kTolerance < until) {
    GstClockTime duration = std::min(until - feed.position, &feed == &*video_ ? frameInterval() : kSilenceStep);
    result = push(feed, filler(feed, duration), feed.position, duration);
  }
  return result;
}

GstBuffer* FileGroupPlayer::filler(Feed& feed, GstClockTime duration) {
  if (&feed == &*video_) return feed.lastPicture ? gst_buffer_copy(feed.lastPicture) : BlackPicture(feed.caps);
  gsize frames = gst_util_uint64_scale(duration, profile_.sampleRate, GST_SECOND);
  GstBuffer* silence = gst_buffer_new_allocate(nullptr, std::max<gsize>(frames, 1) * bytesPerSoundFrame(), nullptr);
  gst_buffer_memset(silence, 0, 0, gst_buffer_get_size(silence));
  return silence;
}

GstClockTime FileGroupPlayer::frameInterval() const {
  return gst_util_uint64_scale(GST_SECOND, profile_.frameRate.denominator, profile_.frameRate.numerator);
}

// The sound is 16-bit.
gsize FileGroupPlayer::bytesPerSoundFrame() const { return 2 * profile_.channels; }

GstFlowReturn FileGroupPlayer::push(Feed& feed, GstBuffer* buffer, GstClockTime start, GstClockTime duration) {
  {
    // The sources hand media on at the pace of the clock, so the rest ends
    // when the queue has shrunk to kLead; a halt ends it at once.
    std::unique_lock lock(mutex_);
    while (!halting_) {
      const GstClockTime queued = gst_app_src_get_current_level_time(GST_APP_SRC(feed.source));
      if (queued < kLead + kRefill) break;
      halted_.wait_for(lock, std::chrono::nanoseconds(queued - kLead));
    }
    if (halting_) {
      gst_buffer_unref(buffer);
      return GST_FLOW_FLUSHING;
    }
  }
  if (&feed == &*audio_)
    duration = gst_util_uint64_scale(gst_buffer_get_size(buffer) / bytesPerSoundFrame(), GST_SECOND,
                                     profile_.sampleRate);
  else if (!GST_CLOCK_TIME_IS_VALID(duration))
    duration = frameInterval();
  buffer = gst_buffer_make_writable(buffer);
  GST_BUFFER_PTS(buffer) = start;
  GST_BUFFER_DTS(buffer) = GST_CLOCK_TIME_NONE;
  GST_BUFFER_DURATION(buffer) = duration;
  feed.position = std::max(feed.position, start + duration);
  return gst_app_src_push_buffer(GST_APP_SRC(feed.source), buffer);
}

}  // namespace vc::platform
