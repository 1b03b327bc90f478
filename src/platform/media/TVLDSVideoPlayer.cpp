#include "platform/media/TVLDSVideoPlayer.h"

#include <QFileInfo>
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

bool TVLDSVideoPlayer::IsOpen() const { return pipeline_ != nullptr && !loadedFile_.isEmpty(); }

void TVLDSVideoPlayer::Open() {
  if (IsOpen() && loadedFile_ == fileName_) return;
  Load();
}

void TVLDSVideoPlayer::Close() {
  pipeline_.reset();
  loadedFile_.clear();
  enabled_ = false;
}

void TVLDSVideoPlayer::SetEnabled(bool enabled) {
  if (!enabled) {
    if (pipeline_ != nullptr) pipeline_->Stop(GST_STATE_READY);
    enabled_ = false;
    return;
  }
  if (enabled_ && loadedFile_ == fileName_) return;
  Open();
  enabled_ = false;
  pipeline_->Start(GST_STATE_PLAYING);
  enabled_ = true;
}

void TVLDSVideoPlayer::Load() {
  enabled_ = false;
  loadedFile_.clear();
  if (fileName_.isEmpty()) throw EMediaError(QStringLiteral("No video file is set to play."));
  const QFileInfo file(fileName_);
  if (!file.isFile() || !file.isReadable())
    throw EMediaError(QStringLiteral("The video file \"%1\" does not exist or cannot be read.").arg(fileName_));
  if (pipeline_ == nullptr) MakePipeline();
  pipeline_->Stop(GST_STATE_READY);
  g_object_set(pipeline_->Element(), "uri", QUrl::fromLocalFile(file.absoluteFilePath()).toEncoded().constData(),
               nullptr);
  try {
    pipeline_->Start(GST_STATE_PAUSED);
  } catch (const EMediaError& error) {
    throw EMediaError(QStringLiteral("The video file \"%1\" cannot be played: %2").arg(fileName_, error.Message()));
  }
  loadedFile_ = fileName_;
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
  pipeline_->Stop(GST_STATE_READY);
  enabled_ = false;
  const auto handler = OnStop;
  if (handler) handler(this);
}

void TVLDSVideoPlayer::HandleError(const UnicodeString& message) {
  pipeline_->Stop(GST_STATE_READY);
  enabled_ = false;
  qWarning().noquote() << "Playback of" << loadedFile_ << "stopped:" << message;
}

}  // namespace vc::platform
