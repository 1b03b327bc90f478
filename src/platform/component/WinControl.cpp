#include "platform/component/WinControl.h"

#include "platform/component/MetaClass.h"

namespace vc::platform {

VC_DEFINE_CLASS(TWinControl, TControl)

VC_DEFINE_CLASS(TScrollingWinControl, TWinControl)

TWinControl::TWinControl(TComponent* owner, QWidget* widget) : TControl(owner, widget) {}

// Children live on until their owner frees them, so their widgets leave ours first.
TWinControl::~TWinControl() {
  for (TControl* child : controls_) {
    child->parent_ = nullptr;
    if (child->widget_ == nullptr) continue;
    child->widget_->hide();
    child->widget_->setParent(nullptr);
  }
}

bool TWinControl::CanFocus() const {
  for (const TControl* c = this; c != nullptr; c = c->Parent())
    if (!c->Visible() || !c->Enabled()) return false;
  return Widget() != nullptr;
}

void TWinControl::SetFocus() {
  if (Widget() != nullptr) Widget()->setFocus(Qt::OtherFocusReason);
}

bool TWinControl::Focused() const { return Widget() != nullptr && Widget()->hasFocus(); }

}  // namespace vc::platform
