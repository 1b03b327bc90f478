#pragma once
#include <memory>
#include <vector>

#include "platform/capture/CaptureInputs.h"
#include "platform/capture/V4l2Device.h"

namespace vc::platform {

// A V4L2 video device's inputs: exactly one is routed at a time, so routing
// one unroutes the one before, and an input cannot be unrouted by itself.
class V4l2Inputs : public CaptureInputs {
 public:
  explicit V4l2Inputs(std::shared_ptr<V4l2Device> device);

  int Count() const override { return static_cast<int>(names_.size()); }
  UnicodeString Name(int index) const override;
  bool Enabled(int index) const override;
  void SetEnabled(int index, bool enabled) override;

 private:
  std::shared_ptr<V4l2Device> device_;
  std::vector<UnicodeString> names_;
};

}  // namespace vc::platform
