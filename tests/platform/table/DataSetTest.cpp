/*
 * Tests the client dataset's cursor and state machine through the file list table. It covers Eof,
 * the Before/After events and state changes around each operation, and how every move first posts
 * a changed pending row or cancels an untouched one. It also checks that Abort in an event leaves
 * the state unchanged, the error texts, Locate and field lookup, the 500-character limit, and
 * freeing in either order.
 */
#include <gtest/gtest.h>

#include "platform/component/Exception.h"
#include "platform/table/FileListTable.h"

using namespace vc::platform;
using vc::test::FileListTable;

namespace {

class DataSetTest : public ::testing::Test {
 protected:
  // Clears the log so each test sees only the events it causes; nothing is logged until LogEvents
  // is called anyway.
  void Fill(std::initializer_list<const char*> paths) {
    for (const char* path : paths) table.AppendRow(QString::fromUtf8(path));
    table.log.clear();
  }
  QString Current() const { return table.field->AsString(); }

  FileListTable table;
};

TEST_F(DataSetTest, StartsEmptyBrowsingAtEof) {
  EXPECT_EQ(table.cds->State(), dsBrowse);
  EXPECT_EQ(table.cds->RecordCount(), 0);
  table.cds->First();
  EXPECT_TRUE(table.cds->Eof());
  EXPECT_EQ(Current(), QString());
}

TEST_F(DataSetTest, RowsKeepTheirOrderAndWalkToEof) {
  Fill({"a.wmv", "b.wmv", "c.wmv"});
  EXPECT_EQ(table.Rows(), (QStringList{"a.wmv", "b.wmv", "c.wmv"}));
  EXPECT_EQ(table.cds->RecordCount(), 3);
  table.cds->Last();
  EXPECT_EQ(Current(), "c.wmv");
  // Last both lands on the final row and sets Eof.
  EXPECT_TRUE(table.cds->Eof()) << "Last leaves Eof set, as the class library does";
  table.cds->First();
  EXPECT_FALSE(table.cds->Eof());
  EXPECT_EQ(Current(), "a.wmv");
}

TEST_F(DataSetTest, EventsComeInOrderAroundEachStateChange) {
  table.LogEvents();
  table.cds->Append();
  table.field->SetAsString("a.wmv");
  table.cds->Post();
  table.cds->Edit();
  table.cds->Cancel();
  table.cds->Delete();
  // Each operation is framed by its Before and After events with the state change between;
  // deleting while browsing logs no state change.
  EXPECT_EQ(table.log, (QStringList{"BeforeInsert", "State:Insert", "AfterInsert",  //
                                    "BeforePost", "State:Browse", "AfterPost",      //
                                    "BeforeEdit", "State:Edit", "AfterEdit",        //
                                    "BeforeCancel", "State:Browse", "AfterCancel",  //
                                    "BeforeDelete", "AfterDelete"}));
}

TEST_F(DataSetTest, AMoveStoresAChangedRowAndDropsAnUnchangedOne) {
  Fill({"a.wmv", "b.wmv"});
  table.LogEvents();

  table.cds->Last();
  table.cds->Edit();
  table.field->SetAsString("changed.wmv");
  // Moving away from a changed row posts it first.
  table.cds->First();
  EXPECT_EQ(table.log,
            (QStringList{"BeforeEdit", "State:Edit", "AfterEdit", "BeforePost", "State:Browse", "AfterPost"}));

  table.log.clear();
  table.cds->Append();
  // An appended row with nothing typed is cancelled by the move, not stored.
  table.cds->Last();
  EXPECT_EQ(table.log, (QStringList{"BeforeInsert", "State:Insert", "AfterInsert", "BeforeCancel", "State:Browse",
                                    "AfterCancel"}));
  EXPECT_EQ(table.Rows(), (QStringList{"a.wmv", "changed.wmv"}));
}

TEST_F(DataSetTest, EveryMoveSettlesAPendingRow) {
  // Each move, Append included, posts the typed row first, so the Cancel that follows has at most
  // a fresh empty row to drop and both rows remain.
  const std::pair<const char*, std::function<void(TDataSet*)>> moves[] = {
      {"First", [](TDataSet* t) { t->First(); }},   {"Next", [](TDataSet* t) { t->Next(); }},
      {"Last", [](TDataSet* t) { t->Last(); }},     {"Locate", [](TDataSet* t) { t->Locate("Endereco", "a.wmv"); }},
      {"Append", [](TDataSet* t) { t->Append(); }},
  };
  for (const auto& [name, move] : moves) {
    FileListTable fresh;
    fresh.AppendRow("a.wmv");
    fresh.cds->Append();
    fresh.field->SetAsString("new.wmv");
    move(fresh.cds);
    fresh.cds->Cancel();
    EXPECT_EQ(fresh.Rows(), (QStringList{"a.wmv", "new.wmv"})) << name;
  }
}

TEST_F(DataSetTest, AnExceptionInBeforePostKeepsTheRowPending) {
  table.cds->BeforePost = [](TDataSet*) { Abort(); };
  table.cds->Append();
  table.field->SetAsString("  typed  ");
  // Abort in BeforePost stops Post, leaving the row in insert mode, unstored, with its text
  // intact.
  EXPECT_THROW(table.cds->Post(), EAbort);
  EXPECT_EQ(table.cds->State(), dsInsert);
  EXPECT_EQ(Current(), "  typed  ");
  EXPECT_EQ(table.cds->RecordCount(), 0);

  table.cds->BeforePost = nullptr;
  table.cds->Post();
  EXPECT_EQ(table.Rows(), QStringList{"  typed  "}) << "stored exactly as typed";
}

TEST_F(DataSetTest, AnAbortedMoveLeavesTheRowPendingAndTheCursorInPlace) {
  Fill({"a.wmv", "b.wmv"});
  table.cds->BeforePost = [](TDataSet*) { Abort(); };
  table.cds->Last();
  table.cds->Edit();
  table.field->SetAsString("x.wmv");
  // The move's implied Post is aborted, so the move does not happen: still editing, still on row 2
  // (RecNo counts from 1).
  EXPECT_THROW(table.cds->First(), EAbort);
  EXPECT_EQ(table.cds->State(), dsEdit);
  EXPECT_EQ(table.cds->RecNo(), 2);
}

TEST_F(DataSetTest, DeleteOnAnEmptyTableRaisesTheDatasetError) {
  table.LogEvents();
  try {
    table.cds->Delete();
    FAIL() << "no error";
  } catch (const Exception& e) {
    EXPECT_EQ(e.ClassName(), "EDatabaseError");
    EXPECT_EQ(e.Message(), "Cannot perform this operation on an empty dataset");
  }
  // The empty check comes before any event, so no BeforeDelete is logged.
  EXPECT_TRUE(table.log.isEmpty());
}

TEST_F(DataSetTest, DeleteRemovesTheCurrentRowAndStaysInRange) {
  Fill({"a.wmv", "b.wmv", "c.wmv"});
  table.cds->Last();
  table.cds->Delete();
  // Deleting the last row leaves the cursor on the new last row, not past the end.
  EXPECT_EQ(Current(), "b.wmv");
  EXPECT_FALSE(table.cds->Eof());
  table.cds->First();
  while (!table.cds->Eof()) table.cds->Delete();
  EXPECT_EQ(table.cds->RecordCount(), 0);
}

TEST_F(DataSetTest, ARefusedDeleteKeepsTheRow) {
  Fill({"a.wmv"});
  table.cds->BeforeDelete = [](TDataSet*) { Abort(); };
  EXPECT_THROW(table.cds->Delete(), EAbort);
  EXPECT_EQ(table.Rows(), QStringList{"a.wmv"});
}

TEST_F(DataSetTest, DeleteWhileInsertingDropsTheNewRowOnly) {
  Fill({"a.wmv"});
  table.cds->Append();
  table.field->SetAsString("new.wmv");
  table.cds->Delete();
  // Delete while inserting cancels the pending row instead of removing a stored one.
  EXPECT_EQ(table.cds->State(), dsBrowse);
  EXPECT_EQ(table.Rows(), QStringList{"a.wmv"});
}

TEST_F(DataSetTest, EditOnAnEmptyTableStartsANewRowAndIsIgnoredWhilePending) {
  // With no row to edit, Edit starts an insert; a second Edit while inserting changes nothing.
  table.cds->Edit();
  EXPECT_EQ(table.cds->State(), dsInsert);
  table.field->SetAsString("x");
  table.cds->Edit();
  EXPECT_EQ(table.cds->State(), dsInsert);
  EXPECT_EQ(Current(), "x");
}

TEST_F(DataSetTest, InsertPutsTheRowBeforeTheCurrentOne) {
  Fill({"a.wmv", "c.wmv"});
  table.cds->Last();
  // Insert places the new row before the current one, so from "c.wmv" it lands between the two.
  table.cds->Insert();
  table.field->SetAsString("b.wmv");
  table.cds->Post();
  EXPECT_EQ(Current(), "b.wmv");
  EXPECT_EQ(table.Rows(), (QStringList{"a.wmv", "b.wmv", "c.wmv"}));
}

TEST_F(DataSetTest, CancelReturnsToTheRowCurrentBefore) {
  Fill({"a.wmv", "b.wmv"});
  table.cds->First();
  table.cds->Append();
  // Cancelling the append leaves the cursor on the last row, "b.wmv", although First had made
  // "a.wmv" current.
  table.cds->Cancel();
  EXPECT_EQ(Current(), "b.wmv");
  table.cds->Edit();
  table.field->SetAsString("z");
  table.cds->Cancel();
  EXPECT_EQ(Current(), "b.wmv");
}

TEST_F(DataSetTest, WritingOrPostingWhileBrowsingIsRefused) {
  Fill({"a.wmv"});
  EXPECT_THROW(table.field->SetAsString("x"), EDatabaseError);
  try {
    table.cds->Post();
    FAIL() << "no error";
  } catch (const EDatabaseError& e) {
    EXPECT_EQ(e.Message(), "Dataset not in edit or insert mode");
  }
  table.cds->Cancel();  // nothing pending: nothing happens
  EXPECT_EQ(table.Rows(), QStringList{"a.wmv"});
}

TEST_F(DataSetTest, TheFieldHoldsAtMost500Characters) {
  // 3 + 600 = 603 characters; the field keeps the first 500, counted in characters rather than
  // encoded bytes.
  const QString path = QStringLiteral("C:\\") + QString(600, QChar(u'é'));
  table.AppendRow(path);
  table.cds->First();
  EXPECT_EQ(Current(), path.left(500));
  EXPECT_EQ(Current().size(), 500);
}

TEST_F(DataSetTest, LocateFindsTheFirstExactMatch) {
  Fill({"a.wmv", "B.wmv", "b.wmv", "b.wmv"});
  table.cds->First();
  // Values compare exactly, case included, so "A.WMV" misses and the cursor stays on row 1.
  EXPECT_FALSE(table.cds->Locate("Endereco", "A.WMV"));
  EXPECT_EQ(table.cds->RecNo(), 1) << "no match leaves the current row";
  EXPECT_TRUE(table.cds->Locate("endereco", "b.wmv"));
  // With rows a, B, b, b the first exact "b.wmv" is row 3, and the field name matches regardless
  // of case.
  EXPECT_EQ(table.cds->RecNo(), 3);
}

TEST_F(DataSetTest, FieldLookupIgnoresCaseAndNamesAMissingField) {
  EXPECT_EQ(table.cds->FieldByName("ENDERECO"), table.field);
  try {
    table.cds->FieldByName("Nome");
    FAIL() << "no error";
  } catch (const EDatabaseError& e) {
    EXPECT_EQ(e.Message(), "Field 'Nome' not found");
  }
}

TEST_F(DataSetTest, AClosedTableRefusesWork) {
  table.cds->Close();
  EXPECT_EQ(table.cds->State(), dsInactive);
  // An inactive dataset raises EDatabaseError for moves and for Append.
  EXPECT_THROW(table.cds->First(), EDatabaseError);
  EXPECT_THROW(table.cds->Append(), EDatabaseError);
}

TEST_F(DataSetTest, FreeingTheFieldOrTheTableFirstIsSafe) {
  FileListTable first;
  // Freeing the field removes it from its dataset, and freeing the dataset unlinks both the field
  // and the data source.
  Free(first.field);
  EXPECT_EQ(first.cds->FieldCount(), 0);
  FileListTable second;
  Free(second.cds);
  EXPECT_EQ(second.field->DataSet(), nullptr);
  EXPECT_EQ(second.source->DataSet(), nullptr);
}

}  // namespace
