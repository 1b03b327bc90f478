#include "platform/grid/GridColumn.h"

#include "platform/component/MetaClass.h"
#include "platform/grid/GridTableView.h"

namespace vc::platform {

const TMetaClass& TcxButtonEditProperties::StaticClass() {
  static const TMetaClass cls("TcxButtonEditProperties", &TPersistent::StaticClass());
  return cls;
}

const TMetaClass& TcxGridItemDBDataBinding::StaticClass() {
  static const TMetaClass cls("TcxGridItemDBDataBinding", &TPersistent::StaticClass());
  return cls;
}

void TcxGridItemDBDataBinding::SetFieldName(const UnicodeString& name) {
  fieldName_ = name;
  if (OnChange) OnChange();
}

const TMetaClass& TcxGridDBColumn::StaticClass() {
  static const TMetaClass cls("TcxGridDBColumn", &TComponent::StaticClass(),
                              {StringProperty("Caption", &TcxGridDBColumn::Caption, &TcxGridDBColumn::SetCaption),
                               ObjectProperty("Properties", &TcxGridDBColumn::Properties)});
  return cls;
}

TcxGridDBColumn::TcxGridDBColumn(TComponent* owner, TcxGridDBTableView* view)
    : TComponent(owner),
      dataBinding_(std::make_unique<TcxGridItemDBDataBinding>()),
      properties_(std::make_unique<TcxButtonEditProperties>()),
      view_(view) {
  dataBinding_->OnChange = [this] {
    if (view_ != nullptr) view_->LayoutChanged();
  };
}

TcxGridDBColumn::~TcxGridDBColumn() {
  if (view_ != nullptr) view_->RemoveColumn(this);
}

void TcxGridDBColumn::SetCaption(const UnicodeString& caption) {
  caption_ = caption;
  if (view_ != nullptr) view_->LayoutChanged();
}

void TcxGridDBColumn::SetHeaderAlignmentHorz(TAlignment alignment) {
  headerAlignment_ = alignment;
  if (view_ != nullptr) view_->LayoutChanged();
}

}  // namespace vc::platform
