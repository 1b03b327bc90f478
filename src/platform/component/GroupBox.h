#pragma once
#include "platform/component/WinControl.h"

namespace vc::platform {

// A framed group of controls with a caption; disabling it disables its controls.
class TcxGroupBox : public TWinControl {
  VC_CLASS(TcxGroupBox)

 public:
  explicit TcxGroupBox(TComponent* owner);

 protected:
  void ApplyCaption() override;
};

}  // namespace vc::platform
