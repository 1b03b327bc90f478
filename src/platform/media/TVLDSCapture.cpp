#include "platform/media/TVLDSCapture.h"

#include <QtDebug>

#include "platform/gst/MediaError.h"
#include "platform/media/MediaPipeline.h"
#include "platform/media/PinTaps.h"

namespace vc::platform {
namespace {
EMediaError NotInstalled(const char* kind, const UnicodeString& deviceName) {
  return EMediaError(QStringLiteral("The %1 capture device \"%2\" is not installed.")
                         .arg(QLatin1String(kind), deviceName));
}
}  // namespace

TVLDSCapture::TVLDSCapture(QObject* owner) : QObject(owner) {}

TVLDSCapture::~TVLDSCapture() { Close(); }

void TVLDSCapture::Open() {
  if (IsOpen() || videoDevice_.IsNone()) return;
  const auto hardware = CurrentCaptureHardware();
  GstElement* videoSource = hardware->MakeVideoSource(videoDevice_.DeviceName());
  if (videoSource == nullptr) throw NotInstalled("video", videoDevice_.DeviceName());
  auto pipeline = std::make_unique<MediaPipeline>(MakeLiveSourcePipeline(videoSource, video_));
  if (GstElement* audioSource = MakeAudioSource(*hardware)) AddLiveAudioSource(pipeline->Element(), audioSource, audio_);
  pipeline->OnError = [this](const UnicodeString& message) { HandleError(message); };
  try {
    pipeline->Start(GST_STATE_READY);
  } catch (const EMediaError& error) {
    throw EMediaError(QStringLiteral("The capture devices cannot be opened: %1").arg(error.Message()));
  }
  pipeline_ = std::move(pipeline);
}

GstElement* TVLDSCapture::MakeAudioSource(const CaptureHardware& hardware) const {
  if (audioDevice_.IsNone()) return nullptr;
  if (audioDevice_.SharesVideoDevice()) return hardware.MakeSharedAudioSource(videoDevice_.DeviceName());
  GstElement* source = hardware.MakeAudioSource(audioDevice_.DeviceName());
  if (source == nullptr) throw NotInstalled("audio", audioDevice_.DeviceName());
  return source;
}

void TVLDSCapture::Close() {
  pipeline_.reset();
  capturing_ = false;
}

void TVLDSCapture::Start() {
  if (!IsOpen() || capturing_) return;
  try {
    pipeline_->Start(GST_STATE_PLAYING);
  } catch (const EMediaError& error) {
    pipeline_.reset();
    throw EMediaError(QStringLiteral("The capture devices cannot capture: %1").arg(error.Message()));
  }
  capturing_ = true;
}

void TVLDSCapture::Stop() {
  if (!IsOpen()) return;
  pipeline_->Stop(GST_STATE_READY);
  capturing_ = false;
}

void TVLDSCapture::HandleError(const UnicodeString& message) {
  pipeline_->Stop(GST_STATE_READY);
  capturing_ = false;
  qWarning().noquote() << "Capture stopped:" << message;
}

}  // namespace vc::platform
