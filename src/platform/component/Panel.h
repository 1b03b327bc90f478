#pragma once
#include "platform/component/WinControl.h"

namespace vc::platform {

enum TBevelCut { bvNone, bvLowered, bvRaised };

// A container with an optional bevel and a caption drawn in its middle.
class TPanel : public TWinControl {
  VC_CLASS(TPanel)

 public:
  explicit TPanel(TComponent* owner);

  TBevelCut BevelOuter() const { return bevelOuter_; }
  void SetBevelOuter(TBevelCut bevel);

 protected:
  void WidgetMade() override;
  void ApplyCaption() override;

 private:
  void ShowBevel();

  TBevelCut bevelOuter_ = bvRaised;
};

}  // namespace vc::platform
