/*
 * Tests the Qt item model over a client dataset. It lists the field in column 0 under the field's
 * display label, shows a pending inserted row in its place and makes only that row editable. It
 * writes edits into the field, reports field changes with dataChanged rather than a reset, and
 * reports no rows or columns once the dataset is freed.
 */
#include <gtest/gtest.h>

#include "platform/table/DataSetTableModel.h"
#include "platform/table/FileListTable.h"

using namespace vc::platform;
using vc::test::FileListTable;

namespace {

QStringList Column(const QAbstractItemModel& model) {
  QStringList values;
  for (int row = 0; row < model.rowCount(); ++row) values.append(model.index(row, 0).data().toString());
  return values;
}

TEST(DataSetTableModel, ShowsTheRowsWithThePendingRowAtItsPlace) {
  FileListTable table;
  table.field->SetDisplayLabel(QStringLiteral("Endereço do arquivo"));
  table.AppendRow("a.wmv");
  table.AppendRow("c.wmv");
  DataSetTableModel model(table.cds);
  EXPECT_EQ(model.headerData(0, Qt::Horizontal, Qt::DisplayRole).toString(), QStringLiteral("Endereço do arquivo"));
  EXPECT_EQ(Column(model), (QStringList{"a.wmv", "c.wmv"}));

  table.cds->Last();
  // Insert from the last row puts the pending empty row before "c.wmv", at index 1.
  table.cds->Insert();
  EXPECT_EQ(Column(model), (QStringList{"a.wmv", "", "c.wmv"}));
  EXPECT_FALSE(model.flags(model.index(0, 0)) & Qt::ItemIsEditable);
  ASSERT_TRUE(model.flags(model.index(1, 0)) & Qt::ItemIsEditable);

  EXPECT_TRUE(model.setData(model.index(1, 0), QStringLiteral("b.wmv"), Qt::EditRole));
  EXPECT_EQ(table.field->AsString(), "b.wmv");
  // Cancel drops the pending row and the model shrinks back.
  table.cds->Cancel();
  EXPECT_EQ(Column(model), (QStringList{"a.wmv", "c.wmv"}));
}

TEST(DataSetTableModel, AnEditKeepsTheShapeAndOnlyRepaints) {
  FileListTable table;
  table.AppendRow("a.wmv");
  DataSetTableModel model(table.cds);
  int resets = 0;
  int changes = 0;
  QObject::connect(&model, &QAbstractItemModel::modelReset, [&] { ++resets; });
  QObject::connect(&model, &QAbstractItemModel::dataChanged, [&] { ++changes; });
  table.cds->Edit();
  table.field->SetAsString("b.wmv");
  EXPECT_EQ(resets, 0);
  EXPECT_GT(changes, 0);
  EXPECT_EQ(Column(model), QStringList{"b.wmv"});
}

TEST(DataSetTableModel, OutlivesItsTable) {
  FileListTable table;
  DataSetTableModel model(table.cds);
  // The model must notice the dataset's destruction and stop reading from it.
  Free(table.cds);
  EXPECT_EQ(model.rowCount(), 0);
  EXPECT_EQ(model.columnCount(), 0);
}

}  // namespace
