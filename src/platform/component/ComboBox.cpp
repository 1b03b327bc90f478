/*
 * Implements the combo box on a QComboBox, with itemIndex_ holding the selection whether or not
 * the widget exists. Changes from code go through SetItemIndex and then ShowSelection. The
 * operator's choice arrives through the activated signal. The widget is filled and selected with
 * its signals blocked.
 */
#include "platform/component/ComboBox.h"

#include <QComboBox>
#include <QSignalBlocker>

#include "platform/component/MetaClass.h"

namespace vc::platform {

VC_DEFINE_CLASS(TcxComboBoxProperties, TcxCustomEditProperties, ObjectProperty("Items", &TcxComboBoxProperties::Items))

TcxComboBoxProperties::TcxComboBoxProperties() : items_(std::make_unique<TStringList>()) {}

VC_DEFINE_CLASS(TcxComboBox, TcxCustomEdit, StringProperty("Text", &TcxComboBox::Text, &TcxComboBox::SetText))

TcxComboBox::TcxComboBox(TComponent* owner)
    : TcxCustomEdit(owner, [] { return new QComboBox; }, std::make_unique<TcxComboBoxProperties>()) {
  SetBounds(0, 0, 121, 21);
  Properties()->Items()->OnChange = [this] { ItemsChanged(); };
}

void TcxComboBox::WidgetMade() {
  QObject::connect(Box(), &QComboBox::activated, Box(), [this](int index) {
    // activated also fires when the operator picks the entry already selected, which changes
    // nothing and fires no change.
    if (index == itemIndex_) return;
    itemIndex_ = index;
    ChangedFromEvent();
  });
  ShowItems();
}

void TcxComboBox::SetItemIndex(int index) {
  // Any index outside the items means no selection.
  if (index < 0 || index >= Properties()->Items()->Count()) index = -1;
  if (index == itemIndex_) return;
  itemIndex_ = index;
  ShowSelection();
  Changed();
}

UnicodeString TcxComboBox::Text() const {
  return itemIndex_ >= 0 ? Properties()->Items()->Strings(itemIndex_) : UnicodeString();
}

void TcxComboBox::SetText(const UnicodeString& text) {
  const TStrings* items = Properties()->Items();
  for (int i = 0; i < items->Count(); ++i)
    if (items->Strings(i) == text) return SetItemIndex(i);
  SetItemIndex(-1);
}

QComboBox* TcxComboBox::Box() const { return static_cast<QComboBox*>(Widget()); }

// The selection keeps its index while it stays inside the list.
void TcxComboBox::ItemsChanged() {
  if (itemIndex_ >= Properties()->Items()->Count()) itemIndex_ = -1;
  if (HandleAllocated()) ShowItems();
}

void TcxComboBox::ShowItems() {
  // Signals stay blocked while clear() and addItem move the widget's own current index;
  // ShowSelection then restores itemIndex_.
  const QSignalBlocker blocker(Box());
  Box()->clear();
  const TStrings* items = Properties()->Items();
  for (int i = 0; i < items->Count(); ++i) Box()->addItem(items->Strings(i));
  ShowSelection();
}

void TcxComboBox::ShowSelection() {
  // Without a widget the selection lives only in itemIndex_.
  if (!HandleAllocated()) return;
  const QSignalBlocker blocker(Box());
  Box()->setCurrentIndex(itemIndex_);
}

}  // namespace vc::platform
