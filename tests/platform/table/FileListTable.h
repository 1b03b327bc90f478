/*
 * Helpers append a row through Append, SetAsString and Post, read every row by walking the cursor,
 * and once LogEvents is called record each event and state change in firing order for tests to
 * compare.
 */
#pragma once
// The file list table as the main window sets it up: one 500-character text
// field, a data source, and every event written to a log.
#include <QStringList>
#include <memory>

#include "platform/table/ClientDataSet.h"
#include "platform/table/DataSource.h"
#include "platform/table/Field.h"

namespace vc::test {

struct FileListTable {
  FileListTable() {
    using namespace vc::platform;
    cds->SetName(QStringLiteral("cdsArquivos"));
    field->SetName(QStringLiteral("cdsArquivosEndereco"));
    field->SetFieldName(QStringLiteral("Endereco"));
    // Values set longer than this are cut to 500 characters, as DataSetTest checks.
    field->SetSize(500);
    field->SetDataSet(cds);
    source->SetDataSet(cds);
    // The field is attached before CreateDataSet so the dataset is created with it.
    cds->CreateDataSet();
  }

  void LogEvents() {
    using namespace vc::platform;
    auto logged = [this](const char* name) {
      // The inner lambda keeps the name pointer, which points at a string literal and so outlives
      // it.
      return [this, name](TDataSet*) { log.append(QString::fromLatin1(name)); };
    };
    cds->BeforeInsert = logged("BeforeInsert");
    cds->AfterInsert = logged("AfterInsert");
    cds->BeforeEdit = logged("BeforeEdit");
    cds->AfterEdit = logged("AfterEdit");
    cds->BeforePost = logged("BeforePost");
    cds->AfterPost = logged("AfterPost");
    cds->BeforeCancel = logged("BeforeCancel");
    cds->AfterCancel = logged("AfterCancel");
    cds->BeforeDelete = logged("BeforeDelete");
    cds->AfterDelete = logged("AfterDelete");
    // The data source reports each state change between the Before and After events, so this entry
    // shows where the state switched.
    source->OnStateChange = [this](TObject*) { log.append(QStringLiteral("State:") + StateName(cds->State())); };
  }

  static QString StateName(vc::platform::TDataSetState state) {
    // Indexed by the state's enum value, so the order must match TDataSetState.
    static const char* const names[] = {"Inactive", "Browse", "Edit", "Insert", "SetKey"};
    return QString::fromLatin1(names[state]);
  }

  void AppendRow(const QString& path) {
    cds->Append();
    field->SetAsString(path);
    cds->Post();
  }

  QStringList Rows() {
    QStringList rows;
    // Leaves the cursor at Eof; First also settles any pending row before the walk.
    for (cds->First(); !cds->Eof(); cds->Next()) rows.append(field->AsString());
    return rows;
  }

  // Declared first so the owner exists before the three components below are created with it,
  // because members are initialised in declaration order.
  std::unique_ptr<vc::platform::TComponent> owner = std::make_unique<vc::platform::TComponent>(nullptr);
  vc::platform::TClientDataSet* cds = new vc::platform::TClientDataSet(owner.get());
  vc::platform::TStringField* field = new vc::platform::TStringField(owner.get());
  vc::platform::TDataSource* source = new vc::platform::TDataSource(owner.get());
  QStringList log;
};

}  // namespace vc::test
