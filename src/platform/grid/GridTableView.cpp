/*
 * A grid view owns its column list and data controller. CreateColumn makes the columns, but the
 * view's owner owns them. Every change to the columns, the options or the data source ends in
 * LayoutChanged, which calls the grid's OnLayoutChange.
 */
#include "platform/grid/GridTableView.h"

#include <algorithm>

#include "platform/component/MetaClass.h"

namespace vc::platform {

VC_DEFINE_CLASS(TcxGridDBColumns, TCollection)

VC_DEFINE_CLASS(TcxGridDBDataController, TPersistent)

void TcxGridDBDataController::SetDataSource(TDataSource* source) {
  dataSource_ = source;
  if (OnChange) OnChange();
}

VC_DEFINE_CLASS(TcxGridDBTableView, TComponent, ObjectProperty("Columns", &TcxGridDBTableView::Columns))

TcxGridDBTableView::TcxGridDBTableView(TComponent* owner)
    : TComponent(owner),
      columns_(std::make_unique<TcxGridDBColumns>()),
      dataController_(std::make_unique<TcxGridDBDataController>()) {
  dataController_->OnChange = [this] { LayoutChanged(); };
}

TcxGridDBTableView::~TcxGridDBTableView() {
  // The grid hears of the end first; then each remaining column forgets the view, so its own
  // destructor does not call RemoveColumn on a view already gone.
  if (OnDestroying) OnDestroying();
  for (TcxGridDBColumn* column : columns_->columns_) column->view_ = nullptr;
}

TcxGridDBColumn* TcxGridDBTableView::CreateColumn() {
  auto* column = new TcxGridDBColumn(Owner(), this);
  columns_->columns_.push_back(column);
  LayoutChanged();
  return column;
}

void TcxGridDBTableView::SetEditing(bool editing) {
  editing_ = editing;
  LayoutChanged();
}

void TcxGridDBTableView::SetCellSelect(bool cellSelect) {
  cellSelect_ = cellSelect;
  LayoutChanged();
}

void TcxGridDBTableView::RemoveColumn(TcxGridDBColumn* column) {
  auto& all = columns_->columns_;
  all.erase(std::remove(all.begin(), all.end(), column), all.end());
  LayoutChanged();
}

void TcxGridDBTableView::LayoutChanged() {
  if (OnLayoutChange) OnLayoutChange();
}

}  // namespace vc::platform
