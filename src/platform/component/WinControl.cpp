/*
 * Windowed controls make their children's widgets late. A child stays without a widget until its
 * parent shows its controls, and becoming visible is one point where the waiting children are
 * made. The focus queries walk up the parent chain. The destructor detaches the children, which
 * live on after it.
 */
#include "platform/component/WinControl.h"

#include "platform/component/MetaClass.h"

namespace vc::platform {

VC_DEFINE_CLASS(TWinControl, TControl)

VC_DEFINE_CLASS(TScrollingWinControl, TWinControl)

TWinControl::TWinControl(TComponent* owner, QWidget* widget) : TControl(owner, widget) {}

TWinControl::TWinControl(TComponent* owner, WidgetMaker makeWidget) : TControl(owner, std::move(makeWidget)) {}

// The waiting controls are made before the panel shows, so it shows whole.
void TWinControl::SetVisible(bool visible) {
  if (visible && !Visible()) {
    // visible_ is set before the children are made because ShowsControls reads Visible(). Without
    // this it would still answer false, and no child would be made.
    visible_ = true;
    MakeWaitingControls();
  }
  TControl::SetVisible(visible);
}

void TWinControl::MakeWaitingControls() {
  if (!ShowsControls()) return;
  bool made = false;
  for (std::size_t i = 0; i < controls_.size(); ++i) {
    TControl* child = controls_[i];
    if (child->made_) continue;
    child->MakeWidget();
    made = true;
  }
  // ChildBoundsChanged is called once after the whole batch, and only when at least one widget was
  // made.
  if (made) ChildBoundsChanged();
}

// Children live on until their owner frees them, so their widgets leave ours first.
TWinControl::~TWinControl() {
  for (TControl* child : controls_) {
    child->parent_ = nullptr;
    if (child->widget_ == nullptr) continue;
    child->widget_->hide();
    // Taken out of this control's widget so that Qt does not delete the child's widget along with
    // its parent's.
    child->widget_->setParent(nullptr);
  }
}

bool TWinControl::CanFocus() const {
  // Example: a visible, enabled edit on a hidden panel cannot take the focus, because the walk
  // stops at the panel.
  for (const TControl* c = this; c != nullptr; c = c->Parent())
    if (!c->Visible() || !c->Enabled()) return false;
  return Widget() != nullptr;
}

void TWinControl::SetFocus() {
  if (Widget() != nullptr) Widget()->setFocus(Qt::OtherFocusReason);
}

bool TWinControl::Focused() const { return Widget() != nullptr && Widget()->hasFocus(); }

}  // namespace vc::platform
