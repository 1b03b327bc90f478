#include "platform/encoder/StreamingEncoder.h"

#include <QFile>
#include <QtDebug>

#include "platform/encoder/EncoderConfigReader.h"

namespace vc::platform {

StreamingEncoder::StreamingEncoder(std::shared_ptr<CaptureDeviceCatalog> devices) : devices_(std::move(devices)) {}

StreamingEncoder::~StreamingEncoder() { releaseRun(); }

void StreamingEncoder::Load(const UnicodeString& path) {
  if (running()) throw EOleException("A configuration cannot be loaded while the encoder runs.");
  config_.reset();
  config_ = ReadEncoderConfig(QFile::encodeName(path).toStdString());
}

void StreamingEncoder::Start() {
  if (!config_) throw EOleException("The encoder cannot start: no configuration is loaded.");
  if (running()) throw EOleException("The encoder is already running.");
  releaseRun();
  unsigned run = ++run_;
  error_.clear();
  state_ = kEncoderStarting;
  try {
    push_ = std::make_unique<HttpPushSession>(
        config_->target,
        HttpPushSession::Listener{
            [this, run] { post(run, [this] { if (state_ == kEncoderStarting) state_ = kEncoderRunning; }); },
            [this, run](const std::string& text) { post(run, [this, text] { fail(text); }); },
            [this, run] { post(run, [this] { releaseRun(); state_ = kEncoderStopped; }); }});
    HttpPushSession* push = push_.get();
    pipeline_ = std::make_unique<AsfEncodingPipeline>(
        *config_, *devices_,
        AsfEncodingPipeline::Listener{
            [push](Bytes header) { push->PushHeader(std::move(header)); },
            [push](Bytes packet) { push->PushData(std::move(packet)); },
            [this, run](const std::string& text) { post(run, [this, text] { fail("The encoding failed: " + text); }); },
            [this, run] { post(run, [this] { Stop(); }); }});
    pipeline_->Play();
  } catch (const EOleException& error) {
    releaseRun();
    state_ = kEncoderStopped;
    error_ = QString::fromStdString(error.what());
    throw;
  }
}

void StreamingEncoder::Stop() {
  if (!running()) return;
  if (state_ != kEncoderRunning) {
    // Nothing reached the server yet: there is no stream to end.
    releaseRun();
    state_ = kEncoderStopped;
    return;
  }
  state_ = kEncoderStopping;
  pipeline_->Halt();
  push_->Finish();
}

void StreamingEncoder::Reset() {
  if (!running()) releaseRun();
}

void StreamingEncoder::post(unsigned run, std::function<void()> action) {
  QMetaObject::invokeMethod(
      this, [this, run, action = std::move(action)] { if (run == run_) action(); }, Qt::QueuedConnection);
}

void StreamingEncoder::fail(const std::string& description) {
  if (!running()) return;
  error_ = QString::fromStdString(description);
  qWarning().noquote() << "Encoder stopped:" << error_;
  state_ = kEncoderStopping;
  releaseRun();
  state_ = kEncoderStopped;
}

// The pipeline goes first, so that nothing feeds the push any more.
void StreamingEncoder::releaseRun() {
  pipeline_.reset();
  push_.reset();
}

}  // namespace vc::platform
