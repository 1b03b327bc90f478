#include "platform/component/SpinEdit.h"

#include <QSignalBlocker>
#include <QSpinBox>
#include <climits>
#include <cmath>

#include "platform/component/MetaClass.h"

namespace vc::platform {

const TMetaClass& TcxSpinEditProperties::StaticClass() {
  static const TMetaClass cls("TcxSpinEditProperties", &TcxCustomEditProperties::StaticClass());
  return cls;
}

void TcxSpinEditProperties::SetMinValue(double value) {
  minValue_ = value;
  if (OnLimitsChange) OnLimitsChange();
}

void TcxSpinEditProperties::SetMaxValue(double value) {
  maxValue_ = value;
  if (OnLimitsChange) OnLimitsChange();
}

const TMetaClass& TcxSpinEdit::StaticClass() {
  static const TMetaClass cls("TcxSpinEdit", &TcxCustomEdit::StaticClass());
  return cls;
}

TcxSpinEdit::TcxSpinEdit(TComponent* owner)
    : TcxCustomEdit(owner, new QSpinBox, std::make_unique<TcxSpinEditProperties>()) {
  SetBounds(0, 0, 121, 21);
  Properties()->OnLimitsChange = [this] { ApplyLimits(); };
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

void TcxSpinEdit::ApplyLimits() {
  const QSignalBlocker blocker(Spin());
  const TcxSpinEditProperties* p = Properties();
  if (p->HasLimits())
    Spin()->setRange(static_cast<int>(std::ceil(p->MinValue())), static_cast<int>(std::floor(p->MaxValue())));
  else
    Spin()->setRange(INT_MIN, INT_MAX);
  Spin()->setValue(value_);
}

int TcxSpinEdit::Limited(int value) const {
  if (!Properties()->HasLimits()) return value;
  return std::clamp(value, Spin()->minimum(), Spin()->maximum());
}

}  // namespace vc::platform
