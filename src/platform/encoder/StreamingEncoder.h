#pragma once
#include <QObject>
#include <functional>
#include <memory>
#include <optional>

#include "platform/encoder/AsfEncodingPipeline.h"
#include "platform/encoder/CaptureDeviceCatalog.h"
#include "platform/encoder/EncoderConfig.h"
#include "platform/encoder/HttpPushSession.h"
#include "platform/encoder/IWMEncoder2.h"

namespace vc::platform {

// The encoder object: an encoding pipeline feeding a push session. Their
// threads report through queued calls on this object, which lives on the
// user-interface thread; only that thread changes the run state.
class StreamingEncoder : public QObject, public IWMEncoder2 {
 public:
  explicit StreamingEncoder(std::shared_ptr<CaptureDeviceCatalog> devices);
  ~StreamingEncoder() override;

  void Load(const UnicodeString& path) override;
  void Start() override;
  void Stop() override;
  void Reset() override;
  std::int32_t RunState() const override { return state_; }
  UnicodeString ErrorDescription() const override { return error_; }

 private:
  bool running() const { return state_ != kEncoderStopped; }
  // Runs `action` on this object's thread, unless a run other than `run` has begun meanwhile.
  void post(unsigned run, std::function<void()> action);
  void fail(const std::string& description);
  void releaseRun();

  std::shared_ptr<CaptureDeviceCatalog> devices_;
  std::optional<EncoderConfig> config_;
  std::unique_ptr<HttpPushSession> push_;
  std::unique_ptr<AsfEncodingPipeline> pipeline_;
  std::int32_t state_ = kEncoderStopped;
  unsigned run_ = 0;
  UnicodeString error_;
};

}  // namespace vc::platform
