#pragma once
// A grid over a table: it shows its view's columns, keeps its current row and
// the table's current row together, and edits the table's pending row in place.
#include <QStyledItemDelegate>
#include <memory>
#include <vector>

#include "platform/component/WinControl.h"
#include "platform/grid/GridTableView.h"
#include "platform/table/DataSetTableModel.h"

class QTableView;

namespace vc::platform {

class TcxGrid : public TWinControl, private TDataSetObserver {
  VC_CLASS(TcxGrid)

 public:
  explicit TcxGrid(TComponent* owner);
  ~TcxGrid() override;

  TcxGridDBTableView* ActiveView() const { return view_; }
  void SetActiveView(TcxGridDBTableView* view);

  // The grid's Qt model (for tests and painting); it binds with the widget.
  DataSetTableModel* Model() const { return Widget() != nullptr ? model_.get() : nullptr; }

 protected:
  void WidgetMade() override;

 private:
  QTableView* Table() const;
  TDataSet* ViewDataSet() const;
  void Rebind();
  void ShowOptions();
  void ShowCurrentRow();
  void RowChosen(int row);
  void DataSetChanged() override;
  void DataSetStateChanged() override;
  void DataSetDestroyed() override;
  void Observe(TDataSet* dataSet);

  TcxGridDBTableView* view_ = nullptr;
  TDataSet* observed_ = nullptr;
  std::unique_ptr<DataSetTableModel> model_;
  std::vector<std::unique_ptr<QStyledItemDelegate>> delegates_;
  bool syncing_ = false;
};

}  // namespace vc::platform
