/*
 * Adapts a TDataSet to a Qt table model. It registers as the table's observer and reads through
 * DisplayRowCount, FieldCount and DisplayText. It remembers the row and column counts it last
 * reported to views. When the table changes, a different count resets the model; otherwise it only
 * emits dataChanged. If the table is destroyed first, the model drops its pointer and shows
 * nothing.
 */
#include "platform/table/DataSetTableModel.h"

#include "platform/table/Field.h"

namespace vc::platform {

DataSetTableModel::DataSetTableModel(TDataSet* dataSet, QObject* parent)
    : QAbstractTableModel(parent), dataSet_(dataSet) {
  if (dataSet_ != nullptr) dataSet_->AddObserver(this);
  // The counts are taken after registering, so they match what views first see and the first
  // change notice compares against them.
  shownRows_ = rowCount();
  shownColumns_ = columnCount();
}

DataSetTableModel::~DataSetTableModel() {
  if (dataSet_ != nullptr) dataSet_->RemoveObserver(this);
}

int DataSetTableModel::rowCount(const QModelIndex& parent) const {
  // A closed table shows no rows but keeps its columns.
  if (parent.isValid() || dataSet_ == nullptr || !dataSet_->Active()) return 0;
  return dataSet_->DisplayRowCount();
}

int DataSetTableModel::columnCount(const QModelIndex& parent) const {
  if (parent.isValid() || dataSet_ == nullptr) return 0;
  return dataSet_->FieldCount();
}

QVariant DataSetTableModel::data(const QModelIndex& index, int role) const {
  if (!index.isValid() || (role != Qt::DisplayRole && role != Qt::EditRole)) return {};
  return dataSet_->DisplayText(index.row(), index.column());
}

bool DataSetTableModel::setData(const QModelIndex& index, const QVariant& value, int role) {
  if (role != Qt::EditRole || !IsPendingRow(index)) return false;
  dataSet_->Fields(index.column())->SetAsString(value.toString());
  return true;
}

Qt::ItemFlags DataSetTableModel::flags(const QModelIndex& index) const {
  Qt::ItemFlags result = QAbstractTableModel::flags(index);
  if (IsPendingRow(index)) result |= Qt::ItemIsEditable;
  return result;
}

void DataSetTableModel::SetHeader(int column, const QString& caption, Qt::Alignment alignment) {
  // Captions are kept by column number, not by field, so they stay with a position.
  headers_[column] = {caption, alignment};
  emit headerDataChanged(Qt::Horizontal, column, column);
}

QVariant DataSetTableModel::headerData(int section, Qt::Orientation orientation, int role) const {
  if (orientation != Qt::Horizontal || dataSet_ == nullptr) return {};
  if (section < 0 || section >= dataSet_->FieldCount()) return {};
  const auto header = headers_.find(section);
  // Columns without a caption of their own get no alignment, which leaves the view's default.
  if (role == Qt::TextAlignmentRole && header != headers_.end()) return QVariant::fromValue(header->second.second);
  if (role != Qt::DisplayRole) return {};
  return header != headers_.end() ? header->second.first : dataSet_->Fields(section)->DisplayLabel();
}

void DataSetTableModel::DataSetStateChanged() { DataSetChanged(); }

// A change that keeps the shape only repaints, so an open cell editor survives it.
void DataSetTableModel::DataSetChanged() {
  // Example: an Append on 3 shown rows makes rowCount 4, so the model resets.
  if (rowCount() != shownRows_ || columnCount() != shownColumns_) {
    beginResetModel();
    shownRows_ = rowCount();
    shownColumns_ = columnCount();
    endResetModel();
  } else if (shownRows_ > 0 && shownColumns_ > 0) {
    emit dataChanged(index(0, 0), index(shownRows_ - 1, shownColumns_ - 1));
    // Views refresh an open cell editor only on a change of that one cell.
    const int pendingRow = dataSet_->RecNo() - 1;
    if (dataSet_->Modified() && pendingRow >= 0 && pendingRow < shownRows_)
      for (int column = 0; column < shownColumns_; ++column)
        emit dataChanged(index(pendingRow, column), index(pendingRow, column));
  }
}

void DataSetTableModel::DataSetDestroyed() {
  beginResetModel();
  // The pointer is cleared inside the reset, so views that query again get zero rows and columns.
  dataSet_ = nullptr;
  shownRows_ = shownColumns_ = 0;
  endResetModel();
}

bool DataSetTableModel::IsPendingRow(const QModelIndex& index) const {
  if (!index.isValid() || dataSet_ == nullptr) return false;
  const TDataSetState state = dataSet_->State();
  // In insert state RecNo is the new row's place, so the row not yet stored is the editable one.
  return (state == dsEdit || state == dsInsert) && index.row() == dataSet_->RecNo() - 1;
}

}  // namespace vc::platform
