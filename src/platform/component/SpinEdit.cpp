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
  Properties()->OnSettingsChange = [this] { ApplyLimits(); };
}

void TcxSpinEdit::WidgetMade() {
  ShowValue();
  QObject::connect(Spin(), &QSpinBox::valueChanged, Spin(), [this](int value) {
    if (value == value_) return;
    value_ = value;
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

void TcxSpinEdit::ShowValue() {
  if (!HandleAllocated()) return;
  const QSignalBlocker blocker(Spin());
  Spin()->setRange(Minimum(), Maximum());
  Spin()->setValue(value_);
}

QSpinBox* TcxSpinEdit::Spin() const { return static_cast<QSpinBox*>(Widget()); }

// New limits pull a value outside them in, as the editor shows it; that is a
// change of Value like any other.
void TcxSpinEdit::ApplyLimits() {
  ShowValue();
  SetValue(value_);
}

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
