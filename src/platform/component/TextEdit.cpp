/*
 * The text is kept in text_ until the QLineEdit exists, and in the QLineEdit after that. Text and
 * SetText choose between the two by HandleAllocated. When the widget is made, the properties are
 * applied before the kept text is handed over. Changes by the operator report through
 * ChangedFromEvent; changes by code report through Changed.
 */
#include "platform/component/TextEdit.h"

#include <QLineEdit>

#include "platform/component/MetaClass.h"

namespace vc::platform {

VC_DEFINE_CLASS(TcxTextEditProperties, TcxCustomEditProperties)

void TcxTextEditProperties::SetEchoMode(TcxEditEchoMode mode) {
  echoMode_ = mode;
  SettingsChanged();
}

void TcxTextEditProperties::SetMaxLength(int length) {
  maxLength_ = length;
  SettingsChanged();
}

VC_DEFINE_CLASS(TcxTextEdit, TcxCustomEdit, StringProperty("Text", &TcxTextEdit::Text, &TcxTextEdit::SetText))

TcxTextEdit::TcxTextEdit(TComponent* owner)
    : TcxCustomEdit(owner, [] { return new QLineEdit; }, std::make_unique<TcxTextEditProperties>()) {
  SetBounds(0, 0, 121, 21);
  Properties()->OnSettingsChange = [this] {
    if (HandleAllocated())
      ApplyProperties();
    else
      text_ = text_.left(MaxLength());
  };
}

void TcxTextEdit::WidgetMade() {
  ApplyProperties();
  // Set after ApplyProperties, so the editor's maximum length already applies to the handed-over
  // text.
  Edit()->setText(text_);
  // textEdited fires only for the operator's edits and not for setText, so SetText does not report
  // the same change twice.
  QObject::connect(Edit(), &QLineEdit::textEdited, Edit(), [this] { ChangedFromEvent(); });
}

UnicodeString TcxTextEdit::Text() const { return HandleAllocated() ? Edit()->text() : text_; }

// Kept text is cut to the longest allowed, as the editor cuts what it is given.
void TcxTextEdit::SetText(const UnicodeString& text) {
  // Setting the text it already has fires no change.
  if (text == Text()) return;
  if (HandleAllocated())
    Edit()->setText(text);
  else
    text_ = text.left(MaxLength());
  Changed();
}

// A MaxLength of 0 or less means no limit was set and gives 32767.
int TcxTextEdit::MaxLength() const { return Properties()->MaxLength() > 0 ? Properties()->MaxLength() : 32767; }

QLineEdit* TcxTextEdit::Edit() const { return static_cast<QLineEdit*>(Widget()); }

void TcxTextEdit::ApplyProperties() {
  Edit()->setEchoMode(Properties()->EchoMode() == eemPassword ? QLineEdit::Password : QLineEdit::Normal);
  Edit()->setMaxLength(MaxLength());
  Edit()->setReadOnly(Properties()->ReadOnly());
}

}  // namespace vc::platform
