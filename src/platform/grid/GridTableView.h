#pragma once
// A grid's table view over a data source: its columns and the few options
// that change at run time (in-place editing, cell selection).
#include <functional>
#include <memory>
#include <vector>

#include "platform/component/Collection.h"
#include "platform/component/Component.h"
#include "platform/grid/GridColumn.h"
#include "platform/table/DataSource.h"

namespace vc::platform {

// The view's columns, in order (they belong to the view's owner).
class TcxGridDBColumns : public TCollection {
  VC_CLASS(TcxGridDBColumns)

 public:
  int Count() const override { return static_cast<int>(columns_.size()); }
  TcxGridDBColumn* Column(int index) const { return static_cast<TcxGridDBColumn*>(Items(index)); }

 protected:
  TPersistent* GetItem(int index) const override { return columns_[static_cast<std::size_t>(index)]; }

 private:
  friend class TcxGridDBTableView;
  std::vector<TcxGridDBColumn*> columns_;
};

class TcxGridDBDataController : public TPersistent {
  VC_CLASS(TcxGridDBDataController)

 public:
  TDataSource* DataSource() const { return dataSource_; }
  void SetDataSource(TDataSource* source);
  std::function<void()> OnChange;

 private:
  TDataSource* dataSource_ = nullptr;
};

class TcxGridDBTableView : public TComponent {
  VC_CLASS(TcxGridDBTableView)

 public:
  explicit TcxGridDBTableView(TComponent* owner);
  ~TcxGridDBTableView() override;

  TcxGridDBColumn* CreateColumn();
  TcxGridDBColumns* Columns() const { return columns_.get(); }
  TcxGridDBDataController* DataController() const { return dataController_.get(); }

  // In-place editing of the table's pending row.
  bool Editing() const { return editing_; }
  void SetEditing(bool editing);
  // Selecting one cell rather than the whole row.
  bool CellSelect() const { return cellSelect_; }
  void SetCellSelect(bool cellSelect);

  // The grid showing the view listens here.
  std::function<void()> OnLayoutChange;
  std::function<void()> OnDestroying;

 private:
  friend class TcxGridDBColumn;
  void RemoveColumn(TcxGridDBColumn* column);
  void LayoutChanged();

  std::unique_ptr<TcxGridDBColumns> columns_;
  std::unique_ptr<TcxGridDBDataController> dataController_;
  bool editing_ = false;
  bool cellSelect_ = false;
};

}  // namespace vc::platform
