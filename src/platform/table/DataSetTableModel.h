#pragma once
// The Qt model of a table for a grid: one column per field, one row per
// displayed row (a pending new row included); only the pending row is editable.
#include <QAbstractTableModel>
#include <map>

#include "platform/table/DataSet.h"

namespace vc::platform {

class DataSetTableModel : public QAbstractTableModel, private TDataSetObserver {
 public:
  explicit DataSetTableModel(TDataSet* dataSet, QObject* parent = nullptr);
  ~DataSetTableModel() override;

  TDataSet* DataSet() const { return dataSet_; }
  // A grid column's caption and alignment in place of the field's display label.
  void SetHeader(int column, const QString& caption, Qt::Alignment alignment);

  int rowCount(const QModelIndex& parent = {}) const override;
  int columnCount(const QModelIndex& parent = {}) const override;
  QVariant data(const QModelIndex& index, int role) const override;
  bool setData(const QModelIndex& index, const QVariant& value, int role) override;
  Qt::ItemFlags flags(const QModelIndex& index) const override;
  QVariant headerData(int section, Qt::Orientation orientation, int role) const override;

 private:
  void DataSetStateChanged() override;
  void DataSetChanged() override;
  void DataSetDestroyed() override;
  bool IsPendingRow(const QModelIndex& index) const;

  TDataSet* dataSet_;
  std::map<int, std::pair<QString, Qt::Alignment>> headers_;
  int shownRows_ = 0;
  int shownColumns_ = 0;
};

}  // namespace vc::platform
