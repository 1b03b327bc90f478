#pragma once
// A column of a grid view, bound to one field of the view's table; its
// in-place editor is a text editor with one button.
#include <functional>
#include <memory>

#include "platform/component/Alignment.h"
#include "platform/component/Component.h"

namespace vc::platform {

class TcxGridDBTableView;

using TcxEditButtonClickEvent = std::function<void(TObject* Sender, int AButtonIndex)>;

class TcxButtonEditProperties : public TPersistent {
  VC_CLASS(TcxButtonEditProperties)

 public:
  TcxEditButtonClickEvent OnButtonClick;
};

class TcxGridItemDBDataBinding : public TPersistent {
  VC_CLASS(TcxGridItemDBDataBinding)

 public:
  UnicodeString FieldName() const { return fieldName_; }
  void SetFieldName(const UnicodeString& name);
  std::function<void()> OnChange;

 private:
  UnicodeString fieldName_;
};

class TcxGridDBColumn : public TComponent {
  VC_CLASS(TcxGridDBColumn)

 public:
  // Made by TcxGridDBTableView::CreateColumn, owned by the view's owner.
  TcxGridDBColumn(TComponent* owner, TcxGridDBTableView* view);
  ~TcxGridDBColumn() override;

  UnicodeString Caption() const { return caption_; }
  void SetCaption(const UnicodeString& caption);
  TAlignment HeaderAlignmentHorz() const { return headerAlignment_; }
  void SetHeaderAlignmentHorz(TAlignment alignment);
  TcxGridItemDBDataBinding* DataBinding() const { return dataBinding_.get(); }
  TcxButtonEditProperties* Properties() const { return properties_.get(); }
  TcxGridDBTableView* GridView() const { return view_; }

 private:
  friend class TcxGridDBTableView;
  UnicodeString caption_;
  TAlignment headerAlignment_ = taLeftJustify;
  std::unique_ptr<TcxGridItemDBDataBinding> dataBinding_;
  std::unique_ptr<TcxButtonEditProperties> properties_;
  TcxGridDBTableView* view_;
};

}  // namespace vc::platform
