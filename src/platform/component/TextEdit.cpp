#include "platform/component/TextEdit.h"

#include <QLineEdit>

#include "platform/component/MetaClass.h"

namespace vc::platform {

const TMetaClass& TcxTextEditProperties::StaticClass() {
  static const TMetaClass cls("TcxTextEditProperties", &TcxCustomEditProperties::StaticClass());
  return cls;
}

void TcxTextEditProperties::SetEchoMode(TcxEditEchoMode mode) {
  echoMode_ = mode;
  if (OnLayoutChange) OnLayoutChange();
}

void TcxTextEditProperties::SetMaxLength(int length) {
  maxLength_ = length;
  if (OnLayoutChange) OnLayoutChange();
}

const TMetaClass& TcxTextEdit::StaticClass() {
  static const TMetaClass cls("TcxTextEdit", &TcxCustomEdit::StaticClass(),
                              {StringProperty("Text", &TcxTextEdit::Text, &TcxTextEdit::SetText)});
  return cls;
}

TcxTextEdit::TcxTextEdit(TComponent* owner)
    : TcxCustomEdit(owner, new QLineEdit, std::make_unique<TcxTextEditProperties>()) {
  SetBounds(0, 0, 121, 21);
  Properties()->OnLayoutChange = [this] { ApplyProperties(); };
  Properties()->OnReadOnlyChange = [this] { ApplyProperties(); };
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
