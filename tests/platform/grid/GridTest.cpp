/*
 * Tests a grid whose table view and single column are bound to the file list table, driving either
 * the dataset or the Qt table view the grid exposes and checking that the other follows. The
 * fixture builds the grid, view and column over three rows. The tests cover the header caption and
 * alignment, reaching a column by reflection, the shared current row, a refused store, in-place
 * editing with the column's button, and freeing in either order. The ExceptionRecorder collects
 * any error reported while a test runs.
 */
#include <gtest/gtest.h>

#include <QHeaderView>
#include <QLineEdit>
#include <QTableView>
#include <QToolButton>

#include "platform/component/Exception.h"
#include "platform/component/MetaClass.h"
#include "platform/grid/Grid.h"
#include "platform/table/FileListTable.h"
#include "support/ExceptionRecorder.h"

using namespace vc::platform;

namespace {

// The file list editor's grid: one column bound to Endereco, over the file list table.
class GridTest : public ::testing::Test {
 protected:
  // The view gets its data source before the column is made and bound to "Endereco", and the rows
  // are appended only after the view is active. The rows a, b and c become model rows 0 to 2.
  GridTest() {
    table.field->SetDisplayLabel("Endereco");
    grid->SetName("grdCadArquivos");
    view->SetName("grdCadArquivosDados");
    view->DataController()->SetDataSource(table.source);
    column = view->CreateColumn();
    column->SetName("grdCadArquivosDadosArquivo");
    column->SetCaption(QStringLiteral("Endereço do arquivo"));
    column->SetHeaderAlignmentHorz(taCenter);
    column->DataBinding()->SetFieldName("Endereco");
    grid->SetActiveView(view);
    for (const char* path : {"a.wmv", "b.wmv", "c.wmv"}) table.AppendRow(QString::fromLatin1(path));
  }
  // This assumes that the grid's widget is a QTableView. GridRow is -1 when no index is current,
  // because Qt gives an invalid index the row -1.
  QTableView* Table() const { return static_cast<QTableView*>(grid->Widget()); }
  int GridRow() const { return Table()->currentIndex().row(); }

  // The table is declared before grid and view, so table.owner exists when they are created. The
  // owner holds them, and the fixture never deletes them.
  vc::test::FileListTable table;
  TcxGrid* grid = new TcxGrid(table.owner.get());
  TcxGridDBTableView* view = new TcxGridDBTableView(table.owner.get());
  TcxGridDBColumn* column = nullptr;
  vc::test::ExceptionRecorder errors;
};

TEST_F(GridTest, ShowsTheColumnWithItsCaption) {
  QAbstractItemModel* model = Table()->model();
  EXPECT_EQ(model->rowCount(), 3);
  EXPECT_EQ(model->headerData(0, Qt::Horizontal, Qt::DisplayRole).toString(), QStringLiteral("Endereço do arquivo"));
  // The alignment is tested with & rather than compared, so vertical flags in the role do not fail
  // the check.
  EXPECT_TRUE(model->headerData(0, Qt::Horizontal, Qt::TextAlignmentRole).value<Qt::Alignment>() & Qt::AlignHCenter);
  EXPECT_EQ(model->index(2, 0).data().toString(), "c.wmv");
}

// The column is reached through the view's published "columns" property, cast to TCollection. Its
// item 0 is the fixture's column. Setting Caption by reflection updates the header. With only one
// column, item 1 throws EListError.
TEST_F(GridTest, AColumnCaptionIsReachedAsItemOfTheViewsColumns) {
  const TPropInfo* columns = view->ClassType().FindProperty("columns");
  ASSERT_NE(columns, nullptr);
  auto* collection = dynamic_cast<TCollection*>(columns->GetObjectProp(*view));
  ASSERT_NE(collection, nullptr);
  TPersistent* first = collection->Items(0);
  EXPECT_EQ(first, column);
  first->ClassType().FindProperty("Caption")->SetStrProp(*first, "File path");
  EXPECT_EQ(Table()->model()->headerData(0, Qt::Horizontal, Qt::DisplayRole).toString(), "File path");
  EXPECT_THROW(collection->Items(1), EListError);
}

// RecNo counts from 1 and grid rows count from 0, so row 2 is record 3. Append makes the new row 3
// current, and Cancel drops it and goes back to row 2, the record that was current before.
TEST_F(GridTest, TheGridAndTheTableShareTheCurrentRow) {
  table.cds->First();
  EXPECT_EQ(GridRow(), 0);
  Table()->setCurrentIndex(Table()->model()->index(2, 0));
  EXPECT_EQ(table.cds->RecNo(), 3);
  table.cds->Append();
  EXPECT_EQ(GridRow(), 3) << "the new row is current";
  table.cds->Cancel();
  EXPECT_EQ(GridRow(), 2);
}

// BeforePost aborts every store. Moving the grid to row 0 tries to post the edit and fails, so the
// dataset stays in dsEdit and the grid stays on the edited row. The abort reaches the recorder as
// no error.
TEST_F(GridTest, ARefusedStoreKeepsTheGridOnThePendingRow) {
  table.cds->BeforePost = [](TDataSet*) { Abort(); };
  table.cds->Edit();
  table.field->SetAsString("typed.wmv");
  const int pending = GridRow();
  Table()->setCurrentIndex(Table()->model()->index(0, 0));
  EXPECT_EQ(table.cds->State(), dsEdit);
  EXPECT_EQ(GridRow(), pending);
  EXPECT_TRUE(errors.records.empty()) << "the abort is silent";
}

// Editing must be on before a cell can open. Text typed into the open editor reaches the field at
// once. The button handler gets the column as sender, and its change to the field appears in the
// editor before Post stores it as the last row.
TEST_F(GridTest, InPlaceEditingWritesTheFieldAndTheButtonBrowses) {
  view->SetEditing(true);
  table.cds->Append();
  const QModelIndex cell = Table()->model()->index(3, 0);
  Table()->edit(cell);
  auto* edit = Table()->findChild<QLineEdit*>();
  ASSERT_NE(edit, nullptr);
  edit->insert("novo.wmv");
  EXPECT_EQ(table.field->AsString(), "novo.wmv");

  TObject* sender = nullptr;
  column->Properties()->OnButtonClick = [&](TObject* s, int) {
    sender = s;
    table.field->SetAsString("/videos/escolhido.wmv");
  };
  Table()->findChild<QToolButton*>()->click();
  EXPECT_EQ(sender, column);
  EXPECT_EQ(edit->text(), "/videos/escolhido.wmv") << "the open editor shows the picked file";
  table.cds->Post();
  EXPECT_EQ(table.Rows().last(), "/videos/escolhido.wmv");
}

// With editing off, even a freshly appended row gets NoEditTriggers. Turning editing on changes
// the triggers straight away.
TEST_F(GridTest, WithoutEditingTheCellsStayClosed) {
  table.cds->Append();
  EXPECT_EQ(Table()->editTriggers(), QAbstractItemView::NoEditTriggers);
  view->SetEditing(true);
  EXPECT_NE(Table()->editTriggers(), QAbstractItemView::NoEditTriggers);
}

// Freeing the view clears the grid's active view, and freeing the dataset afterwards leaves the
// table with no model.
TEST_F(GridTest, FreeingTheViewOrTheTableFirstIsSafe) {
  Free(view);
  EXPECT_EQ(grid->ActiveView(), nullptr);
  Free(table.cds);
  EXPECT_EQ(Table()->model(), nullptr);
}

}  // namespace
