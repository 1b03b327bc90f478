#pragma once
#include "platform/component/CustomEdit.h"

class QSpinBox;

namespace vc::platform {

// MinValue equal to MaxValue (both 0 at first) means no limits.
class TcxSpinEditProperties : public TcxCustomEditProperties {
  VC_CLASS(TcxSpinEditProperties)

 public:
  double MinValue() const { return minValue_; }
  void SetMinValue(double value);
  double MaxValue() const { return maxValue_; }
  void SetMaxValue(double value);
  bool HasLimits() const { return minValue_ < maxValue_; }

 private:
  double minValue_ = 0;
  double maxValue_ = 0;
};

// A whole-number editor with up and down arrows. A change of Value, by the
// operator or by code, fires Properties.OnChange. The limits bound each new
// value; new limits leave the value as it is, and shown, until it next changes.
class TcxSpinEdit : public TcxCustomEdit {
  VC_CLASS(TcxSpinEdit)

 public:
  explicit TcxSpinEdit(TComponent* owner);

  TcxSpinEditProperties* Properties() const { return static_cast<TcxSpinEditProperties*>(TcxCustomEdit::Properties()); }
  int Value() const { return value_; }
  // Kept within the limits; exceptions from OnChange go to the caller.
  void SetValue(int value);

 protected:
  void WidgetMade() override;

 private:
  QSpinBox* Spin() const;
  void ShowValue();
  int Minimum() const;
  int Maximum() const;
  int Limited(int value) const;

  int value_ = 0;
};

}  // namespace vc::platform
