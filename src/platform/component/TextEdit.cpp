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
    : TcxCustomEdit(owner, new QLineEdit, std::make_unique<TcxTextEditProperties>()) {
  SetBounds(0, 0, 121, 21);
  Properties()->OnSettingsChange = [this] { ApplyProperties(); };
  QObject::connect(Edit(), &QLineEdit::textEdited, Edit(), [this] { ChangedFromEvent(); });
}

UnicodeString TcxTextEdit::Text() const { return Edit()->text(); }

void TcxTextEdit::SetText(const UnicodeString& text) {
  if (text == Edit()->text()) return;
  Edit()->setText(text);
  Changed();
}

QLineEdit* TcxTextEdit::Edit() const { return static_cast<QLineEdit*>(Widget()); }

void TcxTextEdit::ApplyProperties() {
  Edit()->setEchoMode(Properties()->EchoMode() == eemPassword ? QLineEdit::Password : QLineEdit::Normal);
  Edit()->setMaxLength(Properties()->MaxLength() > 0 ? Properties()->MaxLength() : 32767);
  Edit()->setReadOnly(Properties()->ReadOnly());
}

}  // namespace vc::platform
