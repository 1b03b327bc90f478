#pragma once
#include "platform/component/Collection.h"
#include "platform/component/WinControl.h"

class QListWidget;

namespace vc::platform {

enum TcxCheckBoxState { cbsUnchecked, cbsChecked, cbsGrayed };

class TcxCheckListBoxItem : public TCollectionItem {
  VC_CLASS(TcxCheckListBoxItem)

 public:
  using TCollectionItem::TCollectionItem;
  UnicodeString Text() const { return text_; }
  void SetText(const UnicodeString& text);
  bool Checked() const { return state_ == cbsChecked; }
  void SetChecked(bool checked) { SetState(checked ? cbsChecked : cbsUnchecked); }
  TcxCheckBoxState State() const { return state_; }
  void SetState(TcxCheckBoxState state);

 private:
  UnicodeString text_;
  TcxCheckBoxState state_ = cbsUnchecked;
};

using TcxCheckListBoxItems = TOwnedCollection<TcxCheckListBoxItem>;

using TcxClickCheckEvent =
    std::function<void(TObject* Sender, int AIndex, TcxCheckBoxState APrevState, TcxCheckBoxState ANewState)>;

// A list of items with check marks. OnClickCheck fires when the operator
// changes a mark, after that row has become the current item; code that sets
// a mark fires nothing.
class TcxCheckListBox : public TWinControl {
  VC_CLASS(TcxCheckListBox)

 public:
  explicit TcxCheckListBox(TComponent* owner);

  TcxCheckListBoxItems* Items() const { return items_.get(); }
  // The current item, -1 for none.
  int ItemIndex() const;
  void SetItemIndex(int index);

  TcxClickCheckEvent OnClickCheck;

 protected:
  void WidgetMade() override;

 private:
  QListWidget* List() const;
  void ItemsChanged();
  void ShowItems();
  void MarkChangedByOperator(int index);

  std::unique_ptr<TcxCheckListBoxItems> items_;
  // Where the list is kept without a widget.
  int itemIndex_ = -1;
  bool showing_ = false;
};

}  // namespace vc::platform
