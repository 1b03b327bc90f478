#include "platform/media/TVLDSVideoPlayer.h"

#include <QFileInfo>
#include <QMetaObject>
#include <QUrl>
#include <QtDebug>
#include <cstring>

#include "platform/gst/GstRuntime.h"
#include "platform/gst/MediaWorker.h"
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

TVLDSVideoPlayer::TVLDSVideoPlayer(QObject* owner) : QObject(owner) { link_->owner = this; }

// A pipeline that the worker is bringing up feeds this object's pins: it is
// waited for.
TVLDSVideoPlayer::~TVLDSVideoPlayer() {
  Close();
  {
    std::lock_guard lock(link_->mutex);
    link_->owner = nullptr;
  }
  if (resuming_ > 0) gst::MediaWorker::Shared().Drain();
}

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
  if (Watch()) {
    if (decodes_) pipeline_->Stop(GST_STATE_READY);  // tried, and now not needed
  } else {
    if (!decodes_) LoadPipeline(fileName_);
    pipeline_->Start(GST_STATE_PLAYING);
  }
  enabled_ = true;
}

void TVLDSVideoPlayer::Load() {
  StopWatching();
  enabled_ = false;
  loadedFile_.clear();
  if (fileName_.isEmpty()) throw EMediaError(QStringLiteral("No video file is set to play."));
  const QFileInfo file(fileName_);
  if (!file.isFile() || !file.isReadable())
    throw EMediaError(QStringLiteral("The video file \"%1\" does not exist or cannot be read.").arg(fileName_));
  // A file whose playout has not yet shown any of it is tried here all the
  // same: only media that has begun to pass tells that the file plays.
  if (FileWatch::Plays(fileName_)) {
    if (pipeline_ != nullptr) pipeline_->Stop(GST_STATE_READY);
    decodes_ = false;
  } else {
    LoadPipeline(fileName_);
  }
  loadedFile_ = fileName_;
}

void TVLDSVideoPlayer::LoadPipeline(const UnicodeString& path) {
  decodes_ = false;
  if (pipeline_ == nullptr) Attach(MakePipeline(video_, audio_));
  LoadInto(*pipeline_, path);
  decodes_ = true;
}

void TVLDSVideoPlayer::LoadInto(MediaPipeline& pipeline, const UnicodeString& path) {
  pipeline.Stop(GST_STATE_READY);
  const QByteArray uri = QUrl::fromLocalFile(QFileInfo(path).absoluteFilePath()).toEncoded();
  g_object_set(pipeline.Element(), "uri", uri.constData(), nullptr);
  try {
    pipeline.Start(GST_STATE_PAUSED);
  } catch (const EMediaError& error) {
    throw EMediaError(QStringLiteral("The video file \"%1\" cannot be played: %2").arg(path, error.Message()));
  }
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

// The file plays on from where the playout left it, decoded here. Opening
// the file takes a while: a pipeline of its own is brought there on the media
// worker and handed over to this object's thread.
void TVLDSVideoPlayer::HandleLostPlayout(GstClockTime position) {
  StopWatching();
  if (!enabled_) return;
  ++resuming_;
  gst::MediaWorker::Shared().Post([link = link_, run = watchRun_, path = loadedFile_, position, video = &video_,
                                   audio = &audio_] {
    std::shared_ptr<MediaPipeline> pipeline;
    UnicodeString failure;
    try {
      pipeline = MakePipeline(*video, *audio);
      LoadInto(*pipeline, path);
      gst_element_seek_simple(pipeline->Element(), GST_FORMAT_TIME,
                              static_cast<GstSeekFlags>(GST_SEEK_FLAG_FLUSH | GST_SEEK_FLAG_KEY_UNIT),
                              static_cast<gint64>(position));
      pipeline->Start(GST_STATE_PLAYING);
    } catch (const EMediaError& error) {
      pipeline.reset();
      failure = error.Message();
    }
    std::lock_guard lock(link->mutex);
    TVLDSVideoPlayer* const owner = link->owner;
    if (owner == nullptr) return;
    if (pipeline != nullptr) pipeline->moveToThread(owner->thread());
    QMetaObject::invokeMethod(
        owner, [owner, run, pipeline, failure] { owner->Resumed(run, pipeline, failure); }, Qt::QueuedConnection);
  });
}

void TVLDSVideoPlayer::Resumed(unsigned run, std::shared_ptr<MediaPipeline> pipeline, const UnicodeString& failure) {
  --resuming_;
  if (run != watchRun_ || !enabled_) return;  // stopped or moved on meanwhile: the pipeline ends here
  if (!failure.isEmpty()) return HandleError(failure);
  Attach(std::move(pipeline));
  decodes_ = true;
}

std::shared_ptr<MediaPipeline> TVLDSVideoPlayer::MakePipeline(VideoSourcePin& video, AudioSourcePin& audio) {
  GstElement* playbin = gst::MakeElement("playbin");
  g_object_set(playbin, "flags", gst::kPlayVideoAndAudio, "video-sink", MakeVideoTap(video, TapTiming::kClocked),
               "audio-sink", MakeAudioTap(audio, TapTiming::kClocked), nullptr);
  g_signal_connect(playbin, "element-setup", G_CALLBACK(&SetUpElement), nullptr);
  return std::make_shared<MediaPipeline>(playbin);
}

void TVLDSVideoPlayer::Attach(std::shared_ptr<MediaPipeline> pipeline) {
  pipeline_ = std::move(pipeline);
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
