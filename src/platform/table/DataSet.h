#pragma once
// An in-memory table: named text fields, rows in insertion order, a current
// row, and the browse / edit / insert states with their events.
#include <deque>
#include <functional>
#include <vector>

#include "platform/component/Component.h"

namespace vc::platform {

class TDataSet;
class TField;

// dsSetKey (key entry) exists for callers that test for it; this table never enters it.
enum TDataSetState { dsInactive, dsBrowse, dsEdit, dsInsert, dsSetKey };

using TDataSetNotifyEvent = std::function<void(TDataSet* DataSet)>;

// Told of every change of a table: its state, its rows or the current row.
class TDataSetObserver {
 public:
  virtual ~TDataSetObserver() = default;
  virtual void DataSetStateChanged() {}
  virtual void DataSetChanged() {}
  virtual void DataSetDestroyed() {}
};

class TDataSet : public TComponent {
  VC_CLASS(TDataSet)

 public:
  explicit TDataSet(TComponent* owner);
  ~TDataSet() override;

  // Opening starts on the first row; closing drops the rows (the table lives in memory only).
  void Open();
  void Close();
  bool Active() const { return state_ != dsInactive; }
  TDataSetState State() const { return state_; }

  // Moves first store a changed pending row (Post) or drop an unchanged one (Cancel).
  void First();
  void Next();
  // Like the class library, Last leaves Eof set.
  void Last();
  // Moves to the first row whose field equals value exactly; false (and no move) when none does.
  bool Locate(const UnicodeString& fieldName, const UnicodeString& value);
  // Eof: a move to the next row found none, or the table is empty.
  bool Eof() const { return eof_; }
  bool IsEmpty() const { return rows_.empty(); }
  int RecordCount() const;
  // The current row counted from 1 (a pending new row counts at its place); 0 when there is none.
  int RecNo() const;
  void SetRecNo(int recNo);

  void Append();
  void Insert();
  // On an empty table starts a new row instead; nothing while a row is pending.
  void Edit();
  // Raises "Dataset not in edit or insert mode" while browsing.
  void Post();
  void Cancel();
  // Cancels a pending new row; raises "Cannot perform this operation on an empty dataset" on an empty table.
  void Delete();
  bool Modified() const { return modified_; }

  int FieldCount() const { return static_cast<int>(fields_.size()); }
  TField* Fields(int index) const { return fields_.at(static_cast<std::size_t>(index)); }
  TField* FindField(const UnicodeString& fieldName) const;
  // Raises "Field '<name>' not found" when the table has no such field.
  TField* FieldByName(const UnicodeString& fieldName) const;

  // Text of a field in a displayed row (a pending row shows its edited values).
  UnicodeString DisplayText(int row, int fieldIndex) const;
  int DisplayRowCount() const;

  void AddObserver(TDataSetObserver* observer);
  void RemoveObserver(TDataSetObserver* observer);

  TDataSetNotifyEvent BeforeInsert, AfterInsert;
  TDataSetNotifyEvent BeforeEdit, AfterEdit;
  TDataSetNotifyEvent BeforePost, AfterPost;
  TDataSetNotifyEvent BeforeCancel, AfterCancel;
  TDataSetNotifyEvent BeforeDelete, AfterDelete;

 private:
  friend class TField;
  void AttachField(TField* field);
  void DetachField(TField* field);
  UnicodeString FieldText(const TField* field) const;
  void SetFieldText(const TField* field, const UnicodeString& text);

  void CheckActive() const;
  void CheckBrowseMode();
  void BeginNewRow(int position);
  void MoveTo(int row);
  void SetState(TDataSetState state);
  void Fire(const TDataSetNotifyEvent& event);
  void NotifyChanged();
  int FieldIndex(const TField* field) const;
  bool Pending() const { return state_ == dsEdit || state_ == dsInsert; }

  using Row = std::vector<UnicodeString>;
  std::vector<TField*> fields_;
  std::deque<Row> rows_;  // the first row goes in constant time, as a load clears the table from the top
  std::vector<TDataSetObserver*> observers_;
  TDataSetState state_ = dsInactive;
  int current_ = -1;
  bool eof_ = true;
  Row buffer_;
  int insertAt_ = -1;
  bool modified_ = false;
};

}  // namespace vc::platform
