#pragma once
#include "platform/component/CustomEdit.h"
#include "platform/component/Strings.h"

class QComboBox;

namespace vc::platform {

class TcxComboBoxProperties : public TcxCustomEditProperties {
  VC_CLASS(TcxComboBoxProperties)

 public:
  TcxComboBoxProperties();
  TStrings* Items() const { return items_.get(); }

 private:
  std::unique_ptr<TStringList> items_;
};

// A fixed-list combo box: its text is the selected entry's text, empty when
// no entry is selected. Properties.OnChange fires when the selection changes.
class TcxComboBox : public TcxCustomEdit {
  VC_CLASS(TcxComboBox)

 public:
  explicit TcxComboBox(TComponent* owner);

  TcxComboBoxProperties* Properties() const { return static_cast<TcxComboBoxProperties*>(TcxCustomEdit::Properties()); }
  int ItemIndex() const { return itemIndex_; }
  // An index outside the list selects nothing.
  void SetItemIndex(int index);
  UnicodeString Text() const;
  // Selects the first entry with exactly that text, or nothing.
  void SetText(const UnicodeString& text);

 protected:
  void WidgetMade() override;

 private:
  QComboBox* Box() const;
  void ItemsChanged();
  void ShowItems();
  void ShowSelection();

  int itemIndex_ = -1;
};

}  // namespace vc::platform
