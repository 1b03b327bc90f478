#pragma once
#include <memory>
#include <optional>
#include <vector>

#include "platform/capture/CaptureTuner.h"
#include "platform/capture/TunerTables.h"
#include "platform/capture/V4l2Device.h"

namespace vc::platform {

// The tuner of a V4L2 card: the TV tuner of its video node and the radio
// tuner of the card's radio node (the /dev/radio* node on the same bus).
// V4L2 knows no cable or antenna switch: the input type picks the channel
// plan. The radio modes take the frequency in hertz as their channel.
class V4l2Tuner : public CaptureTuner {
 public:
  // Null when neither node has a tuner.
  static std::unique_ptr<V4l2Tuner> Open(std::shared_ptr<V4l2Device> video);

  TVLDSTVModes AvailableModes() const override;
  TVLDSTVMode Mode() const override { return mode_; }
  TVLDSTVInputType InputType() const override { return inputType_; }
  TunerChannelRange Channels() const override;
  int SignalState() const override;
  int VideoFrequency() const override { return Tuned().videoHz; }
  int AudioFrequency() const override { return Tuned().audioHz; }

  void SetMode(TVLDSTVMode mode) override;
  void SetInputType(TVLDSTVInputType inputType) override;
  void SetFormat(TVLDSTVFormat format) override;
  void SetChannel(int channel) override;

  // One tuner of one node.
  struct Node {
    std::shared_ptr<V4l2Device> device;
    std::uint32_t index = 0;
    v4l2_tuner_type type = V4L2_TUNER_ANALOG_TV;
    std::uint32_t capability = 0;
  };
  V4l2Tuner(std::optional<Node> tv, std::optional<Node> radio);

 private:
  const Node& NodeOf(TVLDSTVMode mode) const;
  tuner::TunedFrequencies Tuned() const;
  void Tune(const Node& node, std::int64_t hertz);

  std::optional<Node> tv_;
  std::optional<Node> radio_;
  std::vector<tuner::RadioBand> bands_;
  TVLDSTVMode mode_ = tvmTV;
  TVLDSTVInputType inputType_ = tviCurrent;
};

}  // namespace vc::platform
