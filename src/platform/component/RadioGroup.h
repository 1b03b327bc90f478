#pragma once
#include <vector>

#include "platform/component/Collection.h"
#include "platform/component/CustomEdit.h"

class QRadioButton;

namespace vc::platform {

class TcxRadioGroupItem : public TCollectionItem {
  VC_CLASS(TcxRadioGroupItem)

 public:
  using TCollectionItem::TCollectionItem;
  UnicodeString Caption() const { return caption_; }
  void SetCaption(const UnicodeString& caption);

 private:
  UnicodeString caption_;
};

using TcxRadioGroupItems = TOwnedCollection<TcxRadioGroupItem>;

class TcxRadioGroupProperties : public TcxCustomEditProperties {
  VC_CLASS(TcxRadioGroupProperties)

 public:
  TcxRadioGroupProperties();
  TcxRadioGroupItems* Items() const { return items_.get(); }

 private:
  std::unique_ptr<TcxRadioGroupItems> items_;
};

// A framed group of options, one above the other; ItemIndex is the selected
// one (-1 for none). A change of ItemIndex, by the operator or by code, fires OnClick.
class TcxRadioGroup : public TcxCustomEdit {
  VC_CLASS(TcxRadioGroup)

 public:
  explicit TcxRadioGroup(TComponent* owner);

  TcxRadioGroupProperties* Properties() const {
    return static_cast<TcxRadioGroupProperties*>(TcxCustomEdit::Properties());
  }
  int ItemIndex() const { return itemIndex_; }
  // Exceptions from OnClick go to the caller. An index outside the items selects none.
  void SetItemIndex(int index);
  void SetBounds(int left, int top, int width, int height) override;

 protected:
  void WidgetMade() override;
  void ApplyCaption() override;

 private:
  void ItemsChanged();
  void ShowItems();
  void LayOutButtons();
  void ShowSelection();

  std::vector<QRadioButton*> buttons_;
  int itemIndex_ = -1;
};

}  // namespace vc::platform
