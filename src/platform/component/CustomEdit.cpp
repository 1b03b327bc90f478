/*
 * Defines the shared settings object and the base control of the editors. Setting ReadOnly reaches
 * the editor through OnSettingsChange, and Changed calls Properties.OnChange with the editor
 * itself as the sender.
 */
#include "platform/component/CustomEdit.h"

#include "platform/component/MetaClass.h"

namespace vc::platform {

VC_DEFINE_CLASS(TcxCustomEditProperties, TPersistent)

void TcxCustomEditProperties::SetReadOnly(bool readOnly) {
  readOnly_ = readOnly;
  SettingsChanged();
}

VC_DEFINE_CLASS(TcxCustomEdit, TWinControl, ObjectProperty("Properties", &TcxCustomEdit::Properties))

TcxCustomEdit::TcxCustomEdit(TComponent* owner, WidgetMaker makeWidget,
                             std::unique_ptr<TcxCustomEditProperties> properties)
    : TWinControl(owner, std::move(makeWidget)), properties_(std::move(properties)) {}

TcxCustomEdit::~TcxCustomEdit() = default;

void TcxCustomEdit::Changed() {
  // The sender is the editor control, not its Properties object.
  if (properties_->OnChange) properties_->OnChange(this);
}

}  // namespace vc::platform
