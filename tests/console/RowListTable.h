/*
 * Holds the table's rows in memory as a string list with a cursor and a pending row. Append,
 * SetEndereco and Post add a row, while onChange runs before each Post or Delete and refusePending
 * runs before Last.
 */
#pragma once
// Stand-in for the file list table until the real one is in this build.
#include <QStringList>
#include <functional>

#include "console/FileListTable.h"

namespace vc::test {

class RowListTable : public console::FileListTable {
 public:
  void First() override { current_ = 0; }
  void Last() override {
    if (refusePending) refusePending();
    current_ = static_cast<int>(rows.size());
  }
  void Next() override { ++current_; }
  bool Eof() const override { return current_ >= rows.size(); }
  int RecordCount() const override { return static_cast<int>(rows.size()); }
  void Append() override { pending_.clear(); }
  void Post() override {
    if (onChange) onChange();
    // Stores at most the first 500 characters, then moves the cursor to the new row.
    rows.append(pending_.left(500));
    current_ = static_cast<int>(rows.size()) - 1;
  }
  void Delete() override {
    if (onChange) onChange();
    rows.removeAt(current_);
    // Moves the cursor back to the last row; it becomes -1 once the list is empty, and Endereco
    // then gives an empty string.
    current_ = std::min<int>(current_, static_cast<int>(rows.size()) - 1);
  }
  QString Endereco() const override { return rows.value(current_); }
  void SetEndereco(const QString& path) override { pending_ = path; }

  QStringList rows;
  std::function<void()> onChange;
  std::function<void()> refusePending;

 private:
  int current_ = 0;
  QString pending_;
};

}  // namespace vc::test
