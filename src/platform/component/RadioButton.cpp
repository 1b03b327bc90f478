/*
 * A radio button whose exclusivity is kept by the control rather than by Qt: the widget reports
 * only a click on an unchecked button, and SetChecked stores the state, shows it, clears any
 * checked sibling radio buttons under the same parent and fires Click.
 */
#include "platform/component/RadioButton.h"

#include <QRadioButton>

#include "platform/component/MetaClass.h"

namespace vc::platform {
namespace {

// Checks on a click and never clears itself; the control clears its siblings.
class RadioButtonWidget : public QRadioButton {
 public:
  std::function<void()> onCheck;

 protected:
  void nextCheckState() override {
    if (!isChecked() && onCheck) onCheck();
  }
};

RadioButtonWidget* WidgetOf(const TcxRadioButton* button) { return static_cast<RadioButtonWidget*>(button->Widget()); }

}  // namespace

VC_DEFINE_CLASS(TcxRadioButton, TWinControl, CaptionProperty())

TcxRadioButton::TcxRadioButton(TComponent* owner) : TWinControl(owner, [] { return new RadioButtonWidget; }) {
  SetBounds(0, 0, 113, 17);
}

void TcxRadioButton::WidgetMade() {
  // Qt's own grouping is off, since UncheckSiblings clears the siblings.
  WidgetOf(this)->setAutoExclusive(false);
  WidgetOf(this)->onCheck = [this] { RunFromEvent([this] { SetChecked(true); }); };
  ShowChecked();
}

void TcxRadioButton::SetChecked(bool checked) {
  // Setting the current state does nothing, so Click fires only on a real change to checked.
  if (checked == checked_) return;
  checked_ = checked;
  ShowChecked();
  if (!checked) return;
  UncheckSiblings();
  Click();
}

void TcxRadioButton::ApplyCaption() { WidgetOf(this)->setText(Caption()); }

void TcxRadioButton::ShowChecked() {
  if (HandleAllocated()) WidgetOf(this)->setChecked(checked_);
}

void TcxRadioButton::UncheckSiblings() {
  if (Parent() == nullptr) return;
  for (int i = 0; i < Parent()->ControlCount(); ++i) {
    auto* sibling = dynamic_cast<TcxRadioButton*>(Parent()->Controls(i));
    if (sibling != nullptr && sibling != this && sibling->checked_) {
      // Siblings are cleared directly, not through SetChecked, so they fire no Click.
      sibling->checked_ = false;
      sibling->ShowChecked();
    }
  }
}

}  // namespace vc::platform
