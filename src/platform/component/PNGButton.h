#pragma once
// An image button: one picture for each of its looks (normal, under the
// mouse, pressed, disabled) and an optional caption drawn over it.
#include <QPixmap>

#include "platform/component/Control.h"

namespace vc::platform {

class TPNGButton : public TGraphicControl {
  VC_CLASS(TPNGButton)

 public:
  explicit TPNGButton(TComponent* owner);

  void SetImageNormal(const QPixmap& image);
  void SetImageOver(const QPixmap& image);
  void SetImageDown(const QPixmap& image);
  void SetImageDisabled(const QPixmap& image);

 protected:
  void ApplyCaption() override;
};

}  // namespace vc::platform
