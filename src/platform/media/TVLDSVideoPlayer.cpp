#include "platform/media/TVLDSVideoPlayer.h"

#include <QFileInfo>
#include <QMetaObject>
#include <QUrl>
#include <QtDebug>
#include <cstring>

#include "platform/gst/GstRuntime.h"
#include "platform/gst/MediaError.h"
#include "platform/media/MediaPipeline.h"
#include "platform/media/PictureStamps.h"
#include "platform/media/PinTaps.h"

namespace vc::platform {
namespace {

// Repairs the stamps right at each video decoder, before playbin lines up
// sound and pictures by them.
void SetUpElement(GstElement*, GstElement* element, gpointer) {
  const char* klass = gst_element_get_metadata(element, GST_ELEMENT_METADATA_KLASS);
  if (klass == nullptr || strstr(klass, "Decoder") == nullptr || strstr(klass, "Video") == nullptr) return;
  GstPad* pad = gst_element_get_static_pad(element, "src");
  if (pad == nullptr) return;
  RepairPictureStamps(pad);
  gst_object_unref(pad);
}

}  // namespace

TVLDSVideoPlayer::TVLDSVideoPlayer(QObject* owner) : QObject(owner) {}

TVLDSVideoPlayer::~TVLDSVideoPlayer() { Close(); }

bool TVLDSVideoPlayer::IsOpen() const { return !loadedFile_.isEmpty(); }

void TVLDSVideoPlayer::Open() {
  if (IsOpen() && loadedFile_ == fileName_) return;
  Load();
}

void TVLDSVideoPlayer::Close() {
  StopWatching();
  pipeline_.reset();
  loadedFile_.clear();
  enabled_ = false;
  decodes_ = false;
}

void TVLDSVideoPlayer::SetEnabled(bool enabled) {
  if (!enabled) {
    StopWatching();
    if (pipeline_ != nullptr) pipeline_->Stop(GST_STATE_READY);
    enabled_ = false;
    return;
  }
  if (enabled_ && loadedFile_ == fileName_) return;
  Open();
  enabled_ = false;
  StopWatching();
  if (!Watch()) {
    if (!decodes_) LoadPipeline(fileName_);
    pipeline_->Start(GST_STATE_PLAYING);
  }
  enabled_ = true;
}

void TVLDSVideoPlayer::Load() {
  enabled_ = false;
  loadedFile_.clear();
  if (fileName_.isEmpty()) throw EMediaError(QStringLiteral("No video file is set to play."));
  const QFileInfo file(fileName_);
  if (!file.isFile() || !file.isReadable())
    throw EMediaError(QStringLiteral("The video file \"%1\" does not exist or cannot be read.").arg(fileName_));
  if (FileWatch::Shows(fileName_)) {
    if (pipeline_ != nullptr) pipeline_->Stop(GST_STATE_READY);
    decodes_ = false;
  } else {
    LoadPipeline(fileName_);
  }
  loadedFile_ = fileName_;
}

void TVLDSVideoPlayer::LoadPipeline(const UnicodeString& path) {
  decodes_ = false;
  if (pipeline_ == nullptr) MakePipeline();
  pipeline_->Stop(GST_STATE_READY);
  const QByteArray uri = QUrl::fromLocalFile(QFileInfo(path).absoluteFilePath()).toEncoded();
  g_object_set(pipeline_->Element(), "uri", uri.constData(), nullptr);
  try {
    pipeline_->Start(GST_STATE_PAUSED);
  } catch (const EMediaError& error) {
    throw EMediaError(QStringLiteral("The video file \"%1\" cannot be played: %2").arg(path, error.Message()));
  }
  decodes_ = true;
}

// The playout's events come from its threads; a watch that has been let go
// since is not heard any more.
bool TVLDSVideoPlayer::Watch() {
  const unsigned run = ++watchRun_;
  auto later = [this, run](std::function<void()> action) {
    QMetaObject::invokeMethod(
        this, [this, run, action = std::move(action)] { if (run == watchRun_) action(); }, Qt::QueuedConnection);
  };
  watch_ = FileWatch::Start(fileName_, video_, audio_,
                            {[later, this] { later([this] { HandleEndOfStream(); }); },
                             [later, this](GstClockTime position) {
                               later([this, position] { HandleLostPlayout(position); });
                             }});
  return watch_ != nullptr;
}

void TVLDSVideoPlayer::StopWatching() {
  ++watchRun_;
  watch_.reset();
}

// The file plays on from where the playout left it, decoded here.
void TVLDSVideoPlayer::HandleLostPlayout(GstClockTime position) {
  StopWatching();
  if (!enabled_) return;
  try {
    LoadPipeline(loadedFile_);
    gst_element_seek_simple(pipeline_->Element(), GST_FORMAT_TIME,
                            static_cast<GstSeekFlags>(GST_SEEK_FLAG_FLUSH | GST_SEEK_FLAG_KEY_UNIT),
                            static_cast<gint64>(position));
    pipeline_->Start(GST_STATE_PLAYING);
  } catch (const EMediaError& error) {
    HandleError(error.Message());
  }
}

void TVLDSVideoPlayer::MakePipeline() {
  GstElement* playbin = gst::MakeElement("playbin");
  g_object_set(playbin, "flags", gst::kPlayVideoAndAudio, "video-sink", MakeVideoTap(video_, TapTiming::kClocked),
               "audio-sink", MakeAudioTap(audio_, TapTiming::kClocked), nullptr);
  g_signal_connect(playbin, "element-setup", G_CALLBACK(&SetUpElement), nullptr);
  pipeline_ = std::make_unique<MediaPipeline>(playbin);
  pipeline_->OnEndOfStream = [this] { HandleEndOfStream(); };
  pipeline_->OnError = [this](const UnicodeString& message) { HandleError(message); };
}

void TVLDSVideoPlayer::HandleEndOfStream() {
  StopWatching();
  if (pipeline_ != nullptr) pipeline_->Stop(GST_STATE_READY);
  enabled_ = false;
  const auto handler = OnStop;
  if (handler) handler(this);
}

void TVLDSVideoPlayer::HandleError(const UnicodeString& message) {
  if (pipeline_ != nullptr) pipeline_->Stop(GST_STATE_READY);
  enabled_ = false;
  qWarning().noquote() << "Playback of" << loadedFile_ << "stopped:" << message;
}

}  // namespace vc::platform
