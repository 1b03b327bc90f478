#include "platform/encoder/FileGroupPlayer.h"

#include "platform/encoder/EOleException.h"
#include "platform/encoder/GstElements.h"

namespace vc::platform {
namespace {

constexpr guint kPlayVideoAndAudio = 0x3;  // playbin's "video" and "audio" flags, no subtitles

}  // namespace

FileGroupPlayer::FileGroupPlayer(const EncoderConfig& config, const std::string& channel, Listener listener)
    : listener_(std::move(listener)) {
  for (const SourceGroup& group : config.groups) {
    uris_.push_back(UriOf(group.video ? group.video->inputSource : group.audio->inputSource));
    rollsOver_.push_back(group.rollsOverToNext);
  }
  const EncodingProfile& profile = config.profile;
  playbin_ = MakeElement("playbin");
  gst_object_ref_sink(playbin_);
  GstElement* videoSink = MakeElement("intervideosink");
  GstElement* audioSink = MakeElement("interaudiosink");
  g_object_set(videoSink, "channel", channel.c_str(), nullptr);
  g_object_set(audioSink, "channel", channel.c_str(), nullptr);
  // The encoder reads fixed formats: a file that differs is converted here.
  GstElement* videoBin = MakeSinkBin(
      {MakeElement("videoconvert"), MakeElement("videoscale"),
       MakeCapsFilter("video/x-raw,format=I420,width=" + std::to_string(profile.width) + ",height=" +
                      std::to_string(profile.height) + ",pixel-aspect-ratio=1/1"),
       videoSink});
  GstElement* audioBin = MakeSinkBin(
      {MakeElement("audioconvert"), MakeElement("audioresample"),
       MakeCapsFilter("audio/x-raw,format=S16LE,layout=interleaved,rate=" + std::to_string(profile.sampleRate) +
                      ",channels=" + std::to_string(profile.channels)),
       audioSink});
  g_object_set(playbin_, "video-sink", videoBin, "audio-sink", audioBin, "flags", kPlayVideoAndAudio, "uri",
               uris_.front().c_str(), nullptr);
  GstBus* bus = gst_element_get_bus(playbin_);
  gst_bus_set_sync_handler(bus, reinterpret_cast<GstBusSyncHandler>(OnBusMessage), this, nullptr);
  gst_object_unref(bus);
}

FileGroupPlayer::~FileGroupPlayer() {
  Halt();
  GstBus* bus = gst_element_get_bus(playbin_);
  gst_bus_set_sync_handler(bus, nullptr, nullptr, nullptr);
  gst_object_unref(bus);
  gst_object_unref(playbin_);
}

void FileGroupPlayer::Play() {
  if (!sequencer_.joinable()) sequencer_ = std::thread([this] { sequence(); });
  gst_element_set_state(playbin_, GST_STATE_PLAYING);
}

void FileGroupPlayer::Halt() {
  {
    std::lock_guard lock(mutex_);
    halting_ = true;
    changed_.notify_all();
  }
  if (sequencer_.joinable()) sequencer_.join();
  gst_element_set_state(playbin_, GST_STATE_NULL);
}

std::string FileGroupPlayer::UriOf(const std::string& path) {
  gchar* uri = gst_filename_to_uri(path.c_str(), nullptr);
  if (!uri) throw EOleException("The file \"" + path + "\" cannot be played.");
  std::string text = uri;
  g_free(uri);
  return text;
}

void FileGroupPlayer::sequence() {
  for (;;) {
    {
      std::unique_lock lock(mutex_);
      changed_.wait(lock, [this] { return fileEnded_ || halting_; });
      if (halting_) return;
      fileEnded_ = false;
    }
    if (!rollsOver_[current_]) return listener_.ended();
    current_ = (current_ + 1) % uris_.size();
    gst_element_set_state(playbin_, GST_STATE_READY);
    g_object_set(playbin_, "uri", uris_[current_].c_str(), nullptr);
    gst_element_set_state(playbin_, GST_STATE_PLAYING);
  }
}

GstBusSyncReply FileGroupPlayer::OnBusMessage(GstBus*, GstMessage* message, FileGroupPlayer* self) {
  if (GST_MESSAGE_TYPE(message) == GST_MESSAGE_ERROR) {
    self->listener_.failed("A file of the list cannot be played: " + ErrorText(message));
  } else if (GST_MESSAGE_TYPE(message) == GST_MESSAGE_EOS) {
    std::lock_guard lock(self->mutex_);
    self->fileEnded_ = true;
    self->changed_.notify_all();
  }
  gst_message_unref(message);  // a handler that drops a message owns it
  return GST_BUS_DROP;
}

}  // namespace vc::platform
