#pragma once
#include "platform/component/WinControl.h"

class QScrollBar;

namespace vc::platform {

// A scroll bar of a scroll box: the step of one click of its arrows.
class TControlScrollBar : public TPersistent {
  VC_CLASS(TControlScrollBar)

 public:
  explicit TControlScrollBar(QScrollBar* bar);
  int Increment() const;
  void SetIncrement(int increment);
  int Position() const;
  void SetPosition(int position);

 private:
  QScrollBar* bar_;
};

// A container whose contents scroll when its controls reach past its edges.
class TScrollBox : public TScrollingWinControl {
  VC_CLASS(TScrollBox)

 public:
  explicit TScrollBox(TComponent* owner);
  ~TScrollBox() override;

  QWidget* ClientWidget() const override;
  void ChildBoundsChanged() override;
  TControlScrollBar* VertScrollBar() const { return vertical_.get(); }
  TControlScrollBar* HorzScrollBar() const { return horizontal_.get(); }
  // Without a border (false) or with the sunken frame (true, the default).
  void SetBorder(bool border);

 protected:
  void ApplyColor() override;

 private:
  std::unique_ptr<TControlScrollBar> vertical_;
  std::unique_ptr<TControlScrollBar> horizontal_;
};

}  // namespace vc::platform
