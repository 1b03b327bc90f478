#pragma once
// The inputs of one open capture device (a card's connectors, a sound
// source's ports) and whether each one is routed.
#include "platform/core/Text.h"

namespace vc::platform {

class CaptureInputs {
 public:
  virtual ~CaptureInputs() = default;

  virtual int Count() const = 0;
  // Index from 0 to Count() - 1.
  virtual UnicodeString Name(int index) const = 0;
  virtual bool Enabled(int index) const = 0;
  // Routes or unroutes an input. The device may switch others with it or
  // refuse; Enabled tells afterwards what it did. Raises EMediaError when the
  // device fails.
  virtual void SetEnabled(int index, bool enabled) = 0;
};

// A device without inputs to choose.
class NoCaptureInputs : public CaptureInputs {
 public:
  int Count() const override { return 0; }
  UnicodeString Name(int) const override { return {}; }
  bool Enabled(int) const override { return false; }
  void SetEnabled(int, bool) override {}
};

}  // namespace vc::platform
