/*
 * Implements the check list box. items_ holds each row's text and state, and every change to it
 * rewrites the QListWidget rows once the widget exists. A mark the operator clicks comes back
 * through itemChanged; it is written into the item, its row is made current, and then OnClickCheck
 * fires. The current row is kept in itemIndex_ until the widget is made, and in the widget after
 * that.
 */
#include "platform/component/CheckListBox.h"

#include <QListWidget>

#include "platform/component/MetaClass.h"

namespace vc::platform {
namespace {
Qt::CheckState CheckStateOf(TcxCheckBoxState state) {
  switch (state) {
    case cbsChecked:
      return Qt::Checked;
    case cbsGrayed:
      return Qt::PartiallyChecked;
    default:
      return Qt::Unchecked;
  }
}

TcxCheckBoxState StateOf(Qt::CheckState state) {
  switch (state) {
    case Qt::Checked:
      return cbsChecked;
    case Qt::PartiallyChecked:
      return cbsGrayed;
    default:
      return cbsUnchecked;
  }
}
}  // namespace

VC_DEFINE_CLASS(TcxCheckListBoxItem, TCollectionItem,
                StringProperty("Text", &TcxCheckListBoxItem::Text, &TcxCheckListBoxItem::SetText))

void TcxCheckListBoxItem::SetText(const UnicodeString& text) {
  text_ = text;
  Changed();
}

void TcxCheckListBoxItem::SetState(TcxCheckBoxState state) {
  if (state == state_) return;
  state_ = state;
  Changed();
}

VC_DEFINE_CLASS(TcxCheckListBox, TWinControl, ObjectProperty("Items", &TcxCheckListBox::Items))

TcxCheckListBox::TcxCheckListBox(TComponent* owner)
    : TWinControl(owner, [] { return new QListWidget; }), items_(std::make_unique<TcxCheckListBoxItems>()) {
  SetBounds(0, 0, 121, 97);
  items_->OnChange = [this] { ItemsChanged(); };
}

void TcxCheckListBox::WidgetMade() {
  ShowItems();
  // Set after ShowItems so that the row it names already exists.
  List()->setCurrentRow(itemIndex_);
  QObject::connect(List(), &QListWidget::itemChanged, List(), [this](QListWidgetItem* item) {
    // showing_ is set while ShowItems rewrites rows, so those changes are not taken for the
    // operator's.
    if (!showing_) MarkChangedByOperator(List()->row(item));
  });
}

int TcxCheckListBox::ItemIndex() const { return HandleAllocated() ? List()->currentRow() : itemIndex_; }

// A row outside the list leaves none current, as the list does.
void TcxCheckListBox::SetItemIndex(int index) {
  // With a widget, the index goes to the list as given; without one, an index past the items, say
  // 5 in a three-item list, becomes -1.
  if (HandleAllocated())
    List()->setCurrentRow(index);
  else
    itemIndex_ = index >= 0 && index < items_->Count() ? index : -1;
}

QListWidget* TcxCheckListBox::List() const { return static_cast<QListWidget*>(Widget()); }

void TcxCheckListBox::ItemsChanged() {
  // An index beyond the shortened list is dropped to -1.
  if (itemIndex_ >= items_->Count()) itemIndex_ = -1;
  if (HandleAllocated()) ShowItems();
}

void TcxCheckListBox::ShowItems() {
  showing_ = true;
  QListWidget* list = List();
  while (list->count() > items_->Count()) delete list->takeItem(list->count() - 1);
  // Rows are trimmed or added until the counts match; then every row's text and mark are
  // rewritten.
  while (list->count() < items_->Count()) {
    auto* row = new QListWidgetItem(list);
    row->setFlags(Qt::ItemIsEnabled | Qt::ItemIsSelectable | Qt::ItemIsUserCheckable);
  }
  for (int i = 0; i < items_->Count(); ++i) {
    QListWidgetItem* row = list->item(i);
    row->setText(items_->At(i)->Text());
    row->setCheckState(CheckStateOf(items_->At(i)->State()));
  }
  showing_ = false;
}

void TcxCheckListBox::MarkChangedByOperator(int index) {
  if (index < 0 || index >= items_->Count()) return;
  TcxCheckListBoxItem* item = items_->At(index);
  const TcxCheckBoxState previous = item->State();
  // itemChanged also fires for changes other than the mark, so an unchanged state returns here.
  const TcxCheckBoxState now = StateOf(List()->item(index)->checkState());
  if (now == previous) return;
  // SetState calls Changed and so ShowItems, which rewrites the rows with showing_ set.
  item->SetState(now);
  // The row whose mark the operator clicked is the current one when the event runs.
  SetItemIndex(index);
  RunFromEvent([&] {
    if (OnClickCheck) OnClickCheck(this, index, previous, now);
  });
}

}  // namespace vc::platform
