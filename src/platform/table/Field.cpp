/*
 * Forwards a field's column, text and edits to the table it is attached to; without a table it
 * answers -1 or an empty string and ignores edits.
 */
#include "platform/table/Field.h"

#include "platform/component/MetaClass.h"
#include "platform/table/DataSet.h"

namespace vc::platform {

VC_DEFINE_CLASS(TField, TComponent, StringProperty("DisplayLabel", &TField::DisplayLabel, &TField::SetDisplayLabel),
                StringProperty("FieldName", &TField::FieldName, &TField::SetFieldName))

VC_DEFINE_CLASS(TStringField, TField)

TField::TField(TComponent* owner) : TComponent(owner) {}

// Detaches from its table before the field goes, so the table keeps no pointer to it.
TField::~TField() { SetDataSet(nullptr); }

void TField::SetDataSet(TDataSet* dataSet) {
  if (dataSet == dataSet_) return;
  // The new table attaches the field before the old one detaches it, so if AttachField raises, the
  // field stays with its old table unchanged.
  if (dataSet != nullptr) dataSet->AttachField(this);
  if (dataSet_ != nullptr) dataSet_->DetachField(this);
  dataSet_ = dataSet;
}

int TField::Index() const { return dataSet_ != nullptr ? dataSet_->FieldIndex(this) : -1; }

UnicodeString TField::AsString() const { return dataSet_ != nullptr ? dataSet_->FieldText(this) : UnicodeString(); }

void TField::SetAsString(const UnicodeString& value) {
  if (dataSet_ != nullptr) dataSet_->SetFieldText(this, value);
}

}  // namespace vc::platform
