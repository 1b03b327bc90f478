/*
 * Opens the chosen devices into one pipeline held at ready, which Start moves to playing and Stop
 * back to ready. Open builds the pipeline before opening the inputs and tuner. Close detaches the
 * tuner before freeing its device. A failed Open keeps its reason for the next Start, and pipeline
 * errors stop capture without closing.
 */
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

// OpenedInputs returns this when the component stays closed, so a switch list without devices
// reads as empty instead of dereferencing null.
NoCaptureInputs noInputs;
}  // namespace

TVLDSCapture::TVLDSCapture(QObject* owner) : QObject(owner) {}

TVLDSCapture::~TVLDSCapture() { Close(); }

void TVLDSCapture::Open() {
  if (IsOpen()) return;
  openFailure_.clear();
  // With no video device nothing opens and no failure is kept, so Start then does nothing.
  if (videoDevice_.IsNone()) return;
  try {
    OpenDevices();
  } catch (const EMediaError& error) {
    // Close also clears openFailure_, so the reason has to be stored after it.
    Close();
    openFailure_ = QStringLiteral("The capture devices cannot be opened: %1").arg(error.Message());
  }
}

void TVLDSCapture::OpenDevices() {
  const auto hardware = CurrentCaptureHardware();
  GstElement* videoSource = hardware->MakeVideoSource(videoDevice_.DeviceName());
  if (videoSource == nullptr) throw NotInstalled("video", videoDevice_.DeviceName());
  auto pipeline = std::make_unique<MediaPipeline>(MakeLiveSourcePipeline(videoSource, video_));
  if (GstElement* audioSource = MakeAudioSource(*hardware)) AddLiveAudioSource(pipeline->Element(), audioSource, audio_);
  pipeline->OnError = [this](const UnicodeString& message) { HandleError(message); };
  pipeline->Start(GST_STATE_READY);
  // pipeline_ is set only once the pipeline has reached ready; a pipeline that fails before then
  // dies with the local pointer, and IsOpen stays false.
  pipeline_ = std::move(pipeline);
  videoInputs_ = hardware->OpenVideoInputs(videoDevice_.DeviceName());
  audioInputs_ = OpenAudioInputs(*hardware);
  tunerDevice_ = hardware->OpenTuner(videoDevice_.DeviceName());
  tuner_.Attach(tunerDevice_.get());
}

GstElement* TVLDSCapture::MakeAudioSource(const CaptureHardware& hardware) const {
  if (audioDevice_.IsNone()) return nullptr;
  // Unlike a named device, a null shared source raises nothing: the pipeline is then built without
  // sound.
  if (audioDevice_.SharesVideoDevice()) return hardware.MakeSharedAudioSource(videoDevice_.DeviceName());
  GstElement* source = hardware.MakeAudioSource(audioDevice_.DeviceName());
  if (source == nullptr) throw NotInstalled("audio", audioDevice_.DeviceName());
  return source;
}

// The sound of the video device itself offers no inputs of its own here.
std::unique_ptr<CaptureInputs> TVLDSCapture::OpenAudioInputs(const CaptureHardware& hardware) const {
  if (audioDevice_.IsNone() || audioDevice_.SharesVideoDevice()) return std::make_unique<NoCaptureInputs>();
  return hardware.OpenAudioInputs(audioDevice_.DeviceName());
}

CaptureInputs& TVLDSCapture::OpenedInputs(const std::unique_ptr<CaptureInputs>& inputs) {
  // When the open fails the inputs stay null and noInputs answers.
  Open();
  return inputs != nullptr ? *inputs : noInputs;
}

void TVLDSCapture::Close() {
  tuner_.Attach(nullptr);
  tunerDevice_.reset();
  videoInputs_.reset();
  audioInputs_.reset();
  pipeline_.reset();
  capturing_ = false;
  openFailure_.clear();
}

void TVLDSCapture::Start() {
  // A kept failure is raised before the IsOpen check, because a failed Open leaves the component
  // closed.
  if (!openFailure_.isEmpty()) throw EMediaError(openFailure_);
  if (!IsOpen() || capturing_) return;
  try {
    pipeline_->Start(GST_STATE_PLAYING);
  } catch (const EMediaError& error) {
    Close();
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
  // Stops to ready instead of closing, so the devices stay open and a later Start can capture
  // again.
  pipeline_->Stop(GST_STATE_READY);
  capturing_ = false;
  qWarning().noquote() << "Capture stopped:" << message;
}

}  // namespace vc::platform
