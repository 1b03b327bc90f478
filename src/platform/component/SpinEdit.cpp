#include "platform/component/SpinEdit.h"

#include <QSignalBlocker>
#include <QSpinBox>
#include <algorithm>
#include <climits>
#include <cmath>

#include "platform/component/MetaClass.h"

namespace vc::platform {

VC_DEFINE_CLASS(TcxSpinEditProperties, TcxCustomEditProperties)

void TcxSpinEditProperties::SetMinValue(double value) {
  minValue_ = value;
  SettingsChanged();
}

void TcxSpinEditProperties::SetMaxValue(double value) {
  maxValue_ = value;
  SettingsChanged();
}

VC_DEFINE_CLASS(TcxSpinEdit, TcxCustomEdit)

TcxSpinEdit::TcxSpinEdit(TComponent* owner)
    : TcxCustomEdit(owner, [] { return new QSpinBox; }, std::make_unique<TcxSpinEditProperties>()) {
  SetBounds(0, 0, 121, 21);
  Properties()->OnSettingsChange = [this] { ShowValue(); };
}

void TcxSpinEdit::WidgetMade() {
  ShowValue();
  QObject::connect(Spin(), &QSpinBox::valueChanged, Spin(), [this](int shown) {
    const int value = Limited(shown);
    if (value == value_) return;
    value_ = value;
    if (value != shown) ShowValue();
    ChangedFromEvent();
  });
}

void TcxSpinEdit::SetValue(int value) {
  value = Limited(value);
  if (value == value_) return;
  value_ = value;
  ShowValue();
  Changed();
}

// A value that newer limits leave outside them is shown as it is; the next
// step of the operator's brings it within.
void TcxSpinEdit::ShowValue() {
  if (!HandleAllocated()) return;
  const QSignalBlocker blocker(Spin());
  Spin()->setRange(std::min(Minimum(), value_), std::max(Maximum(), value_));
  Spin()->setValue(value_);
}

QSpinBox* TcxSpinEdit::Spin() const { return static_cast<QSpinBox*>(Widget()); }

int TcxSpinEdit::Minimum() const {
  return Properties()->HasLimits() ? static_cast<int>(std::ceil(Properties()->MinValue())) : INT_MIN;
}

// Limits without a whole number between them leave the lower one, as the editor does.
int TcxSpinEdit::Maximum() const {
  if (!Properties()->HasLimits()) return INT_MAX;
  return std::max(static_cast<int>(std::floor(Properties()->MaxValue())), Minimum());
}

int TcxSpinEdit::Limited(int value) const { return std::clamp(value, Minimum(), Maximum()); }

}  // namespace vc::platform
