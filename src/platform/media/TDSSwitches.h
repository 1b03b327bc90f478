#pragma once
#include <functional>

#include "platform/capture/CaptureInputs.h"

namespace vc::platform {

class TDSSwitches;

// One input of a capture device.
class TVLDSCaptureSource {
 public:
  TVLDSCaptureSource(TDSSwitches& switches, int index) : switches_(&switches), index_(index) {}

  UnicodeString Name() const;
  // The input's real state: routing one may switch others with it or be refused.
  bool Enabled() const;
  void SetEnabled(bool enabled);

 private:
  TDSSwitches* switches_;
  int index_;
};

// The inputs of one side of the capture component. Asking for the count or
// an input opens a closed component; a component that cannot open has none.
class TDSSwitches {
 public:
  // `openInputs` opens the component when it is closed and gives its inputs.
  explicit TDSSwitches(std::function<CaptureInputs&()> openInputs) : openInputs_(std::move(openInputs)) {}

  int Count() const { return openInputs_().Count(); }
  // Raises EMediaError for an index outside 0 to Count() - 1.
  TVLDSCaptureSource Items(int index);

 private:
  friend class TVLDSCaptureSource;
  CaptureInputs& Inputs() const { return openInputs_(); }

  std::function<CaptureInputs&()> openInputs_;
};

}  // namespace vc::platform
