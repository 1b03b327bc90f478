#pragma once
#include "platform/component/WinControl.h"

namespace vc::platform {

// An option among the radio buttons of the same parent: checking one clears
// the others. Becoming checked, by the operator or by code, fires OnClick.
class TcxRadioButton : public TWinControl {
  VC_CLASS(TcxRadioButton)

 public:
  explicit TcxRadioButton(TComponent* owner);

  bool Checked() const { return checked_; }
  // Exceptions from OnClick go to the caller.
  void SetChecked(bool checked);

 protected:
  void WidgetMade() override;
  void ApplyCaption() override;

 private:
  void ShowChecked();
  void UncheckSiblings();

  bool checked_ = false;
};

}  // namespace vc::platform
