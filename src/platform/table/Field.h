#pragma once
// A field of a table: a component of the window (e.g. cdsArquivosEndereco)
// that names one column of its table.
#include "platform/component/Component.h"

namespace vc::platform {

class TDataSet;

class TField : public TComponent {
  VC_CLASS(TField)

 public:
  explicit TField(TComponent* owner);
  ~TField() override;

  UnicodeString FieldName() const { return fieldName_; }
  void SetFieldName(const UnicodeString& name) { fieldName_ = name; }
  UnicodeString DisplayLabel() const { return displayLabel_.isEmpty() ? fieldName_ : displayLabel_; }
  void SetDisplayLabel(const UnicodeString& label) { displayLabel_ = label; }
  // The most characters a value holds; longer values are cut.
  int Size() const { return size_; }
  void SetSize(int size) { size_ = size; }

  TDataSet* DataSet() const { return dataSet_; }
  // The field's column in its table, -1 without a table.
  int Index() const;
  // Adds the field as the table's next column (the table must be closed).
  void SetDataSet(TDataSet* dataSet);

  // The current row's value (the pending value while a row is edited or inserted).
  UnicodeString AsString() const;
  // Raises "Dataset not in edit or insert mode" unless a row is being edited or inserted.
  void SetAsString(const UnicodeString& value);

 private:
  friend class TDataSet;
  UnicodeString fieldName_;
  UnicodeString displayLabel_;
  int size_ = 20;
  TDataSet* dataSet_ = nullptr;
};

class TStringField : public TField {
  VC_CLASS(TStringField)

 public:
  using TField::TField;
};

}  // namespace vc::platform
