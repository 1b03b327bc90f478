/*
 * Columns of a grid view and their two sub-objects. Each change to a caption, header alignment or
 * field name is passed to the column's view as LayoutChanged, which the grid showing that view
 * turns into a rebind.
 */
#include "platform/grid/GridColumn.h"

#include "platform/component/MetaClass.h"
#include "platform/grid/GridTableView.h"

namespace vc::platform {

VC_DEFINE_CLASS(TcxButtonEditProperties, TPersistent)

VC_DEFINE_CLASS(TcxGridItemDBDataBinding, TPersistent)

void TcxGridItemDBDataBinding::SetFieldName(const UnicodeString& name) {
  fieldName_ = name;
  if (OnChange) OnChange();
}

VC_DEFINE_CLASS(TcxGridDBColumn, TComponent,
                StringProperty("Caption", &TcxGridDBColumn::Caption, &TcxGridDBColumn::SetCaption),
                ObjectProperty("Properties", &TcxGridDBColumn::Properties))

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
  // view_ is null once the view has been destroyed first, so the column removes itself only from a
  // view that still exists.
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
