#pragma once
#include <memory>
#include <string>
#include <vector>

#include "platform/capture/CaptureInputs.h"

namespace vc::platform {

class SoundServerConnection;

// The inputs of an audio device that the sound server lists: the ports of
// its source (microphone, line in, ...), of which the server routes exactly
// one, so routing one unroutes the one before and none can be unrouted by
// itself. A source without ports has no inputs.
class PulseSourcePorts : public CaptureInputs {
 public:
  // Raises EMediaError when the sound server cannot be reached or has no
  // source of that name.
  explicit PulseSourcePorts(std::string sourceName);
  ~PulseSourcePorts() override;

  int Count() const override { return static_cast<int>(ports_.size()); }
  UnicodeString Name(int index) const override;
  bool Enabled(int index) const override;
  void SetEnabled(int index, bool enabled) override;

 private:
  struct Port {
    std::string name;
    UnicodeString description;
  };
  void Read();

  std::string sourceName_;
  std::unique_ptr<SoundServerConnection> connection_;
  std::vector<Port> ports_;
  std::string activePort_;
};

}  // namespace vc::platform
