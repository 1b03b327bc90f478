#include "platform/component/SpinEdit.h"

#include <QSignalBlocker>
#include <QSpinBox>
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
    : TcxCustomEdit(owner, new QSpinBox, std::make_unique<TcxSpinEditProperties>()) {
  SetBounds(0, 0, 121, 21);
  Properties()->OnSettingsChange = [this] { ApplyLimits(); };
  ApplyLimits();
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
  {
    const QSignalBlocker blocker(Spin());
    Spin()->setValue(value);
  }
  Changed();
}

QSpinBox* TcxSpinEdit::Spin() const { return static_cast<QSpinBox*>(Widget()); }

// New limits pull a value outside them in, as the editor shows it; that is a
// change of Value like any other.
void TcxSpinEdit::ApplyLimits() {
  {
    const QSignalBlocker blocker(Spin());
    const TcxSpinEditProperties* p = Properties();
    if (p->HasLimits())
      Spin()->setRange(static_cast<int>(std::ceil(p->MinValue())), static_cast<int>(std::floor(p->MaxValue())));
    else
      Spin()->setRange(INT_MIN, INT_MAX);
    Spin()->setValue(value_);
  }
  SetValue(value_);
}

int TcxSpinEdit::Limited(int value) const {
  if (!Properties()->HasLimits()) return value;
  return std::clamp(value, Spin()->minimum(), Spin()->maximum());
}

}  // namespace vc::platform
