/*
 * Drives each run from the user-interface thread, while its parts are built, driven and released
 * on the shared media worker. Start checks the devices, takes a new run id and queues Begin, which
 * makes the push session and then the pipeline that writes into it. Their listeners report back
 * through reportFor, which queues each action onto this object. The action is dropped when the run
 * id has moved on or the object is gone. Stop, fail and releaseRun hand the run back to the worker
 * to be released.
 */
#include "platform/encoder/StreamingEncoder.h"

#include <QFile>
#include <QtDebug>
#include <atomic>

#include "platform/encoder/EncoderConfigReader.h"
#include "platform/gst/MediaWorker.h"
#include "platform/media/FilePlayout.h"

namespace vc::platform {

struct StreamingEncoder::Run {
  ~Run() { Release(); }
  // The pipeline goes first, so that nothing feeds the push any more.
  void Release() {
    pipeline.reset();
    push.reset();
    playout.reset();
  }

  std::atomic<bool> released = false;  // a run let go before the worker came to it is never begun
  // Shown from the start on, so that a preview of the first file started
  // meanwhile already watches it instead of decoding it again.
  std::unique_ptr<FilePlayout> playout;
  std::unique_ptr<HttpPushSession> push;
  std::unique_ptr<AsfEncodingPipeline> pipeline;
};

StreamingEncoder::StreamingEncoder(std::shared_ptr<const CaptureHardware> devices)
    : devices_(std::move(devices)), link_(std::make_shared<Link>()) {
  // Reports still queued keep the link alive after this object is gone; the destructor clears
  // owner under the mutex, so those reports find nothing to call.
  link_->owner = this;
}

StreamingEncoder::~StreamingEncoder() {
  {
    std::lock_guard lock(link_->mutex);
    link_->owner = nullptr;
  }
  releaseRun();
}

void StreamingEncoder::Load(const UnicodeString& path) {
  if (running()) throw EOleException("A configuration cannot be loaded while the encoder runs.");
  // The old configuration goes first, so if reading the new one raises, no configuration stays
  // loaded and Start raises.
  config_.reset();
  config_ = ReadEncoderConfig(QFile::encodeName(path).toStdString());
}

void StreamingEncoder::Start() {
  if (!config_) throw EOleException("The encoder cannot start: no configuration is loaded.");
  if (running()) throw EOleException("The encoder is already running.");
  releaseRun();
  try {
    AsfEncodingPipeline::CheckDevices(*config_, *devices_);
  } catch (const EOleException& error) {
    // A missing device raises before the state changes; the reason is kept for ErrorDescription.
    error_ = QString::fromStdString(error.what());
    throw;
  }
  const unsigned id = ++runId_;
  error_.clear();
  state_ = kEncoderStarting;
  run_ = std::make_shared<Run>();
  if (config_->playsFiles()) {
    run_->playout = std::make_unique<FilePlayout>();
    run_->playout->Begin(QString::fromStdString(config_->groups.front().inputSource()), 0);
  }
  // The task holds its own copy of the configuration and a share of the run, so a later Load or
  // releaseRun does not pull them away; a run released before the task runs is skipped.
  gst::MediaWorker::Shared().Post([run = run_, config = *config_, devices = devices_, report = reportFor(id)] {
    if (!run->released) Begin(*run, config, *devices, report);
  });
}

// On the media worker.
void StreamingEncoder::Begin(Run& run, const EncoderConfig& config, const CaptureHardware& devices,
                             const Report& report) {
  try {
    run.push = std::make_unique<HttpPushSession>(
        config.target,
        HttpPushSession::Listener{
            [report] {
              // The server taking the push moves starting to running, but only if nothing has
              // stopped the run meanwhile.
              report([](StreamingEncoder& encoder) {
                if (encoder.state_ == kEncoderStarting) encoder.state_ = kEncoderRunning;
              });
            },
            [report](const std::string& text) { report([text](StreamingEncoder& encoder) { encoder.fail(text); }); },
            [report] {
              report([](StreamingEncoder& encoder) {
                encoder.releaseRun();
                encoder.state_ = kEncoderStopped;
              });
            }});
    HttpPushSession* push = run.push.get();
    run.pipeline = std::make_unique<AsfEncodingPipeline>(
        config, devices, run.playout.get(),
        AsfEncodingPipeline::Listener{
            [push](Bytes header) { push->PushHeader(std::move(header)); },
            [push](Bytes packet) { push->PushData(std::move(packet)); },
            [report](const std::string& text) {
              report([text](StreamingEncoder& encoder) { encoder.fail("The encoding failed: " + text); });
            },
            [report] { report([](StreamingEncoder& encoder) { encoder.Stop(); }); }});
    run.pipeline->Play();
  } catch (const EOleException& error) {
    run.Release();
    report([text = std::string(error.what())](StreamingEncoder& encoder) { encoder.fail(text); });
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
  // Halt comes before Finish, so the pipeline stops feeding the push before the session is ended.
  gst::MediaWorker::Shared().Post([run = run_] {
    if (!run->pipeline) return;  // it failed meanwhile; the report is on its way
    run->pipeline->Halt();
    run->push->Finish();
  });
}

void StreamingEncoder::Reset() {
  if (!running()) releaseRun();
}

StreamingEncoder::Report StreamingEncoder::reportFor(unsigned run) const {
  return [link = link_, run](std::function<void(StreamingEncoder&)> action) {
    std::lock_guard lock(link->mutex);
    StreamingEncoder* const owner = link->owner;
    if (owner == nullptr) return;
    // The call is queued, so the action runs on the owner's thread; the run id is compared there,
    // at delivery, because a later Start may come in between.
    QMetaObject::invokeMethod(
        owner, [owner, run, action = std::move(action)] { if (run == owner->runId_) action(*owner); },
        Qt::QueuedConnection);
  };
}

void StreamingEncoder::fail(const std::string& description) {
  if (!running()) return;
  error_ = QString::fromStdString(description);
  qWarning().noquote() << "Encoder stopped:" << error_;
  state_ = kEncoderStopping;
  releaseRun();
  state_ = kEncoderStopped;
}

void StreamingEncoder::releaseRun() {
  if (!run_) return;
  // Setting released keeps a Begin that is still queued from building anything. Moving run_ out
  // leaves this object with no run, and the worker releases it.
  run_->released = true;
  gst::MediaWorker::Shared().Post([run = std::move(run_)] { run->Release(); });
}

}  // namespace vc::platform
