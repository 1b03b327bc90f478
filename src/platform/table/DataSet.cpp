/*
 * Keeps each row as a vector of texts, one per attached field, in the order of fields_. A single
 * buffer row holds a pending edit or insert. Edit, Insert and Append fill the buffer and change
 * the state; Post writes it into rows_, and Cancel drops it. Every move first runs
 * CheckBrowseMode, which posts a modified buffer and cancels an unmodified one. Fields read and
 * write their values through FieldText and SetFieldText, found by their position. Observers hear
 * of state changes from SetState and of other changes from NotifyChanged, while the user events
 * fire around each operation.
 */
#include "platform/table/DataSet.h"

#include <algorithm>

#include "platform/component/Exception.h"
#include "platform/component/MetaClass.h"
#include "platform/resource/ProgramStrings.h"
#include "platform/table/Field.h"

namespace vc::platform {

VC_DEFINE_CLASS(TDataSet, TComponent)

TDataSet::TDataSet(TComponent* owner) : TComponent(owner) {}

TDataSet::~TDataSet() {
  // Clears each field's back pointer so that no field reaches the destroyed table.
  for (TField* field : fields_) field->dataSet_ = nullptr;
  // Iterates a copy, so an observer that removes itself during the call does not break the loop.
  for (TDataSetObserver* observer : std::vector(observers_)) observer->DataSetDestroyed();
}

void TDataSet::Open() {
  if (Active()) return;
  current_ = rows_.empty() ? -1 : 0;
  eof_ = rows_.empty();
  SetState(dsBrowse);
  NotifyChanged();
}

void TDataSet::Close() {
  if (!Active()) return;
  rows_.clear();
  buffer_.clear();
  modified_ = false;
  current_ = -1;
  eof_ = true;
  SetState(dsInactive);
  NotifyChanged();
}

void TDataSet::First() {
  CheckBrowseMode();
  MoveTo(rows_.empty() ? -1 : 0);
  eof_ = rows_.empty();
}

void TDataSet::Next() {
  CheckBrowseMode();
  // Example: with 3 rows and current at 2, Next stays at 2 and sets Eof.
  if (current_ + 1 < static_cast<int>(rows_.size())) {
    MoveTo(current_ + 1);
    eof_ = false;
  } else {
    eof_ = true;
  }
}

void TDataSet::Last() {
  CheckBrowseMode();
  MoveTo(static_cast<int>(rows_.size()) - 1);
  eof_ = true;
}

bool TDataSet::Locate(const UnicodeString& fieldName, const UnicodeString& value) {
  CheckBrowseMode();
  const int column = FieldIndex(FieldByName(fieldName));
  // Matches case-sensitively, unlike field names; FieldByName throws for an unknown name before
  // any row is scanned.
  const auto found = std::find_if(rows_.begin(), rows_.end(), [&](const Row& row) { return row[column] == value; });
  if (found == rows_.end()) return false;
  MoveTo(static_cast<int>(found - rows_.begin()));
  eof_ = false;
  return true;
}

int TDataSet::RecordCount() const {
  CheckActive();
  return static_cast<int>(rows_.size());
}

int TDataSet::RecNo() const {
  // While inserting, RecNo is the place the new row will take: an insertAt_ of 2 gives 3.
  if (state_ == dsInsert) return insertAt_ + 1;
  return current_ + 1;
}

void TDataSet::SetRecNo(int recNo) {
  CheckBrowseMode();
  // A number out of range is ignored without a move.
  if (recNo < 1 || recNo > static_cast<int>(rows_.size())) return;
  MoveTo(recNo - 1);
  eof_ = false;
}

void TDataSet::Append() {
  CheckBrowseMode();
  Fire(BeforeInsert);
  BeginNewRow(static_cast<int>(rows_.size()));
  Fire(AfterInsert);
}

void TDataSet::Insert() {
  CheckBrowseMode();
  Fire(BeforeInsert);
  // Insert puts the new row before the current one, while Append puts it after the last.
  BeginNewRow(rows_.empty() ? 0 : current_);
  Fire(AfterInsert);
}

void TDataSet::Edit() {
  CheckActive();
  if (Pending()) return;
  if (rows_.empty()) {
    Insert();
    return;
  }
  Fire(BeforeEdit);
  // The buffer starts as a copy of the current row, so fields left untouched post back unchanged.
  buffer_ = rows_[static_cast<std::size_t>(current_)];
  modified_ = false;
  SetState(dsEdit);
  Fire(AfterEdit);
}

void TDataSet::Post() {
  CheckActive();
  if (!Pending()) throw EDatabaseError(&SNotEditing);
  Fire(BeforePost);
  if (state_ == dsInsert) {
    // Inserting at insertAt_ shifts the row that was there, and every row after it, down by one.
    rows_.insert(rows_.begin() + insertAt_, buffer_);
    current_ = insertAt_;
  } else {
    rows_[static_cast<std::size_t>(current_)] = buffer_;
  }
  modified_ = false;
  eof_ = false;
  SetState(dsBrowse);
  NotifyChanged();
  Fire(AfterPost);
}

void TDataSet::Cancel() {
  if (!Pending()) return;
  Fire(BeforeCancel);
  // The current row returns to the insert position, clamped to the last row: an Append on 3 rows
  // has insertAt_ 3, and Cancel leaves current at 2. On an empty table it gives -1.
  if (state_ == dsInsert) current_ = std::min(insertAt_, static_cast<int>(rows_.size()) - 1);
  modified_ = false;
  eof_ = rows_.empty();
  SetState(dsBrowse);
  NotifyChanged();
  Fire(AfterCancel);
}

void TDataSet::Delete() {
  CheckActive();
  if (state_ == dsInsert) {
    Cancel();
    return;
  }
  if (rows_.empty()) throw EDatabaseError(&SDataSetEmpty);
  Fire(BeforeDelete);
  rows_.erase(rows_.begin() + current_);
  // Deleting the last row moves current up by one; deleting the only row gives -1.
  current_ = std::min(current_, static_cast<int>(rows_.size()) - 1);
  modified_ = false;
  eof_ = rows_.empty();
  SetState(dsBrowse);
  NotifyChanged();
  Fire(AfterDelete);
}

TField* TDataSet::FindField(const UnicodeString& fieldName) const {
  for (TField* field : fields_)
    if (field->FieldName().compare(fieldName, Qt::CaseInsensitive) == 0) return field;
  return nullptr;
}

TField* TDataSet::FieldByName(const UnicodeString& fieldName) const {
  TField* field = FindField(fieldName);
  if (field == nullptr) throw EDatabaseError(&SFieldNotFound, {fieldName});
  return field;
}

UnicodeString TDataSet::DisplayText(int row, int fieldIndex) const {
  const auto column = static_cast<std::size_t>(fieldIndex);
  // The pending row shows the buffer's values rather than the stored ones.
  if (Pending() && row == RecNo() - 1) return buffer_.at(column);
  // Rows after a pending insertion show one place lower: with insertAt_ 1, displayed row 2 is
  // stored row 1.
  const int stored = (state_ == dsInsert && row > insertAt_) ? row - 1 : row;
  return rows_.at(static_cast<std::size_t>(stored)).at(column);
}

int TDataSet::DisplayRowCount() const { return static_cast<int>(rows_.size()) + (state_ == dsInsert ? 1 : 0); }

void TDataSet::AddObserver(TDataSetObserver* observer) { observers_.push_back(observer); }

void TDataSet::RemoveObserver(TDataSetObserver* observer) {
  observers_.erase(std::remove(observers_.begin(), observers_.end(), observer), observers_.end());
}

void TDataSet::AttachField(TField* field) {
  if (Active()) throw EDatabaseError(&SDataSetOpen);
  fields_.push_back(field);
  // Keeps every row as wide as fields_.
  for (Row& row : rows_) row.emplace_back();
}

void TDataSet::DetachField(TField* field) {
  const int column = FieldIndex(field);
  if (column < 0) return;
  fields_.erase(fields_.begin() + column);
  for (Row& row : rows_) row.erase(row.begin() + column);
  // The buffer shrinks only when it holds values.
  if (!buffer_.empty()) buffer_.erase(buffer_.begin() + column);
}

UnicodeString TDataSet::FieldText(const TField* field) const {
  const auto column = static_cast<std::size_t>(FieldIndex(field));
  if (Pending()) return buffer_.at(column);
  // With no current row, the text is empty.
  if (current_ < 0) return {};
  return rows_[static_cast<std::size_t>(current_)].at(column);
}

void TDataSet::SetFieldText(const TField* field, const UnicodeString& text) {
  if (!Pending()) throw EDatabaseError(&SNotEditing);
  // Text longer than the field's Size is cut to that length.
  buffer_.at(static_cast<std::size_t>(FieldIndex(field))) = text.left(field->Size());
  modified_ = true;
  NotifyChanged();
}

void TDataSet::CheckActive() const {
  if (!Active()) throw EDatabaseError(&SDataSetClosed);
}

void TDataSet::CheckBrowseMode() {
  CheckActive();
  if (!Pending()) return;
  // Follows the rule in the header: a modified row is stored, an unmodified one is dropped.
  if (modified_)
    Post();
  else
    Cancel();
}

void TDataSet::BeginNewRow(int position) {
  insertAt_ = position;
  buffer_.assign(fields_.size(), UnicodeString());
  modified_ = false;
  eof_ = false;
  SetState(dsInsert);
  NotifyChanged();
}

void TDataSet::MoveTo(int row) {
  current_ = row;
  NotifyChanged();
}

void TDataSet::SetState(TDataSetState state) {
  // Observers are told only of a real change of state.
  if (state_ == state) return;
  state_ = state;
  for (TDataSetObserver* observer : std::vector(observers_)) observer->DataSetStateChanged();
}

void TDataSet::Fire(const TDataSetNotifyEvent& event) {
  if (event) event(this);
}

void TDataSet::NotifyChanged() {
  for (TDataSetObserver* observer : std::vector(observers_)) observer->DataSetChanged();
}

int TDataSet::FieldIndex(const TField* field) const {
  const auto found = std::find(fields_.begin(), fields_.end(), field);
  return found == fields_.end() ? -1 : static_cast<int>(found - fields_.begin());
}

}  // namespace vc::platform
