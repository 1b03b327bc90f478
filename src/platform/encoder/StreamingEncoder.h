#pragma once
#include <QObject>
#include <functional>
#include <memory>
#include <mutex>
#include <optional>

#include "platform/capture/CaptureHardware.h"
#include "platform/encoder/AsfEncodingPipeline.h"
#include "platform/encoder/EncoderConfig.h"
#include "platform/encoder/HttpPushSession.h"
#include "platform/encoder/IWMEncoder2.h"

namespace vc::platform {

// The encoder object: an encoding pipeline feeding a push session. Both are
// made, started, halted and released on the media worker, so that no call
// here waits for devices, plug-ins or the network; their threads and the
// worker report through queued calls on this object, which lives on the
// user-interface thread; only that thread changes the run state.
class StreamingEncoder : public QObject, public IWMEncoder2 {
 public:
  explicit StreamingEncoder(std::shared_ptr<const CaptureHardware> devices);
  // Lets go of the run without waiting for it: the worker ends it.
  ~StreamingEncoder() override;

  void Load(const UnicodeString& path) override;
  // Raises when a capture device that the configuration names is missing;
  // else returns at once with the run state 1, and a run whose sources then
  // do not start reads 5 soon after, with the reason in ErrorDescription().
  void Start() override;
  void Stop() override;
  void Reset() override;
  std::int32_t RunState() const override { return state_; }
  UnicodeString ErrorDescription() const override { return error_; }

 private:
  // What one run holds; touched on the media worker only.
  struct Run;
  // How the run's threads reach this object: through the owner, until the
  // destructor cuts it under the lock.
  struct Link {
    std::mutex mutex;
    StreamingEncoder* owner;
  };
  using Report = std::function<void(std::function<void(StreamingEncoder&)>)>;

  bool running() const { return state_ != kEncoderStopped; }
  // Runs an action on this object's thread, unless a later run has begun meanwhile.
  Report reportFor(unsigned run) const;
  static void Begin(Run& run, const EncoderConfig& config, const CaptureHardware& devices, const Report& report);
  void fail(const std::string& description);
  void releaseRun();

  std::shared_ptr<const CaptureHardware> devices_;
  std::optional<EncoderConfig> config_;
  std::shared_ptr<Run> run_;
  std::shared_ptr<Link> link_;
  std::int32_t state_ = kEncoderStopped;
  unsigned runId_ = 0;
  UnicodeString error_;
};

}  // namespace vc::platform
