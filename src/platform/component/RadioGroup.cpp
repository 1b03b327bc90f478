/*
 * A group box showing one radio button per item of its Items collection, with ItemIndex holding
 * the selected item or -1. Changes to the collection reach ItemsChanged through OnChange, which
 * clamps the index and, once the widget exists, rebuilds the buttons; resizing lays them out again
 * in equal rows below the title. The buttons never hold the state themselves: every change sets
 * their checks again from itemIndex_.
 */
#include "platform/component/RadioGroup.h"

#include <QGroupBox>
#include <QRadioButton>
#include <QSignalBlocker>

#include "platform/component/MetaClass.h"

namespace vc::platform {
namespace {
// Space kept for the box title above the first row.
constexpr int kTitleHeight = 16;
constexpr int kMargin = 8;
QGroupBox* BoxOf(const TcxRadioGroup* group) { return static_cast<QGroupBox*>(group->Widget()); }
}  // namespace

VC_DEFINE_CLASS(TcxRadioGroupItem, TCollectionItem,
                StringProperty("Caption", &TcxRadioGroupItem::Caption, &TcxRadioGroupItem::SetCaption))

void TcxRadioGroupItem::SetCaption(const UnicodeString& caption) {
  caption_ = caption;
  Changed();
}

VC_DEFINE_CLASS(TcxRadioGroupProperties, TcxCustomEditProperties,
                ObjectProperty("Items", &TcxRadioGroupProperties::Items))

TcxRadioGroupProperties::TcxRadioGroupProperties() : items_(std::make_unique<TcxRadioGroupItems>()) {}

VC_DEFINE_CLASS(TcxRadioGroup, TcxCustomEdit, CaptionProperty())

TcxRadioGroup::TcxRadioGroup(TComponent* owner)
    : TcxCustomEdit(owner, [] { return new QGroupBox; }, std::make_unique<TcxRadioGroupProperties>()) {
  SetBounds(0, 0, 185, 105);
  Properties()->Items()->OnChange = [this] { ItemsChanged(); };
}

void TcxRadioGroup::SetItemIndex(int index) {
  // Any out-of-range index, e.g. 5 with three items, means no selection.
  if (index < 0 || index >= Properties()->Items()->Count()) index = -1;
  if (index == itemIndex_) return;
  itemIndex_ = index;
  ShowSelection();
  Click();
}

void TcxRadioGroup::SetBounds(int left, int top, int width, int height) {
  TcxCustomEdit::SetBounds(left, top, width, height);
  LayOutButtons();
}

void TcxRadioGroup::ApplyCaption() { BoxOf(this)->setTitle(Caption()); }

void TcxRadioGroup::WidgetMade() { ShowItems(); }

void TcxRadioGroup::ItemsChanged() {
  // Removing items past the selection clears it without firing Click.
  if (itemIndex_ >= Properties()->Items()->Count()) itemIndex_ = -1;
  if (HandleAllocated()) ShowItems();
}

void TcxRadioGroup::ShowItems() {
  const TcxRadioGroupItems* items = Properties()->Items();
  while (static_cast<int>(buttons_.size()) > items->Count()) {
    // Surplus buttons are deleted from the end, so the buttons kept keep their index-bound click
    // handlers.
    delete buttons_.back();
    buttons_.pop_back();
  }
  while (static_cast<int>(buttons_.size()) < items->Count()) {
    auto* button = new QRadioButton(BoxOf(this));
    const int index = static_cast<int>(buttons_.size());
    button->setAutoExclusive(false);
    QObject::connect(button, &QRadioButton::clicked, button, [this, index] {
      RunFromEvent([this, index] { SetItemIndex(index); });
      // Restores the checks afterwards, because a click on the already selected button unchecks it
      // while SetItemIndex returns early.
      ShowSelection();
    });
    button->show();
    buttons_.push_back(button);
  }
  for (int i = 0; i < items->Count(); ++i) buttons_[static_cast<std::size_t>(i)]->setText(items->At(i)->Caption());
  LayOutButtons();
  ShowSelection();
}

void TcxRadioGroup::LayOutButtons() {
  if (buttons_.empty()) return;
  const int count = static_cast<int>(buttons_.size());
  // Rows share the height left under the title and margin; e.g. height 105 with three items gives
  // (105-16-8)/3 = 27 pixels per row, and never less than 1.
  const int rowHeight = std::max(1, (Height() - kTitleHeight - kMargin) / count);
  for (int i = 0; i < count; ++i)
    buttons_[static_cast<std::size_t>(i)]->setGeometry(kMargin, kTitleHeight + i * rowHeight, Width() - 2 * kMargin,
                                                       rowHeight);
}

void TcxRadioGroup::ShowSelection() {
  for (std::size_t i = 0; i < buttons_.size(); ++i) {
    // Blocks the button's signals while its check is set from itemIndex_.
    const QSignalBlocker blocker(buttons_[i]);
    buttons_[i]->setChecked(static_cast<int>(i) == itemIndex_);
  }
}

}  // namespace vc::platform
