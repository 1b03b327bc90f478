#pragma once
// An image button: one picture for each of its looks (normal, under the
// mouse, pressed, disabled) and an optional caption drawn over it. A picture
// given as a file is read when its look is first drawn.
#include "platform/component/Control.h"
#include "platform/component/DeferredPicture.h"

namespace vc::platform {

class TPNGButton : public TGraphicControl {
  VC_CLASS(TPNGButton)

 public:
  struct Looks {
    DeferredPicture normal, over, down, disabled;
  };

  explicit TPNGButton(TComponent* owner);

  void SetImageNormal(const DeferredPicture& image);
  void SetImageOver(const DeferredPicture& image);
  void SetImageDown(const DeferredPicture& image);
  void SetImageDisabled(const DeferredPicture& image);

 protected:
  void WidgetMade() override;
  void ApplyCaption() override;

 private:
  void SetLook(DeferredPicture Looks::*look, const DeferredPicture& image);

  Looks looks_;
};

}  // namespace vc::platform
