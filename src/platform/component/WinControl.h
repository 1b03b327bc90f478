#pragma once
#include <vector>

#include "platform/component/Control.h"

namespace vc::platform {

// A control that holds other controls and can take the focus.
class TWinControl : public TControl {
  VC_CLASS(TWinControl)

 public:
  TWinControl(TComponent* owner, QWidget* widget);
  TWinControl(TComponent* owner, WidgetMaker makeWidget);
  ~TWinControl() override;

  void SetVisible(bool visible) override;

  int ControlCount() const { return static_cast<int>(controls_.size()); }
  TControl* Controls(int index) const { return controls_.at(static_cast<std::size_t>(index)); }

  // The widget that child controls are placed in.
  virtual QWidget* ClientWidget() const { return Widget(); }
  // Called when a child's place or size changed, while it shows its controls.
  virtual void ChildBoundsChanged() {}
  // Whether the controls placed in it have their widgets: one that has not
  // been shown since it was made keeps them waiting.
  bool ShowsControls() const { return HandleAllocated() && (Visible() || ShowsControlsWhileHidden()); }

  // Visible and enabled, and so are all its parents.
  bool CanFocus() const;
  void SetFocus();
  bool Focused() const;

 protected:
  // A window lays out its controls before it is shown.
  virtual bool ShowsControlsWhileHidden() const { return false; }

 private:
  friend class TControl;
  void MakeWaitingControls() override;

  std::vector<TControl*> controls_;
};

// The windowed controls that scroll their contents (scroll boxes and forms).
class TScrollingWinControl : public TWinControl {
  VC_CLASS(TScrollingWinControl)

 public:
  using TWinControl::TWinControl;
};

}  // namespace vc::platform
