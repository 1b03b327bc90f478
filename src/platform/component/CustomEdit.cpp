#include "platform/component/CustomEdit.h"

#include "platform/component/MetaClass.h"

namespace vc::platform {

const TMetaClass& TcxCustomEditProperties::StaticClass() {
  static const TMetaClass cls("TcxCustomEditProperties", &TPersistent::StaticClass());
  return cls;
}

void TcxCustomEditProperties::SetReadOnly(bool readOnly) {
  readOnly_ = readOnly;
  if (OnReadOnlyChange) OnReadOnlyChange();
}

const TMetaClass& TcxCustomEdit::StaticClass() {
  static const TMetaClass cls("TcxCustomEdit", &TWinControl::StaticClass(),
                              {ObjectProperty("Properties", &TcxCustomEdit::Properties)});
  return cls;
}

TcxCustomEdit::TcxCustomEdit(TComponent* owner, QWidget* widget, std::unique_ptr<TcxCustomEditProperties> properties)
    : TWinControl(owner, widget), properties_(std::move(properties)) {}

TcxCustomEdit::~TcxCustomEdit() = default;

void TcxCustomEdit::Changed() {
  if (properties_->OnChange) properties_->OnChange(this);
}

}  // namespace vc::platform
