#pragma once
// Lines of text, centred, that move up as one block from just below the
// control's bottom edge to just above its top edge, then start again.
#include <memory>

#include "platform/component/Control.h"
#include "platform/component/Strings.h"

namespace vc::platform {

class TLMDScrollText : public TGraphicControl {
  VC_CLASS(TLMDScrollText)

 public:
  static constexpr int kStepsPerPass = 500;
  static constexpr int kStepMilliseconds = 50;

  explicit TLMDScrollText(TComponent* owner);
  ~TLMDScrollText() override;

  TStrings* Lines() const { return lines_.get(); }
  // Starts (true) and stops (false) the movement; a stopped text keeps its
  // place. While the text is not on screen it does not move either.
  bool Scroll() const;
  void SetScroll(bool scroll);
  // Whether the text is moving now: scrolling and on screen.
  bool Moving() const;
  // The step of the current pass, 0 to kStepsPerPass - 1.
  int Step() const;

 private:
  std::unique_ptr<TStrings> lines_;
};

}  // namespace vc::platform
