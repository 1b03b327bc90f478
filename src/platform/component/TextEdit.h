/*
 * Declares a one-line text editor and its properties. Each property setter stores its value and
 * calls SettingsChanged; the editor answers by applying the settings to its widget, or, while it
 * has none, by cutting its kept text.
 */
#pragma once
#include "platform/component/CustomEdit.h"

class QLineEdit;

namespace vc::platform {

// Only eemPassword changes how the text shows; any other value shows it plainly.
enum TcxEditEchoMode { eemNormal, eemPassword };

class TcxTextEditProperties : public TcxCustomEditProperties {
  VC_CLASS(TcxTextEditProperties)

 public:
  TcxEditEchoMode EchoMode() const { return echoMode_; }
  void SetEchoMode(TcxEditEchoMode mode);
  int MaxLength() const { return maxLength_; }
  void SetMaxLength(int length);

 private:
  TcxEditEchoMode echoMode_ = eemNormal;
  // 0 leaves the limit at the editor's 32767.
  int maxLength_ = 0;
};

// A one-line text editor; eemPassword shows its text masked.
class TcxTextEdit : public TcxCustomEdit {
  VC_CLASS(TcxTextEdit)

 public:
  explicit TcxTextEdit(TComponent* owner);

  TcxTextEditProperties* Properties() const { return static_cast<TcxTextEditProperties*>(TcxCustomEdit::Properties()); }
  UnicodeString Text() const;
  void SetText(const UnicodeString& text);

 protected:
  void WidgetMade() override;

 private:
  QLineEdit* Edit() const;
  int MaxLength() const;
  void ApplyProperties();

  UnicodeString text_;
};

}  // namespace vc::platform
